// The paint panel: feed rates in colour and direction arrows along the path.
#pragma once

#include "CamUI_DisplayPaint_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class DisplayPaint : public CamCiBaseComp {
    CAMUI_CLASS(DisplayPaint)
public:
    void set_default_configuration() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
