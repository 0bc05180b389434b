// The return point panel: one inner avoidance point panel titled "Return Point".
#pragma once

#include "CamUI_AvoidReturnCi_SchemaRegistrant.hxx"
#include "noncutting/CamUI_AvoidCi.hxx"

namespace Velkor::CamUI {

class AvoidReturnCi : public AvoidCi {
    CAMUI_CLASS(AvoidReturnCi)
public:
    void InitCreate(Velkor::CamBuilder::AvoidCiBuilder* builder);

    // Only the inner panel is shown; it handles its own widgets' events.
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
