#include "operations/PlanarFamilyFixture.hxx"

#include <algorithm>
#include <string>
#include <vector>

#include "artisan/CutLevel.hxx"
#include "artisan/CutPattern.hxx"
#include "artisan/MillCutParts.hxx"
#include "artisan/MillingPanelBuilders.hxx"
#include "artisan/PlanarMillingParts.hxx"
#include "artisan/PropertyReads.hxx"
#include "cutting/CamUI_BndCutDirCi.hxx"
#include "frameset/Oracle.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"
#include "machina/FeatureMillingQueries.hxx"
#include "machina/Geometry.hxx"
#include "machina/PlanarQueries.hxx"
#include "milldlg/Generate.hxx"
#include "operations/CamUI_Engraving.hxx"
#include "operations/CamUI_PlanarMilling.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* PlanarMillingDialog = "Velkor::CamUI::PlanarMilling";

} // namespace

class PlanarMillingTest : public PlanarFamilyTest {
protected:
    void SetUp() override
    {
        PlanarFamilyTest::SetUp();
        m_planar = useOperation<CamBuilder::PlanarMillingBuilder>("Velkor::PMOP_pm", "Velkor::CamBuilder::PlanarMillingBuilder");
    }

    PlanarMilling* openPlanar(ItemList& list) { return openAs<PlanarMilling>(list, PlanarMillingDialog); }

    CamBuilder::PlanarMillingBuilder* m_planar = nullptr;
};

// Only the operation's "Cut Levels" list may show a held choice it does not
// offer (optimized levels): the host's check compares "Cut Depth", bound to
// the same property, as any other list.
TEST_F(PlanarMillingTest, TheHostsCheckLetsOnlyCutLevelsShowAHeldChoiceItDoesNotOffer)
{
    m_planar->GetCutLevelPlanar()->SetProperty("cut_level_type", 1);
    m_planar->GetCutLevel()->SetProperty("cut_level_type", 1);
    ItemList list{{24, ""}, {52, ""}};
    PlanarMilling* shown = openPlanar(list);
    ASSERT_FALSE(shown->GetCutLevelType()->offers(1));
    EXPECT_EQ(shown->GetCutLevelType()->ask_value(), 1);
    oracle::set_reporter(nullptr);
    oracle::check(shown, "then");
    EXPECT_TRUE(oracle::findings().empty());
    // Were "Cut Depth" to withdraw the choice it shows, it would be found.
    shown->GetDepthCut()->set_option_visibility(1, false);
    oracle::check(shown, "then");
    ASSERT_EQ(oracle::findings().size(), 1u);
    EXPECT_NE(oracle::findings()[0].text().find("\"Cut Depth\" shows \"Floor Only\" (1), a choice it no longer offers"),
              std::string::npos)
        << oracle::findings()[0].text();
}

// A short main list whose groups bear the titles of the "Cut Levels"
// sub-dialog keeps them: only the sub-dialog itself shows its groups by the
// cut level type, and only there the type goes without its own label.
TEST_F(PlanarMillingTest, TheCutLevelsSubDialogIsKnownByWhatRunsItNotByItsLength)
{
    m_planar->GetCutLevelPlanar()->SetProperty("cut_level_type", 3);
    ItemList list{{1017, "Depth Per Cut"}, {25, ""}, {1018, ""}, {1017, "Critical Depths"}, {30, ""}, {1018, ""},
                  {24, "Type"},           {54, ""}};
    PlanarMilling* shown = openPlanar(list);
    EXPECT_FALSE(shown->IsCutLevelsSubDialog());
    EXPECT_STREQ(shown->GetDepthCut()->ask_label(), "Cut Depth");
    for (const char* group : {"Depth Per Cut", "Critical Depths"}) {
        const frameset::Node* node = shownLabelled(m_session->tree().tree(), group);
        ASSERT_NE(node, nullptr) << group;
        EXPECT_TRUE(node->component->is_visible()) << group << " is the user's own group here";
    }

    SubDialogSeen levels = seeSubDialog([&] { EXPECT_TRUE(press("Cut Levels")); });
    ASSERT_TRUE(levels.opened);
    EXPECT_EQ(levels.title, "Cut Levels");
    EXPECT_EQ(levels.helpContext, "UI_CAM_DEPTHCUT");
    EXPECT_EQ(levels.codes.size(), 19u);
    EXPECT_EQ(levels.titleOf(24), "Type");
    // Type 3 ("Critical Depths") hides "Depth Per Cut" and "Critical Depths" in the sub-dialog.
    EXPECT_EQ(levels.tree.find("\"Cut Depth\""), std::string::npos) << levels.tree;
    for (const char* hidden : {"Depth Per Cut", "Critical Depths"})
        EXPECT_NE(levels.tree.find(std::string("\"") + hidden + "\" [hidden]"), std::string::npos)
            << hidden << "\n"
            << levels.tree;
    for (const char* kept : {"Top of Cut Levels", "Last Cut Level", "Tool Shank Clearance"})
        EXPECT_EQ(levels.tree.find(std::string("\"") + kept + "\" [hidden]"), std::string::npos) << kept;
}

