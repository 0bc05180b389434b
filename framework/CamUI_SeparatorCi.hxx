// A separator item that customised item lists place.
#pragma once

#include "CamUI_Cstd_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class SeparatorCi : public Velkor::UICOMP {
    CAMUI_CLASS(SeparatorCi)
public:
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
