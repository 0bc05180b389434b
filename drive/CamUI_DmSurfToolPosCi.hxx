// "Tool Position" on the surface-area drive surfaces ("##13On" or "Tanto"),
// bound to its builder. A scallop-height stepover needs "Tanto".
#pragma once

#include "CamUI_DmSurfToolPosCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

enum SurfaceToolPosition : int { ToolPositionOn = 0, ToolPositionTanto = 1 };

class DmSurfToolPosCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmSurfToolPosCi)
public:
    void InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::DmSurfBuilder* builder);

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetToolPositionComp() const { return m_dmSurfToolPos; }
};

} // namespace Velkor::CamUI
