#include <filesystem>
#include <string>
#include <vector>

#include "HostFixture.hxx"

#include "artisan/AnalyzeTool.hxx"
#include "artisan/OperationBuilder.hxx"
#include "forma/Commands.hxx"
#include "frameset/Dialog.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Help.hxx"
#include "machina/Operation.hxx"
#include "machina/ParamValues.hxx"
#include "machina/PauseDataObject.hxx"
#include "navis/DataObject.hxx"
#include "operations/CamUI_PathOptions.hxx"
#include "operations/CamUI_Pause.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

using Velkor::CamBuilder::AnalyzeToolBuilder;
using Velkor::CamBuilder::DisplayOptionBuilder;
using Velkor::CamBuilder::OperationBuilder;

namespace {

// The named calls of the host log with their arguments, in log order.
std::vector<std::string> sequence(std::initializer_list<const char*> names)
{
    std::vector<std::string> found;
    // The log is the outer loop, so the result keeps log order whatever order the names are given
    // in. A name listed twice would add its entries twice.
    for (const auto& entry : standin::log())
        for (const char* name : names)
            if (entry.call == name)
                found.push_back(entry.call + "(" + entry.args + ")");
    return found;
}

} // namespace

// Owns the operation, its builder, the display options and the panel, and deletes them itself. The
// dialog only wraps the panel. Objects that a test creates and attaches as the analysis builder
// are deleted here too, through the operation builder.
class PathOptionsTest : public HostTest {
protected:
    // The values double as indexes into the top level of the dialog tree: Verify is 0 and Analysis
    // is 3. The order has to match the order in which the panel adds its buttons.
    enum Button { Verify, EditDisplay, Customize, Analysis };

    void SetUp() override
    {
        HostTest::SetUp();
        operation = host_create<PARAM>("Velkor::PMOP");
        builder = CamBuilder::OperationBuilderFactory::Create(operation);
        display = host_create<DisplayOptionBuilder>("Velkor::CamBuilder::DisplayOptionBuilder");
        // Edit Display opens on this object and a new analysis builder is created on it, so tests
        // that detach it from the builder see the analysis become unavailable.
        builder->SetDisplayOptionBuilder(display);
    }

    void TearDown() override
    {
        // The dialog was built over the raw panel pointer, so it goes first. The panel is null
        // when a test never opened it or has already deleted it.
        dialog.reset();
        if (panel)
            OM_delete_object(panel);
        // The analysis builder can be reached only through the operation builder, so it has to be
        // deleted before that one.
        OM_delete_object(builder->GetAnalyzeToolBuilder());
        OM_delete_object(builder);
        OM_delete_object(display);
        OM_delete_object(operation);
        HostTest::TearDown();
    }

    // Kept out of SetUp so that a test can first change the operation type, the builder's flags or
    // the offered dialogs. The panel works out its initial visibility from these while it is
    // built.
    void Open()
    {
        panel = PathOptionsFactory::Create(builder);
        dialog = std::make_unique<frameset::Dialog>(panel);
    }

    // Needs Open() to have run. The index is checked, so a panel with fewer buttons throws here
    // instead of giving a wrong widget.
    UICOMP* button(Button which) const { return dialog->tree().at(static_cast<std::size_t>(which)).component; }

    // Sends the button's event to a freshly reset host, so counts taken afterwards cover this
    // press alone. The reset also drops scripted answers; a test that needs one delivers the event
    // or runs the action itself.
    Velkor::OM::UpdateResult Press(Button which)
    {
        standin::reset();
        // The reset forgets which dialogs were offered or withheld, so both lists are replayed
        // before the event is delivered.
        for (const std::string& className : offered)
            frameset::offer_dialog(className);
        for (const std::string& className : withheld)
            frameset::withhold_dialog(className);
        return UIFW_events::Deliver(button(which));
    }

    // The host offers the dialog of that class, which the library does not register yet.
    void Offer(const char* className)
    {
        // Remembered for the replay in Press and offered at once as well, because some tests run
        // the panel's actions without going through Press.
        offered.push_back(className);
        frameset::offer_dialog(className);
    }

    // Re-creates the operation as another class.
    void UseOperation(const char* className)
    {
        OM_delete_object(operation);
        // The fixture's own pointer is replaced too, so TearDown deletes the new operation and
        // does not touch the old one again.
        operation = host_create<PARAM>(className);
        // The actions reach the operation through the builder, so the new class takes effect only
        // once the builder points at it.
        builder->SetParamObject(operation);
    }

    PARAM* operation = nullptr;
    OperationBuilder* builder = nullptr;
    DisplayOptionBuilder* display = nullptr;
    // Null until Open() or a direct factory call. A test that deletes the panel early must set
    // this back to null.
    PathOptions* panel = nullptr;
    std::unique_ptr<frameset::Dialog> dialog;
    // Filled by Offer and replayed by Press after each reset.
    std::vector<std::string> offered;
    // Dialogs the library has that the host does not open (as without that library).
    std::vector<std::string> withheld;
};

