// The tracking points of a turning tool (TURN_TRACKPOINT objects of the
// tool), changed only through "CAM.TrackingBuilder": 1 (tag, the nine values
// of a point, out point tag) adds, 2 (tag, point tag, the nine values)
// changes, 3 (tag, point tag) deletes. The nine values: name, radius index,
// P-number option, tool angle, radius, X offset, Y offset, adjust register,
// cutcom register.
#pragma once

#include <vector>

#include "artisan/Builder.hxx"

namespace Velkor {
class CUTTER;
}

namespace Velkor::CamBuilder {

class TrackingBuilder : public CamBuilder {
public:
    virtual int GetNumberOfTrackpoints() const;
    // The points' tags in order.
    virtual std::vector<OM::tag_t> GetTrackpoints() const;
    virtual void SetSelectedTrackpoint(int index);
    virtual void SetMaximumRadiusIDNumber(int maximum);
    virtual int GetMaximumRadiusIDNumber() const { return m_maximumRadiusId; }
    // Whether a tracking point other than `except` has the name.
    virtual bool IsNameUsedByOther(const char* name, OM::tag_t except) const;
    // The P-number option that shows a P number under a tool workspace
    // orientation.
    virtual int MapPNumberToOption(int pNumber, const double workspace[9]) const;

    int selected_index() const { return m_selectedIndex; }
    // Stand-in set-up: the points the builder starts with.
    void AddTrackpoint(OM::tag_t point) { m_points.push_back(point); }

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    std::vector<OM::tag_t> m_points;
    int m_selectedIndex = -1;
    int m_maximumRadiusId = 4;
};

} // namespace Velkor::CamBuilder
