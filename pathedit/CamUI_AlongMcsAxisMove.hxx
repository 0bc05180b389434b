// The "Move along MCS Axis" page: distances along the X, Y and Z axes of the
// machine coordinate system, in a "Coordinates" group above the Motion group.
#pragma once

#include "CamUI_AlongMcsAxisMove_SchemaRegistrant.hxx"
#include "pathedit/CamUI_Move.hxx"

namespace Velkor::CamUI {

class AlongMcsAxisMove : public Move {
    CAMUI_CLASS(AlongMcsAxisMove)
public:
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
