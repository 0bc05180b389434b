/*
 * Builds the dialog block for a turning test cut, primary or secondary, and keeps its fields in
 * step with the chosen modes. InitCreate stores the role flag, the builder and the cut parameters.
 * The widgets are then created once, bound to named builder properties and gathered into groups,
 * which are the items handed to the dialog. SetCompSensitivity derives visibility from the role
 * and the current choices, and update calls it again when a choice changes. Several steps compare
 * choice values with fixed numbers, so the order of the label lists is part of the logic.
 */
#include "cutting/CamUI_TurnRoughFinishTestCut.hxx"

#include <limits>

#include "artisan/PostEvents.hxx"
#include "artisan/TurnRoughBuilders.hxx"
#include "artisan/TurnTestCutBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_OfferedChoice.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "operations/CamUI_PostEventsCi.hxx"
#include "framework/CamUI_BoundField.hxx"

namespace Velkor::CamUI {

namespace {

// The index of "Same as First Test Cut" in each enum that offers it.
constexpr int TestCutSameMeasuringPosition = 2;
// These indexes must follow the label lists in CreateMeasurementToReturn. There the shared choice
// is the third stock label, so 2, the fifth stop label, so 4, and the fourth feed label, so 3.
constexpr int TestCutSameStock = 2;
constexpr int TestCutSameStopPosition = 4;
constexpr int TestCutSameFeedIn = 3;
constexpr int TestCutSameFeedOut = 3;

constexpr int TestCutPointLock = 4;

// A missing widget reads as 0, which is None or Automatic in the lists tested here, so the fields
// that depend on it stay hidden.
int TestCutValueOf(const Velkor::UICOMP_enum* widget) { return widget ? widget->ask_value() : 0; }

// Accepts null because an event row may not have been created, which lets SetCompSensitivity treat
// every widget alike.
void TestCutShow(Velkor::UICOMP* widget, bool visible)
{
    if (widget)
        widget->set_visibility(visible);
}

// Only the changed event counts, so another event on the same widget does not trigger a visibility
// pass.
bool TestCutChanged(Velkor::UICOMP* widget) { return widget && widget->ask_event() == Velkor::UIFW_EVENT_CHANGED; }

// The choice index is the value that the rest of the class compares, so reordering the labels
// changes the meaning of the numeric tests.
Velkor::UICOMP_enum* TestCutEnum(const char* label, int count, const char* const* choices,
                                 Velkor::CamBuilder::TurnRoughFinishTestCut* builder, const char* property)
{
    Velkor::UICOMP_enum* widget = Velkor::UICOMP_enumFactory::Create(label, count, choices);
    BindShowingHeld(widget, builder, property);
    return widget;
}

// Sets no limits, which suits the two angles; lengths go through TestCutLength instead.
Velkor::UICOMP_double* TestCutDouble(const char* label, double value,
                                     Velkor::CamBuilder::TurnRoughFinishTestCut* builder, const char* property)
{
    Velkor::UICOMP_double* widget = Velkor::UICOMP_doubleFactory::Create(label, value, 0);
    BindShowingHeld(widget, builder, property);
    return widget;
}

Velkor::UICOMP_double* TestCutLength(const char* label, double value,
                                     Velkor::CamBuilder::TurnRoughFinishTestCut* builder, const char* property)
{
    Velkor::UICOMP_double* widget = TestCutDouble(label, value, builder, property);
    // Zero is still accepted; only negative lengths are ruled out. There is no upper limit here.
    widget->set_minimum(0.0);
    return widget;
}

// The point visual needs the parameter object of the builder as well as the current point tag, so
// the builder must not be null.
PointVisual* TestCutPoint(Velkor::CamBuilder::TurnRoughFinishTestCut* builder, Velkor::OM::tag_t point,
                          const char* cue, const char* title, const char* property)
{
    PointVisual* widget =
        PointVisualFactory::Create(builder->GetParamObject(), TestCutPointLock, point, nullptr, cue, nullptr);
    BindShowingHeld(widget, builder, property);
    widget->SetAllowApparentIntersection(true);
    widget->set_title(title);
    return widget;
}

// Taking the braced list as an array lets the compiler deduce the count, so the number passed to
// the factory cannot drift from the members. A list of four widgets gives Count 4.
template <std::size_t Count>
Velkor::UICOMP_group* TestCutGroup(const char* label, Velkor::UICOMP* (&&members)[Count], bool expanded)
{
    Velkor::UICOMP_group* group = Velkor::UICOMP_groupFactory::Create(label, static_cast<int>(Count), members);
    group->set_expanded(expanded);
    return group;
}

PostEventsCi* TestCutEvents(Velkor::CamBuilder::PostEventsCiBuilder* builder, int type, const char* title)
{
    PostEventsCi* row = PostEventsCiFactory::Create(builder, type, title);
    // The events builder was obtained from the test cut builder, not made for this row, so
    // destroying the row must not delete it.
    if (row)
        row->set_delete_builder_on_destroy(false);
    return row;
}

// Picks a picture by choice value. A null second or third picture falls back to the one for zero,
// as does a value outside 1 to 3. The picture for 1 has no fallback, so callers must supply it.
// With two passed as null, value 2 yields zero.
const char* TestCutPictureByValue(int value, const char* zero, const char* one, const char* two, const char* three)
{
    switch (value) {
    case 1:
        return one;
    case 2:
        return two ? two : zero;
    case 3:
        return three ? three : zero;
    default:
        return zero;
    }
}

} // namespace

void TurnRoughFinishTestCut::InitCreate(Velkor::CamBuilder::TurnRoughFinishTestCut* builder,
                                        Velkor::CamBuilder::TurnCutParameters* cutParameters, bool secondary)
{
    if (!builder)
        return;
    // The flag, the builder and the cut parameters must be in place before init, because creating
    // the widgets needs the builder and the first visibility pass reads the other two.
    set_m_isSecondaryTestCut(secondary);
    SetCompBuilder(builder);
    // Cut parameters may be null; SecondaryOffered then answers false and a secondary test cut
    // shows no active fields.
    Velkor::OM::SetReferencedObject(this, m_turnCutParametersBuilderAttId, cutParameters);
    init(nullptr);
    post_init();
}

// Gives the stored builder as its concrete type. The caller checks the result for null before
// using it.
Velkor::CamBuilder::TurnRoughFinishTestCut* TurnRoughFinishTestCut::Builder() const
{
    return ObjectAs<Velkor::CamBuilder::TurnRoughFinishTestCut>(m_compBuilder,
                                                                Velkor::CamBuilder::TurnRoughFinishTestCutClassId);
}

void TurnRoughFinishTestCut::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::TurnRoughFinishTestCut* builder = Builder();
    // The sequence widget is the first one created and doubles as the mark that the block is
    // built, so a repeated init does not create a second set.
    if (!builder || m_sequence)
        return;
    CreateStrategy(builder);
    CreateMeasurementToReturn(builder);
    CreateEvents(builder);
    // Runs last because it reads the widgets made by the three steps above and sets their first
    // visibility.
    SetCompSensitivity();
}

