// The set tracking point page: the tool's tracking points, one record of
// output values each, and what the page writes to its builder.
#include "JournalLog.hxx"
#include "pathedit/MovePageFixture.hxx"

#include <string>

#include "artisan/RotateToolBuilders.hxx"
#include "artisan/ToolTrackingPointBuilder.hxx"
#include "kernos/Error.hxx"
#include "machina/Cutter.hxx"
#include "machina/Turning.hxx"
#include "pathedit/CamUI_ToolTrackingPoint.hxx"

namespace {

using Velkor::CamBuilder::ToolTrackingPointBuilder;
using Velkor::CamUI::ToolTrackingPoint;

// Both ways of opening the page use this name: open_page in the fixture, and the frameset::Session
// that the wrong data object test builds itself.
constexpr const char* TrackingPage = "Velkor::CamUI::ToolTrackingPoint";

// A test gives the container a tool, opens the page on it, changes widgets through user_sets and
// then compares the builder's Values with the page's records and widgets. The tool and any preset
// move values are put in place before the page opens, because several tests check what opening
// alone reads from them.
class ToolTrackingPointTest : public MovePageTestBase {
protected:
    void TearDown() override
    {
        // The session ends before the tool is deleted, so no open page is left on a deleted tool.
        // The base teardown comes last, after everything this class added is gone.
        m_session.reset();
        // Null when a test made no tool, or when a looping test has already deleted its own.
        if (m_tool)
            OM_delete_object(m_tool);
        MovePageTestBase::TearDown();
    }

    // A null z or an adjust of -1 means the point has no such value. The tests expect such a Z
    // offset to show as 0.
    Velkor::TRACKPOINT* solid_point(const char* name, double x, double y, const double* z, int adjust)
    {
        // The host deletes the solid points it makes with its reset.
        return artisan::add_tool_tracking_point(m_tool, name, true, x, y, z, adjust);
    }

    // Leaves the new tool both in the container and in m_tool, which TearDown deletes. A second
    // call would overwrite the only pointer to the first tool, so tests that loop over tools
    // delete the old one and clear m_tool first.
    Velkor::CUTTER* tool(int type)
    {
        m_tool = host_create<Velkor::CUTTER>("Velkor::CUTTER");
        m_tool->SetType(type);
        m_container->SetTool(m_tool);
        return m_tool;
    }

    // A turning tool: T1 (1, 2) with adjust register 5, T2 (4, 7) without one.
    void turning_tool()
    {
        // Type 4 is the one the tests expect IsTurnTool to accept; type 11, used for the solid
        // tool, is expected to be refused.
        tool(4);
        artisan::add_tool_tracking_point(m_tool, "T1", false, 1.0, 2.0, nullptr, 5);
        artisan::add_tool_tracking_point(m_tool, "T2", false, 4.0, 7.0, nullptr, -1);
    }

    // A solid tool: S1 at the origin with all offsets, S2 at (1, 2, 3) with an X offset only.
    void solid_tool()
    {
        tool(11);
        const double z = 3.0;
        solid_point("S1", 1.0, 2.0, &z, -1);
        Velkor::TRACKPOINT* second = solid_point("S2", 6.0, 0.0, nullptr, 8);
        static_cast<Velkor::Cam::SolidTrackpoint*>(second)->SetOffset(1, 0.0);
        // The location is set apart from the offsets and differs from them, (1, 2, 3) against an X
        // offset of 6, so a test can tell which of the two a delta was taken from.
        const double at[3] = {1.0, 2.0, 3.0};
        second->SetLocation(at);
    }

    ToolTrackingPoint* open_tracking() { return static_cast<ToolTrackingPoint*>(open_page(TrackingPage)); }
    // Asks the open page for its builder, so a page has to be opened first.
    ToolTrackingPointBuilder* builder() const { return page_builder<ToolTrackingPointBuilder>(); }

