#include "framework/CamUI_InheritableComp.hxx"

#include <cstring>

#include <cmath>

#include "artisan/Inheritable.hxx"
#include "forma/DialogItem.hxx"
#include "forma/ItemDialog.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Inheritance.hxx"
#include "frameset/Property.hxx"
#include "frameset/Widgets.hxx"
#include "numera/Tolerance.hxx"

namespace Velkor::CamUI {

void InheritableComp::SetInheritanceVisibility(bool show)
{
    if (m_inheritance)
        m_inheritance->set_visibility(show);
}

// The owner learns which of its fields' widgets has the focus.
void InheritableComp::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (Velkor::UICOMP* parent = ask_parent_component())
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

bool InheritableComp::IsInheritanceEvent() { return m_inheritance && m_inheritance->ask_event(); }

int InheritableComp::InheritanceSelection() { return m_inheritance ? m_inheritance->GetSelection() : 0; }

void InheritableComp::ShowTypedChange()
{
    if (m_inheritance)
        m_inheritance->SetUncommittedSelection(0);
    set_m_valueChanged(true);
}

void InheritableComp::NoteKeystroke(const Velkor::UICOMP* widget, const Velkor::UICOMP_double* own)
{
    if (!own || widget != own)
        return;
    if (std::fabs(own->ask_typed_value() - own->ask_value()) > EQ_ask_number_tolerance())
        ShowTypedChange();
}

void InheritableComp::RefreshDialogData()
{
    if (MT_dialog_s* dialog = UIFW_ask_item_dialog(this))
        MT_update_dialog_data(dialog);
}

void InheritableComp::Journal(const char* name, int number, Velkor::JAM::Argument value)
{
    Velkor::JAM::ClassInitializer::GetJournalledInterface(name)->Call(number,
                                                                      {OM_ask_object_tag(m_builder), std::move(value)});
}

void InheritableComp::WriteInherited(bool inherited) { Journal("CAM.InheritableBuilder", 2, inherited); }

void InheritableComp::FillItem(MT_item_s* item, Velkor::UICOMP* widget)
{
    MT_initialize_item(item);
    item->type = MT_ask_component_type(ComponentTypeGuid);
    item->component = widget;
}

void InheritableComp::AttachInheritance()
{
    if (!m_inheritance)
        return;
    Velkor::UIFW_layout& layout = m_inheritance->ask_dialog_layout();
    layout.ClearAttachment(Velkor::Side::Right);
    layout.ClearAttachment(Velkor::Side::Top);
}

void InheritableComp::AttachBesideInheritance(Velkor::UICOMP* widget, bool inheritanceShown)
{
    if (!widget)
        return;
    Velkor::UIFW_layout& layout = widget->ask_dialog_layout();
    layout.ClearAttachment(Velkor::Side::Left);
    if (inheritanceShown && m_inheritance)
        layout.AttachTo(Velkor::Side::Right, m_inheritance);
    else
        layout.ClearAttachment(Velkor::Side::Right);
}

bool InheritableComp::IsInheritanceShown() const { return !m_builder || m_builder->CanInherit(); }

// The host's property values carry no text yet: a text property names
// itself only, and a text set from outside has nothing to read.
void InheritableComp::AddTextProperty(Velkor::Property::List* list, const char* group, const char* name,
                                      const char* text)
{
    if (list)
        list->Add(group, name, Velkor::Property::Value::String(name, text));
}

const char* InheritableComp::TextProperty(const Velkor::Property::Value* value, const char* name)
{
    if (!value || !name || value->AskKind() != Velkor::Property::KindString ||
        std::strcmp(value->AskPrivateName(), name) != 0)
        return nullptr;
    return value->AskString();
}

} // namespace Velkor::CamUI
