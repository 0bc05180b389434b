// Machine simulation from an animation block: the driver the processor
// chooses, what each VCR press asks of the simulation manager, the buttons
// following the simulation, and the navigator's tree following it.
#include "ReplayFixture.hxx"

#include <string>

#include "kernos/Error.hxx"
#include "machina/Operation.hxx"
#include "register/Undo.hxx"
#include "simpanel/Ticker.hxx"
#include "simulation/CamUI_SubopSimConnect.hxx"
#include "simulo/Simulation.hxx"
#include "standin/Standin.hxx"

namespace replay_fixture {

using Velkor::CamUI::SubopSimConnect;
using Velkor::Sim::SimManager;

// m_simulator is set while this fixture still has to delete the simulator, and make_simulator()
// clears it once the block has taken over. A test that creates one without a block leaves it in
// m_simulator, so a failed assertion still gets it cleaned up.
class SimConnectTest : public ReplayTest {
protected:
    void TearDown() override
    {
        // Either pointer may be null here: after make_simulator() just the block is set, and after
        // the driver test neither is. Both objects go before the base fixture takes down what they
        // were built on.
        OM_delete_object(m_simBlock);
        OM_delete_object(m_simulator);
        ReplayTest::TearDown();
    }

    // The simulator in its block, as the simulation's owner makes them.
    SubopSimConnect* make_simulator()
    {
        // Held in the member rather than in a local, so that a throw while the block is being made
        // leaves the simulator where TearDown() finds it.
        m_simulator = Velkor::CamUI::SubopSimConnectFactory::Create(m_container);
        m_simBlock = Velkor::CamUI::AnimationFactory::CreateWithProcAndVcrFlags(2, 0, Velkor::CamUI::VcrReplayMask,
                                                                               m_simulator);
        // The caller gets a borrowed pointer, good until m_simBlock is deleted.
        SubopSimConnect* made = m_simulator;
        m_simulator = nullptr; // the block owns it now
        return made;
    }

    // The code is turned into the name of the block's button and the event is delivered to that
    // widget, so a press takes the path a user's would. It needs the block that make_simulator()
    // makes.
    void press_sim(Velkor::CamUI::VCR_dialog_items_e code)
    {
        Velkor::UIFW_events::Deliver(attribute_member<Velkor::UICOMP*>(m_simBlock->GetVcr(), vcr_button(code)));
    }

