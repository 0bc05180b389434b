#include "turning/CamUI_WedmUserDefined.hxx"

#include "framework/CamUI_MarkInitialized.hxx"

namespace Velkor::CamUI {

namespace {
// "CAM.OperationCollection" operation that hands out a wire-EDM user-defined operation's builder.
constexpr int WedmUserDefinedBuilderOperation = 14;
} // namespace

// The user-defined operation's init has run before.
void WedmUserDefined::implement_init(Velkor::OM::MethodicObject*) { MarkInitialized(*this); }

bool WedmUserDefined::CreateBuilder() { return CreateBuilderFromCollection(WedmUserDefinedBuilderOperation); }

int WedmUserDefined::GetComponentCount(int code) { return MachineComponentCount(code); }

void WedmUserDefined::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    MachineComponents(code, itemIndex, components, count);
}

Velkor::OM::UpdateResult WedmUserDefined::update() { return UserDefinedOpr::update(); }

} // namespace Velkor::CamUI
