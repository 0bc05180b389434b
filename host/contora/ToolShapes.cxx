/*
 * Makes tool shapes and owns them in one shared list, with tags counting up from FirstShapeTag.
 * Callers get a plain pointer that they must not delete.
 */
#include "contora/ToolShapes.hxx"

#include <memory>
#include <string>
#include <vector>

#include "standin/Standin.hxx"

struct CUTTER_shape_s {
    Velkor::OM::tag_t tool = 0;
    Velkor::OM::tag_t tag = 0;
};

namespace {

// Shape tags lie apart from the object model's.
constexpr Velkor::OM::tag_t FirstShapeTag = 0x7a000001;

struct ToolShapeState {
    // Held by pointer so that a shape keeps its address when the vector grows.
    std::vector<std::unique_ptr<CUTTER_shape_s>> shapes;
    Velkor::OM::tag_t nextTag = FirstShapeTag;
};

ToolShapeState& toolShapeState()
{
    static ToolShapeState state;
    return state;
}

const bool toolShapeResetHook = [] {
    // A reset destroys the shapes, so pointers from before it must not be used again, and the tags
    // start over.
    standin::on_reset([] { toolShapeState() = ToolShapeState{}; });
    return true;
}();

} // namespace

CUTTER_shape_s* CUTTER_create_mill_tool_shape(Velkor::OM::tag_t tool, CMEM_pool_s* pool)
{
    ToolShapeState& state = toolShapeState();
    state.shapes.push_back(std::make_unique<CUTTER_shape_s>(CUTTER_shape_s{tool, state.nextTag++}));
    CUTTER_shape_s* shape = state.shapes.back().get();
    standin::record("CUTTER_create_mill_tool_shape", standin::args(tool, pool != nullptr), std::to_string(shape->tag));
    return shape;
}

Velkor::OM::tag_t CUTTER_ask_shape_tag(const CUTTER_shape_s* shape) { return shape ? shape->tag : 0; }
