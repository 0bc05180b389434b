/*
 * Drives the finish passes list the way a user would, by editing, adding, deleting and focusing
 * rows, and compares what the builder holds, what the rows' fields hold, what the list displays
 * and what was journalled. One fixture opens the list in a small test dialog on a builder of its
 * own; another opens it inside the thread turning dialog, on the builder that belongs to the
 * cutting parameters. The recorded calls are cleared after opening, so the journal checks see the
 * test's own actions. Sessions close before the builders they show are deleted.
 */
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "JournalLog.hxx"
#include "ListRows.hxx"
#include "TurningFixture.hxx"
#include "artisan/ThreadTurningBuilder.hxx"
#include "artisan/TurnThreadFinishPassesBuilder.hxx"
#include "blocks/List.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "testsupport/CamUI_ThreadFinishPassesTestDialog.hxx"
#include "tools/CamUI_ListBuilderEdits.hxx"
#include "turning/CamUI_ThreadTurning.hxx"
#include "turning/CamUI_TurnThreadFinishPasses.hxx"
#include "turning/CamUI_TurnThreadFinishPassesList.hxx"

namespace Velkor::CamUI {

namespace {

// The same name arms refusals and selects journal records. Its operations are 1 to append an
// entry, 2 to replace one and 3 to delete one.
constexpr const char* FinishPassesJournal = "CAM.TurnThreadFinishPassesBuilder";
// An armed refusal makes the operation answer with this code, and the code then leads the text of
// the error shown to the user.
constexpr int FinishPassesRefusal = 3780123;
using FinishPassesEntries = std::vector<std::pair<int, double>>;

} // namespace

// The list inside a dialog that places it at an item of its own, on a
// finish passes builder of the operation's parameter object.
class ThreadFinishPassesListTest : public TurningTest {
protected:
    // The parameter object has to be set before a dialog is opened, since a list made on a builder
    // without one stays empty. The dialog is opened by its class name, so the builder reaches it
    // through the static UseBuilder.
    void SetUp() override
    {
        TurningTest::SetUp();
        m_passes = host_create<Velkor::CamBuilder::TurnThreadFinishPassesBuilder>(
            "Velkor::CamBuilder::TurnThreadFinishPassesBuilder");
        m_passes->SetParamObject(m_param);
        m_passes->SetEntryLimit(4);
        ThreadFinishPassesTestDialog::UseBuilder(m_passes);
    }

    // The session goes first because its dialog shows m_passes. The test dialog's static pointer
    // is cleared next, so that it does not outlast the builder deleted after it.
    void TearDown() override
    {
        m_session.reset();
        ThreadFinishPassesTestDialog::UseBuilder(nullptr);
        OM_delete_object(m_passes);
        TurningTest::TearDown();
    }

    // Adds to whatever the builder already holds, so a test that reopens with a known content must
    // empty the builder first. The entries go in before the dialog opens, because the rows are
    // made from them then. It returns void, as the ASSERT macros require.
    void openList(const FinishPassesEntries& entries = {})
    {
        for (const auto& [passes, increment] : entries)
            m_passes->AddEntry(passes, increment);
        open({1010, 1020, ThreadFinishPassesTestDialog::FinishPassesListItem, 1015, 1011},
             "Velkor::CamUI::ThreadFinishPassesTestDialog");
        ASSERT_NE(list(), nullptr);
        ASSERT_NE(rows(), nullptr);
        // Drops the calls recorded while the dialog opened, so that a test can compare the whole
        // journal with its own actions.
        standin::reset();
    }

    // Asks the session anew on each call, so the answer belongs to the dialog open at that moment.
    // The cast holds for dialogs opened through openList.
    TurnThreadFinishPassesList* list() const
    {
        return static_cast<ThreadFinishPassesTestDialog*>(m_session->dialog())->GetFinishPassesList();
    }
    Velkor::UICOMP_list* rows() const { return list()->GetCamList(); }
    // Gives null when the item at the index is not a finish passes row.
    TurnThreadFinishPasses* row(int index) const { return dynamic_cast<TurnThreadFinishPasses*>(list()->GetItem(index)); }

