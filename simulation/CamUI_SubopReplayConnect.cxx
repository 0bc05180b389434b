/*
 * Replays a tool path by moving a displayed tool along it in small increments. A VCR action first
 * ends any replay under way, then picks a motion of the path, puts the tool there with
 * SetToEndOfMotion and makes the motion current with SetActiveMotion, which works out the
 * increments. Play and the steps then register a work procedure, and each of its calls moves the
 * tool by one increment at most, draws it, and goes on to the next motion when one is finished.
 * The actions and the work procedures share the current motion, position, direction and stop
 * point, so these must be set before StartRun. The 32-bit build owns its tool display; the 64-bit
 * build borrows the navigator's.
 */
#include "simulation/CamUI_SubopReplayConnect.hxx"

#include "CamUI_Flavour.hxx"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "artisan/SubopRootContainer.hxx"
#include "forma/WorkProc.hxx"
#include "frameset/Graphics.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "framework/CamUI_ToolDrawing.hxx"
#include "kernos/Error.hxx"
#include "kernos/TaggedObject.hxx"
#include "machina/OperationPath.hxx"
#include "machina/ToolPath.hxx"
#include "machina/Turning.hxx"
#include "numera/Matrix.hxx"
#include "numera/Rotation.hxx"
#include "pathedit/CamUI_ISubopNavigation.hxx"
#include "register/Undo.hxx"
#include "simulation/CamUI_Animation.hxx"
#include "simulation/CamUI_Vector3.hxx"
#include "toolbelt/Lists.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

using vec3::Vec;

// Points and vectors closer than this are the same; radii and angles below it are zero.
constexpr double ReplaySameTolerance = 1e-10;
// The tool has arrived at an end or stop point within this.
constexpr double ReplayArrivalTolerance = 1e-5;
// SetSpeed ignores values outside this range. StepCount squares the speed, so 1 gives increments
// of 1% of the view length, 5 gives 25% and 10 the whole length.
constexpr int SlowestReplaySpeed = 1;
constexpr int FastestReplaySpeed = 10;
// More increments than this are not drawn, however long the motion.
constexpr double MostReplayIncrements = 1e7;
#if TESSARO_BUILD32
// How the 32-bit replay draws the operation's tool.
constexpr int ReplayToolDisplayMode = ToolDisplay::Shaded;
#endif

// Either type can be passed on as the record type when the event's data is read, as
// GetCurrentTrackPointOffset does.
bool IsTrackingChange(int type) { return type == Velkor::PATH_TRACKING_EVENT || type == Velkor::PATH_TRACKING_EVENT_2; }

// A motion that is neither one of these nor linear gets no increments; CalculateNewPosition takes
// the tool to its end in one go.
bool IsArc(int kind)
{
    return IsOneOf(kind, {Velkor::PATH_CIRCULAR_MOTION, Velkor::PATH_CIRCULAR_MOTION_2, Velkor::PATH_HELICAL_MOTION,
                          Velkor::PATH_HELICAL_MOTION_2});
}

Velkor::OM::MethodicObject* SubopObject(Velkor::Cam::ISubop* subop)
{
    return dynamic_cast<Velkor::OM::MethodicObject*>(subop);
}

// A zero axis has no direction to turn onto or to draw the tool along, so +Z stands in for it.
Vec UprightIfZero(const Vec& axis) { return vec3::IsZero(axis, ReplaySameTolerance) ? vec3::ZAxis : axis; }

// Restores a flag however the scope is left.
class FlagRestorer {
public:
    // `old` is the value written back, not one read here: HighlightSubop passes a plain false,
    // GotoStart the flag's value from before its change.
    FlagRestorer(SubopReplayConnect* owner, void (SubopReplayConnect::*set)(bool), bool old)
        : m_owner(owner), m_set(set), m_old(old)
    {
    }
    ~FlagRestorer() { (m_owner->*m_set)(m_old); }
    // A copy would write the flag back a second time, at the end of its own scope.
    FlagRestorer(const FlagRestorer&) = delete;
    FlagRestorer& operator=(const FlagRestorer&) = delete;

private:
    SubopReplayConnect* m_owner;
    void (SubopReplayConnect::*m_set)(bool);
    bool m_old;
};

} // namespace

// ---- creation and the processor interface -------------------------------------------

#if TESSARO_BUILD32
void SubopReplayConnect::InitCreate(Velkor::PARAM* oper)
{
    OM_init_tagged_object(this, CONTEXT_ask_work_part());
    if (!oper) {
        // Nothing to replay: the processor stays inert. Raised, it goes with
        // the host's next update, since its creator never receives it.
        if (MACH__checking_level > 0) {
            UPDATE_log_object_to_delete(this);
            ERROR_internal(__FILE__, __LINE__, "Bad Operation");
        }
        // With checking off the caller keeps the processor. InitAnimation finds no path without an
        // operation, so the VCR actions return before they touch the tool.
        return;
    }
    // Must come before InitAnimation, which takes the path from m_oper.
    set_m_oper(oper);
    InitAnimation();
    auto* operation = dynamic_cast<Velkor::OPR*>(oper);
    // An operation without a tool, or a parameter object that is not an operation, leaves the
    // replay without a tool display; the drawing steps check for that.
    if (Velkor::CUTTER* cutter = operation ? OPR_ask_tool(operation) : nullptr)
        set_m_tool(ToolDisplayFactory::Create(cutter, ReplayToolDisplayMode));
}
#else
// Owner and navigator are kept as plain objects and cast back to their interfaces by GetOwner and
// Navigator on each use. Either may be null, and so may the result of the cast, so callers test
// for it.
void SubopReplayConnect::InitCreate(Velkor::CamBuilder::ISubopRootContainer* owner, ISubopNavigation* navigator)
{
    OM_init_tagged_object(this, CONTEXT_ask_work_part());
    set_m_owner(dynamic_cast<Velkor::OM::TaggedObject*>(owner));
    set_m_toolPath(owner ? owner->GetToolPath() : nullptr);
    set_m_subopNavigation(dynamic_cast<Velkor::OM::Object*>(navigator));
    set_m_useSingleStep(false);
}
#endif

bool SubopReplayConnect::HasModes() { return false; }

bool SubopReplayConnect::HasDisplay() { return false; }

// The mode is kept by SubopAnimateProc, which uses it to choose between this processor and the
// simulator.
void SubopReplayConnect::SetMode(int) {}

// A new speed takes effect with the next motion that becomes current, since the increments are
// worked out in SetActiveMotion; the motion being replayed keeps its own.
void SubopReplayConnect::SetSpeed(int speed)
{
    if (speed >= SlowestReplaySpeed && speed <= FastestReplaySpeed)
        set_m_speed(speed);
}

void SubopReplayConnect::SetTree(Velkor::UICOMP_tree_control* tree) { set_m_tree(tree); }

// StartRun and RemoveEvtProc switch the VCR buttons through this block, so it has to be set before
// the first action; without it EnableStopButton reports an assertion when checking is on.
void SubopReplayConnect::SetAnimationUiComp(Animation* block) { set_m_animationUiComp(block); }

#if TESSARO_BUILD32
// Without a navigator nothing is highlighted and no navigation status is set; the shared code
// tests for null and goes on.
ISubopNavigation* SubopReplayConnect::Navigator() const { return nullptr; }

ToolDisplay* SubopReplayConnect::GetTool() const { return m_tool; }

