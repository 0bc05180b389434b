/*
 * Answers the tool-axis questions from a settable state: two on/off values, a coordinate system
 * per operation tag, and the separate global record globat. The setters in machina write what the
 * queries later read, and the reset puts back the defaults.
 */
#include "machina/ToolAxisQueries.hxx"

#include <algorithm>
#include <map>

#include "kernos/OM.hxx"
#include "machina/Param.hxx"
#include "standin/Standin.hxx"

// The identity matrix by rows: X is 1,0,0, Y is 0,1,0 and Z is 0,0,1.
globat_s globat = {{1, 0, 0, 0, 1, 0, 0, 0, 1}};

namespace {

struct MachineCsys {
    double origin[3] = {0.0, 0.0, 0.0};
    double orientation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
};

struct ToolAxisQueryState {
    bool initialPreview = true;
    bool machineFollows = false;
    std::map<Velkor::OM::tag_t, MachineCsys> machcs;
};

ToolAxisQueryState& toolAxisQueries()
{
    static ToolAxisQueryState state;
    return state;
}

const bool toolAxisQueriesReset = [] {
    standin::on_reset([] {
        toolAxisQueries() = ToolAxisQueryState{};
        // globat lives outside the state object, so it needs its own restoring here.
        globat = globat_s{{1, 0, 0, 0, 1, 0, 0, 0, 1}};
    });
    return true;
}();

} // namespace

bool CCD_ask_tool_initial_preview_value()
{
    const bool on = toolAxisQueries().initialPreview;
    standin::record("CCD_ask_tool_initial_preview_value", {}, standin::arg_text(on));
    return on;
}

bool CP_ask_visualize_dyn_machine_pos_tool_axis_value()
{
    const bool on = toolAxisQueries().machineFollows;
    standin::record("CP_ask_visualize_dyn_machine_pos_tool_axis_value", {}, standin::arg_text(on));
    return on;
}

// Both output arrays are written on every call and must have room for 3 and 9 doubles.
void PMOP_ask_machcs(Velkor::PARAM* operation, double origin[3], double orientation[9])
{
    standin::record("PMOP_ask_machcs", standin::args(operation));
    MachineCsys csys;
    // An operation without an entry, or a null one with nothing stored under tag 0, keeps the
    // defaults of csys: origin 0,0,0 and the absolute axes.
    if (auto found = toolAxisQueries().machcs.find(operation ? OM_ask_object_tag(operation) : 0);
        found != toolAxisQueries().machcs.end())
        csys = found->second;
    std::copy(csys.origin, csys.origin + 3, origin);
    std::copy(csys.orientation, csys.orientation + 9, orientation);
}

namespace machina {

void set_tool_initial_preview(bool on) { toolAxisQueries().initialPreview = on; }

void set_machine_follows_tool_axis(bool on) { toolAxisQueries().machineFollows = on; }

void set_machcs(Velkor::PARAM* operation, const double origin[3], const double orientation[9])
{
    // Creates the entry on first use and overwrites it afterwards. The values are copied, so the
    // caller's arrays need not outlive the call.
    MachineCsys& csys = toolAxisQueries().machcs[OM_ask_object_tag(operation)];
    std::copy(origin, origin + 3, csys.origin);
    std::copy(orientation, orientation + 9, csys.orientation);
}

void set_global_orientation(const double orientation[9]) { std::copy(orientation, orientation + 9, globat.orientation); }

} // namespace machina
