/*
 * Opens the centerline drilling dialog on a builder held by the fixture and checks the traffic
 * both ways: builder properties decide which widgets show and what they hold, and simulated user
 * input has to reach the builder. The usual order is to set the builder up, open the dialog with a
 * list of item ids, then drive it through user_sets, deliver or idle. Table tests open a fresh
 * dialog for each row. Calls and commits are checked through a log that keeps growing during a
 * test, so several checks compare with a count taken just before the action.
 */
#include <memory>
#include <string>
#include <vector>

#include "DialogFixture.hxx"
#include "JournalLog.hxx"
#include "artisan/CenterlineDrillIncrementBuilder.hxx"
#include "artisan/CenterlineDrillTurningBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "kernos/Memory.hxx"
#include "lathedlg/TurningOperationCalls.hxx"
#include "machina/Turning.hxx"
#include "scribe/Journal.hxx"
#include "turning/CamUI_CenterlineDrillTurning.hxx"
#include "turning/CamUI_CenterlineDrillVariableIncrementList.hxx"
#include "vellum/Entities.hxx"

namespace Velkor::CamUI {

namespace {
namespace CDT = Velkor::CamBuilder;
using Dialog = CenterlineDrillTurning;
}

// Holds the builder, the item list and the means to reopen the dialog. The session and the data
// and parameter objects come from DialogTest. Nothing in this class deletes m_drill, which is a
// plain pointer to what useParameterObject returned.
class CenterlineDrillTurningTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        m_drill = useParameterObject<CDT::CenterlineDrillTurningBuilder>(
            "Velkor::CamBuilder::CenterlineDrillTurningBuilder", "CENTERLINE_DRILLING_1", "CENTERLINE_DRILLING",
            "Centerline Drilling", "Velkor::TCDOPR");
    }

    // Replaces the running session with a new dialog on exactly the given ids, in the given order.
    // The returned pointer belongs to the new session, so dialog and widget pointers from an
    // earlier call must not be used after this one.
    Dialog* open(std::initializer_list<int> codes)
    {
        // The session goes before the list is replaced, so the old list is not destroyed while a
        // dialog opened on it still exists.
        m_session.reset();
        m_items = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
        for (int code : codes)
            m_items->add(code);
        DialogTest::open(*m_items, "Velkor::CamUI::CenterlineDrillTurning");
        return dialog();
    }

    // Valid only after open(): the session pointer is followed without a test and the cast is
    // unchecked.
    Dialog* dialog() const { return static_cast<Dialog*>(m_session->dialog()); }

    // Enters the text as a user would, then delivers the widget's event so that the dialog reacts
    // before this returns. A refused text fails the assertion, which leaves only this helper: the
    // event is not delivered, but the calling test runs on.
    void user_sets(Velkor::UICOMP* widget, const std::string& text)
    {
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
        m_session->deliver(widget);
    }

    // Sets the three choices that together decide the chip removal and retract widgets. Cycle 0 is
    // drill, 1 deep, 2 break chip, 3 tap and 5 bore; output 0 is a machine cycle and 1 simulated;
    // increment 0 is constant and 1 variable. The tests call it before open().
    void setOptions(int cycle, int output, int increment)
    {
        m_drill->SetProperty("centerline_cycle", cycle);
        m_drill->SetProperty("output_option", output);
        m_drill->SetProperty("chip_removal_increment_type", increment);
    }

    // A null widget counts as hidden, so a row expecting false passes whether the dialog made the
    // widget or not.
    static bool shown(const Velkor::UICOMP* widget) { return widget && widget->is_visible(); }

    CDT::CenterlineDrillTurningBuilder* m_drill = nullptr;
    // The list the current session was opened on; open() replaces it together with the session.
    std::unique_ptr<ItemList> m_items;
};

// Used where a test needs widgets of many items in one dialog. Ids 7 and 10 are not in it. At
// namespace scope the array behind the list lives for the whole program, so passing the list by
// value to open() is enough.
constexpr std::initializer_list<int> CenterlineDrillAllItems = {1, 2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14, 15, 16};

