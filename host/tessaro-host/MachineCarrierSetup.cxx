// The host state of the tool pocket and turret groups that a scenario
// declares: the pocket's stored holding-system names and register modes, a
// carrier's channels, the turret's type string and work plane; a group
// opened without its builder; the dialog family of each.
#include <optional>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/MachineCarrierBuilders.hxx"
#include "framecalc/Csys.hxx"
#include "kernos/Registry.hxx"
#include "machina/Cutter.hxx"
#include "navis/DataObject.hxx"

namespace hostprogram {

namespace {

namespace CB = Velkor::CamBuilder;

// Scenario lines for pockets and turrets fill one shared CarrierScenario, and the builder step
// hands it to set_up_carrier. That function writes the holding-system names and the type string to
// the host's parameter object, then sets channels, modes and work plane on the builder itself,
// choosing by its class. Channels are common to both kinds of carrier; the other values matter to
// one kind only.
constexpr const char* PocketBuilderClass = "Velkor::CamBuilder::MachinePocketGroupBuilder";
constexpr const char* TurretBuilderClass = "Velkor::CamBuilder::MachineTurretGroupBuilder";
constexpr std::size_t MaximumCarrierNames = 50;
constexpr std::size_t MaximumCarrierName = 132;
constexpr int CarrierHoldingSystemNames = 2029;
constexpr int CarrierTypeString = 2015;

// The optional members tell a value that was declared from one that was not, so a declared 0 or an
// empty type string still counts as declared.
struct CarrierScenario {
    std::vector<std::string> holdingSystems;
    std::vector<std::string> channels;
    // Zero-based index into `channels`.
    int currentChannel = 0;
    std::optional<int> adjustMode;
    std::optional<int> cutcomMode;
    std::optional<std::string> turretType;
    std::optional<int> workPlaneType;
    bool workPlane = false;
};

CarrierScenario& carrier_of(Scenario& s) { return s.part<CarrierScenario>(); }

// Each name a word of 1 to 132 bytes, at most 50 of them.
std::string read_carrier_names(Args a, std::size_t from, std::vector<std::string>& names)
{
    // `from` must not exceed the argument count, since the subtraction is unsigned. For
    // `carrier-channels`, where `from` is 1, 51 arguments are 50 names and pass; 52 are refused.
    if (a.size() - from > MaximumCarrierNames)
        return "at most 50 names";
    for (std::size_t i = from; i < a.size(); ++i) {
        if (a.text(i).empty() || a.text(i).size() > MaximumCarrierName)
            return "a name has 1 to 132 bytes";
        names.push_back(a.text(i));
    }
    return {};
}

const ScenarioSettings carrierScenarioSettings = {
    {"pocket-holding-systems", "W", true, PocketBuilderClass,
     [](Scenario& s, Args a, int) { return read_carrier_names(a, 0, carrier_of(s).holdingSystems); }},
    {"pocket-register-modes", "i i", true, PocketBuilderClass,
     [](Scenario& s, Args a, int) {
         carrier_of(s).adjustMode = a.integer(0, 0, 1);
         carrier_of(s).cutcomMode = a.integer(1, 0, 1);
         return std::string();
     }},
    {"carrier-channels", "i W", true, nullptr,
     [](Scenario& s, Args a, int) {
         CarrierScenario& carrier = carrier_of(s);
         std::string problem = read_carrier_names(a, 1, carrier.channels);
         // The index is the first word but is read last, because its upper bound depends on how
         // many names were stored: three channels allow 0 to 2.
         if (problem.empty())
             carrier.currentChannel = a.integer(0, 0, static_cast<int>(carrier.channels.size()) - 1);
         return problem;
     }},
    {"turret-type", "w", true, TurretBuilderClass,
     [](Scenario& s, Args a, int) {
         if (a.text(0).size() > MaximumCarrierName)
             return std::string("a type string has at most 132 bytes");
         carrier_of(s).turretType = a.text(0);
         return std::string();
     }},
    {"turret-work-plane", "i", true, TurretBuilderClass,
     [](Scenario& s, Args a, int) {
         // The flag records that a plane is wanted at all, so type 0 on the line differs from
         // having no line.
         carrier_of(s).workPlane = true;
         carrier_of(s).workPlaneType = a.integer(0, 0, 1);
         return std::string();
     }},
    // `without-builder`, by the carriers' name.
    {"carrier-without-builder", "", true, nullptr,
     [](Scenario& s, Args, int line) { return open_without_builder(s, line); }},
};

// Works in two independent parts: values kept in the parameter object, then values set through the
// builder's own methods. The second part runs even when the host has no parameter object.
void set_up_carrier(HostSetup& host, Velkor::OM::Object* object, const CarrierScenario& scenario)
{
    if (Velkor::PARAM* param = host.param()) {
        // An empty list leaves the stored parameter as it is instead of overwriting it with
        // nothing.
        if (!scenario.holdingSystems.empty())
            artisan::set_string_list(param, CarrierHoldingSystemNames, scenario.holdingSystems);
        if (scenario.turretType)
            PARAM_set_string(param, CarrierTypeString, scenario.turretType->c_str());
    }
    // The class test is what makes the cast below valid. An object of neither class gets no
    // channels, modes or plane.
    if (Velkor::OM::registry::is_a(object, PocketBuilderClass)) {
        auto* pocket = static_cast<CB::MachinePocketGroupBuilder*>(object);
        // Called even when no line declared channels; the builder then receives an empty list and
        // index 0. Undeclared modes likewise become 0.
        pocket->SetChannels(scenario.channels, scenario.currentChannel);
        pocket->SetAdjustMode(scenario.adjustMode.value_or(0));
        pocket->SetCutcomMode(scenario.cutcomMode.value_or(0));
    } else if (Velkor::OM::registry::is_a(object, TurretBuilderClass)) {
        auto* turret = static_cast<CB::MachineTurretGroupBuilder*>(object);
        turret->SetChannels(scenario.channels, scenario.currentChannel);
        if (scenario.workPlane) {
            // A fixed plane: its origin has three different coordinates and its axes are the unit
            // vectors, so it is shifted but not turned.
            const double origin[3] = {10, 20, 30};
            const double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
            turret->SetMctTurrentWplTag(framecalc::make_csys(origin, axes));
            turret->SetWorkPlaneType(scenario.workPlaneType.value_or(0));
        }
    }
}

// Runs at the builder moment because set_up_carrier works on the builder object it is given.
const HostSetupSteps carrierSetupSteps = {
    {SetupMoment::Builder, "carriers",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_carrier(host, builder, scenario.part<CarrierScenario>());
     }},
};

const DialogFamilies carrierDialogFamilies = {
    {"Velkor::CamUI::MachinePocketGroup", PocketBuilderClass, PocketBuilderClass, true},
    {"Velkor::CamUI::MachineTurretGroup", TurretBuilderClass, TurretBuilderClass, true},
};

} // namespace

} // namespace hostprogram
