/*
 * Holds no state of its own: each method works on the widgets and the kind table it is handed.
 * Create returns the new widgets through its out pointers, and the other methods expect them back
 * in a TurnAvoidancePathWidgets. The value of the path option decides whether the group is
 * visible, whether a row's point takes the focus and which picture shows.
 */
#include "noncutting/CamUI_TurnAvoidancePath.hxx"

#include "artisan/TurnAvoidanceBuilders.hxx"
#include "blocks/List.hxx"
#include "forma/DialogItem.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "frameset/Widgets.hxx"
#include "noncutting/CamUI_TurnAvoidancePathPoints.hxx"
#include "noncutting/CamUI_TurnAvoidancePathPointsList.hxx"

namespace Velkor::CamUI {

// listBuilder must really be a TurnAvoidancePathPointsBuilder, since the static_cast does not
// check it. The three out pointers are written without a null test. The list edits listBuilder but
// has the panel's builder as parent, so two builders are involved.
void TurnAvoidancePathPanel::Create(CamCiBaseComp* panel, const TurnAvoidancePathKind& kind,
                                    Velkor::JAX_BASE_BUILDER* listBuilder, Velkor::UICOMP_enum** mode,
                                    Velkor::UICOMP_group** group, TurnAvoidancePathPointsList** list)
{
    Velkor::JAX_BASE_BUILDER* builder = panel->GetCompBuilder();
    *mode = Velkor::UICOMP_enumFactory::Create("Path Option", kind.choiceCount, kind.choices);
    BindShowingHeld((*mode), builder, kind.property);
    *list = TurnAvoidancePathPointsListFactory::Create(
        static_cast<Velkor::CamBuilder::TurnAvoidancePathPointsBuilder*>(listBuilder));
    (*list)->set_parent_builder(builder, kind.listProperty);
    Velkor::UICOMP* members[] = {*list};
    *group = Velkor::UICOMP_groupFactory::Create(kind.groupTitle, 1, members);
    (*group)->set_group_expanded_state(false);
}

bool TurnAvoidancePathPanel::ShowsList(const TurnAvoidancePathKind& kind, int option)
{
    // With listOptions of 1 and 2, for example, options 1 and 2 show the list and option 0 hides
    // it. A kind with a single such option has to fill both slots.
    return option == kind.listOptions[0] || option == kind.listOptions[1];
}

void TurnAvoidancePathPanel::SetCompSensitivity(const TurnAvoidancePathKind& kind,
                                                const TurnAvoidancePathWidgets& widgets)
{
    if (widgets.mode && widgets.group)
        widgets.group->set_visibility(ShowsList(kind, widgets.mode->ask_value()));
}

Velkor::OM::UpdateResult TurnAvoidancePathPanel::Update(const TurnAvoidancePathKind& kind,
                                                        const TurnAvoidancePathWidgets& widgets)
{
    if (widgets.mode && widgets.mode->ask_event() != 0) {
        // The group is shown first, so that the point focused below is already visible.
        SetCompSensitivity(kind, widgets);
        Velkor::UICOMP_list* rows = widgets.list ? widgets.list->GetCamList() : nullptr;
        if (rows && ShowsList(kind, widgets.mode->ask_value())) {
            Velkor::UICOMP* row = rows->ask_selected_comp();
            // With no row selected, the list's seed row is used instead. If RowOf finds no path
            // point row, the focus stays where it was.
            if (TurnAvoidancePathPoints* shown = TurnAvoidancePathPointsList::RowOf(row ? row : rows->ask_seed()))
                shown->FocusPoint();
        }
        // Reports the option as the child, not the point just focused, so FocusNotify picks the
        // option's picture.
        widgets.panel->keyboard_focus_notify(widgets.mode, true);
        return Velkor::OM::UpdateHandled;
    }
    // Reached only if the path option did not fire; when both did, the option's branch has already
    // returned.
    if (widgets.list && widgets.list->ask_event() != 0) {
        SetCompSensitivity(kind, widgets);
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

void TurnAvoidancePathPanel::FocusNotify(const TurnAvoidancePathKind& kind, const TurnAvoidancePathWidgets& widgets,
                                         Velkor::OM::Object* child, bool gained)
{
    if (widgets.mode && child == widgets.mode) {
        const int option = widgets.mode->ask_value();
        // The range test guards the pictures table, which must hold choiceCount entries. With 4
        // choices, 0 to 3 are looked up, while -1 or 4 gives the no-picture image.
        widgets.panel->SetActiveImage(option >= 0 && option < kind.choiceCount ? kind.pictures[option]
                                                                                : "cd_no_picture");
    } else if (widgets.list && child == widgets.list) {
        const char* image = widgets.list->GetActiveImage();
        widgets.panel->SetActiveImage(image ? image : "");
    }
    // The parent hears of every child, also of one that left the picture alone.
    if (Velkor::UICOMP* parent = widgets.panel->ask_parent())
        parent->keyboard_focus_notify(widgets.panel, gained);
}

void TurnAvoidancePathPanel::DialogItems(const TurnAvoidancePathWidgets& widgets, MT_item_s* items)
{
    // The caller provides room for two items, the option first and the group second. The list
    // needs no item here because it is a member of the group.
    FillSingleChildItem(items, widgets.mode);
    FillSingleChildItem(items + 1, widgets.group);
}

void TurnAvoidancePathPanel::UpdateDisplay(const TurnAvoidancePathWidgets& widgets)
{
    if (widgets.list)
        widgets.list->UpdateDisplay();
}

} // namespace Velkor::CamUI
