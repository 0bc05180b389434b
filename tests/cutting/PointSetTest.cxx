// The point set list on its own, as a panel shows it: rows made from its
// points in work coordinates, the Add button's rules, deleting and the
// selection that follows, gaining the focus, OK and the step status.
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "blocks/List.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/Selectors.hxx"
#include "cutting/CamUI_PointSet.hxx"
#include "frameset/Dialog.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"
#include "numera/WorkCsys.hxx"

namespace Velkor::CamUI {

// Each test shows one set at a time: show creates it and a dialog around it, and the tests then
// act on its list. A test that wants a second set must first drop the dialog and delete the old
// set, since show simply overwrites m_set.
class PointSetTest : public HostTest {
protected:
    // The order matters: the dialog was built on the set, so it goes first, then the set, and the
    // host fixture last, while the set's deletion can still use it. A test that never called show
    // leaves m_set null, and nothing is deleted.
    void TearDown() override
    {
        m_shown.reset();
        if (m_set)
            OM_delete_object(m_set);
        HostTest::TearDown();
    }

    // A set of points at the given x coordinates, shown in a dialog.
    PointSet* show(std::vector<double> xs, bool ordered = true, bool required = false)
    {
        std::vector<OM::tag_t> points;
        for (double x : xs) {
            const double at[3] = {x, 0.0, 0.0};
            points.push_back(blocks::make_point(at, 3, true));
        }
        // Row order follows the order of `xs`. An empty `xs` passes a count of 0, which gives a
        // set without rows.
        m_set = PointSetFactory::Create("Select Points", "Start Point", static_cast<int>(points.size()),
                                        points.data(), ordered, required, true);
        m_shown = std::make_unique<frameset::Dialog>(m_set);
        return m_set;
    }

    // The user picks a point at `x` into the selected row.
    OM::tag_t pickIntoSelected(double x)
    {
        // Needs a selected row, as the result is used unchecked. The row is changed first and the
        // event delivered afterwards, which is when the list updates its texts and the Add button.
        auto* row = static_cast<UICOMP_point*>(m_set->GetList()->ask_selected_comp());
        const double at[3] = {x, 0.0, 0.0};
        const OM::tag_t point = blocks::make_point(at, 3, true);
        row->user_set_point(at, point);
        UIFW_events::Deliver(row);
        return point;
    }

    // Copies the points into a vector and frees the array GetPoints handed out, so callers own
    // nothing. With no points the count stays 0 and the vector is empty.
    std::vector<OM::tag_t> kept() const
    {
        int count = 0;
        OM::tag_t* points = nullptr;
        m_set->GetPoints(&count, &points);
        std::vector<OM::tag_t> held(points, points + count);
        SM_free(points);
        return held;
    }

