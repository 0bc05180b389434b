/*
 * Lets a cut stop nowhere special, at a distance, at a percentage or at a point, with one value
 * widget for each of the last three. The mode decides which of them is visible, both after
 * initialisation and whenever update sees the mode change. Hiding a widget does not clear it, so
 * its value survives a change of mode. Focus changes select a matching image and then go to the
 * parent.
 */
#include "cutting/CamUI_TurnRoughFinishStopAt.hxx"

#include "artisan/TurnTestCutBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_PointVisual.hxx"

namespace Velkor::CamUI {

namespace {

// These values are positions in the list of mode texts built by implement_init, so the two must
// keep the same order.
enum TurnStopAtMode : int { StopAtNone = 0, StopAtDistance = 1, StopAtPercentage = 2, StopAtPoint = 3 };

} // namespace

void TurnRoughFinishStopAt::implement_init(Velkor::OM::MethodicObject*)
{
    auto* builder = ObjectAs<Velkor::CamBuilder::TurnRoughFinishStopAtBuilder>(
        m_compBuilder, Velkor::CamBuilder::TurnRoughFinishStopAtBuilderClassId);
    // The mode widget also marks a finished setup: a second call finds it and creates nothing
    // again.
    if (!builder || m_stopAtMode)
        return;
    const char* const modes[] = {"##249None", "Distance", "Percent of Cut", "##53Point"};
    set_m_stopAtMode(Velkor::UICOMP_enumFactory::Create("Stop Position", 4, modes));
    BindShowingHeld(m_stopAtMode, builder, "type");
    set_m_stopAtDistance(Velkor::UICOMP_doubleFactory::Create("Distance", builder->GetDistance(), 0));
    m_stopAtDistance->set_parent_builder(builder, "distance");
    set_m_stopAtPercentage(Velkor::UICOMP_doubleFactory::Create("Percentage", builder->GetPercentage(), 0));
    m_stopAtPercentage->set_parent_builder(builder, "percentage");
    set_m_stopAtPoint(PointVisualFactory::Create(builder->GetParamObject(), 4, builder->GetStopAtPoint(), nullptr,
                                                 "Select Stop At Position", nullptr));
    m_stopAtPoint->set_parent_builder(builder, "point");
    m_stopAtPoint->SetAllowApparentIntersection(true);
    m_stopAtPoint->set_title("Stop At Point");
    // Comes after all four widgets exist, since each missing one would be skipped and keep its own
    // visibility.
    SetCompSensitivity();
}

void TurnRoughFinishStopAt::SetCompSensitivity()
{
    if (!m_stopAtMode)
        return;
    // At most one value shows: mode 2 leaves only the percentage visible, and mode 0 hides all
    // three.
    const int mode = m_stopAtMode->ask_value();
    if (m_stopAtDistance)
        m_stopAtDistance->set_visibility(mode == StopAtDistance);
    if (m_stopAtPercentage)
        m_stopAtPercentage->set_visibility(mode == StopAtPercentage);
    if (m_stopAtPoint)
        m_stopAtPoint->set_visibility(mode == StopAtPoint);
}

void TurnRoughFinishStopAt::UpdateDisplay()
{
    if (m_stopAtPoint)
        m_stopAtPoint->UpdateDisplay();
}

Velkor::OM::UpdateResult TurnRoughFinishStopAt::update()
{
    Velkor::UICOMP* last = nullptr;
    if (ReportsAnyEvent(m_stopAtMode)) {
        SetCompSensitivity();
        last = m_stopAtMode;
    }
    Velkor::UICOMP* const values[] = {m_stopAtDistance, m_stopAtPercentage, m_stopAtPoint};
    // The last reporting widget in array order wins over earlier ones and over the mode, so a mode
    // and point event together hand the point to FocusLastEventWidget.
    for (Velkor::UICOMP* value : values)
        if (ReportsAnyEvent(value))
            last = value;
    return FocusLastEventWidget(this, last);
}

void TurnRoughFinishStopAt::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (!dynamic_cast<Velkor::UICOMP*>(child))
        return;
    if (child == m_stopAtMode) {
        const int mode = m_stopAtMode->ask_value();
        SetActiveImage(mode == StopAtNone         ? "turn_stop_at_none"
                       : mode == StopAtDistance   ? "turn_stop_at_distance"
                       : mode == StopAtPercentage ? "turn_stop_at_percentage"
                       : mode == StopAtPoint      ? "turn_stop_at_point"
                                                  : "cd_no_picture");
    } else if (child == m_stopAtDistance) {
        SetActiveImage("turn_stop_at_distance");
    } else if (child == m_stopAtPercentage) {
        // The point is matched with its inner widgets too, because focus can land on a part of it,
        // where a plain comparison would fail.
        SetActiveImage("turn_stop_at_percentage");
    } else if (m_stopAtPoint && IsWidgetOrInside(child, m_stopAtPoint)) {
        SetActiveImage("turn_stop_at_point");
    }
    // Reached even when no branch matched, so the parent hears of focus on other child widgets
    // while the image stays as it was.
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(this, gained);
}

} // namespace Velkor::CamUI
