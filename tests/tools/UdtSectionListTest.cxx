/*
 * Checks the section list of a form tool's dialog from both sides: what the rows show and what the
 * section builder holds after the user adds, edits or deletes. The fixture fills the builder
 * first, opens the dialog on it and hands the list widget to the test. A test then presses buttons
 * or types through that widget and compares row texts, builder contents, journalled operations and
 * reported errors.
 */
#include <string>
#include <vector>

#include "ToolListFixture.hxx"
#include "artisan/MillToolBuilders.hxx"
#include "artisan/UdtSectionBuilder.hxx"
#include "tools/CamUI_MillFormTool.hxx"
#include "tools/CamUI_UdtSection.hxx"
#include "tools/CamUI_UdtSectionList.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int SectionsItem = 8116;

} // namespace

// openSections has to run before a test uses tag() or the two pointers, which are null until then.
// It may run again within one test, as the refusal cases do, and then replaces both pointers.
class UdtSectionListTest : public ToolListTest {
protected:
    // The form tool's dialog on a tool with these sections; at most `limit` sections.
    UICOMP_list* openSections(const Rows& sections, int limit = 10)
    {
        auto* builder = useToolBuilder<CamBuilder::MillFormToolBuilder>("Velkor::CamBuilder::MillFormToolBuilder");
        m_sections = builder->GetUdtSectionBuilder();
        for (const auto& section : sections)
            m_sections->AddSection(section[0], section[1], section[2], section[3]);
        m_sections->SetMaximumNumberOfRows(limit);
        static ItemList list{{8002, ""}, {SectionsItem, ""}};
        auto* dialog = static_cast<MillFormTool*>(open(list, "Velkor::CamUI::MillFormTool"));
        m_list = dialog->GetSectionList();
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function with
        // a return type cannot do.
        EXPECT_NE(m_list, nullptr);
        // Drops the calls recorded while opening, so that exact comparisons of the journal and the
        // error reports see only what the test does.
        standin::reset();
        return m_list->GetCamList();
    }

    std::string tag() const { return journal_log::tag(m_sections); }

    CamBuilder::UdtSectionBuilder* m_sections = nullptr;
    UdtSectionList* m_list = nullptr;
};

TEST_F(UdtSectionListTest, TheListShowsTheToolsSectionsAndSelectsTheFirst)
{
    UICOMP_list* rows = openSections({{10, 0, 2, 90}, {5, 45, 1, 30}});
    EXPECT_EQ(rows->column_titles(), (std::vector<std::string>{"No.", "Line Length", "Angle", "Radius", "Sweep"}));
    // The second section has index 1 and shows the number 2; its values become texts with six
    // decimals.
    EXPECT_EQ(rows->row_texts(1), (std::vector<std::string>{"2", "5.000000", "45.000000", "1.000000", "30.000000"}));
    EXPECT_EQ(rows->application_id(), "UdtSectionList::udtSectionList");
    EXPECT_FALSE(rows->shows_move_buttons());
    EXPECT_EQ(rows->selected_index(), 0);
    EXPECT_EQ(m_sections->GetSelectedUdtSection(), 0);
    double values[4] = {};
    static_cast<UdtSection*>(rows->ask_row(0))->GetSectionValues(&values[0], &values[1], &values[2], &values[3]);
    EXPECT_EQ(std::vector<double>(values, values + 4), (std::vector<double>{10, 0, 2, 90}));
}

