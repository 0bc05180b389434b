/*
 * Drives the in-path events list of a wire-EDM boundary the way a user would and checks that rows,
 * event builders and recorded host calls agree. The fixture makes a parameter object and a
 * boundary; a test adds events to the boundary first and then opens the editor, since the rows are
 * made from what the boundary holds at that moment. From there the test edits, presses, adds,
 * deletes or moves through the list and compares the result with the builders in the boundary's
 * journal list. Refusals, scripted answers and dialog drivers act on a later call, so they are set
 * up before the action they are meant for. Recorded calls add up over a test, which is why several
 * tests take a count first and compare the difference.
 */
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "JournalLog.hxx"
#include "ListRows.hxx"
#include "Probes.hxx"
#include "artisan/InPathEventBuilders.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/PostEvents.hxx"
#include "artisan/Ude.hxx"
#include "artisan/WedmBoundaryBuilders.hxx"
#include "blocks/List.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Handles.hxx"
#include "frameset/ListBox.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "machina/WedmGeometry.hxx"
#include "operations/CamUI_DisplayLabel.hxx"
#include "operations/CamUI_UdeSet.hxx"
#include "register/Undo.hxx"
#include "scribe/Journal.hxx"
#include "turning/CamUI_InPathEventData.hxx"
#include "turning/CamUI_InPathEventList.hxx"
#include "turning/CamUI_WedmCustomBoundaryData.hxx"

namespace Velkor::CamUI {

namespace {

// With a method number appended this selects the recorded calls of one method. Number 4 is the
// call that makes an event builder for a new row: refusing it leaves the list without that row.
constexpr const char* EventBoundaryJournal = "CAM.WedmCustomBoundaryDataBuilder";
// Number 11 under this name is the call that hands out a row's event set, so refusing it keeps the
// events editor closed.
constexpr const char* EventDataJournal = "CAM.InPathEventDataBuilder";
// Given to the refusals and looked for again in the reported or caught error, so that a match
// shows it was this refusal that came through.
constexpr int EventRefusal = 3790146;
using EventBuilder = Velkor::CamBuilder::InPathEventDataBuilder;

} // namespace

// The list in the control points editor of a boundary of a wire-EDM
// operation of three passes.
class InPathEventListTest : public HostTest {
protected:
    // The base fixture comes first, then the parameter object, then the boundary that is built on
    // it. TearDown goes the opposite way.
    void SetUp() override
    {
        HostTest::SetUp();
        m_param = machina::make_wedm_operation_param();
        // Three passes make the pass choices "All", "1", "2" and "3". The tests with a stored pass
        // 3 or 5 depend on this number.
        machina::set_wedm_num_passes(m_param, 3);
        m_boundary = artisan::make_wedm_custom_boundary_data(0, 0, 0.0, m_param);
    }

    void TearDown() override
    {
        // The session goes before the boundary its dialog works on. Tests that have closed the
        // session themselves are fine here, as resetting an empty pointer does nothing.
        m_session.reset();
        OM_delete_object(m_boundary);
        OM_delete_object(m_param);
        HostTest::TearDown();
    }

    // An event of the boundary as the host holds it.
    EventBuilder* event(int pass, int method, double distance, const std::vector<std::string>& names = {})
    {
        // The names end up comma-joined in the events column. With no names the event starts
        // without a path, so its GetUdeSet() is 0, which the editor tests use to tell the two
        // kinds of row apart.
        return artisan::add_in_path_event(m_boundary, pass, method, distance, names);
    }

    // The host opens the boundary's control points editor, which holds the list.
    void open()
    {
        // The dialog is made by class name, so the cast below is what proves that the expected
        // editor came up. The helper returns void because the ASSERT macros need that; a failed
        // one ends this helper and marks the test as failed, but does not itself end the calling
        // test.
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::WedmCustomBoundaryData", m_boundary);
        auto* editor = dynamic_cast<WedmCustomBoundaryData*>(m_session->dialog());
        ASSERT_NE(editor, nullptr);
        m_list = editor->GetInPathEventList();
        ASSERT_NE(m_list, nullptr);
        ASSERT_NE(rows(), nullptr);
        ASSERT_TRUE(placed(m_session->tree().tree())) << "the editor places the list's group";
    }

    // Searches the dialog tree depth first for the list's group at whatever depth it sits. An
    // empty level gives false, which ends the recursion. m_list has to be set before the call.
    bool placed(const std::vector<frameset::Node>& nodes) const
    {
        for (const frameset::Node& node : nodes)
            if (node.component == m_list->GetListGroup() || placed(node.children))
                return true;
        return false;
    }

    Velkor::UICOMP_list* rows() const { return m_list->GetCamList(); }
    // Takes an index among the live rows, which placeOf turns into the place the list itself works
    // with. The pointer is null if the component there is of another type.
    InPathEventData* row(int live) const
    {
        return dynamic_cast<InPathEventData*>(rows()->place_component(list_rows::placeOf(rows(), live)));
    }
    // Recounted on each call, so it can bound a loop right after an add or a delete.
    int liveRows() const { return static_cast<int>(list_rows::liveRows(rows()).size()); }
    std::vector<std::string> column(int at) const { return list_rows::column(rows(), at); }

