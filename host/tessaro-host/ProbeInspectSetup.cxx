// Probe inspection pages in the host program: the cylindrical faces of the
// work part that the bore/boss page may probe, by name, and the user's pick
// of one in a face selection (which the page may refuse).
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
#include "vellum/FaceGeometry.hxx"

namespace hostprogram {

namespace {

// A work part with no more cylinders than this keeps the run bounded.
constexpr std::size_t ProbeInspectMaxCylinders = 100;

struct ProbeInspectScenario {
    struct Cylinder {
        std::string name;
        bool solid = false;
        double origin[3] = {};
        double axis[3] = {};
        double radius = 0.0;
        double length = 0.0;
    };
    std::vector<Cylinder> cylinders;
};

std::string store_probe_cylinder(Scenario& s, Args a)
{
    ProbeInspectScenario& probe = s.part<ProbeInspectScenario>();
    if (probe.cylinders.size() >= ProbeInspectMaxCylinders)
        return "more than " + std::to_string(ProbeInspectMaxCylinders) + " cylinders";
    ProbeInspectScenario::Cylinder cylinder;
    cylinder.name = a.text(0);
    for (const ProbeInspectScenario::Cylinder& other : probe.cylinders)
        if (other.name == cylinder.name)
            return "a cylinder named " + quoted(cylinder.name) + " is declared already";
    const int kind = word_index(a.text(1), {"bore", "boss"});
    if (kind < 0)
        return not_one_of("a cylinder kind (bore or boss)", a.text(1));
    cylinder.solid = kind == 1;
    for (std::size_t i = 0; i < 3; ++i) {
        cylinder.origin[i] = a.number(2 + i);
        cylinder.axis[i] = a.number(5 + i);
    }
    if (cylinder.axis[0] == 0.0 && cylinder.axis[1] == 0.0 && cylinder.axis[2] == 0.0)
        return "a zero axis has no direction";
    cylinder.radius = a.number(8);
    cylinder.length = a.number(9);
    if (cylinder.radius <= 0.0 || cylinder.length <= 0.0)
        return "a cylinder has a positive radius and length";
    probe.cylinders.push_back(cylinder);
    return {};
}

const ScenarioSettings probeInspectSettings = {
    {"probe-cylinder", "w w n n n n n n n n", false, nullptr,
     [](Scenario& s, Args a, int) { return store_probe_cylinder(s, a); }},
};

const HostSetupSteps probeInspectSetupSteps = {
    {SetupMoment::Builder, "probe-inspect",
     [](HostSetup&, Velkor::OM::Object*, const Scenario& scenario) {
         for (const ProbeInspectScenario::Cylinder& c : scenario.part<ProbeInspectScenario>().cylinders)
             vellum::make_cylinder_face(c.name, c.solid, c.origin, c.axis, c.radius, c.length);
     }},
};

// pick-face "SELECTION" NAME: the selection by its own label.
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
        [&](const frameset::Node& candidate) { return match_label(action.target, candidate.component->ask_label()); },
        why);
    if (!node)
        return quoted(action.target) + " " + (why.empty() ? "is not in the dialog" : why);
    if (!Velkor::OM::registry::is_a(node->component, "Velkor::UICOMP_selection"))
        return quoted(action.target) + " selects no faces";
    auto* selection = static_cast<Velkor::UICOMP_selection*>(node->component);
    const Velkor::OM::tag_t face = vellum::entity_named(action.text);
    if (!face)
        return "no face " + quoted(action.text) + " (declare it with probe-cylinder)";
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