TEST_F(UdtSectionListTest, AddAppendsACopyOfTheSelectedSectionAsTheLastRow)
{
    // Opening selects index 0. With three sections, a copy at the end (index 3) can be told from
    // one inserted right after the selection (index 1).
    UICOMP_list* rows = openSections({{10, 0, 2, 90}, {5, 45, 1, 30}, {3, 10, 0, 0}});
    ASSERT_TRUE(rows->user_add());
    EXPECT_EQ(journal("CAM.UdtSectionBuilder"),
              (std::vector<std::string>{"CAM.UdtSectionBuilder 6 (" + tag() + ", 10, 0, 2, 90, out)"}));
    EXPECT_EQ(held(m_sections), (Rows{{10, 0, 2, 90}, {5, 45, 1, 30}, {3, 10, 0, 0}, {10, 0, 2, 90}}));
    EXPECT_EQ(column(rows, 0), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(column(rows, 1), (std::vector<std::string>{"10.000000", "5.000000", "3.000000", "10.000000"}))
        << "each row stays at its section's index";
}

TEST_F(UdtSectionListTest, EditsAndDeletionsReachTheBuilderAndRenumberTheRows)
{
    UICOMP_list* rows = openSections({{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}, {4, 0, 0, 0}, {5, 0, 0, 0}});
    edit(rows, 3, "(AR) Arc Radius", "7.5");
    EXPECT_EQ(held(m_sections)[3], (std::vector<double>{4, 0, 7.5, 0}));
    EXPECT_EQ(rows->row_texts(placeOf(rows, 3))[3], "7.500000");
    ASSERT_TRUE(rows->user_delete(placeOf(rows, 1)));
    EXPECT_EQ(held(m_sections), (Rows{{1, 0, 0, 0}, {3, 0, 0, 0}, {4, 0, 7.5, 0}, {5, 0, 0, 0}}));
    EXPECT_EQ(column(rows, 0), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(column(rows, 1), (std::vector<std::string>{"1.000000", "3.000000", "4.000000", "5.000000"}));
    // Deleting index 1 moved the section with radius 7.5 from index 3 to 2, so this edit has to
    // change that one and not the last section.
    edit(rows, 2, "(LL) Line Length", "40");
    EXPECT_EQ(held(m_sections)[2], (std::vector<double>{40, 0, 7.5, 0})) << "the edit after a deletion finds its section";
}

TEST_F(UdtSectionListTest, AToolWithoutSectionsGetsItsFirstFromTheFirstEdit)
{
    UICOMP_list* rows = openSections({});
    m_list->focus(true);
    ASSERT_EQ(column(rows, 0), (std::vector<std::string>{"##10New"}));
    EXPECT_FALSE(rows->ask_add_button_sensitivity());
    edit(rows, 0, "(LL) Line Length", "12");
    // The first edit of the New row is an addition (operation 6), not a change of a section, and
    // the fields not typed go in as zero.
    EXPECT_EQ(held(m_sections), (Rows{{12, 0, 0, 0}}));
    EXPECT_EQ(journal("CAM.UdtSectionBuilder"),
              (std::vector<std::string>{"CAM.UdtSectionBuilder 6 (" + tag() + ", 12, 0, 0, 0, out)"}));
    EXPECT_TRUE(rows->ask_add_button_sensitivity());
    EXPECT_EQ(rows->row_texts(0)[0], "1");
}

// Add and Delete cannot show a message themselves: the list's event that
// follows the button shows the refusal, once, and the user's next edit of
// the row reaches the builder.
TEST_F(UdtSectionListTest, ARefusedAdditionOrDeletionIsShownByItsOwnListEvent)
{
    const struct {
        const char* why;
        int operation;
        int code;
        // Deleting needs the place. Adding ignores it and works on the selected row, which the
        // loop sets to the second one before pressing.
        bool (*press)(UICOMP_list* rows, int place);
    } cases[] = {
        {"delete", 3, 41, [](UICOMP_list* rows, int place) { return rows->user_delete(place); }},
        {"add", 6, 44, [](UICOMP_list* rows, int) { return rows->user_add(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        UICOMP_list* rows = openSections({{1, 0, 0, 0}, {2, 0, 0, 0}});
        rows->set_selected_comp(rows->place_component(placeOf(rows, 1)), false);
        m_sections->RefuseOperation(c.operation, c.code);
        // The press answers true although the builder refuses, so the return value does not tell
        // whether anything changed.
        ASSERT_TRUE(c.press(rows, placeOf(rows, 1)));
        EXPECT_EQ(held(m_sections), (Rows{{1, 0, 0, 0}, {2, 0, 0, 0}}));
        EXPECT_EQ(column(rows, 1), (std::vector<std::string>{"1.000000", "2.000000"})) << "the rows stay as they were";
        EXPECT_EQ(rows->place_count(), 2);
        EXPECT_EQ(reportedErrors(), (std::vector<std::string>{std::to_string(c.code) + ", \"\", 0"}));
        // The stored code is back at 0 once it has been shown, so a later event finds no old
        // refusal.
        EXPECT_EQ(m_list->GetAddOrDelError(), 0);
        m_sections->RefuseOperation(c.operation, 0);
        edit(rows, 1, "(AS) Arc Sweep", "15");
        EXPECT_EQ(reportedErrors().size(), 1u) << "shown only once";
        EXPECT_EQ(held(m_sections)[1], (std::vector<double>{2, 0, 0, 15})) << "the next edit is not taken for the refusal";
    }
}

TEST_F(UdtSectionListTest, ARefusedEditIsShownAndTheColumnsStay)
{
    UICOMP_list* rows = openSections({{1, 0, 0, 0}});
    // Operation 7 changes a section. The typed 4 must reach neither the column text nor the
    // builder.
    m_sections->RefuseOperation(7, 9);
    edit(rows, 0, "(LL) Line Length", "4");
    EXPECT_EQ(reportedErrors(), (std::vector<std::string>{"9, \"\", 0"}));
    EXPECT_EQ(rows->row_texts(0)[1], "1.000000");
    EXPECT_EQ(held(m_sections), (Rows{{1, 0, 0, 0}}));
}

TEST_F(UdtSectionListTest, AddingStopsOneSectionBeforeTheMostAndDeletingOffersItAgain)
{
    // The two additions take the list from 2 to 4 sections. After an addition the button follows
    // the earlier count plus one: 2 + 1 is below 4 and leaves Add on, 3 + 1 is not and turns it
    // off.
    UICOMP_list* rows = openSections({{1, 0, 0, 0}, {2, 0, 0, 0}}, 4);
    EXPECT_TRUE(rows->ask_add_button_sensitivity());
    ASSERT_TRUE(rows->user_add());
    EXPECT_TRUE(rows->ask_add_button_sensitivity()) << "the list held 2 of at most 4 before the addition";
    ASSERT_TRUE(rows->user_add());
    EXPECT_FALSE(rows->ask_add_button_sensitivity()) << "the list held 3 of at most 4 before the addition";
    EXPECT_FALSE(rows->user_add());
    ASSERT_TRUE(rows->user_delete(placeOf(rows, 0)));
    EXPECT_TRUE(rows->ask_add_button_sensitivity());
}

} // namespace Velkor::CamUI
