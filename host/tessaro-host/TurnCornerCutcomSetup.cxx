// The host state of the turning corner controls and of the turning cutter
// compensation that a scenario declares: the corner types, what the cutter
// compensation builder allows, its tracking data choices and its settings.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/TurnAvoidanceBuilders.hxx"
#include "artisan/TurnCornerCutcomBuilders.hxx"
#include "artisan/TurnRoughBuilders.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

namespace TCC = Velkor::CamBuilder;

// Scenario lines become builder state in two stages. The handlers of the settings table check each
// line and collect its values in one TurnCornerCutcomScenario held by the scenario, answering an
// empty string when the line is accepted and a message when it is not. The set-up step later reads
// that record and writes the values into the operation's builders. The cutter compensation values
// go to any turning operation, while the corner values go further down, to the cutting parameters
// of rough and finish turning.
constexpr const char* TurnCornerRoughFinishClass = "Velkor::CamBuilder::RoughFinishTurningBuilder";
constexpr const char* TurnCutcomOperationClass = "Velkor::CamBuilder::TurningOperationBuilder";
// More tracking data choices than a machine offers is a mistake in the scenario.
constexpr std::size_t MaxTurnTrackingChoices = 32;

// An empty optional or list means the scenario said nothing, and set-up then leaves that part of
// the builder as it found it.
struct TurnCornerCutcomScenario {
    // The corner type of normal (0), shallow (1) and concave (2) corners.
    std::vector<std::pair<int, int>> cornerTypes;
    std::optional<int> concaveRadiusOption;
    std::optional<std::pair<bool, bool>> capabilities;
    std::vector<std::string> trackingChoices;
    std::optional<int> trackingPoint;
    std::optional<int> location;
    std::optional<bool> contactOutput;
};

TurnCornerCutcomScenario& corner_cutcom_of(Scenario& scenario) { return scenario.part<TurnCornerCutcomScenario>(); }

// Works from the general class to the narrower one: cutter compensation first, then the corners.
// The second class check must stay below the cutter compensation calls, or other turning
// operations would lose those settings.
void set_up_corner_cutcom(Velkor::OM::Object* object, const TurnCornerCutcomScenario& scenario)
{
    // The registry check has to come before the static_cast, which does no checking of its own.
    if (!Velkor::OM::registry::is_a(object, TurnCutcomOperationClass))
        return;
    auto* operation = static_cast<TCC::TurningOperationBuilder*>(object);
    TCC::Cutcom* cutcom = operation->GetNcmTurningBuilder()->GetCutcomBuilder();
    if (scenario.capabilities)
        cutcom->SetCapabilities(scenario.capabilities->first, scenario.capabilities->second);
    // An empty list is not passed on, so a scenario without choices keeps those the builder
    // already has.
    if (!scenario.trackingChoices.empty())
        cutcom->SetTrackingPointChoices(scenario.trackingChoices);
    if (scenario.trackingPoint)
        cutcom->SetTrackingPointType(*scenario.trackingPoint);
    if (scenario.location)
        cutcom->SetProperty("type", *scenario.location);
    if (scenario.contactOutput)
        cutcom->SetProperty("output_contact_point", *scenario.contactOutput);

    if (!Velkor::OM::registry::is_a(object, TurnCornerRoughFinishClass))
        return;
    // The cutting parameters may be of another class, so the registry is asked before the cast.
    // Null stands for "not turning cutting parameters" and ends the set-up without touching any
    // corner.
    auto* cut = Velkor::OM::registry::is_a(operation->GetCutParameters(), "Velkor::CamBuilder::TurnCutParameters")
                    ? static_cast<TCC::TurnCutParameters*>(operation->GetCutParameters())
                    : nullptr;
    if (!cut)
        return;
    // Entries are applied in scenario order, so when a corner is declared twice the later line is
    // written last.
    for (const auto& [which, type] : scenario.cornerTypes) {
        // The casts to the common base give the three branches one type, which the conditional
        // expression needs. The last branch takes whatever is neither 0 nor 1; the handler stores
        // no index but 0, 1 and 2, so that is the concave corner.
        Velkor::JAX_BASE_BUILDER* corner = which == 0   ? static_cast<Velkor::JAX_BASE_BUILDER*>(cut->GetCornerNormal())
                                           : which == 1 ? static_cast<Velkor::JAX_BASE_BUILDER*>(cut->GetCornerShallow())
                                                        : static_cast<Velkor::JAX_BASE_BUILDER*>(cut->GetCornerConcave());
        corner->SetProperty("type", type);
    }
    if (scenario.concaveRadiusOption)
        cut->GetCornerConcave()->SetProperty("radius_option", *scenario.concaveRadiusOption);
}

