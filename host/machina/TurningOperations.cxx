// The parameter-object classes of the turning operations that the turning
// dialogs tell apart: rough, finish and teach-mode turning.
#include "kernos/Registry.hxx"
#include "machina/Operation.hxx"

namespace {

const int turningOperationClasses = [] {
    namespace OM = Velkor::OM;
    OM::registry::add_host_class_of<Velkor::OPR>("Velkor::TROPR", "Velkor::OPR");
    OM::registry::add_host_class_of<Velkor::OPR>("Velkor::TFOPR", "Velkor::OPR");
    OM::registry::add_host_class_of<Velkor::OPR>("Velkor::TTMOPR", "Velkor::OPR");
    return 0;
}();

} // namespace
