// The generic motion operation dialog: what it places, the animation it
// starts and switches, the feeds it commits, the probing parameters it opens,
// and what it takes back when it goes.
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "framework/OperationFixture.hxx"
#include "Probes.hxx"

#include "artisan/GmcOpBuilder.hxx"
#include "artisan/ProbeParamsBuilders.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/Operation.hxx"
#include "machina/Setup.hxx"
#include "machina/ToolPath.hxx"
#include "machina/Turning.hxx"
#include "navis/DataObject.hxx"
#include "navis/DisplayRefresh.hxx"
#include "navis/ToolDisplay.hxx"
#include "pathedit/CamUI_GmcOp.hxx"
#include "pathedit/CamUI_SubopNav.hxx"
#include "register/ImmediateDelete.hxx"
#include "register/Undo.hxx"
#include "scribe/Journal.hxx"
#include "simulation/CamUI_Animation.hxx"
#include "simulation/CamUI_SubopAnimateProc.hxx"
#include "simulation/CamUI_SubopReplayConnect.hxx"
#include "simulation/CamUI_SubopSimConnect.hxx"
#include "simulo/Simulation.hxx"
#include "standin/Standin.hxx"

namespace {

namespace CB = Velkor::CamBuilder;
using Velkor::CamUI::GmcOp;
using Velkor::CamUI::SubopAnimateProc;
using Velkor::CamUI::SubopSimConnect;

// The customer defaults of the animation: the tool path or the machine code drives the simulation.
constexpr int ToolPathVisualization = 1;
// These are not the modes of the animation block, which the tests number 0 for the tool path, 1
// for machine code and 2 for replay. A default of 1 therefore opens in mode 0, and a default of 2
// in mode 1.
constexpr int MachineCodeVisualization = 2;

} // namespace

// Gives each test an operation with a builder, feeds, a tool and one sub-operation with a motion,
// and opens the dialog on it. Tests that loop over cases call close() themselves before they open
// the next dialog.
class GmcOpTest : public OperationTest {
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        m_gmc = useParameterObject<CB::GmcOpBuilder>("Velkor::CamBuilder::GmcOpBuilder", "GENERIC_MOTION_1",
                                                     "GENERIC_MOTION", "Generic Motion", "Velkor::OPR");
        m_operationBuilder = m_gmc;
        m_feeds = make<CB::FeedsBaseBuilder>("Velkor::CamBuilder::FeedsBaseBuilder");
        // The feeds builder is kept in a member because the feeds test checks that the dialog
        // opens on this very object.
        m_gmc->SetFeedsBuilder(m_feeds);
        m_root = m_gmc->GetGmcRoot();
        m_root->SetTool(make<Velkor::CUTTER>("Velkor::CUTTER"));
        m_root->AddSubop("APPROACH");
        // The braces set everything to zero, so just the values that matter are filled in: the
        // motion ends at (0,0,10) with the tool axis along Z.
        Velkor::CEVENT_motion_s motion{};
        motion.endPoint[2] = 10.0;
        motion.endAxis[2] = 1.0;
        m_root->AddMotion(motion);
    }

    void TearDown() override
    {
        // The dialog goes before the base fixture clears up what it works on. A test may have
        // closed it already; resetting an empty session does nothing, so the second call does no
        // harm.
        close();
        OperationTest::TearDown();
    }

    // The machine the setup has for simulation, and how the animation starts on it.
    static void machine(bool present, int visualization = ToolPathVisualization, bool basedOnCse = false)
    {
        // These settings outlast a dialog and are read as one opens, so a test calls this before
        // open(). The default arguments let the tool path drive the simulation, without emulation.
        simulo::set_machine_for_isv(present);
        simulo::set_anim_visualization(visualization);
        simulo::set_based_on_cse(basedOnCse);
    }

    GmcOp* open(ItemList& list) { return static_cast<GmcOp*>(OperationTest::open(list, "Velkor::CamUI::GmcOp")); }

    // The dialog goes, and with the host's next update what it logged for deletion.
    void close()
    {
        m_session.reset();
        EXPECT_EQ(UPDATE_do_update(), 0);
    }

    // What the dialog places for an item, as the host asks it.
    static std::vector<Velkor::UICOMP*> placed(GmcOp* dialog, int code)
    {
        Velkor::UICOMP** components = nullptr;
        int count = 0;
        dialog->GetComponents(code, 0, &components, &count);
        // The pointers are copied before the array is freed. The caller has to free the array, but
        // the components in it still belong to the dialog.
        std::vector<Velkor::UICOMP*> shown(components, components + count);
        SM_free(components);
        // The count is asked for separately as well, and both answers must agree, or the host
        // would reckon with a different number of blocks than it receives.
        EXPECT_EQ(dialog->GetComponentCount(code), count) << code;
        return shown;
    }

    SubopAnimateProc* switching(GmcOp* dialog) const
    {
        // Gives null when the block runs a plain replay processor, which is the case without a
        // machine. Tests use this to tell the two processors apart, so they check the result
        // before following it.
        return dynamic_cast<SubopAnimateProc*>(dialog->GetAnimationComponent()->GetAnimationProc());
    }

    // The user chooses a visualization mode in the animation block.
    void choose_mode(int mode)
    {
        // The choice exists only when the setup has a machine, so machine(true) has to come before
        // the dialog opens. The value reaches the dialog with the delivery, not when it is set.
        Velkor::UICOMP_enum* choice = choice_labelled(m_session->tree().tree(), "Visualization");
        ASSERT_NE(choice, nullptr);
        choice->set_value(mode);
        m_session->deliver(choice);
    }

    CB::GmcOpBuilder* m_gmc = nullptr;
    CB::FeedsBaseBuilder* m_feeds = nullptr;
    CB::SubopRootContainer* m_root = nullptr;
};

