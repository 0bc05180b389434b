#include "blocks/List.hxx"

#include <algorithm>

#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {
const int listClass = OM::registry::add_host_class_of<UICOMP_list>("Velkor::UICOMP_list", "Velkor::UICOMP");
} // namespace

namespace UI::Comp {

IReorderObserver::IReorderObserver() = default;
IReorderObserver::~IReorderObserver() = default;

void IReorderObserver::OnSelect(UICOMP*, UICOMP*, int) {}

void IReorderObserver::OnDeSelect(UICOMP*, UICOMP*, int) {}

} // namespace UI::Comp

UICOMP* UICOMP_list::component_at(int index) const
{
    if (!is_place(index))
        return nullptr;
    UICOMP* component = m_rows[static_cast<std::size_t>(index)].component;
    return component && OM::registry::is_live(component) ? component : nullptr;
}

void UICOMP_list::adopt(UICOMP* component)
{
    if (component)
        OM::detail::RegistryAccess::SetOwner(*component, this);
}

int UICOMP_list::index_of(const UICOMP* row) const
{
    for (int i = 0; row && i < static_cast<int>(m_rows.size()); ++i)
        if (component_at(i) == row)
            return i;
    return -1;
}

UICOMP_list::Row UICOMP_list::make_row(const char* const* texts, UICOMP* component)
{
    Row row{component, std::vector<std::string>(m_titles.size())};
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
        m_rows.push_back(make_row(texts ? texts + static_cast<std::size_t>(i) * columns : nullptr, component));
    }
}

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

std::vector<UICOMP*> UICOMP_list::ask_rows()
{
    standin::record("UICOMP_list::ask_rows", standin::args(this));
    std::vector<UICOMP*> rows;
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
        rows.push_back(component_at(i));
    return rows;
}

int UICOMP_list::ask_num_columns()
{
    standin::record("UICOMP_list::ask_num_columns", standin::args(this));
    return static_cast<int>(m_titles.size());
}

