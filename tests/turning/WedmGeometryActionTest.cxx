// The wire-EDM geometry actions: the temporary feature, the geometry rows'
// sensitivity, the host's legacy actions with their records, and the
// cut-direction markers.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "Probes.hxx"
#include "numera/WorkCsys.hxx"
#include "DialogFixture.hxx"
#include "WedmOperationFixture.hxx"
#include "JournalLog.hxx"
#include "artisan/Builder.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "geometry/CamUI_GeometryItems.hxx"
#include "kernos/Error.hxx"
#include "machina/WedmGeometry.hxx"
#include "navis/WedmGeometryUi.hxx"
#include "numera/WorkCsys.hxx"
#include "scribe/Journal.hxx"
#include "artisan/WedmBoundaryBuilders.hxx"
#include "artisan/WedmOperationBuilder.hxx"
#include "turning/CamUI_WedmGeometryActions.hxx"
#include "turning/CamUI_WedmOperation.hxx"

namespace {

// The functions alone, where no dialog can reach: the rows without a
// parameter object, and the feature on parameter objects of either kind.
class WedmGeometryActionTest : public HostTest {
protected:
    // Builds the parameter object and the three row widgets by hand, with no dialog around them.
    // The parameter object is a WEOP, the kind that can store a temporary feature.
    void SetUp() override
    {
        HostTest::SetUp();
        m_param = machina::make_wedm_operation_param();
        m_geometry = Velkor::CamUI::GeometryItemsFactory::Create("Specify Wire EDM Geometry",
                                                                 "Select or Edit the Geometry", "wedm_geom");
        m_inner = Velkor::CamUI::GeometryItemsFactory::Create("Specify Inner Boundary",
                                                              "Select or Edit the Inner Boundary", "geom_type_trim_bnd");
        m_slug = Velkor::UICOMP_buttonFactory::ActionIcon("Slug Checking", "edit");
    }

    void TearDown() override
    {
        // Counted while m_param still exists, so a feature left stored on it is reported.
        EXPECT_EQ(machina::live_wedm_features(), 0) << "a temporary feature left";
        // No dialog owns these objects, so the fixture deletes them itself.
        OM_delete_object(m_geometry);
        OM_delete_object(m_inner);
        OM_delete_object(m_slug);
        OM_delete_object(m_param);
        HostTest::TearDown();
    }

    Velkor::CamUI::WedmGeometryRows rows() const { return {m_geometry, m_inner, m_slug}; }

    // "select display | inner select display | slug" as the rows are now.
    std::string sensitivity() const
    {
        // Writes 1 for a button that can be pressed and 0 for one that cannot. For example, "01 10
        // 1" means the geometry can be displayed but not selected, the inner boundary selected but
        // not displayed, and slug checking pressed.
        auto on = [](Velkor::UICOMP* widget) { return widget->is_sensitive() ? "1" : "0"; };
        return std::string(on(m_geometry->GetGeomSelectButton())) + on(m_geometry->GetGeomDisplayButton()) + " " +
               on(m_inner->GetGeomSelectButton()) + on(m_inner->GetGeomDisplayButton()) + " " + on(m_slug);
    }

