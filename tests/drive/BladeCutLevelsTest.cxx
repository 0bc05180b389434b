/*
 * Opens the blade cut levels dialog on the cut levels of a surface-contour builder and checks the
 * levels it computes and draws. Settings are normally written to the builder before the dialog
 * opens, since the dialog reads them from there. DisplayCutLevels then turns them into a range and
 * a depth per cut, which the tests read from the recorded host calls. The remaining tests cover
 * the fields shown for a mode, the messages for missing geometry and the redraw after an edit.
 */
#include "HostFixture.hxx"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "artisan/BladeToolAxisBuilders.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "contora/DriveMethod.hxx"
#include "drive/CamUI_BladeCutLevels.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "machina/Param.hxx"
#include "machina/PlanarQueries.hxx"
#include "pathcalc/BladeToolKit.hxx"

namespace Velkor::CamUI {

namespace BCT = Velkor::CamBuilder;

// The blade cut levels dialog opened by class name on the surface-contour
// builder's cut levels, over a blade whose span is 10 along +Z.
class BladeCutLevelsTest : public HostTest {
protected:
    // The order matters: the host comes up first, the builder needs the operation it is attached
    // to, and drive() uses both. Code 130 with one blade and one hub is a complete geometry, so a
    // test only has to take away what it wants missing.
    void SetUp() override
    {
        HostTest::SetUp();
        m_param = host_create<Velkor::PARAM>("Velkor::SCOPR");
        m_param->SetName("BLADE_ROUGH_1");
        m_param->SetTypeName("BLADE_ROUGH");
        m_contour = host_create<BCT::SurfaceContourBuilder>("Velkor::CamBuilder::SurfaceContourBuilder");
        m_contour->SetParamObject(m_param);
        drive(130);
        pathcalc::set_blade_geometry(m_param, {"BLADE"}, {"HUB"});
    }

