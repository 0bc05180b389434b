// The graphics of the Cut Levels dialog: the range handle writes what typing
// writes, the top of range 1 with its choices and handle, the manipulator
// that moves where the levels are drawn, and the triangles at the levels.
#include "cutting/CutLevelFixture.hxx"

#include <functional>

#include "blocks/Selection.hxx"
#include "cutting/CamUI_CutLevelManip.hxx"
#include "cutting/CamUI_RangePlaneHandle.hxx"
#include "frameset/Util.hxx"
#include "machina/Setup.hxx"
#include "vellum/Entities.hxx"

namespace Velkor::CamUI {

namespace {

// Plane normals for the faces and datum planes made below. Up runs along the tool axis and is
// accepted; Across is at right angles to it, so such a plane is refused.
constexpr double Up[3] = {0.0, 0.0, 1.0};
constexpr double Across[3] = {1.0, 0.0, 0.0};

} // namespace

// Adds the top of range 1 to what the cut level fixture offers. The numbers below share one
// starting state: the top at ZC 50 and ranges ending at depths 10, 25 and 40, so at ZC 40, 25 and
// 10. Depths count down from the top.
class RangeHandleTest : public CutLevelTest {
protected:
    RangeTop* top() const { return dialog()->GetRangeTop(); }

    // The user clicks into the top's ZC field: the top becomes the current element.
    void focusTop()
    {
        // Focus alone is not enough: the session has to go idle before the top counts as current
        // and its handle comes up.
        frameset::user_focuses(top()->GetZcComp());
        m_session->idle();
    }

    // Passing 0 clears the selection. The assertion covers only the pick itself; whether the
    // dialog then accepts the object shows in the journal and the selection, so this is also used
    // for planes that end up refused.
    void selectTop(Velkor::OM::tag_t object)
    {
        std::string problem;
        ASSERT_TRUE(top()->GetSelectionComp()->user_select(object, problem)) << problem;
        m_session->idle();
    }

