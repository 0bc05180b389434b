#include "NcmSetup.hxx"

#include <vector>

#include "artisan/NcmAvoidancePointBuilder.hxx"
#include "artisan/NcmBuilders.hxx"
#include "blocks/PointConstruct.hxx"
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

void set_up_transfers(Velkor::CamBuilder::NcmPlanarBuilder* planar, const Scenario& scenario)
{
    for (const auto& [kind, code] : scenario.transferTypes) {
        switch (kind) {
        case 0:
            planar->SetTransferBetweenRegionsType(code);
            break;
        case 1:
            planar->SetTransferWithinLevelsType(code);
            break;
        case 2:
            planar->SetInitialType(code);
            break;
        case 3:
            planar->SetFinalType(code);
            break;
        case 4:
            planar->SetProperty("transfer_within_levels_with", code);
            break;
        default:
            planar->SetProperty("transfer_between_levels_type", code);
        }
    }
}

void set_up_offers(Velkor::CamBuilder::NcmPlanarBuilder* planar, const Scenario& scenario)
{
    bool canOutput = planar->CanOutputTracking();
    bool canSwitch = planar->CanSwitchTracking();
    for (const auto& [what, offered] : scenario.planarOffers) {
        if (what == 0)
            planar->SetOffersContainment(offered);
        else if (what == 1)
            planar->SetOffersCutPlane(offered);
        else if (what == 2)
            canOutput = offered;
        else
            canSwitch = offered;
    }
    planar->SetTrackingOutput(canOutput, canSwitch);
    if (scenario.trackingData)
        planar->SetTrackingPointTypes(*scenario.trackingData);
}

// The points of the part the scenario places, as region start and pre-drill points.
void set_up_start_points(Velkor::CamBuilder::NcmPlanarBuilder* planar, const Scenario& scenario)
{
    std::vector<Velkor::OM::tag_t> points[2];
    for (const auto& [kind, at] : scenario.startPoints)
        points[kind == 0 ? 0 : 1].push_back(blocks::make_point(at.data(), 3, true));
    if (!points[0].empty())
        planar->SetRegionStartPoints(std::move(points[0]));
    if (!points[1].empty())
        planar->SetPredrillPoints(std::move(points[1]));
}

void set_up_avoidance(Velkor::CamBuilder::NcmPlanarBuilder* planar, const Scenario& scenario)
{
    namespace CB = Velkor::CamBuilder;
    using Point = CB::NcmAvoidancePointBuilder* (CB::NcmPlanarBuilder::*)();
    static constexpr Point points[] = {
        &CB::NcmPlanarBuilder::GetTransferAvoidanceFromBuilder, &CB::NcmPlanarBuilder::GetTransferAvoidanceStartBuilder,
        &CB::NcmPlanarBuilder::GetTransferAvoidanceReturnBuilder,
        &CB::NcmPlanarBuilder::GetTransferAvoidanceGohomeBuilder};
    for (const auto& [point, allowed] : scenario.avoidanceToolAxes)
        if (point >= 0 && point < 4)
            (planar->*points[point])()->SetAllowToolAxis(allowed);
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
    set_up_transfers(planar, scenario);
    set_up_offers(planar, scenario);
    set_up_start_points(planar, scenario);
    set_up_avoidance(planar, scenario);
}

} // namespace hostprogram
