#include "machina/TurnTrackpoint.hxx"

#include <algorithm>
#include <array>
#include <map>

#include "kernos/Registry.hxx"
#include "machina/Turning.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

int TURN_TRACKPOINTClassId =
    OM::registry::add_host_class_of<TURN_TRACKPOINT>("Velkor::TURN_TRACKPOINT", "Velkor::OM::TaggedObject");

TURN_TRACKPOINT* TURN_TRACKPOINTFactory::object(CUTTER* tool, int radiusIndex, int pNumber)
{
    standin::record("TURN_TRACKPOINTFactory::object", standin::args(tool, radiusIndex, pNumber));
    auto* point = host_create<TURN_TRACKPOINT>("Velkor::TURN_TRACKPOINT");
    TurnTrackpointValues values;
    values.radiusIndex = radiusIndex;
    values.pNumber = pNumber;
    point->SetValues(values);
    point->SetTool(tool);
    return point;
}

namespace {

using Matrix = std::array<double, 9>;

std::map<OM::tag_t, Matrix>& workspaces()
{
    static std::map<OM::tag_t, Matrix> byTool;
    static const bool cleared [[maybe_unused]] = [] {
        standin::on_reset([] { byTool.clear(); });
        return true;
    }();
    return byTool;
}

} // namespace

} // namespace Velkor

void CUTTER_ask_tool_workspace(const Velkor::CUTTER* tool, double matrix[9])
{
    standin::record("CUTTER_ask_tool_workspace", standin::args(tool));
    Velkor::Matrix workspace = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
    const auto found = Velkor::workspaces().find(OM_ask_object_tag(tool));
    if (found != Velkor::workspaces().end())
        workspace = found->second;
    std::copy(workspace.begin(), workspace.end(), matrix);
}

void CUTTER_set_tool_workspace(Velkor::CUTTER* tool, const double matrix[9])
{
    standin::record("CUTTER_set_tool_workspace", standin::args(tool));
    Velkor::Matrix workspace;
    std::copy(matrix, matrix + 9, workspace.begin());
    Velkor::workspaces()[OM_ask_object_tag(tool)] = workspace;
}

int UI_TOOL__TP_map_UIF2PNumber(int option)
{
    static constexpr std::array<int, 9> pNumbers = {2, 6, 1, 7, 9, 5, 3, 8, 4};
    return option >= 0 && option < 9 ? pNumbers[static_cast<std::size_t>(option)] : 9;
}

void CUTTER__turn_compute_tracking_points_delta(const Velkor::CUTTER* tool, const Velkor::TURN_TRACKPOINT* from,
                                                const Velkor::TURN_TRACKPOINT* to, double delta[2])
{
    standin::record("CUTTER__turn_compute_tracking_points_delta", standin::args(tool, from, to));
    delta[0] = 0.0;
    delta[1] = 0.0;
}
