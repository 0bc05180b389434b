// The pages that turn the tool without a target point: the rotary machine
// axes (degrees shown, radians held), the tool about its axis, and the
// tool's rotation angle with the output offsets of its tracking point, read
// from a turning or a solid tool; and the pages left without builder.
#include "JournalLog.hxx"
#include "OracleProbe.hxx"
#include "pathedit/MovePageFixture.hxx"

#include <cmath>
#include <memory>
#include <string>

#include "artisan/RotateToolBuilders.hxx"
#include "frameset/AngularDim.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "machina/Cutter.hxx"
#include "navis/DataObject.hxx"
#include "pathedit/CamUI_RotateToolMove.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* RotateToolPage = "Velkor::CamUI::RotateToolMove";
constexpr const char* RotaryMachinePage = "Velkor::CamUI::RotaryMachineMove";
constexpr const char* RotaryToolAxisPage = "Velkor::CamUI::RotaryToolAxisMove";
constexpr double RotateTestRadians = 0.01745329251994328;

using RotateBuilder = Velkor::CamBuilder::RotateToolMoveBuilder;

} // namespace

class RotateToolMoveTest : public MovePageTestBase {
protected:
    void TearDown() override
    {
        m_session.reset();
        m_container->SetTool(nullptr);
        OM_delete_object(m_tool);
        MovePageTestBase::TearDown();
    }

    // The root container's tool, of `type`, its tracking points turning or solid.
    void use_tool(int type)
    {
        m_tool = host_create<Velkor::CUTTER>("Velkor::CUTTER");
        m_tool->SetType(type);
        m_container->SetTool(m_tool);
    }

    RotateToolMove* rotate_page() const { return dynamic_cast<RotateToolMove*>(m_session->dialog()); }

    Velkor::CUTTER* m_tool = nullptr;
};

// The 90-degree case: reference offsets (10, 0) of a tracking point at 0
// degrees turn to (10 cos t, -10) in the fields and in the builder.
TEST_F(RotateToolMoveTest, OffsetsTurnWithTheOrientAngle)
{
    use_tool(3);
    artisan::add_tool_tracking_point(m_tool, "P0", false, 1.0, 2.0, nullptr, 3);
    artisan::add_tool_tracking_point(m_tool, "P1", false, 4.0, 5.0, nullptr, -1);
    artisan::RotateToolMoveValues held;
    held.trackingPoint = 1;
    held.offsets[0] = 10.0;
    held.adjust = 7;
    held.offsets[2] = 6.0;
    artisan::set_rotate_tool_move(held);
    open_page(RotateToolPage);
    auto* angle = widget<Velkor::UICOMP_double>("m_orientAngle");
    auto* z = widget<Velkor::UICOMP_double>("m_zOffset");
    EXPECT_EQ(z->ask_value(), 0.0); // a turning tool has no Z offset
    user_sets(angle, 90.0);
    const double x = 10.0 * std::cos(90.0 * RotateTestRadians);
    EXPECT_DOUBLE_EQ(widget<Velkor::UICOMP_double>("m_xOffset")->ask_value(), x);
    EXPECT_NEAR(x, 1.2e-14, 1e-15);
    EXPECT_DOUBLE_EQ(widget<Velkor::UICOMP_double>("m_yOffset")->ask_value(), -10.0);
    auto* builder = page_builder<RotateBuilder>();
    EXPECT_DOUBLE_EQ(builder->GetOffset(0), x);
    EXPECT_DOUBLE_EQ(builder->GetOffset(1), -10.0);
    EXPECT_DOUBLE_EQ(builder->GetAngle(), 90.0);
    // Z and the adjust register go back to the record's, which took the move's.
    EXPECT_EQ(z->ask_value(), 6.0);
    EXPECT_EQ(builder->GetOffset(2), 6.0);
    EXPECT_EQ(builder->GetAdjustRegister(), 7);
}

