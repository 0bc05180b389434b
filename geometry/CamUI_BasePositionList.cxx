/*
 * Keeps the position rows, the journalled list of sets and the graphics display in step. update()
 * hands a pick to SelectorEvent; CollectNewEntities parts new entities from those a row already
 * holds, and the list block's create callback, such as CreatePlainRow, makes and lists a set
 * before PassEntityToSelectedRow adds the entity. m_activeEntity carries the entity into that
 * callback, so it must be set first. Row numbers are one-based over the non-null rows and are
 * rewritten after insertions, moves and deletions. m_newEmptyItemStatus marks a list that holds
 * only its "New" row.
 */
#include "geometry/CamUI_BasePositionList.hxx"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "artisan/HoleBoss.hxx"
#include "artisan/ObjectList.hxx"
#include "blocks/HolePositions.hxx"
#include "blocks/List.hxx"
#include "blocks/Selection.hxx"
#include "frameset/GraphicsDisplay.hxx"
#include "frameset/Manip.hxx"
#include "frameset/OverrideColour.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ObjectListJournal.hxx"
#include "framework/CamUI_PositionLockDouble.hxx"
#include "geometry/CamUI_BasePosition.hxx"
#include "geometry/CamUI_HolePositionJournal.hxx"
#include "geometry/CamUI_IHoleBossListener.hxx"
#include "kernos/Error.hxx"
#include "kernos/Format.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machenv/FloorMillingSwitches.hxx"
#include "navis/Navigation.hxx"
#include "numera/Tolerance.hxx"
#include "vellum/Entities.hxx"
#include "vellum/EntityType.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

namespace HPJ = HolePositionJournal;

// The place of `tag` in the journalled list, -1 when the list does not hold it.
int ListPlaceOf(const Velkor::UICOMPJA_list* list, Velkor::OM::tag_t tag)
{
    // A linear search by tag. Callers ask again after a change to the list, since a move or
    // removal shifts the places.
    for (int at = 0; at < list->Size(); ++at)
        if (list->At(at) == tag)
            return at;
    return -1;
}

// Filter triples of what a position is made from.
constexpr Velkor::SEL_filter_triple_s PointTriple{2, -1, 0};
constexpr Velkor::SEL_filter_triple_s ArcTriple{5, -1, 0};
constexpr Velkor::SEL_filter_triple_s Type16Triple{16, -1, -1};
constexpr Velkor::SEL_filter_triple_s CircularEdgeTriple{70, 3, 3};
constexpr Velkor::SEL_filter_triple_s CylindricalFaceTriple{70, 2, 22};
// These are compared with the type and subtype RM_ask_entity_type_and_subtype gives, and must
// agree with the first numbers of the triples above: a circular edge is 70 with subtype 3 here and
// {70, 3, 3} there.
constexpr int PositionPointType = 2;
constexpr int PositionArcType = 5;
constexpr int PositionType16 = 16;
constexpr int PositionFaceOrEdgeType = 70;
constexpr int CircularEdgeSubtype = 3;
constexpr int CylindricalFaceSubtype = 2;
constexpr int RejectedPositionType = 149;

constexpr int PointGeometry = 2;
constexpr int CylinderGeometry = 4;
// The answer that lets a type change go ahead. The confirm methods also return it without asking
// when there are no positions to lose.
constexpr int TypeChangeAccepted = -2;
// The dot product of two opposite unit vectors; ManipulatorEvent compares the old and new axis
// with it.
constexpr double TurnedOver = -1.0; // cos(pi)

// The interrogator's geometry type of an entity, -1 when it cannot tell.
int PositionGeometryTypeOf(Velkor::OM::tag_t entity, int mode)
{
    Velkor::IEntityInterrogator* interrogator = Velkor::IEntityInterrogatorFactory::Create(entity, 0, mode);
    int type = -1;
    // A failed query may have written to type, so it is set back to -1. The interrogator is given
    // back after a failure as well.
    if (interrogator && !interrogator->GetGeometryTypeOfEntity(&type))
        type = -1;
    Velkor::IEntityInterrogatorFactory::Destroy(interrogator);
    return type;
}

bool PointsWithinDistance(const double a[3], const double b[3], double tolerance)
{
    // The limit itself counts as within: (0,0,0) and (3,4,0) are 5 apart and pass with a tolerance
    // of 5.
    const double dx = a[0] - b[0];
    const double dy = a[1] - b[1];
    const double dz = a[2] - b[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz) <= tolerance;
}

// Null and components of another class both give null, so callers can pass an empty list entry or
// an absent selection straight in and test only the result.
BasePosition* PositionRowOf(Velkor::UICOMP* component) { return dynamic_cast<BasePosition*>(component); }

std::string PositionColumnNumber(int number)
{
    // The width of 4 pads on the left, so 9 and 10 become "   9" and "  10" and also compare in
    // numeric order as text, up to 9999.
    char* text = SM_sprintf("%4d", number);
    std::string copy = text ? text : "";
    SM_free(text);
    return copy;
}

} // namespace

// ---- creation ------------------------------------------------------------------

void BasePositionList::InitCreate(Velkor::CamBuilder::HoleBossGeom* builder, int listOperation)
{
    // Without a builder nothing is initialised. Otherwise the builder is stored before init, so
    // that it is already there for whatever initialisation calls.
    if (!builder)
        return;
    set_m_compBuilder(builder);
    Velkor::OM::tag_t list = 0;
    // A query: unanswered, no list, which the list block says.
    static_cast<void>(Journalled(HPJ::HoleBossGeom)->Call(listOperation, {OM_ask_object_tag(builder), &list}));
    init(list ? dynamic_cast<Velkor::OM::MethodicObject*>(OM_ask_object_of_tag(list)) : nullptr);
    post_init();
}

void BasePositionList::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* list = dynamic_cast<Velkor::UICOMPJA_list*>(data);
    // Without a journalled list the rows could not stand for sets: the list
    // stays empty, and says so, rather than stopping the host.
    if (!list)
        ERROR_note(__FILE__, __LINE__, " Builder(UICOMPJA_list)needs to be provided for list creation");
    create_tree(list, true);
    // Each of the three children is made only if create_tree has not already supplied it, so a
    // list block or selector from the tree is not replaced.
    if (!m_selector)
        set_m_selector(Velkor::UICOMP_selectionFactory::Create(true, "select_hole_boss", ""));
    if (!m_locationCSYS)
        set_m_locationCSYS(Velkor::UICOMP_manipFactory::Create(""));
    if (!m_geomList)
        set_m_geomList(
            Velkor::UICOMP_listFactory::Create(nullptr, this, "", GetColumnNumber(), nullptr, nullptr, nullptr));
    if (!list)
        return;
    // The list is held by tag, not by pointer; GetJournalledList looks the object up at each use.
    // A tag of 0 means there is no list, and methods that need one then do nothing.
    m_journalledList = OM_ask_object_tag(list);
}

void BasePositionList::implement_destroy()
{
    // Slots can be 0, because HighlightRow clears the slot of an entity it takes off without
    // shortening the array.
    for (int i = 0; i < m_highlightEntities.length; ++i)
        if (m_highlightEntities[i])
            DSS_HILT_unhighlight_object(m_highlightEntities[i]);
    set_m_highlightEntities_length(0);
    m_journalledList = 0;
    // The list block holds this object as its observer, so the link is cut here before the object
    // goes; otherwise a later reorder would call into a destroyed list.
    if (m_geomList)
        m_geomList->SetReorderObserver(nullptr);
}

Velkor::CamBuilder::HoleBossGeom* BasePositionList::GetGeometryBuilder() const
{
    return dynamic_cast<CB::HoleBossGeom*>(m_compBuilder);
}

Velkor::UICOMPJA_list* BasePositionList::GetJournalledList() const
{
    return m_journalledList ? dynamic_cast<Velkor::UICOMPJA_list*>(OM_ask_object_of_tag(m_journalledList)) : nullptr;
}

