/*
 * Drives the turning dialogs through simulated user choices and checks three results together:
 * what the builders hold, which panels and fields are visible, and what was journalled or
 * pictured. A typical test puts values into the builders, opens the dialog so that its widgets
 * load them, then changes a choice and looks at both sides. Builder values come before the opening
 * because the widgets are compared with them straight afterwards. Counts of journalled writes show
 * whether a choice reached the builder once, or not at all when the builder already held it. The
 * later tests cover refused and raised writes, a value changed behind an open dialog, a dialog
 * opened without a builder, and the finish turning dialog that shares panels with rough turning.
 */
#include "turning/TurningFixture.hxx"

#include <functional>
#include <string>
#include <vector>

#include "Probes.hxx"
#include "artisan/Inheritable.hxx"
#include "cutting/CamUI_InitialProfilePlunge.hxx"
#include "cutting/CamUI_TurnRoughCutMethod.hxx"
#include "cutting/CamUI_TurnRoughFinishCutMethod.hxx"
#include "cutting/CamUI_TurnRoughFinishDirection.hxx"
#include "cutting/CamUI_TurnRoughFinishMachiningSequence.hxx"
#include "cutting/CamUI_TurnRoughFirstPlunge.hxx"
#include "cutting/CamUI_TurnRoughRampingMode.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "kernos/Error.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

// The accessors below go through the current dialog on every call and keep nothing. Tests that
// open the dialog repeatedly must therefore call them again after each opening instead of holding
// on to a widget pointer.
class RoughTurningTest : public TurningTest {
protected:
    // Every panel of the turning strategies, beside the picture of a tab page.
    void openAll() { open({1010, 1020, 0, 3, 6, 14, 8, 100, 105, 140, 146, 1015, 1011}); }

    UICOMP_enum* finishChoice() const { return dialog()->GetFinishStrategy()->GetStrategyComp(); }
    UICOMP_enum* roughChoice() const { return dialog()->GetRoughStrategy()->GetStrategyComp(); }
    UICOMP_enum* rampingChoice() const { return dialog()->GetRampingMode()->GetRampingModeComp(); }
    InitialProfilePlunge* profilePlunge() const { return dialog()->GetInitialProfilePlunge(); }
    TurnRoughFirstPlunge* firstPlunge() const { return dialog()->GetFirstPlunge(); }

    // Turns the journal entries of one interface into text of the form "arguments -> result",
    // oldest first, so that back() is the latest write. Choosing Down Only gives "<builder tag>, 6
    // -> 0", and a refused write ends in its error code instead of 0.
    std::vector<std::string> journalled(const char* interfaceName) const
    {
        std::vector<std::string> writes;
        for (const auto& call : standin::calls(std::string("JAM:") + interfaceName + " 1"))
            writes.push_back(call.args + " -> " + call.result);
        return writes;
    }
};

TEST_F(RoughTurningTest, TheFinishStrategyShowsItsChoiceForTheBuilderValueAndWritesTheValueOfAChoice)
{
    // The builder's value and the position in the list are different numbers. Values 0 to 5 sit
    // two places further down, so value 2 is choice 4, while 7 and 6 take the first two places. A
    // mix-up of value and index therefore fails on every row.
    const struct {
        int value;
        int choice;
        const char* label;
        const char* picture;
    } strategies[] = {
        {7, 0, "Finish All", "turn_cut_strategies_finish_all"},
        {6, 1, "Down Only", "turn_cut_strategies_down_only"},
        {0, 2, "Diameters Only", "turn_cut_strategies_diameters_only"},
        {1, 3, "Faces Only", "turn_cut_strategies_faces_only"},
        {2, 4, "Diameters First, Then Faces", "turn_cut_strategies_diameters_then_faces"},
        {3, 5, "Faces First, Then Diameters", "turn_cut_strategies_faces_then_diameters"},
        {4, 6, "Towards Corner", "turn_cut_strategies_towards_corner"},
        {5, 7, "Away from Corner", "turn_cut_strategies_away_from_corner"},
    };
    // First direction, from builder to widget: the value is set while no choice is being made, and
    // the dialog is opened anew for each row so that the widget has to load it.
    for (const auto& s : strategies) {
        m_cut->GetTrfoperCutMethodBuilder()->SetValue(s.value);
        openAll();
        EXPECT_EQ(finishChoice()->ask_value(), s.choice) << s.label;
        EXPECT_EQ(finishChoice()->ask_choices().at(s.choice), s.label);
    }
    // Second direction, from widget to builder. The start value 5 differs from the first row's 7,
    // and neighbouring rows differ too, so each choice is a real change and must add exactly one
    // write.
    m_cut->GetTrfoperCutMethodBuilder()->SetValue(5);
    openAll();
    for (const auto& s : strategies) {
        const std::size_t writes = journalled("CAM.ProfileStrategy").size();
        user_sets(finishChoice(), s.label);
        EXPECT_EQ(finishStrategy(), s.value) << s.label;
        ASSERT_EQ(journalled("CAM.ProfileStrategy").size(), writes + 1) << s.label;
        // The write must name the finish strategy builder by its object tag, carry the builder
        // value rather than the list position, and return 0.
        EXPECT_EQ(journalled("CAM.ProfileStrategy").back(),
                  std::to_string(OM_ask_object_tag(m_cut->GetTrfoperCutMethodBuilder())) + ", " +
                      std::to_string(s.value) + " -> 0");
        EXPECT_STREQ(dialog()->GetFinishStrategy()->GetActiveImage(), s.picture) << s.label;
        EXPECT_EQ(picture(), s.picture) << "the dialog shows the panel's picture";
    }
    // The strategy the builder holds: nothing is written, the picture is shown again.
    m_session->deliver(finishChoice());
    // Eight rows made eight writes. The last row left 5 in the builder, so delivering the
    // unchanged choice must not add a ninth.
    EXPECT_EQ(journalled("CAM.ProfileStrategy").size(), 8u);
    EXPECT_EQ(picture(), "turn_cut_strategies_away_from_corner");
}

