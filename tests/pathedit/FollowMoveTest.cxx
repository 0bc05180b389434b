// The follow-geometry move pages: the tool placed at a selected chain's ends
// and oriented by the chain there, the start tool dragged and typed, the
// part page's direction handle, and pages whose builder the host refused.
#include "JournalLog.hxx"
#include "MovePageFixture.hxx"

#include <string>
#include <vector>

#include "artisan/FollowMoveBuilders.hxx"
#include "blocks/Directions.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/Section.hxx"
#include "blocks/SectionLoops.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/CommandStep.hxx"
#include "frameset/Direction.hxx"
#include "frameset/Manip.hxx"
#include "machina/Geometry.hxx"
#include "machina/Cutter.hxx"
#include "pathedit/CamUI_FollowCurveMove.hxx"
#include "pathedit/CamUI_FollowPartMove.hxx"
#include "standin/Standin.hxx"
#include "tools/CamUI_ToolDisplayDynamic.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* FollowCurvePage = "Velkor::CamUI::FollowCurveMove";
constexpr const char* FollowPartPage = "Velkor::CamUI::FollowPartMove";

std::vector<double> FollowTestPointOf(Velkor::OM::tag_t point)
{
    double at[3] = {0.0, 0.0, 0.0};
    POINT_ask_coordinates(point, at);
    return {at[0], at[1], at[2]};
}

std::vector<double> FollowTestOrigin(ToolDisplayDynamic* display)
{
    double origin[3];
    display->GetManipulatorOrigin(origin);
    return {origin[0], origin[1], origin[2]};
}

// The manipulator's X axis: the reference direction it was oriented by.
std::vector<double> FollowTestReference(ToolDisplayDynamic* display)
{
    double rows[9];
    display->GetManipulator()->ask_orientation(rows);
    return {rows[0], rows[1], rows[2]};
}

} // namespace

class FollowMoveTest : public MovePageTestBase {
protected:
    void SetUp() override
    {
        MovePageTestBase::SetUp();
        m_tool = host_create<Velkor::CUTTER>("Velkor::CUTTER");
        m_container->SetTool(m_tool);
    }

    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_tool);
        MovePageTestBase::TearDown();
    }

    FollowGeometryMove* page() const { return static_cast<FollowGeometryMove*>(m_session->dialog()); }
    ToolDisplayDynamic* display(const char* member) const { return widget<ToolDisplayDynamic>(member); }

    // A chain of two straight curves: along X from the origin, then along Y.
    std::vector<Velkor::OM::tag_t> chain() const
    {
        const double origin[3] = {0, 0, 0};
        const double corner[3] = {10, 0, 0};
        const double end[3] = {10, 5, 0};
        const Velkor::OM::tag_t first = machina::geometry_item("C1");
        const Velkor::OM::tag_t second = machina::geometry_item("C2");
        blocks::set_curve_line(first, origin, corner);
        blocks::set_curve_line(second, corner, end);
        return {first, second};
    }

    Velkor::CUTTER* m_tool = nullptr;
};

