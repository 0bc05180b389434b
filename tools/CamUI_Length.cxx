#include "tools/CamUI_Length.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/ToolBuilders.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

void Length::InitCreate(Velkor::CamBuilder::MillingToolBuilder* builder, Velkor::CamBuilder::InheritableDoubleBuilder* inheritable)
{
    if (!builder)
        return;
    set_m_tlHeight(InheritableDoubleFactory::Create(const_cast<char*>(nat110("(L) Length")), inheritable));
    if (m_tlHeight)
        m_tlHeight->set_parent_builder(builder, "tl_height_builder");
    post_init();
}

Velkor::OM::UpdateResult Length::update() { return UpdateOnFirstWidget(m_tlHeight); }

int Length::ask_num_dialog_items() { return OneDialogItem(); }

void Length::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_tlHeight); }

} // namespace Velkor::CamUI
