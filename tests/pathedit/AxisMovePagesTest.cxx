// The move pages along the machine axes, along the MCS axes, along the tool
// axis and normal to it: what each shows from its own move builder, what
// reaches that builder, the rotary rule of the machine axes, and pages whose
// builder the move collection refused.
#include "JournalLog.hxx"
#include "MovePageFixture.hxx"

#include <functional>
#include <string>
#include <vector>

#include "artisan/MoveBuilder.hxx"
#include "artisan/MovePageBuilders.hxx"
#include "artisan/RoundPointBuilder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "blocks/Directions.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "machina/Operation.hxx"
#include "machina/ToolPath.hxx"
#include "navis/DataObject.hxx"
#include "pathedit/CamUI_AlongMachineAxisMove.hxx"
#include "pathedit/CamUI_AlongMcsAxisMove.hxx"
#include "pathedit/CamUI_AlongToolAxisMove.hxx"
#include "pathedit/CamUI_NormalToToolAxisMove.hxx"
#include "pathedit/CamUI_RoundPoint.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

// The tests open pages by these class names, and those that cover all the move pages loop over the
// four of them.
constexpr const char* MachineAxesPage = "Velkor::CamUI::AlongMachineAxisMove";
constexpr const char* McsAxesPage = "Velkor::CamUI::AlongMcsAxisMove";
constexpr const char* ToolAxisPage = "Velkor::CamUI::AlongToolAxisMove";
constexpr const char* NormalPage = "Velkor::CamUI::NormalToToolAxisMove";

using Declare = std::function<void(Velkor::CamBuilder::MoveBuilder*)>;

// The builder holds these values before the page opens.
Declare Holding(std::vector<std::pair<const char*, double>> values)
{
    // The values are captured by copy, because the function is called later, when the page's move
    // builder is made and the caller's list is gone.
    return [values](Velkor::CamBuilder::MoveBuilder* builder) {
        for (const auto& [property, value] : values) {
            // The list carries doubles only, while some properties are integers. The type the
            // builder already holds decides: "xOutput" with 1 is written as the integer 1, "bAxis"
            // with 45.0 stays a double.
            if (std::holds_alternative<int>(builder->GetProperty(property)))
                builder->SetProperty(property, static_cast<int>(value));
            else
                builder->SetProperty(property, value);
        }
    };
}

// The three tables share one index with the builder's GetOutput and GetAxis: 0 to 2 are X, Y and
// Z, 3 to 5 are A, B and C. Index 4 gives m_bOutput, m_bAxis and bOutput, so a change of order has
// to be made in all of them.
const char* const OutputMembers[] = {"m_xOutput", "m_yOutput", "m_zOutput", "m_aOutput", "m_bOutput", "m_cOutput"};
const char* const AxisMembers[] = {"m_xAxis", "m_yAxis", "m_zAxis", "m_aAxis", "m_bAxis", "m_cAxis"};
const char* const OutputProperties[] = {"xOutput", "yOutput", "zOutput", "aOutput", "bOutput", "cOutput"};

} // namespace

class AxisMovePagesTest : public MovePageTestBase {
protected:
    void TearDown() override
    {
        // The session goes first, so that open pages end while their builders still exist. The
        // declared function is not part of the fixture and would otherwise reach the next test's
        // builders, so it is cleared before the base tears down the rest.
        m_session.reset();
        artisan::declare_move_builders(nullptr);
        MovePageTestBase::TearDown();
    }

    // Pages opened from now on edit `edited` (none: they make a new move).
    void use_command(Velkor::Cam::ISubop* edited)
    {
        // Things are taken down in the reverse of the order they were made: the pages, then the
        // data object, then the command that the data object was made on. The new ones are built
        // in the opposite direction, command first.
        m_session.reset();
        OM_delete_object(m_data);
        OM_delete_object(m_command);
        m_command = Velkor::CamBuilder::SubopMoveBuilderFactory::Create(m_container, edited);
        // m_builder and m_command are two names for one object, which is why only one of them is
        // deleted above.
        m_builder = m_command;
        m_data = CstdBuilderDataObjectFactory::Create(m_command);
    }

    // The user's change as the host delivers it: the page's answer.
    template <class W, class V>
    Velkor::OM::UpdateResult user_changes(const char* member, V value)
    {
        // Setting the value changes the widget alone; the delivery makes the page react.
        // UpdateHandled means that the page took the event as its own, UpdateNotHandled that it
        // left the event to its base.
        W* changed = widget<W>(member);
        changed->set_value(value);
        return Velkor::UIFW_events::Deliver(changed);
    }

