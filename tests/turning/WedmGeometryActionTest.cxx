// The wire-EDM geometry actions: the temporary feature, the geometry rows'
// sensitivity, the host's legacy actions with their records, and the
// cut-direction markers.
#include <string>
#include <tuple>
#include <vector>

#include "DialogFixture.hxx"
#include "JournalLog.hxx"
#include "artisan/Builder.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "geometry/CamUI_GeometryItems.hxx"
#include "kernos/Error.hxx"
#include "machina/WedmGeometry.hxx"
#include "navis/WedmGeometryUi.hxx"
#include "scribe/Journal.hxx"
#include "turning/CamUI_WedmGeometryActions.hxx"

namespace {

using Velkor::CamUI::WedmGeometryOutcome;

class WedmGeometryActionTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        useParameterObject<Velkor::CamBuilder::ParamBuilder>("Velkor::CamBuilder::ParamBuilder", "WIRE_EDM", "wedm",
                                                             "Wire EDM", "Velkor::WEOP");
        m_customData = host_create<Velkor::CamBuilder::CamBuilder>("Velkor::CamBuilder::CamBuilder");
        m_geometry = Velkor::CamUI::GeometryItemsFactory::Create("Specify Wire EDM Geometry",
                                                                 "Select or Edit the Geometry", "wedm_geom");
        m_inner = Velkor::CamUI::GeometryItemsFactory::Create("Specify Inner Boundary",
                                                              "Select or Edit the Inner Boundary", "geom_type_trim_bnd");
        m_slug = Velkor::UICOMP_buttonFactory::ActionIcon("Slug Checking", "edit");
        open(m_items);
    }

    void TearDown() override
    {
        EXPECT_EQ(machina::live_wedm_features(), 0) << "a temporary feature left";
        EXPECT_EQ(navis::live_persistent_blocks(), 0) << "a record's item or flag left";
        EXPECT_EQ(scribe::pause_depth(), 0) << "the journal left paused";
        OM_delete_object(m_geometry);
        OM_delete_object(m_inner);
        OM_delete_object(m_slug);
        OM_delete_object(m_customData);
        DialogTest::TearDown();
    }

    Velkor::CamUI::Cstd* dialog() const { return static_cast<Velkor::CamUI::Cstd*>(m_session->dialog()); }

    Velkor::CamUI::WedmGeometryTarget target()
    {
        Velkor::CamUI::WedmGeometryTarget made;
        made.dialog = dialog();
        made.param = m_param;
        made.builder = m_builder;
        made.customBoundaryData = m_customData;
        made.readGeometry = [this] {
            ++m_reads;
            Velkor::CamUI::ReadWedmGeometry(m_param, rows());
        };
        return made;
    }

    Velkor::CamUI::WedmGeometryRows rows() const { return {m_geometry, m_inner, m_slug}; }

    // "select display | inner select display | slug" as the rows are now.
    std::string sensitivity() const
    {
        auto on = [](Velkor::UICOMP* widget) { return widget->is_sensitive() ? "1" : "0"; };
        return std::string(on(m_geometry->GetGeomSelectButton())) + on(m_geometry->GetGeomDisplayButton()) + " " +
               on(m_inner->GetGeomSelectButton()) + on(m_inner->GetGeomDisplayButton()) + " " + on(m_slug);
    }

    Velkor::WEOP* weop() const { return static_cast<Velkor::WEOP*>(m_param); }

    std::string lastCall(const char* name) const
    {
        const auto calls = standin::calls(name);
        return calls.empty() ? std::string("none") : std::string(calls.back().args);
    }

    ItemList m_items{{1010, "Geometry"}, {1011, ""}};
    Velkor::CamBuilder::CamBuilder* m_customData = nullptr;
    Velkor::CamUI::GeometryItems* m_geometry = nullptr;
    Velkor::CamUI::GeometryItems* m_inner = nullptr;
    Velkor::UICOMP_button* m_slug = nullptr;
    int m_reads = 0;
};

// ---- ReadGeometry ----------------------------------------------------------------------

