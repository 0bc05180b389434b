/*
 * Puts an inherited pocket direction enum on a flow-cut containment. Creation binds the enum to
 * the containment's pattern_direction, SetCompSensitivity shows it for one cut pattern, and update
 * turns an event on it into a focus notice that ends at the parent. Creation and sensitivity look
 * the containment up afresh through FlowContainment and leave the enum alone without one.
 */
#include "drive/CamUI_FlowCutPocketDirection.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "drive/CamUI_FlowCut.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_BoundField.hxx"

namespace Velkor::CamUI {

void FlowCutPocketDirection::InitCreate(Velkor::CamBuilder::FlowCutSteepContainment* builder)
{
    InitCreateWithComponents(this, builder);
}

// "Inward" until the binding shows the direction the containment holds.
void FlowCutPocketDirection::CreateComponents()
{
    // m_pocketDirection is used unchecked further down, so the base has to have made it by then.
    PocketDirectionCi::CreateComponents();
    Velkor::CamBuilder::FlowCutSteepContainment* containment = FlowContainment(this);
    if (!containment)
        return;
    m_pocketDirection->set_value(1);
    BindShowingHeld(m_pocketDirection, containment, "pattern_direction");
}

void FlowCutPocketDirection::SetCompSensitivity()
{
    Velkor::CamBuilder::FlowCutSteepContainment* containment = FlowContainment(this);
    if (containment && m_pocketDirection)
        m_pocketDirection->set_visibility(containment->GetCutPattern() == FlowFollowPeriphery);
}

// No picture of its own: the dialog hears of the panel.
void FlowCutPocketDirection::implement_keyboard_focus_notify(Velkor::OM::Object* object, bool gained)
{
    // Objects other than UICOMPs are dropped. The parent gets this panel as the sender, not the
    // widget inside it.
    if (!IsA(object, Velkor::UICOMPClassId))
        return;
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(this, gained);
}

Velkor::OM::UpdateResult FlowCutPocketDirection::update()
{
    if (!m_pocketDirection || !m_pocketDirection->ask_event())
        return Velkor::OM::UpdateNotHandled;
    keyboard_focus_notify(m_pocketDirection, true);
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
