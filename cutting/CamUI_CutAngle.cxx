/*
 * Lets the user set the cut angle by method, number, vector or handles in the graphics window, and
 * writes it to the cut angle builder. Widgets, handle observers, the floating field and clicks all
 * lead to a few show and write steps: showing touches only widgets and handles, while writing goes
 * through one journalled call and puts the builder's value back on a refusal. The builder must be
 * stored before init. Visibility follows the method in the enum, and a flag for whether the
 * handles are available decides if clicks count.
 */
#include "cutting/CamUI_CutAngle.hxx"

#include <cmath>
#include <functional>

#include "artisan/CutAngle.hxx"
#include "blocks/Directions.hxx"
#include "blocks/Selectors.hxx"
#include "forma/DialogItem.hxx"
#include "framecalc/Csys.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "frameset/Gestures.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "machenv/CamEnvironment.hxx"
#include "numera/Vector.hxx"
#include "toolbelt/Messages.hxx"
#include "vellum/Context.hxx"

namespace Velkor::CamUI {

namespace {

// The order gives the method numbers: an entry's index is the enum's value, the builder's method
// and the index into the picture table.
constexpr const char* CutAngleMethods[] = {"Automatic", "Specify", "Longest Edge", "Vector", "Two Way Vector"};
// Also the size of the option flags and the bound for the picture table, so a new method has to be
// added in all of them.
constexpr int CutAngleMethodCount = 5;
constexpr const char* CutAngleInterface = "CAM.CutAngle";
constexpr int SetMethodOperation = 2;
constexpr int SetAngleOperation = 4;
// The interface's setters take even numbers; the direction's is the next free one.
constexpr int SetDirectionOperation = 6;
// The host's unit type of an angle field.
constexpr int DegreesUnit = 2;
// Used for the rotation handle and also as the length of the direction arrow.
constexpr double HandleSize = 1.35;
constexpr int CutAngleHandlePart = 1;
// Coordinate contexts of a clicked point: the graphics window, the work part.
constexpr int CutAngleDisplayContext = 3;
constexpr int CutAngleWorkPartContext = 4;
constexpr double DegreesPerRadian = 57.29577951308235;
constexpr double RadiansPerDegree = 0.01745329251994328;
// When a direction's parts along WCS X and Y are both no larger than this, it has no angle in the
// work plane.
constexpr double AxisTolerance = 1e-10;

// The work coordinate system's axes.
struct WcsAxes {
    double x[3];
    double y[3];
    double z[3];
};

// The matrix holds the axes row by row: elements 0 to 2 are X, 3 to 5 are Y and 6 to 8 are Z. It
// is asked again on each call, so a moved WCS is taken into account.
WcsAxes AskWcsAxes()
{
    double matrix[9];
    WCS_ask_matrix(matrix);
    WcsAxes axes{};
    for (int i = 0; i < 3; ++i) {
        axes.x[i] = matrix[i];
        axes.y[i] = matrix[3 + i];
        axes.z[i] = matrix[6 + i];
    }
    return axes;
}

double Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The WCS X axis turned about the WCS Z axis by `angle` degrees, keeping
// `height` along Z, scaled by `length`.
Velkor::Vector3 TurnedX(double angle, double height, double length)
{
    const WcsAxes axes = AskWcsAxes();
    const double cosine = std::cos(angle * RadiansPerDegree);
    const double sine = std::sin(angle * RadiansPerDegree);
    double turned[3];
    // Length scales only the part in the work plane, not the height. Angle 90, height 0 and length
    // 1 give the WCS Y axis, within rounding.
    for (int i = 0; i < 3; ++i)
        turned[i] = length * (cosine * axes.x[i] + sine * axes.y[i]) + height * axes.z[i];
    return Velkor::Vector3{turned[0], turned[1], turned[2]};
}

// Operation `operation` of the builder with `value`; a refusal, answered
// (reported here, once, on the panel's dialog) or raised (the host's to
// report), shows what the builder holds again. Answers whether the builder took it.
bool WriteCutAngle(const Velkor::UICOMP* panel, Velkor::CamBuilder::CutAngle* builder, int operation,
                   Velkor::JAM::Argument value, const std::function<void()>& showHeld)
{
    int refused = 0;
    try {
        refused = Journalled(CutAngleInterface)->Call(operation, {OM_ask_object_tag(builder), value});
    } catch (...) {
        // Restored before the exception leaves, because none of the callers in this file catches
        // it.
        showHeld();
        throw;
    }
    if (refused == 0)
        return true;
    ReportOnDialog(panel, refused);
    showHeld();
    return false;
}

Velkor::Point3 OriginOf(const Velkor::UICOMP_vector* block)
{
    double origin[3];
    block->ask_origin(origin);
    return Velkor::Point3{origin[0], origin[1], origin[2]};
}

// The two methods that use the rotation and point handles; for the others, angle and point changes
// are ignored.
bool TakesHandles(int method) { return method == CutAngleSpecify || method == CutAngleTwoWayVector; }

// A new direction for `block`, at its own origin.
void ShowNewDirection(Velkor::UICOMP_vector* block, const double vector[3])
{
    double origin[3];
    block->ask_origin(origin);
    block->set_direction_tag(DIRECTION_create(origin, vector));
}

// Same as above with the origin given, for a move that keeps the vector.
void ShowNewDirectionAt(Velkor::UICOMP_vector* block, const Velkor::Point3& at, const double vector[3])
{
    const double origin[3] = {at.x, at.y, at.z};
    block->set_direction_tag(DIRECTION_create(origin, vector));
}

} // namespace

// Projects the direction onto the WCS XY plane and measures from X towards Y, in degrees from -180
// to 180. Parts of 1, 1 and 5 along X, Y and Z give 45, since the height plays no part. A missing
// or unreadable direction, or one along Z, gives 0.
double CutAngle::AngleFromXC(Velkor::OM::tag_t direction)
{
    double vector[3];
    if (!direction || !DIRECTION_ask_data(direction, nullptr, vector))
        return 0.0;
    const WcsAxes axes = AskWcsAxes();
    const double alongX = Dot(vector, axes.x);
    const double alongY = Dot(vector, axes.y);
    if (std::fabs(alongX) <= AxisTolerance && std::fabs(alongY) <= AxisTolerance)
        return 0.0;
    return std::atan2(alongY, alongX) * DegreesPerRadian;
}

void CutAngle::InitCreate(Velkor::CamBuilder::CutAngle* builder, const char* label)
{
    if (!builder)
        return;
    // The builder goes in first because implement_init makes nothing without it. The label waits
    // until after init because the enum that carries it does not exist before.
    SetCompBuilder(builder);
    init(nullptr);
    SetLabel(label);
    post_init();
}

// Null when the stored builder is of another class, which the callers test for.
Velkor::CamBuilder::CutAngle* CutAngle::Builder() const { return dynamic_cast<Velkor::CamBuilder::CutAngle*>(m_compBuilder); }

// The method shown, which can differ from the builder's until WriteMethod has run.
int CutAngle::Method() const { return m_cutAngleType ? m_cutAngleType->ask_value() : CutAngleAutomatic; }

void CutAngle::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::CutAngle* builder = Builder();
    if (!builder)
        return;
    double preview[3];
    double matrix[9];
    // Gives a place for the handles when no two-way direction supplies an origin.
    CAM_calculate_preview_position(preview, matrix, true);
    const Velkor::Point3 previewPoint{preview[0], preview[1], preview[2]};