TEST_F(PathOptionsTest, FactoryBuildsTheFourButtonsAndTheDefaultConfiguration)
{
    Open();
    EXPECT_EQ(panel->GetOperationBuilder(), builder);
    // Eleven entries are expected: three for the panel and two for each of its four buttons (3 + 4
    // * 2).
    EXPECT_EQ(sequence({"UICOMP::init", "UICOMP::create_tree", "UICOMP::post_init"}).size(), 3u + 4u * 2u)
        << "the panel and its four buttons are initialised";
    EXPECT_STREQ(panel->ask_title(), "Other Parameters");
    EXPECT_STREQ(panel->ask_cue(), "Specify other operation parameters");
    ASSERT_EQ(dialog->tree().size(), 4u);
    const char* labels[] = {"Verify Predrill Points", "Edit Display", "Customize Dialog", "Analysis Tools"};
    const char* icons[] = {"pointset", "path_editdisplay", "styler_dialog", "analyze_area"};
    // Both arrays follow the order of the Button enum, so the index serves as label, icon and
    // button number at once.
    for (int i = 0; i < 4; ++i) {
        auto* widget = static_cast<UICOMP_button*>(button(static_cast<Button>(i)));
        EXPECT_STREQ(widget->ask_label(), labels[i]);
        EXPECT_EQ(widget->ask_icon(), icons[i]);
    }
    EXPECT_FALSE(button(EditDisplay)->is_visible()) << "the operation dialog shows it when it embeds the panel";
    EXPECT_FALSE(panel->GetRebuildDialog());
    EXPECT_GE(OM::registry::undo_logs(panel), 1) << "logged before the flag is cleared";

    // Deletes the panel ahead of TearDown to show that the builder survives it. Clearing the
    // pointer keeps TearDown from deleting the panel a second time.
    dialog.reset();
    OM_delete_object(panel);
    panel = nullptr;
    EXPECT_TRUE(OM::registry::is_live(builder)) << "the builder belongs to the operation dialog";
}

