/*
 * Keeps a list of threaded hole rows in step with the hole sets and the geometry builder behind
 * them. The builder's form-and-pitch source steers much of it: which entities are accepted, which
 * field of a row holds the current value, and what the columns show. A new row starts in
 * CreateRowCallback, which has NewThreadedSet make the set, lists that set and then renumbers the
 * rows behind it. Edits come in through update(), which reads the active row's event, refreshes
 * rows and columns, and then clears the event on the selected rows.
 */
#include "geometry/CamUI_ThreadedHolePositionList.hxx"

#include <algorithm>
#include <string>
#include <vector>

#include "artisan/HoleBoss.hxx"
#include "artisan/ObjectList.hxx"
#include "blocks/HolePositions.hxx"
#include "blocks/List.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_PositionLockDouble.hxx"
#include "geometry/CamUI_HolePositionJournal.hxx"
#include "geometry/CamUI_ThreadedHolePosition.hxx"
#include "kernos/Error.hxx"
#include "kernos/Format.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

namespace HPJ = HolePositionJournal;
// Value the list sets as its own event after an empty row or a new set is added. It differs from
// ThreadedRowChanged, so the two cases can be told apart.
constexpr int ThreadedRowsAdded = 2;
constexpr int ThreadedRowChanged = 1;

// Gives null for a null component and for a row of another kind, so the result has to be tested
// before use.
ThreadedHolePosition* ThreadedRowOf(Velkor::UICOMP* component) { return dynamic_cast<ThreadedHolePosition*>(component); }

// Right-aligns the number in four places, so 7 becomes three spaces and a 7, and compared as text
// it still comes before 12.
std::string ThreadedNumberText(int number)
{
    char* text = SM_sprintf("%4d", number);
    // The text is copied before it is freed; a null result becomes an empty string.
    std::string copy = text ? text : "";
    SM_free(text);
    return copy;
}

// A range test that relies on the numeric order of the PositionEvent values: whatever lies from
// Size to Standard, both included, counts as a thread change.
bool ChangedThreadOf(int event) { return event >= PositionEvent::Size && event <= PositionEvent::Standard; }

} // namespace

void ThreadedHolePositionList::InitCreate(Velkor::CamBuilder::HoleBossGeom* builder)
{
    BasePositionList::InitCreate(builder, HPJ::ThreadedHoleList);
}

// With a set the row is built on that set; without one it becomes a seed row that has only the
// geometry builder.
BasePosition* ThreadedHolePositionList::CreateSeed(Velkor::CamBuilder::HoleBossSet* set)
{
    if (set)
        return ThreadedHolePositionFactory::Create(set);
    return ThreadedHolePositionFactory::CreateOnGeometry(GetGeometryBuilder());
}

// Must match the titles given in set_default_configuration: the leading column plus the five
// values of ValueColumns.
int ThreadedHolePositionList::GetColumnNumber() { return 6; }

bool ThreadedHolePositionList::IsOwnRow(BasePosition* row) const { return ThreadedRowOf(row) != nullptr; }

// From the model, an entity must be a model feature and positively known not to be a boss. With
// other sources only a known boss is refused, so an entity that gives no answer is accepted.
bool ThreadedHolePositionList::IsAllowedGeometry(Velkor::OM::tag_t entity)
{
    if (!GetGeometryBuilder() && MACH__checking_level > 0)
        ERROR_assertion_failed(__FILE__, __LINE__, "builder != NULL");
    Velkor::IEntityInterrogator* interrogator = Velkor::IEntityInterrogatorFactory::Create(entity, 0, 3);
    bool boss = false;
    // Keeps "not a boss" apart from "no answer", since the flag stays false in both cases.
    const bool known = interrogator && interrogator->IsBoss(&boss);
    bool accepted = !(known && boss);
    if (BuilderSource() == CB::FormPitchSource::FromModel)
        accepted = interrogator && interrogator->IsModelFeature() && known && !boss;
    Velkor::IEntityInterrogatorFactory::Destroy(interrogator);
    return accepted;
}

