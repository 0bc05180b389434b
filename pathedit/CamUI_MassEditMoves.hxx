// "Edit Multiple Moves": the motion type and the feed of several selected
// moves changed at once. The host hands it a feed data of the values the
// moves share; every change goes straight into it, and the host applies it
// to the moves after OK. Opened without a data object, it has no widgets.
#pragma once

#include "CamUI_MassEditMoves_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class MassEditMoves : public Velkor::UICOMP {
    CAMUI_CLASS(MassEditMoves)
public:
    // Shows the feed data's values in the widgets.
    virtual void InitComponentValues();
    // The two lists, the custom feed rate and their group, then their values.
    virtual void CreateComponents();

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
