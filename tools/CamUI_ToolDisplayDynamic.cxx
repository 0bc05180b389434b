/*
 * Shows a cutter at a manipulator and redraws it, with the machine and the tracking points, when
 * the manipulator moves. The factory picks a variant by cutter type, and InitCreate stores the
 * tool display, manipulator and machine positioning that the other methods share. A manipulator
 * event enters through update() and passes to OnManipulatorMoved, which draws the tool and calls
 * the virtual DisplayTrackpoints. ShowTrackpointMarks stores labels, handles and their offsets;
 * PlaceTrackpointsInFrame later turns those offsets into positions, so it has an effect only once
 * marks exist.
 */
#include "tools/CamUI_ToolDisplayDynamic.hxx"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "forma/DialogItem.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Manip.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_FloatingLabel.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "framework/CamUI_ToolDrawing.hxx"
#include "kernos/System.hxx"
#include "machenv/CamEnvironment.hxx"
#include "machina/Cutter.hxx"
#include "machina/Turning.hxx"
#include "numera/Matrix.hxx"
#include "numera/Vector.hxx"
#include "simulation/CamUI_MachineToolPositioning.hxx"
#include "tools/CamUI_MillToolDisplayDynamic.hxx"
#include "tools/CamUI_SolidToolDisplayDynamic.hxx"
#include "tools/CamUI_ToolParameters.hxx"
#include "tools/CamUI_TurnToolDisplayDynamic.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int ToolDisplayMode = 6;
// The snap modes the manipulator offers while the tool is dragged.
constexpr unsigned ManipulatorSnapModes = 0x120A98;
constexpr int TrackpointHandleShape = 10;
constexpr int TextItemType = 5;
// A component this large marks a vector that was never set.
constexpr double UnsetComponent = 1e19;

// The rows hold the X, Y and Z axes one after another, so Z starts at index 6. The defaults are
// the zero origin and the identity.
struct ManipulatorFrame {
    double origin[3] = {0.0, 0.0, 0.0};
    double rows[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
};

// Without a manipulator the default frame comes back, so callers can compute with it and need no
// test of their own.
ManipulatorFrame FrameOfManipulator(Velkor::UICOMP_manip* manipulator)
{
    ManipulatorFrame frame;
    if (manipulator) {
        manipulator->ask_origin(frame.origin);
        manipulator->ask_orientation(frame.rows);
    }
    return frame;
}

// origin + u·X + v·Y + w·Z for the offset (u, v, w) in the frame's rows.
Velkor::Point3 PointInFrame(const double origin[3], const double rows[9], const double* offset)
{
    // rows[i], rows[3 + i] and rows[6 + i] are component i of the X, Y and Z axes. With origin
    // (10, 0, 0), X axis (0, 1, 0) and offset (2, 0, 0), the point is (10, 2, 0).
    double point[3];
    for (int i = 0; i < 3; ++i)
        point[i] = origin[i] + offset[0] * rows[i] + offset[1] * rows[3 + i] + offset[2] * rows[6 + i];
    return Velkor::Point3{point[0], point[1], point[2]};
}

Velkor::Point3 PointOf(const double offset[3]) { return Velkor::Point3{offset[0], offset[1], offset[2]}; }


} // namespace

// ---- creation ---------------------------------------------------------------------

ToolDisplayDynamic* ToolDisplayDynamicFactory::Create(Velkor::CUTTER* cutter)
{
    if (!cutter)
        return CreateEmpty();
    const int type = CUTTER_ask_type(cutter);
    if (IsOneOf(type, ToolParameters::TurningToolTypes))
        return TurnToolDisplayDynamicFactory::Create(cutter);
    if (type == ToolParameters::SolidToolType)
        return SolidToolDisplayDynamicFactory::Create(cutter);
    return MillToolDisplayDynamicFactory::Create(cutter);
}

