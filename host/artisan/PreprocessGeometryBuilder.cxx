/*
 * Keeps the work part's faceted representations and answers the journalled operations that create,
 * delete and query them. Operation 23 of "CAM.CAMSetup" makes one builder on demand, fills it from
 * the seeds in facetState() and hands the same one out for as long as it lives. The other handlers
 * check their arguments and pass on to the builder's methods, which answer 0 for done and 1 for
 * refused. A representation is held in the builder's parallel arrays and also in maps keyed by
 * faceted body, which the free FACET_ functions read.
 */
#include "artisan/PreprocessGeometryBuilder.hxx"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>

#include "blocks/Directions.hxx"
#include "blocks/Selection.hxx"
#include "kernos/Registry.hxx"
#include "machina/Setup.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "toolbelt/ListingWindow.hxx"
#include "vellum/Bodies.hxx"
#include "vellum/Entities.hxx"
#include "vellum/EntityType.hxx"

namespace {

namespace CB = Velkor::CamBuilder;
using Velkor::OM::tag_t;

const int preprocessBuilderClass = Velkor::OM::registry::add_host_class_of<CB::PreprocessGeometryBuilder>(
    "Velkor::CamBuilder::PreprocessGeometryBuilder", "Velkor::JAX_BUILDER");

constexpr int FacetedBodyType = 139;

// What outlives a single builder: the seeds for the next one, and what is known of the faceted
// bodies made since the last reset. The reset replaces the whole struct, so a new field is cleared
// without further code.
struct FacetState {
    // The setup's builder: the setup owns it and hands it out at each opening.
    CB::PreprocessGeometryBuilder* builder = nullptr;
    // Copied into a builder when operation 23 makes it; a later change does not reach a builder
    // that is already live.
    double defaultTolerance = 0.01;
    double defaultAxis[3] = {0.0, 0.0, 0.0};
    // Sources are held by name and looked up when the builder is made, so a source has to exist by
    // then, not when its seed is added.
    std::vector<artisan::FacetRepresentation> representations;
    std::map<tag_t, tag_t> solidOf; // faceted body -> source solid
    std::map<tag_t, Facet::Parameters> parametersOf;
    std::vector<tag_t> referenced;
    // Not lowered by a deletion, so names such as FACET_BODY_1 and FACET_BODY_2 are not given out
    // twice before a reset.
    int bodies = 0;
};

// Built on first use, so it is ready even for a caller that runs during static initialisation.
FacetState& facetState()
{
    static FacetState state;
    return state;
}

// The live check guards against a builder that was deleted elsewhere. The deletion has to come
// before the assignment, which drops the pointer to it.
const bool facetStateReset = [] {
    standin::on_reset([] {
        if (facetState().builder && Velkor::OM::registry::is_live(facetState().builder))
            OM_delete_object(facetState().builder);
        facetState() = FacetState{};
    });
    return true;
}();

// The builder a call is made on. The handlers read their own values from index 1 on and answer 1
// when this gives null.
CB::PreprocessGeometryBuilder* JournalledPreprocess(const std::vector<Velkor::JAM::Argument>& arguments)
{
    return scribe::object_argument<CB::PreprocessGeometryBuilder>(arguments, preprocessBuilderClass);
}

// A zero axis has no direction, so it gives tag 0, which stands for no tool axis. The comparison
// is exact: (0, 0, 1e-9) still makes a direction.
tag_t MakeFacetDirection(const double axis[3])
{
    const double origin[3] = {0.0, 0.0, 0.0};
    return axis[0] == 0.0 && axis[1] == 0.0 && axis[2] == 0.0 ? 0 : DIRECTION_create(origin, axis);
}

// A new faceted body of a source, made with a tolerance and a tool axis.
tag_t MakeFacetedBody(tag_t source, tag_t vector, int subtype)
{
    const tag_t body =
        vellum::make_entity("FACET_BODY_" + std::to_string(++facetState().bodies), FacetedBodyType, subtype);
    facetState().solidOf[body] = source;
    Facet::Parameters parameters;
    double origin[3];
    // The direction is asked for only when the tag is not 0, and hasToolAxis is set only if that
    // query succeeds too. The axis is stored as numbers; the origin is dropped.
    parameters.hasToolAxis = vector != 0 && DIRECTION_ask_data(vector, origin, parameters.toolAxis);
    facetState().parametersOf[body] = parameters;
    return body;
}

const int preprocessJournal = [] {
    scribe::set_default_handler("CAM.PreprocessGeometryBuilder", 2, [](std::vector<Velkor::JAM::Argument>& arguments) {
        CB::PreprocessGeometryBuilder* builder = JournalledPreprocess(arguments);
        const double* tolerance = scribe::argument<double>(arguments, 1);
        if (!builder || !tolerance)
            return 1;
        builder->SetDefaultTolerance(*tolerance);
        return 0;
    });
    scribe::set_default_handler("CAM.PreprocessGeometryBuilder", 4, [](std::vector<Velkor::JAM::Argument>& arguments) {
        CB::PreprocessGeometryBuilder* builder = JournalledPreprocess(arguments);
        const tag_t* vector = scribe::argument<tag_t>(arguments, 1);
        // A tag of 0 counts as a value here and clears the default axis; a missing argument
        // answers 1.
        return builder && vector ? builder->SetDefaultVector(*vector) : 1;
    });
    scribe::set_default_handler("CAM.PreprocessGeometryBuilder", 5, [](std::vector<Velkor::JAM::Argument>& arguments) {
        CB::PreprocessGeometryBuilder* builder = JournalledPreprocess(arguments);
        const tag_t* source = scribe::argument<tag_t>(arguments, 1);
        const double* tolerance = scribe::argument<double>(arguments, 2);
        const tag_t* vector = scribe::argument<tag_t>(arguments, 3);
        return builder && source && tolerance && vector ? builder->CreateRepresentation(*source, *tolerance, *vector)
                                                        : 1;
    });
    scribe::set_default_handler("CAM.PreprocessGeometryBuilder", 6, [](std::vector<Velkor::JAM::Argument>& arguments) {
        CB::PreprocessGeometryBuilder* builder = JournalledPreprocess(arguments);
        const tag_t* source = scribe::argument<tag_t>(arguments, 1);
        return builder && source ? builder->DeleteRepresentation(*source) : 1;
    });
    scribe::set_default_handler("CAM.PreprocessGeometryBuilder", 7, [](std::vector<Velkor::JAM::Argument>& arguments) {
        CB::PreprocessGeometryBuilder* builder = JournalledPreprocess(arguments);
        const tag_t* source = scribe::argument<tag_t>(arguments, 1);
        double* const* tolerance = scribe::argument<double*>(arguments, 2);
        tag_t* const* vector = scribe::argument<tag_t*>(arguments, 3);
        // The outputs are pointers carried inside arguments, so two things are tested for each:
        // that the argument is there and that the pointer in it is not null. AskParameters relies
        // on this.
        if (!builder || !source || !tolerance || !*tolerance || !vector || !*vector)
            return 1;
        return builder->AskParameters(*source, *tolerance, *vector);
    });
    // (setup, out builder): the setup's preprocessing builder.
    scribe::set_default_handler("CAM.CAMSetup", 23, [](std::vector<Velkor::JAM::Argument>& arguments) {
        // Argument 0, the setup, is not read: one builder serves every call.
        tag_t* const* out = scribe::argument<tag_t*>(arguments, 1);
        if (!out || !*out)
            return 1;
        if (int refused = standin::next_answer("preprocess geometry builder", 0))
            return refused;
        FacetState& state = facetState();
        // A live builder is handed out again with whatever was created or deleted in it. After its
        // deletion a new one starts from the seeds alone: with one seeded and one later created
        // representation, the new builder holds just the seeded one.
        if (!state.builder || !Velkor::OM::registry::is_live(state.builder)) {
            state.builder = host_create<CB::PreprocessGeometryBuilder>("Velkor::CamBuilder::PreprocessGeometryBuilder");
            state.builder->SetDefaultTolerance(state.defaultTolerance);
            static_cast<void>(state.builder->SetDefaultVector(MakeFacetDirection(state.defaultAxis)));
            // Seeds go straight to AddRepresentation, because CreateRepresentation refuses source
            // 0 and a source that is already present.
            for (const artisan::FacetRepresentation& each : state.representations)
                state.builder->AddRepresentation(each.source.empty() ? 0 : vellum::entity_named(each.source),
                                                 each.tolerance, MakeFacetDirection(each.axis), each.subtype);
        }
        **out = OM_ask_object_tag(state.builder);
        return 0;
    });
    return 0;
}();

} // namespace

