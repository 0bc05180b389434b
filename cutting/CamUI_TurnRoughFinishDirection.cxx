/*
 * Presents the cutting direction as a two-way enum bound to the builder, so a change needs no
 * write of its own here. What update adds is the matching picture, which it requests by notifying
 * itself of focus on the enum.
 */
#include "cutting/CamUI_TurnRoughFinishDirection.hxx"

#include "artisan/TurnRoughBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"

namespace Velkor::CamUI {

void TurnRoughFinishDirection::implement_init(Velkor::OM::MethodicObject*)
{
    auto* builder = ObjectAs<Velkor::CamBuilder::TurnRoughFinishDirectionBuilder>(
        m_compBuilder, Velkor::CamBuilder::TurnRoughFinishDirectionBuilderClassId);
    if (!builder || m_direction)
        return;
    // The position is the value: 0 is reverse and 1 forward. The arrows below and the picture
    // choice in the focus handler rely on the same order.
    const char* const directions[] = {"Reverse", "##02Forward"};
    const char* const bitmaps[] = {"arrowleft_sc", "arrowright_sc"};
    set_m_direction(Velkor::UICOMP_enumFactory::Create("Direction", 2, directions));
    m_direction->set_bitmaps(2, bitmaps);
    m_direction->SetShowShortcutsAllowed(false);
    BindShowingHeld(m_direction, builder, "type");
}

// Only a changed direction counts; its picture follows.
Velkor::OM::UpdateResult TurnRoughFinishDirection::update()
{
    // Other events on the enum end here, without a new picture and reported as not handled.
    if (!m_direction || m_direction->ask_event() != Velkor::UIFW_EVENT_CHANGED)
        return Velkor::OM::UpdateNotHandled;
    keyboard_focus_notify(m_direction, true);
    return Velkor::OM::UpdateHandled;
}

void TurnRoughFinishDirection::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (!dynamic_cast<Velkor::UICOMP*>(child))
        return;
    // A value other than 0 or 1 falls through to the neutral picture.
    if (child == m_direction) {
        const int direction = m_direction->ask_value();
        SetActiveImage(direction == 0   ? "turn_directions_backward"
                       : direction == 1 ? "turn_directions_forward"
                                        : "cd_no_picture");
    }
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(this, gained);
}

} // namespace Velkor::CamUI
