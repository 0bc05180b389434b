// The developers' pattern viewer: the pattern debugging object it opens on,
// its topologies, regions, traverse passes and stop points.
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/PatternDebug.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

// Fills a pattern debugging object with the state a scenario describes, so that the viewer has
// something to show. Scenario lines are checked and stored in PatternDebugScenario, with words
// already turned into numbers. The Builder step then copies title, topologies, regions, passes and
// toggles into the object, if it is of this class. Nodes refer to their parents by name in the
// scenario and by position in the finished topology, so a parent has to be declared before its
// children.
constexpr const char* PatternDebugClass = "Velkor::Cam::PatternDebug";

struct PatternDebugScenario {
    std::string title;
    // Per topology ("raw", "trim"): its nodes as name, container, parent name.
    struct Node {
        std::string name;
        bool container = false;
        // Empty for a node at the top level.
        std::string parent;
    };
    // Holds at most one entry per topology name, created when its first node is read; the nodes
    // keep their scenario order.
    std::vector<std::pair<std::string, std::vector<Node>>> topologies;
    std::vector<int> regions;
    bool passes = false;
    std::vector<int> toggles;
};

PatternDebugScenario& pattern_debug_of(Scenario& scenario) { return scenario.part<PatternDebugScenario>(); }

// Builds a topology by turning parent names into positions. For A, then B under A, then C under B,
// the parents passed are -1, 0 and 1. The new object goes to the caller, which hands it to the
// debugging object.
Velkor::Cam::PatternTopology* make_pattern_topology(const std::string& name,
                                                    const std::vector<PatternDebugScenario::Node>& nodes)
{
    auto* topology = new Velkor::Cam::PatternTopology(name);
    std::vector<std::string> names;
    for (const PatternDebugScenario::Node& node : nodes) {
        // Stays -1 when no earlier node matches, as for a node with an empty parent name.
        int parent = -1;
        // Runs to the end without stopping, so among earlier nodes of the same name the last one
        // is the parent.
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == node.parent)
                parent = static_cast<int>(i);
        topology->add_node(node.name, node.container, parent);
        // Added after the node itself, which keeps the positions in step with the add_node calls
        // and keeps a node from being its own parent.
        names.push_back(node.name);
    }
    return topology;
}

const ScenarioSettings patternDebugScenarioSettings = {
    {"pattern-title", "t", true, PatternDebugClass,
     [](Scenario& s, Args a, int) {
         pattern_debug_of(s).title = a.text(0);
         return std::string();
     }},
    // pattern-node raw|trim NAME [container] [under PARENT]
    {"pattern-node", "wwt?", false, PatternDebugClass,
     [](Scenario& s, Args a, int) {
         const std::string which = a.text(0);
         if (which != "raw" && which != "trim")
             return not_one_of("topology", which);
         PatternDebugScenario::Node node{a.text(1), false, ""};
         std::istringstream options(a.has(2) ? a.text(2) : std::string());
         // The options may come in either order. `under` also takes the word after it, so `under`
         // at the end of the line is refused like an unknown option.
         for (std::string option; options >> option;) {
             if (option == "container")
                 node.container = true;
             else if (option != "under" || !(options >> node.parent))
                 return not_one_of("node option", option);
         }
         auto& topologies = pattern_debug_of(s).topologies;
         auto found = topologies.begin();
         while (found != topologies.end() && found->first != which)
             ++found;
         if (found == topologies.end()) {
             topologies.emplace_back(which, std::vector<PatternDebugScenario::Node>{});
             // The iterator is taken afresh because growing the vector may have invalidated the
             // old one.
             found = topologies.end() - 1;
         }
         // The parent must be an earlier container of the same topology; a node in `raw` can't sit
         // under one in `trim`.
         if (!node.parent.empty()) {
             bool known = false;
             for (const PatternDebugScenario::Node& earlier : found->second)
                 known = known || (earlier.name == node.parent && earlier.container);
             if (!known)
                 return std::string("no container \"") + node.parent + "\" before it";
         }
         found->second.push_back(node);
         return std::string();
     }},
    {"pattern-region", "w", false, PatternDebugClass,
     [](Scenario& s, Args a, int) {
         // The position in this list is cast to the Region enum in the step, so the words must
         // stay in the enum's order: box is 0, trim is 5.
         const int region = word_index(a.text(0), {"box", "expanded-box", "overhang", "run-on", "run-off", "trim"});
         if (region < 0)
             return not_one_of("region", a.text(0));
         pattern_debug_of(s).regions.push_back(region);
         return std::string();
     }},
    {"pattern-passes", "b", true, PatternDebugClass,
     [](Scenario& s, Args a, int) {
         pattern_debug_of(s).passes = a.flag(0);
         return std::string();
     }},
    {"pattern-stop", "w", false, PatternDebugClass,
     [](Scenario& s, Args a, int) {
         // Cast to the Toggle enum in the same way, so this order is fixed too: compose is 0,
         // sibling is 7.
         const int toggle = word_index(a.text(0), {"compose", "pre-output", "output", "post-output", "refresh",
                                                   "parent", "children", "sibling"});
         if (toggle < 0)
             return not_one_of("toggle", a.text(0));
         pattern_debug_of(s).toggles.push_back(toggle);
         return std::string();
     }},
};

const HostSetupSteps patternDebugSetupSteps = {
    {SetupMoment::Builder, "pattern-debug",
     [](HostSetup&, Velkor::OM::Object* object, const Scenario& scenario) {
         // The step may be handed a builder of another class, and the static_cast below is valid
         // only after this test.
         if (!Velkor::OM::registry::is_a(object, PatternDebugClass))
             return;
         auto* debugging = static_cast<Velkor::Cam::PatternDebug*>(object);
         const PatternDebugScenario& state = scenario.part<PatternDebugScenario>();
         debugging->set_title(state.title);
         // A topology without nodes in the scenario has no entry here, so its setter isn't called.
         for (const auto& [which, nodes] : state.topologies) {
             Velkor::Cam::PatternTopology* topology = make_pattern_topology(which == "raw" ? "RAW" : "TRIM", nodes);
             if (which == "raw")
                 debugging->set_raw_topology(topology);
             else
                 debugging->set_trim_topology(topology);
         }
         for (int region : state.regions)
             debugging->set_region(static_cast<Velkor::Cam::PatternDebug::Region>(region), "");
         debugging->set_traverse_passes(state.passes);
         // Only turns toggles on; those the scenario doesn't name are left as the object has them.
         for (int toggle : state.toggles)
             debugging->set_toggle(static_cast<Velkor::Cam::PatternDebug::Toggle>(toggle), true);
     }},
};

const DialogFamilies patternDebugFamilies = {
    {"Velkor::CamUI::Debug::PatternTopol", PatternDebugClass, PatternDebugClass, false},
};

} // namespace

} // namespace hostprogram
