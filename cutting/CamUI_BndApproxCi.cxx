/*
 * Makes a toggle that starts off and binds it to a property of the panel's builder, so update()
 * has nothing to write; without a builder there is no toggle.
 */
#include "cutting/CamUI_BndApproxCi.hxx"

#include "cutting/CamUI_BoundaryPanels.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

void BndApproxCi::implement_init(Velkor::OM::MethodicObject*)
{
    if (!GetCompBuilder())
        return;
    set_m_bndApprox(Velkor::UICOMP_toggleFactory::Create("Boundary Approximation", false));
    BindToPanelBuilder(m_bndApprox, *this, "bnd_approx_toggle");
}

Velkor::OM::UpdateResult BndApproxCi::update() { return Velkor::OM::UpdateHandled; }

} // namespace Velkor::CamUI
