// The machine axis editor, opened as the host's kinematics tree opens it:
// number checks, what each axis motion shows, the preview on the model's
// copy, the junction chosen by name or by selection, and what reaches the
// axis builder.
#include "HostFixture.hxx"
#include "JournalLog.hxx"
#include "Probes.hxx"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "artisan/KinematicConfigurator.hxx"
#include "artisan/SimKimAxisBuilder.hxx"
#include "artisan/SimKimComponentBuilder.hxx"
#include "artisan/SimKimJunctionBuilders.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Handles.hxx"
#include "frameset/OverrideColour.hxx"
#include "frameset/RegionListPreviewPlanes.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kinema/Kinematics.hxx"
#include "scribe/Journal.hxx"
#include "simulation/CamUI_SimKimAxis.hxx"
#include "simulo/KinematicsEditor.hxx"
#include "simulo/MachineModel.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

using AxisBuilder = Velkor::CamBuilder::SimKimAxisBuilder;

// Puts a model, an editor context and a component together, opens the axis editor on them, and
// compares three views of one setting: the field, the axis builder and the logged calls. Junctions
// have to be added before open(), since the dialog lists them while it opens and raises when there
// are none. Tests enter values with set() and press(), remember the log's length as a mark, and
// look only at entries after it, so that earlier traffic does not count. A setting that is refused
// must leave field and builder as they were and must not move the previewed machine.
class SimKimAxisTest : public HostTest {
protected:
    void SetUp() override
    {
        artisan::work_part_configurator();
        HostTest::SetUp();
        m_model = host_create<Velkor::SV_KIM>("Velkor::SV_KIM");
        m_context = simulo::make_kinematics_editor_context();
        // The dialog gets its model, configurations and component through the context's owner, so
        // these are set before a session is made.
        m_context->GetOwner()->set_model(m_model);
        m_context->GetOwner()->set_configuration_list(artisan::work_part_configurator());
        m_arm = simulo::add_machine_component("ARM", 0);
    }

    void TearDown() override
    {
        // Takedown runs from the user to the used: the dialog first, then the context it was
        // opened on, then the model that the context's owner refers to.
        m_session.reset();
        OM_delete_object(m_context);
        OM_delete_object(m_model);
        HostTest::TearDown();
    }

    // Adds to whatever component m_arm points to at the time and answers the coordinate system's
    // tag, which tells two junctions of the same name apart.
    Velkor::OM::tag_t add_junction(const std::string& name)
    {
        Velkor::SV_KIM_junction junction;
        junction.name = name;
        junction.csys = artisan::new_junction_csys();
        m_arm->AddJunction(junction);
        return junction.csys;
    }

    SimKimAxis* open(int action = 1)
    {
        m_context->set_action_code(action);
        // Set at each opening, so a test that points m_arm at another component gets the dialog
        // for that one.
        m_context->GetOwner()->set_current_component(m_arm);
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::SimKimAxis", m_context);
        return dialog();
    }

    // Needs an open session; after a failed open() m_session is empty and must not be used through
    // this.
    SimKimAxis* dialog() const { return static_cast<SimKimAxis*>(m_session->dialog()); }
    // Null when the configurator refused to make a builder, so tests that provoke this compare it
    // with null and go no further.
    AxisBuilder* builder() const { return dialog()->Builder(); }

    template <class T>
    T* widget(const char* name) const
    {
        return attribute_member<T*>(dialog(), name);
    }

    // Enters the text as the user would and then delivers the event. A number refused by the
    // dialog's validator does not fail the assertion, which is what lets the refusal tests use
    // this helper. The assertion leaves just this helper when it fails, and the calling test runs
    // on.
    void set(const char* name, const std::string& value)
    {
        Velkor::UICOMP* field = widget<Velkor::UICOMP>(name);
        std::string why;
        ASSERT_TRUE(frameset::user_sets(field, value, why)) << why;
        m_session->deliver(field);
    }

    void press(const char* name) { m_session->deliver(widget<Velkor::UICOMP>(name)); }

    double number(const char* name) const { return widget<Velkor::UICOMP_double>(name)->ask_value(); }
    bool shown(const char* name) const { return widget<Velkor::UICOMP>(name)->ask_visibility(); }

