// "Cut Regions" of area milling: "Options" runs the host's cut-region
// sub-dialog on the operation, "Display" shows the drive method's cut regions.
#pragma once

#include "CamUI_DmAmCutRegionParmsCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmAmCutRegionParmsCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmAmCutRegionParmsCi)
public:
    static constexpr int CutRegionStartItem = 108;

    // With a builder: keep it, init on it, post_init; else the panel stays empty.
    void InitCreate(Velkor::CamBuilder::DmAmBuilder* builder);

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_label* GetLabel() const { return m_amCutRegionParmsLabel; }
    Velkor::UICOMP_button* GetOptionsButton() const { return m_amCutRegionParmsOptions; }
    Velkor::UICOMP_button* GetDisplayButton() const { return m_amCutRegionParmsDisplay; }

private:
    void RunOptions(Velkor::CamBuilder::DmAmBuilder* builder);
    void Display(Velkor::CamBuilder::DmAmBuilder* builder);
};

} // namespace Velkor::CamUI
