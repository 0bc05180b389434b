/*
 * Turns the buttons of a tool-path edit block into undoable edits of the selected path segments.
 * implement_init finds the operation's editor builder and creates the buttons, and
 * SetSelectedSubops takes over each new selection, hands it to the builder and asks the rule
 * methods which buttons may be pressed. update() looks for a pressed button and gives its action
 * an undo mark. A successful action is completed, the navigator's tree is rebuilt and the
 * selection is emptied; any other outcome returns the path to the mark. The actions share the
 * builder, through which they reach the path, and the held selection list.
 */
#include "pathedit/CamUI_EditActions.hxx"

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <vector>

#include "artisan/SubopRootContainer.hxx"
#include "artisan/ToolPathEditor.hxx"
#include "contora/DriveMethod.hxx"
#include "forma/Commands.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_SessionJournal.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "machina/Geometry.hxx"
#include "machina/Operation.hxx"
#include "machina/ToolPath.hxx"
#include "navis/Navigation.hxx"
#include "navis/SubopTree.hxx"
#include "navis/Wizard.hxx"
#include "pathedit/CamUI_ISubopNavigation.hxx"
#include "pathedit/CamUI_SubopNav.hxx"
#include "pathedit/CamUI_ToolPathEditDialogData.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

// An operation number has a meaning only on the interface it is called on: 43 goes with the editor
// builder, 4 with the operation and 1 with the point collection. Change a name and its number as a
// pair.
constexpr const char* EditorInterface = "CAM.ToolPathEditorBuilder";
constexpr int ReverseOperation = 43;
constexpr const char* OperationInterface = "CAM.Operation";
constexpr int EditorBuilderOperation = 4;
constexpr const char* PointCollectionInterface = "PointCollection";
constexpr int CreatePointOperation = 1;
// RunEditor compares the dialog's answer with this value alone. Any other answer, the initial 0
// included, makes the action fail, and update() then undoes it.
constexpr int EditorConfirmed = -2;
constexpr int TrimSubopFlag = 1;

// Motion classes an action never edits, and the host's event type of a motion's end.
bool IsHelicalClass(int motionClass) { return motionClass == 5 || motionClass == 6; }
constexpr int EndOfCutEventType = 406;

int SetEditMark(const char* name)
{
    int mark = 0;
    // No mark (0) when the session refuses one: there is then nothing to return to.
    if (Journalled(SessionInterface)->Call(SetUndoMarkOperation, {UndoMarkHidden, name, &mark}) != 0)
        return 0;
    return mark;
}

// An edit not confirmed leaves the path as it was at its mark, and the mark goes.
void ReturnToEditMark(const Velkor::UICOMP* dialog, int mark)
{
    // Trim returns to the mark in its own clean-up, and update() then calls this again with the
    // same mark. The test makes the second call do nothing once the mark is gone.
    if (!UNDO_VQ_ask_mark_exist(mark))
        return;
    if (int refused = Journalled(SessionInterface)->Call(UndoToMarkOperation, {mark}))
        ReportOnDialog(dialog, refused);
    // A hidden mark left behind changes nothing the user sees.
    static_cast<void>(Journalled(SessionInterface)->Call(DeleteUndoMarkOperation, {mark}));
}

// The event itself when it is a motion, else the motion before it (null: none).
Velkor::PATH_event* MotionAtOrBefore(Velkor::PATH_entity* path, Velkor::PATH_event* event)
{
    if (Velkor::PATH_event* own = PATH_ask_nearest_event_of_type(path, event, Velkor::PATH_MOTION_EVENT, 0))
        return own;
    return PATH_ask_nearest_event_of_type(path, event, Velkor::PATH_MOTION_EVENT, -1);
}

// The root container of the navigator's tree, when it is the editor's.
Velkor::CamBuilder::ToolPathEditorRootContainer* ReversedContainer(SubopNav* navigator)
{
    // Either cast can fail, for a root of another kind or a container that is not the editor's.
    // The answer is then null, and Reverse leaves out the step that needs the container.
    auto* tree = dynamic_cast<ISubopTree*>(navigator->GetRootSubop());
    return tree ? dynamic_cast<Velkor::CamBuilder::ToolPathEditorRootContainer*>(tree->GetRootObject()) : nullptr;
}

} // namespace

