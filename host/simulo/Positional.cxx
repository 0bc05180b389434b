/*
 * Plays the positioning object that moves a spindle, together with the lookups that lead from a
 * part to its kinematic model. A new object copies its starting frame from shared state, and each
 * spindle move then replaces the object's own frame, which the frame queries hand back. Axis moves
 * write to the model's axis instead and leave that frame alone. The shared state also supplies the
 * movability answers, an optional limit on the reachable tool axis and the object counts.
 */
#include "simulo/Positional.hxx"

#include <algorithm>
#include <array>
#include <numbers>
#include <optional>
#include <string>

#include "kinema/Kinematics.hxx"
#include "machina/Param.hxx"
#include "standin/Standin.hxx"

struct SIM_root_s {
    Velkor::SV_KIM* model = nullptr;
};

namespace {

// Settings and counters shared by all positioning objects. The default orientation is the
// identity, whose last three numbers, 0 0 1, are the tool axis.
struct PositionalState {
    SIM_root_s root;
    bool movable = true;
    bool rotationHandles = true;
    double origin[3] = {};
    double orientation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // When empty, a move reaches whatever axis was asked for.
    std::optional<std::array<double, 3>> reachableAxis;
    int live = 0;
    int made = 0;
};

PositionalState& positional()
{
    static PositionalState state;
    return state;
}

const int positionalResetHook = [] {
    standin::on_reset([] {
        // The live count must survive the reset, because objects made earlier still decrement it
        // when destroyed. With 2 alive, a count set to 0 would end at -2. The count of objects
        // made does restart at 0.
        const int live = positional().live;
        positional() = PositionalState{};
        positional().live = live;
    });
    return 0;
}();

// Shows the origin and just elements 6 to 8 of the orientation, so two frames that differ only by
// a turn about z give the same text.
std::string frame_text(const double origin[3], const double orientation[9])
{
    return "(" + standin::args(origin[0], origin[1], origin[2]) + ") z (" +
           standin::args(orientation[6], orientation[7], orientation[8]) + ")";
}

} // namespace

namespace Velkor::Sim {

// The frame is copied once, so a later set_spindle affects objects made afterwards but not this
// one.
IPositionalIsv::IPositionalIsv(SV_KIM* model, PARAM* object) : m_model(model), m_object(object)
{
    std::copy(positional().origin, positional().origin + 3, m_origin);
    std::copy(positional().orientation, positional().orientation + 9, m_orientation);
    ++positional().live;
    ++positional().made;
}

IPositionalIsv::~IPositionalIsv()
{
    standin::record("IPositionalIsv::~IPositionalIsv");
    --positional().live;
}

IPositionalIsv* IPositionalIsv::CreateObject(SV_KIM* model, PARAM* object)
{
    auto* made = new IPositionalIsv(model, object);
    standin::record("IPositionalIsv::CreateObject", standin::args(model, object));
    return made;
}

// Destroys the object, so the pointer must not be used after this call. The destructor adds its
// own record after this one and lowers the live count.
void IPositionalIsv::Release(int how)
{
    standin::record("IPositionalIsv::Release", standin::args(how));
    delete this;
}

void IPositionalIsv::SetSpindleAboutPart(bool on)
{
    standin::record("IPositionalIsv::SetSpindleAboutPart", standin::args(on));
    m_aboutPart = on;
}

bool IPositionalIsv::CanMoveSpindle()
{
    standin::record("IPositionalIsv::CanMoveSpindle", "", standin::arg_text(positional().movable));
    return positional().movable;
}

bool IPositionalIsv::HasRotationHandles()
{
    standin::record("IPositionalIsv::HasRotationHandles", "", standin::arg_text(positional().rotationHandles));
    return positional().rotationHandles;
}

DegofIterator* IPositionalIsv::CreateDegofIterator()
{
    standin::record("IPositionalIsv::CreateDegofIterator");
    // The iterator is allocated here and not kept, so disposing of it falls to the caller.
    return new DegofIterator(m_model);
}

void IPositionalIsv::AskSetupSpindleFrame(double origin[3], double orientation[9])
{
    std::copy(m_origin, m_origin + 3, origin);
    std::copy(m_orientation, m_orientation + 9, orientation);
    standin::record("IPositionalIsv::AskSetupSpindleFrame", "", frame_text(origin, orientation));
}

// Common step of the spindle, setup and drag moves. The origin is taken as given, but a set
// reachable axis overwrites elements 6 to 8. Asking for axis 1 0 0 while 0 0 1 is set therefore
// leaves 0 0 1, with the first six elements still as requested and not made perpendicular again.
void IPositionalIsv::reach(const double origin[3], const double orientation[9])
{
    std::copy(origin, origin + 3, m_origin);
    std::copy(orientation, orientation + 9, m_orientation);
    // Read from the shared state at each move, so changing the limit also affects existing
    // objects.
    if (positional().reachableAxis)
        std::copy(positional().reachableAxis->begin(), positional().reachableAxis->end(), m_orientation + 6);
    ++m_moves;
}

void IPositionalIsv::MoveSpindle(const double origin[3], const double orientation[9], int* result)
{
    standin::record("IPositionalIsv::MoveSpindle", frame_text(origin, orientation));
    reach(origin, orientation);
    if (result)
        *result = 0;
}

void IPositionalIsv::MoveSpindleAboutPart(const double origin[3], const double orientation[9], int* result)
{
    standin::record("IPositionalIsv::MoveSpindleAboutPart", frame_text(origin, orientation));
    reach(origin, orientation);
    if (result)
        *result = 0;
}

void IPositionalIsv::AskSpindleFrame(double origin[3], double orientation[9])
{
    std::copy(m_origin, m_origin + 3, origin);
    std::copy(m_orientation, m_orientation + 9, orientation);
    standin::record("IPositionalIsv::AskSpindleFrame", "", frame_text(origin, orientation));
}

// A null axis changes no position, yet the call still counts as a move.
void IPositionalIsv::MoveAxis(DegofIterator* axis, double value)
{
    SV_KIM::Axis* moved = axis ? axis->axis() : nullptr;
    standin::record("IPositionalIsv::MoveAxis", standin::args(moved ? moved->name : std::string(), value));
    // A rotary axis is moved in degrees and keeps its position in radians.
    if (moved)
        moved->current = moved->motionKind == 2 ? value * std::numbers::pi / 180.0 : value;
    ++m_moves;
}

void IPositionalIsv::SwitchOn()
{
    standin::record("IPositionalIsv::SwitchOn");
    m_on = true;
}

bool IPositionalIsv::IsReady()
{
    standin::record("IPositionalIsv::IsReady", "", standin::arg_text(m_on));
    return m_on;
}

// Both workArea values are read for the record, so the pointer must not be null; they have no
// influence on the frame reached.
void IPositionalIsv::SetupMove(const double origin[3], const double orientation[9], double workArea[2])
{
    standin::record("IPositionalIsv::SetupMove", frame_text(origin, orientation) + ", work area " +
                                                     standin::args(workArea[0], workArea[1]));
    reach(origin, orientation);
}

void IPositionalIsv::DragMove(const double origin[3], const double orientation[9], double workArea[2])
{
    standin::record("IPositionalIsv::DragMove", frame_text(origin, orientation) + ", work area " +
                                                    standin::args(workArea[0], workArea[1]));
    reach(origin, orientation);
}

void IPositionalIsv::AskReachedFrame(double origin[3], double orientation[9])
{
    std::copy(m_origin, m_origin + 3, origin);
    std::copy(m_orientation, m_orientation + 9, orientation);
    standin::record("IPositionalIsv::AskReachedFrame", "", frame_text(origin, orientation));
}

} // namespace Velkor::Sim

