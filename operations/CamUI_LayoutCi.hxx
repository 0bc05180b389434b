// The "Save Layout/Layer" block that group dialogs embed: whether layer
// settings are saved, the layout name and the save button, on the layout
// builder of the dialog's builder.
//
// Partial: the name and the toggle go into the builder; pressing "Save
// Layout/Layer" does not save a view layout yet (the name validation and
// the host's view-state saving are still to come).
#pragma once

#include "CamUI_LayoutCi_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class LayoutCi : public Velkor::UICOMP {
    CAMUI_CLASS(LayoutCi)
public:
    // Without a parameter object the block stays uninitialised and empty.
    void InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::LayoutCiBuilder* builder);

    Velkor::UICOMP_toggle* GetSaveSettingsToggle() const { return m_layoutSaveSettingsTog; }
    Velkor::UICOMP_string* GetLayoutString() const { return m_layoutString; }
    Velkor::UICOMP_button* GetSaveButton() const { return m_layoutSaveBtn; }

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    Velkor::OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
