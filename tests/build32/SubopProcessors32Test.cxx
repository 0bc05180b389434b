// The 32-bit build's animation processors, made on an operation: the replay
// draws the operation's tool with a display of its own and is inert without
// an operation; the simulator sets its manager up on the operation; the
// mode-switching processor routes by mode; the generic-motion dialog maps
// its block's "Mode" choice onto them.
#include "HostFixture.hxx"
#include "Probes.hxx"
#include "framework/OperationFixture.hxx"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "artisan/GmcOpBuilder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "forma/WorkProc.hxx"
#include "frameset/Graphics.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ToolDrawing.hxx"
#include "kernos/Error.hxx"
#include "machina/Operation.hxx"
#include "machina/OperationPath.hxx"
#include "machina/ToolPath.hxx"
#include "machina/Turning.hxx"
#include "pathedit/CamUI_GmcOp.hxx"
#include "pathedit/CamUI_SubopNavFactory.hxx"
#include "register/Undo.hxx"
#include "simulation/CamUI_Animation.hxx"
#include "simulation/CamUI_SubopAnimateProc.hxx"
#include "simulation/CamUI_SubopReplayConnect.hxx"
#include "simulation/CamUI_SubopSimConnect.hxx"
#include "simulation/CamUI_Vcr.hxx"
#include "simulo/Simulation.hxx"
#include "standin/Standin.hxx"
#include "toolbelt/Lists.hxx"

