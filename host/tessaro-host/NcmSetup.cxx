/*
 * Carries the non-cutting lines of a scenario over to the non-cutting move builder behind a
 * dialog. The setting handlers parse each line into one NoncuttingScenario, and the step
 * registered for SetupMoment::Builder reads that same part and calls the builder's setters. A word
 * that names a choice is stored as its position in the handler's word list, and the apply
 * functions use that position as a table index or case number, so both sides must keep the same
 * order. The builder's class is checked before each downcast, and the planar settings are reached
 * only once the builder proves to be a planar one.
 */
#include "NcmSetup.hxx"

#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/NcmAvoidancePointBuilder.hxx"
#include "artisan/NcmBuilders.hxx"
#include "blocks/PointConstruct.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

// Each optional is applied only if the scenario set it. An undeclared setting leaves the builder's
// own value alone, which differs from declaring false or 0.
void set_up_clearance(Velkor::CamBuilder::NcmClearanceBuilder* clearance, const NoncuttingScenario& scenario)
{
    if (scenario.clearanceKind)
        clearance->SetClearanceType(*scenario.clearanceKind);
    if (scenario.clearanceRestricted)
        clearance->SetRestricted(*scenario.clearanceRestricted);
    if (scenario.clearancePlanarPictures)
        clearance->SetPlanarPictures(*scenario.clearancePlanarPictures);
    // One declared flag feeds both the computable state and the second argument of SetExtents, so
    // a scenario cannot set the two apart.
    if (scenario.clearanceComputable) {
        clearance->SetComputable(*scenario.clearanceComputable);
        clearance->SetExtents(true, *scenario.clearanceComputable);
    }
    static const char* const values[] = {"safe_distance", "radius", "bounding_box_clearance"};
    // The size test makes an undeclared list set nothing, and the bound of 3 keeps the index
    // inside the property names. The line "clearance-values 5 2 1" gives safe_distance 5, radius 2
    // and bounding_box_clearance 1.
    for (std::size_t i = 0; i < scenario.clearanceValues.size() && i < 3; ++i)
        clearance->SetProperty(values[i], scenario.clearanceValues[i]);
}

void set_up_transfers(Velkor::CamBuilder::NcmPlanarBuilder* planar, const NoncuttingScenario& scenario)
{
    using Planar = Velkor::CamBuilder::NcmPlanarBuilder;
    // By kind, as NoncuttingScenario::transferTypes counts them.
    using SetTransfer = void (*)(Planar*, int);
    // Indexed by the word's position in the transfer-type setting: "within-levels-using" is 4 and
    // so writes the property transfer_within_levels_with. Lambdas without captures convert to
    // plain function pointers, which lets setters and named properties share one table.
    static constexpr SetTransfer setters[] = {
        [](Planar* builder, int code) { builder->SetTransferBetweenRegionsType(code); },
        [](Planar* builder, int code) { builder->SetTransferWithinLevelsType(code); },
        [](Planar* builder, int code) { builder->SetInitialType(code); },
        [](Planar* builder, int code) { builder->SetFinalType(code); },
        [](Planar* builder, int code) { builder->SetProperty("transfer_within_levels_with", code); },
        [](Planar* builder, int code) { builder->SetProperty("transfer_between_levels_type", code); },
    };
    // Runs in declaration order, so if a kind is declared twice its setter is called twice, last
    // with the later code. A kind outside the table is skipped.
    for (const auto& [kind, code] : scenario.transferTypes)
        if (kind >= 0 && kind < static_cast<int>(std::size(setters)))
            setters[kind](planar, code);
}

void set_up_offers(Velkor::CamBuilder::NcmPlanarBuilder* planar, const NoncuttingScenario& scenario)
{
    // SetTrackingOutput takes both answers at once, so they start from what the builder reports
    // now. A scenario that declares only tracking-output then passes the switching answer back
    // unchanged.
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
    // Called once after the loop, when both answers are final, whatever order the offers were
    // declared in.
    planar->SetTrackingOutput(canOutput, canSwitch);
    if (scenario.trackingData)
        planar->SetTrackingPointTypes(*scenario.trackingData);
}

