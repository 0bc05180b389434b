// What the blade roughing start picker asks of the host: the operation
// geometry of a multi-blade operation (its selected blades and hubs, its
// rotary axis and point), the blade rotary tool kit that finds the six
// directions roughing may start in, the operation's tolerances and tool, the
// temporary vectors drawn in the graphics window and the user's pick of one
// of them.
#pragma once

#include <string>
#include <vector>

#include "kernos/OM.hxx"

namespace Velkor {
class PARAM;
class SCOPR;
} // namespace Velkor

namespace Velkor::Cam {

class OprGeom {
public:
    explicit OprGeom(PARAM* operation);
    const std::vector<OM::tag_t>& GetBladeList() const { return m_blades; }
    const std::vector<OM::tag_t>& GetHubList() const { return m_hubs; }
    void GetRotaryAxis(double axis[3]) const;
    void GetRotaryPoint(double point[3]) const;
    // The distance of the blade geometry the tool kit works at.
    double GetBladeDistance() const { return m_distance; }
    // The selected splitters, one list a splitter (blade cut levels).
    const std::vector<std::vector<OM::tag_t>>& GetSplitterList() const { return m_splitters; }
    // The offsets of the cut levels' span at the hub end and at the shroud end.
    double GetHubEndOffset() const { return m_hubEndOffset; }
    double GetShroudEndOffset() const { return m_shroudEndOffset; }

private:
    std::vector<OM::tag_t> m_blades;
    std::vector<OM::tag_t> m_hubs;
    std::vector<std::vector<OM::tag_t>> m_splitters;
    double m_hubEndOffset = 0.0;
    double m_shroudEndOffset = 0.0;
    double m_axis[3] = {0.0, 0.0, 1.0};
    double m_point[3] = {0.0, 0.0, 0.0};
    double m_distance = 0.0;
};

class BladeRotaryToolKit {
public:
    BladeRotaryToolKit(const std::vector<OM::tag_t>& blades, const std::vector<OM::tag_t>& hubs, const double axis[3],
                       const double point[3], int count, double tolerance, double toolDiameter, double distance);
    // The six directions roughing may start in, at six points; false when
    // the blade geometry gives none. Raises what the host scripted.
    bool GetRoughingCutDir(double points[6][3], double vectors[6][3]);
    // The span of the blade between hub and shroud for the cut levels:
    // its length, a shroud-side point, a hub-side point and the normal from
    // hub to shroud; false when the geometry gives none. Raises what the
    // host scripted (the same outcome as the roughing directions).
    bool GetCutLevelDisplayPointAndNormal(double* range, double shroudPoint[3], double hubPoint[3], double normal[3]);

private:
    std::size_t m_blades;
    double m_axis[3];
    double m_point[3];
};

} // namespace Velkor::Cam

// The operation's part tolerances (defined with the boundary drive, contora/BoundaryDrive.cxx).
double SCOPR_ask_part_intol(Velkor::SCOPR* operation);
double SCOPR_ask_part_outol(Velkor::SCOPR* operation);
// The diameter of the operation's tool (0 without one).
double SCOPR_ask_tool_diam(Velkor::SCOPR* operation);

// Draws a vector at a point in the graphics window until the next refresh.
void CAMGEOM_disp_vec3(const double point[3], const double vector[3], int colour, int marker);
// The user picks one of `count` vectors shown at their points; `choice`
// (1 to count) offers one and takes the pick. Answers 3 when the user
// accepted a pick, else 1. The pick comes from the script
// (pathcalc::script_vector_pick), the answer "UI_VEC_select_one" or "modal".
[[nodiscard]] int UI_VEC_select_one(const char* prompt, const double points[][3], const double vectors[][3], int count, int* choice);

namespace pathcalc {
#ifdef TESSARO_STANDIN
// Stand-in set-up until the next reset: the blades and hubs the operation
// has selected (geometry items of those names).
void set_blade_geometry(Velkor::PARAM* operation, const std::vector<std::string>& blades,
                        const std::vector<std::string>& hubs);
// The tool kit's next answer: 0 the six directions, 1 none (false), any
// other code a host error it raises.
void script_blade_toolkit(int outcome);
// Stand-in set-up until the next reset: the operation's splitters (geometry
// items of those names, one list a splitter), the span's offsets at the hub
// and shroud ends, and the span the tool kit finds (10 along +Z from the origin).
void set_blade_splitters(Velkor::PARAM* operation, const std::vector<std::vector<std::string>>& splitters);
void set_cut_level_offsets(double hubEnd, double shroudEnd);
void set_cut_level_span(double range, const double shroudPoint[3], const double hubPoint[3], const double normal[3]);
// The vector the user picks in the next UI_VEC_select_one (1 to 6).
void script_vector_pick(int choice);
#endif
// What the last tool kit was built with: the count, tolerance, tool diameter.
struct ToolKitInputs {
    int count = 0;
    double tolerance = 0.0;
    double toolDiameter = 0.0;
};
#ifdef TESSARO_STANDIN
ToolKitInputs last_toolkit_inputs();
#endif
} // namespace pathcalc
