/*
 * Drives two editable lists of the stepover panel, the multiple stepover rows and the stock per
 * pass, against the builders they edit. A test prepares the builder and the stepover type first,
 * because the list takes its rows and its Add state from them as the dialog opens, and then acts
 * through the list as the user would. The outcome is compared on several sides: the journal of
 * calls sent, the rows the builder holds, the texts the list shows and the errors reported.
 * Refusals and raised errors are armed just before the user action and must leave list and builder
 * in agreement.
 */
#include "cutting/CuttingFixture.hxx"

#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "Probes.hxx"
#include "blocks/List.hxx"
#include "cutting/CamUI_MultipleStepover.hxx"
#include "cutting/CamUI_MultipleStepoverList.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "cutting/CamUI_StockPerPass.hxx"
#include "cutting/CamUI_StockPerPassList.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

// One builder row, with its fields in the order AddRow takes them. Units 0 is shown as "mm" and 1
// as "%Tool". The defaulted comparison is exact on the distance, so the tests use values a double
// holds exactly, such as 0.25 or 0.75.
struct Row {
    int passes;
    double distance;
    int units;
    bool operator==(const Row&) const = default;
};

// GoogleTest finds this operator by argument-dependent lookup, so it has to stay in the namespace
// of Row. Without it a failed comparison would print the bytes of the rows instead of their
// values.
std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << "(" << row.passes << ", " << row.distance << ", " << row.units << ")";
}

// Reads the rows back from the builder and not from the list, so that a test can tell a row that
// is merely shown from one that was really stored.
std::vector<Row> builder_rows(const CamBuilder::MultipleStepoverBuilder* builder)
{
    std::vector<Row> rows;
    for (int i = 0; i < builder->GetNumberOfItems(); ++i)
        rows.push_back({builder->GetNumberOfPasses(i), builder->GetDistance(i), builder->GetUnits(i)});
    return rows;
}

// The first column of every live row, as the list shows it.
std::vector<std::string> first_column(UICOMP_list* list)
{
    std::vector<std::string> texts;
    const std::vector<UICOMP*> rows = list->ask_comps();
    // A place may hold no row. Such places are skipped, but the index still counts them, because
    // row_texts is asked by place and not by the number of live rows.
    for (int place = 0; place < static_cast<int>(rows.size()); ++place)
        if (rows[static_cast<std::size_t>(place)])
            texts.push_back(list->row_texts(place)[0]);
    return texts;
}

} // namespace

class StepoverListsTest : public CuttingTest {
protected:
    // Opens the stepover on "Multiple" with the builder's rows.
    MultipleStepoverList* openMultiple(std::vector<Row> rows, int limit = 10)
    {
        // The rows go straight into the builder, before the dialog exists, so they reach the list
        // by loading and not by user edits.
        CamBuilder::MultipleStepoverBuilder* builder = multiple();
        for (const Row& row : rows)
            builder->AddRow(row.passes, row.distance, row.units);
        builder->SetMaximumNumberOfItems(limit);
        stepoverBuilder()->SetProperty("stepover_type", 4);
        Stepover* panel = open({3006})->GetBoundaryStepover();
        // An EXPECT and not an ASSERT, since GoogleTest's fatal assertions return without a value
        // and do not compile in a function that returns one.
        EXPECT_TRUE(panel->GetMultipleList()->is_visible());
        // Drops what was recorded while opening, so a test's journal starts with its own first
        // action.
        standin::reset();
        return panel->GetMultipleList();
    }

    CamBuilder::MultipleStepoverBuilder* multiple() const { return stepoverBuilder()->GetMultipleBuilder(); }
    // The builder's name in a journal line, where it is the first argument. The number before the
    // parenthesis is the operation: 1 adds a row, 2 replaces one, 3 deletes one, 4 moves one up
    // and 5 moves one down. The argument after the tag is the row's index, counted from 0.
    std::string tag() const { return journal_log::tag(multiple()); }
};

