/*
 * Plays the user on the holder step list of a mill's dialog and checks that the builder's steps,
 * the list's columns and the journal agree after an edit, an add, a move or a delete. Each test
 * calls openSteps before it acts: it fills a builder, opens the dialog on it, keeps builder and
 * list in the fixture and clears the log, so that later counts cover the test's own actions alone.
 * Refusals are set on the builder or in the journal just before the action they are meant to hit.
 */
#include <cmath>
#include <string>
#include <vector>

#include "ToolListFixture.hxx"
#include "artisan/HolderSectionBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/MillToolBuilders.hxx"
#include "scribe/Journal.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "tools/CamUI_HolderSection.hxx"
#include "tools/CamUI_HolderSectionList.hxx"
#include "tools/CamUI_MillTool.hxx"

namespace Velkor::CamUI {

namespace {

// The calls the tool heard of its holder changing.
std::size_t toolNotifications()
{
    // Runs over the whole log, so the result means calls since the last standin::reset. Without
    // the reset in openSteps, a loop over several edits would add up the notifications of its
    // earlier rounds.
    std::size_t count = 0;
    for (const auto& entry : standin::log())
        count += entry.call == "CUTTER::NotifyChange" ? 1 : 0;
    return count;
}

} // namespace

// Both pointers are null until openSteps has run, and another openSteps in the same test replaces
// them. A loop therefore has to take its row list from the newest call.
class HolderSectionListTest : public ToolListTest {
protected:
    // A mill's dialog on a tool with these holder steps (lower diameter,
    // length, taper angle, corner radius).
    UICOMP_list* openSteps(const Rows& steps)
    {
        // The steps go into the builder before the dialog opens, so the list finds them when it
        // builds its rows and no Add of the user is involved.
        auto* builder = useToolBuilder<CamBuilder::MillToolBuilder>("Velkor::CamBuilder::MillToolBuilder");
        m_steps = builder->GetHolderSectionBuilder();
        for (const auto& step : steps)
            m_steps->AddSection(step[0], step[1], step[2], step[3]);
        // Static keeps the item list alive after openSteps returns, while the test still works
        // with the dialog opened from it.
        static ItemList list{{8002, ""}, {8092, "Holder"}, {8093, ""}};
        // The cast is unchecked: the class name given to open and the type named here have to
        // change together.
        auto* dialog = static_cast<MillTool*>(open(list, "Velkor::CamUI::MillTool"));
        m_list = dialog->GetHolderSection();
        // EXPECT, because gtest's ASSERT macros return without a value and do not compile in a
        // function that returns a pointer.
        EXPECT_NE(m_list, nullptr);
        standin::reset();
        return m_list->GetCamList();
    }

    // Expected journal lines carry the tag of the current builder, so ask for it after openSteps.
    std::string tag() const { return journal_log::tag(m_steps); }

    // Columns 1 to 5 of live row `row` as numbers.
    std::vector<double> shown(UICOMP_list* rows, int row) const
    {
        std::vector<double> values;
        const auto& texts = rows->row_texts(placeOf(rows, row));
        // Column 0, the step number, is left out: index 0 of the result is the lower diameter and
        // index 2 the upper one. std::stod throws on a blank text, so an empty column fails the
        // test.
        for (std::size_t column = 1; column < texts.size(); ++column)
            values.push_back(std::stod(texts[column]));
        return values;
    }

