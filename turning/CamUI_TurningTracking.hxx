// Defining the tracking point of a turning operation's tool: the legacy
// "Tracking Selection" sub-dialog, one item by the tool's type, or the
// error dialog of the same title when the operation has no tool.
#pragma once

struct UI_PARAM_s;

namespace Velkor {
class CUTTER;
class PARAM;
} // namespace Velkor

namespace Velkor::CamUI {

// The operation's tool; null, the error shown, when the parameter object
// has no tool or holds something else as its tool.
Velkor::CUTTER* TrackingToolOrReported(Velkor::PARAM* param);

// Runs the sub-dialog on the legacy object for the tool; the host's answer.
int RunTrackingSubdialog(UI_PARAM_s* ui, const Velkor::CUTTER* tool);

} // namespace Velkor::CamUI
