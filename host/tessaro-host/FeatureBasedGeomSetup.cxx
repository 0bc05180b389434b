// tessaro-host: the feature-based machining geometry group on its builder,
// the group's feature geometry (NC feature types, classification groups of
// faces, classification types, accessibility) and its feature types, and
// the add and delete buttons of a list box.
#include <limits>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/FeatureBasedGeomBuilder.hxx"
#include "artisan/MachineCarrierBuilders.hxx"
#include "featscan/FeatureBasedGeometry.hxx"
#include "frameset/ListBox.hxx"
#include "frameset/Session.hxx"
#include "frameset/Text.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "vellum/Entities.hxx"

namespace hostprogram {

namespace {

// Takes a geometry group declared as text and turns it into entities and parameters at host setup.
// The setting readers only store names and numbers in FeatureBasedGeomScenario;
// set_up_feature_based_geom later finds or makes the named faces, hands the finished geometry over
// under the group's tag, and gives the remaining values to the builder if it has the right class.
// The two list box actions share one reader and one player, told apart by verb and flag. An empty
// Action::target means the list box is sought by item code, otherwise by title.
constexpr const char* FeatureBasedBuilderClass = "Velkor::CamBuilder::FeatureBasedGeomBuilder";
constexpr std::size_t FeatureBasedMaxNames = 64;
constexpr std::size_t FeatureBasedMaxNameLength = 63;

struct FeatureBasedGeomScenario {
    featscan::FeatureGeometry geometry;
    std::vector<std::vector<std::string>> groupFaces;
    std::vector<std::string> featureTypes;
    // Tells a feature-types line from none, so that the group's list is written only when the
    // scenario gave one.
    bool featureTypesGiven = false;
    // This -1 and the empty rule below reach the builder as they are when no line sets them.
    int reportedTypes = -1;
    std::string geometryParent;
};

FeatureBasedGeomScenario& feature_based_of(Scenario& s) { return s.part<FeatureBasedGeomScenario>(); }

// The words of a line as names of at most 63 bytes, at most 64 of them.
std::string feature_based_names(Args a, std::vector<std::string>& names)
{
    // The limit counts the words of this one line, and names is only appended to. On a bad name
    // the ones before it are already in names, so a caller that must store all or nothing passes a
    // local vector first.
    if (a.size() > FeatureBasedMaxNames)
        return "at most " + std::to_string(FeatureBasedMaxNames) + " names";
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Bytes, not characters: 63 plain letters pass, but 32 two-byte letters make 64 and are
        // refused.
        if (a.text(i).empty() || a.text(i).size() > FeatureBasedMaxNameLength)
            return "a name of 1 to " + std::to_string(FeatureBasedMaxNameLength) + " bytes";
        names.push_back(a.text(i));
    }
    return {};
}

const ScenarioSettings featureBasedGeomSettings = {
    {"nc-feature-types", "W", true, nullptr,
     [](Scenario& s, Args a, int) { return feature_based_names(a, feature_based_of(s).geometry.ncFeatureTypes); }},
    {"nc-feature-type", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         std::vector<std::string> name;
         const std::string problem = feature_based_names(a, name);
         if (problem.empty())
             feature_based_of(s).geometry.current = name[0];
         return problem;
     }},
    {"classification-group", "W", false, nullptr,
     [](Scenario& s, Args a, int) {
         FeatureBasedGeomScenario& scenario = feature_based_of(s);
         // Tested before the push, so the 64th group is still taken and the 65th refused.
         if (scenario.groupFaces.size() >= FeatureBasedMaxNames)
             return "at most " + std::to_string(FeatureBasedMaxNames) + " classification groups";
         std::vector<std::string> faces;
         const std::string problem = feature_based_names(a, faces);
         if (problem.empty())
             scenario.groupFaces.push_back(faces);
         return problem;
     }},
    {"classification-type", "w i w?", false, nullptr,
     [](Scenario& s, Args a, int) {
         FeatureBasedGeomScenario& scenario = feature_based_of(s);
         if (scenario.geometry.types.size() >= UI_FBM_geom_max_types)
             return "at most " + std::to_string(UI_FBM_geom_max_types) + " classification types";
         std::vector<std::string> name;
         // Only the first word is a name, so it is wrapped as a line of its own; passing the whole
         // line would check the number and the mark as names too.
         std::string problem = feature_based_names(ScenarioArguments({a.text(0)}), name);
         if (!problem.empty())
             return problem;
         if (a.has(2) && a.text(2) != "chosen")
             return not_one_of("a classification type mark (chosen)", a.text(2));
         const featscan::ClassificationType type{name[0], a.integer(1, 0, 1000000)};
         scenario.geometry.types.push_back(type);
         // A chosen type is entered in both lists with the same values, so what this line puts in
         // chosen is found in types as well.
         if (a.has(2))
             scenario.geometry.chosen.push_back(type);
         return std::string();
     }},
    {"feature-accessibility", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         feature_based_of(s).geometry.accessibility = a.flag(0);
         return std::string();
     }},
    {"feature-attributes", "W", true, nullptr,
     [](Scenario& s, Args a, int) { return feature_based_names(a, feature_based_of(s).geometry.attributes); }},
    {"feature-types", "W", true, nullptr,
     [](Scenario& s, Args a, int) {
         feature_based_of(s).featureTypesGiven = true;
         return feature_based_names(a, feature_based_of(s).featureTypes);
     }},
    {"reported-feature-types", "i", true, FeatureBasedBuilderClass,
     [](Scenario& s, Args a, int) {
         feature_based_of(s).reportedTypes = a.integer(0, 0, 1000);
         return std::string();
     }},
    {"geometry-parent-rule", "t", true, FeatureBasedBuilderClass,
     [](Scenario& s, Args a, int) {
         if (a.text(0).size() > 132)
             return std::string("a rule of at most 132 bytes");
         feature_based_of(s).geometryParent = a.text(0);
         return std::string();
     }},
};

