/*
 * Keeps a list of row widgets and a builder's array of path points in step, in both directions.
 * Edits go from row to builder: update() finds the row with an event, ApplyRow() reads its values
 * and journals an insert or a change, and the row's texts follow. Builder state comes back through
 * RefreshRows(), which rewrites applied rows, and SyncWithBuilder(), which also adds and deletes
 * rows. Everything rests on the new-item flag: a new row has no point in the builder, so builder
 * indexes count applied rows alone. Set the flag before renumbering, and take an index before the
 * rows above it change.
 */
#include "noncutting/CamUI_TurnAvoidancePathPointsList.hxx"

#include <cstdio>

#include "artisan/TurnAvoidanceBuilders.hxx"
#include "blocks/List.hxx"
#include "blocks/PointConstruct.hxx"
#include "drive/CamUI_StatusMessage.hxx"
#include "framecalc/Csys.hxx"
#include "framecalc/WcsOrigin.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"
#include "lathedlg/AvoidanceDisplay.hxx"
#include "noncutting/CamUI_TurnAvoidancePathPoints.hxx"
#include "tools/CamUI_ListBuilderEdits.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

namespace TPB = Velkor::CamBuilder;

// Delete and the two moves take a lone index as their argument; insert and change take an index
// followed by the ten values of a point.
constexpr int InsertPathPointOperation = 7;
constexpr int ChangePathPointOperation = 9;
constexpr int DeletePathPointOperation = 10;
constexpr int MovePathPointDownOperation = 11;
constexpr int MovePathPointUpOperation = 12;

// Zero means the builder took the operation. Callers treat any other result as a refusal code,
// hand it to ClearStatusMessage and leave or restore the rows.
int JournalPathPoints(Velkor::OM::Object* builder, int operation, std::initializer_list<Velkor::JAM::Argument> arguments)
{
    return JournalListOperation(TurnAvoidancePathPointsInterface, builder, operation, arguments);
}

// For a change, `index` is the point itself; for an insert it is the applied point just above the
// new one, or -1 when there is none. The values go by position, so their order is part of the
// journalled call.
int JournalPathPoint(Velkor::OM::Object* builder, int operation, int index, const TPB::TurnAvoidancePathPoint& v)
{
    return JournalPathPoints(builder, operation,
                             {index, v.point, v.motionType, v.feedrateMode, v.customFeedrate, v.unit, v.status,
                              v.startEventsStatus, v.startEvents, v.endEventsStatus, v.endEvents});
}

// A number as "format" shows it, cut to what a column holds.
std::string PathPointNumberText(const char* format, double value)
{
    // The buffer holds 14 characters and the terminator, and snprintf cuts the rest: 1234567890.5
    // formats as "1234567890.5000" with "%7.4f" and is kept as "1234567890.500".
    char text[TurnAvoidancePathPointsList::ColumnTextSize] = {};
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The point's coordinates in the coordinate system of `origin` and `axes` (rows X, Y, Z).
void PathPointCoordinates(Velkor::OM::tag_t point, const double origin[3], const double axes[9], double local[3])
{
    // Stays at the absolute origin when the row has no point, so the result is defined in that
    // case too.
    double position[3] = {0.0, 0.0, 0.0};
    if (point)
        POINT_ask_coordinates(point, position);
    // Each local coordinate is the offset from the origin projected on one axis row. With origin
    // (10,0,0), X row (0,1,0) and Y row (-1,0,0), the position (10,5,0) gives local X = 5 and
    // local Y = 0.
    for (int i = 0; i < 3; ++i) {
        local[i] = 0.0;
        for (int j = 0; j < 3; ++j)
            local[i] += axes[3 * i + j] * (position[j] - origin[j]);
    }
}

} // namespace

void TurnAvoidancePathPointsList::InitCreate(TPB::TurnAvoidancePathPointsBuilder* builder)
{
    InitCreateList(this, builder);
}

// Goes through the class id rather than a plain cast. The methods that read points from the result
// test it for null first.
TPB::TurnAvoidancePathPointsBuilder* TurnAvoidancePathPointsList::GetListBuilder() const
{
    return ObjectAs<TPB::TurnAvoidancePathPointsBuilder>(m_compBuilder,
                                                         Velkor::CamBuilder::TurnAvoidancePathPointsBuilderClassId);
}

