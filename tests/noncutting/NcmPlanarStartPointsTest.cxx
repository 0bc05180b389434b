// The "Start/Drill Points" page of the planar non-cutting move dialog: the
// region start and pre-drill point lists a user adds to, deletes from and
// reorders, the builder's points shown when the page is, the effective
// distances, the hidden output of pre-drill points and the pictures.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "NcmFixture.hxx"
#include "blocks/List.hxx"
#include "cutting/CamUI_PointSet.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "kernos/Memory.hxx"
#include "noncutting/CamUI_NcmPlanarStartPoints.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

// Plays the user's gestures on the region start and pre-drill lists and compares three views of
// the result: the tags in the list's rows, the array the builder returns and the calls in the
// journal. Operation 13 of the builder carries the region start points and operation 20 the
// pre-drill points, so a test can tell which list wrote. A test goes through openStartPoints,
// gestures through the fixture's helpers and then reads the views back. Values a test puts
// straight into the builder are set before the dialog opens, so that the panel starts from them.
class NcmPlanarStartPointsTest : public NcmDialogTest {
protected:
    // Turns to the page before handing out the panel, because the lists get their rows when the
    // page is shown, not when the dialog opens. A failed turn is only an EXPECT: the ASSERT macros
    // return without a value and so cannot be used in a function that returns one.
    NcmPlanarStartPoints* openStartPoints()
    {
        open();
        EXPECT_TRUE(turnTo(StartPointsPage));
        return dialog()->GetStartPoints();
    }

    // The user presses Add of the list and picks a point at `x` into the new row.
    OM::tag_t userAddsPoint(PointSet* set, double x)
    {
        // Add leaves the new row selected, which is how the row is found again for the pick. The
        // cast relies on this list's rows being point blocks. The tag returned is the one the
        // tests then expect in the builder and the journal.
        UICOMP_list* list = set->GetList();
        EXPECT_TRUE(list->user_add());
        auto* row = static_cast<UICOMP_point*>(list->ask_selected_comp());
        const double at[3] = {x, 0.0, 0.0};
        return userPicks(row, at);
    }

    // What the journal wrote last through the operation, as its point tags.
    std::vector<std::string> lastPoints(int operation) const
    {
        // The element returned is the whole text of the call, in the form pointsCall builds, so
        // the two compare directly. Only the last call is kept, because a list rewrites all its
        // points on a change. With no call the vector is empty, and a comparison fails cleanly
        // instead of reading back() of nothing.
        const auto calls = journal_log::journal("CAM.NcmPlanarBuilder " + std::to_string(operation));
        return calls.empty() ? std::vector<std::string>{} : std::vector<std::string>{calls.back()};
    }

    std::string pointsCall(int operation, const std::vector<OM::tag_t>& points) const
    {
        // The expected call holds the builder's tag, the number of points and then each tag in
        // order. For operation 13 and points 101 and 102 it reads "CAM.NcmPlanarBuilder 13 (T, 2,
        // 101, 102)", where T stands for the builder's tag; without points it ends after the 0.
        std::string text = "CAM.NcmPlanarBuilder " + std::to_string(operation) + " (" + journal_log::tag(m_builder) +
                           ", " + std::to_string(points.size());
        for (OM::tag_t point : points)
            text += ", " + std::to_string(point);
        return text + ")";
    }

    std::vector<OM::tag_t> regionStartPoints() const
    {
        // The builder hands over an array the caller must free, so the tags are copied into the
        // vector before SM_free. With a count of 0 and the pointer still null the range is empty,
        // and so is the result.
        int count = 0;
        OM::tag_t* points = nullptr;
        m_builder->GetRegionStartPoints(&count, &points);
        std::vector<OM::tag_t> held(points, points + count);
        SM_free(points);
        return held;
    }

    // The points the list's rows hold, in list order.
    static std::vector<OM::tag_t> listed(PointSet* set)
    {
        // Null entries of the component list are left out, but a row without a picked point still
        // adds an entry. A row left behind by a refused Add therefore makes the comparison with
        // the builder's points fail.
        std::vector<OM::tag_t> points;
        for (UICOMP* row : set->GetList()->ask_comps())
            if (row)
                points.push_back(static_cast<UICOMP_point*>(row)->ask_point_tag());
        return points;
    }
};

