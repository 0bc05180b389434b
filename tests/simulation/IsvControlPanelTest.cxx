// The simulation control panel opened as the host opens it, on the data of a
// run: its builder, blocks and listeners, the VCR's requests, and closing.
#include "HostFixture.hxx"
#include "Probes.hxx"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "artisan/IsvControlPanelBuilder.hxx"
#include "artisan/SimDebugBuilder.hxx"
#include "forma/FileBox.hxx"
#include "frameset/ListBox.hxx"
#include "frameset/Resetter.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Control.hxx"
#include "kernos/Error.hxx"
#include "kernos/SessionFiles.hxx"
#include "navis/Navigation.hxx"
#include "scribe/Journal.hxx"
#include "simpanel/Ticker.hxx"
#include "simulation/CamUI_IsvControlPanel.hxx"
#include "simulation/CamUI_Vcr.hxx"
#include "simulo/CamSetup.hxx"
#include "simulo/ControlPanel.hxx"
#include "simulo/SimPanel.hxx"
#include "simulo/Simulation.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

class IsvControlPanelTest : public HostTest {
protected:
    // The remembered visualization is static and outlives a panel, so it is cleared before each
    // test; a leftover choice would win over the customer default a test sets. Operations 11 and
    // 12 are the selection unless a test replaces them.
    void SetUp() override
    {
        HostTest::SetUp();
        IsvControlPanel::ForgetVisualization();
        m_data = host_create<Velkor::CamSim::SimulationData>("Velkor::CamSim::SimulationData");
        ::navis::set_navigator_shown(true);
        simulo::set_selected_operations({11, 12});
    }

    // The session goes first because its panel was opened on `m_data`, which the fixture owns and
    // deletes next. The builder hook is removed as well, or it would also configure the builders
    // of the following test.
    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_data);
        artisan::set_up_control_panel_builders(nullptr);
        IsvControlPanel::ForgetVisualization();
        HostTest::TearDown();
    }

    // Opens a session on `m_data` and hands back its dialog. The session keeps ownership, so the
    // pointer and everything reached through it are dead after `m_session.reset()`. A second call
    // builds the new session before the assignment destroys the old one; tests that open twice
    // therefore reset in between. When opening throws, `m_session` keeps what it held before.
    IsvControlPanel* open()
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::IsvControlPanel", m_data);
        return static_cast<IsvControlPanel*>(m_session->dialog());
    }

    // A run of the selected operations, or of an NC program file without navigator.
    void on_operations() { m_data->set_navigator(UI_CAM_ask_navigation()); }

    // The cast is unchecked and the pointer is borrowed. Fetch the builder again after reopening
    // the panel, since a new session has another one.
    static Velkor::CamBuilder::IsvControlPanelBuilder* builder_of(IsvControlPanel* panel)
    {
        return static_cast<Velkor::CamBuilder::IsvControlPanelBuilder*>(panel->GetBuilder());
    }

    // For buttons that are attributes of the VCR inside the animation block. `press` looks the
    // name up on the block itself, so `m_ncReset` goes through here while `m_ncResetPart` goes
    // through `press`.
    void press_vcr(Animation* block, const char* attribute)
    {
        Velkor::UIFW_events::Deliver(attribute_member<Velkor::UICOMP*>(block->GetVcr(), attribute));
    }

    static void press(Velkor::UICOMP* block, const char* attribute)
    {
        Velkor::UIFW_events::Deliver(attribute_member<Velkor::UICOMP*>(block, attribute));
    }

    // The calls of the log from entry `from` on that are named in `names`, with their arguments.
    static std::vector<std::string> calls_among(const std::vector<std::string>& names, std::size_t from = 0)
    {
        // The outer loop runs over the log, so the result is in the order the calls were made,
        // whatever the order of `names`. That is what lets tests compare sequences. Names must
        // match exactly; an entry without arguments gives the bare name, any other gives
        // `name(args)`.
        std::vector<std::string> seen;
        const std::vector<standin::LogEntry>& log = standin::log();
        for (std::size_t at = from; at < log.size(); ++at)
            for (const std::string& name : names)
                if (const standin::LogEntry& entry = log[at]; entry.call == name)
                    seen.push_back(entry.args.empty() ? entry.call : entry.call + "(" + entry.args + ")");
        return seen;
    }

    // Gives the exact log name of a journalled request of the panel's builder: operation 7 is
    // "JAM:SIM.IsvControlPanelBuilder 7". It serves for `count`, `calls` and `calls_among` alike,
    // with arguments kept apart from the name.
    static std::string panel_journal(int operation)
    {
        return "JAM:SIM.IsvControlPanelBuilder " + std::to_string(operation);
    }

    Velkor::CamSim::SimulationData* m_data = nullptr;
    // Owns the open panel. Resetting it is how the tests close the panel, and resetting it when
    // nothing is open does nothing.
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(IsvControlPanelTest, TheVisualizationChoiceCarriesAcrossPanels)
{
    // Three numberings meet here. The customer default and the remembered value use 1 for tool
    // path and 2 for machine code; the builder's type uses 2 for tool path, 1 for machine code and
    // 0 for machine code through the controller; the mode field shows 0 for type 2 and 1 for both
    // others.
    struct Case {
        const char* name;
        int customerDefault;
        bool machine;
        bool basedOnCse;
        int hasToolPath;
        int type;
        int rememberedAfter;
    };
    // The default gives way when the run can't show it. Default 2 without a machine becomes type
    // 2, and 1 is remembered; default 1 without a tool path becomes type 1 if there is a machine,
    // and 2 is remembered. With neither, the panel stays on tool path, type 2.
    const Case cases[] = {
        {"tool path by default", 1, true, false, 1, 2, 1},
        {"machine code by default", 2, true, false, 1, 1, 2},
        {"machine code through the controller", 2, true, true, 1, 0, 2},
        {"machine code without machine", 2, false, false, 1, 2, 1},
        {"tool path without tool path", 1, true, false, 0, 1, 2},
        {"nothing to show without machine", 1, false, false, 0, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, each case would start from the choice the case before it left behind and
        // its customer default would not be asked.
        IsvControlPanel::ForgetVisualization();
        simulo::set_anim_visualization(c.customerDefault);
        simulo::set_machine_for_isv(c.machine);
        simulo::set_based_on_cse(c.basedOnCse);
        m_data->set_has_tool_path(c.hasToolPath);
        on_operations();
        IsvControlPanel* panel = open();
        EXPECT_EQ(builder_of(panel)->GetVisualizationType(), c.type);
        EXPECT_EQ(panel->GetAnimation()->GetModeValue(), c.type == 2 ? 0 : 1);
        // The remembered value is read through a static member once the panel is gone, which shows
        // that it doesn't depend on the panel staying alive.
        m_session.reset();
        EXPECT_EQ(IsvControlPanel::RememberedVisualization(), c.rememberedAfter);
    }
}

// The first panel runs with default 2 and ends on type 1. The default is then changed to 1, which
// would give type 2 if it were asked; the second panel still has type 1, and the count of default
// queries stays where it was.
TEST_F(IsvControlPanelTest, TheNextPanelStartsFromTheLastRunWithoutAskingTheDefault)
{
    simulo::set_anim_visualization(2);
    simulo::set_machine_for_isv(true);
    on_operations();
    open();
    m_session.reset();
    // Counted after the first panel has closed, so that only queries made by the second one could
    // raise it.
    const std::size_t asked = standin::count("CCD_ask_isv_anim_visualization");
    simulo::set_anim_visualization(1);
    IsvControlPanel* panel = open();
    EXPECT_EQ(builder_of(panel)->GetVisualizationType(), 1);
    EXPECT_EQ(standin::count("CCD_ask_isv_anim_visualization"), asked);
}

TEST_F(IsvControlPanelTest, EachVcrButtonOfTheStandardBlockIsABuilderRequest)
{
    // The direction is the argument of the request: 1 runs forward and 2 backward. The
    // previous-operation button is therefore "StepNextOperation 2", not a request of its own.
    // `lastAction` is the number the panel holds until a stop clears it to -1.
    struct Case {
        const char* button;
        const char* request;
        int lastAction;
    };
    const Case cases[] = {
        {"m_stepPreviousOperation", "StepNextOperation 2", 0},
        {"m_stepBack", "SingleStep 2", 1},
        {"m_playBack", "Play 2", 2},
        {"m_play", "Play 1", 3},
        {"m_step", "SingleStep 1", 4},
        {"m_stepNextOperation", "StepNextOperation 1", 5},
    };
    on_operations();
    IsvControlPanel* panel = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        press_vcr(panel->GetAnimation(), c.button);
        EXPECT_EQ(builder_of(panel)->run_requests().back(), c.request);
        EXPECT_EQ(panel->GetLastVcrAction(), c.lastAction);
    }
    // The run is started on the manager directly so that the stop button has something to stop.
    // The stop is then looked up in the manager's last request, whereas the six buttons above are
    // checked in the builder's list.
    builder_of(panel)->GetSimManager()->Play(1);
    press_vcr(panel->GetAnimation(), "m_stop");
    EXPECT_EQ(builder_of(panel)->GetSimManager()->last_request(), "Stop");
    // The stop/go listener heard the stop: nothing is left to journal.
    EXPECT_EQ(panel->GetLastVcrAction(), -1);
    EXPECT_FALSE(builder_of(panel)->GetSimManager()->running());
}

