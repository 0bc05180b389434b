// An integer value of a parameter object, local or inherited.
#pragma once

#include "framework/CamUI_InheritableComp.hxx"
#include "frameset/Keystroke.hxx"

namespace Velkor {
class UICOMP_integer;
}

namespace Velkor::CamBuilder {
class InheritableIntBuilder;
}

namespace Velkor::CamUI {

class CAMUI_EXPORT InheritableInt : public InheritableComp, public Velkor::UIFWHelper::IKeystrokeObserver {
    CAMUI_CLASS(InheritableInt)
public:
    void InitCreate(char* label, Velkor::CamBuilder::InheritableIntBuilder* builder);

    virtual void SetLabel(const char* label);
    // Shows the value; the builder is not written and the pop-up not touched.
    virtual void SetValue(int value);
    virtual void CreateComponents();
    virtual void SetAttachments();

    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    const char* AskBlockName() override;
    void OnKeystroke(const Velkor::UICOMP* widget) override;

    Velkor::UICOMP_integer* GetIntValue() const { return m_intValue; }
    void SetIntValue(Velkor::UICOMP_integer* widget) { set_m_intValue(widget); }

private:
    void ShowHeldValue() override;
    Velkor::CamBuilder::InheritableIntBuilder* Builder() const;
};

} // namespace Velkor::CamUI
