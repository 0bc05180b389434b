/*
 * Wraps one bound number field in a group and offers that group to the surrounding dialog as a
 * single item. The binding made in InitCreate carries edits to the builder, so update() has
 * nothing to write.
 */
#include "pathedit/CamUI_ProbeStockItems.hxx"

#include "artisan/ProbeParamsBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

void ProbeStockItems::InitCreate(Velkor::CamBuilder::ProbeStockParametersBuilder* builder)
{
    set_m_builder(builder);
    if (builder) {
        Velkor::UICOMP_double* allowance =
            Velkor::UICOMP_doubleFactory::Create("Part Stock", builder->GetStockAllowance(), 0);
        // Bound after creation with the held value, so the field starts out showing what the
        // builder has.
        allowance->set_parent_builder(builder, "stockAllowance");
        set_m_stockAllowance(allowance);
        Velkor::UICOMP* members[] = {allowance};
        set_m_stockSettings(Velkor::UICOMP_groupFactory::Create("##69Stock", 1, members));
        SetComponentExpanded(true);
    }
    post_init();
}

void ProbeStockItems::SetComponentExpanded(bool expanded)
{
    if (m_stockSettings)
        m_stockSettings->set_expanded(expanded);
}

// The binding carries the value.
Velkor::OM::UpdateResult ProbeStockItems::update() { return UpdateOnFirstWidget(m_stockAllowance); }

// Without a builder there is no group, and the count is 0.
int ProbeStockItems::ask_num_dialog_items() { return m_stockSettings ? OneDialogItem() : 0; }

void ProbeStockItems::ask_dialog_items(MT_item_s* items)
{
    if (m_stockSettings)
        FillSingleChildItem(items, m_stockSettings);
}

} // namespace Velkor::CamUI
