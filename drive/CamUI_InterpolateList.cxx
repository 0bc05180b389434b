/*
 * Keeps the rows of an interpolation list in step with the data points of a tool-axis builder, and
 * holds what the lists for the different kinds of data point share. Adds, deletes and moves go
 * through the journal under the name in the family record; a refused change is reported and the
 * rows stay or go back. Rows marked as new are not data points yet, so a row's place and its data
 * point index can differ, and DataPointIndex and DataPointRow convert between them. m_isListClear
 * tells DeleteRow that the list is being emptied and the builder must not be touched.
 */
#include "drive/CamUI_InterpolateList.hxx"

#include <exception>
#include <utility>

#include "artisan/BladeToolAxisBuilders.hxx"
#include "artisan/InterpolateBuilders.hxx"
#include "blocks/List.hxx"
#include "contora/DriveMethod.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/Geometry.hxx"
#include "navis/Navigation.hxx"
#include "navis/ScopDialogs.hxx"
#include "pathcalc/InterpolationDisplay.hxx"
#include "toolbelt/Messages.hxx"
#include "tools/CamUI_ListBuilderEdits.hxx"
#include "tools/CamUI_ToolRowLists.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

// DisplayInterpolatedVectors works for these drives only, and ShowHandles shows the on-screen box
// for them.
constexpr int CurveDrive = 20;
constexpr int SurfaceAreaDrive = 30;
constexpr int StreamlineDrive = 35;
constexpr int InterpolatedDisplayValue = 60;
// Any other answer to a question counts as a cancel.
constexpr int MessageAccepted = -2;
constexpr int ListEventDisplay = 5;
constexpr int ListEventReset = 6;
constexpr int ToolAxisInterpolateReset = 1;
constexpr const char* ToolAxisInterpolateInterface = "CAM.ToolAxisInterpolate";
constexpr const char OkCancelButtons[4] = {1, 1, 0, 0};

void ShowNoDriveGeometry()
{
    const char* line = "No drive geometry";
    mtErrorDialog(" ", &line, 1, 0, nullptr);
}

// The surface-contour operation the builder edits, or null.
Velkor::SCOPR* InterpolatedOperation(CB::ToolAxisInterpolate* builder)
{
    return builder ? ObjectAs<Velkor::SCOPR>(builder->GetParamObject(), Velkor::SCOPRClassId) : nullptr;
}

// The tool-axis display data of the drive processor of a curve or surface-area drive.
TAXDS_data_s* ToolAxisDisplayData(int driveType, Velkor::DPM* drive)
{
    // A streamline drive goes through the surface-area calls, here and in SetDriveDisplay, since
    // only the curve drive is told apart.
    return driveType == CurveDrive ? DPMCV_ask_taxds(drive) : DPMSA_ask_taxds(drive);
}

void SetDriveDisplay(int driveType, Velkor::DPM* drive, int mode)
{
    if (driveType == CurveDrive)
        DPMCV_set_drive_display(drive, mode);
    else
        DPMSA_set_drive_display(drive, mode);
}

// The drive display mode that shows the drive path, with the tool axes when the record asks for them.
int DriveDisplayMode(int driveType, const TAXDS_intp_s* record)
{
    // The two kinds of drive number their modes differently: with tool axes a curve drive takes 3
    // and the others 4, without them 2 and 3.
    const bool axes = record->drawAxes != 0;
    if (driveType == CurveDrive)
        return axes ? 3 : 2;
    return axes ? 4 : 3;
}

} // namespace

void InterpolateList::InitCreate(Velkor::CamBuilder::ToolAxisInterpolate* builder) { InitCreateList(this, builder); }

Velkor::CamBuilder::ToolAxisInterpolate* InterpolateList::GetInterpolateBuilder() const
{
    return ObjectAs<CB::ToolAxisInterpolate>(m_compBuilder, Velkor::CamBuilder::ToolAxisInterpolateClassId);
}

