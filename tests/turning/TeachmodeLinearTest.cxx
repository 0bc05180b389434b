// The teach-mode engage settings, retract settings and linear move pages:
// how each starts on its own move builder of a teach-mode operation, what
// the linear move shows over its end position and retract type, what its
// curve selections write, when it lets OK through, and pages left without
// a builder.
#include "JournalLog.hxx"
#include "pathedit/MovePageFixture.hxx"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "artisan/MoveBuilder.hxx"
#include "artisan/MovePageBuilders.hxx"
#include "artisan/TeachmodeMoveBuilders.hxx"
#include "artisan/TurnEngageRetractBuilders.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "kernos/Error.hxx"
#include "machina/Operation.hxx"
#include "navis/DataObject.hxx"
#include "noncutting/CamUI_TurnEngageRetract.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "turning/CamUI_TeachmodeLinearMove.hxx"
#include "vellum/Entities.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* LinearPage = "Velkor::CamUI::TeachmodeLinearMove";
constexpr const char* EngagePage = "Velkor::CamUI::TeachmodeEngageSettings";
constexpr const char* RetractPage = "Velkor::CamUI::TeachmodeRetractSettings";

using LinearBuilder = Velkor::CamBuilder::TeachmodeLinearMove;

} // namespace

class TeachmodeLinearTest : public MovePageTestBase {
protected:
    void SetUp() override
    {
        MovePageTestBase::SetUp();
        // The move commands work on a teach-mode operation.
        OM_delete_object(m_operation);
        m_operation = host_create<Velkor::OPR>("Velkor::TTMOPR");
        m_container->SetOperation(m_operation);
        artisan::set_teachmode_operation(m_operation);
        m_firstLine = vellum::make_entity("LINE_A", 3, 0);
        m_secondLine = vellum::make_entity("LINE_B", 3, 0);
    }

    void TearDown() override
    {
        m_session.reset();
        artisan::declare_move_builders(nullptr);
        MovePageTestBase::TearDown();
    }

    TeachmodeLinearMove* open_linear(std::function<void(Velkor::CamBuilder::MoveBuilder*)> declare = nullptr)
    {
        return static_cast<TeachmodeLinearMove*>(open_page(LinearPage, std::move(declare)));
    }

    // The user picks `curve` into `selection` (0: unpicks what it holds).
    void user_picks(const char* selection, Velkor::OM::tag_t curve)
    {
        auto* block = widget<Velkor::UICOMP_selection>(selection);
        if (curve) {
            ASSERT_TRUE(block->user_pick_object(curve)) << selection;
        } else {
            ASSERT_TRUE(block->user_unpick_object(block->ask_object(0))) << selection;
        }
    }

    // The journalled calls starting with `prefix` made since `mark` such calls.
    static std::vector<std::string> journal_since(std::size_t mark, const std::string& prefix)
    {
        const std::vector<std::string> calls = journal_log::journal(prefix);
        return {calls.begin() + static_cast<std::ptrdiff_t>(std::min(mark, calls.size())), calls.end()};
    }

    std::vector<std::string> curve_writes() const { return journal_log::journal("CAM.TeachmodeLinearMoveBuilder"); }


    std::string curve_write(int operation, Velkor::OM::tag_t curve) const
    {
        return "CAM.TeachmodeLinearMoveBuilder " + std::to_string(operation) + " (" +
               journal_log::tag(page_builder()) + ", " + std::to_string(curve) + ")";
    }

    Velkor::OM::tag_t m_firstLine = 0;
    Velkor::OM::tag_t m_secondLine = 0;
};

// ---- creation ---------------------------------------------------------------------------