TEST_F(StepoverListsTest, TheListShowsTheBuildersRowsAndSelectsTheFirst)
{
    MultipleStepoverList* list = openMultiple({{2, 0.5, 1}, {3, 1.25, 0}});
    UICOMP_list* rows = list->GetCamList();
    EXPECT_EQ(rows->column_titles(), (std::vector<std::string>{"Passes", "Distance", "Units"}));
    EXPECT_EQ(rows->row_texts(0), (std::vector<std::string>{"2", "0.500000", "%Tool"}));
    EXPECT_EQ(rows->row_texts(1), (std::vector<std::string>{"3", "1.250000", "mm"}));
    EXPECT_EQ(rows->selected_index(), 0);
    // Opening also tells the builder which row is selected; the two selections have to agree from
    // the start.
    EXPECT_EQ(multiple()->GetSelectedItem(), 0);
    EXPECT_TRUE(rows->ask_add_button_sensitivity());
    EXPECT_EQ(rows->application_id(), "MultipleList::multipleList");
    EXPECT_EQ(list->GetListGroup()->ask_label(), std::string("List"));
}

TEST_F(StepoverListsTest, AddOnAnEmptyListCopiesTheSeedRowIntoTheFirstBuilderRow)
{
    MultipleStepoverList* list = openMultiple({});
    UICOMP_list* rows = list->GetCamList();
    // An empty list has no selected row to copy, so Add takes its values from the seed. The values
    // set here are the ones expected in the journal, after index 0.
    static_cast<MultipleStepover*>(rows->ask_seed())->SetData(3, 0.25, 1);
    ASSERT_TRUE(rows->user_add());
    EXPECT_EQ(journal_log::journal("CAM.MultipleStepoverBuilder"),
              (std::vector<std::string>{"CAM.MultipleStepoverBuilder 1 (" + tag() + ", 0, 3, 0.25, 1)"}));
    EXPECT_EQ(builder_rows(multiple()), (std::vector<Row>{{3, 0.25, 1}}));
    EXPECT_EQ(rows->row_texts(0), (std::vector<std::string>{"3", "0.250000", "%Tool"}));
    EXPECT_EQ(rows->selected_index(), 0) << "the new row is the one edited";
}

TEST_F(StepoverListsTest, AddCopiesTheSelectedRowAfterIt)
{
    MultipleStepoverList* list = openMultiple({{1, 1.0, 0}, {2, 2.0, 0}});
    UICOMP_list* rows = list->GetCamList();
    ASSERT_TRUE(rows->user_add());
    // The first row is selected on opening, so its copy goes in at index 1 and pushes the row with
    // 2 passes to index 2.
    EXPECT_EQ(builder_rows(multiple()), (std::vector<Row>{{1, 1.0, 0}, {1, 1.0, 0}, {2, 2.0, 0}}));
    EXPECT_EQ(first_column(rows), (std::vector<std::string>{"1", "1", "2"}));
}

TEST_F(StepoverListsTest, WithRowsButNoneSelectedAddMakesNothing)
{
    MultipleStepoverList* list = openMultiple({{1, 1.0, 0}, {2, 2.0, 0}});
    UICOMP_list* rows = list->GetCamList();
    ASSERT_TRUE(rows->user_delete(0));
    EXPECT_EQ(journal_log::journal("CAM.MultipleStepoverBuilder"),
              (std::vector<std::string>{"CAM.MultipleStepoverBuilder 3 (" + tag() + ", 0)"}));
    // Deleting the selected row leaves none selected, although a row remains. The test depends on
    // this state, hence the ASSERT.
    ASSERT_EQ(rows->ask_selected_comp(), nullptr);
    standin::reset();
    // The seed serves an empty list only: with one row left and none selected, Add must send
    // nothing to the builder.
    rows->user_add();
    EXPECT_TRUE(journal_log::journal("CAM.MultipleStepoverBuilder").empty());
    EXPECT_EQ(builder_rows(multiple()), (std::vector<Row>{{2, 2.0, 0}}));
    EXPECT_EQ(list->GetItemCount(), 1);
}

TEST_F(StepoverListsTest, ARowTheBuilderRefusesIsReportedAndNotAdded)
{
    MultipleStepoverList* list = openMultiple({{1, 1.0, 0}});
    // Operation 1 is the add. The press itself still counts as handled, so user_add returns true,
    // and the refusal shows in the reported error and the unchanged count.
    multiple()->RefuseOperation(1, 3779103);
    ASSERT_TRUE(list->GetCamList()->user_add());
    EXPECT_EQ(reported_errors(), std::vector<std::string>{"3779103, \"\", 0"});
    EXPECT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(builder_rows(multiple()), (std::vector<Row>{{1, 1.0, 0}}));
}

