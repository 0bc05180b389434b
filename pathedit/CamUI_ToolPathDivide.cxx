/*
 * Runs the dialog that sets where and how a tool path is divided, working directly on the divide
 * builder handed over at initialisation. Initialisation creates the widgets from the builder's
 * values, marks the builder's divide positions in the path selection and keeps the selected events
 * as a baseline. Later selection changes are compared with that baseline, and only the differences
 * are sent to the builder as journalled calls. The builder counts positions over the path's events
 * while the selection deals in motions, so several helpers translate between the two. Applying
 * commits the builder itself.
 */
#include "pathedit/CamUI_ToolPathDivide.hxx"

#include <algorithm>
#include <memory>

#include "artisan/SubopRootContainer.hxx"
#include "artisan/ToolPathDivideBuilder.hxx"
#include "artisan/ToolPathEditor.hxx"
#include "blocks/Plane.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/Operation.hxx"
#include "machina/ToolPath.hxx"
#include "navis/SubopDisplay.hxx"
#include "operations/CamUI_PostEventsCi.hxx"
#include "pathedit/CamUI_PathSelection.hxx"
#include "pathedit/CamUI_ToolPathCommandApply.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* DivideInterface = "CAM.ToolPathDivideBuilder";
constexpr int DivideSetPlaneOperation = 14;
constexpr int DivideClearOperation = 16;
constexpr int DivideAddOperation = 18;
constexpr int DivideRemoveOperation = 20;
// Motions of this class cannot be divided at.
constexpr int DivideUndividableMotionClass = 7;

// The chosen value is compared with `CuttingTime`, `CuttingDistance` and `SelectedMotions`, so the
// order of these labels has to agree with those values.
const char* const DivideMethods[] = {"Cutting Time", "Cutting Distance", "Selected Motions"};

// Compares event pointers, so two different events never count as the same one, whatever they
// contain.
bool DivideHolds(const std::vector<Velkor::PATH_event*>& events, Velkor::PATH_event* event)
{
    return std::find(events.begin(), events.end(), event) != events.end();
}

} // namespace

void ToolPathDivide::implement_init(Velkor::OM::MethodicObject* data)
{
    // The returned builder is not used, because `DivideBuilder()` casts the stored one to the type
    // needed. With no builder or one of another type, initialisation stops before any widget
    // exists, which is why later methods test `m_divideType`.
    TakeToolPathCommandBuilder(this, data);
    Velkor::CamBuilder::ToolPathDivideBuilder* builder = DivideBuilder();
    if (!builder)
        return;
    CreateWidgets(builder);
    // Needs the path selection from `CreateWidgets`, and must run before the first update so that
    // the baseline matches what the builder holds.
    SelectDivideEvents();
    CreateClearancePlane(builder);
    set_m_startPostEvents(PostEventsCiFactory::Create(builder->GetStartOfPathBuilder(), 0));
    set_m_endPostEvents(PostEventsCiFactory::Create(builder->GetEndOfPathBuilder(), 1));
    // The rows work on the divide builder's own event builders.
    m_startPostEvents->set_delete_builder_on_destroy(false);
    m_endPostEvents->set_delete_builder_on_destroy(false);

    Velkor::UICOMP* clearance[] = {m_clearancePlane};
    set_m_clearanceGroup(Velkor::UICOMP_groupFactory::Create(nat110("##24Clearance"), 1, clearance));
    Velkor::UICOMP* parameters[] = {m_divideType, m_timeLimit, m_distanceLimit, m_tolerancePercent, m_pathSelection};
    set_m_parameterGroup(Velkor::UICOMP_groupFactory::Create(nat110("Parameters"), 5, parameters));
    Velkor::UICOMP* output[] = {m_startPostEvents, m_endPostEvents};
    set_m_outputGroup(Velkor::UICOMP_groupFactory::Create(nat110("Output Between Paths"), 2, output));

    HideSelectedMotionsOnClass7();
    // Comes after all the widgets are made, since it dereferences the limit fields and the path
    // selection without testing them.
    SetDivideTypeVisibility(builder->GetDivideType());
    SetInitialized(true);
}

