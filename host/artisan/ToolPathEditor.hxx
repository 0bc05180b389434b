// The tool-path editor's builders: the editor builder of an operation, the
// root container of a path being edited, which filters what a selection of
// path segments may take, and the filter interface some root containers offer.
#pragma once

#include <functional>
#include <vector>

#include "artisan/Builder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "machina/ToolPath.hxx"

struct RING_list_s;

namespace Velkor::CamBuilder {

// What a root container offers to restrict the sub-operations a path
// selection takes.
class ISubopSelectionFilter {
public:
    // Filter 0 "All", 1 "First Cut/Last Cut", 2 "Edited", 3 "Spikes/Plunge Motions".
    virtual void SetFilter(int index) = 0;
    // Whether a pick on the sub-operation is taken under the current filter.
    virtual bool AcceptSubop(Cam::ISubop* subop) = 0;

protected:
    ISubopSelectionFilter() = default;
    virtual ~ISubopSelectionFilter() = default;
};

// The root container of a tool path in the editor. Its filters: the first
// and the last sub-operation with motions, sub-operations the editor
// changed, and sub-operations that plunge (a motion straight down).
class ToolPathEditorRootContainer : public SubopRootContainer, public ISubopSelectionFilter {
public:
    void SetFilter(int index) override;
    bool AcceptSubop(Cam::ISubop* subop) override;
    // What an action of the editor touched counts as edited.
    void RecordTouchedSubops(int count, Cam::SubopList* subops, const int* indices) override;

    // After a reverse: the first reversed sub-operation, a flag, and where
    // the reversed run now starts.
    void SetReversedStart(Cam::ISubop* subop, int flag, const double point[3]);

    // Stand-in state and set-up.
    int filter() const { return m_filter; }
    void SetEdited(Cam::Subop* subop);

protected:
    using SubopRootContainer::SubopRootContainer;
    friend struct OM::detail::RegistryAccess;

private:
    bool IsFirstOrLastCut(Cam::Subop* subop) const;
    int m_filter = 0;
};

// The tool path of an operation as its editor sees it: the path of the
// operation's root container. The host makes one per container and keeps it.
class ToolPath : public OM::MethodicObject {
public:
    OPR* GetOperation() const;
    SubopRootContainer* GetRootContainer() const { return m_container; }
    // The host's steps around every edit action of the editor: readies the
    // path before, brings the operation up to date after.
    void PrepareEdit();
    void CompleteEdit();

    // Stand-in: the one of a container (made on first use, gone with the reset).
    static ToolPath* Of(SubopRootContainer* container);

protected:
    using OM::MethodicObject::MethodicObject;
    friend struct OM::detail::RegistryAccess;

private:
    SubopRootContainer* m_container = nullptr;
};

// The tool-path editor builder of an operation, which the editor dialogs
// edit. Its values are properties: "MotionMethod", "DeltaXC", "DeltaYC",
// "DeltaZC", "ToPoint" (a point tag), "MoveStartPoint", "TransformCircles"
// (move); "ExtendMethod", "FirstLinearDistance", "ArcAngle", "ArcRadius",
// "SecondLinearDistance" (extend).
//
// Journalled "CAM.ToolPathEditorBuilder" (builder, ...): 17 moves the
// selected motions, 30 extends them, 43 reverses their order. Each changes
// the path (undone with the session's undo) and answers 0; a scripted
// failure raises its host error, or answers its code without raising.
// Journalled "CAM.Operation" 4 (operation, &builder tag): a new editor
// builder on the operation's container; 1 without one.
class ToolPathEditorBuilder : public CamBuilder {
public:
    SubopRootContainer* GetRootContainer() const { return m_container; }
    PATH_entity* GetToolPath() const;
    // The events of the listed sub-operations, in order, become the selection.
    void SetSelectedEvents(Cam::SubopList* subops);
    // A new ring list of the selected events that are motions; the caller frees it.
    RING_list_s* GetSelectedMotions();
    void SetRefPoint(OM::tag_t point);
    OM::tag_t GetRefPoint() const { return m_refPoint; }
    OM::tag_t GetToPoint() const;
    void SetExtendDirectionNeeded(bool needed);
    bool GetExtendDirectionNeeded() const { return m_extendDirectionNeeded; }
    // The attribute m_extendOrigins: origin 0, then origin 1.
    void SetExtendOrigins(const double origins[6]);
    void AskExtendOrigins(double origins[6]) const;
    void SetCurrentIndex(int index);
    int GetCurrentIndex() const { return m_currentIndex; }
    // The trim dialog's legacy object of a boundary parameter object (null clears it).
    void SetUiParam(void* uiParam);
    void* GetUiParam() const { return m_uiParam; }

    // What the journalled operations do.
    int Move();
    int Extend();
    int Reverse();

    // Stand-in set-up and state.
    static ToolPathEditorBuilder* Make(SubopRootContainer* container);
    // The next call of journalled operation `number` fails: with `raise`
    // it raises host error `code`, else it answers `code`.
    void ScriptFailure(int number, int code, bool raise);
    const std::vector<PATH_event*>& selected_events() const { return m_selected; }
    bool TakeScriptedFailure(int number, int& answer);

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    // Changes the selected motions with `edit` and logs how to undo it.
    void EditSelectedMotions(const std::function<void(std::vector<CEVENT_motion_s>&)>& edit);

    SubopRootContainer* m_container = nullptr;
    std::vector<PATH_event*> m_selected;
    OM::tag_t m_refPoint = 0;
    bool m_extendDirectionNeeded = false;
    double m_extendOrigins[6] = {};
    int m_currentIndex = 0;
    void* m_uiParam = nullptr;
    struct Failure {
        int number;
        int code;
        bool raise;
    };
    std::vector<Failure> m_failures;
};

} // namespace Velkor::CamBuilder

namespace Velkor {
class DPM;
class PARAM;
}

// A milling-boundary parameter object in `part`; the session's undo removes it again.
struct MILL_bndFactory {
    static Velkor::PARAM* object(Velkor::OM::tag_t part);
};

// The host's facts on path events that the editor's rules ask: the motion
// type (the host's codes; stand-in: 1 for a rapid motion, 3 for another,
// unless set), the motion class (stand-in: the motion's kind, so 5 and 6 are
// helical), and whether a motion can be extended (stand-in: yes unless set).
int PATH_ask_motion_type(Velkor::PATH_entity* path, Velkor::PATH_event* motion);
int PATH_ask_motion_class(Velkor::PATH_entity* path, Velkor::PATH_event* motion);
bool PATH_EVENT__ask_extendable(Velkor::PATH_event* event);
// Whether a motion is a 3-axis linear one (linear, tool axis along Z).
bool PATH_is_3x_linear(Velkor::PATH_entity* path, Velkor::PATH_event* motion);
// The cut pattern of a drive method (stand-in: 0 unless set).
int DPM_ask_cut_pattern(Velkor::DPM* driveMethod);
// Whether an undo mark still exists.
bool UNDO_VQ_ask_mark_exist(int mark);

namespace pathedit {
// Stand-in set-up of the facts above; gone with the reset.
void set_motion_type(Velkor::PATH_event* motion, int type);
void set_extendable(Velkor::PATH_event* event, bool extendable);
void set_cut_pattern(Velkor::DPM* driveMethod, int pattern);
// The next editor builder made takes this scripted failure (ScriptFailure).
void script_editor_failure(int number, int code, bool raise);
} // namespace pathedit
