/*
 * Shows a logical value as a two-choice enum. With a parent builder bound, the builder's property
 * is the value and the enum only mirrors it; without one, the enum itself holds it. User events
 * reach SetValue through update() and property edits through implement_set_property, so both write
 * the builder before the enum.
 */
#include "framework/CamUI_OptionalInput.hxx"

#include <cstring>

#include "framework/CamUI_DialogItems.hxx"
#include "frameset/Property.hxx"
#include "frameset/PropertyFramework.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

namespace {
constexpr const char* ValueProperty = "Value";
}

void OptionalInput::InitCreate(char* label, bool initial)
{
    // The order carries the meaning: index 0 is off and index 1 is on, as ShowValue, GetValue and
    // update() assume.
    const char* choices[] = {"##179None", "Specify"};
    Velkor::UICOMP_enum* choice = Velkor::UICOMP_enumFactory::Create(label, 2, choices);
    choice->set_value(initial ? 1 : 0);
    set_m_enum(choice);
    post_init();
}

void OptionalInput::ShowValue(bool on)
{
    if (m_enum)
        m_enum->set_value(on ? 1 : 0);
}

// The enum follows the builder too, or a bound switch could show a stale choice.
void OptionalInput::SetValue(bool on)
{
    if (Velkor::JAX_BASE_BUILDER* builder = ask_parent_builder())
        Velkor::Property::Framework::SetLogical(builder, ask_parent_property(), on);
    ShowValue(on);
}

bool OptionalInput::GetValue()
{
    // The builder wins over the enum; with neither, the answer is false.
    if (Velkor::JAX_BASE_BUILDER* builder = ask_parent_builder())
        return Velkor::Property::Framework::GetLogical(builder, ask_parent_property());
    return m_enum && m_enum->ask_value() != 0;
}

// Once bound, the switch shows what the builder holds.
void OptionalInput::set_parent_builder(Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    // Binding comes first because GetValue reads through the bound builder; a null builder leaves
    // the shown choice as it was.
    UICOMP_widget::set_parent_builder(builder, property);
    if (builder)
        ShowValue(GetValue());
}

Velkor::OM::UpdateResult OptionalInput::update()
{
    if (!m_enum || !m_enum->ask_event())
        return Velkor::OM::UpdateNotHandled;
    SetValue(m_enum->ask_value() != 0);
    return Velkor::OM::UpdateHandled;
}

// An object the host made without the factory has no enum to show.
int OptionalInput::ask_num_dialog_items() { return m_enum ? OneDialogItem() : 0; }

void OptionalInput::ask_dialog_items(MT_item_s* items)
{
    if (m_enum)
        FillSingleChildItem(items, m_enum);
}

void OptionalInput::implement_ask_properties(Velkor::Property::List* list)
{
    if (list)
        list->Add(ask_PropertySource(), nullptr, Velkor::Property::Value::Logical(ValueProperty, GetValue()));
}

void OptionalInput::implement_set_property(const Velkor::Property::Value* value)
{
    // Null, a value of another kind, or a logical under another name changes nothing.
    if (!value || value->AskKind() != Velkor::Property::KindLogical)
        return;
    if (std::strcmp(value->GetPrivateName(), ValueProperty) == 0)
        SetValue(value->AskLogical());
}

} // namespace Velkor::CamUI