// "Secondary Sequence" and "Direction" belong with the sequence and cut type:
// in the strategy group the dialog shows them, so a secondary test cut can be set.
void TurnRoughFinishTestCut::CreateStrategy(Velkor::CamBuilder::TurnRoughFinishTestCut* builder)
{
    // None must stay at index 0: SetCompSensitivity and SecondaryOffered both treat any other
    // sequence as an active test cut.
    const char* const sequences[] = {"None", "Test Cut and Finish", "Test Cut Only"};
    set_m_sequence(TestCutEnum("Test Cut", 3, sequences, builder, "sequence"));
    // Axial must stay at index 0, since SecondaryOffered allows a secondary test cut only for that
    // value.
    const char* const cutTypes[] = {"Axial", "Contour"};
    set_m_cutType(TestCutEnum("Cut Type", 2, cutTypes, builder, "cut_type"));
    const char* const secondarySequences[] = {"None", "Diameter", "Face"};
    set_m_secondarySequence(TestCutEnum("Secondary Sequence", 3, secondarySequences, builder, "secondary_sequence"));
    const char* const directions[] = {"Reverse", "Forward"};
    // One bitmap for each direction, in the order of the labels above. PictureOf also relies on
    // Reverse being 0.
    const char* const directionBitmaps[] = {"arrowleft_sc", "arrowright_sc"};
    set_m_direction(Velkor::UICOMP_enumFactory::Create("Direction", 2, directions));
    m_direction->SetHQBitmap(false);
    m_direction->SetShowShortcutsAllowed(false);
    m_direction->set_bitmaps(2, directionBitmaps);
    BindShowingHeld(m_direction, builder, "direction");
    // The widgets must exist before they are grouped. This is the one group that starts expanded,
    // so the main choices are visible at once.
    set_m_strategyGroup(TestCutGroup("Strategy", {m_sequence, m_cutType, m_secondarySequence, m_direction}, true));
}

