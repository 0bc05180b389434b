// The host state of the drilling tool dialogs and of the milling tool's
// "Tracking Points" dialog that a scenario declares: a step drill's steps
// and what its step builder refuses, a tap's and a thread mill's choices
// and their refused writes, the tracking points of a tracking-point
// builder; and the dialog families of the drilling tool kinds.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/DrillToolBuilders.hxx"
#include "artisan/MillingTrackpointBuilder.hxx"
#include "artisan/StepParamsBuilder.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

namespace DCB = Velkor::CamBuilder;

constexpr const char* DrillToolBuilderClass = "Velkor::CamBuilder::DrillToolBuilder";
constexpr const char* DrillStepToolBuilderClass = "Velkor::CamBuilder::DrillStepToolBuilder";
constexpr const char* DrillTapToolBuilderClass = "Velkor::CamBuilder::DrillTapToolBuilder";
constexpr const char* DrillThreadMillToolBuilderClass = "Velkor::CamBuilder::DrillThreadMillToolBuilder";
constexpr const char* MillingTrackpointBuilderClass = "Velkor::CamBuilder::MillingTrackpointBuilder";
// Bounds two things: how many drill-step lines a scenario may hold and the highest value of
// drill-step-limit.
constexpr int MaximumSteps = 100;
// The highest number that thread-form takes; the range check includes it, so 0 to 17 are accepted.
constexpr int UserDefinedForm = 17;

// What the drilling settings declare (Scenario::part).
struct DrillScenario {
    // One inner list for each drill-step line, with its four numbers in the order of the line:
    // diameter, length, a third number that is not checked, and corner radius. AddRow receives the
    // list as it stands.
    std::vector<std::vector<double>> steps;
    std::optional<int> stepLimit;
    std::vector<std::pair<int, int>> stepRefusals; // operation, code
    // A pair, so the two choices are either both declared or both absent; there is no state with
    // just one of them.
    std::optional<std::pair<int, int>> tapChoices; // thread form method, holder type
    std::optional<int> threadForm;
    std::optional<std::string> threadFormName;
    // When present, the code is not 0, because the setting refuses 0. An empty optional is what
    // means that choice writes are not refused.
    std::optional<int> choiceRefusal;
    std::vector<DCB::MillingTrackpointValues> trackpoints;
    std::vector<std::pair<int, int>> trackpointRefusals; // operation, code
};

DrillScenario& drill_of(Scenario& scenario) { return scenario.part<DrillScenario>(); }

// An operation 1 to 5 of a list builder and a code that is not 0.
std::string store_list_refusal(std::vector<std::pair<int, int>>& refusals, Args a)
{
    // Serves both drill-step-refused and milling-trackpoint-refused. For example, "2 7" is stored
    // as operation 2 with code 7, while "6 7" and "2 0" give the message and store nothing. A
    // negative code passes, since only 0 is excluded.
    if (a.integer(0) < 1 || a.integer(0) > 5 || a.integer(1) == 0)
        return "needs an operation 1 to 5 and a code that is not 0";
    refusals.emplace_back(a.integer(0), a.integer(1));
    return {};
}

// A register's word: "-" when it is not output, else its value.
std::string read_register(const std::string& word, int& value, int& used)
{
    // A dash leaves both value and used as they were, so the register stays marked the way a new
    // point has it.
    if (word == "-")
        return {};
    if (!parse_int(word, value))
        return "a register is a whole number or -: " + quoted(word);
    // The mark is set only after the word has been parsed, so a word that is not a number never
    // leaves a register marked as used.
    used = 1;
    return {};
}

