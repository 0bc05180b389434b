// The CAM session that a scenario declares for "Manufacturing Preferences":
// the host's switches (a configurable machining environment, template
// palettes, shops, a setup database), the session's preferences (property
// values, selection filters, the IPW parts folder and the two files), the
// defaults the reset buttons get, what the session answers when the dialog
// asks for its builder, and the library template class the user picks. The
// dialog makes its own builder: its init gets no data.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/PreferencesBuilder.hxx"
#include "featscan/FileBrowsers.hxx"
#include "frameset/Session.hxx"
#include "frameset/Text.hxx"
#include "kernos/Registry.hxx"
#include "machina/Operation.hxx"
#include "navis/SessionUi.hxx"

namespace hostprogram {

namespace {

// Serves as both class names in the dialog family entry near the end of the file.
constexpr const char* PreferencesSetupBuilderClass = "Velkor::CamBuilder::Preferences";
// A scenario sets no more property values than the dialog binds.
constexpr std::size_t PreferencesSetupMostValues = 128;
// The texts a scenario gives (folders, files, a class name) are at most this long.
constexpr std::size_t PreferencesSetupLongestText = 1024;

// Filled by the setting lines and applied later by the setup step. The maps are keyed by the first
// word or number of a line, so a repeated key keeps its last value. `files` holds the session's
// own paths and `defaults` those the reset buttons get; both use the keys folder, configuration
// and template.
struct PreferencesScenario {
    std::map<std::string, bool> switches;
    std::map<std::string, Velkor::JAX_BASE_BUILDER::PropertyValue> values;
    std::map<int, int> filters;
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> defaults;
    std::optional<artisan::PreferencesAnswer> answer;
    std::optional<std::string> paletteClass;
};

PreferencesScenario& preferences_of(Scenario& scenario) { return scenario.part<PreferencesScenario>(); }

// Answers a fragment, not a sentence, so that `read_browse` can put its own words in front:
// "browse: a file of at most 1024 characters". A text of exactly 1024 passes, and "" means no
// problem.
std::string preferences_text_problem(const std::string& text)
{
    return text.size() > PreferencesSetupLongestText
               ? "at most " + std::to_string(PreferencesSetupLongestText) + " characters"
               : std::string();
}

// A switch line: on or off.
ScenarioSetting preferences_switch(const char* name)
{
    // The lambda keeps the pointer, not a copy of the text, so `name` must outlive the settings
    // table; the string literals passed below do.
    return {name, "b", true, nullptr, [name](Scenario& s, Args a, int) {
                preferences_of(s).switches[name] = a.flag(0);
                return std::string();
            }};
}

// The value a property takes from its line, in the type the session holds it.
std::string preferences_value(Scenario& s, Args a)
{
    // The property must be among the session's defaults, and the type of its default decides how
    // the second word is read: a bool wants on or off, an int a whole number, the remaining type a
    // number. An unknown name is refused before anything is stored.
    const std::string& property = a.text(0);
    // Points into the table of defaults and is read after the loop, so that table must outlive the
    // loop.
    const Velkor::JAX_BASE_BUILDER::PropertyValue* held = nullptr;
    for (const artisan::PreferencesDefault& entry : artisan::preferences_defaults())
        if (property == entry.property)
            held = &entry.value;
    if (!held)
        return not_one_of("property of the preferences", property);
    PreferencesScenario& preferences = preferences_of(s);
    // The limit applies to new names only: with 128 values held, a line for one of them may still
    // replace its value, while a 129th property is refused.
    if (preferences.values.size() == PreferencesSetupMostValues && !preferences.values.count(property))
        return "at most " + std::to_string(PreferencesSetupMostValues) + " preference values";
    const std::string& text = a.text(1);
    if (std::holds_alternative<bool>(*held)) {
        if (text != "on" && text != "off")
            return not_one_of("on or off", text);
        preferences.values[property] = text == "on";
    } else if (std::holds_alternative<int>(*held)) {
        preferences.values[property] = a.integer(1, -1000000, 1000000);
    } else {
        preferences.values[property] = a.number(1);
    }
    return std::string();
}

// A folder, configuration or template line: its path by the word.
std::string preferences_path(std::map<std::string, std::string>& paths, Args a)
{
    // The setup step treats a key that is neither folder nor configuration as the template, so
    // other words must be stopped here.
    if (word_index(a.text(0), {"folder", "configuration", "template"}) < 0)
        return not_one_of("folder, configuration or template", a.text(0));
    paths[a.text(0)] = a.text(1);
    return preferences_text_problem(a.text(1));
}

const ScenarioSettings preferencesScenarioSettings = {
    preferences_switch("preferences-configurable"),
    preferences_switch("preferences-palettes"),
    preferences_switch("preferences-shops"),
    preferences_switch("preferences-setup-database"),
    preferences_switch("preferences-templates-exported"),
    {"preferences-value", "w w", false, nullptr, [](Scenario& s, Args a, int) { return preferences_value(s, a); }},
    {"preferences-filter", "i i", false, nullptr,
     [](Scenario& s, Args a, int) {
         preferences_of(s).filters[a.integer(0, 0, 6)] = a.integer(1, 0, 9);
         return std::string();
     }},
    {"preferences-file", "w w", false, nullptr,
     [](Scenario& s, Args a, int) { return preferences_path(preferences_of(s).files, a); }},
    {"preferences-default", "w w", false, nullptr,
     [](Scenario& s, Args a, int) { return preferences_path(preferences_of(s).defaults, a); }},
    {"preferences-session-answer", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         // The word's position is cast straight to `PreferencesAnswer`, so this list must keep the
         // order of the enum's values; inserting or swapping a word would select a different
         // answer.
         const int answer = word_index(a.text(0), {"builder", "wrong-class", "deleted", "none"});
         if (answer < 0)
             return not_one_of("builder, wrong-class, deleted or none", a.text(0));
         preferences_of(s).answer = static_cast<artisan::PreferencesAnswer>(answer);
         return std::string();
     }},
    {"preferences-palette-class", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         preferences_of(s).paletteClass = a.text(0);
         return preferences_text_problem(a.text(0));
     }},
};

