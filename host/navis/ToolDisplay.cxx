/*
 * Keeps the state of a displayed tool and logs the calls made on it, while machina places the
 * tool's model in the assembly. The class and its offset attribute are registered during static
 * initialisation, and the factory then creates displays through that registration. Both forms of
 * Display, and Show, end in Draw, which places the model and counts the draw. Hiding only clears a
 * flag; the model leaves the assembly when the display is destroyed.
 */
#include "navis/ToolDisplay.hxx"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "kernos/Registry.hxx"
#include "machina/Cutter.hxx"
#include "machina/Operation.hxx"
#include "machina/Setup.hxx"
#include "machina/Turning.hxx"
#include "standin/Standin.hxx"

// The attribute's offset inside the display, as the library's own attribute
// tables take theirs.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

namespace Velkor::CamUI {

OM::AttributeId ToolDisplay::m_toolOffsetAttId;

// The offset is a private member, so it is measured in this struct, which the display declares a
// friend.
struct ToolDisplayLayout {
    static constexpr std::size_t OffsetAt = offsetof(ToolDisplay, m_offset);
};

namespace {

int toolDisplayClassId = 0;

// Count and kind must match the member, an array of three doubles. The class id is passed by
// address because it is still 0 at this point.
OM::ClassAttributeStruct toolOffsetAttribute =
    OM::registry::host_attribute(&toolDisplayClassId, &ToolDisplay::m_toolOffsetAttId, "m_toolOffset",
                                 static_cast<std::uint32_t>(ToolDisplayLayout::OffsetAt), 3, OM::KindDouble);

// Must stay below the attribute, as initialisers run in the order they are written. The class is
// added first because adding the attribute needs its id.
const int toolDisplayClass = [] {
    toolDisplayClassId =
        OM::registry::add_host_class_of<ToolDisplay>("Velkor::CamUI::ToolDisplay", "Velkor::OM::MethodicObject");
    OM::registry::add_host_attribute(toolDisplayClassId, &toolOffsetAttribute);
    return toolDisplayClassId;
}();

std::string triple_text(const double values[3]) { return "(" + standin::args(values[0], values[1], values[2]) + ")"; }

} // namespace

void ToolDisplay::SetOperation(OPR* operation)
{
    standin::record("ToolDisplay::SetOperation", standin::args(this, operation));
    m_operation = operation;
}

// The tool is drawn as the host holds it now: the log answers its dimensions.
void ToolDisplay::Draw(const char* call, const std::string& where)
{
    // Without a tool nothing enters the assembly, yet the display still counts as shown and the
    // draw is counted.
    standin::record(call, standin::args(this) + where, machina::tool_dimensions_text(m_tool));
    if (m_tool)
        machina::put_model_in_assembly(m_model, m_tool);
    m_shown = true;
    ++m_draws;
}

void ToolDisplay::Display(const double point[3], const double axis[3])
{
    // Drawing a replayed tool may fail as a scenario says.
    if (m_animating)
        machina::raise_scripted("replay");
    // Stored only after the scripted failure had its chance: if that raises, position, shown flag
    // and draw count stay as they were.
    std::copy(point, point + 3, m_position);
    std::copy(axis, axis + 3, m_axis);
    Draw("ToolDisplay::Display", ", " + triple_text(point) + ", " + triple_text(axis));
}

void ToolDisplay::Display() { Draw("ToolDisplay::Display", {}); }

// Does the same as Display without arguments, under its own name in the log.
void ToolDisplay::Show() { Draw("ToolDisplay::Show", {}); }

void ToolDisplay::Undisplay()
{
    standin::record("ToolDisplay::Undisplay", standin::args(this));
    // The model is left in place, so GetToolOccurance still answers its occurrence while the tool
    // is hidden.
    m_shown = false;
}

bool ToolDisplay::ClaimsSnapType(int snapType)
{
    const bool claims = m_claimedSnapTypes.count(snapType) != 0;
    standin::record("ToolDisplay::ClaimsSnapType", standin::args(this, snapType), standin::arg_text(claims));
    return claims;
}

void ToolDisplay::SetHighlight(bool on)
{
    standin::record("ToolDisplay::SetHighlight", standin::args(this, on));
    m_highlighted = on;
}

bool ToolDisplay::IsVisible()
{
    standin::record("ToolDisplay::IsVisible", standin::args(this), standin::arg_text(m_shown));
    return m_shown;
}

void ToolDisplay::SetQuickDraw(int on)
{
    standin::record("ToolDisplay::SetQuickDraw", standin::args(this, on));
    m_quickDraw = on;
}

void ToolDisplay::CreateTool()
{
    standin::record("ToolDisplay::CreateTool", standin::args(this));
    ++m_toolCreations;
}

void ToolDisplay::PrepareAnimation()
{
    standin::record("ToolDisplay::PrepareAnimation", standin::args(this));
    // From here until CleanupAnimation, Display with a point and axis can fail by script; Show and
    // the plain Display cannot.
    m_animating = true;
}

void ToolDisplay::CleanupAnimation()
{
    standin::record("ToolDisplay::CleanupAnimation", standin::args(this));
    m_animating = false;
}

void ToolDisplay::SetToolOffset(const double offset[3])
{
    standin::record("ToolDisplay::SetToolOffset", standin::args(this) + ", " + triple_text(offset));
    // Only stores the values and does not redraw. The registered attribute describes these same
    // three doubles.
    std::copy(offset, offset + 3, m_offset);
}

void ToolDisplay::AskToolOffset(double offset[3])
{
    standin::record("ToolDisplay::AskToolOffset", standin::args(this), triple_text(m_offset));
    std::copy(m_offset, m_offset + 3, offset);
}

void ToolDisplay::SetTransform(const double transform[16])
{
    standin::record("ToolDisplay::SetTransform", standin::args(this));
    // Expects 16 doubles; the log entry leaves the values out.
    std::copy(transform, transform + 16, m_transform);
}

int ToolDisplay::AskMode()
{
    standin::record("ToolDisplay::AskMode", standin::args(this), std::to_string(m_mode));
    return m_mode;
}

OM::tag_t ToolDisplay::GetToolOccurance()
{
    standin::record("ToolDisplay::GetToolOccurance", standin::args(this), standin::args(m_model.occurrence));
    return m_model.occurrence;
}

const ToolDisplayData* ToolDisplay::AskDisplayData()
{
    standin::record("ToolDisplay::AskDisplayData", standin::args(this), m_tool ? "data" : "null");
    // Points into the display itself, so it must not be used after the display is gone.
    return m_tool ? &m_data : nullptr;
}

// The shown tool leaves the assembly with its display.
void ToolDisplay::cascade_destroy()
{
    // Goes before the base class's part, while the model record is still there to be read.
    machina::take_model_out_of_assembly(m_model);
    OM::MethodicObject::cascade_destroy();
}

ToolDisplay* ToolDisplayFactory::Create(CUTTER* tool, int mode)
{
    auto* display = static_cast<ToolDisplay*>(OM::registry::create(toolDisplayClass, 1, nullptr));
    display->m_tool = tool;
    display->m_mode = mode;
    // Copied once here, so changing the switch later does not affect this display.
    display->m_data.showsTracking = ::navis::tool_displays_show_tracking();
    standin::record("ToolDisplayFactory::Create", standin::args(tool, mode), standin::describe(display));
    return display;
}

} // namespace Velkor::CamUI