    set_m_cutAngleType(Velkor::UICOMP_enumFactory::Create("Cut Angle", CutAngleMethodCount, CutAngleMethods));
    m_cutAngleType->set_value(builder->GetMethod());
    set_m_cutAngle(Velkor::UICOMP_doubleFactory::Create("Angle from XC", builder->GetAngle(), DegreesUnit));
    set_m_displayCutDir(Velkor::UICOMP_buttonFactory::ActionIcon("Display Cut Direction", "flashlight"));
    m_displayCutDir->set_visibility(false);

    set_m_direction(Velkor::UICOMP_vectorFactory::Create("Vector", 0, 0));
    // Both vector fields open on the same direction, as the builder keeps one for the two methods.
    m_direction->set_direction_tag(builder->GetDirection());
    set_m_twoWayDir(Velkor::UICOMP_vectorFactory::Create("Two Way Vector", 0, 0));
    m_twoWayDir->set_direction_tag(builder->GetDirection());
    m_twoWayDir->Set2DMode(true);
    m_twoWayDir->set_visibility(false);

    // Methods without handles keep angle 0 and the preview point. For the two-way vector the angle
    // is derived from the direction, and the origin comes from the field only if it holds a
    // direction.
    double angle = 0.0;
    Velkor::Point3 origin = previewPoint;
    if (builder->GetMethod() == CutAngleSpecify) {
        angle = builder->GetAngle();
    } else if (builder->GetMethod() == CutAngleTwoWayVector) {
        angle = AngleFromXC(builder->GetDirection());
        if (m_twoWayDir->ask_direction_tag())
            origin = OriginOf(m_twoWayDir);
    }
    CreateHandles(angle, origin, previewPoint);

