#include "artisan/NcmAvoidancePointBuilder.hxx"

#include "kernos/Registry.hxx"

namespace Velkor::CamBuilder {

namespace {
const int ncmAvoidancePointBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<NcmAvoidancePointBuilder>(
    "Velkor::CamBuilder::NcmAvoidancePointBuilder", "Velkor::CamBuilder::NcmBuilder");
} // namespace

} // namespace Velkor::CamBuilder
