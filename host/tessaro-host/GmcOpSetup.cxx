// The generic motion operation dialog opens on a generic motion operation
// builder: its moves are the root container's (path-subop lines, or none),
// its probing parameters the builder's own. Whether the setup has a machine
// for simulation, and whether that machine runs through its controller
// emulation, are the simulation lines' (sim-machine, sim-based-on-cse).
#include "ScenarioRegistry.hxx"

namespace hostprogram {

namespace {

constexpr const char* GmcOpSetupBuilderClass = "Velkor::CamBuilder::GmcOpBuilder";

const DialogFamilies gmcOpDialogFamilies = {
    {"Velkor::CamUI::GmcOp", GmcOpSetupBuilderClass, GmcOpSetupBuilderClass, true},
};

} // namespace

} // namespace hostprogram