// A switch the scenario does not mention reads as off. Where being absent must differ from off,
// the caller has to check `switches` itself, as the setup step does for the shops.
bool preferences_switch_on(const PreferencesScenario& preferences, const char* name)
{
    const auto found = preferences.switches.find(name);
    return found != preferences.switches.end() && found->second;
}

const HostSetupSteps preferencesSetupSteps = {
    {SetupMoment::Host, "preferences",
     [](HostSetup& host, Velkor::OM::Object*, const Scenario& scenario) {
         // Only this call depends on the dialog; the settings that follow are applied to the
         // session whichever dialog is opened.
         if (host.dialog_class() == "Velkor::CamUI::Preferences")
             host.set_no_init_data();
         const PreferencesScenario& preferences = scenario.part<PreferencesScenario>();
         // These four switches are written on each run, so leaving one out of the scenario turns
         // it off instead of keeping its earlier state.
         navis::set_machining_environment_configurable(preferences_switch_on(preferences, "preferences-configurable"));
         navis::set_template_palette_allowed(preferences_switch_on(preferences, "preferences-palettes"));
         navis::set_setup_database(preferences_switch_on(preferences, "preferences-setup-database"));
         navis::set_new_templates_exported(preferences_switch_on(preferences, "preferences-templates-exported"));
         // The shops are touched only when the scenario names them; otherwise their present state
         // stays.
         if (preferences.switches.count("preferences-shops"))
             machina::set_shops_active(preferences_switch_on(preferences, "preferences-shops"));
         for (const auto& [property, value] : preferences.values)
             artisan::set_session_preference(property, value);
         for (const auto& [kind, option] : preferences.filters)
             artisan::set_session_selection_filter(kind, option);
         for (const auto& [which, text] : preferences.files) {
             // The last branch can stand for the template without a test, because
             // `preferences_path` lets only three words into the map.
             if (which == "folder")
                 artisan::set_session_ipw_parts_folder(text);
             else if (which == "configuration")
                 artisan::set_session_configuration_file(text);
             else
                 artisan::set_session_template_file(text);
         }
         for (const auto& [which, text] : preferences.defaults) {
             if (which == "folder")
                 artisan::set_default_ipw_parts_folder(text);
             else if (which == "configuration")
                 artisan::set_default_configuration_file(text);
             else
                 artisan::set_default_template_file(text);
         }
         if (preferences.answer)
             artisan::set_preferences_answer(*preferences.answer);
         // The word none stands for an empty class name, since the setting line takes a word.
         if (preferences.paletteClass)
             navis::set_lib_template_class(*preferences.paletteClass == "none" ? "" : *preferences.paletteClass);
     }},
};

