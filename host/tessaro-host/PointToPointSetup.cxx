// What the point-to-point drilling dialog adds to tessaro-host: the builder
// it opens on, its cut parameters, the cycle the operation starts with (on
// the builder and in the legacy data) and the saved cycle mode (`clsave`).
#include <optional>
#include <string>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/DrillBuilders.hxx"
#include "kernos/Registry.hxx"
#include "machina/LegacyGlobals.hxx"
#include "machina/PointToPointLegacy.hxx"

namespace hostprogram {

namespace {

namespace PB = Velkor::CamBuilder;

// Each value stays empty unless the scenario has its line, and `set_up_point_to_point` then leaves
// the matching setting untouched.
struct PointToPointScenario {
    std::optional<int> cycle;
    std::optional<int> savedMode;
};

void set_up_point_to_point(HostSetup& host, Velkor::OM::Object* object, const PointToPointScenario& ptp)
{
    // Set before the class test below, so the saved mode reaches `clsave` for other builders too;
    // the cycle does not.
    if (ptp.savedMode)
        clsave.mode = *ptp.savedMode;
    // Guards the `static_cast` that follows, as this step may be handed a builder of another
    // class.
    if (!Velkor::OM::registry::is_a(object, "Velkor::CamBuilder::PointToPointBuilder"))
        return;
    auto* builder = static_cast<PB::PointToPointBuilder*>(object);
    // Cut parameters the builder already has are kept; new ones are made only when there are none.
    if (!builder->GetCutParameters())
        builder->SetCutParameters(host.make<PB::CutParameters>("Velkor::CamBuilder::MillCutParameters"));
    if (ptp.cycle) {
        // The same number goes to the builder and to the legacy data, so that both tell of one
        // cycle. The legacy half is skipped when the operation has no such data.
        builder->SetProperty("cycle_type", *ptp.cycle);
        if (PTPPS_s* data = PTPOP_ask_ptpps(host.param()))
            data->cycleType = *ptp.cycle;
    }
}

const ScenarioSettings pointToPointScenarioSettings = {
    {"ptp-cycle", "i", true, "Velkor::CamBuilder::PointToPointBuilder",
     [](Scenario& s, Args a, int) {
         // Both ends are allowed, so 13 passes and 14 is refused. The refusal returns before the
         // value is stored, leaving `cycle` as it was.
         if (a.integer(0) < 0 || a.integer(0) > 13)
             return std::string("a cycle is 0 to 13");
         s.part<PointToPointScenario>().cycle = a.integer(0);
         return std::string();
     }},
    {"ptp-saved-mode", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<PointToPointScenario>().savedMode = a.integer(0);
         return std::string();
     }},
};

const ScenarioAnswerNames pointToPointAnswerNames = {"pti010", "pti060", "UI_CAM_get_smart_vector"};

const DialogFamilies pointToPointDialogFamilies = {
    {"Velkor::CamUI::PointToPoint", "Velkor::CamBuilder::PointToPointBuilder",
     "Velkor::CamBuilder::PointToPointBuilder", true},
};

// Runs at the Builder moment because it works on the builder object handed to it.
const HostSetupSteps pointToPointSetupSteps = {
    {SetupMoment::Builder, "point-to-point",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_point_to_point(host, builder, scenario.part<PointToPointScenario>());
     }},
};

} // namespace

} // namespace hostprogram