    // The log's entries of a call from `from` on: arguments, or results.
    static std::vector<std::string> calls_since(const std::string& name, std::size_t from, bool results = false)
    {
        // The starting index is normally the log's size noted before an action. If nothing was
        // logged since, the loop does not run and the list is empty.
        std::vector<std::string> found;
        for (std::size_t at = from; at < standin::log().size(); ++at)
            if (standin::log()[at].call == name)
                found.push_back(results ? standin::log()[at].result : standin::log()[at].args);
        return found;
    }
    static std::vector<std::string> errors_shown(std::size_t from = 0) { return calls_since("UIFW::ShowError", from); }

    Velkor::SV_KIM* m_model = nullptr;
    Velkor::Sim::KinematicsEditorContext* m_context = nullptr;
    Velkor::SV_KIM_component* m_arm = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

} // namespace

TEST_F(SimKimAxisTest, JunctionNamesOfAnyLengthAreSortedAndEqualNamesKeepTheirOrder)
{
    // A hundred characters, to show that a long name is neither cut nor misplaced; it sorts
    // between ALPHA and ZETA.
    const std::string longName(100, 'Q');
    add_junction("ZETA");
    const Velkor::OM::tag_t firstAlpha = add_junction("ALPHA");
    add_junction(longName);
    add_junction("ALPHA");
    open();
    ASSERT_TRUE(m_session->is_open());
    const auto& choices = widget<Velkor::UICOMP_enum>("m_enumJunctionName")->ask_choices();
    EXPECT_EQ(choices, (std::vector<std::string>{"ALPHA", "ALPHA", longName, "ZETA"}));
    // The shown junction is the first named first, and the builder holds it.
    EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_enumJunctionName")->ask_value(), 0);
    ASSERT_NE(builder(), nullptr);
    // Both junctions are called ALPHA, so only the coordinate system can prove that the one added
    // first is in front.
    EXPECT_EQ(artisan::junction_of_tag(builder()->GetJunction())->csys, firstAlpha);
}

// SetUp gives the component no junction, so opening has to fail. The error carries one code, while
// the message shown to the user carries another number, and both are checked.
TEST_F(SimKimAxisTest, ModelWithoutJunctionsShowsItsErrorAndRaises)
{
    try {
        open();
        ADD_FAILURE() << "init did not raise";
    } catch (const Velkor::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 690029);
    }
    ASSERT_EQ(reported_errors().size(), 1u);
    EXPECT_NE(reported_errors()[0].find("3220074"), std::string::npos);
}

TEST_F(SimKimAxisTest, WithoutABuilderNothingIsWrittenOrShown)
{
    add_junction("J1");
    // The refusal is set before opening, because the dialog asks for its builder while it opens.
    // The dialog must then stay open without one and write nothing.
    scribe::refuse("SIM.KinematicConfigurator", 2, 1);
    open();
    ASSERT_TRUE(m_session->is_open());
    EXPECT_EQ(builder(), nullptr);
    EXPECT_TRUE(journal_log::journal("SIM.KinematicAxisBuilder").empty());
}

// Covers the four motions. The limits toggle is offered for 1 and 3, the initial value for 0 and
// 2, and the limit fields wherever there is no toggle or the toggle is on.
TEST_F(SimKimAxisTest, EachMotionShowsItsFieldsAndVelocityTitle)
{
    add_junction("J1");
    open();
    struct Case {
        int motion;
        bool limits;
        bool initial, limitsToggle, limitFields;
        const char* velocity;
    };
    const Case cases[] = {{0, false, true, false, true, "Maximum Velocity"},
                          {1, false, false, true, false, "Maximum Degrees per Minute"},
                          {2, true, true, false, true, "Maximum Velocity"},
                          {3, true, false, true, true, "Maximum Degrees per Minute"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.motion);
        set("m_enumAxisMotion", std::to_string(c.motion));
        // For motions 0 and 2 the toggle is hidden and the case's limits value goes unused; a user
        // could not press it either.
        if (c.limitsToggle)
            set("m_toggleAxisLimits", c.limits ? "1" : "0");
        EXPECT_EQ(builder()->GetAxisMotion(), c.motion);
        EXPECT_EQ(shown("m_doubleInitValue"), c.initial);
        EXPECT_EQ(shown("m_toggleAxisLimits"), c.limitsToggle);
        EXPECT_EQ(shown("m_doubleUpperLimit"), c.limitFields);
        EXPECT_STREQ(widget<Velkor::UICOMP>("m_doubleMaxVelocity")->ask_label(), c.velocity);
    }
    // A rotary axis without limits ranges over a full turn each way.
    set("m_toggleAxisLimits", "0");
    // The loop ends on motion 3 with limits on, so switching them off here is a real change, and
    // it resets both fields to the full turn.
    EXPECT_FALSE(builder()->GetLimitsOn());
    EXPECT_EQ(number("m_doubleUpperLimit"), 360.0);
    EXPECT_EQ(number("m_doubleLowerLimit"), -360.0);
}

