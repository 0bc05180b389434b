/*
 * Implements a list widget whose rows pair a component with its column texts, in step with a
 * journal list, an observer and the owner's callbacks. The user_ methods act as the user would:
 * they change the rows, tell the observer and deliver a UI event, while most programmatic setters
 * just record the call and store a value. A row the user deletes leaves an empty place behind, so
 * places and live rows are counted separately and live_index converts between them. Owner
 * callbacks may change the list while they run, so rows are looked up again by pointer afterwards.
 */
#include "blocks/List.hxx"

#include "artisan/Builder.hxx"
#include "artisan/ObjectList.hxx"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "forma/PopupList.hxx"
#include "frameset/Text.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

OM::AttributeId UICOMP_list::dialog_ownerAttId;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
struct UICOMP_listLayout {
    static constexpr std::size_t DialogOwnerOffset = offsetof(UICOMP_list, m_dialogOwner);
};
#pragma GCC diagnostic pop

namespace {
int listClassId = 0;

// Takes the address of the class id, since the id is still 0 at this point. Initialisers in one
// translation unit run top to bottom, so the registration below fills it in; keep the three
// definitions in this order.
OM::ClassAttributeStruct dialogOwnerAttribute =
    OM::registry::host_attribute(&listClassId, &UICOMP_list::dialog_ownerAttId, "dialog_owner",
                                 static_cast<std::uint32_t>(UICOMP_listLayout::DialogOwnerOffset), 0, OM::KindObject);

const int listClass = [] {
    listClassId = OM::registry::add_host_class_of<UICOMP_list>("Velkor::UICOMP_list", "Velkor::UICOMP");
    OM::registry::add_host_attribute(listClassId, &dialogOwnerAttribute);
    return listClassId;
}();

// A journalled list of the rows' builders gets the builder of a row the list
// gained when nobody entered it: at the row's place among the live rows.
void enter_row_builder_of_list(UICOMPJA_list* list, UICOMP* row, int live)
{
    if (!list || !OM::registry::is_live(list) || !list->takes_row_builders() || !row || !row->GetBuilder())
        return;
    // An entry already in the journal list is left where it is, so calling this for a row whose
    // owner entered it does not produce a second entry.
    const OM::tag_t tag = OM_ask_object_tag(row->GetBuilder());
    if (std::find(list->tags().begin(), list->tags().end(), tag) != list->tags().end())
        return;
    // Capped at the end, because the journal list may hold fewer entries than there are live rows,
    // for example when an earlier row has no builder.
    const int at = std::min(live, list->Size());
    if (list->Insert(at, tag))
        standin::record("UICOMPJA_list::Insert", standin::args(list, at, tag));
}
} // namespace

namespace UI::Comp {

IReorderObserver::IReorderObserver() = default;
IReorderObserver::~IReorderObserver() = default;

void IReorderObserver::OnSelect(UICOMP*, UICOMP*, int) {}

void IReorderObserver::OnDeSelect(UICOMP*, UICOMP*, int) {}

} // namespace UI::Comp

// Null covers three cases: an index out of range, an emptied place, and a component deleted
// elsewhere while its place remained. Callers can therefore use a non-null answer without a
// liveness check.
UICOMP* UICOMP_list::component_at(int index) const
{
    if (!is_place(index))
        return nullptr;
    UICOMP* component = m_rows[static_cast<std::size_t>(index)].component;
    return component && OM::registry::is_live(component) ? component : nullptr;
}

// Compares pointers through component_at, so a row that has died gives -1 even if its place still
// stores the old pointer. Null gives -1 as well.
int UICOMP_list::place_of(const UICOMP* row) const
{
    for (int place = 0; row && place < static_cast<int>(m_rows.size()); ++place)
        if (component_at(place) == row)
            return place;
    return -1;
}

void UICOMP_list::delete_if_owned(UICOMP* component)
{
    // Rows lent to the list but owned elsewhere survive; liveness is tested first because the
    // owner may not be asked of a deleted object.
    if (component && OM::registry::is_live(component) && component->GetOwner() == this)
        OM_delete_object(component);
}

void UICOMP_list::take_row(UICOMP* row)
{
    if (!row || !OM::registry::is_live(row))
        return;
    // The hook sees the row while it still exists. It may delete the row or give it a new owner,
    // which is why delete_if_owned tests both again afterwards.
    if (m_rowTaken)
        m_rowTaken(m_rowTakenOwner, row);
    delete_if_owned(row);
}

void UICOMP_list::set_row_taken_hook(void (*hook)(void* owner, UICOMP* row), void* owner)
{
    m_rowTaken = hook;
    m_rowTakenOwner = owner;
}

// Sets the owner without looking at the present one, so callers reject components of another owner
// before they get here.
void UICOMP_list::adopt(UICOMP* component)
{
    if (component)
        OM::detail::RegistryAccess::SetOwner(*component, this);
}

UICOMP_list::Row UICOMP_list::make_row(const char* const* texts, UICOMP* component)
{
    Row row{component, std::vector<std::string>(m_titles.size())};
    // `texts` must hold one pointer per column when it is given. Null entries, or no array at all,
    // become empty texts, so a new row has as many texts as the list has columns.
    for (std::size_t column = 0; texts && column < m_titles.size(); ++column)
        row.texts[column] = texts[column] ? texts[column] : "";
    return row;
}

void UICOMP_list::append(int count, const char* const* texts, UICOMP* const* components)
{
    standin::record("UICOMP_list::append", standin::args(this, count));
    // Checked first so that a refused append leaves the rows as they were.
    for (int i = 0; components && i < count; ++i)
        if (components[i] && components[i]->GetOwner() && components[i]->GetOwner() != this)
            ERROR_raise(__FILE__, __LINE__, 580007, "object is owned by another object");
    const std::size_t columns = m_titles.size();
    for (int i = 0; i < count; ++i) {
        UICOMP* component = components ? components[i] : nullptr;
        adopt(component);
        // The texts of all rows lie in one flat array, row after row. With 3 columns, row 2 starts
        // at element 6.
        m_rows.push_back(make_row(texts ? texts + static_cast<std::size_t>(i) * columns : nullptr, component));
        // The row is already in place, so its own index is place_count() - 1 and live_index counts
        // the live rows before it, which is its position in the journal list.
        enter_row_builder_of_list(m_jaList, component, live_index(place_count() - 1));
    }
}