const ScenarioAnswerNames preferencesAnswerNames = {"CAM_validate_file_spec"};

const DialogFamilies preferencesDialogFamilies = {
    {"Velkor::CamUI::Preferences", PreferencesSetupBuilderClass, PreferencesSetupBuilderClass, false},
};

// browse "LABEL" FILE: the user chooses FILE (a folder, for a folder
// browser) with the browse button of the file or folder browser LABEL.
std::string read_browse(const std::string& rest, Action& action)
{
    std::string label;
    std::string after;
    if (!quoted_word(rest, label, after))
        return "browse needs a quoted browser label and a file";
    // Skips the spaces between label and file. When only spaces or nothing remain,
    // `find_first_not_of` gives npos, and `after.size()` is used instead: `substr` then yields an
    // empty text, where npos would throw.
    const std::string file = unquoted(
        after.substr(after.find_first_not_of(' ') == std::string::npos ? after.size() : after.find_first_not_of(' ')));
    if (file.empty())
        return "browse needs a file after the browser label";
    // Checked while reading, so an overlong path is reported before `action` is filled and before
    // any browser is touched.
    if (std::string problem = preferences_text_problem(file); !problem.empty())
        return "browse: a file of " + problem;
    action.target = label;
    action.text = file;
    return {};
}

// Finds a reachable browser by its label and hands it the file. A failure means that no such
// browser could be reached; a choice the browser rejects still answers "".
std::string play_browse(frameset::Session& session, const Action& action)
{
    std::string why;
    const frameset::Node* found = reachable_named(
        session.tree().tree(),
        [&](const frameset::Node& node) {
            // Other components answer an empty match before their label is asked, so a field
            // sharing the label is not taken for a browser. The cast to `FileBrowserBase` below
            // relies on this filter; a class added here must derive from that base.
            if (!Velkor::OM::registry::is_a(node.component, "Velkor::UI::Comp::NativeFileBrowser") &&
                !Velkor::OM::registry::is_a(node.component, "Velkor::UI::Comp::NativeFolderBrowser") &&
                !Velkor::OM::registry::is_a(node.component, "Velkor::UI::Comp::JQMgrFileBrowser"))
                return LabelMatch{};
            return match_label(action.target, node.component->ask_label());
        },
        why);
    // `why` is filled when there is a reason to tell; left empty, it is replaced by the plain
    // statement that the dialog has no such browser.
    if (!found)
        return "browser " + frameset::quoted(action.target) + " " + (why.empty() ? "is not in the dialog" : why);
    // A file the browser rejects is the user's outcome, told by the host.
    featscan::user_chooses_file(static_cast<Velkor::UI::Comp::FileBrowserBase*>(found->component), action.text);
    session.idle();
    return {};
}

const ScriptActions preferencesScriptActions = {
    {"browse", read_browse, play_browse},
};

} // namespace

} // namespace hostprogram