    // The event builders of the boundary's journal list, and those the rows are on.
    std::vector<EventBuilder*> held() const
    {
        // Keeps the order of the journal list, so comparing with rowBuilders() checks order as
        // well as membership. A tag that is no event builder stays in as a null entry instead of
        // being skipped.
        std::vector<EventBuilder*> builders;
        for (Velkor::OM::tag_t tag : m_boundary->GetInPathEventList()->tags())
            builders.push_back(dynamic_cast<EventBuilder*>(OM_ask_object_of_tag(tag)));
        return builders;
    }
    std::vector<EventBuilder*> rowBuilders() const
    {
        // Goes by live index from the top, giving the builders in the order the user sees their
        // rows.
        std::vector<EventBuilder*> builders;
        for (int live = 0; live < liveRows(); ++live)
            builders.push_back(row(live)->GetEventBuilder());
        return builders;
    }
    int selectedLive() const { return list_rows::selectedLive(rows()); }

    // The list helper reports its failures through the test framework, so success is read from
    // there. HasFatalFailure covers the whole test so far: an earlier fatal failure makes this
    // return false as well. Callers wrap it in ASSERT_TRUE to stop.
    bool edit(int live, const char* label, const char* value)
    {
        list_rows::edit(rows(), live, label, value);
        return !::testing::Test::HasFatalFailure();
    }

    // Reports the list's own explanation on failure and also returns the outcome, so that the
    // caller can stop the test. An error raised by the editor passes straight through, which is
    // why the raising test presses the button itself.
    bool pressEvents(int live)
    {
        std::string problem;
        const bool done = rows()->user_press(list_rows::placeOf(rows(), live), "In Path Events", problem);
        EXPECT_TRUE(done) << problem;
        return done;
    }

    // Sets the point and then delivers the pending events, so the row and the list have reacted
    // before the test looks. A y of 30 gives the point (1, 30, 0).
    static void pick(Velkor::UICOMP_point* field, double y)
    {
        const double at[3] = {1.0, y, 0.0};
        field->user_set_point(at, blocks::make_point(at, 3, true));
        Velkor::UIFW_events::Deliver(field);
    }

    // Counts from the start of the test, so callers note the value beforehand and expect it plus
    // one or two.
    static std::size_t reported() { return standin::count("UIFW::error"); }
    // The events editors opened (adding an event also opens the event's own dialog).
    static std::size_t editorsOpened()
    {
        // Searching backwards from position 0 is a prefix test: only calls whose first argument is
        // the quoted class name of the events editor count. The dialog of an added event goes
        // through the same command under another name and is left out.
        std::size_t opened = 0;
        for (const auto& call : standin::calls("UIFW_edit_command"))
            opened += call.args.rfind("\"Velkor::CamUI::UdeSet\"", 0) == 0 ? 1 : 0;
        return opened;
    }

    // The user adds the catalogue's event `available` in the events editor;
    // with a `secondRaises` code, a second add then raises that host error.
    static void addInEditor(int available, int secondRaises = 0)
    {
        frameset::drive_next_dialog([available, secondRaises](frameset::Session& dialog) {
            auto* editor = dynamic_cast<UdeSet*>(dialog.dialog());
            ASSERT_NE(editor, nullptr);
            editor->GetAvailableList()->user_select({available});
            dialog.deliver(editor->GetAddButton());
            if (secondRaises == 0)
                return;
            // Set only after the first add has gone through, so there is already a write to undo
            // when the second add raises. The 1 limits the refusal to a single call.
            scribe::refuse("CAM.UdeSet", 2, secondRaises, 1, scribe::Refusal::Raise);
            dialog.deliver(editor->GetAddButton());
        });
    }

