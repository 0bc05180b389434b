// The channel choice the machine's tool carriers (pocket, turret) share.
#pragma once

#include <functional>
#include <vector>

#include "kernos/OM.hxx"

namespace Velkor {
class UICOMP_enum;
}

namespace Velkor::CamUI {

// "Channel" offering `names` as they are (not translated) on `current`; an
// index outside them shows the first.
Velkor::UICOMP_enum* CreateCarrierChannelChoice(const std::vector<const char*>& names, int current);

// Shows the option of `current`, the first for an index outside the options.
void ShowCarrierChannel(Velkor::UICOMP_enum* choice, int current);

// Writes the chosen option's label through operation `operation` of the
// builder interface `interface` (builder tag, label). Refused (reported) or
// raised (passed on), the choice shows the channel `held` reads from the
// builder after the call.
void WriteCarrierChannel(const char* interface, int operation, Velkor::OM::tag_t builder, Velkor::UICOMP_enum* choice,
                         const std::function<int()>& held);

} // namespace Velkor::CamUI
