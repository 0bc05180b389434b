// The rotary point and rotary polar move pages and the tool-positioning
// block, on the stand-in rotary builders.
#include "DialogFixture.hxx"
#include "JournalLog.hxx"
#include "MovePageFixture.hxx"
#include "Probes.hxx"

#include <array>
#include <string>
#include <vector>

#include "artisan/FollowMoveBuilders.hxx"
#include "artisan/MovePageBuilders.hxx"
#include "artisan/RotaryMoveBuilders.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "blocks/Directions.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Manip.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Control.hxx"
#include "kernos/Error.hxx"
#include "machina/Cutter.hxx"
#include "pathedit/CamUI_OffsetData.hxx"
#include "pathedit/CamUI_RotaryPointMove.hxx"
#include "pathedit/CamUI_RotaryPolarMove.hxx"
#include "pathedit/CamUI_RoundPoint.hxx"
#include "pathedit/CamUI_ToolPositioning.hxx"
#include "standin/Standin.hxx"
#include "tools/CamUI_ToolDisplayDynamic.hxx"

namespace Velkor::CamUI {

namespace {

// The class names by which the pages are opened; the test of the missing builder runs over both of
// them.
constexpr const char* RotaryPointPage = "Velkor::CamUI::RotaryPointMove";
constexpr const char* RotaryPolarPage = "Velkor::CamUI::RotaryPolarMove";
using RotaryTriple = std::array<double, 3>;

// Three solutions of the machine for any point.
artisan::RotaryMoveSetUp RotaryThreeSolutions()
{
    // The solutions differ only in X, so the tool's place tells which one is in use: solution
    // index 0 stands at X 1, index 1 at X 2 and index 2 at X 3.
    artisan::RotaryMoveSetUp setUp;
    setUp.positions = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    return setUp;
}

RotaryTriple RotaryToolAt(ToolDisplayDynamic* display)
{
    RotaryTriple origin{};
    display->GetManipulatorOrigin(origin.data());
    return origin;
}

} // namespace

class RotaryPointMoveTest : public MovePageWithToolTestBase {
protected:
    Velkor::UICOMP* open_rotary(const char* className, const artisan::RotaryMoveSetUp& setUp)
    {
        artisan::set_rotary_moves(setUp);
        return open_page(className);
    }

    // A move the host hands over with an offset distance already held.
    Velkor::UICOMP* open_rotary_offset(const artisan::RotaryMoveSetUp& setUp, double offsetDistance)
    {
        artisan::set_rotary_moves(setUp);
        // The callback gets the builder the host has just made, before the test goes on to pick a
        // point. It is handed over as a plain move builder, so the cast leaves any other kind of
        // move untouched.
        return open_page(RotaryPointPage, [offsetDistance](Velkor::CamBuilder::MoveBuilder* made) {
            if (auto* rotary = dynamic_cast<Velkor::CamBuilder::RotaryPointMoveBuilder*>(made))
                rotary->GetOffsetDataBuilder()->SetProperty("offsetDistance", offsetDistance);
        });
    }

    Velkor::CamBuilder::RotaryPointMoveBuilder* rotary_builder() const
    {
        return page_builder<Velkor::CamBuilder::RotaryPointMoveBuilder>();
    }

    // Needs a page that has its rotary builder; on a page left without one this would go through a
    // null pointer.
    Velkor::CamBuilder::ToolPositioningBuilder* positioning() const
    {
        return rotary_builder()->GetToolPositioningBuilder();
    }

    // The button belongs to the tool-positioning block and not to the page, so this works only
    // with a set-up that has positioning.
    Velkor::UICOMP_button* alternate() const
    {
        return attribute_member<Velkor::UICOMP_button*>(widget<ToolPositioning>("m_toolPositioning"),
                                                        "m_alternateSolution");
    }

    void pick(const char* text)
    {
        auto* block = widget<Velkor::UICOMP_point>("m_point");
        std::string problem;
        // In a helper this assertion ends the helper alone, not the test that called it. A failed
        // pick therefore delivers no event, and the test runs on with the old point.
        ASSERT_TRUE(blocks::user_sets_point(block, text, problem)) << problem;
        m_session->deliver(block);
    }

    // The cast is unchecked: P has to be the class of the page that was opened.
    template <class P>
    P* page_of() const
    {
        return static_cast<P*>(m_session->dialog());
    }