TEST_F(RoughTurningTest, TheInitialProfilePlungeShowsTheFieldsOfItsModeAndStopsOnlyForDownOnly)
{
    // Extend follows any mode but None, while stop needs both a mode other than None and Down
    // Only. None with Down Only is the row that shows the strategy alone is not enough.
    const struct {
        const char* mode;
        const char* strategy;
        bool coordinates, point, extend, stop;
    } cases[] = {
        {"None", "Down Only", false, false, false, false},
        {"Automatic", "Finish All", false, false, true, false},
        {"Automatic", "Down Only", false, false, true, true},
        {"Axial/Radial", "Down Only", true, false, true, true},
        {"Axial/Radial", "Finish All", true, false, true, false},
        {"Specify", "Finish All", false, true, true, false},
        {"Specify", "Down Only", false, true, true, true},
    };
    // Profiling has to be on before the dialog opens, because the whole plunge panel is hidden
    // without it.
    m_cut->SetProperty("additional_profiling", true);
    openAll();
    for (const auto& c : cases) {
        const std::string why = std::string(c.mode) + ", " + c.strategy;
        // The strategy is chosen before the mode, so the mode's event comes last in each row. The
        // opposite case, a strategy change with the mode left alone, is checked after the loop.
        user_sets(finishChoice(), c.strategy);
        user_sets(profilePlunge()->GetModeComp(), c.mode);
        EXPECT_TRUE(profilePlunge()->GetModeComp()->is_visible()) << why;
        EXPECT_EQ(profilePlunge()->GetAxialComp()->is_visible(), c.coordinates) << why;
        EXPECT_EQ(profilePlunge()->GetRadialComp()->is_visible(), c.coordinates) << why;
        EXPECT_EQ(profilePlunge()->GetDisplayButton()->is_visible(), c.coordinates) << why;
        EXPECT_EQ(profilePlunge()->GetPointComp()->is_visible(), c.point) << why;
        EXPECT_EQ(profilePlunge()->GetExtendDistanceComp()->is_visible(), c.extend) << why;
        EXPECT_EQ(profilePlunge()->GetStopDistanceComp()->is_visible(), c.stop) << why;
    }
    EXPECT_EQ(m_cut->GetInitialProfilePlunge()->GetMode(), 3) << "the mode is bound";
    // A new strategy alone refreshes the stop distance.
    user_sets(finishChoice(), "Finish All");
    EXPECT_FALSE(profilePlunge()->GetStopDistanceComp()->is_visible());
}

