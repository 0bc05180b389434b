/*
 * Binds one inheritable field to the milling tool's builder and passes the dialog's item and event
 * calls for it to shared helpers.
 */
#include "tools/CamUI_Length.hxx"

#include "artisan/ToolBuilders.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "kernos/System.hxx"
#include "tools/CamUI_ToolFieldBodies.hxx"

namespace Velkor::CamUI {

void Length::InitCreate(Velkor::CamBuilder::MillingToolBuilder* builder, Velkor::CamBuilder::InheritableDoubleBuilder* inheritable)
{
    // The member and the property speak of height, while the user reads Length.
    InitBoundToolDouble(this, &Length::set_m_tlHeight, nat110("(L) Length"), builder, inheritable, "tl_height_builder");
}

Velkor::OM::UpdateResult Length::update() { return UpdateOnFirstWidget(m_tlHeight); }

int Length::ask_num_dialog_items() { return OneDialogItem(); }

void Length::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_tlHeight); }

} // namespace Velkor::CamUI
