// Base of the inheritable value fields. A field shows one value of a
// parameter object beside the Local/Inherited pop-up and is bound to a host
// inheritable builder, which holds the value and whether it is inherited. A
// field writes every change into its builder itself, so its dialog never
// handles its events.
#pragma once

#include <initializer_list>

#include "CamUI_InheritableComps_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"
#include "framework/CamUI_InheritableJournal.hxx"
#include "scribe/Journal.hxx"

namespace Velkor {
class PARAM;
class UICOMP_double;
class UICOMP_integer;
class UICOMP_string;
}

namespace Velkor::CamBuilder {
class InheritableBaseBuilder;
}

namespace Velkor::CamUI {

class Inheritance;

class CAMUI_EXPORT InheritableComp : public Velkor::UICOMP {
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
    // Shows again what the builder holds, the value and the pop-up's state,
    // as when the host takes the field over; nothing is written.
    void ShowHeld();
    // Each field of `dialog` shows again what its builder holds: a
    // sub-dialog on the same builders may have written them, and the host
    // shows again only the widgets it binds itself.
    static void ShowHeldIn(const Velkor::UICOMP* dialog);

protected:
    // The value widgets show the builder's value; the base shows the state.
    virtual void ShowHeldValue() {}
    static constexpr const char* LabelProperty = "Label";

