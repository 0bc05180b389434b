#include "pathedit/CamUI_EditActions.hxx"

#include "framework/CamUI_DialogItems.hxx"
#include "frameset/Widgets.hxx"
#include "pathedit/CamUI_SubopNav.hxx"

namespace Velkor::CamUI {

void EditActions::InitCreate(Velkor::OM::MethodicObject* toolPath, SubopNav* navigator)
{
    set_m_toolPath(toolPath);
    set_m_navigator(navigator);
    set_m_actionsGroup(Velkor::UICOMP_groupFactory::Create("", 0, nullptr));
    init(nullptr);
    post_init();
}

void EditActions::SetActionsFromNavigator()
{
    set_m_takeCount(m_takeCount + 1);
    m_actionsGroup->set_sensitivity(m_navigator && m_navigator->IsActive());
}

int EditActions::ask_num_dialog_items() { return OneDialogItem(); }

void EditActions::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_actionsGroup); }

} // namespace Velkor::CamUI
