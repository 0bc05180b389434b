// The fixed tool axis inside the planar operation dialog (item 47) and the
// fixed-axis surface contour (item 59): the choices, the vector, and the
// tool shown and dragged at its manipulator for "Dynamic".
#include "drive/SurfaceContourFixture.hxx"
#include "operations/PlanarFixture.hxx"

#include <string>
#include <vector>

#include "Probes.hxx"
#include "artisan/ToolAxisBuilders.hxx"
#include "blocks/Directions.hxx"
#include "blocks/Selectors.hxx"
#include "drive/CamUI_ToolAxisFixed.hxx"
#include "frameset/Manip.hxx"
#include "kernos/Error.hxx"
#include "machina/ToolAxisQueries.hxx"
#include "kinema/Kinematics.hxx"
#include "machina/Turning.hxx"
#include "navis/ToolDisplay.hxx"
#include "scribe/Journal.hxx"
#include "simulation/CamUI_MachineToolPositioning.hxx"
#include "simulo/Positional.hxx"
#include "tools/CamUI_ToolDisplayDynamic.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int PlanarToolAxisItem = 47;

// Leaves out the origin. A tag without direction data gives an empty list, which fails against
// three expected numbers instead of comparing unset values.
std::vector<double> DirectionOf(OM::tag_t tag)
{
    double origin[3];
    double vector[3];
    if (!DIRECTION_ask_data(tag, origin, vector))
        return {};
    return {vector[0], vector[1], vector[2]};
}

// Copies the numbers so that a comparison looks at values and not at addresses; the caller must
// pass at least three.
std::vector<double> Triple(const double* values) { return {values[0], values[1], values[2]}; }

} // namespace

// A planar operation that has a cutter from the start, with shortcuts to its fixed tool-axis
// block. The builder can be reached before a dialog exists, but the accessors that go through the
// dialog need an open one.
class ToolAxisFixedTest : public PlanarTest {
protected:
    void SetUp() override
    {
        PlanarTest::SetUp();
        m_tool = make<CUTTER>("Velkor::CUTTER");
        // Assigned before any dialog opens, so the tool display has a cutter to show. The cast
        // relies on the planar fixture's parameter object being an operation.
        machina::set_operation_tool(static_cast<OPR*>(m_param), m_tool);
    }

    CamBuilder::ToolAxisFixedBuilder* axisBuilder() const { return m_planar->GetToolAxisFixed(); }

    // The builder holds `code` and the vector `direction` at `origin`.
    ToolAxisFixed* openWith(int code, std::vector<double> origin = {1, 2, 3}, std::vector<double> direction = {1, 0, 0})
    {
        // The code and the vector are stored before the dialog opens, because the tests check what
        // the block makes of the builder's state on opening.
        axisBuilder()->SetAxisType(code);
        axisBuilder()->SetProperty("vector", static_cast<int>(DIRECTION_create(origin.data(), direction.data())));
        open({PlanarToolAxisItem});
        return block();
    }

    ToolAxisFixed* block() const { return dialog()->GetToolAxis(); }
    UICOMP_vector* vector() const { return block()->GetVector(); }
    ToolDisplayDynamic* display() const { return block()->GetToolDisplay(); }

    void choose(const char* choice)
    {
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(block()->GetAxisChoice(), choice, problem)) << problem;
        // Setting the widget only changes its value; the block reacts when the change is
        // delivered.
        m_session->deliver(block()->GetAxisChoice());
    }

    std::vector<double> manipulatorZ() const
    {
        double axisShown[3];
        display()->GetToolAxis(axisShown);
        return Triple(axisShown);
    }

    CUTTER* m_tool = nullptr;
};

