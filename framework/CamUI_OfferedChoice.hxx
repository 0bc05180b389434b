// A menu that holds a choice it no longer offers.
#pragma once

#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

// A held value the user could not choose would be shown and generated with:
// it moves to the first choice offered, which the binding writes into the
// builder. A value outside the choices is left to the menu. Answers whether
// the menu moved.
inline bool MoveToFirstOfferedChoice(Velkor::UICOMP_enum* menu)
{
    if (!menu)
        return false;
    const int count = static_cast<int>(menu->ask_choices().size());
    const int held = menu->ask_value();
    if (held < 0 || held >= count || menu->offers(held))
        return false;
    for (int index = 0; index < count; ++index)
        if (menu->offers(index)) {
            menu->set_value(index);
            return true;
        }
    return false;
}

// Offers `choice` or withdraws it; a choice the menu holds stays offered,
// so that a value the dialog gives a meaning shows as the builder's and is
// not changed behind the user's back.
inline void OfferChoiceOrHeld(Velkor::UICOMP_enum* menu, int choice, bool offered)
{
    if (menu)
        menu->set_option_visibility(choice, offered || menu->ask_value() == choice);
}

} // namespace Velkor::CamUI