// Runs init and post_init itself, because InitCreate returns at once without a cutter. Cutter,
// tool display and machine positioning are not set here, which is why the methods below test those
// members before using them.
ToolDisplayDynamic* ToolDisplayDynamicFactory::CreateEmpty()
{
    auto* display = static_cast<ToolDisplayDynamic*>(
        Velkor::OM::ObjectFactory::CreateObject(ToolDisplayDynamicClassId, 1, nullptr));
    if (!display)
        return nullptr;
    display->init(nullptr);
    display->post_init();
    Velkor::UICOMP_manip* manipulator = Velkor::UICOMP_manipFactory::Create("");
    manipulator->SetHasOriginGwif(false);
    display->SetManipulator(manipulator);
    return display;
}

void ToolDisplayDynamic::InitCreate(Velkor::CUTTER* cutter)
{
    if (!cutter)
        return;
    init(nullptr);
    post_init();
    SetCutter(cutter);
    SetToolDisplay(ToolDisplayFactory::Create(cutter, ToolDisplayMode));
    Velkor::UICOMP_manip* manipulator = Velkor::UICOMP_manipFactory::Create("");
    manipulator->SetHasOriginGwif(false);
    Velkor::UI::FW::SetBitsProperty(manipulator, "SnapPointActiveModes", ManipulatorSnapModes);
    SetManipulator(manipulator);
    // Begins as the identity at the zero origin; the call below receives both arrays, and the
    // result becomes the manipulator's first frame.
    ManipulatorFrame start;
    CAM_calculate_preview_position(start.origin, start.rows, false);
    manipulator->set_origin(start.origin);
    manipulator->set_orientation(start.rows);
    if (m_toolDisplay) {
        m_toolDisplay->SetQuickDraw(1);
        m_toolDisplay->PrepareAnimation();
    }
    // Comes after the manipulator has its start frame. The positioning is given the same
    // manipulator object, so tool and machine work from one frame.
    SetMachineToolPositioning(MachineToolPositioningFactory::Create(cutter, nullptr, true));
    m_machineToolPositioning->SetManipulator(manipulator);
}

// ---- the tool ---------------------------------------------------------------------

void ToolDisplayDynamic::HideTool()
{
    if (m_toolDisplay)
        m_toolDisplay->Undisplay();
}

void ToolDisplayDynamic::ShowTool()
{
    if (m_toolDisplay)
        m_toolDisplay->Show();
}

void ToolDisplayDynamic::RelayToolDisplayCall(bool on)
{
    if (m_toolDisplay)
        m_toolDisplay->SetHighlight(on);
}

bool ToolDisplayDynamic::RelayToolDisplayQuery(int snapType)
{
    return m_toolDisplay && m_toolDisplay->ClaimsSnapType(snapType);
}

void ToolDisplayDynamic::DisplayTool(const double point[3], const double axis[3])
{
    if (m_toolDisplay)
        m_toolDisplay->Display(point, axis);
}

void ToolDisplayDynamic::PrepareTool()
{
    if (m_toolDisplay)
        m_toolDisplay->CreateTool();
}

// Passes no point or axis, so the manipulator is not consulted here. To move the tool to a new
// place, use DisplayTool.
void ToolDisplayDynamic::RedisplayTool()
{
    if (m_toolDisplay)
        m_toolDisplay->Display();
}

// Returns 0 when there is no tool display.
Velkor::OM::tag_t ToolDisplayDynamic::GetToolOccurance() { return m_toolDisplay ? m_toolDisplay->GetToolOccurance() : 0; }

// The offset goes into the host tool display's tool-offset attribute.
void ToolDisplayDynamic::SetToolOffset(double x, double y, double z)
{
    // Writes straight into an attribute of the tool display object: three reals, starting at index
    // 0. The display is not redrawn here.
    const double offset[3] = {x, y, z};
    if (m_toolDisplay)
        OM_set_reals(m_toolDisplay, ToolDisplay::m_toolOffsetAttId, 0, 3, offset);
}

void ToolDisplayDynamic::SetLastToolOffset(const double offset[3])
{
    const double values[3] = {offset[0], offset[1], offset[2]};
    set_m_lastToolOffset(values);
}

// OnManipulatorMoved stores this result as the last offset, so it records (0, 0, 0) unless a
// variant overrides the method.
void ToolDisplayDynamic::GetToolOffset(double offset[3]) { std::fill(offset, offset + 3, 0.0); }

