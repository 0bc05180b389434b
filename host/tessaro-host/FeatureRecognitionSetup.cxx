// Feature recognition in the work part, which the create feature process
// dialog runs when no feature is selected: the setup's milling geometry
// groups and their bodies, the features the part has and those a run finds,
// and the customer defaults of recognition.
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "featscan/Recognition.hxx"
#include "vellum/Entities.hxx"

namespace hostprogram {

namespace {

// One milling-group line. The parent is a name here and becomes an object pointer only in the Host
// step, once the groups are being made.
struct MillingGroupLine {
    std::string name;
    std::string parent;
    bool derived = false;
};

// Filled by the settings below and read once by the Host step, which turns names into geometry
// groups and bodies and hands the rest to featscan.
struct RecognitionScenario {
    // Kept in the order declared. The handler accepts only a parent that is already listed, so
    // parents stand before their children, and the set-up depends on that.
    std::vector<MillingGroupLine> groups;
    // (group, body) in the order declared.
    std::vector<std::pair<std::string, std::string>> bodies;
    std::vector<std::string> partFeatures;
    std::vector<std::string> found;
    // Either empty or exactly four numbers. The size is what tells the set-up whether a line
    // declared them.
    std::vector<int> defaults;
    int error = 0;
};

RecognitionScenario& recognition_of(Scenario& s) { return s.part<RecognitionScenario>(); }

// Looks only at the groups read so far. It serves the check for duplicates as well as the checks
// that a parent or a body's group exists.
bool declared_milling_group(const RecognitionScenario& scenario, const std::string& name)
{
    for (const MillingGroupLine& group : scenario.groups)
        if (group.name == name)
            return true;
    return false;
}

const ScenarioSettings recognitionSettings = {
    {"milling-group", "w W?", false, nullptr,
     [](Scenario& s, Args a, int) {
         RecognitionScenario& scenario = recognition_of(s);
         if (declared_milling_group(scenario, a.text(0)))
             return "a milling group declared twice: " + quoted(a.text(0));
         MillingGroupLine line{a.text(0), "", false};
         // Steps through the optional words. For "POCKET derived WORK" it goes from 1 to 2 past
         // the keyword and to 3 past the parent, leaving nothing over.
         std::size_t at = 1;
         // In this place the word is always the keyword, never a parent's name. A parent that is
         // itself called "derived" has to follow the keyword.
         if (a.has(at) && a.text(at) == "derived") {
             line.derived = true;
             ++at;
         }
         if (a.has(at)) {
             // The new group is not in the list yet, so it cannot name itself as its parent.
             // Together with the order rule this rules out cycles.
             if (!declared_milling_group(scenario, a.text(at)))
                 return "no milling group declared as " + quoted(a.text(at));
             line.parent = a.text(at++);
         }
         // Catches words left over, including the keyword in the wrong place: in "POCKET WORK
         // derived", WORK is taken as the parent and "derived" is refused here.
         if (a.has(at))
             return "milling-group takes NAME [derived] [PARENT]: " + quoted(a.text(at));
         scenario.groups.push_back(line);
         return std::string();
     }},
    {"group-body", "w w", false, nullptr,
     [](Scenario& s, Args a, int) {
         // This check is what lets the set-up look the group up later without testing for null.
         if (!declared_milling_group(recognition_of(s), a.text(0)))
             return "no milling group declared as " + quoted(a.text(0));
         recognition_of(s).bodies.emplace_back(a.text(0), a.text(1));
         return std::string();
     }},
    {"part-feature", "w", false, nullptr,
     [](Scenario& s, Args a, int) {
         recognition_of(s).partFeatures.push_back(a.text(0));
         return std::string();
     }},
    {"found-feature", "W", false, nullptr,
     [](Scenario& s, Args a, int) {
         for (std::size_t i = 0; a.has(i); ++i)
             recognition_of(s).found.push_back(a.text(i));
         return std::string();
     }},
    {"recognition-defaults", "i i i i", true, nullptr,
     [](Scenario& s, Args a, int) {
         // Assigns the whole list, so the numbers never pile up beyond four.
         recognition_of(s).defaults = {a.integer(0), a.integer(1), a.integer(2), a.integer(3)};
         return std::string();
     }},
    {"recognition-error", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         recognition_of(s).error = a.integer(0);
         return std::string();
     }},
};

const ScenarioAnswerNames recognitionAnswerNames = {"feature recognition builder"};

const HostSetupSteps recognitionSetupSteps = {
    {SetupMoment::Host, "feature recognition",
     [](HostSetup&, Velkor::OM::Object*, const Scenario& scenario) {
         const auto& recognition = scenario.part<RecognitionScenario>();
         std::vector<std::pair<std::string, Velkor::PARAM*>> made;
         // Captures the list by reference and so sees the groups made up to that moment. A name
         // without a match gives null.
         auto groupNamed = [&made](const std::string& name) -> Velkor::PARAM* {
             for (const auto& [groupName, group] : made)
                 if (groupName == name)
                     return group;
             return nullptr;
         };
         // The parent is looked up before the new group joins the list. Going in declared order
         // means a declared parent has already been made by then.
         for (const MillingGroupLine& line : recognition.groups)
             made.emplace_back(line.name, featscan::add_geometry_group(
                                              line.derived ? "Velkor::MILL_feature_geom" : "Velkor::MILL_geom",
                                              line.name, groupNamed(line.parent)));
         // Has to follow the loop over the groups, since each body is attached to a group found by
         // name. A group may receive several bodies.
         for (const auto& [group, body] : recognition.bodies)
             featscan::add_group_geometry(groupNamed(group), 3000, vellum::make_entity(body, 70, 0));
         for (const std::string& type : recognition.partFeatures)
             featscan::add_part_feature(type);
         // Called even when nothing was declared, with an empty list, just as the error below is
         // passed as 0.
         featscan::script_found_features(recognition.found);
         // With no declared defaults no call is made, and the values featscan already has stay in
         // place.
         if (recognition.defaults.size() == 4)
             featscan::set_recognition_defaults(recognition.defaults[0], recognition.defaults[1],
                                                recognition.defaults[2], recognition.defaults[3]);
         featscan::script_recognition_error(recognition.error);
     }},
};

} // namespace

} // namespace hostprogram
