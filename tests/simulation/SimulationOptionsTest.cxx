// The simulation options dialog on its options builder, and the simulation
// debug options dialog on a kinematic configurator, opened as the host opens
// them, events delivered through the dialog.
#include "CollisionMachine.hxx"
#include "HostFixture.hxx"
#include "Probes.hxx"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "artisan/KinematicConfigurator.hxx"
#include "artisan/SimDebugBuilder.hxx"
#include "artisan/SimulationOptionsBuilder.hxx"
#include "blocks/ColorPicker.hxx"
#include "forma/Commands.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Control.hxx"
#include "kernos/Error.hxx"
#include "scribe/Journal.hxx"
#include "blocks/List.hxx"
#include "simulation/CamUI_CollisionConfiguration.hxx"
#include "simulation/CamUI_CollisionPair.hxx"
#include "simulation/CamUI_SimDebug.hxx"
#include "simulation/CamUI_SimKimDebugOptions.hxx"
#include "simulation/CamUI_SimulationOptions.hxx"
#include "simulo/MachineModel.hxx"
#include "simulo/OptionDefaults.hxx"
#include "simulo/SimPanel.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

// Fixture for the simulation options dialog. The builder's record is the state that test and
// dialog share: a test sets it up, opens a session on the builder, plays user events and then
// reads the record or the widgets back. The record is prepared before open(), so a test that wants
// a different starting state closes the session and opens another one.
class SimulationOptionsTest : public HostTest {
protected:
    using Builder = Velkor::CamBuilder::SimulationOptionsBuilder;
    using Record = Velkor::CamBuilder::SimulationOptionsRecord;

    void SetUp() override
    {
        HostTest::SetUp();
        // ExtraFineIsOfferedOnlyWithTheEnvironmentVariable and
        // ExtraFineMakesAnimationAccuracyInsensitive set this variable and leave it set. Clearing
        // it here keeps the extra fine choice from leaking into whichever test runs next.
        kernos::unset_env("VQII_CAM_IPW_ENABLE_RGE");
        m_builder = host_create<Builder>("Velkor::CamBuilder::SimulationOptionsBuilder");
    }

    void TearDown() override
    {
        // The session was opened on the raw builder pointer, so it has to be gone before the
        // builder is deleted. In the other order the dialog would be closing on a dead object.
        m_session.reset();
        OM_delete_object(m_builder);
        HostTest::TearDown();
    }

    // Opens the dialog by its class name, and the cast relies on that name without checking it.
    // The new session is constructed before the assignment destroys the old one, so tests that
    // reopen call m_session.reset() first to avoid two dialogs on one builder at the same time.
    SimulationOptions* open()
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::SimulationOptions", m_builder);
        return static_cast<SimulationOptions*>(m_session->dialog());
    }

    // The default type is enough for visibility and sensitivity; tests name a concrete widget type
    // when they need its value or its options. The lookup goes to the dialog of the current
    // session on each call, so nothing found here may be kept across a reopen.
    template <class W = Velkor::UICOMP>
    W* widget(const char* name)
    {
        return attribute_member<W*>(m_session->dialog(), name);
    }

    // Plays one user edit: the text goes into the widget, then the event goes through the dialog.
    // The assertion returns from this helper and not from the calling test, so after a refused
    // text no event is delivered and the caller's own expectations still run.
    void user_sets(const char* name, const std::string& value)
    {
        Velkor::UICOMP* field = widget(name);
        std::string why;
        ASSERT_TRUE(frameset::user_sets(field, value, why)) << name << ": " << why;
        // Putting the value into the field does not yet run the dialog's handling; that happens on
        // delivery, which is also where a raised error comes out.
        m_session->deliver(field);
    }

    // Returns a reference into the builder, so what a test writes here is what the dialog finds,
    // and what the dialog stores can be read back at once. Copy it to keep a state for later
    // comparison.
    Record& record() { return m_builder->GetOptions(); }

    // Created through the host and deleted with OM_delete_object in TearDown. The session works on
    // it but the fixture is what ends its life.
    Builder* m_builder = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

// ---- what is offered ------------------------------------------------------------

struct OptionsVisibilityCase {
    // Becomes the suffix of the generated test name, so it must be unique within the suite and
    // made of letters, digits or underscores, as GoogleTest requires.
    const char* name;
    // Changes only the fields the case depends on; the rest keep the values of a freshly created
    // builder.
    std::function<void(Velkor::CamBuilder::SimulationOptionsRecord&)> record;
    // Pairs of widget name and expected visibility. A widget that is not listed is not checked, so
    // the absence of a name says nothing about it.
    std::vector<std::pair<const char*, bool>> visible;
};

class SimulationOptionsVisibilityTest : public SimulationOptionsTest,
                                        public ::testing::WithParamInterface<OptionsVisibilityCase> {};

// The record is changed before the dialog opens and no event follows, so the test checks what
// opening alone sets up. Changes caused by later user input are covered by the tests that call
// user_sets.
TEST_P(SimulationOptionsVisibilityTest, WidgetsFollowTheApplicationKindAndFlags)
{
    const OptionsVisibilityCase& c = GetParam();
    c.record(record());
    open();
    for (const auto& [name, visible] : c.visible)
        EXPECT_EQ(widget(name)->is_visible(), visible) << name;
}

using R = Velkor::CamBuilder::SimulationOptionsRecord;