TEST_F(WedmGeometryActionTest, ReadGeometrySetsTheRowsByTheFeatureAndTheQueries)
{
    // geometry, query 962, inner boundary -> rows
    const std::vector<std::tuple<bool, int, bool, std::string>> cases = {
        {false, 0, false, "10 10 0"}, {false, 1, false, "10 10 0"}, {true, 0, false, "01 10 1"},
        {true, 1, false, "11 10 1"},  {false, 0, true, "10 11 0"},  {true, 0, true, "01 11 1"},
    };
    for (const auto& [geometry, query, inner, expected] : cases) {
        machina::set_wedm_geometry(m_param, geometry);
        machina::set_wedm_query(m_param, 962, query);
        machina::set_wedm_inner_boundary(m_param, inner);
        Velkor::CamUI::ReadWedmGeometry(m_param, rows());
        EXPECT_EQ(sensitivity(), expected) << geometry << " " << query << " " << inner;
        EXPECT_EQ(weop()->AskGeometryFeature(), nullptr);
        EXPECT_EQ(machina::live_wedm_features(), 0);
    }
}

TEST_F(WedmGeometryActionTest, ReadGeometryWithoutParameterObjectMakesEveryButtonInsensitive)
{
    machina::set_wedm_geometry(m_param, true);
    Velkor::CamUI::ReadWedmGeometry(nullptr, rows());
    EXPECT_EQ(sensitivity(), "00 00 0");
    EXPECT_EQ(standin::count("WEOP_create_feature"), 0u);
}

TEST_F(WedmGeometryActionTest, TheFeatureIsStoredWhileItLivesAndClearedWhenDeleted)
{
    machina::set_wedm_geometry(m_param, true);
    {
        Velkor::CamUI::WedmGeometryFeature feature(m_param);
        EXPECT_TRUE(feature.HoldsGeometry());
        EXPECT_EQ(weop()->AskGeometryFeature(), feature.Feature());
        EXPECT_EQ(machina::live_wedm_features(), 1);
    }
    EXPECT_EQ(weop()->AskGeometryFeature(), nullptr);
    EXPECT_FALSE(machina::wedm_feature_dangling(m_param));
    EXPECT_EQ(machina::live_wedm_features(), 0);
}

TEST_F(WedmGeometryActionTest, AParameterObjectWithoutTheAttributeGetsNoFeature)
{
    auto* other = host_create<Velkor::PARAM>("Velkor::PARAM");
    machina::set_wedm_geometry(other, true);
    {
        Velkor::CamUI::WedmGeometryFeature feature(other);
        EXPECT_EQ(feature.Feature(), nullptr);
        EXPECT_FALSE(feature.HoldsGeometry());
    }
    EXPECT_EQ(standin::count("WEOP_create_feature"), 0u);
    OM_delete_object(other);
}

// ---- geometry action -------------------------------------------------------------------

TEST_F(WedmGeometryActionTest, AcceptedEditCommitsLendsTheDataCopiesItAndRebuilds)
{
    const std::size_t logs = Velkor::OM::registry::undo_logs(dialog());
    EXPECT_EQ(Velkor::CamUI::RunWedmGeometryAction(target(), 1), WedmGeometryOutcome::Accepted);

    EXPECT_EQ(journal_log::journal("Builder 1"), std::vector<std::string>{"Builder 1 (" + journal_log::tag(m_builder) + ")"});
    EXPECT_EQ(standin::calls("UI_PARAM__act_wedm_geom").size(), 1u);
    // No geometry yet: a first selection; the geometry action has no item.
    EXPECT_NE(lastCall("UI_PARAM__act_wedm_geom").find("item null, flag 1"), std::string::npos);
    EXPECT_EQ(standin::count("IBndCustomData::AttachCustomData"), 1u);
    EXPECT_EQ(standin::count("IBndCustomData::DetachCustomData"), 1u);
    EXPECT_EQ(weop()->AskCustomData(), nullptr);
    EXPECT_EQ(machina::wedm_copied_lists(m_param), std::vector<Velkor::OM::tag_t>{OM_ask_object_tag(m_customData)});
    EXPECT_EQ(Velkor::OM::registry::undo_logs(dialog()), static_cast<int>(logs) + 1);
    EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), 1u);
    EXPECT_EQ(m_reads, 1);
    // The host stored the selection: the rows are read from it.
    EXPECT_EQ(sensitivity(), "01 10 1");
    // The rebuilt dialog still commits on Apply.
    EXPECT_TRUE(m_data->GetCommitBuilderOnApply());
    EXPECT_EQ(weop()->AskGeometryFeature(), nullptr);
}

