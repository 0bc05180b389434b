/*
 * Gives the inheritable fields their shared behaviour: binding the pop-up to a builder, writing
 * through the journal, laying out a row and exposing text properties. Writes go through Journal,
 * which reports a refusal and, after success, makes other live fields on the same builder show the
 * new state. Those fields are found in one list, which a field joins when constructed and leaves
 * when destroyed. Showing held state runs from ShowHeld through RestoreStateOf to the subclass's
 * ShowHeldValue.
 */
#include "framework/CamUI_InheritableComp.hxx"

#include <cmath>
#include <cstring>
#include <vector>

#include "artisan/Inheritable.hxx"
#include "forma/DialogItem.hxx"
#include "forma/ItemDialog.hxx"
#include "frameset/Property.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Inheritance.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "numera/Tolerance.hxx"

namespace Velkor::CamUI {

namespace {
std::vector<InheritableComp*>& LiveFields()
{
    // Built on first use, so the list exists before the first field joins it, whatever the order
    // of static initialisation.
    static std::vector<InheritableComp*> fields;
    return fields;
}

// Walks up the parents starting with the component itself, so a dialog counts as within itself; a
// null component is within nothing.
bool IsWithin(const Velkor::UICOMP* component, const Velkor::UICOMP* dialog)
{
    for (; component; component = component->ask_parent())
        if (component == dialog)
            return true;
    return false;
}

template <class Widget>
bool IsOwn(const Velkor::UICOMP* widget, const Widget* own)
{
    // A missing own widget never matches, not even a null one, so the NoteKeystroke methods can
    // read from it after this test.
    return own && widget == own;
}
} // namespace

// Only the pointer is stored: the field is still under construction here, so nothing may be called
// on it yet.
InheritableComp::Listed::Listed(InheritableComp* field) : m_field(field) { LiveFields().push_back(field); }

InheritableComp::Listed::~Listed() { std::erase(LiveFields(), m_field); }

void InheritableComp::ShowHeld()
{
    // Without a builder the value widgets keep what they show.
    if (RestoreStateOf(m_builder))
        ShowHeldValue();
}

void InheritableComp::ShowHeldIn(const Velkor::UICOMP* dialog)
{
    if (!dialog)
        return;
    // A copy: a field made or dropped meanwhile cannot disturb the walk.
    const std::vector<InheritableComp*> fields = LiveFields();
    // The dialog may itself be a field, and IsWithin would accept it, so it is left out by name.
    for (InheritableComp* field : fields)
        if (field != dialog && IsWithin(field, dialog))
            field->ShowHeld();
}

void InheritableComp::SetInheritanceVisibility(bool show)
{
    if (m_inheritance)
        m_inheritance->set_visibility(show);
}

// The owner learns which of its fields' widgets has the focus.
void InheritableComp::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(child, gained);
}

void InheritableComp::CreateInheritance(Velkor::PARAM* parent, int paramIndex, bool inherited)
{
    Inheritance* inheritance = InheritanceFactory::Create(parent, paramIndex);
    // Chosen before the field owns it: the state is the builder's own, and
    // nothing that owns the pop-up yet may write it back.
    if (inheritance)
        inheritance->SetSelection(inherited ? 1 : 0);
    set_m_inheritance(inheritance);
}

void InheritableComp::CreateInheritanceOf(const Velkor::CamBuilder::InheritableBaseBuilder* builder)
{
    CreateInheritance(builder ? builder->GetParentObject() : nullptr, builder ? builder->GetParamIndex() : 0,
                      builder && builder->IsInherited());
    if (builder && !builder->CanInherit())
        SetInheritanceVisibility(false);
}

// The builder must not be null; Inheritable2dLength::SetInheritBuilder turns a null one away
// before calling this.
void InheritableComp::BindInheritance(const Velkor::CamBuilder::InheritableBaseBuilder* builder)
{
    if (m_inheritance)
        m_inheritance->SetParentSource(builder->GetParentObject(), builder->GetParamIndex());
    SelectStateOf(builder);
    // Set in both directions, because the previous builder may have left the pop-up hidden.
    SetInheritanceVisibility(builder->CanInherit());
}

