// The value builders of rough and finish turning that hold only named
// properties the bound widgets write: the overlap ("type", "distance",
// "percentage"), the minimum cut depth and length ("status", "distance"),
// the contour-type angles ("minimum", "maximum") and the cutter clearance
// angles ("first_cutting_edge", "last_cutting_edge").
#pragma once

#include "artisan/Builder.hxx"

namespace Velkor::CamBuilder {

class TurnValuesBuilder : public JAX_BUILDER {
public:
    int GetIntValue(const char* name) const;
    double GetDoubleValue(const char* name) const;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor::CamBuilder
