/*
 * Reads the cutting settings of a scenario into a CuttingScenario and applies them to a planar
 * operation builder. The setting readers check ranges and store values without touching a builder;
 * later one step at the Builder moment hands the stored values to set_up_cutting, which passes
 * them on to the cut pattern, stepover and cut angle sub-builders. Optional values left unset
 * cause no call, so the builder keeps what it had. The curve offset is the exception in scope: it
 * goes to the machining environment and needs no planar builder.
 */
#include "CuttingSetup.hxx"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/CutAngle.hxx"
#include "artisan/CutPattern.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "artisan/Stepover.hxx"
#include "blocks/Directions.hxx"
#include "kernos/Registry.hxx"
#include "machenv/CamEnvironment.hxx"

namespace hostprogram {

namespace CB = Velkor::CamBuilder;

namespace {

// The accepted patterns go in before the chosen one, so the choice is made with the scenario's
// list in place. Copying them into a set drops duplicates and the order they were written in.
void set_up_cut_pattern(CB::PlanarOperationBuilder* planar, const CuttingScenario& cutting)
{
    CB::CutPatternBuilder* pattern = planar->GetCutPatternBuilder();
    if (cutting.acceptedPatterns)
        pattern->SetAcceptedCutPatterns(std::set<int>(cutting.acceptedPatterns->begin(), cutting.acceptedPatterns->end()));
    if (cutting.pattern)
        pattern->SetCutPattern(*cutting.pattern);
}

// Order matters here: rows are added before the row limit and the refusals are set, and stocks
// before the stock refusal. The setup's own calls thus come ahead of the restrictions meant for
// the dialog's edits.
void set_up_stepover(CB::StepoverBuilder* stepover, const CuttingScenario& cutting)
{
    if (cutting.stepoverMethod)
        stepover->SetProperty("stepover_type", *cutting.stepoverMethod);
    CB::MultipleStepoverBuilder* multiple = stepover->GetMultipleBuilder();
    for (const CuttingScenario::Row& row : cutting.stepoverRows)
        multiple->AddRow(row.passes, row.distance, row.units);
    if (cutting.stepoverRowLimit)
        multiple->SetMaximumNumberOfItems(*cutting.stepoverRowLimit);
    if (cutting.stepoverUnits)
        multiple->SetToolDependentDistance(*cutting.stepoverUnits);
    // Each pair is an operation from 1 to 5 and a nonzero code, as the stepover-refuse reader has
    // checked.
    for (const auto& [operation, code] : cutting.stepoverRefusals)
        multiple->RefuseOperation(operation, code);
    for (double stock : cutting.stocks)
        stepover->GetStockPerPassBuilder()->AddStock(stock);
    if (cutting.stockRefusal)
        stepover->GetStockPerPassBuilder()->RefuseStock(*cutting.stockRefusal);
}

// Method and angle come from one setting and are applied together; the direction and the lathe
// normal are independent of them and of each other.
void set_up_cut_angle(CB::CutAngle* angle, const CuttingScenario& cutting)
{
    if (cutting.cutAngle) {
        angle->SetMethod(cutting.cutAngle->first);
        angle->SetAngle(cutting.cutAngle->second);
    }
    if (cutting.cutAngleDirection) {
        // The scenario gives only a vector, so the direction object is anchored at the origin. The
        // vector's data holds exactly three numbers because store_vector is what fills it.
        const double origin[3] = {0.0, 0.0, 0.0};
        angle->SetDirection(DIRECTION_create(origin, cutting.cutAngleDirection->data()));
    }
    if (cutting.latheNormal)
        angle->SetLatheWorkPlaneNormal(cutting.latheNormal->data());
}

void set_up_cutting(Velkor::OM::Object* builder, const CuttingScenario& cutting)
{
    // Applied ahead of the class test, so it takes effect for other builders too.
    if (cutting.curveOffset)
        machenv::set_curve_offset_enabled(*cutting.curveOffset);
    // Guards the static_cast below; for another class the remaining settings are passed over
    // without a message.
    if (!Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::PlanarOperationBuilder"))
        return;
    auto* planar = static_cast<CB::PlanarOperationBuilder*>(builder);
    set_up_cut_pattern(planar, cutting);
    set_up_stepover(planar->GetBndStepoverBuilder(), cutting);
    set_up_cut_angle(planar->GetMillCutParameters()->GetCutAngle(), cutting);
}

// Both bounds are allowed, and the target is assigned only when the number is in range. Shared by
// the single pattern and the list, so both accept the same numbers.
std::string store_pattern(int pattern, std::optional<int>& into)
{
    if (pattern < 0 || pattern > 32)
        return "not a cut pattern (0 to 32): " + std::to_string(pattern);
    into = pattern;
    return {};
}

std::string store_patterns(Args a, std::vector<int>& into)
{
    // Stops at the first bad number: for 3 40 5 it stores 3, refuses 40 and does not read 5. What
    // was stored before the refusal stays in the list.
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::optional<int> pattern;
        if (std::string why = store_pattern(a.integer(i), pattern); !why.empty())
            return why;
        into.push_back(*pattern);
    }
    return {};
}

// Refuses only the exact zero vector and keeps the given length, so 0 0 2 is stored as it is.
// Callers can count on three elements whenever the target has a value.
std::string store_vector(Args a, std::optional<std::vector<double>>& into)
{
    const std::vector<double> vector = {a.number(0), a.number(1), a.number(2)};
    if (vector[0] == 0.0 && vector[1] == 0.0 && vector[2] == 0.0)
        return "not a direction: the zero vector";
    into = vector;
    return {};
}

constexpr const char* PlanarBuilder = "Velkor::CamBuilder::PlanarOperationBuilder";

// The flag after the argument pattern is true for settings that hold one value or one whole list,
// and false for those whose lines accumulate: rows, refusals and stocks. All but curve-offset name
// the planar builder class.
const ScenarioSettings cuttingScenarioSettings = {
    {"curve-offset", "b", true, nullptr,
     [](Scenario& s, Args a, int) { s.part<CuttingScenario>().curveOffset = a.flag(0); return std::string(); }},
    {"cut-pattern", "i", true, PlanarBuilder,
     [](Scenario& s, Args a, int) { return store_pattern(a.integer(0), s.part<CuttingScenario>().pattern); }},
    {"cut-patterns", "I", true, PlanarBuilder,
     [](Scenario& s, Args a, int) {
         // Calling emplace replaces any earlier list with an empty one and returns a reference to
         // it, which store_patterns then fills.
         return store_patterns(a, s.part<CuttingScenario>().acceptedPatterns.emplace());
     }},
    {"stepover-method", "i", true, PlanarBuilder,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 16)
             return std::string("not a stepover method (0 to 16): ") + a.text(0);
         s.part<CuttingScenario>().stepoverMethod = a.integer(0);
         return std::string();
     }},
    {"stepover-row", "i n i", false, PlanarBuilder,
     [](Scenario& s, Args a, int) {
         // The units are checked before the row is stored. For example "2 50 1" adds a row of 2
         // passes at 50 percent of the tool, while "2 50 0" makes the 50 a length.
         if (a.integer(2) != 0 && a.integer(2) != 1)
             return std::string("units are 0 (a length) or 1 (percent of the tool): ") + a.text(2);
         s.part<CuttingScenario>().stepoverRows.push_back({a.integer(0), a.number(1), a.integer(2)});
         return std::string();
     }},
    {"stepover-row-limit", "i", true, PlanarBuilder,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 1)
             return std::string("the limit is at least 1: ") + a.text(0);
         s.part<CuttingScenario>().stepoverRowLimit = a.integer(0);
         return std::string();
     }},
    {"stepover-units", "b", true, PlanarBuilder,
     [](Scenario& s, Args a, int) { s.part<CuttingScenario>().stepoverUnits = a.flag(0); return std::string(); }},
    {"stepover-refuse", "i i", false, PlanarBuilder,
     [](Scenario& s, Args a, int) {
         // Rejecting 0 guarantees that a stored refusal carries a nonzero code.
         if (a.integer(0) < 1 || a.integer(0) > 5 || a.integer(1) == 0)
             return std::string("needs an operation 1 to 5 and a code that is not 0");
         s.part<CuttingScenario>().stepoverRefusals.emplace_back(a.integer(0), a.integer(1));
         return std::string();
     }},
    {"stock-per-pass", "n", false, PlanarBuilder,
     [](Scenario& s, Args a, int) {
         s.part<CuttingScenario>().stocks.push_back(a.number(0));
         return std::string();
     }},
    {"stock-per-pass-refuse", "i", true, PlanarBuilder,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) == 0)
             return std::string("needs a code that is not 0");
         s.part<CuttingScenario>().stockRefusal = a.integer(0);
         return std::string();
     }},
    {"cut-angle", "i n", true, PlanarBuilder,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 4)
             return std::string("not a cut angle method (0 to 4): ") + a.text(0);
         // The method is limited to 0 to 4, but the angle is stored as given, with no range check
         // or wrapping here.
         s.part<CuttingScenario>().cutAngle = std::make_pair(a.integer(0), a.number(1));
         return std::string();
     }},
    {"cut-angle-direction", "n n n", true, PlanarBuilder,
     [](Scenario& s, Args a, int) { return store_vector(a, s.part<CuttingScenario>().cutAngleDirection); }},
    {"lathe-normal", "n n n", true, PlanarBuilder,
     [](Scenario& s, Args a, int) { return store_vector(a, s.part<CuttingScenario>().latheNormal); }},
};

// The cutting test dialog of the test support library edits a planar
// operation's sub-builders.
const DialogFamilies cuttingDialogFamilies = {
    {"Velkor::CamUI::CuttingTestDialog", "Velkor::CamBuilder::PlanarOperationBuilder",
     "Velkor::CamBuilder::PlanarOperationBuilder", true},
};

// The step does no filtering of its own; set_up_cutting decides from the builder's class what
// applies.
const HostSetupSteps cuttingSetupSteps = {
    {SetupMoment::Builder, "cutting",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_cutting(builder, scenario.part<CuttingScenario>());
     }},
};

} // namespace

} // namespace hostprogram