InterpolateRow* InterpolateList::RowOf(Velkor::OM::Object* object) { return dynamic_cast<InterpolateRow*>(object); }

int InterpolateList::DriveMethodType()
{
    Velkor::SCOPR* operation = InterpolatedOperation(GetInterpolateBuilder());
    // Without an operation the answer is 0, which equals none of the drive constants, so
    // comparisons by callers simply fail.
    return operation ? SCOPR_ask_dpm_type(operation) : 0;
}

bool InterpolateList::DriveUsesBladeToolAxis()
{
    Velkor::SCOPR* operation = InterpolatedOperation(GetInterpolateBuilder());
    return operation && SCOPR_uses_blade_tool_axis(operation);
}

void InterpolateList::set_default_configuration()
{
    CamDataList::set_default_configuration();
    CB::ToolAxisInterpolate* builder = GetInterpolateBuilder();
    // Asked before SetLocalProcessor, because the answer has to tell whether the builder came with
    // a processor of its own. The last step below depends on it too.
    const bool hadProcessor = builder && builder->GetProcessor();
    if (builder)
        builder->SetLocalProcessor(!hadProcessor);
    if (m_interpolationMethod) {
        m_interpolationMethod->set_label(nat110("Interpolation Method"));
        const char* methods[] = {nat110("Linear"), nat110("Cubic Spline"), nat110("##05Smooth")};
        Velkor::UI::FW::SetStringsProperty(m_interpolationMethod, "Titles_1", 3, methods);
        if (builder)
            BindShowingHeld(m_interpolationMethod, builder, "interpolation_method");
    }
    if (m_tiltClearanceAngle) {
        m_tiltClearanceAngle->set_label(nat110("Tilt Clearance Angle"));
        // Hidden for lists in general; a list that works with this angle has to show it itself.
        m_tiltClearanceAngle->set_visibility(false);
    }
    if (m_displayInterpolatedVectors) {
        m_displayInterpolatedVectors->set_label(nat110("Display Interpolated Vectors"));
        m_displayInterpolatedVectors->set_icon("flashlight");
    }
    if (m_resetToDefault) {
        m_resetToDefault->set_label(nat110("Reset to Default"));
        m_resetToDefault->set_icon("reselect");
    }
    // The flag starts out false, so that a deletion by the user reaches the builder.
    set_m_isListClear(false);
    if (m_camList) {
        m_camList->set_label(nat110("Interpolation Vectors"));
        m_camList->set_with_group(true);
        if (m_listGroup) {
            Velkor::UICOMP* members[] = {m_camList};
            m_listGroup->set_members(1, members);
        }
    }
    // A processor found at the start implies a builder, so no further null test is needed here.
    if (hadProcessor)
        builder->GetProcessor()->SetFirstSetting(true);
}

