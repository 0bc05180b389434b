/*
 * Lets the user choose a display origin by dragging a point handle or one of two linear handles,
 * or by a gesture in the graphics window. The handles and their observers are first made at a
 * default place, and InitCreate then moves them to the caller's. update() turns drags into a new
 * display origin and gesture() does the same for picked points, both through SetDisplayOrigin.
 * Neither brings the other handles along; that takes a call to SetOrigin, which also returns the
 * linear handles to their rest length.
 */
#include "cutting/CamUI_CutLevelManip.hxx"

#include <utility>

#include "frameset/Gestures.hxx"
#include "frameset/Graphics.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Util.hxx"
#include "numera/Matrix.hxx"
#include "numera/Vector.hxx"
#include "vellum/Context.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int ManipHandleFont = 1;
constexpr int ManipGestureBits = 0x1800001;
constexpr int ManipSnappedPointGesture = 31;
constexpr int ManipInPlaneGesture = 0;
constexpr int ManipDisplayContext = 3;
constexpr int ManipWorkPartContext = 4;
constexpr int ManipulatorChanged = 2;
constexpr double ManipHandleFraction = 0.25;

bool IsManipDrag(int event) { return event == 1 || event == 2; }

} // namespace

// init and post_init come first because the setters skip a handle that does not exist yet. A null
// argument leaves that part of the handles as it was.
void CutLevelManip::InitCreate(const double* origin, const double* matrix, const double* xDirection,
                               const double* yDirection)
{
    init(nullptr);
    post_init();
    SetOrigin(origin);
    SetOrientation(matrix);
    SetDirections(xDirection, yDirection);
}

// SetOrigin gives the handles this value and MovedAlong subtracts it, so both must keep using the
// same measure. A view length of 10 makes a handle rest at 20.
double CutLevelManip::AskHandleLength() { return 2.0 * DSS_ask_length_in_view(DSS_VIEW_ask_work_vseq(), ManipHandleFraction); }

void CutLevelManip::implement_init(Velkor::OM::MethodicObject*)
{
    const double x[3] = {1.0, 0.0, 0.0};
    const double y[3] = {0.0, 1.0, 0.0};
    double matrix[9];
    MTX3_init(x, y, matrix);
    const Velkor::Point3 origin{0.0, 0.0, 0.0};

    set_m_originPoint(Velkor::UIFW_point_handleFactory::Create(&origin));
    Velkor::UIFW_double_observer* coordinates[3];
    for (auto*& coordinate : coordinates)
        coordinate = Velkor::UIFW_double_observerFactory::Create("", 0.0);
    set_m_originObserver(Velkor::UIFW_n_values_observerFactory::Create(3, coordinates));
    m_originPoint->set_interpreter(Velkor::UIFW_free_interpreterFactory::Create(nullptr, m_originObserver, &origin));
    m_originPoint->attach_observer(m_originObserver);
    m_originPoint->set_location(&origin);
    m_originPoint->set_matrix(matrix);

    // A linear handle at rest holds this length, not zero, so its observer's value is never the
    // drag distance itself.
    const double length = AskHandleLength();
    const Velkor::Vector3 alongX{1.0, 0.0, 0.0};
    const Velkor::Vector3 alongY{0.0, 1.0, 0.0};
    set_m_xHandleObserver(Velkor::UIFW_double_observerFactory::Create("X", length));
    set_m_xHandle(Velkor::UIFW_linear_handleFactory::Create(nullptr, m_xHandleObserver, length, &origin, &alongX));
    set_m_yHandleObserver(Velkor::UIFW_double_observerFactory::Create("Y", length));
    set_m_yHandle(Velkor::UIFW_linear_handleFactory::Create(nullptr, m_yHandleObserver, length, &origin, &alongY));
    for (Velkor::UIFW_linear_handle* handle : {m_xHandle, m_yHandle}) {
        handle->SetFont(ManipHandleFont);
        handle->set_description("");
    }

    Velkor::UIFW_git* git = Velkor::UIFW_gitFactory::Create(this, nullptr);
    GIT_add_gesture_bits(git ? git->ask_client() : this, ManipGestureBits);
    GIT_set_snap_toolbar(this, true);
    SetSelectionProgression(1);
}

void CutLevelManip::SetDisplayOrigin(const double point[3])
{
    const double origin[3] = {point[0], point[1], point[2]};
    set_m_displayOrigin(origin);
}

