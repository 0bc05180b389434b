// Dialog items as the host's toolkit knows them.
#pragma once

struct MT_item_value {
    int width;
    int height;
    void* buffer;
};

constexpr int MT_MAX_EXTENDED_ATTRIBUTES = 16;

struct DLG_cb_data_s;
struct MT_pulldown_item_s;

// Called when the user opens an item's pull-down menu (forma/PopupList.hxx).
using MT_pulldown_callback = void (*)(DLG_cb_data_s* callbackData, void* clientData, MT_pulldown_item_s* item);

// The type of an item that is a number field of its own, not a component:
// `text` names it, `number` holds its value.
constexpr int MT_ITEM_DOUBLE = 3;
// A text item: `text` is what it shows.
constexpr int MT_ITEM_LABEL = 5;

// Extended attribute that attaches a callback to an item; its reason says which.
constexpr int MT_ATTRIBUTE_CALLBACK = 5;
constexpr int MT_CALLBACK_PULLDOWN = 13;

// One dialog item that a component fills for the host.
struct MT_item_s {
    int type;
    void* component;
    void (*callback)(void* clientData);
    void* clientData;
    int sensitive;
    int extendedCount;
    long extended[MT_MAX_EXTENDED_ATTRIBUTES][2];
    const char* text;
    const char* icon;
    MT_item_value value;
    int hasImage;
    // The key of the picture `value` shows (picto::image_key), or null.
    const char* imageKey;
    // Set by the callback attribute with the pull-down reason.
    MT_pulldown_callback pulldown;
    void* pulldownData;
    double number;
};

// The host's handle of an item shown in an open dialog.
struct DLG_cb_data_s {
    MT_item_s* item;
    void* component;
};

void MT_initialize_item(MT_item_s* item);
int MT_ask_component_type(const char* guid);
// Pairs of (attribute, int value) after `item`, ended by attribute 0. The
// callback attribute (5) is followed by more than one value: its int reason,
// and for the pull-down reason (13) an MT_pulldown_callback, its void* client
// data and two reserved ints. A callback of another reason ends the reading,
// since the host cannot know what follows it.
void mtVaAddExtendedAttributes(int mode, int flag, MT_item_s* item, ...);
void mtSetItemValue(DLG_cb_data_s* shown, int flag, const MT_item_value* value);
// Label `label` (0: the first) of the shown item `item` reads `text`; with
// `flag` 1 it is drawn again at once.
void MT_change_item_label(DLG_cb_data_s* item, int label, const char* text, int flag);
