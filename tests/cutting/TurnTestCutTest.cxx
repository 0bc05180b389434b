// The turning test cut panels, primary and secondary, in the test dialog that
// places them at the finish turning items: the fields each sequence and mode
// shows, the secondary panel's dependence on the primary test cut, the
// choices offered, the events and focus changes handled, the pictures and the
// nine dialog items with what they place.
#include "cutting/TurnTestCutFixture.hxx"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "artisan/PostEvents.hxx"
#include "artisan/PropertyReads.hxx"
#include "cutting/CamUI_TurnRoughFinishTestCut.hxx"
#include "forma/DialogItem.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "operations/CamUI_PostEventsCi.hxx"

namespace Velkor::CamUI {

namespace TAB = Velkor::CamBuilder;

// The tests work on two ends of one binding: the panels, reached through the open dialog, and the
// builders, reached through the cut parameters. A test usually drives one end and checks the
// other.
class TurnTestCutPanelTest : public TurnTestCutTest {
protected:
    // The panel is looked up in the running session at each call, so openPanels has to come first,
    // and a pointer kept from here must not be used once the session is reset.
    TurnRoughFinishTestCut* primary() const { return panels()->GetTestCut(); }
    TurnRoughFinishTestCut* secondary() const { return panels()->GetSecondaryTestCut(); }
    // The builders hang on m_cut and not on the dialog, so a test can fill them before openPanels
    // and still read them after the session has closed.
    TAB::TurnRoughFinishTestCut* primaryBuilder() const { return m_cut->GetTestCut(); }
    TAB::TurnRoughFinishTestCut* secondaryBuilder() const { return m_cut->GetSecondaryTestCut(); }

    // The managed widgets a panel shows, by short name, in attribute order.
    static std::string shown(const TurnRoughFinishTestCut* panel)
    {
        // The order of this table is the order of the names in the result, so every expected
        // string has to follow it. The sequence enum is left out; tests that care about it check
        // its visibility on their own.
        const std::pair<const char*, UICOMP*> widgets[] = {
            {"secondary", panel->GetSecondarySequenceComp()},
            {"cutType", panel->GetCutTypeComp()},
            {"direction", panel->GetDirectionComp()},
            {"position", panel->GetMeasuringPositionComp()},
            {"measuringPoint", panel->GetMeasuringPointComp()},
            {"passes", panel->GetNumberOfPassesComp()},
            {"stockMode", panel->GetStockModeComp()},
            {"stock", panel->GetStockComp()},
            {"stop", panel->GetStopPositionComp()},
            {"stopPoint", panel->GetStopPointComp()},
            {"stopDistance", panel->GetStopDistanceComp()},
            {"percentage", panel->GetStopPercentageComp()},
            {"feedIn", panel->GetFeedInComp()},
            {"inAngle", panel->GetFeedInAngleComp()},
            {"inLength", panel->GetFeedInLengthComp()},
            {"feedOut", panel->GetFeedOutComp()},
            {"outAngle", panel->GetFeedOutAngleComp()},
            {"outLength", panel->GetFeedOutLengthComp()},
            {"returnMove", panel->GetReturnMoveComp()},
            {"returnPoint", panel->GetReturnMovePointComp()},
            {"returnGroup", panel->GetReturnPositionGroup()},
            {"startEvents", panel->GetStartOfTestCutEvents()},
            {"endEvents", panel->GetEndOfTestCutEvents()},
            {"stopEvents", panel->GetMeasuringStopEvents()},
            {"finishEvents", panel->GetStartOfFinishPassEvents()},
            {"secondaryStart", panel->GetSecondaryStartOfTestCutEvents()},
            {"secondaryEnd", panel->GetSecondaryEndOfTestCutEvents()},
            {"secondaryStop", panel->GetSecondaryMeasuringStopEvents()},
        };
        std::string names;
        // A null widget is skipped like a hidden one, so a panel that shows none of these widgets
        // gives an empty string. Names are parted by one space, with none in front of the first.
        for (const auto& [name, widget] : widgets)
            if (widget && widget->is_visible())
                names += (names.empty() ? "" : " ") + std::string(name);
        return names;
    }

