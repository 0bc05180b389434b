// What the wire-EDM one-option panels share: one option menu bound to one
// property of the panel's builder.
#pragma once

struct MT_item_s;

namespace Velkor {
class JAX_BASE_BUILDER;
class UICOMP_enum;
} // namespace Velkor

namespace Velkor::CamUI {

// The option menu `label` with `choices`, showing `value` and bound to
// `property` of `builder`.
Velkor::UICOMP_enum* CreateWedmOptionMenu(const char* label, int count, const char* const* choices, int value,
                                          Velkor::JAX_BASE_BUILDER* builder, const char* property);
// A panel of one option menu counts one item, none without the menu.
int WedmOptionMenuItems(const Velkor::UICOMP_enum* menu);
// Its item: the menu.
void FillWedmOptionMenuItem(MT_item_s* items, Velkor::UICOMP_enum* menu);

} // namespace Velkor::CamUI