// The selection rules reach the operation through m_toolPathContainer, so the container and the
// navigator are stored before init() runs.
void EditActions::InitCreate(Velkor::OM::MethodicObject* toolPath, ISubopNavigation* navigation)
{
    set_m_toolPathContainer(dynamic_cast<Velkor::CamBuilder::ToolPath*>(toolPath));
    set_m_subopNavigation(navigation);
    init(toolPath);
    post_init();
}

// The order matters: the builder comes first, then the buttons, then the groups made from them.
// The closing SetSelectedSubops call uses the builder and all six buttons, so it cannot move up.
void EditActions::implement_init(Velkor::OM::MethodicObject* data)
{
    // SetSelectedSubops deletes the list it replaces, so the pointer has to be null before the
    // first call at the end of this method.
    set_m_selEvents(nullptr);
    auto* toolPath = dynamic_cast<Velkor::CamBuilder::ToolPath*>(data);
    if (!toolPath)
        ERROR_internal(__FILE__, __LINE__, "Bad Tool Path Object");
    // The host hands the builder back as a tag, which is then resolved to an object. A refused
    // call and an object of another class both leave a null builder and end in the same internal
    // error.
    Velkor::OM::tag_t builderTag = 0;
    const int refused = Journalled(OperationInterface)
                            ->Call(EditorBuilderOperation, {OM_ask_object_tag(toolPath->GetOperation()), &builderTag});
    auto* builder =
        refused ? nullptr : dynamic_cast<Velkor::CamBuilder::ToolPathEditorBuilder*>(OM_ask_object_of_tag(builderTag));
    if (!builder)
        ERROR_internal(__FILE__, __LINE__, "Couldn't create tool path builder");
    SetBuilder(builder);
    set_cue("Select an edit action");
    set_title("Edit Actions");
    set_m_moveButton(Velkor::UICOMP_buttonFactory::ActionIcon("Move", "toolpath_segment_move"));
    m_moveButton->set_sensitivity(false);
    set_m_extendButton(Velkor::UICOMP_buttonFactory::ActionIcon("Extend", "toolpath_extend"));
    m_extendButton->set_sensitivity(false);
    set_m_trimButton(Velkor::UICOMP_buttonFactory::ActionIcon("Trim", "toolpath_trim"));
    set_m_reverseButton(Velkor::UICOMP_buttonFactory::ActionIcon("Reverse", "toolpath_reverse"));
    set_m_reorderButton(Velkor::UICOMP_buttonFactory::ActionIcon("Reorder", "toolpath_reorder"));
    set_m_gougeButton(Velkor::UICOMP_buttonFactory::ActionIcon("Gouge Check", "gouge_check"));
    Velkor::UICOMP* edits[] = {m_moveButton, m_extendButton, m_trimButton, m_reverseButton, m_reorderButton};
    set_m_editGroup(Velkor::UICOMP_groupFactory::Create("Edit Actions", 5, edits));
    Velkor::UICOMP* analyses[] = {m_gougeButton};
    set_m_gougeGroup(Velkor::UICOMP_groupFactory::Create("Analyze Tool Path", 1, analyses));
    SetReorderVisibility(false);
    set_m_gchkAvailable(-1);
    // With no selection, Move and Extend are insensitive, while Trim and Gouge Check are
    // sensitive. Reverse depends on the operation and its path, so it may be sensitive already.
    SetSelectedSubops(nullptr);
}

void EditActions::implement_destroy()
{
    // The block owns the list it was given in SetSelectedSubops, so the last one goes with the
    // block.
    delete m_selEvents;
    set_m_selEvents(nullptr);
}

Velkor::CamBuilder::ToolPathEditorBuilder* EditActions::GetEditorBuilder() const
{
    // Callers use the result without a null test. They rely on implement_init, which raises an
    // internal error when it gets no builder of this class.
    return dynamic_cast<Velkor::CamBuilder::ToolPathEditorBuilder*>(GetBuilder());
}