    // The five enums that end with "Same as First Test Cut", with its index.
    static std::vector<std::pair<UICOMP_enum*, int>> sameChoices(const TurnRoughFinishTestCut* panel)
    {
        // Indexes count from 0: the stop position has Automatic 0, Point 1, Length 2 and % of
        // Finish Cut 3, which puts the shared choice at 4. The order of the rows is also that of
        // the property names in APrimaryTestCutHoldsNoSameAsFirstTestCut, which indexes both lists
        // together.
        return {{panel->GetMeasuringPositionComp(), 2},
                {panel->GetStockModeComp(), 2},
                {panel->GetStopPositionComp(), 4},
                {panel->GetFeedInComp(), 3},
                {panel->GetFeedOutComp(), 3}};
    }
};

// One dialog runs through a table of choices. Each case compares the visible fields with a written
// list and the stop position in the builder with its index.
TEST_F(TurnTestCutPanelTest, ThePrimaryPanelShowsTheFieldsOfItsSequenceAndModesAndTheBuilderHoldsThem)
{
    // What an active test cut shows while no mode asks for a value of its own: no point, stock,
    // distance, percentage, angle or length field. The other rows add those fields one mode at a
    // time.
    const std::string active = "cutType position passes stockMode stop feedIn feedOut returnMove returnPoint "
                               "returnGroup startEvents endEvents stopEvents finishEvents";
    // In the last row "% of Finish Cut" is choice 3 and brings the percentage, Linear feed out
    // brings outAngle and outLength, and "Same as Profile Engage" brings no field at all. The
    // first row expects stop value 1 although the stop position is hidden: hiding a field does not
    // keep its value from the builder.
    const struct {
        const char *sequence, *position, *stock, *stop, *feedIn, *feedOut;
        std::string shown;
        int stopValue;
    } cases[] = {
        {"None", "Point", "Specify", "Point", "Linear", "Linear", "returnGroup", 1},
        {"Test Cut and Finish", "Automatic", "Automatic", "Automatic", "None", "None", active, 0},
        {"Test Cut Only", "Point", "Automatic", "Point", "None", "None",
         "cutType position measuringPoint passes stockMode stop stopPoint feedIn feedOut returnMove returnPoint "
         "returnGroup startEvents endEvents stopEvents finishEvents",
         1},
        {"Test Cut Only", "Automatic", "Specify", "Length", "Linear", "None",
         "cutType position passes stockMode stock stop stopDistance feedIn inAngle inLength feedOut returnMove "
         "returnPoint returnGroup startEvents endEvents stopEvents finishEvents",
         2},
        {"Test Cut and Finish", "Automatic", "Automatic", "% of Finish Cut", "Same as Profile Engage", "Linear",
         "cutType position passes stockMode stop percentage feedIn feedOut outAngle outLength returnMove "
         "returnPoint returnGroup startEvents endEvents stopEvents finishEvents",
         3},
    };
    openPanels({TurnTestCutTestDialog::TestCutItem});
    for (const auto& c : cases) {
        const std::string why = std::string(c.sequence) + ", " + c.stop;
        // Each case sets all six choices, so nothing left over from the case before can decide
        // which fields are visible.
        user_sets(primary()->GetSequenceComp(), c.sequence);
        user_sets(primary()->GetMeasuringPositionComp(), c.position);
        user_sets(primary()->GetStockModeComp(), c.stock);
        user_sets(primary()->GetStopPositionComp(), c.stop);
        user_sets(primary()->GetFeedInComp(), c.feedIn);
        user_sets(primary()->GetFeedOutComp(), c.feedOut);
        EXPECT_EQ(shown(primary()), c.shown) << why;
        // The sequence has to stay visible even at None, or the user could not switch the test cut
        // on again.
        EXPECT_TRUE(primary()->GetSequenceComp()->is_visible()) << why;
        EXPECT_EQ(primaryBuilder()->GetStopPosition(), c.stopValue) << why;
    }
    // These are the values of the last row: "Test Cut and Finish" is 1, "Same as Profile Engage"
    // is 2 and Linear is 1. A new row at the end of the table changes them.
    EXPECT_EQ(primaryBuilder()->GetSequence(), 1);
    EXPECT_EQ(primaryBuilder()->GetFeedIn(), 2);
    EXPECT_EQ(primaryBuilder()->GetFeedOut(), 1);
    // The percentage takes 0 to 100 only.
    std::string problem;
    // The last case left the stop position at "% of Finish Cut", so the percentage field is on
    // screen here. This form of user_sets reports a refusal through its result, and 100.5 is
    // refused while the limit 100 itself is taken.
    EXPECT_FALSE(frameset::user_sets(primary()->GetStopPercentageComp(), "100.5", problem));
    user_sets(primary()->GetStopPercentageComp(), "100");
    EXPECT_DOUBLE_EQ(primaryBuilder()->GetStopPercentage(), 100.0);
    // Zero passes are refused as well.
    EXPECT_FALSE(frameset::user_sets(primary()->GetNumberOfPassesComp(), "0", problem));
}

// The secondary panel reads the state of the primary test cut as well as its own, so each case
// sets both and then looks at the secondary panel alone.
TEST_F(TurnTestCutPanelTest, TheSecondaryPanelIsOfferedOnlyWhileThePrimaryTestCutIsOnAndAxial)
{
    // The secondary panel has a direction in place of the cut type, has no return move, and lists
    // its own start and end events instead of the primary ones.
    const std::string face = "secondary direction position passes stockMode stop feedIn feedOut secondaryStart "
                             "secondaryEnd";
    // With the primary test cut on and axial, a secondary sequence of None still leaves the
    // secondary choice itself visible, so it can be turned on. With a contour cut or a primary
    // sequence of None even that choice goes, though the stored value is Face.
    const struct {
        const char *sequence, *cutType, *secondarySequence;
        std::string shown;
    } cases[] = {
        {"Test Cut and Finish", "Axial", "Face", face},
        {"Test Cut and Finish", "Contour", "Face", ""},
        {"Test Cut Only", "Axial", "Diameter", face},
        {"Test Cut Only", "Axial", "None", "secondary"},
        {"None", "Axial", "Face", ""},
    };
    openPanels({TurnTestCutTestDialog::TestCutItem, TurnTestCutTestDialog::SecondaryTestCutItem});
    for (const auto& c : cases) {
        const std::string why = std::string(c.sequence) + ", " + c.cutType + ", " + c.secondarySequence;
        // The case before may have ended with the primary test cut off or on Contour. Turning it
        // on and axial first puts the secondary sequence back on offer before the user sets it.
        user_sets(primary()->GetSequenceComp(), "Test Cut and Finish");
        user_sets(primary()->GetCutTypeComp(), "Axial");
        user_sets(secondary()->GetSecondarySequenceComp(), c.secondarySequence);
        // The primary test cut changes last: the dialog refreshes the secondary panel.
        user_sets(primary()->GetCutTypeComp(), c.cutType);
        // For the last row this switches the primary test cut off after Face was chosen, so the
        // secondary panel has to empty itself without any event of its own.
        user_sets(primary()->GetSequenceComp(), c.sequence);
        EXPECT_EQ(shown(secondary()), c.shown) << why;
        // The panel does not hide its sequence enum or the strategy group, even when the expected
        // list is empty. Neither is in the list that shown() walks, so both are checked here.
        EXPECT_TRUE(secondary()->GetSequenceComp()->is_visible()) << "never managed: " << why;
        EXPECT_TRUE(secondary()->GetStrategyGroup()->is_visible()) << why;
    }
    // Face is choice 2. It is still in the builder although the last case hid the secondary
    // fields, so turning the primary test cut back on brings the earlier choice back.
    EXPECT_EQ(secondaryBuilder()->GetSecondarySequence(), 2);
    EXPECT_EQ(primaryBuilder()->GetSequence(), 0);
    // The direction is offered again from here: the cut type is still Axial and the secondary
    // sequence still Face from the last case.
    user_sets(primary()->GetSequenceComp(), "Test Cut Only");
    user_sets(secondary()->GetDirectionComp(), "Forward");
    EXPECT_EQ(secondaryBuilder()->GetDirection(), 1);
    // Both panels carry a direction enum, and the primary one is hidden. Its builder has to stay
    // at 0 while the secondary builder takes Forward as 1.
    EXPECT_EQ(primaryBuilder()->GetDirection(), 0) << "each panel writes its own test cut";
}

// The panels are made straight from the factory with no dialog around them, so the cut parameters
// handed in are their one way to the primary test cut.
TEST_F(TurnTestCutPanelTest, ASecondaryPanelWithoutCutParametersOrPrimaryTestCutShowsNothingOfTheTestCut)
{
    // This builder stands apart from those of m_cut. Its secondary sequence is on in all three
    // rounds, so only the cut parameters can make the difference between a full and an empty
    // panel.
    auto* testCut = host_create<TAB::TurnRoughFinishTestCut>("Velkor::CamBuilder::TurnRoughFinishTestCut");
    testCut->SetProperty("secondary_sequence", 2);
    m_cut->GetTestCut()->SetProperty("sequence", 1);
    auto* withoutTestCuts = host_create<TAB::TurnCutParameters>("Velkor::CamBuilder::TurnCutParameters");
    withoutTestCuts->SetWithoutTestCuts(true);
    // The cast gives the null the same type as the other entries, which the braced list needs to
    // deduce its element type.
    for (TAB::TurnCutParameters* cut : {static_cast<TAB::TurnCutParameters*>(nullptr), withoutTestCuts, m_cut}) {
        TurnRoughFinishTestCut* panel = TurnRoughFinishTestCutFactory::Create(testCut, cut, true);
        EXPECT_EQ(panel->GetCutParameters(), cut);
        EXPECT_EQ(shown(panel), cut == m_cut ? "secondary direction position passes stockMode stop feedIn feedOut "
                                               "secondaryStart secondaryEnd"
                                             : "");
        // The same builder serves the next round, so deleting a panel must leave it alive. The
        // test deletes the builder itself at the end, after the last panel.
        OM_delete_object(panel);
    }
    // No builder: the panel stays without widgets.
    TurnRoughFinishTestCut* empty = TurnRoughFinishTestCutFactory::Create(nullptr, m_cut, false);
    // Callers have to expect null widgets from such a panel, yet it still reports its nine dialog
    // items: the count does not depend on a builder.
    EXPECT_EQ(empty->GetSequenceComp(), nullptr);
    EXPECT_EQ(empty->ask_num_dialog_items(), 9);
    OM_delete_object(empty);
    OM_delete_object(withoutTestCuts);
    OM_delete_object(testCut);
}

// Both panels are of one class with the same choice texts; what differs is which choices they
// offer.
TEST_F(TurnTestCutPanelTest, OnlyTheSecondaryPanelOffersSameAsFirstTestCut)
{
    primaryBuilder()->SetProperty("sequence", 1);
    openPanels({TurnTestCutTestDialog::TestCutItem, TurnTestCutTestDialog::SecondaryTestCutItem});
    for (TurnRoughFinishTestCut* panel : {primary(), secondary()})
        for (const auto& [choices, same] : sameChoices(panel)) {
            // The text stays in the list of both panels, so an index means the same in either one.
            // Only offers() tells them apart.
            EXPECT_EQ(choices->ask_choices().at(static_cast<std::size_t>(same)), "Same as First Test Cut");
            EXPECT_EQ(choices->offers(same), panel == secondary()) << choices->ask_label();
            // The neighbouring choice is checked too, so that a panel withdrawing more than the
            // one choice would fail.
            EXPECT_TRUE(choices->offers(same - 1)) << choices->ask_label();
        }
    // The secondary sequence goes on first, because at None the panel shows no feed in to set.
    user_sets(secondary()->GetSecondarySequenceComp(), "Diameter");
    user_sets(secondary()->GetFeedInComp(), "Same as First Test Cut");
    EXPECT_EQ(secondaryBuilder()->GetFeedIn(), 3);
    std::string problem;
    // A choice that is not offered is refused when the user picks it, not merely left out of view.
    EXPECT_FALSE(frameset::user_sets(primary()->GetStopPositionComp(), "Same as First Test Cut", problem));
}

// A primary test cut that holds "Same as First Test Cut" moves each such
// setting to its first offered choice, and the builder is told through the
// binding; the secondary test cut keeps it.
TEST_F(TurnTestCutPanelTest, APrimaryTestCutHoldsNoSameAsFirstTestCut)
{
    // The same order as sameChoices(), so that one index picks the property, its shared choice and
    // its enum.
    const char* const properties[] = {"measuring_position", "stock_mode", "stop_position", "feed_in", "feed_out"};
    const int sames[] = {2, 2, 4, 3, 3};
    primaryBuilder()->SetProperty("sequence", 1);
    secondaryBuilder()->SetProperty("secondary_sequence", 1);
    for (int at = 0; at < 5; ++at) {
        // The values go straight into the builders before the dialog opens, since the primary
        // panel would refuse this choice from a user.
        primaryBuilder()->SetProperty(properties[at], sames[at]);
        secondaryBuilder()->SetProperty(properties[at], sames[at]);
    }
    // The recorded calls are cleared after the setup, so the writes counted below are those made
    // from the opening of the dialog on.
    standin::reset();
    openPanels({TurnTestCutTestDialog::TestCutItem, TurnTestCutTestDialog::SecondaryTestCutItem});
    for (int at = 0; at < 5; ++at) {
        SCOPED_TRACE(properties[at]);
        EXPECT_EQ(sameChoices(primary())[static_cast<std::size_t>(at)].first->ask_value(), 0);
        // The -1 passed in is neither 0 nor one of the expected indexes, so it cannot be mistaken
        // for a correct value.
        EXPECT_EQ(Velkor::CamBuilder::IntProperty(*primaryBuilder(), properties[at], -1), 0);
        EXPECT_EQ(sameChoices(secondary())[static_cast<std::size_t>(at)].first->ask_value(), sames[at]);
        EXPECT_EQ(Velkor::CamBuilder::IntProperty(*secondaryBuilder(), properties[at], -1), sames[at]);
        std::size_t writes = 0;
        // The search text is the quoted name followed by a 0, for example "feed_in", 0. The
        // closing quote keeps longer names such as feed_in_angle from matching.
        for (const auto& call : standin::calls("UIFW_binding::SetProperty"))
            if (call.args.find("\"" + std::string(properties[at]) + "\", 0") != std::string::npos)
                ++writes;
        // Exactly one write: none would leave the builder on the old value, and a second could
        // come from the secondary panel, which has to keep its setting.
        EXPECT_EQ(writes, 1u);
    }
}

TEST_F(TurnTestCutPanelTest, OnlyAChangedChoiceRefreshesThePanelAndItsPicture)
{
    openPanels({TurnTestCutTestDialog::TestCutItem});
    std::string problem;
    // This call moves the value in the widget and the builder but raises no change event. That
    // lets the test send the events by hand and see which one the panel answers.
    ASSERT_TRUE(frameset::user_sets(primary()->GetSequenceComp(), "Test Cut Only", problem)) << problem;
    const std::string before = picture();
    UIFW_events::Notify(primary()->GetSequenceComp(), 1);
    // Only the return position group is visible at sequence None, so the panel still shows its old
    // state although the builder already holds 2.
    EXPECT_EQ(shown(primary()), "returnGroup") << "an event of another kind changes nothing";
    EXPECT_EQ(picture(), before);
    EXPECT_EQ(primaryBuilder()->GetSequence(), 2) << "the host moved the value";
    // The value does not move again here. The change event alone makes the panel read it, refresh
    // its fields and choose the picture.
    EXPECT_EQ(UIFW_events::Notify(primary()->GetSequenceComp(), UIFW_EVENT_CHANGED), OM::UpdateHandled);
    EXPECT_FALSE(shown(primary()).empty());
    EXPECT_TRUE(primary()->GetCutTypeComp()->is_visible());
    EXPECT_STREQ(primary()->GetActiveImage(), "turn_test_cut_sequence_test_cut_only");
    EXPECT_EQ(picture(), "turn_test_cut_sequence_test_cut_only");
    // A value field's change is the host's: the panel leaves it alone.
    user_sets(primary()->GetStockComp(), "2.5");
    EXPECT_DOUBLE_EQ(primaryBuilder()->GetStock(), 2.5);
    // Changing the stock does not bring up turn_test_cut_stock; that picture comes when the field
    // gains the focus.
    EXPECT_STREQ(primary()->GetActiveImage(), "turn_test_cut_sequence_test_cut_only");
}

// The picture of an enum follows its value, while a value field has one picture whatever it holds.
// The test walks the primary panel first, then the secondary, then a move between the two.
TEST_F(TurnTestCutPanelTest, EachWidgetGainingTheFocusShowsItsPictureAndALossIsNotPassedOn)
{
    openPanels({TurnTestCutTestDialog::TestCutItem, TurnTestCutTestDialog::SecondaryTestCutItem});
    const auto widget = [this](UICOMP* (*of)(const TurnRoughFinishTestCut*)) { return of(primary()); };
    // A null value marks a field that is only focused. The lambdas name UICOMP* as their result
    // because the getters return more specific types, and a lambda converts to this function
    // pointer only when the result types are the same.
    const struct {
        UICOMP* (*widget)(const TurnRoughFinishTestCut*);
        const char* value;
        const char* picture;
    } cases[] = {
        {[](const TurnRoughFinishTestCut* p) -> UICOMP* { return p->GetSequenceComp(); }, "None",
         "turn_test_cut_sequence_none"},
        {[](const TurnRoughFinishTestCut* p) -> UICOMP* { return p->GetSequenceComp(); }, "Test Cut and Finish",
         "turn_test_cut_sequence_test_cut_and_finish"},
        {[](const TurnRoughFinishTestCut* p) -> UICOMP* { return p->GetCutTypeComp(); }, "Contour",
         "turn_test_cut_type_contour"},
        {[](const TurnRoughFinishTestCut* p) -> UICOMP* { return p->GetCutTypeComp(); }, "Axial",
         "turn_test_cut_type_axial"},
        {[](const TurnRoughFinishTestCut* p) -> UICOMP* { return p->GetMeasuringPositionComp(); }, "Point",
         "turn_test_cut_measuring_position_point"},
        {[](const TurnRoughFinishTestCut* p) -> UICOMP* { return p->GetMeasuringPointComp(); }, nullptr,
         "turn_test_cut_measuring_position_specify_point"},
        {[](const TurnRoughFinishTestCut* p) -> UICOMP* { return p->GetNumberOfPassesComp(); }, nullptr,
         "turn_test_cut_number_of_passes"},
        {[](const TurnRoughFinishTestCut* p) -> UICOMP* { return p->GetStockModeComp(); }, "Specify",
         "turn_test_cut_stock_mode_specify"},
        {[](const TurnRoughFinishTestCut* p) -> UICOMP* { return p->GetStockComp(); }, nullptr,
         "turn_test_cut_stock"},
        {[](const TurnRoughFinishTestCut* p) -> UICOMP* { return p->GetStopPositionComp(); }, "Length",
         "turn_test_cut_stop_position_length"},
        {[](const TurnRoughFinishTestCut* p) -> UICOMP* { return p->GetStopPositionComp(); }, "% of Finish Cut",
         "turn_test_cut_stop_position_percent_finish_cut"},
        {[](const TurnRoughFinishTestCut* p) -> UICOMP* { return p->GetStopPointComp(); }, nullptr,
         "turn_test_cut_stop_position_specify_point"},
        {[](const TurnRoughFinishTestCut* p) -> UICOMP* { return p->GetStopDistanceComp(); }, nullptr,
         "turn_test_cut_stop_position_distance"},
        {[](const TurnRoughFinishTestCut* p) -> UICOMP* { return p->GetStopPercentageComp(); }, nullptr,
         "turn_test_cut_stop_position_percentage"},
        {[](const TurnRoughFinishTestCut* p) -> UICOMP* { return p->GetFeedInComp(); }, "Linear",
         "turn_test_cut_feed_in_linear"},
        {[](const TurnRoughFinishTestCut* p) -> UICOMP* { return p->GetFeedInAngleComp(); }, nullptr,
         "turn_test_cut_feed_in_angle"},
        {[](const TurnRoughFinishTestCut* p) -> UICOMP* { return p->GetFeedInLengthComp(); }, nullptr,
         "turn_test_cut_feed_in_length"},
        {[](const TurnRoughFinishTestCut* p) -> UICOMP* { return p->GetFeedOutComp(); }, "Same as Profile Retract",
         "turn_test_cut_feed_out_none"},
        {[](const TurnRoughFinishTestCut* p) -> UICOMP* { return p->GetFeedOutAngleComp(); }, nullptr,
         "turn_test_cut_feed_out_angle"},
        {[](const TurnRoughFinishTestCut* p) -> UICOMP* { return p->GetFeedOutLengthComp(); }, nullptr,
         "turn_test_cut_feed_out_length"},
        {[](const TurnRoughFinishTestCut* p) -> UICOMP* { return p->GetReturnMoveComp(); }, "Axial -> Radial",
         "turn_test_cut_return_move_axial_radial"},
        {[](const TurnRoughFinishTestCut* p) -> UICOMP* { return p->GetReturnMoveComp(); }, "Direct",
         "turn_test_cut_return_move_direct"},
        {[](const TurnRoughFinishTestCut* p) -> UICOMP* { return p->GetReturnMovePointComp(); }, nullptr,
         "turn_test_cut_return_position_specify_point"},
    };
    // The rows run in order on one dialog and build on each other. Axial comes after Contour,
    // which leaves the primary test cut axial as the secondary part below needs it.
    for (const auto& c : cases) {
        UICOMP* target = widget(c.widget);
        // The value is set before the focus moves, so the picture expected is the one for the new
        // choice.
        if (c.value)
            user_sets(target, c.value);
        user_focuses(target);
        EXPECT_STREQ(primary()->GetActiveImage(), c.picture) << target->ask_label();
        EXPECT_EQ(picture(), c.picture) << target->ask_label();
    }
    // The secondary panel's own widgets.
    user_sets(primary()->GetSequenceComp(), "Test Cut Only");
    // The secondary sequence picks its picture on the change alone, without a focus move.
    user_sets(secondary()->GetSecondarySequenceComp(), "Face");
    EXPECT_STREQ(secondary()->GetActiveImage(), "turn_test_cut_secondary_sequence_face");
    user_sets(secondary()->GetDirectionComp(), "Forward");
    user_focuses(secondary()->GetDirectionComp());
    EXPECT_EQ(picture(), "turn_test_cut_direction_forward");

    // Leaving a widget: no picture, nothing passed on to the dialog.
    user_focuses(primary()->GetStockComp());
    // Counted after the focus has settled on the stock field, so the difference covers just the
    // one move that follows.
    const std::size_t notices = panels()->GetFocusNotices().size();
    // This move takes the focus from one panel to the other: the primary loses it and the
    // secondary gains it. One notice is expected, from the secondary panel with true, and the
    // primary keeps the picture of its stock field.
    user_focuses(panels()->GetSecondaryTestCut()->GetMeasuringPositionComp());
    EXPECT_STREQ(primary()->GetActiveImage(), "turn_test_cut_stock");
    ASSERT_EQ(panels()->GetFocusNotices().size(), notices + 1);
    EXPECT_EQ(panels()->GetFocusNotices().back(), (std::pair<OM::Object*, bool>(secondary(), true)));
}

TEST_F(TurnTestCutPanelTest, TheNineItemsPlaceTheGroupsWithSecondarySequenceAndDirectionInTheStrategyGroup)
{
    openPanels({TurnTestCutTestDialog::TestCutItem});
    TurnRoughFinishTestCut* panel = primary();
    // An assertion that ends the test, because ask_dialog_items is given a bare pointer and no
    // size: the vector has room for nine entries.
    ASSERT_EQ(panel->ask_num_dialog_items(), 9);
    std::vector<MT_item_s> items(9);
    panel->ask_dialog_items(items.data());
    // The position in this list is the position of the dialog item, so changing the order of the
    // groups in the panel breaks the test.
    const std::vector<std::pair<UICOMP_group*, const char*>> groups = {
        {panel->GetStrategyGroup(), "Strategy"},
        {panel->GetMeasurementGroup(), "Measurement"},
        {panel->GetMultiplePassesGroup(), "Multiple Passes"},
        {panel->GetStockGroup(), "Stock"},
        {panel->GetStopPositionGroup(), "Stop Position"},
        {panel->GetEngageGroup(), "Engage"},
        {panel->GetRetractGroup(), "Retract"},
        {panel->GetReturnPositionGroup(), "Return Position"},
        {panel->GetInPathEventsGroup(), "In Path Events"},
    };
    for (std::size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(items[i].component, groups[i].first) << groups[i].second;
        EXPECT_EQ(items[i].type, MT_ask_component_type(ComponentTypeGuid));
        EXPECT_STREQ(groups[i].first->ask_label(), groups[i].second);
        // Only the strategy group, at index 0, starts expanded.
        EXPECT_EQ(groups[i].first->ask_expanded(), i == 0) << groups[i].second;
    }
    // The secondary sequence and the direction belong to the group in the primary panel too, where
    // they are hidden rather than absent.
    const std::vector<UICOMP*> strategy = {panel->GetSequenceComp(), panel->GetCutTypeComp(),
                                           panel->GetSecondarySequenceComp(), panel->GetDirectionComp()};
    EXPECT_EQ(panel->GetStrategyGroup()->ask_members(), strategy);
    // Four rows of the primary test cut and three of the secondary one.
    EXPECT_EQ(panel->GetInPathEventsGroup()->ask_members().size(), 7u);

    // What the dialog shows: every group under the panel, the strategy group with its four enums.
    std::vector<UICOMP*> placed;
    std::vector<UICOMP*> inStrategy;
    // The lambda calls itself, so it needs a named std::function captured by reference. The flag
    // passes down the tree: it is false at the strategy group itself and true for everything below
    // it.
    const std::function<void(const std::vector<frameset::Node>&, bool)> walk =
        [&](const std::vector<frameset::Node>& nodes, bool underStrategy) {
            for (const frameset::Node& node : nodes) {
                // Groups are recognised by their parent and not by their depth, so the test holds
                // wherever the dialog nests the panel.
                if (node.component->ask_parent() == panel)
                    placed.push_back(node.component);
                if (underStrategy)
                    inStrategy.push_back(node.component);
                walk(node.children, underStrategy || node.component == panel->GetStrategyGroup());
            }
        };
    walk(m_session->tree().tree(), false);
    // Only presence is checked here; the order of the groups was settled by the items above.
    for (const auto& [group, label] : groups)
        EXPECT_NE(std::find(placed.begin(), placed.end(), group), placed.end()) << label;
    for (UICOMP* member : strategy)
        EXPECT_NE(std::find(inStrategy.begin(), inStrategy.end(), member), inStrategy.end()) << member->ask_label();
}

// The values are in the builder before the dialog opens, so the widgets have to read them at
// opening without any user action.
TEST_F(TurnTestCutPanelTest, TheFieldsOpenOnTheBuilderAndTheEventRowsLeaveTheirBuilders)
{
    TAB::TurnRoughFinishTestCut* builder = primaryBuilder();
    builder->SetProperty("sequence", 2);
    // Stop position 3 is "% of Finish Cut", which is why the percentage field is expected to be
    // visible below.
    builder->SetProperty("stop_position", 3);
    builder->SetProperty("stop_percentage", 40.0);
    builder->SetProperty("number_of_passes", 3);
    builder->SetProperty("feed_in_angle", 30.0);
    openPanels({TurnTestCutTestDialog::TestCutItem});
    EXPECT_EQ(primary()->GetSequenceComp()->ask_value(), 2);
    EXPECT_EQ(primary()->GetNumberOfPassesComp()->ask_value(), 3);
    EXPECT_DOUBLE_EQ(primary()->GetStopPercentageComp()->ask_value(), 40.0);
    EXPECT_DOUBLE_EQ(primary()->GetFeedInAngleComp()->ask_value(), 30.0);
    EXPECT_TRUE(primary()->GetStopPercentageComp()->is_visible());
    EXPECT_EQ(primary()->GetDirectionComp()->ask_bitmaps(), (std::vector<std::string>{"arrowleft_sc", "arrowright_sc"}));
    EXPECT_FALSE(primary()->GetReturnMoveComp()->ask_hq_bitmap());
    EXPECT_STREQ(primary()->GetStopPointComp()->ask_title(), "Test Cut Stop Point");
    const std::pair<PostEventsCi*, TAB::PostEventsCiBuilder*> rows[] = {
        {primary()->GetStartOfTestCutEvents(), builder->GetStartOfTestCut()},
        {primary()->GetEndOfTestCutEvents(), builder->GetEndOfTestCut()},
        {primary()->GetMeasuringStopEvents(), builder->GetMeasuringStop()},
        {primary()->GetStartOfFinishPassEvents(), builder->GetStartOfFinishPass()},
        {primary()->GetSecondaryStartOfTestCutEvents(), builder->GetSecondaryStartOfTestCut()},
        {primary()->GetSecondaryEndOfTestCutEvents(), builder->GetSecondaryEndOfTestCut()},
        {primary()->GetSecondaryMeasuringStopEvents(), builder->GetSecondaryMeasuringStop()},
    };
    // In the order of the rows: the two starts of a test cut and the start of the finish pass are
    // of type 0, the ends and the measuring stops of type 1.
    const int types[] = {0, 1, 1, 0, 0, 1, 1};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(rows[i].first->GetCompBuilder(), rows[i].second) << i;
        EXPECT_EQ(rows[i].first->GetPostEventType(), types[i]) << i;
        // A row only borrows its builder. Were it to delete it, the test cut would be left with a
        // dead pointer once the dialog closed.
        EXPECT_FALSE(rows[i].first->deletes_builder()) << i;
    }
    // Opening the dialog may already have refreshed it, so the test compares with the count
    // before. The call adds seven, as many as there are event rows.
    const std::size_t refreshes = standin::calls("UICOMP::refresh_dialog").size();
    primary()->on_hijack();
    EXPECT_EQ(standin::calls("UICOMP::refresh_dialog").size(), refreshes + 7);
    // Closing the session takes the panels away, so from here on only the builder half of each
    // pair may be used.
    m_session.reset();
    for (const auto& row : rows)
        EXPECT_TRUE(OM::registry::is_live(row.second)) << "the test cut keeps its event builders";
}

} // namespace Velkor::CamUI
