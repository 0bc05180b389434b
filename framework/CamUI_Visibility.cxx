/*
 * Sets the visibility of one widget or a list of them, passing over null pointers so that callers
 * need no test.
 */
#include "framework/CamUI_Visibility.hxx"

#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

void ShowIfPresent(Velkor::UICOMP* widget, bool shown)
{
    if (widget)
        widget->set_visibility(shown);
}

void ShowIfPresent(std::initializer_list<Velkor::UICOMP*> widgets, bool shown)
{
    for (Velkor::UICOMP* widget : widgets)
        ShowIfPresent(widget, shown);
}

} // namespace Velkor::CamUI