void ToolDisplayDynamic::GetToolTransform(double transform[16])
{
    // In a flat 4x4 matrix the diagonal lies at 0, 5, 10 and 15, the multiples of 5 below 16.
    for (int i = 0; i < 16; ++i)
        transform[i] = i % 5 == 0 ? 1.0 : 0.0;
}

// Reads the origin once, so the tool and the tracking points are placed from the same point. The
// offset is stored before any drawing, and also when the tool is hidden.
void ToolDisplayDynamic::OnManipulatorMoved()
{
    double origin[3];
    GetManipulatorOrigin(origin);
    double offset[3];
    GetToolOffset(offset);
    SetLastToolOffset(offset);
    // A hidden tool skips the drawing and the machine drag, but the tracking-point part below
    // still runs.
    if (!m_hideTool) {
        double axis[3];
        GetToolAxis(axis);
        DisplayTool(origin, axis);
        if (m_machineToolPositioning)
            m_machineToolPositioning->DragMachine(true);
    }
    // Without display data there is nothing to decide by, and the marks stay as they are.
    const ToolDisplayData* data = m_toolDisplay ? m_toolDisplay->AskDisplayData() : nullptr;
    if (!data)
        return;
    const int subtype = CUTTER_ask_subtype(m_cutter);
    // Subtypes 0 and 1 get their tracking points even if the display data does not ask for them.
    // In the other case the tool drawn above is hidden again together with its marks.
    if (data->showsTracking || subtype == 0 || subtype == 1)
        DisplayTrackpoints(origin);
    else
        HideToolAndTrackpoints();
}

// ---- the manipulator ----------------------------------------------------------------

void ToolDisplayDynamic::ShowManipulator()
{
    if (m_manip)
        m_manip->set_visibility(true);
}

void ToolDisplayDynamic::GetManipulatorOrigin(double origin[3])
{
    // Zeroed first, so that the caller gets (0, 0, 0) when there is no manipulator.
    std::fill(origin, origin + 3, 0.0);
    if (m_manip)
        m_manip->ask_origin(origin);
}

void ToolDisplayDynamic::SetManipulatorOrigin(const double origin[3])
{
    if (m_manip)
        m_manip->set_origin(origin);
}

void ToolDisplayDynamic::SetManipulatorMatrix(const double matrix[9])
{
    if (m_manip)
        m_manip->set_orientation(matrix);
}

// Copies the third row of the frame, indices 6 to 8. Without a manipulator the result is (0, 0,
// 1).
void ToolDisplayDynamic::GetToolAxis(double axis[3])
{
    const ManipulatorFrame frame = FrameOfManipulator(m_manip);
    std::copy(frame.rows + 6, frame.rows + 9, axis);
}

// Fixes the Z axis alone and leaves the rotation about it to MTX3_init_z. Where that rotation
// matters, SetToolAxisAndDirection sets it as well.
void ToolDisplayDynamic::SetToolAxis(const double axis[3])
{
    // One large component is enough, and its sign does not count: (0, 0, -1e19) is unset too.
    const bool unset = std::any_of(axis, axis + 3, [](double value) { return std::fabs(value) >= UnsetComponent; });
    const double plusZ[3] = {0.0, 0.0, 1.0};
    double orientation[9];
    // An axis of no direction gives no frame: the manipulator keeps its own.
    if (MTX3_init_z(unset ? plusZ : axis, orientation) == 0)
        SetManipulatorMatrix(orientation);
}

void ToolDisplayDynamic::SetToolAxisAndDirection(const double zAxis[3], const double direction[3])
{
    // Y is the cross product of Z and the direction, which puts X along the part of the direction
    // perpendicular to Z. For Z (0, 0, 1) and direction (1, 0, 0), Y is (0, 1, 0) and X is the
    // direction itself.
    const double yAxis[3] = {zAxis[1] * direction[2] - zAxis[2] * direction[1],
                             zAxis[2] * direction[0] - zAxis[0] * direction[2],
                             zAxis[0] * direction[1] - zAxis[1] * direction[0]};
    double orientation[9];
    // A direction parallel to Z makes yAxis the zero vector. On a nonzero result the manipulator
    // keeps its orientation.
    if (MTX3_init_y_z(yAxis, zAxis, orientation) == 0)
        SetManipulatorMatrix(orientation);
}