TEST_F(ToolAxisFixedTest, TheFaceChoicesExistOnlyWhenTheOperationHasThoseFaces)
{
    struct Case {
        bool floor;
        bool first;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.floor) + std::to_string(c.first));
        // Closed before the flags change, so each combination is seen by a block opened with it.
        m_session.reset();
        axisBuilder()->SetFloorFaceFlag(c.floor);
        axisBuilder()->SetFirstFaceFlag(c.first);
        openWith(0);
        UICOMP_enum* choices = block()->GetAxisChoice();
        // The list keeps its five entries in all four combinations. The flags decide only whether
        // entries 2 and 3 are offered, so the index of a choice stays equal to its axis code.
        EXPECT_EQ(choices->ask_choices(), (std::vector<std::string>{"+ZM Axis", "Specify Vector", "Normal To Floor Face",
                                                                    "Normal To First Face", "Dynamic"}));
        EXPECT_EQ(choices->offers(2), c.floor);
        EXPECT_EQ(choices->offers(3), c.first);
        EXPECT_TRUE(choices->offers(0) && choices->offers(1) && choices->offers(4));
    }
}

TEST_F(ToolAxisFixedTest, TheBlockIsACollapsedGroupOnItsBuilder)
{
    openWith(1);
    EXPECT_STREQ(block()->ask_label(), "Tool Axis");
    EXPECT_TRUE(block()->ask_with_group());
    EXPECT_EQ(block()->GetCompBuilder(), axisBuilder());
    EXPECT_EQ(vector()->option(), 3);
    EXPECT_EQ(vector()->update_option(), 2);
    // With code 1 the vector is visible and the manipulator hidden; "Dynamic", code 4, is the
    // reverse.
    EXPECT_TRUE(vector()->is_visible());
    EXPECT_FALSE(display()->GetManipulator()->is_visible());
}

TEST_F(ToolAxisFixedTest, ADialogOpenedOnDynamicShowsTheToolAtTheVector)
{
    openWith(4, {1, 2, 3}, {0, 1, 0});
    EXPECT_FALSE(vector()->is_visible());
    ASSERT_NE(display(), nullptr);
    EXPECT_TRUE(display()->GetManipulator()->is_visible());
    double origin[3];
    display()->GetManipulatorOrigin(origin);
    EXPECT_EQ(Triple(origin), (std::vector<double>{1, 2, 3}));
    // The vector's direction must arrive in two places, the manipulator's Z here and the axis of
    // the displayed tool below.
    EXPECT_EQ(manipulatorZ(), (std::vector<double>{0, 1, 0}));
    ToolDisplay* tool = display()->GetToolDisplay();
    EXPECT_TRUE(tool->shown());
    EXPECT_EQ(Triple(tool->axis()), (std::vector<double>{0, 1, 0}));
    EXPECT_FALSE(display()->IsToolHidden());
}

// Only a change from "+ZM Axis" starts from the machine coordinate system;
// otherwise "Dynamic" keeps the vector's direction.
TEST_F(ToolAxisFixedTest, DynamicStartsFromTheMachineZOnlyAfterPlusZm)
{
    const double origin[3] = {0, 0, 0};
    // Read in rows of three: X is (1, 0, 0), Y is (0, 0, -1) and Z is (0, 1, 0). The last row is
    // the direction expected after "+ZM Axis"; taken by columns, Z would be (0, -1, 0).
    const double machine[9] = {1, 0, 0, 0, 0, -1, 0, 1, 0};
    machina::set_machcs(m_param, origin, machine);
    openWith(1, {1, 2, 3}, {1, 0, 0});
    choose("Dynamic");
    EXPECT_EQ(manipulatorZ(), (std::vector<double>{1, 0, 0})) << "from Specify Vector it keeps the vector";
    // Leaving "Dynamic" must take away both the manipulator and the tool, and it makes "+ZM Axis"
    // the previous axis for the next choice.
    choose("+ZM Axis");
    EXPECT_FALSE(display()->GetManipulator()->is_visible());
    EXPECT_FALSE(display()->GetToolDisplay()->shown());
    choose("Dynamic");
    EXPECT_EQ(manipulatorZ(), (std::vector<double>{0, 1, 0}));
    EXPECT_EQ(DirectionOf(axisBuilder()->GetVector()), (std::vector<double>{0, 1, 0}))
        << "the builder takes the new vector";
    choose("Specify Vector");
    choose("Dynamic");
    EXPECT_EQ(manipulatorZ(), (std::vector<double>{0, 1, 0}));
    // The logged arguments are the builder's tag and the axis code, so the last journaled write
    // must be 4 for "Dynamic".
    EXPECT_EQ(standin::calls("JAM:CAM.ToolAxisFixed 1").back().args,
              std::to_string(OM_ask_object_tag(axisBuilder())) + ", 4");
    EXPECT_EQ(axisBuilder()->GetAxisType(), 4);
}