// Plays the part of the simulation: it calls the listeners the panel registered with the manager
// and checks what arrives in each block. The assertion on `active` comes first because the
// listener pointers are used straight after it.
TEST_F(IsvControlPanelTest, TheSimulationWritesIntoTheBlocksThroughTheListeners)
{
    on_operations();
    IsvControlPanel* panel = open();
    Velkor::Sim::SimManager* manager = builder_of(panel)->GetSimManager();
    const Velkor::Sim::SimManager::PanelListeners& listeners = manager->panel_listeners();
    ASSERT_TRUE(listeners.active);
    listeners.status->SetStatus("SYS_ACTIVE_TOOL_ITEM", "T1 END MILL");
    // A status item without a matching row must pass without harm; the row set just before still
    // has to read "T1 END MILL" below.
    listeners.status->SetStatus("NO_SUCH_ROW", "ignored");
    listeners.messages->AddMessage("Collision");
    listeners.program->AddLine("N10 G0 X0");
    listeners.stack->Push("SUB1");
    listeners.stack->Pop();
    // One push and two pops: the second pop finds only "Main" and must leave it, so the stack
    // never runs empty here.
    listeners.stack->Pop();
    IsvStatus* status = panel->GetStatus();
    EXPECT_STREQ(status->RowLabel(status->FindRow("SYS_ACTIVE_TOOL_ITEM"))->ask_label(), "T1 END MILL");
    EXPECT_EQ(panel->GetDetails()->GetListBox()->ask_items(), std::vector<std::string>{"Collision"});
    EXPECT_EQ(panel->GetNcProgram()->GetLineCount(), 1);
    EXPECT_EQ(panel->GetNcProgram()->GetStack(), std::vector<std::string>{"Main"});
    // 3723.5 seconds are 1 hour (3600), 2 minutes (120) and 3.5 seconds, hence "01:02:03.5".
    // Setting the time alone isn't relied on to update the row; the tick follows to notify the
    // display listener.
    manager->GetVcr()->set_current_time(3723.5);
    manager->GetVcr()->tick();
    EXPECT_STREQ(status->RowLabel(status->FindRow("SYS_MACHINE_TIME_ITEM"))->ask_label(), "Time 01:02:03.5");
    // Play and stop exclude each other: a running simulation greys play and enables stop, and
    // stopping gives play back. The manager is called directly, so the change has to come through
    // the listener and not from a button press.
    manager->Play(1);
    EXPECT_FALSE(panel->GetAnimation()->GetVcrButtonSensitivity(VCR_PLAY));
    EXPECT_TRUE(panel->GetAnimation()->GetVcrButtonSensitivity(VCR_STOP));
    manager->Stop();
    EXPECT_TRUE(panel->GetAnimation()->GetVcrButtonSensitivity(VCR_PLAY));
}

// The panel registers one listener for stop and go and one for display updates. The exact counts
// matter because a second registration would have each event handled twice.
TEST_F(IsvControlPanelTest, ClosingDeletesEveryListenerAndLeavesTheVcrEmpty)
{
    on_operations();
    IsvControlPanel* panel = open();
    Velkor::Sim::SimVcr* vcr = builder_of(panel)->GetSimManager()->GetVcr();
    ASSERT_EQ(vcr->listeners().size(), 1u);
    ASSERT_EQ(vcr->display_listeners().size(), 1u);
    ASSERT_TRUE(attribute_member<Velkor::Sim::IStopGoListener*>(panel, "m_stopGoListener"));
    ASSERT_TRUE(attribute_member<Velkor::Sim::IUpdateDisplayListener*>(panel, "m_updateDisplayListener"));
    // The builder and its manager go with the panel: what was left would leak (the sanitizer's check).
    m_session.reset();
    EXPECT_EQ(simpanel::live_tickers(), 0);
}

