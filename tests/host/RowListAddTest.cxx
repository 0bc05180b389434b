// What a user can do to a row list with an Add button, a delete callback
// and editable rows, and what the list refuses.
#include <string>
#include <vector>

#include "HostFixture.hxx"

#include "blocks/List.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor {

namespace {

struct Callbacks {
    int made = 0;
    std::vector<int> deleted;
};

UICOMP* make_row(void* data, std::vector<std::string>* texts)
{
    auto* callbacks = static_cast<Callbacks*>(data);
    *texts = {"row " + std::to_string(++callbacks->made), "x"};
    return UICOMP_integerFactory::Create("Passes", callbacks->made);
}

void delete_row(void* data, UICOMP* row, int index)
{
    static_cast<Callbacks*>(data)->deleted.push_back(index);
    OM_delete_object(row);
}

} // namespace

class RowListAddTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        list = UICOMP_listFactory::Create("Rows", 1, nullptr);
        const char* titles[] = {"Name", "Value"};
        list->set_columns(2, titles);
        list->SetCreateCallback(&make_row, &callbacks);
        list->SetDeleteCallback(&delete_row, &callbacks);
    }
    void TearDown() override
    {
        OM_delete_object(list);
        HostTest::TearDown();
    }
    UICOMP_list* list = nullptr;
    Callbacks callbacks;
};

TEST_F(RowListAddTest, AddPutsTheNewRowAfterTheSelectedOne)
{
    ASSERT_TRUE(list->user_add());
    ASSERT_TRUE(list->user_add());
    ASSERT_TRUE(list->user_select(0));
    ASSERT_TRUE(list->user_add());
    EXPECT_EQ(list->row_texts(1), (std::vector<std::string>{"row 3", "x"}));
    EXPECT_EQ(list->selected_index(), 0) << "the selection stays unless the list selects new rows";
    list->SetSelectNewRow(true);
    ASSERT_TRUE(list->user_add());
    EXPECT_EQ(list->selected_index(), 1);
    EXPECT_EQ(list->row_texts(1)[0], "row 4");
}

TEST_F(RowListAddTest, AddIsRefusedWhenTheButtonCannotBePressed)
{
    list->set_add_button_sensitivity(false);
    EXPECT_FALSE(list->user_add());
    list->set_add_button_sensitivity(true);
    list->SetAddButtonVisible(false);
    EXPECT_FALSE(list->user_add());
    EXPECT_EQ(callbacks.made, 0);
}

TEST_F(RowListAddTest, TheDeleteCallbackDeletesTheRowWhileItHoldsItsPlace)
{
    ASSERT_TRUE(list->user_add());
    ASSERT_TRUE(list->user_add());
    ASSERT_TRUE(list->user_delete(1));
    EXPECT_EQ(callbacks.deleted, std::vector<int>{1});
    EXPECT_EQ(list->ask_row(1), nullptr);
    EXPECT_EQ(list->ask_row_count(), 2) << "the place remains";
}

TEST_F(RowListAddTest, EditingReachesOnlyAShownFieldOfARow)
{
    ASSERT_TRUE(list->user_add());
    std::string problem;
    EXPECT_FALSE(list->user_edit(3, "Passes", "2", problem));
    EXPECT_EQ(problem, "the list has no row 3");
    EXPECT_FALSE(list->user_edit(0, "Depth", "2", problem));
    EXPECT_EQ(problem, "row 0 has no field \"Depth\"");
    ASSERT_TRUE(list->user_edit(0, "Passes", "7", problem)) << problem;
    EXPECT_EQ(static_cast<UICOMP_integer*>(list->ask_row(0))->ask_value(), 7);
    EXPECT_EQ(list->ask_changed_row(), nullptr) << "only while the change is delivered";
    EXPECT_FALSE(list->user_edit(0, "Passes", "x", problem));
}

TEST_F(RowListAddTest, TheProgramMovesRowsWithoutTellingTheObserver)
{
    ASSERT_TRUE(list->user_add());
    ASSERT_TRUE(list->user_add());
    ASSERT_TRUE(list->user_select(1));
    ASSERT_TRUE(list->move_row(1, 0));
    EXPECT_EQ(list->row_texts(0)[0], "row 2");
    EXPECT_EQ(list->selected_index(), 0) << "the selection follows its row";
    EXPECT_FALSE(list->move_row(0, 5));
    EXPECT_EQ(list->ask_row_index(list->ask_row(1)), 1);
    EXPECT_EQ(list->ask_row_index(nullptr), -1);
}

} // namespace Velkor
