/*
 * Drives the turning form tool's dialog and checks that its segment list, the builder's segments
 * and the tracking points stay in step. The fixture puts a form tool builder on the tool, and
 * openForm fills that builder, opens the dialog and keeps its list for the helpers. Tests then act
 * as the user would, through list events or delivered widget values, and compare rows, held
 * segments and journal lines. Since openForm adds to whatever the builder already holds, a test
 * that opens repeatedly with segments must empty or replace the builder between rounds. One test
 * also opens the milling form cutter, whose section list follows the same rule for Add.
 */
#include "tools/ToolListFixture.hxx"
#include "tools/TurnPointValues.hxx"

#include <functional>
#include <string>
#include <vector>

#include "artisan/FormToolBuilders.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/MillToolBuilders.hxx"
#include "artisan/TrackingBuilder.hxx"
#include "artisan/UdtSectionBuilder.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Error.hxx"
#include "machina/Cutter.hxx"
#include "scribe/Journal.hxx"
#include "tools/CamUI_FormEdges.hxx"
#include "tools/CamUI_FormEdgesList.hxx"
#include "tools/CamUI_FormTool.hxx"
#include "tools/CamUI_MillFormTool.hxx"
#include "tools/CamUI_UdtSectionList.hxx"

namespace Velkor::CamUI {

// The form tool of turning opened by the host on a form tool (type 9) and
// its form tool builder.
class FormToolTest : public ToolListTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines after it change the tool it provides.
        ToolListTest::SetUp();
        m_tool->SetName("FORM_TOOL");
        m_tool->SetTypeName("TURN");
        m_tool->SetType(9);
        m_form = useToolBuilder<CamBuilder::FormToolBuilder>("Velkor::CamBuilder::FormToolBuilder");
        // The segments belong to this one builder, so m_form and m_edges have to be replaced
        // together.
        m_edges = m_form->GetFormEdgesBuilder();
    }

    // The dialog on the segments given, at most `limit` of them.
    FormTool* openForm(const Rows& segments = {}, int limit = 10)
    {
        // Each segment needs three values: nose radius, nose angle and edge length, in that order.
        // They are added to those already held, and before the limit is set, so this call's limit
        // cannot turn them away.
        for (const auto& segment : segments)
            m_edges->AddSegment(segment[0], segment[1], segment[2]);
        m_edges->SetMaximumNumberOfRows(limit);
        // The items are kept in the fixture because the dialog is still open when this function
        // returns, and a local list would be gone by then.
        m_items = ItemList{{8002, ""}};
        for (int code : {8085, 8066, 8067, 8068, 8072, 8057, 8086})
            m_items.add(code);
        auto* dialog = static_cast<FormTool*>(open(m_items, "Velkor::CamUI::FormTool"));
        m_list = dialog->GetFormEdges();
        EXPECT_NE(m_list, nullptr);
        return dialog;
    }

    // Usable once openForm has set m_list; the list widget is asked for anew at each call.
    UICOMP_list* rows() const { return m_list->GetCamList(); }

    // The user gives a widget a value and the host delivers it.
    void enter(UICOMP* widget, const std::string& text)
    {
        std::string problem;
        // A failed assertion leaves this helper but not the calling test: a value the widget
        // refuses is not delivered, and the test goes on to its next check.
        ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
        m_session->deliver(widget);
    }

    // The radius IDs of the points the builder holds, in order.
    std::vector<int> heldRadii() const
    {
        // Points store a radius index counted from 0, while the IDs count from 1, hence the
        // addition. addPoints subtracts the same 1, so IDs {1, 2, 3} are stored as 0, 1, 2 and
        // come back as {1, 2, 3}.
        std::vector<int> radii;
        for (OM::tag_t tag : m_form->GetTrackingBuilder()->GetTrackpoints())
            radii.push_back(static_cast<TURN_TRACKPOINT*>(OM_ask_object_of_tag(tag))->values().radiusIndex + 1);
        return radii;
    }

    void addPoints(std::initializer_list<int> radii)
    {
        int n = 0;
        for (int radius : radii) {
            // The counter is raised before use, so the names run P1, P2 and so on, and differ even
            // where radii repeat.
            const std::string name = "P" + std::to_string(++n);
            m_form->GetTrackingBuilder()->MakeTrackpoint(turn_point(name.c_str(), radius - 1, 3));
        }
    }

    // Taken from m_edges at each call, so expected journal lines follow the builder when a test
    // replaces it.
    std::string tag() const { return journal_log::tag(m_edges); }

    CamBuilder::FormToolBuilder* m_form = nullptr;
    CamBuilder::FormEdgesBuilder* m_edges = nullptr;
    // Null until openForm runs. It comes from the open dialog, so after a session reset it has to
    // be set by another openForm before use.
    FormEdgesList* m_list = nullptr;
    ItemList m_items{};
};

