/*
 * Drives the step list of a drill dialog as a user would, adding, editing, deleting and moving
 * rows, then checks that the builder's rows, the journalled builder calls and the shown cells
 * agree. open() fills the builder with steps, opens the dialog on them and clears the call log, so
 * the journal read afterwards holds just what the test's own actions caused. The fixture keeps the
 * builder and the list as raw pointers that each open() replaces, so a test that opens again must
 * not go on using the earlier ones.
 */
#include <string>
#include <vector>

#include "ToolListFixture.hxx"
#include "artisan/DrillToolBuilders.hxx"
#include "artisan/StepParamsBuilder.hxx"
#include "blocks/List.hxx"
#include "frameset/Widgets.hxx"
#include "machina/Cutter.hxx"
#include "tools/CamUI_DrillStepTool.hxx"
#include "tools/CamUI_StepParams.hxx"
#include "tools/CamUI_StepParamsList.hxx"

namespace Velkor::CamUI {

// The "Drill Steps" list of a step drill's dialog, on the step builder of its tool.
class StepParamsListTest : public ToolListTest {
protected:
    // The dialog on steps of diameters 1, 2, ... `count`.
    UICOMP_list* open(int count, int maximum = 10)
    {
        // Closes the dialog of an earlier call before its builder is replaced, since one test may
        // call open() several times.
        m_session.reset();
        auto* tool = useToolBuilder<CamBuilder::DrillStepToolBuilder>("Velkor::CamBuilder::DrillStepToolBuilder");
        steps = tool->GetStepParamsBuilder();
        // Gives every step its own diameter, so a step can be followed by it through insertions
        // and moves: step 2 is {2, 20, 118, 0.5}.
        for (int step = 1; step <= count; ++step)
            steps->AddRow({double(step), 10.0 * step, 118.0, 0.5});
        steps->SetMaximumNumberOfRows(maximum);
        auto* dialog = static_cast<DrillStepTool*>(ToolTest::open(items, "Velkor::CamUI::DrillStepTool"));
        list = dialog->GetStepParamsList();
        // Comes after the opening, so that calls logged while the dialog was built cannot upset
        // the exact journal checks.
        standin::reset();
        return list->GetCamList();
    }

    std::vector<double> diameters() const
    {
        std::vector<double> held;
        for (const std::vector<double>& step : steps->rows())
            held.push_back(step[0]);
        return held;
    }

    std::string call(const std::string& operation) const
    {
        // Takes the first character as the operation number and puts the builder's tag before the
        // rest, so "3, 1" becomes operation 3 with the arguments tag and 1. This works for
        // one-digit operations only.
        return "CAM.StepParamsBuilder " + operation.substr(0, 1) + " (" + journal_log::tag(steps) +
               operation.substr(1) + ")";
    }

