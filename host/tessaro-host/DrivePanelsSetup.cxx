/*
 * Turns a scenario's lines on projection, drive methods, multi-blade geometry and streamlines into
 * host state, in two stages joined by one DrivePanelsScenario. The settings table checks each line
 * and stores its value, mostly in an optional whose emptiness means that the line was not given.
 * The host step then reads that part and branches on the builder's class: a surface-contour
 * builder has its projection, processor and blade state filled in, a streamline builder gets a
 * streamline setup and a data object for its dialog to open on. Much of this state lands outside
 * the builder, in the parameter object, the drive processor, the environment and scripted answers.
 */
#include "DrivePanelsSetup.hxx"

#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/BladeBuilders.hxx"
#include "artisan/CutPattern.hxx"
#include "artisan/DriveGeometryBuilders.hxx"
#include "artisan/ProfileCurveBuilders.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "artisan/StreamlineBuilder.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "contora/DriveMethod.hxx"
#include "contora/DriveProcessor.hxx"
#include "kernos/Control.hxx"
#include "kernos/Registry.hxx"
#include "machina/Geometry.hxx"
#include "machina/Param.hxx"
#include "navis/DataObject.hxx"
#include "pathcalc/BladeToolKit.hxx"
#include "pathcalc/InterpolationDisplay.hxx"

