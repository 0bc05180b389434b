/*
 * Holds the behaviour of the motion group as free functions that keep nothing between calls: a
 * page passes in its widgets, builder, processor and its place for error stamps. Make creates the
 * widgets, Load fills them from a builder, and Write sends later events to it as journalled calls,
 * restoring the widgets when a call is refused. The position functions start from the position
 * before the current move, and FinalPosition generates a scratch path to find the end. The
 * remaining functions find the move command in a data object and have the move collection make the
 * page's builder.
 */
#include "pathedit/CamUI_MovePageMotion.hxx"

#include <memory>
#include <string>

#include "artisan/MoveBuilder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Error.hxx"
#include "machina/Operation.hxx"
#include "machina/ToolPath.hxx"
#include "navis/DataObject.hxx"
#include "navis/SubopProc.hxx"
#include "pathcalc/MoveMode.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI::MovePageMotion {

namespace {

// The list index plus one is the builder's motion type: loading subtracts the one and writing adds
// it, so reordering the entries would change what is stored.
const char* const MotionTypeChoices[] = {"##02Rapid", "Engage",    "##56Cut",   "##02Stepover", "Retract",
                                         "Approach",  "Traversal", "Departure", "Return"};
const char* const FeedTypeChoices[] = {"Use Motion", "##26Custom "};
// Make passes the literal count 3 for whichever unit list it picks, so both must keep three
// entries.
const char* const InchFeedUnitChoices[] = {"##159None", "ipm", "ipr"};
const char* const MetricFeedUnitChoices[] = {"##158None", "mmpm", "mmpr"};

// "CAM.MoveBuilder": the journalled setters of a move builder.
constexpr int set_motion_type = 4;
constexpr int set_feed_type = 6;
constexpr int set_feed_rate = 8;
constexpr int set_protected_move = 12;

// What the move-mode calculation generates, and the kind of the motion that seeds a scratch path.
constexpr int GenerateMoveMode = 10;
constexpr int SeedMotionKind = 3;

// The operation type whose moves show "Protected Move" with "Motion" open.
constexpr int ProtectedMoveOperationType = 1000;

// An offset this short is none.
constexpr double MoveOffsetTolerance = 1e-10;

// Compares squared lengths, which needs no square root: an offset of (0, 0, 1e-9) gives 1e-18,
// above the limit of 1e-20, and counts, while one of exactly 1e-10 or shorter does not.
bool IsMoveOffset(const double offset[3])
{
    return offset[0] * offset[0] + offset[1] * offset[1] + offset[2] * offset[2] >
           MoveOffsetTolerance * MoveOffsetTolerance;
}

// The host's positions and generators go to whoever asked for them.
using HeldMovePosition = std::unique_ptr<Velkor::Cam::NCPos>;
using HeldMoveGenerator = std::unique_ptr<Velkor::Cam::IMotionGenerator>;
using HeldMovePath = std::unique_ptr<Velkor::Cam::IMotionPath>;

// Runs a step that asks the host, stamping a failure with the asking unit's
// place (any other failure becomes a host one first).
template <class Step>
auto AskingTheHostAt(Place place, Step step)
{
    // The library's own exceptions are caught first and rethrown with a bare throw, so they keep
    // their type and carry the added place. Standard ones are converted and thrown as a new
    // object.
    try {
        return step();
    } catch (Velkor::Error::Exception& failure) {
        failure.AddLocation(place.file, place.line);
        throw;
    } catch (const std::exception& failure) {
        Velkor::Error::Exception converted = Velkor::Error::Severe::Convert(failure);
        converted.AddLocation(place.file, place.line);
        throw converted;
    }
}

// Null means that the processor has no position source or that the source knows no position before
// the current move. The processor itself must not be null.
HeldMovePosition HeldPositionBefore(ISubopProc* processor)
{
    Velkor::Cam::INCPos* positions = processor->GetPositionSource();
    Velkor::Cam::ISubop* current = processor->GetCurrentSubop();
    return HeldMovePosition(positions ? positions->AskPositionBefore(current) : nullptr);
}

} // namespace

