// "Wire Status Control" of a wire-EDM operation or geometry group: where the
// wire status is controlled (at the approach, the departure, both, neither).
#pragma once

#include "CamUI_WedmStatusControlCi_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class WedmStatusControlCi : public CamCiBaseComp {
    CAMUI_CLASS(WedmStatusControlCi)
public:
    enum StatusControl : int { NoControl = 0, ApproachOnly = 1, DepartureOnly = 2, ApproachAndDeparture = 3 };

    // Keeps the builder; only with its parameter object init and post_init
    // run, else the panel has no option menu, counts no item and ignores events.
    void InitCreate(Velkor::CamBuilder::WedmStatusControlCiBuilder* builder);

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetStatusControlComp() const { return m_wedmStatusControl; }
};

} // namespace Velkor::CamUI
