// Machine tool positioning against the kinematic stand-in: switching it on
// and off, following the manipulator, and the tool axis the machine holds.
#include "HostFixture.hxx"
#include "Probes.hxx"

#include <string>

#include "forma/DialogItem.hxx"
#include "frameset/Manip.hxx"
#include "frameset/OverrideColour.hxx"
#include "frameset/Widgets.hxx"
#include "kinema/Kinematics.hxx"
#include "machina/Turning.hxx"
#include "simulation/CamUI_MachineToolPositioning.hxx"
#include "simulo/Positional.hxx"
#include "simulo/Simulation.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

// The fixture builds what a positioning needs: a model with two components, a cutter bearing the
// name of the second one, and a manipulator at (1, 2, 3). The positioning itself is not made here,
// so a test must call make() before it uses m_positioning or show_tool_axis().
class MachineToolPositioningTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_model = host_create<Velkor::SV_KIM>("Velkor::SV_KIM");
        // The order of these two calls counts: tests read components()[0] as the spindle and
        // components()[1] as the tool's component.
        m_model->AddComponent("SPINDLE", true);
        m_model->AddComponent("T1_END_MILL", false);
        simulo::set_work_part_model(m_model);
        m_tool = host_create<Velkor::CUTTER>("Velkor::CUTTER");
        // The same text as the second component's name, so the cutter and its machine component
        // can be matched by name.
        m_tool->SetName("T1_END_MILL");
        m_manip = Velkor::UICOMP_manipFactory::Create("");
        const double origin[3] = {1.0, 2.0, 3.0};
        m_manip->set_origin(origin);
    }

    void TearDown() override
    {
        // The positioning goes first, while the manipulator, tool and model it works with still
        // exist. A test that deletes it earlier must set the member to nullptr, or it would be
        // deleted twice.
        OM_delete_object(m_positioning);
        OM_delete_object(m_manip);
        OM_delete_object(m_tool);
        OM_delete_object(m_model);
        HostTest::TearDown();
    }

    // Overwrites m_positioning without deleting the former object, so a test that calls this in a
    // loop has to delete it on each pass. Tests that look at the toggle pass a label.
    MachineToolPositioning* make(const char* label = nullptr)
    {
        m_positioning = MachineToolPositioningFactory::Create(m_tool, label, true);
        m_positioning->SetManipulator(m_manip);
        return m_positioning;
    }

    // What a user of the block does on a change of the tool's axis.
    void show_tool_axis(const double axis[3], Velkor::OM::tag_t occurrence = 77)
    {
        // Switched on only when it is off, so a run of axes goes through one activation instead of
        // a request for each axis.
        if (!m_positioning->IsPositioningActive())
            m_positioning->SetPositioningSensitivity(true);
        m_positioning->PositionToToolAxis(occurrence, axis);
        m_positioning->DragMachine(true);
    }

    Velkor::SV_KIM* m_model = nullptr;
    Velkor::CUTTER* m_tool = nullptr;
    Velkor::UICOMP_manip* m_manip = nullptr;
    MachineToolPositioning* m_positioning = nullptr;
};

TEST_F(MachineToolPositioningTest, SwitchingOnTwiceMakesOnePositionalObjectAtTheManipulator)
{
    make();
    m_positioning->SetPositioningSensitivity(true);
    // The repeated request must change nothing: one positional object and one SetupMove are
    // expected after both calls.
    m_positioning->SetPositioningSensitivity(true);
    EXPECT_TRUE(m_positioning->IsPositioningActive());
    EXPECT_EQ(simulo::positional_objects_made(), 1);
    ASSERT_EQ(standin::count("IPositionalIsv::SetupMove"), 1u);
    // rfind with start position 0 can match only at the beginning, so this is a "starts with"
    // test. The arguments after the origin stay unchecked.
    EXPECT_EQ(standin::calls("IPositionalIsv::SetupMove")[0].args.rfind("(1, 2, 3)", 0), 0u);
}

TEST_F(MachineToolPositioningTest, SwitchingOffShowsTheToolsMachineComponentAgain)
{
    make();
    m_positioning->SetPositioningSensitivity(true);
    m_positioning->SetPositioningSensitivity(false);
    EXPECT_FALSE(m_positioning->IsPositioningActive());
    EXPECT_EQ(simulo::live_positional_objects(), 0);
    // A reference into the model, taken after the switch-off, so it shows the final state of the
    // tool's component.
    const Velkor::SV_KIM::Component& component = m_model->components()[1];
    EXPECT_TRUE(component.shown);
    EXPECT_FALSE(component.spinningBlanked);
    EXPECT_FALSE(m_model->components()[0].spinningBlanked);
}

