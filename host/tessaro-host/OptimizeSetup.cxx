// The host state of tool-path optimisation that a scenario declares: the
// program groups with their operations and optimisation groups, in order,
// the operations selected for "Optimize Tool Paths" (in selection order)
// and its options, and for an optimisation group dialog its members, the
// legacy UI object's state queries and whether the group has tool paths.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/OptimizeBuilders.hxx"
#include "kernos/Registry.hxx"
#include "machina/OptimizeViews.hxx"
#include "machina/Param.hxx"
#include "navis/OptimizeTraverseUi.hxx"

namespace hostprogram {

namespace {

constexpr const char* OptimizeBuilderClassName = "Velkor::CamBuilder::OptimizeBuilder";
constexpr const char* OptimizeGroupBuilderClassName = "Velkor::CamBuilder::OptimizeTraverseGroupBuilder";
// The scenario declares no more objects, selected objects or states than this.
constexpr std::size_t OptimizeSetupMostObjects = 256;
// The parent word of the optimisation group dialog's own parameter object.
constexpr const char* OptimizeOwnGroup = "this";

// className holds the host class already translated from the kind word, ready for the setup step
// to pass to make. parent is a plain name that may belong to no declared object.
struct OptimizeObjectLine {
    std::string name;
    std::string className;
    std::string parent;
};

// The lists keep declaration order, which becomes member order and selection order. In the maps a
// later line for the same key replaces the earlier one. hasPathSet tells a declared false from no
// declaration, which hasPath alone could not.
struct OptimizeScenario {
    std::vector<OptimizeObjectLine> objects;
    std::vector<std::string> selection;
    std::map<std::string, bool> options;
    std::map<int, bool> uiStates;
    bool hasPathSet = false;
    bool hasPath = false;
};

OptimizeScenario& optimize_of(Scenario& scenario) { return scenario.part<OptimizeScenario>(); }

// The kinds of object a scenario names, and their host classes.
const std::map<std::string, std::string>& optimizeKinds()
{
    static const std::map<std::string, std::string> kinds = {
        {"hole-making", "Velkor::HMOP"},
        {"feature-planar", "Velkor::PMOP_fb"},
        {"hole-making-custom", "Velkor::HMOP_custom"},
        {"feature-planar-custom", "Velkor::PMOP_fb_custom"},
        {"planar", "Velkor::PMOP"},
        {"optimization-group", "Velkor::NCOPTIM"},
    };
    return kinds;
}

// Serves two rules: no object name is declared twice, and an object can be selected only after the
// line that declares it.
bool optimizeNameKnown(const OptimizeScenario& optimize, const std::string& name)
{
    for (const OptimizeObjectLine& object : optimize.objects)
        if (object.name == name)
            return true;
    return false;
}

const ScenarioSettings optimizeScenarioSettings = {
    {"optimize-operation", "w w w", false, nullptr,
     [](Scenario& s, Args a, int) {
         OptimizeScenario& optimize = optimize_of(s);
         // Equality is enough, since the list grows by one entry at a time and is tested before
         // each append.
         if (optimize.objects.size() == OptimizeSetupMostObjects)
             return "at most " + std::to_string(OptimizeSetupMostObjects) + " optimisation objects";
         const auto kind = optimizeKinds().find(a.text(1));
         if (kind == optimizeKinds().end())
             return not_one_of("hole-making, feature-planar, hole-making-custom, feature-planar-custom, planar or "
                               "optimization-group",
                               a.text(1));
         // "this" is refused as a name because the setup step resolves it to the dialog's own
         // parameter object.
         if (a.text(0) == OptimizeOwnGroup || optimizeNameKnown(optimize, a.text(0)))
             return "the object " + a.text(0) + " is declared already";
         // The parent is not checked here, because the setup step makes a group for a parent name
         // it has not met yet.
         optimize.objects.push_back({a.text(0), kind->second, a.text(2)});
         return std::string();
     }},
    {"optimize-select", "W", false, OptimizeBuilderClassName,
     [](Scenario& s, Args a, int) {
         OptimizeScenario& optimize = optimize_of(s);
         for (std::size_t at = 0; at < a.size(); ++at) {
             if (optimize.selection.size() == OptimizeSetupMostObjects)
                 return "at most " + std::to_string(OptimizeSetupMostObjects) + " selected objects";
             // The setup step looks selected names up among the objects it made, so this check
             // ensures that each lookup there finds one.
             if (!optimizeNameKnown(optimize, a.text(at)))
                 return "no optimize-operation line declares " + a.text(at) + " before";
             // The host's selection holds an object once.
             if (std::find(optimize.selection.begin(), optimize.selection.end(), a.text(at)) !=
                 optimize.selection.end())
                 return a.text(at) + " is selected already";
             optimize.selection.push_back(a.text(at));
         }
         return std::string();
     }},
    {"optimize-option", "w b", false, OptimizeBuilderClassName,
     [](Scenario& s, Args a, int) {
         const std::string& option = a.text(0);
         // The list has to be closed: the setup step handles the first two by name and treats
         // whatever remains as create-optimization-group.
         if (option != "consolidate-tools" && option != "minimize-tool-changes" &&
             option != "create-optimization-group")
             return not_one_of("consolidate-tools, minimize-tool-changes or create-optimization-group", option);
         optimize_of(s).options[option] = a.flag(1);
         return std::string();
     }},
    {"optimization-group-state", "i b", false, OptimizeGroupBuilderClassName,
     [](Scenario& s, Args a, int) {
         const int query = a.integer(0);
         if (query != 60 && query != 126)
             return std::string("not 60 or 126: ") + a.text(0);
         optimize_of(s).uiStates[query] = a.flag(1);
         return std::string();
     }},
    {"optimization-group-path", "b", true, OptimizeGroupBuilderClassName,
     [](Scenario& s, Args a, int) {
         optimize_of(s).hasPathSet = true;
         optimize_of(s).hasPath = a.flag(0);
         return std::string();
     }},
};

const HostSetupSteps optimizeSetupSteps = {
    {SetupMoment::Host, "optimize",
     [](HostSetup& setup, Velkor::OM::Object* builder, const Scenario& scenario) {
         const OptimizeScenario& optimize = scenario.part<OptimizeScenario>();
         // Resolves names to objects, both declared ones and the groups made for parent names.
         std::map<std::string, Velkor::PARAM*> made;
         std::map<Velkor::PARAM*, std::vector<Velkor::PARAM*>> members;
         // Remembers parents in the order they first appear. The members map is keyed by pointer,
         // so walking it would follow addresses, which can differ from run to run.
         std::vector<Velkor::PARAM*> order;
         // Returns the object for a parent name, making a plain parameter object on first use. An
         // optimisation group must therefore be declared before the lines that name it as parent,
         // so that its own object is found here.
         auto group = [&](const std::string& name) {
             if (name == OptimizeOwnGroup)
                 return setup.param();
             // A reference into the map: a new name starts as null, and assigning to it below
             // stores the made object for the next lookup.
             Velkor::PARAM*& found = made[name];
             if (!found) {
                 found = setup.make<Velkor::PARAM>("Velkor::PARAM");
                 found->SetName(name.c_str());
                 found->SetTypeName(name.c_str());
             }
             return found;
         };
         // Given "A planar P" and then "B hole-making P", the first line makes P and puts it in
         // the order, the second finds it again, and P ends with the members A, B.
         for (const OptimizeObjectLine& line : optimize.objects) {
             Velkor::PARAM* parent = group(line.parent);
             auto* object = setup.make<Velkor::PARAM>(line.className.c_str());
             object->SetName(line.name.c_str());
             object->SetTypeName(line.name.c_str());
             made[line.name] = object;
             // Has to be tested before the append below, whose operator[] creates the entry and
             // would make each parent look known.
             if (members.find(parent) == members.end())
                 order.push_back(parent);
             members[parent].push_back(object);
         }
         // Runs once all lines are read, so each parent receives its complete member list in a
         // single call.
         for (Velkor::PARAM* parent : order)
             machina::set_group_members(parent, machina::ProgramOrderView, members[parent]);
         for (const auto& [query, answer] : optimize.uiStates)
             navis::set_ui_state(query, answer);
         // Skipped when nothing was declared or the host has no parameter object to mark.
         if (optimize.hasPathSet && setup.param())
             machina::set_has_tool_path(setup.param(), optimize.hasPath);
         // The groups, state answers and tool path mark above are applied for whatever builder is
         // given. Only the selection and options need this class, so for an optimisation group
         // dialog the step ends here.
         if (!Velkor::OM::registry::is_a(builder, OptimizeBuilderClassName))
             return;
         auto* optimizer = static_cast<Velkor::CamBuilder::OptimizeBuilder*>(builder);
         std::vector<Velkor::PARAM*> selected;
         for (const std::string& name : optimize.selection)
             selected.push_back(made[name]);
         // Also called with an empty list when nothing is declared, so the selection always comes
         // from the scenario.
         optimizer->SetSelectedObjects(selected);
         // The map is walked in alphabetical order of the option words, not in the scenario's
         // order. Options that were not declared are not touched.
         for (const auto& [option, on] : optimize.options) {
             if (option == "consolidate-tools")
                 optimizer->SetConsolidateTools(on);
             else if (option == "minimize-tool-changes")
                 optimizer->SetMinimizeToolChanges(on);
             else
                 optimizer->SetCreateOptimizationGroup(on);
         }
     }},
};

const ScenarioAnswerNames optimizeAnswerNames = {"optimize",
                                                 "view kind error",
                                                 "optimization group check",
                                                 "optimization group generate error",
                                                 "optimization group replay",
                                                 "optimization group replay error",
                                                 "optimization group verify",
                                                 "optimization group verify error",
                                                 "optimization group list error"};

const DialogFamilies optimizeDialogFamilies = {
    {"Velkor::CamUI::Optimize", OptimizeBuilderClassName, OptimizeBuilderClassName, false},
    {"Velkor::CamUI::OptimizeTraverseGroup", OptimizeGroupBuilderClassName, OptimizeGroupBuilderClassName, true},
};

} // namespace

} // namespace hostprogram
