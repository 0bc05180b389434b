// The feature-based machining dialogs' host: the operation template parts the
// session knows or can load, the user's registry values, and the template
// browse button a user chooses a file with.
#include <map>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "featscan/FileBrowsers.hxx"
#include "featscan/Templates.hxx"
#include "featscan/UserRegistry.hxx"
#include "frameset/Session.hxx"
#include "frameset/Text.hxx"
#include "kernos/Registry.hxx"
#include "toolbelt/Runtime.hxx"
#include "vellum/Part.hxx"

namespace hostprogram {

namespace {

// What the settings below collect for the Host step. A template part is entered in partOrder and
// parts together, and later lines refer to it by the same DIRECTORY/NAME text.
struct FeatureProcessScenario {
    // Template part files by their name (DIRECTORY/NAME), in the order declared.
    std::vector<std::string> partOrder;
    // Keyed by the whole DIRECTORY/NAME text. A map sorts its keys, so the order of declaration
    // has to be kept separately in partOrder.
    std::map<std::string, featscan::TemplatePart> parts;
    std::vector<std::string> loaded;
    bool dataManager = false;
    // Declared units are 0 or 1, so -1 marks that no line gave them and the host's own units are
    // left alone.
    int workPartUnits = -1;
    std::vector<std::pair<std::string, std::string>> registryValues;
};

// Indexed by the position of the kind word in the list "fbm", "process", "other" that
// template-object passes to word_index. The two lists have to keep the same order: "process" is at
// 1 and gives Velkor::FeatureProcessGeometry.
const char* const TemplateObjectKinds[] = {"Velkor::FBM_geom", "Velkor::FeatureProcessGeometry", "Velkor::PARAM"};

// Checks the whole line before it stores anything, so a refused part appears in neither partOrder
// nor parts.
std::string read_template_part(Scenario& s, Args a)
{
    const std::string& file = a.text(0);
    // Splits at the last slash, so the directory may have several levels: "drill/metric/holes"
    // gives the directory "drill/metric" and the name "holes".
    std::size_t slash = file.find_last_of('/');
    // Both halves must have text. "holes" has no slash, "/holes" has no directory and "drill/" has
    // no name, and all three are refused.
    if (slash == std::string::npos || slash == 0 || slash + 1 == file.size())
        return "not a template part file DIRECTORY/NAME: " + quoted(file);
    auto& scenario = s.part<FeatureProcessScenario>();
    // A second entry would put the file into partOrder twice and offer it twice, and would replace
    // the objects already added to the first.
    if (scenario.parts.count(file))
        return "a template part declared twice: " + quoted(file);
    featscan::TemplatePart part;
    part.directory = file.substr(0, slash);
    part.name = file.substr(slash + 1);
    if (a.has(1)) {
        // Both ends of the range are allowed. Without the second argument the part keeps the load
        // code that TemplatePart starts with.
        if (a.integer(1) < 1981000 || a.integer(1) > 1981099)
            return "not a template manager code (1981000 to 1981099): " + a.text(1);
        part.loadCode = a.integer(1);
    }
    scenario.partOrder.push_back(file);
    scenario.parts[file] = part;
    return "";
}

// Returns a pointer into the map, or null for an undeclared file, so callers change the stored
// part itself. Adding further parts does not move it, because a std::map keeps its elements in
// place.
featscan::TemplatePart* declared_part(Scenario& s, const std::string& file)
{
    auto& parts = s.part<FeatureProcessScenario>().parts;
    auto found = parts.find(file);
    return found == parts.end() ? nullptr : &found->second;
}

// Lines about a part's objects, units or loading look the part up at once, so its template-part
// line has to stand above them in the scenario.
const ScenarioSettings featureProcessSettings = {
    {"template-part", "w i?", false, nullptr, [](Scenario& s, Args a, int) { return read_template_part(s, a); }},
    {"template-object", "w w w W?", false, nullptr,
     [](Scenario& s, Args a, int) {
         featscan::TemplatePart* part = declared_part(s, a.text(0));
         if (!part)
             return "no template part declared as " + quoted(a.text(0));
         int kind = word_index(a.text(2), {"fbm", "process", "other"});
         if (kind < 0)
             return not_one_of("template object kind (fbm, process, other)", a.text(2));
         featscan::TemplateObject object;
         object.name = a.text(1);
         object.className = TemplateObjectKinds[kind];
         // Words from the fourth on are alternatives, and there may be none. "drill/holes CBORE
         // fbm A B" adds an object CBORE of class Velkor::FBM_geom with the alternatives A and B.
         for (std::size_t i = 3; a.has(i); ++i)
             object.alternatives.push_back(a.text(i));
         part->objects.push_back(object);
         return std::string();
     }},
    {"template-units", "w i", false, nullptr,
     [](Scenario& s, Args a, int) {
         featscan::TemplatePart* part = declared_part(s, a.text(0));
         if (!part)
             return "no template part declared as " + quoted(a.text(0));
         if (a.integer(1) != 0 && a.integer(1) != 1)
             return std::string("not units (0 metric, 1 inch): ") + a.text(1);
         part->units = a.integer(1);
         return std::string();
     }},
    {"template-loaded", "w", false, nullptr,
     [](Scenario& s, Args a, int) {
         // Refusing undeclared names matters because the set-up walks the declared parts only. A
         // loaded name without a part would otherwise be passed over in silence.
         if (!declared_part(s, a.text(0)))
             return "no template part declared as " + quoted(a.text(0));
         s.part<FeatureProcessScenario>().loaded.push_back(a.text(0));
         return std::string();
     }},
    {"work-part-units", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) != 0 && a.integer(0) != 1)
             return std::string("not units (0 metric, 1 inch): ") + a.text(0);
         s.part<FeatureProcessScenario>().workPartUnits = a.integer(0);
         return std::string();
     }},
    {"data-manager", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<FeatureProcessScenario>().dataManager = a.flag(0);
         return std::string();
     }},
    {"registry-value", "w t", false, nullptr,
     [](Scenario& s, Args a, int) {
         // Names are not checked for repeats. The pairs are kept and written in the order
         // declared.
         s.part<FeatureProcessScenario>().registryValues.push_back({a.text(0), a.text(1)});
         return std::string();
     }},
};

