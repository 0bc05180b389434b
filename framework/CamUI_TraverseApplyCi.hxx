// A group with a list. The host creates the widgets as owned attributes; the
// library gives it no initialisation.
#pragma once

#include "CamUI_TraverseApplyCi_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class TraverseApplyCi : public Velkor::UICOMP {
    CAMUI_CLASS(TraverseApplyCi)
public:
    virtual void SetAttachments();

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
