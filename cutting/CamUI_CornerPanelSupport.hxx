// What the corner control panels share: their builder, the handling of a
// value change and the picture of the widget that has the focus.
#pragma once

#include <initializer_list>
#include <utility>

#include "artisan/MillCutParts.hxx"
#include "frameset/UICOMP.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "framework/CamUI_ClassChecks.hxx"

namespace Velkor::CamUI {

inline Velkor::CamBuilder::CornerControlBuilder* CornerBuilderOf(const CamCiBaseComp& panel)
{
    return ObjectAs<Velkor::CamBuilder::CornerControlBuilder>(panel.GetCompBuilder(),
                                                              Velkor::CamBuilder::CornerControlBuilderClassId);
}

inline Velkor::CamBuilder::CornerControlBuilder* CornerBuilderOfData(Velkor::OM::MethodicObject* data)
{
    return ObjectAs<Velkor::CamBuilder::CornerControlBuilder>(data, Velkor::CamBuilder::CornerControlBuilderClassId);
}

// The last of `widgets` (in widget order) whose value changed, or null.
inline Velkor::UICOMP* LastChangedCornerWidget(std::initializer_list<Velkor::UICOMP*> widgets)
{
    Velkor::UICOMP* changed = nullptr;
    for (Velkor::UICOMP* widget : widgets)
        if (widget && widget->ask_event() == Velkor::UIFW_EVENT_CHANGED)
            changed = widget;
    return changed;
}

// A focused widget of the table gets its picture; the parent hears of the panel whatever was focused.
inline void NotifyCornerPanelFocus(CamCiBaseComp& panel, Velkor::OM::Object* child, bool gained,
                                   std::initializer_list<std::pair<const Velkor::UICOMP*, const char*>> pictures)
{
    if (!gained || !IsA(child, Velkor::UICOMPClassId))
        return;
    for (const auto& [widget, picture] : pictures)
        if (widget && IsWidgetOrInside(child, widget)) {
            panel.SetActiveImage(picture);
            break;
        }
    if (Velkor::UICOMP* parent = panel.ask_parent())
        parent->keyboard_focus_notify(&panel, gained);
}

} // namespace Velkor::CamUI
