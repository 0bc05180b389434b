// Dialog items as the host's toolkit knows them.
#pragma once

struct MT_item_value {
    int width;
    int height;
    void* buffer;
};

constexpr int MT_MAX_EXTENDED_ATTRIBUTES = 16;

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
};

// The host's handle of an item shown in an open dialog.
struct DLG_cb_data_s {
    MT_item_s* item;
    void* component;
};

void MT_initialize_item(MT_item_s* item);
int MT_ask_component_type(const char* guid);
// Pairs of (attribute, value) after `item`, ended by attribute 0.
void mtVaAddExtendedAttributes(int mode, int flag, MT_item_s* item, ...);
void mtSetItemValue(DLG_cb_data_s* shown, int flag, const MT_item_value* value);