bool SubopReplayConnect::AnimateStopped() const { return false; }

bool SubopReplayConnect::UnrotatedTrackingOffset() const { return false; }
#else
ISubopNavigation* SubopReplayConnect::GetSubopNavigation() { return Navigator(); }

ISubopNavigation* SubopReplayConnect::Navigator() const { return dynamic_cast<ISubopNavigation*>(m_subopNavigation); }

Velkor::CamBuilder::ISubopRootContainer* SubopReplayConnect::GetOwner() const
{
    return dynamic_cast<Velkor::CamBuilder::ISubopRootContainer*>(m_owner);
}

// The event at which a 64-bit Step ends: AnimateProc stops once this is the current motion and its
// stop point is reached.
void SubopReplayConnect::SetTargetMotion(Velkor::PATH_event* motion) { set_m_targetMotion(motion); }

// The tool belongs to the navigator here, so this class must not delete it. Without a navigator
// the position still advances but nothing is drawn.
ToolDisplay* SubopReplayConnect::GetTool() const
{
    ISubopNavigation* navigator = Navigator();
    return navigator ? navigator->GetDisplayTool() : nullptr;
}

// While the flag is set, play moves on to the next motion without waiting for the tool to arrive.
bool SubopReplayConnect::AnimateStopped() const { return m_animateStop; }

// True means that SetActiveMotion applies a change of tracking offset as given, without turning it
// onto the tool axis.
bool SubopReplayConnect::UnrotatedTrackingOffset() const
{
    Velkor::CamBuilder::ISubopRootContainer* owner = GetOwner();
    return owner && owner->AskUnrotatedTrackingOffset();
}
#endif

Velkor::Cam::ISubop* SubopReplayConnect::GetSubop() const { return dynamic_cast<Velkor::Cam::ISubop*>(m_subop); }

namespace {

// Accepts 0, 1 and 2; the 3 passed to the exception is the first index past the end.
void CheckReplayIndex(int index)
{
    if (index < 0 || index > 2)
        Velkor::OM::ThrowIndexOutOfRange(index, 0, 3);
}

} // namespace

double SubopReplayConnect::ElementOf(const double (&values)[3], int index)
{
    CheckReplayIndex(index);
    return values[index];
}

// Changes one coordinate by handing the setter a whole new triple, so the write goes through the
// setter like the others. Index 1 with value 5 turns {1, 2, 3} into {1, 5, 3}.
void SubopReplayConnect::SetElement(void (SubopReplayConnect::*set)(const double (&)[3]), const double (&values)[3],
                                    int index, double value)
{
    CheckReplayIndex(index);
    double changed[3] = {values[0], values[1], values[2]};
    changed[index] = value;
    (this->*set)(changed);
}

double SubopReplayConnect::GetPosition(int index) const { return ElementOf(m_position, index); }
void SubopReplayConnect::SetPosition(int index, double value)
{
    SetElement(&SubopReplayConnect::set_m_position, m_position, index, value);
}
double SubopReplayConnect::GetToolAxis(int index) const { return ElementOf(m_toolAxis, index); }
void SubopReplayConnect::SetToolAxis(int index, double value)
{
    SetElement(&SubopReplayConnect::set_m_toolAxis, m_toolAxis, index, value);
}
double SubopReplayConnect::GetOffset(int index) const { return ElementOf(m_offset, index); }
void SubopReplayConnect::SetOffset(int index, double value)
{
    SetElement(&SubopReplayConnect::set_m_offset, m_offset, index, value);
}

#if !TESSARO_BUILD32
void SubopReplayConnect::SetUseSingleStep(bool single) { set_m_useSingleStep(single); }
#endif

// The setters take a reference to an array of three, while callers mostly hold a pointer. The copy
// bridges the two and also allows `value` to be another member's own storage.
void SubopReplayConnect::SetVector(void (SubopReplayConnect::*set)(const double (&)[3]), const double value[3])
{
    const double copy[3] = {value[0], value[1], value[2]};
    (this->*set)(copy);
}

void SubopReplayConnect::DoVcrAction(VCR_dialog_items_e code)
{
    // There is one handle for the work procedure. Were a second run started over it, the first
    // procedure would stay registered with nothing left to remove it by. This is also all that the
    // stop button needs.
    if (m_evtProc)
        RemoveEvtProc(false);
    switch (code) {
    case VCR_REWIND: GotoStart(true); break;
    case VCR_STEP_BACKWARD:
        StepBy(-1);
        break;
    case VCR_REVERSE_PLAY: Animate(-1); break;
    case VCR_PLAY: Animate(1); break;
    case VCR_STEP:
        StepBy(1);
        break;
    case VCR_FORWARD: GotoEnd(); break;
    default: break; // Stop: the running replay has gone above.
    }
}

#if TESSARO_BUILD32
void SubopReplayConnect::StepBy(int direction) { Step(direction); }

// The current motion is kept, but play without a sub-operation starts afresh: from the start of
// the path going forward, from its end going backward.
void SubopReplayConnect::DoReset() { set_m_subop(nullptr); }

void SubopReplayConnect::SetSelectedObjects(RING_list_s* list)
{
    // The last selected object that is a sub-operation; without one the
    // replay goes on where it stopped.
    Velkor::Cam::ISubop* subop = nullptr;
    // The entries must be OM objects: the static_cast does not check that, only the dynamic_cast
    // after it tells whether one is a sub-operation.
    for (int i = RING_ask_count(list) - 1; !subop && i >= 0; --i)
        subop = dynamic_cast<Velkor::Cam::ISubop*>(static_cast<Velkor::OM::Object*>(RING_ask_nth(list, i)));
    if (subop)
        SelectSubop(subop);
}
#else
// With single steps one click covers one motion, otherwise it runs to the boundary of a
// sub-operation.
void SubopReplayConnect::StepBy(int direction) { m_useSingleStep ? SingleStep(direction) : Step(direction); }

void SubopReplayConnect::DoReset(bool erase)
{
    set_m_subop(nullptr);
    ToolDisplay* tool = GetTool();
    if (erase && tool)
        tool->Undisplay();
    // With the motion forgotten, SelectSubop takes the replay to the first event of the
    // sub-operation instead of leaving it where it was.
    if (m_useSingleStep)
        set_m_currentMotion(nullptr);
}

// The list is only tested for null; its contents are not read. Without a list and without a
// sub-operation in replay, the choice is the last one selected in the navigator, then the owner's
// current one.
void SubopReplayConnect::SetSelectedObjects(Velkor::Cam::SubopList* list)
{
    ISubopNavigation* navigator = Navigator();
    // A sub-operation already being replayed goes on where it stopped.
    if (!list && !m_subop) {
        Velkor::Cam::ISubop* subop = nullptr;
        if (Velkor::Cam::SubopList* selected = navigator ? navigator->GetSelectedSubops() : nullptr) {
            subop = selected->Size() > 0 ? selected->Back() : nullptr;
            // The caller owns the list that the navigator returns; the sub-operation has been read
            // from it by now.
            delete selected;
        }
        Velkor::CamBuilder::ISubopRootContainer* owner = GetOwner();
        if (!subop && owner)
            subop = owner->GetCurrentSubop();
        // With nothing to replay, the navigator's selection is left as it is.
        if (!subop)
            return;
        SelectSubop(subop);
    }
    if (navigator)
        navigator->EmptySelection();
}
#endif