// Serves the two buttons and then the base class. The display button comes first, and one call
// serves only one of the two.
Velkor::OM::UpdateResult InterpolateList::update()
{
    bool handled = false;
    if (m_displayInterpolatedVectors && m_displayInterpolatedVectors->ask_event()) {
        DisplayInterpolatedVectors();
        set_m_eventOfComponent(ListEventDisplay);
        handled = true;
    } else if (m_resetToDefault && m_resetToDefault->ask_event()) {
        // A cancelled reset changes nothing and goes no further.
        if (!ResetToDefault())
            return Velkor::OM::UpdateNotHandled;
        // Also reached when the builder refused the reset, as ResetToDefault answers false for a
        // cancel only.
        set_m_eventOfComponent(ListEventReset);
        handled = true;
    }
    const bool baseHandled = CamDataList::update() == Velkor::OM::UpdateHandled;
    return handled || baseHandled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

// Asks the user, resets the builder through the journal and then fills the list again. False means
// the user cancelled; a refusal by the builder is reported, leaves the rows as they are and
// answers true.
bool InterpolateList::ResetToDefault()
{
    const char* line = "Resetting will delete all added vectors and restore the initial system-defined vector "
                       "field.\n\nDo you want to continue?";
    if (mtWarningDialog("Reset Confirmation", &line, 1, 0, OkCancelButtons) != MessageAccepted)
        return false;
    DSS_REFRSH_refresh_display();
    if (int refused = JournalListOperation(ToolAxisInterpolateInterface, m_compBuilder, ToolAxisInterpolateReset, {})) {
        ReportBuilderError(this, refused);
        return true;
    }
    // The rows are read from the builder, so it has to be reset before the list is filled again.
    ResetList();
    return true;
}

// Must agree with the number of entries ask_popup_items writes into the caller's array.
int InterpolateList::ask_num_popup_items() { return 1; }

// The entry has the same label as the button but a smaller reach: it resets the selected row only,
// through ResetSelectedItem, while the button resets the whole list.
void InterpolateList::ask_popup_items(Velkor::UIFW_popup_item_s* items)
{
    if (items)
        items[0] = {nat110("Reset to Default"), &InterpolateList::ResetSelectedItemCallback, this};
}

void InterpolateList::ResetSelectedItemCallback(void* list)
{
    if (auto* self = static_cast<InterpolateList*>(list))
        self->ResetSelectedItem();
}

// Generates the drive path once with the interpolated tool axes and draws it. The answer is 1 when
// there is no builder, fitting drive or drive geometry, -1 when the user cancelled at the warning
// or went on after it, and 0 otherwise, also after a failure that was reported.
int InterpolateList::DisplayInterpolatedVectors()
{
    CB::ToolAxisInterpolate* builder = GetInterpolateBuilder();
    if (!builder)
        return 1;
    // The record comes from the builder's memory pool and goes back through DeleteInterpolate, so
    // every way out after this point has to pass through stop. It is zeroed first, as without a
    // processor nobody fills it.
    auto* record =
        static_cast<TAXDS_intp_s*>(CMEM_private_alloc_in_pool(builder->GetMemoryPool(), sizeof(TAXDS_intp_s)));
    *record = TAXDS_intp_s{0, 0};
    if (CB::ToolAxisInterpolateProcessor* processor = builder->GetProcessor())
        processor->FillInterpolation(record);
    Velkor::SCOPR* operation = InterpolatedOperation(builder);
    const int driveType = operation ? SCOPR_ask_dpm_type(operation) : 0;
    Velkor::DPM* drive = operation ? SCOPR_ask_dpm(operation) : nullptr;
    // Nothing shown goes without its record.
    auto stop = [&](int answer) {
        builder->DeleteInterpolate(record);
        return answer;
    };
    if (!IsOneOf(driveType, {CurveDrive, SurfaceAreaDrive, StreamlineDrive}) || !drive)
        return stop(1);
    bool warned = false;
    // The user may go on in spite of the warning; the answer at the end then still tells that
    // there was one.
    if (builder->AreAdjacentVectorsOver90()) {
        const char* line = "Some adjacent vectors differ by  more than 90 degrees.\nIt is recommneded to add more "
                           "vectors in between.\n\nPress OK to continue with the current vector specifications.";
        if (mtInformationDialog("Interpolated Tool Axis", &line, 1, 0, OkCancelButtons) != MessageAccepted)
            return stop(-1);
        warned = true;
    }
    if (!builder->HasDriveGeometry()) {
        ShowNoDriveGeometry();
        return stop(1);
    }
    TAXDS_data_s* data = ToolAxisDisplayData(driveType, drive);
    // The drive's data belong to the operation and are only borrowed for this display, so the
    // pointer to its own record is kept for later.
    TAXDS_intp_s* previousRecord = data->interpolation;
    const int previousValue = data->displayValue;
    try {
        data->interpolation = record;
        data->displayValue = InterpolatedDisplayValue;
        SetDriveDisplay(driveType, drive, DriveDisplayMode(driveType, record));
        DSS_REFRSH_refresh_display();
        SCOPR_set_work_pool(operation, SCOPR_ask_op_pool(operation));
        // Nothing is drawn unless the generation answers 1.
        if (DPM_generate_drive(drive, &UI_OPER_disp_message) == 1) {
            DPM_display_drive_path(drive);
            DPM_display_tool_axes(drive);
        }
    } catch (const std::exception& raised) {
        data->displayValue = previousValue;
        // A converted error with code 0 is passed over without a message.
        if (const int code = Velkor::Error::Severe::Convert(raised).askCode()) {
            const char* line = ERROR_ask_fail_message(code);
            mtErrorDialog("Interpolation Failure", &line, 1, 0, nullptr);
        }
    }
    // Reached after success and after an exception alike, so the drive does not stay in display
    // mode.
    SetDriveDisplay(driveType, drive, 0);
    // The drive gets its own record back before stop deletes the temporary one; the other way
    // round it would point to freed memory. The answer of stop is of no use here.
    data->interpolation = previousRecord;
    stop(0);
    builder->EndDisplay();
    return warned ? -1 : 0;
}

// Lets the processor judge a picked point and fill in the corrected point and tool axis. Only true
// allows the caller to go on with these two. The unnamed flag, which tells of a new row, makes no
// difference here.
bool InterpolateList::ValidateDataPoint(const double picked[3], Velkor::OM::tag_t view, Velkor::OM::tag_t vector,
                                        double lead, double tilt, bool, double corrected[3], double axis[3])
{
    CB::ToolAxisInterpolate* builder = GetInterpolateBuilder();
    CB::ToolAxisInterpolateProcessor* processor = builder ? builder->GetProcessor() : nullptr;
    if (!processor)
        return false;
    switch (processor->ValidateDataPoint(picked, view, vector, lead, tilt, corrected, axis)) {
    case 0:
        return true;
    case 1:
        ShowNoDriveGeometry();
        return false;
    case 3: {
        const char* line =
            "The selected point converges with an existing vector location.\nSelect another point for Interpolation.";
        mtWarningDialog("Input Validation", &line, 1, 0, nullptr);
        return false;
    }
    // The remaining codes refuse the point without a message, as does a missing processor above.
    default:
        return false;
    }
}

void InterpolateList::ResetList()
{
    // Each row goes through the delete callback, which only tidies up meanwhile.
    set_m_isListClear(true);
    if (m_camList)
        m_camList->clear_list();
    // The remembered row has just been deleted with the others, so the pointer must not outlive
    // the clearing.
    set_m_previousSelectedItem(nullptr);
    set_m_isListClear(false);
    // PopulateList only appends and so needs the empty list. The visibility and the selection come
    // after it, because both work on the rows it makes.
    PopulateList();
    SetCompSensitivity();
    dialog_post_constructor(nullptr);
}

void InterpolateList::ResetSelectedItem() {}

void InterpolateList::ShowHandles(bool show)
{
    set_handle_visibility(true, show);
    // For other drives the box is left as it is, neither shown nor hidden.
    if (m_gwif && IsOneOf(DriveMethodType(), {CurveDrive, SurfaceAreaDrive, StreamlineDrive}))
        m_gwif->set_visibility(show);
}

// Does nothing here; a list overrides it to follow the row in focus. Both kinds of focus and a
// selection in the list end up in this method.
void InterpolateList::OnItemFocus(Velkor::OM::Object*, bool) {}

void InterpolateList::focus_notify(Velkor::OM::Object* child, bool gained)
{
    CamDataList::focus_notify(child, gained);
    OnItemFocus(child, gained);
}

void InterpolateList::keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    CamDataList::keyboard_focus_notify(child, gained);
    OnItemFocus(child, gained);
}

