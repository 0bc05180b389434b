// The host state of "Surface Regions" that a scenario declares: the solid
// bodies of the work part with their faces and edges, the feature the dialog
// edits (none: it creates one), whether a region of faces may do without
// boundary faces, the feature-edit update mode, and what "Builder" 2
// answers when the dialog destroys its builder. Without body lines the part
// holds a block of four faces and a pin of one.
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "RefusalSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/SurfaceRegionsBuilder.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "vellum/Entities.hxx"

namespace hostprogram {

namespace {

namespace CB = Velkor::CamBuilder;

constexpr const char* SurfaceRegionsBuilderClass = "Velkor::CamBuilder::SurfaceRegions";

struct SurfaceRegionsScenario {
    struct Body {
        std::string name;
        std::vector<std::string> faces;
    };
    struct Edge {
        std::string name;
        std::vector<std::string> faces;
    };
    // The order matters while settings are read, since a region-face line adds to the last body.
    std::vector<Body> bodies;
    // Edges refer to faces by name, so the faces must exist as entities before an edge is made.
    std::vector<Edge> edges;
    int editType = -1; // -1: the dialog creates a region
    std::vector<std::string> editEntities;
    bool withoutBoundary = false;
    int updateMode = 1;
};

// A block of four faces, each joined to the next, and a pin of one face.
SurfaceRegionsScenario StandInRegionBodies()
{
    SurfaceRegionsScenario part;
    part.bodies = {{"Block", {"Top", "Side1", "Side2", "Bottom"}}, {"Pin", {"PinTop"}}};
    // The four edges close a ring: Top to Side1, Side1 to Bottom, Bottom to Side2 and Side2 back
    // to Top. PinTop is in none of them, so the pin shares no edge with the block.
    part.edges = {{"E1", {"Top", "Side1"}}, {"E2", {"Top", "Side2"}}, {"E3", {"Side1", "Bottom"}},
                  {"E4", {"Side2", "Bottom"}}};
    return part;
}

// Whether `name` is one of the faces declared so far.
bool DeclaredRegionFace(const SurfaceRegionsScenario& part, const std::string& name)
{
    // Searches the faces of all bodies, so an edge may join faces of two different bodies. Only
    // faces read so far are found, which makes the order of the scenario's lines count.
    for (const SurfaceRegionsScenario::Body& body : part.bodies)
        for (const std::string& face : body.faces)
            if (face == name)
                return true;
    return false;
}

const ScenarioSettings surfaceRegionsSettings = {
    {"region-body", "w", false, SurfaceRegionsBuilderClass,
     [](Scenario& s, Args a, int) {
         s.part<SurfaceRegionsScenario>().bodies.push_back({a.text(0), {}});
         return std::string();
     }},
    {"region-face", "w", false, SurfaceRegionsBuilderClass,
     [](Scenario& s, Args a, int) {
         SurfaceRegionsScenario& part = s.part<SurfaceRegionsScenario>();
         // back() on an empty vector is undefined, so a face line without a body has to be refused
         // before it.
         if (part.bodies.empty())
             return std::string("region-face needs a region-body line before it");
         part.bodies.back().faces.push_back(a.text(0));
         return std::string();
     }},
    {"region-edge", "wW", false, SurfaceRegionsBuilderClass,
     [](Scenario& s, Args a, int) {
         SurfaceRegionsScenario& part = s.part<SurfaceRegionsScenario>();
         SurfaceRegionsScenario::Edge edge{a.text(0), {}};
         // Word 0 is the edge's own name, so the faces start at 1. The edge is built in a local
         // and added only at the end, so a refused line leaves nothing behind.
         for (std::size_t at = 1; at < a.size(); ++at) {
             if (!DeclaredRegionFace(part, a.text(at)))
                 return "no region face " + quoted(a.text(at)) + " declared before";
             edge.faces.push_back(a.text(at));
         }
         // The set-up step passes on no more than two faces, so a third is refused here instead of
         // being dropped there.
         if (edge.faces.size() > 2)
             return std::string("an edge joins one or two faces");
         part.edges.push_back(edge);
         return std::string();
     }},
    {"region-edit", "wW?", true, SurfaceRegionsBuilderClass,
     [](Scenario& s, Args a, int) {
         SurfaceRegionsScenario& part = s.part<SurfaceRegionsScenario>();
         // The word's place in this list becomes the feature's type: face 0, region 1, body 2,
         // steep 3. The set-up step compares with these numbers, so the order must not change.
         part.editType = word_index(a.text(0), {"face", "region", "body", "steep"});
         if (part.editType < 0)
             return not_one_of("region type (face, region, body, steep)", a.text(0));
         // The names are kept as text here, because the entities they stand for are made only in
         // the set-up step.
         for (std::size_t at = 1; at < a.size(); ++at)
             part.editEntities.push_back(a.text(at));
         return std::string();
     }},
    {"region-without-boundary", "b", true, SurfaceRegionsBuilderClass,
     [](Scenario& s, Args a, int) {
         s.part<SurfaceRegionsScenario>().withoutBoundary = a.flag(0);
         return std::string();
     }},
    {"feature-update-mode", "i", true, SurfaceRegionsBuilderClass,
     [](Scenario& s, Args a, int) {
         s.part<SurfaceRegionsScenario>().updateMode = a.integer(0);
         return std::string();
     }},
    {"region-delete-fails", "i", true, SurfaceRegionsBuilderClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) == 0)
             return std::string("region-delete-fails needs a non-zero code");
         // The builder stays with the host, which ends it with the session.
         add_refusal(s, "Builder", 2, a.integer(0));
         return std::string();
     }},
};

