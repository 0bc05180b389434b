// The range list of the Cut Levels dialog: the range model round trip as the
// list shows it (add, edit, delete, drag), the references a depth is typed
// from, and an add the builder refuses.
#include "cutting/CutLevelFixture.hxx"

#include "Probes.hxx"
#include "cutting/CamUI_RangePlaneHandle.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

using RowTexts = std::vector<std::vector<std::string>>;

const RowTexts ThreeRanges = {{"1", "10.000000", "2.000000"}, {"2", "25.000000", "5.000000"}, {"3", "40.000000", "5.000000"}};

} // namespace

class RangeListTest : public CutLevelTest {
protected:
    // The user selects range 2 and presses Add.
    void addAfterSecond()
    {
        ASSERT_TRUE(list()->user_select(placeOf(1)));
        ASSERT_TRUE(list()->user_add());
        m_session->idle();
    }
};

TEST_F(RangeListTest, OpensWithARowARangeAndTheFirstSelected)
{
    open();
    EXPECT_EQ(shownRows(), ThreeRanges);
    EXPECT_EQ(list()->column_titles(), (std::vector<std::string>{"##03Range", "Range Depth", "Depth per Cut"}));
    EXPECT_EQ(list()->selected_index(), placeOf(0));
    EXPECT_EQ(m_builder->GetCurrentRange(), m_builder->GetRange(0));
    EXPECT_TRUE(list()->ask_add_button_sensitivity());
    EXPECT_TRUE(cutLevelCalls().empty()) << "opening writes nothing";
}

// The builder keeps its ranges in the order of their depths: a row the user
// could move would stand in another order than its range.
TEST_F(RangeListTest, TheRowsCannotBeMovedOutOfTheRangesOrder)
{
    open();
    EXPECT_FALSE(list()->shows_move_buttons());
    EXPECT_FALSE(list()->user_move(placeOf(0), placeOf(1)));
    EXPECT_EQ(shownRows(), ThreeRanges);
}

TEST_F(RangeListTest, AddingCopiesTheSelectedRangeIntoANewRowAfterIt)
{
    open();
    addAfterSecond();
    EXPECT_EQ(shownRows(), (RowTexts{ThreeRanges[0], ThreeRanges[1], {"##24New", "25.000000", "5.000000"}, ThreeRanges[2]}));
    EXPECT_EQ(list()->selected_index(), placeOf(2));
    EXPECT_TRUE(row(2)->AskRange()->IsNewCreated());
    EXPECT_EQ(m_builder->GetNumberOfRanges(), 3) << "the builder has no range for the new row yet";
    EXPECT_FALSE(list()->ask_add_button_sensitivity()) << "one new row at a time";
    // Adding while the new row is selected adds nothing.
    list()->user_add();
    EXPECT_EQ(shownRows().size(), 4u);
}

TEST_F(RangeListTest, TheRangeModelRoundTripAsTheListShowsIt)
{
    open();
    // Add: a depth typed into the new row creates the range.
    addAfterSecond();
    edit(2, "Measured From", "Current Range Bottom");
    edit(2, "Range Depth", "5");
    EXPECT_EQ(cutLevelCalls(), std::vector<std::string>{"CAM.CutLevel 2 (" + tag() + ", 5, 5, 2, 1)"});
    EXPECT_EQ(ranges(), (std::vector<std::pair<double, double>>{{10, 2}, {25, 5}, {30, 5}, {40, 5}}));
    EXPECT_EQ(shownRows(), (RowTexts{ThreeRanges[0], ThreeRanges[1], {"3", "30.000000", "5.000000"}, {"4", "40.000000", "5.000000"}}));
    EXPECT_TRUE(list()->ask_add_button_sensitivity());

    // Edit: a depth and a depth per cut of range 1.
    edit(0, "Range Depth", "15");
    edit(0, "Depth per Cut", "3");
    EXPECT_EQ(m_builder->GetRange(0)->GetRangeDepth(), 15.0);
    EXPECT_EQ(m_builder->GetRange(0)->GetDepthPerCut(), 3.0);
    EXPECT_EQ(shownRows()[0], (std::vector<std::string>{"1", "15.000000", "3.000000"}));

    // Delete: range 4 goes, the rows follow.
    ASSERT_TRUE(list()->user_delete(placeOf(3)));
    m_session->idle();
    EXPECT_EQ(ranges(), (std::vector<std::pair<double, double>>{{15, 3}, {25, 5}, {30, 5}}));
    EXPECT_EQ(shownRows().size(), 3u);

    // Drag: the selected range's handle 5 up makes it 5 shallower.
    list()->user_select(placeOf(1));
    m_session->idle();
    dragRange(5.0);
    EXPECT_EQ(ranges()[1].first, 20.0);
    EXPECT_EQ(shownRows()[1], (std::vector<std::string>{"2", "20.000000", "5.000000"}));
    const std::vector<std::string> calls = cutLevelCalls();
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 1, calls.end()),
              (std::vector<std::string>{"CAM.CutLevel 6 (" + tag() + ", 0, 15, 0)",
                                        "CAM.CutLevel 7 (" + tag() + ", 0, 3)", "CAM.CutLevel 5 (" + tag() + ", 3)",
                                        "CAM.CutLevel 6 (" + tag() + ", 1, 20, 0)"}));
}