// The coordinates, NC program and details blocks each show as the builder's
// own flag says, whatever the others say.
TEST_F(IsvControlPanelTest, EachBlockShowsAsTheBuildersShowFlagSays)
{
    on_operations();
    // Block 0 is the coordinates, 1 the NC program and 2 the details. The value -1 matches no
    // block and gives the case where all three show; each later value hides exactly one, which
    // would expose two blocks sharing a flag.
    for (int hidden = -1; hidden < 3; ++hidden) {
        SCOPED_TRACE(hidden);
        // The hook must be in place before `open()`, because the panel takes the flags over while
        // it starts. It captures `hidden` by value and is replaced in each round.
        artisan::set_up_control_panel_builders([hidden](Velkor::CamBuilder::IsvControlPanelBuilder* builder) {
            for (int block = 0; block < 3; ++block)
                builder->set_show_block(block, block != hidden);
        });
        IsvControlPanel* panel = open();
        ASSERT_NE(panel->GetCoordinate(), nullptr);
        EXPECT_EQ(panel->GetCoordinate()->is_visible(), hidden != 0);
        EXPECT_EQ(panel->GetNcProgram()->is_visible(), hidden != 1);
        EXPECT_EQ(panel->GetDetails()->is_visible(), hidden != 2);
        m_session.reset();
    }
}

// The driver attributes text of 1025 characters makes opening fail with code 3220037. The
// machine-code default is set so that the failure comes from a run that would otherwise use the
// machine.
TEST_F(IsvControlPanelTest, OverLongDriverItemsEndInitWithoutTouchingTheNavigator)
{
    on_operations();
    artisan::set_up_control_panel_builders([](Velkor::CamBuilder::IsvControlPanelBuilder* builder) {
        builder->SetUp(1, 0, "");
        Velkor::Sim::ZEP_POST* post = builder->DriverVariables();
        post->set_array("sim_dialog_table", {"USR_LABEL_ITEM a", "SYS_LAST_ITEM"});
        post->set_text("sim_dialog_attributes", std::string(1025, 'a'));
    });
    simulo::set_anim_visualization(2);
    simulo::set_machine_for_isv(true);
    // `FAIL()` returns from the test, so the checks after the handler run only when the expected
    // exception type arrived. Any other exception type is not caught here and fails the test by
    // itself.
    try {
        open();
        FAIL() << "the panel opened";
    } catch (const Velkor::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 3220037);
    }
    EXPECT_TRUE(standin::calls("UI_ONT_highlight_node").empty());
    EXPECT_TRUE(standin::calls("UI_ONT_dehighlight_node").empty());
}

// With a file name set and no navigator, the run is of an NC program. Resetting the machine must
// drop the manager and make a new one, and the listeners must be active on the new one, or the
// blocks would stop receiving anything.
TEST_F(IsvControlPanelTest, ResetMachineOfAnNcProgramRunRebuildsTheManagerWithoutNavigator)
{
    m_data->SetFilename("/work/programs/part.ptp");
    IsvControlPanel* panel = open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->GetAnimation()->GetVcr()->GetButtonMask(), 0x5E);
    Velkor::UIFW_events::Deliver(attribute_member<Velkor::UICOMP*>(panel->GetAnimation(), "m_resetMachine"));
    const std::vector<std::string>& requests = builder_of(panel)->run_requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_NE(std::find(requests.begin(), requests.end(), "DeleteSimManager"), requests.end());
    EXPECT_TRUE(builder_of(panel)->GetSimManager()->panel_listeners().active);
    // Collecting node objects belongs to a run of operations; an NC program run has no nodes,
    // neither on opening nor on reset.
    EXPECT_TRUE(standin::calls("SETUP_collect_node_objects").empty());
}

// Neither a navigator nor a file name is set, so opening has to ask for the file. The scripted
// answer `false` is the user cancelling, which ends in code 690029 before a builder is made.
TEST_F(IsvControlPanelTest, ACancelledNcProgramBoxEndsInTheError)
{
    forma::script_filebox(false, "");
    try {
        open();
        FAIL() << "the panel opened";
    } catch (const Velkor::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 690029);
    }
    EXPECT_EQ(standin::count("IsvControlPanelBuilderFactory::Create"), 0u);
}

TEST_F(IsvControlPanelTest, AnNcProgramFoundIsRunAndItsFolderIsWhereTheNextBoxOpens)
{
    kernos::add_file("/nc/programs/part.ptp");
    forma::script_filebox(true, "/nc/programs/missing.ptp");
    forma::script_filebox(true, "/nc/programs/part.ptp");
    ASSERT_TRUE(open());
    const auto refused = standin::calls("mtErrorDialog");
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].args, "\"Open NC Program\", \"Cannot find NC program file /nc/programs/missing.ptp | "
                               "Please choose another file.\", 2, 0");
    // The folder is taken from the accepted file and then set as both path and filter path. The
    // missing file leaves no entry here, so a refused choice doesn't move the folder.
    EXPECT_EQ(calls_among({"bui_Util_ExtractDirName", "bui_Util_SetDFRPath", "bui_Util_SetDFRFilterPath"}),
              (std::vector<std::string>{"bui_Util_ExtractDirName(\"/nc/programs/part.ptp\")",
                                        "bui_Util_SetDFRPath(35, \"/nc/programs\")",
                                        "bui_Util_SetDFRFilterPath(35, \"/nc/programs\")"}));
    EXPECT_STREQ(m_data->GetFilename(), "/nc/programs/part.ptp");
}

// An empty selection is reported to the user by a warning and also stops the opening by an
// exception; both are required, as the exception alone would leave the user without the reason.
TEST_F(IsvControlPanelTest, NoSelectedOperationIsWarnedAndEndsInTheError)
{
    simulo::set_selected_operations({});
    on_operations();
    EXPECT_THROW(open(), Velkor::Error::Exception);
    EXPECT_EQ(simulo::warnings(), std::vector<std::string>{"No operations selected for simulation"});
}

