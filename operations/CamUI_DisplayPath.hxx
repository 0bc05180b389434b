// The path display panel: how the path is drawn and how fast it replays.
#pragma once

#include "CamUI_DisplayPath_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class DisplayPath : public CamCiBaseComp {
    CAMUI_CLASS(DisplayPath)
public:
    // The path display choice's current value (0 without the choice).
    virtual int GetPathDisplayType();

    Velkor::OM::UpdateResult update() override;
    void set_default_configuration() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

// Path display types drawn as a silhouette of the tool.
bool IsSilhouettePathDisplay(int type);

} // namespace Velkor::CamUI
