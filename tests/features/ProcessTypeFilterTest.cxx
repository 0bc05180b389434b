// Which process types fit the selected features, and which show checked.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/CamUI_ProcessTypeFilter.hxx"

namespace Velkor::CamUI {

namespace {
// A template as the process-type table holds it: each geometry under its own
// name and under each of its alternative types.
std::vector<ProcessTypeEntry> holeTemplate()
{
    const std::vector<std::string> holeAlternatives = {"COUNTERBORE", "SPOTFACE"};
    return {{"SIMPLE_HOLE", "SIMPLE_HOLE", holeAlternatives},
            {"COUNTERBORE", "SIMPLE_HOLE", holeAlternatives},
            {"SPOTFACE", "SIMPLE_HOLE", holeAlternatives},
            {"POCKET", "POCKET", {}}};
}
} // namespace

struct FilterCase {
    std::vector<std::string> selected;
    std::vector<std::string> filter;
};

class ProcessTypeFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(ProcessTypeFilterTest, KeepsTheTypesThatFitTheSelectedFeatures)
{
    EXPECT_EQ(FilterProcessTypes(holeTemplate(), GetParam().selected), GetParam().filter);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, ProcessTypeFilterTest,
    ::testing::Values(
        // No feature selected: nothing fits.
        FilterCase{{}, {}},
        // A plain geometry's own type.
        FilterCase{{"POCKET"}, {"POCKET"}},
        // The own name of a geometry with alternatives fits once.
        FilterCase{{"SIMPLE_HOLE"}, {"SIMPLE_HOLE"}},
        // An alternative type fits under each entry of its geometry.
        FilterCase{{"SPOTFACE"}, {"SPOTFACE", "SPOTFACE", "SPOTFACE"}},
        FilterCase{{"SIMPLE_HOLE", "POCKET"}, {"SIMPLE_HOLE", "POCKET"}},
        FilterCase{{"SLOT"}, {}}));

TEST(RememberedProcessTypesTest, TypesCheckedAtTheLastApplyStayCheckedWhileTheSelectionFitsThem)
{
    std::vector<std::string> last = {"POCKET", "SIMPLE_HOLE"};
    ForgetUnfittingProcessTypes(last, {});
    EXPECT_EQ(last.size(), 2u);
    EXPECT_TRUE(ProcessTypeChecked("POCKET", last, {}));
    EXPECT_FALSE(ProcessTypeChecked("SPOTFACE", last, {"SPOTFACE"}));
    ForgetUnfittingProcessTypes(last, {"POCKET", "SPOTFACE"});
    EXPECT_EQ(last.size(), 2u);
}

TEST(RememberedProcessTypesTest, ASelectionThatFitsNoneOfThemChecksTheFittingTypesInstead)
{
    std::vector<std::string> last = {"POCKET", "SIMPLE_HOLE"};
    ForgetUnfittingProcessTypes(last, {"SPOTFACE"});
    EXPECT_TRUE(last.empty());
    EXPECT_TRUE(ProcessTypeChecked("SPOTFACE", last, {"SPOTFACE"}));
    EXPECT_FALSE(ProcessTypeChecked("POCKET", last, {"SPOTFACE"}));
}

} // namespace Velkor::CamUI