    // Read from the builder, not from the manipulator, so it tells whether a move was really
    // written.
    double displayX() const { return m_builder->GetDisplayOrigin().x; }
};

// Each way must produce the same journaled call, not just the same end value. Range 1 starts at
// depth 25 with 5 per cut: dragging up by 5 gives depth 20, the same as typing 20. Changing the
// depth per cut leaves the depth at 25.
TEST_F(RangeHandleTest, DraggingOrTypingInTheHandleWritesWhatTypingInTheRowWrites)
{
    const struct {
        const char* way;
        std::function<void()> act;
        const char* call;
        double depth;
        double perCut;
    } cases[] = {
        {"depth typed in the row", [this] { edit(1, "Range Depth", "20"); }, "7 (%s, 1, 20, 0)", 20, 5},
        {"depth typed in the box", [this] { typeInBox(rangeHandle(), 0, 20.0); }, "7 (%s, 1, 20, 0)", 20, 5},
        {"handle dragged 5 up", [this] { dragRange(5.0); }, "7 (%s, 1, 20, 0)", 20, 5},
        {"depth per cut typed in the row", [this] { edit(1, "Depth per Cut", "4"); }, "8 (%s, 1, 4)", 25, 4},
        {"depth per cut typed in the box", [this] { typeInBox(rangeHandle(), 1, 4.0); }, "8 (%s, 1, 4)", 25, 4},
    };
    for (const auto& c : cases) {
        // Starts each way from the same state; otherwise a later row would find the depth already
        // at 20 and could pass without writing anything.
        reopen();
        ASSERT_TRUE(list()->user_select(placeOf(1)));
        m_session->idle();
        c.act();
        std::string call = c.call;
        // The tag is known only at run time, so the table holds a placeholder of two characters
        // that is replaced here.
        call.replace(call.find("%s"), 2, tag());
        EXPECT_EQ(cutLevelCalls().back(), "CAM.CutLevel " + call) << c.way;
        EXPECT_EQ(ranges()[1], std::make_pair(c.depth, c.perCut)) << c.way;
        // The handle rests at the range's new level, showing its values.
        EXPECT_EQ(rangeHandle()->GetInputBox()->AskItemValue(0), c.depth) << c.way;
        // The pending event must be cleared once handled, or it would still be there when the
        // handle is next used.
        EXPECT_EQ(rangeHandle()->GetHandleEvent(), HandleNone) << c.way;
    }
}

// Nothing is written while the drag is under way. From depth 10 the step of 3 up shows 7 in the
// box, and the closing 2 are counted from there, so one call with depth 5 is written, not one for
// each step.
TEST_F(RangeHandleTest, ADragInStepsWritesWhereItEnds)
{
    open();
    // The last argument tells whether the drag ends here; false leaves it open.
    frameset::user_drags(rangeHandle()->GetDragHandle(), 3.0, false);
    EXPECT_TRUE(cutLevelCalls().empty()) << "a step moves only the handle";
    EXPECT_EQ(rangeHandle()->GetInputBox()->AskItemValue(0), 7.0);
    EXPECT_EQ(rangeHandle()->GetHandleEvent(), HandleNone);
    frameset::user_drags(rangeHandle()->GetDragHandle(), 2.0, true);
    m_session->idle();
    EXPECT_EQ(cutLevelCalls(), std::vector<std::string>{"CAM.CutLevel 7 (" + tag() + ", 0, 5, 0)"});
    EXPECT_EQ(ranges()[0].first, 5.0);
}

// Only one of the two handles is up at a time: making the top current hides the range handle. The
// top's box shows the absolute ZC of 50, not a depth.
TEST_F(RangeHandleTest, TheTopsHandleIsUpWhileTheTopIsCurrent)
{
    open();
    EXPECT_FALSE(top()->GetRangeHandle()->is_visible());
    EXPECT_TRUE(rangeHandle()->is_visible());
    focusTop();
    EXPECT_TRUE(m_builder->IsTopCurrent());
    EXPECT_TRUE(top()->GetRangeHandle()->is_visible());
    EXPECT_FALSE(rangeHandle()->is_visible());
    Velkor::UIFW_gwif_dialog* box = top()->GetRangeHandle()->GetInputBox();
    EXPECT_STREQ(box->item_label(0), "ZC");
    EXPECT_EQ(box->AskItemValue(0), 50.0);
    EXPECT_FALSE(box->item_visible(1)) << "no depth per cut on the top";
    EXPECT_TRUE(top()->GetTriangle()->is_highlighted());
}

// The level at the end of range 1 stays at ZC 40 while the top rises from 50 to 55, so its depth
// grows from 10 to 15. The three ways must agree in the builder, in the row and in the ZC field.
TEST_F(RangeHandleTest, TheTopMovesAlikeByTypingItsZcOrByItsHandle)
{
    const struct {
        const char* way;
        std::function<void()> act;
    } cases[] = {
        {"ZC typed", [this] { set(top()->GetZcComp(), "55"); }},
        {"ZC typed in the box", [this] { typeInBox(top()->GetRangeHandle(), 0, 55.0); }},
        {"handle dragged 5 up",
         [this] {
             frameset::user_drags(top()->GetRangeHandle()->GetDragHandle(), 5.0, true);
             m_session->idle();
         }},
    };
    for (const auto& c : cases) {
        reopen();
        focusTop();
        c.act();
        EXPECT_EQ(m_builder->GetTopZc(), 55.0) << c.way;
        EXPECT_EQ(shownRows()[0][1], "15.000000") << c.way << ": range 1 keeps its level, 15 below the top";
        EXPECT_EQ(top()->GetZcComp()->ask_value(), 55.0) << c.way;
        // The top has to be back at no pending change after each way, so that a later update is
        // not taken for another edit.
        EXPECT_EQ(top()->GetUpdateType(), TopNoChange) << c.way;
    }
}

// The comparisons are exact: a drag of 0.00001 must be dropped altogether, not written as
// 50.00001.
TEST_F(RangeHandleTest, DraggingTheTopByLessThanTheToleranceChangesNothing)
{
    open();
    focusTop();
    frameset::user_drags(top()->GetRangeHandle()->GetDragHandle(), 0.00001, true);
    m_session->idle();
    EXPECT_EQ(m_builder->GetTopZc(), 50.0);
    EXPECT_EQ(top()->GetZcComp()->ask_value(), 50.0);
}

// The level of range 1 stays at ZC 40 while the top changes, so its depth is 8 under the face at
// 48 and 10 again once the top is back at 50.
TEST_F(RangeHandleTest, TheTopIsAFaceOrADatumPlaneNormalToTheToolAxis)
{
    const Velkor::OM::tag_t face = vellum::make_face("TOP_FACE", 48.0, Up);
    const Velkor::OM::tag_t level = vellum::make_datum_plane("LEVEL", 45.0, Up);
    const Velkor::OM::tag_t wall = vellum::make_datum_plane("WALL", 20.0, Across);
    open();
    selectTop(face);
    EXPECT_EQ(cutLevelCalls().back(), "CAM.CutLevel 10 (" + tag() + ", " + std::to_string(face) + ")");
    EXPECT_EQ(m_builder->GetTopZc(), 48.0);
    EXPECT_EQ(shownRows()[0][1], "8.000000");

    // A datum plane along the tool axis is refused; the face stays the top.
    const std::size_t calls = cutLevelCalls().size();
    selectTop(wall);
    // Refusal leaves three traces: the message, an unchanged number of journaled calls, and the
    // face put back into the selection.
    EXPECT_EQ(standin::calls("UIFW::ShowError").back().args, "\"The datum plane must be normal to the current tool axis.\"");
    EXPECT_EQ(cutLevelCalls().size(), calls);
    EXPECT_EQ(top()->GetSelectionComp()->ask_object(0), face);

    selectTop(level);
    EXPECT_EQ(m_builder->GetTopZc(), 45.0);

    // Cleared, the top is the part's again.
    selectTop(0);
    // Clearing is written as well, as the same call with object 0; without it the builder would
    // keep the plane at 45.
    EXPECT_EQ(cutLevelCalls().back(), "CAM.CutLevel 10 (" + tag() + ", 0)");
    EXPECT_EQ(m_builder->GetTopZc(), 50.0);
    EXPECT_EQ(shownRows()[0][1], "10.000000");
}

// A typed ZC and a selected object exclude each other. Typing 52 has to drop the face in the
// widget and in the builder, or the top would have two sources that disagree.
TEST_F(RangeHandleTest, TypingTheTopsZcEmptiesItsSelection)
{
    const Velkor::OM::tag_t face = vellum::make_face("TOP_FACE", 48.0, Up);
    open();
    selectTop(face);
    set(top()->GetZcComp(), "52");
    EXPECT_EQ(top()->GetSelectionComp()->ask_count(), 0);
    EXPECT_EQ(m_builder->GetTopZc(), 52.0);
    EXPECT_EQ(m_builder->GetTopLevelObject(), 0u);
}

// The face at ZC 15 is turned into a depth below the top, 50 - 15 = 35, and replaces the 40 of
// range 2. The refused wall writes nothing, and row 0, which had no object before, is left with
// none.
TEST_F(RangeHandleTest, ARangeIsDefinedByAFaceOrADatumPlaneNormalToTheToolAxis)
{
    const Velkor::OM::tag_t floor = vellum::make_face("FLOOR", 15.0, Up);
    const Velkor::OM::tag_t wall = vellum::make_datum_plane("WALL", 20.0, Across);
    open();
    std::string problem;
    ASSERT_TRUE(row(2)->AskRangeSelection()->user_select(floor, problem)) << problem;
    m_session->idle();
    EXPECT_EQ(cutLevelCalls().back(), "CAM.CutLevel 9 (" + tag() + ", 2, " + std::to_string(floor) + ")");
    EXPECT_EQ(ranges()[2].first, 35.0);
    const std::size_t calls = cutLevelCalls().size();
    ASSERT_TRUE(row(0)->AskRangeSelection()->user_select(wall, problem)) << problem;
    m_session->idle();
    EXPECT_EQ(cutLevelCalls().size(), calls);
    EXPECT_EQ(row(0)->AskSelectedObject(), 0u);
}

// The manipulator starts at (50, 0, 10), so the point (60, 0, 10) used for the origin drag and the
// snap is the same move as 10 along X. All three must end at X 60 in the builder, the manipulator
// and the range handle.
TEST_F(RangeHandleTest, TheManipulatorMovesTheDisplayOriginAlikeByDragAndSnap)
{
    const struct {
        const char* way;
        std::function<void()> act;
    } cases[] = {
        {"X handle dragged 10",
         [this] { frameset::user_drags(dialog()->GetManipulator()->GetXHandle(), 10.0, true); }},
        {"origin dragged 10 along X",
         [this] {
             ASSERT_TRUE(frameset::user_drags_point(dialog()->GetManipulator()->GetOriginHandle(),
                                                    Velkor::Point3{60.0, 0.0, 10.0}, true));
         }},
        {"snapped 10 along X",
         [this] {
             const double point[3] = {60.0, 0.0, 10.0};
             EXPECT_EQ(frameset::user_snaps_to(point), 1);
         }},
    };
    for (const auto& c : cases) {
        reopen();
        // Reopening puts the origin back to 50; without that, the later ways would start at 60 and
        // prove nothing.
        ASSERT_EQ(displayX(), 50.0) << "opening puts the origin beside the top";
        c.act();
        m_session->idle();
        EXPECT_EQ(displayX(), 60.0) << c.way;
        EXPECT_EQ(m_builder->GetDisplayOrigin().y, 0.0) << c.way;
        // The manipulator is placed again beside the bottom level (ZC 10).
        const double* at = dialog()->GetManipulator()->AskDisplayOrigin();
        EXPECT_EQ(std::vector<double>(at, at + 3), (std::vector<double>{60.0, 0.0, 10.0})) << c.way;
        Velkor::Point3 handle;
        rangeHandle()->GetDragHandle()->AskOrigin(&handle);
        EXPECT_EQ(handle.x, 60.0) << c.way << ": the range handle follows the origin";
    }
}

// An origin set beforehand does not survive opening. It is replaced by (50, 0, 50), whose Z is the
// ZC of the top.
TEST_F(RangeHandleTest, OpeningAlwaysMovesTheDisplayOriginToItsDefault)
{
    m_builder->SetDisplayOrigin(Velkor::Point3{-7.0, 3.0, 1.0});
    open();
    EXPECT_EQ(m_builder->GetDisplayOrigin().x, 50.0);
    EXPECT_EQ(m_builder->GetDisplayOrigin().y, 0.0);
    EXPECT_EQ(m_builder->GetDisplayOrigin().z, 50.0);
}

TEST_F(RangeHandleTest, TrianglesFollowTheViewScale)
{
    // Set before opening, since the triangles take their size from the view: height 10 gives legs
    // of 5.
    frameset::set_view_height(10.0);
    open();
    RangePlaneHandle* triangle = row(1)->GetTriangle();
    const double* points = triangle->GetPoints();
    // At the level of range 2 (ZC 25), legs of half the view height along X and Y, closed.
    EXPECT_EQ(std::vector<double>(points, points + 12),
              (std::vector<double>{50, 0, 25, 55, 0, 25, 50, 5, 25, 50, 0, 25}));
    // Compares the points the triangle holds with those of the object on display, as either could
    // be updated without the other.
    EXPECT_EQ(frameset::display_object_points(triangle->ask_handle()), std::vector<double>(points, points + 12));
    frameset::set_view_height(20.0);
    // The new height alone is not relied on to redraw; the test fires the reason itself. The legs
    // then grow from 5 to 10, so the X of the second corner, at index 3, moves from 55 to 60.
    EXPECT_GT(machina::fire_reason(23), 0);
    EXPECT_EQ(triangle->GetPoints()[3], 60.0);
    EXPECT_EQ(frameset::display_object_points(triangle->ask_handle())[3], 60.0);
}

TEST_F(RangeHandleTest, TrianglesAreSolidForLevelsDefinedByAnObject)
{
    const Velkor::OM::tag_t floor = vellum::make_face("FLOOR", 15.0, Up);
    // Attached before opening, so the row finds its range already defined by the face. Font 1 is
    // the solid one; the range and the top without an object keep font 2.
    m_builder->SetRangeObject(2, floor);
    open();
    EXPECT_EQ(row(2)->GetTriangle()->font(), 1);
    EXPECT_EQ(row(0)->GetTriangle()->font(), 2);
    EXPECT_EQ(top()->GetTriangle()->font(), 2);
    EXPECT_STREQ(top()->GetTriangle()->AskDescription(), "Top Level");
}

} // namespace Velkor::CamUI