// Counts places, including emptied ones, whereas GetSize counts live rows. After one user deletion
// out of four rows this answers 4 and GetSize 3. Loops over indexes need this count.
int UICOMP_list::ask_row_count()
{
    standin::record("UICOMP_list::ask_row_count", standin::args(this));
    return static_cast<int>(m_rows.size());
}

UICOMP* UICOMP_list::ask_row(int index)
{
    standin::record("UICOMP_list::ask_row", standin::args(this, index));
    return component_at(index);
}

std::vector<UICOMP*> UICOMP_list::components_by_place() const
{
    std::vector<UICOMP*> components;
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
        components.push_back(component_at(i));
    return components;
}

// The result keeps one entry per place, with null for an empty one, so positions in it match row
// indexes.
std::vector<UICOMP*> UICOMP_list::ask_comps()
{
    standin::record("UICOMP_list::ask_comps", standin::args(this));
    return components_by_place();
}

int UICOMP_list::GetSize()
{
    const int size = live_index(static_cast<int>(m_rows.size()));
    standin::record("UICOMP_list::GetSize", standin::args(this), std::to_string(size));
    return size;
}

int UICOMP_list::ask_num_columns()
{
    standin::record("UICOMP_list::ask_num_columns", standin::args(this));
    return static_cast<int>(m_titles.size());
}

UICOMP* UICOMP_list::ask_selected_comp()
{
    standin::record("UICOMP_list::ask_selected_comp", standin::args(this));
    return component_at(m_selected);
}

int UICOMP_list::find_index(const UICOMP* row)
{
    const int index = place_of(row);
    standin::record("UICOMP_list::find_index", standin::args(this, row), std::to_string(index));
    return index;
}

// A row that is not in the list, or a column out of range, gives an empty text, the same as a cell
// that is blank.
std::string UICOMP_list::GetItemText(const UICOMP* row, int column)
{
    const int place = place_of(row);
    const std::vector<std::string>& texts = row_texts(place);
    std::string text = column >= 0 && column < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(column)] : "";
    standin::record("UICOMP_list::GetItemText", standin::args(this, row, column), standin::args(text));
    return text;
}

void UICOMP_list::set_add_button_sensitivity(bool sensitive)
{
    standin::record("UICOMP_list::set_add_button_sensitivity", standin::args(this, sensitive));
    m_addSensitive = sensitive;
}

void UICOMP_list::set_add_button_sensitivity_with_default_action(bool sensitive, bool defaultAction)
{
    standin::record("UICOMP_list::set_add_button_sensitivity_with_default_action",
                    standin::args(this, sensitive, defaultAction));
    m_addSensitive = sensitive;
    m_addDefault = defaultAction;
}

bool UICOMP_list::ask_add_button_sensitivity()
{
    standin::record("UICOMP_list::ask_add_button_sensitivity", standin::args(this));
    return m_addSensitive;
}

void UICOMP_list::SetReorderObserver(UI::Comp::IReorderObserver* observer)
{
    standin::record("UICOMP_list::SetReorderObserver", standin::args(this, observer));
    m_observer = observer;
}

void UICOMP_list::set_list_expanded_state(bool expanded)
{
    standin::record("UICOMP_list::set_list_expanded_state", standin::args(this, expanded));
    m_listExpanded = expanded;
}

void UICOMP_list::set_ja_list(UICOMPJA_list* list)
{
    standin::record("UICOMP_list::set_ja_list", standin::args(this, list));
    m_jaList = list;
}

UICOMPJA_list* UICOMP_list::get_ja_list()
{
    standin::record("UICOMP_list::get_ja_list", standin::args(this), standin::args(m_jaList));
    return m_jaList;
}

void UICOMP_list::SetDeleteJaItemDuringDeleteItem(bool withRow)
{
    standin::record("UICOMP_list::SetDeleteJaItemDuringDeleteItem", standin::args(this, withRow));
    m_deleteJaItem = withRow;
}

// Counts the live rows before a place, which turns a row index into a journal index. For places A,
// empty, B the answer for place 2 is 1; given the number of places it yields the number of live
// rows.
int UICOMP_list::live_index(int index) const
{
    int live = 0;
    for (int place = 0; place < index && place < static_cast<int>(m_rows.size()); ++place)
        if (component_at(place))
            ++live;
    return live;
}

const std::vector<std::string>& UICOMP_list::row_texts(int index) const
{
    // A shared empty vector lets the method return a reference for a bad index too. References to
    // real rows last only until the rows change.
    static const std::vector<std::string> none;
    return is_place(index) ? m_rows[static_cast<std::size_t>(index)].texts : none;
}

bool UICOMP_list::user_select(int index)
{
    UICOMP* row = component_at(index);
    if (!row)
        return false;
    // Clicking the sole selected row again is accepted but tells nobody and delivers no event.
    if (index == m_selected && m_alsoSelected.empty())
        return true;
    const int previous = m_selected;
    // A click leaves only its row selected: the other selected rows are let go.
    std::vector<UICOMP*> others;
    others.swap(m_alsoSelected);
    // The new selection is in place before the observer is called, so code it runs that asks for
    // the selected row gets the clicked one. With row 0 selected, row 2 also selected and a click
    // on 1, the observer hears deselect 2, deselect 0, select 1.
    m_selected = index;
    m_dialogOwner = row;
    for (UICOMP* other : others)
        if (const int place = place_of(other); place >= 0 && place != index && m_observer)
            m_observer->OnDeSelect(this, other, place);
    if (UICOMP* old = component_at(previous); old && previous != index && m_observer)
        m_observer->OnDeSelect(this, old, previous);
    // The clicked row is selected anew, also when it was the selected one of several.
    if (m_observer)
        m_observer->OnSelect(this, row, index);
    // The former row is looked up again because the observer may have deleted it or emptied its
    // place in the meantime.
    move_row_focus(component_at(previous), row);
    UIFW_events::Deliver(this);
    return true;
}