    // Undone in reverse: the dialog goes before the builder whose cut levels it shows, the builder
    // before the operation it refers to, and the host last.
    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_contour);
        OM_delete_object(m_param);
        HostTest::TearDown();
    }

    // Sets the method on the builder and on the operation together, so that the two never
    // disagree.
    void drive(int code)
    {
        m_contour->SetDriveMethodType(code);
        contora::set_drive_method(m_param, code, true);
    }

    BCT::BladeCutLevels* levels() const { return m_contour->GetCutLevels(); }

    // The cast relies on the class name passed to the session. The new session is built before the
    // assignment destroys the old one, so loops reset m_session first to avoid two dialogs on the
    // same levels.
    BladeCutLevels* open()
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::BladeCutLevels", levels());
        return static_cast<BladeCutLevels*>(m_session->dialog());
    }

    // The levels the last display drew, as heights from the top, and the depth it was made with.
    static std::string drawn() { return standin::calls("UI_CLV_display_all_levels").back().result; }
    // Like drawn(), it reads the last recorded call, so a display must have happened before it is
    // asked; back() on an empty record is undefined.
    static std::string range() { return standin::calls("CLV_set_range").back().args; }
    // The error messages shown after the first `skipped`.
    static std::vector<std::string> errors(std::size_t skipped = 0)
    {
        std::vector<std::string> shown;
        for (const auto& call : standin::calls("UIFW::ShowError"))
            shown.push_back(call.args);
        // The skip count is capped at the number of messages, so asking to skip more than there
        // are gives an empty list instead of running past the end.
        shown.erase(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(std::min(skipped, shown.size())));
        return shown;
    }

    // Created in SetUp and deleted by TearDown; the builder below keeps referring to it in
    // between.
    Velkor::PARAM* m_param = nullptr;
    BCT::SurfaceContourBuilder* m_contour = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(BladeCutLevelsTest, OffsetsFromTheHubStopAfterTheCutsThatFitTheSpan)
{
    // Offsets of 2 are counted up from the hub at 0. Three cuts reach 6, giving "6 4 2 0". Six
    // cuts would need 12, but the span is 10, so the levels stop at 10 after five steps.
    const struct {
        int cuts;
        std::string range;
        std::string levels;
    } cases[] = {{3, "6, 0", "6 4 2 0"}, {6, "10, 0", "10 8 6 4 2 0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cuts);
        levels()->SetProperty("depth_mode", 0);
        levels()->SetProperty("range_depth", 1);
        levels()->SetProperty("number_of_cuts", c.cuts);
        levels()->GetDistance()->SetValue(2.0);
        BladeCutLevels* dialog = open();
        // Without computed geometry there would be no levels to draw, and the recorded calls read
        // below could be missing.
        ASSERT_TRUE(dialog->IsCutLevelGeometryComputed());
        dialog->DisplayCutLevels();
        EXPECT_EQ(range(), c.range);
        EXPECT_EQ(drawn(), c.levels);
        m_session.reset();
    }
}

TEST_F(BladeCutLevelsTest, APercentOfTheToolIsTheDepthPerCut)
{
    machina::set_tool_diameter(10.0);
    levels()->GetDistance()->SetValue(50.0);
    levels()->GetDistance()->SetUnit(BCT::InheritableToolDepBuilder::PercentTool);
    open()->DisplayCutLevels();
    // 50 percent of a tool diameter of 10 is 5. The compared prefix is 18 characters long and
    // includes the comma after the 5, so a depth of 50 or 5.5 would not pass.
    EXPECT_EQ(standin::calls("CLV_create").back().args.substr(0, 18), "false, 1, 0, 0, 5,");
}

// Start 80 and end 20 on a span of 10 leave heights 2 and 8, hence the range "2, 8". Three cuts
// make the step (2 - 8) / 3 = -2. The wrong order is reported, but the levels are still made.
TEST_F(BladeCutLevelsTest, InterpolatedLevelsAreEqualStepsBetweenStartAndEndEvenReversed)
{
    levels()->SetProperty("depth_mode", 3);
    levels()->SetProperty("range_depth", 1);
    levels()->SetProperty("number_of_cuts", 3);
    levels()->SetProperty("start_percent", 80.0);
    levels()->SetProperty("end_percent", 20.0);
    BladeCutLevels* dialog = open();
    EXPECT_FALSE(dialog->GetDepthPerCut()->ask_visibility());
    EXPECT_FALSE(dialog->GetDistance()->ask_visibility());
    EXPECT_FALSE(dialog->GetScallopDistance()->ask_visibility());
    EXPECT_TRUE(dialog->GetStartPercent()->ask_visibility());
    EXPECT_TRUE(dialog->GetNumberOfCuts()->ask_visibility());
    // Counted after opening, so that only the message raised by the display itself is compared.
    const std::size_t before = errors().size();
    dialog->DisplayCutLevels();
    EXPECT_EQ(errors(before), std::vector<std::string>{"\"End value must be greater than start value.\""});
    EXPECT_EQ(range(), "2, 8");
    EXPECT_EQ(standin::calls("CLV_create").back().args.substr(0, 19), "false, 1, 0, 0, -2,");
}

// "Scallop" shows the scallop height and hides "Distance": the stepover
// comes from the height the user sees.
TEST_F(BladeCutLevelsTest, ScallopConvertsTheScallopHeight)
{
    machina::set_tool_diameter(10.0);
    levels()->SetProperty("depth_per_cut", 1);
    // The distance of 3 is a decoy: it is hidden in this mode, and its value must not find its way
    // into the depth per cut.
    levels()->GetDistance()->SetValue(3.0);
    levels()->GetScallopDistance()->SetValue(0.5);
    BladeCutLevels* dialog = open();
    EXPECT_FALSE(dialog->GetDistance()->ask_visibility());
    EXPECT_TRUE(dialog->GetScallopDistance()->ask_visibility());
    dialog->DisplayCutLevels();
    const auto stepover = standin::calls("TOOL_get_stepover_on_plane").back();
    // Takes the text after the last separator, which is the final argument of the call: the
    // scallop height of 0.5.
    EXPECT_EQ(stepover.args.substr(stepover.args.rfind(", ") + 2), "0.5");
    EXPECT_EQ(standin::calls("CLV_create").back().args.substr(0, 18), "false, 1, 0, 0, 2,");
}

TEST_F(BladeCutLevelsTest, BladeFinishShowsAndStoresOffsetsFromTheHubForOneFromTheShroud)
{
    drive(150);
    // Mode 1 is not available for blade finish. Opening the dialog replaces it with 0 in the
    // builder as well as on screen, so merely opening it changes stored data here.
    levels()->SetProperty("depth_mode", 1);
    BladeCutLevels* dialog = open();
    EXPECT_EQ(dialog->GetDepthMode()->ask_value(), 0);
    EXPECT_FALSE(dialog->GetDepthMode()->offers(1));
    EXPECT_FALSE(dialog->GetDepthMode()->offers(2));
    EXPECT_EQ(levels()->GetDepthMode(), 0);
}

TEST_F(BladeCutLevelsTest, MissingGeometryIsExplainedAndNothingIsDrawn)
{
    // Each row lacks one thing. In the third the blade and hub are present, but the geometry to
    // finish is 2, which calls for a splitter that was never selected.
    const struct {
        std::vector<std::string> blades, hubs;
        int finish;
        std::string message;
    } cases[] = {
        {{}, {"HUB"}, 0, "\"No Blade has been selected. \nRespecify Geometry to Finish.\""},
        {{"BLADE"}, {}, 0, "\"No hub has been selected.\""},
        {{"BLADE"}, {"HUB"}, 2, "\"No splitter has been selected.\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        pathcalc::set_blade_geometry(m_param, c.blades, c.hubs);
        levels()->SetProperty("geometry_to_finish", c.finish);
        // The messages of earlier rows stay on record, so each row compares only what its own
        // opening adds.
        const std::size_t before = errors().size();
        BladeCutLevels* dialog = open();
        EXPECT_FALSE(dialog->IsCutLevelGeometryComputed());
        EXPECT_EQ(errors(before), std::vector<std::string>{c.message});
        // An absolute zero, not a difference: none of the rows may draw anything, and no other
        // display precedes them in this test.
        EXPECT_EQ(standin::count("UI_CLV_display_all_levels"), 0u);
        m_session.reset();
    }
}

TEST_F(BladeCutLevelsTest, AChangedDepthModeShowsItsFieldsAndRedrawsTheLevels)
{
    levels()->GetDistance()->SetValue(2.0);
    BladeCutLevels* dialog = open();
    const std::size_t before = standin::count("UI_CLV_display_all_levels");
    EXPECT_FALSE(dialog->GetStartPercent()->ask_visibility());
    std::string problem;
    // This writes the value only. The dialog reacts when the change is delivered to it in the next
    // step, which is where the fields switch and the redraw happens.
    ASSERT_TRUE(frameset::user_sets(dialog->GetDepthMode(), "3", problem)) << problem;
    m_session->deliver(dialog->GetDepthMode());
    EXPECT_EQ(levels()->GetDepthMode(), 3);
    EXPECT_TRUE(dialog->GetStartPercent()->ask_visibility());
    EXPECT_TRUE(dialog->GetEndPercent()->ask_visibility());
    // Exactly one more drawing: a mode change must redraw the levels, but not once for each field
    // it shows or hides.
    EXPECT_EQ(standin::count("UI_CLV_display_all_levels"), before + 1);
}

} // namespace Velkor::CamUI
