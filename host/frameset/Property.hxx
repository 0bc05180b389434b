// Component properties that the host saves and restores.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Velkor::Property {

enum Kind : int { KindInteger = 1, KindLogical = 2, KindDouble = 3, KindString = 4, KindEnum = 5 };

class Value {
public:
    Value() = default;
    Value(const char* privateName, int kind) : m_privateName(privateName ? privateName : ""), m_kind(kind) {}
    static Value Logical(const char* privateName, bool value)
    {
        Value v(privateName, KindLogical);
        v.m_logical = value;
        return v;
    }
    static Value String(const char* privateName, const char* text)
    {
        Value v(privateName, KindString);
        v.m_text = text ? text : "";
        return v;
    }
    // One of named choices, each with its value; the value is the chosen one's.
    static Value Enum(const char* privateName, int value, std::vector<std::pair<std::string, int>> choices)
    {
        Value v(privateName, KindEnum);
        v.m_integer = value;
        v.m_choices = std::move(choices);
        return v;
    }
    int AskInteger() const { return m_integer; }
#ifdef TESSARO_STANDIN
    const std::vector<std::pair<std::string, int>>& AskChoices() const { return m_choices; }
#endif
    const char* GetPrivateName() const { return m_privateName.c_str(); }
    const char* AskString() const { return m_text.c_str(); }
    int AskKind() const { return m_kind; }
    bool AskLogical() const { return m_logical; }

private:
    std::string m_privateName;
    int m_kind = 0;
    bool m_logical = false;
    std::string m_text;
    int m_integer = 0;
    std::vector<std::pair<std::string, int>> m_choices;
};

class List {
public:
    struct Entry {
        std::string className;
        std::string label;
        Value value;
        std::string grouping; // the group it was added in, or empty
        int source = 0;       // where the host files the property
    };
    void Add(const char* className, const char* label, const Value& value, int source = 0)
    {
        m_entries.push_back({className ? className : "", label ? label : "", value, m_grouping, source});
    }
    // The properties added until EndGrouping form a group of that name.
    void SetGrouping(const char* name) { m_grouping = name ? name : ""; }
    void EndGrouping() { m_grouping.clear(); }
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
    std::string m_grouping;
};

} // namespace Velkor::Property
