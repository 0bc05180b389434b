// The move page base: the "Motion" group every move page shows, written to
// the page's move builder through the journal, and where the tool stands
// before and after the move.
#include "JournalLog.hxx"
#include "MovePageFixture.hxx"
#include "Probes.hxx"

#include <array>
#include <string>
#include <vector>

#include "artisan/MoveBuilder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "frameset/Widgets.hxx"
#include "machina/Operation.hxx"
#include "machina/ToolPath.hxx"
#include "navis/DataObject.hxx"
#include "navis/ToolDisplay.hxx"
#include "pathcalc/MoveMode.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "testsupport/CamUI_MoveTestPage.hxx"

namespace Velkor::CamUI {

// Opens the test page in a session and plays the user on it: a widget is found by its member name,
// given a value, and the change delivered. The checks then read the widgets, the page's builder
// and the journal.
class MovePageTest : public MovePageTestBase {
protected:
    // The session goes first, so that the page and what it holds are gone before the live move
    // modes are counted. A mode that outlives its page fails the test here, before the base
    // fixture clears up.
    void TearDown() override
    {
        m_session.reset();
        EXPECT_EQ(pathcalc::live_move_modes(), 0);
        MovePageTestBase::TearDown();
    }

    // The page belongs to the session, so the pointer is good only until m_session is reset. The
    // cast is unchecked: the class name passed to open() and the type returned must be changed
    // together.
    MoveTestPage* open_page()
    {
        ItemList list{};
        open(list, "Velkor::CamUI::MoveTestPage");
        return static_cast<MoveTestPage*>(m_session->dialog());
    }

    // Setting the value alone changes just the widget; deliver() is what hands the change to the
    // page. W has to be the widget class of the named member, and the member is looked up by its
    // text, so a renamed member shows up at run time and not when compiling.
    template <class W, class V>
    void user_sets(const char* member, V value)
    {
        W* changed = widget<W>(member);
        changed->set_value(value);
        m_session->deliver(changed);
    }
};

TEST_F(MovePageTest, TheMotionGroupShowsTheBuildersValuesAndWritesEachChangeThroughTheJournal)
{
    MoveTestPage* page = open_page();
    // An assertion and not an expectation, since the rest of the test reads through this pointer.
    ASSERT_NE(page_builder(), nullptr) << "the page made its own builder";
    auto* group = widget<Velkor::UICOMP_group>("m_motionGroup");
    EXPECT_STREQ(group->ask_label(), "Motion");
    EXPECT_FALSE(group->ask_expanded());
    auto* motion = widget<Velkor::UICOMP_enum>("m_motionType");
    EXPECT_EQ(motion->ask_choices(), (std::vector<std::string>{"##02Rapid", "Engage", "##56Cut", "##02Stepover", "Retract",
                                                                "Approach", "Traversal", "Departure", "Return"}));
    // The menu counts from 0 and the builder from 1, so builder value n is shown as choice n - 1.
    EXPECT_EQ(motion->ask_value(), 0) << "the builder's motion type 1 is Rapid";
    EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_feedType")->ask_choices(),
              (std::vector<std::string>{"Use Motion", "##26Custom "}));
    EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_feedUnit")->bound_property(), "feed_unit");
    // "Use Motion" hides the custom feed rate and its unit; Protected Move is hidden.
    EXPECT_FALSE(widget<Velkor::UICOMP_double>("m_feedRate")->is_visible());
    EXPECT_FALSE(widget<Velkor::UICOMP_enum>("m_feedUnit")->is_visible());
    EXPECT_FALSE(widget<Velkor::UICOMP_toggle>("m_protectedMove")->is_visible());

    // Choice 8 is "Return", the ninth entry, and reaches the builder as 8 + 1 = 9. The feed type
    // has no such shift: choice 1 is written as 1.
    user_sets<Velkor::UICOMP_enum>("m_motionType", 8);
    user_sets<Velkor::UICOMP_enum>("m_feedType", 1);
    EXPECT_TRUE(widget<Velkor::UICOMP_double>("m_feedRate")->is_visible());
    EXPECT_TRUE(widget<Velkor::UICOMP_enum>("m_feedUnit")->is_visible());
    user_sets<Velkor::UICOMP_double>("m_feedRate", 250.0);
    page->SetProtectedMoveVisibility(true);
    user_sets<Velkor::UICOMP_toggle>("m_protectedMove", true);
    // Going back to "Use Motion" hides the feed rate but does not clear it: the builder still
    // holds 250 at the end of the test.
    user_sets<Velkor::UICOMP_enum>("m_feedType", 0);
    EXPECT_FALSE(widget<Velkor::UICOMP_double>("m_feedRate")->is_visible()) << "hidden again";

