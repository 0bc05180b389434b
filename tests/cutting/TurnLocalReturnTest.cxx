/*
 * Drives the local return panel of the turning operations in a small dialog and compares the panel
 * with its builder. A test puts its starting values on the builder, opens the panel, then acts as
 * the user: a widget is changed, the session delivers the event, and the panel writes to the
 * builder. Results are read from the builder, the widgets, the journal and the record of calls.
 * The builder has to be handed to the dialog class before opening, and the tests bring later
 * changes to it into the panel through SetCompSensitivity or a reopening.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DialogFixture.hxx"
#include "JournalLog.hxx"
#include "Probes.hxx"
#include "artisan/TurnLocalReturnBuilder.hxx"
#include "artisan/TurnRoughBuilders.hxx"
#include "blocks/PointConstruct.hxx"
#include "kernos/Error.hxx"
#include "cutting/CamUI_TurnRoughFinishLocalReturn.hxx"
#include "forma/DialogItem.hxx"
#include "frameset/ListBox.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_PictureCi.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "operations/CamUI_PostEventsCi.hxx"
#include "scribe/Journal.hxx"
#include "testsupport/CamUI_TurnLocalReturnTestDialog.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

using LocalReturn = Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder;
constexpr const char* LocalReturnJournal = "CAM.TurnRoughFinishLocalReturnBuilder";

} // namespace

// The panel inside a dialog that places it at its item beside a picture, as
// the turning dialogs do, on a local return builder of a rough turning operation.
class TurnLocalReturnTest : public DialogTest {
protected:
    // The order is needed: the parameter object has to exist before the local return builder can
    // be made from it, and the dialog class has to know that builder before openPanel() creates a
    // dialog.
    void SetUp() override
    {
        DialogTest::SetUp();
        useParameterObject<Velkor::CamBuilder::RoughTurningBuilder>("Velkor::CamBuilder::RoughTurningBuilder",
                                                                    "ROUGH_TURN_OD_1", "ROUGH_TURN_OD",
                                                                    "Rough Turn OD", "Velkor::TROPR");
        m_local = artisan::make_local_return_builder(m_param);
        TurnLocalReturnTestDialog::UseBuilder(m_local);
    }

    // Undoes SetUp in reverse. The dialog closes while its builder still exists, and the dialog
    // class lets go of the pointer before the object is deleted, so the next test cannot pick up a
    // dead builder.
    void TearDown() override
    {
        m_session.reset();
        TurnLocalReturnTestDialog::UseBuilder(nullptr);
        OM_delete_object(m_local);
        DialogTest::TearDown();
    }

    // Opens a new dialog on the builder as it now stands, closing the one before. m_items is a
    // member because the dialog is opened on that list, which then outlasts this call. Widget and
    // panel pointers from an earlier opening must not be used afterwards.
    void openPanel()
    {
        m_session.reset();
        m_items = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{
            {1010, "Strategy"},
            {1020, "Local Return"},
            {TurnLocalReturnTestDialog::LocalReturnItem, ""},
            {1015, ""},
            {1011, ""}});
        DialogTest::open(*m_items, "Velkor::CamUI::TurnLocalReturnTestDialog");
        ASSERT_NE(panel(), nullptr);
    }

    TurnRoughFinishLocalReturn* panel() const
    {
        return static_cast<TurnLocalReturnTestDialog*>(m_session->dialog())->GetLocalReturn();
    }

    // The user gives `widget` the value `text` and the host delivers the change.
    void userSets(Velkor::UICOMP* widget, const std::string& text)
    {
        std::string problem;
        // A failed ASSERT leaves this helper but not the test calling it: the event is then not
        // delivered and the test runs on with the failure recorded.
        ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
        m_session->deliver(widget);
    }

    // The user moves the rows of `moves` (row, up) one place each, then the list reports.
    void userReorders(const std::vector<std::pair<int, bool>>& moves)
    {
        // Row numbers are positions at the time of each move, so following one row upwards takes
        // row 4, then 3, then 2. The event goes out once, after the last move, and the panel must
        // work out the new order from the rows as they then stand.
        UICOMP_list_box* list = panel()->GetResequenceList();
        for (const auto& [row, up] : moves) {
            ASSERT_TRUE(list->user_select({row}));
            ASSERT_TRUE(list->user_move(up));
        }
        m_session->deliver(list);
    }

    std::vector<std::string> journalled(int operation) const
    {
        return journal_log::journal_answers(LocalReturnJournal, operation);
    }

    // Builds the journal text expected for one write: with an object tag of 57 and the value 13 it
    // gives "57, 13 -> 0", where 0 is the answer to an accepted write.
    std::string write(int value, const char* answer = "0") const
    {
        return std::to_string(OM_ask_object_tag(m_local)) + ", " + std::to_string(value) + " -> " + answer;
    }

    std::string picture() const { return shown_picture(m_session->tree().tree()); }

    // Every output item in use.
    void useAllOutputs()
    {
        // These five settings answer to the five entries of the output list. The return move
        // counts as in use through its point, and the dwell through a unit other than "None".
        m_local->SetOutputOperatorMsg(true);
        m_local->SetLocalRtnPt(blocks::make_point(m_at, 3, true));
        m_local->SetOutputStop(true);
        m_local->SetOutputOpstop(true);
        m_local->SetDwellUnit(1);
    }

    LocalReturn* m_local = nullptr;
    std::unique_ptr<ItemList> m_items;
    double m_at[3] = {10.0, 20.0, 0.0};
};

TEST_F(TurnLocalReturnTest, AStoredOrderIsNormalisedShownAndWrittenBack)
{
    // Whichever of these orders is stored, the result uses 0 to 4 once each, and {4, 3, 2, 1, 0},
    // already such an order, is kept. Filling the gap left by a duplicate is not the whole rule:
    // {3, 2, 1, 0, 0} becomes {4, 2, 3, 1, 0}, where the last 0 stays and the first, third and
    // fourth entries change.
    const struct {
        std::vector<int> stored;
        std::vector<int> written;
    } cases[] = {
        {{0, 0, 0, 0, 0}, {0, 1, 2, 3, 4}}, {{3, 2, 1, 0, 0}, {4, 2, 3, 1, 0}}, {{0, 1, 2, 3, 0}, {0, 1, 2, 3, 4}},
        {{0, 0, 1, 1, 1}, {0, 1, 2, 3, 4}}, {{4, 3, 2, 1, 0}, {4, 3, 2, 1, 0}}, {{0, 1, 2, 3, 7}, {0, 1, 2, 3, 4}},
    };
    useAllOutputs();
    // Indexed by the entry, not by the row: {4, 2, 3, 1, 0} reads "1. Dwell", "2. Stop", "3.
    // Opstop", "4. Return Move", "5. Operator Message".
    const char* names[] = {"Operator Message", "Return Move", "Stop", "Opstop", "Dwell"};
    for (const auto& c : cases) {
        m_local->SetLocalRtnOrder(c.stored);
        openPanel();
        EXPECT_EQ(m_local->GetLocalRtnOrder(), c.written);
        std::vector<std::string> rows;
        for (int p = 0; p < 5; ++p)
            rows.push_back(std::to_string(p + 1) + ". " + names[c.written[static_cast<std::size_t>(p)]]);
        EXPECT_EQ(panel()->GetResequenceList()->ask_items(), rows);
    }
}

TEST_F(TurnLocalReturnTest, AnOrderOfOtherThanFiveEntriesLeavesTheListEmptyAndTheOrderUntouched)
{
    m_local->SetLocalRtnOrder({3, 2, 1, 0});
    openPanel();
    EXPECT_EQ(panel()->GetResequenceList()->ask_num_items(), 0);
    EXPECT_EQ(m_local->GetLocalRtnOrder(), (std::vector<int>{3, 2, 1, 0}));
    // order_writes() must be empty although SetLocalRtnOrder was called above, so storing a whole
    // order does not count there and anything found would be the panel's doing.
    EXPECT_TRUE(m_local->order_writes().empty());
    m_session->deliver(panel()->GetResequenceList());
    EXPECT_TRUE(m_local->order_writes().empty()) << "a reorder event on an empty list changes nothing";
}

TEST_F(TurnLocalReturnTest, AnItemNotInUseIsShownInParentheses)
{
    m_local->SetOutputOperatorMsg(true);
    m_local->SetOutputOpstop(true);
    openPanel();
    EXPECT_EQ(panel()->GetResequenceList()->ask_items(),
              (std::vector<std::string>{"1. Operator Message", "2. (Return Move)", "3. (Stop)", "4. Opstop",
                                        "5. (Dwell)"}));
    // Switching an output on shows its name plain again.
    m_local->SetLocalRtnMode(1);
    openPanel();
    userSets(panel()->GetStopToggle(), "1");
    userSets(panel()->GetDwellUnitEnum(), "Seconds");
    EXPECT_TRUE(m_local->GetOutputStop());
    EXPECT_EQ(panel()->GetResequenceList()->ask_items(),
              (std::vector<std::string>{"1. Operator Message", "2. (Return Move)", "3. Stop", "4. Opstop",
                                        "5. Dwell"}));
}

TEST_F(TurnLocalReturnTest, AReorderInTheListIsStoredAsShown)
{
    // Each order lists the entries by row. For the last row up three places {0, 1, 2, 3, 4} goes
    // through {0, 1, 2, 4, 3} and {0, 1, 4, 2, 3} to {0, 4, 1, 2, 3}; the panel gets one event for
    // all three moves.
    const struct {
        const char* what;
        std::vector<std::pair<int, bool>> moves;
        std::vector<int> order;
    } cases[] = {
        {"second row up", {{1, true}}, {1, 0, 2, 3, 4}},
        {"third row down", {{2, false}}, {0, 1, 3, 2, 4}},
        {"last row up three places", {{4, true}, {3, true}, {2, true}}, {0, 4, 1, 2, 3}},
        {"first row to the end", {{0, false}, {1, false}, {2, false}, {3, false}}, {1, 2, 3, 4, 0}},
        {"two separate moves", {{0, false}, {3, false}}, {1, 0, 2, 4, 3}},
    };
    useAllOutputs();
    m_local->SetLocalRtnMode(1);
    const char* names[] = {"Operator Message", "Return Move", "Stop", "Opstop", "Dwell"};
    for (const auto& c : cases) {
        m_local->SetLocalRtnOrder({0, 1, 2, 3, 4});
        openPanel();
        userReorders(c.moves);
        EXPECT_EQ(m_local->GetLocalRtnOrder(), c.order) << c.what;
        std::vector<std::string> rows;
        for (int p = 0; p < 5; ++p)
            rows.push_back(std::to_string(p + 1) + ". " + names[c.order[static_cast<std::size_t>(p)]]);
        EXPECT_EQ(panel()->GetResequenceList()->ask_items(), rows) << c.what << ": renumbered";
        // The rebuilt list reads back right: a further move builds on it.
        userReorders({{0, false}});
        // Moving the first row down exchanges the first two entries: {0, 4, 1, 2, 3} must become
        // {4, 0, 1, 2, 3}. This would fail if the panel still read the rows by their old
        // numbering.
        std::vector<int> further = c.order;
        std::swap(further[0], further[1]);
        EXPECT_EQ(m_local->GetLocalRtnOrder(), further) << c.what << ", then the first row down";
    }
}

TEST_F(TurnLocalReturnTest, AOneRowMoveExchangesTheTwoEntriesAndKeepsTheSelection)
{
    useAllOutputs();
    m_local->SetLocalRtnMode(1);
    openPanel();
    // Opening may itself write the order, so just the writes past this count belong to the move.
    const std::size_t before = m_local->order_writes().size();
    userReorders({{1, true}});
    const std::vector<std::pair<int, int>> writes(m_local->order_writes().begin() + static_cast<long>(before),
                                                  m_local->order_writes().end());
    ASSERT_GE(writes.size(), 2u);
    // Each pair is a position and the entry put there: entry 1 goes to position 0, then entry 0 to
    // position 1. More writes may follow, but these two come first.
    EXPECT_EQ(writes[0], std::make_pair(0, 1));
    EXPECT_EQ(writes[1], std::make_pair(1, 0));
    EXPECT_EQ(panel()->GetResequenceList()->ask_selected(), std::vector<int>{0});
}

TEST_F(TurnLocalReturnTest, VisibilityFollowsTheModeTheAdjustmentAndTheRoughingFlag)
{
    // distance, time, count, adjustment, limits group, return move, point, outputs
    const struct {
        bool roughing;
        // The mode put into the builder before opening. The roughing flag decides which modes
        // remain: without it 4 opens as 3 and 5 as 1, with it 3 opens as 4, and the panel writes
        // the replacement back.
        int stored;
        int adjustment;
        int shown;
        // The limits group needs both a mode of distance or time and an adjustment of 1: it is
        // shown for mode 2 with adjustment 1 and hidden for mode 3 with the same adjustment, where
        // the adjustment list is hidden too.
        std::vector<bool> visible;
    } cases[] = {
        {false, 0, 1, 0, {false, false, false, false, false, false, false, false}},
        {false, 1, 0, 1, {true, false, false, true, false, true, true, true}},
        {false, 1, 1, 1, {true, false, false, true, true, true, true, true}},
        {false, 1, 2, 1, {true, false, false, true, false, true, true, true}},
        {false, 2, 1, 2, {false, true, false, true, true, true, true, true}},
        {false, 3, 1, 3, {false, false, true, false, false, true, true, true}},
        {false, 4, 0, 3, {false, false, true, false, false, true, true, true}},
        {false, 5, 1, 1, {true, false, false, true, true, true, true, true}},
        {true, 3, 0, 4, {false, false, true, false, false, true, true, true}},
        {true, 4, 0, 4, {false, false, true, false, false, true, true, true}},
        {true, 5, 0, 5, {false, false, true, false, false, true, true, true}},
        {true, 2, 0, 2, {false, true, false, true, false, true, true, true}},
    };
    for (const auto& c : cases) {
        const std::string what = "roughing " + std::to_string(c.roughing) + ", mode " + std::to_string(c.stored) +
                                 ", adjustment " + std::to_string(c.adjustment);
        m_local->SetIsRoughing(c.roughing);
        m_local->SetLocalRtnMode(c.stored);
        m_local->SetAdjustmentMode(c.adjustment);
        openPanel();
        TurnRoughFinishLocalReturn* p = panel();
        EXPECT_EQ(p->GetModeEnum()->ask_value(), c.shown) << what;
        EXPECT_EQ(m_local->GetLocalRtnMode(), c.shown) << what << ": the builder holds the mode shown";
        const std::vector<bool> visible = {
            p->GetDistanceField()->is_visible(),  p->GetTimeField()->is_visible(),
            p->GetCountField()->is_visible(),     p->GetAdjustmentEnum()->is_visible(),
            p->GetAdjustmentGroup()->is_visible(), p->GetReturnMoveEnum()->is_visible(),
            p->GetPointField()->is_visible(),     p->GetOutputGroup()->is_visible()};
        EXPECT_EQ(visible, c.visible) << what;
        EXPECT_EQ(p->GetModeEnum()->ask_option_visibility(3), !c.roughing) << what;
        EXPECT_EQ(p->GetModeEnum()->ask_option_visibility(4), c.roughing) << what;
        EXPECT_EQ(p->GetModeEnum()->ask_option_visibility(5), c.roughing) << what;
        // CountProperty can answer null for a mode without a count, and the count field is then
        // expected to be bound to nothing; mode 4, for example, gives number_of_cuts.
        const char* property = TurnRoughFinishLocalReturn::CountProperty(c.shown);
        EXPECT_EQ(p->GetCountField()->bound_property(), property ? property : "") << what;
    }
}

TEST_F(TurnLocalReturnTest, TheProfilingFlagShowsTheResetButtonAndTheProfilingTitles)
{
    // false comes first so that the panel left open is the profiling one, which shows the button
    // pressed below.
    for (bool profiling : {false, true}) {
        m_local->SetIsProfiling(profiling);
        m_local->SetLocalRtnMode(1);
        openPanel();
        EXPECT_EQ(panel()->GetResetButton()->is_visible(), profiling);
        EXPECT_STREQ(panel()->GetModeEnum()->ask_label(), profiling ? "Profiling Local Return" : "Local Return");
        EXPECT_STREQ(panel()->GetPointField()->ask_title(),
                     profiling ? "Profiling Local Return Point" : "Local Return Point");
    }
    ASSERT_TRUE(press("Reset from Roughing Parameters"));
    EXPECT_TRUE(m_local->GetIsResetFromRoughingButtonEvent());
}

TEST_F(TurnLocalReturnTest, TheLimitUnitsReadSecondsInTimeModeElseThePartUnits)
{
    // With time chosen the part's units must not matter, so mode 2 is tried in both; in mode 1 the
    // first choice follows the part. The percent sign stays the second choice throughout.
    const struct {
        int mode;
        int units;
        const char* unit;
    } cases[] = {{1, vellum::Metric, "mm"}, {1, vellum::Inch, "inch"}, {2, vellum::Inch, "sec"}, {2, vellum::Metric, "sec"}};
    for (const auto& c : cases) {
        vellum::set_work_part_units(c.units);
        m_local->SetLocalRtnMode(c.mode);
        m_local->SetAdjustmentMode(1);
        openPanel();
        for (UICOMP_enum* unit : {panel()->GetLowerUnitEnum(), panel()->GetUpperUnitEnum()})
            EXPECT_EQ(unit->ask_choices(), (std::vector<std::string>{c.unit, "%"})) << c.mode << " " << c.units;
    }
    // A change of mode gives the units again.
    vellum::set_work_part_units(vellum::Metric);
    // The panel still open is the last case's, in time mode with "sec". Choosing "Distance" must
    // replace the choices without reopening.
    userSets(panel()->GetModeEnum(), "Distance");
    EXPECT_EQ(panel()->GetLowerUnitEnum()->ask_choices(), (std::vector<std::string>{"mm", "%"}));
}

TEST_F(TurnLocalReturnTest, TheDwellFieldFollowsTheDwellUnit)
{
    const struct {
        const char* unit;
        bool visible;
        const char* title;
    } cases[] = {{"Seconds", true, "Time"}, {"Revolutions", true, "Revolutions"}, {"##247None", false, nullptr}};
    m_local->SetLocalRtnMode(1);
    openPanel();
    for (const auto& c : cases) {
        userSets(panel()->GetDwellUnitEnum(), c.unit);
        EXPECT_EQ(panel()->GetDwellField()->is_visible(), c.visible) << c.unit;
        if (c.title) {
            EXPECT_STREQ(panel()->GetDwellField()->ask_label(), c.title);
        }
    }
}

TEST_F(TurnLocalReturnTest, TheCountFieldWritesTheCountOfTheModeShown)
{
    const struct {
        bool roughing;
        int mode;
        int operation;
        int (LocalReturn::*count)() const;
        const char* title;
    } cases[] = {
        {false, 3, LocalReturn::SetNumberOfPassesOperation, &LocalReturn::GetNumberOfPasses, "Number of Passes"},
        {true, 4, LocalReturn::SetNumberOfCutsOperation, &LocalReturn::GetNumberOfCuts, "Number of Cuts"},
        {true, 5, LocalReturn::SetNumberOfLevelsOperation, &LocalReturn::GetNumberOfLevels, "Number of Levels"},
    };
    for (const auto& c : cases) {
        m_local->SetIsRoughing(c.roughing);
        m_local->SetLocalRtnMode(c.mode);
        openPanel();
        EXPECT_STREQ(panel()->GetCountField()->ask_label(), c.title);
        const std::size_t writes = journalled(c.operation).size();
        // Adding the mode gives 13, 14 and 15, a different number for each count, so a value that
        // lands in the wrong count is noticed.
        userSets(panel()->GetCountField(), std::to_string(10 + c.mode));
        EXPECT_EQ((m_local->*c.count)(), 10 + c.mode) << c.title;
        ASSERT_EQ(journalled(c.operation).size(), writes + 1) << c.title;
        EXPECT_EQ(journalled(c.operation).back(), write(10 + c.mode));
    }
    // A mode the user chooses binds the field to that mode's count.
    userSets(panel()->GetModeEnum(), "Number of Cuts");
    EXPECT_EQ(panel()->GetCountField()->bound_property(), "number_of_cuts");
    userSets(panel()->GetCountField(), "21");
    EXPECT_EQ(m_local->GetNumberOfCuts(), 21);
    EXPECT_EQ(m_local->GetNumberOfLevels(), 15);
}

TEST_F(TurnLocalReturnTest, AWithdrawnCountModeReachesTheBuilderWithTheCountOfTheNewMode)
{
    m_local->SetIsRoughing(true);
    m_local->SetLocalRtnMode(5);
    m_local->SetNumberOfPasses(3);
    m_local->SetNumberOfCuts(8);
    openPanel();
    // The dialog's operation changes from roughing to finishing; it refreshes the panel.
    m_local->SetIsRoughing(false);
    // This call has to replace mode 5 by 1, write that to the builder and show the fields of the
    // new mode, all on the panel already open.
    panel()->SetCompSensitivity();
    EXPECT_EQ(m_local->GetLocalRtnMode(), 1);
    EXPECT_TRUE(panel()->GetDistanceField()->is_visible()) << "shown for the new mode";
    EXPECT_FALSE(panel()->GetCountField()->is_visible());

    // Mode 4 without roughing becomes 3, so the field must turn from the 8 cuts to the 3 passes,
    // and an entry of 6 must leave the cuts at 8.
    m_local->SetLocalRtnMode(4);
    openPanel();
    EXPECT_EQ(m_local->GetLocalRtnMode(), 3);
    EXPECT_EQ(panel()->GetCountField()->ask_value(), 3) << "the passes, not the cuts";
    userSets(panel()->GetCountField(), "6");
    EXPECT_EQ(m_local->GetNumberOfPasses(), 6);
    EXPECT_EQ(m_local->GetNumberOfCuts(), 8);

    m_local->SetIsRoughing(true);
    panel()->SetCompSensitivity();
    EXPECT_EQ(m_local->GetLocalRtnMode(), 4);
    EXPECT_EQ(panel()->GetCountField()->bound_property(), "number_of_cuts");
    EXPECT_EQ(panel()->GetCountField()->ask_value(), 8);
    EXPECT_STREQ(panel()->GetCountField()->ask_label(), "Number of Cuts");

    // Opened on the passes the roughing flag withdraws, the field shows the
    // cuts and writes no count.
    m_local->SetLocalRtnMode(3);
    // Clears the recorded calls, so that the search below does not meet writes from the steps
    // before. A write while the field changes its binding could carry the 6 passes into the 8
    // cuts.
    standin::reset();
    openPanel();
    EXPECT_EQ(m_local->GetLocalRtnMode(), 4);
    EXPECT_EQ(panel()->GetCountField()->ask_value(), 8);
    EXPECT_EQ(m_local->GetNumberOfCuts(), 8);
    EXPECT_EQ(m_local->GetNumberOfPasses(), 6);
    for (const auto& call : standin::calls("UIFW_binding::SetProperty"))
        EXPECT_EQ(call.args.find("\"number_of_"), std::string::npos) << call.args;
}

TEST_F(TurnLocalReturnTest, ARefusedCountIsReportedAndTheBuilderCountShownAgain)
{
    m_local->SetLocalRtnMode(3);
    m_local->SetNumberOfPasses(4);
    openPanel();
    // Makes the journal refuse the coming write; 7 is the code the error shown is expected to
    // carry.
    scribe::refuse(LocalReturnJournal, LocalReturn::SetNumberOfPassesOperation, 7, 1);
    userSets(panel()->GetCountField(), "9");
    EXPECT_EQ(m_local->GetNumberOfPasses(), 4);
    // The field held the refused 9 and must return to the builder's 4, or the panel would show a
    // count that was not stored.
    EXPECT_EQ(panel()->GetCountField()->ask_value(), 4);
    ASSERT_EQ(standin::count("UIFW::error"), 1u);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error")[0]), "7, \"\", 0");
}

TEST_F(TurnLocalReturnTest, ALimitUnitChangeWritesTheModeAndTheLimitWithoutARefresh)
{
    m_local->SetLocalRtnMode(1);
    m_local->SetAdjustmentMode(1);
    // The arguments are the limit's mode and its value. Choosing "%" must change the mode from 0
    // to 1 and store the same number again, so 2.5 becomes 2.5 percent without conversion.
    m_local->SetLowerLimit(0, 2.5);
    m_local->SetUpperLimit(0, 7.5);
    openPanel();
    for (bool lower : {true, false}) {
        UICOMP_enum* unit = lower ? panel()->GetLowerUnitEnum() : panel()->GetUpperUnitEnum();
        const int operation = lower ? LocalReturn::SetLowerLimitModeOperation : LocalReturn::SetUpperLimitModeOperation;
        // Comparing the number of visibility calls before and after shows whether the panel
        // refreshed, since a refresh that sets visibilities would raise it.
        const std::size_t shown = standin::count("UICOMP::set_visibility");
        userSets(unit, "%");
        EXPECT_EQ(journalled(operation), std::vector<std::string>{write(1)});
        EXPECT_EQ(lower ? m_local->GetLowerLimitMode() : m_local->GetUpperLimitMode(), 1);
        const std::string setter = lower ? "TurnRoughFinishLocalReturnBuilder::SetLowerLimit"
                                         : "TurnRoughFinishLocalReturnBuilder::SetUpperLimit";
        ASSERT_FALSE(standin::calls(setter).empty());
        EXPECT_EQ(standin::calls(setter).back().args,
                  standin::describe(m_local) + ", 1, " + (lower ? "2.5" : "7.5"));
        EXPECT_EQ(standin::count("UICOMP::set_visibility"), shown) << "the panel does not refresh itself";
    }
}

TEST_F(TurnLocalReturnTest, ARefusedOrRaisedLimitModeShowsTheUnitFromTheBuilder)
{
    m_local->SetLocalRtnMode(2);
    m_local->SetAdjustmentMode(1);
    openPanel();
    for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        SCOPED_TRACE(how == scribe::Refusal::Raise ? "raised" : "refused");
        const std::size_t errors = standin::count("UIFW::error");
        scribe::refuse(LocalReturnJournal, LocalReturn::SetUpperLimitModeOperation, 9, 1, how);
        UICOMP_enum* unit = panel()->GetUpperUnitEnum();
        std::string problem;
        // userSets() would deliver the event as well, and the delivery has to stand alone here so
        // that EXPECT_THROW can enclose it.
        ASSERT_TRUE(frameset::user_sets(unit, "%", problem)) << problem;
        if (how == scribe::Refusal::Raise) {
            EXPECT_THROW(m_session->deliver(unit), Velkor::Error::Exception);
        } else {
            m_session->deliver(unit);
        }
        // Holds for both ways: the list showed "%" and must be back on 0, even when the exception
        // passes through the panel. The limit is not written, since its mode was not accepted.
        EXPECT_EQ(m_local->GetUpperLimitMode(), 0);
        EXPECT_EQ(unit->ask_value(), 0);
        EXPECT_TRUE(standin::calls("TurnRoughFinishLocalReturnBuilder::SetUpperLimit").empty());
        // A refusal is the dialog's to report, a raised error the host's.
        ASSERT_EQ(standin::count("UIFW::error"), errors + (how == scribe::Refusal::Answer ? 1u : 0u));
        if (how == scribe::Refusal::Answer) {
            EXPECT_EQ(shown_error(standin::calls("UIFW::error").back()), "9, \"\", 0");
        }
    }
}

TEST_F(TurnLocalReturnTest, AFocusedWidgetShowsItsPictureInTheDialog)
{
    useAllOutputs();
    m_local->SetLocalRtnMode(1);
    m_local->SetAdjustmentMode(1);
    // Several pictures depend on the value held, which is why these are set before opening: 9
    // selects the radial, axial, radial picture, and opskip, which useAllOutputs() leaves alone,
    // is expected to show its off picture.
    m_local->SetReturnMoveMode(9);
    openPanel();
    TurnRoughFinishLocalReturn* p = panel();
    const std::vector<std::pair<UICOMP*, const char*>> cases = {
        {p->GetModeEnum(), "turn_local_return_mode_distance"},
        {p->GetResetButton(), "turn_local_return_reset_from_roughing"},
        {p->GetDistanceField(), "turn_local_return_distance"},
        {p->GetTimeField(), "turn_local_return_time"},
        {p->GetCountField(), "turn_local_return_number_of_passes"},
        {p->GetAdjustmentEnum(), "turn_local_return_adjustment_mode_range"},
        {p->GetLowerLimitField(), "turn_local_return_lower_limit"},
        {p->GetLowerUnitEnum(), "turn_local_return_lower_limit_distance_or_time"},
        {p->GetUpperLimitField(), "turn_local_return_upper_limit"},
        {p->GetUpperUnitEnum(), "turn_local_return_upper_limit_distance_or_time"},
        {p->GetReturnMoveEnum(), "turn_local_return_move_mode_radial_axial_radial"},
        {p->GetPointField(), "turn_local_return_point"},
        {p->GetStopToggle(), "turn_local_return_stop_on"},
        {p->GetOpstopToggle(), "turn_local_return_opstop_on"},
        {p->GetOpskipToggle(), "turn_local_return_opskip_off"},
        {p->GetOperatorMessageToggle(), "turn_local_return_operator_message_on"},
        {p->GetOperatorMessageField(), "turn_local_return_operator_message_string"},
        {p->GetDwellUnitEnum(), "turn_local_return_dwell_unit_time"},
        {p->GetDwellField(), "turn_local_return_dwell"},
        {p->GetResequenceList(), "turn_local_return_resequence_output"},
    };
    for (const auto& [widget, key] : cases) {
        frameset::user_focuses(widget);
        EXPECT_STREQ(p->GetActiveImage(), key);
        EXPECT_EQ(picture(), key) << "the panel tells the dialog";
    }
    userSets(p->GetModeEnum(), "##244None");
    frameset::user_focuses(p->GetModeEnum());
    EXPECT_EQ(picture(), "turn_local_return_mode_none");
    userSets(p->GetAdjustmentEnum(), "##245None");
    frameset::user_focuses(p->GetAdjustmentEnum());
    EXPECT_EQ(picture(), "turn_local_adjustment_mode_none");
}

TEST_F(TurnLocalReturnTest, AModeOtherThanNoneMovesTheFocusToThePoint)
{
    openPanel();
    userSets(panel()->GetModeEnum(), "##11Time");
    // back() on an empty record would be undefined, hence the ASSERT. The last focus request must
    // name the point field, although the same change brings up the time field.
    ASSERT_FALSE(standin::calls("UIFW::SetFocus").empty());
    EXPECT_EQ(standin::calls("UIFW::SetFocus").back().args, standin::describe(panel()->GetPointField()));
    EXPECT_EQ(m_local->GetLocalRtnMode(), 2);
    EXPECT_TRUE(panel()->GetTimeField()->is_visible());
}

TEST_F(TurnLocalReturnTest, ThePanelOffersItsTenItemsInOrder)
{
    openPanel();
    TurnRoughFinishLocalReturn* p = panel();
    // ask_dialog_items() fills an array without being told its size, so a count other than ten
    // must end the test before the call.
    ASSERT_EQ(p->ask_num_dialog_items(), 10);
    std::vector<MT_item_s> items(10);
    p->ask_dialog_items(items.data());
    // Components are compared by address, in the order offered. The limit and output widgets are
    // not among the ten; their groups are offered instead.
    const UICOMP* expected[] = {p->GetModeEnum(),      p->GetDistanceField(), p->GetTimeField(),
                                p->GetCountField(),    p->GetAdjustmentEnum(), p->GetAdjustmentGroup(),
                                p->GetReturnMoveEnum(), p->GetPointField(),   p->GetOutputGroup(),
                                p->GetResetButton()};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(items[static_cast<std::size_t>(i)].component, expected[i]) << i;
    EXPECT_FALSE(p->GetOutputGroup()->ask_group_expanded_state());
    EXPECT_FALSE(p->GetResequenceList()->shows_delete_button());
    EXPECT_FALSE(p->GetStartEvents()->deletes_builder());
    EXPECT_FALSE(p->GetEndEvents()->deletes_builder());
}

} // namespace Velkor::CamUI