// Reports a selection that has already been changed. Rows that have left the list since are
// skipped, as is the row now selected, and delivering an event is left to the caller.
void UICOMP_list::tell_selection_moved(UICOMP* previous, const std::vector<UICOMP*>& others, UICOMP* row)
{
    if (m_observer) {
        for (UICOMP* other : others)
            if (const int place = place_of(other); place >= 0 && other != row)
                m_observer->OnDeSelect(this, other, place);
        if (const int place = previous ? place_of(previous) : -1; place >= 0 && previous != row)
            m_observer->OnDeSelect(this, previous, place);
        m_observer->OnSelect(this, row, place_of(row));
    }
    move_row_focus(previous, row);
}

void UICOMP_list::move_row_focus(UICOMP* lost, UICOMP* gained)
{
    // When the same row loses and gains, only the gain is reported. The gaining row is tested for
    // liveness because an observer called before this may have deleted it.
    if (lost && lost != gained)
        focus_notify(lost, false);
    if (gained && OM::registry::is_live(gained))
        focus_notify(gained, true);
}

// Must be read before the delete callback runs, since the callback may shift the journal list.
// Zero means there is nothing to remove or the list does not tie journal entries to rows.
OM::tag_t UICOMP_list::deleted_entry_of(int place) const
{
    const bool journalList = m_deleteJaItem && m_jaList && OM::registry::is_live(m_jaList);
    return journalList ? m_jaList->At(live_index(place)) : 0;
}

void UICOMP_list::remove_deleted_entry(OM::tag_t entry, int place)
{
    if (!m_deleteJaItem || !m_jaList || !OM::registry::is_live(m_jaList))
        return;
    const std::vector<OM::tag_t>& tags = m_jaList->tags();
    const auto found = entry ? std::find(tags.begin(), tags.end(), entry) : tags.end();
    // The entry is found by tag first; failing that, `place` is converted to a journal index.
    // Passing -1 for `place` turns this fallback off, so that no other row's entry is removed.
    const int at = found != tags.end() ? static_cast<int>(found - tags.begin()) : place >= 0 ? live_index(place) : -1;
    if (at >= 0 && m_jaList->Remove(at))
        standin::record("UICOMPJA_list::Remove", standin::args(m_jaList, at));
}

bool UICOMP_list::user_delete(int index)
{
    UICOMP* row = component_at(index);
    if (!row || !row_is_deletable(index))
        return false;
    const bool wasSelected = index == m_selected;
    // The row's entry of the journal list, found again afterwards: a row the
    // callback adds in its place enters its own entry before it.
    const OM::tag_t entry = deleted_entry_of(index);
    // The row is deselected before the callback, so code it runs finds no selection pointing at a
    // row about to go. The two paths that keep the row put the selection back.
    if (wasSelected) {
        m_selected = -1;
        if (m_observer)
            m_observer->OnDeSelect(this, row, index);
    }
    // A delete callback deletes the row itself, while it still holds its
    // place; one that keeps the row, or raises, leaves the list as it was.
    int kept = 0;
    try {
        if (m_delete)
            m_delete(m_deleteData, row, index);
        // At most one of the two callbacks is set. The plain one has no say and leaves `kept` at
        // 0, which means the row goes; a nonzero answer from this one keeps it.
        if (m_keepingDelete)
            kept = m_keepingDelete(m_deleteData, row, index);
    } catch (...) {
        m_selected = wasSelected ? index : m_selected;
        throw;
    }
    // A kept row is still the user's deletion: the dialog hears of it.
    if (kept != 0) {
        m_selected = wasSelected ? index : m_selected;
        UIFW_events::Deliver(this);
        return true;
    }
    remove_deleted_entry(entry, index);
    // A callback may have taken the place out itself (delete_index).
    if (is_place(index) && m_rows[static_cast<std::size_t>(index)].component == row)
        m_rows[static_cast<std::size_t>(index)] = Row{nullptr, std::vector<std::string>(m_titles.size())};
    // Only the pointer is compared, so this works even when the callback has already deleted the
    // row. Without it the list would go on naming a gone row as its dialog owner.
    forget_owner(row);
    // Deleted before the observer hears of it: only the place remains.
    delete_if_owned(row);
    if (m_observer)
        m_observer->OnDelete(this, index);
    UIFW_events::Deliver(this);
    return true;
}

// Moves the place `from` to `to`; the selection follows its row.
void UICOMP_list::place_moved(int from, int to)
{
    Row moved = std::move(m_rows[static_cast<std::size_t>(from)]);
    m_rows.erase(m_rows.begin() + from);
    m_rows.insert(m_rows.begin() + to, std::move(moved));
    if (m_selected == from)
        m_selected = to;
    else if (from < m_selected && m_selected <= to)
        --m_selected;
    else if (to <= m_selected && m_selected < from)
        ++m_selected;
}

bool UICOMP_list::user_move(int from, int to)
{
    UICOMP* row = component_at(from);
    if (!m_moveButtons || !row || !is_place(to) || from == to)
        return false;
    if (m_jaList && OM::registry::is_live(m_jaList))
        m_jaList->Move(live_index(from), live_index(to));
    place_moved(from, to);
    if (m_observer)
        m_observer->OnMove(this, row, from, to);
    UIFW_events::Deliver(this);
    return true;
}