// The cases are meant to be read in pairs that differ in a flag or two. For kind 3, for example,
// the history buffer is shown with machine code and hidden without it, while kind 0 shows it even
// without machine code.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SimulationOptionsVisibilityTest,
    ::testing::Values(
        OptionsVisibilityCase{"PlainWithoutMachineCode",
                              [](R& r) {
                                  r.applicationKind = 0;
                                  r.display = 1;
                              },
                              {{"m_stationaryDisplay", true},
                               {"m_historyBufferDisplay", true},
                               {"m_stopOnHistoryBufferDisplay", false},
                               {"m_specifyPairsCollision", false},
                               {"m_resolutionIpw", false},
                               {"m_maiInterpolation", false},
                               {"m_displayByTimeInterpolation", false},
                               {"m_cacheNcProgramSettings", false},
                               {"m_interpretContactContourSettings", true},
                               {"m_gougeTolerance", false}}},
        OptionsVisibilityCase{"PlainWithMachineCodeCollisionAndIpw",
                              [](R& r) {
                                  // Against the case before, stopping on the history buffer, the
                                  // collision pairs and the IPW resolution turn from hidden to
                                  // shown, while interpreting the contact contour goes the other
                                  // way and becomes hidden.
                                  r.machineCode = true;
                                  r.collision = 1;
                                  r.ipw = 1;
                              },
                              {{"m_stopOnHistoryBufferDisplay", true},
                               {"m_specifyPairsCollision", true},
                               {"m_resolutionIpw", true},
                               {"m_stopOnRapidCut", true},
                               {"m_maiInterpolation", true},
                               {"m_cacheNcProgramSettings", true},
                               {"m_interpretContactContourSettings", false}}},
        OptionsVisibilityCase{"PlainDisplayOff",
                              [](R& r) {
                                  // Machine code alone would show m_stopOnHistoryBufferDisplay.
                                  // With the display at 0 it is hidden all the same, so the
                                  // display switch outweighs the machine code flag.
                                  r.machineCode = true;
                                  r.display = 0;
                              },
                              {{"m_stationaryDisplay", false},
                               {"m_historyBufferDisplay", false},
                               {"m_stopOnHistoryBufferDisplay", false}}},
        OptionsVisibilityCase{"ContactContourFlag", [](R& r) { r.contactContour = true; },
                              {{"m_interpretContactContourSettings", false}}},
        OptionsVisibilityCase{"InspectionWithMachineCode",
                              [](R& r) {
                                  r.applicationKind = 3;
                                  r.machineCode = true;
                              },
                              {{"m_historyBufferDisplay", true},
                               {"m_stopOnHistoryBufferDisplay", true},
                               {"m_groupIpw", false},
                               {"m_displayByTimeInterpolation", false},
                               {"m_mstInterpolation", false},
                               {"m_chordalToleranceSettings", false},
                               {"m_cacheNcProgramSettings", false},
                               {"m_checkToolHolderCollisionIpw", false}}},
        OptionsVisibilityCase{"InspectionWithoutMachineCode", [](R& r) { r.applicationKind = 3; },
                              {{"m_historyBufferDisplay", false}, {"m_stopOnHistoryBufferDisplay", false}}},
        OptionsVisibilityCase{"MachineLineWithoutMachineCode", [](R& r) { r.applicationKind = 2; },
                              {{"m_groupDisplay", true},
                               {"m_stationaryDisplay", false},
                               {"m_stopOnHistoryBufferDisplay", false},
                               {"m_cacheNcProgramSettings", false},
                               {"m_interpretContactContourSettings", false}}},
        OptionsVisibilityCase{"MachineLineWithMachineCode",
                              [](R& r) {
                                  // Here the entire display group disappears. Without machine code
                                  // the same kind keeps the group and hides single widgets inside
                                  // it, which is why the two cases check different names.
                                  r.applicationKind = 2;
                                  r.machineCode = true;
                              },
                              {{"m_groupDisplay", false}}},
        OptionsVisibilityCase{"CollisionPairsOnly",
                              [](R& r) {
                                  // The collision switch itself is hidden, yet the button for the
                                  // pairs is shown although this case does not turn collision on.
                                  // For kind 0 that button follows the collision choice.
                                  r.applicationKind = 1;
                                  r.machineCode = true;
                              },
                              {{"m_enableDisplay", false},
                               {"m_stationaryDisplay", false},
                               {"m_enableCollision", false},
                               {"m_specifyPairsCollision", true},
                               {"m_groupIpw", false},
                               {"m_stopOnCollisionSettings", false},
                               {"m_stopOnLimitViolationSettings", false},
                               {"m_cacheNcProgramSettings", false},
                               {"m_checkToolHolderCollisionIpw", false}}},
        OptionsVisibilityCase{"CollisionNotOffered", [](R& r) { r.collisionOffered = false; },
                              {{"m_groupCollision", false}, {"m_groupIpw", false}, {"m_stopOnCollisionSettings", false}}}),
    [](const ::testing::TestParamInfo<OptionsVisibilityCase>& param) { return std::string(param.param.name); });

// Both halves run without the permission; what differs is whether IPW is active by default. The
// first half locks the user out of switching it off, the second out of touching the choice at all.
TEST_F(SimulationOptionsTest, TheIpwChoiceFollowsThePermission)
{
    record().ipwPermitted = false;
    record().ipwActivatedByDefault = true;
    open();
    // Option 0 is the off choice. With IPW active by default it is not offered, although the
    // widget stays sensitive, and the resolution cannot be edited.
    EXPECT_FALSE(widget<Velkor::UICOMP_enum>("m_enableIpw")->ask_option_visibility(0));
    EXPECT_TRUE(widget("m_enableIpw")->is_sensitive());
    EXPECT_FALSE(widget("m_resolutionIpw")->is_sensitive());
    m_session.reset();
    // ipwPermitted is still false from the first half. Now off is among the options, but the
    // insensitive widget keeps the user from choosing anything else.
    record().ipwActivatedByDefault = false;
    open();
    EXPECT_TRUE(widget<Velkor::UICOMP_enum>("m_enableIpw")->ask_option_visibility(0));
    EXPECT_FALSE(widget("m_enableIpw")->is_sensitive());
}

TEST_F(SimulationOptionsTest, ExtraFineIsOfferedOnlyWithTheEnvironmentVariable)
{
    open();
    EXPECT_FALSE(widget<Velkor::UICOMP_enum>("m_resolutionIpw")->offers(3));
    EXPECT_TRUE(widget<Velkor::UICOMP_enum>("m_resolutionIpw")->offers(2));
    // The variable is changed between two sessions, because the choice is checked on a newly
    // opened dialog and not on one that was open when the variable changed.
    m_session.reset();
    kernos::set_env("VQII_CAM_IPW_ENABLE_RGE", "1");
    open();
    EXPECT_TRUE(widget<Velkor::UICOMP_enum>("m_resolutionIpw")->offers(3));
}

