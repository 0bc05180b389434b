// "Preview Motion" opened by the host on a kinematic model: the axis list,
// driving an axis with the slider or the value, and the spindle moved with
// the manipulator.
#include "HostFixture.hxx"
#include "Probes.hxx"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "frameset/Dialog.hxx"
#include "frameset/Manip.hxx"
#include "frameset/Session.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/Widgets.hxx"
#include "kinema/Kinematics.hxx"
#include "simpanel/Ticker.hxx"
#include "simulation/CamUI_SimKimPreviewMotion.hxx"
#include "simulo/Positional.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

class PreviewMotionTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_model = host_create<Velkor::SV_KIM>("Velkor::SV_KIM");
        // X starts at 10 but has an initial value of 0, so a test can tell which of the two the
        // widgets show.
        m_model->AddAxis({"X", 1, true, -500.0, 500.0, 0.0, 10.0});
        // B is marked as unlimited, so its two zero limits must not reach the widgets. Its current
        // pi/2 has to appear as 90 degrees.
        m_model->AddAxis({"B", 2, false, 0.0, 0.0, 0.0, std::numbers::pi / 2.0});
        m_model->AddAxis({"C", 2, true, 0.0, 360.0, 45.0, 0.0});
    }

    void TearDown() override
    {
        // The session goes before the model its dialog was opened on.
        m_session.reset();
        OM_delete_object(m_model);
        HostTest::TearDown();
    }

    SimKimPreviewMotion* open()
    {
        // The new session is built before the assignment destroys an old one, so a test that opens
        // twice resets m_session in between.
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::SimKimPreviewMotion", m_model);
        return static_cast<SimKimPreviewMotion*>(m_session->dialog());
    }

    template <class T>
    T* widget(const char* attribute)
    {
        return attribute_member<T*>(m_session->dialog(), attribute);
    }

    Velkor::EASYTL_app* axes() { return widget<Velkor::UICOMP_tree_control>("m_treeControl")->ask_app(); }

    // Sets the value as the user would, then delivers the event that makes the dialog react. A
    // refused value ends this helper before delivery, but the calling test goes on.
    void set(Velkor::UICOMP* field, const std::string& value)
    {
        std::string why;
        ASSERT_TRUE(frameset::user_sets(field, value, why)) << why;
        m_session->deliver(field);
    }

    struct Shown {
        double minimum;
        double maximum;
        double value;
    };
    void expect_shown(const Shown& expected)
    {
        // The value field and the slider stand for one position, so both must carry the same
        // limits and value.
        for (auto* field : {widget<Velkor::UICOMP_double>("m_doubleCurrentValue"),
                            widget<Velkor::UICOMP_double>("m_doubleSlider")}) {
            EXPECT_DOUBLE_EQ(field->ask_minimum(), expected.minimum);
            EXPECT_DOUBLE_EQ(field->ask_maximum(), expected.maximum);
            // The tolerance absorbs rounding from the conversion between radians and degrees.
            EXPECT_NEAR(field->ask_value(), expected.value, 1e-9);
        }
    }

    Velkor::SV_KIM* m_model = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(PreviewMotionTest, TheAxisListShowsEachAxisAndTheFirstIsSelected)
{
    SimKimPreviewMotion* dialog = open();
    EXPECT_EQ(dialog->ask_title(), std::string("Preview Motion"));
    EXPECT_EQ(dialog->ask_help_context(), std::string("UI_CAM_ISV_PREVIEW_MOTION"));
    Velkor::EASYTL_app* app = axes();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->ask_title(), "Axis Name");
    EXPECT_EQ(app->AskColumnTitle(1), "##110Type");
    EXPECT_EQ(app->AskColumnTitle(2), "Initial Value");
    const std::vector<std::string> rows = {"X|Linear|0.0000", "B|Rotary|0.0000", "C|Rotary|45.0000"};
    Velkor::EASYTL_node_t node = app->AskFirstNode();
    for (std::size_t k = 0; k < rows.size(); ++k, node = app->AskNextNode(node)) {
        // Rows are numbered from 1. Stopping here keeps a short list from being read past its end.
        ASSERT_EQ(node, k + 1);
        EXPECT_EQ(app->AskText(node) + "|" + app->AskColumnText(node, 1) + "|" + app->AskColumnText(node, 2), rows[k]);
    }
    EXPECT_EQ(app->AskSelectedNodes(), (std::vector<Velkor::EASYTL_node_t>{1}));
    // The first axis's limits and its initial value.
    expect_shown({-500.0, 500.0, 0.0});
    EXPECT_EQ(simpanel::menu_disabled_depth(), 1) << "the main menu is off while the dialog is open";
    EXPECT_TRUE(widget<Velkor::UICOMP_group>("m_groupMoveSpindle")->is_visible());
    EXPECT_FALSE(widget<Velkor::UICOMP_manip>("m_manip")->is_visible());
}

TEST_F(PreviewMotionTest, ARotaryAxisWithoutLimitsTurnsAFullCircleEitherWayInDegrees)
{
    open();
    axes()->user_click(2);
    // B has no limits, so the range becomes one turn each way, and pi/2 shows as 90.
    expect_shown({-360.0, 360.0, 90.0});
    axes()->user_click(1);
    // Selecting X again shows its current position 10, not the initial 0 seen on opening.
    expect_shown({-500.0, 500.0, 10.0});
}