// ---- tracking points ----------------------------------------------------------------

Velkor::UIFW_gwif_dialog* ToolDisplayDynamic::GetTrackpointLabel(int index) const
{
    // Null can mean an index out of range or a slot that holds no label, so callers must test the
    // result.
    return index >= 0 && index < m_trackpointLabels.length ? m_trackpointLabels[index] : nullptr;
}

Velkor::UIFW_point_handle* ToolDisplayDynamic::GetTrackpointHandle(int index) const
{
    return index >= 0 && index < m_trackpointHandles.length ? m_trackpointHandles[index] : nullptr;
}

// Empty on purpose of the design: OnManipulatorMoved can call it for any display, and a variant
// that has marks overrides it.
void ToolDisplayDynamic::DisplayTrackpoints(const double*) {}

std::string ToolDisplayDynamic::TrackpointLabel(const Velkor::TRACKPOINT* point)
{
    // A null point is treated like one with an empty name; both end in the fallback text.
    const char* name = point ? point->AskName() : "";
    return name[0] != '\0' ? name : nat110("no track point defined");
}

std::vector<Velkor::OM::tag_t> ToolDisplayDynamic::TrackpointTags() const
{
    if (!m_cutter)
        return {};
    // The length of the tool's tracking-point list, then each tag in turn.
    const int count = PARAM_ask_tag_list(m_cutter, ToolParameters::Trackpoints, 0, nullptr);
    std::vector<Velkor::OM::tag_t> tags;
    for (int i = 0; i < count; ++i)
        tags.push_back(PARAM_ask_tag_vla_nth(m_cutter, ToolParameters::Trackpoints, i));
    return tags;
}

// Keeps the order of TrackpointTags, so index i means the same point in both lists. The cast is
// unchecked and relies on the list holding tracking points only.
std::vector<Velkor::TRACKPOINT*> ToolDisplayDynamic::ToolTrackpoints() const
{
    std::vector<Velkor::TRACKPOINT*> points;
    for (Velkor::OM::tag_t tag : TrackpointTags())
        points.push_back(static_cast<Velkor::TRACKPOINT*>(OM_ask_object_of_tag(tag)));
    return points;
}

Velkor::UIFW_gwif_dialog* ToolDisplayDynamic::MakeTrackpointLabel(const std::string& text)
{
    MT_item_s item;
    MT_initialize_item(&item);
    item.type = TextItemType;
    // The item borrows the string's buffer, so the text must stay alive until Create returns.
    item.text = text.c_str();
    return Velkor::UIFW_gwif_dialogFactory::Create(false, &item, nullptr, 1);
}

// Made at a default point; ShowTrackpointMarks gives it the real position through SetOrigin.
Velkor::UIFW_point_handle* ToolDisplayDynamic::MakeTrackpointHandle()
{
    const Velkor::Point3 zero;
    return Velkor::UIFW_point_handleFactory::Create_with_shape(&zero, TrackpointHandleShape);
}

void ToolDisplayDynamic::ShowTrackpointMarks(const std::vector<TrackpointMark>& marks)
{
    const int count = static_cast<int>(marks.size());
    // Sizes the arrays before the loop indexes them: one slot per mark for labels and handles,
    // three reals per mark for offsets. Four marks give lengths 4 and 12; no marks give 0, and the
    // loop does not run.
    set_m_trackpointLabels_length(count);
    set_m_trackpointHandles_length(count);
    set_m_trackpointLabelOffsets_length(3 * count);
    set_m_trackpointHandleOffsets_length(3 * count);
    for (int i = 0; i < count; ++i) {
        const TrackpointMark& mark = marks[static_cast<std::size_t>(i)];
        // This is the bare offset, not yet moved into the manipulator's frame;
        // PlaceTrackpointsInFrame adds origin and orientation.
        const Velkor::Point3 at = PointOf(mark.offset);
        Velkor::UIFW_gwif_dialog* label = m_trackpointLabels[i];
        // An occupied slot is reused, so a repeated call with the same number of marks refreshes
        // text and position without making new objects.
        if (!label) {
            label = MakeTrackpointLabel(mark.text);
            SetTrackpointLabel(i, label);
        }
        Velkor::UIFW_point_handle* handle = m_trackpointHandles[i];
        if (!handle) {
            handle = MakeTrackpointHandle();
            SetTrackpointHandle(i, handle);
        }
        // Component a of mark i lies at 3 * i + a, so the Y of mark 2 is at index 7.
        // PlaceTrackpointsInFrame reads the same layout.
        for (int axis = 0; axis < 3; ++axis) {
            set_m_trackpointLabelOffsets(3 * i + axis, mark.offset[axis]);
            set_m_trackpointHandleOffsets(3 * i + axis, mark.offset[axis]);
        }
        // labelAt affects this first position only. The stored label offset is the mark's own, so
        // the next PlaceTrackpointsInFrame moves the label to the handle's point.
        const Velkor::Point3 labelAt = mark.labelApart ? PointOf(mark.labelAt) : at;
        label->SetPosition(&labelAt);
        label->set_visibility(true);
        // Needed for reused labels, which still carry the text of an earlier mark.
        SetFloatingLabelText(label, mark.text.c_str());
        handle->SetOrigin(&at);
        handle->SetLabel(label);
        handle->SetDisplayOption(false);
        handle->set_visibility(true);
    }
}

