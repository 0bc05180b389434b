#include "machina/Param.hxx"

#include "kernos/Registry.hxx"

namespace {
const int paramClass [[maybe_unused]] =
    Velkor::OM::registry::add_host_class_of<Velkor::PARAM>("Velkor::PARAM", "Velkor::OM::TaggedObject");
}
