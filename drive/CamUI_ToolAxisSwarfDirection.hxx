// The swarf-drive direction of the variable tool axis: four arrows at the
// middle of the drive surface grid along its two grid directions, either
// way; the arrow the user picks hands its grid direction to the drive
// method's tool-axis data.
#pragma once

#include "CamUI_ToolAxisSwarfDirection_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor {
class DPM;
}

namespace Velkor::CamUI {

class VectorHandle;

class ToolAxisSwarfDirection : public CamCiBaseComp {
    CAMUI_CLASS(ToolAxisSwarfDirection)
public:
    static constexpr int ArrowCount = 4;

    // Arrow `index` (0 to 3), null before the form made it.
    VectorHandle* GetArrow(int index) const;
    Velkor::UICOMP_double* GetTiltAngle() const { return m_swarfTiltAngle; }

private:
    void PlaceArrowsOnGrid(Velkor::DPM* driveMethod);
    void PickArrow(const Velkor::OM::Object* child);
};

} // namespace Velkor::CamUI
