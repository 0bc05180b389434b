/*
 * Shows a turning tool's tracking points as rows and sends each edit to the builder as a
 * journalled operation. Rows and points are matched by index alone, so each addition and deletion
 * has to keep both sides in the same order. After a write the row is filled again from the
 * builder, which therefore has the last word on the values. Selecting a row also moves the
 * builder's selection and the tool's current point; the tool's earlier point is remembered at the
 * first such change, so that RestoreToolCurrentPoint can put it back. InitCreate must run first,
 * since the other methods take the builder it sets.
 */
#include "tools/CamUI_TrackingList.hxx"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>

#include "artisan/TrackingBuilder.hxx"
#include "blocks/List.hxx"
#include "cutting/CamUI_ValueList.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/System.hxx"
#include "machina/Cutter.hxx"
#include "machina/TurnTrackpoint.hxx"
#include "machina/Turning.hxx"
#include "tools/CamUI_ListBuilderEdits.hxx"
#include "tools/CamUI_ToolRowLists.hxx"
#include "tools/CamUI_Tracking.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* TrackingInterface = "CAM.TrackingBuilder";
constexpr int TrackingListAddPoint = 1;
constexpr int TrackingListChangePoint = 2;
constexpr int TrackingListDeletePoint = 3;
constexpr int TrackingColumns = 9;
constexpr int TrackingListFormTool = 9;
constexpr int InvalidToolObject = -1;
constexpr int ListChanged = 2;

std::array<const char*, TrackingColumns> TrackingColumnTitles()
{
    return {nat110("Name"),       nat110("Radius ID"),       nat110("P Number"),
            nat110("Tool Angle"), nat110("Radius"),          nat110("X Offset"),
            nat110("Y Offset"),   nat110("Adjust Register"), nat110("Cutcom Register")};
}

// The nine column texts of a row; the tool angle and radius belong to P9 only.
std::vector<std::string> TrackingTexts(const TrackingValues& values)
{
    // The angle and radius columns stay blank for other P numbers, even though the values behind
    // them may be set.
    const bool p9 = values.pOption == TrackingP9Option;
    return {values.name,
            std::to_string(values.radiusIndex + 1),
            "P" + std::to_string(UI_TOOL__TP_map_UIF2PNumber(values.pOption)),
            p9 ? ValueText(values.toolAngle) : "",
            p9 ? ValueText(values.radius) : "",
            ValueText(values.xOffset),
            ValueText(values.yOffset),
            std::to_string(values.adjustRegister),
            std::to_string(values.cutcomRegister)};
}

// A new point starts at R1, P3 under its automatic name.
TrackingValues SeedValues()
{
    TrackingValues values;
    values.name = AutomaticTrackingName(values.radiusIndex, values.pOption, values.adjustRegister);
    return values;
}

} // namespace

void TrackingList::InitCreate(Velkor::CamBuilder::TrackingBuilder* builder)
{
    // Without a tool nothing is set up at all. An object that is not a cutter is reported and also
    // leaves the list without a builder, in which case the other methods do little or nothing.
    Velkor::PARAM* tool = builder ? builder->GetParamObject() : nullptr;
    if (!tool)
        return;
    if (!IsA(tool, Velkor::CUTTERClassId)) {
        ReportOnDialog(this, InvalidToolObject, "Invalid object type for Trackpoints.", 0);
        return;
    }
    // The builder is set before init because new rows, the seed row among them, are created with
    // it.
    SetCompBuilder(builder);
    init(nullptr);
    // The rows keep all their texts only when the columns exist first.
    if (m_camList)
        m_camList->set_columns(TrackingColumns, TrackingColumnTitles().data());
    set_m_notHandleParentUpdateEvent(false);
    PopulateList();
    post_init();
}

Velkor::CamBuilder::TrackingBuilder* TrackingList::GetTrackingBuilder() const
{
    return dynamic_cast<Velkor::CamBuilder::TrackingBuilder*>(GetCompBuilder());
}

Tracking* TrackingList::GetSelectedTracking()
{
    return m_camList ? dynamic_cast<Tracking*>(m_camList->ask_selected_comp()) : nullptr;
}

