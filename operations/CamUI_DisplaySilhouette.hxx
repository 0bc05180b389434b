// The silhouette panel: how wide a silhouette path is drawn, in percent of the tool.
#pragma once

#include "CamUI_DisplaySilhouette_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class DisplaySilhouette : public CamCiBaseComp {
    CAMUI_CLASS(DisplaySilhouette)
public:
    void set_default_configuration() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