// A new range's own top is the bottom of the range it follows: "Current Range
// Top" reaches the builder as "Current Range Bottom", which it measures from
// there, so every reference puts the range where the user meant it.
TEST_F(RangeListTest, ANewRangeTypedFromAnyReferenceLandsWhereTheUserMeantIt)
{
    const struct {
        const char* reference;
        const char* typed;
        int passed;
    } cases[] = {{"Top Level", "30", 0},
                 {"Current Range Top", "5", 2},
                 {"Current Range Bottom", "5", 2},
                 {"WCS Origin", "-20", 3}};
    for (const auto& c : cases) {
        reopen();
        addAfterSecond();
        edit(2, "Measured From", c.reference);
        edit(2, "Range Depth", c.typed);
        EXPECT_EQ(cutLevelCalls().back(), "CAM.CutLevel 2 (" + tag() + ", " + c.typed + ", 5, " +
                                              std::to_string(c.passed) + ", 1)")
            << c.reference;
        EXPECT_EQ(ranges()[2].first, 30.0) << c.reference;
    }
}

// The builder takes no range on another range's level: the user hears it and
// keeps the new row, with what was typed, to try again.
TEST_F(RangeListTest, AnAddTheBuilderRefusesIsReportedAndTheNewRowStays)
{
    open();
    addAfterSecond();
    RangeDefinition* added = row(2);
    Velkor::CamBuilder::RangeDefinition* temporary = added->AskRange();
    edit(2, "Range Depth", "40");
    EXPECT_EQ(cutLevelCalls(), std::vector<std::string>{"CAM.CutLevel 2 (" + tag() + ", 40, 5, 0, 1)"});
    EXPECT_EQ(standin::count("UIFW::ShowError"), 1u);
    EXPECT_EQ(m_builder->GetNumberOfRanges(), 3);
    ASSERT_EQ(row(2), added);
    EXPECT_EQ(added->AskRange(), temporary);
    EXPECT_TRUE(Velkor::OM::registry::is_live(temporary));
    EXPECT_EQ(shownRows()[2], (std::vector<std::string>{"##23New", "40.000000", "5.000000"}));
    EXPECT_EQ(list()->selected_index(), placeOf(2));
    // Corrected, it goes in.
    edit(2, "Range Depth", "35");
    EXPECT_EQ(ranges()[2].first, 35.0);
    EXPECT_EQ(shownRows()[2], (std::vector<std::string>{"3", "35.000000", "5.000000"}));
}

// A host that refuses the add answers its code in place of the range's
// index: the user hears the code once and keeps the new row to try again.
TEST_F(RangeListTest, AnAddTheHostRefusesIsReportedAndTheNewRowStays)
{
    open();
    addAfterSecond();
    RangeDefinition* added = row(2);
    scribe::refuse("CAM.CutLevel", Velkor::CamBuilder::CutLevelAddAtDepth, 5, 1);
    edit(2, "Range Depth", "30");
    EXPECT_EQ(cutLevelCalls(), std::vector<std::string>{"CAM.CutLevel 2 (" + tag() + ", 30, 5, 0, 1)"});
    ASSERT_EQ(standin::calls("UIFW::error").size(), 1u);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error")[0]), "5, \"\", 0");
    EXPECT_EQ(standin::count("UIFW::ShowError"), 0u);
    EXPECT_EQ(m_builder->GetNumberOfRanges(), 3);
    ASSERT_EQ(row(2), added);
    EXPECT_TRUE(added->AskRange()->IsNewCreated());
    EXPECT_EQ(shownRows()[2], (std::vector<std::string>{"##23New", "25.000000", "5.000000"}))
        << "the refused depth is not shown as the range's";
    EXPECT_EQ(list()->selected_index(), placeOf(2));
    edit(2, "Range Depth", "31");
    EXPECT_EQ(ranges()[2].first, 31.0);
}