TEST_F(PathOptionsTest, FactoryWithoutBuilderLeavesThePanelUninitialised)
{
    // No dialog is opened here: without a builder the factory still returns a panel, but one that
    // was never initialised and has no items.
    panel = PathOptionsFactory::Create(nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(standin::count("UICOMP::init"), 0u);
    EXPECT_EQ(standin::count("UICOMP::post_init"), 0u);
    EXPECT_EQ(panel->ask_num_dialog_items(), 0);
    EXPECT_EQ(panel->RunVerifyPredrillPoints(), -2) << "the host action runs; there is nothing to commit";
    // Unlike the verification, the analysis needs a builder to work on, so it ends as cancelled.
    EXPECT_EQ(panel->RunAnalysisTools(), -3);
}

// One row of the visibility table: the type is set on the operation and the flag on the builder,
// and the button must be visible only if both agree.
struct PredrillCase {
    int type;
    bool flag;
    bool visible;
};

class PredrillVisibilityTest : public PathOptionsTest, public ::testing::WithParamInterface<PredrillCase> {};

TEST_P(PredrillVisibilityTest, VerifyPredrillPointsFollowsTheFlagAndTheOperationType)
{
    // Both inputs are set before Open(), since no later UpdateVisibility call follows to pick them
    // up.
    machina::set_operation_type(operation, GetParam().type);
    builder->SetPredrillPointsFlag(GetParam().flag);
    Open();
    EXPECT_EQ(button(Verify)->is_visible(), GetParam().visible);
}

// With the flag set, types 110, 260 and 265 show the button and 211 hides it. The last row repeats
// 260 without the flag, which shows that a matching type is not enough.
INSTANTIATE_TEST_SUITE_P(Types, PredrillVisibilityTest,
                         ::testing::Values(PredrillCase{110, true, true}, PredrillCase{260, true, true},
                                           PredrillCase{265, true, true}, PredrillCase{211, true, false},
                                           PredrillCase{260, false, false}));

TEST_F(PathOptionsTest, CustomizeDialogIsHiddenInTheShopsEnvironment)
{
    Open();
    EXPECT_TRUE(button(Customize)->is_visible());
    machina::set_shops_active(true);
    // The environment changed after the panel was built, so the visibility has to be worked out
    // again.
    panel->UpdateVisibility();
    EXPECT_FALSE(button(Customize)->is_visible());
}

TEST_F(PathOptionsTest, AnalysisToolsAreShownWhenTheOperationHasAnalysisData)
{
    Open();
    EXPECT_FALSE(button(Analysis)->is_visible());
    artisan::set_analyze_data_available(operation, true);
    panel->UpdateVisibility();
    EXPECT_TRUE(button(Analysis)->is_visible());
    // Edit Display has a setter of its own and appears at once, with no UpdateVisibility call
    // after it.
    panel->SetEditDisplayVisibility(true);
    EXPECT_TRUE(button(EditDisplay)->is_visible());
}

TEST_F(PathOptionsTest, AcceptedVerificationCommitsWithoutValidationAndAsksForARebuild)
{
    Open();
    // A commit that validates would run into this error. One commit with zero validations below
    // shows that the check was really skipped.
    builder->ScriptValidationError(1990001, "invalid");
    EXPECT_EQ(Press(Verify), OM::UpdateHandled);
    // The order matters: the skip flag is set, cleared, and only then does the host action run.
    // The exemption thus covers the commit alone and not what the action does afterwards.
    EXPECT_EQ(sequence({"CamBuilder::SetSkipValidationOnCommit", "UI_OPER_verify_predrill_points"}),
              (std::vector<std::string>{"CamBuilder::SetSkipValidationOnCommit(" + standin::describe(builder) + ", true)",
                                        "CamBuilder::SetSkipValidationOnCommit(" + standin::describe(builder) + ", false)",
                                        "UI_OPER_verify_predrill_points()"}))
        << "validation is on again once the commit ends";
    EXPECT_EQ(builder->commits(), 1);
    EXPECT_EQ(builder->validations(), 0);
    EXPECT_TRUE(panel->GetRebuildDialog());
}

TEST_F(PathOptionsTest, CancelledVerificationValidatesTheNextCommitAgain)
{
    Open();
    standin::script_answer("verify predrill points", -3);
    // Press resets the host and would drop the scripted answer: run the action directly.
    EXPECT_EQ(panel->RunVerifyPredrillPoints(), -3);
    auto calls = standin::calls("CamBuilder::SetSkipValidationOnCommit");
    // The log was not reset since the panel was opened, so exactly two calls mean that the flag
    // was set once and cleared once.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls.back().args, standin::describe(builder) + ", false");
    // The commit comes before the host action, so cancelling the action does not take it back.
    EXPECT_EQ(builder->commits(), 1);
    EXPECT_FALSE(builder->GetSkipValidationOnCommit());
}

// A commit the host refuses is reported once and the action that would
// read the operation does not run: cancelled, nothing to rebuild for.
TEST_F(PathOptionsTest, ARefusedCommitRunsNoAction)
{
    Offer("Velkor::CamUI::AnalyzeTool");
    Open();
    // Each row pairs an action of the panel with the host call it would end in. One loop can then
    // check that the refused commit stops all three in the same way.
    const struct {
        const char* name;
        int (PathOptions::*run)();
        const char* action;
    } cases[] = {{"verify", &PathOptions::RunVerifyPredrillPoints, "UI_OPER_verify_predrill_points"},
                 {"customize", &PathOptions::RunCustomizeDialog, "UI_OPER_select_custom_items"},
                 {"analysis", &PathOptions::RunAnalysisTools, "UIFW_edit_command"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass starts from an empty log, so the counts of one error and no action belong to
        // the current row. The offers are renewed because the reset dropped them, and the refusal
        // is set up last.
        standin::reset();
        for (const std::string& className : offered)
            frameset::offer_dialog(className);
        scribe::refuse("Builder", 1, 8, 1);
        EXPECT_EQ((panel->*c.run)(), -3);
        EXPECT_EQ(standin::count("UIFW::error"), 1u);
        EXPECT_EQ(standin::count(c.action), 0u);
        EXPECT_EQ(builder->commits(), 0);
        // The skip flag has to be cleared on the failing path as well; otherwise the next commit
        // would go through without validation.
        EXPECT_FALSE(builder->GetSkipValidationOnCommit());
    }
}

TEST_F(PathOptionsTest, CustomizeDialogRunsOnTheLegacyUiObjectAndCountsForTheRebuild)
{
    Open();
    EXPECT_EQ(Press(Customize), OM::UpdateHandled);
    // The legacy object is created from the operation itself, not from its builder.
    EXPECT_EQ(standin::calls("UI_CAM_create_ui_obj").at(0).args, standin::describe(operation));
    EXPECT_EQ(standin::count("UI_OPER_select_custom_items"), 1u);
    EXPECT_TRUE(panel->GetRebuildDialog());

    // Edit Display does not count, and an event without a counted action clears the request.
    EXPECT_EQ(Press(EditDisplay), OM::UpdateHandled);
    EXPECT_FALSE(panel->GetRebuildDialog());
}

TEST_F(PathOptionsTest, AcceptedEditDisplayAloneLeavesRebuildFalse)
{
    Offer("Velkor::CamUI::OperationDisplayOptions");
    Open();
    EXPECT_EQ(Press(EditDisplay), OM::UpdateHandled);
    // The nested dialog is prepared first and then run on the display options, and the panel is
    // refreshed only after that. The refresh depends on acceptance: it is missing when the host
    // cannot open the dialog.
    EXPECT_EQ(sequence({"UIFW::PrepareNestedDialog", "UIFW_create_command", "UICOMP::refresh_dialog"}),
              (std::vector<std::string>{"UIFW::PrepareNestedDialog(3)",
                                        "UIFW_create_command(\"Velkor::CamUI::OperationDisplayOptions\", " +
                                            standin::describe(display) + ")",
                                        "UICOMP::refresh_dialog(" + standin::describe(panel) + ")"}));
    EXPECT_EQ(standin::count("UIFW_dialog::Open"), 1u) << "the host's display options dialog";
    // Edit Display changes the display options only, so unlike the other three actions it commits
    // nothing and asks for no rebuild.
    EXPECT_EQ(builder->commits(), 0);
    EXPECT_FALSE(panel->GetRebuildDialog());
}

// The operation's own display options open on its builder and close again
// without leaving their help context behind.
TEST_F(PathOptionsTest, EditDisplayRunsTheOperationsDisplayOptions)
{
    Open();
    std::string title;
    int depth = 0;
    // The callback runs while the dialog is up. It therefore samples a help depth of 1 inside,
    // against 0 once the dialog has closed.
    frameset::drive_next_dialog([&](frameset::Session& shown) {
        depth = kernos::help_context_depth();
        title = shown.dialog()->ask_title();
    });
    standin::script_answer("create command", -3);
    // Delivered directly because Press would reset the host and drop the scripted answer. The
    // event counts as handled even though the dialog was cancelled.
    EXPECT_EQ(UIFW_events::Deliver(button(EditDisplay)), OM::UpdateHandled);
    EXPECT_EQ(title, "Display Options");
    EXPECT_EQ(depth, 1);
    EXPECT_EQ(kernos::help_context_depth(), 0);
}

TEST_F(PathOptionsTest, AnalysisToolsCreateTheirBuilderOnTheDisplayOptions)
{
    Offer("Velkor::CamUI::AnalyzeTool");
    Open();
    EXPECT_EQ(Press(Analysis), OM::UpdateHandled);
    // SetUp attaches no analysis builder, so this one was created by the press and stored in the
    // operation builder, from where TearDown deletes it.
    AnalyzeToolBuilder* analysis = builder->GetAnalyzeToolBuilder();
    ASSERT_NE(analysis, nullptr);
    EXPECT_EQ(standin::calls("AnalyzeToolBuilderFactory::Create").at(0).args, standin::describe(display));
    // The state check applies to a builder that was already attached; one just created goes
    // straight to PrepareEdit.
    EXPECT_EQ(standin::count("AnalyzeToolBuilder::CheckState"), 0u);
    EXPECT_EQ(analysis->prepared(), 1);
    // Only the last of the named calls is compared, which proves that the edit command follows
    // both preparation steps without fixing the order between those two.
    EXPECT_EQ(sequence({"UI_OPER_verify_predrill_points", "AnalyzeToolBuilder::PrepareEdit", "UIFW::PrepareNestedDialog",
                        "UIFW_edit_command"})
                  .back(),
              "UIFW_edit_command(\"Velkor::CamUI::AnalyzeTool\", " + standin::describe(analysis) + ")");
    EXPECT_EQ(builder->commits(), 1);
    EXPECT_TRUE(panel->GetRebuildDialog());
}

TEST_F(PathOptionsTest, AnalysisToolsInABadStateAreNotAvailable)
{
    Open();
    auto* analysis = host_create<AnalyzeToolBuilder>("Velkor::CamBuilder::AnalyzeToolBuilder");
    analysis->ScriptState(1);
    // Attaching the builder beforehand makes the panel use it instead of creating one, and so
    // brings the state check into play.
    builder->SetAnalyzeToolBuilder(analysis);
    EXPECT_EQ(panel->RunAnalysisTools(), -3);
    EXPECT_EQ(builder->commits(), 0) << "nothing is committed for an unavailable action";
    EXPECT_EQ(standin::count("UIFW_edit_command"), 0u);

    // Feature-based planar milling skips the state check.
    Offer("Velkor::CamUI::AnalyzeTool");
    // The same builder, still in state 1, stays attached. Only the operation class changes, and
    // with it the answer goes from -3 to -2.
    UseOperation("Velkor::PMOP_fb");
    EXPECT_EQ(panel->RunAnalysisTools(), -2);
    // The log still holds the first run, so a total of one means that the second run made no
    // check.
    EXPECT_EQ(standin::count("AnalyzeToolBuilder::CheckState"), 1u);
    EXPECT_EQ(builder->commits(), 1);
}

// Goes through three ways of ending up without an analysis builder: no display options to create
// it on, a host that creates none, and an operation class that does not get one. Each ends as
// cancelled and before any commit.
TEST_F(PathOptionsTest, AnalysisToolsWithoutAnyBuilderAreNotAvailable)
{
    Open();
    builder->SetDisplayOptionBuilder(nullptr);
    EXPECT_EQ(panel->RunAnalysisTools(), -3);
    // The empty result is stored in the builder too, so the setter is logged with null.
    EXPECT_EQ(standin::calls("OperationBuilder::SetAnalyzeToolBuilder").at(0).args,
              standin::describe(builder) + ", null");

    builder->SetDisplayOptionBuilder(display);
    standin::script_answer("analyze tool builder", 0);
    EXPECT_EQ(panel->RunAnalysisTools(), -3) << "the host made no builder";

    UseOperation("Velkor::OPR");
    EXPECT_EQ(panel->RunAnalysisTools(), -3);
    // The log is never reset in this test. The single factory call belongs to the second run; the
    // first had no display options and the third had the wrong class.
    EXPECT_EQ(standin::count("AnalyzeToolBuilderFactory::Create"), 1u) << "only planar milling makes one";
    EXPECT_EQ(builder->commits(), 0);
}

TEST_F(PathOptionsTest, CancelledAnalysisValidatesTheNextCommitAgain)
{
    Offer("Velkor::CamUI::AnalyzeTool");
    Open();
    // The action is run directly so that this answer is still in place when the edit command asks
    // for it.
    standin::script_answer("edit command", -3);
    EXPECT_EQ(panel->RunAnalysisTools(), -3);
    EXPECT_EQ(standin::calls("CamBuilder::SetSkipValidationOnCommit").back().args, standin::describe(builder) + ", false");
}

// A dialog the host cannot open was not accepted: the analysis counts as
// cancelled (the next commit validates, no rebuild), and Edit Display
// shows nothing again.
TEST_F(PathOptionsTest, DialogsTheHostCannotOpenAreNotAccepted)
{
    // The names are only recorded here; Press applies them after its reset.
    withheld.push_back("Velkor::CamUI::AnalyzeTool");
    withheld.push_back("Velkor::CamUI::OperationDisplayOptions");
    Open();
    EXPECT_EQ(Press(Analysis), OM::UpdateHandled);
    EXPECT_EQ(standin::calls("UIFW_dialog::NotOpened").size(), 1u);
    EXPECT_FALSE(panel->GetRebuildDialog());
    EXPECT_FALSE(builder->GetSkipValidationOnCommit());

    EXPECT_EQ(Press(EditDisplay), OM::UpdateHandled);
    // The second press started a new log, so these counts concern Edit Display alone: the command
    // was tried, but no refresh followed.
    EXPECT_EQ(standin::count("UIFW_create_command"), 1u);
    EXPECT_EQ(standin::count("UICOMP::refresh_dialog"), 0u);
}

TEST_F(PathOptionsTest, OpensAsADialogOfItsOwnOnTheOperationBuilder)
{
    bool pressed = false;
    // The host creates its own panel here and the fixture's pointer stays null, so the checks have
    // to be made from inside the running dialog.
    frameset::drive_next_dialog([&](frameset::Session& session) {
        auto* options = static_cast<PathOptions*>(session.dialog());
        EXPECT_EQ(options->GetOperationBuilder(), builder);
        session.deliver(session.tree().tree().at(Verify).component);
        // Copied out while the dialog is still open, because the panel belongs to the host and is
        // not used after the command returns.
        pressed = options->GetRebuildDialog();
    });
    EXPECT_EQ(UIFW_edit_command("Velkor::CamUI::PathOptions", builder, nullptr), -2);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(standin::count("UI_OPER_verify_predrill_points"), 1u);
    EXPECT_TRUE(OM::registry::is_live(builder));
}

// Opens the pause dialog on a data object that refers to a planar milling operation. The session
// holds the dialog; the data object and the operation belong to the fixture.
class PauseTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        data = host_create<Cam::PauseDataObject>("Velkor::Cam::PauseDataObject");
        operation = host_create<PARAM>("Velkor::PMOP");
        operation->SetName("CAVITY_MILL");
        data->SetObject(operation);
    }

    void TearDown() override
    {
        // The dialog works on the data object, so the session has to end before that object is
        // deleted.
        session.reset();
        OM_delete_object(data);
        OM_delete_object(operation);
        HostTest::TearDown();
    }

    // Mode 0 is generation, 1 display and 2 planar milling. The values are written before the
    // session starts, because the dialog lays itself out from them as it opens. A second call
    // would build the new session while the old one is still alive, so tests that reopen reset the
    // session first.
    void Open(int mode, int kind = 0, bool uncut = false)
    {
        data->SetMode(mode);
        data->SetOperationKind(kind);
        data->SetUncutRegions(uncut);
        session = std::make_unique<frameset::Session>("Velkor::CamUI::Pause", data);
        pause = static_cast<Pause*>(session->dialog());
    }

    // The first group of the tree, in fixed order: cut regions, uncut regions, pause, refresh,
    // accept, continue. Toggles that a mode does not offer are hidden but keep their place, so an
    // index means the same in each mode.
    const std::vector<UICOMP*>& toggles() const
    {
        return static_cast<UICOMP_group*>(session->tree().tree().at(0).component)->ask_members();
    }
    // The second group holds the icon group at 0, then the overlap distance, the display button
    // and the save button. Replay and list are one level deeper, inside the icon group.
    UICOMP_group* actions() const { return static_cast<UICOMP_group*>(session->tree().tree().at(1).component); }
    UICOMP* overlap() const { return actions()->ask_members().at(1); }
    UICOMP* displayButton() const { return actions()->ask_members().at(2); }
    UICOMP* save() const { return actions()->ask_members().at(3); }
    UICOMP_group* icons() const { return static_cast<UICOMP_group*>(actions()->ask_members().at(0)); }
    UICOMP* replay() const { return icons()->ask_members().at(0); }
    UICOMP* list() const { return icons()->ask_members().at(1); }

    // Gives the flags in the order of the widgets passed in, so that a whole row can be compared
    // with one expected list.
    std::vector<bool> visibility(const std::vector<UICOMP*>& widgets) const
    {
        std::vector<bool> shown;
        for (UICOMP* widget : widgets)
            shown.push_back(widget->is_visible());
        return shown;
    }

    Cam::PauseDataObject* data = nullptr;
    PARAM* operation = nullptr;
    std::unique_ptr<frameset::Session> session;
    // Borrowed from the session and valid only as long as that session is open.
    Pause* pause = nullptr;
};