bool ThreadedHolePositionList::IsEntityInList(Velkor::OM::tag_t entity)
{
    if (BuilderSource() == CB::FormPitchSource::FromModel)
        return IsNewFeature(entity);
    return BasePositionList::IsEntityInList(entity);
}

// From the model, the entities the base found are filtered in place, and the result of that filter
// replaces the base's answer.
bool ThreadedHolePositionList::CollectNewEntities(std::vector<Velkor::OM::tag_t>& entities)
{
    const bool found = BasePositionList::CollectNewEntities(entities);
    if (found && BuilderSource() == CB::FormPitchSource::FromModel)
        return RemoveMultiStartThreads(entities);
    return found;
}

// The size choices are refilled only after the base has passed the entity on; if it refuses, the
// rows stay untouched.
bool ThreadedHolePositionList::PassEntityToSelectedRow(Velkor::OM::tag_t entity)
{
    if (!BasePositionList::PassEntityToSelectedRow(entity))
        return false;
    for (Velkor::UICOMP* row : m_geomList->ask_selected_rows())
        if (ThreadedHolePosition* threaded = ThreadedRowOf(row))
            threaded->FillSizeChoices();
    return true;
}

// When the selected rows disagree about their length lock, the free ones are locked too. With
// locked, free, locked, the middle row becomes locked; rows that all agree are left alone.
void ThreadedHolePositionList::HarmonizeLocks()
{
    std::vector<ThreadedHolePosition*> rows;
    for (Velkor::UICOMP* row : m_geomList->ask_selected_rows())
        if (ThreadedHolePosition* threaded = ThreadedRowOf(row); threaded && threaded->GetLengthField())
            rows.push_back(threaded);
    const bool anyLocked = std::any_of(rows.begin(), rows.end(), [](auto* row) { return row->GetLengthField()->IsLocked(); });
    const bool anyFree = std::any_of(rows.begin(), rows.end(), [](auto* row) { return !row->GetLengthField()->IsLocked(); });
    if (rows.size() >= 2 && anyLocked && anyFree)
        for (ThreadedHolePosition* row : rows)
            if (!row->GetLengthField()->IsLocked())
                row->GetLengthField()->SetLocked(true);
    BasePositionList::HarmonizeLocks();
}

// Sorting by column is offered only when the threads come from the model; for other sources it is
// switched off for all columns.
void ThreadedHolePositionList::SetColumnsSortable()
{
    if (BuilderSource() == CB::FormPitchSource::FromModel)
        BasePositionList::SetColumnsSortable();
    else if (m_geomList)
        m_geomList->SetAllColumnsUnsortable();
}

BasePosition* ThreadedHolePositionList::AddNewEmptyRow()
{
    BasePosition* row = BasePositionList::AddNewEmptyRow();
    set_m_event(ThreadedRowsAdded);
    return row;
}

// Brings the selected row's size and radial engage choices back to what its set holds. It matters
// only with table data, and a row without a set is skipped.
void ThreadedHolePositionList::UpdateSelectedRowSize()
{
    if (BuilderSource() != CB::FormPitchSource::FromTable)
        return;
    ThreadedHolePosition* row = ThreadedRowOf(m_geomList->ask_selected_comp());
    CB::ThreadedHoleSet* set = row ? row->GetThreadedSet() : nullptr;
    if (!set)
        return;
    if (row->GetSizeOptions())
        row->GetSizeOptions()->set_value(set->GetSizeIndex());
    if (Velkor::UICOMP_enum* engage = row->GetRadialEngage()) {
        // The set keeps the radial engage as text, so its choice is searched by text; if none
        // matches, the shown choice stays as it is.
        const std::vector<std::string>& texts = engage->ask_choices();
        auto found = std::find(texts.begin(), texts.end(), std::string(set->GetTempRadialEngage()));
        if (found != texts.end())
            engage->set_value(static_cast<int>(found - texts.begin()));
    }
}