    ItemList items{{8052, "Drill Steps"}};
    CamBuilder::StepParamsBuilder* steps = nullptr;
    StepParamsList* list = nullptr;
};

TEST_F(StepParamsListTest, TheListShowsTheNumberedStepsAndSelectsTheFirst)
{
    UICOMP_list* rows = open(2);
    EXPECT_EQ(rows->column_titles(), (std::vector<std::string>{"##07Step", "SD", "SL", "SA", "SR"}));
    // Rows are counted from zero but numbered from one, so row 1 shows "2" and the values of step
    // 2.
    EXPECT_EQ(rows->row_texts(1), (std::vector<std::string>{"2", "2.000000", "20.000000", "118.000000", "0.500000"}));
    EXPECT_EQ(rows->application_id(), "StepParamsList::stepParamsList");
    EXPECT_STREQ(list->GetListGroup()->ask_label(), "Drill Steps");
    EXPECT_TRUE(rows->shows_move_buttons());
    EXPECT_EQ(rows->selected_index(), 0);
    // The builder keeps a selection of its own, which has to follow the one in the list.
    EXPECT_EQ(steps->GetSelectedStepParams(), 0);
    EXPECT_STREQ(static_cast<StepParams*>(rows->ask_row(0))->GetStepDiameter()->ask_label(), "(SD) Diameter");
}

TEST_F(StepParamsListTest, AListOnABuilderOfNoToolShowsNothing)
{
    auto* loose = host_create<CamBuilder::StepParamsBuilder>("Velkor::CamBuilder::StepParamsBuilder");
    // The list object is still made, but it holds neither a widget nor the builder, so a caller
    // must expect null from both getters.
    StepParamsList* made = StepParamsListFactory::Create(loose);
    EXPECT_EQ(made->GetCamList(), nullptr);
    EXPECT_EQ(made->GetCompBuilder(), nullptr);
    OM_delete_object(made);
    OM_delete_object(loose);
}

TEST_F(StepParamsListTest, AddIntoAnEmptyListInsertsTheSeedRowsValuesFirst)
{
    UICOMP_list* rows = open(0);
    // With no row to copy, an addition takes its values from the seed row and inserts them at
    // place 0.
    static_cast<StepParams*>(rows->ask_seed())->SetValues({6, 12, 90, 0.25});
    ASSERT_TRUE(rows->user_add());
    EXPECT_EQ(journal("CAM.StepParamsBuilder"), std::vector<std::string>{call("1, 0, 6, 12, 90, 0.25, out")});
    EXPECT_EQ(held(steps), (std::vector<std::vector<double>>{{6, 12, 90, 0.25}}));
    EXPECT_EQ(rows->row_texts(0), (std::vector<std::string>{"1", "6.000000", "12.000000", "90.000000", "0.250000"}));
}

TEST_F(StepParamsListTest, AddAfterTheSecondOfFourRenumbersTheRowsAfterIt)
{
    UICOMP_list* rows = open(4);
    select(rows, 1);
    ASSERT_TRUE(rows->user_add());
    // Operation 1 takes the new place and then the values. The selected row 1 is copied to place
    // 2, so the diameters 1, 2, 3, 4 become 1, 2, 2, 3, 4.
    EXPECT_EQ(journal("CAM.StepParamsBuilder"), std::vector<std::string>{call("1, 2, 2, 20, 118, 0.5, out")});
    EXPECT_EQ(diameters(), (std::vector<double>{1, 2, 2, 3, 4}));
    EXPECT_EQ(column(rows, 0), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(column(rows, 1)[2], "2.000000");
}

TEST_F(StepParamsListTest, WithStepsButNoneSelectedAddMakesNothing)
{
    UICOMP_list* rows = open(2);
    // Removing the first row leaves one step and no selection, so the addition below has no row to
    // copy.
    ASSERT_TRUE(rows->user_delete(0));
    standin::reset();
    // The click counts as done even when no row comes of it, so the journal and the number column
    // have to show that nothing was made.
    ASSERT_TRUE(rows->user_add());
    EXPECT_TRUE(journal("CAM.StepParamsBuilder").empty());
    EXPECT_EQ(column(rows, 0), std::vector<std::string>{"1"});
}

TEST_F(StepParamsListTest, AddStopsOneRowShortOfTheMaximumAndADeletionOffersItAgain)
{
    // With a maximum of 4, a dialog opened on two steps offers Add, and one opened on three
    // already does not.
    const struct {
        int steps;
        bool offered;
    } openings[] = {{2, true}, {3, false}, {4, false}};
    for (const auto& opening : openings)
        EXPECT_EQ(open(opening.steps, 4)->ask_add_button_sensitivity(), opening.offered) << opening.steps << " steps";
    UICOMP_list* rows = open(2, 4);
    // After an addition the count before it decides: two rows become three and Add stays on, three
    // become four and it goes off. The deletion then turns it on with three rows left, although an
    // opening with three has it off.
    ASSERT_TRUE(rows->user_add());
    EXPECT_TRUE(rows->ask_add_button_sensitivity()) << "two rows before the addition";
    ASSERT_TRUE(rows->user_add());
    EXPECT_FALSE(rows->ask_add_button_sensitivity()) << "three rows before the addition";
    ASSERT_TRUE(rows->user_delete(0));
    EXPECT_TRUE(rows->ask_add_button_sensitivity());
}

TEST_F(StepParamsListTest, AnEditRewritesItsRowAndARefusedOneLeavesIt)
{
    UICOMP_list* rows = open(2);
    edit(rows, 1, "(SA) Angle", "135");
    // An edit sends the whole row: operation 2, place 1, then all four values, of which only the
    // angle differs.
    EXPECT_EQ(journal("CAM.StepParamsBuilder"), std::vector<std::string>{call("2, 1, 2, 20, 135, 0.5")});
    EXPECT_EQ(rows->row_texts(1), (std::vector<std::string>{"2", "2.000000", "20.000000", "135.000000", "0.500000"}));

    // Makes the builder answer 11 to operation 2. The refusal is set on the builder and outlasts
    // the reset of the log below.
    steps->RefuseOperation(2, 11);
    standin::reset();
    edit(rows, 1, "(SL) Length", "99");
    EXPECT_EQ(reportedErrors(), std::vector<std::string>{"11, \"\", 0"});
    // The refused 99 may stay neither in the cell nor in the builder, so both are read.
    EXPECT_EQ(rows->row_texts(1)[2], "20.000000");
    EXPECT_EQ(steps->rows()[1][1], 20);
}

TEST_F(StepParamsListTest, DeletingTheSecondOfFiveRenumbersAndARefusedDeletionKeepsTheRow)
{
    UICOMP_list* rows = open(5);
    ASSERT_TRUE(rows->user_delete(1));
    EXPECT_EQ(journal("CAM.StepParamsBuilder"), std::vector<std::string>{call("3, 1")});
    EXPECT_EQ(diameters(), (std::vector<double>{1, 3, 4, 5}));
    EXPECT_EQ(column(rows, 0), (std::vector<std::string>{"1", "2", "3", "4"}));

    steps->RefuseOperation(3, 5);
    standin::reset();
    // The click succeeds although the builder refuses, so the outcome shows in the reported error
    // and the unchanged rows.
    ASSERT_TRUE(rows->user_delete(placeOf(rows, 1)));
    EXPECT_EQ(reportedErrors(), std::vector<std::string>{"5, \"\", 0"});
    EXPECT_EQ(column(rows, 0), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(diameters(), (std::vector<double>{1, 3, 4, 5}));
}

TEST_F(StepParamsListTest, AMoveFollowsInTheBuilderAndIsNumberedAndSelected)
{
    UICOMP_list* rows = open(3);
    ASSERT_TRUE(rows->user_move(0, 1));
    // Operation 4 moves a step down and 5 moves it up. Both name the place where the step ends, so
    // 0 to 1 is "4, 1" and 2 to 1 is "5, 1".
    EXPECT_EQ(journal("CAM.StepParamsBuilder"), std::vector<std::string>{call("4, 1")});
    EXPECT_EQ(diameters(), (std::vector<double>{2, 1, 3}));
    EXPECT_EQ(steps->GetSelectedStepParams(), 1);

    standin::reset();
    ASSERT_TRUE(rows->user_move(2, 1));
    EXPECT_EQ(journal("CAM.StepParamsBuilder"), std::vector<std::string>{call("5, 1")});
    EXPECT_EQ(diameters(), (std::vector<double>{2, 3, 1}));
    EXPECT_EQ(column(rows, 0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(column(rows, 1)[1], "3.000000");
}

TEST_F(StepParamsListTest, ARowDraggedPastTwoFollowsTwoPlacesAndARefusedStepTakesItBack)
{
    UICOMP_list* rows = open(3);
    ASSERT_TRUE(rows->user_move(2, 0));
    // The builder moves a step one place per call, so a drag from 2 to 0 becomes a move to place 1
    // and then one to place 0.
    EXPECT_EQ(journal("CAM.StepParamsBuilder"), (std::vector<std::string>{call("5, 1"), call("5, 0")}));
    EXPECT_EQ(diameters(), (std::vector<double>{3, 1, 2}));

    steps->RefuseOperation(4, 8);
    standin::reset();
    ASSERT_TRUE(rows->user_move(0, 2));
    // The first step down is refused and reported once. The list has already moved the row by then
    // and must put it back, or it would disagree with the builder.
    EXPECT_EQ(reportedErrors(), std::vector<std::string>{"8, \"\", 0"});
    EXPECT_EQ(diameters(), (std::vector<double>{3, 1, 2}));
    EXPECT_EQ(column(rows, 1), (std::vector<std::string>{"3.000000", "1.000000", "2.000000"}));
}

TEST_F(StepParamsListTest, TheFirstEditOfAToolWithoutStepsInsertsStepZero)
{
    UICOMP_list* rows = open(0);
    // Focus gives the empty list a row that the builder does not hold yet, marked by the text in
    // its number cell.
    list->focus(true);
    ASSERT_EQ(rows->row_texts(0)[0], "##10New");
    edit(rows, 0, "(SD) Diameter", "8");
    // The edit is an insertion, operation 1, because the builder has no row to rewrite. Fields not
    // filled in yet go in as 0.
    EXPECT_EQ(journal("CAM.StepParamsBuilder"), std::vector<std::string>{call("1, 0, 8, 0, 0, 0, out")});
    EXPECT_EQ(rows->row_texts(0)[0], "1");
    EXPECT_TRUE(rows->ask_add_button_sensitivity());
}

} // namespace Velkor::CamUI