// The tool waits, hidden, at the end of the sub-operation's last event (with
// single steps: of its first, unless the replay is already in it).
void SubopReplayConnect::SelectSubop(Velkor::Cam::ISubop* subop)
{
    set_m_subop(SubopObject(subop));
    InitAnimation();
    Velkor::PATH_event* first = subop->GetFirstPathEvent();
    Velkor::PATH_event* last = subop->GetLastPathEvent();
    if (first && last) {
#if TESSARO_BUILD32
        const bool single = false;
#else
        const bool single = m_useSingleStep;
#endif
        // Has to be found out before SetToEndOfMotion below replaces the current motion.
        const bool inSubop = m_currentMotion && PATH_ask_event_subop(m_toolPath, m_currentMotion) == subop;
        if (!single) {
            // The position comes first: SetActiveMotion compares it with the two ends of the
            // motion to decide where in the motion the tool stands.
            SetToEndOfMotion(last, false);
            SetActiveMotion(last, 1);
        } else if (!inSubop) {
            SetToEndOfMotion(first, false);
            SetActiveMotion(first, 1);
        }
        // Animate and the steps look at this flag and bring the tool back on the screen before
        // they move it.
        set_m_visible(false);
    } else {
        // A sub-operation without events gives no place to stand. With m_subop cleared, the next
        // action looks for its own starting motion.
        set_m_position({0.0, 0.0, 0.0});
        set_m_stopPos({0.0, 0.0, 0.0});
        set_m_subop(nullptr);
    }
}

// ---- the path ---------------------------------------------------------------------------

bool SubopReplayConnect::InitAnimation()
{
#if TESSARO_BUILD32
    auto* operation = dynamic_cast<Velkor::OPR*>(m_oper);
    set_m_toolPath(operation ? OPR_ask_tool_path(operation) : nullptr);
#else
    Velkor::CamBuilder::ISubopRootContainer* owner = GetOwner();
    set_m_toolPath(owner ? owner->GetToolPath() : nullptr);
#endif
    // Each action calls this first, so it works on the path that the operation or owner holds at
    // that moment. On false the actions return without moving the tool.
    return m_toolPath != nullptr;
}

// When true, a motion that comes right after a tracking-point change is passed over as a place to
// start from or go on to.
bool SubopReplayConnect::SkipsMotionAfterTrackingChange() const
{
#if TESSARO_BUILD32
    return false;
#else
    Velkor::CamBuilder::ISubopRootContainer* owner = GetOwner();
    return owner && owner->AskSkipMotionAfterTrackingChange();
#endif
}

// Looks from the event in `direction` for the first event that counts. With the order change, 613,
// A, B and direction -1, A gives true and B false, since A lies between B and the change. A change
// itself, and an event with nothing beyond it, give false.
bool SubopReplayConnect::FollowsTpChange(Velkor::PATH_event* event, int direction) const
{
    if (!event || IsTrackingChange(PATH_ask_event_type(m_toolPath, event)))
        return false;
    for (Velkor::PATH_event* other = PATH_ask_adjacent_event(m_toolPath, event, direction); other;
         other = PATH_ask_adjacent_event(m_toolPath, other, direction)) {
        const int type = PATH_ask_event_type(m_toolPath, other);
        // Events of these two types do not separate a motion from the change, so the search looks
        // past them.
        if (type == 613 || type == 614)
            continue;
        return IsTrackingChange(type);
    }
    return false;
}

// Forward, the result lies after `event`, so passing the current motion moves on by one. Backward,
// `event` itself is a candidate, which is why AnimateProc passes the motion before the current
// one; there, motions after a tracking-point change are passed over whatever `skip` says.
Velkor::PATH_event* SubopReplayConnect::GetMotionEvent(Velkor::PATH_event* event, int direction, bool skip) const
{
    if (direction == 1) {
        event = PATH_ask_nearest_event_of_type(m_toolPath, event, Velkor::PATH_MOTION_EVENT, 1);
        if (!skip)
            return event;
    }
    return MotionFrom(event, direction, true);
}

// The first motion at or beyond `event` in `direction`; with `skip`, not one
// that comes right after a tracking-point change.
Velkor::PATH_event* SubopReplayConnect::MotionFrom(Velkor::PATH_event* event, int direction, bool skip) const
{
    if (!event)
        return nullptr;
    Velkor::PATH_event* motion = PATH_ask_nearest_event_of_type(m_toolPath, event, Velkor::PATH_MOTION_EVENT, 0);
    if (!motion)
        motion = PATH_ask_nearest_event_of_type(m_toolPath, event, Velkor::PATH_MOTION_EVENT, direction);
    // Every candidate is tested again, since the path may have several changes with one motion
    // after each. When the motions run out, the result is null.
    while (motion && skip && FollowsTpChange(motion, -1))
        motion = PATH_ask_adjacent_motion(m_toolPath, motion, direction);
    return motion;
}

// Takes the nearest neighbour that has events. If none has, it returns the last one visited, which
// is empty, and null only if there is no neighbour at all; callers therefore test both the result
// and its events.
Velkor::Cam::ISubop* SubopReplayConnect::FindPrevOrNextSubop(int direction) const
{
    Velkor::Cam::ISubop* current = GetSubop();
    Velkor::Cam::ISubop* visited = nullptr;
    for (Velkor::Cam::ISubop* subop = current ? (direction > 0 ? current->GetNextSubop() : current->GetPreviousSubop())
                                              : nullptr;
         subop; subop = direction > 0 ? subop->GetNextSubop() : subop->GetPreviousSubop()) {
        visited = subop;
        if (subop->GetFirstPathEvent() || subop->GetLastPathEvent())
            return subop;
    }
    return visited;
}

// Where a sub-operation without motions sits in the path: the last motion of
// the sub-operations before it (side -1), or the first motion of those after
// it (side 1). Null when there is no such motion.
Velkor::PATH_event* SubopReplayConnect::NeighbourSubopMotion(int side) const
{
    Velkor::Cam::ISubop* current = GetSubop();
    for (Velkor::Cam::ISubop* subop = current ? (side > 0 ? current->GetNextSubop() : current->GetPreviousSubop())
                                              : nullptr;
         subop; subop = side > 0 ? subop->GetNextSubop() : subop->GetPreviousSubop()) {
        if (!subop->HasMotions())
            continue;
        // The search starts from the event nearest to the current sub-operation, and a motion
        // right after a tracking-point change counts here too.
        return side > 0 ? MotionFrom(subop->GetFirstPathEvent(), 1, false)
                        : MotionFrom(subop->GetLastPathEvent(), -1, false);
    }
    return nullptr;
}

// Where the tool stands once `event` is done.
bool SubopReplayConnect::EndOf(Velkor::PATH_event* event, double point[3]) const
{
    double axis[3];
    return event && PATH_ask_tool_after_event(m_toolPath, event, point, axis);
}

// Where the tool stops when it has gone through `event` in `direction`:
// forward its end, backward where it stood before it.
void SubopReplayConnect::StopPointOf(Velkor::PATH_event* event, int direction, double point[3]) const
{
    // EndOf leaves the point alone when there is no event. Going backward through the first event
    // of the path thus gives the origin, the same start that SetActiveMotion assumes for a first
    // motion.
    vec3::Put(vec3::Origin, point);
    // An event that is not a motion has the same stop point in both directions.
    if (direction > 0 || PATH_ask_event_type(m_toolPath, event) != Velkor::PATH_MOTION_EVENT) {
        EndOf(event, point);
        return;
    }
    EndOf(PATH_ask_adjacent_event(m_toolPath, event, -1), point);
}