TEST_F(NcmPlanarStartPointsTest, AddedDeletedAndMovedRegionStartPointsGoToTheBuilderInListOrder)
{
    PointSet* set = openStartPoints()->GetRegionStartPoints();
    UICOMP_list* list = set->GetList();
    EXPECT_EQ(list->ask_row_count(), 0);
    const OM::tag_t first = userAddsPoint(set, 10.0);
    EXPECT_EQ(lastPoints(13), std::vector<std::string>{pointsCall(13, {first})});
    const OM::tag_t second = userAddsPoint(set, 20.0);
    const OM::tag_t third = userAddsPoint(set, 30.0);
    EXPECT_EQ(regionStartPoints(), (std::vector<OM::tag_t>{first, second, third}));
    // A coordinate is shown in ten characters with four decimals, so 30 becomes three blanks and
    // "30.0000".
    EXPECT_EQ(list->row_texts(2), (std::vector<std::string>{"   30.0000", "    0.0000", "    0.0000"}));

    // Takes the row at index 2 to index 0: the points at 10, 20, 30 become 30, 10, 20. The journal
    // must hold the full new order, not just the row that moved.
    ASSERT_TRUE(list->user_move(2, 0));
    EXPECT_EQ(lastPoints(13), std::vector<std::string>{pointsCall(13, {third, first, second})});
    // Index 1 now counts in the moved order, so this removes the first point added, at 10, and
    // leaves 30 and 20.
    ASSERT_TRUE(list->user_delete(1));
    EXPECT_EQ(lastPoints(13), std::vector<std::string>{pointsCall(13, {third, second})});
    EXPECT_EQ(regionStartPoints(), (std::vector<OM::tag_t>{third, second}));
    EXPECT_EQ(list->selected_index(), 2) << "the row after the deleted one is selected";
    EXPECT_TRUE(journal_log::journal("CAM.NcmPlanarBuilder 20").empty()) << "the pre-drill points are untouched";
}

// A move, a deletion and a new point the builder refuses: the builder keeps
// its points, the list shows them in its order, each refusal is reported.
TEST_F(NcmPlanarStartPointsTest, ARefusedWriteListsThePointsTheBuilderHolds)
{
    PointSet* set = openStartPoints()->GetRegionStartPoints();
    const OM::tag_t first = userAddsPoint(set, 10.0);
    const OM::tag_t second = userAddsPoint(set, 20.0);
    // Each gesture: what comes before the refused write, then the write.
    const struct {
        const char* name;
        // Runs before the refusal is armed, so its own write goes through. The "add" case needs
        // this: pressing Add already writes the list, and only the pick that follows is meant to
        // be refused. "press Add" covers a refusal of the button itself.
        std::function<void()> before;
        std::function<void()> refused;
    } gestures[] = {
        {"move", [] {}, [&] { ASSERT_TRUE(set->GetList()->user_move(1, 0)); }},
        {"delete", [] {}, [&] { ASSERT_TRUE(set->GetList()->user_delete(0)); }},
        {"add", [&] { ASSERT_TRUE(set->GetList()->user_add()); },
         [&] { userPicks(static_cast<UICOMP_point*>(set->GetList()->ask_selected_comp()), std::array{30.0, 0.0, 0.0}.data()); }},
        {"press Add", [] {}, [&] { ASSERT_TRUE(set->GetList()->user_add()); }},
    };
    int refusals = 0;
    // The cases share one dialog, and each must start from the same two points. That holds only
    // because a refused gesture puts the list back, so a case that leaves its change behind also
    // upsets the ones after it.
    for (const auto& gesture : gestures) {
        gesture.before();
        // Armed anew for each gesture; the refusal does not last, as the move after the loop is
        // expected to go through.
        scribe::refuse("CAM.NcmPlanarBuilder", 13, 5, 1);
        gesture.refused();
        EXPECT_EQ(regionStartPoints(), (std::vector<OM::tag_t>{first, second})) << gesture.name;
        // Checks the rows apart from the builder: a list that kept the refused order or an extra
        // row would pass the line above and fail here.
        EXPECT_EQ(listed(set), regionStartPoints()) << gesture.name;
        // The count of errors runs on over the whole test, so it must be 1 after the move and 4
        // after the last case. One refusal reported twice would fail as well.
        EXPECT_EQ(standin::count("UIFW::error"), static_cast<std::size_t>(++refusals)) << gesture.name;
    }
    // The next change reaches the builder from the list as shown.
    ASSERT_TRUE(set->GetList()->user_move(1, 0));
    // Swapping the two rows gives second, first only if the list really went back to first,
    // second; a stale row or order would be written to the builder here.
    EXPECT_EQ(regionStartPoints(), (std::vector<OM::tag_t>{second, first}));
    EXPECT_EQ(listed(set), regionStartPoints());
}