// Builds the part and then decides what the dialog's init receives. The order is fixed by name
// lookups: edges look up their faces, and the edited feature looks up its entities, so bodies and
// faces are made first.
void SetUpSurfaceRegions(HostSetup& setup, Velkor::OM::Object* builder, const Scenario& scenario)
{
    if (!Velkor::OM::registry::is_a(builder, SurfaceRegionsBuilderClass))
        return;
    const bool declared = scenario.parts.count(std::type_index(typeid(SurfaceRegionsScenario))) != 0;
    SurfaceRegionsScenario state = declared ? scenario.part<SurfaceRegionsScenario>() : SurfaceRegionsScenario{};
    if (state.bodies.empty()) {
        const SurfaceRegionsScenario part = StandInRegionBodies();
        state.bodies = part.bodies;
        state.edges = part.edges;
    }
    // The body comes first because each of its faces is made with the body's tag.
    for (const SurfaceRegionsScenario::Body& body : state.bodies) {
        const Velkor::OM::tag_t tag = artisan::make_region_body(body.name);
        for (const std::string& face : body.faces)
            artisan::make_region_face(face, tag);
    }
    for (const SurfaceRegionsScenario::Edge& edge : state.edges)
        artisan::make_region_edge(edge.name, vellum::entity_named(edge.faces.at(0)),
                                  edge.faces.size() > 1 ? vellum::entity_named(edge.faces[1]) : 0);
    artisan::set_region_without_boundary(state.withoutBoundary);
    artisan::set_feature_update_mode(state.updateMode);
    // The dialog makes its own builder through the setup: init gets the edited feature, or nothing.
    if (state.editType < 0) {
        // Returning here leaves the dialog without a feature, which is how it comes to create one.
        setup.set_no_init_data();
        return;
    }
    // The lists filled below depend on the type. For "region-edit region Top Side1 Side2" the type
    // is 1, the seed face is Top, and the boundary faces are Side1 and Side2.
    auto* feature = setup.make<CB::SurfaceRegionFeature>("Velkor::CamBuilder::SurfaceRegionFeature");
    feature->type = state.editType;
    feature->name = "SURFACE_REGION";
    std::vector<Velkor::OM::tag_t> entities;
    for (const std::string& name : state.editEntities)
        entities.push_back(vellum::entity_named(name));
    if (state.editType == 0)
        feature->faces = entities;
    // The check for entities protects front() and begin() + 1, neither of which is valid on an
    // empty vector. With one entity the boundary list ends up empty.
    if (state.editType == 1 && !entities.empty()) {
        feature->seedFace = entities.front();
        feature->boundaryFaces.assign(entities.begin() + 1, entities.end());
    }
    // Only the first entity is used for the steep type, as the feature holds a single steep body.
    if (state.editType == 3 && !entities.empty())
        feature->steepBody = entities.front();
    setup.set_init_data(feature);
}

const HostSetupSteps surfaceRegionsSetupSteps = {
    {SetupMoment::Host, "surface-regions",
     [](HostSetup& setup, Velkor::OM::Object* builder, const Scenario& scenario) {
         SetUpSurfaceRegions(setup, builder, scenario);
     }},
};

const DialogFamilies surfaceRegionsDialogFamilies = {
    {"Velkor::CamUI::SurfaceRegions", SurfaceRegionsBuilderClass, SurfaceRegionsBuilderClass, false},
};