bool SubopReplayConnect::AtEndOfCurrentMotion() const
{
    double end[3];
    double axis[3];
    // A motion whose end cannot be found counts as finished; otherwise play would wait at it for
    // ever.
    if (!PATH_ask_motion_end(m_toolPath, m_currentMotion, end, axis))
        return true;
    return vec3::Distance(vec3::Of(m_position), vec3::Of(end)) <= ReplayArrivalTolerance;
}

// ---- making a motion the current one ---------------------------------------------------

void SubopReplayConnect::HighlightSubop(Velkor::Cam::ISubop* subop)
{
    set_m_highlighting(true);
    // Drops the flag even when the navigator throws.
    FlagRestorer restore(this, &SubopReplayConnect::set_m_highlighting, false);
    ISubopNavigation* navigator = Navigator();
    if (navigator && subop)
        navigator->HighlightSubop(subop);
}

// Makes an event current and prepares its increments. The tool must already stand at one end of
// the motion, since the position decides from which end it is replayed; `direction` tells which
// end to compare with after a change of tracking offset: 1 the start, otherwise the end.
void SubopReplayConnect::SetActiveMotion(Velkor::PATH_event* event, int direction)
{
    set_m_currentMotion(event);
    if (!event || !m_toolPath)
        return;
    Velkor::Cam::ISubop* subop = PATH_ask_event_subop(m_toolPath, event);
    // The flag opens this branch even when the sub-operation is unchanged, so a highlight that was
    // held back is made up for by the next call that may highlight.
    if (subop != GetSubop() || m_wrongSubopHighlighted) {
        set_m_subop(SubopObject(subop));
        // A change the navigator was not shown leaves it showing the wrong one.
        if (m_suppressHighlight) {
            set_m_wrongSubopHighlighted(true);
        } else {
            HighlightSubop(subop);
            set_m_wrongSubopHighlighted(false);
        }
    }
    Velkor::CEVENT_motion_s motion{};
    // An event that is not a motion stays current with the increments of the motion before;
    // CalculateNewPosition leaves the tool still for it.
    if (!CEVENT_ask_data(PATH_entity_event_to_cevent(m_toolPath, event), Velkor::PATH_MOTION_EVENT, &motion))
        return;
    vec3::Put(UprightIfZero(vec3::Of(motion.endAxis)), motion.endAxis);

    // The start is not read from the motion but taken from the end of the motion before. The first
    // motion has none and starts at the origin with an upright tool.
    double start[3] = {0.0, 0.0, 0.0};
    double startAxis[3] = {0.0, 0.0, 1.0};
    if (Velkor::PATH_event* previous =
            PATH_ask_nearest_event_of_type(m_toolPath, event, Velkor::PATH_MOTION_EVENT, -1))
        PATH_ask_motion_end(m_toolPath, previous, start, startAxis);
    vec3::Put(vec3::Of(start), motion.startPoint);
    vec3::Put(UprightIfZero(vec3::Of(startAxis)), motion.startAxis);

    double offset[3];
    // Reads the events before m_currentMotion, which therefore had to be set above. `delta` is the
    // change since the last motion made current, and the new offset is stored for the next
    // comparison.
    GetCurrentTrackPointOffset(offset);
    Vec delta = vec3::Sub(vec3::Of(offset), vec3::Of(m_tpOffset));
    SetVector(&SubopReplayConnect::set_m_tpOffset, offset);

    // The end of the motion from which the tool sets out in this direction.
    const Vec reference = vec3::Of(direction == 1 ? motion.startPoint : motion.endPoint);
    const Vec axis = vec3::Of(direction == 1 ? motion.startAxis : motion.endAxis);
    if (!UnrotatedTrackingOffset()) {
        // The offset is given in the tool's frame: turn it onto the tool axis.
        if (vec3::Distance(axis, {0.0, 0.0, -1.0}) <= ReplaySameTolerance) {
            // Straight down, the cross product with Z vanishes and gives no axis to turn about, so
            // this case is handled apart.
            delta = vec3::Scale(-1.0, delta);
        } else {
            double rotation[9];
            const Vec turnAxis = vec3::Cross(vec3::ZAxis, axis);
            // Turns Z onto the tool axis: for the axis (1, 0, 0) that is 90 degrees about Y, and a
            // change of (0, 0, 5) becomes (5, 0, 0). The clamp keeps rounding from pushing the
            // cosine past 1, where acos gives NaN.
            MTX3_rot_about_axis(turnAxis.data(), std::acos(std::clamp(vec3::Dot(vec3::Unit(axis), vec3::ZAxis), -1.0, 1.0)),
                                rotation);
            MTX3_vec_multiply(delta.data(), rotation, delta.data());
        }
    }
    // The position moves only if the change of offset explains the gap. From (10, 0, 0) with a
    // change of (0, 0, 5), a motion starting at (10, 0, 5) takes the tool there; one starting at
    // (30, 0, 0) leaves it where it is.
    if (vec3::Distance(vec3::Add(vec3::Of(m_position), delta), reference) <= ReplaySameTolerance)
        SetVector(&SubopReplayConnect::set_m_position, reference.data());

    if (ToolDisplay* tool = GetTool())
        OM_set_reals(tool, ToolDisplay::m_toolOffsetAttId, 0, 3, offset);
    // Has to come before the angle and the axial part are set below, since it writes the
    // m_maxAngle and m_totalOffset they start from.
    ComputeDeltas(motion);

    const bool atEnd = vec3::Distance(vec3::Of(m_position), vec3::Of(motion.endPoint)) <= ReplaySameTolerance;
    if (motion.kind == Velkor::PATH_LINEAR_MOTION) {
        SetVector(&SubopReplayConnect::set_m_toolAxis, atEnd ? motion.endAxis : motion.startAxis);
    } else if (IsArc(motion.kind)) {
        // Playing backward starts from the end.
        set_m_angle(atEnd ? m_maxAngle : 0.0);
#if !TESSARO_BUILD32
        // The axial part covered so far: all of it when the tool stands at the end, none at the
        // start.
        const double none[3] = {0.0, 0.0, 0.0};
        SetVector(&SubopReplayConnect::set_m_actualOffset, atEnd ? m_totalOffset : none);
#endif
    }
}

// ---- increments -------------------------------------------------------------------------

int SubopReplayConnect::StepCount(double length) const
{
    const double viewLength = DSS_ask_length_in_view(DSS_VIEW_ask_work_vseq(), 0.5);
    // The increment depends on the zoom as well as the speed. With a view length of 200 and speed
    // 5 it is 50; a motion of 120 then gets floor(2.4 + 0.5) = 2 increments.
    const double increment = viewLength * m_speed * m_speed * 0.01;
    // No view, or no speed yet: the whole motion in one increment.
    if (!(increment > 0.0) || !std::isfinite(increment))
        return 1;
    const double count = std::floor(std::fabs(length) / increment + 0.5);
    // Callers divide by the count, so a motion much shorter than an increment still gets 1. The
    // upper bound also keeps the cast within the range of int.
    return static_cast<int>(std::clamp(count, 1.0, MostReplayIncrements));
}

