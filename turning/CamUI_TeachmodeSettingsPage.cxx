/*
 * Gives settings pages one shared way to make their panel and to place it ahead of the items of
 * Move, with ItemCount and FillItems agreeing on the layout whether or not the panel exists.
 */
#include "turning/CamUI_TeachmodeSettingsPage.hxx"

#include "artisan/MoveBuilder.hxx"
#include "forma/DialogItem.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "noncutting/CamUI_TurnEngageRetract.hxx"
#include "pathedit/CamUI_Move.hxx"

namespace Velkor::CamUI::TeachmodeSettingsPage {

namespace {
// The settings builder's first operation (builder, &out), made before its panel.
constexpr int SettingsStartOperation = 1;
} // namespace

TurnEngageRetract* MakePanel(Velkor::CamBuilder::MoveBuilder* builder, const char* settingsInterface,
                             const std::function<Velkor::CamBuilder::TurnEngageRetractBuilder*()>& engageRetract)
{
    if (!builder)
        return nullptr;
    Velkor::OM::tag_t made = 0;
    // What the operation answers or makes is not the page's to use.
    [[maybe_unused]] const int answer =
        Journalled(settingsInterface)->Call(SettingsStartOperation, {OM_ask_object_tag(builder), &made});
    // engageRetract is called here and not earlier, so the page's builder is asked for its part
    // after the journalled operation has run.
    return TurnEngageRetractFactory::Create(engageRetract(), "Profiling", true);
}

int ItemCount(Move* page, TurnEngageRetract* panel)
{
    // The qualified Move:: call bypasses virtual dispatch; a plain call would come back to the
    // page's own override, which calls this function, and never end.
    return page->Move::ask_num_dialog_items() + (panel ? 1 : 0);
}

void FillItems(Move* page, TurnEngageRetract* panel, MT_item_s* items)
{
    if (!panel) {
        page->Move::ask_dialog_items(items);
        return;
    }
    FillSingleChildItem(items, panel);
    page->Move::ask_dialog_items(items + 1);
}

} // namespace Velkor::CamUI::TeachmodeSettingsPage
