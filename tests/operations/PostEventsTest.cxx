/*
 * Tests the row with which an operation dialog edits, copies and switches its path events. The
 * fixture puts the row under a parent component that holds the operation builder, while the row
 * builder holds the event set, the events object and the status. Editing sets an undo mark,
 * commits the operation, loads the set and runs the editor; OK writes the events and the status
 * back, and Cancel returns to the mark. The editor runs inside the button press, so a test queues
 * its user actions and answers beforehand. An editor without a scripted answer closes with OK.
 */
#include <functional>
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "HostFixture.hxx"

#include "Probes.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/OperationBuilder.hxx"
#include "artisan/PostEvents.hxx"
#include "artisan/Ude.hxx"
#include "forma/Commands.hxx"
#include "frameset/ListBox.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "machina/Avoidance.hxx"
#include "machina/Operation.hxx"
#include "operations/CamUI_PostEventsCi.hxx"
#include "operations/CamUI_UdeCi.hxx"
#include "operations/CamUI_UdeSet.hxx"
#include "register/Undo.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

using UdeBuilder = CamBuilder::Ude;
using CamUI::PostEventsCi;

namespace {

using journal_log::journal;
using journal_log::tag;

// The cast is unchecked, so use this only on a session that runs the event set editor. The dialog
// for a single event has another type and is cast where it is used.
CamUI::UdeSet* editor_of(frameset::Session& dialog) { return static_cast<CamUI::UdeSet*>(dialog.dialog()); }

} // namespace

// A row inside an operation dialog: its parent component holds the operation builder.
class PostEventsTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_operation = host_create<PARAM>("Velkor::OPR");
        machina::set_operation_type(m_operation, 1);
        // The operation gets its type first, so the factory creates the builder from an operation
        // that already has one.
        m_operationBuilder = CamBuilder::OperationBuilderFactory::Create(m_operation);
        m_set = artisan::make_event_set();
        // The order matters to the tests: they pick available events by index, and index 1 is
        // "Start Marker".
        m_set->AddAvailable("Coolant_On", "Coolant On");
        m_set->AddAvailable("Start_Marker", "Start Marker");
        m_builder = artisan::make_post_events_builder();
        m_builder->SetParamObject(m_operation);
        m_builder->SetUdeSet(m_set);
        m_parent = UICOMP_groupFactory::Create("Operation", 0, nullptr);
        // The parent must not delete the operation builder: tests exchange it for another one, and
        // TearDown deletes it separately.
        m_parent->set_delete_builder_on_destroy(false);
        m_parent->SetBuilder(m_operationBuilder);
    }

    void TearDown() override
    {
        // The row goes before its parent, which owns it; the other way round m_row could point to
        // a deleted object. It is null in tests that create their rows through the factory.
        if (m_row)
            OM_delete_object(m_row);
        OM_delete_object(m_parent);
        // Builders are deleted before the operation they were made for. The checks for null and
        // for a live object skip whatever a test has already disposed of.
        for (OM::Object* object : {static_cast<OM::Object*>(m_builder), static_cast<OM::Object*>(m_set),
                                   static_cast<OM::Object*>(m_operationBuilder), static_cast<OM::Object*>(m_operation)})
            if (object && OM::registry::is_live(object))
                OM_delete_object(object);
        // Kept objects go in reverse order of creation, so a later one that refers to an earlier
        // one is deleted first.
        for (auto object = m_objects.rbegin(); object != m_objects.rend(); ++object)
            OM_delete_object(*object);
        HostTest::TearDown();
    }

    // The row as its creator makes it: owned by the parent, on the row builder.
    PostEventsCi* row(int type = PostEventsCi::StartOfPath)
    {
        // Each call overwrites m_row without deleting the old row, so tests that loop delete it
        // first. A change to the row builder or the parent that must count at creation has to be
        // made before this call.
        m_row = static_cast<PostEventsCi*>(OM::registry::create(CamUI::PostEventsCiClassId, 1, m_parent));
        m_row->set_delete_builder_on_destroy(false);
        m_row->InitCreate(m_builder, type);
        return m_row;
    }

    // Events already written to a path entity of the set.
    CamBuilder::UdePath* path_of(std::vector<const char*> labels)
    {
        std::vector<OM::tag_t> events;
        for (const char* label : labels) {
            // The events are also added to m_set, not just to the path. Tests that must prove the
            // set was loaded from the path therefore empty the set first.
            UdeBuilder* event = m_set->AddEvent(label, label);
            // Every event carries an integer parameter with the value 3, which lets a test see
            // whether an edit of the event was undone.
            event->AddParameter("count", "Count", 'i')->SetIntegerValue(3);
            events.push_back(OM_ask_object_tag(event));
        }
        return keep(artisan::make_ude_path(events, nullptr));
    }

    // Reads the labels from the set's working list, in list order. The path entity is checked
    // separately, because the two may differ until an edit is accepted.
    std::vector<std::string> events() const
    {
        std::vector<std::string> labels;
        for (OM::tag_t entry : m_set->GetUdeJaList()->tags())
            labels.push_back(static_cast<UdeBuilder*>(OM_ask_object_of_tag(entry))->GetUdeLabel());
        return labels;
    }

    OM::UpdateResult press(UICOMP* widget) { return UIFW_events::Deliver(widget); }

    template <class T>
    T* keep(T* object)
    {
        // From here on TearDown deletes the object, so a test must not delete it itself.
        m_objects.push_back(object);
        return object;
    }

    PARAM* m_operation = nullptr;
    CamBuilder::OperationBuilder* m_operationBuilder = nullptr;
    CamBuilder::UdeSet* m_set = nullptr;
    CamBuilder::PostEventsCiBuilder* m_builder = nullptr;
    UICOMP_group* m_parent = nullptr;
    PostEventsCi* m_row = nullptr;
    std::vector<OM::Object*> m_objects;
};