    // This and the boundary are owned by the fixture and deleted in TearDown.
    Velkor::WEOP* m_param = nullptr;
    Velkor::CamBuilder::WedmCustomBoundaryDataBuilder* m_boundary = nullptr;
    // Owns the open dialog and with it the list and its rows; resetting it is how a test closes
    // the editor.
    std::unique_ptr<frameset::Session> m_session;
    // Borrowed from the dialog, so it is good only while m_session holds one. The same goes for
    // what rows() and row() return.
    InPathEventList* m_list = nullptr;
};

// Two events that differ in pass, method and names show in one opening how each column is filled.
TEST_F(InPathEventListTest, ListShowsTheEventsOfTheBoundary)
{
    event(0, 0, 0.0, {"A", "B"});
    event(2, 1, 4.0);
    open();
    EXPECT_STREQ(m_list->GetListGroup()->ask_label(), "Events");
    EXPECT_EQ(rows()->column_titles(), (std::vector<std::string>{"##22Point", "##02Pass", "Events"}));
    EXPECT_STREQ(rows()->ask_title(), "Inpath Events List");
    EXPECT_FALSE(rows()->ask_list_expanded_state());
    EXPECT_TRUE(rows()->has_column_titles());
    EXPECT_EQ(rows()->default_column_width(), 100);
    EXPECT_EQ(rows()->get_ja_list(), m_boundary->GetInPathEventList());
    EXPECT_EQ(column(0), (std::vector<std::string>{"Point 1", "Point 2"}));
    // Pass 0 is shown as "All", other passes by their number.
    EXPECT_EQ(column(1), (std::vector<std::string>{"All", "2"}));
    EXPECT_EQ(column(2), (std::vector<std::string>{"A,B", ""}));
    EXPECT_EQ(held(), rowBuilders());
    EXPECT_EQ(m_list->GetListItemCount(), 2);
    EXPECT_TRUE(rows()->ask_add_button_sensitivity());
    EXPECT_TRUE(rows()->shows_move_buttons());
    // Opening selects the first row without the user doing anything.
    EXPECT_EQ(m_list->GetCurrentSelection(), row(0));
    // The seed row's builder is the boundary's, on its parameter object.
    auto* seed = dynamic_cast<InPathEventData*>(rows()->ask_seed());
    // Stops here if the seed is missing or of another type, since the checks below go through the
    // pointer.
    ASSERT_NE(seed, nullptr);
    EXPECT_TRUE(seed->IsSeed());
    EXPECT_EQ(seed->GetEventBuilder()->GetParamObject(), m_param);
    EXPECT_EQ(journal_log::journal(std::string(EventBoundaryJournal) + " 4").size(), 0u)
        << "the seed builder comes unjournalled";
}

// ---- rows ------------------------------------------------------------------------------

struct EventMethodCase {
    // Index into the method choices: 0 is "Specify", 1 "Distance From Start", 2 "Distance From
    // End".
    int method;
    // The point and the distance exclude each other: in each case exactly one of the two fields is
    // shown.
    bool pointShown;
    bool distanceShown;
};

// Takes the fixture's helpers and adds the case as a parameter, so each method runs as a test of
// its own with a fresh boundary.
class InPathEventMethodTest : public InPathEventListTest, public ::testing::WithParamInterface<EventMethodCase> {};

TEST_P(InPathEventMethodTest, RowShowsItsMethodFromTheBuilder)
{
    const EventMethodCase& expected = GetParam();
    // The same distance is stored for all three methods, so that the hidden field can be checked
    // too.
    event(1, expected.method, 2.5);
    open();
    InPathEventData* shown = row(0);
    EXPECT_EQ(shown->GetMethodComp()->ask_value(), expected.method);
    EXPECT_EQ(shown->GetMethodComp()->ask_choices(),
              (std::vector<std::string>{"Specify", "Distance From Start", "Distance From End"}));
    EXPECT_EQ(shown->GetPointComp()->is_visible(), expected.pointShown);
    EXPECT_EQ(shown->GetDistanceComp()->is_visible(), expected.distanceShown);
    // Holds for "Specify" as well: the distance field is hidden there but still carries the stored
    // 2.5.
    EXPECT_DOUBLE_EQ(shown->GetDistanceComp()->ask_value(), 2.5);
    EXPECT_STREQ(shown->GetPointComp()->ask_label(), "Specify Point");
    EXPECT_STREQ(shown->GetEventsButton()->ask_label(), "In Path Events");
    EXPECT_EQ(shown->GetEventsButton()->ask_icon(), "edit");
    EXPECT_EQ(shown->ask_num_dialog_items(), 5);
}

// Choosing the method changes the row the same way; "Specify" moves the focus to the point.
TEST_P(InPathEventMethodTest, ChosenMethodChangesTheRow)
{
    const EventMethodCase& expected = GetParam();
    // Starts on a different method so that the edit is a real change: expecting 0 starts from 2,
    // expecting 1 or 2 starts from 0.
    event(1, expected.method == 0 ? 2 : 0, 2.5);
    open();
    // The temporary string lives until the whole call is done, so its characters stay valid for
    // the edit.
    ASSERT_TRUE(edit(0, "Method", std::to_string(expected.method).c_str()));
    EXPECT_EQ(held()[0]->GetMethod(), expected.method);
    EXPECT_EQ(row(0)->GetPointComp()->is_visible(), expected.pointShown);
    EXPECT_EQ(row(0)->GetDistanceComp()->is_visible(), expected.distanceShown);
    if (expected.method == 0) {
        // Takes the latest focus call, as opening the editor may have recorded earlier ones.
        EXPECT_EQ(standin::calls("UIFW::SetFocus").back().args, standin::args(row(0)->GetPointComp()));
    }
    // The name in the first column goes by position, so it stays "Point 1" even for a method that
    // uses no point.
    EXPECT_EQ(column(0), (std::vector<std::string>{"Point 1"}));
}

// Covers the three choices the method field offers; a further choice needs a case here and in the
// expected texts above.
INSTANTIATE_TEST_SUITE_P(Methods, InPathEventMethodTest,
                         ::testing::Values(EventMethodCase{0, true, false}, EventMethodCase{1, false, true},
                                           EventMethodCase{2, false, true}));

// "All" stands at index 0, so the index of a choice is the pass number itself. Setting "0"
// therefore stores pass 0 and shows "All", while "2" stores pass 2.
TEST_F(InPathEventListTest, PassesOfferedAreAllAndEachPass)
{
    event(0, 1, 1.0);
    event(3, 1, 1.0);
    open();
    EXPECT_EQ(row(0)->GetPassComp()->ask_choices(), (std::vector<std::string>{"All", "1", "2", "3"}));
    EXPECT_STREQ(row(0)->GetPassComp()->ask_label(), "##01Pass");
    EXPECT_EQ(row(0)->GetPassComp()->ask_value(), 0);
    EXPECT_EQ(row(1)->GetPassComp()->ask_value(), 3);
    EXPECT_EQ(column(1), (std::vector<std::string>{"All", "3"}));
    ASSERT_TRUE(edit(1, "##01Pass", "0"));
    EXPECT_EQ(held()[1]->GetPass(), 0);
    EXPECT_EQ(column(1), (std::vector<std::string>{"All", "All"}));
    // The second row is checked again afterwards, to show that an edit touches only its own row.
    ASSERT_TRUE(edit(0, "##01Pass", "2"));
    EXPECT_EQ(held()[0]->GetPass(), 2);
    EXPECT_EQ(column(1), (std::vector<std::string>{"2", "All"}));
}

// The rows open on what their builders hold and write nothing back: the
// fields the host made on them are given the held values unbound.
TEST_F(InPathEventListTest, RowsOpenOnTheirBuildersWritingNothing)
{
    event(2, 1, 4.0);
    event(3, 2, 1.5);
    // Taken before opening, so that only property writes made by the opening itself could change
    // the count.
    const std::size_t writes = standin::count("UIFW_binding::SetProperty");
    open();
    EXPECT_EQ(standin::count("UIFW_binding::SetProperty"), writes);
    // Values other than the first choice, so a row that merely showed its defaults would fail.
    const int passes[] = {2, 3};
    const int methods[] = {1, 2};
    const double distances[] = {4.0, 1.5};
    for (int live = 0; live < 2; ++live) {
        const auto at = static_cast<std::size_t>(live);
        EXPECT_EQ(row(live)->GetPassComp()->ask_value(), passes[at]);
        EXPECT_EQ(row(live)->GetMethodComp()->ask_value(), methods[at]);
        EXPECT_DOUBLE_EQ(row(live)->GetDistanceComp()->ask_value(), distances[at]);
        EXPECT_EQ(held()[at]->GetPass(), passes[at]);
        EXPECT_EQ(held()[at]->GetMethod(), methods[at]);
        EXPECT_DOUBLE_EQ(held()[at]->GetDistance(), distances[at]);
    }
    // Still bound: an edit reaches the builder.
    ASSERT_TRUE(edit(0, "##01Pass", "1"));
    EXPECT_EQ(held()[0]->GetPass(), 1);
}

// A pass stored above the operation's passes is offered alone after them, so
// the row shows it and keeps it; the row is not complete, so Add waits.
TEST_F(InPathEventListTest, StoredPassAboveThePassesShowsAndStays)
{
    // With three passes the list of texts is filled up to "5", so that index 5 still means pass 5.
    // The filler "4" is present as a text but not offered, while 5 is.
    event(5, 1, 1.0);
    open();
    Velkor::UICOMP_enum* pass = row(0)->GetPassComp();
    EXPECT_EQ(pass->ask_choices(), (std::vector<std::string>{"All", "1", "2", "3", "4", "5"}));
    EXPECT_FALSE(pass->offers(4));
    EXPECT_TRUE(pass->offers(5));
    EXPECT_EQ(pass->ask_value(), 5);
    EXPECT_EQ(held()[0]->GetPass(), 5);
    EXPECT_EQ(column(1), (std::vector<std::string>{"5"}));
    EXPECT_FALSE(rows()->ask_add_button_sensitivity());
    // Choosing a pass the operation has completes the row, and Add becomes available in the same
    // step.
    ASSERT_TRUE(edit(0, "##01Pass", "2"));
    EXPECT_EQ(held()[0]->GetPass(), 2);
    EXPECT_TRUE(rows()->ask_add_button_sensitivity());
}

// "Distance From End": the point's label stays hidden however the row is renumbered.
TEST_F(InPathEventListTest, PointLabelShownOnlyForAPickedPoint)
{
    event(0, 0, 0.0);
    open();
    DisplayLabel* label = row(0)->GetEventLabel();
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->GetLabelDialog(), nullptr);
    EXPECT_TRUE(label->GetLabelDialog()->is_visible());
    EXPECT_STREQ(row(0)->GetPointComp()->ask_title(), "Point 1");
    ASSERT_TRUE(edit(0, "Method", "2"));
    EXPECT_FALSE(row(0)->GetPointComp()->is_visible());
    EXPECT_TRUE(row(0)->GetDistanceComp()->is_visible());
    EXPECT_FALSE(label->GetLabelDialog()->is_visible());
    // The title is still kept up to date while the field is hidden, so it is right as soon as the
    // field is shown again.
    EXPECT_STREQ(row(0)->GetPointComp()->ask_title(), "Point 1");
}

