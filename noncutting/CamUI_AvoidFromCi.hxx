// The from point panel: one inner avoidance point panel titled "From Point".
#pragma once

#include "CamUI_AvoidFromCi_SchemaRegistrant.hxx"
#include "noncutting/CamUI_AvoidCi.hxx"

namespace Velkor::CamUI {

class AvoidFromCi : public AvoidCi {
    CAMUI_CLASS(AvoidFromCi)
public:
    void InitCreate(Velkor::CamBuilder::AvoidCiBuilder* builder);

    // Only the inner panel is shown; it handles its own widgets' events.
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