void TrackingList::set_default_configuration()
{
    CamDataList::set_default_configuration();
    if (!m_camList)
        return;
    const auto titles = TrackingColumnTitles();
    LayOutValueList(
        m_camList, m_listGroup,
        {TrackingColumns, titles.data(), "TrackingList::trackingList", NewRow(SeedValues()), "Tracking Points"});
    // The callbacks are static functions, so this is passed along as the context that they cast
    // back to the list.
    m_camList->set_delete_fn(&TrackingList::DeleteRowCallback, this);
    m_camList->set_create_fn(&TrackingList::CreateRowCallback, this);
    m_camList->set_add_button_sensitivity(true);
    // None of the builder operations used here reorders points, so a row moved by the user would
    // no longer stand at the index of its point.
    m_camList->ShowMoveUpDownButtons(false);
    if (m_listGroup)
        m_listGroup->set_expanded(true);
}

Tracking* TrackingList::NewRow(const TrackingValues& values)
{
    Tracking* row = TrackingFactory::Create(GetTrackingBuilder());
    if (row)
        row->SetTrackingValues(values);
    return row;
}

Velkor::UICOMP* TrackingList::CreateItem() { return NewRow(SeedValues()); }

Velkor::OM::tag_t TrackingList::PointAt(int index)
{
    Velkor::CamBuilder::TrackingBuilder* builder = GetTrackingBuilder();
    if (!builder || index < 0)
        return 0;
    // An index past the last point answers 0, the value that callers here read as "no point"; a
    // row that has not been added to the builder yet ends up there.
    const std::vector<Velkor::OM::tag_t> points = builder->GetTrackpoints();
    return index < static_cast<int>(points.size()) ? points[static_cast<std::size_t>(index)] : 0;
}

int TrackingList::WritePoint(int operation, Velkor::OM::tag_t point, const TrackingValues& values,
                             Velkor::OM::tag_t* added)
{
    // The order of arguments is fixed by the operation: the builder, the point for a change, the
    // nine values, and for an addition the place to store the new tag. Both operations thus send
    // eleven arguments. The values go as the row shows them, with the angle in degrees and the
    // offsets in the workspace's view. The answer is 0 or the refusal code.
    std::vector<Velkor::JAM::Argument> arguments{OM_ask_object_tag(GetTrackingBuilder())};
    if (operation == TrackingListChangePoint)
        arguments.emplace_back(point);
    arguments.emplace_back(values.name.c_str());
    arguments.emplace_back(values.radiusIndex);
    arguments.emplace_back(values.pOption);
    arguments.emplace_back(values.toolAngle);
    arguments.emplace_back(values.radius);
    arguments.emplace_back(values.xOffset);
    arguments.emplace_back(values.yOffset);
    arguments.emplace_back(values.adjustRegister);
    arguments.emplace_back(values.cutcomRegister);
    if (operation == TrackingListAddPoint)
        arguments.emplace_back(added);
    return Journalled(TrackingInterface)->Call(operation, std::move(arguments));
}

void TrackingList::ShowPointInRow(Tracking* row, Velkor::OM::tag_t point)
{
    // The fields are refreshed first, since the column texts are then taken from them. The row
    // must not be null.
    row->ShowPoint(point);
    if (const int place = m_camList->find_index(row); place >= 0)
        RewriteValueRow(m_camList, place, TrackingTexts(row->GetTrackingValues()));
}

void TrackingList::OfferDeleting()
{
    Velkor::CamBuilder::TrackingBuilder* builder = GetTrackingBuilder();
    if (!builder || !m_camList)
        return;
    // The first row can never be deleted by the user, and with a single point none can. With three
    // rows the answers are no, yes, yes; the index advances only while several is true, which does
    // no harm because the answer is no anyway.
    const bool several = builder->GetNumberOfTrackpoints() > 1;
    int index = 0;
    for (Velkor::UICOMP* row : m_camList->ask_comps())
        if (row)
            m_camList->SetItemDeletable(row, several && index++ != 0);
}

void TrackingList::PopulateList()
{
    Velkor::CamBuilder::TrackingBuilder* builder = GetTrackingBuilder();
    if (!builder || !m_camList)
        return;
    // Rows are appended in the builder's order, which sets up the match by index that PointAt
    // relies on.
    for (Velkor::OM::tag_t point : builder->GetTrackpoints()) {
        const TrackingValues values = ReadTrackingPoint(builder, point);
        if (Tracking* row = NewRow(values))
            AppendValueRow(m_camList, row, TrackingTexts(values));
    }
    OfferDeleting();
}

