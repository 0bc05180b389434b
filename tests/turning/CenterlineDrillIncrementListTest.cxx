/*
 * Checks that the list of variable drilling increments and its builder stay in step through
 * filling, editing, adding, deleting and refusals. Most tests put entries in a builder, open a
 * small test dialog on it, act through the list widget, then compare column texts, row fields,
 * builder entries and the journal of operations. Refusals are set up beforehand for one operation,
 * so the same action can be seen failing and then working. The builder outlives the dialog, which
 * lets a test reopen the list on what is left. The last fixture repeats the main steps in the full
 * drilling dialog.
 */
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "JournalLog.hxx"
#include "ListRows.hxx"
#include "TurningFixture.hxx"
#include "artisan/CenterlineDrillTurningBuilder.hxx"
#include "artisan/CenterlineDrillIncrementBuilder.hxx"
#include "blocks/List.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/Control.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "testsupport/CamUI_CenterlineDrillIncrementTestDialog.hxx"
#include "tools/CamUI_ListBuilderEdits.hxx"
#include "turning/CamUI_CenterlineDrillVariableIncrement.hxx"
#include "turning/CamUI_CenterlineDrillTurning.hxx"
#include "turning/CamUI_CenterlineDrillVariableIncrementList.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* CenterlineJournal = "CAM.CenterlineDrillVariableIncrementBuilder";
// The tests refuse operations with this code, and openList gives it a message text, so a shown
// refusal can be recognized by its words.
constexpr int CenterlineRefusal = 3780121;
using CenterlineEntries = std::vector<std::pair<int, double>>;

} // namespace

// The list inside a dialog that places it at an item of its own, on a
// variable increment builder of the operation's parameter object.
class CenterlineDrillIncrementListTest : public TurningTest {
protected:
    // The base class goes first because it provides m_param. The dialog is opened by class name
    // and item numbers alone, so the builder reaches it through the static UseBuilder, which must
    // be set before openList.
    void SetUp() override
    {
        TurningTest::SetUp();
        m_increments = host_create<Velkor::CamBuilder::CenterlineDrillVariableIncrementBuilder>(
            "Velkor::CamBuilder::CenterlineDrillVariableIncrementBuilder");
        m_increments->SetParamObject(m_param);
        CenterlineDrillIncrementTestDialog::UseBuilder(m_increments);
    }

    // The order matters: the session with the dialog ends first, while the builder its list works
    // on still exists. Then the static pointer is cleared, so that it does not outlast the
    // builder, and the builder is deleted before the base class cleans up.
    void TearDown() override
    {
        m_session.reset();
        CenterlineDrillIncrementTestDialog::UseBuilder(nullptr);
        OM_delete_object(m_increments);
        TurningTest::TearDown();
    }

    // Adds the given entries to those the builder already holds and does not clear it, so a second
    // call in a test continues from the first. The entries and the selected index are in place
    // before the dialog opens, because the list fills from them.
    void openList(const CenterlineEntries& entries = {}, int selected = 0)
    {
        for (const auto& [cuts, increment] : entries)
            m_increments->AddEntry(cuts, increment);
        m_increments->SetSelectedVariableIncrementItem(selected);
        open({1010, 1020, CenterlineDrillIncrementTestDialog::IncrementListItem, 1015, 1011},
             "Velkor::CamUI::CenterlineDrillIncrementTestDialog");
        // A fatal assertion in a helper leaves only the helper; the calling test goes on after it.
        ASSERT_NE(list(), nullptr);
        ASSERT_NE(rows(), nullptr);
        // The calls made while opening are dropped here, so the tests can compare the whole
        // journal. The message text is set afterwards, out of reach of the reset.
        standin::reset();
        kernos::set_fail_message(CenterlineRefusal, "The increment must be positive");
    }

    // Asks the current session's dialog on every call instead of keeping a pointer, so it stays
    // right when a test closes the session and opens the list again. It needs an open session.
    CenterlineDrillVariableIncrementList* list() const
    {
        return static_cast<CenterlineDrillIncrementTestDialog*>(m_session->dialog())->GetIncrementList();
    }
    Velkor::UICOMP_list* rows() const { return list()->GetCamList(); }
    // Gives null when the item at this index is of another type.
    CenterlineDrillVariableIncrement* row(int index) const
    {
        return dynamic_cast<CenterlineDrillVariableIncrement*>(list()->GetItem(index));
    }

