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
// The X and Y offset from one tracking point of the tool to another. The
// stand-in's insert: corner radius index k has its centre at (k, 0) and
// radius 1; P1 to P8 lie on that circle in the directions of their place on
// the 3 by 3 grid of the P-number options (P2 upper left ... P4 lower
// right), P9 at the point's own radius and tool angle from the centre.
void CUTTER__turn_compute_tracking_points_delta(const Velkor::CUTTER* tool, const Velkor::TURN_TRACKPOINT* from,
                                                const Velkor::TURN_TRACKPOINT* to, double delta[2]);
// The offset from the position of P number `from` to that of `to` on circles
// of `radius` around a common centre (P9: the centre).
void CUTTER__turn_compute_tp_delta_at_circles(double radius, int from, int to, double delta[2]);
// A tool's X and Y offsets as its workspace (rows of an orientation) shows
// them, and back (the workspace is a rotation or a mirror: its transpose
// undoes it).
void TURN_map_toolOffset_s_w(const double workspace[9], const double toolOffset[2], double workspaceOffset[2]);
#ifdef TESSARO_STANDIN
void TURN_map_workspaceOffset_w_s(const double workspace[9], const double workspaceOffset[2], double toolOffset[2]);
#endif

namespace machina {
#ifdef TESSARO_STANDIN
// The grid place of a P number as a direction (x right, y up; 0, 0 for P9).
void turn_p_number_direction(int pNumber, double direction[2]);
// The P number at a grid direction (each component rounded to -1, 0 or 1).
int turn_p_number_at(const double direction[2]);
#endif
} // namespace machina