TEST_F(RoughTurningTest, TheProfilingPanelsShowForTheirFinishStrategiesWhileProfilingIsOn)
{
    // The title names the surfaces that come second: after Faces First the panel is about
    // diameters and its first entry refers back to faces. The other strategies listed keep the
    // faces wording, even where the panel stays hidden.
    const struct {
        const char* strategy;
        bool sequence, plunge;
        const char* title;
        const char* first;
    } cases[] = {
        {"Finish All", false, true, "Faces Sequence", "Same as Diameters"},
        {"Down Only", false, true, "Faces Sequence", "Same as Diameters"},
        {"Diameters Only", false, false, "Faces Sequence", "Same as Diameters"},
        {"Diameters First, Then Faces", true, false, "Faces Sequence", "Same as Diameters"},
        {"Faces First, Then Diameters", true, false, "Diameters Sequence", "Same as Faces"},
        {"Away from Corner", false, false, "Faces Sequence", "Same as Diameters"},
    };
    // A value other than the first entry is used because relabelling replaces the text of entry 0.
    // A selection lost or reset to the first entry would then show up as 0 instead of 1.
    m_cut->GetTurnRoughFinishMachiningSequenceBuilder()->SetProperty("type", 1);
    openAll();
    // This pointer can be kept for both passes because the dialog is not opened again in this
    // test.
    UICOMP_enum* sequence = dialog()->GetMachiningSequence()->GetSequenceComp();
    // Profiling on comes first and off second. Titles are expected to follow the strategy in both
    // passes, and the test leaves the loop with profiling off, so that switching it on below is a
    // change.
    for (bool profiling : {true, false}) {
        user_sets(dialog()->GetAdditionalProfiling(), profiling ? "1" : "0");
        for (const auto& c : cases) {
            const std::string why = std::string(c.strategy) + (profiling ? ", profiling" : "");
            user_sets(finishChoice(), c.strategy);
            EXPECT_EQ(dialog()->GetMachiningSequence()->is_visible(), profiling && c.sequence) << why;
            EXPECT_EQ(profilePlunge()->is_visible(), profiling && c.plunge) << why;
            EXPECT_STREQ(sequence->ask_label(), c.title) << why;
            EXPECT_EQ(sequence->ask_choices().at(0), c.first) << why;
            EXPECT_EQ(sequence->ask_value(), 1) << "relabelling keeps the value";
        }
    }
    EXPECT_EQ(picture(), "turn_cut_strategies_away_from_corner");
    user_sets(dialog()->GetAdditionalProfiling(), "1");
    EXPECT_EQ(picture(), "turn_additional_profiling_on");
}

TEST_F(RoughTurningTest, TheRoughStrategyShowsTheFirstPlungeAndTheRampingModeOfItsFamily)
{
    openAll();
    // The position of a label is also its builder value, unlike the finish strategies: index 6 is
    // Plunge Zig and must store 6.
    const char* const labels[] = {"Linear Zig",      "Linear Zig Zag", "Ramping Zig",    "Ramping Zig Zag",
                                  "Contour Zig",     "Contour Zig Zag", "Plunge Zig",    "Plunge Zig Zag",
                                  "Plunge Alternate", "Plunge Castling"};
    // Each of the ten values occurs once, in an order that makes panels disappear as well as
    // appear: 6 shows the first plunge, 0 hides it, 2 shows the ramping mode, 7 hides that again.
    // Value 7, Plunge Zig Zag, is a plunge strategy that still shows no first plunge panel.
    for (int strategy : {6, 0, 2, 7, 3, 8, 4, 9, 5, 1}) {
        user_sets(roughChoice(), labels[strategy]);
        EXPECT_EQ(roughStrategy(), strategy);
        EXPECT_EQ(firstPlunge()->is_visible(), strategy == 6 || strategy == 8 || strategy == 9) << labels[strategy];
        EXPECT_EQ(dialog()->GetRampingMode()->is_visible(), strategy == 2 || strategy == 3) << labels[strategy];
    }
    EXPECT_EQ(journalled("CAM.CutStrategy").size(), 10u);
    m_session->deliver(roughChoice());
    EXPECT_EQ(journalled("CAM.CutStrategy").size(), 10u) << "the held strategy is not written again";
}

