// The "Simulation Debug Options" dialog: the simulation debug block on the
// debug builder of the kinematic configurator that the host hands in, which
// gets the settings back however the dialog closes.
#pragma once

#include "CamUI_SimKimDebugOptions_SchemaRegistrant.hxx"

#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class SimKimDebugOptions : public Velkor::UICOMP {
    CAMUI_CLASS(SimKimDebugOptions)
public:
    void set_default_configuration() override;
};

} // namespace Velkor::CamUI
