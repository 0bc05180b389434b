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
    set_m_axisType(Velkor::UICOMP_enumFactory::Create("Axis", 2, axes));
    m_axisType->set_value(builder->GetAxisType());
    m_axisType->set_parent_builder(builder, "axis_type");
}

void ToolAxisFixed::SetCompSensitivity()
{
    if (m_axisType)
        m_axisType->set_visibility(true);
}

Velkor::OM::UpdateResult ToolAxisFixed::update() { return UpdateOnFirstWidget(m_axisType); }

} // namespace Velkor::CamUI
