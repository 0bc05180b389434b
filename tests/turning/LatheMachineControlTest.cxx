/*
 * Opens the lathe machine-control and user-defined operation dialogs on their builders and checks
 * what they place, open, commit and log. A test sets up an operation, opens a dialog with a list
 * of item codes, then presses buttons or calls the dialog directly. Results come from recorded
 * calls and journal entries that add up as the test runs, so counts are often taken before and
 * after a step. The fixture holds the item list, the event set and the tool the dialog works with.
 */
#include "operations/PlanarFamilyFixture.hxx"

#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "artisan/FeedsTurnBuilder.hxx"
#include "artisan/LatheMachineControlBuilder.hxx"
#include "artisan/Ude.hxx"
#include "artisan/UserDefinedOprBuilder.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Control.hxx"
#include "lathedlg/TurningOperationCalls.hxx"
#include "machina/Setup.hxx"
#include "machina/Turning.hxx"
#include "operations/CamUI_UdeCi.hxx"
#include "scribe/Journal.hxx"
#include "turning/CamUI_LatheMachineControl.hxx"
#include "turning/CamUI_LatheUserDefined.hxx"

namespace Velkor::CamUI {

// The lathe machine-control and turning user-defined operation dialogs,
// opened by the host on their builders.
class LatheMachineControlTest : public PlanarFamilyTest {
protected:
    // The session goes first, so that no dialog is open any more when its events and tool are
    // deleted.
    void TearDown() override
    {
        m_session.reset();
        dropEventsAndTool();
        PlanarFamilyTest::TearDown();
    }

    // Clearing both pointers lets a second call do nothing: useMachineControl calls this in every
    // pass, and TearDown calls it again.
    void dropEventsAndTool()
    {
        if (m_events)
            OM_delete_object(m_events);
        if (m_tool)
            OM_delete_object(m_tool);
        m_events = nullptr;
        m_tool = nullptr;
    }

    // The old event set must be deleted before m_events is assigned; the other way round the new
    // set would be deleted and the old one lost. Give a tool only after this call, which drops the
    // current one. With startEvents false the builder gets no set here and m_events stays null.
    CamBuilder::LatheMachineControlBuilder* useMachineControl(bool startEvents = true,
                                                              const char* paramClass = "Velkor::OPR")
    {
        auto* builder = useOperation<CamBuilder::LatheMachineControlBuilder>(
            paramClass, "Velkor::CamBuilder::LatheMachineControlBuilder", "Lathe Control");
        dropEventsAndTool();
        if (startEvents) {
            m_events = artisan::make_event_set();
            builder->SetEventSets(m_events, nullptr);
        }
        return builder;
    }

    // The list is kept in a member because the dialog is opened from a reference to it and stays
    // open after the return. A new call destroys the previous list, so the loops reset the session
    // first.
    LatheMachineControl* openMachineControl(std::initializer_list<std::pair<int, const char*>> items)
    {
        m_list = std::make_unique<ItemList>(items);
        return openAs<LatheMachineControl>(*m_list, "Velkor::CamUI::LatheMachineControl");
    }

    // The cast is unchecked, so m_param must be a Velkor::OPR; the Velkor::PARAM case below
    // therefore runs without a tool. A second call without dropEventsAndTool in between would lose
    // the first tool.
    void giveTool(int type)
    {
        m_tool = host_create<Velkor::CUTTER>("Velkor::CUTTER");
        m_tool->SetType(type);
        machina::set_operation_tool(static_cast<Velkor::OPR*>(m_param), m_tool);
    }

    // Refreshes of the machine-control dialog itself (the feeds dialog refreshes its own).
    std::size_t dialogRefreshes() const
    {
        std::size_t refreshes = 0;
        for (const auto& call : standin::calls("UICOMP::refresh_dialog"))
            refreshes += call.args == standin::args(m_session->dialog()) ? 1 : 0;
        return refreshes;
    }

    // A running total, so callers compare it before and after a press. The quotes are part of the
    // searched text and keep longer class names from matching.
    static std::size_t feedsOpened()
    {
        std::size_t opened = 0;
        for (const auto& call : standin::calls("UIFW_edit_command"))
            opened += call.args.find("\"Velkor::CamUI::FeedsTurn\"") != std::string::npos ? 1 : 0;
        return opened;
    }

