// The motion output type panel. Only what the operation dialog uses is here
// so far: the panel and its field-visibility operation.
#pragma once

#include "CamUI_ArcOutputTypeCi_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class ArcOutputTypeCi : public Velkor::UICOMP {
    CAMUI_CLASS(ArcOutputTypeCi)
public:
    void InitCreate(Velkor::CamBuilder::ArcOutputTypeCiBuilder* builder);
    // Shows the fields of the chosen output type.
    virtual void UpdateFieldVisibility();

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