namespace Velkor::CamUI {

namespace {

using Point = std::vector<double>;

// Makes a straight motion from its end point alone, since a motion starts where the one before it
// ended. The tool axis is fixed at +Z and the remaining fields are zero. The point must have three
// coordinates.
CEVENT_motion_s Processors32Line(Point end)
{
    CEVENT_motion_s motion{};
    for (int i = 0; i < 3; ++i)
        motion.endPoint[i] = end[static_cast<std::size_t>(i)];
    motion.endAxis[2] = 1.0;
    motion.kind = PATH_LINEAR_MOTION;
    return motion;
}

// Gives the attribute name of the button for a code. The names are indexed by the code's value, so
// they must stay in the order of the enumeration, and the code has to be one of these seven.
const char* Processors32Button(VCR_dialog_items_e code)
{
    static const char* const names[] = {"m_stepPreviousOperation", "m_stepBack", "m_playBack", "m_play", "m_step",
                                        "m_stepNextOperation",     "m_stop"};
    return names[code];
}

// Adds up first displays and moves of the tool. The counters run on through a test, so callers
// compare a count taken before with one taken after.
std::size_t Processors32Draws()
{
    return standin::count("UI_CUTTER_display") + standin::count("UI_CUTTER_animate_move");
}

} // namespace

// The operation holds a path of three sub-operations (the view makes an
// increment 5 long at speed 10):
//   APPROACH  (0,0,10), then down to (0,0,0)
//   CUT       a line to (10,0,0), then a helix of one turn about (10,5,0), 4 up
//   RETRACT   a line up to (10,0,14)
class Processors32Test : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // The length of a replay increment depends on the view, so the height is fixed before a
        // processor is made; otherwise the number of steps would vary.
        frameset::set_view_height(10.0);
        m_container = host_create<CamBuilder::SubopRootContainer>("Velkor::CamBuilder::SubopRootContainer");
        m_operation = host_create<OPR>("Velkor::OPR");
        m_cutter = host_create<CUTTER>("Velkor::CUTTER");
        // AddMotion names no sub-operation and extends the one added last, so each AddSubop must
        // come directly before its own motions.
        m_approach = m_container->AddSubop("APPROACH");
        m_container->AddMotion(Processors32Line({0, 0, 10}));
        m_container->AddMotion(Processors32Line({0, 0, 0}));
        m_cut = m_container->AddSubop("CUT");
        m_container->AddMotion(Processors32Line({10, 0, 0}));
        // Start and end share x and y, (10,0), which lies 5 from the centre (10,5), hence the
        // radius. One full revolution brings the tool back there while z rises from 0 to 4.
        CEVENT_motion_s helix = Processors32Line({10, 0, 4});
        helix.kind = PATH_HELICAL_MOTION_2;
        helix.center[0] = 10.0;
        helix.center[1] = 5.0;
        helix.center[2] = 4.0;
        helix.arcAxis[2] = 1.0;
        helix.radius = 5.0;
        helix.revolutions = 1.0;
        m_container->AddMotion(helix);
        m_container->AddSubop("RETRACT");
        m_container->AddMotion(Processors32Line({10, 0, 14}));
        machina::set_operation_path(m_operation, m_container->path());
    }

    void TearDown() override
    {
        // The block and the held processor go first, because they work on the operation. The
        // update then removes objects logged for deletion, and only after that are the container,
        // the tool and the operation deleted.
        OM_delete_object(m_block);
        m_holder.Reset(nullptr);
        // The switching processor's children go with the update.
        EXPECT_EQ(UPDATE_do_update(), 0);
        OM_delete_object(m_container);
        OM_delete_object(m_cutter);
        OM_delete_object(m_operation);
        // The checking level is global and one test raises it, so it is put back here for the
        // tests that follow.
        MACH__checking_level = 0;
        HostTest::TearDown();
    }

    // A processor held and driven as a replaying dialog holds and drives it.
    template <class Proc>
    Proc* drive(Proc* proc)
    {
        // Overwrites m_block without deleting the old one, so a test that drives several
        // processors must delete the block and clear the pointer between rounds. The speed of 10
        // gives the increment of 5 that the expected positions rely on.
        m_block =
            CreateAnimationWithProc(2, AnimationModeFlag | AnimationResetMachineFlag, VcrReplayMask, proc, m_holder);
        proc->SetSpeed(10);
        return proc;
    }

    void press(VCR_dialog_items_e code)
    {
        // Takes two steps, as a dialog would: the button's event goes to the block first, and
        // FollowAnimationEvent then passes what the block recorded on to the held processor.
        Velkor::UIFW_events::Deliver(attribute_member<Velkor::UICOMP*>(m_block->GetVcr(), Processors32Button(code)));
        FollowAnimationEvent(*m_block, m_holder);
    }

    int runOut()
    {
        // Runs the pending work one call at a time. The limit of 1000 turns a replay that never
        // ends into a failed expectation instead of a hanging test.
        int calls = 0;
        for (int step = 0; step < 1000 && forma::pending_work_procedures() > 0; ++step)
            calls += forma::run_work_procedures(1);
        EXPECT_EQ(forma::pending_work_procedures(), 0u) << "the replay did not end";
        return calls;
    }

    static Point at(const SubopReplayConnect* replay)
    {
        return {replay->GetPosition(0), replay->GetPosition(1), replay->GetPosition(2)};
    }

    static void expectAt(const SubopReplayConnect* replay, const Point& expected)
    {
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(replay->GetPosition(i), expected[static_cast<std::size_t>(i)], 1e-6) << "coordinate " << i;
    }

    CamBuilder::SubopRootContainer* m_container = nullptr;
    OPR* m_operation = nullptr;
    CUTTER* m_cutter = nullptr;
    Cam::Subop* m_approach = nullptr;
    Cam::Subop* m_cut = nullptr;
    Animation* m_block = nullptr;
    AnimationProcHolder m_holder;
};