void EditActions::SetMoveVisibility(bool visible) { m_moveButton->set_visibility(visible); }
void EditActions::SetExtendVisibility(bool visible) { m_extendButton->set_visibility(visible); }
void EditActions::SetTrimVisibility(bool visible) { m_trimButton->set_visibility(visible); }
void EditActions::SetReverseVisibility(bool visible) { m_reverseButton->set_visibility(visible); }
void EditActions::SetReorderVisibility(bool visible) { m_reorderButton->set_visibility(visible); }
void EditActions::SetGougeCheckVisibility(bool visible) { m_gougeButton->set_visibility(visible); }

void EditActions::SetActionsFromNavigator()
{
    if (m_subopNavigation && m_subopNavigation->IsActive()) {
        SetSelectedSubops(m_subopNavigation->GetSelectedSubops());
        return;
    }
    // Only the buttons change here. The held list and the builder's selection stay as they were
    // until the next SetSelectedSubops call.
    for (Velkor::UICOMP_button* button :
         {m_moveButton, m_extendButton, m_trimButton, m_reverseButton, m_reorderButton, m_gougeButton})
        button->set_sensitivity(false);
}

// Ownership passes to the block, so the caller must not delete the list afterwards. It must also
// differ from the list already held, because that one is deleted first.
void EditActions::SetSelectedSubops(Velkor::Cam::SubopList* subops)
{
    // The list is the block's until the next one comes.
    delete m_selEvents;
    set_m_selEvents(subops);
    GetEditorBuilder()->SetSelectedEvents(subops);
    // The rules read m_selEvents and the builder's path, so they are asked only after the new list
    // is in place. Trim, Reorder and Gouge Check do not depend on what is selected.
    m_moveButton->set_sensitivity(MoveAllowed());
    m_extendButton->set_sensitivity(ExtendAllowed());
    m_trimButton->set_sensitivity(true);
    m_reverseButton->set_sensitivity(ReverseAllowed());
    m_reorderButton->set_sensitivity(true);
    m_gougeButton->set_sensitivity(true);
    set_m_gchkAvailable(1);
}

// ---- the rules ------------------------------------------------------------------------

Velkor::OPR* EditActions::EditedOperation() const
{
    return m_toolPathContainer ? m_toolPathContainer->GetOperation() : nullptr;
}

Velkor::PATH_entity* EditActions::CurrentPath() const { return GetEditorBuilder()->GetToolPath(); }

// Flattens the selection: two sub-operations with 3 and 2 events give five entries, where front()
// is the first event of the first and back() the last event of the second. Entries that are not a
// Cam::Subop are skipped, and a null list gives an empty vector.
std::vector<Velkor::PATH_event*> EditActions::SelectedEvents() const
{
    std::vector<Velkor::PATH_event*> events;
    for (int i = 0; m_selEvents && i < m_selEvents->Size(); ++i)
        if (auto* subop = dynamic_cast<Velkor::Cam::Subop*>(m_selEvents->GetASubop(i)))
            for (Velkor::PATH_event* event : subop->events())
                events.push_back(event);
    return events;
}

// One motion anywhere in the selection is enough, whereas ExtendAllowed needs every event to pass.
// An empty selection answers false.
bool EditActions::MoveAllowed() const
{
    Velkor::PATH_entity* path = CurrentPath();
    for (Velkor::PATH_event* event : SelectedEvents())
        if (PATH_ask_event_type(path, event) == Velkor::PATH_MOTION_EVENT)
            return true;
    return false;
}

bool EditActions::ExtendAllowed() const
{
    const std::vector<Velkor::PATH_event*> events = SelectedEvents();
    if (events.empty())
        return false;
    Velkor::OPR* operation = EditedOperation();
    if (!IsOneOf(OPR_ask_type(operation), {210, 211}))
        return false;
    // The class test is what makes the static cast valid. An operation of type 210 or 211 that is
    // not of this class gets no drive method and is refused just below.
    Velkor::DPM* driveMethod =
        IsA(operation, Velkor::SCOPRClassId) ? SCOPR_ask_dpm(static_cast<Velkor::SCOPR*>(operation)) : nullptr;
    if (!driveMethod ||
        !IsOneOf(DPM_ask_cut_pattern(driveMethod), {1, 2, 3, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18}))
        return false;
    Velkor::PATH_entity* path = CurrentPath();
    for (Velkor::PATH_event* event : events) {
        // Offset 0 accepts only the event itself, so an event that is no motion gives null. A
        // single unsuitable event refuses the whole selection: four extendable motions and one of
        // class 5 answer false.
        Velkor::PATH_event* motion = PATH_ask_nearest_event_of_type(path, event, Velkor::PATH_MOTION_EVENT, 0);
        if (!motion || IsHelicalClass(PATH_ask_motion_class(path, motion)) || !PATH_EVENT__ask_extendable(event))
            return false;
    }
    return true;
}

