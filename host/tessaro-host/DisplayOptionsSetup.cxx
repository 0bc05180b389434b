// The host state of the display dialogs that a scenario declares: the host
// data of an operation's display-options builder (its 2D and path
// generation flags, the path display type of its path builder; its
// operation type is the scenario's), the parameter object whose paths the
// colours paint; and the families of the display dialogs.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/DisplayBuilders.hxx"
#include "artisan/OperationBuilder.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

namespace DCB = Velkor::CamBuilder;

// These names serve twice: as the class that registry::is_a is asked about before a cast, and as
// the builder class in the dialog families below. One constant for both keeps the two from
// drifting apart.
constexpr const char* DisplayOptionsBuilderClass = "Velkor::CamBuilder::OperationDisplayOptionsBuilder";
constexpr const char* PathDisplayColorsBuilderClass = "Velkor::CamBuilder::PathDisplayColorsBuilder";
// Passed with 0 as the bounds of the display-path-type argument, so the range is 0 to 4 with both
// ends included.
constexpr int DisplaySetupLastPathType = 4;
// A palette number, bounded as every number a scenario gives.
constexpr int DisplaySetupLastColor = 9999;

// The optionals keep "not declared" apart from a declared false or 0. When applied, a missing flag
// becomes false, while a missing path type leaves the path builder's own value alone. The colours
// keep the order of their lines.
struct DisplayOptionsScenario {
    std::optional<bool> twoD;
    std::optional<bool> generation;
    std::optional<int> pathType;
    std::vector<std::pair<std::string, int>> colors; // property, palette number
};

// Used while the scenario's lines are read, when the part is still written to; the setup step
// reads the same part through a const scenario.
DisplayOptionsScenario& display_of(Scenario& scenario) { return scenario.part<DisplayOptionsScenario>(); }

// Each handler stores its value and returns an empty string, or returns a message and stores
// nothing.
const ScenarioSettings displayOptionsScenarioSettings = {
    {"display-2d", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         display_of(s).twoD = a.flag(0);
         return std::string();
     }},
    {"display-generation", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         display_of(s).generation = a.flag(0);
         return std::string();
     }},
    {"display-path-type", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         display_of(s).pathType = a.integer(0, 0, DisplaySetupLastPathType);
         return std::string();
     }},
    {"display-color", "w i", false, nullptr,
     [](Scenario& s, Args a, int) {
         const char* const* properties = DCB::PathDisplayColorsBuilder::MotionProperties();
         bool known = false;
         for (int i = 0; i <= DCB::PathDisplayColorsBuilder::MotionCount; ++i)
             known = known || a.text(0) == properties[i];
         // The motion word is checked here, before anything is stored, so set_up_colors can hand
         // the stored names to SetProperty without checking them again.
         if (!known)
             return not_one_of("motion colour (rapid, approach, engage, first_cut, stepover, cut, traversal, "
                               "retract, departure, return_color, side_cut, common)",
                               a.text(0));
         // This line may be repeated, so the pairs are appended. If one property is given twice,
         // say cut 5 and then cut 9, both pairs are kept and written in that order, with 9 written
         // last.
         display_of(s).colors.emplace_back(a.text(0), a.integer(1, 0, DisplaySetupLastColor));
         return std::string();
     }},
};

// The display options the dialog opens on: the builder itself, or an operation's.
DCB::OperationDisplayOptionsBuilder* display_options_of(Velkor::OM::Object* builder)
{
    // The class test must come before each static_cast, which checks nothing itself. A builder of
    // neither class gives null, and the caller then has no options to set.
    if (Velkor::OM::registry::is_a(builder, DisplayOptionsBuilderClass))
        return static_cast<DCB::OperationDisplayOptionsBuilder*>(builder);
    if (Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::OperationBuilder"))
        return static_cast<DCB::OperationBuilder*>(builder)->GetDisplayOptionBuilder();
    return nullptr;
}

// Shared by the stand-alone colours builder and the one inside the display options. The parameter
// object is set first and even when no colour is declared, as it holds the paths that the colours
// paint.
void set_up_colors(HostSetup& setup, DCB::PathDisplayColorsBuilder* colors, const DisplayOptionsScenario& display)
{
    colors->SetParamObject(setup.param());
    for (const auto& [property, color] : display.colors)
        colors->SetProperty(property, color);
}

void set_up_display_options(HostSetup& setup, Velkor::OM::Object* builder, const Scenario& scenario)
{
    const DisplayOptionsScenario& display = scenario.part<DisplayOptionsScenario>();
    // There is no return after this branch: a builder that is neither a display-options nor an
    // operation builder gets null from display_options_of and leaves at the next test.
    if (Velkor::OM::registry::is_a(builder, PathDisplayColorsBuilderClass))
        set_up_colors(setup, static_cast<DCB::PathDisplayColorsBuilder*>(builder), display);
    DCB::OperationDisplayOptionsBuilder* options = display_options_of(builder);
    if (!options)
        return;
    // The operation type and both flags are written on every run, with 0 and false standing in for
    // lines the scenario does not have. Whatever the builder held before is therefore replaced,
    // unlike the path type below.
    options->SetOperationType(scenario.operationType.value_or(0));
    options->Set2dDisplayFlag(display.twoD.value_or(false));
    options->SetGenerationDisplayFlag(display.generation.value_or(false));
    if (display.pathType)
        options->GetDisplayPathBuilder()->SetProperty("path_display_type", *display.pathType);
    set_up_colors(setup, options->GetPathDisplayColorsBuilder(), display);
}

const HostSetupSteps displayOptionsSetupSteps = {
    {SetupMoment::Builder, "display-options",
     [](HostSetup& setup, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_display_options(setup, builder, scenario);
     }},
};

// The first two dialogs share one builder class, so both are prepared by the options part of
// set_up_display_options. The colours dialog works on the colours builder itself and takes the
// shorter way through set_up_colors.
const DialogFamilies displayOptionsDialogFamilies = {
    {"Velkor::CamUI::DisplayOptions", DisplayOptionsBuilderClass, DisplayOptionsBuilderClass, false},
    {"Velkor::CamUI::OperationDisplayOptions", DisplayOptionsBuilderClass, DisplayOptionsBuilderClass, false},
    {"Velkor::CamUI::PathDisplayColors", PathDisplayColorsBuilderClass, PathDisplayColorsBuilderClass, false},
};

} // namespace

} // namespace hostprogram