TEST_F(RoughTurningTest, TheInitialPlungePositionShowsItsCoordinatesOrItsPoint)
{
    // Value 6 is Plunge Zig, one of the three strategies that show the first plunge panel. Without
    // it the checks on single fields would mean little.
    m_rough->GetRoughCutMethodBuilder()->SetValue(6);
    openAll();
    ASSERT_TRUE(firstPlunge()->is_visible());
    const struct {
        const char* position;
        bool coordinates, point;
    } positions[] = {{"Specified", false, true}, {"Axial/Radial", true, false}, {"Automatic", false, false}};
    // Automatic comes last, which is why the builder must hold position 0 after the loop.
    for (const auto& p : positions) {
        user_sets(firstPlunge()->GetPositionComp(), p.position);
        EXPECT_TRUE(firstPlunge()->GetPositionComp()->is_visible());
        EXPECT_EQ(firstPlunge()->GetAxialComp()->is_visible(), p.coordinates) << p.position;
        EXPECT_EQ(firstPlunge()->GetRadialComp()->is_visible(), p.coordinates) << p.position;
        EXPECT_EQ(firstPlunge()->GetDisplayButton()->is_visible(), p.coordinates) << p.position;
        EXPECT_EQ(firstPlunge()->GetPointComp()->is_visible(), p.point) << p.position;
    }
    EXPECT_EQ(m_rough->GetFirstPlungeBuilder()->GetPosition(), 0);
    EXPECT_STREQ(firstPlunge()->GetPointComp()->ask_title(), "Initial Plunge Point");
    EXPECT_EQ(firstPlunge()->GetPointComp()->bound_property(), "point");
}

TEST_F(RoughTurningTest, DisplayMarksThePlungeAtItsAxialAndRadialValues)
{
    // Both panels are brought into the state where their display button is visible: strategy 9
    // with position 1, and Down Only with profiling on and mode 2, where 1 and 2 both stand for
    // Axial/Radial in their own lists.
    m_rough->GetRoughCutMethodBuilder()->SetValue(9);
    m_rough->GetFirstPlungeBuilder()->SetProperty("position", 1);
    m_rough->GetFirstPlungeBuilder()->GetAxialBuilder()->SetValue(12.5);
    m_rough->GetFirstPlungeBuilder()->GetRadialBuilder()->SetValue(30);
    m_cut->SetProperty("additional_profiling", true);
    m_cut->GetTrfoperCutMethodBuilder()->SetValue(6);
    m_cut->GetInitialProfilePlunge()->SetProperty("mode", 2);
    m_cut->GetInitialProfilePlunge()->GetAxialBuilder()->SetValue(-4);
    m_cut->GetInitialProfilePlunge()->GetRadialBuilder()->SetValue(2);
    openAll();
    m_session->deliver(firstPlunge()->GetDisplayButton());
    m_session->deliver(profilePlunge()->GetDisplayButton());
    const auto marks = standin::calls("TOPR__display_point");
    ASSERT_EQ(marks.size(), 2u);
    // The four numbers differ, so swapped axial and radial values or a button wired to the other
    // panel would be noticed. The marks come in the order of the presses, and the leading space
    // belongs to the expected label.
    EXPECT_EQ(marks[0].args, "true, 0, 12.5, 30, 0, \" Initial Plunge Position\"");
    EXPECT_EQ(marks[1].args, "true, 0, -4, 2, 0, \" Initial Profile Plunge Position\"");
}

TEST_F(RoughTurningTest, ARefusedStrategyIsShownAndTheChoiceShowsWhatTheBuilderKept)
{
    // Builders and choices are given as functions because the dialog is opened again for each row,
    // and the choice has to be looked up in the dialog that is open then.
    const struct {
        const char* name;
        std::function<Velkor::CamBuilder::TurnStrategyValueBuilder*()> builder;
        std::function<UICOMP_enum*()> choice;
        const char* chosen;
        int written;
        int keptChoice;
    } cases[] = {
        {"CAM.CutStrategy", [this] { return m_rough->GetRoughCutMethodBuilder(); }, [this] { return roughChoice(); },
         "Plunge Zig", 6, 2},
        {"CAM.ProfileStrategy", [this] { return m_cut->GetTrfoperCutMethodBuilder(); },
         [this] { return finishChoice(); }, "Down Only", 6, 4},
        {"CAM.RampingMode", [this] { return m_cut->GetRampingMode(); }, [this] { return rampingChoice(); }, "In first",
         3, 2},
    };
    // All three builders hold 2, which is list position 2 for the rough strategy and ramping mode
    // but 4 for the finish strategy. These values show the ramping mode and the machining
    // sequence, whereas the refused Plunge Zig and Down Only would have shown the two plunge
    // panels.
    m_rough->GetRoughCutMethodBuilder()->SetValue(2);
    m_cut->GetTrfoperCutMethodBuilder()->SetValue(2);
    m_cut->GetRampingMode()->SetValue(2);
    m_cut->SetProperty("additional_profiling", true);
    for (const auto& c : cases) {
        c.builder()->RefuseWrites(3520017);
        openAll();
        // Counted after opening, so that the single new report can be put down to the refused
        // choice.
        const std::size_t reports = standin::count("UIFW::error");
        user_sets(c.choice(), c.chosen);
        EXPECT_EQ(c.builder()->GetValue(), 2) << c.name;
        EXPECT_EQ(c.choice()->ask_value(), c.keptChoice) << c.name;
        ASSERT_EQ(standin::count("UIFW::error"), reports + 1) << c.name;
        EXPECT_EQ(shown_error(standin::calls("UIFW::error").back()), "3520017, \"\", 0") << c.name;
        // The refused attempt is journalled as well, with the value that was tried and the error
        // code as its result.
        EXPECT_EQ(journalled(c.name).back(),
                  std::to_string(OM_ask_object_tag(c.builder())) + ", " + std::to_string(c.written) + " -> 3520017");
        // What the strategies show follows what the builders hold.
        EXPECT_FALSE(firstPlunge()->is_visible()) << c.name;
        EXPECT_TRUE(dialog()->GetRampingMode()->is_visible()) << c.name;
        EXPECT_TRUE(dialog()->GetMachiningSequence()->is_visible()) << c.name;
        EXPECT_FALSE(profilePlunge()->is_visible()) << c.name;
        // Zero lifts the refusal, so the next row meets a failure from its own builder and no
        // other.
        c.builder()->RefuseWrites(0);
    }
}

