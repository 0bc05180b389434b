/*
 * Drives the tab point list as a user would and checks that the rows on screen and the tab
 * builders of the boundary stay in step. The fixture puts boundary data on the operation's
 * builder, opens the dialog and keeps pointers to the boundary and its list; the tests then edit,
 * pick, add, delete or move rows through the helpers. Most checks compare the builders behind the
 * rows with those the boundary holds, by pointer and in order. Host failures are scripted with
 * scribe::refuse before the action that should meet them, and counters are read before an action
 * so that the difference can be checked.
 */
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "ListRows.hxx"
#include "Probes.hxx"
#include "WedmOperationFixture.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/WedmBoundaryBuilders.hxx"
#include "blocks/List.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "operations/CamUI_DisplayLabel.hxx"
#include "scribe/Journal.hxx"
#include "turning/CamUI_TabPointData.hxx"
#include "turning/CamUI_TabPointList.hxx"
#include "turning/CamUI_WedmCutOrder.hxx"

namespace Velkor::CamUI {

namespace {

// Names the journalled interface whose operation 2 makes a tab builder. Refusing that operation is
// how the tests make an added, first or replacement row fail.
constexpr const char* TabBoundaryJournal = "CAM.WedmCustomBoundaryDataBuilder";
// Handed to scribe::refuse and expected back as the first argument of the error shown, which
// proves that the host's own code reaches the user.
constexpr int TabRefusal = 3790145;

} // namespace

// The list inside the wire-EDM operation dialog (item 4069), on the first
// custom boundary of the operation's builder.
class TabPointListTest : public WedmOperationTest {
protected:
    // The boundary data must be in place before the dialog opens, because the list makes its rows
    // from it while opening. Without a method and width, the tabs get method 0 and width 0.
    void open(int tabs, int method = 0, double width = 0.0)
    {
        // One boundary holding the given number of tabs, so At(0) on the next line is valid even
        // when there are no tabs.
        m_wedm->SetCustomBoundaryData(artisan::make_wedm_custom_boundary_data_list(1, tabs, method, width, m_param));
        m_boundary = m_wedm->GetCustomBoundaryData()->At(0);
        ASSERT_NE(WedmOperationTest::open({4069}), nullptr);
        m_list = dialog()->GetTabPointList();
        ASSERT_NE(m_list, nullptr);
        ASSERT_NE(rows(), nullptr);
    }

    // Opens the dialog anew on the same builder, as after a cancel.
    void reopen(int tabs)
    {
        // The dialog goes first, since its rows still point at the builders that the next two
        // steps replace. After this m_list and m_boundary are stale until open() sets them again.
        m_session.reset();
        m_wedm->SetCustomBoundaryData(nullptr);
        open(tabs);
    }

    // Needs m_list to be set. The result is null when the list was made without a builder, so the
    // helpers below work only after a successful open().
    Velkor::UICOMP_list* rows() const { return m_list->GetCamList(); }
    // Takes an index among the live rows, counted from 0, and has placeOf turn it into a place in
    // the list. The two differ once a row has been deleted, because its place stays behind empty.
    // A component of another type gives null.
    TabPointData* row(int live) const
    {
        return dynamic_cast<TabPointData*>(rows()->place_component(list_rows::placeOf(rows(), live)));
    }
    int liveRows() const { return static_cast<int>(list_rows::liveRows(rows()).size()); }
    // Reads column 0, the one titled "##01Tab"; widths() reads column 1, titled "Width". Both
    // return the text shown, not the values the builders hold.
    std::vector<std::string> names() const { return list_rows::column(rows(), 0); }
    std::vector<std::string> widths() const { return list_rows::column(rows(), 1); }

    // The builders the rows are on, and those of the boundary's journal list.
    std::vector<Velkor::CamBuilder::TabPointDataBuilder*> rowBuilders() const
    {
        // Collected in the order of the rows, so that comparing the result with held() catches a
        // missing entry, a stray one and a wrong order alike.
        std::vector<Velkor::CamBuilder::TabPointDataBuilder*> builders;
        for (int live = 0; live < liveRows(); ++live)
            builders.push_back(row(live)->GetTabPointBuilder());
        return builders;
    }
    std::vector<Velkor::CamBuilder::TabPointDataBuilder*> held() const { return m_boundary->GetTabPoints(); }
    int selectedLive() const { return list_rows::selectedLive(rows()); }

