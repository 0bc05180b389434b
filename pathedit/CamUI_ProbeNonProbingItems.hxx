// "Protected Moves": the standoff and clearance distances of a probing move,
// how it approaches and departs, and what a collision raises.
#pragma once

#include "CamUI_ProbeNonProbingItems_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class ProbeNonProbingItems : public Velkor::UICOMP {
    CAMUI_CLASS(ProbeNonProbingItems)
public:
    void InitCreate(Velkor::CamBuilder::ProbeProtectedParametersBuilder* builder);

    virtual void SetComponentExpanded(bool expanded);
    // Expands the protected settings group, which is never made: nothing happens.
    virtual void SetProtectedExpanded(bool expanded);
    virtual void SetClearanceDistanceVisibility(bool visible);

    Velkor::UICOMP_group* GetGroup() const { return m_nonProbingSettings; }

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
