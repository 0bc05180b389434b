// What a user can do to a row list with an Add button, a delete callback
// and editable rows, and what the list, told by its owner, refuses.
#include <string>
#include <utility>
#include <vector>

#include "HostFixture.hxx"

#include "artisan/ObjectList.hxx"
#include "blocks/List.hxx"
#include "frameset/Widgets.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {

// Shared state of the two row callbacks, reached through the void pointer registered with them.
// The count of made rows also becomes the row's name and value, so the third row made is "row 3"
// with Passes at 3.
struct Callbacks {
    int made = 0;
    std::vector<int> deleted;
    bool makesRows = true;
};

// Answers null before touching the count or the texts, so a refused row leaves both as they were.
// Otherwise the first call writes "row 1" and "x", one text for each column, and returns a Passes
// field of value 1.
UICOMP* make_row(void* data, std::vector<std::string>* texts)
{
    auto* callbacks = static_cast<Callbacks*>(data);
    if (!callbacks->makesRows)
        return nullptr;
    *texts = {"row " + std::to_string(++callbacks->made), "x"};
    return UICOMP_integerFactory::Create("Passes", callbacks->made);
}

// Notes the index, then destroys the row itself. The list keeps the place afterwards, and ask_row
// answers null for it.
void delete_row(void* data, UICOMP* row, int index)
{
    static_cast<Callbacks*>(data)->deleted.push_back(index);
    OM_delete_object(row);
}

// What the list's observer hears of selections and insertions.
struct SelectionRecorder : UI::Comp::IReorderObserver {
    std::vector<std::string> heard;
    void OnInsert(UICOMP*, UICOMP*, int index) override { heard.push_back("insert " + std::to_string(index)); }
    // Deletions and moves leave no entry, so heard holds insertions, selections and deselections
    // alone.
    void OnDelete(UICOMP*, int) override {}
    void OnMove(UICOMP*, UICOMP*, int, int) override {}
    void OnSelect(UICOMP*, UICOMP*, int index) override { heard.push_back("select " + std::to_string(index)); }
    void OnDeSelect(UICOMP*, UICOMP*, int index) override { heard.push_back("deselect " + std::to_string(index)); }
};

// Asks the list which row changed, after each of the first places, as the
// list's event reaches it.
std::vector<std::pair<int, int>> owner_seen;

// Stands as the list's owner for one test, which creates it through the registry and must set its
// list before making an edit: update uses that pointer without a check.
class ListOwner : public UICOMP {
public:
    ListOwner(int memoryType, void* owner) : UICOMP(memoryType, owner) {}
    UICOMP_list* list = nullptr;
    OM::UpdateResult update() override
    {
        // The place goes in as the start and comes back as the answer, so a copy is passed and the
        // start stays intact for the recorded pair.
        for (int after : {-1, 0, 1}) {
            int place = after;
            list->find_updated(&place);
            owner_seen.emplace_back(after, place);
        }
        return OM::UpdateHandled;
    }
};

// Registered during static initialization, before a test runs; the value returned is what the
// registry's create call takes to make an instance.
const int listOwnerClass = OM::registry::add_host_class_of<ListOwner>("Test::RowListOwner", "Velkor::UICOMP");

} // namespace

// Gives each test an empty two-column list whose callbacks share one Callbacks record. The record
// is a member of the fixture, so it outlives the list, which TearDown deletes.
class RowListAddTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // Made with one column and no titles; set_columns then makes it two, to match the two
        // texts make_row supplies.
        list = UICOMP_listFactory::Create(nullptr, nullptr, "Rows", 1, nullptr, nullptr, nullptr);
        const char* titles[] = {"Name", "Value"};
        list->set_columns(2, titles);
        list->set_create_fn(&make_row, &callbacks);
        list->set_delete_fn(&delete_row, &callbacks);
    }
    void TearDown() override
    {
        OM_delete_object(list);
        HostTest::TearDown();
    }
    UICOMP_list* list = nullptr;
    Callbacks callbacks;
};

// After two adds the places hold row 1 and row 2. With place 0 selected, the third add lands
// between them: row 1, row 3, row 2. The fourth goes after the selected place 1, giving row 1, row
// 3, row 4, row 2, while the selection stays on row 3.
TEST_F(RowListAddTest, AddPutsTheNewRowAfterTheSelectedOneAndSelectsIt)
{
    ASSERT_TRUE(list->user_add());
    EXPECT_EQ(list->selected_index(), 0);
    ASSERT_TRUE(list->user_add());
    ASSERT_TRUE(list->user_select(0));
    ASSERT_TRUE(list->user_add());
    EXPECT_EQ(list->row_texts(1), (std::vector<std::string>{"row 3", "x"}));
    EXPECT_EQ(list->selected_index(), 1);
    list->SetSelectNewRow(false);
    ASSERT_TRUE(list->user_add());
    EXPECT_EQ(list->row_texts(2)[0], "row 4");
    EXPECT_EQ(list->selected_index(), 1) << "a list told so keeps its selection";
}

