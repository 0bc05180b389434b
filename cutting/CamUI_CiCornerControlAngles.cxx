/*
 * Edits the minimum and maximum corner angle, each in an inheritable field made on its own part of
 * the corner control builder. Init takes the builder from its data object, stores it on the panel
 * and sets the first visibility. A later change of either field runs the same visibility step
 * again, which reads the builder's options afresh.
 */
#include "cutting/CamUI_CiCornerControlAngles.hxx"

#include "artisan/MillCutParts.hxx"
#include "cutting/CamUI_CornerPanelSupport.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_InheritableDouble.hxx"

namespace Velkor::CamUI {

void CiCornerControlAngles::InitCreate(Velkor::CamBuilder::CornerControlBuilder* builder, int, int)
{
    InitCreateOnCompBuilder(this, builder);
}

Velkor::CamBuilder::CornerControlBuilder* CiCornerControlAngles::Builder() const { return CornerBuilderOf(*this); }

void CiCornerControlAngles::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::CornerControlBuilder* builder = CornerBuilderOfData(data);
    if (!builder)
        return;
    SetCompBuilder(builder);
    set_m_cornerControlMinAngle(InheritableDoubleFactory::Create(const_cast<char*>("Minimum Corner Angle"),
                                                                 builder->GetCornerMinAngleBuilder()));
    set_m_cornerControlMaxAngle(InheritableDoubleFactory::Create(const_cast<char*>("Maximum Corner Angle"),
                                                                 builder->GetCornerMaxAngleBuilder()));
    UpdateVisibility();
}

void CiCornerControlAngles::UpdateVisibility()
{
    Velkor::CamBuilder::CornerControlBuilder* builder = Builder();
    // Init sets both fields together, so testing the minimum stands for the maximum as well.
    if (!builder || !m_cornerControlMinAngle)
        return;
    const bool slowdown = builder->GetSlowdownStatus() != 0;
    m_cornerControlMinAngle->set_visibility(slowdown);
    // The maximum has a second reason to show: with slowdown off and a further corner option of 1,
    // the minimum is hidden and the maximum stays visible.
    m_cornerControlMaxAngle->set_visibility(slowdown || builder->GetFurtherCornerOption() != 0);
}

Velkor::OM::UpdateResult CiCornerControlAngles::update()
{
    if (!LastChangedCornerWidget({m_cornerControlMinAngle, m_cornerControlMaxAngle}))
        return Velkor::OM::UpdateNotHandled;
    UpdateVisibility();
    return Velkor::OM::UpdateHandled;
}

void CiCornerControlAngles::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    NotifyCornerPanelFocus(*this, child, gained,
                           {{m_cornerControlMaxAngle, "corner_control_max_angle"},
                            {m_cornerControlMinAngle, "corner_control_min_angle"}});
}

} // namespace Velkor::CamUI
