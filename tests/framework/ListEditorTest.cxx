/*
 * Exercises two list editors, TestDataList and CamList, on top of a host list widget. Tests put
 * rows into the widget, then either notify the list of focus directly or act as the user through
 * the widget's user_ calls. Results are read from the list's own records, from the recorded host
 * calls, and from a shared event log in which test rows note apply, clear and delete. That log
 * outlives a single list, so it is cleared between steps. Deleting a list also releases its widget
 * and rows, and every test must do so before it ends.
 */
#include "HostFixture.hxx"

#include <string>
#include <vector>

#include "artisan/Builder.hxx"
#include "blocks/List.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CamDataList.hxx"
#include "framework/CamUI_CamList.hxx"
#include "framework/CamUI_CamListItem.hxx"
#include "framework/CamUI_TestBareListRow.hxx"
#include "framework/CamUI_TestDataList.hxx"
#include "framework/CamUI_TestListRow.hxx"
#include "kernos/Control.hxx"
#include "kernos/Error.hxx"

namespace Velkor::CamUI {

namespace {

// Fixture that builds both kinds of list and compares the host's live allocations before and after
// each test, so a test that forgets to delete its list fails.
class ListEditorTest : public HostTest {
protected:
    void SetUp() override
    {
        // The base setup runs first and the allocation count is taken last, so whatever the setup
        // itself allocates belongs to the baseline and is not reported as a leak.
        HostTest::SetUp();
        TestListEvents().clear();
        m_allocations = kernos::live_allocations();
    }

    void TearDown() override
    {
        // Checked before the base teardown, which could otherwise change the count that the test
        // left behind.
        EXPECT_EQ(kernos::live_allocations(), m_allocations) << "host memory left allocated";
        HostTest::TearDown();
    }

    // Returns a list already taken through init and post_init. Tests depend on this order, since
    // the widget they fill has to exist by the time they get the list.
    TestDataList* dataList()
    {
        auto* list = create<TestDataList>("Velkor::CamUI::TestDataList");
        list->init(nullptr);
        list->post_init();
        return list;
    }

    // The class is chosen by name, so a test can mix in a row of another class; the default is the
    // row class that writes to the event log.
    UICOMP* row(const char* label, const char* className = "Velkor::CamUI::TestListRow")
    {
        auto* made = create<UICOMP>(className);
        made->set_label(label);
        return made;
    }

    // A CamList owning a two-column widget with the given rows.
    CamList* camList(std::vector<UICOMP*> rows)
    {
        auto* list = create<CamList>("Velkor::CamUI::CamList");
        list->SetCamList(UICOMP_listFactory::Create(nullptr, nullptr, "Rows", 2, nullptr, nullptr, nullptr));
        list->GetCamList()->append(static_cast<int>(rows.size()), nullptr, rows.data());
        return list;
    }

private:
    std::size_t m_allocations = 0;
};

// Rows A, -, B, -, -, C: three live rows in six places.
void fillWithGaps(UICOMP_list* widget, std::vector<UICOMP*>& live)
{
    // A deleted row leaves an empty place and the others keep their numbers, so places 1, 3 and 4
    // can be deleted in turn without adjusting for earlier deletions. The live rows go out through
    // the parameter because a function using ASSERT_TRUE must return void.
    std::vector<UICOMP*> rows;
    for (const char* label : {"A", "x", "B", "y", "z", "C"})
        rows.push_back(UICOMP_labelFactory::Create(label, nullptr));
    widget->append(6, nullptr, rows.data());
    for (int place : {1, 3, 4})
        ASSERT_TRUE(widget->user_delete(place));
    live = {rows[0], rows[2], rows[5]};
}

} // namespace

TEST_F(ListEditorTest, InitBuildsTheTreeAndObservesTheWidget)
{
    auto* list = dataList();
    EXPECT_EQ(standin::count("UICOMP::create_tree"), 1u);
    EXPECT_EQ(standin::calls("UICOMP::create_tree")[0].args, standin::args(list, nullptr, true));
    EXPECT_EQ(list->GetCamList()->reorder_observer(), static_cast<UI::Comp::IReorderObserver*>(list));
    OM_delete_object(list);
}

TEST_F(ListEditorTest, GetItemIndexDiscountsEmptyPlacesBeforeTheRow)
{
    auto* list = dataList();
    std::vector<UICOMP*> live;
    fillWithGaps(list->GetCamList(), live);
    const struct {
        // The index is the row minus the empty places before it. Row 5 has places 1, 3 and 4 empty
        // before it, so 5 - 3 = 2; row 3 has just place 1, so 3 - 1 = 2. An empty place gets an
        // index as well, as row 1 shows. Rows 6 and 9 lie past the six places and come back
        // unchanged.
        int row, index;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 6}, {9, 9}};
    for (const auto& c : cases)
        EXPECT_EQ(list->GetItemIndex(c.row), c.index) << "row " << c.row;
    OM_delete_object(list);
}

