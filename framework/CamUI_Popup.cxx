/*
 * Shows a button whose pulldown list is built from parallel arrays of texts, icons and values,
 * each held as the pop-up's own copy. ask_dialog_items registers PulldownCallback, which has
 * GetPopupMenu build a fresh list at each opening; a chosen entry comes back through EntryCallback
 * to SetSelection, which updates picture and tooltip and notifies listeners. The arrays can be set
 * separately, so each keeps its own length for freeing and for range checks.
 */
#include "framework/CamUI_Popup.hxx"

#include <algorithm>

#include "forma/DialogItem.hxx"
#include "forma/ItemDialog.hxx"
#include "forma/PopupList.hxx"
#include "kernos/Memory.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int PopupItemType = 60;
constexpr const char* NoTooltip = "NO TOOLTIP SPECIFIED";

// The caller owns the array and each text in it and gives both back through FreeTexts with the
// same count. The count must be positive, which the setters check.
char** CopyTexts(int count, const char* const* texts)
{
    auto** copies = static_cast<char**>(SM_alloc(sizeof(char*) * static_cast<std::size_t>(count)));
    for (int i = 0; i < count; ++i)
        copies[i] = SM_string_copy(texts[i]);
    return copies;
}

void FreeTexts(char** texts, int count)
{
    if (!texts)
        return;
    for (int i = 0; i < count; ++i)
        SM_free(texts[i]);
    SM_free(texts);
}

} // namespace

// A null array or a count of zero leaves that part unset, as the setters skip it.
void Popup::InitCreate(const char* title, int count, const char* const* choices, const char* const* icons,
                       const int* values)
{
    set_title(title);
    SetChoices(count, choices);
    SetIcons(count, icons);
    SetTypes(count, values);
    post_init();
}

void Popup::SetChoices(int count, const char* const* texts)
{
    if (count <= 0 || !texts)
        return;
    // The old array is freed only after the copy is made, so the pop-up's own texts may be passed
    // in. Its stored length is used for that, because SetIcons also changes m_numberOfChoices:
    // after 5 choices and then 3 icons, that count is 3 but five texts still have to be freed.
    char** old = m_choices;
    const int oldLength = m_lengths.choices;
    set_m_choices(CopyTexts(count, texts));
    m_lengths.choices = count;
    set_m_numberOfChoices(count);
    FreeTexts(old, oldLength);
}

void Popup::SetIcons(int count, const char* const* icons)
{
    if (count <= 0 || !icons)
        return;
    char** old = m_icons;
    const int oldLength = m_lengths.icons;
    set_m_icons(CopyTexts(count, icons));
    m_lengths.icons = count;
    set_m_numberOfChoices(count);
    FreeTexts(old, oldLength);
}

void Popup::SetTypes(int count, const int* values)
{
    // Unlike the two setters above, this one leaves m_numberOfChoices alone.
    if (count <= 0 || !values)
        return;
    int* old = m_types;
    auto* copy = static_cast<int*>(SM_alloc(sizeof(int) * static_cast<std::size_t>(count)));
    std::copy(values, values + count, copy);
    set_m_types(copy);
    m_lengths.types = count;
    SM_free(old);
}

// Hands out a copy that the caller must free, texts and array. On a return of 0 the out pointer is
// not written.
int Popup::GetIcons(char*** out)
{
    if (!out || m_numberOfChoices <= 0 || !m_icons)
        return 0;
    *out = CopyTexts(m_lengths.icons, m_icons);
    return m_lengths.icons;
}

const char* Popup::GetChoice(int index) const
{
    return m_choices && index >= 0 && index < m_lengths.choices ? m_choices[index] : nullptr;
}

const char* Popup::GetIcon(int index) const
{
    return m_icons && index >= 0 && index < m_lengths.icons ? m_icons[index] : nullptr;
}

int Popup::GetType(int index) const { return m_types && index >= 0 && index < m_lengths.types ? m_types[index] : 0; }

int Popup::GetNumberOfChoices() { return m_numberOfChoices; }

// The arrays may have been set with different counts; only whole entries show.
int Popup::EntryCount() const
{
    // With 4 choices, 3 icons and 4 values this gives at most 3, so GetPopupMenu never reads past
    // the shortest array.
    return std::max(0, std::min({m_numberOfChoices, m_lengths.choices, m_lengths.icons, m_lengths.types}));
}

// Picture and tooltip are refreshed even for the index already selected, but listeners hear only
// of a change, and only after the new index is stored.
void Popup::SetSelection(int index)
{
    SetPixmap(index);
    SetTextTooltip(index);
    if (index == m_selection)
        return;
    set_m_selection(index);
    Velkor::UIFW_events::Notify(this, 2);
}

int Popup::GetSelection() { return m_selection; }

void Popup::SetTextTooltip(int index)
{
    const std::string text = GetTextTooltip(index);
    // An empty text leaves the present tooltip in place.
    if (!text.empty())
        SetTooltipText(text.c_str());
}

