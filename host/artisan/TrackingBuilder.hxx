// The tracking points of a turning tool (TURN_TRACKPOINT objects of the
// tool, its parameter object), changed only through "CAM.TrackingBuilder":
// 1 (tag, the nine values of a point, out point tag) adds, 2 (tag, point
// tag, the nine values) changes, 3 (tag, point tag) deletes. The nine
// values: name, radius index, P-number option, tool angle (degrees), radius,
// X offset, Y offset, adjust register, cutcom register, as the tool's
// workspace shows them: the builder stores the P number and the offsets of
// the tool (MapOptionToPNumber, TURN_map_workspaceOffset_w_s). A name that
// is empty or held by another point is stored with "_1", "_2", ... added
// (an empty one as "TP"). The builder owns its points and deletes them
// with itself; the journal's `refuse` refuses an operation.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "artisan/Builder.hxx"

namespace Velkor {
class CUTTER;
class TURN_TRACKPOINT;
struct TurnTrackpointValues;
} // namespace Velkor

namespace Velkor::CamBuilder {

class TrackingBuilder : public ParamBuilder {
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
    // orientation (rows), and back: the option's place on the 3 by 3 grid
    // of the insert's corner (P9 its centre) turned by the workspace.
    virtual int MapPNumberToOption(int pNumber, const double workspace[9]) const;
    virtual int MapOptionToPNumber(int option, const double workspace[9]) const;

    // The tool the points belong to (null when the parameter object is none).
    CUTTER* GetTool() const;
    int selected_index() const { return m_selectedIndex; }
#ifdef TESSARO_STANDIN
    // Stand-in set-up: the points the builder starts with.
    void AddTrackpoint(OM::tag_t point) { m_points.push_back(point); }
    TURN_TRACKPOINT* MakeTrackpoint(const TurnTrackpointValues& values);
#endif

    // What the journalled operations do (values as the tool stores them);
    // false for a point that is not one of the builder's.
    TURN_TRACKPOINT* Add(TurnTrackpointValues values);
    [[nodiscard]] bool Change(OM::tag_t point, TurnTrackpointValues values);
    [[nodiscard]] bool Delete(OM::tag_t point);

    // Stand-in: what every tracking builder takes on before it first
    // answers or changes (a scenario's points), also one made before the
    // set-up was given; cleared by a reset.
    using SetUp = std::function<void(TrackingBuilder&)>;
#ifdef TESSARO_STANDIN
    static void SetUpEveryBuilder(SetUp setUp);
#endif

    void cascade_destroy() override;

protected:
    using ParamBuilder::ParamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    std::string UniqueName(const std::string& wanted, OM::tag_t except) const;
    void TakeSetUp() const;

    std::vector<OM::tag_t> m_points;
    int m_selectedIndex = -1;
    int m_maximumRadiusId = 4;
    bool m_setUpTaken = false;
};

} // namespace Velkor::CamBuilder
