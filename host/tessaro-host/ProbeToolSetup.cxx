// The host state of the probe tool dialog that a scenario declares: the
// inspection application, in which the probe and its tracking points come
// from the inspection interfaces; and the dialog's family. The probe's
// junction, tracking points and faces are the solid tools' lines.
#include <string>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "simulo/Simulation.hxx"

namespace hostprogram {

namespace {

// What the probe tool settings declare (Scenario::part).
struct ProbeToolScenario {
    bool inspection = false;
};

const ScenarioSettings probeToolScenarioSettings = {
    {"inspection-application", "", true, nullptr,
     [](Scenario& s, Args, int) {
         s.part<ProbeToolScenario>().inspection = true;
         return std::string();
     }},
};

const HostSetupSteps probeToolSetupSteps = {
    {SetupMoment::Host, "probe-tool",
     [](HostSetup&, Velkor::OM::Object*, const Scenario& scenario) {
         if (scenario.part<ProbeToolScenario>().inspection)
             simulo::set_inspection_application(true);
     }},
};

const DialogFamilies probeToolDialogFamilies = {
    {"Velkor::CamUI::ProbeTool", "Velkor::CamBuilder::ProbeToolBuilder", "Velkor::CamBuilder::SolidToolBuilder", true},
};

} // namespace

} // namespace hostprogram
