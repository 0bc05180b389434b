#include "machina/OperationMsys.hxx"

#include <algorithm>
#include <map>

#include "kernos/OM.hxx"
#include "machina/Operation.hxx"
#include "standin/Standin.hxx"

namespace {

// Code of an operation without a machine coordinate system.
constexpr int NoMsysError = 1;

struct OperationMsys {
    double origin[3];
    double orientation[9];
};

std::map<Velkor::OM::tag_t, OperationMsys>& operationMsys()
{
    static std::map<Velkor::OM::tag_t, OperationMsys> systems;
    return systems;
}

const bool operationMsysReset = [] {
    standin::on_reset([] { operationMsys().clear(); });
    return true;
}();

} // namespace

int OPR_get_msys(Velkor::OPR* operation, double origin[3], double orientation[9])
{
    // A null operation is treated like one without an entry, and its tag is not asked for.
    auto found = operation ? operationMsys().find(OM_ask_object_tag(operation)) : operationMsys().end();
    const int result = found == operationMsys().end() ? NoMsysError : 0;
    standin::record("OPR_get_msys", standin::args(operation), std::to_string(result));
    // The outputs are written only on success, so values the caller put there beforehand survive a
    // failure.
    if (result == 0) {
        std::copy(found->second.origin, found->second.origin + 3, origin);
        std::copy(found->second.orientation, found->second.orientation + 9, orientation);
    }
    return result;
}

namespace machina {

void set_msys(Velkor::OPR* operation, const double origin[3], const double orientation[9])
{
    // Indexing creates the entry on first use; a second call for the same operation replaces both
    // origin and orientation.
    OperationMsys& system = operationMsys()[OM_ask_object_tag(operation)];
    std::copy(origin, origin + 3, system.origin);
    std::copy(orientation, orientation + 9, system.orientation);
}

} // namespace machina
