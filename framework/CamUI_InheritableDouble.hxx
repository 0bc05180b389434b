// A real value of a parameter object, local or inherited.
#pragma once

#include "framework/CamUI_InheritableComp.hxx"
#include "frameset/Keystroke.hxx"

namespace Velkor {
class UICOMP_double;
}

namespace Velkor::CamBuilder {
class InheritableDoubleBuilder;
}

namespace Velkor::CamUI {

class CAMUI_EXPORT InheritableDouble : public InheritableComp, public Velkor::UIFWHelper::IKeystrokeObserver {
    CAMUI_CLASS(InheritableDouble)
public:
    void InitCreate(char* label, Velkor::CamBuilder::InheritableDoubleBuilder* builder);

    virtual void SetLabel(const char* label);
    // Shows the value; the builder is not written and the pop-up not touched.
    virtual void SetValue(double value);
    // Binds the field to another builder; a null one is ignored.
    virtual void SetInheritBuilder(Velkor::CamBuilder::InheritableDoubleBuilder* builder);
    virtual void CreateComponents();
    virtual void SetAttachments();

    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    const char* AskBlockName() override;
    void OnKeystroke(const Velkor::UICOMP* widget) override;

    // True: value edits go through the journal; false: through the builder's own setter.
    bool IsLinkedToJA() const { return m_linkedToJA; }
    void SetLinkedToJA(bool linked) { set_m_linkedToJA(linked); }
    Velkor::UICOMP_double* GetDoubleValue() const { return m_doubleValue; }
    void SetDoubleValue(Velkor::UICOMP_double* widget) { set_m_doubleValue(widget); }

private:
    void ShowHeldValue() override;
    Velkor::CamBuilder::InheritableDoubleBuilder* Builder() const;
    bool WriteValue(double value);
};

} // namespace Velkor::CamUI
