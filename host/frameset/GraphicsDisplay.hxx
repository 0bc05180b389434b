// What components draw in the graphics window besides their handles: the
// temporary display, kept under numbered labels per view; display objects
// of handles that draw geometry of their own; highlights; the host's
// drawing state and the memory of the component context.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "kernos/OM.hxx"

// A view of the temporary display, as the host's option for it prepares it.
struct DSS_view_spec_s {
    int option = 0;
    bool prepared = false;
};

void DSS_TEMP_get_view_spec_from_opt(int option, DSS_view_spec_s* view);
// Erases what was drawn under `label` in the view.
void DSS_TEMP_delete_by_label(const DSS_view_spec_s* view, int label, int flag);
// What is drawn from now until DSS_TEMP_end_label goes under `label`.
void DSS_TEMP_set_predefined_label(int label);
void DSS_TEMP_end_label();
// The font the next primitives are drawn in.
void DSS_PRIM_set_line_font(int font);
void DSS_HILT_highlight_object(Velkor::OM::tag_t object);
void DSS_HILT_unhighlight_object(Velkor::OM::tag_t object);

// The geometry of a display object: `count` points of kind `kind` (4: a polyline).
struct DISP_OBJ_geometry_s {
    int kind = 0;
    int count = 0;
    const double* points = nullptr;
};

constexpr int DISP_OBJ_ATTRIBUTE_GEOMETRY = 0x40000;
void DISP_OBJ_set_object_attr(int displayObject, int attribute, int value);
void DISP_OBJ_set_object_attr(int displayObject, int attribute, const DISP_OBJ_geometry_s* geometry);
void DISP_OBJ_update_object_geometry(int displayObject, const DISP_OBJ_geometry_s* geometry);

// The host's reasons are numbered per session; the reason of a number the host knows.
int VQ_REASON_ask_reason_number(int reason);

// Memory that lives with the context of the running components.
struct UIFW_context_area_s;
UIFW_context_area_s* UIFW_AskContextArea();
void* SM_alloc_in_area(UIFW_context_area_s* area, std::size_t size);

namespace frameset {
#ifdef TESSARO_STANDIN
// Stand-in: the label being drawn under (0: none), what was drawn under each
// label and not erased since (one text a call), the points a display object
// shows now and its attributes.
int temp_label_open();
const std::vector<std::string>& temp_drawn(int label);
// Records a drawing under the open label (the host's drawing functions call it).
void temp_draw(const std::string& what);
std::vector<double> display_object_points(int displayObject);
int display_object_attribute(int displayObject, int attribute);
bool is_highlighted(Velkor::OM::tag_t object);
#endif
} // namespace frameset
