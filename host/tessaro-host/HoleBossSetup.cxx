// The host state of the hole and boss position lists: the hole/boss geometry
// builder's type and form-and-pitch source, the part's entities a user picks
// for positions, the sets the builder already holds; the test dialog's
// family; and the script actions that pick entities, ctrl-click a row and
// drag the position's manipulator.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/HoleBoss.hxx"
#include "blocks/HolePositions.hxx"
#include "blocks/List.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Manip.hxx"
#include "frameset/Session.hxx"
#include "frameset/Text.hxx"
#include "geometry/CamUI_BasePositionList.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

namespace CB = Velkor::CamBuilder;

struct HoleBossScenario {
    std::optional<int> type;
    std::optional<int> source;
    std::vector<holeboss::EntityFacts> entities;
    struct Set {
        std::string entity;
        double diameter = 0.0;
        double depth = 0.0;
    };
    std::vector<Set> sets;
    bool listWithheld = false;
};

constexpr const char* HoleBossBuilder = "Velkor::CamBuilder::HoleBossGeom";

std::string read_position_entity(Scenario& scenario, Args a)
{
    holeboss::EntityFacts facts;
    facts.name = a.text(0);
    const int kind = word_index(a.text(1), {"point", "arc", "edge", "face", "type16"});
    static constexpr int types[] = {2, 5, 70, 70, 16};
    static constexpr int subtypes[] = {0, 0, 3, 2, 0};
    static constexpr int geometries[] = {2, 1, 1, 4, 1};
    if (kind < 0)
        return not_one_of("entity kind (point, arc, edge, face, type16)", a.text(1));
    facts.type = types[kind];
    facts.subtype = subtypes[kind];
    facts.geometryType = geometries[kind];
    for (int i = 0; i < 3; ++i)
        facts.origin[i] = a.number(2 + static_cast<std::size_t>(i));
    if (a.has(5)) {
        const int boss = word_index(a.text(5), {"hole", "boss"});
        if (boss < 0)
            return not_one_of("classification (hole, boss)", a.text(5));
        facts.boss = boss;
    }
    for (const holeboss::EntityFacts& known : scenario.part<HoleBossScenario>().entities)
        if (known.name == facts.name)
            return "an entity of that name is declared already: " + frameset::quoted(facts.name);
    scenario.part<HoleBossScenario>().entities.push_back(facts);
    return {};
}

const ScenarioSettings holeBossScenarioSettings = {
    {"position-type", "w", true, HoleBossBuilder,
     [](Scenario& s, Args a, int) {
         const int type = word_index(a.text(0), {"hole", "boss", "threaded-hole", "threaded-boss"});
         if (type < 0)
             return not_one_of("hole/boss type (hole, boss, threaded-hole, threaded-boss)", a.text(0));
         s.part<HoleBossScenario>().type = type;
         return std::string();
     }},
    {"position-source", "w", true, HoleBossBuilder,
     [](Scenario& s, Args a, int) {
         const int source = word_index(a.text(0), {"specify", "table", "tool", "model"});
         if (source < 0)
             return not_one_of("form-and-pitch source (specify, table, tool, model)", a.text(0));
         s.part<HoleBossScenario>().source = source;
         return std::string();
     }},
    {"position-entity", "w w n n n w?", false, nullptr,
     [](Scenario& s, Args a, int) { return read_position_entity(s, a); }},
    {"position-set", "w n n", false, HoleBossBuilder,
     [](Scenario& s, Args a, int) {
         HoleBossScenario& holeBoss = s.part<HoleBossScenario>();
         bool known = false;
         for (const holeboss::EntityFacts& entity : holeBoss.entities)
             known = known || entity.name == a.text(0);
         if (!known)
             return "no entity of that name is declared (position-entity): " + frameset::quoted(a.text(0));
         holeBoss.sets.push_back({a.text(0), a.number(1), a.number(2)});
         return std::string();
     }},
    {"position-list-withheld", "b", true, HoleBossBuilder,
     [](Scenario& s, Args a, int) {
         s.part<HoleBossScenario>().listWithheld = a.flag(0);
         return std::string();
     }},
};

void set_up_hole_boss(Velkor::OM::Object* builder, const HoleBossScenario& holeBoss)
{
    for (const holeboss::EntityFacts& entity : holeBoss.entities)
        holeboss::make_entity(entity);
    if (!Velkor::OM::registry::is_a(builder, HoleBossBuilder))
        return;
    auto* geometry = static_cast<CB::HoleBossGeom*>(builder);
    if (holeBoss.type)
        geometry->SetType(*holeBoss.type);
    if (holeBoss.source)
        geometry->SetFormPitchSource(*holeBoss.source);
    if (holeBoss.listWithheld)
        for (int type = CB::HoleBossKind::Hole; type <= CB::HoleBossKind::ThreadedBoss; ++type)
            geometry->WithholdList(type);
    for (const HoleBossScenario::Set& set : holeBoss.sets)
        geometry->AddSet(geometry->GetType(), holeboss::entity_named(set.entity), set.diameter, set.depth);
}

// The test dialog of the test support library opens on a hole/boss geometry builder.
const DialogFamilies holeBossDialogFamilies = {
    {"Velkor::CamUI::HoleBossTestDialog", HoleBossBuilder, HoleBossBuilder, true},
};

