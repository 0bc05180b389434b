// Partial: the "Specify Plane" block (a plane widget on a plane builder),
// only as far as the non-cutting move panels use it. The geometry
// subsystem's complete block, CamPlane, replaces it.
#pragma once

#include "CamUI_PartialCamPlane_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class PartialCamPlane : public CamCiBaseComp {
    CAMUI_CLASS(PartialCamPlane)
public:
    void InitCreate(Velkor::CamBuilder::CamPlane* builder);

    // The plane the widget holds now; 0 without a widget.
    Velkor::OM::tag_t AskPlaneTag() const;
    void SetStepStatus(int status);

    Velkor::OM::UpdateResult update() override;
    void set_handle_visibility(bool visible, bool active) override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_plane* GetPlaneWidget() const { return m_plane; }
};

} // namespace Velkor::CamUI