TEST_F(CenterlineDrillTurningTest, CycleOutputAndIncrementTypeShowTheirWidgets)
{
    // Three inputs, then the expected state. In these rows output 1 goes with the engage distance
    // and the retract type, output 0 with the centerline retract distance. The final retract
    // distance is expected hidden in every row, even where its type is shown.
    const struct {
        int cycle, output, increment;
        bool spindleStop, chipRemoval, constant, list, reposition;
        const char* distanceLabel;
        bool steps, engage, retract, finalRetract, centerlineRetract;
    } cases[] = {
        // Tap simulated: no spindle stop, chip removal or steps; engage and Retract shown.
        {3, 1, 0, false, false, false, false, false, nullptr, false, true, true, false, false},
        // Deep as a machine cycle: the steps and the operation's retract distance only.
        {1, 0, 0, false, false, false, false, false, nullptr, true, false, false, false, true},
        // Break chip simulated with variable increments: the list, "Departure Distance".
        {2, 1, 1, true, true, false, true, false, "Departure Distance", false, true, true, false, false},
        // Deep simulated with constant increments: reposition shown, "Safe Distance".
        {1, 1, 0, true, true, true, false, true, "Safe Distance", false, true, true, false, false},
        // Bore simulated stops the spindle; drilling as a machine cycle does not.
        {5, 1, 0, true, false, false, false, false, nullptr, false, true, true, false, false},
        {0, 0, 0, false, false, false, false, false, nullptr, false, false, false, false, true},
    };
    for (const auto& c : cases) {
        setOptions(c.cycle, c.output, c.increment);
        Dialog* d = open(CenterlineDrillAllItems);
        const std::string at = "cycle " + std::to_string(c.cycle) + " output " + std::to_string(c.output) +
                               " increments " + std::to_string(c.increment);
        EXPECT_EQ(shown(d->GetSpindleStop()), c.spindleStop) << at;
        EXPECT_EQ(shown(d->GetChipRemovalGroup()), c.chipRemoval) << at;
        // The inner widgets are compared only while their group is shown, which is why rows
        // without chip removal can carry a null label.
        if (c.chipRemoval) {
            EXPECT_EQ(shown(d->GetConstantIncrement()), c.constant) << at;
            EXPECT_EQ(shown(d->GetVariableIncrementList()), c.list) << at;
            EXPECT_EQ(shown(d->GetRepositionDistance()), c.reposition) << at;
            EXPECT_STREQ(d->GetSafeOrDepartureDistance()->GetDoubleValue()->ask_label(), c.distanceLabel) << at;
        }
        EXPECT_EQ(shown(d->GetStepGroup()), c.steps) << at;
        EXPECT_EQ(shown(d->GetEngageDistance()), c.engage) << at;
        EXPECT_EQ(shown(d->GetFinalRetractType()), c.retract) << at;
        EXPECT_EQ(shown(d->GetFinalRetractDistance()), c.finalRetract) << at;
        EXPECT_EQ(shown(d->GetCenterlineRetractDistance()), c.centerlineRetract) << at;
    }
}

// Opens item 6 once for each pair of depth option and break-through flag and compares eight
// widgets with the row's flags.
TEST_F(CenterlineDrillTurningTest, TheDepthOptionAndBreakThroughShowTheDepthWidgets)
{
    // Distance, end point, Diameter, cross Distance, Angle, circle, Break Through, its Distance.
    const struct {
        int option;
        bool breakThrough;
        bool shown[8];
    } cases[] = {
        {0, false, {true, false, false, false, false, false, true, false}},
        {0, true, {true, false, false, false, false, false, true, true}},
        {1, true, {false, true, false, false, false, false, true, true}},
        {2, false, {false, false, true, true, true, false, true, false}},
        {3, true, {false, false, false, false, false, true, true, true}},
        {4, true, {true, false, false, false, false, false, false, false}},
        {5, true, {false, false, true, false, false, false, false, false}},
    };
    // Break-through alone does not decide its widgets: options 4 and 5 hide both the flag and the
    // distance although break_through is true. With option 0, turning it on changes only the last
    // flag, from false to true.
    for (const auto& c : cases) {
        m_drill->SetProperty("depth_option", c.option);
        m_drill->SetProperty("break_through", c.breakThrough);
        Dialog* d = open({6});
        // The order must match the flags in the table, because the loop pairs them by index: 5 is
        // the circle, 6 the break-through flag and 7 its distance.
        const Velkor::UICOMP* widgets[] = {d->GetDepthDistance(),     d->GetEndPoint(),
                                           d->GetCrossHoleDiameter(), d->GetCrossHoleDistance(),
                                           d->GetCrossHoleAngle(),    d->GetCrossHoleCircle(),
                                           d->GetBreakThroughFlag(),  d->GetBreakThroughDistance()};
        for (int at = 0; at < 8; ++at)
            EXPECT_EQ(shown(widgets[at]), c.shown[at]) << "option " << c.option << " widget " << at;
    }
}