void TrackingList::SetSelectedItem(Velkor::UICOMP* row, bool)
{
    auto* item = dynamic_cast<Tracking*>(row);
    Velkor::CamBuilder::TrackingBuilder* builder = GetTrackingBuilder();
    if (!item || !m_camList || !builder)
        return;
    // The builder's selection has to change before UpdateFromBuilder below, because that call
    // shows whichever point the builder has selected. A row without a point changes neither the
    // builder's selection nor the tool.
    const int index = GetItemIndex(m_camList->find_index(item));
    if (const Velkor::OM::tag_t point = PointAt(index)) {
        builder->SetSelectedTrackpoint(index);
        OfferDeleting();
        if (Velkor::CUTTER* tool = builder->GetTool())
            SetToolCurrentPoint(tool, point);
    }
    item->UpdateFromBuilder();
    item->SetVisibilities();
    Velkor::UIFW_events::Notify(this, ListChanged);
}

void TrackingList::OnSelect(Velkor::UICOMP*, Velkor::UICOMP* row, int) { SetSelectedItem(row, true); }

Velkor::UICOMP* TrackingList::CreateRowCallback(void* list, std::vector<std::string>*)
{
    return static_cast<TrackingList*>(list)->CreateRow();
}

int TrackingList::DeleteRowCallback(void* list, Velkor::UICOMP* row, int place)
{
    return static_cast<TrackingList*>(list)->DeleteRow(row, place);
}

// Add copies the selected row, or the seed row into an empty list; the
// builder adds the point last, so the row goes last too, under the name the
// builder gave it. The row is put in here: the list would put it after the
// selected one.
Velkor::UICOMP* TrackingList::CreateRow()
{
    Velkor::CamBuilder::TrackingBuilder* builder = GetTrackingBuilder();
    auto* source = dynamic_cast<Tracking*>(RowToCopy(this));
    if (!builder || !source)
        return nullptr;
    Velkor::OM::tag_t added = 0;
    // The builder is asked before any row is made, so a refusal leaves the list as it was.
    if (const int refused = WritePoint(TrackingListAddPoint, 0, source->GetTrackingValues(), &added)) {
        ReportBuilderError(this, refused);
        return nullptr;
    }
    const TrackingValues values = ReadTrackingPoint(builder, added);
    Tracking* row = NewRow(values);
    if (!row)
        return nullptr;
    AppendValueRow(m_camList, row, TrackingTexts(values));
    m_camList->set_selected_comp(row, false);
    // The selection is set to the last index because the new point was added at the end: with four
    // points now present, it is 3.
    builder->SetSelectedTrackpoint(builder->GetNumberOfTrackpoints() - 1);
    OfferDeleting();
    // Null is returned after success as well, since the row already stands in the list and must
    // not be inserted a second time.
    return nullptr;
}

void TrackingList::SetToolCurrentPoint(Velkor::CUTTER* tool, Velkor::OM::tag_t point)
{
    // Only the first change records the earlier point; recording later ones would make the restore
    // return to a point picked during editing. An earlier point of 0 is recorded as a value too,
    // so it is not overwritten either.
    if (!m_currentPointBeforeEdit)
        m_currentPointBeforeEdit = CUTTER_ask_current_tracking_point(tool);
    CUTTER_set_current_tracking_point(tool, point);
}

void TrackingList::RestoreToolCurrentPoint()
{
    Velkor::CamBuilder::TrackingBuilder* builder = GetTrackingBuilder();
    Velkor::CUTTER* tool = builder ? builder->GetTool() : nullptr;
    if (tool && m_currentPointBeforeEdit)
        CUTTER_set_current_tracking_point(tool, *m_currentPointBeforeEdit);
    // Clearing the record lets the next SetToolCurrentPoint remember a new starting point, and
    // makes a second restore do nothing.
    m_currentPointBeforeEdit.reset();
}

void TrackingList::HandOverCurrentPoint(Velkor::OM::tag_t deleted)
{
    Velkor::CamBuilder::TrackingBuilder* builder = GetTrackingBuilder();
    Velkor::CUTTER* tool = builder ? builder->GetTool() : nullptr;
    // The tool is touched only if it still refers to the deleted point. By then the builder has
    // dropped that point, so PointAt(0) is the first of those left, or 0 if there are none.
    if (!tool || CUTTER_ask_current_tracking_point(tool) != deleted)
        return;
    SetToolCurrentPoint(tool, PointAt(0));
}