// Creates the groups from measurement to return position. In each, the mode comes first and the
// fields it governs follow; all of these groups start collapsed.
void TurnRoughFinishTestCut::CreateMeasurementToReturn(Velkor::CamBuilder::TurnRoughFinishTestCut* builder)
{
    // Index 1 is the choice that opens the point field, and index 2 is offered to a secondary test
    // cut only.
    const char* const positions[] = {"Automatic", "Point", "Same as First Test Cut"};
    set_m_measuringPosition(TestCutEnum("Position", 3, positions, builder, "measuring_position"));
    set_m_measuringPoint(TestCutPoint(builder, builder->GetMeasuringPoint(), "Select test cut measuring point",
                                      "Test Cut Measuring Point", "measuring_point"));
    set_m_measurementGroup(TestCutGroup("Measurement", {m_measuringPosition, m_measuringPoint}, false));

    set_m_numberOfPasses(Velkor::UICOMP_integerFactory::Create("Number of Passes", builder->GetNumberOfPasses()));
    // At least one pass is required; the upper bound is just the largest int.
    m_numberOfPasses->set_limits(1, std::numeric_limits<int>::max());
    BindShowingHeld(m_numberOfPasses, builder, "number_of_passes");
    set_m_multiplePassesGroup(TestCutGroup("Multiple Passes", {m_numberOfPasses}, false));

    const char* const stockModes[] = {"Automatic", "Specify", "Same as First Test Cut"};
    set_m_stockMode(TestCutEnum("Stock", 3, stockModes, builder, "stock_mode"));
    set_m_stock(TestCutLength("Distance", builder->GetStock(), builder, "stock"));
    set_m_stockGroup(TestCutGroup("Stock", {m_stockMode, m_stock}, false));

    // SetCompSensitivity maps 1 to the point, 2 to the distance and 3 to the percentage, so these
    // labels must keep their places.
    const char* const stops[] = {"Automatic", "Point", "Length", "% of Finish Cut", "Same as First Test Cut"};
    set_m_stopPosition(TestCutEnum("Stop Position", 5, stops, builder, "stop_position"));
    set_m_stopPoint(TestCutPoint(builder, builder->GetStopPoint(), "Select test cut stop point", "Test Cut Stop Point",
                                 "stop_point"));
    set_m_stopDistance(TestCutLength("Distance", builder->GetStopDistance(), builder, "stop_distance"));
    // Built by hand because it needs an upper limit too; both 0 and 100 are allowed.
    Velkor::UICOMP_double* percentage = Velkor::UICOMP_doubleFactory::Create("Percentage", builder->GetStopPercentage(), 0);
    percentage->set_minimum(0.0);
    percentage->set_maximum(100.0);
    BindShowingHeld(percentage, builder, "stop_percentage");
    set_m_stopPercentage(percentage);
    set_m_stopPositionGroup(
        TestCutGroup("Stop Position", {m_stopPosition, m_stopPoint, m_stopDistance, m_stopPercentage}, false));

    // Only Linear, index 1, has an angle and a length of its own. The two "Same as" choices open
    // no further fields.
    const char* const feedIns[] = {"None", "Linear", "Same as Profile Engage", "Same as First Test Cut"};
    set_m_feedIn(TestCutEnum("Feed In", 4, feedIns, builder, "feed_in"));
    set_m_feedInAngle(TestCutDouble("Angle", builder->GetFeedInAngle(), builder, "feed_in_angle"));
    set_m_feedInLength(TestCutLength("Length", builder->GetFeedInLength(), builder, "feed_in_length"));
    set_m_engageGroup(TestCutGroup("Engage", {m_feedIn, m_feedInAngle, m_feedInLength}, false));

    const char* const feedOuts[] = {"None", "Linear", "Same as Profile Retract", "Same as First Test Cut"};
    set_m_feedOut(TestCutEnum("Feed Out", 4, feedOuts, builder, "feed_out"));
    set_m_feedOutAngle(TestCutDouble("Angle", builder->GetFeedOutAngle(), builder, "feed_out_angle"));
    set_m_feedOutLength(TestCutLength("Length", builder->GetFeedOutLength(), builder, "feed_out_length"));
    set_m_retractGroup(TestCutGroup("Retract", {m_feedOut, m_feedOutAngle, m_feedOutLength}, false));

    // This list has no "Same as First Test Cut" entry, and SetCompSensitivity hides the whole
    // group for a secondary test cut.
    const char* const moves[] = {"Direct", "Radial -> Axial", "Axial -> Radial"};
    const char* const moveBitmaps[] = {"avoidance_direct", "avoidance_radial_axial", "avoidance_axial_radial"};
    set_m_returnMove(Velkor::UICOMP_enumFactory::Create("Return Move", 3, moves));
    m_returnMove->SetHQBitmap(false);
    m_returnMove->SetShowShortcutsAllowed(false);
    m_returnMove->set_bitmaps(3, moveBitmaps);
    BindShowingHeld(m_returnMove, builder, "return_move_option");
    set_m_returnMovePoint(TestCutPoint(builder, builder->GetReturnMovePoint(), "Select test cut return point",
                                       "Test Cut Return Point", "return_move_point"));
    set_m_returnPositionGroup(TestCutGroup("Return Position", {m_returnMove, m_returnMovePoint}, false));
}

