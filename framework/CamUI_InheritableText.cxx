/*
 * Edits a text of a builder beside the Local/Inherited pop-up. InitCreate builds both widgets from
 * the builder, and update writes edits back through the journal and can reload the field from what
 * the builder then holds. SetValue goes the other way round: it changes only what is shown, so its
 * text reaches the builder only through a later write in update.
 */
#include "framework/CamUI_InheritableText.hxx"

#include <cstring>

#include "artisan/Inheritable.hxx"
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
    // The label goes straight into the widget on creation, so no SetLabel call follows as it does
    // in the integer field.
    set_m_textValue(Velkor::UICOMP_stringFactory::Create(label, builder->GetValue()));
    m_textValue->add_keystroke_observer(this);
    CreateInheritanceOf(builder);
    post_init();
}

Velkor::CamBuilder::InheritableTextBuilder* InheritableText::Builder() const
{
    return dynamic_cast<Velkor::CamBuilder::InheritableTextBuilder*>(m_builder);
}

void InheritableText::SetAttachments() { AttachRow({m_textValue}); }

void InheritableText::SetLabel(const char* label) { ShowLabelIn(m_textValue, label); }

// The pop-up first: its change shows the builder's text, which this text replaces.
void InheritableText::SetValue(const char* text)
{
    SelectLocal();
    ShowIn(m_textValue, text);
}

Velkor::UICOMP_string* InheritableText::GetTextComp() { return m_textValue; }

Velkor::OM::UpdateResult InheritableText::update()
{
    auto* builder = Builder();
    if (!builder || !m_textValue)
        return Velkor::OM::UpdateNotHandled;
    if (IsInheritanceEvent()) {
        // Any selection but 0 counts as inherited. The last callback reloads the field, since the
        // builder's text can change with the choice.
        WriteChoice(
            InheritanceSelection() != 0,
            [&] {
                const char* shown = m_textValue->ask_value();
                // The contents are compared, because comparing the two pointers would only tell
                // whether they are the same address. strcmp needs both texts to be non-null.
                return Keep(Kept::Nothing, std::strcmp(shown, builder->GetValue()) != 0,
                            [&] { return Journal(TextInterface, WriteInheritableValueOperation, shown); });
            },
            [&] { m_textValue->set_value(builder->GetValue()); });
        RefreshDialogData();
        return Velkor::OM::UpdateHandled;
    }
    // Written, yet left for the owner to handle as well.
    if (m_textValue->ask_event())
        WriteShowingHeld([&] { return Journal(TextInterface, WriteInheritableValueOperation, m_textValue->ask_value()); },
                         [&] { m_textValue->set_value(builder->GetValue()); });
    return Velkor::OM::UpdateNotHandled;
}

void InheritableText::OnKeystroke(const Velkor::UICOMP* widget) { NoteKeystroke(widget, m_textValue); }

void InheritableText::on_hijack()
{
    InheritableComp::on_hijack();
    ShowHeld();
}

void InheritableText::ShowHeldValue()
{
    // Without a builder the field keeps the text it shows.
    if (auto* builder = Builder())
        ShowIn(m_textValue, builder->GetValue());
}

// Either both widgets are offered or none; the 2 matches the list given to FillItems below.
int InheritableText::ask_num_dialog_items() { return m_textValue ? 2 : 0; }

void InheritableText::ask_dialog_items(MT_item_s* items)
{
    if (FillItems(items, m_textValue, {m_textValue, m_inheritance}))
        SetAttachments();
}

} // namespace Velkor::CamUI