std::string Popup::GetTextTooltip(int) { return NoTooltip; }

void Popup::SetPixmap(int index)
{
    const char* picture = GetIcon(index);
    // An index without an icon keeps the present picture. Before the dialog exists nothing is
    // drawn; dialog_post_constructor applies the selection's picture later.
    if (!picture)
        return;
    if (MT_dialog_s* dialog = UIFW_ask_item_dialog(this))
        MT_change_pixmap(dialog, 0, picture);
}

bool Popup::IsItemDefault(int index) { return index == 0; }

bool Popup::IsItemEnabled(int) { return true; }

bool Popup::IsOtherOfTwoDefault(int index) const
{
    // Marks the entry that is not selected: with selection 0 it is entry 1, and with selection 2
    // it is neither.
    return (m_selection == 0 && index == 1) || (m_selection == 1 && index == 0);
}

void Popup::SetPixmapOfTwo(int index)
{
    if (index == 0 || index == 1)
        Popup::SetPixmap(index);
}

// Returns null unless all three arrays are set. The caller owns the list until the host accepts
// it.
DYN_POP_manager_list_s* Popup::GetPopupMenu()
{
    if (!m_choices || !m_icons || !m_types)
        return nullptr;
    DYN_POP_manager_list_s* list = DYN_POP_init_list();
    MT_dialog_s* dialog = UIFW_ask_item_dialog(this);
    const int count = EntryCount();
    for (int i = 0; i < count; ++i) {
        DYN_POP_item_s entry;
        DYN_POP_init_item(&entry);
        entry.word0 = 1;
        // Disabled wins over default, so a disabled first entry is not marked as the default.
        entry.state = !IsItemEnabled(i) ? DYN_POP_STATE_DISABLED : IsItemDefault(i) ? DYN_POP_STATE_DEFAULT : 0;
        entry.text = SM_string_copy(m_choices[i]);
        entry.picture = SM_string_copy(m_icons[i]);
        entry.word24 = 0;
        entry.word28 = 2;
        entry.value = m_types[i];
        entry.dialog = dialog;
        entry.callback = &EntryCallback;
        entry.clientData = static_cast<void*>(this);
        // The list owns the copies once it holds the entry.
        if (DYN_POP_add_item(&entry, -1, list) < 0) {
            SM_free(entry.text);
            SM_free(entry.picture);
        }
    }
    return list;
}

void Popup::PulldownCallback(DLG_cb_data_s* callbackData, void* clientData, MT_pulldown_item_s* item)
{
    auto* popup = static_cast<Popup*>(clientData);
    if (!popup)
        return;
    DYN_POP_manager_list_s* list = popup->GetPopupMenu();
    if (!list)
        return;
    // A list the host refuses still belongs to this call and is freed here.
    if (!MT_set_pulldown_list(callbackData, item ? item->id : 0, list))
        DYN_POP_free_list(list);
    // Opening the menu sends the same reason, 2, as a changed selection; the flag tells the two
    // apart while listeners run. It is reset on an exception too, or later selections would look
    // like openings.
    popup->m_openingMenu = true;
    try {
        Velkor::UIFW_events::Notify(popup, 2);
    } catch (...) {
        popup->m_openingMenu = false;
        throw;
    }
    popup->m_openingMenu = false;
}

void Popup::EntryCallback(int value, void* clientData)
{
    if (auto* popup = static_cast<Popup*>(clientData))
        popup->SetSelection(value);
}

int Popup::ask_num_dialog_items() { return 1; }

void Popup::ask_dialog_items(MT_item_s* items)
{
    if (!items || !m_choices || !m_icons)
        return;
    MT_initialize_item(items);
    items->type = PopupItemType;
    // The item starts with the first entry and borrows the pop-up's own strings;
    // dialog_post_constructor then puts in the selected picture.
    items->text = m_choices[0];
    items->icon = m_icons[0];
    items->component = nullptr;
    mtVaAddExtendedAttributes(-2, 1, items, 42, 0, 57, 1, MT_ATTRIBUTE_CALLBACK, MT_CALLBACK_PULLDOWN,
                              static_cast<MT_pulldown_callback>(&PulldownCallback), static_cast<void*>(this), 0, 0, 0);
}

void Popup::dialog_post_constructor(DLG_cb_data_s* shown)
{
    UICOMP::dialog_post_constructor(shown);
    SetPixmap(m_selection);
    SetTextTooltip(m_selection);
}

// The host does not know what the pointers hold; the copies are the pop-up's.
void Popup::implement_destroy()
{
    FreeTexts(m_choices, m_lengths.choices);
    FreeTexts(m_icons, m_lengths.icons);
    SM_free(m_types);
    // With null pointers GetChoice, GetIcon and GetType answer null or 0, although
    // m_numberOfChoices keeps its old count.
    m_choices = nullptr;
    m_icons = nullptr;
    m_types = nullptr;
    m_lengths = Lengths{};
}

} // namespace Velkor::CamUI