int BasePositionList::BuilderType() const
{
    CB::HoleBossGeom* builder = GetGeometryBuilder();
    // Without a builder the list behaves as one of plain holes, so the threaded cases in the
    // filter and table methods are not taken.
    return builder ? builder->GetType() : CB::HoleBossKind::Hole;
}

int BasePositionList::BuilderSource() const
{
    CB::HoleBossGeom* builder = GetGeometryBuilder();
    return builder ? builder->GetFormPitchSource() : CB::FormPitchSource::Specify;
}

void BasePositionList::ConfigureListBlock(const std::vector<const char*>& titles, const char* applicationId,
                                          Velkor::UICOMP_list_create_cb create)
{
    // Collects the translated titles in one contiguous array, because set_columns takes a count
    // and a pointer. The number of titles thus sets the number of columns, with the row number in
    // column 0.
    std::vector<const char*> translated;
    for (const char* title : titles)
        translated.push_back(nat110(title));
    m_geomList->set_columns(static_cast<int>(translated.size()), translated.data());
    m_geomList->set_app_id(applicationId);
    // An existing seed is kept. The seed is made without a set and serves CreatePlainRow and
    // GetActiveRow when no row is selected.
    if (!m_geomList->ask_seed())
        m_geomList->set_seed(CreateSeed(nullptr));
    // Both callbacks are plain functions and get this object as their client pointer, which they
    // cast back to BasePositionList.
    m_geomList->set_delete_fn(&BasePositionList::DeleteRowCallback, this);
    m_geomList->set_create_fn(create, this);
    m_geomList->SetAddButtonVisible(false);
    m_geomList->SetHasColumnTitles(true);
    m_geomList->ShowMoveUpDownButtons(true);
    m_geomList->SetReorderObserver(this);
    m_geomList->SetMultipleEdit(true);
    m_geomList->SetDeleteJaItemDuringDeleteItem(true);
    // The stand-in's row list has no binding to a journalled list: the rows
    // of the sets the list already holds are made as the binding would ask.
    if (m_geomList->ask_row_count() == 0)
        AppendRowsOfJournalledList();
}

void BasePositionList::AppendRowsOfJournalledList()
{
    Velkor::UICOMPJA_list* list = GetJournalledList();
    // The number follows the place in the journalled list, so an entry that is no set leaves a
    // gap: with sets at places 0 and 2 the rows are numbered 1 and 3.
    for (int index = 0; list && index < list->Size(); ++index) {
        auto* set = dynamic_cast<CB::HoleBossSet*>(OM_ask_object_of_tag(list->At(index)));
        if (!set)
            continue;
        BasePosition* row = CreateSeed(set);
        std::vector<std::string> texts = ValueColumns(set);
        texts.insert(texts.begin(), PositionColumnNumber(index + 1));
        // Taken before ToStringArray empties texts; FreeStringArray needs this count afterwards to
        // free the strings.
        const int columns = static_cast<int>(texts.size());
        char** array = row->ToStringArray(texts);
        Velkor::UICOMP* rows[] = {row};
        m_geomList->append(1, array, rows);
        row->FreeStringArray(columns, array);
        row->ShowNumber(index + 1);
    }
}

// The base list has no value columns, so its rows carry the number alone. RewriteValueColumns and
// the row creation both take their texts from here, in column order from column 1.
std::vector<std::string> BasePositionList::ValueColumns(Velkor::CamBuilder::HoleBossSet*) { return {}; }

// The base list makes no sets, and CreatePlainRow then creates no row.
Velkor::CamBuilder::HoleBossSet* BasePositionList::NewSet(BasePosition*) { return nullptr; }

std::string BasePositionList::ValueText(double value)
{
    // Four decimals in a width of at least 8: 12.5 becomes " 12.5000". A longer number widens the
    // text and is not cut.
    char* text = SM_sprintf("%8.4f", value);
    std::string copy = text ? text : "";
    SM_free(text);
    return copy;
}

Velkor::UICOMP* BasePositionList::CreatePlainRow(void* client, std::vector<std::string>* texts)
{
    // A create callback for the list block. It needs the active entity that SelectorEvent sets
    // around creation; without it, or without a journalled list, it makes no row.
    auto* self = static_cast<BasePositionList*>(client);
    Velkor::UICOMPJA_list* list = self ? self->GetJournalledList() : nullptr;
    if (!self || !self->m_activeEntity || !list)
        return nullptr;
    // The new row goes after the selected row, whose values NewSet may take over. With nothing
    // selected the seed is the reference.
    BasePosition* reference = PositionRowOf(self->m_geomList->ask_selected_comp());
    if (!reference)
        reference = PositionRowOf(self->m_geomList->ask_seed());
    const int place = reference ? self->m_geomList->find_index(reference) : -1;
    // With the reference at index 2, the new set is inserted at 3 and shown as number 4. A
    // reference that is not in the list gives -1, so the set goes to place 0 and is number 1.
    const int r = place < 0 ? -1 : self->GetRowIndex(place);
    CB::HoleBossSet* set = self->NewSet(reference);
    // The set has to be in the journalled list before its row exists. If it is refused there,
    // returning null keeps a row from appearing that the builder's list does not know.
    if (!set || !self->ListNewSet(r + 1, set))
        return nullptr;
    BasePosition* row = self->CreateSeed(set);
    std::vector<std::string> columns = self->ValueColumns(set);
    columns.insert(columns.begin(), PositionColumnNumber(r + 2));
    if (texts)
        *texts = columns;
    row->SetNumberText(r + 2);
    // The rows after the reference row move one place down.
    for (int index = r + 1; BasePosition* after = self->GetRow(index); ++index) {
        // The new row is not in the list block yet, so the row now at index r + 1 will end one
        // further down and gets index + 2 as its number. In the example above, the old number 4 at
        // index 3 becomes 5.
        self->m_geomList->set_column(self->m_geomList->find_index(after), 0, PositionColumnNumber(index + 2).c_str());
        after->ShowNumber(index + 2);
    }
    row->set_visibility(true);
    return row;
}

// ---- what the hole and boss lists share -------------------------------------

bool BasePositionList::IsOwnRow(BasePosition* row) const { return row != nullptr; }

Velkor::OM::UpdateResult BasePositionList::PlainListUpdate()
{
    // Leaves the event to others when the list block has none, so a derived update can go on to
    // its other children.
    if (!m_geomList || !m_geomList->ask_event())
        return Velkor::OM::UpdateNotHandled;
    // A list that has just lost its last row gets the "New" row back, selected. With only that row
    // present there are no values to refresh, which is why the other branch tests the flag.
    if (m_geomList->ask_row_count() == 0) {
        BasePosition* row = AddNewEmptyRow();
        m_geomList->set_selected_comp(row, true);
    } else if (!m_newEmptyItemStatus) {
        UpdateSelectedRows();
        // Makes the next pass through update() rewrite the columns of the row the list block
        // reports as updated.
        set_m_isListChanged(true);
    }
    return Velkor::OM::UpdateHandled;
}

void BasePositionList::RenumberMovedRows(int from, int to)
{
    // Serves a move by one place, where just two rows change numbers. Moving from 3 to 2 without
    // empty places gives moved 2 and other 3, so they become numbers 3 and 4; moving down, the
    // other row is the one above.
    const int moved = GetRowIndex(to);
    if (moved < 0 || !GetGeometryBuilder())
        return;
    const int other = to < from ? moved + 1 : moved - 1;
    Renumber(moved);
    Renumber(other);
    m_geomList->set_selected_comp(m_geomList->ask_row(to), false);
}

void BasePositionList::RewriteValueColumns(BasePosition* row)
{
    if (!row || !row->GetSet() || !IsOwnRow(row))
        return;
    // A row that is not in the list has a negative place and is left alone. The values start at
    // column 1 because column 0 holds the row number.
    const int place = m_geomList->find_index(row);
    const std::vector<std::string> values = ValueColumns(row->GetSet());
    for (std::size_t column = 0; place >= 0 && column < values.size(); ++column)
        m_geomList->set_column(place, static_cast<int>(column) + 1, values[column].c_str());
}

