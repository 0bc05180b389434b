// The host state of the wire-EDM operation dialog that a scenario declares:
// the tabs of the operation's custom boundary, the builder's starting
// values and options; and the dialog's family. The cut type and the
// geometry are WedmGeometrySetup.cxx's.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "WedmSetupOptions.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/WedmBoundaryBuilders.hxx"
#include "artisan/WedmOperationBuilder.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

namespace WOB = Velkor::CamBuilder;

// Names in scenario lines are resolved through tables: two map a value name to a getter for the
// sub-builder that holds it, one maps an option name to an owner, an operation number and a
// highest value. The setting handlers check names and ranges against these tables and store the
// accepted pairs in the WedmOperationScenario part. The "wedm-operation" step then replays them on
// the builder: tabs first, then values, then options. The option lookup and its error text lie
// outside the unnamed namespace because the geometry group's setup uses them too.
constexpr const char* WedmOperationSetupClass = "Velkor::CamBuilder::WedmOperationBuilder";
constexpr int WedmSetupMostTabs = 20;
constexpr double WedmSetupLargestValue = 1.0e6;

// What the wire-EDM operation settings declare (Scenario::part).
struct WedmOperationScenario {
    std::optional<std::pair<int, double>> tabs; // count, width
    // Whole-number values are held as double here as well; set_up_wedm_operation turns them back
    // into int.
    std::vector<std::pair<std::string, double>> values;
    std::vector<std::pair<std::string, int>> options;
};

WedmOperationScenario& wedm_operation_of(Scenario& scenario) { return scenario.part<WedmOperationScenario>(); }

using WedmDoubleGetter = std::function<WOB::InheritableDoubleBuilder*(WOB::WedmOperationBuilder&)>;
using WedmIntGetter = std::function<WOB::InheritableIntBuilder*(WOB::WedmOperationBuilder&)>;

const std::vector<std::pair<const char*, WedmDoubleGetter>>& wedm_doubles()
{
    // Built on the first call and shared afterwards. The getters run only when the step has a
    // builder, so a handler can check names against the table while no builder is at hand. A new
    // entry is accepted by "wedm-value" and listed in its error text without further changes.
    static const std::vector<std::pair<const char*, WedmDoubleGetter>> values = {
        {"wire-diameter",
         [](WOB::WedmOperationBuilder& b) { return b.GetWedmCutParameters()->GetWireDiameterBuilder(); }},
        {"upper-plane", [](WOB::WedmOperationBuilder& b) { return b.GetWedmCutParameters()->GetUpperPlaneBuilder(); }},
        {"lower-plane", [](WOB::WedmOperationBuilder& b) { return b.GetWedmCutParameters()->GetLowerPlaneBuilder(); }},
        {"overlap-distance",
         [](WOB::WedmOperationBuilder& b) { return b.GetWedmCutParameters()->GetOverlapDistanceBuilder(); }},
        {"stop-point-distance", [](WOB::WedmOperationBuilder& b) { return b.GetStopPointDistanceBuilder(); }},
        {"cutoff-stock", [](WOB::WedmOperationBuilder& b) { return b.GetCutoffStockBuilder(); }},
        {"cutoff-distance", [](WOB::WedmOperationBuilder& b) { return b.GetCutoffDistanceBuilder(); }},
        {"lead-in-distance",
         [](WOB::WedmOperationBuilder& b) { return b.GetNcmWedmBuilder()->GetLeadInDistanceBuilder(); }},
        {"lead-in-radius", [](WOB::WedmOperationBuilder& b) { return b.GetLeadInRadiusBuilder(); }},
        {"lead-out-distance",
         [](WOB::WedmOperationBuilder& b) { return b.GetNcmWedmBuilder()->GetLeadOutDistanceBuilder(); }},
        {"corner-radius", [](WOB::WedmOperationBuilder& b) { return b.GetCornerRadiusBuilder(); }},
        {"loop-radius", [](WOB::WedmOperationBuilder& b) { return b.GetLoopRadius(); }},
    };
    return values;
}