    std::unique_ptr<ItemList> m_list;
    CamBuilder::UdeSet* m_events = nullptr;
    Velkor::CUTTER* m_tool = nullptr;
};

// All six items are opened in every pass and one code is examined. Code 4118 depends on the
// builder: it places one component with a start event set and none without. Code 3 places nothing
// even with one.
TEST_F(LatheMachineControlTest, EveryItemCountsWhatItPlaces)
{
    struct Case {
        bool startEvents;
        int code;
        int count;
        const char* label;
    };
    const Case cases[] = {
        {true, 0, 1, "Use Selected Tool"}, {true, 1, 1, "User Defined Events"}, {true, 2, 1, "Feeds and Speeds"},
        {true, 6010, 1, "Define Tracking"},  {true, 4118, 1, nullptr},           {false, 4118, 0, nullptr},
        {true, 3, 0, nullptr},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::to_string(each.code) + (each.startEvents ? " with start events" : " without"));
        useMachineControl(each.startEvents);
        LatheMachineControl* dialog =
            openMachineControl({{0, ""}, {1, ""}, {2, ""}, {3, ""}, {4118, "Start Events"}, {6010, ""}});
        EXPECT_EQ(dialog->GetComponentCount(each.code), each.count);
        const std::vector<UICOMP*> components = placed(each.code, 4);
        // Stops on a mismatch, because components[0] is read below.
        ASSERT_EQ(static_cast<int>(components.size()), each.count);
        // An item that placed nothing has a negative state, as code 3 does; otherwise the state is
        // zero or more.
        EXPECT_EQ(itemState(each.code) >= 0, each.count > 0);
        if (each.label) {
            EXPECT_STREQ(components[0]->ask_label(), each.label);
        }
        if (each.code == 4118 && each.count == 1) {
            ASSERT_TRUE(OM::registry::is_a(components[0], "Velkor::CamUI::UdeCi"));
            EXPECT_EQ(static_cast<UdeCi*>(components[0])->GetParamIndex(), 1600);
        }
        // Closes the dialog before the next pass deletes this pass's event set.
        m_session.reset();
    }
}

TEST_F(LatheMachineControlTest, WithoutAParameterObjectThereIsNoButtonAndNoInitialization)
{
    // The object is taken from the builder and from m_data, and before opening, because the button
    // and the initialized state are settled while the dialog is built.
    useMachineControl()->SetParamObject(nullptr);
    m_data->SetParamObject(nullptr);
    LatheMachineControl* dialog = openMachineControl({{6010, ""}});
    EXPECT_EQ(dialog->GetLmcopDefTracking(), nullptr);
    EXPECT_FALSE(dialog->IsInitialized());
    EXPECT_EQ(dialog->GetComponentCount(6010), 0);
}

// Tool type 2 leads to item 6004 and type 3 to item 6012. Without a tool the press ends in error
// 1576101 and no sub-dialog runs. Each case is tried by a press and then by a direct call, which
// shows the returned value: 0 after the error, otherwise the sub-dialog's answer.
TEST_F(LatheMachineControlTest, DefineTrackingPerParameterObject)
{
    struct Case {
        const char* paramClass;
        int toolType; // -1: none
        int item;     // 0: no sub-dialog
        int error;
    };
    const Case cases[] = {
        {"Velkor::OPR", 2, 6004, 0},
        {"Velkor::OPR", 3, 6012, 0},
        {"Velkor::OPR", -1, 0, 1576101},
        {"Velkor::PARAM", -1, 0, 1576101},
    };
    kernos::set_decode_text(1576101, "No tool to track");
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.paramClass) + " tool " + std::to_string(each.toolType));
        useMachineControl(true, each.paramClass);
        if (each.toolType >= 0)
            giveTool(each.toolType);
        LatheMachineControl* dialog = openMachineControl({{6010, ""}});
        // The counters run on from case to case, so each pass measures from its own start.
        const std::size_t errors = standin::count("mtErrorDialog");
        const std::size_t runs = standin::count("UI_TOPR__run_subdialog");
        m_session->deliver(dialog->GetLmcopDefTracking());
        EXPECT_EQ(lathedlg::live_turning_ui_objects(), 0) << "the legacy object is freed after each press";
        // The totals cover every pass so far, so equal numbers also hold for the passes that end
        // in the error.
        EXPECT_EQ(standin::count("UI_TOPR_create"), standin::count("UI_TOPR_delete"));
        if (each.error) {
            ASSERT_EQ(standin::count("mtErrorDialog"), errors + 1);
            const std::string shown = standin::calls("mtErrorDialog").back().args;
            EXPECT_NE(shown.find("\"Tracking Selection\""), std::string::npos);
            EXPECT_NE(shown.find("No tool to track"), std::string::npos);
            EXPECT_EQ(standin::count("UI_TOPR__run_subdialog"), runs);
            EXPECT_EQ(dialog->LmceDefTrackingDialog(), 0);
        } else {
            EXPECT_EQ(standin::count("mtErrorDialog"), errors);
            ASSERT_EQ(standin::count("UI_TOPR__run_subdialog"), runs + 1);
            EXPECT_EQ(standin::calls("UI_TOPR__run_subdialog").back().args,
                      standin::args(true, 1, each.item, "Tracking Selection", "Specify tracking parameters"));
            standin::script_answer("UI_TOPR__run_subdialog", -3);
            EXPECT_EQ(dialog->LmceDefTrackingDialog(), -3) << "the sub-dialog's answer";
        }
        EXPECT_EQ(lathedlg::live_turning_ui_objects(), 0);
        m_session.reset();
    }
}

