// The create feature process dialog's host: the navigator it opens on (its
// selected machining features and geometry groups), the knowledge library,
// the customer defaults of feature processes, the geometry groups a process
// may go under; and what a user does in its check-box trees and navigator.
#include <optional>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "featscan/CheckTree.hxx"
#include "featscan/FeatureProcess.hxx"
#include "featscan/KnowledgeLibrary.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Session.hxx"
#include "frameset/Text.hxx"
#include "kernos/Registry.hxx"
#include "navis/Navigation.hxx"

namespace hostprogram {

namespace {

// set_up_feature_dialog runs only when the host's dialog class equals this string, and the dialog
// family below is registered under it. The two uses have to stay the same text, or the dialog
// would open without its navigator selection and initial object.
const char* const CreateFeatureProcessClass = "Velkor::CamUI::CreateFeatureProcess";
const char* const FeatureProcessBuilderClass = "Velkor::CamBuilder::FeatureProcessBuilder";

// One declared node of the knowledge library. Only the id is checked when the line is read. The
// parent is kept as given, and the nodes reach featscan in the order declared.
struct KnowledgeLine {
    int parent = 0;
    int id = 0;
    std::string name;
};

// The setting handlers below only write into this struct; no host object is made while a scenario
// is read. The Host step later reads it once and passes it on. Fields without a declaration keep
// these defaults, and most are still handed over, so an undeclared knowledge error is passed as 0.
struct FeatureDialogScenario {
    std::vector<std::string> features;
    // Geometry groups by name, and whether the navigator has them selected.
    std::vector<std::pair<std::string, bool>> groups;
    // Set only after the name was found among the groups, so it refers to an entry of that list
    // whenever a scenario declares it.
    std::string openedOnGroup;
    std::vector<KnowledgeLine> knowledge;
    int knowledgeError = 0;
    int creationType = 0;
    int grouping = 0;
    std::string templateFile;
    std::vector<std::string> locations;
    std::vector<std::string> bitmaps;
    int processResult = 0;
    int processStatus = 0;
    std::optional<std::string> reportFolder; // else a folder of the run
};

FeatureDialogScenario& feature_dialog_of(Scenario& s) { return s.part<FeatureDialogScenario>(); }

// The geometry groups the set-up made, which the user may select in the navigator.
std::vector<Velkor::PARAM*>& feature_dialog_groups()
{
    // Script actions receive a session but no HostSetup or scenario, so the groups are kept here
    // for navigator-select to find. The list holds plain pointers and nothing here empties it, so
    // a group may be gone by the time an action runs. Ask the registry whether a pointer is live
    // before using it.
    static std::vector<Velkor::PARAM*> groups;
    return groups;
}

// Compares exactly, including case. It sees only the groups read so far, which makes the order of
// the scenario's lines matter: a geometry-group line has to come before the opened-on-group line
// that names it.
bool declared_group(const FeatureDialogScenario& scenario, const std::string& name)
{
    for (const auto& group : scenario.groups)
        if (group.first == name)
            return true;
    return false;
}

// Each handler returns an empty string when it accepts its line and the message for the user when
// it does not. The checks come before the writes, so a rejected line leaves the scenario as it
// was.
const ScenarioSettings featureDialogSettings = {
    {"navigator-feature", "w", false, nullptr,
     [](Scenario& s, Args a, int) {
         feature_dialog_of(s).features.push_back(a.text(0));
         return std::string();
     }},
    {"geometry-group", "w w?", false, nullptr,
     [](Scenario& s, Args a, int) {
         // The only second word let through is "selected", which is why the bare presence of a
         // second word can serve as the selected flag when the group is stored.
         if (a.has(1) && a.text(1) != "selected")
             return not_one_of("geometry group state (selected)", a.text(1));
         // Names have to be unique because both opened-on-group and navigator-select find a group
         // by its name alone. With two of the same name, navigator-select would reach only the
         // first live one.
         if (declared_group(feature_dialog_of(s), a.text(0)))
             return "a geometry group declared twice: " + quoted(a.text(0));
         feature_dialog_of(s).groups.emplace_back(a.text(0), a.has(1));
         return std::string();
     }},
    {"opened-on-group", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         if (!declared_group(feature_dialog_of(s), a.text(0)))
             return "no geometry group declared as " + quoted(a.text(0));
         feature_dialog_of(s).openedOnGroup = a.text(0);
         return std::string();
     }},
    {"knowledge-node", "i i w", false, nullptr,
     [](Scenario& s, Args a, int) {
         // Only the id in the second place is tested. The parent in the first place may be 0 or an
         // id that no line has declared yet, and it still passes.
         if (a.integer(1) <= 0)
             return std::string("a knowledge node's id is above 0: ") + a.text(1);
         feature_dialog_of(s).knowledge.push_back(KnowledgeLine{a.integer(0), a.integer(1), a.text(2)});
         return std::string();
     }},
    {"knowledge-error", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         feature_dialog_of(s).knowledgeError = a.integer(0);
         return std::string();
     }},
    {"feature-process-defaults", "i i w?", true, nullptr,
     [](Scenario& s, Args a, int) {
         // For example, "1 2 holes" stores creation type 1, grouping 2 and the template file
         // "holes", while "2 0" is turned away here and "0 3" by the next check.
         if (a.integer(0) != 0 && a.integer(0) != 1)
             return std::string("not a creation type (0 rule based, 1 template based): ") + a.text(0);
         if (a.integer(1) < 0 || a.integer(1) > 2)
             return std::string("not a feature grouping (0 to 2): ") + a.text(1);
         FeatureDialogScenario& scenario = feature_dialog_of(s);
         scenario.creationType = a.integer(0);
         scenario.grouping = a.integer(1);
         scenario.templateFile = a.has(2) ? a.text(2) : "";
         return std::string();
     }},
    {"geometry-location", "W", true, nullptr,
     [](Scenario& s, Args a, int) {
         // One line may carry several locations. They are appended, so their order on the line is
         // the order the host receives.
         for (std::size_t i = 0; a.has(i); ++i)
             feature_dialog_of(s).locations.push_back(a.text(i));
         return std::string();
     }},
    {"feature-process-outcome", "i i", true, nullptr,
     [](Scenario& s, Args a, int) {
         // Only the status, the second number, is limited to 0 to 2. The first is a result code
         // and any integer is taken.
         if (a.integer(1) < 0 || a.integer(1) > 2)
             return std::string("not a status (0 none, 1 warnings, 2 failure): ") + a.text(1);
         feature_dialog_of(s).processResult = a.integer(0);
         feature_dialog_of(s).processStatus = a.integer(1);
         return std::string();
     }},
    {"report-folder", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         // Held as an optional, so that a scenario without this line makes no call at all and the
         // folder featscan already uses stays in force.
         feature_dialog_of(s).reportFolder = a.text(0);
         return std::string();
     }},
    {"bitmap", "w", false, nullptr,
     [](Scenario& s, Args a, int) {
         feature_dialog_of(s).bitmaps.push_back(a.text(0));
         return std::string();
     }},
};