bool UICOMP_list::user_insert(int index, const char* const* texts, UICOMP* component)
{
    // An index equal to the number of places is allowed and appends. The ownership test below also
    // comes before any change, so a refused component leaves the list untouched.
    if (!m_addSensitive || !component || index < 0 || index > static_cast<int>(m_rows.size()))
        return false;
    if (component->GetOwner() && component->GetOwner() != this)
        ERROR_raise(__FILE__, __LINE__, 580007, "object is owned by another object");
    adopt(component);
    m_rows.insert(m_rows.begin() + index, make_row(texts, component));
    // The selected row was pushed down by one, so the index follows it. Inserting at 1 with row 1
    // selected moves the selection to 2.
    if (m_selected >= index)
        ++m_selected;
    if (m_observer)
        m_observer->OnInsert(this, component, index);
    UIFW_events::Deliver(this);
    return true;
}

void UICOMP_list::set_columns(int count, const char* const* titles)
{
    standin::record("UICOMP_list::set_columns", standin::args(this, count));
    // A list has at least one column, so a count of 0 or less becomes one with an empty title.
    // `titles`, when given, needs an entry for each column.
    m_titles.assign(static_cast<std::size_t>(std::max(count, 1)), std::string());
    for (std::size_t column = 0; titles && column < m_titles.size(); ++column)
        m_titles[column] = titles[column] ? titles[column] : "";
    // Keeps rows and titles the same width: texts beyond the new count are lost, and added columns
    // start empty.
    for (Row& row : m_rows)
        row.texts.resize(m_titles.size());
}

void UICOMP_list::SetHasColumnTitles(bool shown)
{
    standin::record("UICOMP_list::SetHasColumnTitles", standin::args(this, shown));
    m_columnTitles = shown;
}

void UICOMP_list::SetAllColumnsUnsortable()
{
    standin::record("UICOMP_list::SetAllColumnsUnsortable", standin::args(this));
    m_sortable = false;
    // Drops the settings of single columns too, so exceptions made with SetColumnSortable have to
    // come after this call, not before it.
    m_columnSortable.clear();
}

void UICOMP_list::SetColumnSortable(int column, bool sortable)
{
    standin::record("UICOMP_list::SetColumnSortable", standin::args(this, column, sortable));
    m_columnSortable[column] = sortable;
}

// A column's own setting wins over the one for the whole list.
bool UICOMP_list::column_sortable(int column) const
{
    auto found = m_columnSortable.find(column);
    return found != m_columnSortable.end() ? found->second : m_sortable;
}

void UICOMP_list::SetMultipleEdit(bool multiple)
{
    standin::record("UICOMP_list::SetMultipleEdit", standin::args(this, multiple));
    m_multipleEdit = multiple;
}

void UICOMP_list::SetValueOnlyLayout(bool valueOnly)
{
    standin::record("UICOMP_list::SetValueOnlyLayout", standin::args(this, valueOnly));
    m_valueOnly = valueOnly;
}

void UICOMP_list::set_dimension(int width, int height)
{
    standin::record("UICOMP_list::set_dimension", standin::args(this, width, height));
    m_width = width;
    m_height = height;
}

void UICOMP_list::set_column_width(int column, int width)
{
    standin::record("UICOMP_list::set_column_width", standin::args(this, column, width));
    m_columnWidths[column] = width;
}

int UICOMP_list::column_width(int column) const
{
    auto found = m_columnWidths.find(column);
    return found != m_columnWidths.end() ? found->second : m_defaultColumnWidth;
}

// Answers 0 when column 0 has no width of its own, where column_width would answer the default.
// Use this to find out whether a width was set.
int UICOMP_list::first_column_width() const
{
    auto found = m_columnWidths.find(0);
    return found != m_columnWidths.end() ? found->second : 0;
}

void UICOMP_list::set_default_column_width(int width)
{
    standin::record("UICOMP_list::set_default_column_width", standin::args(this, width));
    m_defaultColumnWidth = width;
}

void UICOMP_list::set_app_id(const char* id)
{
    standin::record("UICOMP_list::set_app_id", standin::args(this, id));
    m_applicationId = id ? id : "";
}

void UICOMP_list::set_list_label(const char* label)
{
    standin::record("UICOMP_list::set_list_label", standin::args(this, label));
    assign_label(label);
}

UICOMP* UICOMP_list::ask_seed()
{
    standin::record("UICOMP_list::ask_seed", standin::args(this), standin::args(m_seed));
    return m_seed;
}

// The list owns its seed row; a seed row given again stays, another replaces it.
void UICOMP_list::set_seed(UICOMP* seed)
{
    standin::record("UICOMP_list::set_seed", standin::args(this, seed));
    // Without this early exit the seed given again would be deleted at the end as the old one.
    if (seed == m_seed)
        return;
    if (seed && seed->GetOwner() && seed->GetOwner() != this)
        ERROR_raise(__FILE__, __LINE__, 580007, "object is owned by another object");
    UICOMP* old = m_seed;
    // The new seed is stored before the old one is deleted, so nothing that runs during the
    // deletion can get the old seed from the list. A null seed simply removes the old one.
    m_seed = seed;
    adopt(seed);
    delete_if_owned(old);
}

void UICOMP_list::set_create_fn(UICOMP_list_create_cb callback, void* clientData)
{
    standin::record("UICOMP_list::set_create_fn", standin::args(this, callback ? "callback" : "none"));
    m_create = callback;
    m_createData = clientData;
}

void UICOMP_list::set_delete_fn(UICOMP_list_delete_cb callback, void* clientData)
{
    standin::record("UICOMP_list::set_delete_fn", standin::args(this, callback ? "callback" : "none"));
    m_delete = callback;
    // The two kinds of delete callback exclude each other and share one client data pointer, so
    // setting either clears the other. Passing a null callback here leaves the list with none.
    m_keepingDelete = nullptr;
    m_deleteData = clientData;
}

