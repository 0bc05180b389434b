// The teach-mode profile move page in the host program: the profile
// sub-operation its move builder edits (of the scenario's teach-mode
// operation), the geometry of the sub-operations before it, and what the
// profile move builders hold when they are made.
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/TeachmodeProfileBuilder.hxx"
#include "kernos/Registry.hxx"
#include "machina/Geometry.hxx"
#include "machina/Operation.hxx"
#include "navis/TeachmodeGeometry.hxx"

namespace hostprogram {

namespace {

// Gives the teach-mode profile move builders the contents a scenario describes. The setting
// handlers fill TeachProfileScenario, and set_up_teach_profile uses it in two stages at the Host
// moment: it makes the profile and the items before it at once, but leaves values and boundaries
// to a callback that fills each TeachmodeProfileMove it is given. Array positions link the stages,
// so the word lists of the settings, the arrays and the calls that read them must keep one order.
constexpr const char* TeachProfileMoveCommand = "Velkor::CamBuilder::SubopMoveBuilder";
// Counts the names after the first word of a line. The message in teach_profile_items spells the
// number out, so the two must change together.
constexpr std::size_t TeachProfileMostItems = 20;

struct TeachProfileScenario {
    bool profile = false;
    // The type held decides how the value is later set: an integer for a choice, a bool for a
    // toggle, a real number otherwise.
    std::map<std::string, Velkor::JAX_BASE_BUILDER::PropertyValue> values;
    // The builder's drive, start check and stop check boundaries.
    std::vector<std::string> boundaries[3];
    // The geometry before the profile: its check curves, its drive curves.
    std::vector<std::string> previous[2];
    bool custom = false;
};

TeachProfileScenario& teach_profile_of(Scenario& scenario) { return scenario.part<TeachProfileScenario>(); }

// The values a scenario may set: the highest choice of each choice, -1 for
// a real number, -2 for a toggle.
const std::map<std::string, int> TeachProfileValues = {
    {"drive_geometry_type", 2},
    {"start_position_method", 3},
    {"stop_position_method", 3},
    {"radial_safe_clearance", -1},
    {"axial_safe_clearance", -1},
    {"start_check_constant_stock", -1},
    {"start_check_face_stock", -1},
    {"start_check_radial_stock", -1},
    {"stop_check_constant_stock", -1},
    {"stop_check_face_stock", -1},
    {"stop_check_radial_stock", -1},
    {"start_stop_before_boundary_offset", -2},
    {"apply_engage_settings", -2},
    {"apply_retract_settings", -2},
};

// Stores one value under its property name; a later line for the same property replaces it. An
// unknown name is answered with the list of all known ones.
std::string teach_profile_value(TeachProfileScenario& teach, Args a)
{
    auto found = TeachProfileValues.find(a.text(0));
    if (found == TeachProfileValues.end()) {
        std::string known;
        for (const auto& [property, highest] : TeachProfileValues)
            known += (known.empty() ? "" : ", ") + property;
        return "not a profile move value: " + quoted(a.text(0)) + " (one of " + known + ")";
    }
    // The sign in the table picks the kind. "start_position_method" has 3, so it is read as an
    // integer with the bounds 0 and 3; "apply_engage_settings" has -2, so it is read with the
    // bounds 0 and 1 and compared with 0 to be held as a bool.
    if (found->second >= 0)
        teach.values[found->first] = a.integer(1, 0, found->second);
    else if (found->second == -2)
        teach.values[found->first] = a.integer(1, 0, 1) != 0;
    else
        teach.values[found->first] = a.number(1);
    return {};
}

// Word 0 names the list, so the items start at 1: "drive A B" has three words and gives A and B. A
// second line for the same list replaces the first instead of adding to it, and a line with too
// many items leaves the old list as it was.
std::string teach_profile_items(std::vector<std::string>& items, Args a)
{
    if (a.size() - 1 > TeachProfileMostItems)
        return "at most 20 items";
    items.clear();
    for (std::size_t i = 1; i < a.size(); ++i)
        items.push_back(a.text(i));
    return {};
}

void teach_profile_fill(RING_header_s* list, const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        machina::add_to_list(list, machina::geometry_item(name));
}

std::vector<Velkor::OM::tag_t> teach_profile_tags(const std::vector<std::string>& names)
{
    std::vector<Velkor::OM::tag_t> tags;
    for (const std::string& name : names)
        tags.push_back(machina::geometry_item(name));
    return tags;
}

void set_up_teach_profile(HostSetup& host, Velkor::OM::Object* builder, const TeachProfileScenario& teach)
{
    if (!Velkor::OM::registry::is_a(builder, TeachProfileMoveCommand))
        return;
    // Stays null without a teach-profile line. The previous geometry and the custom flag then have
    // no effect, while values and boundaries still reach the builders.
    Velkor::TTMOPR_profile* profile = nullptr;
    if (teach.profile) {
        profile = host.make<Velkor::TTMOPR_profile>("Velkor::TTMOPR_profile");
        profile->SetName("PROFILE");
        profile->SetOperation(host.param());
        navis::set_custom_bnd_data(profile, teach.custom);
        // 0 is the check geometry and 1 the drive geometry, the order of the words in the
        // teach-profile-previous setting. A kind with no names gets neither geometry nor an owner.
        for (int driveType = 0; driveType < 2; ++driveType) {
            if (teach.previous[driveType].empty())
                continue;
            auto* before = host.make<Velkor::OPR>("Velkor::TTMOPR_item");
            before->SetName(driveType == 0 ? "PREVIOUS_CHECK" : "PREVIOUS_DRIVE");
            navis::set_previous_geometry(profile, driveType, teach_profile_tags(teach.previous[driveType]));
            navis::set_previous_owner(profile, driveType, before);
        }
    }
    // Captures by copy because the callback is handed over and may run after this function has
    // returned, when its local variables are gone.
    artisan::prepare_teachmode_profiles([profile, teach](Velkor::CamBuilder::TeachmodeProfileMove* made) {
        made->SetProfile(profile);
        // The map is sorted, so properties are set in alphabetical order, not in the order of the
        // scenario's lines. The visit passes each value on with the type it is held in.
        for (const auto& [property, value] : teach.values)
            std::visit([&](const auto& held) { made->SetProperty(property, held); }, value);
        teach_profile_fill(made->GetDriveBoundary(), teach.boundaries[0]);
        teach_profile_fill(made->GetStartCheckBoundary(), teach.boundaries[1]);
        teach_profile_fill(made->GetStopCheckBoundary(), teach.boundaries[2]);
    });
}

const ScenarioSettings teachProfileSettings = {
    {"teach-profile", "", true, TeachProfileMoveCommand,
     [](Scenario& s, Args, int) {
         teach_profile_of(s).profile = true;
         return std::string();
     }},
    {"teach-profile-value", "w n", false, TeachProfileMoveCommand,
     [](Scenario& s, Args a, int) { return teach_profile_value(teach_profile_of(s), a); }},
    {"teach-profile-boundary", "w W", false, TeachProfileMoveCommand,
     [](Scenario& s, Args a, int) {
         // The position of the word is the index into boundaries: drive 0, start 1, stop 2, as the
         // callback in set_up_teach_profile reads them.
         const int which = word_index(a.text(0), {"drive", "start", "stop"});
         if (which < 0)
             return not_one_of("a boundary (drive, start, stop)", a.text(0));
         return teach_profile_items(teach_profile_of(s).boundaries[which], a);
     }},
    {"teach-profile-previous", "w W", false, TeachProfileMoveCommand,
     [](Scenario& s, Args a, int) {
         const int which = word_index(a.text(0), {"check", "drive"});
         if (which < 0)
             return not_one_of("previous geometry (check, drive)", a.text(0));
         return teach_profile_items(teach_profile_of(s).previous[which], a);
     }},
    {"teach-profile-custom", "b", true, TeachProfileMoveCommand,
     [](Scenario& s, Args a, int) {
         teach_profile_of(s).custom = a.flag(0);
         return std::string();
     }},
};

const ScenarioAnswerNames teachProfileAnswerNames = {"geometry edit"};

const HostSetupSteps teachProfileSetupSteps = {
    {SetupMoment::Host, "teach-profile",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_teach_profile(host, builder, scenario.part<TeachProfileScenario>());
     }},
};

} // namespace

} // namespace hostprogram