// The opposite direction: the argument counts live rows, so 2 reaches C in place 5. A number past
// the last live row, or a negative one, gives null.
TEST_F(ListEditorTest, GetItemSkipsEmptyPlaces)
{
    auto* list = dataList();
    std::vector<UICOMP*> live;
    fillWithGaps(list->GetCamList(), live);
    EXPECT_EQ(list->GetItem(0), live[0]);
    EXPECT_EQ(list->GetItem(1), live[1]);
    EXPECT_EQ(list->GetItem(2), live[2]);
    EXPECT_EQ(list->GetItem(3), nullptr);
    EXPECT_EQ(list->GetItem(-1), nullptr);
    OM_delete_object(list);
}

TEST_F(ListEditorTest, FocusingTheSameRowTwiceSelectsItOnce)
{
    auto* list = dataList();
    UICOMP* rows[] = {UICOMP_labelFactory::Create("A", nullptr), UICOMP_labelFactory::Create("B", nullptr)};
    list->GetCamList()->append(2, nullptr, rows);
    // Five notifications give three selections: the repeat and the loss of focus add nothing,
    // while returning to the first row after the second counts as a new selection.
    list->focus_notify(rows[0], true);
    list->focus_notify(rows[0], true);
    list->focus_notify(rows[0], false);
    list->focus_notify(rows[1], true);
    list->focus_notify(rows[0], true);
    EXPECT_EQ(list->selected, (std::vector<UICOMP*>{rows[0], rows[1], rows[0]}));
    OM_delete_object(list);
}

TEST_F(ListEditorTest, FocusOnAListWithoutSelectionAddsTheDefaultRowOnce)
{
    UIFW_framework framework;
    auto* list = dataList();
    // The dialog is attached before the focus arrives, because the list makes its new row the
    // framework's current component.
    list->attach_dialog(&framework, nullptr);
    UICOMP_list* widget = list->GetCamList();

    list->focus(true);
    ASSERT_EQ(widget->ask_row_count(), 1);
    UICOMP* added = widget->ask_row(0);
    EXPECT_EQ(list->created, 1);
    // One text for each of the three columns: the title goes in the first and the rest stay blank.
    EXPECT_EQ(widget->row_texts(0), (std::vector<std::string>{"##10New", "", ""}));
    EXPECT_EQ(standin::calls("nat110").back().args, "\"##10New\"");
    EXPECT_EQ(framework.GetCurrentComponent(), added);
    // The add button is switched off once the default row is in.
    EXPECT_FALSE(widget->ask_add_button_sensitivity());

    // Selected now: focus makes it current again and adds nothing.
    framework.SetCurrentComponent(nullptr);
    // The current component was cleared just before, so the check after the second focus passes
    // only if that focus sets it again.
    ASSERT_TRUE(widget->user_select(0));
    list->focus(true);
    EXPECT_EQ(widget->ask_row_count(), 1);
    EXPECT_EQ(list->created, 1);
    EXPECT_EQ(framework.GetCurrentComponent(), added);

    list->focus(false);
    EXPECT_EQ(widget->ask_row_count(), 1);
    OM_delete_object(list);
}

// The answer has two meanings: the call that creates the row returns its column count, 3, and
// later calls return the row count, 1. Deleting the row leaves its place behind, so the count
// remains 1 and no second default row is made.
TEST_F(ListEditorTest, EnsureDefaultItemAnswersTheRowsOrTheColumns)
{
    auto* list = dataList();
    EXPECT_EQ(list->EnsureDefaultItem(), 3) << "columns of the new row";
    EXPECT_EQ(list->EnsureDefaultItem(), 1) << "rows already there";
    ASSERT_TRUE(list->GetCamList()->user_delete(0));
    EXPECT_EQ(list->EnsureDefaultItem(), 1) << "an empty place is still a row";
    EXPECT_EQ(list->created, 1);
    OM_delete_object(list);
}

