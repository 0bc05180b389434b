// The tool as the 32-bit build draws it in the graphics window: made from a
// tool or from a legacy tool record, it keeps where and how the tool is
// shown, builds the host's drawing objects once, and shows, hides or
// animates the tool. It owns no widgets and is never placed in a dialog.
#pragma once

#include "CamUI_ToolDisplay_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"
#include "machina/ToolDisplayObject.hxx"
#include "numera/Matrix.hxx"
#include "numera/Vector.hxx"

struct CMEM_pool_s;
struct UI_CUTTER_s;

namespace Velkor {
class CUTTER;
class OPR;
} // namespace Velkor

namespace Velkor::CamUI {

// What the shared code asks of how a tool is drawn.
struct ToolDisplayData {
    // The tool's tracking points are drawn with it: never, in this build.
    bool showsTracking = false;
};

class CAMUI_EXPORT ToolDisplay : public Velkor::UICOMP {
    CAMUI_CLASS(ToolDisplay)
public:
    // 0 hides the tool; 5 and 6 need a tool, a legacy record draws them as 4.
    enum ToolDisplayMode { Hidden = 0, Shaded = 5, Solid = 6 };

    void InitCreate(Velkor::CUTTER* cutter, int mode);
    void InitCreate(TOOL_s* tool, int mode);

    virtual void UnDisplay();
    virtual void CreateToolDisplayObjects();
    virtual void CreateToolShape();
    virtual Velkor::Point3 GetCorrectedPosition();

    void Display();
    void Display(const Velkor::Point3& position);
    void Display(const Velkor::Point3& position, const Velkor::Vector3& axis);
    void Move(const Velkor::Point3& position);
    void Move(const Velkor::Point3& position, const Velkor::Vector3& axis);
    void PrepareAnimation();
    void CleanupAnimation();

    void SetTransformation(const MTX4_s& transform) { set_m_transform(transform.m); }
    MTX4_s GetTransformation() const;
    void SetPosition(const Velkor::Point3& position);
    Velkor::Point3 GetPosition() const { return {m_position[0], m_position[1], m_position[2]}; }
    void SetToolAxis(const Velkor::Vector3& axis);
    Velkor::Vector3 GetToolAxis() const { return {m_toolAxis[0], m_toolAxis[1], m_toolAxis[2]}; }
    void SetToolOffset(const Velkor::Vector3& offset);
    Velkor::Vector3 GetToolOffset() const { return {m_toolOffset[0], m_toolOffset[1], m_toolOffset[2]}; }
    void SetDisplayMode(int mode);
    int GetDisplayMode() const { return m_displayMode; }
    void SetColor(int color);
    int GetColor() const { return m_color; }
    void SetSpeed(unsigned char speed);
    unsigned char GetSpeed() const { return static_cast<unsigned char>(m_speed); }

    // The calls of the code both builds share (the navigator, the move
    // pages, the tool dialogs, replay), answered by this build's display.
    // What it does not draw (tracking points, highlighting, its place in the
    // assembly, quick drawing) answers as nothing.
    void Undisplay() { UnDisplay(); }
    void Show() { Display(); }
    void Display(const double point[3], const double axis[3]);
    bool IsVisible() const;
    int AskMode() const { return m_displayMode; }
    void SetOperation(Velkor::OPR*) {}
    void SetToolOffset(const double offset[3]) { SetToolOffset(Velkor::Vector3{offset[0], offset[1], offset[2]}); }
    void AskToolOffset(double offset[3]) const;
    void SetTransform(const double transform[16]);
    void SetQuickDraw(int) {}
    void CreateTool() {}
    void SetHighlight(bool) {}
    bool ClaimsSnapType(int) const { return false; }
    Velkor::OM::tag_t GetToolOccurance() const { return 0; }
    const ToolDisplayData* AskDisplayData() const { return m_cutter ? &m_sharedData : nullptr; }
    Velkor::CUTTER* tool() const { return m_cutter; }

protected:
    Velkor::CUTTER* GetCutter() const { return m_cutter; }
    void SetCutter(Velkor::CUTTER* cutter) { set_m_cutter(cutter); }
    bool GetDeleteCutter() const { return m_deleteCutter; }
    void SetDeleteCutter(bool deleteCutter) { set_m_deleteCutter(deleteCutter); }
    TOOL_s* GetTool() const { return m_tool; }
    void SetTool(TOOL_s* tool) { set_m_tool(tool); }
    UI_CUTTER_s* GetUiTool() const { return m_uiTool; }
    void SetUiTool(UI_CUTTER_s* tool) { set_m_uiTool(tool); }
    TLDSP_s* GetToolDspObj() const { return m_toolDspObj; }
    void SetToolDspObj(TLDSP_s* object) { set_m_toolDspObj(object); }
    TOOL_display_data_t* GetToolDspData() const { return m_toolDisplayData; }
    void SetToolDspData(TOOL_display_data_t* data) { set_m_toolDisplayData(data); }
    TOOL_display_param_t* GetToolDspParam() const { return m_cutterDisplayParam; }
    void SetToolDspParam(TOOL_display_param_t* param) { set_m_cutterDisplayParam(param); }
    CMEM_pool_s* GetPool() const { return m_memoryPool; }

    // The drawing objects of one display: the tool data record and holder
    // flag differ by kind; the rest is shared. `milling` goes to the host.
    void CreateDrawingObjects(const TOOL_tool_data_t& toolData, bool holder, int milling);

private:
    // Either a tool or a legacy record.
    void InitCreateFrom(Velkor::CUTTER* cutter, TOOL_s* tool, int mode);
    // A display made from nothing has no drawing objects and draws nothing.
    bool CanDraw() const;
    void SetToolMode(int mode);
    void DoDisplay();

    ToolDisplayData m_sharedData;
};

// A display of class `classId` made from a tool or a legacy record.
template <class Display, class Source>
Display* CreateToolDisplay(int classId, Source* source, int mode)
{
    auto* display = static_cast<Display*>(OM::ObjectFactory::CreateObject(classId, 1, nullptr));
    if (display)
        display->InitCreate(source, mode);
    return display;
}

// A display of the tool's kind: turning tools (types 3, 4, 5 and 9) get a
// turning display, every other tool a milling one.
struct ToolDisplayFactory {
    static ToolDisplay* Create(Velkor::CUTTER* cutter, int mode);
};

} // namespace Velkor::CamUI