TEST_F(StepoverListsTest, TheRowLimitTurnsAddOffAndDeletingTurnsItOn)
{
    MultipleStepoverList* list = openMultiple({{1, 1.0, 0}, {2, 2.0, 0}}, 3);
    UICOMP_list* rows = list->GetCamList();
    // Two rows against a limit of 3: Add is off as soon as the list opens with 3 - 1 rows.
    EXPECT_FALSE(rows->ask_add_button_sensitivity()) << "the limit less one";
    ASSERT_TRUE(rows->user_delete(1));
    EXPECT_TRUE(rows->ask_add_button_sensitivity());
    // Add copies the selected row and makes nothing without one, so a row is selected first.
    ASSERT_TRUE(rows->user_select(0));
    ASSERT_TRUE(rows->user_add());
    // After an add the state is judged by the count before the new row. There are 2 rows now, as
    // on opening, yet Add stays on because 1 is less than 3 - 1. The next add starts from 2 rows
    // and turns it off, with the list at its full 3.
    EXPECT_TRUE(rows->ask_add_button_sensitivity()) << "one row before the new one";
    ASSERT_TRUE(rows->user_add());
    EXPECT_FALSE(rows->ask_add_button_sensitivity()) << "the limit less one before the new one";
    EXPECT_EQ(list->GetItemCount(), 3);
}

TEST_F(StepoverListsTest, MovingRowsMovesTheBuildersRowsOnePlaceAtATime)
{
    MultipleStepoverList* list = openMultiple({{1, 1.0, 0}, {2, 2.0, 0}, {3, 3.0, 0}});
    UICOMP_list* rows = list->GetCamList();
    ASSERT_TRUE(rows->user_move(0, 1));
    EXPECT_EQ(journal_log::journal("CAM.MultipleStepoverBuilder"),
              (std::vector<std::string>{"CAM.MultipleStepoverBuilder 5 (" + tag() + ", 0)"}));
    EXPECT_EQ(builder_rows(multiple()), (std::vector<Row>{{2, 2.0, 0}, {1, 1.0, 0}, {3, 3.0, 0}}));
    EXPECT_EQ(multiple()->GetSelectedItem(), 1) << "the moved row is selected";

    standin::reset();
    // Going up two places takes two steps, each naming the place the row has at that moment: up
    // from 2 gives 2, 3, 1 and up from 1 gives 3, 2, 1.
    ASSERT_TRUE(rows->user_move(2, 0));
    EXPECT_EQ(journal_log::journal("CAM.MultipleStepoverBuilder"),
              (std::vector<std::string>{"CAM.MultipleStepoverBuilder 4 (" + tag() + ", 2)",
                                        "CAM.MultipleStepoverBuilder 4 (" + tag() + ", 1)"}));
    EXPECT_EQ(builder_rows(multiple()), (std::vector<Row>{{3, 3.0, 0}, {2, 2.0, 0}, {1, 1.0, 0}}));
    EXPECT_EQ(first_column(rows), (std::vector<std::string>{"3", "2", "1"}));
}

