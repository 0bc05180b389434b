// "Probe Control": the print increment, the offsets, overtravel, feedback
// and experience value a probing move outputs (each behind its output
// toggle) and the output adjustment.
#pragma once

#include "CamUI_ProbeControlItems_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class ProbeControlItems : public Velkor::UICOMP {
    CAMUI_CLASS(ProbeControlItems)
public:
    void InitCreate(Velkor::CamBuilder::ProbeControlParametersBuilder* builder);

    virtual void SetComponentExpanded(bool expanded);
    virtual void SetAdjustmentVisibility(bool visible);
    // The Adjust row; the Overtravel row follows whichever row is shown above it.
    virtual void SetAdjustVisibility(bool visible);

    Velkor::UICOMP_group* GetGroup() const { return m_controlItems; }

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
