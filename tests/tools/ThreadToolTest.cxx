/*
 * Checks how the thread tool's dialog reacts to its insert shape, which items it places, what OK
 * and Cancel do to the tool's subtype, and where it gets a builder when it has none. SetUp gives
 * the tool a thread builder, openThread() opens the dialog, and the tests act through its widgets
 * and read the result from the widgets, the tool and the builder. Tool, data and builder are
 * shared by the passes of a loop, so a pass closes the last dialog and sets its starting state
 * before it opens the next.
 */
#include "tools/TurnPointValues.hxx"
#include "tools/TurnToolFixture.hxx"

#include <string>
#include <vector>

#include "artisan/TrackingBuilder.hxx"
#include "artisan/TurningToolBuilders.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "kernos/Error.hxx"
#include "machina/Cutter.hxx"
#include "scribe/Journal.hxx"
#include "tools/CamUI_ThreadTool.hxx"

namespace Velkor::CamUI {

// The thread tool opened by the host on a thread tool's builder.
class ThreadToolTest : public TurnToolTest {
protected:
    void SetUp() override
    {
        TurnToolTest::SetUp();
        m_thread = useTurningBuilder<CamBuilder::ThreadToolBuilder>("Velkor::CamBuilder::ThreadToolBuilder", 5,
                                                                    "Thread Tool");
    }

    ThreadTool* openThread()
    {
        // Starts from a new list on each call, so that repeated openings do not add the same codes
        // again.
        m_items = ItemList{{8002, ""}};
        for (int code : {8056, 8084, 8075, 8082, 8083, 8059, 8081, 8073, 8068, 8072, 8057, 8095, 8086, 8123})
            m_items.add(code);
        return static_cast<ThreadTool*>(ToolTest::open(m_items, "Velkor::CamUI::ThreadTool"));
    }

    // The radius IDs of the points the builder holds, in order.
    std::vector<int> heldRadii() const
    {
        // Turns the zero-based radius index into the ID counted from one, so the TIP point with
        // index 0 gives 1 and BACK with index 1 gives 2.
        std::vector<int> radii;
        for (OM::tag_t tag : m_thread->GetTrackingBuilder()->GetTrackpoints())
            radii.push_back(static_cast<TURN_TRACKPOINT*>(OM_ask_object_of_tag(tag))->values().radiusIndex + 1);
        return radii;
    }