TEST_F(ListEditorTest, NoNewItemLeavesTheListEmpty)
{
    UIFW_framework framework;
    auto* list = dataList();
    list->attach_dialog(&framework, nullptr);
    // When creation yields no item, the answer is 0, no row is appended, the add button stays
    // usable and the current component is not touched.
    list->createNothing = true;
    EXPECT_EQ(list->EnsureDefaultItem(), 0);
    EXPECT_EQ(list->GetCamList()->ask_row_count(), 0);
    EXPECT_TRUE(list->GetCamList()->ask_add_button_sensitivity());
    EXPECT_EQ(standin::count("UIFW_framework::SetCurrentComponent"), 0u);
    OM_delete_object(list);
}

TEST_F(ListEditorTest, MovingTheFocusToAnotherRowAppliesThePreviousRow)
{
    UICOMP* a = row("A");
    UICOMP* b = row("B");
    auto* list = camList({a, b});
    // The first two calls apply nothing, as no other row had the focus. Gaining the focus on B
    // applies A, and the late loss notice for A must not apply it a second time.
    list->focus_notify(a, true);
    list->focus_notify(a, true);
    EXPECT_TRUE(TestListEvents().empty());
    list->focus_notify(b, true);
    list->focus_notify(a, false);
    EXPECT_EQ(TestListEvents(), (std::vector<std::string>{"apply A"}));
    EXPECT_EQ(list->GetCurrentSelection(), b);
    TestListEvents().clear();
    OM_delete_object(list);
}

// A row the user adds becomes the current row as a clicked one does: the
// row that had the focus applies, and the added row applies once the user
// moves on from it.
TEST_F(ListEditorTest, ARowTheUserAddsBecomesCurrentAndAppliesWhenTheFocusLeavesIt)
{
    UICOMP* a = row("A");
    auto* list = camList({a});
    int made = 0;
    // The function is called back with the data pointer given here, so the counter travels through
    // it; the lambda itself captures nothing. The counter also names the row, which is how \"added
    // 1\" gets into the log.
    list->GetCamList()->set_create_fn(
        [](void* data, std::vector<std::string>* texts) -> UICOMP* {
            auto* count = static_cast<int*>(data);
            *texts = {"added"};
            auto* added = static_cast<UICOMP*>(
                OM::ObjectFactory::CreateObject(OM_ask_class_id("Velkor::CamUI::TestListRow"), 1, nullptr));
            added->set_label(("added " + std::to_string(++*count)).c_str());
            return added;
        },
        &made);
    // Row A must hold the focus before the add, otherwise there would be no previous row to apply.
    ASSERT_TRUE(list->GetCamList()->user_select(0));
    ASSERT_TRUE(list->GetCamList()->user_add());
    UICOMP* added = list->GetCamList()->ask_row(1);
    EXPECT_EQ(list->GetCurrentSelection(), added);
    EXPECT_EQ(TestListEvents(), (std::vector<std::string>{"apply A"}));
    ASSERT_TRUE(list->GetCamList()->user_select(0));
    EXPECT_EQ(TestListEvents(), (std::vector<std::string>{"apply A", "apply added 1"}));
    TestListEvents().clear();
    OM_delete_object(list);
}

// The same through the host's clicks on rows: the host takes the focus from
// the row that had it before the clicked row gains it, and the row the
// focus leaves applies.
TEST_F(ListEditorTest, ClickingAnotherRowAppliesTheRowTheFocusLeaves)
{
    UICOMP* a = row("A");
    UICOMP* b = row("B");
    auto* list = camList({a, b});
    // The first click has no earlier row to leave, so the log stays empty until the second click.
    ASSERT_TRUE(list->GetCamList()->user_select(0));
    EXPECT_TRUE(TestListEvents().empty());
    EXPECT_EQ(list->GetCurrentSelection(), a);
    ASSERT_TRUE(list->GetCamList()->user_select(1));
    EXPECT_EQ(TestListEvents(), (std::vector<std::string>{"apply A"}));
    EXPECT_EQ(list->GetCurrentSelection(), b);
    TestListEvents().clear();
    OM_delete_object(list);
}

