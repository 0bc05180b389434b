#include "NcmSetup.hxx"

#include "artisan/NcmBuilders.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

void set_up_clearance(Velkor::CamBuilder::NcmClearanceBuilder* clearance, const Scenario& scenario)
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

} // namespace

void set_up_noncutting(Velkor::OM::Object* object, Velkor::PARAM* param, const Scenario& scenario)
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

} // namespace hostprogram