    std::vector<bool> rotary_sensitivity() const
    {
        // The order is A, B, C, the same as in the expected lists of the tests.
        return {widget<Velkor::UICOMP_toggle>("m_aOutput")->is_sensitive(),
                widget<Velkor::UICOMP_toggle>("m_bOutput")->is_sensitive(),
                widget<Velkor::UICOMP_toggle>("m_cOutput")->is_sensitive()};
    }

    std::vector<bool> axis_sensitivity() const
    {
        // The result has six entries in the order of AxisMembers, so it can be compared index by
        // index with the outputs a case holds.
        std::vector<bool> sensitive;
        for (const char* member : AxisMembers)
            sensitive.push_back(widget<Velkor::UICOMP_double>(member)->is_sensitive());
        return sensitive;
    }
};

// ---- machine axes -----------------------------------------------------------------------

// At first display the fields follow the builder's outputs and at most two
// rotary outputs can be on; an output the builder holds below 1 counts as
// off even where the bound toggle shows it on.
TEST_F(AxisMovePagesTest, MachineAxesFirstShowTheBuildersOutputsUnderTheRotaryRule)
{
    struct Case {
        std::vector<double> outputs; // X, Y, Z, A, B, C
        std::vector<bool> rotary;    // A, B, C toggles sensitive
    };
    // Once two rotary outputs are on, the remaining toggle is locked: {1, 0, 1} for A, B, C locks
    // B. With all three on, A and B win and C is locked. With one or none on, nothing is locked.
    // In the last case A is -1 and counts as off, so B and C are the two that are on and A is
    // locked.
    const Case cases[] = {
        {{1, 1, 1, 1, 1, 1}, {true, true, false}}, {{1, 1, 1, 1, 1, 0}, {true, true, false}},
        {{1, 0, 1, 1, 0, 1}, {true, false, true}}, {{0, 1, 0, 0, 1, 1}, {false, true, true}},
        {{1, 1, 1, 1, 0, 0}, {true, true, true}},  {{0, 0, 0, 0, 0, 0}, {true, true, true}},
        {{1, 1, 1, -1, 1, 1}, {false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.outputs));
        std::vector<std::pair<const char*, double>> held;
        std::vector<bool> fields;
        for (int axis = 0; axis < 6; ++axis) {
            held.emplace_back(OutputProperties[axis], c.outputs[axis]);
            // The expected field state follows from the held value alone: 1 makes the axis field
            // sensitive, while 0 and -1 do not.
            fields.push_back(c.outputs[axis] >= 1);
        }
        open_page(MachineAxesPage, Holding(held));
        EXPECT_EQ(rotary_sensitivity(), c.rotary);
        EXPECT_EQ(axis_sensitivity(), fields);
        // The rule concerns the rotary axes only, so the linear toggles stay usable in each case,
        // even with all six outputs on.
        for (const char* member : {"m_xOutput", "m_yOutput", "m_zOutput"})
            EXPECT_TRUE(widget<Velkor::UICOMP_toggle>(member)->is_sensitive()) << member;
    }
}

// After each toggle the rule runs on the toggles, the axis field follows its
// toggle, and the builder holds the output.
TEST_F(AxisMovePagesTest, MachineAxesFollowEachOutputToggle)
{
    // `axis` is an index into the shared tables, so 3, 4 and 5 are the toggles of A, B and C.
    // `rotary` is the sensitivity expected after the step.
    struct Step {
        int axis;
        bool on;
        std::vector<bool> rotary;
    };
    struct Case {
        std::vector<double> outputs; // A, B, C before the steps
        std::vector<Step> steps;
    };
    // In the first case A and B are on. Switching B off frees all three toggles, and switching C
    // on then locks B. The second case starts with none on: B alone locks nothing, B with C locks
    // A, and B off frees A again. The third holds all three on: A off leaves B and C on and locks
    // A, and switching off X changes nothing in that.
    const Case cases[] = {
        {{1, 1, 0}, {{4, false, {true, true, true}}, {5, true, {true, false, true}}}},
        {{0, 0, 0}, {{4, true, {true, true, true}}, {5, true, {false, true, true}}, {4, false, {true, true, true}}}},
        {{1, 1, 1}, {{3, false, {false, true, true}}, {0, false, {false, true, true}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.outputs));
        open_page(MachineAxesPage, Holding({{"aOutput", c.outputs[0]}, {"bOutput", c.outputs[1]},
                                            {"cOutput", c.outputs[2]}}));
        // The builder is fetched after the opening, because the page works on a move builder of
        // its own that is made with it.
        auto* builder = page_builder<Velkor::CamBuilder::AlongMachineAxisMoveBuilder>();
        ASSERT_NE(builder, nullptr);
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.axis);
            EXPECT_EQ(user_changes<Velkor::UICOMP_toggle>(OutputMembers[step.axis], step.on),
                      Velkor::OM::UpdateHandled);
            // The output is checked after each step, not only at the end, so a write that arrives
            // one step late is noticed.
            EXPECT_EQ(builder->GetOutput(step.axis), step.on ? 1 : 0);
            EXPECT_EQ(widget<Velkor::UICOMP_double>(AxisMembers[step.axis])->is_sensitive(), step.on);
            EXPECT_EQ(rotary_sensitivity(), step.rotary);
        }
    }
}

