/*
 * Drives a dialog row that shows one finish pass entry, a pass count and an increment, in two
 * widgets. The list that owns the row hands it a builder and sets its values or reads them back.
 * LoadSelectedEntry instead takes the values from the builder, at the index the builder has
 * selected, so that selection must be set before the call. A missing widget is skipped on writing
 * and reads as zero.
 */
#include "turning/CamUI_TurnThreadFinishPasses.hxx"

#include <memory>

#include "artisan/TurnThreadFinishPassesBuilder.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"

namespace Velkor::CamUI {

void TurnThreadFinishPasses::implement_init(Velkor::OM::MethodicObject* data) { create_tree(data, true); }

void TurnThreadFinishPasses::SetFinishPassesBuilder(Velkor::CamBuilder::TurnThreadFinishPassesBuilder* builder)
{
    set_m_finishPassesBuilder(builder);
}

void TurnThreadFinishPasses::set_default_configuration()
{
    Velkor::UICOMP::set_default_configuration();
    if (m_numPasses)
        m_numPasses->set_label("Number of Passes");
    if (m_increment)
        m_increment->set_label("Increment");
}

void TurnThreadFinishPasses::SetValues(int passes, double increment)
{
    if (m_numPasses)
        m_numPasses->set_value(passes);
    if (m_increment)
        m_increment->set_value(increment);
}

void TurnThreadFinishPasses::GetValues(int* passes, double* increment)
{
    if (passes)
        *passes = m_numPasses ? m_numPasses->ask_value() : 0;
    if (increment)
        *increment = m_increment ? m_increment->ask_value() : 0.0;
}

void TurnThreadFinishPasses::LoadSelectedEntry()
{
    if (!m_finishPassesBuilder)
        return;
    int* passes = nullptr;
    double* increments = nullptr;
    // The builder hands out two arrays that this method has to free, so both go into holders
    // before anything else is called.
    const int count = m_finishPassesBuilder->GetEntries(&passes, &increments);
    // Freed even when showing the entry raises.
    const std::unique_ptr<int, void (*)(void*)> passesHeld(passes, &SM_free);
    const std::unique_ptr<double, void (*)(void*)> incrementsHeld(increments, &SM_free);
    const int selected = m_finishPassesBuilder->GetSelectedTurnThreadFinishPasses();
    // An index outside the entries, or a missing array, leaves the widgets unchanged: with 3
    // entries, index 3 loads nothing.
    if (count >= 1 && selected >= 0 && selected < count && passes && increments)
        SetValues(passes[selected], increments[selected]);
}

// The list writes the values; the row only takes its widgets' events.
Velkor::OM::UpdateResult TurnThreadFinishPasses::update()
{
    const bool changed = (m_numPasses && m_numPasses->ask_event()) || (m_increment && m_increment->ask_event());
    return changed ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
