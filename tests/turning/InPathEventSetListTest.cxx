/*
 * Opens the in-path event sets of a wire-EDM operation and checks the rows, the output toggle and
 * the events editor against the sets the operation holds. Most tests add sets and open the dialog
 * by class name on the operation's builder; one goes through the operation dialog's own row. Each
 * pass has a start and an end set, so the rows come in pairs and there is no adding or deleting by
 * the user. Tests that loop over cases close the session and clear the recorded calls at the end
 * of each round, because counts and first calls are read per round. Refusals, answers and dialog
 * drivers are set up before the press that uses them.
 */
#include <memory>
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "ListRows.hxx"
#include "Probes.hxx"
#include "WedmOperationFixture.hxx"
#include "artisan/InPathEventSets.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/Ude.hxx"
#include "blocks/List.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "kernos/Error.hxx"
#include "operations/CamUI_UdeSet.hxx"
#include "register/Undo.hxx"
#include "scribe/Journal.hxx"
#include "turning/CamUI_InPathEventSetData.hxx"
#include "turning/CamUI_InPathEventSetList.hxx"

namespace Velkor::CamUI {

namespace {

// Number 3 under this name is the call that switches a set's output, number 1 the one that hands
// out its events.
constexpr const char* EventSetJournal = "CAM.InPathEventSetData";
// Told apart from other errors by its value when the reported or caught error is compared.
constexpr int EventSetRefusal = 3790151;

} // namespace

// The in-path event sets of a wire-EDM operation, opened as the host opens
// them: by class name on the operation's builder, or through the "In Path
// Events" row of the operation dialog.
class InPathEventSetListTest : public WedmOperationTest {
protected:
    void TearDown() override
    {
        // The sets dialog works on the operation's builder, so it closes before the base fixture
        // takes its objects down.
        m_sets.reset();
        WedmOperationTest::TearDown();
    }

    // Adds `sets` sets to the operation, then opens the dialog by class name on its builder.
    InPathEventSetList* openSets(int sets)
    {
        // Adds to what is already there: a second call in one test leaves the operation with the
        // sets of both. With 0 it only opens the dialog, for tests that have prepared the sets
        // themselves.
        artisan::add_in_path_event_sets(m_wedm, sets);
        m_sets = std::make_unique<frameset::Session>("Velkor::CamUI::InPathEventSetList", m_wedm);
        // The returned pointer belongs to the session and is good until m_sets is reset or
        // replaced.
        return static_cast<InPathEventSetList*>(m_sets->dialog());
    }

    Velkor::UICOMP_list* rows() const
    {
        return static_cast<InPathEventSetList*>(m_sets->dialog())->GetCamList();
    }

    // Counts in the operation's list of sets. This matches a row's index only while each set
    // before it has a row.
    Velkor::CamBuilder::InPathEventSetData* set(int index) const
    {
        return artisan::in_path_event_set_at(m_wedm, index);
    }

    InPathEventSetData* row(int live) const
    {
        // An index beyond the live rows throws and so fails the test at this point.
        return static_cast<InPathEventSetData*>(list_rows::liveRows(rows()).at(static_cast<std::size_t>(live)));
    }

    // The user switches the output toggle of live row `live`.
    void switchOutput(int live, bool on)
    {
        std::string problem;
        // A failure ends only this helper and is recorded with the list's explanation. A raised
        // error passes through, so tests of a raise call user_edit directly.
        ASSERT_TRUE(rows()->user_edit(list_rows::placeOf(rows(), live), "", on ? "1" : "0", problem)) << problem;
    }

    void pressEvents(int live)
    {
        std::string problem;
        ASSERT_TRUE(rows()->user_press(list_rows::placeOf(rows(), live), "In Path Events", problem)) << problem;
    }

    // The user adds the catalogue's first event in the events editor; with a
    // `secondRaises` code, a second add then raises that host error.
    static void addInEditor(int secondRaises = 0)
    {
        // Only registers what the next dialog will do, so the value is captured by copy for use
        // after this helper has returned.
        frameset::drive_next_dialog([secondRaises](frameset::Session& dialog) {
            auto* editor = dynamic_cast<UdeSet*>(dialog.dialog());
            ASSERT_NE(editor, nullptr);
            editor->GetAvailableList()->user_select({0});
            dialog.deliver(editor->GetAddButton());
            if (secondRaises == 0)
                return;
            // Refuses from the second add on, once, so that the first add has already written
            // something to undo.
            scribe::refuse("CAM.UdeSet", 2, secondRaises, 1, scribe::Refusal::Raise);
            dialog.deliver(editor->GetAddButton());
        });
    }

