// The "Rounding" menu: whether and to how many places a point is rounded, on
// a round-point builder that it edits through the journal.
#pragma once

#include "CamUI_RoundPoint_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class RoundPoint : public Velkor::UICOMP {
    CAMUI_CLASS(RoundPoint)
public:
    void InitCreate(Velkor::CamBuilder::RoundPointBuilder* builder);

    Velkor::UICOMP_enum* GetMenu() const { return m_decimals; }

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
