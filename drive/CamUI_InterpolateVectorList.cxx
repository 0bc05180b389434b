/*
 * Keeps three things in step: the rows of the list, the data points held by the builder and the
 * tool drawn at the selected data point. An update takes its event from a row, the dragged tool or
 * the list, and UpdateRow or ApplyToolPosition turns it into a journaled add or edit; when the
 * builder refuses, the row is loaded back from it. A row flagged as new has no data point yet, so
 * code that needs an index tests the flag first. The builder's selected item must be set before a
 * row loads itself, and the tool display must exist before its handles are shown.
 */
#include "drive/CamUI_InterpolateVectorList.hxx"

#include <cstdio>

#include "artisan/InterpolateBuilders.hxx"
#include "blocks/List.hxx"
#include "blocks/Selectors.hxx"
#include "drive/CamUI_InterpolateVector.hxx"
#include "forma/DialogItem.hxx"
#include "framecalc/Csys.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Manip.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ToolDrawing.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/ToolAxisQueries.hxx"
#include "machina/Turning.hxx"
#include "pathcalc/InterpolationDisplay.hxx"
#include "simulation/CamUI_MachineToolPositioning.hxx"
#include "tools/CamUI_ToolDisplayDynamic.hxx"
#include "tools/CamUI_ToolRowLists.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

// The point and vector codes are read from a row's GetEventOfComponent and also raised as the
// list's own event; the list and tool codes are only raised by the list.
constexpr int VectorEventPoint = 1;
constexpr int VectorEventVector = 2;
constexpr int VectorEventList = 3;
constexpr int VectorEventTool = 4;
constexpr int VectorCurveDrive = 20;
constexpr int HostToolDisplayMode = 6;
// The manipulator's host setting while it shows the work coordinates, and while it follows a data point.
constexpr int ManipulatorWorkSetting = 1;
constexpr int ManipulatorDataPointSetting = 0;
// A manipulator dragged no farther than this only turned the axis.
constexpr double UnmovedDistance = 1e-10;

Velkor::UICOMP* MakeVectorRow(Velkor::JAX_BASE_BUILDER* builder) { return InterpolateVectorFactory::Create(builder); }

