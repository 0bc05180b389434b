#include "cutting/CamUI_ConvexCorner.hxx"

#include "artisan/MillCutParts.hxx"
#include "cutting/CamUI_CornerPanelSupport.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

void ConvexCorner::InitCreate(Velkor::CamBuilder::CornerControlBuilder* builder, int, int)
{
    InitCreateOnCompBuilder(this, builder);
}

Velkor::CamBuilder::CornerControlBuilder* ConvexCorner::Builder() const { return CornerBuilderOf(*this); }

void ConvexCorner::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::CornerControlBuilder* builder = CornerBuilderOfData(data);
    if (!builder)
        return;
    SetCompBuilder(builder);
    const char* const options[] = {"Roll Around", "Extend and Trim", "Extend"};
    set_m_convexCorner(Velkor::UICOMP_enumFactory::Create("Convex Corner", 3, options));
    m_convexCorner->set_value(builder->GetConvexCornerOption());
    m_convexCorner->set_parent_builder(builder, "convex_corner_option");
}

void ConvexCorner::SetCompSensitivity()
{
    if (m_convexCorner)
        m_convexCorner->set_visibility(true);
}

Velkor::OM::UpdateResult ConvexCorner::update() { return UpdateOnFirstWidget(m_convexCorner); }

} // namespace Velkor::CamUI