    // The pop-up showing the builder's state from the start.
    void CreateInheritance(Velkor::PARAM* parent, int paramIndex, bool inherited);
    // The pop-up of the builder's source and state (Local without a
    // builder), hidden where the value cannot be inherited.
    void CreateInheritanceOf(const Velkor::CamBuilder::InheritableBaseBuilder* builder);
    // After rebinding: the pop-up follows the new builder.
    void BindInheritance(const Velkor::CamBuilder::InheritableBaseBuilder* builder);
    // On hijack the pop-up shows the builder's state again, uncommitted;
    // false without a builder.
    bool RestoreStateOf(const Velkor::CamBuilder::InheritableBaseBuilder* builder);
    // The pop-up selects the builder's state, or Local, telling its owners.
    void SelectStateOf(const Velkor::CamBuilder::InheritableBaseBuilder* builder);
    void SelectLocal();
    bool IsInheritanceEvent();
    int InheritanceSelection();
    // What keeping the values typed before choosing Inherited came to.
    enum class Kept { Nothing, Written, Refused };
    // `sofar`, then one typed value: written (`write` answers whether the
    // builder took it) where it `differs` from the held one, unless one
    // before it was refused.
    template <class Write>
    static Kept Keep(Kept sofar, bool differs, Write write)
    {
        if (sofar == Kept::Refused || !differs)
            return sofar;
        return write() ? Kept::Written : Kept::Refused;
    }
    // Writes the choice made in the pop-up, then `showHeld` shows what the
    // builder holds. A value typed before choosing Inherited is still the
    // object's own: `keepTyped` writes it first. Opening the menu tells the
    // field of the choice it shows: a state the builder holds already is not
    // written then, so that one refused choice is reported once. Refused or
    // raised, the pop-up shows the builder's state again (WriteShowingHeld).
    template <class KeepTyped, class ShowHeld>
    void WriteChoice(bool inherited, KeepTyped keepTyped, ShowHeld showHeld)
    {
        const bool written = WriteShowingHeld(
            [&] {
                const Kept kept = inherited ? keepTyped() : Kept::Nothing;
                if (kept == Kept::Refused)
                    return false;
                return (kept == Kept::Nothing && OpensMenuOnHeldState(inherited)) || WriteInherited(inherited);
            },
            showHeld);
        if (written)
            showHeld();
    }
    static bool DiffersByLength(double shown, double held);
    // Shows Local without telling anyone and marks the typed change.
    void ShowTypedChange();
    // A keystroke in `own`: a typed value that differs from the committed
    // one (a number by more than the number tolerance) makes the value local.
    void NoteKeystroke(const Velkor::UICOMP* widget, const Velkor::UICOMP_double* own);
    void NoteKeystroke(const Velkor::UICOMP* widget, const Velkor::UICOMP_integer* own);
    void NoteKeystroke(const Velkor::UICOMP* widget, const Velkor::UICOMP_string* own);
    // Moves the changed values into the widgets of the dialog showing the field.
    void RefreshDialogData();
    // Operation `number` of the journalled interface `name` on the builder;
    // false when refused, which is reported.
    bool Journal(const char* name, int number, Velkor::JAM::Argument value);
    // Other fields on this field's builder (a panel may show one builder in
    // two places, a sub-dialog in its own) show what it holds after a write.
    void ShowHeldByOthers();
    // A write of what the user entered or the owner set (`write` answers
    // whether the builder took it; a refusal is reported once). Refused or
    // raised, `showHeld` shows what the builder holds and the pop-up its
    // state, so that nothing shows what the builder did not take.
    template <class Write, class ShowHeld>
    bool WriteShowingHeld(Write write, ShowHeld showHeld)
    {
        bool written = false;
        try {
            written = write();
        } catch (...) {
            showHeld();
            RestoreStateOf(m_builder);
            throw;
        }
        if (!written) {
            showHeld();
            RestoreStateOf(m_builder);
        }
        return written;
    }
    bool WriteInherited(bool inherited);
    // Whether the pop-up's event is the opening of its menu on the state,
    // inherited (true) or local (false), that the builder holds already.
    bool OpensMenuOnHeldState(bool inherited) const;
    // Shown only, where the widget exists; nothing is written.
    template <class Widget, class Value>
    static void ShowIn(Widget* widget, Value value)
    {
        if (widget)
            widget->set_value(value);
    }
    static void ShowLabelIn(Velkor::UICOMP* widget, const char* label);
    // One dialog item showing `widget`.
    static void FillItem(MT_item_s* item, Velkor::UICOMP* widget);
    // One item for each of `widgets`, in order; none, answering false,
    // without items or without the field's `value` widget.
    static bool FillItems(MT_item_s* items, const Velkor::UICOMP* value,
                          std::initializer_list<Velkor::UICOMP*> widgets);
    // The pop-up at the right end of the field's row.
    void AttachInheritance();
    // A value widget to the left of the pop-up, or alone when it is hidden.
    void AttachBesideInheritance(Velkor::UICOMP* widget, bool inheritanceShown);
    // The pop-up, where the builder can inherit, and each of `widgets` beside it.
    void AttachRow(std::initializer_list<Velkor::UICOMP*> widgets);
    // Sides AttachLeftOf attaches to none, the edge of the form.
    enum FreeSide : unsigned { FreeLeft = 1, FreeTop = 2 };
    // `widget` to the left of `target`, then the `freed` sides (FreeSide bits) attached to none.
    static void AttachLeftOf(Velkor::UICOMP* widget, Velkor::UICOMP* target, unsigned freed);
    bool IsInheritanceShown() const;
    // `name` for an object of exactly `classId`; a subclass keeps the host's.
    const char* OwnBlockName(int classId, const char* name);
    // A property group holding one text property, and the text of a set
    // property of that name (null for any other property).
    static void AddTextProperty(Velkor::Property::List* list, const char* group, const char* name, const char* text);
    static const char* TextProperty(const Velkor::Property::Value* value, const char* name);
    // The label of `widget` as the text property `name`.
    static void AddLabelProperty(Velkor::Property::List* list, const char* group, const Velkor::UICOMP* widget,
                                 const char* name = LabelProperty);

private:
    // Keeps the field among the live ones for as long as it lives.
    class Listed {
    public:
        explicit Listed(InheritableComp* field);
        ~Listed();
        Listed(const Listed&) = delete;
        Listed& operator=(const Listed&) = delete;

    private:
        InheritableComp* m_field;
    };
    Listed m_listed{this};
};

} // namespace Velkor::CamUI
