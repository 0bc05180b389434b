// The page of a move that turns the tool about its axis by an angle.
#pragma once

#include "CamUI_RotaryToolAxisMove_SchemaRegistrant.hxx"
#include "pathedit/CamUI_Move.hxx"

namespace Velkor::CamUI {

class RotaryToolAxisMove : public Move {
    CAMUI_CLASS(RotaryToolAxisMove)
public:
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
