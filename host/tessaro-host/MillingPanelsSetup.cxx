/*
 * Reads which milling panel builders and which kind of offset cut parameters a scenario declares,
 * and applies them to the host's builder. The settings fill the MillingPanelsScenario part, and
 * the set-up step later passes it to set_up_milling_panels, which acts according to the builder's
 * class. Separately, the press-icon script action finds a reachable button by its icon and has the
 * session press it. Unknown words are turned down while the scenario is read, so the set-up step
 * works on known values.
 */
#include "MillingPanelsSetup.hxx"

#include <string>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/MillingPanelBuilders.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

namespace MCB = Velkor::CamBuilder;

// The two parts are tested independently, so an object that belongs to both classes receives both.
void set_up_milling_panels(HostSetup& host, Velkor::OM::Object* object, const MillingPanelsScenario& scenario)
{
    // Called for each planar operation, with all three flags false when the scenario names no
    // panel.
    if (Velkor::OM::registry::is_a(object, "Velkor::CamBuilder::PlanarOperationBuilder"))
        static_cast<MCB::PlanarOperationBuilder*>(object)->GetMillCutParameters()->HoldPanelBuilders(
            scenario.finishPasses, scenario.smallArea, scenario.zAxisSmoothing);
    // The stored string is a class name; the host makes cut parameters of that class, and they
    // replace those the builder had.
    if (scenario.offsetCutParameters && Velkor::OM::registry::is_a(object, "Velkor::CamBuilder::ParamBuilder"))
        static_cast<MCB::ParamBuilder*>(object)->SetCutParameters(
            host.make<MCB::CutParameters>(scenario.offsetCutParameters->c_str()));
}

std::string store_cut_panels(Scenario& s, Args a)
{
    MillingPanelsScenario& panels = s.part<MillingPanelsScenario>();
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Gives the word's position in the list, or a negative number for a word that is not
        // there.
        const int panel = word_index(a.text(i), {"finish-passes", "small-area", "z-axis-smoothing"});
        if (panel < 0)
            return not_one_of("a panel builder (finish-passes, small-area, z-axis-smoothing)", a.text(i));
        // The pointers stand in the order of the words above: `small-area` gives 1 and so sets
        // smallArea. A new panel has to take the same place in both lists.
        bool* held[] = {&panels.finishPasses, &panels.smallArea, &panels.zAxisSmoothing};
        *held[panel] = true;
    }
    return {};
}

const ScenarioSettings millingPanelsScenarioSettings = {
    {"cut-panels", "W", true, "Velkor::CamBuilder::PlanarOperationBuilder",
     [](Scenario& s, Args a, int) { return store_cut_panels(s, a); }},
    {"offset-cut-parameters", "w", true, "Velkor::CamBuilder::ParamBuilder",
     [](Scenario& s, Args a, int) {
         // With negative results turned away next, 0 means cylinder and the only other value, 1,
         // means thread.
         const int kind = word_index(a.text(0), {"cylinder", "thread"});
         if (kind < 0)
             return not_one_of("cut parameters with offsets (cylinder, thread)", a.text(0));
         s.part<MillingPanelsScenario>().offsetCutParameters = kind == 0
                                                                   ? "Velkor::CamBuilder::CylinderMillingCutParameters"
                                                                   : "Velkor::CamBuilder::ThreadMillingCutParameters";
         return std::string();
     }},
};

const HostSetupSteps millingPanelsSetupSteps = {
    {SetupMoment::Builder, "milling-panels",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_milling_panels(host, builder, scenario.part<MillingPanelsScenario>());
     }},
};

// press-icon "ICON": clicks the first button a user can reach that shows the icon.
std::string read_press_icon(const std::string& rest, Action& action)
{
    std::string icon;
    std::string after;
    // Text left after the closing quote is an error, so a second icon name is not silently
    // ignored.
    if (!quoted_word(rest, icon, after) || !after.empty())
        return "press-icon needs one quoted icon name";
    action.text = icon;
    return {};
}

std::string play_press_icon(frameset::Session& session, const Action& action)
{
    std::string why;
    // The class test comes before the cast, as the tree also holds nodes that are no buttons. If
    // nothing is found, `why` may hold the reason; when it is empty the message says the icon is
    // not in the dialog.
    const frameset::Node* found = reachable_match(
        session.tree().tree(),
        [&](const frameset::Node& node) {
            return Velkor::OM::registry::is_a(node.component, "Velkor::UICOMP_button") &&
                   static_cast<Velkor::UICOMP_button*>(node.component)->ask_icon() == action.text;
        },
        why);
    if (!found)
        return "button with the icon " + quoted(action.text) + " " + (why.empty() ? "is not in the dialog" : why);
    session.deliver(found->component);
    return {};
}

const ScriptActions millingPanelsScriptActions = {
    {"press-icon", read_press_icon, play_press_icon},
};

} // namespace

} // namespace hostprogram
