// The surface-contour dialog's own values: where the area-milling stepover
// applies, the cleanup type and the kind of the operation's tool-axis
// parameters. Applied after the surface-contour set-up, on its drive method.
#include <optional>
#include <string>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/Stepover.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "contora/BoundaryDrive.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

// Each value stays empty until its setting is given, and the set-up step skips empty ones, so a
// scenario that names only cleanup-type leaves the stepover and the tool-axis type as they were.
struct SurfaceContourDialogScenario {
    std::optional<int> areaStepoverApplied;
    std::optional<int> cleanupType;
    std::optional<int> toolAxisParameters;
};

constexpr const char* ScDialogBuilderClass = "Velkor::CamBuilder::SurfaceContourBuilder";

// The pointer to member lets the three settings share one range check. Both ends are allowed: with
// most at 6, cleanup-type 6 is stored, while 7 stores nothing and returns "cleanup-type takes 0 to
// 6: 7". An empty return means the value was kept.
std::string store_sc_dialog_value(Scenario& s, Args a, std::optional<int> SurfaceContourDialogScenario::*value,
                                  int most, const char* what)
{
    if (a.integer(0) < 0 || a.integer(0) > most)
        return std::string(what) + " takes 0 to " + std::to_string(most) + ": " + a.text(0);
    s.part<SurfaceContourDialogScenario>().*value = a.integer(0);
    return {};
}

const ScenarioSettings surfaceContourDialogScenarioSettings = {
    {"area-stepover-applied", "i", true, ScDialogBuilderClass,
     [](Scenario& s, Args a, int) {
         return store_sc_dialog_value(s, a, &SurfaceContourDialogScenario::areaStepoverApplied, 1,
                                      "area-stepover-applied");
     }},
    {"cleanup-type", "i", true, ScDialogBuilderClass,
     [](Scenario& s, Args a, int) {
         return store_sc_dialog_value(s, a, &SurfaceContourDialogScenario::cleanupType, 6, "cleanup-type");
     }},
    {"tool-axis-parameters", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         return store_sc_dialog_value(s, a, &SurfaceContourDialogScenario::toolAxisParameters, 10,
                                      "tool-axis-parameters");
     }},
};

const HostSetupSteps surfaceContourDialogSetupSteps = {
    {SetupMoment::Builder, "surface-contour-dialog",
     [](HostSetup& host, Velkor::OM::Object* object, const Scenario& scenario) {
         const auto& values = scenario.part<SurfaceContourDialogScenario>();
         // This comes before the class check because it works on the host's parameters and not on
         // the builder, so it also takes effect for an object of another class. Without parameters
         // it is skipped.
         if (values.toolAxisParameters && host.param())
             contora::set_tool_axis_type(host.param(), *values.toolAxisParameters);
         // The cast below is static and checks nothing itself, so an object of another class has
         // to leave here.
         if (!Velkor::OM::registry::is_a(object, ScDialogBuilderClass))
             return;
         auto* builder = static_cast<Velkor::CamBuilder::SurfaceContourBuilder*>(object);
         if (values.areaStepoverApplied)
             builder->GetDmAmBuilder()->GetStepoverBuilder()->SetAppliedOption(*values.areaStepoverApplied);
         if (values.cleanupType)
             builder->SetCleanupType(*values.cleanupType);
     }},
};

} // namespace

} // namespace hostprogram