TEST_F(AxisMovePagesTest, MachineAxesShowTheirValuesInTwoGroupsAndWriteThemToTheBuilder)
{
    // The values are given for two axes in different groups, one rotary and one linear, and must
    // show in the fields of exactly those axes further down.
    Velkor::UICOMP* page = open_page(MachineAxesPage, Holding({{"bAxis", 45.0}, {"yAxis", -2.5}}));
    EXPECT_STREQ(page->ask_title(), "Machine Axes Move");
    EXPECT_STREQ(page->ask_cue(), "Specify distance along the machine axis");
    // The builder lists the definition groups and the Motion group.
    EXPECT_EQ(page->ask_num_dialog_items(), 3);
    auto* linear = widget<Velkor::UICOMP_group>("m_linearCoordGroup");
    auto* rotary = widget<Velkor::UICOMP_group>("m_rotaryCoordGroup");
    EXPECT_STREQ(linear->ask_label(), "Linear Coordinates");
    EXPECT_STREQ(rotary->ask_label(), "Rotary Coordinates");
    // The labels are collected group by group, so the comparison covers both the order within a
    // group and the group an axis belongs to. Each output toggle stands directly before the value
    // field it controls.
    std::vector<std::string> labels;
    for (auto* group : {linear, rotary})
        for (Velkor::UICOMP* member : group->ask_members())
            labels.push_back(member->ask_label());
    EXPECT_EQ(labels, (std::vector<std::string>{"X-axis Output", "Machine X-axis", "Y-axis Output", "Machine Y-axis",
                                                "Z-axis Output", "Machine Z-axis", "A-axis Output", "Machine A-axis",
                                                "B-axis Output", "Machine B-axis", "C-axis Output", "Machine C-axis"}));
    EXPECT_EQ(widget<Velkor::UICOMP_double>("m_bAxis")->ask_value(), 45.0);
    EXPECT_EQ(widget<Velkor::UICOMP_double>("m_yAxis")->ask_value(), -2.5);
    // The C axis has index 5 in the builder, so the value entered here is read back with
    // GetAxis(5).
    EXPECT_EQ(user_changes<Velkor::UICOMP_double>("m_cAxis", 30.0), Velkor::OM::UpdateHandled);
    EXPECT_EQ(page_builder<Velkor::CamBuilder::AlongMachineAxisMoveBuilder>()->GetAxis(5), 30.0);
    // A Motion event is the base's: written, but not the page's own.
    EXPECT_EQ(user_changes<Velkor::UICOMP_enum>("m_motionType", 2), Velkor::OM::UpdateNotHandled);
    // The builder's motion type is one above the list value: choice 2 arrives as 3, and on the MCS
    // page below choice 8 arrives as 9.
    EXPECT_EQ(page_builder<Velkor::CamBuilder::MoveBuilder>()->motion_type(), 3);
}

// ---- MCS axes -------------------------------------------------------------------------

