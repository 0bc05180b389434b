#include "NcmSetup.hxx"

#include <string>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/NcmBuilders.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

void set_up_clearance(Velkor::CamBuilder::NcmClearanceBuilder* clearance, const NoncuttingScenario& scenario)
{
    if (scenario.clearanceKind)
        clearance->SetClearanceType(*scenario.clearanceKind);
    if (scenario.clearanceRestricted)
        clearance->SetRestricted(*scenario.clearanceRestricted);
    if (scenario.clearancePlanarPictures)
        clearance->SetPlanarPictures(*scenario.clearancePlanarPictures);
    if (scenario.clearanceComputable) {
        clearance->SetComputable(*scenario.clearanceComputable);
        clearance->SetExtents(true, *scenario.clearanceComputable);
    }
    static const char* const values[] = {"safe_distance", "radius", "bounding_box_clearance"};
    for (std::size_t i = 0; i < scenario.clearanceValues.size() && i < 3; ++i)
        clearance->SetProperty(values[i], scenario.clearanceValues[i]);
}

// Does nothing for a builder that is not a non-cutting move builder.
void set_up_noncutting(Velkor::OM::Object* object, Velkor::PARAM* param, const NoncuttingScenario& scenario)
{
    namespace CB = Velkor::CamBuilder;
    if (!Velkor::OM::registry::is_a(object, "Velkor::CamBuilder::NcmBuilder"))
        return;
    static_cast<CB::NcmBuilder*>(object)->SetParamObject(param);
    if (scenario.ncmValidationCode && Velkor::OM::registry::is_a(object, "Velkor::CamBuilder::NcmSubopBuilder"))
        static_cast<CB::NcmSubopBuilder*>(object)->ScriptValidationCode(*scenario.ncmValidationCode);
    if (!Velkor::OM::registry::is_a(object, "Velkor::CamBuilder::NcmPlanarBuilder"))
        return;
    auto* planar = static_cast<CB::NcmPlanarBuilder*>(object);
    set_up_clearance(planar->GetClearanceBuilder(), scenario);
    using Move = CB::NcmPlanarEngRetBuilder* (CB::NcmPlanarBuilder::*)();
    static constexpr Move moves[] = {
        &CB::NcmPlanarBuilder::GetEngageOpenAreaBuilder,    &CB::NcmPlanarBuilder::GetEngageClosedAreaBuilder,
        &CB::NcmPlanarBuilder::GetEngageInitialOpenBuilder, &CB::NcmPlanarBuilder::GetEngageInitialClosedBuilder,
        &CB::NcmPlanarBuilder::GetRetractAreaBuilder,       &CB::NcmPlanarBuilder::GetRetractFinalBuilder};
    for (const auto& [move, type] : scenario.engageTypes)
        if (move >= 0 && move < 6)
            (planar->*moves[move])()->SetType(type);
}

constexpr const char* NcmSubopBuilder = "Velkor::CamBuilder::NcmSubopBuilder";
constexpr const char* NcmPlanarBuilder = "Velkor::CamBuilder::NcmPlanarBuilder";

const ScenarioSettings noncuttingScenarioSettings = {
    {"ncm-validation-code", "i", true, NcmSubopBuilder,
     [](Scenario& s, Args a, int) {
         s.part<NoncuttingScenario>().ncmValidationCode = a.integer(0);
         return std::string();
     }},
    {"clearance-kind", "i", true, NcmPlanarBuilder,
     [](Scenario& s, Args a, int) {
         s.part<NoncuttingScenario>().clearanceKind = a.integer(0);
         return std::string();
     }},
    {"clearance-restricted", "b", true, NcmPlanarBuilder,
     [](Scenario& s, Args a, int) {
         s.part<NoncuttingScenario>().clearanceRestricted = a.flag(0);
         return std::string();
     }},
    {"clearance-planar-pictures", "b", true, NcmPlanarBuilder,
     [](Scenario& s, Args a, int) {
         s.part<NoncuttingScenario>().clearancePlanarPictures = a.flag(0);
         return std::string();
     }},
    {"clearance-computable", "b", true, NcmPlanarBuilder,
     [](Scenario& s, Args a, int) {
         s.part<NoncuttingScenario>().clearanceComputable = a.flag(0);
         return std::string();
     }},
    {"clearance-values", "n n n", true, NcmPlanarBuilder,
     [](Scenario& s, Args a, int) {
         s.part<NoncuttingScenario>().clearanceValues = {a.number(0), a.number(1), a.number(2)};
         return std::string();
     }},
    {"engage-type", "w i", false, NcmPlanarBuilder,
     [](Scenario& s, Args a, int) {
         // The engage and retract moves of a planar operation, by context.
         int move = word_index(a.text(0),
                               {"open-area", "closed-area", "initial-open", "initial-closed", "retract", "final"});
         if (move < 0)
             return not_one_of("an engage or retract move (open-area, closed-area, initial-open, initial-closed, "
                               "retract, final)",
                               a.text(0));
         s.part<NoncuttingScenario>().engageTypes.emplace_back(move, a.integer(1));
         return std::string();
     }},
};

// The non-cutting move dialogs, on an operation's non-cutting builder.
const DialogFamilies noncuttingDialogFamilies = {
    {"Velkor::CamUI::NcmSubop", "Velkor::CamBuilder::NcmPlanarBuilder", "Velkor::CamBuilder::NcmSubopBuilder", false},
};

const HostSetupSteps noncuttingSetupSteps = {
    {SetupMoment::Builder, "noncutting",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_noncutting(builder, host.param(), scenario.part<NoncuttingScenario>());
     }},
};

} // namespace

} // namespace hostprogram