TEST_F(PauseTest, GenerationShowsTheDisplayOptionsAndTheActions)
{
    // Pause and the overlap distance are set before opening, while refresh is left alone. The
    // checks below then tell values loaded from the data object from defaults.
    data->SetPause(true);
    data->SetOverlapDistance(1.5);
    Open(0);
    EXPECT_STREQ(pause->ask_title(), "Path Generation");
    EXPECT_STREQ(pause->ask_cue(), "Specify Display Parameters");
    EXPECT_STREQ(pause->ask_help_context(), "UI_CAM_GENERATE");
    ASSERT_EQ(session->tree().tree().size(), 2u);
    EXPECT_STREQ(session->tree().tree()[0].component->ask_label(), "Display Options");
    std::vector<std::string> labels;
    for (UICOMP* toggle : toggles())
        labels.push_back(toggle->ask_label());
    EXPECT_EQ(labels, (std::vector<std::string>{"Display Cut Regions", "Display Uncut Regions", "Pause After Each Path",
                                                "Refresh Before Each Path", "Accept Path", "Continue"}));
    EXPECT_TRUE(static_cast<UICOMP_toggle*>(toggles()[2])->ask_value());
    EXPECT_FALSE(static_cast<UICOMP_toggle*>(toggles()[3])->ask_value());
    EXPECT_EQ(visibility(toggles()), (std::vector<bool>{false, false, true, true, true, true}));

    EXPECT_STREQ(actions()->ask_label(), "Actions");
    EXPECT_TRUE(actions()->is_visible());
    EXPECT_STREQ(overlap()->ask_label(), "Overlap Distance");
    EXPECT_DOUBLE_EQ(static_cast<UICOMP_double*>(overlap())->ask_value(), 1.5);
    // Generation offers replay and list only; the three widgets for uncut regions exist but stay
    // hidden.
    EXPECT_EQ(visibility({overlap(), displayButton(), save(), replay(), list()}),
              (std::vector<bool>{false, false, false, true, true}));
    EXPECT_EQ(static_cast<UICOMP_button*>(displayButton())->ask_icon(), "flashlight");
    EXPECT_STREQ(save()->ask_label(), "Save Uncut Regions");

    // The icon buttons: centred, untitled, no frame, side by side with tooltips.
    EXPECT_TRUE(icons()->ask_dialog_layout().IsCentered());
    EXPECT_STREQ(icons()->ask_label(), "");
    EXPECT_FALSE(icons()->ask_with_group());
    EXPECT_STREQ(replay()->ask_label(), " ");
    EXPECT_EQ(static_cast<UICOMP_button*>(replay())->ask_icon(), "toolpath_replay");
    EXPECT_EQ(static_cast<UICOMP_button*>(list())->ask_icon(), "toolpath_list");
    EXPECT_STREQ(replay()->ask_tooltip(), "Replay");
    EXPECT_STREQ(list()->ask_tooltip(), "List");
    // The two buttons are attached to each other, right side to left side. The list button's top
    // attachment is cleared so that it sits beside the replay button and not below it.
    EXPECT_EQ(replay()->ask_dialog_layout().Ask(Side::Right).target, list());
    EXPECT_EQ(list()->ask_dialog_layout().Ask(Side::Left).target, replay());
    EXPECT_EQ(list()->ask_dialog_layout().Ask(Side::Top).mode, Attachment::Cleared);
}