    CenterlineEntries held() const
    {
        CenterlineEntries entries;
        for (const auto& entry : m_increments->entries())
            entries.emplace_back(entry.cuts, entry.increment);
        return entries;
    }

    // Each live row as "cuts increment" from its column texts, and from its fields.
    std::vector<std::string> shown() const { return list_rows::pairs(rows()); }
    // Reads the values the rows themselves hold, which are what an edit sends to the builder, so a
    // row with right texts but stale fields is noticed. An untouched New row gives "0 0.000000".
    std::vector<std::string> fields() const
    {
        std::vector<std::string> texts;
        for (int at = 0; at < list()->GetItemCount(); ++at) {
            int cuts = 0;
            double increment = 0.0;
            row(at)->GetValues(&cuts, &increment);
            texts.push_back(list_rows::pairText(cuts, increment));
        }
        return texts;
    }
    // Uses the same pairText as fields(), so both sides of the comparison are rounded and spelled
    // alike.
    std::vector<std::string> heldTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& [cuts, increment] : held())
            texts.push_back(list_rows::pairText(cuts, increment));
        return texts;
    }

    // Texts and fields of every row show the builder's entries, in its order.
    void expectInStep() const
    {
        EXPECT_EQ(shown(), heldTexts());
        EXPECT_EQ(fields(), heldTexts());
    }

    std::vector<std::string> journal() const { return journal_log::journal(std::string(CenterlineJournal) + " "); }
    // The journal line expected for an operation on this builder. For example, call(3, "1, 2,
    // 0.75") is the replacement of entry 1 by 2 cuts at an increment of 0.75.
    std::string call(int operation, const std::string& arguments) const
    {
        return journal_log::call(CenterlineJournal, operation, m_increments, arguments);
    }

    // The "Input Validation" dialogs shown, each with its text.
    static std::vector<std::string> validations()
    {
        std::vector<std::string> shownDialogs;
        for (const auto& entry : standin::calls("mtErrorDialog"))
            shownDialogs.push_back(entry.args);
        return shownDialogs;
    }
    static std::vector<std::string> refusalShown()
    {
        return {"\"Input Validation\", \"The increment must be positive\", 1, 0"};
    }

    // Created in SetUp and deleted in TearDown by this fixture; closing the dialog leaves it and
    // its entries in place.
    Velkor::CamBuilder::CenterlineDrillVariableIncrementBuilder* m_increments = nullptr;
};

// ---- the stand-in builder ----------------------------------------------------

TEST_F(CenterlineDrillIncrementListTest, TheBuilderChangesItsEntriesOnlyThroughItsOperations)
{
    // No dialog is opened here: the other tests rely on this builder's answers, so its operations
    // are checked directly. The steps share one builder, and each starts from the entries the step
    // before it left.
    m_increments->AddEntry(1, 1.0);
    const struct {
        const char* why;
        // Operation 2 appends cuts and increment, 3 replaces the entry at an index, and 4 deletes
        // the entry at an index.
        int operation;
        std::initializer_list<Velkor::JAM::Argument> arguments;
        int refusal;
        int answer;
        CenterlineEntries after;
    } steps[] = {
        {"append", 2, {2, 0.5}, 0, 0, {{1, 1.0}, {2, 0.5}}},
        {"refused append", 2, {3, 0.5}, 43, 43, {{1, 1.0}, {2, 0.5}}},
        {"replace", 3, {0, 4, 1.5}, 0, 0, {{4, 1.5}, {2, 0.5}}},
        {"replace outside", 3, {2, 4, 1.5}, 0, 2, {{4, 1.5}, {2, 0.5}}},
        {"replace without increment", 3, {0, 4}, 0, 2, {{4, 1.5}, {2, 0.5}}},
        {"delete outside", 4, {-1}, 0, 2, {{4, 1.5}, {2, 0.5}}},
        {"delete", 4, {0}, 0, 0, {{2, 0.5}}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.why);
        // The last argument limits the refusal to one call, so it cannot spill over into the
        // following steps.
        if (step.refusal)
            scribe::refuse(CenterlineJournal, step.operation, step.refusal, 1);
        EXPECT_EQ(JournalListOperation(CenterlineJournal, m_increments, step.operation, step.arguments), step.answer);
        EXPECT_EQ(held(), step.after);
    }
    int cuts = 0;
    double increment = 0.0;
    // Only {2, 0.5} is left, at index 0, so index 1 has no entry to give.
    EXPECT_FALSE(m_increments->GetVariableIncrementItem(1, &cuts, &increment));
    int written[1] = {};
    // Either output array may be null; here only the cuts are asked for, with room for one.
    EXPECT_EQ(m_increments->GetVariableIncrementItems(written, nullptr, 1), 1);
    EXPECT_EQ(written[0], 2);
}