// A data list follows the rows the user clicks, each click once.
TEST_F(ListEditorTest, ClickedRowsAreSelectedOnceEach)
{
    auto* list = dataList();
    UICOMP* rows[] = {UICOMP_labelFactory::Create("A", nullptr), UICOMP_labelFactory::Create("B", nullptr)};
    list->GetCamList()->append(2, nullptr, rows);
    for (int place : {0, 1, 0})
        ASSERT_TRUE(list->GetCamList()->user_select(place));
    EXPECT_EQ(list->selected, (std::vector<UICOMP*>{rows[0], rows[1], rows[0]}));
    OM_delete_object(list);
}

TEST_F(ListEditorTest, CamListHandlesTheEventsOfItsWidgetOnly)
{
    auto* list = camList({row("A")});
    // The list holds the group as well as the widget, yet an event from the group is left
    // unhandled for others to take.
    list->SetListGroup(UICOMP_groupFactory::Create("Group", 0, nullptr));
    EXPECT_EQ(UIFW_events::Deliver(list->GetCamList()), OM::UpdateHandled);
    EXPECT_EQ(UIFW_events::Deliver(list->GetListGroup()), OM::UpdateNotHandled);
    TestListEvents().clear();
    OM_delete_object(list);
}

TEST_F(ListEditorTest, DestructionDetachesEveryRowBeforeAnyIsDeleted)
{
    auto* builder = host_create<JAX_BUILDER>("Velkor::JAX_BUILDER");
    auto* list = camList({row("A"), row("x"), row("B")});
    list->SetBuilder(builder);
    // A has the focus when the list goes away, and the expected log shows that destruction clears
    // and deletes it without applying it.
    list->focus_notify(list->GetCamList()->ask_row(0), true);
    // Leaves an empty place between A and B, which the destruction has to step over: x appears in
    // neither half of the expected log.
    ASSERT_TRUE(list->GetCamList()->user_delete(1));
    TestListEvents().clear();

    OM_delete_object(list);
    EXPECT_EQ(TestListEvents(), (std::vector<std::string>{"clear A", "clear B", "delete A", "delete B"}));
    // Cleared before the base's destruction, which deletes a component's builder.
    EXPECT_TRUE(OM::registry::is_live(builder));
    OM_delete_object(builder);
}

// The error comes out of the destruction after the list has released all it
// owns; the emptied list is then deleted as any other.
TEST_F(ListEditorTest, ARowWithoutClearParentBuildersRaisesWhenItsListIsDestroyed)
{
    auto* builder = host_create<JAX_BUILDER>("Velkor::JAX_BUILDER");
    // The bare row sits in the middle, so \"clear B\" in the log proves that the loop goes on
    // after the row that raises.
    auto* list = camList({row("A"), row("bare", "Velkor::CamUI::TestBareListRow"), row("B")});
    list->SetBuilder(builder);
    list->SetListGroup(UICOMP_groupFactory::Create("Group", 0, nullptr));
    const std::size_t before = OM::registry::live_objects();

    try {
        // Calls destroy directly rather than deleting the list, so the object is still there to be
        // inspected after the error is caught.
        list->destroy();
        ADD_FAILURE() << "no error";
    } catch (const Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 580203);
        const std::string message = error.askSyslogMessage();
        // Searching backwards from position 0 tests for a prefix. The text between this beginning
        // and the class name at the end is left unchecked.
        EXPECT_EQ(message.rfind("Attempt to invoke abstract method CamListItem::ClearParentBuilders on &", 0), 0u)
            << message;
        EXPECT_TRUE(message.ends_with(" of class Velkor::CamUI::TestBareListRow")) << message;
    }
    EXPECT_EQ(TestListEvents(),
              (std::vector<std::string>{"clear A", "clear B", "delete A", "delete bare", "delete B"}));
    // Five objects go: the widget, the group and three rows. The list and the builder are still
    // counted as live at this point.
    EXPECT_EQ(OM::registry::live_objects(), before - 5) << "widget, group and rows released";
    EXPECT_EQ(list->GetCamList(), nullptr);
    EXPECT_EQ(list->GetBuilder(), nullptr);
    EXPECT_TRUE(OM::registry::is_live(builder));

    // With no rows left there is nothing to raise, so this second pass through destruction must
    // finish without an error.
    OM_delete_object(list);
    OM_delete_object(builder);
}

} // namespace Velkor::CamUI