TEST_F(GmcOpTest, ItsBuilderComesFromTheOperationCollection)
{
    // 0 lets the collection make the builder and 7 refuses it, so one body covers both the opened
    // dialog and the exception.
    for (int answer : {0, 7}) {
        SCOPED_TRACE(answer);
        standin::reset();
        // The reset forgot whose container the test's is; the new builder takes the operation's.
        m_root->SetOperation(static_cast<Velkor::OPR*>(m_param));
        // Scripted after the reset, which would otherwise forget it again, and before the session,
        // whose construction asks for the builder.
        standin::script_answer("operation collection", answer);
        auto* data = Velkor::CamUI::CstdDataObjectFactory::Create(m_param, nullptr, "Generic Motion");
        ItemList list{{2, ""}};
        data->SetItemList(list.get());
        try {
            frameset::Session session("Velkor::CamUI::GmcOp", data);
            // This line is reached only if the session could be made, so the answer must have been
            // 0. The handler checks the reverse, which means neither outcome can pass for the
            // other.
            EXPECT_EQ(answer, 0);
            auto* dialog = static_cast<GmcOp*>(session.dialog());
            EXPECT_TRUE(Velkor::OM::registry::is_a(dialog->GetBuilder(), "Velkor::CamBuilder::GmcOpBuilder"));
            EXPECT_NE(dialog->GetBuilder(), m_gmc);
            EXPECT_NE(dialog->GetProbingParamComponent(), nullptr);
        } catch (const Velkor::Error::Exception& error) {
            EXPECT_NE(answer, 0);
            EXPECT_EQ(error.askCode(), 3775001);
        }
        // Exactly one call is expected with either answer, so a refusal is not tried again. The
        // comparison covers the start of the entry, with the setup and the operation, and leaves
        // the last argument open.
        const std::vector<std::string> asked = journal_log::journal("CAM.OperationCollection 18");
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].rfind("CAM.OperationCollection 18 (" + journal_log::tag(SETUP_ask_current_setup()) + ", " +
                                     journal_log::tag(m_param) + ",",
                                 0),
                  0u);
        // The session ended with the try block, so the dialog no longer uses the data object when
        // it is deleted.
        OM_delete_object(data);
        EXPECT_EQ(UPDATE_do_update(), 0);
    }
}

