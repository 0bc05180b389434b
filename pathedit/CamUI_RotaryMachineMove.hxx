// The page of a move that turns the machine's A, B and C axes to absolute
// or relative angles, shown in degrees and held by the builder in radians.
#pragma once

#include "CamUI_RotaryMachineMove_SchemaRegistrant.hxx"
#include "pathedit/CamUI_Move.hxx"

namespace Velkor::CamUI {

class RotaryMachineMove : public Move {
    CAMUI_CLASS(RotaryMachineMove)
public:
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
