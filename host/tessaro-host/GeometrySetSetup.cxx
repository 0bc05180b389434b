// The host state of a geometry set's row that a scenario declares: a
// new-style geometry of sets (the row opens on the first), what the sets
// offer (custom data words, selection settings, loops to ignore), the
// material-side arrows, and the assembly the user picks from (components,
// occurrences of prototype faces, directly stored entities). Its action: a
// gesture in the set's selection; an entry of the graphics window's pop-up
// menu, which the dialog's components fill.
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/GeometrySetBuilder.hxx"
#include "blocks/List.hxx"
#include "blocks/ScSelection.hxx"
#include "machina/ToolDisplay.hxx"
#include "frameset/Session.hxx"
#include "frameset/Text.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

namespace CB = Velkor::CamBuilder;

// Collects scenario lines into one GeometrySetScenario, turns that into live builder state at
// set-up, and plays script actions against the dialog that then opens. The readers in the settings
// table check a line and store plain values; entities, components and loops are made only when
// SetUpGeometrySets runs, and they are tied together by name until then. Script actions come in
// pairs: a read function checks the text and packs it into an Action, and a play function later
// resolves names to tags and acts on the session. A returned empty string means success
// throughout, and other text is the reason for failure.
constexpr const char* SetGeometryClass = "Velkor::CamBuilder::Geometry";
constexpr const char* LoopsClass = "Velkor::CamBuilder::CustomLoops";
constexpr const char* EditorClass = "Velkor::CamUI::Geometry";

// The defaults count as much as declared values: a geometry whose scenario has none of these lines
// is set up from a default-constructed instance, so it gets one set, zero words and the collector
// switched on.
struct GeometrySetScenario {
    int sets = 1;
    // First goes to the options' validItems, second to validStock.
    std::pair<int, int> validWords{0, 0};
    std::vector<std::pair<std::string, bool>> flags;
    std::vector<std::pair<std::string, double>> values;
    std::vector<std::pair<Velkor::Point3, Velkor::Vector3>> arrows;
    CB::GeometrySetSettings settings;
    bool loops = false;
    // Stored in the opposite sense to the builder's call: SetUpGeometrySets passes the negation to
    // UseCollector.
    bool directOnly = false;
    std::vector<std::string> components;
    struct Entity {
        std::string name;
        std::string prototype; // an occurrence of it; empty: a direct entity
        // Only a direct entity's line overwrites this. An occurrence keeps 70, which is therefore
        // the type its prototype gets if it has to be made.
        int type = 70;
        std::string component;
    };
    std::vector<Entity> entities;
    // Names only; they become tags at set-up, once the declared entities exist.
    std::vector<std::string> heldByOther;
    struct Loop {
        std::string name;
        int edges = 1;
        bool ignored = false;
    };
    std::vector<Loop> loopList;
};

// Each loop lies in a face of its own; its edges are NAME-1, NAME-2, ...
void AddLoops(CB::CustomLoops* loops, const GeometrySetScenario& sets)
{
    // Works for both callers: the loops builder a dialog opens on directly, and the custom loops
    // of a geometry's first set. A loop "L" with 2 edges makes "L-face", "L-1" and "L-2".
    for (const GeometrySetScenario::Loop& loop : sets.loopList) {
        const Velkor::OM::tag_t face = blocks::make_edge(loop.name + "-face");
        std::vector<Velkor::OM::tag_t> edges;
        for (int index = 1; index <= loop.edges; ++index)
            edges.push_back(blocks::make_edge(loop.name + "-" + std::to_string(index)));
        CB::CustomLoopSet* set = loops->AddLoop(face, edges, loop.name);
        // The property is written only for an ignored loop; any other loop keeps what AddLoop gave
        // it.
        if (loop.ignored)
            set->SetProperty("ignore", true);
    }
}

// Empty means the name is known; otherwise the text is a ready error message. read_entity passes
// the message on, while the assembly-component line reads the empty answer as a duplicate.
// Components are searched as declared so far, so a component's line must precede the entities
// placed in it.
std::string known_component(const GeometrySetScenario& scenario, const std::string& name)
{
    for (const std::string& component : scenario.components)
        if (component == name)
            return {};
    return "no component named on an earlier line: \"" + name + "\"";
}