    Velkor::WEOP* m_param = nullptr;
    Velkor::CamUI::GeometryItems* m_geometry = nullptr;
    Velkor::CamUI::GeometryItems* m_inner = nullptr;
    Velkor::UICOMP_button* m_slug = nullptr;
};

TEST_F(WedmGeometryActionTest, ReadGeometryWithoutParameterObjectMakesEveryButtonInsensitive)
{
    // Geometry is present, so the insensitive buttons must come from the null parameter object and
    // not from a lack of geometry.
    machina::set_wedm_geometry(m_param, true);
    Velkor::CamUI::ReadWedmGeometry(nullptr, rows());
    EXPECT_EQ(sensitivity(), "00 00 0");
    // Without a parameter object no feature may even be asked for.
    EXPECT_EQ(standin::count("WEOP_create_feature"), 0u);
}

TEST_F(WedmGeometryActionTest, TheFeatureIsStoredWhileItLivesAndClearedWhenDeleted)
{
    machina::set_wedm_geometry(m_param, true);
    {
        // The constructor makes the feature and stores it on the parameter object; the destructor
        // takes it off and deletes it. The inner braces end its life before the checks that
        // follow.
        Velkor::CamUI::WedmGeometryFeature feature(m_param);
        EXPECT_TRUE(feature.HoldsGeometry());
        // The stored pointer is the feature itself, so it must not outlast the object that made
        // it.
        EXPECT_EQ(m_param->AskGeometryFeature(), feature.Feature());
        EXPECT_EQ(machina::live_wedm_features(), 1);
    }
    EXPECT_EQ(m_param->AskGeometryFeature(), nullptr);
    // Deleting the feature is not enough: the attribute has to be cleared too, or the parameter
    // object would refer to a feature that is gone.
    EXPECT_FALSE(machina::wedm_feature_dangling(m_param));
    EXPECT_EQ(machina::live_wedm_features(), 0);
}

TEST_F(WedmGeometryActionTest, AParameterObjectWithoutTheAttributeGetsNoFeature)
{
    // A plain PARAM has nowhere to store the feature. It is given geometry all the same, so the
    // missing attribute is the one reason for getting none.
    auto* other = host_create<Velkor::PARAM>("Velkor::PARAM");
    machina::set_wedm_geometry(other, true);
    {
        Velkor::CamUI::WedmGeometryFeature feature(other);
        // Feature() is null here, and the destructor at the end of this block has to accept that.
        EXPECT_EQ(feature.Feature(), nullptr);
        EXPECT_FALSE(feature.HoldsGeometry());
    }
    EXPECT_EQ(standin::count("WEOP_create_feature"), 0u);
    OM_delete_object(other);
}

// ---- inside the wire-EDM operation dialog ---------------------------------------------

class WedmGeometryDialogTest : public WedmOperationTest {
protected:
    void TearDown() override
    {
        // Closing the dialog comes first, since the counts below must be zero once it is gone and
        // before the base fixture is taken down.
        m_session.reset();
        EXPECT_EQ(machina::live_wedm_features(), 0) << "a temporary feature left";
        EXPECT_EQ(::navis::live_persistent_blocks(), 0) << "a record's item or flag left";
        EXPECT_EQ(scribe::pause_depth(), 0) << "the journal left paused";
        WedmOperationTest::TearDown();
    }

    // Item 4253 is there for the cut direction widgets. 4140 and 4144 are also the item numbers
    // that the inner boundary and slug checking actions pass to the host.
    void openWedm() { open({4032, 4140, 4144, 4253}); }

    // Unchecked cast: the parameter object of WedmOperationTest has to be a WEOP.
    Velkor::WEOP* weop() const { return static_cast<Velkor::WEOP*>(m_param); }

    // "select display | inner select display | slug" as the dialog's rows are now.
    std::string sensitivity() const
    {
        auto on = [](Velkor::UICOMP* widget) { return widget->is_sensitive() ? "1" : "0"; };
        // The rows are asked from the dialog on each call, because an accepted edit rebuilds the
        // dialog and replaces its widgets.
        Velkor::CamUI::GeometryItems* geometry = dialog()->GetWedmGeometry();
        Velkor::CamUI::GeometryItems* inner = dialog()->GetInnerBoundary();
        return std::string(on(geometry->GetGeomSelectButton())) + on(geometry->GetGeomDisplayButton()) + " " +
               on(inner->GetGeomSelectButton()) + on(inner->GetGeomDisplayButton()) + " " +
               on(dialog()->GetSlugCheckingButton());
    }

    // Button 1 is select; any other number presses display.
    void pressGeometry(int button)
    {
        Velkor::CamUI::GeometryItems* row = dialog()->GetWedmGeometry();
        m_session->deliver(button == 1 ? row->GetGeomSelectButton() : row->GetGeomDisplayButton());
    }

    void pressInnerBoundary(int button)
    {
        Velkor::CamUI::GeometryItems* row = dialog()->GetInnerBoundary();
        m_session->deliver(button == 1 ? row->GetGeomSelectButton() : row->GetGeomDisplayButton());
    }

