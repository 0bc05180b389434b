// The tool display of the navigator, of tool-path replay and of the tool
// dialogs: a tool drawn in the graphics window at a point with an axis,
// offset by its tracking point. A shown tool is a component of the
// assembly, as the point field's tool display shows one.
#pragma once

#include <set>
#include <string>
#include <utility>

#include "kernos/OM.hxx"
#include "machina/ToolDisplay.hxx"
#include "navis/ToolCopies.hxx"

namespace Velkor {
class CUTTER;
class OPR;
} // namespace Velkor

namespace Velkor::CamUI {

// What the display knows of how its tool is drawn.
struct ToolDisplayData {
    // The tool's tracking points are drawn with it.
    bool showsTracking = false;
};

class ToolDisplay : public OM::MethodicObject {
public:
    // The tool offset, three doubles (OM_set_reals).
    static OM::AttributeId m_toolOffsetAttId;

    // The display's own operations, in the host's order: hide, a query of
    // whether the display takes a snap type for itself, show again, and
    // highlighting.
    virtual void Undisplay();
    virtual bool ClaimsSnapType(int snapType);
    virtual void Show();
    virtual void SetHighlight(bool on);

    void SetOperation(OPR* operation);
    // Draws the tool at `point` along `axis`; without them, where it was last drawn.
    void Display(const double point[3], const double axis[3]);
    void Display();
    bool IsVisible();
    // Brackets a run of quick redraws; the quick drawing is switched on first.
    void SetQuickDraw(int on);
    void PrepareAnimation();
    // Makes the tool's shape again from the tool, ready to be shown.
    void CreateTool();
    void CleanupAnimation();
    void SetToolOffset(const double offset[3]);
    void AskToolOffset(double offset[3]);
    void SetTransform(const double transform[16]);
    int AskMode();
    // The occurrence of the shown tool in the assembly, 0 before it was shown.
    OM::tag_t GetToolOccurance();
    // Null without a tool.
    const ToolDisplayData* AskDisplayData();

    void cascade_destroy() override;

#ifdef TESSARO_STANDIN
    // Stand-in state and set-up.
    int mode() const { return m_mode; }
    bool shown() const { return m_shown; }
    bool animating() const { return m_animating; }
    int quick_draw() const { return m_quickDraw; }
#endif
    bool highlighted() const { return m_highlighted; }
    const double* position() const { return m_position; }
    const double* axis() const { return m_axis; }
    const double* offset() const { return m_offset; }
    int draws() const { return m_draws; }
#ifdef TESSARO_STANDIN
    int tool_creations() const { return m_toolCreations; }
#endif
    OPR* operation() const { return m_operation; }
    CUTTER* tool() const { return m_tool; }
#ifdef TESSARO_STANDIN
    void SetClaimedSnapTypes(std::set<int> types) { m_claimedSnapTypes = std::move(types); }
    void SetShowsTracking(bool shows) { m_data.showsTracking = shows; }
#endif

protected:
    ToolDisplay(int memoryType, void* owner) : OM::MethodicObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    friend struct ToolDisplayFactory;
    friend struct MillToolDisplayFactory;

private:
    friend struct ToolDisplayLayout;
    void Draw(const char* call, const std::string& where);

    CUTTER* m_tool = nullptr;
    OPR* m_operation = nullptr;
    int m_mode = 0;
    bool m_shown = false;
    bool m_animating = false;
    int m_quickDraw = 0;
    bool m_highlighted = false;
    int m_draws = 0;
    int m_toolCreations = 0;
    double m_position[3] = {};
    double m_axis[3] = {0.0, 0.0, 1.0};
    double m_offset[3] = {};
    double m_transform[16] = {};
    UI_CUTTER_model_s m_model{};
    ToolDisplayData m_data;
    std::set<int> m_claimedSnapTypes;
};

struct ToolDisplayFactory {
    // A display of `tool` in one of the host's display modes.
    static ToolDisplay* Create(CUTTER* tool, int mode);
};

} // namespace Velkor::CamUI
