// The machine axis editor opens on the kinematics tree's context, as the
// component editor does: its junctions are the `kim-junction` lines', its
// component the `kim-current` line's.
#include "ScenarioRegistry.hxx"

namespace hostprogram {

namespace {

const DialogFamilies kimAxisDialogFamilies = {
    {"Velkor::CamUI::SimKimAxis", "Velkor::Sim::KinematicsEditorContext", "Velkor::Sim::KinematicsEditorContext",
     false},
};

} // namespace

} // namespace hostprogram
