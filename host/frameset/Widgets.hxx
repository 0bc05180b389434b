// The host's widgets and their factories.
#pragma once

#include <string>
#include <vector>

#include "frameset/UICOMP.hxx"

namespace Velkor {

namespace OM::detail {
struct RegistryAccess;
}

#define FRAMESET_HOST_CLASS(Class)                                                                                  \
protected:                                                                                                          \
    Class(int memoryType, void* owner) : UICOMP(memoryType, owner) {}                                               \
    friend struct OM::detail::RegistryAccess;                                                                       \
    friend struct Class##Factory;

class UICOMP_label : public UICOMP {
    FRAMESET_HOST_CLASS(UICOMP_label)
public:
    const std::string& ask_image() const { return m_image; }
    void set_image(const char* image);

private:
    std::string m_image;
};

class UICOMP_button : public UICOMP {
    FRAMESET_HOST_CLASS(UICOMP_button)
public:
    // The button's first own operation: its icon.
    virtual void set_icon(const char* icon);
    const std::string& ask_icon() const { return m_icon; }

private:
    std::string m_icon;
};

class UICOMP_toggle : public UICOMP {
    FRAMESET_HOST_CLASS(UICOMP_toggle)
public:
    void set_value(bool value);
    bool ask_value() const { return m_value; }

private:
    bool m_value = false;
};

class UICOMP_integer : public UICOMP {
    FRAMESET_HOST_CLASS(UICOMP_integer)
public:
    void set_value(int value);
    int ask_value() const { return m_value; }

private:
    int m_value = 0;
};

class UICOMP_double : public UICOMP {
    FRAMESET_HOST_CLASS(UICOMP_double)
public:
    void set_value(double value);
    double ask_value() const { return m_value; }
    int ask_unit() const { return m_unit; }

private:
    double m_value = 0.0;
    int m_unit = 0;
};

class UICOMP_string : public UICOMP {
    FRAMESET_HOST_CLASS(UICOMP_string)
public:
    void set_value(const char* value);
    const char* ask_value() const { return m_value.c_str(); }

private:
    std::string m_value;
};

class UICOMP_enum : public UICOMP {
    FRAMESET_HOST_CLASS(UICOMP_enum)
public:
    void set_value(int value);
    int ask_value() const { return m_value; }
    const std::vector<std::string>& ask_choices() const { return m_choices; }
    // Per-choice visibility: a hidden choice stays in the list but is not offered.
    void set_option_visibility(int index, bool visible);
    bool ask_option_visibility(int index) const;

private:
    int m_value = 0;
    std::vector<std::string> m_choices;
    std::vector<bool> m_hiddenChoices;
};

class UICOMP_group : public UICOMP {
    FRAMESET_HOST_CLASS(UICOMP_group)
public:
    // The member-setting operation: the members in the order given.
    void set_members(int count, UICOMP** members);
    const std::vector<UICOMP*>& ask_members() const { return m_members; }
    void set_expanded(bool expanded);
    bool ask_expanded() const { return m_expanded; }
    void set_with_group(bool withGroup);
    bool ask_with_group() const { return m_withGroup; }

private:
    std::vector<UICOMP*> m_members;
    bool m_expanded = true;
    bool m_withGroup = true;
};

#undef FRAMESET_HOST_CLASS

struct UICOMP_labelFactory {
    static UICOMP_label* Create(const char* label, const char* image);
};
struct UICOMP_buttonFactory {
    static UICOMP_button* Create(const char* label);
    static UICOMP_button* ActionIcon(const char* label, const char* icon);
};
struct UICOMP_toggleFactory {
    static UICOMP_toggle* Create(const char* label, bool value);
};
struct UICOMP_integerFactory {
    static UICOMP_integer* Create(const char* label, int value);
};
struct UICOMP_doubleFactory {
    static UICOMP_double* Create(const char* label, double value, int unit);
};
struct UICOMP_stringFactory {
    static UICOMP_string* Create(const char* label, const char* value);
};
struct UICOMP_enumFactory {
    static UICOMP_enum* Create(const char* label, int count, const char* const* choices);
};
struct UICOMP_groupFactory {
    static UICOMP_group* Create(const char* label, int count, UICOMP** members);
};

} // namespace Velkor