TEST_F(PostEventsTest, RegistersAsAComponentWithSixAttributes)
{
    // The lookup is by name, as a caller without the class definition would do it. The attribute
    // count is fixed at six, so adding or removing an attribute means changing this test too.
    const auto* record = OM::registry::find(std::string("Velkor::CamUI::PostEventsCi"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->parentName, "Velkor::UICOMP");
    EXPECT_EQ(record->kind, 0x1200u);
    EXPECT_EQ(record->version, 0x80000006u);
    EXPECT_EQ(record->attributes.size(), 6u);
}

TEST_F(PostEventsTest, TheRowReadsCaptionCopyEditAndToggleWithTheCaptionOfItsType)
{
    struct Case {
        int type;
        const char* caption;
        bool toggleShown;
    };
    // The caption follows from the type alone when none is given. The third type also hides the
    // toggle, so it has no on and off state to offer.
    for (const Case& c : {Case{0, "Start of Path Events", true}, Case{1, "End of Path Events", true},
                          Case{2, "In Path Events", false}}) {
        PostEventsCi* made = keep(CamUI::PostEventsCiFactory::Create(m_builder, c.type));
        // Several rows share m_builder here, so none may delete it; the first one destroyed would
        // take it from the others and from TearDown.
        made->set_delete_builder_on_destroy(false);
        EXPECT_STREQ(made->GetLabel()->ask_label(), c.caption);
        EXPECT_EQ(made->GetToggle()->is_visible(), c.toggleShown);
        EXPECT_EQ(made->GetPostEventType(), c.type);
    }
    PostEventsCi* made = keep(CamUI::PostEventsCiFactory::Create(m_builder, 1, "End of Test Cut Events"));
    made->set_delete_builder_on_destroy(false);
    EXPECT_STREQ(made->GetLabel()->ask_label(), "End of Test Cut Events");

    EXPECT_STREQ(made->GetEditButton()->ask_label(), "Edit");
    EXPECT_EQ(made->GetEditButton()->ask_icon(), "edit");
    EXPECT_TRUE(made->GetEditButton()->ask_option());
    EXPECT_STREQ(made->GetCopyButton()->ask_label(), "Copy from ...");
    EXPECT_EQ(made->GetCopyButton()->ask_icon(), "retrieve_events");
    EXPECT_TRUE(made->GetCopyButton()->ask_option());
    const UIFW_dialog_layout& copy = made->GetCopyButton()->ask_dialog_layout();
    // The attachments chain to the right: copy ends at edit, edit ends at the toggle, and the
    // toggle's right side is free. With the label free on its left, the row reads label, copy,
    // edit, toggle.
    EXPECT_EQ(copy.Ask(Side::Right).target, made->GetEditButton());
    EXPECT_EQ(made->GetEditButton()->ask_dialog_layout().Ask(Side::Right).target, made->GetToggle());
    EXPECT_EQ(made->GetToggle()->ask_dialog_layout().Ask(Side::Right).mode, Attachment::Cleared);
    EXPECT_EQ(made->GetLabel()->ask_dialog_layout().Ask(Side::Left).mode, Attachment::Cleared);
}

TEST_F(PostEventsTest, ARowWithoutABuilderStaysEmpty)
{
    // A null builder still yields a row object, but none of its widgets are made. Callers must
    // expect null from the getters in that case.
    PostEventsCi* empty = keep(CamUI::PostEventsCiFactory::Create(nullptr, 0));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetToggle(), nullptr);
    EXPECT_EQ(empty->GetLabel(), nullptr);
}

