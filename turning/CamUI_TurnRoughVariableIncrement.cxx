/*
 * Drives a dialog row that shows one pair of pass count and increment in two widgets and reads it
 * back from them. Values come in through SetValues, from a caller or from LoadSelectedEntry, which
 * picks the builder's selected pair out of a fresh copy of its entries. GetValues returns what the
 * widgets hold. Nothing here writes to the builder; update only reports that a widget had an
 * event.
 */
#include "turning/CamUI_TurnRoughVariableIncrement.hxx"

#include "artisan/TurnRoughChipBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/OM.hxx"

namespace Velkor::CamUI {

// The builder fills arrays the caller owns, so both are sized to its entry count before GetEntries
// writes into them. No builder, or a count of zero or less, gives empty lists.
VariableIncrementEntries ReadVariableIncrements(Velkor::CamBuilder::TurnRoughVariableIncrementBuilder* builder)
{
    VariableIncrementEntries entries;
    const int count = builder ? builder->GetNumberOfEntries() : 0;
    if (count <= 0)
        return entries;
    entries.passes.resize(static_cast<std::size_t>(count));
    entries.increments.resize(static_cast<std::size_t>(count));
    builder->GetEntries(entries.passes.data(), entries.increments.data());
    return entries;
}

void TurnRoughVariableIncrement::implement_init(Velkor::OM::MethodicObject* data)
{
    create_tree(data, true);
    set_default_configuration();
}

void TurnRoughVariableIncrement::set_default_configuration()
{
    CamListItem::set_default_configuration();
    if (m_numberOfPasses)
        m_numberOfPasses->set_label("Number of Passes");
    if (m_increment)
        m_increment->set_label("Increment");
}

void TurnRoughVariableIncrement::SetIncrementBuilder(Velkor::CamBuilder::TurnRoughVariableIncrementBuilder* builder)
{
    OM__log(this);
    set_m_incrementBuilder(builder);
}

void TurnRoughVariableIncrement::SetValues(int passes, double increment)
{
    if (m_numberOfPasses)
        m_numberOfPasses->set_value(passes);
    if (m_increment)
        m_increment->set_value(increment);
}

void TurnRoughVariableIncrement::GetValues(int* passes, double* increment)
{
    if (passes)
        *passes = m_numberOfPasses ? m_numberOfPasses->ask_value() : 0;
    if (increment)
        *increment = m_increment ? m_increment->ask_value() : 0.0;
}

void TurnRoughVariableIncrement::LoadSelectedEntry()
{
    if (!m_incrementBuilder)
        return;
    const VariableIncrementEntries entries = ReadVariableIncrements(m_incrementBuilder);
    const int selected = m_incrementBuilder->GetSelectedItem();
    // A selection outside the entries leaves the widgets as they are: with 3 entries, only 0 to 2
    // load.
    if (selected < 0 || selected >= entries.count())
        return;
    const auto at = static_cast<std::size_t>(selected);
    SetValues(entries.passes[at], entries.increments[at]);
}

Velkor::OM::UpdateResult TurnRoughVariableIncrement::update()
{
    const bool changed = (m_numberOfPasses && m_numberOfPasses->ask_event()) || (m_increment && m_increment->ask_event());
    return changed ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
