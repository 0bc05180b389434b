/*
 * Edits one row of a variable increment, a number of cuts and an increment value.
 * LoadSelectedEntry copies the builder's selected entry into the widgets, while edits reach a
 * caller only through GetValues, as nothing here writes to the builder.
 */
#include "turning/CamUI_CenterlineDrillVariableIncrement.hxx"

#include "artisan/CenterlineDrillIncrementBuilder.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

void CenterlineDrillVariableIncrement::implement_init(Velkor::OM::MethodicObject* data) { create_tree(data, true); }

Velkor::CamBuilder::CenterlineDrillVariableIncrementBuilder* CenterlineDrillVariableIncrement::IncrementBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::CenterlineDrillVariableIncrementBuilder>(
        m_compBuilder, Velkor::CamBuilder::CenterlineDrillVariableIncrementBuilderClassId);
}

void CenterlineDrillVariableIncrement::set_default_configuration()
{
    // The base configuration runs first so that it cannot replace the labels set below.
    CamCiBaseComp::set_default_configuration();
    if (m_numberOfCuts)
        m_numberOfCuts->set_label("Number of Cuts");
    if (m_incrementValue)
        m_incrementValue->set_label("Increment");
}

void CenterlineDrillVariableIncrement::SetValues(int cuts, double increment)
{
    if (m_numberOfCuts)
        m_numberOfCuts->set_value(cuts);
    if (m_incrementValue)
        m_incrementValue->set_value(increment);
}

void CenterlineDrillVariableIncrement::GetValues(int* cuts, double* increment)
{
    // Either pointer may be null when the caller wants one value only; a missing widget reads as
    // zero.
    if (cuts)
        *cuts = m_numberOfCuts ? m_numberOfCuts->ask_value() : 0;
    if (increment)
        *increment = m_incrementValue ? m_incrementValue->ask_value() : 0.0;
}

void CenterlineDrillVariableIncrement::LoadSelectedEntry()
{
    Velkor::CamBuilder::CenterlineDrillVariableIncrementBuilder* builder = IncrementBuilder();
    if (!builder)
        return;
    int cuts = 0;
    double increment = 0.0;
    // When the lookup fails, the row keeps what it shows and is not reset to zeros.
    if (builder->GetVariableIncrementItem(builder->GetSelectedVariableIncrementItem(), &cuts, &increment))
        SetValues(cuts, increment);
}

// The list writes the values; the row only takes its widgets' events.
Velkor::OM::UpdateResult CenterlineDrillVariableIncrement::update()
{
    // One changed widget is enough; if the cuts fired, the increment is not asked.
    const bool changed =
        (m_numberOfCuts && m_numberOfCuts->ask_event()) || (m_incrementValue && m_incrementValue->ask_event());
    return changed ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