// Divides a motion into equal increments and stores them in the members that CalculateNewPosition
// reads. They always describe the way from start to end; the direction of play is applied there.
// The motion must carry the start point and axis that SetActiveMotion fills in.
void SubopReplayConnect::ComputeDeltas(const Velkor::CEVENT_motion_s& motion)
{
    const Vec start = vec3::Of(motion.startPoint);
    const Vec end = vec3::Of(motion.endPoint);
    const Vec center = vec3::Of(motion.center);
    const Vec normal = vec3::Of(motion.arcAxis);
    const double radius = motion.radius;
    const double zero[3] = {0.0, 0.0, 0.0};
    if (motion.kind == Velkor::PATH_LINEAR_MOTION) {
        const Vec chord = vec3::Sub(end, start);
        const int count = StepCount(vec3::Length(chord));
        // From (0, 0, 0) to (100, 0, 0) in 4 increments gives (25, 0, 0). A motion without length
        // keeps a zero offset, though its tool axis may still turn.
        const Vec offset = vec3::Length(chord) <= ReplaySameTolerance ? vec3::Origin : vec3::Scale(1.0 / count, chord);
        SetVector(&SubopReplayConnect::set_m_offset, offset.data());
        const Vec axis0 = vec3::Of(motion.startAxis);
        const Vec axis1 = vec3::Of(motion.endAxis);
        // The tool turns evenly along the line: from (0, 0, 1) to (1, 0, 0) in 4 increments it is
        // 22.5 degrees each, about (0, 1, 0). Taking the angle from the dot product relies on axes
        // of unit length.
        if (vec3::Distance(axis1, axis0) > ReplaySameTolerance) {
            SetVector(&SubopReplayConnect::set_m_axisRotAxis, vec3::Cross(axis0, axis1).data());
            set_m_axisDeltaAngle(std::acos(std::clamp(vec3::Dot(axis0, axis1), -1.0, 1.0)) / count);
        } else {
            // Otherwise the turn of an earlier motion would go on through this one.
            set_m_axisDeltaAngle(0.0);
        }
        return;
    }
    if (!IsArc(motion.kind))
        return;
    // An arc without a radius has no increments: the replay passes it at once.
    if (std::fabs(radius) <= ReplaySameTolerance) {
        // The zero is the mark by which CalculateNewPosition recognises such an arc.
        set_m_radius(0.0);
        return;
    }
    const bool helical = motion.kind == Velkor::PATH_HELICAL_MOTION || motion.kind == Velkor::PATH_HELICAL_MOTION_2;
    Vec lift = vec3::Origin;
    double angle = 0.0;
    Vec xAxis;
    Vec yAxis;
    if (helical) {
        // The axial part of the move, from the start's level to the centre's.
        lift = vec3::Scale(-vec3::Dot(normal, vec3::Sub(start, center)) / vec3::Dot(normal, normal), normal);
        // Adding the lift leaves only the radial part of the start. With the centre at the origin,
        // the normal Z and the start at (10, 0, -20), the lift is (0, 0, 20) and x is (1, 0, 0);
        // the circle begins at level -20 and the lift carries it to 0.
        xAxis = vec3::Unit(vec3::Add(vec3::Sub(start, center), lift));
        yAxis = vec3::Cross(normal, xAxis);
        // Taken from the revolutions, because the end point cannot tell how many turns were made:
        // 1.5 revolutions are 3 pi. The sign gives the sense of turning, negative for the first
        // helical kind.
        angle = motion.revolutions * 2.0 * std::numbers::pi;
        if (motion.kind == Velkor::PATH_HELICAL_MOTION)
            angle = -angle;
    } else {
        xAxis = vec3::Unit(vec3::Sub(start, center));
        // The angle is measured from the start's radius towards y. With the normal Z, a start at
        // (10, 0, 0) and an end at (0, 10, 0) about the origin, it is +pi/2; an end on the other
        // side gives a negative angle.
        yAxis = vec3::Cross(normal, xAxis);
        const Vec toEnd = vec3::Sub(end, center);
        angle = std::atan2(vec3::Dot(yAxis, toEnd), vec3::Dot(xAxis, toEnd));
    }
    // Arc length; StepCount ignores its sign, while m_deltaAngle below keeps it.
    const int count = StepCount(angle * radius);
    SetVector(&SubopReplayConnect::set_m_center, vec3::Sub(center, lift).data());
    SetVector(&SubopReplayConnect::set_m_vectorX, xAxis.data());
    SetVector(&SubopReplayConnect::set_m_vectorY, yAxis.data());
    set_m_radius(radius);
    set_m_maxAngle(angle);
    set_m_deltaAngle(angle / count);
#if !TESSARO_BUILD32
    SetVector(&SubopReplayConnect::set_m_totalOffset, helical ? lift.data() : zero);
#endif
    // A plain arc writes zero, or the axial part of an earlier helix would lift it off its plane.
    SetVector(&SubopReplayConnect::set_m_offset, helical ? vec3::Scale(1.0 / count, lift).data() : zero);
}

// Moves the tool by one increment in m_direction, without drawing it. The last increment of a
// motion takes its end from the path, so rounding does not carry over into the next motion.
void SubopReplayConnect::CalculateNewPosition()
{
    const int direction = m_direction;
    const int kind = PATH_ask_motion_kind(m_toolPath, m_currentMotion);
    if (kind < 0)
        return; // not a motion: the tool stays
    if (kind == Velkor::PATH_LINEAR_MOTION) {
        // The last increment lands on the end itself, with the end's axis.
        double target[3];
        StopPointOf(m_currentMotion, direction, target);
        // With an offset of length 25 and the target at 100, the tool goes 25, 50, 75 and then, as
        // the 25 left is no more than one increment, to the target itself.
        if (vec3::Distance(vec3::Of(m_position), vec3::Of(target)) <=
            vec3::Length(vec3::Of(m_offset)) + ReplaySameTolerance) {
            MoveToMotionEnd(direction, true);
            return;
        }
        SetVector(&SubopReplayConnect::set_m_position,
                  vec3::Add(vec3::Of(m_position), vec3::Scale(direction, vec3::Of(m_offset))).data());
        if (std::fabs(m_axisDeltaAngle) > ReplaySameTolerance) {
            double rotation[9];
            // Turned in a copy, so that the member changes through its setter.
            double axis[3] = {m_toolAxis[0], m_toolAxis[1], m_toolAxis[2]};
            MTX3_rot_about_axis(m_axisRotAxis, direction * m_axisDeltaAngle, rotation);
            MTX3_vec_multiply(axis, rotation, axis);
            SetVector(&SubopReplayConnect::set_m_toolAxis, axis);
        }
        return;
    }
    // What has no increments is passed at once, and the tool keeps its axis.
    if (!IsArc(kind) || std::fabs(m_radius) <= ReplaySameTolerance) {
        MoveToMotionEnd(direction, false);
        return;
    }
    const double angle = m_angle + direction * m_deltaAngle;
    // The last increment lands on the end itself, whatever the arc's rounding.
    const bool through = direction > 0 ? std::fabs(angle) >= std::fabs(m_maxAngle) - ReplaySameTolerance
                                       : angle * m_maxAngle <= ReplaySameTolerance;
    // Forward, the magnitudes are compared, so arcs of either sign end properly. Backward, the
    // product reaches zero when the angle is back at the start: with a sweep of -1.5 and
    // increments of -0.5, a step back from -0.5 gives 0 and ends the arc.
    if (through) {
        set_m_angle(direction > 0 ? m_maxAngle : 0.0);
        MoveToMotionEnd(direction, false);
        return;
    }
    set_m_angle(angle);
#if TESSARO_BUILD32
    // The axial part reached so far follows from the angle: one increment's
    // part for each angle increment.
    const Vec actual = vec3::Scale(angle / m_deltaAngle, vec3::Of(m_offset));
#else
    const Vec actual = vec3::Add(vec3::Of(m_actualOffset), vec3::Scale(direction, vec3::Of(m_offset)));
    SetVector(&SubopReplayConnect::set_m_actualOffset, actual.data());
#endif
    // Worked out anew from the angle each time rather than added to the last position, so the tool
    // stays on the radius however many increments there are. Angle 0 gives the start's radius,
    // pi/2 the y direction.
    const Vec onCircle = vec3::Add(vec3::Scale(std::cos(angle), vec3::Of(m_vectorX)),
                                   vec3::Scale(std::sin(angle), vec3::Of(m_vectorY)));
    SetVector(&SubopReplayConnect::set_m_position,
              vec3::Add(vec3::Add(vec3::Of(m_center), vec3::Scale(m_radius, onCircle)), actual).data());
}

