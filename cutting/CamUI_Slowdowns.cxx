/*
 * Builds the corner slowdown fields on the corner control builder and shows just those that the
 * chosen slowdown distance needs. implement_init() creates the widgets and ties them to the
 * builder, then UpdateVisibility() reads the option back from the builder to show or hide them.
 * Each later change goes through update(), which repeats that step and renews the help picture
 * when the choice itself changed.
 */
#include "cutting/CamUI_Slowdowns.hxx"

#include "artisan/MillCutParts.hxx"
#include "cutting/CamUI_CornerPanelSupport.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_InheritableDouble.hxx"

namespace Velkor::CamUI {

namespace {
// The values are also the positions in the choice list and in the picture table, so all three must
// keep the same order.
enum SlowdownDistance : int { NoSlowdown = 0, CurrentTool = 1, PreviousTool = 2 };
}

void Slowdowns::InitCreate(Velkor::CamBuilder::CornerControlBuilder* builder, int, int)
{
    InitCreateOnCompBuilder(this, builder);
}

Velkor::CamBuilder::CornerControlBuilder* Slowdowns::Builder() const { return CornerBuilderOf(*this); }

void Slowdowns::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::CornerControlBuilder* builder = CornerBuilderOfData(data);
    if (!builder)
        return;
    SetCompBuilder(builder);
    const char* const distances[] = {"##217None", "Current Tool", "Previous Tool"};
    set_m_slowdownsType(Velkor::UICOMP_enumFactory::Create("Slowdown Distance", 3, distances));
    // The list takes the builder's present value before it is bound to the property, so it starts
    // on the stored choice.
    m_slowdownsType->set_value(builder->GetSlowdownDistanceOption());
    m_slowdownsType->set_parent_builder(builder, "slowdown_distance_option");
    set_m_toolDiamPercent(InheritableDoubleFactory::Create(const_cast<char*>("Tool Diameter Percent"),
                                                           builder->GetCornerTlDiamPercentBuilder()));
    set_m_toolDiam(
        InheritableDoubleFactory::Create(const_cast<char*>("Tool Diameter"), builder->GetCornerPrevTlDiamBuilder()));
    set_m_slowdownPercent(InheritableDoubleFactory::Create(const_cast<char*>("Slowdown Percent"),
                                                           builder->GetCornerFeedAdjustPercentBuilder()));
    set_m_cornerNumSteps(Velkor::UICOMP_integerFactory::Create("Number of Steps", builder->GetNumberOfSteps()));
    m_cornerNumSteps->set_parent_builder(builder, "number_of_steps");
    UpdateVisibility();
}

// The four dependent fields are used without a null test, so all of them must exist once
// m_slowdownsType does. For PreviousTool (2) the tool diameter, slowdown percent and step count
// show and the diameter percent is hidden; for NoSlowdown (0) all four are hidden.
void Slowdowns::UpdateVisibility()
{
    Velkor::CamBuilder::CornerControlBuilder* builder = Builder();
    if (!builder || !m_slowdownsType)
        return;
    const int distance = builder->GetSlowdownDistanceOption();
    m_toolDiamPercent->set_visibility(distance == CurrentTool);
    m_toolDiam->set_visibility(distance == PreviousTool);
    m_slowdownPercent->set_visibility(distance != NoSlowdown);
    m_cornerNumSteps->set_visibility(distance != NoSlowdown);
}

Velkor::OM::UpdateResult Slowdowns::update()
{
    Velkor::UICOMP* changed =
        LastChangedCornerWidget({m_slowdownsType, m_toolDiamPercent, m_toolDiam, m_slowdownPercent, m_cornerNumSteps});
    if (!changed)
        return Velkor::OM::UpdateNotHandled;
    UpdateVisibility();
    // The focus stays on the list when its choice changes, so the focus notice is sent by hand to
    // bring up the picture of the new choice.
    if (m_slowdownsType && m_slowdownsType->ask_event() == Velkor::UIFW_EVENT_CHANGED)
        keyboard_focus_notify(m_slowdownsType, true);
    return Velkor::OM::UpdateHandled;
}

void Slowdowns::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    static constexpr const char* distancePictures[] = {"corner_control_slowdown_none", "corner_control_percent_tool",
                                                       "corner_control_previous_tool"};
    // A missing list gives -1, which fails the range test like any value above 2. The list's entry
    // then carries a null widget and picture, while the other fields keep theirs. A value of 2
    // picks "corner_control_previous_tool".
    const int distance = m_slowdownsType ? m_slowdownsType->ask_value() : -1;
    const char* choicePicture = distance >= 0 && distance < 3 ? distancePictures[distance] : nullptr;
    NotifyCornerPanelFocus(*this, child, gained,
                           {{choicePicture ? m_slowdownsType : nullptr, choicePicture},
                            {m_toolDiamPercent, "corner_control_tool_diameter_percent"},
                            {m_toolDiam, "corner_control_tool_diameter"},
                            {m_slowdownPercent, "corner_control_slowdown_percent"},
                            {m_cornerNumSteps, "corner_control_num_of_steps"}});
}

} // namespace Velkor::CamUI
