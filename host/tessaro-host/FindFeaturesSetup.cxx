// The find features dialog's host: the assembly components the navigator
// may have selected and their bodies, the bodies of the workpiece and of the
// part, the recognizer's type lists, feature mapping, the codes of its runs
// and the CAM preferences of recognition; and OK followed by the command
// started again.
#include <map>
#include <string>
#include <vector>

#include <algorithm>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/SurfaceRegionsBuilder.hxx"
#include "featscan/FeatureProcess.hxx"
#include "featscan/FindFeaturesHost.hxx"
#include "featscan/Recognition.hxx"
#include "featscan/Recognizer.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Session.hxx"
#include "frameset/Text.hxx"
#include "frameset/UICOMP.hxx"
#include "machina/Bodies.hxx"
#include "machina/ToolDisplay.hxx"
#include "navis/Navigation.hxx"
#include "vellum/Entities.hxx"

namespace hostprogram {

namespace {

// Scenario lines build up a model of named components, bodies and faces plus recognizer settings,
// and a host step turns it into objects and featscan state when the dialog is of this class. A
// component or component body can be referred to only after its own line, and set-up relies on
// that: it creates components, then bodies, then faces, looking each owner up by name. A script
// action separately presses OK and has the dialog rebuilt in the same session.
const char* const FindFeaturesClass = "Velkor::CamUI::FeatureRecognition";
const char* const FindFeaturesBuilderClass = "Velkor::CamBuilder::FeatureRecognitionBuilder";

struct FindFeaturesComponent {
    std::string name;
    std::string parent;
    bool hidden = false;
};

struct FindFeaturesBody {
    std::string component;
    std::string name;
    bool asleep = false;
};

// Faces of a body; those of a body in a component are occurrences of the
// faces of the component's part, another part than the work part.
struct FindFeaturesFaces {
    std::string body;
    std::vector<std::string> names;
};

struct FindFeaturesScenario {
    std::vector<FindFeaturesComponent> components;
    std::vector<FindFeaturesBody> bodies;
    std::vector<FindFeaturesFaces> faces;
    std::string selected;
    std::vector<std::string> workpiece;
    std::vector<std::string> part;
    featscan::RecognitionPreferences preferences;
    // Keyed by list kind: parametric, legacy, mapping or identification. A kind with no entry ends
    // up as an empty list.
    std::map<std::string, std::vector<std::string>> types;
    bool checkAll = false;
    bool mapping = false;
    std::vector<std::string> mappingLibraries;
    std::vector<int> codes;
};

FindFeaturesScenario& find_features_of(Scenario& s) { return s.part<FindFeaturesScenario>(); }

// Tells whether a component of this name is declared so far in the scenario, which is how
// duplicates, unknown parents and bodies in unknown components are refused.
bool find_features_component(const FindFeaturesScenario& scenario, const std::string& name)
{
    for (const FindFeaturesComponent& component : scenario.components)
        if (component.name == name)
            return true;
    return false;
}

// Takes the arguments from position 0 up to the first one absent, so a leading keyword is included
// and the caller has to drop it.
std::vector<std::string> find_features_words(Args a)
{
    std::vector<std::string> words;
    for (std::size_t i = 0; a.has(i); ++i)
        words.push_back(a.text(i));
    return words;
}

const ScenarioSettings findFeaturesSettings = {
    {"component", "w W?", false, nullptr,
     [](Scenario& s, Args a, int) {
         FindFeaturesScenario& scenario = find_features_of(s);
         if (find_features_component(scenario, a.text(0)))
             return "a component declared twice: " + quoted(a.text(0));
         FindFeaturesComponent component{a.text(0), "", false};
         // The position moves past each optional word that is recognised. With bolt frame hidden,
         // frame becomes the parent, hidden sets the flag and the position ends at 3, past the
         // last word; with bolt hidden the parent step is skipped.
         std::size_t at = 1;
         if (a.has(at) && a.text(at) != "hidden") {
             // A parent has to be declared on an earlier line. That rules out cycles and a
             // component being its own parent, and lets set-up create parents before children in
             // one pass.
             if (!find_features_component(scenario, a.text(at)))
                 return "no component declared as " + quoted(a.text(at));
             component.parent = a.text(at++);
         }
         if (a.has(at) && a.text(at) == "hidden") {
             component.hidden = true;
             ++at;
         }
         // Whatever is left was neither a parent nor hidden, such as a word after hidden, and
         // refuses the line before the component is stored.
         if (a.has(at))
             return "component takes NAME [PARENT] [hidden]: " + quoted(a.text(at));
         scenario.components.push_back(component);
         return std::string();
     }},
    {"component-body", "w w w?", false, nullptr,
     [](Scenario& s, Args a, int) {
         if (!find_features_component(find_features_of(s), a.text(0)))
             return "no component declared as " + quoted(a.text(0));
         // Only asleep is allowed here, so past this test the mere presence of a third argument
         // means asleep, which is how the flag is filled below.
         if (a.has(2) && a.text(2) != "asleep")
             return not_one_of("body state (asleep)", a.text(2));
         find_features_of(s).bodies.push_back(FindFeaturesBody{a.text(0), a.text(1), a.has(2)});
         return std::string();
     }},
    {"component-face", "w W", false, nullptr,
     [](Scenario& s, Args a, int) {
         FindFeaturesScenario& scenario = find_features_of(s);
         const bool declared = std::any_of(scenario.bodies.begin(), scenario.bodies.end(),
                                           [&](const FindFeaturesBody& body) { return body.name == a.text(0); });
         if (!declared)
             return "no component-body declared as " + quoted(a.text(0));
         FindFeaturesFaces faces{a.text(0), {}};
         for (std::size_t i = 1; a.has(i); ++i)
             faces.names.push_back(a.text(i));
         scenario.faces.push_back(faces);
         return std::string();
     }},
    {"navigator-component", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         if (!find_features_component(find_features_of(s), a.text(0)))
             return "no component declared as " + quoted(a.text(0));
         find_features_of(s).selected = a.text(0);
         return std::string();
     }},
    {"workpiece-body", "W", true, nullptr,
     [](Scenario& s, Args a, int) {
         find_features_of(s).workpiece = find_features_words(a);
         return std::string();
     }},
    {"part-body", "W", true, nullptr,
     [](Scenario& s, Args a, int) {
         find_features_of(s).part = find_features_words(a);
         return std::string();
     }},
    {"recognition-preferences", "i i i i i i", true, nullptr,
     [](Scenario& s, Args a, int) {
         featscan::RecognitionPreferences& preferences = find_features_of(s).preferences;
         preferences.recognitionType = a.integer(0, 0, 4);
         preferences.searchBodiesType = a.integer(1, 0, 2);
         preferences.useFeatureNameAsType = a.integer(2, 0, 1);
         preferences.assignColour = a.integer(3, 0, 1);
         preferences.mapFeatures = a.integer(4, 0, 1);
         preferences.addCadAttributes = a.integer(5, 0, 1);
         return std::string();
     }},
    {"recognizer-types", "w W", false, nullptr,
     [](Scenario& s, Args a, int) {
         const std::string kind = a.text(0);
         if (kind != "parametric" && kind != "legacy" && kind != "mapping" && kind != "identification")
             return not_one_of("type list (parametric, legacy, mapping, identification)", kind);
         FindFeaturesScenario& scenario = find_features_of(s);
         // A second list for the same kind is refused; it is neither merged with the first nor put
         // in its place.
         if (scenario.types.count(kind))
             return "the " + kind + " types declared twice";
         // The words start with the kind itself, so it is removed: parametric HOLE SLOT is stored
         // as HOLE and SLOT.
         std::vector<std::string> names = find_features_words(a);
         names.erase(names.begin());
         scenario.types[kind] = names;
         return std::string();
     }},
    {"identification-check-all", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         find_features_of(s).checkAll = a.flag(0);
         return std::string();
     }},
    {"feature-mapping", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         find_features_of(s).mapping = a.flag(0);
         return std::string();
     }},
    {"mapping-library", "W", true, nullptr,
     [](Scenario& s, Args a, int) {
         find_features_of(s).mappingLibraries = find_features_words(a);
         return std::string();
     }},
    {"recognition-codes", "I", true, nullptr,
     [](Scenario& s, Args a, int) {
         for (std::size_t i = 0; a.has(i); ++i)
             find_features_of(s).codes.push_back(a.integer(i));
         return std::string();
     }},
};

