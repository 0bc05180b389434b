// tessaro-host: the cut-volume dialog on a cut volume of an operation or of a
// group, the machining features and faces of the work part, the cut volume
// of an operation's geometry block with the features of the operation's own
// cut-volume set and the preview of their volumes, and the script actions
// that edit a row's stocks and create features from a row.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GeometryCollectionSetup.hxx"
#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Play.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/CutVolumeBuilders.hxx"
#include "artisan/GeometryBuilders.hxx"
#include "artisan/OperationBuilder.hxx"
#include "featscan/MachiningFeatures.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Control.hxx"
#include "kernos/Registry.hxx"
#include "machina/ParamValues.hxx"
#include "vellum/Entities.hxx"
#include "vellum/FaceMidpoint.hxx"

namespace hostprogram {

namespace {

namespace CB = Velkor::CamBuilder;

// One string does several jobs: it is the builder class some settings name, the class tested with
// is_a before a static_cast to CutVolumeGeom, and the class made for a geometry block. The casts
// hold only while it names that C++ type.
constexpr const char* CutVolumeBuilderClass = "Velkor::CamBuilder::CutVolumeGeom";
// The floor stock comes before the wall stock wherever the two are indexed: in the scenario's
// stocks and unused, in the word lists given to word_index, and in the order of a row's number
// fields.
constexpr int CutVolumeFloorStock = 264;
constexpr int CutVolumeWallStock = 3018;
// The parameter naming the operation's own set of cut-volume features.
constexpr int CutVolumeFeatures = 7362;
// The operation's cut-volume set holds no more features than this.
constexpr std::size_t MostCutVolumeFeatures = 100;

// Filled by the setting readers and read by the host step. The defaults describe an operation with
// both stocks 0.0 and in use, mode 0, and no features, faces or preview.
struct CutVolumeScenario {
    struct Face {
        std::string name;
        // The third coordinate is used twice: make_face takes it alone, then set_face_midpoint
        // takes the whole point.
        double midpoint[3] = {};
        double normal[3] = {};
        bool reversed = false;
    };
    // Chooses the class of an owner that has to be made; it has no effect when set_up_cut_volume
    // is given an existing one.
    bool operation = true;
    double stocks[2] = {0.0, 0.0};
    // Marks a stock by its parameter status; its value from stocks is still written.
    bool unused[2] = {false, false};
    int mode = 0;
    std::vector<std::string> features;
    std::vector<Face> faces;
    bool geometryBlock = false;
    // The features of the operation's cut-volume set: a feature and the feature that is its volume.
    std::vector<std::pair<std::string, std::string>> volumeFeatures;
    bool preview = false;
};

const DialogFamilies cutVolumeFamilies = {
    {"Velkor::CamUI::CutVolumeGeom", CutVolumeBuilderClass, CutVolumeBuilderClass, false},
};

// Takes a name, the midpoint in arguments 1 to 3, the normal in 4 to 6 and an optional sense word.
// For example "top 0 0 10 0 0 1 reversed" gives midpoint (0, 0, 10), normal (0, 0, 1) and the
// reversed sense. The face is stored only after both checks, so a refused line adds nothing.
std::string read_feature_face(Scenario& s, Args a)
{
    CutVolumeScenario::Face face;
    face.name = a.text(0);
    for (std::size_t i = 0; i < 3; ++i) {
        face.midpoint[i] = a.number(1 + i);
        face.normal[i] = a.number(4 + i);
    }
    // Only the exact zero vector is refused. Other lengths pass and are kept as given, with no
    // scaling to a unit vector here.
    if (face.normal[0] == 0.0 && face.normal[1] == 0.0 && face.normal[2] == 0.0)
        return std::string("a face's normal has a length");
    if (a.has(7)) {
        if (a.text(7) != "reversed")
            return not_one_of("sense (reversed)", a.text(7));
        face.reversed = true;
    }
    s.part<CutVolumeScenario>().faces.push_back(face);
    return std::string();
}

// Each reader returns an empty string when it accepts its line and the message to report when it
// does not. The flag after the argument pattern is true where a reader overwrites one value, and
// false where lines add up, as with features, faces and the unused mark of each stock.
const ScenarioSettings cutVolumeSettings = {
    {"cut-volume-owner", "w", true, CutVolumeBuilderClass,
     [](Scenario& s, Args a, int) {
         const int owner = word_index(a.text(0), {"operation", "group"});
         if (owner < 0)
             return not_one_of("owner (operation, group)", a.text(0));
         s.part<CutVolumeScenario>().operation = owner == 0;
         return std::string();
     }},
    {"operation-stocks", "n n", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<CutVolumeScenario>().stocks[0] = a.number(0);
         s.part<CutVolumeScenario>().stocks[1] = a.number(1);
         return std::string();
     }},
    {"operation-stock-unused", "w", false, nullptr,
     [](Scenario& s, Args a, int) {
         const int stock = word_index(a.text(0), {"floor", "wall"});
         if (stock < 0)
             return not_one_of("stock (floor, wall)", a.text(0));
         s.part<CutVolumeScenario>().unused[stock] = true;
         return std::string();
     }},
    {"cut-volume-mode", "i", true, CutVolumeBuilderClass,
     [](Scenario& s, Args a, int) {
         s.part<CutVolumeScenario>().mode = a.integer(0, 0, 9);
         return std::string();
     }},
    {"named-feature", "w", false, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<CutVolumeScenario>().features.push_back(a.text(0));
         return std::string();
     }},
    {"feature-face", "w n n n n n n w?", false, nullptr,
     [](Scenario& s, Args a, int) { return read_feature_face(s, a); }},
    {"cut-volume", "", true, "Velkor::CamBuilder::OperationBuilder",
     [](Scenario& s, Args, int) {
         s.part<CutVolumeScenario>().geometryBlock = true;
         return std::string();
     }},
    {"cut-volume-feature", "w w", false, nullptr,
     [](Scenario& s, Args a, int) {
         auto& features = s.part<CutVolumeScenario>().volumeFeatures;
         // Testing for equality is enough because one pair is added per line: with 99 stored the
         // next is accepted, with 100 it is refused.
         if (features.size() == MostCutVolumeFeatures)
             return "at most " + std::to_string(MostCutVolumeFeatures) + " cut-volume features";
         features.emplace_back(a.text(0), a.text(1));
         return std::string();
     }},
    {"cut-volume-preview", "", true, nullptr,
     [](Scenario& s, Args, int) {
         s.part<CutVolumeScenario>().preview = true;
         return std::string();
     }},
};

