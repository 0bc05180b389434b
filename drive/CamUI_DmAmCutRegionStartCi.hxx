// "Cut Region Start Points" of area milling: "##23Custom" or "Automatic",
// and for custom start points "Add", "Select" (or "Reselect" once there are
// points) and "Display", which pick and show the drive method's start points.
#pragma once

#include "CamUI_DmAmCutRegionStartCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

enum CutRegionStart : int { CustomStartPoints = 0, AutomaticStartPoints = 1 };

class DmAmCutRegionStartCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmAmCutRegionStartCi)
public:
    // With a builder: keep it, init on it, post_init; else the panel stays empty.
    void InitCreate(Velkor::CamBuilder::DmAmBuilder* builder);

    void SetCompSensitivity() override;

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_label* GetLabel() const { return m_amCutRegionStartLabel; }
    Velkor::UICOMP_enum* GetStartComp() const { return m_amCutRegionStartEnum; }
    Velkor::UICOMP_button* GetAddButton() const { return m_amCutRegionStartAdd; }
    Velkor::UICOMP_button* GetSelectButton() const { return m_amCutRegionStartSelect; }
    Velkor::UICOMP_button* GetDisplayButton() const { return m_amCutRegionStartDisplay; }

private:
    void Add(Velkor::CamBuilder::DmAmBuilder* builder);
    void Select(Velkor::CamBuilder::DmAmBuilder* builder);
    void Display(Velkor::CamBuilder::DmAmBuilder* builder);
    // The user picks points; the dialog then only validates on OK and is rebuilt.
    void PickAndRebuild(Velkor::CamBuilder::DmAmBuilder* builder);
    // -2 when the user agrees to lose the start points (or there are none), 0 without area milling.
    int ConfirmReplacement(Velkor::CamBuilder::DmAmBuilder* builder);
};

} // namespace Velkor::CamUI