// ---- events text ------------------------------------------------------------------------

TEST_F(InPathEventListTest, EventsTextJoinsTheNamesOfUserDefinedEvents)
{
    event(0, 1, 1.0, {"A", "B"});
    open();
    // Filled beforehand to show that the text is replaced, not added to.
    std::string text = "left";
    m_list->DescribeEvents(held()[0]->GetUdeSet(), text);
    EXPECT_EQ(text, "A,B");
    // Tag 0 is what a row without a path holds; it gives an empty text and not the one left from
    // the call before.
    m_list->DescribeEvents(0, text);
    EXPECT_EQ(text, "");
    // Only user-defined events of the path are named.
    Velkor::PATH_entity* path = artisan::make_named_event_path({"C"}, nullptr);
    // Gives the path a second event of another kind. Were it named too, the text would have more
    // than "C".
    path->AddEvent(Velkor::PATH_MOTION_EVENT, nullptr);
    m_list->DescribeEvents(OM_ask_object_tag(path), text);
    EXPECT_EQ(text, "C");
    // The path belongs to no event of the boundary, so the test deletes it itself.
    OM_delete_object(path);
}

// A long name, and many names, are cut at the column's bound, not inside a character.
TEST_F(InPathEventListTest, EventsTextIsCutAtItsBound)
{
    const std::string longName(5000, 'x');
    event(0, 1, 1.0, {longName});
    // Each name is 5 bytes for 3 characters, 6 with its comma, so the 400 names join to 2399
    // bytes. The lower check below holds only while MaxEventsText is under 2405.
    event(0, 1, 1.0, std::vector<std::string>(400, "\xC3\xA9t\xC3\xA9"));
    open();
    const std::vector<std::string> texts = column(2);
    EXPECT_EQ(texts[0], longName.substr(0, InPathEventList::MaxEventsText));
    EXPECT_LE(texts[1].size(), InPathEventList::MaxEventsText);
    // Cutting may drop less than one name with its comma, so the text cannot have been cut back
    // far below the bound.
    EXPECT_GT(texts[1].size(), InPathEventList::MaxEventsText - 6);
    // In UTF-8 the first byte of a longer character has its two top bits set. A text cut inside
    // the two-byte character here would end in 0xC3, which gives 0xC0 under the mask; its second
    // byte 0xA9 gives 0x80 and the letter t gives 0x40.
    EXPECT_NE(static_cast<unsigned char>(texts[1].back()) & 0xC0, 0xC0) << "no character is cut in half";
    // Eleven bytes are two names of 5 and the comma between them.
    EXPECT_EQ(texts[1].substr(0, 11), "\xC3\xA9t\xC3\xA9,\xC3\xA9t\xC3\xA9");
}

