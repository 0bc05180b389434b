#include "cutting/CamUI_BndProfilePassCi.hxx"

#include "artisan/Builder.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

void BndProfilePassCi::InitCreate(Velkor::CamBuilder::ParamBuilder* builder) { InitCreateOnCompBuilder(this, builder); }

void BndProfilePassCi::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::JAX_BASE_BUILDER* builder = GetCompBuilder();
    if (!builder)
        return;
    // Bound, the widgets show what the builder holds.
    set_m_bndProfilePass(Velkor::UICOMP_toggleFactory::Create("Finish Pass", false));
    m_bndProfilePass->set_parent_builder(builder, "bnd_profile_pass");
    set_m_bndProfilePassStock(Velkor::UICOMP_doubleFactory::Create("Finish Stock", 0.0, 0));
    m_bndProfilePassStock->set_parent_builder(builder, "bnd_profile_pass_stock");
    Velkor::UICOMP* members[] = {m_bndProfilePass, m_bndProfilePassStock};
    set_m_bndProfilePassGrp(Velkor::UICOMP_groupFactory::Create("", 2, members));
    SetCompSensitivity();
}

bool BndProfilePassCi::IsFinishPassOn() const { return m_bndProfilePass && m_bndProfilePass->ask_value(); }

void BndProfilePassCi::SetCompSensitivity()
{
    if (m_bndProfilePassStock)
        m_bndProfilePassStock->set_visibility(IsFinishPassOn());
}

Velkor::OM::UpdateResult BndProfilePassCi::update()
{
    if (m_bndProfilePass && m_bndProfilePass->ask_event()) {
        SetCompSensitivity();
        return Velkor::OM::UpdateHandled;
    }
    return UpdateOnFirstWidget(m_bndProfilePassStock);
}

} // namespace Velkor::CamUI
