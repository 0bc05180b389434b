/*
 * Keeps tool display objects and the per-tool answers they are built from. CUTTER_ask_tool_data
 * fills the tool data, TLDSP_create copies it into a pool object and lists that as live, and
 * release takes it off the list again. The UI_CUTTER drawing calls mostly record their arguments,
 * changing at most the displayed flag or a step counter. Holders, shape kinds, the data flag and
 * the system colour come from one state that the reset restores.
 */
#include "machina/ToolDisplayObject.hxx"

#include <map>
#include <new>
#include <set>
#include <string>

#include "kernos/Memory.hxx"
#include "machina/ToolDisplay.hxx"
#include "machina/Turning.hxx"
#include "standin/Standin.hxx"

namespace {

struct ToolDisplayObjects {
    std::set<const TLDSP_s*> live;
    // Keyed by the tool's address, unlike a tag; a tool without an entry has no holder.
    std::map<const Velkor::CUTTER*, bool> holders;
    std::map<const Velkor::CUTTER*, int> turnShapeKinds;
    unsigned char dataFlag = 1;
    int systemColor = 7;
};

ToolDisplayObjects& toolDisplayObjects()
{
    static ToolDisplayObjects state;
    return state;
}

const bool toolDisplayObjectsReset = [] {
    standin::on_reset([] { toolDisplayObjects() = ToolDisplayObjects{}; });
    return true;
}();

// Lets the log show a missing point as "null" instead of reading through it.
std::string pointText(const double* point)
{
    return point ? standin::args(point[0], point[1], point[2]) : std::string("null");
}

} // namespace

TLDSP_s* TLDSP_create(int kind, const TOOL_tool_data_t* toolData, int milling, const TLDSP_placement_s* placement,
                      const int reserved[4], int flags, const double* position, const double* axis,
                      const TLDSP_appearance_s* appearance, int options, CMEM_pool_s* pool)
{
    // Both the pool and the tool data are required. Without either, nothing is allocated and the
    // call is still recorded with a null result.
    void* memory = pool && toolData ? CMEM_private_alloc_in_pool(pool, sizeof(TLDSP_s)) : nullptr;
    auto* display = memory ? new (memory) TLDSP_s{} : nullptr;
    if (display) {
        display->pool = pool;
        // The tool data and the appearance are copied, so the caller may discard its own; a
        // missing appearance becomes all zeros.
        display->toolData = *toolData;
        display->milling = milling;
        display->appearance = appearance ? *appearance : TLDSP_appearance_s{};
        // Position and axis are kept as pointers and not copied, so the caller's arrays must stay
        // alive for as long as they are read through the display.
        display->position = position;
        display->axis = axis;
        // Taken from the first integer of the tool data, which CUTTER_ask_tool_data sets to the
        // tool's type; the kind argument is only recorded.
        display->displayData.kind = toolData->integers[0];
        // Read once at creation, so a later set_display_data_flag affects new displays only.
        display->displayData.flag = toolDisplayObjects().dataFlag;
        toolDisplayObjects().live.insert(display);
    }
    // A missing appearance is logged as holder -1, which keeps it apart from an appearance whose
    // holder flag is 0.
    standin::record("TLDSP_create",
                    standin::args(kind, toolData ? toolData->integers[0] : 0, milling, placement != nullptr,
                                  reserved != nullptr, flags, options) +
                        ", holder " + standin::args(appearance ? appearance->holder : -1),
                    display ? "ptr" : "null");
    return display;
}

TOOL_display_data_t* TLDSP_ask_display_data(TLDSP_s* display) { return display ? &display->displayData : nullptr; }

void TLDSP_set_mode(TLDSP_s* display, int mode)
{
    standin::record("TLDSP_set_mode", standin::args(display, mode));
    if (display)
        display->mode = mode;
}

void TLDSP_set_color(TLDSP_s* display, int color)
{
    standin::record("TLDSP_set_color", standin::args(display, color));
    // Changes the display's own copy of the appearance, not the one passed to TLDSP_create.
    if (display)
        display->appearance.color = color;
}

void TLDSP_release(TLDSP_s* display)
{
    standin::record("TLDSP_release", standin::args(display));
    // Only a display still on the live list is marked, so a second release, or one after a reset,
    // leaves it unchanged. The memory stays with the pool.
    if (display && toolDisplayObjects().live.erase(display))
        display->released = true;
}

