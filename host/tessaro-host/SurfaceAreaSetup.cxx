// The host state of the surface-contour dialog's surface-area drive method
// (its builder, the drive surfaces of its processor, what the user types and
// picks in the host's forms and selections, the processor's run), of the
// corner panels of the milling dialogs and of the planar cut direction's
// journalled write. The steps run after those of SurfaceContourSetup.cxx and
// PlanarSetup.cxx, whose builders, drive-method objects and corner control
// they fill.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "RefusalSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/CutPattern.hxx"
#include "artisan/DmSurfBuilder.hxx"
#include "artisan/MillCutParts.hxx"
#include "artisan/Stepover.hxx"
#include "contora/DriveMethod.hxx"
#include "contora/ProcessorRun.hxx"
#include "kernos/Registry.hxx"
#include "machina/Geometry.hxx"
#include "milldlg/SurfaceArea.hxx"
#include "navis/StatusForm.hxx"
#include "pathcalc/SurfaceArea.hxx"

namespace hostprogram {

namespace {

namespace SAB = Velkor::CamBuilder;

// The optionals tell "not declared" from a declared 0 or false: the setup step writes only what
// was declared and leaves the rest of the builder alone. The vectors keep the order of the
// scenario's lines.
struct SurfaceAreaScenario {
    std::optional<int> surfaces;
    std::optional<bool> lastSurface;
    std::optional<std::array<double, 6>> percentages;
    // A property may occur more than once; the pairs are applied in order, so the later value is
    // written after the earlier one.
    std::vector<std::pair<std::string, int>> values; // builder property, value
    std::optional<int> cutPattern;
    std::optional<int> stepover;
    // Each entry holds 4 or 6 numbers, as store_percent_entry ensures.
    std::vector<std::vector<double>> entries;
    std::vector<std::array<double, 6>> diagonals;
    std::vector<int> directions;
    std::optional<int> runError;
    std::optional<bool> errorsAbsorbed;
    std::optional<bool> cornerFillet;
};

// The surface-area builder's values a scenario may set: the word, the
// builder's property, the largest value.
struct SurfaceAreaValue {
    const char* word;
    const char* property;
    // Inclusive; the smallest value is 0 for each row.
    int most;
};

// A new row is accepted by store_surface_value without further code, but the error text there
// lists the words by hand and has to be extended too.
constexpr SurfaceAreaValue SurfaceAreaValues[] = {
    {"cut-step", "dm_surf_cut_step", 1},
    {"tool-position", "dm_surf_tool_pos", 1},
    {"gouge", "dm_surf_gouge", 3},
    {"first-cut", "dm_surf_cut_step_first_cut", 10000},
    {"second-cut", "dm_surf_cut_step_second_cut", 10000},
    {"third-cut", "dm_surf_cut_step_third_cut", 10000},
};

constexpr const char* SurfaceAreaBuilderClass = "Velkor::CamBuilder::SurfaceContourBuilder";
constexpr const char* CornerBuilderClass = "Velkor::CamBuilder::PlanarOperationBuilder";

// Six finite numbers, each a percentage (0 to 100).
std::string read_percentages(Args a, std::array<double, 6>& out)
{
    // Stops at the first number out of range, with out filled up to and including it. Callers
    // therefore read into a local array and keep it only if the returned text is empty. 0 and 100
    // themselves are accepted.
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = a.number(i);
        if (out[i] < 0 || out[i] > 100)
            return "a percentage lies between 0 and 100: " + a.text(i);
    }
    return {};
}

std::string store_surface_value(Scenario& s, Args a)
{
    for (const SurfaceAreaValue& value : SurfaceAreaValues) {
        if (a.text(0) != value.word)
            continue;
        // The limit comes from the matching row: "gouge 3" is stored, while "gouge 4" returns
        // "gouge takes 0 to 3: 4".
        if (a.integer(1) < 0 || a.integer(1) > value.most)
            return std::string(value.word) + " takes 0 to " + std::to_string(value.most) + ": " + a.text(1);
        s.part<SurfaceAreaScenario>().values.emplace_back(value.property, a.integer(1));
        return {};
    }
    // Reached only when no row has the word, since a match returns from inside the loop.
    return not_one_of("a surface-area value (cut-step, tool-position, gouge, first-cut, second-cut, third-cut)",
                      a.text(0));
}

std::string store_percent_entry(Scenario& s, Args a)
{
    std::vector<double> values;
    // The numbers arrive as one text argument. Six are tried only after four have failed, and the
    // error is returned when neither count fits.
    if (!finite_numbers(a.text(0), 4, values) && !finite_numbers(a.text(0), 6, values))
        return "percent-entry takes 4 or 6 finite numbers: " + a.text(0);
    s.part<SurfaceAreaScenario>().entries.push_back(values);
    return {};
}

// Gives the builder and the operation's processor the same surface items, so that both sides see
// one list. The cast below relies on the host's parameter object being a surface-contour
// operation; the caller gets here only with a surface-contour builder.
void set_up_surfaces(HostSetup& host, SAB::DmSurfBuilder* surface, int count)
{
    SGRID_list_s list;
    // Names count from 1: a count of 2 gives SURFACE_1 and SURFACE_2, and a count of 0 leaves the
    // list empty.
    for (int i = 0; i < count; ++i)
        list.surfaces.push_back(machina::geometry_item("SURFACE_" + std::to_string(i + 1)));
    surface->SetDriveSurfaces(list.surfaces);
    Velkor::DPM* processor = SCOPR_ask_dpm(static_cast<Velkor::SCOPR*>(host.param()));
    // With a processor of another class, the builder alone receives the surfaces.
    if (Velkor::OM::registry::is_a(processor, "Velkor::SurfaceGridProcessor"))
        static_cast<Velkor::SurfaceGridProcessor*>(processor)->SetSurfaceList(list);
}

void set_up_surface_area(HostSetup& host, Velkor::OM::Object* object, const SurfaceAreaScenario& scenario)
{
    // The scripted entries, picks, directions and errors come before the class tests because their
    // settings are not tied to a builder class. Each list is passed on in the order declared.
    for (const std::vector<double>& entry : scenario.entries)
        navis::script_form_entry(entry);
    for (const std::array<double, 6>& pick : scenario.diagonals)
        milldlg::script_diagonal_pick(pick);
    for (int direction : scenario.directions)
        milldlg::script_cut_direction(direction);
    if (scenario.runError)
        pathcalc::script_run_error(*scenario.runError);
    // A declared false is passed on too, so a scenario can switch absorbing off explicitly.
    if (scenario.errorsAbsorbed)
        contora::absorb_processor_errors(*scenario.errorsAbsorbed);
    // This belongs to the milling dialogs' builders, so it has to stand before the return below,
    // which ends the function for builders other than the surface-contour one. An operation
    // without a corner control is passed over.
    if (Velkor::OM::registry::is_a(object, CornerBuilderClass) && scenario.cornerFillet)
        if (SAB::CornerControlBuilder* corner =
                static_cast<SAB::PlanarOperationBuilder*>(object)->GetMillCutParameters()->GetCornerControlBuilder())
            corner->SetCornerFilletFlag(*scenario.cornerFillet);
    // From here on the object is known to be a surface-contour builder, which makes the cast
    // valid.
    if (!Velkor::OM::registry::is_a(object, SurfaceAreaBuilderClass))
        return;
    auto* builder = static_cast<SAB::SurfaceContourBuilder*>(object);
    // The flow cut finds corners with the cut parameters of this operation.
    if (Velkor::OM::registry::is_a(builder->GetCutParameters(), "Velkor::CamBuilder::MillCutParameters"))
        static_cast<SAB::MillCutParameters*>(builder->GetCutParameters())->SetParamObject(host.param());
    SAB::DmSurfBuilder* surface = builder->GetDmSurfBuilder();
    // A declared 0 still runs and sets empty lists; an undeclared count leaves the existing
    // surfaces alone.
    if (scenario.surfaces)
        set_up_surfaces(host, surface, *scenario.surfaces);
    if (scenario.lastSurface)
        surface->SetLastSurfaceFlag(*scenario.lastSurface);
    if (scenario.percentages)
        surface->SetSurfacePercentages(*scenario.percentages);
    // store_surface_value has already translated the scenario's words into property names and
    // checked the ranges.
    for (const auto& [property, value] : scenario.values)
        surface->SetProperty(property, value);
    if (scenario.cutPattern)
        surface->GetCutPatternBuilder()->SetCutPattern(*scenario.cutPattern);
    // The stepover method goes to the nested stepover builder as a property, whereas the cut
    // pattern has a setter of its own.
    if (scenario.stepover)
        surface->GetStepoverBuilder()->SetProperty("stepover_type", *scenario.stepover);
}

// The handlers only check and store. Apart from the refusal in the last row, nothing reaches the
// host until set_up_surface_area runs.
const ScenarioSettings surfaceAreaScenarioSettings = {
    {"drive-surfaces", "i", true, SurfaceAreaBuilderClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 100)
             return std::string("the drive surfaces are 0 to 100: ") + a.text(0);
         s.part<SurfaceAreaScenario>().surfaces = a.integer(0);
         return std::string();
     }},
    {"last-surface", "b", true, SurfaceAreaBuilderClass,
     [](Scenario& s, Args a, int) {
         s.part<SurfaceAreaScenario>().lastSurface = a.flag(0);
         return std::string();
     }},
    {"surface-percentages", "n n n n n n", true, SurfaceAreaBuilderClass,
     [](Scenario& s, Args a, int) {
         // Read into a local array first, so a line with a bad percentage leaves an earlier
         // declaration untouched.
         std::array<double, 6> values{};
         std::string why = read_percentages(a, values);
         if (why.empty())
             s.part<SurfaceAreaScenario>().percentages = values;
         return why;
     }},
    {"surface-area", "w i", false, SurfaceAreaBuilderClass,
     [](Scenario& s, Args a, int) { return store_surface_value(s, a); }},
    {"surface-cut-pattern", "i", true, SurfaceAreaBuilderClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 32)
             return std::string("not a cut pattern (0 to 32): ") + a.text(0);
         s.part<SurfaceAreaScenario>().cutPattern = a.integer(0);
         return std::string();
     }},
    {"surface-stepover", "i", true, SurfaceAreaBuilderClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 16)
             return std::string("not a stepover method (0 to 16): ") + a.text(0);
         s.part<SurfaceAreaScenario>().stepover = a.integer(0);
         return std::string();
     }},
    {"percent-entry", "t", false, nullptr, [](Scenario& s, Args a, int) { return store_percent_entry(s, a); }},
    {"diagonal-pick", "n n n n n n", false, nullptr,
     [](Scenario& s, Args a, int) {
         // Checked like surface-percentages but appended, so each line scripts one more pick.
         std::array<double, 6> values{};
         std::string why = read_percentages(a, values);
         if (why.empty())
             s.part<SurfaceAreaScenario>().diagonals.push_back(values);
         return why;
     }},
    {"cut-direction-pick", "i", false, nullptr,
     [](Scenario& s, Args a, int) {
         // Each line adds one scripted pick.
         s.part<SurfaceAreaScenario>().directions.push_back(a.integer(0));
         return std::string();
     }},
    {"contact-run-error", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<SurfaceAreaScenario>().runError = a.integer(0);
         return std::string();
     }},
    {"contact-error-absorbed", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<SurfaceAreaScenario>().errorsAbsorbed = a.flag(0);
         return std::string();
     }},
    {"corner-fillet", "b", true, CornerBuilderClass,
     [](Scenario& s, Args a, int) {
         s.part<SurfaceAreaScenario>().cornerFillet = a.flag(0);
         return std::string();
     }},
    {"cut-direction-refused", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         // 0 is not accepted as a refusal code.
         if (a.integer(0) == 0)
             return std::string("a refusal is not 0");
         // Registered through add_refusal rather than kept in SurfaceAreaScenario, so the setup
         // step has no part in it.
         add_refusal(s, "CAM.CutDirection", 1, a.integer(0));
         return std::string();
     }},
};

// The host's forms and selections of the surface-area drive method.
const ScenarioAnswerNames surfaceAreaAnswerNames = {"mtDialogExtended", "UI_SCOP_get_diagonal_pt_boundary",
                                                    "UI_CAM_select_cut_dir"};

// After "surface-contour" and "planar": their builders and corner control stand by then.
const HostSetupSteps surfaceAreaSetupSteps = {
    {SetupMoment::Builder, "surface-contour-area",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_surface_area(host, builder, scenario.part<SurfaceAreaScenario>());
     }},
};

} // namespace

} // namespace hostprogram
