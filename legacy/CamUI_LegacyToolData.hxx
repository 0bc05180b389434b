// The tool data of a tool display made from a legacy tool record, which
// carries only a few of the values a tool answers.
#pragma once

#include "machina/ToolRecords.hxx"

namespace Velkor::CamUI {

// What the record does not give is marked -939, the host's "no value".
void GetToolDataFromTool(const TOOL_s& tool, TOOL_tool_data_t& data);

} // namespace Velkor::CamUI
