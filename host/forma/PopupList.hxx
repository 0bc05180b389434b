// Pull-down menus of dialog items: the host's dynamic pop-up lists, the
// entry record, and handing a list to an item that the user opens.
//
// Ownership: DYN_POP_add_item copies the record into the list, and from then
// on the list owns the text and picture the record points to (SM_alloc'ed);
// DYN_POP_free_list frees them with the list. A list handed to
// MT_set_pulldown_list belongs to the host when the call answers true; when
// it answers false the caller still owns the list and frees it.
#pragma once

#include <cstddef>
#include <string>

#include "forma/DialogItem.hxx"

struct MT_dialog_s;
struct DYN_POP_manager_list_s;

namespace Velkor {
class UICOMP;
}

// Called with the chosen entry's value and the entry's client data.
using DYN_POP_entry_callback = void (*)(int value, void* clientData);

// One entry of a pop-up list (64 bytes; the words' meanings are the toolkit's).
struct DYN_POP_item_s {
    int word0;
    int state;
    char* text;
    char* picture;
    int word24;
    int word28;
    int value;
    MT_dialog_s* dialog;
    DYN_POP_entry_callback callback;
    void* clientData;
};
static_assert(offsetof(DYN_POP_item_s, word0) == 0);
static_assert(offsetof(DYN_POP_item_s, state) == 4);
static_assert(offsetof(DYN_POP_item_s, text) == 8);
static_assert(offsetof(DYN_POP_item_s, picture) == 16);
static_assert(offsetof(DYN_POP_item_s, word24) == 24);
static_assert(offsetof(DYN_POP_item_s, word28) == 28);
static_assert(offsetof(DYN_POP_item_s, value) == 32);
static_assert(offsetof(DYN_POP_item_s, dialog) == 40);
static_assert(offsetof(DYN_POP_item_s, callback) == 48);
static_assert(offsetof(DYN_POP_item_s, clientData) == 56);
static_assert(sizeof(DYN_POP_item_s) == 64);

// Entry states.
constexpr int DYN_POP_STATE_DISABLED = 4;
constexpr int DYN_POP_STATE_DEFAULT = 32;

// The item the user is opening, as the host hands it to a pull-down callback.
struct MT_pulldown_item_s {
    int id;
    MT_item_s* item;
};

DYN_POP_manager_list_s* DYN_POP_init_list();
// Clears a record before the caller fills it.
void DYN_POP_init_item(DYN_POP_item_s* item);
// Inserts a copy of the record at `position` (-1 appends); returns the
// entry's index, or -1 when nothing was added (the caller keeps the texts).
[[nodiscard]] int DYN_POP_add_item(const DYN_POP_item_s* item, int position, DYN_POP_manager_list_s* list);
#ifdef TESSARO_STANDIN
int DYN_POP_ask_count(const DYN_POP_manager_list_s* list);
const DYN_POP_item_s* DYN_POP_ask_item(const DYN_POP_manager_list_s* list, int index);
#endif
void DYN_POP_free_list(DYN_POP_manager_list_s* list);

// Gives the list to item `itemId` being opened through `callbackData`; true
// when the host took it.
[[nodiscard]] bool MT_set_pulldown_list(DLG_cb_data_s* callbackData, int itemId, DYN_POP_manager_list_s* list);

namespace forma {
#ifdef TESSARO_STANDIN
// Stand-in: the user clicks a shown pop-up item of `component` (its first
// item with a pull-down callback); answers the menu that opens, or null.
const DYN_POP_manager_list_s* open_popup(Velkor::UICOMP* component);
// Stand-in: the user clicks the pop-up item `shown` shows, as item `id` of
// its component; answers the menu that opens, or null.
const DYN_POP_manager_list_s* open_item_popup(DLG_cb_data_s* shown, int id);
// An entry's text as the user reads it: without its mnemonic marks ('&').
std::string shown_entry_text(const char* text);
// The menu open now, or null.
const DYN_POP_manager_list_s* open_menu();
// The user chooses entry `index` of the open menu: the menu closes, then the
// entry's callback runs. False when no menu is open or it has no such entry.
bool choose_entry(int index);
// The menu closes without a choice.
void close_popup();
#endif
} // namespace forma
