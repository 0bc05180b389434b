// The tool display panel: how the tool is drawn along a path, and how often.
#pragma once

#include "CamUI_DisplayTool_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class DisplayTool : public CamCiBaseComp {
    CAMUI_CLASS(DisplayTool)
public:
    // The creation body of the display panels: nothing at all without data.
    static void InitCreate(Velkor::UICOMP* component, Velkor::OM::MethodicObject* data);

    virtual void UpdateFrequencyVisibility();
    virtual void SetOptionVisibility(int index, bool visible);

    Velkor::OM::UpdateResult update() override;
    void set_default_configuration() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
