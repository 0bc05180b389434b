// Manual features of "Find Features": the faces of the part a user defines
// them from (scenario), the answers of their builder, and the script action
// that picks a face in a row of a row list (the row's own face selection,
// made the active one by the pick as the host does).
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "vellum/Entities.hxx"

namespace hostprogram {

namespace {

// The set-up step tests the host's builder against this class name, so faces are made for this
// kind of builder alone.
constexpr const char* ManualRecognitionBuilderClass = "Velkor::CamBuilder::FeatureRecognitionBuilder";

// Filled while the scenario is read and consumed by the set-up step below; the names stay plain
// text until then.
struct ManualFeatureScenario {
    std::vector<std::string> faces;
};

const ScenarioSettings manualFeatureSettings = {
    {"manual-face", "W", false, nullptr,
     [](Scenario& s, Args a, int) {
         // Takes words until the first missing argument, so one line can name several faces:
         // `manual-face A B` appends A, then B. A further line adds to the list and does not
         // replace it.
         for (std::size_t at = 0; a.has(at); ++at)
             s.part<ManualFeatureScenario>().faces.push_back(a.text(at));
         return std::string();
     }},
};

const ScenarioAnswerNames manualFeatureAnswerNames = {"manual feature", "manual feature builder"};

const HostSetupSteps manualFeatureSetupSteps = {
    {SetupMoment::Host, "manual features",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         // With another kind of builder the declared names are left unused and no face is created.
         if (!Velkor::OM::registry::is_a(builder, ManualRecognitionBuilderClass))
             return;
         // Each face is made with the same 0.0 and the same +Z vector, so declared faces differ by
         // name alone.
         const double up[3] = {0.0, 0.0, 1.0};
         for (const std::string& face : scenario.part<ManualFeatureScenario>().faces)
             vellum::make_face(face, 0.0, up);
     }},
};

// The selection labelled `label` among what `object` owns, depth first.
Velkor::UICOMP_selection* RowFaceSelectionOf(Velkor::OM::Object* object, const std::string& label)
{
    // A child is tested before its own descendants, and those before its next sibling. When labels
    // repeat inside a row, the first in that order wins.
    for (Velkor::OM::Object* child : Velkor::OM::registry::owned_children(object)) {
        auto* selection = dynamic_cast<Velkor::UICOMP_selection*>(child);
        // The cast gives null for a child of another kind, hence the test before its label is
        // asked. Any match other than None is enough, so the walk does not go on to look for a
        // closer one.
        if (selection && match_label(label, selection->ask_label()).how != frameset::Naming::None)
            return selection;
        // Runs for children that are no selection, and also for a selection whose label did not
        // match, so nested fields are still found.
        if (Velkor::UICOMP_selection* found = RowFaceSelectionOf(child, label))
            return found;
    }
    return nullptr;
}

// pick-row-face "LIST" N "FIELD" ENTITY
std::string ReadRowFacePick(const std::string& rest, Action& action)
{
    static const std::string usage =
        "pick-row-face needs a quoted list title, a row, a quoted field title and an entity";
    std::string after;
    // Moves the list title into the action and leaves the rest of the line in `after`, which must
    // then begin with the row number.
    if (!quoted_word(rest, action.target, after))
        return usage;
    // For `"Faces" 2 "Face" F1` the rest is `2 "Face" F1`: the gap is at 1, the row is 2, the
    // field is Face and the entity F1. A missing gap has to be ruled out first, because npos + 1
    // wraps to 0 and would read the field from the start again.
    const std::size_t gap = after.find(' ');
    std::string entity;
    if (gap == std::string::npos || !parse_int(after.substr(0, gap), action.code) ||
        !quoted_word(after.substr(gap + 1), action.field, entity) || words_of(entity).size() != 1)
        return usage;
    action.text = words_of(entity)[0];
    return {};
}

// Looks up the row, the selection in it and the entity before anything is touched, so a failed
// lookup returns its reason with the focus where it was.
std::string PlayRowFacePick(frameset::Session& session, const Action& action)
{
    std::string why;
    Velkor::UICOMP* row = row_of_list(session, action.target, action.code, why);
    if (!row)
        return why;
    const std::string name = "row " + std::to_string(action.code) + " of list " + quoted(action.target);
    Velkor::UICOMP_selection* selection = RowFaceSelectionOf(row, action.field);
    if (!selection)
        return name + " has no selection " + quoted(action.field);
    if (!selection->is_visible() || !selection->is_sensitive())
        return "the selection " + quoted(action.field) + " of " + name + " cannot be reached";
    const Velkor::OM::tag_t face = vellum::entity_named(action.text);
    if (!face)
        return "no entity " + quoted(action.text);
    // The focus has to move before the pick, since the pick is meant for the active selection.
    frameset::user_focuses(selection);
    if (!selection->user_pick_object(face))
        return "the selection " + quoted(action.field) + " of " + name + " does not take " + quoted(action.text);
    // The session gets its idle turn only after an accepted pick; a refused one returns above.
    session.idle();
    return {};
}

const ScriptActions manualFeatureScriptActions = {
    {"pick-row-face", ReadRowFacePick, PlayRowFacePick},
};

} // namespace

} // namespace hostprogram