    Velkor::UICOMP* members[] = {m_cutAngleType, m_cutAngle, m_displayCutDir, m_direction, m_twoWayDir};
    set_m_cutAngleGrp(Velkor::UICOMP_groupFactory::Create("", 5, members));
    // Off until the creator says otherwise, which keeps "Two Way Vector" out of the list.
    set_m_twoWayVectorAvailable(false);
}

// Places the floating field, the rotation handle and the point handle at `origin`, but the arrow
// at `preview`. The floating field and the first observer must exist before the rotation handle,
// which is created on them.
void CutAngle::CreateHandles(double angle, const Velkor::Point3& origin, const Velkor::Point3& preview)
{
    set_m_observer(Velkor::UIFW_double_observerFactory::Create("Angle", 0.0));
    MT_item_s item;
    MT_initialize_item(&item);
    item.type = MT_ITEM_DOUBLE;
    item.text = "Angle";
    item.number = angle;
    item.callback = &CutAngle::AngleEntered;
    // The static callback finds the panel through this pointer; AngleEntered casts it back to
    // CutAngle, so nothing else may be passed here.
    item.clientData = this;
    set_m_doubleGwif(Velkor::UIFW_gwif_dialogFactory::Create(0, &item, nullptr, 1));
    m_doubleGwif->SetPosition(&origin);
    m_doubleGwif->set_visibility(true);

    // The handle turns about WCS Z starting from WCS X, the reference that TurnedX and AngleFromXC
    // use too, so an angle means the same in all three.
    const WcsAxes axes = AskWcsAxes();
    const Velkor::Vector3 axis{axes.z[0], axes.z[1], axes.z[2]};
    const Velkor::Vector3 start{axes.x[0], axes.x[1], axes.x[2]};
    set_m_rotateAngleAxis(Velkor::UIFW_angular_handleFactory::Create(m_doubleGwif, m_observer, HandleSize, &origin,
                                                                     &axis, &start, angle));
    set_m_pointObserver(Velkor::UIFW_double_observerFactory::Create("Angle", 0.0));
    set_m_point(Velkor::UIFW_point_handleFactory::Create(&origin, m_pointObserver));
    const Velkor::Vector3 arrow = TurnedX(angle, 0.0, HandleSize);
    set_m_angleAxis(Velkor::UIFW_vector_handleFactory::Create(&preview, &arrow));
}

// The floating field's value callback.
void CutAngle::AngleEntered(void* panel)
{
    auto* cutAngle = static_cast<CutAngle*>(panel);
    // A typed value is written at once, unlike a drag step, which is only shown.
    if (cutAngle && cutAngle->m_doubleGwif)
        cutAngle->SetAngle(cutAngle->m_doubleGwif->AskDoubleValue(), true);
}

