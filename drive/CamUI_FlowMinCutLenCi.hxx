// A flow-cut panel of a minimum cut length: registered for the host, never
// created by the library, and without widgets.
#pragma once

#include "CamUI_FlowMinCutLenCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class FlowMinCutLenCi : public SCDriveMethodCi {
    CAMUI_CLASS(FlowMinCutLenCi)
};

} // namespace Velkor::CamUI