TEST_F(SimKimAxisTest, RefusedNumbersShowTheirMessageAndPutTheFieldBack)
{
    add_junction("J1");
    open();
    set("m_doubleUpperLimit", "6000");
    set("m_doubleLowerLimit", "0");
    // The cases below count on the range 0 to 6000, so the test stops here if it was not taken.
    ASSERT_EQ(builder()->GetUpperLimit(), 6000.0);
    struct Case {
        const char* field;
        const char* value;
        const char* message;
        double restored;
    };
    // The least step size is the range divided by 1000, plus 0.001: 6000 / 1000 + 0.001 gives
    // 6.001. A step of 5 would need 1200 steps and is refused, while the 10 that is put back needs
    // 600.
    const Case cases[] = {
        {"m_doubleLowerLimit", "7000", "Lower limit is greater than or equal to upper limit.", 0.0},
        {"m_doubleUpperLimit", "-1", "Lower limit is greater than or equal to upper limit.", 6000.0},
        // Equal limits are refused from either side.
        {"m_doubleLowerLimit", "6000", "Lower limit is greater than or equal to upper limit.", 0.0},
        {"m_doubleUpperLimit", "0", "Lower limit is greater than or equal to upper limit.", 6000.0},
        {"m_doubleStepSize", "0", "Step Size must be greater than zero.", 10.0},
        {"m_doubleStepSize", "5", "Too many steps to reach limit. Enter at least 6.001 for step size.", 10.0},
        {"m_doubleInitValue", "7000", "Initial Value must be between 6000 and 0.", 0.0},
        {"m_doubleCurrentValue", "-5", "Current Value must be between 6000 and 0.", 0.0},
        {"m_doubleMaxVelocity", "0", "Maximum Velocity must be greater than zero.", 10000.0},
    };
    // Counted after the limits were set, so any further entry would come from a refused number.
    const std::size_t writes = journal_log::journal("SIM.KinematicAxisBuilder").size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const std::size_t mark = standin::log().size();
        // The user types the number; the host asks the validator before it takes it.
        set(c.field, c.value);
        // Exactly one validation with the answer false, then one message: the user is not told
        // twice.
        EXPECT_EQ(calls_since("IValidator::Validate", mark, true), std::vector<std::string>{"false"});
        ASSERT_EQ(errors_shown(mark).size(), 1u);
        EXPECT_NE(errors_shown(mark)[0].find(c.message), std::string::npos) << errors_shown(mark)[0];
        EXPECT_EQ(number(c.field), c.restored);
    }
    // A refused number raises no event: nothing reaches the builder.
    EXPECT_EQ(journal_log::journal("SIM.KinematicAxisBuilder").size(), writes);
    EXPECT_EQ(builder()->GetUpperLimit(), 6000.0);
    EXPECT_EQ(builder()->GetLowerLimit(), 0.0);
    // A number the validator takes is written as before.
    set("m_doubleInitValue", "100");
    EXPECT_EQ(builder()->GetInitialValue(), 100.0);
    // The current value follows the initial value, though only the latter was entered.
    EXPECT_EQ(number("m_doubleCurrentValue"), 100.0);
}