// Without a builder nothing can refuse, so the answer is true. A refusal sets the enum back to the
// builder's method, so a caller that goes on must ask Method() again.
bool CutAngle::WriteMethod(int method)
{
    Velkor::CamBuilder::CutAngle* builder = Builder();
    if (!builder)
        return true;
    return WriteCutAngle(this, builder, SetMethodOperation, method,
                         [this, builder] { m_cutAngleType->set_value(builder->GetMethod()); });
}

// A refusal resets both vector fields, since turning the angle or moving the point changes both of
// them before the write.
bool CutAngle::WriteDirection(Velkor::OM::tag_t direction)
{
    Velkor::CamBuilder::CutAngle* builder = Builder();
    if (!builder)
        return true;
    return WriteCutAngle(this, builder, SetDirectionOperation, direction, [this, builder] {
        m_direction->set_direction_tag(builder->GetDirection());
        m_twoWayDir->set_direction_tag(builder->GetDirection());
    });
}

// "Two Way Vector" is shown only while the creator says it is available,
// whatever the flags. The creators set that after creation, so a two-way
// vector the builder holds stays chosen until then.
void CutAngle::SetOptionVisibility(bool automatic, bool specify, bool longestEdge, bool vector, bool twoWayVector)
{
    if (!m_cutAngleType)
        return;
    const bool offered[CutAngleMethodCount] = {automatic, specify, longestEdge, vector, twoWayVector};
    for (int method = 0; method < CutAngleMethodCount; ++method)
        m_cutAngleType->set_option_visibility(method, offered[method]);
    m_cutAngleType->set_option_visibility(CutAngleTwoWayVector, m_twoWayVectorAvailable);
    // A held method beyond the list is not offered either.
    const int held = Method();
    // The first offered method replaces a held one that is not offered. With the flags false,
    // true, true, false, false and method 0 held, method 1 is shown and written. With no flag set,
    // the held method stays.
    if (held < 0 || held >= CutAngleMethodCount || !offered[held])
        for (int method = 0; method < CutAngleMethodCount; ++method)
            if (offered[method]) {
                m_cutAngleType->set_value(method);
                static_cast<void>(WriteMethod(method)); // a refusal shows the builder's method again
                break;
            }
    UpdateSensitivity();
}

void CutAngle::SetLabel(const char* label)
{
    if (m_cutAngleType)
        m_cutAngleType->set_label(label);
}

void CutAngle::ShowArrow(double angle)
{
    if (!m_angleAxis)
        return;
    const Velkor::Vector3 arrow = TurnedX(angle, 0.0, HandleSize);
    m_angleAxis->SetDirection(&arrow);
}

// The two-way direction turned to `angle` in the work plane, keeping its
// height; written, the blocks take it as a new direction at their origins.
void CutAngle::TurnTwoWayDirection(double angle, bool write)
{
    double vector[3];
    // A field without a readable direction has nothing to turn, so nothing is shown or written.
    if (!m_twoWayDir || !DIRECTION_ask_data(m_twoWayDir->ask_direction_tag(), nullptr, vector))
        return;
    const WcsAxes axes = AskWcsAxes();
    // The part along WCS Z is kept as the height, while the part in the plane gets length 1
    // whatever it was: parts 1, 0, 0.5 turned to 90 degrees become 0, 1, 0.5.
    const Velkor::Vector3 turned = TurnedX(angle, Dot(vector, axes.z), 1.0);
    const double direction[3] = {turned.x, turned.y, turned.z};
    // Showing touches only the two-way field and leaves the builder alone; writing gives both
    // fields new directions first.
    if (!write) {
        m_twoWayDir->set_direction(direction);
        return;
    }
    ShowNewDirection(m_twoWayDir, direction);
    if (m_direction)
        ShowNewDirection(m_direction, direction);
    static_cast<void>(WriteDirection(m_twoWayDir->ask_direction_tag())); // a refusal shows the builder's direction again
}