// Builds the point in a local and appends it as the last act, so a line refused halfway leaves no
// partial point in the scenario. For example, "P1 10 5 - 3 -" gives diameter 10, distance 5 and
// adjust register 3 marked as used, while the Z offset and the cutcom register stay as a new point
// has them.
std::string store_milling_trackpoint(DrillScenario& s, Args a)
{
    DCB::MillingTrackpointValues point;
    point.name = a.text(0);
    point.diameter = a.number(1);
    point.distance = a.number(2);
    // Only the diameter has a lower bound; the distance is stored with whatever sign the line
    // gives it.
    if (point.diameter < 0.0)
        return "a tracking point's diameter cannot be negative";
    if (a.text(3) != "-") {
        if (!finite_number(a.text(3), point.zOffset))
            return "a Z offset is a finite number or -: " + quoted(a.text(3));
        point.zOffsetUsed = 1;
    }
    // Both registers are read while the list is being built, adjust first, and the messages are
    // looked at afterwards. If both words are bad, the message about adjust is the one returned.
    for (std::string why : {read_register(a.text(4), point.adjust, point.adjustUsed),
                            read_register(a.text(5), point.cutcom, point.cutcomUsed)})
        if (!why.empty())
            return why;
    s.trackpoints.push_back(point);
    return {};
}

// The handlers check ranges as the lines are read and return a message for a bad value, so
// set_up_steps and set_up_drills below pass the stored values on without testing them again.
const ScenarioSettings drillScenarioSettings = {
    {"drill-step", "n n n n", false, DrillStepToolBuilderClass,
     [](Scenario& s, Args a, int) {
         // The diameter must be above 0, while length and corner radius may be 0. The third number
         // has no check here, so a negative one is stored too. The line "10 25 -3 0.5" therefore
         // becomes the row {10, 25, -3, 0.5}.
         if (a.number(0) <= 0.0 || a.number(1) < 0.0 || a.number(3) < 0.0)
             return std::string("a step has a positive diameter, a length and a corner radius not below 0");
         // Tested before the row is added: with 99 rows stored the hundredth is still taken, and
         // the next line is refused.
         if (drill_of(s).steps.size() >= MaximumSteps)
             return std::string("a step drill has at most 100 steps");
         drill_of(s).steps.push_back({a.number(0), a.number(1), a.number(2), a.number(3)});
         return std::string();
     }},
    {"drill-step-limit", "i", true, DrillStepToolBuilderClass,
     [](Scenario& s, Args a, int) {
         // The limit is checked against 1 to 100 and not against the number of steps declared, so
         // a scenario may set a limit below the rows it already has, and the two lines may come in
         // either order.
         if (a.integer(0) < 1 || a.integer(0) > MaximumSteps)
             return std::string("the step limit is 1 to 100: ") + a.text(0);
         drill_of(s).stepLimit = a.integer(0);
         return std::string();
     }},
    {"drill-step-refused", "i i", false, DrillStepToolBuilderClass,
     [](Scenario& s, Args a, int) { return store_list_refusal(drill_of(s).stepRefusals, a); }},
    {"tap-choices", "i i", true, DrillTapToolBuilderClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 1 || a.integer(1) < 0 || a.integer(1) > 1)
             return std::string("a tap's thread form method and holder type are each 0 or 1");
         // The first number is the thread form method and the second the holder type;
         // set_up_drills reads them back from the pair in that order.
         drill_of(s).tapChoices = std::make_pair(a.integer(0), a.integer(1));
         return std::string();
     }},
    {"thread-form", "i", true, DrillThreadMillToolBuilderClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > UserDefinedForm)
             return std::string("a thread form is 0 to 17: ") + a.text(0);
         drill_of(s).threadForm = a.integer(0);
         return std::string();
     }},
    {"thread-form-name", "t", true, DrillThreadMillToolBuilderClass,
     [](Scenario& s, Args a, int) {
         // Stored as given and independent of thread-form: a scenario may declare the name, the
         // number, or both, and each is applied by its own test.
         drill_of(s).threadFormName = a.text(0);
         return std::string();
     }},
    {"drill-choice-refused", "i", true, DrillToolBuilderClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) == 0)
             return std::string("a refusal is a code that is not 0");
         drill_of(s).choiceRefusal = a.integer(0);
         return std::string();
     }},
    {"milling-trackpoint", "w n n w w w", false, MillingTrackpointBuilderClass,
     [](Scenario& s, Args a, int) { return store_milling_trackpoint(drill_of(s), a); }},
    {"milling-trackpoint-refused", "i i", false, MillingTrackpointBuilderClass,
     [](Scenario& s, Args a, int) { return store_list_refusal(drill_of(s).trackpointRefusals, a); }},
};