// The buffer holds 63 characters and the terminator, and longer text is cut. "%f" with 0.5 gives
// "0.500000"; the label passes formats that carry a letter in front of the number.
std::string VectorColumnText(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

Velkor::CamBuilder::InterpolateVector* InterpolateVectorList::VectorBuilder() const
{
    return ObjectAs<CB::InterpolateVector>(m_compBuilder, Velkor::CamBuilder::InterpolateVectorClassId);
}

// GetNumColumns is virtual, so a derived list's own column count goes into the family that the
// create, delete, move and journal calls receive.
InterpolateFamily InterpolateVectorList::Family()
{
    return {"CAM.InterpolateVector", "##17New", GetNumColumns(), &MakeVectorRow};
}

InterpolateVector* InterpolateVectorList::SelectedRow() const
{
    // Null when there is no list, when nothing is selected or when the selected component is
    // another kind of row, so callers test one pointer for all three.
    return m_camList ? dynamic_cast<InterpolateVector*>(m_camList->ask_selected_comp()) : nullptr;
}

ToolDisplayDynamic* InterpolateVectorList::GetToolDisplay() { return m_toolDisplay; }

void InterpolateVectorList::UpdateVectorLabel(const double*, const double*) {}

int InterpolateVectorList::GetNumColumns() { return 0; }

// Each work component is the dot product of the vector with one row of the matrix; no origin is
// added, because a direction has no place. With rows (0,1,0), (-1,0,0) and (0,0,1), the vector
// (0,1,0) becomes (1,0,0). The two arrays must not be the same one, since `vector` is still read
// after work[0] is written.
void InterpolateVectorList::WorkVector(const double vector[3], double work[3])
{
    double axes[9];
    WCS_ask_matrix(axes);
    for (int row = 0; row < 3; ++row)
        work[row] = axes[3 * row] * vector[0] + axes[3 * row + 1] * vector[1] + axes[3 * row + 2] * vector[2];
}

// Numbers shown to the user start at 1, so index 0 reads "1". Two texts in `extra` make seven in
// all: number, origin, the two extras and three components. Without a builder the row reads "user"
// with the vector (0,0,1).
std::vector<std::string> InterpolateVectorList::VectorRowTexts(int index, const std::vector<std::string>& extra)
{
    CB::InterpolateVector* builder = VectorBuilder();
    std::vector<std::string> texts{std::to_string(index + 1)};
    texts.emplace_back(builder && builder->GetIsSystemDefined(index) ? "sys" : "user");
    texts.insert(texts.end(), extra.begin(), extra.end());
    double vector[3] = {0.0, 0.0, 1.0};
    if (builder)
        builder->GetVector(index, vector);
    double work[3];
    WorkVector(vector, work);
    for (double component : work)
        texts.push_back(VectorColumnText("%f", component));
    return texts;
}

// Rows are appended after those already in the list; nothing is cleared here, so a caller that
// wants a fresh list empties it first.
void InterpolateVectorList::PopulateVectorRows(const VectorRowTextsOf& texts)
{
    CB::InterpolateVector* builder = VectorBuilder();
    if (!builder || !m_camList)
        return;
    // Only the count is used from these arrays; each row's texts come from the callback, which
    // asks the builder by index.
    CB::InterpolateDataPointArrays points;
    builder->GetDataPoints(&points);
    for (int index = 0; index < points.count; ++index) {
        Velkor::UICOMP* row = MakeVectorRow(m_compBuilder);
        const std::vector<std::string> columns = texts(index);
        std::vector<const char*> pointers;
        for (const std::string& text : columns)
            pointers.push_back(text.c_str());
        // The list gets a bare pointer with no length, so the array is made exactly as long as its
        // column count: five texts for seven columns gain two empty ones, and surplus texts are
        // dropped. `columns` owns the characters and has to outlive the append call.
        pointers.resize(static_cast<std::size_t>(m_camList->ask_num_columns()), "");
        m_camList->append(1, pointers.data(), &row);
    }
    // The arrays filled by GetDataPoints are released here, so a return added inside the loop
    // above would leak them.
    SM_free(points.points);
    SM_free(points.vectors);
    SM_free(points.leads);
    SM_free(points.tilts);
}

// A new row is left alone because it has no data point whose index could be handed to `texts`.
void InterpolateVectorList::RewriteVectorRow(Velkor::UICOMP* row, const VectorRowTextsOf& texts)
{
    InterpolateRow* item = RowOf(row);
    if (item && !item->IsNewItem())
        SetRowTexts(row, texts(DataPointIndex(row)));
}

// `titles` must hold at least `count` entries. The seed row comes from the same factory as the
// appended rows, so both are of the type that the casts in this list expect.
void InterpolateVectorList::SetUpColumns(int count, const char* const* titles, const char* applicationId)
{
    if (!m_camList)
        return;
    std::vector<const char*> translated;
    for (int column = 0; column < count; ++column)
        translated.push_back(nat110(titles[column]));
    m_camList->set_columns(count, translated.data());
    m_camList->set_app_id(applicationId);
    m_camList->set_seed(MakeVectorRow(m_compBuilder));
}

// ---- configuration ---------------------------------------------------------------

void InterpolateVectorList::set_default_configuration()
{
    if (m_camList) {
        m_camList->set_group_expanded_state(true);
        // The static callbacks get this pointer back as void* and cast it to
        // InterpolateVectorList*, so exactly that pointer type has to be passed here.
        m_camList->set_create_fn(&InterpolateVectorList::CreateRowCallback, this);
        m_camList->set_delete_fn(&InterpolateVectorList::DeleteRowCallback, this);
        m_camList->set_add_button_sensitivity(true);
        m_camList->SetHasColumnTitles(true);
        // Rows stand in the order of the data points, and sorting by a column would break that
        // match.
        m_camList->SetAllColumnsUnsortable();
    }
    InterpolateList::set_default_configuration();
}

Velkor::UICOMP* InterpolateVectorList::CreateRowCallback(void* list, std::vector<std::string>* texts)
{
    auto* self = static_cast<InterpolateVectorList*>(list);
    if (!self || !self->m_camList)
        return nullptr;
    // The new data point goes after the last one: so does its row.
    CB::InterpolateVector* builder = self->VectorBuilder();
    // With four data points the selection survives only if it is on index 3; any other selected
    // row is unselected before the new row is made.
    Velkor::UICOMP* selected = self->m_camList->ask_selected_comp();
    if (selected && builder && self->DataPointIndex(selected) != builder->GetNumberOfDataPoints() - 1)
        self->m_camList->unselect_all();
    // Read by update() on the list's next event, which moves the focus to the new row's point
    // block and clears the flag.
    self->set_m_addNewEvent(true);
    return self->CreateNewRow(self->Family(), texts);
}

int InterpolateVectorList::DeleteRowCallback(void* list, Velkor::UICOMP* row, int place)
{
    auto* self = static_cast<InterpolateVectorList*>(list);
    return self ? self->DeleteRow(self->Family(), row, place) : 1;
}

// The new flag stays set until UpdateRow has added a data point for the row; until then the row is
// not looked up in the builder.
Velkor::UICOMP* InterpolateVectorList::CreateItem()
{
    Velkor::UICOMP* row = MakeVectorRow(m_compBuilder);
    if (InterpolateRow* item = RowOf(row))
        item->SetNewItem(true);
    return row;
}

void InterpolateVectorList::OnMove(Velkor::UICOMP*, Velkor::UICOMP* row, int from, int to)
{
    MoveRow(Family(), row, from, to);
}

void InterpolateVectorList::SetSelectedItem(Velkor::UICOMP* row, bool)
{
    // SelectDataPoint has the first say: when it returns false, the list keeps the selection it
    // had.
    if (!dynamic_cast<InterpolateVector*>(row) || !SelectDataPoint(row))
        return;
    m_camList->set_selected_comp(row, false);
}

// ---- the tool at the selected data point -------------------------------------------

bool InterpolateVectorList::MachineFollowsToolAxis() const
{
    // True only when both the tool display and its machine positioning exist, so callers use the
    // positioning without testing it again.
    return m_toolDisplay && m_toolDisplay->GetMachineToolPositioning() &&
           CP_ask_visualize_dyn_machine_pos_tool_axis_value();
}

// The manipulator's origin and the tool axis are set even when the tool preview is off; only the
// drawing and the machine move below depend on the preview.
void InterpolateVectorList::DisplayToolAtDataPoint(const double point[3], const double axis[3])
{
    if (!m_toolDisplay)
        return;
    m_toolDisplay->SetManipulatorOrigin(point);
    CB::InterpolateVector* builder = VectorBuilder();
    double reference[3];
    // With a reference direction the tool's rotation about its axis is fixed as well; without one
    // only the axis is given.
    if (builder && builder->GetReferenceDirection(DataPointIndex(SelectedRow()), reference))
        m_toolDisplay->SetToolAxisAndDirection(axis, reference);
    else
        m_toolDisplay->SetToolAxis(axis);
    if (!CCD_ask_tool_initial_preview_value())
        return;
    // PrepareTool runs once for each time the tool comes into view: whatever hides the tool also
    // clears m_isToolSetup, so the next display prepares it again.
    if (!m_isToolSetup) {
        m_toolDisplay->PrepareTool();
        set_m_isToolSetup(true);
    }
    m_toolDisplay->DisplayTool(point, axis);
    if (MachineFollowsToolAxis())
        m_toolDisplay->GetMachineToolPositioning()->DragMachine(false);
}

// Draws the tool from what the row's blocks show and, unlike DisplayToolAtDataPoint, leaves the
// manipulator, the reference direction and the machine as they are.
void InterpolateVectorList::ShowToolAtSelectedRow()
{
    InterpolateVector* row = SelectedRow();
    if (!m_toolDisplay || !row || !CCD_ask_tool_initial_preview_value())
        return;
    double point[3];
    double direction[3];
    row->GetPointBlock()->ask_point(point);
    row->GetVectorBlock()->ask_direction(direction);
    if (!m_isToolSetup) {
        m_toolDisplay->PrepareTool();
        set_m_isToolSetup(true);
    }
    m_toolDisplay->DisplayTool(point, direction);
}

void InterpolateVectorList::ShowToolAtSelectedItem()
{
    if (!m_toolDisplay || !m_toolDisplay->GetManipulator())
        return;
    // Runs before the row is tested, so the handles appear even when no row is selected.
    ShowHandles(true);
    InterpolateVector* row = SelectedRow();
    if (!row)
        return;
    double point[3];
    double direction[3];
    row->GetPointBlock()->ask_point(point);
    row->GetVectorBlock()->ask_direction(direction);
    UpdateVectorLabel(point, direction);
    // Replaces the work coordinate setting that the manipulator was given when the dialog was
    // built.
    m_toolDisplay->GetManipulator()->set_setting(ManipulatorDataPointSetting);
    DisplayToolAtDataPoint(point, direction);
    if (MachineFollowsToolAxis())
        m_toolDisplay->GetMachineToolPositioning()->PositionToToolAxis(m_toolDisplay->GetToolOccurance(), direction);
}

// Passes the list's own visibility on to the blocks of its rows, the label, the manipulator and
// the tool.
void InterpolateVectorList::SetCompSensitivity()
{
    const bool visible = ask_visibility();
    if (m_camList)
        for (Velkor::UICOMP* place : m_camList->ask_comps())
            if (auto* row = dynamic_cast<InterpolateVector*>(place)) {
                row->GetPointBlock()->set_visibility(visible);
                row->GetVectorBlock()->set_visibility(visible);
            }
    if (m_gwif)
        m_gwif->set_visibility(visible);
    if (m_toolDisplay && m_toolDisplay->GetManipulator())
        m_toolDisplay->GetManipulator()->set_visibility(visible);
    if (m_displayInterpolatedVectors)
        m_displayInterpolatedVectors->set_visibility(true);
    if (visible) {
        ShowToolAtSelectedRow();
    } else {
        if (m_toolDisplay)
            m_toolDisplay->HideTool();
        set_m_isToolSetup(false);
    }
}

// Without a manipulator only the base class acts: the tool is then neither drawn nor hidden here.
void InterpolateVectorList::ShowHandles(bool show)
{
    InterpolateList::ShowHandles(show);
    Velkor::UICOMP_manip* manipulator = m_toolDisplay ? m_toolDisplay->GetManipulator() : nullptr;
    if (!manipulator)
        return;
    manipulator->set_visibility(show);
    MachineToolPositioning* positioning = m_toolDisplay->GetMachineToolPositioning();
    if (show) {
        ShowToolAtSelectedRow();
        // This test also proves `positioning` is not null; the hiding branch below does not make
        // it and so checks the pointer itself.
        if (MachineFollowsToolAxis()) {
            positioning->SetManipulator(manipulator);
            positioning->SetPositioningSensitivity(true);
        }
        return;
    }
    m_toolDisplay->HideTool();
    set_m_isToolSetup(false);
    if (positioning)
        positioning->SetPositioningSensitivity(false);
}

void InterpolateVectorList::OnItemFocus(Velkor::OM::Object* component, bool gained)
{
    if (!gained || !m_camList || !IsA(component, Velkor::UICOMPClassId))
        return;
    Velkor::UICOMP* selected = m_camList->ask_selected_comp();
    // Focus counts only when it lands on the list itself or on its selected row; focus on another
    // component changes nothing.
    if (!selected || (component != this && component != selected))
        return;
    auto* row = dynamic_cast<InterpolateVector*>(selected);
    CB::InterpolateVector* builder = VectorBuilder();
    if (!row || !builder)
        return;
    // There is no data point to place the manipulator at, so it is hidden instead of staying at
    // the one shown before.
    if (row->IsNewItem()) {
        if (m_toolDisplay && m_toolDisplay->GetManipulator())
            m_toolDisplay->GetManipulator()->set_visibility(false);
        return;
    }
    const int index = DataPointIndex(row);
    // The parent is updated only when the selection really changes, so focus returning to the same
    // row does not update it again.
    if (builder->GetSelectedItem() != index) {
        builder->SetSelectedItem(index);
        if (Velkor::UICOMP* parent = ask_parent())
            parent->update();
    }
    ShowToolAtSelectedItem();
    // Only data points the user made can be deleted; system-defined ones stay in the list.
    m_camList->SetItemDeletable(row, !builder->GetIsSystemDefined(index));
}

// ---- the user's changes --------------------------------------------------------------

void InterpolateVectorList::ShowHeldDataPoint(InterpolateVector* row)
{
    CB::InterpolateVector* builder = VectorBuilder();
    if (row->IsNewItem() || !builder) {
        row->ClearDataPoint();
        return;
    }
    // LoadFromBuilder takes no index, so the builder's selection has to be on this row's data
    // point before the row loads itself.
    builder->SetSelectedItem(DataPointIndex(row));
    row->LoadFromBuilder();
    UpdateItemColumns(row);
}

// Carries a row's point or vector event to the builder. A picked point is first validated and
// corrected, then a new row is added or a completed one edited, and finally the tool and the
// columns are refreshed. Stop means the point failed validation; Unhandled covers other events, a
// missing builder and a refusal by the builder.
InterpolateVectorList::RowUpdate InterpolateVectorList::UpdateRow(InterpolateVector* row)
{
    CB::InterpolateVector* builder = VectorBuilder();
    const int event = row->GetEventOfComponent();
    if (!builder || (event != VectorEventPoint && event != VectorEventVector))
        return RowUpdate::Unhandled;
    Velkor::OM::tag_t pointTag = 0;
    Velkor::OM::tag_t vectorTag = 0;
    row->AskDataPoint(&pointTag, &vectorTag);
    double point[3];
    double vector[3];
    row->GetPointBlock()->ask_point(point);
    row->GetVectorBlock()->ask_direction(vector);
    if (event == VectorEventPoint) {
        double corrected[3];
        double axis[3] = {0.0, 0.0, 1.0};
        if (!ValidateDataPoint(point, DSS_VIEW_ask_work_view(), vectorTag, 0.0, 0.0, row->IsNewItem(), corrected,
                               axis)) {
            ShowHeldDataPoint(row);
            return RowUpdate::Stop;
        }
        // The block is written only when the correction moved the point by more than the
        // tolerance, so a point that was already right is not set again.
        if (InterpolateSquaredDistance(corrected, point) > SamePlaceSquared)
            row->GetPointBlock()->set_point(corrected);
        // A vector the user has given outlives a new point; only when the vector tag is 0 does the
        // axis returned by the validation take its place.
        const double* direction = vectorTag ? vector : axis;
        const double kept[3] = {direction[0], direction[1], direction[2]};
        row->GetVectorBlock()->set_origin(corrected);
        row->GetVectorBlock()->set_direction(kept);
        // The blocks have just been rewritten, so the tags are asked again; the journal call below
        // needs those of the corrected point and kept direction.
        row->AskDataPoint(&pointTag, &vectorTag);
        for (int k = 0; k < 3; ++k) {
            point[k] = corrected[k];
            vector[k] = kept[k];
        }
        SetEventOfComponent(VectorEventPoint);
    } else {
        UpdateVectorLabel(point, vector);
        SetEventOfComponent(VectorEventVector);
    }
    const InterpolateFamily family = Family();
    const int index = DataPointIndex(row);
    if (row->IsNewItem()) {
        // A new row keeps the vector the user gave until its point is picked.
        if (event != VectorEventPoint)
            return RowUpdate::Handled;
        // The count is the index of the data point about to be added: with three points, at 0 to
        // 2, the new one is 3. A nonzero result from JournalDataPoint means the builder refused.
        const int added = builder->GetNumberOfDataPoints();
        if (int refused = JournalDataPoint(family, CB::InterpolateAdd,
                                           {added, pointTag, DSS_VIEW_ask_work_view(), vectorTag})) {
            ReportBuilderError(this, refused);
            ShowHeldDataPoint(row);
            return RowUpdate::Unhandled;
        }
        // Reads the point and vector back at the index the builder has selected, not at `added`,
        // so the tool is drawn from what the builder holds.
        builder->GetDataPoint(builder->GetSelectedItem(), point, vector);
        DisplayToolAtDataPoint(point, vector);
        m_camList->set_add_button_sensitivity(true);
        // Cleared only after the add succeeded, and before the column texts are written, because
        // RewriteVectorRow passes over new rows.
        row->SetNewItem(false);
        Renumber();
    } else {
        if (int refused = JournalDataPoint(family, CB::InterpolateEdit, {index, pointTag, vectorTag})) {
            ReportBuilderError(this, refused);
            ShowHeldDataPoint(row);
            return RowUpdate::Unhandled;
        }
        DisplayToolAtDataPoint(point, vector);
    }
    // A moved point can change its place in the drive's order, so the rows then follow the
    // builder. A changed vector cannot, so rewriting this row's texts and reloading it is enough.
    if (event == VectorEventPoint && KeepsDriveOrder()) {
        FollowBuilderSelection();
    } else {
        UpdateItemColumns(row);
        if (event == VectorEventVector)
            row->LoadFromBuilder();
    }
    return RowUpdate::Handled;
}

// Only the first source with an event is served: a row, then the tool, then the list. The base
// update still runs afterwards, even when the event was handled, except after a refused point.
Velkor::OM::UpdateResult InterpolateVectorList::update()
{
    bool handled = false;
    auto* row = dynamic_cast<InterpolateVector*>(ReportingRow());
    if (row && row->ask_event()) {
        const RowUpdate result = UpdateRow(row);
        // A refused point ends the update here.
        if (result == RowUpdate::Stop)
            return Velkor::OM::UpdateNotHandled;
        handled = result == RowUpdate::Handled;
    } else if (m_toolDisplay && m_toolDisplay->ask_event()) {
        ApplyToolPosition();
        SetEventOfComponent(VectorEventTool);
        if (MachineFollowsToolAxis()) {
            double axis[3];
            m_toolDisplay->GetToolAxis(axis);
            m_toolDisplay->GetMachineToolPositioning()->PositionToToolAxis(m_toolDisplay->GetToolOccurance(), axis);
        }
        handled = true;
    } else if (m_camList && m_camList->ask_event()) {
        InterpolateVector* selected = SelectedRow();
        // The next pick then goes to the new row's point. Clearing the flag keeps later list
        // events, such as a plain selection, from taking the focus.
        if (m_addNewEvent && selected) {
            UIFW_ask_uifw()->SetFocus(selected->GetPointBlock());
            set_m_addNewEvent(false);
        }
        SetEventOfComponent(VectorEventList);
    }
    const bool baseHandled = InterpolateList::update() == Velkor::OM::UpdateHandled;
    return handled || baseHandled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

// Compares the manipulator with the selected row to tell a move from a turn. A move is validated
// and writes point and axis to the row's blocks, a turn writes the axis alone, and a completed row
// then sends one edit to the builder.
void InterpolateVectorList::ApplyToolPosition()
{
    InterpolateVector* row = SelectedRow();
    CB::InterpolateVector* builder = VectorBuilder();
    if (!row || !builder || !m_toolDisplay)
        return;
    double manipulator[3];
    double axis[3];
    double point[3];
    double direction[3];
    m_toolDisplay->GetManipulatorOrigin(manipulator);
    m_toolDisplay->GetToolAxis(axis);
    row->GetPointBlock()->ask_point(point);
    row->GetVectorBlock()->ask_direction(direction);
    const int index = DataPointIndex(row);
    double at[3] = {manipulator[0], manipulator[1], manipulator[2]};
    bool moved = false;
    bool turned = false;
    // Both sides are squared, so the limit is 1e-20: a drag of 0.001 gives 1e-6 and counts as a
    // move, while rounding noise falls through to the test for a turn.
    if (InterpolateSquaredDistance(manipulator, point) > UnmovedDistance * UnmovedDistance) {
        Velkor::OM::tag_t vectorTag = 0;
        row->AskDataPoint(nullptr, &vectorTag);
        double corrected[3];
        double unused[3];
        // A place the processor does not accept changes neither the row nor the builder; the tool
        // goes back to the row's point.
        if (!ValidateDataPoint(manipulator, 0, vectorTag, 0.0, 0.0, false, corrected, unused)) {
            DisplayToolAtDataPoint(point, axis);
            return;
        }
        // Sits in the branch for moves only, so a system-defined data point keeps its point but
        // can still have its axis turned.
        if (!row->IsNewItem() && builder->GetIsSystemDefined(index)) {
            ShowSystemPointKept();
            DisplayToolAtDataPoint(point, axis);
            return;
        }
        for (int k = 0; k < 3; ++k)
            at[k] = corrected[k];
        // When the correction brings the drag back to the row's own point, `moved` stays false and
        // no edit is sent.
        if (InterpolateSquaredDistance(corrected, point) > SamePlaceSquared) {
            row->GetPointBlock()->set_point(corrected);
            row->GetVectorBlock()->set_origin(corrected);
            row->GetVectorBlock()->set_direction(axis);
            DisplayToolAtDataPoint(corrected, axis);
            moved = true;
        }
    } else if (InterpolateSquaredDistance(axis, direction) > SamePlaceSquared) {
        row->GetVectorBlock()->set_origin(manipulator);
        row->GetVectorBlock()->set_direction(axis);
        turned = true;
    }
    UpdateVectorLabel(at, axis);
    // The blocks of a new row keep the dragged values, but there is no data point to edit until
    // UpdateRow adds one.
    if (row->IsNewItem())
        return;
    if (moved || turned) {
        Velkor::OM::tag_t pointTag = 0;
        Velkor::OM::tag_t vectorTag = 0;
        row->AskDataPoint(&pointTag, &vectorTag);
        if (int refused = JournalDataPoint(Family(), CB::InterpolateEdit, {index, pointTag, vectorTag})) {
            ReportBuilderError(this, refused);
            // The row and the tool show what the builder kept, not where the user dragged.
            ShowHeldDataPoint(row);
            builder->GetDataPoint(index, point, direction);
            DisplayToolAtDataPoint(point, direction);
            return;
        }
    }
    if (moved && KeepsDriveOrder())
        FollowBuilderSelection();
    else
        UpdateItemColumns(row);
}

// A curve drive and a drive with the blade tool axis keep their data points
// in the order of the drive: the rows follow the builder after a point moves.
bool InterpolateVectorList::KeepsDriveOrder()
{
    return DriveMethodType() == VectorCurveDrive || DriveUsesBladeToolAxis();
}

// The row's vector block takes the vector at its point and a completed row's
// data point with it; false when the builder refused (the row shows what it holds).
bool InterpolateVectorList::GiveRowVector(InterpolateVector* row, const double vector[3])
{
    double point[3];
    row->GetPointBlock()->ask_point(point);
    row->GetVectorBlock()->set_origin(point);
    row->GetVectorBlock()->set_direction(vector);
    // A new row changes only in its blocks; the builder gets the vector later, with the add that
    // follows the point pick.
    if (!row->IsNewItem()) {
        Velkor::OM::tag_t pointTag = 0;
        Velkor::OM::tag_t vectorTag = 0;
        row->AskDataPoint(&pointTag, &vectorTag);
        if (JournalDataPoint(Family(), CB::InterpolateEdit, {DataPointIndex(row), pointTag, vectorTag})) {
            ShowHeldDataPoint(row);
            return false;
        }
    }
    DisplayToolAtDataPoint(point, vector);
    UpdateItemColumns(row);
    return true;
}

void InterpolateVectorList::SetSelectedVector(const double vector[3])
{
    CB::InterpolateVector* builder = VectorBuilder();
    if (!builder || !m_camList)
        return;
    // The builder's selection decides which data point takes the vector. If the builder is at
    // index 2 while the list has the row of index 0 selected, the row is looked up by index 2.
    const int index = builder->GetSelectedItem();
    auto* row = dynamic_cast<InterpolateVector*>(SelectedRow());
    if (!row || row->IsNewItem() || DataPointIndex(row) != index)
        row = dynamic_cast<InterpolateVector*>(DataPointRow(index));
    if (!row || row->IsNewItem() || !GiveRowVector(row, vector))
        return;
    UIFW_ask_uifw()->SetFocus(row->GetVectorBlock());
    if (Velkor::UICOMP* parent = ask_parent())
        parent->update();
}

void InterpolateVectorList::ResetSelectedItem()
{
    InterpolateVector* row = SelectedRow();
    CB::InterpolateVector* builder = VectorBuilder();
    if (!row || !builder)
        return;
    // This direction stands when the builder has no processor to ask for a default.
    double vector[3] = {0.0, 0.0, 1.0};
    if (CB::ToolAxisInterpolateProcessor* processor = builder->GetProcessor())
        processor->AskDefaultVector(DataPointIndex(row), vector);
    if (!GiveRowVector(row, vector))
        return;
    if (Velkor::UICOMP* parent = ask_parent())
        parent->update();
}

void InterpolateVectorList::ResetList()
{
    // Marking the rows new first cuts them off from their data points, so code that tests the
    // flag, such as RewriteVectorRow and OnItemFocus, does not look one up while the base class
    // resets the list.
    if (m_camList)
        for (Velkor::UICOMP* place : m_camList->ask_comps())
            if (InterpolateRow* row = RowOf(place))
                row->SetNewItem(true);
    InterpolateList::ResetList();
}

// ---- the dialog stands -----------------------------------------------------------------

void InterpolateVectorList::SetUpToolDisplay()
{
    // The tool is reached through the builder's operation, and a gap anywhere in that chain leaves
    // `tool` null. An existing display then gets only the parts it lacks, so calling this again
    // does not replace its cutter or host display; without a display one is created from the tool.
    CB::InterpolateVector* builder = VectorBuilder();
    auto* operation = builder ? ObjectAs<Velkor::OPR>(builder->GetParamObject(), Velkor::OPRClassId) : nullptr;
    Velkor::CUTTER* tool = operation ? OPR_ask_tool(operation) : nullptr;
    if (m_toolDisplay && tool) {
        if (!m_toolDisplay->GetCutter())
            m_toolDisplay->SetCutter(tool);
        if (!m_toolDisplay->GetToolDisplay()) {
            ToolDisplay* host = ToolDisplayFactory::Create(tool, HostToolDisplayMode);
            m_toolDisplay->SetToolDisplay(host);
            const bool shown = CCD_ask_tool_initial_preview_value();
            // The host display is readied for drawing only when the preview is on; otherwise the
            // tool starts hidden.
            if (shown) {
                host->SetQuickDraw(1);
                host->PrepareAnimation();
            }
            m_toolDisplay->SetHideTool(!shown);
            m_toolDisplay->SetMachineToolPositioning(MachineToolPositioningFactory::Create(tool, nullptr, true));
        }
    } else if (!m_toolDisplay && tool) {
        set_m_toolDisplay(ToolDisplayDynamicFactory::Create(tool));
    }
    if (m_toolDisplay)
        m_toolDisplay->SetHideToolOnDeactivate(true);
}

// Builds three text items, I, J and K in work coordinates, and places them at the selected row's
// point. With no row selected they show the direction (0,0,1) at the origin.
void InterpolateVectorList::CreateVectorLabel()
{
    InterpolateVector* row = SelectedRow();
    double vector[3] = {0.0, 0.0, 1.0};
    double point[3] = {0.0, 0.0, 0.0};
    if (row) {
        row->GetVectorBlock()->ask_direction(vector);
        row->GetPointBlock()->ask_point(point);
    }
    double work[3];
    WorkVector(vector, work);
    const char* formats[3] = {nat110("I  %f"), nat110("J  %f"), nat110("K  %f")};
    // These strings own the characters that items[k].text points to, so they have to live at least
    // until the Create call returns.
    std::string texts[3];
    MT_item_s items[3];
    for (int k = 0; k < 3; ++k) {
        texts[k] = VectorColumnText(formats[k], work[k]);
        MT_initialize_item(&items[k]);
        items[k].type = MT_ITEM_LABEL;
        items[k].text = texts[k].c_str();
    }
    set_m_gwif(Velkor::UIFW_gwif_dialogFactory::Create(0, items, nullptr, 3));
    const Velkor::Point3 at{point[0], point[1], point[2]};
    m_gwif->SetPosition(&at);
}

void InterpolateVectorList::dialog_post_constructor(DLG_cb_data_s* shown)
{
    InterpolateList::dialog_post_constructor(shown);
    CB::InterpolateVector* builder = VectorBuilder();
    if (!m_camList || !builder)
        return;
    m_camList->set_default_column_width(60);
    // Column 0 holds only the row number and needs less than the default width.
    m_camList->set_column_width(0, 40);
    Velkor::UICOMP* last = nullptr;
    const int places = m_camList->ask_row_count();
    for (int place = 0; place < places; ++place) {
        auto* row = dynamic_cast<InterpolateVector*>(m_camList->ask_row(place));
        if (!row || row->IsNewItem())
            continue;
        // Each completed row is selected in the list and the builder before it loads, since
        // loading takes no index. As a result the last completed row is the one left selected for
        // the steps below.
        m_camList->set_selected_comp(row, false);
        builder->SetSelectedItem(DataPointIndex(row));
        row->LoadFromBuilder();
        last = row;
    }
    if (last)
        if (Velkor::UIFW_framework* framework = ask_framework())
            framework->SetCurrentComponent(last);
    SetUpToolDisplay();
    // Has to come after SetUpToolDisplay, which may only just have created the display. A
    // manipulator is made only if a row is selected and the display has none yet.
    if (m_camList->ask_selected_comp() && m_toolDisplay && !m_toolDisplay->GetManipulator()) {
        Velkor::UICOMP_manip* manipulator = Velkor::UICOMP_manipFactory::Create("");
        double axes[9];
        WCS_ask_matrix(axes);
        manipulator->set_orientation(axes);
        manipulator->set_setting(ManipulatorWorkSetting);
        manipulator->SetHasOriginGwif(false);
        m_toolDisplay->SetManipulator(manipulator);
    }
    if (!m_gwif)
        CreateVectorLabel();
    // Comes last because ShowHandles returns early when the display has no manipulator, and would
    // then not draw the tool.
    ShowHandles(true);
}

} // namespace Velkor::CamUI
