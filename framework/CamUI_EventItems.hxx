// The start and end events items of the parameter and operation dialogs, and
// the event item ids of an operation's own start and end events.
#pragma once

namespace Velkor::CamUI {

constexpr int StartEventsItem = 4118;
constexpr int EndEventsItem = 4119;

constexpr int OperationStartEvents = 114;
constexpr int OperationEndEvents = 115;

} // namespace Velkor::CamUI