// Opened without its builder, the dialog deletes the one it made as it goes:
// the navigator lets go of that builder's moves first (the sanitizers
// would see it touch them after).
TEST_F(GmcOpTest, ABuilderItMadeGoesAfterTheNavigatorLetGoOfItsMoves)
{
    // Forgotten whose container the test's is, the new builder makes its own.
    standin::reset();
    // The second argument is the builder, and null makes the dialog create its own. The fixture's
    // builder is left alone, which the comparison with m_gmc confirms.
    auto* data = Velkor::CamUI::CstdDataObjectFactory::Create(m_param, nullptr, "Generic Motion");
    ItemList list{{4207, "Sub-Operations"}, {1, "Animation"}};
    data->SetItemList(list.get());
    {
        // The inner block ends the session first. Only then are the data object deleted and the
        // update run, which carries out the deletions the closing dialog logged.
        frameset::Session session("Velkor::CamUI::GmcOp", data);
        auto* dialog = static_cast<GmcOp*>(session.dialog());
        ASSERT_NE(dialog->GetBuilder(), m_gmc);
        ASSERT_NE(dialog->GetSubopNav(), nullptr);
    }
    OM_delete_object(data);
    EXPECT_EQ(UPDATE_do_update(), 0);
    EXPECT_EQ(journal_log::journal("CAM.OperationCollection 18").size(), 1u);
}

// With item 4207 the navigator is an item of its own; without it, item 1
// holds it (hidden) before the animation block.
TEST_F(GmcOpTest, ItemOneHoldsTheNavigatorOnlyWithoutItsOwnItem)
{
    for (bool ownItem : {true, false}) {
        SCOPED_TRACE(ownItem);
        ItemList list{{1, "Animation"}, {2, "Probing"}};
        if (ownItem)
            list.add(4207, "Sub-Operations");
        GmcOp* dialog = open(list);
        Velkor::CamUI::SubopNav* navigator = dialog->GetSubopNav();
        Velkor::CamUI::Animation* block = dialog->GetAnimationComponent();
        ASSERT_NE(navigator, nullptr);
        ASSERT_NE(block, nullptr);
        using Placed = std::vector<Velkor::UICOMP*>;
        // The order in item 1 matters as well as the contents: with its own item the navigator is
        // absent here, otherwise it comes first and the animation block second.
        const Placed itemOne = ownItem ? Placed{block} : Placed{navigator, block};
        EXPECT_EQ(placed(dialog, 1), itemOne);
        EXPECT_EQ(placed(dialog, 2), Placed{dialog->GetProbingParamComponent()});
        // Item 4207 gives the navigator in both passes, even when it is not in the dialog's list.
        // What differs is whether the navigator is visible.
        EXPECT_EQ(placed(dialog, 4207), Placed{navigator});
        EXPECT_EQ(navigator->is_visible(), ownItem);
        EXPECT_EQ(std::string(navigator->GetInsertLabelText()), "Add New Sub-Operation");
        EXPECT_NE(reachable("Probing Parameters"), nullptr);
        EXPECT_TRUE(dialog->IsInitialized());
        close();
    }
}

