// What the tool-axis blocks ask of the CAM environment: the customer default
// that shows the tool when a dialog opens, the preference that moves the
// machine with a dynamic tool axis, a planar operation's machine coordinate
// system and the orientation of the host's global attribute record.
#pragma once

namespace Velkor {
class PARAM;
}

// Customer default: show the tool when a dialog opens (on by default).
bool CCD_ask_tool_initial_preview_value();
// Preference: the machine follows a dynamic tool axis (off by default).
bool CP_ask_visualize_dyn_machine_pos_tool_axis_value();
// The machine coordinate system of a planar operation: origin and
// orientation rows X, Y, Z (the absolute axes unless set up).
void PMOP_ask_machcs(Velkor::PARAM* operation, double origin[3], double orientation[9]);

// The host's global attribute record; the tool-axis blocks read its orientation (rows).
struct globat_s {
    double orientation[9];
};
extern globat_s globat;

namespace machina {
#ifdef TESSARO_STANDIN
// Stand-in set-up until the next reset.
void set_tool_initial_preview(bool on);
void set_machine_follows_tool_axis(bool on);
void set_machcs(Velkor::PARAM* operation, const double origin[3], const double orientation[9]);
void set_global_orientation(const double orientation[9]);
#endif
} // namespace machina