void UICOMP_list::set_delete_fn(UICOMP_list_keeping_delete_cb callback, void* clientData)
{
    standin::record("UICOMP_list::set_delete_fn", standin::args(this, callback ? "callback" : "none"));
    m_delete = nullptr;
    m_keepingDelete = callback;
    m_deleteData = clientData;
}

void UICOMP_list::set_selection_cb(UICOMP_list_selection_cb callback, void* clientData)
{
    standin::record("UICOMP_list::set_selection_cb", standin::args(this, callback ? "callback" : "none"));
    m_selectionCb = callback;
    m_selectionData = clientData;
}

// False means there is no selection callback. No event is delivered here; the callback decides
// what follows.
bool UICOMP_list::user_starts_selection()
{
    if (!m_selectionCb)
        return false;
    m_selectionCb(m_selectionData);
    return true;
}

void UICOMP_list::delete_available(bool available)
{
    standin::record("UICOMP_list::delete_available", standin::args(this, available));
    m_deleteAvailable = available;
}

void UICOMP_list::SetAddButtonVisible(bool visible)
{
    standin::record("UICOMP_list::SetAddButtonVisible", standin::args(this, visible));
    m_addVisible = visible;
}

void UICOMP_list::SetSelectNewRow(bool select)
{
    standin::record("UICOMP_list::SetSelectNewRow", standin::args(this, select));
    m_selectNew = select;
}

void UICOMP_list::ShowMoveUpDownButtons(bool show)
{
    standin::record("UICOMP_list::ShowMoveUpDownButtons", standin::args(this, show));
    m_moveButtons = show;
}

void UICOMP_list::SetItemDeletable(UICOMP* row, bool deletable)
{
    standin::record("UICOMP_list::SetItemDeletable", standin::args(this, row, deletable));
    if (int place = place_of(row); place >= 0)
        m_rows[static_cast<std::size_t>(place)].deletable = deletable;
}

bool UICOMP_list::row_is_deletable(int index) const
{
    // Both switches must allow it: the one for the whole list and the row's own. This governs the
    // user's deletion; emptying the list does not ask.
    return m_deleteAvailable && is_place(index) && m_rows[static_cast<std::size_t>(index)].deletable;
}

void UICOMP_list::set_row_texts(int index, const char* const* texts)
{
    standin::record("UICOMP_list::set_row_texts", standin::args(this, index));
    if (!is_place(index))
        return;
    Row& row = m_rows[static_cast<std::size_t>(index)];
    // Rewrites the whole row: a null array or a null entry clears the text, so unchanged columns
    // must be passed again. Use set_column to change a single one.
    for (std::size_t column = 0; column < row.texts.size(); ++column)
        row.texts[column] = texts && texts[column] ? texts[column] : "";
}

void UICOMP_list::set_column(int index, int column, const char* text)
{
    standin::record("UICOMP_list::set_column", standin::args(this, index, column, text));
    if (!is_place(index) || column < 0 || column >= static_cast<int>(m_rows[static_cast<std::size_t>(index)].texts.size()))
        return;
    m_rows[static_cast<std::size_t>(index)].texts[static_cast<std::size_t>(column)] = text ? text : "";
}

void UICOMP_list::set_selected_comp(UICOMP* row, bool notify)
{
    standin::record("UICOMP_list::set_selected_comp", standin::args(this, row, notify));
    // Taken before the selection changes, since m_selected is the only link to the former row.
    UICOMP* previous = component_at(m_selected);
    std::vector<UICOMP*> others;
    others.swap(m_alsoSelected);
    // A row that is not in the list gives -1 and so clears the selection; in that case nobody is
    // told, even with `notify` set.
    m_selected = place_of(row);
    if (notify && m_selected >= 0)
        tell_selection_moved(previous, others, row);
}

// Silent: the observer hears of no deselection, and the dialog owner stays as it is.
void UICOMP_list::unselect_all()
{
    standin::record("UICOMP_list::unselect_all", standin::args(this));
    m_selected = -1;
    m_alsoSelected.clear();
}

void UICOMP_list::Swap(int first, int second)
{
    standin::record("UICOMP_list::Swap", standin::args(this, first, second));
    if (!is_place(first) || !is_place(second) || first == second)
        return;
    // Works on places, so an empty one can be swapped with a row. The selection follows its row,
    // but the journal list and the observer are left to the caller.
    std::swap(m_rows[static_cast<std::size_t>(first)], m_rows[static_cast<std::size_t>(second)]);
    if (m_selected == first || m_selected == second)
        m_selected = m_selected == first ? second : first;
}

// The programmatic counterpart of user_move: it does not need the move buttons, leaves the journal
// list alone, and neither tells the observer nor delivers an event.
bool UICOMP_list::move_row(int from, int to)
{
    standin::record("UICOMP_list::move_row", standin::args(this, from, to));
    if (!component_at(from) || !is_place(to) || from == to)
        return false;
    place_moved(from, to);
    return true;
}

// Every row is handed to the delete function as a user's deletion hands it,
// while it still holds its place, the last place first, and takes its entry
// of the journal list with it as a user's deletion does; the observer is not
// told and no event is delivered. A row goes whatever the delete function
// answers; every row goes whatever one of them raises, and the first raise
// is passed on.
void UICOMP_list::empty_rows()
{
    // A copy, because delete functions may change the rows during the walk. Going from the last
    // place backwards keeps the indexes of rows still to come valid when a place is removed.
    std::vector<UICOMP*> rows = components_by_place();
    OM::registry::DestroyParts parts;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        // Skips empty places and rows that an earlier delete function took out of the list along
        // with its own.
        if (!*row || place_of(*row) < 0)
            continue;
        const OM::tag_t entry = deleted_entry_of(place_of(*row));
        parts.run([&] {
            if (m_delete)
                m_delete(m_deleteData, *row, place_of(*row));
            else if (m_keepingDelete)
                static_cast<void>(m_keepingDelete(m_deleteData, *row, place_of(*row)));
        });
        // Only the row's own entry: one the delete function took itself is gone.
        if (entry)
            parts.run([&] { remove_deleted_entry(entry, -1); });
        // A delete function may have taken the place out itself (delete_index).
        if (const int place = place_of(*row); place >= 0)
            parts.run([&] { remove_place(place); });
    }
    // The rows are swapped out and the selection cleared first, so a hook that looks at the list
    // from take_row finds it already empty.
    std::vector<Row> left;
    left.swap(m_rows);
    m_selected = -1;
    m_alsoSelected.clear();
    m_dialogOwner = nullptr;
    for (const Row& row : left)
        parts.run([&] { take_row(row.component); });
    // Comes last so that a raise held back above leaves a list that is completely emptied.
    parts.pass_on();
}

