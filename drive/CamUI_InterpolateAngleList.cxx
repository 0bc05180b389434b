/*
 * Shows the builder's data points as rows of lead and tilt angles and carries the user's changes
 * back. A change in a row, or a value typed into the on-screen box, arrives in update(), which
 * hands the row to UpdateRow; that checks a new place, journals an add or an edit and refreshes
 * the row's texts and the box. When a change is refused, the row is loaded again from the builder.
 * The builder has one selected data point, and it must be set before a row loads itself.
 */
#include "drive/CamUI_InterpolateAngleList.hxx"

#include <cstdio>

#include "artisan/InterpolateBuilders.hxx"
#include "blocks/List.hxx"
#include "blocks/Selectors.hxx"
#include "drive/CamUI_InterpolateAngle.hxx"
#include "forma/DialogItem.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "numera/Vector.hxx"
#include "tools/CamUI_ToolRowLists.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

constexpr int AngleCurveDrive = 20;
// These match the codes the row sets in its update(); UpdateRow leaves any other code alone.
constexpr int AngleEventPoint = 1;
constexpr int AngleEventLead = 2;
constexpr int AngleEventTilt = 3;
constexpr int AngleColumnCount = 4;
// The texts of AngleRowTexts follow this column order, and the base class's Renumber writes into
// column 0.
constexpr const char* AngleColumns[AngleColumnCount] = {"No.", "Vector", "##02Lead", "Tilt"};
constexpr int AngleColumnWidths[AngleColumnCount] = {50, 50, 100, 100};

std::string AngleText(double value)
{
    char text[64];
    // Six decimals are written, so 12.5 shows as "12.500000".
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

Velkor::UICOMP* MakeAngleRow(Velkor::JAX_BASE_BUILDER* builder) { return InterpolateAngleFactory::Create(builder); }

} // namespace

CB::InterpolateAngle* InterpolateAngleList::AngleBuilder() const
{
    return ObjectAs<CB::InterpolateAngle>(m_compBuilder, Velkor::CamBuilder::InterpolateAngleClassId);
}

// What the shared row handling of the base class needs to know of this list: the journal
// interface, the text of a new row, the number of columns and the function that makes a row.
InterpolateFamily InterpolateAngleList::Family() const
{
    return {"CAM.InterpolateAngle", "##13New", AngleColumnCount, &MakeAngleRow};
}

InterpolateAngle* InterpolateAngleList::SelectedRow() const
{
    // Null also when the selected component is not an angle row, so callers test the result before
    // use.
    return m_camList ? dynamic_cast<InterpolateAngle*>(m_camList->ask_selected_comp()) : nullptr;
}

// The index counts data points from 0 and the first column from 1: data point 0 reads "1". Without
// a builder the result is empty, which SetRowTexts turns into a row of blank columns.
std::vector<std::string> InterpolateAngleList::AngleRowTexts(int index)
{
    CB::InterpolateAngle* builder = AngleBuilder();
    if (!builder)
        return {};
    return {std::to_string(index + 1), builder->GetIsSystemDefined(index) ? "sys" : "user",
            AngleText(builder->GetLeadAngle(index)), AngleText(builder->GetTiltAngle(index))};
}

// ---- configuration ----------------------------------------------------------------

void InterpolateAngleList::set_default_configuration()
{
    if (m_camList) {
        m_camList->set_group_expanded_state(true);
        const char* titles[AngleColumnCount];
        for (int column = 0; column < AngleColumnCount; ++column)
            titles[column] = nat110(AngleColumns[column]);
        m_camList->set_columns(AngleColumnCount, titles);
        for (int column = 0; column < AngleColumnCount; ++column)
            m_camList->set_column_width(column, AngleColumnWidths[column]);
        m_camList->set_app_id("InterpolateAngleList::toolAxisInterpolateAngleList");
        // The seed has to be in place before CreateAngleBox runs below, which takes the first
        // position of the box from the seed's point.
        m_camList->set_seed(MakeAngleRow(m_compBuilder));
        // The callbacks are static and get the list back as their client data.
        m_camList->set_create_fn(&InterpolateAngleList::CreateRowCallback, this);
        m_camList->set_delete_fn(&InterpolateAngleList::DeleteRowCallback, this);
        m_camList->set_add_button_sensitivity(true);
        m_camList->SetHasColumnTitles(true);
        m_camList->SetAllColumnsUnsortable();
    }
    // The box is made once; a later run of the configuration keeps it.
    if (!m_gwif)
        CreateAngleBox();
    InterpolateList::set_default_configuration();
    // The rows were listed before the list had its columns.
    RewriteAllRows();
}