void BasePositionList::PopulatePlainList()
{
    // A missing journalled list is treated like an empty one, so the user still gets a "New" row.
    Velkor::UICOMPJA_list* list = GetJournalledList();
    if (!list || list->Size() == 0)
        AddNewEmptyRow();
    else
        AppendRowsOfJournalledList();
}

Velkor::CamBuilder::HoleBossSet* BasePositionList::NewPlainSet(BasePosition* reference, bool hole)
{
    CB::HoleBossGeom* builder = GetGeometryBuilder();
    if (!builder)
        return nullptr;
    // The new set starts with the values shown in the reference row's fields, or 0 where the row
    // or its field is missing. The depth limit is taken over for holes only; bosses get 0.
    const double diameter = reference && reference->GetDiameterField() ? reference->GetDiameterField()->GetValue() : 0.0;
    const double depth = reference && reference->GetDepthField() ? reference->GetDepthField()->GetValue() : 0.0;
    const int limit = hole && reference && reference->GetDepthLimit() ? reference->GetDepthLimit()->ask_value() : 0;
    Velkor::OM::tag_t made = 0;
    // Refused, no set comes out, and no row is made for it.
    if (!AcceptedOrReported(this, Journalled(HPJ::HoleBossGeom)
                                      ->Call(HPJ::NewPlainSet, {OM_ask_object_tag(builder), 1, m_activeEntity, diameter,
                                                                depth, 0, limit, &made})))
        return nullptr;
    // A call that succeeds without filling in the tag also gives null, and the caller then makes
    // no row.
    return made ? dynamic_cast<CB::HoleBossSet*>(OM_ask_object_of_tag(made)) : nullptr;
}

bool BasePositionList::TakesByBossAnswer(Velkor::OM::tag_t entity, bool bosses)
{
    Velkor::IEntityInterrogator* interrogator = Velkor::IEntityInterrogatorFactory::Create(entity, 0, 1);
    bool boss = false;
    const bool known = interrogator && interrogator->IsBoss(&boss);
    Velkor::IEntityInterrogatorFactory::Destroy(interrogator);
    // An entity the interrogator cannot judge is let through, whichever kind the list takes. Only
    // a definite answer can turn it down: a boss is refused by a hole list and a non-boss by a
    // boss list.
    if (!known)
        return true;
    return bosses ? boss : !boss;
}

// ---- rows ----------------------------------------------------------------------

int BasePositionList::GetRowIndex(int position)
{
    // Turns a place in the list block into an index that skips empty entries. With entries {A,
    // empty, B}, place 2 gives index 1, and GetRow(1) gives B. A place outside the block comes
    // back unchanged, so -1 stays -1.
    const std::vector<Velkor::UICOMP*> rows = m_geomList ? m_geomList->ask_comps() : std::vector<Velkor::UICOMP*>{};
    if (position < 0 || position >= static_cast<int>(rows.size()))
        return position;
    int index = 0;
    for (int i = 0; i < position; ++i)
        index += rows[static_cast<std::size_t>(i)] ? 1 : 0;
    return index;
}

BasePosition* BasePositionList::GetRow(int index)
{
    // The counterpart of GetRowIndex: index counts the entries that are not null. Past the last
    // row the answer is null, which the loops over rows in this class use as their end.
    int live = 0;
    for (Velkor::UICOMP* row : m_geomList ? m_geomList->ask_comps() : std::vector<Velkor::UICOMP*>{}) {
        if (!row)
            continue;
        if (live++ == index)
            return PositionRowOf(row);
    }
    return nullptr;
}

BasePosition* BasePositionList::AddNewEmptyRow()
{
    BasePosition* row = CreateSeed(nullptr);
    // There is at least one column, so texts[0] exists even if GetColumnNumber gives 0. The
    // remaining columns stay empty.
    std::vector<std::string> texts(static_cast<std::size_t>(std::max(GetColumnNumber(), 1)));
    texts[0] = nat110("##14New");
    char** array = row->ToStringArray(texts);
    Velkor::UICOMP* rows[] = {row};
    m_geomList->append(1, array, rows);
    // Set before UpdateManipulator and left on until SelectorEvent replaces the row; meanwhile the
    // type changes need no confirmation and PlainListUpdate rewrites no values.
    set_m_newEmptyItemStatus(true);
    // The count is worked out again from the column number, because ToStringArray has emptied
    // texts by now.
    row->FreeStringArray(std::max(GetColumnNumber(), 1), array);
    UpdateManipulator();
    return row;
}

void BasePositionList::UpdateSelectedRows()
{
    for (Velkor::UICOMP* row : m_geomList->ask_selected_rows())
        if (BasePosition* position = PositionRowOf(row))
            UpdateRowColumns(position);
}

void BasePositionList::Renumber(int index)
{
    // index is zero-based over the non-null rows and the shown number is one higher. The column
    // and the label in the graphics window are written together, so they cannot differ. An index
    // without a row is ignored.
    BasePosition* row = GetRow(index);
    const int place = row ? m_geomList->find_index(row) : -1;
    if (place < 0)
        return;
    m_geomList->set_column(place, 0, PositionColumnNumber(index + 1).c_str());
    row->ShowNumber(index + 1);
}

// ---- selection filter ----------------------------------------------------------

void BasePositionList::SetFilterTriples(const std::vector<int>& kinds)
{
    std::vector<Velkor::SEL_filter_triple_s> triples;
    // Snapping to points is switched on only when kind 0 is among the kinds; otherwise the user
    // could still snap to points that the filter does not list.
    bool points = false;
    for (int kind : kinds) {
        switch (kind) {
        case 0:
            triples.push_back(PointTriple);
            points = true;
            break;
        case 1:
            triples.push_back(ArcTriple);
            break;
        case 2:
            triples.push_back(Type16Triple);
            break;
        case 3:
            triples.push_back(CircularEdgeTriple);
            break;
        // Kind 4 comes here, as would any number outside 0 to 3.
        default:
            triples.push_back(CylindricalFaceTriple);
            break;
        }
    }
    m_selector->allow_point_snaping(points ? 1 : 0, 2);
    // Replaces the selector's filter with just these triples. An empty set of kinds passes a count
    // of 0.
    Velkor::SEL_enable_filter_triples(m_selector->ask_filter(), static_cast<int>(triples.size()), triples.data(), 0);
}

void BasePositionList::SetDefaultSelectionFilter()
{
    if (!m_selector)
        return;
    // A threaded type that reads its form from the model drops circular edges and points from the
    // choice. The other combinations allow all five kinds.
    const int type = BuilderType();
    const bool threaded = type == CB::HoleBossKind::ThreadedHole || type == CB::HoleBossKind::ThreadedBoss;
    if (threaded && BuilderSource() == CB::FormPitchSource::FromModel)
        SetFilterTriples({1, 2, 4});
    else
        SetFilterTriples({1, 2, 4, 3, 0});
}

void BasePositionList::SetSelectionFilterForEntity(Velkor::OM::tag_t entity)
{
    if (!entity || !m_selector)
        return;
    // Narrows the filter to the kind of one entity, so later picks are of the same kind as the
    // first. UpdateSelectionStepStatus widens it again once the builder has no sets.
    int type = 0;
    int subtype = 0;
    RM_ask_entity_type_and_subtype(entity, &type, &subtype);
    if (type == PositionPointType)
        SetFilterTriples({0});
    else if (type == PositionArcType)
        SetFilterTriples({1});
    else if (type == PositionType16)
        SetFilterTriples({2});
    else if (type == PositionFaceOrEdgeType && subtype == CircularEdgeSubtype)
        SetFilterTriples({3});
    else if (type == PositionFaceOrEdgeType && subtype == CylindricalFaceSubtype)
        SetFilterTriples({4});
    else {
        // The assertion is for a type outside the known ones. Type 70 with another subtype is a
        // known type without a matching kind, so it gets the empty filter without the assertion.
        if (type != PositionFaceOrEdgeType && MACH__checking_level > 0)
            ERROR_assertion_failed(__FILE__, __LINE__, "Unknow RM entity type, implementation missing?");
        SetFilterTriples({});
    }
}