TEST_F(NcmPlanarStartPointsTest, PreDrillPointsGoThroughTheirOwnOperation)
{
    NcmPlanarStartPoints* panel = openStartPoints();
    const OM::tag_t point = userAddsPoint(panel->GetPredrillPoints(), 5.0);
    EXPECT_EQ(lastPoints(20), std::vector<std::string>{pointsCall(20, {point})});
    EXPECT_TRUE(journal_log::journal("CAM.NcmPlanarBuilder 13").empty());
    int count = 0;
    OM::tag_t* points = nullptr;
    m_builder->GetPredrillPoints(&count, &points);
    // Stops the test on a wrong count, since the next line reads the first element.
    ASSERT_EQ(count, 1);
    EXPECT_EQ(points[0], point);
    SM_free(points);
}

TEST_F(NcmPlanarStartPointsTest, TheBuildersPointsAreListedWhenThePageFirstShows)
{
    const double first[3] = {1.0, 2.0, 3.0};
    const double second[3] = {-4.5, 0.0, 12.25};
    // Set before the dialog opens, so these are points the list has to fetch itself and not ones
    // it was given by a gesture.
    m_builder->SetRegionStartPoints({blocks::make_point(first, 3, true), blocks::make_point(second, 3, true)});
    open();
    // The list exists before its page is shown, so the same pointer serves for the check of the
    // empty list and of the filled one.
    UICOMP_list* list = dialog()->GetStartPoints()->GetRegionStartPoints()->GetList();
    EXPECT_EQ(list->ask_row_count(), 0) << "rows are made when the page is shown";
    ASSERT_TRUE(turnTo(StartPointsPage));
    ASSERT_EQ(list->ask_row_count(), 2);
    EXPECT_EQ(list->row_texts(1), (std::vector<std::string>{"   -4.5000", "    0.0000", "   12.2500"}));
    EXPECT_EQ(list->selected_index(), 1) << "the last point is selected";
    EXPECT_EQ(list->column_titles(), (std::vector<std::string>{"XC", "YC", "ZC"}));
    EXPECT_TRUE(list->shows_move_buttons()) << "start points are ordered";
    EXPECT_STREQ(static_cast<UICOMP_point*>(list->ask_row(0))->ask_title(), "Region Start Point");
    EXPECT_TRUE(journal_log::journal("CAM.NcmPlanarBuilder").empty()) << "showing the points writes nothing";
}

TEST_F(NcmPlanarStartPointsTest, EachEffectiveDistanceFollowsItsOwnOption)
{
    // Starts the two options apart, pre-drill on and start points off, so a distance tied to the
    // wrong option shows at once.
    m_builder->SetProperty("predrill_points_use_effect_dist", true);
    NcmPlanarStartPoints* panel = openStartPoints();
    EXPECT_FALSE(panel->GetStartPointsEffectDist()->is_visible());
    EXPECT_TRUE(panel->GetPredrillPointsEffectDist()->is_visible());
    // The option is made of several widgets; option_choice gives the one the user sets. From here
    // both distances show, and switching pre-drill off below must leave the other visible.
    ASSERT_TRUE(userSets(option_choice(panel->GetStartPointsUseEffectDist()), "1"));
    EXPECT_TRUE(panel->GetStartPointsEffectDist()->is_visible());
    EXPECT_TRUE(panel->GetPredrillPointsEffectDist()->is_visible());
    ASSERT_TRUE(userSets(option_choice(panel->GetPredrillPointsUseEffectDist()), "0"));
    EXPECT_TRUE(panel->GetStartPointsEffectDist()->is_visible());
    EXPECT_FALSE(panel->GetPredrillPointsEffectDist()->is_visible());
    EXPECT_FALSE(m_builder->GetPredrillPointsUseEffectDist());
    EXPECT_TRUE(m_builder->GetStartPointsUseEffectDist());
}

