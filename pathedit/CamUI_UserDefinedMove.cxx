#include "pathedit/CamUI_UserDefinedMove.hxx"

#include <string>

#include "artisan/MoveBuilder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "artisan/UdeMoveBuilders.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "machina/Operation.hxx"
#include "machina/ToolPath.hxx"
#include "navis/DataObject.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.MoveCollection": the builder of a user-defined move type.
constexpr int UserDefinedMoveCollection = 27;

Velkor::OPR* UserDefinedMoveOperation(Velkor::CamBuilder::SubopMoveBuilder* moveCommand)
{
    Velkor::CamBuilder::SubopRootContainer* container = moveCommand->GetSubopRoot();
    return container ? container->GetOperation() : nullptr;
}

// The move command's operation; null, reported, for a root without one.
Velkor::OPR* UserDefinedMoveOperationOrReport(Velkor::CamBuilder::SubopMoveBuilder* moveCommand,
                                              MovePageMotion::Place place)
{
    Velkor::OPR* operation = UserDefinedMoveOperation(moveCommand);
    if (!operation)
        MovePageMotion::ReportBadObject(place, "pOpr != NULL", "Bad Parent for the Move Object");
    return operation;
}

} // namespace

void UserDefinedMove::implement_destroy() { ReleaseBuilderData(this); }

void UserDefinedMove::InitCreateOnMoveType(UserDefinedMove* page, Velkor::CamBuilder::ParamBuilder* builder,
                                           int moveType)
{
    if (!page)
        return;
    std::string title;
    auto* moveCommand = dynamic_cast<Velkor::CamBuilder::SubopMoveBuilder*>(builder);
    if (!moveCommand)
        MovePageMotion::ReportBadObject({__FILE__, __LINE__}, "pSubopMoveBuilder != NULL",
                                        "Bad SubopMoveBuilder Object");
    else if (Velkor::OPR* operation = UserDefinedMoveOperationOrReport(moveCommand, {__FILE__, __LINE__}))
        title = OPR_ask_user_move_type_title(operation, moveType);
    InitCreateOnBuilderData(page, builder, title.c_str());
}

// A wrong data object or a root without operation leaves the page without
// builder and rows: the create-move dialog goes on without this move.
void UserDefinedMove::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::SubopMoveBuilder* moveCommand =
        MovePageMotion::MoveCommandIfAny(data, "a user-defined move page", {__FILE__, __LINE__});
    if (!moveCommand)
        return;
    Velkor::Cam::ISubop* edited = MovePageMotion::EditedMove(moveCommand);
    Velkor::OM::tag_t moveTag = 0;
    std::string typeName;
    if (edited) {
        // An existing move is titled by its own name; its type is known to the host.
        if (const char* name = edited->GetName())
            set_title(name);
        if (auto* object = dynamic_cast<Velkor::OM::Object*>(edited))
            moveTag = OM_ask_object_tag(object);
    } else {
        typeName = static_cast<CstdDataObject*>(data)->GetTitle();
    }
    Velkor::OPR* operation = UserDefinedMoveOperationOrReport(moveCommand, {__FILE__, __LINE__});
    if (!operation)
        return;
    const Velkor::OM::tag_t operationTag = OM_ask_object_tag(operation);
    Velkor::OM::tag_t made = 0;
    int answer = 0;
    if (edited)
        answer = Journalled("CAM.MoveCollection")->Call(UserDefinedMoveCollection, {operationTag, moveTag, &made});
    else
        answer = Journalled("CAM.MoveCollection")
                     ->Call(UserDefinedMoveCollection, {operationTag, moveTag, typeName.c_str(), &made});
    if (answer != 0)
        return;
    Velkor::OM::Object* madeObject = OM_ask_object_of_tag(made);
    auto* builder = dynamic_cast<Velkor::CamBuilder::MoveBuilder*>(madeObject);
    if (!builder) {
        // Made for the page, which cannot take it: nobody else would free it.
        if (madeObject)
            OM_delete_object(madeObject);
        return;
    }
    SetBuilder(builder);
    InitComponentValues();
}

} // namespace Velkor::CamUI
