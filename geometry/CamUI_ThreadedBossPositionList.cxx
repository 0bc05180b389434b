/*
 * Keeps a list block of threaded boss rows in step with the host's list of boss sets and with the
 * geometry builder's form-and-pitch source. Creation stores the builder, fetches the host's list
 * and makes the rows; configuration later gives the block its columns and the callback that adds
 * rows. Edits arrive through update(), which refreshes the edited row, then the selected rows, and
 * clears the row events last because the earlier steps read them. Column text comes from the sets
 * or from the row's fields, depending on the caller, and the source decides whether the locked or
 * the plain field counts.
 */
#include "geometry/CamUI_ThreadedBossPositionList.hxx"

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
#include "geometry/CamUI_ThreadedBossPosition.hxx"
#include "kernos/Error.hxx"
#include "kernos/Format.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

namespace HPJ = HolePositionJournal;
// The two codes this list passes to set_m_event: 2 after a row or set has been added, 1 after the
// active row reported a size change.
constexpr int BossRowsAdded = 2;
constexpr int BossRowChanged = 1;

// Null for a null component and for one that is not a threaded boss row, so callers can pass on
// whatever the list block returns and test the result once.
ThreadedBossPosition* BossRowOf(Velkor::UICOMP* component) { return dynamic_cast<ThreadedBossPosition*>(component); }

// Pads the number to four places, so 7 becomes three spaces and a 7, and 12 two spaces and 12. The
// buffer from SM_sprintf is copied before it is freed; a null buffer gives an empty text.
std::string BossNumberText(int number)
{
    char* text = SM_sprintf("%4d", number);
    std::string copy = text ? text : "";
    SM_free(text);
    return copy;
}

// A range test that leans on the numbering of PositionEvent: whatever lies from Size through
// Standard counts as a thread change. A new event value placed between the two would join it.
bool ChangedBossThreadOf(int event) { return event >= PositionEvent::Size && event <= PositionEvent::Standard; }

} // namespace

// The order matters: the builder is stored first because PopulateList and the seed rows ask for
// it, and init has to attach the host's list before PopulateList walks it. Without a builder
// nothing is set up at all.
void ThreadedBossPositionList::InitCreate(Velkor::CamBuilder::HoleBossGeom* builder)
{
    if (!builder)
        return;
    set_m_compBuilder(builder);
    Velkor::OM::tag_t list = 0;
    // A query: unanswered, no list, which the list block says.
    static_cast<void>(Journalled(HPJ::HoleBossGeom)->Call(HPJ::ThreadedBossList, {OM_ask_object_tag(builder), &list}));
    init(list ? dynamic_cast<Velkor::OM::MethodicObject*>(OM_ask_object_of_tag(list)) : nullptr);
    PopulateList();
    post_init();
}

// With a set the row is bound to that set. Without one the row knows only the geometry builder,
// which is the state of a list's seed.
BasePosition* ThreadedBossPositionList::CreateSeed(Velkor::CamBuilder::HoleBossSet* set)
{
    if (set)
        return ThreadedBossPositionFactory::Create(set);
    return ThreadedBossPositionFactory::CreateOnGeometry(GetGeometryBuilder());
}

// The row number in column 0 plus the five texts of ValueColumns. It has to agree with the six
// titles given to ConfigureListBlock.
int ThreadedBossPositionList::GetColumnNumber() { return 6; }

bool ThreadedBossPositionList::IsOwnRow(BasePosition* row) const { return BossRowOf(row) != nullptr; }

// Two different tests. With the source From Model the entity must be a model feature that the
// interrogator positively calls a boss. With the other sources an entity is turned down only when
// the interrogator answers and says it is no boss; one it cannot classify is accepted.
bool ThreadedBossPositionList::IsAllowedGeometry(Velkor::OM::tag_t entity)
{
    if (!GetGeometryBuilder() && MACH__checking_level > 0)
        ERROR_assertion_failed(__FILE__, __LINE__, "builder != NULL");
    Velkor::IEntityInterrogator* interrogator = Velkor::IEntityInterrogatorFactory::Create(entity, 0, 3);
    bool boss = false;
    const bool known = interrogator && interrogator->IsBoss(&boss);
    bool accepted = !(known && !boss);
    if (BuilderSource() == CB::FormPitchSource::FromModel)
        accepted = interrogator && interrogator->IsModelFeature() && known && boss;
    // The interrogator made above is released here, on the one way out. A return added between the
    // two calls would leave it undestroyed.
    Velkor::IEntityInterrogatorFactory::Destroy(interrogator);
    return accepted;
}