TEST_F(PlanarMillingTest, TheCutLevelTypeShowsTheDepthsItUses)
{
    struct Case {
        int type;
        std::vector<int> shown;
    };
    const Case cases[] = {{0, {25, 26, 27, 28, 29, 30}}, {1, {}},         {2, {}},
                          {3, {27, 28, 29}},             {4, {25, 29, 30}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        m_session.reset();
        m_planar->GetCutLevelPlanar()->SetProperty("cut_level_type", c.type);
        ItemList list{{24, ""}, {25, ""}, {26, ""}, {27, ""}, {28, ""}, {29, ""}, {30, ""}};
        PlanarMilling* shown = openPlanar(list);
        for (int code = 25; code <= 30; ++code) {
            Velkor::UICOMP** components = nullptr;
            int count = 0;
            shown->GetComponents(code, 0, &components, &count);
            ASSERT_EQ(count, 1);
            const bool expected = std::find(c.shown.begin(), c.shown.end(), code) != c.shown.end();
            EXPECT_EQ(components[0]->is_visible(), expected) << code;
            SM_free(components);
        }
    }
}

TEST_F(PlanarMillingTest, TheDrivePointIsChosenThroughTheJournal)
{
    ItemList list{{4201, ""}};
    EXPECT_EQ(openPlanar(list)->GetDrivePoint()->ask_choices(), std::vector<std::string>{"##182None"});

    m_session.reset();
    m_planar->SetDrivePoints({"Tool Tip", "Tool Center", "Contact"});
    m_planar->SetDrivePoint(1);
    PlanarMilling* shown = openPlanar(list);
    Velkor::UICOMP_enum* drivePoint = shown->GetDrivePoint();
    EXPECT_EQ(drivePoint->ask_choices().size(), 3u);
    EXPECT_EQ(drivePoint->ask_value(), 1);
    std::string problem;
    ASSERT_TRUE(frameset::user_sets(drivePoint, "Contact", problem)) << problem;
    m_session->deliver(drivePoint);
    EXPECT_EQ(standin::count("JAM:CAM.PlanarMillingBuilder 4"), 1u);
    EXPECT_EQ(m_planar->GetDrivePoint(), 2);
}

// A drive point or trim the host refuses or raises on leaves its choice
// showing what the builder holds: a refusal is told once, a raise passes on.
TEST_F(PlanarMillingTest, ADrivePointOrTrimTheHostDoesNotTakeShowsWhatTheBuilderHolds)
{
    struct Case {
        const char* interface;
        int operation;
        scribe::Refusal how;
    };
    const Case cases[] = {{"CAM.PlanarMillingBuilder", 4, scribe::Refusal::Answer},
                          {"CAM.PlanarMillingBuilder", 4, scribe::Refusal::Raise},
                          {"CAM.MillCutParameters", 28, scribe::Refusal::Answer},
                          {"CAM.MillCutParameters", 28, scribe::Refusal::Raise}};
    ItemList list{{4201, ""}, {31, ""}};
    for (const Case& c : cases) {
        const bool raised = c.how == scribe::Refusal::Raise;
        SCOPED_TRACE(std::string(c.interface) + (raised ? " raised" : " refused"));
        m_planar->SetDrivePoints({"Tool Tip", "Contact"});
        m_planar->SetDrivePoint(0);
        PlanarMilling* planar = openPlanar(list);
        Velkor::UICOMP_enum* choice = c.operation == 4 ? planar->GetDrivePoint() : planar->GetTrimBy();
        const std::size_t reported = standin::calls("UIFW::error").size();
        scribe::refuse(c.interface, c.operation, 3520031, 1, c.how);
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(choice, c.operation == 4 ? "Contact" : "Exterior Edges", problem)) << problem;
        if (raised)
            EXPECT_ANY_THROW(m_session->deliver(choice));
        else
            m_session->deliver(choice);
        EXPECT_EQ(m_planar->GetDrivePoint(), 0);
        EXPECT_EQ(CamBuilder::IntProperty(*m_planar->GetMillCutParameters(), "trim_by", 0), 0);
        EXPECT_EQ(choice->ask_value(), 0);
        EXPECT_EQ(standin::calls("UIFW::error").size(), reported + (raised ? 0 : 1));
        m_session.reset();
    }
}