    // Separate from the session of the operation dialog in the base fixture, which one test uses
    // to reach the sets.
    std::unique_ptr<frameset::Session> m_sets;
};

TEST_F(InPathEventSetListTest, TheOperationsInPathEventsRowOpensTheSetsOfThreePasses)
{
    // Six sets are a start and an end for each of three passes.
    artisan::add_in_path_event_sets(m_wedm, 6);
    WedmOperation* d = open({4254});
    ASSERT_NE(d->GetInPathEvents(), nullptr);
    std::vector<std::vector<std::string>> columns;
    std::vector<int> widths;
    // This and the next start as the opposite of what is expected, so the test fails if the dialog
    // is never driven.
    bool valueOnly = false;
    bool addShown = true;
    std::string title;
    // The locals can be captured by reference because the dialog runs inside the deliver call
    // below. What is checked is copied out, as the dialog is gone by then.
    frameset::drive_next_dialog([&](frameset::Session& sets) {
        auto* list = static_cast<InPathEventSetList*>(sets.dialog());
        Velkor::UICOMP_list* shown = list->GetCamList();
        ASSERT_NE(shown, nullptr);
        for (int column = 0; column < 4; ++column) {
            columns.push_back(list_rows::column(shown, column));
            widths.push_back(shown->column_width(column));
        }
        valueOnly = shown->value_only_layout();
        addShown = shown->add_button_visible();
        title = list->ask_title();
    });
    m_session->deliver(d->GetInPathEvents()->GetEditButton());

    using Texts = std::vector<std::string>;
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_EQ(columns[0], (Texts{"1", "1", "2", "2", "3", "3"}));
    EXPECT_EQ(columns[1], (Texts{"##08Start", "##06End", "##08Start", "##06End", "##08Start", "##06End"}));
    EXPECT_EQ(columns[2], Texts(6, ""));
    EXPECT_EQ(columns[3], Texts(6, "##16On"));
    EXPECT_EQ(widths, (std::vector<int>{37, 60, 100, 50}));
    EXPECT_TRUE(valueOnly);
    EXPECT_FALSE(addShown);
    EXPECT_EQ(title, "In Path Events");
    // The operation's builder is committed before the sets are asked for.
    const std::vector<std::string> journalled = journal_log::journal("");
    // Keeps only the commits and the requests for a set, cut before their arguments, so that their
    // order can be read.
    std::vector<std::string> order;
    for (const std::string& call : journalled)
        if (call.rfind("Builder 1 ", 0) == 0 || call.rfind("CAM.WedmOperationBuilder 53 ", 0) == 0)
            order.push_back(call.substr(0, call.find(" (")));
    // One commit and six requests, one for each set. With the commit in front, the sets are asked
    // of a builder that is up to date.
    ASSERT_EQ(order.size(), 7u);
    EXPECT_EQ(order.front(), "Builder 1");
    EXPECT_EQ(journal_log::journal("CAM.WedmOperationBuilder 53").at(0),
              journal_log::call("CAM.WedmOperationBuilder", 53, m_wedm, "1, 1, out"));
    EXPECT_EQ(standin::calls("InPathEventSetDataFactory::Create").at(0).args,
              standin::args(static_cast<Velkor::OM::Object*>(m_param), 1, 1, 0, 0));
}

TEST_F(InPathEventSetListTest, RowsFollowTheSetsThatExist)
{
    struct Case {
        int sets;
        // The set at this index is moved to pass 9 before opening, where none of the operation's
        // passes looks for it.
        int moved; // a set that no pass finds (-1: none)
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {6, -1, {"1 ##08Start", "1 ##06End", "2 ##08Start", "2 ##06End", "3 ##08Start", "3 ##06End"}},
        {7, -1, {"1 ##08Start", "1 ##06End", "2 ##08Start", "2 ##06End", "3 ##08Start", "3 ##06End"}},
        {6, 3, {"1 ##08Start", "1 ##06End", "2 ##08Start", "3 ##08Start", "3 ##06End"}},
        {1, -1, {}},
        {0, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sets);
        // Done apart from openSets so that a set can be moved before the dialog reads them.
        artisan::add_in_path_event_sets(m_wedm, c.sets);
        if (c.moved >= 0)
            set(c.moved)->SetPlace(9, Velkor::CamBuilder::InPathEventSetData::End);
        openSets(0);
        EXPECT_EQ(list_rows::pairs(rows()), c.shown);
        // Integer division gives the passes, and each is asked for two sets: 7 sets make 3 passes
        // and 6 calls, 1 set makes none. With set 3 moved there are still 6 calls, though only 5
        // rows.
        EXPECT_EQ(journal_log::journal("CAM.WedmOperationBuilder 53").size(), static_cast<std::size_t>(c.sets / 2 * 2));
        for (int live = 0; live < static_cast<int>(c.shown.size()); ++live)
            EXPECT_FALSE(rows()->row_is_deletable(list_rows::placeOf(rows(), live)));
        // The dialog is closed before the sets its rows stand on are deleted.
        m_sets.reset();
        Velkor::OM::tag_t tag = 0;
        while (m_wedm->GetInPathEventList()->Size() > 0) {
            // Read before the removal, since the list no longer gives the tag afterwards. Removing
            // from the front ends the loop when the list is empty.
            tag = m_wedm->GetInPathEventList()->At(0);
            ASSERT_TRUE(m_wedm->GetInPathEventList()->Remove(0));
            OM_delete_object(OM_ask_object_of_tag(tag));
        }
        standin::reset();
    }
}

TEST_F(InPathEventSetListTest, TheEventsColumnNamesTheUserDefinedEvents)
{
    artisan::add_in_path_event_sets(m_wedm, 2);
    Velkor::CamBuilder::UdeSet* first = set(0)->GetUdeSetBuilder();
    first->AddEvent("A", "Event A");
    first->AddEvent("B", "Event B");
    // Something in the list that is no event is not named.
    Velkor::UICOMPJA_list* other = artisan::make_object_list();
    // Goes in after the two events, so a wrong entry would show up as a third name after "A,B".
    first->GetUdeJaList()->Append(OM_ask_object_tag(other));
    std::string expected;
    Velkor::CamBuilder::UdeSet* second = set(1)->GetUdeSetBuilder();
    // The 200 names with their commas come to 13889 characters, and the column has to show them
    // whole: this list does not shorten its text.
    for (int index = 0; index < 200; ++index) {
        const std::string name = "event_" + std::to_string(index) + std::string(60, 'x');
        second->AddEvent(name.c_str(), name.c_str());
        expected += (index ? "," : "") + name;
    }
    openSets(0);
    EXPECT_EQ(list_rows::column(rows(), 2), (std::vector<std::string>{"A,B", expected}));
    std::string text = "left over";
    // The text starts filled, to show that a missing set clears it.
    static_cast<InPathEventSetList*>(m_sets->dialog())->DescribeEvents(nullptr, text);
    EXPECT_EQ(text, "");
    // The dialog goes first, as the object deleted next is still in a list it shows.
    m_sets.reset();
    OM_delete_object(other);
}

TEST_F(InPathEventSetListTest, TheOutputToggleReachesTheSetAndItsColumn)
{
    openSets(4);
    // Of four sets, index 2 is the start of pass 2. Only its flag and its column text may change.
    switchOutput(2, false);
    EXPECT_EQ(set(2)->GetOutputFlag(), 0);
    // Comparing the whole vector shows that the toggle made one call and no other on the sets.
    EXPECT_EQ(journal_log::journal(EventSetJournal),
              (std::vector<std::string>{journal_log::call(EventSetJournal, 3, set(2), "false")}));
    EXPECT_EQ(list_rows::column(rows(), 3), (std::vector<std::string>{"##16On", "##16On", "##31Off", "##16On"}));
    EXPECT_FALSE(row(2)->GetOutputToggle()->ask_value());
    switchOutput(2, true);
    EXPECT_EQ(set(2)->GetOutputFlag(), 1);
    // Differs from the "##16On" the row opened with: this is the text the column gets when the
    // list reacts to the toggle.
    EXPECT_EQ(list_rows::column(rows(), 3)[2], "##17On");
}

TEST_F(InPathEventSetListTest, ARefusedToggleShowsTheSetsFlagAgain)
{
    for (scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        SCOPED_TRACE(how == scribe::Refusal::Raise ? "raised" : "answered");
        openSets(2);
        // Refused once. The enclosing loop runs it both ways the host can fail: with an error code
        // as the answer and by raising.
        scribe::refuse(EventSetJournal, 3, EventSetRefusal, 1, how);
        if (how == scribe::Refusal::Raise) {
            std::string problem;
            // The raised error is expected to leave the list, so the edit is called directly and
            // not through the helper.
            EXPECT_ANY_THROW(rows()->user_edit(list_rows::placeOf(rows(), 1), "", "0", problem));
        } else {
            switchOutput(1, false);
            EXPECT_EQ(shown_error(standin::calls("UIFW::error").at(0)), standin::args(EventSetRefusal, "", 0));
        }
        // The set keeps its flag in both cases, and the toggle goes back to it, so the row does
        // not show a state the set never took.
        EXPECT_EQ(set(1)->GetOutputFlag(), 1);
        EXPECT_TRUE(row(1)->GetOutputToggle()->ask_value());
        // Shown again from the set where the list heard of the row; a raise leaves it as it was.
        EXPECT_EQ(list_rows::column(rows(), 3)[1], how == scribe::Refusal::Raise ? "##16On" : "##17On");
        m_sets.reset();
        standin::reset();
    }
}

TEST_F(InPathEventSetListTest, ARefusedSetOfAPassIsReportedAndHasNoRow)
{
    artisan::add_in_path_event_sets(m_wedm, 4);
    // Meets only the first request, which is for the start of pass 1. The rows show that the
    // remaining three sets are still asked for.
    scribe::refuse("CAM.WedmOperationBuilder", 53, EventSetRefusal, 1);
    openSets(0);
    EXPECT_EQ(list_rows::pairs(rows()), (std::vector<std::string>{"1 ##06End", "2 ##08Start", "2 ##06End"}));
    EXPECT_EQ(shown_error(standin::calls("UIFW::error").at(0)), standin::args(EventSetRefusal, "", 0));
}

TEST_F(InPathEventSetListTest, TheEventsButtonOpensTheEditorOnTheSetsEvents)
{
    openSets(2);
    Velkor::CamBuilder::UdeSet* events = set(1)->GetUdeSetBuilder();
    // Changes the set while the editor is open, standing in for the user's work there. Capturing
    // by reference works because the press below runs it before this test goes on.
    frameset::drive_next_dialog([&](frameset::Session&) { events->AddEvent("coolant_on", "Coolant On"); });
    pressEvents(1);
    EXPECT_EQ(journal_log::journal(EventSetJournal),
              (std::vector<std::string>{journal_log::call(EventSetJournal, 1, set(1), "out")}));
    EXPECT_EQ(standin::calls("UdeSet::ReinitAvailableSet").at(0).args,
              standin::args(static_cast<Velkor::OM::Object*>(events), 4, 6));
    EXPECT_EQ(standin::calls("UIFW_edit_command").at(0).args,
              standin::args("Velkor::CamUI::UdeSet", static_cast<Velkor::OM::Object*>(events)));
    // The column is filled again after the editor closes, and only in the row whose button was
    // pressed.
    EXPECT_EQ(list_rows::column(rows(), 2), (std::vector<std::string>{"", "coolant_on"}));
}

// The editor writes each change at once: an accepted edit keeps them, a
// cancelled one goes back to the mark set before the editor opened.
TEST_F(InPathEventSetListTest, ACancelledEditorKeepsNoneOfItsChanges)
{
    // Cancelled first: the second opening adds two sets after those of the first.
    for (const int answer : {-3, -2}) {
        SCOPED_TRACE(answer);
        openSets(2);
        Velkor::CamBuilder::UdeSet* events = set(1)->GetUdeSetBuilder();
        addInEditor();
        // The added event's own dialog is left with OK, the editor with the answer.
        standin::script_answer("edit command", -2);
        // Queued second because the editor closes after the dialog of the added event.
        standin::script_answer("edit command", answer);
        pressEvents(1);
        EXPECT_EQ(events->GetUdeJaList()->Size(), answer == -2 ? 1 : 0);
        EXPECT_EQ(standin::count("UNDO_VQ_undo_to_mark"), answer == -2 ? 0u : 1u);
        // The mark has to be gone after both answers, whether or not it was used to go back.
        EXPECT_EQ(undo::mark_count(), 0);
        EXPECT_EQ(list_rows::column(rows(), 2).at(1).empty(), answer != -2);
        m_sets.reset();
        standin::reset();
    }
}

// An editor that raises after a first write: the write is undone, no mark
// is left, and the host's error goes on.
TEST_F(InPathEventSetListTest, AnEditorThatRaisesKeepsNothingAndLeavesNoMark)
{
    openSets(2);
    Velkor::CamBuilder::UdeSet* events = set(1)->GetUdeSetBuilder();
    addInEditor(EventSetRefusal);
    std::string problem;
    try {
        // Called directly, since the error is expected to come out of the press; reaching the next
        // line is already a failure.
        rows()->user_press(list_rows::placeOf(rows(), 1), "In Path Events", problem);
        ADD_FAILURE() << "the editor's error was swallowed";
    } catch (const Error::Exception& error) {
        EXPECT_EQ(error.askCode(), EventSetRefusal);
    }
    EXPECT_EQ(events->GetUdeJaList()->Size(), 0) << "the event added before the error is undone";
    // Once for the whole edit: a single return to the mark takes back what was added before the
    // error.
    EXPECT_EQ(standin::count("UNDO_VQ_undo_to_mark"), 1u);
    EXPECT_EQ(journal_log::journal("Session 7 ").size(), 1u);
    EXPECT_EQ(undo::mark_count(), 0);
}

TEST_F(InPathEventSetListTest, WithoutAnEventSetTheButtonOpensNothing)
{
    struct Case {
        // Names the round in a failure message.
        const char* name;
        bool refused;
    };
    for (const Case& c : {Case{"no event set", false}, Case{"refused", true}}) {
        SCOPED_TRACE(c.name);
        openSets(2);
        if (c.refused)
            scribe::refuse(EventSetJournal, 1, EventSetRefusal, 1);
        else
            set(0)->SetWithoutEventSet();
        pressEvents(0);
        EXPECT_EQ(standin::count("UIFW_edit_command"), 0u);
        EXPECT_EQ(standin::count("UdeSet::ReinitAvailableSet"), 0u);
        // The two rounds may tell the user in different ways, so both kinds of message are added
        // up and exactly one is expected.
        EXPECT_EQ(standin::count("UIFW::error") + standin::count("UIFW::ShowError"), 1u);
        m_sets.reset();
        standin::reset();
    }
}

TEST_F(InPathEventSetListTest, AnotherBuilderOpensTheDialogEmptyAndIsReported)
{
    auto* other = host_create<Velkor::CamBuilder::CamBuilder>("Velkor::CamBuilder::CamBuilder");
    // The casts give both entries the same pointer type, which the braced list needs; a bare
    // nullptr beside a builder would not do.
    for (Velkor::OM::MethodicObject* data : {static_cast<Velkor::OM::MethodicObject*>(other),
                                             static_cast<Velkor::OM::MethodicObject*>(nullptr)}) {
        SCOPED_TRACE(data ? "another builder" : "none");
        m_sets = std::make_unique<frameset::Session>("Velkor::CamUI::InPathEventSetList", data);
        auto* d = static_cast<InPathEventSetList*>(m_sets->dialog());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetCamList(), nullptr);
        EXPECT_EQ(d->GetOperationBuilder(), nullptr);
        EXPECT_EQ(d->ask_num_dialog_items(), 0);
        EXPECT_EQ(standin::calls("UIFW::ShowError").at(0).args, standin::args("No Builder"));
        EXPECT_EQ(standin::count("InPathEventSetDataFactory::Create"), 0u);
        EXPECT_EQ(journal_log::journal("CAM.WedmOperationBuilder 53").size(), 0u);
        // With no operation builder the dialog has nothing to apply and says the update was not
        // handled.
        EXPECT_EQ(d->update(), Velkor::OM::UpdateNotHandled);
        m_sets.reset();
        standin::reset();
    }
    // Closing the dialog must not take along a builder it could not use, so it still belongs to
    // the test, which deletes it.
    EXPECT_TRUE(Velkor::OM::registry::is_live(other));
    OM_delete_object(other);
}

TEST_F(InPathEventSetListTest, ClosingDeletesTheSeedSetAndKeepsTheOperationsSets)
{
    InPathEventSetList* d = openSets(2);
    // Noted while the dialog is open. After closing it serves only for asking whether it is still
    // live and is not used to reach the object.
    Velkor::CamBuilder::InPathEventSetData* seed = d->GetSeedSet();
    ASSERT_NE(seed, nullptr);
    Velkor::UICOMPJA_list* sets = m_wedm->GetInPathEventList();
    // The list works on the operation's own list of sets and not on a copy, so closing it must
    // leave that list's two entries in place.
    EXPECT_EQ(rows()->get_ja_list(), sets);
    m_sets.reset();
    EXPECT_FALSE(Velkor::OM::registry::is_live(seed));
    EXPECT_TRUE(Velkor::OM::registry::is_live(set(0)));
    EXPECT_TRUE(Velkor::OM::registry::is_live(set(1)));
    EXPECT_TRUE(Velkor::OM::registry::is_live(m_wedm));
    EXPECT_EQ(sets->Size(), 2);
}

} // namespace Velkor::CamUI
