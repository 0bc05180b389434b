// What the customisation builder answers besides its lists (the core
// settings in Scenario.cxx): the item codes no group takes, and the item
// types "Dialog Item Type" offers (the sub-operation manager's editor offers
// 11, "User Defined Move Type", where its builder does).
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/CustomizeBuilder.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

constexpr const char* CustomizeBuilderClass = "Velkor::CamBuilder::CustomizeBuilder";
// The item types of "Dialog Item Type": 0 "Customizable Item" to 11 "User Defined Move Type".
constexpr int LastItemType = 11;

struct CustomizeScenario {
    std::vector<int> refusedInGroups;
    std::vector<int> itemTypes;
    bool itemTypesGiven = false;
};

const ScenarioSettings customizeScenarioSettings = {
    {"refuse-in-group", "i", false, CustomizeBuilderClass,
     [](Scenario& s, Args a, int) {
         s.part<CustomizeScenario>().refusedInGroups.push_back(a.integer(0));
         return std::string();
     }},
    {"item-types", "I", true, CustomizeBuilderClass,
     [](Scenario& s, Args a, int) {
         CustomizeScenario& customize = s.part<CustomizeScenario>();
         for (std::size_t i = 0; i < a.size(); ++i)
             customize.itemTypes.push_back(a.integer(i, 0, LastItemType));
         customize.itemTypesGiven = true;
         return std::string();
     }},
};

const HostSetupSteps customizeSetupSteps = {
    {SetupMoment::Host, "customize-answers",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         if (!Velkor::OM::registry::is_a(builder, CustomizeBuilderClass))
             return;
         auto* customize = static_cast<Velkor::CamBuilder::CustomizeBuilder*>(builder);
         const CustomizeScenario& answers = scenario.part<CustomizeScenario>();
         for (int code : answers.refusedInGroups)
             customize->RefuseInGroups(code);
         if (answers.itemTypesGiven)
             customize->SetItemTypes(answers.itemTypes);
     }},
};

} // namespace

} // namespace hostprogram
