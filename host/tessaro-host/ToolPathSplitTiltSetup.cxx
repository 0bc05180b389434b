// The host state of the split and tilt tool-path dialogs that a scenario
// declares: the split command's split type and the host's dividing by
// holder; the tilt command without its tool reference, and whether the
// host offers shank and neck clearances. The host's texts of the codes the
// tilt dialog shows come with every scenario.
#include <optional>
#include <string>
#include <utility>

#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/ToolPathSplitBuilder.hxx"
#include "artisan/ToolPathTiltBuilder.hxx"
#include "kernos/Control.hxx"
#include "kernos/Registry.hxx"
#include "machina/PlanarQueries.hxx"

namespace hostprogram {

namespace {

constexpr const char* SplitBuilderClass = "Velkor::CamBuilder::ToolPathSplitBuilder";
constexpr const char* TiltBuilderClass = "Velkor::CamBuilder::ToolPathTiltBuilder";
constexpr const char* DivideByHolderVariable = "VQII_CAM_DIVIDE_BY_HOLDER";

// What the split and tilt lines declare (Scenario::part).
struct SplitTiltScenario {
    std::optional<int> splitType;
    std::optional<bool> divideByHolder;
    bool missingReference = false;
    std::optional<bool> shankNeckClearance;
};

SplitTiltScenario& split_tilt_of(Scenario& scenario) { return scenario.part<SplitTiltScenario>(); }

// The host's texts of the codes the tilt command refuses with.
const std::pair<int, const char*> TiltErrorTexts[] = {
    {3775002, "The tilt command has no tool to check against."},
    {3779602, "Degrees from +ZM must lie between 0 and 180."},
    {3779603, "Degrees per Step must lie between 0 and 180."},
    {3779601, "Fan Distance cannot be negative."},
    {3776406, "Holder Clearance cannot be negative."},
    {3776408, "Shank Clearance cannot be negative."},
    {3776409, "Neck Clearance cannot be negative."},
};

const ScenarioSettings splitTiltScenarioSettings = {
    {"split-type", "i", true, SplitBuilderClass,
     [](Scenario& s, Args a, int) {
         split_tilt_of(s).splitType = a.integer(0, 0, 2);
         return std::string();
     }},
    {"divide-by-holder", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         split_tilt_of(s).divideByHolder = a.flag(0);
         return std::string();
     }},
    {"tilt-missing-reference", "", true, TiltBuilderClass,
     [](Scenario& s, Args, int) {
         split_tilt_of(s).missingReference = true;
         return std::string();
     }},
    {"shank-neck-clearance", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         split_tilt_of(s).shankNeckClearance = a.flag(0);
         return std::string();
     }},
};

void set_up_split_tilt(Velkor::OM::Object* builder, const Scenario& scenario)
{
    const SplitTiltScenario& state = scenario.part<SplitTiltScenario>();
    for (const auto& [code, text] : TiltErrorTexts)
        kernos::set_decode_text(code, text);
    if (state.divideByHolder) {
        if (*state.divideByHolder)
            kernos::set_env(DivideByHolderVariable, "1");
        else
            kernos::unset_env(DivideByHolderVariable);
    }
    if (state.shankNeckClearance)
        machina::set_planar_answer("CAM_env_shank_neck_clearance", *state.shankNeckClearance);
    if (state.splitType && Velkor::OM::registry::is_a(builder, SplitBuilderClass))
        static_cast<Velkor::CamBuilder::ToolPathSplitBuilder*>(builder)->SetSplitType(*state.splitType);
    if (state.missingReference && Velkor::OM::registry::is_a(builder, TiltBuilderClass))
        static_cast<Velkor::CamBuilder::ToolPathTiltBuilder*>(builder)->WithholdTiltReference();
}

const HostSetupSteps splitTiltSetupSteps = {
    {SetupMoment::Host, "tool-path split and tilt",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) { set_up_split_tilt(builder, scenario); }},
};

const DialogFamilies splitTiltDialogFamilies = {
    {"Velkor::CamUI::ToolPathSplit", SplitBuilderClass, SplitBuilderClass, true},
    {"Velkor::CamUI::ToolPathTilt", TiltBuilderClass, TiltBuilderClass, true},
};

} // namespace

} // namespace hostprogram
