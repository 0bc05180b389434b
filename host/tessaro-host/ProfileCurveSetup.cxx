// The host state of the surface-contour dialog's contour-profile and spiral
// panels that a scenario declares: the contour-profile builder's values and
// refusals, its drive method's walls, wall regions, guide vectors, part list
// and path preview, the operation's tool, the spiral's centre, and errors
// their host operations raise. Applied after the surface-contour step, which
// makes the drive-method object.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/ProfileCurveBuilders.hxx"
#include "contora/ContourProfileDrive.hxx"
#include "contora/SpiralDrive.hxx"
#include "kernos/Registry.hxx"
#include "machina/Geometry.hxx"
#include "machina/Param.hxx"
#include "machina/Turning.hxx"

namespace hostprogram {

namespace {

namespace PCB = Velkor::CamBuilder;

// An empty optional means the scenario said nothing, and the setup then leaves that state alone.
// That is not the same as a declared false or 0, except for `tool`, where both make no tool. The
// vectors gather settings that may be repeated and are replayed in the order given.
struct ProfileCurveScenario {
    struct Value {
        int what = 0; // the index in ProfileValues
        int value = 0;
    };
    std::vector<Value> values;
    std::optional<int> refusal;
    // 0 still replaces the wall list, with an empty one; only an empty optional skips the call.
    std::optional<int> wallRegions;
    std::optional<bool> autoWalls;
    std::optional<int> partItems;
    // True stands for the end of the cut, false for its start. Each vector holds exactly three
    // numbers, since profile_point makes them.
    std::vector<std::pair<bool, std::vector<double>>> guides; // end, vector
    std::optional<bool> tool;
    std::optional<int> preview; // the index in PreviewKinds
    std::vector<std::pair<std::string, int>> errors; // the host call, the code
    std::optional<std::vector<double>> spiralCenter;
};

// The contour-profile builder's values a scenario may set: the word, the
// largest value, and how the builder takes it (a property, or a setter).
struct ProfileValue {
    // A row fills either `property` or `set`, not both. The setup looks at `property` first and
    // otherwise calls through `set`, so a row with both null would call through a null member
    // pointer.
    const char* word;
    int most;
    const char* property;
    void (PCB::DmCmBuilder::*set)(int);
};

// Value::what is a position in this table. A new row also needs its word in the message of
// store_profile_value, which lists the words by hand.
constexpr ProfileValue ProfileValues[] = {
    {"start-point", 1, "dm_cm_start_cut_radio", nullptr},
    {"end-point", 1, "dm_cm_end_cut_radio", nullptr},
    {"start-extend", 2, nullptr, &PCB::DmCmBuilder::SetStartExtOption},
    {"end-extend", 2, nullptr, &PCB::DmCmBuilder::SetEndExtOption},
    {"start-axis", 1, "dm_cm_start_cut_tool_axis_guide_vector", nullptr},
    {"end-axis", 1, "dm_cm_end_cut_tool_axis_guide_vector", nullptr},
    {"same-stock", 1, "dm_cm_floor_wall_stock_same", nullptr},
};

// How the path preview goes: the operation's preparation, the run, a path to show.
struct PreviewKind {
    const char* word;
    int prepared;
    int ran;
    bool path;
};

// The "profile-preview" setting stores the position of its word in its own list and uses it here
// unchanged, so both must keep the same order: "no-walls" is 2 in each and gives -1, 0, false.
constexpr PreviewKind PreviewKinds[] = {
    {"path", 1, 1, true},
    {"no-path", 1, 1, false},
    {"no-walls", -1, 0, false},
    {"not-run", 1, 0, false},
};

// The host operations of these panels a scenario may make raise, by word.
struct ProfileCall {
    const char* word;
    const char* call;
};

// Scenarios use the short word and the error is scripted under the host call's name. The message
// in store_profile_error repeats these words and has to follow any change here.
constexpr ProfileCall ProfileCalls[] = {
    {"build-walls", "DPMCM_build_geom_lists"},
    {"set-guide", "DPM_set_tag_parameter"},
    {"select-start", "UI_SCOP_select_custom_start_pts"},
    {"select-end", "UI_SCOP_select_custom_end_pts"},
    {"display-start-end", "UI_SCOP_display_start_end_pts"},
    {"prepare", "SCOPR_prepare_processing"},
    {"process", "DPMCM_process"},
    {"spiral-center", "DPMSP_ask_center"},
};

// `from` is the position of the first of three numbers: 1 for a guide, whose argument 0 is the
// word for the end, and 0 for the spiral's centre.
std::vector<double> profile_point(Args a, std::size_t from)
{
    return {a.number(from), a.number(from + 1), a.number(from + 2)};
}

void set_up_contour_profile(Velkor::DPMCM* driveMethod, const ProfileCurveScenario& scenario)
{
    if (scenario.wallRegions) {
        Velkor::DPMCM_wall_list_s walls;
        // Each region holds one item of its own: 2 regions give WALL_1 in the first and WALL_2 in
        // the second.
        for (int i = 0; i < *scenario.wallRegions; ++i)
            walls.regions.push_back({machina::geometry_item("WALL_" + std::to_string(i + 1))});
        driveMethod->SetGeometryWalls(walls);
    }
    if (scenario.autoWalls)
        driveMethod->SetAutoWalls(*scenario.autoWalls);
    if (scenario.partItems) {
        std::vector<Velkor::OM::tag_t> part;
        for (int i = 0; i < *scenario.partItems; ++i)
            part.push_back(machina::geometry_item("PART_" + std::to_string(i + 1)));
        driveMethod->SetPartList(part);
    }
    // Only a pointer is handed over, with no length, so the vector has to hold its three numbers.
    for (const auto& [end, vector] : scenario.guides)
        driveMethod->SetStoredGuide(end, vector.data());
    if (scenario.preview) {
        // The index needs no check here, because the setting stores nothing but a position found
        // in its list of four words.
        const PreviewKind& kind = PreviewKinds[*scenario.preview];
        driveMethod->SetPreview(kind.prepared, kind.ran, kind.path);
    }
}

// Runs once the builder exists. Values, refusal and tool come first, then the settings of the
// drive method.
void set_up_profile_curve(HostSetup& host, Velkor::OM::Object* object, const ProfileCurveScenario& scenario)
{
    // Errors are scripted before the builder is looked at, because "profile-error" is tied to no
    // builder class and must work for other objects too.
    for (const auto& [call, code] : scenario.errors)
        contora::script_error(call, code);
    if (!Velkor::OM::registry::is_a(object, "Velkor::CamBuilder::SurfaceContourBuilder"))
        return;
    auto* builder = static_cast<PCB::SurfaceContourBuilder*>(object);
    PCB::DmCmBuilder* contour = builder->GetDmCmBuilder();
    // Values are written in the order declared, so a word given twice is written twice and the
    // later write comes last.
    for (const ProfileCurveScenario::Value& value : scenario.values) {
        const ProfileValue& what = ProfileValues[value.what];
        if (what.property)
            contour->SetProperty(what.property, value.value);
        else
            (contour->*what.set)(value.value);
    }
    // Comes after the values, so that the scenario's own writes are made before refusals begin.
    if (scenario.refusal)
        contour->RefuseWrites(*scenario.refusal);
    if (scenario.tool.value_or(false)) {
        auto* tool = host.make<Velkor::CUTTER>("Velkor::CUTTER");
        tool->SetName("MILL_D10");
        contora::set_operation_tool(host.param(), tool);
    }
    // Walls, guides, part list and preview go only to a DPMCM and the centre only to a DPMSP. A
    // setting for the other kind of drive method is passed over without a message. The class
    // checks are what make the casts below valid.
    Velkor::DPM* driveMethod = contora::drive_method_object(host.param());
    if (Velkor::OM::registry::is_a(driveMethod, "Velkor::DPMCM"))
        set_up_contour_profile(static_cast<Velkor::DPMCM*>(driveMethod), scenario);
    if (Velkor::OM::registry::is_a(driveMethod, "Velkor::DPMSP") && scenario.spiralCenter)
        static_cast<Velkor::DPMSP*>(driveMethod)->SetCenter(scenario.spiralCenter->data());
}

// Returns an empty string when the value is stored and a message otherwise. "start-extend 2" is
// stored, as its largest value is 2, while "end-point 2" is refused because that word takes 0 to
// 1.
std::string store_profile_value(ProfileCurveScenario& scenario, Args a)
{
    for (const ProfileValue& value : ProfileValues) {
        if (a.text(0) != value.word)
            continue;
        if (a.integer(1) < 0 || a.integer(1) > value.most)
            return std::string(value.word) + " takes 0 to " + std::to_string(value.most) + ": " + a.text(1);
        // The subtraction gives the row's index only because `value` is a reference into the
        // table; looping over copies would break it.
        scenario.values.push_back({static_cast<int>(&value - ProfileValues), a.integer(1)});
        return {};
    }
    return not_one_of("a contour-profile value (start-point, end-point, start-extend, end-extend, start-axis, "
                      "end-axis, same-stock)",
                      a.text(0));
}

// The code is stored without a range check, and repeated errors for one call are all kept in
// order.
std::string store_profile_error(ProfileCurveScenario& scenario, Args a)
{
    for (const ProfileCall& call : ProfileCalls)
        if (a.text(0) == call.word) {
            scenario.errors.emplace_back(call.call, a.integer(1));
            return {};
        }
    return not_one_of("a contour-profile or spiral operation (build-walls, set-guide, select-start, select-end, "
                      "display-start-end, prepare, process, spiral-center)",
                      a.text(0));
}

ProfileCurveScenario& profile_of(Scenario& s) { return s.part<ProfileCurveScenario>(); }

constexpr const char* ProfileSurfaceContour = "Velkor::CamBuilder::SurfaceContourBuilder";

// Each handler returns an empty string for success or the message to report. The third column is
// true for settings that overwrite one value and false for those that append: "profile",
// "profile-guide" and "profile-error".
const ScenarioSettings profileCurveScenarioSettings = {
    {"profile", "w i", false, ProfileSurfaceContour,
     [](Scenario& s, Args a, int) { return store_profile_value(profile_of(s), a); }},
    {"profile-refuse", "i", true, ProfileSurfaceContour,
     [](Scenario& s, Args a, int) {
         // Turned away before storing, so a refusal that reaches RefuseWrites is never 0.
         if (a.integer(0) == 0)
             return std::string("a refusal is a code that is not 0");
         profile_of(s).refusal = a.integer(0);
         return std::string();
     }},
    {"profile-wall-regions", "i", true, ProfileSurfaceContour,
     [](Scenario& s, Args a, int) {
         // Both limits are allowed. A count outside them returns before the assignment, so an
         // earlier state stays as it was.
         if (a.integer(0) < 0 || a.integer(0) > 100)
             return std::string("the walls lie in 0 to 100 regions: ") + a.text(0);
         profile_of(s).wallRegions = a.integer(0);
         return std::string();
     }},
    {"profile-auto-walls", "b", true, ProfileSurfaceContour,
     [](Scenario& s, Args a, int) {
         profile_of(s).autoWalls = a.flag(0);
         return std::string();
     }},
    {"profile-part", "i", true, ProfileSurfaceContour,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 100)
             return std::string("a part list holds 0 to 100 items: ") + a.text(0);
         profile_of(s).partItems = a.integer(0);
         return std::string();
     }},
    {"profile-guide", "w n n n", false, ProfileSurfaceContour,
     [](Scenario& s, Args a, int) {
         // The position in the list tells the ends apart: "start" is 0 and "end" is 1, which
         // becomes true in the stored pair.
         const int end = word_index(a.text(0), {"start", "end"});
         if (end < 0)
             return not_one_of("an end of the cut (start, end)", a.text(0));
         profile_of(s).guides.emplace_back(end == 1, profile_point(a, 1));
         return std::string();
     }},
    {"profile-tool", "b", true, ProfileSurfaceContour,
     [](Scenario& s, Args a, int) {
         profile_of(s).tool = a.flag(0);
         return std::string();
     }},
    {"profile-preview", "w", true, ProfileSurfaceContour,
     [](Scenario& s, Args a, int) {
         const int kind = word_index(a.text(0), {"path", "no-path", "no-walls", "not-run"});
         if (kind < 0)
             return not_one_of("a path preview (path, no-path, no-walls, not-run)", a.text(0));
         profile_of(s).preview = kind;
         return std::string();
     }},
    {"profile-error", "w i", false, nullptr,
     [](Scenario& s, Args a, int) { return store_profile_error(profile_of(s), a); }},
    {"spiral-center", "n n n", true, ProfileSurfaceContour,
     [](Scenario& s, Args a, int) {
         profile_of(s).spiralCenter = profile_point(a, 0);
         return std::string();
     }},
};

// After "surface-contour", which makes the drive-method object.
const HostSetupSteps profileCurveSetupSteps = {
    {SetupMoment::Builder, "surface-contour-profile",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_profile_curve(host, builder, scenario.part<ProfileCurveScenario>());
     }},
};

} // namespace

} // namespace hostprogram
