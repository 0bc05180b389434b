#include "tools/CamUI_ZOffset.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/ToolBuilders.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

void ZOffset::InitCreate(Velkor::CamBuilder::MillingToolBuilder* builder, Velkor::CamBuilder::InheritableDoubleBuilder* inheritable)
{
    if (!builder)
        return;
    set_m_tlZOffset(InheritableDoubleFactory::Create(const_cast<char*>(nat110("Z Offset")), inheritable));
    if (m_tlZOffset)
        m_tlZOffset->set_parent_builder(builder, "tl_z_offset_builder");
    post_init();
}

Velkor::OM::UpdateResult ZOffset::update() { return UpdateOnFirstWidget(m_tlZOffset); }

int ZOffset::ask_num_dialog_items() { return OneDialogItem(); }

void ZOffset::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_tlZOffset); }

} // namespace Velkor::CamUI