void SetUpGeometrySets(HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario)
{
    // Parts are keyed by type, so this tells whether any line of this kind was read. Both uses of
    // the part below depend on it.
    const bool declared = scenario.parts.count(std::type_index(typeid(GeometrySetScenario))) != 0;
    // A loops builder takes just the loop lines. It must return here, because the cast to a
    // geometry further down would be wrong for it.
    if (Velkor::OM::registry::is_a(builder, LoopsClass)) {
        if (declared)
            AddLoops(static_cast<CB::CustomLoops*>(builder), scenario.part<GeometrySetScenario>());
        return;
    }
    if (!Velkor::OM::registry::is_a(builder, SetGeometryClass))
        return;
    auto* geometry = static_cast<CB::Geometry*>(builder);
    // Has to be a named local: the reference on the next line may bind to it and is used to the
    // end of the function.
    const GeometrySetScenario plain;
    const GeometrySetScenario& sets = declared ? scenario.part<GeometrySetScenario>() : plain;
    // These words belong to the geometry's options, whereas the flags, values, arrows and loops
    // below go to the first set alone.
    geometry->GetOptions()->validItems = sets.validWords.first;
    geometry->GetOptions()->validStock = sets.validWords.second;
    std::vector<CB::GeometrySet*> made;
    // The sets are alike at this point: settings, loops offer and collector use are the same for
    // every one of them. What sets them apart comes after the loop.
    for (int index = 0; index < sets.sets; ++index) {
        CB::GeometrySet* set = geometry->NewSet();
        set->SetSettings(sets.settings);
        set->SetLoopsOffered(sets.loops);
        set->UseCollector(!sets.directOnly);
        made.push_back(set);
    }
    // The list cannot be empty here: the count defaults to 1 and the geometry-sets line rejects
    // anything below 1.
    CB::GeometrySet* first = made.front();
    // Applied in script order, so when a name is repeated the last line is the last one written.
    for (const auto& [name, on] : sets.flags)
        first->SetProperty(name, on);
    // The list holds doubles, but two properties are whole codes and must be passed as int. For
    // example, material_side 1 is stored as 1.0 and cast back to 1, while 2.5 for another name
    // stays a double.
    for (const auto& [name, value] : sets.values)
        first->SetProperty(name, name == "material_side" || name == "loops_status" ? static_cast<int>(value)
                                                                                       : Velkor::JAX_BASE_BUILDER::PropertyValue(value));
    // The pairs are split into two parallel lists; entry i of both describes the same arrow, so
    // they must be filled together.
    std::vector<Velkor::Point3> origins;
    std::vector<Velkor::Vector3> directions;
    for (const auto& [origin, direction] : sets.arrows) {
        origins.push_back(origin);
        directions.push_back(direction);
    }
    first->SetMaterialSideArrows(origins, directions);
    // Components are made before the entities, and their tags kept by name, because making an
    // entity needs its component's tag.
    std::vector<std::pair<std::string, Velkor::OM::tag_t>> components;
    for (const std::string& name : sets.components)
        components.emplace_back(name, blocks::make_component(name));
    // Home of the prototypes made below. It is made on every run of this part, even without
    // occurrences, and is not added to the components list.
    const Velkor::OM::tag_t prototypes = blocks::make_component("prototypes");
    // The 0 at the end is a fallback: read_entity has already refused an entity whose component
    // was not declared.
    const auto component_of = [&](const std::string& name) {
        for (const auto& [known, tag] : components)
            if (known == name)
                return tag;
        return Velkor::OM::tag_t{0};
    };
    for (const GeometrySetScenario::Entity& entity : sets.entities) {
        // No prototype name marks a direct entity, which is stored in its own component and needs
        // no occurrence.
        if (entity.prototype.empty()) {
            blocks::make_part_entity(entity.name, entity.type, component_of(entity.component));
            continue;
        }
        // Looked up first and made only when the lookup answers 0, so two occurrences can share
        // one prototype, and a prototype can also be an entity that exists already. With faces A
        // and B both of P, P is made for A and found for B.
        Velkor::OM::tag_t prototype = blocks::assembly_entity(entity.prototype);
        if (prototype == 0)
            prototype = blocks::make_part_entity(entity.prototype, entity.type, prototypes);
        blocks::make_entity_occurrence(entity.name, prototype, component_of(entity.component));
    }
    // Comes after the entity loop because the names are resolved to tags here.
    for (const std::string& name : sets.heldByOther) {
        const Velkor::OM::tag_t entity = blocks::assembly_entity(name);
        // An occurrence is identified by its prototype plus an assembly context leading from the
        // work occurrence to the part occurrence. A direct entity has no such path, so its context
        // is 0.
        const Velkor::OM::tag_t context =
            OCC_is_occurrence(entity)
                ? XFORM_assy_context_parms_create(ASSY_ask_work_occurrence(), OCC_ask_part_occurrence(entity), 3)
                : 0;
        // With two or more sets the second one holds the entity, so that from the first set's view
        // another set has it. With a single set there is no other, and the first holds it itself.
        geometry->HoldEntity(made.size() > 1 ? made[1] : first,
                             CB::GEOMETRY__AskStoredEntityId(OCC_ask_prototype(entity), context));
    }
    AddLoops(first->GetCustomLoops(), sets);
    // The set's row opens on its set; the editor and the group dialog on the geometry.
    if (host.dialog_class() == "Velkor::CamUI::GeometrySet")
        host.set_init_data(first);
}