void ToolPathDivide::CreateWidgets(Velkor::CamBuilder::ToolPathDivideBuilder* builder)
{
    Velkor::CamBuilder::SubopRootContainer* container = builder->GetRootContainer();
    Velkor::PATH_entity* path = builder->GetToolPath();
    // A missing container or operation only skips loading the colour options; the widgets are
    // still made.
    if (container)
        if (Velkor::OPR* operation = container->GetOperation())
            UI_PARAM_load_color_opts(OM_ask_object_tag(operation));

    set_m_divideType(Velkor::UICOMP_enumFactory::Create("Divide Method", 3, DivideMethods));
    BindShowingHeld(m_divideType, builder, "divide_type");
    set_m_timeLimit(Velkor::UICOMP_doubleFactory::Create("Minutes", builder->GetTimeLimit(), 0));
    m_timeLimit->set_parent_builder(builder, "time_limit");
    set_m_distanceLimit(Velkor::UICOMP_doubleFactory::Create("Distance", builder->GetDistanceLimit(), 0));
    m_distanceLimit->set_parent_builder(builder, "distance_limit");
    set_m_tolerancePercent(
        Velkor::UICOMP_doubleFactory::Create("Tolerance Percent", builder->GetTolerancePercent(), 0));
    m_tolerancePercent->set_parent_builder(builder, "tolerance_percent");

    set_m_pathDisplay(PathDisplayFactory::Create(container, path, 500, 0, false, nullptr, false));
    if (m_pathDisplay)
        m_pathDisplay->SetMode(0);
    // `Path()` gets the tool path from this selection, so every position lookup answers null or -1
    // until it exists.
    set_m_pathSelection(PathSelectionFactory::Create(container, path, true, false));
    m_pathSelection->set_cue("Select Motions");
    m_pathSelection->SetAppendMode(true);
}

void ToolPathDivide::CreateClearancePlane(Velkor::CamBuilder::ToolPathDivideBuilder* builder)
{
    // The init data is made once and reused; the plane is set on it each time, before the plane
    // widget is created from it.
    if (!m_clrPlaneInitData)
        set_m_clrPlaneInitData(Velkor::PlaneUI::InitDataFactory::Create(0));
    m_clrPlaneInitData->SetPlane(builder->GetClearancePlane());
    set_m_clearancePlane(Velkor::UICOMP_planeFactory::Create("Specify Plane", m_clrPlaneInitData, 1, 2));
    m_clearancePlane->SetStepStatus(1);
    if (MACH__checking_level > 0 && RDEBUG_ask_flag("SO", 1) == 1)
        ERROR_lprintf("SO plane tag of UICOMP_plane (CamUI_ToolPathDivide) is %d\n",
                      static_cast<int>(m_clearancePlane->GetPlaneTag()));
}

// A single motion of the undividable class anywhere in the path hides the "Selected Motions"
// choice, so the walk ends at the first one found. The event type is tested first, so that the
// motion class is asked of motion events only.
void ToolPathDivide::HideSelectedMotionsOnClass7()
{
    Velkor::PATH_entity* path = Path();
    if (!path)
        return;
    for (Velkor::PATH_event* event = PATH_ask_first_event(path); event;
         event = PATH_ask_adjacent_event(path, event, 1)) {
        if (PATH_ask_event_type(path, event) == Velkor::PATH_MOTION_EVENT &&
            PATH_ask_motion_class(path, event) == DivideUndividableMotionClass) {
            m_divideType->set_option_visibility(SelectedMotions, false);
            return;
        }
    }
}

// The dialog deletes the path display itself and clears the field. Storing a null list then frees
// the kept event array and sets its count to 0.
void ToolPathDivide::implement_destroy()
{
    if (m_pathDisplay) {
        OM_delete_object(m_pathDisplay);
        set_m_pathDisplay(nullptr);
    }
    StoreSelectedEvents(nullptr, 0);
}

