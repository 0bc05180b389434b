// "Surface Offset" of the surface-area drive surfaces, an inheritable value.
#pragma once

#include "CamUI_DmSurfDriveStockCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmSurfDriveStockCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmSurfDriveStockCi)
public:
    void InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::DmSurfBuilder* builder);

    // The value writes its own inheritable builder: nothing to handle.
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    InheritableDouble* GetSurfaceOffset() const { return m_dmSurfDriveStk; }
};

} // namespace Velkor::CamUI
