// "Part Containment" ("##29Off", "Largest Loop", "All Loops") of the
// boundary drive: a change goes to the drive-method object and rebuilds the
// dialog; "Edit" and "Display" build the part's containment loops and edit
// or show them. Not offered for the variable-axis operation type (211).
#pragma once

#include "CamUI_DmBndUsePartCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmBndUsePartCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmBndUsePartCi)
public:
    // The operation type without part containment.
    static constexpr int VariableAxisOperationType = 211;

    void InitCreate(Velkor::CamBuilder::DmBndBuilder* builder);

    void SetCompSensitivity() override;
    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetContainmentComp() const { return m_bndUsePartEnum; }
    Velkor::UICOMP_button* GetEditButton() const { return m_bndUsePartEditButton; }
    Velkor::UICOMP_button* GetDisplayButton() const { return m_bndUsePartDisplayButton; }

private:
    void ChangeContainment(Velkor::CamBuilder::DmBndBuilder* builder);
    // mode 0 "Edit", 1 "Display".
    void RunContainment(Velkor::CamBuilder::DmBndBuilder* builder, int mode);
};

} // namespace Velkor::CamUI
