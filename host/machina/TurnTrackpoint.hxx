// A tracking point of a turning tool: a named point at one of nine positions
// (its P number) around one corner radius of the insert (radius index 0 is
// R1), moved by X and Y offsets; a P9 point also has a tool angle and a
// radius. The adjust and cutcom registers are output while it is active.
#pragma once

#include <string>

#include "kernos/OM.hxx"

namespace Velkor {

class CUTTER;

struct TurnTrackpointValues {
    std::string name;
    int radiusIndex = 0;
    int pNumber = 3;
    double toolAngle = 0.0; // radians
    double radius = 0.0;
    double xOffset = 0.0;
    double yOffset = 0.0;
    int adjustRegister = 0;
    int cutcomRegister = 0;
    bool operator==(const TurnTrackpointValues&) const = default;
};

class TURN_TRACKPOINT : public OM::TaggedObject {
public:
    const TurnTrackpointValues& values() const { return m_values; }
    void SetValues(const TurnTrackpointValues& values) { m_values = values; }
    CUTTER* tool() const { return m_tool; }
    void SetTool(CUTTER* tool) { m_tool = tool; }

protected:
    TURN_TRACKPOINT(int memoryType, void* owner) : OM::TaggedObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    TurnTrackpointValues m_values;
    CUTTER* m_tool = nullptr;
};

extern int TURN_TRACKPOINTClassId;

// Makes a tracking point on the tool at a radius index and P number; the
// host keeps it until it is deleted or the host is reset.
struct TURN_TRACKPOINTFactory {
    static TURN_TRACKPOINT* object(CUTTER* tool, int radiusIndex, int pNumber);
};

} // namespace Velkor

// The P number of a P-number option of the tracking-point rows (an option
// above 8 counts as P9).
int UI_TOOL__TP_map_UIF2PNumber(int option);
// The orientation (rows) of the tool's workspace, the identity until set.
void CUTTER_ask_tool_workspace(const Velkor::CUTTER* tool, double matrix[9]);
void CUTTER_set_tool_workspace(Velkor::CUTTER* tool, const double matrix[9]);
// The X and Y offset from one tracking point of the tool to another.
void CUTTER__turn_compute_tracking_points_delta(const Velkor::CUTTER* tool, const Velkor::TURN_TRACKPOINT* from,
                                                const Velkor::TURN_TRACKPOINT* to, double delta[2]);