// Raised, a depth or an add leaves the builder's ranges: the rows show what
// the builder holds and the error goes on to the host.
TEST_F(RangeListTest, ADepthTheHostRaisesOnShowsTheBuildersRanges)
{
    const struct {
        const char* name;
        int operation;
        bool added;
    } cases[] = {
        {"a range's depth", Velkor::CamBuilder::CutLevelSetRangeDepth, false},
        {"a new range's depth", Velkor::CamBuilder::CutLevelAddAtDepth, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        if (c.added)
            addAfterSecond();
        m_session->idle();
        const RowTexts before = shownRows();
        scribe::refuse("CAM.CutLevel", c.operation, 5, 1, scribe::Refusal::Raise);
        std::string problem;
        EXPECT_ANY_THROW(static_cast<void>(list()->user_edit(placeOf(c.added ? 2 : 1), "Range Depth", "30", problem)));
        m_session->idle();
        EXPECT_EQ(m_builder->GetNumberOfRanges(), 3);
        EXPECT_EQ(ranges()[1].first, 25.0);
        // Each row's depth and depth per cut, as before the edit.
        const RowTexts after = shownRows();
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i)
            EXPECT_EQ(std::vector<std::string>(after[i].begin() + 1, after[i].end()),
                      std::vector<std::string>(before[i].begin() + 1, before[i].end()))
                << i;
        EXPECT_EQ(standin::count("UIFW::error"), 0u);
    }
}

// A range's depth per cut the host refuses or raises on stays the builder's:
// the row shows it again; a refusal is told to the user once, a raise goes on
// to the host.
TEST_F(RangeListTest, ADepthPerCutTheHostRefusesShowsTheBuildersValue)
{
    for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        SCOPED_TRACE(how == scribe::Refusal::Answer ? "answered" : "raised");
        reopen();
        m_session->idle();
        standin::reset();
        scribe::refuse("CAM.CutLevel", Velkor::CamBuilder::CutLevelSetRangeDepthPerCut, 5, 1, how);
        std::string problem;
        if (how == scribe::Refusal::Answer)
            EXPECT_TRUE(list()->user_edit(placeOf(1), "Depth per Cut", "3", problem)) << problem;
        else
            EXPECT_ANY_THROW(static_cast<void>(list()->user_edit(placeOf(1), "Depth per Cut", "3", problem)));
        m_session->idle();
        EXPECT_EQ(cutLevelCalls(), std::vector<std::string>{"CAM.CutLevel 7 (" + tag() + ", 1, 3)"});
        EXPECT_EQ(ranges(), (std::vector<std::pair<double, double>>{{10, 2}, {25, 5}, {40, 5}}));
        EXPECT_EQ(shownRows(), ThreeRanges);
        EXPECT_EQ(standin::count("UIFW::error"), how == scribe::Refusal::Answer ? 1u : 0u);
        // Taken the next time, it is the range's.
        edit(1, "Depth per Cut", "3");
        EXPECT_EQ(ranges()[1], (std::pair<double, double>{25, 3}));
        EXPECT_EQ(shownRows()[1], (std::vector<std::string>{"2", "25.000000", "3.000000"}));
    }
}