    // Finds the field by its label and gives the value as text, as in edit(0, "Method", "1"). The
    // problem text is printed on failure, and the result lets a caller stop with ASSERT_TRUE.
    bool edit(int live, const char* label, const char* value)
    {
        std::string problem;
        const bool done = rows()->user_edit(list_rows::placeOf(rows(), live), label, value, problem);
        EXPECT_TRUE(done) << problem;
        return done;
    }

    // The user picks a point of the part into a point field of a row.
    static void pick(Velkor::UICOMP_point* field, double x)
    {
        // Only x varies between picks; y and z are fixed. The event has to be delivered after the
        // point is set, and callers look at the builder after that.
        const double at[3] = {x, 1.0, 0.0};
        field->user_set_point(at, blocks::make_point(at, 3, true));
        Velkor::UIFW_events::Deliver(field);
    }

    // A running total, so callers note it before an action and check the difference.
    static std::size_t reported() { return standin::count("UIFW::error"); }

    // Neither pointer owns anything: the boundary belongs to the operation's builder data and the
    // list to the dialog, so resetting m_session leaves m_list dangling.
    Velkor::CamBuilder::WedmCustomBoundaryDataBuilder* m_boundary = nullptr;
    TabPointList* m_list = nullptr;
};

// What the dialog shows at 4069: the "Tab Points" group with the rows and the cut order.
TEST_F(TabPointListTest, DialogShowsTheGroupWithRowsAndCutOrder)
{
    open(2, 1, 2.5);
    const frameset::Node* group = node_showing(m_session->tree().tree(), m_list->GetListGroup());
    ASSERT_NE(group, nullptr);
    EXPECT_STREQ(m_list->GetListGroup()->ask_label(), "Tab Points");
    ASSERT_EQ(group->children.size(), 2u);
    // The rows must be the first child; the cut order is merely looked for among the children.
    EXPECT_EQ(group->children[0].component, rows());
    EXPECT_EQ(node_showing(group->children, m_list->GetWedmCutOrder()->GetCutOrderComp()) != nullptr, true);
    EXPECT_EQ(rows()->column_titles(), (std::vector<std::string>{"##01Tab", "Width"}));
    EXPECT_FALSE(rows()->ask_list_expanded_state());
    EXPECT_TRUE(rows()->has_column_titles());
    EXPECT_EQ(rows()->default_column_width(), 100);
    // The list works on the boundary's own journal list, not on a copy, which is why adding,
    // deleting and moving rows shows up in held().
    EXPECT_EQ(rows()->get_ja_list(), m_boundary->GetTabPointList());
    EXPECT_EQ(held(), rowBuilders());
}

// ---- rows ------------------------------------------------------------------------------

// The rows open on what their builders hold and write nothing back: the
// fields the host made on them are given the held values unbound.
TEST_F(TabPointListTest, RowsOpenOnTheirBuildersWritingNothing)
{
    // Counted before the dialog opens, so that a write made while the rows are being built would
    // show as a difference.
    const std::size_t writes = standin::count("UIFW_binding::SetProperty");
    open(2, 1, 2.5);
    EXPECT_EQ(standin::count("UIFW_binding::SetProperty"), writes);
    ASSERT_EQ(held().size(), 2u);
    for (int live = 0; live < 2; ++live) {
        const Velkor::CamBuilder::TabPointDataBuilder* tab = held()[static_cast<std::size_t>(live)];
        EXPECT_EQ(row(live)->GetTabMethodComp()->ask_value(), tab->GetTabMethod());
        EXPECT_EQ(row(live)->GetTabThreadMethodComp()->ask_value(), tab->GetTabThreadMethod());
        EXPECT_DOUBLE_EQ(row(live)->GetTabWidthComp()->ask_value(), tab->GetTabWidth());
        EXPECT_EQ(row(live)->GetStartPointComp()->ask_point_tag(), tab->GetStartPoint());
        // Without this the comparison above could pass with 0 on both sides. The next two checks
        // do the same for method and width, against the values given to open().
        EXPECT_NE(tab->GetStartPoint(), 0) << "a row with a point to show";
        EXPECT_EQ(tab->GetTabMethod(), 1);
        EXPECT_DOUBLE_EQ(tab->GetTabWidth(), 2.5);
    }
    // Still bound: what the user picks reaches the builder.
    pick(row(0)->GetStartPointComp(), 7.0);
    EXPECT_EQ(held()[0]->GetStartPoint(), row(0)->GetStartPointComp()->ask_point_tag());
}

// What a row should look like under one tab method. The start label and first thread choice change
// their wording with the method, and widthColumn is the column text right after opening.
struct TabMethodCase {
    int method;
    bool endShown;
    bool widthShown;
    const char* startLabel;
    const char* firstThread;
    const char* widthColumn;
};

class TabPointMethodTest : public TabPointListTest, public ::testing::WithParamInterface<TabMethodCase> {};

TEST_P(TabPointMethodTest, RowShowsItsMethodFromTheBuilder)
{
    const TabMethodCase& expected = GetParam();
    // Both methods open with width 2.5, so a difference in the Width column comes from the method
    // and not from the value.
    open(2, expected.method, 2.5);
    for (int live = 0; live < 2; ++live) {
        TabPointData* tab = row(live);
        EXPECT_EQ(tab->GetTabMethodComp()->ask_value(), expected.method);
        EXPECT_EQ(tab->GetEndPointComp()->is_visible(), expected.endShown);
        EXPECT_EQ(tab->GetTabWidthComp()->is_visible(), expected.widthShown);
        EXPECT_STREQ(tab->GetStartPointComp()->ask_label(), expected.startLabel);
        EXPECT_EQ(tab->GetTabThreadMethodComp()->ask_choices()[0], expected.firstThread);
        // Holds for method 0 too: the hidden width field still carries the builder's 2.5.
        EXPECT_DOUBLE_EQ(tab->GetTabWidthComp()->ask_value(), 2.5);
    }
    EXPECT_EQ(names(), (std::vector<std::string>{"Tab 1", "Tab 2"}));
    EXPECT_EQ(widths(), (std::vector<std::string>(2, expected.widthColumn)));
}

// Choosing the other method changes the row and its Width column the same way.
TEST_P(TabPointMethodTest, ChosenMethodChangesRowAndColumn)
{
    const TabMethodCase& expected = GetParam();
    // Opens on the opposite method, 1 for case 0 and 0 for case 1, so that the edit below is a
    // real change.
    open(1, 1 - expected.method, 2.5);
    ASSERT_TRUE(edit(0, "Method", std::to_string(expected.method).c_str()));
    TabPointData* tab = row(0);
    EXPECT_EQ(m_boundary->GetTabPoints()[0]->GetTabMethod(), expected.method);
    EXPECT_EQ(tab->GetEndPointComp()->is_visible(), expected.endShown);
    EXPECT_EQ(tab->GetTabWidthComp()->is_visible(), expected.widthShown);
    EXPECT_STREQ(tab->GetStartPointComp()->ask_label(), expected.startLabel);
    EXPECT_EQ(tab->GetTabThreadMethodComp()->ask_choices()[0], expected.firstThread);
    // A method 0 row's column turns blank; a single blank as the list writes it then.
    EXPECT_EQ(widths(), (std::vector<std::string>{expected.method == 1 ? expected.widthColumn : " "}));
    EXPECT_EQ(names(), (std::vector<std::string>{"Tab 1"}));
    // After a change of method the last focus request must go to the row's start point, the first
    // thing the user has to specify under either method.
    EXPECT_EQ(standin::calls("UIFW::SetFocus").back().args, standin::args(tab->GetStartPointComp()));
}

// The two methods mirror each other: 0 shows the end point and leaves the column empty, 1 shows
// the width. The width is written with three decimals, padded to ten characters: five blanks and
// "2.500".
INSTANTIATE_TEST_SUITE_P(Methods, TabPointMethodTest,
                         ::testing::Values(TabMethodCase{0, true, false, "Specify Start Point",
                                                         "Same as Tab Start Point", ""},
                                           TabMethodCase{1, false, true, "Specify Point", "Same as Tab Point",
                                                         "     2.500"}));

TEST_F(TabPointListTest, ThreadPointShownOnlyForUserDefinedThread)
{
    open(1, 1, 2.5);
    TabPointData* tab = row(0);
    EXPECT_FALSE(tab->GetTabThreadPointComp()->is_visible());
    // Value 1 is the user-defined thread: it shows the point field and moves the focus there.
    // Value 2 below hides the field again.
    ASSERT_TRUE(edit(0, "Tab Thread Point", "1"));
    EXPECT_TRUE(tab->GetTabThreadPointComp()->is_visible());
    EXPECT_EQ(standin::calls("UIFW::SetFocus").back().args, standin::args(tab->GetTabThreadPointComp()));
    EXPECT_EQ(held()[0]->GetTabThreadMethod(), 1);
    ASSERT_TRUE(edit(0, "Tab Thread Point", "2"));
    EXPECT_FALSE(tab->GetTabThreadPointComp()->is_visible());
}

TEST_F(TabPointListTest, HugeWidthIsShownWhole)
{
    open(1, 1, 1.0e300);
    const std::string shown = widths()[0];
    // 1.0e300 has 301 digits before the decimal point; with the point and three decimals that
    // makes 305 characters. The usual width of ten is a minimum and must not cut the text.
    EXPECT_EQ(shown.size(), 305u);
    EXPECT_EQ(shown.substr(0, 2), "10");
    EXPECT_EQ(shown.substr(shown.size() - 4), ".000");
}

// A part point picked into a field is copied; the builder takes the copy.
TEST_F(TabPointListTest, PickedPartPointIsCopied)
{
    open(1, 1, 2.5);
    const double at[3] = {4.0, 1.0, 0.0};
    // Made with false as the last argument, where pick() passes true; this is the point that has
    // to be copied. The steps of pick() are spelled out here for that reason.
    const Velkor::OM::tag_t picked = blocks::make_point(at, 3, false);
    row(0)->GetStartPointComp()->user_set_point(at, picked);
    Velkor::UIFW_events::Deliver(row(0)->GetStartPointComp());
    // This local hides the fixture's held() for the rest of the test, so the builder is reached
    // through m_boundary.
    const Velkor::OM::tag_t held = m_boundary->GetTabPoints()[0]->GetStartPoint();
    EXPECT_NE(held, picked);
    EXPECT_NE(held, 0u);
    EXPECT_EQ(standin::count("POINT_create_extract"), 1u);
}

TEST_F(TabPointListTest, LabelsNameEachPointOfTheRows)
{
    // Method 0 is needed here, since it is the one that shows the end point and with it the end
    // label. Rows count from 0 but titles from 1, so row(1) reads "Tab 2".
    open(2, 0);
    EXPECT_STREQ(row(1)->GetStartPointComp()->ask_title(), "Tab 2 - Start");
    EXPECT_STREQ(row(1)->GetEndPointComp()->ask_title(), "Tab 2 - End");
    ASSERT_NE(row(1)->GetEndPointLabel()->GetLabelDialog(), nullptr);
    EXPECT_TRUE(row(1)->GetEndPointLabel()->GetLabelDialog()->is_visible());
    // No thread point: its label stays hidden and its field untitled.
    EXPECT_FALSE(row(1)->GetThreadPointLabel()->GetLabelDialog()->is_visible());
    EXPECT_STREQ(row(1)->GetTabThreadPointComp()->ask_title(), "");
}

// ---- adding ------------------------------------------------------------------------------

TEST_F(TabPointListTest, AddedRowStartsAsTheLastTab)
{
    open(2, 1, 2.5);
    // Changes the last tab alone, so the 2 found on the added row must have come from that tab and
    // not from the first or from a default.
    ASSERT_TRUE(edit(1, "Tab Thread Point", "2"));
    ASSERT_TRUE(rows()->user_select(list_rows::placeOf(rows(), 1)));
    ASSERT_TRUE(rows()->user_add());
    ASSERT_EQ(liveRows(), 3);
    Velkor::CamBuilder::TabPointDataBuilder* added = row(2)->GetTabPointBuilder();
    EXPECT_EQ(added->GetTabMethod(), 1);
    EXPECT_EQ(added->GetTabThreadMethod(), 2);
    EXPECT_DOUBLE_EQ(added->GetTabWidth(), 2.5);
    EXPECT_DOUBLE_EQ(row(2)->GetTabWidthComp()->ask_value(), 2.5);
    EXPECT_EQ(row(2)->GetTabMethodComp()->ask_value(), 1);
    EXPECT_EQ(held(), rowBuilders());
    // A row without a point is called "##102New" instead of getting a number, and its width stays
    // blank although its builder already holds 2.5.
    EXPECT_EQ(names(), (std::vector<std::string>{"Tab 1", "Tab 2", "##102New"}));
    EXPECT_EQ(widths(), (std::vector<std::string>{"     2.500", "     2.500", " "}));
    // One call of operation 2 in all: the two tabs that were there at opening did not go through
    // it.
    EXPECT_EQ(journal_log::journal(std::string(TabBoundaryJournal) + " 2").size(), 1u);
}

// The new row has no point yet: Add waits until it is complete.
TEST_F(TabPointListTest, AddWaitsWhileARowIsIncomplete)
{
    open(1, 1, 2.5);
    EXPECT_TRUE(rows()->ask_add_button_sensitivity());
    ASSERT_TRUE(rows()->user_add());
    EXPECT_FALSE(rows()->ask_add_button_sensitivity());
    // The insensitive button also turns the user's add away, so no second incomplete row can
    // appear. Picking a start point below completes the row, its builder then reports 0, and Add
    // comes back.
    EXPECT_FALSE(rows()->user_add());
    pick(row(1)->GetStartPointComp(), 30.0);
    EXPECT_EQ(held()[1]->CheckValidity(), 0);
    EXPECT_TRUE(rows()->ask_add_button_sensitivity());
}

TEST_F(TabPointListTest, RefusedAddMakesNoRow)
{
    open(2, 1, 2.5);
    // The last argument limits the refusal to one call. It is set after opening, so the add is
    // what meets it.
    scribe::refuse(TabBoundaryJournal, 2, TabRefusal, 1);
    const std::size_t before = reported();
    rows()->user_add();
    EXPECT_EQ(liveRows(), 2);
    // Comparing both sides shows that the failed add left no row without an entry and no entry
    // without a row.
    EXPECT_EQ(held(), rowBuilders());
    EXPECT_EQ(reported(), before + 1);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error").back()), standin::args(TabRefusal, "", 0));
}

// An empty boundary gets a first row; when the host refuses it there is none, and the user is told.
TEST_F(TabPointListTest, EmptyBoundaryGetsANewRowUnlessRefused)
{
    open(0);
    ASSERT_EQ(liveRows(), 1);
    EXPECT_EQ(names(), (std::vector<std::string>{"##102New"}));
    // The first row is a seed: the list made it itself, yet its builder is already held by the
    // boundary, as the next check shows.
    EXPECT_TRUE(row(0)->IsSeed());
    EXPECT_EQ(held(), rowBuilders());

    // Must come before reopen(), because the first row is made while the dialog opens. No call
    // limit is given, and the check below accepts more than one report.
    scribe::refuse(TabBoundaryJournal, 2, TabRefusal);
    const std::size_t before = reported();
    reopen(0);
    EXPECT_EQ(liveRows(), 0);
    EXPECT_TRUE(held().empty());
    EXPECT_GE(reported(), before + 1);
}

// ---- deleting ------------------------------------------------------------------------------

struct TabDeleteCase {
    // Tabs at the start and the live index to delete, then the names and the live index of the
    // selection expected afterwards.
    int tabs;
    int deleted;
    std::vector<std::string> names;
    int selected;
};

class TabPointDeleteTest : public TabPointListTest, public ::testing::WithParamInterface<TabDeleteCase> {};

TEST_P(TabPointDeleteTest, RowGoesWithItsEntry)
{
    const TabDeleteCase& expected = GetParam();
    open(expected.tabs, 1, 2.5);
    std::vector<Velkor::CamBuilder::TabPointDataBuilder*> kept = held();
    // The expected result is the old pointers without the deleted one, so the survivors must be
    // the same builders in the same order, not merely the right number.
    kept.erase(kept.begin() + expected.deleted);
    ASSERT_TRUE(rows()->user_delete(list_rows::placeOf(rows(), expected.deleted)));
    EXPECT_EQ(names(), expected.names);
    EXPECT_EQ(held(), rowBuilders());
    // Deleting the only tab brings in a fresh builder, so kept, which is then empty, is no measure
    // for that case.
    if (expected.tabs > 1) {
        EXPECT_EQ(held(), kept);
    }
    EXPECT_EQ(selectedLive(), expected.selected);
    for (int live = 0; live < liveRows(); ++live) {
        // A seed row is named "##102New" and has no tab number to title its point with. For
        // numbered rows the title must follow the new numbering: after deleting the first of
        // three, the former second reads "Tab 1 - Start".
        if (!row(live)->IsSeed()) {
            EXPECT_EQ(std::string(row(live)->GetStartPointComp()->ask_title()), names()[live] + " - Start");
        }
    }
}

// The only row is replaced by a seed, which is selected. With three tabs the selection ends on the
// last remaining row, live index 1, whether the last or the first was deleted.
INSTANTIATE_TEST_SUITE_P(Deletions, TabPointDeleteTest,
                         ::testing::Values(TabDeleteCase{1, 0, {"##102New"}, 0},
                                           TabDeleteCase{3, 2, {"Tab 1", "Tab 2"}, 1},
                                           TabDeleteCase{3, 0, {"Tab 1", "Tab 2"}, 1}));

// The place of a deleted row stays empty: the next deletion counts live rows only.
TEST_F(TabPointListTest, SecondDeletionCountsLiveRowsOnly)
{
    // Call the rows A, B, C and D. Deleting A leaves B, C and D; selecting B keeps the selection
    // off the end; deleting live row 2 removes D and selects C. Deleting live row 0 then removes
    // B, and C alone remains as "Tab 1".
    open(4, 1, 2.5);
    ASSERT_TRUE(rows()->user_delete(list_rows::placeOf(rows(), 0)));
    ASSERT_TRUE(rows()->user_select(list_rows::placeOf(rows(), 0)));
    ASSERT_TRUE(rows()->user_delete(list_rows::placeOf(rows(), 2)));
    EXPECT_EQ(names(), (std::vector<std::string>{"Tab 1", "Tab 2"}));
    EXPECT_EQ(selectedLive(), 1);
    EXPECT_EQ(held(), rowBuilders());
    ASSERT_TRUE(rows()->user_delete(list_rows::placeOf(rows(), 0)));
    EXPECT_EQ(names(), (std::vector<std::string>{"Tab 1"}));
    EXPECT_EQ(held(), rowBuilders());
}

TEST_F(TabPointListTest, DeletingTheOnlyRowWhileTheHostRefusesLeavesNone)
{
    open(1, 1, 2.5);
    // Set once the row exists, so it hits the replacement that deleting the only row asks for. The
    // deletion itself still succeeds, leaving both the list and the boundary empty.
    scribe::refuse(TabBoundaryJournal, 2, TabRefusal);
    const std::size_t before = reported();
    ASSERT_TRUE(rows()->user_delete(list_rows::placeOf(rows(), 0)));
    EXPECT_EQ(liveRows(), 0);
    EXPECT_TRUE(held().empty());
    EXPECT_EQ(reported(), before + 1);
}

// A replacement the host raises on is reported as a refusal would be; row and entry still go.
TEST_F(TabPointListTest, DeletingTheOnlyRowWhileTheHostRaisesLeavesNone)
{
    open(1, 1, 2.5);
    scribe::refuse(TabBoundaryJournal, 2, TabRefusal, 1, scribe::Refusal::Raise);
    // The delete must return normally: the exception raised for the replacement is caught on the
    // way and shown with the same arguments as a plain refusal.
    ASSERT_TRUE(rows()->user_delete(list_rows::placeOf(rows(), 0)));
    EXPECT_EQ(liveRows(), 0);
    EXPECT_TRUE(held().empty());
    EXPECT_EQ(shown_error(standin::calls("UIFW::error").back()), standin::args(TabRefusal, "", 0));
}

TEST_F(TabPointListTest, RowsMoveOnlyWhileThereIsMoreThanOne)
{
    open(1, 1, 2.5);
    EXPECT_FALSE(rows()->shows_move_buttons());
    ASSERT_TRUE(rows()->user_add());
    EXPECT_TRUE(rows()->shows_move_buttons());
    // Going back to a single row has to hide the buttons again, so their state is renewed on
    // deletion as well as on adding.
    ASSERT_TRUE(rows()->user_delete(list_rows::placeOf(rows(), 1)));
    ASSERT_EQ(liveRows(), 1);
    EXPECT_FALSE(rows()->shows_move_buttons());
}

TEST_F(TabPointListTest, MovedRowsAreNumberedAgain)
{
    open(3, 1, 2.5);
    const std::vector<Velkor::CamBuilder::TabPointDataBuilder*> before = held();
    ASSERT_TRUE(rows()->user_move(list_rows::placeOf(rows(), 2), list_rows::placeOf(rows(), 0)));
    EXPECT_EQ(names(), (std::vector<std::string>{"Tab 1", "Tab 2", "Tab 3"}));
    // With A, B and C before, moving the third row to the first place gives C, A, B. The names
    // don't travel with the rows, as they follow position.
    EXPECT_EQ(held(), (std::vector<Velkor::CamBuilder::TabPointDataBuilder*>{before[2], before[0], before[1]}));
    EXPECT_EQ(held(), rowBuilders());
    EXPECT_STREQ(row(0)->GetStartPointComp()->ask_title(), "Tab 1 - Start");
}

// ---- cut order, focus, lifetime ----------------------------------------------------------

TEST_F(TabPointListTest, CutOrderGoesToItsBuilder)
{
    m_wedm->SetCustomBoundaryData(artisan::make_wedm_custom_boundary_data_list(1, 1, 1, 2.5, m_param));
    // Set before the dialog opens, which is why the fixture's open() isn't used here. Starting at
    // 1 shows that the option reads its builder and makes the later "0" a real change.
    m_wedm->GetCustomBoundaryData()->At(0)->GetWedmCutOrderBuilder()->SetCutOrder(1);
    ASSERT_NE(WedmOperationTest::open({4069}), nullptr);
    m_boundary = m_wedm->GetCustomBoundaryData()->At(0);
    WedmCutOrder* order = dialog()->GetTabPointList()->GetWedmCutOrder();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->GetCutOrderComp()->ask_value(), 1);
    Velkor::CamBuilder::WedmCutOrderBuilder* builder = m_boundary->GetWedmCutOrderBuilder();
    std::string problem;
    ASSERT_TRUE(frameset::user_sets(order->GetCutOrderComp(), "0", problem)) << problem;
    Velkor::UIFW_events::Deliver(order->GetCutOrderComp());
    EXPECT_EQ(builder->GetCutOrder(), 0);
    // Exactly one entry is expected, the write of 0. Opening the dialog writes nothing, and the
    // direct SetCutOrder(1) above is not journalled.
    EXPECT_EQ(journal_log::journal("CAM.WedmCutOrderBuilder"),
              (std::vector<std::string>{journal_log::call("CAM.WedmCutOrderBuilder", 2, builder, "0")}));