TEST_F(WedmGeometryActionTest, TheJournalIsPausedExactlyWhileTheHostActionRuns)
{
    machina::set_wedm_geometry(m_param, true);
    // The data is lent and the journal paused around the host action alone.
    const auto before = standin::log().size();
    EXPECT_EQ(Velkor::CamUI::RunWedmGeometryAction(target(), 1), WedmGeometryOutcome::Accepted);
    std::vector<std::string> order;
    for (std::size_t i = before; i < standin::log().size(); ++i) {
        const std::string& call = standin::log()[i].call;
        if (call == "IBndCustomData::AttachCustomData" || call == "JAM::JournalPauser::AddPause" ||
            call == "UI_PARAM__act_wedm_geom" || call == "JAM::JournalPauser::RemovePause" ||
            call == "IBndCustomData::DetachCustomData" || call == "CamBuilder::SetCustomBoundaryDataToCgapList")
            order.push_back(call);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"IBndCustomData::AttachCustomData", "JAM::JournalPauser::AddPause",
                                               "UI_PARAM__act_wedm_geom", "JAM::JournalPauser::RemovePause",
                                               "IBndCustomData::DetachCustomData",
                                               "CamBuilder::SetCustomBoundaryDataToCgapList"}));
    // Geometry there: an edit, flag 0.
    EXPECT_NE(lastCall("UI_PARAM__act_wedm_geom").find("flag 0"), std::string::npos);
}

TEST_F(WedmGeometryActionTest, CancelledEditLeavesBuilderAndDialogApartFromTheCommit)
{
    for (int answer : {0, -3}) {
        standin::reset();
        standin::script_answer("wedm geometry", answer);
        const int logs = Velkor::OM::registry::undo_logs(dialog());
        EXPECT_EQ(Velkor::CamUI::RunWedmGeometryAction(target(), 1), WedmGeometryOutcome::Rejected);
        EXPECT_EQ(journal_log::journal("Builder 1").size(), 1u);
        EXPECT_EQ(standin::count("CamBuilder::SetCustomBoundaryDataToCgapList"), 0u);
        EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), 0u);
        EXPECT_EQ(Velkor::OM::registry::undo_logs(dialog()), logs);
        EXPECT_EQ(standin::count("IBndCustomData::DetachCustomData"), 1u);
        EXPECT_TRUE(machina::wedm_copied_lists(m_param).empty());
        EXPECT_FALSE(machina::wedm_geometry(m_param));
    }
    EXPECT_EQ(m_reads, 2);
}

TEST_F(WedmGeometryActionTest, AHostErrorResumesTheJournalTakesTheDataBackAndFreesTheRecord)
{
    standin::script_answer("wedm geometry error", 3775100);
    EXPECT_THROW(Velkor::CamUI::RunWedmGeometryAction(target(), 1), Velkor::Error::Exception);
    EXPECT_EQ(scribe::pause_depth(), 0);
    EXPECT_EQ(standin::count("JAM::JournalPauser::RemovePause"), 1u);
    EXPECT_FALSE(m_builder->GetSkipValidationOnCommit());
    EXPECT_EQ(standin::count("IBndCustomData::DetachCustomData"), 1u);
    EXPECT_EQ(weop()->AskCustomData(), nullptr);
    EXPECT_EQ(navis::live_persistent_blocks(), 0);
    EXPECT_EQ(standin::count("CMEM_private_delete_object"), standin::count("CMEM_private_alloc_persistent"));
    EXPECT_EQ(weop()->AskGeometryFeature(), nullptr);
    EXPECT_EQ(machina::live_wedm_features(), 0);
    EXPECT_EQ(standin::count("CamBuilder::SetCustomBoundaryDataToCgapList"), 0u);
}

TEST_F(WedmGeometryActionTest, ARefusedCommitIsShownAndTheHostActionDoesNotRun)
{
    scribe::refuse("Builder", 1, 1990002, 1);
    EXPECT_EQ(Velkor::CamUI::RunWedmGeometryAction(target(), 1), WedmGeometryOutcome::Refused);
    EXPECT_EQ(lastCall("UIFW::ReportError").rfind("1990002", 0), 0u);
    EXPECT_EQ(standin::count("UI_PARAM__act_wedm_geom"), 0u);
    EXPECT_EQ(standin::count("CMEM_private_alloc_persistent"), 0u);
    EXPECT_EQ(standin::count("IBndCustomData::AttachCustomData"), 0u);
    EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), 0u);
    EXPECT_EQ(weop()->AskGeometryFeature(), nullptr);
    // Nothing changed, and re-reading the rows is harmless.
    EXPECT_EQ(m_reads, 1);
}

