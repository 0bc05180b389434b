// The manual hole dialog's host: a feature-based machining geometry with the
// manual holes it already has, the entities the host will not take as new
// holes, and the user's picks and deselections in its hole selection.
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "blocks/HolePositions.hxx"
#include "blocks/Selection.hxx"
#include "featscan/ManualHoles.hxx"
#include "frameset/Session.hxx"
#include "frameset/Text.hxx"
#include "geometry/CamUI_ManualHolemakingGeometry.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

// Both lists hold names, not tags. They are looked up when the set-up step runs, so reading these
// settings does not require the entities to exist yet.
struct ManualHoleScenario {
    std::vector<std::string> holes;
    std::vector<std::string> refused;
};

// The host opens "Manual Hole" on the geometry object itself.
const DialogFamilies manualHoleDialogFamilies = {
    {"Velkor::CamUI::ManualHolemakingGeometry", "Velkor::FBM_geom", "Velkor::FBM_geom", false},
};

const ScenarioSettings manualHoleSettings = {
    {"manual-hole", "w", false, nullptr,
     [](Scenario& s, Args a, int) {
         // Appended without a lookup; a name that matches no entity is passed over later, at
         // set-up.
         s.part<ManualHoleScenario>().holes.push_back(a.text(0));
         return std::string();
     }},
    {"manual-hole-refused", "w", false, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<ManualHoleScenario>().refused.push_back(a.text(0));
         return std::string();
     }},
};

// After "hole-boss", which makes the entities position-entity declares.
const HostSetupSteps manualHoleSetupSteps = {
    {SetupMoment::Host, "manual-hole",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         const ManualHoleScenario& manual = scenario.part<ManualHoleScenario>();
         // The tag stays 0 when the builder is no such geometry. The existing holes then have
         // nothing to be added to and are skipped, while the refusals below are still registered,
         // as they do not depend on it.
         const Velkor::OM::tag_t geometry = Velkor::OM::registry::is_a(builder, "Velkor::FBM_geom")
                                                ? OM_ask_object_tag(builder)
                                                : 0;
         for (const std::string& name : manual.holes)
             if (geometry && holeboss::entity_named(name))
                 featscan::add_nc_feature(geometry, holeboss::entity_named(name), true);
         // Refusals are recorded per entity rather than per geometry, so this loop needs only a
         // name that resolves.
         for (const std::string& name : manual.refused)
             if (holeboss::entity_named(name))
                 featscan::refuse_entity(holeboss::entity_named(name));
     }},
};

// Packs the names into the action's single text field, each ended by a newline: `"H1" "H2"`
// becomes H1, newline, H2, newline. play_hole_gesture unpacks the same form, so the two must
// change together.
std::string read_hole_names(const char* verb, const std::string& rest, Action& action)
{
    std::string remaining = rest;
    // Cleared first because the loop appends; text already in the action would otherwise be read
    // back as further names.
    action.text.clear();
    while (!remaining.empty()) {
        std::string name;
        std::string after;
        // One word that is not properly quoted rejects the whole line, even after good names.
        if (!quoted_word(remaining, name, after))
            return std::string(verb) + " needs quoted entity names";
        action.text += name + "\n";
        remaining = after;
    }
    // The text is empty here only if the line held no word at all, as each word read adds at least
    // its newline.
    return action.text.empty() ? std::string(verb) + " needs quoted entity names" : std::string();
}

// Plays both verbs; `select` decides which gesture is made and which message a failure gives.
std::string play_hole_gesture(frameset::Session& session, const Action& action, bool select)
{
    Velkor::UICOMP* dialog = session.dialog();
    // The static cast is valid only behind the class test. A dialog of another class and one
    // without a hole selection both end as null and share one message.
    auto* holes = Velkor::OM::registry::is_a(dialog, "Velkor::CamUI::ManualHolemakingGeometry")
                      ? static_cast<Velkor::CamUI::ManualHolemakingGeometry*>(dialog)->GetHoleGeometry()
                      : nullptr;
    if (!holes)
        return "the dialog shows no hole selection";
    std::vector<Velkor::OM::tag_t> entities;
    std::size_t start = 0;
    // Each pass cuts one name off at its newline. With H1 and H2 stored, the first newline is at 2
    // and the search resumes at 3; the second is at 5, and from 6 nothing is found, which ends the
    // loop. The newline after the last name is what keeps that name from being dropped.
    for (std::size_t end = action.text.find('\n'); end != std::string::npos; end = action.text.find('\n', start)) {
        const std::string name = action.text.substr(start, end - start);
        start = end + 1;
        const Velkor::OM::tag_t entity = holeboss::entity_named(name);
        // An unknown name stops the action before any gesture, so the names ahead of it are not
        // selected either.
        if (!entity)
            return "no entity " + frameset::quoted(name) + " (position-entity declares them)";
        entities.push_back(entity);
    }
    // The whole list goes over in one call, as one gesture, not entity by entity.
    const bool done = select ? featscan::user_select_entities(holes, entities)
                             : featscan::user_deselect_entities(holes, entities);
    if (!done)
        return select ? "the hole selection takes none of them" : "none of them is a manual hole to deselect";
    session.idle();
    return {};
}

// The small functions supply what the shared reader and player cannot know: the verb for the error
// text, and the direction of the gesture.
const ScriptActions manualHoleScriptActions = {
    {"select-holes", [](const std::string& rest, Action& action) { return read_hole_names("select-holes", rest, action); },
     [](frameset::Session& session, const Action& action) { return play_hole_gesture(session, action, true); }},
    {"deselect-holes",
     [](const std::string& rest, Action& action) { return read_hole_names("deselect-holes", rest, action); },
     [](frameset::Session& session, const Action& action) { return play_hole_gesture(session, action, false); }},
};

} // namespace

} // namespace hostprogram