SIM_root_s* PART_ask_sim_module_root(Velkor::OM::tag_t part)
{
    // The root is answered only while a model is set, and the part plays no role in the choice.
    // The pointer refers to the shared state, so the caller must not free it.
    SIM_root_s* root = positional().root.model ? &positional().root : nullptr;
    standin::record("PART_ask_sim_module_root", standin::args(part), root ? "root" : "null");
    return root;
}

Velkor::SV_KIM* SIM_ROOT_ask_kinematic_model(SIM_root_s* root, Velkor::OM::tag_t part)
{
    Velkor::SV_KIM* model = root ? root->model : nullptr;
    standin::record("SIM_ROOT_ask_kinematic_model", standin::args(part), standin::describe(model));
    return model;
}

// Answers a component number, not a pointer: 1 for the machine root, 0 when the model is null or
// has none.
int SIM_KIM_ask_machine_root_component(Velkor::SV_KIM* model)
{
    const int component = model && model->has_machine_root() ? 1 : 0;
    standin::record("SIM_KIM_ask_machine_root_component", standin::args(model), std::to_string(component));
    return component;
}

void SIM_KIM_BlankSpinningGeometry(Velkor::SV_KIM* model, int component, bool unblank)
{
    standin::record("SIM_KIM_BlankSpinningGeometry", standin::args(model, component, unblank));
    // Component numbers start at 1, so number 1 is element 0 of the list. With 3 components, 0 and
    // 4 are ignored. The stored flag is the inverse of the argument: unblank true clears
    // spinningBlanked.
    if (model && component > 0 && component <= static_cast<int>(model->components().size()))
        model->components()[static_cast<std::size_t>(component - 1)].spinningBlanked = !unblank;
}

void SIM_KIM_ShowOrHideComponent(Velkor::SV_KIM* model, int component, bool show)
{
    standin::record("SIM_KIM_ShowOrHideComponent", standin::args(model, component, show));
    if (model && component > 0 && component <= static_cast<int>(model->components().size()))
        model->components()[static_cast<std::size_t>(component - 1)].shown = show;
}

namespace simulo {

void set_work_part_model(Velkor::SV_KIM* model) { positional().root.model = model; }

// A null origin or orientation keeps the value already set, while both flags are always replaced.
void set_spindle(bool movable, bool rotationHandles, const double origin[3], const double orientation[9])
{
    positional().movable = movable;
    positional().rotationHandles = rotationHandles;
    if (origin)
        std::copy(origin, origin + 3, positional().origin);
    if (orientation)
        std::copy(orientation, orientation + 9, positional().orientation);
}

// Null lifts the limit; otherwise three numbers are copied, so the caller's array need not outlive
// the call.
void set_reachable_tool_axis(const double* axis)
{
    if (axis)
        positional().reachableAxis = std::array<double, 3>{axis[0], axis[1], axis[2]};
    else
        positional().reachableAxis.reset();
}

int live_positional_objects() { return positional().live; }
int positional_objects_made() { return positional().made; }

} // namespace simulo
