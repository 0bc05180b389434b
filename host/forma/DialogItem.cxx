/*
 * Fills and changes dialog items the way the toolkit does, recording each call. An item is first
 * cleared, then given attributes and perhaps a pull-down callback, and once shown its value can be
 * replaced through its handle.
 */
#include "forma/DialogItem.hxx"

#include <cstdarg>
#include <cstring>
#include <map>
#include <string>

#include "picto/Image.hxx"
#include "standin/Standin.hxx"

void MT_initialize_item(MT_item_s* item)
{
    standin::record("MT_initialize_item");
    // Zeroing also sets extendedCount to 0, which the attribute function uses as its next free
    // index, so this must come before attributes are added.
    if (item)
        std::memset(item, 0, sizeof(*item));
}

// Each component guid has one type code for the life of the host.
int MT_ask_component_type(const char* guid)
{
    static std::map<std::string, int> types;
    int type = 0;
    if (guid) {
        // A known guid keeps its code: the first gets 100, the second 101, and the first asked
        // again still 100. Null answers 0.
        auto [found, added] = types.emplace(guid, 100 + static_cast<int>(types.size()));
        type = found->second;
    }
    standin::record("MT_ask_component_type", standin::args(guid), std::to_string(type));
    return type;
}

void mtVaAddExtendedAttributes(int mode, int flag, MT_item_s* item, ...)
{
    std::string pairs;
    auto keep = [&](int key, int value) {
        pairs += (pairs.empty() ? "" : " ") + std::to_string(key) + "=" + std::to_string(value);
        // Pairs beyond the sixteenth are left out of the item but still appear in the record.
        if (item && item->extendedCount < MT_MAX_EXTENDED_ATTRIBUTES) {
            item->extended[item->extendedCount][0] = key;
            item->extended[item->extendedCount][1] = value;
            ++item->extendedCount;
        }
    };
    va_list args;
    va_start(args, item);
    for (int key = va_arg(args, int); key != 0; key = va_arg(args, int)) {
        int value = va_arg(args, int);
        keep(key, value);
        if (key != MT_ATTRIBUTE_CALLBACK)
            continue;
        if (value != MT_CALLBACK_PULLDOWN) {
            pairs += " (unknown callback: rest unread)";
            break;
        }
        // Variable arguments must be read in the order and types they were passed. The two ints
        // after the client data are read only to step over them; otherwise the first would be
        // taken for the next attribute key.
        auto callback = va_arg(args, MT_pulldown_callback);
        void* clientData = va_arg(args, void*);
        va_arg(args, int);
        va_arg(args, int);
        pairs += callback ? " pulldown" : " no pulldown";
        if (item) {
            item->pulldown = callback;
            item->pulldownData = clientData;
        }
    }
    va_end(args);
    standin::record("mtVaAddExtendedAttributes", standin::args(mode, flag, pairs));
}

void mtSetItemValue(DLG_cb_data_s* shown, int flag, const MT_item_value* value)
{
    // A null value clears the item's size and picture.
    MT_item_value stored = value ? *value : MT_item_value{0, 0, nullptr};
    standin::record("mtSetItemValue",
                    standin::args(flag, stored.width, stored.height, stored.buffer ? "buffer" : "no buffer"));
    if (shown && shown->item)
        {
        // The caller frees its buffer afterwards; the stand-in keeps only the facts.
        shown->item->value = MT_item_value{stored.width, stored.height, nullptr};
        shown->item->hasImage = stored.buffer != nullptr;
        shown->item->imageKey = stored.buffer ? picto::image_key(stored.buffer) : nullptr;
    }
}