bool ThreadedBossPositionList::IsEntityInList(Velkor::OM::tag_t entity)
{
    if (BuilderSource() == CB::FormPitchSource::FromModel)
        return IsNewFeature(entity);
    return BasePositionList::IsEntityInList(entity);
}

// The multi-start filter runs only when the base class found something and the threads come from
// the model. Its answer then replaces the base answer, so the result can turn false after entities
// were found.
bool ThreadedBossPositionList::CollectNewEntities(std::vector<Velkor::OM::tag_t>& entities)
{
    const bool found = BasePositionList::CollectNewEntities(entities);
    if (found && BuilderSource() == CB::FormPitchSource::FromModel)
        return RemoveMultiStartThreads(entities);
    return found;
}

// Brings the length locks of the selected rows to one state before the base class deals with its
// own fields. A mixed selection ends up locked: with locked, free, locked, the middle row is
// locked too. A single row, or rows that already agree, stay as they are.
void ThreadedBossPositionList::HarmonizeLocks()
{
    std::vector<ThreadedBossPosition*> rows;
    for (Velkor::UICOMP* row : m_geomList->ask_selected_rows())
        if (ThreadedBossPosition* threaded = BossRowOf(row); threaded && threaded->GetLengthField())
            rows.push_back(threaded);
    const bool anyLocked = std::any_of(rows.begin(), rows.end(), [](auto* row) { return row->GetLengthField()->IsLocked(); });
    const bool anyFree = std::any_of(rows.begin(), rows.end(), [](auto* row) { return !row->GetLengthField()->IsLocked(); });
    if (rows.size() >= 2 && anyLocked && anyFree)
        for (ThreadedBossPosition* row : rows)
            if (!row->GetLengthField()->IsLocked())
                row->GetLengthField()->SetLocked(true);
    BasePositionList::HarmonizeLocks();
}

// Sorting is left to the base class for threads from the model; with the other sources it is
// switched off for all columns.
void ThreadedBossPositionList::SetColumnsSortable()
{
    if (BuilderSource() == CB::FormPitchSource::FromModel)
        BasePositionList::SetColumnsSortable();
    else if (m_geomList)
        m_geomList->SetAllColumnsUnsortable();
}

BasePosition* ThreadedBossPositionList::AddNewEmptyRow()
{
    BasePosition* row = BasePositionList::AddNewEmptyRow();
    set_m_event(BossRowsAdded);
    return row;
}

// Puts the size choice of the selected row back to the index its set holds, which undoes a choice
// the set did not take. A row without a set is left alone.
void ThreadedBossPositionList::UpdateSelectedRowSize()
{
    if (BuilderSource() != CB::FormPitchSource::FromTable)
        return;
    ThreadedBossPosition* row = BossRowOf(m_geomList->ask_selected_comp());
    if (row && row->GetSet() && row->GetSizeOptions())
        row->GetSizeOptions()->set_value(row->GetSet()->GetSizeIndex());
}

// Not a plain getter: a form index past the end is written back as 0 to the set and to the
// builder. With 5 boss forms, index 5 becomes 0 and the first form's name is returned. From Tool
// skips the correction.
std::string ThreadedBossPositionList::CorrectedFormName(Velkor::CamBuilder::HoleBossSet* set)
{
    CB::HoleBossGeom* builder = GetGeometryBuilder();
    if (!builder)
        return {};
    if (BuilderSource() != CB::FormPitchSource::FromTool && set->GetForm() >= builder->GetNumBossForm()) {
        set->SetForm(0);
        builder->SetCurrentForm(0);
    }
    return builder->GetNthBossForm(set->GetForm());
}