// ---- filling the list --------------------------------------------------------

TEST_F(CenterlineDrillIncrementListTest, TheListShowsTheEntriesAndClampsTheSelectedIndex)
{
    const struct {
        int selected;
        int clamped;
    } cases[] = {{9, 2}, {-1, 0}, {1, 1}};
    // With three entries the valid indexes are 0 to 2: 9 comes down to 2, -1 goes up to 0, and 1
    // stays.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        m_session.reset();
        // The cases share one builder, so it is emptied from the front before the three entries go
        // in again.
        while (m_increments->GetNumberOfVariableIncrementItems() > 0)
            ASSERT_TRUE(m_increments->DeleteEntry(0));
        m_increments->AddEntry(3, 0.5);
        m_increments->AddEntry(2, 0.25);
        m_increments->AddEntry(1, 0.125);
        m_increments->SetSelectedVariableIncrementItem(c.selected);
        // The list is made without a dialog, so the test deletes it itself. Creating it is enough
        // to write the clamped index back to the builder.
        auto* made = CenterlineDrillVariableIncrementListFactory::Create(m_increments);
        EXPECT_EQ(m_increments->GetSelectedVariableIncrementItem(), c.clamped);
        ASSERT_NE(made->GetCamList(), nullptr);
        EXPECT_EQ(list_rows::column(made->GetCamList(), 0), (std::vector<std::string>{"3", "2", "1"}));
        EXPECT_EQ(list_rows::column(made->GetCamList(), 1),
                  (std::vector<std::string>{"0.500000", "0.250000", "0.125000"}));
        OM_delete_object(made);
    }
}

TEST_F(CenterlineDrillIncrementListTest, TheDialogShowsTheListLaidOutAndSelectsTheFirstRow)
{
    // The builder starts with entry 1 selected, yet opening the dialog selects row 0 and sets the
    // builder's index to 0 as well.
    openList({{3, 0.5}, {2, 0.25}}, 1);
    expectInStep();
    EXPECT_EQ(rows()->column_titles(), (std::vector<std::string>{"Number of Cuts", "Increment"}));
    EXPECT_EQ(rows()->application_id(), "CenterlineDrillVariableIncrementList::CenterlineDrillVariableIncrementList");
    EXPECT_EQ(rows()->first_column_width(), 85);
    EXPECT_EQ(rows()->default_column_width(), 100);
    EXPECT_EQ(std::make_pair(rows()->width(), rows()->height()), std::make_pair(210, 100));
    EXPECT_TRUE(rows()->value_only_layout());
    EXPECT_TRUE(rows()->ask_list_expanded_state());
    EXPECT_FALSE(rows()->shows_move_buttons());
    EXPECT_TRUE(rows()->ask_add_button_sensitivity());
    EXPECT_FALSE(rows()->add_is_default_action());
    EXPECT_EQ(rows()->selected_index(), 0);
    EXPECT_EQ(m_increments->GetSelectedVariableIncrementItem(), 0);
    // Focusing the second row selects its entry in the builder.
    list_rows::select(rows(), 1);
    // Selecting in the widget is not enough here: the focus notification is what carries the row's
    // index to the builder. The empty journal shows that a change of selection is not a journalled
    // operation.
    list()->focus_notify(row(1), true);
    EXPECT_EQ(m_increments->GetSelectedVariableIncrementItem(), 1);
    EXPECT_EQ(journal(), std::vector<std::string>{});
}

TEST_F(CenterlineDrillIncrementListTest, ABuilderWithoutItsParameterObjectLeavesTheListEmpty)
{
    // Creation still returns a list object that has to be deleted, but one with neither widget nor
    // builder, so callers have to check GetCamList() before using it.
    m_increments->SetParamObject(nullptr);
    m_increments->AddEntry(3, 0.5);
    auto* made = CenterlineDrillVariableIncrementListFactory::Create(m_increments);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetCamList(), nullptr);
    EXPECT_EQ(made->GetCompBuilder(), nullptr);
    OM_delete_object(made);
}

// ---- the New row of an empty builder -----------------------------------------