TEST_F(IsvControlPanelTest, TheOperationsUnderTheSelectedNodesComeFromTheSetupInAPoolOfTheirOwn)
{
    struct Case {
        const char* name;
        std::vector<Velkor::OM::tag_t> selected;
        std::vector<std::pair<Velkor::OM::tag_t, std::vector<Velkor::OM::tag_t>>> groups;
        std::vector<Velkor::OM::tag_t> operations;
    };
    // Groups are followed down and replaced by the operations found under them. In the first case
    // 11 is taken as it is, 20 gives 12 and the group 21, and 21 gives nothing: 11, 12. In the
    // second case 12 is reached both through 20 and directly but is listed once: 12, 13.
    const Case cases[] = {
        {"an operation and a program group", {11, 20}, {{20, {12, 21}}, {21, {}}}, {11, 12}},
        {"a group and an operation in it", {20, 12}, {{20, {12, 13}}}, {12, 13}},
        {"only groups", {20}, {{20, {21}}, {21, {}}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        simulo::set_selected_operations(c.selected);
        for (const auto& [group, below] : c.groups)
            simulo::set_setup_group(group, below);
        on_operations();
        // Baselines for this case. Pools, rings, log entries and warnings carry on from one case
        // to the next, so each check compares with the value before `open()`.
        const std::size_t pools = kernos::live_pools();
        const int rings = ::navis::live_rings();
        const std::size_t from = standin::log().size();
        const std::size_t warned = simulo::warnings().size();
        if (c.operations.empty()) {
            EXPECT_THROW(open(), Velkor::Error::Exception);
            ASSERT_EQ(simulo::warnings().size(), warned + 1);
            EXPECT_EQ(simulo::warnings().back(), "No operations selected for simulation");
        } else {
            IsvControlPanel* panel = open();
            EXPECT_EQ(builder_of(panel)->operations(), c.operations);
        }
        const std::vector<std::string> made = calls_among({"CMEM_private_create_pool"}, from);
        ASSERT_EQ(made.size(), 1u);
        // `rfind` with position 0 is a prefix test: the size and the pool's name are checked, and
        // whatever arguments follow are left open.
        EXPECT_EQ(made[0].rfind("CMEM_private_create_pool(8, \"CamUI_IsvControlPanel pool\"", 0), 0u) << made[0];
        EXPECT_EQ(calls_among({"SETUP_ask_current_setup"}, from).size(), 1u);
        // Checked while the panel is still open: the pool serves only the collecting and is
        // released by the time `open()` returns or throws. The rings are compared after the reset
        // instead, because the panel keeps its copy of the selection until it closes.
        EXPECT_EQ(kernos::live_pools(), pools);
        m_session.reset();
        EXPECT_EQ(::navis::live_rings(), rings);
    }
}

// An inspection run works from a file name even though a navigator is at hand. Without the name it
// ends in 690029, and it must do so before it reads the selection, collects nodes, makes a builder
// or changes a highlight.
TEST_F(IsvControlPanelTest, AnInspectionRunWithoutFileNameMakesNothingAndLeavesTheNavigatorAlone)
{
    on_operations();
    m_data->set_kind(3);
    m_data->set_no_filename();
    try {
        open();
        FAIL() << "the panel opened";
    } catch (const Velkor::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 690029);
    }
    EXPECT_EQ(standin::count("IsvControlPanelBuilderFactory::Create"), 0u);
    EXPECT_EQ(standin::count("UI_ONT_ask_selected_nodes"), 0u);
    EXPECT_EQ(standin::count("SETUP_collect_node_objects"), 0u);
    EXPECT_EQ(standin::count("UI_ONT_highlight_node") + standin::count("UI_ONT_dehighlight_node"), 0u);
}

// Exactly one call is expected, with `true`; the session's own option is read as well, so that a
// call that took no effect would be noticed.
TEST_F(IsvControlPanelTest, ThePanelSwitchesDockingOnAsItIsConfigured)
{
    on_operations();
    open();
    const std::vector<standin::LogEntry> docking = standin::calls("UIFW_options::SetDockPolicy");
    ASSERT_EQ(docking.size(), 1u);
    EXPECT_EQ(docking[0].args, "true");
    EXPECT_TRUE(m_session->options().may_dock());
}

TEST_F(IsvControlPanelTest, ThePanelsOwnRequestsAreJournalledOnlyInDebugMode)
{
    struct Case {
        const char* name;
        bool machineControl;
        const char* attribute; // of the VCR, else of the animation block
        bool onVcr;
        int operation;            // journalled in debug mode
        const char* request;      // made of the builder otherwise
    };
    // The four buttons differ in where they live and in the operation they journal. Resetting the
    // part, for instance, is a button of the machine-control block, is journalled as operation 5
    // and reaches the builder as "NcPartReset".
    const Case cases[] = {
        {"NC reset", true, "m_ncReset", true, 4, "NcReset"},
        {"reset part", true, "m_ncResetPart", false, 5, "NcPartReset"},
        {"machine reset", true, "m_ncResetMachine", false, 6, "NcFastReset"},
        {"reset machine", false, "m_resetMachine", false, 2, "CreateSimManager 2"},
    };
    on_operations();
    for (const bool debug : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (debug ? " in debug mode" : ""));
            simulo::set_debug_active(debug);
            IsvControlPanel* panel = open();
            Animation* block = c.machineControl ? panel->GetMachineControlAnimation() : panel->GetAnimation();
            // Only requests after this index count. Opening the panel makes requests too, and one
            // of those could otherwise satisfy the search for "CreateSimManager 2".
            const std::size_t before = builder_of(panel)->run_requests().size();
            const std::size_t journalled = standin::count(panel_journal(c.operation));
            if (c.onVcr)
                press_vcr(block, c.attribute);
            else
                press(block, c.attribute);
            EXPECT_EQ(standin::count(panel_journal(c.operation)), journalled + (debug ? 1 : 0));
            // In debug mode the journal's replay makes the request; the builder is asked either way.
            const std::vector<std::string>& requests = builder_of(panel)->run_requests();
            EXPECT_NE(std::find(requests.begin() + static_cast<std::ptrdiff_t>(before), requests.end(), c.request),
                      requests.end());
            m_session.reset();
        }
    }
}

TEST_F(IsvControlPanelTest, SpeedAndStopsOfBothBlocksAreJournalledInDebugMode)
{
    simulo::set_debug_active(true);
    on_operations();
    IsvControlPanel* panel = open();
    // 62.5 seconds is the time both stops below must journal, written with three decimals as
    // "62.500".
    builder_of(panel)->GetSimManager()->GetVcr()->set_current_time(62.5);
    const std::string tag = std::to_string(OM_ask_object_tag(builder_of(panel)));
    // The speed is the machine-control block's last action, never the standard block's.
    for (Animation* block : {panel->GetAnimation(), panel->GetMachineControlAnimation()}) {
        auto* speed = attribute_member<Velkor::UICOMP_integer*>(block->GetVcr(), "m_speedControl");
        std::string why;
        ASSERT_TRUE(frameset::user_sets(speed, "7", why)) << why;
        Velkor::UIFW_events::Deliver(speed);
        EXPECT_EQ(standin::calls(panel_journal(3)).back().args, tag + ", 7");
        EXPECT_EQ(panel->GetLastVcrAction(), block == panel->GetAnimation() ? -1 : VCR_SPEED_CHANGED);
    }
    EXPECT_EQ(standin::calls(panel_journal(3)).size(), 2u);
    builder_of(panel)->GetSimManager()->Play(1);
    press_vcr(panel->GetAnimation(), "m_stop");
    builder_of(panel)->GetSimManager()->Play(1);
    press_vcr(panel->GetMachineControlAnimation(), "m_ncStop");
    // The sequence is what matters: the button is printed, the stop time is journalled and only
    // then is the manager stopped. The recorded time is therefore the one at which the user
    // pressed, for both blocks.
    const std::vector<std::string> seen =
        calls_among({"ButtonListener::Print", panel_journal(7), "SimManager::Stop"});
    EXPECT_EQ(seen, (std::vector<std::string>{"ButtonListener::Print(\"Stop\")", panel_journal(7) + "(" + tag + ", \"62.500\")",
                                              "SimManager::Stop", "ButtonListener::Print(\"NC Stop\")",
                                              panel_journal(7) + "(" + tag + ", \"62.500\")", "SimManager::Stop"}));
}