    scribe::refuse("CAM.WedmCutOrderBuilder", 2, TabRefusal, 1);
    ASSERT_TRUE(frameset::user_sets(order->GetCutOrderComp(), "1", problem)) << problem;
    Velkor::UIFW_events::Deliver(order->GetCutOrderComp());
    EXPECT_EQ(builder->GetCutOrder(), 0);
    // After the refusal the option must fall back from the user's 1 to the builder's 0, so that
    // screen and builder agree.
    EXPECT_EQ(order->GetCutOrderComp()->ask_value(), 0);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error").back()), standin::args(TabRefusal, "", 0));
    // A host error on the way: the option shows the builder's order, and the error goes on.
    scribe::refuse("CAM.WedmCutOrderBuilder", 2, TabRefusal, 1, scribe::Refusal::Raise);
    ASSERT_TRUE(frameset::user_sets(order->GetCutOrderComp(), "1", problem)) << problem;
    // Unlike a raise while replacing a deleted row, this exception leaves Deliver. The option
    // still has to be put back before it does, as the last check shows.
    EXPECT_THROW(Velkor::UIFW_events::Deliver(order->GetCutOrderComp()), Velkor::Error::Exception);
    EXPECT_EQ(builder->GetCutOrder(), 0);
    EXPECT_EQ(order->GetCutOrderComp()->ask_value(), 0);
}

