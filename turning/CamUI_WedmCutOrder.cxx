#include "turning/CamUI_WedmCutOrder.hxx"

#include "artisan/WedmBoundaryBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Journalled.hxx"

namespace Velkor::CamUI {

namespace {
constexpr const char* CutOrderInterface = "CAM.WedmCutOrderBuilder";
constexpr int SetCutOrderOperation = 2;
} // namespace

void WedmCutOrder::InitCreate(Velkor::CamBuilder::WedmCutOrderBuilder* builder)
{
    set_m_wedmCutOrderBuilder(builder);
    init(nullptr);
    post_init();
    set_with_group(true);
}

// Without a cut-order builder the panel has no widget.
void WedmCutOrder::implement_init(Velkor::OM::MethodicObject*)
{
    if (!m_wedmCutOrderBuilder)
        return;
    const char* const orders[] = {"Pass First", "Region First"};
    set_m_wedmCutOrder(Velkor::UICOMP_enumFactory::Create("Cut Order", 2, orders));
    m_wedmCutOrder->set_value(m_wedmCutOrderBuilder->GetCutOrder());
}

// A choice the host refuses is reported and the option shows the builder's
// again; so it does when the host raises, before the error goes on.
Velkor::OM::UpdateResult WedmCutOrder::update()
{
    if (m_wedmCutOrder && m_wedmCutOrderBuilder && m_wedmCutOrder->ask_event()) {
        int answer = 0;
        try {
            answer = Journalled(CutOrderInterface)
                         ->Call(SetCutOrderOperation,
                                {OM_ask_object_tag(m_wedmCutOrderBuilder), m_wedmCutOrder->ask_value()});
        } catch (...) {
            m_wedmCutOrder->set_value(m_wedmCutOrderBuilder->GetCutOrder());
            throw;
        }
        if (RefusedAndReported(this, answer))
            m_wedmCutOrder->set_value(m_wedmCutOrderBuilder->GetCutOrder());
    }
    return Velkor::UICOMP::update();
}

int WedmCutOrder::ask_num_dialog_items() { return m_wedmCutOrder ? OneDialogItem() : 0; }

void WedmCutOrder::ask_dialog_items(MT_item_s* items)
{
    if (m_wedmCutOrder)
        FillSingleChildItem(items, m_wedmCutOrder);
}

} // namespace Velkor::CamUI
