/*
 * Creates, counts and fills the one option menu of a panel; a null menu counts as no item and
 * fills nothing, so both answers agree.
 */
#include "turning/CamUI_WedmOptionMenu.hxx"

#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

// `count` must equal the length of `choices`, which carries none itself.
Velkor::UICOMP_enum* CreateWedmOptionMenu(const char* label, int count, const char* const* choices, int value,
                                          Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    Velkor::UICOMP_enum* menu = Velkor::UICOMP_enumFactory::Create(label, count, choices);
    menu->set_value(value);
    menu->set_parent_builder(builder, property);
    return menu;
}

int WedmOptionMenuItems(const Velkor::UICOMP_enum* menu) { return menu ? 1 : 0; }

void FillWedmOptionMenuItem(MT_item_s* items, Velkor::UICOMP_enum* menu)
{
    if (menu)
        FillSingleChildItem(items, menu);
}

} // namespace Velkor::CamUI
