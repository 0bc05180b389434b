// The teach-mode turning dialog in the host program: its family (on the
// teach-mode turning builder of "CAM.OperationCollection" 27), and the
// sub-operations the operation's teach-mode root holds when the dialog opens.
#include <algorithm>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/TeachmodeTurningBuilder.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

// Fills the teach-mode root of a turning operation with the sub-operations a scenario names, and
// registers the dialog family that runs on that builder. Each teach-subop line adds one name to
// the scenario part; the Builder step then replays the names onto the operation's root.
constexpr const char* TeachmodeTurningBuilderClass = "Velkor::CamBuilder::TeachmodeTurning";
// Also written out in the refusal text of teach-subop, so both change together.
constexpr std::size_t TeachmodeTurningMostSubops = 20;

struct TeachmodeTurningScenario {
    // Declaration order is kept, since it is the order in which the sub-operations are added to
    // the root.
    std::vector<std::string> subops;
};

const ScenarioSettings teachmodeTurningScenarioSettings = {
    {"teach-subop", "w", false, TeachmodeTurningBuilderClass,
     [](Scenario& s, Args a, int) {
         TeachmodeTurningScenario& teach = s.part<TeachmodeTurningScenario>();
         // Tested before the limit, so repeating a name when 20 are declared reports the duplicate
         // and not the full list.
         if (std::find(teach.subops.begin(), teach.subops.end(), a.text(0)) != teach.subops.end())
             return "a sub-operation named " + quoted(a.text(0)) + " is declared already";
         // The explicit std::string matters: a lambda without a stated return type needs the same
         // type from every return, and a bare literal would not compile.
         if (teach.subops.size() >= TeachmodeTurningMostSubops)
             return std::string("at most 20 sub-operations");
         teach.subops.push_back(a.text(0));
         return std::string();
     }},
};

const DialogFamilies teachmodeTurningDialogFamilies = {
    {"Velkor::CamUI::TeachmodeTurning", TeachmodeTurningBuilderClass, TeachmodeTurningBuilderClass, true},
};

const HostSetupSteps teachmodeTurningSetupSteps = {
    {SetupMoment::Builder, "teach-mode turning",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         // The step can meet a builder of another class, and the static_cast below is valid only
         // after this check.
         if (!Velkor::OM::registry::is_a(builder, TeachmodeTurningBuilderClass))
             return;
         const auto& teach = scenario.part<TeachmodeTurningScenario>();
         auto* operation = static_cast<Velkor::CamBuilder::TeachmodeTurning*>(builder);
         for (const std::string& name : teach.subops)
             operation->GetTeachmodeRoot()->AddSubop(name.c_str());
     }},
};

} // namespace

} // namespace hostprogram
