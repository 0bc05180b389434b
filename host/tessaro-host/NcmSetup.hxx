// The host state of a non-cutting move dialog: its builder's parameter object
// and validation, and of a planar operation the common clearance and the
// types of the engage and retract moves, as a scenario declares them.
#pragma once

#include "Scenario.hxx"

namespace Velkor {
class PARAM;
namespace OM {
class Object;
}
} // namespace Velkor

namespace hostprogram {

// Does nothing for a builder that is not a non-cutting move builder.
void set_up_noncutting(Velkor::OM::Object* builder, Velkor::PARAM* param, const Scenario& scenario);

} // namespace hostprogram