// A selected row is treated as one that gained focus, so that a click in the list and a click into
// the row have the same effect.
void InterpolateList::OnSelect(Velkor::UICOMP*, Velkor::UICOMP* row, int) { focus_notify(row, true); }

void InterpolateList::UpdateItemColumns(Velkor::UICOMP*) {}

void InterpolateList::SwapRowsQuietly(int first, int second)
{
    if (!m_camList || first == second)
        return;
    // The list is its own observer of reordering. Were it still listening, a swap made here would
    // come back as a move by the user and be journaled to the builder a second time.
    m_camList->SetReorderObserver(nullptr);
    m_camList->Swap(first, second);
    m_camList->SetReorderObserver(this);
}

// Moves the selected row to the place of the builder's selected data point, for use after a change
// that may have altered the order of the data points. The other rows keep their order among
// themselves.
void InterpolateList::FollowBuilderSelection()
{
    CB::ToolAxisInterpolate* builder = GetInterpolateBuilder();
    if (!builder || !m_camList || m_camList->ask_row_count() == 0)
        return;
    Velkor::UICOMP* current = m_camList->ask_selected_comp();
    Velkor::UICOMP* target = GetItem(builder->GetSelectedItem());
    const int from = current ? m_camList->find_index(current) : -1;
    const int to = target ? m_camList->find_index(target) : -1;
    if (from >= 0 && to >= 0) {
        if (from == to) {
            UpdateItemColumns(current);
        } else {
            // Step by step toward `to`, each step to the nearest row in the way.
            const int direction = to > from ? 1 : -1;
            // With rows A B C D, A selected and the target at place 2, the first swap gives B A C
            // D and the second B C A D. A swap of places 0 and 2 alone would give C B A D and
            // upset the order of B and C.
            int at = from;
            while (at != to) {
                int next = at + direction;
                // Places without a row are stepped over, but never the target itself.
                while (next != to && !m_camList->ask_row(next))
                    next += direction;
                SwapRowsQuietly(at, next);
                // The texts depend on the place, the number above all, so the row that has moved
                // into the freed place is written again.
                UpdateItemColumns(m_camList->ask_row(at));
                at = next;
            }
            UpdateItemColumns(m_camList->ask_row(to));
        }
    } else if (from == to) {
        UpdateItemColumns(current);
    }
    // The row the user worked in stays selected at its new place; the target is taken only when
    // nothing was selected.
    Velkor::UICOMP* shown = current ? current : target;
    const int place = shown ? m_camList->find_index(shown) : -1;
    if (place < 0)
        return;
    m_camList->set_selected_comp(shown, false);
    if (Velkor::UIFW_framework* framework = ask_framework())
        framework->SetCurrentComponent(shown);
}