TEST_F(IsvControlPanelTest, AStoppedRunJournalsTheActionItStoppedAfterAndTheEnd)
{
    struct Case {
        const char* button;
        int operation; // 0: nothing journalled
    };
    // Each stepping or backward action has its own operation number, while plain play journals
    // nothing. Its 0 lies outside 10 to 14, so for play all five counts must stay unchanged.
    const Case cases[] = {
        {"m_stepPreviousOperation", 10}, {"m_stepBack", 11}, {"m_playBack", 12},
        {"m_play", 0},                   {"m_step", 13},     {"m_stepNextOperation", 14},
    };
    on_operations();
    for (const bool debug : {false, true}) {
        simulo::set_debug_active(debug);
        IsvControlPanel* panel = open();
        Velkor::Sim::SimManager* manager = builder_of(panel)->GetSimManager();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.button) + (debug ? " in debug mode" : ""));
            // Indexed directly by operation number, so 15 entries are needed to reach 14; entries
            // 0 to 9 are not used. All five counts are compared for each button, which catches an
            // action journalled under a neighbour's number.
            std::size_t before[15] = {};
            for (int operation = 10; operation <= 14; ++operation)
                before[operation] = standin::count(panel_journal(operation));
            press_vcr(panel->GetAnimation(), c.button);
            // The stop is announced by the simulation itself and not by a button, so the
            // journalling has to happen in the panel's stop/go listener. The listener then clears
            // the last action to -1, and the next case starts clean.
            manager->GetVcr()->notify(&Velkor::Sim::IStopGoListener::OnStopped);
            for (int operation = 10; operation <= 14; ++operation)
                EXPECT_EQ(standin::count(panel_journal(operation)),
                          before[operation] + (debug && operation == c.operation ? 1 : 0));
            EXPECT_EQ(panel->GetLastVcrAction(), -1);
        }
        const std::size_t ended = standin::count(panel_journal(8));
        // The end of the run is journalled apart from the stops, as operation 8 and once per
        // panel.
        manager->finish();
        EXPECT_EQ(standin::count(panel_journal(8)), ended + (debug ? 1 : 0));
        m_session.reset();
    }
}

// The panel must start on tool path, type 2, for the choice of machine code to be a change. A mode
// equal to the current one would journal nothing.
TEST_F(IsvControlPanelTest, ModeChangeAndResetInDebugModeJournalTheDriverTypeThenTheRebuild)
{
    simulo::set_debug_active(true);
    simulo::set_machine_for_isv(true);
    simulo::set_anim_visualization(1);
    on_operations();
    IsvControlPanel* panel = open();
    ASSERT_EQ(builder_of(panel)->GetVisualizationType(), 2);
    std::string why;
    auto* mode = attribute_member<Velkor::UICOMP_enum*>(panel->GetAnimation(), "m_animationMode");
    ASSERT_TRUE(frameset::user_sets(mode, "Machine Code Simulate", why)) << why;
    Velkor::UIFW_events::Deliver(mode);
    const std::string tag = std::to_string(OM_ask_object_tag(builder_of(panel)));
    // The type has to be journalled before the rebuild, so that the manager is made again with the
    // new type in place. Replayed in the other order, the journal would rebuild for the old type.
    // The first argument of both is the builder's tag.
    EXPECT_EQ(calls_among({panel_journal(1), panel_journal(2)}),
              (std::vector<std::string>{panel_journal(1) + "(" + tag + ", 1)", panel_journal(2) + "(" + tag + ")"}));
    EXPECT_EQ(standin::count("JAM:SIM.SimDebugBuilder 1"), 1u);
    EXPECT_EQ(builder_of(panel)->GetVisualizationType(), 1);
    EXPECT_TRUE(builder_of(panel)->GetSimManager()->panel_listeners().active);
    // The debug block offers the driver of machine-code simulation, not the tool-path toggles.
    EXPECT_TRUE(attribute_member<Velkor::UICOMP*>(panel->GetDebug(), "m_driverType")->is_visible());
    EXPECT_FALSE(attribute_member<Velkor::UICOMP*>(panel->GetDebug(), "m_displayZepEvent")->is_visible());
}

// A request the host refuses or raises on: the panel tells the user once,
// rebuilds nothing, and the mode shows what the builder holds, so that the
// user may choose again.
TEST_F(IsvControlPanelTest, AModeChangeTheHostRefusesLeavesTheModeOnWhatTheBuilderHolds)
{
    struct Case {
        const char* name;
        const char* interface;
        int operation;
        scribe::Refusal how;
    };
    // In the last case it is the debug builder that refuses, yet the panel's builder must still
    // end on type 2: both take the change or neither does.
    const Case cases[] = {
        {"driver type refused", "SIM.IsvControlPanelBuilder", 1, scribe::Refusal::Answer},
        {"driver type raised", "SIM.IsvControlPanelBuilder", 1, scribe::Refusal::Raise},
        {"the debug builder's driver type refused", "SIM.SimDebugBuilder", 1, scribe::Refusal::Answer},
    };
    simulo::set_debug_active(true);
    simulo::set_machine_for_isv(true);
    on_operations();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IsvControlPanel::ForgetVisualization();
        simulo::set_anim_visualization(1);
        IsvControlPanel* panel = open();
        ASSERT_EQ(builder_of(panel)->GetVisualizationType(), 2);
        auto* driver = attribute_member<Velkor::UICOMP_enum*>(panel->GetDebug(), "m_driverType");
        // Taken before the change, since the driver field of the debug block must show this value
        // again after the refusal.
        const int debugDriver = driver->ask_value();
        const std::size_t rebuilds = standin::count(panel_journal(2));
        const std::size_t reports = standin::count("UIFW::error");
        scribe::refuse(c.interface, c.operation, 1, 1, c.how);
        std::string why;
        auto* mode = attribute_member<Velkor::UICOMP_enum*>(panel->GetAnimation(), "m_animationMode");
        ASSERT_TRUE(frameset::user_sets(mode, "Machine Code Simulate", why)) << why;
        // A refusal by answer is handled inside the panel and reported once. A raised one leaves
        // through `Deliver`, but only after the mode has been put back, which the checks below
        // verify for both.
        if (c.how == scribe::Refusal::Raise)
            EXPECT_ANY_THROW(Velkor::UIFW_events::Deliver(mode));
        else
            Velkor::UIFW_events::Deliver(mode);
        EXPECT_EQ(builder_of(panel)->GetVisualizationType(), 2);
        EXPECT_EQ(mode->ask_value(), 0) << "Tool Path Simulate, as the builder holds";
        EXPECT_EQ(standin::count(panel_journal(2)), rebuilds) << "no rebuild";
        EXPECT_EQ(driver->ask_value(), debugDriver) << "the debug block as it was";
        if (c.how == scribe::Refusal::Answer) {
            EXPECT_EQ(standin::count("UIFW::error"), reports + 1);
        }
        // Chosen again, the change goes through.
        ASSERT_TRUE(frameset::user_sets(mode, "Machine Code Simulate", why)) << why;
        Velkor::UIFW_events::Deliver(mode);
        EXPECT_EQ(builder_of(panel)->GetVisualizationType(), 1);
        EXPECT_EQ(standin::count(panel_journal(2)), rebuilds + 1);
        m_session.reset();
    }
}

