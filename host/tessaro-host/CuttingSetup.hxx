// The host state of the cutting panels that a scenario declares: the
// curve-offset switch, and the sub-builders of a planar operation builder
// (its cut pattern, its boundary stepover with both lists, its cut angle).
#pragma once

#include "Scenario.hxx"

namespace Velkor::OM {
class Object;
}

namespace hostprogram {

void set_up_cutting(Velkor::OM::Object* builder, const Scenario::Cutting& cutting);

} // namespace hostprogram