TEST_F(PostEventsTest, TheToggleIsOnlyOfferedForAnEventsObjectAndShowsItsStatus)
{
    row();
    EXPECT_FALSE(m_row->GetToggle()->is_sensitive());
    EXPECT_FALSE(m_row->GetToggle()->ask_value());

    CamBuilder::UdePath* path = path_of({"A"});
    // Writing to the builder directly does not refresh the row, so SetCompSensitivity is called to
    // make the toggle take over the new events object and status.
    m_builder->SetUdeEvents(OM_ask_object_tag(path));
    m_builder->SetUdeEventsStatus(1);
    m_row->SetCompSensitivity();
    EXPECT_TRUE(m_row->GetToggle()->is_sensitive());
    EXPECT_TRUE(m_row->GetToggle()->ask_value());

    m_row->GetToggle()->set_value(false);
    // Setting the value only changes the widget; the press makes the row write the status. A
    // toggle reports UpdateNotHandled, while the edit and copy buttons report UpdateHandled.
    EXPECT_EQ(press(m_row->GetToggle()), OM::UpdateNotHandled);
    EXPECT_EQ(journal("CAM.PostEventsCiBuilder 2"),
              std::vector<std::string>{"CAM.PostEventsCiBuilder 2 (" + tag(m_builder) + ", false)"});
    EXPECT_EQ(m_builder->GetUdeEventsStatus(), 0);
    EXPECT_FALSE(m_row->GetToggle()->ask_value());
}

TEST_F(PostEventsTest, ARefusedSwitchIsReportedAndTheToggleShowsTheBuildersStatus)
{
    CamBuilder::UdePath* path = path_of({"A"});
    m_builder->SetUdeEvents(OM_ask_object_tag(path));
    m_builder->SetUdeEventsStatus(1);
    row();
    m_row->SetCompSensitivity();
    // Operation 2 is the status write, the same entry the accepted switch leaves in the journal.
    // The toggle has been set to false by then and must go back to true, because the builder still
    // holds 1.
    scribe::refuse("CAM.PostEventsCiBuilder", 2, 13);
    m_row->GetToggle()->set_value(false);
    press(m_row->GetToggle());
    ASSERT_EQ(standin::count("UIFW::error"), 1u);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error")[0]), "13, \"\", 0");
    EXPECT_EQ(m_builder->GetUdeEventsStatus(), 1);
    EXPECT_TRUE(m_row->GetToggle()->ask_value());
}

TEST_F(PostEventsTest, ARaisedSwitchShowsTheBuildersStatusAndPassesTheErrorOn)
{
    CamBuilder::UdePath* path = path_of({"A"});
    m_builder->SetUdeEvents(OM_ask_object_tag(path));
    m_builder->SetUdeEventsStatus(1);
    row();
    m_row->SetCompSensitivity();
    // A raised refusal has to restore the toggle before the exception leaves the handler, since
    // nothing after the failed write runs in the normal way.
    scribe::refuse("CAM.PostEventsCiBuilder", 2, 13, 1, scribe::Refusal::Raise);
    m_row->GetToggle()->set_value(false);
    EXPECT_ANY_THROW(press(m_row->GetToggle()));
    EXPECT_EQ(m_builder->GetUdeEventsStatus(), 1);
    EXPECT_TRUE(m_row->GetToggle()->ask_value());
}