const ScenarioSettings turnCornerCutcomSettings = {
    {"corner-type", "w i", false, TurnCornerRoughFinishClass,
     [](Scenario& s, Args a, int) {
         const int which = word_index(a.text(0), {"normal", "shallow", "concave"});
         // A negative index means the word is not in the list. The positions in the list are the
         // numbers that set-up compares against, so the order of the words must not change.
         if (which < 0)
             return not_one_of("a corner (normal, shallow, concave)", a.text(0));
         // The range depends on the corner: concave is read with 0 to 1, normal and shallow with 0
         // to 3. So "shallow 3" is stored as the pair (1, 3).
         corner_cutcom_of(s).cornerTypes.emplace_back(which, a.integer(1, 0, which == 2 ? 1 : 3));
         return std::string();
     }},
    {"concave-radius-option", "i", true, TurnCornerRoughFinishClass,
     [](Scenario& s, Args a, int) {
         corner_cutcom_of(s).concaveRadiusOption = a.integer(0, 0, 2);
         return std::string();
     }},
    {"cutcom-capabilities", "b b", true, TurnCutcomOperationClass,
     [](Scenario& s, Args a, int) {
         corner_cutcom_of(s).capabilities = std::make_pair(a.flag(0), a.flag(1));
         return std::string();
     }},
    {"cutcom-tracking-choices", "W", true, TurnCutcomOperationClass,
     [](Scenario& s, Args a, int) {
         // The count is checked before anything is stored, so a refused line adds no choices.
         // Exactly 32 are accepted and 33 are not.
         if (a.size() > MaxTurnTrackingChoices)
             return std::string("more than ") + std::to_string(MaxTurnTrackingChoices) + " tracking data choices";
         for (std::size_t i = 0; i < a.size(); ++i)
             corner_cutcom_of(s).trackingChoices.push_back(a.text(i));
         return std::string();
     }},
    {"cutcom-tracking-point", "i", true, TurnCutcomOperationClass,
     [](Scenario& s, Args a, int) {
         // The index counts from zero, so the limit of 32 choices gives a range of 0 to 31.
         corner_cutcom_of(s).trackingPoint = a.integer(0, 0, static_cast<int>(MaxTurnTrackingChoices) - 1);
         return std::string();
     }},
    {"cutcom-location", "i", true, TurnCutcomOperationClass,
     [](Scenario& s, Args a, int) {
         corner_cutcom_of(s).location = a.integer(0, 0, 2);
         return std::string();
     }},
    {"cutcom-contact-output", "b", true, TurnCutcomOperationClass,
     [](Scenario& s, Args a, int) {
         corner_cutcom_of(s).contactOutput = a.flag(0);
         return std::string();
     }},
};

// After the builder's own set-up, which gives rough and finish turning their
// turning cutting parameters.
const HostSetupSteps turnCornerCutcomSetupSteps = {
    {SetupMoment::Host, "turning corners and cutter compensation",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_corner_cutcom(builder, scenario.part<TurnCornerCutcomScenario>());
     }},
};

} // namespace

} // namespace hostprogram
