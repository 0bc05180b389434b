// The host state of the "Transformations" dialog that a scenario declares:
// the operations its transform builder holds selected with the state of
// their tool paths, the transformation chosen when it opens, whether its
// apply does nothing or fails, and the navigator's preference to display
// the selected item.
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/OperationTransformBuilder.hxx"
#include "kernos/Registry.hxx"
#include "machina/Operation.hxx"
#include "navis/OntDisplay.hxx"

namespace hostprogram {

namespace {

using TransformBuilder = Velkor::CamBuilder::OperationTransformBuilder;

// One constant serves the settings, the class check before the cast and the dialog family, so
// these uses cannot drift apart.
constexpr const char* OperationTransformBuilderClass = "Velkor::CamBuilder::OperationTransformBuilder";
// More operations than a scenario has a use for.
constexpr std::size_t MostTransformOperations = 64;

// Filled by the setting handlers and read by set_up_operation_transform. The defaults matter,
// because the two apply values and the display preference are passed on even if no line declares
// them.
struct OperationTransformScenario {
    std::vector<std::pair<std::string, int>> operations; // name, path state
    std::vector<std::pair<std::string, int>> choices;    // builder property, value
    bool applyDoesNothing = false;
    int applyFailure = 0;
    bool displaySelected = false;
};

OperationTransformScenario& transform_of(Scenario& scenario) { return scenario.part<OperationTransformScenario>(); }

// Ties the word a scenario uses to the builder property it sets and to the highest value passed as
// the limit for it; the lowest is 0 for each.
struct TransformChoice {
    const char* word;
    const char* property;
    int highest;
};
constexpr TransformChoice TransformChoices[] = {
    {"type", "transform_type", 8},     {"motion", "motion_type", 1}, {"angle-method", "angle_method", 1},
    {"line-method", "line_method", 2}, {"result", "result", 2},
};

const ScenarioSettings operationTransformSettings = {
    {"transform-operation", "w w", false, OperationTransformBuilderClass,
     [](Scenario& s, Args a, int) {
         // The state is the word's position: none is 0, generated 1 and edited 2. That number is
         // later handed to AddSelectedOperation, so the order of the words matters.
         const int state = word_index(a.text(1), {"none", "generated", "edited"});
         if (state < 0)
             return not_one_of("tool path state (none, generated, edited)", a.text(1));
         auto& operations = transform_of(s).operations;
         // Tested before the append, so the 64th operation is still accepted and the 65th is
         // refused.
         if (operations.size() >= MostTransformOperations)
             return "at most " + std::to_string(MostTransformOperations) + " transform operations";
         for (const auto& [name, held] : operations)
             if (name == a.text(0))
                 return "transform operation " + name + " is declared twice";
         operations.emplace_back(a.text(0), state);
         return std::string();
     }},
    {"transform-choice", "w i", false, OperationTransformBuilderClass,
     [](Scenario& s, Args a, int) {
         for (const TransformChoice& choice : TransformChoices)
             if (a.text(0) == choice.word) {
                 // The property name is stored instead of the scenario's word, so the setup step
                 // needs no second lookup: "line-method 2" becomes ("line_method", 2). A repeated
                 // choice is appended again and applied later, in order.
                 transform_of(s).choices.emplace_back(choice.property, a.integer(1, 0, choice.highest));
                 return std::string();
             }
         return not_one_of("transform choice (type, motion, angle-method, line-method, result)", a.text(0));
     }},
    {"transform-apply-does-nothing", "b", true, OperationTransformBuilderClass,
     [](Scenario& s, Args a, int) {
         transform_of(s).applyDoesNothing = a.flag(0);
         return std::string();
     }},
    {"transform-apply-fails", "i", true, OperationTransformBuilderClass,
     [](Scenario& s, Args a, int) {
         // 0 is what applyFailure holds when nothing is declared, so a line giving 0 could not be
         // told from having no line.
         if (a.integer(0) == 0)
             return std::string("transform-apply-fails needs a code other than 0");
         transform_of(s).applyFailure = a.integer(0);
         return std::string();
     }},
    {"ont-display-selected", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         // This setting names no builder class, in line with the setup step, which applies it
         // before looking at the builder's class.
         transform_of(s).displaySelected = a.flag(0);
         return std::string();
     }},
};

void set_up_operation_transform(HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario)
{
    const OperationTransformScenario& declared = scenario.part<OperationTransformScenario>();
    // Comes before the class check, so the preference is set whatever the builder is. Without a
    // declaration it is set to false, not left as it was.
    navis::set_ont_display_selected_item(declared.displaySelected);
    if (!Velkor::OM::registry::is_a(builder, OperationTransformBuilderClass))
        return;
    auto* transform = static_cast<TransformBuilder*>(builder);
    // The host program owns the builder: the dialog leaves it.
    transform->SetDeleteOnDestroy(false);
    transform->SetApplyDoesNothing(declared.applyDoesNothing);
    transform->ScriptApplyFailure(declared.applyFailure);
    // Goes in declaration order, so for a property chosen twice the later value is the last one
    // set.
    for (const auto& [property, value] : declared.choices)
        transform->SetProperty(property, value);
    for (const auto& [name, state] : declared.operations) {
        // The operations exist only by name in the scenario, so one is made through the host for
        // each. It gets its name before it joins the selection, and the selection follows
        // declaration order.
        auto* operation = host.make<Velkor::OPR>("Velkor::OPR");
        operation->SetName(name.c_str());
        transform->AddSelectedOperation(operation, state);
    }
}

const HostSetupSteps operationTransformSetupSteps = {
    {SetupMoment::Host, "operation-transform",
     [](HostSetup& setup, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_operation_transform(setup, builder, scenario);
     }},
};

const DialogFamilies operationTransformDialogFamilies = {
    {"Velkor::CamUI::OperationTransform", OperationTransformBuilderClass, OperationTransformBuilderClass, false},
};

} // namespace

} // namespace hostprogram