// A 2D single profile offers the mixed cut direction only with cut level
// types that allow it; where it does not, and for a profile drive point, a
// stored mixed direction becomes climb. Planar milling that is no profile
// never offers it, but keeps what the builder holds.
TEST_F(PlanarMillingTest, ProfilesWithdrawTheMixedCutDirectionWhereTheirCutLevelsForbidIt)
{
    struct Case {
        int profile;
        int cutLevelType;
        bool offered;
        bool kept;
    };
    for (const Case& c : {Case{2, 0, true, true}, Case{2, 1, false, false}, Case{2, 2, false, false},
                          Case{1, 0, false, false}, Case{0, 1, false, true}}) {
        SCOPED_TRACE(std::to_string(c.profile) + "/" + std::to_string(c.cutLevelType));
        m_session.reset();
        machina::set_planar_profile(m_param, c.profile);
        m_planar->GetCutLevelPlanar()->SetProperty("cut_level_type", c.cutLevelType);
        m_planar->GetMillCutParameters()->GetCutDirection()->SetValue(4);
        ItemList list{{3004, ""}};
        PlanarMilling* shown = openPlanar(list);
        Velkor::UICOMP_enum* direction = shown->GetBndCutDir()->GetCutDirectionComp();
        EXPECT_EQ(direction->offers(4), c.offered);
        EXPECT_EQ(m_planar->GetMillCutParameters()->GetCutDirection()->GetValue(), c.kept ? 4 : 0);
        EXPECT_EQ(direction->ask_value(), c.kept ? 4 : 0);
    }
}

// The profile rules act on what the dialog places: a profile drive point
// cuts no floor stock, and the merge distance belongs to profiles that use
// the in-process workpiece 4 or 5.
TEST_F(PlanarMillingTest, ProfileRulesShowTheFloorStockAndTheMergeDistanceWhereTheyApply)
{
    struct Case {
        int profile; // 0 none, 1 profile drive point, 2 2D single profile, 3 3D curve profile
        int pattern;
        int ipwUsage;
        int floorStock;    // as the dialog shows it: 1 shown, 0 hidden
        int mergeDistance;
    };
    const Case cases[] = {
        {0, 1, 4, 1, 0}, {0, 7, 4, 1, 1}, {0, 7, 1, 1, 0}, {1, 7, 5, 0, 0},
        {2, 1, 5, 1, 1}, {2, 1, 3, 1, 0}, {3, 1, 4, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.profile) + "/" + std::to_string(c.pattern) + "/" + std::to_string(c.ipwUsage));
        m_session.reset();
        machina::set_3d_curve_profile(m_param, c.profile == 3);
        machina::set_planar_profile(m_param, c.profile == 3 ? 0 : c.profile);
        m_planar->GetCutPatternBuilder()->SetCutPattern(c.pattern);
        m_planar->GetMillCutParameters()->SetProperty("ipw_geometry_usage", c.ipwUsage);
        ItemList list{{19, ""}, {4080, ""}};
        openPlanar(list);
        EXPECT_EQ(itemState(19), c.floorStock);
        EXPECT_EQ(itemState(4080), c.mergeDistance);
    }
}

