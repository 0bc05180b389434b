// "Cut Region Display Options" of the boundary drive: four toggles bound to
// the builder's display flags.
#pragma once

#include "CamUI_DmBndCutRegionDispCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmBndCutRegionDispCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmBndCutRegionDispCi)
public:
    void InitCreate(Velkor::CamBuilder::DmBndBuilder* builder);

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_toggle* GetToolEndComp() const { return m_bndCutRegionDisplayToolEnd; }
    Velkor::UICOMP_toggle* GetContactPointComp() const { return m_bndCutRegionDisplayContactPoint; }
    Velkor::UICOMP_toggle* GetContactNormalComp() const { return m_bndCutRegionDisplayContactNormal; }
    Velkor::UICOMP_toggle* GetToolProjectionComp() const { return m_bndCutRegionDisplayToolProjection; }
};

} // namespace Velkor::CamUI
