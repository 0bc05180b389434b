// "Cut Regions" of the boundary drive: "Options" runs the host's sub-dialog
// of start points and display options and takes its choices into the
// builder, "Display" computes and shows the drive method's cut regions.
#pragma once

#include "CamUI_DmBndCutRegionParmsCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmBndCutRegionParmsCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmBndCutRegionParmsCi)
public:
    // The parameters the "Options" sub-dialog writes into the operation.
    enum OptionParameter : int {
        CustomStartParameter = 1730,
        DisplayToolEndParameter = 1731,
        DisplayToolEndProjectionParameter = 1732,
        DisplayContactParameter = 1733,
        DisplayContactNormalParameter = 1734,
    };

    void InitCreate(Velkor::CamBuilder::DmBndBuilder* builder);

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_label* GetLabel() const { return m_bndCutRegionParamLabel; }
    Velkor::UICOMP_button* GetOptionsButton() const { return m_bndCutRegionParamOption; }
    Velkor::UICOMP_button* GetDisplayButton() const { return m_bndCutRegionParamDisplay; }

private:
    void RunOptions(Velkor::CamBuilder::DmBndBuilder* builder);
    void Display(Velkor::CamBuilder::DmBndBuilder* builder);
};

} // namespace Velkor::CamUI