// Item 0 is the lead angle and item 1 the tilt angle. ShowAnglesAt and AngleTyped address the
// items by these numbers, so the order of labels and callbacks here must hold.
void InterpolateAngleList::CreateAngleBox()
{
    MT_item_s items[2];
    const char* labels[2] = {"##03Lead", "Tilt"};
    void (*typed[2])(void*) = {&InterpolateAngleList::LeadTypedCallback, &InterpolateAngleList::TiltTypedCallback};
    for (int item = 0; item < 2; ++item) {
        MT_initialize_item(&items[item]);
        items[item].type = MT_ITEM_DOUBLE;
        items[item].text = labels[item];
        items[item].number = 0.0;
        items[item].callback = typed[item];
        items[item].clientData = this;
    }
    set_m_gwif(Velkor::UIFW_gwif_dialogFactory::Create(0, items, nullptr, 2));
    double at[3] = {0.0, 0.0, 0.0};
    auto* seed = m_camList ? dynamic_cast<InterpolateAngle*>(m_camList->ask_seed()) : nullptr;
    if (seed)
        seed->GetPointBlock()->ask_point(at);
    // With no seed the box starts at the origin; ShowAnglesAt moves it to a data point later.
    const Velkor::Point3 position{at[0], at[1], at[2]};
    m_gwif->SetPosition(&position);
}

// Only places and fills the box. Whether it is seen is settled by ShowHandles and
// SetCompSensitivity.
void InterpolateAngleList::ShowAnglesAt(const double point[3], double lead, double tilt)
{
    if (!m_gwif)
        return;
    const Velkor::Point3 position{point[0], point[1], point[2]};
    m_gwif->SetPosition(&position);
    m_gwif->SetItemValue(0, lead);
    m_gwif->SetItemValue(1, tilt);
}

Velkor::UICOMP* InterpolateAngleList::CreateRowCallback(void* list, std::vector<std::string>* texts)
{
    auto* self = static_cast<InterpolateAngleList*>(list);
    if (!self || !self->m_camList)
        return nullptr;
    // The new data point goes after the last one: so does its row.
    self->m_camList->unselect_all();
    return self->CreateNewRow(self->Family(), texts);
}

int InterpolateAngleList::DeleteRowCallback(void* list, Velkor::UICOMP* row, int place)
{
    auto* self = static_cast<InterpolateAngleList*>(list);
    // The answer 1 means the row stays, as in DeleteRow, where 0 means it was deleted.
    return self ? self->DeleteRow(self->Family(), row, place) : 1;
}

// The row counts as new until UpdateRow has added its data point to the builder; until then it has
// no number and no index.
Velkor::UICOMP* InterpolateAngleList::CreateItem()
{
    Velkor::UICOMP* row = MakeAngleRow(m_compBuilder);
    if (InterpolateRow* item = RowOf(row))
        item->SetNewItem(true);
    return row;
}

void InterpolateAngleList::OnMove(Velkor::UICOMP*, Velkor::UICOMP* row, int from, int to)
{
    MoveRow(Family(), row, from, to);
}

// Appends one row for each data point, in the builder's order, so that a row's place agrees with
// its index as long as no new row stands between. It does not clear the list first; ResetList does
// that before it calls here.
void InterpolateAngleList::PopulateList()
{
    CB::InterpolateAngle* builder = AngleBuilder();
    if (!builder || !m_camList)
        return;
    CB::InterpolateDataPointArrays points;
    builder->GetDataPoints(&points);
    for (int index = 0; index < points.count; ++index) {
        auto* row = static_cast<InterpolateAngle*>(MakeAngleRow(m_compBuilder));
        row->SetDataPoint(points.points[index], points.leads[index], points.tilts[index]);
        double point[3] = {0.0, 0.0, 0.0};
        double vector[3] = {0.0, 0.0, 1.0};
        // The arrays give the point as a tag, while the arrow needs coordinates and a direction,
        // so both are asked for by index.
        builder->GetDataPoint(index, point, vector);
        row->PlaceAxis(point, vector);
        std::vector<std::string> texts = AngleRowTexts(index);
        texts[1] = nat110(texts[1].c_str());
        // The pointers lead into texts, which therefore has to live until the append.
        const char* columns[AngleColumnCount] = {texts[0].c_str(), texts[1].c_str(), texts[2].c_str(),
                                                 texts[3].c_str()};
        Velkor::UICOMP* added = row;
        m_camList->append(1, columns, &added);
    }
    // The arrays belong to the caller once filled, the vectors too, although the rows do not use
    // them.
    SM_free(points.points);
    SM_free(points.vectors);
    SM_free(points.leads);
    SM_free(points.tilts);
}

