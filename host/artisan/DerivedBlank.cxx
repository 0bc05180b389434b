#include "artisan/DerivedBlank.hxx"

#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/Geometry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

bool& derivedBlankFails()
{
    static bool fails = false;
    return fails;
}

const int derivedBlankResetHook = [] {
    standin::on_reset([] { derivedBlankFails() = false; });
    return 0;
}();

const int derivedBlankClass =
    OM::registry::add_host_class_of<DerivedBlank>("Velkor::CamBuilder::DerivedBlank", "Velkor::JAX_BUILDER");

// Twelve facet values a body of the part.
constexpr int FacetsPerBody = 12;

} // namespace

bool DerivedBlank::Compute(const char* call, const std::string& args, int* count, int** facets)
{
    // A builder made from an empty list fails just as a scripted failure does.
    const bool ok = !derivedBlankFails() && m_bodies > 0;
    *count = ok ? m_bodies * FacetsPerBody : 0;
    *facets = ok ? static_cast<int*>(SM_alloc(sizeof(int) * static_cast<std::size_t>(*count))) : nullptr;
    // Fills the array with its own indices: three bodies give 36 values, 0 to 35. After a failure
    // the count is 0, so the loop never touches the null array.
    for (int i = 0; i < *count; ++i)
        (*facets)[i] = i;
    // The call is recorded on failure too, under the public method's name that the caller passed
    // in.
    standin::record(call, standin::args(this) + ", " + args, ok ? std::to_string(*count) + " facets" : "failed");
    return ok;
}

bool DerivedBlank::ComputeBlock(const double offsets[6], int* count, int** facets)
{
    return Compute("DerivedBlank::ComputeBlock",
                   standin::args(offsets[0], offsets[1], offsets[2], offsets[3], offsets[4], offsets[5]), count,
                   facets);
}

bool DerivedBlank::ComputeDefinition(double valueA, double valueB, double offset, int mode, int* count, int** facets)
{
    return Compute("DerivedBlank::ComputeDefinition", standin::args(valueA, valueB, offset, mode), count, facets);
}

// The coordinate system is left unnamed because the computation does not use it; only the body
// count is kept from the list.
DerivedBlank* DerivedBlankBlockFactory::Create(OM::tag_t part, RING_header_s* partList, const double*)
{
    auto* builder = host_create<DerivedBlank>("Velkor::CamBuilder::DerivedBlank");
    builder->m_bodies = RING_ask_count(partList);
    standin::record("DerivedBlankBlockFactory::Create", standin::args(part, builder->m_bodies), standin::describe(builder));
    return builder;
}

DerivedBlank* DerivedBlankDefinitionFactory::Create(OM::tag_t part, PARAM* param, RING_header_s* partList)
{
    auto* builder = host_create<DerivedBlank>("Velkor::CamBuilder::DerivedBlank");
    builder->m_bodies = RING_ask_count(partList);
    standin::record("DerivedBlankDefinitionFactory::Create", standin::args(part, param, builder->m_bodies),
                    standin::describe(builder));
    return builder;
}

} // namespace Velkor::CamBuilder

namespace artisan {
// Acts on existing builders as well as new ones, since Compute reads the flag at each call.
void script_derived_blank_failure(bool fail) { Velkor::CamBuilder::derivedBlankFails() = fail; }
} // namespace artisan