// Shows first and writes second, so that a refusal can put the builder's angle back over the new
// one. The method is read once, so showing, writing and restoring agree on it. Methods without
// handles do nothing here.
void CutAngle::SetAngle(double angle, bool write)
{
    const int method = Method();
    ShowAngle(angle, method);
    if (!write)
        return;
    if (method == CutAngleSpecify) {
        if (Velkor::CamBuilder::CutAngle* builder = Builder())
            static_cast<void>(WriteCutAngle(this, builder, SetAngleOperation, angle,
                                            [this, builder, method] { ShowAngle(builder->GetAngle(), method); }));
    } else if (method == CutAngleTwoWayVector) {
        // The two-way method writes no angle: the angle is turned into a direction, and that is
        // written.
        TurnTwoWayDirection(angle, true);
    }
}

// Spreads one angle over the floating field and the rotation handle, then over the number field
// and arrow or the two-way vector, depending on the method. It does not write to the builder, so
// it also serves as the restore step after a refused angle.
void CutAngle::ShowAngle(double angle, int method)
{
    if (!TakesHandles(method))
        return;
    if (m_doubleGwif)
        m_doubleGwif->SetDoubleValue(angle);
    if (m_rotateAngleAxis)
        m_rotateAngleAxis->SetAngle(angle);
    if (method == CutAngleSpecify) {
        if (m_cutAngle)
            m_cutAngle->set_value(angle);
        ShowArrow(angle);
    } else {
        TurnTwoWayDirection(angle, false);
    }
}

// For the specified angle the point only places the handles and the arrow, and nothing is written
// even if `write` is set. For the two-way vector the point is the origin of the direction, so
// writing sends a new direction with the same vector at the new place.
void CutAngle::SetHandlePoint(int method, const Velkor::Point3* point, bool write)
{
    if (!TakesHandles(method) || !point)
        return;
    if (m_doubleGwif)
        m_doubleGwif->SetPosition(point);
    if (m_rotateAngleAxis)
        m_rotateAngleAxis->SetOrigin(point);
    if (m_point)
        m_point->SetOrigin(point);
    if (method == CutAngleSpecify) {
        if (m_angleAxis)
            m_angleAxis->SetOrigin(point);
        return;
    }
    double vector[3];
    if (!m_twoWayDir || !DIRECTION_ask_data(m_twoWayDir->ask_direction_tag(), nullptr, vector))
        return;
    // A drag step moves only the two-way field's origin; the single vector field and the builder
    // wait for the end of the drag.
    if (!write) {
        const double origin[3] = {point->x, point->y, point->z};
        m_twoWayDir->set_origin(origin);
        return;
    }
    ShowNewDirectionAt(m_twoWayDir, *point, vector);
    if (m_direction)
        ShowNewDirectionAt(m_direction, *point, vector);
    WriteDirection(m_twoWayDir->ask_direction_tag());
}

// The observers are switched together with the handles they serve. The direction arrow is left
// out, so whoever hides the handles has to deal with it separately.
void CutAngle::ShowHandles(bool shown)
{
    if (m_doubleGwif)
        m_doubleGwif->set_visibility(shown);
    for (Velkor::UIFW_handle* handle : {static_cast<Velkor::UIFW_handle*>(m_rotateAngleAxis),
                                        static_cast<Velkor::UIFW_handle*>(m_point)})
        if (handle)
            handle->set_handle_visibility(CutAngleHandlePart, shown);
    for (Velkor::UIFW_double_observer* observer : {m_observer, m_pointObserver})
        if (observer)
            observer->set_observing(shown);
}

// The floating field, the rotation and point handles, the observers.
void CutAngle::HideHandles() { ShowHandles(false); }

