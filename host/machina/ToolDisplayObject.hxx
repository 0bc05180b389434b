// The host's tool display object (TLDSP) and the operations of the tool
// drawing object (UI_CUTTER_s) that the older tool displays draw with: a
// mode, a display at a place, an animated move, colours, holders and the
// tool's own data and shapes.
#pragma once

#include "machina/ToolRecords.hxx"

struct CMEM_pool_s;
struct UI_CUTTER_s;

namespace Velkor {
class CUTTER;
}

// How a tool display object draws its tool: colour index, 1, 0, holder flag.
struct TLDSP_appearance_s {
    int color;
    int one;
    int zero;
    int holder;
};

// Where a tool display object is placed: origin, then X, Y and Z axes.
struct TLDSP_placement_s {
    double origin[3];
    double axes[9];
};

// Lives in the pool it was created in; released with TLDSP_release.
struct TLDSP_s {
    CMEM_pool_s* pool;
    TOOL_tool_data_t toolData;
    int milling;
    TLDSP_appearance_s appearance;
    const double* position;
    const double* axis;
    TOOL_display_data_t displayData;
    int mode;
    bool released;
};

// Null without a pool or tool data.
TLDSP_s* TLDSP_create(int kind, const TOOL_tool_data_t* toolData, int milling, const TLDSP_placement_s* placement,
                      const int reserved[4], int flags, const double* position, const double* axis,
                      const TLDSP_appearance_s* appearance, int options, CMEM_pool_s* pool);
TOOL_display_data_t* TLDSP_ask_display_data(TLDSP_s* display);
void TLDSP_set_mode(TLDSP_s* display, int mode);
void TLDSP_set_color(TLDSP_s* display, int color);
void TLDSP_release(TLDSP_s* display);

// The drawing object's operations.
void UI_CUTTER_set_mode(UI_CUTTER_s* cutter, int mode);
void UI_CUTTER_display(UI_CUTTER_s* cutter, TLDSP_s* display, const TOOL_display_param_t* param, int flags);
// Animates the tool from the request's place to its new one; counts the
// drawn steps in `counter`.
void UI_CUTTER_animate_move(UI_CUTTER_s* cutter, const UI_CUTTER_move_request_s* request,
                            const TOOL_display_param_t* param, int* counter);
void UI_CUTTER_prepare_animation(UI_CUTTER_s* cutter);
void UI_CUTTER_cleanup_animation(UI_CUTTER_s* cutter);

// The display parameters of a new display; the caller gives them the rest.
void CUTTER_init_display_param(TOOL_display_param_t* param);
// The tool data a tool display object is made from; 0 when the tool answered.
int CUTTER_ask_tool_data(Velkor::CUTTER* tool, TOOL_tool_data_t* data);
bool CUTTER_has_holder(const Velkor::CUTTER* tool);
// The turning shape kind of a turning tool (its turning-shape query).
int CUTTER_ask_turn_shape_kind(const Velkor::CUTTER* tool);
// A turning tool's shape in the pool, or null.
void* CUTTER_create_turn_shape(Velkor::CUTTER* tool, CMEM_pool_s* pool, int shapeKind, int flags);
// The colour index tools are drawn in unless told otherwise.
int DISPLAY_ask_system_color();

namespace machina {
#ifdef TESSARO_STANDIN
// Stand-in state until the next reset.
void set_tool_holder(const Velkor::CUTTER* tool, bool has);
void set_turn_shape_kind(const Velkor::CUTTER* tool, int kind);
// The flag byte of the display data that tool display objects are made with (1 by default).
void set_display_data_flag(unsigned char flag);
void set_system_color(int color);
// Tool display objects created and not released.
int live_tool_display_objects();
#endif
} // namespace machina
