/*
 * Makes tool copies and keeps invented display bodies, whose entities carry a colour and a
 * translucency that can be read back. A body is made when a tool's body is first asked for;
 * callers then step through its entities by type and colour them by tag. All of it sits in one
 * shared state that a reset replaces, after which earlier tags are unknown.
 */
#include "navis/ToolCopies.hxx"

#include <map>

#include "kernos/Registry.hxx"
#include "machina/ParamValues.hxx"
#include "machina/Turning.hxx"
#include "standin/Standin.hxx"

namespace {

constexpr int ToolBodyFaceType = 70;
// The dimensions a copy takes: diameter, and the two the tool offsets read.
constexpr int CopiedDimensions[] = {1000, 1004, 1005};

struct BodyEntity {
    Velkor::OM::tag_t body;
    int type;
    int colour = -1;
    int translucency = -1;
};

// One counter numbers bodies and entities alike, so a tag is not given out twice between resets.
// The entity map is ordered by tag, which the stepping by type relies on.
struct ToolBodies {
    std::map<const Velkor::CUTTER*, Velkor::OM::tag_t> bodies;
    std::map<Velkor::OM::tag_t, BodyEntity> entities;
    Velkor::OM::tag_t nextTag = 0x70000001u;
    bool showTracking = false;
    int gouge = 186;
    int safe = 36;
    bool haveBodies = true;
};

ToolBodies& tool_bodies()
{
    static ToolBodies state;
    return state;
}

const int toolBodiesReset = [] {
    standin::on_reset([] { tool_bodies() = ToolBodies{}; });
    return 0;
}();

} // namespace

Velkor::CUTTER* CUTTER_copy(const Velkor::CUTTER* tool, const char* name)
{
    if (!tool) {
        standin::record("CUTTER_copy", standin::args(tool, name), "null");
        return nullptr;
    }
    auto* copy = host_create<Velkor::CUTTER>("Velkor::CUTTER");
    copy->SetName(name);
    copy->SetType(tool->type());
    auto* source = const_cast<Velkor::CUTTER*>(tool);
    // A dimension without a value in the source stays unset in the copy. Name, type and these
    // dimensions are all that is carried over here.
    for (int index : CopiedDimensions)
        if (PARAM_ask_has_value(source, index))
            PARAM_set_double(copy, index, PARAM_ask_double(source, index));
    standin::record("CUTTER_copy", standin::args(tool, name), standin::describe(copy));
    return copy;
}

// A tool drawn with a body has two faces and an edge.
Velkor::OM::tag_t CUTTER_ask_display_body(const Velkor::CUTTER* tool)
{
    ToolBodies& state = tool_bodies();
    Velkor::OM::tag_t body = 0;
    if (tool && state.haveBodies) {
        // Emplace adds an entry only for a tool not seen before, so later calls return the same
        // body. The first tool after a reset gets body 0x70000001 and entities 0x70000002 (type
        // 70), 0x70000003 (71) and 0x70000004 (70); the next tool's body is 0x70000005.
        auto [found, made] = state.bodies.emplace(tool, 0);
        if (made) {
            found->second = state.nextTag++;
            for (int type : {ToolBodyFaceType, ToolBodyFaceType + 1, ToolBodyFaceType})
                state.entities.emplace(state.nextTag++, BodyEntity{found->second, type});
        }
        body = found->second;
    }
    standin::record("CUTTER_ask_display_body", standin::args(tool), std::to_string(body));
    return body;
}

void ES_cycle_entities_by_type(Velkor::OM::tag_t body, int type, Velkor::OM::tag_t* entity)
{
    const auto& entities = tool_bodies().entities;
    // The search resumes at the first tag above the last answer. For the first tool's body and
    // type 70, starting from 0, it gives 0x70000002, then 0x70000004, then 0. The caller must set
    // the entity to 0 before the first call.
    auto at = *entity ? entities.upper_bound(*entity) : entities.begin();
    for (; at != entities.end(); ++at)
        if (at->second.body == body && at->second.type == type)
            break;
    *entity = at == entities.end() ? 0 : at->first;
}

void BASE_OBJECT_set_color(Velkor::OM::tag_t entity, int colour)
{
    standin::record("BASE_OBJECT_set_color", standin::args(entity, colour));
    // A tag that is not in the map is logged and otherwise ignored.
    if (auto found = tool_bodies().entities.find(entity); found != tool_bodies().entities.end())
        found->second.colour = colour;
}

void BASE_OBJECT_set_translucency(Velkor::OM::tag_t entity, int translucency)
{
    standin::record("BASE_OBJECT_set_translucency", standin::args(entity, translucency));
    if (auto found = tool_bodies().entities.find(entity); found != tool_bodies().entities.end())
        found->second.translucency = translucency;
}

int CP_ask_visualize_gouge_color() { return tool_bodies().gouge; }

int CP_ask_vsz_safe_tool_color() { return tool_bodies().safe; }

namespace navis {

void set_interpolation_colours(int gouge, int safe)
{
    tool_bodies().gouge = gouge;
    tool_bodies().safe = safe;
}

// Bodies already made are kept while this is off, and return with the same tags when it is on
// again.
void set_tool_display_bodies(bool have) { tool_bodies().haveBodies = have; }

int entity_colour(Velkor::OM::tag_t entity)
{
    auto found = tool_bodies().entities.find(entity);
    return found == tool_bodies().entities.end() ? -1 : found->second.colour;
}

int entity_translucency(Velkor::OM::tag_t entity)
{
    auto found = tool_bodies().entities.find(entity);
    return found == tool_bodies().entities.end() ? -1 : found->second.translucency;
}

// A body's own tag is not an entity, so it answers 0 like an unknown one.
int entity_type(Velkor::OM::tag_t entity)
{
    auto found = tool_bodies().entities.find(entity);
    return found == tool_bodies().entities.end() ? 0 : found->second.type;
}

} // namespace navis

namespace navis {
// Read when a display is created; existing displays keep their setting.
void set_tool_displays_show_tracking(bool shows) { tool_bodies().showTracking = shows; }
bool tool_displays_show_tracking() { return tool_bodies().showTracking; }
} // namespace navis