void UI_CUTTER_set_mode(UI_CUTTER_s* cutter, int mode)
{
    standin::record("UI_CUTTER_set_mode", standin::args(cutter, mode));
}

void UI_CUTTER_display(UI_CUTTER_s* cutter, TLDSP_s* display, const TOOL_display_param_t* param, int flags)
{
    standin::record("UI_CUTTER_display", standin::args(cutter, display) + ", at " +
                                             pointText(param ? param->position : nullptr) + ", axis " +
                                             pointText(param ? param->axis : nullptr) + ", " + standin::args(flags));
    // The display object and the parameters are only logged; the cutter counts as displayed even
    // when they are null.
    if (cutter)
        cutter->displayed = true;
}

void UI_CUTTER_animate_move(UI_CUTTER_s* cutter, const UI_CUTTER_move_request_s* request,
                            const TOOL_display_param_t* param, int* counter)
{
    // newPosition is dereferenced once to reach the coordinates, so both the request and that
    // pointer are checked first.
    const double* to = request && request->newPosition ? *request->newPosition : nullptr;
    standin::record("UI_CUTTER_animate_move",
                    standin::args(cutter) + ", from " + pointText(request ? request->position : nullptr) + " to " +
                        pointText(to) + ", speed " + standin::args(request ? int(request->speed) : 0) + ", shaded " +
                        standin::args(request ? request->shaded : 0) + ", at " +
                        pointText(param ? param->position : nullptr));
    // Each call counts as one drawn step, so a counter of 4 becomes 5. The cutter's stored
    // placement does not change.
    if (cutter && counter)
        ++*counter;
}

void UI_CUTTER_prepare_animation(UI_CUTTER_s* cutter)
{
    standin::record("UI_CUTTER_prepare_animation", standin::args(cutter));
}

void UI_CUTTER_cleanup_animation(UI_CUTTER_s* cutter)
{
    standin::record("UI_CUTTER_cleanup_animation", standin::args(cutter));
}

void CUTTER_init_display_param(TOOL_display_param_t* param)
{
    if (param)
        *param = TOOL_display_param_t{};
}

int CUTTER_ask_tool_data(Velkor::CUTTER* tool, TOOL_tool_data_t* data)
{
    standin::record("CUTTER_ask_tool_data", standin::args(tool));
    // Answers 1 and leaves the data untouched when the tool or the target is null.
    if (!tool || !data)
        return 1;
    *data = TOOL_tool_data_t{};
    // Only the first integer is filled from the tool; the other fields keep the defaults just
    // assigned.
    data->integers[0] = tool->type();
    return 0;
}

bool CUTTER_has_holder(const Velkor::CUTTER* tool)
{
    // Uses find, so asking about an unknown tool does not add an entry for it.
    auto found = toolDisplayObjects().holders.find(tool);
    const bool has = found != toolDisplayObjects().holders.end() && found->second;
    standin::record("CUTTER_has_holder", standin::args(tool), standin::args(has));
    return has;
}

int CUTTER_ask_turn_shape_kind(const Velkor::CUTTER* tool)
{
    // An unknown tool answers 0, the same as one whose kind was set to 0.
    auto found = toolDisplayObjects().turnShapeKinds.find(tool);
    return found == toolDisplayObjects().turnShapeKinds.end() ? 0 : found->second;
}

void* CUTTER_create_turn_shape(Velkor::CUTTER* tool, CMEM_pool_s* pool, int shapeKind, int flags)
{
    // The block comes from the caller's pool and is not filled here, so callers can rely only on
    // whether it is null.
    void* shape = tool && pool ? CMEM_private_alloc_in_pool(pool, 16) : nullptr;
    standin::record("CUTTER_create_turn_shape", standin::args(tool, pool != nullptr, shapeKind, flags),
                    shape ? "ptr" : "null");
    return shape;
}

int DISPLAY_ask_system_color() { return toolDisplayObjects().systemColor; }

namespace machina {

void set_tool_holder(const Velkor::CUTTER* tool, bool has) { toolDisplayObjects().holders[tool] = has; }
void set_turn_shape_kind(const Velkor::CUTTER* tool, int kind) { toolDisplayObjects().turnShapeKinds[tool] = kind; }
void set_display_data_flag(unsigned char flag) { toolDisplayObjects().dataFlag = flag; }
void set_system_color(int color) { toolDisplayObjects().systemColor = color; }
int live_tool_display_objects() { return static_cast<int>(toolDisplayObjects().live.size()); }

} // namespace machina
