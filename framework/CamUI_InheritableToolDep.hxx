// A distance of a parameter object in part units or in percent of the tool,
// local or inherited.
#pragma once

#include "framework/CamUI_InheritableComp.hxx"
#include "frameset/Keystroke.hxx"

namespace Velkor {
class UICOMP_double;
class UICOMP_enum;
}

namespace Velkor::CamBuilder {
class InheritableToolDepBuilder;
}

namespace Velkor::CamUI {

class CAMUI_EXPORT InheritableToolDep : public InheritableComp, public Velkor::UIFWHelper::IKeystrokeObserver {
    CAMUI_CLASS(InheritableToolDep)
public:
    void InitCreate(char* label, Velkor::CamBuilder::InheritableToolDepBuilder* builder);

    virtual void SetLabel(const char* label);
    // Binds the field to another builder; a null one is ignored.
    virtual void SetInheritBuilder(Velkor::CamBuilder::InheritableToolDepBuilder* builder);
    virtual void CreateComponents();
    virtual void SetAttachments();

    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    const char* AskBlockName() override;
    void OnKeystroke(const Velkor::UICOMP* widget) override;

    Velkor::UICOMP_double* GetDoubleValue() const { return m_doubleValue; }
    // The unit: 0 part unit, 1 percent of the tool.
    Velkor::UICOMP_enum* GetIntent() const { return m_intent; }

private:
    void ShowHeldValue() override;
    Velkor::CamBuilder::InheritableToolDepBuilder* Builder() const;
    void ShowValue(double value);
    void ShowUnit(int unit);
};

} // namespace Velkor::CamUI