// The name X is taken by an axis on a junction of ARM, while the dialog is opened on HEAD. The
// refusal therefore shows that names are compared across the model and not just within the edited
// component.
TEST_F(SimKimAxisTest, DuplicateNameIsRefusedAndTheFieldRestored)
{
    const Velkor::OM::tag_t csys = add_junction("J1");
    artisan::add_junction_axis(m_model, "X", csys);
    add_junction("J2");
    // From here on open() edits HEAD; ARM stays in the model with its axis.
    m_arm = simulo::add_machine_component("HEAD", 0);
    Velkor::SV_KIM_junction head;
    head.name = "H1";
    head.csys = artisan::new_junction_csys();
    m_arm->AddJunction(head);
    open();
    set("m_stringName", "X");
    ASSERT_EQ(errors_shown().size(), 1u);
    EXPECT_NE(errors_shown()[0].find("Duplicate axis name: X."), std::string::npos);
    EXPECT_STREQ(widget<Velkor::UICOMP_string>("m_stringName")->ask_value(), "");
    // Operation 2 writes the name, so an empty journal means the duplicate did not reach the
    // builder.
    EXPECT_TRUE(journal_log::journal("SIM.KinematicAxisBuilder 2").empty());
    set("m_stringName", "Y");
    EXPECT_STREQ(builder()->GetName(), "Y");
}

// The field is in degrees for a rotary axis, but the copy holds radians: 90 becomes pi / 2 for
// motion 1 and stays 90 for motion 0.
TEST_F(SimKimAxisTest, PreviewMovesTheCopyInDegreesOrRadians)
{
    add_junction("J1");
    open();
    set("m_stringName", "A");
    for (int motion : {0, 1}) {
        SCOPED_TRACE(motion);
        set("m_enumAxisMotion", std::to_string(motion));
        set("m_doubleCurrentValue", "90");
        ASSERT_NE(dialog()->PreviewAxis(), nullptr);
        EXPECT_DOUBLE_EQ(dialog()->PreviewAxis()->current, motion == 1 ? M_PI / 2 : 90.0);
    }
    // The live model never moves.
    for (const Velkor::SV_KIM::Axis& axis : m_model->axes())
        EXPECT_EQ(axis.current, 0.0);
}

TEST_F(SimKimAxisTest, PreviewWithoutAJunctionShowsItsErrorAndMovesNothing)
{
    add_junction("J1");
    open();
    set("m_enumJunctionSelection", "1");
    auto* selection = widget<Velkor::UICOMP_selection>("m_selectionJunction");
    // Delivering an emptied selection clears the junction in the builder, which is the state that
    // both preview buttons have to cope with.
    selection->remove_all();
    m_session->deliver(selection);
    ASSERT_EQ(builder()->GetJunction(), 0u);
    const std::size_t mark = standin::log().size();
    for (const char* button : {"m_buttonStepForward", "m_buttonPlayForward"})
        press(button);
    EXPECT_TRUE(calls_since("SV_KIM_transform_comp_objects", mark).empty());
    const std::vector<std::string> reported = calls_since("UIFW::error", mark);
    // One error for each of the two buttons: Play gives up at the first failure and does not
    // repeat the message for each step.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_NE(reported[0].find("3779333"), std::string::npos);
}

TEST_F(SimKimAxisTest, SelectedJunctionOrInvalidOne)
{
    add_junction("J1");
    const Velkor::OM::tag_t second = add_junction("J2");
    open();
    set("m_enumJunctionSelection", "1");
    auto* selection = widget<Velkor::UICOMP_selection>("m_selectionJunction");
    selection->remove_all();
    // A tag that belongs to no junction. The dialog must report it, empty the selection again and
    // leave the builder without a junction.
    selection->insert(0x7FFF0001u);
    m_session->deliver(selection);
    EXPECT_EQ(errors_shown(), std::vector<std::string>{"\"Invalid Junction.\""});
    EXPECT_EQ(builder()->GetJunction(), 0u);
    EXPECT_EQ(selection->ask_count(), 0);
    selection->insert(second);
    m_session->deliver(selection);
    ASSERT_NE(artisan::junction_of_tag(builder()->GetJunction()), nullptr);
    EXPECT_EQ(artisan::junction_of_tag(builder()->GetJunction())->name, "J2");
    // Choosing J2 by selection also moves the list of names, where it stands at index 1 after J1.
    EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_enumJunctionName")->ask_value(), 1);
}

