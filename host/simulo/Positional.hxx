// Positional simulation: a machine model moved to hold the spindle (and
// tool) at a frame, or one axis at a time, without running a program; and
// the simulation root of a part that holds its kinematic model.
#pragma once

#include "kernos/OM.hxx"

namespace Velkor {
class PARAM;
class SV_KIM;
namespace Sim {
class DegofIterator;
}
} // namespace Velkor

struct SIM_root_s;

namespace Velkor::Sim {

// Frames are an origin and an orientation whose rows are the x, y and z axes;
// the z axis is the spindle's (the tool's) axis.
class IPositionalIsv {
public:
    // On the model, for a tool (or another parameter object), or for none.
    static IPositionalIsv* CreateObject(SV_KIM* model, PARAM* object);
    virtual ~IPositionalIsv();

    // Ends the object (1: without moving the machine back).
    virtual void Release(int how);
    virtual void SetSpindleAboutPart(bool on);
    virtual bool CanMoveSpindle();
    virtual bool HasRotationHandles();
    // A new iterator over the model's axes; the caller deletes it.
    virtual DegofIterator* CreateDegofIterator();
    virtual void AskSetupSpindleFrame(double origin[3], double orientation[9]);
    virtual void MoveSpindle(const double origin[3], const double orientation[9], int* result);
    virtual void MoveSpindleAboutPart(const double origin[3], const double orientation[9], int* result);
    virtual void AskSpindleFrame(double origin[3], double orientation[9]);
    virtual void MoveAxis(DegofIterator* axis, double value);
    virtual void SwitchOn();
    virtual bool IsReady();
    virtual void SetupMove(const double origin[3], const double orientation[9], double workArea[2]);
    virtual void DragMove(const double origin[3], const double orientation[9], double workArea[2]);
    // The frame the machine reached with the last move.
    virtual void AskReachedFrame(double origin[3], double orientation[9]);

#ifdef TESSARO_STANDIN
    // Stand-in state.
    SV_KIM* model() const { return m_model; }
    bool spindle_about_part() const { return m_aboutPart; }
    bool switched_on() const { return m_on; }
#endif
    int moves() const { return m_moves; }

protected:
    IPositionalIsv(SV_KIM* model, PARAM* object);

private:
    void reach(const double origin[3], const double orientation[9]);

    SV_KIM* m_model;
    PARAM* m_object;
    double m_origin[3] = {};
    double m_orientation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    bool m_aboutPart = false;
    bool m_on = false;
    int m_moves = 0;
};

} // namespace Velkor::Sim

// The part's simulation root, null when the part has none.
SIM_root_s* PART_ask_sim_module_root(Velkor::OM::tag_t part);
// The kinematic model the root holds for a part.
Velkor::SV_KIM* SIM_ROOT_ask_kinematic_model(SIM_root_s* root, Velkor::OM::tag_t part);
// The model's machine root component, 0 when it has none.
int SIM_KIM_ask_machine_root_component(Velkor::SV_KIM* model);
// `unblank` shows a component's spinning geometry again.
void SIM_KIM_BlankSpinningGeometry(Velkor::SV_KIM* model, int component, bool unblank);
void SIM_KIM_ShowOrHideComponent(Velkor::SV_KIM* model, int component, bool show);

namespace simulo {
#ifdef TESSARO_STANDIN
// Stand-in state, until the next reset: the work part's kinematic model
// (null: the part has no simulation root); whether the spindle can be moved
// and has rotation handles; the spindle frame positional objects start at;
// a tool axis the machine holds whatever is asked (null: it reaches any).
void set_work_part_model(Velkor::SV_KIM* model);
void set_spindle(bool movable, bool rotationHandles, const double origin[3], const double orientation[9]);
void set_reachable_tool_axis(const double* axis);
int live_positional_objects();
int positional_objects_made();
#endif
} // namespace simulo