// The builder comes from the data object in `implement_init`, so there is none to create here.
bool ToolPathDivide::CreateBuilder() { return true; }

Velkor::CamBuilder::ToolPathDivideBuilder* ToolPathDivide::DivideBuilder() const
{
    return dynamic_cast<Velkor::CamBuilder::ToolPathDivideBuilder*>(GetBuilder());
}

Velkor::PATH_entity* ToolPathDivide::Path() const { return m_pathSelection ? m_pathSelection->GetToolPath() : nullptr; }

// Shows only the inputs that the given method uses. For `CuttingTime` these are the minutes and
// the tolerance; for `SelectedMotions` the path selection alone, with the path display refreshed
// instead of emptied.
void ToolPathDivide::SetDivideTypeVisibility(int type)
{
    if (!m_divideType)
        return;
    const bool selected = type == SelectedMotions;
    m_timeLimit->set_visibility(type == CuttingTime);
    m_distanceLimit->set_visibility(type == CuttingDistance);
    m_tolerancePercent->set_visibility(!selected);
    m_pathSelection->set_visibility(selected);
    if (!m_pathDisplay)
        return;
    if (selected)
        m_pathDisplay->Refresh();
    else
        m_pathDisplay->Empty();
}

// Translates a zero-based position, counted over events of every type, into a motion. An event
// that is no motion yields the next motion, or the previous one if none follows: with motions at 1
// and 4 only, position 2 gives the motion at 4, and position 5 falls back to it too. A negative
// position or one past the end gives null.
Velkor::PATH_event* ToolPathDivide::MotionAtPosition(int position) const
{
    Velkor::PATH_entity* path = Path();
    if (!path || position < 0)
        return nullptr;
    Velkor::PATH_event* event = PATH_ask_first_event(path);
    for (int i = 0; i < position && event; ++i)
        event = PATH_ask_adjacent_event(path, event, 1);
    if (!event)
        return nullptr;
    if (PATH_ask_event_type(path, event) == Velkor::PATH_MOTION_EVENT)
        return event;
    if (Velkor::PATH_event* next = PATH_ask_nearest_event_of_type(path, event, Velkor::PATH_MOTION_EVENT, 1))
        return next;
    return PATH_ask_nearest_event_of_type(path, event, Velkor::PATH_MOTION_EVENT, -1);
}

// Walks the path from its start and counts every event, not just motions, which is the numbering
// the builder's entries use. Answers -1 when there is no path or the event is not on it.
int ToolPathDivide::PositionOf(Velkor::PATH_event* event) const
{
    Velkor::PATH_entity* path = Path();
    int position = 0;
    for (Velkor::PATH_event* at = path ? PATH_ask_first_event(path) : nullptr; at;
         at = PATH_ask_adjacent_event(path, at, 1), ++position)
        if (at == event)
            return position;
    return -1;
}

// Finds the builder's entry for a motion, or -1. An exact position wins over one that merely
// resolves to the motion: with entries 4 and 5, where 5 is the motion and 4 is not, the first
// answer is entry 1; after its removal, entry 0 is found through `MotionAtPosition`. The builder
// must exist, as it is not tested here.
int ToolPathDivide::EntryOf(Velkor::PATH_event* event) const
{
    Velkor::CamBuilder::ToolPathDivideBuilder* builder = DivideBuilder();
    const int count = builder->GetNumberOfDivideEvents();
    const int position = PositionOf(event);
    for (int entry = 0; entry < count; ++entry)
        if (builder->GetDivideEvent(entry) == position)
            return entry;
    // A position the builder holds off a motion stands for the motion it was selected as.
    for (int entry = 0; entry < count; ++entry)
        if (MotionAtPosition(builder->GetDivideEvent(entry)) == event)
            return entry;
    return -1;
}

