/*
 * Carries planar milling settings from a scenario into the host in two stages. While the scenario
 * is read, each setting stores its arguments in the shared PlanarMillingScenario part and returns
 * an empty string, or returns the reason it refuses them. At the Builder moment one setup step
 * takes that part and applies it, first to the dialog's builder and then to the host's parameter
 * object and switches. Every field is optional, and one left unset causes no call, so the host
 * keeps what it had.
 */
#include "PlanarMillingSetup.hxx"

#include <string>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/MillingPanelBuilders.hxx"
#include "artisan/PlanarMillingParts.hxx"
#include "kernos/Registry.hxx"
#include "machina/FeatureMillingQueries.hxx"
#include "machina/Geometry.hxx"
#include "machina/PlanarMillingQueries.hxx"

namespace hostprogram {

namespace {

namespace PCB = Velkor::CamBuilder;

constexpr const char* PlanarMillingBuilderClass = "Velkor::CamBuilder::PlanarMillingBuilder";

// Applies the settings that live on the builder itself. They are the same three that the settings
// table ties to PlanarMillingBuilderClass.
void set_up_planar_milling_builder(Velkor::OM::Object* builder, const PlanarMillingScenario& planar)
{
    // The cast below checks nothing, so the class test has to come first. A builder of another
    // class is left as it is, and the setup step still goes on to the host settings.
    if (!Velkor::OM::registry::is_a(builder, PlanarMillingBuilderClass))
        return;
    auto* milling = static_cast<PCB::PlanarMillingBuilder*>(builder);
    if (planar.drivePoints)
        milling->SetDrivePoints(*planar.drivePoints);
    if (planar.singleProfile)
        milling->SetSingleProfileType(*planar.singleProfile);
    if (planar.cutLevelType)
        milling->GetCutLevelPlanar()->SetProperty("cut_level_type", *planar.cutLevelType);
}

// Applies the settings that need no particular builder class. The profile kind and the overlap
// answer belong to a parameter object and take effect only when the host has one; the finish pass
// methods and the blank overhang are set without it.
void set_up_planar_milling_host(HostSetup& host, const PlanarMillingScenario& planar)
{
    // Kinds 0 to 2 are passed on as numbers, while 3 has a call of its own: 2d-single-profile is
    // stored as 2 and becomes set_planar_profile(param, 2), 3d-curve-profile is stored as 3 and
    // becomes set_3d_curve_profile(param, true).
    if (planar.profileKind && host.param()) {
        if (*planar.profileKind == 3)
            machina::set_3d_curve_profile(host.param(), true);
        else
            machina::set_planar_profile(host.param(), *planar.profileKind);
    }
    // The call gets a pointer into the scenario's own vector and its length, so the pointer is
    // good only while that vector lives unchanged.
    if (planar.finishPassMethods)
        machina::set_finish_pass_cut_methods(planar.finishPassMethods->data(),
                                             static_cast<int>(planar.finishPassMethods->size()));
    if (planar.blankOverhang)
        machina::set_apply_blank_overhang(*planar.blankOverhang);
    if (planar.overlapAllowed && host.param())
        machina::set_allows_overlap_distance(host.param(), *planar.overlapAllowed);
}

// Both bounds are inclusive, and a refused value leaves `into` untouched. With 0 to 3, the
// argument 4 gives "not a single-profile type (0 to 3): 4".
std::string store_in_range(Args a, int lowest, int highest, const char* what, std::optional<int>& into)
{
    if (a.integer(0) < lowest || a.integer(0) > highest)
        return std::string("not ") + what + " (" + std::to_string(lowest) + " to " + std::to_string(highest) +
               "): " + a.text(0);
    into = a.integer(0);
    return {};
}

const ScenarioSettings planarMillingScenarioSettings = {
    {"drive-points", "W", true, PlanarMillingBuilderClass,
     [](Scenario& s, Args a, int) {
         // emplace puts a new empty list in place of an earlier one, so the names of one line form
         // the whole list.
         std::vector<std::string>& names = s.part<PlanarMillingScenario>().drivePoints.emplace();
         for (std::size_t i = 0; i < a.size(); ++i)
             names.push_back(a.text(i));
         return std::string();
     }},
    {"single-profile", "i", true, PlanarMillingBuilderClass,
     [](Scenario& s, Args a, int) {
         return store_in_range(a, 0, 3, "a single-profile type", s.part<PlanarMillingScenario>().singleProfile);
     }},
    {"cut-level-type", "i", true, PlanarMillingBuilderClass,
     [](Scenario& s, Args a, int) {
         return store_in_range(a, 0, 4, "a cut level type", s.part<PlanarMillingScenario>().cutLevelType);
     }},
    {"planar-profile", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         // The position in this list is the stored kind, so the order must agree with the numbers
         // beside profileKind and with the test for 3 in set_up_planar_milling_host.
         const int kind = word_index(a.text(0), {"none", "profile-drive-point", "2d-single-profile", "3d-curve-profile"});
         if (kind < 0)
             return not_one_of("a profile kind (none, profile-drive-point, 2d-single-profile, 3d-curve-profile)",
                               a.text(0));
         s.part<PlanarMillingScenario>().profileKind = kind;
         return std::string();
     }},
    {"finish-pass-methods", "I", true, nullptr,
     [](Scenario& s, Args a, int) {
         std::vector<int>& methods = s.part<PlanarMillingScenario>().finishPassMethods.emplace();
         for (std::size_t i = 0; i < a.size(); ++i) {
             // Values are checked one by one as they are stored: for 2 11 the 2 is already in the
             // list when 11 is refused.
             if (a.integer(i) < 0 || a.integer(i) > 10)
                 return std::string("not a cut method (0 to 10): ") + a.text(i);
             methods.push_back(a.integer(i));
         }
         return std::string();
     }},
    {"blank-overhang", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<PlanarMillingScenario>().blankOverhang = a.flag(0);
         return std::string();
     }},
    {"overlap-allowed", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<PlanarMillingScenario>().overlapAllowed = a.flag(0);
         return std::string();
     }},
};

const ScenarioAnswerNames planarMillingAnswerNames = {
    "cut levels editable",        "UI_PMPM_generate_tool_path", "UI_PMPL_generate_tool_path",
    "UI_PMCV_generate_tool_path", "UI_PMZL_generate_tool_path", "UI_PME_generate_tool_path",
};

const HostSetupSteps planarMillingSetupSteps = {
    {SetupMoment::Builder, "planar-milling",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         const PlanarMillingScenario& planar = scenario.part<PlanarMillingScenario>();
         set_up_planar_milling_builder(builder, planar);
         set_up_planar_milling_host(host, planar);
     }},
};

// Planar milling names its builder by the constant that the settings and the class test also use,
// so the three stay in step.
const DialogFamilies planarMillingDialogFamilies = {
    {"Velkor::CamUI::PlanarMilling", PlanarMillingBuilderClass, "Velkor::CamBuilder::PlanarOperationBuilder", true},
    {"Velkor::CamUI::PlungeMilling", "Velkor::CamBuilder::PlungeMillingBuilder",
     "Velkor::CamBuilder::PlanarOperationBuilder", true},
};

} // namespace

} // namespace hostprogram