    std::string lastCall(const char* name) const
    {
        // Gives the arguments of the latest call with this name, or "none" if there was no such
        // call.
        const auto calls = standin::calls(name);
        return calls.empty() ? std::string("none") : std::string(calls.back().args);
    }

    // Where a call stands in the host log (its first entry), or npos.
    std::size_t at(const std::string& call) const
    {
        // The index tells which of two calls came first, which is how the order of steps is
        // checked.
        const auto& log = standin::log();
        for (std::size_t i = 0; i < log.size(); ++i)
            if (log[i].call == call)
                return i;
        return std::string::npos;
    }

};

TEST_F(WedmGeometryDialogTest, OpeningReadsTheGeometryIntoTheRows)
{
    // geometry, query 962, inner boundary -> rows
    const std::vector<std::tuple<bool, int, bool, std::string>> cases = {
        {false, 0, false, "10 10 0"}, {false, 1, false, "10 10 0"}, {true, 0, false, "01 10 1"},
        {true, 1, false, "11 10 1"},  {false, 0, true, "10 11 0"},  {true, 0, true, "01 11 1"},
    };
    // The rows follow four rules. Geometry can be selected if there is none yet or if query 962
    // answers 1; its display button and slug checking need geometry; the inner boundary can be
    // selected in every case; and its display button needs an inner boundary. So geometry with
    // query 0 and an inner boundary gives "01 11 1".
    for (const auto& [geometry, query, inner, expected] : cases) {
        machina::set_wedm_geometry(m_param, geometry);
        machina::set_wedm_query(m_param, 962, query);
        machina::set_wedm_inner_boundary(m_param, inner);
        openWedm();
        EXPECT_EQ(sensitivity(), expected) << geometry << " " << query << " " << inner;
        // Opening reads through a temporary feature, which must be off the parameter object again
        // by now.
        EXPECT_EQ(weop()->AskGeometryFeature(), nullptr);
        EXPECT_EQ(machina::live_wedm_features(), 0);
        m_session.reset();
    }
}

TEST_F(WedmGeometryDialogTest, AcceptedEditIsCopiedRebuildsAndOkStillCommitsLaterEdits)
{
    openWedm();
    // Taken as text before the press, because the rebuild replaces this dialog and the object can
    // no longer be described afterwards.
    const std::string first = standin::describe(dialog());
    // Drops the calls made while opening, so the counts and positions below belong to the press.
    standin::reset();
    pressGeometry(1);

    const std::string builder = journal_log::tag(m_wedm);
    // The builder is committed once, ahead of the host action.
    EXPECT_EQ(journal_log::journal("Builder 1"), std::vector<std::string>{"Builder 1 (" + builder + ")"});
    // No geometry yet: a first selection; the geometry action has no item.
    EXPECT_EQ(lastCall("UI_PARAM__act_wedm_geom").substr(lastCall("UI_PARAM__act_wedm_geom").find(", item")),
              ", item null, flag 1");
    // The builder's boundary data, lent around the host action alone, then copied.
    EXPECT_EQ(lastCall("IBndCustomData::AttachCustomData"),
              standin::describe(m_param) + ", " + standin::describe(m_wedm->GetCustomBoundaryData()));
    // The steps are nested: data attached, journal paused, host action run, journal resumed, data
    // detached. Each step is undone in reverse order, so the host action runs with the data lent
    // and the journal silent.
    EXPECT_LT(at("IBndCustomData::AttachCustomData"), at("JAM::JournalPauser::AddPause"));
    EXPECT_LT(at("JAM::JournalPauser::AddPause"), at("UI_PARAM__act_wedm_geom"));
    EXPECT_LT(at("UI_PARAM__act_wedm_geom"), at("JAM::JournalPauser::RemovePause"));
    EXPECT_LT(at("JAM::JournalPauser::RemovePause"), at("IBndCustomData::DetachCustomData"));
    EXPECT_EQ(weop()->AskCustomData(), nullptr);
    EXPECT_EQ(machina::wedm_copied_lists(m_param),
              std::vector<Velkor::OM::tag_t>{OM_ask_object_tag(m_wedm->GetCustomBoundaryData())});
    // The copy has to come first, so that the rebuilt dialog finds the new boundary data in the
    // builder.
    EXPECT_GT(at("UIFW_framework::RebuildDialog"), at("CamBuilder::SetCustomBoundaryDataToCgapList"));
    EXPECT_EQ(standin::count("UIFW_dialog::Open"), 1u) << "the dialog is rebuilt";
    EXPECT_FALSE(m_wedm->GetSkipValidationOnCommit());
    // Other objects may be logged for undo as well, so the old dialog is searched for among them.
    std::vector<std::string> logged;
    for (const auto& call : standin::calls("OM__log"))
        logged.push_back(call.args);
    EXPECT_NE(std::find(logged.begin(), logged.end(), first), logged.end()) << "the dialog logged for undo";
    // The rebuilt dialog reads the selection the host stored.
    EXPECT_EQ(sensitivity(), "01 10 1");
    EXPECT_EQ(weop()->AskGeometryFeature(), nullptr);

    // A later edit reaches the builder with the commit of OK.
    std::string problem;
    // dialog() now returns the rebuilt dialog; the edit has to be made on its widgets, not on
    // those of the first one.
    ASSERT_TRUE(frameset::user_sets(dialog()->GetCutDirection(), "2", problem)) << problem;
    m_session->deliver(dialog()->GetCutDirection());
    // Marks the end of the log so far, so that a commit found from here on must have come after
    // the edit.
    const std::size_t edited = standin::log().size();
    ASSERT_TRUE(m_session->ok());
    // One commit from the select button and one from OK.
    EXPECT_EQ(journal_log::journal("Builder 1").size(), 2u);
    bool committedAfterEdit = false;
    for (std::size_t i = edited; i < standin::log().size(); ++i)
        committedAfterEdit = committedAfterEdit || standin::log()[i].call == "JAM:Builder 1";
    EXPECT_TRUE(committedAfterEdit);
}

TEST_F(WedmGeometryDialogTest, CancelledEditLeavesBuilderAndDialogApartFromTheCommit)
{
    machina::set_wedm_geometry(m_param, true);
    // Geometry is already there, so the select button can be pressed only because this query
    // answers 1.
    machina::set_wedm_query(m_param, 962, 1);
    openWedm();
    // Kept for comparison: after a cancelled edit the dialog must still be this same object.
    Velkor::UICOMP* opened = dialog();
    standin::reset();
    // Makes the host action end as cancelled.
    standin::script_answer("modal", -3);
    pressGeometry(1);
    // An edit of the geometry there: flag 0.
    EXPECT_EQ(lastCall("UI_PARAM__act_wedm_geom").substr(lastCall("UI_PARAM__act_wedm_geom").find(", item")),
              ", item null, flag 0");
    // The commit precedes the host action and is not taken back by the cancel. What must not
    // happen is the copy, the rebuild and the undo log.
    EXPECT_EQ(journal_log::journal("Builder 1").size(), 1u);
    EXPECT_EQ(standin::count("CamBuilder::SetCustomBoundaryDataToCgapList"), 0u);
    EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), 0u);
    EXPECT_EQ(standin::count("OM__log"), 0u);
    EXPECT_EQ(dialog(), opened);
    // The lent data is detached after a cancel too.
    EXPECT_EQ(standin::count("IBndCustomData::DetachCustomData"), 1u);
    EXPECT_EQ(sensitivity(), "11 10 1");
}

