// What cylinder milling, thread milling, hole making and the machine-control
// and user-defined operation dialogs add to tessaro-host: the builders they
// open on; the cut parameters and non-cutting moves of hole machining the
// milling builders hold; the tool class the hole-making query works with;
// and the user-defined operation's exit name.
#include <optional>
#include <string>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/HoleMakingBuilder.hxx"
#include "artisan/HoleMillingBuilders.hxx"
#include "artisan/NcmHoleMachiningBuilders.hxx"
#include "kernos/Registry.hxx"
#include "machina/HoleMakingQueries.hxx"

namespace hostprogram {

namespace {

namespace HB = Velkor::CamBuilder;

// The host state of these dialogs that a scenario declares.
struct HoleOperationsScenario {
    // Holding a non-cutting builder is the default; only hole-non-cutting with a false flag makes
    // a milling builder go without.
    bool nonCutting = true;
    // Left empty, the parameter object keeps whatever tool class it already has, since the step
    // writes only when a value is present.
    std::optional<std::string> toolClass;
    std::optional<std::string> exitName;
};

// The null test comes first, so a builder with no cut parameters answers false and gets a set made
// for it.
bool HoldsCutParametersOf(const HB::ParamBuilder& builder, const char* cutClass)
{
    return builder.GetCutParameters() && Velkor::OM::registry::is_a(builder.GetCutParameters(), cutClass);
}

// Runs for every builder the host opens on, so each block tests the class itself and a builder of
// another family passes through with nothing changed.
void set_up_hole_operations(HostSetup& host, Velkor::OM::Object* object, const HoleOperationsScenario& hole)
{
    using Velkor::OM::registry::is_a;
    if (is_a(object, "Velkor::CamBuilder::HoleMillingBuilder")) {
        auto* builder = static_cast<HB::HoleMillingBuilder*>(object);
        const bool cylinder = is_a(object, "Velkor::CamBuilder::CylinderMillingBuilder");
        // The class test decides between two cases only: a hole milling builder that is not a
        // cylinder one gets the thread milling parameters and the general hole machining moves.
        const char* cutClass = cylinder ? "Velkor::CamBuilder::CylinderMillingCutParameters"
                                        : "Velkor::CamBuilder::ThreadMillingCutParameters";
        // Cut parameters of the wrong class are replaced as well as absent ones. Hole making below
        // is less strict and keeps any set it finds.
        if (!HoldsCutParametersOf(*builder, cutClass))
            builder->SetCutParameters(host.make<HB::CutParameters>(cutClass));
        // The builder deletes what it holds.
        if (hole.nonCutting)
            builder->HoldNonCuttingBuilder(host_create<HB::NcmHoleMachining>(
                cylinder ? "Velkor::CamBuilder::NcmCylinderMachining" : "Velkor::CamBuilder::NcmHoleMachining"));
    }
    if (is_a(object, "Velkor::CamBuilder::HoleMakingBuilder")) {
        auto* builder = static_cast<HB::HoleMakingBuilder*>(object);
        if (!builder->GetCutParameters())
            builder->SetCutParameters(host.make<HB::CutParameters>("Velkor::CamBuilder::MillCutParameters"));
    }
    // The tool class goes on the parameter object, not on the builder, so it takes effect
    // whichever builder class the dialog opens on.
    if (hole.toolClass && host.param())
        machina::set_tool_class(host.param(), *hole.toolClass);
    // The name travels as a plain builder property, env_var_name, which is why the cast stops at
    // ParamBuilder although the test asks for the derived class.
    if (hole.exitName && is_a(object, "Velkor::CamBuilder::UserDefinedOprBuilder"))
        static_cast<HB::ParamBuilder*>(object)->SetProperty("env_var_name", *hole.exitName);
}

// Each handler only stores its argument in this file's part of the scenario and returns an empty
// string; nothing touches a builder until the setup step runs. Repeating a keyword overwrites the
// earlier value.
const ScenarioSettings holeOperationsScenarioSettings = {
    {"hole-non-cutting", "b", true, "Velkor::CamBuilder::HoleMillingBuilder",
     [](Scenario& s, Args a, int) {
         s.part<HoleOperationsScenario>().nonCutting = a.flag(0);
         return std::string();
     }},
    {"tool-class", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<HoleOperationsScenario>().toolClass = a.text(0);
         return std::string();
     }},
    {"exit-name", "w", true, "Velkor::CamBuilder::UserDefinedOprBuilder",
     [](Scenario& s, Args a, int) {
         s.part<HoleOperationsScenario>().exitName = a.text(0);
         return std::string();
     }},
};

const ScenarioAnswerNames holeOperationsAnswerNames = {"UI_HMOP_query_dialog"};

// Base and default builder are the same class in each row, so a scenario may name a different
// builder only if it derives from that default. The closing true has the dialog open on a data
// object wrapped round the builder.
const DialogFamilies holeOperationsDialogFamilies = {
    {"Velkor::CamUI::CylinderMilling", "Velkor::CamBuilder::CylinderMillingBuilder",
     "Velkor::CamBuilder::CylinderMillingBuilder", true},
    {"Velkor::CamUI::ThreadMilling", "Velkor::CamBuilder::ThreadMillingBuilder",
     "Velkor::CamBuilder::ThreadMillingBuilder", true},
    {"Velkor::CamUI::HoleMaking", "Velkor::CamBuilder::HoleMakingBuilder", "Velkor::CamBuilder::HoleMakingBuilder",
     true},
    {"Velkor::CamUI::MillMachineControl", "Velkor::CamBuilder::MillMachineControlBuilder",
     "Velkor::CamBuilder::MillMachineControlBuilder", true},
    {"Velkor::CamUI::UserDefinedOpr", "Velkor::CamBuilder::UserDefinedOprBuilder",
     "Velkor::CamBuilder::UserDefinedOprBuilder", true},
};

// The Builder moment comes after the general builder setup, so the step sees the parameter object
// and any cut parameters the scenario asked for, and before the data object is made.
const HostSetupSteps holeOperationsSetupSteps = {
    {SetupMoment::Builder, "hole-operations",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_hole_operations(host, builder, scenario.part<HoleOperationsScenario>());
     }},
};

} // namespace

} // namespace hostprogram
