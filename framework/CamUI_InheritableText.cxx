#include "framework/CamUI_InheritableText.hxx"

#include <cstring>

#include "artisan/Inheritable.hxx"
#include "forma/DialogItem.hxx"
#include "framework/CamUI_Inheritance.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

namespace {
constexpr const char* TextInterface = "CAM.InheritableTextBuilder";
}

void InheritableText::InitCreate(char* label, Velkor::CamBuilder::InheritableTextBuilder* builder)
{
    if (!builder)
        return;
    set_m_builder(builder);
    set_m_textValue(Velkor::UICOMP_stringFactory::Create(label, builder->GetValue()));
    m_textValue->add_keystroke_observer(this);
    CreateInheritance(builder->GetParentObject(), builder->GetParamIndex(), builder->IsInherited());
    if (!builder->CanInherit())
        SetInheritanceVisibility(false);
    post_init();
}

Velkor::CamBuilder::InheritableTextBuilder* InheritableText::Builder() const
{
    return dynamic_cast<Velkor::CamBuilder::InheritableTextBuilder*>(m_builder);
}

void InheritableText::SetAttachments()
{
    bool shown = IsInheritanceShown();
    SetInheritanceVisibility(shown);
    if (shown)
        AttachInheritance();
    AttachBesideInheritance(m_textValue, shown);
}

void InheritableText::SetLabel(const char* label)
{
    if (m_textValue)
        m_textValue->set_label(label);
}

// The pop-up first: its change shows the builder's text, which this text replaces.
void InheritableText::SetValue(const char* text)
{
    if (m_inheritance)
        m_inheritance->SetSelection(0);
    if (m_textValue)
        m_textValue->set_value(text);
}

Velkor::UICOMP_string* InheritableText::GetTextComp() { return m_textValue; }

Velkor::OM::UpdateResult InheritableText::update()
{
    auto* builder = Builder();
    if (!builder || !m_textValue)
        return Velkor::OM::UpdateNotHandled;
    if (IsInheritanceEvent()) {
        if (InheritanceSelection() != 0) {
            const char* shown = m_textValue->ask_value();
            if (std::strcmp(shown, builder->GetValue()) != 0)
                Journal(TextInterface, 2, shown);
            WriteInherited(true);
        } else {
            WriteInherited(false);
        }
        m_textValue->set_value(builder->GetValue());
        RefreshDialogData();
        return Velkor::OM::UpdateHandled;
    }
    // Written, yet left for the owner to handle as well.
    if (m_textValue->ask_event())
        Journal(TextInterface, 2, m_textValue->ask_value());
    return Velkor::OM::UpdateNotHandled;
}

void InheritableText::OnKeystroke(const Velkor::UICOMP* widget)
{
    if (!m_textValue || widget != m_textValue)
        return;
    if (std::strcmp(m_textValue->ask_typed_value(), m_textValue->ask_value()) != 0)
        ShowTypedChange();
}

void InheritableText::on_hijack()
{
    InheritableComp::on_hijack();
    auto* builder = Builder();
    if (!builder)
        return;
    if (m_inheritance)
        m_inheritance->SetUncommittedSelection(builder->IsInherited() ? 1 : 0);
    if (m_textValue)
        m_textValue->set_value(builder->GetValue());
}

int InheritableText::ask_num_dialog_items() { return m_textValue ? 2 : 0; }

void InheritableText::ask_dialog_items(MT_item_s* items)
{
    if (!items || !m_textValue)
        return;
    FillItem(&items[0], m_textValue);
    FillItem(&items[1], m_inheritance);
    SetAttachments();
}

} // namespace Velkor::CamUI
