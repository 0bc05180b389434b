/*
 * Lets a panel list its widgets once per task and have missing ones skipped. Counting and filling
 * apply the same null test, so a caller that passes both the same list gets as many items filled
 * as were counted.
 */
#include "operations/CamUI_DisplayPanels.hxx"

#include "artisan/Builder.hxx"
#include "forma/DialogItem.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

void BindDisplayPanel(CamCiBaseComp* panel, std::initializer_list<DisplayPanelWidget> widgets)
{
    JAX_BASE_BUILDER* builder = panel->GetCompBuilder();
    if (!builder)
        return;
    for (const DisplayPanelWidget& bound : widgets)
        if (bound.widget)
            BindShowingHeld(bound.widget, builder, bound.property);
}

int CountDisplayPanelItems(std::initializer_list<Velkor::UICOMP*> widgets)
{
    int count = 0;
    for (Velkor::UICOMP* widget : widgets)
        count += widget ? 1 : 0;
    return count;
}

void FillDisplayPanelItems(MT_item_s* items, std::initializer_list<Velkor::UICOMP*> widgets)
{
    if (!items)
        return;
    // Advances for present widgets only, leaving no gaps: {null, w} counts as 1 and puts w in
    // items[0].
    int next = 0;
    for (Velkor::UICOMP* widget : widgets)
        if (widget)
            FillSingleChildItem(&items[next++], widget);
}

void ArrangeDisplayGroup(Velkor::UICOMP_group* group, const char* title, std::initializer_list<Velkor::UICOMP*> members,
                         bool expanded)
{
    if (!group)
        return;
    group->set_label(title);
    SetPresentMembers(group, members);
    // Passing true doesn't force the group open; its expansion state is left as it was.
    if (!expanded)
        group->set_expanded(false);
}

} // namespace Velkor::CamUI
