/*
 * Places a turning tool and its tracking points for display: it computes the tool offset, the
 * display transform and the positions of labels and handles. UpdateTrackpointData works out the
 * marks, and DisplayTrackpoints later only adds an origin to the kept offsets. Offset and marks
 * both rest on PointToCentre, which turns a P number and a radius into the step from a tracking
 * point to its corner's centre. For a groove tool the hand parameter is changed for the display,
 * so its earlier value is remembered until on_apply keeps the change or implement_destroy takes it
 * back.
 */
#include "tools/CamUI_TurnToolDisplayDynamic.hxx"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <set>
#include <string>

#include "framecalc/Csys.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Manip.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_FloatingLabel.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "kernos/Error.hxx"
#include "machina/Cutter.hxx"
#include "machina/ParamValues.hxx"
#include "machina/TurnTrackpoint.hxx"
#include "machina/Turning.hxx"
#include "numera/Matrix.hxx"
#include "numera/Rotation.hxx"
#include "numera/Vector.hxx"
#include "tools/CamUI_ToolParameters.hxx"

namespace Velkor::CamUI {

namespace {

// The parameters of a turning tool the display reads, and the hand it sets.
namespace TurnParameters {
constexpr int InsertWidth = 1022;
constexpr int RingJointOffset = 1023;
constexpr int NoseRadius = 1037;
constexpr int ButtonDiameter = 1111;
constexpr int PNumber = 1117;
constexpr int GrooveRadius = 1130;
constexpr int Hand = 1132;
constexpr int GroovePNumberFirstCorner = 1133;
constexpr int GroovePNumberOtherCorner = 1138;
constexpr int FormCornerCount = 1174;
} // namespace TurnParameters

constexpr int TurnType = 3;
constexpr int GrooveType = 4;
constexpr int ThreadType = 5;
constexpr int FormType = 9;

// Subtypes: a round (button) insert, a trapezoidal thread insert, and the
// groove inserts with their own radius or offset.
constexpr int ButtonInsert = 2;
constexpr int ThreadNoseRadius = 1;
constexpr int TrapezoidalThread = 4;
constexpr int StandardGroove = 1;
constexpr int RingJointGroove = 2;
constexpr int FullNoseRadiusGroove = 3;
constexpr int UserGroove = 4;

constexpr int LeftHand = 0;
constexpr int OtherHand = 2;
constexpr int NoTrackingPointMessage = 47;
// The P number whose direction in PointToCentre is (0, 0), so a point given this number lands on
// the corner's centre whatever the radius.
constexpr int CentrePNumber = 9;
constexpr int NoCorner = -1;
constexpr double ParallelTolerance = 1e-10;
// The manipulator's handles in the host's order: three arrows, three
// rotations, three planes and the origin; the rotations are not offered.
constexpr bool ShownHandles[10] = {true, true, true, true, false, false, false, true, true, true};

int IntParameter(Velkor::CUTTER* tool, int index) { return PARAM_ask_int(tool, index); }
double DoubleParameter(Velkor::CUTTER* tool, int index) { return PARAM_ask_double(tool, index); }

// A tracking point of the tool's list, as the display places it.
struct PlacedPoint {
    std::string name;
    int pNumber = 0;
    // Counts from 1, the way the radii and centres of Corners are indexed.
    int corner = 0;
};

PlacedPoint PlacedOf(const Velkor::TURN_TRACKPOINT* point)
{
    const Velkor::TurnTrackpointValues& values = point->values();
    // radiusIndex counts from 0, so index 0 becomes corner 1.
    return PlacedPoint{values.name, values.pNumber, values.radiusIndex + 1};
}

// How far a label sits from its point, across the insert.
double LabelDistance(int pNumber, double firstRadius)
{
    // With a radius of 0.8, P numbers 1 and 2 give 0.8, 3 and 4 give -0.8, 5 and 6 give 0.4, and 7
    // and 8 give -0.4. Any other number leaves the label at its point.
    switch (pNumber) {
    case 1:
    case 2: return firstRadius;
    case 3:
    case 4: return -firstRadius;
    case 5:
    case 6: return firstRadius / 2.0;
    case 7:
    case 8: return -firstRadius / 2.0;
    default: return 0.0;
    }
}

// Turns (u, v) of the insert's plane back by the holder angle.
void TurnBack(double angle, const double point[2], double turned[2])
{
    // The angle is in radians and the turn is clockwise: (1, 0) turned by a quarter turn becomes
    // (0, -1).
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // turned[0] is written before point[0] is read again, so the two arrays must not be the same.
    turned[0] = point[0] * c + point[1] * s;
    turned[1] = -point[0] * s + point[1] * c;
}

// The point (u, v, 0) mapped by the display transform (rows, origin last).
void Map(const double transform[16], const double point[2], double mapped[3])
{
    // Column 2 is left out because the third coordinate is 0. The origin is in elements 3, 7 and
    // 11, the layout GetToolTransform produces.
    for (int i = 0; i < 3; ++i)
        mapped[i] = transform[4 * i] * point[0] + transform[4 * i + 1] * point[1] + transform[4 * i + 3];
}

void HalfTurnAbout(double transform[16], int row)
{
    double rotation[9];
    // The axis is the matrix's row as it stands now, so a second call turns about an axis the
    // first may have changed. This needs the layout with axes in rows, before GetToolTransform
    // transposes it.
    MTX3_rot_about_axis(transform + 4 * row, std::numbers::pi, rotation);
    double turn[16] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            turn[4 * i + j] = rotation[3 * i + j];
    turn[15] = 1.0;
    MTX4_multiply(transform, turn, transform);
}

Velkor::Point3 Offset(const double origin[3], const double* offset)
{
    return Velkor::Point3{origin[0] + offset[0], origin[1] + offset[1], origin[2] + offset[2]};
}

} // namespace

// ---- the manipulator ---------------------------------------------------------------

void TurnToolDisplayDynamic::ShowManipulator()
{
    ToolDisplayDynamic::ShowManipulator();
    // Comes after the base class call, so that the choice of handles is the last one made.
    if (m_manip)
        m_manip->SetVisibilityOfIndividualHandles(ShownHandles);
}

void TurnToolDisplayDynamic::GetToolAxis(double axis[3])
{
    // Starts as the identity, so without a manipulator the axis is (1, 0, 0); otherwise it is the
    // first row of the manipulator's orientation.
    double rows[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    if (m_manip)
        m_manip->ask_orientation(rows);
    std::copy(rows, rows + 3, axis);
}

Velkor::OM::UpdateResult TurnToolDisplayDynamic::update() { return ToolDisplayDynamic::update(); }

// ---- the tool offset ---------------------------------------------------------------

void TurnToolDisplayDynamic::PointToCentre(int pNumber, double radius, double delta[2])
{
    // Entry n - 1 belongs to P number n. Numbers 1 to 4 lie where two tangents of the corner
    // circle meet, so both components are the full radius; 5 to 8 lie on the circle itself. With
    // radius 0.4, number 3 gives (0.4, 0.4) and number 5 gives (-0.4, 0).
    static constexpr double directions[9][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, 0},
                                                {0, -1},  {1, 0},  {0, 1}, {0, 0}};
    delta[0] = 0.0;
    delta[1] = 0.0;
    // A number outside 1 to 9 leaves (0, 0). GrooveToolOffset counts on this when it passes 0.
    if (pNumber < 1 || pNumber > 9)
        return;
    delta[0] = directions[pNumber - 1][0] * radius;
    delta[1] = directions[pNumber - 1][1] * radius;
}

Velkor::TURN_TRACKPOINT* TurnToolDisplayDynamic::CurrentTrackpoint() const
{
    if (!m_cutter)
        return nullptr;
    // Callers have to expect null here; they then fall back on the tool's own P number parameters.
    return ObjectAs<Velkor::TURN_TRACKPOINT>(OM_ask_object_of_tag(CUTTER_ask_current_tracking_point(m_cutter)),
                                             Velkor::TURN_TRACKPOINTClassId);
}

TurnToolDisplayDynamic::Corners TurnToolDisplayDynamic::ComputeCorners(int cornerSet, bool presetFirst) const
{
    Corners corners;
    // Fills in the first corner's radius before the host is asked: half the button diameter for a
    // button insert, so 6 for a diameter of 12, and the nose radius otherwise.
    if (presetFirst) {
        const bool button = CUTTER_ask_subtype(m_cutter) == ButtonInsert;
        corners.radii[1] = button ? DoubleParameter(m_cutter, TurnParameters::ButtonDiameter) / 2.0
                                  : DoubleParameter(m_cutter, TurnParameters::NoseRadius);
        corners.firstPreset = true;
    }
    // The host never fills more than the arrays hold; an answer past them is not believed.
    corners.count = std::clamp(CUTTER__turn_compute_corner_radii(m_cutter, cornerSet, corners.radii, corners.centres),
                               0, CUTTER_TURN_MAX_CORNERS);
    return corners;
}

bool TurnToolDisplayDynamic::IsFormCorner(int cornerIndex) const
{
    // Indices count from 0, so with three corners 0 to 2 pass and 3 does not. The checking level
    // only decides whether a bad index is reported.
    const int corners = IntParameter(m_cutter, TurnParameters::FormCornerCount);
    if (cornerIndex >= 0 && cornerIndex < corners)
        return true;
    if (MACH__checking_level > 0)
        ERROR_assertion_failed(__FILE__, __LINE__, "BAD_TRACKING_POINT_FOR_FORM_TOOL");
    return false;
}

void TurnToolDisplayDynamic::GrooveToolOffset(const Velkor::TURN_TRACKPOINT* current, double offset[2]) const
{
    const int cornerIndex = CUTTER_ask_current_corner_index(m_cutter);
    // These P numbers count only without a current tracking point. Corner index 2 gives 0, for
    // which PointToCentre returns no offset.
    int pNumber = cornerIndex == 1   ? IntParameter(m_cutter, TurnParameters::GroovePNumberFirstCorner)
                  : cornerIndex == 2 ? 0
                                     : IntParameter(m_cutter, TurnParameters::GroovePNumberOtherCorner);
    int corner = 1;
    if (current) {
        pNumber = PlacedOf(current).pNumber;
        corner = PlacedOf(current).corner;
    }
    double radius = 0.0;
    switch (CUTTER_ask_subtype(m_cutter)) {
    case StandardGroove: radius = DoubleParameter(m_cutter, TurnParameters::GrooveRadius); break;
    // The nose spans the whole insert width, so a width of 6 gives a radius of 3.
    case FullNoseRadiusGroove: radius = DoubleParameter(m_cutter, TurnParameters::InsertWidth) / 2.0; break;
    case UserGroove:
        // The caller has zeroed the offset, so this early return means no shift.
        if (cornerIndex == 2)
            return;
        // The radius depends on the point's own corner here, so it is taken from the computed
        // corners and not from a single parameter.
        radius = ComputeCorners(cornerIndex, false).Radius(corner);
        break;
    case RingJointGroove:
        // This insert is shifted along the first axis alone, and only for this hand value; P
        // number and radius play no part.
        if (IntParameter(m_cutter, TurnParameters::Hand) == OtherHand)
            offset[0] = -DoubleParameter(m_cutter, TurnParameters::RingJointOffset);
        return;
    default: return;
    }
    PointToCentre(pNumber, radius, offset);
}

// A corner index the tool does not have is never handed to the host's corner queries.
void TurnToolDisplayDynamic::FormToolOffset(const Velkor::TURN_TRACKPOINT* current, double offset[2]) const
{
    const int cornerIndex = CUTTER_ask_current_corner_index(m_cutter);
    if (cornerIndex == NoCorner || !IsFormCorner(cornerIndex))
        return;
    // The corner index is also the corner set asked for, so it has to pass the check above before
    // this call.
    OffsetToCornerCentre(current, ComputeCorners(cornerIndex, false), offset);
}

// Without a current point, the tool's own P number on its first corner;
// nothing off a corner the host did not fill.
void TurnToolDisplayDynamic::OffsetToCornerCentre(const Velkor::TURN_TRACKPOINT* current, const Corners& corners,
                                                  double offset[2]) const
{
    const PlacedPoint point =
        current ? PlacedOf(current) : PlacedPoint{"", IntParameter(m_cutter, TurnParameters::PNumber), 1};
    if (!corners.Has(point.corner))
        return;
    // The sum is minus the position of the tracking point, which brings that point to the origin.
    // For P number 1, radius 0.8 and centre (5, 2), the step is (-0.8, -0.8) and the offset (-5.8,
    // -2.8), while the point lies at (5.8, 2.8).
    PointToCentre(point.pNumber, corners.Radius(point.corner), offset);
    offset[0] -= corners.CentreX(point.corner);
    offset[1] -= corners.CentreY(point.corner);
}

void TurnToolDisplayDynamic::GetToolOffset(double offset[3])
{
    // The helpers write two components at most, so the third stays 0, and a helper that returns
    // early leaves no offset.
    std::fill(offset, offset + 3, 0.0);
    if (!m_cutter)
        return;
    Velkor::TURN_TRACKPOINT* current = CurrentTrackpoint();
    // The message does not end the work here: the branches below go on with the tool's own P
    // number.
    if (!current)
        CUTTER_turn_error_message(NoTrackingPointMessage);
    switch (CUTTER_ask_type(m_cutter)) {
    case ThreadType: {
        // For the other thread subtypes a radius of 0 makes the offset (0, 0) whatever the P
        // number.
        const double radius = CUTTER_ask_subtype(m_cutter) == ThreadNoseRadius
                                  ? DoubleParameter(m_cutter, TurnParameters::NoseRadius)
                                  : 0.0;
        PointToCentre(current ? PlacedOf(current).pNumber : IntParameter(m_cutter, TurnParameters::PNumber), radius,
                      offset);
        return;
    }
    case GrooveType: GrooveToolOffset(current, offset); return;
    case FormType: FormToolOffset(current, offset); return;
    default: OffsetToCornerCentre(current, ComputeCorners(0, true), offset); return;
    }
}

// ---- the transform -----------------------------------------------------------------

void TurnToolDisplayDynamic::GetToolTransform(double transform[16])
{
    // Serves callers that have no record. UpdateTrackpointData calls the other overload, so that
    // its corners and its transform come from the same record.
    CUTTER_display_param_t record;
    PrepareDisplayRecord(record);
    GetToolTransform(record, transform);
}

void TurnToolDisplayDynamic::GetToolTransform(const CUTTER_display_param_t& record, double transform[16])
{
    double workspace[9];
    CUTTER_ask_tool_workspace(m_cutter, workspace);
    double holderAngle = 0.0;
    // The status is dropped, so the 0 above stands when no value is written.
    static_cast<void>(CUTTER__get_turn_holder_angle_parameter_value(m_cutter, &holderAngle));
    // A copy, because the record is const and the direction may be replaced below.
    double direction[3] = {record.direction[0], record.direction[1], record.direction[2]};
    // A direction along the workspace's Z axis gives no turning plane: the
    // holder angle in the record's X-Y plane stands for it.
    if (record.hasOrientation && VEC3_is_parallel(direction, workspace + 6, ParallelTolerance)) {
        // At holder angle 0 this gives the record's X row, at a quarter turn its Y row.
        for (int i = 0; i < 3; ++i)
            direction[i] = std::cos(holderAngle) * record.orientation[i] +
                           std::sin(holderAngle) * record.orientation[3 + i];
    }
    double built[16];
    TURN_build_transform(workspace, record.hasOrientation ? record.orientation : nullptr, built, &record, direction, 1);
    constexpr int AboutX = 0;
    constexpr int AboutY = 1;
    // The turns here and below add up: flip together with flipCode 4 makes two half turns about X,
    // which cancel each other.
    if (record.flip)
        HalfTurnAbout(built, AboutX);
    switch (record.flipCode) {
    case 1:
        HalfTurnAbout(built, AboutX);
        if (record.sideCode == 4)
            HalfTurnAbout(built, AboutY);
        break;
    case 2:
        // Half turns about X and then Y amount to a single half turn about Z.
        HalfTurnAbout(built, AboutX);
        HalfTurnAbout(built, AboutY);
        break;
    case 3: HalfTurnAbout(built, AboutY); break;
    case 4: HalfTurnAbout(built, AboutX); break;
    default: break;
    }
    // Transposes the matrix: built holds its axes and origin in rows, while Map expects them in
    // columns.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            transform[4 * i + j] = built[4 * j + i];
    const double lastRow[4] = {0.0, 0.0, 0.0, 1.0};
    std::copy(lastRow, lastRow + 4, transform + 12);
}

void TurnToolDisplayDynamic::PrepareDisplayRecord(CUTTER_display_param_t& record)
{
    // Has to come first, since the assignments below replace some of the values it sets.
    CUTTER_init_display_param(m_cutter, &record);
    WCS_ask_matrix(record.orientation);
    record.hasOrientation = true;
    record.drawTool = 1;
    record.drawHolder = 0;
    const int type = CUTTER_ask_type(m_cutter);
    // Other tool types keep the general record, without the corner set and direction set below.
    if (!IsOneOf(type, ToolParameters::TurningToolTypes))
        return;
    record.turning = 1;
    if (type == FormType)
        record.cornerSet = 0;
    if (type == GrooveType) {
        const bool fullNose = CUTTER_ask_subtype(m_cutter) == FullNoseRadiusGroove;
        // Corner set 3 is used only for OtherHand without a full nose radius, and 1 otherwise.
        // Because the hand is read here, UpdateTrackpointData has to set it before it prepares the
        // record.
        record.cornerSet = fullNose || IntParameter(m_cutter, TurnParameters::Hand) != OtherHand ? 1 : 3;
    }
    double workspace[9];
    CUTTER_ask_tool_workspace(m_cutter, workspace);
    CUTTER_ask_default_tool_axis(m_cutter, workspace, record.direction);
}

// ---- tracking points ---------------------------------------------------------------

void TurnToolDisplayDynamic::SetToolHand(int hand)
{
    // Saves the tool's own hand once. Saving again on a later call would record a hand set by this
    // method: if the tool had 1 and the display set 0 and then 2, restoring has to give 1.
    if (!m_handChanged) {
        m_handWasSet = PARAM_ask_is_set(m_cutter, TurnParameters::Hand);
        m_handBefore = IntParameter(m_cutter, TurnParameters::Hand);
        m_handChanged = true;
    }
    PARAM_set_int(m_cutter, TurnParameters::Hand, hand);
}

int TurnToolDisplayDynamic::on_apply()
{
    // Clearing the flag makes the hand permanent, as RestoreToolHand then has nothing to undo. The
    // next SetToolHand saves the applied value as its new starting point.
    m_handChanged = false;
    return ToolDisplayDynamic::on_apply();
}

void TurnToolDisplayDynamic::RestoreToolHand()
{
    if (!m_handChanged || !m_cutter)
        return;
    // A hand that was not set before is removed, not written back, so the tool is not left with an
    // explicit value it did not have.
    if (m_handWasSet)
        PARAM_set_int(m_cutter, TurnParameters::Hand, m_handBefore);
    else
        PARAM_remove_value(m_cutter, TurnParameters::Hand);
    m_handChanged = false;
}

void TurnToolDisplayDynamic::implement_destroy() { RestoreToolHand(); }

void TurnToolDisplayDynamic::ShowMainTrackpoint(const char* text, const double position[3])
{
    const double at[3] = {position[0], position[1], position[2]};
    // Both offsets are kept without an origin, so DisplayTrackpoints can move the label and handle
    // without computing the point again.
    set_m_mainTrackpoinLabelOffset(at);
    set_m_mainTrackpoinHandleOffset(at);
    // Label and handle are made on first use and reused afterwards, which is why text, position
    // and visibility are set again on each call.
    if (!m_mainTrackpointLabel)
        set_m_mainTrackpointLabel(MakeTrackpointLabel(text));
    if (!m_mainTrackpointHandle)
        set_m_mainTrackpointHandle(MakeTrackpointHandle());
    const Velkor::Point3 point{position[0], position[1], position[2]};
    m_mainTrackpointLabel->SetPosition(&point);
    SetFloatingLabelText(m_mainTrackpointLabel, text);
    m_mainTrackpointLabel->set_visibility(true);
    m_mainTrackpointHandle->SetOrigin(&point);
    m_mainTrackpointHandle->set_visibility(true);
}

void TurnToolDisplayDynamic::UpdateTrackpointData()
{
    if (!m_cutter)
        return;
    const int type = CUTTER_ask_type(m_cutter);
    const int subtype = CUTTER_ask_subtype(m_cutter);
    Velkor::TURN_TRACKPOINT* current = CurrentTrackpoint();
    // 1. A groove tool's hand follows its tracking point.
    if (type == GrooveType)
        SetToolHand(current && CUTTER_turn_is_left_tracking_point(m_cutter, current) ? LeftHand : OtherHand);
    // 2. The record the tool is drawn from.
    CUTTER_display_param_t record;
    PrepareDisplayRecord(record);
    // 3. Holder angle, corners, and the corner of the current point as their origin.
    double holderAngle = 0.0;
    static_cast<void>(CUTTER__get_turn_holder_angle_parameter_value(m_cutter, &holderAngle));
    // Uses the record's corner set, so the marks belong to the same corners as the drawn tool.
    Corners corners = ComputeCorners(record.cornerSet, false);
    // Without a current point the tool's own P number at its first corner stands in.
    PlacedPoint main = current ? PlacedOf(current)
                               : PlacedPoint{TrackpointLabel(nullptr), IntParameter(m_cutter, TurnParameters::PNumber), 1};
    // For these two inserts the P numbers are replaced by CentrePNumber further down, which puts
    // the tracking points on the centres of their corners.
    const bool allAtCentre = (type == ThreadType && subtype == TrapezoidalThread) ||
                             (type == GrooveType && subtype == RingJointGroove);
    if (type != GrooveType && type != ThreadType) {
        // Copied before the loop, because the loop also changes the main corner's own centre. With
        // centres (5, 2) and (1, 2) and the first as main corner, they become (0, 0) and (-4, 0).
        const double centreX = corners.CentreX(main.corner);
        const double centreY = corners.CentreY(main.corner);
        for (int k = 1; k <= corners.count; ++k) {
            corners.centres[k][0] -= centreX;
            corners.centres[k][1] -= centreY;
        }
    }
    // 4. The base offset.
    double base[2] = {0.0, 0.0};
    // The base cancels the main point's own step, so on a corner centred at (0, 0) that point
    // lands on the origin. With radius 0.8 and P number 1, the base is (-0.8, -0.8) and
    // subtracting the same step gives (0, 0); P number 3 on that corner lands at (-1.6, -1.6).
    if (!(type == ThreadType && subtype == TrapezoidalThread))
        PointToCentre(main.pNumber, corners.Radius(main.corner), base);
    // 5. The transform.
    double transform[16];
    GetToolTransform(record, transform);

    // Where a point of P number t on corner k goes, and where its label goes.
    auto place = [&](int pNumber, int corner, double labelDistance, double at[3]) {
        // The step is subtracted below because PointToCentre leads from the point to the centre.
        // Base, corners, angle and transform are captured by reference and have to be final before
        // the first call.
        double delta[2];
        PointToCentre(pNumber, corners.Radius(corner), delta);
        const double inPlane[2] = {base[0] + corners.CentreX(corner) - delta[0],
                                   base[1] + corners.CentreY(corner) - delta[1]};
        double turned[2];
        TurnBack(holderAngle, inPlane, turned);
        // Added after the turn and before the mapping, so labels shift along the same axis of the
        // transform whatever the holder angle.
        turned[1] += labelDistance;
        Map(transform, turned, at);
    };
    const double firstRadius = corners.Radius(1);

    // 6.-7. Every other tracking point of the tool.
    std::vector<TrackpointMark> marks;
    // Starts with the main corner, so that corner gets no extra "R" mark even when there is no
    // current tracking point.
    std::set<int> usedCorners = {main.corner};
    for (Velkor::OM::tag_t tag : TrackpointTags()) {
        auto* point = ObjectAs<Velkor::TURN_TRACKPOINT>(OM_ask_object_of_tag(tag), Velkor::TURN_TRACKPOINTClassId);
        if (!point)
            continue;
        PlacedPoint placed = PlacedOf(point);
        usedCorners.insert(placed.corner);
        // ShowMainTrackpoint draws the current point at the end, so a mark here would show it
        // twice. Its corner has already been noted as used.
        if (point == current)
            continue;
        if (allAtCentre)
            placed.pNumber = CentrePNumber;
        TrackpointMark mark{placed.name, {0.0, 0.0, 0.0}};
        place(placed.pNumber, placed.corner, 0.0, mark.offset);
        mark.labelApart = true;
        // A point moved to the centre has P number 9 by now, so its label distance is 0 and the
        // label stays at the point.
        place(placed.pNumber, placed.corner, LabelDistance(placed.pNumber, firstRadius), mark.labelAt);
        marks.push_back(mark);
    }
    // 8. Every corner no tracking point uses.
    for (int k = 1; k <= corners.count; ++k) {
        if (usedCorners.count(k))
            continue;
        char text[16];
        std::snprintf(text, sizeof(text), "R%d", k);
        TrackpointMark mark{text, {0.0, 0.0, 0.0}};
        // No tracking point supplies a P number here, so the mark goes to the corner's centre. The
        // third corner, for example, is labelled "R3".
        place(CentrePNumber, k, 0.0, mark.offset);
        marks.push_back(mark);
    }
    ShowTrackpointMarks(marks);
    // 9. The current tracking point.
    double at[3];
    // For tools whose centres were shifted in step 3 this is (0, 0) in the insert's plane, so the
    // point lands on the transform's origin.
    place(allAtCentre ? CentrePNumber : main.pNumber, main.corner, 0.0, at);
    ShowMainTrackpoint(main.name.c_str(), at);
}

void TurnToolDisplayDynamic::DisplayTrackpoints(const double origin[3])
{
    for (int i = 0; i < m_trackpointLabels.length; ++i)
        if (Velkor::UIFW_gwif_dialog* label = m_trackpointLabels[i]) {
            // The offsets lie in one flat array, three numbers to a label, so label 2 reads
            // elements 6 to 8. Null entries are skipped.
            const Velkor::Point3 at = Offset(origin, &m_trackpointLabelOffsets[3 * i]);
            label->SetPosition(&at);
        }
    for (int i = 0; i < m_trackpointHandles.length; ++i)
        if (Velkor::UIFW_point_handle* handle = m_trackpointHandles[i]) {
            const Velkor::Point3 at = Offset(origin, &m_trackpointHandleOffsets[3 * i]);
            handle->SetOrigin(&at);
        }
    // The main label and handle are kept apart from the lists and do not exist until
    // ShowMainTrackpoint has made them.
    if (m_mainTrackpointLabel) {
        const Velkor::Point3 at = Offset(origin, m_mainTrackpoinLabelOffset);
        m_mainTrackpointLabel->SetPosition(&at);
    }
    if (m_mainTrackpointHandle) {
        const Velkor::Point3 at = Offset(origin, m_mainTrackpoinHandleOffset);
        m_mainTrackpointHandle->SetOrigin(&at);
    }
}

} // namespace Velkor::CamUI
