/*
 * Wraps the resequencing panel in a titled group and presents that group as the dialog item. The
 * inner panel is made first, because the group takes its members on creation.
 */
#include "cutting/CamUI_FeatureResequencingGroupCi.hxx"

#include "cutting/CamUI_FeatureResequencingCi.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

void FeatureResequencingGroupCi::InitCreate(Velkor::PARAM* param)
{
    // Without a label the inner panel uses its own default title.
    set_m_toolPathAction(FeatureResequencingCiFactory::Create(nullptr, param));
    Velkor::UICOMP* members[] = {m_toolPathAction};
    set_m_group(Velkor::UICOMP_groupFactory::Create("Feature Resequencing", 1, members));
    post_init();
}

Velkor::OM::UpdateResult FeatureResequencingGroupCi::update() { return UICOMP::update(); }

int FeatureResequencingGroupCi::ask_num_dialog_items() { return OneDialogItem(); }

void FeatureResequencingGroupCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_group); }

} // namespace Velkor::CamUI