// ---- the events editor ------------------------------------------------------------------

TEST_F(InPathEventListTest, AcceptedEditorGivesARowWithoutPathItsEvents)
{
    EventBuilder* held0 = event(0, 1, 1.0);
    open();
    // Set up before the press, because the editor opens and closes within it.
    addInEditor(0);
    ASSERT_TRUE(pressEvents(0));
    ASSERT_EQ(editorsOpened(), 1u);
    // Comparing the whole vector also shows that the set was asked for once and that nothing else
    // was called on the builder through the journal.
    EXPECT_EQ(journal_log::journal(EventDataJournal),
              (std::vector<std::string>{journal_log::call(EventDataJournal, 11, held0, "out")}));
    Velkor::CamBuilder::UdeSet* set = held0->EventSet();
    EXPECT_EQ(standin::calls("UIFW_edit_command").at(0).args, standin::args("Velkor::CamUI::UdeSet", set));
    EXPECT_EQ(standin::calls("UdeSet::ReinitAvailableSet").back().args, standin::args(set, 4, 6));
    ASSERT_NE(set->GetUdePath(), nullptr);
    // The accepted edit made a path for the set and stored its tag in the event builder, which
    // held 0 before.
    EXPECT_EQ(held0->GetUdeSet(), OM_ask_object_tag(set->GetUdePath()));
    // The path holds the very events of the set, in the same order, not copies with other tags.
    EXPECT_EQ(set->GetUdePath()->GetEvents(), set->GetUdeJaList()->tags());
    EXPECT_EQ(column(2), (std::vector<std::string>{"Stop"}));
}

TEST_F(InPathEventListTest, CancelledEditorLeavesARowWithoutPathWithout)
{
    EventBuilder* held0 = event(0, 1, 1.0);
    open();
    addInEditor(0);
    // The added event's own dialog is left with OK, the editor with Cancel.
    standin::script_answer("edit command", -2);
    // Scripted answers are used in the order they are queued. The inner dialog closes first, so
    // its OK has to come before the editor's Cancel.
    standin::script_answer("edit command", -3);
    ASSERT_TRUE(pressEvents(0));
    EXPECT_EQ(editorsOpened(), 1u);
    EXPECT_EQ(held0->EventSet()->GetUdeJaList()->Size(), 0) << "the event added before the cancel is undone";
    EXPECT_EQ(standin::calls("UNDO_VQ_undo_to_mark").at(0).args, "1, \"Edit In Path Events\"");
    // Going back to the mark is not enough: the mark has to be removed too, or each cancelled edit
    // would leave one behind.
    EXPECT_EQ(undo::mark_count(), 0);
    EXPECT_EQ(held0->GetUdeSet(), 0u);
    // A cancelled edit stops before the set is written to a path, so the row still has none.
    EXPECT_EQ(standin::count("UdeSet::SyncPathToBuilder"), 0u);
    EXPECT_EQ(column(2), (std::vector<std::string>{""}));
}

// An editor that raises after a first write: the write is undone, no mark
// is left, and the host's error goes on.
TEST_F(InPathEventListTest, EditorThatRaisesKeepsNothingAndLeavesNoMark)
{
    EventBuilder* held0 = event(0, 1, 1.0);
    open();
    addInEditor(0, EventRefusal);
    std::string problem;
    try {
        // Pressed directly and not through pressEvents, as the call is expected to leave by an
        // exception and returns no outcome to check.
        rows()->user_press(list_rows::placeOf(rows(), 0), "In Path Events", problem);
        ADD_FAILURE() << "the editor's error was swallowed";
    } catch (const Error::Exception& error) {
        EXPECT_EQ(error.askCode(), EventRefusal);
    }
    EXPECT_EQ(held0->EventSet()->GetUdeJaList()->Size(), 0) << "the event added before the error is undone";
    // An assertion and not an expectation, because the next line reads the first recorded call.
    ASSERT_EQ(standin::count("UNDO_VQ_undo_to_mark"), 1u);
    EXPECT_EQ(standin::calls("UNDO_VQ_undo_to_mark").at(0).args, "1, \"Edit In Path Events\"");
    // The space after the number keeps calls with a longer number, such as 70, out of the count.
    EXPECT_EQ(journal_log::journal("Session 7 ").size(), 1u);
    EXPECT_EQ(undo::mark_count(), 0);
    EXPECT_EQ(held0->GetUdeSet(), 0u);
}

