/*
 * Answers a move-type code with a picture key and a label. A fixed table is searched first, then
 * one open range of codes shares a single user-defined entry, and whatever is left gets empty
 * texts and false.
 */
#include "artisan/SubopMoveTypes.hxx"

#include <map>

#include "standin/Standin.hxx"

namespace {

struct SubopMoveTypeData {
    const char* bitmap;
    const char* label;
};

// Built on the first call and kept for the rest of the run. The entries point at string literals,
// which is why callers may keep the pointers.
const std::map<int, SubopMoveTypeData>& builtInMoveTypes()
{
    static const std::map<int, SubopMoveTypeData> types = {
        {110, {"move_vector_distance", "Distance along Vector"}},
        {111, {"move_along_tool_axis", "Along Tool Axis"}},
        {112, {"move_normal_to_tool_axis", "Normal to Tool Axis"}},
        {113, {"move_delta", "Delta Move"}},
        {114, {"move_along_mcs_axis", "Along MCS Axis"}},
        {115, {"move_along_machine_axis", "Along Machine Axis"}},
        {131, {"move_to_point", "Move to a Point"}},
        {201, {"teachmode_linear", "Linear Move"}},
        {810, {"move_rotary_point", "Rotary Point"}},
        {811, {"move_rotary_polar", "Rotary Polar"}},
        {812, {"move_rotary_tool_axis", "Rotary Tool Axis"}},
        {813, {"move_rotary_machine", "Rotary Machine Axes"}},
        {814, {"move_circular_about_axis", "Circular about Axis"}},
        {821, {"move_follow_curve", "Follow Curve"}},
        {822, {"move_follow_part", "Follow Part"}},
        {901, {"move_ude", "User Defined Event"}},
        {902, {"move_tool_tracking", "Set Tracking Point"}},
        {903, {"move_rotate_tool", "Rotate Tool"}},
        {904, {"teachmode_engage", "Engage Settings"}},
        {905, {"teachmode_retract", "Retract Settings"}},
        {950, {"probe_calibrate_length", "Calibrate Probe Length"}},
        {951, {"probe_calibrate_stylus", "Calibrate Stylus"}},
        {952, {"probe_calibrate_sphere", "Calibrate Sphere"}},
        {953, {"probe_inspect_point", "Inspect Point"}},
        {954, {"probe_inspect_surface_point", "Inspect Surface Point"}},
        {955, {"probe_inspect_bore_boss", "Inspect Bore or Boss"}},
        {956, {"probe_clearance", "Probe Clearance"}},
        {1000, {"teachmode_profile", "Profile Move"}},
    };
    return types;
}

} // namespace

bool SUBOP_MOVE_TYPE_get_data_by_type(int type, const char** bitmap, const char** label)
{
    SubopMoveTypeData data{"", ""};
    // The table wins over the range. Both bounds are exclusive: 1801 and 1998 give "User Defined
    // Move", while 1800 and 1999 stay empty and unknown.
    if (auto found = builtInMoveTypes().find(type); found != builtInMoveTypes().end())
        data = found->second;
    else if (type > 1800 && type < 1999)
        data = {"move_user_defined", "User Defined Move"};
    // The label doubles as the found flag, so a table entry with an empty label would be reported
    // as unknown.
    const bool known = *data.label != '\0';
    standin::record("SUBOP_MOVE_TYPE_get_data_by_type", standin::args(type), known ? data.label : "unknown");
    // Either output may be null when the caller wants only the other one or just the answer.
    if (bitmap)
        *bitmap = data.bitmap;
    if (label)
        *label = data.label;
    return known;
}