const ScenarioAnswerNames cutVolumeAnswers = {"machining feature commit"};

// The cut volume of `owner` (made as the scenario says when null), whose stocks the scenario gives.
void set_up_cut_volume(HostSetup& host, CB::CutVolumeGeom* volume, const CutVolumeScenario& scenario,
                       Velkor::PARAM* owner)
{
    // A given owner is written to directly, so for a geometry block the stocks land in the
    // operation's own parameters.
    if (!owner)
        owner = host.make<Velkor::PARAM>(scenario.operation ? "Velkor::OPR" : "Velkor::PARAM");
    const int parameters[] = {CutVolumeFloorStock, CutVolumeWallStock};
    for (int i = 0; i < 2; ++i) {
        // With stocks 0.5 and 0.2 and the wall unused, parameter 264 gets 0.5, and 3018 gets 0.2
        // followed by status 2.
        PARAM_set_double(owner, parameters[i], scenario.stocks[i]);
        if (scenario.unused[i])
            machina::set_param_status(owner, parameters[i], 2);
    }
    // The volume receives its owner after the stocks and statuses are written, so anything it
    // reads from the owner at this point is already what the scenario declares.
    volume->SetParamObject(owner);
    volume->SetMode(scenario.mode);
}

// One step serves both uses: the builder may itself be a cut volume, or be an operation builder
// whose geometry block is given one. Features and faces are made first, so they exist before a
// volume is set up.
const HostSetupSteps cutVolumeSteps = {
    {SetupMoment::Host, "cut-volume",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         const CutVolumeScenario& cut = scenario.part<CutVolumeScenario>();
         for (const std::string& name : cut.features)
             featscan::make_machining_feature(name, "POCKET", {});
         for (const CutVolumeScenario::Face& face : cut.faces) {
             // The face is made from a height and a normal; the second call, which needs the new
             // tag, adds the full midpoint and the sense.
             const Velkor::OM::tag_t tag = vellum::make_face(face.name, face.midpoint[2], face.normal);
             vellum::set_face_midpoint(tag, face.midpoint, face.normal, face.reversed);
         }
         if (Velkor::OM::registry::is_a(builder, CutVolumeBuilderClass))
             set_up_cut_volume(host, static_cast<CB::CutVolumeGeom*>(builder), cut, nullptr);
         if (cut.preview)
             kernos::set_env("VQII_CAM_CUT_VOLUME_PREVIEW", "1");
         // Without a parameter object there is nowhere to store the set, so the declared pairs are
         // passed over and none of their features is made.
         if (!cut.volumeFeatures.empty() && host.param()) {
             std::vector<Velkor::OM::tag_t> features;
             for (const auto& [name, volume] : cut.volumeFeatures) {
                 const Velkor::OM::tag_t feature = featscan::make_machining_feature(name, "POCKET", {});
                 // The volume is a second machining feature, of type "VOLUME", attached to the
                 // first. A tag whose object is not a Cam::Feature still joins the set, but gets
                 // no volume.
                 if (auto* made = dynamic_cast<Velkor::Cam::Feature*>(OM_ask_object_of_tag(feature)))
                     made->SetVolume(featscan::make_machining_feature(volume, "VOLUME", {}));
                 features.push_back(feature);
             }
             // The parameter holds a single tag, so the features are gathered into one set first
             // and stored together.
             PARAM_set_tag(host.param(), CutVolumeFeatures, featscan::make_feature_set(features));
         }
         if (!cut.geometryBlock || !Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::OperationBuilder"))
             return;
         CB::GeometryCiBuilder* block = static_cast<CB::OperationBuilder*>(builder)->GetGeometryCiBuilder();
         if (!block)
             return;
         auto* volume = host.make<CB::CutVolumeGeom>(CutVolumeBuilderClass);
         // Passing the operation's parameters makes the block's volume share the object that holds
         // the feature set. If they are null, a separate owner is made instead.
         set_up_cut_volume(host, volume, cut, host.param());
         block->SetCutVolumeGeom(volume);
     }},
};

