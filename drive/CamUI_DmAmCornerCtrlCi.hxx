// The button "Corners" of area milling: it runs the host's corner-control
// menu on the operation and rebuilds the dialog. The class is registered, but
// no dialog of the library creates it.
#pragma once

#include "CamUI_DmAmCornerCtrlCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamBuilder {
class DmAmBuilder;
}

namespace Velkor::CamUI {

class DmAmCornerCtrlCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmAmCornerCtrlCi)
public:
    // For a host that creates the panel by class name: as the other
    // area-milling panels, with a builder only.
    void InitCreate(Velkor::CamBuilder::DmAmBuilder* builder);

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_button* GetButton() const { return m_amCornerCtrl; }
};

} // namespace Velkor::CamUI