TEST_F(WedmGeometryActionTest, DisplayDrawsTheFeaturesRings)
{
    const std::vector<std::tuple<bool, bool, std::string>> cases = {
        {false, false, "null, null"}, {true, false, "4 points, null"}, {true, true, "4 points, 4 points"}};
    for (const auto& [geometry, inner, drawn] : cases) {
        machina::set_wedm_geometry(m_param, geometry);
        machina::set_wedm_inner_boundary(m_param, inner);
        EXPECT_EQ(Velkor::CamUI::RunWedmGeometryAction(target(), 2), WedmGeometryOutcome::Displayed);
        EXPECT_EQ(lastCall("WE_BND_display"), drawn);
    }
    EXPECT_EQ(standin::count("UI_PARAM__act_wedm_geom"), 0u);
    EXPECT_TRUE(journal_log::journal("Builder 1").empty());
}

TEST_F(WedmGeometryActionTest, NoParameterObjectOrNoButtonDoesNothing)
{
    auto without = target();
    without.param = nullptr;
    EXPECT_EQ(Velkor::CamUI::RunWedmGeometryAction(without, 1), WedmGeometryOutcome::None);
    EXPECT_EQ(Velkor::CamUI::RunWedmGeometryAction(target(), 0), WedmGeometryOutcome::None);
    EXPECT_FALSE(Velkor::CamUI::RunWedmInnerBoundaryAction(without, 1));
    EXPECT_FALSE(Velkor::CamUI::RunWedmSlugChecking(without));
    EXPECT_EQ(standin::count("WEOP_create_feature"), 0u);
    EXPECT_TRUE(journal_log::journal("Builder 1").empty());
}

// ---- inner boundary, slug checking, cut direction -------------------------------------

TEST_F(WedmGeometryActionTest, InnerBoundaryFlagFollowsButtonAndQuery)
{
    // button, query 969 -> flag, geometry read again
    const std::vector<std::tuple<int, int, int, bool>> cases = {{1, 0, 1, true}, {1, 1, 0, true}, {2, 0, 2, false}};
    for (const auto& [button, query, flag, reads] : cases) {
        standin::reset();
        machina::set_wedm_query(m_param, 969, query);
        m_reads = 0;
        EXPECT_TRUE(Velkor::CamUI::RunWedmInnerBoundaryAction(target(), button));
        EXPECT_NE(lastCall("UI_PARAM__act_wedm_inner_bnd").find("item 4140, flag " + std::to_string(flag)),
                  std::string::npos)
            << button << " " << query;
        EXPECT_EQ(m_reads, reads ? 1 : 0);
        EXPECT_EQ(navis::live_persistent_blocks(), 0);
    }
}

TEST_F(WedmGeometryActionTest, InnerBoundaryRecordIsFreedWhenTheHostRaises)
{
    standin::script_answer("wedm inner boundary error", 3775101);
    EXPECT_THROW(Velkor::CamUI::RunWedmInnerBoundaryAction(target(), 1), Velkor::Error::Exception);
    EXPECT_EQ(navis::live_persistent_blocks(), 0);
}

TEST_F(WedmGeometryActionTest, SlugCheckingHandsItem4144WithoutFlag)
{
    EXPECT_TRUE(Velkor::CamUI::RunWedmSlugChecking(target()));
    EXPECT_NE(lastCall("UI_PARAM__act_wedm_slug_checking").find("item 4144, flag null"), std::string::npos);
    EXPECT_EQ(navis::live_persistent_blocks(), 0);
}

TEST_F(WedmGeometryActionTest, CutDirectionMarkersByChoice)
{
    const std::vector<std::pair<int, std::vector<std::string>>> cases = {
        {0, {"0, 0, 0, -1, -0, -0", "0, 0, 0, 1, 0, 0"}},
        {1, {"0, 0, 0, -1, -0, -0"}},
        {2, {"0, 0, 0, 1, 0, 0"}},
    };
    for (const auto& [choice, markers] : cases) {
        standin::reset();
        Velkor::CamUI::DisplayWedmCutDirection(choice);
        std::vector<std::string> drawn;
        for (const auto& call : standin::calls("b601"))
            drawn.push_back(call.args);
        EXPECT_EQ(drawn, markers) << choice;
        EXPECT_EQ(standin::count("DSS_refresh_display"), 1u);
        EXPECT_EQ(standin::count("WCS_ask_origin"), 1u);
    }
}

} // namespace
