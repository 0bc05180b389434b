// "Path Generation" as the host opens it while it generates a tool path: on
// the pause data object of the generation (machina/PauseDataObject.hxx),
// whose object is the scenario's parameter object (an operation, `param
// Velkor::PMOP ...`, or an optimisation group, `param Velkor::NCOPTIM ...`)
// unless `pause-object off` leaves it without one.
#include <optional>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "machina/Operation.hxx"
#include "machina/PauseDataObject.hxx"

namespace hostprogram {

namespace {

constexpr const char* PauseDialog = "Velkor::CamUI::Pause";

struct PauseScenario {
    int mode = 0;
    int kind = 0;
    bool uncutRegions = false;
    double overlap = 0.0;
    // The six display settings in the dialog's order, on or off.
    std::vector<bool> flags = std::vector<bool>(6, false);
    bool withObject = true;
    std::optional<bool> confirmReplace;
};

std::string read_pause_flags(Scenario& s, Args a)
{
    PauseScenario& pause = s.part<PauseScenario>();
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int flag = word_index(a.text(i), {"cut-regions", "uncut-regions", "pause", "refresh", "accept", "continue"});
        if (flag < 0)
            return not_one_of("display setting (cut-regions, uncut-regions, pause, refresh, accept, continue)",
                              a.text(i));
        pause.flags[static_cast<std::size_t>(flag)] = true;
    }
    return std::string();
}

const ScenarioSettings pauseScenarioSettings = {
    {"pause-mode", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<PauseScenario>().mode = a.integer(0, 0, 2);
         return std::string();
     }},
    {"pause-kind", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<PauseScenario>().kind = a.integer(0);
         return std::string();
     }},
    {"pause-uncut-regions", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<PauseScenario>().uncutRegions = a.flag(0);
         return std::string();
     }},
    {"pause-overlap", "n", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<PauseScenario>().overlap = a.number(0);
         return std::string();
     }},
    {"pause-on", "W", true, nullptr, [](Scenario& s, Args a, int) { return read_pause_flags(s, a); }},
    {"pause-object", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<PauseScenario>().withObject = a.flag(0);
         return std::string();
     }},
    {"pause-confirm-replace", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<PauseScenario>().confirmReplace = a.flag(0);
         return std::string();
     }},
};

const HostSetupSteps pauseSetupSteps = {
    {SetupMoment::Open, "pause-data",
     [](HostSetup& host, Velkor::OM::Object*, const Scenario& scenario) {
         if (host.dialog_class() != PauseDialog)
             return;
         const PauseScenario& pause = scenario.part<PauseScenario>();
         auto* data = host.make<Velkor::Cam::PauseDataObject>("Velkor::Cam::PauseDataObject");
         data->SetMode(pause.mode);
         data->SetOperationKind(pause.kind);
         data->SetUncutRegions(pause.uncutRegions);
         data->Preset(pause.flags[0], pause.flags[1], pause.flags[2], pause.flags[3], pause.flags[4], pause.flags[5],
                      pause.overlap);
         if (pause.withObject)
             data->SetObject(host.param());
         if (pause.confirmReplace && host.param())
             machina::set_confirm_uncut_replace(host.param(), *pause.confirmReplace);
         host.set_init_data(data);
     }},
};

// The host's own generation hands the dialog its data object, not a builder.
const DialogFamilies pauseDialogFamilies = {
    {PauseDialog, "Velkor::CamBuilder::CamBuilder", "Velkor::CamBuilder::CamBuilder", false},
};

} // namespace

} // namespace hostprogram