// Each page asks the move collection for its own builder on the teach-mode
// operation, for the edited sub-operation or for a new one, and is titled.
TEST_F(TeachmodeLinearTest, EachPageMakesItsOwnBuilderForTheEditedOrANewSubOperation)
{
    struct Case {
        const char* page;
        int collection;
        const char* builderClass;
        const char* title;
        const char* help;
    };
    const Case cases[] = {
        {LinearPage, 21, "Velkor::CamBuilder::TeachmodeLinearMove", "Linear Move", "UI_CAM_TURN_TM_LIN_FEED"},
        {EngagePage, 22, "Velkor::CamBuilder::TeachmodeEngageSettings", "Engage Settings", "UI_CAM_TURN_TM_ENGAGE"},
        {RetractPage, 23, "Velkor::CamBuilder::TeachmodeRetractSettings", "Retract Settings",
         "UI_CAM_TURN_TM_RETRACT"},
    };
    for (const Case& c : cases) {
        for (Velkor::Cam::Subop* edited : {static_cast<Velkor::Cam::Subop*>(nullptr), m_moves[1]}) {
            SCOPED_TRACE(std::string(c.page) + (edited ? " editing" : " new"));
            m_session.reset();
            use_command(edited);
            const std::size_t made = journal_log::journal("CAM.MoveCollection").size();
            Velkor::UICOMP* page = open_page(c.page);
            const std::string editedTag = edited ? journal_log::tag(edited) : "0";
            EXPECT_EQ(journal_since(made, "CAM.MoveCollection"),
                      (std::vector<std::string>{"CAM.MoveCollection " + std::to_string(c.collection) + " (" +
                                                journal_log::tag(m_operation) + ", " + editedTag + ", out)"}));
            ASSERT_NE(page_builder(), nullptr);
            EXPECT_TRUE(Velkor::OM::registry::is_a(page_builder(), c.builderClass));
            EXPECT_STREQ(page->ask_title(), c.title);
            EXPECT_STREQ(page->ask_help_context(), c.help);
        }
    }
}

// The settings pages show their engage or retract panel titled "Profiling",
// open, on the builder's own engage or retract builder, after the settings
// builder's first operation, and no Motion group.
TEST_F(TeachmodeLinearTest, SettingsPagesShowTheirPanelAndNoMotionGroup)
{
    struct Case {
        const char* page;
        const char* interface;
        const char* panel;
        bool engage;
    };
    const Case cases[] = {
        {EngagePage, "CAM.TeachmodeEngageSettingsBuilder", "m_engageComp", true},
        {RetractPage, "CAM.TeachmodeRetractSettingsBuilder", "m_retractComp", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        m_session.reset();
        const std::size_t started = journal_log::journal(c.interface).size();
        Velkor::UICOMP* page = open_page(c.page);
        EXPECT_EQ(journal_since(started, c.interface),
                  (std::vector<std::string>{std::string(c.interface) + " 1 (" + journal_log::tag(page_builder()) +
                                            ", out)"}));
        auto* panel = widget<TurnEngageRetract>(c.panel);
        ASSERT_NE(panel, nullptr);
        EXPECT_STREQ(panel->ask_title(), "Profiling");
        EXPECT_TRUE(panel->ask_group_expanded_state());
        auto* held = dynamic_cast<Velkor::CamBuilder::TurnEngageRetractBuilder*>(panel->GetCompBuilder());
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->IsEngage(), c.engage);
        EXPECT_EQ(held->GetParamObject(), m_operation);
        EXPECT_EQ(page->ask_num_dialog_items(), 2);
        EXPECT_FALSE(widget<Velkor::UICOMP_group>("m_motionGroup")->is_visible());
        const std::string shown = tree();
        EXPECT_LT(shown.find("TurnEngageRetract \"Profiling\""), shown.find("UICOMP_group \"Motion\""));
    }
}