// The texts for columns 1 to 5, in the order of the titles: diameter, length, pitch, form,
// rotation. The row number is left out, so callers shift the index by one or insert the number in
// front.
std::vector<std::string> ThreadedBossPositionList::ValueColumns(Velkor::CamBuilder::HoleBossSet* set)
{
    CB::HoleBossGeom* builder = GetGeometryBuilder();
    const bool fromTool = BuilderSource() == CB::FormPitchSource::FromTool;
    const std::string tool = nat110("From Tool");
    return {ValueText(set->GetDiameter()), ValueText(set->GetThreadLength()), fromTool ? tool : ValueText(set->GetPitch()),
            fromTool ? tool : std::string(builder ? builder->GetNthBossForm(set->GetForm()) : ""),
            GetRotationName(set->GetRotation())};
}

// With `fromFields` false the columns show what the set holds; with true, diameter and length come
// from the row's fields and so include edits the set may not have. A row without a set, or not in
// the list block, is skipped.
void ThreadedBossPositionList::RewriteRowColumns(ThreadedBossPosition* row, bool fromFields)
{
    CB::HoleBossSet* set = row ? row->GetSet() : nullptr;
    const int place = set ? m_geomList->find_index(row) : -1;
    if (place < 0)
        return;
    std::vector<std::string> values = ValueColumns(set);
    // Index 3 is the form. Correcting it here means that redrawing a row can also change the set's
    // form and the builder's current one.
    if (BuilderSource() != CB::FormPitchSource::FromTool)
        values[3] = CorrectedFormName(set);
    // The diameter is read from the locked field for From Table and From Model, the length only
    // for From Model. A row from the table therefore pairs a locked diameter with a plain length.
    if (fromFields) {
        const int source = BuilderSource();
        const bool locked = source == CB::FormPitchSource::FromTable || source == CB::FormPitchSource::FromModel;
        values[0] = ValueText(locked ? row->GetDiameterField()->GetValue() : row->GetDiameterValue()->ask_value());
        values[1] = ValueText(source == CB::FormPitchSource::FromModel ? row->GetLengthField()->GetValue()
                                                                       : row->GetLengthValue()->ask_value());
    }
    for (std::size_t column = 0; column < values.size(); ++column)
        m_geomList->set_column(place, static_cast<int>(column) + 1, values[column].c_str());
}

void ThreadedBossPositionList::UpdateRowColumns(BasePosition* row) { RewriteRowColumns(BossRowOf(row), false); }

