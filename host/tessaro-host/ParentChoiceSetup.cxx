// The groups the host offers as parents of the edited object outside the
// wizard: the valid parents under the root group of each kind
// (UI_PARAM_ask_class_root, UI_PARAM_get_valid_parents), which the
// parent-group panel lists, and the customer default that lists tools by
// their descriptions. A choice named as the object's parent of that kind
// (`group KIND CLASS NAME`) is that parent.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "kernos/OM.hxx"
#include "machina/Groups.hxx"
#include "machina/Param.hxx"
#include "navis/GroupEdit.hxx"

namespace hostprogram {

namespace {

// Reads the parent groups a scenario offers and later turns them into host objects. Reading a line
// only checks it and stores it in the scenario's ParentChoiceScenario part; nothing is built until
// the Host step runs. That step makes one root for each group class that has choices, then adds
// each choice beneath its root as a valid parent. A choice that names the edited object's current
// parent reuses that group instead of making a second one.
struct ParentChoiceScenario {
    struct Choice {
        int kind = 0;
        std::string name;
        std::string description;
    };
    std::vector<Choice> choices;
    // Left unset when the scenario has no such line, and the step then doesn't touch the customer
    // default.
    std::optional<bool> descriptionsShown;
};

// The most groups of one kind the host offers.
constexpr std::size_t MostParentChoices = 1000;

// The cases follow the word order in read_parent_choice: 0 method, 1 geometry, 2 tool, 3
// reference-tool, and 4 program through the default. The two lists must change together.
Velkor::OM::tag_t current_parent(const Velkor::PARAM* param, int kind)
{
    if (!param)
        return 0;
    switch (kind) {
    case 0:
        return param->AskMethodGroup();
    case 1:
        return param->AskGeometryGroup();
    case 2:
        return param->AskToolGroup();
    case 3:
        return param->AskReferenceTool();
    default:
        return param->AskProgramGroup();
    }
}

// Returns an empty string when the choice is stored and a message for the user otherwise.
std::string read_parent_choice(Scenario& s, Args a)
{
    const int kind = word_index(a.text(0), {"method", "geometry", "tool", "reference-tool", "program"});
    if (kind < 0)
        return not_one_of("a group kind (method, geometry, tool, reference-tool, program)", a.text(0));
    ParentChoiceScenario& parents = s.part<ParentChoiceScenario>();
    std::size_t ofKind = 0;
    // Counts by group class rather than by kind, so kinds that map to one class share the limit.
    for (const ParentChoiceScenario::Choice& choice : parents.choices)
        ofKind += navis::group_class_of_kind(choice.kind) == navis::group_class_of_kind(kind) ? 1 : 0;
    // Equality is enough because a call adds at most one choice: with 999 stored the next is
    // taken, with 1000 it is refused.
    if (ofKind == MostParentChoices)
        return "at most " + std::to_string(MostParentChoices) + " groups of a kind are offered";
    parents.choices.push_back({kind, a.text(1), a.has(2) ? a.text(2) : std::string()});
    return std::string();
}

const ScenarioSettings parentChoiceScenarioSettings = {
    {"parent-choice", "w w w?", false, nullptr, [](Scenario& s, Args a, int) { return read_parent_choice(s, a); }},
    {"tool-descriptions", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<ParentChoiceScenario>().descriptionsShown = a.flag(0);
         return std::string();
     }},
};

const HostSetupSteps parentChoiceSetupSteps = {
    {SetupMoment::Host, "parent choices",
     [](HostSetup& host, Velkor::OM::Object*, const Scenario& scenario) {
         const ParentChoiceScenario& parents = scenario.part<ParentChoiceScenario>();
         if (parents.descriptionsShown)
             machina::set_show_tool_description(*parents.descriptionsShown);
         std::map<int, Velkor::PARAM*> roots;
         for (const ParentChoiceScenario::Choice& choice : parents.choices) {
             const int classId = navis::group_class_of_kind(choice.kind);
             // A reference into the map: a class seen for the first time gets a null slot, and the
             // assignment below fills it, so later choices of that class find the same root.
             Velkor::PARAM*& root = roots[classId];
             if (!root) {
                 root = host.make<Velkor::PARAM>(OM_ask_class_name(classId));
                 root->SetName("ROOT");
                 navis::set_class_root(classId, root);
             }
             auto* group = static_cast<Velkor::PARAM*>(OM_ask_object_of_tag(current_parent(host.param(), choice.kind)));
             // The null test must come first, since an object without a parent of this kind has no
             // group to ask for a name.
             if (!group || choice.name != group->AskName()) {
                 group = host.make<Velkor::PARAM>(OM_ask_class_name(classId));
                 group->SetName(choice.name.c_str());
                 group->SetTypeName(choice.name.c_str());
             }
             navis::add_valid_parent(root, group);
             // An omitted third word was stored as an empty string, so such a group gets no
             // description call.
             if (!choice.description.empty())
                 navis::set_tool_description(group, choice.description.c_str());
         }
     }},
};

} // namespace

} // namespace hostprogram
