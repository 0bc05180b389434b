/*
 * Puts a finish pass toggle and a stock value field on a boundary panel and ties both to the
 * panel's builder. The builder has to be on the panel before init runs, because init makes no
 * widget without it. After that a toggle event has the stock field shown or hidden, while a stock
 * event is only reported as handled.
 */
#include "cutting/CamUI_BndProfilePassCi.hxx"

#include "artisan/MillingPanelBuilders.hxx"
#include "cutting/CamUI_BoundaryPanels.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"

namespace Velkor::CamUI {

void BndProfilePassCi::InitCreate(Velkor::CamBuilder::ParamBuilder* builder)
{
    InitCreateWithCompBuilder(this, builder);
}

void BndProfilePassCi::implement_init(Velkor::OM::MethodicObject*)
{
    if (!GetCompBuilder())
        return;
    // Bound, the widgets show what the builder holds.
    set_m_bndProfilePass(Velkor::UICOMP_toggleFactory::Create("Finish Pass", false));
    BindToPanelBuilder(m_bndProfilePass, *this, "bnd_profile_pass");
    set_m_bndProfilePassStock(Velkor::UICOMP_doubleFactory::Create("Finish Stock", 0.0, 0));
    BindToPanelBuilder(m_bndProfilePassStock, *this, "bnd_profile_pass_stock");
    Velkor::UICOMP* members[] = {m_bndProfilePass, m_bndProfilePassStock};
    set_m_bndProfilePassGrp(Velkor::UICOMP_groupFactory::Create("", 2, members));
}

bool BndProfilePassCi::IsFinishPassOn() const { return m_bndProfilePass && m_bndProfilePass->ask_value(); }

void BndProfilePassCi::SetCompSensitivity()
{
    // The flag is read from the builder, not from the toggle, so the builder must already hold the
    // new value when this runs.
    auto* planarMilling = ObjectAs<Velkor::CamBuilder::PlanarMillingBuilder>(
        GetCompBuilder(), Velkor::CamBuilder::PlanarMillingBuilderClassId);
    if (planarMilling && m_bndProfilePassStock)
        m_bndProfilePassStock->set_visibility(planarMilling->GetFinishPassFlag());
}

Velkor::OM::UpdateResult BndProfilePassCi::update()
{
    // A toggle event returns at once, so a stock event pending in the same call is not looked at.
    if (m_bndProfilePass && m_bndProfilePass->ask_event()) {
        SetCompSensitivity();
        return Velkor::OM::UpdateHandled;
    }
    if (m_bndProfilePassStock && m_bndProfilePassStock->ask_event())
        return Velkor::OM::UpdateHandled;
    return Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