TEST_F(AxisMovePagesTest, McsAxesShowCoordinatesAboveTheMotionGroupAndWriteTheBuilder)
{
    Velkor::UICOMP* page = open_page(McsAxesPage, Holding({{"zAxis", 12.0}}));
    EXPECT_STREQ(page->ask_title(), "Move along MCS Axis");
    EXPECT_STREQ(page->ask_cue(), "Specify distance along the MCS axis");
    // The two items are the Coordinates group and the Motion group.
    ASSERT_EQ(page->ask_num_dialog_items(), 2);
    // The position of a group is taken from the printed tree, where the group that stands higher
    // comes earlier in the text.
    const std::string shown = tree();
    const auto coordinates = shown.find("Velkor::UICOMP_group \"Coordinates\"");
    ASSERT_NE(coordinates, std::string::npos) << shown;
    EXPECT_LT(coordinates, shown.find("Velkor::UICOMP_group \"Motion\""));
    std::vector<std::string> labels;
    for (Velkor::UICOMP* member : widget<Velkor::UICOMP_group>("m_coordinatesGroup")->ask_members())
        labels.push_back(member->ask_label());
    EXPECT_EQ(labels, (std::vector<std::string>{"MCS X-axis", "MCS Y-axis", "MCS Z-axis"}));
    EXPECT_EQ(widget<Velkor::UICOMP_double>("m_zAxis")->ask_value(), 12.0);
    // A coordinate is the page's own field, so its change is answered as handled. The motion type
    // further down belongs to the base and is not.
    EXPECT_EQ(user_changes<Velkor::UICOMP_double>("m_xAxis", -4.0), Velkor::OM::UpdateHandled);
    EXPECT_EQ(page_builder<Velkor::CamBuilder::AlongMcsAxisMoveBuilder>()->GetAxis(0), -4.0);
    EXPECT_EQ(user_changes<Velkor::UICOMP_enum>("m_motionType", 8), Velkor::OM::UpdateNotHandled);
    // The journal is compared whole: the motion type is its only entry under this name, so the
    // coordinate written before it has left none.
    EXPECT_EQ(journal_log::journal("CAM.MoveBuilder"),
              (std::vector<std::string>{journal_log::call("CAM.MoveBuilder", 4, page->GetBuilder(), "9")}));
}

// ---- tool axis and normal to it ---------------------------------------------------------

TEST_F(AxisMovePagesTest, ToolAxisDistanceIsBoundAndItsSettingsAlwaysHoldTheRounding)
{
    // The container's extended settings must make no difference to this page, so both rounds
    // expect the same groups, labels and states.
    for (bool extended : {false, true}) {
        SCOPED_TRACE(extended);
        // The setting is made before the page opens, because the page puts its groups together at
        // that time.
        m_container->SetExtendedSettings(extended);
        Velkor::UICOMP* page = open_page(ToolAxisPage, Holding({{"distance", 7.5}}));
        auto* customized = static_cast<CustomizedMove*>(page);
        EXPECT_STREQ(page->ask_title(), "Distance Move");
        EXPECT_STREQ(page->ask_cue(), "Specify Distance");
        EXPECT_EQ(customized->GetComponentCount(CustomizedMove::DefinitionGroupItem), 1);
        EXPECT_EQ(customized->GetComponentCount(CustomizedMove::SettingsGroupItem), 1);
        // The three items are the definition, settings and Motion groups; the first two are asked
        // for by their codes above.
        EXPECT_EQ(page->ask_num_dialog_items(), 3);
        auto* settings = widget<Velkor::UICOMP_group>("m_settingsGroup");
        EXPECT_STREQ(settings->ask_label(), "Settings");
        // The settings group is there but starts collapsed.
        EXPECT_FALSE(settings->ask_expanded());
        EXPECT_STREQ(widget<Velkor::UICOMP_group>("m_definitionGroup")->ask_label(), "Move Definition");
        EXPECT_EQ(widget<Velkor::UICOMP_double>("m_distance")->ask_value(), 7.5);
        EXPECT_EQ(user_changes<Velkor::UICOMP_double>("m_distance", 3.0), Velkor::OM::UpdateHandled);
        EXPECT_EQ(page_builder<Velkor::CamBuilder::AlongToolAxisMoveBuilder>()->GetDistance(), 3.0);
    }
}

// The rounding menu, reached through its page, writes the page's round-point builder.
TEST_F(AxisMovePagesTest, RoundingOfEitherToolAxisPageWritesItsRoundPointBuilder)
{
    // Both pages keep their rounding in a RoundedMoveBuilder, so one loop can check them through
    // that common type.
    for (const char* page : {ToolAxisPage, NormalPage}) {
        SCOPED_TRACE(page);
        // The log is emptied in each round, because the journal is compared as a whole below and
        // entries of the first page would spoil the second comparison.
        standin::reset();
        open_page(page);
        auto* rounding = widget<RoundPoint>("m_roundPoint");
        ASSERT_NE(rounding, nullptr);
        // The rounding component is the only member of the settings group.
        EXPECT_EQ(widget<Velkor::UICOMP_group>("m_settingsGroup")->ask_members(),
                  (std::vector<Velkor::UICOMP*>{rounding}));
        Velkor::UICOMP_enum* menu = rounding->GetMenu();
        menu->set_value(3);
        // The menu sits inside the rounding component, and its event goes through the session, as
        // it would when the host delivers it.
        m_session->deliver(menu);
        Velkor::CamBuilder::RoundPointBuilder* held =
            page_builder<Velkor::CamBuilder::RoundedMoveBuilder>()->GetRoundPointBuilder();
        // Two writes are expected in this order: rounding is switched on by operation 2, then the
        // decimals are set by operation 4. The next test relies on this order when it refuses one
        // or the other.
        EXPECT_EQ(journal_log::journal("CAM.RoundPointBuilder"),
                  (std::vector<std::string>{journal_log::call("CAM.RoundPointBuilder", 2, held, "true"),
                                            journal_log::call("CAM.RoundPointBuilder", 4, held, "3")}));
        EXPECT_TRUE(held->GetRounding());
        EXPECT_EQ(held->GetDecimals(), 3);
    }
}