UICOMP* UICOMP_list::ask_selected_row()
{
    standin::record("UICOMP_list::ask_selected_row", standin::args(this));
    return component_at(m_selected);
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

void UICOMP_list::set_create_callback(UICOMP_list_create_cb callback, void* data)
{
    standin::record("UICOMP_list::set_create_callback", standin::args(this));
    m_create = callback;
    m_createData = data;
}

void UICOMP_list::set_delete_callback(UICOMP_list_delete_cb callback, void* data)
{
    standin::record("UICOMP_list::set_delete_callback", standin::args(this));
    m_delete = callback;
    m_deleteData = data;
}

void UICOMP_list::ShowMoveUpDownButtons(bool show)
{
    standin::record("UICOMP_list::ShowMoveUpDownButtons", standin::args(this, show));
    m_moveButtons = show;
}

void UICOMP_list::set_row_deletable(UICOMP* row, bool deletable)
{
    standin::record("UICOMP_list::set_row_deletable", standin::args(this, row, deletable));
    if (int index = index_of(row); index >= 0)
        m_rows[static_cast<std::size_t>(index)].deletable = deletable;
}

void UICOMP_list::select_row(int index)
{
    standin::record("UICOMP_list::select_row", standin::args(this, index));
    m_selected = component_at(index) ? index : -1;
}

void UICOMP_list::set_row_texts(UICOMP* row, const char* const* texts)
{
    standin::record("UICOMP_list::set_row_texts", standin::args(this, row));
    if (int index = index_of(row); index >= 0) {
        Row& place = m_rows[static_cast<std::size_t>(index)];
        place.texts = make_row(texts, nullptr).texts;
    }
}

void UICOMP_list::clear()
{
    standin::record("UICOMP_list::clear", standin::args(this));
    std::vector<Row> rows;
    rows.swap(m_rows);
    m_selected = -1;
    for (const Row& row : rows)
        if (row.component && OM::registry::is_live(row.component) && row.component->GetOwner() == this)
            OM_delete_object(row.component);
}

void UICOMP_list::EnsureVisible(UICOMP* row) { standin::record("UICOMP_list::EnsureVisible", standin::args(this, row)); }

bool UICOMP_list::row_is_deletable(int index) const
{
    return is_place(index) && m_rows[static_cast<std::size_t>(index)].deletable;
}

const std::vector<std::string>& UICOMP_list::row_texts(int index) const
{
    static const std::vector<std::string> none;
    return is_place(index) ? m_rows[static_cast<std::size_t>(index)].texts : none;
}

bool UICOMP_list::user_select(int index)
{
    UICOMP* row = component_at(index);
    if (!row)
        return false;
    if (index == m_selected)
        return true;
    const int previous = m_selected;
    m_selected = index;
    if (UICOMP* old = component_at(previous); old && m_observer)
        m_observer->OnDeSelect(this, old, previous);
    if (m_observer)
        m_observer->OnSelect(this, row, index);
    UIFW_events::Deliver(this);
    return true;
}

bool UICOMP_list::user_delete(int index)
{
    UICOMP* row = component_at(index);
    if (!row || !row_is_deletable(index))
        return false;
    if (index == m_selected) {
        m_selected = -1;
        if (m_observer)
            m_observer->OnDeSelect(this, row, index);
    }
    m_rows[static_cast<std::size_t>(index)] = Row{nullptr, std::vector<std::string>(m_titles.size())};
    // Deleted before the observer hears of it: only the place remains.
    if (m_delete)
        m_delete(m_deleteData, row, index);
    else if (row->GetOwner() == this)
        OM_delete_object(row);
    if (m_observer)
        m_observer->OnDelete(this, index);
    UIFW_events::Deliver(this);
    return true;
}

bool UICOMP_list::user_move(int from, int to)
{
    UICOMP* row = component_at(from);
    if (!m_moveButtons || !row || !is_place(to) || from == to)
        return false;
    Row moved = std::move(m_rows[static_cast<std::size_t>(from)]);
    m_rows.erase(m_rows.begin() + from);
    m_rows.insert(m_rows.begin() + to, std::move(moved));
    if (m_selected == from)
        m_selected = to;
    else if (from < m_selected && m_selected <= to)
        --m_selected;
    else if (to <= m_selected && m_selected < from)
        ++m_selected;
    if (m_observer)
        m_observer->OnMove(this, row, from, to);
    UIFW_events::Deliver(this);
    return true;
}

bool UICOMP_list::user_insert(int index, const char* const* texts, UICOMP* component)
{
    if (!m_addSensitive || !component || index < 0 || index > static_cast<int>(m_rows.size()))
        return false;
    if (component->GetOwner() && component->GetOwner() != this)
        ERROR_raise(__FILE__, __LINE__, 580007, "object is owned by another object");
    adopt(component);
    m_rows.insert(m_rows.begin() + index, make_row(texts, component));
    if (m_selected >= index)
        ++m_selected;
    if (m_observer)
        m_observer->OnInsert(this, component, index);
    UIFW_events::Deliver(this);
    return true;
}

bool UICOMP_list::user_add()
{
    if (!m_addSensitive || !m_create)
        return false;
    std::vector<const char*> texts(m_titles.size(), nullptr);
    UICOMP* component = m_create(m_createData, texts.data());
    if (!component)
        return false;
    const int index = static_cast<int>(m_rows.size());
    append(1, texts.data(), &component);
    m_selected = index;
    if (m_observer)
        m_observer->OnInsert(this, component, index);
    UIFW_events::Deliver(this);
    return true;
}

// The rows go with the list; the observer is not told.
void UICOMP_list::cascade_destroy()
{
    std::vector<Row> rows;
    rows.swap(m_rows);
    m_selected = -1;
    m_observer = nullptr;
    for (const Row& row : rows)
        if (row.component && OM::registry::is_live(row.component) && row.component->GetOwner() == this)
            OM_delete_object(row.component);
    UICOMP::cascade_destroy();
}

UICOMP_list* UICOMP_listFactory::Create(const char* label, int columns, const char* const* titles)
{
    auto* list = static_cast<UICOMP_list*>(OM::registry::create(listClass, 1, nullptr));
    list->set_label(label);
    list->m_titles.assign(static_cast<std::size_t>(std::max(columns, 1)), std::string());
    for (std::size_t column = 0; titles && column < list->m_titles.size(); ++column)
        list->m_titles[column] = titles[column] ? titles[column] : "";
    standin::record("UICOMP_listFactory::Create", standin::args(label, columns), standin::describe(list));
    return list;
}

} // namespace Velkor