    // The builder keeps an entry as a row of doubles, the number of passes in column 0 and the
    // increment in column 1. The first is cast back to int, so {2.0, 0.05} becomes the pair 2 and
    // 0.05.
    FinishPassesEntries held() const
    {
        FinishPassesEntries entries;
        for (const auto& entry : m_passes->rows())
            entries.emplace_back(static_cast<int>(entry.at(0)), entry.at(1));
        return entries;
    }
    // Formats the entries with the same pairText as fields(), so that both can be compared as
    // texts such as "2 0.050000".
    std::vector<std::string> heldTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& [passes, increment] : held())
            texts.push_back(list_rows::pairText(passes, increment));
        return texts;
    }
    // Reads the values stored in the row objects, not the texts on display. The New row of an
    // empty builder gives "0 0.000000" here.
    std::vector<std::string> fields() const
    {
        std::vector<std::string> texts;
        for (int at = 0; at < list()->GetItemCount(); ++at) {
            int passes = 0;
            double increment = 0.0;
            row(at)->GetValues(&passes, &increment);
            texts.push_back(list_rows::pairText(passes, increment));
        }
        return texts;
    }
    // Texts and fields of every row show the builder's entries, in its order.
    void expectInStep() const
    {
        // Texts and fields are compared separately because one can go stale without the other: the
        // user sees the texts, while the next edit sends the fields.
        EXPECT_EQ(list_rows::pairs(rows()), heldTexts());
        EXPECT_EQ(fields(), heldTexts());
    }

    // The space ends the name, so that records of another journal name that merely begins with the
    // same text stay out.
    std::vector<std::string> journal() const { return journal_log::journal(std::string(FinishPassesJournal) + " "); }
    // The expected record of an operation on m_passes. For a replace, "1, 2, 0.75" means entry 1,
    // two passes, increment 0.75.
    std::string call(int operation, const std::string& arguments) const
    {
        return journal_log::call(FinishPassesJournal, operation, m_passes, arguments);
    }
    // Holds one text, so comparing the reported errors with it also shows that the refusal was
    // reported just once.
    static std::vector<std::string> refusalReported()
    {
        return {std::to_string(FinishPassesRefusal) + ", \"\", 0"};
    }

    // Created in SetUp and deleted in TearDown; the dialog and its list borrow it.
    Velkor::CamBuilder::TurnThreadFinishPassesBuilder* m_passes = nullptr;
};

// ---- the stand-in builder ----------------------------------------------------

TEST_F(ThreadFinishPassesListTest, TheBuilderChangesItsEntriesOnlyThroughItsOperations)
{
    // No dialog is opened here: the operations run straight on the builder, starting from one
    // entry and a limit of three.
    m_passes->AddEntry(1, 1.0);
    m_passes->SetEntryLimit(3);
    // An append takes passes and increment, a replace puts the index before them, and a delete
    // takes the index alone. The answer is 0 when done, 2 for too few arguments, an index outside
    // the entries or a full builder, and the refusal's own code when refused.
    const struct {
        const char* why;
        int operation;
        std::initializer_list<Velkor::JAM::Argument> arguments;
        int refusal;
        int answer;
        FinishPassesEntries after;
    } steps[] = {
        {"append", 1, {2, 0.5}, 0, 0, {{1, 1.0}, {2, 0.5}}},
        {"refused append", 1, {3, 0.5}, 43, 43, {{1, 1.0}, {2, 0.5}}},
        {"append without increment", 1, {3}, 0, 2, {{1, 1.0}, {2, 0.5}}},
        {"append to the limit", 1, {3, 0.25}, 0, 0, {{1, 1.0}, {2, 0.5}, {3, 0.25}}},
        {"append beyond the limit", 1, {4, 0.25}, 0, 2, {{1, 1.0}, {2, 0.5}, {3, 0.25}}},
        {"replace", 2, {0, 4, 1.5}, 0, 0, {{4, 1.5}, {2, 0.5}, {3, 0.25}}},
        {"refused replace", 2, {0, 5, 1.5}, 44, 44, {{4, 1.5}, {2, 0.5}, {3, 0.25}}},
        {"replace outside", 2, {3, 4, 1.5}, 0, 2, {{4, 1.5}, {2, 0.5}, {3, 0.25}}},
        {"delete outside", 3, {-1}, 0, 2, {{4, 1.5}, {2, 0.5}, {3, 0.25}}},
        {"refused delete", 3, {0}, 45, 45, {{4, 1.5}, {2, 0.5}, {3, 0.25}}},
        {"delete", 3, {1}, 0, 0, {{4, 1.5}, {3, 0.25}}},
    };
    // The steps build on each other: an entry list in "after" is the starting point of the next
    // step. The append beyond the limit, for instance, needs the three entries the step before it
    // left.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.why);
        if (step.refusal)
            scribe::refuse(FinishPassesJournal, step.operation, step.refusal, 1);
        EXPECT_EQ(JournalListOperation(FinishPassesJournal, m_passes, step.operation, step.arguments), step.answer);
        // Checked after failures as well, since an operation that answers anything but 0 must
        // leave the entries as they were.
        EXPECT_EQ(held(), step.after);
    }
    // GetEntries hands out two parallel arrays that the caller releases with SM_free.
    int* passes = nullptr;
    double* increments = nullptr;
    ASSERT_EQ(m_passes->GetEntries(&passes, &increments), 2);
    EXPECT_EQ(std::make_pair(passes[1], increments[1]), std::make_pair(3, 0.25));
    SM_free(passes);
    SM_free(increments);
    EXPECT_EQ(m_passes->GetNumberOfPasses(0), 4);
    // Two entries remain, so index 2 is the first one outside, and reading it throws.
    EXPECT_ANY_THROW(m_passes->GetIncrement(2));
}

