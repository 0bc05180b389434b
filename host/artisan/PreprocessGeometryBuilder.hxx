// The host's faceted representations of the work part: each a faceted body
// made from a source object (a solid body or face; 0 for a faceted body of
// its own) with a triangle tolerance and an optional tool axis, kept by the
// builder "CAM.CAMSetup" 23 makes. The journalled interface
// "CAM.PreprocessGeometryBuilder" sets the default tolerance (2) and tool
// axis (4), creates (5) and deletes (6) a representation and reports its
// parameters (7).
#pragma once

#include <string>
#include <vector>

#include "artisan/Builder.hxx"

namespace Velkor::CamBuilder {

class PreprocessGeometryBuilder : public JAX_BUILDER {
public:
    double GetDefaultTolerance() const { return m_defaultTolerance; }
    // The default tool axis, a smart direction (0: none).
    OM::tag_t GetVectorTag() const { return m_defaultVector; }
    // The two parallel arrays of the representations.
    const std::vector<OM::tag_t>& GetFacetedBodies() const { return m_bodies; }
    const std::vector<OM::tag_t>& GetSourceObjects() const { return m_sources; }
    OM::tag_t GetSelectedSolid() const { return m_selected; }
    void SetSelectedSolid(OM::tag_t solid);
    // The place of a source object among the representations, or -1.
    int GetIndexOfSource(OM::tag_t source) const;
    // Direct operations: new facets for a representation's solid and faceted
    // body, made again with a tolerance and a tool axis.
    void ReplaceFacets(OM::tag_t solid, OM::tag_t facetedBody);
    void RegenerateFacets(OM::tag_t solid, double tolerance, OM::tag_t vector);

#ifdef TESSARO_STANDIN
    // What the journalled operations do.
    void SetDefaultTolerance(double tolerance) { m_defaultTolerance = tolerance; }
    [[nodiscard]] int SetDefaultVector(OM::tag_t vector);
    [[nodiscard]] int CreateRepresentation(OM::tag_t source, double tolerance, OM::tag_t vector);
    [[nodiscard]] int DeleteRepresentation(OM::tag_t source);
    int AskParameters(OM::tag_t source, double* tolerance, OM::tag_t* vector) const;

    // Stand-in set-up: a representation of a source (0: a faceted body of
    // its own), its faceted body of a subtype.
    void AddRepresentation(OM::tag_t source, double tolerance, OM::tag_t vector, int subtype);
    // The tolerance and tool axis the last regeneration of a source used.
    double regenerated_tolerance(OM::tag_t source) const;
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    struct Parameters {
        double tolerance = 0.0;
        OM::tag_t vector = 0;
        double regenerated = 0.0;
    };
    std::vector<OM::tag_t> m_bodies;
    std::vector<OM::tag_t> m_sources;
    std::vector<Parameters> m_parameters;
    double m_defaultTolerance = 0.01;
    OM::tag_t m_defaultVector = 0;
    OM::tag_t m_selected = 0;
};

} // namespace Velkor::CamBuilder

struct SEL_filter_s;
// A selection filter lets objects of these subtypes through.
void SEL_enable_rm_subtypes(SEL_filter_s* filter, int count, const int* subtypes);

namespace Facet {
// What a faceted body was made with.
struct Parameters {
    bool hasToolAxis = false;
    double toolAxis[3] = {0.0, 0.0, 0.0};
};
} // namespace Facet

// A faceted body (entity type 139) shown for the moment; listed in the listing window.
void FACET_temporary_display(Velkor::OM::tag_t facetedBody);
void REPR_facet_info(Velkor::OM::tag_t facetedBody);
// The solid a faceted body was made from (0: none), and its facet parameters.
Velkor::OM::tag_t FACET_ask_solid_body(Velkor::OM::tag_t facetedBody);
void FACET_ask_parms_of_topology(Velkor::OM::tag_t facetedBody, Facet::Parameters* parameters);
// Whether CAM refers to an item; the feature records of a body, its body
// reference, and the feature records of a body reference.
bool CAMGEOM_is_item_referenced(Velkor::OM::tag_t item);
std::vector<Velkor::OM::tag_t> SURF_REG_ask_frecs_of_body(Velkor::OM::tag_t body);
Velkor::OM::tag_t BREF_ask_bref_of_eidbody(Velkor::OM::tag_t body);
std::vector<Velkor::OM::tag_t> BREF_ask_all_frecs_of_bref(Velkor::OM::tag_t bref);
// The listing window's labelled lines (its separators: machina/ParamDump.hxx).
void BASE_LISTWIN_label(const char* label, const char* value);
void BASE_LISTWIN_real(const char* label, double value);

namespace artisan {
#ifdef TESSARO_STANDIN
// Stand-in, until the next reset: a solid body or face (subtype 0 or 2) of
// the work part that CAM refers to or not.
Velkor::OM::tag_t make_facet_source(const std::string& name, int subtype, bool referenced);
#endif
// What the next builder "CAM.CAMSetup" 23 makes starts with: its defaults
// and its representations (by source name; "" for a faceted body of its own).
struct FacetRepresentation {
    std::string source;
    double tolerance = 0.01;
    double axis[3] = {0.0, 0.0, 0.0}; // zero: no tool axis
    int subtype = 0;
};
#ifdef TESSARO_STANDIN
void set_facet_defaults(double tolerance, const double axis[3]);
void add_facet_representation(const FacetRepresentation& representation);
// The builders "CAM.CAMSetup" 23 made that live.
std::vector<Velkor::CamBuilder::PreprocessGeometryBuilder*> live_preprocess_builders();
#endif
} // namespace artisan
