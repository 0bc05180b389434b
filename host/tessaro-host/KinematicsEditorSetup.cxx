// The kinematics tree a scenario opens the machine component editor on: the
// action (1 a component, 2 to 4 the machine, tool and head base, 10 edit, 31
// edit an axis), the current component (a `machine-component` line), the
// editor's mode, the tree node's bits, the model-wide user classes, holding
// systems and channels, and the bodies the user may pick; with the script
// action that picks a body by its name.
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/KinematicConfigurator.hxx"
#include "artisan/SimKimComponentBuilder.hxx"
#include "blocks/CandidateList.hxx"
#include "frameset/Session.hxx"
#include "frameset/Text.hxx"
#include "kernos/Registry.hxx"
#include "kinema/Kinematics.hxx"
#include "machina/Bodies.hxx"
#include "simulo/KinematicsEditor.hxx"
#include "simulo/MachineModel.hxx"
#include "vellum/Entities.hxx"

namespace hostprogram {

namespace {

constexpr const char* KinematicsEditorContextClass = "Velkor::Sim::KinematicsEditorContext";
// Bodies, and names in each model-wide list, a scenario may declare.
constexpr std::size_t KinematicsMostBodies = 64;
constexpr std::size_t KinematicsMostNames = 64;

struct KinematicsEditorScenario {
    std::optional<int> action;
    std::optional<std::string> current;
    std::optional<int> mode;
    std::optional<bool> nodeHoldsItems;
    // Name, occurrence it lies in ("" the work part's), user name ("" none).
    std::vector<std::tuple<std::string, std::string, std::string>> bodies;
    std::vector<std::string> userClasses;
    std::vector<std::string> holdingSystems;
    std::vector<std::string> channels;
};

KinematicsEditorScenario& kinematics_of(Scenario& scenario) { return scenario.part<KinematicsEditorScenario>(); }

std::string kinematics_add_name(std::vector<std::string>& names, const std::string& name, const char* what)
{
    if (names.size() == KinematicsMostNames)
        return "at most " + std::to_string(KinematicsMostNames) + " " + what;
    names.push_back(name);
    return {};
}

const ScenarioSettings kinematicsEditorScenarioSettings = {
    {"kim-action", "i", true, KinematicsEditorContextClass,
     [](Scenario& s, Args a, int) {
         // The codes the kinematics tree hands its editors: 31 edits an axis.
         constexpr int Codes[] = {1, 2, 3, 4, 10, 31};
         const int action = a.integer(0);
         if (std::find(std::begin(Codes), std::end(Codes), action) == std::end(Codes))
             return std::string("kim-action is 1, 2, 3, 4, 10 or 31");
         kinematics_of(s).action = action;
         return std::string();
     }},
    {"kim-current", "w", true, KinematicsEditorContextClass,
     [](Scenario& s, Args a, int) {
         kinematics_of(s).current = a.text(0);
         return std::string();
     }},
    {"kim-mode", "i", true, KinematicsEditorContextClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) != 1 && a.integer(0) != 2)
             return std::string("kim-mode is 1 or 2");
         kinematics_of(s).mode = a.integer(0);
         return std::string();
     }},
    {"kim-node-items", "b", true, KinematicsEditorContextClass,
     [](Scenario& s, Args a, int) {
         kinematics_of(s).nodeHoldsItems = a.flag(0);
         return std::string();
     }},
    {"kim-body", "W", false, nullptr,
     [](Scenario& s, Args a, int) {
         KinematicsEditorScenario& kim = kinematics_of(s);
         if (a.has(3))
             return std::string("kim-body takes a name, an occurrence or -, and a user name");
         if (kim.bodies.size() == KinematicsMostBodies)
             return "at most " + std::to_string(KinematicsMostBodies) + " bodies";
         const std::string in = a.has(1) && a.text(1) != "-" ? a.text(1) : "";
         kim.bodies.emplace_back(a.text(0), in, a.has(2) ? a.text(2) : "");
         return std::string();
     }},
    {"kim-user-class", "w", false, nullptr,
     [](Scenario& s, Args a, int) {
         return kinematics_add_name(kinematics_of(s).userClasses, a.text(0), "user classes");
     }},
    {"kim-holding-system", "w", false, nullptr,
     [](Scenario& s, Args a, int) {
         return kinematics_add_name(kinematics_of(s).holdingSystems, a.text(0), "holding systems");
     }},
    {"kim-channel", "w", false, nullptr,
     [](Scenario& s, Args a, int) { return kinematics_add_name(kinematics_of(s).channels, a.text(0), "channels"); }},
};

// After the machine model's components (a builder step): the bodies and the tree's context.
const HostSetupSteps kinematicsEditorSetupSteps = {
    {SetupMoment::Host, "kinematics editor",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         const KinematicsEditorScenario& kim = scenario.part<KinematicsEditorScenario>();
         for (const auto& [name, in, userName] : kim.bodies) {
             // A machine component's occurrence is "NAME.occ"; any other is named as it is.
             Velkor::OM::tag_t occurrence = in.empty() ? 0 : vellum::entity_named(in + ".occ");
             if (!occurrence && !in.empty())
                 occurrence = vellum::entity_named(in);
             machina::make_body(name, occurrence, userName);
         }
         // Only the kinematics editors meet the configurator: other dialogs' objects keep their numbers.
         if (!Velkor::OM::registry::is_a(builder, KinematicsEditorContextClass))
             return;
         Velkor::Sim::KinematicConfigurator* list = artisan::work_part_configurator();
         list->UserClasses() = kim.userClasses;
         list->HoldingSystems() = kim.holdingSystems;
         list->Channels() = kim.channels;
         auto* context = static_cast<Velkor::Sim::KinematicsEditorContext*>(builder);
         context->set_action_code(kim.action.value_or(1));
         context->GetMode()->set_mode(kim.mode.value_or(1));
         context->GetOwner()->set_model(host.make<Velkor::SV_KIM>("Velkor::SV_KIM"));
         context->GetOwner()->set_configuration_list(list);
         if (kim.current)
             context->GetOwner()->set_current_component(simulo::machine_component(*kim.current));
         if (kim.nodeHoldsItems.value_or(false))
             context->GetTree()->set_node_bits(context->GetNode(), 0x40);
     }},
};

const DialogFamilies kinematicsEditorDialogFamilies = {
    {"Velkor::CamUI::SimKimComponent", KinematicsEditorContextClass, KinematicsEditorContextClass, false},
};

// `pick-body "FIELD" NAME`: the user picks the body NAME in the selection FIELD.
std::string read_pick_body(const std::string& rest, Action& action)
{
    return read_field_and_word("pick-body needs a quoted field title and a body name", rest, action);
}

std::string play_pick_body(frameset::Session& session, const Action& action)
{
    std::string why;
    Velkor::UICOMP_selection* selection = selection_labelled(session, action.target, why);
    if (!selection)
        return frameset::quoted(action.target) + " " + (why.empty() ? "is not in the dialog" : why);
    const Velkor::OM::tag_t body = vellum::entity_named(action.text);
    if (!body)
        return "no body " + frameset::quoted(action.text) + " (a kim-body line declares one)";
    if (!blocks::user_pick_candidate(selection, body))
        return frameset::quoted(action.target) + " does not take " + frameset::quoted(action.text);
    session.idle();
    return {};
}

const ScriptActions kinematicsEditorScriptActions = {
    {"pick-body", read_pick_body, play_pick_body},
};

} // namespace

} // namespace hostprogram
