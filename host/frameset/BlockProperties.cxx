#include "frameset/BlockProperties.hxx"

#include <cstring>

#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::UI::FW {

void SetLogicalProperty(UICOMP* component, const char* name, bool value)
{
    standin::record("UI::FW::SetLogicalProperty", standin::args(component, name, value));
    if (component && name)
        component->SetLogicalProperty(name, value);
}

void SetEnumProperty(UICOMP* component, const char* name, int value)
{
    standin::record("UI::FW::SetEnumProperty", standin::args(component, name, value));
    if (component && name && std::strcmp(name, "Value") == 0 && OM::registry::is_a(component, "Velkor::UICOMP_enum"))
        static_cast<UICOMP_enum*>(component)->set_value(value);
}

} // namespace Velkor::UI::FW