// Pushes the builder's changed pitch, form and rotation into each row's set and redraws the row.
// Each value travels only if its own changed flag is up, so a new pitch leaves the forms and
// rotations of the sets alone.
void ThreadedBossPositionList::ApplyFormPitchChanges()
{
    CB::HoleBossGeom* builder = GetGeometryBuilder();
    if (!builder || (!builder->GetPitchChanged() && !builder->GetRotationChanged() && !builder->GetFormChanged()))
        return;
    const bool fromTable = BuilderSource() == CB::FormPitchSource::FromTable;
    for (Velkor::UICOMP* component : m_geomList->ask_comps()) {
        ThreadedBossPosition* row = BossRowOf(component);
        if (!row)
            continue;
        // The table is refilled before the choices that are read from it, and the dimensions are
        // looked up last. This comes before the test for a set, so that a row without one also
        // gets the new form's sizes.
        if (fromTable && builder->GetFormChanged()) {
            row->FillBossSizeTable();
            row->FillSizeChoices();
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
    // The flags come down only after the loop, since each row tests them; lowered inside it, the
    // rows after the first would miss the change.
    builder->SetPitchChanged(false);
    builder->SetRotationChanged(false);
    builder->SetFormChanged(false);
}

// The event of the active row speaks for the whole selection: if it was a thread change, each
// selected row looks its dimensions up again before the columns are rewritten from the fields.
void ThreadedBossPositionList::UpdateSelectedRows()
{
    const std::vector<Velkor::UICOMP*> selected = m_geomList->ask_selected_rows();
    BasePosition* active = GetActiveRow();
    if (active && ChangedBossThreadOf(active->GetEvent()))
        for (Velkor::UICOMP* row : selected)
            if (ThreadedBossPosition* threaded = BossRowOf(row))
                threaded->UpdateFromThreadTable();
    for (Velkor::UICOMP* row : selected)
        RewriteRowColumns(BossRowOf(row), true);
}

// Handles the one row the list block reports as updated. Only the diameter and length columns are
// rewritten, from the fields; pitch, form and rotation are not touched here.
void ThreadedBossPositionList::ApplyListChanges()
{
    int updatedPlace = -1;
    ThreadedBossPosition* row = BossRowOf(m_geomList->find_updated(&updatedPlace));
    if (!row)
        return;
    if (ChangedBossThreadOf(row->GetEvent()))
        row->UpdateFromThreadTable();
    CB::HoleBossSet* set = row->GetSet();
    const int place = set ? m_geomList->find_index(row) : -1;
    if (place < 0)
        return;
    const int source = BuilderSource();
    const bool locked = source == CB::FormPitchSource::FromTable || source == CB::FormPitchSource::FromModel;
    m_geomList->set_column(
        place, 1, ValueText(locked ? row->GetDiameterField()->GetValue() : row->GetDiameterValue()->ask_value()).c_str());
    m_geomList->set_column(place, 2,
                           ValueText(source == CB::FormPitchSource::FromModel ? row->GetLengthField()->GetValue()
                                                                              : row->GetLengthValue()->ask_value())
                               .c_str());
}

// Size indices are worked out again from the size names before the rows are made, because an index
// only means something against the builder's present size table.
void ThreadedBossPositionList::PopulateList()
{
    Velkor::UICOMPJA_list* list = GetJournalledList();
    CB::HoleBossGeom* builder = GetGeometryBuilder();
    if (!list || !builder || !m_geomList)
        return;
    for (int index = 0; index < list->Size(); ++index)
        if (auto* set = dynamic_cast<CB::HoleBossSet*>(OM_ask_object_of_tag(list->At(index))))
            set->SetSizeIndex(builder->GetBossSizeIndex(set->GetSize()));
    AppendRowsOfJournalledList();
}

// Asks the host for a new boss set with the dimensions of the reference row and the thread data of
// the builder. Which field of a pair is read follows the source, as in RewriteRowColumns. Null
// means that no set was made and the caller must not add a row.
CB::HoleBossSet* ThreadedBossPositionList::NewThreadedBossSet(ThreadedBossPosition* reference)
{
    CB::HoleBossGeom* builder = GetGeometryBuilder();
    if (!builder || !reference)
        return nullptr;
    const int source = BuilderSource();
    const bool locked = source == CB::FormPitchSource::FromTable || source == CB::FormPitchSource::FromModel;
    const double diameter =
        locked ? reference->GetDiameterField()->GetValue() : reference->GetDiameterValue()->ask_value();
    const double height = locked ? reference->GetDepthField()->GetValue() : reference->GetDepthValue()->ask_value();
    const double length = source == CB::FormPitchSource::FromModel ? reference->GetLengthField()->GetValue()
                                                                   : reference->GetLengthValue()->ask_value();
    const int sizeChoice = reference->GetSizeOptions()->ask_value();
    const std::string size = builder->GetNthBossSize(sizeChoice);
    Velkor::OM::tag_t made = 0;
    // Refused, no set comes out, and no row is made for it.
    if (!AcceptedOrReported(
            this, Journalled(HPJ::HoleBossGeom)
                      ->Call(HPJ::NewThreadedBossSet,
                             {OM_ask_object_tag(builder), 1, m_activeEntity, diameter, height, 0,
                              reference->GetMajorDiameter()->ask_value(), reference->GetMinorDiameter()->ask_value(),
                              length, size, builder->GetPitch(), builder->GetRotation(), builder->GetForm(),
                              std::string(builder->GetFormUserDefined()), &made})))
        return nullptr;
    auto* set = made ? dynamic_cast<CB::HoleBossSet*>(OM_ask_object_of_tag(made)) : nullptr;
    if (!set)
        return nullptr;
    // The size index and the temporary depth are not among the arguments of the call above, so
    // they are stored on the set once it exists.
    set->SetSizeIndex(sizeChoice);
    set->SetTempDepth(height);
    set_m_event(BossRowsAdded);
    return set;
}

// Places the new set just after the reference row. A reference at row index 2 gives r = 2: the set
// goes to index 3 and its row shows 4. With no reference in the block r is -1, so the set goes to
// index 0 and shows 1.
Velkor::UICOMP* ThreadedBossPositionList::CreateRowCallback(void* client, std::vector<std::string>* texts)
{
    auto* self = static_cast<ThreadedBossPositionList*>(client);
    Velkor::UICOMPJA_list* list = self ? self->GetJournalledList() : nullptr;
    if (!self || !self->m_activeEntity || !list)
        return nullptr;
    ThreadedBossPosition* reference = BossRowOf(self->m_geomList->ask_selected_comp());
    if (!reference)
        reference = BossRowOf(self->m_geomList->ask_seed());
    const int place = reference ? self->m_geomList->find_index(reference) : -1;
    const int r = place < 0 ? -1 : self->GetRowIndex(place);
    CB::HoleBossSet* set = self->NewThreadedBossSet(reference);
    if (!set || !self->ListNewSet(r + 1, set))
        return nullptr;
    BasePosition* row = self->CreateSeed(set);
    // Creation shows the builder's pitch, form and rotation.
    CB::HoleBossGeom* builder = self->GetGeometryBuilder();
    std::vector<std::string> columns = self->ValueColumns(set);
    // A form index past the builder's boss forms falls back to the first form for the text; the
    // builder itself is not changed here.
    const int form = builder->GetForm() < builder->GetNumBossForm() ? builder->GetForm() : 0;
    columns[2] = ValueText(builder->GetPitch());
    columns[3] = builder->GetNthBossForm(form);
    columns[4] = self->GetRotationName(builder->GetRotation());
    columns.insert(columns.begin(), BossNumberText(r + 2));
    if (texts)
        *texts = columns;
    row->SetNumberText(r + 2);
    // The new row is not yet in the block, so index r + 1 is still the old follower. With r = 2
    // the row at index 3 goes from 4 to 5, and so on to the end.
    for (int index = r + 1; BasePosition* after = self->GetRow(index); ++index) {
        self->m_geomList->set_column(self->m_geomList->find_index(after), 0, BossNumberText(index + 2).c_str());
        after->ShowNumber(index + 2);
    }
    row->set_visibility(true);
    return row;
}

// Both ends of the move are renumbered after the base class has moved the set, and the moved row
// is selected again. A target that is not a row stops after the base step.
void ThreadedBossPositionList::OnMove(Velkor::UICOMP* list, Velkor::UICOMP* row, int from, int to)
{
    BasePositionList::OnMove(list, row, from, to);
    const int moved = GetRowIndex(to);
    if (moved < 0 || !GetGeometryBuilder())
        return;
    Renumber(GetRowIndex(from));
    Renumber(moved);
    m_geomList->set_selected_comp(m_geomList->ask_row(to), false);
}

void ThreadedBossPositionList::set_default_configuration()
{
    BasePositionList::set_default_configuration();
    if (!m_compBuilder || !m_geomList)
        return;
    ConfigureListBlock({"Geometry", "Diameter", "Length", "##03Pitch", "Form", "Rotation"},
                       "Velkor::CamUI::ThreadBossPositionList", &CreateRowCallback);
    // The rows made at creation came before the list block had its columns.
    for (int index = 0; BasePosition* row = GetRow(index); ++index)
        RewriteValueColumns(row);
}

// An emptied list gets a fresh row. Otherwise edits are applied to the rows, unless a new empty
// item is pending; then only the active row is refreshed from the thread table.
Velkor::OM::UpdateResult ThreadedBossPositionList::update()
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
        if (active && active->GetEvent() == PositionEvent::Size)
            set_m_event(BossRowChanged);
        // This has to come last: the steps above and the size test read these events, and one left
        // standing would be taken for a new change next time.
        for (Velkor::UICOMP* row : m_geomList->ask_selected_rows())
            if (BasePosition* position = dynamic_cast<BasePosition*>(row))
                position->SetEvent(0);
        handled = true;
    }
    const bool baseHandled = BasePositionList::update() == Velkor::OM::UpdateHandled;
    return handled || baseHandled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

// Gained focus is announced to the parent before the base class handles it; lost focus stays with
// the base class.
void ThreadedBossPositionList::focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (gained)
        if (Velkor::UICOMP* parent = ask_parent())
            parent->focus_notify(child, gained);
    BasePositionList::focus_notify(child, gained);
}

} // namespace Velkor::CamUI
