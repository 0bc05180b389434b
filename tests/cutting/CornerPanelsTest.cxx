/*
 * Checks which fields the corner panels show, which picture goes with them and where an edit is
 * stored. SetUp gives the cut parameters a corner control builder, kept in m_corner; tests set
 * values there, open the dialog with an item code and read the panel, or change a widget and read
 * the builder. Pictures are asked from the dialog, which answers for the active child, so the last
 * widget edited or focused decides the result.
 */
#include "operations/PlanarFixture.hxx"

#include <string>
#include <vector>

#include "cutting/CamUI_CiCornerControlAngles.hxx"
#include "cutting/CamUI_CircularFeedComp.hxx"
#include "cutting/CamUI_ConvexCorner.hxx"
#include "cutting/CamUI_Filleting.hxx"
#include "cutting/CamUI_Slowdowns.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"

namespace Velkor::CamUI {

// The corner control panels inside a planar operation dialog, on the cut
// parameters' corner control builder.
class CornerPanelsTest : public PlanarTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the corner control builder is attached to the cut
        // parameters it prepares.
        PlanarTest::SetUp();
        m_corner = holdCornerControl();
    }

    // The user clicks into `widget`; the panel's picture is what the dialog shows for it.
    const char* focusPicture(UICOMP* widget, CamCiBaseComp* panel)
    {
        // The focus has to move before the question, since the dialog answers for whichever child
        // is active at that moment.
        frameset::user_focuses(widget);
        return dialog()->AskImageForActiveChild(panel);
    }

    CamBuilder::CornerControlBuilder* m_corner = nullptr;
};

TEST_F(CornerPanelsTest, ThePanelsExistOnlyForTheirItemsAndACornerControlBuilder)
{
    // Item 3020 is left out on purpose: the builder is present, so its missing panel can only come
    // from the item list.
    PlanarOperation* planar = open({3017, 3019});
    EXPECT_NE(planar->GetCircularFeedComp(), nullptr);
    EXPECT_NE(planar->GetSlowdowns(), nullptr);
    EXPECT_EQ(planar->GetCornerAngles(), nullptr) << "item 3020 is not in the list";
    EXPECT_EQ(planar->GetComponentCount(3020), 0);

    // Choosing the operation again gives cut parameters without the builder SetUp attached. All
    // three items are listed now, yet no slowdown panel is made and nothing is placed for 3019.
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
    // The rows run in one open dialog, so each also checks that the fields of the row before are
    // withdrawn. Changing from the current to the previous tool swaps the percentage for the
    // diameter, and None hides all four.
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
    // The last row chose None, which is stored as 0.
    EXPECT_EQ(m_corner->GetSlowdownDistanceOption(), 0) << "the choice is bound to the builder";
    // After None both fields are hidden, yet focusing one still selects its own picture: the
    // picture follows the focus, not the visibility.
    EXPECT_STREQ(focusPicture(panel->GetNumberOfSteps(), panel), "corner_control_num_of_steps");
    EXPECT_STREQ(focusPicture(panel->GetSlowdownPercent(), panel), "corner_control_slowdown_percent");
}

TEST_F(CornerPanelsTest, FeedAdjustmentOnArcsShowsItsFactorsWhileItAdjusts)
{
    CircularFeedComp* panel = open({3017})->GetCircularFeedComp();
    ASSERT_NE(panel, nullptr);
    // Hidden on opening, so the factors seen below are the result of the user's choice.
    EXPECT_FALSE(panel->GetMinCompFactor()->is_visible());
    userSets(panel->GetAdjustFeedRateComp(), "On All Arcs");
    EXPECT_EQ(m_corner->GetAdjustFeedRateOption(), 1);
    EXPECT_TRUE(panel->GetMinCompFactor()->is_visible());
    EXPECT_TRUE(panel->GetMaxCompFactor()->is_visible());
    EXPECT_STREQ(dialog()->AskImageForActiveChild(panel), "corner_control_cir_feed_comp_on");
    // Focusing a factor replaces the picture of the choice with its own. The next edit of the
    // choice brings back a picture for the choice, here the one for off.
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
    // The minimum angle needs slowdown 1. The maximum needs slowdown or the further option, so (0,
    // 1) shows the maximum alone and (0, 0) neither.
    const Case cases[] = {{0, 0, false, false}, {0, 1, false, true}, {1, 0, true, true}, {1, 1, true, true}};
    for (const Case& c : cases) {
        // Both values are written before the dialog is opened anew for each row, so this covers
        // the state on opening and not a refresh after an edit.
        m_corner->SetSlowdownStatus(c.slowdown);
        m_corner->SetFurtherCornerOption(c.further);
        CiCornerControlAngles* panel = open({3020})->GetCornerAngles();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetMinAngle()->is_visible(), c.minimum) << c.slowdown << c.further;
        EXPECT_EQ(panel->GetMaxAngle()->is_visible(), c.maximum) << c.slowdown << c.further;
        // Holds in all four rows, including the two where the minimum angle is hidden.
        EXPECT_STREQ(focusPicture(panel->GetMinAngle(), panel), "corner_control_min_angle");
    }
}

