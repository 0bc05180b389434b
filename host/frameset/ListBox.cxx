/*
 * Keeps a list box's rows, selection and settings in memory, and plays the user's actions on them.
 * Owner calls change the state directly and are recorded, while the user_ methods first check that
 * the action is possible. Selecting and activating then send an event through deliver, whereas
 * deleting, adding and moving go to the owner's callbacks. The selection is a list of row indices
 * kept ascending, unique and in range, and the edits and moves rely on that order.
 */
#include "frameset/ListBox.hxx"

#include <algorithm>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {
const int listBoxClass =
    OM::registry::add_host_class_of<UICOMP_list_box>("Velkor::UICOMP_list_box", "Velkor::UICOMP");
}

IUICOMP_list_box_Base::IAddCallback::~IAddCallback() = default;
IUICOMP_list_box_Base::IDeleteCallback::~IDeleteCallback() = default;
IUICOMP_list_box_Base::IMoveCallback::~IMoveCallback() = default;

void UICOMP_list_box::set_selected(const std::vector<int>& rows)
{
    standin::record("UICOMP_list_box::set_selected", standin::args(this, rows.size()));
    m_selected.clear();
    // Rows out of range are dropped silently, then sorting and unique remove repeats. With four
    // items, {3, 1, 3, 9} becomes {1, 3}.
    for (int row : rows)
        if (row >= 0 && row < ask_num_items())
            m_selected.push_back(row);
    std::sort(m_selected.begin(), m_selected.end());
    m_selected.erase(std::unique(m_selected.begin(), m_selected.end()), m_selected.end());
}

void UICOMP_list_box::insert_item(int index, const char* text)
{
    standin::record("UICOMP_list_box::insert_item", standin::args(this, index, text));
    // An index beyond either end inserts at that end instead of failing.
    index = std::clamp(index, 0, ask_num_items());
    m_items.insert(m_items.begin() + index, cut_to_length(text));
    // Selected rows at or after the insertion point shift by one so that they still name the same
    // text. Inserting at 2 turns the selection {1, 3} into {1, 4}.
    for (int& row : m_selected)
        if (row >= index)
            ++row;
}

void UICOMP_list_box::delete_items(int index, int count)
{
    standin::record("UICOMP_list_box::delete_items", standin::args(this, index, count));
    index = std::clamp(index, 0, ask_num_items());
    const int end = count < 0 ? ask_num_items() : std::min(ask_num_items(), index + count);
    m_items.erase(m_items.begin() + index, m_items.begin() + end);
    // Selected rows before the gap stay, those inside it are dropped, and those after it move down
    // by the number removed. Deleting two rows at 1 gives end 3, so the selection {0, 2, 5}
    // becomes {0, 3}.
    std::vector<int> kept;
    for (int row : m_selected)
        if (row < index)
            kept.push_back(row);
        else if (row >= end)
            kept.push_back(row - (end - index));
    m_selected = kept;
}

void UICOMP_list_box::replace_item(int index, const char* text)
{
    standin::record("UICOMP_list_box::replace_item", standin::args(this, index, text));
    if (index >= 0 && index < ask_num_items())
        m_items[static_cast<std::size_t>(index)] = cut_to_length(text);
}

void UICOMP_list_box::ShowDeleteButton(bool show, IUICOMP_list_box_Base::IDeleteCallback* callback)
{
    standin::record("UICOMP_list_box::ShowDeleteButton", standin::args(this, show));
    m_showDelete = show;
    // The pointer is kept, not owned. With a null callback, user_delete removes the rows without
    // asking.
    m_deleteCallback = callback;
}

void UICOMP_list_box::HideDeleteButton()
{
    standin::record("UICOMP_list_box::HideDeleteButton", standin::args(this));
    m_showDelete = false;
    m_deleteCallback = nullptr;
}

void UICOMP_list_box::SetAddCallback(IUICOMP_list_box_Base::IAddCallback* callback)
{
    standin::record("UICOMP_list_box::SetAddCallback", standin::args(this));
    m_addCallback = callback;
}

void UICOMP_list_box::set_option_value(int option, int value)
{
    standin::record("UICOMP_list_box::set_option_value", standin::args(this, option, value));
    m_optionValues[option] = value;
}

int UICOMP_list_box::ask_option_value(int option) const
{
    const auto found = m_optionValues.find(option);
    return found == m_optionValues.end() ? 0 : found->second;
}

void UICOMP_list_box::mark_changed()
{
    standin::record("UICOMP_list_box::mark_changed", standin::args(this));
    m_changed = true;
}

void UICOMP_list_box::SetMaxStringLength(int length)
{
    standin::record("UICOMP_list_box::SetMaxStringLength", standin::args(this, length));
    // Applies to text inserted or replaced from now on; rows already in the list keep their
    // length.
    m_maxStringLength = length;
}