// A point keeps only its x; y becomes the drilling radius and z becomes 0. The automatic start
// (40, 12, 7) gives (40, 0, 0) on the centreline and (40, 5, 0) off it, and the end point (-30, 9,
// 4) gives (-30, 5, 0) off it.
TEST_F(CenterlineDrillTurningTest, ThePointsStartOnOrOffTheCentrelineInSpindleCoordinates)
{
    const double autoStart[3] = {40, 12, 7};
    const double end[3] = {-30, 9, 4};
    m_drill->SetAutoStartPoint(blocks::make_point(autoStart, 3, false));
    const struct {
        int location;
        bool withEnd;
        double radius;
        double endX;
    } cases[] = {{0, false, 0.0, 40}, {1, false, 5.0, 40}, {1, true, 5.0, -30}};
    for (const auto& c : cases) {
        m_drill->SetProperty("drilling_location", c.location);
        // The distance of 5 is set in every row, also for location 0, where the expected radius of
        // 0 shows that it is ignored.
        m_drill->GetOffCenterDistBuilder()->SetValue(5.0);
        // Tag 0 means no end point; the depth field is then expected at the start's x of 40.
        m_drill->SetEndPoint(c.withEnd ? blocks::make_point(end, 3, false) : 0);
        Dialog* d = open({5, 6, 8});
        const double* start = d->GetStartPositionSpecifyPoint()->GetOrigin();
        const double* depth = d->GetEndPoint()->GetOrigin();
        EXPECT_DOUBLE_EQ(start[0], 40);
        EXPECT_DOUBLE_EQ(start[1], c.radius);
        EXPECT_DOUBLE_EQ(start[2], 0);
        EXPECT_DOUBLE_EQ(depth[0], c.endX);
        EXPECT_DOUBLE_EQ(depth[1], c.radius);
        EXPECT_DOUBLE_EQ(depth[2], 0);
    }
    // Without an automatic start point both start on the spindle's origin.
    m_drill->SetAutoStartPoint(0);
    m_drill->SetEndPoint(0);
    // The last row left location 1 and a distance of 5 on the builder, while the expected y of 0
    // belongs to location 0.
    m_drill->SetProperty("drilling_location", 0);
    Dialog* d = open({5});
    const double* start = d->GetStartPositionSpecifyPoint()->GetOrigin();
    EXPECT_DOUBLE_EQ(start[0], 0);
    EXPECT_DOUBLE_EQ(start[1], 0);
}

// Walks one increment builder through a chain of single changes. Its skip flag is the opposite of
// being in use: cycle 2, output 1, increment 1 validates, and each change away from that state
// must set the flag until the choice is put back.
TEST_F(CenterlineDrillTurningTest, TheIncrementsAreValidatedOnCommitOnlyWhileInUse)
{
    setOptions(2, 1, 1);
    Dialog* d = open({4, 11});
    // The same object is asked after every step, so the dialog has to change the flag on it in
    // place.
    CDT::CenterlineDrillVariableIncrementBuilder* increments = m_drill->FindVariableIncrementBuilder();
    ASSERT_NE(increments, nullptr);
    EXPECT_FALSE(increments->GetSkipValidationOnCommit());
    user_sets(d->GetIncrementType(), "##18Constant");
    EXPECT_EQ(m_drill->GetIncrementType(), 0);
    EXPECT_TRUE(increments->GetSkipValidationOnCommit());
    user_sets(d->GetIncrementType(), "##02Variable");
    EXPECT_FALSE(increments->GetSkipValidationOnCommit());
    // A tap cycle or a machine cycle puts the increments out of use; back in use with break chip simulated.
    user_sets(d->GetCycle(), "Tap");
    EXPECT_TRUE(increments->GetSkipValidationOnCommit());
    user_sets(d->GetCycle(), "Drill, Break Chip");
    EXPECT_FALSE(increments->GetSkipValidationOnCommit());
    user_sets(d->GetOutputOption(), "Machine Cycle");
    EXPECT_TRUE(increments->GetSkipValidationOnCommit());
    // The static rule, checked without a dialog: cycle 1 or 2, output 1 and increment 1 must all
    // hold. Starting from 2, 1, 1, changing the cycle to 0 or 3, the output to 0 or the increment
    // to 0 ends validation.
    const struct {
        int cycle, output, increment;
        bool validated;
    } rule[] = {{1, 1, 1, true}, {2, 1, 1, true}, {0, 1, 1, false}, {3, 1, 1, false}, {2, 0, 1, false},
                {2, 1, 0, false}};
    for (const auto& r : rule)
        EXPECT_EQ(Dialog::ValidatesVariableIncrements(r.cycle, r.output, r.increment), r.validated) << r.cycle;
}