// A refused builder, or a data object without a move command, leaves every
// page with its Motion group alone; the wrong object is reported only while
// the host checks, and never stops the page.
TEST_F(TeachmodeLinearTest, APageWithoutItsOwnBuilderKeepsItsMotionGroupAlone)
{
    auto* other = host_create<Velkor::CamBuilder::CamBuilder>("Velkor::CamBuilder::CamBuilder");
    auto* wrongData = CstdBuilderDataObjectFactory::Create(other);
    for (const char* className : {LinearPage, EngagePage, RetractPage}) {
        for (int level : {-1, 0, 1}) {
            SCOPED_TRACE(std::string(className) + " " + std::to_string(level));
            m_session.reset();
            const std::size_t written = journal_log::journal("CAM.MoveBuilder").size() +
                                        journal_log::journal("CAM.Teachmode").size();
            const std::size_t reported = standin::count("ERROR_assertion_failed");
            if (level < 0) {
                standin::script_answer("move collection", 1);
                open_page(className);
            } else {
                const int saved = MACH__checking_level;
                MACH__checking_level = level;
                m_session = std::make_unique<frameset::Session>(className, wrongData);
                MACH__checking_level = saved;
            }
            Velkor::UICOMP* page = m_session->dialog();
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->GetBuilder(), nullptr);
            EXPECT_EQ(page->ask_num_dialog_items(), 1);
            EXPECT_TRUE(widget<Velkor::UICOMP_group>("m_motionGroup")->is_visible());
            EXPECT_EQ(standin::count("ERROR_assertion_failed") > reported, level > 0);
            auto* motion = widget<Velkor::UICOMP_enum>("m_motionType");
            motion->set_value(3);
            EXPECT_EQ(Velkor::UIFW_events::Deliver(motion), Velkor::OM::UpdateNotHandled);
            EXPECT_EQ(journal_log::journal("CAM.MoveBuilder").size() + journal_log::journal("CAM.Teachmode").size(),
                      written);
            if (std::string(className) == LinearPage) {
                EXPECT_FALSE(page->okay());
            }
        }
    }
    m_session.reset();
    OM_delete_object(wrongData);
    OM_delete_object(other);
}

// A builder of another kind than the page's is reported, not taken, and freed.
TEST_F(TeachmodeLinearTest, APageTakesNoBuilderOfAnotherKind)
{
    artisan::register_move_builder_class(21, "Velkor::CamBuilder::MoveBuilder");
    const int saved = MACH__checking_level;
    MACH__checking_level = 1;
    const std::size_t reported = standin::count("ERROR_assertion_failed");
    Velkor::UICOMP* page = open_page(LinearPage);
    MACH__checking_level = saved;
    artisan::register_move_builder_class(21, "Velkor::CamBuilder::TeachmodeLinearMove");
    EXPECT_EQ(page->GetBuilder(), nullptr);
    EXPECT_EQ(page->ask_num_dialog_items(), 1);
    EXPECT_EQ(standin::count("ERROR_assertion_failed"), reported + 1);
    // The fixture finds no object left alive when the test ends.
}

// ---- the linear move --------------------------------------------------------------------

