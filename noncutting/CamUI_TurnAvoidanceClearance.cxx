/*
 * Lets the user limit turning avoidance radially and axially, and draws each limit as a long
 * labelled line placed by the spindle's axes. implement_init builds an option, a point and a value
 * for each direction; the option decides which of the other two shows, which picture appears and
 * where the line's coordinate comes from. The free functions take the fields as
 * ClearanceLimitFields, so they work without the panel itself. Drawing reads the widgets' current
 * values, so implement_init has to run first for anything to appear.
 */
#include "noncutting/CamUI_TurnAvoidanceClearance.hxx"

#include "artisan/TurnAvoidanceBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "frameset/GraphicsDisplay.hxx"
#include "frameset/Widgets.hxx"
#include "lathedlg/AvoidanceDisplay.hxx"
#include "machina/Turning.hxx"
#include "noncutting/CamUI_TurnAvoidancePointFields.hxx"

namespace Velkor::CamUI {

namespace {

constexpr double ClearanceLineReach = 10000.0;
// The label stands 5/72 above its reference point.
constexpr double ClearanceLabelRaise = 0.0694444;

// A null widget counts as having no event, so update may ask before the fields exist.
bool ClearanceChangeEvent(Velkor::UICOMP* widget) { return widget && widget->ask_event() == 2; }

void ShowClearanceLimit(const ClearanceLimitFields& limit)
{
    // Only the option is tested: a limit that has one must also have its point and value. Option 0
    // hides both, and option 2 hides the point and shows the value.
    if (!limit.mode)
        return;
    limit.point->set_visibility(limit.mode->ask_value() == TurnAvoidanceClearance::PointLimit);
    limit.value->set_visibility(limit.mode->ask_value() == TurnAvoidanceClearance::DistanceLimit);
}

// One limit: a line along `along` at `coordinate` on `across`, and its text.
void DrawClearanceLimit(const DSS_view_spec_s* view, const double origin[3], const double along[3],
                        const double across[3], double coordinate, const char* text)
{
    double line[6];
    double reference[3];
    for (int i = 0; i < 3; ++i) {
        // The line is centred on the reference point. With origin (0,0,0), across (1,0,0), along
        // (0,0,1) and coordinate 25, the reference is (25,0,0) and the ends are (25,0,-10000) and
        // (25,0,10000), held in line[0..2] and line[3..5].
        reference[i] = origin[i] + coordinate * across[i];
        line[i] = reference[i] - ClearanceLineReach * along[i];
        line[3 + i] = reference[i] + ClearanceLineReach * along[i];
    }
    DSS_TEMP_display_polyline(view, 4, 2, line, 0, 5, 2);
    // Raised on the screen, not in the model: the spindle's axes need not be the view's.
    const DSS_screen_point_s screen{{reference[0], reference[1], reference[2]}, {0.0, ClearanceLabelRaise}};
    DisplayTemporaryStandardText(0, 4, 0, text, &screen, 1);
}

// The limit's coordinate along `across`: the point's or the value; false
// when the option draws nothing.
bool ClearanceCoordinate(const DSS_view_spec_s* view, const ClearanceLimitFields& limit, const double origin[3],
                         const double across[3], double* coordinate)
{
    // On a false return the coordinate is left as it was, so the caller must draw only on true.
    if (!limit.mode || limit.mode->ask_value() == 0)
        return false;
    if (limit.mode->ask_value() == TurnAvoidanceClearance::DistanceLimit) {
        *coordinate = limit.value->ask_value();
        return true;
    }
    // The point option with nothing picked yet draws neither marker nor line.
    if (!limit.point->ask_point_tag())
        return false;
    double position[3];
    limit.point->ask_point(position);
    DSS_TEMP_display_markers(view, -1, 1, position, 0, 4, 1);
    *coordinate = 0.0;
    // Projects the offset from the spindle origin onto the axis, which gives a distance only if
    // the axis has unit length. For position (30,5,0), origin (10,0,0) and across (1,0,0) the sum
    // is 20*1 + 5*0 + 0*0 = 20.
    for (int i = 0; i < 3; ++i)
        *coordinate += (position[i] - origin[i]) * across[i];
    return true;
}

} // namespace

void ShowClearanceLimits(const ClearanceLimitFields& radial, const ClearanceLimitFields& axial)
{
    ShowClearanceLimit(radial);
    ShowClearanceLimit(axial);
}

void DisplayClearanceLimits(const Velkor::PARAM* param, const ClearanceLimitFields& radial,
                            const ClearanceLimitFields& axial)
{
    // The spindle of the parameter object, an operation's or the avoidance group's own.
    if (!param || !radial.mode)
        return;
    DSS_view_spec_s view;
    DSS_TEMP_get_view_spec_from_opt(-1, &view);
    double spindle[9];
    double origin[3];
    TURN_ask_spindleCS_matrix(param, spindle);
    TURN_ask_spindleCS_origin(param, origin);
    // Both directions point into the spindle array: elements 0 to 2 are the axial axis and 3 to 5
    // the radial one. The array must stay unchanged until both limits are drawn.
    const double* axialDirection = spindle;
    const double* radialDirection = spindle + 3;
    double coordinate = 0.0;
    // A radial limit is measured along the radial axis but its line runs along the axial one; the
    // axial limit below swaps the two. Sharing the coordinate is possible because it is written
    // anew before each true return.
    if (ClearanceCoordinate(&view, radial, origin, radialDirection, &coordinate))
        DrawClearanceLimit(&view, origin, axialDirection, radialDirection, coordinate, " Radial Clear");
    if (ClearanceCoordinate(&view, axial, origin, axialDirection, &coordinate))
        DrawClearanceLimit(&view, origin, radialDirection, axialDirection, coordinate, " Axial Clear");
}

void TurnAvoidanceClearance::implement_init(Velkor::OM::MethodicObject*)
{
    // The radial option doubles as the mark that the fields exist, so a repeated call creates
    // nothing.
    if (!m_compBuilder || m_radialPlaneMode)
        return;
    // The order matters: "Point" is at index 1 and "Distance" at index 2, the values of PointLimit
    // and DistanceLimit. The axial list and both picture lists keep the same order.
    const char* const radialModes[] = {"##230None", "##47Point", "Distance"};
    set_m_radialPlaneMode(AvoidanceChoiceField(m_compBuilder, "Radial Limit Option", 3, radialModes,
                                               "radial_plane_mode", nullptr));
    set_m_radialPlanePoint(AvoidancePointField(m_compBuilder, "radial_plane_point", "Specify Radial Position",
                                               "Radial Clearance Point"));
    set_m_radialPlaneValue(AvoidanceValueField(m_compBuilder, "Radius", "radial_plane_value"));
    const char* const axialModes[] = {"##231None", "##48Point", "Distance"};
    set_m_axialPlaneMode(
        AvoidanceChoiceField(m_compBuilder, "Axial Limit Option", 3, axialModes, "axial_plane_mode", nullptr));
    set_m_axialPlanePoint(AvoidancePointField(m_compBuilder, "axial_plane_point", "Specify Axial Position",
                                              "Axial Clearance Point"));
    set_m_axialPlaneValue(AvoidanceValueField(m_compBuilder, "Axial ZM/XM", "axial_plane_value"));
    SetCompSensitivity();
}

void TurnAvoidanceClearance::SetCompSensitivity()
{
    ShowClearanceLimits({m_radialPlaneMode, m_radialPlanePoint, m_radialPlaneValue},
                        {m_axialPlaneMode, m_axialPlanePoint, m_axialPlaneValue});
}

Velkor::OM::UpdateResult TurnAvoidanceClearance::update()
{
    // Holds the widget that gets the focus notice. The checks are independent, so if several
    // widgets report a change, the last one in this sequence wins: with both options changed, it
    // is the axial one.
    Velkor::UICOMP* last = nullptr;
    if (ClearanceChangeEvent(m_radialPlaneMode)) {
        SetCompSensitivity();
        // The point is focused only after SetCompSensitivity has made it visible.
        if (m_radialPlaneMode->ask_value() == PointLimit)
            FocusAvoidanceField(m_radialPlanePoint);
        last = m_radialPlaneMode;
    }
    if (ClearanceChangeEvent(m_radialPlanePoint)) {
        SetCompSensitivity();
        last = m_radialPlanePoint;
    }
    if (ClearanceChangeEvent(m_axialPlanePoint)) {
        SetCompSensitivity();
        last = m_axialPlanePoint;
    }
    if (ClearanceChangeEvent(m_axialPlaneMode)) {
        SetCompSensitivity();
        if (m_axialPlaneMode->ask_value() == PointLimit)
            FocusAvoidanceField(m_axialPlanePoint);
        last = m_axialPlaneMode;
    }
    if (!last)
        return Velkor::OM::UpdateNotHandled;
    // Notifies as if the changed widget had gained the focus, so that the picture can follow the
    // new option.
    keyboard_focus_notify(last, true);
    return Velkor::OM::UpdateHandled;
}

void TurnAvoidanceClearance::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    static const char* const radialPictures[] = {"turn_avoidance_radial_plane_none", "turn_avoidance_radial_plane_point",
                                                 "turn_avoidance_radial_plane_distance"};
    static const char* const axialPictures[] = {"turn_avoidance_axial_plane_none", "turn_avoidance_axial_plane_point",
                                                "turn_avoidance_axial_plane_distance"};
    // The picture depends on the option's value and not on which of the three fields has the
    // focus: the point and the value show the same picture as their option.
    if (child && m_radialPlaneMode &&
        (child == m_radialPlaneMode || child == m_radialPlanePoint || child == m_radialPlaneValue)) {
        OM__log(this);
        SetActiveImage(AvoidancePictureOf(radialPictures, m_radialPlaneMode->ask_value()));
    } else if (child && m_axialPlaneMode &&
               (child == m_axialPlaneMode || child == m_axialPlanePoint || child == m_axialPlaneValue)) {
        OM__log(this);
        SetActiveImage(AvoidancePictureOf(axialPictures, m_axialPlaneMode->ask_value()));
    }
    // Runs for any child, including one that matches neither limit and leaves the picture as it
    // is.
    TellAvoidanceOwner(this, gained);
}

void TurnAvoidanceClearance::DisplayClearancePlanes()
{
    // The cast is unchecked and relies on this panel being bound to a TurnAvoidancePartBuilder.
    // Without a builder the parameter object is null and nothing is drawn.
    auto* builder = static_cast<Velkor::CamBuilder::TurnAvoidancePartBuilder*>(m_compBuilder);
    DisplayClearanceLimits(builder ? builder->GetParamObject() : nullptr,
                           {m_radialPlaneMode, m_radialPlanePoint, m_radialPlaneValue},
                           {m_axialPlaneMode, m_axialPlanePoint, m_axialPlaneValue});
}

void TurnAvoidanceClearance::UpdateDisplay()
{
    if (m_axialPlanePoint)
        m_axialPlanePoint->UpdateDisplay();
}

} // namespace Velkor::CamUI