TEST_F(PauseTest, DisplayModeOffersOnlyPauseAndRefresh)
{
    Open(1);
    EXPECT_STREQ(pause->ask_help_context(), "");
    EXPECT_STREQ(toggles()[2]->ask_label(), "Pause After Display");
    EXPECT_STREQ(toggles()[3]->ask_label(), "Refresh Before Display");
    // Accept Path and Continue, visible during generation, drop out here, and the whole action
    // group is hidden with them.
    EXPECT_EQ(visibility(toggles()), (std::vector<bool>{false, false, true, true, false, false}));
    EXPECT_FALSE(actions()->is_visible());
    EXPECT_STREQ(actions()->ask_label(), "Actions");
}

TEST_F(PauseTest, PlanarMillingWithoutUncutRegionsHidesTheActions)
{
    Open(2, 0, false);
    EXPECT_STREQ(pause->ask_help_context(), "UI_CAM_PM_GEN");
    EXPECT_STREQ(actions()->ask_label(), "Uncut Regions");
    EXPECT_EQ(visibility(toggles()), (std::vector<bool>{true, true, true, true, false, false}));
    // With no uncut regions the members are hidden along with their group. The next test changes
    // only that flag, and the group and its three uncut-region widgets appear.
    EXPECT_EQ(visibility({actions(), overlap(), displayButton(), save(), replay(), list()}),
              (std::vector<bool>{false, false, false, false, false, false}));
}