// Reads both line forms: NAME PROTOTYPE COMPONENT for an occurrence, NAME TYPE COMPONENT for a
// direct entity. The entity is appended only after the last check, so a refused line adds none.
std::string read_entity(Scenario& s, Args a, bool occurrence)
{
    GeometrySetScenario& sets = s.part<GeometrySetScenario>();
    GeometrySetScenario::Entity entity;
    entity.name = a.text(0);
    if (occurrence) {
        entity.prototype = a.text(1);
        entity.component = a.text(2);
    } else {
        entity.type = a.integer(1);
        entity.component = a.text(2);
    }
    // Two checks are needed because declared entities are not made until set-up: this one finds
    // names the host has already, the loop below finds names that are so far only declared.
    if (blocks::assembly_entity(entity.name) != 0)
        return std::string("an entity of that name exists: \"") + entity.name + "\"";
    for (const GeometrySetScenario::Entity& known : sets.entities)
        if (known.name == entity.name)
            return std::string("an entity of that name was declared: \"") + entity.name + "\"";
    if (std::string why = known_component(sets, entity.component); !why.empty())
        return why;
    sets.entities.push_back(entity);
    return std::string();
}

// Rows marked true assign a single value, so they replace it; rows marked false append to a list
// and may be repeated. The set-loop row names no builder class because its loops serve the loops
// builder as well as the geometry.
const ScenarioSettings geometrySetScenarioSettings = {
    {"geometry-sets", "i", true, SetGeometryClass,
     [](Scenario& s, Args a, int) {
         // The lower limit is what guarantees SetUpGeometrySets a first set to work on.
         if (a.integer(0) < 1 || a.integer(0) > 20)
             return std::string("a number of sets from 1 to 20");
         s.part<GeometrySetScenario>().sets = a.integer(0);
         return std::string();
     }},
    {"set-valid", "i i", true, SetGeometryClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(1) < 0)
             return std::string("the valid-item and valid-stock words, not negative");
         s.part<GeometrySetScenario>().validWords = {a.integer(0), a.integer(1)};
         return std::string();
     }},
    {"set-flag", "w b", false, SetGeometryClass,
     [](Scenario& s, Args a, int) {
         s.part<GeometrySetScenario>().flags.emplace_back(a.text(0), a.flag(1));
         return std::string();
     }},
    {"set-value", "w n", false, SetGeometryClass,
     [](Scenario& s, Args a, int) {
         // The side and the loops' status are whole codes: read as such, they fit the property.
         const bool code = a.text(0) == "material_side" || a.text(0) == "loops_status";
         // Both branches end up as double, the type of the list. A whole code survives the round
         // trip unchanged and is cast back to int at set-up.
         s.part<GeometrySetScenario>().values.emplace_back(a.text(0), code ? a.integer(1) : a.number(1));
         return std::string();
     }},
    {"material-arrow", "n n n n n n", false, SetGeometryClass,
     [](Scenario& s, Args a, int) {
         s.part<GeometrySetScenario>().arrows.emplace_back(Velkor::Point3{a.number(0), a.number(1), a.number(2)},
                                                           Velkor::Vector3{a.number(3), a.number(4), a.number(5)});
         return std::string();
     }},
    {"set-settings", "i i", true, SetGeometryClass,
     [](Scenario& s, Args a, int) {
         s.part<GeometrySetScenario>().settings.type = a.integer(0);
         s.part<GeometrySetScenario>().settings.flags = a.integer(1);
         return std::string();
     }},
    {"set-loops", "b", true, SetGeometryClass,
     [](Scenario& s, Args a, int) {
         s.part<GeometrySetScenario>().loops = a.flag(0);
         return std::string();
     }},
    {"set-direct-only", "b", true, SetGeometryClass,
     [](Scenario& s, Args a, int) {
         s.part<GeometrySetScenario>().directOnly = a.flag(0);
         return std::string();
     }},
    {"assembly-component", "w", false, SetGeometryClass,
     [](Scenario& s, Args a, int) {
         GeometrySetScenario& sets = s.part<GeometrySetScenario>();
         // Here the empty answer is the failing case: it says that the name is taken.
         if (known_component(sets, a.text(0)).empty())
             return std::string("a component of that name was declared: \"") + a.text(0) + "\"";
         sets.components.push_back(a.text(0));
         return std::string();
     }},
    {"assembly-face", "w w w", false, SetGeometryClass, [](Scenario& s, Args a, int) { return read_entity(s, a, true); }},
    {"assembly-entity", "w i w", false, SetGeometryClass,
     [](Scenario& s, Args a, int) { return read_entity(s, a, false); }},
    {"set-loop", "w i b", false, nullptr,
     [](Scenario& s, Args a, int) {
         // The limit counts edges only; the loop's face comes on top, so 3 edges make 4 entities.
         if (a.integer(1) < 1 || a.integer(1) > 100)
             return std::string("a loop of 1 to 100 edges");
         s.part<GeometrySetScenario>().loopList.push_back({a.text(0), a.integer(1), a.flag(2)});
         return std::string();
     }},
    {"held-by-other-set", "w", false, SetGeometryClass,
     [](Scenario& s, Args a, int) {
         // Not checked against the declared entities here, so this line may stand before the line
         // of the entity it names.
         s.part<GeometrySetScenario>().heldByOther.push_back(a.text(0));
         return std::string();
     }},
};