    CamBuilder::HolderSectionBuilder* m_steps = nullptr;
    HolderSectionList* m_list = nullptr;
};

TEST_F(HolderSectionListTest, TheStepsShowWithTheirUpperDiameters)
{
    UICOMP_list* rows = openSteps({{20, 10, 0, 1}, {30, 40, 10, 0}});
    EXPECT_EQ(rows->column_titles(), (std::vector<std::string>{"##04Step", "Lower Diameter", "Length", "Upper Diameter",
                                                               "Taper Angle", "Corner Radius"}));
    EXPECT_EQ(rows->application_id(), "HolderSectionList::holderSectionList");
    EXPECT_EQ(m_list->GetListGroup()->ask_label(), std::string("Holder Steps"));
    EXPECT_EQ(column(rows, 0), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(shown(rows, 0), (std::vector<double>{20, 10, 20, 0, 1}));
    // The builder keeps no upper diameter; it is lower + 2 * length * tan(taper). For the second
    // step that is 30 + 2 * 40 * tan(10 degrees), about 44.106. The first step has no taper, so
    // its upper diameter stays 20.
    EXPECT_NEAR(shown(rows, 1)[2], 30 + 80 * std::tan(10 * M_PI / 180), 1e-5);
    EXPECT_EQ(m_steps->GetSelectedHolderSection(), 0);
    EXPECT_EQ(m_list->GetHolderOffset()->GetDoubleValue()->ask_label(), std::string("(OS) Offset"));
}

// Each edit names the value the others follow: the taper angle follows the
// diameters and the length, the upper diameter the taper angle.
TEST_F(HolderSectionListTest, AnEditRecomputesTheValueThatDependsOnIt)
{
    struct Case {
        const char* label;
        const char* value;
        std::vector<double> written; // lower, length, taper, corner
        std::vector<double> shown;   // columns 1 to 5
    };
    // The lower diameter drops from 20 to 10 while the upper stays at 20. Half the difference, 5,
    // over the length of 10 gives atan(0.5), about 26.57 degrees.
    const double taper = std::atan(10.0 / 20.0) * 180 / M_PI;
    // An upper diameter of 40 gives atan((40 - 20) / 2 / 10), which is 45 degrees, and a taper of
    // 45 leads back to 40. The length case changes neither, since the step is a cylinder.
    const std::vector<Case> cases = {
        {"(LD) Lower Diameter", "10", {10, 10, taper, 1}, {10, 10, 20, taper, 1}},
        {"(UD) Upper Diameter", "40", {20, 10, 45, 1}, {20, 10, 40, 45, 1}},
        {"(L) Length", "5", {20, 5, 0, 1}, {20, 5, 20, 0, 1}},
        {"(B) Taper Angle", "45", {20, 10, 45, 1}, {20, 10, 40, 45, 1}},
        {"(R1) Corner Radius", "3", {20, 10, 0, 3}, {20, 10, 20, 0, 3}},
    };
    for (const Case& change : cases) {
        SCOPED_TRACE(change.label);
        UICOMP_list* rows = openSteps({{20, 10, 0, 1}});
        edit(rows, 0, change.label, change.value);
        ASSERT_EQ(held(m_steps).size(), 1u);
        // The builder's doubles are compared closely. The columns below went through text with six
        // decimals, so they need the wider tolerance.
        for (std::size_t at = 0; at < 4; ++at)
            EXPECT_NEAR(held(m_steps)[0][at], change.written[at], 1e-9);
        for (std::size_t at = 0; at < 5; ++at)
            EXPECT_NEAR(shown(rows, 0)[at], change.shown[at], 1e-5);
        // Even an edit that changes two values, such as the lower diameter with its taper, is
        // written in one call and heard by the tool once.
        EXPECT_EQ(journal("CAM.HolderSectionBuilder").size(), 1u);
        EXPECT_EQ(toolNotifications(), 1u);
    }
}

TEST_F(HolderSectionListTest, AddCopiesTheSelectedStepAfterItAndTheEventOfTheAddChangesNothing)
{
    UICOMP_list* rows = openSteps({{1, 1, 0, 0}, {2, 2, 0, 0}, {3, 3, 0, 0}, {4, 4, 0, 0}});
    select(rows, 1);
    ASSERT_TRUE(rows->user_add());
    // The first 2 after the tag is the place of the new step, the selected row 1 plus one. The
    // four numbers after it are the values copied from that row.
    EXPECT_EQ(journal("CAM.HolderSectionBuilder"),
              (std::vector<std::string>{"CAM.HolderSectionBuilder 12 (" + tag() + ", 2, 2, 2, 0, 0, out)"}));
    EXPECT_EQ(held(m_steps), (Rows{{1, 1, 0, 0}, {2, 2, 0, 0}, {2, 2, 0, 0}, {3, 3, 0, 0}, {4, 4, 0, 0}}));
    EXPECT_EQ(column(rows, 0), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(column(rows, 1), (std::vector<std::string>{"1.000000", "2.000000", "2.000000", "3.000000", "4.000000"}));
    EXPECT_EQ(m_list->GetUpdateType(), 1) << "the Add's own event was the one ignored";
    // Row 4 holds the step that was fourth before the Add. The edit has to reach index 4 of the
    // builder, not its former index 3.
    edit(rows, 4, "(R1) Corner Radius", "2");
    EXPECT_EQ(held(m_steps)[4], (std::vector<double>{4, 4, 0, 2})) << "the first edit after the Add is written";
}

// A host whose Add raises no event of its own leaves the list waiting for
// it: the user's next edit is still written.
TEST_F(HolderSectionListTest, AnEditIsNeverTakenForTheEventOfAnAdd)
{
    UICOMP_list* rows = openSteps({{1, 1, 0, 0}});
    // Puts the list into the waiting state by hand: 0 waits for the event of an Add, 1 takes the
    // next event as an edit. The edit itself has to end the waiting.
    m_list->set_m_updateType(0);
    edit(rows, 0, "(R1) Corner Radius", "2");
    EXPECT_EQ(held(m_steps), (Rows{{1, 1, 0, 2}}));
    EXPECT_EQ(m_list->GetUpdateType(), 1);
}

TEST_F(HolderSectionListTest, AddingToAnEmptyListWritesTheSeedRowAtTheTop)
{
    UICOMP_list* rows = openSteps({});
    // The row takes five values where the builder keeps four. With a taper of 0 both diameters are
    // 12, and only one of them is written.
    static_cast<HolderSection*>(rows->ask_seed())->SetValues(12, 12, 6, 0, 0.5);
    ASSERT_TRUE(rows->user_add());
    EXPECT_EQ(held(m_steps), (Rows{{12, 6, 0, 0.5}}));
    EXPECT_EQ(column(rows, 0), (std::vector<std::string>{"1"}));
}

// A row edited while the builder holds no step inserts it at the top, and
// only an insert the builder took offers Add again.
TEST_F(HolderSectionListTest, AnEditWithoutStepsInsertsAtTheTopAndOffersAddOnlyWhenTaken)
{
    const struct {
        const char* name;
        int refusal;
        Rows held;
        bool add;
    } cases[] = {{"taken", 0, {{1, 1, 0, 2}}, true}, {"refused", 5, {}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UICOMP_list* rows = openSteps({{1, 1, 0, 0}});
        // Removes the step from the builder alone, so the list still shows a row that the builder
        // no longer holds.
        ASSERT_TRUE(m_steps->DeleteRow(0));
        // A code of 0 lets the insert through, so both cases share this line.
        m_steps->RefuseOperation(12, c.refusal);
        // Switched off first, so that a button found on afterwards was switched on by the edit.
        rows->set_add_button_sensitivity(false);
        edit(rows, 0, "(R1) Corner Radius", "2");
        if (c.refusal == 0) {
            EXPECT_EQ(journal("CAM.HolderSectionBuilder"),
                      (std::vector<std::string>{"CAM.HolderSectionBuilder 12 (" + tag() + ", 0, 1, 1, 0, 2, out)"}));
        }
        EXPECT_EQ(held(m_steps), c.held);
        EXPECT_EQ(rows->ask_add_button_sensitivity(), c.add);
        EXPECT_EQ(reportedErrors().size(), c.refusal == 0 ? 0u : 1u);
    }
}

TEST_F(HolderSectionListTest, MovingAStepUpAndDownRenumbersTheSteps)
{
    UICOMP_list* rows = openSteps({{1, 1, 0, 0}, {2, 2, 0, 0}, {3, 3, 0, 0}});
    // A move up goes through operation 8, a move down through operation 7. The journal names the
    // target place, 1, and not the row 2 that was dragged.
    ASSERT_TRUE(rows->user_move(placeOf(rows, 2), placeOf(rows, 1)));
    EXPECT_EQ(journal("CAM.HolderSectionBuilder"),
              (std::vector<std::string>{"CAM.HolderSectionBuilder 8 (" + tag() + ", 1)"}));
    EXPECT_EQ(held(m_steps), (Rows{{1, 1, 0, 0}, {3, 3, 0, 0}, {2, 2, 0, 0}}));
    EXPECT_EQ(column(rows, 0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(column(rows, 1), (std::vector<std::string>{"1.000000", "3.000000", "2.000000"}));
    // A move over two places: {1, 3, 2} becomes {3, 2, 1}. The steps passed over keep their order,
    // and the selection ends on the moved step at index 2.
    ASSERT_TRUE(rows->user_move(placeOf(rows, 0), placeOf(rows, 2)));
    EXPECT_EQ(held(m_steps), (Rows{{3, 3, 0, 0}, {2, 2, 0, 0}, {1, 1, 0, 0}}));
    EXPECT_EQ(column(rows, 1), (std::vector<std::string>{"3.000000", "2.000000", "1.000000"}));
    EXPECT_EQ(m_steps->GetSelectedHolderSection(), 2);
}

TEST_F(HolderSectionListTest, ARefusedMoveTakesTheRowBack)
{
    UICOMP_list* rows = openSteps({{1, 1, 0, 0}, {2, 2, 0, 0}});
    m_steps->RefuseOperation(7, 17);
    // The gesture counts as done even when the builder refuses; the refusal shows in the reported
    // error and in the row's return.
    ASSERT_TRUE(rows->user_move(0, 1));
    EXPECT_EQ(reportedErrors(), (std::vector<std::string>{"17, \"\", 0"}));
    EXPECT_EQ(column(rows, 1), (std::vector<std::string>{"1.000000", "2.000000"}));
    EXPECT_EQ(held(m_steps), (Rows{{1, 1, 0, 0}, {2, 2, 0, 0}}));
}

// A move the host raises on is the host's to report; the row goes back all the same.
TEST_F(HolderSectionListTest, AMoveTheHostRaisesOnTakesTheRowBack)
{
    UICOMP_list* rows = openSteps({{1, 1, 0, 0}, {2, 2, 0, 0}});
    // Here the journalled call throws instead of answering with a code. The exception passes
    // through the list to the caller, so the row has to be put back on the way out.
    scribe::refuse("CAM.HolderSectionBuilder", 7, 17, 1, scribe::Refusal::Raise);
    EXPECT_ANY_THROW(rows->user_move(0, 1));
    EXPECT_TRUE(reportedErrors().empty());
    EXPECT_EQ(column(rows, 1), (std::vector<std::string>{"1.000000", "2.000000"}));
    EXPECT_EQ(held(m_steps), (Rows{{1, 1, 0, 0}, {2, 2, 0, 0}}));
}

TEST_F(HolderSectionListTest, DeletingRenumbersTheStepsAndARefusalKeepsTheRow)
{
    UICOMP_list* rows = openSteps({{1, 1, 0, 0}, {2, 2, 0, 0}, {3, 3, 0, 0}});
    ASSERT_TRUE(rows->user_delete(placeOf(rows, 0)));
    EXPECT_EQ(held(m_steps), (Rows{{2, 2, 0, 0}, {3, 3, 0, 0}}));
    EXPECT_EQ(column(rows, 0), (std::vector<std::string>{"1", "2"}));
    // Set only after the first delete has gone through, so the second alone is refused. Live row 1
    // is by then the step {3, 3, 0, 0}.
    m_steps->RefuseOperation(5, 23);
    ASSERT_TRUE(rows->user_delete(placeOf(rows, 1)));
    EXPECT_EQ(reportedErrors(), (std::vector<std::string>{"23, \"\", 0"}));
    EXPECT_EQ(column(rows, 1), (std::vector<std::string>{"2.000000", "3.000000"}));
    EXPECT_EQ(held(m_steps), (Rows{{2, 2, 0, 0}, {3, 3, 0, 0}}));
}

TEST_F(HolderSectionListTest, TheOffsetGoesToTheBuilderAndARefusalIsShown)
{
    openSteps({{1, 1, 0, 0}});
    UICOMP_double* offset = m_list->GetHolderOffset()->GetDoubleValue();
    std::string problem;
    ASSERT_TRUE(frameset::user_sets(offset, "4.5", problem)) << problem;
    // user_sets only fills the field; the builder gets the offset when the event is delivered.
    m_session->deliver(offset);
    EXPECT_DOUBLE_EQ(m_steps->GetTlHolderOffsetBuilder()->GetValue(), 4.5);
    m_steps->RefuseOffset(31);
    ASSERT_TRUE(frameset::user_sets(offset, "6", problem)) << problem;
    m_session->deliver(offset);
    EXPECT_EQ(reportedErrors(), (std::vector<std::string>{"31, \"\", 0"}));
}

TEST_F(HolderSectionListTest, ARefusedStepChangeIsShownAndTheColumnsStay)
{
    UICOMP_list* rows = openSteps({{1, 1, 0, 0}});
    m_steps->RefuseOperation(3, 5);
    edit(rows, 0, "(R1) Corner Radius", "2");
    EXPECT_EQ(reportedErrors(), (std::vector<std::string>{"5, \"\", 0"}));
    EXPECT_EQ(rows->row_texts(0)[5], "0.000000");
    // A refused change must not reach the tool, while a taken one notifies it once.
    EXPECT_EQ(toolNotifications(), 0u);
}

} // namespace Velkor::CamUI