TEST_F(PauseTest, PlanarMillingWithUncutRegionsShowsTheActions)
{
    Open(2, 0, true);
    EXPECT_EQ(visibility({actions(), overlap(), displayButton(), save(), replay(), list()}),
              (std::vector<bool>{true, true, true, true, false, false}));
}

TEST_F(PauseTest, DisplayUncutRegionsToggleFollowsTheOperationKind)
{
    // Kinds 0, 2 and 110 show the toggle and 5 does not. Uncut regions are present in each pass,
    // so the kind alone makes the difference.
    for (int kind : {0, 2, 110, 5}) {
        Open(2, kind, true);
        EXPECT_EQ(toggles()[1]->is_visible(), kind != 5) << kind;
        EXPECT_EQ(actions()->is_visible(), kind == 0) << "uncut-region actions serve kind 0 only";
        session.reset();
    }
}

TEST_F(PauseTest, WithoutDataObjectTheDialogIsTitledAndEmpty)
{
    // A builder is not a pause data object, so the dialog finds nothing to show. It keeps its
    // title but has no items and handles no update.
    auto* other = host_create<OperationBuilder>("Velkor::CamBuilder::OperationBuilder");
    session = std::make_unique<frameset::Session>("Velkor::CamUI::Pause", other);
    pause = static_cast<Pause*>(session->dialog());
    EXPECT_STREQ(pause->ask_title(), "Path Generation");
    EXPECT_EQ(pause->ask_num_dialog_items(), 0);
    EXPECT_TRUE(session->tree().tree().empty());
    EXPECT_STREQ(pause->ask_help_context(), "");
    EXPECT_EQ(pause->update(), OM::UpdateNotHandled);
    // Closed here, ahead of TearDown, because the dialog was opened on an object that is deleted
    // on the next line.
    session.reset();
    OM_delete_object(other);
}

