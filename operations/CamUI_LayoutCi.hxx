// The "Save Layout/Layer" block that group and operation dialogs embed:
// whether layer settings are saved, the layout name and the save button, on
// the layout builder of the dialog's builder. The button saves the view of
// the parameter object as a layout of the work part under a checked name.
#pragma once

#include <string>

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

    // Whether a layout may be saved under the name, after telling the user
    // why not or asking before a user layout is replaced. The name is cut to
    // the longest a layout name may be and takes what the host validated.
    bool ValidateLayoutName(std::string& name);

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    Velkor::OM::UpdateResult update() override;

private:
    void SaveLayout(Velkor::OM::tag_t builder);
    // "CAM.LayoutCiBuilder" 4; a refusal is reported and the field shows the builder's name.
    void StoreLayoutName(Velkor::OM::tag_t builder, const char* name);
};

} // namespace Velkor::CamUI