TEST_F(TabPointListTest, FocusAppliesThePreviousRow)
{
    open(2, 1, 2.5);
    ASSERT_EQ(m_list->GetCurrentSelection(), row(0));
    // Noted before the focus moves, so that exactly one apply, made on the row being left, can be
    // checked. The framework's current component becomes the start point of the row entered.
    const std::size_t applied = standin::count("UICOMP::on_apply");
    rows()->focus_notify(row(1), true);
    EXPECT_EQ(m_list->GetCurrentSelection(), row(1));
    ASSERT_NE(dialog()->ask_framework(), nullptr);
    EXPECT_EQ(dialog()->ask_framework()->GetCurrentComponent(), row(1)->GetStartPointComp());
    ASSERT_EQ(standin::count("UICOMP::on_apply"), applied + 1);
    EXPECT_EQ(standin::calls("UICOMP::on_apply").back().args, standin::args(row(0)));
}

TEST_F(TabPointListTest, DestroyedListLeavesTheJournalList)
{
    open(2, 1, 2.5);
    Velkor::UICOMPJA_list* entries = rows()->get_ja_list();
    ASSERT_EQ(entries, m_boundary->GetTabPointList());
    const std::size_t detached = standin::count("UICOMP_list::set_ja_list");
    // Built while the list still exists: rows() reads m_list, which can't be used after the reset.
    // The text describes a call that sets the journal list to null.
    const std::string detach = "" + standin::args(rows(), static_cast<Velkor::UICOMPJA_list*>(nullptr));
    m_session.reset();
    m_list = nullptr;
    ASSERT_EQ(standin::count("UICOMP_list::set_ja_list"), detached + 1);
    EXPECT_EQ(standin::calls("UICOMP_list::set_ja_list").back().args, detach);
    // The entries belong to the boundary, so both tabs must outlive the dialog that showed them.
    EXPECT_EQ(m_boundary->GetTabPointList()->Size(), 2);
}