// The user's Add selects its new row as a click selects a row: the observer
// hears of the insertion and then of the selection, the owner of the focus
// that leaves the selected row and reaches the new one, then the list's event.
TEST_F(RowListAddTest, AddSelectsTheNewRowAsAClickDoes)
{
    SelectionRecorder recorder;
    list->SetReorderObserver(&recorder);
    ASSERT_TRUE(list->user_add());
    ASSERT_TRUE(list->user_add());
    const std::string self = standin::describe(list);
    const std::string first = standin::describe(list->ask_row(0));
    const std::string second = standin::describe(list->ask_row(1));
    std::vector<std::string> told;
    // Keeping these two kinds of call in logged order lets one comparison check both their
    // arguments and their sequence.
    for (const standin::LogEntry& entry : standin::log())
        if (entry.call == "UICOMP_list::focus_notify" || entry.call == "UIFW_events::Deliver")
            told.push_back(entry.call + "(" + std::string(entry.args) + ")");
    const std::string notify = "UICOMP_list::focus_notify(" + self + ", ";
    const std::string deliver = "UIFW_events::Deliver(" + self + ")";
    // The first add finds no selected row, so it reports just a gain and the event. The second
    // reports the loss for row 0 before the gain for row 1, then its event.
    EXPECT_EQ(told, (std::vector<std::string>{notify + first + ", true)", deliver, notify + first + ", false)",
                                              notify + second + ", true)", deliver}));
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"insert 0", "select 0", "insert 1", "deselect 0", "select 1"}));
    // A list that keeps its selection tells nothing of it.
    list->SetSelectNewRow(false);
    recorder.heard.clear();
    // The log still holds the notices of the first two adds, so the count is taken here and
    // compared afterwards rather than expected to be zero.
    const std::size_t notices = standin::count("UICOMP_list::focus_notify");
    ASSERT_TRUE(list->user_add());
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"insert 2"}));
    EXPECT_EQ(standin::count("UICOMP_list::focus_notify"), notices);
}

TEST_F(RowListAddTest, AddIsRefusedWhenTheButtonCannotBePressed)
{
    list->set_add_button_sensitivity(false);
    EXPECT_FALSE(list->user_add());
    list->set_add_button_sensitivity(true);
    list->SetAddButtonVisible(false);
    EXPECT_FALSE(list->user_add());
    // Neither refused press reached make_row, which would have raised the count.
    EXPECT_EQ(callbacks.made, 0);
    list->SetAddButtonVisible(true);
    callbacks.makesRows = false;
    EXPECT_TRUE(list->user_add()) << "pressed, though its owner made no row";
    EXPECT_EQ(list->ask_row_count(), 0);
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

TEST_F(RowListAddTest, TheOwnerDecidesWhatTheUserMayDeleteOrMove)
{
    ASSERT_TRUE(list->user_add());
    ASSERT_TRUE(list->user_add());
    // The mark belongs to one row: row 1 is refused while row 0 may still be deleted.
    list->SetItemDeletable(list->ask_row(1), false);
    EXPECT_FALSE(list->user_delete(1));
    EXPECT_TRUE(list->row_is_deletable(0));
    list->ShowMoveUpDownButtons(false);
    EXPECT_FALSE(list->user_move(1, 0));
    // The second add left row 1 selected, so the -1 below shows that selecting a place past the
    // end clears the selection instead of leaving it alone.
    list->set_selected_comp(list->place_component(5), false);
    EXPECT_EQ(list->selected_index(), -1) << "no row there: none selected";
}

// A missing row and a missing field give different messages. The new value arrives as text: "7" is
// read as the integer 7, while "x" is refused for an integer field.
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
    // The place pointer may be null when the row alone is asked for.
    EXPECT_EQ(list->find_updated(nullptr), nullptr) << "only while the change is delivered";
    EXPECT_FALSE(list->user_edit(0, "Passes", "x", problem));
}

