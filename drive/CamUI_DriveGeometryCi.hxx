// "Specify Drive Geometry" of the surface-contour dialog: select or edit the
// operation's drive geometry, and display it. The host's older dialogs do
// the selection unless the surface-contour builder offers a drive-geometry
// builder (and the host does not ask for the older dialogs).
#pragma once

#include "CamUI_DriveGeometryCi_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class DriveGeometryCi : public Velkor::UICOMP {
    CAMUI_CLASS(DriveGeometryCi)
public:
    enum Action : int { SelectAction = 1, DisplayAction = 2 };

    // With a parameter object: keep it, make the row, post_init.
    void InitCreate(Velkor::PARAM* param);

    // The row's buttons from the operation's processor and its drive geometry.
    virtual void SetCompSensitivity();
    virtual void SetSelBtnIcon(const char* icon);

    Velkor::OM::UpdateResult update() override;

    GeometryItems* GetGeometryRow() const { return m_driveGeomItems; }
    Velkor::PARAM* GetParamObject() const { return m_paramObject; }

private:
    void SelectOrEdit();
    void Display();
};

} // namespace Velkor::CamUI
