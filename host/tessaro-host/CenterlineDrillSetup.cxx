// The host state of the centerline drilling dialog that a scenario declares:
// the automatic start point and the end point the builder holds, the circles
// of the part a cross hole can be picked from; the dialog family; and the
// script action that picks a cross-hole circle.
#include <optional>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/CenterlineDrillTurningBuilder.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Session.hxx"
#include "frameset/Util.hxx"
#include "kernos/Registry.hxx"
#include "vellum/Entities.hxx"

namespace hostprogram {

namespace {

constexpr const char* CenterlineDrillBuilderClass = "Velkor::CamBuilder::CenterlineDrillTurningBuilder";
// The host entity type of a circle.
constexpr int CenterlineDrillCircleType = 5;

struct CenterlineDrillScenario {
    struct Point {
        double xyz[3] = {0.0, 0.0, 0.0};
    };
    // Left empty when the scenario has no such line, and the step then does not touch the
    // builder's start point. The end point works the same way.
    std::optional<Point> autoStart;
    std::optional<Point> end;
    // Names are unique, at most 20, and in the order of the scenario lines, which is also the
    // order the entities are made in.
    std::vector<std::string> circles;
};

std::string CenterlineDrillReadPoint(std::optional<CenterlineDrillScenario::Point>& point, Args a)
{
    // Read into a local first, so the optional is assigned once, with all three coordinates.
    CenterlineDrillScenario::Point read;
    for (std::size_t i = 0; i < 3; ++i)
        read.xyz[i] = a.number(i);
    point = read;
    return {};
}

const ScenarioSettings centerlineDrillScenarioSettings = {
    {"drill-auto-start-point", "n n n", true, CenterlineDrillBuilderClass,
     [](Scenario& s, Args a, int) { return CenterlineDrillReadPoint(s.part<CenterlineDrillScenario>().autoStart, a); }},
    {"drill-end-point", "n n n", true, CenterlineDrillBuilderClass,
     [](Scenario& s, Args a, int) { return CenterlineDrillReadPoint(s.part<CenterlineDrillScenario>().end, a); }},
    {"drill-circle", "w", false, CenterlineDrillBuilderClass,
     [](Scenario& s, Args a, int) {
         std::vector<std::string>& circles = s.part<CenterlineDrillScenario>().circles;
         // Names must be unique because a pick finds its circle by name alone.
         for (const std::string& circle : circles)
             if (circle == a.text(0))
                 return "a circle named " + quoted(a.text(0)) + " is declared already";
         // Tested after the duplicate check, so a repeated name gets the duplicate message even
         // when the list is full; the 21st new name is refused.
         if (circles.size() >= 20)
             return std::string("at most 20 circles");
         circles.push_back(a.text(0));
         return std::string();
     }},
};

const DialogFamilies centerlineDrillDialogFamilies = {
    {"Velkor::CamUI::CenterlineDrillTurning", CenterlineDrillBuilderClass, CenterlineDrillBuilderClass, true},
};

const HostSetupSteps centerlineDrillSetupSteps = {
    {SetupMoment::Builder, "centerline drilling",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         const auto& drill = scenario.part<CenterlineDrillScenario>();
         // Made before the class check, so the circles exist whatever builder this step is run
         // with.
         for (const std::string& circle : drill.circles)
             vellum::make_entity(circle, CenterlineDrillCircleType, 0);
         // Guards the static_cast below; a builder of another class receives neither point.
         if (!Velkor::OM::registry::is_a(builder, CenterlineDrillBuilderClass))
             return;
         auto* b = static_cast<Velkor::CamBuilder::CenterlineDrillTurningBuilder*>(builder);
         if (drill.autoStart)
             b->SetAutoStartPoint(blocks::make_point(drill.autoStart->xyz, 3, false));
         if (drill.end)
             b->SetEndPoint(blocks::make_point(drill.end->xyz, 3, false));
     }},
};

// pick-circle NAME|none: the user picks a declared circle into the dialog's
// "Select Circle" selection, or empties it.
std::string CenterlineDrillReadPick(const std::string& rest, Action& action)
{
    const std::vector<std::string> words = words_of(rest);
    // Only the number of words is checked here. Whether the circle exists is left to
    // CenterlineDrillPlayPick, since the setup step makes the entities later than the script's
    // text can tell.
    if (words.size() != 1)
        return "pick-circle needs one circle name, or none";
    action.text = words[0];
    return {};
}

std::string CenterlineDrillPlayPick(frameset::Session& session, const Action& action)
{
    std::string why;
    Velkor::UICOMP_selection* selection = selection_labelled(session, "Select Circle", why);
    // An empty reason stands for a selection that was not found; otherwise the lookup's own reason
    // completes the sentence.
    if (!selection)
        return "the circle selection " + (why.empty() ? std::string("is not in the dialog") : why);
    // Tag 0 has two meanings here, the deliberate "none" and a name that was not found, so the
    // next test looks at the text again to tell them apart.
    const Velkor::OM::tag_t circle = action.text == "none" ? 0 : vellum::entity_named(action.text);
    if (!circle && action.text != "none")
        return "no circle " + quoted(action.text);
    // Passing 0 empties the selection. The selection may still refuse, and its reason is then
    // reported with the name.
    if (!selection->user_select(circle, why))
        return quoted(action.text) + ": " + why;
    // Runs only after a successful pick, so the session gets its idle turn before the action
    // returns.
    session.idle();
    return {};
}

const ScriptActions centerlineDrillScriptActions = {
    {"pick-circle", CenterlineDrillReadPick, CenterlineDrillPlayPick},
};

} // namespace

} // namespace hostprogram
