// A text of a parameter object, local or inherited. It needs its builder
// from creation on; created without one it has no widgets.
#pragma once

#include "framework/CamUI_InheritableComp.hxx"
#include "frameset/Keystroke.hxx"

namespace Velkor {
class UICOMP_string;
}

namespace Velkor::CamBuilder {
class InheritableTextBuilder;
}

namespace Velkor::CamUI {

class CAMUI_EXPORT InheritableText : public InheritableComp, public Velkor::UIFWHelper::IKeystrokeObserver {
    CAMUI_CLASS(InheritableText)
public:
    void InitCreate(char* label, Velkor::CamBuilder::InheritableTextBuilder* builder);

    virtual void SetLabel(const char* label);
    // Shows the text as local; the builder is not written.
    virtual void SetValue(const char* text);
    virtual Velkor::UICOMP_string* GetTextComp();
    virtual void SetAttachments();

    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    void OnKeystroke(const Velkor::UICOMP* widget) override;

private:
    void ShowHeldValue() override;
    Velkor::CamBuilder::InheritableTextBuilder* Builder() const;
};

} // namespace Velkor::CamUI
