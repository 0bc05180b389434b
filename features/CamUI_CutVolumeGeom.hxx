// The cut-volume dialog that the geometry block runs by class name on an
// operation's cut volume. Only its opening stands so far: it shows how many
// volumes the cut volume holds; selecting and editing them is still to come.
#pragma once

#include "CamUI_CutVolumeGeom_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class CutVolumeGeom : public Velkor::UICOMP {
    CAMUI_CLASS(CutVolumeGeom)
public:
    Velkor::CamBuilder::CutVolumeGeometry* GetCutVolume() const { return m_cutVolume; }
};

} // namespace Velkor::CamUI