// Walks the whole path and ignores the selection, so the answer changes only with the operation or
// its path.
bool EditActions::ReverseAllowed() const
{
    if (!IsOneOf(OPR_ask_type(EditedOperation()),
                      {110, 210, 211, 220, 230, 240, 250, 260, 261, 262, 263, 266}))
        return false;
    Velkor::PATH_entity* path = CurrentPath();
    bool found = false;
    for (Velkor::PATH_event* event = PATH_ask_first_event(path); event;
         event = PATH_ask_adjacent_event(path, event, 1)) {
        // A motion with no motion after it is passed over before its class is looked at. A path of
        // two linear motions and a final helical one can therefore be reversed, while a helical
        // motion followed by another refuses it. A path with a single motion leaves `found` false.
        if (PATH_ask_event_type(path, event) != Velkor::PATH_MOTION_EVENT || !PATH_ask_adjacent_motion(path, event, 1))
            continue;
        if (IsHelicalClass(PATH_ask_motion_class(path, event)))
            return false;
        found = true;
    }
    return found;
}

// True as soon as one selected event meets both the condition on the motion before it and the one
// on what follows. An event with no motion before it never does.
bool EditActions::ExtendDirectionNeeded() const
{
    Velkor::PATH_entity* path = CurrentPath();
    for (Velkor::PATH_event* event : SelectedEvents()) {
        Velkor::PATH_event* own = PATH_ask_nearest_event_of_type(path, event, Velkor::PATH_MOTION_EVENT, 0);
        Velkor::PATH_event* previous = PATH_ask_adjacent_motion(path, event, -1);
        const int previousType = previous ? PATH_ask_motion_type(path, previous) : -1;
        // A previous motion of type 2 qualifies through the list. Type 4 is not in the list, but
        // still qualifies when the event's own motion is of type 5. Types 3 and 5 fail both ways.
        const bool before =
            (previous && IsOneOf(previousType, {1, 2, 6, 7, 10, 12, 15})) ||
            (own && previous && PATH_ask_motion_type(path, own) == 5 && previousType != 3 && previousType != 5);
        if (!before)
            continue;
        Velkor::PATH_event* next = PATH_ask_adjacent_motion(path, event, 1);
        Velkor::PATH_event* nextEvent = PATH_ask_adjacent_event(path, event, 1);
        // Having no later motion counts as well. After a qualifying previous motion, a next motion
        // of type 4 answers true, but one of type 2 does so only when the event directly after
        // this one is the end-of-cut event.
        const bool after = !next || IsOneOf(PATH_ask_motion_type(path, next), {1, 4, 7, 8, 9, 10, 13, 15}) ||
                           (nextEvent && PATH_ask_event_type(path, nextEvent) != Velkor::PATH_MOTION_EVENT &&
                            PATH_ask_event_type(path, nextEvent) == EndOfCutEventType);
        if (after)
            return true;
    }
    return false;
}

// ---- the actions ----------------------------------------------------------------------

bool EditActions::RunEditor(const char* className, Velkor::OM::Object* data)
{
    // The special mode has to be ended on each way out, so an exception closes the bracket before
    // it travels on.
    vqUIbeginSpecial();
    int answer = 0;
    try {
        answer = UIFW_edit_command(className, data, nullptr);
    } catch (...) {
        vqUIendSpecial();
        throw;
    }
    vqUIendSpecial();
    return answer == EditorConfirmed;
}