void CutAngle::UpdateSensitivity()
{
    if (!m_cutAngleType)
        return;
    int visible = 0;
    for (int method = 0; method < CutAngleMethodCount; ++method)
        visible += m_cutAngleType->ask_enum_visibility(method) ? 1 : 0;
    // A choice needs at least two options, so the enum is hidden when one or none is visible.
    m_cutAngleType->set_visibility(visible >= 2);
    m_cutAngleType->set_option_visibility(CutAngleTwoWayVector, m_twoWayVectorAvailable);
    m_displayCutDir->set_visibility(false);
    const int method = Method();
    // Without a two-way direction there is nothing to turn or move, so the handles stay hidden
    // until the user gives one.
    const bool twoWayDirection = m_twoWayDir->ask_direction_tag() != 0;
    m_cutAngle->set_visibility(method == CutAngleSpecify);
    m_direction->set_visibility(method == CutAngleVector);
    m_twoWayDir->set_visibility(method == CutAngleTwoWayVector);
    ShowHandles(method == CutAngleSpecify || (method == CutAngleTwoWayVector && twoWayDirection));
    if (m_angleAxis)
        m_angleAxis->set_handle_visibility(CutAngleHandlePart, method == CutAngleSpecify);
}

// Puts the builder's direction back into the field whatever the answer, and changes to the
// automatic method only on the answer -2. Methods without a vector field have nothing to report.
void CutAngle::ReportParallelVector(int method)
{
    UICOMP_vector* field = method == CutAngleVector ? m_direction : method == CutAngleTwoWayVector ? m_twoWayDir : nullptr;
    if (!field)
        return;
    const char* line = "Cut Angle Vector cannot be parallel to tool axis.\nAutomatic will be used to determine Cut Angle.";
    const char buttons[4] = {1, 0, 0, 0};
    const int answer = mtErrorDialog("Error", &line, 1, 0, buttons);
    if (Velkor::CamBuilder::CutAngle* builder = Builder())
        field->set_direction_tag(builder->GetDirection());
    if (answer != -2)
        return;
    m_cutAngleType->set_value(CutAngleAutomatic);
    static_cast<void>(WriteMethod(CutAngleAutomatic)); // a refusal shows the builder's method again
    UpdateSensitivity();
}

void CutAngle::MoveFocusTo(Velkor::UICOMP* widget)
{
    // A widget that already has the focus is not given it a second time.
    if (widget && !UICOMP_has_keyboard_focus(widget))
        UIFW_ask_uifw()->SetFocus(widget);
}

// A change of method; the handles follow it only while the creator offers
// the two-way vector.
void CutAngle::MethodChanged()
{
    Velkor::CamBuilder::CutAngle* builder = Builder();
    // Refused, the method shown is the builder's again, and what follows shows that one.
    if (builder)
        static_cast<void>(WriteMethod(Method()));
    const int method = Method();
    UpdateSensitivity();
    Velkor::UICOMP* focus = method == CutAngleVector ? m_direction : method == CutAngleTwoWayVector ? m_twoWayDir : nullptr;
    if (!m_twoWayVectorAvailable || !builder) {
        MoveFocusTo(focus);
        return;
    }
    double angle = 0.0;
    Velkor::Point3 point;
    // The arrow's origin is the starting point, so a change to the specified angle brings the
    // handles to the arrow. The two-way vector uses its own field's origin instead.
    if (m_angleAxis)
        m_angleAxis->AskOrigin(&point);
    if (method == CutAngleSpecify) {
        angle = builder->GetAngle();
    } else if (method == CutAngleTwoWayVector) {
        angle = AngleFromXC(builder->GetDirection());
        point = OriginOf(m_twoWayDir);
    }
    MoveFocusTo(focus);
    ShowAngle(angle, method);
    // Nothing is written here, as the user changed only the method; the handles just move to where
    // it has its values.
    SetHandlePoint(method, &point, false);
}

