#include "featscan/ManualFeatureBuilders.hxx"

namespace {

const int manualFeatureBuilderClass = Velkor::OM::registry::add_host_class_of<Velkor::CamBuilder::ManualFeatureBuilder>(
    "Velkor::CamBuilder::ManualFeatureBuilder", "Velkor::JAX_BUILDER");

} // namespace