TEST_F(SimKimAxisTest, PlayStopsAtTheLimitAndStepBackStaysAtTheLowerOne)
{
    add_junction("J1");
    open();
    set("m_stringName", "A");
    set("m_doubleUpperLimit", "35");
    set("m_doubleLowerLimit", "0");
    // With the step size of 10 the axis runs 10, 20, 30, and the next step, 40, is cut to the
    // limit of 35.
    press("m_buttonPlayForward");
    EXPECT_EQ(number("m_doubleCurrentValue"), 35.0);
    // The last drawing must be at the limit too, so that the machine and the field agree.
    EXPECT_EQ(standin::calls("SV_KIM_transform_comp_objects").back().result, "A=35");
    set("m_doubleCurrentValue", "0");
    // One step back from 0 would be -10, below the lower limit, so the value stays at 0.
    press("m_buttonStepBackward");
    EXPECT_EQ(number("m_doubleCurrentValue"), 0.0);
}

TEST_F(SimKimAxisTest, PlayAfterTheLimitsWereWidenedKeepsToTheStepRule)
{
    add_junction("J1");
    open();
    set("m_stringName", "A");
    set("m_doubleUpperLimit", "100");
    set("m_doubleLowerLimit", "0");
    set("m_doubleStepSize", "1");
    // A step of 1 needs 100 steps over the range 0 to 100 and is accepted. Widening the limits
    // later does not question it, which leaves the check to Play.
    ASSERT_EQ(number("m_doubleStepSize"), 1.0);
    struct Case {
        const char* title;
        const char* lower;
        const char* upper;
        const char* message;
    };
    // The same rule as for entering a step size: from -100000 to 100000 the range is 200000, so
    // the least step is 200000 / 1000 + 0.001 = 200.001. For the far limits it is 2000000.001,
    // which the message shortens to 2e+06.
    const Case cases[] = {
        {"widened", "-100000", "100000", "Enter at least 200.001 for step size."},
        {"far limits", "-1e9", "1e9", "Enter at least 2e+06 for step size."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        set("m_doubleStepSize", "1");
        set("m_doubleLowerLimit", c.lower);
        set("m_doubleUpperLimit", c.upper);
        const std::size_t mark = standin::log().size();
        press("m_buttonPlayForward");
        // Refused as the step size would be: the message, the field reset, nothing drawn.
        ASSERT_EQ(errors_shown(mark).size(), 1u);
        EXPECT_NE(errors_shown(mark)[0].find(c.message), std::string::npos) << errors_shown(mark)[0];
        // The field returns to 10 although that is below the least step for these limits, so the
        // limits are narrowed again before the next case.
        EXPECT_EQ(number("m_doubleStepSize"), 10.0);
        EXPECT_TRUE(calls_since("SV_KIM_transform_comp_objects", mark).empty());
        set("m_doubleUpperLimit", "100");
        set("m_doubleLowerLimit", "0");
    }
    // Within the rule Play runs to the limit, one drawing per step and the
    // last at the limit once more (the step beyond it, clamped).
    set("m_doubleCurrentValue", "0");
    const std::size_t mark = standin::log().size();
    press("m_buttonPlayForward");
    EXPECT_EQ(number("m_doubleCurrentValue"), 100.0);
    // The refused Play left the step size at 10, so the drawings are at 10, 20 and so on to 100,
    // which makes ten, plus one for 110 cut to 100.
    EXPECT_EQ(calls_since("SV_KIM_transform_comp_objects", mark).size(), 11u);
}

TEST_F(SimKimAxisTest, ARefusedOrRaisedSettingPutsTheFieldBackAndNothingMoves)
{
    add_junction("J1");
    open();
    set("m_stringName", "A");
    set("m_doubleUpperLimit", "100");
    set("m_doubleLowerLimit", "0");
    struct Case {
        const char* field;
        int operation;
        const char* value;
    };
    // Each row gives the builder operation that writes the field and a value unlike the present
    // one, so that the refused write really happens. The toggle has no text value; an empty one
    // means that it is flipped.
    const Case cases[] = {
        {"m_enumAxisOfJunction", 6, "1"},  {"m_enumAxisMotion", 8, "1"},     {"m_doubleInitValue", 10, "50"},
        {"m_doubleUpperLimit", 14, "200"}, {"m_doubleLowerLimit", 16, "-50"}, {"m_doubleMaxVelocity", 18, "500"},
        {"m_toggleAxisLimits", 12, ""},    {"m_stringName", 2, "B"},
    };
    // Two snapshots, one of the builder and one of the fields. They list their values in different
    // orders, so each is compared only with its own earlier state.
    const auto held = [this] {
        AxisBuilder* b = builder();
        return std::string(b->GetName()) + "|" + std::to_string(b->GetJunctionAxis()) + "|" + std::to_string(b->GetAxisMotion()) + "|" +
               std::to_string(b->GetInitialValue()) + "|" + std::to_string(b->GetLimitsOn()) + "|" +
               std::to_string(b->GetUpperLimit()) + "|" + std::to_string(b->GetLowerLimit()) + "|" +
               std::to_string(b->GetMaxVelocity());
    };
    // This local name hides the fixture's shown(name) for the rest of the test.
    const auto shown = [this] {
        return std::string(widget<Velkor::UICOMP_string>("m_stringName")->ask_value()) + "|" +
               std::to_string(widget<Velkor::UICOMP_enum>("m_enumAxisOfJunction")->ask_value()) + "|" +
               std::to_string(widget<Velkor::UICOMP_enum>("m_enumAxisMotion")->ask_value()) + "|" +
               std::to_string(number("m_doubleInitValue")) + "|" +
               std::to_string(widget<Velkor::UICOMP_toggle>("m_toggleAxisLimits")->ask_value()) + "|" +
               std::to_string(number("m_doubleUpperLimit")) + "|" + std::to_string(number("m_doubleLowerLimit")) +
               "|" + std::to_string(number("m_doubleMaxVelocity"));
    };
    // Raised, the same, but the error goes on to the host, which reports it.
    for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.field) + (how == scribe::Refusal::Raise ? " raised" : " refused"));
            const std::string heldBefore = held();
            const std::string shownBefore = shown();
            const std::size_t mark = standin::log().size();
            // Refuses the write belonging to this field, either by an error answer or by raising.
            // As each case must end where it began, all cases in both rounds start from the same
            // values.
            scribe::refuse("SIM.KinematicAxisBuilder", c.operation, 9, 1, how);
            Velkor::UICOMP* field = widget<Velkor::UICOMP>(c.field);
            if (*c.value) {
                std::string why;
                ASSERT_TRUE(frameset::user_sets(field, c.value, why)) << why;
            } else {
                auto* toggle = widget<Velkor::UICOMP_toggle>(c.field);
                toggle->set_value(!toggle->ask_value());
            }
            // The delivery is written out here and not left to set(), because only the delivery
            // may raise.
            if (how == scribe::Refusal::Raise)
                EXPECT_THROW(m_session->deliver(field), Velkor::Error::Exception);
            else
                m_session->deliver(field);
            // An answered refusal is reported by the dialog itself. A raised one passes through
            // it, so the dialog must not report it as well.
            EXPECT_EQ(calls_since("UIFW::error", mark).size(), how == scribe::Refusal::Answer ? 1u : 0u);
            EXPECT_EQ(held(), heldBefore);
            EXPECT_EQ(shown(), shownBefore);
            EXPECT_TRUE(calls_since("SV_KIM_transform_comp_objects", mark).empty());
        }
}