// Two conditions are needed together. Display by time without machine code leaves the field
// insensitive, both make it sensitive, and taking display by time away again through a user event
// makes it insensitive while the dialog stays open.
TEST_F(SimulationOptionsTest, MinimumSimulationTimeIsSensitiveByDisplayByTimeAndTheApplication)
{
    record().displayByTime = true;
    open();
    EXPECT_FALSE(widget("m_mstInterpolation")->is_sensitive());
    m_session.reset();
    record().machineCode = true;
    open();
    EXPECT_TRUE(widget("m_mstInterpolation")->is_sensitive());
    user_sets("m_displayByTimeInterpolation", "0");
    EXPECT_FALSE(widget("m_mstInterpolation")->is_sensitive());
    EXPECT_FALSE(record().displayByTime);
}

// Starts from a plain dialog and switches by events, so it covers the update in an open dialog
// where the visibility cases cover the opening.
TEST_F(SimulationOptionsTest, MotionBasedIpwShowsItsWidgetsAndOffHidesThem)
{
    open();
    const char* dependents[] = {"m_resolutionIpw",   "m_animationAccuracyIpw", "m_colorIpw",
                                "m_translucencyIpw", "m_saveAsPartfileIpw",    "m_stopOnRapidCut"};
    // An enum accepts its label here and its number further down. The label "Motion Based" ends up
    // as 1 in the record.
    user_sets("m_enableIpw", "Motion Based");
    EXPECT_EQ(record().ipw, 1);
    for (const char* name : dependents)
        EXPECT_TRUE(widget(name)->is_visible()) << name;
    user_sets("m_enableIpw", "0");
    for (const char* name : dependents)
        EXPECT_FALSE(widget(name)->is_visible()) << name;
}

TEST_F(SimulationOptionsTest, ExtraFineMakesAnimationAccuracyInsensitive)
{
    // Has to come before open(), since without the variable the resolution does not offer value 3.
    kernos::set_env("VQII_CAM_IPW_ENABLE_RGE", "1");
    record().ipw = 1;
    open();
    // Establishes that the widget is sensitive with IPW on, so that the later insensitivity can be
    // put down to choosing resolution 3.
    EXPECT_TRUE(widget("m_animationAccuracyIpw")->is_sensitive());
    user_sets("m_resolutionIpw", "3");
    EXPECT_FALSE(widget("m_animationAccuracyIpw")->is_sensitive());
    EXPECT_EQ(record().ipwResolution, 3);
}

TEST_F(SimulationOptionsTest, DisplayAndCollisionShowTheirDependents)
{
    // m_stopOnHistoryBufferDisplay depends on machine code as well as on the display. Without this
    // line it would stay hidden after the display is switched back on.
    record().machineCode = true;
    open();
    user_sets("m_enableDisplay", "0");
    EXPECT_EQ(record().display, 0);
    EXPECT_FALSE(widget("m_historyBufferDisplay")->is_visible());
    EXPECT_FALSE(widget("m_stationaryDisplay")->is_visible());
    user_sets("m_enableDisplay", "1");
    EXPECT_TRUE(widget("m_stopOnHistoryBufferDisplay")->is_visible());
    user_sets("m_enableCollision", "1");
    EXPECT_EQ(record().collision, 1);
    EXPECT_TRUE(widget("m_specifyPairsCollision")->is_visible());
}

// ---- what each widget writes ----------------------------------------------------------

struct OptionsWriteCase {
    // The attribute name of the widget in the dialog. It also supplies the test name, so a row
    // needs an attribute that no other row uses.
    const char* attribute;
    // The value as text, the way user_sets takes it. The m_colorIpw row is set through its picker
    // instead, so its text is not used.
    const char* value;
    int operation; // 0: never journalled
    // Looks at the record itself, so it holds whether the value came through a plain setter or a
    // journalled operation.
    std::function<bool(const Velkor::CamBuilder::SimulationOptionsRecord&)> written;
};

// The bool of the tuple says whether debugging is active, so every row runs once in each mode.
class SimulationOptionsWriteTest : public SimulationOptionsTest,
                                   public ::testing::WithParamInterface<std::tuple<OptionsWriteCase, bool>> {};

// One edit per test. The stored value must be the same in both modes; what differs is the trace in
// the journal, which may appear only while debugging and only for rows with an operation number.
TEST_P(SimulationOptionsWriteTest, EachWidgetWritesThroughItsSetterOrItsJournalledOperation)
{
    const auto& [c, debugging] = GetParam();
    simulo::set_debug_active(debugging);
    record().machineCode = true;
    // IPW starts at 1, which is why the m_enableIpw row writes 2: writing 1 would pass even if
    // nothing were stored.
    record().ipw = 1;
    open();
    // The key under which the call is logged. For m_resolutionIpw it is
    // "JAM:CAM.SimulationOptionsBuilder 14".
    const std::string journal = "JAM:CAM.SimulationOptionsBuilder " + std::to_string(c.operation);
    // The color picker gets its value by a direct call and not as text. The 42 must agree with the
    // predicate of the m_colorIpw row.
    if (std::string(c.attribute) == "m_colorIpw") {
        widget<Velkor::UI::Comp::ColorPicker>(c.attribute)->set_value(42);
        m_session->deliver(widget(c.attribute));
    } else {
        user_sets(c.attribute, c.value);
    }
    // No handler is replaced in this test, so while debugging this also shows that the journalled
    // operation carries the value on into the builder.
    EXPECT_TRUE(c.written(record())) << c.attribute;
    const bool journalled = debugging && c.operation != 0;
    EXPECT_EQ(standin::count(journal), journalled ? 1u : 0u) << c.attribute;
    std::size_t journalCalls = 0;
    // Counts the calls of every operation of this builder. The check above would miss an edit that
    // is journalled under a second, wrong number as well; this total of 0 or 1 does not.
    for (const standin::LogEntry& entry : standin::log())
        journalCalls += entry.call.starts_with("JAM:CAM.SimulationOptionsBuilder ") ? 1 : 0;
    EXPECT_EQ(journalCalls, journalled ? 1u : 0u) << c.attribute;
}