// ---- filling the list --------------------------------------------------------

TEST_F(ThreadFinishPassesListTest, TheDialogShowsTheEntriesLaidOutAndSelectsTheFirstRow)
{
    // A selection other than the first is set beforehand, so that the later check for 0 shows that
    // opening the dialog moved it.
    m_passes->SetSelectedTurnThreadFinishPasses(1);
    openList({{2, 0.05}, {1, 0.025}});
    // Compared with literal texts once, since expectInStep formats both of its sides itself.
    EXPECT_EQ(list_rows::pairs(rows()), (std::vector<std::string>{"2 0.050000", "1 0.025000"}));
    expectInStep();
    EXPECT_EQ(rows()->column_titles(), (std::vector<std::string>{"Number of Passes", "Increment"}));
    EXPECT_EQ(rows()->application_id(), "TurnThreadFinishPassesList::finishPassesList");
    EXPECT_EQ(std::string(rows()->ask_title()), "##04Finish Passes");
    EXPECT_TRUE(rows()->ask_with_group());
    EXPECT_EQ(rows()->first_column_width(), 50);
    EXPECT_EQ(rows()->default_column_width(), 100);
    EXPECT_EQ(std::make_pair(rows()->width(), rows()->height()), std::make_pair(210, 100));
    EXPECT_TRUE(rows()->value_only_layout());
    EXPECT_TRUE(rows()->ask_list_expanded_state());
    EXPECT_FALSE(rows()->column_sortable(0));
    EXPECT_FALSE(rows()->shows_move_buttons());
    // Two rows lie below the limit of 4 less one, so Add is offered.
    EXPECT_TRUE(rows()->ask_add_button_sensitivity());
    EXPECT_EQ(rows()->selected_index(), 0);
    EXPECT_EQ(m_passes->GetSelectedTurnThreadFinishPasses(), 0);
    // Focusing the second row selects its entry and shows what the builder holds.
    ASSERT_TRUE(m_passes->ReplaceRow(1, {5.0, 0.5}));
    list_rows::select(rows(), 1);
    // The builder was changed behind the list just before. Taking the focus makes the row read its
    // entry again, so its fields go from 1 and 0.025 to 5 and 0.5.
    list()->focus_notify(row(1), true);
    EXPECT_EQ(m_passes->GetSelectedTurnThreadFinishPasses(), 1);
    EXPECT_EQ(row(1)->GetFinishPassesBuilder(), m_passes);
    EXPECT_EQ(fields(), (std::vector<std::string>{"2 0.050000", "5 0.500000"}));
    // Opening, selecting and focusing send no journalled operation.
    EXPECT_EQ(journal(), std::vector<std::string>{});
}