// Refused or raised at either write (rounding on, then the decimals), the
// menu shows what the round-point builder holds; a raise goes on to the host.
TEST_F(AxisMovePagesTest, ARefusedOrRaisedRoundingShowsWhatTheBuilderHolds)
{
    struct Case {
        int operation;
        scribe::Refusal how;
        bool roundingAfter;
    };
    // Refused at operation 2, nothing has been written and rounding stays off. Refused at
    // operation 4, rounding has already been switched on and is not taken back, so it stays on
    // with the old decimals.
    const Case cases[] = {{2, scribe::Refusal::Answer, false},
                          {2, scribe::Refusal::Raise, false},
                          {4, scribe::Refusal::Answer, true},
                          {4, scribe::Refusal::Raise, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.operation) + (c.how == scribe::Refusal::Raise ? " raised" : " refused"));
        standin::reset();
        open_page(NormalPage);
        Velkor::UICOMP_enum* menu = widget<RoundPoint>("m_roundPoint")->GetMenu();
        Velkor::CamBuilder::RoundPointBuilder* held =
            page_builder<Velkor::CamBuilder::RoundedMoveBuilder>()->GetRoundPointBuilder();
        // The decimals are noted before the change, so that the test does not depend on the
        // builder's initial value.
        const int decimals = held->GetDecimals();
        // Reports made while the page opened are left out by counting from here.
        const std::size_t reports = standin::count("UIFW::error");
        scribe::refuse("CAM.RoundPointBuilder", c.operation, 77, 1, c.how);
        // The chosen value has to differ from the held one, or unchanged decimals would prove
        // nothing. It is 3, or 5 if the builder already holds 3.
        menu->set_value(decimals == 3 ? 5 : 3);
        // A raised error passes through the delivery and has to be caught here; a refusal given as
        // an answer must not throw.
        if (c.how == scribe::Refusal::Raise)
            EXPECT_THROW(m_session->deliver(menu), Velkor::Error::Exception);
        else
            m_session->deliver(menu);
        EXPECT_EQ(held->GetRounding(), c.roundingAfter);
        EXPECT_EQ(held->GetDecimals(), decimals);
        // The menu must drop the user's choice: it shows 0 while rounding is off, and the old
        // decimals when only the second write failed.
        EXPECT_EQ(menu->ask_value(), c.roundingAfter ? decimals : 0);
        // An answered refusal is reported once by the page. A raised one adds no report, since the
        // exception itself carries the error on.
        EXPECT_EQ(standin::count("UIFW::error"), reports + (c.how == scribe::Refusal::Answer ? 1 : 0));
    }
}

