#include "operations/PlanarFixture.hxx"

#include <string>
#include <vector>

#include "cutting/CamUI_CiCornerControlAngles.hxx"
#include "cutting/CamUI_CircularFeedComp.hxx"
#include "cutting/CamUI_Slowdowns.hxx"
#include "framework/CamUI_InheritableDouble.hxx"

namespace Velkor::CamUI {

// The corner control panels inside a planar operation dialog, on the cut
// parameters' corner control builder.
class CornerPanelsTest : public PlanarTest {
protected:
    void SetUp() override
    {
        PlanarTest::SetUp();
        m_corner = holdCornerControl();
    }

    // The user clicks into `widget`; the panel's picture is what the dialog shows for it.
    const char* focusPicture(UICOMP* widget, CamCiBaseComp* panel)
    {
        frameset::user_focuses(widget);
        return dialog()->AskImageForActiveChild(panel);
    }

    CamBuilder::CornerControlBuilder* m_corner = nullptr;
};

TEST_F(CornerPanelsTest, ThePanelsExistOnlyForTheirItemsAndACornerControlBuilder)
{
    PlanarOperation* planar = open({3017, 3019});
    EXPECT_NE(planar->GetCircularFeedComp(), nullptr);
    EXPECT_NE(planar->GetSlowdowns(), nullptr);
    EXPECT_EQ(planar->GetCornerAngles(), nullptr) << "item 3020 is not in the list";
    EXPECT_EQ(planar->GetComponentCount(3020), 0);

    usePlanar("Velkor::PMOP_pm");
    planar = open({3017, 3019, 3020});
    EXPECT_EQ(planar->GetSlowdowns(), nullptr) << "these cut parameters hold no corner control builder";
    EXPECT_EQ(planar->GetComponentCount(3019), 0);
}

TEST_F(CornerPanelsTest, TheSlowdownDistanceShowsTheFieldsOfItsToolAndItsPicture)
{
    struct Case {
        const char* distance;
        std::vector<bool> shown; // percent, diameter, slowdown percent, steps
        const char* picture;
    };
    const Case cases[] = {
        {"Current Tool", {true, false, true, true}, "corner_control_percent_tool"},
        {"Previous Tool", {false, true, true, true}, "corner_control_previous_tool"},
        {"##217None", {false, false, false, false}, "corner_control_slowdown_none"},
    };
    Slowdowns* panel = open({3019})->GetSlowdowns();
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        userSets(panel->GetSlowdownsTypeComp(), c.distance);
        const std::vector<bool> shown = {panel->GetToolDiamPercent()->is_visible(),
                                         panel->GetToolDiam()->is_visible(),
                                         panel->GetSlowdownPercent()->is_visible(),
                                         panel->GetNumberOfSteps()->is_visible()};
        EXPECT_EQ(shown, c.shown) << c.distance;
        EXPECT_STREQ(dialog()->AskImageForActiveChild(panel), c.picture) << c.distance;
    }
    EXPECT_EQ(m_corner->GetSlowdownDistanceOption(), 0) << "the choice is bound to the builder";
    EXPECT_STREQ(focusPicture(panel->GetNumberOfSteps(), panel), "corner_control_num_of_steps");
    EXPECT_STREQ(focusPicture(panel->GetSlowdownPercent(), panel), "corner_control_slowdown_percent");
}

TEST_F(CornerPanelsTest, FeedAdjustmentOnArcsShowsItsFactorsWhileItAdjusts)
{
    CircularFeedComp* panel = open({3017})->GetCircularFeedComp();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->GetMinCompFactor()->is_visible());
    userSets(panel->GetAdjustFeedRateComp(), "On All Arcs");
    EXPECT_EQ(m_corner->GetAdjustFeedRateOption(), 1);
    EXPECT_TRUE(panel->GetMinCompFactor()->is_visible());
    EXPECT_TRUE(panel->GetMaxCompFactor()->is_visible());
    EXPECT_STREQ(dialog()->AskImageForActiveChild(panel), "corner_control_cir_feed_comp_on");
    EXPECT_STREQ(focusPicture(panel->GetMaxCompFactor(), panel), "corner_control_max_comp_factor");
    userSets(panel->GetAdjustFeedRateComp(), "##113None");
    EXPECT_FALSE(panel->GetMaxCompFactor()->is_visible());
    EXPECT_STREQ(dialog()->AskImageForActiveChild(panel), "corner_control_cir_feed_comp_off");
}

TEST_F(CornerPanelsTest, TheCornerAnglesFollowTheSlowdownStatusAndTheFurtherOption)
{
    struct Case {
        int slowdown;
        int further;
        bool minimum;
        bool maximum;
    };
    const Case cases[] = {{0, 0, false, false}, {0, 1, false, true}, {1, 0, true, true}, {1, 1, true, true}};
    for (const Case& c : cases) {
        m_corner->SetSlowdownStatus(c.slowdown);
        m_corner->SetFurtherCornerOption(c.further);
        CiCornerControlAngles* panel = open({3020})->GetCornerAngles();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetMinAngle()->is_visible(), c.minimum) << c.slowdown << c.further;
        EXPECT_EQ(panel->GetMaxAngle()->is_visible(), c.maximum) << c.slowdown << c.further;
        EXPECT_STREQ(focusPicture(panel->GetMinAngle(), panel), "corner_control_min_angle");
    }
}

} // namespace Velkor::CamUI