// Puts the tool at the end of the current motion (forward) or where it
// started (backward), with the axis there when `withAxis`. A motion the
// replay cannot divide is passed this way at once.
void SubopReplayConnect::MoveToMotionEnd(int direction, bool withAxis)
{
    double point[3];
    StopPointOf(m_currentMotion, direction, point);
    SetVector(&SubopReplayConnect::set_m_position, point);
    if (!withAxis)
        return;
    double end[3];
    double axis[3] = {0.0, 0.0, 1.0};
    // Going backward, the axis at the start of this motion is the one at the end of the motion
    // before; without one the tool stands upright.
    Velkor::PATH_event* motion = direction > 0 ? m_currentMotion
                                               : PATH_ask_nearest_event_of_type(m_toolPath, m_currentMotion,
                                                                                Velkor::PATH_MOTION_EVENT, -1);
    // Only the axis is used from here; the point was already set from StopPointOf.
    if (motion)
        PATH_ask_motion_end(m_toolPath, motion, end, axis);
    SetVector(&SubopReplayConnect::set_m_toolAxis, UprightIfZero(vec3::Of(axis)).data());
}

// Gives the offset in force at the current motion: that of the nearest tracking-point change
// before it, or the tool's own when there is none, or zero without a tool. Earlier changes do not
// add up, so the search ends at the first one found.
void SubopReplayConnect::GetCurrentTrackPointOffset(double offset[3])
{
    vec3::Put(vec3::Origin, offset);
    if (ToolDisplay* tool = GetTool())
        tool->AskToolOffset(offset);
    for (Velkor::PATH_event* event = PATH_ask_adjacent_event(m_toolPath, m_currentMotion, -1); event;
         event = PATH_ask_adjacent_event(m_toolPath, event, -1)) {
        const int type = PATH_ask_event_type(m_toolPath, event);
        if (!IsTrackingChange(type))
            continue;
        Velkor::CEVENT_tracking_s tracking{};
        if (CEVENT_ask_data(PATH_entity_event_to_cevent(m_toolPath, event), type, &tracking))
            vec3::Put(vec3::Of(tracking.offset), offset);
        return;
    }
}

// Puts the tool where it stands after the event, but works out no increments; SetActiveMotion must
// follow when the event is a new one. If the path gives no tool position, the event becomes
// current and the tool stays.
void SubopReplayConnect::SetToEndOfMotion(Velkor::PATH_event* event, bool show)
{
    set_m_currentMotion(event);
    double point[3];
    double axis[3];
    if (!event || !PATH_ask_tool_after_event(m_toolPath, event, point, axis))
        return;
    vec3::Put(UprightIfZero(vec3::Of(axis)), axis);
    if (ToolDisplay* tool = GetTool()) {
        double offset[3];
        GetCurrentTrackPointOffset(offset);
        // Set before the tool is displayed, so that it is drawn with the offset in force at this
        // event.
        OM_set_reals(tool, ToolDisplay::m_toolOffsetAttId, 0, 3, offset);
        if (show)
            tool->Display(point, axis);
        else
            tool->Undisplay();
    }
    SetVector(&SubopReplayConnect::set_m_position, point);
    SetVector(&SubopReplayConnect::set_m_toolAxis, axis);
}

void SubopReplayConnect::DrawTool()
{
    if (ToolDisplay* tool = GetTool())
        tool->Display(m_position, m_toolAxis);
}

// ---- the actions ---------------------------------------------------------------------------

void SubopReplayConnect::GotoStart(bool show)
{
    if (!InitAnimation())
        return;
    // Rewind leaves the tool at the end of the first motion chosen here, not at its start, because
    // SetToEndOfMotion places it.
    Velkor::PATH_event* motion = MotionFrom(PATH_ask_first_event(m_toolPath), 1, SkipsMotionAfterTrackingChange());
    if (!motion)
        return;
    SetToEndOfMotion(motion, show);
    // Takes the old value before the next line changes it. With `show` false the navigator is not
    // called, and SetActiveMotion notes that its highlight is out of date.
    FlagRestorer restore(this, &SubopReplayConnect::set_m_suppressHighlight, m_suppressHighlight);
    set_m_suppressHighlight(!show);
    try {
        SetActiveMotion(motion, 1);
    } catch (Velkor::Error::Exception& error) {
        error.AddLocation(__FILE__, __LINE__);
        throw;
    }
}

void SubopReplayConnect::GotoEnd()
{
    if (!InitAnimation())
        return;
    // The last motion counts even right after a tracking-point change, so the tool reaches the
    // true end of the path.
    Velkor::PATH_event* motion = MotionFrom(PATH_ask_last_event(m_toolPath), -1, false);
    if (!motion)
        return;
    SetToEndOfMotion(motion, true);
    SetActiveMotion(motion, 1);
}

void SubopReplayConnect::Animate(int direction)
{
    if (!InitAnimation())
        return;
    // The work procedure reads the direction on every call, so it is set before the run starts.
    set_m_direction(direction);
    Velkor::Cam::ISubop* subop = GetSubop();
    // These are the cases in which there is no motion to go on from.
    if (!m_currentMotion || !subop || !subop->HasMotions()) {
        // Play starts where the sub-operation sits in the path: at the end of
        // the last motion before it (at the path's start when there is none).
        // Without a sub-operation, at the start going forward, at the end going backward.
        Velkor::PATH_event* motion = subop ? NeighbourSubopMotion(-1) : nullptr;
        if (!motion)
            motion = direction > 0 || subop
                         ? MotionFrom(PATH_ask_first_event(m_toolPath), 1, SkipsMotionAfterTrackingChange())
                         : MotionFrom(PATH_ask_last_event(m_toolPath), -1, false);
        if (!motion)
            return;
        SetToEndOfMotion(motion, true);
        SetActiveMotion(motion, direction);
        set_m_visible(true);
    }
    // After SelectSubop the tool is hidden; it comes back at the end of the current motion, and
    // play goes on from there.
    if (!m_visible) {
        set_m_visible(true);
        SetToEndOfMotion(m_currentMotion, true);
    }
    // Play has no stop point; it runs to the end of the path in its direction unless it is
    // stopped.
    set_m_stopPosUsed(false);
    StartRun(&SubopReplayConnect::StaticAnimateProc, true);
}