TEST_F(WedmGeometryDialogTest, AHostErrorResumesTheJournalTakesTheDataBackAndFreesTheRecord)
{
    openWedm();
    standin::script_answer("wedm geometry error", 3775100);
    // The error has to pass through to the caller, but only after everything set up for the action
    // has been undone: pause, lent data, record, feature and skip flag.
    EXPECT_THROW(pressGeometry(1), Velkor::Error::Exception);
    EXPECT_EQ(scribe::pause_depth(), 0);
    // The counts run from the opening of the dialog, so they are compared with each other and not
    // with a fixed number.
    EXPECT_EQ(standin::count("JAM::JournalPauser::RemovePause"), standin::count("JAM::JournalPauser::AddPause"));
    EXPECT_EQ(standin::count("IBndCustomData::DetachCustomData"), 1u);
    EXPECT_EQ(weop()->AskCustomData(), nullptr);
    EXPECT_EQ(::navis::live_persistent_blocks(), 0);
    EXPECT_EQ(weop()->AskGeometryFeature(), nullptr);
    EXPECT_EQ(machina::live_wedm_features(), 0);
    EXPECT_FALSE(m_wedm->GetSkipValidationOnCommit());
    EXPECT_EQ(standin::count("CamBuilder::SetCustomBoundaryDataToCgapList"), 0u);
}

