/*
 * Plays back scripted point constructions and keeps the points that entity and smart-object
 * queries ask about. script_construction stores one run; UI_POINT_construct takes it, sends its
 * path through the motion callback and its candidate through the filter, and returns the surviving
 * tag. What the run saw stays readable through construction_block and construction_motion_results
 * until the next run. make_point fills the point table, and queries for unknown tags answer with
 * zero, false or null.
 */
#include "blocks/PointConstruct.hxx"

#include <cstring>
#include <map>

#include "frameset/UICOMP.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace {

// make_point fills the first three members by position, so their order matters; the last two keep
// their defaults.
struct PointEntity {
    double coordinates[3];
    int state;
    bool smart;
    bool onSurface = false;
    // Its parameters, made when first asked (on-surface points only).
    Velkor::OM::Object* parms = nullptr;
};

// Adds nothing to its base but a class of its own. The inherited constructors stay protected, so
// creation goes through the registry, the friend.
class PointOnSurfaceParms : public Velkor::OM::TaggedObject {
protected:
    using Velkor::OM::TaggedObject::TaggedObject;
    friend struct Velkor::OM::detail::RegistryAccess;
};

const int pointOnSurfaceParmsClass = Velkor::OM::registry::add_host_class_of<PointOnSurfaceParms>(
    "Velkor::POINT_on_surface_parms", "Velkor::OM::TaggedObject");

// The defaults describe a run without a point: candidate 0 and response 2, which is also what
// UI_POINT_construct reports when the filter refuses.
struct Construction {
    std::vector<std::pair<double, double>> path;
    Velkor::OM::tag_t candidate = 0;
    int response = 2;
};

struct PointConstructState {
    std::map<Velkor::OM::tag_t, PointEntity> points;
    Construction next;
    // Stays set from run to run until UIFW_set_point_construct_block changes it; lastBlock is the
    // copy taken when a run starts.
    Velkor::UICOMP* block = nullptr;
    Velkor::UICOMP* lastBlock = nullptr;
    std::vector<bool> motionResults;
    Velkor::OM::tag_t nextTag = 0x50000001u;
    bool picksOnSurface = false;
};

PointConstructState& pointConstructState()
{
    static PointConstructState all;
    return all;
}

const bool pointConstructResetHook = [] {
    // The parameters are deleted before the state is replaced, because the table holds the
    // pointers needed to find them. The is_live test skips those already deleted elsewhere.
    standin::on_reset([] {
        // The parameters the host made for its points go with them.
        for (auto& [tag, point] : pointConstructState().points)
            if (point.parms && Velkor::OM::registry::is_live(point.parms))
                OM_delete_object(point.parms);
        pointConstructState() = PointConstructState{};
    });
    return true;
}();

} // namespace

void UI_POINT_init_options(UI_POINT_options_s* options)
{
    standin::record("UI_POINT_init_options", standin::args(options));
    // Clearing the whole structure leaves the motion and filter callbacks null, which
    // UI_POINT_construct treats as absent.
    std::memset(options, 0, sizeof(*options));
    options->mode = 1;
}

// options must not be null once the script has a path or a candidate, as both steps read callbacks
// from it. response may be null.
Velkor::OM::tag_t UI_POINT_construct(bool flag, UI_POINT_options_s* options, int* response)
{
    PointConstructState& all = pointConstructState();
    Construction run = all.next;
    // The script is taken out before any callback runs, so a callback can script the next run
    // without losing it. A second call without a new script returns 0 with response 2.
    all.next = Construction{};
    all.lastBlock = all.block;
    all.motionResults.clear();
    standin::record("UI_POINT_construct", standin::args(flag, options, all.block));
    for (const auto& [x, y] : run.path) {
        const double screen[2] = {x, y};
        // One entry per path point, in path order; without a motion callback each is false.
        all.motionResults.push_back(options->motion && options->motion(screen, options->motionData));
    }
    Velkor::OM::tag_t result = run.candidate;
    // Without a filter the candidate is accepted as it is.
    if (result && options->filter && !options->filter(result, options->filterData))
        result = 0;
    // A scripted response of 5 is reported as 5 if the candidate passes, but as 2 if it is refused
    // or was 0.
    if (response)
        *response = result ? run.response : 2;
    return result;
}