// The builder keeps a range whose delete the host refuses, answered or
// raised: the list keeps its row, in its place and selected.
TEST_F(RangeListTest, ADeleteTheHostRefusesKeepsTheRowAndItsRange)
{
    for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        reopen();
        ASSERT_TRUE(list()->user_select(placeOf(1)));
        m_session->idle();
        standin::reset();
        scribe::refuse("CAM.CutLevel", Velkor::CamBuilder::CutLevelDeleteRange, 5, 1, how);
        if (how == scribe::Refusal::Answer) {
            ASSERT_TRUE(list()->user_delete(placeOf(1)));
            EXPECT_EQ(standin::count("UIFW::error"), 1u);
        } else {
            // The host reports what it raised.
            EXPECT_ANY_THROW(list()->user_delete(placeOf(1)));
            EXPECT_EQ(standin::count("UIFW::error"), 0u);
        }
        m_session->idle();
        EXPECT_EQ(cutLevelCalls(), std::vector<std::string>{"CAM.CutLevel 5 (" + tag() + ", 1)"});
        EXPECT_EQ(m_builder->GetNumberOfRanges(), 3);
        EXPECT_EQ(shownRows(), ThreeRanges);
        EXPECT_EQ(list()->selected_index(), placeOf(1));
        EXPECT_EQ(row(1)->AskRange(), m_builder->GetRange(1));
        EXPECT_EQ(m_builder->GetCurrentRange(), m_builder->GetRange(1));
        // Taken the next time, it goes.
        ASSERT_TRUE(list()->user_delete(placeOf(1)));
        m_session->idle();
        EXPECT_EQ(shownRows(), (RowTexts{ThreeRanges[0], {"2", "40.000000", "5.000000"}}));
    }
}

TEST_F(RangeListTest, ADepthTypedFromEachReferenceIsShownAndWrittenFromIt)
{
    const struct {
        const char* reference;
        double shown;
        const char* typed;
        double depth;
    } cases[] = {{"Top Level", 25, "27", 27}, {"Current Range Top", 15, "17", 27}, {"Current Range Bottom", 0, "2", 27},
                 {"WCS Origin", -25, "-23", 27}};
    for (const auto& c : cases) {
        reopen();
        edit(1, "Measured From", c.reference);
        EXPECT_EQ(row(1)->AskRangeDepth(), c.shown) << c.reference;
        edit(1, "Range Depth", c.typed);
        EXPECT_EQ(ranges()[1].first, c.depth) << c.reference;
        EXPECT_EQ(row(1)->AskMeasuredFrom(), row(1)->GetMeasuredFromComp()->ask_value());
    }
}

TEST_F(RangeListTest, ADepthWithinTheChangeToleranceChangesNothing)
{
    open();
    edit(1, "Measured From", "Current Range Bottom");
    edit(1, "Range Depth", "0");
    edit(1, "Measured From", "Top Level");
    edit(1, "Range Depth", "25.0005");
    EXPECT_TRUE(cutLevelCalls().empty());
}

TEST_F(RangeListTest, DeletingTheOnlyRangeOfASingleRangeIsNotOffered)
{
    m_builder->SetRangeType(Velkor::CamBuilder::CutLevel::Single);
    open();
    ASSERT_EQ(shownRows().size(), 1u);
    EXPECT_FALSE(list()->user_delete(placeOf(0)));
    EXPECT_FALSE(list()->ask_add_button_sensitivity());
}

TEST_F(RangeListTest, DeletingANewRowDropsItsRangeOnly)
{
    open();
    addAfterSecond();
    Velkor::CamBuilder::RangeDefinition* temporary = row(2)->AskRange();
    ASSERT_TRUE(list()->user_delete(placeOf(2)));
    m_session->idle();
    EXPECT_FALSE(Velkor::OM::registry::is_live(temporary));
    EXPECT_TRUE(cutLevelCalls().empty());
    EXPECT_EQ(shownRows(), ThreeRanges);
    EXPECT_TRUE(list()->ask_add_button_sensitivity());
}

// A user-defined list whose only range the user deleted starts over with a
// new row of the builder's defaults; the depth typed into it makes the
// builder's first range, and the list shows that range as range 1.
TEST_F(RangeListTest, AFirstRangeAfterTheOnlyOneWasDeleted)
{
    m_builder->DeleteRange(2);
    m_builder->DeleteRange(1);
    open();
    ASSERT_EQ(shownRows(), RowTexts{ThreeRanges[0]});
    ASSERT_TRUE(list()->user_delete(placeOf(0)));
    m_session->idle();
    EXPECT_EQ(m_builder->GetNumberOfRanges(), 0);
    EXPECT_EQ(shownRows(), (RowTexts{{"##25New", "0.000000", "5.000000"}})) << "the common depth per cut";
    EXPECT_EQ(list()->selected_index(), placeOf(0));
    ASSERT_NE(row(0), nullptr);
    ASSERT_NE(row(0)->AskRange(), nullptr);
    EXPECT_TRUE(row(0)->AskRange()->IsNewCreated());

    edit(0, "Measured From", "Top Level");
    edit(0, "Range Depth", "12");
    EXPECT_EQ(cutLevelCalls(), (std::vector<std::string>{"CAM.CutLevel 5 (" + tag() + ", 0)",
                                                         "CAM.CutLevel 2 (" + tag() + ", 12, 5, 0, -1)"}));
    EXPECT_EQ(ranges(), (std::vector<std::pair<double, double>>{{12, 5}}));
    EXPECT_EQ(shownRows(), (RowTexts{{"1", "12.000000", "5.000000"}}));
    EXPECT_EQ(m_builder->GetCurrentRange(), m_builder->GetRange(0));
    EXPECT_TRUE(list()->ask_add_button_sensitivity());
}