bool EditActions::Move(int)
{
    m_toolPathContainer->PrepareEdit();
    Velkor::PATH_entity* path = CurrentPath();
    const std::vector<Velkor::PATH_event*> events = SelectedEvents();
    // The last selected event decides the reference point. When it is not a motion itself, the end
    // of the nearest motion before it is used.
    Velkor::PATH_event* motion = events.empty() ? nullptr : MotionAtOrBefore(path, events.back());
    double point[3];
    double axis[3];
    // Without a motion no dialog runs: the action fails, and its mark goes.
    if (!motion || !PATH_ask_motion_end(path, motion, point, axis))
        return false;
    Velkor::OM::tag_t reference = 0;
    // The point is created after update() has set the mark, so an edit that is not confirmed takes
    // it back as well.
    if (int refused =
            Journalled(PointCollectionInterface)
                ->Call(CreatePointOperation, {CONTEXT_ask_work_part(), point[0], point[1], point[2], &reference})) {
        ReportOnDialog(this, refused);
        return false;
    }
    GetEditorBuilder()->SetRefPoint(reference);
    if (m_subopNavigation)
        m_subopNavigation->EmptySelection();
    return RunEditor("Velkor::CamUI::TpeMove", GetEditorBuilder());
}

bool EditActions::Extend(int)
{
    m_toolPathContainer->PrepareEdit();
    Velkor::CamBuilder::ToolPathEditorBuilder* builder = GetEditorBuilder();
    // The same builder serves each run of the block, so the answer of an earlier extend is cleared
    // before the rule is asked again.
    builder->SetExtendDirectionNeeded(false);
    if (ExtendDirectionNeeded()) {
        builder->SetExtendDirectionNeeded(true);
        Velkor::PATH_entity* path = CurrentPath();
        // front() needs no test of its own: ExtendDirectionNeeded() answers true only when at
        // least one event is selected.
        Velkor::PATH_event* first = SelectedEvents().front();
        // Holds two points in one array: elements 0 to 2 take the tool position after the first
        // selected event, 3 to 5 the end of the motion before it. Without such a motion the second
        // point stays (0, 0, 0). The axis is only there because the calls return one.
        double origins[6] = {};
        double axis[3];
        PATH_ask_tool_after_event(path, first, origins, axis);
        if (Velkor::PATH_event* previous = PATH_ask_adjacent_motion(path, first, -1))
            PATH_ask_motion_end(path, previous, origins + 3, axis);
        OM_set_reals(builder, Velkor::CamBuilder::ToolPathEditorBuilder::m_extendOriginsAttId, 0, 6, origins);
        builder->SetCurrentIndex(0);
    }
    return RunEditor("Velkor::CamUI::TpeExtend", builder);
}

bool EditActions::Trim(int mark)
{
    m_toolPathContainer->PrepareEdit();
    Velkor::CamBuilder::ToolPathEditorBuilder* builder = GetEditorBuilder();
    Velkor::PARAM* boundary = MILL_bndFactory::object(CONTEXT_ask_work_part());
    // The undo or the dialog may remove the boundary, which would leave the pointer dangling. The
    // tag can still be looked up afterwards, so the clean-up deletes the object only if it is
    // found.
    const Velkor::OM::tag_t boundaryTag = OM_ask_object_tag(boundary);
    CMEM_pool_s* pool = CMEM_private_create_pool(8, "Trim UI Object", __LINE__, __FILE__);
    builder->SetUiParam(UI_CAM_create_ui_obj(boundary, pool));
    // Whatever the dialog did, its boundary goes: with the undo to the mark, or here.
    auto cleanUp = [&](bool confirmed) {
        // The builder lets go of the UI object before the pool it was created from is deleted.
        builder->SetUiParam(nullptr);
        CMEM_private_delete_pool(pool);
        if (!confirmed)
            ReturnToEditMark(this, mark);
        if (Velkor::OM::Object* left = OM_ask_object_of_tag(boundaryTag))
            OM_delete_object(left);
    };
    bool confirmed = false;
    try {
        confirmed = RunEditor("Velkor::CamUI::TrimToolPath", builder);
    } catch (const std::exception& raised) {
        Velkor::Error::Exception error = Velkor::Error::Severe::Convert(raised);
        error.AddLocation(__FILE__, __LINE__);
        // The clean-up runs before the exception leaves, because update() knows only the mark and
        // could not release the pool or the boundary.
        cleanUp(false);
        throw error;
    }
    cleanUp(confirmed);
    return confirmed;
}