TEST_F(SimKimAxisTest, OkAfterAPreviewPutsTheMachineBackFirst)
{
    add_junction("J1");
    open();
    set("m_stringName", "A");
    set("m_doubleInitValue", "5");
    set("m_doubleCurrentValue", "30");
    // Marked after the preview has moved to 30, so the first move found below is one made by OK.
    const std::size_t mark = standin::log().size();
    EXPECT_TRUE(m_session->ok());
    const std::vector<std::string> moves = calls_since("SV_KIM_transform_comp_objects", mark, true);
    ASSERT_FALSE(moves.empty());
    // The machine returns to the initial value of 5 and not to zero or the previewed 30.
    EXPECT_EQ(moves.front(), "A=5");
    // Released once: a second release would be as wrong as none.
    EXPECT_EQ(calls_since("SV_KIM_release", mark).size(), 1u);
}

// The axis handle takes the handle colour for a linear motion and the
// closest colour to 78 for a rotary one; its cone heads (a second, flat one
// for a rotation) come after the temporary display was erased and the
// window brought up to date at once.
TEST_F(SimKimAxisTest, TheAxisHandleIsColouredByItsMotionAndMarkedWithConesAfterAnImmediateUpdate)
{
    add_junction("J1");
    frameset::set_closest_colour(41);
    // Noted before opening, because the first set of calls comes from the opening itself.
    std::size_t from = standin::log().size();
    open();
    auto* handle = widget<Velkor::UIFW_vector_handle>("m_axisHandle");
    ASSERT_NE(handle, nullptr);
    ASSERT_NE(handle->ask_handle(), 0);
    // Captures the start by reference, so moving it further down also moves what this lambda
    // reads. It keeps just three kinds of call, in logged order, since the order is what is being
    // tested.
    const auto marks = [&from] {
        std::vector<std::string> calls;
        for (std::size_t at = from; at < standin::log().size(); ++at) {
            const std::string& call = standin::log()[at].call;
            if (call == "DSS_TEMP_erase_temp_display" || call == "DSS_update_ws_immediate" ||
                call == "DSS_TEMP_display_coneheads")
                calls.push_back(call);
        }
        return calls;
    };
    EXPECT_EQ(marks(), (std::vector<std::string>{"DSS_TEMP_erase_temp_display", "DSS_update_ws_immediate",
                                                 "DSS_TEMP_display_coneheads"}));
    // The expected colour is read from the result of the dialog's own query, so the test does not
    // depend on a particular number. If the query was never made, at(0) throws and the test fails.
    const int handleColour = std::stoi(calls_since("DISP_OBJ_ask_handle_color", from, true).at(0));
    EXPECT_EQ(frameset::override_colour(static_cast<Velkor::OM::tag_t>(handle->ask_handle())), handleColour);

    set("m_enumAxisMotion", "1");
    // Moved on after the motion has changed, so just the redraw caused by the new junction axis is
    // counted.
    from = standin::log().size();
    set("m_enumAxisOfJunction", "2");
    EXPECT_EQ(marks(), (std::vector<std::string>{"DSS_TEMP_erase_temp_display", "DSS_update_ws_immediate",
                                                 "DSS_TEMP_display_coneheads", "DSS_TEMP_display_coneheads"}));
    EXPECT_EQ(frameset::override_colour(static_cast<Velkor::OM::tag_t>(handle->ask_handle())), 41);
    const std::vector<std::string> cones = calls_since("DSS_TEMP_display_coneheads", from);
    ASSERT_EQ(cones.size(), 2u);
    // Only the leading arguments are compared, 30 and 32 characters of them. The second field is
    // the colour 41 set above, and the second cone is nearly flat, running from 0.6 to 0.601.
    EXPECT_EQ(cones[0].substr(0, 30), "-1, 41, 1, 1, 0.8, 1.2, 0.15, ");
    EXPECT_EQ(cones[1].substr(0, 32), "-1, 41, 1, 1, 0.6, 0.601, 0.15, ");
}