TEST_F(Processors32Test, TheReplayPlaysTheOperationsPathAndDrawsWithItsOwnToolDisplay)
{
    for (bool withTool : {true, false}) {
        SCOPED_TRACE(withTool ? "a tool" : "no tool");
        // The tool is set before the processor is made, because the display checked below exists
        // as soon as the factory and drive have returned.
        machina::set_operation_tool(m_operation, withTool ? m_cutter : nullptr);
        const std::size_t drawsBefore = Processors32Draws();
        SubopReplayConnect* replay = drive(SubopReplayConnectFactory::Create(m_operation));
        EXPECT_EQ(replay->GetOperation(), m_operation);
        ToolDisplay* display = replay->GetTool();
        EXPECT_EQ(display != nullptr, withTool);
        EXPECT_EQ(dynamic_cast<MillToolDisplay*>(display) != nullptr, withTool) << "a milling tool's display";
        // The tag is kept because the display's pointer must not be used after the processor is
        // gone; looking up a tag is still possible then.
        const OM::tag_t displayTag = display ? OM_ask_object_tag(display) : 0;

        press(VCR_PLAY);
        EXPECT_FALSE(m_block->GetVcrButtonSensitivity(VCR_PLAY)) << "only Stop while it plays";
        runOut();
        expectAt(replay, {10, 0, 14});
        EXPECT_TRUE(m_block->GetVcrButtonSensitivity(VCR_PLAY));
        EXPECT_EQ(Processors32Draws() > drawsBefore, withTool);

        // The display goes with the processor.
        OM_delete_object(m_block);
        // Cleared so that neither the next round nor TearDown deletes the same block again.
        m_block = nullptr;
        m_holder.Reset(nullptr);
        if (displayTag) {
            EXPECT_EQ(OM_ask_object_of_tag(displayTag), nullptr);
        }
    }
}

TEST_F(Processors32Test, TheHelixRisesWithItsAngle)
{
    SubopReplayConnect* replay = drive(SubopReplayConnectFactory::Create(m_operation));
    press(VCR_PLAY);
    // Down the approach, along the line to the helix's start.
    for (int i = 0; i < 6 && forma::pending_work_procedures() > 0; ++i)
        forma::run_work_procedures(1);
    // Guards against an empty check. The helix is about 31.7 long, from a circumference of 31.4
    // and a rise of 4, so at 5 an increment several positions must fall inside it.
    bool inside = false;
    for (int step = 0; step < 100 && forma::pending_work_procedures() > 0; ++step) {
        forma::run_work_procedures(1);
        const Point p = at(replay);
        // Passes over positions at or outside the heights 0 and 4, which belong to the
        // neighbouring motions or to the helix's ends. The number of calls made before this loop
        // therefore need not be exact.
        if (p[2] <= 1e-9 || p[2] >= 4.0 - 1e-9)
            continue;
        inside = true;
        // On the circle of radius 5 about (10,5), risen in proportion to the angle turned.
        EXPECT_NEAR(std::hypot(p[0] - 10.0, p[1] - 5.0), 5.0, 1e-6);
        // The share of the height must equal the share of the turn: at an angle of pi, half the
        // turn, the tool is at height 2 of 4.
        EXPECT_NEAR(p[2] / 4.0, attribute_member<double>(replay, "m_angle") / (2.0 * std::numbers::pi), 1e-9);
    }
    EXPECT_TRUE(inside) << "no increment inside the helix";
}