// A row with a path: the set is loaded from it first, and it stays the row's path.
TEST_F(InPathEventListTest, EditorOfARowWithPathLoadsAndWritesIt)
{
    EventBuilder* held0 = event(0, 1, 1.0, {"A"});
    // Noted before the editor opens, to show later that the same path was written again and not
    // replaced by a new one.
    const Velkor::OM::tag_t path = held0->GetUdeSet();
    open();
    frameset::drive_next_dialog([](frameset::Session& dialog) {
        auto* editor = dynamic_cast<UdeSet*>(dialog.dialog());
        ASSERT_NE(editor, nullptr);
        // One used event is visible as soon as the editor is up, so the set was loaded from the
        // path before opening.
        EXPECT_EQ(editor->GetUsedList()->ask_num_items(), 1);
    });
    ASSERT_TRUE(pressEvents(0));
    EXPECT_EQ(standin::calls("UdeSet::SyncBuiderToPath").at(0).args, standin::args(held0->EventSet(), path));
    EXPECT_EQ(held0->GetUdeSet(), path);
    EXPECT_EQ(column(2), (std::vector<std::string>{"A"}));
}

// A cancelled edit of a row with a path leaves the set as its path is, for the next edit.
TEST_F(InPathEventListTest, CancelledEditOfARowWithPathKeepsNothing)
{
    EventBuilder* held0 = event(0, 1, 1.0, {"A"});
    const Velkor::OM::tag_t path = held0->GetUdeSet();
    open();
    frameset::drive_next_dialog([](frameset::Session& dialog) {
        auto* editor = dynamic_cast<UdeSet*>(dialog.dialog());
        ASSERT_NE(editor, nullptr);
        editor->GetUsedList()->set_selected({0});
        // Deletes the selected event, which empties the set while the editor is open.
        editor->GetUsedList()->user_delete();
    });
    // One answer is enough: deleting opens no further dialog, so the first answer is the editor's
    // own.
    standin::script_answer("edit command", -3);
    ASSERT_TRUE(pressEvents(0));
    // The deleted event is back in the set, and path and column are unchanged, so the next edit
    // starts from the row's real events.
    EXPECT_EQ(held0->EventSet()->GetUdeJaList()->Size(), 1);
    EXPECT_EQ(held0->GetUdeSet(), path);
    EXPECT_EQ(column(2), (std::vector<std::string>{"A"}));
}

// Without a set the host hands out, nothing opens, the user is told and the row keeps its path.
TEST_F(InPathEventListTest, EditorWithoutASetOpensNothing)
{
    EventBuilder* held0 = event(0, 1, 1.0, {"A"});
    const Velkor::OM::tag_t path = held0->GetUdeSet();
    open();
    // Refused for one call only, so the second press fails for its own reason and not for this
    // one.
    scribe::refuse(EventDataJournal, 11, EventRefusal, 1);
    std::size_t before = reported();
    ASSERT_TRUE(pressEvents(0));
    EXPECT_EQ(reported(), before + 1);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error").back()), standin::args(EventRefusal, "", 0));

    // Now the call succeeds but gives no set. The outcome has to be the same: one more error and
    // no editor.
    held0->set_event_set_offered(false);
    before = reported();
    ASSERT_TRUE(pressEvents(0));
    EXPECT_EQ(reported(), before + 1);
    // Covers both presses, as the count runs from the start of the test.
    EXPECT_EQ(editorsOpened(), 0u);
    EXPECT_EQ(standin::count("UdeSet::ReinitAvailableSet"), 0u);
    EXPECT_EQ(held0->GetUdeSet(), path);
    EXPECT_EQ(column(2), (std::vector<std::string>{"A"}));
}

// An editor the host cannot open leaves the row as it was.
TEST_F(InPathEventListTest, EditorTheHostCannotOpenChangesNothing)
{
    EventBuilder* held0 = event(0, 1, 1.0);
    // The set has an event but the row has no path. Writing back by mistake would show up at once
    // as a path on the row.
    held0->EventSet()->AddEvent("Stop", "Stop");
    open();
    frameset::withhold_dialog("Velkor::CamUI::UdeSet");
    ASSERT_TRUE(pressEvents(0));
    // The attempt to open is recorded even though no dialog came up, so this counts attempts.
    EXPECT_EQ(editorsOpened(), 1u);
    EXPECT_EQ(standin::count("InPathEventDataBuilder::SetUdeSet"), 0u);
    EXPECT_EQ(standin::count("UdeSet::SyncPathToBuilder"), 0u);
    EXPECT_EQ(held0->GetUdeSet(), 0u);
}

// ---- adding ------------------------------------------------------------------------------

TEST_F(InPathEventListTest, AddedRowStartsAsTheLastEvent)
{
    event(0, 0, 0.0);
    event(2, 2, 7.5);
    open();
    // The last row is selected, and a "Distance From End" event is complete without a point, so
    // Add is available.
    ASSERT_TRUE(rows()->user_select(list_rows::placeOf(rows(), 1)));
    ASSERT_TRUE(rows()->user_add());
    ASSERT_EQ(liveRows(), 3);
    EventBuilder* added = row(2)->GetEventBuilder();
    EXPECT_EQ(added->GetMethod(), 2);
    EXPECT_DOUBLE_EQ(added->GetDistance(), 7.5);
    EXPECT_EQ(row(2)->GetMethodComp()->ask_value(), 2);
    EXPECT_DOUBLE_EQ(row(2)->GetDistanceComp()->ask_value(), 7.5);
    EXPECT_EQ(held(), rowBuilders());
    // A freshly added row is named as new and not "Point 3".
    EXPECT_EQ(column(0), (std::vector<std::string>{"Point 1", "Point 2", "##101New"}));
    // Events put on the boundary by event() are not journalled and neither is the seed's builder,
    // which leaves the one call made by the add.
    EXPECT_EQ(journal_log::journal(std::string(EventBoundaryJournal) + " 4").size(), 1u);
    // Complete already: it is no longer new once the list has looked.
    EXPECT_FALSE(row(2)->IsNewItem());
    EXPECT_TRUE(rows()->ask_add_button_sensitivity());
}

