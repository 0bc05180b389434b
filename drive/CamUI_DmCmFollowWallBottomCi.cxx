/*
 * Ties a toggle and an offset field to the contour profile, showing them only while
 * ActiveContourProfile finds one. The offset field works on a builder of its own, but the toggle
 * goes the long way: update writes its value through WriteContourProfile and then calls
 * SetCompSensitivity to refresh what shows.
 */
#include "drive/CamUI_DmCmFollowWallBottomCi.hxx"

#include "artisan/SurfaceContourBuilder.hxx"
#include "drive/CamUI_ContourProfile.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"

namespace Velkor::CamUI {

void DmCmFollowWallBottomCi::InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::DmCmBuilder* builder)
{
    InitCreateOnParam(this, param, builder);
}

void DmCmFollowWallBottomCi::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::DmCmBuilder* builder = ContourProfileBuilder(this);
    if (!data || !builder)
        return;
    const bool active = ActiveContourProfile(builder) != nullptr;
    set_m_followWallBottom(Velkor::UICOMP_toggleFactory::Create("Follow Wall Bottom", builder->GetFollowWallBottom()));
    m_followWallBottom->set_visibility(active);
    set_m_toolPositionOffset(InheritableDoubleFactory::Create(const_cast<char*>("Tool Position Offset"),
                                                              builder->GetToolPositionOffsetBuilder()));
    // The offset needs both conditions: an active profile with the flag off shows the toggle
    // alone, and with no active profile both are hidden whatever the flag says.
    m_toolPositionOffset->set_visibility(active && builder->GetFollowWallBottom());
}

void DmCmFollowWallBottomCi::SetCompSensitivity()
{
    Velkor::CamBuilder::DmCmBuilder* builder = ContourProfileBuilder(this);
    if (!builder || !m_followWallBottom)
        return;
    if (ActiveContourProfile(builder)) {
        // Follows the toggle on screen rather than the builder's flag, so the toggle must already
        // hold its final value.
        m_toolPositionOffset->set_visibility(m_followWallBottom->ask_value());
        return;
    }
    m_followWallBottom->set_visibility(false);
    m_toolPositionOffset->set_visibility(false);
}

Velkor::OM::UpdateResult DmCmFollowWallBottomCi::update()
{
    Velkor::CamBuilder::DmCmBuilder* builder = ContourProfileBuilder(this);
    if (!builder || !m_followWallBottom || !m_followWallBottom->ask_event())
        return Velkor::OM::UpdateNotHandled;
    // The toggle is not bound: a write the builder refuses shows its flag again.
    WriteContourProfile(this, builder, SetFollowWallBottomOperation, m_followWallBottom->ask_value(),
                        [&] { m_followWallBottom->set_value(builder->GetFollowWallBottom()); });
    // Must come after the write: if switching on is refused, the toggle is first set back to off,
    // and the offset then stays hidden.
    SetCompSensitivity();
    return Velkor::OM::UpdateHandled;
}

int DmCmFollowWallBottomCi::ask_num_dialog_items() { return 2; }

// Both widgets are handed over even while hidden, so the item count stays 2.
void DmCmFollowWallBottomCi::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* widgets[] = {m_followWallBottom, m_toolPositionOffset};
    FillChildItems(items, widgets, 2);
}

} // namespace Velkor::CamUI
