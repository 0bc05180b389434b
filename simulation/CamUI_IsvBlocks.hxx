// What the blocks of the simulation control panel share.
#pragma once

namespace Velkor {
class JAX_BUILDER;
class UICOMP;
} // namespace Velkor

namespace Velkor::CamUI {

// Whether the host's simulation debugging is on: requests then go through
// the journal so that a recorded session repeats them.
bool IsSimulationDebugActive();

// Binds a block to the builder it is made on, which is its creator's: the
// block never deletes it.
void BindBlockBuilder(Velkor::UICOMP* block, Velkor::JAX_BUILDER* builder);

} // namespace Velkor::CamUI
