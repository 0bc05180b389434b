/*
 * Keeps a process-wide list of live panels that show a choice by their own rule. Construction adds
 * a panel and destruction removes it; ShowHeldIn refreshes a component first and then calls the
 * panels inside it, so their display comes last.
 */
#include "framework/CamUI_ShownAnew.hxx"

#include <algorithm>
#include <vector>

#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

namespace {

std::vector<ShownOwnWay*>& LivePanels()
{
    static std::vector<ShownOwnWay*> panels;
    return panels;
}

} // namespace

bool IsWithin(const Velkor::UICOMP* component, const Velkor::UICOMP* holder)
{
    for (; component; component = component->ask_parent())
        if (component == holder)
            return true;
    return false;
}

ShownOwnWay::ShownOwnWay(Velkor::UICOMP* panel, Show show) : m_panel(panel), m_show(show)
{
    LivePanels().push_back(this);
}

ShownOwnWay::~ShownOwnWay() { std::erase(LivePanels(), this); }

void ShownOwnWay::ShowIn(const Velkor::UICOMP* component)
{
    if (!component)
        return;
    // A copy: a panel made or dropped meanwhile cannot disturb the walk.
    const std::vector<ShownOwnWay*> panels = LivePanels();
    // An earlier show function may have destroyed a panel in the copy, so each pointer is looked
    // up in the live list before it is used.
    for (ShownOwnWay* panel : panels)
        if (std::find(LivePanels().begin(), LivePanels().end(), panel) != LivePanels().end() &&
            IsWithin(panel->m_panel, component))
            panel->m_show(panel->m_panel);
}

void ShowHeldIn(Velkor::UICOMP* component)
{
    if (!component)
        return;
    component->refresh_dialog();
    ShownOwnWay::ShowIn(component);
}

} // namespace Velkor::CamUI
