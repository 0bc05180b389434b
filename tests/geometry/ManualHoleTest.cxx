/*
 * Checks that the manual hole dialog keeps the feature list of an FBM_geom in step with its hole
 * selection. The fixture makes one geometry and four named entities. Tests that need existing
 * holes add them before open(), so that the opening dialog can show them. They then act on the
 * selection as the user would and compare the entities of the features marked manual with those
 * expected.
 */
#include "HostFixture.hxx"

#include <memory>
#include <string>
#include <vector>

#include "blocks/HolePositions.hxx"
#include "blocks/Selection.hxx"
#include "blocks/WireSelect.hxx"
#include "featscan/ManualHoles.hxx"
#include "featscan/Templates.hxx"
#include "frameset/Session.hxx"
#include "frameset/StatusLine.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_ManualHolemakingGeometry.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

class ManualHoleTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_geometry = host_create<FBM_geom>("Velkor::FBM_geom");
        for (const char* name : {"P1", "P2", "P3", "P4"}) {
            holeboss::EntityFacts facts;
            facts.name = name;
            m_entities.push_back(holeboss::make_entity(facts));
        }
    }

    void TearDown() override
    {
        // The session is closed before the geometry its dialog was opened on is deleted. The base
        // teardown comes last, mirroring SetUp.
        m_session.reset();
        OM_delete_object(m_geometry);
        HostTest::TearDown();
    }

    // The cast is unchecked, so the class name given to the session must stay that of
    // ManualHolemakingGeometry. Use the result only while m_session is open.
    ManualHolemakingGeometry* open(Velkor::OM::MethodicObject* on = nullptr)
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::ManualHolemakingGeometry",
                                                        on ? on : m_geometry);
        return static_cast<ManualHolemakingGeometry*>(m_session->dialog());
    }

    OM::tag_t geometry() const { return OM_ask_object_tag(m_geometry); }

    // The entities the geometry holds manual holes of, in order.
    std::vector<OM::tag_t> manualHoles() const
    {
        std::vector<OM::tag_t> entities;
        // Features added with a false last argument are recognised ones and are left out here, so
        // tests that mix both kinds count them through nc_features instead.
        for (const featscan::NcFeature& feature : featscan::nc_features(geometry()))
            if (feature.manual)
                entities.push_back(feature.entity);
        return entities;
    }

    FBM_geom* m_geometry = nullptr;
    std::vector<OM::tag_t> m_entities;
    std::unique_ptr<frameset::Session> m_session;
};

} // namespace

TEST_F(ManualHoleTest, OpensWithTheGeometrysHolesSelectedAndHighlighted)
{
    // P4 is left out, so a dialog that selected every entity would fail the comparison below.
    for (int i = 0; i < 3; ++i)
        featscan::add_nc_feature(geometry(), m_entities[i], true);
    ManualHolemakingGeometry* dialog = open();
    UICOMP_selection* holes = dialog->GetHoleGeometry();
    EXPECT_STREQ(dialog->ask_title(), "Manual Hole");
    EXPECT_STREQ(holes->ask_label(), "Select Holes");
    EXPECT_STREQ(holes->ask_cue(), "Select points, arcs or edges to define holes");
    EXPECT_EQ(featscan::cursor_icon(holes), "selection_cursor");
    EXPECT_STREQ(dialog->GetGroup()->ask_title(), "Holes to Machine");
    EXPECT_EQ(holes->selected_tags(), (std::vector<OM::tag_t>{m_entities[0], m_entities[1], m_entities[2]}));
    // Curves and edges, then points, arcs and entity type 6.
    EXPECT_EQ(holes->ask_filter()->types, (std::set<int>{2, 5, 6, RM_CURVE_TYPE, RM_EDGE_TYPE}));
    EXPECT_TRUE(holes->ask_filter()->allEdges);
    EXPECT_TRUE(featscan::manual_holes_highlighted());
    // Opening with three holes writes no count; the status line is filled by gestures.
    EXPECT_EQ(frameset::status_text(), "");
}