TEST_F(CornerPanelsTest, SmoothingIsOfferedOnlyWhereTheBuilderFilletsCorners)
{
    struct Case {
        bool fillet;
        int smoothing;
        std::vector<bool> shown; // smoothing, radius, stepover limit
    };
    // The fillet flag comes first: without it the whole panel stays hidden, even with smoothing at
    // 1. With it the choice shows, and the radius and stepover limit join it when smoothing is 1.
    const Case cases[] = {
        {true, 0, {true, false, false}},
        {true, 1, {true, true, true}},
        {false, 0, {false, false, false}},
        {false, 1, {false, false, false}},
    };
    for (const Case& c : cases) {
        m_corner->SetCornerFilletFlag(c.fillet);
        m_corner->SetProperty("smoothing_option", c.smoothing);
        Filleting* panel = open({3018})->GetFilleting();
        ASSERT_NE(panel, nullptr);
        const std::vector<bool> shown = {panel->GetSmoothingComp()->is_visible(), panel->GetRadius()->is_visible(),
                                         panel->GetStepoverLimit()->is_visible()};
        EXPECT_EQ(shown, c.shown) << c.fillet << " " << c.smoothing;
    }
}

TEST_F(CornerPanelsTest, AllPassesShowsTheRadiusAndTheStepoverLimitAndTheirPictures)
{
    Filleting* panel = open({3018})->GetFilleting();
    ASSERT_NE(panel, nullptr);
    EXPECT_STREQ(panel->GetSmoothingComp()->ask_label(), "Smoothing");
    userSets(panel->GetSmoothingComp(), "All Passes");
    // "All Passes" is stored as 1, the value that shows both fields in the table of the test
    // above.
    EXPECT_EQ(m_corner->GetSmoothingOption(), 1) << "the choice is bound";
    EXPECT_TRUE(panel->GetRadius()->is_visible());
    EXPECT_TRUE(panel->GetStepoverLimit()->is_visible());
    EXPECT_STREQ(dialog()->AskImageForActiveChild(panel), "corner_control_all_passes");
    EXPECT_STREQ(focusPicture(panel->GetRadius(), panel), "corner_control_fillet_radius");
    EXPECT_STREQ(focusPicture(panel->GetStepoverLimit(), panel), "corner_control_fillet_stepover_limit");
    // The limit is a compound widget, so the text goes into the number field inside it. The value
    // 40 must arrive in the cut parameters' own stepover limit and not in m_corner, which holds
    // the smoothing choice.
    userSets(panel->GetStepoverLimit()->GetDoubleValue(), "40");
    EXPECT_DOUBLE_EQ(cut()->GetStepoverLimit()->GetValue(), 40) << "the cut parameters' stepover limit";
    // The edit leaves the limit as the active child, so its picture stays.
    EXPECT_STREQ(dialog()->AskImageForActiveChild(panel), "corner_control_fillet_stepover_limit");
    userSets(panel->GetSmoothingComp(), "##132None");
    EXPECT_FALSE(panel->GetRadius()->is_visible());
    EXPECT_FALSE(panel->GetStepoverLimit()->is_visible());
    EXPECT_STREQ(dialog()->AskImageForActiveChild(panel), "corner_control_fillet_none");
}

TEST_F(CornerPanelsTest, TheConvexCornerPictureIsThatOfTheStoredMethod)
{
    ConvexCorner* panel = open({3016})->GetConvexCorner();
    ASSERT_NE(panel, nullptr);
    EXPECT_STREQ(panel->GetConvexCornerComp()->ask_label(), "Convex Corners");
    userSets(panel->GetConvexCornerComp(), "Extend");
    // The picture is chosen from the method the builder holds: 2 gives the extend picture, and 0,
    // used at the end, gives the roll-around one.
    EXPECT_EQ(m_corner->GetConvexCornerMethod(), 2);
    EXPECT_STREQ(dialog()->AskImageForActiveChild(panel), "corner_control_method_extend");
    EXPECT_STREQ(focusPicture(panel->GetConvexCornerComp(), panel), "corner_control_method_extend");

    // A method outside the three keeps the picture; so does a focus loss.
    m_corner->SetProperty("corner_control_method", 7);
    // 7 has no picture of its own, so gaining the focus leaves the one from "Extend" in place
    // instead of clearing it.
    EXPECT_STREQ(focusPicture(panel->GetConvexCornerComp(), panel), "corner_control_method_extend");
    m_corner->SetProperty("corner_control_method", 0);
    // The stored method is 0 by now, but losing the focus does not look at it.
    panel->keyboard_focus_notify(panel->GetConvexCornerComp(), false);
    // Read from the panel directly, because focusPicture would move the focus and so update the
    // picture being checked.
    EXPECT_STREQ(panel->GetActiveImage(), "corner_control_method_extend");
    // Gaining the focus reads the method again, and the 0 stored earlier now takes effect.
    EXPECT_STREQ(focusPicture(panel->GetConvexCornerComp(), panel), "corner_control_method_roll_around");
}

} // namespace Velkor::CamUI
