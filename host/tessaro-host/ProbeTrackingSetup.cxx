// The host state of a probe's tracking points that a scenario declares: the
// stylus axis and stem top of a tracking point the tool already has (the
// `solid-trackpoint` and `solid-face` lines make those), and the script
// action that picks a face as a row's stem top in the graphics window.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "blocks/Directions.hxx"
#include "blocks/List.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Session.hxx"
#include "frameset/Text.hxx"
#include "kernos/Registry.hxx"
#include "machina/Cutter.hxx"
#include "machina/Turning.hxx"
#include "vellum/Entities.hxx"

namespace hostprogram {

namespace {

constexpr std::size_t MaximumProbeStems = 20;
constexpr std::size_t MaximumProbeTrackpoints = 40;

// What the probe-stem lines declare (Scenario::part).
struct ProbeStemScenario {
    struct Stem {
        std::string trackpoint;
        std::array<double, 3> axis{};
        std::string face; // "" for none
        int line = 0;
    };
    std::vector<Stem> stems;
};

std::string store_probe_stem(Scenario& scenario, Args a, int line)
{
    ProbeStemScenario& s = scenario.part<ProbeStemScenario>();
    if (s.stems.size() >= MaximumProbeStems)
        return "a probe here has at most 20 stems";
    ProbeStemScenario::Stem stem{a.text(0), {a.number(1), a.number(2), a.number(3)}, a.has(4) ? a.text(4) : "", line};
    if (stem.axis[0] == 0.0 && stem.axis[1] == 0.0 && stem.axis[2] == 0.0)
        return "the axis is a vector X Y Z, not all 0";
    for (const ProbeStemScenario::Stem& held : s.stems)
        if (held.trackpoint == stem.trackpoint)
            return "the tracking point " + frameset::quoted(stem.trackpoint) + " has a stem already";
    s.stems.push_back(std::move(stem));
    return {};
}

const ScenarioSettings probeStemScenarioSettings = {
    {"probe-stem", "w n n n w?", false, "Velkor::CamBuilder::ToolBuilder", store_probe_stem},
};

// The tool's tracking point named `name`, or null.
Velkor::TRACKPOINT* probe_trackpoint_named(Velkor::CUTTER* tool, const std::string& name)
{
    std::vector<Velkor::OM::tag_t> tags(MaximumProbeTrackpoints);
    tags.resize(static_cast<std::size_t>(PARAM_ask_tag_list(tool, 1060, static_cast<int>(tags.size()), tags.data())));
    for (Velkor::OM::tag_t tag : tags) {
        Velkor::OM::Object* object = OM_ask_object_of_tag(tag);
        if (Velkor::OM::registry::is_a(object, "Velkor::TRACKPOINT") &&
            static_cast<Velkor::TRACKPOINT*>(object)->AskName() == name)
            return static_cast<Velkor::TRACKPOINT*>(object);
    }
    return nullptr;
}

// A stem needs the tool the scenario declares (`param Velkor::CUTTER`):
// without one the scenario is refused before anything is set up.
void check_probe_stem_tool(HostSetup& host, const Scenario& scenario)
{
    const ProbeStemScenario& s = scenario.part<ProbeStemScenario>();
    if (!s.stems.empty() && !Velkor::OM::registry::is_a(host.param(), "Velkor::CUTTER"))
        throw ScenarioRefused(scenario.path + ":" + std::to_string(s.stems.front().line) +
                              ": probe-stem needs a tool (param Velkor::CUTTER NAME TYPE)");
}

// After the tool's tracking points and the solid's faces are made: a name
// that none has keeps the dialog from opening, with the line that gave it.
void set_up_probe_stems(HostSetup& host, const Scenario& scenario)
{
    const ProbeStemScenario& s = scenario.part<ProbeStemScenario>();
    if (s.stems.empty())
        return;
    auto* tool = static_cast<Velkor::CUTTER*>(host.param());
    for (const ProbeStemScenario::Stem& stem : s.stems) {
        const std::string where = scenario.path + ":" + std::to_string(stem.line) + ": ";
        Velkor::TRACKPOINT* point = probe_trackpoint_named(tool, stem.trackpoint);
        if (!point)
            throw OpeningFailed(where + "the tool has no tracking point " + frameset::quoted(stem.trackpoint) +
                                " (declare it with solid-trackpoint)");
        const Velkor::OM::tag_t face = stem.face.empty() ? 0 : vellum::entity_named(stem.face);
        if (!stem.face.empty() && !face)
            throw OpeningFailed(where + "no face " + frameset::quoted(stem.face) + " (declare it with solid-face)");
        const double origin[3] = {0.0, 0.0, 0.0};
        point->solid().axis = DIRECTION_create(origin, stem.axis.data());
        point->solid().stemTop = face;
    }
}

const HostSetupSteps probeStemSetupSteps = {
    {SetupMoment::Builder, "probe-stem-tool",
     [](HostSetup& host, Velkor::OM::Object*, const Scenario& scenario) { check_probe_stem_tool(host, scenario); }},
    {SetupMoment::Open, "probe-stems",
     [](HostSetup& host, Velkor::OM::Object*, const Scenario& scenario) { set_up_probe_stems(host, scenario); }},
};

// pick-stem-top "LIST" ROW NAME: a quoted list title, a row from 0 and a face name.
std::string read_pick_stem_top(const std::string& rest, Action& action)
{
    std::string title;
    std::string after;
    const bool read = quoted_word(rest, title, after);
    const std::vector<std::string> words = words_of(after);
    if (!read || words.size() != 2 || !parse_int(words[0], action.code) || action.code < 0)
        return "pick-stem-top needs a quoted list title, a row from 0 and a face name";
    action.target = title;
    action.text = words[1];
    return {};
}

// The user picks the face in the graphics window for the row's "Select Top
// Face" selection; the host's filter and the row's take it or refuse it.
std::string play_pick_stem_top(frameset::Session& session, const Action& action)
{
    std::string why;
    Velkor::UICOMP* row = row_of_list(session, action.target, action.code, why);
    if (!row)
        return why;
    Velkor::UICOMP_selection* stemTop = nullptr;
    for (Velkor::OM::Object* child : Velkor::OM::registry::owned_children(row))
        if (!stemTop && Velkor::OM::registry::is_a(child, "Velkor::UICOMP_selection") &&
            std::string(static_cast<Velkor::UICOMP_selection*>(child)->ask_label()) == "Select Top Face")
            stemTop = static_cast<Velkor::UICOMP_selection*>(child);
    if (!stemTop)
        return "row " + std::to_string(action.code) + " of list " + frameset::quoted(action.target) +
               " has no stem top";
    const Velkor::OM::tag_t face = vellum::entity_named(action.text);
    if (!face)
        return "no face " + frameset::quoted(action.text) + " (declare it with solid-face)";
    if (!stemTop->user_pick_object(face))
        return "row " + std::to_string(action.code) + " of list " + frameset::quoted(action.target) +
               " does not take " + frameset::quoted(action.text) + " as its stem top";
    session.idle();
    return {};
}

const ScriptActions probeStemScriptActions = {
    {"pick-stem-top", read_pick_stem_top, play_pick_stem_top},
};

} // namespace

} // namespace hostprogram