TEST_F(IsvControlPanelTest, ARefusedRequestOfTheVcrBlocksLeavesThemShowingWhatTheBuilderHolds)
{
    simulo::set_debug_active(true);
    on_operations();
    IsvControlPanel* panel = open();
    Velkor::Sim::SimManager* manager = builder_of(panel)->GetSimManager();
    // The speed field shows the builder's speed again.
    const int held = builder_of(panel)->GetAnimationSpeed();
    scribe::refuse("SIM.IsvControlPanelBuilder", 3, 1, 1);
    auto* speed = attribute_member<Velkor::UICOMP_integer*>(panel->GetAnimation()->GetVcr(), "m_speedControl");
    std::string why;
    // Three above the held speed makes the entry differ from the builder's value for certain;
    // otherwise a field that was never put back would pass too.
    ASSERT_TRUE(frameset::user_sets(speed, std::to_string(held + 3), why)) << why;
    Velkor::UIFW_events::Deliver(speed);
    EXPECT_EQ(speed->ask_value(), held);
    EXPECT_EQ(builder_of(panel)->GetAnimationSpeed(), held);
    EXPECT_EQ(standin::count("UIFW::error"), 1u);
    // A refused NC reset leaves the program as it ran.
    manager->panel_listeners().program->AddLine("N10 G0 X0");
    scribe::refuse("SIM.IsvControlPanelBuilder", 4, 1, 1);
    press_vcr(panel->GetMachineControlAnimation(), "m_ncReset");
    EXPECT_EQ(panel->GetNcProgram()->GetLineCount(), 1);
    EXPECT_EQ(standin::count("UIFW::error"), 2u);
    // A refused record of the stop time is told; the run stops all the same.
    manager->Play(1);
    scribe::refuse("SIM.IsvControlPanelBuilder", 7, 1, 1);
    press_vcr(panel->GetAnimation(), "m_stop");
    EXPECT_EQ(standin::count("SimManager::Stop"), 1u);
    // The error count runs on through the test: one for the speed, one for the reset and one for
    // the stop, so each refusal is reported once and none twice.
    EXPECT_EQ(standin::count("UIFW::error"), 3u);
}

// A new simulation manager starts with fresh options: the readout keeps the
// mode "Display Coordinates" shows, rather than falling back to the options'.
TEST_F(IsvControlPanelTest, TheReadoutKeepsItsChosenModeOverARebuiltManager)
{
    // The panel starts in machine code so that choosing "Tool Path Simulate" further down is a
    // real change and leads to a second rebuild.
    simulo::set_machine_for_isv(true);
    simulo::set_anim_visualization(2);
    on_operations();
    IsvControlPanel* panel = open();
    IsvCoordinate* coordinate = panel->GetCoordinate();
    auto* display = attribute_member<Velkor::UICOMP_enum*>(coordinate, "m_displayAxesSettings");
    auto* group = attribute_member<Velkor::UICOMP_group*>(coordinate, "m_groupCoordinate");
    std::string why;
    ASSERT_TRUE(frameset::user_sets(display, "Machine", why)) << why;
    Velkor::UIFW_events::Deliver(display);
    // "Reset Machine", then the other mode.
    press(panel->GetAnimation(), "m_resetMachine");
    // The manager, its VCR and the options are fetched through the builder again, because the
    // reset has replaced the manager and pointers from before would be stale. The value 2 is the
    // "Machine" chosen above.
    EXPECT_EQ(builder_of(panel)->GetSimManager()->GetVcr()->GetOptions()->coordinateDisplayMode, 2);
    EXPECT_STREQ(group->ask_label(), "Machine Coordinates");
    auto* mode = attribute_member<Velkor::UICOMP_enum*>(panel->GetAnimation(), "m_animationMode");
    ASSERT_TRUE(frameset::user_sets(mode, "Tool Path Simulate", why)) << why;
    Velkor::UIFW_events::Deliver(mode);
    EXPECT_EQ(display->ask_value(), 2);
    EXPECT_EQ(builder_of(panel)->GetSimManager()->GetVcr()->GetOptions()->coordinateDisplayMode, 2);
    EXPECT_STREQ(group->ask_label(), "Machine Coordinates");
}

TEST_F(IsvControlPanelTest, InDebugModeTheConfiguratorMakesTheBuilderThroughTheJournal)
{
    struct Case {
        const char* name;
        int kind;
        bool operations;  // else an NC program file
        const char* made; // the configurator's call in debug mode
    };
    // 4242 is the tag the handler below gives for the part. Operation 50 takes the selected
    // operations, here 11 and 12, and operation 51 takes the file name instead. The last argument,
    // `out`, is where the builder's tag comes back.
    const Case cases[] = {
        {"operations", 0, true, "JAM:SIM.KinematicConfigurator 50(4242, 2, 2, 11, 12, out)"},
        {"NC program file", 0, false, "JAM:SIM.KinematicConfigurator 51(4242, 2, \"/work/programs/part.ptp\", out)"},
        {"inspection program", 3, false, "JAM:SIM.KinematicConfigurator 51(4242, 1, \"/work/programs/part.ptp\", out)"},
    };
    simulo::set_anim_visualization(1);
    // Argument 1 is the caller's output pointer. `argument` points at the stored pointer, hence
    // two dereferences to write the tag. Returning 0 tells the caller that it worked; handlers
    // elsewhere return 1 to fail.
    scribe::set_handler("Part", 1, [](std::vector<Velkor::JAM::Argument>& arguments) {
        **scribe::argument<Velkor::OM::tag_t*>(arguments, 1) = 4242;
        return 0;
    });
    for (const bool debug : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (debug ? " in debug mode" : ""));
            simulo::set_debug_active(debug);
            // Kind, navigator and file name are all set for each case because `m_data` stays the
            // same through both loops, and a value left from the case before would change the kind
            // of run.
            m_data->set_kind(c.kind);
            m_data->set_navigator(c.operations ? UI_CAM_ask_navigation() : nullptr);
            m_data->SetFilename(c.operations ? "" : "/work/programs/part.ptp");
            const std::size_t from = standin::log().size();
            IsvControlPanel* panel = open();
            EXPECT_EQ(calls_among({"JAM:SIM.KinematicConfigurator 50", "JAM:SIM.KinematicConfigurator 51"}, from),
                      debug ? std::vector<std::string>{c.made} : std::vector<std::string>{});
            // The panel works on the one builder that was made, either way.
            EXPECT_EQ(calls_among({"IsvControlPanelBuilderFactory::Create"}, from).size(), 1u);
            ASSERT_TRUE(builder_of(panel));
            EXPECT_TRUE(builder_of(panel)->GetSimManager()->panel_listeners().active);
            m_session.reset();
        }
    }
}

