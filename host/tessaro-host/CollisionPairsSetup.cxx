// The host state of "Specify Collision Pairs" beyond the machine's names and
// stored pairs (SimOptionsSetup.cxx): what the kinematic configurator answers
// when it is asked for a pair builder while simulation debugging.
#include <optional>
#include <string>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/KinematicConfigurator.hxx"
#include "artisan/SimulationOptionsBuilder.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

struct CollisionPairsScenario {
    std::optional<int> pairBuilderAnswer;
};

const ScenarioSettings collisionPairsScenarioSettings = {
    {"collision-pair-builder-answer", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<CollisionPairsScenario>().pairBuilderAnswer = a.integer(0);
         return std::string();
     }},
};

// The configuration builder of the dialog, or of the options that open it.
Velkor::CamBuilder::CollisionConfigurationBuilder* collision_configuration_of(Velkor::OM::Object* builder)
{
    if (Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::CollisionConfigurationBuilder"))
        return static_cast<Velkor::CamBuilder::CollisionConfigurationBuilder*>(builder);
    if (Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::SimulationOptionsBuilder"))
        return static_cast<Velkor::CamBuilder::SimulationOptionsBuilder*>(builder)->GetCollisionConfigurationBuilder();
    return nullptr;
}

const HostSetupSteps collisionPairsSetupSteps = {
    {SetupMoment::Builder, "collision pair builders",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         const CollisionPairsScenario& pairs = scenario.part<CollisionPairsScenario>();
         Velkor::CamBuilder::CollisionConfigurationBuilder* configuration = collision_configuration_of(builder);
         if (configuration && pairs.pairBuilderAnswer)
             configuration->GetKinematicConfigurator()->set_pair_builder_answer(*pairs.pairBuilderAnswer);
     }},
};

} // namespace

} // namespace hostprogram