TEST_F(Processors32Test, AStepGoesToTheEndOfTheSubOperationAndBack)
{
    SubopReplayConnect* replay = drive(SubopReplayConnectFactory::Create(m_operation));
    struct Case {
        VCR_dialog_items_e code;
        Point stop;
    };
    // The cases form one sequence on a single replay, each starting where the one before stopped.
    // The step back from (10,0,4) therefore lands on (0,0,0), and the last step runs the retract
    // up to (10,0,14).
    const Case cases[] = {
        {VCR_STEP, {0, 0, 0}},          // from the first motion's end to the approach's end
        {VCR_STEP, {10, 0, 4}},         // through the cut
        {VCR_STEP_BACKWARD, {0, 0, 0}}, // back to the cut's start
        {VCR_STEP, {10, 0, 4}},         {VCR_STEP, {10, 0, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        press(c.code);
        runOut();
        expectAt(replay, c.stop);
    }
}

TEST_F(Processors32Test, WithoutAnOperationTheReplayIsInertAndAFaultWhenChecking)
{
    // Unchecked, it is made and does nothing, whatever the user does.
    for (OM::MethodicObject* made : {static_cast<OM::MethodicObject*>(SubopReplayConnectFactory::Create(nullptr)),
                                     SUBOP_NAV_FACTORY_make_tool_replay_animation_proc(nullptr, nullptr)}) {
        // Both makers return a general object, so the cast also proves that the navigator's
        // factory yields the same kind of replay.
        auto* replay = dynamic_cast<SubopReplayConnect*>(made);
        ASSERT_NE(replay, nullptr);
        drive(replay);
        EXPECT_EQ(replay->GetTool(), nullptr);
        // The ring is the caller's and is freed right after the call, so the processor must not
        // keep a pointer to it. It holds a real sub-operation, to show that even a valid selection
        // starts nothing.
        RING_list_s* selected = RING_create();
        RING_append(selected, static_cast<OM::Object*>(m_cut));
        replay->SetSelectedObjects(selected);
        RING_free(selected);
        // Walks the codes as consecutive numbers from the first button to the last, and after each
        // press no work may be pending.
        for (int code = VCR_REWIND; code <= VCR_STOP; ++code) {
            press(static_cast<VCR_dialog_items_e>(code));
            EXPECT_EQ(forma::pending_work_procedures(), 0u) << code;
        }
        replay->DoReset();
        replay->SetSpeed(3);
        expectAt(replay, {0, 0, 0});
        EXPECT_EQ(replay->GetPath(), nullptr);
        EXPECT_EQ(standin::count("OPR_ask_tool_path"), 0u);
        OM_delete_object(m_block);
        m_block = nullptr;
        m_holder.Reset(nullptr);
    }
    EXPECT_EQ(standin::count("ERROR_internal"), 0u);

    // Checked, the fault is raised, and the processor no one received goes with the next update.
    MACH__checking_level = 1;
    // Earlier deletions are in the count as well, so the expectation below is one more than this
    // value and not an absolute number.
    const std::size_t objects = standin::count("UPDATE_log_object_to_delete");
    EXPECT_THROW(SubopReplayConnectFactory::Create(nullptr), Error::InternalFault);
    EXPECT_EQ(standin::calls("ERROR_internal").back().result, "Bad Operation");
    EXPECT_EQ(standin::count("UPDATE_log_object_to_delete"), objects + 1);
    EXPECT_EQ(UPDATE_do_update(), 0);
    // So does a switching processor whose replay raised, with its simulator.
    simulo::set_machine_for_isv(true);
    EXPECT_THROW(SubopAnimateProcFactory::Create(nullptr), Error::InternalFault);
    EXPECT_EQ(simulo::live_managers(), 0) << "no operation, no simulation";
    EXPECT_EQ(UPDATE_do_update(), 0);
}

TEST_F(Processors32Test, TheSimulatorRunsOnTheOperationAndAResetSetsItUpAgain)
{
    // The settings come before the factory call, since the simulator has already set its manager
    // up when drive returns. A visualization of 2 leads to the machine-code driver and mode
    // checked below.
    simulo::set_anim_visualization(2);
    simulo::set_based_on_cse(false);
    SubopSimConnect* simulator = drive(SubopSimConnectFactory::Create(m_operation));
    ASSERT_EQ(simulo::managers_made(), 1);
    EXPECT_EQ(simulo::last_manager()->operations(), std::vector<OM::tag_t>{OM_ask_object_tag(m_operation)});
    EXPECT_EQ(simulo::last_manager()->driver_type(), DriverMachineCode);
    EXPECT_EQ(simulator->SimulationMode(), MachineCodeSimulateMode);
    press(VCR_PLAY);
    EXPECT_EQ(simulo::last_manager()->last_request(), "Play 1");

    // "Reset Machine": the manager goes and comes back, same operation, same driver, same speed.
    Velkor::UIFW_events::Deliver(attribute_member<Velkor::UICOMP*>(m_block, "m_resetMachine"));
    FollowAnimationEvent(*m_block, m_holder);
    EXPECT_EQ(simulo::managers_made(), 2);
    EXPECT_EQ(simulo::live_managers(), 1);
    EXPECT_EQ(simulo::last_manager()->operations(), std::vector<OM::tag_t>{OM_ask_object_tag(m_operation)});
    EXPECT_EQ(simulo::last_manager()->driver_type(), DriverMachineCode);
    // The speed was given once, by drive, to the first manager. Finding it on the second shows
    // that the processor carries it over the reset.
    EXPECT_EQ(simulo::last_manager()->m_speed, 10);

    // The selected objects come as a ring list; the other entries are passed over.
    RING_list_s* selected = RING_create();
    // Two entries are needed to tell which one the jump takes: the request names the cutter, the
    // first in the ring, and not the container behind it.
    RING_append(selected, static_cast<OM::Object*>(m_cutter));
    RING_append(selected, static_cast<OM::Object*>(m_container));
    simulator->SetSelectedObjects(selected);
    RING_free(selected);
    simulator->JumpToFirstSelectedSubop();
    EXPECT_EQ(simulo::last_manager()->last_request(), "GoToObject " + standin::describe(m_cutter));

    // Released here and not left to TearDown, so that the number of live managers can be checked
    // while the block still exists.
    m_holder.Reset(nullptr);
    EXPECT_EQ(simulo::live_managers(), 0) << "released with the processor";
}

TEST_F(Processors32Test, TheModeSwitchingProcessorRoutesByModeAndStopsTheReplayOnReset)
{
    // Both settings must precede the factory call: the first lets the processor have a simulation
    // at all, and a visualization of 0 makes it start in the tool-path mode.
    simulo::set_machine_for_isv(true);
    simulo::set_anim_visualization(0);
    auto* proc = drive(SubopAnimateProcFactory::Create(m_operation));
    ASSERT_NE(proc->GetSimulation(), nullptr);
    EXPECT_EQ(proc->GetMode(), ToolPathSimulateMode);
    EXPECT_EQ(proc->GetAnimation()->GetOperation(), m_operation);

    proc->SetMode(AnimateReplayMode);
    press(VCR_PLAY);
    // A replay shows itself by one pending work procedure, a simulation by a request to its
    // manager. Checking both tells which child received the press and that the other was left
    // alone.
    EXPECT_EQ(forma::pending_work_procedures(), 1u) << "the replay plays";
    EXPECT_EQ(simulo::last_manager()->last_request(), "");
    // The replay must be stopped before the mode changes; work left pending would spoil the zero
    // expected after the second press.
    proc->DoReset();
    EXPECT_EQ(forma::pending_work_procedures(), 0u) << "the reset stopped the replay";

    proc->SetMode(ToolPathSimulateMode);
    press(VCR_PLAY);
    EXPECT_EQ(simulo::last_manager()->last_request(), "Play 1");
    EXPECT_EQ(forma::pending_work_procedures(), 0u);
}

// Tests the same processors through the generic-motion dialog, so events travel through the
// session and the dialog's own handling instead of being followed by hand as in the fixture above.
class GmcOp32Test : public OperationTest {
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        m_gmc = useParameterObject<CamBuilder::GmcOpBuilder>("Velkor::CamBuilder::GmcOpBuilder", "GENERIC_MOTION_1",
                                                             "GENERIC_MOTION", "Generic Motion", "Velkor::OPR");
        m_operationBuilder = m_gmc;
        m_gmc->SetFeedsBuilder(make<CamBuilder::FeedsBaseBuilder>("Velkor::CamBuilder::FeedsBaseBuilder"));
        CamBuilder::SubopRootContainer* root = m_gmc->GetGmcRoot();
        root->AddSubop("APPROACH");
        root->AddMotion(Processors32Line({0, 0, 10}));
        root->AddMotion(Processors32Line({0, 0, 0}));
        // The cast holds because the parameter object was made above as a "Velkor::OPR". The path
        // is the one just built under the builder's root.
        machina::set_operation_path(static_cast<OPR*>(m_param), root->path());
    }

    void TearDown() override
    {
        // The session closes first, since the dialog holds the processor. The update then removes
        // objects logged for deletion, before the base fixture takes down what they were made on.
        m_session.reset();
        EXPECT_EQ(UPDATE_do_update(), 0);
        OperationTest::TearDown();
    }

    void chooseMode(int choice)
    {
        // The choice is found by its label in the displayed tree, so it has to be visible. A
        // failed assertion leaves this helper only, and the calling test goes on.
        Velkor::UICOMP_enum* mode = choice_labelled(m_session->tree().tree(), "Mode");
        ASSERT_NE(mode, nullptr);
        mode->set_value(choice);
        m_session->deliver(mode);
    }

    void press(GmcOp* dialog, VCR_dialog_items_e code)
    {
        m_session->deliver(
            attribute_member<Velkor::UICOMP*>(dialog->GetAnimationComponent()->GetVcr(), Processors32Button(code)));
    }

    CamBuilder::GmcOpBuilder* m_gmc = nullptr;
};

TEST_F(GmcOp32Test, TheBlocksModeChoiceReachesTheProcessorAndThePressTheRightChild)
{
    // The choices are made in order after opening and may be empty. The last field tells which
    // child should get the press, the replay or the simulation.
    struct Case {
        const char* name;
        int visualization;
        std::vector<int> choices;
        int mode;
        bool replays;
    };
    // Choice 1 selects the replay and 0 the simulation. Going back to 0 restores the mode that
    // belongs to the visualization: 2 ends in machine code, 0 in tool path.
    const Case cases[] = {
        {"simulate, tool path", 0, {}, ToolPathSimulateMode, false},
        {"simulate, machine code", 2, {}, MachineCodeSimulateMode, false},
        {"animate", 2, {1}, AnimateReplayMode, true},
        {"animate, then simulate again", 2, {1, 0}, MachineCodeSimulateMode, false},
        {"animate, then simulate a tool path", 0, {1, 0}, ToolPathSimulateMode, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in each round before the dialog opens, because the processor takes its starting mode
        // from them.
        simulo::set_machine_for_isv(true);
        simulo::set_anim_visualization(c.visualization);
        ItemList list{{1, ""}, {4207, ""}};
        auto* dialog = static_cast<GmcOp*>(open(list, "Velkor::CamUI::GmcOp"));
        auto* proc = dynamic_cast<SubopAnimateProc*>(dialog->GetAnimationProcessor());
        ASSERT_NE(proc, nullptr);
        for (int choice : c.choices)
            chooseMode(choice);
        EXPECT_EQ(proc->GetMode(), c.mode);
        EXPECT_EQ(dialog->GetPrevVisualization(), c.mode);
        // Opening the dialog and changing the mode may already have made managers, so the count is
        // taken just before the press and must not change.
        const int made = simulo::managers_made();
        press(dialog, VCR_PLAY);
        EXPECT_EQ(forma::pending_work_procedures(), c.replays ? 1u : 0u);
        EXPECT_EQ(simulo::managers_made(), made) << "a press sets no simulation up";
        EXPECT_EQ(simulo::last_manager()->last_request(), c.replays ? "" : "Play 1");
        // Closing the session ends the use of dialog and proc. The update and the loop then clear
        // what is left, so the next round's count of pending work starts from zero.
        m_session.reset();
        EXPECT_EQ(UPDATE_do_update(), 0);
        while (forma::pending_work_procedures() > 0)
            forma::run_work_procedures(1);
    }
}

} // namespace Velkor::CamUI
