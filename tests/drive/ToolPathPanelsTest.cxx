#include "drive/SurfaceContourFixture.hxx"

#include "Probes.hxx"
#include "artisan/DmTpBuilder.hxx"
#include "drive/CamUI_DmTpMotionTypeCi.hxx"
#include "drive/CamUI_DmTpToolpathCi.hxx"
#include "frameset/ListBox.hxx"
#include "frameset/Session.hxx"
#include "pathcalc/Clsf.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

// The tool-path drive method's "Tool Paths in CLSF" (item 76) and "Motion
// Types by Feed Rate" (item 77) in the surface-contour dialog.
class ToolPathPanelsTest : public SurfaceContourTest {
protected:
    void SetUp() override
    {
        SurfaceContourTest::SetUp();
        m_contour->SetDriveMethodType(50);
        // Taken from the contour builder after the drive method type is set; the fixture only
        // borrows the pointer and does not delete it.
        m_toolPath = m_contour->GetDmTpBuilder();
    }

    // A file of three tool paths whose second is this operation.
    void fileWithOwnPath()
    {
        // The own path sits at index 1, so FINISH is entry 2 of the builder but row 1 of the
        // dialog's list. Both 0.0005 and 0.0 appear as "RAPID" in the feed list.
        m_toolPath->AddToolPath("ROUGH", {250.0f, 0.0005f});
        m_toolPath->AddToolPath("CONTOUR_AREA_1", {100.0f});
        m_toolPath->AddToolPath("FINISH", {120.0f, 0.0f, 80.0f});
    }

    // Fetched through the dialog on each call instead of being stored, because a test that reopens
    // the dialog would otherwise keep a pointer into the old one.
    Velkor::UICOMP_list_box* paths() const { return dialog()->GetToolPaths()->GetToolPathList(); }
    Velkor::UICOMP_list_box* feeds() const { return dialog()->GetMotionTypes()->GetFeedList(); }

    // The user selects `rows` of `list`; the host delivers the change to the dialog.
    void choose(Velkor::UICOMP_list_box* list, const std::vector<int>& rows)
    {
        // A fatal assertion leaves only this helper: if the selection is refused, idle() is
        // skipped but the calling test runs on.
        ASSERT_TRUE(list->user_select(rows));
        m_session->idle();
    }

    Velkor::CamBuilder::DmTpBuilder* m_toolPath = nullptr;
};

TEST_F(ToolPathPanelsTest, TheOperationsOwnPathIsLeftOutAndTheOneAfterItIsChosenAndReselected)
{
    fileWithOwnPath();
    open({76, 77});
    EXPECT_EQ(paths()->ask_items(), (std::vector<std::string>{"ROUGH", "FINISH"}));
    // The place of the operation's own entry in the builder's list, -1 if it has none. Rows from
    // this place on stand one lower than their builder entries.
    EXPECT_EQ(dialog()->GetToolPaths()->GetSelfItem(), 1);
    EXPECT_EQ(reachable("Replay"), nullptr) << "nothing chosen yet";

    choose(paths(), {1});
    // The builder keeps the place in its own list, the operation's entry counted.
    EXPECT_EQ(m_toolPath->GetSelPosition(), 2);
    ASSERT_NE(m_toolPath->GetPath(), nullptr);
    EXPECT_EQ(m_toolPath->GetPath()->name, "FINISH");
    EXPECT_EQ(standin::calls("JAM:CAM.DmTpBuilder 2").back().args.find("\"FINISH\"") != std::string::npos, true);
    // The feeds of the chosen path are listed at once.
    EXPECT_EQ(feeds()->ask_items(), (std::vector<std::string>{"120.000000", "RAPID", "80.000000"}));

    // Opened again, the dialog shows the same path chosen.
    m_session.reset();
    // The builder outlives the session, so its position 2 has to be turned back into row 1 here.
    open({76, 77});
    EXPECT_EQ(paths()->ask_selected(), std::vector<int>{1});
}

TEST_F(ToolPathPanelsTest, ARefusedChoiceIsReportedOnceAndTheListShowsThePathTheBuilderKept)
{
    fileWithOwnPath();
    // Name and position are both set before the refusal is scripted, so there is an earlier choice
    // to fall back to.
    m_toolPath->ChooseToolPath("ROUGH");
    m_toolPath->SetSelPosition(0);
    scribe::refuse("CAM.DmTpBuilder", CamBuilder::DmTpBuilder::ChooseToolPathOperation, 7);
    open({76, 77});
    ASSERT_EQ(paths()->ask_selected(), std::vector<int>{0});

    choose(paths(), {1});
    // One call and one error: putting the old row back must not send a further choice.
    EXPECT_EQ(standin::count("JAM:CAM.DmTpBuilder 2"), 1u);
    ASSERT_EQ(standin::count("UIFW::error"), 1u);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error")[0]), "7, \"\", 0");
    ASSERT_NE(m_toolPath->GetPath(), nullptr);
    EXPECT_EQ(m_toolPath->GetPath()->name, "ROUGH");
    EXPECT_EQ(m_toolPath->GetSelPosition(), 0);
    EXPECT_EQ(paths()->ask_selected(), std::vector<int>{0});
    EXPECT_EQ(feeds()->ask_items(), (std::vector<std::string>{"250.000000", "RAPID"}));
}