TEST_F(WedmGeometryDialogTest, ARefusedCommitIsShownAndTheHostActionDoesNotRun)
{
    openWedm();
    standin::reset();
    // Refuses the builder's commit, which is the first step of the select action; 1990002 is the
    // code that must then be shown.
    scribe::refuse("Builder", 1, 1990002, 1);
    pressGeometry(1);
    EXPECT_EQ(reported_errors().back().rfind("1990002", 0), 0u);
    // The commit stands ahead of the rest, so its refusal stops everything after it: no record is
    // allocated, no data is lent, no host action runs and nothing is rebuilt.
    EXPECT_EQ(standin::count("UI_PARAM__act_wedm_geom"), 0u);
    EXPECT_EQ(standin::count("CMEM_private_alloc_persistent"), 0u);
    EXPECT_EQ(standin::count("IBndCustomData::AttachCustomData"), 0u);
    EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), 0u);
    EXPECT_EQ(weop()->AskGeometryFeature(), nullptr);
}

TEST_F(WedmGeometryDialogTest, DisplayDrawsTheFeaturesRings)
{
    const std::vector<std::tuple<bool, bool, std::string>> cases = {
        {false, false, "null, null"}, {true, false, "4 points, null"}, {true, true, "4 points, 4 points"}};
    // The drawing call takes the geometry ring first and the inner one second. It is made even
    // without geometry, with null for both.
    for (const auto& [geometry, inner, drawn] : cases) {
        machina::set_wedm_geometry(m_param, geometry);
        machina::set_wedm_inner_boundary(m_param, inner);
        openWedm();
        pressGeometry(2);
        EXPECT_EQ(lastCall("WE_BND_display"), drawn);
        m_session.reset();
    }
    // The log is not reset between the passes, so these two checks cover all three: displaying
    // neither edits nor commits.
    EXPECT_EQ(standin::count("UI_PARAM__act_wedm_geom"), 0u);
    EXPECT_TRUE(journal_log::journal("Builder 1").empty());
}

TEST_F(WedmGeometryDialogTest, NoFeatureIsLeftAfterTheDialogGoes)
{
    openWedm();
    // Made by hand and stored on the parameter object, to stand for a feature still there when the
    // dialog closes.
    Velkor::WE_feature_s* left = WEOP_create_feature(m_param);
    ASSERT_TRUE(Velkor::CamUI::StoreWedmFeatureInAttribute(m_param, left));
    // Closing has to find the feature through the attribute, delete it and clear the attribute.
    m_session.reset();
    EXPECT_EQ(machina::live_wedm_features(), 0);
    EXPECT_EQ(weop()->AskGeometryFeature(), nullptr);
}

TEST_F(WedmGeometryDialogTest, InnerBoundaryFlagFollowsButtonAndQuery)
{
    // button, query 969 -> flag, geometry read again
    const std::vector<std::tuple<int, int, int, bool>> cases = {{1, 0, 1, true}, {1, 1, 0, true}, {2, 1, 2, false}};
    // Select gives flag 1 when query 969 answers 0 and flag 0 when it answers 1; display gives
    // flag 2. The geometry is read again after select alone, as display changes nothing.
    for (const auto& [button, query, flag, reads] : cases) {
        machina::set_wedm_query(m_param, 969, query);
        openWedm();
        standin::reset();
        pressInnerBoundary(button);
        EXPECT_EQ(lastCall("UI_PARAM__act_wedm_inner_bnd").substr(lastCall("UI_PARAM__act_wedm_inner_bnd").find(", item")),
                  ", item 4140, flag " + std::to_string(flag))
            << button << " " << query;
        EXPECT_EQ(standin::count("WE_new_read_geom"), reads ? 1u : 0u);
        EXPECT_EQ(::navis::live_persistent_blocks(), 0);
        m_session.reset();
    }
}

