// "##69Stock": the part stock of a probing move, bound to its stock builder.
#pragma once

#include "CamUI_ProbeStockItems_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class ProbeStockItems : public Velkor::UICOMP {
    CAMUI_CLASS(ProbeStockItems)
public:
    void InitCreate(Velkor::CamBuilder::ProbeStockParametersBuilder* builder);

    virtual void SetComponentExpanded(bool expanded);

    Velkor::UICOMP_group* GetGroup() const { return m_stockSettings; }

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