std::string UICOMP_list_box::cut_to_length(const char* text) const
{
    std::string row = text ? text : "";
    // A maximum of zero or less means no limit. The length counts chars, and null text becomes an
    // empty row.
    if (m_maxStringLength > 0 && row.size() > static_cast<std::size_t>(m_maxStringLength))
        row.resize(static_cast<std::size_t>(m_maxStringLength));
    return row;
}

void UICOMP_list_box::SetMoveCallback(IUICOMP_list_box_Base::IMoveCallback* callback)
{
    standin::record("UICOMP_list_box::SetMoveCallback", standin::args(this));
    m_moveCallback = callback;
}

void UICOMP_list_box::set_visible_rows(int rows)
{
    standin::record("UICOMP_list_box::set_visible_rows", standin::args(this, rows));
    m_visibleRows = rows;
}

void UICOMP_list_box::set_list_option(int option, bool on)
{
    standin::record("UICOMP_list_box::set_list_option", standin::args(this, option, on));
    // Removing the option first keeps it in the list at most once, however often it is switched
    // on.
    m_options.erase(std::remove(m_options.begin(), m_options.end(), option), m_options.end());
    if (on)
        m_options.push_back(option);
}

bool UICOMP_list_box::list_option(int option) const
{
    return std::find(m_options.begin(), m_options.end(), option) != m_options.end();
}

void UICOMP_list_box::deliver(int code)
{
    // The code is set only around the delivery, so handlers can tell a selection change from an
    // activation through ask_event_code.
    m_eventCode = code;
    UIFW_events::Deliver(this);
    m_eventCode = 0;
}

bool UICOMP_list_box::user_select(const std::vector<int>& rows)
{
    // One bad row refuses the whole selection before anything changes, unlike set_selected, which
    // just drops it.
    for (int row : rows)
        if (row < 0 || row >= ask_num_items())
            return false;
    set_selected(rows);
    deliver(SelectionChanged);
    return true;
}

bool UICOMP_list_box::user_activate(int row)
{
    if (row < 0 || row >= ask_num_items())
        return false;
    set_selected({row});
    deliver(RowActivated);
    return true;
}

bool UICOMP_list_box::user_delete()
{
    if (!m_showDelete || m_selected.empty())
        return false;
    // A refusal by the owner still returns true, because the user could press the button; the rows
    // and the selection stay as they were.
    if (m_deleteCallback && !m_deleteCallback->OnDelete(this, m_selected))
        return true;
    // Going from the highest row down keeps the remaining indices valid. For {1, 3}, erasing 1
    // first would shift the old row 3 to 2.
    for (auto row = m_selected.rbegin(); row != m_selected.rend(); ++row)
        m_items.erase(m_items.begin() + *row);
    m_selected.clear();
    return true;
}

bool UICOMP_list_box::user_add()
{
    if (!m_addCallback)
        return false;
    m_addCallback->OnAdd(this);
    return true;
}

// The selected rows move as one block, as far as the ends allow.
bool UICOMP_list_box::user_move(bool up)
{
    if (m_selected.empty())
        return false;
    // The ascending order makes front and back the outermost rows, so a block touching the end it
    // moves towards does not move at all.
    if (up ? m_selected.front() == 0 : m_selected.back() == ask_num_items() - 1)
        return false;
    if (m_moveCallback && !m_moveCallback->OnMove(this, up, m_selected))
        return true;
    if (up) {
        // Moving up starts at the lowest index so that each row swaps with an unselected one or a
        // place already vacated. With A B C D and {1, 2} selected, the swaps give B A C D, then B
        // C A D, and the selection becomes {0, 1}.
        for (int& row : m_selected) {
            std::swap(m_items[static_cast<std::size_t>(row)], m_items[static_cast<std::size_t>(row - 1)]);
            --row;
        }
    } else {
        // Moving down needs the reverse order, or a block of adjacent rows would swap with itself.
        for (auto row = m_selected.rbegin(); row != m_selected.rend(); ++row) {
            std::swap(m_items[static_cast<std::size_t>(*row)], m_items[static_cast<std::size_t>(*row + 1)]);
            ++*row;
        }
    }
    return true;
}

UICOMP_list_box* UICOMP_list_boxFactory::Create(const char* title, int count, const char* const* items)
{
    auto* widget = static_cast<UICOMP_list_box*>(OM::registry::create(listBoxClass, 1, nullptr));
    widget->assign_label(title);
    // A null array gives an empty list, and a null entry gives an empty row.
    for (int i = 0; i < count && items; ++i)
        widget->m_items.push_back(items[i] ? items[i] : "");
    standin::record("UICOMP_list_boxFactory::Create", standin::args(title, count), standin::describe(widget));
    return widget;
}

} // namespace Velkor