Widgets Make()
{
    Widgets made;
    made.motionType = Velkor::UICOMP_enumFactory::Create("Motion Type", 9, MotionTypeChoices);
    made.feedType = Velkor::UICOMP_enumFactory::Create("Feed Rate Type", 2, FeedTypeChoices);
    made.feedRate = Velkor::UICOMP_doubleFactory::Create("Custom Feed Rate", 0.0, 0);
    // The units are read once, when the widgets are made, so the unit list does not follow a later
    // change of work part.
    const bool inches = PART_ask_units(CONTEXT_ask_work_part()) != 0;
    made.feedUnit = Velkor::UICOMP_enumFactory::Create("", 3, inches ? InchFeedUnitChoices : MetricFeedUnitChoices);
    made.protectedMove = Velkor::UICOMP_toggleFactory::Create("Protected Move", false);
    // Value and unit share one row.
    Velkor::UIFW_dialog_layout& unit = made.feedUnit->ask_dialog_layout();
    unit.set_right_attachment(nullptr);
    unit.set_top_attachment(made.feedType);
    Velkor::UIFW_dialog_layout& rate = made.feedRate->ask_dialog_layout();
    rate.set_right_attachment(made.feedUnit);
    rate.set_left_attachment(nullptr);
    // Hidden until a page turns it on, but still a group member that is loaded and written like
    // the others.
    made.protectedMove->set_visibility(false);
    Velkor::UICOMP* members[] = {made.motionType, made.feedType, made.feedRate, made.feedUnit, made.protectedMove};
    made.group = Velkor::UICOMP_groupFactory::Create("Motion", 5, members);
    made.group->set_expanded(false);
    return made;
}

namespace {

// The widgets written through the journal, which are not bound.
void ShowJournalledValues(const Widgets& widgets, Velkor::CamBuilder::MoveBuilder* builder)
{
    // Stored types 1 to 9 become list indexes 0 to 8, so a stored 5 shows index 4.
    widgets.motionType->set_value(builder->GetMotionType() - 1);
    widgets.feedType->set_value(builder->GetFeedType());
    widgets.feedRate->set_value(builder->GetFeedRate());
    widgets.protectedMove->set_value(builder->GetProtectedMove());
}

} // namespace

void Load(const Widgets& widgets, Velkor::CamBuilder::MoveBuilder* builder)
{
    ShowJournalledValues(widgets, builder);
    // The unit is bound to the builder's property instead of being written by a journalled call,
    // which is why Write has no branch for it.
    BindShowingHeld(widgets.feedUnit, builder, "feed_unit");
}

void ShowFeedRate(const Widgets& widgets, int feedType)
{
    // Any type other than 0 shows both widgets, which are switched together because they form one
    // field.
    widgets.feedRate->set_visibility(feedType != 0);
    widgets.feedUnit->set_visibility(feedType != 0);
}

namespace {

// A refused write is reported, and the motion shows what the builder holds
// again; so does a raised one, whose error goes on to the host.
template <class Call>
bool WrittenOrShowingMotion(const Widgets& widgets, Velkor::CamBuilder::MoveBuilder* builder, Call call)
{
    // The restoring step reads all the values back, not just the refused one, and takes the
    // visibility from the builder: if custom is refused while the builder holds 0, the rate is
    // hidden again.
    return WrittenOrShowingHeld(widgets.group, call, [&] {
        ShowJournalledValues(widgets, builder);
        // Bound already: shown what its builder holds, the unit writes nothing.
        RebindShowingHeld(widgets.feedUnit, builder, "feed_unit");
        ShowFeedRate(widgets, builder->GetFeedType());
    });
}

} // namespace