// The points of the part the scenario places, as region start and pre-drill points.
void set_up_start_points(Velkor::CamBuilder::NcmPlanarBuilder* planar, const NoncuttingScenario& scenario)
{
    // Index 0 gathers region start points and 1 pre-drill points. They are collected first because
    // the builder takes each kind as a whole list.
    std::vector<Velkor::OM::tag_t> points[2];
    for (const auto& [kind, at] : scenario.startPoints)
        points[kind == 0 ? 0 : 1].push_back(blocks::make_point(at.data(), 3, true));
    // The setter is skipped for a kind without points, so the builder's list is not replaced by an
    // empty one.
    if (!points[0].empty())
        planar->SetRegionStartPoints(std::move(points[0]));
    if (!points[1].empty())
        planar->SetPredrillPoints(std::move(points[1]));
}

void set_up_avoidance(Velkor::CamBuilder::NcmPlanarBuilder* planar, const NoncuttingScenario& scenario)
{
    namespace CB = Velkor::CamBuilder;
    using Point = CB::NcmAvoidancePointBuilder* (CB::NcmPlanarBuilder::*)();
    // In the order of the words "from", "start", "return", "gohome" in the two avoidance settings,
    // so "return" is 2 and selects GetTransferAvoidanceReturnBuilder. A change to this order must
    // be made in both word lists too.
    static constexpr Point points[] = {&CB::NcmPlanarBuilder::GetTransferAvoidanceFromBuilder,
                                       &CB::NcmPlanarBuilder::GetTransferAvoidanceStartBuilder,
                                       &CB::NcmPlanarBuilder::GetTransferAvoidanceReturnBuilder,
                                       &CB::NcmPlanarBuilder::GetTransferAvoidanceGohomeBuilder};
    for (const auto& [point, allowed] : scenario.avoidanceToolAxes)
        if (point >= 0 && point < 4)
            (planar->*points[point])()->SetAllowToolAxis(allowed);
    // A loop of its own, so the statuses are set after all tool axis permissions, however the
    // scenario mixes the two kinds of line.
    for (const auto& [point, status] : scenario.avoidancePointStatuses)
        if (point >= 0 && point < 4)
            (planar->*points[point])()->SetProperty("point_status", status);
}

