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
struct RING_header_s;
struct CMEM_pool_s;

namespace Velkor::CamBuilder {
class ToolPathEditorBuilder;
}

namespace Velkor::Cam {

// A gouge a check of the tool path found: the motion that gouges.
struct ToolPathGouge {
    PATH_event* motion = nullptr;
};

// What the tool-path editor keeps while it edits: the gouges of the last
// check (none: no list), the one the user stepped to, whether the user
// aborted the check, the operation, and a memory pool for the dialogs.
class ToolPathEdit {
public:
    ToolPathEdit() = default;
    ToolPathEdit(const ToolPathEdit&) = delete;
    ToolPathEdit& operator=(const ToolPathEdit&) = delete;
    ~ToolPathEdit();
    // The gouges of the last check that found any; null before, or after one that found none.
    std::vector<ToolPathGouge>* GetGougeList() { return m_hasList ? &m_gouges : nullptr; }
    ToolPathGouge* GetCurrentGougeNode();
    // Null clears it: no gouge is the current one.
    void SetCurrentGougeNode(ToolPathGouge* node);
    bool IsAborted() const { return m_aborted; }
    OPR* GetOperation() const { return m_operation; }
    CMEM_pool_s* GetMemoryPool();

private:
    friend class CamBuilder::ToolPathEditorBuilder;
    std::vector<ToolPathGouge> m_gouges;
    bool m_hasList = false;
    int m_current = -1;
    bool m_aborted = false;
    OPR* m_operation = nullptr;
    CMEM_pool_s* m_pool = nullptr;
};

} // namespace Velkor::Cam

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

#ifdef TESSARO_STANDIN
    // Stand-in state and set-up.
    int filter() const { return m_filter; }
    void SetEdited(Cam::Subop* subop);
#endif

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

    // The tool path of a root container (null for none): the host makes it
    // when first asked and keeps it with the container.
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
// "HolderCheck", "GougeCheckClearanceMethod", "GougeCheckClearancePlane" (a
// plane tag) (gouge check); "TrimSide", "TrimConnectionMethod",
// "TrimClearanceMethod" (trim).
//
// Journalled "CAM.ToolPathEditorBuilder" (builder, ...): 17 moves the
// selected motions, 30 extends them, 43 reverses their order; 34 (1) takes
// the operation's clearance plane for the gouge check, 37 checks the path
// for gouges, 38 selects all, 39 the previous, 40 the next gouge, 41 moves
// the selected gouges (the current one, else all) onto the clearance plane;
// 45 (type), 47, 51, 53, 55 (tag) set the trim type, permanent boundary,
// plane, line and axis, 59 (1) takes the operation's clearance plane for
// the trim, 61 (tag) sets the trim's clearance plane, 62 trims the path:
// the motions that end on the side the trim axis points to end on the trim
// plane (a plane, or the line and the view direction). Each change of the
// path is undone with the session's undo; each answers 0; a scripted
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
    // The attribute m_extendOrigins (six reals: origin 0, then origin 1),
    // written with OM_set_reals.
    static OM::AttributeId m_extendOriginsAttId;
    void AskExtendOrigins(double origins[6]) const;
    void SetCurrentIndex(int index);
    int GetCurrentIndex() const { return m_currentIndex; }
    // The trim dialog's legacy object of a boundary parameter object (null clears it).
    void SetUiParam(void* uiParam);
    void* GetUiParam() const { return m_uiParam; }

    // The builder's own preparation before a gouge check or a trim.
    void PrepareToolPathEdit();
    Cam::ToolPathEdit* GetToolPathEdit() { return &m_edit; }
    // The operation's own clearance plane (m_oprClrPlaneOrigin, m_oprClrPlaneNormal).
    bool HasOperationClearancePlane() const { return m_hasOprClrPlane; }
    void AskOprClrPlane(double origin[3], double normal[3]) const;
    bool GetHolderCheck() const;
    // m_gchkClearanceMethod: 0 specify, 1 use the operation's.
    int GetGchkClearanceMethod() const;
    OM::tag_t GetGchkClearancePlane() const;
    // The trim: type (0 plane, 1 line in view, 2 boundary, 3 permanent
    // boundary) and geometry; the connection and clearance methods.
    int GetTrimType() const { return m_trimType; }
    OM::tag_t GetPermanentBoundary() const { return m_permBoundary; }
    OM::tag_t GetTrimPlane() const { return m_trimPlane; }
    OM::tag_t GetTrimLine() const { return m_trimLine; }
    OM::tag_t GetTrimAxis() const { return m_trimAxis; }
    OM::tag_t GetClearancePlane() const { return m_clearancePlane; }
    int GetTrimConnectionMethod() const;
    int GetTrimClearanceMethod() const;
    int GetTrimSide() const;
    // The temporary trim boundaries, a geometry list in the edit data's pool (null: none).
    void SetTempBnd(RING_header_s* boundaries);
    RING_header_s* GetTempBnd() const { return m_tempBnd; }
    // m_trimPlaneOrigin, m_dirOfTrimLine, m_viewNormal.
    void SetTrimPlaneOrigin(const double origin[3]);
    void SetDirOfTrimLine(const double direction[3]);
    void SetViewNormal(const double normal[3]);