void UICOMP_list::reset_list()
{
    standin::record("UICOMP_list::reset_list", standin::args(this));
    empty_rows();
}

void UICOMP_list::clear_list()
{
    standin::record("UICOMP_list::clear_list", standin::args(this));
    empty_rows();
}

void UICOMP_list::EnsureVisible(UICOMP* row)
{
    standin::record("UICOMP_list::EnsureVisible", standin::args(this, row));
}

// `index` goes in as the row to search after and comes back as the row found, so a caller can
// start at -1 and call until it gets null. A null `index` searches from the beginning.
UICOMP* UICOMP_list::find_updated(int* index)
{
    const int after = index ? *index : -1;
    int found = -1;
    if (m_changed >= 0) {
        // While a change made through the list is being delivered, that row is the sole answer.
        // With m_changed at 2, a call with -1 finds 2, and the next one, with 2, finds nothing and
        // ends the caller's loop.
        found = m_changed > after && component_at(m_changed) ? m_changed : -1;
    } else {
        // A widget of a row changed on its own (a pick in the graphics window): its row.
        for (int i = std::max(after + 1, 0); found < 0 && i < static_cast<int>(m_rows.size()); ++i)
            if (UICOMP* row = component_at(i); row && UIFW_events::KindFor(row) != 0)
                found = i;
    }
    standin::record("UICOMP_list::find_updated", standin::args(this, after), standin::args(found));
    if (index)
        *index = found;
    return component_at(found);
}

void UICOMP_list::hijack_item_dialog(UICOMP* row)
{
    standin::record("UICOMP_list::hijack_item_dialog", standin::args(this, row));
    if (place_of(row) < 0)
        return;
    // Set before on_hijack, so code the row runs there already finds itself as the dialog owner. A
    // row that is not in the list is ignored.
    m_dialogOwner = row;
    row->on_hijack();
}

// Runs the same creation as the user's Add, but the observer is not told and no event is
// delivered. True means the create callback was called, not that it made a row.
bool UICOMP_list::InitiateCreation()
{
    standin::record("UICOMP_list::InitiateCreation", standin::args(this));
    return add_created(false);
}

bool UICOMP_list::user_add() { return add_created(true); }

void UICOMP_list::CopyDialogOwnerProperties(UICOMP* row)
{
    standin::record("UICOMP_list::CopyDialogOwnerProperties", standin::args(this, row));
    // The list shows the option widgets of that row from now on.
    if (place_of(row) >= 0)
        m_dialogOwner = row;
}

void UICOMP_list::forget_owner(const UICOMP* row)
{
    if (row && row == m_dialogOwner)
        m_dialogOwner = nullptr;
}

bool UICOMP_list::add_created(bool userAction)
{
    if (!m_addSensitive || !m_addVisible || !m_create)
        return false;
    create_through_callback(userAction);
    return true;
}

UICOMP* UICOMP_list::create_through_callback(bool byUser)
{
    std::vector<std::string> texts;
    UICOMP* row = m_create(m_createData, &texts);
    // The user's Add is an event of the list whatever the callback made: an
    // owner that put the row in itself, or one that made none (and may want
    // to say why), answers null.
    if (!row) {
        if (byUser)
            UIFW_events::Deliver(this);
        return nullptr;
    }
    if (row->GetOwner() && row->GetOwner() != this)
        ERROR_raise(__FILE__, __LINE__, 580007, "object is owned by another object");
    // What was selected before: the new row takes the selection from them.
    UICOMP* previous = component_at(m_selected);
    const std::vector<UICOMP*> others = m_alsoSelected;
    // The row goes directly after the selected one, or to the end without a live selection. With
    // three rows and row 0 selected it lands at 1.
    const int index = component_at(m_selected) ? m_selected + 1 : static_cast<int>(m_rows.size());
    adopt(row);
    std::vector<const char*> columns;
    for (const std::string& text : texts)
        columns.push_back(text.c_str());
    // Brings the callback's texts to the column count: missing ones become null and so empty,
    // surplus ones are cut. The pointers refer into `texts`, which must stay unchanged until
    // make_row has copied them.
    columns.resize(m_titles.size(), nullptr);
    m_rows.insert(m_rows.begin() + index, make_row(columns.data(), row));
    // The new row's entry, appended last, moves to the row's place.
    if (m_jaList && OM::registry::is_live(m_jaList) && m_jaList->Size() == live_index(place_count()) &&
        live_index(index) != m_jaList->Size() - 1)
        m_jaList->Move(m_jaList->Size() - 1, live_index(index));
    // Covers the callback that entered nothing in the journal list; an entry already there, moved
    // or not, is recognised by its tag and left alone.
    enter_row_builder_of_list(m_jaList, row, live_index(index));
    if (m_selectNew || m_selected >= index)
        m_selected = m_selectNew ? index : m_selected + 1;
    if (m_selectNew)
        m_alsoSelected.clear();
    // A creation by program stops here: the row is in and may be selected, but the dialog owner,
    // observer and focus are untouched.
    if (!byUser)
        return row;
    if (m_selectNew)
        m_dialogOwner = row;
    if (m_observer)
        m_observer->OnInsert(this, row, index);
    // The new row selected by the user's Add is heard of as a click on it.
    if (m_selectNew)
        tell_selection_moved(previous, others, row);
    UIFW_events::Deliver(this);
    return row;
}