// Several positions may stand for one motion (its own and those off a
// motion before it): the motion unpicked, none of them may stay to divide at.
bool ToolPathDivide::RemoveEntriesOf(Velkor::PATH_event* event)
{
    const Velkor::OM::tag_t tag = OM_ask_object_tag(DivideBuilder());
    // Each removal takes one entry: no more removals than entries.
    for (int left = DivideBuilder()->GetNumberOfDivideEvents(); left > 0; --left) {
        // Looked up afresh each time, because the previous removal changed the builder's entries.
        const int entry = EntryOf(event);
        if (entry < 0)
            return true;
        // The first refusal ends the work with false; entries already removed stay removed, so the
        // caller has to read the builder again.
        if (!AcceptedOrReported(this, Journalled(DivideInterface)->Call(DivideRemoveOperation, {tag, entry})))
            return false;
    }
    return true;
}

// Takes over the array and frees the one held before, so it must never be given the array it
// already holds. A null array always gets the count 0, whatever was passed.
void ToolPathDivide::StoreSelectedEvents(Velkor::PATH_event** events, int count)
{
    if (m_selectedEvents)
        SM_free(m_selectedEvents);
    set_m_selectedEvents(events);
    set_m_numSelectedEvents(events ? count : 0);
}

std::vector<Velkor::PATH_event*> ToolPathDivide::SelectedEvents() const
{
    if (!m_selectedEvents)
        return {};
    // A copy, which stays usable after `StoreSelectedEvents` has freed the array behind it.
    return {m_selectedEvents, m_selectedEvents + m_numSelectedEvents};
}

void ToolPathDivide::SelectDivideEvents()
{
    Velkor::CamBuilder::ToolPathDivideBuilder* builder = DivideBuilder();
    if (!builder || !m_pathSelection)
        return;
    bool appended = false;
    const int count = builder->GetNumberOfDivideEvents();
    for (int entry = 0; entry < count; ++entry) {
        // A position past the path's end has no motion to stand for it.
        Velkor::PATH_event* motion = MotionAtPosition(builder->GetDivideEvent(entry));
        if (!motion)
            continue;
        // The same motion is given as both ends, so the appended range covers just that motion.
        m_pathSelection->AppendToSelection(motion, motion);
        appended = true;
    }
    // One update after the loop serves all the appended motions, and none is made when nothing was
    // appended.
    if (appended)
        m_pathSelection->UpdateSelection();
    Velkor::PATH_event** events = nullptr;
    int selected = 0;
    // The baseline is read back from the selection instead of being built from the entries, so it
    // compares directly with what `OnSelectionChanged` reads later.
    m_pathSelection->GetSelectedEvents(&events, &selected);
    StoreSelectedEvents(events, selected);
}

void ToolPathDivide::ReselectFromBuilder()
{
    // `SelectDivideEvents` only appends, so without this the refused motions would stay selected.
    m_pathSelection->EmptySelection();
    SelectDivideEvents();
}

// Sends the builder the difference between the kept baseline and the present selection. Going from
// A, B to B, C removes A's entries, adds C's position and leaves B untouched. The same events in
// another order pass the equality test, but then neither loop finds anything to write.
Velkor::OM::UpdateResult ToolPathDivide::OnSelectionChanged()
{
    Velkor::CamBuilder::ToolPathDivideBuilder* builder = DivideBuilder();
    Velkor::PATH_event** events = nullptr;
    int count = 0;
    m_pathSelection->GetSelectedEvents(&events, &count);
    // Ours until the dialog keeps them, also when a write below raises.
    std::unique_ptr<Velkor::PATH_event*, void (*)(void*)> held(events, &SM_free);
    const std::vector<Velkor::PATH_event*> now =
        events ? std::vector<Velkor::PATH_event*>(events, events + count) : std::vector<Velkor::PATH_event*>{};
    const std::vector<Velkor::PATH_event*> before = SelectedEvents();
    // The events themselves decide: a change may keep their number.
    if (now == before)
        return Velkor::OM::UpdateHandled;
    const Velkor::OM::tag_t tag = OM_ask_object_tag(builder);
    bool refused = false;
    // An empty selection clears all entries with one call instead of removing them motion by
    // motion.
    if (now.empty()) {
        refused = !AcceptedOrReported(this, Journalled(DivideInterface)->Call(DivideClearOperation, {tag}));
    } else {
        // A refusal does not end either loop: the remaining changes are still tried, and the
        // selection is put right once at the end.
        for (Velkor::PATH_event* event : before)
            if (!DivideHolds(now, event) && !RemoveEntriesOf(event))
                refused = true;
        for (Velkor::PATH_event* event : now) {
            if (DivideHolds(before, event))
                continue;
            if (!AcceptedOrReported(this,
                                    Journalled(DivideInterface)->Call(DivideAddOperation, {tag, PositionOf(event)})))
                refused = true;
        }
    }
    // Ownership passes from the guard to the dialog here. This has to come before the reselection,
    // which replaces the baseline with what the builder really holds.
    StoreSelectedEvents(held.release(), count);
    // What the builder refused is not selected either.
    if (refused)
        ReselectFromBuilder();
    return Velkor::OM::UpdateHandled;
}