void CutLevelManip::SetOrigin(const double* point)
{
    if (!point)
        return;
    const Velkor::Point3 at{point[0], point[1], point[2]};
    const double length = AskHandleLength();
    for (Velkor::UIFW_linear_handle* handle : {m_xHandle, m_yHandle}) {
        if (!handle)
            continue;
        handle->SetOrigin(&at);
        // Back to the rest length, so that the next drag counts from the new origin and does not
        // add the previous one again.
        handle->SetValue(length);
    }
    // Both the origin and the location are set: update() reads the location after a drag, while
    // gesture() takes the origin as the base of its plane.
    if (m_originPoint) {
        m_originPoint->SetOrigin(&at);
        m_originPoint->set_location(&at);
    }
    SetDisplayOrigin(point);
}

const double* CutLevelManip::AskDisplayOrigin() { return m_displayOrigin; }

void CutLevelManip::SetOrientation(const double* matrix)
{
    if (m_originPoint && matrix)
        m_originPoint->set_matrix(matrix);
}

void CutLevelManip::SetDirections(const double* xDirection, const double* yDirection)
{
    const std::pair<Velkor::UIFW_linear_handle*, const double*> handles[] = {{m_xHandle, xDirection},
                                                                              {m_yHandle, yDirection}};
    for (const auto& [handle, direction] : handles)
        if (handle && direction) {
            const Velkor::Vector3 along{direction[0], direction[1], direction[2]};
            handle->SetDirection(&along);
        }
}

// The origin the handle started from, plus how far it was dragged.
void CutLevelManip::MovedAlong(Velkor::UIFW_linear_handle* handle, const Velkor::UIFW_double_observer* observer)
{
    Velkor::Point3 origin;
    Velkor::Vector3 direction;
    handle->AskOrigin(&origin);
    handle->AskDirection(&direction);
    // With a rest length of 20, an observer value of 25 and the direction (1, 0, 0), an origin of
    // (10, 0, 0) gives (15, 0, 0). A value below 20 moves the point backwards.
    const double moved = observer->ask_value() - AskHandleLength();
    const double point[3] = {origin.x + moved * direction.x, origin.y + moved * direction.y, origin.z + moved * direction.z};
    SetDisplayOrigin(point);
}

Velkor::OM::UpdateResult CutLevelManip::update()
{
    // Each observer is tested separately, and other event values leave the display origin alone.
    // The linear handles come later, so they win if several report a drag.
    if (m_originObserver && IsManipDrag(m_originObserver->ask_event()) && m_originPoint) {
        Velkor::Point3 location;
        m_originPoint->ask_location(&location);
        const double point[3] = {location.x, location.y, location.z};
        SetDisplayOrigin(point);
    }
    if (m_xHandleObserver && IsManipDrag(m_xHandleObserver->ask_event()) && m_xHandle)
        MovedAlong(m_xHandle, m_xHandleObserver);
    if (m_yHandleObserver && IsManipDrag(m_yHandleObserver->ask_event()) && m_yHandle)
        MovedAlong(m_yHandle, m_yHandleObserver);
    return Velkor::OM::UpdateHandled;
}

void CutLevelManip::gesture(int code)
{
    double point[3] = {0.0, 0.0, 0.0};
    if (code == ManipSnappedPointGesture) {
        GIT_snap_data_s snap;
        Velkor::UIFW_git* git = ask_git();
        GIT_ask_snap_data(git ? git->ask_selection() : nullptr, &snap);
        INFER_PT_ask_anim_xformed_pos(&snap, point);
        CONTEXT_adjust_point(ManipDisplayContext, point, ManipWorkPartContext, point);
    } else if (code == ManipInPlaneGesture && m_originPoint) {
        // The picked point lies in the plane through the point handle's origin, oriented by the
        // matrix from SetOrientation. Without a point handle there is no plane, and the base class
        // gets the gesture.
        Velkor::Point3 origin;
        m_originPoint->AskOrigin(&origin);
        const double at[3] = {origin.x, origin.y, origin.z};
        double plane[9];
        m_originPoint->ask_matrix(plane);
        UIPOS_in_plane_with_snap(at, plane, point);
    } else {
        Velkor::UICOMP_util::gesture(code);
        return;
    }
    // The point is stored before the notification, so a listener that calls AskDisplayOrigin gets
    // the new one.
    SetDisplayOrigin(point);
    Velkor::UIFW_events::Notify(this, ManipulatorChanged);
}

} // namespace Velkor::CamUI
