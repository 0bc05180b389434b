/*
 * Edits one integer of a builder next to the Local/Inherited pop-up. The builder's value is loaded
 * into the field on creation and again through ShowHeldValue; edits travel the other way in
 * update, as journalled writes. Without a builder the widgets still exist, but update leaves their
 * events unhandled.
 */
#include "framework/CamUI_InheritableInt.hxx"

#include "artisan/Inheritable.hxx"
#include "framework/CamUI_Inheritance.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {
constexpr const char* IntBlockName = "Inheritable Integer";
constexpr const char* IntOptionsGroup = "Inheritable Integer Options";
constexpr const char* IntValueInterface = "CAM.InheritableIntBuilder";
} // namespace

void InheritableInt::implement_init(Velkor::OM::MethodicObject*)
{
    CreateComponents();
    SetLabel(nat110(IntBlockName));
}

void InheritableInt::InitCreate(char* label, Velkor::CamBuilder::InheritableIntBuilder* builder)
{
    OM__log(this);
    // A null builder is accepted here: CreateComponents then starts the field at 0 and registers
    // no keystroke observer.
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
    set_m_intValue(Velkor::UICOMP_integerFactory::Create("", builder ? builder->GetValue() : 0));
    if (builder)
        m_intValue->add_keystroke_observer(this);
    CreateInheritanceOf(builder);
}

void InheritableInt::SetAttachments() { AttachRow({m_intValue}); }

void InheritableInt::SetLabel(const char* label) { ShowLabelIn(m_intValue, label); }

// This has to stay display only. update uses it to put the builder's value back into the field,
// and a write from here would journal again in the middle of that.
void InheritableInt::SetValue(int value) { ShowIn(m_intValue, value); }

Velkor::OM::UpdateResult InheritableInt::update()
{
    auto* builder = Builder();
    if (!builder || !m_intValue)
        return Velkor::OM::UpdateNotHandled;
    if (IsInheritanceEvent()) {
        WriteChoice(
            InheritanceSelection() != 0,
            [&] {
                const int shown = m_intValue->ask_value();
                // If the builder holds 5 and the field shows 8, the flag is true and the callback
                // would write 8. With 5 in both, the flag is false.
                return Keep(Kept::Nothing, shown != builder->GetValue(),
                            [&] { return Journal(IntValueInterface, WriteInheritableValueOperation, shown); });
            },
            [&] { SetValue(builder->GetValue()); });
        RefreshDialogData();
        // The choice has been processed and the dialog refreshed by now; the answer only tells the
        // caller whether the builder can inherit at all.
        return builder->CanInherit() ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
    }
    if (m_intValue->ask_event()) {
        // The first callback writes the number on screen, the second reloads the field from the
        // builder, so the field can be brought back to what the builder holds.
        WriteShowingHeld(
            [&] { return Journal(IntValueInterface, WriteInheritableValueOperation, m_intValue->ask_value()); },
            [&] { SetValue(builder->GetValue()); });
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

void InheritableInt::OnKeystroke(const Velkor::UICOMP* widget) { NoteKeystroke(widget, m_intValue); }

void InheritableInt::on_hijack()
{
    InheritableComp::on_hijack();
    ShowHeld();
}

void InheritableInt::ShowHeldValue()
{
    // Without a builder there is nothing to show, and the field keeps its present number.
    if (auto* builder = Builder())
        SetValue(builder->GetValue());
}

int InheritableInt::ask_num_dialog_items() { return m_intValue ? 2 : 0; }

void InheritableInt::ask_dialog_items(MT_item_s* items)
{
    // Attachments are set only once FillItems reports success; the two widgets listed match the
    // count from ask_num_dialog_items.
    if (FillItems(items, m_intValue, {m_intValue, m_inheritance}))
        SetAttachments();
}

const char* InheritableInt::AskBlockName() { return OwnBlockName(InheritableIntClassId, IntBlockName); }

void InheritableInt::implement_ask_properties(Velkor::Property::List* list)
{
    AddLabelProperty(list, IntOptionsGroup, m_intValue);
}

void InheritableInt::implement_set_property(const Velkor::Property::Value* value)
{
    if (const char* label = TextProperty(value, LabelProperty))
        SetLabel(label);
}

} // namespace Velkor::CamUI
