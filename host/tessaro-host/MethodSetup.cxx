// The host state of the method group dialogs that a scenario declares: the
// cut methods of the library and the method's own, the state of its cut
// method parameter, its path display type, and the turning method's
// collision display mode; a method opened without its builder; the dialog
// family of each kind of method.
#include <optional>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/Builder.hxx"
#include "artisan/DisplayBuilders.hxx"
#include "artisan/MethodBuilders.hxx"
#include "kernos/Registry.hxx"
#include "navis/CutMethodLibrary.hxx"

namespace hostprogram {

namespace {

namespace MB = Velkor::CamBuilder;

// Serves as the class the settings below are tied to and as the test that guards the casts in
// set_up_method.
constexpr const char* MethodBuilderClass = "Velkor::CamBuilder::MethodBuilder";
constexpr const char* TurnMethodBuilderClass = "Velkor::CamBuilder::TurnMethodBuilder";
// This limit and the next are also written out as 100 and 200 in the messages of
// store_library_cut_method; change both places together.
constexpr std::size_t MaximumCutMethods = 100;
constexpr std::size_t MaximumCutMethodName = 200;
// The method parameter whose state 2 leaves the method without a cut method.
constexpr int MethodCutMethodParameter = 4002;

// What the method settings declare (Scenario::part).
struct MethodScenario {
    // Kept in the order declared; set_up_method offers the methods in that order.
    std::vector<std::string> library;
    // Set only by store_method_cut_method, so when present it equals one of the library's names.
    // The optional members left unset make set_up_method skip the matching call.
    std::optional<std::string> cutMethod;
    std::optional<int> cutMethodState;
    std::optional<int> pathDisplay;
    std::optional<int> collisionMode;
};

MethodScenario& method_of(Scenario& scenario) { return scenario.part<MethodScenario>(); }

// Refuses an empty name, one over 200 bytes, and a name beyond the hundredth. The length counts
// bytes, so a name in a multi-byte encoding reaches the limit with fewer characters. A repeated
// name is accepted and stored again.
std::string store_library_cut_method(Scenario& s, Args a)
{
    MethodScenario& method = method_of(s);
    const std::string& name = a.text(0);
    if (name.empty() || name.size() > MaximumCutMethodName)
        return "a cut method's name has 1 to 200 bytes";
    if (method.library.size() >= MaximumCutMethods)
        return "the library here offers at most 100 cut methods";
    method.library.push_back(name);
    return {};
}

// Searches only what has been read so far, so the cut-method-library line has to stand above the
// method-cut-method line that uses its name.
std::string store_method_cut_method(Scenario& s, Args a)
{
    MethodScenario& method = method_of(s);
    for (const std::string& offered : method.library)
        if (offered == a.text(0)) {
            method.cutMethod = offered;
            return {};
        }
    return "not a cut method declared above with cut-method-library: " + a.text(0);
}

const ScenarioSettings methodScenarioSettings = {
    {"cut-method-library", "t", false, nullptr,
     [](Scenario& s, Args a, int) { return store_library_cut_method(s, a); }},
    {"method-cut-method", "t", true, MethodBuilderClass,
     [](Scenario& s, Args a, int) { return store_method_cut_method(s, a); }},
    {"method-cut-method-state", "i", true, MethodBuilderClass,
     [](Scenario& s, Args a, int) {
         method_of(s).cutMethodState = a.integer(0, 1, 2);
         return std::string();
     }},
    {"method-path-display", "i", true, MethodBuilderClass,
     [](Scenario& s, Args a, int) {
         method_of(s).pathDisplay = a.integer(0, 0, 4);
         return std::string();
     }},
    // `without-builder` for the methods alone.
    {"method-without-builder", "", true, MethodBuilderClass,
     [](Scenario& s, Args, int line) { return open_without_builder(s, line); }},
    {"collision-display-mode", "i", true, TurnMethodBuilderClass,
     [](Scenario& s, Args a, int) {
         method_of(s).collisionMode = a.integer(0, 0, 3);
         return std::string();
     }},
};

// Works in two parts: the library is offered whatever the object is, then the method's own values
// are applied if it is a method builder.
void set_up_method(Velkor::OM::Object* object, const MethodScenario& scenario)
{
    Velkor::OM::tag_t chosen = 0;
    for (const std::string& name : scenario.library) {
        const Velkor::OM::tag_t offered = OM_ask_object_tag(navis::offer_cut_method(name));
        // The test for 0 keeps the first match. With a library of A, B, A and A as the cut method,
        // the tag of the first A is used and the third entry is offered without being chosen.
        if (scenario.cutMethod && *scenario.cutMethod == name && chosen == 0)
            chosen = offered;
    }
    // Everything below casts to the method builder, so other objects leave here with only the
    // library set up.
    if (!Velkor::OM::registry::is_a(object, MethodBuilderClass))
        return;
    auto* builder = static_cast<MB::MethodBuilder*>(object);
    // Done for each method builder, even if the scenario declares nothing for it, and ahead of the
    // calls that set its values.
    builder->HoldOwnCutParameters();
    if (chosen)
        builder->SetCutMethod(chosen);
    // Comes after SetCutMethod, so when a scenario declares both, the state is applied on top of
    // the chosen cut method.
    if (scenario.cutMethodState)
        builder->SetParameterState(MethodCutMethodParameter, *scenario.cutMethodState);
    if (scenario.pathDisplay)
        builder->GetDisplayPathBuilder()->SetProperty("path_display_type", *scenario.pathDisplay);
    // Needs its own class test, because a method builder need not be a turning one and the cast
    // would then be invalid.
    if (scenario.collisionMode && Velkor::OM::registry::is_a(object, TurnMethodBuilderClass))
        static_cast<MB::TurnMethodBuilder*>(object)->SetCollisionDisplayMode(*scenario.collisionMode);
}

const HostSetupSteps methodSetupSteps = {
    {SetupMoment::Builder, "methods",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_method(builder, scenario.part<MethodScenario>());
     }},
};

const ScenarioAnswerNames methodAnswerNames = {"cut method library"};

// In the first row alone the two builder classes differ: the general method dialog is paired with
// the mill method builder and with the base method builder. The other rows name one builder class
// twice.
const DialogFamilies methodDialogFamilies = {
    {"Velkor::CamUI::Method", "Velkor::CamBuilder::MillMethodBuilder", MethodBuilderClass, true},
    {"Velkor::CamUI::MillMethod", "Velkor::CamBuilder::MillMethodBuilder", "Velkor::CamBuilder::MillMethodBuilder", true},
    {"Velkor::CamUI::DrillMethod", "Velkor::CamBuilder::DrillMethodBuilder", "Velkor::CamBuilder::DrillMethodBuilder",
     true},
    {"Velkor::CamUI::TurnMethod", TurnMethodBuilderClass, TurnMethodBuilderClass, true},
    {"Velkor::CamUI::WedmMethod", "Velkor::CamBuilder::WedmMethodBuilder", "Velkor::CamBuilder::WedmMethodBuilder", true},
};

} // namespace

} // namespace hostprogram
