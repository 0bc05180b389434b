/*
 * Adapts the general pocket-direction panel to area milling: the base class makes the widget, and
 * this class gives it the builder's value, binds it and decides when it shows. A change by the
 * user is answered with a focus notification.
 */
#include "drive/CamUI_DmAmPocketDirCi.hxx"

#include "artisan/SurfaceContourBuilder.hxx"
#include "drive/CamUI_AreaMilling.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"

namespace Velkor::CamUI {

void DmAmPocketDirCi::InitCreate(Velkor::CamBuilder::DmAmBuilder* builder) { InitCreateWithComponents(this, builder); }

void DmAmPocketDirCi::CreateComponents()
{
    // The base call must come first, because it creates the widget that is used below without a
    // null test.
    PocketDirectionCi::CreateComponents();
    Velkor::CamBuilder::DmAmBuilder* builder = AreaMillingBuilder(this);
    if (!builder)
        return;
    m_pocketDirection->set_value(builder->GetPocketDirection());
    m_pocketDirection->set_parent_builder(builder, "am_pocket_dir");
}

void DmAmPocketDirCi::SetCompSensitivity()
{
    Velkor::CamBuilder::DmAmBuilder* builder = AreaMillingBuilder(this);
    if (!builder || !m_pocketDirection)
        return;
    const int pattern = builder->GetCutPattern();
    // Patterns 4 and 12 show the widget, while 5 and 19 hide it; the range ends at 18.
    m_pocketDirection->set_visibility(ActiveAreaMilling(builder) && (pattern == 4 || CutPatternIn(pattern, 11, 18)));
}

// No picture of its own: the dialog hears of the panel, so that its picture follows.
void DmAmPocketDirCi::implement_keyboard_focus_notify(Velkor::OM::Object*, bool gained)
{
    // Without a parent the notification is simply dropped.
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(this, gained);
}

Velkor::OM::UpdateResult DmAmPocketDirCi::update()
{
    if (!m_pocketDirection || !m_pocketDirection->ask_event())
        return Velkor::OM::UpdateNotHandled;
    keyboard_focus_notify(m_pocketDirection, true);
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
