/*
 * Registers the surface-contour builder class and hands out its two tool-dependent distances as
 * parts.
 */
#include "artisan/NcmScBuilder.hxx"

#include "artisan/Inheritable.hxx"
#include "kernos/Registry.hxx"

namespace Velkor::CamBuilder {

namespace {

const int ncmScBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<NcmScBuilder>(
    "Velkor::CamBuilder::NcmScBuilder", "Velkor::CamBuilder::NcmSubopBuilder");

// The builder's distances, by slot; a slot is also the value's parameter index.
enum NcmScSlot : int { RegionDistanceSlot = 101, SmoothingRadiusSlot };

// Both getters cast to this class, so the name and the casts must change together.
constexpr const char* ScDistanceBuilderName = "Velkor::CamBuilder::InheritableToolDepBuilder";

} // namespace

InheritableToolDepBuilder* NcmScBuilder::GetTransferRegionDistanceBuilder()
{
    return static_cast<InheritableToolDepBuilder*>(Part(RegionDistanceSlot, ScDistanceBuilderName));
}

// Uses slot 102; the builder's other parts start at 201 in NcmScParts.cxx, so new slots here must
// stay below that.
InheritableToolDepBuilder* NcmScBuilder::GetSmoothingRadiusBuilder()
{
    return static_cast<InheritableToolDepBuilder*>(Part(SmoothingRadiusSlot, ScDistanceBuilderName));
}

} // namespace Velkor::CamBuilder
