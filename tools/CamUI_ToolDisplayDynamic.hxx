// The dynamic tool display: an invisible component that shows a tool at a
// manipulator and keeps it there while the user drags the manipulator. The
// tool is drawn at the manipulator's origin along its Z axis, the machine
// follows when one is loaded, and the tracking points are point handles
// with name labels, placed in the manipulator's frame. The variants differ
// only in where the tracking points lie.
#pragma once

#include <string>
#include <vector>

#include "CamUI_ToolDisplayDynamic_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor {
class TRACKPOINT;
}

namespace Velkor::CamUI {

class ToolDisplayDynamic : public Velkor::UICOMP {
    CAMUI_CLASS(ToolDisplayDynamic)
public:
    // Builds the display for the tool: its host tool display, the
    // manipulator at the preview position and the machine positioning.
    // Nothing at all without a tool.
    void InitCreate(Velkor::CUTTER* cutter);

    virtual void HideTool();
    // Redraws tool, machine and tracking points at the manipulator.
    virtual void OnManipulatorMoved();
    virtual void ShowTool();
    // The host tool display's highlighting.
    virtual void RelayToolDisplayCall(bool on);
    virtual void ShowManipulator();
    // Whether the host tool display takes the snap type for itself; false without one.
    virtual bool RelayToolDisplayQuery(int snapType);
    // The tool offset to remember for a move: none in the base.
    virtual void GetToolOffset(double offset[3]);
    // The identity in the base.
    virtual void GetToolTransform(double transform[16]);
    // Places the tracking-point labels and handles around `origin`; nothing in the base.
    virtual void DisplayTrackpoints(const double origin[3]);
    // Rebuilds labels, handles and offsets from the tool; each variant has its own.
    virtual void UpdateTrackpointData();
    // The manipulator's Z axis.
    virtual void GetToolAxis(double axis[3]);
    // Orients the manipulator along `axis`; an unset vector (a component of
    // 1e19 or more) means +Z.
    virtual void SetToolAxis(const double axis[3]);
    virtual void SetToolAxisAndDirection(const double zAxis[3], const double direction[3]);

    void DisplayTool(const double point[3], const double axis[3]);
    // Has the host tool display make the tool's shape again, ready to be
    // shown; nothing without one.
    void PrepareTool();
    void RedisplayTool();
    void GetManipulatorOrigin(double origin[3]);
    void SetManipulatorOrigin(const double origin[3]);
    void SetManipulatorMatrix(const double matrix[9]);
    Velkor::OM::tag_t GetToolOccurance();
    void SetToolOffset(double x, double y, double z);
    void HideTrackpoints();
    void HideToolAndTrackpoints();
    void SetLastToolOffset(const double offset[3]);
    // What clients switch directly (logged for undo).
    void SetHideTool(bool hide) { set_m_hideTool(hide); }
    void SetHideToolOnDeactivate(bool hide) { set_m_hideToolOnDeactivate(hide); }

    void SetManipulator(Velkor::UICOMP_manip* manipulator) { set_m_manip(manipulator); }
    void SetCutter(Velkor::CUTTER* cutter) { set_m_cutter(cutter); }
    void SetToolDisplay(ToolDisplay* display) { set_m_toolDisplay(display); }
    void SetMachineToolPositioning(MachineToolPositioning* positioning) { set_m_machineToolPositioning(positioning); }
    void SetTrackpointLabel(int index, Velkor::UIFW_gwif_dialog* label) { set_m_trackpointLabels(index, label); }
    void SetTrackpointHandle(int index, Velkor::UIFW_point_handle* handle) { set_m_trackpointHandles(index, handle); }

    Velkor::UICOMP_manip* GetManipulator() const { return m_manip; }
    Velkor::CUTTER* GetCutter() const { return m_cutter; }
    ToolDisplay* GetToolDisplay() const { return m_toolDisplay; }
    MachineToolPositioning* GetMachineToolPositioning() const { return m_machineToolPositioning; }
    bool IsToolHidden() const { return m_hideTool; }
    int GetTrackpointCount() const { return m_trackpointLabels.length; }
    Velkor::UIFW_gwif_dialog* GetTrackpointLabel(int index) const;
    Velkor::UIFW_point_handle* GetTrackpointHandle(int index) const;
    const double* GetLastToolOffset() const { return m_lastToolOffset; }

    Velkor::OM::UpdateResult update() override;
    void reactivate() override;
    void deactivate() override;

protected:
    // One tracking point as a variant sees it: its label and its offset in
    // the manipulator frame.
    struct TrackpointMark {
        std::string text;
        double offset[3];
        // The label is first shown here instead of at the offset.
        bool labelApart = false;
        double labelAt[3] = {0.0, 0.0, 0.0};
    };
    // A tracking point's name, or the text that says it has none.
    static std::string TrackpointLabel(const Velkor::TRACKPOINT* point);
    // The tags of the tool's tracking points, in the order of its list.
    std::vector<Velkor::OM::tag_t> TrackpointTags() const;
    // The tool's tracking points, in the order of its tracking-point list.
    std::vector<Velkor::TRACKPOINT*> ToolTrackpoints() const;
    // A tracking point's label in the graphics window, and its handle.
    static Velkor::UIFW_gwif_dialog* MakeTrackpointLabel(const std::string& text);
    static Velkor::UIFW_point_handle* MakeTrackpointHandle();
    // Gives every mark a label and a handle (made once, then reused) and
    // keeps exactly as many as there are marks.
    void ShowTrackpointMarks(const std::vector<TrackpointMark>& marks);
    // Places each label and handle at origin + its offset in the manipulator frame.
    void PlaceTrackpointsInFrame(const double origin[3]);
};

struct ToolDisplayDynamicFactory {
    // The display suited to the tool: none (the empty display) for no
    // tool, the solid one for tools defined by a solid, the turning one for
    // turning tools, else the milling one.
    static ToolDisplayDynamic* Create(Velkor::CUTTER* cutter);
    // A display with a manipulator and nothing else.
    static ToolDisplayDynamic* CreateEmpty();
};

} // namespace Velkor::CamUI