#ifdef TESSARO_STANDIN
    void AskTrimPlaneOrigin(double origin[3]) const;
    void AskDirOfTrimLine(double direction[3]) const;
    void AskViewNormal(double normal[3]) const;
#endif

    // What the journalled operations do.
    [[nodiscard]] int Move();
    int Extend();
    [[nodiscard]] int Reverse();
#ifdef TESSARO_STANDIN
    int UseOperationClearancePlane(int use);
#endif
    int GougeCheck();
#ifdef TESSARO_STANDIN
    int SelectAllGouges();
    int SelectPreviousGouge();
    int SelectNextGouge();
    [[nodiscard]] int MoveGougesToClearancePlane();
    [[nodiscard]] int SetTrimType(int type);
    [[nodiscard]] int SetPermanentBoundary(OM::tag_t boundary);
    [[nodiscard]] int SetTrimPlane(OM::tag_t plane);
    [[nodiscard]] int SetTrimLine(OM::tag_t line);
    [[nodiscard]] int SetTrimAxis(OM::tag_t axis);
    int UseOperationClearanceForTrim(int use);
    [[nodiscard]] int SetClearancePlane(OM::tag_t plane);
#endif
    int Trim();

#ifdef TESSARO_STANDIN
    // Stand-in set-up and state.
    static ToolPathEditorBuilder* Make(SubopRootContainer* container);
    // The next call of journalled operation `number` fails: with `raise`
    // it raises host error `code`, else it answers `code`.
    void ScriptFailure(int number, int code, bool raise);
    // The operation has its own clearance plane.
    void SetOperationClearancePlane(const double origin[3], const double normal[3]);
    // What the next gouge checks find: these motions (none: no gouges), or the user aborts.
    void ScriptGouges(std::vector<PATH_event*> motions) { m_gougeMotions = std::move(motions); }
    void ScriptGougeAbort(bool abort) { m_abortGougeCheck = abort; }
    bool uses_operation_clearance() const { return m_useOprClearance; }
    const std::vector<PATH_event*>& selected_events() const { return m_selected; }
    bool TakeScriptedFailure(int number, int& answer);
#endif

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;
    friend struct ToolPathEditorBuilderLayout;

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
    Cam::ToolPathEdit m_edit;
    bool m_hasOprClrPlane = false;
    double m_oprClrPlaneOrigin[3] = {};
    double m_oprClrPlaneNormal[3] = {0.0, 0.0, 1.0};
    bool m_useOprClearance = false;
    std::vector<PATH_event*> m_gougeMotions;
    bool m_abortGougeCheck = false;
    int m_trimType = 0;
    OM::tag_t m_permBoundary = 0;
    OM::tag_t m_trimPlane = 0;
    OM::tag_t m_trimLine = 0;
    OM::tag_t m_trimAxis = 0;
    OM::tag_t m_clearancePlane = 0;
    RING_header_s* m_tempBnd = nullptr;
    double m_trimPlaneOrigin[3] = {};
    double m_dirOfTrimLine[3] = {};
    double m_viewNormal[3] = {0.0, 0.0, 1.0};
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
// The cut pattern of a drive method (stand-in: 0 unless set).
int DPM_ask_cut_pattern(Velkor::DPM* driveMethod);
// Whether an undo mark still exists.
bool UNDO_VQ_ask_mark_exist(int mark);

namespace pathedit {
#ifdef TESSARO_STANDIN
// Stand-in set-up of the facts above; gone with the reset.
void set_motion_type(Velkor::PATH_event* motion, int type);
void set_extendable(Velkor::PATH_event* event, bool extendable);
void set_cut_pattern(Velkor::DPM* driveMethod, int pattern);
// The next editor builder made takes this scripted failure (ScriptFailure).
void script_editor_failure(int number, int code, bool raise);
// The next editor builder made: the operation's own clearance plane; the
// places on the path of the motions its gouge checks find; the user aborts them.
void set_operation_clearance_plane(const double origin[3], const double normal[3]);
void script_gouges(std::vector<int> places);
void script_gouge_abort(bool abort);
// An axis of the work part ("AxisCollection" 1 makes one, "Axis" 9 turns it).
bool ask_axis(Velkor::OM::tag_t axis, double point[3], double direction[3]);
#endif
} // namespace pathedit

// The editor's clearance and gouge displays.
Velkor::OM::tag_t XFORM_create_doubles(Velkor::OM::tag_t part, const double origin[3], const double xAxis[3],
                                       const double yAxis[3], double scale);
int CCD_ask_ged_clz_lct_col();
void GEDITGCK__display_gouge(Velkor::OPR* operation, Velkor::Cam::ToolPathGouge* gouge, int colour);