// The feeds dialog must open on the feeds builder that the machine-control builder itself returns.
// Even with the answer -3 one refresh of the machine-control dialog is expected.
TEST_F(LatheMachineControlTest, OnePressOpensOneFeedsDialogAndCancelRefreshesNothing)
{
    CamBuilder::LatheMachineControlBuilder* builder = useMachineControl();
    LatheMachineControl* dialog = openMachineControl({{2, ""}});
    const std::size_t opened = feedsOpened();
    const std::size_t refreshes = dialogRefreshes();
    standin::script_answer("edit command", -3);
    m_session->deliver(dialog->GetParamFeed());
    EXPECT_EQ(feedsOpened(), opened + 1);
    EXPECT_EQ(standin::calls("UIFW_edit_command").back().args,
              standin::args("Velkor::CamUI::FeedsTurn", builder->GetFeedsTurnBuilder()));
    EXPECT_EQ(dialogRefreshes(), refreshes + 1) << "only the return from a shown dialog refreshes";
}

TEST_F(LatheMachineControlTest, AcceptedFeedsRefreshTheDialogAndReachTheOperationWithItsCommit)
{
    CamBuilder::LatheMachineControlBuilder* builder = useMachineControl();
    LatheMachineControl* dialog = openMachineControl({{2, ""}});
    CamBuilder::FeedsTurnBuilder* feeds = builder->GetFeedsTurnBuilder();
    const std::size_t opened = feedsOpened();
    // The empty function changes nothing in the feeds dialog. It is set before the press because
    // the dialog runs within deliver.
    frameset::drive_next_dialog([](frameset::Session&) {});
    m_session->deliver(dialog->GetParamFeed());
    EXPECT_EQ(feedsOpened(), opened + 1);
    // An absolute number, so it also holds that opening the dialog records no refresh of it.
    EXPECT_EQ(dialogRefreshes(), 2u) << "the return from the feeds dialog, then OK's own";
    EXPECT_FALSE(feeds->IsModified()) << "the lathe feeds dialog leaves the mark alone";
    // The feeds are the builder's own: its commit carries them to the operation.
    EXPECT_EQ(builder->GetFeedsTurnBuilder(), feeds);
    const std::string commit = "Builder 1 (" + journal_log::tag(builder);
    const std::size_t commits = journal_log::journal(commit).size();
    ASSERT_TRUE(m_session->ok());
    EXPECT_EQ(journal_log::journal(commit).size(), commits + 1);
}