TEST_F(FormToolTest, TheListShowsTheInitialEdgeAndTheSegmentsOfTheBuilder)
{
    // Set before the opening, so that the initial edge fields must pick the values up from the
    // builder.
    m_edges->SetProperty("angle", 30.0);
    m_edges->SetProperty("edge_length", 4.0);
    FormTool* dialog = openForm({{0.5, 90, 3}, {1, 45, 2}});
    EXPECT_EQ(rows()->column_titles(), (std::vector<std::string>{"Nose", "NR", "##01NA", "EL"}));
    // Row 1 is the second segment: its number counts from 1, and {1, 45, 2} appears with six
    // decimals.
    EXPECT_EQ(rows()->row_texts(1), (std::vector<std::string>{"2", "1.000000", "45.000000", "2.000000"}));
    EXPECT_EQ(rows()->application_id(), "FormEdgesList::formEdgesList");
    EXPECT_FALSE(rows()->shows_move_buttons());
    EXPECT_TRUE(rows()->ask_add_button_sensitivity());
    EXPECT_STREQ(m_list->GetListGroup()->ask_label(), "Nose Segments");
    EXPECT_STREQ(m_list->GetInitialEdgeGroup()->ask_label(), "Initial Edge");
    EXPECT_EQ(m_list->GetInitialEdgeGroup()->ask_members(),
              (std::vector<UICOMP*>{m_list->GetInitialAngle(), m_list->GetInitialEdgeLength()}));
    EXPECT_STREQ(m_list->GetInitialAngle()->ask_label(), "(A) Angle");
    EXPECT_DOUBLE_EQ(m_list->GetInitialAngle()->ask_value(), 30.0);
    EXPECT_DOUBLE_EQ(m_list->GetInitialEdgeLength()->ask_value(), 4.0);
    EXPECT_EQ(dialog->GetPixmap()->ask_image(), "form_tool_sketch");
    // The initial edge reaches the builder through its binding.
    enter(m_list->GetInitialAngle(), "35");
    enter(m_list->GetInitialEdgeLength(), "6.5");
    EXPECT_EQ(m_edges->GetProperty("angle"), CamBuilder::FormEdgesBuilder::PropertyValue(35.0));
    EXPECT_EQ(m_edges->GetProperty("edge_length"), CamBuilder::FormEdgesBuilder::PropertyValue(6.5));
}

TEST_F(FormToolTest, ARowTheUserSelectsBecomesTheBuildersSelectedSegment)
{
    openForm({{0.5, 90, 3}, {1, 45, 2}});
    // The row index and the builder's segment index are the same number, both counted from 0.
    select(rows(), 1);
    EXPECT_EQ(m_edges->GetSelectedFormEdge(), 1);
    EXPECT_EQ(static_cast<FormEdges*>(m_list->GetItem(1))->EdgeValues(), (std::vector<double>{1, 45, 2}));
}

