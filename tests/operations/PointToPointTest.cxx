#include "operations/PlanarFamilyFixture.hxx"

#include <algorithm>
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "artisan/DrillBuilders.hxx"
#include "artisan/PropertyReads.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"
#include "machina/LegacyGlobals.hxx"
#include "machina/PointToPointLegacy.hxx"
#include "operations/CamUI_PointToPoint.hxx"

namespace Velkor::CamUI {

// Point-to-point drilling opened by the host on a drilling operation and its builder.
class PointToPointTest : public PlanarFamilyTest {
protected:
    void SetUp() override
    {
        PlanarFamilyTest::SetUp();
        m_ptp = useOperation<CamBuilder::PointToPointBuilder>("Velkor::PMOP", "Velkor::CamBuilder::PointToPointBuilder",
                                                              "Drilling");
        m_cut = host_create<CamBuilder::CutParameters>("Velkor::CamBuilder::MillCutParameters");
        m_ptp->SetCutParameters(m_cut);
    }

    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_cut);
        PlanarFamilyTest::TearDown();
    }

    PointToPoint* openPtp(std::initializer_list<int> codes)
    {
        m_list = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
        for (int code : codes)
            m_list->add(code);
        return openAs<PointToPoint>(*m_list, "Velkor::CamUI::PointToPoint");
    }

    void userSets(const std::string& label, const std::string& text)
    {
        const frameset::Node* node = shownLabelled(m_session->tree().tree(), label);
        ASSERT_NE(node, nullptr) << label;
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(node->component, text, problem)) << problem;
        m_session->deliver(node->component);
    }

    UICOMP* widget(const std::string& label) const
    {
        const frameset::Node* node = shownLabelled(m_session->tree().tree(), label);
        return node ? node->component : nullptr;
    }

    CamBuilder::PointToPointBuilder* m_ptp = nullptr;
    CamBuilder::CutParameters* m_cut = nullptr;
    std::unique_ptr<ItemList> m_list;
};

TEST_F(PointToPointTest, EveryItemCountsWhatItPlaces)
{
    const std::vector<std::pair<int, int>> counts = {{0, 1}, {1, 1},  {3, 2},  {6, 1},  {7, 1},  {8, 1},
                                                     {9, 0}, {10, 1}, {11, 1}, {12, 1}, {13, 2}, {2002, 1}};
    m_list = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
    for (const auto& [code, count] : counts)
        m_list->add(code);
    PointToPoint* dialog = openAs<PointToPoint>(*m_list, "Velkor::CamUI::PointToPoint");
    for (const auto& [code, count] : counts) {
        SCOPED_TRACE(code);
        EXPECT_EQ(dialog->GetComponentCount(code), count);
        UICOMP** components = nullptr;
        int placed = 0;
        dialog->GetComponents(code, 0, &components, &placed);
        EXPECT_EQ(placed, count);
        for (int i = 0; i < placed; ++i)
            EXPECT_NE(components[i], nullptr);
        SM_free(components);
    }
    UICOMP** feeds = nullptr;
    int placed = 0;
    dialog->GetComponents(8, 0, &feeds, &placed);
    ASSERT_EQ(placed, 1);
    EXPECT_EQ(feeds[0], dialog->GetFeedrateComponent()) << "items 8 and 2001 place one feeds button";
    SM_free(feeds);
    EXPECT_STREQ(dialog->GetMachineControlComponent()->ask_label(), "Machine");
}