TEST_F(StepoverListsTest, AMoveTheBuilderRefusesPutsTheRowsBackAndIsReported)
{
    MultipleStepoverList* list = openMultiple({{1, 1.0, 0}, {2, 2.0, 0}, {3, 3.0, 0}});
    UICOMP_list* rows = list->GetCamList();
    multiple()->RefuseOperation(5, 3779101);
    ASSERT_TRUE(rows->user_move(0, 1));
    EXPECT_EQ(first_column(rows), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(builder_rows(multiple()), (std::vector<Row>{{1, 1.0, 0}, {2, 2.0, 0}, {3, 3.0, 0}}));
    EXPECT_EQ(reported_errors(), std::vector<std::string>{"3779101, \"\", 0"});
    // The first step is already refused, so there is no step to take back, and the builder must
    // not be told of a selection for a move that did not happen.
    EXPECT_EQ(standin::count("MultipleStepoverBuilder::SetSelectedItem"), 0u);
}

TEST_F(StepoverListsTest, AMoveRefusedHalfwayTakesBackTheStepsTaken)
{
    MultipleStepoverList* list = openMultiple({{1, 1.0, 0}, {2, 2.0, 0}, {3, 3.0, 0}});
    UICOMP_list* rows = list->GetCamList();
    // The builder lets a row down from the first place only.
    scribe::set_handler("CAM.MultipleStepoverBuilder", 5, [this](std::vector<JAM::Argument>& arguments) {
        const int index = std::get<int>(arguments[1]);
        return index == 0 && multiple()->MoveDown(index) ? 0 : 3779102;
    });
    ASSERT_TRUE(rows->user_move(0, 2));
    // The first step gives 2, 1, 3. The second, down from 1, is refused, so the list sends one
    // move up from 1, which restores 1, 2, 3. The refused step is journaled too.
    EXPECT_EQ(journal_log::journal("CAM.MultipleStepoverBuilder"),
              (std::vector<std::string>{"CAM.MultipleStepoverBuilder 5 (" + tag() + ", 0)",
                                        "CAM.MultipleStepoverBuilder 5 (" + tag() + ", 1)",
                                        "CAM.MultipleStepoverBuilder 4 (" + tag() + ", 1)"}));
    EXPECT_EQ(builder_rows(multiple()), (std::vector<Row>{{1, 1.0, 0}, {2, 2.0, 0}, {3, 3.0, 0}}));
    EXPECT_EQ(first_column(rows), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(reported_errors(), std::vector<std::string>{"3779102, \"\", 0"});
}

TEST_F(StepoverListsTest, EditingARowReplacesItsBuilderRow)
{
    MultipleStepoverList* list = openMultiple({{1, 1.0, 0}, {2, 2.0, 1}});
    UICOMP_list* rows = list->GetCamList();
    std::string problem;
    ASSERT_TRUE(rows->user_edit(1, "Number of Passes", "7", problem)) << problem;
    // An edit of one field sends the whole row: index 1, the new 7 passes, and the distance 2 and
    // units 1 it already had.
    EXPECT_EQ(journal_log::journal("CAM.MultipleStepoverBuilder"),
              (std::vector<std::string>{"CAM.MultipleStepoverBuilder 2 (" + tag() + ", 1, 7, 2, 1)"}));
    EXPECT_EQ(rows->row_texts(1), (std::vector<std::string>{"7", "2.000000", "%Tool"}));
    ASSERT_TRUE(rows->user_edit(0, "Distance", "0.75", problem)) << problem;
    EXPECT_EQ(builder_rows(multiple()), (std::vector<Row>{{1, 0.75, 0}, {7, 2.0, 1}}));
}

// Raised, the edit leaves the builder's row: the row shows it again, so that
// its next edit does not send the value the builder did not take.
TEST_F(StepoverListsTest, ARaisedRowEditShowsTheBuildersRow)
{
    MultipleStepoverList* list = openMultiple({{1, 1.0, 0}, {2, 2.0, 1}});
    UICOMP_list* rows = list->GetCamList();
    scribe::refuse("CAM.MultipleStepoverBuilder", 2, 77, 1, scribe::Refusal::Raise);
    std::string problem;
    // A raised error passes through the edit to the caller, unlike a refusal answered with a code,
    // so the list reports nothing of its own.
    EXPECT_THROW(static_cast<void>(rows->user_edit(1, "Number of Passes", "7", problem)), Velkor::Error::Exception);
    EXPECT_EQ(builder_rows(multiple()), (std::vector<Row>{{1, 1.0, 0}, {2, 2.0, 1}}));
    EXPECT_EQ(rows->row_texts(1), (std::vector<std::string>{"2", "2.000000", "%Tool"}));
    // The row's own field is checked as well as the column text, since the two could differ.
    EXPECT_EQ(static_cast<MultipleStepover*>(list->GetItem(1))->GetNumberOfPasses()->ask_value(), 2);
    EXPECT_TRUE(reported_errors().empty());
}

// The panel bound to its builder again lists the rows of both lists once,
// and the selected row stays selected.
TEST_F(StepoverListsTest, ThePanelBoundAgainListsEachRowOnce)
{
    // The stock list needs a row too, or binding the panel again could not show a doubled one.
    stepoverBuilder()->GetStockPerPassBuilder()->AddStock(1.0);
    MultipleStepoverList* list = openMultiple({{1, 1.0, 0}, {2, 2.0, 0}});
    UICOMP_list* rows = list->GetCamList();
    // Not the first row, which opening selects anyway: only another row can show that the
    // selection was kept.
    ASSERT_TRUE(rows->user_select(1));
    Stepover* panel = dialog()->GetBoundaryStepover();
    panel->SetStepoverBuilder(stepoverBuilder());
    EXPECT_EQ(first_column(rows), (std::vector<std::string>{"1", "2"}));
    // first_column passes over empty places, so the count of places is checked too.
    EXPECT_EQ(rows->place_count(), 2);
    EXPECT_EQ(panel->GetStockPerPassList()->GetCamList()->place_count(), 1);
    EXPECT_EQ(rows->selected_index(), 1);
    EXPECT_EQ(multiple()->GetSelectedItem(), 1);
    std::string problem;
    ASSERT_TRUE(rows->user_edit(1, "Number of Passes", "5", problem)) << problem;
    EXPECT_EQ(builder_rows(multiple()), (std::vector<Row>{{1, 1.0, 0}, {5, 2.0, 0}}));
}

TEST_F(StepoverListsTest, ARowGainingTheFocusShowsTheBuildersRow)
{
    MultipleStepoverList* list = openMultiple({{1, 1.0, 0}, {2, 2.0, 1}});
    UICOMP_list* rows = list->GetCamList();
    ASSERT_TRUE(rows->user_select(0));
    auto* second = static_cast<MultipleStepover*>(list->GetItem(1));
    // Changes the row's field but not the builder, which still holds 2. The 2 expected below can
    // therefore only come from loading the row again.
    second->GetNumberOfPasses()->set_value(99);
    // The user clicks the second row: the host moves the focus to it.
    ASSERT_TRUE(rows->user_select(1));
    EXPECT_EQ(multiple()->GetSelectedItem(), 1);
    EXPECT_EQ(second->GetNumberOfPasses()->ask_value(), 2) << "loaded again from the builder";
}

TEST_F(StepoverListsTest, WithoutToolDependentDistancesTheListHasNoUnits)
{
    multiple()->SetToolDependentDistance(false);
    multiple()->AddRow(4, 0.5, 1);
    stepoverBuilder()->SetProperty("stepover_type", 4);
    MultipleStepoverList* list = open({3006})->GetBoundaryStepover()->GetMultipleList();
    EXPECT_FALSE(list->IsIntentAvailable());
    EXPECT_EQ(list->GetCamList()->column_titles(), (std::vector<std::string>{"Passes", "Distance"}));
    auto* row = static_cast<MultipleStepover*>(list->GetItem(0));
    // Units start at 7 so that the 0 below proves AskData wrote it. The builder row was added with
    // units 1, which the row does not pass on when tool dependent distances are off.
    int passes = 0, units = 7;
    double distance = 0.0;
    row->AskData(&passes, &distance, &units);
    EXPECT_EQ(passes, 4);
    EXPECT_DOUBLE_EQ(distance, 0.5);
    EXPECT_EQ(units, 0);
    EXPECT_FALSE(row->GetDistance()->is_visible());
    EXPECT_TRUE(row->GetInheritableDistance()->is_visible());
}

TEST_F(StepoverListsTest, AStockIsWrittenOnlyWhenItChangesBeyondTheLengthTolerance)
{
    CamBuilder::StockPerPassBuilder* stocks = stepoverBuilder()->GetStockPerPassBuilder();
    for (double stock : {1.0, 0.5, 0.2})
        stocks->AddStock(stock);
    stepoverBuilder()->SetProperty("stepover_type", 13);
    StockPerPassList* list = openTestDialog({3006})->GetStepover()->GetStockPerPassList();
    UICOMP_list* rows = list->GetCamList();
    EXPECT_TRUE(list->is_visible());
    EXPECT_FALSE(rows->add_button_visible());
    EXPECT_EQ(rows->row_texts(1), (std::vector<std::string>{"2", "0.500000"}));
    EXPECT_EQ(rows->selected_index(), 0);

    std::string problem;
    // The edit differs from 0.5 by 0.0000000001, within the tolerance, so nothing is sent. The
    // next one differs by 0.1 and is written with index 1, the row shown as pass 2.
    ASSERT_TRUE(rows->user_edit(1, "Stock", "0.5000000001", problem)) << problem;
    EXPECT_TRUE(journal_log::journal("CAM.StockPerPassBuilder").empty());
    ASSERT_TRUE(rows->user_edit(1, "Stock", "0.4", problem)) << problem;
    EXPECT_EQ(journal_log::journal("CAM.StockPerPassBuilder"),
              (std::vector<std::string>{"CAM.StockPerPassBuilder 1 (" + journal_log::tag(stocks) + ", 1, 0.4)"}));
    EXPECT_DOUBLE_EQ(stocks->GetStock(1), 0.4);
    EXPECT_EQ(rows->row_texts(1), (std::vector<std::string>{"2", "0.400000"}));
    EXPECT_FALSE(rows->user_add()) << "no Add button";
}

// A stock the host raises on leaves the row and its column on what the builder kept.
TEST_F(StepoverListsTest, ARaisedStockEditShowsTheBuildersStock)
{
    CamBuilder::StockPerPassBuilder* stocks = stepoverBuilder()->GetStockPerPassBuilder();
    for (double stock : {1.0, 0.5})
        stocks->AddStock(stock);
    stepoverBuilder()->SetProperty("stepover_type", 13);
    StockPerPassList* list = openTestDialog({3006})->GetStepover()->GetStockPerPassList();
    UICOMP_list* rows = list->GetCamList();
    scribe::refuse("CAM.StockPerPassBuilder", 1, 77, 1, scribe::Refusal::Raise);
    std::string problem;
    EXPECT_THROW(static_cast<void>(rows->user_edit(1, "Stock", "0.4", problem)), Velkor::Error::Exception);
    EXPECT_DOUBLE_EQ(stocks->GetStock(1), 0.5);
    EXPECT_EQ(rows->row_texts(1), (std::vector<std::string>{"2", "0.500000"}));
    double shown = 0.0;
    // Reads the stock from the row itself, while the line above it reads the column; both have to
    // return to 0.5. The start value of 0.0 cannot pass for it.
    static_cast<StockPerPass*>(list->GetItem(1))->AskData(&shown);
    EXPECT_DOUBLE_EQ(shown, 0.5);
}

// A list that holds the pass limit less one or more passes starts with Add
// insensitive; below that Add stays as the list made it.
TEST_F(StepoverListsTest, TheStockListAtItsPassLimitStartsWithAddInsensitive)
{
    // Add starts sensitive while passes are fewer than limit - 1. Limit 2 with 0 passes gives 0 <
    // 1, so it is on; limit 1 gives 0 < 0, so it is off. With 3 passes, limit 5 leaves it on and
    // limits 4 and 3 turn it off.
    struct Case {
        int limit;
        int passes;
        bool sensitive;
    };
    // The builder's passes only grow: the cases in the order of their passes.
    const Case cases[] = {{2, 0, true}, {1, 0, false}, {5, 3, true}, {4, 3, false}, {3, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("limit " + std::to_string(c.limit) + ", passes " + std::to_string(c.passes));
        CamBuilder::StockPerPassBuilder* stocks = stepoverBuilder()->GetStockPerPassBuilder();
        // The builder outlives each case, so only the missing stocks are added.
        while (stocks->GetNumberOfPasses() < c.passes)
            stocks->AddStock(1.0);
        stocks->SetMaximumNumberOfPasses(c.limit);
        stepoverBuilder()->SetProperty("stepover_type", 13);
        StockPerPassList* list = openTestDialog({3006})->GetStepover()->GetStockPerPassList();
        ASSERT_EQ(list->GetCamList()->ask_row_count(), c.passes);
        EXPECT_EQ(list->GetCamList()->ask_add_button_sensitivity(), c.sensitive);
        // Ends the session so that the next case opens a new dialog, which works out the Add state
        // from the new limit.
        m_session.reset();
    }
}

} // namespace Velkor::CamUI