// Creates the event rows for both roles whatever the flag says; SetCompSensitivity later decides
// which are shown.
void TurnRoughFinishTestCut::CreateEvents(Velkor::CamBuilder::TurnRoughFinishTestCut* builder)
{
    set_m_startOfTestCutEvents(TestCutEvents(builder->GetStartOfTestCut(), 0, "Start of Test Cut Events"));
    set_m_endOfTestCutEvents(TestCutEvents(builder->GetEndOfTestCut(), 1, "End of Test Cut Events"));
    set_m_measuringStopEvents(TestCutEvents(builder->GetMeasuringStop(), 1, "Measuring Stop Events"));
    set_m_startOfFinishPassEvents(TestCutEvents(builder->GetStartOfFinishPass(), 0, "Start of Finish Pass Events"));
    // The secondary rows carry the same titles as their primary counterparts but edit separate
    // builders, so the two sets must not be visible together.
    set_m_secondaryStartOfTestCutEvents(
        TestCutEvents(builder->GetSecondaryStartOfTestCut(), 0, "Start of Test Cut Events"));
    set_m_secondaryEndOfTestCutEvents(TestCutEvents(builder->GetSecondaryEndOfTestCut(), 1, "End of Test Cut Events"));
    set_m_secondaryMeasuringStopEvents(
        TestCutEvents(builder->GetSecondaryMeasuringStop(), 1, "Measuring Stop Events"));
    set_m_inPathEventsGroup(TestCutGroup("In Path Events",
                                         {m_startOfTestCutEvents, m_endOfTestCutEvents, m_measuringStopEvents,
                                          m_startOfFinishPassEvents, m_secondaryStartOfTestCutEvents,
                                          m_secondaryEndOfTestCutEvents, m_secondaryMeasuringStopEvents},
                                         false));
}

