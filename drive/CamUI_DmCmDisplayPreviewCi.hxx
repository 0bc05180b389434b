// "Display Start and End" of the contour profile, which shows where its cut
// starts and ends, and "Preview Path", which has the drive method make its
// path and shows it. Only the first is one of the dialog's items.
#pragma once

#include "CamUI_DmCmDisplayPreviewCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

struct UI_PARAM_s;

namespace Velkor::CamUI {

class DmCmDisplayPreviewCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmCmDisplayPreviewCi)
public:
    enum DisplayMode : int { StartAndEnd = 0, PathPreview = 1 };

    // With a parameter object: keep the builder, init on the parameter object, post_init.
    void InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::DmCmBuilder* builder);

    void SetCompSensitivity() override;

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_button* GetDisplayButton() const { return m_dmcmDisplay; }
    Velkor::UICOMP_button* GetPreviewButton() const { return m_dmcmPreviewPath; }

private:
    // Shows the start and end points or previews the path, once the drive
    // method has its part, walls and tool; else tells the user what is missing.
    void DisplayStartEndOrPreview(UI_PARAM_s* ui, DisplayMode mode);
    void PreviewContourPath(UI_PARAM_s* ui);
};

} // namespace Velkor::CamUI
