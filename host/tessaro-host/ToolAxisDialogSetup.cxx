// The host state of the tool-axis sub-dialogs and of the tool tilt that a
// scenario declares: the sub-dialogs open on the variable tool axis of a
// surface-contour operation (its axis code and values come from the tool
// axis settings), whose drive method may have a milling tool of a given
// size; the tool tilt of a Z-level operation's milling cut parameters.
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "artisan/ToolAxisBuilders.hxx"
#include "contora/DriveMethod.hxx"
#include "kernos/Registry.hxx"
#include "machina/Cutter.hxx"
#include "machina/Geometry.hxx"
#include "machina/Param.hxx"
#include "machina/Turning.hxx"

namespace hostprogram {

namespace {

struct ToolAxisDialogScenario {
    std::optional<std::pair<double, double>> driveToolSize; // diameter, lower radius
    struct Tilt {
        int direction = 0;
        int angleType = 0;
        double angle = 0.0;
    };
    std::optional<Tilt> tilt;
    std::optional<double> wallHeight;
};

constexpr const char* AxisDialogContourClass = "Velkor::CamBuilder::SurfaceContourBuilder";
constexpr const char* TiltOperationClass = "Velkor::CamBuilder::PlanarOperationBuilder";

// The sub-dialogs get the variable tool axis the scenario declares with the tool-axis settings.
bool DeclaresVariableAxis(const Scenario& scenario)
{
    for (const Scenario::Use& use : scenario.uses)
        if (use.keyword == "variable-axis" || use.keyword == "variable-axis-value")
            return true;
    return false;
}

void GiveDriveMethodATool(HostSetup& host, std::pair<double, double> size)
{
    Velkor::PARAM* param = host.param();
    if (!Velkor::OM::registry::is_a(param, "Velkor::SCOPR"))
        return;
    auto* operation = static_cast<Velkor::SCOPR*>(param);
    Velkor::DPM* driveMethod = SCOPR_ask_dpm(operation);
    if (!driveMethod)
        driveMethod = contora::set_drive_method(param, SCOPR_ask_dpm_type(operation), true);
    auto* tool = host.make<Velkor::CUTTER>("Velkor::CUTTER");
    tool->SetName("MILL");
    machina::set_tool_dimension(tool, "D", size.first);
    machina::set_tool_dimension(tool, "R1", size.second);
    driveMethod->SetTool(OM_ask_object_tag(tool));
}

void SetUpTilt(Velkor::CamBuilder::PlanarOperationBuilder* operation, const ToolAxisDialogScenario& scenario)
{
    Velkor::CamBuilder::MillCutParameters* cut = operation->GetMillCutParameters();
    // The collision check of the parameter dialog reads the same cut parameters.
    if (!operation->GetCutParameters())
        operation->SetCutParameters(cut);
    Velkor::CamBuilder::ToolAxisTiltBuilder* tilt = cut->GetToolAxisTilt();
    if (scenario.tilt) {
        tilt->SetProperty("type", scenario.tilt->direction);
        tilt->SetProperty("tilt_angle_type", scenario.tilt->angleType);
        tilt->SetProperty("angle", scenario.tilt->angle);
    }
    if (scenario.wallHeight)
        tilt->SetProperty("max_wall_height", *scenario.wallHeight);
}

void SetUpToolAxisDialogs(HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario)
{
    const bool contour = Velkor::OM::registry::is_a(builder, AxisDialogContourClass);
    // A family that hands the dialog its own data object replaces this.
    if (contour && DeclaresVariableAxis(scenario))
        host.set_init_data(static_cast<Velkor::CamBuilder::SurfaceContourBuilder*>(builder)->GetToolAxisVariable());
    if (!scenario.parts.count(std::type_index(typeid(ToolAxisDialogScenario))))
        return;
    const ToolAxisDialogScenario& dialogs = scenario.part<ToolAxisDialogScenario>();
    if (dialogs.driveToolSize)
        GiveDriveMethodATool(host, *dialogs.driveToolSize);
    if (Velkor::OM::registry::is_a(builder, TiltOperationClass))
        SetUpTilt(static_cast<Velkor::CamBuilder::PlanarOperationBuilder*>(builder), dialogs);
}

const ScenarioSettings toolAxisDialogScenarioSettings = {
    {"drive-tool-size", "n n", true, AxisDialogContourClass,
     [](Scenario& s, Args a, int) {
         if (a.number(0) <= 0.0 || a.number(1) < 0.0 || a.number(1) > a.number(0) / 2.0)
             return std::string("a milling tool: a diameter above 0, a lower radius from 0 to half of it");
         s.part<ToolAxisDialogScenario>().driveToolSize = std::make_pair(a.number(0), a.number(1));
         return std::string();
     }},
    {"tool-tilt", "i i n", true, TiltOperationClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 14)
             return std::string("not a tilt direction (0 to 14): ") + a.text(0);
         if (a.integer(1) < 0 || a.integer(1) > 1)
             return std::string("not a tilt angle type (0 automatic, 1 specify): ") + a.text(1);
         s.part<ToolAxisDialogScenario>().tilt = ToolAxisDialogScenario::Tilt{a.integer(0), a.integer(1), a.number(2)};
         return std::string();
     }},
    {"tool-tilt-wall-height", "n", true, TiltOperationClass,
     [](Scenario& s, Args a, int) {
         s.part<ToolAxisDialogScenario>().wallHeight = a.number(0);
         return std::string();
     }},
};

// The sub-dialogs run on the variable tool axis of a surface-contour operation.
const DialogFamilies toolAxisDialogFamilies = {
    {"Velkor::CamUI::ToolAxisLine", AxisDialogContourClass, AxisDialogContourClass, false},
    {"Velkor::CamUI::RelativeToVector", AxisDialogContourClass, AxisDialogContourClass, false},
    {"Velkor::CamUI::RelativeToPart", AxisDialogContourClass, AxisDialogContourClass, false},
    {"Velkor::CamUI::ToolAxis4AxisNormal", AxisDialogContourClass, AxisDialogContourClass, false},
    {"Velkor::CamUI::ToolAxis4AxisRelative", AxisDialogContourClass, AxisDialogContourClass, false},
    {"Velkor::CamUI::ToolAxisDual4Axis", AxisDialogContourClass, AxisDialogContourClass, false},
    {"Velkor::CamUI::OptimizedToDrive", AxisDialogContourClass, AxisDialogContourClass, false},
};

const HostSetupSteps toolAxisDialogSetupSteps = {
    {SetupMoment::Host, "tool-axis-dialogs",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         SetUpToolAxisDialogs(host, builder, scenario);
     }},
};

} // namespace

} // namespace hostprogram
