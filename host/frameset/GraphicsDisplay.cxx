#include "frameset/GraphicsDisplay.hxx"

#include <map>
#include <memory>
#include <set>

#include "standin/Standin.hxx"

// Each block is an allocation of its own, so when the vector grows only the owning pointers move
// and the addresses handed out stay valid.
struct UIFW_context_area_s {
    std::vector<std::unique_ptr<unsigned char[]>> blocks;
};

namespace {

struct GraphicsDisplayState {
    // 0 stands for no open label, so drawings cannot be collected under a label numbered 0.
    int openLabel = 0;
    std::map<int, std::vector<std::string>> drawn;
    std::map<int, std::vector<double>> geometry;
    // Keyed by display object and attribute together, so one object can hold several attributes.
    std::map<std::pair<int, int>, int> attributes;
    std::set<Velkor::OM::tag_t> highlighted;
    UIFW_context_area_s area;
};

GraphicsDisplayState& graphicsDisplay()
{
    static GraphicsDisplayState state;
    return state;
}

const int graphicsDisplayResetHook = [] {
    standin::on_reset([] { graphicsDisplay() = GraphicsDisplayState{}; });
    return 0;
}();

std::vector<double> points_of(const DISP_OBJ_geometry_s* geometry)
{
    // Null geometry, null points or a count of 0 or less give an empty list. Otherwise three
    // doubles are copied for each point, 6 for a count of 2, so the caller's array need not
    // outlive the call.
    if (!geometry || !geometry->points || geometry->count <= 0)
        return {};
    return std::vector<double>(geometry->points, geometry->points + 3 * geometry->count);
}

} // namespace

void DSS_TEMP_get_view_spec_from_opt(int option, DSS_view_spec_s* view)
{
    standin::record("DSS_TEMP_get_view_spec_from_opt", standin::args(option));
    if (!view)
        return;
    view->option = option;
    view->prepared = true;
}

void DSS_TEMP_delete_by_label(const DSS_view_spec_s* view, int label, int flag)
{
    standin::record("DSS_TEMP_delete_by_label", standin::args(view ? view->option : 0, label, flag));
    // The view and flag reach only the log; the label's texts go whichever view is passed. An
    // unknown label is no error, and a label that is open stays open, so drawing can go on under
    // it.
    graphicsDisplay().drawn.erase(label);
}

void DSS_TEMP_set_predefined_label(int label)
{
    standin::record("DSS_TEMP_set_predefined_label", standin::args(label));
    // Labels do not nest: opening 5, then 7, then ending once leaves none open, and drawings made
    // after 7 was opened go under 7.
    graphicsDisplay().openLabel = label;
}

void DSS_TEMP_end_label()
{
    standin::record("DSS_TEMP_end_label");
    graphicsDisplay().openLabel = 0;
}

void DSS_PRIM_set_line_font(int font) { standin::record("DSS_PRIM_set_line_font", standin::args(font)); }

void DSS_HILT_highlight_object(Velkor::OM::tag_t object)
{
    standin::record("DSS_HILT_highlight_object", standin::args(object));
    // Highlights are not counted, so after two of these calls for one object a single unhighlight
    // clears it.
    graphicsDisplay().highlighted.insert(object);
}

void DSS_HILT_unhighlight_object(Velkor::OM::tag_t object)
{
    standin::record("DSS_HILT_unhighlight_object", standin::args(object));
    graphicsDisplay().highlighted.erase(object);
}

void DISP_OBJ_set_object_attr(int displayObject, int attribute, int value)
{
    standin::record("DISP_OBJ_set_object_attr", standin::args(displayObject, attribute, value));
    graphicsDisplay().attributes[{displayObject, attribute}] = value;
}

void DISP_OBJ_set_object_attr(int displayObject, int attribute, const DISP_OBJ_geometry_s* geometry)
{
    standin::record("DISP_OBJ_set_object_attr", standin::args(displayObject, attribute, "geometry"));
    // With any other attribute the call is logged and nothing is stored. The points do not enter
    // the attribute map, so display_object_attribute does not report them.
    if (attribute == DISP_OBJ_ATTRIBUTE_GEOMETRY)
        graphicsDisplay().geometry[displayObject] = points_of(geometry);
}

void DISP_OBJ_update_object_geometry(int displayObject, const DISP_OBJ_geometry_s* geometry)
{
    standin::record("DISP_OBJ_update_object_geometry", standin::args(displayObject));
    // Replaces all points held for the object, or adds them if it had none; empty geometry leaves
    // it with no points.
    graphicsDisplay().geometry[displayObject] = points_of(geometry);
}

// The stand-in numbers each reason as itself.
int VQ_REASON_ask_reason_number(int reason)
{
    standin::record("VQ_REASON_ask_reason_number", standin::args(reason), std::to_string(reason));
    return reason;
}

UIFW_context_area_s* UIFW_AskContextArea() { return &graphicsDisplay().area; }

void* SM_alloc_in_area(UIFW_context_area_s* area, std::size_t size)
{
    standin::record("SM_alloc_in_area", standin::args(size));
    if (!area)
        return nullptr;
    // A size of 0 still gets one byte, so the result is a distinct address each time. make_unique
    // zeroes the block, and the area owns it: callers must not free it.
    area->blocks.push_back(std::make_unique<unsigned char[]>(size ? size : 1));
    return area->blocks.back().get();
}

namespace frameset {

int temp_label_open() { return graphicsDisplay().openLabel; }

// An unknown label gets an empty entry, so there is something to refer to. The reference ends when
// that label is deleted or the state is reset.
const std::vector<std::string>& temp_drawn(int label) { return graphicsDisplay().drawn[label]; }

void temp_draw(const std::string& what)
{
    GraphicsDisplayState& state = graphicsDisplay();
    // Text drawn while no label is open is dropped.
    if (state.openLabel)
        state.drawn[state.openLabel].push_back(what);
}

std::vector<double> display_object_points(int displayObject)
{
    auto found = graphicsDisplay().geometry.find(displayObject);
    return found == graphicsDisplay().geometry.end() ? std::vector<double>{} : found->second;
}

int display_object_attribute(int displayObject, int attribute)
{
    auto found = graphicsDisplay().attributes.find({displayObject, attribute});
    // An attribute never set answers 0, the same as one set to 0.
    return found == graphicsDisplay().attributes.end() ? 0 : found->second;
}

bool is_highlighted(Velkor::OM::tag_t object) { return graphicsDisplay().highlighted.contains(object); }

} // namespace frameset