// An operation without custom boundary data places a list without widgets.
TEST_F(TabPointListTest, WithoutBuilderNothingIsMade)
{
    // No boundary at all, so there is no At(0) to take and open() can't be used.
    m_wedm->SetCustomBoundaryData(artisan::make_wedm_custom_boundary_data_list(0));
    ASSERT_NE(WedmOperationTest::open({4069}), nullptr);
    m_list = dialog()->GetTabPointList();
    ASSERT_NE(m_list, nullptr);
    EXPECT_EQ(m_list->GetCamList(), nullptr);
    EXPECT_EQ(m_list->GetWedmCutOrder(), nullptr);
    EXPECT_EQ(m_list->ask_num_dialog_items(), 0);
    EXPECT_EQ(m_list->update(), Velkor::OM::UpdateNotHandled);
    EXPECT_EQ(standin::count("JAM:CAM.WedmCustomBoundaryDataBuilder 1"), 0u);

    TabPointData* bare = TabPointDataFactory::Create(nullptr, false);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetTabMethodComp(), nullptr);
    EXPECT_EQ(bare->GetStartPointLabel(), nullptr);
    EXPECT_EQ(bare->ask_num_dialog_items(), 0);
    EXPECT_EQ(bare->update(), Velkor::OM::UpdateNotHandled);
    // Created by the test outside a dialog, so the test has to delete it; the same goes for the
    // cut order below.
    OM_delete_object(bare);

    WedmCutOrder* order = WedmCutOrderFactory::Create(nullptr);
    EXPECT_EQ(order->GetCutOrderComp(), nullptr);
    EXPECT_EQ(order->ask_num_dialog_items(), 0);
    OM_delete_object(order);
}

} // namespace Velkor::CamUI
