#include "artisan/MillOperationBuilder.hxx"

#include "kernos/Registry.hxx"

namespace {
const int millOperationBuilderClass [[maybe_unused]] =
    Velkor::OM::registry::add_host_class_of<Velkor::CamBuilder::MillOperationBuilder>(
        "Velkor::CamBuilder::MillOperationBuilder", "Velkor::CamBuilder::OperationBuilder");
}