TEST_F(FollowMoveTest, SelectingAChainPutsTheStartAndEndToolAtItsEndsOrientedByTheChain)
{
    open_page(FollowCurvePage);
    auto* builder = page_builder<Velkor::CamBuilder::FollowCurveMoveBuilder>();
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(page()->ask_title(), std::string("Follow Curve/Edge"));
    auto* section = widget<Velkor::UICOMP_section>("m_geometry");
    ASSERT_NE(section, nullptr);
    EXPECT_TRUE(section->AskSection()->inter_part());

    section->user_picks(chain());
    m_session->deliver(section);

    EXPECT_EQ(journal_log::journal("CAM.FollowCurveMoveBuilder 2").size(), 1u);
    EXPECT_EQ(FollowTestPointOf(builder->GetStartPoint()), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(FollowTestPointOf(builder->GetEndPoint()), (std::vector<double>{10, 5, 0}));
    double origin[3];
    double axis[3];
    ASSERT_TRUE(DIRECTION_ask_data(builder->GetStartToolAxis(), origin, axis));
    EXPECT_EQ(std::vector<double>(axis, axis + 3), (std::vector<double>{0, 0, 1})) << "the tool axis where it stood";
    ASSERT_TRUE(DIRECTION_ask_data(builder->GetEndToolAxis(), origin, axis));
    EXPECT_EQ(std::vector<double>(axis, axis + 3), (std::vector<double>{0, 0, 1})) << "no end axis: the start's";
    EXPECT_EQ(std::vector<double>(origin, origin + 3), (std::vector<double>{10, 5, 0}));

    ToolDisplayDynamic* start = display("m_startToolDisplayDynamic");
    ToolDisplayDynamic* end = display("m_endToolDisplayDynamic");
    EXPECT_EQ(FollowTestOrigin(start), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(FollowTestOrigin(end), (std::vector<double>{10, 5, 0}));
    const std::vector<double> startReference = FollowTestReference(start);
    const std::vector<double> endReference = FollowTestReference(end);
    EXPECT_NEAR(startReference[0], 1.0, 1e-9) << "the chain leaves its start along X";
    EXPECT_NEAR(endReference[1], 1.0, 1e-9) << "and reaches its end along Y";

    // The end point typed elsewhere: the end tool follows, still oriented by the chain's end.
    std::string problem;
    auto* endPoint = widget<Velkor::UICOMP_point>("m_endPoint");
    ASSERT_TRUE(blocks::user_sets_point(endPoint, "10 4 0", problem)) << problem;
    m_session->deliver(endPoint);
    EXPECT_EQ(FollowTestOrigin(end), (std::vector<double>{10, 4, 0}));
    EXPECT_NEAR(FollowTestReference(end)[1], 1.0, 1e-9);
    EXPECT_EQ(FollowTestPointOf(builder->GetEndPoint()), (std::vector<double>{10, 4, 0}));
}

TEST_F(FollowMoveTest, ARefusedSectionLeavesTheToolWhereItWas)
{
    open_page(FollowCurvePage);
    auto* builder = page_builder<Velkor::CamBuilder::FollowCurveMoveBuilder>();
    auto* section = widget<Velkor::UICOMP_section>("m_geometry");
    scribe::refuse("CAM.FollowCurveMoveBuilder", 2, 7, 1);
    section->user_picks(chain());
    m_session->deliver(section);
    EXPECT_EQ(standin::count("UIFW::ReportError"), 1u);
    EXPECT_EQ(builder->GetStartPoint(), 0u);
    EXPECT_EQ(builder->GetEndPoint(), 0u);
}

TEST_F(FollowMoveTest, DraggingTheStartToolMovesTheStartWidgetsOnlyOnceTheDragStepEnds)
{
    open_page(FollowCurvePage);
    auto* builder = page_builder<Velkor::CamBuilder::FollowCurveMoveBuilder>();
    ToolDisplayDynamic* start = display("m_startToolDisplayDynamic");
    Velkor::UICOMP_manip* manipulator = start->GetManipulator();
    const double dragged[3] = {3, 4, 5};

    frameset::set_command_step(true);
    manipulator->set_origin(dragged);
    m_session->deliver(manipulator);
    EXPECT_EQ(builder->GetStartPoint(), 0u) << "nothing while the drag step runs";
    EXPECT_EQ(builder->GetStartToolAxis(), 0u);

    frameset::set_command_step(false);
    m_session->deliver(manipulator);
    EXPECT_EQ(FollowTestPointOf(builder->GetStartPoint()), (std::vector<double>{3, 4, 5}));
    EXPECT_EQ(FollowTestPointOf(widget<Velkor::UICOMP_point>("m_startPoint")->ask_point_tag()),
              (std::vector<double>{3, 4, 5}));
    double origin[3];
    double axis[3];
    ASSERT_TRUE(DIRECTION_ask_data(builder->GetStartToolAxis(), origin, axis));
    EXPECT_EQ(std::vector<double>(origin, origin + 3), (std::vector<double>{3, 4, 5}));
    EXPECT_EQ(std::vector<double>(axis, axis + 3), (std::vector<double>{0, 0, 1}));
}

TEST_F(FollowMoveTest, ATypedStartPointAndAxisPlaceTheStartTool)
{
    open_page(FollowPartPage);
    auto* builder = page_builder<Velkor::CamBuilder::FollowPartMoveBuilder>();
    ASSERT_NE(builder, nullptr);
    ToolDisplayDynamic* start = display("m_startToolDisplayDynamic");
    std::string problem;
    auto* point = widget<Velkor::UICOMP_point>("m_startPoint");
    ASSERT_TRUE(blocks::user_sets_point(point, "1 2 3", problem)) << problem;
    m_session->deliver(point);
    EXPECT_EQ(FollowTestOrigin(start), (std::vector<double>{1, 2, 3}));
    double origin[3];
    double axis[3];
    ASSERT_TRUE(DIRECTION_ask_data(builder->GetStartToolAxis(), origin, axis)) << "the axis shown at the point";
    EXPECT_EQ(std::vector<double>(origin, origin + 3), (std::vector<double>{1, 2, 3}));

    auto* toolAxis = widget<Velkor::UICOMP_vector>("m_startToolAxis");
    ASSERT_TRUE(blocks::user_sets_vector(toolAxis, "1 0 0", problem)) << problem;
    m_session->deliver(toolAxis);
    start->GetToolAxis(axis);
    EXPECT_EQ(std::vector<double>(axis, axis + 3), (std::vector<double>{1, 0, 0}));
}

TEST_F(FollowMoveTest, ThePartPagesDirectionHandleShowsTheBuildersDirectionInsensitive)
{
    for (int direction : {1, 2}) {
        SCOPED_TRACE(direction);
        open_page(FollowPartPage,
                  [direction](Velkor::CamBuilder::MoveBuilder* b) { b->SetProperty("direction", direction); });
        EXPECT_EQ(page()->ask_title(), std::string("Follow Part Offset"));
        auto* handle = widget<Velkor::UICOMP_direction>("m_moveDirection");
        double along[3];
        handle->ask_direction(along);
        EXPECT_EQ(along[0], direction == 2 ? -1.0 : 1.0);
        EXPECT_FALSE(handle->is_sensitive());
        std::vector<std::string> labels;
        for (Velkor::UICOMP* member : widget<Velkor::UICOMP_group>("m_definitionGroup")->ask_members())
            labels.push_back(member->ask_label());
        EXPECT_EQ(labels, (std::vector<std::string>{"Start", "End", ""}));
        m_session.reset();
    }
}

TEST_F(FollowMoveTest, APageWhoseBuilderIsRefusedMakesNoWidgets)
{
    for (const char* className : {FollowCurvePage, FollowPartPage}) {
        SCOPED_TRACE(className);
        standin::script_answer("move collection", 1);
        open_page(className);
        EXPECT_EQ(page()->GetBuilder(), nullptr);
        EXPECT_EQ(widget<Velkor::UICOMP_point>("m_startPoint"), nullptr);
        EXPECT_EQ(widget<ToolDisplayDynamic>("m_startToolDisplayDynamic"), nullptr);
        EXPECT_EQ(widget<Velkor::UICOMP>("m_endPoint"), nullptr);
        EXPECT_EQ(page()->ask_num_dialog_items(), 1);
        EXPECT_TRUE(move_page_components(page(), CustomizedMove::DefinitionGroupItem).empty());
        EXPECT_TRUE(move_page_components(page(), CustomizedMove::SettingsGroupItem).empty());
        EXPECT_EQ(move_page_components(page(), CustomizedMove::MotionGroupItem), std::vector<std::string>{"Motion"});
        m_session.reset();
    }
}

TEST_F(FollowMoveTest, ThePagesShowTheirDefinitionAndExtensions)
{
    open_page(FollowCurvePage);
    EXPECT_EQ(page()->ask_num_dialog_items(), 3);
    EXPECT_EQ(move_page_components(page(), CustomizedMove::DefinitionGroupItem),
              std::vector<std::string>{"Move Definition"});
    auto* extensions = widget<Velkor::UICOMP_group>("m_extensionsGroup");
    EXPECT_FALSE(extensions->ask_expanded());
    EXPECT_EQ(extensions->ask_members().size(), 2u);
    EXPECT_EQ(standin::count("FollowGeometryMoveBuilder::GetStartExtensionBuilder"), 1u);
    EXPECT_EQ(standin::count("FollowGeometryMoveBuilder::GetEndExtensionBuilder"), 1u);
    std::vector<std::string> labels;
    for (Velkor::UICOMP* member : widget<Velkor::UICOMP_group>("m_definitionGroup")->ask_members())
        labels.push_back(member->ask_label());
    EXPECT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[1], "Start");
    EXPECT_EQ(labels[2], "End");
}

} // namespace Velkor::CamUI