// Counts the completed rows before this one. With a completed, a new and another completed row,
// the third has index 1 although its place is 2. A row outside the list gives -1; for a new row
// the result is merely the number of data points before it.
int InterpolateList::DataPointIndex(const Velkor::UICOMP* row)
{
    const int place = m_camList && row ? m_camList->find_index(row) : -1;
    if (place < 0)
        return -1;
    int index = 0;
    for (int before = 0; before < place; ++before) {
        InterpolateRow* item = RowOf(m_camList->ask_row(before));
        if (item && !item->IsNewItem())
            ++index;
    }
    return index;
}

// The reverse of DataPointIndex: finds the completed row with this index, or null for a negative
// index or one past the last.
Velkor::UICOMP* InterpolateList::DataPointRow(int index)
{
    if (!m_camList || index < 0)
        return nullptr;
    const int places = m_camList->ask_row_count();
    for (int place = 0, completed = 0; place < places; ++place) {
        Velkor::UICOMP* row = m_camList->ask_row(place);
        InterpolateRow* item = RowOf(row);
        // The count goes up only for completed rows, as the tests before it stop the evaluation
        // for the others.
        if (item && !item->IsNewItem() && completed++ == index)
            return row;
    }
    return nullptr;
}

// Needs the columns to be set up already; new rows keep their text.
void InterpolateList::RewriteAllRows()
{
    if (!m_camList)
        return;
    for (Velkor::UICOMP* row : m_camList->ask_comps())
        if (InterpolateRow* item = RowOf(row); item && !item->IsNewItem())
            UpdateItemColumns(row);
}

