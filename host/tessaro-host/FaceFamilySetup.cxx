// What the face, floor, floor-and-wall and feature milling dialogs add to
// tessaro-host: their dialog families; the cut regions, level planes and
// blank bodies the host's region computation hands the floor milling
// preview; the preview's switches and the builder's flags; the pattern test
// of run on and run off; and the actions with which the host leaves and
// comes back to a dialog.
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/FaceMillingBuilder.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "frameset/Session.hxx"
#include "frameset/UICOMP.hxx"
#include "kernos/Registry.hxx"
#include "machenv/FloorMillingSwitches.hxx"
#include "machina/FeatureMillingQueries.hxx"
#include "machina/RegionListPreview.hxx"
#include "topica/RegionListPreviewBodies.hxx"

namespace hostprogram {

namespace {

namespace FB = Velkor::CamBuilder;

// Setting lines of a scenario are checked one at a time and collected in FaceFamilyScenario;
// nothing reaches the host until the builder step runs set_up_face_family, which passes on the
// parts that were declared. Values that suit one builder class are guarded by a class test before
// the cast. The script actions work apart from this: a reader turns the words after the verb into
// an Action, and a player applies that Action to the dialog or to one component. Readers and
// players report a problem as text, and an empty string means success.
struct BlankBodyLine {
    int colour;
    int translucency;
    bool blanked;
};

// The host state of the face milling family that a scenario declares.
struct FaceFamilyScenario {
    std::vector<std::vector<std::string>> regions;
    Velkor::Cam::LevelPlanes planes;
    // Used only together with regions or planes: a level-axis line by itself leads to no call, and
    // without such a line the axis is 0 0 1.
    std::array<double, 3> axis{0.0, 0.0, 1.0};
    std::vector<BlankBodyLine> blankBodies;
    // The optionals keep "not declared" apart from a declared false or 0. An unset one leads to no
    // call at all, while floor-preview-disabled with a false flag still calls the switch with
    // false.
    std::optional<std::vector<int>> patternTest;
    std::optional<bool> initialPreview;
    std::optional<bool> previewDisabled;
    std::optional<bool> performanceHit;
    std::optional<int> profileKind;
};

void set_up_face_family(Velkor::OM::Object* builder, Velkor::PARAM* param, const FaceFamilyScenario& face)
{
    // One call carries regions, planes and axis together, so either list is enough to make it;
    // with planes alone the regions are passed empty.
    if (!face.regions.empty() || !face.planes.empty())
        machina::set_cut_regions(param, face.regions, face.planes, face.axis);
    std::vector<Velkor::OM::tag_t> bodies;
    for (const BlankBodyLine& body : face.blankBodies)
        bodies.push_back(topica::make_solid_body(body.colour, body.translucency, body.blanked));
    if (!bodies.empty())
        machina::set_geometry_bodies(param, 3001, bodies);
    if (face.initialPreview)
        machenv::set_floor_wall_initial_preview(*face.initialPreview);
    if (face.previewDisabled)
        machenv::set_simp_mill_preview_disabled(*face.previewDisabled);
    if (face.profileKind)
        machina::set_planar_profile(param, *face.profileKind);
    // The static_cast is valid only once the registry confirms the class; for a builder of another
    // kind the declared patterns are left unused.
    if (face.patternTest && Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::PlanarOperationBuilder"))
        static_cast<FB::PlanarOperationBuilder*>(builder)->SetQueryAPatterns({face.patternTest->begin(),
                                                                              face.patternTest->end()});
    if (face.performanceHit && Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::FloorMillingBuilder"))
        static_cast<FB::FloorMillingBuilder*>(builder)->SetPerformanceHit(*face.performanceHit);
}

std::string store_pattern_test(Scenario& s, Args a)
{
    // Collected locally and stored only after the last number passes, so a bad line leaves an
    // earlier list as it was: 0 5 33 is refused at 33, and neither 0 nor 5 is kept.
    std::vector<int> patterns;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a.integer(i) < 0 || a.integer(i) > 32)
            return "not a cut pattern (0 to 32): " + a.text(i);
        patterns.push_back(a.integer(i));
    }
    // Replaces the list, unlike regions, planes and blank bodies, which add up over their lines.
    s.part<FaceFamilyScenario>().patternTest = patterns;
    return {};
}

constexpr const char* FloorMillingBuilderClass = "Velkor::CamBuilder::FloorMillingBuilder";
// Bounds that keep a scenario's regions and planes a preview's size.
constexpr std::size_t MaxRegionCurves = 256;
// The refusal texts of cut-region and level-plane spell out 256 and 1e9 themselves, so a change of
// either bound has to be made there too.
constexpr double MaxCoordinate = 1e9;

const ScenarioSettings faceFamilyScenarioSettings = {
    {"cut-region", "W", false, nullptr,
     [](Scenario& s, Args a, int) {
         if (a.size() > MaxRegionCurves)
             return std::string("a region has at most 256 boundary curves");
         std::vector<std::string> curves;
         for (std::size_t i = 0; i < a.size(); ++i)
             curves.push_back(a.text(i));
         s.part<FaceFamilyScenario>().regions.push_back(curves);
         return std::string();
     }},
    {"level-plane", "i n n n", false, nullptr,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 99)
             return std::string("not a level kind (0 to 99): ") + a.text(0);
         // Word 0 is the kind, words 1 to 3 the coordinates. The bound itself is allowed: 1e9 and
         // -1e9 pass, 1000000001 does not.
         for (std::size_t i = 1; i < 4; ++i)
             if (a.number(i) < -MaxCoordinate || a.number(i) > MaxCoordinate)
                 return "a coordinate lies within 1e9 of the origin: " + quoted(a.text(i));
         // Points gather under their kind: two lines of kind 5 leave two points in planes[5], in
         // line order.
         s.part<FaceFamilyScenario>().planes[a.integer(0)].push_back({a.number(1), a.number(2), a.number(3)});
         return std::string();
     }},
    {"level-axis", "n n n", true, nullptr,
     [](Scenario& s, Args a, int) {
         // A zero vector has no direction. The axis is stored at the length given, not normalized:
         // 0 0 2 stays 0 0 2.
         if (a.number(0) == 0.0 && a.number(1) == 0.0 && a.number(2) == 0.0)
             return std::string("the level axis is not 0 0 0");
         s.part<FaceFamilyScenario>().axis = {a.number(0), a.number(1), a.number(2)};
         return std::string();
     }},
    {"blank-body", "i i b", false, nullptr,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < -1 || a.integer(1) < -1 || a.integer(1) > 100)
             return std::string("a blank body has a colour of -1 or more and a translucency of -1 to 100");
         s.part<FaceFamilyScenario>().blankBodies.push_back({a.integer(0), a.integer(1), a.flag(2)});
         return std::string();
     }},
    {"pattern-test", "I", true, "Velkor::CamBuilder::PlanarOperationBuilder",
     [](Scenario& s, Args a, int) { return store_pattern_test(s, a); }},
    {"floor-preview", "b", true, nullptr,
     [](Scenario& s, Args a, int) { s.part<FaceFamilyScenario>().initialPreview = a.flag(0); return std::string(); }},
    {"floor-preview-disabled", "b", true, nullptr,
     [](Scenario& s, Args a, int) { s.part<FaceFamilyScenario>().previewDisabled = a.flag(0); return std::string(); }},
    {"performance-hit", "b", true, FloorMillingBuilderClass,
     [](Scenario& s, Args a, int) { s.part<FaceFamilyScenario>().performanceHit = a.flag(0); return std::string(); }},
    {"profile-kind", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 2)
             return std::string("not a profile kind (0 none, 1 profile drive point, 2 2D single profile): ") + a.text(0);
         s.part<FaceFamilyScenario>().profileKind = a.integer(0);
         return std::string();
     }},
};