// The owned child of `row` of a class, the `nth` of them.
Velkor::UICOMP* row_child(Velkor::UICOMP* row, const char* className, int nth = 0)
{
    // The class test comes first in the condition, so nth counts down on matching children only.
    // With nth 1 the first match lowers it to 0 and the second is returned. A negative nth finds
    // nothing.
    for (Velkor::OM::Object* child : Velkor::OM::registry::owned_children(row))
        if (Velkor::OM::registry::is_a(child, className) && nth-- == 0)
            return static_cast<Velkor::UICOMP*>(child);
    return nullptr;
}

// row-stock N floor|wall VALUE
std::string read_row_stock(const std::string& rest, Action& action)
{
    const std::vector<std::string> words = words_of(rest);
    double value = 0.0;
    // The word count is checked before any word is read. "0 wall 0.5" is accepted and leaves row 0
    // in code, "wall" in field and 0.5 in numbers.
    if (words.size() != 3 || !parse_int(words[0], action.code) || action.code < 0 ||
        word_index(words[1], {"floor", "wall"}) < 0 || !finite_number(words[2], value))
        return "row-stock needs a row (0 the first), floor or wall, and a number";
    action.field = words[1];
    action.numbers = {value};
    return {};
}

// Acts as a user would: the edit is refused unless the row shows the field and lets it be changed.
std::string play_row_stock(frameset::Session& session, const Action& action)
{
    std::string problem;
    Velkor::UICOMP* row = collection_row(session, action.code, problem);
    if (!row)
        return problem;
    Velkor::UICOMP* group = row_child(row, "Velkor::UICOMP_group");
    // The word's index is also the field's place among the row's own number fields, so this
    // depends on the floor field being owned ahead of the wall field.
    auto* field = static_cast<Velkor::UICOMP_double*>(
        row_child(row, "Velkor::UICOMP_double", word_index(action.field, {"floor", "wall"})));
    // The group is tested as well as the field, since a field can report itself visible while the
    // group is hidden.
    if (!field || !group || !group->is_visible() || !field->is_visible() || !field->is_sensitive())
        return "row " + std::to_string(action.code) + " shows no " + action.field + " stock";
    // The value is set before the field is delivered, so the dialog's handling of the change finds
    // the new number.
    field->set_value(action.numbers.front());
    session.deliver(field);
    return {};
}

