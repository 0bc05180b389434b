/*
 * Builds the fields of a return point panel once, bound to the panel's sub-builder, and then keeps
 * their visibility, the focus and the picture in step with the user's choices. The methods share
 * no state beyond the field members: Fields() gathers these into an AvoidanceDeltaFields, whose
 * Show and Update do the work common with the start panel. A change enters through update(), which
 * hands the widget concerned to the focus notification, and that selects the picture. The value of
 * the motion type decides whether the point option and its fields apply at all.
 */
#include "noncutting/CamUI_TurnAvoidanceReturn.hxx"

#include "blocks/Selectors.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

namespace {

// These numbers are positions in the motions list of implement_init, so they must move with it.
// Position 5, "Clear Radial -> Direct", still ends at the point and is not excluded.
constexpr int ReturnClearRadial = 7;
constexpr int ReturnClearAxial = 8;

// "##239None", "Clear Radial" and "Clear Axial" move to no point of the panel.
bool ReturnMotionUsesPoint(int motion) { return motion != 0 && motion != ReturnClearRadial && motion != ReturnClearAxial; }

} // namespace

void TurnAvoidanceReturn::implement_init(Velkor::OM::MethodicObject*)
{
    // The motion type field doubles as the mark that the panel is built, so a second call creates
    // nothing twice.
    if (!m_compBuilder || m_returnPointMotionType)
        return;
    // The position in this list is the value of the field. The icons below and motionPictures in
    // the focus method follow the same order, and the count 9 is passed by hand, so a new motion
    // needs a change in all of them.
    const char* const motions[] = {"##239None",      "Automatic",
                                   "Direct",         "Radial -> Axial",
                                   "Axial -> Radial", "Clear Radial -> Direct",
                                   "Clear Axial -> Direct", "Clear Radial",
                                   "Clear Axial"};
    const char* const icons[] = {"none",
                                 "avoidance_auto",
                                 "avoidance_direct",
                                 "avoidance_radial_axial",
                                 "avoidance_axial_radial",
                                 "avoidance_clear_radial_direct",
                                 "avoidance_clear_axial_direct",
                                 "avoidance_clear_radial",
                                 "avoidance_clear_axial"};
    set_m_returnPointMotionType(
        AvoidanceChoiceField(m_compBuilder, "Motion Type", 9, motions, "return_point_motion_type", icons));
    m_returnPointMotionType->SetShowShortcutsAllowed(true);
    // modePictures follows this order, and so does the shared focus rule, which knows the options
    // by number.
    const char* const modes[] = {"##50Point", "Delta - Angle and Distance", "Delta - Vector and Distance",
                                 "Delta Move", "Same as Start"};
    set_m_returnPointMode(AvoidanceChoiceField(m_compBuilder, "Point Option", 5, modes, "return_point_mode", nullptr));
    // Only the six point and delta fields are taken from here; the two choice fields were already
    // stored in their members above.
    AvoidanceDeltaFields fields;
    CreateAvoidanceDeltaFields(m_compBuilder, {"return", "Select Return Point", "Return Point"}, &fields);
    set_m_returnPoint(fields.point);
    set_m_returnDeltaAngle(fields.angle);
    set_m_returnDeltaDistance(fields.distance);
    set_m_returnDeltaVector(fields.vector);
    set_m_returnDeltaX(fields.deltaX);
    set_m_returnDeltaY(fields.deltaY);
    // Comes last because it passes the stored fields on to Show, which sets the first visible
    // state.
    SetCompSensitivity();
}

AvoidanceDeltaFields TurnAvoidanceReturn::Fields() const
{
    // The struct is filled by position, so the order must be that of its members. Swapping two of
    // the number fields would still compile and show the wrong one.
    return {m_returnPointMotionType, m_returnPointMode, m_returnPoint, m_returnDeltaAngle, m_returnDeltaDistance,
            m_returnDeltaVector, m_returnDeltaX, m_returnDeltaY};
}

void TurnAvoidanceReturn::SetCompSensitivity()
{
    if (m_returnPointMotionType)
        Fields().Show(ReturnMotionUsesPoint(m_returnPointMotionType->ask_value()));
}

void TurnAvoidanceReturn::UpdateDisplay()
{
    if (m_returnPoint)
        m_returnPoint->UpdateDisplay();
}

Velkor::OM::UpdateResult TurnAvoidanceReturn::update()
{
    if (!m_returnPointMotionType)
        return Velkor::OM::UpdateNotHandled;
    // The current motion decides what Update may show: 2 ("Direct") passes true, 7 ("Clear
    // Radial") passes false.
    Velkor::UICOMP* last = Fields().Update(ReturnMotionUsesPoint(m_returnPointMotionType->ask_value()));
    if (!last)
        return Velkor::OM::UpdateNotHandled;
    // Reporting the changed widget as focused makes the picture follow a new choice even when the
    // focus itself did not move.
    keyboard_focus_notify(last, true);
    return Velkor::OM::UpdateHandled;
}

// Focus on a point or delta field of the return leaves the picture as it is.
void TurnAvoidanceReturn::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    // Indexed by the motion's value, for example 3 for radial then axial. A value outside the
    // table gives the key of no picture.
    static const char* const motionPictures[] = {"turn_avoidance_return_point_none",
                                                 "turn_avoidance_return_point_automatic",
                                                 "turn_avoidance_return_point_direct",
                                                 "turn_avoidance_return_point_radial_then_axial",
                                                 "turn_avoidance_return_point_axial_then_radial",
                                                 "turn_avoidance_return_point_clear_radial_then_direct",
                                                 "turn_avoidance_return_point_clear_axial_then_direct",
                                                 "turn_avoidance_return_point_clear_radial",
                                                 "turn_avoidance_return_point_clear_axial"};
    static const char* const modePictures[] = {"turn_avoidance_return_point_point",
                                               "turn_avoidance_return_delta_angle_distance",
                                               "turn_avoidance_return_delta_vector_distance",
                                               "turn_avoidance_return_delta_move",
                                               "turn_avoidance_return_same_as_start"};
    if (m_returnPointMotionType && child && child == m_returnPointMotionType)
        SetActiveImage(AvoidancePictureOf(motionPictures, m_returnPointMotionType->ask_value()));
    else if (m_returnPointMode && child && child == m_returnPointMode)
        SetActiveImage(AvoidancePictureOf(modePictures, m_returnPointMode->ask_value()));
    // The owner is told for any child, including those that leave the picture unchanged.
    TellAvoidanceOwner(this, gained);
}

} // namespace Velkor::CamUI
