/*
 * Serves the milling user-defined operation dialog almost wholly by forwarding: its builder comes
 * from the operation collection, its component lists from the shared machine-component helpers,
 * and its event handling from UserDefinedOpr.
 */
#include "operations/CamUI_MillUserDefined.hxx"

#include "framework/CamUI_MarkInitialized.hxx"

namespace Velkor::CamUI {

namespace {
// "CAM.OperationCollection" operation that hands out a milling user-defined operation's builder.
constexpr int MillUserDefinedBuilderOperation = 13;
} // namespace

void MillUserDefined::implement_init(Velkor::OM::MethodicObject*) { MarkInitialized(*this); }

bool MillUserDefined::CreateBuilder() { return CreateBuilderFromCollection(MillUserDefinedBuilderOperation); }

int MillUserDefined::GetComponentCount(int code) { return MachineComponentCount(code); }

// Must stay paired with MachineComponentCount above, so that count and list agree for a code.
void MillUserDefined::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    MachineComponents(code, itemIndex, components, count);
}

Velkor::OM::UpdateResult MillUserDefined::update() { return UserDefinedOpr::update(); }

} // namespace Velkor::CamUI
