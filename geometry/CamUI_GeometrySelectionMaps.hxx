// The maps a geometry selection keeps: part occurrence -> assembly-context
// transform, and component -> entity ids picked from it and not yet in a set.
#pragma once

#include <map>
#include <vector>

#include "kernos/OM.hxx"

namespace Velkor::CamUI {

using OccurrenceTransforms = std::map<Velkor::OM::tag_t, Velkor::OM::tag_t>;
using PendingEntities = std::map<Velkor::OM::tag_t, std::vector<Velkor::OM::tag_t>>;

} // namespace Velkor::CamUI