TEST_F(TeachmodeLinearTest, LinearMoveStartsWithWhatItsBuilderHolds)
{
    const Velkor::OM::tag_t first = m_firstLine;
    TeachmodeLinearMove* page = open_linear([first](Velkor::CamBuilder::MoveBuilder* b) {
        b->SetProperty("first_curve", static_cast<int>(first));
        b->SetProperty("first_curve_stock", 0.5);
        b->SetProperty("second_curve_stock", 0.25);
        b->SetProperty("initial_retract_angle", 30.0);
        b->SetProperty("initial_retract_distance", 2.0);
    });
    // The definition group, the Motion group, then the initial retract.
    EXPECT_EQ(page->ask_num_dialog_items(), 3);
    const std::string shown = tree();
    EXPECT_LT(shown.find("\"Move Definition\""), shown.find("\"Motion\""));
    EXPECT_LT(shown.find("\"Motion\""), shown.find("\"Initial Retract\""));
    EXPECT_EQ(widget<Velkor::UICOMP_double>("m_firstCurveStock")->ask_value(), 0.5);
    EXPECT_EQ(widget<Velkor::UICOMP_double>("m_secondCurveStock")->ask_value(), 0.25);
    EXPECT_EQ(widget<Velkor::UICOMP_double>("m_initialRetractAngle")->ask_value(), 30.0);
    EXPECT_EQ(widget<Velkor::UICOMP_double>("m_initialRetractDistance")->ask_value(), 2.0);
    EXPECT_EQ(widget<Velkor::UICOMP_selection>("m_firstCurve")->flatten(), (std::vector<Velkor::OM::tag_t>{first}));
    EXPECT_EQ(widget<Velkor::UICOMP_selection>("m_secondCurve")->ask_count(), 0);
    EXPECT_TRUE(widget<Velkor::UICOMP_group>("m_firstCurveGroup")->ask_expanded());
    EXPECT_FALSE(widget<Velkor::UICOMP_group>("m_secondCurveGroup")->ask_expanded());
    EXPECT_FALSE(widget<Velkor::UICOMP_group>("m_initialRetractGroup")->ask_expanded());
    EXPECT_EQ(widget<PointVisual>("m_point")->GetLockMask(), 4);
    // The selections take lines only.
    auto* curve = widget<Velkor::UICOMP_selection>("m_firstCurve");
    EXPECT_EQ(curve->mask(), 4);
    EXPECT_FALSE(curve->accepts(vellum::make_entity("FACE_A", 70, 0)));
    EXPECT_TRUE(curve->accepts(m_secondLine));
}

// What shows follows what the builder holds after each choice: the end
// point for a point, the curve groups for curves, the retract's angle and
// distance for a linear retract; the focus goes where the end is picked.
TEST_F(TeachmodeLinearTest, LinearMoveShowsWhatTheEndPositionAndRetractTypeAsk)
{
    struct Case {
        int endPosition;
        int retractType;
        bool point, curves, retractValues;
        const char* focused;
    };
    const Case cases[] = {
        {1, 0, false, true, false, "m_firstCurve"}, {0, 1, true, false, false, "m_point"},
        {1, 2, false, true, true, "m_firstCurve"},  {0, 2, true, false, true, "m_point"},
        {1, 1, false, true, false, "m_firstCurve"},
    };
    open_linear();
    auto* builder = page_builder<LinearBuilder>();
    ASSERT_NE(builder, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.endPosition) + "/" + std::to_string(c.retractType));
        user_sets(widget<Velkor::UICOMP_enum>("m_initialRetractType"), c.retractType);
        EXPECT_EQ(builder->GetInitialRetractType(), c.retractType);
        user_sets(widget<Velkor::UICOMP_enum>("m_endPosition"), c.endPosition);
        EXPECT_EQ(builder->GetEndPositionType(), c.endPosition);
        EXPECT_EQ(widget<PointVisual>("m_point")->is_visible(), c.point);
        EXPECT_EQ(widget<Velkor::UICOMP_group>("m_firstCurveGroup")->is_visible(), c.curves);
        EXPECT_EQ(widget<Velkor::UICOMP_group>("m_secondCurveGroup")->is_visible(), c.curves);
        EXPECT_TRUE(widget<Velkor::UICOMP_group>("m_initialRetractGroup")->is_visible());
        EXPECT_EQ(widget<Velkor::UICOMP_double>("m_initialRetractAngle")->is_visible(), c.retractValues);
        EXPECT_EQ(widget<Velkor::UICOMP_double>("m_initialRetractDistance")->is_visible(), c.retractValues);
        EXPECT_EQ(UIFW_ask_uifw()->focused(), widget<Velkor::UICOMP>(c.focused));
    }
}