// Runs to the end of the sub-operation going forward, or to its start going backward. A tool
// already standing there is taken into the neighbouring sub-operation first, so that each step
// moves on.
void SubopReplayConnect::Step(int direction)
{
    if (!InitAnimation())
        return;
    set_m_direction(direction);
    Velkor::Cam::ISubop* subop = GetSubop();
    // A sub-operation without motions is stepped on from where it sits.
    if (!m_currentMotion || !subop) {
        // With no place to go on from, the step starts at the first motion of the first
        // sub-operation that has one.
        Velkor::Cam::ISubop* first = PATH_ask_event_subop(m_toolPath, PATH_ask_first_event(m_toolPath));
        while (first && !first->HasMotions())
            first = first->GetNextSubop();
        if (!first)
            return;
        Velkor::PATH_event* motion = MotionFrom(first->GetFirstPathEvent(), 1, false);
        SetToEndOfMotion(motion, true);
        SetActiveMotion(motion, direction);
        set_m_visible(true);
        // SetActiveMotion has just set the sub-operation from the motion, so it is read again.
        subop = GetSubop();
        if (!subop)
            return;
    }
    if (!m_visible) {
        set_m_visible(true);
        SetToEndOfMotion(m_currentMotion, true);
    }
    const Vec position = vec3::Of(m_position);
    double point[3];
    if (direction > 0) {
        // At the end of the sub-operation: on to the next one that has events.
        if (EndOf(subop->GetLastPathEvent(), point) &&
            vec3::Distance(position, vec3::Of(point)) <= ReplaySameTolerance) {
            subop = FindPrevOrNextSubop(1);
            // The neighbour returned may be one without events, and then there is nothing to step
            // through.
            if (!subop || !subop->GetLastPathEvent())
                return;
            Velkor::PATH_event* first = subop->GetFirstPathEvent();
            if (FollowsTpChange(first, -1))
                first = GetMotionEvent(first, 1, false);
            if (!first)
                return;
            SetActiveMotion(first, 1);
        }
#if TESSARO_BUILD32
        // Without a target motion the step ends where the sub-operation does.
        EndOf(subop->GetLastPathEvent(), point);
#else
        // The step ends here; AnimateProc takes the events between one after the other.
        set_m_targetMotion(subop->GetLastPathEvent());
#endif
    } else {
        // Tested before the position: without an earlier sub-operation that has events, no step
        // back starts, wherever the tool stands in this one.
        Velkor::Cam::ISubop* previous = FindPrevOrNextSubop(-1);
        if (!previous || !previous->GetLastPathEvent())
            return;
        // At the start of the sub-operation: back into the one before it.
        StopPointOf(subop->GetFirstPathEvent(), -1, point);
        if (vec3::Distance(position, vec3::Of(point)) <= ReplaySameTolerance) {
            subop = previous;
            SetActiveMotion(subop->GetLastPathEvent(), -1);
        }
#if TESSARO_BUILD32
        StopPointOf(subop->GetFirstPathEvent(), -1, point);
#else
        // Belongs to the sub-operation before when the tool stood at the start of this one.
        set_m_targetMotion(subop->GetFirstPathEvent());
#endif
    }
#if !TESSARO_BUILD32
    // The tool stops at the end of each event in turn until the target's.
    StopPointOf(m_currentMotion, direction, point);
#endif
    // In the 64-bit build this is only the first stop, at the current event; AnimateProc moves it
    // on until the target motion is reached.
    SetVector(&SubopReplayConnect::set_m_stopPos, point);
    set_m_stopPosUsed(true);
    // With `running` false the moving buttons stay usable during the step; pressing one ends it
    // through DoVcrAction.
    StartRun(&SubopReplayConnect::StaticAnimateProc, false);
}

#if !TESSARO_BUILD32
void SubopReplayConnect::SingleStep(int direction)
{
    if (!InitAnimation())
        return;
    set_m_direction(direction);
    Velkor::Cam::ISubop* subop = GetSubop();
    if (!m_currentMotion || !subop || !subop->HasMotions()) {
        // The tool enters from the side it comes from: forward, from the last motion before the
        // empty sub-operation; backward, from the first one after it. Without such a motion the
        // step becomes a rewind.
        Velkor::PATH_event* motion = NeighbourSubopMotion(-direction);
        if (!motion) {
            GotoStart(true);
            return;
        }
        SetToEndOfMotion(motion, true);
        SetActiveMotion(motion, direction);
        set_m_visible(true);
    }
    if (!m_currentMotion)
        return;
    if (!m_visible) {
        set_m_visible(true);
        SetToEndOfMotion(m_currentMotion, true);
    }
    double stop[3];
    if (direction < 0) {
        Velkor::PATH_event* previous = PATH_ask_adjacent_motion(m_toolPath, m_currentMotion, -1);
        if (!previous)
            return;
        // A motion right after a tracking-point change is not a stop of its own, so the step goes
        // one motion further back.
        if (FollowsTpChange(m_currentMotion, -1)) {
            SetActiveMotion(previous, -1);
            previous = PATH_ask_adjacent_motion(m_toolPath, previous, -1);
            if (!previous)
                return;
        }
        // A motion starts where the one before it ended: stepping back through the third motion
        // stops at the end of the second.
        EndOf(previous, stop);
    } else if (!AtEndOfCurrentMotion()) {
        // A step from inside a motion finishes that motion.
        EndOf(m_currentMotion, stop);
    } else {
        // The tool is at the end of the current motion, so the step covers the following one, or
        // the one after that when it comes right after a tracking-point change.
        Velkor::PATH_event* next = GetMotionEvent(m_currentMotion, 1, SkipsMotionAfterTrackingChange());
        if (next && FollowsTpChange(next, -1))
            next = PATH_ask_adjacent_motion(m_toolPath, next, 1);
        if (!next)
            return;
        SetActiveMotion(next, 1);
        EndOf(next, stop);
    }
    SetVector(&SubopReplayConnect::set_m_stopPos, stop);
    set_m_stopPosUsed(true);
    StartRun(&SubopReplayConnect::StaticAnimateProcSingleStep, true);
}
#endif

// Expects that no run is registered, which DoVcrAction sees to. PrepareAnimation is paired with
// the CleanupAnimation in RemoveEvtProc. The procedure gets a bare pointer to this object, so it
// must be removed before the object goes.
void SubopReplayConnect::StartRun(bool (*procedure)(void*), bool running)
{
    if (ToolDisplay* tool = GetTool())
        tool->PrepareAnimation();
    set_m_evtProc(EVT_add_workproc(procedure, this));
    EnableStopButton(running, false);
}

// Ends a run and draws the tool once more where it stopped. `refresh` is passed on to the
// navigator and is true when play reaches an end of the path or a run fails.
void SubopReplayConnect::RemoveEvtProc(bool refresh)
{
    if (m_evtProc)
        EVT_remove_workproc(m_evtProc);
    // A null handle means that no run is under way; DoVcrAction, RunIncrement and
    // implement_destroy rely on it.
    set_m_evtProc(nullptr);
    if (ToolDisplay* tool = GetTool()) {
        tool->CleanupAnimation();
        tool->Display(m_position, m_toolAxis);
    }
    EnableStopButton(false, refresh);
}

