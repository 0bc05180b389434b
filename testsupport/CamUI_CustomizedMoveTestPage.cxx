#include "testsupport/CamUI_CustomizedMoveTestPage.hxx"

#include "artisan/MoveBuilder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "machina/Operation.hxx"
#include "machina/ToolPath.hxx"
#include "tools/CamUI_ToolDisplayDynamic.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.MoveCollection" operation of the user-defined move types, whose parameters the test page shows.
constexpr int UserDefinedMoveCollection = 27;

} // namespace

// As every page does: its own move builder, from the journal, for the move
// being edited (none when a move is being made); a refused builder, or a
// data object that carries no move command, leaves the page without one.
void CustomizedMoveTestPage::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::SubopMoveBuilder* moveCommand = GetSubopMoveBuilder(data);
    Velkor::CamBuilder::SubopRootContainer* container = moveCommand ? moveCommand->GetSubopRoot() : nullptr;
    Velkor::OPR* operation = container ? container->GetOperation() : nullptr;
    set_label("Move");
    set_cue("Define the move");
    if (!operation)
        return;
    Velkor::CamBuilder::MoveBuilder* builder = MovePageMotion::MakePageBuilder(data, UserDefinedMoveCollection);
    if (!builder)
        return;
    SetBuilder(builder);
    InitComponentValues();
    set_m_dynamicDisplay(InitToolDisplay(data, nullptr, nullptr));
}

} // namespace Velkor::CamUI
