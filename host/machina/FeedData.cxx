/*
 * Holds one feed rate, motion type and feed type, and tells values preset by the host from values
 * written through the setters. Getters and setters record their calls. Each setter also raises the
 * written flag of its own value, which the host can read afterwards to see what to apply.
 */
#include "machina/FeedData.hxx"

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace {
const int feedDataClass [[maybe_unused]] = Velkor::OM::registry::add_host_class_of<Velkor::Cam::FeedData>(
    "Velkor::Cam::FeedData", "Velkor::OM::MethodicObject");
}

namespace Velkor::Cam {

double FeedData::GetFeedRate() const
{
    standin::record("FeedData::GetFeedRate", standin::args(this), standin::arg_text(m_feedRate));
    return m_feedRate;
}

int FeedData::GetMotionType() const
{
    standin::record("FeedData::GetMotionType", standin::args(this), standin::arg_text(m_motionType));
    return m_motionType;
}

int FeedData::GetFeedType() const
{
    standin::record("FeedData::GetFeedType", standin::args(this), standin::arg_text(m_feedType));
    return m_feedType;
}

void FeedData::SetFeedRate(double value)
{
    standin::record("FeedData::SetFeedRate", standin::args(this, value));
    m_feedRate = value;
    // The flag goes up even when the new value equals the old one, so it means "was set", not "has
    // changed".
    m_feedRateWritten = true;
}

void FeedData::SetMotionType(int value)
{
    standin::record("FeedData::SetMotionType", standin::args(this, value));
    m_motionType = value;
    m_motionTypeWritten = true;
}

void FeedData::SetFeedType(int value)
{
    standin::record("FeedData::SetFeedType", standin::args(this, value));
    m_feedType = value;
    m_feedTypeWritten = true;
}

// Changes the three values but leaves the written flags as they are.
void FeedData::set_values(double feedRate, int motionType, int feedType)
{
    m_feedRate = feedRate;
    m_motionType = motionType;
    m_feedType = feedType;
}

} // namespace Velkor::Cam