TEST_F(MachineToolPositioningTest, AnAxisTheMachineDoesNotHoldIsReportedAndColoursTheTool)
{
    make();
    const double held[3] = {0.0, 0.0, 1.0};
    simulo::set_reachable_tool_axis(held);
    struct Case {
        const char* name;
        double axis[3];
        bool warned;
    };
    // The cases share one positioning and run in order. The second needs a comparison with a
    // tolerance, since exact equality would fail on 1e-11. The last follows a warned case, to show
    // that returning to the held axis takes the colour off again.
    const Case cases[] = {
        {"the held axis", {0.0, 0.0, 1.0}, false},
        {"1e-11 off in each component", {1e-11, 1e-11, 1.0 + 1e-11}, false},
        {"another axis", {1.0, 0.0, 0.0}, true},
        {"back to the held axis", {0.0, 0.0, 1.0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log keeps growing over the cases, so each one counts from its own start: the last
        // case expects 0 new messages although one is already logged.
        const std::size_t before = standin::count("UI_show_message");
        show_tool_axis(c.axis);
        EXPECT_EQ(standin::count("UI_show_message") - before, c.warned ? 1u : 0u);
        EXPECT_EQ(frameset::override_colour(77), c.warned ? CCD_ask_isv_limit_violation_color() : 0);
    }
    // Entry 0 comes from the third case, the first that may warn. The log holds string arguments
    // with their quotes, hence the escaped ones.
    EXPECT_EQ(standin::calls("UI_show_message").at(0).args, "\"Machine cannot be positioned to the current tool axis.\"");
    double axis[3];
    m_positioning->GetMachineToolAxis(axis);
    EXPECT_EQ(axis[2], 1.0);
}

TEST_F(MachineToolPositioningTest, OnlyADragStepOfTheManipulatorMovesTheMachine)
{
    make();
    m_positioning->SetPositioningSensitivity(true);
    // Called directly with a value that is no drag step, so no DragMove may follow. The drag below
    // goes through the manipulator instead, and its count of exactly 1 includes this call.
    m_positioning->OnManipulatorDrag(2);
    EXPECT_EQ(standin::count("IPositionalIsv::DragMove"), 0u);
    const double origin[3] = {4.0, 5.0, 6.0};
    const double orientation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    frameset::user_drags_manip(m_manip, origin, orientation, false);
    ASSERT_EQ(standin::count("IPositionalIsv::DragMove"), 1u);
    EXPECT_EQ(standin::calls("IPositionalIsv::DragMove")[0].args.rfind("(4, 5, 6)", 0), 0u);
    // The member is found by its name as a string, so renaming it breaks this test at run time and
    // not at compile time.
    EXPECT_TRUE(attribute_member<bool>(m_positioning, "m_isDragMachine"));
}

TEST_F(MachineToolPositioningTest, WithoutALoadedMachinePositioningStaysOffAndItsToggleHidden)
{
    struct Case {
        const char* name;
        bool simulationRoot;
        bool machineRoot;
        bool partLoaded;
    };
    // Each row takes away one of the three conditions and keeps the other two, so a failure points
    // to a single condition.
    const Case cases[] = {
        {"no simulation root", false, true, true},
        {"no machine root component", true, false, true},
        {"machine part not loaded", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three conditions are set anew on each pass, before make(), so nothing is left over
        // from the row before.
        simulo::set_work_part_model(c.simulationRoot ? m_model : nullptr);
        m_model->SetMachineRoot(c.machineRoot);
        simulo::set_machine_part_loaded(c.partLoaded);
        make("Machine Tool Positioning");
        auto* toggle = attribute_member<Velkor::UICOMP_toggle*>(m_positioning, "m_machineToolPositioning");
        ASSERT_NE(toggle, nullptr);
        m_positioning->SetPositioningSensitivity(true);
        EXPECT_FALSE(m_positioning->IsPositioningActive());
        EXPECT_FALSE(toggle->is_visible());
        if (!c.simulationRoot) {
            m_positioning->SetPositioningActive(true);
            EXPECT_FALSE(m_positioning->IsPositioningActive()) << "nothing to move without a model";
        }
        // Deleted here because the next make() overwrites the pointer, and cleared because
        // TearDown() deletes whatever the member holds.
        OM_delete_object(m_positioning);
        m_positioning = nullptr;
    }
    // Counts over all rows, the direct SetPositioningActive(true) included.
    EXPECT_EQ(simulo::positional_objects_made(), 0);
}

TEST_F(MachineToolPositioningTest, TheToggleSwitchesPositioningAndDestroyingItSwitchesItOff)
{
    make("Machine Tool Positioning");
    auto* toggle = attribute_member<Velkor::UICOMP_toggle*>(m_positioning, "m_machineToolPositioning");
    m_positioning->SetPositioningSensitivity(true);
    EXPECT_TRUE(toggle->is_visible());
    EXPECT_TRUE(m_positioning->IsPositioningActive());
    // The value has to be set before the event is delivered, since the handler is expected to act
    // on the new state.
    toggle->set_value(false);
    Velkor::UIFW_events::Deliver(toggle);
    EXPECT_FALSE(m_positioning->IsPositioningActive());
    toggle->set_value(true);
    Velkor::UIFW_events::Deliver(toggle);
    // Counts live objects, not those made: after on, off and on again just one may exist.
    EXPECT_EQ(simulo::live_positional_objects(), 1);
    // Deleted while still switched on, so the two checks below show that destruction does the same
    // clean-up as switching off.
    OM_delete_object(m_positioning);
    m_positioning = nullptr;
    EXPECT_EQ(simulo::live_positional_objects(), 0);
    EXPECT_TRUE(m_model->components()[1].shown);
}

} // namespace Velkor::CamUI
