/*
 * Builds the fields of a start point panel once, bound to the panel's sub-builder, and keeps
 * visibility, focus and picture in step with the choices made in them. Fields() gathers the stored
 * widgets for the shared Show and Update, so this class adds only its lists, its rule for the
 * motion type and its pictures. A change runs through update() into the focus notification, which
 * picks the image and tells the owner.
 */
#include "noncutting/CamUI_TurnAvoidanceStart.hxx"

#include "blocks/Selectors.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

void TurnAvoidanceStart::implement_init(Velkor::OM::MethodicObject*)
{
    // Without a builder there is nothing to bind to, and an existing motion type field means the
    // panel is already built.
    if (!m_compBuilder || m_startPointMotionType)
        return;
    // The positions differ from those of the return panel, as there is no "Automatic" here:
    // "Direct" is 1, not 2. The icons and motionPictures must keep this same order.
    const char* const motions[] = {"##240None", "Direct", "Radial -> Axial", "Axial -> Radial",
                                   "Clear Radial -> Direct", "Clear Axial -> Direct"};
    const char* const icons[] = {"none", "avoidance_direct", "avoidance_radial_axial", "avoidance_axial_radial",
                                 "avoidance_clear_radial_direct", "avoidance_clear_axial_direct"};
    set_m_startPointMotionType(
        AvoidanceChoiceField(m_compBuilder, "Motion Type", 6, motions, "start_point_motion_type", icons));
    // The option's value is its position here and also the index into modePictures.
    const char* const modes[] = {"##51Point", "Delta - Angle and Distance", "Delta - Vector and Distance", "Delta"};
    set_m_startPointMode(AvoidanceChoiceField(m_compBuilder, "Point Option", 4, modes, "start_point_mode", nullptr));
    AvoidanceDeltaFields fields;
    CreateAvoidanceDeltaFields(m_compBuilder, {"start", "Select Start Point", "Start Point"}, &fields);
    set_m_startPoint(fields.point);
    set_m_startDeltaAngle(fields.angle);
    set_m_startDeltaDistance(fields.distance);
    set_m_startDeltaVector(fields.vector);
    set_m_startDeltaX(fields.deltaX);
    set_m_startDeltaY(fields.deltaY);
    SetCompSensitivity();
}

AvoidanceDeltaFields TurnAvoidanceStart::Fields() const
{
    // Filled by position, so the order must match the members of AvoidanceDeltaFields.
    return {m_startPointMotionType, m_startPointMode, m_startPoint, m_startDeltaAngle, m_startDeltaDistance,
            m_startDeltaVector, m_startDeltaX, m_startDeltaY};
}

void TurnAvoidanceStart::SetCompSensitivity()
{
    // Only motion 0, the none entry, goes without a point; both clearing motions of this list go
    // on to it.
    if (m_startPointMotionType)
        Fields().Show(m_startPointMotionType->ask_value() != 0);
}

void TurnAvoidanceStart::UpdateDisplay()
{
    if (m_startPoint)
        m_startPoint->UpdateDisplay();
}

Velkor::OM::UpdateResult TurnAvoidanceStart::update()
{
    if (!m_startPointMotionType)
        return Velkor::OM::UpdateNotHandled;
    // Uses the same test as SetCompSensitivity; the two must agree, or an event would show fields
    // that a refresh hides.
    Velkor::UICOMP* last = Fields().Update(m_startPointMotionType->ask_value() != 0);
    if (!last)
        return Velkor::OM::UpdateNotHandled;
    // Passes the changed widget on as focused, so that the picture shows the new choice at once.
    keyboard_focus_notify(last, true);
    return Velkor::OM::UpdateHandled;
}

void TurnAvoidanceStart::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    static const char* const motionPictures[] = {"turn_start_point_none",
                                                 "turn_avoidance_start_point_direct",
                                                 "turn_avoidance_start_point_radial_then_axial",
                                                 "turn_avoidance_start_point_axial_then_radial",
                                                 "turn_avoidance_start_point_clear_radial_then_direct",
                                                 "turn_avoidance_start_point_clear_axial_then_direct"};
    // One picture per point option, shared by all the value fields of that option.
    static const char* const modePictures[] = {"turn_avoidance_start_point_point",
                                               "turn_avoidance_start_delta_angle_distance",
                                               "turn_avoidance_start_delta_vector_distance",
                                               "turn_avoidance_start_delta_move"};
    // Unlike in the return panel, focus on a value field also sets the picture: on the angle with
    // option 1, it is the angle and distance one.
    if (m_startPointMotionType && child && child == m_startPointMotionType)
        SetActiveImage(AvoidancePictureOf(motionPictures, m_startPointMotionType->ask_value()));
    else if (m_startPointMode && child && (child == m_startPointMode || Fields().IsValueField(child)))
        SetActiveImage(AvoidancePictureOf(modePictures, m_startPointMode->ask_value()));
    TellAvoidanceOwner(this, gained);
}

} // namespace Velkor::CamUI
