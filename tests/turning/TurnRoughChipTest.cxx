/*
 * Checks the relief cut panel and the variable increment list against their builders: what the
 * user does to a widget must reach the builder, and what the builder holds must show in the
 * widgets. The list tests fill the builder, open a dialog with openChip, act on the rows as the
 * user would, and compare the builder's entries, the shown rows and often the journal of
 * operations sent. Operation numbers have one meaning throughout: 1 inserts, 2 replaces, 3 deletes
 * and 4 moves an entry up by one place. Both helpers that open a dialog close the previous session
 * first.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "JournalLog.hxx"
#include "ListRows.hxx"
#include "TurningFixture.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/TurnRoughBuilders.hxx"
#include "artisan/TurnRoughChipBuilders.hxx"
#include "blocks/List.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "tools/CamUI_ListBuilderEdits.hxx"
#include "testsupport/CamUI_TurnRoughChipTestDialog.hxx"
#include "turning/CamUI_ReliefCut.hxx"
#include "turning/CamUI_TurnRoughVariableIncrement.hxx"
#include "turning/CamUI_TurnRoughVariableIncrementList.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* IncrementJournal = "CAM.TurnRoughVariableIncrementBuilder";
using Entries = std::vector<std::pair<int, double>>;

} // namespace

// The relief cut panel and the variable increment list inside a dialog that
// places them at its items, as rough turning does, on the relief-cut builder
// of the turning cutting parameters and the chip control's increment builder.
class TurnRoughChipTest : public TurningTest {
protected:
    // The base must run first, because m_cut and m_rough come from the base fixture and the two
    // builders are taken from them. The dialog class is given the builders through a static call,
    // so this has to happen before openChip creates a dialog.
    void SetUp() override
    {
        TurningTest::SetUp();
        m_relief = m_cut->GetReliefCut();
        m_increments = m_rough->GetChipControl()->GetVariableIncrementBuilder();
        TurnRoughChipTestDialog::UseBuilders(m_relief, m_increments);
    }

    // Takes down in the reverse order of use: the dialog goes first, while its builders still
    // exist, then the static builder pointers are cleared so that the next test can't inherit
    // them, and only then does the base tidy up.
    void TearDown() override
    {
        m_session.reset();
        TurnRoughChipTestDialog::UseBuilders(nullptr, nullptr);
        TurningTest::TearDown();
    }

    // Opens the test dialog on exactly these entries. They go straight into the builder with
    // AddEntry, not through the journalled operations, so a test that reads the journal afterwards
    // sees only what the list itself sent.
    void openChip(const Entries& entries = {}, int limit = 10)
    {
        // Closes the dialog of an earlier call before the entries change, so that looped cases
        // never alter the builder under a list that is still open.
        m_session.reset();
        m_increments->ClearEntries();
        for (const auto& [passes, increment] : entries)
            m_increments->AddEntry(passes, increment);
        m_increments->SetEntryLimit(limit);
        open({1010, 1020, TurnRoughChipTestDialog::ReliefCutItem, TurnRoughChipTestDialog::VariableIncrementItem, 1015,
              1011},
             "Velkor::CamUI::TurnRoughChipTestDialog");
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // statement.
        ASSERT_NE(relief(), nullptr);
        ASSERT_NE(list(), nullptr);
    }

    // The relief cut where rough turning places it, beside the picture of a tab page.
    void openRoughReliefCut()
    {
        m_session.reset();
        open({1010, 1020, RoughTurning::ReliefCutItem, 1015, 1011});
        ASSERT_NE(relief(), nullptr);
    }

    // The cast is unchecked, so this holds only after openChip. After openRoughReliefCut the
    // session's dialog is a RoughTurning, and list() and rows(), which come through here, must not
    // be used.
    TurnRoughChipTestDialog* chipDialog() const
    {
        return static_cast<TurnRoughChipTestDialog*>(m_session->dialog());
    }
    // Works for both ways of opening: the dynamic_cast recognises the rough turning dialog, and
    // whatever else is open is taken to be the test dialog.
    ReliefCut* relief() const
    {
        if (auto* rough = dynamic_cast<RoughTurning*>(m_session->dialog()))
            return rough->GetReliefCut();
        return chipDialog()->GetReliefCut();
    }
    TurnRoughVariableIncrementList* list() const { return chipDialog()->GetIncrementList(); }
    Velkor::UICOMP_list* rows() const { return list()->GetCamList(); }

    // Reads the entries from the builder itself, never from the widgets, so it can serve as the
    // reference for what the list shows. Column 0 of a builder row is the number of passes, column
    // 1 the increment.
    Entries held() const
    {
        Entries entries;
        for (const auto& row : m_increments->rows())
            entries.emplace_back(static_cast<int>(row[0]), row[1]);
        return entries;
    }

    // The rows as the list shows them, each "passes increment".
    std::vector<std::string> shown() const { return list_rows::pairs(rows()); }

    // What the builder holds, as the list would show it.
    std::vector<std::string> heldTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& [passes, increment] : held())
            texts.push_back(list_rows::pairText(passes, increment));
        return texts;
    }

    // The list and the builder in step: the rows show the entries, the item
    // array holds the live rows in their order and each row's widgets hold
    // its entry.
    void expectInStep() const
    {
        // This fails while a "New" row is showing, since that row has text but no entry behind it.
        // Tests that end on an empty builder with the focus set therefore check the "New" row by
        // hand instead of calling this.
        EXPECT_EQ(shown(), heldTexts());
        const std::vector<Velkor::UICOMP*> live = list_rows::liveRows(rows());
        ASSERT_EQ(list()->GetItemCount(), static_cast<int>(live.size()));
        const Entries entries = held();
        for (std::size_t at = 0; at < live.size(); ++at) {
            TurnRoughVariableIncrement* item = list()->GetItem(static_cast<int>(at));
            // Compares pointers, not values: the item array has to hold the very row objects that
            // are in the list, in the same order, or an edit of one row would reach another row's
            // entry.
            EXPECT_EQ(item, live[at]) << "item " << at;
            int passes = 0;
            double increment = 0.0;
            item->GetValues(&passes, &increment);
            EXPECT_EQ(std::make_pair(passes, increment), entries[at]) << "item " << at;
        }
    }

    std::vector<std::string> journal() const { return journal_log::journal(std::string(IncrementJournal) + " "); }
    // Builds the journal line expected for one operation on the increment builder. For insert and
    // replace the arguments read index, passes, increment, so "0, 4, 0.5" is entry 0 with 4 passes
    // and an increment of 0.5.
    std::string call(int operation, const std::string& arguments) const
    {
        return journal_log::call(IncrementJournal, operation, m_increments, arguments);
    }

    Velkor::CamBuilder::ReliefCutBuilder* m_relief = nullptr;
    Velkor::CamBuilder::TurnRoughVariableIncrementBuilder* m_increments = nullptr;
};

// ---- the stand-in builders -----------------------------------------------------

// The entries change only through the four journalled operations; an
// insertion beyond the limit or an index outside the entries answers 2 and
// changes nothing, and a scripted refusal answers its code.
TEST_F(TurnRoughChipTest, TheIncrementBuilderChangesThroughItsOperationsWithinItsLimit)
{
    // No dialog is opened here; the operations go directly to the builder, which starts with one
    // entry and room for one more.
    m_increments->AddEntry(1, 1.0);
    m_increments->SetEntryLimit(2);
    // The steps share one builder, so each "after" is the starting point of the next step and
    // their order matters. The first insertion fills the limit of 2, which is why the second is
    // turned down; with two entries, index 2 is the first one outside. Moving entry 1 up swaps it
    // with entry 0.
    const struct {
        const char* why;
        int operation;
        // The lists stay valid as long as the table does because the struct is initialised as an
        // aggregate. With a constructor taking the list, the arrays behind them would be gone
        // after the initialisation.
        std::initializer_list<Velkor::JAM::Argument> arguments;
        int refusal;
        int answer;
        Entries after;
    } steps[] = {
        {"insert first", 1, {0, 2, 0.5}, 0, 0, {{2, 0.5}, {1, 1.0}}},
        {"insert beyond the limit", 1, {2, 3, 0.5}, 0, 2, {{2, 0.5}, {1, 1.0}}},
        {"replace", 2, {1, 3, 1.5}, 0, 0, {{2, 0.5}, {3, 1.5}}},
        {"replace outside", 2, {2, 3, 1.5}, 0, 2, {{2, 0.5}, {3, 1.5}}},
        {"move up", 4, {1}, 0, 0, {{3, 1.5}, {2, 0.5}}},
        {"move the first up", 4, {0}, 0, 2, {{3, 1.5}, {2, 0.5}}},
        {"refused delete", 3, {0}, 43, 43, {{3, 1.5}, {2, 0.5}}},
        {"delete", 3, {0}, 0, 0, {{2, 0.5}}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.why);
        // The last argument limits the refusal to one call: the step after the refused delete
        // sends the same operation and gets through.
        if (step.refusal)
            scribe::refuse(IncrementJournal, step.operation, step.refusal, 1);
        EXPECT_EQ(JournalListOperation(IncrementJournal, m_increments, step.operation, step.arguments), step.answer);
        EXPECT_EQ(held(), step.after);
    }
}

// Uses a chip control of its own, so deleting it leaves the one under m_rough alone. Asking for
// the parts twice must give the same pointers, which shows that the getters create a part once and
// then return it.
TEST_F(TurnRoughChipTest, TheChipControlMakesEachPartOnceAndDeletesItsParts)
{
    auto* chip = host_create<Velkor::CamBuilder::ChipControl>("Velkor::CamBuilder::ChipControl");
    chip->SetUp(m_param);
    const std::vector<Velkor::OM::Object*> parts = {chip->GetChipctrlConstIncrementBuilder(),
                                                    chip->GetVariableIncrementBuilder(), chip->GetDistanceBuilder()};
    EXPECT_EQ(parts, (std::vector<Velkor::OM::Object*>{chip->GetChipctrlConstIncrementBuilder(),
                                                       chip->GetVariableIncrementBuilder(),
                                                       chip->GetDistanceBuilder()}));
    EXPECT_NE(parts[0], parts[2]);
    EXPECT_EQ(m_rough->GetChipControl(), m_rough->GetChipControl());
    OM_delete_object(chip);
    // The pointers are only looked up in the registry here, not followed, since the objects they
    // named were deleted with the control.
    for (Velkor::OM::Object* part : parts)
        EXPECT_FALSE(Velkor::OM::registry::is_live(part));
}

// ---- relief cuts --------------------------------------------------------------

TEST_F(TurnRoughChipTest, TheReliefCutModeShowsOnlyTheFieldsItUses)
{
    const struct {
        const char* mode;
        int value;
        bool number, depth, distance;
    } cases[] = {
        {"##194None", 0, false, false, false},
        {"Number of Cuts", 1, true, false, true},
        {"Cut Depth", 2, false, true, true},
        {"Number and Depth", 3, true, true, true},
    };
    // One dialog serves all the cases, so fields have to disappear as well as appear: going from
    // "Number of Cuts" to "Cut Depth" hides the number, brings in the depth and keeps the
    // distance.
    openChip();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        user_sets(relief()->GetModeComp(), c.mode);
        EXPECT_EQ(m_relief->GetMode(), c.value);
        EXPECT_EQ(reachable("Number of Cuts") != nullptr, c.number);
        EXPECT_EQ(reachable("Depth") != nullptr, c.depth);
        EXPECT_EQ(reachable("Distance") != nullptr, c.distance);
    }
    // Opened on a builder in mode 0, nothing beyond the mode is shown.
    m_relief->SetProperty("mode", 0);
    // The loop ended in mode 3, where all three fields show, so their absence now comes from
    // reading mode 0 at opening and not from a choice in the menu.
    openChip();
    EXPECT_EQ(reachable("Number of Cuts"), nullptr);
    EXPECT_EQ(reachable("Depth"), nullptr);
    EXPECT_EQ(reachable("Distance"), nullptr);
}

TEST_F(TurnRoughChipTest, TheUnitMenusOfferThePartsUnitOrPercentOfTheCut)
{
    const struct {
        int units;
        std::vector<std::string> choices;
    } cases[] = {
        {vellum::Metric, {"mm", "##60%Cut"}},
        {vellum::Inch, {"##06in", "##59%Cut"}},
    };
    // The part's unit is set before each opening, so that the menus are built for it. The choices
    // are compared as a whole list: exactly two, the part's unit first, and the same for depth and
    // distance.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        vellum::set_work_part_units(c.units);
        openChip();
        for (Velkor::UICOMP_enum* unit : {relief()->GetDepthUnitComp(), relief()->GetDistanceUnitComp()}) {
            EXPECT_EQ(unit->ask_choices(), c.choices);
            EXPECT_EQ(unit->ask_style_option(), 4);
        }
    }
}

TEST_F(TurnRoughChipTest, TheBuilderReceivesWhatTheReliefCutWidgetsWrite)
{
    // Set before the dialog opens, so the first checks cover the way from builder to widget; the
    // user's input that follows covers the way back.
    m_relief->SetProperty("number", 2);
    m_relief->SetProperty("depth", 0.5);
    m_relief->SetProperty("distance", 1.5);
    openChip();
    EXPECT_EQ(relief()->GetNumberComp()->ask_value(), 2);
    EXPECT_DOUBLE_EQ(relief()->GetDepthComp()->ask_value(), 0.5);
    EXPECT_DOUBLE_EQ(relief()->GetDistanceComp()->ask_value(), 1.5);
    // The mode comes first because this one shows number, depth and distance together, leaving all
    // the widgets used below within the user's reach.
    user_sets(relief()->GetModeComp(), "Number and Depth");
    user_sets(relief()->GetNumberComp(), "4");
    user_sets(relief()->GetDepthComp(), "0.25");
    user_sets(relief()->GetDepthUnitComp(), "##60%Cut");
    user_sets(relief()->GetDistanceComp(), "3");
    user_sets(relief()->GetDistanceUnitComp(), "##60%Cut");
    EXPECT_EQ(m_relief->GetMode(), 3);
    EXPECT_EQ(m_relief->GetNumber(), 4);
    EXPECT_DOUBLE_EQ(m_relief->GetDepth(), 0.25);
    // The percent choice is the second in the menu, and the builder receives it as unit 1.
    EXPECT_EQ(m_relief->GetDepthUnit(), 1);
    EXPECT_DOUBLE_EQ(m_relief->GetDistance(), 3.0);
    EXPECT_EQ(m_relief->GetDistanceUnit(), 1);
}

// In the rough turning dialog itself, which names the panel's picture.
TEST_F(TurnRoughChipTest, TheDialogShowsThePictureOfTheFocusedReliefCutWidget)
{
    // Mode 3 shows all the fields, so each widget in the table can take the focus.
    m_relief->SetProperty("mode", 3);
    openRoughReliefCut();
    // The table stores pointers to live widgets and can only be built once the dialog is open. A
    // unit menu shares the picture of the value it belongs to.
    const struct {
        const char* name;
        Velkor::UICOMP* widget;
        const char* picture;
    } cases[] = {
        {"mode", relief()->GetModeComp(), "turn_relief_cut_number_depth"},
        {"number", relief()->GetNumberComp(), "turn_relief_cut_number"},
        {"depth", relief()->GetDepthComp(), "turn_relief_cut_depth"},
        {"depth unit", relief()->GetDepthUnitComp(), "turn_relief_cut_depth"},
        {"distance", relief()->GetDistanceComp(), "turn_relief_cut_distance"},
        {"distance unit", relief()->GetDistanceUnitComp(), "turn_relief_cut_distance"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frameset::user_focuses(c.widget);
        EXPECT_STREQ(relief()->GetActiveImage(), c.picture);
        EXPECT_EQ(picture(), c.picture);
    }
}

// The picture follows a new mode at once, though the menu never had the focus.
TEST_F(TurnRoughChipTest, ChangingTheModeShowsItsPictureWithoutTheMenuFocused)
{
    openRoughReliefCut();
    // Puts the number's picture up first. The pictures of the modes have names of their own,
    // "turn_relief_cut_number_cuts" against "turn_relief_cut_number" for the field, so a picture
    // left over from the focused field can't pass for that of the mode.
    frameset::user_focuses(relief()->GetNumberComp());
    const struct {
        const char* mode;
        const char* picture;
    } cases[] = {
        {"Cut Depth", "turn_relief_cut_cut_depth"},
        {"Number of Cuts", "turn_relief_cut_number_cuts"},
        {"##194None", "turn_relief_cut_none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        user_sets(relief()->GetModeComp(), c.mode);
        EXPECT_EQ(picture(), c.picture);
    }
}

// ---- variable increments ------------------------------------------------------

TEST_F(TurnRoughChipTest, TheListShowsTheBuildersEntriesInOrder)
{
    openChip({{2, 0.5}, {3, 0.25}});
    EXPECT_EQ(shown(), (std::vector<std::string>{"2 0.500000", "3 0.250000"}));
    EXPECT_EQ(rows()->column_titles(), (std::vector<std::string>{"Number of Passes", "Increment"}));
    expectInStep();
    EXPECT_TRUE(rows()->ask_add_button_sensitivity());
    EXPECT_TRUE(rows()->shows_move_buttons());
    // Filling the list from the builder is not an edit: opening must send no operation back.
    EXPECT_EQ(journal(), std::vector<std::string>{});
    // Given its builder again, the list shows the entries once.
    m_increments->AddEntry(4, 1.0);
    list()->SetIncrementBuilder(m_increments);
    EXPECT_EQ(shown(), (std::vector<std::string>{"2 0.500000", "3 0.250000", "4 1.000000"}));
    expectInStep();
}

// An empty builder shows one "New" row once the list has the focus; its
// values make the first entry, at index 0, and then Add is offered.
TEST_F(TurnRoughChipTest, TheNewRowOfAnEmptyBuilderMakesTheFirstEntry)
{
    openChip();
    EXPECT_EQ(list_rows::liveRows(rows()).size(), 0u);
    list()->focus(true);
    EXPECT_EQ(list_rows::column(rows(), 0), std::vector<std::string>{"##32New"});
    EXPECT_FALSE(rows()->ask_add_button_sensitivity());
    EXPECT_EQ(held(), Entries{});
    // The row has no increment yet, so the insertion carries 0 for it: index 0, 4 passes,
    // increment 0. The row counts as an entry from here on.
    list_rows::edit(rows(), 0, "Number of Passes", "4");
    EXPECT_EQ(journal(), std::vector<std::string>{call(1, "0, 4, 0")});
    EXPECT_EQ(held(), (Entries{{4, 0.0}}));
    EXPECT_TRUE(rows()->ask_add_button_sensitivity());
    // Now that the entry exists, the same row sends a replacement instead of a second insertion,
    // and it sends both values although only one was edited.
    list_rows::edit(rows(), 0, "Increment", "0.5");
    EXPECT_EQ(journal().back(), call(2, "0, 4, 0.5"));
    expectInStep();
}

TEST_F(TurnRoughChipTest, AddInsertsACopyOfTheSelectedRowRightAfterIt)
{
    openChip({{1, 1.0}, {2, 2.0}, {3, 3.0}});
    list_rows::select(rows(), 0);
    ASSERT_TRUE(rows()->user_add());
    // Row 0 is selected, so the copy goes in at index 1 with the values of row 0: 1 pass,
    // increment 1.
    EXPECT_EQ(journal(), std::vector<std::string>{call(1, "1, 1, 1")});
    EXPECT_EQ(held(), (Entries{{1, 1.0}, {1, 1.0}, {2, 2.0}, {3, 3.0}}));
    expectInStep();
    // The copy is its own entry: editing it changes entry 1 alone.
    list_rows::edit(rows(), 1, "Number of Passes", "7");
    EXPECT_EQ(held(), (Entries{{1, 1.0}, {7, 1.0}, {2, 2.0}, {3, 3.0}}));
    expectInStep();
}

TEST_F(TurnRoughChipTest, MovingARowSendsTheBuilderItsMovesUp)
{
    // The builder can only move an entry up by one, so a longer move becomes a chain of calls, and
    // a move down is made by raising the entries it passes. Two places down from row 0 sends 1 and
    // then 2: 1 2 3 becomes 2 1 3, then 2 3 1. Two places up from row 2 sends 2 and then 1: 1 3 2,
    // then 3 1 2.
    const struct {
        const char* why;
        int from, to;
        std::vector<std::string> calls;
        Entries after;
    } cases[] = {
        {"one place up", 2, 1, {"2"}, {{1, 1.0}, {3, 3.0}, {2, 2.0}}},
        {"one place down", 0, 1, {"1"}, {{2, 2.0}, {1, 1.0}, {3, 3.0}}},
        {"two places up", 2, 0, {"2", "1"}, {{3, 3.0}, {1, 1.0}, {2, 2.0}}},
        {"two places down", 0, 2, {"1", "2"}, {{2, 2.0}, {3, 3.0}, {1, 1.0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        openChip({{1, 1.0}, {2, 2.0}, {3, 3.0}});
        // The journal is compared as a whole, so the calls of the case before must be cleared.
        standin::reset();
        ASSERT_TRUE(rows()->user_move(list_rows::placeOf(rows(), c.from), list_rows::placeOf(rows(), c.to)));
        std::vector<std::string> expected;
        for (const std::string& index : c.calls)
            expected.push_back(call(4, index));
        EXPECT_EQ(journal(), expected);
        EXPECT_EQ(held(), c.after);
        expectInStep();
    }
}

TEST_F(TurnRoughChipTest, DeletingARowDeletesItsEntry)
{
    openChip({{1, 1.0}, {2, 2.0}, {3, 3.0}});
    ASSERT_TRUE(rows()->user_delete(list_rows::placeOf(rows(), 1)));
    EXPECT_EQ(journal(), std::vector<std::string>{call(3, "1")});
    EXPECT_EQ(held(), (Entries{{1, 1.0}, {3, 3.0}}));
    expectInStep();
    // This row stood at index 2 before the deletion. Its edit must now go to index 1, so the rows
    // behind a deleted one have to take their new indexes.
    list_rows::edit(rows(), 1, "Increment", "4");
    EXPECT_EQ(held(), (Entries{{1, 1.0}, {3, 4.0}})) << "the edit after a deletion finds its entry";
}

// Add is offered while the list holds fewer rows than the builder takes.
TEST_F(TurnRoughChipTest, AddIsOfferedBelowTheBuildersLimit)
{
    // Two entries with a limit of 2 start the list full. The deletion leaves one row and brings
    // Add back; adding a copy of that row fills the list again.
    openChip({{1, 1.0}, {2, 2.0}}, 2);
    EXPECT_FALSE(rows()->ask_add_button_sensitivity());
    ASSERT_TRUE(rows()->user_delete(list_rows::placeOf(rows(), 0)));
    EXPECT_TRUE(rows()->ask_add_button_sensitivity());
    list_rows::select(rows(), 0);
    ASSERT_TRUE(rows()->user_add());
    EXPECT_FALSE(rows()->ask_add_button_sensitivity());
    EXPECT_FALSE(rows()->shows_move_buttons() && list_rows::liveRows(rows()).size() < 2);
    expectInStep();
}

// Each refusal is reported at once and the list then shows what the builder
// holds: no row for a refused Add, the row for a refused deletion, the held
// values for a refused edit, the held order for a refused move.
TEST_F(TurnRoughChipTest, EachRefusalIsReportedAndTheListKeepsToTheBuilder)
{
    // The actions are stored as functions because the rows they work on exist only after openChip
    // has run for their case.
    const struct {
        const char* why;
        int operation;
        Entries entries;
        std::function<void()> act;
    } cases[] = {
        {"add", 1, {{1, 1.0}, {2, 2.0}},
         [this] {
             list_rows::select(rows(), 1);
             ASSERT_TRUE(rows()->user_add());
         }},
        {"first entry", 1, {},
         [this] {
             list()->focus(true);
             list_rows::edit(rows(), 0, "Number of Passes", "5");
         }},
        {"edit", 2, {{1, 1.0}, {2, 2.0}}, [this] { list_rows::edit(rows(), 1, "Increment", "5"); }},
        {"delete", 3, {{1, 1.0}, {2, 2.0}},
         [this] { ASSERT_TRUE(rows()->user_delete(list_rows::placeOf(rows(), 1))); }},
        {"move", 4, {{1, 1.0}, {2, 2.0}, {3, 3.0}},
         [this] { ASSERT_TRUE(rows()->user_move(list_rows::placeOf(rows(), 2), list_rows::placeOf(rows(), 0))); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        openChip(c.entries);
        standin::reset();
        // Refuses just one call of the operation with code 43, so the further edit at the end of
        // the loop is accepted.
        scribe::refuse(IncrementJournal, c.operation, 43, 1);
        c.act();
        EXPECT_EQ(list_rows::reportedErrors(), (std::vector<std::string>{"43, \"\", 0"}));
        // For the move this also shows that the chain stops at the first refusal. Going from row 2
        // to row 0 takes the calls 2 and 1; if 1 were still sent after 2 was refused, the entries
        // would end up as 2 1 3.
        EXPECT_EQ(held(), c.entries);
        if (c.entries.empty()) {
            // The text is the first column, a space and an empty second column.
            EXPECT_EQ(shown(), std::vector<std::string>{"##32New "}) << "the New row as before";
            EXPECT_EQ(list()->GetItemCount(), 0);
            continue;
        }
        expectInStep();
        // The rows hold the builder's entries: the next edit finds its own.
        list_rows::edit(rows(), 0, "Number of Passes", "9");
        Entries edited = c.entries;
        // Only the passes of entry 0 may differ: {1, 1.0}, {2, 2.0} has to become {9, 1.0}, {2,
        // 2.0}. A row left with a wrong index after the refusal would change another entry.
        edited[0].first = 9;
        EXPECT_EQ(held(), edited);
        expectInStep();
        EXPECT_EQ(list_rows::reportedErrors().size(), 1u);
    }
}

// Raised, an edit or the first entry leaves the rows on what the builder
// holds; the error goes on to the host, which reports it itself.
TEST_F(TurnRoughChipTest, ARaisedEditLeavesTheRowsOnTheBuilder)
{
    const struct {
        const char* why;
        int operation;
        Entries entries;
        const char* label;
    } cases[] = {
        {"edit", 2, {{1, 1.0}, {2, 2.0}}, "Increment"},
        {"first entry", 1, {}, "Number of Passes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        openChip(c.entries);
        // Without the focus an empty list has no "New" row to edit.
        if (c.entries.empty())
            list()->focus(true);
        standin::reset();
        scribe::refuse(IncrementJournal, c.operation, 43, 1, scribe::Refusal::Raise);
        std::string problem;
        // The refusal arrives as an exception here instead of an answer code, and it must pass
        // through the list to the caller. The rows are put right on the way: in the edit case row
        // 1 was given 5 and has to show 2.0 again, which expectInStep checks.
        EXPECT_THROW(rows()->user_edit(list_rows::placeOf(rows(), c.entries.empty() ? 0 : 1), c.label, "5", problem),
                     Velkor::Error::Exception);
        EXPECT_EQ(list_rows::reportedErrors(), std::vector<std::string>{});
        EXPECT_EQ(held(), c.entries);
        if (c.entries.empty()) {
            EXPECT_EQ(shown(), std::vector<std::string>{"##32New "}) << "the New row as before";
            EXPECT_EQ(list()->GetItemCount(), 0);
            continue;
        }
        expectInStep();
    }
}

// Another dialog changed the entries: the list follows the builder when
// the dialog regains control, rows kept where their entries still are.
TEST_F(TurnRoughChipTest, RegainingControlBringsTheRowsInLineWithTheBuilder)
{
    const struct {
        const char* why;
        Entries before, after;
    } cases[] = {
        {"grew", {{1, 1.0}, {2, 2.0}}, {{1, 1.5}, {2, 2.0}, {3, 3.0}, {4, 4.0}}},
        {"shrank", {{1, 1.0}, {2, 2.0}, {3, 3.0}}, {{5, 5.0}}},
        {"emptied", {{1, 1.0}}, {}},
        {"filled", {}, {{2, 0.5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        openChip(c.before);
        // Brings up the "New" row, so the "filled" case also shows that it gives way once the
        // builder has an entry.
        if (c.before.empty())
            list()->focus(true);
        // Remembered before the builder changes, to tell a row that was updated from one that was
        // replaced. In the "grew" case the first entry goes from 1.0 to 1.5 and the row must still
        // be the same object.
        TurnRoughVariableIncrement* first = list()->GetItem(0);
        m_increments->ClearEntries();
        for (const auto& [passes, increment] : c.after)
            m_increments->AddEntry(passes, increment);
        // This call makes the list catch up; the entries were changed directly in the builder
        // while the dialog stayed open.
        chipDialog()->on_hijack();
        expectInStep();
        if (!c.before.empty() && !c.after.empty()) {
            EXPECT_EQ(list()->GetItem(0), first) << "the first row keeps its object";
        }
        // The limit is 10 and no case ends with more than four entries, so Add has to be offered,
        // even for the emptied list as long as no "New" row is up.
        EXPECT_TRUE(rows()->ask_add_button_sensitivity());
    }
}

// A sequence of the user's edits leaves the rows showing the builder's entries.
TEST_F(TurnRoughChipTest, TheRowsAndTheEntriesMakeTheRoundTrip)
{
    // The entries go from {2, 0.5} to {2, 0.5}, {2, 0.25} after the first Add and its edit. The
    // second Add and edit append {5, 0.25}, which then moves to the front. Deleting row 1 takes
    // out {2, 0.5} and leaves {5, 0.25}, {2, 0.25}.
    openChip();
    list()->focus(true);
    list_rows::edit(rows(), 0, "Number of Passes", "2");
    list_rows::edit(rows(), 0, "Increment", "0.5");
    list_rows::select(rows(), 0);
    ASSERT_TRUE(rows()->user_add());
    list_rows::edit(rows(), 1, "Increment", "0.25");
    // No row is selected by hand here: the copy is expected to come from row 1, the row just added
    // and edited. A copy of row 0 would leave {2, 0.5} as the last entry at the end.
    ASSERT_TRUE(rows()->user_add());
    list_rows::edit(rows(), 2, "Number of Passes", "5");
    ASSERT_TRUE(rows()->user_move(list_rows::placeOf(rows(), 2), list_rows::placeOf(rows(), 0)));
    ASSERT_TRUE(rows()->user_delete(list_rows::placeOf(rows(), 1)));
    EXPECT_EQ(held(), (Entries{{5, 0.25}, {2, 0.25}}));
    expectInStep();
    // The focused row's entry is the builder's selected one; the row shows it.
    m_increments->SetSelectedItem(0);
    // The builder's selection was set to 0 just before, so a 1 can only come from this focus
    // notice.
    rows()->focus_notify(list_rows::liveRows(rows())[1], true);
    EXPECT_EQ(m_increments->GetSelectedItem(), 1);
}

} // namespace Velkor::CamUI