// 23 rows combined with both modes give 46 tests. Five rows carry operation 0 and must leave no
// journal entry even while debugging. The decimal values, such as 0.125 and 7.5, are exact in
// binary, so the predicates can compare them with ==.
INSTANTIATE_TEST_SUITE_P(
    Widgets, SimulationOptionsWriteTest,
    ::testing::Combine(
        ::testing::Values(
            OptionsWriteCase{"m_enableDisplay", "0", 0, [](const R& r) { return r.display == 0; }},
            OptionsWriteCase{"m_stationaryDisplay", "2", 4, [](const R& r) { return r.stationary == 2; }},
            OptionsWriteCase{"m_historyBufferDisplay", "250", 6, [](const R& r) { return r.historyBuffer == 250; }},
            OptionsWriteCase{"m_stopOnHistoryBufferDisplay", "1", 8, [](const R& r) { return r.stopOnHistoryBuffer; }},
            OptionsWriteCase{"m_enableCollision", "1", 0, [](const R& r) { return r.collision == 1; }},
            OptionsWriteCase{"m_enableIpw", "2", 0, [](const R& r) { return r.ipw == 2; }},
            OptionsWriteCase{"m_resolutionIpw", "2", 14, [](const R& r) { return r.ipwResolution == 2; }},
            OptionsWriteCase{"m_animationAccuracyIpw", "1", 16, [](const R& r) { return r.animationAccuracy == 1; }},
            OptionsWriteCase{"m_colorIpw", "42", 18, [](const R& r) { return r.ipwColor == 42; }},
            OptionsWriteCase{"m_translucencyIpw", "40", 20, [](const R& r) { return r.translucency == 40; }},
            OptionsWriteCase{"m_saveAsPartfileIpw", "1", 22, [](const R& r) { return r.saveAsPartfile; }},
            OptionsWriteCase{"m_checkToolHolderCollisionIpw", "1", 24, [](const R& r) { return r.checkToolHolder; }},
            OptionsWriteCase{"m_stopOnRapidCut", "1", 0, [](const R& r) { return r.stopOnRapidCut; }},
            OptionsWriteCase{"m_mliInterpolation", "2.5", 26, [](const R& r) { return r.maxLengthIncrement == 2.5; }},
            OptionsWriteCase{"m_maiInterpolation", "7.5", 28, [](const R& r) { return r.maxAngularIncrement == 7.5; }},
            OptionsWriteCase{"m_displayByTimeInterpolation", "1", 30, [](const R& r) { return r.displayByTime; }},
            OptionsWriteCase{"m_mstInterpolation", "0.25", 32, [](const R& r) { return r.timeIncrement == 0.25; }},
            OptionsWriteCase{"m_chordalToleranceSettings", "0.5", 34, [](const R& r) { return r.chordalTolerance == 0.5; }},
            OptionsWriteCase{"m_gougeTolerance", "0.125", 0, [](const R& r) { return r.gougeTolerance == 0.125; }},
            OptionsWriteCase{"m_stopOnCollisionSettings", "1", 36, [](const R& r) { return r.stopOnCollision; }},
            OptionsWriteCase{"m_stopOnLimitViolationSettings", "1", 38, [](const R& r) { return r.stopOnLimitViolation; }},
            OptionsWriteCase{"m_cacheNcProgramSettings", "1", 40, [](const R& r) { return r.cacheNcProgram; }},
            OptionsWriteCase{"m_interpretContactContourSettings", "1", 42,
                             [](const R& r) { return r.interpretContactContour; }}),
        ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<OptionsWriteCase, bool>>& param) {
        // Skips the two characters "m_" and appends the mode, so the row m_resolutionIpw gives
        // "resolutionIpwDebugging" and "resolutionIpwPlain".
        return std::string(std::get<0>(param.param).attribute + 2) + (std::get<1>(param.param) ? "Debugging" : "Plain");
    });

TEST_F(SimulationOptionsTest, WhileDebuggingTheHistoryBufferReachesTheBuilderOnlyThroughOperationSix)
{
    simulo::set_debug_active(true);
    open();
    // Replaces operation 6 with one that reports success and stores nothing. If the dialog also
    // wrote to the builder directly, the record would show 77 instead of staying at 1000.
    scribe::set_handler("CAM.SimulationOptionsBuilder", 6, [](std::vector<Velkor::JAM::Argument>&) { return 0; });
    user_sets("m_historyBufferDisplay", "77");
    EXPECT_EQ(record().historyBuffer, 1000);
    EXPECT_EQ(standin::count("SimulationOptionsBuilder::SetHistoryBuffer"), 0u);
    EXPECT_EQ(standin::count("JAM:CAM.SimulationOptionsBuilder 6"), 1u);
}