// Each choice must cause exactly one commit. The skip flag is read once the event is over, so
// these checks cover its return to false, after a successful commit and after a refused one.
TEST_F(CenterlineDrillTurningTest, ChoicesThatChangeThePathCommitSkippingValidationAndRestoreTheFlag)
{
    setOptions(2, 1, 0);
    Dialog* d = open(CenterlineDrillAllItems);
    // The rows share one dialog, so their order counts. Output starts as simulated and has to move
    // to the machine cycle before "Simulated" is a change, and the final retract type, which is
    // shown for simulated output, comes after that.
    const struct {
        Velkor::UICOMP* widget;
        const char* value;
    } choices[] = {{d->GetReverseDirection(), "1"},  {d->GetCycle(), "Drill, Deep"},
                   {d->GetOutputOption(), "Machine Cycle"}, {d->GetOutputOption(), "Simulated"},
                   {d->GetFinalRetractType(), "Manual"}};
    for (const auto& c : choices) {
        const std::size_t commits = standin::count("JAM:Builder 1");
        user_sets(c.widget, c.value);
        EXPECT_EQ(standin::count("JAM:Builder 1"), commits + 1) << c.value;
        EXPECT_FALSE(m_drill->GetSkipValidationOnCommit()) << c.value;
    }
    EXPECT_TRUE(m_drill->GetReverseDirection());
    EXPECT_EQ(m_drill->GetCycle(), 1);
    EXPECT_EQ(m_drill->GetFinalRetractType(), 1);
    // A refused commit is reported and leaves validation on.
    scribe::refuse("Builder", 1, 1576033, 1);
    const std::size_t reports = standin::count("UIFW::error");
    user_sets(d->GetCycle(), "Bore");
    EXPECT_EQ(standin::count("UIFW::error"), reports + 1);
    EXPECT_FALSE(m_drill->GetSkipValidationOnCommit());
}

// The button commits the builder first and draws afterwards, once per press: two presses give two
// commits and two drawings.
TEST_F(CenterlineDrillTurningTest, DisplayStartAndEndCommitsAndDrawsOnTheLegacyObjectOfTheEvent)
{
    Dialog* d = open({16, 9});
    // Taken after opening, so objects made while the dialog was built do not count.
    const std::size_t legacyObjects = standin::count("UI_CAM_create_ui_obj");
    m_session->deliver(d->GetDisplayStartEnd());
    m_session->deliver(d->GetDisplayStartEnd());
    EXPECT_EQ(standin::count("UI_TCDOPR_display_start_and_end_point"), 2u);
    EXPECT_EQ(standin::count("JAM:Builder 1"), 2u);
    EXPECT_FALSE(m_drill->GetSkipValidationOnCommit());
    // Every event makes the legacy object it draws on afresh, in the dialog's pool.
    user_sets(d->GetReverseDirection(), "1");
    // Two presses and one change of direction make three objects.
    EXPECT_EQ(standin::count("UI_CAM_create_ui_obj"), legacyObjects + 3);
    // Nothing is drawn for a parameter object the builder did not take.
    scribe::refuse("Builder", 1, 1576033, 1);
    m_session->deliver(d->GetDisplayStartEnd());
    // The refused commit ends the event before the drawing, so the count stays at 2.
    EXPECT_EQ(standin::count("UI_TCDOPR_display_start_and_end_point"), 2u);
    EXPECT_FALSE(m_drill->GetSkipValidationOnCommit());
}

