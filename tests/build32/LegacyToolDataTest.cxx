/*
 * Fills chosen slots of a tool record and of the output, runs GetToolDataFromTool, and reads back
 * which slots were copied, marked with -939 or cleared.
 */
#include <gtest/gtest.h>

#include "legacy/CamUI_LegacyToolData.hxx"

namespace Velkor::CamUI {

TEST(LegacyToolDataTest, TakesTheRecordsValuesAndMarksTheRest)
{
    TOOL_s tool{};
    tool.values[0] = 12.0;
    tool.values[1] = 99.0;
    tool.values[2] = 3.5;
    TOOL_tool_data_t data{};
    // A nonzero value placed beforehand, so the zero read back below proves that old content is
    // overwritten.
    data.integers[20] = 7;
    GetToolDataFromTool(tool, data);
    EXPECT_EQ(data.values[0], 12.0);
    EXPECT_EQ(data.values[1], -939.0);
    EXPECT_EQ(data.values[2], 3.5);
    EXPECT_EQ(data.values[4], 3.5);
    EXPECT_EQ(data.values[14], -939.0);
    EXPECT_EQ(data.integers[0], 1);
    EXPECT_EQ(data.integers[1], 1);
    EXPECT_EQ(data.integers[2], -939);
    EXPECT_EQ(data.integers[14], -939);
    // Past the first fifteen, the record starts from zero.
    EXPECT_EQ(data.integers[15], 0);
    EXPECT_EQ(data.integers[20], 0);
}

} // namespace Velkor::CamUI