// While debugging, a value the builder refuses is told once and every widget
// shows the builder's options again.
TEST_F(SimulationOptionsTest, WhileDebuggingARefusedValueShowsTheBuildersOptions)
{
    struct Case {
        const char* attribute;
        const char* value;
        int operation;
        // A closure per case, because the widgets have different types and each must be compared
        // with its own field of the record.
        std::function<bool()> showsHeld;
    };
    // One case for each kind of value: integer, enum, double and toggle. The operation numbers
    // must match those in the write table above, or the refusing handler would be put on an
    // operation the edit does not use.
    const Case cases[] = {
        {"m_historyBufferDisplay", "250", 6,
         [this] {
             return widget<Velkor::UICOMP_integer>("m_historyBufferDisplay")->ask_value() == record().historyBuffer;
         }},
        {"m_resolutionIpw", "2", 14,
         [this] { return widget<Velkor::UICOMP_enum>("m_resolutionIpw")->ask_value() == record().ipwResolution; }},
        {"m_chordalToleranceSettings", "0.5", 34,
         [this] {
             return widget<Velkor::UICOMP_double>("m_chordalToleranceSettings")->ask_value() ==
                    record().chordalTolerance;
         }},
        {"m_stopOnCollisionSettings", "1", 36,
         [this] {
             return widget<Velkor::UICOMP_toggle>("m_stopOnCollisionSettings")->ask_value() == record().stopOnCollision;
         }},
    };
    simulo::set_debug_active(true);
    record().ipw = 1;
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        // A copy, not a reference, so it still holds the old values after the edit.
        const Record before = record();
        // Empties the log so that the counts below belong to this case alone. Debugging is
        // switched on again afterwards, so the case does not depend on the reset keeping it.
        standin::reset();
        simulo::set_debug_active(true);
        // A nonzero answer stands for a refusal; the 11 must come back in the error shown to the
        // user.
        scribe::set_handler("CAM.SimulationOptionsBuilder", c.operation,
                            [](std::vector<Velkor::JAM::Argument>&) { return 11; });
        user_sets(c.attribute, c.value);
        EXPECT_EQ(standin::count("JAM:CAM.SimulationOptionsBuilder " + std::to_string(c.operation)), 1u);
        // Has to be an assertion that ends the test, since the next line takes the front of the
        // list, which is undefined on an empty one.
        ASSERT_EQ(standin::calls("UIFW::error").size(), 1u);
        EXPECT_EQ(shown_error(standin::calls("UIFW::error").front()), "11, \"\", 0");
        // All four fields are compared in each round, so a refusal that restores one value but
        // disturbs another is noticed too.
        EXPECT_EQ(record().historyBuffer, before.historyBuffer);
        EXPECT_EQ(record().ipwResolution, before.ipwResolution);
        EXPECT_EQ(record().chordalTolerance, before.chordalTolerance);
        EXPECT_EQ(record().stopOnCollision, before.stopOnCollision);
        EXPECT_TRUE(c.showsHeld());
    }
}

// Raised, every widget shows the builder's options again and the error goes on
// to the host, which reports it itself.
TEST_F(SimulationOptionsTest, WhileDebuggingARaisedValueShowsTheBuildersOptions)
{
    simulo::set_debug_active(true);
    open();
    const Record before = record();
    standin::reset();
    simulo::set_debug_active(true);
    // The same code 11 as in the refusal test, but raised as an exception instead of returned. The
    // dialog therefore has to restore its widgets on the way out of the exception.
    scribe::refuse("CAM.SimulationOptionsBuilder", 6, 11, 1, scribe::Refusal::Raise);
    Velkor::UICOMP* field = widget("m_historyBufferDisplay");
    std::string why;
    // Done without the fixture's user_sets, because the exception is expected from the delivery
    // alone; a failure to set the text must not be mistaken for it.
    ASSERT_TRUE(frameset::user_sets(field, "250", why)) << why;
    EXPECT_THROW(m_session->deliver(field), Velkor::Error::Exception);
    EXPECT_EQ(standin::count("UIFW::error"), 0u);
    EXPECT_EQ(record().historyBuffer, before.historyBuffer);
    // The field held the typed 250 before the delivery, so showing the old value means the dialog
    // refilled it.
    EXPECT_EQ(widget<Velkor::UICOMP_integer>("m_historyBufferDisplay")->ask_value(), before.historyBuffer);
}

// ---- collision pairs, reset, help, the builder it takes ------------------------------------

TEST_F(SimulationOptionsTest, SpecifyCollisionPairsOpensTheConfigurationOnItsBuilder)
{
    // Finds the calls logged from a given position onwards. Opening the dialog logs calls too, and
    // the log grows over both rounds, so counts over the whole log would mix them up.
    const auto since = [](const char* call, std::size_t from) {
        std::vector<standin::LogEntry> found;
        for (std::size_t at = from; at < standin::log().size(); ++at)
            if (standin::log()[at].call == call)
                found.push_back(standin::log()[at]);
        return found;
    };
    for (const bool debugging : {false, true}) {
        simulo::set_debug_active(debugging);
        record().collision = 1;
        open();
        // Taken after open() and before the click, so that what follows is the work of the button
        // alone.
        const std::size_t from = standin::log().size();
        const Velkor::OM::UpdateResult handled =
            attribute_member<Velkor::UICOMP_button*>(m_session->dialog(), "m_specifyPairsCollision")->mouse_activate(0);
        EXPECT_EQ(handled, Velkor::OM::UpdateNotHandled);
        const std::vector<standin::LogEntry> opened = since("UIFW_edit_command", from);
        ASSERT_EQ(opened.size(), 1u);
        // The second window must be opened on the very collision builder that the options builder
        // hands out, so pairs edited there belong to these options.
        EXPECT_EQ(opened[0].args,
                  standin::args("Velkor::CamUI::CollisionConfiguration", m_builder->GetCollisionConfigurationBuilder()));
        // The configuration opens in both modes; debugging adds the journal entry for operation 43
        // and changes nothing else that is checked here.
        EXPECT_EQ(since("JAM:CAM.SimulationOptionsBuilder 43", from).size(), debugging ? 1u : 0u);
        EXPECT_EQ(since("mtClearStatusArea", from).size(), 1u);
        m_session.reset();
    }
}