int TrackingList::DeleteRow(Velkor::UICOMP* row, int place)
{
    // The builder deletes first; if it refuses, the answer is 1 and the row stays, so both sides
    // still match. A row without a point is simply removed.
    if (const Velkor::OM::tag_t point = PointAt(GetItemIndex(place))) {
        if (const int refused =
                JournalListOperation(TrackingInterface, GetTrackingBuilder(), TrackingListDeletePoint, {point})) {
            ReportBuilderError(this, refused);
            return 1;
        }
        HandOverCurrentPoint(point);
    }
    OM_delete_object(row);
    OfferDeleting();
    // The points after the deleted one moved up: the builder's selected
    // point follows the selected row (none when the row went).
    if (Velkor::CamBuilder::TrackingBuilder* builder = GetTrackingBuilder()) {
        // The index is worked out again because it may have shifted: if the row at index 3 is
        // selected and the one at index 1 goes, the selected point is now at index 2.
        Velkor::UICOMP* selected = m_camList->ask_selected_comp();
        builder->SetSelectedTrackpoint(selected ? GetItemIndex(m_camList->find_index(selected)) : -1);
    }
    return 0;
}

Velkor::OM::UpdateResult TrackingList::update()
{
    if (!m_camList || !m_camList->ask_event())
        return Velkor::OM::UpdateNotHandled;
    int updatedPlace = -1;
    auto* row = dynamic_cast<Tracking*>(m_camList->find_updated(&updatedPlace));
    Velkor::CamBuilder::TrackingBuilder* builder = GetTrackingBuilder();
    // An event that no tracking row caused, such as one from the list widget itself, needs no
    // write.
    if (!row || !builder)
        return Velkor::OM::UpdateHandled;
    const int index = GetItemIndex(m_camList->find_index(row));
    const TrackingValues values = row->GetTrackingValues();
    // With points in the builder, the edited row changes its own point. With none, the edit
    // creates the first point from the row's values, further below.
    if (builder->GetNumberOfTrackpoints() > 0) {
        const Velkor::OM::tag_t point = PointAt(index);
        // A row beyond the builder's points has nothing to change.
        if (!point)
            return Velkor::OM::UpdateHandled;
        // Accepted, refused or raised, the row shows the point the builder
        // holds, so that its next edit does not send a refused value along.
        const bool written = WrittenOrShowingHeld(
            this, [&] { return WritePoint(TrackingListChangePoint, point, values, nullptr); },
            [&] { ShowPointInRow(row, point); });
        if (written)
            ShowPointInRow(row, point);
        return written ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
    }
    Velkor::OM::tag_t added = 0;
    if (const int refused = WritePoint(TrackingListAddPoint, 0, values, &added)) {
        ReportBuilderError(this, refused);
        return Velkor::OM::UpdateNotHandled;
    }
    m_camList->set_add_button_sensitivity(true);
    // The builder was empty until now, so the new point is at index 0. The row is then shown again
    // from the builder, whose values may differ from those sent.
    builder->SetSelectedTrackpoint(0);
    ShowPointInRow(row, added);
    return Velkor::OM::UpdateHandled;
}

void TrackingList::dialog_post_constructor(DLG_cb_data_s* shown)
{
    CamDataList::dialog_post_constructor(shown);
    Velkor::CamBuilder::TrackingBuilder* builder = GetTrackingBuilder();
    if (!m_camList || !builder)
        return;
    Velkor::CUTTER* tool = builder->GetTool();
    const Velkor::OM::tag_t current = tool ? CUTTER_ask_current_tracking_point(tool) : 0;
    // The first row is the fallback when the tool has no current point or none of the points
    // matches it.
    Velkor::UICOMP* row = GetItem(0);
    for (int index = 0; current && index < GetItemCount(); ++index)
        if (PointAt(index) == current)
            row = GetItem(index);
    if (row) {
        const int place = m_camList->find_index(row);
        m_camList->set_selected_comp(m_camList->ask_row(place), false);
        builder->SetSelectedTrackpoint(GetItemIndex(place));
        focus_notify(row, true);
    }
    // This runs after the selection is made, because it checks whether a row it removes is the
    // selected one and passes the selection on.
    DeleteTooHighRadiusID();
}

