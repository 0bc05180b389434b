// The start events of a machine-control operation (event channel 1600),
// which the machine-control dialogs of every machine show at item 4118.
#pragma once


namespace Velkor {
class JAX_BUILDER;
namespace CamBuilder {
class UdeSet;
}
} // namespace Velkor

namespace Velkor::CamUI {

class Param;
class UdeCi;

// The event item id of a machine-control operation's start events.
constexpr int MachineControlEventChannel = 1600;

// The start events a machine-control builder holds, or null (another
// builder, or one without them).
Velkor::CamBuilder::UdeSet* MachineControlStartEventSet(const Velkor::JAX_BUILDER* builder);

// The start-events row of `dialog` under `title`, or null where its builder
// holds no start events: the item then places, and counts, nothing.
UdeCi* MachineControlStartEventsRow(Param& dialog, const char* title);
int MachineControlStartEventsCount(const Param& dialog);

} // namespace Velkor::CamUI