// The answer depends on the builder alone: it is true without a pop-up too, so ShowHeld still
// shows the value.
bool InheritableComp::RestoreStateOf(const Velkor::CamBuilder::InheritableBaseBuilder* builder)
{
    if (!builder)
        return false;
    if (m_inheritance)
        m_inheritance->SetUncommittedSelection(builder->IsInherited() ? 1 : 0);
    return true;
}

void InheritableComp::SelectStateOf(const Velkor::CamBuilder::InheritableBaseBuilder* builder)
{
    if (m_inheritance)
        m_inheritance->SetSelection(builder->IsInherited() ? 1 : 0);
}

void InheritableComp::SelectLocal()
{
    if (m_inheritance)
        m_inheritance->SetSelection(0);
}

bool InheritableComp::IsInheritanceEvent() { return m_inheritance && m_inheritance->ask_event(); }

// A missing pop-up counts as Local, which is 0.
int InheritableComp::InheritanceSelection() { return m_inheritance ? m_inheritance->GetSelection() : 0; }

void InheritableComp::ShowTypedChange()
{
    if (m_inheritance)
        m_inheritance->SetUncommittedSelection(0);
    // Marked even without a pop-up, and it stays set until the owner resets it.
    set_m_valueChanged(true);
}

bool InheritableComp::DiffersByLength(double shown, double held)
{
    // A difference of exactly the tolerance still counts as equal. With a tolerance of 0.001,
    // 2.0005 shown against 2.0 held is the same length, while 2.002 differs and gets written.
    return std::fabs(shown - held) > EQ_ask_length_tolerance();
}

void InheritableComp::NoteKeystroke(const Velkor::UICOMP* widget, const Velkor::UICOMP_double* own)
{
    if (IsOwn(widget, own) && std::fabs(own->ask_typed_value() - own->ask_value()) > EQ_ask_number_tolerance())
        ShowTypedChange();
}

void InheritableComp::NoteKeystroke(const Velkor::UICOMP* widget, const Velkor::UICOMP_integer* own)
{
    // Integers are compared exactly, so a difference of 1 is already a change.
    if (IsOwn(widget, own) && own->ask_typed_value() != own->ask_value())
        ShowTypedChange();
}

void InheritableComp::NoteKeystroke(const Velkor::UICOMP* widget, const Velkor::UICOMP_string* own)
{
    // The comparison is exact, case included: typing "a1" over "A1" makes the value local.
    if (IsOwn(widget, own) && std::strcmp(own->ask_typed_value(), own->ask_value()) != 0)
        ShowTypedChange();
}

void InheritableComp::RefreshDialogData()
{
    if (MT_dialog_s* dialog = UIFW_ask_item_dialog(this))
        MT_update_dialog_data(dialog);
}

bool InheritableComp::Journal(const char* name, int number, Velkor::JAM::Argument value)
{
    // The operation takes the builder's tag first and the value second, so the same operation
    // number serves whichever builder the field is bound to.
    const bool written = AcceptedOrReported(this, Velkor::JAM::ClassInitializer::GetJournalledInterface(name)->Call(
                                                      number, {OM_ask_object_tag(m_builder), std::move(value)}));
    // After a refusal the builder holds what it held, so the other fields are left alone.
    if (written)
        ShowHeldByOthers();
    return written;
}

void InheritableComp::ShowHeldByOthers()
{
    if (!m_builder)
        return;
    const std::vector<InheritableComp*> fields = LiveFields();
    // This field is skipped because its own callers, WriteShowingHeld and WriteChoice, show the
    // held value where that is needed.
    for (InheritableComp* field : fields)
        if (field != this && field->m_builder == m_builder)
            field->ShowHeld();
}

bool InheritableComp::WriteInherited(bool inherited)
{
    return Journal(InheritableInterface, SetInheritedOperation, inherited);
}

bool InheritableComp::OpensMenuOnHeldState(bool inherited) const
{
    // When the menu opens on Local and the builder is local, `inherited` and IsInherited are both
    // false and the answer is true; WriteChoice then counts the choice as taken without
    // journalling it.
    return m_inheritance && m_inheritance->IsOpeningMenu() && m_builder && m_builder->IsInherited() == inherited;
}