namespace Velkor::CamBuilder {

void PreprocessGeometryBuilder::SetSelectedSolid(tag_t solid)
{
    standin::record("PreprocessGeometryBuilder::SetSelectedSolid", standin::args(this, solid));
    m_selected = solid;
}

// The result indexes all three parallel arrays. Source 0 is never found, since several
// representations may hold it: with sources {0, 51}, asking for 0 gives -1 and asking for 51 gives
// 1.
int PreprocessGeometryBuilder::GetIndexOfSource(tag_t source) const
{
    auto found = std::find(m_sources.begin(), m_sources.end(), source);
    return source != 0 && found != m_sources.end() ? static_cast<int>(found - m_sources.begin()) : -1;
}

void PreprocessGeometryBuilder::ReplaceFacets(tag_t solid, tag_t facetedBody)
{
    standin::record("PreprocessGeometryBuilder::ReplaceFacets", standin::args(this, solid, facetedBody));
}

// A solid without a representation is recorded and otherwise ignored. For a known one
// AskParameters answers the new tolerance and vector from then on, while the faceted body keeps
// its tag.
void PreprocessGeometryBuilder::RegenerateFacets(tag_t solid, double tolerance, tag_t vector)
{
    standin::record("PreprocessGeometryBuilder::RegenerateFacets", standin::args(this, solid, tolerance, vector));
    const int index = GetIndexOfSource(solid);
    if (index < 0)
        return;
    Parameters& parameters = m_parameters[static_cast<std::size_t>(index)];
    parameters.tolerance = tolerance;
    parameters.vector = vector;
    // Kept apart from tolerance to show whether a regeneration took place: made with 0.01, a
    // representation reads 0.0 here until a regeneration with 0.005 sets both to 0.005.
    parameters.regenerated = tolerance;
}

double PreprocessGeometryBuilder::regenerated_tolerance(tag_t source) const
{
    const int index = GetIndexOfSource(source);
    return index < 0 ? 0.0 : m_parameters[static_cast<std::size_t>(index)].regenerated;
}

// Refuses a direction that can be read and has length zero, and then keeps the old default. Tag 0
// skips the test and means no default axis.
int PreprocessGeometryBuilder::SetDefaultVector(tag_t vector)
{
    double origin[3];
    double axis[3];
    if (vector && DIRECTION_ask_data(vector, origin, axis) &&
        std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]) == 0.0)
        return 1;
    m_defaultVector = vector;
    return 0;
}

