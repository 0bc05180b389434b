/*
 * Clicks the buttons of the area-milling panels that hand over to the host's own dialogs and
 * actions, and checks the host log for the calls each click caused and their order. A test notes
 * the log's length or a counter, scripts the user's answer or a host error if it needs one,
 * clicks, then compares. Scripts must be set before the click that uses them. The state shared
 * throughout is the builder's skip-validation flag, which an action switches on for its commit and
 * must put back however it ends.
 */
#include "drive/SurfaceContourFixture.hxx"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "drive/CamUI_DmAmCornerCtrlCi.hxx"
#include "drive/CamUI_DmAmCutRegionParmsCi.hxx"
#include "drive/CamUI_DmAmCutRegionStartCi.hxx"
#include "drive/CamUI_DmAmMoreParmsCi.hxx"
#include "kernos/Error.hxx"
#include "navis/ScopDialogs.hxx"

namespace Velkor::CamUI {

namespace {

// The calls of the host log named in `names`, in order, with their arguments.
std::vector<std::string> calls_among(const std::set<std::string>& names)
{
    // Searches the whole log, so calls made while the fixture opened the dialog count too;
    // legacy_steps_since() starts at a given entry instead.
    std::vector<std::string> found;
    for (const auto& entry : standin::log())
        if (names.count(entry.call))
            found.push_back(entry.call + "(" + entry.args + ")");
    return found;
}

// Only calls named here show up in the compared steps. A further host call in an action goes
// unnoticed until its name is added.
const std::set<std::string> LegacySteps = {"CamBuilder::SetSkipValidationOnCommit",
                                           "CamBuilder::Commit",
                                           "UI_SCOP__run_sub_dialog",
                                           "UI_SCOP__menu_corner_control",
                                           "SurfaceContourBuilder::Reload",
                                           "UIFW_framework::RebuildDialog",
                                           "UICOMP::refresh_dialog",
                                           "DPM::DisplayCutRegions",
                                           "DPMAM::DisplayStartPoints",
                                           "UI_CAM_get_point"};

// The legacy steps the host logged from entry `before` on, less the calls named `leftOut`.
std::vector<std::string> legacy_steps_since(std::size_t before, const std::string& leftOut = "")
{
    std::vector<std::string> steps;
    for (std::size_t i = before; i < standin::log().size(); ++i)
        if (LegacySteps.count(standin::log()[i].call) && standin::log()[i].call != leftOut)
            steps.push_back(standin::log()[i].call + "(" + standin::log()[i].args + ")");
    return steps;
}

} // namespace

// The host's own sub-dialogs and drive-method actions of the area-milling
// panels: commit without validation, the host call, reload, refresh; and
// validation on commit as it was when the action ends.
class LegacySubDialogTest : public SurfaceContourTest {
protected:
    void SetUp() override
    {
        SurfaceContourTest::SetUp();
        // The drive method, its tool and the start property are all set before open(), so the
        // dialog comes up on the finished state and no test has to refresh it first.
        Velkor::DPM* driveMethod = millAreas(1);
        driveMethod->SetIntParameter(DmAmMoreParmsCi::OfferedItemsParameter, 4);
        driveMethod->SetTool(OM_ask_object_tag(m_param));
        areaMilling()->SetProperty("am_cut_region_start_enum", 0);
        open({106, 107, 108});
    }
    // The text by which the log names the builder, used to put together the expected argument
    // lists.
    std::string builder() const { return standin::describe(m_contour); }
};

TEST_F(LegacySubDialogTest, MoreDriveParametersCommitsRunsTheHostDialogReloadsRebuildsAndValidatesAgain)
{
    // Taken after SetUp, so the steps of opening the dialog stay out of the comparison.
    const std::size_t before = standin::log().size();
    const std::string shown = standin::describe(m_session->dialog());
    click(dialog()->GetAreaMoreParameters()->GetButton());
    // The lists must match exactly: an extra refresh, a second commit or a reload before the
    // host's dialog would each fail. The flag is restored last, after the rebuild.
    EXPECT_EQ(legacy_steps_since(before), (std::vector<std::string>{
                         "CamBuilder::SetSkipValidationOnCommit(" + builder() + ", true)",
                         "CamBuilder::Commit(" + builder() + ", true)",
                         "UI_SCOP__run_sub_dialog(false, \"[111 112 1000]\", 3, false, \"More Drive Parameters\", "
                         "\"Specify More Drive Parameters\")",
                         "SurfaceContourBuilder::Reload(" + builder() + ")",
                         "UIFW_framework::RebuildDialog(" + shown + ")",
                         "CamBuilder::SetSkipValidationOnCommit(" + builder() + ", false)",
                     }));
    EXPECT_FALSE(m_contour->GetSkipValidationOnCommit());
    // Counted after the click, so the one validation expected below is that of Apply. A flag left
    // on true would keep the count unchanged.
    const int validations = m_contour->validations();
    m_session->apply();
    EXPECT_EQ(m_contour->validations(), validations + 1) << "Apply validates the builder again";
}

// "Options" of the cut regions: the host's own dialog writes the operation,
// so the builder takes it up again before the dialog shows it; OK or Cancel.
TEST_F(LegacySubDialogTest, CutRegionOptionsReloadsTheBuilderAfterTheHostsDialog)
{
    const std::string shown = standin::describe(m_session->dialog());
    // -2 is OK and -3 is Cancel. Both must give the same steps, because the reload does not depend
    // on the answer.
    for (int answer : {-2, -3}) {
        SCOPED_TRACE(answer);
        const std::size_t before = standin::log().size();
        standin::script_answer("UI_SCOP__run_sub_dialog", answer);
        click(dialog()->GetAreaCutRegions()->GetOptionsButton());
        // Refreshes are left out of the exact list because the dialog's parts may refresh too; the
        // loop below checks the one that matters.
        EXPECT_EQ(legacy_steps_since(before, "UICOMP::refresh_dialog"), (std::vector<std::string>{
                             "CamBuilder::SetSkipValidationOnCommit(" + builder() + ", true)",
                             "CamBuilder::Commit(" + builder() + ", true)",
                             "UI_SCOP__run_sub_dialog(false, \"[108]\", 1, false, \"Cut Region Options\", "
                             "\"Specify Cut Region Options\")",
                             "SurfaceContourBuilder::Reload(" + builder() + ")",
                             "CamBuilder::SetSkipValidationOnCommit(" + builder() + ", false)",
                         }));
        // The dialog then shows what the builder took up.
        std::size_t reloaded = 0;
        std::size_t refreshed = 0;
        // Keeps the last reload and the last refresh of this very dialog. With a reload at entry
        // 40 and refreshes at 38 and 43, it compares 43 with 40; a refresh at 38 alone would fail,
        // as the dialog would still show the old values.
        for (std::size_t i = before; i < standin::log().size(); ++i) {
            const auto& entry = standin::log()[i];
            if (entry.call == "SurfaceContourBuilder::Reload")
                reloaded = i;
            if (entry.call == "UICOMP::refresh_dialog" && entry.args == shown)
                refreshed = i;
        }
        EXPECT_GT(reloaded, 0u);
        EXPECT_GT(refreshed, reloaded) << "the dialog refreshes after the reload";
    }
}

TEST_F(LegacySubDialogTest, EveryActionLeavesValidationOnCommitAsItFoundIt)
{
    // Gives the start-point and cut-region actions something to work on. The objects are changed
    // behind the dialog, so it has to be updated before a button is clicked.
    areaMillingObject()->SetStartPoints(std::vector<DPM_point_s>{{1, 2, 3}});
    areaMillingObject()->SetPartList(std::vector<OM::tag_t>{OM_ask_object_tag(m_param)});
    dialog()->UpdateDialog();
    // The buttons are functions, looked up at each click: the first action rebuilds the dialog,
    // and a pointer taken beforehand might no longer be valid.
    const struct {
        const char* action;
        std::function<UICOMP*()> button;
        int answer; // the user's answer to the action's dialog, 0: none scripted
    } cases[] = {
        {"More Drive Parameters", [this] { return dialog()->GetAreaMoreParameters()->GetButton(); }, 0},
        {"cut-region options", [this] { return dialog()->GetAreaCutRegions()->GetOptionsButton(); }, 0},
        {"cut-region display", [this] { return dialog()->GetAreaCutRegions()->GetDisplayButton(); }, 0},
        {"add start points", [this] { return dialog()->GetAreaCutRegionStart()->GetAddButton(); }, 0},
        {"reselect, cancelled", [this] { return dialog()->GetAreaCutRegionStart()->GetSelectButton(); }, -3},
        {"reselect", [this] { return dialog()->GetAreaCutRegionStart()->GetSelectButton(); }, -2},
        {"start-point display", [this] { return dialog()->GetAreaCutRegionStart()->GetDisplayButton(); }, 0},
    };
    // Both starting values are needed. With false alone, an action that simply sets the flag to
    // false at its end would pass as one that restores it.
    for (bool skippedBefore : {false, true})
        for (const auto& c : cases) {
            m_contour->SetSkipValidationOnCommit(skippedBefore);
            const int commits = m_contour->commits();
            if (c.answer)
                standin::script_answer("modal", c.answer);
            click(c.button());
            // One commit even when the user cancels, since the commit comes before the action's
            // dialog.
            EXPECT_EQ(m_contour->commits(), commits + 1) << c.action;
            EXPECT_EQ(m_contour->GetSkipValidationOnCommit(), skippedBefore) << c.action;
            // Reselecting can change the start points, so each case begins again with the same
            // single point.
            areaMillingObject()->SetStartPoints(std::vector<DPM_point_s>{{1, 2, 3}});
            m_session->idle();
        }
}

TEST_F(LegacySubDialogTest, AHostErrorOnTheWayLeavesValidationOnToo)
{
    navis::script_scop_error(3520001);
    // The error is raised inside the host's dialog call and must reach the caller, yet the flag
    // has to be put back on the way out. The reload comes after that call, so its count stays 0.
    EXPECT_THROW(click(dialog()->GetAreaMoreParameters()->GetButton()), Error::Exception);
    EXPECT_FALSE(m_contour->GetSkipValidationOnCommit());
    EXPECT_EQ(m_contour->reloads(), 0) << "the action stopped at the host's error";

    // A coded error of a start-point action goes on to the dialog; one without a code ends it quietly.
    for (int code : {3520002, 0}) {
        contora::script_error("DPMAM::DisplayStartPoints", code);
        areaMillingObject()->SetStartPoints(std::vector<DPM_point_s>{{1, 2, 3}});
        dialog()->UpdateDialog();
        // Fetched after UpdateDialog(), so that the click goes to the button as it stands with the
        // start point present.
        UICOMP* display = dialog()->GetAreaCutRegionStart()->GetDisplayButton();
        if (code)
            EXPECT_THROW(click(display), Error::Exception);
        else
            EXPECT_NO_THROW(click(display));
        EXPECT_FALSE(m_contour->GetSkipValidationOnCommit()) << code;
    }
}

TEST_F(LegacySubDialogTest, TheCornersButtonRunsTheCornerMenuOnTheOperation)
{
    // This panel is created by the test and is not taken from the open dialog, so the test
    // initialises it with the builder itself and deletes it at the end.
    auto* corners = create<DmAmCornerCtrlCi>("Velkor::CamUI::DmAmCornerCtrlCi");
    corners->InitCreate(areaMilling());
    ASSERT_NE(corners->GetButton(), nullptr);
    EXPECT_STREQ(corners->GetButton()->ask_label(), "Corners");
    EXPECT_EQ(corners->GetButton()->ask_icon(), "corner_control");
    standin::script_answer("UI_SCOP__menu_corner_control", -3);
    UIFW_events::Deliver(corners->GetButton());
    // The whole log is searched, so this also shows that opening the dialog caused no reload. The
    // menu was answered with Cancel, and the builder is reloaded all the same.
    EXPECT_EQ(calls_among({"UI_SCOP__menu_corner_control", "SurfaceContourBuilder::Reload"}),
              (std::vector<std::string>{"UI_SCOP__menu_corner_control(false)",
                                        "SurfaceContourBuilder::Reload(" + builder() + ")"}));
    EXPECT_FALSE(m_contour->GetSkipValidationOnCommit());
    OM_delete_object(corners);
}

} // namespace Velkor::CamUI