const ScenarioAnswerNames geometrySetAnswerNames = {"show set numbers", "set from entities", "preselect"};

// The first two dialogs work on the same builder class, so the builder cannot tell them apart.
// SetUpGeometrySets asks the host for the dialog's class to decide whether the first set becomes
// the initial data.
const DialogFamilies geometrySetDialogFamilies = {
    {"Velkor::CamUI::GeometrySet", SetGeometryClass, SetGeometryClass, false},
    {EditorClass, SetGeometryClass, SetGeometryClass, false},
    {"Velkor::CamUI::CustomLoops", LoopsClass, LoopsClass, false},
};

const HostSetupSteps geometrySetSetupSteps = {
    {SetupMoment::Host, "geometry-sets",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         SetUpGeometrySets(host, builder, scenario);
     }},
};

// The first smart-collector selection among `object` and what it owns.
Velkor::UICOMP_sc_selection* OwnedScSelection(Velkor::OM::Object* object)
{
    // The object itself is tried first, then its children depth first: a selection deep inside the
    // first child wins over one that is the second child itself.
    if (auto* selection = dynamic_cast<Velkor::UICOMP_sc_selection*>(object))
        return selection;
    for (Velkor::OM::Object* child : Velkor::OM::registry::owned_children(object))
        if (Velkor::UICOMP_sc_selection* inner = OwnedScSelection(child))
            return inner;
    return nullptr;
}

// The set's selection: the first smart-collector selection the dialog shows,
// or that of the selected row of a list of sets.
Velkor::UICOMP_sc_selection* FindScSelection(const std::vector<frameset::Node>& nodes)
{
    for (const frameset::Node& node : nodes) {
        // A node without a component is no problem here, since dynamic_cast of a null pointer
        // gives null and the search goes on to the children.
        if (auto* selection = dynamic_cast<Velkor::UICOMP_sc_selection*>(node.component))
            return selection;
        // The row is searched through ownership, not through the tree's nodes. Without a selected
        // row, or with a row that owns no selection, the search falls through to the node's
        // children.
        if (auto* list = dynamic_cast<Velkor::UICOMP_list*>(node.component))
            if (Velkor::UICOMP* row = list->ask_selected_comp())
                if (Velkor::UICOMP_sc_selection* selection = OwnedScSelection(row))
                    return selection;
        if (Velkor::UICOMP_sc_selection* inner = FindScSelection(node.children))
            return inner;
    }
    return nullptr;
}

std::string read_gesture(const std::string& rest, Action& action)
{
    const std::vector<std::string> words = words_of(rest);
    // At least two words: the code and one name. The code lands in action.code as a side effect of
    // the test.
    if (words.size() < 2 || !parse_int(words[0], action.code) || action.code < 1 || action.code > 10)
        return "gesture needs a gesture code (1 to 10) and the names of the entities picked";
    // Keeps what follows the code, so "3 F1 F2" leaves " F1 F2"; play_gesture splits it again, and
    // the leading blank does no harm.
    action.text = rest.substr(rest.find(words[0]) + words[0].size());
    return {};
}

