/*
 * Handles a dwell given by a mode and one value whose meaning depends on that mode. Both widgets
 * are bound to the builder; the code here keeps the value's title, its visibility and the picture
 * in step with the mode. SetCompSensitivity does the first two and has to run after the widgets
 * exist and whenever the mode reports an event.
 */
#include "cutting/CamUI_TurnRoughFinishDwell.hxx"

#include "artisan/TurnTestCutBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_BoundField.hxx"

namespace Velkor::CamUI {

namespace {

// These follow the order of the mode labels in implement_init, so the enum's value can be compared
// with them directly.
enum TurnDwellMode : int { DwellNone = 0, DwellTime = 1, DwellRevolutions = 2 };

} // namespace

void TurnRoughFinishDwell::implement_init(Velkor::OM::MethodicObject*)
{
    auto* builder = ObjectAs<Velkor::CamBuilder::TurnRoughFinishDwellBuilder>(
        m_compBuilder, Velkor::CamBuilder::TurnRoughFinishDwellBuilderClassId);
    if (!builder || m_finishDwellMode)
        return;
    const char* const modes[] = {"##243None", "##10Time", "Revolutions"};
    set_m_finishDwellMode(Velkor::UICOMP_enumFactory::Create("Dwell after Finish Cut", 3, modes));
    BindShowingHeld(m_finishDwellMode, builder, "type");
    set_m_finishDwellValue(Velkor::UICOMP_doubleFactory::Create("Seconds", builder->GetValue(), 0));
    BindShowingHeld(m_finishDwellValue, builder, "value");
    SetDwellLabel(false);
    // Comes after the binding because it reads the mode from the widget. With revolutions held, it
    // replaces the "Seconds" title given at creation.
    SetCompSensitivity();
}

void TurnRoughFinishDwell::SetDwellLabel(bool profiling)
{
    if (m_finishDwellMode)
        m_finishDwellMode->set_label(profiling ? "Dwell after Profile Cut" : "Dwell after Finish Cut");
}

void TurnRoughFinishDwell::SetCompSensitivity()
{
    if (!m_finishDwellMode || !m_finishDwellValue)
        return;
    const int mode = m_finishDwellMode->ask_value();
    if (mode == DwellTime)
        m_finishDwellValue->set_label("Seconds");
    else if (mode == DwellRevolutions)
        m_finishDwellValue->set_label("Revolutions");
    // For no dwell the field is hidden and keeps its former title, which the next visible mode
    // replaces.
    m_finishDwellValue->set_visibility(mode == DwellTime || mode == DwellRevolutions);
}

Velkor::OM::UpdateResult TurnRoughFinishDwell::update()
{
    // When both widgets report in one pass, the value field wins, being asked last.
    Velkor::UICOMP* last = nullptr;
    if (ReportsAnyEvent(m_finishDwellMode)) {
        SetCompSensitivity();
        last = m_finishDwellMode;
    }
    if (ReportsAnyEvent(m_finishDwellValue))
        last = m_finishDwellValue;
    return FocusLastEventWidget(this, last);
}

// Either widget shows the picture of the mode, the focus gained or lost.
void TurnRoughFinishDwell::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (!dynamic_cast<Velkor::UICOMP*>(child))
        return;
    // The value field has no pictures of its own; a mode outside the three leaves the present one
    // standing.
    if (m_finishDwellMode && (child == m_finishDwellMode || child == m_finishDwellValue)) {
        const int mode = m_finishDwellMode->ask_value();
        if (mode == DwellNone)
            SetActiveImage("turn_finish_dwell_none");
        else if (mode == DwellTime)
            SetActiveImage("turn_finish_dwell_time");
        else if (mode == DwellRevolutions)
            SetActiveImage("turn_finish_dwell_revolutions");
    }
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(this, gained);
}

} // namespace Velkor::CamUI