    const std::string tag = journal_log::tag(page_builder());
    // The whole journal is compared in order: five changes give five entries. An extra write, for
    // example from showing or hiding a widget, would fail this as surely as a missing one.
    // SetProtectedMoveVisibility leaves no entry.
    EXPECT_EQ(journal_log::journal("CAM.MoveBuilder"),
              (std::vector<std::string>{"CAM.MoveBuilder 4 (" + tag + ", 9)", "CAM.MoveBuilder 6 (" + tag + ", 1)",
                                        "CAM.MoveBuilder 8 (" + tag + ", 250)",
                                        "CAM.MoveBuilder 12 (" + tag + ", true)",
                                        "CAM.MoveBuilder 6 (" + tag + ", 0)"}));
    EXPECT_EQ(page_builder()->motion_type(), 9);
    EXPECT_EQ(page_builder()->feed_rate(), 250.0);
    EXPECT_TRUE(page_builder()->protected_move());
}

// A change the move builder refuses is told once, and the whole group shows
// what the builder holds again, the feed rate only where the feed is custom;
// raised, the group goes back the same and the error is the host's to report.
// The bound feed unit shows what its builder holds without writing it.
TEST_F(MovePageTest, ARefusedOrRaisedMotionChangeShowsWhatTheBuilderHolds)
{
    // A widget of the group and the number of the journal operation that its change goes through.
    struct Case {
        const char* member;
        int operation;
    };
    const Case cases[] = {{"m_motionType", 4}, {"m_feedType", 6}, {"m_feedRate", 8}, {"m_protectedMove", 12}};
    MoveTestPage* page = open_page();
    page->SetProtectedMoveVisibility(true);
    // Moves the unit to 1 before anything is refused, so that the check at the end of each case
    // can tell a unit left alone from one that was put back to some other value.
    user_sets<Velkor::UICOMP_enum>("m_feedUnit", 1);
    ASSERT_TRUE(page_builder()->GetProperty("feed_unit") == Velkor::JAX_BASE_BUILDER::PropertyValue(1));
    // Two ways of refusing times four widgets make eight runs on one open page. Each run must
    // leave page and builder as it found them, or the next one starts from a changed state.
    for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise})
        for (const Case& c : cases) {
            const bool raised = how == scribe::Refusal::Raise;
            SCOPED_TRACE(std::string(c.member) + (raised ? " raised" : " refused"));
            // Drops the calls recorded so far, so that the counts of one journal entry and one
            // error below belong to this case alone.
            standin::reset();
            // The 9 is the error code, and it comes back in the error text expected below.
            scribe::refuse("CAM.MoveBuilder", c.operation, 9, 1, how);
            const std::string member = c.member;
            // Each value differs from what the builder holds, so a widget that is not put back is
            // noticed: motion choice 8 would mean type 9, while the builder stays at 1.
            const auto change = [&] {
                if (member == "m_motionType")
                    user_sets<Velkor::UICOMP_enum>(c.member, 8);
                else if (member == "m_feedType")
                    user_sets<Velkor::UICOMP_enum>(c.member, 1);
                else if (member == "m_feedRate")
                    user_sets<Velkor::UICOMP_double>(c.member, 250.0);
                else
                    user_sets<Velkor::UICOMP_toggle>(c.member, true);
            };
            if (raised) {
                // The exception passes through the page and the session to the caller. The checks
                // after it still expect the old values in the widgets, so the page has to restore
                // them before the exception leaves it.
                EXPECT_ANY_THROW(change());
            } else {
                change();
            }
            // The refused write is itself recorded, which gives the one entry. Putting the widgets
            // back must not write to the builder again.
            EXPECT_EQ(journal_log::journal("CAM.MoveBuilder").size(), 1u);
            // Asserted, because front() below needs an entry to read.
            ASSERT_EQ(standin::calls("UIFW::error").size(), raised ? 0u : 1u);
            if (!raised) {
                EXPECT_EQ(shown_error(standin::calls("UIFW::error").front()), "9, \"\", 0");
            }
            EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_motionType")->ask_value(), page_builder()->GetMotionType() - 1);
            EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_feedType")->ask_value(), page_builder()->GetFeedType());
            EXPECT_EQ(widget<Velkor::UICOMP_double>("m_feedRate")->ask_value(), page_builder()->GetFeedRate());
            EXPECT_EQ(widget<Velkor::UICOMP_toggle>("m_protectedMove")->ask_value(), page_builder()->GetProtectedMove());
            // Visibility follows the feed type the builder holds, not the choice the user tried: a
            // refused switch to custom must not leave the feed rate showing.
            EXPECT_EQ(widget<Velkor::UICOMP_double>("m_feedRate")->is_visible(), page_builder()->GetFeedType() != 0);
            EXPECT_EQ(page_builder()->motion_type(), 1);
            EXPECT_NE(page_builder()->feed_rate(), 250.0);
            EXPECT_FALSE(page_builder()->protected_move());
            EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_feedUnit")->ask_value(), 1);
            EXPECT_EQ(journal_log::writes_since(0, "feed_unit", {}), std::vector<std::string>{});
        }
}