const ScenarioAnswerNames featureDialogAnswerNames = {
    "feature process builder",      "feature process creation type", "feature process libraries",
    "feature process location",     "feature process grouping",      "feature process template"};

// The dialog makes its own builder; it opens on the navigator, or on a geometry group.
const DialogFamilies featureDialogFamilies = {
    {CreateFeatureProcessClass, FeatureProcessBuilderClass, FeatureProcessBuilderClass, false},
};

// Makes the objects the dialog starts from and chooses which one it opens on. The selection lists
// the features first and then the selected groups, however the two kinds were mixed in the
// scenario. With features A and B, an unselected group G1 and a selected group G2, it holds the
// tags of A, B and G2.
void set_up_feature_dialog(HostSetup& host, const FeatureDialogScenario& scenario)
{
    std::vector<Velkor::OM::tag_t> selection;
    // Stays null unless a group's name equals the declared one. Group names are unique, so at most
    // one group can set it.
    Velkor::PARAM* openedOn = nullptr;
    for (const std::string& type : scenario.features) {
        // The declared word becomes the feature's name. The object is a generic NCFEAT whatever
        // that word is.
        auto* feature = host.make<Velkor::NCFEAT>("Velkor::NCFEAT");
        feature->SetName(type.c_str());
        selection.push_back(OM_ask_object_tag(feature));
    }
    for (const auto& [name, selected] : scenario.groups) {
        auto* group = host.make<Velkor::PARAM>("Velkor::PARAM");
        group->SetName(name.c_str());
        // Unselected groups are recorded too, since a script may pick them in the navigator after
        // the dialog has opened.
        feature_dialog_groups().push_back(group);
        if (selected)
            selection.push_back(OM_ask_object_tag(group));
        if (name == scenario.openedOnGroup)
            openedOn = group;
    }
    // The navigator is shown with its selection even when the dialog opens on a group. The choice
    // below changes only the initial object.
    navis::set_navigator_shown(true);
    featscan::set_navigator_selection(selection);
    if (openedOn)
        host.set_init_data(openedOn);
    else
        host.set_init_data(host.make<Velkor::Nav::Navigator>("Velkor::Nav::Navigator"));
}

// The knowledge library, defaults, outcome and bitmaps are set whatever dialog is being hosted.
// The navigator and its objects are made only for the create feature process dialog, so other
// dialogs keep the initial object their own set-up gives them.
const HostSetupSteps featureDialogSetupSteps = {
    {SetupMoment::Host, "feature process dialog",
     [](HostSetup& host, Velkor::OM::Object*, const Scenario& scenario) {
         const auto& feature = scenario.part<FeatureDialogScenario>();
         for (const KnowledgeLine& line : feature.knowledge)
             featscan::add_knowledge_node(line.parent, line.id, line.name);
         featscan::set_knowledge_error(feature.knowledgeError);
         featscan::set_feature_process_defaults(feature.creationType, feature.templateFile, feature.grouping);
         featscan::set_geometry_parent_names(feature.locations);
         featscan::script_feature_process(feature.processResult, feature.processStatus);
         // Tests whether a folder was declared, not what its text is.
         if (feature.reportFolder)
             featscan::set_scratch_folder(*feature.reportFolder);
         for (const std::string& bitmap : feature.bitmaps)
             featscan::add_bitmap(bitmap);
         if (host.dialog_class() == CreateFeatureProcessClass)
             set_up_feature_dialog(host, feature);
     }},
};