    CamBuilder::ThreadToolBuilder* m_thread = nullptr;
};

// Each shape is reached from the other, so the rule is seen after an event,
// not only as the dialog opens.
TEST_F(ThreadToolTest, TheInsertShapeDecidesTheNoseFieldPictureSubtypeAndRadiusIds)
{
    struct Case {
        int from;
        int to;
        bool noseRadiusShown;
        const char* picture;
        int subtype;
        int radiusIds;
        std::vector<int> radiiKept; // a standard insert's list drops the R2 point as it opens
    };
    // Both cases end with radius ID 1 alone, for different reasons. Going to shape 0 drops the
    // second point. Starting from shape 0 has dropped it at the opening, and going to shape 1 does
    // not bring it back, though two IDs are then allowed.
    const Case cases[] = {{1, 0, true, "thread_std_tool", 1, 1, {1}}, {0, 1, false, "thread_trap_tool", 4, 2, {1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        m_session.reset();
        m_thread->SetProperty("insert_shape", c.from);
        CamBuilder::TrackingBuilder* points = m_thread->GetTrackingBuilder();
        for (OM::tag_t tag : points->GetTrackpoints())
            ASSERT_TRUE(points->Delete(tag));
        // Each pass needs exactly these two points, one for each radius ID, whatever the pass
        // before has left.
        points->MakeTrackpoint(turn_point("TIP", 0, 3));
        points->MakeTrackpoint(turn_point("BACK", 1, 4));
        // Sets the subtype that belongs to the starting shape, 4 for shape 1 and 1 for shape 0, so
        // the value checked below can only come from the change.
        machina::set_tool_subtype(m_tool, c.from == 1 ? 4 : 1);
        ThreadTool* dialog = openThread();
        enter(dialog->GetInsertShape(), c.to);
        EXPECT_EQ(m_thread->GetInsertShape(), c.to);
        EXPECT_EQ(dialog->GetNoseRadius()->ask_visibility(), c.noseRadiusShown);
        EXPECT_EQ(dialog->GetNoseWidth()->ask_visibility(), !c.noseRadiusShown);
        // Takes the latest picture, because the opening may have set one for the starting shape.
        const std::string shown = standin::calls("UICOMP_label::set_image").back().args;
        EXPECT_NE(shown.find(std::string("\"") + c.picture + "\""), std::string::npos) << shown;
        EXPECT_EQ(CUTTER_ask_subtype(m_tool), c.subtype);
        EXPECT_EQ(points->GetMaximumRadiusIDNumber(), c.radiusIds);
        EXPECT_EQ(heldRadii(), c.radiiKept);
    }
}

TEST_F(ThreadToolTest, ItPlacesItsOwnItemsAndNoneOfTheHolders)
{
    ThreadTool* dialog = openThread();
    const std::vector<std::pair<int, std::string>> own = {
        {8084, "(IL) Insert Length"}, {8075, "(IW) Insert Width"}, {8082, "(LA) Left Angle"},
        {8083, "(RA) Right Angle"},   {8059, "(NR) Nose Radius"},  {8081, "(NW) Nose Width"},
        {8073, "(TO) Tip Offset"},    {8068, "Thickness"},         {8095, "(HA) Holder Angle"}};
    for (const auto& [item, text] : own) {
        SCOPED_TRACE(item);
        // Stops the test before the cast when the item is missing, since ComponentOf() then has no
        // field to give.
        ASSERT_EQ(dialog->GetComponentCount(item), 1);
        EXPECT_EQ(label(static_cast<InheritableDouble*>(dialog->ComponentOf(item))), text);
    }
    EXPECT_EQ(dialog->ComponentOf(8056), dialog->GetInsertShape());
    // These codes are not in the list of openThread() either, so the dialog must not place them on
    // its own.
    for (int item : {8074, 8096, 8097, 8098, 8099, 8100, 8101, 8102, 8103, 8104, 8105, 8121}) {
        SCOPED_TRACE(item);
        EXPECT_EQ(dialog->ComponentOf(item), nullptr);
    }
}

TEST_F(ThreadToolTest, CancelGivesTheToolBackItsSubtypeAndOkKeepsIt)
{
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        m_session.reset();
        m_thread->SetProperty("insert_shape", 1);
        machina::set_tool_subtype(m_tool, 4);
        ThreadTool* dialog = openThread();
        enter(dialog->GetInsertShape(), 0);
        // The tool changes as soon as the shape does, before OK. Cancel therefore has to restore 4
        // actively, while OK just leaves the 1.
        EXPECT_EQ(CUTTER_ask_subtype(m_tool), 1);
        if (ok)
            ASSERT_TRUE(m_session->ok());
        else
            m_session->cancel();
        EXPECT_EQ(CUTTER_ask_subtype(m_tool), ok ? 1 : 4);
    }
}

TEST_F(ThreadToolTest, WithoutABuilderItMakesOneFromTheGroupCollectionUnlessRefused)
{
    for (const int refusal : {0, 12}) {
        SCOPED_TRACE(refusal);
        m_session.reset();
        if (refusal)
            scribe::refuse("CAM.NCGroupCollection", 48, refusal);
        m_data->SetBuilder(nullptr);
        // The journal runs on through both passes, so the count is taken before the opening and
        // compared with one more after it. A refused call is journalled as well.
        const std::size_t made = journal_log::journal("CAM.NCGroupCollection 48 ").size();
        try {
            ThreadTool* dialog = openThread();
            // Reached only when the opening did not throw, so a refusal that went unnoticed fails
            // here.
            EXPECT_EQ(refusal, 0);
            EXPECT_TRUE(IsA(dialog->GetBuilder(), Velkor::CamBuilder::ThreadToolBuilderClassId));
        } catch (const Error::Exception& error) {
            EXPECT_NE(refusal, 0);
            // The dialog raises its own code, not the 12 that the host answered.
            EXPECT_EQ(error.askCode(), 3775001);
        }
        EXPECT_EQ(journal_log::journal("CAM.NCGroupCollection 48 ").size(), made + 1);
        // Gives the shared data its builder back, also after a refusal, so later steps do not meet
        // the null set above.
        m_data->SetBuilder(m_thread);
    }
}

} // namespace Velkor::CamUI