TEST_F(SimulationOptionsTest, ResetRefillsEveryValueFromTheCustomerDefaults)
{
    simulo::set_option_default("CCD_ask_isv_activate_proc_ipw", 2);
    simulo::set_option_default("CP_ask_vsz_ipw_translucency", 35);
    simulo::set_option_default("CCD_ask_isv_gouge_tolerance", 0.02);
    // These starting values differ on purpose from the ones expected after the reset, so a field
    // that the reset skips shows up. The history buffer, for instance, must go from 5 to 1000.
    record().ipw = 0;
    record().historyBuffer = 5;
    record().timeIncrement = 9.0;
    record().cacheNcProgramNext = 4;
    open();
    // Values edited in the open dialog have to give way as well: the translucency goes from 80 to
    // the customer default 35, the time step from 3.5 to 0.1.
    user_sets("m_translucencyIpw", "80");
    user_sets("m_mstInterpolation", "3.5");
    EXPECT_TRUE(frameset::user_resets(*m_session));
    EXPECT_EQ(record().ipw, 2);
    EXPECT_EQ(record().translucency, 35);
    EXPECT_EQ(record().gougeTolerance, 0.02);
    EXPECT_EQ(record().historyBuffer, 1000);
    EXPECT_EQ(record().cacheNcProgramNext, 0);
    EXPECT_EQ(standin::count("UICOMP::reset_memory_properties"), 1u);
    // The record is already refilled before this call, but the widgets are read after it, once the
    // pending rebuild of the dialog has run.
    m_session->idle();
    // The rebuilt dialog shows the defaults, the time step in "Minimum Simulation Time" too.
    EXPECT_EQ(widget<Velkor::UICOMP_integer>("m_translucencyIpw")->ask_value(), 35);
    EXPECT_EQ(widget<Velkor::UICOMP_double>("m_mstInterpolation")->ask_value(), 0.1);
    EXPECT_EQ(record().timeIncrement, 0.1);
    EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_enableIpw")->ask_value(), 2);
}

TEST_F(SimulationOptionsTest, HelpDependsOnTheApplication)
{
    EXPECT_STREQ(open()->ask_help_context(), "UI_CAM_ISV_CONFIG_SIM");
    m_session.reset();
    record().applicationKind = 2;
    EXPECT_STREQ(open()->ask_help_context(), "UI_CAM_ML_CONFIG_SIM");
}

TEST_F(SimulationOptionsTest, AnotherKindOfDataObjectIsRefusedNamingTheClass)
{
    auto* other = host_create<Velkor::CamBuilder::CollisionConfigurationBuilder>(
        "Velkor::CamBuilder::CollisionConfigurationBuilder");
    // A try block instead of EXPECT_THROW, because both the code and the text are checked. The
    // text must name the dialog class and the class of the object it was given.
    try {
        frameset::Session session("Velkor::CamUI::SimulationOptions", other);
        FAIL() << "the dialog took another builder";
    } catch (const Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 3775002);
        EXPECT_STREQ(error.what(), "Velkor::CamUI::SimulationOptions class received no builder object "
                                   "(Velkor::CamBuilder::CollisionConfigurationBuilder).");
    }
    // The session's constructor threw, so no dialog exists that could still refer to this object.
    OM_delete_object(other);
    // Opening without any data object must raise an error as well. Its code and text are left
    // unchecked.
    EXPECT_THROW(static_cast<void>(UIFW_edit_command("Velkor::CamUI::SimulationOptions", nullptr, nullptr)),
                 Error::Exception);
}

// ---- collision pairs ------------------------------------------------------------------------

class CollisionConfigurationTest : public HostTest {
protected:
    using Configuration = Velkor::CamBuilder::CollisionConfigurationBuilder;
    using Stored = Velkor::CamBuilder::CollisionPairRecord;

    void SetUp() override
    {
        HostTest::SetUp();
        m_builder = host_create<Configuration>("Velkor::CamBuilder::CollisionConfigurationBuilder");
        // Filled in before any dialog opens, so that the rows find the machine's data when they
        // are built.
        collisiontest::FillMachine(m_builder->GetCollisionOptData());
    }

    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_builder);
        HostTest::TearDown();
    }

    // The kinds follow the order of the filter labels used further down: 0 is "Component", 1 is
    // "Class" and 2 is "Component Parent". So pair(0, "SPINDLE", 1, "_DEVICE", 0.25) sets a
    // component against a class.
    static Stored pair(int firstKind, const char* first, int secondKind, const char* second, double clearance)
    {
        return collisiontest::StoredPair(firstKind, first, secondKind, second, clearance);
    }

    Velkor::UICOMP_list* open()
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::CollisionConfiguration", m_builder);
        return attribute_member<Velkor::UICOMP_list*>(m_session->dialog(), "m_collisionObjectsList");
    }

    // Fetches the row anew on each call and casts it without a check, so the index must be that of
    // an existing row.
    CollisionPair* row(int index) { return static_cast<CollisionPair*>(open_list()->ask_row(index)); }
    Velkor::UICOMP_list* open_list()
    {
        return attribute_member<Velkor::UICOMP_list*>(m_session->dialog(), "m_collisionObjectsList");
    }

    // Both sides of a pair have a "Filter" and a "Name", so a widget is found by its group first
    // and its label second. If two members shared a label, the last would be taken. As in the
    // other fixture, a failed assertion leaves only this helper.
    void user_sets(int index, const char* group, const char* label, const std::string& value)
    {
        auto* side = attribute_member<Velkor::UICOMP_group*>(row(index), group);
        Velkor::UICOMP* field = nullptr;
        for (Velkor::UICOMP* member : side->ask_members())
            if (member->ask_label() == std::string(label))
                field = member;
        ASSERT_NE(field, nullptr) << label;
        std::string why;
        ASSERT_TRUE(frameset::user_sets(field, value, why)) << label << ": " << why;
        m_session->deliver(field);
    }

    Configuration* m_builder = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(CollisionConfigurationTest, StoredPairsLoadThroughTheJournalWithTheirColumns)
{
    // The second pair names "GONE", which the machine does not know, to show how a stale name is
    // loaded next to a valid one.
    m_builder->GetCollisionOptData().pairs = {pair(0, "SPINDLE", 1, "_DEVICE", 0.25),
                                              pair(2, "SPINDLE", 0, "GONE", 1.0)};
    Velkor::UICOMP_list* list = open();
    ASSERT_EQ(list->ask_row_count(), 2);
    const std::vector<Velkor::CamBuilder::CollisionPairBuilder*>& pairs = m_builder->GetPairs();
    ASSERT_EQ(pairs.size(), 2u);
    // Positions count from 1 while rows and the pairs vector count from 0, so pairs[0] has
    // position 1.
    EXPECT_EQ(pairs[0]->GetPosition(), 1);
    EXPECT_EQ(pairs[1]->GetPosition(), 2);
    EXPECT_EQ(pairs[0]->GetSecondName(), "_DEVICE");
    EXPECT_EQ(pairs[0]->GetCollisionClearance(), 0.25);
    // A component appears by its bare name while a class gets "Class " in front. The clearance is
    // written with six decimals, so 0.25 reads "0.250000".
    EXPECT_EQ(row(0)->ColumnTexts("##21No"), (std::vector<std::string>{"SPINDLE", "Class _DEVICE", "0.250000", "Yes"}));
    // A name no longer known shows as "None" and keeps Add insensitive.
    EXPECT_EQ(row(1)->ColumnTexts("##21No")[1], "None");
    EXPECT_FALSE(list->ask_add_button_sensitivity());
    // One journalled call for each of the two stored pairs.
    EXPECT_EQ(standin::count("JAM:CAM.CollisionPairBuilder 10"), 2u);
}