    ToolDisplayDynamic* display() const { return widget<ToolDisplayDynamic>("m_toolDisplayDynamic"); }
};

TEST_F(RotaryPointMoveTest, TheRotaryPointPageShowsItsBlocksAsTheBuilderHasThem)
{
    struct Case {
        bool offset;
        bool positioning;
        std::vector<std::string> members;
    };
    // The empty labels are the blocks without a label of their own: offset data follows the end
    // point, and tool positioning comes last. Leaving one out must not move the others.
    const Case cases[] = {
        {true, true, {"End Point", "", "Tool Axis Vector", ""}},
        {false, true, {"End Point", "Tool Axis Vector", ""}},
        {true, false, {"End Point", "", "Tool Axis Vector"}},
        {false, false, {"End Point", "Tool Axis Vector"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset) + " " + std::to_string(c.positioning));
        artisan::RotaryMoveSetUp setUp = RotaryThreeSolutions();
        setUp.offset = c.offset;
        setUp.positioning = c.positioning;
        Velkor::UICOMP* page = open_rotary(RotaryPointPage, setUp);
        EXPECT_STREQ(page->ask_title(), "Rotary Move To Point");
        EXPECT_STREQ(page->ask_cue(), "Specify point");
        ASSERT_NE(rotary_builder(), nullptr);
        auto* point = widget<Velkor::UICOMP_point>("m_point");
        // The widget is bound to a property of the builder, so a pick reaches the builder without
        // code in the page. The tests of picks rely on this.
        EXPECT_EQ(point->bound_builder(), rotary_builder());
        EXPECT_EQ(point->bound_property(), "point");
        auto* vector = widget<Velkor::UICOMP_vector>("m_vector");
        EXPECT_EQ(vector->bound_builder(), rotary_builder());
        EXPECT_EQ(vector->bound_property(), "vector");
        std::vector<std::string> labels;
        // A label can be null, and a std::string must not be made from a null pointer.
        for (Velkor::UICOMP* member : widget<Velkor::UICOMP_group>("m_definitionGroup")->ask_members())
            labels.push_back(member->ask_label() ? member->ask_label() : "");
        EXPECT_EQ(labels, c.members);
        EXPECT_EQ(widget<OffsetData>("m_offsetData") != nullptr, c.offset);
        EXPECT_EQ(widget<ToolPositioning>("m_toolPositioning") != nullptr, c.positioning);
        auto* settings = widget<Velkor::UICOMP_group>("m_settingsGroup");
        ASSERT_NE(settings, nullptr);
        EXPECT_FALSE(settings->ask_expanded());
        EXPECT_EQ(move_page_components(static_cast<CustomizedMove*>(page), CustomizedMove::SettingsGroupItem),
                  (std::vector<std::string>{"Settings"}));
        EXPECT_NE(display(), nullptr);
        EXPECT_EQ(standin::calls("JAM:CAM.MoveCollection 8").size(), 1u);
        m_session.reset();
        standin::reset();
    }
}

TEST_F(RotaryPointMoveTest, AlternateSolutionIsOfferedOnlyForAnUnoffsetPointWithSeveralSolutions)
{
    struct Case {
        const char* what;
        int solutions;
        double offsetDistance;
        bool sensitive;
    };
    // The button can be pressed only when there is more than one solution and no offset. A
    // distance of 1e-12 lies within the tolerance and counts as none, while 2.0 switches the
    // button off even with three solutions.
    const Case cases[] = {
        {"three solutions, no offset", 3, 0.0, true},
        {"one solution", 1, 0.0, false},
        {"three solutions, offset", 3, 2.0, false},
        {"three solutions, offset within tolerance", 3, 1e-12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        artisan::RotaryMoveSetUp setUp = RotaryThreeSolutions();
        // Shortening the list keeps its first entries, so one solution leaves the tool place 1, 0,
        // 0.
        setUp.positions.resize(static_cast<std::size_t>(c.solutions));
        open_rotary_offset(setUp, c.offsetDistance);
        pick("1 2 3");
        // The button stays visible in all four cases and is only made insensitive; hiding it is
        // kept for a builder without solution data.
        EXPECT_TRUE(alternate()->is_visible());
        EXPECT_EQ(alternate()->is_sensitive(), c.sensitive);
        m_session.reset();
    }
}

TEST_F(RotaryPointMoveTest, AlternateSolutionShowsOnlyWhenTheBuilderHoldsItsSolutionData)
{
    artisan::RotaryMoveSetUp setUp = RotaryThreeSolutions();
    setUp.solutionData = false;
    open_rotary(RotaryPointPage, setUp);
    EXPECT_FALSE(alternate()->is_visible());
    EXPECT_EQ(alternate()->ask_icon(), "cycle_solutions");
}

TEST_F(RotaryPointMoveTest, PressingAlternateSolutionThreeTimesReturnsToTheFirstSolution)
{
    open_rotary(RotaryPointPage, RotaryThreeSolutions());
    pick("5 5 5");
    // The pick itself sets the index to 0, and the tool stands at the first solution rather than
    // at the picked 5, 5, 5.
    EXPECT_EQ(positioning()->m_solution, 0);
    EXPECT_EQ(RotaryToolAt(display()), (RotaryTriple{1, 0, 0}));
    // Three solutions make a cycle of the indexes 0, 1 and 2, so the third press wraps round to 0.
    const int expected[] = {1, 2, 0};
    for (int index : expected) {
        m_session->deliver(alternate());
        EXPECT_EQ(positioning()->m_solution, index);
        EXPECT_EQ(RotaryToolAt(display()), (RotaryTriple{1.0 + index, 0, 0})) << "the tool at that solution";
    }
    EXPECT_EQ(standin::count("ToolPositioningBuilder::SetSolutionIndex"), 4u) << "the pick's reset and 3 presses";
}

TEST_F(RotaryPointMoveTest, AnIndexOutsideTheCycleGoesBackToTheFirstSolution)
{
    open_rotary(RotaryPointPage, RotaryThreeSolutions());
    // The valid indexes are 0 to 2. Simply counting on and wrapping would turn 7 into 8 % 3 = 2,
    // but an index outside the cycle has to start again at 0.
    positioning()->m_solution = 7;
    m_session->deliver(alternate());
    EXPECT_EQ(positioning()->m_solution, 0);
}

TEST_F(RotaryPointMoveTest, APickedPointGoesToTheToolPositioningAndResetsTheSolution)
{
    open_rotary(RotaryPointPage, RotaryThreeSolutions());
    // Set away from 0 first; otherwise the reset after the pick could not be told from an index
    // that never changed.
    positioning()->m_solution = 2;
    pick("4 5 6");
    const Velkor::OM::tag_t picked = widget<Velkor::UICOMP_point>("m_point")->ask_point_tag();
    EXPECT_EQ(rotary_builder()->GetPoint(), picked) << "bound";
    EXPECT_EQ(positioning()->m_pointTag, picked);
    EXPECT_EQ(positioning()->m_solution, 0);
    // The same point tag has to arrive in three places: the move builder, the tool positioning and
    // the offset data. If one were missed, solutions or offset would be worked out from an older
    // point.
    EXPECT_EQ(rotary_builder()->GetOffsetDataBuilder()->GetPoint(), picked);
}

TEST_F(RotaryPointMoveTest, ANewToolAxisGoesToTheToolPositioningResetsTheSolutionAndTurnsTheTool)
{
    open_rotary(RotaryPointPage, RotaryThreeSolutions());
    pick("1 2 3");
    // As with a new point, the index is moved off 0 to make the reset visible: solutions found for
    // the old axis do not hold for the new one.
    positioning()->m_solution = 2;
    auto* vector = widget<Velkor::UICOMP_vector>("m_vector");
    std::string problem;
    ASSERT_TRUE(blocks::user_sets_vector(vector, "1 0 0", problem)) << problem;
    m_session->deliver(vector);
    EXPECT_EQ(std::vector<double>(positioning()->m_vector, positioning()->m_vector + 3),
              (std::vector<double>{1, 0, 0}));
    EXPECT_EQ(positioning()->m_solution, 0);
    EXPECT_EQ(rotary_builder()->GetToolAxis(), vector->ask_direction_tag()) << "bound";
    double axis[3];
    // The displayed tool has to turn with the new axis, besides the builders being told of it.
    display()->GetToolAxis(axis);
    EXPECT_EQ(std::vector<double>(axis, axis + 3), (std::vector<double>{1, 0, 0}));
    EXPECT_EQ(RotaryToolAt(display()), (RotaryTriple{1, 0, 0})) << "at the first solution";

    // Hiding the page has to reach the tool display too; otherwise the tool would stay in the
    // graphics without its page.
    page_of<RotaryPointMove>()->set_visibility(false);
    EXPECT_FALSE(display()->is_visible());
    page_of<RotaryPointMove>()->set_visibility(true);
    EXPECT_TRUE(display()->is_visible());
}

TEST_F(RotaryPointMoveTest, DraggingTheToolClearsTheOffsetAndResetsTheSolution)
{
    open_rotary(RotaryPointPage, RotaryThreeSolutions());
    pick("1 2 3");
    Velkor::CamBuilder::OffsetDataBuilder* offset = rotary_builder()->GetOffsetDataBuilder();
    double kept[3];
    // Makes sure that there is a direction to lose. Without it the check after the drag would pass
    // although nothing had been cleared.
    ASSERT_TRUE(offset->AskOffsetDirection(kept)) << "the face normal was stored";
    positioning()->m_solution = 2;

    Velkor::UICOMP_manip* manipulator = display()->GetManipulator();
    const double dragged[3] = {7, 8, 9};
    // Moves the handle the way a drag does; the page learns of it through the event delivered
    // next.
    manipulator->set_origin(dragged);
    m_session->deliver(manipulator);

    // The offset was taken from the picked point and its face. A dragged point has no such face,
    // so the point tag goes to 0 and the stored direction is dropped.
    EXPECT_EQ(offset->GetPoint(), 0u);
    EXPECT_FALSE(offset->AskOffsetDirection(kept));
    EXPECT_EQ(positioning()->m_solution, 0);
    double at[3];
    POINT_ask_coordinates(rotary_builder()->GetPoint(), at);
    EXPECT_EQ(std::vector<double>(at, at + 3), (std::vector<double>{7, 8, 9})) << "the builder holds the dragged point";
    double origin[3];
    double axis[3];
    // The tool axis is a direction object with an origin of its own, and that origin has to move
    // to the dragged point together with the move's point.
    ASSERT_TRUE(DIRECTION_ask_data(rotary_builder()->GetToolAxis(), origin, axis));
    EXPECT_EQ(std::vector<double>(origin, origin + 3), (std::vector<double>{7, 8, 9}));
    // The positioning builder has to get the dragged coordinates as well, since its solutions
    // belong to that point.
    EXPECT_EQ(std::vector<double>(positioning()->m_point, positioning()->m_point + 3), (std::vector<double>{7, 8, 9}));
}

// Without a tool-positioning builder the tool stands at the end point, moved by the offset.
TEST_F(RotaryPointMoveTest, WithoutToolPositioningTheToolStandsAtTheOffsetEndPoint)
{
    for (double distance : {0.0, 2.0}) {
        SCOPED_TRACE(distance);
        artisan::RotaryMoveSetUp setUp;
        setUp.positioning = false;
        setUp.faceNormal = {0, 0, 1};
        open_rotary_offset(setUp, distance);
        pick("1 2 3");
        EXPECT_EQ(widget<ToolPositioning>("m_toolPositioning"), nullptr);
        // The normal is +Z, so the distance is added to Z alone: the pick 1, 2, 3 stays there with
        // distance 0 and gives 1, 2, 5 with distance 2.
        EXPECT_EQ(RotaryToolAt(display()), (RotaryTriple{1, 2, 3 + distance}));
        m_session.reset();
    }
}

// Only a smart point made on a surface (parameters of the class
// POINT_on_surface_parms) is offset: a point picked elsewhere stays where it
// was picked, though the offset block holds a direction.
TEST_F(RotaryPointMoveTest, OnlyAPointMadeOnASurfaceIsOffset)
{
    for (const bool onSurface : {true, false}) {
        SCOPED_TRACE(onSurface);
        artisan::RotaryMoveSetUp setUp;
        setUp.positioning = false;
        setUp.faceNormal = {0, 0, 1};
        open_rotary_offset(setUp, 2.0);
        // Has to come before the pick, because it decides what kind of point the pick makes.
        blocks::set_picks_on_surface(onSurface);
        const std::size_t asked = standin::count("SO_ask_parms");
        pick("1 2 3");
        // The parameters are asked for in both passes, which shows that the point itself was
        // looked at and that the offset was not decided from the held direction alone.
        EXPECT_GT(standin::count("SO_ask_parms"), asked);
        // With distance 2 along +Z, a point on a surface goes from Z 3 to Z 5, and any other point
        // stays at Z 3.
        EXPECT_EQ(RotaryToolAt(display()), (RotaryTriple{1, 2, onSurface ? 5.0 : 3.0}));
        m_session.reset();
    }
}

// An applied offset keeps the tool at the offset point, not at a solution.
TEST_F(RotaryPointMoveTest, AnAppliedOffsetPlacesTheToolAtTheOffsetPointNotASolution)
{
    open_rotary_offset(RotaryThreeSolutions(), 2.0);
    pick("1 2 3");
    // The first solution would have put the tool at 1, 0, 0. The offset point comes from the pick,
    // with Z 3 + 2 = 5.
    EXPECT_EQ(RotaryToolAt(display()), (RotaryTriple{1, 2, 5}));
}

TEST_F(RotaryPointMoveTest, WithTheDebugFlagEveryCandidateIsMarkedAndThePreviousMarkersGo)
{
    // The checking level and the debug flag are global, so both are put back at the end to keep
    // them from changing later tests.
    const int saved = MACH__checking_level;
    MACH__checking_level = 1;
    kernos::set_debug_flag("cam_gmc_tool_position", true);
    open_rotary(RotaryPointPage, RotaryThreeSolutions());
    const std::vector<standin::LogEntry> first = standin::calls("DSS_TEMP_display_markers");
    // Opening the page already marks the candidates, before a point is picked.
    ASSERT_EQ(first.size(), 1u);
    // Looks for the number of markers in the logged arguments, one for each of the three
    // solutions.
    EXPECT_NE(first[0].args.find(", 3, "), std::string::npos) << first[0].args;
    EXPECT_NE(first[0].args.find(", 148, "), std::string::npos) << first[0].args;
    const std::size_t deleted = standin::count("DSS_TEMP_delete_by_label");
    pick("1 2 3");
    // The pick deletes the old markers once and draws one new set, so the markers of two points
    // never stand side by side.
    EXPECT_EQ(standin::count("DSS_TEMP_delete_by_label"), deleted + 1);
    EXPECT_EQ(standin::count("DSS_TEMP_display_markers"), 2u);
    MACH__checking_level = saved;
    kernos::set_debug_flag("cam_gmc_tool_position", false);
}

// ---- faults: the page stays without builder ------------------------------------------

TEST_F(RotaryPointMoveTest, AWrongDataObjectOrARootWithoutOperationLeavesThePagesWithoutBuilder)
{
    auto* other = host_create<Velkor::CamBuilder::CamBuilder>("Velkor::CamBuilder::CamBuilder");
    auto* wrongData = CstdBuilderDataObjectFactory::Create(other);
    for (const char* className : {RotaryPointPage, RotaryPolarPage}) {
        // Two faults are tried on both pages: a data object made on a builder of another kind, and
        // a container whose operation has been taken away.
        for (bool noOperation : {false, true}) {
            SCOPED_TRACE(std::string(className) + (noOperation ? " no operation" : " wrong data"));
            m_session.reset();
            const int saved = MACH__checking_level;
            // The level is raised just around the opening, so that the failed assertion is
            // reported and can be counted.
            MACH__checking_level = 1;
            const std::size_t reported = standin::count("ERROR_assertion_failed");
            const std::size_t made = journal_log::journal("CAM.MoveCollection").size();
            if (noOperation) {
                // The operation is missing only while the page opens and is put back at once,
                // because the next pass uses the same container.
                m_container->SetOperation(nullptr);
                open_page(className);
                m_container->SetOperation(m_operation);
            } else {
                m_session = std::make_unique<frameset::Session>(className, wrongData);
            }
            MACH__checking_level = saved;
            Velkor::UICOMP* page = m_session->dialog();
            // The page object exists even after the fault. Code that uses a page therefore has to
            // check GetBuilder for null and cannot rely on the page pointer alone.
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->GetBuilder(), nullptr);
            EXPECT_EQ(widget<Velkor::UICOMP_point>("m_point"), nullptr);
            EXPECT_EQ(standin::count("ERROR_assertion_failed"), reported + 1);
            EXPECT_EQ(journal_log::journal("CAM.MoveCollection").size(), made) << "no builder asked for";
        }
    }
    // The last page goes before the data object it was opened on, and the data object before the
    // builder it was made from.
    m_session.reset();
    OM_delete_object(wrongData);
    OM_delete_object(other);
}

TEST_F(RotaryPointMoveTest, ARefusedBuilderLeavesThePageWithItsMotionGroupAlone)
{
    // Makes the move collection answer with an error, so the page gets no builder although its
    // data object and its operation are in order.
    standin::script_answer("move collection", 1);
    Velkor::UICOMP* page = open_rotary(RotaryPointPage, RotaryThreeSolutions());
    EXPECT_EQ(page->GetBuilder(), nullptr);
    EXPECT_EQ(widget<Velkor::UICOMP_point>("m_point"), nullptr);
    // With no builder to bind to, no blocks are made, and the definition group stays empty.
    EXPECT_EQ(static_cast<CustomizedMove*>(page)->GetComponentCount(CustomizedMove::DefinitionGroupItem), 0);
}

TEST_F(RotaryPointMoveTest, AToolPositioningBlockWithoutBuilderStaysEmpty)
{
    const int saved = MACH__checking_level;
    MACH__checking_level = 1;
    const std::size_t reported = standin::count("ERROR_assertion_failed");
    // A null builder is reported by an assertion, yet the block is still created, and the test has
    // to delete it.
    ToolPositioning* block = ToolPositioningFactory::Create(nullptr);
    MACH__checking_level = saved;
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->ask_num_dialog_items(), 0);
    EXPECT_EQ(attribute_member<Velkor::UICOMP_button*>(block, "m_alternateSolution"), nullptr);
    // Updating the block and setting the sensitivity both have to cope with the missing button.
    // The count below shows that they add no report to the one from the creation.
    EXPECT_EQ(block->update(), Velkor::OM::UpdateHandled);
    block->SetAlternateSensitivity(true);
    EXPECT_EQ(standin::count("ERROR_assertion_failed"), reported + 1);
    EXPECT_STREQ(block->AskBlockName(), "ToolPositioningBuilder");
    OM_delete_object(block);
}

