#include "framework/CamUI_InheritableInt.hxx"

#include "artisan/Inheritable.hxx"
#include "forma/DialogItem.hxx"
#include "framework/CamUI_Inheritance.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {
constexpr const char* BlockName = "Inheritable Integer";
constexpr const char* OptionsGroup = "Inheritable Integer Options";
constexpr const char* LabelProperty = "Label";
constexpr const char* ValueInterface = "CAM.InheritableIntBuilder";
} // namespace

void InheritableInt::implement_init(Velkor::OM::MethodicObject*)
{
    CreateComponents();
    SetLabel(nat110(BlockName));
}

void InheritableInt::InitCreate(char* label, Velkor::CamBuilder::InheritableIntBuilder* builder)
{
    OM__log(this);
    set_m_builder(builder);
    CreateComponents();
    SetLabel(label);
    post_init();
}

Velkor::CamBuilder::InheritableIntBuilder* InheritableInt::Builder() const
{
    return dynamic_cast<Velkor::CamBuilder::InheritableIntBuilder*>(m_builder);
}

void InheritableInt::CreateComponents()
{
    auto* builder = Builder();
    int value = builder ? builder->GetValue() : 0;
    Velkor::PARAM* parent = builder ? builder->GetParentObject() : nullptr;
    int paramIndex = builder ? builder->GetParamIndex() : 0;
    bool inherited = builder && builder->IsInherited();
    bool canInherit = !builder || builder->CanInherit();

    set_m_intValue(Velkor::UICOMP_integerFactory::Create("", value));
    if (builder)
        m_intValue->add_keystroke_observer(this);
    CreateInheritance(parent, paramIndex, inherited);
    if (!canInherit)
        SetInheritanceVisibility(false);
}

void InheritableInt::SetAttachments()
{
    bool shown = IsInheritanceShown();
    SetInheritanceVisibility(shown);
    if (shown)
        AttachInheritance();
    AttachBesideInheritance(m_intValue, shown);
}

void InheritableInt::SetLabel(const char* label)
{
    if (m_intValue)
        m_intValue->set_label(label);
}

void InheritableInt::SetValue(int value)
{
    if (m_intValue)
        m_intValue->set_value(value);
}

Velkor::OM::UpdateResult InheritableInt::update()
{
    auto* builder = Builder();
    if (!builder || !m_intValue)
        return Velkor::OM::UpdateNotHandled;
    if (IsInheritanceEvent()) {
        if (InheritanceSelection() != 0) {
            int shown = m_intValue->ask_value();
            if (shown != builder->GetValue())
                Journal(ValueInterface, 2, shown);
            WriteInherited(true);
        } else {
            WriteInherited(false);
        }
        SetValue(builder->GetValue());
        RefreshDialogData();
        return builder->CanInherit() ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
    }
    if (m_intValue->ask_event()) {
        Journal(ValueInterface, 2, m_intValue->ask_value());
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

void InheritableInt::OnKeystroke(const Velkor::UICOMP* widget)
{
    if (!m_intValue || widget != m_intValue)
        return;
    if (m_intValue->ask_typed_value() != m_intValue->ask_value())
        ShowTypedChange();
}

void InheritableInt::on_hijack()
{
    InheritableComp::on_hijack();
    auto* builder = Builder();
    if (!builder)
        return;
    if (m_inheritance)
        m_inheritance->SetUncommittedSelection(builder->IsInherited() ? 1 : 0);
    SetValue(builder->GetValue());
}

int InheritableInt::ask_num_dialog_items() { return m_intValue ? 2 : 0; }

void InheritableInt::ask_dialog_items(MT_item_s* items)
{
    if (!items || !m_intValue)
        return;
    FillItem(&items[0], m_intValue);
    FillItem(&items[1], m_inheritance);
    SetAttachments();
}

const char* InheritableInt::AskBlockName()
{
    return GetClassId() == InheritableIntClassId ? BlockName : InheritableComp::AskBlockName();
}

void InheritableInt::implement_ask_properties(Velkor::Property::List* list)
{
    AddTextProperty(list, OptionsGroup, LabelProperty, m_intValue ? m_intValue->ask_label() : "");
}

void InheritableInt::implement_set_property(const Velkor::Property::Value* value)
{
    if (const char* label = TextProperty(value, LabelProperty))
        SetLabel(label);
}

} // namespace Velkor::CamUI
