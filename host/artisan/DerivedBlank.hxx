// Builders that compute the facets of a blank derived from the part: an
// automatic block around it, or a blank by one of the derived definitions.
#pragma once

#include <string>

#include "artisan/Builder.hxx"

struct RING_header_s;

namespace Velkor::CamBuilder {

class DerivedBlank : public JAX_BUILDER {
public:
    // An automatic block with the six offsets (X+, X-, Y+, Y-, Z+, Z-) in the block's coordinate system.
    [[nodiscard]] bool ComputeBlock(const double offsets[6], int* count, int** facets);
    // A derived blank from two values and the part offset; mode 0, 1 or 2.
    [[nodiscard]] bool ComputeDefinition(double valueA, double valueB, double offset, int mode, int* count, int** facets);

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;
    friend struct DerivedBlankBlockFactory;
    friend struct DerivedBlankDefinitionFactory;

private:
    [[nodiscard]] bool Compute(const char* call, const std::string& args, int* count, int** facets);
    int m_bodies = 0;
};

// Each answers a new builder that its caller deletes; the facet array is SM_alloc memory the caller frees.
struct DerivedBlankBlockFactory {
    static DerivedBlank* Create(OM::tag_t part, RING_header_s* partList, const double csys[12]);
};
struct DerivedBlankDefinitionFactory {
    static DerivedBlank* Create(OM::tag_t part, PARAM* param, RING_header_s* partList);
};

} // namespace Velkor::CamBuilder

namespace artisan {
#ifdef TESSARO_STANDIN
// Stand-in: the next computations fail (until the next reset).
void script_derived_blank_failure(bool fail);
#endif
} // namespace artisan