TEST_F(GmcOpTest, TheAnimationStartsInTheModeTheMachineAndItsDriverGive)
{
    // mode is the block's choice and driver is what moves the simulated machine. For the case
    // without a machine the driver is not checked, since there is no simulation to ask.
    struct Case {
        const char* name;
        bool machine;
        int visualization;
        bool basedOnCse;
        int mode;
        int driver;
    };
    const Case cases[] = {
        {"no machine: replay only", false, MachineCodeVisualization, true, 0, 0},
        {"the tool path drives it", true, ToolPathVisualization, true, 0, Velkor::CamUI::DriverToolPath},
        {"machine code, emulated", true, MachineCodeVisualization, true, 1,
         Velkor::CamUI::DriverMachineCodeWithEmulation},
        {"machine code", true, MachineCodeVisualization, false, 1, Velkor::CamUI::DriverMachineCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case asks for machine code with emulation and still gets mode 0, because
        // without a machine the other two settings have no effect. The second shows that emulation
        // counts for nothing while the tool path drives.
        machine(c.machine, c.visualization, c.basedOnCse);
        ItemList list{{1, ""}, {4207, ""}};
        GmcOp* dialog = open(list);
        EXPECT_EQ(dialog->GetPrevVisualization(), c.mode);
        // Without a machine there is nothing to choose between, so the block leaves the choice
        // out.
        EXPECT_EQ(choice_labelled(m_session->tree().tree(), "Visualization") != nullptr, c.machine);
        SubopAnimateProc* proc = switching(dialog);
        if (!c.machine) {
            // Null from switching() could also mean some other processor, so the next check makes
            // sure that it is the replay one.
            EXPECT_EQ(proc, nullptr);
            EXPECT_NE(dynamic_cast<Velkor::CamUI::SubopReplayConnect*>(
                          dialog->GetAnimationComponent()->GetAnimationProc()),
                      nullptr);
        } else {
            ASSERT_NE(proc, nullptr);
            EXPECT_EQ(proc->GetMode(), c.mode);
            EXPECT_EQ(dialog->GetAnimationComponent()->GetModeValue(), c.mode);
            ASSERT_NE(proc->GetSimulation(), nullptr);
            EXPECT_EQ(proc->GetSimulation()->GetDriverType(), c.driver);
        }
        close();
    }
}

// Each choice goes to the processor with the driver its simulation needs;
// replay leaves the driver unset, so that the next simulation mode takes
// its driver anew.
TEST_F(GmcOpTest, AChosenModeReachesTheProcessorWithItsDriver)
{
    // choices are made one after the other, starting from the mode that visualization gives. mode
    // and driver describe the state after the last of them.
    struct Case {
        const char* name;
        int visualization;
        bool basedOnCse;
        std::vector<int> choices;
        int mode;
        int driver;
    };
    const Case cases[] = {
        {"tool path, then machine code", ToolPathVisualization, false, {1}, 1, Velkor::CamUI::DriverMachineCode},
        {"emulated machine code, then tool path", MachineCodeVisualization, true, {0}, 0,
         Velkor::CamUI::DriverToolPath},
        {"tool path, then replay", ToolPathVisualization, false, {2}, 2, -1},
        {"emulated machine code, replay, back", MachineCodeVisualization, true, {2, 1}, 1,
         Velkor::CamUI::DriverMachineCodeWithEmulation},
        {"machine code, replay, tool path", MachineCodeVisualization, false, {2, 0}, 0, Velkor::CamUI::DriverToolPath},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine(true, c.visualization, c.basedOnCse);
        ItemList list{{1, ""}, {4207, ""}};
        GmcOp* dialog = open(list);
        SubopAnimateProc* proc = switching(dialog);
        ASSERT_NE(proc, nullptr);
        // A speed the processor has not heard of yet.
        auto* speed = dynamic_cast<Velkor::UICOMP_integer*>(reachable("Speed"));
        ASSERT_NE(speed, nullptr);
        // The value is set but not delivered, so no event carries it to the processor. If the
        // restarted simulation runs at 8, it has read the speed from the block itself.
        speed->set_value(8);
        for (int choice : c.choices)
            choose_mode(choice);
        EXPECT_EQ(dialog->GetPrevVisualization(), c.mode);
        EXPECT_EQ(proc->GetMode(), c.mode);
        ASSERT_NE(proc->GetSimulation(), nullptr);
        // For replay this is -1, meaning no driver. In the case {2, 1} the driver goes from
        // emulated machine code to -1 and back, so returning has to work out the emulation again
        // from the machine's setting.
        EXPECT_EQ(proc->GetSimulation()->GetDriverType(), c.driver);
        // Replay starts no simulation, so after it the last manager would say nothing about the
        // choice just made.
        if (c.mode != 2) {
            ASSERT_NE(simulo::last_manager(), nullptr);
            EXPECT_EQ(simulo::last_manager()->driver_type(), c.driver) << "the simulation restarts with the driver";
            EXPECT_EQ(simulo::last_manager()->m_speed, 8) << "the simulation takes the block's speed";
        }
        close();
    }
}

TEST_F(GmcOpTest, AModeChosenAgainIsIgnored)
{
    // before brings the dialog into the mode that is then chosen again. It is empty where the
    // dialog already opens in that mode.
    struct Case {
        const char* name;
        int visualization;
        std::vector<int> before;
        int again;
    };
    const Case cases[] = {
        {"replay twice", ToolPathVisualization, {2}, 2},
        {"machine code while it runs", MachineCodeVisualization, {}, 1},
        {"tool path while it runs", ToolPathVisualization, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine(true, c.visualization);
        ItemList list{{1, ""}, {4207, ""}};
        GmcOp* dialog = open(list);
        SubopAnimateProc* proc = switching(dialog);
        ASSERT_NE(proc, nullptr);
        for (int choice : c.before)
            choose_mode(choice);
        // Both values are taken after the preparing choices and before the repeated one, so any
        // difference comes from the repetition alone. An unchanged number of managers shows that
        // the running simulation was not started afresh.
        const int driver = proc->GetSimulation()->GetDriverType();
        const int managers = simulo::managers_made();
        choose_mode(c.again);
        EXPECT_EQ(dialog->GetPrevVisualization(), c.again);
        EXPECT_EQ(proc->GetMode(), c.again);
        EXPECT_EQ(proc->GetSimulation()->GetDriverType(), driver);
        EXPECT_EQ(simulo::managers_made(), managers) << "nothing was reset";
        close();
    }
}

TEST_F(GmcOpTest, TheToolDisplayChoiceReachesTheNavigatorMapped)
{
    ItemList list{{4207, ""}, {2036, ""}};
    GmcOp* dialog = open(list);
    Velkor::CamUI::SubopNav* navigator = dialog->GetSubopNav();
    ASSERT_NE(navigator, nullptr);
    ASSERT_NE(navigator->GetDisplayTool(), nullptr);
    // Before any choice is made the display is in mode 5, so the loop begins with a value that
    // changes it: position 0 gives mode 1.
    EXPECT_EQ(navigator->GetDisplayTool()->mode(), 5);
    auto* choice = static_cast<Velkor::UICOMP_enum*>(reachable("Tool Display"));
    ASSERT_NE(choice, nullptr);
    // "On", "Point", "Axis", "Solid", "Assembly", "None".
    const int modes[] = {1, 2, 5, 6, 0, 5};
    for (int value = 0; value < 6; ++value) {
        SCOPED_TRACE(value);
        choice->set_value(value);
        m_session->deliver(choice);
        ASSERT_NE(navigator->GetDisplayTool(), nullptr);
        EXPECT_EQ(navigator->GetDisplayTool()->mode(), modes[value]);
    }
}

// The dialog's "Feeds and Speeds" and the operation's own: either opens one
// feeds dialog a press; the dialog's, accepted, commits the operation with
// validation skipped for that commit and rebuilds the navigator's tree.
TEST_F(GmcOpTest, FeedsAcceptedCommitTheOperationAndRebuildTheTree)
{
    // Button 4000 is the dialog's own and 2001 the operation's. The answer -2 accepts the feeds
    // dialog and -3 cancels it. commits and rebuilds are what one press must cause.
    struct Case {
        const char* name;
        int button;
        int answer;
        bool ownNavigator;
        std::size_t commits;
        std::size_t rebuilds;
    };
    const Case cases[] = {
        {"accepted", 4000, -2, true, 1, 1},
        {"accepted, navigator in item 1", 4000, -2, false, 1, 0},
        {"cancelled", 4000, -3, true, 0, 0},
        {"the operation's button", 2001, -2, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only one of the two buttons is placed in each case. Both carry the same label, and
        // press() finds its button by that label.
        ItemList list{{c.button, "Feeds and Speeds"}, {1, ""}};
        if (c.ownNavigator)
            list.add(4207);
        open(list);
        // Opening the dialog makes calls of its own, so the counts are cleared first and then
        // cover just the press. The answer of the feeds dialog is scripted afterwards, because the
        // reset would drop it.
        standin::reset();
        frameset::offer_dialog("Velkor::CamUI::Feeds");
        standin::script_answer("modal", c.answer);
        ASSERT_TRUE(press("Feeds and Speeds"));
        ASSERT_EQ(standin::count("UIFW_edit_command"), 1u) << "one feeds dialog a press";
        EXPECT_EQ(standin::calls("UIFW_edit_command")[0].args, standin::args("Velkor::CamUI::Feeds", m_feeds));
        EXPECT_EQ(journal_log::journal("Builder 1 (" + journal_log::tag(m_gmc) + ")").size(), c.commits);
        // Two calls for each commit: one turns the skipping on and one puts the former value back.
        // Without a commit the flag is not touched at all.
        EXPECT_EQ(standin::count("CamBuilder::SetSkipValidationOnCommit"), 2 * c.commits);
        EXPECT_FALSE(Velkor::CamUI::SkipsValidationOnCommit(m_gmc));
        // The tree is rebuilt only when the navigator has its own item. Hidden in item 1 it is
        // left as it is, although the operation was committed all the same.
        EXPECT_EQ(standin::count("SubopTreeRoot::RebuildTree"), c.rebuilds);
        close();
    }
}

// A commit the host refuses is reported once; refused or raised, the
// builder validates its next commits as it did before.
TEST_F(GmcOpTest, ARefusedFeedsCommitLeavesValidationAsItWas)
{
    // A refusal can come back as an answer or as an exception. Each is tried with validation
    // skipped and not skipped beforehand, since restoring a fixed value would pass in just one of
    // the two.
    for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        for (bool skippedBefore : {false, true}) {
            SCOPED_TRACE(std::string(how == scribe::Refusal::Raise ? "raised" : "answered") +
                         (skippedBefore ? ", skipped before" : ""));
            ItemList list{{4000, "Feeds and Speeds"}, {4207, ""}};
            open(list);
            standin::reset();
            // Set after the reset, so that it is the state the press finds and must leave behind.
            m_gmc->SetSkipValidationOnCommit(skippedBefore);
            frameset::offer_dialog("Velkor::CamUI::Feeds");
            standin::script_answer("modal", -2);
            scribe::refuse("Builder", 1, 1990001, 1, how);
            if (how == scribe::Refusal::Answer)
                EXPECT_TRUE(press("Feeds and Speeds"));
            else
                EXPECT_ANY_THROW(press("Feeds and Speeds"));
            EXPECT_EQ(standin::count("UIFW::error"), how == scribe::Refusal::Answer ? 1u : 0u);
            EXPECT_EQ(Velkor::CamUI::SkipsValidationOnCommit(m_gmc), skippedBefore);
            EXPECT_EQ(standin::count("UIFW_edit_command"), 1u);
            close();
        }
    }
}

TEST_F(GmcOpTest, ProbingParametersOpensOnTheOperationsProbingBuilder)
{
    ItemList list{{2, ""}};
    open(list);
    standin::reset();
    // Cancelled straight away, because the test is about what the dialog opens on and not about
    // what an accepted change would do.
    standin::script_answer("modal", -3);
    ASSERT_TRUE(press("Probing Parameters"));
    ASSERT_EQ(standin::count("UIFW_edit_command"), 1u);
    EXPECT_EQ(standin::calls("UIFW_edit_command")[0].args,
              standin::args("Velkor::CamUI::ProbeParams", m_gmc->GetProbeParamsBuilder()));
}

// Moves reach the operation through the library's interface only while the
// dialog is open; the refresh callback and the machine simulation go with it.
TEST_F(GmcOpTest, WhenItGoesItTakesBackWhatItInstalled)
{
    // The second pass leaves the animation item out. The block and its simulation exist even then,
    // but the refresh callback and the immediate deletion belong to the placed item.
    for (bool animationItem : {true, false}) {
        SCOPED_TRACE(animationItem);
        // Counts from the pass before would add up with this one, and the checks below expect
        // exact numbers.
        standin::reset();
        machine(true);
        ItemList list{{2, ""}, {4207, ""}};
        if (animationItem)
            list.add(1);
        GmcOp* dialog = open(list);
        EXPECT_NE(m_root->GetApi(), nullptr);
        EXPECT_EQ(navis::refresh_callbacks(), animationItem ? 1 : 0);
        SubopAnimateProc* proc = switching(dialog);
        ASSERT_NE(proc, nullptr);
        SubopSimConnect* simulator = proc->GetSimulation();
        ASSERT_NE(simulator, nullptr);
        // Only the session goes here, without the update that close() would run. That is how the
        // test can tell the simulation deleted at once from objects that wait for the next update.
        m_session.reset();
        EXPECT_EQ(m_root->GetApi(), nullptr);
        EXPECT_EQ(navis::refresh_callbacks(), 0);
        EXPECT_EQ(standin::count("UPDATE_delete_objects_immediately"), animationItem ? 1u : 0u);
        if (animationItem) {
            EXPECT_FALSE(Velkor::OM::registry::is_live(simulator)) << "deleted at once";
            // Deleting without an update is switched on and then off again, hence two calls. The
            // state afterwards must be off, or later deletions in the host would skip their update
            // too.
            EXPECT_EQ(standin::calls("UPDATE_do_delete_no_update").size(), 2u);
            EXPECT_FALSE(update::deletes_without_update());
        }
        close();
    }
}

// A second dialog on the same operation, opened while the first is (the
// first's "All other Parameters" runs the same class): when it goes, new
// moves go in through the first one's interface again.
TEST_F(GmcOpTest, ADialogOpenedInsideAnotherHandsItsInterfaceBack)
{
    machine(false);
    ItemList list{{1, ""}, {4207, ""}};
    open(list);
    CB::ISubopApi* outer = m_root->GetApi();
    ASSERT_NE(outer, nullptr);
    // Moving the session out keeps the first dialog alive while open() fills m_session with the
    // second. Both then work on the same root container.
    auto outerSession = std::move(m_session);
    open(list);
    EXPECT_NE(m_root->GetApi(), outer);
    // The inner dialog goes first, as a nested one does. It has to put back the interface it found
    // on opening; simply clearing it would leave the outer dialog without a way to add moves.
    m_session.reset();
    EXPECT_EQ(m_root->GetApi(), outer);
    outerSession.reset();
    EXPECT_EQ(m_root->GetApi(), nullptr);
}

// An operation the navigator cannot offer moves of: the dialog does not
// open, and the interface it installed went with it.
TEST_F(GmcOpTest, ADialogThatFailsToOpenTakesBackItsInterface)
{
    auto* builder = useParameterObject<CB::GmcOpBuilder>("Velkor::CamBuilder::GmcOpBuilder", "NOT_AN_OPERATION",
                                                         "PROGRAM", "Generic Motion");
    CB::SubopRootContainer* root = builder->GetGmcRoot();
    ASSERT_NE(root, nullptr);
    // Makes sure of the condition the test depends on: this object is no operation, so the root
    // has none to give the navigator.
    ASSERT_EQ(root->GetOperation(), nullptr);
    ItemList list{{1, ""}, {4207, ""}};
    EXPECT_ANY_THROW(open(list));
    // At least two calls show that an interface was installed and then taken away. The null below
    // would also be seen if none had ever been installed.
    EXPECT_GE(standin::count("SubopRootContainer::SetApi"), 2u);
    EXPECT_EQ(root->GetApi(), nullptr);
    EXPECT_EQ(navis::refresh_callbacks(), 0);
}

TEST_F(GmcOpTest, TheDisplayRefreshRedrawsARunningSimulationsVcr)
{
    machine(true, ToolPathVisualization);
    ItemList list{{1, ""}, {4207, ""}};
    open(list);
    // Runs the callback that the dialog registered, just as a display refresh would. The running
    // simulation prints once and redraws once.
    navis::run_refresh_callbacks();
    ASSERT_EQ(standin::count("ButtonListener::Print"), 1u);
    EXPECT_EQ(standin::calls("ButtonListener::Print")[0].args, standin::args("Refresh"));
    EXPECT_EQ(standin::count("SimVcr::Redraw"), 1u);
    // A replay has no machine to redraw.
    choose_mode(2);
    navis::run_refresh_callbacks();
    // The totals stay at 1 from the first refresh, so the second did nothing. The callback is
    // still registered, but in replay it finds no simulation to redraw.
    EXPECT_EQ(standin::count("ButtonListener::Print"), 1u);
    EXPECT_EQ(standin::count("SimVcr::Redraw"), 1u);
}

TEST_F(GmcOpTest, VerificationHidesAndRestoresTheNavigatorsDisplay)
{
    ItemList list{{4207, ""}};
    GmcOp* dialog = open(list);
    // Opening draws the paths as well, so its calls are cleared before hiding is checked.
    standin::reset();
    dialog->HideSubopDisplay();
    // At least one, because the number of paths emptied depends on what the navigator shows.
    // Hiding must not refresh any, as that would draw them again; that is left to restoring.
    EXPECT_GE(standin::count("PathDisplay::Empty"), 1u);
    EXPECT_EQ(standin::count("PathDisplay::Refresh"), 0u);
    dialog->RestoreSubopDisplay();
    EXPECT_GE(standin::count("PathDisplay::Refresh"), 1u);
}
