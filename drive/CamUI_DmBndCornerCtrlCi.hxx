// "Corners" of the boundary drive, which runs the host's corner-control
// menu and rebuilds the dialog, and "Add Fillets at". The class is
// registered, but no dialog of the library creates it.
#pragma once

#include "CamUI_DmBndCornerCtrlCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamBuilder {
class DmBndBuilder;
}

namespace Velkor::CamUI {

class DmBndCornerCtrlCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmBndCornerCtrlCi)
public:
    // For a host that creates the panel by class name: as the other
    // boundary panels, on a builder that holds a parameter object.
    void InitCreate(Velkor::CamBuilder::DmBndBuilder* builder);

    void SetCompSensitivity() override;
    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_button* GetButton() const { return m_bndCornerControl; }
    Velkor::UICOMP_enum* GetFilletComp() const { return m_bndCornerControlEnum; }
};

} // namespace Velkor::CamUI
