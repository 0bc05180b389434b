// The host state of "Part Mounting" that a scenario declares: the builder's
// positioning choice, layer option and layer, the setup's main MCS, the
// machine's part mount junction and whether the setup has a machine model.
// The machine's components come from the `machine-component` lines.
#include <optional>
#include <string>
#include <tuple>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/NcmctPartMountingBuilder.hxx"
#include "kernos/Registry.hxx"
#include "simulo/MachineModel.hxx"
#include "simulo/PartMounting.hxx"

namespace hostprogram {

namespace {

// Stores four independent settings for part mounting and applies them to the builder and the
// simulation model in one Host step. Each scenario line fills one optional member of
// PartMountingScenario, and the step applies just the members that were filled. The class name
// here ties together the `part-mounting` line, the step's type test and the dialog family. The
// junction is attached to a machine component looked up by name, so the components must exist
// before the step runs.
constexpr const char* PartMountingBuilderClass = "Velkor::CamBuilder::NcmctPartMountingBuilder";

struct PartMountingScenario {
    // Positioning, layer option and layer, in that order; the step reads them back by index.
    std::optional<std::tuple<int, int, int>> mounting;
    std::optional<int> mainMcs;
    // Component, junction name, coordinate system, valid.
    std::optional<std::tuple<std::string, std::string, int, bool>> junction;
    // Three states matter here: absent leaves the host as it is, while true and false are both
    // passed on.
    std::optional<bool> initialModel;
};

PartMountingScenario& part_mounting_of(Scenario& scenario) { return scenario.part<PartMountingScenario>(); }

const ScenarioSettings partMountingScenarioSettings = {
    {"part-mounting", "i i i", true, PartMountingBuilderClass,
     [](Scenario& s, Args a, int) {
         // The trailing arguments are bounds: 0 to 3 for positioning and for the layer option, 1
         // to 256 for the layer.
         part_mounting_of(s).mounting = std::make_tuple(a.integer(0, 0, 3), a.integer(1, 0, 3), a.integer(2, 1, 256));
         return std::string();
     }},
    {"main-mcs", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         part_mounting_of(s).mainMcs = a.integer(0, 0);
         return std::string();
     }},
    {"part-mount-junction", "w w i b", true, nullptr,
     [](Scenario& s, Args a, int) {
         // The coordinate system is asked for with a lower bound of 1, so the tag made from it
         // later isn't the null tag 0.
         part_mounting_of(s).junction = std::make_tuple(a.text(0), a.text(1), a.integer(2, 1), a.flag(3));
         return std::string();
     }},
    {"setup-machine-model", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         part_mounting_of(s).initialModel = a.flag(0);
         return std::string();
     }},
};

// After the machine model's components are made (a Builder step).
const HostSetupSteps partMountingSetupSteps = {
    {SetupMoment::Host, "part mounting",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         const PartMountingScenario& mounting = scenario.part<PartMountingScenario>();
         // The type test guards the static_cast below. With another kind of builder just these
         // three values are skipped, and the settings after them still apply.
         if (mounting.mounting && Velkor::OM::registry::is_a(builder, PartMountingBuilderClass)) {
             auto* parts = static_cast<Velkor::CamBuilder::NcmctPartMountingBuilder*>(builder);
             parts->SetPositioning(std::get<0>(*mounting.mounting));
             parts->SetLayerOption(std::get<1>(*mounting.mounting));
             parts->SetLayer(std::get<2>(*mounting.mounting));
         }
         if (mounting.mainMcs)
             simulo::set_main_mcs(static_cast<Velkor::OM::tag_t>(*mounting.mainMcs));
         if (mounting.initialModel)
             simulo::set_setup_initial_kim(*mounting.initialModel);
         // Leaves the whole step, so a setting added later that doesn't depend on the junction
         // belongs above this line.
         if (!mounting.junction)
             return;
         const auto& [component, name, csys, valid] = *mounting.junction;
         // An unknown component name gives null here, and the junction is then neither added nor
         // made the mount junction.
         if (Velkor::SV_KIM_component* holder = simulo::machine_component(component)) {
             // The junction joins its component first, because the next call refers to it only by
             // component and junction name.
             holder->AddJunction(Velkor::SV_KIM_junction{name, 0, static_cast<Velkor::OM::tag_t>(csys), valid});
             simulo::set_part_mount_junction(component, name);
         }
     }},
};

const DialogFamilies partMountingDialogFamilies = {
    {"Velkor::CamUI::NcmctPartMounting", PartMountingBuilderClass, PartMountingBuilderClass, false},
};

} // namespace

} // namespace hostprogram