// Stop and the moving buttons are switched against each other: while `running` only Stop can be
// pressed. The navigator is locked for the same time, and the refresh is asked for only when the
// run is over.
void SubopReplayConnect::EnableStopButton(bool running, bool refresh)
{
    static constexpr VCR_dialog_items_e moving[] = {VCR_REWIND, VCR_STEP_BACKWARD, VCR_REVERSE_PLAY,
                                                    VCR_PLAY,   VCR_STEP,          VCR_FORWARD};
    if (Animation* block = GetAnimUiComp()) {
        block->ArraySetVcrButtonSensitivity(!running, static_cast<int>(std::size(moving)), moving);
        block->SetVcrButtonSensitivity(running, VCR_STOP);
    } else if (MACH__checking_level > 0) {
        ERROR_assertion_failed(__FILE__, __LINE__, "this->GetAnimUiComp () != NULL");
    }
    if (ISubopNavigation* navigator = Navigator())
        navigator->SetSubopNavStatus(!running, !running && refresh);
}

// ---- the work procedures ------------------------------------------------------------------

bool SubopReplayConnect::StaticAnimateProc(void* processor)
{
    // True tells the host that the procedure is done, which is also the answer without a
    // processor.
    return !processor || static_cast<SubopReplayConnect*>(processor)->RunIncrement(&SubopReplayConnect::AnimateProc);
}

#if !TESSARO_BUILD32
bool SubopReplayConnect::StaticAnimateProcSingleStep(void* processor)
{
    return !processor ||
           static_cast<SubopReplayConnect*>(processor)->RunIncrement(&SubopReplayConnect::AnimateProcSingleStep);
}
#endif

// A failure ends the run: the buttons come back and the navigator, which
// tells its dialog as at the path's end, before the failure passes on.
bool SubopReplayConnect::RunIncrement(bool (SubopReplayConnect::*increment)())
{
    try {
        return (this->*increment)();
    } catch (Velkor::Error::Exception& failure) {
        failure.AddLocation(__FILE__, __LINE__);
        // The increment may have ended the run itself before it failed, for instance in the
        // GotoEnd that follows the removal.
        if (m_evtProc)
            RemoveEvtProc(true);
        throw;
    }
}

// One call of a play or step run: it checks for the stop point, changes motion if the current one
// is finished, then moves and draws the tool. It returns true only after RemoveEvtProc has put the
// buttons back, and false while the run goes on.
bool SubopReplayConnect::AnimateProc()
{
    if (!m_currentMotion) {
        RemoveEvtProc(false);
        return true;
    }
    const bool skip = SkipsMotionAfterTrackingChange();
    if (m_stopPosUsed && vec3::Distance(vec3::Of(m_position), vec3::Of(m_stopPos)) <= ReplayArrivalTolerance) {
#if TESSARO_BUILD32
        // Without a target motion a step ends at its stop point.
        RemoveEvtProc(false);
        return true;
#else
        // The event is compared as well as the position, since several events can stop at the same
        // point and the step must go through all of them up to the target.
        if (m_currentMotion == m_targetMotion) {
            RemoveEvtProc(false);
            // Stepping backward ends in the sub-operation before.
            if (m_direction < 0)
                if (Velkor::PATH_event* before = PATH_ask_adjacent_event(m_toolPath, m_currentMotion, -1))
                    SetActiveMotion(before, -1);
            return true;
        }
        Velkor::PATH_event* next = PATH_ask_adjacent_event(m_toolPath, m_currentMotion, m_direction);
        if (!next) {
            RemoveEvtProc(false);
            return true;
        }
        // Each call passes one event at most, so an event that stops where the tool already stands
        // costs one call without visible movement.
        SetActiveMotion(next, m_direction);
        double stop[3];
        StopPointOf(next, m_direction, stop);
        SetVector(&SubopReplayConnect::set_m_stopPos, stop);
#endif
    }
#if TESSARO_BUILD32
    // A step runs as play does until the tool reaches its stop point.
    const bool playRules = true;
#else
    const bool playRules = !m_stopPosUsed;
#endif
    if (!playRules) {
        // A step of the 64-bit build goes event by event to its target.
    } else if (m_direction > 0) {
        if (AtEndOfCurrentMotion() || AnimateStopped()) {
            Velkor::PATH_event* next = GetMotionEvent(m_currentMotion, 1, skip);
            if (!next) {
                // The run is ended before GotoEnd places the tool, so that the buttons are back by
                // then.
                RemoveEvtProc(true);
                GotoEnd();
                return true;
            }
            SetActiveMotion(next, 1);
        }
    } else {
        // Going backward, the current motion is finished when the tool reaches the end of the
        // motion before it.
        Velkor::PATH_event* previous = PATH_ask_adjacent_motion(m_toolPath, m_currentMotion, -1);
        double end[3];
        if (!previous || !EndOf(previous, end)) {
            RemoveEvtProc(true);
            GotoStart(true);
            return true;
        }
        if (vec3::Distance(vec3::Of(m_position), vec3::Of(end)) <= ReplayArrivalTolerance || AnimateStopped()) {
            // For motions A, B, C played back from C: at the end of B, B becomes current. At the
            // end of A there is nothing before A, so the run ends and GotoStart leaves the tool
            // there.
            Velkor::PATH_event* motion = GetMotionEvent(previous, -1, skip);
            // The end of the first motion is the start of the path: nothing is before it.
            if (!motion || !PATH_ask_adjacent_motion(m_toolPath, motion, -1)) {
                RemoveEvtProc(true);
                GotoStart(true);
                return true;
            }
            SetActiveMotion(motion, -1);
        }
    }
    CalculateNewPosition();
    DrawTool();
    return false;
}

#if !TESSARO_BUILD32
// Unlike AnimateProc it stays within one motion: SingleStep has already made the right motion
// current and set the stop point, and this only moves the tool until it arrives or the stop flag
// is set.
bool SubopReplayConnect::AnimateProcSingleStep()
{
    if (!m_currentMotion) {
        RemoveEvtProc(false);
        return true;
    }
    if (vec3::Distance(vec3::Of(m_position), vec3::Of(m_stopPos)) > ReplayArrivalTolerance && !m_animateStop) {
        CalculateNewPosition();
        DrawTool();
        return false;
    }
    RemoveEvtProc(false);
    // After a step back the tool stands at the end of the motion before, so that motion becomes
    // current and the next step starts from it. Motions right after a tracking-point change are
    // passed over.
    if (m_direction < 0)
        if (Velkor::PATH_event* previous = PATH_ask_adjacent_motion(m_toolPath, m_currentMotion, -1))
            if (Velkor::PATH_event* motion = GetMotionEvent(previous, -1, true))
                SetActiveMotion(motion, -1);
    return true;
}
#endif

void SubopReplayConnect::implement_destroy()
{
#if TESSARO_BUILD32
    // The tool display is the processor's own.
    if (ToolDisplay* tool = m_tool) {
        // Cleared first, so that the member does not point to a deleted object.
        set_m_tool(nullptr);
        OM_delete_object(tool);
    }
#endif
    if (!m_evtProc)
        return;
    // Removed directly rather than through RemoveEvtProc, which would draw the tool and call the
    // block and the navigator during destruction. Left registered, the procedure would be called
    // with a pointer to an object that is gone.
    EVT_remove_workproc(m_evtProc);
    set_m_evtProc(nullptr);
}

} // namespace Velkor::CamUI