// Handles the first widget that has an event and leaves the others for later calls. A refused
// write still counts as handled, because the widgets already show the builder's values again. The
// builder must not be null.
Velkor::OM::UpdateResult Write(const Widgets& widgets, Velkor::CamBuilder::MoveBuilder* builder)
{
    Velkor::JAM::Interface* moveBuilder = Journalled("CAM.MoveBuilder");
    const Velkor::OM::tag_t tag = OM_ask_object_tag(builder);
    if (widgets.motionType->ask_event()) {
        WrittenOrShowingMotion(widgets, builder, [&] {
            // The inverse of loading: list index 4 is sent as motion type 5.
            return moveBuilder->Call(set_motion_type, {tag, widgets.motionType->ask_value() + 1});
        });
        return Velkor::OM::UpdateHandled;
    }
    if (widgets.feedType->ask_event()) {
        const int chosen = widgets.feedType->ask_value();
        // Visibility follows the choice only after the builder accepted it; on a refusal the
        // restoring step has set it already.
        if (WrittenOrShowingMotion(widgets, builder, [&] { return moveBuilder->Call(set_feed_type, {tag, chosen}); }))
            ShowFeedRate(widgets, chosen);
        return Velkor::OM::UpdateHandled;
    }
    if (widgets.feedRate->ask_event()) {
        WrittenOrShowingMotion(widgets, builder, [&] {
            return moveBuilder->Call(set_feed_rate, {tag, widgets.feedRate->ask_value()});
        });
        return Velkor::OM::UpdateHandled;
    }
    if (widgets.protectedMove->ask_event()) {
        WrittenOrShowingMotion(widgets, builder, [&] {
            return moveBuilder->Call(set_protected_move, {tag, widgets.protectedMove->ask_value()});
        });
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

// Gives the earlier position as the source knows it, without the offset that InitialPosition adds.
// `position` is left untouched when the answer is false.
bool PositionBefore(ISubopProc* processor, Velkor::Cam::NCPos& position, Place place)
{
    return AskingTheHostAt(place, [&] {
        HeldMovePosition before = HeldPositionBefore(processor);
        if (before)
            position = *before;
        return before != nullptr;
    });
}

bool InitialPosition(ISubopProc* processor, double position[3], Place place)
{
    return AskingTheHostAt(place, [&] {
        HeldMovePosition before = HeldPositionBefore(processor);
        if (!before)
            return false;
        double offset[3] = {0.0, 0.0, 0.0};
        // Without a current sub-operation the offset stays zero and the earlier point is returned
        // unchanged.
        if (Velkor::Cam::ISubop* current = processor->GetCurrentSubop())
            current->AskSubopOffset(offset);
        // An earlier point of (10, 0, 5) with an offset of (0, 0, 2) gives (10, 0, 7). The output
        // is written without a null test, unlike the axis in InitialToolAxis.
        for (int i = 0; i < 3; ++i)
            position[i] = before->point[i] + (IsMoveOffset(offset) ? offset[i] : 0.0);
        return true;
    });
}

bool InitialToolAxis(ISubopProc* processor, double axis[3], Place place)
{
    return AskingTheHostAt(place, [&] {
        HeldMovePosition before = HeldPositionBefore(processor);
        if (!before)
            return false;
        // With a null axis the call only tells whether there is a position before the move.
        for (int i = 0; axis && i < 3; ++i)
            axis[i] = before->axis[i];
        return true;
    });
}

bool GeneratePath(Velkor::CamBuilder::MoveBuilder* builder, Velkor::Cam::IMotionPath* path,
                  Velkor::Cam::INCPos* positions, Place place)
{
    return AskingTheHostAt(place, [&] {
        // A null builder and a builder without a generator both end here with false, before the
        // path is touched.
        HeldMoveGenerator generator(builder ? builder->GetMotionGenerator() : nullptr);
        if (!generator)
            return false;
        // The position before the path comes first, and the source's start position is the
        // fallback when there is none. With neither, the generator gets a null start.
        HeldMovePosition start(positions ? positions->AskPositionBefore(path) : nullptr);
        if (!start && positions)
            start.reset(positions->AskStartPosition());
        double offset[3] = {0.0, 0.0, 0.0};
        path->AskOffsetVector(offset);
        // The offset is taken off here, where InitialPosition adds it: a tool standing at z 7 with
        // an offset of 2 gives the generator a start of z 5.
        if (start && IsMoveOffset(offset))
            for (int i = 0; i < 3; ++i)
                start->point[i] -= offset[i];
        Velkor::Cam::INCMove::CalcMoveMode moveMode;
        // The start is only lent to the generator, since it is deleted when this step returns.
        generator->Generate(path, GenerateMoveMode, &moveMode, start.get());
        return true;
    });
}

// Generates the move into a scratch path, deleted on return, and reads the end from it. Either
// output may be null, but asking for neither gives false.
bool FinalPosition(ISubopProc* processor, const PageSteps& steps, double position[3], double axis[3])
{
    if ((!position && !axis) || !processor)
        return false;
    Velkor::Cam::ISubop* current = processor->GetCurrentSubop();
    HeldMovePath scratch(current ? current->CreateMotionPath() : nullptr);
    if (!scratch)
        return false;
    double start[3] = {0.0, 0.0, 0.0};
    double startAxis[3] = {0.0, 0.0, 1.0};
    // The seed carries a point and an axis, so it is added only when both are known. It must go in
    // before the generation, so that the generated motions follow it.
    if (steps.initialPosition(start) && steps.initialToolAxis(startAxis))
        scratch->AddMotion(SeedMotionKind, start, startAxis);
    // The step's own answer is not used; the result depends on what the path can tell afterwards.
    steps.generate(scratch.get(), processor->GetPositionSource());
    bool result = true;
    if (position)
        result = scratch->AskEndPoint(position);
    // The axis is asked for even when the end point failed, so one output may be filled although
    // the result is false.
    if (axis && !scratch->AskEndToolAxis(axis))
        result = false;
    return result;
}

// ---- the page's own builder -----------------------------------------------------------

namespace {

// The strict lookup, where null data or an object of another class is an internal error.
// MoveCommandIn answers the same cases with a quiet null, and MoveCommandIfAny reports a wrong
// object and then gives null.
Velkor::CamBuilder::SubopMoveBuilder* MoveCommandOf(Velkor::OM::MethodicObject* data)
{
    auto* builderData = dynamic_cast<CstdBuilderDataObject*>(data);
    if (!builderData)
        ERROR_internal(__FILE__, __LINE__, "Bad CstdBuilderData Object");
    auto* moveCommand = dynamic_cast<Velkor::CamBuilder::SubopMoveBuilder*>(builderData->GetBuilder());
    if (!moveCommand)
        ERROR_internal(__FILE__, __LINE__, "Bad SubopMoveBuilder Object");
    return moveCommand;
}

Velkor::OPR* OperationOf(Velkor::CamBuilder::SubopMoveBuilder* moveCommand)
{
    Velkor::CamBuilder::SubopRootContainer* container = moveCommand->GetSubopRoot();
    return container ? container->GetOperation() : nullptr;
}

Velkor::CamBuilder::MoveBuilder* MadePageBuilder(Velkor::CamBuilder::SubopMoveBuilder* moveCommand,
                                                 int collectionOperation)
{
    Velkor::OPR* operation = OperationOf(moveCommand);
    // Null unless the command is editing a manual move, so a newly created move passes tag 0
    // below.
    auto* edited = dynamic_cast<Velkor::OM::Object*>(EditedMove(moveCommand));
    const Velkor::OM::tag_t operationTag = operation ? OM_ask_object_tag(operation) : 0;
    const Velkor::OM::tag_t editedTag = edited ? OM_ask_object_tag(edited) : 0;
    Velkor::OM::tag_t made = 0;
    // The journalled call takes tags instead of pointers and writes the new builder's tag into
    // `made`. A nonzero return is a failure and gives null.
    if (Journalled("CAM.MoveCollection")->Call(collectionOperation, {operationTag, editedTag, &made}) != 0)
        return nullptr;
    return dynamic_cast<Velkor::CamBuilder::MoveBuilder*>(OM_ask_object_of_tag(made));
}

} // namespace

void ReportBadObject(Place place, const char* expression, const std::string& message)
{
    // At a checking level of zero or below nothing is printed, and the caller goes on with its
    // null all the same.
    if (MACH__checking_level <= 0)
        return;
    ERROR_assertion_failed(place.file, place.line, expression);
    ERROR_lprintf("%s\n", message.c_str());
}

// Null data is accepted without a report; a wrong object is reported with the asker's name and
// place.
Velkor::CamBuilder::SubopMoveBuilder* MoveCommandIfAny(Velkor::OM::MethodicObject* data, const char* asker, Place place)
{
    if (!data)
        return nullptr;
    auto* builderData = dynamic_cast<CstdBuilderDataObject*>(data);
    if (!builderData) {
        ReportBadObject(place, "pDataObject != NULL", std::string(asker) + " - bad CstdBuilderDataObject!");
        return nullptr;
    }
    auto* moveCommand = dynamic_cast<Velkor::CamBuilder::SubopMoveBuilder*>(builderData->GetBuilder());
    if (!moveCommand)
        ReportBadObject(place, "pSubopMoveBuilder != NULL", std::string(asker) + " - bad SubopMoveBuilder object!");
    return moveCommand;
}

Velkor::CamBuilder::SubopMoveBuilder* MoveCommandIn(Velkor::OM::MethodicObject* data)
{
    auto* builderData = dynamic_cast<CstdBuilderDataObject*>(data);
    return builderData ? dynamic_cast<Velkor::CamBuilder::SubopMoveBuilder*>(builderData->GetBuilder()) : nullptr;
}

// The current sub-operation counts as the edited move only while the edit flag is set. A null
// command, or a current one that is no manual move, gives null too.
Velkor::Cam::ManualMove* EditedMove(Velkor::CamBuilder::SubopMoveBuilder* moveCommand)
{
    return moveCommand && moveCommand->GetEditFlag()
               ? dynamic_cast<Velkor::Cam::ManualMove*>(moveCommand->GetCurrentSubop())
               : nullptr;
}

// For a page that cannot work without a move command; MakePageBuilderIfAny gives null instead of
// an error when there is none.
Velkor::CamBuilder::MoveBuilder* MakePageBuilder(Velkor::OM::MethodicObject* data, int collectionOperation)
{
    return MadePageBuilder(MoveCommandOf(data), collectionOperation);
}

Velkor::CamBuilder::MoveBuilder* MakePageBuilderIfAny(Velkor::OM::MethodicObject* data, int collectionOperation)
{
    Velkor::CamBuilder::SubopMoveBuilder* moveCommand = MoveCommandIn(data);
    return moveCommand ? MadePageBuilder(moveCommand, collectionOperation) : nullptr;
}

// Wrong data already fails inside MoveCommandOf, so the error here means a valid command whose
// container or operation is missing.
Velkor::OPR* OwningOperation(Velkor::OM::MethodicObject* data)
{
    Velkor::OPR* operation = OperationOf(MoveCommandOf(data));
    if (!operation)
        ERROR_internal(__FILE__, __LINE__, "Bad OPR Object");
    return operation;
}

// Null covers a missing command, container and operation alike.
Velkor::OPR* OperationIfAny(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::SubopMoveBuilder* moveCommand = MoveCommandIn(data);
    return moveCommand ? OperationOf(moveCommand) : nullptr;
}

bool ShowsProtectedMove(Velkor::OPR* operation) { return OPR_ask_type(operation) == ProtectedMoveOperationType; }

} // namespace Velkor::CamUI::MovePageMotion
