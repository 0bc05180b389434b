#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "JournalLog.hxx"
#include "artisan/StepParamsBuilder.hxx"
#include "blocks/List.hxx"
#include "frameset/Widgets.hxx"
#include "machina/Cutter.hxx"
#include "tools/CamUI_StepParams.hxx"
#include "tools/CamUI_StepParamsList.hxx"

namespace Velkor::CamUI {

namespace {

// Column 0 of every live row, as the list shows it.
std::vector<std::string> step_numbers(UICOMP_list* list)
{
    std::vector<std::string> numbers;
    for (int place = 0; place < list->place_count(); ++place)
        if (list->ask_row(place))
            numbers.push_back(list->row_texts(place)[0]);
    return numbers;
}

// The diameters of the builder's steps, in order.
std::vector<double> step_diameters(const CamBuilder::StepParamsBuilder* builder)
{
    std::vector<double> diameters;
    for (const std::vector<double>& step : builder->rows())
        diameters.push_back(step[0]);
    return diameters;
}

} // namespace

// The "Drill Steps" list as the step-drill dialog makes it, on the step
// builder of its tool.
class StepParamsListTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        tool = host_create<CUTTER>("Velkor::CUTTER");
        builder = host_create<CamBuilder::StepParamsBuilder>("Velkor::CamBuilder::StepParamsBuilder");
        builder->SetTool(tool);
    }

    void TearDown() override
    {
        OM_delete_object(list);
        OM_delete_object(builder);
        OM_delete_object(tool);
        HostTest::TearDown();
    }

    // The list on steps of diameters 1, 2, ... `count`, as the dialog shows it.
    UICOMP_list* open(int count, int maximum = 10)
    {
        for (int step = 1; step <= count; ++step)
            builder->AddRow({double(step), 10.0 * step, 118.0, 0.5});
        builder->SetMaximumNumberOfRows(maximum);
        list = StepParamsListFactory::Create(builder);
        list->dialog_post_constructor(nullptr);
        standin::reset();
        return list->GetCamList();
    }

    bool edit(int place, const char* field, const char* value)
    {
        std::string problem;
        const bool done = list->GetCamList()->user_edit(place, field, value, problem);
        EXPECT_EQ(problem, "");
        return done;
    }

    std::vector<std::string> journal() const { return journal_log::journal("CAM.StepParamsBuilder"); }
    std::string call(const std::string& operation) const
    {
        return "CAM.StepParamsBuilder " + operation.substr(0, 1) + " (" + journal_log::tag(builder) +
               operation.substr(1) + ")";
    }

    CUTTER* tool = nullptr;
    CamBuilder::StepParamsBuilder* builder = nullptr;
    StepParamsList* list = nullptr;
};

TEST_F(StepParamsListTest, TheListShowsTheNumberedStepsAndSelectsTheFirst)
{
    UICOMP_list* rows = open(2);
    EXPECT_EQ(rows->column_titles(), (std::vector<std::string>{"##07Step", "SD", "SL", "SA", "SR"}));
    EXPECT_EQ(rows->row_texts(1), (std::vector<std::string>{"2", "2.000000", "20.000000", "118.000000", "0.500000"}));
    EXPECT_EQ(rows->application_id(), "StepParamsList::stepParamsList");
    EXPECT_STREQ(list->GetListGroup()->ask_label(), "Drill Steps");
    EXPECT_TRUE(rows->shows_move_buttons());
    EXPECT_EQ(rows->selected_index(), 0);
    EXPECT_EQ(builder->GetSelectedStepParams(), 0);
    auto* first = static_cast<StepParams*>(rows->ask_row(0));
    EXPECT_STREQ(first->GetStepDiameter()->ask_label(), "(SD) Diameter");
}

TEST_F(StepParamsListTest, AListOnABuilderOfNoToolShowsNothing)
{
    builder->SetTool(nullptr);
    list = StepParamsListFactory::Create(builder);
    EXPECT_EQ(list->GetCamList(), nullptr);
    EXPECT_EQ(list->GetCompBuilder(), nullptr);
}

TEST_F(StepParamsListTest, AddIntoAnEmptyListInsertsTheSeedRowsValuesFirst)
{
    UICOMP_list* rows = open(0);
    static_cast<StepParams*>(rows->ask_seed_row())->SetValues({6, 12, 90, 0.25});
    ASSERT_TRUE(rows->user_add());
    EXPECT_EQ(journal(), std::vector<std::string>{call("1, 0, 6, 12, 90, 0.25, out")});
    EXPECT_EQ(builder->rows(), (std::vector<std::vector<double>>{{6, 12, 90, 0.25}}));
    EXPECT_EQ(rows->row_texts(0), (std::vector<std::string>{"1", "6.000000", "12.000000", "90.000000", "0.250000"}));
}