TEST_F(CenterlineDrillIncrementListTest, TheNewRowOfAnEmptyBuilderAppendsTheFirstEntry)
{
    openList();
    list()->focus(true);
    EXPECT_EQ(list_rows::column(rows(), 0), std::vector<std::string>{"##10New"});
    EXPECT_FALSE(rows()->ask_add_button_sensitivity());
    // The first edit turns the New row into entry 0 by an append, with the increment still 0. From
    // then on the row has an index, so the second edit is a replacement that sends both values.
    list_rows::edit(rows(), 0, "Number of Cuts", "3");
    EXPECT_EQ(journal(), std::vector<std::string>{call(2, "3, 0")});
    EXPECT_EQ(held(), (CenterlineEntries{{3, 0.0}}));
    EXPECT_TRUE(rows()->ask_add_button_sensitivity());
    list_rows::edit(rows(), 0, "Increment", "0.5");
    EXPECT_EQ(journal().back(), call(3, "0, 3, 0.5"));
    EXPECT_EQ(shown(), std::vector<std::string>{"3 0.500000"});
    expectInStep();
}

// A refused first entry leaves the builder empty and the New row as it was.
TEST_F(CenterlineDrillIncrementListTest, ARefusedFirstEntryKeepsTheNewRow)
{
    openList();
    list()->focus(true);
    scribe::refuse(CenterlineJournal, 2, CenterlineRefusal, 1);
    list_rows::edit(rows(), 0, "Number of Cuts", "3");
    EXPECT_EQ(validations(), refusalShown());
    EXPECT_EQ(held(), CenterlineEntries{});
    EXPECT_EQ(list_rows::column(rows(), 0), std::vector<std::string>{"##10New"});
    // The typed 3 is gone from the row's fields too; had it stayed, the next edit would send it
    // along.
    EXPECT_EQ(fields(), std::vector<std::string>{"0 0.000000"});
    EXPECT_FALSE(rows()->ask_add_button_sensitivity()) << "a copy of the New row would have no row of its own";
}

// ---- editing -----------------------------------------------------------------

TEST_F(CenterlineDrillIncrementListTest, AnEditReplacesItsEntry)
{
    openList({{3, 0.5}, {2, 0.25}});
    list_rows::edit(rows(), 1, "Increment", "0.75");
    // An edit sends the whole entry: index 1, the unchanged 2 cuts and the new increment.
    EXPECT_EQ(journal(), std::vector<std::string>{call(3, "1, 2, 0.75")});
    EXPECT_EQ(held(), (CenterlineEntries{{3, 0.5}, {2, 0.75}}));
    expectInStep();
    EXPECT_EQ(validations(), std::vector<std::string>{});
}

// The refusal is shown with the host's text, the edit is not handled and the
// row's fields and texts show the entry the builder kept, so that the next
// edit does not send the refused value.
TEST_F(CenterlineDrillIncrementListTest, ARefusedEditShowsTheBuildersEntryAgain)
{
    openList({{3, 0.5}, {2, 0.25}});
    scribe::refuse(CenterlineJournal, 3, CenterlineRefusal, 1);
    list_rows::edit(rows(), 1, "Increment", "-1");
    EXPECT_EQ(validations(), refusalShown());
    // The message text is looked up by the code that the refused operation returned.
    EXPECT_EQ(standin::calls("ERROR_ask_fail_message").back().args, std::to_string(CenterlineRefusal));
    EXPECT_EQ(held(), (CenterlineEntries{{3, 0.5}, {2, 0.25}}));
    expectInStep();
    list_rows::edit(rows(), 1, "Number of Cuts", "4");
    // The increment sent is 0.25 and not the refused -1, which proves that the field was restored
    // and not only the text. The refusal counted for one call, so this edit goes through.
    EXPECT_EQ(journal().back(), call(3, "1, 4, 0.25"));
    expectInStep();
}

// Raised, the same: the row shows the entry the builder kept, and the error
// goes on to the host, which reports it itself.
TEST_F(CenterlineDrillIncrementListTest, ARaisedEditShowsTheBuildersEntryAgain)
{
    openList({{3, 0.5}, {2, 0.25}});
    scribe::refuse(CenterlineJournal, 3, CenterlineRefusal, 1, scribe::Refusal::Raise);
    std::string problem;
    // user_edit is called directly so that the exception arrives at this check. No validation
    // dialog may appear, since the error is left to the caller.
    EXPECT_THROW(rows()->user_edit(list_rows::placeOf(rows(), 1), "Increment", "-1", problem),
                 Velkor::Error::Exception);
    EXPECT_EQ(validations(), std::vector<std::string>{});
    EXPECT_EQ(held(), (CenterlineEntries{{3, 0.5}, {2, 0.25}}));
    expectInStep();
}

