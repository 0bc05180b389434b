// The tool change block: a controlling toggle and the fields that depend on
// it. Only what the operation dialog uses is here so far.
#pragma once

#include "CamUI_ToolChangeCi_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class ToolChangeCi : public Velkor::UICOMP {
    CAMUI_CLASS(ToolChangeCi)
public:
    void InitCreate(Velkor::PARAM* operation, Velkor::CamBuilder::ToolChangeCiBuilder* builder);
    // Shows the dependent fields exactly while the toggle is on.
    virtual void UpdateDependentVisibility();

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_toggle* GetToggle() const { return m_toolChangeToggle; }
    Velkor::UICOMP_group* GetDependentGroup() const { return m_dependentGroup; }
};

} // namespace Velkor::CamUI
