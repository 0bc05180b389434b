/*
 * These tests drive the events editor the way a user would and check what each gesture leaves
 * behind. The fixture owns one event set and a session showing the editor on it; a test fills the
 * set, opens the session, then selects rows, presses buttons or scripts the next dialog's answer.
 * Results are read from several sides: the set's own entries, the lines of the list box, the
 * journal and the recorded host calls. Scripted answers, refusals and dialog drivers must be in
 * place before the gesture that meets them, because a nested dialog runs inside that gesture.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "HostFixture.hxx"

#include "Probes.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/OperationBuilder.hxx"
#include "artisan/FeedsTurnBuilder.hxx"
#include "artisan/Ude.hxx"
#include "forma/Commands.hxx"
#include "forma/DialogSize.hxx"
#include "forma/ItemDialog.hxx"
#include "frameset/ListBox.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "machina/Operation.hxx"
#include "register/Undo.hxx"
#include "operations/CamUI_FeedsTurn.hxx"
#include "operations/CamUI_UdeCi.hxx"
#include "operations/CamUI_UdeSet.hxx"
#include "scribe/Journal.hxx"
#include "toolbelt/ListingWindow.hxx"

namespace Velkor {

using UdeBuilder = CamBuilder::Ude;

namespace {

using journal_log::journal;
using journal_log::tag;

// The user changes the first parameter of the event dialog the next command opens.
void type_into_next_event_dialog(const char* value)
{
    // The driver runs later, inside the command that opens the dialog, and holds only the pointer,
    // so the text must live until then; string literals do. The first cast is unchecked and relies
    // on the next dialog being the event parameters one.
    frameset::drive_next_dialog([value](frameset::Session& dialog) {
        auto* panel = static_cast<CamUI::UdeCi*>(dialog.dialog());
        auto* field = dynamic_cast<UICOMP_integer*>(panel->GetItemObject(0));
        ASSERT_NE(field, nullptr);
        frameset::user_types(field, value);
        frameset::user_enters(field);
    });
}

} // namespace

// Everything a test creates is released here. The current set is held apart from the kept objects,
// because openOnFreshSet() replaces it in mid-test.
class UdeSetTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_set = artisan::make_event_set();
        m_set->AddAvailable("Coolant_On", "Coolant On");
        m_set->AddAvailable("Start_Marker", "Start Marker");
        m_set->AddAvailable("Spindle_Marker", "Spindle Marker");
    }

    // The session goes first, while the set its editor works on still exists. The kept objects
    // follow in reverse order of keeping, and the host is closed down last because the deletions
    // before it still use it.
    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_set);
        for (auto object = m_objects.rbegin(); object != m_objects.rend(); ++object)
            OM_delete_object(*object);
        HostTest::TearDown();
    }

    // An event of the set with one integer parameter.
    UdeBuilder* used(const char* name, const char* label, int count)
    {
        // The event goes straight into the set, past the editor, so it is called before open() for
        // the list to show it. Markers made here get the parameter too, unlike those added through
        // the Add button.
        UdeBuilder* event = m_set->AddEvent(name, label);
        event->AddParameter("count", "Count", 'i')->SetIntegerValue(count);
        return event;
    }

    CamUI::UdeSet* open()
    {
        // When a session is already open, the new one is constructed before the old one is
        // destroyed by the assignment.
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::UdeSet", m_set);
        return editor();
    }

    // This and the list accessors below need an open session; before open() the pointer is null.
    CamUI::UdeSet* editor() const { return static_cast<CamUI::UdeSet*>(m_session->dialog()); }
    UICOMP_list_box* used_list() const { return editor()->GetUsedList(); }
    UICOMP_list_box* available_list() const { return editor()->GetAvailableList(); }
    void press(UICOMP* button) { m_session->deliver(button); }

    // The set's events by label, in list order.
    std::vector<std::string> events() const
    {
        // The labels are read from the set, not from the list box, so comparing them with the
        // list's lines shows whether the two agree.
        std::vector<std::string> labels;
        for (OM::tag_t entry : m_set->GetUdeJaList()->tags())
            labels.push_back(static_cast<UdeBuilder*>(OM_ask_object_of_tag(entry))->GetUdeLabel());
        return labels;
    }

    void add(int available, std::vector<int> selectedUsed = {})
    {
        // The selection in the used list decides where the new event lands, so it is set before
        // the press; the empty default clears it and the event is appended. Selecting an available
        // row is what makes the Add button sensitive.
        used_list()->set_selected(selectedUsed);
        ASSERT_TRUE(available_list()->user_select({available}));
        press(editor()->GetAddButton());
    }

    // The editor opened anew on a new set holding events of these labels.
    void openOnFreshSet(std::initializer_list<const char*> labels)
    {
        // The old session closes before its set is replaced. The old set is kept rather than
        // deleted, so it goes in TearDown with the other objects.
        m_session.reset();
        keep(m_set);
        m_set = artisan::make_event_set();
        // Start Marker stays at index 1, as in SetUp, so add(1) means the same event on either
        // set.
        m_set->AddAvailable("Coolant_On", "Coolant On");
        m_set->AddAvailable("Start_Marker", "Start Marker");
        for (const char* label : labels)
            used(label, label, 0);
        open();
    }

    // Hands the object to the fixture and returns it, so a creation can be wrapped in place. Each
    // object may be kept only once, and the current m_set not at all, since TearDown deletes every
    // entry as well as m_set.
    template <class T>
    T* keep(T* object)
    {
        m_objects.push_back(object);
        return object;
    }

    CamBuilder::UdeSet* m_set = nullptr;
    std::vector<OM::Object*> m_objects;
    // Null until open() is called and after openOnFreshSet() has dropped the old session.
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(UdeSetTest, RegistersAsASmallPanelWithEightAttributes)
{
    const auto* record = OM::registry::find(std::string("Velkor::CamUI::UdeSet"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->parentName, "Velkor::CamUI::CamCiBaseComp");
    EXPECT_EQ(record->kind, 0x1200u);
    EXPECT_EQ(record->version, 0x80000008u);
    EXPECT_EQ(record->attributes.size(), 8u);
}

TEST_F(UdeSetTest, OpensWithTheAvailableEventsAndOneLinePerEventOfTheSet)
{
    used("Coolant_On", "Coolant On", 3);
    CamUI::UdeSet* dialog = open();

    EXPECT_STREQ(dialog->ask_title(), "User Defined Events");
    EXPECT_FALSE(m_session->options().may_dock());
    EXPECT_TRUE(m_session->options().favorite_menu_disabled());
    EXPECT_EQ(dialog->ask_num_dialog_items(), 2);
    EXPECT_EQ(available_list()->ask_items(),
              (std::vector<std::string>{"Coolant On", "Start Marker", "Spindle Marker"}));
    // A line is the event's label followed by name=value for its parameter, here count with the
    // value 3.
    EXPECT_EQ(used_list()->ask_items(), std::vector<std::string>{"Coolant On count=3"});
    // Nothing is selected yet, so Add and Edit have nothing to act on, while Information can list
    // the one event present.
    EXPECT_FALSE(dialog->GetAddButton()->is_sensitive());
    EXPECT_FALSE(dialog->GetEditButton()->is_sensitive());
    EXPECT_TRUE(dialog->GetInfoButton()->is_sensitive());
    EXPECT_TRUE(used_list()->shows_delete_button());
    EXPECT_EQ(used_list()->delete_callback(), dialog);
    EXPECT_EQ(used_list()->move_callback(), dialog);
    EXPECT_EQ(used_list()->visible_rows(), 10);
    EXPECT_EQ(available_list()->visible_rows(), 10);
}

TEST_F(UdeSetTest, TheFactoryInitialisesOnlyOnASet)
{
    // Without a set the factory still returns an object, but its lists are not built. Both editors
    // are made without a session, so the fixture has to own them.
    auto* empty = keep(CamUI::UdeSetFactory::Create("", nullptr));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetUsedList(), nullptr);
    auto* editor = keep(CamUI::UdeSetFactory::Create("", m_set));
    EXPECT_EQ(editor->GetUdeSetBuilder(), m_set);
    ASSERT_NE(editor->GetUsedList(), nullptr);
    EXPECT_FALSE(editor->GetInfoButton()->is_sensitive()) << "an empty set has nothing to list";
}

TEST_F(UdeSetTest, EditFollowsASingleSelectionAndAddTheFirstSelection)
{
    used("Coolant_On", "Coolant On", 1);
    used("Coolant_On", "Coolant On", 2);
    CamUI::UdeSet* dialog = open();
    used_list()->user_select({0});
    EXPECT_TRUE(dialog->GetEditButton()->is_sensitive());
    // Edit works on one event, so a second selected row turns it off again.
    used_list()->user_select({0, 1});
    EXPECT_FALSE(dialog->GetEditButton()->is_sensitive());
    available_list()->user_select({1});
    EXPECT_TRUE(dialog->GetAddButton()->is_sensitive());
    available_list()->user_select({0, 1});
    EXPECT_TRUE(dialog->GetAddButton()->is_sensitive()) << "nothing makes it insensitive again";
}

TEST_F(UdeSetTest, AMarkerIsAddedAfterTheOneSelectedRowElseAppendedWithoutADialog)
{
    used("Coolant_On", "Coolant On", 1);
    used("Coolant_On", "Coolant On", 2);
    open();
    const std::string list = tag(m_set->GetUdeJaList());

    // The marker goes in after row 0, at index 1, between the two coolant events.
    add(1, {0});
    EXPECT_EQ(events(), (std::vector<std::string>{"Coolant On", "Start Marker", "Coolant On"}));
    // With two rows selected there is no single place to insert after, so the marker goes to the
    // end, just as with no selection in the next call. The set grows from three entries to five.
    add(1, {0, 2});
    add(1);
    EXPECT_EQ(events(),
              (std::vector<std::string>{"Coolant On", "Start Marker", "Coolant On", "Start Marker", "Start Marker"}));
    EXPECT_EQ(used_list()->ask_num_items(), 5);
    EXPECT_EQ(used_list()->ask_items()[1], "Start Marker");
    EXPECT_EQ(standin::count("UIFW_edit_command"), 0u);

    // The opening bracket in the search text keeps operation 17 out of the matches for operation
    // 1. Three adds give two appends, one insert and three creations.
    const auto writes = journal("ObjectList 1 (");
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(journal("ObjectList 17").size(), 1u);
    // The insert is journaled with the list, the position 1 and the tag of the entry now standing
    // there.
    EXPECT_EQ(journal("ObjectList 17")[0], "ObjectList 17 (" + list + ", 1, " +
                                                std::to_string(m_set->GetUdeJaList()->At(1)) + ")");
    EXPECT_EQ(journal("CAM.UdeSet 2").size(), 3u);
}

TEST_F(UdeSetTest, AnOtherEventOpensItsParametersAndIsDeletedWhenTheyAreCancelled)
{
    CamUI::UdeSet* dialog = open();
    EXPECT_FALSE(dialog->GetInfoButton()->is_sensitive());

    // Counted after opening, so the editor's own objects are part of the baseline and only the
    // added event can change the number.
    const std::size_t objects = OM::registry::live_objects();
    // The answer -3 stands for a cancelled dialog. It serves one dialog only, so the second add
    // below completes normally.
    standin::script_answer("edit command", -3);
    add(0);
    EXPECT_EQ(OM::registry::live_objects(), objects) << "the event and its record are gone";
    ASSERT_EQ(standin::count("UIFW_edit_command"), 1u);
    // Only the start of the arguments is compared, because the number after the # belongs to the
    // newly created event.
    EXPECT_EQ(standin::calls("UIFW_edit_command")[0].args.rfind("\"Velkor::CamUI::UdeCi\", Velkor::CamBuilder::Ude#", 0),
              0u);
    EXPECT_EQ(standin::calls("UIFW::PrepareNestedDialog")[0].args, "3");
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(used_list()->ask_num_items(), 0);
    // One update carries out the deletion of the cancelled event.
    EXPECT_EQ(standin::count("UPDATE_do_update"), 1u);
    EXPECT_FALSE(dialog->GetInfoButton()->is_sensitive());

    add(0);
    EXPECT_EQ(events(), std::vector<std::string>{"Coolant On"});
    EXPECT_TRUE(dialog->GetInfoButton()->is_sensitive());
}

TEST_F(UdeSetTest, ARefusedUpdateIsShownOnceAndTheCancelledEventGoesWithTheNextOne)
{
    open();
    const std::size_t objects = OM::registry::live_objects();
    standin::script_answer("edit command", -3);
    // Only one update fails. The event has already left the set, but its object remains, hence one
    // more than the baseline, until the direct call to UPDATE_do_update() below succeeds.
    standin::fail("UPDATE_do_update", 1850013, 1);
    add(0);
    ASSERT_EQ(standin::calls("UIFW::error").size(), 1u);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error")[0]).rfind("1850013", 0), 0u);
    EXPECT_EQ(OM::registry::live_objects(), objects + 1) << "the event waits for the next update";
    EXPECT_TRUE(events().empty());
    ASSERT_EQ(UPDATE_do_update(), 0);
    EXPECT_EQ(OM::registry::live_objects(), objects);
}

TEST_F(UdeSetTest, EditingAnEventShowsItsNewLineAfterOKAndTheOldOneAfterCancel)
{
    UdeBuilder* coolant = used("Coolant_On", "Coolant On", 3);
    used("Start_Marker", "Start Marker", 0);
    open();

    // The driver is registered first because activating the row opens the dialog and returns only
    // when it is finished.
    type_into_next_event_dialog("7");
    ASSERT_TRUE(used_list()->user_activate(0));
    EXPECT_EQ(coolant->GetIntegerValue(0), 7) << "written through the journal as the user typed";
    EXPECT_EQ(used_list()->ask_items()[0], "Coolant On count=7");
    EXPECT_EQ(used_list()->ask_selected(), std::vector<int>{0});

    // Typing 9 and then cancelling must leave the line at 7. The check covers the line shown, not
    // the value held by the event.
    standin::script_answer("edit command", -3);
    type_into_next_event_dialog("9");
    used_list()->user_select({0});
    press(editor()->GetEditButton());
    EXPECT_EQ(used_list()->ask_items()[0], "Coolant On count=7") << "a cancelled dialog leaves the line";

    // Clearing the recorded calls makes the zero below speak for the marker alone. This marker
    // does have a count parameter, so it is its being a marker that keeps the dialog shut.
    standin::reset();
    used_list()->user_activate(1);
    EXPECT_EQ(standin::count("UIFW_edit_command"), 0u) << "a marker has nothing to edit";
}

TEST_F(UdeSetTest, TheSpindleMarkerOpensTheFeedsOfItsOperationOnly)
{
    used("Spindle_Marker", "Spindle Marker", 0);
    auto* feeds = keep(host_create<CamBuilder::FeedsBaseBuilder>("Velkor::CamBuilder::FeedsBaseBuilder"));
    auto* operation = keep(host_create<PARAM>("Velkor::OPR"));
    auto* group = keep(host_create<PARAM>("Velkor::PARAM"));
    m_set->SetFeeds(feeds);
    open();
    // A null dialog means that activating the row must open nothing.
    struct Case {
        PARAM* param;
        int type;
        const char* dialog;
    };
    // Type 1 leads to the general feeds dialog, types 2 and 5 to the turning one, and type 3 to
    // none. The last case repeats type 1 on a group, which shows that the object must also be an
    // operation.
    const Case cases[] = {{operation, 1, "Velkor::CamUI::Feeds"},
                          {operation, 2, "Velkor::CamUI::FeedsTurn"},
                          {operation, 5, "Velkor::CamUI::FeedsTurn"},
                          {operation, 3, nullptr},
                          {group, 1, nullptr}};
    for (const Case& c : cases) {
        // Each case starts with no recorded calls, so the count below belongs to it alone.
        standin::reset();
        machina::set_operation_type(c.param, c.type);
        m_set->SetParamObject(c.param);
        // The feeds dialogs are other classes; where they are missing the host refuses to open them.
        try {
            used_list()->user_activate(0);
        } catch (...) {
        }
        const auto opened = standin::calls("UIFW_edit_command");
        // The request to open is recorded even when the host then refuses it, so the check holds
        // whether or not the dialog class exists.
        ASSERT_EQ(opened.size(), c.dialog ? 1u : 0u) << c.type;
        if (c.dialog) {
            // The dialog is opened on the set's feeds builder, not on the marker event.
            EXPECT_EQ(opened[0].args, standin::args(c.dialog, static_cast<OM::Object*>(feeds)));
        }
    }
}

TEST_F(UdeSetTest, DeletingRemovesTheSelectedEntriesAndTheLastOneTheInformationButton)
{
    used("A", "A", 0);
    used("B", "B", 0);
    used("C", "C", 0);
    open();
    const std::string list = tag(m_set->GetUdeJaList());
    used_list()->set_selected({0, 2});
    ASSERT_TRUE(used_list()->user_delete());
    EXPECT_EQ(events(), std::vector<std::string>{"B"});
    EXPECT_EQ(used_list()->ask_items(), std::vector<std::string>{"B count=0"});
    // Rows 0 and 2 are deleted from the top down. Once A is gone, C has moved from row 2 to row 1,
    // so the second deletion names row 1.
    EXPECT_EQ(journal("ObjectList 9"),
              (std::vector<std::string>{"ObjectList 9 (" + list + ", 0, 0)", "ObjectList 9 (" + list + ", 1, 0)"}));
    EXPECT_TRUE(editor()->GetInfoButton()->is_sensitive());

    used_list()->set_selected({0});
    used_list()->user_delete();
    EXPECT_TRUE(events().empty());
    EXPECT_FALSE(editor()->GetInfoButton()->is_sensitive());
}

// The builder refuses an add or a delete: the refusal is shown once and the
// list shows what the set holds.
TEST_F(UdeSetTest, RefusedAddsAndDeletesKeepTheListAndTheSetInStep)
{
    struct Case {
        const char* name;
        const char* interface;
        int operation;
        bool adds;
        int refusedCall; // the first call refused, counted from 1
        std::vector<std::string> held;
    };
    const Case cases[] = {
        {"append refused", "ObjectList", 1, true, 1, {"A", "B", "C"}},
        {"insert refused", "ObjectList", 17, true, 1, {"A", "B", "C"}},
        {"create refused", "CAM.UdeSet", 2, true, 1, {"A", "B", "C"}},
        {"first delete refused", "ObjectList", 9, false, 1, {"A", "B", "C"}},
        {"second delete refused", "ObjectList", 9, false, 2, {"B", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openOnFreshSet({"A", "B", "C"});
        // Reported errors add up over the cases, so each one is measured against the count at its
        // start.
        const std::size_t reported = standin::calls("UIFW::error").size();
        // The counter is shared with the handler, which is stored with the journal and can outlive
        // this pass of the loop.
        auto calls = std::make_shared<int>(0);
        const int refusedCall = c.refusedCall;
        UICOMPJA_list* entries = m_set->GetUdeJaList();
        scribe::set_handler(c.interface, c.operation,
                            [calls, refusedCall, entries](std::vector<JAM::Argument>& arguments) {
                                // Every call from the refused one onwards fails. For the second
                                // delete refused, call 1 removes A and call 2 is turned down,
                                // which leaves B and C.
                                if (++*calls >= refusedCall)
                                    return 3520031;
                                // Only deletions get this far: the entry goes, as the host removes it.
                                const int* row = scribe::argument<int>(arguments, 1);
                                return row && entries->Remove(*row) ? 0 : 1;
                            });
        if (c.adds) {
            // An insert needs exactly one selected row; without a selection the editor appends
            // instead and operation 17 would not be reached.
            add(1, c.operation == 17 ? std::vector<int>{0} : std::vector<int>{});
        } else {
            used_list()->set_selected({0, 2});
            used_list()->user_delete();
        }
        EXPECT_EQ(events(), c.held);
        std::vector<std::string> shown;
        // Only the text before the first space is kept, so "A count=0" becomes "A" and can be
        // compared with the labels.
        for (const std::string& line : used_list()->ask_items())
            shown.push_back(line.substr(0, line.find(' ')));
        EXPECT_EQ(shown, c.held);
        EXPECT_EQ(standin::calls("UIFW::error").size(), reported + 1);
    }
}

// An add that raises on its way into the list (the insert or append of the
// set's list, or the parameters dialog) leaves no event outside it: the new
// event and its record go again, and the error passes on.
TEST_F(UdeSetTest, AnAddThatRaisesLeavesNoEventOutsideTheList)
{
    struct Case {
        const char* name;
        int available;
        std::vector<int> selected;
        std::function<void()> script;
    };
    // Index 1 is a marker, which goes into the list without a dialog, so the first two cases fail
    // there. Index 0 opens its parameters, so the third fails inside the dialog.
    const Case cases[] = {
        {"append raised", 1, {}, [] { scribe::refuse("ObjectList", 1, 3520031, 1, scribe::Refusal::Raise); }},
        {"insert raised", 1, {0}, [] { scribe::refuse("ObjectList", 17, 3520031, 1, scribe::Refusal::Raise); }},
        {"parameters raised", 0, {},
         [] {
             frameset::drive_next_dialog(
                 [](frameset::Session&) { ERROR_raise(__FILE__, __LINE__, 3520031, "the parameters failed"); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openOnFreshSet({"A", "B"});
        const std::size_t objects = OM::registry::live_objects();
        // The failure is armed only after the editor is open and the objects are counted, so it
        // strikes the add and not the preparation.
        c.script();
        EXPECT_THROW(add(c.available, c.selected), Error::Exception);
        EXPECT_EQ(OM::registry::live_objects(), objects) << "the event and its record are gone";
        EXPECT_EQ(events(), (std::vector<std::string>{"A", "B"}));
        EXPECT_EQ(used_list()->ask_num_items(), 2);
    }
}

TEST_F(UdeSetTest, MovingKeepsTheListAndTheSetInTheSameOrder)
{
    for (const char* name : {"A", "B", "C", "D"})
        used(name, name, 0);
    open();
    used_list()->set_selected({1, 2});
    // The argument false moves down and true moves up. B and C pass D here; the two moves up then
    // bring them past D and A. The selection follows the rows, so it is not set again.
    ASSERT_TRUE(used_list()->user_move(false));
    EXPECT_EQ(events(), (std::vector<std::string>{"A", "D", "B", "C"})) << "a block moved down keeps its order";
    ASSERT_TRUE(used_list()->user_move(true));
    ASSERT_TRUE(used_list()->user_move(true));
    EXPECT_EQ(events(), (std::vector<std::string>{"B", "C", "A", "D"}));
    EXPECT_EQ(used_list()->ask_items(),
              (std::vector<std::string>{"B count=0", "C count=0", "A count=0", "D count=0"}));
}

TEST_F(UdeSetTest, InformationListsTheSelectedEventsElseAll)
{
    used("A", "A", 1);
    used("B", "B", 2);
    open();
    press(editor()->GetInfoButton());
    EXPECT_EQ(toolbelt::listing_text(), "A count=1\nB count=2\n");
    // Each press opens the listing window and closes it again when done.
    EXPECT_FALSE(toolbelt::listing_open());
    used_list()->set_selected({1});
    press(editor()->GetInfoButton());
    // The text accumulates over the presses: the first wrote A and B, the second only the selected
    // B.
    EXPECT_EQ(toolbelt::listing_text(), "A count=1\nB count=2\nB count=2\n");
}

TEST_F(UdeSetTest, InformationWritesNothingToAListingWindowThatDidNotOpen)
{
    used("A", "A", 1);
    open();
    // The answer 0 means the window did not open, so there is nothing to write to or to close. It
    // applies to one attempt only.
    standin::script_answer("BASE_LISTWIN_open_device", 0);
    press(editor()->GetInfoButton());
    EXPECT_EQ(standin::count("base_ListWin_OutputPrintf"), 0u);
    EXPECT_EQ(standin::count("BASE_LISTWIN_close_device"), 0u);
    press(editor()->GetInfoButton());
    EXPECT_EQ(toolbelt::listing_text(), "A count=1\n") << "the next press opens it";
}

TEST_F(UdeSetTest, OKUpdatesTheSetsObjectAndTheNextEditorTakesItsSize)
{
    // The value -1 means that no size is remembered yet, so the first editor opens without setting
    // a height.
    EXPECT_EQ(CamUI::UdeSet::RememberedHeight(), -1);
    open();
    EXPECT_EQ(standin::count("MT_set_dialog_height"), 0u);
    forma::user_resizes(UIFW_ask_item_dialog(editor()), 500, 360);
    // okay() only asks whether the dialog may close; it is ok() on the session that updates the
    // set and remembers the height 500 and width 360.
    EXPECT_TRUE(editor()->okay());
    EXPECT_EQ(m_set->updates(), 0) << "asking whether OK may close changes nothing";
    EXPECT_EQ(CamUI::UdeSet::RememberedHeight(), -1);
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(m_set->updates(), 1);
    EXPECT_EQ(CamUI::UdeSet::RememberedHeight(), 500);
    EXPECT_EQ(CamUI::UdeSet::RememberedWidth(), 360);

    // Recorded calls are dropped first, so the entries at index 0 come from the second opening.
    standin::reset();
    open();
    EXPECT_EQ(standin::calls("MT_set_dialog_height").at(0).args, "dialog, 500");
    EXPECT_EQ(standin::calls("mtSetDialogWidth").at(0).args, "dialog, 360");
    m_session->cancel();
    EXPECT_EQ(m_set->updates(), 1) << "Cancel leaves the object";
}

} // namespace Velkor

namespace Velkor {

// The events editor opens the turning feeds dialog on the operation's
// turning feeds builder, and the dialog builds its groups there.
TEST_F(UdeSetTest, TheSpindleMarkerOfATurningOperationOpensTheTurningFeeds)
{
    used("Spindle_Marker", "Spindle Marker", 0);
    auto* operation = keep(host_create<PARAM>("Velkor::OPR"));
    auto* feeds = keep(host_create<CamBuilder::FeedsTurnBuilder>("Velkor::CamBuilder::FeedsTurnBuilder"));
    feeds->SetOperationKind(0);
    feeds->SetCutStrategy(8);
    feeds->SetUpValues(operation);
    // Type 2 is what selects the turning feeds dialog when the marker is activated.
    machina::set_operation_type(operation, 2);
    m_set->SetFeeds(feeds);
    m_set->SetParamObject(operation);
    open();
    std::vector<std::string> groups;
    std::string title;
    // The driver may capture the locals by reference because it runs inside user_activate() below,
    // while they are still alive. It reads the title and groups before cancelling, and if it never
    // ran, both would stay empty and the comparisons would fail.
    frameset::drive_next_dialog([&](frameset::Session& dialog) {
        auto* turn = dynamic_cast<CamUI::FeedsTurn*>(dialog.dialog());
        ASSERT_NE(turn, nullptr);
        title = turn->ask_title();
        for (UICOMP_group* group : turn->Groups())
            groups.push_back(group->ask_label());
        dialog.cancel();
    });
    used_list()->user_activate(0);
    EXPECT_EQ(standin::calls("UIFW_edit_command").size(), 1u);
    EXPECT_EQ(title, "Feeds and Speeds");
    // The comparison covers the order of the groups as well as their labels.
    EXPECT_EQ(groups, (std::vector<std::string>{"Automatic Settings", "Spindle Speed", "Feed Rates", "Rough Feed Rates",
                                                "Cleanup Feed Rates", "Profile", "Ramps in Cleanup and Profile",
                                                "Short Segments", "Approach Distance Limit",
                                                "Accelerate/Decelerate Limit"}));
}

} // namespace Velkor
