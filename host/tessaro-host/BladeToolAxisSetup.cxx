// The host state of the surface-contour dialog's blade tool axis, blend
// drive mode and blade cut levels that a scenario declares: the blade
// builder's axis type, the selected hub, blade and shroud bodies, whether
// the tool reaches the whole cut area, refusals and preview errors.
#include <optional>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/BladeToolAxisBuilders.hxx"
#include "artisan/GeometryBuilders.hxx"
#include "artisan/InterpolateBuilders.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

namespace BTS = Velkor::CamBuilder;

constexpr const char* BladeAxisContourClass = "Velkor::CamBuilder::SurfaceContourBuilder";

// An empty optional means that the scenario said nothing, and the set-up then leaves that part of
// the builder as it is. This keeps "declared as false" apart from "not declared".
struct BladeToolAxisScenario {
    std::optional<int> axisType;
    std::optional<std::vector<int>> bodies;
    std::optional<bool> unreachable;
    std::optional<int> refusal;
    std::optional<int> previewError;
};

// Appends the count only when it is within 0 to 10, and returns an empty string then; otherwise
// the list is unchanged and the message quotes the text as written.
std::string blade_count(Args a, std::size_t i, std::vector<int>& counts)
{
    if (a.integer(i) < 0 || a.integer(i) > 10)
        return std::string("a count of bodies is 0 to 10: ") + a.text(i);
    counts.push_back(a.integer(i));
    return {};
}

const ScenarioSettings bladeToolAxisScenarioSettings = {
    {"blade-tool-axis", "i", true, BladeAxisContourClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 3)
             return std::string("a blade tool axis is 0 to 3: ") + a.text(0);
         s.part<BladeToolAxisScenario>().axisType = a.integer(0);
         return std::string();
     }},
    {"blade-bodies", "i i i", true, BladeAxisContourClass,
     [](Scenario& s, Args a, int) {
         // Collected in a local list and stored only after all three counts pass, so the stored
         // list has exactly three entries. set_up_blade_tool_axis indexes it without a size test.
         std::vector<int> counts;
         for (std::size_t i = 0; i < 3; ++i)
             if (std::string problem = blade_count(a, i, counts); !problem.empty())
                 return problem;
         s.part<BladeToolAxisScenario>().bodies = counts;
         return std::string();
     }},
    {"blade-unreachable", "b", true, BladeAxisContourClass,
     [](Scenario& s, Args a, int) {
         s.part<BladeToolAxisScenario>().unreachable = a.flag(0);
         return std::string();
     }},
    {"blade-axis-refused", "i", true, BladeAxisContourClass,
     [](Scenario& s, Args a, int) {
         // 0 is kept out because it would not be an error; leaving the line away is how a scenario
         // declares no refusal.
         if (a.integer(0) == 0)
             return std::string("an error code is not 0");
         s.part<BladeToolAxisScenario>().refusal = a.integer(0);
         return std::string();
     }},
    {"blade-preview-error", "i", true, BladeAxisContourClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) == 0)
             return std::string("an error code is not 0");
         s.part<BladeToolAxisScenario>().previewError = a.integer(0);
         return std::string();
     }},
};

// Applies just the declared values to the builder. The bodies come last because they may need a
// geometry builder made first, and the function returns early without them.
void set_up_blade_tool_axis(HostSetup& host, BTS::SurfaceContourBuilder* builder, const BladeToolAxisScenario& blade)
{
    BTS::ToolAxisAdvanced* axis = builder->GetToolAxisAdvanced();
    // Set before the refusal below is registered, so the declared type goes in while this function
    // has not yet asked for any refusal.
    if (blade.axisType)
        axis->SetAxisType(*blade.axisType);
    if (blade.refusal)
        axis->RefuseAxisType(*blade.refusal);
    if (blade.unreachable)
        axis->GetInterpolateVectorBuilder()->SetUnreachableCutArea(*blade.unreachable);
    // Goes to a free function and not to the builder, so this state is not held by the axis object
    // that the other values use.
    if (blade.previewError)
        artisan::script_prepare_display(1, *blade.previewError);
    if (!blade.bodies)
        return;
    BTS::GeometryCiBuilder* geometry = builder->GetGeometryCiBuilder();
    // A geometry builder that is already there is kept; one is made and attached only when the
    // contour builder has none.
    if (!geometry) {
        geometry = host.make<BTS::GeometryCiBuilder>("Velkor::CamBuilder::GeometryCiBuilder");
        builder->SetGeometryCiBuilder(geometry);
    }
    // Only the number of bodies matters here, so every entry is the contour builder's own tag.
    // "blade-bodies 1 2 0" gives list 0 one tag, list 1 the same tag twice and list 2 none.
    for (int which = 0; which < 3; ++which)
        geometry->SetBladeBodies(which, std::vector<Velkor::OM::tag_t>(static_cast<std::size_t>((*blade.bodies)[which]),
                                                                       OM_ask_object_tag(builder)));
}

const HostSetupSteps bladeToolAxisSetupSteps = {
    {SetupMoment::Host, "blade-tool-axis",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         // The static_cast is valid only after this test, as the step is run with builders of
         // other classes too.
         if (Velkor::OM::registry::is_a(builder, BladeAxisContourClass))
             set_up_blade_tool_axis(host, static_cast<BTS::SurfaceContourBuilder*>(builder),
                                    scenario.part<BladeToolAxisScenario>());
     }},
};

} // namespace

} // namespace hostprogram
