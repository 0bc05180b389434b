/*
 * Offers the motion output type as a single option menu, filled from the builder and bound to its
 * property. InitCreate has to hand over the builder before implement_init runs, and update and the
 * item methods then work on that one menu.
 */
#include "turning/CamUI_WedmArcOutputTypeCi.hxx"

#include "artisan/WedmPanelBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "turning/CamUI_WedmOptionMenu.hxx"

namespace Velkor::CamUI {

void WedmArcOutputTypeCi::InitCreate(Velkor::CamBuilder::WedmArcOutputTypeCiBuilder* builder)
{
    InitCreateKeepingBuilder(this, builder);
}

void WedmArcOutputTypeCi::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = static_cast<Velkor::CamBuilder::WedmArcOutputTypeCiBuilder*>(m_compBuilder);
    // The data object is only tested for presence; the values come from the builder.
    if (!data || !builder)
        return;
    // The order follows the OutputType values, so a builder holding 1 starts on the second choice.
    const char* const types[] = {"Linear Only", "##08Circular"};
    set_m_arcOutputType(CreateWedmOptionMenu("Motion Output Type", 2, types, builder->GetOutputType(), builder,
                                             Velkor::CamBuilder::WedmArcOutputTypeCiBuilder::OutputTypeProperty));
}

Velkor::OM::UpdateResult WedmArcOutputTypeCi::update() { return UpdateOnFirstWidget(m_arcOutputType); }

int WedmArcOutputTypeCi::ask_num_dialog_items() { return WedmOptionMenuItems(m_arcOutputType); }

void WedmArcOutputTypeCi::ask_dialog_items(MT_item_s* items) { FillWedmOptionMenuItem(items, m_arcOutputType); }

} // namespace Velkor::CamUI