// A pick reaches the builder when the session goes idle, so idle() has to follow each user_select
// before the builder is asked.
TEST_F(CenterlineDrillTurningTest, APickedCircleGoesToTheBuilderOnceAndAnEmptiedSelectionKeepsIt)
{
    m_drill->SetProperty("depth_option", 3);
    const Velkor::OM::tag_t first = vellum::make_entity("HOLE_A", 5, 0);
    const Velkor::OM::tag_t second = vellum::make_entity("HOLE_B", 5, 0);
    Dialog* d = open({6});
    Velkor::UICOMP_selection* circle = d->GetCrossHoleCircle();
    std::string why;
    ASSERT_TRUE(circle->user_select(first, why)) << why;
    m_session->idle();
    EXPECT_EQ(m_drill->GetCrossHoleCircle(), first);
    // The journal must hold a single call, made on this builder with the picked circle's tag and
    // answered with 0.
    EXPECT_EQ(journal_log::journal_answers("CAM.CenterlineDrillTurningBuilder", 22),
              (std::vector<std::string>{journal_log::tag(m_drill) + ", " + std::to_string(first) + " -> 0"}));
    // The circle the builder holds again, then none: nothing written.
    ASSERT_TRUE(circle->user_select(first, why)) << why;
    m_session->idle();
    ASSERT_TRUE(circle->user_select(0, why)) << why;
    m_session->idle();
    // Both later selections went through idle(), so a count still at 1 means the dialog saw them
    // and wrote nothing.
    EXPECT_EQ(standin::count("JAM:CAM.CenterlineDrillTurningBuilder 22"), 1u);
    EXPECT_EQ(m_drill->GetCrossHoleCircle(), first);
    // Opened again, the selection holds the builder's circle and a new one replaces it.
    d = open({6});
    // Read from a new dialog, so the circle can only have come from the builder.
    EXPECT_EQ(d->GetCrossHoleCircle()->flatten(), std::vector<Velkor::OM::tag_t>{first});
    ASSERT_TRUE(d->GetCrossHoleCircle()->user_select(second, why)) << why;
    m_session->idle();
    EXPECT_EQ(m_drill->GetCrossHoleCircle(), second);
    // A refused circle leaves the selection on the one the builder keeps.
    scribe::refuse("CAM.CenterlineDrillTurningBuilder", 22, 31, 1);
    ASSERT_TRUE(d->GetCrossHoleCircle()->user_select(first, why)) << why;
    m_session->idle();
    EXPECT_EQ(m_drill->GetCrossHoleCircle(), second);
    EXPECT_EQ(d->GetCrossHoleCircle()->flatten(), std::vector<Velkor::OM::tag_t>{second});
}

// The start field opens on the automatic start: once "Specify" is chosen
// that is the point OK sends; a point the builder holds is kept.
TEST_F(CenterlineDrillTurningTest, ASpecifiedStartShownButNotPickedReachesTheBuilder)
{
    const double autoStart[3] = {40, 12, 7};
    const Velkor::OM::tag_t automatic = blocks::make_point(autoStart, 3, false);
    m_drill->SetAutoStartPoint(automatic);
    Dialog* d = open({5});
    // Showing the automatic start in the field writes nothing; the builder has no point until the
    // mode changes.
    EXPECT_EQ(m_drill->GetStartPositionPoint(), 0u);
    user_sets(d->GetStartPositionMode(), "Specify");
    EXPECT_EQ(m_drill->GetStartPositionPoint(), automatic);

    const double own[3] = {25, 0, 0};
    const Velkor::OM::tag_t held = blocks::make_point(own, 3, false);
    // The mode is still "Specify" here, so the next opening would be free to send the automatic
    // start if a held point did not take precedence.
    m_drill->SetProperty("start_position_point", static_cast<int>(held));
    open({5});
    EXPECT_EQ(m_drill->GetStartPositionPoint(), held);

    // Opened on "Specify" without a point of its own: Cancel leaves the
    // builder without one, OK sends the shown one.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        // Both properties are set again in each pass, so the OK pass starts from a builder without
        // a point, as the Cancel pass did.
        m_drill->SetProperty("start_position_point", 0);
        m_drill->SetProperty("start_position", 1);
        open({5});
        EXPECT_EQ(m_drill->GetStartPositionPoint(), 0u) << "nothing written while opening";
        if (ok) {
            ASSERT_TRUE(m_session->ok());
        } else {
            m_session->cancel();
        }
        EXPECT_EQ(m_drill->GetStartPositionPoint(), ok ? automatic : 0u);
    }
}

// A choice that calls for a pick moves the focus to the field that takes it: the start point, the
// end point or the cross hole circle. Shoulder depth has no such field and leaves the focus alone.
TEST_F(CenterlineDrillTurningTest, StartSpecifyAndDepthChoicesMoveTheFocus)
{
    Dialog* d = open({5, 6});
    std::size_t before = standin::count("UIFW::SetFocus");
    user_sets(d->GetStartPositionMode(), "Specify");
    // A fatal check, because the next line reads the last entry of the call list and needs one to
    // be there.
    ASSERT_EQ(standin::count("UIFW::SetFocus"), before + 1);
    EXPECT_EQ(standin::calls("UIFW::SetFocus").back().args, standin::args(d->GetStartPositionSpecifyPoint()));
    EXPECT_TRUE(d->GetStartPositionSpecifyPoint()->is_visible());
    user_sets(d->GetDepthOption(), "##05End Point");
    EXPECT_EQ(standin::calls("UIFW::SetFocus").back().args, standin::args(d->GetEndPoint()));
    user_sets(d->GetDepthOption(), "Cross Hole");
    EXPECT_EQ(standin::calls("UIFW::SetFocus").back().args, standin::args(d->GetCrossHoleCircle()));
    before = standin::count("UIFW::SetFocus");
    user_sets(d->GetDepthOption(), "Shoulder Depth");
    EXPECT_EQ(standin::count("UIFW::SetFocus"), before);
}