void ToolDisplayDynamic::PlaceTrackpointsInFrame(const double origin[3])
{
    // Only the orientation is used from this frame; the origin is the caller's, which may differ
    // from the manipulator's.
    const ManipulatorFrame frame = FrameOfManipulator(m_manip);
    for (int i = 0; i < m_trackpointLabels.length; ++i)
        if (Velkor::UIFW_gwif_dialog* label = m_trackpointLabels[i]) {
            const Velkor::Point3 at = PointInFrame(origin, frame.rows, &m_trackpointLabelOffsets[3 * i]);
            label->SetPosition(&at);
        }
    // Handles have their own length and offsets, so they are walked separately from the labels.
    for (int i = 0; i < m_trackpointHandles.length; ++i)
        if (Velkor::UIFW_point_handle* handle = m_trackpointHandles[i]) {
            const Velkor::Point3 at = PointInFrame(origin, frame.rows, &m_trackpointHandleOffsets[3 * i]);
            handle->SetOrigin(&at);
        }
}

// Changes visibility only: labels, handles and offsets stay stored, and ShowTrackpointMarks can
// show them again.
void ToolDisplayDynamic::HideTrackpoints()
{
    for (int i = 0; i < m_trackpointLabels.length; ++i)
        if (m_trackpointLabels[i])
            m_trackpointLabels[i]->set_visibility(false);
    for (int i = 0; i < m_trackpointHandles.length; ++i)
        if (m_trackpointHandles[i])
            m_trackpointHandles[i]->set_visibility(false);
    // The main handle and label are members of their own outside the arrays, so the loops above do
    // not reach them.
    if (m_mainTrackpointHandle)
        m_mainTrackpointHandle->set_visibility(false);
    if (m_mainTrackpointLabel)
        m_mainTrackpointLabel->set_visibility(false);
}

void ToolDisplayDynamic::HideToolAndTrackpoints()
{
    HideTool();
    HideTrackpoints();
}

// ---- host slots -------------------------------------------------------------------

Velkor::OM::UpdateResult ToolDisplayDynamic::update()
{
    bool handled = false;
    if (m_manip && m_manip->ask_event()) {
        OnManipulatorMoved();
        handled = true;
    }
    // Called whether or not the manipulator had an event, so the base class gets its turn in each
    // update.
    const bool changed = Velkor::UICOMP::update() == Velkor::OM::UpdateHandled;
    return handled || changed ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

void ToolDisplayDynamic::reactivate()
{
    Velkor::UICOMP::reactivate();
    // The tool comes back only if both this component and its manipulator are visible; otherwise
    // reactivating would bring up a tool with no visible manipulator.
    if (ask_visibility() && m_manip && m_manip->ask_visibility())
        RedisplayTool();
}

void ToolDisplayDynamic::deactivate()
{
    Velkor::UICOMP::deactivate();
    // Without this flag the tool stays displayed after deactivation. Tracking points are not
    // touched here in either case.
    if (m_hideToolOnDeactivate)
        HideTool();
}

} // namespace Velkor::CamUI