void InheritableComp::FillItem(MT_item_s* item, Velkor::UICOMP* widget)
{
    MT_initialize_item(item);
    item->type = MT_ask_component_type(ComponentTypeGuid);
    item->component = widget;
}

// `items` needs room for as many entries as `widgets` has. A null widget takes an entry too, so
// the number filled is the one the field announced in ask_num_dialog_items.
bool InheritableComp::FillItems(MT_item_s* items, const Velkor::UICOMP* value,
                                std::initializer_list<Velkor::UICOMP*> widgets)
{
    if (!items || !value)
        return false;
    for (Velkor::UICOMP* widget : widgets)
        FillItem(items++, widget);
    return true;
}

void InheritableComp::ShowLabelIn(Velkor::UICOMP* widget, const char* label)
{
    if (widget)
        widget->set_label(label);
}

void InheritableComp::AttachInheritance()
{
    if (!m_inheritance)
        return;
    Velkor::UIFW_dialog_layout& layout = m_inheritance->ask_dialog_layout();
    layout.set_right_attachment(nullptr);
    layout.set_top_attachment(nullptr);
}

void InheritableComp::AttachBesideInheritance(Velkor::UICOMP* widget, bool inheritanceShown)
{
    if (!widget)
        return;
    Velkor::UIFW_dialog_layout& layout = widget->ask_dialog_layout();
    layout.set_left_attachment(nullptr);
    // A hidden pop-up is no attachment target; the widget then extends to the edge of the form.
    layout.set_right_attachment(inheritanceShown ? m_inheritance : nullptr);
}

// Visibility is settled first, and the same answer decides every attachment. For a pair that can
// inherit, the pop-up goes to the right edge and both lengths end at it; otherwise both lengths
// run to the edge themselves.
void InheritableComp::AttachRow(std::initializer_list<Velkor::UICOMP*> widgets)
{
    bool shown = IsInheritanceShown();
    SetInheritanceVisibility(shown);
    if (shown)
        AttachInheritance();
    for (Velkor::UICOMP* widget : widgets)
        AttachBesideInheritance(widget, shown);
}

void InheritableComp::AttachLeftOf(Velkor::UICOMP* widget, Velkor::UICOMP* target, unsigned freed)
{
    if (!widget)
        return;
    Velkor::UIFW_dialog_layout& layout = widget->ask_dialog_layout();
    // The right side is set whatever `freed` holds. A `freed` of 3 (FreeLeft | FreeTop) also
    // clears left and top, while 0 leaves those two as they were.
    layout.set_right_attachment(target);
    if (freed & FreeLeft)
        layout.set_left_attachment(nullptr);
    if (freed & FreeTop)
        layout.set_top_attachment(nullptr);
}

// A field without a builder shows its pop-up, which matches CreateInheritanceOf: that hides it
// only for a builder that cannot inherit.
bool InheritableComp::IsInheritanceShown() const { return !m_builder || m_builder->CanInherit(); }

const char* InheritableComp::OwnBlockName(int classId, const char* name)
{
    return GetClassId() == classId ? name : Velkor::UICOMP::AskBlockName();
}

// The host's property values carry no text yet: a text property names
// itself only, and a text set from outside has nothing to read.
void InheritableComp::AddTextProperty(Velkor::Property::List* list, const char* group, const char* name,
                                      const char* text)
{
    if (list)
        list->Add(group, name, Velkor::Property::Value::String(name, text));
}

void InheritableComp::AddLabelProperty(Velkor::Property::List* list, const char* group, const Velkor::UICOMP* widget,
                                       const char* name)
{
    AddTextProperty(list, group, name, widget ? widget->ask_label() : "");
}

const char* InheritableComp::TextProperty(const Velkor::Property::Value* value, const char* name)
{
    // The kind is checked before the text is read, and null means "not this property", so a caller
    // can try several names in turn, as Inheritable2dLength does with its two labels.
    if (!value || !name || value->AskKind() != Velkor::Property::KindString ||
        std::strcmp(value->GetPrivateName(), name) != 0)
        return nullptr;
    return value->AskString();
}

} // namespace Velkor::CamUI
