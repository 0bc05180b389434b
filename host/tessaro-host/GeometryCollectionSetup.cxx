// tessaro-host: the test geometry collections of the test support library on
// a collection builder, and the row builders a scenario lists in it.
#include <string>
#include <vector>

#include "GeometryCollectionSetup.hxx"
#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/GeometryCollectionBuilders.hxx"
#include "artisan/ObjectList.hxx"
#include "blocks/List.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Session.hxx"
#include "kernos/Registry.hxx"
#include "vellum/Entities.hxx"

namespace hostprogram {

namespace {

// Fills a geometry collection builder with the rows a scenario names, and lets a script pick an
// entity in one of the rows the dialog shows. Each `collection-row` setting stores a name; the
// host step later makes one row builder per stored name, in the same order, and appends it to the
// collection's list. `pick-row` works on the open dialog instead: its reader checks the line and
// fills the action, and its player finds the row through collection_row and offers the entity to
// the row's selection block.
constexpr const char* GeometryCollectionClass = "Velkor::CamBuilder::GeometryCollection";

// The row builders listed before the dialog opens, each with the name of the entity it holds ("" none).
struct GeometryCollectionScenario {
    std::vector<std::string> rows;
};

const DialogFamilies geometryCollectionFamilies = {
    {"Velkor::CamUI::CollectionTestDialog", GeometryCollectionClass, GeometryCollectionClass, false},
};

const ScenarioSettings geometryCollectionSettings = {
    {"collection-row", "w?", false, GeometryCollectionClass,
     [](Scenario& s, Args a, int) {
         // A bare `collection-row` still adds a row: the empty name keeps its place in the order.
         s.part<GeometryCollectionScenario>().rows.push_back(a.has(0) ? a.text(0) : std::string());
         return std::string();
     }},
};

const HostSetupSteps geometryCollectionSteps = {
    {SetupMoment::Host, "collection-rows",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         // The class test has to come before the cast, since the step is handed whatever builder
         // the host has.
         if (!Velkor::OM::registry::is_a(builder, GeometryCollectionClass))
             return;
         auto* collection = static_cast<Velkor::CamBuilder::GeometryCollection*>(builder);
         for (const std::string& name : scenario.part<GeometryCollectionScenario>().rows) {
             Velkor::CamBuilder::GeometrySeed* row =
                 Velkor::CamBuilder::artisan_collection::make_seed("Velkor::CamBuilder::GeometrySeed");
             // With no name, or a name that gives tag 0, nothing is added to the selection, but
             // the row is still appended.
             if (const Velkor::OM::tag_t entity = name.empty() ? 0 : vellum::entity_named(name))
                 row->AddToSelection(entity);
             collection->GetGeometry()->Append(OM_ask_object_tag(row));
         }
     }},
};

// pick-row N NAME: row N (counting the rows shown) of the dialog's list of rows.
std::string read_pick_row(const std::string& rest, Action& action)
{
    const std::vector<std::string> words = words_of(rest);
    // The word count is tested first, so words[0] and words[1] exist wherever they are read.
    if (words.size() != 2 || !parse_int(words[0], action.code) || action.code < 0)
        return "pick-row needs a row (0 the first) and a face name (or none)";
    action.text = words[1];
    return {};
}

std::string play_pick_row(frameset::Session& session, const Action& action)
{
    std::string problem;
    Velkor::UICOMP* row = collection_row(session, action.code, problem);
    if (!row)
        return problem;
    // The loop does not stop at a match, so of several selection blocks the last one the row owns
    // is used.
    Velkor::UICOMP_selection* selection = nullptr;
    for (Velkor::OM::Object* child : Velkor::OM::registry::owned_children(row))
        if (Velkor::OM::registry::is_a(child, "Velkor::UICOMP_selection"))
            selection = static_cast<Velkor::UICOMP_selection*>(child);
    if (!selection)
        return "row " + std::to_string(action.code) + " selects no objects";
    // The word `none` hands tag 0 to the selection, while any other name that gives tag 0 ends in
    // an error. An entity that is itself named "none" can therefore not be picked here.
    const Velkor::OM::tag_t object = action.text == "none" ? 0 : vellum::entity_named(action.text);
    if (action.text != "none" && !object)
        return "no face \"" + action.text + "\"";
    std::string why;
    if (!selection->user_select(object, why))
        return action.text + ": " + why;
    session.idle();
    return {};
}

const ScriptActions geometryCollectionActions = {
    {"pick-row", read_pick_row, play_pick_row},
};

} // namespace

// Null entries of the list are dropped before counting, so for components A, null, B index 1 gives
// B and index 2 is refused.
Velkor::UICOMP* collection_row(frameset::Session& session, int index, std::string& problem)
{
    Velkor::UICOMP_list* list = nullptr;
    for (Velkor::OM::Object* child : Velkor::OM::registry::owned_children(session.dialog()))
        if (Velkor::OM::registry::is_a(child, "Velkor::UICOMP_list"))
            list = static_cast<Velkor::UICOMP_list*>(child);
    if (!list) {
        problem = "the dialog has no list of rows";
        return nullptr;
    }
    std::vector<Velkor::UICOMP*> rows;
    for (Velkor::UICOMP* row : list->ask_comps())
        if (row)
            rows.push_back(row);
    if (index < 0 || index >= static_cast<int>(rows.size())) {
        problem = "the list has no row " + std::to_string(index);
        return nullptr;
    }
    return rows[static_cast<std::size_t>(index)];
}

} // namespace hostprogram