// Raised, the choice shows what the builder kept and the error goes on to the host.
TEST_F(RoughTurningTest, ARaisedStrategyPutsTheChoiceBackAndTheErrorGoesOn)
{
    const struct {
        const char* name;
        std::function<Velkor::CamBuilder::TurnStrategyValueBuilder*()> builder;
        std::function<UICOMP_enum*()> choice;
        const char* chosen;
        int keptChoice;
    } cases[] = {
        {"CAM.CutStrategy", [this] { return m_rough->GetRoughCutMethodBuilder(); }, [this] { return roughChoice(); },
         "Plunge Zig", 2},
        {"CAM.ProfileStrategy", [this] { return m_cut->GetTrfoperCutMethodBuilder(); },
         [this] { return finishChoice(); }, "Down Only", 4},
        {"CAM.RampingMode", [this] { return m_cut->GetRampingMode(); }, [this] { return rampingChoice(); }, "In first",
         2},
    };
    m_rough->GetRoughCutMethodBuilder()->SetValue(2);
    m_cut->GetTrfoperCutMethodBuilder()->SetValue(2);
    m_cut->GetRampingMode()->SetValue(2);
    m_cut->SetProperty("additional_profiling", true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openAll();
        const std::size_t reports = standin::count("UIFW::error");
        // The failure is armed by interface name once the dialog is open, so it meets the user's
        // choice and not the opening. It arrives as an exception rather than as a returned code.
        scribe::refuse(c.name, 1, 3520017, 1, scribe::Refusal::Raise);
        std::string problem;
        // Setting the widget and delivering its event are separate steps here, so that the
        // expected exception can come from the dialog's handling alone.
        ASSERT_TRUE(frameset::user_sets(c.choice(), c.chosen, problem)) << problem;
        EXPECT_THROW(m_session->deliver(c.choice()), Velkor::Error::Exception);
        EXPECT_EQ(c.builder()->GetValue(), 2);
        // The choice must be put back before the exception leaves the handler, since nothing runs
        // in the dialog between the throw and this check.
        EXPECT_EQ(c.choice()->ask_value(), c.keptChoice);
        EXPECT_EQ(standin::count("UIFW::error"), reports) << "the host reports its own error";
    }
}

TEST_F(RoughTurningTest, TheFocusedPanelsShowTheirPictures)
{
    // Value 3 is Ramping Zig Zag, which makes the ramping mode panel visible.
    m_rough->GetRoughCutMethodBuilder()->SetValue(3);
    openAll();
    user_sets(rampingChoice(), "In first");
    EXPECT_EQ(m_cut->GetRampingMode()->GetValue(), 3);
    EXPECT_EQ(picture(), "turn_ramp_in_first");
    user_sets(dialog()->GetFinishDirection()->GetDirectionComp(), "Forward");
    EXPECT_EQ(m_cut->GetTrfoprDirectionBuilder()->GetType(), 1);
    EXPECT_EQ(picture(), "turn_directions_forward");
    user_sets(dialog()->GetRoughDirection()->GetDirectionComp(), "Reverse");
    EXPECT_EQ(picture(), "turn_directions_backward");
    // Only a changed direction refreshes the picture.
    UICOMP_enum* forward = dialog()->GetFinishDirection()->GetDirectionComp();
    // The finish direction still holds Forward while the picture shows the rough direction's
    // Reverse. If this notification refreshed the picture, it would change back to
    // turn_directions_forward.
    EXPECT_EQ(UIFW_events::Notify(forward, 1), OM::UpdateNotHandled);
    EXPECT_EQ(picture(), "turn_directions_backward");
}

