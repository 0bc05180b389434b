// The host's user-defined operation (its tool path made by a customer
// program) and whether an operation has a tool.
#pragma once

#include "machina/Operation.hxx"

namespace Velkor {

class UDOP : public OPR {
protected:
    UDOP(int memoryType, void* owner) : OPR(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
};
extern int UDOPClassId;

} // namespace Velkor

// Whether the operation sits under a tool group other than the null group "NONE".
bool OPR_has_tool(Velkor::PARAM* operation);
