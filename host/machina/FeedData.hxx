// The motion type and feed of moves, as the host hands them to the dialog
// that edits several moves at once: the values the moves share, and what the
// dialog wrote. Motion types run 1 (rapid) to 9 (return); feed type 0 uses
// the motion's feed, 1 the custom feed rate.
#pragma once

#include "kernos/OM.hxx"

namespace Velkor::Cam {

class FeedData : public OM::MethodicObject {
public:
    double GetFeedRate() const;
    int GetMotionType() const;
    int GetFeedType() const;
    void SetFeedRate(double value);
    void SetMotionType(int value);
    void SetFeedType(int value);

#ifdef TESSARO_STANDIN
    // Stand-in: whether the dialog wrote each value (the host applies only those).
    bool feed_rate_written() const { return m_feedRateWritten; }
    bool motion_type_written() const { return m_motionTypeWritten; }
    bool feed_type_written() const { return m_feedTypeWritten; }
    // Stand-in set-up by the host, not recorded as the dialog's writes.
    void set_values(double feedRate, int motionType, int feedType);
#endif

protected:
    FeedData(int memoryType, void* owner) : OM::MethodicObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    double m_feedRate = 0.0;
    int m_motionType = 1;
    int m_feedType = 0;
    bool m_feedRateWritten = false;
    bool m_motionTypeWritten = false;
    bool m_feedTypeWritten = false;
};
extern int FeedDataClassId;

} // namespace Velkor::Cam
