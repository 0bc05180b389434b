#include "frameset/Widgets.hxx"

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {

template <class T>
struct HostWidget {
    int classId;
    explicit HostWidget(const char* name) : classId(OM::registry::add_host_class_of<T>(name, "Velkor::UICOMP")) {}
    T* create(const char* label) const
    {
        auto* widget = static_cast<T*>(OM::registry::create(classId, 1, nullptr));
        widget->assign_label(label);
        return widget;
    }
};

const HostWidget<UICOMP_label> labelClass("Velkor::UICOMP_label");
const HostWidget<UICOMP_button> buttonClass("Velkor::UICOMP_button");
const HostWidget<UICOMP_toggle> toggleClass("Velkor::UICOMP_toggle");
const HostWidget<UICOMP_integer> integerClass("Velkor::UICOMP_integer");
const HostWidget<UICOMP_double> doubleClass("Velkor::UICOMP_double");
const HostWidget<UICOMP_string> stringClass("Velkor::UICOMP_string");
const HostWidget<UICOMP_enum> enumClass("Velkor::UICOMP_enum");
const HostWidget<UICOMP_group> groupClass("Velkor::UICOMP_group");

template <class T>
T* made(const char* call, const std::string& args, T* widget)
{
    standin::record(call, args, standin::describe(widget));
    return widget;
}

} // namespace

void UICOMP_label::set_image(const char* image)
{
    standin::record("UICOMP_label::set_image", standin::args(this, image));
    m_image = image ? image : "";
}

void UICOMP_button::set_icon(const char* icon)
{
    standin::record("UICOMP_button::set_icon", standin::args(this, icon));
    m_icon = icon ? icon : "";
}

void UICOMP_toggle::set_value(bool value)
{
    standin::record("UICOMP_toggle::set_value", standin::args(this, value));
    m_value = value;
}

void UICOMP_integer::set_value(int value)
{
    standin::record("UICOMP_integer::set_value", standin::args(this, value));
    m_value = value;
}

void UICOMP_double::set_value(double value)
{
    standin::record("UICOMP_double::set_value", standin::args(this, value));
    m_value = value;
}

void UICOMP_string::set_value(const char* value)
{
    standin::record("UICOMP_string::set_value", standin::args(this, value));
    m_value = value ? value : "";
}

void UICOMP_enum::set_value(int value)
{
    standin::record("UICOMP_enum::set_value", standin::args(this, value));
    m_value = value;
}

void UICOMP_enum::set_option_visibility(int index, bool visible)
{
    standin::record("UICOMP_enum::set_option_visibility", standin::args(this, index, visible));
    if (index < 0 || index >= static_cast<int>(m_choices.size()))
        return;
    m_hiddenChoices.resize(m_choices.size(), false);
    m_hiddenChoices[static_cast<std::size_t>(index)] = !visible;
}

bool UICOMP_enum::ask_option_visibility(int index) const
{
    auto at = static_cast<std::size_t>(index);
    return index >= 0 && at < m_choices.size() && !(at < m_hiddenChoices.size() && m_hiddenChoices[at]);
}

void UICOMP_group::set_members(int count, UICOMP** members)
{
    standin::record("UICOMP_group::set_members", standin::args(this, count));
    m_members.clear();
    for (int i = 0; members && i < count; ++i)
        m_members.push_back(members[i]);
}

void UICOMP_group::set_expanded(bool expanded)
{
    standin::record("UICOMP_group::set_expanded", standin::args(this, expanded));
    m_expanded = expanded;
}

void UICOMP_group::set_with_group(bool withGroup)
{
    standin::record("UICOMP_group::set_with_group", standin::args(this, withGroup));
    m_withGroup = withGroup;
}

UICOMP_label* UICOMP_labelFactory::Create(const char* label, const char* image)
{
    auto* widget = labelClass.create(label);
    widget->m_image = image ? image : "";
    return made("UICOMP_labelFactory::Create", standin::args(label, image), widget);
}

UICOMP_button* UICOMP_buttonFactory::Create(const char* label)
{
    return made("UICOMP_buttonFactory::Create", standin::args(label), buttonClass.create(label));
}

UICOMP_button* UICOMP_buttonFactory::ActionIcon(const char* label, const char* icon)
{
    auto* widget = buttonClass.create(label);
    widget->m_icon = icon ? icon : "";
    return made("UICOMP_buttonFactory::ActionIcon", standin::args(label, icon), widget);
}

UICOMP_toggle* UICOMP_toggleFactory::Create(const char* label, bool value)
{
    auto* widget = toggleClass.create(label);
    widget->m_value = value;
    return made("UICOMP_toggleFactory::Create", standin::args(label, value), widget);
}

UICOMP_integer* UICOMP_integerFactory::Create(const char* label, int value)
{
    auto* widget = integerClass.create(label);
    widget->m_value = value;
    return made("UICOMP_integerFactory::Create", standin::args(label, value), widget);
}

UICOMP_double* UICOMP_doubleFactory::Create(const char* label, double value, int unit)
{
    auto* widget = doubleClass.create(label);
    widget->m_value = value;
    widget->m_unit = unit;
    return made("UICOMP_doubleFactory::Create", standin::args(label, value, unit), widget);
}

UICOMP_string* UICOMP_stringFactory::Create(const char* label, const char* value)
{
    auto* widget = stringClass.create(label);
    widget->m_value = value ? value : "";
    return made("UICOMP_stringFactory::Create", standin::args(label, value), widget);
}

UICOMP_enum* UICOMP_enumFactory::Create(const char* label, int count, const char* const* choices)
{
    auto* widget = enumClass.create(label);
    for (int i = 0; choices && i < count; ++i)
        widget->m_choices.emplace_back(choices[i] ? choices[i] : "");
    return made("UICOMP_enumFactory::Create", standin::args(label, count), widget);
}

UICOMP_group* UICOMP_groupFactory::Create(const char* label, int count, UICOMP** members)
{
    auto* widget = groupClass.create(label);
    for (int i = 0; members && i < count; ++i)
        widget->m_members.push_back(members[i]);
    return made("UICOMP_groupFactory::Create", standin::args(label, count), widget);
}

} // namespace Velkor