// The builder's move type decides which block shows; a new type shows its
// block and hands it the input.
TEST_F(AxisMovePagesTest, NormalTypeShowsItsBlockAndHandsItTheInput)
{
    struct Case {
        int held;
        bool vectorShown;
    };
    // Type 0 shows the vector block and type 1 the point block, so the two cases cover both
    // directions of the change.
    for (const Case& c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.held);
        // The type travels through the list as a double, and Holding turns it back into the
        // integer the property holds.
        open_page(NormalPage, Holding({{"moveType", c.held}}));
        auto* vector = widget<Velkor::UICOMP_vector>("m_vector");
        auto* point = widget<Velkor::UICOMP_point>("m_point");
        EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_moveType")->ask_value(), c.held);
        EXPECT_EQ(vector->is_visible(), c.vectorShown);
        EXPECT_EQ(point->is_visible(), !c.vectorShown);
        // Both blocks are cast to their common base, because a braced list in a loop needs a
        // single type.
        for (Velkor::UICOMP* block : {static_cast<Velkor::UICOMP*>(vector), static_cast<Velkor::UICOMP*>(point)}) {
            EXPECT_FALSE(block->option_visible("ON_DIALOG_BAR"));
            EXPECT_FALSE(block->option_visible("AS_STEP"));
        }
        // The log is emptied after the opening, so that only the focus set by the change of type
        // is counted below.
        standin::reset();
        // 1 - held gives the other type: 0 becomes 1 and 1 becomes 0.
        EXPECT_EQ(user_changes<Velkor::UICOMP_enum>("m_moveType", 1 - c.held), Velkor::OM::UpdateHandled);
        EXPECT_EQ(page_builder<Velkor::CamBuilder::NormalToToolAxisMoveBuilder>()->GetMoveType(), 1 - c.held);
        EXPECT_EQ(vector->is_visible(), !c.vectorShown);
        EXPECT_EQ(point->is_visible(), c.vectorShown);
        // The focus must move exactly once and to the block that has just appeared: when the
        // vector was shown before, that is the point.
        ASSERT_EQ(standin::calls("UIFW::SetFocus").size(), 1u);
        EXPECT_EQ(standin::calls("UIFW::SetFocus").front().args,
                  standin::args(c.vectorShown ? static_cast<Velkor::UICOMP*>(point) : vector));
    }
}

// The angle is radians in the builder and degrees on the page, both ways.
TEST_F(AxisMovePagesTest, NormalAngleShowsDegreesAndWritesRadians)
{
    struct Case {
        double stored;
        double shown;
    };
    // Half a radian is about 28.648 degrees, pi gives 180, and zero stays zero.
    for (const Case& c : {Case{0.5, 28.647889756541176}, Case{3.141592653589793, 180.0}, Case{0.0, 0.0}}) {
        SCOPED_TRACE(c.stored);
        open_page(NormalPage, Holding({{"angle", c.stored}}));
        auto* angle = widget<Velkor::UICOMP_double>("m_angle");
        EXPECT_STREQ(angle->ask_label(), "Additional Angle");
        EXPECT_DOUBLE_EQ(angle->ask_value(), c.shown);
        EXPECT_EQ(angle->bound_builder(), nullptr) << "a bound field would hand the builder degrees";
        auto* builder = page_builder<Velkor::CamBuilder::NormalToToolAxisMoveBuilder>();
        EXPECT_DOUBLE_EQ(builder->GetAngle(), c.stored) << "showing it wrote nothing";
        // The log is emptied so that the count at the end covers the user's entry only; one entry
        // must cause one write.
        standin::reset();
        EXPECT_EQ(user_changes<Velkor::UICOMP_double>("m_angle", 90.0), Velkor::OM::UpdateHandled);
        // The expected value is a few units in the last place below half of pi, which is more than
        // the four units EXPECT_DOUBLE_EQ allows. The comparison therefore depends on the
        // conversion factor in use, and a change of that factor can make it fail.
        EXPECT_DOUBLE_EQ(builder->GetAngle(), 1.5707963267948954);
        ASSERT_EQ(standin::calls("NormalToToolAxisMoveBuilder::SetAngle").size(), 1u);
    }
}