    SubopSimConnect* m_simulator = nullptr;
    Velkor::CamUI::Animation* m_simBlock = nullptr;
};

// The host's state is set before each creation, since the driver is chosen there. Visualization 2
// gives driver 0 with emulation and 1 without, visualization 0 gives 2, an unreadable machine
// gives 2 for either, and inspection gives 1 in spite of the row's visualization 2 and working
// emulation.
TEST_F(SimConnectTest, TheVisualizationDefaultAndTheMachineChooseTheDriver)
{
    struct Case {
        const char* name;
        int visualization;
        bool basedOnCse;
        int cseError;
        bool inspection;
        int driver;
        bool warned;
    };
    const Case cases[] = {
        {"tool path", 0, true, 0, false, 2, false},
        {"machine code with emulation", 2, true, 0, false, 0, false},
        {"machine code without emulation", 2, false, 0, false, 1, false},
        // The user is told, and the tool path drives the simulation instead.
        {"unreadable machine, machine code asked", 2, true, 3790100, false, 2, true},
        {"unreadable machine, tool path asked", 0, true, 3790100, false, 2, false},
        {"inspection", 2, true, 0, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the recorded calls, or the message of the fourth row would still be counted in
        // the fifth, which expects none.
        standin::reset();
        simulo::set_anim_visualization(c.visualization);
        simulo::set_based_on_cse(c.basedOnCse);
        simulo::script_cse_error(c.cseError);
        simulo::set_inspection_application(c.inspection);
        m_simulator = Velkor::CamUI::SubopSimConnectFactory::Create(m_container);
        EXPECT_EQ(m_simulator->GetDriverType(), c.driver);
        // The checks below go through this pointer, so a null one has to end the test here.
        ASSERT_NE(m_simulator->GetSimManager(), nullptr);
        EXPECT_EQ(m_simulator->GetSimManager()->driver_type(), c.driver);
        EXPECT_EQ(standin::count("UI_show_message"), c.warned ? 1u : 0u);
        // Visualization plays no part in this answer: the first row runs on the tool path with
        // driver 2 and still expects true, while the rows with error 3790100 and the inspection
        // row expect false.
        EXPECT_EQ(m_simulator->IsIsvBasedOnCse(), c.basedOnCse && !c.cseError && !c.inspection);
        const Velkor::Sim::SIM_sim_opt_data_t& options = m_simulator->GetSimManager()->options();
        EXPECT_EQ(options.first, 1);
        EXPECT_EQ(options.historyBufferSize, CCD_ask_isv_his_buffer());
        EXPECT_EQ(options.displayByTime, !c.inspection);
        EXPECT_EQ(options.applicationKind, c.inspection ? 3 : 0);
        EXPECT_TRUE(options.closing);
        EXPECT_EQ(m_simulator->GetSimManager()->GetShowToolpath() != nullptr, c.driver == 2);
        EXPECT_TRUE(m_simulator->GetSimManager()->enabled());
        EXPECT_TRUE(m_simulator->GetSimManager()->started());
        // Deleted in each round so the two counts below show that the manager and the ticker went
        // with it. The pointer is then cleared to keep TearDown() from deleting it again.
        OM_delete_object(m_simulator);
        m_simulator = nullptr;
        EXPECT_EQ(simulo::live_managers(), 0);
        EXPECT_EQ(simpanel::live_tickers(), 0);
    }
}

TEST_F(SimConnectTest, TheFirstPressStartsOverAndTheNextOnesDriveTheSimulation)
{
    make_replay();
    // With a tree set, the first press counts as a fresh start. The test below sets no tree, and
    // there the first press already runs the simulation.
    make_simulator()->SetTree(attribute_member<Velkor::UICOMP_tree_control*>(m_navigator, "m_tree"));
    EXPECT_EQ(simulo::managers_made(), 1);
    // The first press after the simulation was set up re-creates it instead.
    press_sim(Velkor::CamUI::VCR_PLAY);
    EXPECT_EQ(simulo::managers_made(), 2);
    // Asked for after the press, because the manager made with the simulator has been replaced by
    // now.
    SimManager* manager = simulo::last_manager();
    EXPECT_FALSE(manager->running());

    struct Case {
        Velkor::CamUI::VCR_dialog_items_e code;
        const char* request;
    };
    // The number in a request is the direction: 1 for play, step and forward, 2 for reverse play,
    // step backward and rewind.
    const Case cases[] = {{Velkor::CamUI::VCR_PLAY, "Play 1"},          {Velkor::CamUI::VCR_STOP, "Stop"},
                          {Velkor::CamUI::VCR_REVERSE_PLAY, "Play 2"},  {Velkor::CamUI::VCR_STEP, "SingleStep 1"},
                          {Velkor::CamUI::VCR_STEP_BACKWARD, "SingleStep 2"},
                          {Velkor::CamUI::VCR_REWIND, "RunToEnd 2"},    {Velkor::CamUI::VCR_FORWARD, "RunToEnd 1"}};
    for (const Case& c : cases) {
        press_sim(c.code);
        EXPECT_EQ(manager->last_request(), c.request) << c.code;
    }
    EXPECT_EQ(simulo::managers_made(), 2) << "the block's own selection is no change of the user's";
}

TEST_F(SimConnectTest, StopIsOfferedExactlyWhileTheSimulationRuns)
{
    make_simulator();
    press_sim(Velkor::CamUI::VCR_PLAY);
    SimManager* manager = simulo::last_manager();
    ASSERT_TRUE(manager->running());
    EXPECT_TRUE(m_simBlock->GetVcrButtonSensitivity(Velkor::CamUI::VCR_STOP));
    EXPECT_FALSE(m_simBlock->GetVcrButtonSensitivity(Velkor::CamUI::VCR_PLAY));
    // Nothing is pressed here, so the buttons can change back just because the manager reports its
    // end.
    manager->finish();
    EXPECT_FALSE(m_simBlock->GetVcrButtonSensitivity(Velkor::CamUI::VCR_STOP));
    EXPECT_TRUE(m_simBlock->GetVcrButtonSensitivity(Velkor::CamUI::VCR_PLAY));
    EXPECT_TRUE(m_simBlock->GetVcrButtonSensitivity(Velkor::CamUI::VCR_REWIND));
}

TEST_F(SimConnectTest, WhatTheSimulationReachesIsSelectedInTheTreeWithoutCountingAsTheUsers)
{
    make_replay(); // the navigator and its tree
    SubopSimConnect* simulator = make_simulator();
    simulator->SetTree(attribute_member<Velkor::UICOMP_tree_control*>(m_navigator, "m_tree"));
    // The flag starts out raised. The simulation's own selection below has to lower it, or the
    // next press would be taken for a new start.
    EXPECT_TRUE(simulator->GetTreeSelectionChangedFlag());
    simulo::reach(simulo::last_manager(), m_cut);
    EXPECT_EQ(highlighted(), "CUT");
    EXPECT_FALSE(simulator->GetTreeSelectionChangedFlag());
    // After a reset the new manager still reports to the tree.
    press_sim(Velkor::CamUI::VCR_PLAY);
    simulator->DoReset(false);
    // The manager is looked up again since the reset replaced the one used above.
    simulo::reach(simulo::last_manager(), m_retract);
    EXPECT_EQ(highlighted(), "RETRACT");
}

TEST_F(SimConnectTest, ASpeedIsKeptForTheManagersToCome)
{
    SubopSimConnect* simulator = make_simulator();
    simulator->SetSpeed(9);
    EXPECT_EQ(simulo::last_manager()->m_speed, 9);
    // The speed is not set a second time, so the 9 on the second manager must come from the
    // processor.
    simulator->DoReset(true);
    EXPECT_EQ(simulo::managers_made(), 2);
    EXPECT_EQ(simulo::last_manager()->m_speed, 9);
    EXPECT_EQ(standin::count("SimVcr::Halt"), 1u);
}

TEST_F(SimConnectTest, WithoutAMachineToolRootTheProcessorIsAFaultOnlyWhenChecking)
{
    simulo::set_machine_tool_root(false);
    SubopSimConnect* simulator = make_simulator();
    EXPECT_EQ(simulator->GetSimManager(), nullptr);
    // Two presses, because the first may take the way that starts over and the second the way that
    // drives the simulation. Both have to cope with the null manager.
    press_sim(Velkor::CamUI::VCR_PLAY);
    press_sim(Velkor::CamUI::VCR_PLAY);
    EXPECT_EQ(simulo::managers_made(), 0) << "nothing to simulate without a machine";

    // Checked, the fault is raised, and the processor its creator never
    // received goes with the next update.
    MACH__checking_level = 1;
    // Making the first simulator may have logged deletions too, so the check below looks at the
    // difference.
    const std::size_t logged = standin::count("UPDATE_log_object_to_delete");
    EXPECT_THROW(Velkor::CamUI::SubopSimConnectFactory::Create(m_container), Velkor::Error::InternalFault);
    EXPECT_EQ(standin::calls("ERROR_internal").back().result, "Unexpected NULL pointer, no CAM session or MCT root.");
    EXPECT_EQ(standin::count("UPDATE_log_object_to_delete"), logged + 1);
    EXPECT_EQ(UPDATE_do_update(), 0);
}

TEST_F(SimConnectTest, AnActionCodeOutsideTheVcrsIsAFaultOnlyWhenChecking)
{
    SubopSimConnect* simulator = make_simulator();
    // With checking off the call has to return quietly; a throw here would fail the test.
    simulator->DoAnimationAction(Velkor::CamUI::VCR_NC_START);
    MACH__checking_level = 1;
    EXPECT_THROW(simulator->DoAnimationAction(Velkor::CamUI::VCR_NC_START), Velkor::Error::InternalFault);
}

TEST_F(SimConnectTest, DestroyingTheProcessorEndsItsSimulation)
{
    make_simulator();
    ASSERT_EQ(simulo::live_managers(), 1);
    OM_delete_object(m_simBlock);
    // Cleared because TearDown() would otherwise delete the block a second time.
    m_simBlock = nullptr;
    EXPECT_EQ(simulo::live_managers(), 0);
    EXPECT_EQ(simpanel::live_tickers(), 0);
    EXPECT_EQ(standin::count("SimVcr::UnregisterStopGoListener"), 1u);
    EXPECT_EQ(standin::count("UPDATE_do_update"), 2u);
    EXPECT_EQ(standin::count("DSS_update_ws_if_needed"), 1u);
}

} // namespace replay_fixture
