// "Cut Region Start Points" of the boundary drive: "##24Custom" or
// "Automatic", and for custom start points "Add", "Select" (or "Reselect"
// once there are points) and "Display", which pick and show the drive
// method's start points.
#pragma once

#include "CamUI_DmBndCutRegionStartCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmBndCutRegionStartCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmBndCutRegionStartCi)
public:
    void InitCreate(Velkor::CamBuilder::DmBndBuilder* builder);

    void SetCompSensitivity() override;
    // The choice (the host's refresh) and its buttons again, after a host
    // dialog changed the builder's custom-start flag.
    void ShowHeldStart();

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_label* GetLabel() const { return m_bndCutRegionStartLabel; }
    Velkor::UICOMP_enum* GetStartComp() const { return m_bndCutRegionStartEnum; }
    Velkor::UICOMP_button* GetAddButton() const { return m_bndCutRegionStartAdd; }
    Velkor::UICOMP_button* GetSelectButton() const { return m_bndCutRegionStartSelect; }
    Velkor::UICOMP_button* GetDisplayButton() const { return m_bndCutRegionStartDisplay; }

private:
    void Add(Velkor::CamBuilder::DmBndBuilder* builder);
    void Select(Velkor::CamBuilder::DmBndBuilder* builder);
    void Display(Velkor::CamBuilder::DmBndBuilder* builder);
    void PickAndRebuild(Velkor::CamBuilder::DmBndBuilder* builder);
};

} // namespace Velkor::CamUI