namespace {

// The host widgets of `object` (a library's point field is a host point
// block too): itself, then those it owns, depth first. `inside` collects
// those a hidden or insensitive component below `object` holds, which no
// user reaches (the row itself may be hidden until the click that selects it).
void host_widgets(OM::Object* object, std::vector<UICOMP*>& widgets, std::vector<const UICOMP*>& inside,
                  bool shut = false, bool top = true)
{
    const bool component = OM::registry::is_a(object, "Velkor::UICOMP");
    // Components of library classes are not listed themselves, apart from point fields, but the
    // walk still goes down into them for the host widgets they own.
    if (component &&
        (OM::registry::find(object->GetClassId())->hostClass || OM::registry::is_a(object, "Velkor::UICOMP_point"))) {
        widgets.push_back(static_cast<UICOMP*>(object));
        if (shut)
            inside.push_back(static_cast<UICOMP*>(object));
    }
    // The top object is exempt from the test, so a hidden row does not make its own fields
    // unreachable. A widget's own state is not noted in `inside` either; callers test that
    // separately.
    const auto* holder = component && !top ? static_cast<const UICOMP*>(object) : nullptr;
    const bool shuts = shut || (holder && (!holder->is_visible() || !holder->is_sensitive()));
    for (OM::Object* child : OM::registry::owned_children(object))
        host_widgets(child, widgets, inside, shuts, false);
}

// The user's change of a widget of row `index`, delivered while the list
// names that row as the changed one (`changed`).
void deliver_row_change(int& changed, int index, UICOMP* widget)
{
    // `changed` is the list's own member, which find_updated reads during the delivery. It has to
    // return to -1 on a raise as well, or later searches would go on naming this row.
    changed = index;
    try {
        UIFW_events::Deliver(widget);
    } catch (...) {
        changed = -1;
        throw;
    }
    changed = -1;
}

} // namespace

UICOMP* UICOMP_list::reachable_row_widget(int index, const std::string& label, std::string& problem)
{
    UICOMP* row = component_at(index);
    if (!row) {
        problem = "the list has no row " + std::to_string(index);
        return nullptr;
    }
    // A field named as it is, else as the user sees it; "GROUP/FIELD" names
    // a field among the members of a group, as a row may repeat a title.
    std::vector<UICOMP*> widgets;
    std::vector<const UICOMP*> inside;
    host_widgets(row, widgets, inside);
    std::string field = label;
    if (const std::size_t slash = label.find('/'); slash != std::string::npos) {
        const std::string title = label.substr(0, slash);
        auto group = std::find_if(widgets.begin(), widgets.end(), [&](const UICOMP* widget) {
            return dynamic_cast<const UICOMP_group*>(widget) &&
                   frameset::naming(title, widget->ask_label()) != frameset::Naming::None;
        });
        // Without a matching group the whole label, slash included, is looked up as a field name,
        // so a field whose title contains a slash can still be found.
        if (group != widgets.end()) {
            widgets = static_cast<UICOMP_group*>(*group)->ask_members();
            field = label.substr(slash + 1);
        }
    }
    // Of the fields a name may name, those a user reaches come first.
    std::stable_partition(widgets.begin(), widgets.end(), [&](const UICOMP* widget) {
        return widget->is_visible() && widget->is_sensitive() &&
               std::find(inside.begin(), inside.end(), widget) == inside.end();
    });
    std::vector<std::string> labels;
    // Built after the partition, so an index found in the labels is also the index of its widget.
    for (const UICOMP* widget : widgets)
        labels.push_back(widget->ask_label());
    std::vector<std::string> ambiguous;
    const int found = frameset::find_named(labels, field, ambiguous);
    if (found < 0) {
        problem = "row " + std::to_string(index) + (ambiguous.empty() ? " has no field " + frameset::quoted(label)
                                                                      : ": the field " + frameset::quoted(label) + " " +
                                                                            frameset::ambiguity(ambiguous));
        return nullptr;
    }
    UICOMP* widget = widgets[static_cast<std::size_t>(found)];
    // A match may still be an unreachable field when no reachable one fits the name. It is
    // reported as such, which tells the caller more than saying there is no such field.
    if (!widget->is_visible() || !widget->is_sensitive() ||
        std::find(inside.begin(), inside.end(), widget) != inside.end()) {
        problem = "the field " + frameset::quoted(label) + " of row " + std::to_string(index) + " cannot be reached";
        return nullptr;
    }
    return widget;
}

bool UICOMP_list::user_edit(int index, const std::string& label, const std::string& text, std::string& problem)
{
    UICOMP* widget = reachable_row_widget(index, label, problem);
    if (!widget)
        return false;
    // The value is set before the change is delivered, so handlers read the new text. When it is
    // refused, `problem` says why and no event goes out.
    if (!frameset::user_sets(widget, text, problem))
        return false;
    deliver_row_change(m_changed, index, widget);
    return true;
}

bool UICOMP_list::user_press(int index, const std::string& label, std::string& problem)
{
    UICOMP* widget = reachable_row_widget(index, label, problem);
    if (!widget)
        return false;
    // The type is checked before delivery, so pressing a field that is no button has no effect on
    // the row.
    if (!dynamic_cast<UICOMP_button*>(widget)) {
        problem = "the field " + frameset::quoted(label) + " of row " + std::to_string(index) + " is no button";
        return false;
    }
    deliver_row_change(m_changed, index, widget);
    return true;
}

