/*
 * Offers an optional from point for turning avoidance: an option and a point field that shows only
 * when the option is not 0. update reacts to events of either field, refreshes the visibility and
 * passes the field on as focused, which lets the picture follow.
 */
#include "noncutting/CamUI_TurnAvoidanceFrom.hxx"

#include "framework/CamUI_PointVisual.hxx"
#include "frameset/Widgets.hxx"
#include "noncutting/CamUI_TurnAvoidancePointFields.hxx"

namespace Velkor::CamUI {

void TurnAvoidanceFrom::implement_init(Velkor::OM::MethodicObject*)
{
    // The stored option marks the fields as built, so later calls do nothing.
    if (!m_compBuilder || m_fromPointMode)
        return;
    const char* const modes[] = {"##233None", "Specify"};
    set_m_fromPointMode(AvoidanceChoiceField(m_compBuilder, "Point Option", 2, modes, "from_point_mode", nullptr));
    set_m_fromPoint(AvoidancePointField(m_compBuilder, "from_point", "Select From Point", "From Point"));
    SetCompSensitivity();
}

void TurnAvoidanceFrom::SetCompSensitivity()
{
    if (m_fromPointMode && m_fromPoint)
        m_fromPoint->set_visibility(m_fromPointMode->ask_value() != 0);
}

void TurnAvoidanceFrom::UpdateDisplay()
{
    if (m_fromPoint)
        m_fromPoint->UpdateDisplay();
}

Velkor::OM::UpdateResult TurnAvoidanceFrom::update()
{
    Velkor::UICOMP* last = nullptr;
    if (AvoidanceFieldEvent(m_fromPointMode)) {
        SetCompSensitivity();
        // Moves the focus to the point once "Specify" is chosen; SetCompSensitivity has to show
        // the field first.
        if (m_fromPointMode->ask_value() == 1)
            FocusAvoidanceField(m_fromPoint);
        last = m_fromPointMode;
    }
    // Checked second, so the point gets the focus notice if both fields report an event.
    if (AvoidanceFieldEvent(m_fromPoint)) {
        SetCompSensitivity();
        last = m_fromPoint;
    }
    if (!last)
        return Velkor::OM::UpdateNotHandled;
    keyboard_focus_notify(last, true);
    return Velkor::OM::UpdateHandled;
}

void TurnAvoidanceFrom::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    static const char* const pictures[] = {"turn_avoidance_from_point_none", "turn_avoidance_from_point_point"};
    // The option's value, 0 or 1, indexes the pictures, whichever of the two fields has the focus.
    if (m_fromPointMode && child && (child == m_fromPointMode || child == m_fromPoint))
        SetActiveImage(AvoidancePictureOf(pictures, m_fromPointMode->ask_value()));
    TellAvoidanceOwner(this, gained);
}

} // namespace Velkor::CamUI