// Returns tap drill size, length, pitch, form and rotation in that order; callers address them by
// index. The set must not be null, whereas a missing builder only leaves the form name empty.
std::vector<std::string> ThreadedHolePositionList::ValueColumns(Velkor::CamBuilder::HoleBossSet* set)
{
    const int source = BuilderSource();
    const bool fromTool = source == CB::FormPitchSource::FromTool;
    auto* threaded = dynamic_cast<CB::ThreadedHoleSet*>(set);
    CB::HoleBossGeom* builder = GetGeometryBuilder();
    std::string form = builder ? builder->GetFormName(set->GetForm()) : std::string();
    // From the tool, pitch and form both show this text instead of values; from a table, the form
    // column shows the thread standard instead.
    if (fromTool)
        form = nat110("From Tool");
    else if (source == CB::FormPitchSource::FromTable && threaded)
        form = threaded->GetThreadTableStandard();
    return {ValueText(set->GetTapDrill()), ValueText(set->GetThreadLength()),
            fromTool ? std::string(nat110("From Tool")) : ValueText(set->GetPitch()), form,
            GetRotationName(set->GetRotation())};
}

// Does nothing for a null row, a row without a set or a row that is not in the list. With
// fromFields, tap drill size and length come from the row's fields instead of its set.
void ThreadedHolePositionList::RewriteRowColumns(ThreadedHolePosition* row, bool fromFields)
{
    CB::HoleBossSet* set = row ? row->GetSet() : nullptr;
    const int place = set ? m_geomList->find_index(row) : -1;
    if (place < 0)
        return;
    std::vector<std::string> values = ValueColumns(set);
    if (fromFields) {
        const int source = BuilderSource();
        // From a table or the model the diameter is read from the lock field, otherwise from the
        // plain one. The length differs: only the model source uses its lock field, so a table row
        // mixes both kinds.
        const bool locked = source == CB::FormPitchSource::FromTable || source == CB::FormPitchSource::FromModel;
        values[0] = ValueText(locked ? row->GetDiameterField()->GetValue() : row->GetDiameterValue()->ask_value());
        values[1] = ValueText(source == CB::FormPitchSource::FromModel ? row->GetLengthField()->GetValue()
                                                                       : row->GetLengthValue()->ask_value());
    }
    // Shifted by one because column 0 holds the row number: values[0], the tap drill size, goes to
    // column 1.
    for (std::size_t column = 0; column < values.size(); ++column)
        m_geomList->set_column(place, static_cast<int>(column) + 1, values[column].c_str());
}

void ThreadedHolePositionList::UpdateRowColumns(BasePosition* row) { RewriteRowColumns(ThreadedRowOf(row), false); }

// Carries the builder's changed pitch, form and rotation to each threaded row and its set. The
// builder's three change flags decide what is copied, and with none set the call ends at once.
void ThreadedHolePositionList::ApplyFormPitchChanges()
{
    CB::HoleBossGeom* builder = GetGeometryBuilder();
    if (!builder || (!builder->GetPitchChanged() && !builder->GetRotationChanged() && !builder->GetFormChanged()))
        return;
    const bool fromTable = BuilderSource() == CB::FormPitchSource::FromTable;
    for (Velkor::UICOMP* component : m_geomList->ask_comps()) {
        ThreadedHolePosition* row = ThreadedRowOf(component);
        if (!row)
            continue;
        // Runs before the set is checked, so rows without a set get their choices refilled too.
        // The tables are filled before the choices, and the row's thread data is updated last.
        if (fromTable && builder->GetFormChanged()) {
            row->FillStandardChoices();
            row->FillSizeTable();
            row->FillSizeChoices();
            row->FillRadialEngageTable();
            row->FillRadialEngageChoices();
            row->UpdateFromThreadTable();
        }
        CB::HoleBossSet* set = row->GetSet();
        if (!set)
            continue;
        if (builder->GetPitchChanged())
            set->SetPitch(builder->GetPitch());
        if (builder->GetFormChanged()) {
            set->SetForm(builder->GetForm());
            set->SetFormUserDefined(builder->GetFormUserDefined());
            set->SetFormIsTapered(builder->GetFormIsTapered());
        }
        if (builder->GetRotationChanged())
            set->SetRotation(builder->GetRotation());
        RewriteRowColumns(row, false);
    }
    // Cleared only after the loop, because each row tests these flags; clearing them earlier would
    // leave later rows unchanged.
    builder->SetPitchChanged(false);
    builder->SetRotationChanged(false);
    builder->SetFormChanged(false);
}