// The builder is given an entry, so the list's emptiness comes from the absent parameter object.
// The factory still returns an object, but its list and its builder are null, and callers have to
// allow for that. The test made the list itself and therefore deletes it.
TEST_F(ThreadFinishPassesListTest, ABuilderWithoutItsParameterObjectLeavesTheListEmpty)
{
    m_passes->SetParamObject(nullptr);
    m_passes->AddEntry(3, 0.5);
    auto* made = TurnThreadFinishPassesListFactory::Create(m_passes);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetCamList(), nullptr);
    EXPECT_EQ(made->GetCompBuilder(), nullptr);
    OM_delete_object(made);
}

// ---- the New row of an empty builder -----------------------------------------

TEST_F(ThreadFinishPassesListTest, TheNewRowOfAnEmptyBuilderAppendsTheFirstEntry)
{
    // With no entries the list shows a single New row once focused. That row stands for no entry
    // yet, which is why Add is off.
    openList();
    list()->focus(true);
    EXPECT_EQ(list_rows::column(rows(), 0), std::vector<std::string>{"##10New"});
    EXPECT_FALSE(rows()->ask_add_button_sensitivity());

    // A refused first append must leave the row as New with zero values, ready for another try.
    scribe::refuse(FinishPassesJournal, 1, FinishPassesRefusal, 1);
    list_rows::edit(rows(), 0, "Number of Passes", "3");
    EXPECT_EQ(list_rows::reportedErrors(), refusalReported());
    EXPECT_EQ(held(), FinishPassesEntries{});
    EXPECT_EQ(list_rows::column(rows(), 0), std::vector<std::string>{"##10New"});
    EXPECT_EQ(fields(), std::vector<std::string>{"0 0.000000"});
    EXPECT_FALSE(rows()->ask_add_button_sensitivity());

    list_rows::edit(rows(), 0, "Number of Passes", "2");
    // Typing the number of passes is enough to append: the increment goes along with its initial
    // 0.
    EXPECT_EQ(journal().back(), call(1, "2, 0"));
    EXPECT_EQ(held(), (FinishPassesEntries{{2, 0.0}}));
    EXPECT_TRUE(rows()->ask_add_button_sensitivity());
    EXPECT_EQ(row(0)->GetFinishPassesBuilder(), m_passes);
    // The row now stands for entry 0, so the second value goes out as a replace and not as another
    // append.
    list_rows::edit(rows(), 0, "Increment", "0.05");
    EXPECT_EQ(journal().back(), call(2, "0, 2, 0.05"));
    EXPECT_EQ(list_rows::pairs(rows()), std::vector<std::string>{"2 0.050000"});
    expectInStep();
}

// ---- editing -----------------------------------------------------------------

// A refused change is reported, not handled, and the row's fields and texts
// show the entry the builder kept, so that the next edit sends no refused value.
TEST_F(ThreadFinishPassesListTest, AnEditReplacesItsEntryAndARefusedOneShowsTheBuildersEntry)
{
    openList({{3, 0.5}, {2, 0.25}});
    list_rows::edit(rows(), 1, "Increment", "0.75");
    // A replace sends the whole entry: index 1, the unchanged 2 passes and the new increment. The
    // full journal is compared, so a second write would fail too.
    EXPECT_EQ(journal(), std::vector<std::string>{call(2, "1, 2, 0.75")});
    EXPECT_EQ(held(), (FinishPassesEntries{{3, 0.5}, {2, 0.75}}));
    expectInStep();

    scribe::refuse(FinishPassesJournal, 2, FinishPassesRefusal, 1);
    list_rows::edit(rows(), 1, "Increment", "-1");
    EXPECT_EQ(list_rows::reportedErrors(), refusalReported());
    EXPECT_EQ(held(), (FinishPassesEntries{{3, 0.5}, {2, 0.75}}));
    expectInStep();
    list_rows::edit(rows(), 1, "Number of Passes", "4");
    // The increment sent along is 0.75, the builder's value. Had the row kept the refused -1, this
    // edit would have sent it again.
    EXPECT_EQ(journal().back(), call(2, "1, 4, 0.75"));
    expectInStep();
}

// ---- Add -----------------------------------------------------------------------