bool BasePositionList::AcceptsEntity(Velkor::OM::tag_t entity)
{
    if (OBJ_ask_entity_type(entity) == RejectedPositionType)
        return false;
    // The dialog's active list decides, which need not be this one. Without a dialog that
    // implements the interface, or without an active list, the entity is turned down.
    auto* shown = dynamic_cast<IHoleBossPositionDialog*>(DialogOf(this));
    BasePositionList* active = shown ? shown->GetActivePositionList() : nullptr;
    return active && active->IsAllowedGeometry(entity);
}

bool BasePositionList::filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate)
{
    // The manipulator takes no entities as input, so nothing offered to it gets through.
    if (field && field == m_locationCSYS)
        return false;
    // The stand-in's selection has no entity callback of its own: the list
    // that holds it applies it to what the selection offers.
    if (field && field == m_selector && candidate && !AcceptsEntity(*candidate))
        return false;
    return Velkor::UICOMP::filter(field, candidate);
}

void BasePositionList::snap_filter(Velkor::UICOMP* client, int snapType, bool* allowed)
{
    if (client && client == m_locationCSYS) {
        // The caller may pass no place for the answer. The return keeps the base class from
        // overruling the refusal for the manipulator.
        if (allowed)
            *allowed = false;
        return;
    }
    Velkor::UICOMP::snap_filter(client, snapType, allowed);
}

// ---- highlight and colour ------------------------------------------------------

void BasePositionList::AppendHighlight(Velkor::OM::tag_t entity)
{
    set_m_highlightEntities(m_highlightEntities.length, entity);
}

void BasePositionList::RefreshHighlight(bool highlight)
{
    // Clears what was recorded as highlighted before it looks at the selection, so an entity of a
    // row no longer selected does not stay lit. With highlight false it stops after clearing.
    DSS_REFRSH_refresh_display();
    for (int i = 0; i < m_highlightEntities.length; ++i)
        if (m_highlightEntities[i]) {
            DSS_HILT_unhighlight_object(m_highlightEntities[i]);
            set_m_highlightEntities(i, 0);
        }
    set_m_highlightEntities_length(0);
    if (!highlight || !m_geomList)
        return;
    // HighlightRow fills the array again as it goes, so the record starts from length 0 and
    // matches the rows selected now.
    for (Velkor::UICOMP* row : m_geomList->ask_selected_rows())
        HighlightRow(PositionRowOf(row), true);
}

void BasePositionList::HighlightRow(BasePosition* row, bool on)
{
    CB::HoleBossSet* set = row ? row->GetSet() : nullptr;
    if (!set)
        return;
    const std::vector<Velkor::OM::tag_t> entities = set->GetEntities();
    if (on) {
        for (Velkor::OM::tag_t entity : entities) {
            if (!entity)
                continue;
            DSS_HILT_highlight_object(entity);
            // Recorded so that RefreshHighlight and implement_destroy can take the highlight off
            // later, even when the row is gone.
            AppendHighlight(entity);
            DSS_OCL_set_override_color(&entity, 1, CCD_ask_hole_boss_geo_col());
        }
        double origin[3];
        double axes[9];
        // The coordinate system is a temporary display drawn only when the set has a frame; origin
        // and axes are not set otherwise.
        if (set->AskToolAxisFrame(origin, axes))
            DSS_TEMP_display_coordinate_system(origin, axes, 4);
        return;
    }
    for (Velkor::OM::tag_t entity : entities) {
        DSS_HILT_unhighlight_object(entity);
        for (int i = 0; i < m_highlightEntities.length; ++i)
            if (m_highlightEntities[i] == entity) {
                // The slot is set to 0 and not removed, so the other entries keep their places;
                // the loops that clear highlights skip zeros. The override colour stays on the
                // entity until ColorRow is called with on false.
                set_m_highlightEntities(i, 0);
                break;
            }
    }
    DSS_REFRSH_refresh_display();
}

void BasePositionList::ColorAllRows(bool on)
{
    for (Velkor::UICOMP* row : m_geomList ? m_geomList->ask_comps() : std::vector<Velkor::UICOMP*>{})
        if (row)
            ColorRow(PositionRowOf(row), on);
}

void BasePositionList::ColorRow(BasePosition* row, bool on)
{
    CB::HoleBossSet* set = row ? row->GetSet() : nullptr;
    if (!set)
        return;
    // Off writes colour 0 to the same entities that on gives the hole/boss colour. A row without a
    // set has no entities and is left out above.
    const int colour = on ? CCD_ask_hole_boss_geo_col() : 0;
    for (Velkor::OM::tag_t entity : set->GetEntities())
        DSS_OCL_set_override_color(&entity, 1, colour);
}

// ---- selection steps and rows ---------------------------------------------------

void BasePositionList::UpdateSelectionStepStatus()
{
    CB::HoleBossGeom* builder = GetGeometryBuilder();
    // The builder's sets count here, not the rows, so the "New" row does not pass for a position.
    // Without sets the filter goes back to the full choice for the type.
    const bool hasSets = builder && !builder->GetSets().empty();
    if (!hasSets)
        SetDefaultSelectionFilter();
    if (m_selector)
        m_selector->SetStepStatus(hasSets ? 1 : 0);
}

void BasePositionList::EnsureSelectedRow()
{
    if (!m_geomList || m_geomList->ask_selected_comp())
        return;
    // Takes the last non-null row, so that a following creation adds the new row at the end and
    // not at the front. A selection that already exists is kept.
    const std::vector<Velkor::UICOMP*> rows = m_geomList->ask_comps();
    for (int place = static_cast<int>(rows.size()) - 1; place >= 0; --place)
        if (rows[static_cast<std::size_t>(place)]) {
            m_geomList->set_selected_comp(m_geomList->ask_row(place), false);
            return;
        }
}

std::string BasePositionList::GetRotationName(int rotation)
{
    if (rotation == 0)
        return "Right-hand";
    if (rotation == 1)
        return "Left-hand";
    return "None";
}

void BasePositionList::ApplyFormPitchChanges() {}

int BasePositionList::ConfirmPitchFormTypeChange()
{
    // With no rows, or just the "New" row, there is nothing to lose and the change is accepted
    // without a question. Otherwise the user's answer is returned as it is, and no position is
    // removed here.
    if (!m_geomList || m_geomList->ask_row_count() == 0 || m_newEmptyItemStatus)
        return TypeChangeAccepted;
    return MT_user_controlled_message("Manufacturing_ThreadMilling_PitchFormTypeChange", 2, "Type Change",
                                      "Changing the Type will remove all the selected geometry and its data.", true,
                                      0);
}

int BasePositionList::ConfirmHoleBossTypeChange()
{
    // Differs from the form change above in that an accepted answer also clears the positions
    // before it returns, so the caller may change the type at once.
    if (!m_geomList || m_geomList->ask_row_count() == 0 || m_newEmptyItemStatus)
        return TypeChangeAccepted;
    const int answer = MT_user_controlled_message("Manufacturing_ThreadMilling_HoleBossTypeChange", 1, "Type Change",
                                                  "The selected geometry and its data will be lost.\nDo you want to proceed?",
                                                  true, 1);
    // A set the builder keeps keeps the type too: the rows still stand for the builder's sets.
    if (answer == TypeChangeAccepted && !ClearPositions())
        return HoleBossNoAnswer;
    return answer;
}

void BasePositionList::UpdateSelectedRowSize() {}

