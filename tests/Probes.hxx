// Small readers the tests share: attribute members, reported errors, items.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kernos/Registry.hxx"
#include "navis/ItemList.hxx"
#include "standin/Standin.hxx"

// An attribute's member, read where the host's attribute table says it is.
template <class T>
T attribute_member(Velkor::OM::Object* object, const char* attribute)
{
    for (const Velkor::OM::AttributeRecord* record : Velkor::OM::registry::attributes_of(object->GetClassId()))
        if (std::strcmp(record->entry->attributeName, attribute) == 0) {
            T value;
            std::memcpy(&value, reinterpret_cast<char*>(object) + record->entry->memberOffset, sizeof(T));
            return value;
        }
    ADD_FAILURE() << "no attribute " << attribute;
    return T{};
}

// An error the UI framework was asked to show (UIFW::error): what it says,
// its arguments after the component it sits on ("CODE, TEXT, FLAG").
inline std::string shown_error(const standin::LogEntry& entry)
{
    const std::size_t comma = entry.args.find(", ");
    return comma == std::string::npos ? std::string() : entry.args.substr(comma + 2);
}

// The component it sits on, as the log names it ("Class#tag", or "null").
inline std::string shown_on(const standin::LogEntry& entry) { return entry.args.substr(0, entry.args.find(", ")); }

// What every error reported through the UI framework says, in order.
inline std::vector<std::string> reported_errors()
{
    std::vector<std::string> texts;
    for (const auto& entry : standin::calls("UIFW::error"))
        texts.push_back(shown_error(entry));
    return texts;
}

inline CAM_item_id_s make_item(int code, const char* title = "")
{
    CAM_item_id_s item{};
    item.code = code;
    std::strncpy(item.title, title, CAM_ITEM_TITLE_SIZE - 1);
    return item;
}

// How often a binding wrote `property` into its builder (UIFW_binding::SetProperty).
inline std::size_t bound_writes(const std::string& property)
{
    std::size_t writes = 0;
    for (const auto& entry : standin::calls("UIFW_binding::SetProperty"))
        if (entry.args.find("\"" + property + "\"") != std::string::npos)
            ++writes;
    return writes;
}
