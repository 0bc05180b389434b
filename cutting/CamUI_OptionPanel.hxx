// What the small option panels of the milling cut parameters (small-area
// avoidance, Z-axis smoothing) share: a choice that decides which of their
// value fields show, and a picture for the widget that has the focus.
#pragma once

#include <initializer_list>

#include "frameset/UICOMP.hxx"
#include "framework/CamUI_ClassChecks.hxx"

namespace Velkor::CamUI {

// The choice shows its picture and the fields it decides on; an event of a
// value field is only reported.
template <class Panel>
Velkor::OM::UpdateResult UpdateOptionPanel(Panel& panel, Velkor::UICOMP* choice,
                                           std::initializer_list<Velkor::UICOMP*> values)
{
    if (choice && choice->ask_event()) {
        panel.SetActiveImageForComp(choice);
        panel.SetCompSensitivity();
        return Velkor::OM::UpdateHandled;
    }
    for (Velkor::UICOMP* value : values)
        if (value && value->ask_event())
            return Velkor::OM::UpdateHandled;
    return Velkor::OM::UpdateNotHandled;
}

// A component that gains the focus shows its picture and the dialog hears of
// the panel; a loss changes nothing.
template <class Panel>
void NotifyOptionPanelFocus(Panel& panel, Velkor::OM::Object* child, bool gained)
{
    if (!gained || !IsA(child, Velkor::UICOMPClassId))
        return;
    panel.SetActiveImageForComp(child);
    if (Velkor::UICOMP* parent = panel.ask_parent())
        parent->keyboard_focus_notify(&panel, gained);
}

} // namespace Velkor::CamUI