bool TurnRoughFinishTestCut::SecondaryOffered() const
{
    // Without cut parameters there is no first test cut to consult, so nothing secondary is
    // offered.
    if (!m_turnCutParametersBuilder)
        return false;
    // Reads the builder of the first test cut, not its widgets. The answer affects the fields only
    // when SetCompSensitivity runs again after that builder has changed.
    Velkor::CamBuilder::TurnRoughFinishTestCut* primary = m_turnCutParametersBuilder->GetTestCut();
    // Sequence 2 with cut type 0 allows a secondary test cut; sequence 2 with cut type 1, or
    // sequence 0 with either type, does not.
    return primary && primary->GetSequence() != 0 && primary->GetCutType() == 0;
}

// Recomputes all visibility from the current state, not from what changed, so it can be called
// repeatedly and in any state of the block.
void TurnRoughFinishTestCut::SetCompSensitivity()
{
    // No sequence widget means the block has not been built yet.
    if (!m_sequence)
        return;
    const bool secondary = m_isSecondaryTestCut;
    const bool primary = !secondary;
    // The two arrays are paired by position and the loop runs to 5, so a new mode with the shared
    // choice needs an entry in both and a new bound.
    Velkor::UICOMP_enum* const withSame[] = {m_measuringPosition, m_stockMode, m_stopPosition, m_feedIn, m_feedOut};
    const int sameIndexes[] = {TestCutSameMeasuringPosition, TestCutSameStock, TestCutSameStopPosition,
                               TestCutSameFeedIn, TestCutSameFeedOut};
    for (int i = 0; i < 5; ++i)
        if (withSame[i]) {
            // The choice is offered or withdrawn first, so that the following move works from the
            // current offer. A primary test cut has no first test cut to copy from.
            withSame[i]->set_option_visibility(sameIndexes[i], secondary);
            MoveToFirstOfferedChoice(withSame[i]);
        }

    // The flag is tested first, so a primary test cut never consults the cut parameters.
    const bool offered = secondary && SecondaryOffered();
    // Each role has its own switch. If a secondary block holds Diameter, value 1, and the first
    // test cut becomes Contour, offered is false and so is active: the fields disappear, while the
    // held choice is not reset here.
    const bool active = primary ? TestCutValueOf(m_sequence) != 0 : offered && TestCutValueOf(m_secondarySequence) != 0;

    TestCutShow(m_secondarySequence, offered);
    // Cut type belongs to the primary role and direction to the secondary, so at most one of the
    // two is visible.
    TestCutShow(m_cutType, primary && active);
    TestCutShow(m_direction, secondary && active);
    Velkor::UICOMP* const modes[] = {m_measuringPosition, m_numberOfPasses, m_stockMode,
                                     m_stopPosition,      m_feedIn,         m_feedOut};
    for (Velkor::UICOMP* mode : modes)
        TestCutShow(mode, active);
    // A field needs both an active test cut and its own mode at 1; a mode left at Point does not
    // keep the field open once the sequence is None.
    TestCutShow(m_measuringPoint, active && TestCutValueOf(m_measuringPosition) == 1);
    TestCutShow(m_stock, active && TestCutValueOf(m_stockMode) == 1);
    // At most one stop field opens: value 2 shows the distance alone, while 0 (Automatic) and 4
    // (Same as First Test Cut) show none.
    const int stop = TestCutValueOf(m_stopPosition);
    TestCutShow(m_stopPoint, active && stop == 1);
    TestCutShow(m_stopDistance, active && stop == 2);
    TestCutShow(m_stopPercentage, active && stop == 3);
    // Angle and length appear together, for Linear alone. Values 2 and 3 refer to settings held
    // elsewhere.
    const bool linearIn = active && TestCutValueOf(m_feedIn) == 1;
    TestCutShow(m_feedInAngle, linearIn);
    TestCutShow(m_feedInLength, linearIn);
    const bool linearOut = active && TestCutValueOf(m_feedOut) == 1;
    TestCutShow(m_feedOutAngle, linearOut);
    TestCutShow(m_feedOutLength, linearOut);
    TestCutShow(m_returnMove, primary && active);
    TestCutShow(m_returnMovePoint, primary && active);
    // For a primary test cut the group itself stays even when the sequence is None and its members
    // are hidden.
    TestCutShow(m_returnPositionGroup, primary);
    Velkor::UICOMP* const primaryEvents[] = {m_startOfTestCutEvents, m_endOfTestCutEvents, m_measuringStopEvents,
                                             m_startOfFinishPassEvents};
    for (Velkor::UICOMP* row : primaryEvents)
        TestCutShow(row, primary && active);
    TestCutShow(m_secondaryStartOfTestCutEvents, secondary && active);
    TestCutShow(m_secondaryEndOfTestCutEvents, secondary && active);
    TestCutShow(m_secondaryMeasuringStopEvents, false);
}