// A tool without segments: the "New" row's first edit makes segment 0, and
// the tracking points are offered one radius ID all along, so that none of
// them goes as the dialog opens.
TEST_F(FormToolTest, AToolWithoutSegmentsKeepsItsPointsAndGetsItsFirstSegmentFromTheFirstEdit)
{
    // Two points share radius ID 1 while there is no segment at all. If the number of IDs offered
    // were the plain segment count, 0, both points would be lost on opening.
    addPoints({1, 1});
    openForm({});
    EXPECT_EQ(m_form->GetTrackingBuilder()->GetMaximumRadiusIDNumber(), 1);
    EXPECT_EQ(heldRadii(), (std::vector<int>{1, 1}));
    // The list is given the focus before the "New" row is looked for. While that row stands in for
    // the first segment, Add is off, although none of the ten places is used.
    m_list->focus(true);
    ASSERT_EQ(column(rows(), 0), (std::vector<std::string>{"##10New"}));
    EXPECT_FALSE(rows()->ask_add_button_sensitivity());
    standin::reset();
    edit(rows(), 0, "(NR) Nose Radius", "0.4");
    // The edit of a "New" row must arrive as an addition (operation 5), not as a change (operation
    // 6). The two values the user has not given go as 0, and "out" marks the index that the call
    // hands back.
    EXPECT_EQ(journal("CAM.FormEdgesBuilder"),
              (std::vector<std::string>{"CAM.FormEdgesBuilder 5 (" + tag() + ", 0.4, 0, 0, out)"}));
    EXPECT_EQ(held(m_edges), (Rows{{0.4, 0, 0}}));
    EXPECT_EQ(rows()->row_texts(0)[0], "1");
    EXPECT_TRUE(rows()->ask_add_button_sensitivity());
    EXPECT_EQ(m_form->GetTrackingBuilder()->GetMaximumRadiusIDNumber(), 1);
    EXPECT_EQ(heldRadii(), (std::vector<int>{1, 1}));
}

// Each segment is a radius: the points above the segments go, as the dialog
// opens and after each event of the list.
TEST_F(FormToolTest, TheSegmentsDecideTheRadiusIdsOfTheTrackingPoints)
{
    addPoints({1, 2, 3});
    // Two segments allow IDs 1 and 2, so the point on 3 goes at opening. Deleting a segment leaves
    // ID 1 and takes the point on 2 as well.
    openForm({{0.5, 90, 3}, {1, 45, 2}});
    EXPECT_EQ(m_form->GetTrackingBuilder()->GetMaximumRadiusIDNumber(), 2);
    EXPECT_EQ(heldRadii(), (std::vector<int>{1, 2}));
    // Deletion takes a place in the list widget rather than a row index, so placeOf translates.
    ASSERT_TRUE(rows()->user_delete(placeOf(rows(), 1)));
    EXPECT_EQ(m_form->GetTrackingBuilder()->GetMaximumRadiusIDNumber(), 1);
    EXPECT_EQ(heldRadii(), (std::vector<int>{1}));
    // The last segment gone, R1 is still offered and its point stays.
    ASSERT_TRUE(rows()->user_delete(placeOf(rows(), 0)));
    EXPECT_EQ(held(m_edges), Rows{});
    EXPECT_EQ(m_form->GetTrackingBuilder()->GetMaximumRadiusIDNumber(), 1);
    EXPECT_EQ(heldRadii(), (std::vector<int>{1}));
}

