// The four avoidance point panels on the "Avoidance" page of the planar
// non-cutting move dialog: the options each offers, the point and tool axis
// they show and pick next, and the pictures named with each point's word.
#include <string>
#include <vector>

#include "NcmFixture.hxx"
#include "artisan/NcmAvoidancePointBuilder.hxx"
#include "frameset/Uifw.hxx"
#include "noncutting/CamUI_NcmAvoidancePoint.hxx"

namespace Velkor::CamUI {

class NcmAvoidancePointTest : public NcmDialogTest {
protected:
    std::vector<NcmAvoidancePoint*> openAvoidance()
    {
        open();
        EXPECT_TRUE(turnTo(AvoidancePage));
        NcmPlanar* ncm = dialog();
        return {ncm->GetAvoidanceFrom(), ncm->GetAvoidanceStart(), ncm->GetAvoidanceReturn(),
                ncm->GetAvoidanceGohome()};
    }
};

TEST_F(NcmAvoidancePointTest, OnlyTheGoHomePointOffersSameAsFromAndNoPoint)
{
    const std::vector<std::string> everyOption = {"##161None", "Same as From", "GOHOME - No Point", "Specify"};
    const std::vector<std::string> noneOrPoint = {"##161None", "Specify"};
    const std::vector<NcmAvoidancePoint*> points = openAvoidance();
    for (NcmAvoidancePoint* point : points) {
        const bool gohome = point == points.back();
        EXPECT_EQ(point->IsGohomePoint(), gohome);
        EXPECT_EQ(offered_choices(point->GetPointStatus()), gohome ? everyOption : noneOrPoint) << point->ask_title();
        EXPECT_TRUE(point->ask_with_group());
        EXPECT_FALSE(point->ask_group_expanded_state()) << "every point starts closed";
        EXPECT_EQ(point->step_status(), 1);
    }
    EXPECT_STREQ(points[0]->ask_title(), "##06From Point");
    EXPECT_STREQ(points[0]->GetPoint()->ask_title(), "##06From Point") << "the point takes the panel's title";
}

// An option a point does not offer opens as "None", which the builder then
// holds; an offered one is shown and kept as it is.
TEST_F(NcmAvoidancePointTest, AnOptionThePointDoesNotOfferOpensAsNone)
{
    struct Case {
        int held, fromShows, gohomeShows;
    };
    const Case cases[] = {{1, 0, 1}, {2, 0, 2}, {3, 3, 3}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        m_builder->GetTransferAvoidanceFromBuilder()->SetProperty("point_status", c.held);
        m_builder->GetTransferAvoidanceGohomeBuilder()->SetProperty("point_status", c.held);
        const std::vector<NcmAvoidancePoint*> points = openAvoidance();
        EXPECT_EQ(points.front()->GetPointStatus()->ask_value(), c.fromShows);
        EXPECT_EQ(m_builder->GetTransferAvoidanceFromBuilder()->GetPointStatus(), c.fromShows);
        EXPECT_EQ(points.back()->GetPointStatus()->ask_value(), c.gohomeShows);
        EXPECT_EQ(m_builder->GetTransferAvoidanceGohomeBuilder()->GetPointStatus(), c.gohomeShows);
        EXPECT_EQ(points.front()->GetPoint()->is_visible(), c.fromShows == 3);
        m_session.reset();
    }
}

TEST_F(NcmAvoidancePointTest, SpecifyShowsThePointAndPicksItNext)
{
    NcmAvoidancePoint* start = openAvoidance()[1];
    EXPECT_FALSE(start->GetPoint()->is_visible());
    ASSERT_TRUE(userSets(start->GetPointStatus(), "Specify"));
    EXPECT_TRUE(start->GetPoint()->is_visible());
    EXPECT_EQ(UIFW_ask_uifw()->focused(), start->GetPoint());
    EXPECT_EQ(picture(AvoidancePage), "ncm_avoidance_point_status_start_point");
    const double at[3] = {1.0, 2.0, 30.0};
    const OM::tag_t point = userPicks(start->GetPoint(), at);
    EXPECT_EQ(m_builder->GetTransferAvoidanceStartBuilder()->GetPoint(), point);
    EXPECT_EQ(m_builder->GetTransferAvoidanceStartBuilder()->GetPointStatus(), 3);
    ASSERT_TRUE(userSets(start->GetPointStatus(), "0"));
    EXPECT_FALSE(start->GetPoint()->is_visible());
}

TEST_F(NcmAvoidancePointTest, AToolAxisOnlyWhereTheBuilderAllowsOne)
{
    m_builder->GetTransferAvoidanceReturnBuilder()->SetAllowToolAxis(true);
    m_builder->GetTransferAvoidanceReturnBuilder()->SetProperty("tool_axis_usage", 1);
    const std::vector<NcmAvoidancePoint*> points = openAvoidance();
    NcmAvoidancePoint* from = points[0];
    NcmAvoidancePoint* back = points[2];
    EXPECT_EQ(from->ask_num_dialog_items(), 2);
    EXPECT_EQ(from->GetToolAxisUsage(), nullptr);
    EXPECT_EQ(from->GetToolAxis(), nullptr);
    ASSERT_EQ(back->ask_num_dialog_items(), 4);
    EXPECT_EQ(back->GetToolAxisUsage()->ask_value(), 1);
    EXPECT_TRUE(back->GetToolAxis()->is_visible());
    EXPECT_STREQ(back->GetToolAxis()->ask_cue(), "Select Tool Axis");

    ASSERT_TRUE(userSets(back->GetToolAxisUsage(), "0"));
    EXPECT_FALSE(back->GetToolAxis()->is_visible());
    EXPECT_EQ(m_builder->GetTransferAvoidanceReturnBuilder()->GetToolAxisUsage(), 0);
    ASSERT_TRUE(userSets(back->GetPointStatus(), "3"));
    UIFW_ask_uifw()->SetFocus(nullptr);
    ASSERT_TRUE(userSets(back->GetToolAxisUsage(), "1"));
    EXPECT_EQ(UIFW_ask_uifw()->focused(), back->GetToolAxis()) << "the tool axis is picked next";
    ASSERT_TRUE(userSets(back->GetToolAxisUsage(), "0"));
    EXPECT_EQ(UIFW_ask_uifw()->focused(), back->GetPoint()) << "else the point is";
    EXPECT_EQ(picture(AvoidancePage), "ncm_avoidance_point_return_tool_axis");
}

TEST_F(NcmAvoidancePointTest, ClickingIntoThePointGivesItTheKeyboardFocus)
{
    m_builder->GetTransferAvoidanceGohomeBuilder()->SetProperty("point_status", 3);
    NcmAvoidancePoint* gohome = openAvoidance()[3];
    gohome->focus_notify(gohome->GetPointStatus(), true);
    EXPECT_FALSE(UICOMP_has_keyboard_focus(gohome->GetPoint()));
    gohome->focus_notify(gohome->GetPoint(), false);
    EXPECT_FALSE(UICOMP_has_keyboard_focus(gohome->GetPoint()));
    gohome->focus_notify(gohome->GetPoint(), true);
    EXPECT_TRUE(UICOMP_has_keyboard_focus(gohome->GetPoint()));
    EXPECT_EQ(picture(AvoidancePage), "ncm_avoidance_point_gohome_point");
}

TEST_F(NcmAvoidancePointTest, PicturesCarryEachPointsWord)
{
    m_builder->GetTransferAvoidanceGohomeBuilder()->SetAllowToolAxis(true);
    const std::vector<NcmAvoidancePoint*> points = openAvoidance();
    const char* const words[] = {"from", "start", "return", "gohome"};
    const char* const statusKeys[] = {"ncm_avoidance_point_status_%s_none", "ncm_avoidance_point_status_%s_same",
                                      "ncm_avoidance_point_status_%s_no_point",
                                      "ncm_avoidance_point_status_%s_point"};
    auto with = [](const char* format, const char* word) {
        std::string key = format;
        return key.replace(key.find("%s"), 2, word);
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        NcmAvoidancePoint* point = points[i];
        EXPECT_STREQ(point->GetImageToken(), words[i]);
        for (int status = 0; status < 4; ++status) {
            point->GetPointStatus()->set_value(status);
            EXPECT_EQ(point->AskImageForActiveChild(point->GetPointStatus()), with(statusKeys[status], words[i]));
        }
        point->GetPointStatus()->set_value(4);
        EXPECT_STREQ(point->AskImageForActiveChild(point->GetPointStatus()), "ncm_no_picture");
        EXPECT_EQ(point->AskImageForActiveChild(point->GetPoint()), with("ncm_avoidance_point_%s_point", words[i]));
        EXPECT_STREQ(point->AskImageForActiveChild(point), "ncm_no_picture");
    }
    NcmAvoidancePoint* gohome = points[3];
    EXPECT_STREQ(gohome->AskImageForActiveChild(gohome->GetToolAxisUsage()), "ncm_avoidance_point_gohome_tool_axis");
    EXPECT_STREQ(gohome->AskImageForActiveChild(gohome->GetToolAxis()), "ncm_avoidance_point_gohome_tool_axis");
}

} // namespace Velkor::CamUI