bool BasePositionList::CollectNewEntities(std::vector<Velkor::OM::tag_t>& entities)
{
    // Entities that a row already holds do not go into the result; their row indices go into
    // m_indicesOfFeatures, and SelectorEvent selects those rows when nothing new was picked.
    entities.clear();
    const std::vector<Velkor::OM::tag_t> picked = m_selector->flatten();
    if (picked.empty())
        return false;
    if (picked.size() == 1) {
        const int row = FindRowOfEntity(picked[0]);
        if (row >= 0) {
            // A single pick on a known row starts the index list over, so exactly that row is
            // selected.
            set_m_indicesOfFeatures_length(0);
            SetIndexOfFeature(0, row);
        } else {
            entities.push_back(picked[0]);
        }
    } else {
        // The picks of one go must share a geometry type. The first pick sets it, even if a row
        // already holds that entity.
        int reference = PositionGeometryTypeOf(picked[0], 1);
        for (Velkor::OM::tag_t entity : picked) {
            const int row = FindRowOfEntity(entity);
            if (row >= 0) {
                SetIndexOfFeature(GetNumIndicesOfFeatures(), row);
                continue;
            }
            const int type = PositionGeometryTypeOf(entity, 1);
            if (type == reference) {
                // Cylinders win over other types, and points give way to whatever differs. For
                // point, cylinder, cylinder, point, the first point is kept, the first cylinder
                // clears it and becomes the reference, the second joins it, and the last point is
                // dropped. Two cylinders remain.
                entities.push_back(entity);
            } else if (type == CylinderGeometry || reference == PointGeometry) {
                entities.clear();
                entities.push_back(entity);
                reference = type;
            }
        }
    }
    // The picks have been copied out, so the selector is emptied and the next event brings only
    // new ones.
    m_selector->remove_all();
    return !entities.empty();
}

bool BasePositionList::PassEntityToSelectedRow(Velkor::OM::tag_t entity)
{
    BasePosition* row = PositionRowOf(m_geomList->ask_selected_comp());
    // A selected row without a set has nothing to take the entity, which does not count as a
    // refusal.
    if (!row || !row->GetSet())
        return true;
    if (const int refused =
            Journalled(HPJ::HoleBossSet)->Call(HPJ::AddEntity, {OM_ask_object_tag(row->GetSet()), entity})) {
        // The entity is no position: its new set leaves the builder's list, its row this list.
        ReportOnDialog(this, refused);
        // The row goes only when the journalled list has given up its set; otherwise row and set
        // stay together.
        if (RemoveSetOfRow(row))
            m_geomList->delete_index(m_geomList->find_index(row));
        // The new row may have been put in the middle, so the rows after it carry numbers one too
        // high until this runs.
        for (int index = 0; GetRow(index); ++index)
            Renumber(index);
        return false;
    }
    // The label can be placed properly only now, since the set gets its frame from the entity just
    // added.
    row->PlaceNumberLabel();
    row->SetNumberLabelVisibility(true);
    return true;
}

bool BasePositionList::IsEntityInList(Velkor::OM::tag_t entity) { return FindRowOfEntity(entity) >= 0; }

void BasePositionList::UpdateSelectedRowFromTable()
{
    // Only a threaded hole or boss whose source is the table has thread values to look up; other
    // combinations leave the row unchanged.
    const int type = BuilderType();
    if ((type != CB::HoleBossKind::ThreadedHole && type != CB::HoleBossKind::ThreadedBoss) ||
        BuilderSource() != CB::FormPitchSource::FromTable)
        return;
    if (BasePosition* row = PositionRowOf(m_geomList->ask_selected_comp()))
        row->UpdateFromThreadTable();
}

void BasePositionList::ApplyListChanges() {}

BasePosition* BasePositionList::GetActiveRow()
{
    const std::vector<Velkor::UICOMP*> selected = m_geomList->ask_selected_rows();
    // With several rows selected, the one with a pending event is the row the user is working in,
    // so it goes before the row the list block calls selected.
    if (selected.size() >= 2)
        for (Velkor::UICOMP* row : selected)
            if (BasePosition* position = PositionRowOf(row); position && position->GetEvent() != 0)
                return position;
    if (BasePosition* row = PositionRowOf(m_geomList->ask_selected_comp()))
        return row;
    const std::vector<Velkor::UICOMP*> rows = m_geomList->ask_comps();
    for (int place = static_cast<int>(rows.size()) - 1; place >= 0; --place)
        if (rows[static_cast<std::size_t>(place)]) {
            // Asking for the active row can change the selection: with none selected, the last
            // non-null row is selected and returned. The seed answers only when no row is left.
            m_geomList->set_selected_comp(m_geomList->ask_row(place), false);
            return PositionRowOf(rows[static_cast<std::size_t>(place)]);
        }
    return PositionRowOf(m_geomList->ask_seed());
}

void BasePositionList::HarmonizeLocks()
{
    std::vector<BasePosition*> rows;
    for (Velkor::UICOMP* row : m_geomList->ask_selected_rows())
        if (BasePosition* position = PositionRowOf(row))
            rows.push_back(position);
    // A single row cannot disagree with itself, so nothing is changed below two.
    if (rows.size() < 2)
        return;
    // Diameter and depth are judged separately through the two getters, so mixed diameter locks do
    // not touch the depth locks.
    for (PositionLockDouble* (BasePosition::*field)() const : {&BasePosition::GetDiameterField, &BasePosition::GetDepthField}) {
        bool anyLocked = false;
        bool anyFree = false;
        // Sets one of the two flags for each field present; rows without the field count for
        // neither.
        for (BasePosition* row : rows)
            if (PositionLockDouble* lock = (row->*field)())
                (lock->IsLocked() ? anyLocked : anyFree) = true;
        // Only a mixture needs work, and then locked wins. With locks on, off, off, the second and
        // third rows are locked; three free rows stay free.
        if (!anyLocked || !anyFree)
            continue;
        for (BasePosition* row : rows)
            if (PositionLockDouble* lock = (row->*field)(); lock && !lock->IsLocked())
                lock->SetLocked(true);
    }
}

// Every column of the stand-in's row list is sortable until told otherwise.
void BasePositionList::SetColumnsSortable()
{
    for (int column = 0; m_geomList && column < GetColumnNumber(); ++column)
        m_geomList->SetColumnSortable(column, true);
}

void BasePositionList::UpdateManipulator()
{
    if (!m_locationCSYS || !m_geomList)
        return;
    // This may select a row as a side effect when none is selected, so the manipulator and the
    // selection refer to the same row afterwards.
    BasePosition* row = GetActiveRow();
    CB::HoleBossSet* set = row ? row->GetSet() : nullptr;
    if (!set) {
        // A row without a set, such as the "New" row, has no position, and the manipulator must
        // not keep showing that of the previous row.
        Velkor::UICOMP_manip_SetOriginUnspecified(m_locationCSYS);
        return;
    }
    double origin[3] = {0.0, 0.0, 0.0};
    double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    if (!set->AskToolAxisFrame(origin, axes)) {
        // The failed call may have changed the arrays, so both go back to the origin and the
        // identity axes before the manipulator takes them.
        std::fill(origin, origin + 3, 0.0);
        const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        std::copy(identity, identity + 9, axes);
    }
    m_locationCSYS->set_origin(origin);
    m_locationCSYS->set_orientation(axes);
    m_locationCSYS->SetHasOriginGwif(false);
    Velkor::UICOMP_manip_SetEnableOriginDrag(m_locationCSYS, false);
    Velkor::UICOMP_manip_SetEnableClientDragOrigin(m_locationCSYS, true);
    const std::vector<Velkor::OM::tag_t>& entities = set->GetEntities();
    // The first entity stands for the whole set. With no entity, or one of unknown geometry, the
    // type is -1 and the handles keep their present visibility.
    const int type = entities.empty() ? -1 : PositionGeometryTypeOf(entities[0], 1);
    if (type >= 0) {
        bool handles[10] = {};
        for (int handle = 6; handle <= 9; ++handle)
            handles[handle] = true;
        // Handles 6 to 9 are on for any known type, and 4 and 5 only for a point. A point thus
        // shows 4 to 9 and a cylinder 6 to 9, while 0 to 3 are off for both.
        handles[4] = handles[5] = type == PointGeometry;
        m_locationCSYS->SetVisibilityOfIndividualHandles(handles);
    }
    // The same condition hides the row's reverse button in BasePosition::UpdateVisibility, so a
    // fixed direction from the model cannot be turned by a double click either.
    const bool fixed = set->GetFixedDirection() && BuilderSource() == CB::FormPitchSource::FromModel;
    Velkor::UICOMP_manip_SetDoubleClickFlipSupport(m_locationCSYS, !fixed);
}

