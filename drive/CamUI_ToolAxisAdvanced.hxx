// The blade tool-axis dialog ("Automatic", "Follow Blade UV"): the tilt
// clearance, the lead or lag at the blade edges and, for blade rough and
// hub finish, how the initial axis is positioned; a preview shows the axes
// the operation computes.
#pragma once

#include "CamUI_ToolAxisAdvanced_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "framework/CamUI_IPreview.hxx"

namespace Velkor {
class JAX_BASE_BUILDER;
class PARAM;
namespace CamBuilder {
class ToolAxisAdvanced;
}
} // namespace Velkor

namespace Velkor::CamUI {

class ToolAxisAdvanced : public CamCiBaseComp, public IPreview {
    CAMUI_CLASS(ToolAxisAdvanced)
public:
    virtual void SetCompSensitivity();

    Velkor::OM::UpdateResult update() override;
    int on_apply() override;
    void on_cancel() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    const char* ask_memory_token() override;

    void DisplayPreview() override;
    void DeletePreview() override;

    Velkor::CamBuilder::ToolAxisAdvanced* AdvancedBuilder() const;
    Velkor::UICOMP_double* GetTiltAngle() const { return m_tiltAngle; }
    Velkor::UICOMP_double* GetLeadingAngle() const { return m_leadingAngle; }
    Velkor::UICOMP_double* GetSplitterAngle() const { return m_splitterAngle; }
    Velkor::UICOMP_double* GetTrailingAngle() const { return m_trailingAngle; }
    Velkor::UICOMP_enum* GetRotateAbout() const { return m_rotateAbout; }
    Velkor::UICOMP_group* GetInitialGroup() const { return m_initialGroup; }
    PreviewBlock* GetPreviewBlock() const { return m_previewBlock; }
};

// Shared by the blade tool-axis dialogs: validates the builder on OK; a
// Cancel lets go of the geometry the operation loaded for the dialog.
int ApplyBladeAxisDialog(Velkor::JAX_BASE_BUILDER* builder);
void UnloadBladeAxisGeometry(Velkor::PARAM* param);

} // namespace Velkor::CamUI
