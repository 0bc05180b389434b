// The host state of the motion output panel that a scenario declares: the
// output types the operation's motion output builder offers, its values,
// the limits of its tolerances and the code with which it refuses writes.
// The builder itself comes with the core setting `arc-output`.
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/ArcOutputTypeCiBuilder.hxx"
#include "artisan/OperationBuilder.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

namespace MCB = Velkor::CamBuilder;

// Nearly all members are optional, and an unset one leaves the builder's own value alone. The set
// of invalid types is the exception: it is passed on even when empty.
struct MotionOutputScenario {
    std::optional<int> type;
    std::optional<int> splineKind;
    // A set, so a type declared twice counts once.
    std::set<int> invalidTypes; // as the panel numbers them
    std::optional<std::pair<double, double>> nurbsLimits;
    std::optional<std::pair<double, double>> splineLimits;
    std::optional<std::pair<double, double>> splineTolerances; // percent, value
    std::optional<int> refusal;
};

void set_up_motion_output(HostSetup& host, Velkor::OM::Object* object, const MotionOutputScenario& scenario)
{
    // Guards the cast below; other objects take nothing from these settings.
    if (!Velkor::OM::registry::is_a(object, "Velkor::CamBuilder::OperationBuilder"))
        return;
    // An operation can be without this builder, and then the declared values have nowhere to go
    // and are skipped.
    MCB::ArcOutputTypeCiBuilder* builder = static_cast<MCB::OperationBuilder*>(object)->GetArcOutputTypeCiBuilder();
    if (!builder)
        return;
    // Given for each builder found, before any value is written to it.
    builder->SetParamObject(host.param());
    if (scenario.type)
        builder->SetProperty("output_type", *scenario.type);
    if (scenario.splineKind)
        builder->SetProperty("spline_fit_tolerance_type", *scenario.splineKind);
    std::set<int> invalid;
    // SetInvalidTypes counts from one lower than the scenario does: declared types 1 and 3 are
    // passed as 0 and 2. The value of `arc-output-type` is written above without such a shift.
    for (int type : scenario.invalidTypes)
        invalid.insert(type - 1);
    builder->SetInvalidTypes(invalid);
    // Limits and tolerances are separate declarations; the tolerances are set after both pairs of
    // limits.
    if (scenario.nurbsLimits)
        builder->SetNurbsFitToleranceLimits(scenario.nurbsLimits->first, scenario.nurbsLimits->second);
    if (scenario.splineLimits)
        builder->SetSplineFitToleranceValueLimits(scenario.splineLimits->first, scenario.splineLimits->second);
    if (scenario.splineTolerances)
        builder->SetSplineTolerances(scenario.splineTolerances->first, scenario.splineTolerances->second);
    // Has to stay last: the builder refuses writes from here on, and the set-up's own values must
    // be in before that.
    if (scenario.refusal)
        builder->RefuseWrites(*scenario.refusal);
}

MotionOutputScenario& motion_of(Scenario& s) { return s.part<MotionOutputScenario>(); }

// Stores one pair of limits, least first, for the tolerance named by the first word. A later line
// for the same tolerance replaces the pair, while `nurbs` and `spline` lines do not affect each
// other.
std::string store_motion_limits(Scenario& s, Args a)
{
    const int which = word_index(a.text(0), {"nurbs", "spline"});
    if (which < 0)
        return not_one_of("a tolerance with limits (nurbs, spline)", a.text(0));
    // Equal limits pass, so `nurbs 0.01 0.01` is stored, while `nurbs 0.02 0.01` is refused and
    // leaves any earlier pair as it was.
    if (a.number(1) > a.number(2))
        return "the least limit is above the greatest: " + a.text(1) + " " + a.text(2);
    (which == 0 ? motion_of(s).nurbsLimits : motion_of(s).splineLimits) = std::make_pair(a.number(1), a.number(2));
    return {};
}

constexpr const char* MotionOutputOperation = "Velkor::CamBuilder::OperationBuilder";

const ScenarioSettings motionOutputScenarioSettings = {
    {"arc-output-type", "i", true, MotionOutputOperation,
     [](Scenario& s, Args a, int) {
         // Checked here because the set-up step writes the stored number to the builder without a
         // further test.
         if (a.integer(0) < 0 || a.integer(0) > 4)
             return std::string("an output type is 0 to 4: ") + a.text(0);
         motion_of(s).type = a.integer(0);
         return std::string();
     }},
    {"arc-output-spline-kind", "i", true, MotionOutputOperation,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 1)
             return std::string("a spline tolerance kind is 0 (percent) or 1 (part units): ") + a.text(0);
         motion_of(s).splineKind = a.integer(0);
         return std::string();
     }},
    {"arc-output-invalid", "I", true, MotionOutputOperation,
     [](Scenario& s, Args a, int) {
         // Each type is checked and inserted in turn. In `1 7` the 1 is already in the set when 7
         // gives the error.
         for (std::size_t i = 0; i < a.size(); ++i) {
             if (a.integer(i) < 0 || a.integer(i) > 4)
                 return std::string("an output type is 0 to 4: ") + a.text(i);
             motion_of(s).invalidTypes.insert(a.integer(i));
         }
         return std::string();
     }},
    {"arc-output-limits", "w n n", false, MotionOutputOperation,
     [](Scenario& s, Args a, int) { return store_motion_limits(s, a); }},
    {"arc-output-tolerances", "n n", true, MotionOutputOperation,
     [](Scenario& s, Args a, int) {
         // The order of the arguments is the order of the pair, percent first and value second, as
         // SetSplineTolerances receives them.
         motion_of(s).splineTolerances = std::make_pair(a.number(0), a.number(1));
         return std::string();
     }},
    {"arc-output-refuse", "i", true, MotionOutputOperation,
     [](Scenario& s, Args a, int) {
         // Only 0 is turned away; a negative code is stored like a positive one.
         if (a.integer(0) == 0)
             return std::string("a refusal is a code that is not 0");
         motion_of(s).refusal = a.integer(0);
         return std::string();
     }},
};

// Runs at the builder moment, because the values are written through the operation builder that
// the step is handed.
const HostSetupSteps motionOutputSetupSteps = {
    {SetupMoment::Builder, "motion-output",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_motion_output(host, builder, scenario.part<MotionOutputScenario>());
     }},
};

} // namespace

} // namespace hostprogram