// The builder appends the copy: the row goes to the end too, selected.
TEST_F(ThreadFinishPassesListTest, AddAppendsACopyOfTheSelectedRowAndARefusedAddIsReported)
{
    openList({{3, 0.5}, {2, 0.25}});
    list_rows::select(rows(), 0);
    // user_add answers whether the click was taken, not whether the builder accepted the entry. It
    // is true for a refused append and false while Add is off.
    ASSERT_TRUE(rows()->user_add());
    EXPECT_EQ(journal(), std::vector<std::string>{call(1, "3, 0.5")});
    // The copy of entry 0 lands at index 2, behind the second entry, not next to its source.
    EXPECT_EQ(held(), (FinishPassesEntries{{3, 0.5}, {2, 0.25}, {3, 0.5}}));
    expectInStep();
    EXPECT_EQ(m_passes->GetSelectedTurnThreadFinishPasses(), 2);
    EXPECT_EQ(row(2)->GetFinishPassesBuilder(), m_passes);
    // Editing the new row shows that it is tied to entry 2 and not to the one it was copied from.
    list_rows::edit(rows(), 2, "Number of Passes", "7");
    EXPECT_EQ(held().back(), (std::pair<int, double>{7, 0.5}));

    scribe::refuse(FinishPassesJournal, 1, FinishPassesRefusal, 1);
    ASSERT_TRUE(rows()->user_add());
    EXPECT_EQ(list_rows::reportedErrors(), refusalReported());
    EXPECT_EQ(held().size(), 3u);
    expectInStep();

    // Add copies the selected row, so without a selection the click is taken but nothing is
    // appended. That it is taken also shows that the refused Add before it left the button on.
    rows()->unselect_all();
    ASSERT_TRUE(rows()->user_add());
    EXPECT_EQ(held().size(), 3u) << "no row selected: nothing to copy";
}

// ---- deleting ----------------------------------------------------------------

TEST_F(ThreadFinishPassesListTest, DeletingARowDeletesItsEntryUnlessRefused)
{
    openList({{3, 0.5}, {2, 0.25}, {1, 0.125}});
    ASSERT_TRUE(rows()->user_delete(list_rows::placeOf(rows(), 1)));
    EXPECT_EQ(journal(), std::vector<std::string>{call(3, "1")});
    EXPECT_EQ(held(), (FinishPassesEntries{{3, 0.5}, {1, 0.125}}));
    expectInStep();
    // The third entry moved from index 2 to 1 with the deletion, so its row has to send 1, not the
    // index it was opened with.
    list_rows::edit(rows(), 1, "Increment", "4");
    EXPECT_EQ(held(), (FinishPassesEntries{{3, 0.5}, {1, 4.0}})) << "the edit after a deletion finds its entry";

    // The row may go from the list only together with its entry, so a refused deletion has to
    // leave both.
    scribe::refuse(FinishPassesJournal, 3, FinishPassesRefusal, 1);
    ASSERT_TRUE(rows()->user_delete(list_rows::placeOf(rows(), 0)));
    EXPECT_EQ(list_rows::reportedErrors(), refusalReported());
    EXPECT_EQ(shown_on(standin::calls("UIFW::error").back()), standin::describe(m_session->dialog()))
        << "shown on the dialog the list sits in";
    EXPECT_EQ(held(), (FinishPassesEntries{{3, 0.5}, {1, 4.0}}));
    expectInStep();
}

// ---- the builder's limit -------------------------------------------------------