TEST_F(StepParamsListTest, AddAfterTheSecondOfFourRenumbersTheRowsAfterIt)
{
    UICOMP_list* rows = open(4);
    rows->select_row(1);
    ASSERT_TRUE(rows->user_add());
    EXPECT_EQ(journal(), std::vector<std::string>{call("1, 2, 2, 20, 118, 0.5, out")});
    EXPECT_EQ(step_diameters(builder), (std::vector<double>{1, 2, 2, 3, 4}));
    EXPECT_EQ(step_numbers(rows), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(rows->row_texts(2)[1], "2.000000");
}

TEST_F(StepParamsListTest, WithStepsButNoneSelectedAddMakesNothing)
{
    UICOMP_list* rows = open(2);
    ASSERT_TRUE(rows->user_delete(0));
    standin::reset();
    ASSERT_TRUE(rows->user_add());
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(step_numbers(rows), std::vector<std::string>{"1"});
}

TEST_F(StepParamsListTest, AddStopsOneRowShortOfTheMaximumAndADeletionOffersItAgain)
{
    const struct {
        int steps;
        bool offered;
    } openings[] = {{2, true}, {3, false}, {4, false}};
    for (const auto& opening : openings) {
        OM_delete_object(list);
        while (builder->GetNumberOfSteps() > 0)
            builder->DeleteRow(0);
        EXPECT_EQ(open(opening.steps, 4)->ask_add_button_sensitivity(), opening.offered) << opening.steps << " steps";
    }
    OM_delete_object(list);
    while (builder->GetNumberOfSteps() > 0)
        builder->DeleteRow(0);
    UICOMP_list* rows = open(2, 4);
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
    ASSERT_TRUE(edit(1, "(SA) Angle", "135"));
    EXPECT_EQ(journal(), std::vector<std::string>{call("2, 1, 2, 20, 135, 0.5")});
    EXPECT_EQ(rows->row_texts(1), (std::vector<std::string>{"2", "2.000000", "20.000000", "135.000000", "0.500000"}));

    builder->RefuseOperation(2, 11);
    standin::reset();
    ASSERT_TRUE(edit(1, "(SL) Length", "99"));
    EXPECT_EQ(standin::calls("UIFW::ReportError").size(), 1u);
    EXPECT_EQ(standin::calls("UIFW::ReportError")[0].args, "11, \"\", 0");
    EXPECT_EQ(rows->row_texts(1)[2], "20.000000");
    EXPECT_EQ(builder->rows()[1][1], 20);
}

TEST_F(StepParamsListTest, DeletingTheSecondOfFiveRenumbersAndARefusedDeletionKeepsTheRow)
{
    UICOMP_list* rows = open(5);
    ASSERT_TRUE(rows->user_delete(1));
    EXPECT_EQ(journal(), std::vector<std::string>{call("3, 1")});
    EXPECT_EQ(step_diameters(builder), (std::vector<double>{1, 3, 4, 5}));
    EXPECT_EQ(step_numbers(rows), (std::vector<std::string>{"1", "2", "3", "4"}));

    builder->RefuseOperation(3, 5);
    standin::reset();
    ASSERT_TRUE(rows->user_delete(2));
    EXPECT_EQ(standin::calls("UIFW::ReportError").size(), 1u);
    EXPECT_EQ(step_numbers(rows), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(step_diameters(builder), (std::vector<double>{1, 3, 4, 5}));
}

TEST_F(StepParamsListTest, AMoveFollowsInTheBuilderAndIsNumberedAndSelected)
{
    UICOMP_list* rows = open(3);
    ASSERT_TRUE(rows->user_move(0, 1));
    EXPECT_EQ(journal(), std::vector<std::string>{call("4, 1")});
    EXPECT_EQ(step_diameters(builder), (std::vector<double>{2, 1, 3}));
    EXPECT_EQ(builder->GetSelectedStepParams(), 1);

    standin::reset();
    ASSERT_TRUE(rows->user_move(2, 1));
    EXPECT_EQ(journal(), std::vector<std::string>{call("5, 1")});
    EXPECT_EQ(step_diameters(builder), (std::vector<double>{2, 3, 1}));
    EXPECT_EQ(step_numbers(rows), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(rows->row_texts(1)[1], "3.000000");
}

TEST_F(StepParamsListTest, TheFirstEditOfAToolWithoutStepsInsertsStepZero)
{
    UICOMP_list* rows = open(0);
    list->focus(true);
    ASSERT_EQ(rows->row_texts(0)[0], "##10New");
    ASSERT_TRUE(edit(0, "(SD) Diameter", "8"));
    EXPECT_EQ(journal(), std::vector<std::string>{call("1, 0, 8, 0, 0, 0, out")});
    EXPECT_EQ(rows->row_texts(0)[0], "1");
    EXPECT_TRUE(rows->ask_add_button_sensitivity());
}

} // namespace Velkor::CamUI
