// The stand-alone plane dialog, run by class name on plane initial data;
// after OK the data hold the plane the user accepted.
#pragma once

#include "CamUI_CamPlaneDialog_SchemaRegistrant.hxx"
#include "blocks/Plane.hxx"

namespace Velkor::CamUI {

class CamPlaneDialog : public Velkor::UICOMP_plane_dialog {
    CAMUI_CLASS(CamPlaneDialog)
public:
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    Velkor::OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