// The check-box row of that text in a tree the user can reach.
Velkor::EASYTL_check_app* reachable_check_row(frameset::Session& session, const std::string& row,
                                              Velkor::EASYTL_node_t& node, std::string& why)
{
    Velkor::EASYTL_check_app* found = nullptr;
    // reachable_match reports only which dialog node matched, not which row inside it. The row is
    // therefore searched for twice, once here to pick the tree and once below to get its handle.
    const frameset::Node* shown = reachable_match(
        session.tree().tree(),
        [&](const frameset::Node& candidate) {
            // Components that are not tree controls, and trees whose application is not a
            // check-box one, leave app null. The row loop then starts at 0 and ends at once, so
            // they simply do not match.
            auto* tree = dynamic_cast<Velkor::UICOMP_tree_control*>(candidate.component);
            auto* app = tree ? dynamic_cast<Velkor::EASYTL_check_app*>(tree->ask_app()) : nullptr;
            for (Velkor::EASYTL_node_t at = app ? app->AskFirstNode() : 0; at; at = app->AskNextNode(at))
                if (app->AskText(at) == row)
                    return true;
            return false;
        },
        why);
    if (!shown)
        return nullptr;
    // Static casts are enough here because the predicate has already proved both types with
    // dynamic_cast on this same component.
    found = static_cast<Velkor::EASYTL_check_app*>(static_cast<Velkor::UICOMP_tree_control*>(shown->component)->ask_app());
    // The loop header does all the work and the body is empty on purpose. It leaves the caller's
    // node on the first row with that text, so when two rows read alike the upper one is used.
    for (node = found->AskFirstNode(); node && found->AskText(node) != row; node = found->AskNextNode(node)) {
    }
    return found;
}

// Shared by the tree and navigator actions. Puts the row text into the action and returns an empty
// string, or returns a message naming the verb. One surrounding pair of quotes is dropped, so
// "Hole Milling" in quotes and without them mean the same row.
std::string read_quoted_row(const std::string& rest, Action& action, const char* verb)
{
    std::string text = rest;
    // The length test keeps a lone quote character from counting as both the opening and the
    // closing one. Two quotes with nothing between them become empty text and are refused below.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    if (text.empty())
        return std::string(verb) + " takes a row's text";
    action.text = text;
    return std::string();
}

// Plays both tree-check and tree-uncheck, which differ only in the checked flag. A reason given by
// the search takes precedence over the general message that no tree shows the row.
std::string play_tree_check(frameset::Session& session, const Action& action, bool checked)
{
    std::string why;
    Velkor::EASYTL_node_t node = 0;
    Velkor::EASYTL_check_app* app = reachable_check_row(session, action.text, node, why);
    if (!app)
        return why.empty() ? "no check-box tree shows the row " + quoted(action.text) : why;
    app->user_check(node, checked);
    return std::string();
}

// Each action has a function that reads its text and one that plays it. Both report failure by
// returning a message and success by returning an empty string.
const ScriptActions featureDialogScriptActions = {
    {"tree-check", [](const std::string& rest, Action& action) { return read_quoted_row(rest, action, "tree-check"); },
     [](frameset::Session& session, const Action& action) { return play_tree_check(session, action, true); }},
    {"tree-uncheck",
     [](const std::string& rest, Action& action) { return read_quoted_row(rest, action, "tree-uncheck"); },
     [](frameset::Session& session, const Action& action) { return play_tree_check(session, action, false); }},
    {"navigator-select",
     [](const std::string& rest, Action& action) { return read_quoted_row(rest, action, "navigator-select"); },
     [](frameset::Session&, const Action& action) {
         // The live test has to stand before AskName, because the list may hold pointers to groups
         // that have since been deleted. A deleted group is passed over and ends in the same
         // message as a name that was never declared.
         for (Velkor::PARAM* group : feature_dialog_groups())
             if (Velkor::OM::registry::is_live(group) && action.text == group->AskName()) {
                 featscan::user_selects_navigator_node(group, 2);
                 return std::string();
             }
         return "no geometry group named " + quoted(action.text);
     }},
    {"reopen",
     [](const std::string& rest, Action&) {
         return rest.empty() ? std::string() : std::string("reopen takes nothing");
     },
     [](frameset::Session& session, const Action&) {
         if (!session.dialog())
             return std::string("no dialog is open");
         // The user closes the dialog with Cancel and starts the command again.
         session.dialog()->on_cancel();
         // The cancel has to come first, so that the dialog goes through its own closing code
         // before it is built again. The idle call is last, so it runs on the rebuilt dialog
         // before the next action of the script.
         session.framework().RebuildDialog(session.dialog());
         session.idle();
         return std::string();
     }},
};

} // namespace

} // namespace hostprogram