TurnAvoidancePathPoints* TurnAvoidancePathPointsList::RowOf(Velkor::OM::Object* object)
{
    return ObjectAs<TurnAvoidancePathPoints>(object, Velkor::CamUI::TurnAvoidancePathPointsClassId);
}

void TurnAvoidancePathPointsList::set_default_configuration()
{
    // The base class goes first; the rest needs m_camList and is skipped without it.
    CamDataList::set_default_configuration();
    if (!m_camList)
        return;
    m_camList->SetValueOnlyLayout(true);
    m_camList->set_column_width(0, 85);
    m_camList->set_default_column_width(100);
    m_camList->set_group_expanded_state(true);
    const char* titles[Columns] = {nat110("No."), nat110("X"), nat110("Y"), nat110("Z"), nat110("Motion Type"),
                                   nat110("Feed Rate"), nat110("Unit"), nat110("Move To Point")};
    m_camList->set_columns(Columns, titles);
    // The rows listed before the columns were there show their texts again.
    RefreshRows();
    m_camList->set_app_id("TurnAvoidancePathPointsList::TurnAvoidancePathPointsList");
    // The seed is a row outside the listed ones. implement_keyboard_focus_notify() takes its image
    // when the list has the focus and no row is selected.
    m_camList->set_seed(TurnAvoidancePathPointsFactory::Create(GetListBuilder()));
    // Both callbacks are static and get `this` back as a void pointer, which they cast to this
    // very class. Pass no other pointer type here.
    m_camList->set_delete_fn(&TurnAvoidancePathPointsList::DeletePathPointRow, this);
    m_camList->set_create_fn(&TurnAvoidancePathPointsList::CreatePathPointRow, this);
    // A new row listed already waits for its point before another is added.
    bool waiting = false;
    for (Velkor::UICOMP* place : m_camList->ask_comps())
        if (TurnAvoidancePathPoints* listed = RowOf(place); listed && listed->IsNewItem())
            waiting = true;
    m_camList->set_add_button_sensitivity(!waiting);
    m_camList->ShowMoveUpDownButtons(true);
    m_camList->SetHasColumnTitles(true);
}

// ---- columns ------------------------------------------------------------------------

std::vector<std::string> TurnAvoidancePathPointsList::FormatPathPointColumns(int index,
                                                                              const TPB::TurnAvoidancePathPoint& values)
{
    std::vector<std::string> texts(Columns);
    TPB::TurnAvoidancePathPointsBuilder* builder = GetListBuilder();
    // `index` counts from 0 and the column from 1, so the point at index 0 shows "1".
    texts[0] = std::to_string(index + 1);
    double origin[3];
    double axes[9];
    double local[3];
    // Coordinates are shown in the builder's own system only if it has one and its list mode is 1;
    // otherwise the work coordinate system is used. The plane switch below counts only in the
    // first case.
    const bool byMcs = builder && builder->GetMcsTag() != 0 && builder->GetListByMode() == 1;
    if (byMcs) {
        ES_ask_csys_origin(builder->GetMcsTag(), origin);
        ES_ask_csys_axes(builder->GetMcsTag(), axes);
    } else {
        WCS_ask_origin(origin);
        WCS_ask_matrix(axes);
    }
    PathPointCoordinates(values.point, origin, axes, local);
    texts[1] = PathPointNumberText("%7.4f", local[0]);
    // Two of the three coordinates show, and the other column gets a blank. Local (3, 4, 5) shows
    // X 3.0000 and Z 5.0000 with the plane switch on, and X 3.0000 and Y 4.0000 in the other case.
    if (byMcs && builder->GetPlaneSwitch()) {
        texts[2] = " ";
        texts[3] = PathPointNumberText("%7.4f", local[2]);
    } else {
        texts[2] = PathPointNumberText("%7.4f", local[1]);
        texts[3] = " ";
    }
    static const char* const motions[] = {"Automatic", "Direct", "Radial->Axial", "Axial->Radial"};
    // The range test guards the table: a motion type outside 0 to 3 gives an empty text instead of
    // a read past its end.
    texts[4] = values.motionType >= 0 && values.motionType < 4 ? nat110(motions[values.motionType]) : "";
    const bool departure = builder && builder->GetIsDeparture() == 1;
    // A custom rate shows its number and unit. The other modes show a name that depends on
    // approach or departure, with a blank unit column.
    if (values.feedrateMode == TurnAvoidancePathPoints::CustomFeedrate) {
        static const char* const metric[] = {"##237None", "mmpm", "mmpr"};
        static const char* const inches[] = {"##238None", "ipm", "ipr"};
        // The part's units choose the table and the stored value chooses the entry: unit 1 reads
        // "ipm" in an inch part and "mmpm" otherwise.
        const bool inch = PART_ask_units(CONTEXT_ask_work_part()) == 1;
        texts[5] = PathPointNumberText("%7.4f", values.customFeedrate);
        texts[6] = values.unit >= 0 && values.unit < 3 ? nat110((inch ? inches : metric)[values.unit]) : "";
    } else {
        static const char* const departureModes[] = {"##07Rapid", "Departure", "Return", "Cut", "Custom"};
        static const char* const approachModes[] = {"##06Rapid", "Approach", "Engage", "Cut", "Custom"};
        const int mode = values.feedrateMode;
        texts[5] = mode >= 0 && mode < 5 ? nat110((departure ? departureModes : approachModes)[mode]) : "";
        texts[6] = " ";
    }
    texts[7] = nat110(values.status ? "Active" : "Inactive");
    return texts;
}

