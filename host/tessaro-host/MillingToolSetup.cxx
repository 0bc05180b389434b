// The host state of the milling tool dialogs that a scenario declares: the
// holder steps and their builder's refusals, the sections of a form cutter,
// the end mill's subtype and customisation, the shank and helical entry
// data the tool offers, and a managed tool library; the milling tool kinds'
// families.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/HolderSectionBuilder.hxx"
#include "artisan/MillToolBuilders.hxx"
#include "artisan/UdtSectionBuilder.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "machina/SessionSettings.hxx"
#include "toolbelt/Runtime.hxx"
#include "vellum/Records.hxx"

namespace hostprogram {

namespace {

namespace CB = Velkor::CamBuilder;

// These three names are used both in the settings and families tables and in the class tests that
// guard the casts, so the two uses cannot drift apart.
constexpr const char* MillingBuilderClass = "Velkor::CamBuilder::MillingToolBuilder";
constexpr const char* MillBuilderClass = "Velkor::CamBuilder::MillToolBuilder";
constexpr const char* FormBuilderClass = "Velkor::CamBuilder::MillFormToolBuilder";
constexpr int CustomisationRecordEntry = 855;

// What the milling tool settings declare (Scenario::part).
struct MillingToolScenario {
    // Each step has exactly four numbers, as the `n n n n` pattern of its setting asks;
    // set_up_holder reads entries 0 to 3 without checking the size.
    std::vector<std::vector<double>> holderSteps;
    // Pairs of operation and code; store_refusal lets in only listed operations and codes other
    // than 0.
    std::vector<std::pair<int, int>> holderRefusals;
    // Four numbers per section, read by index in set_up_sections.
    std::vector<std::vector<double>> sections;
    std::optional<int> sectionLimit;
    std::vector<std::pair<int, int>> sectionRefusals;
    std::optional<int> subtype;
    bool customised = false;
    // Has three states: unset means the shank is not offered, false means offered but not used,
    // true means offered and used.
    std::optional<bool> taperedShank;
    bool helicalData = false;
    bool managedLibrary = false;
};

MillingToolScenario& milling_of(Scenario& scenario) { return scenario.part<MillingToolScenario>(); }

// Copies all arguments in order, so the result is as long as the setting's pattern.
std::vector<double> numbers_of(Args a)
{
    std::vector<double> values;
    for (std::size_t i = 0; i < a.size(); ++i)
        values.push_back(a.number(i));
    return values;
}

// A journalled operation of a list builder and the code it answers.
std::string store_refusal(std::vector<std::pair<int, int>>& refusals, Args a, std::initializer_list<int> operations)
{
    // The operation must be in the list the caller passes, and the code must not be 0. For the
    // holder list 3, 5, 7, 8, 12, the line `holder-refuse 5 17` stores the pair 5 and 17, while
    // operation 6 falls through to the error below.
    for (int operation : operations)
        if (operation == a.integer(0)) {
            if (a.integer(1) == 0)
                return "a refusal is a code other than 0";
            refusals.emplace_back(a.integer(0), a.integer(1));
            return {};
        }
    return "not an operation of the list's builder: " + a.text(0);
}

// Fills the holder first and registers the refusals afterwards, so they are not yet in force while
// the declared steps are added.
void set_up_holder(CB::MillingToolBuilder* builder, const MillingToolScenario& scenario)
{
    CB::HolderSectionBuilder* steps = builder->GetHolderSectionBuilder();
    for (const std::vector<double>& step : scenario.holderSteps)
        steps->AddSection(step[0], step[1], step[2], step[3]);
    for (const auto& [operation, code] : scenario.holderRefusals)
        steps->RefuseOperation(operation, code);
    // The shank has to be declared for this to run at all; `tapered-shank` with a false value
    // still offers it and switches its use off.
    if (scenario.taperedShank) {
        builder->OfferTaperedShank(true);
        builder->SetProperty("use_tapered_shank", *scenario.taperedShank);
    }
    // Called in either case, so a scenario without helical-data states explicitly that there is
    // none.
    builder->OfferHelicalData(scenario.helicalData);
}

// Same order as for the holder: sections first, then the limit and the refusals, so neither
// applies yet while the declared sections go in.
void set_up_sections(CB::MillFormToolBuilder* builder, const MillingToolScenario& scenario)
{
    CB::UdtSectionBuilder* sections = builder->GetUdtSectionBuilder();
    for (const std::vector<double>& section : scenario.sections)
        sections->AddSection(section[0], section[1], section[2], section[3]);
    if (scenario.sectionLimit)
        sections->SetMaximumNumberOfRows(*scenario.sectionLimit);
    for (const auto& [operation, code] : scenario.sectionRefusals)
        sections->RefuseOperation(operation, code);
}

// The tests are not exclusive: a builder that is of several of these classes gets each matching
// part.
void set_up_milling_tools(HostSetup& host, Velkor::OM::Object* builder, const MillingToolScenario& scenario)
{
    if (Velkor::OM::registry::is_a(builder, MillingBuilderClass))
        set_up_holder(static_cast<CB::MillingToolBuilder*>(builder), scenario);
    if (Velkor::OM::registry::is_a(builder, FormBuilderClass))
        set_up_sections(static_cast<CB::MillFormToolBuilder*>(builder), scenario);
    if (scenario.subtype && Velkor::OM::registry::is_a(builder, MillBuilderClass))
        static_cast<CB::MillToolBuilder*>(builder)->SetSubtype(*scenario.subtype);
    // The record goes on the host's parameter object, not on the builder, and is skipped when the
    // host has none.
    if (scenario.customised && host.param())
        vellum::add_record(OM_ask_object_tag(host.param()), RM__record_type_codes[CustomisationRecordEntry]);
    // Changes session state rather than the builder, which is why no class is tested here and why
    // the `managed-library` setting names none.
    if (scenario.managedLibrary) {
        toolbelt::set_vqmanager_active(true);
        machina::set_session_setting("kr_library", 1);
    }
}

// Tests the first, second and fourth numbers. The third may be negative: `holder-step 40 30 -5 0`
// is accepted, `holder-step -40 30 5 0` is not. Zero passes for all of them.
std::string check_step(MillingToolScenario& s, Args a)
{
    if (a.number(0) < 0.0 || a.number(1) < 0.0 || a.number(3) < 0.0)
        return "a holder step's diameter, length and corner radius cannot be negative";
    s.holderSteps.push_back(numbers_of(a));
    return {};
}

// Both refusal settings share store_refusal but pass their own operations: 3, 5, 7, 8, 12 for the
// holder and 3, 6, 7 for the sections.
const ScenarioSettings millingToolScenarioSettings = {
    {"holder-step", "n n n n", false, MillingBuilderClass,
     [](Scenario& s, Args a, int) { return check_step(milling_of(s), a); }},
    {"holder-refuse", "i i", false, MillingBuilderClass,
     [](Scenario& s, Args a, int) { return store_refusal(milling_of(s).holderRefusals, a, {3, 5, 7, 8, 12}); }},
    {"udt-section", "n n n n", false, FormBuilderClass,
     [](Scenario& s, Args a, int) {
         milling_of(s).sections.push_back(numbers_of(a));
         return std::string();
     }},
    {"udt-section-limit", "i", true, FormBuilderClass,
     [](Scenario& s, Args a, int) {
         // The message is wrapped in std::string because a lambda without a stated return type
         // must return the same type everywhere; a bare literal would not compile beside the
         // return below.
         if (a.integer(0) < 1 || a.integer(0) > 1000)
             return std::string("the most sections is 1 to 1000");
         milling_of(s).sectionLimit = a.integer(0);
         return std::string();
     }},
    {"udt-refuse", "i i", false, FormBuilderClass,
     [](Scenario& s, Args a, int) { return store_refusal(milling_of(s).sectionRefusals, a, {3, 6, 7}); }},
    {"mill-subtype", "i", true, MillBuilderClass,
     [](Scenario& s, Args a, int) {
         // Both ends are allowed, so 1 and 6 pass while 0 and 7 are refused before anything is
         // stored.
         if (a.integer(0) < 1 || a.integer(0) > 6)
             return std::string("an end mill's subtype is 1 to 6");
         milling_of(s).subtype = a.integer(0);
         return std::string();
     }},
    {"tool-customised", "", true, MillingBuilderClass,
     [](Scenario& s, Args, int) {
         milling_of(s).customised = true;
         return std::string();
     }},
    {"tapered-shank", "b", true, MillingBuilderClass,
     [](Scenario& s, Args a, int) {
         // Stores false as a declared value, which set_up_holder tells apart from no declaration.
         milling_of(s).taperedShank = a.flag(0);
         return std::string();
     }},
    {"helical-data", "", true, MillingBuilderClass,
     [](Scenario& s, Args, int) {
         milling_of(s).helicalData = true;
         return std::string();
     }},
    {"managed-library", "", true, nullptr,
     [](Scenario& s, Args, int) {
         milling_of(s).managedLibrary = true;
         return std::string();
     }},
};

const ScenarioAnswerNames millingToolAnswerNames = {"legacy subdialog"};

// The milling tool kinds on their own builders; MillingTool and TTool open
// on the tool dialogs' milling tool builder.
const DialogFamilies millingToolDialogFamilies = {
    {"Velkor::CamUI::MillTool", MillBuilderClass, MillBuilderClass, true},
    {"Velkor::CamUI::BarrelTool", "Velkor::CamBuilder::BarrelToolBuilder", "Velkor::CamBuilder::BarrelToolBuilder", true},
    {"Velkor::CamUI::MillFormTool", FormBuilderClass, FormBuilderClass, true},
};

// Runs at the builder moment, since nearly all of the set-up needs the builder itself.
const HostSetupSteps millingToolSetupSteps = {
    {SetupMoment::Builder, "milling-tools",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_milling_tools(host, builder, scenario.part<MillingToolScenario>());
     }},
};

} // namespace

} // namespace hostprogram
