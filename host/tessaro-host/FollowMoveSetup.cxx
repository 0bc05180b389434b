// The follow-geometry move pages in tessaro-host: straight curves the
// section and the offset of the part are made of, the part's offset and its
// evaluator (scenario lines), and the script action that picks a chain into
// the page's section (the tool is dragged with `drag-tool`).
#include <algorithm>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/FollowMoveBuilders.hxx"
#include "artisan/MoveBuilder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "blocks/Section.hxx"
#include "blocks/SectionLoops.hxx"
#include "frameset/Session.hxx"
#include "kernos/Registry.hxx"
#include "machina/Geometry.hxx"

namespace hostprogram {

namespace {

// What the follow settings declare (Scenario::part).
struct FollowMoveScenario {
    struct Curve {
        std::string name;
        double start[3];
        double end[3];
    };
    std::vector<Curve> curves;
    // The offset's curves; `missing`: no offset ring at all.
    bool offsetSet = false;
    // There are three states: with offsetSet false the host's offset is left alone, with missing
    // it is declared absent, and otherwise this list is set, where an empty list means a ring
    // without curves.
    std::vector<std::string> offset;
    bool missing = false;
    // Applied even when no follow-evaluator line is given, so the default is an evaluator with
    // points.
    int evaluator = 2; // 0 none, 1 no points, 2 points
    // The move before the new one is a rotary-point move positioned here.
    bool rotaryBefore = false;
    double rotaryPoint[3] = {0.0, 0.0, 0.0};
    double rotaryVector[3] = {0.0, 0.0, 1.0};
};

// One cap for three things: the curves declared, the names in an offset and the names in a pick.
constexpr std::size_t FollowMostCurves = 1000;

FollowMoveScenario& follow_move_of(Scenario& s) { return s.part<FollowMoveScenario>(); }

const ScenarioSettings followMoveSettings = {
    {"follow-curve", "w n n n n n n", false, nullptr,
     [](Scenario& s, Args a, int) {
         FollowMoveScenario& follow = follow_move_of(s);
         // Tested before adding, so the 1000th curve is accepted while 999 are held and the next
         // one is refused.
         if (follow.curves.size() >= FollowMostCurves)
             return "at most " + std::to_string(FollowMostCurves) + " curves";
         FollowMoveScenario::Curve curve{
             a.text(0), {a.number(1), a.number(2), a.number(3)}, {a.number(4), a.number(5), a.number(6)}};
         // An exact comparison of all three coordinates: ends that differ in a single coordinate
         // pass, however small the difference.
         if (std::equal(curve.start, curve.start + 3, curve.end))
             return std::string("a curve needs two different ends");
         follow.curves.push_back(curve);
         return std::string();
     }},
    {"follow-offset", "W", true, nullptr,
     [](Scenario& s, Args a, int) {
         FollowMoveScenario& follow = follow_move_of(s);
         follow.offsetSet = true;
         // The words none and empty are keywords only when they stand alone; beside other words
         // they are taken as curve names.
         if (a.size() == 1 && (a.text(0) == "none" || a.text(0) == "empty")) {
             follow.missing = a.text(0) == "none";
             return std::string();
         }
         if (a.size() > FollowMostCurves)
             return "at most " + std::to_string(FollowMostCurves) + " curves";
         for (std::size_t i = 0; i < a.size(); ++i)
             follow.offset.push_back(a.text(i));
         return std::string();
     }},
    {"follow-evaluator", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         const int kind = word_index(a.text(0), {"none", "no-points", "points"});
         if (kind < 0)
             return not_one_of("an evaluator (none, no-points or points)", a.text(0));
         follow_move_of(s).evaluator = kind;
         return std::string();
     }},
    {"follow-rotary-before", "n n n n n n", true, "Velkor::CamBuilder::SubopMoveBuilder",
     [](Scenario& s, Args a, int) {
         FollowMoveScenario& follow = follow_move_of(s);
         for (int i = 0; i < 3; ++i) {
             // The first three arguments are the point and the next three the vector, so i = 1
             // reads arguments 1 and 4.
             follow.rotaryPoint[i] = a.number(static_cast<std::size_t>(i));
             follow.rotaryVector[i] = a.number(static_cast<std::size_t>(i) + 3);
         }
         // The numbers are already stored by now, but rotaryBefore is set only past this test, so
         // this line does not switch the rotary move on when its vector is refused.
         if (follow.rotaryVector[0] == 0.0 && follow.rotaryVector[1] == 0.0 && follow.rotaryVector[2] == 0.0)
             return std::string("a zero vector has no direction");
         follow.rotaryBefore = true;
         return std::string();
     }},
};

const HostSetupSteps followMoveSetupSteps = {
    {SetupMoment::Builder, "follow-move",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         const FollowMoveScenario& follow = scenario.part<FollowMoveScenario>();
         // Curves get their geometry before the offset is assembled, and offset names go through
         // the same geometry_item call.
         for (const FollowMoveScenario::Curve& curve : follow.curves)
             blocks::set_curve_line(machina::geometry_item(curve.name), curve.start, curve.end);
         if (follow.missing) {
             artisan::set_follow_offset_missing();
         } else if (follow.offsetSet) {
             // An empty name list still reaches set_follow_offset, which is what sets the word
             // empty apart from none.
             std::vector<Velkor::OM::tag_t> offset;
             for (const std::string& name : follow.offset)
                 offset.push_back(machina::geometry_item(name));
             artisan::set_follow_offset(std::move(offset));
         }
         // The kind splits into two flags, evaluator present and points present: 0 gives false and
         // false, 1 true and false, 2 true and true.
         artisan::set_follow_evaluator(follow.evaluator != 0, follow.evaluator == 2);
         // dynamic_cast gives null for any other builder, and the container is then null too. The
         // test below reads left to right, so GetCurrentSubop is called only on a container that
         // exists.
         auto* command = dynamic_cast<Velkor::CamBuilder::SubopMoveBuilder*>(builder);
         Velkor::CamBuilder::SubopRootContainer* container = command ? command->GetSubopRoot() : nullptr;
         if (follow.rotaryBefore && container && container->GetCurrentSubop())
             artisan::set_manual_move(container->GetCurrentSubop(), true, true, follow.rotaryPoint,
                                      follow.rotaryVector);
     }},
};

std::string read_pick_section(const std::string& rest, Action& action)
{
    // The words are split here only to count them; the action keeps the raw text, and
    // user_sets_section receives that when the action is played.
    const std::vector<std::string> names = words_of(rest);
    if (names.empty() || names.size() > FollowMostCurves)
        return "pick-section needs from 1 to " + std::to_string(FollowMostCurves) + " curve names, or none";
    action.text = rest;
    return {};
}

std::string play_pick_section(frameset::Session& session, const Action& action)
{
    std::string why;
    const frameset::Node* found = reachable_match(
        session.tree().tree(),
        [](const frameset::Node& node) { return Velkor::OM::registry::is_a(node.component, "Velkor::UICOMP_section"); },
        why);
    // No match with a reason reports that reason; no match without one is reported as a dialog
    // that shows no section.
    if (!found)
        return why.empty() ? std::string("the dialog shows no section") : why;
    if (!blocks::user_sets_section(found->component, action.text, why))
        return why;
    // The pick is made on the component first and delivered only if it was accepted, so a refused
    // one is never delivered to the session.
    session.deliver(found->component);
    session.idle();
    return {};
}

const ScriptActions followMoveScriptActions = {
    {"pick-section", read_pick_section, play_pick_section},
};

} // namespace

} // namespace hostprogram
