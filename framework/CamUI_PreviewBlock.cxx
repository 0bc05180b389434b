/*
 * Builds a collapsed group with a preview toggle and a display button, and turns their events into
 * actions of the owning dialog. A press of the button makes update call the parent's IPreview
 * directly, while a change of the toggle is only reported as handled, for the dialog to read
 * afterwards. The toggle's value, its visibility and the visibility of the whole block are held
 * apart, and AskDynamicValue combines them.
 */
#include "framework/CamUI_PreviewBlock.hxx"

#include <cstring>

#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_IPreview.hxx"
#include "frameset/Property.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {
constexpr const char* DynamicsValueProperty = "DynamicsValue";
}

void PreviewBlock::implement_init(Velkor::OM::MethodicObject*) { CreateComponent(); }

// Creates the same widgets as implement_init, then calls post_init itself.
void PreviewBlock::InitCreate()
{
    CreateComponent();
    post_init();
}

void PreviewBlock::CreateComponent()
{
    set_m_button(UICOMP_buttonFactory::ActionIcon(nat110("Display"), "flashlight"));
    set_m_toggle(UICOMP_toggleFactory::Create(nat110("Preview"), true));

    UIFW_dialog_layout& button = m_button->ask_dialog_layout();
    button.set_top_attachment(nullptr);
    button.set_bottom_attachment(nullptr);
    button.set_right_attachment(nullptr);
    UIFW_dialog_layout& toggle = m_toggle->ask_dialog_layout();
    toggle.set_top_attachment(nullptr);
    toggle.set_bottom_attachment(nullptr);
    toggle.set_left_attachment(nullptr);
    toggle.set_right_attachment(m_button);

    // The group takes both widgets as members, so it is made after them.
    UICOMP* members[] = {m_button, m_toggle};
    set_m_group(UICOMP_groupFactory::Create(nat110("Preview"), 2, members));
    m_group->set_expanded(false);
    // Hidden until a dialog that offers a preview shows it.
    set_visibility(false);
}

void PreviewBlock::SetDynamicValue(bool value)
{
    if (m_toggle)
        m_toggle->set_value(value);
}

bool PreviewBlock::AskDynamicValue()
{
    // A toggle that is on counts only while the dynamics and the block are visible; in a hidden
    // block the answer is false though the toggle keeps its value.
    return m_toggle && m_dynamicsVisible && ask_visibility() && m_toggle->ask_value();
}

void PreviewBlock::SetDynamicVisibility(bool visible)
{
    set_m_dynamicsVisible(visible);
    if (m_toggle)
        m_toggle->set_visibility(visible);
}

void PreviewBlock::SetShowResultVisibility(bool visible)
{
    set_m_showResultVisible(visible);
    if (m_button)
        m_button->set_visibility(visible);
}

void PreviewBlock::SetShowResultSensitivity(bool sensitive)
{
    if (m_button)
        m_button->set_sensitivity(sensitive);
}

bool PreviewBlock::AskShowResultSensitivity() { return m_button && m_button->ask_sensitivity(); }

void PreviewBlock::SetExpanded(bool expanded)
{
    if (m_group)
        m_group->set_expanded(expanded);
}

Velkor::OM::UpdateResult PreviewBlock::update()
{
    if (m_button && m_button->ask_event()) {
        // A parent that is no IPreview is passed over. Otherwise the old preview is deleted before
        // the static one is made, and in both cases the event is reported as not handled.
        if (auto* preview = dynamic_cast<IPreview*>(ask_parent())) {
            preview->DeletePreview();
            preview->StaticPreview();
        }
        return Velkor::OM::UpdateNotHandled;
    }
    // The owning dialog reads the toggle through AskDynamicValue.
    if (m_toggle && m_toggle->ask_event())
        return Velkor::OM::UpdateHandled;
    return Velkor::OM::UpdateNotHandled;
}

// The host shows a component it hijacks; the block keeps its own visibility.
void PreviewBlock::on_hijack()
{
    bool visible = ask_visibility();
    UICOMP::on_hijack();
    set_visibility(visible);
}

int PreviewBlock::ask_num_dialog_items() { return OneDialogItem(); }

void PreviewBlock::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_group); }

void PreviewBlock::implement_ask_properties(Velkor::Property::List* list)
{
    // Lists the combined answer, not the bare toggle: a toggle that is on in a hidden block is
    // listed as false.
    if (list)
        list->Add("PreviewBlock", nullptr, Velkor::Property::Value::Logical(DynamicsValueProperty, AskDynamicValue()));
}

void PreviewBlock::implement_set_property(const Velkor::Property::Value* value)
{
    if (!value || value->AskKind() != Velkor::Property::KindLogical)
        return;
    // Counting the terminator makes this an exact match: the name has 13 characters and 14 are
    // compared, so a longer name with the same beginning is refused.
    if (std::strncmp(value->GetPrivateName(), DynamicsValueProperty, std::strlen(DynamicsValueProperty) + 1) == 0)
        SetDynamicValue(value->AskLogical());
}

} // namespace Velkor::CamUI
