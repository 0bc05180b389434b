// The growable arrays the machine component editor keeps outside the host's
// own containers: object tags in list order, and the junction names in use.
#pragma once

#include <string>
#include <vector>

#include "kernos/OM.hxx"

namespace Velkor::CamUI {

using SimKimTagArray = std::vector<Velkor::OM::tag_t>;
using SimKimNameArray = std::vector<std::string>;

} // namespace Velkor::CamUI