TEST_F(IsvControlPanelTest, AConfiguratorThatMakesNoBuilderEndsInTheError)
{
    simulo::set_debug_active(true);
    on_operations();
    // The configurator answers 1 and writes no tag. In debug mode the panel must take that as the
    // end and not fall back to making the builder directly, which the count of zero below
    // confirms.
    scribe::set_handler("SIM.KinematicConfigurator", 50, [](std::vector<Velkor::JAM::Argument>&) { return 1; });
    try {
        open();
        FAIL() << "the panel opened";
    } catch (const Velkor::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 690029);
    }
    EXPECT_EQ(standin::count("IsvControlPanelBuilderFactory::Create"), 0u);
}

TEST_F(IsvControlPanelTest, InDebugModeTheDebugBlockEditsTheDebugBuilderTheJournalNames)
{
    on_operations();
    IsvControlPanel* panel = open();
    EXPECT_EQ(panel->GetDebug()->GetBuilder(), builder_of(panel)->GetDebugBuilder());
    // Outside debug mode the debug builder is taken from the panel's builder without a journal
    // entry.
    EXPECT_EQ(standin::count(panel_journal(26)), 0u);
    m_session.reset();
    // A recorded session names its own debug builder: the block edits that one.
    simulo::set_debug_active(true);
    auto* recorded = host_create<Velkor::CamBuilder::SimDebugBuilder>("Velkor::CamBuilder::SimDebugBuilder");
    const Velkor::OM::tag_t recordedTag = OM_ask_object_tag(recorded);
    // The handler answers with the tag of an object the test made, which differs from the
    // builder's own debug builder. The block can only show `recorded` if it resolves the tag from
    // the journal.
    scribe::set_handler("SIM.IsvControlPanelBuilder", 26, [recordedTag](std::vector<Velkor::JAM::Argument>& arguments) {
        **scribe::argument<Velkor::OM::tag_t*>(arguments, 1) = recordedTag;
        return 0;
    });
    panel = open();
    const std::string tag = std::to_string(OM_ask_object_tag(builder_of(panel)));
    ASSERT_EQ(standin::calls(panel_journal(26)).size(), 1u);
    EXPECT_EQ(standin::calls(panel_journal(26))[0].args, tag + ", out");
    EXPECT_EQ(panel->GetDebug()->GetBuilder(), recorded);
    // The panel closes before `recorded` is deleted, because its debug block still points at it.
    // The test made the object and so deletes it itself.
    m_session.reset();
    OM_delete_object(recorded);
}

TEST_F(IsvControlPanelTest, ADebugSettingTheBuilderRefusesShowsWhatItHoldsAgain)
{
    struct Case {
        const char* widget;
        int operation;
        const char* value;
    };
    const Case cases[] = {
        {"m_traceVcr", 3, "1"},
        {"m_useFastTicker", 2, "1"},
        {"m_driverType", 1, "CSE"},
        {"m_kinematicModelType", 5, "Driver"},
    };
    simulo::set_debug_active(true);
    on_operations();
    IsvControlPanel* panel = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget);
        auto* widget = attribute_member<Velkor::UICOMP*>(panel->GetDebug(), c.widget);
        // Reads toggles and enumerations as one integer, so that one comparison serves all cases.
        // Whatever is not a toggle is cast to an enumeration without a check; a new case with
        // another kind of widget needs its own branch.
        auto shown = [widget] {
            if (auto* toggle = dynamic_cast<Velkor::UICOMP_toggle*>(widget))
                return toggle->ask_value() ? 1 : 0;
            return static_cast<Velkor::UICOMP_enum*>(widget)->ask_value();
        };
        const int before = shown();
        const std::size_t reports = standin::count("UIFW::error");
        // Each setting has its own operation on the debug builder. The number must fit the widget,
        // or the change would go through and the refusal would wait for a later request.
        scribe::refuse("SIM.SimDebugBuilder", c.operation, 1, 1);
        std::string why;
        ASSERT_TRUE(frameset::user_sets(widget, c.value, why)) << why;
        Velkor::UIFW_events::Deliver(widget);
        EXPECT_EQ(shown(), before);
        EXPECT_EQ(standin::count("UIFW::error"), reports + 1);
    }
    EXPECT_FALSE(builder_of(panel)->GetDebugBuilder()->GetTraceFlag(1));
}