void ToolPathDivide::OnClearancePlaneChanged()
{
    Velkor::CamBuilder::ToolPathDivideBuilder* builder = DivideBuilder();
    const Velkor::OM::tag_t plane = m_clearancePlane->ask_plane_tag();
    // An event that leaves the plane as the builder has it writes no journalled call.
    if (plane == builder->GetClearancePlane())
        return;
    static_cast<void>(AcceptedOrReported(
        this, Journalled(DivideInterface)->Call(DivideSetPlaneOperation, {OM_ask_object_tag(builder), plane})));
}

// Handles one widget's event per call, testing the divide method first, then the plane, then the
// path selection. Anything else, and every event while the widgets are missing, goes to the base
// dialog.
Velkor::OM::UpdateResult ToolPathDivide::update()
{
    if (!DivideBuilder() || !m_divideType)
        return Cstd::update();
    if (m_divideType->ask_event()) {
        const int type = m_divideType->ask_value();
        SetDivideTypeVisibility(type);
        // Both casts are needed to give the conditional one common pointer type. Focus moves to
        // the motion selection when it is the method's input, otherwise to the clearance plane.
        UIFW_ask_uifw()->SetFocus(type == SelectedMotions ? static_cast<Velkor::UICOMP*>(m_pathSelection)
                                                          : static_cast<Velkor::UICOMP*>(m_clearancePlane));
        return Velkor::OM::UpdateHandled;
    }
    if (m_clearancePlane->ask_event()) {
        OnClearancePlaneChanged();
        return Velkor::OM::UpdateHandled;
    }
    if (m_pathSelection->ask_event())
        return OnSelectionChanged();
    return Cstd::update();
}

// The time and distance methods need nothing beyond the base dialog's consent. "Selected Motions"
// also needs at least one divide position, counted in the builder and not in the selection,
// because the builder is what gets committed.
bool ToolPathDivide::okay()
{
    if (!Cstd::okay())
        return false;
    Velkor::CamBuilder::ToolPathDivideBuilder* builder = DivideBuilder();
    // Without the command's builder there is nothing to divide.
    if (!builder)
        return false;
    if (!m_divideType || m_divideType->ask_value() != SelectedMotions)
        return true;
    return builder->GetNumberOfDivideEvents() > 0;
}

int ToolPathDivide::on_apply()
{
    // Asks for the builder's own commit. A nonzero answer is the refusal's code, and the file and
    // line passed along give the position reported with a raised error.
    return ApplyToolPathCommand(this, GetBuilder(), ToolPathCommit::Own, __FILE__, __LINE__);
}

// Has to name the same groups as `ask_dialog_items`, since the count given here must match the
// items filled in there.
int ToolPathDivide::ask_num_dialog_items()
{
    return CountMadeWidgets({m_clearanceGroup, m_parameterGroup, m_outputGroup});
}

void ToolPathDivide::ask_dialog_items(MT_item_s* items)
{
    FillMadeWidgetItems(items, {m_clearanceGroup, m_parameterGroup, m_outputGroup});
}

} // namespace Velkor::CamUI