const DialogFamilies findFeaturesFamilies = {
    {FindFeaturesClass, FindFeaturesBuilderClass, FindFeaturesBuilderClass, false},
};

// Calls make_body once for each name, in order, with 0 where a component body passes its
// component's tag. No use is made of the component bodies, even when a name is the same in both.
std::vector<Velkor::OM::tag_t> find_features_part_bodies(const std::vector<std::string>& names)
{
    std::vector<Velkor::OM::tag_t> bodies;
    for (const std::string& name : names)
        bodies.push_back(machina::make_body(name, 0, ""));
    return bodies;
}

void set_up_find_features(HostSetup& host, const FindFeaturesScenario& scenario)
{
    // Tags by component name. operator[] would quietly add a 0 for an unknown name, but the parser
    // has admitted only declared components, so the lookups below find an entry.
    std::map<std::string, Velkor::OM::tag_t> made;
    for (const FindFeaturesComponent& component : scenario.components) {
        // The parent was declared earlier, so its tag is already in the map; 0 stands for no
        // parent.
        const Velkor::OM::tag_t parent = component.parent.empty() ? 0 : made[component.parent];
        made[component.name] = OM_ask_object_tag(featscan::make_part_occurrence(parent, !component.hidden));
    }
    // Keeps the component next to the body, since the faces below need both but name only the
    // body.
    std::map<std::string, std::pair<Velkor::OM::tag_t, Velkor::OM::tag_t>> bodies; // name: body, component
    for (const FindFeaturesBody& body : scenario.bodies) {
        const Velkor::OM::tag_t tag = machina::make_body(body.name, made[body.component], "");
        bodies[body.name] = {tag, made[body.component]};
        if (body.asleep)
            featscan::set_asleep(tag);
    }
    for (const FindFeaturesFaces& faces : scenario.faces) {
        const auto [body, component] = bodies[faces.body];
        for (const std::string& name : faces.names) {
            const Velkor::OM::tag_t face = artisan::make_region_face(name, body);
            if (!component)
                continue;
            // The face becomes an occurrence in the component, and its prototype is a newly made
            // face entity that stands for the one in the component's part.
            machina::add_occurrence(face, component, false);
            machina::set_prototype(face, vellum::make_entity(name + " of its part", RM_FACE_TYPE, 2));
        }
    }
    featscan::set_workpiece_bodies(find_features_part_bodies(scenario.workpiece));
    featscan::set_part_bodies(find_features_part_bodies(scenario.part));
    featscan::set_recognition_preferences(scenario.preferences);
    featscan::RecognizerTypes types;
    // Looks the kind up with find, because the scenario is const and a kind may be undeclared;
    // that case gives an empty list.
    auto listed = [&scenario](const char* kind) {
        auto found = scenario.types.find(kind);
        return found == scenario.types.end() ? std::vector<std::string>{} : found->second;
    };
    types.parametric = listed("parametric");
    types.legacy = listed("legacy");
    types.mapping = listed("mapping");
    types.identification = listed("identification");
    types.checkAll = scenario.checkAll;
    featscan::set_recognizer_types(types);
    featscan::set_mapping_available(scenario.mapping);
    featscan::set_mapping_libraries(scenario.mappingLibraries);
    featscan::script_recognition_codes(scenario.codes);
    navis::set_navigator_shown(true);
    // The selection holds one component at most: it is empty without a navigator-component line,
    // otherwise it has the tag made above.
    featscan::set_navigator_selection(scenario.selected.empty()
                                          ? std::vector<Velkor::OM::tag_t>{}
                                          : std::vector<Velkor::OM::tag_t>{made[scenario.selected]});
    host.set_init_data(host.make<Velkor::Nav::Navigator>("Velkor::Nav::Navigator"));
}