// With a limit of L entries (4 here), opening and re-entry offer Add below
// L - 1 rows; Add turns itself off once the rows it was asked on were L - 1
// or more, so the list reaches L rows through Add; a deletion offers it again
// below L rows.
TEST_F(ThreadFinishPassesListTest, AddIsOfferedBelowTheBuildersLimit)
{
    openList({{1, 0.1}, {2, 0.2}, {3, 0.3}});
    EXPECT_FALSE(rows()->ask_add_button_sensitivity()) << "opened on L - 1 rows";
    ASSERT_TRUE(rows()->user_delete(list_rows::placeOf(rows(), 2)));
    EXPECT_TRUE(rows()->ask_add_button_sensitivity());
    expectInStep();

    // The dialog is closed before the builder is emptied, and the builder is emptied because
    // openList adds to what it holds.
    m_session.reset();
    // The assertion also ends the loop if a deletion fails, as the number of rows would then stay
    // above 0.
    while (m_passes->GetNumberOfRows() > 0)
        ASSERT_TRUE(m_passes->DeleteRow(0));
    openList({{1, 0.1}, {2, 0.2}});
    EXPECT_TRUE(rows()->ask_add_button_sensitivity()) << "opened below L - 1 rows";
    list_rows::select(rows(), 1);
    ASSERT_TRUE(rows()->user_add());
    EXPECT_EQ(held().size(), 3u);
    EXPECT_TRUE(rows()->ask_add_button_sensitivity()) << "asked on two rows";
    // Asked on three rows, which is the limit less one, this Add still goes through and makes the
    // fourth row, then turns the button off.
    ASSERT_TRUE(rows()->user_add());
    EXPECT_EQ(held().size(), 4u);
    EXPECT_FALSE(rows()->ask_add_button_sensitivity()) << "asked on L - 1 rows";
    EXPECT_FALSE(rows()->user_add());
    // Down to three rows Add is offered again, although a dialog opened on three rows does not
    // offer it.
    ASSERT_TRUE(rows()->user_delete(list_rows::placeOf(rows(), 0)));
    EXPECT_TRUE(rows()->ask_add_button_sensitivity());
    expectInStep();

    m_session.reset();
    // The builder still holds three entries, so adding two makes five. AddEntry is not bound by
    // the limit of 4, unlike the journalled append.
    openList({{4, 0.4}, {5, 0.5}});
    EXPECT_EQ(held().size(), 5u);
    EXPECT_FALSE(rows()->ask_add_button_sensitivity()) << "opened on more entries than the limit";
    expectInStep();
}

// ---- re-entry ----------------------------------------------------------------

// Undo changes the builder behind the list; re-entered, the rows take the
// builder's entries, whatever their own fields hold.
TEST_F(ThreadFinishPassesListTest, ReEntryShowsTheBuildersEntries)
{
    // Starting from the same three entries, the cases end with fewer, more and none.
    const struct {
        const char* why;
        FinishPassesEntries after;
    } cases[] = {
        {"an entry removed and one changed", {{3, 0.5}, {9, 0.9}}},
        {"an entry restored", {{3, 0.5}, {2, 0.25}, {1, 0.125}, {4, 0.4}}},
        {"every entry removed", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        m_session.reset();
        while (m_passes->GetNumberOfRows() > 0)
            ASSERT_TRUE(m_passes->DeleteRow(0));
        openList({{3, 0.5}, {2, 0.25}, {1, 0.125}});
        // The last row is selected so that the return to the first one shows. Of the three cases,
        // only the one with four entries still has a row 2 afterwards.
        list_rows::select(rows(), 2);
        list()->focus_notify(row(2), true);
        // Entries are removed and added directly, as an undo does, so the journal stays empty and
        // the list is not told.
        while (m_passes->GetNumberOfRows() > 0)
            ASSERT_TRUE(m_passes->DeleteRow(0));
        for (const auto& [passes, increment] : c.after)
            m_passes->AddEntry(passes, increment);
        // Re-entry rebuilds the rows from the builder. With every entry removed the list ends up
        // without rows, as expectInStep compares it with an empty list.
        list()->on_hijack();
        expectInStep();
        EXPECT_EQ(rows()->ask_add_button_sensitivity(), c.after.size() < 3u) << "below L - 1 rows";
        if (!c.after.empty()) {
            EXPECT_EQ(rows()->selected_index(), list_rows::placeOf(rows(), 0));
            EXPECT_EQ(m_passes->GetSelectedTurnThreadFinishPasses(), 0);
            // The last row is edited because, with four entries, it is one that the re-entry
            // itself had to create.
            list_rows::edit(rows(), list()->GetItemCount() - 1, "Number of Passes", "6");
            EXPECT_EQ(held().back().first, 6) << "an edit after re-entry reaches its entry";
        }
        // The one record is that edit; the re-entry writes nothing to the builder.
        EXPECT_EQ(journal().size(), c.after.empty() ? 0u : 1u);
    }
}

} // namespace Velkor::CamUI