namespace hostprogram {

namespace {

namespace DPB = Velkor::CamBuilder;

// Used both as the builder class a setting needs and in the class tests of the host step, so a
// setting and the code that applies it speak of the same builder.
constexpr const char* DriveContourBuilderClass = "Velkor::CamBuilder::SurfaceContourBuilder";
constexpr const char* StreamlineBuilderClass = "Velkor::CamBuilder::DPMItpBuilder";

using DriveValue = std::optional<int> DrivePanelsScenario::*;
using DriveFlag = std::optional<bool> DrivePanelsScenario::*;

// A setting of one integer from `low` to `high`, given once.
ScenarioSetting drive_integer(const char* name, const char* needs, int low, int high, DriveValue field)
{
    // The lambda outlives this call, so it captures by value. For the name that copies just the
    // pointer, which is why callers must pass text that lives as long as the table, as the string
    // literals below do.
    return {name, "i", true, needs, [name, low, high, field](Scenario& s, Args a, int) {
                // Both ends are allowed, and a value outside them returns before the part is
                // touched. With blade-pick, declared 1 to 6, the value 7 gives "blade-pick takes 1
                // to 6: 7".
                if (a.integer(0) < low || a.integer(0) > high)
                    return std::string(name) + " takes " + std::to_string(low) + " to " + std::to_string(high) +
                           ": " + a.text(0);
                // The member pointer picks the optional to fill, so one handler serves many
                // settings; a new integer setting needs a field and a table line, but no code
                // here.
                s.part<DrivePanelsScenario>().*field = a.integer(0);
                return std::string();
            }};
}

// Stores a declared false as well as a declared true. The setup tests whether the optional is
// filled and then passes its value, so false reaches the host while a missing line leaves the
// host's own state.
ScenarioSetting drive_flag(const char* name, const char* needs, DriveFlag field)
{
    return {name, "b", true, needs, [field](Scenario& s, Args a, int) {
                s.part<DrivePanelsScenario>().*field = a.flag(0);
                return std::string();
            }};
}

// Settings of the streamline builder.
ScenarioSetting streamline_integer(const char* name, int low, int high, int artisan::StreamlineSetup::*field)
{
    // Differs from drive_integer in its target: the fields of StreamlineSetup are plain ints that
    // cannot show whether they were given. The handler therefore also raises drive.streamline, and
    // a value that is not given keeps the default of the setup.
    return {name, "i", true, StreamlineBuilderClass, [name, low, high, field](Scenario& s, Args a, int) {
                if (a.integer(0) < low || a.integer(0) > high)
                    return std::string(name) + " takes " + std::to_string(low) + " to " + std::to_string(high) +
                           ": " + a.text(0);
                DrivePanelsScenario& drive = s.part<DrivePanelsScenario>();
                drive.streamline = true;
                drive.streamlineSetup.*field = a.integer(0);
                return std::string();
            }};
}

// Takes the arguments from 0 up to the first that is absent, so the length of the line decides the
// length of the list.
std::vector<std::string> words(Args a)
{
    std::vector<std::string> list;
    for (std::size_t i = 0; a.has(i); ++i)
        list.push_back(a.text(i));
    return list;
}

using CurveSections = std::vector<std::vector<std::string>> artisan::StreamlineSetup::*;
using AutoCurves = std::vector<std::string> artisan::StreamlineSetup::*;

// May be repeated, and each line adds one section instead of extending the last. Two lines, "A B"
// and then "C", give the sections {A, B} and {C}, in the order of the lines.
ScenarioSetting streamline_section(const char* name, CurveSections field)
{
    return {name, "W", false, StreamlineBuilderClass, [field](Scenario& s, Args a, int) {
                DrivePanelsScenario& drive = s.part<DrivePanelsScenario>();
                drive.streamline = true;
                (drive.streamlineSetup.*field).push_back(words(a));
                return std::string();
            }};
}

// Given once, and the words of the line replace the whole list; here one line is the complete set
// of curves, not one section among several.
ScenarioSetting streamline_found(const char* name, AutoCurves field)
{
    return {name, "W", true, StreamlineBuilderClass, [field](Scenario& s, Args a, int) {
                DrivePanelsScenario& drive = s.part<DrivePanelsScenario>();
                drive.streamline = true;
                drive.streamlineSetup.*field = words(a);
                return std::string();
            }};
}

// The ranges written here are the only check on these integers in this code: the setup passes
// stored values on as they are. The setting angle-trimming names no builder class, because it ends
// up in the environment and not in a builder.
const ScenarioSettings drivePanelsScenarioSettings = {
    drive_integer("projection-type", DriveContourBuilderClass, 0, 9, &DrivePanelsScenario::projectionType),
    drive_flag("projection-keep-all", DriveContourBuilderClass, &DrivePanelsScenario::projectionKeepAll),
    drive_flag("projection-auto-change", DriveContourBuilderClass, &DrivePanelsScenario::projectionAutoChange),
    drive_integer("projection-axis-code", DriveContourBuilderClass, 0, 100, &DrivePanelsScenario::projectionAxisCode),
    drive_integer("tool-axis-data", DriveContourBuilderClass, 0, 100, &DrivePanelsScenario::toolAxisData),
    drive_flag("fixed-tool-axis", DriveContourBuilderClass, &DrivePanelsScenario::fixedToolAxis),
    drive_flag("drive-geometry", DriveContourBuilderClass, &DrivePanelsScenario::driveGeometry),
    drive_flag("drive-geometry-builder", DriveContourBuilderClass, &DrivePanelsScenario::driveGeometryBuilder),
    {"user-exit-variable", "w", true, DriveContourBuilderClass,
     [](Scenario& s, Args a, int) {
         s.part<DrivePanelsScenario>().userExitVariable = a.text(0);
         return std::string();
     }},
    {"user-exit-error", "i", true, DriveContourBuilderClass,
     [](Scenario& s, Args a, int) {
         // Only 0 is refused, so negative codes are accepted. That leaves the empty optional as
         // the one way to say that the user exit does not fail.
         if (a.integer(0) == 0)
             return std::string("an error code is not 0");
         s.part<DrivePanelsScenario>().userExitError = a.integer(0);
         return std::string();
     }},
    drive_integer("drive-method-index", DriveContourBuilderClass, 0, 17, &DrivePanelsScenario::driveMethodIndex),
    {"blades", "W", true, DriveContourBuilderClass,
     [](Scenario& s, Args a, int) {
         // Blades and hubs are read by separate lines but applied by a single call, so either may
         // be declared without the other.
         s.part<DrivePanelsScenario>().blades = words(a);
         return std::string();
     }},
    {"hubs", "W", true, DriveContourBuilderClass,
     [](Scenario& s, Args a, int) {
         s.part<DrivePanelsScenario>().hubs = words(a);
         return std::string();
     }},
    {"blade-toolkit", "i", true, DriveContourBuilderClass,
     [](Scenario& s, Args a, int) {
         // Any whole number is stored; unlike its neighbours, this setting has no range of its
         // own.
         s.part<DrivePanelsScenario>().bladeToolkit = a.integer(0);
         return std::string();
     }},
    drive_integer("blade-pick", DriveContourBuilderClass, 1, 6, &DrivePanelsScenario::bladePick),
    drive_integer("blade-start", DriveContourBuilderClass, 0, 6, &DrivePanelsScenario::bladeStart),
    drive_integer("blade-cut-pattern", DriveContourBuilderClass, 0, 32, &DrivePanelsScenario::bladeCutPattern),
    drive_integer("blade-cut-direction", DriveContourBuilderClass, 0, 4, &DrivePanelsScenario::bladeCutDirection),
    drive_integer("blade-sides", DriveContourBuilderClass, 0, 7, &DrivePanelsScenario::bladeSides),
    drive_integer("blade-splitters", DriveContourBuilderClass, 0, 100, &DrivePanelsScenario::bladeSplitters),
    {"blade-edge-point", "w i", false, DriveContourBuilderClass,
     [](Scenario& s, Args a, int) {
         // The index follows the order of the list: leading is 0, trailing is 1, and a negative
         // result means neither word. The branch that chooses the field relies on this order, so
         // "trailing 1" sets trailingEdgePoint to 1.
         const int edge = word_index(a.text(0), {"leading", "trailing"});
         if (edge < 0)
             return not_one_of("a blade edge (leading, trailing)", a.text(0));
         // Checked before the field is chosen, so a bad point leaves both edges as they were. As
         // the setting may be repeated, one line can serve each edge, and a second line for the
         // same edge replaces the first.
         if (a.integer(1) < 0 || a.integer(1) > 1)
             return std::string("an edge point is 0 or 1: ") + a.text(1);
         (edge == 0 ? s.part<DrivePanelsScenario>().leadingEdgePoint
                    : s.part<DrivePanelsScenario>().trailingEdgePoint) = a.integer(1);
         return std::string();
     }},
    drive_integer("blade-edge-definition", DriveContourBuilderClass, 0, 1, &DrivePanelsScenario::edgeDefinition),
    drive_integer("blend-drive-mode", DriveContourBuilderClass, 0, 1, &DrivePanelsScenario::blendDriveMode),
    drive_integer("cut-band", DriveContourBuilderClass, 0, 1, &DrivePanelsScenario::cutBand),
    drive_flag("angle-trimming", nullptr, &DrivePanelsScenario::angleTrimming),
    streamline_integer("streamline-selection", 0, 1, &artisan::StreamlineSetup::selectionMethod),
    streamline_integer("streamline-tool-position", 0, 2, &artisan::StreamlineSetup::toolPosition),
    streamline_integer("streamline-auto-status", 0, 2, &artisan::StreamlineSetup::autoStatus),
    streamline_integer("streamline-from-init", 0, 2, &artisan::StreamlineSetup::fromInit),
    streamline_integer("streamline-candidates", 0, 20, &artisan::StreamlineSetup::candidates),
    {"streamline-contact", "b", true, StreamlineBuilderClass,
     [](Scenario& s, Args a, int) {
         DrivePanelsScenario& drive = s.part<DrivePanelsScenario>();
         drive.streamline = true;
         drive.streamlineSetup.contact = a.flag(0);
         return std::string();
     }},
    {"streamline-percentages", "n n n n", true, StreamlineBuilderClass,
     [](Scenario& s, Args a, int) {
         DrivePanelsScenario& drive = s.part<DrivePanelsScenario>();
         drive.streamline = true;
         // The format asks for exactly four numbers, which is what lets the loop read indices 0 to
         // 3 without testing that they are there.
         for (int i = 0; i < 4; ++i)
             drive.streamlineSetup.percentages[i] = a.number(static_cast<std::size_t>(i));
         return std::string();
     }},
    streamline_section("streamline-flow", &artisan::StreamlineSetup::flow),
    streamline_section("streamline-cross", &artisan::StreamlineSetup::cross),
    streamline_found("streamline-auto-flow", &artisan::StreamlineSetup::autoFlow),
    streamline_found("streamline-auto-cross", &artisan::StreamlineSetup::autoCross),
    {"streamline-grid", "I", true, StreamlineBuilderClass,
     [](Scenario& s, Args a, int) {
         DrivePanelsScenario& drive = s.part<DrivePanelsScenario>();
         drive.streamline = true;
         // The line may hold any number of sides, and their order is kept: "1 3 2" gives three
         // entries. Each has to be 1 to 4.
         for (std::size_t i = 0; a.has(i); ++i) {
             if (a.integer(i) < 1 || a.integer(i) > 4)
                 return std::string("a surface's side is 1 to 4: ") + a.text(i);
             drive.streamlineSetup.gridSides.push_back(a.integer(i));
         }
         return std::string();
     }},
    {"streamline-pick", "i i", true, StreamlineBuilderClass,
     [](Scenario& s, Args a, int) {
         // Kept beside the streamline setup, not in it, because it is applied by a call of its
         // own. The two numbers have no range check, and the line does not raise drive.streamline.
         s.part<DrivePanelsScenario>().streamlinePick = std::make_pair(a.integer(0), a.integer(1));
         return std::string();
     }},
};

const ScenarioAnswerNames drivePanelsAnswerNames = {"SectionCollection",         "CAM.DmCurveBuilder",
                                                    "UI_VEC_select_one",         "UI_CAM_display_select_cut_dir",
                                                    "ui_scop__edit_drive_geom", "ui_scop__reselect_drive_geom"};

// The multi-blade builder of the operation's drive method, or null.
DPB::Blade* blade_of(DPB::SurfaceContourBuilder* builder)
{
    // Asks for the kinds in a fixed order, rough, hub, blade finish and then blend, and takes the
    // first that exists. The last one is returned untested, so null comes out when the operation
    // has none of the four.
    if (DPB::Blade* rough = builder->GetBladeRough())
        return rough;
    if (DPB::Blade* hub = builder->GetHubFinish())
        return hub;
    if (DPB::BladeFinish* finish = builder->GetBladeFinish())
        return finish;
    return builder->GetBlendFinish();
}

// Each value is written only if its line was given, so the blade builder keeps its own values for
// the rest. An operation without a multi-blade method leaves at once, and the blade lines then
// have no effect.
void set_up_blade(DPB::SurfaceContourBuilder* builder, const DrivePanelsScenario& drive)
{
    DPB::Blade* blade = blade_of(builder);
    if (!blade)
        return;
    // Two similar settings go to different objects: the start is a property of the cut direction
    // sub-builder, whereas the cut direction itself, further down, is a property of the blade.
    if (drive.bladeStart)
        blade->GetCutDirection()->SetProperty("cut_start", *drive.bladeStart);
    if (drive.bladeCutPattern)
        blade->GetCutPatternBuilder()->SetCutPattern(*drive.bladeCutPattern);
    if (drive.bladeCutDirection)
        blade->SetProperty("cut_direction", *drive.bladeCutDirection);
    if (drive.leadingEdgePoint)
        blade->GetLeadingEdge()->SetProperty("blade_edge_point", *drive.leadingEdgePoint);
    if (drive.trailingEdgePoint)
        blade->GetTrailingEdge()->SetProperty("blade_edge_point", *drive.trailingEdgePoint);
    if (drive.edgeDefinition)
        blade->GetTrailingEdge()->SetProperty("edge_definition", *drive.edgeDefinition);
    // Sides, splitters, drive mode and cut band exist from BladeFinish on. For any other blade the
    // function ends here, and those four settings are passed over without a message.
    auto* finish = dynamic_cast<DPB::BladeFinish*>(blade);
    if (!finish)
        return;
    if (drive.bladeSides)
        finish->GetCutSides()->SetProperty("side", *drive.bladeSides);
    if (drive.bladeSplitters)
        finish->SetSplitterCount(*drive.bladeSplitters);
    // A blend gets this far because it has also passed the cast to BladeFinish, so it takes the
    // sides and splitters above as well. For a plain blade finish the cast gives null, which both
    // conditions below test first.
    auto* blend = dynamic_cast<DPB::BlendFinish*>(blade);
    if (blend && drive.blendDriveMode)
        blend->GetDriveMode()->SetProperty("mode", *drive.blendDriveMode);
    if (blend && drive.cutBand)
        blend->GetCutBand()->SetProperty("type", *drive.cutBand);
}

void set_up_drive_panels(HostSetup& host, DPB::SurfaceContourBuilder* builder, const DrivePanelsScenario& drive)
{
    // The cast gives null both for missing cut parameters and for those of another kind, so the
    // parameter object is handed only to milling cut parameters.
    if (auto* cut = dynamic_cast<DPB::MillCutParameters*>(builder->GetCutParameters()))
        cut->SetParamObject(host.param());
    DPB::ProjVecCiBuilder* projection = builder->GetProjVecBuilder();
    if (drive.projectionType)
        projection->SetType(*drive.projectionType);
    if (drive.projectionKeepAll)
        projection->SetKeepAllTypes(*drive.projectionKeepAll);
    if (drive.projectionAutoChange)
        projection->SetAllowAutoChange(*drive.projectionAutoChange);
    if (drive.projectionAxisCode)
        projection->SetAxisCode(*drive.projectionAxisCode);
    if (drive.driveGeometryBuilder)
        builder->OfferDriveGeometryBuilder(*drive.driveGeometryBuilder);
    // Has to come before set_up_blade at the end of this function, which works on the multi-blade
    // builder that belongs to the operation's drive method.
    if (drive.driveMethodIndex)
        builder->SetDriveMethodIndex(*drive.driveMethodIndex);
    // This goes to the host's parameter object instead of the builder.
    if (drive.fixedToolAxis)
        contora::set_fixed_tool_axis(host.param(), *drive.fixedToolAxis);
    if (drive.userExitError)
        contora::script_user_exit_error(*drive.userExitError);
    // The processor is reached through the parameter object, which must be an SCOPR for that. If
    // it is not, or if the operation has no processor, the pointer is null and tool-axis-data,
    // drive-geometry and user-exit-variable are skipped without a message.
    auto* operation = dynamic_cast<Velkor::SCOPR*>(host.param());
    if (Velkor::DPM* processor = operation ? SCOPR_ask_dpm(operation) : nullptr) {
        if (drive.toolAxisData)
            pathcalc::set_tool_axis_data(processor, *drive.toolAxisData);
        if (drive.driveGeometry)
            contora::set_drive_geometry(processor, *drive.driveGeometry);
        if (drive.userExitVariable)
            contora::set_user_exit_variable(processor, *drive.userExitVariable);
    }
    // One filled list is enough, and the other is then passed empty. With neither declared the
    // call is left out, so no blade geometry is set from here.
    if (!drive.blades.empty() || !drive.hubs.empty())
        pathcalc::set_blade_geometry(host.param(), drive.blades, drive.hubs);
    if (drive.bladeToolkit)
        pathcalc::script_blade_toolkit(*drive.bladeToolkit);
    // Given ahead of time as the answer to a later vector pick; the range 1 to 6 was already
    // checked when the line was read.
    if (drive.bladePick)
        pathcalc::script_vector_pick(*drive.bladePick);
    // Kept last, after the drive method index has been set.
    set_up_blade(builder, drive);
}

// The streamline dialog opens on the operation as the surface-contour dialog
// opens it: a data object without a builder, which the dialog asks of
// "CAM.OperationCollection".
void set_up_streamline(HostSetup& host, const DrivePanelsScenario& drive)
{
    // Called without looking at drive.streamline, so a scenario with no streamline lines hands
    // over the default setup, and nothing from an earlier call is left standing.
    artisan::set_streamline_setup(drive.streamlineSetup);
    if (drive.streamlinePick)
        artisan::script_cut_direction_pick(drive.streamlinePick->first, drive.streamlinePick->second);
    // The object is filled completely, with the parameter object, item list and texts, before it
    // is handed over as the init data, so the dialog does not open on a half-filled one.
    auto* data = host.make<Velkor::CamUI::CstdDataObject>("Velkor::CamUI::CstdDataObject");
    data->SetParamObject(host.param());
    data->SetItemList(host.item_list());
    data->SetTitle("Streamline Drive Method");
    data->SetCue("Select Flow and Cross");
    data->SetHelpContext("UI_CAM_STREAMLINE_DRIVE_METHOD");
    host.set_init_data(data);
}

// The streamline dialog edits the builder "CAM.OperationCollection" makes for it.
const DialogFamilies drivePanelsDialogFamilies = {
    {"Velkor::CamUI::DPMItp", StreamlineBuilderClass, StreamlineBuilderClass, false},
};

// Runs at the host moment, as it needs the host's parameter object and item list and, for
// streamlines, sets the init data that the dialog opens on.
const HostSetupSteps drivePanelsSetupSteps = {
    {SetupMoment::Host, "drive-panels",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         const DrivePanelsScenario& drive = scenario.part<DrivePanelsScenario>();
         // Only a declared true writes the variable. A declared false acts like a missing line and
         // leaves the environment as it is; it does not clear the variable. This comes before the
         // class tests because the setting belongs to no particular builder.
         if (drive.angleTrimming && *drive.angleTrimming)
             kernos::set_env("VQII_CAM_5AXIS_ENABLE_ANGLE_TRIMMING", "1");
         // The step may be called with other builders too, and these two tests let them pass
         // untouched. The cast below is valid only because the registry has confirmed the class.
         if (Velkor::OM::registry::is_a(builder, DriveContourBuilderClass))
             set_up_drive_panels(host, static_cast<DPB::SurfaceContourBuilder*>(builder), drive);
         if (Velkor::OM::registry::is_a(builder, StreamlineBuilderClass))
             set_up_streamline(host, drive);
     }},
};

} // namespace

} // namespace hostprogram
