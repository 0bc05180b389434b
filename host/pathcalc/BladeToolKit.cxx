/*
 * Answers blade roughing and cut level queries from one shared state, which the pathcalc set-up
 * functions fill and a reset empties. Set-up stores geometry under the operation's tag, OprGeom
 * copies it out, and a BladeRotaryToolKit built with blades answers with six directions or the
 * stored span. A scripted outcome or vector pick is used up by the call that reads it, so it must
 * be set again for a later call.
 */
#include "pathcalc/BladeToolKit.hxx"

#include <map>

#include "kernos/Error.hxx"
#include "machina/Geometry.hxx"
#include "machina/PlanarQueries.hxx"
#include "standin/Standin.hxx"

namespace {

struct BladeGeometry {
    std::vector<Velkor::OM::tag_t> blades;
    std::vector<Velkor::OM::tag_t> hubs;
    std::vector<std::vector<Velkor::OM::tag_t>> splitters;
};

// The default span runs 10 along +Z, from the hub point at the origin to the shroud point at (0,
// 0, 10).
struct CutLevelSpan {
    double range = 10.0;
    double shroud[3] = {0.0, 0.0, 10.0};
    double hub[3] = {0.0, 0.0, 0.0};
    double normal[3] = {0.0, 0.0, 1.0};
};

// Geometry is kept per operation, while the outcome, pick, inputs, offsets and span are shared by
// all operations.
struct BladeToolKitState {
    std::map<Velkor::OM::tag_t, BladeGeometry> operations;
    int toolkitOutcome = 0;
    int vectorPick = 0;
    pathcalc::ToolKitInputs inputs;
    double hubEndOffset = 0.0;
    double shroudEndOffset = 0.0;
    CutLevelSpan span;
};

BladeToolKitState& bladeToolKitState()
{
    static BladeToolKitState state;
    return state;
}

const int BladeToolKitResetHook = [] {
    standin::on_reset([] { bladeToolKitState() = BladeToolKitState{}; });
    return 0;
}();

std::string vector_text(const double v[3])
{
    return standin::args(v[0], v[1], v[2]);
}

} // namespace

namespace Velkor::Cam {

// Takes a snapshot: set-up done later does not reach an object already built. A null operation, or
// one without stored geometry, keeps empty lists, zero offsets and a distance of 0. The rotary
// axis and point keep their defaults in either case.
OprGeom::OprGeom(PARAM* operation)
{
    standin::record("OprGeom::OprGeom", standin::args(operation));
    if (!operation)
        return;
    auto found = bladeToolKitState().operations.find(OM_ask_object_tag(operation));
    if (found == bladeToolKitState().operations.end())
        return;
    m_blades = found->second.blades;
    m_hubs = found->second.hubs;
    m_splitters = found->second.splitters;
    m_distance = 2.0;
    m_hubEndOffset = bladeToolKitState().hubEndOffset;
    m_shroudEndOffset = bladeToolKitState().shroudEndOffset;
}

void OprGeom::GetRotaryAxis(double axis[3]) const
{
    for (int i = 0; i < 3; ++i)
        axis[i] = m_axis[i];
}

void OprGeom::GetRotaryPoint(double point[3]) const
{
    for (int i = 0; i < 3; ++i)
        point[i] = m_point[i];
}

// Of the blades just their number is kept, to tell an empty selection later. The hubs' number and
// the distance go to the log alone.
BladeRotaryToolKit::BladeRotaryToolKit(const std::vector<OM::tag_t>& blades, const std::vector<OM::tag_t>& hubs,
                                       const double axis[3], const double point[3], int count, double tolerance,
                                       double toolDiameter, double distance)
    : m_blades(blades.size()), m_axis{axis[0], axis[1], axis[2]}, m_point{point[0], point[1], point[2]}
{
    standin::record("BladeRotaryToolKit::BladeRotaryToolKit",
                    standin::args(static_cast<int>(blades.size()), static_cast<int>(hubs.size()), count, tolerance,
                                  toolDiameter, distance));
    // Overwritten by each new tool kit, so last_toolkit_inputs reports the latest one built.
    bladeToolKitState().inputs = pathcalc::ToolKitInputs{count, tolerance, toolDiameter};
}

// Six directions round the rotary axis, one a sixth of a turn after the other.
bool BladeRotaryToolKit::GetRoughingCutDir(double points[6][3], double vectors[6][3])
{
    const int outcome = bladeToolKitState().toolkitOutcome;
    // Cleared before the error can be raised, so a failure does not repeat on the next call.
    // GetCutLevelDisplayPointAndNormal uses the same outcome, and whichever runs first takes it.
    bladeToolKitState().toolkitOutcome = 0;
    standin::record("BladeRotaryToolKit::GetRoughingCutDir", {}, std::to_string(outcome));
    if (outcome != 0 && outcome != 1)
        ERROR_raise(__FILE__, __LINE__, outcome, "the blade geometry gives no cut directions");
    // Both output arrays are left unwritten when this returns false, so the caller must test the
    // result first.
    if (outcome == 1 || m_blades == 0)
        return false;
    // Cosine and sine of 0, 60, 120, 180, 240 and 300 degrees.
    static constexpr double Directions[6][2] = {{1, 0}, {0.5, 0.866025}, {-0.5, 0.866025},
                                                {-1, 0}, {-0.5, -0.866025}, {0.5, -0.866025}};
    for (int i = 0; i < 6; ++i) {
        // The points lie on a circle of radius 10 in the XY plane round m_point, and each vector
        // is the outward direction turned a quarter turn anticlockwise. For i = 1 the point is
        // m_point + (5, 8.66025, 0) and the vector (-0.866025, 0.5, 0).
        points[i][0] = m_point[0] + 10.0 * Directions[i][0];
        points[i][1] = m_point[1] + 10.0 * Directions[i][1];
        points[i][2] = m_point[2];
        vectors[i][0] = -Directions[i][1];
        vectors[i][1] = Directions[i][0];
        vectors[i][2] = 0.0;
    }
    return true;
}

bool BladeRotaryToolKit::GetCutLevelDisplayPointAndNormal(double* range, double shroudPoint[3], double hubPoint[3],
                                                          double normal[3])
{
    const int outcome = bladeToolKitState().toolkitOutcome;
    // Used up here as in GetRoughingCutDir: 0 goes on, 1 gives false and any other code is raised.
    bladeToolKitState().toolkitOutcome = 0;
    standin::record("BladeRotaryToolKit::GetCutLevelDisplayPointAndNormal", {}, std::to_string(outcome));
    if (outcome != 0 && outcome != 1)
        ERROR_raise(__FILE__, __LINE__, outcome, "the blade geometry gives no span");
    if (outcome == 1 || m_blades == 0)
        return false;
    const CutLevelSpan& span = bladeToolKitState().span;
    *range = span.range;
    for (int i = 0; i < 3; ++i) {
        shroudPoint[i] = span.shroud[i];
        hubPoint[i] = span.hub[i];
        normal[i] = span.normal[i];
    }
    return true;
}

} // namespace Velkor::Cam

