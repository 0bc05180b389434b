// What the machine model holds for the junction rows of the machine
// component editor: named junctions on components, each on a coordinate
// system of its own, attributes of the work part, and axes that move a
// junction.
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/SimKimJunctionBuilders.hxx"
#include "simulo/MachineModel.hxx"

namespace hostprogram {

namespace {

// Scenario lines are checked one at a time and stored in this struct, which the scenario holds as
// one shared part. The setup step later reads it back and replays it: junctions first, then part
// attributes, then axes, because an axis needs the coordinate system made for its junction. A
// `kim-axis-on` line is checked against the junctions stored so far, so it has to follow the
// `kim-junction` line it names.
struct KinematicsJunctionsScenario {
    // Component name, junction name and class bits, in the order of the words on the line.
    std::vector<std::tuple<std::string, std::string, int>> junctions;
    std::vector<std::string> partAttributes;
    // The axis name comes first, then the name of the junction it moves.
    std::vector<std::pair<std::string, std::string>> axes;
};

KinematicsJunctionsScenario& kinematics_junctions_of(Scenario& scenario)
{
    return scenario.part<KinematicsJunctionsScenario>();
}

// Enough for any machine a scenario plays; a longer list is a mistake.
constexpr std::size_t KinematicsJunctionsMostLines = 256;

bool KinematicsJunctionDeclared(const KinematicsJunctionsScenario& model, const std::string& name)
{
    for (const auto& [component, junction, bits] : model.junctions)
        if (junction == name)
            return true;
    return false;
}

// The class bits a junction may carry (0 none).
bool KinematicsJunctionClassKnown(int bits)
{
    // At most one bit may be set: 4 passes, while 3 (1 and 2 together) and negative values are
    // refused.
    return bits == 0 || bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16 || bits == 32;
}

const ScenarioSettings kinematicsJunctionsScenarioSettings = {
    {"kim-junction", "w w i", false, nullptr,
     [](Scenario& s, Args a, int) {
         KinematicsJunctionsScenario& model = kinematics_junctions_of(s);
         if (!KinematicsJunctionClassKnown(a.integer(2)))
             return std::string("a junction's class is 0, 1, 2, 4, 8, 16 or 32");
         // Equality is enough because the list grows by one per line and is tested before the add:
         // the 256th junction is stored at size 255, the 257th is refused.
         if (model.junctions.size() == KinematicsJunctionsMostLines)
             return "at most " + std::to_string(KinematicsJunctionsMostLines) + " junctions";
         // Junction names are unique in a machine model.
         if (KinematicsJunctionDeclared(model, a.text(1)))
             return "the junction " + a.text(1) + " is declared already";
         // The component name is stored unchecked; whether the machine has such a component shows
         // only in the setup step.
         model.junctions.emplace_back(a.text(0), a.text(1), a.integer(2));
         return std::string();
     }},
    {"kim-part-attribute", "w", false, nullptr,
     [](Scenario& s, Args a, int) {
         KinematicsJunctionsScenario& model = kinematics_junctions_of(s);
         if (model.partAttributes.size() == KinematicsJunctionsMostLines)
             return "at most " + std::to_string(KinematicsJunctionsMostLines) + " part attributes";
         model.partAttributes.push_back(a.text(0));
         return std::string();
     }},
    {"kim-axis-on", "w w", false, nullptr,
     [](Scenario& s, Args a, int) {
         KinematicsJunctionsScenario& model = kinematics_junctions_of(s);
         if (!KinematicsJunctionDeclared(model, a.text(1)))
             return "no kim-junction line declares " + a.text(1) + " before";
         if (model.axes.size() == KinematicsJunctionsMostLines)
             return "at most " + std::to_string(KinematicsJunctionsMostLines) + " axes";
         model.axes.emplace_back(a.text(0), a.text(1));
         return std::string();
     }},
};

// After the machine model's components (the builder moment).
const HostSetupSteps kinematicsJunctionsSetupSteps = {
    {SetupMoment::Host, "kinematics: junctions",
     [](HostSetup&, Velkor::OM::Object*, const Scenario& scenario) {
         const KinematicsJunctionsScenario& model = scenario.part<KinematicsJunctionsScenario>();
         // Only junctions that were really attached are noted here, with their coordinate system,
         // for the axis loop below.
         std::vector<std::pair<std::string, Velkor::OM::tag_t>> made;
         // A junction whose component the machine model does not find is skipped without a
         // message.
         for (const auto& [component, name, bits] : model.junctions)
             if (Velkor::SV_KIM_component* holder = simulo::machine_component(component)) {
                 const Velkor::OM::tag_t csys = artisan::new_junction_csys();
                 holder->AddJunction(Velkor::SV_KIM_junction{name, bits, csys, true});
                 made.emplace_back(name, csys);
             }
         for (const std::string& title : model.partAttributes)
             artisan::add_work_part_attribute(title);
         // Junction names are unique, so the inner loop matches at most one entry. An axis on a
         // skipped junction finds none and is not made.
         for (const auto& [axis, junction] : model.axes)
             for (const auto& [name, csys] : made)
                 if (name == junction)
                     artisan::add_junction_axis(nullptr, axis, csys);
     }},
};

} // namespace

} // namespace hostprogram
