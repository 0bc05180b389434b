// The host state of "Topology" that a scenario declares: the topology's
// shell sets (faces of each class, the edges of their faces, selection
// intent), its tolerances, whether sets may be deleted and how many a
// rebuild leaves. Without shell-set lines the topology has three sets.
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/TopologyBuilder.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

namespace CB = Velkor::CamBuilder;

// Reads the topology lines of a scenario into one TopologyScenario and later builds that state on
// a Topology builder. Reading depends on order: a face joins the last set read, and an edge joins
// the last face of that set. SetUpTopology then walks the stored tree of sets, faces and edges
// from the outside in, and passes the remaining values over at the end.
constexpr const char* TopologyBuilderClass = "Velkor::CamBuilder::Topology";

struct TopologyScenario {
    struct Edge {
        std::string name;
        // One edge can carry several classes, each from 0 to 8 when it comes from a shell-edge
        // line.
        std::vector<int> classes;
    };
    struct Face {
        std::string name;
        // The index ReadFaceClasses finds: 0 undefined, 1 same, 2 opposite.
        int faceClass = 1;
        std::vector<Edge> edges;
    };
    struct Set {
        std::string name;
        bool intent = false;
        std::vector<Face> faces;
    };
    std::vector<Set> sets;
    bool deletable = true;
    // Stays -1 unless a sets-after-rebuild line is read, and is passed to the builder as it is.
    int afterRebuild = -1;
    double distance = 0.01;
    double angle = 5.0;
};

// Three sets: two same faces; a same and an opposite face with a concave
// and an exterior edge; a set with selection intent.
TopologyScenario StandInTopology()
{
    TopologyScenario topology;
    topology.sets.push_back({"A", false, {{"A1", 1, {}}, {"A2", 1, {}}}});
    // B1 is a same face (1) whose edge has class 7; B2 is an opposite face (2) whose edge has
    // class 3.
    topology.sets.push_back({"B", false, {{"B1", 1, {{"B1-edge", {7}}}}, {"B2", 2, {{"B2-edge", {3}}}}}});
    topology.sets.push_back({"C", true, {{"C1", 1, {}}}});
    return topology;
}

// The position in the word list is the class itself, so "opposite" gives 2 and the order of the
// words must not change. An unknown word leaves a negative faceClass and returns a message, so
// callers test the message before they use the class.
std::string ReadFaceClasses(const std::string& word, int& faceClass)
{
    faceClass = word_index(word, {"undefined", "same", "opposite"});
    return faceClass < 0 ? not_one_of("face class (undefined, same, opposite)", word) : std::string();
}

const ScenarioSettings topologySettings = {
    {"shell-set", "w", false, TopologyBuilderClass,
     [](Scenario& s, Args a, int) {
         s.part<TopologyScenario>().sets.push_back({a.text(0), false, {}});
         return std::string();
     }},
    {"shell-face", "ww", false, TopologyBuilderClass,
     [](Scenario& s, Args a, int) {
         TopologyScenario& topology = s.part<TopologyScenario>();
         // back() on an empty vector is undefined, so the set must exist before it is reached.
         if (topology.sets.empty())
             return std::string("shell-face needs a shell-set line before it");
         int faceClass = 0;
         std::string problem = ReadFaceClasses(a.text(1), faceClass);
         // The face is stored only once its class is known, so a rejected line leaves the set
         // unchanged.
         if (problem.empty())
             topology.sets.back().faces.push_back({a.text(0), faceClass, {}});
         return problem;
     }},
    {"shell-edge", "wI", false, TopologyBuilderClass,
     [](Scenario& s, Args a, int) {
         TopologyScenario& topology = s.part<TopologyScenario>();
         // Only the last set counts: right after a new shell-set line an edge is rejected, even if
         // earlier sets have faces.
         if (topology.sets.empty() || topology.sets.back().faces.empty())
             return std::string("shell-edge needs a shell-face line before it");
         TopologyScenario::Edge edge{a.text(0), {}};
         // Argument 0 is the name and the classes start at 1, so "E 3 7" gives edge E the classes
         // 3 and 7. A class out of range returns before the edge is stored, so no half-read edge
         // remains.
         for (std::size_t at = 1; at < a.size(); ++at) {
             const int edgeClass = a.integer(at);
             if (edgeClass < 0 || edgeClass > 8)
                 return std::string("an edge class is 0 to 8");
             edge.classes.push_back(edgeClass);
         }
         topology.sets.back().faces.back().edges.push_back(edge);
         return std::string();
     }},
    {"selection-intent", "", false, TopologyBuilderClass,
     [](Scenario& s, Args, int) {
         TopologyScenario& topology = s.part<TopologyScenario>();
         if (topology.sets.empty())
             return std::string("selection-intent needs a shell-set line before it");
         // Marks the latest set, whether the line stands before or after that set's faces.
         topology.sets.back().intent = true;
         return std::string();
     }},
    {"shell-sets-deletable", "b", true, TopologyBuilderClass,
     [](Scenario& s, Args a, int) {
         s.part<TopologyScenario>().deletable = a.flag(0);
         return std::string();
     }},
    {"sets-after-rebuild", "i", true, TopologyBuilderClass,
     [](Scenario& s, Args a, int) {
         s.part<TopologyScenario>().afterRebuild = a.count(0);
         return std::string();
     }},
    {"topology-tolerances", "nn", true, TopologyBuilderClass,
     [](Scenario& s, Args a, int) {
         s.part<TopologyScenario>().distance = a.number(0);
         s.part<TopologyScenario>().angle = a.number(1);
         return std::string();
     }},
};

void SetUpTopology(Velkor::OM::Object* builder, const Scenario& scenario)
{
    // The static_cast below checks nothing at run time, so this test must come first; a builder of
    // another class is left untouched.
    if (!Velkor::OM::registry::is_a(builder, TopologyBuilderClass))
        return;
    auto* topology = static_cast<CB::Topology*>(builder);
    const bool declared = scenario.parts.count(std::type_index(typeid(TopologyScenario))) != 0;
    // A copy, so that filling in sets below does not alter the scenario.
    TopologyScenario state = declared ? scenario.part<TopologyScenario>() : StandInTopology();
    // Lines such as topology-tolerances declare a topology without any set. It then gets the sets
    // A, B and C but keeps its own values, for example a distance of 0.02 in place of 0.01.
    if (state.sets.empty())
        state.sets = StandInTopology().sets;
    for (const TopologyScenario::Set& each : state.sets) {
        CB::TopologyShellSet* set = topology->AddShellSet(each.name);
        set->SetSelectionIntent(each.intent);
        for (const TopologyScenario::Face& face : each.faces) {
            artisan::add_topology_face(set, face.name, face.faceClass);
            // The call receives the set and not the face, so the edges are added directly after
            // the face they belong to.
            for (const TopologyScenario::Edge& edge : face.edges)
                artisan::add_topology_edge(set, edge.name, edge.classes);
        }
    }
    topology->SetShellSetsDeletable(state.deletable);
    topology->SetSetsAfterRebuild(state.afterRebuild);
    topology->SetProperty("distance_tolerance", state.distance);
    topology->SetProperty("angle_tolerance", state.angle);
}

const DialogFamilies topologyDialogFamilies = {
    {"Velkor::CamUI::Topology", TopologyBuilderClass, TopologyBuilderClass, false},
};

const HostSetupSteps topologySetupSteps = {
    {SetupMoment::Host, "topology",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) { SetUpTopology(builder, scenario); }},
};

} // namespace

} // namespace hostprogram
