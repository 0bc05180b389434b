/*
 * Offers a "Corners" button for area milling and runs the corner-control menu when it is pressed.
 * The button is made in implement_init, and update passes the menu the builder's operation builder
 * and parameter object.
 */
#include "drive/CamUI_DmAmCornerCtrlCi.hxx"

#include "artisan/SurfaceContourBuilder.hxx"
#include "drive/CamUI_AreaMilling.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

void DmAmCornerCtrlCi::InitCreate(Velkor::CamBuilder::DmAmBuilder* builder) { InitCreateOnCompBuilder(this, builder); }

void DmAmCornerCtrlCi::implement_init(Velkor::OM::MethodicObject*)
{
    // Without an area-milling builder no button is made, which is why update tests both before
    // asking for an event.
    if (AreaMillingBuilder(this))
        set_m_amCornerCtrl(Velkor::UICOMP_buttonFactory::ActionIcon("Corners", "corner_control"));
}

Velkor::OM::UpdateResult DmAmCornerCtrlCi::update()
{
    Velkor::CamBuilder::DmAmBuilder* builder = AreaMillingBuilder(this);
    if (!builder || !m_amCornerCtrl || !m_amCornerCtrl->ask_event())
        return Velkor::OM::UpdateNotHandled;
    RunCornerControlMenu(this, builder->GetOperationBuilder(), builder->GetParamObject());
    return Velkor::OM::UpdateHandled;
}

int DmAmCornerCtrlCi::ask_num_dialog_items() { return OneDialogItem(); }

void DmAmCornerCtrlCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_amCornerCtrl); }

} // namespace Velkor::CamUI
