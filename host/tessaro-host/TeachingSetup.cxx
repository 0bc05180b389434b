// The host state of "Teach Features" and "Teach Operations" that a scenario
// declares: the session's machining knowledge (rule libraries, feature types,
// recognition and machining rules), whether its source can be saved, the
// faces and machining features of the part a user picks, the operations a
// taught feature's machining rules are made of, and the host's texts for
// failure codes. "Teach Features" makes its own builder; "Teach Operations"
// opens on the host's operation teaching builder.
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/TeachingBuilders.hxx"
#include "featscan/EditTree.hxx"
#include "featscan/MachiningFeatures.hxx"
#include "featscan/MachiningKnowledge.hxx"
#include "frameset/Session.hxx"
#include "frameset/Text.hxx"
#include "frameset/TreeList.hxx"
#include "kernos/Control.hxx"
#include "kernos/Registry.hxx"
#include "vellum/Entities.hxx"

namespace hostprogram {

namespace {

// Turns a scenario's lines about machining knowledge into engine state, and lets a script rename
// rows in the dialogs' trees. The setting handlers only check their words and collect them in
// TeachingScenario; nothing reaches the knowledge engine until SetUpTeaching runs at the Host
// moment. Parents must be declared before what hangs below them, because the handlers look names
// up among those already collected and the setup replays the lists in that same order. The two
// script actions work as a pair: edit-name opens a row for editing, type-name ends that edit with
// the new text.
constexpr const char* FeatureTeachingBuilderClass = "Velkor::CamBuilder::FeatureTeachingBuilder";
constexpr const char* OperationTeachingBuilderClass = "Velkor::CamBuilder::OperationTeachingBuilder";

// The vectors keep the order of declaration, which SetUpTeaching relies on to find each parent
// already made. Sorting or regrouping them would break that lookup.
struct TeachingScenario {
    struct Library {
        std::string name;
        std::string parent; // full name, "" at the top
    };
    struct FeatureType {
        std::string name;
        std::string parent; // "" for the root
        bool fixed = false;
        // Like fixed, this stays false unless its word follows the type's name. SetUpTeaching
        // passes it on as it is, but passes fixed negated.
        bool noNewRules = false;
    };
    struct Rule {
        std::string name;
        std::string library;
        std::string featureType; // "" for a machining rule
        // Only the words after a recognition rule change this flag and the next one; a machining
        // rule keeps both defaults and neither is passed on for it.
        bool teachable = true;
        bool fixed = false;
    };
    std::vector<Library> libraries;
    std::vector<FeatureType> featureTypes;
    std::vector<Rule> rules;
    std::vector<std::string> faces;
    // The int is one of the artisan type constants, MachiningFeatureType or
    // MachiningFeatureSetType.
    std::vector<std::pair<std::string, int>> features;
    std::vector<std::string> operations;
    std::vector<std::pair<int, std::string>> failMessages;
    // At most one of these two is true, since a knowledge-source line sets both from the same
    // word; with no such line both stay false.
    bool readOnly = false;
    bool locked = false;
};

// Compares full names, built by joining the parent's full name and the own name with a slash. A
// library "Holes" with parent "Shop/Drill" matches only "Shop/Drill/Holes", not "Holes"; one
// without a parent matches its bare name.
bool TeachingLibraryDeclared(const TeachingScenario& scenario, const std::string& fullName)
{
    for (const TeachingScenario::Library& library : scenario.libraries)
        if ((library.parent.empty() ? library.name : library.parent + "/" + library.name) == fullName)
            return true;
    return false;
}

// Feature types are known by their bare name whatever their parent, so a name can stand for one
// type only; the feature-type setting refuses a second one.
bool TeachingTypeDeclared(const TeachingScenario& scenario, const std::string& name)
{
    for (const TeachingScenario::FeatureType& type : scenario.featureTypes)
        if (type.name == name)
            return true;
    return false;
}

// Reads both kinds of rule. Name and library come first in both; a recognition rule goes on with
// its feature type and optional flags. Returns an empty string when the rule was stored, else the
// complaint, in which case no rule is added.
std::string ReadTeachingRule(Scenario& s, Args a, bool recognition)
{
    TeachingScenario& state = s.part<TeachingScenario>();
    TeachingScenario::Rule rule;
    rule.name = a.text(0);
    rule.library = a.text(1);
    if (!TeachingLibraryDeclared(state, rule.library))
        return "no knowledge library " + quoted(rule.library) + " declared before";
    std::size_t next = 2;
    if (recognition) {
        rule.featureType = a.text(2);
        if (!TeachingTypeDeclared(state, rule.featureType))
            return "no feature type " + quoted(rule.featureType) + " declared before";
        // Flags start at the fourth word and may come in either order; a repeated one changes
        // nothing more.
        for (next = 3; a.has(next); ++next) {
            const int flag = word_index(a.text(next), {"untaught", "fixed"});
            if (flag < 0)
                return not_one_of("rule flag (untaught, fixed)", a.text(next));
            (flag == 0 ? rule.teachable : rule.fixed) = flag == 1;
        }
    }
    state.rules.push_back(rule);
    return std::string();
}

const ScenarioSettings teachingSettings = {
    {"knowledge-library", "w w?", false, nullptr,
     [](Scenario& s, Args a, int) {
         TeachingScenario& state = s.part<TeachingScenario>();
         TeachingScenario::Library library{a.text(0), a.has(1) ? a.text(1) : std::string()};
         // The parent is looked up before the library is stored, so a library can't be its own
         // parent.
         if (!library.parent.empty() && !TeachingLibraryDeclared(state, library.parent))
             return "no knowledge library " + quoted(library.parent) + " declared before";
         state.libraries.push_back(library);
         return std::string();
     }},
    {"feature-type", "w W?", false, nullptr,
     [](Scenario& s, Args a, int) {
         TeachingScenario& state = s.part<TeachingScenario>();
         TeachingScenario::FeatureType type{a.text(0), {}, false, false};
         // The flag words are tried before the type names, so "fixed" and "no-new-rules" are
         // always read as flags here. A parent counts only as the first word after the name: "SLOT
         // HOLE fixed" is accepted if HOLE is declared, "SLOT fixed HOLE" is refused.
         for (std::size_t at = 1; a.has(at); ++at) {
             const int flag = word_index(a.text(at), {"fixed", "no-new-rules"});
             if (flag == 0)
                 type.fixed = true;
             else if (flag == 1)
                 type.noNewRules = true;
             else if (at == 1 && TeachingTypeDeclared(state, a.text(at)))
                 type.parent = a.text(at);
             else
                 return "not a feature type declared before, fixed or no-new-rules: " + quoted(a.text(at));
         }
         // An empty parent marks the root, so it is allowed only while the list is empty. The
         // first type can't name a parent either, as no type is declared yet, which leaves exactly
         // one root at the head of the list.
         if (type.parent.empty() && !state.featureTypes.empty())
             return std::string("only the first feature type is the root: name its parent");
         if (TeachingTypeDeclared(state, type.name))
             return "a feature type declared twice: " + quoted(type.name);
         state.featureTypes.push_back(type);
         return std::string();
     }},
    {"recognition-rule", "w w w W?", false, nullptr,
     [](Scenario& s, Args a, int) { return ReadTeachingRule(s, a, true); }},
    {"machining-rule", "w w", false, nullptr, [](Scenario& s, Args a, int) { return ReadTeachingRule(s, a, false); }},
    {"knowledge-source", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         const int kind = word_index(a.text(0), {"writable", "read-only", "locked"});
         if (kind < 0)
             return not_one_of("knowledge source (writable, read-only, locked)", a.text(0));
         // Both flags are written each time, so "writable" (0) clears them, "read-only" (1) sets
         // the first and "locked" (2) the second.
         s.part<TeachingScenario>().readOnly = kind == 1;
         s.part<TeachingScenario>().locked = kind == 2;
         return std::string();
     }},
    {"teach-face", "W", false, nullptr,
     [](Scenario& s, Args a, int) {
         for (std::size_t at = 0; a.has(at); ++at)
             s.part<TeachingScenario>().faces.push_back(a.text(at));
         return std::string();
     }},
    {"machining-feature", "w w?", false, nullptr,
     [](Scenario& s, Args a, int) {
         // Without a second word the feature is a single one; "set" is the only other kind.
         int type = artisan::MachiningFeatureType;
         if (a.has(1)) {
             if (a.text(1) != "set")
                 return not_one_of("machining feature kind (set)", a.text(1));
             type = artisan::MachiningFeatureSetType;
         }
         s.part<TeachingScenario>().features.emplace_back(a.text(0), type);
         return std::string();
     }},
    {"taught-operations", "W", true, nullptr,
     [](Scenario& s, Args a, int) {
         for (std::size_t at = 0; a.has(at); ++at)
             s.part<TeachingScenario>().operations.push_back(a.text(at));
         return std::string();
     }},
    {"fail-message", "i t", false, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<TeachingScenario>().failMessages.emplace_back(a.integer(0), a.text(1));
         return std::string();
     }},
};