TEST_F(FormToolTest, AddAppendsACopyOfTheSelectedSegmentAndWithoutASelectionNothing)
{
    openForm({{0.5, 90, 3}, {1, 45, 2}});
    ASSERT_EQ(rows()->selected_index(), -1);
    // With nothing selected the widget accepts the click, hence true, but there is no segment to
    // copy and the builder gets no call.
    ASSERT_TRUE(rows()->user_add());
    // The journal is empty although two segments exist: those openForm adds directly to the
    // builder leave no line here.
    EXPECT_EQ(journal("CAM.FormEdgesBuilder"), std::vector<std::string>{});
    EXPECT_EQ(held(m_edges), (Rows{{0.5, 90, 3}, {1, 45, 2}}));
    EXPECT_EQ(m_list->GetItemCount(), 2);
    select(rows(), 0);
    ASSERT_TRUE(rows()->user_add());
    EXPECT_EQ(journal("CAM.FormEdgesBuilder"),
              (std::vector<std::string>{"CAM.FormEdgesBuilder 5 (" + tag() + ", 0.5, 90, 3, out)"}));
    EXPECT_EQ(held(m_edges), (Rows{{0.5, 90, 3}, {1, 45, 2}, {0.5, 90, 3}}));
    EXPECT_EQ(column(rows(), 0), (std::vector<std::string>{"1", "2", "3"}));
    // The first and third rows show the same radius, so the order 0.5, 1, 0.5 proves that the copy
    // went to the end and not next to its source.
    EXPECT_EQ(column(rows(), 1), (std::vector<std::string>{"0.500000", "1.000000", "0.500000"}))
        << "each row stays at its segment's index";
    // Editing the copy shows that its row is tied to segment 2 and not to the segment it was
    // copied from.
    edit(rows(), 2, "(EL) Edge Length", "7");
    EXPECT_EQ(held(m_edges)[2], (std::vector<double>{0.5, 90, 7}));
}