// A new curve is written, an emptied selection writes 0, the same curve
// again writes nothing; the second curve goes through its own operation.
TEST_F(TeachmodeLinearTest, CurveSelectionsWriteOnlyAChangedCurve)
{
    open_linear(
        [](Velkor::CamBuilder::MoveBuilder* b) { b->SetProperty("end_position_type", 1); });
    auto* builder = page_builder<LinearBuilder>();
    ASSERT_NE(builder, nullptr);
    widget<Velkor::UICOMP_group>("m_secondCurveGroup")->set_expanded(true);

    user_picks("m_firstCurve", m_firstLine);
    EXPECT_EQ(builder->GetFirstCurve(), m_firstLine);
    user_picks("m_firstCurve", m_firstLine);
    user_picks("m_secondCurve", m_secondLine);
    EXPECT_EQ(builder->GetSecondCurve(), m_secondLine);
    user_picks("m_firstCurve", 0);
    EXPECT_EQ(builder->GetFirstCurve(), 0u);
    // Emptying a selection whose builder holds no curve writes nothing either.
    user_picks("m_firstCurve", m_secondLine);
    user_picks("m_firstCurve", 0);
    user_picks("m_secondCurve", m_firstLine);
    EXPECT_EQ(curve_writes(), (std::vector<std::string>{curve_write(8, m_firstLine), curve_write(14, m_secondLine),
                                                        curve_write(8, 0), curve_write(8, m_secondLine),
                                                        curve_write(8, 0), curve_write(14, m_firstLine)}));
    EXPECT_EQ(builder->GetSecondCurve(), m_firstLine);
}

// A curve the builder refuses is reported and the selection shows the
// builder's curve again, so that the next pick of it is a change.
TEST_F(TeachmodeLinearTest, ARefusedCurveLeavesTheSelectionOnTheBuildersCurve)
{
    const Velkor::OM::tag_t first = m_firstLine;
    open_linear([first](Velkor::CamBuilder::MoveBuilder* b) {
        b->SetProperty("end_position_type", 1);
        b->SetProperty("first_curve", static_cast<int>(first));
    });
    auto* builder = page_builder<LinearBuilder>();
    scribe::refuse("CAM.TeachmodeLinearMoveBuilder", 8, 7, 1);
    const std::size_t errors = standin::count("UIFW::error");
    user_picks("m_firstCurve", m_secondLine);
    EXPECT_EQ(standin::count("UIFW::error"), errors + 1);
    EXPECT_EQ(builder->GetFirstCurve(), m_firstLine);
    auto* selection = widget<Velkor::UICOMP_selection>("m_firstCurve");
    EXPECT_EQ(selection->flatten(), (std::vector<Velkor::OM::tag_t>{m_firstLine}));
    user_picks("m_firstCurve", m_secondLine);
    EXPECT_EQ(builder->GetFirstCurve(), m_secondLine);
}

// The bound fields write the builder; OK waits for a builder that validates.
TEST_F(TeachmodeLinearTest, LinearMoveWritesItsFieldsAndRefusesOkWhileItsBuilderDoesNotValidate)
{
    TeachmodeLinearMove* page = open_linear();
    auto* builder = page_builder<LinearBuilder>();
    user_sets(widget<Velkor::UICOMP_enum>("m_moveType"), 3);
    user_sets(widget<Velkor::UICOMP_enum>("m_firstCurveToolPos"), 2);
    user_sets(widget<Velkor::UICOMP_double>("m_secondCurveStock"), 1.5);
    user_sets(widget<Velkor::UICOMP_double>("m_initialRetractDistance"), 4.0);
    EXPECT_EQ(builder->GetMoveType(), 3);
    EXPECT_EQ(builder->GetFirstCurveToolPosition(), 2);
    EXPECT_EQ(builder->GetSecondCurveStock(), 1.5);
    EXPECT_EQ(builder->GetInitialRetractDistance(), 4.0);
    EXPECT_TRUE(page->okay());
    builder->ScriptValidationError(1990007, "Select a curve");
    EXPECT_FALSE(page->okay());
    EXPECT_FALSE(m_session->ok());
    EXPECT_TRUE(m_session->is_open());
    builder->ScriptValidationError(0, "");
    EXPECT_TRUE(m_session->ok());
}

} // namespace Velkor::CamUI