std::string play_gesture(frameset::Session& session, const Action& action)
{
    Velkor::UICOMP_sc_selection* selection = FindScSelection(session.tree().tree());
    if (!selection)
        return "the dialog shows no smart-collector selection";
    std::vector<Velkor::OM::tag_t> entities;
    // Every name is resolved before the pick, so one unknown name fails the action with nothing
    // picked.
    for (const std::string& name : words_of(action.text)) {
        const Velkor::OM::tag_t entity = blocks::assembly_entity(name);
        if (entity == 0)
            return "no entity of that name: " + frameset::quoted(name);
        entities.push_back(entity);
    }
    if (!selection->user_gesture_pick(action.code, entities))
        return "the selection takes none of them";
    session.idle();
    return {};
}

std::string read_pick_edge(const std::string& rest, Action& action)
{
    const std::vector<std::string> words = words_of(rest);
    if (words.size() != 1)
        return "pick-edge needs the name of one edge";
    action.text = words[0];
    return {};
}

std::string play_pick_edge(frameset::Session& session, const Action& action)
{
    const Velkor::OM::tag_t edge = blocks::assembly_entity(action.text);
    if (edge == 0)
        return "no edge of that name: " + frameset::quoted(action.text);
    if (!blocks::user_picks_in_graphics(session.dialog(), edge))
        return "the dialog picks nothing in the graphics window";
    session.idle();
    return {};
}

// The host asks a component for no more entries of the graphics window's pop-up menu than this.
constexpr int MostPopupEntries = 32;

// The entries the dialog and its components add to the graphics window's
// pop-up menu, in the order the host asks them.
void collect_popup_entries(Velkor::UICOMP* component, std::vector<Velkor::UIFW_popup_item_s>& entries)
{
    // A count outside 1 to 32 drops the component's entries altogether; with 33 the list is not
    // cut to 32.
    const int count = component->ask_num_popup_items();
    if (count <= 0 || count > MostPopupEntries)
        return;
    // The component gets only a pointer, so the buffer must have exactly the count it announced.
    // The entries start zeroed: one it leaves unfilled has a null label, which play_graphics_menu
    // skips.
    std::vector<Velkor::UIFW_popup_item_s> own(static_cast<std::size_t>(count), Velkor::UIFW_popup_item_s{});
    component->ask_popup_items(own.data());
    entries.insert(entries.end(), own.begin(), own.end());
}

void collect_popup_entries(const std::vector<frameset::Node>& nodes, Velkor::UICOMP* dialog,
                           std::vector<Velkor::UIFW_popup_item_s>& entries)
{
    for (const frameset::Node& node : nodes) {
        // The dialog is left out because play_graphics_menu has asked it already; its entries
        // would otherwise appear twice. Its child nodes are still visited.
        if (node.component && node.component != dialog)
            collect_popup_entries(node.component, entries);
        collect_popup_entries(node.children, dialog, entries);
    }
}

// graphics-menu "ENTRY"
std::string read_graphics_menu(const std::string& rest, Action& action)
{
    std::string entry;
    std::string after;
    if (!quoted_word(rest, entry, after) || entry.empty() || !words_of(after).empty())
        return "graphics-menu needs the quoted text of one entry";
    action.text = entry;
    return {};
}

std::string play_graphics_menu(frameset::Session& session, const Action& action)
{
    // The dialog's own entries come first, then those of the tree from parent to child. When two
    // entries share a label, this order decides which one is played.
    std::vector<Velkor::UIFW_popup_item_s> entries;
    collect_popup_entries(session.dialog(), entries);
    collect_popup_entries(session.tree().tree(), session.dialog(), entries);
    for (const Velkor::UIFW_popup_item_s& entry : entries) {
        if (!entry.label || action.text != entry.label)
            continue;
        // The first entry with the label settles the matter: without a callback it is an error,
        // and a later entry of the same label is not tried.
        if (!entry.callback)
            return "the pop-up menu's entry " + frameset::quoted(action.text) + " does nothing";
        entry.callback(entry.clientData);
        session.idle();
        return {};
    }
    return "the graphics window's pop-up menu has no entry " + frameset::quoted(action.text);
}

const ScriptActions geometrySetScriptActions = {
    {"pick-edge", read_pick_edge, play_pick_edge},
    {"gesture", read_gesture, play_gesture},
    {"graphics-menu", read_graphics_menu, play_graphics_menu},
};

} // namespace

} // namespace hostprogram
