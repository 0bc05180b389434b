// The "User Defined Events" move page: a move that inserts post-processor
// events into the tool path, edited with the events editor of the
// operation dialogs. It has no motion of its own: the Motion group stays
// hidden.
#pragma once

#include "CamUI_Ude_SchemaRegistrant.hxx"
#include "pathedit/CamUI_Move.hxx"

namespace Velkor::CamBuilder {
class UdeMoveBuilder;
class UdeSet;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class Ude : public Move {
    CAMUI_CLASS(Ude)
public:
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

private:
    Velkor::CamBuilder::UdeMoveBuilder* UdeBuilder() const;
    // The move's event set, through the journal; null when refused.
    Velkor::CamBuilder::UdeSet* EventSet() const;
};

} // namespace Velkor::CamUI