TEST_F(PostEventsTest, TheFirstEventsAddedAndKeptWithOKSwitchTheRowOn)
{
    row();
    // The action is queued before the press because the press returns only after the editor has
    // closed.
    frameset::drive_next_dialog([](frameset::Session& dialog) {
        CamUI::UdeSet* editor = editor_of(dialog);
        editor->GetAvailableList()->user_select({1});
        dialog.deliver(editor->GetAddButton());
    });
    EXPECT_EQ(press(m_row->GetEditButton()), OM::UpdateHandled);

    ASSERT_EQ(standin::count("UIFW_edit_command"), 1u);
    EXPECT_EQ(standin::calls("UIFW_edit_command")[0].args, standin::args("Velkor::CamUI::UdeSet", m_set));
    EXPECT_EQ(events(), std::vector<std::string>{"Start Marker"});
    CamBuilder::UdePath* path = m_set->GetUdePath();
    ASSERT_NE(path, nullptr);
    // The new path must list the same event objects as the set, compared by tag, and not copies
    // with equal labels.
    EXPECT_EQ(path->GetEvents(), m_set->GetUdeJaList()->tags());
    EXPECT_EQ(m_builder->GetUdeEvents(), OM_ask_object_tag(path));
    EXPECT_EQ(m_builder->GetUdeEventsStatus(), 1);
    EXPECT_TRUE(m_row->GetToggle()->is_sensitive());
    EXPECT_TRUE(m_row->GetToggle()->ask_value());

    // Session 1 sets the undo mark and Session 7 removes it under the same number and name. An
    // accepted edit removes the mark without returning to it, so the undone count stays 0.
    EXPECT_EQ(journal("Session"), (std::vector<std::string>{"Session 1 (1, \"Edit Path Events\", out)",
                                                            "Session 7 (1, \"Edit Path Events\")"}));
    EXPECT_EQ(journal("Builder 1 ("), std::vector<std::string>{"Builder 1 (" + tag(m_operationBuilder) + ", out)"})
        << "the operation is committed before the editor opens";
    EXPECT_EQ(undo::mark_count(), 0);
    EXPECT_EQ(undo::undone_count(), 0);
}

TEST_F(PostEventsTest, RemovingEveryEventWithOKSwitchesTheRowOff)
{
    CamBuilder::UdePath* path = path_of({"A"});
    // path_of has also put A into the set. Removing it here means that the A seen inside the
    // editor can only have come from the events object.
    ASSERT_TRUE(m_set->GetUdeJaList()->Remove(0));
    m_builder->SetUdeEvents(OM_ask_object_tag(path));
    m_builder->SetUdeEventsStatus(1);
    row();
    frameset::drive_next_dialog([this](frameset::Session& dialog) {
        EXPECT_EQ(events(), std::vector<std::string>{"A"}) << "the set is loaded from the events object first";
        UICOMP_list_box* used = editor_of(dialog)->GetUsedList();
        used->set_selected({0});
        used->user_delete();
    });
    press(m_row->GetEditButton());
    EXPECT_TRUE(events().empty());
    // Removing the last event keeps a path object, now empty. The status follows the number of
    // events and not the existence of the path, so the row switches off.
    ASSERT_NE(m_set->GetUdePath(), nullptr);
    EXPECT_TRUE(m_set->GetUdePath()->GetEvents().empty());
    EXPECT_EQ(m_builder->GetUdeEventsStatus(), 0);
    EXPECT_FALSE(m_row->GetToggle()->ask_value());
}

