// The mode-switching processor: the mode it starts in, where each call goes
// in each mode (the simulation modes included when there is no simulator),
// and that it hands both of its processors over when it goes.
#include "ReplayFixture.hxx"

#include <string>

#include "kernos/Error.hxx"
#include "machina/Operation.hxx"
#include "navis/SubopDisplay.hxx"
#include "pathedit/CamUI_SubopNavFactory.hxx"
#include "register/Undo.hxx"
#include "simulation/CamUI_SubopAnimateProc.hxx"
#include "simulation/CamUI_SubopSimConnect.hxx"
#include "simulo/Simulation.hxx"
#include "standin/Standin.hxx"

namespace replay_fixture {

using Velkor::CamUI::AnimateReplayMode;
using Velkor::CamUI::MachineCodeSimulateMode;
using Velkor::CamUI::SubopAnimateProc;
using Velkor::CamUI::ToolPathSimulateMode;

// Tests get their processor from make_switching, which fills m_navigator, m_block and m_replay.
// The replay checks of the base fixture then look at the replay inside the switching processor,
// while the tests hold the processor itself for its mode and its simulator.
class AnimateProcTest : public ReplayTest {
protected:
    // The block goes first, then the host's update, then the base fixture, so deletions the block
    // has logged are carried out while the fixture still stands. A test that has deleted its block
    // itself leaves m_block null, and the delete here then gets null.
    void TearDown() override
    {
        // The processor's children go with the host's update.
        OM_delete_object(m_block);
        m_block = nullptr;
        EXPECT_EQ(UPDATE_do_update(), 0);
        ReplayTest::TearDown();
    }