// ---- rotary polar ---------------------------------------------------------------------

TEST_F(RotaryPointMoveTest, ThePolarPageBindsItsLocksAndOffsetsAPickedPoint)
{
    Velkor::UICOMP* page = open_rotary(RotaryPolarPage, artisan::RotaryMoveSetUp());
    EXPECT_STREQ(page->ask_title(), "Rotary Move to Point - Polar Output");
    EXPECT_STREQ(page->ask_cue(), "Specify point");
    auto* builder = page_builder<Velkor::CamBuilder::RotaryPolarMoveBuilder>();
    ASSERT_NE(builder, nullptr);
    EXPECT_STREQ(widget<Velkor::UICOMP_point>("m_point")->ask_label(), "##43Point");
    std::vector<std::string> labels;
    for (Velkor::UICOMP* member : widget<Velkor::UICOMP_group>("m_definitionGroup")->ask_members())
        labels.push_back(member->ask_label() ? member->ask_label() : "");
    // The unlabelled entry is the offset block between the point and the three locks. This page
    // shows no tool-axis vector and no tool-positioning block.
    EXPECT_EQ(labels, (std::vector<std::string>{"##43Point", "", "Lock Axis", "Lock Position", "Lock Plane"}));

    // The two lists get different values, 2 and 1, so that bindings swapped between the axis and
    // the plane would be noticed.
    user_sets(widget<Velkor::UICOMP_enum>("m_lockAxis"), 2);
    user_sets(widget<Velkor::UICOMP_double>("m_lockPos"), 12.5);
    user_sets(widget<Velkor::UICOMP_enum>("m_lockPlane"), 1);
    EXPECT_EQ(builder->GetLockAxis(), 2);
    EXPECT_EQ(builder->GetLockPosition(), 12.5);
    EXPECT_EQ(builder->GetLockPlane(), 1);

    auto* block = widget<Velkor::UICOMP_point>("m_point");
    std::string problem;
    ASSERT_TRUE(blocks::user_sets_point(block, "1 2 3", problem)) << problem;
    m_session->deliver(block);
    // The offset builder and the move builder have to hold the same point; otherwise the offset
    // would be measured from another place than the move ends at.
    EXPECT_EQ(builder->GetOffsetDataBuilder()->GetPoint(), block->ask_point_tag());
    EXPECT_EQ(builder->GetPoint(), block->ask_point_tag());
    // After the pick the offset block shows its distance field, so the user can enter an offset
    // for this point.
    EXPECT_TRUE(
        attribute_member<Velkor::UICOMP*>(widget<OffsetData>("m_offsetData"), "m_offsetDistance")->is_visible());
}

} // namespace Velkor::CamUI