struct ToolAgainstPartCase {
    const char* name;
    int firstKind;
    const char* first;
    int secondKind;
    const char* second;
    // The expected outcome: true means that the clearance field is hidden and the clearance is
    // forced to 0.
    bool toolAgainstPart;
};

class CollisionToolAgainstPartTest : public CollisionConfigurationTest,
                                     public ::testing::WithParamInterface<ToolAgainstPartCase> {};

// The clearance of a tool-against-part pair is hidden and 0 in the builder too.
TEST_P(CollisionToolAgainstPartTest, StoredPairHidesTheClearanceAndStoresZero)
{
    const ToolAgainstPartCase& c = GetParam();
    // The stored clearance is 0.5, so a pair that is forced to 0 can be told apart from one that
    // keeps its value.
    m_builder->GetCollisionOptData().pairs = {pair(c.firstKind, c.first, c.secondKind, c.second, 0.5)};
    open();
    auto* clearance = attribute_member<Velkor::UICOMP_double*>(row(0), "m_collisionClearance");
    EXPECT_EQ(clearance->ask_visibility(), !c.toolAgainstPart);
    EXPECT_EQ(clearance->ask_value(), c.toolAgainstPart ? 0.0 : 0.5);
    EXPECT_EQ(m_builder->GetPairs()[0]->GetCollisionClearance(), c.toolAgainstPart ? 0.0 : 0.5);
}

// Reaches the same pairs as the test above, but through four user edits on a row that starts with
// "None" on both sides. The clearance of 0.5 must survive the steps in between unless the finished
// pair is tool against part.
TEST_P(CollisionToolAgainstPartTest, ChoosingTheNamesHidesTheClearanceAndStoresZero)
{
    const ToolAgainstPartCase& c = GetParam();
    m_builder->GetCollisionOptData().pairs = {pair(0, "None", 0, "None", 0.5)};
    open();
    // The order must match the kind numbers, since firstKind and secondKind index this array.
    const char* filters[] = {"Component", "Class", "Component Parent"};
    // The filter goes first on each side, so that the name is chosen with the right kind in place.
    user_sets(0, "m_firstObjectGroup", "Filter", filters[c.firstKind]);
    user_sets(0, "m_firstObjectGroup", "Name", c.first);
    user_sets(0, "m_secondObjectGroup", "Filter", filters[c.secondKind]);
    user_sets(0, "m_secondObjectGroup", "Name", c.second);
    Velkor::CamBuilder::CollisionPairBuilder* builder = m_builder->GetPairs()[0];
    EXPECT_EQ(builder->GetFirstKind(), c.firstKind);
    EXPECT_EQ(builder->GetSecondName(), c.second);
    EXPECT_EQ(builder->GetCollisionClearance(), c.toolAgainstPart ? 0.0 : 0.5);
    EXPECT_EQ(attribute_member<Velkor::UICOMP_double*>(row(0), "m_collisionClearance")->ask_visibility(),
              !c.toolAgainstPart);
}

// The rule holds in either order and for classes, components or a mix of both. The last two cases
// show the limits: a tool against another class keeps its 0.5, and so does a part paired with a
// "Component Parent" side.
INSTANTIATE_TEST_SUITE_P(
    Pairs, CollisionToolAgainstPartTest,
    ::testing::Values(ToolAgainstPartCase{"ToolClassPartClass", 1, "_TOOL", 1, "_PART", true},
                      ToolAgainstPartCase{"PartClassToolClass", 1, "_PART", 1, "_TOOL", true},
                      ToolAgainstPartCase{"ToolComponentPartComponent", 0, "CUTTER", 0, "BLANK", true},
                      ToolAgainstPartCase{"ToolClassPartComponent", 1, "_TOOL", 0, "BLANK", true},
                      ToolAgainstPartCase{"ToolAgainstDevice", 1, "_TOOL", 1, "_DEVICE", false},
                      ToolAgainstPartCase{"ParentFilter", 2, "SPINDLE", 1, "_PART", false}),
    [](const ::testing::TestParamInfo<ToolAgainstPartCase>& tested) { return std::string(tested.param.name); });

TEST_F(CollisionConfigurationTest, TheFirstNewRowCopiesTheSeedAndALaterOneStartsAtNone)
{
    // Set before open(), because with no stored pairs the first row is created during the opening
    // and takes its clearance from this default.
    simulo::set_option_default("CCD_ask_isv_collision_clearance", 0.75);
    // Without stored pairs the dialog opens creating the first.
    Velkor::UICOMP_list* list = open();
    ASSERT_EQ(list->ask_row_count(), 1);
    ASSERT_EQ(m_builder->GetPairs().size(), 1u);
    EXPECT_EQ(m_builder->GetPairs()[0]->GetCollisionClearance(), 0.75);
    EXPECT_TRUE(m_builder->GetPairs()[0]->GetCollisionEnable());
    EXPECT_FALSE(list->ask_add_button_sensitivity());
    // Add stays insensitive while a side is still "None". Both names have to be chosen before
    // another row can be added.
    user_sets(0, "m_firstObjectGroup", "Name", "SPINDLE");
    user_sets(0, "m_secondObjectGroup", "Name", "FIXTURE");
    EXPECT_TRUE(list->ask_add_button_sensitivity());
    ASSERT_TRUE(list->user_add());
    ASSERT_EQ(m_builder->GetPairs().size(), 2u);
    EXPECT_EQ(m_builder->GetPairs()[1]->GetPosition(), 2);
    // The new row does not take over "SPINDLE" from the row above it. It is incomplete again,
    // which is why Add turns insensitive once more.
    EXPECT_EQ(m_builder->GetPairs()[1]->GetFirstName(), "None");
    EXPECT_FALSE(list->ask_add_button_sensitivity());
}

