// The button "More Drive Parameters" of area milling: it runs the host's
// sub-dialog of region connection and finish pass on the operation, as the
// drive method offers them, and rebuilds the dialog.
#pragma once

#include "CamUI_DmAmMoreParmsCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmAmMoreParmsCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmAmMoreParmsCi)
public:
    // The drive method's parameter that decides what the sub-dialog offers.
    static constexpr int OfferedItemsParameter = 1713;

    // With a builder: keep it, init on it, post_init; else the panel stays empty.
    void InitCreate(Velkor::CamBuilder::DmAmBuilder* builder);

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_button* GetButton() const { return m_amMoreParms; }

private:
    void RunMoreParameters(Velkor::CamBuilder::DmAmBuilder* builder);
};

} // namespace Velkor::CamUI