// The sources are checked one after the other without an early return, so one call can handle
// several. The last one handled gets the focus notification, which puts the handle observers ahead
// of the widgets.
Velkor::OM::UpdateResult CutAngle::update()
{
    Velkor::CamBuilder::CutAngle* builder = Builder();
    if (!builder || !m_cutAngleType)
        return Velkor::OM::UpdateNotHandled;
    Velkor::OM::Object* handled = nullptr;
    if (m_cutAngleType->ask_event()) {
        MethodChanged();
        handled = m_cutAngleType;
    }
    if (m_cutAngle->ask_event()) {
        SetAngle(m_cutAngle->ask_value(), true);
        handled = m_cutAngle;
    }
    if (m_direction->ask_event()) {
        const Velkor::OM::tag_t direction = m_direction->ask_direction_tag();
        // A vector parallel to the tool axis is stopped before any write. The lathe check in the
        // other branch only warns, and the direction is still written.
        if (builder->IsParallelToToolAxis(direction)) {
            ReportParallelVector(CutAngleVector);
        } else {
            if (builder->IsPerpendicularToLatheWorkPlane(direction))
                UIFW_ask_uifw()->ShowWarning("Cut Angle Vector must not be perpendicular to the lathe work plane.");
            // The two-way field follows only once the builder took the direction; on a refusal
            // WriteDirection has already reset both fields.
            if (WriteDirection(direction))
                m_twoWayDir->set_direction_tag(direction);
        }
        handled = m_direction;
    }
    if (m_twoWayDir->ask_event()) {
        const Velkor::OM::tag_t direction = m_twoWayDir->ask_direction_tag();
        if (builder->IsParallelToToolAxis(direction)) {
            ReportParallelVector(CutAngleTwoWayVector);
        } else if (WriteDirection(direction)) {
            // The direction brings its own angle and origin, which are shown on the handles
            // without a second write.
            const Velkor::Point3 point = OriginOf(m_twoWayDir);
            ShowAngle(AngleFromXC(direction), Method());
            SetHandlePoint(Method(), &point, false);
            // The field may have been empty until now, in which case this brings the handles up.
            UpdateSensitivity();
            m_direction->set_direction_tag(direction);
        }
        handled = m_twoWayDir;
    }
    // The handles' observers: a drag step shows, the drag's end writes.
    if (const int kind = m_observer ? m_observer->ask_event() : 0) {
        SetAngle(m_observer->ask_value(), kind == 2);
        handled = m_observer;
    }
    if (const int kind = m_pointObserver ? m_pointObserver->ask_event() : 0) {
        Velkor::Point3 point;
        m_point->AskOrigin(&point);
        SetHandlePoint(Method(), &point, kind == 2);
        handled = m_pointObserver;
    }
    if (!handled)
        return Velkor::OM::UpdateNotHandled;
    // The focus handler also refreshes the visibility and picks the picture that belongs to the
    // handled widget.
    keyboard_focus_notify(handled, true);
    return Velkor::OM::UpdateHandled;
}

void CutAngle::gesture(int code)
{
    CamCiBaseComp::gesture(code);
    const int method = Method();
    // Clicks count only while the handles are available and the method uses them.
    if (!m_handleAvailable || code != Velkor::UIFW_GESTURE_CLICK || !TakesHandles(method))
        return;
    double clicked[3];
    UIPOS_in_wcs_plane_with_snap(clicked);
    // Converted in place, from the context of the graphics window to that of the work part.
    CONTEXT_adjust_point(CutAngleDisplayContext, clicked, CutAngleWorkPartContext, clicked);
    const Velkor::Point3 point{clicked[0], clicked[1], clicked[2]};
    // A click is final, unlike a drag step, so a two-way direction is written with its new origin
    // at once.
    SetHandlePoint(method, &point, true);
}

// The panel takes clicks in the graphics window while its handles are up.
void CutAngle::TakeFocus()
{
    GIT_set_snap_toolbar(this, true);
    GIT_add_gesture_bits(this, 1);
    UpdateSensitivity();
    // The gesture handler checks this flag, so from here on a click moves the handles.
    set_m_handleAvailable(true);
}