TEST_F(IsvControlPanelTest, TheDebugBlockStartsShowingWhatTheVisualizationTypeOffers)
{
    struct Case {
        const char* name;
        bool debug;
        int customerDefault; // 1 tool path, 2 machine code
        bool cse;
        bool trxl;
        int type;
        bool driverShown;
        int driver; // of the choice; -1: left as the debug builder has it
        bool zepShown;
        bool junctionsShown;
        int builderDriver; // the debug builder's own, before the panel starts
    };
    // Where the panel sets a driver, the builder starts with a different one: "machine code"
    // starts at 0 and must show 1, "tool path" starts at 1 and must show 0. In TRXL mode the
    // driver is hidden and left alone, so the expected value is the builder's own 0.
    const Case cases[] = {
        {"through the controller", true, 2, true, false, 0, true, 0, false, false, 1},
        {"machine code", true, 2, false, false, 1, true, 1, false, true, 0},
        {"tool path", true, 1, false, false, 2, false, 1, true, true, 0},
        {"machine code in TRXL mode", true, 2, false, true, 1, false, -1, false, true, 0},
    };
    simulo::set_machine_for_isv(true);
    on_operations();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IsvControlPanel::ForgetVisualization();
        simulo::set_debug_active(c.debug);
        simulo::set_anim_visualization(c.customerDefault);
        simulo::set_based_on_cse(c.cse);
        simulo::set_debug_token("cse", c.cse);
        // `c` is copied into the hook because the hook stays installed after the loop, when the
        // last `open()` below still runs it; a reference to the loop's case would depend on the
        // lifetime of that variable.
        artisan::set_up_control_panel_builders([c](Velkor::CamBuilder::IsvControlPanelBuilder* builder) {
            builder->set_trxl_mode(c.trxl);
            builder->GetDebugBuilder()->SetDriverType(c.builderDriver);
        });
        IsvControlPanel* panel = open();
        ASSERT_EQ(builder_of(panel)->GetVisualizationType(), c.type);
        SimDebug* debug = panel->GetDebug();
        EXPECT_TRUE(debug->is_visible());
        auto* driver = attribute_member<Velkor::UICOMP_enum*>(debug, "m_driverType");
        EXPECT_EQ(driver->is_visible(), c.driverShown);
        EXPECT_EQ(driver->ask_value(), c.driver < 0 ? c.builderDriver : c.driver);
        EXPECT_EQ(attribute_member<Velkor::UICOMP*>(debug, "m_displayZepEvent")->is_visible(), c.zepShown);
        EXPECT_EQ(attribute_member<Velkor::UICOMP*>(debug, "m_showPartAndTipJunctions")->is_visible(),
                  c.junctionsShown);
        m_session.reset();
    }
    simulo::set_debug_active(false);
    // Opened with the settings of the last case and only debug mode off, so the hidden block is
    // due to that switch alone.
    IsvControlPanel* panel = open();
    EXPECT_FALSE(panel->GetDebug()->is_visible());
}

// The panel keeps a copy of the selection it opened with. The first reset finds a selection and
// selects nothing; after the selection is cleared, the next reset brings back 11 and 12.
TEST_F(IsvControlPanelTest, ResetRestoresTheSavedNavigatorSelectionOnlyWhenNoneIsLeft)
{
    on_operations();
    IsvControlPanel* panel = open();
    press(panel->GetAnimation(), "m_resetMachine");
    EXPECT_EQ(standin::count("UI_ONT_select_nodes"), 0u);
    simulo::clear_navigator_selection();
    press(panel->GetAnimation(), "m_resetMachine");
    EXPECT_EQ(simulo::selected_operations(), (std::vector<Velkor::OM::tag_t>{11, 12}));
    simulo::clear_navigator_selection();
    auto* mode = attribute_member<Velkor::UICOMP_enum*>(panel->GetAnimation(), "m_animationMode");
    simulo::set_machine_for_isv(true);
    std::string why;
    // "0" is the mode the panel already shows. Delivering it must not start a rebuild, and so the
    // cleared selection stays empty instead of being restored.
    ASSERT_TRUE(frameset::user_sets(mode, "0", why)) << why;
    Velkor::UIFW_events::Deliver(mode); // the mode it has: nothing happens
    EXPECT_TRUE(simulo::selected_operations().empty());
    // The copy of the selection goes with the panel.
    m_session.reset();
    EXPECT_EQ(::navis::live_rings(), 0);
}

// The reset of either block goes through the same question whether there is a selection to
// restore. A run of a file has none, so the navigator is neither asked nor changed.
TEST_F(IsvControlPanelTest, AnNcProgramRunResetsWithoutAskingANavigator)
{
    m_data->SetFilename("/work/programs/part.ptp");
    IsvControlPanel* panel = open();
    press(panel->GetAnimation(), "m_resetMachine");
    press(panel->GetMachineControlAnimation(), "m_ncResetMachine");
    EXPECT_EQ(standin::count("UI_ONT_ask_selected_nodes"), 0u);
    EXPECT_EQ(standin::count("UI_ONT_select_nodes"), 0u);
}

TEST_F(IsvControlPanelTest, APartWithoutJournalObjectEndsInTheErrorBeforeAnyBuilder)
{
    on_operations();
    // The part's journal object is looked up before anything else is made on it. The answer 1
    // makes the lookup fail, and opening ends in 690029 without a builder.
    scribe::set_handler("Part", 1, [](std::vector<Velkor::JAM::Argument>&) { return 1; });
    try {
        open();
        FAIL() << "the panel opened";
    } catch (const Velkor::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 690029);
    }
    EXPECT_EQ(standin::count("IsvControlPanelBuilderFactory::Create"), 0u);
}

TEST_F(IsvControlPanelTest, TheBuilderIsMadeOnThePartsJournalObject)
{
    on_operations();
    scribe::set_handler("Part", 1, [](std::vector<Velkor::JAM::Argument>& arguments) {
        **scribe::argument<Velkor::OM::tag_t*>(arguments, 1) = 4242;
        return 0;
    });
    open();
    ASSERT_EQ(standin::calls("IsvControlPanelBuilderFactory::Create").size(), 1u);
    // Only the start of the arguments is compared: the tag given for the part must come first, and
    // the comma makes sure it is the whole number.
    EXPECT_EQ(standin::calls("IsvControlPanelBuilderFactory::Create")[0].args.rfind("4242, ", 0), 0u);
}

TEST_F(IsvControlPanelTest, TheDialogsResetForgetsRememberedPropertiesThenAppliesTheDefaults)
{
    on_operations();
    IsvControlPanel* panel = open();
    // Both properties are moved away from the values expected after the reset, so that finding
    // `false` and 0 proves that the defaults were applied.
    builder_of(panel)->SetShowToolPath(true);
    builder_of(panel)->SetSingleStep(2);
    // Taken after opening, because the panel may ask for its defaults there too and only the calls
    // of the reset are to be compared.
    const std::size_t from = standin::log().size();
    EXPECT_TRUE(frameset::user_resets(*m_session));
    EXPECT_FALSE(builder_of(panel)->GetShowToolPath());
    EXPECT_EQ(builder_of(panel)->GetSingleStep(), 0);
    const std::vector<std::string> seen =
        calls_among({"UICOMP::reset_memory_properties", "CCD_ask_isv_show_3d", "UICOMP::refresh_dialog"}, from);
    // Remembered values are forgotten first, then the default is read, and the dialog is refreshed
    // last, once the new values are in place. The size check also rules out a second query or
    // refresh.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], "UICOMP::reset_memory_properties(" + standin::describe(panel) + ")");
    EXPECT_EQ(seen[1], "CCD_ask_isv_show_3d");
    EXPECT_EQ(seen[2].rfind("UICOMP::refresh_dialog", 0), 0u);
    EXPECT_EQ(standin::calls("UIFW_dialog::Reset").back().result, "true");
}

} // namespace Velkor::CamUI
