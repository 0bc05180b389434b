#include "framework/CamUI_InheritableDouble.hxx"

#include <cmath>

#include "artisan/Inheritable.hxx"
#include "forma/DialogItem.hxx"
#include "framework/CamUI_Inheritance.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"
#include "numera/Tolerance.hxx"

namespace Velkor::CamUI {

namespace {
constexpr const char* BlockName = "Inheritable Double";
constexpr const char* OptionsGroup = "Inheritable Double Options";
constexpr const char* LabelProperty = "Label";
} // namespace

void InheritableDouble::implement_init(Velkor::OM::MethodicObject*)
{
    CreateComponents();
    SetLabel(nat110(BlockName));
}

void InheritableDouble::InitCreate(char* label, Velkor::CamBuilder::InheritableDoubleBuilder* builder)
{
    OM__log(this);
    set_m_builder(builder);
    CreateComponents();
    SetLabel(label);
    post_init();
}

Velkor::CamBuilder::InheritableDoubleBuilder* InheritableDouble::Builder() const
{
    return dynamic_cast<Velkor::CamBuilder::InheritableDoubleBuilder*>(m_builder);
}

void InheritableDouble::CreateComponents()
{
    auto* builder = Builder();
    double value = builder ? builder->GetValue() : 0.0;
    Velkor::PARAM* parent = builder ? builder->GetParentObject() : nullptr;
    int paramIndex = builder ? builder->GetParamIndex() : 0;
    bool inherited = builder && builder->IsInherited();
    bool canInherit = !builder || builder->CanInherit();

    set_m_doubleValue(Velkor::UICOMP_doubleFactory::Create("", value, 0));
    if (builder)
        m_doubleValue->add_keystroke_observer(this);
    CreateInheritance(parent, paramIndex, inherited);
    if (!canInherit)
        SetInheritanceVisibility(false);
}

void InheritableDouble::SetAttachments()
{
    bool shown = IsInheritanceShown();
    SetInheritanceVisibility(shown);
    if (shown)
        AttachInheritance();
    AttachBesideInheritance(m_doubleValue, shown);
}

void InheritableDouble::SetLabel(const char* label)
{
    if (m_doubleValue)
        m_doubleValue->set_label(label);
}

void InheritableDouble::SetValue(double value)
{
    if (m_doubleValue)
        m_doubleValue->set_value(value);
}

void InheritableDouble::WriteValue(double value)
{
    if (m_linkedToJA)
        Journal("CAM.InheritableDoubleBuilder", 2, value);
    else
        Builder()->SetValue(value);
}

Velkor::OM::UpdateResult InheritableDouble::update()
{
    auto* builder = Builder();
    if (IsInheritanceEvent()) {
        if (builder && m_doubleValue) {
            if (InheritanceSelection() != 0) {
                // A typed value that differs is the object's own before it inherits.
                double shown = m_doubleValue->ask_value();
                if (std::fabs(shown - builder->GetValue()) > EQ_ask_length_tolerance())
                    WriteValue(shown);
                WriteInherited(true);
            } else {
                WriteInherited(false);
            }
            SetValue(builder->GetValue());
        }
        RefreshDialogData();
        // Only the pop-up's event, even while an outer event of another widget is delivered.
        return Velkor::OM::UpdateHandled;
    }
    if (m_doubleValue && m_doubleValue->ask_event()) {
        if (builder)
            WriteValue(m_doubleValue->ask_value());
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

void InheritableDouble::OnKeystroke(const Velkor::UICOMP* widget) { NoteKeystroke(widget, m_doubleValue); }

void InheritableDouble::SetInheritBuilder(Velkor::CamBuilder::InheritableDoubleBuilder* builder)
{
    if (!builder)
        return;
    set_m_builder(builder);
    if (m_doubleValue) {
        m_doubleValue->set_value(builder->GetValue());
        m_doubleValue->add_keystroke_observer(this);
    }
    if (m_inheritance) {
        m_inheritance->SetParentSource(builder->GetParentObject(), builder->GetParamIndex());
        m_inheritance->SetSelection(builder->IsInherited() ? 1 : 0);
    }
    SetInheritanceVisibility(builder->CanInherit());
}

void InheritableDouble::on_hijack()
{
    InheritableComp::on_hijack();
    auto* builder = Builder();
    if (!builder)
        return;
    if (m_inheritance)
        m_inheritance->SetUncommittedSelection(builder->IsInherited() ? 1 : 0);
    SetValue(builder->GetValue());
}

int InheritableDouble::ask_num_dialog_items() { return m_doubleValue ? 2 : 0; }

void InheritableDouble::ask_dialog_items(MT_item_s* items)
{
    if (!items || !m_doubleValue)
        return;
    FillItem(&items[0], m_doubleValue);
    FillItem(&items[1], m_inheritance);
    SetAttachments();
}

const char* InheritableDouble::AskBlockName()
{
    return GetClassId() == InheritableDoubleClassId ? BlockName : InheritableComp::AskBlockName();
}

void InheritableDouble::implement_ask_properties(Velkor::Property::List* list)
{
    AddTextProperty(list, OptionsGroup, LabelProperty, m_doubleValue ? m_doubleValue->ask_label() : "");
}

void InheritableDouble::implement_set_property(const Velkor::Property::Value* value)
{
    if (const char* label = TextProperty(value, LabelProperty))
        SetLabel(label);
}

} // namespace Velkor::CamUI