// Fills column 0 alone; the other seven stay empty until the row is applied and gets its texts
// from FormatPathPointColumns().
std::vector<std::string> TurnAvoidancePathPointsList::NewRowColumns(const char* first)
{
    std::vector<std::string> texts(Columns);
    texts[0] = nat110(first);
    return texts;
}

// A row that is not in the list has no place to write to, so the call does nothing for it.
void TurnAvoidancePathPointsList::SetRowColumns(Velkor::UICOMP* row, const std::vector<std::string>& texts)
{
    const int place = m_camList && row ? m_camList->find_index(row) : -1;
    if (place < 0)
        return;
    // These pointers borrow the characters of `texts`, which must stay unchanged until the list
    // call returns.
    std::vector<const char*> columns;
    for (const std::string& text : texts)
        columns.push_back(text.c_str());
    m_camList->set_row_texts(place, columns.data());
}

// The list takes arrays; for one row, the address of the local pointer serves as an array of
// length 1.
void TurnAvoidancePathPointsList::AppendRow(Velkor::UICOMP* row, const std::vector<std::string>& texts)
{
    std::vector<const char*> columns;
    for (const std::string& text : texts)
        columns.push_back(text.c_str());
    m_camList->append(1, columns.data(), &row);
}

// For points the builder already holds, so nothing is journalled. Clearing the flag makes the row
// count in BuilderIndexOf() and RenumberRows() from then on.
void TurnAvoidancePathPointsList::AppendAppliedRow(int index, const TPB::TurnAvoidancePathPoint& values)
{
    TurnAvoidancePathPoints* row = TurnAvoidancePathPointsFactory::Create(GetListBuilder());
    row->SetValues(values);
    row->SetNewItem(false);
    AppendRow(row, FormatPathPointColumns(index, values));
}

// New rows are passed over and keep their text: applied, new, applied reads 1, the new row's text,
// 2.
void TurnAvoidancePathPointsList::RenumberRows()
{
    if (!m_camList)
        return;
    int number = 0;
    const int places = m_camList->ask_row_count();
    for (int place = 0; place < places; ++place)
        if (TurnAvoidancePathPoints* row = RowOf(m_camList->ask_row(place)); row && !row->IsNewItem())
            m_camList->set_column(place, 0, std::to_string(++number).c_str());
}

// For a new row this is the index its point would take: below two applied rows it gives 2. A row
// that is not listed gives 0, the same as the first row, so check that it is listed where the
// difference matters.
int TurnAvoidancePathPointsList::BuilderIndexOf(const Velkor::UICOMP* row)
{
    const int place = m_camList && row ? m_camList->find_index(row) : -1;
    int index = 0;
    for (int before = 0; before < place; ++before)
        if (TurnAvoidancePathPoints* other = RowOf(m_camList->ask_row(before)); other && !other->IsNewItem())
            ++index;
    return index;
}

