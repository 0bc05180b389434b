// Base of the inheritable value fields. A field shows one value of a
// parameter object beside the Local/Inherited pop-up and is bound to a host
// inheritable builder, which holds the value and whether it is inherited. A
// field writes every change into its builder itself, so its dialog never
// handles its events.
#pragma once

#include "CamUI_InheritableComps_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"
#include "scribe/Journal.hxx"

namespace Velkor {
class PARAM;
class UICOMP_double;
}

namespace Velkor::CamBuilder {
class InheritableBaseBuilder;
}

namespace Velkor::CamUI {

class Inheritance;

class InheritableComp : public Velkor::UICOMP {
    CAMUI_CLASS(InheritableComp)
public:
    virtual void SetInheritanceVisibility(bool show);

    Velkor::CamBuilder::InheritableBaseBuilder* GetCompBuilder() const { return m_builder; }
    void SetCompBuilder(Velkor::CamBuilder::InheritableBaseBuilder* builder) { set_m_builder(builder); }
    Inheritance* GetInheritance() const { return m_inheritance; }
    void SetInheritance(Inheritance* inheritance) { set_m_inheritance(inheritance); }
    // Set when the user types a value that differs from the committed one;
    // the owner reads and resets it.
    bool GetValueChanged() const { return m_valueChanged; }
    void SetValueChanged(bool changed) { set_m_valueChanged(changed); }
    // The owner's keystroke observer, an object that implements
    // Velkor::UIFWHelper::IKeystrokeObserver; the feed fields forward to it.
    void SetKeyStrokeObserver(Velkor::OM::Object* observer) { set_m_keyStrokeObserver(observer); }
    Velkor::OM::Object* GetKeyStrokeObserver() const { return m_keyStrokeObserver; }

protected:
    // The pop-up showing the builder's state from the start.
    void CreateInheritance(Velkor::PARAM* parent, int paramIndex, bool inherited);
    bool IsInheritanceEvent();
    int InheritanceSelection();
    // Shows Local without telling anyone and marks the typed change.
    void ShowTypedChange();
    // A keystroke in `own`: a typed number that differs from the committed
    // one by more than the number tolerance makes the value local.
    void NoteKeystroke(const Velkor::UICOMP* widget, const Velkor::UICOMP_double* own);
    // Moves the changed values into the widgets of the dialog showing the field.
    void RefreshDialogData();
    // Operation `number` of the journalled interface `name` on the builder.
    void Journal(const char* name, int number, Velkor::JAM::Argument value);
    void WriteInherited(bool inherited);
    // One dialog item showing `widget`.
    static void FillItem(MT_item_s* item, Velkor::UICOMP* widget);
    // The pop-up at the right end of the field's row.
    void AttachInheritance();
    // A value widget to the left of the pop-up, or alone when it is hidden.
    void AttachBesideInheritance(Velkor::UICOMP* widget, bool inheritanceShown);
    bool IsInheritanceShown() const;
    // A property group holding one text property, and the text of a set
    // property of that name (null for any other property).
    static void AddTextProperty(Velkor::Property::List* list, const char* group, const char* name, const char* text);
    static const char* TextProperty(const Velkor::Property::Value* value, const char* name);
};

} // namespace Velkor::CamUI