TEST_F(PostEventsTest, CancelUndoesEveryChangeOfTheEditorAndKeepsNothing)
{
    CamBuilder::UdePath* path = path_of({"A"});
    UdeBuilder* a = static_cast<UdeBuilder*>(OM_ask_object_of_tag(path->GetEvents()[0]));
    const OM::tag_t before = OM_ask_object_tag(path);
    m_builder->SetUdeEvents(before);
    m_builder->SetUdeEventsStatus(1);
    row();
    // The user edits A's count, adds a marker and moves it first, then cancels.
    frameset::drive_next_dialog([](frameset::Session& dialog) {
        CamUI::UdeSet* editor = editor_of(dialog);
        editor->GetUsedList()->user_activate(0);
        editor->GetAvailableList()->user_select({1});
        dialog.deliver(editor->GetAddButton());
        editor->GetUsedList()->set_selected({1});
        editor->GetUsedList()->user_move(true);
    });
    // This second script drives the dialog that user_activate(0) opens from within the editor. It
    // changes the count of A from 3 to 8.
    frameset::drive_next_dialog([](frameset::Session& dialog) {
        auto* field = dynamic_cast<UICOMP_integer*>(static_cast<CamUI::UdeCi*>(dialog.dialog())->GetItemObject(0));
        ASSERT_NE(field, nullptr);
        frameset::user_types(field, "8");
        frameset::user_enters(field);
    });
    // Answers are used up in the order the dialogs close: the inner one for event A takes -2 and
    // is accepted, then the editor takes -3 and is cancelled. The cancel must also undo the inner
    // change that was already accepted.
    standin::script_answer("edit command", -2);
    standin::script_answer("edit command", -3);
    // The number of live objects is taken after the fixture's objects exist and before the press,
    // so only objects left over from the edit would change it.
    const std::size_t objects = OM::registry::live_objects();
    press(m_row->GetEditButton());

    EXPECT_EQ(standin::count("UIFW_edit_command"), 2u);
    EXPECT_EQ(events(), std::vector<std::string>{"A"});
    // The count is back at 3 although its own dialog was closed with OK, because that change was
    // made after the editor's mark was set.
    EXPECT_EQ(a->GetIntegerValue(0), 3);
    EXPECT_EQ(OM::registry::live_objects(), objects) << "the added event is gone again";
    EXPECT_EQ(path->GetEvents(), std::vector<OM::tag_t>{OM_ask_object_tag(a)}) << "the path entity is untouched";
    EXPECT_EQ(m_builder->GetUdeEvents(), before);
    EXPECT_EQ(m_builder->GetUdeEventsStatus(), 1);
    EXPECT_EQ(standin::calls("UNDO_VQ_undo_to_mark").at(0).args, "1, \"Edit Path Events\"");
    EXPECT_EQ(undo::undone_count(), 1);
    EXPECT_EQ(undo::mark_count(), 0);
    EXPECT_EQ(m_set->updates(), 0);
}

// Without its mark (the session refused it) a cancelled edit has nothing to
// return to and no mark to remove: neither is asked, and the row says nothing.
TEST_F(PostEventsTest, ACancelledEditWithoutItsMarkReturnsToNoMarkAndShowsNoMessage)
{
    row();
    // Operation 1 of the session sets the mark; refusing it leaves the edit without one. The
    // editor still opens, so a missing mark does not stop the edit itself.
    scribe::refuse("Session", 1, 5, 1);
    standin::script_answer("edit command", -3);
    EXPECT_EQ(press(m_row->GetEditButton()), OM::UpdateHandled);
    EXPECT_EQ(standin::count("UIFW_edit_command"), 1u);
    EXPECT_EQ(standin::count("UNDO_VQ_undo_to_mark"), 0u);
    EXPECT_TRUE(journal("Session 7").empty());
    EXPECT_EQ(standin::count("UIFW::error"), 0u);
}

