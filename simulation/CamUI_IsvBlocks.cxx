/*
 * Two helpers for the panel's blocks: one counts a missing debug object as debugging off, the
 * other binds a builder without handing over its ownership.
 */
#include "simulation/CamUI_IsvBlocks.hxx"

#include "artisan/Builder.hxx"
#include "frameset/UICOMP.hxx"
#include "simulo/SimPanel.hxx"

namespace Velkor::CamUI {

bool IsSimulationDebugActive()
{
    Velkor::Sim::SimDebug* debug = GetDebugData();
    return debug && debug->IsDebugActive();
}

void BindBlockBuilder(Velkor::UICOMP* block, Velkor::JAX_BUILDER* builder)
{
    block->SetBuilder(builder);
    block->set_delete_builder_on_destroy(false);
}

} // namespace Velkor::CamUI
