// The "Display Options" dialog of a display-options builder: how the tool
// and the path are shown.
#pragma once

#include "CamUI_DisplayOptions_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class DisplayOptions : public Velkor::UICOMP {
    CAMUI_CLASS(DisplayOptions)
public:
    // The silhouette panel stands beside the path panel for the silhouette types only.
    virtual void UpdateSilhouetteVisibility();

    void set_default_configuration() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    Velkor::OM::UpdateResult update() override;
    int on_apply() override;
};

} // namespace Velkor::CamUI