// Numbers the completed rows from 1 in their present order and leaves the first column of a new
// row alone: completed, new, completed gives "1", the new row's text, "2".
void InterpolateList::Renumber()
{
    if (!m_camList)
        return;
    int number = 0;
    const int places = m_camList->ask_row_count();
    for (int place = 0; place < places; ++place) {
        InterpolateRow* item = RowOf(m_camList->ask_row(place));
        if (item && !item->IsNewItem())
            m_camList->set_column(place, 0, std::to_string(++number).c_str());
    }
}

void InterpolateList::SetRowTexts(Velkor::UICOMP* row, const std::vector<std::string>& texts)
{
    const int place = m_camList && row ? m_camList->find_index(row) : -1;
    if (place < 0)
        return;
    std::vector<const char*> columns;
    for (const std::string& text : texts)
        columns.push_back(text.c_str());
    // The list reads as many texts as it has columns, so a short vector is filled up with blanks
    // and a long one cut.
    columns.resize(static_cast<std::size_t>(m_camList->ask_num_columns()), "");
    m_camList->set_row_texts(place, columns.data());
}

// Finds the row a change belongs to: the one the list reports as updated, or else the selected
// one. The second may have no change at all, so the caller still asks it for its event.
Velkor::UICOMP* InterpolateList::ReportingRow()
{
    if (!m_camList)
        return nullptr;
    int updatedPlace = -1;
    Velkor::UICOMP* changed = m_camList->find_updated(&updatedPlace);
    // The row the user works in is the selected one, as a click into it makes it.
    if (changed && changed != m_camList->ask_selected_comp())
        m_camList->set_selected_comp(changed, false);
    return changed ? changed : m_camList->ask_selected_comp();
}

int InterpolateList::JournalDataPoint(const InterpolateFamily& family, int operation,
                                      std::initializer_list<Velkor::JAM::Argument> arguments)
{
    return JournalListOperation(family.journal, m_compBuilder, operation, arguments);
}

// Makes a row that waits for its data point; nothing reaches the builder here. When texts are
// wanted, the vector gets one entry for each column, blank except for the first.
Velkor::UICOMP* InterpolateList::CreateNewRow(const InterpolateFamily& family, std::vector<std::string>* texts)
{
    if (!m_camList)
        return nullptr;
    Velkor::UICOMP* row = family.makeRow(m_compBuilder);
    if (InterpolateRow* item = RowOf(row))
        item->SetNewItem(true);
    if (texts) {
        texts->assign(static_cast<std::size_t>(family.columns), std::string());
        (*texts)[0] = nat110(family.newText);
    }
    Renumber();
    // Only one row at a time may wait for its point. The button comes back when that row is
    // completed or deleted.
    m_camList->set_add_button_sensitivity(false);
    return row;
}

// Answers 0 when the row was deleted and 1 when it stays. The builder is asked first, so a refusal
// leaves both sides as they were.
int InterpolateList::DeleteRow(const InterpolateFamily& family, Velkor::UICOMP* row, int)
{
    InterpolateRow* item = RowOf(row);
    CB::ToolAxisInterpolate* builder = GetInterpolateBuilder();
    const bool isNew = item && item->IsNewItem();
    // While the list is being cleared the data points must survive, and a new row has none to
    // delete; in both cases only the row goes.
    if (!m_isListClear && !isNew && builder) {
        if (!builder->HasDriveGeometry()) {
            ShowNoDriveGeometry();
            return 1;
        }
        // The index comes from the row's place in the list, so it has to be found before the row
        // is deleted.
        const int index = DataPointIndex(row);
        if (builder->GetIsSystemDefined(index)) {
            const char* line = "Default data point cannot be removed";
            mtErrorDialog("Interpolated Tool Axis Error ", &line, 1, 0, nullptr);
            return 1;
        }
        if (int refused = JournalDataPoint(family, CB::InterpolateDelete, {index})) {
            ReportBuilderError(this, refused);
            return 1;
        }
    }
    // The row that was waiting for its point is gone, so another may be added.
    if (isNew && m_camList)
        m_camList->set_add_button_sensitivity(true);
    OM_delete_object(row);
    Renumber();
    return 0;
}

