/*
 * Makes one toggle bound to the region connection property of the panel's builder, or no widget
 * without a builder, and leaves its events to the shared first-widget update.
 */
#include "cutting/CamUI_BndRegionCon.hxx"

#include "cutting/CamUI_BoundaryPanels.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

void BndRegionCon::implement_init(Velkor::OM::MethodicObject*)
{
    if (!GetCompBuilder())
        return;
    set_m_bndRegionCon(Velkor::UICOMP_toggleFactory::Create("Region Connection", false));
    BindToPanelBuilder(m_bndRegionCon, *this, "region_connection");
}

Velkor::OM::UpdateResult BndRegionCon::update() { return UpdateOnFirstWidget(m_bndRegionCon); }

} // namespace Velkor::CamUI