// A source has at most one representation made this way: a second request answers 1 and leaves the
// first unchanged.
int PreprocessGeometryBuilder::CreateRepresentation(tag_t source, double tolerance, tag_t vector)
{
    if (source == 0 || GetIndexOfSource(source) >= 0)
        return 1;
    AddRepresentation(source, tolerance, vector, 0);
    return 0;
}

int PreprocessGeometryBuilder::DeleteRepresentation(tag_t source)
{
    const int index = source ? GetIndexOfSource(source) : -1;
    if (index < 0)
        return 1;
    const auto at = static_cast<std::ptrdiff_t>(index);
    // All three arrays lose the same index, so that they stay parallel. Deleting 52 from sources
    // {51, 52, 53} moves 53 from index 2 to 1, so an index fetched earlier must not be used again.
    m_bodies.erase(m_bodies.begin() + at);
    m_sources.erase(m_sources.begin() + at);
    m_parameters.erase(m_parameters.begin() + at);
    return 0;
}

// The outputs are written without a null test, and stay untouched when the source is unknown.
int PreprocessGeometryBuilder::AskParameters(tag_t source, double* tolerance, tag_t* vector) const
{
    const int index = GetIndexOfSource(source);
    if (index < 0)
        return 1;
    *tolerance = m_parameters[static_cast<std::size_t>(index)].tolerance;
    *vector = m_parameters[static_cast<std::size_t>(index)].vector;
    return 0;
}

