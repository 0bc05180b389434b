/*
 * Runs a panel with one option menu for the wire status control, bound to its builder's property.
 * InitCreate keeps the builder, implement_init builds the menu from it, and the item and event
 * methods pass that menu to shared helpers.
 */
#include "turning/CamUI_WedmStatusControlCi.hxx"

#include "artisan/WedmPanelBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "turning/CamUI_WedmOptionMenu.hxx"

namespace Velkor::CamUI {

void WedmStatusControlCi::InitCreate(Velkor::CamBuilder::WedmStatusControlCiBuilder* builder)
{
    InitCreateKeepingBuilder(this, builder);
}

void WedmStatusControlCi::implement_init(Velkor::OM::MethodicObject* data)
{
    // The builder comes from the member InitCreate filled; `data` is only tested for presence.
    auto* builder = static_cast<Velkor::CamBuilder::WedmStatusControlCiBuilder*>(m_compBuilder);
    if (!data || !builder)
        return;
    // Positions match the StatusControl values: a stored 3 shows "Approach and Departure".
    const char* const controls[] = {"##266None", "Approach Only", "Departure Only", "Approach and Departure"};
    set_m_wedmStatusControl(CreateWedmOptionMenu("Wire Status Control", 4, controls, builder->GetStatusControl(),
                                                 builder,
                                                 Velkor::CamBuilder::WedmStatusControlCiBuilder::StatusControlProperty));
}

Velkor::OM::UpdateResult WedmStatusControlCi::update() { return UpdateOnFirstWidget(m_wedmStatusControl); }

int WedmStatusControlCi::ask_num_dialog_items() { return WedmOptionMenuItems(m_wedmStatusControl); }

void WedmStatusControlCi::ask_dialog_items(MT_item_s* items) { FillWedmOptionMenuItem(items, m_wedmStatusControl); }

} // namespace Velkor::CamUI