// A turning tool's "Z Offset" opens on 0 and insensitive, and the move keeps
// the Z offset it holds through Cancel and OK, with or without a record of
// its tracking point; turning the tool shows the record's, which is the move's.
TEST_F(RotateToolMoveTest, ATurningToolShowsZOffsetZeroAndTheMoveKeepsItsOwn)
{
    struct Case {
        const char* name;
        int trackingPoint;
        bool ok;
    };
    const Case cases[] = {
        {"record, Cancel", 0, false},
        {"record, OK", 0, true},
        {"no record, Cancel", -1, false},
        {"no record, OK", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_session.reset();
        m_container->SetTool(nullptr);
        OM_delete_object(m_tool);
        use_tool(3);
        artisan::add_tool_tracking_point(m_tool, "P0", false, 1.0, 2.0, nullptr, -1);
        artisan::RotateToolMoveValues held;
        held.trackingPoint = c.trackingPoint;
        held.offsets[2] = 6.0;
        held.flags[2] = true;
        artisan::set_rotate_tool_move(held);
        const std::size_t written = bound_writes("zoffset");
        open_page(RotateToolPage);
        auto* builder = page_builder<RotateBuilder>();
        auto* z = widget<Velkor::UICOMP_double>("m_zOffset");
        EXPECT_EQ(z->ask_value(), 0.0);
        EXPECT_FALSE(z->is_sensitive());
        EXPECT_EQ(bound_writes("zoffset"), written) << "opening writes nothing";
        if (c.trackingPoint >= 0) {
            EXPECT_EQ(attribute_member<RotateToolTrackRecord*>(rotate_page(), "m_trackPointData")->zOffset, 6.0);
        }
        // OK's or Cancel's own work, the page still open with its builder.
        if (c.ok) {
            EXPECT_EQ(m_session->dialog()->on_okay(), 0);
        } else {
            m_session->dialog()->on_cancel();
        }
        EXPECT_EQ(builder->GetOffset(2), 6.0);
    }
    m_session.reset();
    artisan::RotateToolMoveValues held;
    held.trackingPoint = 0;
    held.offsets[2] = 6.0;
    artisan::set_rotate_tool_move(held);
    open_page(RotateToolPage);
    user_sets(widget<Velkor::UICOMP_double>("m_orientAngle"), 30.0);
    EXPECT_EQ(widget<Velkor::UICOMP_double>("m_zOffset")->ask_value(), 6.0);
    EXPECT_EQ(page_builder<RotateBuilder>()->GetOffset(2), 6.0);
}

// Only a tool without solid-tool tracking points opens "Z Offset" on 0 and
// insensitive; the host's check finds such a field on a solid tool.
TEST_F(RotateToolMoveTest, TheHostsCheckTakesAZOffsetOfZeroOnlyForATurningTool)
{
    m_container->SetTool(nullptr);
    OM_delete_object(m_tool);
    use_tool(11);
    const double z = 3.0;
    artisan::add_tool_tracking_point(m_tool, "P0", true, 1.0, 2.0, &z, -1);
    artisan::RotateToolMoveValues held;
    held.trackingPoint = 0;
    held.offsets[2] = 6.0;
    artisan::set_rotate_tool_move(held);
    open_page(RotateToolPage);
    auto* offset = widget<Velkor::UICOMP_double>("m_zOffset");
    EXPECT_EQ(offset->ask_value(), 6.0);
    offset->set_sensitivity(false);
    show_unwritten(offset, 0.0);
    EXPECT_EQ(found_now(rotate_page()).size(), 1u);
}

// The records a page reads of each tool: offsets per kind of tracking point,
// and the adjust register where one is given.
TEST_F(RotateToolMoveTest, RecordsOfTurningAndSolidTools)
{
    struct Case {
        const char* name;
        int type;
        bool solid;
        bool withZ;
        int adjust;
        int count;
        RotateToolTrackRecord expected;
        bool turnTool;
    };
    const Case cases[] = {
        {"turning", 3, false, true, 4, 1, {0, 1.5, 0, -2.0, 0, 0.0, 0, 4, 0.0}, true},
        {"solid", 11, true, true, 5, 1, {0, 1.5, 0, -2.0, 0, 3.0, 0, 5, 0.0}, false},
        {"solid without Z", 11, true, false, -1, 1, {0, 1.5, 0, -2.0, 0, 0.0, 0, 0, 0.0}, false},
        {"milling", 1, false, true, 4, 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_session.reset();
        m_container->SetTool(nullptr);
        OM_delete_object(m_tool);
        use_tool(c.type);
        const double z = 3.0;
        artisan::add_tool_tracking_point(m_tool, "P", c.solid, 1.5, -2.0, c.withZ ? &z : nullptr, c.adjust);
        open_page(RotateToolPage);
        RotateToolMove* page = rotate_page();
        ASSERT_EQ(attribute_member<int>(page, "m_numTrackingPoints"), c.count);
        EXPECT_EQ(attribute_member<bool>(page, "m_turnTool"), c.turnTool);
        EXPECT_EQ(widget<Velkor::UICOMP_double>("m_zOffset")->is_sensitive(), !c.turnTool);
        if (c.count == 0)
            continue;
        const auto* record = attribute_member<RotateToolTrackRecord*>(page, "m_trackPointData");
        EXPECT_EQ(record->xOffset, c.expected.xOffset);
        EXPECT_EQ(record->yOffset, c.expected.yOffset);
        EXPECT_EQ(record->zOffset, c.expected.zOffset);
        EXPECT_EQ(record->adjust, c.expected.adjust);
    }
}

// The reference offsets are the page's own: a page without tracking point
// turns nothing an earlier page left behind.
TEST_F(RotateToolMoveTest, APageWithoutTrackingPointTurnsNoOffsetsOfAnEarlierPage)
{
    use_tool(3);
    artisan::add_tool_tracking_point(m_tool, "P0", false, 0.0, 0.0, nullptr, -1);
    artisan::RotateToolMoveValues held;
    held.trackingPoint = 0;
    held.offsets[0] = 10.0;
    artisan::set_rotate_tool_move(held);
    open_page(RotateToolPage);
    m_session.reset();

    held.trackingPoint = -1;
    artisan::set_rotate_tool_move(held);
    open_page(RotateToolPage);
    user_sets(widget<Velkor::UICOMP_double>("m_orientAngle"), 90.0);
    EXPECT_EQ(page_builder<RotateBuilder>()->GetOffset(0), 0.0);
    EXPECT_EQ(page_builder<RotateBuilder>()->GetOffset(1), 0.0);
}

// Without a tool the angle and the Output group cannot be changed and no
// records are made; an index beyond the tool's tracking points names none.
TEST_F(RotateToolMoveTest, NoToolOrNoSuchTrackingPointWritesNoRecord)
{
    artisan::RotateToolMoveValues held;
    held.trackingPoint = 0;
    held.offsets[0] = 10.0;
    artisan::set_rotate_tool_move(held);
    open_page(RotateToolPage);
    EXPECT_EQ(m_session->dialog()->ask_num_dialog_items(), 3);
    EXPECT_FALSE(widget<Velkor::UICOMP_double>("m_orientAngle")->is_sensitive());
    EXPECT_FALSE(widget<Velkor::UICOMP_group>("m_paramGroup")->is_sensitive());
    EXPECT_TRUE(widget<Velkor::UICOMP_group>("m_paramGroup")->ask_expanded());
    EXPECT_EQ(attribute_member<int>(rotate_page(), "m_numTrackingPoints"), 0);
    EXPECT_EQ(attribute_member<int>(rotate_page(), "m_index"), -1);
    m_session.reset();

    use_tool(3);
    artisan::add_tool_tracking_point(m_tool, "P0", false, 0.0, 0.0, nullptr, -1);
    held.trackingPoint = 5;
    artisan::set_rotate_tool_move(held);
    open_page(RotateToolPage);
    EXPECT_EQ(attribute_member<int>(rotate_page(), "m_index"), -1);
    user_sets(widget<Velkor::UICOMP_double>("m_xOffset"), 4.0);
    EXPECT_EQ(attribute_member<RotateToolTrackRecord*>(rotate_page(), "m_trackPointData")->xOffset, 0.0);
    EXPECT_EQ(page_builder<RotateBuilder>()->GetOffset(0), 4.0);
}

// A move the page finds no tracking point for opens showing what it holds,
// and neither opening nor OK writes anything into it: without a tool, with
// a tool but no tracking point of the move, with an index past the tool's.
TEST_F(RotateToolMoveTest, OpeningAMoveWithoutTrackingPointKeepsWhatItHolds)
{
    struct Case {
        const char* name;
        int toolType; // 0: no tool
        int trackingPoint;
    };
    const Case cases[] = {
        {"no tool", 0, 0},
        {"no tracking point of the move", 11, -1},
        {"index past the tool's", 11, 4},
    };
    artisan::RotateToolMoveValues held;
    held.angle = 30.0;
    held.offsets[0] = 1.5;
    held.offsets[1] = -2.0;
    held.offsets[2] = 3.0;
    held.adjust = 4;
    held.flags[0] = true;
    held.flags[2] = true;
    held.flags[3] = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_session.reset();
        m_container->SetTool(nullptr);
        OM_delete_object(m_tool);
        m_tool = nullptr;
        if (c.toolType) {
            use_tool(c.toolType);
            const double z = 1.0;
            artisan::add_tool_tracking_point(m_tool, "P0", true, 7.0, 8.0, &z, 9);
        }
        held.trackingPoint = c.trackingPoint;
        artisan::set_rotate_tool_move(held);
        open_page(RotateToolPage);
        auto* builder = page_builder<RotateBuilder>();
        ASSERT_NE(builder, nullptr);
        ASSERT_EQ(attribute_member<int>(rotate_page(), "m_index"), -1);
        const struct {
            const char* member;
            double shown;
        } fields[] = {{"m_orientAngle", 30.0}, {"m_xOffset", 1.5}, {"m_yOffset", -2.0}, {"m_zOffset", 3.0}};
        for (const auto& field : fields)
            EXPECT_EQ(widget<Velkor::UICOMP_double>(field.member)->ask_value(), field.shown) << field.member;
        EXPECT_EQ(widget<Velkor::UICOMP_integer>("m_adjustReg")->ask_value(), 4);
        const struct {
            const char* member;
            bool shown;
        } toggles[] = {{"m_xOffsetToggle", true},
                       {"m_yOffsetToggle", false},
                       {"m_zOffsetToggle", true},
                       {"m_adjustRegToggle", true}};
        for (const auto& toggle : toggles)
            EXPECT_EQ(widget<Velkor::UICOMP_toggle>(toggle.member)->ask_value(), toggle.shown) << toggle.member;
        // OK's own work, the page still open: the builder keeps what it held.
        EXPECT_EQ(m_session->dialog()->on_okay(), 0);
        EXPECT_EQ(builder->GetAngle(), 30.0);
        EXPECT_EQ(builder->GetOffset(0), 1.5);
        EXPECT_EQ(builder->GetOffset(1), -2.0);
        EXPECT_EQ(builder->GetOffset(2), 3.0);
        EXPECT_EQ(builder->GetAdjustRegister(), 4);
        for (int which = 0; which < 4; ++which)
            EXPECT_EQ(builder->GetOutputFlag(which), held.flags[which]) << which;
        for (const standin::LogEntry& write : standin::calls("UIFW_binding::SetProperty"))
            EXPECT_EQ(write.args.find(standin::describe(builder)), std::string::npos) << write.args;
    }
}

// An output field the user changes goes into the record of the builder's tracking point.
TEST_F(RotateToolMoveTest, OutputChangesGoIntoTheRecord)
{
    use_tool(11);
    const double z = 1.0;
    artisan::add_tool_tracking_point(m_tool, "P0", true, 0.0, 0.0, &z, 2);
    artisan::RotateToolMoveValues held;
    held.trackingPoint = 0;
    held.angle = 30.0;
    held.flags[0] = true;
    artisan::set_rotate_tool_move(held);
    open_page(RotateToolPage);
    user_sets(widget<Velkor::UICOMP_double>("m_zOffset"), 8.0);
    user_sets(widget<Velkor::UICOMP_integer>("m_adjustReg"), 9);
    user_sets(widget<Velkor::UICOMP_toggle>("m_xOffsetToggle"), false);
    const auto* record = attribute_member<RotateToolTrackRecord*>(rotate_page(), "m_trackPointData");
    EXPECT_EQ(record->zOffset, 8.0);
    EXPECT_EQ(record->adjust, 9);
    EXPECT_EQ(record->xOutput, 0);
    EXPECT_EQ(record->angle, 30.0);
    // Turning back to the record's angle restores its Z and register.
    user_sets(widget<Velkor::UICOMP_double>("m_orientAngle"), 30.0);
    EXPECT_EQ(page_builder<RotateBuilder>()->GetOffset(2), 8.0);
    EXPECT_FALSE(page_builder<RotateBuilder>()->GetOutputFlag(0));
}

// The builder is made for the operation, the move being edited and the
// container's current sub-operation.
TEST_F(RotateToolMoveTest, BuilderIsMadeForTheEditedMoveAndTheCurrentSubop)
{
    use_command(m_moves[0]);
    open_page(RotateToolPage);
    const std::vector<std::string> answers = journal_log::journal_answers("CAM.MoveCollection", 13);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], journal_log::tag(m_operation) + ", " + journal_log::tag(m_moves[0]) + ", " +
                              journal_log::tag(m_moves[1]) + ", out -> 0");
    EXPECT_NE(page_builder<RotateBuilder>(), nullptr);
    m_session.reset();
    standin::script_answer("move collection", 1);
    Velkor::UICOMP* page = open_page(RotateToolPage);
    EXPECT_EQ(page->GetBuilder(), nullptr);
    EXPECT_EQ(page->ask_num_dialog_items(), 1);
}