// A new "Specify" row has no point: Add waits, and the row stays new, until it has one.
TEST_F(InPathEventListTest, AddWaitsWhileARowIsIncomplete)
{
    event(0, 0, 0.0);
    open();
    ASSERT_TRUE(rows()->user_add());
    EXPECT_TRUE(row(1)->IsNewItem());
    EXPECT_FALSE(rows()->ask_add_button_sensitivity());
    // Trying to add anyway gives false, so the disabled button is more than a look.
    EXPECT_FALSE(rows()->user_add());
    pick(row(1)->GetPointComp(), 30.0);
    // Here 0 means the builder finds nothing missing. That is what ends the row's new state and
    // frees Add.
    EXPECT_EQ(held()[1]->CheckValidity(), 0);
    EXPECT_NE(held()[1]->GetPoint(), 0u);
    EXPECT_FALSE(row(1)->IsNewItem());
    EXPECT_TRUE(rows()->ask_add_button_sensitivity());
}

TEST_F(InPathEventListTest, RefusedAddMakesNoRow)
{
    event(0, 1, 1.0);
    open();
    scribe::refuse(EventBoundaryJournal, 4, EventRefusal, 1);
    const std::size_t before = reported();
    // The outcome is left unchecked on purpose of the lines below: what counts is that neither a
    // row nor a journal entry appeared.
    rows()->user_add();
    EXPECT_EQ(liveRows(), 1);
    EXPECT_EQ(held(), rowBuilders());
    EXPECT_EQ(reported(), before + 1);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error").back()), standin::args(EventRefusal, "", 0));
}

// An empty boundary gets a new row, marked new.
TEST_F(InPathEventListTest, EmptyBoundaryGetsANewRow)
{
    open();
    // The list fills an empty boundary itself, so the row is there without a press of Add.
    ASSERT_EQ(liveRows(), 1);
    EXPECT_EQ(column(0), (std::vector<std::string>{"##101New"}));
    EXPECT_TRUE(row(0)->IsNewItem());
    EXPECT_EQ(held(), rowBuilders());
    EXPECT_EQ(journal_log::journal(std::string(EventBoundaryJournal) + " 4").size(), 1u);
}

// When the host makes no builder there is no row, and the user is told.
TEST_F(InPathEventListTest, EmptyBoundaryRefusedGetsNoRow)
{
    // Given no count, the refusal stays in force and meets each builder the opening asks for.
    scribe::refuse(EventBoundaryJournal, 4, EventRefusal);
    const std::size_t before = reported();
    open();
    EXPECT_EQ(liveRows(), 0);
    EXPECT_TRUE(held().empty());
    // The seed and the first row each ask for a builder and each refusal is reported, which makes
    // two.
    EXPECT_EQ(reported(), before + 2) << "the seed's builder and the first row's";
}

// A row that never became complete takes its builder with it; a complete one does not.
TEST_F(InPathEventListTest, NewRowThatNeverBecameValidGoesWithItsBuilder)
{
    event(0, 0, 0.0);
    open();
    ASSERT_TRUE(rows()->user_add());
    EventBuilder* added = row(1)->GetEventBuilder();
    ASSERT_TRUE(row(1)->IsNewItem());
    // Kept as a tag because the builder is about to be deleted; looking the tag up afterwards is
    // valid where using the pointer would not be.
    const Velkor::OM::tag_t addedTag = OM_ask_object_tag(added);
    m_session.reset();
    // Closing only logs the objects for deletion. They go when the update runs below.
    EXPECT_EQ(standin::calls("UPDATE_log_object_to_delete").size(), 2u) << "the seed's and the new row's";
    const std::vector<standin::LogEntry> logged = standin::calls("UPDATE_log_object_to_delete");
    // Accepts either order, since the test does not depend on which of the two is logged first.
    EXPECT_EQ(logged[0].args == standin::args(added) || logged[1].args == standin::args(added), true);
    ASSERT_EQ(UPDATE_do_update(), 0);
    EXPECT_EQ(OM_ask_object_of_tag(addedTag), nullptr);
    // The first event, which was on the boundary before the list opened, outlives the update.
    EXPECT_NE(OM_ask_object_of_tag(m_boundary->GetInPathEventList()->tags()[0]), nullptr);
}

// ---- deleting ------------------------------------------------------------------------------

struct EventDeleteCase {
    // Number of "Specify" events on the boundary before opening.
    int events;
    int deleted;
    std::vector<std::string> names;
    // Live index of the row expected to be selected after the delete.
    int selected;
};

class InPathEventDeleteTest : public InPathEventListTest, public ::testing::WithParamInterface<EventDeleteCase> {};

TEST_P(InPathEventDeleteTest, RowGoesWithItsEntry)
{
    const EventDeleteCase& expected = GetParam();
    // The events are alike, so only the identity of their builders tells which one was removed.
    for (int at = 0; at < expected.events; ++at)
        event(0, 0, 0.0);
    open();
    std::vector<EventBuilder*> kept = held();
    kept.erase(kept.begin() + expected.deleted);
    ASSERT_TRUE(rows()->user_delete(list_rows::placeOf(rows(), expected.deleted)));
    EXPECT_EQ(column(0), expected.names);
    EXPECT_EQ(held(), rowBuilders());
    // Deleting the only event makes the list put a new row in its place, so the journal list is
    // not empty and does not match the empty `kept`.
    if (expected.events > 1) {
        EXPECT_EQ(held(), kept);
    }
    EXPECT_EQ(selectedLive(), expected.selected);
    for (int live = 0; live < liveRows(); ++live) {
        // A new row shows its own text in the column and not a point name, so its title is not
        // compared.
        if (!row(live)->IsNewItem()) {
            EXPECT_EQ(std::string(row(live)->GetPointComp()->ask_title()), column(0)[live]);
        }
    }
}

