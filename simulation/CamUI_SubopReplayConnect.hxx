// Tool-path replay: the processor behind an animation block that moves the
// displayed tool along the tool path of a sub-operation root container,
// motion by motion, one increment per call of an idle work procedure. The
// navigator (optional) shows the tool and the sub-operation being replayed.
#pragma once

#include "CamUI_SubopReplayConnect_SchemaRegistrant.hxx"
#include "kernos/OM.hxx"
#include "simulation/CamUI_ISubopAnimateProc.hxx"

namespace Velkor {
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
    void InitCreate(Velkor::CamBuilder::ISubopRootContainer* owner, ISubopNavigation* navigator);

    bool HasModes() override;
    bool HasDisplay() override;
    void SetMode(int mode) override;
    void DoVcrAction(VCR_dialog_items_e code) override;
    // Speeds outside 1 to 10 are ignored.
    void SetSpeed(int speed) override;
    // Forgets the sub-operation (and, with single steps, the motion), so that
    // the next action starts from the navigator's selection; `erase` also
    // takes the tool off the screen.
    void DoReset(bool erase) override;
    void SetSelectedObjects(Velkor::Cam::SubopList* list) override;
    void SetTree(Velkor::UICOMP_tree_control* tree) override;
    void SetAnimationUiComp(Animation* block) override;
    ISubopNavigation* GetSubopNavigation() override;

    // Ends the running replay; `refresh` lets the navigator tell its dialog.
    virtual void RemoveEvtProc(bool refresh);
    // Puts the tool where `event` leaves it, drawn or taken off the screen.
    virtual void SetToEndOfMotion(Velkor::PATH_event* event, bool show);
    virtual void ComputeDeltas(const Velkor::CEVENT_motion_s& motion);
    // One increment along the current motion, in the replay's direction.
    virtual void CalculateNewPosition();
    virtual void GetCurrentTrackPointOffset(double offset[3]);

    Velkor::Cam::ISubop* GetSubop() const;
    Velkor::CamBuilder::ISubopRootContainer* GetOwner() const;
    Velkor::PATH_entity* GetPath() const { return m_toolPath; }
    Velkor::PATH_event* GetMotion() const { return m_currentMotion; }
    Velkor::PATH_event* GetTargetMotion() const { return m_targetMotion; }
    void SetTargetMotion(Velkor::PATH_event* motion);
    Velkor::UICOMP_tree_control* GetTree() const { return m_tree; }
    Animation* GetAnimUiComp() const { return m_animationUiComp; }
    // The navigator's display tool; null without a navigator or tool.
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
    // Step actions advance one motion instead of one sub-operation.
    void SetUseSingleStep(bool single);
    bool IsRunning() const { return m_evtProc != nullptr; }

    // The work procedures: one increment of play or of a sub-operation step,
    // and of a single step; true when the run is over.
    static bool StaticAnimateProc(void* processor);
    static bool StaticAnimateProcSingleStep(void* processor);
    bool AnimateProc();
    bool AnimateProcSingleStep();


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
    void SingleStep(int direction);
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
