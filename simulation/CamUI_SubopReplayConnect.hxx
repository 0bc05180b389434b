// Tool-path replay: the processor behind an animation block that moves the
// displayed tool along the tool path of a sub-operation root container,
// motion by motion, one increment per call of an idle work procedure. The
// navigator (optional) shows the tool and the sub-operation being replayed.
// The 32-bit build replays an operation's path instead, with a tool display
// of its own and without a navigator, single steps or a target motion.
#pragma once

#include "CamUI_Flavour.hxx"
#include "CamUI_SubopReplayConnect_SchemaRegistrant.hxx"
#include "kernos/OM.hxx"
#include "simulation/CamUI_ISubopAnimateProc.hxx"

namespace Velkor {
class PARAM;
class PATH_entity;
class PATH_event;
struct CEVENT_motion_s;
namespace Cam {
class ISubop;
}
namespace CamBuilder {
class ISubopRootContainer;
}
} // namespace Velkor

namespace Velkor::CamUI {

class ISubopNavigation;
class ToolDisplay;

class CAMUI_EXPORT SubopReplayConnect : public Velkor::OM::TaggedObject, public ISubopAnimateProc {
    CAMUI_CLASS(SubopReplayConnect)
public:
#if TESSARO_BUILD32
    // Without an operation the processor is inert: every action does nothing.
    void InitCreate(Velkor::PARAM* oper);
#else
    void InitCreate(Velkor::CamBuilder::ISubopRootContainer* owner, ISubopNavigation* navigator);
#endif

    bool HasModes() override;
    bool HasDisplay() override;
    void SetMode(int mode) override;
    void DoVcrAction(VCR_dialog_items_e code) override;
    // Speeds outside 1 to 10 are ignored.
    void SetSpeed(int speed) override;
#if TESSARO_BUILD32
    // Forgets the sub-operation; the tool stays where it is drawn.
    void DoReset() override;
    void SetSelectedObjects(RING_list_s* list) override;
#else
    // Forgets the sub-operation (and, with single steps, the motion), so that
    // the next action starts from the navigator's selection; `erase` also
    // takes the tool off the screen.
    void DoReset(bool erase) override;
    void SetSelectedObjects(Velkor::Cam::SubopList* list) override;
#endif
    void SetTree(Velkor::UICOMP_tree_control* tree) override;
    void SetAnimationUiComp(Animation* block) override;
#if !TESSARO_BUILD32
    ISubopNavigation* GetSubopNavigation() override;
#endif

    // Ends the running replay; `refresh` lets the navigator tell its dialog.
    virtual void RemoveEvtProc(bool refresh);
    // Puts the tool where `event` leaves it, drawn or taken off the screen.
    virtual void SetToEndOfMotion(Velkor::PATH_event* event, bool show);
    virtual void ComputeDeltas(const Velkor::CEVENT_motion_s& motion);
    // One increment along the current motion, in the replay's direction.
    virtual void CalculateNewPosition();
    virtual void GetCurrentTrackPointOffset(double offset[3]);

    Velkor::Cam::ISubop* GetSubop() const;
#if TESSARO_BUILD32
    Velkor::PARAM* GetOperation() const { return m_oper; }
#else
    Velkor::CamBuilder::ISubopRootContainer* GetOwner() const;
#endif
    Velkor::PATH_entity* GetPath() const { return m_toolPath; }
    Velkor::PATH_event* GetMotion() const { return m_currentMotion; }
#if !TESSARO_BUILD32
    Velkor::PATH_event* GetTargetMotion() const { return m_targetMotion; }
    void SetTargetMotion(Velkor::PATH_event* motion);
#endif
    Velkor::UICOMP_tree_control* GetTree() const { return m_tree; }
    Animation* GetAnimUiComp() const { return m_animationUiComp; }
    // The navigator's display tool (the 32-bit build: its own); null without one.
    ToolDisplay* GetTool() const;
    // Element 0 to 2 of the position, the tool axis and the increment.
    double GetPosition(int index) const;
    void SetPosition(int index, double value);
    double GetToolAxis(int index) const;
    void SetToolAxis(int index, double value);
    double GetOffset(int index) const;
    void SetOffset(int index, double value);
    int GetSpeed() const { return m_speed; }
    int GetDirection() const { return m_direction; }
    bool IsVisible() const { return m_visible; }
#if !TESSARO_BUILD32
    // Step actions advance one motion instead of one sub-operation.
    void SetUseSingleStep(bool single);
#endif
    bool IsRunning() const { return m_evtProc != nullptr; }

    // The work procedures: one increment of play or of a sub-operation step,
    // and of a single step; true when the run is over.
    static bool StaticAnimateProc(void* processor);
    bool AnimateProc();
#if !TESSARO_BUILD32
    static bool StaticAnimateProcSingleStep(void* processor);
    bool AnimateProcSingleStep();
#endif

private:
    ISubopNavigation* Navigator() const;
    bool InitAnimation();
    bool SkipsMotionAfterTrackingChange() const;
    void SetActiveMotion(Velkor::PATH_event* event, int direction);
    void HighlightSubop(Velkor::Cam::ISubop* subop);
    void GotoStart(bool show);
    void GotoEnd();
    void Animate(int direction);
    void Step(int direction);
    // Step (-1 back, 1 on) by one sub-operation, or with single steps one motion.
    void StepBy(int direction);
    void SelectSubop(Velkor::Cam::ISubop* subop);
#if !TESSARO_BUILD32
    void SingleStep(int direction);
#endif
    // Play treats each motion as done at once (never in the 32-bit build).
    bool AnimateStopped() const;
    bool UnrotatedTrackingOffset() const;
    void StartRun(bool (*procedure)(void*), bool running);
    bool RunIncrement(bool (SubopReplayConnect::*increment)());
    void EnableStopButton(bool running, bool refresh);
    Velkor::Cam::ISubop* FindPrevOrNextSubop(int direction) const;
    bool FollowsTpChange(Velkor::PATH_event* event, int direction) const;
    Velkor::PATH_event* GetMotionEvent(Velkor::PATH_event* event, int direction, bool skip) const;
    Velkor::PATH_event* MotionFrom(Velkor::PATH_event* event, int direction, bool skip) const;
    Velkor::PATH_event* NeighbourSubopMotion(int side) const;
    bool EndOf(Velkor::PATH_event* event, double point[3]) const;
    void StopPointOf(Velkor::PATH_event* event, int direction, double point[3]) const;
    bool AtEndOfCurrentMotion() const;
    void MoveToMotionEnd(int direction, bool withAxis);
    void DrawTool();
    int StepCount(double length) const;
    void SetVector(void (SubopReplayConnect::*set)(const double (&)[3]), const double value[3]);
    // An element of a vector attribute, index 0 to 2.
    static double ElementOf(const double (&values)[3], int index);
    void SetElement(void (SubopReplayConnect::*set)(const double (&)[3]), const double (&values)[3], int index,
                    double value);
};

} // namespace Velkor::CamUI