TEST_F(CenterlineDrillTurningTest, TheNonCuttingMovesRunTheirListOnTheDialogsBuilder)
{
    // Compared element by element, so order matters. The codes fall into three runs, each starting
    // 1010, 1020 and ending 1015, 1011, with 1017 and 1018 around every item id inside.
    const std::vector<int> codes = {1010, 1020, 1017, 5013, 1018, 1015, 1011,
                                    1010, 1020, 1017, 5001, 1018, 1017, 5002, 1018, 1017, 5003, 1018, 1017, 5004, 1018,
                                    1015, 1011,
                                    1010, 1020, 1017, 5005, 1018, 1017, 5006, 1018, 1017, 5007, 1018, 1015, 1011};
    EXPECT_EQ(Dialog::NonCuttingItems().Codes(), codes);
    Dialog* d = open({6027});
    const std::size_t runs = standin::count("UI_CAM_run_component_dialog");
    ASSERT_NE(d->GetNonCuttingButton(), nullptr);
    m_session->deliver(d->GetNonCuttingButton());
    EXPECT_EQ(standin::count("UI_CAM_run_component_dialog"), runs + 1);
}

TEST_F(CenterlineDrillTurningTest, WithoutABuilderTheDialogAsksTheOperationCollectionForOne)
{
    // The data object from the fixture already carries a builder, so it is replaced by one created
    // with none. The parameter object is kept and handed to the new one, and m_data must point at
    // the replacement before open() runs.
    OM_delete_object(m_data);
    m_data = CstdBuilderDataObjectFactory::Create(nullptr);
    m_data->SetParamObject(m_param);
    m_data->SetTitle("Centerline Drilling");
    Dialog* d = open({4, 6});
    ASSERT_EQ(standin::count("JAM:CAM.OperationCollection 25"), 1u);
    auto* made = static_cast<CDT::CenterlineDrillTurningBuilder*>(d->GetBuilder());
    // The cast above is unchecked, so the class is confirmed before anything is called on the new
    // builder.
    ASSERT_TRUE(IsA(made, Velkor::CamBuilder::CenterlineDrillTurningBuilderClassId));
    // The increments are made once, for the dialog's list, and go with the builder.
    CDT::CenterlineDrillVariableIncrementBuilder* increments = made->FindVariableIncrementBuilder();
    ASSERT_NE(increments, nullptr);
    // Find was asked first, so its object existed before this call; Get has to return that one and
    // not make a second.
    EXPECT_EQ(made->GetVariableIncrementBuilder(), increments);
    EXPECT_EQ(d->GetVariableIncrementList()->IncrementBuilder(), increments);
}

TEST_F(CenterlineDrillTurningTest, ItemSixHoldsNineWidgetsAndOtherIdsGoToTheBase)
{
    Dialog* d = open({6, 13, 2, 16, 6027});
    EXPECT_EQ(d->GetComponentCount(6), 9);
    EXPECT_EQ(d->GetComponentCount(13), 3);
    EXPECT_EQ(d->GetComponentCount(2), 2);
    EXPECT_EQ(d->GetComponentCount(16), 1);
    Velkor::UICOMP** components = nullptr;
    int count = 0;
    // The array is handed over to the caller, who releases it with SM_free. Positions are one
    // higher than in the depth test's widget array: the circle is at 6 instead of 5, the
    // break-through distance at 8 instead of 7.
    d->GetComponents(6, 0, &components, &count);
    ASSERT_EQ(count, 9);
    EXPECT_EQ(components[6], d->GetCrossHoleCircle());
    EXPECT_EQ(components[8], d->GetBreakThroughDistance());
    SM_free(components);
    // An item the list does not hold has nothing to place.
    EXPECT_EQ(d->GetComponentCount(5), 0);
    EXPECT_EQ(d->GetComponentCount(6027), 1);
}

} // namespace Velkor::CamUI