// The active row's event decides for the whole selection: if its thread changed, each selected
// threaded row is refreshed from the thread table.
void ThreadedHolePositionList::UpdateSelectedRows()
{
    const std::vector<Velkor::UICOMP*> selected = m_geomList->ask_selected_rows();
    BasePosition* active = GetActiveRow();
    if (active && ChangedThreadOf(active->GetEvent()))
        for (Velkor::UICOMP* row : selected)
            if (ThreadedHolePosition* threaded = ThreadedRowOf(row))
                threaded->UpdateFromThreadTable();
    // Comes after the refresh, so that the columns show the new field values.
    for (Velkor::UICOMP* row : selected)
        RewriteRowColumns(ThreadedRowOf(row), true);
}

// Handles the one row the list reports as updated, which need not be among the selected rows that
// UpdateSelectedRows covers.
void ThreadedHolePositionList::ApplyListChanges()
{
    int updatedPlace = -1;
    ThreadedHolePosition* row = ThreadedRowOf(m_geomList->find_updated(&updatedPlace));
    if (!row)
        return;
    if (ChangedThreadOf(row->GetEvent()))
        row->UpdateFromThreadTable();
    RewriteRowColumns(row, true);
}

// Each set gets its size index, looked up from its size, before the rows are built from the sets.
void ThreadedHolePositionList::PopulateList()
{
    Velkor::UICOMPJA_list* list = GetJournalledList();
    for (int index = 0; list && index < list->Size(); ++index) {
        auto* set = dynamic_cast<CB::HoleBossSet*>(OM_ask_object_of_tag(list->At(index)));
        CB::HoleBossGeom* builder = GetGeometryBuilder();
        if (set && builder)
            set->SetSizeIndex(builder->GetHoleSizeIndex(set->GetSize()));
    }
    PopulatePlainList();
}

// From a table, the standard of the builder's form at the row's choice: the
// seed row's own list may still hold what it was made with under another source.
std::string ThreadedHolePositionList::NewSetStandard(ThreadedHolePosition* reference, int source)
{
    // Only the table source needs the detour through the form's standards; otherwise the text of
    // the row's own choice is used.
    if (source != CB::FormPitchSource::FromTable)
        return reference->GetSelectedChoiceText(reference->GetStandard());
    const std::vector<std::string> standards = reference->StandardsOfForm();
    const int choice = reference->GetStandard()->ask_value();
    // A choice outside the list gives an empty standard: with three standards, 0 to 2 are valid
    // and 3 is not.
    return choice >= 0 && choice < static_cast<int>(standards.size()) ? standards[static_cast<std::size_t>(choice)]
                                                                      : std::string();
}