// ---- rows ----------------------------------------------------------------------------

void TurnAvoidancePathPointsList::PopulateList()
{
    TPB::TurnAvoidancePathPointsBuilder* builder = GetListBuilder();
    if (!builder || !m_camList)
        return;
    const std::vector<TPB::TurnAvoidancePathPoint> points = builder->GetAllPoints();
    // An empty builder still gets one new row, ready for the first point. This method only appends
    // and removes no earlier rows.
    if (points.empty()) {
        AddNewRow();
        return;
    }
    for (std::size_t i = 0; i < points.size(); ++i)
        AppendAppliedRow(static_cast<int>(i), points[i]);
}

// Creates the row without listing it: AddNewRow() appends it itself, while CreatePathPointRow()
// returns it to the list widget.
Velkor::UICOMP* TurnAvoidancePathPointsList::CreateItem()
{
    TurnAvoidancePathPoints* row = TurnAvoidancePathPointsFactory::Create(GetListBuilder());
    if (row)
        row->SetNewItem(true);
    return row;
}

Velkor::UICOMP* TurnAvoidancePathPointsList::AddNewRow()
{
    Velkor::UICOMP* row = m_camList ? CreateItem() : nullptr;
    if (!row)
        return nullptr;
    AppendRow(row, NewRowColumns("##30New"));
    // Add stays off until ApplyRow() gets this row's point into the builder or the row is deleted,
    // so only one row waits at a time.
    m_camList->set_add_button_sensitivity(false);
    return row;
}

// The create callback: `list` is the pointer registered in set_default_configuration(). The row is
// returned with its column texts rather than appended here.
Velkor::UICOMP* TurnAvoidancePathPointsList::CreatePathPointRow(void* list, std::vector<std::string>* texts)
{
    auto* self = static_cast<TurnAvoidancePathPointsList*>(list);
    Velkor::UICOMP* row = self->CreateItem();
    if (texts)
        *texts = self->NewRowColumns("##31New");
    self->RenumberRows();
    if (self->m_camList)
        self->m_camList->set_add_button_sensitivity(false);
    return row;
}

// The delete callback: 0 means the row was deleted, 1 that the builder refused and the row stays.
int TurnAvoidancePathPointsList::DeletePathPointRow(void* list, Velkor::UICOMP* row, int place)
{
    auto* self = static_cast<TurnAvoidancePathPointsList*>(list);
    TurnAvoidancePathPoints* item = RowOf(row);
    // The row must still stand at the place the caller names before its point is taken out of the
    // builder.
    const bool live = item && self->m_camList && self->m_camList->ask_row(place) == row;
    // Nothing is journalled for such a row; for a new one the builder has no point to remove. Once
    // a new row is gone, no row waits any more and Add is allowed again.
    if (!live || item->IsNewItem()) {
        if (item && item->IsNewItem() && self->m_camList)
            self->m_camList->set_add_button_sensitivity(true);
        if (row)
            OM_delete_object(row);
        return 0;
    }
    // The index is worked out while the row still counts as applied and nothing has moved. On a
    // refusal neither the flag nor the row has been touched.
    if (const int refused = JournalPathPoints(self->m_compBuilder, DeletePathPointOperation,
                                              {self->BuilderIndexOf(row)})) {
        ClearStatusMessage(refused);
        return 1;
    }
    // Numbered as if the row were gone already: it still holds its place.
    item->SetNewItem(true);
    self->RenumberRows();
    OM_delete_object(row);
    return 0;
}

// The rows at `from` and `to` change back; the observer hears nothing of it.
void TurnAvoidancePathPointsList::MoveRowsQuietly(int from, int to)
{
    // With the observer in place, putting a row back could arrive in OnMove() as a fresh move and
    // be journalled again. It is set again right after, or later moves by the user would not reach
    // the builder.
    m_camList->SetReorderObserver(nullptr);
    m_camList->move_row(from, to);
    m_camList->SetReorderObserver(this);
}