// The start is the end of the move before plus the offset of the sub-operation: (10, 0, 0) with an
// offset of (0, 0, 5) gives (10, 0, 5).
TEST_F(MovePageTest, TheToolStandsWhereThePreviousMoveEndsAndEndsWhereTheMoveTakesIt)
{
    MoveTestPage* page = open_page();
    std::array<double, 3> position{};
    std::array<double, 3> axis{};
    ASSERT_TRUE(page->GetInitialPosition(position.data()));
    EXPECT_EQ(position, (std::array<double, 3>{10, 0, 0}));
    ASSERT_TRUE(page->GetInitialToolAxis(axis.data()));
    EXPECT_EQ(axis, (std::array<double, 3>{0, 0, 1}));
    // An offset of the sub-operation moves the start; one of 1e-10 or less does not.
    const double none[3] = {0, 0, 0};
    // A tenth of the 1e-10 limit. The positions are compared exactly, so adding even this much to
    // the 10 would fail the check.
    const double tiny[3] = {1e-11, 0, 0};
    const double lifted[3] = {0, 0, 5};
    m_moves[1]->set_offsets(tiny, none);
    page->GetInitialPosition(position.data());
    EXPECT_EQ(position, (std::array<double, 3>{10, 0, 0}));
    m_moves[1]->set_offsets(lifted, none);
    page->GetInitialPosition(position.data());
    EXPECT_EQ(position, (std::array<double, 3>{10, 0, 5}));
    // Takes the offset away again, so that the end positions below are worked out from (10, 0, 0).
    m_moves[1]->set_offsets(none, none);

    // Without a generator the move ends where it starts.
    position = {};
    // The position was cleared just before, so the 10 has to come from this call and cannot be
    // left over from the last one.
    ASSERT_TRUE(page->CalcFinalPos(position.data(), axis.data()));
    EXPECT_EQ(position, (std::array<double, 3>{10, 0, 0}));
    Velkor::Cam::NCPos target;
    target.point[1] = 30.0;
    page_builder()->SetTarget(target);
    ASSERT_TRUE(page->CalcFinalPos(position.data(), axis.data()));
    EXPECT_EQ(position, (std::array<double, 3>{0, 30, 0}));
    // The generator is handed the start of the move as its last argument; compare the first move
    // of a path, where that argument is null.
    EXPECT_EQ(standin::calls("IMotionGenerator::Generate").back().args, "10, \"mode\", (10, 0, 0)");

    // Without a tool display nothing is drawn; with one the tool stands at each end.
    page->DisplayToolAtInitialPos();
    // The test owns this display; the page only gets the pointer.
    auto* display = ToolDisplayFactory::Create(nullptr, 0);
    page->SetToolDisplay(display);
    page->DisplayToolAtInitialPos();
    EXPECT_EQ(display->position()[0], 10.0);
    page->DisplayToolAtFinalPos();
    EXPECT_EQ(display->position()[1], 30.0);
    // The page outlives the display here, since the session closes in TearDown, so the pointer is
    // taken back before the object is deleted.
    page->SetToolDisplay(nullptr);
    OM_delete_object(display);
}

TEST_F(MovePageTest, TheFirstMoveOfThePathHasNoStartAndGeneratesFromThePathsOwnStart)
{
    // Done before the page opens, so that the page is opened on the first move.
    m_container->SetCurrentSubop(m_moves[0]);
    MoveTestPage* page = open_page();
    std::array<double, 3> position{};
    EXPECT_FALSE(page->GetInitialPosition(position.data()));
    // Only the answer matters here; the position array merely serves as a buffer of three doubles.
    EXPECT_FALSE(page->GetInitialToolAxis(position.data()));
    Velkor::Cam::NCPos target;
    target.point[2] = 7.0;
    page_builder()->SetTarget(target);
    // A caller that wants the position alone may pass null for the axis. The end is found although
    // the move has no start.
    ASSERT_TRUE(page->CalcFinalPos(position.data(), nullptr));
    EXPECT_EQ(position, (std::array<double, 3>{0, 0, 7}));
    EXPECT_EQ(standin::calls("IMotionGenerator::Generate").back().args, "10, \"mode\", null");
}

} // namespace Velkor::CamUI