TEST_F(RoughTurningTest, AfterAHijackTheRampingModeShowsWhatTheBuilderHolds)
{
    m_rough->GetRoughCutMethodBuilder()->SetValue(2);
    openAll();
    // Changed directly in the builder while the dialog is open, without a widget event, so it is
    // on_hijack that has to bring the widget up to date.
    m_cut->GetRampingMode()->SetValue(1);
    dialog()->on_hijack();
    EXPECT_EQ(rampingChoice()->ask_value(), 1);
}

TEST_F(RoughTurningTest, WithoutABuilderTheDialogAsksTheOperationCollectionForOne)
{
    // The fixture's data object is replaced by one created with a null builder, and m_data is
    // reassigned at once so that it does not keep pointing at the deleted object.
    OM_delete_object(m_data);
    m_data = CstdBuilderDataObjectFactory::Create(nullptr);
    m_data->SetParamObject(m_param);
    m_data->SetTitle("Rough Turn OD");
    open({0});
    // Exactly one request to the collection is expected. The builder it yields must be of the
    // rough turning class, and the rough strategy widget then shows 0.
    ASSERT_EQ(standin::count("JAM:CAM.OperationCollection 22"), 1u);
    EXPECT_TRUE(IsA(dialog()->GetBuilder(), Velkor::CamBuilder::RoughTurningBuilderClassId));
    EXPECT_EQ(dialog()->GetRoughStrategy()->GetStrategyComp()->ask_value(), 0);
}

TEST_F(RoughTurningTest, AFactoryGivenNoBuilderMakesAPanelWithoutWidgets)
{
    // Taken before any panel exists. Seven factories may raise the count by seven, so a single
    // widget created along the way would break the equality.
    const std::size_t objects = Velkor::OM::registry::live_objects();
    const std::vector<CamCiBaseComp*> panels = {
        TurnRoughCutMethodFactory::Create(nullptr),       TurnRoughFinishCutMethodFactory::Create(nullptr),
        TurnRoughFinishDirectionFactory::Create(nullptr), TurnRoughFinishMachiningSequenceFactory::Create(nullptr),
        TurnRoughRampingModeFactory::Create(nullptr),     TurnRoughFirstPlungeFactory::Create(nullptr),
        InitialProfilePlungeFactory::Create(nullptr),
    };
    EXPECT_EQ(Velkor::OM::registry::live_objects(), objects + panels.size()) << "no widget was made";
    for (CamCiBaseComp* panel : panels) {
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetCompBuilder(), nullptr);
        // The test owns the panels, as no dialog has taken them, and deletes them itself.
        OM_delete_object(panel);
    }
}

// Rough and finish turning share the finish panels; the base shows the
// initial profile plunge by the finish strategy alone.
TEST_F(RoughTurningTest, TheSharedBaseShowsTheProfilePlungeForDownOnlyAndFinishAll)
{
    auto* finish = useParameterObject<Velkor::CamBuilder::RoughFinishTurningBuilder>(
        "Velkor::CamBuilder::RoughFinishTurningBuilder", "FINISH_TURN_OD_1", "FINISH_TURN_OD", "Finish Turn OD",
        "Velkor::TFOPR");
    // The finish builder gets the same cut parameters object the other tests use, so a strategy
    // set on m_cut reaches this dialog too.
    finish->SetCutParameters(m_cut);
    m_cut->SetParamObject(m_param);
    // Covers all eight strategy values with a new dialog for each. Profiling is not switched on
    // here, in contrast to the rough turning tests, where the panel needs it as well.
    for (int strategy = 0; strategy < 8; ++strategy) {
        m_cut->GetTrfoperCutMethodBuilder()->SetValue(strategy);
        open({100, 146}, "Velkor::CamUI::RoughFinishTurning");
        // The cast is unchecked and relies on the class name passed to open just above. The local
        // name hides the fixture's dialog() inside the loop.
        auto* dialog = static_cast<RoughFinishTurning*>(m_session->dialog());
        EXPECT_EQ(dialog->GetInitialProfilePlunge()->is_visible(), strategy == 6 || strategy == 7) << strategy;
    }
}

} // namespace Velkor::CamUI
