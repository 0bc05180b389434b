#include "pathedit/CamUI_EditActions.hxx"

#include "framework/CamUI_DialogItems.hxx"
#include "frameset/Widgets.hxx"
#include "pathedit/CamUI_ISubopNavigation.hxx"

namespace Velkor::CamUI {

void EditActions::InitCreate(Velkor::OM::MethodicObject*, ISubopNavigation* navigation)
{
    set_m_subopNavigation(navigation);
    set_m_editGroup(Velkor::UICOMP_groupFactory::Create("", 0, nullptr));
    init(nullptr);
    post_init();
}

void EditActions::SetActionsFromNavigator()
{
    m_editGroup->set_sensitivity(m_subopNavigation && m_subopNavigation->IsActive());
}

int EditActions::ask_num_dialog_items() { return OneDialogItem(); }

void EditActions::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_editGroup); }

} // namespace Velkor::CamUI