void TurnRoughFinishTestCut::UpdateDisplay()
{
    // Points not yet created are skipped, so a call before init does nothing.
    PointVisual* const points[] = {m_measuringPoint, m_stopPoint, m_returnMovePoint};
    for (PointVisual* point : points)
        if (point)
            point->UpdateDisplay();
}

// Only a changed choice counts; the bound values reach the builder through the host.
Velkor::OM::UpdateResult TurnRoughFinishTestCut::update()
{
    // Array order matters: when several widgets report a change, the last one listed wins. If both
    // the sequence and the feed out changed, the feed out is the one passed on.
    Velkor::UICOMP* const examined[] = {m_sequence, m_secondarySequence, m_cutType, m_measuringPosition, m_stockMode,
                                        m_stopPosition, m_feedIn, m_returnMove, m_feedOut};
    Velkor::UICOMP* last = nullptr;
    for (Velkor::UICOMP* widget : examined)
        if (TestCutChanged(widget))
            last = widget;
    // One pass is enough however many choices changed, because visibility is worked out afresh
    // from all of them.
    if (last)
        SetCompSensitivity();
    // With no change last is null and is still passed on, which leaves the update result to the
    // helper.
    return FocusLastEventWidget(this, last);
}

// Must equal the number of groups listed in ask_dialog_items.
int TurnRoughFinishTestCut::ask_num_dialog_items() { return DialogItemCount; }

// The caller must provide room for DialogItemCount items. The groups are filled in the listed
// order, so a new group needs an entry here and a higher count in the header.
void TurnRoughFinishTestCut::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* const groups[] = {m_strategyGroup, m_measurementGroup, m_multiplePassesGroup,
                                      m_stockGroup,    m_stopPositionGroup, m_engageGroup,
                                      m_retractGroup,  m_returnPositionGroup, m_inPathEventsGroup};
    FillChildItems(items, groups, DialogItemCount);
}

void TurnRoughFinishTestCut::on_hijack()
{
    // The base class goes first; the event rows are then refreshed one by one, passing over those
    // that were not created.
    CamCiBaseComp::on_hijack();
    PostEventsCi* const rows[] = {m_startOfTestCutEvents,          m_endOfTestCutEvents,
                                  m_measuringStopEvents,           m_startOfFinishPassEvents,
                                  m_secondaryStartOfTestCutEvents, m_secondaryEndOfTestCutEvents,
                                  m_secondaryMeasuringStopEvents};
    for (PostEventsCi* row : rows)
        if (row)
            row->refresh_dialog();
}