Velkor::OM::tag_t feature_based_face(const std::string& name)
{
    // A zero tag means the name is not known yet. Looking first keeps an existing entity in use
    // instead of making a second one; RM_FACE_TYPE applies only to one made here.
    const Velkor::OM::tag_t known = vellum::entity_named(name);
    return known ? known : vellum::make_entity(name, RM_FACE_TYPE, 0);
}

void set_up_feature_based_geom(HostSetup& host, Velkor::OM::Object* builder, const FeatureBasedGeomScenario& scenario)
{
    Velkor::PARAM* group = host.param();
    if (!group)
        return;
    // A copy, because the scenario is const and the groups gain tags that belong to this setup;
    // another run starts again without them.
    featscan::FeatureGeometry geometry = scenario.geometry;
    for (const std::vector<std::string>& names : scenario.groupFaces) {
        std::vector<Velkor::OM::tag_t> faces;
        for (const std::string& name : names)
            faces.push_back(feature_based_face(name));
        geometry.groups.push_back(faces);
    }
    // Comes after the loop, since the geometry is handed over whole. The call is made even if no
    // line declared anything, and then passes the defaults.
    featscan::set_feature_geometry(OM_ask_object_tag(group), geometry);
    if (scenario.featureTypesGiven)
        artisan::set_string_list(group, artisan::FeatureTypesParameter, scenario.featureTypes);
    // The steps above need only the group and apply whatever the builder is; the two setters below
    // need this class, and the cast relies on the test.
    if (!Velkor::OM::registry::is_a(builder, FeatureBasedBuilderClass))
        return;
    auto* featureBased = static_cast<Velkor::CamBuilder::FeatureBasedGeomBuilder*>(builder);
    featureBased->SetGeometryParent(scenario.geometryParent);
    featureBased->SetReportedFeatureTypeCount(scenario.reportedTypes);
}

const HostSetupSteps featureBasedGeomSetupSteps = {
    {SetupMoment::Host, "feature-based-geometry",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_feature_based_geom(host, builder, scenario.part<FeatureBasedGeomScenario>());
     }},
};

const DialogFamilies featureBasedGeomFamilies = {
    {"Velkor::CamUI::FeatureBasedGeom", FeatureBasedBuilderClass, FeatureBasedBuilderClass, true},
};

