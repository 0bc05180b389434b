#include "tools/TurnPointValues.hxx"
#include "tools/TurnToolFixture.hxx"

#include <string>
#include <vector>

#include "artisan/Inheritable.hxx"
#include "artisan/TrackingBuilder.hxx"
#include "artisan/TurningToolBuilders.hxx"
#include "machina/Cutter.hxx"
#include "scribe/Journal.hxx"
#include "tools/CamUI_GrooveTool.hxx"

namespace Velkor::CamUI {

// The groove tool opened by the host on a groove tool's builder.
class GrooveToolTest : public TurnToolTest {
protected:
    void SetUp() override
    {
        TurnToolTest::SetUp();
        m_groove = useTurningBuilder<CamBuilder::GrooveToolBuilder>("Velkor::CamBuilder::GrooveToolBuilder", 4,
                                                                    "Groove Tool");
    }

    GrooveTool* openGroove()
    {
        m_items = ItemList{{8002, ""}};
        for (int code : {8056, 8084, 8074, 8076, 8077, 8078, 8082, 8083, 8079, 8080, 8081, 8068, 8066, 8067, 8072,
                         8057, 8096, 8097, 8098, 8099, 8100, 8101, 8102, 8103, 8104, 8105, 8121, 8095, 8086, 8123})
            m_items.add(code);
        return static_cast<GrooveTool*>(ToolTest::open(m_items, "Velkor::CamUI::GrooveTool"));
    }

    InheritableDouble* field(GrooveTool* dialog, int item) const
    {
        return static_cast<InheritableDouble*>(dialog->ComponentOf(item));
    }

    CamBuilder::GrooveToolBuilder* m_groove = nullptr;
};

// Each shape is reached from another, so the rule is seen after an event.
TEST_F(GrooveToolTest, TheInsertShapeDecidesItsDimensionsPictureSubtypeAndRadiusIds)
{
    struct Case {
        int from;
        int to;
        // insert width, nose width, radius, left/right radius, left/right angle, side angle, tip angle
        std::vector<bool> shown;
        const char* picture;
        int subtype;
        int radiusIds;
        std::vector<int> radiiKept;
    };
    const Case cases[] = {
        {1, 0, {true, false, true, false, false, true, true}, "groove_std_tool", 1, 2, {1}},
        {0, 1, {true, false, false, false, false, true, false}, "groove_fnr_tool", 3, 1, {1}},
        {0, 2, {false, true, false, false, true, false, false}, "groove_rtj_tool", 2, 2, {1, 2}},
        {0, 3, {true, false, false, true, true, false, true}, "groove_ud_tool", 4, 2, {1, 2}},
    };
    const int items[] = {8074, 8081, 8076, 8077, 8082, 8079, 8080};
    const int pairedItems[] = {8078, 8083}; // right radius and right angle follow the left ones
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        m_session.reset();
        m_groove->SetProperty("insert_shape", c.from);
        CamBuilder::TrackingBuilder* points = m_groove->GetTrackingBuilder();
        for (OM::tag_t tag : points->GetTrackpoints())
            ASSERT_TRUE(points->Delete(tag));
        points->MakeTrackpoint(turn_point("TIP", 0, 3));
        points->MakeTrackpoint(turn_point("LEFT", 1, 4));
        GrooveTool* dialog = openGroove();
        enter(dialog->GetInsertShape(), c.to);
        EXPECT_EQ(m_groove->GetInsertShape(), c.to);
        for (std::size_t i = 0; i < std::size(items); ++i)
            EXPECT_EQ(field(dialog, items[i])->ask_visibility(), c.shown[i]) << items[i];
        EXPECT_EQ(field(dialog, pairedItems[0])->ask_visibility(), c.shown[3]);
        EXPECT_EQ(field(dialog, pairedItems[1])->ask_visibility(), c.shown[4]);
        EXPECT_TRUE(field(dialog, 8084)->ask_visibility());
        EXPECT_TRUE(field(dialog, 8068)->ask_visibility());
        const std::string shown = standin::calls("UICOMP_label::set_image").back().args;
        EXPECT_NE(shown.find(std::string("\"") + c.picture + "\""), std::string::npos) << shown;
        EXPECT_EQ(CUTTER_ask_subtype(m_tool), c.subtype);
        EXPECT_EQ(points->GetMaximumRadiusIDNumber(), c.radiusIds);
        std::vector<int> radii;
        for (OM::tag_t tag : points->GetTrackpoints())
            radii.push_back(static_cast<TURN_TRACKPOINT*>(OM_ask_object_of_tag(tag))->values().radiusIndex + 1);
        EXPECT_EQ(radii, c.radiiKept);
    }
}