// The selection block a user reaches by its title or its group's: the
// first one shown there.
Velkor::UICOMP_selection* RegionSelectionOf(frameset::Session& session, const std::string& title, std::string& why)
{
    // The title may belong to a selection block or to a group around one, so the search accepts
    // any reachable node whose label matches and the class is sorted out afterwards. On failure
    // the result is null and why holds the full message, which the caller returns as it is.
    const frameset::Node* block = reachable_named(
        session.tree().tree(), [&](const frameset::Node& node) { return match_label(title, node.component->ask_label()); },
        why);
    if (!block) {
        why = quoted(title) + " " + (why.empty() ? "is not in the dialog" : why);
        return nullptr;
    }
    if (Velkor::OM::registry::is_a(block->component, "Velkor::UICOMP_selection"))
        return static_cast<Velkor::UICOMP_selection*>(block->component);
    // Looks only at the members the group itself lists and does not descend into groups inside it.
    // Hidden ones are passed over, because a user could not click them.
    if (auto* group = dynamic_cast<Velkor::UICOMP_group*>(block->component))
        for (Velkor::UICOMP* member : group->ask_members())
            if (member && member->is_visible() && Velkor::OM::registry::is_a(member, "Velkor::UICOMP_selection"))
                return static_cast<Velkor::UICOMP_selection*>(member);
    why = quoted(title) + " selects no objects";
    return nullptr;
}

// Shared by pick-entity and unpick-entity, with verb naming the action in the refusal. Exactly one
// word must follow the title, so an entity name containing a blank is refused.
std::string ReadObjectPick(const std::string& verb, const std::string& rest, Action& action)
{
    std::string after;
    if (!quoted_word(rest, action.target, after) || words_of(after).size() != 1)
        return verb + " needs a quoted block or group title and an entity name";
    action.text = words_of(after)[0];
    return {};
}

// The block is found before the entity, so when both names are wrong the message is about the
// block.
std::string PlayObjectPick(frameset::Session& session, const Action& action, bool pick)
{
    std::string why;
    Velkor::UICOMP_selection* selection = RegionSelectionOf(session, action.target, why);
    if (!selection)
        return why;
    const Velkor::OM::tag_t object = vellum::entity_named(action.text);
    if (!object)
        return "no entity " + quoted(action.text);
    // Both calls report whether the selection accepted the change. A refusal becomes the action's
    // error text, and the session is then not idled.
    const bool done = pick ? selection->user_pick_object(object) : selection->user_unpick_object(object);
    if (!done)
        return quoted(action.target) + (pick ? " does not take " : " does not hold ") + quoted(action.text);
    session.idle();
    return {};
}

// set-member "GROUP" VALUE: the first value widget shown in the group takes the value.
std::string PlayGroupMemberSet(frameset::Session& session, const Action& action)
{
    std::string why;
    const frameset::Node* node = reachable_named(
        session.tree().tree(),
        [&](const frameset::Node& shown) { return match_label(action.target, shown.component->ask_label()); }, why);
    // The group stays null in two cases that the message below tells apart: no node was found, so
    // why or a default text explains it, or a node was found that is not a group.
    auto* group = node ? dynamic_cast<Velkor::UICOMP_group*>(node->component) : nullptr;
    if (!group)
        return quoted(action.target) + (node ? " is no group" : " " + (why.empty() ? "is not in the dialog" : why));
    // Groups inside the group and hidden members are skipped, and the first member left decides
    // the outcome. If it refuses the value, its problem is returned and no later member is tried.
    for (Velkor::UICOMP* member : group->ask_members()) {
        if (!member || !member->is_visible() || Velkor::OM::registry::is_a(member, "Velkor::UICOMP_group"))
            continue;
        std::string problem;
        if (!frameset::user_sets(member, action.text, problem))
            return quoted(action.target) + ": " + problem;
        // The change is delivered only after the widget took the value, and the session idles
        // after that, so a refused value reaches neither call.
        session.deliver(member);
        session.idle();
        return {};
    }
    return quoted(action.target) + " shows no value widget";
}

// Each entry pairs a reader with a player: the reader puts the title in action.target and the
// value or entity name in action.text, and the player finds the widgets when the action runs.
const ScriptActions surfaceRegionsScriptActions = {
    {"set-member",
     [](const std::string& rest, Action& action) {
         std::string after;
         // Everything after the title is the value, so it may hold several words, unlike the
         // single entity name of the pick actions. An empty rest is refused.
         if (!quoted_word(rest, action.target, after) || after.empty())
             return std::string("set-member needs a quoted group title and a value");
         action.text = unquoted(after);
         return std::string();
     },
     PlayGroupMemberSet},
    {"pick-entity", [](const std::string& rest, Action& action) { return ReadObjectPick("pick-entity", rest, action); },
     [](frameset::Session& session, const Action& action) { return PlayObjectPick(session, action, true); }},
    {"unpick-entity",
     [](const std::string& rest, Action& action) { return ReadObjectPick("unpick-entity", rest, action); },
     [](frameset::Session& session, const Action& action) { return PlayObjectPick(session, action, false); }},
};

} // namespace

} // namespace hostprogram