bool EditActions::Reverse(int)
{
    Velkor::PATH_entity* path = CurrentPath();
    const std::vector<Velkor::PATH_event*> events = SelectedEvents();
    // The point is read before the reversal changes the path. It stays (0, 0, 0) unless the last
    // selected motion is a linear one.
    double point[3] = {0.0, 0.0, 0.0};
    Velkor::PATH_event* motion = events.empty() ? nullptr : MotionAtOrBefore(path, events.back());
    double axis[3];
    if (IsA(motion, Velkor::PATH_3x_linearClassId))
        PATH_ask_motion_end(path, motion, point, axis);
    m_toolPathContainer->PrepareEdit();
    // No dialog runs here: the builder, passed by its tag, already holds the selection. A refusal
    // answers false, so update() returns to the mark.
    if (Journalled(EditorInterface)->Call(ReverseOperation, {OM_ask_object_tag(GetEditorBuilder())}) != 0)
        return false;
    auto* navigator = dynamic_cast<SubopNav*>(m_subopNavigation);
    // This has to happen while m_selEvents still holds the list, since update() drops it after a
    // success. With another kind of navigator or an empty selection the step is skipped, and the
    // reversal still counts as done.
    if (navigator && m_selEvents && m_selEvents->Size() > 0)
        if (auto* container = ReversedContainer(navigator))
            container->SetReversedStart(m_selEvents->GetASubop(0), TrimSubopFlag, point);
    return true;
}

bool EditActions::GougeCheck(int)
{
    m_toolPathContainer->PrepareEdit();
    // The data object serves a single run of the dialog and is deleted here after it, on the
    // normal way out as well as before the exception is passed on.
    ToolPathEditDialogData* data = ToolPathEditDialogDataFactory::Create(GetEditorBuilder(), m_subopNavigation);
    bool confirmed = false;
    try {
        confirmed = RunEditor("Velkor::CamUI::TpeGougeCheck", data);
    } catch (const std::exception& raised) {
        Velkor::Error::Exception error = Velkor::Error::Severe::Convert(raised);
        error.AddLocation(__FILE__, __LINE__);
        OM_delete_object(data);
        throw error;
    }
    OM_delete_object(data);
    return confirmed;
}

Velkor::OM::UpdateResult EditActions::update()
{
    if (m_reorderButton->ask_event())
        return Velkor::OM::UpdateHandled;
    struct Action {
        Velkor::UICOMP_button* button;
        const char* mark;
        bool (EditActions::*run)(int);
    };
    // Buttons are tried in this order, and the loop returns after the first one pressed, so at
    // most one action runs per call. A new action needs a button, a mark name and a method that
    // answers whether the edit took place.
    const Action actions[] = {
        {m_moveButton, "Move Action", &EditActions::Move},
        {m_extendButton, "Extend Action", &EditActions::Extend},
        {m_trimButton, "Trim Action", &EditActions::Trim},
        {m_reverseButton, "Reverse Action", &EditActions::Reverse},
        {m_gougeButton, "Gouge Check Action", &EditActions::GougeCheck},
    };
    for (const Action& action : actions) {
        if (!action.button->ask_event())
            continue;
        // Set before the action starts, so that everything the action does, PrepareEdit included,
        // comes after the mark.
        const int mark = SetEditMark(action.mark);
        bool done = false;
        try {
            done = (this->*action.run)(mark);
        } catch (...) {
            ReturnToEditMark(this, mark);
            throw;
        }
        if (!done) {
            // The event counts as handled although the path is unchanged, and the held selection
            // is kept.
            ReturnToEditMark(this, mark);
            return Velkor::OM::UpdateHandled;
        }
        m_toolPathContainer->CompleteEdit();
        if (m_subopNavigation)
            m_subopNavigation->RebuildTree();
        // The old list describes the path before the edit, so it is dropped once the tree is
        // rebuilt. The call also judges the buttons again, now on the edited path.
        SetSelectedSubops(nullptr);
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

// Must equal the number of groups that ask_dialog_items fills in.
int EditActions::ask_num_dialog_items() { return 2; }

void EditActions::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* groups[] = {m_editGroup, m_gougeGroup};
    FillChildItems(items, groups, 2);
}

} // namespace Velkor::CamUI