// The rows go in first, then the limit, then the refusals. The scenario's own steps are thus added
// while the builder has neither a limit nor a refusal from this scenario; keep that order when
// adding a setting.
void set_up_steps(DCB::DrillStepToolBuilder* builder, const DrillScenario& scenario)
{
    DCB::StepParamsBuilder* steps = builder->GetStepParamsBuilder();
    for (const std::vector<double>& step : scenario.steps)
        steps->AddRow(step);
    if (scenario.stepLimit)
        steps->SetMaximumNumberOfRows(*scenario.stepLimit);
    for (const auto& [operation, code] : scenario.stepRefusals)
        steps->RefuseOperation(operation, code);
}

// The class tests stand side by side rather than in an else chain, so a builder that answers to
// more than one of these classes gets the setup of each. Every static_cast relies on the is_a test
// just before it.
void set_up_drills(Velkor::OM::Object* builder, const DrillScenario& scenario)
{
    using Velkor::OM::registry::is_a;
    if (is_a(builder, MillingTrackpointBuilderClass)) {
        auto* points = static_cast<DCB::MillingTrackpointBuilder*>(builder);
        for (const DCB::MillingTrackpointValues& point : scenario.trackpoints)
            points->AddTrackpoint(point);
        // Scripted after the points are added, so the declared points are in the builder before
        // any operation on it is set to be refused.
        for (const auto& [operation, code] : scenario.trackpointRefusals)
            points->RefuseOperation(operation, code);
    }
    // A builder class and a declared code are both needed: without drill-choice-refused,
    // RefuseChoiceWrites is not called at all.
    if (is_a(builder, DrillToolBuilderClass) && scenario.choiceRefusal)
        static_cast<DCB::DrillToolBuilder*>(builder)->RefuseChoiceWrites(*scenario.choiceRefusal);
    if (is_a(builder, DrillStepToolBuilderClass))
        set_up_steps(static_cast<DCB::DrillStepToolBuilder*>(builder), scenario);
    if (is_a(builder, DrillTapToolBuilderClass) && scenario.tapChoices) {
        auto* tap = static_cast<DCB::DrillTapToolBuilder*>(builder);
        tap->SetThreadFormMethod(scenario.tapChoices->first);
        tap->SetHolderType(scenario.tapChoices->second);
    }
    if (is_a(builder, DrillThreadMillToolBuilderClass)) {
        auto* threadMill = static_cast<DCB::DrillThreadMillToolBuilder*>(builder);
        // Form number and form name are tested separately, so a missing line leaves that value as
        // the builder has it. The number goes through its setter, the name through the "form_name"
        // property.
        if (scenario.threadForm)
            threadMill->SetFormType(*scenario.threadForm);
        if (scenario.threadFormName)
            threadMill->SetProperty("form_name", *scenario.threadFormName);
    }
}

// The step runs once the builder exists and needs nothing from the host setup, since the drill
// state lives in the builder itself.
const HostSetupSteps drillSetupSteps = {
    {SetupMoment::Builder, "drills",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_drills(builder, scenario.part<DrillScenario>());
     }},
};

// The drilling tool kinds on their builders (the kinds without a line take
// the drill's); the "Tracking Points" dialog gets the builder itself.
const DialogFamilies drillDialogFamilies = {
    {"Velkor::CamUI::DrillTool", DrillToolBuilderClass, DrillToolBuilderClass, true},
    {"Velkor::CamUI::DrillCenterBellTool", "Velkor::CamBuilder::DrillCenterBellToolBuilder",
     "Velkor::CamBuilder::DrillCenterBellToolBuilder", true},
    {"Velkor::CamUI::DrillStepTool", DrillStepToolBuilderClass, DrillStepToolBuilderClass, true},
    {"Velkor::CamUI::DrillTapTool", DrillTapToolBuilderClass, DrillTapToolBuilderClass, true},
    {"Velkor::CamUI::DrillThreadMillTool", DrillThreadMillToolBuilderClass, DrillThreadMillToolBuilderClass, true},
    {"Velkor::CamUI::MillingTrackpointList", MillingTrackpointBuilderClass, MillingTrackpointBuilderClass, false},
};

} // namespace

} // namespace hostprogram