void CutAngle::focus(bool gained)
{
    CamCiBaseComp::focus(gained);
    // A loss of focus hides nothing here; focus_notify and the keyboard focus handler take care of
    // that.
    if (!gained || !TakesHandles(Method()))
        return;
    TakeFocus();
    if (m_cutAngleType)
        m_cutAngleType->focus(true);
}

void CutAngle::focus_notify(Velkor::OM::Object* child, bool gained)
{
    CamCiBaseComp::focus_notify(child, gained);
    // Only the two-way field raises or hides the handles from here; for other children the base's
    // handling is all that happens.
    if (!child || child != m_twoWayDir)
        return;
    if (gained) {
        if (TakesHandles(Method()))
            TakeFocus();
        return;
    }
    HideHandles();
    set_m_handleAvailable(false);
}

void CutAngle::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (gained) {
        UpdateSensitivity();
        set_m_handleAvailable(true);
    } else {
        HideHandles();
        set_m_handleAvailable(false);
        if (TakesHandles(Method()))
            if (Velkor::UICOMP* parent = ask_parent())
                UIFW_ask_uifw()->SetFocus(parent);
    }
    // Indexed by method; the two vector methods share a picture.
    static const char* const MethodPictures[] = {"cd_cut_angle_method_0", "cd_cut_angle_method_1",
                                                 "cd_cut_angle_method_2", "cd_cut_angle_method_3",
                                                 "cd_cut_angle_method_3"};
    const int method = Method();
    // The range check keeps a value outside 0 to 4 from reading past the table. A child without a
    // picture of its own, such as a vector field, leaves the image unchanged.
    if (child && child == m_cutAngleType && method >= 0 && method < CutAngleMethodCount)
        SetActiveImage(MethodPictures[method]);
    else if (child && child == m_cutAngle)
        SetActiveImage("cd_cut_angle_method_1");
    else if (child && child == m_displayCutDir)
        SetActiveImage("cd_cut_angle");
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(this, gained);
}

void CutAngle::dialog_post_constructor(DLG_cb_data_s* shown)
{
    bool focused = false;
    for (const Velkor::UICOMP* widget : {static_cast<Velkor::UICOMP*>(m_cutAngleType), static_cast<Velkor::UICOMP*>(m_cutAngle),
                                         static_cast<Velkor::UICOMP*>(m_direction), static_cast<Velkor::UICOMP*>(m_twoWayDir)})
        focused = focused || (widget && UICOMP_has_keyboard_focus(widget));
    // When the dialog opens, the handles count as available only if one of these widgets already
    // has the focus. Otherwise set_visibility keeps them hidden.
    set_m_handleAvailable(focused);
    CamCiBaseComp::dialog_post_constructor(shown);
}

// Replaces the host's: the panel shows and hides its widgets and handles itself.
void CutAngle::set_visibility(bool visible)
{
    // Without the enum init made no widgets, so there is nothing to show or hide.
    if (!m_cutAngleType)
        return;
    if (visible) {
        UpdateSensitivity();
        // UpdateSensitivity shows the handles by method alone, so they are hidden again while they
        // are not available.
        if (!m_handleAvailable)
            HideHandles();
        return;
    }
    for (Velkor::UICOMP* widget : {static_cast<Velkor::UICOMP*>(m_cutAngleType), static_cast<Velkor::UICOMP*>(m_cutAngle),
                                   static_cast<Velkor::UICOMP*>(m_direction), static_cast<Velkor::UICOMP*>(m_twoWayDir)})
        widget->set_visibility(false);
    HideHandles();
    if (m_angleAxis)
        m_angleAxis->set_handle_visibility(CutAngleHandlePart, false);
}

// The group with all the widgets counts as one item; without a builder there is no group and the
// count is 0.
int CutAngle::ask_num_dialog_items() { return m_cutAngleGrp ? OneDialogItem() : 0; }

void CutAngle::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_cutAngleGrp); }

} // namespace Velkor::CamUI
