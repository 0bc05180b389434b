// A label over display, specify and information buttons. The host creates the
// widgets as owned attributes; the library gives it no initialisation.
#pragma once

#include "CamUI_SmartActionCi_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class SmartActionCi : public Velkor::UICOMP {
    CAMUI_CLASS(SmartActionCi)
public:
    virtual void SetAttachments();

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

private:
    // Label, display, specify and information, whichever exist, in that order.
    int Widgets(Velkor::UICOMP* (&widgets)[4]) const;
};

} // namespace Velkor::CamUI
