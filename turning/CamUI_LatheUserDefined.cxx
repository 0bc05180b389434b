/*
 * Fits the user-defined operation dialog to turning: the builder comes from the operation
 * collection under number 12, the item components from the machine-component helpers, and an
 * update goes straight to UserDefinedOpr.
 */
#include "turning/CamUI_LatheUserDefined.hxx"

#include "framework/CamUI_MarkInitialized.hxx"

namespace Velkor::CamUI {

namespace {
// "CAM.OperationCollection" operation that hands out a turning user-defined operation's builder.
constexpr int LatheUserDefinedBuilderOperation = 12;
} // namespace

void LatheUserDefined::implement_init(Velkor::OM::MethodicObject*) { MarkInitialized(*this); }

bool LatheUserDefined::CreateBuilder() { return CreateBuilderFromCollection(LatheUserDefinedBuilderOperation); }

// Has to draw on the same machine components as GetComponents, or count and array would disagree.
int LatheUserDefined::GetComponentCount(int code) { return MachineComponentCount(code); }

void LatheUserDefined::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    MachineComponents(code, itemIndex, components, count);
}

Velkor::OM::UpdateResult LatheUserDefined::update() { return UserDefinedOpr::update(); }

} // namespace Velkor::CamUI
