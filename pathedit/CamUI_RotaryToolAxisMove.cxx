/*
 * Runs a page with one angle field on top of the common move page. Initialisation opens the
 * builder and makes the field inside a group; an event on the field writes its value back to the
 * builder. The group is stored last, so its presence tells the dialog-item methods that the page
 * was built, and both must test it alike.
 */
#include "pathedit/CamUI_RotaryToolAxisMove.hxx"

#include "artisan/RotateToolBuilders.hxx"
#include "forma/DialogItem.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "pathedit/CamUI_MovePageSettings.hxx"
#include "pathedit/CamUI_RotaryMoveStart.hxx"

namespace Velkor::CamUI {

void RotaryToolAxisMove::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = StartRotaryMovePage<Velkor::CamBuilder::RotaryToolAxisMoveBuilder>(
        this, data,
        [](Velkor::OPR* owner) { return Velkor::CamBuilder::RotaryToolAxisMoveBuilderFactory::Create(owner); },
        "Rotary Tool Axis Move", "Rotate about Axis", {__FILE__, __LINE__});
    if (!builder)
        return;
    SetMotionTypeVisibility(false);
    Velkor::UICOMP_double* angle = Velkor::UICOMP_doubleFactory::Create("Tool Orient Angle", builder->GetAngle(), 0);
    set_m_angle(angle);
    Velkor::UICOMP* members[] = {angle};
    set_m_definitionGroup(MovePageSettings::MakeGroup("Move Definition", 1, members));
}

void RotaryToolAxisMove::implement_destroy() { ReleaseBuilderData(this); }

int RotaryToolAxisMove::ask_num_dialog_items() { return Move::ask_num_dialog_items() + (m_definitionGroup ? 1 : 0); }

void RotaryToolAxisMove::ask_dialog_items(MT_item_s* items)
{
    if (!m_definitionGroup) {
        Move::ask_dialog_items(items);
        return;
    }
    // The group takes slot 0 and the base items start at slot 1, matching the one added to the
    // count.
    FillSingleChildItem(items, m_definitionGroup);
    Move::ask_dialog_items(items + 1);
}

Velkor::OM::UpdateResult RotaryToolAxisMove::update()
{
    const Velkor::OM::UpdateResult result = Move::update();
    auto* builder = dynamic_cast<Velkor::CamBuilder::RotaryToolAxisMoveBuilder*>(GetBuilder());
    // Without a builder of this type or an event on the angle, the base page's result stands.
    if (!builder || !m_angle || !m_angle->ask_event())
        return result;
    builder->SetAngle(m_angle->ask_value());
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