const ScenarioAnswerNames featureProcessAnswerNames = {"Cam::TemplateManager::Load",
                                                       "NativeFileBrowser::IsSelectionValid"};

// The registry key of the create feature process dialog.
const char* const CreateFeatureProcessKey =
    "HKEY_CURRENT_USER\\Software\\Tessaline Solutions\\###\\@@@\\General\\MFN\\CreateFeatureProcess\\";

const HostSetupSteps featureProcessSetupSteps = {
    {SetupMoment::Host, "feature-process",
     [](HostSetup&, Velkor::OM::Object*, const Scenario& scenario) {
         const auto& feature = scenario.part<FeatureProcessScenario>();
         // Walks the declared order rather than the sorted map. The lookup with at cannot fail,
         // since both containers are filled by the same lines.
         for (const std::string& file : feature.partOrder) {
             const featscan::TemplatePart& part = feature.parts.at(file);
             // A part is offered before it is loaded, and the parts not listed as loaded remain
             // only offered. The part passed on already carries its objects and units, as all
             // lines have been read by now.
             featscan::offer_template_part(part);
             for (const std::string& loaded : feature.loaded)
                 if (loaded == file)
                     featscan::load_template_part(part);
         }
         // The manager is only ever switched on here. Declaring it false has the same effect as
         // leaving the line out.
         if (feature.dataManager)
             toolbelt::set_vqmanager_active(true);
         if (feature.workPartUnits >= 0)
             vellum::set_work_part_units(feature.workPartUnits);
         // All values go under the one key of the create feature process dialog, so a scenario
         // names just the value and not its path.
         for (const auto& [valueName, text] : feature.registryValues)
             featscan::set_registry_value(CreateFeatureProcessKey, valueName, text);
     }},
};

// The file browser a user sees in the dialog: the first shown one they can reach.
Velkor::UI::Comp::FileBrowserBase* shown_file_browser(frameset::Session& session, std::string& why)
{
    // Either browser class will do, so a script need not know which of the two the dialog is
    // showing. When none can be reached the result is null, and why may hold the reason.
    const frameset::Node* node = reachable_match(
        session.tree().tree(),
        [](const frameset::Node& candidate) {
            return Velkor::OM::registry::is_a(candidate.component, "Velkor::UI::Comp::NativeFileBrowser") ||
                   Velkor::OM::registry::is_a(candidate.component, "Velkor::UI::Comp::JQMgrFileBrowser");
         },
        why);
    // The cast is unchecked and relies on the class test above. A class added to that test has to
    // derive from FileBrowserBase.
    return node ? static_cast<Velkor::UI::Comp::FileBrowserBase*>(node->component) : nullptr;
}

const ScriptActions featureProcessScriptActions = {
    {"choose-file",
     [](const std::string& rest, Action& action) {
         std::string file = rest;
         // Drops one surrounding pair of quotes. The length test keeps a single quote character
         // from being taken as both ends.
         if (file.size() >= 2 && file.front() == '"' && file.back() == '"')
             file = file.substr(1, file.size() - 2);
         if (file.empty())
             return std::string("choose-file takes a file name");
         action.text = file;
         return std::string();
     },
     [](frameset::Session& session, const Action& action) {
         std::string why;
         Velkor::UI::Comp::FileBrowserBase* browser = shown_file_browser(session, why);
         // An empty reason means the search had nothing specific to say, so the general message is
         // given instead.
         if (!browser)
             return why.empty() ? std::string("the dialog shows no file browser") : why;
         // A file the browser rejects is the user's outcome, told by the host's message.
         featscan::user_chooses_file(browser, action.text);
         return std::string();
     }},
};

} // namespace

} // namespace hostprogram