void UIFW_set_point_construct_block(Velkor::UICOMP* block)
{
    standin::record("UIFW_set_point_construct_block", standin::args(block ? "block" : "none"));
    pointConstructState().block = block;
}

// Returns 0 for an unknown tag, which can't be told from a point made with state 0.
int RM_ask_entity_state(Velkor::OM::tag_t entity)
{
    auto found = pointConstructState().points.find(entity);
    const int value = found == pointConstructState().points.end() ? 0 : found->second.state;
    standin::record("RM_ask_entity_state", standin::args(entity), standin::args(value));
    return value;
}

bool SO_is_so(Velkor::OM::tag_t entity)
{
    auto found = pointConstructState().points.find(entity);
    const bool smart = found != pointConstructState().points.end() && found->second.smart;
    standin::record("SO_is_so", standin::args(entity), standin::args(smart));
    return smart;
}

// Gives null unless the point is both smart and on a surface. Repeated calls return the same
// object while it lives; if it was deleted meanwhile, a new one takes its place.
Velkor::OM::Object* SO_ask_parms(Velkor::OM::tag_t smartObject)
{
    auto found = pointConstructState().points.find(smartObject);
    Velkor::OM::Object* parms = nullptr;
    if (found != pointConstructState().points.end() && found->second.smart && found->second.onSurface) {
        if (!found->second.parms || !Velkor::OM::registry::is_live(found->second.parms))
            found->second.parms = Velkor::OM::registry::create(pointOnSurfaceParmsClass, 1, nullptr);
        parms = found->second.parms;
    }
    standin::record("SO_ask_parms", standin::args(smartObject), standin::describe(parms));
    return parms;
}

// Copies the coordinates as they are now and keeps no tie to the source. The copy is smart with
// state 3 but not on a surface, so SO_ask_parms gives null for it; an unknown source puts it at
// the origin.
Velkor::OM::tag_t POINT_create_extract(Velkor::OM::tag_t point, int mode, Velkor::OM::tag_t source, int flag)
{
    double coordinates[3] = {0.0, 0.0, 0.0};
    POINT_ask_coordinates(source, coordinates);
    const Velkor::OM::tag_t copy = blocks::make_point(coordinates, 3, true);
    standin::record("POINT_create_extract", standin::args(point, mode, source, flag), standin::args(copy));
    return copy;
}

void POINT_ask_coordinates(Velkor::OM::tag_t point, double coordinates[3])
{
    auto found = pointConstructState().points.find(point);
    for (int i = 0; i < 3; ++i)
        coordinates[i] = found == pointConstructState().points.end() ? 0.0 : found->second.coordinates[i];
}

namespace blocks {

Velkor::OM::tag_t make_point(const double coordinates[3], int entityState, bool smart)
{
    // Tags count up from 0x50000001 and none is reused before a reset.
    const Velkor::OM::tag_t tag = pointConstructState().nextTag++;
    pointConstructState().points[tag] =
        PointEntity{{coordinates[0], coordinates[1], coordinates[2]}, entityState, smart};
    return tag;
}

Velkor::OM::tag_t make_picked_point(const double coordinates[3])
{
    const Velkor::OM::tag_t tag = make_point(coordinates, 3, true);
    // The setting is read at creation, so set_picks_on_surface affects later picks and leaves
    // existing points as they are.
    pointConstructState().points[tag].onSurface = pointConstructState().picksOnSurface;
    return tag;
}

void set_picks_on_surface(bool onSurface) { pointConstructState().picksOnSurface = onSurface; }

bool is_point(Velkor::OM::tag_t entity) { return pointConstructState().points.count(entity) != 0; }

// Holds a single run: scripting twice before a construction replaces the first, unlike the queued
// plane picks.
void script_construction(std::vector<std::pair<double, double>> path, Velkor::OM::tag_t candidate, int response)
{
    pointConstructState().next = Construction{std::move(path), candidate, response};
}

Velkor::UICOMP* construction_block() { return pointConstructState().lastBlock; }
// Refers to the live vector, which the next UI_POINT_construct clears; copy it to compare two
// runs.
const std::vector<bool>& construction_motion_results() { return pointConstructState().motionResults; }

} // namespace blocks
