// Two lengths of a parameter object that share one Local/Inherited pop-up,
// such as an inside and an outside tolerance.
#pragma once

#include "framework/CamUI_InheritableComp.hxx"
#include "frameset/Keystroke.hxx"

namespace Velkor {
class UICOMP_double;
}

namespace Velkor::CamBuilder {
class Inheritable2dLength;
}

namespace Velkor::CamUI {

class CAMUI_EXPORT Inheritable2dLength : public InheritableComp, public Velkor::UIFWHelper::IKeystrokeObserver {
    CAMUI_CLASS(Inheritable2dLength)
public:
    void InitCreate(char* label0, char* label1, Velkor::CamBuilder::Inheritable2dLength* builder);

    // A missing text leaves its title.
    virtual void SetLabels(const char* label0, const char* label1);
    virtual void SetValues(double first, double second);
    // Binds the field to another builder; a null one is ignored.
    virtual void SetInheritBuilder(Velkor::CamBuilder::Inheritable2dLength* builder);
    // 0 or 1 for the length that has the keyboard focus, else -1.
    virtual int GetKeyboardFocusIndex();
    virtual void CreateComponents();
    virtual void SetAttachments();

    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    const char* AskBlockName() override;
    void OnKeystroke(const Velkor::UICOMP* widget) override;

    Velkor::UICOMP_double* GetDoubleValue0() const { return m_doubleValue0; }
    Velkor::UICOMP_double* GetDoubleValue1() const { return m_doubleValue1; }

private:
    void ShowHeldValue() override;
    Velkor::CamBuilder::Inheritable2dLength* Builder() const;
    void ShowFromBuilder(Velkor::CamBuilder::Inheritable2dLength* builder);
};

} // namespace Velkor::CamUI
