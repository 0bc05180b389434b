// The host state of "CAM Faceting" that a scenario declares: the solid
// bodies and faces of the work part a user may pick, the faceted
// representations the setup's builder holds and its defaults. Without
// source lines the part holds two bodies (Housing, Boss) and a face
// (Floor, which CAM refers to), and Housing has a representation.
#include <algorithm>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "RefusalSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/PreprocessGeometryBuilder.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

constexpr const char* PreprocessBuilderClass = "Velkor::CamBuilder::PreprocessGeometryBuilder";

struct PreprocessScenario {
    struct Source {
        std::string name;
        int subtype = 0;
        bool referenced = false;
    };
    std::vector<Source> sources;
    std::vector<artisan::FacetRepresentation> representations;
    bool declared = false;
    double tolerance = 0.01;
    double axis[3] = {0.0, 0.0, 1.0};
    // Journalled operations of the builder that answer a code and change nothing.
};

// Housing's representation gets the axis (0, 0, 1) and keeps the tolerance that
// FacetRepresentation starts with.
PreprocessScenario StandInFacetPart()
{
    PreprocessScenario part;
    part.sources = {{"Housing", 0, false}, {"Boss", 0, false}, {"Floor", 2, true}};
    artisan::FacetRepresentation housing;
    housing.source = "Housing";
    housing.axis[2] = 1.0;
    part.representations.push_back(housing);
    return part;
}

// Exact, case-sensitive match against the sources stored so far, so a source declared further down
// the scenario is not found.
bool DeclaredFacetSource(const PreprocessScenario& part, const std::string& name)
{
    for (const PreprocessScenario::Source& source : part.sources)
        if (source.name == name)
            return true;
    return false;
}

const ScenarioSettings preprocessSettings = {
    {"facet-source", "ww?", false, PreprocessBuilderClass,
     [](Scenario& s, Args a, int) {
         PreprocessScenario& part = s.part<PreprocessScenario>();
         // The order of the words matters: the index is split below into subtype and reference.
         const int kind = word_index(a.text(1), {"body", "face", "body-referenced", "face-referenced"});
         if (kind < 0)
             return not_one_of("source kind (body, face, body-referenced, face-referenced)", a.text(1));
         part.declared = true;
         // Odd indices are faces (subtype 2), even ones bodies (subtype 0), and the upper two are
         // referenced. For example face-referenced is index 3, which gives subtype 2 and true;
         // body-referenced is index 2, which gives subtype 0 and true.
         part.sources.push_back({a.text(0), kind % 2 == 0 ? 0 : 2, kind >= 2});
         return std::string();
     }},
    {"facet-representation", "wn", false, PreprocessBuilderClass,
     [](Scenario& s, Args a, int) {
         PreprocessScenario& part = s.part<PreprocessScenario>();
         // "none" passes without a lookup and is stored below as an empty source name.
         if (a.text(0) != "none" && !DeclaredFacetSource(part, a.text(0)))
             return "no facet source " + quoted(a.text(0)) + " declared before (none: a faceted body of its own)";
         if (a.number(1) <= 0.0)
             return std::string("a triangle tolerance is above 0");
         artisan::FacetRepresentation representation;
         representation.source = a.text(0) == "none" ? "" : a.text(0);
         representation.tolerance = a.number(1);
         part.declared = true;
         part.representations.push_back(representation);
         return std::string();
     }},
    {"facet-axis", "nnn", false, PreprocessBuilderClass,
     [](Scenario& s, Args a, int) {
         PreprocessScenario& part = s.part<PreprocessScenario>();
         if (part.representations.empty())
             return std::string("facet-axis needs a facet-representation line before it");
         for (std::size_t at = 0; at < 3; ++at)
             part.representations.back().axis[at] = a.number(at);
         return std::string();
     }},
    {"facet-fixed-axis", "", false, PreprocessBuilderClass,
     [](Scenario& s, Args, int) {
         PreprocessScenario& part = s.part<PreprocessScenario>();
         if (part.representations.empty())
             return std::string("facet-fixed-axis needs a facet-representation line before it");
         part.representations.back().subtype = 3;
         return std::string();
     }},
    {"facet-defaults", "nnnn", true, PreprocessBuilderClass,
     [](Scenario& s, Args a, int) {
         PreprocessScenario& part = s.part<PreprocessScenario>();
         // The four numbers are the tolerance and then the axis, hence the shift by one in the
         // loop: 0.05 1 0 0 gives tolerance 0.05 and axis (1, 0, 0).
         part.tolerance = a.number(0);
         for (std::size_t at = 0; at < 3; ++at)
             part.axis[at] = a.number(at + 1);
         return std::string();
     }},
    {"facet-refused", "w i", false, PreprocessBuilderClass,
     [](Scenario& s, Args a, int) {
         // "CAM.PreprocessGeometryBuilder" 2 (the default tolerance), 5 (a new representation).
         const int which = word_index(a.text(0), {"default-tolerance", "create"});
         if (which < 0)
             return not_one_of("a refused change (default-tolerance, create)", a.text(0));
         // A code of 0 is turned away because it could not be told from an operation that
         // succeeded.
         if (a.integer(1) == 0)
             return std::string("a refusal answers a code other than 0");
         add_refusal(s, "CAM.PreprocessGeometryBuilder", which == 0 ? 2 : 5, a.integer(1));
         return std::string();
     }},
};

void SetUpPreprocess(HostSetup& setup, Velkor::OM::Object* builder, const Scenario& scenario)
{
    // The step is handed whatever builder the dialog has; for one of another class it leaves the
    // host untouched.
    if (!Velkor::OM::registry::is_a(builder, PreprocessBuilderClass))
        return;
    const bool declared = scenario.parts.count(std::type_index(typeid(PreprocessScenario))) != 0 &&
                          scenario.part<PreprocessScenario>().declared;
    PreprocessScenario state = declared ? scenario.part<PreprocessScenario>() : StandInFacetPart();
    if (!declared && scenario.parts.count(std::type_index(typeid(PreprocessScenario))) != 0) {
        state.tolerance = scenario.part<PreprocessScenario>().tolerance;
        std::copy(scenario.part<PreprocessScenario>().axis, scenario.part<PreprocessScenario>().axis + 3, state.axis);
    }
    // Sources are made before the representations, which refer to them by name.
    for (const PreprocessScenario::Source& source : state.sources)
        artisan::make_facet_source(source.name, source.subtype, source.referenced);
    for (const artisan::FacetRepresentation& representation : state.representations)
        artisan::add_facet_representation(representation);
    artisan::set_facet_defaults(state.tolerance, state.axis);
    // The dialog takes the setup's builder through "CAM.CAMSetup" 23; its init gets nothing.
    setup.set_no_init_data();
}

const HostSetupSteps preprocessSetupSteps = {
    {SetupMoment::Host, "preprocess-geometry",
     [](HostSetup& setup, Velkor::OM::Object* builder, const Scenario& scenario) {
         SetUpPreprocess(setup, builder, scenario);
     }},
};

const DialogFamilies preprocessDialogFamilies = {
    {"Velkor::CamUI::PreprocessGeometry", PreprocessBuilderClass, PreprocessBuilderClass, false},
};

} // namespace

} // namespace hostprogram