void InterpolateAngleList::UpdateItemColumns(Velkor::UICOMP* row)
{
    InterpolateRow* item = RowOf(row);
    // A new row keeps its text from CreateNewRow: it has no data point whose values could be
    // shown.
    if (item && !item->IsNewItem())
        SetRowTexts(row, AngleRowTexts(DataPointIndex(row)));
}

// ---- selection and focus -----------------------------------------------------------

void InterpolateAngleList::SetSelectedItem(Velkor::UICOMP* row, bool)
{
    auto* angle = dynamic_cast<InterpolateAngle*>(row);
    // SelectDataPoint makes this row's data point the builder's selected one, which is what
    // LoadFromBuilder reads. For a new row it clears the fields and answers false, so nothing is
    // loaded.
    if (angle && SelectDataPoint(row))
        angle->LoadFromBuilder();
}

// Opens the list with a row selected: the one already chosen, or else the first. ResetList calls
// this as well, with a null argument, to select a row after the list was filled again.
void InterpolateAngleList::dialog_post_constructor(DLG_cb_data_s* shown)
{
    InterpolateList::dialog_post_constructor(shown);
    CB::InterpolateAngle* builder = AngleBuilder();
    if (!m_camList || !builder)
        return;
    Velkor::UICOMP* row = m_camList->ask_selected_comp();
    if (!row && (row = GetItem(0)))
        m_camList->set_selected_comp(row, false);
    auto* angle = dynamic_cast<InterpolateAngle*>(row);
    // A new row gets -1, as its index would be that of a neighbouring data point.
    const int index = angle && !angle->IsNewItem() ? DataPointIndex(row) : -1;
    if (index >= 0 && index < builder->GetNumberOfDataPoints()) {
        // The builder's selection comes before LoadFromBuilder, which would otherwise load the
        // values of another data point.
        builder->SetSelectedItem(index);
        m_camList->set_selected_comp(row, false);
        if (Velkor::UIFW_framework* framework = ask_framework())
            framework->SetCurrentComponent(row);
        angle->LoadFromBuilder();
    }
    ShowHandles(true);
}

// Reacts to focus gained by the list itself or by the selected row, and leaves other children and
// lost focus alone. It brings the builder's selection, the box and the row's right to be deleted
// into line with the selected row.
void InterpolateAngleList::OnItemFocus(Velkor::OM::Object* component, bool gained)
{
    if (!gained || !m_camList || !IsA(component, Velkor::UICOMPClassId))
        return;
    InterpolateAngle* row = SelectedRow();
    CB::InterpolateAngle* builder = AngleBuilder();
    if (!row || !builder || (component != this && component != row))
        return;
    const int index = DataPointIndex(row);
    // The new row is tested first, since the builder holds no data point for it to ask about.
    const bool deletable = row->IsNewItem() || !builder->GetIsSystemDefined(index);
    m_camList->SetItemDeletable(row, deletable);
    if (!deletable)
        row->GetPointBlock()->hide_handle(true);
    // A new row needs its point before anything else, so the focus goes to the point block unless
    // it is already there. The builder's selection and the box stay as they are.
    if (row->IsNewItem()) {
        if (!UICOMP_has_keyboard_focus(row->GetPointBlock()))
            UIFW_ask_uifw()->SetFocus(row->GetPointBlock());
        return;
    }
    builder->SetSelectedItem(index);
    double point[3] = {0.0, 0.0, 0.0};
    double vector[3];
    builder->GetDataPoint(index, point, vector);
    ShowAnglesAt(point, builder->GetLeadAngle(index), builder->GetTiltAngle(index));
}

// Gives the points, the arrows and the box the visibility of the list, so that nothing stays in
// the graphics window when the list is hidden. The display button is hidden in either case, as
// this list does not offer it.
void InterpolateAngleList::SetCompSensitivity()
{
    const bool visible = ask_visibility();
    if (m_camList)
        for (Velkor::UICOMP* place : m_camList->ask_comps())
            if (auto* row = dynamic_cast<InterpolateAngle*>(place)) {
                row->GetPointBlock()->set_visibility(visible);
                if (row->GetAxisHandle())
                    row->GetAxisHandle()->set_visibility(visible);
            }
    if (m_gwif)
        m_gwif->set_visibility(visible);
    if (m_displayInterpolatedVectors)
        m_displayInterpolatedVectors->set_visibility(false);
}

