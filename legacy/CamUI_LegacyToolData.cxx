/*
 * Fills tool data from a legacy tool record: clears it, marks the first 15 values and integers as
 * -939, then overwrites the few that are known.
 */
#include "legacy/CamUI_LegacyToolData.hxx"

namespace Velkor::CamUI {

void GetToolDataFromTool(const TOOL_s& tool, TOOL_tool_data_t& data)
{
    constexpr double noValue = -939.0;
    data = TOOL_tool_data_t{};
    for (int i = 0; i < 15; ++i) {
        data.values[i] = noValue;
        data.integers[i] = static_cast<int>(noValue);
    }
    data.integers[0] = 1;
    data.integers[1] = 1;
    data.values[0] = tool.values[0];
    data.values[2] = tool.values[2];
    data.values[4] = tool.values[2];
}

} // namespace Velkor::CamUI
