// The probing move pages in tessaro-host: the work part's faces (spheres,
// planes, faces of any other form; cylinders are ProbeInspectSetup.cxx's), what a new
// probing move builder holds, and the script action with which a page
// refuses a face the user picks.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/ProbeMoveBuilders.hxx"
#include "blocks/Directions.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Session.hxx"
#include "frameset/Text.hxx"
#include "kernos/Control.hxx"
#include "kernos/Registry.hxx"
#include "vellum/Entities.hxx"
#include "vellum/FaceGeometry.hxx"

namespace hostprogram {

namespace {

// Scenario lines are checked word by word and stored as faces and values in one ProbeMoveScenario;
// a refused line returns a problem text and adds nothing to either list. The setup step later
// makes the faces first, then turns the values into tags or numbers keyed by property name and
// hands them over in one call, since a value may name a face made just before. The script action
// works afterwards on the running dialog, finding a selection and a face by name, and succeeds
// when the pick is refused.
constexpr std::size_t ProbeMostFaces = 100;
// Numbers, points, directions and faces count together towards this limit.
constexpr std::size_t ProbeMostValues = 100;

// What the probing settings declare (Scenario::part).
struct ProbeMoveScenario {
    struct Face {
        std::string name;
        int kind = 0; // 0 sphere, 1 plane, 2 any other form
        // Read only for kind 2, as is form; spheres and planes leave both at their defaults.
        bool solid = false;
        int form = 0;
        // Four numbers for a sphere (centre, radius), six for a plane (point, normal), empty for
        // any other form.
        std::vector<double> numbers;
        bool usableNormal = true;
    };
    struct Value {
        std::string property;
        char kind; // n a number, p a point, v a direction, f a face
        // A number fills only the first place and a face none; the rest stay 0.
        double numbers[3];
        std::string face;
    };
    std::vector<Face> faces;
    std::vector<Value> values;
    // The value of the probe axis type variable; unset when none.
    bool axisTypeSet = false;
    std::string axisType;
};

// The setting lines all reach the same record through this function, so a later line can look up
// what an earlier one stored.
ProbeMoveScenario& probe_move_of(Scenario& s) { return s.part<ProbeMoveScenario>(); }

// The properties of the probing move builders (artisan/ProbeMoveBuilders.hxx), by kind.
const char* const ProbeNumberProperties[] = {
    "toolOffset",       "geometryType",     "diameter",      "calibrationType", "depthType",       "calibrationDepth",
    "workOffset",       "outputWorkOffset", "directionType", "toolAxisType",    "measurementType", "cycleType",
    "measurementDepth", "angleType",        "angle1",        "angle2",          "angle3",          "bossDimension"};
const char* const ProbePointProperties[] = {"point"};
const char* const ProbeVectorProperties[] = {"arcVector", "vector"};
const char* const ProbeFaceProperties[] = {"cylinder", "sphere"};

// N is deduced from the array, so a name added to one of the lists above is accepted here, and
// shown in the message, without a count to update. An empty result means the word is known.
template <std::size_t N>
std::string probe_property_problem(const std::string& word, const char* const (&words)[N])
{
    if (std::find_if(std::begin(words), std::end(words), [&](const char* p) { return word == p; }) != std::end(words))
        return {};
    std::string known;
    for (const char* property : words)
        known += (known.empty() ? "" : ", ") + std::string(property);
    return "not a probing move property: " + frameset::quoted(word) + " (one of " + known + ")";
}

// The face is built in a local and pushed only after its checks pass. Names are not compared with
// those already stored.
std::string store_probe_face(Scenario& s, Args a)
{
    ProbeMoveScenario& probe = probe_move_of(s);
    if (probe.faces.size() >= ProbeMostFaces)
        return "at most " + std::to_string(ProbeMostFaces) + " faces";
    ProbeMoveScenario::Face face;
    face.name = a.text(0);
    face.kind = word_index(a.text(1), {"sphere", "plane", "form"});
    if (face.kind < 0)
        return not_one_of("a face shape (sphere, plane or form; cylinders are probe-cylinder's)", a.text(1));
    // The words after the shape: sphere X Y Z RADIUS; plane X Y Z NX NY NZ;
    // form N solid|hollow.
    const std::size_t wanted[] = {4, 6, 2};
    if (a.size() != 2 + wanted[face.kind])
        return "shaped-face " + a.text(1) + " needs " + std::to_string(wanted[face.kind]) + " values after the shape";
    // A form's values are a number and a word rather than coordinates, so it is stored here and
    // skips the numeric reading below.
    if (face.kind == 2) {
        const int solid = word_index(a.text(3), {"hollow", "solid"});
        if (solid < 0)
            return not_one_of("solid or hollow", a.text(3));
        face.solid = solid == 1;
        face.form = a.integer(2, 0, 1000);
        probe.faces.push_back(face);
        return {};
    }
    // Argument 2 becomes numbers[0]: for sphere 1 2 3 0.5 the centre is n[0] to n[2] and the
    // radius n[3] is 0.5. For a plane n[3] to n[5] is the normal.
    for (std::size_t at = 2; at < a.size(); ++at)
        face.numbers.push_back(a.number(at));
    const double* n = face.numbers.data();
    // The kind is tested first because a sphere has just four numbers, and n[4] and n[5] would lie
    // past their end.
    if (face.kind == 1 && n[3] == 0.0 && n[4] == 0.0 && n[5] == 0.0)
        return std::string("a zero vector has no direction");
    if (face.kind == 0 && n[3] <= 0.0)
        return std::string("a radius is above 0");
    probe.faces.push_back(face);
    return {};
}

// Shared by the four value settings; kind chooses the list of permitted names and how many
// arguments are read. A property is thus accepted only under its own kind: "diameter" passes with
// probe-value and is refused with probe-point.
std::string store_probe_value(Scenario& s, Args a, char kind)
{
    ProbeMoveScenario& probe = probe_move_of(s);
    if (probe.values.size() >= ProbeMostValues)
        return "at most " + std::to_string(ProbeMostValues) + " probing move values";
    const std::string& property = a.text(0);
    const std::string problem = kind == 'n'   ? probe_property_problem(property, ProbeNumberProperties)
                                : kind == 'p' ? probe_property_problem(property, ProbePointProperties)
                                : kind == 'v' ? probe_property_problem(property, ProbeVectorProperties)
                                              : probe_property_problem(property, ProbeFaceProperties);
    if (!problem.empty())
        return problem;
    ProbeMoveScenario::Value value{property, kind, {0.0, 0.0, 0.0}, {}};
    // The property is argument 0, so the values begin at argument 1. A number reads one of them, a
    // point or a direction three.
    if (kind == 'f')
        value.face = a.text(1);
    else
        for (std::size_t i = 0; i < (kind == 'n' ? 1u : 3u); ++i)
            value.numbers[i] = a.number(i + 1);
    // Only directions are tested; a point at 0 0 0 is valid.
    if (kind == 'v' && value.numbers[0] == 0.0 && value.numbers[1] == 0.0 && value.numbers[2] == 0.0)
        return std::string("a zero vector has no direction");
    probe.values.push_back(value);
    return {};
}

const ScenarioSettings probeMoveSettings = {
    {"shaped-face", "w w W", false, nullptr, [](Scenario& s, Args a, int) { return store_probe_face(s, a); }},
    {"shaped-face-normal", "w w", false, nullptr,
     [](Scenario& s, Args a, int) {
         if (a.text(1) != "unusable")
             return not_one_of("a face normal setting (unusable)", a.text(1));
         ProbeMoveScenario& probe = probe_move_of(s);
         // Finds the first face of that name, and only among lines already read, so the
         // shaped-face line has to come earlier.
         auto face = std::find_if(probe.faces.begin(), probe.faces.end(),
                                  [&](const ProbeMoveScenario::Face& f) { return f.name == a.text(0); });
         if (face == probe.faces.end())
             return "no face " + frameset::quoted(a.text(0)) + " declared before";
         face->usableNormal = false;
         return std::string();
     }},
    {"probe-axis-type-variable", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         if (a.text(0).size() > 64)
             return std::string("a value longer than 64 bytes");
         // The flag is kept apart from the text, so that setup can tell a variable that was given
         // from one that was not.
         probe_move_of(s).axisTypeSet = true;
         probe_move_of(s).axisType = a.text(0);
         return std::string();
     }},
    {"probe-value", "w n", false, "Velkor::CamBuilder::SubopMoveBuilder",
     [](Scenario& s, Args a, int) { return store_probe_value(s, a, 'n'); }},
    {"probe-point", "w n n n", false, "Velkor::CamBuilder::SubopMoveBuilder",
     [](Scenario& s, Args a, int) { return store_probe_value(s, a, 'p'); }},
    {"probe-vector", "w n n n", false, "Velkor::CamBuilder::SubopMoveBuilder",
     [](Scenario& s, Args a, int) { return store_probe_value(s, a, 'v'); }},
    {"probe-face", "w w", false, "Velkor::CamBuilder::SubopMoveBuilder",
     [](Scenario& s, Args a, int) { return store_probe_value(s, a, 'f'); }},
};

// For a form the number list is empty, so n must not be read there; the default branch uses only
// the form and solid fields.
Velkor::OM::tag_t make_probe_face(const ProbeMoveScenario::Face& face)
{
    const double* n = face.numbers.data();
    switch (face.kind) {
    case 0:
        return vellum::make_sphere_face(face.name, n, n[3]);
    case 1:
        return vellum::make_plane_face(face.name, n, n + 3);
    default:
        return vellum::make_form_face(face.name, face.form, face.solid);
    }
}

const HostSetupSteps probeMoveSetupSteps = {
    {SetupMoment::Builder, "probe-move",
     [](HostSetup&, Velkor::OM::Object*, const Scenario& scenario) {
         const ProbeMoveScenario& probe = scenario.part<ProbeMoveScenario>();
         // Faces are made even if no value names them, since script actions look them up by name
         // too.
         for (const ProbeMoveScenario::Face& face : probe.faces) {
             const Velkor::OM::tag_t made = make_probe_face(face);
             if (!face.usableNormal)
                 vellum::set_face_normal_usable(made, false);
         }
         // Keyed by property, so the last line for a property wins: diameter 5 followed by
         // diameter 8 leaves 8.
         std::map<std::string, Velkor::JAX_BASE_BUILDER::PropertyValue> values;
         for (const ProbeMoveScenario::Value& value : probe.values) {
             const double origin[3] = {0.0, 0.0, 0.0};
             // Points, directions and faces are stored as their tags cast to int, plain numbers as
             // double. The kind letter decides which, and the last branch takes 'n'.
             if (value.kind == 'p')
                 values[value.property] = static_cast<int>(blocks::make_point(value.numbers, 3, true));
             else if (value.kind == 'v')
                 values[value.property] = static_cast<int>(DIRECTION_create(origin, value.numbers));
             else if (value.kind == 'f')
                 values[value.property] = static_cast<int>(vellum::entity_named(value.face));
             else
                 values[value.property] = value.numbers[0];
         }
         // Without value lines the call is left out, so the builder's values are not replaced by
         // an empty set.
         if (!values.empty())
             artisan::set_probe_move_values(std::move(values));
         // The environment variable is written only when the scenario gave it; otherwise the host
         // keeps whatever it had.
         if (probe.axisTypeSet)
             kernos::set_env("VQII_CAM_USE_PROBE_AXIS_TYPE", probe.axisType);
     }},
};

// pick-face-refused "TITLE" NAME: the user picks the face NAME in the face
// selection titled TITLE, and the page must refuse it (pick-face picks a
// face the page must take).
std::string read_pick_face_refused(const std::string& rest, Action& action)
{
    std::string title;
    std::string after;
    if (!quoted_word(rest, title, after))
        return "pick-face-refused needs a quoted selection title";
    const std::vector<std::string> words = words_of(after);
    // Exactly one word may follow the title, so a missing face name and a trailing extra word are
    // both reported when the script is read, before anything is played.
    if (words.size() != 1)
        return "pick-face-refused needs a selection title and one face name";
    action.target = title;
    action.text = words[0];
    return {};
}

// An empty result is success. A missing selection, a missing face and an accepted pick each return
// a text, so a misspelt name cannot pass for a refusal.
std::string play_pick_face_refused(frameset::Session& session, const Action& action)
{
    std::string why;
    const frameset::Node* found = reachable_match(
        session.tree().tree(),
        [&](const frameset::Node& node) {
            // The class test is part of the search, so another kind of block with the same title
            // is passed over. It also makes the cast further down valid. The title must match
            // exactly, while the label may match in whichever way naming recognises.
            return Velkor::OM::registry::is_a(node.component, "Velkor::UICOMP_selection") &&
                   (node.component->ask_title() == action.target ||
                    frameset::naming(action.target, node.component->ask_label()) != frameset::Naming::None);
        },
        why);
    // A reason given by the search goes out as it is; the general message is used only when there
    // is none.
    if (!found)
        return why.empty() ? "the dialog shows no face selection " + frameset::quoted(action.target) : why;
    const Velkor::OM::tag_t face = vellum::entity_named(action.text);
    if (!face)
        return "no face " + frameset::quoted(action.text);
    // The sense is reversed here: true means the selection took the face, which is the failure
    // this action reports.
    if (static_cast<Velkor::UICOMP_selection*>(found->component)->user_pick_object(face))
        return frameset::quoted(action.target) + " took " + frameset::quoted(action.text);
    // Reached only after the expected refusal; the failing paths return without idling the
    // session.
    session.idle();
    return {};
}

const ScriptActions probeMoveScriptActions = {
    {"pick-face-refused", read_pick_face_refused, play_pick_face_refused},
};

} // namespace

} // namespace hostprogram
