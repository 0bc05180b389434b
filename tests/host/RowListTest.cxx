/*
 * Checks how a row list owns its rows and reports what a user does to them. The fixture builds a
 * list of labelled rows, and the tests then act through the user calls or the program's own.
 * Results are read from three sides: the list's state, the order of calls heard by an observer or
 * kept in the host's log, and the registry's count of live objects. A test that makes a list
 * deletes it itself, along with rows the list refused to take.
 */
#include "HostFixture.hxx"

#include <string>
#include <vector>

#include "blocks/List.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {

struct Recorder : UI::Comp::IReorderObserver {
    std::vector<std::string> heard;
    // An observer may be handed no row, so null is spelled out instead of being asked for a label.
    std::string name(UICOMP* row) { return row ? row->ask_label() : "null"; }
    void OnInsert(UICOMP*, UICOMP* row, int index) override
    {
        heard.push_back("insert " + name(row) + " " + std::to_string(index));
    }
    void OnDelete(UICOMP*, int index) override { heard.push_back("delete " + std::to_string(index)); }
    void OnMove(UICOMP*, UICOMP* row, int from, int to) override
    {
        heard.push_back("move " + name(row) + " " + std::to_string(from) + " " + std::to_string(to));
    }
    void OnSelect(UICOMP*, UICOMP* row, int index) override
    {
        heard.push_back("select " + name(row) + " " + std::to_string(index));
    }
    void OnDeSelect(UICOMP*, UICOMP* row, int index) override
    {
        heard.push_back("deselect " + name(row) + " " + std::to_string(index));
    }
};

// A row whose own destroy raises a host error once it has released its parts.
class RaisingRow : public UICOMP {
public:
    RaisingRow(int memoryType, void* owner) : UICOMP(memoryType, owner) {}
    void cascade_destroy() override
    {
        // The base releases the parts first, because the raise below leaves this method and
        // nothing after it would run.
        UICOMP::cascade_destroy();
        ERROR_raise(__FILE__, __LINE__, 77, "the row raises as it goes");
    }
};

const int raisingRowClass = OM::registry::add_host_class_of<RaisingRow>("Test::RaisingRow", "Velkor::UICOMP");

class RowListTest : public HostTest {
protected:
    // Returns a list the calling test must delete. The texts are laid out row by row, two for each
    // label: "a" and "b" give a, v, b, v, with the row pointers in the same order beside them.
    UICOMP_list* list(std::vector<const char*> labels)
    {
        const char* titles[] = {"Name", "Value"};
        auto* made = UICOMP_listFactory::Create(nullptr, nullptr, "Rows", 2, titles, nullptr, nullptr);
        std::vector<UICOMP*> rows;
        std::vector<const char*> texts;
        for (const char* label : labels) {
            rows.push_back(UICOMP_labelFactory::Create(label, nullptr));
            texts.insert(texts.end(), {label, "v"});
        }
        made->append(static_cast<int>(rows.size()), texts.data(), rows.data());
        return made;
    }
};

} // namespace

TEST_F(RowListTest, OwnsItsRowsAndDeletesThemWithItself)
{
    const std::size_t before = OM::registry::live_objects();
    UICOMP_list* rows = list({"a", "b"});
    EXPECT_EQ(rows->ask_num_columns(), 2);
    EXPECT_EQ(rows->column_titles(), (std::vector<std::string>{"Name", "Value"}));
    EXPECT_EQ(rows->row_texts(1), (std::vector<std::string>{"b", "v"}));
    EXPECT_EQ(rows->ask_row(0)->GetOwner(), rows);
    EXPECT_EQ(rows->ask_row(0)->ask_parent(), rows);
    // The list and its two labels make the three new objects.
    EXPECT_EQ(OM::registry::live_objects(), before + 3);
    OM_delete_object(rows);
}