TEST_F(NcmPlanarStartPointsTest, GroupsAndTheHiddenOutputOfPreDrillPoints)
{
    m_builder->SetProperty("predrill_points_output", 2);
    NcmPlanarStartPoints* panel = openStartPoints();
    EXPECT_FALSE(panel->GetGroup()->ask_with_group());
    EXPECT_STREQ(panel->GetGroup()->ask_label(), "Start Points");
    EXPECT_TRUE(panel->GetOverlapDistance()->ask_with_group());
    EXPECT_STREQ(panel->GetOverlapDistance()->ask_title(), "Overlap Distance");
    // The casts give the groups one common pointer type, which the braced list needs for its
    // element type to be deduced.
    for (UICOMP* group : {static_cast<UICOMP*>(panel->GetRegionStartPointsGroup()),
                          static_cast<UICOMP*>(panel->GetPredrillPointsGroup()),
                          static_cast<UICOMP*>(panel->GetPredrillPointsOutputGroup())})
        EXPECT_FALSE(group->ask_group_expanded_state()) << group->ask_label();
    EXPECT_TRUE(reachable(panel->GetDefaultRegionStartType())) << "a closed group does not hide its members";
    // Hidden is not the same as collapsed: the member of the closed group above can still be
    // reached, this one cannot. It stays bound all the same and shows the 2 set in the builder.
    EXPECT_FALSE(reachable(panel->GetPredrillPointsOutput()));
    EXPECT_EQ(panel->GetPredrillPointsOutput()->ask_value(), 2);
    EXPECT_EQ(panel->GetPredrillPointsOutput()->bound_property(), "predrill_points_output");
    EXPECT_EQ(panel->GetPredrillPointsOutput()->bound_builder(), m_builder);
}

TEST_F(NcmPlanarStartPointsTest, EachWidgetNamesItsPicture)
{
    NcmPlanarStartPoints* panel = openStartPoints();
    // An option and the distance it controls share a picture, as do the pre-drill list and the
    // hidden output. The frame of the whole page has none of its own.
    const std::pair<OM::Object*, const char*> keys[] = {
        {panel->GetOverlapDistance(), "ncm_planar_spp_overlap_dist"},
        {panel->GetRegionStartPoints(), "ncm_planar_spp_start_points"},
        {panel->GetStartPointsUseEffectDist(), "ncm_planar_spp_sp_effect_dist"},
        {panel->GetStartPointsEffectDist(), "ncm_planar_spp_sp_effect_dist"},
        {panel->GetPredrillPoints(), "ncm_planar_spp_predrill_points"},
        {panel->GetPredrillPointsOutput(), "ncm_planar_spp_predrill_points"},
        {panel->GetPredrillPointsUseEffectDist(), "ncm_planar_spp_pp_effect_dist"},
        {panel->GetPredrillPointsEffectDist(), "ncm_planar_spp_pp_effect_dist"},
        {panel->GetGroup(), "ncm_no_picture"},
    };
    for (const auto& [child, key] : keys)
        EXPECT_STREQ(panel->AskImageForActiveChild(child), key);
    const char* const typeKeys[] = {"ncm_planar_spp_reg_start_type_mid_point", "ncm_planar_spp_reg_start_type_corner",
                                    "ncm_planar_spp_reg_start_type"};
    // The picture for the start type depends on the value at the time of asking: 0 gives the mid
    // point, 1 the corner and 2 the general picture. The loop leaves the widget at 2.
    for (int type = 0; type < 3; ++type) {
        panel->GetDefaultRegionStartType()->set_value(type);
        EXPECT_STREQ(panel->AskImageForActiveChild(panel->GetDefaultRegionStartType()), typeKeys[type]);
    }
    // Clicking into a row shows the picture of the list it is in.
    ASSERT_TRUE(panel->GetPredrillPoints()->GetList()->user_add());
    // The focus is on a row, which is not one of the children asked about above, so the panel has
    // to find the list that the row belongs to.
    m_session->focus(panel->GetPredrillPoints()->GetList()->ask_selected_comp());
    EXPECT_EQ(picture(StartPointsPage), "ncm_planar_spp_predrill_points");
    // A real change, since the loop left the type at 2, and it must take the picture over from the
    // list that had the focus.
    ASSERT_TRUE(userSets(panel->GetDefaultRegionStartType(), "0"));
    EXPECT_EQ(picture(StartPointsPage), "ncm_planar_spp_reg_start_type_mid_point");
}

} // namespace Velkor::CamUI
