/*
 * Runs the go-home panel's three fields, where the motion type governs the point option and both
 * together govern the point. update answers events of the two choice fields only: it reapplies the
 * visibilities, moves the focus to the point when one is needed, and then notifies the panel
 * itself so that the picture follows the changed field.
 */
#include "noncutting/CamUI_TurnAvoidanceGohome.hxx"

#include "framework/CamUI_PointVisual.hxx"
#include "frameset/Widgets.hxx"
#include "noncutting/CamUI_TurnAvoidancePointFields.hxx"

namespace Velkor::CamUI {

void TurnAvoidanceGohome::implement_init(Velkor::OM::MethodicObject*)
{
    // The motion type field doubles as the mark that the fields exist, so a second init does not
    // create them again.
    if (!m_compBuilder || m_gohomePointMotionType)
        return;
    // The position in this table is the stored value. The icons and the motionPictures in
    // implement_keyboard_focus_notify use the same order, and entry 0 must stay the one without
    // motion because the code tests for 0.
    const char* const motions[] = {"##234None", "Direct", "Radial -> Axial", "Axial -> Radial",
                                   "Clear Radial -> Direct", "Clear Axial -> Direct"};
    const char* const icons[] = {"none", "avoidance_direct", "avoidance_radial_axial", "avoidance_axial_radial",
                                 "avoidance_clear_radial_direct", "avoidance_clear_axial_direct"};
    set_m_gohomePointMotionType(
        AvoidanceChoiceField(m_compBuilder, "Motion Type", 6, motions, "gohome_point_motion_type", icons));
    const char* const modes[] = {"##49Point", "Same as From"};
    set_m_gohomePointMode(AvoidanceChoiceField(m_compBuilder, "Point Option", 2, modes, "gohome_point_mode", nullptr));
    set_m_gohomePoint(AvoidancePointField(m_compBuilder, "gohome_point", "Select Gohome Point", "Gohome Point"));
    SetCompSensitivity();
}

void TurnAvoidanceGohome::SetCompSensitivity()
{
    if (!m_gohomePointMotionType)
        return;
    const bool moves = m_gohomePointMotionType->ask_value() != 0;
    m_gohomePointMode->set_visibility(moves);
    // Motion 0 hides both fields whatever the mode. Motion 1 with mode 1 shows the mode but hides
    // the point, and motion 1 with mode 0 shows both.
    m_gohomePoint->set_visibility(moves && m_gohomePointMode->ask_value() != GohomeSameAsFrom);
}

void TurnAvoidanceGohome::UpdateDisplay()
{
    if (m_gohomePoint)
        m_gohomePoint->UpdateDisplay();
}

Velkor::OM::UpdateResult TurnAvoidanceGohome::update()
{
    Velkor::UICOMP* last = nullptr;
    if (AvoidanceFieldEvent(m_gohomePointMotionType)) {
        SetCompSensitivity();
        // The focus moves only if the point is visible after the step above, which takes a motion
        // other than 0 and mode 0.
        if (m_gohomePointMotionType->ask_value() != 0 && m_gohomePointMode->ask_value() == 0)
            FocusAvoidanceField(m_gohomePoint);
        last = m_gohomePointMotionType;
    }
    if (AvoidanceFieldEvent(m_gohomePointMode)) {
        SetCompSensitivity();
        if (m_gohomePointMode->ask_value() == 0)
            FocusAvoidanceField(m_gohomePoint);
        // If both fields fired in one pass, the mode replaces the motion type here, and a single
        // notification is sent for it.
        last = m_gohomePointMode;
    }
    // An event of the point field alone ends here as not handled.
    if (!last)
        return Velkor::OM::UpdateNotHandled;
    keyboard_focus_notify(last, true);
    return Velkor::OM::UpdateHandled;
}

void TurnAvoidanceGohome::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    static const char* const motionPictures[] = {
        "turn_avoidance_gohome_point_none",
        "turn_avoidance_gohome_point_direct",
        "turn_avoidance_gohome_point_radial_then_axial",
        "turn_avoidance_gohome_point_axial_then_radial",
        "turn_avoidance_gohome_point_clear_radial_then_direct",
        "turn_avoidance_gohome_point_clear_axial_then_direct"};
    static const char* const modePictures[] = {"turn_avoidance_gohome_point_point",
                                               "turn_avoidance_gohome_point_same_as_from"};
    if (m_gohomePointMotionType && child && child == m_gohomePointMotionType)
        SetActiveImage(AvoidancePictureOf(motionPictures, m_gohomePointMotionType->ask_value()));
    else if (m_gohomePointMode && child && (child == m_gohomePointMode || child == m_gohomePoint))
        SetActiveImage(AvoidancePictureOf(modePictures, m_gohomePointMode->ask_value()));
    // The owner is told for any child, also when the picture was left unchanged.
    TellAvoidanceOwner(this, gained);
}

} // namespace Velkor::CamUI
