/*
 * Keeps the settings of the gouge check as plain fields and records each use of them. The getters
 * record the value they answer, and the setters record their argument before storing it. Reset
 * passes the defaults through SetValues, which records nothing itself, so a reset leaves one
 * record instead of five.
 */
#include "artisan/GougeCheckBuilder.hxx"

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int gougeCheckBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<GougeCheckBuilder>(
    "Velkor::CamBuilder::GougeCheckBuilder", "Velkor::CamBuilder::CamBuilder");

} // namespace

bool GougeCheckBuilder::GetCheckCollision() const
{
    standin::record("GougeCheckBuilder::GetCheckCollision", standin::args(this), standin::arg_text(m_checkCollision));
    return m_checkCollision;
}

bool GougeCheckBuilder::GetPauseOnFirstGouge() const
{
    standin::record("GougeCheckBuilder::GetPauseOnFirstGouge", standin::args(this), standin::arg_text(m_pause));
    return m_pause;
}

bool GougeCheckBuilder::GetStopLimitReached() const
{
    standin::record("GougeCheckBuilder::GetStopLimitReached", standin::args(this), standin::arg_text(m_stop));
    return m_stop;
}

std::int32_t GougeCheckBuilder::GetMaxLimit() const
{
    standin::record("GougeCheckBuilder::GetMaxLimit", standin::args(this), std::to_string(m_limit));
    return m_limit;
}

void GougeCheckBuilder::SetCheckCollision(bool check)
{
    standin::record("GougeCheckBuilder::SetCheckCollision", standin::args(this, check));
    m_checkCollision = check;
}

void GougeCheckBuilder::SetPauseOnFirstGouge(bool pause)
{
    standin::record("GougeCheckBuilder::SetPauseOnFirstGouge", standin::args(this, pause));
    m_pause = pause;
}

void GougeCheckBuilder::SetStopLimitReached(bool stop)
{
    standin::record("GougeCheckBuilder::SetStopLimitReached", standin::args(this, stop));
    m_stop = stop;
}

// Stores the limit as given, zero and negative numbers included. The stop flag stays as it is, so
// setting a limit does not switch stopping on.
void GougeCheckBuilder::SetMaxLimit(std::int32_t limit)
{
    standin::record("GougeCheckBuilder::SetMaxLimit", standin::args(this, limit));
    m_limit = limit;
}

// Restores the four settings but leaves the selected objects alone. The counter behind resets()
// goes up even when the values were at their defaults already.
void GougeCheckBuilder::Reset()
{
    standin::record("GougeCheckBuilder::Reset", standin::args(this));
    SetValues(false, false, false, DefaultMaxLimit);
    ++m_resets;
}

void GougeCheckBuilder::SetValues(bool check, bool pause, bool stop, std::int32_t limit)
{
    m_checkCollision = check;
    m_pause = pause;
    m_stop = stop;
    m_limit = limit;
}

} // namespace Velkor::CamBuilder
