// "Cut Order" of blade finishing ("Level First", "Depth First"), bound to the
// milling cut parameters.
#pragma once

#include "CamUI_BladeFinishCutOrderCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class BladeFinishCutOrderCi : public SCDriveMethodCi {
    CAMUI_CLASS(BladeFinishCutOrderCi)
public:
    // With cut parameters that hold their parameter object: keep them, init
    // on the parameter object, post_init.
    void InitCreate(Velkor::CamBuilder::MillCutParameters* cut);

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetCutOrderComp() const { return m_cutOrder; }
};

} // namespace Velkor::CamUI