// ---- Add -----------------------------------------------------------------------

// The builder appends the copy: the row goes to the end too, selected.
TEST_F(CenterlineDrillIncrementListTest, AddAppendsACopyOfTheSelectedRow)
{
    openList({{3, 0.5}, {2, 0.25}, {1, 0.125}});
    list_rows::select(rows(), 0);
    ASSERT_TRUE(rows()->user_add());
    EXPECT_EQ(journal(), std::vector<std::string>{call(2, "3, 0.5")});
    EXPECT_EQ(held(), (CenterlineEntries{{3, 0.5}, {2, 0.25}, {1, 0.125}, {3, 0.5}}));
    expectInStep();
    // The copy of row 0 stands at index 3, after the two other entries, and the builder's selected
    // index follows it.
    EXPECT_EQ(m_increments->GetSelectedVariableIncrementItem(), 3);
    list_rows::edit(rows(), 3, "Number of Cuts", "7");
    // Only the copy changes to 7 cuts; the entry it was made from keeps its 3, as expectInStep and
    // the separate index show.
    EXPECT_EQ(held().back(), (std::pair<int, double>{7, 0.5}));
    expectInStep();
}

TEST_F(CenterlineDrillIncrementListTest, AddWithNoRowSelectedDoesNothing)
{
    openList({{3, 0.5}});
    rows()->unselect_all();
    // True means that the button could be pressed, not that an entry was added.
    ASSERT_TRUE(rows()->user_add());
    EXPECT_EQ(journal(), std::vector<std::string>{});
    EXPECT_EQ(held(), (CenterlineEntries{{3, 0.5}}));
    expectInStep();
}

TEST_F(CenterlineDrillIncrementListTest, ARefusedAddIsReportedAndAddsNoRow)
{
    openList({{3, 0.5}});
    list_rows::select(rows(), 0);
    scribe::refuse(CenterlineJournal, 2, CenterlineRefusal, 1);
    ASSERT_TRUE(rows()->user_add());
    EXPECT_EQ(validations(), refusalShown());
    EXPECT_EQ(held(), (CenterlineEntries{{3, 0.5}}));
    expectInStep();
    // The refused addition leaves one row, well below six, so Add must stay on for another try.
    EXPECT_TRUE(rows()->ask_add_button_sensitivity());
}

// ---- deleting ----------------------------------------------------------------

TEST_F(CenterlineDrillIncrementListTest, DeletingARowDeletesItsEntryUnlessRefused)
{
    openList({{3, 0.5}, {2, 0.25}, {1, 0.125}});
    ASSERT_TRUE(rows()->user_delete(list_rows::placeOf(rows(), 1)));
    EXPECT_EQ(journal(), std::vector<std::string>{call(4, "1")});
    EXPECT_EQ(held(), (CenterlineEntries{{3, 0.5}, {1, 0.125}}));
    expectInStep();
    // After the deletion {1, 0.125} has moved from index 2 to 1, and the edit has to use the new
    // index.
    list_rows::edit(rows(), 1, "Increment", "4");
    EXPECT_EQ(held(), (CenterlineEntries{{3, 0.5}, {1, 4.0}})) << "the edit after a deletion finds its entry";

    scribe::refuse(CenterlineJournal, 4, CenterlineRefusal, 1);
    // The press answers true here as well; the refusal shows in the dialog and in the entry and
    // row that stay.
    ASSERT_TRUE(rows()->user_delete(list_rows::placeOf(rows(), 0)));
    EXPECT_EQ(validations(), refusalShown());
    EXPECT_EQ(held(), (CenterlineEntries{{3, 0.5}, {1, 4.0}}));
    expectInStep();
}

// ---- six rows at most ----------------------------------------------------------

