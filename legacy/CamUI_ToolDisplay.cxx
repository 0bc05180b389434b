/*
 * Builds the host's objects that draw one tool, then shows, hides and moves the tool through them.
 * InitCreateFrom sets up a memory pool, the source and the defaults, and ends in the virtual
 * CreateToolDisplayObjects; CreateDrawingObjects is there for that step, to make the objects and
 * store them in the members. Position, axis and mode are just stored by their setters and reach
 * the host with the next Display. Display, UnDisplay and Move first ask CanDraw and do nothing
 * while an object is missing.
 */
#include "legacy/CamUI_ToolDisplay.hxx"

#include "kernos/Memory.hxx"
#include "machina/ToolDisplay.hxx"
#include "machina/Turning.hxx"

namespace Velkor::CamUI {

namespace {

// The host's drawing mode of each display mode.
constexpr int ToolDisplayHostModes[] = {0, 4, 1, 2, 3, 5, 6};
constexpr int ToolDisplayDrawnShaded = 3;
constexpr int ToolDisplayDrawnPlain = 2;
constexpr int ToolDisplayModeWithoutCutter = 4;
constexpr unsigned char ToolDisplaySlowest = 1;
constexpr unsigned char ToolDisplayFastest = 10;

// Looks up the host mode by display mode: 1 gives 4, 2 gives 1 and 4 gives 3, while 5 and 6 stay
// as they are. A mode outside 0 to 6 gives 0, the same as Hidden.
int ToolDisplayHostMode(int mode) { return mode >= 0 && mode <= 6 ? ToolDisplayHostModes[mode] : 0; }

void ToolDisplayPut(const double (&from)[3], double (&to)[3])
{
    for (int i = 0; i < 3; ++i)
        to[i] = from[i];
}

} // namespace

void ToolDisplay::InitCreate(Velkor::CUTTER* cutter, int mode)
{
    if (cutter)
        InitCreateFrom(cutter, nullptr, mode);
}

void ToolDisplay::InitCreate(TOOL_s* tool, int mode)
{
    if (tool)
        InitCreateFrom(nullptr, tool, mode);
}

void ToolDisplay::InitCreateFrom(Velkor::CUTTER* cutter, TOOL_s* tool, int mode)
{
    init(nullptr);
    post_init();
    // The pool comes before the drawing objects, which are allocated from it.
    set_m_memoryPool(CMEM_private_create_pool(8, "ToolDisplay: tool display mem pool", __LINE__, __FILE__));
    set_m_cutter(cutter);
    set_m_tool(tool);
    // The tool must be set by now: SetDisplayMode reads m_cutter to decide whether modes 5 and 6
    // are allowed.
    SetDisplayMode(mode);
    set_m_position({0.0, 0.0, 0.0});
    set_m_toolAxis({0.0, 0.0, 1.0});
    SetColor(DISPLAY_ask_system_color());
    set_m_deleteCutter(false);
    // A record leaves the speed as constructed.
    if (cutter)
        set_m_speed(ToolDisplayFastest);
    // Comes last, since the objects take the colour, position and axis set above.
    CreateToolDisplayObjects();
}

void ToolDisplay::CreateDrawingObjects(const TOOL_tool_data_t& toolData, bool holder, int milling)
{
    const TLDSP_appearance_s appearance{m_color, 1, 0, holder ? 1 : 0};
    UI_CUTTER_s* drawing = UI_CUTTER_create(m_memoryPool, m_cutter);
    const TLDSP_placement_s placement{{0.0, 0.0, 0.0}, {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0}};
    const int reserved[4] = {};
    TLDSP_s* object = TLDSP_create(0, &toolData, milling, &placement, reserved, 0, m_position, m_toolAxis, &appearance,
                                   0, m_memoryPool);
    auto* param =
        static_cast<TOOL_display_param_t*>(CMEM_private_alloc_in_pool(m_memoryPool, sizeof(TOOL_display_param_t)));
    CUTTER_init_display_param(param);
    if (param) {
        param->color = m_color;
        param->one = 1;
        param->zero = 0;
    }
    SetUiTool(drawing);
    SetToolDspObj(object);
    SetToolDspData(TLDSP_ask_display_data(object));
    SetToolDspParam(param);
}

bool ToolDisplay::CanDraw() const { return m_uiTool && m_toolDspObj && m_cutterDisplayParam; }

MTX4_s ToolDisplay::GetTransformation() const
{
    MTX4_s transform{};
    for (int i = 0; i < 16; ++i)
        transform.m[i] = m_transform[i];
    return transform;
}

void ToolDisplay::SetPosition(const Velkor::Point3& position) { set_m_position({position.x, position.y, position.z}); }

void ToolDisplay::SetToolAxis(const Velkor::Vector3& axis) { set_m_toolAxis({axis.x, axis.y, axis.z}); }

void ToolDisplay::SetToolOffset(const Velkor::Vector3& offset) { set_m_toolOffset({offset.x, offset.y, offset.z}); }

// Modes 5 and 6 need a tool; a display made from a record stores 4 instead, so GetDisplayMode may
// answer another mode than was asked for.
void ToolDisplay::SetDisplayMode(int mode)
{
    if (!m_cutter && (mode == Shaded || mode == Solid))
        mode = ToolDisplayModeWithoutCutter;
    set_m_displayMode(mode);
}

// Before the drawing objects exist the colour is only stored, and CreateDrawingObjects picks it
// up; afterwards it is passed on to both.
void ToolDisplay::SetColor(int color)
{
    set_m_color(color);
    if (m_toolDspObj)
        TLDSP_set_color(m_toolDspObj, color);
    if (m_cutterDisplayParam)
        m_cutterDisplayParam->color = color;
}

// Keeps the speed within 1 to 10: 0 becomes 1 and 12 becomes 10.
void ToolDisplay::SetSpeed(unsigned char speed)
{
    if (speed < ToolDisplaySlowest)
        speed = ToolDisplaySlowest;
    if (speed > ToolDisplayFastest)
        speed = ToolDisplayFastest;
    set_m_speed(speed);
}

void ToolDisplay::Display()
{
    if (!CanDraw())
        return;
    SetToolMode(m_displayMode);
    DoDisplay();
}

void ToolDisplay::Display(const Velkor::Point3& position)
{
    SetPosition(position);
    Display();
}

void ToolDisplay::Display(const Velkor::Point3& position, const Velkor::Vector3& axis)
{
    SetPosition(position);
    SetToolAxis(axis);
    Display();
}

void ToolDisplay::UnDisplay()
{
    if (!CanDraw())
        return;
    // m_displayMode keeps its value, so a later Display brings the tool back in the mode it had.
    SetToolMode(Hidden);
    DoDisplay();
}

void ToolDisplay::SetToolMode(int mode)
{
    // The stored mode is tested here, not `mode`, so hiding a display in mode 5 or 6 leaves
    // m_toolDspObj alone and goes through m_uiTool. In mode 4 the host mode is 3, lowered to 2
    // when the display data has flag 0.
    if (m_displayMode < Shaded) {
        int hostMode = ToolDisplayHostMode(mode);
        if (hostMode == ToolDisplayDrawnShaded && m_toolDisplayData && m_toolDisplayData->flag == 0)
            hostMode = ToolDisplayDrawnPlain;
        TLDSP_set_mode(m_toolDspObj, hostMode);
    }
    UI_CUTTER_set_mode(m_uiTool, ToolDisplayHostMode(mode));
}

void ToolDisplay::DoDisplay()
{
    // The virtual correction goes into the parameter record; m_position keeps the value the caller
    // set.
    const Velkor::Point3 corrected = GetCorrectedPosition();
    m_cutterDisplayParam->position[0] = corrected.x;
    m_cutterDisplayParam->position[1] = corrected.y;
    m_cutterDisplayParam->position[2] = corrected.z;
    ToolDisplayPut(m_toolAxis, m_cutterDisplayParam->axis);
    UI_CUTTER_display(m_uiTool, m_toolDspObj, m_cutterDisplayParam, 0);
    set_m_moveCounter(0);
}

void ToolDisplay::Move(const Velkor::Point3& position) { Move(position, GetToolAxis()); }

void ToolDisplay::Move(const Velkor::Point3& position, const Velkor::Vector3& axis)
{
    if (!CanDraw())
        return;
    const double newPosition[3] = {position.x, position.y, position.z};
    const double newAxis[3] = {axis.x, axis.y, axis.z};
    ToolDisplayPut(newPosition, m_cutterDisplayParam->position);
    ToolDisplayPut(newAxis, m_cutterDisplayParam->axis);
    // The request holds addresses of these locals, so it is usable only during this call.
    const double* newPositionAt = newPosition;
    const double* newAxisAt = newAxis;
    UI_CUTTER_move_request_s request{};
    request.speed = static_cast<unsigned char>(m_speed);
    request.shaded = m_displayMode > 4 ? 1 : 0;
    request.position = m_position;
    request.axis = m_toolAxis;
    request.newPosition = &newPositionAt;
    request.newAxis = &newAxisAt;
    request.toolDisplay = m_toolDspObj;
    request.steps = 1;
    request.animate = 1;
    UI_CUTTER_animate_move(m_uiTool, &request, m_cutterDisplayParam, &m_moveCounter);
}

void ToolDisplay::PrepareAnimation()
{
    if (m_uiTool)
        UI_CUTTER_prepare_animation(m_uiTool);
}

void ToolDisplay::CleanupAnimation()
{
    if (m_uiTool)
        UI_CUTTER_cleanup_animation(m_uiTool);
}

void ToolDisplay::Display(const double point[3], const double axis[3])
{
    Display(Velkor::Point3{point[0], point[1], point[2]}, Velkor::Vector3{axis[0], axis[1], axis[2]});
}

bool ToolDisplay::IsVisible() const { return m_uiTool && m_uiTool->displayed; }

void ToolDisplay::AskToolOffset(double offset[3]) const
{
    for (int i = 0; i < 3; ++i)
        offset[i] = m_toolOffset[i];
}

void ToolDisplay::SetTransform(const double transform[16])
{
    double copy[16];
    for (int i = 0; i < 16; ++i)
        copy[i] = transform[i];
    set_m_transform(copy);
}

// The objects are given back one by one before their pool goes; the tool is deleted only if
// m_deleteCutter is set. Clearing the pointers makes CanDraw false afterwards.
void ToolDisplay::implement_destroy()
{
    if (m_uiTool)
        UI_CUTTER_delete(m_uiTool);
    if (m_toolDspObj)
        TLDSP_release(m_toolDspObj);
    if (m_deleteCutter && m_cutter)
        OM_delete_object(m_cutter);
    if (m_memoryPool)
        CMEM_private_delete_pool(m_memoryPool);
    // The pool held the drawing objects and the records.
    m_uiTool = nullptr;
    m_toolDspObj = nullptr;
    m_toolDisplayData = nullptr;
    m_cutterDisplayParam = nullptr;
    m_memoryPool = nullptr;
    m_cutter = nullptr;
}

} // namespace Velkor::CamUI
