// Probe pages in the host program: the user's pick of a face of the work
// part (shaped-face) in a face selection, which the page may refuse.
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "blocks/Selection.hxx"
#include "frameset/Session.hxx"
#include "kernos/Registry.hxx"
#include "vellum/Entities.hxx"

namespace hostprogram {

namespace {

// pick-face "SELECTION" NAME: the selection by its label or its title.
std::string read_probe_pick_face(const std::string& rest, Action& action)
{
    std::string label;
    std::string after;
    if (!quoted_word(rest, label, after))
        return "pick-face needs a quoted selection label";
    const std::vector<std::string> words = words_of(after);
    if (words.size() != 1)
        return "pick-face needs a selection label and one face name";
    action.target = label;
    action.text = words[0];
    return {};
}

std::string play_probe_pick_face(frameset::Session& session, const Action& action)
{
    std::string why;
    const frameset::Node* node = reachable_named(
        session.tree().tree(),
        [&](const frameset::Node& candidate) {
            return closer(match_label(action.target, candidate.component->ask_label()),
                          match_label(action.target, candidate.component->ask_title()));
        },
        why);
    if (!node)
        return quoted(action.target) + " " + (why.empty() ? "is not in the dialog" : why);
    if (!Velkor::OM::registry::is_a(node->component, "Velkor::UICOMP_selection"))
        return quoted(action.target) + " selects no faces";
    auto* selection = static_cast<Velkor::UICOMP_selection*>(node->component);
    const Velkor::OM::tag_t face = vellum::entity_named(action.text);
    if (!face)
        return "no face " + quoted(action.text) + " (declare it with shaped-face)";
    if (!selection->user_pick_object(face))
        return quoted(action.target) + " refuses " + quoted(action.text);
    session.idle();
    return {};
}

const ScriptActions probeInspectScriptActions = {
    {"pick-face", read_probe_pick_face, play_probe_pick_face},
};

} // namespace

} // namespace hostprogram