// add-entry CODE: the add button of the list box shown for item CODE;
// delete-entries CODE N... or "LIST" [N...]: selects the entries N... (from
// 0) of the list box shown for item CODE or titled LIST (without N, keeps
// its selection) and presses its delete button.
std::string read_list_box_button(const char* verb, const std::string& rest, Action& action)
{
    const bool deletes = std::string(verb) == "delete-entries";
    std::string after = rest;
    std::vector<std::string> words;
    // deletes is tested first, so add-entry never takes a title. For "Holes" 0 2 the target
    // becomes Holes and after keeps 0 2; a title alone leaves no numbers, which later keeps the
    // present selection.
    if (deletes && quoted_word(rest, action.target, after)) {
        words = words_of(after);
    } else {
        words = words_of(rest);
        // By item code a deletion needs at least one entry: 41 alone is refused, 41 0 2 gives code
        // 41 and entries 0 and 2. add-entry takes the code and nothing else.
        if (words.empty() || (deletes ? words.size() < 2 : words.size() != 1))
            return std::string(verb) + (deletes ? " needs an item code and entry numbers from 0, or a quoted list title"
                                                : " needs an item code");
        std::string problem = integer_problem(words[0], action.code, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max(), "an item code");
        if (!problem.empty())
            return std::string(verb) + ": " + problem;
        words.erase(words.begin());
    }
    for (const std::string& word : words) {
        int entry = 0;
        if (std::string problem = integer_problem(word, entry, 0, 4095, "an entry number"); !problem.empty())
            return std::string(verb) + ": " + problem;
        action.numbers.push_back(entry);
    }
    return {};
}

Velkor::UICOMP_list_box* list_box_of_item(frameset::Session& session, int code, std::string& why)
{
    const auto& tree = session.tree().tree();
    for (Velkor::UICOMP* component : shown_for_item(session.dialog(), tree, code, why))
        if (Velkor::OM::registry::is_a(component, "Velkor::UICOMP_list_box")) {
            // The first list box found decides. If it cannot be reached, the search ends with the
            // reason in why, and a later list box of the same item is not tried.
            why = unreachable(path_to(tree, component));
            return why.empty() ? static_cast<Velkor::UICOMP_list_box*>(component) : nullptr;
        }
    if (why.empty())
        why = "item " + std::to_string(code) + " shows no list box";
    return nullptr;
}

std::string play_list_box_button(frameset::Session& session, const Action& action, bool add)
{
    std::string why;
    Velkor::UICOMP_list_box* list = action.target.empty() ? list_box_of_item(session, action.code, why)
                                                          : list_box_titled(session, action.target, why);
    if (!list)
        return why;
    const std::string named = action.target.empty() ? "the list box of item " + std::to_string(action.code)
                                                    : "list box " + quoted(action.target);
    if (add) {
        if (!list->user_add())
            return named + " has no add button";
        session.idle();
        return {};
    }
    if (!action.numbers.empty()) {
        std::vector<int> rows;
        for (double number : action.numbers)
            rows.push_back(static_cast<int>(number));
        // A refused selection returns before the delete button is pressed, so a wrong entry number
        // deletes nothing.
        if (!list->user_select(rows))
            return named + " has " + std::to_string(list->ask_num_items()) + " entries";
        session.idle();
    }
    // Its owner deletes the selected entries, or keeps some.
    if (!list->user_delete())
        return named + " offers no deletion (no delete button or no entry selected)";
    session.idle();
    return {};
}

const ScriptActions featureBasedGeomScriptActions = {
    {"add-entry",
     [](const std::string& rest, Action& action) { return read_list_box_button("add-entry", rest, action); },
     [](frameset::Session& session, const Action& action) { return play_list_box_button(session, action, true); }},
    {"delete-entries",
     [](const std::string& rest, Action& action) { return read_list_box_button("delete-entries", rest, action); },
     [](frameset::Session& session, const Action& action) { return play_list_box_button(session, action, false); }},
};

} // namespace

} // namespace hostprogram
