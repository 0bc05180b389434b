// The wizard page "Automatic Geometry Selection": a text naming the active
// object, the name of the geometry and the kind the host selects by itself.
// Both values go to the WizcamAutoGeomData as the user changes them; the
// selection is the host wizard's.
#pragma once

#include "CamUI_WizcamAutoSelectGeometry_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class WizcamAutoSelectGeometry : public Velkor::UICOMP {
    CAMUI_CLASS(WizcamAutoSelectGeometry)
public:
    // The longest text naming the active object, in bytes.
    static constexpr int ActiveObjectTextLimit = 128;

    void set_default_configuration() override;
    OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
