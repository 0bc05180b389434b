// The "Spiral Center Point" of the spiral drive method: the point field, and
// on a row above it "Select", which lets the user pick the centre the
// operation keeps, and "Display", which marks that centre.
#pragma once

#include "CamUI_DmSpiralCenterCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmSpiralCenterCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmSpiralCenterCi)
public:
    // With a builder: keep it, init on it, post_init; else the panel stays empty.
    void InitCreate(Velkor::CamBuilder::DmSpiralBuilder* builder);

    // Makes the point field on the operation's centre point while the drive method is spiral.
    virtual void CreateCenterPointComp();

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_label* GetTitle() const { return m_dmSpiralCenterTitle; }
    Velkor::UICOMP_button* GetSelectButton() const { return m_dmSpiralCenterSelect; }
    Velkor::UICOMP_button* GetDisplayButton() const { return m_dmSpiralCenterDisplay; }
    Velkor::UICOMP_point* GetPointComp() const { return m_dmSpiralPoint; }

private:
    void SelectCenter(Velkor::CamBuilder::DmSpiralBuilder* builder);
    void DisplayCenter(Velkor::CamBuilder::DmSpiralBuilder* builder);
};

} // namespace Velkor::CamUI