// A row that raises as it goes keeps neither the other rows nor the seed
// alive with the list gone, and the error passes on.
TEST_F(RowListTest, ARowThatRaisesAsItGoesLeavesNoRowOrSeedOfTheList)
{
    for (const bool cleared : {false, true}) {
        SCOPED_TRACE(cleared ? "cleared" : "deleted");
        UICOMP_list* rows = list({"a"});
        UICOMP* raising[] = {static_cast<UICOMP*>(OM::registry::create(raisingRowClass, 1, nullptr))};
        // Placed between rows a and b, so that the error comes while rows lie on both sides of the
        // one that raises. Null stands for no texts.
        rows->append(1, nullptr, raising);
        UICOMP* after[] = {UICOMP_labelFactory::Create("b", nullptr)};
        rows->append(1, nullptr, after);
        rows->set_seed(UICOMP_labelFactory::Create("seed", nullptr));
        // Counts a, the raising row, b, the seed and the list. Clearing takes off the three rows
        // and leaves the seed with the list; deleting takes off all five.
        const std::size_t before = OM::registry::live_objects();
        try {
            if (cleared)
                rows->clear_list();
            else
                OM_delete_object(rows);
            // Reached only when the error was swallowed on its way out of the list.
            ADD_FAILURE() << "no error";
        } catch (const Error::Exception& error) {
            EXPECT_EQ(error.askCode(), 77);
        }
        if (cleared) {
            EXPECT_EQ(OM::registry::live_objects(), before - 3) << "every row";
            EXPECT_EQ(rows->ask_row_count(), 0);
            OM_delete_object(rows);
            continue;
        }
        EXPECT_EQ(OM::registry::live_objects(), before - 5) << "every row, the seed and the list";
        // The list is gone by now, so its address is only compared: no live object may still name
        // it as owner.
        for (OM::Object* object : OM::registry::live_object_list())
            EXPECT_NE(object->GetOwner(), static_cast<OM::Object*>(rows)) << standin::describe(object);
    }
}

TEST_F(RowListTest, ADeletedRowLeavesAnEmptyPlaceThatStillCounts)
{
    UICOMP_list* rows = list({"a", "b"});
    UICOMP* a = rows->ask_row(0);
    ASSERT_TRUE(rows->user_delete(0));
    EXPECT_FALSE(OM::registry::is_live(a));
    EXPECT_EQ(rows->ask_row_count(), 2);
    EXPECT_EQ(rows->ask_comps(), (std::vector<UICOMP*>{nullptr, rows->ask_row(1)}));
    // With no row in the place there is nothing to delete or select, and both calls answer false.
    EXPECT_FALSE(rows->user_delete(0));
    EXPECT_FALSE(rows->user_select(0));
    OM_delete_object(rows);
}

// Row c is selected at place 2, moves with its selection to 0, and is pushed to 1 when d is
// inserted before it. Deleting place 1 therefore removes the selected row: its deselection is
// heard first, then the deletion. Five user actions give five delivered events.
TEST_F(RowListTest, TellsTheObserverAndDeliversEachUserAction)
{
    Recorder recorder;
    UICOMP_list* rows = list({"a", "b", "c"});
    rows->SetReorderObserver(&recorder);
    rows->user_select(0);
    rows->user_select(2);
    rows->user_move(2, 0);
    EXPECT_EQ(rows->ask_selected_comp()->ask_label(), std::string("c"));
    rows->user_insert(0, nullptr, UICOMP_labelFactory::Create("d", nullptr));
    EXPECT_EQ(rows->selected_index(), 1);
    rows->user_delete(1);
    EXPECT_EQ(rows->ask_selected_comp(), nullptr);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"select a 0", "deselect a 0", "select c 2", "move c 2 0",
                                                        "insert d 0", "deselect c 1", "delete 1"}));
    EXPECT_EQ(standin::count("UIFW_events::Deliver"), 5u);
    OM_delete_object(rows);
}

