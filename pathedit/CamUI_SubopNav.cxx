#include "pathedit/CamUI_SubopNav.hxx"

#include "framework/CamUI_DialogItems.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

void SubopNav::InitCreate(SubopToolpathRoot* root, const char* insertLabel, int treeHeight, bool listingOptional)
{
    set_m_root(root);
    set_m_insertLabel(insertLabel);
    set_m_treeHeight(treeHeight);
    set_m_listingOptional(listingOptional);
    set_m_navGroup(Velkor::UICOMP_groupFactory::Create("", 0, nullptr));
    init(nullptr);
    post_init();
}

void SubopNav::SetDisplayTool(int mode) { set_m_displayTool(mode); }

int SubopNav::ask_num_dialog_items() { return OneDialogItem(); }

void SubopNav::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_navGroup); }

} // namespace Velkor::CamUI

Velkor::CamUI::SubopToolpathRoot* SUBOP_NAV_FACTORY_create_toolpath_root(Velkor::CamBuilder::SubopRootContainer* root)
{
    auto* item = static_cast<Velkor::CamUI::SubopToolpathRoot*>(
        Velkor::OM::ObjectFactory::CreateObject(Velkor::CamUI::SubopToolpathRootClassId, 1, nullptr));
    if (item)
        item->set_m_rootContainer(root);
    return item;
}