void BasePositionList::UpdateRowColumns(BasePosition*) {}

int BasePositionList::FindRowOfEntity(Velkor::OM::tag_t entity)
{
    int index = 0;
    for (Velkor::UICOMP* component : m_geomList ? m_geomList->ask_comps() : std::vector<Velkor::UICOMP*>{}) {
        BasePosition* row = PositionRowOf(component);
        if (!row || !row->GetSet())
            continue;
        const std::vector<Velkor::OM::tag_t>& entities = row->GetSet()->GetEntities();
        // The first row that holds the entity wins. The -1 given when none does is what
        // CollectNewEntities takes as a new pick.
        if (std::find(entities.begin(), entities.end(), entity) != entities.end())
            return index;
        ++index;
    }
    return -1;
}

bool BasePositionList::RemoveMultiStartThreads(std::vector<Velkor::OM::tag_t>& entities)
{
    std::vector<std::pair<Velkor::OM::tag_t, Velkor::OM::tag_t>> seen;
    bool warn = false;
    // Runs from the back, so that erasing the entry at i does not shift the entries still to be
    // visited.
    for (int i = static_cast<int>(entities.size()) - 1; i >= 0; --i) {
        const Velkor::OM::tag_t entity = entities[static_cast<std::size_t>(i)];
        Velkor::IEntityInterrogator* interrogator = Velkor::IEntityInterrogatorFactory::Create(entity, 0, 3);
        Velkor::OM::tag_t first = 0;
        Velkor::OM::tag_t second = 0;
        if (interrogator && interrogator->GetFeaturePair(&first, &second)) {
            // Two features count as the same when their pairs share an entity on either side, so
            // the order within the pair does not matter.
            auto known = std::find_if(seen.begin(), seen.end(), [&](const auto& pair) {
                return pair.first == first || pair.second == second || pair.first == second || pair.second == first;
            });
            if (known == seen.end()) {
                // The pair is remembered even when its entity is then removed for having several
                // starts, so the start count is asked only once for a pair.
                seen.emplace_back(first, second);
                int starts = 0;
                if (interrogator->GetThreadStarts(&starts) && starts > 1) {
                    entities.erase(entities.begin() + i);
                    warn = true;
                }
            } else if (entity == known->first) {
                auto other = std::find(entities.begin(), entities.end(), known->second);
                if (other != entities.end())
                    entities.erase(other);
            } else {
                entities.erase(entities.begin() + i);
            }
        }
        Velkor::IEntityInterrogatorFactory::Destroy(interrogator);
    }
    // One message covers the whole selection, however many threads were removed.
    if (warn)
        ReportOnDialog(this, -1, "Thread with multiple starts is not supported.", 0);
    return !entities.empty();
}

bool BasePositionList::IsNewFeature(Velkor::OM::tag_t entity)
{
    Velkor::IEntityInterrogator* interrogator = Velkor::IEntityInterrogatorFactory::Create(entity, 0, 3);
    Velkor::OM::tag_t first = 0;
    Velkor::OM::tag_t second = 0;
    const bool paired = interrogator && interrogator->GetFeaturePair(&first, &second);
    // The pair has been copied into the two tags, so the interrogator can be given back before the
    // search, which leaves by several returns.
    Velkor::IEntityInterrogatorFactory::Destroy(interrogator);
    // An entity without a feature pair is no feature and so is not a new one either.
    if (!paired)
        return false;
    for (Velkor::UICOMP* component : m_geomList->ask_comps()) {
        BasePosition* row = PositionRowOf(component);
        if (!row || !row->GetSet())
            continue;
        for (Velkor::OM::tag_t held : row->GetSet()->GetEntities()) {
            if (held == entity)
                return false;
            Velkor::IEntityInterrogator* other = Velkor::IEntityInterrogatorFactory::Create(held, 0, 3);
            Velkor::OM::tag_t heldFirst = 0;
            Velkor::OM::tag_t heldSecond = 0;
            // Held entities are compared by the first entity of their pair, so a feature is found
            // again even when the row holds its other entity.
            const bool same = other && other->GetFeaturePair(&heldFirst, &heldSecond) && heldFirst == first;
            Velkor::IEntityInterrogatorFactory::Destroy(other);
            if (same)
                return false;
        }
    }
    return true;
}

void BasePositionList::PopulateList() {}

// ---- the journalled list -------------------------------------------------------

bool BasePositionList::ListNewSet(int index, Velkor::CamBuilder::HoleBossSet* set)
{
    // Inserts the set at index in the journalled list, so that its order matches the rows. False
    // tells the caller not to make a row.
    Velkor::UICOMPJA_list* list = GetJournalledList();
    if (!list || !set)
        return false;
    const int refused = Journalled(ObjectListInterface)
                            ->Call(InsertIntoListOperation, {OM_ask_object_tag(list), index, OM_ask_object_tag(set)});
    if (refused == 0)
        return true;
    // Unlisted, the set stays the builder's, which deletes it with itself; no row stands for it.
    ReportOnDialog(this, refused);
    return false;
}

bool BasePositionList::RemoveSetOfRow(BasePosition* row)
{
    Velkor::UICOMPJA_list* list = GetJournalledList();
    CB::HoleBossSet* set = row ? row->GetSet() : nullptr;
    // True means the row may go. That holds too when there is nothing to take out: the row has no
    // set, there is no list, or the set is not in it.
    if (!set || !list)
        return true;
    // The place is looked up by tag because the row's place in the list block counts the "New" row
    // and empty entries, which the journalled list does not have.
    const int at = ListPlaceOf(list, OM_ask_object_tag(set));
    if (at < 0)
        return true;
    const int refused =
        Journalled(ObjectListInterface)->Call(RemoveFromListOperation, {OM_ask_object_tag(list), at, 1});
    if (refused == 0)
        return true;
    ReportOnDialog(this, refused);
    return false;
}

// A set the builder will not give up keeps its row, so that OK sends what the rows show.
int BasePositionList::DeleteRowCallback(void* client, Velkor::UICOMP* row, int place)
{
    auto* self = static_cast<BasePositionList*>(client);
    if (!self || !self->m_geomList)
        return 0;
    // The set must leave the journalled list before the row object is deleted, since it is found
    // through the row. The answer 1 tells the list block to keep the row.
    if (!self->RemoveSetOfRow(PositionRowOf(row)))
        return 1;
    const int first = self->GetRowIndex(place);
    // The deleted row still holds its place: the rows after it take the numbers from its own.
    int index = first;
    const int places = self->m_geomList->ask_row_count();
    // Deleting place 1 of four rows gives first the value 1: the row at place 2 becomes number 2
    // and the one at place 3 number 3. Empty places are passed over without using up a number.
    for (int next = place + 1; next < places; ++next) {
        Velkor::UICOMP* after = self->m_geomList->ask_row(next);
        BasePosition* position = PositionRowOf(after);
        if (!position)
            continue;
        // The column is addressed by place in the list block, while the text comes from the
        // running index; the two differ once there are empty places.
        self->m_geomList->set_column(next, 0, PositionColumnNumber(index + 1).c_str());
        position->ShowNumber(index + 1);
        ++index;
    }
    // The callback deletes the row object itself, after its last use above.
    if (row)
        OM_delete_object(row);
    return 0;
}

