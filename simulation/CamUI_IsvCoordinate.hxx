// The coordinate readouts of the simulation control panel: the tool with the
// rotary axis angles ("Tool ABC"), the tool with its axis vector ("Tool IJK"),
// or the machine axes by name ("Machine").
#pragma once

#include "CamUI_IsvCoordinate_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class IsvCoordinate : public Velkor::UICOMP {
    CAMUI_CLASS(IsvCoordinate)
public:
    enum Mode : int { ToolAbc = 0, ToolIjk = 1, MachineAxes = 2 };

    void InitCreate(Velkor::CamBuilder::IsvControlPanelBuilder* builder);

    // Writes every label for the mode the simulation options hold.
    void Redraw();
    // After the panel made a new simulation manager, whose options start
    // afresh: the options take the mode "Display Coordinates" shows, then Redraw.
    void ReapplyChoice();
    int GetRows() const { return m_rows; }
    // The label of `column` (0, 1) in `row`, null outside the table.
    Velkor::UICOMP_label* Label(int row, int column) const;

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