TEST_F(PreviewMotionTest, TheSliderAndTheValueShowOnePositionAndMoveTheSelectedAxis)
{
    open();
    // Row 3 is C, which is axes()[2] because the model counts from 0.
    axes()->user_click(3);
    set(widget<Velkor::UICOMP_double>("m_doubleCurrentValue"), "30");
    EXPECT_EQ(widget<Velkor::UICOMP_double>("m_doubleSlider")->ask_value(), 30.0);
    // The widgets work in degrees and the model in radians: 30 becomes about 0.5236.
    EXPECT_NEAR(m_model->axes()[2].current, 30.0 * std::numbers::pi / 180.0, 1e-12);
    set(widget<Velkor::UICOMP_double>("m_doubleSlider"), "60");
    EXPECT_EQ(widget<Velkor::UICOMP_double>("m_doubleCurrentValue")->ask_value(), 60.0);
    // Two edits give exactly two moves, so copying the value into the other widget must not move
    // the axis again.
    EXPECT_EQ(standin::count("IPositionalIsv::MoveAxis"), 2u);
    std::string why;
    EXPECT_FALSE(frameset::user_sets(widget<Velkor::UICOMP_double>("m_doubleSlider"), "400", why))
        << "beyond the axis's limits";
}

TEST_F(PreviewMotionTest, WithoutASelectedAxisTheSliderMovesOnlyTheTwoWidgets)
{
    open();
    axes()->user_ctrl_click(1); // the only selected row leaves the selection
    EXPECT_FALSE(widget<Velkor::UICOMP_double>("m_doubleSlider")->is_sensitive());
    auto* slider = widget<Velkor::UICOMP_double>("m_doubleSlider");
    std::string why;
    ASSERT_TRUE(frameset::user_sets(slider, "12", why)) << why;
    m_session->deliver(slider);
    EXPECT_EQ(widget<Velkor::UICOMP_double>("m_doubleCurrentValue")->ask_value(), 12.0);
    // The value was still copied to the other widget, but no move was sent and X keeps its 10.
    EXPECT_EQ(standin::count("IPositionalIsv::MoveAxis"), 0u);
    EXPECT_EQ(m_model->axes()[0].current, 10.0);
}

TEST_F(PreviewMotionTest, TheSpindleToggleShowsTheManipulatorWithTheHandlesTheMachineAllows)
{
    for (bool rotation : {true, false}) {
        SCOPED_TRACE(rotation);
        // The machine's spindle abilities are set before opening, and each round opens a fresh
        // dialog to pick them up.
        simulo::set_spindle(true, rotation, nullptr, nullptr);
        open();
        auto* toggle = widget<Velkor::UICOMP_toggle>("m_toggleSpindle");
        auto* manip = widget<Velkor::UICOMP_manip>("m_manip");
        set(toggle, "1");
        EXPECT_TRUE(manip->is_visible());
        // Only handles 4 to 6 depend on rotation; the other seven are on in both rounds.
        for (int handle = 0; handle < 10; ++handle)
            EXPECT_EQ(manip->handles()[handle], handle < 4 || handle > 6 || rotation) << handle;
        EXPECT_EQ(manip->axis_labels(), (std::vector<std::string>{"X", "Y", "Z"}));
        set(toggle, "0");
        EXPECT_FALSE(manip->is_visible());
        m_session.reset();
    }
}

TEST_F(PreviewMotionTest, TheManipulatorMovesTheSpindleAboutThePartAtTheEndOfAnOrbit)
{
    open();
    auto* manip = widget<Velkor::UICOMP_manip>("m_manip");
    const double origin[3] = {0.0, 0.0, 100.0};
    const double orientation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    struct Case {
        bool finished;
        int mode;
        double scalar;
        const char* move;
    };
    // The first row alone meets all three conditions: drag finished, mode 1, scalar 0. Each later
    // row breaks one of them and falls back to the plain spindle move.
    const Case cases[] = {
        {true, 1, 0.0, "IPositionalIsv::MoveSpindleAboutPart"},
        {false, 1, 0.0, "IPositionalIsv::MoveSpindle"},
        {true, 0, 0.0, "IPositionalIsv::MoveSpindle"},
        {true, 1, 2.5, "IPositionalIsv::MoveSpindle"},
    };
    for (const Case& c : cases) {
        // Three rows expect the same call and the log keeps growing, so each drag is judged by the
        // increase.
        const std::size_t before = standin::count(c.move);
        frameset::user_drags_manip(manip, origin, orientation, c.finished, c.mode, c.scalar);
        EXPECT_EQ(standin::count(c.move), before + 1) << c.move;
    }
}

TEST_F(PreviewMotionTest, ClosingReleasesThePositionalObjectAndGivesTheMenuBack)
{
    open();
    EXPECT_EQ(simulo::live_positional_objects(), 1);
    // Destroying the session is what closes the dialog here; the release and the menu's return
    // must follow from that alone.
    m_session.reset();
    EXPECT_EQ(simulo::live_positional_objects(), 0);
    EXPECT_EQ(simpanel::menu_disabled_depth(), 0);
    EXPECT_EQ(standin::calls("IPositionalIsv::Release").at(0).args, "1");
}

TEST_F(PreviewMotionTest, AModelWithoutAxesShowsAnEmptyList)
{
    // The axes go before opening, so the dialog never has a row to select.
    m_model->axes().clear();
    open();
    EXPECT_EQ(axes()->AskNodeCount(), 0);
    set(widget<Velkor::UICOMP_double>("m_doubleSlider"), "5");
    // With no axis to drive, a slider change is accepted but sends no move.
    EXPECT_EQ(standin::count("IPositionalIsv::MoveAxis"), 0u);
}

} // namespace Velkor::CamUI