// The holder angle and the orient angle per style, hand and insert position,
// both ways; the builder holds what the other field shows.
TEST_F(GrooveToolTest, TheAnglesFollowEachOtherByStyleHandAndPosition)
{
    struct Case {
        int style;
        int hand;
        int position;
        double holderAngle;
        double orientAngle; // normalised
    };
    const Case cases[] = {
        {2, 0, 0, 0.0, -90.0}, {2, 0, 1, 0.0, 90.0},  {2, 1, 0, 0.0, 90.0}, {2, 1, 1, 0.0, -90.0},
        {1, 0, 0, 30.0, -15.0}, {1, 1, 0, 30.0, 75.0}, {0, 0, 0, 20.0, 20.0}, {0, 1, 1, 20.0, 20.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.style << " " << c.hand << " " << c.position);
        m_session.reset();
        m_groove->SetProperty("holder_use", true);
        m_groove->SetProperty("holder_style", c.style);
        m_groove->SetProperty("holder_groove_hand", c.hand);
        m_groove->SetProperty("insert_position", c.position);
        GrooveTool* dialog = openGroove();
        enter(dialog->GetHolderAngle(), c.holderAngle);
        const double expected = TURN_g2d_normalize_angle(c.orientAngle, 360.0, 0.001);
        EXPECT_DOUBLE_EQ(m_groove->GetOrientAngleBuilder()->GetValue(), expected);
        EXPECT_DOUBLE_EQ(dialog->GetOrientAngle()->GetDoubleValue()->ask_value(), expected);
        // Back: the orient angle gives the holder angle it came from.
        enter(dialog->GetOrientAngle(), expected);
        EXPECT_DOUBLE_EQ(m_groove->GetHolderAngleBuilder()->GetValue(),
                         TURN_g2d_normalize_angle(c.holderAngle, 360.0, 0.001));
    }
}

TEST_F(GrooveToolTest, WithoutTheHolderOrAnUnlockedUserStyleTheAnglesDoNotFollow)
{
    struct Case {
        int use;
        int style;
        int lock;
    };
    for (const Case& c : {Case{0, 1, 0}, Case{1, 3, 0}}) {
        SCOPED_TRACE(c.style);
        m_session.reset();
        m_groove->SetProperty("holder_use", c.use == 1);
        m_groove->SetProperty("holder_style", c.style);
        m_groove->SetProperty("holder_lock", c.lock == 1);
        m_groove->GetOrientAngleBuilder()->SetValue(5.0);
        GrooveTool* dialog = openGroove();
        enter(dialog->GetHolderAngle(), 40.0);
        EXPECT_DOUBLE_EQ(m_groove->GetOrientAngleBuilder()->GetValue(), 5.0);
        EXPECT_EQ(dialog->GetHolderStyle()->ask_visibility(), c.use == 1);
    }
    // The lock records the present difference; the angles then move together.
    m_session.reset();
    m_groove->SetProperty("holder_use", true);
    m_groove->SetProperty("holder_style", 3);
    m_groove->SetProperty("holder_groove_hand", 0);
    m_groove->SetProperty("insert_position", 0);
    m_groove->GetHolderAngleBuilder()->SetValue(50.0);
    m_groove->GetOrientAngleBuilder()->SetValue(20.0);
    GrooveTool* dialog = openGroove();
    enter(dialog->GetLockHolder(), "1");
    EXPECT_DOUBLE_EQ(dialog->GetLockAngle(), 30.0);
    enter(dialog->GetHolderAngle(), 60.0);
    EXPECT_DOUBLE_EQ(m_groove->GetOrientAngleBuilder()->GetValue(), 30.0);
}

TEST_F(GrooveToolTest, TheHolderPictureFollowsStyleAndShank)
{
    m_groove->SetProperty("holder_use", true);
    GrooveTool* dialog = openGroove();
    const std::pair<int, const char*> styles[] = {{1, "turn_groove_holder_45_sqr"},
                                                  {3, "turn_groove_holder_user_defined_sqr"},
                                                  {2, "turn_groove_holder_90_sqr"}};
    for (const auto& [style, picture] : styles) {
        enter(dialog->GetHolderStyle(), style);
        EXPECT_EQ(dialog->GetHolderPixmap()->ask_image(), picture);
    }
    enter(dialog->GetHolderShankType(), 1);
    EXPECT_EQ(dialog->GetHolderPixmap()->ask_image(), "turn_groove_holder_90_rnd");
}

TEST_F(GrooveToolTest, CancelGivesTheToolBackItsSubtype)
{
    machina::set_tool_subtype(m_tool, 1);
    GrooveTool* dialog = openGroove();
    enter(dialog->GetInsertShape(), 2);
    EXPECT_EQ(CUTTER_ask_subtype(m_tool), 2);
    m_session->cancel();
    EXPECT_EQ(CUTTER_ask_subtype(m_tool), 1);
}

} // namespace Velkor::CamUI