TEST_F(ToolAxisFixedTest, WithoutTheInitialPreviewDynamicShowsTheManipulatorButNoTool)
{
    // Must be set before the dialog opens on "Dynamic", which is when the tool would first be
    // shown.
    machina::set_tool_initial_preview(false);
    openWith(4);
    EXPECT_TRUE(display()->GetManipulator()->is_visible());
    EXPECT_FALSE(display()->GetToolDisplay()->shown());
    EXPECT_TRUE(display()->IsToolHidden());
}

TEST_F(ToolAxisFixedTest, DraggingTheToolWritesTheVectorAndMovesTheMachineWhenAsked)
{
    auto* model = make<SV_KIM>("Velkor::SV_KIM");
    model->AddComponent("SPINDLE", true);
    model->AddComponent("T1_END_MILL", false);
    simulo::set_work_part_model(model);
    // The cutter gets the name of the model's second component; the name is the only link this
    // setup makes between them.
    m_tool->SetName("T1_END_MILL");
    for (bool follows : {false, true}) {
        SCOPED_TRACE(follows);
        m_session.reset();
        machina::set_machine_follows_tool_axis(follows);
        openWith(4);
        const double to[3] = {5, 6, 7};
        // An identity frame, so its Z is (0, 0, 1). The builder starts at (1, 0, 0), which means a
        // drag that was not written back would be noticed.
        const double frame[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        frameset::user_drags_manip(display()->GetManipulator(), to, frame, true);
        double origin[3];
        vector()->ask_origin(origin);
        EXPECT_EQ(Triple(origin), (std::vector<double>{5, 6, 7}));
        EXPECT_EQ(DirectionOf(axisBuilder()->GetVector()), (std::vector<double>{0, 0, 1}));
        EXPECT_EQ(display()->GetMachineToolPositioning()->IsDragMachine(), follows);
    }
}

TEST_F(ToolAxisFixedTest, ARefusedAxisIsShownAndTheChoiceGoesBack)
{
    openWith(1);
    // The builder refuses axis types with this error until it is given 0.
    axisBuilder()->RefuseAxisType(4321);
    choose("Dynamic");
    ASSERT_EQ(standin::count("UIFW::error"), 1u);
    // The comma is part of the comparison, so a longer number that starts with 4321 would not
    // match.
    EXPECT_EQ(shown_error(standin::calls("UIFW::error").back()).substr(0, 5), "4321,");
    // The user's change had already put the widget on "Dynamic"; after the refusal the block has
    // to set it back to the code the builder still holds.
    EXPECT_EQ(block()->GetAxisChoice()->ask_value(), 1);
    EXPECT_TRUE(vector()->is_visible());
    EXPECT_FALSE(display()->GetManipulator()->is_visible());
}

// Raised, the axis write leaves the builder's axis: the choice shows it again
// and the error goes on to the host.
TEST_F(ToolAxisFixedTest, ARaisedAxisShowsTheBuildersAxis)
{
    openWith(1);
    scribe::refuse("CAM.ToolAxisFixed", 1, 77, 1, scribe::Refusal::Raise);
    std::string problem;
    ASSERT_TRUE(frameset::user_sets(block()->GetAxisChoice(), "Dynamic", problem)) << problem;
    // Only the delivery is expected to throw, so it is called directly here and not through
    // choose(). The block restores its choice and shows no error itself, since the exception
    // carries it to the host.
    EXPECT_THROW(m_session->deliver(block()->GetAxisChoice()), Velkor::Error::Exception);
    EXPECT_EQ(axisBuilder()->GetAxisType(), 1);
    EXPECT_EQ(block()->GetAxisChoice()->ask_value(), 1);
    EXPECT_EQ(standin::count("UIFW::error"), 0u);
}

// A refused change from "+ZM Axis" is no change: "Dynamic" reached later
// from "Specify Vector" keeps the vector.
TEST_F(ToolAxisFixedTest, ARefusedChangeFromPlusZmIsNotTakenAsThePreviousAxis)
{
    const double origin[3] = {0, 0, 0};
    const double machine[9] = {1, 0, 0, 0, 0, -1, 0, 1, 0};
    machina::set_machcs(m_param, origin, machine);
    openWith(0, {1, 2, 3}, {1, 0, 0});
    axisBuilder()->RefuseAxisType(4321);
    choose("Dynamic");
    ASSERT_EQ(axisBuilder()->GetAxisType(), 0);
    axisBuilder()->RefuseAxisType(0);
    axisBuilder()->SetAxisType(1);
    // The builder is changed directly and the hijack makes the block pick it up, so the block goes
    // from 0 to 1 to 4 without a further user choice.
    block()->on_hijack();
    axisBuilder()->SetAxisType(4);
    block()->on_hijack();
    // Had the refused attempt upset the remembered axis, the manipulator would stand at the
    // machine's Z (0, 1, 0) and not at the stored vector (1, 0, 0).
    EXPECT_EQ(manipulatorZ(), (std::vector<double>{1, 0, 0}));
}

TEST_F(ToolAxisFixedTest, AHijackShowsWhatTheBuilderHoldsAndAReshownDialogRebuildsTheTool)
{
    openWith(0);
    axisBuilder()->SetAxisType(1);
    block()->on_hijack();
    EXPECT_EQ(block()->GetAxisChoice()->ask_value(), 1);
    EXPECT_TRUE(vector()->is_visible());
    ToolDisplayDynamic* first = display();
    // Calls the post-constructor a second time, as for a dialog shown again; the display from the
    // first time must be kept.
    block()->dialog_post_constructor(nullptr);
    EXPECT_EQ(display(), first) << "the display is made once";
    EXPECT_EQ(display()->GetToolDisplay()->tool_creations(), 1);
}

TEST_F(ToolAxisFixedTest, ABuilderWithoutItsOperationGivesAnEmptyBlock)
{
    auto* alone = make<CamBuilder::ToolAxisFixedBuilder>("Velkor::CamBuilder::ToolAxisFixedBuilder");
    ToolAxisFixed* panel = ToolAxisFixedFactory::Create(alone);
    EXPECT_EQ(panel->GetAxisChoice(), nullptr);
    EXPECT_EQ(panel->GetCompBuilder(), nullptr);
    // Must also work on a block without widgets or builder, and then makes no tool display.
    panel->dialog_post_constructor(nullptr);
    EXPECT_EQ(panel->GetToolDisplay(), nullptr);
    OM_delete_object(panel);
}

// Adds nothing to its base, but gives these tests a suite name of their own: GoogleTest does not
// allow two fixture classes under one name.
class SurfaceContourFixedAxisTest : public SurfaceContourTest {};

TEST_F(SurfaceContourFixedAxisTest, DynamicStartsFromTheGlobalOrientationAfterPlusZm)
{
    machina::set_operation_type(m_param, 210);
    // Unlike the machine coordinate system above, the Z axis is the third column here: elements 2,
    // 5 and 8 give (1, 0, 0), the direction expected below. The third row would give (0, 1, 0).
    const double orientation[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0};
    machina::set_global_orientation(orientation);
    open({59});
    ToolAxisFixed* fixed = dialog()->GetToolAxisFixed();
    ASSERT_NE(fixed, nullptr);
    std::string problem;
    ASSERT_TRUE(frameset::user_sets(fixed->GetAxisChoice(), "Dynamic", problem)) << problem;
    m_session->deliver(fixed->GetAxisChoice());
    double z[3];
    fixed->GetToolDisplay()->GetToolAxis(z);
    EXPECT_EQ(Triple(z), (std::vector<double>{1, 0, 0}));
    EXPECT_EQ(DirectionOf(m_contour->GetToolAxisFixed()->GetVector()), (std::vector<double>{1, 0, 0}));
}

} // namespace Velkor::CamUI
