// The "Preview" group that drives the IPreview of the dialog owning it.
#pragma once

#include "CamUI_PreviewBlock_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class PreviewBlock : public Velkor::UICOMP {
    CAMUI_CLASS(PreviewBlock)
public:
    void InitCreate();

    virtual void SetDynamicValue(bool value);
    virtual bool AskDynamicValue();
    virtual void SetDynamicVisibility(bool visible);
    virtual void SetShowResultVisibility(bool visible);
    virtual void SetShowResultSensitivity(bool sensitive);
    virtual bool AskShowResultSensitivity();
    virtual void SetExpanded(bool expanded);

    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    bool IsDynamicPreviewEnabled() const { return m_dynamicPreviewEnabled; }
    void SetDynamicPreviewEnabled(bool enabled) { set_m_dynamicPreviewEnabled(enabled); }
    // The dynamic toggle, which keeps its value while the dynamics are hidden.
    Velkor::UICOMP_toggle* GetDynamicToggle() const { return m_toggle; }

private:
    void CreateComponent();
};

} // namespace Velkor::CamUI
