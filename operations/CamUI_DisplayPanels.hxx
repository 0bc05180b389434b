// What the display panels share: widgets bound to their display builder,
// placed one item each so that a panel can stand in any group.
#pragma once

#include <initializer_list>

#include "framework/CamUI_CamCiBaseComp.hxx"

struct MT_item_s;

namespace Velkor {
class UICOMP_group;
}

namespace Velkor::CamUI {

struct DisplayPanelWidget {
    Velkor::UICOMP* widget;
    const char* property;
};

// Binds the panel's widgets to the properties of its builder, showing what
// it holds (none without one).
void BindDisplayPanel(CamCiBaseComp* panel, std::initializer_list<DisplayPanelWidget> widgets);
int CountDisplayPanelItems(std::initializer_list<Velkor::UICOMP*> widgets);
void FillDisplayPanelItems(MT_item_s* items, std::initializer_list<Velkor::UICOMP*> widgets);

// Titles a group of the display dialogs and gives it its members (those that exist).
void ArrangeDisplayGroup(Velkor::UICOMP_group* group, const char* title, std::initializer_list<Velkor::UICOMP*> members,
                         bool expanded = true);

} // namespace Velkor::CamUI