// Does nothing for a builder that is not a non-cutting move builder.
void set_up_noncutting(Velkor::OM::Object* object, Velkor::PARAM* param, const NoncuttingScenario& scenario)
{
    namespace CB = Velkor::CamBuilder;
    // The static_cast below does no check at run time, so the registry has to confirm the class
    // first. The same holds for the two narrower casts further down.
    if (!Velkor::OM::registry::is_a(object, "Velkor::CamBuilder::NcmBuilder"))
        return;
    // Done for every non-cutting builder, even if the scenario declares no non-cutting setting at
    // all.
    static_cast<CB::NcmBuilder*>(object)->SetParamObject(param);
    if (scenario.ncmValidationCode && Velkor::OM::registry::is_a(object, "Velkor::CamBuilder::NcmSubopBuilder"))
        static_cast<CB::NcmSubopBuilder*>(object)->ScriptValidationCode(*scenario.ncmValidationCode);
    if (!Velkor::OM::registry::is_a(object, "Velkor::CamBuilder::NcmPlanarBuilder"))
        return;
    auto* planar = static_cast<CB::NcmPlanarBuilder*>(object);
    set_up_clearance(planar->GetClearanceBuilder(), scenario);
    using Move = CB::NcmPlanarEngRetBuilder* (CB::NcmPlanarBuilder::*)();
    // Indexed by the word's position in the engage-type setting. "initial-closed" is 3 and picks
    // GetEngageInitialClosedBuilder, while the retract moves come last, at 4 and 5.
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

// The place of `word` among `words` (what a setting's first word names),
// stored with `value` into `into`; answers why it is none of them, or "".
template <class Value>
std::string store_named(std::vector<std::pair<int, Value>>& into, const char* what,
                        std::initializer_list<const char*> words, const std::string& word, Value value)
{
    // The position is what gets stored: for an engage-type line "final 2" this is 5, and the pair
    // (5, 2) is appended.
    const int place = word_index(word, words);
    if (place < 0) {
        // Builds the list for the message, such as "a kind of start point (region, predrill)",
        // from the same words that were searched, so the two cannot disagree.
        std::string known;
        for (const char* one : words)
            known += std::string(known.empty() ? "" : ", ") + one;
        return not_one_of((std::string(what) + " (" + known + ")").c_str(), word);
    }
    // Appends without looking for an earlier entry of the same place, so repeated lines are kept
    // in order.
    into.emplace_back(place, value);
    return {};
}

// These strings share their names with the builder classes. Within this namespace the bare name is
// the string, and the class has to be reached through Velkor::CamBuilder.
constexpr const char* NcmSubopBuilder = "Velkor::CamBuilder::NcmSubopBuilder";
constexpr const char* NcmPlanarBuilder = "Velkor::CamBuilder::NcmPlanarBuilder";

// Each handler returns an empty string to accept its line, or the reason for refusing it. Entries
// whose third field is true assign one value, and those with false append a pair to a list.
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
         // All three numbers are assigned together, so the list holds either nothing or exactly
         // three values.
         s.part<NoncuttingScenario>().clearanceValues = {a.number(0), a.number(1), a.number(2)};
         return std::string();
     }},
    {"engage-type", "w i", false, NcmPlanarBuilder,
     [](Scenario& s, Args a, int) {
         // The engage and retract moves of a planar operation, by context.
         return store_named(s.part<NoncuttingScenario>().engageTypes, "an engage or retract move",
                            {"open-area", "closed-area", "initial-open", "initial-closed", "retract", "final"},
                            a.text(0), a.integer(1));
     }},
    {"transfer-type", "w i", false, NcmPlanarBuilder,
     [](Scenario& s, Args a, int) {
         return store_named(
             s.part<NoncuttingScenario>().transferTypes, "a transfer",
             {"between-regions", "within-levels", "initial", "final", "within-levels-using", "between-levels"},
             a.text(0), a.integer(1));
     }},
    {"ncm-offers", "w b", false, NcmPlanarBuilder,
     [](Scenario& s, Args a, int) {
         return store_named(s.part<NoncuttingScenario>().planarOffers, "an offer",
                            {"containment", "cut-plane", "tracking-output", "tracking-switch"}, a.text(0), a.flag(1));
     }},
    {"start-point", "w n n n", false, NcmPlanarBuilder,
     [](Scenario& s, Args a, int) {
         // Argument 0 is the kind, so the coordinates start at 1. "start-point predrill 10 20 5"
         // is stored as place 1 with the point (10, 20, 5).
         const std::array<double, 3> at = {a.number(1), a.number(2), a.number(3)};
         return store_named(s.part<NoncuttingScenario>().startPoints, "a kind of start point", {"region", "predrill"},
                            a.text(0), at);
     }},
    {"avoidance-tool-axis", "w b", false, NcmPlanarBuilder,
     [](Scenario& s, Args a, int) {
         return store_named(s.part<NoncuttingScenario>().avoidanceToolAxes, "an avoidance point",
                            {"from", "start", "return", "gohome"}, a.text(0), a.flag(1));
     }},
    {"avoidance-point-status", "w i", false, NcmPlanarBuilder,
     [](Scenario& s, Args a, int) {
         return store_named(s.part<NoncuttingScenario>().avoidancePointStatuses, "an avoidance point",
                            {"from", "start", "return", "gohome"}, a.text(0), a.integer(1));
     }},
    {"tracking-data", "W", true, NcmPlanarBuilder,
     [](Scenario& s, Args a, int) {
         std::vector<std::string> labels;
         for (std::size_t i = 0; i < a.size(); ++i)
             labels.push_back(a.text(i));
         s.part<NoncuttingScenario>().trackingData = std::move(labels);
         return std::string();
     }},
};

// The non-cutting move dialogs, on an operation's non-cutting builder.
const DialogFamilies noncuttingDialogFamilies = {
    {"Velkor::CamUI::NcmSubop", "Velkor::CamBuilder::NcmPlanarBuilder", "Velkor::CamBuilder::NcmSubopBuilder", false},
};

// The parameter object comes from the host and the values from the scenario, which is read-only
// here: the handlers alone write to it.
const HostSetupSteps noncuttingSetupSteps = {
    {SetupMoment::Builder, "noncutting",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_noncutting(builder, host.param(), scenario.part<NoncuttingScenario>());
     }},
};

} // namespace

} // namespace hostprogram