// Makes a set from the reference row's fields and the builder's pitch, rotation and form through a
// journalled call. Returns null when the builder or reference is missing, the call is refused or
// the result is not a threaded set.
CB::HoleBossSet* ThreadedHolePositionList::NewThreadedSet(ThreadedHolePosition* reference)
{
    CB::HoleBossGeom* builder = GetGeometryBuilder();
    if (!builder || !reference)
        return nullptr;
    const int source = BuilderSource();
    // Same choice of fields as in RewriteRowColumns, here applied to the depth as well.
    const bool locked = source == CB::FormPitchSource::FromTable || source == CB::FormPitchSource::FromModel;
    const double diameter =
        locked ? reference->GetDiameterField()->GetValue() : reference->GetDiameterValue()->ask_value();
    const double depth = locked ? reference->GetDepthField()->GetValue() : reference->GetDepthValue()->ask_value();
    const double length = source == CB::FormPitchSource::FromModel ? reference->GetLengthField()->GetValue()
                                                                   : reference->GetLengthValue()->ask_value();
    const int sizeChoice = reference->GetSizeOptions()->ask_value();
    const std::string size = builder->GetNthHoleSize(sizeChoice);
    const std::string engage = reference->GetSelectedChoiceText(reference->GetRadialEngage());
    const std::string standard = NewSetStandard(reference, source);
    const char* userForm = builder->GetFormUserDefined();
    // Filled in by the call; while it is 0 there is no object to look up.
    Velkor::OM::tag_t made = 0;
    // Refused, no set comes out, and no row is made for it.
    if (!AcceptedOrReported(
            this, Journalled(HPJ::HoleBossGeom)
                      ->Call(HPJ::NewThreadedHoleSet,
                             {OM_ask_object_tag(builder), 1, m_activeEntity, diameter, depth, 0,
                              reference->GetMajorDiameter()->ask_value(), reference->GetMinorDiameter()->ask_value(),
                              length, size, engage, builder->GetPitch(), builder->GetRotation(), builder->GetForm(),
                              std::string(userForm ? userForm : ""), standard, reference->GetDepthLimit()->ask_value(),
                              &made})))
        return nullptr;
    auto* set = made ? dynamic_cast<CB::ThreadedHoleSet*>(OM_ask_object_of_tag(made)) : nullptr;
    if (!set)
        return nullptr;
    // The call received the size as text, so the index is stored separately. UpdateSelectedRowSize
    // later reads this index and the radial engage from the set.
    set->SetSizeIndex(sizeChoice);
    set->SetTempRadialEngage(engage.c_str());
    set->SetTempDepth(depth);
    set_m_event(ThreadedRowsAdded);
    return set;
}

// Static callback of the list block; client is the list itself. Returns null, and so no row,
// without an active entity, a journalled list, or a set that could be made and listed.
Velkor::UICOMP* ThreadedHolePositionList::CreateRowCallback(void* client, std::vector<std::string>* texts)
{
    auto* self = static_cast<ThreadedHolePositionList*>(client);
    Velkor::UICOMPJA_list* list = self ? self->GetJournalledList() : nullptr;
    if (!self || !self->m_activeEntity || !list)
        return nullptr;
    // The selected row serves as the pattern for the new one; without a threaded row selected, the
    // seed row does.
    ThreadedHolePosition* reference = ThreadedRowOf(self->m_geomList->ask_selected_comp());
    if (!reference)
        reference = ThreadedRowOf(self->m_geomList->ask_seed());
    const int place = reference ? self->m_geomList->find_index(reference) : -1;
    // Index of the reference row, or -1 if it is not in the list. With r = 2 the set is listed at
    // index 3 and the row gets number 4; with r = -1 they are 0 and 1.
    const int r = place < 0 ? -1 : self->GetRowIndex(place);
    CB::HoleBossSet* set = self->NewThreadedSet(reference);
    if (!set || !self->ListNewSet(r + 1, set))
        return nullptr;
    BasePosition* row = self->CreateSeed(set);
    // Creation shows the builder's pitch, form and rotation.
    CB::HoleBossGeom* builder = self->GetGeometryBuilder();
    std::vector<std::string> columns = self->ValueColumns(set);
    if (self->BuilderSource() != CB::FormPitchSource::FromTool) {
        columns[2] = ValueText(builder->GetPitch());
        if (self->BuilderSource() != CB::FormPitchSource::FromTable)
            columns[3] = builder->GetFormName(builder->GetForm());
    }
    columns[4] = self->GetRotationName(builder->GetRotation());
    // Inserted last, because indexes 2, 3 and 4 above count without the number column.
    columns.insert(columns.begin(), ThreadedNumberText(r + 2));
    if (texts)
        *texts = columns;
    row->SetNumberText(r + 2);
    // The new row is not in the list yet, so the row now at r + 1 is the one behind it. With r =
    // 2, the row at index 3 changes from number 4 to 5.
    for (int index = r + 1; BasePosition* after = self->GetRow(index); ++index) {
        self->m_geomList->set_column(self->m_geomList->find_index(after), 0, ThreadedNumberText(index + 2).c_str());
        after->ShowNumber(index + 2);
    }
    row->set_visibility(true);
    return row;
}