const HostSetupSteps findFeaturesSetupSteps = {
    {SetupMoment::Host, "find features",
     [](HostSetup& host, Velkor::OM::Object*, const Scenario& scenario) {
         // The step checks the dialog class itself, so other dialogs get none of this state, not
         // even the navigator.
         if (host.dialog_class() == FindFeaturesClass)
             set_up_find_features(host, scenario.part<FindFeaturesScenario>());
     }},
};

const ScriptActions findFeaturesScriptActions = {
    {"ok-reopen",
     [](const std::string& rest, Action&) {
         return rest.empty() ? std::string() : std::string("ok-reopen takes nothing");
     },
     [](frameset::Session& session, const Action&) {
         Velkor::UICOMP* dialog = session.dialog();
         // Three refusals come in turn: no dialog, a dialog without OK, and an OK that returns
         // nonzero. The rebuild is reached only when on_okay returned 0.
         if (!dialog)
             return std::string("no dialog is open");
         if (!dialog->okay())
             return std::string("the dialog offers no OK");
         // The user presses OK and starts the command again on the same data object.
         if (dialog->on_okay() != 0)
             return std::string("the dialog refused OK");
         // The open session is kept: the framework rebuilds the dialog just confirmed, and the
         // idle call follows so that it acts on the rebuilt state.
         session.framework().RebuildDialog(dialog);
         session.idle();
         return std::string();
     }},
};

} // namespace

} // namespace hostprogram
