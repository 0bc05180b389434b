// The block of a rotary point move on its tool-positioning builder: a hidden
// point and "Alternate Solution", which cycles through the machine's
// alternative solutions for the point and tool axis.
#pragma once

#include "CamUI_ToolPositioning_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class ToolPositioning : public Velkor::UICOMP {
    CAMUI_CLASS(ToolPositioning)
public:
    // Without a builder the block stays empty.
    void InitCreate(Velkor::CamBuilder::ToolPositioningBuilder* builder);

    // "Alternate Solution" is sensitive when the builder reports several
    // positions (asked only with `askBuilder`; else it turns insensitive).
    virtual void SetAlternateSensitivity(bool askBuilder);

    Velkor::CamBuilder::ToolPositioningBuilder* GetToolPositioningBuilder() const { return m_builder; }

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    const char* AskBlockName() override;

private:
    void ShowPositionMarkers(bool show);
};

} // namespace Velkor::CamUI