// The cutting list follows the kind of the operation: its record count and pages.
TEST_F(PlanarMillingTest, TheCuttingListFollowsTheProfileKind)
{
    struct Case {
        int profile; // 0 none (the standard list, cut method 0), 1 profile drive point, 2 2D single
                     // profile, 3 3D curve profile
        bool shankClearance;
        std::size_t records;
        std::vector<std::string> pages;
    };
    const Case cases[] = {
        {0, false, 104, {"Strategy", "##62Stock", "Corners", "Connections", "Containment", "More"}},
        {0, true, 106, {"Strategy", "##62Stock", "Corners", "Connections", "Containment", "More"}},
        {1, false, 50, {"Strategy", "##64Stock", "Corners", "Connections"}},
        {2, false, 77, {"Strategy", "##64Stock", "Corners", "Connections", "Containment", "More"}},
        {2, true, 79, {"Strategy", "##64Stock", "Corners", "Connections", "Containment", "More"}},
        {3, false, 73, {"Strategy", "Multiple Passes", "##66Stock", "Corners", "Connections", "Containment", "More"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records);
        standin::reset();
        m_session.reset();
        m_planar->GetCutPatternBuilder()->SetCutMethod(0);
        if (c.profile == 3)
            machina::set_3d_curve_profile(m_param, true);
        else
            machina::set_planar_profile(m_param, c.profile);
        machina::set_planar_answer("CAM_env_shank_neck_clearance", c.shankClearance);
        ItemList list{{16, ""}};
        openPlanar(list);
        SubDialogSeen cutting = seeSubDialog([&] { EXPECT_TRUE(press("Cutting Parameters")); });
        ASSERT_TRUE(cutting.opened);
        EXPECT_EQ(cutting.helpContext, "UI_CAM_PMPM_CUTTING");
        EXPECT_EQ(cutting.codes.size(), c.records);
        std::vector<std::string> pages;
        for (std::size_t i = 0; i < cutting.codes.size(); ++i)
            if (cutting.codes[i] == 1010)
                pages.push_back(cutting.titles[i]);
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(cutting.count(20), c.profile == 1 || c.profile == 3 ? 0 : 1)
            << "neither a profile drive point nor a 3D curve profile has the undercut group";
    }
}

TEST_F(PlanarMillingTest, EngravingPlacesNothingForItsEmptyItemAndCutsWithThirtyRecords)
{
    ItemList list{{-4711, ""}, {4201, ""}, {16, ""}};
    auto* shown = openAs<Engraving>(list, "Velkor::CamUI::Engraving");
    EXPECT_EQ(shown->GetComponentCount(-4711), 0);
    EXPECT_EQ(shown->GetComponentCount(4201), 1);
    SubDialogSeen cutting = seeSubDialog([&] { EXPECT_TRUE(press("Cutting Parameters")); });
    EXPECT_EQ(cutting.helpContext, "UI_CAM_PME_CUTTING");
    const std::vector<int> expected = {1010, 1020, 1017, 17,   1018, 1017, 22,   1018, 1017, 4176,
                                       1018, 1015, 1011, 1010, 1020, 1017, 19,   1018, 1017, 18,
                                       1018, 1015, 1011, 1010, 1020, 1017, 4021, 1018, 1015, 1011};
    EXPECT_EQ(cutting.codes, expected);
}

// The milling layer opens the feeds dialog for the button; engraving's own
// feeds dialog is the milling layer's, so one press opens it once.
TEST_F(PlanarMillingTest, EngravingOpensTheFeedsDialogOncePerPress)
{
    frameset::offer_dialog("Velkor::CamUI::Feeds");
    auto* feeds = host_create<CamBuilder::FeedsBaseBuilder>("Velkor::CamBuilder::FeedsBaseBuilder");
    m_planar->SetFeedsBuilder(feeds);
    ItemList list{{2001, ""}};
    openAs<Engraving>(list, "Velkor::CamUI::Engraving");
    const std::size_t earlier = standin::count("UIFW_edit_command");
    ASSERT_TRUE(press("Feeds and Speeds"));
    EXPECT_EQ(standin::count("UIFW_edit_command"), earlier + 1);
    EXPECT_TRUE(feeds->IsModified());
    m_session.reset();
    OM_delete_object(feeds);
}

} // namespace Velkor::CamUI
