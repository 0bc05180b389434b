/*
 * Builds pull-down menus and plays the user's clicks on them. Opening an item marks it as being
 * opened and runs its pull-down callback, which may hand over a list with MT_set_pulldown_list.
 * That list is then the one open menu until an entry is chosen, it is closed or freed, another
 * item is opened or a reset comes. A list that is not taken stays outside this state.
 */
#include "forma/PopupList.hxx"

#include <cstring>
#include <vector>

#include "frameset/Dialog.hxx"
#include "frameset/UICOMP.hxx"
#include "kernos/Memory.hxx"
#include "standin/Standin.hxx"

struct DYN_POP_manager_list_s {
    std::vector<DYN_POP_item_s> items;
};

namespace {

// The item a pull-down callback is running for, and the one menu that is open.
struct Menus {
    // Set only around a pull-down callback, which is why a list handed over later is refused.
    DLG_cb_data_s* opening = nullptr;
    int openingId = 0;
    DYN_POP_manager_list_s* open = nullptr;
};

Menus& menus()
{
    static Menus state;
    return state;
}

void release(DYN_POP_manager_list_s* list)
{
    if (!list)
        return;
    // The records hold plain pointers, so deleting the list alone would leak these strings.
    for (DYN_POP_item_s& item : list->items) {
        SM_free(item.text);
        SM_free(item.picture);
    }
    delete list;
}

void close_open_menu()
{
    DYN_POP_manager_list_s* list = menus().open;
    menus().open = nullptr;
    release(list);
}

const int popupListResetHook = [] {
    standin::on_reset([] {
        close_open_menu();
        menus().opening = nullptr;
    });
    return 0;
}();

} // namespace

DYN_POP_manager_list_s* DYN_POP_init_list()
{
    standin::record("DYN_POP_init_list");
    return new DYN_POP_manager_list_s;
}

void DYN_POP_init_item(DYN_POP_item_s* item)
{
    standin::record("DYN_POP_init_item");
    if (item)
        *item = DYN_POP_item_s{};
}

int DYN_POP_add_item(const DYN_POP_item_s* item, int position, DYN_POP_manager_list_s* list)
{
    int index = -1;
    if (item && list) {
        const int count = static_cast<int>(list->items.size());
        // With 3 entries, positions -1 and 9 both give index 3, and position 1 pushes the later
        // entries back.
        index = position < 0 || position > count ? count : position;
        list->items.insert(list->items.begin() + index, *item);
    }
    standin::record("DYN_POP_add_item",
                    item ? standin::args(item->text, item->picture, item->state, item->value, position) : "null",
                    std::to_string(index));
    return index;
}

int DYN_POP_ask_count(const DYN_POP_manager_list_s* list) { return list ? static_cast<int>(list->items.size()) : 0; }

const DYN_POP_item_s* DYN_POP_ask_item(const DYN_POP_manager_list_s* list, int index)
{
    if (!list || index < 0 || index >= static_cast<int>(list->items.size()))
        return nullptr;
    return &list->items[static_cast<std::size_t>(index)];
}

void DYN_POP_free_list(DYN_POP_manager_list_s* list)
{
    standin::record("DYN_POP_free_list", list ? std::to_string(list->items.size()) : "null");
    // Freeing the open menu must also clear the mark, or the next close would free it a second
    // time.
    if (list && list == menus().open)
        menus().open = nullptr;
    release(list);
}

// Only the item being opened takes a list; any other call leaves it to the caller.
bool MT_set_pulldown_list(DLG_cb_data_s* callbackData, int itemId, DYN_POP_manager_list_s* list)
{
    Menus& state = menus();
    const bool taken = list && callbackData && callbackData == state.opening && itemId == state.openingId;
    standin::record("MT_set_pulldown_list",
                    standin::args(callbackData ? "data" : "null", itemId, DYN_POP_ask_count(list)),
                    standin::arg_text(taken));
    // Handing over the open list again must not close it, since that would free the very list
    // being kept. A different list replaces the earlier one, which is freed.
    if (taken && list != state.open) {
        close_open_menu();
        state.open = list;
    }
    return taken;
}

namespace forma {

const DYN_POP_manager_list_s* open_popup(Velkor::UICOMP* component)
{
    close_open_menu();
    constexpr int Max = 8;
    DLG_cb_data_s* shown[Max] = {};
    const int count = UIFW_ask_shown_items(component, shown, Max);
    for (int i = 0; i < count; ++i) {
        MT_item_s* item = shown[i]->item;
        if (!item || !item->pulldown)
            continue;
        standin::record("forma::open_popup", standin::args(component));
        // The index among the shown items serves as the item id, which the callback must pass back
        // for its list to be taken.
        return open_item_popup(shown[i], i);
    }
    return nullptr;
}

const DYN_POP_manager_list_s* open_item_popup(DLG_cb_data_s* shown, int id)
{
    MT_item_s* item = shown ? shown->item : nullptr;
    if (!item || !item->pulldown)
        return nullptr;
    // The old menu goes first, so a callback that hands over nothing leads to null and not to a
    // stale menu.
    close_open_menu();
    MT_pulldown_item_s opened{id, item};
    menus().opening = shown;
    menus().openingId = id;
    try {
        item->pulldown(shown, item->pulldownData, &opened);
    } catch (...) {
        // An exception must not leave the item marked as being opened.
        menus().opening = nullptr;
        throw;
    }
    menus().opening = nullptr;
    return menus().open;
}

std::string shown_entry_text(const char* text)
{
    std::string plain;
    // "&Save &As" reads "Save As"; a doubled "&&" vanishes as well.
    for (const char* c = text ? text : ""; *c; ++c)
        if (*c != '&')
            plain += *c;
    return plain;
}

const DYN_POP_manager_list_s* open_menu() { return menus().open; }

bool choose_entry(int index)
{
    const DYN_POP_item_s* entry = DYN_POP_ask_item(menus().open, index);
    if (!entry)
        return false;
    standin::record("forma::choose_entry", standin::args(index, entry->value));
    // Closing frees the list that `entry` points into, so the record is copied first. The copy's
    // text and picture are freed by then; just its value, callback and client data may be used.
    const DYN_POP_item_s chosen = *entry;
    close_open_menu();
    if (chosen.callback)
        chosen.callback(chosen.value, chosen.clientData);
    return true;
}

void close_popup() { close_open_menu(); }

} // namespace forma
