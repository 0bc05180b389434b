/*
 * Runs the smoothing group: an on/off choice with a radius and a ramp angle that matter only while
 * it is on. implement_init makes the widgets from the builder's values and ties the choice to the
 * builder's "option". SetCompSensitivity and SetActiveImageForComp read the option back from the
 * builder, not from the widget, so a new choice must have reached the builder before they run.
 * Updates and focus changes go to the helpers shared by option panels.
 */
#include "cutting/CamUI_ZAxisSmoothing.hxx"

#include "artisan/MillingPanelBuilders.hxx"
#include "cutting/CamUI_OptionPanel.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"

namespace Velkor::CamUI {

namespace {
constexpr int ZAxisSmoothingOn = 1;
}

void ZAxisSmoothing::InitCreate(Velkor::CamBuilder::ZAxisSmoothingBuilder* builder, const char*, bool)
{
    InitCreateOnRequiredBuilder(this, builder);
}

Velkor::CamBuilder::ZAxisSmoothingBuilder* ZAxisSmoothing::Builder() const
{
    return ObjectAs<Velkor::CamBuilder::ZAxisSmoothingBuilder>(m_compBuilder,
                                                               Velkor::CamBuilder::ZAxisSmoothingBuilderClassId);
}

void ZAxisSmoothing::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder =
        ObjectAs<Velkor::CamBuilder::ZAxisSmoothingBuilder>(data, Velkor::CamBuilder::ZAxisSmoothingBuilderClassId);
    if (!builder)
        return;
    SetCompBuilder(builder);
    // The position is the option's value: "##25On" stands at 1, which is what ZAxisSmoothingOn
    // compares with.
    const char* const options[] = {"##267None", "##25On"};
    set_m_option(Velkor::UICOMP_enumFactory::Create("Z-axis Smoothing", 2, options));
    m_option->set_value(builder->GetOption());
    m_option->set_parent_builder(builder, "option");
    set_m_radius(InheritableToolDepFactory::Create(const_cast<char*>("Smoothing Radius"), builder->GetRadius()));
    set_m_rampAngle(InheritableDoubleFactory::Create(const_cast<char*>("##04Ramp Angle"), builder->GetRampAngle()));
    Velkor::UICOMP* members[] = {m_option, m_radius, m_rampAngle};
    set_m_groupZAxisSmoothing(Velkor::UICOMP_groupFactory::Create("Smoothing", 3, members));
}

void ZAxisSmoothing::SetCompSensitivity()
{
    Velkor::CamBuilder::ZAxisSmoothingBuilder* builder = Builder();
    // The radius and ramp angle are made right after m_option in implement_init, so testing the
    // choice covers them too.
    if (!builder || !m_option)
        return;
    const bool on = builder->GetOption() == ZAxisSmoothingOn;
    m_radius->set_visibility(on);
    m_rampAngle->set_visibility(on);
}

void ZAxisSmoothing::SetActiveImageForComp(Velkor::OM::Object* component)
{
    Velkor::CamBuilder::ZAxisSmoothingBuilder* builder = Builder();
    if (!builder)
        return;
    // The choice has one picture per state, the two fields a fixed one each; a component outside
    // all three leaves the picture as it is.
    if (IsWidgetOrInside(component, m_option))
        SetActiveImage(builder->GetOption() == ZAxisSmoothingOn ? "cd_zaxis_smoothing_1" : "cd_zaxis_smoothing_0");
    else if (IsWidgetOrInside(component, m_radius))
        SetActiveImage("cd_zaxis_smoothing_radius");
    else if (IsWidgetOrInside(component, m_rampAngle))
        SetActiveImage("cd_zaxis_smoothing_angle");
}

Velkor::OM::UpdateResult ZAxisSmoothing::update()
{
    return UpdateOptionPanel(*this, m_option, {m_radius, m_rampAngle});
}

void ZAxisSmoothing::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    NotifyOptionPanelFocus(*this, child, gained);
}

} // namespace Velkor::CamUI