TEST_F(AxisMovePagesTest, NormalShowsItsDefinitionAndWritesTheBoundValues)
{
    // The direction object is made before the page, since the builder refers to it by its tag.
    const double along[3] = {0.0, 1.0, 0.0};
    const double origin[3] = {0.0, 0.0, 0.0};
    const Velkor::OM::tag_t direction = DIRECTION_create(origin, along);
    Velkor::UICOMP* page = open_page(NormalPage, [direction](Velkor::CamBuilder::MoveBuilder* builder) {
        // The vector property holds the tag of the direction as an integer, so the tag is cast
        // before it is written.
        builder->SetProperty("vector", static_cast<int>(direction));
        builder->SetProperty("distance", 4.0);
    });
    EXPECT_STREQ(page->ask_title(), "Move normal to Tool Axis");
    EXPECT_STREQ(page->ask_cue(), "Specify a vector");
    EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_moveType")->ask_choices(),
              (std::vector<std::string>{"Along Vector", "Towards Point"}));
    std::vector<std::string> labels;
    for (Velkor::UICOMP* member : widget<Velkor::UICOMP_group>("m_definitionGroup")->ask_members())
        labels.push_back(member->ask_label());
    // The vector and the point are both members of the group, although the move type lets only one
    // of them show at a time.
    EXPECT_EQ(labels,
              (std::vector<std::string>{"##103Type", "Specify Vector", "End Point", "Additional Angle", "Distance"}));
    EXPECT_EQ(widget<Velkor::UICOMP_vector>("m_vector")->ask_direction_tag(), direction);
    EXPECT_EQ(widget<Velkor::UICOMP_vector>("m_vector")->update_option(), 2);
    EXPECT_EQ(widget<Velkor::UICOMP_point>("m_point")->update_option(), 2);
    EXPECT_EQ(widget<Velkor::UICOMP_double>("m_distance")->ask_value(), 4.0);
    auto* builder = page_builder<Velkor::CamBuilder::NormalToToolAxisMoveBuilder>();
    EXPECT_EQ(user_changes<Velkor::UICOMP_double>("m_distance", 6.0), Velkor::OM::UpdateHandled);
    EXPECT_EQ(builder->GetDistance(), 6.0);
    // The type is switched to "Towards Point" first, so that the point block is the one on show
    // when the user sets a point.
    user_changes<Velkor::UICOMP_enum>("m_moveType", 1);
    auto* point = widget<Velkor::UICOMP_point>("m_point");
    const double picked[3] = {1.0, 2.0, 3.0};
    // Setting the point changes the widget only; the builder receives it with the delivery in the
    // next step.
    point->user_set_point(picked, 0);
    EXPECT_EQ(Velkor::UIFW_events::Deliver(point), Velkor::OM::UpdateHandled);
    // The builder keeps the point as an object, so the two sides are compared by tag and not by
    // coordinates.
    EXPECT_EQ(builder->GetPoint(), point->ask_point_tag());
}

// An edited move shows its vector where the move starts; so does a new vector.
TEST_F(AxisMovePagesTest, NormalVectorStandsWhereTheMoveStarts)
{
    const double along[3] = {1.0, 0.0, 0.0};
    const double origin[3] = {0.0, 0.0, 0.0};
    const Velkor::OM::tag_t direction = DIRECTION_create(origin, along);
    // One function serves both openings, so the new move and the edited one hold the same vector
    // and differ only in where it is drawn.
    const Declare holding = [direction](Velkor::CamBuilder::MoveBuilder* builder) {
        builder->SetProperty("vector", static_cast<int>(direction));
    };
    open_page(NormalPage, holding);
    double at[3] = {};
    widget<Velkor::UICOMP_vector>("m_vector")->ask_origin(at);
    EXPECT_EQ(std::vector<double>(at, at + 3), (std::vector<double>{0, 0, 0})) << "a new move places nothing";

    // From here on the pages edit an existing move. That move starts at (10, 0, 0), which is where
    // the vector is expected, although its direction object was made at the origin.
    use_command(m_moves[1]);
    open_page(NormalPage, holding);
    auto* vector = widget<Velkor::UICOMP_vector>("m_vector");
    double shownDirection[3] = {};
    vector->ask_origin(at);
    vector->ask_direction(shownDirection);
    EXPECT_EQ(std::vector<double>(at, at + 3), (std::vector<double>{10, 0, 0}));
    EXPECT_EQ(std::vector<double>(shownDirection, shownDirection + 3), (std::vector<double>{1, 0, 0}));
    // The new direction is also made at the origin, so the page itself has to bring it to the
    // start of the move when the change is delivered.
    const double turned[3] = {0.0, 0.0, 1.0};
    vector->user_set_direction(turned, DIRECTION_create(origin, turned));
    EXPECT_EQ(Velkor::UIFW_events::Deliver(vector), Velkor::OM::UpdateHandled);
    vector->ask_origin(at);
    EXPECT_EQ(std::vector<double>(at, at + 3), (std::vector<double>{10, 0, 0}));
    // The builder holds the direction shown.
    double held[3] = {};
    // The origin is fetched only because the call returns it together with the direction; it is
    // not compared.
    double heldOrigin[3] = {};
    ASSERT_TRUE(DIRECTION_ask_data(page_builder<Velkor::CamBuilder::NormalToToolAxisMoveBuilder>()->GetVector(),
                                   heldOrigin, held));
    EXPECT_EQ(std::vector<double>(held, held + 3), (std::vector<double>{0, 0, 1}));
}

// ---- every page ---------------------------------------------------------------------------

