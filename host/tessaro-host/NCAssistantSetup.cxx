// The host state of "NC Assistant" that a scenario declares: the work part's
// solid bodies with their faces, shown or blanked, and what the builders
// "CAM.CAMSetup" 48 makes start with. The dialog makes its own builder; its
// init gets nothing.
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/NCAssistantBuilder.hxx"
#include "kernos/Registry.hxx"
#include "vellum/Bodies.hxx"
#include "vellum/Entities.hxx"

namespace hostprogram {

namespace {

// Makes the solid bodies a scenario names and sets what a builder of one class starts with. The
// settings check names while they are read and collect them in an NCAssistantScenario part; the
// Host-moment step then makes the bodies, whatever dialog is being opened. It goes on to the
// defaults and the missing init data only if the builder is of the class named here.
constexpr const char* NCAssistantBuilderClass = "Velkor::CamBuilder::NCAssistantBuilder";

struct NCAssistantScenario {
    struct Body {
        std::string name;
        bool blanked = false;
        std::vector<std::string> faces;
    };
    std::vector<Body> bodies;
    int analysisType = 0;
    bool saveFaceColors = true;
    // Tells an nc-assistant word that repeats the default values from no word at all; without the
    // word the setup step sets no defaults.
    bool declared = false;
};

// Why a body or face name cannot be made, or "".
std::string NCAssistantNameProblem(const NCAssistantScenario& scenario, const std::string& name)
{
    // Bodies and faces share one set of names, and a name already in the part is refused too.
    if (vellum::entity_named(name) != 0)
        return "the part has an entity " + quoted(name) + " already";
    // Sees stored bodies only. The body being read is not among them yet, so the solid-body
    // handler compares a face with that body's name and earlier faces itself.
    for (const NCAssistantScenario::Body& body : scenario.bodies) {
        if (body.name == name)
            return "a body " + quoted(name) + " is declared already";
        for (const std::string& face : body.faces)
            if (face == name)
                return "a face " + quoted(name) + " is declared already";
    }
    return {};
}

const ScenarioSettings ncAssistantScenarioSettings = {
    {"solid-body", "w w W", false, nullptr,
     [](Scenario& s, Args a, int) {
         NCAssistantScenario& state = s.part<NCAssistantScenario>();
         const int shown = word_index(a.text(1), {"shown", "blanked"});
         if (shown < 0)
             return not_one_of("body state (shown, blanked)", a.text(1));
         // The word index is 0 for shown and 1 for blanked, so shown == 1 fills the blanked flag.
         NCAssistantScenario::Body body{a.text(0), shown == 1, {}};
         if (std::string problem = NCAssistantNameProblem(state, body.name); !problem.empty())
             return problem;
         for (std::size_t at = 2; a.has(at); ++at) {
             if (std::string problem = NCAssistantNameProblem(state, a.text(at)); !problem.empty())
                 return problem;
             if (a.text(at) == body.name)
                 return "a face is named as its body: " + quoted(a.text(at));
             for (const std::string& face : body.faces)
                 if (face == a.text(at))
                     return "a face " + quoted(face) + " is declared already";
             body.faces.push_back(a.text(at));
         }
         // Stored only after all its names have passed, so a refused setting leaves no partial
         // body behind.
         state.bodies.push_back(body);
         return std::string();
     }},
    {"nc-assistant", "i b", true, NCAssistantBuilderClass,
     [](Scenario& s, Args a, int) {
         NCAssistantScenario& state = s.part<NCAssistantScenario>();
         // The upper bound comes from the builder's own count: the codes run from 0 to
         // AnalysisTypes - 1.
         state.analysisType = a.integer(0, 0, Velkor::CamBuilder::NCAssistantBuilder::AnalysisTypes - 1);
         state.saveFaceColors = a.flag(1);
         state.declared = true;
         return std::string();
     }},
};

const HostSetupSteps ncAssistantSetupSteps = {
    {SetupMoment::Host, "nc assistant",
     [](HostSetup& setup, Velkor::OM::Object* builder, const Scenario& scenario) {
         // Looks in the map first, so that the part is read only if the scenario has one.
         const bool parted = scenario.parts.count(std::type_index(typeid(NCAssistantScenario))) != 0;
         if (parted)
             for (const NCAssistantScenario::Body& body : scenario.part<NCAssistantScenario>().bodies)
                 vellum::make_solid_body(body.name, body.faces, body.blanked);
         // The bodies above are made for any builder; what follows concerns this class alone.
         if (!Velkor::OM::registry::is_a(builder, NCAssistantBuilderClass))
             return;
         if (parted && scenario.part<NCAssistantScenario>().declared)
             artisan::set_nc_assistant_defaults(scenario.part<NCAssistantScenario>().analysisType,
                                                scenario.part<NCAssistantScenario>().saveFaceColors);
         // The dialog makes its own builder through "CAM.CAMSetup" 48.
         setup.set_no_init_data();
     }},
};

const DialogFamilies ncAssistantDialogFamilies = {
    {"Velkor::CamUI::NCAssistant", NCAssistantBuilderClass, NCAssistantBuilderClass, false},
};

} // namespace

} // namespace hostprogram
