// The swarf-blade tool-axis dialog: the tilt clearance angle of the blade
// tool axis, its widgets made by the host from the attribute table.
#pragma once

#include "CamUI_ToolAxisSwarfBlade_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "framework/CamUI_IPreview.hxx"

namespace Velkor::CamUI {

class ToolAxisSwarfBlade : public CamCiBaseComp, public IPreview {
    CAMUI_CLASS(ToolAxisSwarfBlade)
public:
    void set_default_configuration() override;
    int on_apply() override;
    void on_cancel() override;

    // The swarf blade shows no preview of its own.
    void DisplayPreview() override {}
    void StaticPreview() override {}
    void DeletePreview() override {}

    Velkor::UICOMP_double* GetTiltAngle() const { return m_tiltAngle; }
    Velkor::UICOMP_group* GetGroup() const { return m_group; }
    PreviewBlock* GetPreviewBlock() const { return m_previewBlock; }
};

} // namespace Velkor::CamUI