// The cases are the only row, the last of three and the first of three. Both deletes from three
// rows end with the second remaining row selected and the names starting again at "Point 1".
INSTANTIATE_TEST_SUITE_P(Deletions, InPathEventDeleteTest,
                         ::testing::Values(EventDeleteCase{1, 0, {"##101New"}, 0},
                                           EventDeleteCase{3, 2, {"Point 1", "Point 2"}, 1},
                                           EventDeleteCase{3, 0, {"Point 1", "Point 2"}, 1}));

TEST_F(InPathEventListTest, RowsMoveOnlyWhileThereIsMoreThanOne)
{
    // A distance event is complete as it is; with a "Specify" event lacking a point the second row
    // would block further adds.
    event(0, 1, 1.0);
    open();
    EXPECT_FALSE(rows()->shows_move_buttons());
    ASSERT_TRUE(rows()->user_add());
    EXPECT_TRUE(rows()->shows_move_buttons());
    // Back at one row the move buttons go again, so they follow the count and not just the first
    // add.
    ASSERT_TRUE(rows()->user_delete(list_rows::placeOf(rows(), 1)));
    ASSERT_EQ(liveRows(), 1);
    EXPECT_FALSE(rows()->shows_move_buttons());
}

TEST_F(InPathEventListTest, MovedRowsAreNumberedAgain)
{
    event(0, 0, 0.0);
    event(1, 0, 0.0);
    event(2, 0, 0.0);
    open();
    const std::vector<EventBuilder*> before = held();
    // Moving the third row to the top turns builders a, b, c into c, a, b. The names stay 1, 2, 3
    // from the top because they follow the position.
    ASSERT_TRUE(rows()->user_move(list_rows::placeOf(rows(), 2), list_rows::placeOf(rows(), 0)));
    EXPECT_EQ(column(0), (std::vector<std::string>{"Point 1", "Point 2", "Point 3"}));
    EXPECT_EQ(held(), (std::vector<EventBuilder*>{before[2], before[0], before[1]}));
    EXPECT_EQ(held(), rowBuilders());
    EXPECT_STREQ(row(0)->GetPointComp()->ask_title(), "Point 1");
}

// ---- focus, lifetime ----------------------------------------------------------------------

TEST_F(InPathEventListTest, FocusMovesToThePointAndAppliesThePreviousRow)
{
    event(0, 0, 0.0);
    event(0, 0, 0.0);
    open();
    ASSERT_EQ(m_list->GetCurrentSelection(), row(0));
    // Opening may already have applied rows, so only the difference caused by the focus change
    // counts.
    const std::size_t applied = standin::count("UICOMP::on_apply");
    rows()->focus_notify(row(1), true);
    EXPECT_EQ(m_list->GetCurrentSelection(), row(1));
    ASSERT_NE(m_list->ask_framework(), nullptr);
    EXPECT_EQ(m_list->ask_framework()->GetCurrentComponent(), row(1)->GetPointComp());
    ASSERT_EQ(standin::count("UICOMP::on_apply"), applied + 1);
    // The row that is left gets applied, not the one that gains the focus.
    EXPECT_EQ(standin::calls("UICOMP::on_apply").back().args, standin::args(row(0)));
}

TEST_F(InPathEventListTest, DestroyedListLeavesTheJournalList)
{
    event(0, 0, 0.0);
    event(0, 0, 0.0);
    open();
    // Put together while the list still exists, as rows() cannot be called after closing. The
    // typed null makes it the text of a call that sets no journal list.
    const std::string detach = "" + standin::args(rows(), static_cast<Velkor::UICOMPJA_list*>(nullptr));
    auto detachments = [&detach] {
        std::size_t count = 0;
        for (const auto& call : standin::calls("UICOMP_list::set_ja_list"))
            count += call.args == detach ? 1 : 0;
        return count;
    };
    ASSERT_EQ(detachments(), 0u);
    m_session.reset();
    m_list = nullptr;
    EXPECT_EQ(detachments(), 1u);
    // Both events are still in the boundary's list: the list lets go of it without emptying it.
    EXPECT_EQ(m_boundary->GetInPathEventList()->Size(), 2);
}

TEST_F(InPathEventListTest, WithoutBuilderNothingIsMade)
{
    // Made outside a session, so there is no dialog to own it and the test deletes it. The same
    // holds for the row below.
    InPathEventList* bare = InPathEventListFactory::Create(nullptr);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetCamList(), nullptr);
    EXPECT_EQ(bare->ask_num_dialog_items(), 0);
    // Without a builder there is nothing to update, and the answer says so.
    EXPECT_EQ(bare->update(), Velkor::OM::UpdateNotHandled);
    OM_delete_object(bare);
    InPathEventData* row = InPathEventDataFactory::Create(nullptr, false);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetMethodComp(), nullptr);
    EXPECT_EQ(row->GetEventLabel(), nullptr);
    EXPECT_EQ(row->ask_num_dialog_items(), 0);
    EXPECT_EQ(row->update(), Velkor::OM::UpdateNotHandled);
    OM_delete_object(row);
    EXPECT_EQ(standin::count("JAM:CAM.WedmCustomBoundaryDataBuilder 3"), 0u);
}

} // namespace Velkor::CamUI
