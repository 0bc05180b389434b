#include "cutting/CamUI_Filleting.hxx"

#include "artisan/MillCutParts.hxx"
#include "cutting/CamUI_CornerPanelSupport.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"

namespace Velkor::CamUI {

void Filleting::InitCreate(Velkor::CamBuilder::CornerControlBuilder* builder, int, int)
{
    InitCreateOnCompBuilder(this, builder);
}

Velkor::CamBuilder::CornerControlBuilder* Filleting::Builder() const { return CornerBuilderOf(*this); }

void Filleting::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::CornerControlBuilder* builder = CornerBuilderOfData(data);
    if (!builder)
        return;
    SetCompBuilder(builder);
    const char* const options[] = {"##116None", "Add to All Passes"};
    set_m_mopCornerFilletType(Velkor::UICOMP_enumFactory::Create("Fillet", 2, options));
    m_mopCornerFilletType->set_value(builder->GetFilletOption());
    m_mopCornerFilletType->set_parent_builder(builder, "fillet_option");
    set_m_mopCornerFilletRadius(
        InheritableToolDepFactory::Create(const_cast<char*>("Fillet Radius"), builder->GetFilletRadiusBuilder()));
    SetCompSensitivity();
}

void Filleting::SetCompSensitivity()
{
    if (Velkor::CamBuilder::CornerControlBuilder* builder = Builder(); builder && m_mopCornerFilletRadius)
        m_mopCornerFilletRadius->set_visibility(builder->GetFilletOption() != 0);
}

Velkor::OM::UpdateResult Filleting::update()
{
    if (m_mopCornerFilletType && m_mopCornerFilletType->ask_event()) {
        SetCompSensitivity();
        return Velkor::OM::UpdateHandled;
    }
    return UpdateOnFirstWidget(m_mopCornerFilletRadius);
}

} // namespace Velkor::CamUI