const std::vector<std::pair<const char*, WedmIntGetter>>& wedm_integers()
{
    // A name belongs in this table or in wedm_doubles(), not both: the step searches both and sets
    // whatever matches.
    static const std::vector<std::pair<const char*, WedmIntGetter>> values = {
        {"rough-passes", [](WOB::WedmOperationBuilder& b) { return b.GetRoughPassesBuilder(); }},
        {"finish-passes", [](WOB::WedmOperationBuilder& b) { return b.GetFinishPassesBuilder(); }},
        {"cutcom-register", [](WOB::WedmOperationBuilder& b) { return b.GetNcmWedmBuilder()->GetCutcomRegBuilder(); }},
    };
    return values;
}

// The owner picks the object whose SetOption is called: 0 the builder itself, 1 its cut
// parameters, 2 its NCM builder. Operation numbers are distinct only within an owner:
// "stop-point", "cut-direction" and "lead-in-method" all use 4, under owners 0, 1 and 2.
constexpr WedmSetupOption WedmSetupOptions[] = {
    {"backburn-passes", 0, 2, 2},   {"stop-point", 0, 4, 1},      {"stop-point-type", 0, 6, 1},
    {"smooth-lead-in", 0, 8, 1},    {"smooth-lead-out", 0, 10, 1}, {"backburn", 0, 19, 1},
    {"convex-corner", 0, 21, 2},    {"smoothing", 0, 23, 1},      {"cut-direction", 1, 4, 2},
    {"wire-position", 1, 7, 1},     {"non-tilt-lead-in", 2, 2, 1}, {"lead-in-method", 2, 4, 2},
    {"lead-out-method", 2, 10, 3},  {"cutcom-on", 2, 17, 2},      {"cutcom-register-flag", 2, 19, 1},
    {"cutcom-off", 2, 21, 2},       {"global-stop-method", 2, 26, 1}, {"global-stop-type", 2, 28, 1},
};

// A template because the two value tables hold different getter types; only the name in first is
// compared.
template <class Table>
bool wedm_known(const Table& table, const std::string& name)
{
    for (const auto& entry : table)
        if (name == entry.first)
            return true;
    return false;
}

const ScenarioSettings wedmOperationScenarioSettings = {
    {"wedm-tabs", "i n?", true, WedmOperationSetupClass,
     [](Scenario& s, Args a, int) {
         const int count = a.integer(0, 0, WedmSetupMostTabs);
         // A line without a width gets 1.0, so "wedm-tabs 3" stores (3, 1.0).
         const double width = a.has(1) ? a.number(1) : 1.0;
         if (width <= 0.0 || width > WedmSetupLargestValue)
             return std::string("a tab width is above 0 and at most 1000000");
         wedm_operation_of(s).tabs = std::make_pair(count, width);
         return std::string();
     }},
    {"wedm-value", "w n", false, WedmOperationSetupClass,
     [](Scenario& s, Args a, int) {
         const std::string& name = a.text(0);
         const double value = a.number(1);
         // This range check has to precede the cast to int below, since converting a double that
         // int cannot hold is undefined; both limits fit.
         if (value < -WedmSetupLargestValue || value > WedmSetupLargestValue)
             return std::string("a wire-EDM value is from -1000000 to 1000000");
         if (wedm_known(wedm_integers(), name)) {
             // The round trip through int drops a fraction: 2.5 becomes 2 and no longer matches,
             // so it is refused, while 3 passes. -1 is whole but fails the second test.
             if (value != static_cast<double>(static_cast<int>(value)) || value < 0.0)
                 return "a whole number of at least 0 for " + name;
         } else if (!wedm_known(wedm_doubles(), name)) {
             std::string names;
             for (const auto& entry : wedm_integers())
                 names += std::string(names.empty() ? "" : ", ") + entry.first;
             // The integer names come first and that table is not empty, so a comma can precede
             // these names unconditionally.
             for (const auto& entry : wedm_doubles())
                 names += std::string(", ") + entry.first;
             return not_one_of(("wire-EDM value (" + names + ")").c_str(), name);
         }
         // Appended, not replaced: if a name is repeated, both values are set in line order and
         // the last one stands.
         wedm_operation_of(s).values.emplace_back(name, value);
         return std::string();
     }},
    {"wedm-option", "w i", false, WedmOperationSetupClass,
     [](Scenario& s, Args a, int) {
         const WedmSetupOption* option = wedm_setup_option(a.text(0));
         if (!option) {
             return wedm_setup_option_unknown(a.text(0));
         }
         // The upper limit comes from the option's own entry, for example 3 for "lead-out-method"
         // but 1 for "backburn".
         wedm_operation_of(s).options.emplace_back(option->name, a.integer(1, 0, option->highest));
         return std::string();
     }},
};

