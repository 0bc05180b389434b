/*
 * Offers a single choice, the motion to the start of engage, bound to the panel's sub-builder.
 * implement_init creates the field, update() answers its events, and the focus notification turns
 * its value into a picture and informs the owner.
 */
#include "noncutting/CamUI_TurnAvoidanceStartOfEngage.hxx"

#include "frameset/Widgets.hxx"
#include "noncutting/CamUI_TurnAvoidancePointFields.hxx"

namespace Velkor::CamUI {

void TurnAvoidanceStartOfEngage::implement_init(Velkor::OM::MethodicObject*)
{
    // The field is created once; later calls, or a call without a builder, change nothing.
    if (!m_compBuilder || m_startOfEngageMotionType)
        return;
    // There is no none entry, so value 0 is "Automatic". The icons and the pictures of the focus
    // method are matched to these entries by position.
    const char* const motions[] = {"Automatic", "Direct", "Radial -> Axial", "Axial -> Radial",
                                   "Clear Radial -> Direct", "Clear Axial -> Direct"};
    const char* const icons[] = {"avoidance_auto", "avoidance_direct", "avoidance_radial_axial",
                                 "avoidance_axial_radial", "avoidance_clear_radial_direct",
                                 "avoidance_clear_axial_direct"};
    set_m_startOfEngageMotionType(
        AvoidanceChoiceField(m_compBuilder, "Motion Type", 6, motions, "start_of_engage_motion_type", icons));
}

// One field only: nothing to show or hide.
void TurnAvoidanceStartOfEngage::SetCompSensitivity() {}

Velkor::OM::UpdateResult TurnAvoidanceStartOfEngage::update()
{
    if (!AvoidanceFieldEvent(m_startOfEngageMotionType))
        return Velkor::OM::UpdateNotHandled;
    // Does nothing in this class, but the call is virtual, so an override in a derived class takes
    // effect before the picture is set.
    SetCompSensitivity();
    keyboard_focus_notify(m_startOfEngageMotionType, true);
    return Velkor::OM::UpdateHandled;
}

void TurnAvoidanceStartOfEngage::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    static const char* const pictures[] = {"turn_avoidance_start_of_engage_automatic",
                                           "turn_avoidance_start_of_engage_direct",
                                           "turn_avoidance_start_of_engage_radial_then_axial",
                                           "turn_avoidance_start_of_engage_axial_then_radial",
                                           "turn_avoidance_start_of_engage_clear_radial_then_direct",
                                           "turn_avoidance_start_of_engage_clear_axial_then_direct"};
    // A value outside the six pictures gives the key of no picture.
    if (m_startOfEngageMotionType && child && child == m_startOfEngageMotionType)
        SetActiveImage(AvoidancePictureOf(pictures, m_startOfEngageMotionType->ask_value()));
    TellAvoidanceOwner(this, gained);
}

} // namespace Velkor::CamUI
