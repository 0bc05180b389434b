#include "testsupport/CamUI_MoveTestPage.hxx"

#include "artisan/MoveBuilder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "machina/Operation.hxx"
#include "machina/ToolPath.hxx"
#include "navis/DataObject.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.MoveCollection" operation of the move-to-point page, which the test page stands for.
constexpr int MoveToPointCollection = 2;

} // namespace

// As every page does: its own move builder, from the journal, for the move
// being edited (none when a move is being made).
void MoveTestPage::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* moveCommand =
        dynamic_cast<Velkor::CamBuilder::SubopMoveBuilder*>(static_cast<CstdBuilderDataObject*>(data)->GetBuilder());
    Velkor::CamBuilder::SubopRootContainer* container = moveCommand->GetRootContainer();
    Velkor::OPR* operation = container ? container->GetOperation() : nullptr;
    auto* edited = dynamic_cast<Velkor::OM::Object*>(moveCommand->GetCurrentSubop());
    const Velkor::OM::tag_t operationTag = operation ? OM_ask_object_tag(operation) : 0;
    const Velkor::OM::tag_t editedTag = edited ? OM_ask_object_tag(edited) : 0;
    Velkor::OM::tag_t made = 0;
    const int failed = Journalled("CAM.MoveCollection")->Call(MoveToPointCollection, {operationTag, editedTag, &made});
    if (!failed)
        SetBuilder(dynamic_cast<Velkor::CamBuilder::MoveBuilder*>(OM_ask_object_of_tag(made)));
    InitComponentValues();
    set_label("Move");
    set_cue("Define the move");
}

} // namespace Velkor::CamUI