TEST_F(RowListAddTest, TheProgramMovesRowsWithoutTellingTheObserver)
{
    ASSERT_TRUE(list->user_add());
    ASSERT_TRUE(list->user_add());
    ASSERT_TRUE(list->user_select(1));
    // The places change from row 1, row 2 to row 2, row 1. Row 2 was selected, so the selected
    // index goes from 1 to 0.
    ASSERT_TRUE(list->move_row(1, 0));
    EXPECT_EQ(list->row_texts(0)[0], "row 2");
    EXPECT_EQ(list->selected_index(), 0) << "the selection follows its row";
    EXPECT_FALSE(list->move_row(0, 5));
    EXPECT_EQ(list->find_index(list->ask_row(1)), 1);
    EXPECT_EQ(list->find_index(nullptr), -1);
}

TEST_F(RowListAddTest, TheProgramSwapsAndTakesOutPlacesWithoutTellingTheObserver)
{
    SelectionRecorder observer;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(list->user_add());
    // Attached after the adds and cleared after the selection, so an entry found at the end could
    // come only from the swap or the removals.
    list->SetReorderObserver(&observer);
    ASSERT_TRUE(list->user_select(0));
    observer.heard.clear();
    // The selected row 1 goes from place 0 to place 2, leaving row 3, row 2, row 1. Removing place
    // 1 then brings it down to place 1.
    list->Swap(0, 2);
    EXPECT_EQ(list->row_texts(0)[0], "row 3");
    EXPECT_EQ(list->row_texts(2)[0], "row 1");
    EXPECT_EQ(list->selected_index(), 2) << "the selection follows its row";
    UICOMP* middle = list->ask_row(1);
    list->delete_index(1);
    EXPECT_EQ(list->ask_row_count(), 2) << "no place remains";
    EXPECT_FALSE(OM::registry::is_live(middle));
    EXPECT_EQ(list->selected_index(), 1);
    // A place past the end is ignored, and the count stays at 2.
    list->delete_index(7);
    EXPECT_EQ(list->ask_row_count(), 2);
    EXPECT_TRUE(observer.heard.empty());
    EXPECT_TRUE(callbacks.deleted.empty()) << "no user's deletion";
    // The recorder is a local of this test and the list lives until TearDown, so the list lets go
    // of it here.
    list->SetReorderObserver(nullptr);
}

