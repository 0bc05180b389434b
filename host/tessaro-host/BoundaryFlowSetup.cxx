/*
 * Scenario lines are checked and stored in a BoundaryFlowScenario as they are read, and the host
 * sees nothing of them until the setup step at the end runs. The settings table passes each line
 * to a lambda or a store_ helper, which returns an empty string on success and the message to show
 * otherwise. The step then gives the stored values to set_up_boundary and set_up_flow. These write
 * just the values that are present, so an empty optional leaves the host's own state as it was.
 */
#include "BoundaryFlowSetup.hxx"

#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/BoundaryFlowBuilders.hxx"
#include "artisan/CutPattern.hxx"
#include "contora/BoundaryDrive.hxx"
#include "contora/FlowCut.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"

namespace hostprogram {

namespace {

namespace SCB = Velkor::CamBuilder;

constexpr const char* BoundaryFlowBuilderClass = "Velkor::CamBuilder::SurfaceContourBuilder";

// The boundary builder's values a scenario may set: the word, the
// property, the largest value, whether a toggle shows it.
struct BoundaryValue {
    // Compared whole and case-sensitively with the first word of a "boundary" line.
    const char* word;
    const char* property;
    // Inclusive, with 0 as the lower bound for every row: use-part takes 0, 1 or 2 and refuses 3.
    int most;
    // When true, set_up_boundary writes the property as a bool (value != 0); when false it writes
    // the integer itself.
    bool flag;
};

// The words are repeated by hand in the message of store_boundary_value, so a new row needs its
// word added there as well.
constexpr BoundaryValue BoundaryValues[] = {
    {"use-part", "use_part", 2, false},
    {"pocket-direction", "bnd_pocket_dir", 1, false},
    {"additional-passes", "bnd_add_passes", 1000, false},
    {"pattern-center", "cut_pattern_center", 1, false},
    {"start-points", "bnd_custom_start", 1, false},
    {"finish-pass", "bnd_profile_pass", 1, true},
    {"display-tool-end", "disp_tool_end", 1, true},
};

// The host calls of the boundary drive a scenario may make raise, by word.
struct BoundaryCall {
    const char* word;
    // Handed unchanged to contora::script_boundary_error as the name of the call that is to fail.
    const char* call;
};

// As with BoundaryValues, store_boundary_error spells these words out again in its message, and
// the two lists have to be kept in step.
constexpr BoundaryCall BoundaryCalls[] = {
    {"add-start-point", "DPMBD::AddStartPoint"},
    {"clear-start-points", "DPMBD::ClearStartPoints"},
    {"resume-start-points", "DPMBD::ResumeStartPoints"},
    {"display-start-points", "DPMBD::DisplayStartPoints"},
    {"update-parameters", "DPMBD_update_parameters"},
    {"display-loops", "CNTE_list_display"},
    {"edit-containment", "UI_SCOP__edit_part_cont_dialog"},
};

// Returns a reference into the scenario, so what the store_ helpers write through it is what the
// setup step later reads.
BoundaryFlowScenario& boundary_flow(Scenario& s) { return s.part<BoundaryFlowScenario>(); }

std::string store_boundary_value(Scenario& s, Args a)
{
    for (const BoundaryValue& value : BoundaryValues) {
        if (a.text(0) != value.word)
            continue;
        // The range is tested after the word has matched because the bound belongs to the row:
        // "additional-passes 1001" is refused with "additional-passes takes 0 to 1000: 1001".
        if (a.integer(1) < 0 || a.integer(1) > value.most)
            return std::string(value.word) + " takes 0 to " + std::to_string(value.most) + ": " + a.text(1);
        // Appends without looking for an earlier entry of the same property. Both are kept and
        // written in scenario order, so the later line is written last.
        boundary_flow(s).boundaryValues.push_back({value.property, a.integer(1), value.flag});
        return {};
    }
    // Reached when no row matched; a known word has returned from inside the loop by now.
    return not_one_of("a boundary value (use-part, pocket-direction, additional-passes, pattern-center, "
                      "start-points, finish-pass, display-tool-end)",
                      a.text(0));
}

std::string store_boundary_error(Scenario& s, Args a)
{
    // Tested before the call word, so a line with both an unknown word and code 0 is reported for
    // the code. Negative codes pass.
    if (a.integer(1) == 0)
        return "an error code is not 0";
    for (const BoundaryCall& call : BoundaryCalls)
        if (a.text(0) == call.word) {
            // Stores the host's name of the call, not the scenario's word, so set_up_boundary
            // needs no second lookup.
            boundary_flow(s).errors.emplace_back(call.call, a.integer(1));
            return {};
        }
    return not_one_of("a boundary drive call (add-start-point, clear-start-points, resume-start-points, "
                      "display-start-points, update-parameters, display-loops, edit-containment)",
                      a.text(0));
}

// "non-steep" 0, "steep" 1, else -1.
int containment_index(const std::string& word) { return word_index(word, {"non-steep", "steep"}); }

// Shared by flow-cut-pattern and flow-sequencing, which differ in the array, the upper bound and
// the wording. Taking the array by reference fixes its length at two in the type. For "steep 7"
// with most 32, containment_index gives 1 and values[1] becomes 7, while the non-steep entry keeps
// what it had.
std::string store_containment_value(std::optional<int> (&values)[2], Args a, int most, const char* what)
{
    const int which = containment_index(a.text(0));
    // Must return before the store below, since -1 would index in front of the array.
    if (which < 0)
        return not_one_of("a containment (non-steep, steep)", a.text(0));
    if (a.integer(1) < 0 || a.integer(1) > most)
        return std::string("not ") + what + " (0 to " + std::to_string(most) + "): " + a.text(1);
    // Overwrites an earlier value for the same containment, unlike boundaryValues, where entries
    // accumulate.
    values[which] = a.integer(1);
    return {};
}

// The caller passes the optional to fill, so the tolerance refusal and the steep cut direction
// refusal share this check. Any code but 0 is accepted, negative ones included.
std::string store_refusal(std::optional<int>& refusal, Args a)
{
    if (a.integer(0) == 0)
        return "a refusal is a code that is not 0";
    refusal = a.integer(0);
    return {};
}

// Applies the boundary half in three stages: values on the builder, then state reached through
// param, then values on the drive-method object. The last stage is skipped when that object is of
// another class.
void set_up_boundary(const BoundaryFlowScenario& scenario, SCB::DmBndBuilder* boundary, Velkor::PARAM* param)
{
    if (scenario.boundaryCutPattern)
        boundary->GetCutPatternBuilder()->SetCutPattern(*scenario.boundaryCutPattern);
    // Written before RefuseToleranceWrites is called further down, so the scenario's own
    // tolerances are in place before the refusal is set.
    if (scenario.tolerances)
        boundary->SetBoundaryTolerances(scenario.tolerances->first, scenario.tolerances->second);
    for (const BoundaryFlowScenario::Value& value : scenario.boundaryValues) {
        // For example, "finish-pass 1" is written as true, while "use-part 2" is written as the
        // integer 2.
        if (value.flag)
            boundary->SetProperty(value.property, value.value != 0);
        else
            boundary->SetProperty(value.property, value.value);
    }
    if (scenario.toleranceRefusal)
        boundary->RefuseToleranceWrites(*scenario.toleranceRefusal);
    // The number is the position of the word in the list none, solid, faceted of the boundary-part
    // setting, so that list has to follow the order of contora::PartKind.
    if (scenario.part)
        contora::set_part(param, static_cast<contora::PartKind>(*scenario.part));
    if (scenario.partLoops)
        contora::set_part_loops(param, scenario.partLoops->first, scenario.partLoops->second);
    // Passes a bare pointer without a length; setting_point has filled the vector with exactly
    // three numbers.
    if (scenario.fixedAxis)
        contora::set_fixed_tool_axis(param, scenario.fixedAxis->data());
    // Done ahead of the class check below, so the errors are scripted even when the operation's
    // drive method is not a DPMBD.
    for (const auto& [call, code] : scenario.errors)
        contora::script_boundary_error(call, code);
    Velkor::DPM* driveMethod = contora::drive_method_object(param);
    // Guards the static_cast below. The entire-part mode, the containment loops and the start
    // points are not applied to a drive method of another class.
    if (!Velkor::OM::registry::is_a(driveMethod, "Velkor::DPMBD"))
        return;
    auto* object = static_cast<Velkor::DPMBD*>(driveMethod);
    if (scenario.entirePart)
        object->SetEntirePart(*scenario.entirePart);
    if (scenario.containmentLoops)
        object->SetContainmentLoops(*scenario.containmentLoops);
    // Without declared points SetStartPoints is not called at all, rather than called with an
    // empty list.
    if (!scenario.startPoints.empty()) {
        std::vector<Velkor::DPM_point_s> points;
        // Indexing p[0] to p[2] relies on setting_point, the one source of these vectors, which
        // makes them three long.
        for (const std::vector<double>& p : scenario.startPoints)
            points.push_back(Velkor::DPM_point_s{p[0], p[1], p[2]});
        object->SetStartPoints(points);
    }
}

void set_up_flow(const BoundaryFlowScenario& scenario, SCB::FlowBuilder* flow)
{
    if (scenario.flowType)
        flow->SetProperty("flow_offset_mode", *scenario.flowType);
    // The order has to match containment_index, non-steep at 0 and steep at 1, because the loop
    // uses one index for this array and for the scenario's two arrays.
    SCB::FlowCutSteepContainment* containments[2] = {flow->GetNonSteepCutting(), flow->GetSteepCutting()};
    for (int i = 0; i < 2; ++i) {
        if (scenario.cutPattern[i])
            containments[i]->GetDpmCutPatternBuilder()->SetCutPattern(*scenario.cutPattern[i]);
        if (scenario.sequencing[i])
            containments[i]->GetSequence()->SetProperty("type", *scenario.sequencing[i]);
    }
    // Goes to the steep containment alone, and comes before the refusal so that this write is made
    // before the refusal is set.
    if (scenario.steepCutDirection)
        containments[1]->SetSteepCutDirection(*scenario.steepCutDirection);
    if (scenario.steepCutDirectionRefusal)
        containments[1]->RefuseSteepCutDirectionWrites(*scenario.steepCutDirectionRefusal);
    if (scenario.trueReferenceTool)
        contora::set_true_reference_tool(*scenario.trueReferenceTool);
}

// The result has three elements in every case, which set_up_boundary depends on for both the start
// points and the fixed axis.
std::vector<double> setting_point(Args a) { return {a.number(0), a.number(1), a.number(2)}; }

// The second field of a row gives the arguments its lambda reads: i an integer, n a number, w a
// word, b a flag, and ? marks an optional one. The lambda must not read positions that the pattern
// lacks.
const ScenarioSettings boundaryFlowScenarioSettings = {
    {"boundary-cut-pattern", "i", true, BoundaryFlowBuilderClass,
     [](Scenario& s, Args a, int) {
         // Both ends are allowed, the same 0 to 32 that flow-cut-pattern accepts for each
         // containment.
         if (a.integer(0) < 0 || a.integer(0) > 32)
             return std::string("not a cut pattern (0 to 32): ") + a.text(0);
         boundary_flow(s).boundaryCutPattern = a.integer(0);
         // Written out instead of {} because the lambda's return type is deduced, so all its
         // returns must have the same type.
         return std::string();
     }},
    {"boundary-tolerances", "n n", true, BoundaryFlowBuilderClass,
     [](Scenario& s, Args a, int) {
         // Zero is accepted for either tolerance; one negative number refuses the pair, so nothing
         // is half stored.
         if (a.number(0) < 0 || a.number(1) < 0)
             return std::string("a tolerance is not below 0");
         boundary_flow(s).tolerances = std::make_pair(a.number(0), a.number(1));
         return std::string();
     }},
    {"boundary", "w i", false, BoundaryFlowBuilderClass,
     [](Scenario& s, Args a, int) { return store_boundary_value(s, a); }},
    {"boundary-refused", "i", true, BoundaryFlowBuilderClass,
     [](Scenario& s, Args a, int) { return store_refusal(boundary_flow(s).toleranceRefusal, a); }},
    {"boundary-part", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         // The index itself is stored and later cast to contora::PartKind, so reordering these
         // words changes which part is set.
         const int kind = word_index(a.text(0), {"none", "solid", "faceted"});
         if (kind < 0)
             return not_one_of("a part (none, solid, faceted)", a.text(0));
         boundary_flow(s).part = kind;
         return std::string();
     }},
    {"boundary-part-loops", "i w?", true, nullptr,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < -1 || a.integer(0) > 100)
             return std::string("the host builds -1 (no list) to 100 loops: ") + a.text(0);
         // The option may be absent, so has(1) is asked before text(1) is read.
         if (a.has(1) && a.text(1) != "first-empty")
             return not_one_of("a loop option (first-empty)", a.text(1));
         // The presence of the second word is enough as the flag, since the check above let
         // through no word but first-empty. "3 first-empty" stores {3, true} and "3" stores {3,
         // false}.
         boundary_flow(s).partLoops = std::make_pair(a.integer(0), a.has(1));
         return std::string();
     }},
    {"boundary-entire-part", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 2)
             return std::string("a part containment mode is 0 to 2: ") + a.text(0);
         boundary_flow(s).entirePart = a.integer(0);
         return std::string();
     }},
    {"boundary-loops", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 100)
             return std::string("the drive method holds 0 to 100 loops: ") + a.text(0);
         boundary_flow(s).containmentLoops = a.integer(0);
         return std::string();
     }},
    {"boundary-start-point", "n n n", false, nullptr,
     [](Scenario& s, Args a, int) {
         // Each line adds one point, and the points reach the drive method in the order of the
         // lines.
         boundary_flow(s).startPoints.push_back(setting_point(a));
         return std::string();
     }},
    {"boundary-fixed-axis", "n n n", true, nullptr,
     [](Scenario& s, Args a, int) {
         boundary_flow(s).fixedAxis = setting_point(a);
         return std::string();
     }},
    {"boundary-error", "w i", false, nullptr, [](Scenario& s, Args a, int) { return store_boundary_error(s, a); }},
    {"flow-type", "i", true, BoundaryFlowBuilderClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 2)
             return std::string("a flow-cut type is 0 to 2: ") + a.text(0);
         boundary_flow(s).flowType = a.integer(0);
         return std::string();
     }},
    {"flow-cut-pattern", "w i", false, BoundaryFlowBuilderClass,
     [](Scenario& s, Args a, int) {
         return store_containment_value(boundary_flow(s).cutPattern, a, 32, "a cut pattern");
     }},
    {"flow-sequencing", "w i", false, BoundaryFlowBuilderClass,
     [](Scenario& s, Args a, int) {
         return store_containment_value(boundary_flow(s).sequencing, a, 5, "a sequencing");
     }},
    {"flow-steep-cut-direction", "i", true, BoundaryFlowBuilderClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 2)
             return std::string("a steep cut direction is 0 to 2: ") + a.text(0);
         boundary_flow(s).steepCutDirection = a.integer(0);
         return std::string();
     }},
    {"flow-steep-cut-direction-refused", "i", true, BoundaryFlowBuilderClass,
     [](Scenario& s, Args a, int) { return store_refusal(boundary_flow(s).steepCutDirectionRefusal, a); }},
    {"flow-true-reference-tool", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         boundary_flow(s).trueReferenceTool = a.flag(0);
         return std::string();
     }},
};

// After the surface-contour step, which makes the drive-method object.
const HostSetupSteps boundaryFlowSetupSteps = {
    {SetupMoment::Builder, "surface-contour-boundary-flow",
     [](HostSetup& host, Velkor::OM::Object* object, const Scenario& scenario) {
         const BoundaryFlowScenario& boundaryFlow = scenario.part<BoundaryFlowScenario>();
         // Stands before the class check, so the answer is set for a builder of any class this
         // step is run with.
         if (boundaryFlow.trueReferenceTool)
             contora::set_true_reference_tool(*boundaryFlow.trueReferenceTool);
         // Both set_up_ functions need the surface-contour builder, so for other objects the step
         // ends here and the static_cast below is not reached.
         if (!Velkor::OM::registry::is_a(object, BoundaryFlowBuilderClass))
             return;
         auto* builder = static_cast<SCB::SurfaceContourBuilder*>(object);
         set_up_boundary(boundaryFlow, builder->GetDmBndBuilder(), host.param());
         set_up_flow(boundaryFlow, builder->GetFlowBuilder());
     }},
};

} // namespace

} // namespace hostprogram