// A row moved past several applied rows moves that many places in the
// builder; a refusal of any place takes back the places taken and puts the
// row back, whatever the code, so that rows and builder keep one order.
void TurnAvoidancePathPointsList::OnMove(Velkor::UICOMP*, Velkor::UICOMP* moved, int from, int to)
{
    TurnAvoidancePathPoints* row = RowOf(moved);
    // A new row has no point to move, but moving it may still call for fresh numbers.
    if (!m_camList || !row || from == to || row->IsNewItem()) {
        RenumberRows();
        return;
    }
    // The list already shows the new order here, so the old builder index has to be worked out
    // backwards. Moving A from place 0 to 2 in A B C D gives B C A D: two applied rows passed,
    // index now 2, index before 0.
    const bool down = to > from;
    int passed = 0;
    for (int place = down ? from : to + 1; place <= (down ? to : from); ++place)
        if (TurnAvoidancePathPoints* other = RowOf(m_camList->ask_row(place)); other && other != row && !other->IsNewItem())
            ++passed;
    const int now = BuilderIndexOf(row);
    const int before = down ? now - passed : now + passed;
    for (int done = 0; done < passed; ++done) {
        // The index names the place the point goes to in this step. From 0 down past two rows the
        // steps are 1 and 2; from 3 up past two rows they are 2 and 1.
        const int index = down ? before + done + 1 : before - done - 1;
        const int refused = JournalPathPoints(m_compBuilder, down ? MovePathPointDownOperation : MovePathPointUpOperation,
                                              {index});
        if (!refused)
            continue;
        // Steps back through the `done` places already taken, with the opposite operation. If a
        // move down from 0 is refused at its second step, the point stands at 1 and one move up to
        // 0 restores it.
        for (int back = done; back > 0; --back)
            JournalPathPoints(m_compBuilder, down ? MovePathPointUpOperation : MovePathPointDownOperation,
                              {down ? before + back - 1 : before - back + 1});
        MoveRowsQuietly(to, from);
        ClearStatusMessage(refused);
        break;
    }
    RenumberRows();
}

void TurnAvoidancePathPointsList::SetSelectedItem(Velkor::UICOMP* component, bool)
{
    TurnAvoidancePathPoints* row = RowOf(component);
    if (!row)
        return;
    TPB::TurnAvoidancePathPointsBuilder* builder = GetListBuilder();
    // A new row is reset to default values whenever it is selected. An applied row instead makes
    // its point the builder's selected one, provided it is listed, since an unlisted row would
    // give index 0.
    if (row->IsNewItem()) {
        row->SetValues(TPB::TurnAvoidancePathPoint{});
    } else if (builder && m_camList && m_camList->find_index(row) >= 0) {
        builder->SetSelectedAvoidancePathPoint(BuilderIndexOf(row));
    }
    keyboard_focus_notify(row, true);
    row->FocusPoint();
}

void TurnAvoidancePathPointsList::dialog_post_constructor(DLG_cb_data_s* shown)
{
    CamDataList::dialog_post_constructor(shown);
    if (!m_camList)
        return;
    m_camList->set_column_width(7, 100);
    TurnAvoidancePathPoints* row = RowOf(m_camList->ask_selected_comp());
    TPB::TurnAvoidancePathPointsBuilder* builder = GetListBuilder();
    // The selected row may have been chosen before the dialog was shown. The builder learns the
    // selection first and the row reads from it afterwards.
    if (row && builder && !row->IsNewItem()) {
        builder->SetSelectedAvoidancePathPoint(BuilderIndexOf(row));
        row->UpdateFromBuilder();
    }
}

// ---- applying a row ------------------------------------------------------------------

