// The host's older dialogs of hole making: the query of holes and tools,
// which works on the parameter object with the tool class it names, and
// the legacy avoidance dialog.
#pragma once

#include <string>

namespace Velkor {
class PARAM;
}

// Whether the parameter object names a tool class; `className` (133 bytes) takes it.
bool UI_PARAM_is_class_specified(Velkor::PARAM* param, char* className);
// Runs the query on the parameter object; answers the scripted
// "UI_HMOP_query_dialog" (0 by default).
[[nodiscard]] int UI_HMOP_query_dialog(Velkor::PARAM* param, const char* className);
// The legacy avoidance dialog on the operation.
void um1020(Velkor::PARAM* operation);

namespace machina {
#ifdef TESSARO_STANDIN
// Stand-in: the tool class the parameter object names ("" none).
void set_tool_class(Velkor::PARAM* param, const std::string& className);
// Stand-in: how many queries ran on the parameter object.
int query_runs(Velkor::PARAM* param);
#endif
} // namespace machina