// Finds the picture for a focused widget, using the current value where the widget is a choice.
// The child must not be null, or it would match a widget that was never created. Null is returned
// for a widget without a picture, such as an event row.
const char* TurnRoughFinishTestCut::PictureOf(const Velkor::OM::Object* child) const
{
    if (child == m_sequence)
        return TestCutPictureByValue(m_sequence->ask_value(), "turn_test_cut_sequence_none",
                                     "turn_test_cut_sequence_test_cut_and_finish",
                                     "turn_test_cut_sequence_test_cut_only", nullptr);
    if (child == m_secondarySequence)
        return TestCutPictureByValue(m_secondarySequence->ask_value(), "turn_test_cut_secondary_sequence_none",
                                     "turn_test_cut_secondary_sequence_diameter",
                                     "turn_test_cut_secondary_sequence_face", nullptr);
    if (child == m_cutType)
        return TestCutPictureByValue(m_cutType->ask_value(), "turn_test_cut_type_axial", "turn_test_cut_type_contour",
                                     nullptr, nullptr);
    if (child == m_direction)
        return m_direction->ask_value() != 0 ? "turn_test_cut_direction_forward" : "turn_test_cut_direction_reverse";
    // "Same as First Test Cut", value 2, has no picture of its own and gets the automatic one.
    if (child == m_measuringPosition)
        return TestCutPictureByValue(m_measuringPosition->ask_value(), "turn_test_cut_measuring_position_automatic",
                                     "turn_test_cut_measuring_position_point", nullptr, nullptr);
    // Focus can land on a widget inside the point visual, so plain pointer equality would miss it.
    if (m_measuringPoint && IsWidgetOrInside(child, m_measuringPoint))
        return "turn_test_cut_measuring_position_specify_point";
    if (child == m_numberOfPasses)
        return "turn_test_cut_number_of_passes";
    if (child == m_stockMode)
        return TestCutPictureByValue(m_stockMode->ask_value(), "turn_test_cut_stock_mode_automatic",
                                     "turn_test_cut_stock_mode_specify", nullptr, nullptr);
    if (child == m_stock)
        return "turn_test_cut_stock";
    // All three named modes have pictures; value 4 falls through to the automatic one.
    if (child == m_stopPosition)
        return TestCutPictureByValue(m_stopPosition->ask_value(), "turn_test_cut_stop_position_automatic",
                                     "turn_test_cut_stop_position_point", "turn_test_cut_stop_position_length",
                                     "turn_test_cut_stop_position_percent_finish_cut");
    if (m_stopPoint && IsWidgetOrInside(child, m_stopPoint))
        return "turn_test_cut_stop_position_specify_point";
    if (child == m_stopDistance)
        return "turn_test_cut_stop_position_distance";
    if (child == m_stopPercentage)
        return "turn_test_cut_stop_position_percentage";
    // Values 2 and 3 both fall back to the picture for None.
    if (child == m_feedIn)
        return TestCutPictureByValue(m_feedIn->ask_value(), "turn_test_cut_feed_in_none",
                                     "turn_test_cut_feed_in_linear", nullptr, nullptr);
    if (child == m_feedInAngle)
        return "turn_test_cut_feed_in_angle";
    if (child == m_feedInLength)
        return "turn_test_cut_feed_in_length";
    if (child == m_feedOut)
        return TestCutPictureByValue(m_feedOut->ask_value(), "turn_test_cut_feed_out_none",
                                     "turn_test_cut_feed_out_linear", nullptr, nullptr);
    if (child == m_feedOutAngle)
        return "turn_test_cut_feed_out_angle";
    if (child == m_feedOutLength)
        return "turn_test_cut_feed_out_length";
    if (child == m_returnMove)
        return TestCutPictureByValue(m_returnMove->ask_value(), "turn_test_cut_return_move_direct",
                                     "turn_test_cut_return_move_radial_axial",
                                     "turn_test_cut_return_move_axial_radial", nullptr);
    if (m_returnMovePoint && IsWidgetOrInside(child, m_returnMovePoint))
        return "turn_test_cut_return_position_specify_point";
    return nullptr;
}

// Only a widget gaining the focus counts; a loss is not passed on either.
void TurnRoughFinishTestCut::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    // The cast also rejects a null child, which PictureOf depends on.
    if (!gained || !dynamic_cast<Velkor::UICOMP*>(child))
        return;
    // Without a picture the current image is left as it is, but the parent is still told.
    if (const char* picture = PictureOf(child))
        SetActiveImage(picture);
    // The parent is given this block as the child, not the inner widget that took the focus.
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(this, gained);
}

} // namespace Velkor::CamUI