    // The processor in its block, as the generic-motion dialog makes them,
    // with the navigator of the tool path.
    SubopAnimateProc* make_switching(bool machine)
    {
        // This has to come before the factory call: the processor settles on a simulator and a
        // starting mode while it is being made.
        simulo::set_machine_for_isv(machine);
        m_navigator = Velkor::CamUI::SubopNavFactory::Create(SUBOP_NAV_FACTORY_create_toolpath_root(m_container),
                                                              "Add New Sub-Operation", 200, false);
        // The tree fills once a dialog shows the navigator.
        m_navigator->dialog_post_constructor(nullptr);
        m_navigator->SetDisplayTool(5);
        // The cast is unchecked and holds only as long as this factory makes a SubopAnimateProc.
        auto* proc = static_cast<SubopAnimateProc*>(
            SUBOP_NAV_FACTORY_make_machine_replay_animation_proc(m_container, m_navigator));
        // With a machine, the block puts its own mode choice on the processor here. So
        // make_switching(true) returns it in ToolPathSimulateMode whatever driver was set before,
        // and make_switching(false) leaves it in AnimateReplayMode.
        m_block = Velkor::CamUI::AnimationFactory::CreateWithProcAndVcrFlags(2, 3, Velkor::CamUI::VcrReplayMask, proc);
        // The replay belongs to the processor and goes with it, so tests use this pointer but
        // don't delete it.
        m_replay = proc->GetAnimation();
        // Ten is the highest speed the replay accepts and gives the largest increments, which
        // keeps the number of frames in run_out small.
        m_replay->SetSpeed(10);
        return proc;
    }

};

// Each row checks the mode twice: as the factory leaves it, and again once a block has taken the
// processor. For "machine code drives it" that is MachineCodeSimulateMode first and
// ToolPathSimulateMode afterwards.
TEST_F(AnimateProcTest, TheModeItStartsInFollowsTheMachineAndItsDriverUntilTheBlockSetsItsOwn)
{
    struct Case {
        const char* name;
        bool machine;
        int visualization;
        bool basedOnCse;
        int mode;
    };
    // The first row asks for machine code but has no machine, so it must still end in replay. The
    // last two differ only in basedOnCse and expect the same mode, so that flag must not affect
    // it.
    const Case cases[] = {
        {"no machine for simulation", false, 2, true, AnimateReplayMode},
        {"tool path drives it", true, 0, true, ToolPathSimulateMode},
        {"machine code drives it", true, 2, true, MachineCodeSimulateMode},
        {"machine code without emulation", true, 2, false, MachineCodeSimulateMode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        simulo::set_anim_visualization(c.visualization);
        simulo::set_based_on_cse(c.basedOnCse);
        simulo::set_machine_for_isv(c.machine);
        auto* proc = static_cast<SubopAnimateProc*>(SUBOP_NAV_FACTORY_make_machine_replay_animation_proc(m_container, nullptr));
        EXPECT_EQ(proc->GetMode(), c.mode);
        EXPECT_EQ(proc->HasModes(), c.machine);
        EXPECT_EQ(proc->GetSimulation() != nullptr, c.machine);
        ASSERT_NE(proc->GetAnimation(), nullptr);
        EXPECT_EQ(proc->GetSubopNavigation(), nullptr);
        EXPECT_EQ(proc->HasDisplay(), c.machine) << "the machine is its display; the replay has none";
        // A block with a mode choice gives a processor with modes its choice.
        m_block = Velkor::CamUI::AnimationFactory::CreateWithProcAndVcrFlags(2, 3, Velkor::CamUI::VcrReplayMask, proc);
        EXPECT_EQ(proc->GetMode(), c.machine ? ToolPathSimulateMode : AnimateReplayMode);
        // The processor goes with its block, and the update finishes the deletion before the next
        // row changes the global simulation settings.
        OM_delete_object(m_block);
        m_block = nullptr;
        EXPECT_EQ(UPDATE_do_update(), 0);
    }
}

TEST_F(AnimateProcTest, WithoutAMachineEveryCallGoesToTheReplay)
{
    make_switching(false);
    press(Velkor::CamUI::VCR_PLAY);
    EXPECT_TRUE(m_replay->IsRunning());
    run_out();
    expect_tool_at({10, 10, 10});
}

// A refused mode leaves the old one in place. The single assertion counted at the end covers three
// refusals, so the two made before checking was switched on must have logged none.
TEST_F(AnimateProcTest, TheSimulationModesAreRefusedWithoutASimulator)
{
    SubopAnimateProc* proc = make_switching(false);
    for (int mode : {ToolPathSimulateMode, MachineCodeSimulateMode}) {
        proc->SetMode(mode);
        EXPECT_EQ(proc->GetMode(), AnimateReplayMode) << mode;
    }
    MACH__checking_level = 1;
    proc->SetMode(MachineCodeSimulateMode);
    EXPECT_EQ(standin::count("ERROR_assertion_failed"), 1u);
    EXPECT_EQ(proc->GetMode(), AnimateReplayMode);
}

// The factory throws, so the test never gets a pointer to clean up with. The half-made objects
// must log themselves for deletion, and the update in TearDown carries that out.
TEST_F(AnimateProcTest, AProcessorWhoseSimulatorRaisedGoesWithTheNextUpdate)
{
    simulo::set_machine_for_isv(true);
    simulo::set_machine_tool_root(false);
    MACH__checking_level = 1;
    // The test compares against this earlier count, so deletions logged during set-up don't
    // matter.
    const std::size_t logged = standin::count("UPDATE_log_object_to_delete");
    EXPECT_THROW(SUBOP_NAV_FACTORY_make_machine_replay_animation_proc(m_container, nullptr),
                 Velkor::Error::InternalFault);
    // The simulator that raised, then the processor that made it.
    EXPECT_EQ(standin::count("UPDATE_log_object_to_delete"), logged + 2);
}

TEST_F(AnimateProcTest, ASimulationModeWhoseSimulatorIsGoneDoesNothing)
{
    SubopAnimateProc* proc = make_switching(true);
    ASSERT_EQ(proc->GetMode(), ToolPathSimulateMode);
    // The simulator is taken away behind the processor's back.
    Velkor::CamUI::SubopSimConnect* simulator = proc->GetSimulation();
    // The processor has to let go of the simulator before it is deleted, or the calls below would
    // go through a dangling pointer.
    proc->SetSimulation(nullptr);
    OM_delete_object(simulator);
    // The loop relies on the codes from VCR_REWIND to VCR_STOP being consecutive. Play is among
    // them, and on a replay it would leave a work procedure pending, which is what the last check
    // looks for.
    for (int code = Velkor::CamUI::VCR_REWIND; code <= Velkor::CamUI::VCR_STOP; ++code)
        press(static_cast<Velkor::CamUI::VCR_dialog_items_e>(code));
    proc->SetSpeed(4);
    proc->DoReset(true);
    proc->SetSelectedObjects(nullptr);
    EXPECT_FALSE(proc->HasDisplay());
    EXPECT_FALSE(proc->HasModes());
    EXPECT_EQ(forma::pending_work_procedures(), 0u) << "no call went to the replay either";
}

TEST_F(AnimateProcTest, ASimulationPressTakesTheReplayedToolOffTheScreenFirstButStopDoesNot)
{
    SubopAnimateProc* proc = make_switching(true);
    auto* display = Velkor::CamUI::PathDisplayFactory::Create(m_container, nullptr, 500, 0, 0, nullptr, 0);
    m_navigator->SetDisplayProc(display);
    // The tool is drawn by hand so that there is something to take away; without it the check
    // after Stop could not hold.
    m_navigator->GetDisplayTool()->Display(std::array<double, 3>{1, 2, 3}.data(), std::array<double, 3>{0, 0, 1}.data());
    proc->DoVcrAction(Velkor::CamUI::VCR_STOP);
    EXPECT_TRUE(m_navigator->GetDisplayTool()->shown());
    EXPECT_EQ(display->emptied(), 0);

    const std::size_t from = standin::log().size();
    proc->DoVcrAction(Velkor::CamUI::VCR_PLAY);
    EXPECT_FALSE(m_navigator->GetDisplayTool()->shown());
    EXPECT_EQ(display->emptied(), 1);
    // The tool went before the machine was asked to move.
    const auto& log = standin::log();
    // The log's size stands for "not found". If the tool is never undisplayed, the index stays at
    // the end and the final comparison fails.
    std::size_t undisplayed = log.size();
    std::size_t simulated = log.size();
    for (std::size_t i = from; i < log.size(); ++i) {
        if (log[i].call == "ToolDisplay::Undisplay" && undisplayed == log.size())
            undisplayed = i;
        // The search keeps the first manager call other than GetVcr, so fetching the VCR before
        // the tool goes does not count as moving the machine.
        if (log[i].call.rfind("SimManager::", 0) == 0 && log[i].call != "SimManager::GetVcr" && simulated == log.size())
            simulated = i;
    }
    EXPECT_LT(undisplayed, simulated);
}

// Unlike Stop, which keeps the place for the next Play, a reset also forgets the current
// sub-operation, so GetSubop gives null afterwards.
TEST_F(AnimateProcTest, AResetInReplayStopsTheRunningReplayFirst)
{
    SubopAnimateProc* proc = make_switching(false);
    press(Velkor::CamUI::VCR_PLAY);
    ASSERT_TRUE(m_replay->IsRunning());
    proc->DoReset(false);
    EXPECT_FALSE(m_replay->IsRunning());
    EXPECT_EQ(m_replay->GetSubop(), nullptr);
    EXPECT_EQ(forma::pending_work_procedures(), 0u);
}

TEST_F(AnimateProcTest, TheModeChangeOfTheOwnerReachesTheSimulator)
{
    simulo::set_anim_visualization(2);
    simulo::set_based_on_cse(true);
    SubopAnimateProc* proc = make_switching(true);
    ASSERT_EQ(proc->GetMode(), ToolPathSimulateMode) << "the block's choice";
    // The new driver must cost exactly one more manager, so the count is taken after set-up has
    // made its own.
    const int made = simulo::managers_made();
    // As the owning dialog does on a new mode: driver, mode, reset, speed.
    proc->GetSimulation()->SetDriverType(Velkor::CamUI::DriverMachineCodeWithEmulation);
    proc->SetMode(MachineCodeSimulateMode);
    proc->DoReset(true);
    proc->SetSpeed(m_block->GetSpeedControlValue());
    EXPECT_EQ(simulo::managers_made(), made + 1);
    EXPECT_EQ(simulo::last_manager()->driver_type(), Velkor::CamUI::DriverMachineCodeWithEmulation);
    EXPECT_EQ(simulo::last_manager()->m_speed, 5);

    // Back in replay mode the speed goes to the replay alone: it takes 7 while the manager keeps
    // the 5 it got from the block's speed control.
    proc->SetMode(AnimateReplayMode);
    proc->SetSpeed(7);
    EXPECT_EQ(m_replay->GetSpeed(), 7);
    EXPECT_EQ(simulo::last_manager()->m_speed, 5);
}

TEST_F(AnimateProcTest, TheTreeAndTheBlockReachBothProcessorsInAnyMode)
{
    SubopAnimateProc* proc = make_switching(true);
    // Replay mode is chosen on purpose: most calls would now pass the simulator by, yet the tree
    // must still reach it.
    proc->SetMode(AnimateReplayMode);
    auto* tree = attribute_member<Velkor::UICOMP_tree_control*>(m_navigator, "m_tree");
    proc->SetTree(tree);
    EXPECT_EQ(m_replay->GetTree(), tree);
    EXPECT_TRUE(proc->GetSimulation()->GetTreeSelectionChangedFlag()) << "the simulator has its highlighter now";
    EXPECT_EQ(m_replay->GetAnimUiComp(), m_block);
}

TEST_F(AnimateProcTest, BothProcessorsGoWithTheHostsNextUpdate)
{
    make_switching(true);
    OM_delete_object(m_block);
    m_block = nullptr;
    // The two logged objects are the replay and the simulator. They are still alive here, which is
    // why one manager is left until the update runs.
    EXPECT_EQ(standin::count("UPDATE_log_object_to_delete"), 2u);
    EXPECT_EQ(simulo::live_managers(), 1) << "not before the update";
    ASSERT_EQ(UPDATE_do_update(), 0);
    EXPECT_EQ(simulo::live_managers(), 0);
}

} // namespace replay_fixture
