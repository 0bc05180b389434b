/*
 * Presents the block's group as its one dialog item; both item methods test m_group, so a missing
 * group yields no item, and update() handles nothing.
 */
#include "framework/CamUI_TraverseApplyCi.hxx"

#include "framework/CamUI_DialogItems.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

// The group's own layout stands.
void TraverseApplyCi::SetAttachments() {}

Velkor::OM::UpdateResult TraverseApplyCi::update() { return Velkor::OM::UpdateNotHandled; }

int TraverseApplyCi::ask_num_dialog_items() { return m_group ? OneDialogItem() : 0; }

void TraverseApplyCi::ask_dialog_items(MT_item_s* items)
{
    if (m_group)
        FillSingleChildItem(items, m_group);
}

} // namespace Velkor::CamUI