// A removed row that was selected hands the selection, and with it the
// tool's current point, to the first row that stays; without one nothing
// is handed over.
void TrackingList::DeleteTooHighRadiusID()
{
    Velkor::CamBuilder::TrackingBuilder* builder = GetTrackingBuilder();
    if (!builder || !m_camList)
        return;
    Velkor::CUTTER* tool = builder->GetTool();
    // For this tool type the removal is skipped while the flag is set; InitCreate clears the flag.
    if (tool && CUTTER_ask_type(tool) == TrackingListFormTool && m_notHandleParentUpdateEvent)
        return;
    const int maximum = builder->GetMaximumRadiusIDNumber();
    auto tooHigh = [maximum](Velkor::OM::tag_t tag) {
        const Velkor::TURN_TRACKPOINT* point = TrackingPointOf(tag);
        return point && point->values().radiusIndex + 1 > maximum;
    };
    // After a deletion the index stays, since the next point has moved into its place, and the
    // count is read afresh each time. With a maximum of 2 and radius IDs 1, 3, 3, 2, index 1 is
    // deleted twice and then holds ID 2.
    for (int index = 0; index < builder->GetNumberOfTrackpoints();) {
        Velkor::UICOMP* row = GetItem(index);
        if (!row || !tooHigh(PointAt(index))) {
            ++index;
            continue;
        }
        // The selection is noted before the deletion, when the row still exists. The heir is the
        // first other row whose point exists and is within the maximum.
        const bool selected = row == m_camList->ask_selected_comp();
        Velkor::UICOMP* heir = nullptr;
        for (int other = 0; selected && !heir && other < GetItemCount(); ++other)
            if (other != index && PointAt(other) && !tooHigh(PointAt(other)))
                heir = GetItem(other);
        // The tool gets the heir's point before the deletion, so HandOverCurrentPoint finds that
        // the tool no longer refers to the deleted point and leaves it alone.
        if (heir && tool)
            SetToolCurrentPoint(tool, PointAt(GetItemIndex(m_camList->find_index(heir))));
        // A point the builder keeps keeps its row; the walk goes on after it.
        if (DeleteRow(row, m_camList->find_index(row)) != 0) {
            ++index;
            continue;
        }
        // Selecting waits until the row is gone, so the index passed to the builder is the heir's
        // final one.
        if (heir)
            SelectItem(heir);
    }
}

// Rows and points pair up in order; rows without a point are left as they are.
void TrackingList::ShiftTrackingPoints(double x, double y)
{
    Velkor::CamBuilder::TrackingBuilder* builder = GetTrackingBuilder();
    if (!builder || !m_camList)
        return;
    Velkor::CUTTER* tool = builder->GetTool();
    const std::vector<Velkor::OM::tag_t> points = builder->GetTrackpoints();
    std::vector<Tracking*> rows;
    for (Velkor::UICOMP* row : m_camList->ask_comps())
        if (auto* tracking = dynamic_cast<Tracking*>(row))
            rows.push_back(tracking);
    // Surplus rows or points are left out, so neither vector is read past its end.
    const std::size_t pairs = std::min(rows.size(), points.size());
    double workspace[9];
    CUTTER_ask_tool_workspace(tool, workspace);
    for (std::size_t i = 0; i < pairs; ++i) {
        // The first point lands exactly on x and y, and each other one keeps its distance from the
        // first. With x at 10.0 and a shown step of 1.5, its X offset becomes 11.5.
        double step[2] = {0.0, 0.0};
        if (i > 0)
            CUTTER__turn_compute_tracking_points_delta(tool, TrackingPointOf(points.front()),
                                                       TrackingPointOf(points[i]), step);
        double shownStep[2];
        // The step is turned into the workspace's view before it is added, because x, y and the
        // row's offsets are all in that view.
        TURN_map_toolOffset_s_w(workspace, step, shownStep);
        TrackingValues values = rows[i]->GetTrackingValues();
        values.xOffset = x + shownStep[0];
        values.yOffset = y + shownStep[1];
        rows[i]->SetTrackingValues(values);
        // Taken, refused or raised, the row shows the point as the builder holds it.
        WrittenOrShowingHeld(
            this, [&] { return WritePoint(TrackingListChangePoint, points[i], values, nullptr); },
            [&] { ShowPointInRow(rows[i], points[i]); });
        ShowPointInRow(rows[i], points[i]);
    }
}

} // namespace Velkor::CamUI