void set_up_wedm_operation(HostSetup& setup, Velkor::OM::Object* builder, const Scenario& scenario)
{
    // The class check must come before the static_cast, which verifies nothing itself; a builder
    // of another class is left untouched.
    if (!Velkor::OM::registry::is_a(builder, WedmOperationSetupClass))
        return;
    auto* b = static_cast<WOB::WedmOperationBuilder*>(builder);
    // As the operation collection makes it: with its cut parameters.
    static_cast<void>(b->GetWedmCutParameters());
    const WedmOperationScenario& wedm = scenario.part<WedmOperationScenario>();
    // A declared count of 0 still sets new boundary data; only a missing "wedm-tabs" line leaves
    // the builder's own in place.
    if (wedm.tabs)
        b->SetCustomBoundaryData(
            artisan::make_wedm_custom_boundary_data_list(1, wedm.tabs->first, 1, wedm.tabs->second, setup.param()));
    for (const auto& [name, value] : wedm.values) {
        // The handler let through only names found in one of the two tables, and they share none,
        // so exactly one getter runs for a stored value.
        for (const auto& [known, getter] : wedm_doubles())
            if (name == known)
                getter(*b)->SetValue(value);
        for (const auto& [known, getter] : wedm_integers())
            if (name == known)
                getter(*b)->SetValue(static_cast<int>(value));
    }
    for (const auto& [name, value] : wedm.options) {
        // Stored names were copied from table entries when the line was read, so this lookup finds
        // its entry again. Adding names to the list by another route would break that, as the
        // result is used without a null test.
        const WedmSetupOption* option = wedm_setup_option(name);
        if (option->owner == 0)
            b->SetOption(option->operation, value);
        else if (option->owner == 1)
            b->GetWedmCutParameters()->SetOption(option->operation, value);
        else
            b->GetNcmWedmBuilder()->SetOption(option->operation, value);
    }
}

// The in-path events step is named "wedm-path-events" so that it runs after this one, and it adds
// its events to the first boundary of the list made here. Renaming this step can upset that order.
const HostSetupSteps wedmOperationSetupSteps = {
    {SetupMoment::Builder, "wedm-operation",
     [](HostSetup& setup, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_wedm_operation(setup, builder, scenario);
     }},
};

const DialogFamilies wedmOperationDialogFamilies = {
    {"Velkor::CamUI::WedmOperation", WedmOperationSetupClass, WedmOperationSetupClass, true},
};

} // namespace

// Matches the exact name and gives null for an unknown one. The pointer refers to the constant
// table, so it stays valid for the whole run and the caller must not free it.
const WedmSetupOption* wedm_setup_option(const std::string& name)
{
    for (const WedmSetupOption& option : WedmSetupOptions)
        if (name == option.name)
            return &option;
    return nullptr;
}

// The accepted names are joined from the table itself, so the message follows any change to it.
std::string wedm_setup_option_unknown(const std::string& name)
{
    std::string names;
    for (const WedmSetupOption& known : WedmSetupOptions)
        names += std::string(names.empty() ? "" : ", ") + known.name;
    return not_one_of(("wire-EDM option (" + names + ")").c_str(), name);
}

} // namespace hostprogram