// A data point moves one place a call; moved past several rows, it moves that
// many places, and a refused step takes back the steps taken.
bool InterpolateList::JournalMoveSteps(const InterpolateFamily& family, int index, int steps)
{
    const int direction = steps > 0 ? 1 : -1;
    const int down = CB::InterpolateMoveDown;
    const int up = CB::InterpolateMoveUp;
    for (int done = 0; done != steps; done += direction) {
        // The data point has already moved by the steps done, so its index moves along: from index
        // 2 by three steps, the calls name 2, 3 and 4, and it ends at 5.
        const int refused = JournalDataPoint(family, direction > 0 ? down : up, {index + done});
        if (!refused)
            continue;
        // Goes back over the steps taken, last one first. Refused at the third step from index 2,
        // the data point stands at 4; moving up from 4 and then from 3 brings it to 2 again.
        for (int back = done; back != 0; back -= direction)
            JournalDataPoint(family, direction > 0 ? up : down, {index + back});
        ReportBuilderError(this, refused);
        return false;
    }
    return true;
}

// Runs after the list has moved the row, so the places read here are the new ones. The move is
// passed on to the builder, and the row goes back if that is refused.
void InterpolateList::MoveRow(const InterpolateFamily& family, Velkor::UICOMP* row, int from, int to)
{
    InterpolateRow* item = RowOf(row);
    if (!m_camList || !item || from == to)
        return;
    // The completed rows the moved one passed, now on its old side.
    int passed = 0;
    // Moved from place 1 to 3, the row has passed those now at 1 and 2; moved from 3 to 1, those
    // now at 2 and 3. Its own new place is left out both times.
    const int low = from < to ? from : to + 1;
    const int high = from < to ? to - 1 : from;
    for (int place = low; place <= high; ++place) {
        InterpolateRow* other = RowOf(m_camList->ask_row(place));
        if (other && !other->IsNewItem())
            ++passed;
    }
    const int now = DataPointIndex(row);
    // The index before the move is the present one less the steps: with completed rows only, a
    // move from place 1 to 3 gives index 3 and 2 steps, so the builder starts at 1. If only new
    // rows were passed, the order of the data points is unchanged and nothing is journaled.
    const int steps = to > from ? passed : -passed;
    // A new row is no data point yet: only the rows move.
    if (!item->IsNewItem() && passed > 0 && GetInterpolateBuilder() && GetItemIndex(from) >= 0 &&
        !JournalMoveSteps(family, now - steps, steps)) {
        // The row is put back with the observer off, or the return would be taken for another move
        // by the user.
        m_camList->SetReorderObserver(nullptr);
        m_camList->move_row(to, from);
        m_camList->SetReorderObserver(this);
    }
    Renumber();
}

// Makes the row's data point the builder's selected one. True tells the caller that the builder's
// selection now stands for this row and can be loaded; in the other cases the selection has not
// changed.
bool InterpolateList::SelectDataPoint(Velkor::UICOMP* row)
{
    InterpolateRow* item = RowOf(row);
    CB::ToolAxisInterpolate* builder = GetInterpolateBuilder();
    if (!item || !builder || !m_camList || m_camList->find_index(row) < 0)
        return false;
    if (item->IsNewItem()) {
        // A new row may still show values from before, so it is emptied on selection.
        item->ClearDataPoint();
        return false;
    }
    const int index = DataPointIndex(row);
    // The list can hold more completed rows than the builder has data points while the two are out
    // of step, so the index is checked against the builder.
    if (index < 0 || index >= builder->GetNumberOfDataPoints())
        return false;
    builder->SetSelectedItem(index);
    return true;
}

} // namespace Velkor::CamUI