// Add is offered exactly while the list holds fewer than six rows, and comes
// back at once when a sixth row is deleted.
TEST_F(CenterlineDrillIncrementListTest, AddIsOfferedBelowSixRows)
{
    openList({{1, 0.1}, {2, 0.2}, {3, 0.3}, {4, 0.4}, {5, 0.5}});
    EXPECT_TRUE(rows()->ask_add_button_sensitivity());
    list_rows::select(rows(), 4);
    // Five entries become six and Add goes off, so the next press fails. Deleting one gives five
    // and turns it on again.
    ASSERT_TRUE(rows()->user_add());
    EXPECT_EQ(held().size(), 6u);
    EXPECT_FALSE(rows()->ask_add_button_sensitivity());
    EXPECT_FALSE(rows()->user_add());
    ASSERT_TRUE(rows()->user_delete(list_rows::placeOf(rows(), 0)));
    EXPECT_TRUE(rows()->ask_add_button_sensitivity()) << "without waiting for another event of the list";
    EXPECT_EQ(held().size(), 5u);
    expectInStep();

    // Closing the session keeps the builder's five entries, and openList appends a sixth. The list
    // thus opens full, and the button has to be right without an addition or deletion before it.
    m_session.reset();
    openList({{6, 0.6}});
    EXPECT_EQ(held().size(), 6u);
    EXPECT_FALSE(rows()->ask_add_button_sensitivity()) << "opened on six entries";
}

} // namespace Velkor::CamUI

namespace Velkor::CamUI {

// The list as the centerline drilling dialog places it in its "Chip Removal"
// group, on the operation builder's increment builder.
class CenterlineDrillIncrementsInDialogTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        m_drill = useParameterObject<Velkor::CamBuilder::CenterlineDrillTurningBuilder>(
            "Velkor::CamBuilder::CenterlineDrillTurningBuilder", "CENTERLINE_DRILLING_1", "CENTERLINE_DRILLING",
            "Centerline Drilling", "Velkor::TCDOPR");
        // A break-chip cycle, simulated, with variable increments: the list is shown.
        m_drill->SetProperty("centerline_cycle", 2);
        m_drill->SetProperty("output_option", 1);
        m_drill->SetProperty("chip_removal_increment_type", 1);
    }

    // Kept by the fixture, so that the item list lives on after the test body that fills it.
    std::unique_ptr<ItemList> m_items;
    Velkor::CamBuilder::CenterlineDrillTurningBuilder* m_drill = nullptr;
};

TEST_F(CenterlineDrillIncrementsInDialogTest, TheDialogsListWritesItsBuilderAndReportsRefusals)
{
    // This builder belongs to the operation's builder and is not created by the test, so an entry
    // added here before opening is what the dialog's list shows.
    Velkor::CamBuilder::CenterlineDrillVariableIncrementBuilder* increments = m_drill->GetVariableIncrementBuilder();
    increments->AddEntry(3, 0.5);
    // The empty list is written with its full type because make_unique cannot deduce one from bare
    // braces.
    m_items = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
    m_items->add(4);
    open(*m_items, "Velkor::CamUI::CenterlineDrillTurning");
    auto* dialog = static_cast<CenterlineDrillTurning*>(m_session->dialog());
    CenterlineDrillVariableIncrementList* list = dialog->GetVariableIncrementList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->is_visible());
    Velkor::UICOMP_list* rows = list->GetCamList();
    EXPECT_EQ(list_rows::pairs(rows), std::vector<std::string>{"3 0.500000"});
    standin::reset();
    kernos::set_fail_message(CenterlineRefusal, "The increment must be positive");

    list_rows::edit(rows, 0, "Increment", "0.25");
    list_rows::select(rows, 0);
    ASSERT_TRUE(rows->user_add());
    // Set after the first addition, so that one succeeds and only the second is refused.
    scribe::refuse(CenterlineJournal, 2, CenterlineRefusal, 1);
    list_rows::select(rows, 1);
    ASSERT_TRUE(rows->user_add());
    // The refused addition is journalled like the others: three calls, but only two entries and
    // two rows. The edit came first, so both additions carry the new increment 0.25.
    EXPECT_EQ(journal_log::journal(std::string(CenterlineJournal) + " "),
              (std::vector<std::string>{journal_log::call(CenterlineJournal, 3, increments, "0, 3, 0.25"),
                                        journal_log::call(CenterlineJournal, 2, increments, "3, 0.25"),
                                        journal_log::call(CenterlineJournal, 2, increments, "3, 0.25")}));
    ASSERT_EQ(increments->entries().size(), 2u);
    EXPECT_EQ(list_rows::pairs(rows), (std::vector<std::string>{"3 0.250000", "3 0.250000"}));
    EXPECT_EQ(standin::count("mtErrorDialog"), 1u);
}

} // namespace Velkor::CamUI
