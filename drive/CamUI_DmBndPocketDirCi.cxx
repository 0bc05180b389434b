/*
 * Binds the inherited pocket direction field to the boundary builder, shows it only where the cut
 * pattern calls for it, and turns its events into focus notices for the dialog.
 */
#include "drive/CamUI_DmBndPocketDirCi.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "drive/CamUI_AreaMilling.hxx"
#include "drive/CamUI_BoundaryDrive.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"

namespace Velkor::CamUI {

void DmBndPocketDirCi::InitCreate(Velkor::CamBuilder::DmBndBuilder* builder)
{
    InitCreateWithComponents(this, builder);
}

void DmBndPocketDirCi::CreateComponents()
{
    // The base call has to come first, because the lines below use m_pocketDirection without a
    // null test.
    PocketDirectionCi::CreateComponents();
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(this);
    if (!builder)
        return;
    m_pocketDirection->set_value(builder->GetPocketDirection());
    m_pocketDirection->set_parent_builder(builder, "bnd_pocket_dir");
}

void DmBndPocketDirCi::SetCompSensitivity()
{
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(this);
    if (!builder || !m_pocketDirection)
        return;
    const int pattern = builder->GetCutPattern();
    // All three conditions must hold: on an active boundary of a surface contour operation,
    // pattern 4 shows the field and pattern 5 hides it.
    m_pocketDirection->set_visibility(SurfaceContourOperation(builder->GetParamObject()) && ActiveBoundary(builder) &&
                                      (pattern == 4 || CutPatternIn(pattern, 11, 18)));
}

// No picture of its own: the dialog hears of the panel, so that its picture follows.
void DmBndPocketDirCi::implement_keyboard_focus_notify(Velkor::OM::Object*, bool gained)
{
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(this, gained);
}

Velkor::OM::UpdateResult DmBndPocketDirCi::update()
{
    if (!m_pocketDirection || !m_pocketDirection->ask_event())
        return Velkor::OM::UpdateNotHandled;
    // No value is written here, since the field is bound to the builder's property.
    keyboard_focus_notify(m_pocketDirection, true);
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