const HostSetupSteps holeBossSetupSteps = {
    {SetupMoment::Builder, "hole-boss",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_hole_boss(builder, scenario.part<HoleBossScenario>());
     }},
};

// The position list the dialog shows, or null with why.
Velkor::CamUI::BasePositionList* shown_position_list(frameset::Session& session, std::string& why)
{
    auto* dialog = dynamic_cast<Velkor::CamUI::IHoleBossPositionDialog*>(session.dialog());
    Velkor::CamUI::BasePositionList* list = dialog ? dialog->GetActivePositionList() : nullptr;
    if (!list || !list->is_visible())
        why = "the dialog shows no position list";
    return list;
}

std::string read_pick_positions(const std::string& rest, Action& action)
{
    std::string remaining = rest;
    action.field.clear();
    std::vector<std::string> names;
    while (!remaining.empty()) {
        std::string name;
        std::string after;
        if (!quoted_word(remaining, name, after))
            return "pick-positions needs quoted entity names";
        names.push_back(name);
        remaining = after;
    }
    if (names.empty())
        return "pick-positions needs quoted entity names";
    // One name a line of the text: the entities picked at once.
    for (const std::string& name : names)
        action.text += name + "\n";
    return {};
}

std::string play_pick_positions(frameset::Session& session, const Action& action)
{
    std::string why;
    Velkor::CamUI::BasePositionList* list = shown_position_list(session, why);
    if (!list)
        return why;
    Velkor::UICOMP_selection* selector = list->GetSelector();
    if (!selector || !selector->is_visible() || !selector->is_sensitive())
        return "the position list's selection cannot be reached";
    std::vector<Velkor::OM::tag_t> picked;
    std::size_t start = 0;
    for (std::size_t end = action.text.find('\n'); end != std::string::npos; end = action.text.find('\n', start)) {
        const std::string name = action.text.substr(start, end - start);
        start = end + 1;
        Velkor::OM::tag_t entity = holeboss::entity_named(name);
        if (!entity)
            return "no entity " + frameset::quoted(name) + " (position-entity declares them)";
        bool accept = true;
        selector->filter(entity, &accept);
        if (!accept || !list->filter(selector, &entity))
            return "the selection does not take " + frameset::quoted(name);
        picked.push_back(entity);
    }
    for (Velkor::OM::tag_t entity : picked)
        selector->insert(entity);
    Velkor::UIFW_events::Deliver(selector);
    session.idle();
    return {};
}

std::string play_also_select_row(frameset::Session& session, const Action& action)
{
    std::string why;
    Velkor::CamUI::BasePositionList* list = shown_position_list(session, why);
    Velkor::UICOMP_list* rows = list ? list->GetListBlock() : nullptr;
    if (!rows)
        return why;
    int place = -1;
    for (int i = 0, shown = 0; i < rows->place_count(); ++i)
        if (rows->place_component(i) && shown++ == action.code)
            place = i;
    if (place < 0 || !rows->user_also_select(place))
        return "the position list has no row " + std::to_string(action.code);
    session.idle();
    return {};
}

// The manipulator dragged to a frame: turned about its X axis by an angle,
// or moved by an offset.
std::string drag_position(frameset::Session& session, double angle, const std::vector<double>& offset)
{
    std::string why;
    Velkor::CamUI::BasePositionList* list = shown_position_list(session, why);
    Velkor::UICOMP_manip* manip = list ? list->GetLocationCsys() : nullptr;
    if (!manip)
        return why;
    if (!manip->is_visible())
        return "the position's manipulator is not shown";
    double origin[3];
    double axes[9];
    manip->ask_origin(origin);
    manip->ask_orientation(axes);
    const double radians = angle * 3.14159265358979323846 / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    double turned[9];
    for (int i = 0; i < 3; ++i) {
        turned[i] = axes[i];
        turned[3 + i] = c * axes[3 + i] + s * axes[6 + i];
        turned[6 + i] = -s * axes[3 + i] + c * axes[6 + i];
    }
    for (std::size_t i = 0; i < offset.size() && i < 3; ++i)
        origin[i] += offset[i];
    frameset::user_drags_manip(manip, origin, turned, true);
    session.idle();
    return {};
}

const ScriptActions holeBossScriptActions = {
    {"pick-positions", read_pick_positions, play_pick_positions},
    {"also-select-row",
     [](const std::string& rest, Action& action) {
         const std::vector<std::string> words = words_of(rest);
         return words.size() == 1 && parse_int(words[0], action.code) && action.code >= 0
                    ? std::string()
                    : std::string("also-select-row needs a row (from 0)");
     },
     play_also_select_row},
    {"turn-position",
     [](const std::string& rest, Action& action) {
         return finite_numbers(rest, 1, action.numbers) ? "" : "turn-position needs an angle in degrees";
     },
     [](frameset::Session& session, const Action& action) { return drag_position(session, action.numbers.at(0), {}); }},
    {"move-position",
     [](const std::string& rest, Action& action) {
         return finite_numbers(rest, 3, action.numbers) ? "" : "move-position needs three finite offsets X Y Z";
     },
     [](frameset::Session& session, const Action& action) { return drag_position(session, 0.0, action.numbers); }},
};

} // namespace

} // namespace hostprogram
