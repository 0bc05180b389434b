/*
 * Binds a single number field, m_tlZOffset, to the milling tool builder's inheritable Z offset and
 * presents it as one dialog item. Creation, update and item listing all pass that widget to
 * helpers shared with other tool fields.
 */
#include "tools/CamUI_ZOffset.hxx"

#include "artisan/ToolBuilders.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "kernos/System.hxx"
#include "tools/CamUI_ToolFieldBodies.hxx"

namespace Velkor::CamUI {

void ZOffset::InitCreate(Velkor::CamBuilder::MillingToolBuilder* builder, Velkor::CamBuilder::InheritableDoubleBuilder* inheritable)
{
    InitBoundToolDouble(this, &ZOffset::set_m_tlZOffset, nat110("Z Offset"), builder, inheritable, "tl_z_offset_builder");
}

Velkor::OM::UpdateResult ZOffset::update() { return UpdateOnFirstWidget(m_tlZOffset); }

int ZOffset::ask_num_dialog_items() { return OneDialogItem(); }

void ZOffset::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_tlZOffset); }

} // namespace Velkor::CamUI
