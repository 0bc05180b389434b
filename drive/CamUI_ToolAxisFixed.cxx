#include "drive/CamUI_ToolAxisFixed.hxx"

#include "artisan/MillCutParts.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

void ToolAxisFixed::InitCreate(Velkor::CamBuilder::ToolAxisFixedBuilder* builder)
{
    InitCreateOnCompBuilder(this, builder);
}

void ToolAxisFixed::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = ObjectAs<Velkor::CamBuilder::ToolAxisFixedBuilder>(data, "Velkor::CamBuilder::ToolAxisFixedBuilder");
    if (!builder)
        return;
    const char* const axes[] = {"+ZM Axis", "Specify Vector"};
    set_m_toolAxis(Velkor::UICOMP_enumFactory::Create("Axis", 2, axes));
    m_toolAxis->set_value(builder->GetAxisType());
    m_toolAxis->set_parent_builder(builder, "axis_type");
}

void ToolAxisFixed::SetCompSensitivity()
{
    if (m_toolAxis)
        m_toolAxis->set_visibility(true);
}

Velkor::OM::UpdateResult ToolAxisFixed::update() { return UpdateOnFirstWidget(m_toolAxis); }

} // namespace Velkor::CamUI