// create-feature N FACE...: row N's create-feature button; in "Create
// Feature" the faces are picked in its first row, then the next answer
// (`answer N`, else OK) closes it.
std::string read_create_feature(const std::string& rest, Action& action)
{
    const std::vector<std::string> words = words_of(rest);
    if (words.size() < 2 || words.size() > 11 || !parse_int(words[0], action.code) || action.code < 0)
        return "create-feature needs a row (0 the first) and 1 to 10 face names";
    // The names are joined with single spaces because play_create_feature splits them again with
    // words_of: "0 F1 F2" leaves row 0 in code and "F1 F2" in text.
    for (std::size_t i = 1; i < words.size(); ++i)
        action.text += (i > 1 ? " " : "") + words[i];
    return {};
}

// Arms a callback for the next dialog, presses the row's button, then judges from what the
// callback left behind whether a dialog opened and whether its picks worked.
std::string play_create_feature(frameset::Session& session, const Action& action)
{
    std::string problem;
    Velkor::UICOMP* row = collection_row(session, action.code, problem);
    if (!row)
        return problem;
    Velkor::UICOMP* button = row_child(row, "Velkor::UICOMP_button");
    if (!button || !button->is_visible() || !button->is_sensitive())
        return "row " + std::to_string(action.code) + " has no create-feature button";
    // Has three states: no value means the callback did not run, an empty string means every pick
    // succeeded, and other text is the failed pick's message. It is shared, and the faces and line
    // are captured by copy, so the callback does not depend on this function's locals if it
    // outlives the call.
    auto inside = std::make_shared<std::optional<std::string>>();
    const std::vector<std::string> faces = words_of(action.text);
    const int line = action.line;
    // This has to be registered before the button is delivered, because the dialog opens and is
    // driven during that delivery.
    frameset::drive_next_dialog([inside, faces, line](frameset::Session& nested) {
        *inside = std::string();
        for (const std::string& face : faces) {
            // Each pick is replayed as a pick-row script action, carrying the line of the
            // create-feature action it belongs to.
            Action pick;
            pick.kind = Action::Registered;
            pick.verb = "pick-row";
            pick.text = face;
            pick.line = line;
            // The first failed pick ends the callback; later faces are not tried, and the message
            // is reported once the delivery returns.
            if (std::string why = play(nested, pick); !why.empty()) {
                *inside = why;
                return;
            }
        }
    });
    session.deliver(button);
    if (!inside->has_value())
        return "the create-feature button opened no dialog";
    if (!(*inside)->empty())
        return "in \"Create Feature\": " + **inside;
    session.idle();
    return {};
}

const ScriptActions cutVolumeActions = {
    {"row-stock", read_row_stock, play_row_stock},
    {"create-feature", read_create_feature, play_create_feature},
};

} // namespace

} // namespace hostprogram
