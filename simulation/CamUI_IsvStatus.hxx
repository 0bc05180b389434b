// The "Status" rows of the simulation control panel: machine time, tool,
// speeds, feed, coolant and cutter compensation, each shown only when the
// control-panel builder asks for it and written by its row identifier.
#pragma once

#include "CamUI_IsvStatus_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class IsvStatus : public Velkor::UICOMP {
    CAMUI_CLASS(IsvStatus)
public:
    void InitCreate(Velkor::CamBuilder::IsvControlPanelBuilder* builder);

    // The row whose identifier is exactly `identifier`, or -1.
    int FindRow(const char* identifier) const;
    // The label of a row, null for none.
    Velkor::UICOMP_label* RowLabel(int row) const;
    // Writes the simulation time into the machine-time row.
    void UpdateTime();

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