const ScenarioAnswerNames teachingAnswerNames = {"feature teaching builder", "add feature type", "rename feature type",
                                                 "add rule",                 "rename rule",      "feature teach",
                                                 "operation teach"};

// Replays the collected declarations into the engine. Types and libraries come before the rules,
// which look both up by name. Other builders than the two teaching ones and the recognition one
// leave the engine untouched.
void SetUpTeaching(HostSetup& setup, Velkor::OM::Object* builder, const Scenario& scenario)
{
    const bool featureTeaching = Velkor::OM::registry::is_a(builder, FeatureTeachingBuilderClass);
    // Recognition offers the rules of the same knowledge.
    if (!featureTeaching && !Velkor::OM::registry::is_a(builder, OperationTeachingBuilderClass) &&
        !Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::FeatureRecognitionBuilder"))
        return;
    const TeachingScenario state = scenario.part<TeachingScenario>();
    Velkor::TmaJqFbmEngine& engine = featscan::machining_knowledge();
    // The root gets a null parent. Any other type asks the engine for its parent, which an earlier
    // turn of this loop has made.
    for (const TeachingScenario::FeatureType& type : state.featureTypes)
        engine.MakeFeatureType(type.name, type.parent.empty() ? nullptr : engine.AskFeatureType(type.parent),
                               !type.fixed, type.noNewRules);
    for (const TeachingScenario::Library& library : state.libraries)
        engine.MakeLibrary(library.name, library.parent.empty() ? nullptr : engine.AskLibrary(library.parent));
    for (const TeachingScenario::Rule& rule : state.rules) {
        Velkor::TmaJqRuleLibrary* library = engine.AskLibrary(rule.library);
        // An empty feature type is what tells a machining rule from a recognition rule;
        // ReadTeachingRule fills it only for the latter.
        if (rule.featureType.empty())
            engine.MakeMachiningRule(rule.name, library);
        else
            engine.MakeRecognitionRule(rule.name, library, engine.AskFeatureType(rule.featureType), rule.teachable,
                                       !rule.fixed);
    }
    // Without declared operations the engine's own list is left alone rather than replaced by an
    // empty one.
    if (!state.operations.empty())
        engine.SetTaughtOperations(state.operations);
    featscan::set_knowledge_source(state.readOnly, state.locked);
    // Every face gets the same height and direction, so the faces differ only by name.
    const double up[3] = {0.0, 0.0, 1.0};
    for (const std::string& face : state.faces)
        vellum::make_face(face, 0.0, up);
    for (const auto& [name, type] : state.features)
        featscan::make_machining_feature(name, "", {}, type);
    for (const auto& [code, text] : state.failMessages)
        kernos::set_fail_message(code, text);
    // "Teach Features" makes its builder through the setup: init gets nothing.
    if (featureTeaching)
        setup.set_no_init_data();
}

const HostSetupSteps teachingSetupSteps = {
    {SetupMoment::Host, "teaching", [](HostSetup& setup, Velkor::OM::Object* builder, const Scenario& scenario) {
         SetUpTeaching(setup, builder, scenario);
     }},
};

const DialogFamilies teachingDialogFamilies = {
    {"Velkor::CamUI::FeatureTeaching", FeatureTeachingBuilderClass, FeatureTeachingBuilderClass, false},
    {"Velkor::CamUI::OperationTeaching", OperationTeachingBuilderClass, OperationTeachingBuilderClass, false},
};

// The reachable tree titled `title` whose rows the user may rename.
Velkor::EASYTL_edit_app* EditTreeTitled(frameset::Session& session, const std::string& title, std::string& why)
{
    // The test passed along limits the search to edit trees. The result is null if none is found,
    // and the callers then return `why` as their answer.
    return dynamic_cast<Velkor::EASYTL_edit_app*>(tree_app_titled(
        session, title, "with rows to rename",
        [](const Velkor::EASYTL_app* app) { return dynamic_cast<const Velkor::EASYTL_edit_app*>(app) != nullptr; }, why));
}

// The title goes to action.target and the row to action.text. After the second quoted word only
// blanks and tabs may follow.
std::string ReadEditName(const std::string& rest, Action& action)
{
    std::string after;
    std::string last;
    if (!quoted_word(rest, action.target, after) || !quoted_word(after, action.text, last) ||
        last.find_first_not_of(" \t") != std::string::npos)
        return "edit-name needs a quoted tree title and row";
    return {};
}

// Finds the tree, then the row by its text, then asks the tree to begin the edit; each step that
// fails returns its own message. The tree may refuse the edit, which is reported rather than
// forced.
std::string PlayEditName(frameset::Session& session, const Action& action)
{
    std::string why;
    Velkor::EASYTL_edit_app* app = EditTreeTitled(session, action.target, why);
    if (!app)
        return why;
    const Velkor::EASYTL_node_t row = row_texted(*app, action.text);
    if (!row)
        return "no row " + quoted(action.text) + " in " + quoted(action.target);
    if (!app->user_begin_edit(row, 0))
        return "row " + quoted(action.text) + " of " + quoted(action.target) + " may not be renamed now";
    session.idle();
    return {};
}

// Ends the edit that edit-name began, so action.text is the new name here, not the row to look
// for. It fails if the tree has no edit open, as when edit-name was not played before it.
std::string PlayTypeName(frameset::Session& session, const Action& action)
{
    std::string why;
    Velkor::EASYTL_edit_app* app = EditTreeTitled(session, action.target, why);
    if (!app)
        return why;
    if (!app->user_finish_edit(action.text.c_str()))
        return "no row of " + quoted(action.target) + " is being renamed";
    // Reached only when the edit was taken, so the session handles what follows from the new name
    // before the next action.
    session.idle();
    return {};
}

const ScriptActions teachingScriptActions = {
    {"edit-name", ReadEditName, PlayEditName},
    {"type-name", [](const std::string& rest, Action& action) { return read_tree_and_name("type-name", rest, action); },
     PlayTypeName},
};

} // namespace

} // namespace hostprogram