TEST_F(PauseTest, EveryChangeIsWrittenToTheDataObjectAtOnce)
{
    Open(0);
    // Listed in the same order as toggles(), so one index picks a toggle and the field it must
    // write.
    bool (Cam::PauseDataObject::*getters[])() const = {
        &Cam::PauseDataObject::GetDisplayCutRegions, &Cam::PauseDataObject::GetDisplayUncutRegions,
        &Cam::PauseDataObject::GetPause,             &Cam::PauseDataObject::GetRefresh,
        &Cam::PauseDataObject::GetAcceptPath,        &Cam::PauseDataObject::GetContinue};
    for (std::size_t i = 0; i < toggles().size(); ++i) {
        static_cast<UICOMP_toggle*>(toggles()[i])->set_value(true);
        EXPECT_EQ(UIFW_events::Deliver(toggles()[i]), OM::UpdateHandled);
        // Checked right after each event, before the next toggle is set, so a toggle wired to a
        // later field would be noticed. The first two are hidden in this mode, yet their events
        // still write through.
        EXPECT_TRUE((data->*getters[i])()) << i;
    }
    static_cast<UICOMP_double*>(overlap())->set_value(0.25);
    EXPECT_EQ(UIFW_events::Deliver(overlap()), OM::UpdateHandled);
    EXPECT_DOUBLE_EQ(data->GetOverlapDistance(), 0.25);
}