// After the base has moved the row, numbering is redone from both its old and its new place, and
// the moved row is selected again.
void ThreadedHolePositionList::OnMove(Velkor::UICOMP* list, Velkor::UICOMP* row, int from, int to)
{
    BasePositionList::OnMove(list, row, from, to);
    const int moved = GetRowIndex(to);
    if (moved < 0 || !GetGeometryBuilder())
        return;
    Renumber(GetRowIndex(from));
    Renumber(moved);
    m_geomList->set_selected_comp(m_geomList->ask_row(to), false);
}

void ThreadedHolePositionList::set_default_configuration()
{
    BasePositionList::set_default_configuration();
    if (!m_compBuilder || !m_geomList)
        return;
    // The titles follow the column order: the first belongs to column 0, the rest to the values of
    // ValueColumns in turn.
    ConfigureListBlock({"Geometry", "Tap Drill Size", "Length", "##04Pitch", "Form", "Rotation"},
                       "Velkor::CamUI::ThreadedHolePositionList", &CreateRowCallback);
}

// An emptied list gets a new empty row. Otherwise m_newEmptyItemStatus decides: unset, the changes
// go to rows and columns; set, only the active row is refreshed from the thread table.
Velkor::OM::UpdateResult ThreadedHolePositionList::update()
{
    bool handled = false;
    if (m_geomList && m_geomList->ask_event()) {
        BasePosition* active = GetActiveRow();
        if (m_geomList->ask_row_count() == 0) {
            AddNewEmptyRow();
        } else if (!m_newEmptyItemStatus) {
            ApplyListChanges();
            UpdateSelectedRows();
        } else if (active) {
            active->UpdateFromThreadTable();
        }
        // Read before the events are cleared below.
        const int event = active ? active->GetEvent() : 0;
        if (event == PositionEvent::Size || event == PositionEvent::RadialEngage)
            set_m_event(ThreadedRowChanged);
        // A new standard also triggers the form and pitch pass, which acts only if the builder has
        // a change flag set.
        if (event == PositionEvent::Standard) {
            set_m_event(ThreadedRowChanged);
            ApplyFormPitchChanges();
        }
        // Resets the events so that the next update does not treat the same change as new.
        for (Velkor::UICOMP* row : m_geomList->ask_selected_rows())
            if (BasePosition* position = dynamic_cast<BasePosition*>(row))
                position->SetEvent(0);
        handled = true;
    }
    // Evaluated on its own line so the base update runs even when the event was already handled;
    // inside the || below it would be skipped.
    const bool baseHandled = BasePositionList::update() == Velkor::OM::UpdateHandled;
    return handled || baseHandled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

// On gaining focus the parent is told first, then the base; a loss goes to the base alone.
void ThreadedHolePositionList::focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (gained)
        if (Velkor::UICOMP* parent = ask_parent())
            parent->focus_notify(child, gained);
    BasePositionList::focus_notify(child, gained);
}

} // namespace Velkor::CamUI