TEST_F(PointToPointTest, SavedCycleModeTakesAwayCyclesItCannotKeep)
{
    struct Case {
        int mode;
        std::vector<int> insensitive;
    };
    const Case cases[] = {{0, {}}, {1, {7, 12, 13}}, {2, {12, 13}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        clsave.mode = c.mode;
        openPtp({1});
        const auto* cycle = static_cast<UICOMP_enum*>(widget("Cycle"));
        ASSERT_NE(cycle, nullptr);
        for (int choice = 0; choice <= 13; ++choice) {
            const bool off = std::find(c.insensitive.begin(), c.insensitive.end(), choice) != c.insensitive.end();
            EXPECT_EQ(cycle->ask_option_sensitivity(choice), !off) << choice;
        }
        m_session.reset();
    }
}

TEST_F(PointToPointTest, CycleDialogAcceptedOrCancelled)
{
    openPtp({1, 3});
    PTPPS_s* data = PTPOP_ask_ptpps(m_param);
    EXPECT_FALSE(widget("Thru Hole Clearance")->is_visible()) << "no cycle: no depth offsets";
    EXPECT_FALSE(widget("Edit parameters")->ask_sensitivity());
    standin::script_answer("pti010", 1);
    userSets("Cycle", "Standard Drill...");
    EXPECT_EQ(m_ptp->GetCycleType(), 0) << "a cancelled cycle dialog keeps the cycle";
    EXPECT_EQ(data->cycleType, 0);
    data->cycleValues[0] = data->cycleValues[1] = 4.0;
    userSets("Cycle", "Standard Drill,Csink...");
    EXPECT_EQ(m_ptp->GetCycleType(), 5);
    EXPECT_EQ(data->cycleType, 5);
    EXPECT_EQ(data->cycleValues[0], 0.0);
    EXPECT_EQ(data->cycleValues[1], 0.0);
    ASSERT_FALSE(standin::calls("pti010").empty());
    EXPECT_EQ(standin::calls("pti010").back().args, "0, 5");
}

TEST_F(PointToPointTest, ZmAxisSwitchesArcAxisOffAndHidesIt)
{
    m_ptp->SetToolAxisType(2);
    m_ptp->SetProperty("use_arc_axis", 1);
    pt2ptp.useArcAxis = 1;
    openPtp({0});
    EXPECT_TRUE(widget("Use Arc Axis")->is_visible());
    userSets("Axis", "+ZM Axis");
    EXPECT_EQ(m_ptp->GetToolAxisType(), 0);
    EXPECT_FALSE(CamBuilder::FlagProperty(*m_ptp, "use_arc_axis", true));
    EXPECT_EQ(pt2ptp.useArcAxis, 0);
    EXPECT_FALSE(widget("Use Arc Axis")->is_visible());
}

// The vector dialogs commit the builder first: through the journal, with
// validation skipped for that commit and switched back on after it.
TEST_F(PointToPointTest, VectorChoicesCommitThroughTheJournalAndPutValidationBack)
{
    struct Case {
        const char* label;
        int answer;
        const char* mode;
    };
    const Case cases[] = {{"Vector", -3, nullptr}, {"Vector", -2, "18 ("}, {"Material Side", -3, nullptr},
                          {"Material Side", -2, "20 ("}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.label << " " << c.answer);
        m_ptp->SetProjectionVectorMode(0);
        m_ptp->SetMaterialSideMode(0);
        openPtp({10, 11});
        const std::size_t commits = journal_log::journal("Builder 1 (" + journal_log::tag(m_ptp)).size();
        const std::size_t modes = journal_log::journal("CAM.PointToPointBuilder").size();
        standin::script_answer("UI_CAM_get_smart_vector", c.answer);
        userSets(c.label, "Specify Vector");
        EXPECT_EQ(journal_log::journal("Builder 1 (" + journal_log::tag(m_ptp)).size(), commits + 1);
        EXPECT_TRUE(standin::calls("CamBuilder::Commit").empty()) << "no commit outside the journal";
        EXPECT_FALSE(m_ptp->GetSkipValidationOnCommit()) << "the flag is back as it was";
        const std::vector<std::string> written = journal_log::journal("CAM.PointToPointBuilder");
        if (c.mode) {
            ASSERT_EQ(written.size(), modes + 1);
            EXPECT_NE(written.back().find(std::string(c.mode) + journal_log::tag(m_ptp) + ", 1)"), std::string::npos)
                << written.back();
        } else {
            EXPECT_EQ(written.size(), modes) << "a cancelled vector changes no mode";
        }
        m_session.reset();
    }
}

} // namespace Velkor::CamUI