TEST_F(ManualHoleTest, OnAnotherObjectItHasNoWidgets)
{
    auto* other = host_create<PARAM>("Velkor::PARAM");
    ManualHolemakingGeometry* dialog = open(other);
    EXPECT_EQ(dialog->GetHoleGeometry(), nullptr);
    EXPECT_EQ(dialog->GetGroup(), nullptr);
    // The session must let go of the PARAM before it is deleted. TearDown then resets an empty
    // pointer, which does nothing.
    m_session.reset();
    OM_delete_object(other);
}

// Each gesture changes the geometry at once; the status line counts its features.
TEST_F(ManualHoleTest, PicksAddHolesAndDeselectsRemoveThem)
{
    ManualHolemakingGeometry* dialog = open();
    UICOMP_selection* holes = dialog->GetHoleGeometry();
    ASSERT_TRUE(featscan::user_select_entities(holes, {m_entities[0], m_entities[1]}));
    EXPECT_EQ(manualHoles(), (std::vector<OM::tag_t>{m_entities[0], m_entities[1]}));
    EXPECT_EQ(frameset::status_text(), "2 holes selected");
    // A picked hole is also marked as shown, unlike one that OK adds from the selection.
    for (const featscan::NcFeature& feature : featscan::nc_features(geometry()))
        EXPECT_TRUE(feature.shown);
    ASSERT_TRUE(featscan::user_deselect_entities(holes, {m_entities[0]}));
    EXPECT_EQ(manualHoles(), (std::vector<OM::tag_t>{m_entities[1]}));
    EXPECT_EQ(holes->selected_tags(), (std::vector<OM::tag_t>{m_entities[1]}));
    EXPECT_EQ(frameset::status_text(), "1 holes selected");
}

TEST_F(ManualHoleTest, AHoleIsNotAddedTwiceAndOnlyHolesCanBeDeselected)
{
    featscan::add_nc_feature(geometry(), m_entities[0], true);
    featscan::add_nc_feature(geometry(), m_entities[3], false);
    ManualHolemakingGeometry* dialog = open();
    UICOMP_selection* holes = dialog->GetHoleGeometry();
    // P1 is already a manual hole, so this pick of two entities adds P2 alone.
    ASSERT_TRUE(featscan::user_select_entities(holes, {m_entities[0], m_entities[1]}));
    EXPECT_EQ(manualHoles(), (std::vector<OM::tag_t>{m_entities[0], m_entities[1]}));
    // Neither a recognised feature's entity nor a plain one passes the filter while deselecting.
    EXPECT_FALSE(featscan::user_deselect_entities(holes, {m_entities[3], m_entities[2]}));
    // The three are P1, the recognised P4 and the added P2, so the refused deselect removed
    // nothing.
    EXPECT_EQ(featscan::nc_features(geometry()).size(), 3u);
    featscan::refuse_entity(m_entities[2]);
    EXPECT_FALSE(featscan::user_select_entities(holes, {m_entities[2]}));
    EXPECT_EQ(manualHoles().size(), 2u);
}

TEST_F(ManualHoleTest, OkAddsWhatTheSelectionStillHolds)
{
    ManualHolemakingGeometry* dialog = open();
    // insert() fills the selection without a user gesture, so the geometry has no hole until OK
    // compares the two.
    dialog->GetHoleGeometry()->insert(m_entities[2]);
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(manualHoles(), (std::vector<OM::tag_t>{m_entities[2]}));
    EXPECT_FALSE(featscan::nc_features(geometry()).at(0).shown);
    EXPECT_FALSE(standin::calls("DSS_REFRSH_refresh_display").empty());
}

// Closing does not undo the gestures: the geometry is the dialog's only state.
TEST_F(ManualHoleTest, CancelKeepsWhatTheGesturesChanged)
{
    featscan::add_nc_feature(geometry(), m_entities[0], true);
    ManualHolemakingGeometry* dialog = open();
    UICOMP_selection* holes = dialog->GetHoleGeometry();
    // The manual holes go from P1 to P1 and P2, then to P2 alone, and cancel must leave that last
    // state.
    ASSERT_TRUE(featscan::user_select_entities(holes, {m_entities[1]}));
    ASSERT_TRUE(featscan::user_deselect_entities(holes, {m_entities[0]}));
    m_session->cancel();
    EXPECT_EQ(manualHoles(), (std::vector<OM::tag_t>{m_entities[1]}));
}

} // namespace Velkor::CamUI