TEST_F(AxisMovePagesTest, AProtectedMoveOperationShowsProtectedMoveWithMotionOpen)
{
    for (const char* page : {MachineAxesPage, McsAxesPage, ToolAxisPage, NormalPage}) {
        // Of the two types tried, only 1000 makes the toggle visible and opens the Motion group.
        // Type 0 is the counter-check that the page does not do so regardless.
        for (int type : {0, 1000}) {
            SCOPED_TRACE(std::string(page) + " " + std::to_string(type));
            // The type is set before the page opens, because visibility and expansion are decided
            // then.
            machina::set_operation_type(m_operation, type);
            open_page(page);
            EXPECT_EQ(widget<Velkor::UICOMP_toggle>("m_protectedMove")->is_visible(), type == 1000);
            EXPECT_EQ(widget<Velkor::UICOMP_group>("m_motionGroup")->ask_expanded(), type == 1000);
        }
    }
}

// The move collection refuses: the Motion group alone, which writes nothing,
// and components asked for answer none and read no builder.
TEST_F(AxisMovePagesTest, ARefusedBuilderLeavesEveryPageItsMotionGroupAlone)
{
    for (const char* page : {MachineAxesPage, McsAxesPage, ToolAxisPage, NormalPage}) {
        SCOPED_TRACE(page);
        standin::reset();
        // The answer is scripted after the reset and before the opening, since the page asks the
        // move collection for its builder as it opens.
        standin::script_answer("move collection", 1);
        Velkor::UICOMP* opened = open_page(page);
        EXPECT_EQ(opened->GetBuilder(), nullptr);
        // The only item left is the Motion group, where the same pages otherwise have two or more.
        EXPECT_EQ(opened->ask_num_dialog_items(), 1);
        EXPECT_NE(tree().find("Velkor::UICOMP_group \"Motion\""), std::string::npos);
        // Only pages that derive from CustomizedMove can be asked for components by code; the cast
        // gives null for others and the block is skipped.
        if (auto* customized = dynamic_cast<CustomizedMove*>(opened)) {
            for (int code : {CustomizedMove::DefinitionGroupItem, CustomizedMove::SettingsGroupItem}) {
                EXPECT_EQ(customized->GetComponentCount(code), 0);
                Velkor::UICOMP** components = nullptr;
                // The count starts at -1, so a 0 afterwards shows that the call has set it and not
                // merely left it alone.
                int count = -1;
                customized->GetComponents(code, 0, &components, &count);
                EXPECT_EQ(count, 0);
                EXPECT_EQ(components, nullptr);
            }
            EXPECT_EQ(customized->GetComponentCount(CustomizedMove::MotionGroupItem), 1);
        }
        // The field still accepts a change, and the event is answered just as on a page with a
        // builder. With no builder to write to, the journal must stay empty.
        EXPECT_EQ(user_changes<Velkor::UICOMP_enum>("m_motionType", 4), Velkor::OM::UpdateNotHandled);
        EXPECT_TRUE(journal_log::journal("CAM.MoveBuilder").empty());
        // The move command is asked; no page builder is.
        for (const auto& entry : standin::log())
            EXPECT_TRUE(entry.call.rfind("SubopMoveBuilder::", 0) == 0 ||
                        entry.call.find("MoveBuilder::") == std::string::npos)
                << entry.call;
    }
}

// A page made by its factory opens on its own builder and lets go of the
// data object it was made on.
TEST_F(AxisMovePagesTest, EachFactoryMakesItsPageOnItsOwnBuilder)
{
    // The pages are made directly on the move command, without open_page, so what the factories
    // set up is all they have.
    std::vector<Velkor::UICOMP*> pages = {
        AlongMachineAxisMoveFactory::Create(m_command), AlongMcsAxisMoveFactory::Create(m_command),
        AlongToolAxisMoveFactory::Create(m_command), NormalToToolAxisMoveFactory::Create(m_command)};
    // The names stand in the same order as the pages above, because the loop pairs them by index.
    const char* const builders[] = {"Velkor::CamBuilder::AlongMachineAxisMoveBuilder",
                                    "Velkor::CamBuilder::AlongMcsAxisMoveBuilder",
                                    "Velkor::CamBuilder::AlongToolAxisMoveBuilder",
                                    "Velkor::CamBuilder::NormalToToolAxisMoveBuilder"};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        ASSERT_NE(pages[i], nullptr);
        // The builder is checked for null before its type is asked, and a failure here ends the
        // test.
        ASSERT_NE(pages[i]->GetBuilder(), nullptr);
        EXPECT_TRUE(Velkor::OM::registry::is_a(pages[i]->GetBuilder(), builders[i])) << builders[i];
        // The host deletes a component's builder with it.
        OM_delete_object(pages[i]);
    }
}

} // namespace Velkor::CamUI