// Inserts a new row that has its point, or changes the point of an applied
// one; a refused change shows the builder's point again.
bool TurnAvoidancePathPointsList::ApplyRow(TurnAvoidancePathPoints* row)
{
    TPB::TurnAvoidancePathPointsBuilder* builder = GetListBuilder();
    TPB::TurnAvoidancePathPoint values;
    row->GetValues(&values);
    // A row without a point is left alone and stays new; no message is shown, and update() reports
    // the event as not handled.
    if (!builder || values.point == 0)
        return false;
    int index = BuilderIndexOf(row);
    if (row->IsNewItem()) {
        // The insert names the applied point above: a new row below two applied rows has index 2
        // and passes 1. An empty builder gets -1.
        if (const int refused = JournalPathPoint(m_compBuilder, InsertPathPointOperation,
                                                 builder->GetNumberOfPoints() > 0 ? index - 1 : -1, values)) {
            ClearStatusMessage(refused);
            return false;
        }
        m_camList->set_add_button_sensitivity(true);
        // The flag is cleared before the renumbering, or this row would be passed over. `index`
        // stays right, because a row does not count itself.
        row->SetNewItem(false);
        RenumberRows();
    } else if (const int refused = JournalPathPoint(m_compBuilder, ChangePathPointOperation, index, values)) {
        ClearStatusMessage(refused);
        // The index is checked against the builder's count before the array is read. The kept
        // values then replace both the row's fields and its column texts.
        if (index < builder->GetNumberOfPoints()) {
            const TPB::TurnAvoidancePathPoint kept = builder->GetAllPoints()[static_cast<std::size_t>(index)];
            row->SetValues(kept);
            SetRowColumns(row, FormatPathPointColumns(index, kept));
        }
        return false;
    }
    SetRowColumns(row, FormatPathPointColumns(index, values));
    return true;
}

Velkor::OM::UpdateResult TurnAvoidancePathPointsList::update()
{
    if (!m_camList)
        return Velkor::OM::UpdateNotHandled;
    // The row the user works in is the selected one, as a click into it makes it.
    Velkor::UICOMP* changed = nullptr;
    // If several rows report an event, the last one in list order is taken.
    for (Velkor::UICOMP* place : m_camList->ask_comps())
        if (place && place->ask_event() != 0)
            changed = place;
    if (changed && changed != m_camList->ask_selected_comp())
        m_camList->set_selected_comp(changed, false);
    TurnAvoidancePathPoints* row = RowOf(changed ? changed : m_camList->ask_selected_comp());
    bool handled = false;
    if (row && row->ask_event() != 0) {
        // Changing the list mode changes the system the coordinates are shown in, so every applied
        // row is written again. No point changes, and the event is reported as not handled.
        if (row->GetAvoidanceEvent() == TurnAvoidancePathPoints::ListByEvent)
            RefreshRows();
        else
            handled = ApplyRow(row);
    } else if (ask_event() != 0) {
        handled = true;
    }
    keyboard_focus_notify(row ? static_cast<Velkor::OM::Object*>(row) : this, true);
    return handled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

void TurnAvoidancePathPointsList::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (!m_camList)
        return;
    TurnAvoidancePathPoints* selected = RowOf(m_camList->ask_selected_comp());
    // With no row selected, the seed row stands in, but only when the list itself is the one
    // reporting. Otherwise the image stays as it was.
    TurnAvoidancePathPoints* shown = selected;
    if (!shown && child == this)
        shown = RowOf(m_camList->ask_seed());
    if (!shown)
        return;
    OM__log(this);
    // A null image is stored as an empty string, so the member is never assigned from a null
    // pointer.
    set_m_activeImage(shown->GetActiveImage() ? shown->GetActiveImage() : "");
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(this, gained);
}

// ---- following the builder -----------------------------------------------------------

void TurnAvoidancePathPointsList::RefreshRows()
{
    TPB::TurnAvoidancePathPointsBuilder* builder = GetListBuilder();
    if (!builder || !m_camList)
        return;
    const std::vector<TPB::TurnAvoidancePathPoint> points = builder->GetAllPoints();
    // Counts applied rows, so the n-th of them gets the n-th point. New rows are skipped, and rows
    // beyond the last point keep what they show.
    std::size_t next = 0;
    for (Velkor::UICOMP* place : m_camList->ask_comps()) {
        TurnAvoidancePathPoints* row = RowOf(place);
        if (!row || row->IsNewItem() || next >= points.size())
            continue;
        row->SetValues(points[next]);
        SetRowColumns(row, FormatPathPointColumns(static_cast<int>(next), points[next]));
        ++next;
    }
}