// Wherever the edit raises, its mark does not stay in the session: the edit
// returns to it, the mark goes and the error passes on.
TEST_F(PostEventsTest, AnEditThatRaisesLeavesNoMarkBehind)
{
    // The cases fail at four points in turn: the commit, the fetching of the event set, the editor
    // and the return to the mark. The failing commit also leaves a removal in the journal, which
    // shows that the mark is set before the commit.
    const struct {
        const char* name;
        std::function<void()> script;
    } cases[] = {
        {"parent commit", [] { scribe::refuse("Builder", 1, 9, 1, scribe::Refusal::Raise); }},
        {"event set", [] { scribe::refuse("CAM.PostEventsCiBuilder", 3, 9, 1, scribe::Refusal::Raise); }},
        {"editor",
         [] {
             frameset::drive_next_dialog(
                 [](frameset::Session&) { ERROR_raise(__FILE__, __LINE__, 9, "the editor failed"); });
         }},
        {"undo of a cancelled edit",
         [] {
             standin::script_answer("edit command", -3);
             standin::fail("UNDO_VQ_undo_to_mark", 9, 1, standin::Failure::Raise);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (m_row)
            OM_delete_object(m_row);
        m_row = nullptr;
        // The reset clears counts, scripts and journal from the previous case, so exactly one mark
        // removal can be expected each time. Each case then gets a new row.
        standin::reset();
        row();
        c.script();
        EXPECT_THROW(press(m_row->GetEditButton()), Error::Exception);
        EXPECT_EQ(undo::mark_count(), 0);
        // The mark is removed once in every case, even when the return to it is the step that
        // raises.
        EXPECT_EQ(journal("Session 7").size(), 1u);
    }
}

TEST_F(PostEventsTest, AnOperationWithoutARowSetEditsItsStartOrEndSet)
{
    CamBuilder::UdeSet* start = keep(artisan::make_event_set());
    CamBuilder::UdeSet* end = keep(artisan::make_event_set());
    m_operationBuilder->SetEventSets(start, end);
    auto* feeds = keep(host_create<CamBuilder::FeedsBaseBuilder>("Velkor::CamBuilder::FeedsBaseBuilder"));
    m_operationBuilder->SetFeedsBuilder(feeds);
    // With no set of its own, the row builder leaves the choice to the operation: operation 29 is
    // asked for its sets and the end-of-path type takes the second one. The operation's feeds
    // builder is handed to that set as well.
    m_builder->SetUdeSet(nullptr);
    row(PostEventsCi::EndOfPath);
    press(m_row->GetEditButton());
    EXPECT_EQ(journal("CAM.OperationBuilder"),
              std::vector<std::string>{"CAM.OperationBuilder 29 (" + tag(m_operationBuilder) + ", out)"});
    EXPECT_EQ(standin::calls("UIFW_edit_command").at(0).args, standin::args("Velkor::CamUI::UdeSet", end));
    EXPECT_EQ(end->GetFeeds(), feeds);
    EXPECT_EQ(m_builder->GetUdeEventsStatus(), 0) << "an empty set leaves the row off";
}

TEST_F(PostEventsTest, CopyFromCommitsTheOperationAndLoadsTheCopiedEvents)
{
    CamBuilder::UdePath* copied = path_of({"B"});
    ASSERT_TRUE(m_set->GetUdeJaList()->Remove(0));
    row();
    standin::script_answer("UI_retrieve_udes events", static_cast<int>(OM_ask_object_tag(copied)));
    standin::script_answer("UI_retrieve_udes status", 1);
    EXPECT_EQ(press(m_row->GetCopyButton()), OM::UpdateHandled);

    EXPECT_EQ(standin::calls("UI_retrieve_udes").at(0).args, standin::args(m_operation, 1, 1));
    EXPECT_EQ(journal("Builder 1 (").size(), 1u);
    EXPECT_FALSE(m_operationBuilder->GetSkipValidationOnCommit()) << "validation on commit is on again";
    EXPECT_EQ(events(), std::vector<std::string>{"B"});
    EXPECT_EQ(m_builder->GetUdeEvents(), OM_ask_object_tag(copied));
    EXPECT_EQ(m_builder->GetUdeEventsStatus(), 1);
    EXPECT_TRUE(m_row->GetToggle()->ask_value());
}

TEST_F(PostEventsTest, CopyFromOnAnotherObjectOnlyCommits)
{
    PARAM* avoidance = keep(host_create<PARAM>("Velkor::TURN_avoidance"));
    PARAM* group = keep(host_create<PARAM>("Velkor::PARAM"));
    // The row gets its object from the row builder when the button is pressed, so the same row can
    // be pointed at another object later. A turning avoidance object is handed on with 5 and 3,
    // where the operation at the start of the path gave 1 and 1.
    m_builder->SetParamObject(avoidance);
    row(PostEventsCi::EndOfPath);
    press(m_row->GetCopyButton());
    EXPECT_EQ(standin::calls("UI_retrieve_udes").at(0).args, standin::args(avoidance, 5, 3));

    standin::reset();
    // A plain parameter object has no events to copy from: the operation is still committed, but
    // the retrieval dialog stays closed.
    m_builder->SetParamObject(group);
    EXPECT_EQ(press(m_row->GetCopyButton()), OM::UpdateHandled);
    EXPECT_EQ(standin::count("UI_retrieve_udes"), 0u);
    EXPECT_EQ(journal("Builder 1 (").size(), 1u);
}

// A commit of the operation the host refuses is reported once; the events are
// then neither copied nor edited, and the row keeps what it had.
TEST_F(PostEventsTest, ARefusedCommitCopiesAndEditsNothing)
{
    path_of({"A"});
    // The button is held as a pointer to a getter because a new row, and with it a new button, is
    // made for every case.
    const struct {
        const char* name;
        int type;
        UICOMP_button* (PostEventsCi::*button)() const;
    } cases[] = {{"copy", PostEventsCi::StartOfPath, &PostEventsCi::GetCopyButton},
                 {"edit", PostEventsCi::StartOfPath, &PostEventsCi::GetEditButton},
                 {"in path", PostEventsCi::InPath, &PostEventsCi::GetEditButton}};
    auto* wedm = keep(artisan::make_wedm_operation_builder());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The in-path case needs a wire EDM builder in the parent; otherwise the press would stop
        // before the commit and prove nothing. The cast gives both branches of the choice one
        // common pointer type.
        m_parent->SetBuilder(c.type == PostEventsCi::InPath ? static_cast<JAX_BUILDER*>(wedm) : m_operationBuilder);
        if (m_row)
            OM_delete_object(m_row);
        row(c.type);
        standin::reset();
        scribe::refuse("Builder", 1, 8, 1);
        EXPECT_EQ(press((m_row->*c.button)()), OM::UpdateHandled);
        EXPECT_EQ(standin::count("UIFW::error"), 1u);
        EXPECT_EQ(standin::count("UI_retrieve_udes"), 0u);
        EXPECT_EQ(standin::count("UIFW_edit_command"), 0u);
        // The wire EDM builder is prepared only after a successful commit, so a refused one must
        // leave this count at 0.
        EXPECT_EQ(wedm->preparations(), 0);
        EXPECT_EQ(events(), std::vector<std::string>{"A"});
    }
}

TEST_F(PostEventsTest, InPathEditOpensTheInPathListOnlyForAWireEdmOperation)
{
    // The first press meets an ordinary operation builder and is handled without opening anything
    // or setting a mark. The parent's builder is then exchanged under the same row, so the kind of
    // operation is checked at each press.
    row(PostEventsCi::InPath);
    EXPECT_FALSE(m_row->GetToggle()->is_visible());
    EXPECT_EQ(press(m_row->GetEditButton()), OM::UpdateHandled);
    EXPECT_EQ(standin::count("UIFW_edit_command"), 0u);
    EXPECT_EQ(journal("Session").size(), 0u);

    auto* wedm = keep(artisan::make_wedm_operation_builder());
    m_parent->SetBuilder(wedm);
    standin::reset();
    // The in-path list is another class; where it is missing the host refuses to open it.
    try {
        press(m_row->GetEditButton());
    } catch (...) {
    }
    EXPECT_EQ(wedm->preparations(), 1);
    EXPECT_EQ(standin::calls("UIFW_edit_command").at(0).args,
              standin::args("Velkor::CamUI::InPathEventSetList", static_cast<OM::Object*>(wedm)));
}

TEST_F(PostEventsTest, ARowThatOwnsItsBuilderDeletesItWithItself)
{
    // The row is left with its default setting, so it owns the builder, and deleting it deletes
    // the builder and runs one update.
    PostEventsCi* made = CamUI::PostEventsCiFactory::Create(m_builder, 0);
    OM_delete_object(made);
    EXPECT_FALSE(OM::registry::is_live(m_builder));
    EXPECT_EQ(standin::count("UPDATE_do_update"), 1u);
    // The pointer is cleared because the builder is gone; TearDown skips null entries.
    m_builder = nullptr;
}

} // namespace Velkor