TEST_F(CollisionConfigurationTest, AnotherKindOfDataObjectIsRefusedNamingTheClass)
{
    auto* other =
        host_create<Velkor::CamBuilder::SimulationOptionsBuilder>("Velkor::CamBuilder::SimulationOptionsBuilder");
    try {
        frameset::Session session("Velkor::CamUI::CollisionConfiguration", other);
        FAIL() << "the dialog took another builder";
    } catch (const Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 3775002);
        EXPECT_STREQ(error.what(), "Velkor::CamUI::CollisionConfiguration class received no builder object "
                                   "(Velkor::CamBuilder::SimulationOptionsBuilder).");
    }
    // The refused object never became the data of a dialog, so the test still has to delete it.
    // The fixture's own builder is handled by TearDown.
    OM_delete_object(other);
}

// ---- simulation debug options ---------------------------------------------------------------

class SimKimDebugOptionsTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_configurator = host_create<Velkor::Sim::KinematicConfigurator>("Velkor::Sim::KinematicConfigurator");
    }

    void TearDown() override
    {
        // Closing the dialog still commits to the debug builder, which is reached through the
        // configurator, so the session must end before the configurator is deleted.
        m_session.reset();
        OM_delete_object(m_configurator);
        HostTest::TearDown();
    }

    SimKimDebugOptions* open()
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::SimKimDebugOptions", m_configurator);
        return static_cast<SimKimDebugOptions*>(m_session->dialog());
    }

    // Asks the configurator each time and keeps no pointer, so the tests check the builder that
    // the configurator currently holds.
    Velkor::CamBuilder::SimDebugBuilder* builder() { return m_configurator->GetDebugBuilder(); }

    Velkor::Sim::KinematicConfigurator* m_configurator = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(SimKimDebugOptionsTest, TheDebugBlockEditsTheConfiguratorsBuilderWithoutTheZepEvent)
{
    // Set before opening, so that the dialog finds the driver type in place when its widgets are
    // laid out.
    builder()->SetDriverType(1);
    SimKimDebugOptions* dialog = open();
    EXPECT_EQ(standin::count("JAM:SIM.KinematicConfigurator 33"), 1u);
    // The dialog must work on the configurator's own builder. With a copy, the trace flag checked
    // at the end would not arrive there.
    EXPECT_EQ(dialog->GetBuilder(), builder());
    EXPECT_STREQ(dialog->ask_title(), "Simulation Debug Options");
    EXPECT_STREQ(dialog->ask_cue(), "Specify options for simulation debug");
    EXPECT_TRUE(dialog->restores_properties());
    EXPECT_TRUE(m_session->options().favorite_menu_disabled());
    auto* block = attribute_member<SimDebug*>(dialog, "m_simDebug");
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(attribute_member<Velkor::UICOMP*>(block, "m_displayZepEvent")->is_visible());
    // These two are checked along with the hidden one to show that a single widget was hidden and
    // not the block as a whole.
    EXPECT_TRUE(attribute_member<Velkor::UICOMP*>(block, "m_showPartAndTipJunctions")->is_visible());
    EXPECT_TRUE(attribute_member<Velkor::UICOMP*>(block, "m_traceVcr")->is_visible());
    auto* trace = attribute_member<Velkor::UICOMP_toggle*>(block, "m_traceVcr");
    std::string why;
    ASSERT_TRUE(frameset::user_sets(trace, "1", why)) << why;
    m_session->deliver(trace);
    // The toggle reaches the builder on delivery, without waiting for OK. The trace of m_traceVcr
    // is flag 1.
    EXPECT_TRUE(builder()->GetTraceFlag(1));
}

// The configurator keeps what was switched while the dialog was open, however it closes.
TEST_F(SimKimDebugOptionsTest, CancelStillCommitsTheBuilderOnce)
{
    for (const bool ok : {false, true}) {
        // Read anew in each round, because the same builder serves both rounds and its count keeps
        // growing.
        const int commits = builder()->commits();
        open();
        if (ok)
            m_session->ok();
        else
            m_session->cancel();
        // The session is destroyed before counting, so a second commit made while the dialog is
        // torn down would be counted too and fail the test.
        m_session.reset();
        EXPECT_EQ(builder()->commits(), commits + 1) << (ok ? "OK" : "Cancel");
    }
    // Closing the dialog twice has not deleted the builder; it still belongs to the configurator.
    EXPECT_TRUE(OM::registry::is_live(builder()));
}

TEST_F(SimKimDebugOptionsTest, ARefusedDebugBuilderLeavesTheDialogWithoutBlock)
{
    // A nonzero answer makes the configurator refuse its debug builder. The dialog must still
    // open, with neither a builder nor a block.
    m_configurator->set_debug_builder_answer(5);
    SimKimDebugOptions* dialog = open();
    EXPECT_EQ(dialog->GetBuilder(), nullptr);
    EXPECT_EQ(attribute_member<SimDebug*>(dialog, "m_simDebug"), nullptr);
    m_session.reset();
    // Closing normally commits once, as the test above shows. Here there is no builder, so the
    // close has to pass without a commit.
    EXPECT_EQ(standin::count("SimDebugBuilder::CommitTo"), 0u);
}

} // namespace Velkor::CamUI