TEST_F(FormToolTest, DeletingTheSecondOfFourRenumbersTheRest)
{
    // Four different radii make it visible which segment went and where the others moved.
    openForm({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    ASSERT_TRUE(rows()->user_delete(placeOf(rows(), 1)));
    EXPECT_EQ(journal("CAM.FormEdgesBuilder"), (std::vector<std::string>{"CAM.FormEdgesBuilder 7 (" + tag() + ", 1)"}));
    EXPECT_EQ(held(m_edges), (Rows{{1, 0, 0}, {3, 0, 0}, {4, 0, 0}}));
    EXPECT_EQ(column(rows(), 0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(column(rows(), 1), (std::vector<std::string>{"1.000000", "3.000000", "4.000000"}));
    // Row 2 now stands for the segment that was at index 3. A row that kept its old index would
    // send the angle to a place that no longer exists; the result has to be {4, 60, 0}.
    edit(rows(), 2, "(NA) Nose Angle", "60");
    EXPECT_EQ(held(m_edges)[2], (std::vector<double>{4, 60, 0})) << "the edit after a deletion finds its segment";
}

// The builder's refusals are reported at once, and the list keeps to what
// the builder holds: no row for a refused Add, the row for a refused
// deletion, the held values for a refused edit, also of the "New" row.
TEST_F(FormToolTest, EachRefusalIsReportedAtOnceAndTheListKeepsToTheBuilder)
{
    // Each case names the operation to refuse, the segments to open with, the user's step and the
    // column expected afterwards. The steps run after the dialog is open, so they use the list of
    // their own round.
    const struct {
        const char* why;
        int operation;
        Rows segments;
        std::function<void()> act;
        std::vector<std::string> shown; // column 1, or column 0 of a list without segments
    } cases[] = {
        {"add", 5, {{1, 0, 0}, {2, 0, 0}},
         [this] {
             select(rows(), 1);
             ASSERT_TRUE(rows()->user_add());
         },
         {"1.000000", "2.000000"}},
        {"first edit", 5, {},
         [this] {
             m_list->focus(true);
             edit(rows(), 0, "(NR) Nose Radius", "5");
         },
         {"##10New"}},
        {"edit", 6, {{1, 0, 0}, {2, 0, 0}}, [this] { edit(rows(), 1, "(NR) Nose Radius", "5"); },
         {"1.000000", "2.000000"}},
        {"delete", 7, {{1, 0, 0}, {2, 0, 0}}, [this] { ASSERT_TRUE(rows()->user_delete(placeOf(rows(), 1))); },
         {"1.000000", "2.000000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        m_session.reset();
        // openForm adds to the builder, so the last round's segments are removed first. Deleting
        // index 0 repeatedly works because the rest move up.
        while (m_edges->GetNumberOfRows() > 0)
            ASSERT_TRUE(m_edges->DeleteRow(0));
        openForm(c.segments);
        standin::reset();
        // The refusal must be used up by the step itself: in the edit case the later edit calls
        // operation 6 again and has to succeed.
        scribe::refuse("CAM.FormEdgesBuilder", c.operation, 43, 1);
        c.act();
        EXPECT_EQ(reportedErrors(), (std::vector<std::string>{"43, \"\", 0"})) << "reported by the step itself";
        EXPECT_EQ(held(m_edges), c.segments);
        // With segments the radius column shows whether a refused value stayed behind; without
        // them the first column shows whether the "New" row is still there.
        EXPECT_EQ(column(rows(), c.segments.empty() ? 0 : 1), c.shown);
        if (c.segments.empty()) {
            // The "New" row shows no segment again, not the refused value.
            auto* newRow = dynamic_cast<CamUI::FormEdges*>(rows()->place_component(placeOf(rows(), 0)));
            ASSERT_NE(newRow, nullptr);
            // The user's 5 must be gone from the row, leaving three zeros, or the next edit would
            // send it along.
            EXPECT_EQ(newRow->EdgeValues(), std::vector<double>(3, 0.0));
            continue;
        }
        // The rows hold the builder's values: the next edit sends no refused one.
        edit(rows(), 1, "(EL) Edge Length", "9");
        EXPECT_EQ(held(m_edges), (Rows{{1, 0, 0}, {2, 0, 9}}));
        EXPECT_EQ(reportedErrors().size(), 1u);
    }
}

// Add is offered while the list holds fewer rows than the builder takes, as
// the list opens and after each addition and deletion; the form cutter's
// sections follow the same rule.
TEST_F(FormToolTest, BothListsOfferAddWhileTheyHoldFewerRowsThanTheMost)
{
    // Both lists are handled as CamDataList, so one loop can check the shared rule; each entry
    // knows how to fill its own builder and open its own dialog.
    const struct {
        const char* name;
        std::function<CamDataList*(int rows, int limit)> open;
    } lists[] = {
        {"form edges",
         [this](int count, int limit) -> CamDataList* {
             openForm(Rows(static_cast<std::size_t>(count), std::vector<double>{1, 0, 0}), limit);
             return m_list;
         }},
        {"form cutter sections",
         [this](int count, int limit) -> CamDataList* {
             // This puts a milling builder on the tool in place of the form tool builder, which is
             // why the loop below makes a new one at the end of each round.
             auto* builder = useToolBuilder<CamBuilder::MillFormToolBuilder>("Velkor::CamBuilder::MillFormToolBuilder");
             CamBuilder::UdtSectionBuilder* sections = builder->GetUdtSectionBuilder();
             for (int i = 0; i < count; ++i)
                 sections->AddSection(1, 0, 0, 0);
             sections->SetMaximumNumberOfRows(limit);
             m_items = ItemList{{8002, ""}, {8116, ""}};
             return static_cast<MillFormTool*>(open(m_items, "Velkor::CamUI::MillFormTool"))->GetSectionList();
         }},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.name);
        // With a limit of 4, three rows are just below it and four are exactly at it.
        for (const int count : {3, 4}) {
            SCOPED_TRACE(count);
            CamDataList* opened = list.open(count, 4);
            UICOMP_list* shown = opened->GetCamList();
            EXPECT_EQ(shown->ask_add_button_sensitivity(), count < 4) << "as the list opens";
            if (count == 3) {
                // Add copies the selected row, so without a selection the fourth row would not
                // appear.
                select(shown, 0);
                ASSERT_TRUE(shown->user_add());
                EXPECT_EQ(opened->GetItemCount(), 4);
                EXPECT_FALSE(shown->ask_add_button_sensitivity()) << "after the addition of the fourth";
                // At the limit the widget itself turns the click down, unlike an Add without a
                // selection, which is accepted and does nothing.
                EXPECT_FALSE(shown->user_add());
            }
            // Both rounds reach this point with four rows, the first through its addition, so the
            // deletion goes from 4 to 3 and Add must come back.
            ASSERT_TRUE(shown->user_delete(placeOf(shown, 0)));
            EXPECT_TRUE(shown->ask_add_button_sensitivity()) << "after a deletion";
            m_session.reset();
            // A new builder also starts the next round without the segments of this one, so no row
            // has to be deleted here.
            m_form = useToolBuilder<CamBuilder::FormToolBuilder>("Velkor::CamBuilder::FormToolBuilder");
            m_edges = m_form->GetFormEdgesBuilder();
        }
    }
}

// The builder takes no segment beyond its most: a list that holds more than
// that (from elsewhere) offers no Add.
TEST_F(FormToolTest, TheBuilderRefusesASegmentBeyondItsMost)
{
    openForm({{1, 0, 0}, {2, 0, 0}}, 2);
    EXPECT_FALSE(rows()->ask_add_button_sensitivity());
    int index = -1;
    // The calls go straight to the builder's operations, past the list and its disabled Add, so
    // the builder has to keep the limit itself. Each is answered with code 2 and changes nothing.
    EXPECT_EQ(Journalled("CAM.FormEdgesBuilder")->Call(5, {OM_ask_object_tag(m_edges), 1.0, 2.0, 3.0, &index}), 2);
    // Two segments have indices 0 and 1, so 2 is the first index past the end; the deletion below
    // tries -1, just before the start.
    EXPECT_EQ(Journalled("CAM.FormEdgesBuilder")->Call(6, {OM_ask_object_tag(m_edges), 2, 1.0, 2.0, 3.0}), 2);
    EXPECT_EQ(Journalled("CAM.FormEdgesBuilder")->Call(7, {OM_ask_object_tag(m_edges), -1}), 2);
    EXPECT_EQ(held(m_edges), (Rows{{1, 0, 0}, {2, 0, 0}}));
}

// Each toggle shows its distance while it is on, as the dialog opens and
// after the user switches it.
TEST_F(FormToolTest, TheFacingDiameterToggleShowsItsDistance)
{
    const struct {
        int item;
        const char* property;
        const char* label;
    } limits[] = {{8066, "min_facing_diameter_toggle", "Minimum Facing Diameter"},
                  {8067, "max_facing_diameter_toggle", "Maximum Facing Diameter"}};
    for (const auto& limit : limits) {
        for (const bool on : {false, true}) {
            SCOPED_TRACE(testing::Message() << limit.item << " " << on);
            m_session.reset();
            // The property is set before the opening, so the first visibility check tests the
            // dialog's start and the second its reaction to the user.
            m_form->SetProperty(limit.property, on);
            FormTool* dialog = openForm();
            // Asserted because the next lines fetch component 0 as the toggle and component 1 as
            // its distance.
            ASSERT_EQ(dialog->GetComponentCount(limit.item), 2);
            auto* toggle = static_cast<UICOMP_toggle*>(dialog->ComponentOf(limit.item, 0));
            UICOMP* distance = dialog->ComponentOf(limit.item, 1);
            EXPECT_STREQ(toggle->ask_label(), limit.label);
            EXPECT_EQ(distance->ask_visibility(), on);
            // The user always switches to the opposite state. Starting from off, "1" is entered,
            // the property becomes true and the distance appears.
            enter(toggle, on ? "0" : "1");
            EXPECT_EQ(m_form->GetProperty(limit.property), CamBuilder::FormToolBuilder::PropertyValue(!on));
            EXPECT_EQ(distance->ask_visibility(), !on);
        }
    }
}

TEST_F(FormToolTest, ThicknessAndTheNoseSegmentsHaveTheirItems)
{
    FormTool* dialog = openForm({{1, 0, 0}});
    ASSERT_EQ(dialog->GetComponentCount(8068), 1);
    auto* thickness = static_cast<InheritableDouble*>(dialog->ComponentOf(8068));
    EXPECT_STREQ(thickness->GetDoubleValue()->ask_label(), "Thickness");
    // The value is entered in the widget inside the field, since that is the part that takes the
    // user's input.
    enter(thickness->GetDoubleValue(), "3.5");
    EXPECT_DOUBLE_EQ(m_form->GetThicknessBuilder()->GetValue(), 3.5);
    ASSERT_EQ(dialog->GetComponentCount(8085), 1);
    // The item answers with the very list object that the dialog's getter returns, not with a
    // second one.
    EXPECT_EQ(dialog->ComponentOf(8085), m_list);
}

// The form tool writes no subtype: Cancel leaves the tool's as it was, OK
// commits the builder with the segments the user gave.
TEST_F(FormToolTest, CancelLeavesTheToolAsItWasAndOkCommits)
{
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        m_session.reset();
        while (m_edges->GetNumberOfRows() > 0)
            ASSERT_TRUE(m_edges->DeleteRow(0));
        machina::set_tool_subtype(m_tool, 2);
        // Marked after the test has set the subtype itself, so that the count at the end covers
        // the dialog's calls alone.
        const std::size_t from = mark();
        openForm({{1, 0, 0}});
        edit(rows(), 0, "(NR) Nose Radius", "2");
        // Read after the edit, so a commit made while editing would not be mistaken for the one OK
        // adds: the count rises by 1 with OK and by 0 with Cancel.
        const int commits = m_form->commits();
        if (ok)
            ASSERT_TRUE(m_session->ok());
        else
            m_session->cancel();
        EXPECT_EQ(CUTTER_ask_subtype(m_tool), 2);
        EXPECT_EQ(m_form->commits(), commits + (ok ? 1 : 0));
        EXPECT_EQ(countSince(from, "CUTTER_set_subtype"), 0u);
    }
}

TEST_F(FormToolTest, WithoutABuilderItMakesOneFromTheGroupCollectionUnlessRefused)
{
    for (const int refusal : {0, 12}) {
        SCOPED_TRACE(refusal);
        m_session.reset();
        if (refusal)
            scribe::refuse("CAM.NCGroupCollection", 51, refusal);
        // The data object loses its builder, so the dialog has to ask the group collection for
        // one. m_form itself is kept for putting back later.
        m_data->SetBuilder(nullptr);
        const std::size_t made = journal_log::journal("CAM.NCGroupCollection 51 ").size();
        try {
            // No segments are passed, because openForm would give them to m_edges, which is not
            // part of the builder the dialog makes.
            FormTool* dialog = openForm();
            EXPECT_EQ(refusal, 0);
            EXPECT_TRUE(IsA(dialog->GetBuilder(), Velkor::CamBuilder::FormToolBuilderClassId));
            EXPECT_NE(dialog->GetFormEdges(), nullptr);
        } catch (const Error::Exception& error) {
            EXPECT_NE(refusal, 0);
            EXPECT_EQ(error.askCode(), 3775001);
        }
        // Counted against the number before the opening: one creation call is expected whether it
        // succeeds or is refused.
        EXPECT_EQ(journal_log::journal("CAM.NCGroupCollection 51 ").size(), made + 1);
        // The fixture's own builder goes back on the data object at the end of each round.
        m_data->SetBuilder(m_form);
    }
}

} // namespace Velkor::CamUI