TEST_F(RangeListTest, SelectingARowMakesItsRangeCurrentAndPutsTheHandleOnIt)
{
    open();
    ASSERT_TRUE(list()->user_select(placeOf(2)));
    m_session->idle();
    EXPECT_EQ(m_builder->GetCurrentRange(), m_builder->GetRange(2));
    EXPECT_EQ(rangeHandle()->GetInputBox()->AskItemValue(0), 40.0);
    EXPECT_EQ(rangeHandle()->GetInputBox()->AskItemValue(1), 5.0);
    Velkor::Point3 origin;
    rangeHandle()->GetDragHandle()->AskOrigin(&origin);
    EXPECT_EQ(origin.z, 10.0) << "at the level of range 3, ZC 50 - 40";
    EXPECT_TRUE(row(2)->GetTriangle()->is_highlighted());
    EXPECT_FALSE(row(0)->GetTriangle()->is_highlighted());
}

TEST_F(RangeListTest, RowLabelsNameTheRangeAndItsLevels)
{
    open();
    const struct {
        int row;
        const char* label;
    } cases[] = {{0, "Range 1,  Levels 1 - 5"}, {1, "Range 2,  Levels 6 - 8"}, {2, "Range 3,  Levels 9 - 11"}};
    for (const auto& c : cases) {
        char* label = row(c.row)->AskRangeLabel();
        EXPECT_STREQ(label, c.label);
        SM_free(label);
    }
    set(dialog()->GetCutLevelTypeComp(), "Only at Range Bottom");
    char* label = row(1)->AskRangeLabel();
    EXPECT_STREQ(label, "Range 2");
    SM_free(label);
}

// A single range takes a depth per cut of its own only while the common one
// is a length; a restricted builder then hides the field instead.
TEST_F(RangeListTest, ARestrictedBuilderShowsTwoColumnsAndNoLocalDepthPerCut)
{
    m_builder->SetRestricted(true);
    m_builder->SetRangeType(Velkor::CamBuilder::CutLevel::Single);
    m_builder->GetDepthPerCutBuilder()->GetDistanceBuilder()->SetUnit(Velkor::CamBuilder::InheritableToolDepBuilder::PercentTool);
    open();
    EXPECT_EQ(list()->column_titles().size(), 2u);
    EXPECT_EQ(shownRows(), (RowTexts{{"1", "40.000000"}}));
    EXPECT_FALSE(row(0)->GetDepthPerCutComp()->is_visible());
    EXPECT_FALSE(rangeHandle()->GetInputBox()->item_visible(1));
}

TEST_F(RangeListTest, LocalDepthsPerCutAreOfferedByTheCutLevelsAndTheCommonDepthPerCut)
{
    using CB = Velkor::CamBuilder::CutLevel;
    const struct {
        int rangeType;
        int cutLevelType;
        int unit;
        bool sensitive;
    } cases[] = {{CB::UserDefined, 0, 0, true}, {CB::UserDefined, 2, 0, false}, {CB::Single, 0, 0, true},
                 {CB::Single, 0, 1, false}, {CB::UserDefined, 1, 1, true}};
    for (const auto& c : cases) {
        dropOperation();
        makeOperation();
        m_builder->SetRangeType(c.rangeType);
        m_builder->SetProperty("cut_level_type", c.cutLevelType);
        m_builder->GetDepthPerCutBuilder()->GetDistanceBuilder()->SetUnit(c.unit);
        open();
        EXPECT_EQ(row(0)->GetDepthPerCutComp()->is_sensitive(), c.sensitive)
            << c.rangeType << " " << c.cutLevelType << " " << c.unit;
        EXPECT_EQ(rangeHandle()->GetInputBox()->item_sensitive(1), c.sensitive);
    }
}

} // namespace Velkor::CamUI