bool BasePositionList::ClearPositions()
{
    // Without a list block there are no rows to remove, which counts as success.
    if (!m_geomList)
        return true;
    // From the last row up, so that a refusal keeps the rows before it in the builder's order.
    const std::vector<Velkor::UICOMP*> rows = m_geomList->ask_comps();
    // Walks a copy of the entries, so deleting rows from the list block does not disturb the loop.
    for (auto place = rows.rbegin(); place != rows.rend(); ++place) {
        BasePosition* row = PositionRowOf(*place);
        if (!row)
            continue;
        if (!RemoveSetOfRow(row)) {
            // Rows after the refused one are already gone and this one stays. The remaining rows
            // are numbered again, and false stops ConfirmHoleBossTypeChange from accepting the
            // change.
            for (int index = 0; GetRow(index); ++index)
                Renumber(index);
            return false;
        }
        m_geomList->delete_index(m_geomList->find_index(row));
    }
    // Removes what the loop passed over, such as entries that are no position rows, before the
    // "New" row goes in.
    m_geomList->clear_list();
    AddNewEmptyRow();
    return true;
}

// ---- configuration, events -----------------------------------------------------

void BasePositionList::set_default_configuration()
{
    Velkor::UICOMP::set_default_configuration();
    // The base configuration runs in any case, but the rest needs the builder and both children.
    if (!m_compBuilder || !m_selector || !m_geomList)
        return;
    m_geomList->set_group_expanded_state(true);
    m_selector->set_cue(nat110("Select points, arcs, edges or cylindrical faces to define feature"));
    m_selector->set_many(true);
    m_selector->set_mask(148);
    m_selector->SetStepStatus(0);
    m_selector->set_scope(3);
    m_selector->allow_point_snaping(1, 2);
    // The exclusive or flips one bit and keeps the others, for example 0x3000 becomes 0x2000.
    // Applying it twice to the same mask would bring the bit back.
    m_selector->set_snap_mask(m_selector->ask_snap_mask() ^ 0x1000);
    m_selector->SetStepStatus(1);
    SetDefaultSelectionFilter();
}

void BasePositionList::dialog_post_constructor(DLG_cb_data_s* shown)
{
    Velkor::UICOMP::dialog_post_constructor(shown);
    if (!m_geomList)
        return;
    CB::HoleBossGeom* builder = GetGeometryBuilder();
    const std::vector<CB::HoleBossSet*> sets = builder ? builder->GetSets() : std::vector<CB::HoleBossSet*>{};
    // A list that opens with positions takes its filter from the first entity of the first set, as
    // if that entity had just been picked.
    if (!sets.empty() && !sets[0]->GetEntities().empty())
        SetSelectionFilterForEntity(sets[0]->GetEntities()[0]);
    m_geomList->set_column_width(0, 50);
    m_geomList->set_default_column_width(60);
    // The "New" row is added only when there is a journalled list to take the sets; without one
    // the list stays empty.
    if (m_geomList->ask_row_count() == 0 && m_journalledList)
        AddNewEmptyRow();
    const std::vector<Velkor::UICOMP*> rows = m_geomList->ask_comps();
    for (int place = 0; place < static_cast<int>(rows.size()); ++place)
        if (rows[static_cast<std::size_t>(place)]) {
            // Opens on the first non-null row, unlike EnsureSelectedRow, which takes the last.
            m_geomList->set_selected_comp(m_geomList->ask_row(place), false);
            break;
        }
    // Has to follow the selection, because GetActiveRow takes the manipulator's position from the
    // selected row.
    UpdateManipulator();
    SetColumnsSortable();
}

void BasePositionList::SelectorEvent()
{
    if (UIFW_ask_uifw())
        UIFW_ask_uifw()->SetFocus(m_selector);
    std::vector<Velkor::OM::tag_t> entities;
    if (CollectNewEntities(entities)) {
        // Creation inserts after the selected row, so a selection must exist before the loop
        // starts.
        EnsureSelectedRow();
        bool cleared = false;
        // The "New" row makes way before the first set is created; otherwise it would stay in
        // front of the real positions. cleared remembers this for the steps that only a first
        // filling needs.
        if (m_geomList->ask_row_count() <= 1 && m_newEmptyItemStatus) {
            m_geomList->clear_list();
            set_m_newEmptyItemStatus(false);
            cleared = true;
        }
        Velkor::UICOMP* last = nullptr;
        for (Velkor::OM::tag_t entity : entities) {
            // Set anew for each entity, because the create callback reads it and not an argument.
            set_m_activeEntity(entity);
            // No set for the entity (the builder refused it): no other row's set takes it either.
            if (!m_geomList->initiate_creation())
                continue;
            // A refused entity has already lost its row, and the remaining entities are still
            // tried.
            if (!PassEntityToSelectedRow(entity))
                continue;
            if (cleared) {
                UpdateSelectedRowSize();
                UpdateSelectedRowFromTable();
            }
            if (Velkor::UICOMP* selected = m_geomList->ask_selected_comp())
                selected->refresh_dialog();
            UpdateSelectedRows();
            last = m_geomList->ask_selected_comp();
        }
        // Back to 0, so that a creation started from elsewhere finds no entity and makes no row.
        set_m_activeEntity(0);
        // If all the entities were refused, the cleared list would stay empty, so the "New" row
        // comes back.
        if (cleared && m_geomList->ask_row_count() == 0)
            AddNewEmptyRow();
        // The last row that was really filled ends up selected. When none was, the selection is
        // left as the loop had it.
        if (last)
            m_geomList->set_selected_comp(last, false);
        SetSelectionFilterForEntity(entities[0]);
        RefreshHighlight(true);
        if (cleared)
            UpdateManipulator();
        return;
    }
    // Reached when the picks brought nothing new: the rows that hold the picked entities are
    // selected instead, and the index list is emptied for the next event.
    if (GetNumIndicesOfFeatures() > 0) {
        std::vector<Velkor::UICOMP*> rows;
        for (int i = 0; i < GetNumIndicesOfFeatures(); ++i)
            if (BasePosition* row = GetRow(m_indicesOfFeatures[i]))
                rows.push_back(row);
        m_geomList->SetSelectedComps(rows);
        set_m_indicesOfFeatures_length(0);
    }
}

void BasePositionList::ManipulatorEvent()
{
    BasePosition* row = PositionRowOf(m_geomList->ask_selected_comp());
    CB::HoleBossSet* set = row ? row->GetSet() : nullptr;
    if (!set)
        return;
    double orientation[9];
    double origin[3];
    m_locationCSYS->ask_orientation(orientation);
    m_locationCSYS->ask_origin(origin);
    // The defaults stand in for the frame if the set has none, so the comparison below works with
    // defined values.
    double featureOrigin[3] = {0.0, 0.0, 0.0};
    double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    set->AskToolAxisFrame(featureOrigin, axes);
    // Elements 6 to 8 are the third axis, the tool direction. Unchanged it gives 1, and turned
    // from (0,0,1) to (0,0,-1) it gives -1, which is the flip tested next.
    const double dot = axes[6] * orientation[6] + axes[7] * orientation[7] + axes[8] * orientation[8];
    const Velkor::OM::tag_t setTag = OM_ask_object_tag(set);
    if (std::fabs(dot - TurnedOver) <= HPJ::SameValue) {
        // Refused, the manipulator goes back to the set's direction.
        if (const int refused = Journalled(HPJ::HoleBossSet)->Call(HPJ::ReverseDirection, {setTag}))
            ReportOnDialog(this, refused);
        // Runs after success as well, so the manipulator shows the direction the set now holds.
        UpdateManipulator();
    } else if (!PointsWithinDistance(featureOrigin, origin, EQ_ask_length_tolerance())) {
        if (MACH__checking_level > 0)
            ERROR_assertion_failed(__FILE__, __LINE__, "featureOrigin.Equals( componentOrigin, EQ_TOL_LENGTH )");
        // The origin belongs to the set's geometry and cannot be dragged away; the manipulator is
        // put back and the set is not written.
        m_locationCSYS->set_origin(featureOrigin);
    } else {
        const double xAxis[3] = {orientation[0], orientation[1], orientation[2]};
        const double yAxis[3] = {orientation[3], orientation[4], orientation[5]};
        // Read before SetToolAxis, because afterwards the set gives the new coordinate system and
        // the old one could no longer be found.
        const Velkor::OM::tag_t replaced = set->GetToolAxis();
        const Velkor::OM::tag_t made = set->CreateCoordinateSystem(origin, xAxis, yAxis);
        // Only the coordinate system the new one replaces goes; the set keeps the new one.
        if (Journalled(HPJ::HoleBossSet)->Call(HPJ::SetToolAxis, {setTag, made}) == 0) {
            // If the set hands back the coordinate system it already had, that one is in use and
            // must not be deleted.
            if (replaced && replaced != made)
                UPDATE_log_entity_to_delete(replaced);
        } else {
            // The set did not take the new coordinate system, so nothing refers to it and it is
            // marked for deletion.
            UPDATE_log_entity_to_delete(made);
        }
    }
    RefreshHighlight(true);
}