// ---- the user's changes ----------------------------------------------------------------

void InterpolateAngleList::ShowHeldDataPoint(InterpolateAngle* row)
{
    CB::InterpolateAngle* builder = AngleBuilder();
    // A new row has nothing in the builder to go back to, so it becomes empty again.
    if (row->IsNewItem() || !builder) {
        row->ClearDataPoint();
        return;
    }
    const int index = DataPointIndex(row);
    builder->SetSelectedItem(index);
    row->LoadFromBuilder();
    // The texts are written after the row is loaded, so that fields, columns and box all show the
    // held values again.
    UpdateItemColumns(row);
    double point[3] = {0.0, 0.0, 0.0};
    double vector[3];
    builder->GetDataPoint(index, point, vector);
    ShowAnglesAt(point, builder->GetLeadAngle(index), builder->GetTiltAngle(index));
}

// Stop ends the list's update at once, Unhandled lets the base class go on without counting the
// change, and Handled counts it. Both an add and an edit reach the builder through the journal,
// and the row is brought into line with the answer afterwards.
InterpolateAngleList::RowUpdate InterpolateAngleList::UpdateRow(InterpolateAngle* row)
{
    CB::InterpolateAngle* builder = AngleBuilder();
    const int event = row->GetEventOfComponent();
    if (!builder || (event != AngleEventPoint && event != AngleEventLead && event != AngleEventTilt))
        return RowUpdate::Unhandled;
    Velkor::OM::tag_t pointTag = 0;
    double lead = 0.0;
    double tilt = 0.0;
    row->AskDataPoint(&pointTag, &lead, &tilt);
    double point[3];
    row->GetPointBlock()->ask_point(point);
    // For a change of angle no validation runs, so the corrected point is simply the row's own.
    double corrected[3] = {point[0], point[1], point[2]};
    double axis[3] = {0.0, 0.0, 1.0};
    const bool moved = event == AngleEventPoint;
    // Validation may move the picked point: what counts from here on is the corrected one, with
    // the tool axis found there.
    if (moved && !ValidateDataPoint(point, row->GetPointBlock()->GetMapView(), 0, lead, tilt, row->IsNewItem(),
                                    corrected, axis)) {
        ShowHeldDataPoint(row);
        return RowUpdate::Stop;
    }
    const InterpolateFamily family = Family();
    const bool added = row->IsNewItem();
    if (added) {
        // Angles typed first wait for the point.
        if (!moved)
            return RowUpdate::Handled;
        // The tag is asked for again once the block has its corrected place, so that the journaled
        // data point refers to that place and not to the one picked.
        row->GetPointBlock()->set_point(corrected);
        row->AskDataPoint(&pointTag, nullptr, nullptr);
        // The new data point goes after the last: with three data points its index is 3.
        const int index = builder->GetNumberOfDataPoints();
        if (int refused = JournalDataPoint(
                family, CB::InterpolateAdd,
                {index, pointTag, row->GetPointBlock()->GetMapView(), lead, tilt})) {
            ReportBuilderError(this, refused);
            ShowHeldDataPoint(row);
            return RowUpdate::Unhandled;
        }
        // The arrow is placed only now, when the builder has accepted the data point.
        row->PlaceAxis(corrected, axis);
        if (row->GetAxisHandle())
            row->GetAxisHandle()->set_visibility(ask_visibility());
        // CreateNewRow switched the button off while this row was waiting for its point.
        m_camList->set_add_button_sensitivity(true);
        // This comes before Renumber, which passes over new rows and would leave this one without
        // a number.
        row->SetNewItem(false);
        Renumber();
    } else {
        const int index = DataPointIndex(row);
        double held[3] = {0.0, 0.0, 0.0};
        double vector[3];
        builder->GetDataPoint(index, held, vector);
        // A move within the tolerance does not count as one: the point block is not touched, and
        // the edit goes out with the tag read above.
        if (moved && InterpolateSquaredDistance(corrected, held) > SamePlaceSquared) {
            if (builder->GetIsSystemDefined(index)) {
                // Moved through the list, a system-defined data point goes back silently.
                row->GetPointBlock()->set_point(held);
                ShowAnglesAt(held, lead, tilt);
                return RowUpdate::Stop;
            }
            row->GetPointBlock()->set_point(corrected);
            row->AskDataPoint(&pointTag, nullptr, nullptr);
        }
        // An edit carries no map view, unlike an add; the order of the arguments is part of the
        // journal call.
        if (int refused = JournalDataPoint(family, CB::InterpolateEdit, {index, pointTag, lead, tilt})) {
            ReportBuilderError(this, refused);
            ShowHeldDataPoint(row);
            return RowUpdate::Unhandled;
        }
    }
    // The box follows the builder's selected data point. If that gives no point, the corrected one
    // filled in beforehand remains.
    const int index = builder->GetSelectedItem();
    double shownAt[3] = {corrected[0], corrected[1], corrected[2]};
    double vector[3];
    builder->GetDataPoint(index, shownAt, vector);
    ShowAnglesAt(shownAt, lead, tilt);
    // On a curve drive a picked point can belong between other data points, so the row moves to
    // the place of the builder's selection. An edit of the angles leaves the order alone, and only
    // the texts change.
    if (DriveMethodType() == AngleCurveDrive && (moved || added))
        FollowBuilderSelection();
    else
        UpdateItemColumns(row);
    return RowUpdate::Handled;
}