namespace {

// A component asks the host for no more items of its own than this.
constexpr int MostOwnItems = 8;

// The pop-up beside `field`: the first item with a pull-down menu of a
// library component its holder owns; the items go to `items`.
UICOMP* popup_beside(const UICOMP* field, std::vector<MT_item_s>& items, int& id)
{
    OM::Object* holder = field->GetOwner();
    if (!holder)
        return nullptr;
    for (OM::Object* child : OM::registry::owned_children(holder)) {
        if (child == field || !OM::registry::is_a(child, "Velkor::UICOMP") ||
            OM::registry::find(child->GetClassId())->hostClass)
            continue;
        auto* component = static_cast<UICOMP*>(child);
        // The count comes from the component, so it is bounded before it sizes the buffer that
        // ask_dialog_items fills. Components reporting none or more than 8 are passed over.
        const int count = component->ask_num_dialog_items();
        if (count <= 0 || count > MostOwnItems)
            continue;
        items.assign(static_cast<std::size_t>(count), MT_item_s{});
        component->ask_dialog_items(items.data());
        for (id = 0; id < count; ++id)
            if (items[static_cast<std::size_t>(id)].pulldown)
                return component;
    }
    return nullptr;
}

} // namespace

bool UICOMP_list::user_choose(int index, const std::string& label, const std::string& entry, std::string& problem)
{
    UICOMP* field = reachable_row_widget(index, label, problem);
    if (!field)
        return false;
    const std::string where = " beside the field " + frameset::quoted(label) + " of row " + std::to_string(index);
    std::vector<MT_item_s> items;
    int id = 0;
    UICOMP* popup = popup_beside(field, items, id);
    if (!popup) {
        problem = "there is no pop-up" + where;
        return false;
    }
    if (!popup->is_visible() || !popup->is_sensitive()) {
        problem = "the pop-up" + where + " cannot be reached";
        return false;
    }
    // Points into `items`, so that vector must not be resized or go out of scope while the menu is
    // in use.
    DLG_cb_data_s shown{&items[static_cast<std::size_t>(id)], popup};
    // Opening the menu and choosing are the row's changes, as a typed value is.
    m_changed = index;
    try {
        const DYN_POP_manager_list_s* menu = forma::open_item_popup(&shown, id);
        int chosen = -1;
        // The first entry whose shown text equals `entry` is taken. A null menu skips the loop and
        // leaves `chosen` at -1, and the test below then stops before it asks the menu for an
        // item.
        for (int i = 0; menu && i < DYN_POP_ask_count(menu) && chosen < 0; ++i)
            if (forma::shown_entry_text(DYN_POP_ask_item(menu, i)->text) == entry)
                chosen = i;
        if (chosen < 0 || DYN_POP_ask_item(menu, chosen)->state == DYN_POP_STATE_DISABLED) {
            problem = "the pop-up" + where + (!menu ? " opens no menu"
                                              : chosen < 0 ? " has no entry " + frameset::quoted(entry)
                                                           : ": the entry " + frameset::quoted(entry) + " is not available");
            // An open menu must not outlast a refused choice, and m_changed must not go on naming
            // the row, so both are reset here and again when something raises.
            forma::close_popup();
            m_changed = -1;
            return false;
        }
        forma::choose_entry(chosen);
    } catch (...) {
        forma::close_popup();
        m_changed = -1;
        throw;
    }
    m_changed = -1;
    return true;
}

// The list handles no focus itself but passes the notice up to its parent; without a parent it
// ends here.
void UICOMP_list::focus_notify(OM::Object* child, bool gained)
{
    standin::record("UICOMP_list::focus_notify", standin::args(this, child, gained));
    if (UICOMP* owner = ask_parent())
        owner->focus_notify(child, gained);
}

void UICOMP_list::keyboard_focus_notify(OM::Object* child, bool gained)
{
    if (UICOMP* owner = ask_parent())
        owner->keyboard_focus_notify(child, gained);
}

// The rows go with the list, every one whatever another raises as it goes;
// the observer is not told.
void UICOMP_list::cascade_destroy()
{
    std::vector<Row> rows;
    // The members are cleared before anything is deleted, so code that runs while a row goes
    // cannot reach half-destroyed rows, the seed or the observer through the list.
    rows.swap(m_rows);
    m_selected = -1;
    m_alsoSelected.clear();
    m_dialogOwner = nullptr;
    m_observer = nullptr;
    UICOMP* seed = m_seed;
    m_seed = nullptr;
    OM::registry::DestroyParts parts;
    for (const Row& row : rows)
        parts.run([&] { delete_if_owned(row.component); });
    parts.run([&] { delete_if_owned(seed); });
    // The base class goes after the rows and the seed, and runs even if one of them raised.
    parts.run([&] { UICOMP::cascade_destroy(); });
    parts.pass_on();
}

UICOMP_list* UICOMP_listFactory::Create(UICOMP* seed, UICOMP* owner, const char* title, int columns,
                                        const char* const* titles, UICOMP_list_keeping_delete_cb deleteCallback,
                                        void* clientData)
{
    // Stricter than set_seed: a seed with any owner is refused. The test comes before the list is
    // created, so a refusal leaves no list behind.
    if (seed && seed->GetOwner())
        ERROR_raise(__FILE__, __LINE__, 580007, "object is owned by another object");
    auto* list = static_cast<UICOMP_list*>(OM::registry::create(listClass, 1, nullptr));
    list->set_label(title);
    list->m_titles.assign(static_cast<std::size_t>(std::max(columns, 1)), std::string());
    for (std::size_t column = 0; titles && column < list->m_titles.size(); ++column)
        list->m_titles[column] = titles[column] ? titles[column] : "";
    list->m_seed = seed;
    list->adopt(seed);
    // The factory takes the kind of callback that may keep a row; an owner that wants the plain
    // kind calls set_delete_fn afterwards, which replaces this one.
    list->m_keepingDelete = deleteCallback;
    list->m_deleteData = clientData;
    standin::record("UICOMP_listFactory::Create",
                    standin::args(seed, owner, title, columns) + ", " + (deleteCallback ? "callback" : "none"),
                    standin::describe(list));
    return list;
}

} // namespace Velkor