// A click on a row moves the focus to it: the owner hears of the row that
// loses the focus, then of the one that gains it, before the list's event.
TEST_F(RowListTest, AClickedRowTakesTheFocusFromTheRowThatHadIt)
{
    UICOMP_list* rows = list({"a", "b", "c"});
    const std::string a = standin::describe(rows->ask_row(0));
    const std::string c = standin::describe(rows->ask_row(2));
    const std::string self = standin::describe(rows);
    rows->user_select(0);
    // A second click on the selected row adds neither a focus notice nor an event, so the four
    // actions here deliver three events.
    rows->user_select(0);
    rows->user_select(2);
    rows->user_also_select(0);
    std::vector<std::string> heard;
    for (const standin::LogEntry& entry : standin::log())
        if (entry.call == "UICOMP_list::focus_notify" || entry.call == "UIFW_events::Deliver")
            heard.push_back(entry.call + "(" + std::string(entry.args) + ")");
    const std::string notify = "UICOMP_list::focus_notify(" + self + ", ";
    const std::string deliver = "UIFW_events::Deliver(" + self + ")";
    EXPECT_EQ(heard, (std::vector<std::string>{notify + a + ", true)", deliver, notify + a + ", false)",
                                               notify + c + ", true)", deliver, notify + c + ", false)",
                                               notify + a + ", true)", deliver}));
    OM_delete_object(rows);
}

TEST_F(RowListTest, InsertIsRefusedWhileTheAddButtonIsOff)
{
    UICOMP_list* rows = list({"a"});
    rows->set_add_button_sensitivity(false);
    auto* extra = UICOMP_labelFactory::Create("d", nullptr);
    EXPECT_FALSE(rows->user_insert(0, nullptr, extra));
    EXPECT_EQ(rows->ask_row_count(), 1);
    // A refused row stays with the caller, who must delete it.
    EXPECT_EQ(extra->GetOwner(), nullptr);
    OM_delete_object(extra);
    OM_delete_object(rows);
}

TEST_F(RowListTest, ARowOwnedElsewhereIsRefused)
{
    UICOMP_list* rows = list({"a"});
    UICOMP_list* other = list({"b"});
    // The first row is free and the second belongs to the other list. One bad row refuses the
    // whole call: the count stays at 1, and the free row is still the test's to delete.
    UICOMP* taken[] = {UICOMP_labelFactory::Create("c", nullptr), other->ask_row(0)};
    try {
        rows->append(2, nullptr, taken);
        ADD_FAILURE() << "no error";
    } catch (const Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 580007);
    }
    EXPECT_EQ(rows->ask_row_count(), 1);
    OM_delete_object(taken[0]);
    OM_delete_object(other);
    OM_delete_object(rows);
}

} // namespace Velkor

namespace Velkor {

// A row's field is named by its label as it is or as the user sees it; a
// name the row lacks comes back quoted, escaped, in the message.
TEST_F(RowListTest, EditNamesAFieldAsTheUserSeesItAndQuotesWhatItCannotFind)
{
    const char* titles[] = {"Passes"};
    auto* rows = UICOMP_listFactory::Create(nullptr, nullptr, "Rows", 1, titles, nullptr, nullptr);
    // The label as stored differs from what the user sees, "Passes", and the edits below reach the
    // field by either name.
    UICOMP* row[] = {UICOMP_integerFactory::Create("##06Passes", 1)};
    const char* texts[] = {"1"};
    rows->append(1, texts, row);
    std::string problem;
    EXPECT_TRUE(rows->user_edit(0, "Passes", "4", problem)) << problem;
    EXPECT_EQ(static_cast<UICOMP_integer*>(row[0])->ask_value(), 4);
    EXPECT_TRUE(rows->user_edit(0, "##06Passes", "5", problem)) << problem;
    EXPECT_EQ(static_cast<UICOMP_integer*>(row[0])->ask_value(), 5);
    // The escape, bell and 0xFF bytes come back as visible \x1B, \x07 and \xFF, so the message
    // carries no raw control bytes.
    EXPECT_FALSE(rows->user_edit(0, "No\x1b]0;t\x07 \xff", "1", problem));
    EXPECT_EQ(problem, "row 0 has no field \"No\\x1B]0;t\\x07 \\xFF\"");
    // An insensitive field is still found, so the message says it cannot be reached rather than
    // that the row lacks it.
    row[0]->set_sensitivity(false);
    EXPECT_FALSE(rows->user_edit(0, "Passes", "6", problem));
    EXPECT_EQ(problem, "the field \"Passes\" of row 0 cannot be reached");
    OM_delete_object(rows);
}

} // namespace Velkor