TEST_F(WedmGeometryDialogTest, InnerBoundaryRecordIsFreedWhenTheHostRaises)
{
    openWedm();
    standin::script_answer("wedm inner boundary error", 3775101);
    // The error reaches the caller, and the record allocated for the host action must still be
    // freed on the way out.
    EXPECT_THROW(pressInnerBoundary(1), Velkor::Error::Exception);
    EXPECT_EQ(::navis::live_persistent_blocks(), 0);
}

TEST_F(WedmGeometryDialogTest, SlugCheckingHandsItem4144WithoutFlag)
{
    // Slug checking can be pressed only when there is geometry.
    machina::set_wedm_geometry(m_param, true);
    openWedm();
    m_session->deliver(dialog()->GetSlugCheckingButton());
    EXPECT_EQ(lastCall("UI_PARAM__act_wedm_slug_checking").substr(lastCall("UI_PARAM__act_wedm_slug_checking").find(", item")),
              ", item 4144, flag null");
    EXPECT_EQ(::navis::live_persistent_blocks(), 0);
}

TEST_F(WedmGeometryDialogTest, CutDirectionMarkersByChoice)
{
    // Each marker is an origin followed by a direction. Choice 0 draws both ways, 1 draws against
    // the X axis and 2 along it. The reverse direction is the axis negated, so (1, 0, 0) becomes
    // (-1, -0, -0), and the minus signs on the zeros belong to the expected text.
    const std::vector<std::pair<int, std::vector<std::string>>> cases = {
        {0, {"0, 0, 0, -1, -0, -0", "0, 0, 0, 1, 0, 0"}},
        {1, {"0, 0, 0, -1, -0, -0"}},
        {2, {"0, 0, 0, 1, 0, 0"}},
    };
    openWedm();
    for (const auto& [choice, markers] : cases) {
        // No event is delivered for the choice; the display button reads the widget's present
        // value when it is pressed.
        dialog()->GetCutDirection()->set_value(choice);
        standin::reset();
        m_session->deliver(dialog()->GetDisplayCutDirectionButton());
        std::vector<std::string> drawn;
        for (const auto& call : standin::calls("b601"))
            drawn.push_back(call.args);
        EXPECT_EQ(drawn, markers) << choice;
        // The display is refreshed once per press, even when two markers are drawn.
        EXPECT_EQ(standin::count("DSS_refresh_display"), 1u);
        EXPECT_EQ(standin::count("WCS_ask_origin"), 1u);
    }
}

// The markers start at the work coordinate system's origin and run along its
// X axis, whatever way it is turned: here a quarter turn about Z.
TEST_F(WedmGeometryDialogTest, CutDirectionMarkersFollowARotatedWorkCoordinateSystem)
{
    const double origin[3] = {10, 20, 30};
    // Three axes in a row, X, Y and Z: X points along (0, 1, 0) and Y along (-1, 0, 0).
    const double axes[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    openWedm();
    dialog()->GetCutDirection()->set_value(0);
    standin::reset();
    // Set after the dialog has opened, so the test also shows that the coordinate system is read
    // at the press and not at opening.
    numera::set_wcs(origin, axes);
    m_session->deliver(dialog()->GetDisplayCutDirectionButton());
    std::vector<std::string> drawn;
    for (const auto& call : standin::calls("b601"))
        drawn.push_back(call.args);
    // Both markers start at 10, 20, 30. The first direction is the turned X axis (0, 1, 0)
    // negated, the second is the axis itself.
    EXPECT_EQ(drawn, (std::vector<std::string>{"10, 20, 30, -0, -1, -0", "10, 20, 30, 0, 1, 0"}));
}

} // namespace
