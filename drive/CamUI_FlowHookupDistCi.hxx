// A flow-cut panel of a hookup distance: registered for the host, never
// created by the library, and without widgets.
#pragma once

#include "CamUI_FlowHookupDistCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class FlowHookupDistCi : public SCDriveMethodCi {
    CAMUI_CLASS(FlowHookupDistCi)
};

} // namespace Velkor::CamUI