namespace Velkor::CamUI {

// The list as the thread turning dialog places it at its item 6, on the
// finish passes builder of the operation's cutting parameters.
class ThreadFinishPassesInDialogTest : public DialogTest {
protected:
    // The finish passes builder comes from m_cut, so the cutting parameters must be attached to
    // the operation before a dialog opens.
    void SetUp() override
    {
        DialogTest::SetUp();
        m_thread = useParameterObject<Velkor::CamBuilder::ThreadTurningBuilder>(
            "Velkor::CamBuilder::ThreadTurningBuilder", "THREAD_OD_1", "THREAD_OD", "Thread OD", "Velkor::TTDOPR");
        m_cut = host_create<Velkor::CamBuilder::ThreadCutParameters>("Velkor::CamBuilder::ThreadCutParameters");
        m_cut->SetParamObject(m_param);
        m_thread->SetCutParameters(m_cut);
    }

    // The cutting parameters are detached before they are deleted, so that m_thread does not keep
    // a pointer to them.
    void TearDown() override
    {
        m_session.reset();
        m_thread->SetCutParameters(nullptr);
        OM_delete_object(m_cut);
        DialogTest::TearDown();
    }

    Velkor::CamBuilder::ThreadTurningBuilder* m_thread = nullptr;
    Velkor::CamBuilder::ThreadCutParameters* m_cut = nullptr;
    // Held by the fixture, so the items last until after TearDown has closed the session opened on
    // them.
    std::unique_ptr<ItemList> m_items;
};

// Edits and a refused Add reach the builder from the dialog's list, and the
// dialog re-entered after an undo shows the builder's entries again.
TEST_F(ThreadFinishPassesInDialogTest, TheDialogsListWritesItsBuilderAndFollowsItAfterAnUndo)
{
    // Belongs to the cutting parameters, so the test does not delete it. Its limit is set before
    // opening, when the list first decides whether to offer Add.
    Velkor::CamBuilder::TurnThreadFinishPassesBuilder* passes = m_cut->GetTurnThreadFinishPassesBuilder();
    passes->SetEntryLimit(4);
    passes->AddEntry(2, 0.05);
    m_items = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
    m_items->add(6);
    open(*m_items, "Velkor::CamUI::ThreadTurning");
    auto* dialog = static_cast<ThreadTurning*>(m_session->dialog());
    TurnThreadFinishPassesList* list = dialog->GetFinishPasses();
    ASSERT_NE(list, nullptr);
    Velkor::UICOMP_list* rows = list->GetCamList();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(list_rows::pairs(rows), std::vector<std::string>{"2 0.050000"});
    standin::reset();

    list_rows::edit(rows, 0, "Increment", "0.1");
    // Add copies the selected row, so the row just edited has to be selected for its 0.1 to reach
    // the copy.
    list_rows::select(rows, 0);
    ASSERT_TRUE(rows->user_add());
    scribe::refuse(FinishPassesJournal, 1, FinishPassesRefusal, 1);
    ASSERT_TRUE(rows->user_add());
    // The refused Add is journalled like the accepted one, hence two equal appends. Their
    // arguments agree because the second click copies the row the first one added and selected.
    EXPECT_EQ(journal_log::journal(std::string(FinishPassesJournal) + " "),
              (std::vector<std::string>{journal_log::call(FinishPassesJournal, 2, passes, "0, 2, 0.1"),
                                        journal_log::call(FinishPassesJournal, 1, passes, "2, 0.1"),
                                        journal_log::call(FinishPassesJournal, 1, passes, "2, 0.1")}));
    EXPECT_EQ(list_rows::reportedErrors(), std::vector<std::string>{std::to_string(FinishPassesRefusal) + ", \"\", 0"});
    EXPECT_EQ(list_rows::pairs(rows), (std::vector<std::string>{"2 0.100000", "2 0.100000"}));

    // An undo takes the second entry back and restores the first one's increment.
    ASSERT_TRUE(passes->DeleteRow(1));
    ASSERT_TRUE(passes->ReplaceRow(0, {2.0, 0.05}));
    // The dialog is re-entered, not the list, which shows that the dialog passes re-entry on to
    // its list.
    dialog->on_hijack();
    EXPECT_EQ(list_rows::pairs(rows), std::vector<std::string>{"2 0.050000"});
    EXPECT_EQ(passes->GetSelectedTurnThreadFinishPasses(), 0);
    EXPECT_TRUE(rows->ask_add_button_sensitivity());
}

} // namespace Velkor::CamUI