    // Created by show and deleted by TearDown, or by the test itself before it shows another set.
    PointSet* m_set = nullptr;
    std::unique_ptr<frameset::Dialog> m_shown;
};

TEST_F(PointSetTest, RowsShowTheirPointsInWorkCoordinates)
{
    // The work coordinate system sits at (1, 1, 0), turned a quarter about Z.
    const double origin[3] = {1.0, 1.0, 0.0};
    // The rows are the work axes: X points along absolute Y, and Y along negative absolute X. The
    // point (3, 0, 0) lies at (2, -1, 0) from the origin (1, 1, 0), which gives -1 along work X
    // and -2 along work Y, the texts expected below.
    const double axes[9] = {0.0, 1.0, 0.0, -1.0, 0.0, 0.0, 0.0, 0.0, 1.0};
    // Set before the rows are made, because their texts are built from the work coordinates.
    numera::set_wcs(origin, axes);
    PointSet* set = show({3.0});
    UICOMP_list* list = set->GetList();
    ASSERT_EQ(list->ask_row_count(), 1);
    EXPECT_EQ(list->row_texts(0), (std::vector<std::string>{"   -1.0000", "   -2.0000", "    0.0000"}));
    EXPECT_STREQ(list->ask_label(), "Point Set List");
    // The seed row is a point field without a point.
    auto* seed = dynamic_cast<UICOMP_point*>(list->ask_seed());
    ASSERT_NE(seed, nullptr);
    EXPECT_EQ(seed->ask_point_tag(), 0u);
    EXPECT_TRUE(list->has_delete_callback());
    EXPECT_STREQ(set->GetGroup()->ask_label(), "Select Points");
    EXPECT_TRUE(static_cast<UICOMP_point*>(list->ask_row(0))->allows_apparent_intersection());
}

// Follows one new row from Add to its first point. Until it has one, it is selected, shows a
// placeholder instead of coordinates, blocks another Add and is left out of GetPoints, so the row
// count and the point count differ by one.
TEST_F(PointSetTest, AddWaitsUntilTheNewRowHasItsPoint)
{
    PointSet* set = show({1.0});
    UICOMP_list* list = set->GetList();
    EXPECT_TRUE(list->ask_add_button_sensitivity());
    ASSERT_TRUE(list->user_add());
    EXPECT_EQ(list->selected_index(), 1);
    EXPECT_EQ(list->row_texts(1)[0], "##21New");
    EXPECT_FALSE(list->ask_add_button_sensitivity());
    EXPECT_FALSE(list->user_add()) << "a second row without a point cannot be added";
    EXPECT_EQ(kept().size(), 1u) << "a row without a point is no point";

    // The point goes into the row Add has just selected, and that alone frees the button again.
    const OM::tag_t point = pickIntoSelected(2.0);
    EXPECT_TRUE(list->ask_add_button_sensitivity());
    EXPECT_EQ(list->row_texts(1)[0], "    2.0000");
    EXPECT_EQ(kept().back(), point);
}

// Deleting does not renumber the rows: after row 0 is gone, the other two are still 1 and 2. So
// the selection moves to 1, the next delete names 2, and the last one names 1. With nothing left
// the selected index is -1.
TEST_F(PointSetTest, DeletingARowSelectsTheNextRowElseThePreviousOne)
{
    PointSet* set = show({1.0, 2.0, 3.0});
    UICOMP_list* list = set->GetList();
    const OM::tag_t second = kept()[1];
    const OM::tag_t third = kept()[2];
    ASSERT_TRUE(list->user_delete(0));
    EXPECT_EQ(list->selected_index(), 1);
    EXPECT_EQ(kept(), (std::vector<OM::tag_t>{second, third}));
    ASSERT_TRUE(list->user_delete(2));
    EXPECT_EQ(list->selected_index(), 1) << "the last row selects the one before it";
    EXPECT_EQ(kept(), (std::vector<OM::tag_t>{second}));
    ASSERT_TRUE(list->user_delete(1));
    EXPECT_EQ(list->selected_index(), -1);
    EXPECT_TRUE(kept().empty());
    // On an empty set, indices outside the list give null from both neighbour lookups.
    EXPECT_EQ(set->GetPrevNode(5), nullptr);
    EXPECT_EQ(set->GetNextNode(-1), nullptr);
}

TEST_F(PointSetTest, OnlyAnOrderedSetIsReordered)
{
    PointSet* ordered = show({1.0, 2.0});
    const std::vector<OM::tag_t> before = kept();
    ASSERT_TRUE(ordered->GetList()->user_move(1, 0));
    EXPECT_EQ(kept(), (std::vector<OM::tag_t>{before[1], before[0]}));
    // Same order as in TearDown, dialog before set. TearDown will only see the second set, so the
    // first has to be deleted here.
    m_shown.reset();
    OM_delete_object(m_set);

    PointSet* unordered = show({1.0, 2.0}, false);
    EXPECT_FALSE(unordered->GetList()->shows_move_buttons());
    EXPECT_FALSE(unordered->GetList()->user_move(1, 0));
}

// The first focus on an empty set adds a row and selects it. The second finds that row selected
// and passes the focus to it; adding again would leave two rows without a point.
TEST_F(PointSetTest, GainingTheFocusStartsANewPointWhenNoneIsSelected)
{
    PointSet* set = show({});
    UICOMP_list* list = set->GetList();
    EXPECT_EQ(list->ask_row_count(), 0) << "an empty set shows an empty list";
    set->focus(true);
    ASSERT_EQ(list->ask_row_count(), 1);
    EXPECT_EQ(list->selected_index(), 0);
    EXPECT_EQ(list->row_texts(0)[0], "##20New");
    EXPECT_FALSE(list->ask_add_button_sensitivity());
    set->focus(true);
    EXPECT_EQ(list->ask_row_count(), 1) << "a selected row takes the focus instead";
    EXPECT_EQ(UIFW_ask_uifw()->focused(), list->ask_row(0));
}

// Three step states are told apart: 1 for an optional set left empty, 0 for a required set with
// nothing selected, and 2 once a row is selected.
TEST_F(PointSetTest, RequiredInputNeedsASelectedRow)
{
    PointSet* optional = show({});
    EXPECT_TRUE(optional->okay());
    EXPECT_EQ(optional->step_status(), 1);
    m_shown.reset();
    OM_delete_object(m_set);

    PointSet* required = show({}, true, true);
    EXPECT_FALSE(required->okay());
    EXPECT_EQ(required->step_status(), 0);
    // Adding the row is enough for OK, although no point has been picked into it yet: the
    // selection is what counts.
    ASSERT_TRUE(required->GetList()->user_add());
    EXPECT_TRUE(required->okay());
    EXPECT_EQ(required->step_status(), 2);
}

} // namespace Velkor::CamUI