Velkor::OM::UpdateResult BasePositionList::update()
{
    bool handled = false;
    // One child is served per call, the selector before the manipulator.
    if (m_selector && m_selector->ask_event()) {
        SelectorEvent();
        handled = true;
    } else if (m_locationCSYS && m_locationCSYS->ask_event()) {
        ManipulatorEvent();
        handled = true;
    }
    // Checked after the children, separately from them, so a change in the list is served in the
    // same call. Only the row that the list block reports as updated is rewritten.
    if (m_isListChanged) {
        int updatedPlace = -1;
        if (BasePosition* row = PositionRowOf(m_geomList->find_updated(&updatedPlace)))
            UpdateRowColumns(row);
        set_m_isListChanged(false);
        handled = true;
    }
    return handled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

void BasePositionList::focus_notify(Velkor::OM::Object* child, bool gained)
{
    auto* component = dynamic_cast<Velkor::UICOMP*>(child);
    BasePosition* row = PositionRowOf(component);
    const bool inList = row && m_geomList && m_geomList->find_index(row) >= 0;
    // Picks left in the selector belong to the earlier selection and are dropped once the user
    // goes into a row.
    if (inList && gained && m_selector)
        m_selector->remove_all();
    // Focus returns to the selector after other components, so the next pick in the graphics
    // window still adds a position. The manipulator and the selector itself are left out.
    if (component && component != m_locationCSYS && component != m_selector && m_selector && UIFW_ask_uifw())
        UIFW_ask_uifw()->SetFocus(m_selector);
    const std::size_t selected = m_geomList ? m_geomList->ask_selected_rows().size() : 0;
    // The list block and its selected row bring the step status, the locks and the manipulator up
    // to date. Another row in the list needs only the locks, and only in a multiple selection.
    if (gained && m_geomList && (component == m_geomList || (row && row == m_geomList->ask_selected_comp()))) {
        UpdateSelectionStepStatus();
        if (selected >= 2)
            HarmonizeLocks();
        UpdateManipulator();
    } else if (gained && inList && selected >= 2) {
        HarmonizeLocks();
    }
    Velkor::UICOMP::focus_notify(child, gained);
}

void BasePositionList::keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    // The base class is told first here, before the focus can be moved to the selector below.
    Velkor::UICOMP::keyboard_focus_notify(child, gained);
    auto* component = dynamic_cast<Velkor::UICOMP*>(child);
    if (!m_geomList || !component || (component != m_geomList && component != m_geomList->ask_selected_comp()))
        return;
    if (component != m_locationCSYS && component != m_selector && m_selector && UIFW_ask_uifw())
        UIFW_ask_uifw()->SetFocus(m_selector);
    if (gained)
        UpdateSelectionStepStatus();
}

void BasePositionList::deactivate()
{
    Velkor::UICOMP::deactivate();
    // The override colour is on the part's entities and would remain in view after the list is no
    // longer active; reactivate puts it back.
    ColorAllRows(false);
}

void BasePositionList::reactivate()
{
    Velkor::UICOMP::reactivate();
    ColorAllRows(true);
}

// The rows follow the builder's order of its sets.
void BasePositionList::on_hijack()
{
    CB::HoleBossGeom* builder = GetGeometryBuilder();
    if (builder && m_geomList) {
        const std::vector<CB::HoleBossSet*> sets = builder->GetSets();
        // The rows follow the builder: neither the observer nor the journalled
        // list may take the moves back to it.
        bool detached = false;
        Velkor::UICOMPJA_list* attached = nullptr;
        for (int index = 0; index < static_cast<int>(sets.size()); ++index) {
            BasePosition* row = GetRow(index);
            // A row already in place needs no search. If no later row has the set, the inner loop
            // finds nothing and the row stays.
            if (!row || row->GetSet() == sets[static_cast<std::size_t>(index)])
                continue;
            for (int other = index + 1; BasePosition* candidate = GetRow(other); ++other)
                if (candidate->GetSet() == sets[static_cast<std::size_t>(index)]) {
                    // Detaching happens at the first swap only, so an order that already fits
                    // leaves the observer and list connection untouched.
                    if (!detached) {
                        attached = m_geomList->get_ja_list();
                        m_geomList->SetReorderObserver(nullptr);
                        m_geomList->set_ja_list(nullptr);
                        detached = true;
                    }
                    // Each swap puts the right row at index for good. With sets {A, B, C} and rows
                    // {C, A, B}, the first swap gives {A, C, B} and the second {A, B, C}.
                    m_geomList->Swap(m_geomList->find_index(candidate), m_geomList->find_index(row));
                    break;
                }
        }
        if (detached) {
            m_geomList->SetReorderObserver(this);
            m_geomList->set_ja_list(attached);
        }
        // The numbers are rewritten even without a swap, because rows may have come or gone since
        // they were last set.
        for (int index = 0; GetRow(index); ++index)
            Renumber(index);
    }
    Velkor::UICOMP::on_hijack();
}

void BasePositionList::OnInsert(Velkor::UICOMP*, Velkor::UICOMP*, int) {}

void BasePositionList::OnDelete(Velkor::UICOMP*, int) {}

// The builder's journalled list takes the rows' new order.
void BasePositionList::OnMove(Velkor::UICOMP*, Velkor::UICOMP*, int, int)
{
    Velkor::UICOMPJA_list* list = GetJournalledList();
    if (!list)
        return;
    // Goes through all the rows and does not use the arguments, so one call settles any new order.
    // Rows without a set have no entry in the journalled list and are not counted.
    int index = 0;
    for (int position = 0; BasePosition* row = GetRow(position); ++position) {
        if (!row->GetSet())
            continue;
        // Looked up afresh for each row, since a move shifts the entries between. With list {A, B,
        // C} and rows {B, A, C}, B moves from 1 to 0, and then A is already found at 1.
        const int at = ListPlaceOf(list, OM_ask_object_tag(row->GetSet()));
        if (at >= 0 && at != index)
            list->Move(at, index);
        ++index;
    }
}

void BasePositionList::OnSelect(Velkor::UICOMP* list, Velkor::UICOMP* row, int)
{
    if (list != m_geomList)
        return;
    HighlightRow(PositionRowOf(row), true);
    // The manipulator can show one position only, so it is visible for a single row and hidden for
    // several, when the locks are brought into line instead.
    if (m_geomList->ask_selected_rows().size() < 2) {
        if (m_locationCSYS && !m_locationCSYS->ask_visibility())
            m_locationCSYS->set_visibility(true);
    } else {
        HarmonizeLocks();
        if (m_locationCSYS)
            m_locationCSYS->set_visibility(false);
    }
}

void BasePositionList::OnDeSelect(Velkor::UICOMP* list, Velkor::UICOMP* row, int)
{
    if (list != m_geomList)
        return;
    HighlightRow(PositionRowOf(row), false);
    // While other rows stay selected, the row that left the selection is refreshed, so its fields
    // show what its own set holds.
    if (!m_geomList->ask_selected_rows().empty() && row)
        row->refresh_dialog();
}

} // namespace Velkor::CamUI