// Entering 90 in "Machine A-Axis" stores radians in the builder.
TEST_F(RotateToolMoveTest, MachineAxesAreWrittenInRadians)
{
    open_page(RotaryMachinePage);
    ASSERT_EQ(m_session->dialog()->ask_num_dialog_items(), 5);
    auto* builder = page_builder<Velkor::CamBuilder::RotaryMachineMoveBuilder>();
    ASSERT_NE(builder, nullptr);
    auto* a = widget<Velkor::UICOMP_angular_dim>("m_aAxis");
    EXPECT_EQ(std::string(a->ask_label()), "Machine A-Axis");
    EXPECT_EQ(a->ask_first_direction()[2], 1.0);
    user_sets(a, 90.0);
    EXPECT_EQ(builder->GetAAxis(), 1.5707963267948954);
    user_sets(widget<Velkor::UICOMP_angular_dim>("m_cAxis"), -45.0);
    EXPECT_EQ(builder->GetCAxis(), -45.0 * RotateTestRadians);
    user_sets(widget<Velkor::UICOMP_enum>("m_intent"), 1);
    EXPECT_EQ(builder->GetIntent(), 1);
    EXPECT_EQ(standin::count("RotaryMachineMoveBuilder::SetAAxis"), 1u);
}

TEST_F(RotateToolMoveTest, ToolAxisAngleIsWrittenAsGiven)
{
    open_page(RotaryToolAxisPage);
    ASSERT_EQ(m_session->dialog()->ask_num_dialog_items(), 2);
    EXPECT_FALSE(widget<Velkor::UICOMP_group>("m_motionGroup")->is_visible());
    user_sets(widget<Velkor::UICOMP_double>("m_angle"), 33.0);
    EXPECT_EQ(page_builder<Velkor::CamBuilder::RotaryToolAxisMoveBuilder>()->GetAngle(), 33.0);
}

