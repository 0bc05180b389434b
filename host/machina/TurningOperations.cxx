// The parameter-object classes of the turning operations that the turning
// dialogs tell apart: rough, finish and teach-mode turning and its items, centerline drilling
// and threading.
#include "kernos/Registry.hxx"
#include "machina/Operation.hxx"

namespace {

const int turningOperationClasses = [] {
    namespace OM = Velkor::OM;
    OM::registry::add_host_class_of<Velkor::OPR>("Velkor::TROPR", "Velkor::OPR");
    OM::registry::add_host_class_of<Velkor::OPR>("Velkor::TFOPR", "Velkor::OPR");
    OM::registry::add_host_class_of<Velkor::OPR>("Velkor::TTMOPR", "Velkor::OPR");
    // Centerline drilling and threading: the turning operations whose motions
    // to the start of engage and to the return point are restricted.
    OM::registry::add_host_class_of<Velkor::OPR>("Velkor::TCDOPR", "Velkor::OPR");
    OM::registry::add_host_class_of<Velkor::OPR>("Velkor::TTDOPR", "Velkor::OPR");
    // An item of a teach-mode operation: its feeds are its owner's.
    OM::registry::add_host_class_of<Velkor::OPR>("Velkor::TTMOPR_item", "Velkor::TTMOPR");
    return 0;
}();

} // namespace
