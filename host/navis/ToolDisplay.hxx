// The tool display of the navigator and of tool-path replay: a tool drawn in
// the graphics window at a point with an axis, offset by its tracking point.
#pragma once

#include "kernos/OM.hxx"

namespace Velkor {
class CUTTER;
class OPR;
} // namespace Velkor

namespace Velkor::CamUI {

class ToolDisplay : public OM::MethodicObject {
public:
    void SetOperation(OPR* operation);
    // Draws the tool at `point` along `axis`.
    void Display(const double point[3], const double axis[3]);
    // Removes the tool from the screen.
    void Undisplay();
    bool IsVisible();
    // Brackets a run of quick redraws.
    void PrepareAnimation();
    void CleanupAnimation();
    void SetToolOffset(const double offset[3]);
    void AskToolOffset(double offset[3]);
    void SetTransform(const double transform[16]);
    int AskMode();

    // Stand-in state.
    int mode() const { return m_mode; }
    bool shown() const { return m_shown; }
    bool animating() const { return m_animating; }
    const double* position() const { return m_position; }
    const double* axis() const { return m_axis; }
    const double* offset() const { return m_offset; }
    int draws() const { return m_draws; }
    OPR* operation() const { return m_operation; }

protected:
    ToolDisplay(int memoryType, void* owner) : OM::MethodicObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    friend struct ToolDisplayFactory;

private:
    CUTTER* m_tool = nullptr;
    OPR* m_operation = nullptr;
    int m_mode = 0;
    bool m_shown = false;
    bool m_animating = false;
    int m_draws = 0;
    double m_position[3] = {};
    double m_axis[3] = {0.0, 0.0, 1.0};
    double m_offset[3] = {};
    double m_transform[16] = {};
};

struct ToolDisplayFactory {
    // A display of `tool` in one of the host's display modes.
    static ToolDisplay* Create(CUTTER* tool, int mode);
};

} // namespace Velkor::CamUI