// The one place where the arrays grow; pushing to all three keeps an index meaning the same
// representation in each. Duplicates are not looked for here.
void PreprocessGeometryBuilder::AddRepresentation(tag_t source, double tolerance, tag_t vector, int subtype)
{
    m_bodies.push_back(MakeFacetedBody(source, vector, subtype));
    m_sources.push_back(source);
    m_parameters.push_back({tolerance, vector, 0.0});
}

} // namespace Velkor::CamBuilder

// Records whether there is a filter, then the count and the subtypes: 0 and 2 append " 0 2". A
// null list appends nothing, though the count is still recorded.
void SEL_enable_rm_subtypes(SEL_filter_s* filter, int count, const int* subtypes)
{
    std::string listed;
    for (int at = 0; subtypes && at < count; ++at)
        listed += " " + std::to_string(subtypes[at]);
    standin::record("SEL_enable_rm_subtypes", standin::args(filter != nullptr, count) + listed);
}

void FACET_temporary_display(tag_t facetedBody) { standin::record("FACET_temporary_display", standin::args(facetedBody)); }

void REPR_facet_info(tag_t facetedBody)
{
    standin::record("REPR_facet_info", standin::args(facetedBody));
    base_ListWin_OutputPrintf("Faceted body %s\n", vellum::entity_name(facetedBody).c_str());
}

// 0 comes back both for an unknown body and for one made without a source.
tag_t FACET_ask_solid_body(tag_t facetedBody)
{
    auto found = facetState().solidOf.find(facetedBody);
    return found == facetState().solidOf.end() ? 0 : found->second;
}

// An unknown body yields default parameters, without a tool axis, so the caller's struct is
// overwritten either way. The pointer must not be null.
void FACET_ask_parms_of_topology(tag_t facetedBody, Facet::Parameters* parameters)
{
    auto found = facetState().parametersOf.find(facetedBody);
    *parameters = found == facetState().parametersOf.end() ? Facet::Parameters{} : found->second;
}

bool CAMGEOM_is_item_referenced(tag_t item)
{
    const bool referenced = std::count(facetState().referenced.begin(), facetState().referenced.end(), item) != 0;
    standin::record("CAMGEOM_is_item_referenced", standin::args(item), standin::args(referenced));
    return referenced;
}

std::vector<tag_t> SURF_REG_ask_frecs_of_body(tag_t) { return {}; }

tag_t BREF_ask_bref_of_eidbody(tag_t body) { return vellum::body_reference(body); }

std::vector<tag_t> BREF_ask_all_frecs_of_bref(tag_t) { return {}; }

void BASE_LISTWIN_label(const char* label, const char* value) { base_ListWin_OutputPrintf("%s %s\n", label, value); }

// %g keeps six significant digits and drops trailing zeros: 0.01 prints as 0.01, and 0.12345678 as
// 0.123457.
void BASE_LISTWIN_real(const char* label, double value) { base_ListWin_OutputPrintf("%s = %g\n", label, value); }

namespace artisan {

tag_t make_facet_source(const std::string& name, int subtype, bool referenced)
{
    const tag_t source = vellum::make_entity(name, RM_FACE_TYPE, subtype);
    vellum::set_entity_type(source, OBJ_SOLID_BODY_TYPE);
    if (referenced)
        facetState().referenced.push_back(source);
    return source;
}

// Reads three numbers from axis. A builder that is already live keeps its defaults; the values
// count when operation 23 next makes one.
void set_facet_defaults(double tolerance, const double axis[3])
{
    facetState().defaultTolerance = tolerance;
    std::copy(axis, axis + 3, facetState().defaultAxis);
}

void add_facet_representation(const FacetRepresentation& representation)
{
    facetState().representations.push_back(representation);
}

// Holds one builder at most, as the state keeps a single pointer; the live check keeps a deleted
// one out of the list.
std::vector<Velkor::CamBuilder::PreprocessGeometryBuilder*> live_preprocess_builders()
{
    return facetState().builder && Velkor::OM::registry::is_live(facetState().builder)
               ? std::vector<Velkor::CamBuilder::PreprocessGeometryBuilder*>{facetState().builder}
               : std::vector<Velkor::CamBuilder::PreprocessGeometryBuilder*>{};
}

} // namespace artisan
