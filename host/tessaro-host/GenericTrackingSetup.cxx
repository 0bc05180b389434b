// The host state of a generic tool's tracking points that a scenario
// declares: the entities of the tool's solid a tracking point is picked on
// (points, arcs, faces with their form and edges) and the tool's tracking
// points with their registers, offsets and picked entity; and the script
// actions that pick an entity in a row's selection in the graphics window
// (one the row must take, one it must refuse).
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/TrackingBuilders.hxx"
#include "blocks/List.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Session.hxx"
#include "kernos/Registry.hxx"
#include "machina/Cutter.hxx"
#include "machina/Turning.hxx"
#include "vellum/Entities.hxx"
#include "vellum/EntityType.hxx"

namespace hostprogram {

namespace {

constexpr std::size_t MaximumSolidEntities = 50;
constexpr std::size_t MaximumSolidTrackpoints = 20;
constexpr std::size_t MaximumFaceEdges = 8;

// What the generic tracking settings declare (Scenario::part).
struct GenericTrackingScenario {
    struct Entity {
        std::string name;
        int type = OBJ_POINT_TYPE;
        int form = 0;
        std::vector<int> edgeTypes;
    };
    struct Point {
        std::string name;
        int adjust = 0;
        int cutcom = 0;
        std::array<double, 3> offsets{};
        std::string entity; // "" for none
    };
    std::vector<Entity> entities;
    std::vector<Point> points;
};

GenericTrackingScenario& generic_of(Scenario& scenario) { return scenario.part<GenericTrackingScenario>(); }

bool entity_declared(const GenericTrackingScenario& s, const std::string& name)
{
    for (const GenericTrackingScenario::Entity& entity : s.entities)
        if (entity.name == name)
            return true;
    return false;
}

std::string store_entity(GenericTrackingScenario& s, GenericTrackingScenario::Entity entity)
{
    if (s.entities.size() >= MaximumSolidEntities)
        return "a tool's solid here has at most 50 entities";
    if (entity_declared(s, entity.name))
        return "an entity of that name is declared already: " + entity.name;
    s.entities.push_back(std::move(entity));
    return {};
}

std::string store_face(GenericTrackingScenario& s, Args a)
{
    GenericTrackingScenario::Entity face{a.text(0), OBJ_SOLID_BODY_TYPE, a.integer(1, 0, 1000), {}};
    if (a.size() - 2 > MaximumFaceEdges)
        return "a face here has at most 8 edges";
    for (std::size_t i = 2; i < a.size(); ++i)
        face.edgeTypes.push_back(a.integer(i, 0, 100000));
    return store_entity(s, std::move(face));
}

std::string store_point(GenericTrackingScenario& s, Args a)
{
    if (s.points.size() >= MaximumSolidTrackpoints)
        return "a generic tool here has at most 20 tracking points";
    GenericTrackingScenario::Point point{a.text(0), a.integer(1, 0), a.integer(2, 0), {}, ""};
    if (a.size() == 4 || a.size() == 5)
        return "offsets are three numbers X Y Z";
    if (a.size() >= 6)
        point.offsets = {a.number(3), a.number(4), a.number(5)};
    if (a.size() == 7) {
        if (!entity_declared(s, a.text(6)))
            return "no solid entity before this line is named \"" + a.text(6) + "\"";
        point.entity = a.text(6);
    }
    s.points.push_back(point);
    return {};
}

const ScenarioSettings genericTrackingScenarioSettings = {
    {"solid-point", "w", false, nullptr,
     [](Scenario& s, Args a, int) { return store_entity(generic_of(s), {a.text(0), OBJ_POINT_TYPE, 0, {}}); }},
    {"solid-arc", "w", false, nullptr,
     [](Scenario& s, Args a, int) { return store_entity(generic_of(s), {a.text(0), OBJ_ARC_TYPE, 0, {}}); }},
    {"solid-face", "w i I?", false, nullptr, [](Scenario& s, Args a, int) { return store_face(generic_of(s), a); }},
    {"solid-trackpoint", "w i i n? n? n? w?", false, "Velkor::CamBuilder::ToolBuilder",
     [](Scenario& s, Args a, int) { return store_point(generic_of(s), a); }},
};

Velkor::OM::tag_t make_solid_entity(const GenericTrackingScenario::Entity& entity)
{
    if (entity.type == OBJ_SOLID_BODY_TYPE)
        return artisan::make_tracking_face(entity.name, entity.form, entity.edgeTypes);
    const Velkor::OM::tag_t made = vellum::make_entity(entity.name, entity.type, 0);
    vellum::set_entity_type(made, entity.type);
    return made;
}

// The tool's tracking points follow those `trackpoint` gave it.
void set_up_generic_tracking(HostSetup& host, const GenericTrackingScenario& scenario)
{
    for (const GenericTrackingScenario::Entity& entity : scenario.entities)
        make_solid_entity(entity);
    Velkor::PARAM* param = host.param();
    if (scenario.points.empty() || !Velkor::OM::registry::is_a(param, "Velkor::CUTTER"))
        return;
    auto* tool = static_cast<Velkor::CUTTER*>(param);
    std::vector<Velkor::OM::tag_t> tags(MaximumSolidTrackpoints * 2);
    tags.resize(static_cast<std::size_t>(
        PARAM_ask_tag_list(tool, 1060, static_cast<int>(tags.size()), tags.data())));
    for (const GenericTrackingScenario::Point& point : scenario.points) {
        Velkor::TRACKPOINT* made = machina::make_trackpoint(point.name.c_str(), 0.0, 0.0);
        made->solid().adjust = point.adjust;
        made->solid().cutcom = point.cutcom;
        for (std::size_t i = 0; i < 3; ++i)
            made->solid().offsets[i] = point.offsets[i];
        made->solid().entity = point.entity.empty() ? 0 : vellum::entity_named(point.entity);
        tags.push_back(OM_ask_object_tag(made));
    }
    PARAM_set_tag_list(tool, 1060, static_cast<int>(tags.size()), tags.data());
    if (!CUTTER_ask_current_tracking_point(tool))
        CUTTER_set_current_tracking_point(tool, tags.front());
}

const HostSetupSteps genericTrackingSetupSteps = {
    {SetupMoment::Host, "generic-tracking",
     [](HostSetup& host, Velkor::OM::Object*, const Scenario& scenario) {
         set_up_generic_tracking(host, scenario.part<GenericTrackingScenario>());
     }},
};

// pick-in-row "LIST" ROW NAME: a quoted list title, a row from 0 and an entity name.
std::string read_row_pick(const char* verb, const std::string& rest, Action& action)
{
    std::string title;
    std::string after;
    const bool read = quoted_word(rest, title, after);
    const std::vector<std::string> words = words_of(after);
    if (!read || words.size() != 2 || !parse_int(words[0], action.code) || action.code < 0)
        return std::string(verb) + " needs a quoted list title, a row from 0 and an entity name";
    action.target = title;
    action.text = words[1];
    return {};
}

std::string read_pick_in_row(const std::string& rest, Action& action) { return read_row_pick("pick-in-row", rest, action); }

// pick-in-row-refused "LIST" ROW NAME: as pick-in-row, but the row must
// refuse the entity; the script goes on with the selection as it was.
std::string read_pick_refused(const std::string& rest, Action& action)
{
    return read_row_pick("pick-in-row-refused", rest, action);
}

// The user picks the entity in the graphics window for the selection of the
// list's row: the host's filter and the row's own take it or refuse it
// (`refused`, with the answer saying so).
std::string pick_in_row(frameset::Session& session, const Action& action, bool& refused)
{
    std::string why;
    Velkor::UICOMP* row = row_of_list(session, action.target, action.code, why);
    if (!row)
        return why;
    Velkor::UICOMP_selection* selection = nullptr;
    for (Velkor::OM::Object* child : Velkor::OM::registry::owned_children(row))
        if (!selection && Velkor::OM::registry::is_a(child, "Velkor::UICOMP_selection"))
            selection = static_cast<Velkor::UICOMP_selection*>(child);
    if (!selection)
        return "row " + std::to_string(action.code) + " of list " + quoted(action.target) + " selects no objects";
    const Velkor::OM::tag_t entity = vellum::entity_named(action.text);
    if (!entity)
        return "no entity " + quoted(action.text) + " (declare it with solid-point, solid-arc or solid-face)";
    if (!selection->user_pick_object(entity)) {
        refused = true;
        return "row " + std::to_string(action.code) + " of list " + quoted(action.target) + " does not take " +
               quoted(action.text);
    }
    session.idle();
    return {};
}

std::string play_pick_in_row(frameset::Session& session, const Action& action)
{
    bool refused = false;
    return pick_in_row(session, action, refused);
}

std::string play_pick_refused(frameset::Session& session, const Action& action)
{
    bool refused = false;
    const std::string why = pick_in_row(session, action, refused);
    if (refused)
        return {};
    if (why.empty())
        return "row " + std::to_string(action.code) + " of list " + quoted(action.target) + " took " +
               quoted(action.text) + ", which it should refuse";
    return why;
}

const ScriptActions genericTrackingScriptActions = {
    {"pick-in-row", read_pick_in_row, play_pick_in_row},
    {"pick-in-row-refused", read_pick_refused, play_pick_refused},
};

} // namespace

} // namespace hostprogram
