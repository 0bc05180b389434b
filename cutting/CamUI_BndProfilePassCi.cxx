#include "cutting/CamUI_BndProfilePassCi.hxx"

#include <variant>

#include "artisan/PropertyReads.hxx"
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
    set_m_bndProfilePass(Velkor::UICOMP_toggleFactory::Create(
        "Finish Pass", Velkor::CamBuilder::FlagProperty(*builder, "bnd_profile_pass", false)));
    m_bndProfilePass->set_parent_builder(builder, "bnd_profile_pass");
    const Velkor::JAX_BASE_BUILDER::PropertyValue stock = builder->GetProperty("bnd_profile_pass_stock");
    const double* value = std::get_if<double>(&stock);
    set_m_bndProfilePassStock(Velkor::UICOMP_doubleFactory::Create("Finish Stock", value ? *value : 0.0, 0));
    m_bndProfilePassStock->set_parent_builder(builder, "bnd_profile_pass_stock");
    Velkor::UICOMP* members[] = {m_bndProfilePass, m_bndProfilePassStock};
    set_m_bndProfilePassGroup(Velkor::UICOMP_groupFactory::Create("", 2, members));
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