// Closing in mode 1 runs the machine root's companion operation of 0x100,
// the host's own, once.
TEST_F(SimKimAxisTest, ClosingInModeOneRunsTheRootsCompanionOperation)
{
    add_junction("J1");
    // The flag is set before opening, and the dialog is then cancelled, so the operation is shown
    // to run without OK being pressed.
    simulo::machine_root()->SetFlags(0x100);
    open(1);
    m_session->cancel();
    ASSERT_EQ(standin::count("SV_KIM_component::RunCompanionOperation"), 1u);
    EXPECT_EQ(standin::calls("SV_KIM_component::RunCompanionOperation")[0].args, "MACHINE");
    EXPECT_EQ(simulo::machine_root()->companion_runs(), 1);
}

TEST_F(SimKimAxisTest, ReversingTheHandleFlipsTheJunctionAxis)
{
    add_junction("J1");
    open();
    set("m_enumAxisOfJunction", "2");
    // The default action stands for reversing the handle: direction 2 becomes 3, in the field and
    // in the builder alike.
    dialog()->default_action();
    EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_enumAxisOfJunction")->ask_value(), 3);
    EXPECT_EQ(builder()->GetJunctionAxis(), 3);
    // A flip the builder refuses is reported and leaves the axis as it was.
    scribe::refuse("SIM.KinematicAxisBuilder", 6, 9, 1);
    dialog()->default_action();
    EXPECT_EQ(standin::count("UIFW::error"), 1u);
    EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_enumAxisOfJunction")->ask_value(), 3);
    EXPECT_EQ(builder()->GetJunctionAxis(), 3);
}

} // namespace Velkor::CamUI