TEST_F(ToolPathPanelsTest, ReplayAndListReachTheSelectedPathOnly)
{
    fileWithOwnPath();
    open({76});
    choose(paths(), {1});
    // Entry 1 of the builder is the operation's own path, so a row used as an index without the
    // shift would send CONTOUR_AREA_1 here.
    ASSERT_TRUE(press("Replay"));
    ASSERT_TRUE(press("List"));
    ASSERT_EQ(standin::count("UI_CLSF_display_path"), 1u);
    EXPECT_EQ(standin::calls("UI_CLSF_display_path")[0].args, "\"\", \"FINISH\"");
    ASSERT_EQ(standin::count("UI_CLSF_list_path"), 1u);
    EXPECT_EQ(standin::calls("UI_CLSF_list_path")[0].args, "\"\", \"FINISH\"");
}

TEST_F(ToolPathPanelsTest, WithoutTheOperationsEntryThePlacesAreTheIndexes)
{
    m_toolPath->AddToolPath("ROUGH", {250.0f});
    m_toolPath->AddToolPath("FINISH", {120.0f});
    open({76});
    EXPECT_EQ(dialog()->GetToolPaths()->GetSelfItem(), -1);
    choose(paths(), {0});
    EXPECT_EQ(m_toolPath->GetSelPosition(), 0);
    EXPECT_EQ(m_toolPath->GetPath()->name, "ROUGH");
}

TEST_F(ToolPathPanelsTest, FeedRatesListAsTheyAreFormattedAndRapidsByName)
{
    fileWithOwnPath();
    m_toolPath->ChooseToolPath("ROUGH");
    open({77});
    EXPECT_EQ(feeds()->ask_items(), (std::vector<std::string>{"250.000000", "RAPID"}));
    EXPECT_EQ(reachable("List"), nullptr) << "no feed chosen";
    ASSERT_TRUE(press("Select All"));
    EXPECT_EQ(feeds()->ask_selected(), (std::vector<int>{0, 1}));
    // The table leads with its count: 2, then the two feeds. The rapid keeps its value 0.0005
    // although its row reads "RAPID".
    EXPECT_EQ(m_toolPath->SelectedFeedTable(), (std::vector<float>{2.0f, 250.0f, 0.0005f}));
    EXPECT_EQ(m_toolPath->ChosenFeeds(), (std::vector<float>{250.0f, 0.0005f}));

    // A new selection replaces the earlier one as a whole, so 250 is gone from the builder.
    choose(feeds(), {1});
    EXPECT_EQ(m_toolPath->ChosenFeeds(), (std::vector<float>{0.0005f}));
    EXPECT_NE(reachable("List"), nullptr);

    // Deselecting every feed clears the builder's choice and greys out "List".
    choose(feeds(), {});
    EXPECT_TRUE(m_toolPath->ChosenFeeds().empty());
    EXPECT_EQ(reachable("List"), nullptr);
}

TEST_F(ToolPathPanelsTest, ListRunsTheLegacyListingOfThePath)
{
    fileWithOwnPath();
    m_toolPath->ChooseToolPath("FINISH");
    m_toolPath->ChooseFeeds({80.0f});
    open({77});
    EXPECT_EQ(feeds()->ask_selected(), std::vector<int>{2});
    ASSERT_TRUE(press("List"));
    std::vector<std::string> sequence;
    // The whole log is walked because the order between different routines matters; calls to other
    // routines are passed over.
    for (const standin::LogEntry& entry : standin::log())
        for (const char* routine : {"ed02", "g510", "ed15", "ed09", "um2012", "g511", "ed03"})
            if (entry.call == routine)
                sequence.push_back(entry.call + "(" + entry.args + ")");
    EXPECT_EQ(sequence, (std::vector<std::string>{"ed02(1)", "g510(1)", "ed15(1)", "ed09(1)",
                                                  "um2012(1, \"FINISH\")", "g511(1)", "ed03(1)"}));

    // A listing the host does not open stops at once.
    standin::reset();
    pathcalc::script_motion_listing(0, 0);
    ASSERT_TRUE(press("List"));
    // The log was emptied before this press, so ed02 is tried once again and g510, the next step
    // of the sequence, is not reached.
    EXPECT_EQ(standin::count("ed02"), 1u);
    EXPECT_EQ(standin::count("g510"), 0u);
}

} // namespace Velkor::CamUI
