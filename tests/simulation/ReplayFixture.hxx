// A tool path of four sub-operations for replay, the navigator that shows
// them and the animation block a user presses.
//
//   APPROACH  two lines: (0,0,0) to (0,0,10), then down to (0,0,0)
//   CUT       a line to (10,0,0), then a half circle to (10,10,0) about (10,5,0)
//   EVENT     one event that does not move the tool
//   RETRACT   a line up to (10,10,10)
//
// The view makes an increment 5 long at speed 10, so each line takes two
// increments and the half circle three.
#pragma once

#include <array>
#include <string>

#include "HostFixture.hxx"
#include "Probes.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "forma/WorkProc.hxx"
#include "frameset/Graphics.hxx"
#include "frameset/UICOMP.hxx"
#include "frameset/Widgets.hxx"
#include "machina/Operation.hxx"
#include "machina/ToolPath.hxx"
#include "machina/Turning.hxx"
#include "navis/ToolDisplay.hxx"
#include "pathedit/CamUI_SubopNav.hxx"
#include "pathedit/CamUI_SubopNavFactory.hxx"
#include "simulation/CamUI_Animation.hxx"
#include "simulation/CamUI_SubopReplayConnect.hxx"
#include "simulation/CamUI_Vcr.hxx"

namespace replay_fixture {

using Point = std::array<double, 3>;

inline Velkor::CEVENT_motion_s line_to(Point end, Point axis = {0.0, 0.0, 1.0})
{
    Velkor::CEVENT_motion_s motion{};
    for (int i = 0; i < 3; ++i) {
        motion.endPoint[i] = end[static_cast<std::size_t>(i)];
        motion.endAxis[i] = axis[static_cast<std::size_t>(i)];
    }
    motion.kind = Velkor::PATH_LINEAR_MOTION;
    return motion;
}

inline Velkor::CEVENT_motion_s arc_to(int kind, Point end, Point center, double radius, double revolutions = 0.0)
{
    Velkor::CEVENT_motion_s motion = line_to(end);
    for (int i = 0; i < 3; ++i)
        motion.center[i] = center[static_cast<std::size_t>(i)];
    motion.arcAxis[2] = 1.0;
    motion.radius = radius;
    motion.kind = kind;
    motion.revolutions = revolutions;
    return motion;
}

// The attribute of the button of each VCR code.
inline const char* vcr_button(int code)
{
    static const char* const names[] = {"m_stepPreviousOperation", "m_stepBack", "m_playBack", "m_play", "m_step",
                                        "m_stepNextOperation",     "m_stop",     "m_speedControl", "m_ncStart",
                                        "m_ncStop",                "m_ncReset"};
    return names[code];
}

class ReplayTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        frameset::set_view_height(10.0);
        m_container = host_create<Velkor::CamBuilder::SubopRootContainer>("Velkor::CamBuilder::SubopRootContainer");
        m_tool = host_create<Velkor::CUTTER>("Velkor::CUTTER");
        m_container->SetTool(m_tool);
        m_operation = host_create<Velkor::OPR>("Velkor::OPR");
        m_container->SetOperation(m_operation);
        m_approach = m_container->AddSubop("APPROACH");
        m_container->AddMotion(line_to({0, 0, 10}));
        m_container->AddMotion(line_to({0, 0, 0}));
        m_cut = m_container->AddSubop("CUT");
        m_container->AddMotion(line_to({10, 0, 0}));
        m_container->AddMotion(arc_to(Velkor::PATH_CIRCULAR_MOTION, {10, 10, 0}, {10, 5, 0}, 5.0));
        m_event = m_container->AddSubop("EVENT");
        m_container->AddEvent(700);
        m_retract = m_container->AddSubop("RETRACT");
        m_container->AddMotion(line_to({10, 10, 10}));
    }

    void TearDown() override
    {
        OM_delete_object(m_block);
        OM_delete_object(m_navigator);
        OM_delete_object(m_container);
        OM_delete_object(m_tool);
        OM_delete_object(m_operation);
        HostTest::TearDown();
    }

    // An empty container with the tool in place of the one set up above.
    void start_empty_container()
    {
        OM_delete_object(m_container);
        m_container = host_create<Velkor::CamBuilder::SubopRootContainer>("Velkor::CamBuilder::SubopRootContainer");
        m_container->SetTool(m_tool);
    }

    // The replay as the operation dialog makes it, with or without its navigator.
    Velkor::CamUI::SubopReplayConnect* make_replay(bool withNavigator = true)
    {
        if (withNavigator) {
            m_navigator = Velkor::CamUI::SubopNavFactory::Create(SUBOP_NAV_FACTORY_create_toolpath_root(m_container),
                                                                  "Add New Path Event", 300, false);
            // The tree fills once a dialog shows the navigator.
            m_navigator->dialog_post_constructor(nullptr);
            m_navigator->SetDisplayTool(4);
        }
        m_replay = Velkor::CamUI::SubopReplayConnectFactory::Create(m_container, m_navigator);
        m_block = Velkor::CamUI::AnimationFactory::CreateWithProcAndVcrFlags(2, 0, Velkor::CamUI::VcrReplayMask,
                                                                            m_replay);
        m_replay->SetSpeed(10);
        return m_replay;
    }

    // The user presses a button of the VCR block.
    void press(Velkor::CamUI::VCR_dialog_items_e code)
    {
        auto* button = attribute_member<Velkor::UICOMP*>(m_block->GetVcr(), vcr_button(code));
        ASSERT_NE(button, nullptr) << "no button for code " << code;
        Velkor::UIFW_events::Deliver(button);
    }

    // The host's idle time until the replay is over; answers the calls it took.
    int run_out()
    {
        int calls = 0;
        for (int step = 0; step < 1000 && forma::pending_work_procedures() > 0; ++step)
            calls += forma::run_work_procedures(1);
        EXPECT_EQ(forma::pending_work_procedures(), 0u) << "the replay did not end";
        return calls;
    }

    Point position() const
    {
        return {m_replay->GetPosition(0), m_replay->GetPosition(1), m_replay->GetPosition(2)};
    }

    void expect_tool_at(const Point& expected) const
    {
        const Point actual = position();
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(actual[i], expected[i], 1e-6) << "coordinate " << i;
    }

    // The rows of the navigator's tree that are selected, by sub-operation name.
    std::string highlighted() const
    {
        Velkor::EASYTL_app* app = attribute_member<Velkor::UICOMP_tree_control*>(m_navigator, "m_tree")->ask_app();
        std::string rows;
        for (Velkor::EASYTL_node_t node : app->AskSelectedNodes())
            rows += (rows.empty() ? "" : ",") + app->AskText(node);
        return rows;
    }

    // The user selects a sub-operation's row in the navigator.
    void select(Velkor::Cam::Subop* subop)
    {
        Velkor::EASYTL_app* app = attribute_member<Velkor::UICOMP_tree_control*>(m_navigator, "m_tree")->ask_app();
        app->user_click(OM_ask_object_tag(subop));
    }

    bool sensitive(Velkor::CamUI::VCR_dialog_items_e code) const
    {
        return m_block->GetVcrButtonSensitivity(code);
    }

    Velkor::CamBuilder::SubopRootContainer* m_container = nullptr;
    Velkor::CUTTER* m_tool = nullptr;
    Velkor::OPR* m_operation = nullptr;
    Velkor::Cam::Subop* m_approach = nullptr;
    Velkor::Cam::Subop* m_cut = nullptr;
    Velkor::Cam::Subop* m_event = nullptr;
    Velkor::Cam::Subop* m_retract = nullptr;
    Velkor::CamUI::SubopNav* m_navigator = nullptr;
    Velkor::CamUI::SubopReplayConnect* m_replay = nullptr;
    Velkor::CamUI::Animation* m_block = nullptr;
};

} // namespace replay_fixture