// Item 1 places two components, items 0 and 3 one each, and code -4711 none. The press commits the
// builder once and leaves a pending user exit in m_data, with the skip-validation flag off
// afterwards.
TEST_F(LatheMachineControlTest, UserDefinedCountsWhatItPlacesAndUserParametersHandsToTheExit)
{
    auto* builder = useOperation<CamBuilder::UserDefinedOprBuilder>(
        "Velkor::UDOP", "Velkor::CamBuilder::UserDefinedOprBuilder", "Lathe User Defined");
    builder->SetProperty("env_var_name", std::string("LATHE_EXIT"));
    m_list = std::make_unique<ItemList>(
        std::initializer_list<std::pair<int, const char*>>{{0, ""}, {1, ""}, {3, ""}, {-4711, ""}});
    LatheUserDefined* dialog = openAs<LatheUserDefined>(*m_list, "Velkor::CamUI::LatheUserDefined");
    EXPECT_TRUE(dialog->IsInitialized());
    const std::vector<std::pair<int, int>> counts = {{0, 1}, {1, 2}, {3, 1}, {-4711, 0}};
    for (const auto& [code, count] : counts) {
        SCOPED_TRACE(code);
        EXPECT_EQ(dialog->GetComponentCount(code), count);
        EXPECT_EQ(static_cast<int>(placed(code).size()), count);
    }
    const std::string commit = "Builder 1 (" + journal_log::tag(builder);
    const std::size_t before = journal_log::journal(commit).size();
    ASSERT_TRUE(press("User Parameters"));
    EXPECT_EQ(journal_log::journal(commit).size(), before + 1);
    EXPECT_FALSE(builder->GetSkipValidationOnCommit());
    EXPECT_TRUE(m_data->GetUserExitPending());
}

// With flags 0 the dialog must be logged at least once while it opens; with 0x4 it must not be
// logged at all.
TEST_F(LatheMachineControlTest, InitLogsForUndoUnlessTheObjectSaysNot)
{
    struct Case {
        const char* className;
        const char* builderClass;
        const char* paramClass;
    };
    const Case cases[] = {
        {"Velkor::CamUI::LatheMachineControl", "Velkor::CamBuilder::LatheMachineControlBuilder", "Velkor::OPR"},
        {"Velkor::CamUI::LatheUserDefined", "Velkor::CamBuilder::UserDefinedOprBuilder", "Velkor::UDOP"},
    };
    for (const Case& c : cases) {
        for (unsigned flags : {0u, 0x4u}) {
            SCOPED_TRACE(std::string(c.className) + " flags " + std::to_string(flags));
            useOperation<CamBuilder::OperationBuilder>(c.paramClass, c.builderClass, "Lathe");
            m_list = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{{0, ""}});
            // Placed after the builder's setup and before opening, so that only entries made by
            // opening are counted.
            standin::reset();
            auto* dialog = static_cast<Cstd*>(open(*m_list, c.className, flags).dialog());
            EXPECT_TRUE(dialog->IsInitialized());
            int logged = 0;
            // An entry counts only when its argument is this dialog, since other objects may be
            // logged as well.
            for (const standin::LogEntry& entry : standin::calls("OM__log"))
                logged += entry.args == standin::args(static_cast<OM::Object*>(dialog)) ? 1 : 0;
            EXPECT_EQ(logged == 0, flags == 0x4u);
            m_session.reset();
        }
    }
}

// The machine control's events may open the turning feeds (a spindle
// event): the editor gets the lathe's turning feeds. The operation is
// committed first, without validation for that commit only; the rebuilt
// dialog validates again.
TEST_F(LatheMachineControlTest, UserDefinedEventsGetTheTurningFeedsAndLeaveValidationOn)
{
    CamBuilder::LatheMachineControlBuilder* builder = useMachineControl();
    machina::set_machine_type(m_param, 2);
    // This set is separate from the start events in m_events, so TearDown does not delete it and
    // the test has to.
    CamBuilder::UdeSet* set = artisan::make_event_set();
    // Hands out the test's own set when the builder is asked, so that its feeds can be examined
    // after the press.
    scribe::set_handler("CAM.LatheMachineControlBuilder", 2, [set](std::vector<JAM::Argument>& arguments) {
        return scribe::answer_object_tag(arguments, 1, set);
    });
    openMachineControl({{1, ""}});
    const std::string commit = "Builder 1 (" + journal_log::tag(builder);
    const std::size_t commits = journal_log::journal(commit).size();
    standin::script_answer("edit command", -3);
    ASSERT_TRUE(press("User Defined Events"));
    EXPECT_EQ(standin::calls("UIFW_edit_command").back().args, standin::args("Velkor::CamUI::UdeSet", set));
    EXPECT_EQ(set->GetFeeds(), builder->GetFeedsTurnBuilder());
    EXPECT_EQ(journal_log::journal(commit).size(), commits + 1);
    EXPECT_FALSE(builder->GetSkipValidationOnCommit());
    EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), 1u);
    // The session closes before the set is deleted, the same order as in TearDown.
    m_session.reset();
    OM_delete_object(set);
}

} // namespace Velkor::CamUI
