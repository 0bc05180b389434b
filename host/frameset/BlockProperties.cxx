/*
 * Sets properties of a widget by name. Every call is recorded first, even when its arguments then
 * make it do nothing. Integers, logicals and text lists are kept on the component under their
 * name, whatever the name is, and a few names also change the widget itself.
 */
#include "frameset/BlockProperties.hxx"

#include <cstring>
#include <string>
#include <vector>

#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::UI::FW {

void SetIntegerProperty(UICOMP* component, const char* name, int value)
{
    standin::record("UI::FW::SetIntegerProperty", standin::args(component, name, value));
    if (component && name)
        component->m_integerProperties[name] = value;
}

void SetLogicalProperty(UICOMP* component, const char* name, bool value)
{
    standin::record("UI::FW::SetLogicalProperty", standin::args(component, name, value));
    if (!component || !name)
        return;
    // Logicals share the map of the integers as 1 or 0, so setting either kind under a name
    // overwrites the other.
    component->m_integerProperties[name] = value ? 1 : 0;
    if (std::strcmp(name, "Expanded") == 0)
        if (auto* group = dynamic_cast<UICOMP_group*>(component))
            group->set_expanded(value);
}

void SetEnumProperty(UICOMP* component, const char* name, int value)
{
    standin::record("UI::FW::SetEnumProperty", standin::args(component, name, value));
    // The class check must come before the static_cast. Another name or another kind of widget
    // leaves only the record, as enum values are not kept by name.
    if (component && name && std::strcmp(name, "Value") == 0 && OM::registry::is_a(component, "Velkor::UICOMP_enum"))
        static_cast<UICOMP_enum*>(component)->set_value(value);
}

void SetStringsProperty(UICOMP* component, const char* name, int count, const char* const* values)
{
    standin::record("UI::FW::SetStringsProperty", standin::args(component, name, count));
    // A count of 0 is accepted even with null `values` and empties the stored list.
    if (!component || !name || count < 0 || (count > 0 && !values))
        return;
    std::vector<std::string>& strings = component->m_stringsProperties[name];
    strings.clear();
    // A null entry becomes an empty text, so the later ones keep their positions.
    for (int i = 0; i < count; ++i)
        strings.emplace_back(values[i] ? values[i] : "");
    // An enum's choices: its titles (the first set of them) or its list, and their pictures.
    auto* choice = dynamic_cast<UICOMP_enum*>(component);
    if (!choice)
        return;
    if (std::strcmp(name, "Titles_1") == 0)
        choice->set_titles(count, values);
    else if (std::strcmp(name, "Titles") == 0)
        choice->set_choices(count, values);
    else if (std::strcmp(name, "Icons") == 0)
        choice->set_bitmaps(count, values);
}

} // namespace Velkor::UI::FW
