// "Drive Mode" of blend finishing: the blend between blade and hub is driven
// along the lower blend edge, or by a reference tool of a diameter with
// overlaps on hub and blade. The dialog asks it for the mode when it
// arranges the cut band.
#pragma once

#include "CamUI_DriveMode_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DriveMode : public SCDriveMethodCi {
    CAMUI_CLASS(DriveMode)
public:
    enum Mode : int { LowerBlendEdge = 0, ReferenceTool = 1 };

    // With a builder that holds its parameter object: the four widgets on
    // it, init on the parameter object, post_init, the fields of the mode.
    void InitCreate(Velkor::CamBuilder::DriveModeBuilder* builder);

    void SetCompSensitivity() override;
    // The value "Drive Mode" shows.
    virtual int AskDriveMode();

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetDriveModeComp() const { return m_driveMode; }
    Velkor::UICOMP_double* GetReferenceToolDiameter() const { return m_refToolDiameter; }
    InheritableDouble* GetFloorOverlap() const { return m_floorOverlap; }
    InheritableDouble* GetWallOverlap() const { return m_wallOverlap; }
};

} // namespace Velkor::CamUI
