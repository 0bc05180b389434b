// "Path Generation": display settings while the host generates a tool path,
// with replay, list and uncut-region actions.
#pragma once

#include "CamUI_Pause_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class Pause : public Velkor::UICOMP {
    CAMUI_CLASS(Pause)
public:
    virtual void UpdateVisibility();
    virtual void CreateWidgets();

    const char* ask_help_context() override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
