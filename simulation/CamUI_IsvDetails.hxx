// The "Details" list of the simulation control panel: the messages of the
// run. Picking one jumps the simulation to its time; a button copies the
// list to the listing window.
#pragma once

#include "CamUI_IsvDetails_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class IsvDetails : public Velkor::UICOMP {
    CAMUI_CLASS(IsvDetails)
    // The panel switches the block's controls while a run goes on.
    friend class IsvControlPanel;
public:
    void InitCreate(Velkor::CamBuilder::IsvControlPanelBuilder* builder);

    Velkor::UICOMP_list_box* GetListBox() const { return m_listBox; }
    // What the simulation's message adder does: a line at `position` (-1:
    // the end), after which the last line is the selected, visible one.
    void InsertMessage(const char* text, int position);
    void SelectMessage(int index);

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