TEST_F(PauseTest, ReplayAndListTheOperation)
{
    Open(0);
    EXPECT_EQ(UIFW_events::Deliver(replay()), OM::UpdateHandled);
    EXPECT_EQ(standin::calls("OPR_replay").size(), 1u);

    EXPECT_EQ(UIFW_events::Deliver(list()), OM::UpdateHandled);
    // The dialog picks the temporary file itself, so its name can be learnt only from the log.
    std::string file = standin::calls("CAM_ask_tmp_out_file").at(0).result;
    ASSERT_EQ(standin::calls("OPR_list").size(), 1u);
    EXPECT_EQ(standin::calls("OPR_list")[0].args, standin::describe(operation) + ", 0");
    // The name given to the operation in SetUp comes back here, which shows that the listing was
    // written to the file and read from it before the file was removed.
    EXPECT_EQ(standin::calls("UI_ZEP_output_to_ld").at(0).result, "listing of CAVITY_MILL\n");
    EXPECT_EQ(standin::calls("CAM_FILE_remove").at(0).result, "0");
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(PauseTest, ReplayAndListAnOptimisationGroup)
{
    auto* group = host_create<PARAM>("Velkor::NCOPTIM");
    // The class of this object decides which host functions replay and list call. The fixture
    // still holds the original operation and deletes it in TearDown.
    data->SetObject(group);
    Open(0);
    UIFW_events::Deliver(replay());
    UIFW_events::Deliver(list());
    EXPECT_EQ(standin::count("NCOPTIM_replay"), 1u);
    EXPECT_EQ(standin::count("NCOPTIM_list"), 1u);
    EXPECT_EQ(standin::count("OPR_replay") + standin::count("OPR_list"), 0u);
    // Uncut-region actions need a planar-milling operation.
    EXPECT_EQ(UIFW_events::Deliver(displayButton()), OM::UpdateNotHandled);
    EXPECT_EQ(UIFW_events::Deliver(save()), OM::UpdateNotHandled);
    EXPECT_EQ(standin::count("PM_display_uncut_regions") + standin::count("PM_save_uncut_regions"), 0u);
    session.reset();
    OM_delete_object(group);
}

TEST_F(PauseTest, SavingUncutRegionsTwiceAsksBeforeReplacing)
{
    data->SetOverlapDistance(0.75);
    // Asking for confirmation is enabled from the start, so the silent first save below is due to
    // nothing having been saved yet.
    machina::set_confirm_uncut_replace(operation, true);
    Open(2, 0, true);
    EXPECT_EQ(UIFW_events::Deliver(displayButton()), OM::UpdateHandled);
    EXPECT_EQ(standin::count("PM_display_uncut_regions"), 1u);

    EXPECT_EQ(UIFW_events::Deliver(save()), OM::UpdateHandled);
    EXPECT_EQ(standin::count("mtWarningDialog"), 0u) << "nothing saved before";
    // Saving passes the distance from the data object on to the operation's processor.
    EXPECT_DOUBLE_EQ(PM_ask_overlap_distance(PMOP_ask_processor(operation)), 0.75);
    EXPECT_EQ(standin::count("PM_save_uncut_regions"), 1u);
    // The button is greyed out after a save. The events below are delivered straight to the
    // component and so still reach it.
    EXPECT_FALSE(save()->is_sensitive());

    // Answers the warning with cancel: the event then counts as not handled and the number of
    // saves stays at one.
    standin::script_answer("modal", -3);
    EXPECT_EQ(UIFW_events::Deliver(save()), OM::UpdateNotHandled);
    auto warnings = standin::calls("mtWarningDialog");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].args, "\"Uncut Boundary Output Warning\", \"Previously saved Uncut Boundaries will be "
                                "replaced. | Do you want to proceed ?\", 2, 0");
    EXPECT_EQ(standin::count("PM_save_uncut_regions"), 1u) << "cancelled";

    // No cancel is scripted this time, so the warning is accepted and the second save goes
    // through.
    EXPECT_EQ(UIFW_events::Deliver(save()), OM::UpdateHandled);
    EXPECT_EQ(standin::count("PM_save_uncut_regions"), 2u);
    EXPECT_FALSE(save()->is_sensitive());
}

} // namespace Velkor::CamUI
