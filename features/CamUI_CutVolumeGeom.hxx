// The cut-volume dialog that the geometry block runs by class name on an
// operation's cut volume. Only the class stands so far: its list of cut
// volumes comes with the geometry collections it derives from, and until
// then it shows nothing.
#pragma once

#include "CamUI_CutVolumeGeom_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class CutVolumeGeom : public Velkor::UICOMP {
    CAMUI_CLASS(CutVolumeGeom)
};

} // namespace Velkor::CamUI
