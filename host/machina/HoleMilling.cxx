// The milling operations that machine holes and bosses by their hole/boss
// geometry: thread milling (threaded types only) and cylinder milling
// (plain types only).
#include "kernos/Registry.hxx"
#include "machina/Operation.hxx"

namespace Velkor::Cam {

class ThreadMilling : public PMOP {
protected:
    ThreadMilling(int memoryType, void* owner) : PMOP(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
};

class CylinderMilling : public PMOP {
protected:
    CylinderMilling(int memoryType, void* owner) : PMOP(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
};

namespace {

const int holeMillingClasses = [] {
    OM::registry::add_host_class_of<ThreadMilling>("Velkor::Cam::ThreadMilling", "Velkor::PMOP");
    OM::registry::add_host_class_of<CylinderMilling>("Velkor::Cam::CylinderMilling", "Velkor::PMOP");
    return 0;
}();

} // namespace

} // namespace Velkor::Cam