    Velkor::CUTTER* m_tool = nullptr;
};

TEST_F(ToolTrackingPointTest, ChoosingATrackingPointWritesItsRecordAndDelta)
{
    // The second record lists a toggle and a value in turn for X, Y, Z and the adjust register.
    // The delta is the expected move from the first tracking point to the second.
    struct Case {
        const char* name;
        std::vector<std::string> choices;
        Velkor::CamUI::ToolTrackingPointRecord second;
        double delta[3];
        bool turnTool;
    };
    // For the turning tool the delta is the difference of the two points: 4 - 1 = 3 and 7 - 2 = 5.
    // For the solid tool it is S2's location measured from S1 at the origin, not S2's offsets. T2
    // was added with register -1, and its record is expected to hold 0.
    const Case cases[] = {
        {"turning", {"T1", "T2"}, {false, 4.0, false, 7.0, false, 0.0, false, 0}, {3.0, 5.0, 0.0}, true},
        {"solid", {"S1", "S2"}, {false, 6.0, false, 0.0, false, 0.0, false, 8}, {1.0, 2.0, 3.0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.turnTool)
            turning_tool();
        else
            solid_tool();
        ToolTrackingPoint* page = open_tracking();
        ASSERT_NE(builder(), nullptr);
        EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_tpList")->ask_choices(), c.choices);
        EXPECT_EQ(page->IsTurnTool(), c.turnTool);
        // Choices count from 0, so 1 picks T2 or S2.
        user_sets(widget<Velkor::UICOMP_enum>("m_tpList"), 1);
        const ToolTrackingPointBuilder::Values& held = builder()->GetValues();
        EXPECT_EQ(held.index, 1);
        EXPECT_DOUBLE_EQ(held.xOffset, c.second.xOffset);
        EXPECT_DOUBLE_EQ(held.yOffset, c.second.yOffset);
        EXPECT_DOUBLE_EQ(held.zOffset, c.second.zOffset);
        EXPECT_EQ(held.adjustRegister, c.second.adjustRegister);
        // Choosing a point is not an edit: its offsets are written, but the toggle stays off.
        EXPECT_FALSE(held.xToggle);
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_DOUBLE_EQ(held.delta[axis], c.delta[axis]) << axis;
        EXPECT_EQ(held.turnTool, c.turnTool);
        // The count covers opening the page as well as choosing the point. One call in all is
        // expected for a turning tool, and none for a solid one, whose delta comes from locations.
        EXPECT_EQ(standin::count("CUTTER__turn_compute_tracking_points_delta"), c.turnTool ? 1u : 0u);
        EXPECT_DOUBLE_EQ(widget<Velkor::UICOMP_double>("m_xOffset")->ask_value(), c.second.xOffset);
        EXPECT_EQ(widget<Velkor::UICOMP_double>("m_zOffset")->is_sensitive(), !c.turnTool);
        // The page closes before its tool is deleted, and m_tool is cleared so that TearDown does
        // not delete it again. The reset puts the call counts back to zero; without it the solid
        // case would still see the turning case's one call.
        m_session.reset();
        OM_delete_object(m_tool);
        m_tool = nullptr;
        standin::reset();
    }
}

TEST_F(ToolTrackingPointTest, ChoosingTheFirstTrackingPointWritesAZeroDelta)
{
    turning_tool();
    // The move starts on T2, so that choosing T1 afterwards is a real change of the list.
    artisan::set_tracking_point_move({.index = 1});
    open_tracking();
    user_sets(widget<Velkor::UICOMP_enum>("m_tpList"), 0);
    const ToolTrackingPointBuilder::Values& held = builder()->GetValues();
    EXPECT_EQ(held.index, 0);
    EXPECT_EQ(held.delta[0], 0.0);
    EXPECT_EQ(held.delta[1], 0.0);
    EXPECT_EQ(held.adjustRegister, 5);
    // The zero delta is still written, exactly once, but nothing is computed for it: the count
    // below stays 0 even though the page opened on T2.
    EXPECT_EQ(standin::count("ToolTrackingPointBuilder::SetXDelta"), 1u);
    EXPECT_EQ(standin::count("CUTTER__turn_compute_tracking_points_delta"), 0u);
}

TEST_F(ToolTrackingPointTest, TypedOffsetsSwitchTheirToggleOnAndComeBackWithTheirTrackingPoint)
{
    solid_tool();
    open_tracking();
    auto* list = widget<Velkor::UICOMP_enum>("m_tpList");
    user_sets(list, 1);
    // S2 starts with a Y offset of 0 and register 8, so 2.5 and 12 are real changes and each
    // switches its toggle on.
    user_sets(widget<Velkor::UICOMP_double>("m_yOffset"), 2.5);
    EXPECT_TRUE(widget<Velkor::UICOMP_toggle>("m_yOffsetToggle")->ask_value());
    EXPECT_TRUE(builder()->GetValues().yToggle);
    EXPECT_DOUBLE_EQ(builder()->GetValues().yOffset, 2.5);
    user_sets(widget<Velkor::UICOMP_integer>("m_adjustReg"), 12);
    EXPECT_TRUE(builder()->GetValues().adjustToggle);

    // S1 has a record of its own, so its Y offset of 2 and its cleared toggles replace S2's edits
    // in both the widgets and the builder.
    user_sets(list, 0);
    EXPECT_FALSE(widget<Velkor::UICOMP_toggle>("m_yOffsetToggle")->ask_value());
    EXPECT_DOUBLE_EQ(builder()->GetValues().yOffset, 2.0);
    EXPECT_FALSE(builder()->GetValues().adjustToggle);

    // The tool was set up with 0 and 8 for S2, so getting 2.5 and 12 back shows that the page's
    // record kept the edits.
    user_sets(list, 1);
    EXPECT_TRUE(widget<Velkor::UICOMP_toggle>("m_yOffsetToggle")->ask_value());
    EXPECT_DOUBLE_EQ(widget<Velkor::UICOMP_double>("m_yOffset")->ask_value(), 2.5);
    EXPECT_TRUE(builder()->GetValues().yToggle);
    EXPECT_DOUBLE_EQ(builder()->GetValues().yOffset, 2.5);
    EXPECT_EQ(builder()->GetValues().adjustRegister, 12);
}

TEST_F(ToolTrackingPointTest, AnUnchangedValueLeavesItsToggleAndATogglePressedIsWritten)
{
    solid_tool();
    open_tracking();
    // Opening the page may write toggles itself, so the count is taken afterwards and only a
    // further write would change it.
    const std::size_t toggled = standin::count("ToolTrackingPointBuilder::SetXoffsetToggleStatus");
    // A difference of 1e-12 from S1's X offset of 1 counts as no change, so the toggle is neither
    // set nor written.
    user_sets(widget<Velkor::UICOMP_double>("m_xOffset"), 1.0 + 1e-12);
    EXPECT_FALSE(builder()->GetValues().xToggle);
    EXPECT_EQ(standin::count("ToolTrackingPointBuilder::SetXoffsetToggleStatus"), toggled);
    // Pressing a toggle needs no change of value: it reaches both the builder and the record of
    // the point shown, here record 0.
    user_sets(widget<Velkor::UICOMP_toggle>("m_zOffsetToggle"), true);
    EXPECT_TRUE(builder()->GetValues().zToggle);
    EXPECT_TRUE(static_cast<ToolTrackingPoint*>(m_session->dialog())->GetRecord(0)->zToggle);
}

TEST_F(ToolTrackingPointTest, ANewMoveHoldsTheFirstTrackingPointItShows)
{
    turning_tool();
    // No widget is touched after this, so all the values checked below come from opening the page
    // alone.
    open_tracking();
    EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_tpList")->ask_value(), 0);
    const ToolTrackingPointBuilder::Values& held = builder()->GetValues();
    EXPECT_EQ(held.index, 0);
    EXPECT_DOUBLE_EQ(held.xOffset, 1.0);
    EXPECT_EQ(held.adjustRegister, 5);
    EXPECT_EQ(held.delta[0], 0.0);
    EXPECT_TRUE(held.turnTool);
    EXPECT_EQ(widget<Velkor::UICOMP_integer>("m_adjustReg")->ask_value(), 5);
    EXPECT_DOUBLE_EQ(widget<Velkor::UICOMP_double>("m_yOffset")->ask_value(), 2.0);
}

TEST_F(ToolTrackingPointTest, AnEditedMoveShowsWhatItsBuilderHolds)
{
    solid_tool();
    // These values differ from the tool's own for S2, X 6 and register 8. The page must prefer the
    // builder's 9 and 3, and only for the point the builder names.
    artisan::set_tracking_point_move(
        {.index = 1, .xToggle = true, .xOffset = 9.0, .adjustToggle = true, .adjustRegister = 3});
    ToolTrackingPoint* page = open_tracking();
    EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_tpList")->ask_value(), 1);
    EXPECT_TRUE(widget<Velkor::UICOMP_toggle>("m_xOffsetToggle")->ask_value());
    EXPECT_DOUBLE_EQ(widget<Velkor::UICOMP_double>("m_xOffset")->ask_value(), 9.0);
    EXPECT_EQ(widget<Velkor::UICOMP_integer>("m_adjustReg")->ask_value(), 3);
    EXPECT_DOUBLE_EQ(page->GetRecord(1)->xOffset, 9.0);
    EXPECT_EQ(page->GetRecord(1)->adjustRegister, 3);
    EXPECT_DOUBLE_EQ(page->GetRecord(0)->xOffset, 1.0) << "other points keep the tool's offsets";
    EXPECT_STREQ(page->ask_title(), "Set Tracking Point");
}

TEST_F(ToolTrackingPointTest, WithoutTrackingPointsBothGroupsAreInsensitiveAndThePageKeepsItsBuilder)
{
    struct Case {
        const char* name;
        int type; // 0: no tool
    };
    for (const Case& c : {Case{"no tool", 0}, Case{"milling tool", 1}, Case{"turning tool without points", 4}}) {
        SCOPED_TRACE(c.name);
        if (c.type)
            tool(c.type);
        ToolTrackingPoint* page = open_tracking();
        // The builder does not depend on a tool or on tracking points; only the list stays empty.
        EXPECT_NE(builder(), nullptr);
        EXPECT_TRUE(widget<Velkor::UICOMP_enum>("m_tpList")->ask_choices().empty());
        EXPECT_EQ(move_page_components(page, 4293), std::vector<std::string>{"Tracking Point Selection"});
        EXPECT_EQ(move_page_components(page, 4294), std::vector<std::string>{"Output"});
        EXPECT_FALSE(widget<Velkor::UICOMP_group>("m_tpListGroup")->is_sensitive());
        EXPECT_FALSE(widget<Velkor::UICOMP_group>("m_paramGroup")->is_sensitive());
        m_session.reset();
        if (m_tool)
            OM_delete_object(m_tool);
        m_tool = nullptr;
        // The container would otherwise still point to the deleted tool when the next case opens
        // its page.
        m_container->SetTool(nullptr);
    }
}

TEST_F(ToolTrackingPointTest, ALongNameIsShortenedToFitItsBuffer)
{
    tool(11);
    const std::string longName(200, 'n');
    solid_point(longName.c_str(), 0.0, 0.0, nullptr, -1);
    open_tracking();
    ASSERT_EQ(widget<Velkor::UICOMP_enum>("m_tpList")->ask_choices().size(), 1u);
    // The name of 200 characters is cut to its first 132, and the point stays in the list.
    EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_tpList")->ask_choices()[0], std::string(132, 'n'));
}

TEST_F(ToolTrackingPointTest, ThePagePlacesItsGroupsAndTheHiddenMotionGroup)
{
    turning_tool();
    ToolTrackingPoint* page = open_tracking();
    const int count = page->ask_num_dialog_items();
    EXPECT_EQ(count, 3);
    EXPECT_NE(tree().find("Velkor::UICOMP_group \"Tracking Point Selection\""), std::string::npos);
    EXPECT_NE(tree().find("Velkor::UICOMP_group \"Output\""), std::string::npos);
    // The group is collapsed first so that the last check means something: asking for its
    // components has to expand it again.
    widget<Velkor::UICOMP_group>("m_paramGroup")->set_expanded(false);
    EXPECT_EQ(move_page_components(page, 4294), std::vector<std::string>{"Output"});
    EXPECT_TRUE(widget<Velkor::UICOMP_group>("m_paramGroup")->ask_expanded());
}

// Once an internal error that never returned.
TEST_F(ToolTrackingPointTest, AWrongDataObjectLeavesThePageWithoutBuilder)
{
    // A builder of another kind, wrapped in a valid data object, is what the page has to refuse.
    auto* other = host_create<Velkor::CamBuilder::ParamBuilder>("Velkor::CamBuilder::ParamBuilder");
    auto* data = Velkor::CamUI::CstdBuilderDataObjectFactory::Create(other);
    const int saved = MACH__checking_level;
    // The raised level is needed only while the session creates the page, which is when the
    // assertion is expected to fail.
    MACH__checking_level = 1;
    {
        frameset::Session session(TrackingPage, data);
        // The level is global, so it is put back before the ASSERT below, which could leave the
        // test early and carry the raised level into later tests.
        MACH__checking_level = saved;
        auto* page = static_cast<ToolTrackingPoint*>(session.dialog());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetBuilder(), nullptr);
        EXPECT_EQ(standin::count("ToolTrackingPointBuilderFactory::Create"), 0u);
        EXPECT_GE(standin::count("ERROR_assertion_failed"), 1u);
        // With no builder to write to, update reports the call as not handled.
        EXPECT_EQ(page->update(), Velkor::OM::UpdateNotHandled);
    }
    MACH__checking_level = saved;
    // The block above has ended the session by now, so the data object is no longer in use. It
    // goes before the builder it wraps.
    OM_delete_object(data);
    OM_delete_object(other);
}

} // namespace
