// The layouts of the work part that a scenario declares (user layouts
// beside the system-defined ones), the host answers that saving a view and
// validating a name read, and typing a layout name in a "Save Layout/Layer"
// panel, whose name field has no label of its own.
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "frameset/Session.hxx"
#include "frameset/Text.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "vellum/Layouts.hxx"
#include "vellum/Part.hxx"

namespace hostprogram {

namespace {

// Names of user layouts, and the longest a typed name may be.
constexpr std::size_t LayoutSetupMostLayouts = 100;
constexpr std::size_t LayoutSetupLongestName = 200;

struct LayoutScenario {
    std::vector<std::string> userLayouts;
};

const ScenarioSettings layoutScenarioSettings = {
    {"layout-user", "w", false, nullptr,
     [](Scenario& s, Args a, int) {
         LayoutScenario& layouts = s.part<LayoutScenario>();
         if (a.text(0).empty() || a.text(0).size() > LayoutSetupLongestName)
             return "a layout name has 1 to " + std::to_string(LayoutSetupLongestName) + " bytes";
         for (const char* canned : vellum::CannedLayoutNames)
             if (a.text(0) == canned)
                 return "the system-defined layout " + a.text(0) + " is not a user layout";
         if (layouts.userLayouts.size() >= LayoutSetupMostLayouts)
             return "at most " + std::to_string(LayoutSetupMostLayouts) + " user layouts";
         layouts.userLayouts.push_back(a.text(0));
         return std::string();
     }},
};

const ScenarioAnswerNames layoutAnswerNames = {"view state", "name validate"};

const HostSetupSteps layoutSetupSteps = {
    {SetupMoment::Host, "layouts",
     [](HostSetup&, Velkor::OM::Object*, const Scenario& scenario) {
         const LayoutScenario& layouts = scenario.part<LayoutScenario>();
         if (layouts.userLayouts.empty())
             return;
         const Velkor::OM::tag_t part = CONTEXT_ask_work_part();
         for (const std::string& name : layouts.userLayouts)
             vellum::add_user_layout(part, name);
     }},
};

// The text field that follows the label "Layout Name" in a panel.
Velkor::UICOMP* LayoutSetupNameField(const std::vector<frameset::Node>& nodes)
{
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (i + 1 < nodes.size() && Velkor::OM::registry::is_a(nodes[i].component, "Velkor::UICOMP_label") &&
            std::string(nodes[i].component->ask_label()) == "Layout Name" &&
            Velkor::OM::registry::is_a(nodes[i + 1].component, "Velkor::UICOMP_string"))
            return nodes[i + 1].component;
        if (Velkor::UICOMP* found = LayoutSetupNameField(nodes[i].children))
            return found;
    }
    return nullptr;
}

// layout-name NAME or layout-name "NAME": the user types NAME in the field.
std::string read_layout_name(const std::string& rest, Action& action)
{
    std::string name = rest;
    std::string after;
    if (!rest.empty() && rest.front() == '"') {
        if (!quoted_word(rest, name, after) || !words_of(after).empty())
            return "layout-name needs one NAME or one quoted \"NAME\"";
    } else if (words_of(rest).size() > 1) {
        return "layout-name needs one NAME or one quoted \"NAME\"";
    }
    if (name.size() > LayoutSetupLongestName)
        return "a typed layout name has at most " + std::to_string(LayoutSetupLongestName) + " bytes";
    action.text = name;
    return {};
}

std::string play_layout_name(frameset::Session& session, const Action& action)
{
    const auto& tree = session.tree().tree();
    Velkor::UICOMP* field = LayoutSetupNameField(tree);
    if (!field)
        return "the dialog shows no \"Layout Name\" field";
    if (std::string why = unreachable(path_to(tree, field)); !why.empty())
        return "the \"Layout Name\" field " + why;
    std::string why;
    if (!frameset::user_sets(field, action.text, why))
        return "the \"Layout Name\" field refuses " + frameset::quoted(action.text) + ": " + why;
    session.deliver(field);
    return {};
}

const ScriptActions layoutScriptActions = {
    {"layout-name", read_layout_name, play_layout_name},
};

} // namespace

} // namespace hostprogram