// A root container without an operation, or a data object without a move
// command, leaves every page without builder and keeps it open; the bad
// parent is reported while the host checks.
TEST_F(RotateToolMoveTest, PagesWithoutOperationOrMoveCommandStayWithoutBuilder)
{
    auto* other = host_create<Velkor::CamBuilder::CamBuilder>("Velkor::CamBuilder::CamBuilder");
    auto* wrongData = CstdBuilderDataObjectFactory::Create(other);
    const int saved = MACH__checking_level;
    MACH__checking_level = 1;
    for (const char* className : {RotateToolPage, RotaryMachinePage, RotaryToolAxisPage}) {
        for (bool noOperation : {true, false}) {
            SCOPED_TRACE(std::string(className) + (noOperation ? " no operation" : " wrong data"));
            m_session.reset();
            const std::size_t reported = standin::count("ERROR_assertion_failed");
            if (noOperation) {
                m_container->SetOperation(nullptr);
                open_page(className);
                m_container->SetOperation(m_operation);
            } else {
                m_session = std::make_unique<frameset::Session>(className, wrongData);
            }
            Velkor::UICOMP* page = m_session->dialog();
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->GetBuilder(), nullptr);
            EXPECT_EQ(page->ask_num_dialog_items(), 1);
            EXPECT_EQ(standin::count("ERROR_assertion_failed"), reported + 1);
        }
    }
    MACH__checking_level = saved;
    m_session.reset();
    OM_delete_object(wrongData);
    OM_delete_object(other);
}

} // namespace Velkor::CamUI