double SCOPR_ask_tool_diam(Velkor::SCOPR* operation)
{
    double diameter = 0.0;
    // Set again on failure, so the result is 0 whatever the query may have written.
    if (!PMOP_ask_tool_diameter(operation, &diameter))
        diameter = 0.0;
    standin::record("SCOPR_ask_tool_diam", standin::args(operation), standin::args(diameter));
    return diameter;
}

void CAMGEOM_disp_vec3(const double point[3], const double vector[3], int colour, int marker)
{
    standin::record("CAMGEOM_disp_vec3", vector_text(point) + ", " + vector_text(vector) + ", " +
                                             standin::args(colour, marker));
}

// Status 3 means a pick was accepted and *choice holds it; status 1 leaves *choice as it was and
// keeps the scripted pick for a later call.
int UI_VEC_select_one(const char* prompt, const double points[][3], const double vectors[][3], int count, int* choice)
{
    // Saved before *choice is overwritten, since it is both the fallback pick and part of the log
    // entry.
    const int offered = choice ? *choice : 0;
    const int answer = standin::next_modal_answer("UI_VEC_select_one", -2);
    int status = 1;
    if (answer == -2 && choice && points && vectors) {
        const int pick = bladeToolKitState().vectorPick;
        bladeToolKitState().vectorPick = 0;
        *choice = pick >= 1 && pick <= count ? pick : offered;
        status = 3;
    }
    // Status 3 is reached just with a non-null choice, which is what allows reading it here.
    standin::record("UI_VEC_select_one", standin::args(prompt, count, offered),
                    std::to_string(status) + (status == 3 ? " " + std::to_string(*choice) : ""));
    return status;
}

namespace pathcalc {

void set_blade_geometry(Velkor::PARAM* operation, const std::vector<std::string>& blades,
                        const std::vector<std::string>& hubs)
{
    if (!operation)
        return;
    BladeGeometry& geometry = bladeToolKitState().operations[OM_ask_object_tag(operation)];
    // Replaces the whole entry, splitters included, so set_blade_splitters has to be called after
    // this function.
    geometry = BladeGeometry{};
    for (const std::string& name : blades)
        geometry.blades.push_back(machina::geometry_item(name));
    for (const std::string& name : hubs)
        geometry.hubs.push_back(machina::geometry_item(name));
}

// Holds one outcome, not a queue: a second call before it is used replaces the first.
void script_blade_toolkit(int outcome) { bladeToolKitState().toolkitOutcome = outcome; }

void set_blade_splitters(Velkor::PARAM* operation, const std::vector<std::vector<std::string>>& splitters)
{
    if (!operation)
        return;
    // Creates the entry when there is none; OprGeom then finds the operation, with empty blade and
    // hub lists.
    BladeGeometry& geometry = bladeToolKitState().operations[OM_ask_object_tag(operation)];
    geometry.splitters.clear();
    for (const auto& splitter : splitters) {
        // An empty name list still adds an empty splitter, so positions match those of the input.
        geometry.splitters.emplace_back();
        for (const std::string& name : splitter)
            geometry.splitters.back().push_back(machina::geometry_item(name));
    }
}

void set_cut_level_offsets(double hubEnd, double shroudEnd)
{
    bladeToolKitState().hubEndOffset = hubEnd;
    bladeToolKitState().shroudEndOffset = shroudEnd;
}

// The values are stored independently: the range and normal are not worked out from the two
// points.
void set_cut_level_span(double range, const double shroudPoint[3], const double hubPoint[3], const double normal[3])
{
    CutLevelSpan& span = bladeToolKitState().span;
    span.range = range;
    for (int i = 0; i < 3; ++i) {
        span.shroud[i] = shroudPoint[i];
        span.hub[i] = hubPoint[i];
        span.normal[i] = normal[i];
    }
}

// The range is checked when the pick is used, because the count is not known until then.
void script_vector_pick(int choice) { bladeToolKitState().vectorPick = choice; }

ToolKitInputs last_toolkit_inputs() { return bladeToolKitState().inputs; }

} // namespace pathcalc
