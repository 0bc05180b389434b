// "Probing Parameters": the part stock, protected moves, tolerance and probe
// control panels of a generic motion operation's probing parameters
// builder, which the operation dialog opens by class name.
#pragma once

namespace Velkor::CamBuilder {
class ProbeParamsBuilder;
}

#include "CamUI_ProbeParams_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class ProbeParams : public Velkor::UICOMP {
    CAMUI_CLASS(ProbeParams)
public:
    Velkor::CamBuilder::ProbeParamsBuilder* GetBuilder() const { return m_builder; }
    ProbeStockItems* GetStockItems() const { return m_probeStockItems; }
    ProbeNonProbingItems* GetNonProbingItems() const { return m_probeNonProbingItems; }
    ProbeToleranceItems* GetToleranceItems() const { return m_probeToleranceItems; }
    ProbeControlItems* GetControlItems() const { return m_probeControlItems; }

    Velkor::OM::UpdateResult update() override;
    bool okay() override;
    int on_apply() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
