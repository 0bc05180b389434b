// "Motion Output Type" of a wire-EDM operation or geometry group: lines
// only, or circles too.
#pragma once

#include "CamUI_WedmArcOutputTypeCi_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class WedmArcOutputTypeCi : public CamCiBaseComp {
    CAMUI_CLASS(WedmArcOutputTypeCi)
public:
    enum OutputType : int { LinearOnly = 0, Circular = 1 };

    // Keeps the builder; only with its parameter object init and post_init
    // run, else the panel has no option menu, counts no item and ignores events.
    void InitCreate(Velkor::CamBuilder::WedmArcOutputTypeCiBuilder* builder);

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetOutputTypeComp() const { return m_arcOutputType; }
};

} // namespace Velkor::CamUI