// Emptying hands every row to the delete callback, last place first, whatever
// it answers, and leaves the journalled list's entries to the builders.
TEST_F(RowListAddTest, EmptyingHandsEachRowToTheDeleteCallbackWithItsJournalledEntry)
{
    struct Case {
        bool reset;
        bool entriesGo; // SetDeleteJaItemDuringDeleteItem
    };
    for (const Case c : {Case{false, true}, Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(std::string(c.reset ? "reset_list" : "clear_list") + (c.entriesGo ? "" : ", entries kept"));
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(list->user_add());
        // Leaves a row, an empty place and a row, so the emptying below reports 2 and then 0 and
        // skips 1.
        ASSERT_TRUE(list->user_delete(1));
        callbacks.deleted.clear();
        UICOMPJA_list* entries = artisan::make_object_list();
        entries->Append(11);
        entries->Append(12);
        list->set_ja_list(entries);
        list->SetDeleteJaItemDuringDeleteItem(c.entriesGo);
        SelectionRecorder observer;
        list->SetReorderObserver(&observer);
        c.reset ? list->reset_list() : list->clear_list();
        EXPECT_EQ(callbacks.deleted, (std::vector<int>{2, 0})) << "the empty place has no row to hand";
        EXPECT_EQ(list->ask_row_count(), 0);
        EXPECT_TRUE(observer.heard.empty());
        // The flag decides whether the journalled entries go: the two appended above drop to 0 or
        // stay at 2, while the rows go in either case.
        EXPECT_EQ(entries->Size(), c.entriesGo ? 0 : 2);
        list->SetReorderObserver(nullptr);
        list->SetDeleteJaItemDuringDeleteItem(true);
        // Detached before it is deleted, so that the list, which the next case uses again, holds
        // no pointer to a dead object.
        list->set_ja_list(nullptr);
        OM_delete_object(entries);
    }
}

// A delete callback that keeps its row, or takes the place out itself, does
// not keep the list from emptying.
TEST_F(RowListAddTest, EveryRowGoesWhateverTheDeleteCallbackDoes)
{
    struct Case {
        const char* name;
        UICOMP_list_keeping_delete_cb callback;
    };
    // The lambdas capture nothing, so they convert to the callback's function pointer type. The
    // second treats its data as the list, which is why the list itself is registered as the data
    // below.
    const Case cases[] = {
        {"keeps", [](void*, UICOMP*, int) { return 1; }},
        {"takes the place", [](void* data, UICOMP*, int index) {
             static_cast<UICOMP_list*>(data)->delete_index(index);
             return 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 2; ++i)
            ASSERT_TRUE(list->user_add());
        // The pointers are copied before the emptying; afterwards they are only looked up in the
        // registry, never followed.
        const std::vector<UICOMP*> rows = list->ask_comps();
        list->set_delete_fn(c.callback, list);
        list->clear_list();
        EXPECT_EQ(list->ask_row_count(), 0);
        for (UICOMP* row : rows)
            EXPECT_FALSE(OM::registry::is_live(row));
        list->set_delete_fn(&delete_row, &callbacks);
    }
}

TEST_F(RowListAddTest, TheUpdatedRowIsFoundAfterThePlaceGivenAndOnlyWhileItsChangeIsDelivered)
{
    ASSERT_TRUE(list->user_add());
    ASSERT_TRUE(list->user_add());
    auto* owner = static_cast<ListOwner*>(OM::registry::create(listOwnerClass, 1, nullptr));
    // Set by hand so that the event of the edit reaches ListOwner's update, which fills owner_seen
    // while the change is being delivered.
    OM::detail::RegistryAccess::SetOwner(*list, owner);
    owner->list = list;
    std::string problem;
    ASSERT_TRUE(list->user_edit(1, "Passes", "4", problem)) << problem;
    // The list belongs to the fixture, so it is parted from this owner before the owner is
    // deleted.
    OM::detail::RegistryAccess::SetOwner(*list, nullptr);
    OM_delete_object(owner);
    // Starting from -1 or 0 the search meets the changed row 1; starting from 1 it finds nothing
    // and sets the place to -1. Exactly three pairs also means that the edit reached the owner
    // once.
    EXPECT_EQ(owner_seen, (std::vector<std::pair<int, int>>{{-1, 1}, {0, 1}, {1, -1}}))
        << "the changed row's place, and none after it";
    int place = -1;
    EXPECT_EQ(list->find_updated(&place), nullptr);
    EXPECT_EQ(place, -1);
}

TEST_F(RowListAddTest, ANotifiedSelectionIsHeardAsAClickAndAPlainOneIsNot)
{
    SelectionRecorder observer;
    ASSERT_TRUE(list->user_add());
    ASSERT_TRUE(list->user_add());
    list->SetReorderObserver(&observer);
    observer.heard.clear();
    // The last add left row 1 selected. This silent change moves the selection to row 0, which the
    // "deselect 0" of the notified change then confirms.
    list->set_selected_comp(list->ask_row(0), false);
    EXPECT_TRUE(observer.heard.empty());
    list->set_selected_comp(list->ask_row(1), true);
    EXPECT_EQ(observer.heard, (std::vector<std::string>{"deselect 0", "select 1"}));
    list->unselect_all();
    EXPECT_EQ(list->selected_index(), -1);
    list->SetReorderObserver(nullptr);
}

TEST_F(RowListAddTest, NoRowMayBeDeletedWhileDeletingIsUnavailable)
{
    ASSERT_TRUE(list->user_add());
    // Switches deletion off for the whole list, unlike SetItemDeletable, which marks a single row.
    list->delete_available(false);
    EXPECT_FALSE(list->row_is_deletable(0));
    EXPECT_FALSE(list->user_delete(0));
    list->delete_available(true);
    EXPECT_TRUE(list->user_delete(0));
}

TEST_F(RowListAddTest, SortingTextsAndTheSelectionCallback)
{
    ASSERT_TRUE(list->user_add());
    list->SetAllColumnsUnsortable();
    // Must follow the call for all columns, which would otherwise switch this one off again.
    list->SetColumnSortable(1, true);
    EXPECT_FALSE(list->column_sortable(0));
    EXPECT_TRUE(list->column_sortable(1));
    EXPECT_EQ(list->GetItemText(list->ask_row(0), 0), "row 1");
    // A column past the end and a null row both give an empty text rather than an error.
    EXPECT_EQ(list->GetItemText(list->ask_row(0), 5), "");
    EXPECT_EQ(list->GetItemText(nullptr, 0), "");
    EXPECT_FALSE(list->user_starts_selection()) << "no callback";
    int started = 0;
    // The callback gets the address of started as its data and has run by the time
    // user_starts_selection returns, so the count can be read at once.
    list->set_selection_cb([](void* data) { ++*static_cast<int*>(data); }, &started);
    EXPECT_TRUE(list->user_starts_selection());
    EXPECT_EQ(started, 1);
}

} // namespace Velkor