// The row's change is dealt with before the buttons and the list's own events, which the base
// class handles. The call counts as handled when either part took something.
Velkor::OM::UpdateResult InterpolateAngleList::update()
{
    bool handled = false;
    auto* row = dynamic_cast<InterpolateAngle*>(ReportingRow());
    if (row && row->ask_event()) {
        const RowUpdate result = UpdateRow(row);
        // A refused point ends the update here.
        if (result == RowUpdate::Stop)
            return Velkor::OM::UpdateNotHandled;
        handled = result == RowUpdate::Handled;
    }
    const bool baseHandled = InterpolateList::update() == Velkor::OM::UpdateHandled;
    return handled || baseHandled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

void InterpolateAngleList::AngleTyped(int item)
{
    InterpolateAngle* row = SelectedRow();
    if (!row || !m_gwif)
        return;
    // Item 0 is the lead angle; the other item is the tilt angle.
    Velkor::UICOMP_double* field = item == 0 ? row->GetLeadField() : row->GetTiltField();
    field->set_value(m_gwif->AskItemValue(item));
    // The code is set before the notification, because UpdateRow reads it to learn which angle
    // changed. A value typed into the box thus takes the same path to the builder as one typed
    // into the row.
    row->SetEventOfComponent(item == 0 ? AngleEventLead : AngleEventTilt);
    // The list hears of the row's change as of the user's own.
    Velkor::UIFW_events::Notify(field, Velkor::UIFW_EVENT_CHANGED);
}

void InterpolateAngleList::LeadTypedCallback(void* list)
{
    if (auto* self = static_cast<InterpolateAngleList*>(list))
        self->AngleTyped(0);
}

void InterpolateAngleList::TiltTypedCallback(void* list)
{
    if (auto* self = static_cast<InterpolateAngleList*>(list))
        self->AngleTyped(1);
}

// Sets both angles of the selected row to 0 and keeps its point. A new row is not journaled, as
// the builder has no data point for it yet.
void InterpolateAngleList::ResetSelectedItem()
{
    InterpolateAngle* row = SelectedRow();
    CB::InterpolateAngle* builder = AngleBuilder();
    if (!row || !builder)
        return;
    Velkor::OM::tag_t pointTag = 0;
    row->AskDataPoint(&pointTag, nullptr, nullptr);
    // A result other than 0 is a refusal: the row then keeps the angles it shows, as the builder
    // does.
    if (!row->IsNewItem() &&
        JournalDataPoint(Family(), CB::InterpolateEdit, {DataPointIndex(row), pointTag, 0.0, 0.0}))
        return;
    row->SetDataPoint(pointTag, 0.0, 0.0);
    double point[3];
    row->GetPointBlock()->ask_point(point);
    ShowAnglesAt(point, 0.0, 0.0);
    UpdateItemColumns(row);
}

void InterpolateAngleList::ResetList()
{
    if (m_camList)
        for (Velkor::UICOMP* place : m_camList->ask_comps())
            if (InterpolateRow* row = RowOf(place))
                row->SetNewItem(true);
    InterpolateList::ResetList();
}

} // namespace Velkor::CamUI