// Hands the points to the rows in order, new rows included, and makes sure the selected row gets
// one if there are any. Spare rows are removed and spare points get rows of their own.
void TurnAvoidancePathPointsList::SyncWithBuilder()
{
    TPB::TurnAvoidancePathPointsBuilder* builder = GetListBuilder();
    if (!builder || !m_camList)
        return;
    const std::vector<TPB::TurnAvoidancePathPoint> points = builder->GetAllPoints();
    const std::size_t count = points.size();
    std::vector<TurnAvoidancePathPoints*> rows;
    for (Velkor::UICOMP* place : m_camList->ask_comps())
        if (TurnAvoidancePathPoints* row = RowOf(place))
            rows.push_back(row);
    TurnAvoidancePathPoints* selected = RowOf(m_camList->ask_selected_comp());
    // Without a selection the first row takes its part, so one row survives even when the builder
    // is empty.
    if (!selected && !rows.empty())
        selected = rows.front();
    std::vector<TurnAvoidancePathPoints*> aside;
    std::size_t next = 0;
    bool selectedReached = false;
    for (TurnAvoidancePathPoints* row : rows) {
        const bool isSelected = row == selected;
        selectedReached = selectedReached || isSelected;
        // With no points left, only the selected row stays. If it was applied, it loses its point
        // and events and becomes new.
        if (count == 0) {
            if (!isSelected) {
                aside.push_back(row);
            } else if (!row->IsNewItem()) {
                row->ClearPointAndEvents();
                row->SetNewItem(true);
                SetRowColumns(row, NewRowColumns("##31New"));
            }
            continue;
        }
        // The last point is kept for the selected row until it is reached.
        if (!isSelected && (next >= count || (!selectedReached && next + 1 >= count))) {
            aside.push_back(row);
            continue;
        }
        row->SetValues(points[next]);
        row->SetNewItem(false);
        SetRowColumns(row, FormatPathPointColumns(static_cast<int>(next), points[next]));
        ++next;
    }
    // Removal waits until the texts are written. Each row is marked new first, so that
    // DeletePathPointRow() does not journal a delete for a point the builder has already dropped
    // or given to another row.
    for (auto it = aside.rbegin(); it != aside.rend(); ++it) {
        (*it)->SetNewItem(true);
        m_camList->delete_index(m_camList->find_index(*it));
    }
    for (; next < count; ++next)
        AppendAppliedRow(static_cast<int>(next), points[next]);
    // Set last, because deleting a row marked new turns Add on. Add stays off only while the
    // builder is empty and a row waits for its point.
    m_camList->set_add_button_sensitivity(!(count == 0 && selected));
}

// ---- the graphics window -------------------------------------------------------------

void TurnAvoidancePathPointsList::DisplayPathPoints(bool combined)
{
    TPB::TurnAvoidancePathPointsBuilder* builder = GetListBuilder();
    if (!builder)
        return;
    const std::vector<TPB::TurnAvoidancePathPoint> points = builder->GetAllPoints();
    const int count = static_cast<int>(points.size());
    const char* kind = builder->GetIsDeparture() == 1 ? "DP" : "AP";
    // `i` counts from 1 for the labels, the builder from 0. A row without a point is not drawn but
    // keeps its number, so labels match the list.
    for (int i = 1; i <= count; ++i) {
        const TPB::TurnAvoidancePathPoint& point = points[static_cast<std::size_t>(i - 1)];
        if (!point.point)
            continue;
        const bool active = builder->IsPointActive(i - 1);
        char label[64];
        // Departure runs through the same points backwards: of three points, the first is labelled
        // AP1=DP3 and the last AP3=DP1. Brackets mark a point that is not active.
        if (combined)
            std::snprintf(label, sizeof label, active ? " %s%d=%s%d" : " (%s%d=%s%d)", "AP", i, "DP", count - i + 1);
        else
            std::snprintf(label, sizeof label, active ? " %s%d" : "(%s%d)", kind, i);
        UI_TOPR__display_smart_point(point.point, label);
    }
}

void TurnAvoidancePathPointsList::UpdateDisplay()
{
    if (TurnAvoidancePathPoints* row = m_camList ? RowOf(m_camList->ask_selected_comp()) : nullptr)
        row->UpdateDisplay();
}

} // namespace Velkor::CamUI