const ScenarioAnswerNames faceFamilyAnswerNames = {"MT_user_controlled_message", "UI_PMOP__run_sub_dialog",
                                                   "UI_PMOP_run_sub_dialog", "UI_PMFC_generate_tool_path"};

const DialogFamilies faceFamilyDialogFamilies = {
    {"Velkor::CamUI::FaceMilling", "Velkor::CamBuilder::FaceMillingBuilder", "Velkor::CamBuilder::FaceMillingBuilder",
     true},
    {"Velkor::CamUI::FloorMilling", FloorMillingBuilderClass, FloorMillingBuilderClass, true},
    {"Velkor::CamUI::FloorWallMilling", "Velkor::CamBuilder::FloorWallMillingBuilder",
     "Velkor::CamBuilder::FloorWallMillingBuilder", true},
    {"Velkor::CamUI::FeatureMilling", "Velkor::CamBuilder::FeatureMillingBuilder",
     "Velkor::CamBuilder::FeatureMillingBuilder", true},
};

const HostSetupSteps faceFamilySetupSteps = {
    {SetupMoment::Builder, "face-family",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_face_family(builder, host.param(), scenario.part<FaceFamilyScenario>());
     }},
};

// VERB [CODE]: nothing, or the item code of the component the host leaves.
std::string read_component_code(const char* verb, const std::string& rest, Action& action)
{
    // -1 stands for the dialog itself and has to be set before the early return. Codes are read
    // from 0 up, so no typed code can be taken for it: "deactivate" leaves -1, "deactivate 12"
    // gives 12, "deactivate 1 2" is refused.
    action.code = -1;
    const std::vector<std::string> words = words_of(rest);
    if (words.empty())
        return {};
    if (words.size() > 1)
        return std::string(verb) + " takes nothing or an item code";
    if (std::string why = integer_problem(words[0], action.code, 0, std::numeric_limits<int>::max(), "an item code");
        !why.empty())
        return std::string(verb) + ": " + why;
    return {};
}

// The dialog, or the component that places item CODE, takes `act`.
std::string play_on_component(frameset::Session& session, const Action& action, void (Velkor::UICOMP::*act)())
{
    Velkor::UICOMP* component = session.dialog();
    if (action.code >= 0) {
        std::string why;
        const std::vector<Velkor::UICOMP*> shown =
            shown_for_item(session.dialog(), session.tree().tree(), action.code, why);
        // shown_for_item may explain an empty result in why; the text built here covers the case
        // where it does not.
        if (shown.empty())
            return why.empty() ? "item " + std::to_string(action.code) + " places nothing" : why;
        // When several components show the item, the first takes the act and the others are passed
        // over.
        component = shown.front();
    }
    (component->*act)();
    return {};
}

// The host leaves the dialog (or one of its components) for another
// command, or comes back to it.
const ScriptActions faceFamilyScriptActions = {
    {"deactivate", [](const std::string& rest, Action& action) { return read_component_code("deactivate", rest, action); },
     [](frameset::Session& session, const Action& action) {
         return play_on_component(session, action, &Velkor::UICOMP::deactivate);
     }},
    {"reactivate", [](const std::string& rest, Action& action) { return read_component_code("reactivate", rest, action); },
     [](frameset::Session& session, const Action& action) {
         // Coming back is followed by an idle turn of the session, but only if the component was
         // found; deactivate above goes without one.
         std::string why = play_on_component(session, action, &Velkor::UICOMP::reactivate);
         if (why.empty())
             session.idle();
         return why;
     }},
};

} // namespace

} // namespace hostprogram
