// The simulation control panel opened as the host opens it, on the data of a
// run: its builder, blocks and listeners, the VCR's requests, and closing.
#include "HostFixture.hxx"
#include "Probes.hxx"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "artisan/IsvControlPanelBuilder.hxx"
#include "forma/FileBox.hxx"
#include "frameset/ListBox.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "navis/Navigation.hxx"
#include "simpanel/Ticker.hxx"
#include "simulation/CamUI_IsvControlPanel.hxx"
#include "simulation/CamUI_Vcr.hxx"
#include "simulo/ControlPanel.hxx"
#include "simulo/SimPanel.hxx"
#include "simulo/Simulation.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

class IsvControlPanelTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        IsvControlPanel::ForgetVisualization();
        m_data = host_create<Velkor::CamSim::SimulationData>("Velkor::CamSim::SimulationData");
        navis::set_navigator_shown(true);
        simulo::set_selected_operations({11, 12});
    }

    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_data);
        artisan::set_up_control_panel_builders(nullptr);
        IsvControlPanel::ForgetVisualization();
        HostTest::TearDown();
    }

    IsvControlPanel* open()
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::IsvControlPanel", m_data);
        return static_cast<IsvControlPanel*>(m_session->dialog());
    }

    // A run of the selected operations, or of an NC program file without navigator.
    void on_operations() { m_data->set_navigator(UI_CAM_ask_navigation()); }

    static Velkor::CamBuilder::IsvControlPanelBuilder* builder_of(IsvControlPanel* panel)
    {
        return static_cast<Velkor::CamBuilder::IsvControlPanelBuilder*>(panel->GetBuilder());
    }

    void press_vcr(Animation* block, const char* attribute)
    {
        Velkor::UIFW_events::Deliver(attribute_member<Velkor::UICOMP*>(block->GetVcr(), attribute));
    }

    Velkor::CamSim::SimulationData* m_data = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(IsvControlPanelTest, TheVisualizationChoiceCarriesAcrossPanels)
{
    struct Case {
        const char* name;
        int customerDefault;
        bool machine;
        bool basedOnCse;
        int hasToolPath;
        int type;
        int rememberedAfter;
    };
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
        IsvControlPanel::ForgetVisualization();
        simulo::set_anim_visualization(c.customerDefault);
        simulo::set_machine_for_isv(c.machine);
        simulo::set_based_on_cse(c.basedOnCse);
        m_data->set_has_tool_path(c.hasToolPath);
        on_operations();
        IsvControlPanel* panel = open();
        EXPECT_EQ(builder_of(panel)->GetVisualizationType(), c.type);
        EXPECT_EQ(panel->GetAnimation()->GetModeValue(), c.type == 2 ? 0 : 1);
        m_session.reset();
        EXPECT_EQ(IsvControlPanel::RememberedVisualization(), c.rememberedAfter);
    }
}

TEST_F(IsvControlPanelTest, TheNextPanelStartsFromTheLastRunWithoutAskingTheDefault)
{
    simulo::set_anim_visualization(2);
    simulo::set_machine_for_isv(true);
    on_operations();
    open();
    m_session.reset();
    const std::size_t asked = standin::count("CCD_ask_isv_anim_visualization");
    simulo::set_anim_visualization(1);
    IsvControlPanel* panel = open();
    EXPECT_EQ(builder_of(panel)->GetVisualizationType(), 1);
    EXPECT_EQ(standin::count("CCD_ask_isv_anim_visualization"), asked);
}

TEST_F(IsvControlPanelTest, EachVcrButtonOfTheStandardBlockIsABuilderRequest)
{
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
    builder_of(panel)->GetSimManager()->Play(1);
    press_vcr(panel->GetAnimation(), "m_stop");
    EXPECT_EQ(builder_of(panel)->GetSimManager()->last_request(), "Stop");
    // The stop/go listener heard the stop: nothing is left to journal.
    EXPECT_EQ(panel->GetLastVcrAction(), -1);
    EXPECT_FALSE(builder_of(panel)->GetSimManager()->running());
}

TEST_F(IsvControlPanelTest, TheSimulationWritesIntoTheBlocksThroughTheListeners)
{
    on_operations();
    IsvControlPanel* panel = open();
    Velkor::Sim::SimManager* manager = builder_of(panel)->GetSimManager();
    const Velkor::Sim::SimManager::PanelListeners& listeners = manager->panel_listeners();
    ASSERT_TRUE(listeners.active);
    listeners.status->SetStatus("SYS_ACTIVE_TOOL_ITEM", "T1 END MILL");
    listeners.status->SetStatus("NO_SUCH_ROW", "ignored");
    listeners.messages->AddMessage("Collision");
    listeners.program->AddLine("N10 G0 X0");
    listeners.stack->Push("SUB1");
    listeners.stack->Pop();
    listeners.stack->Pop();
    IsvStatus* status = panel->GetStatus();
    EXPECT_STREQ(status->RowLabel(status->FindRow("SYS_ACTIVE_TOOL_ITEM"))->ask_label(), "T1 END MILL");
    EXPECT_EQ(panel->GetDetails()->GetListBox()->ask_items(), std::vector<std::string>{"Collision"});
    EXPECT_EQ(panel->GetNcProgram()->GetLineCount(), 1);
    EXPECT_EQ(panel->GetNcProgram()->GetStack(), std::vector<std::string>{"Main"});
    manager->GetVcr()->set_current_time(3723.5);
    manager->GetVcr()->tick();
    EXPECT_STREQ(status->RowLabel(status->FindRow("SYS_MACHINE_TIME_ITEM"))->ask_label(), "Time 01:02:03.5");
    manager->Play(1);
    EXPECT_FALSE(panel->GetAnimation()->GetVcrButtonSensitivity(VCR_PLAY));
    EXPECT_TRUE(panel->GetAnimation()->GetVcrButtonSensitivity(VCR_STOP));
    manager->Stop();
    EXPECT_TRUE(panel->GetAnimation()->GetVcrButtonSensitivity(VCR_PLAY));
}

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
    try {
        open();
        FAIL() << "the panel opened";
    } catch (const Velkor::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 3220037);
    }
    EXPECT_TRUE(standin::calls("UI_ONT_highlight_node").empty());
    EXPECT_TRUE(standin::calls("UI_ONT_dehighlight_node").empty());
}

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
    EXPECT_TRUE(standin::calls("UI_ONT_ask_selected_operations").empty());
}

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

TEST_F(IsvControlPanelTest, NoSelectedOperationIsWarnedAndEndsInTheError)
{
    simulo::set_selected_operations({});
    on_operations();
    EXPECT_THROW(open(), Velkor::Error::Exception);
    EXPECT_EQ(simulo::warnings(), std::vector<std::string>{"No operations selected for simulation"});
}

} // namespace Velkor::CamUI
