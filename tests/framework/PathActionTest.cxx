#include "OperationFixture.hxx"

#include "forma/MenuBar.hxx"

#include "framework/CamUI_TestOperation.hxx"
#include "framework/CamUI_ToolpathActionsCi.hxx"
#include "kernos/Abort.hxx"
#include "kernos/Control.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "machina/Setup.hxx"
#include "navis/Navigation.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "toolbelt/Status.hxx"

using Velkor::CamUI::Operation;

namespace {

// These are the numbers ActivatePathAction takes. The order differs from that of the menu states
// 225 to 228, which run Generate, Replay, List, Verify, so a state cannot be computed as 225 plus
// one of these values: List is 3 here, but its state is 227.
enum Action { Generate = 0, Replay = 1, Verify = 2, List = 3 };

// The one message box of the given kind the dialog showed, as "title: lines".
std::string message(const char* call)
{
    auto shown = standin::calls(call);
    // With no box or with several the result is a text such as "2 boxes". It matches none of the
    // expected messages, so the comparison fails and shows the count.
    return shown.size() == 1 ? shown[0].args : std::to_string(shown.size()) + " boxes";
}

} // namespace

class PathActionTest : public OperationTest {
protected:
    Operation* openActions(const char* className = "Velkor::CamUI::Operation")
    {
        // Item 4127 brings the path action block into view; the tests that need it hidden open
        // with item 2001. The list is a member so that it outlasts this call while the dialog
        // stays open.
        m_list = ItemList{{4127, ""}};
        return open(m_list, className);
    }

    // The abort lock was taken down to 0 and is back where it was.
    void expectAbortLockRestored()
    {
        // The level at the end alone proves little, since an action that never touched the lock
        // would pass as well. The lowest level shows that the lock was really lifted in between.
        EXPECT_EQ(kernos::lowest_abort_lock_level(), 0);
        EXPECT_EQ(ABORT_ask_lock_level(), kernos::DefaultAbortLockLevel);
    }

    ItemList m_list{};
};

TEST_F(PathActionTest, GenerateCommitsGeneratesAndRebuilds)
{
    Operation* op = openActions();
    op->ActivatePathAction(Generate);
    EXPECT_EQ(machina::generated_operations(), std::vector<std::string>{"CAVITY_MILL_1"});
    EXPECT_EQ(machina::status_during_generation(), "Generating Tool Path");
    EXPECT_TRUE(m_operationBuilder->GetPathGenerated());
    EXPECT_EQ(m_operationBuilder->commits(), 1);
    EXPECT_EQ(machina::generation_outcome(m_param), 0);
    EXPECT_EQ(standin::count("UI_ONT_make_node_visible"), 1u);
    EXPECT_EQ(standin::count("vqUIbeginSpecial"), 1u);
    EXPECT_EQ(::navis::live_rings(), 0);
    expectAbortLockRestored();
    EXPECT_TRUE(m_session->framework().rebuild_requested());
    // Carries out the rebuild that the action only requested. From here on the test asks dialog()
    // and no longer uses op, which was handed out before the rebuild.
    m_session->idle();
    EXPECT_NE(dialog(), nullptr);
    // The rebuilt dialog commits on OK, with validation.
    EXPECT_FALSE(m_operationBuilder->GetSkipValidationOnCommit());
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(m_operationBuilder->commits(), 2);
}

TEST_F(PathActionTest, GenerationErrorsShowOneWarning)
{
    struct Case {
        int code;
        const char* log;
        const char* shown;
    };
    // For 975001 and 1425010 the user reads the logged text itself. For 3520016 the log says
    // "internal text" but the box shows "Error 3520016", so the logged words must not reach the
    // user for that code.
    const Case cases[] = {
        {975001, "Tool path has gouges", "\"Warning\", \"Tool path has gouges\""},
        {1425010, "Cut levels were adjusted", "\"Warning\", \"Cut levels were adjusted\""},
        {3520016, "internal text", "\"Warning\", \"Error 3520016\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        standin::reset();
        Operation* op = openActions();
        machina::script_generation_error(c.code, c.log);
        op->ActivatePathAction(Generate);
        // rfind with position 0 can only match at the start, so this is a prefix test that leaves
        // the arguments after title and text open.
        EXPECT_EQ(message("mtWarningDialog").rfind(c.shown, 0), 0u) << message("mtWarningDialog");
        EXPECT_EQ(machina::generation_outcome(m_param), c.code);
        EXPECT_TRUE(machina::generated_operations().empty());
        // The dialog stays open and the navigator is refreshed anyway.
        EXPECT_EQ(standin::count("UI_ONT_refresh_all_trees"), 1u);
        expectAbortLockRestored();
        m_session.reset();
    }
}

// An abort travels the same way as a generation error: it arrives as code 950001 and a warning
// shows it. Replay and List instead show "User abort detected." in an error box for that code.
TEST_F(PathActionTest, UserAbortDuringGenerationIsAWarning)
{
    Operation* op = openActions();
    machina::request_user_abort();
    op->ActivatePathAction(Generate);
    EXPECT_EQ(machina::generation_outcome(m_param), 950001);
    EXPECT_EQ(message("mtWarningDialog").rfind("\"Warning\", \"Error 950001\"", 0), 0u);
    expectAbortLockRestored();
}

// Keeping an edited tool path and a failed validation both stop Generate before the commit. The
// generation check comes after it, so in that case one commit and the path mark are expected
// although nothing was generated.
TEST_F(PathActionTest, GenerateStopsBeforeGenerating)
{
    struct Case {
        const char* name;
        const char* script;
        int answer;
        int validation;
        bool committed;
    };
    const Case cases[] = {
        {"edited tool path kept", "confirm edit toolpath", -3, 0, false},
        {"invalid builder", "", 0, 4130007, false},
        {"generation check refuses", "generate check", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        standin::reset();
        if (*c.script)
            standin::script_answer(c.script, c.answer);
        m_operationBuilder->ScriptValidationCode(c.validation);
        kernos::set_fail_message(4130007, "Specify a tool.");
        // The builder is shared by the passes and its commit count keeps growing, so each pass
        // measures the difference.
        int commits = m_operationBuilder->commits();
        Operation* op = openActions();
        op->ActivatePathAction(Generate);
        EXPECT_TRUE(machina::generated_operations().empty());
        EXPECT_EQ(m_operationBuilder->commits() - commits, c.committed ? 1 : 0);
        EXPECT_EQ(m_operationBuilder->GetPathGenerated(), c.committed);
        EXPECT_EQ(::navis::live_rings(), 0);
        if (c.validation) {
            EXPECT_EQ(message("mtErrorDialog"), "\"Input Validation\", \"Specify a tool.\", 1, 0");
        } else {
            EXPECT_EQ(standin::count("mtErrorDialog"), 0u);
        }
        m_session.reset();
        m_operationBuilder->SetPathGenerated(false);
        m_operationBuilder->ScriptValidationCode(0);
    }
}

// A callback is registered only when the reason number is above 0 and the operation supplies one.
// It then stays for the length of the generation and is gone afterwards, also when generation
// raises.
TEST_F(PathActionTest, GenerateCallbackLivesOnlyWhileGenerating)
{
    struct Case {
        int reason;
        bool supply;
        bool fail;
        bool registered;
    };
    const Case cases[] = {
        {0, true, false, false}, {12, false, false, false}, {12, true, false, true}, {12, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reason << c.supply << c.fail);
        standin::reset();
        machina::set_reason_number(c.reason);
        Velkor::CamUI::TestOperation::supplyCallback = c.supply;
        // Starts at -1 so that a handler that never ran is not mistaken for one that found 0
        // callbacks.
        int during = -1;
        bool fromDialog = false;
        // The handler answers the generation call and so can look at the callback count and the
        // dialog flag from inside it. It captures locals of the pass by reference and must not be
        // called once the pass is over; the next pass installs its own.
        scribe::set_handler("CAM.CAMSetup", 5, [&](std::vector<Velkor::JAM::Argument>&) {
            during = machina::registered_callbacks();
            fromDialog = Velkor::SETUP::IsFromOperationDialog();
            if (c.fail)
                ERROR_raise(__FILE__, __LINE__, 3520016, "failed");
            return 0;
        });
        m_data->SetBuilder(nullptr);
        Operation* op = openActions("Velkor::CamUI::TestOperation");
        op->ActivatePathAction(Generate);
        EXPECT_EQ(during, c.registered ? 1 : 0);
        EXPECT_EQ(fromDialog, c.registered);
        EXPECT_EQ(machina::registered_callbacks(), 0);
        EXPECT_FALSE(Velkor::SETUP::IsFromOperationDialog());
        // Reason 0 leaves the flag alone, giving 0 calls. Reason 12 gives 1 call without a
        // callback and 2 with one, and in each case the flag reads false at the end.
        EXPECT_EQ(standin::count("SETUP::SetFromOperationDialog"), c.reason > 0 ? (c.registered ? 2u : 1u) : 0u);
        m_session.reset();
        m_data->SetBuilder(m_operationBuilder);
    }
    Velkor::CamUI::TestOperation::supplyCallback = false;
}

TEST_F(PathActionTest, ReplayAndListReportTheirErrors)
{
    struct Case {
        const char* name;
        int action;
        int code;
        const char* shown;
    };
    const Case cases[] = {
        {"replay", Replay, 0, ""},
        {"replay abort", Replay, 950001, "\"Tool Path Replay\", \"User abort detected.\", 1, 0"},
        {"replay error", Replay, 3520016, "\"Tool Path Listing\", \"Received an error 3520016  | File name: "},
        {"list", List, 0, ""},
        {"list abort", List, 950001, "\"Tool Path Listing\", \"User abort detected.\", 1, 0"},
        {"list error", List, 3520016, "\"Tool Path Listing\", \"Received an error 3520016  | File name: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        standin::reset();
        const int commits = m_operationBuilder->commits();
        Operation* op = openActions();
        if (c.code == 950001)
            machina::request_user_abort();
        else if (c.code && c.action == Replay)
            machina::script_replay_error(c.code, "replay failed");
        else if (c.code)
            machina::script_listing_error(c.code, "listing failed");
        op->ActivatePathAction(c.action);
        expectAbortLockRestored();
        // Each run commits exactly once, even one that ends in an abort or an error, so the commit
        // does not depend on how the action turns out.
        EXPECT_EQ(m_operationBuilder->commits() - commits, 1);
        if (!c.code) {
            EXPECT_EQ(standin::count("mtErrorDialog"), 0u);
            if (c.action == List) {
                EXPECT_EQ(machina::listing_window(), std::vector<std::string>{"Tool path listing of CAVITY_MILL_1"});
            } else {
                EXPECT_EQ(standin::count("UI_OPER_replay_tool_path"), 1u);
            }
        } else {
            // The error text has a file name in its middle that the test leaves open. The start is
            // compared here and, for 3520016, the tail with the message further down.
            EXPECT_EQ(message("mtErrorDialog").rfind(c.shown, 0), 0u) << message("mtErrorDialog");
        }
        if (c.code == 3520016) {
            EXPECT_NE(message("mtErrorDialog").find("| Error Message: Error 3520016\", 3, 0"), std::string::npos);
        }
        m_session.reset();
    }
}

// An error the operation says it has shown already is marked so on its way.
TEST_F(PathActionTest, ReplayAndListMarkAnErrorTheOperationHasReported)
{
    for (int action : {Replay, List}) {
        for (bool reported : {false, true}) {
            SCOPED_TRACE(std::to_string(action) + (reported ? " reported" : ""));
            standin::reset();
            if (reported)
                machina::set_error_reported(m_param, 3520016);
            Operation* op = openActions();
            if (action == Replay)
                machina::script_replay_error(3520016, "replay failed");
            else
                machina::script_listing_error(3520016, "listing failed");
            op->ActivatePathAction(action);
            const auto marks = standin::calls("Error::Exception::SetReported");
            ASSERT_EQ(marks.size(), reported ? 1u : 0u);
            if (reported) {
                EXPECT_EQ(marks[0].args, "3520016, true");
            }
            // The mark does not suppress the box: one appears whether or not the operation has
            // reported the error.
            EXPECT_EQ(standin::count("mtErrorDialog"), 1u);
            m_session.reset();
        }
    }
}

// Generation hands the setup one word in the dialog's pool and gives it back,
// also when generation fails.
TEST_F(PathActionTest, GenerateToolPathGivesItsWordBack)
{
    Operation* op = openActions();
    // Counted after opening, so the dialog's own blocks belong to the baseline and only what
    // GenerateToolPath leaves behind would change the number.
    const std::size_t blocks = kernos::pool_blocks(op->GetMemoryPool());
    op->GenerateToolPath();
    EXPECT_EQ(machina::generated_operations(), std::vector<std::string>{"CAVITY_MILL_1"});
    EXPECT_EQ(kernos::pool_blocks(op->GetMemoryPool()), blocks);
    machina::script_generation_error(3520016, "failed");
    // Called directly, GenerateToolPath lets the exception out; it is ActivatePathAction that
    // turns a generation error into a warning.
    EXPECT_THROW(op->GenerateToolPath(), Velkor::Error::Exception);
    EXPECT_EQ(kernos::pool_blocks(op->GetMemoryPool()), blocks);
}

// Replay commits without validating, whatever the flag says, and leaves the flag as it found it.
// The pass with false is the telling one: the validation count must stay the same although the
// flag asks for validation.
TEST_F(PathActionTest, ReplayKeepsTheSkipValidationFlag)
{
    for (bool skip : {true, false}) {
        Operation* op = openActions();
        m_operationBuilder->SetSkipValidationOnCommit(skip);
        int validations = m_operationBuilder->validations();
        op->ActivatePathAction(Replay);
        EXPECT_EQ(m_operationBuilder->GetSkipValidationOnCommit(), skip);
        EXPECT_EQ(m_operationBuilder->validations(), validations);
        m_session.reset();
        m_operationBuilder->SetSkipValidationOnCommit(false);
    }
}

TEST_F(PathActionTest, VerifyRunsTheHostVerification)
{
    for (bool available : {true, false}) {
        standin::reset();
        navis::set_verification_available(available);
        Operation* op = openActions();
        op->ActivatePathAction(Verify);
        EXPECT_EQ(standin::count("UI_VERIFY_run"), available ? 1u : 0u);
        EXPECT_EQ(standin::count("DSS_REFRSH_refresh_display"), available ? 1u : 0u);
        m_session.reset();
    }
}

TEST_F(PathActionTest, ActionNumbersPressTheirButtons)
{
    Operation* op = openActions();
    op->ActivatePathAction(List);
    EXPECT_EQ(standin::count("OPR_display_output_ipw"), 0u);
    EXPECT_EQ(machina::listing_window().size(), 1u);
    MACH__checking_level = 1;
    // 7 belongs to no button. The assertion "validAction" has to fail and no action may run, so
    // the listing window keeps its single line.
    op->ActivatePathAction(7);
    auto failed = standin::calls("ERROR_assertion_failed");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].result, "validAction");
    EXPECT_EQ(machina::listing_window().size(), 1u);
}

// Opened with item 2001, the dialog still creates the block's component and only hides it, because
// an action must go on working when the block is not on show.
TEST_F(PathActionTest, WithoutItemTheBlockIsHiddenButStillServes)
{
    ItemList list{{2001, ""}};
    Operation* op = open(list);
    ASSERT_NE(op->GetPathActionComponent(), nullptr);
    EXPECT_FALSE(op->GetPathActionComponent()->is_visible());
    op->ActivatePathAction(List);
    EXPECT_EQ(machina::listing_window().size(), 1u);
}

// Hidden, the block's buttons still decide the main menu: Replay, List and
// Verify wait for a tool path whether the block is shown or not.
TEST_F(PathActionTest, MainMenuStatesFollowTheBlockAlsoWhenItIsHidden)
{
    struct Case {
        int item;
        bool generated;
        int depth[4]; // Generate, Replay, List, Verify
    };
    const Case cases[] = {
        {4127, false, {0, 1, 1, 1}},
        {2001, false, {0, 1, 1, 1}},
        {2001, true, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + (c.generated ? " generated" : ""));
        m_operationBuilder->SetPathGenerated(c.generated);
        ItemList list{{c.item, ""}};
        open(list);
        // Traced for List without a tool path: i is 2, the state is 227 and the expected depth is
        // 1.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(forma::menu_state_depth(225 + i), c.depth[i]) << "state " << 225 + i;
        m_session.reset();
        for (int state = 225; state <= 228; ++state)
            EXPECT_EQ(forma::menu_state_depth(state), 0) << "closed, state " << state;
    }
}

// A generation that the host refuses or that raises made no tool path: the
// operation hears the code, "Warning" shows it, and the builder's path mark
// goes back, so that the rebuilt dialog offers nothing that needs a path.
TEST_F(PathActionTest, AFailedGenerationLeavesNoToolPathToReplayVerifyOrList)
{
    for (scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        SCOPED_TRACE(how == scribe::Refusal::Raise ? "raised" : "refused");
        standin::reset();
        m_operationBuilder->SetPathGenerated(false);
        Operation* op = openActions();
        // Refuses the same CAMSetup call that the callback test handles, so the failure strikes in
        // the generation itself, after the path mark was set.
        scribe::refuse("CAM.CAMSetup", 5, 3520016, 1, how);
        op->ActivatePathAction(Generate);
        EXPECT_EQ(machina::generation_outcome(m_param), 3520016);
        EXPECT_EQ(message("mtWarningDialog").rfind("\"Warning\", \"Error 3520016\"", 0), 0u)
            << message("mtWarningDialog");
        EXPECT_EQ(standin::count("UIFW::error"), 0u) << "one message, the generation's warning";
        EXPECT_FALSE(m_operationBuilder->GetPathGenerated());
        expectAbortLockRestored();
        // The buttons are read only after the idle call, since it is the rebuilt dialog that must
        // not offer Replay, Verify or List.
        m_session->idle();
        Velkor::CamUI::ToolpathActionsCi* block = dialog()->GetPathActionComponent();
        ASSERT_NE(block, nullptr);
        for (int button : {Velkor::CamUI::ToolpathActionsCi::Replay, Velkor::CamUI::ToolpathActionsCi::Verify,
                           Velkor::CamUI::ToolpathActionsCi::List}) {
            EXPECT_FALSE(block->GetButton(button)->ask_sensitivity()) << "button " << button;
        }
        for (int state : {226, 227, 228})
            EXPECT_EQ(forma::menu_state_depth(state), 1) << "state " << state;
        m_session.reset();
    }
}

// Generate marks the builder before it commits; a commit the host refuses,
// or one that raises, leaves both marks as they were and generates nothing.
TEST_F(PathActionTest, ACommitRefusedAtGenerateLeavesThePathAndFeedsMarksAsTheyWere)
{
    auto* feeds = make<Velkor::CamBuilder::FeedsBaseBuilder>("Velkor::CamBuilder::FeedsBaseBuilder");
    m_operationBuilder->SetFeedsBuilder(feeds);
    for (scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        SCOPED_TRACE(how == scribe::Refusal::Raise ? "raised" : "refused");
        standin::reset();
        // Both marks start with the value that Generate changes, path mark off and feeds modified,
        // so a mark that is not put back shows up below.
        m_operationBuilder->SetPathGenerated(false);
        feeds->SetModified(true);
        Operation* op = openActions();
        scribe::refuse("Builder", 1, 7, 1, how);
        // A raised error leaves ActivatePathAction as an exception, while a refusal by answer is
        // shown once through UIFW::error and the call returns.
        if (how == scribe::Refusal::Raise) {
            EXPECT_THROW(op->ActivatePathAction(Generate), Velkor::Error::Exception);
        } else {
            op->ActivatePathAction(Generate);
            EXPECT_EQ(standin::count("UIFW::error"), 1u);
        }
        EXPECT_FALSE(m_operationBuilder->GetPathGenerated());
        EXPECT_TRUE(feeds->IsModified());
        EXPECT_TRUE(machina::generated_operations().empty());
        EXPECT_FALSE(m_session->framework().rebuild_requested());
        EXPECT_EQ(navis::special_depth(), 0) << "the host's special mode ends however the action ends";
        m_session.reset();
    }
    m_operationBuilder->SetFeedsBuilder(nullptr);
}

// The block gives back the menu states it left before the dialog leaves
// its own: no state is ever left more often than entered, and each ends as
// it was before the dialog opened.
TEST_F(PathActionTest, ClosingTheDialogLeavesEveryMenuStateAsItFoundIt)
{
    for (bool generated : {false, true}) {
        SCOPED_TRACE(generated ? "with a tool path" : "without");
        standin::reset();
        m_operationBuilder->SetPathGenerated(generated);
        openActions();
        m_session.reset();
        for (int state = 225; state <= 228; ++state) {
            EXPECT_EQ(forma::menu_state_depth(state), 0) << "state " << state;
            // The final depth can hide a wrong order: leaving first and entering afterwards goes
            // 0, -1, 0 and ends right. The lowest depth would then be -1 and give it away.
            EXPECT_EQ(forma::lowest_menu_state_depth(state), 0) << "state " << state;
        }
    }
}

// A verification that raises passes its error on after the sub-operation
// display is back and its pool is gone.
TEST_F(PathActionTest, AVerificationThatRaisesRestoresTheDisplayAndFreesItsPool)
{
    // The error is placed at each of these calls in turn, because the cleanup must hold whichever
    // step is interrupted.
    for (const char* call : {"UI_VERIFY_set_operation", "UI_VERIFY_run", "UI_VERIFY_close"}) {
        SCOPED_TRACE(call);
        standin::reset();
        Velkor::CamUI::TestOperation::hiddenDisplays = 0;
        m_data->SetBuilder(nullptr);
        Operation* op = openActions("Velkor::CamUI::TestOperation");
        // Taken with the dialog already open, so only a pool made by the verification itself can
        // change it.
        const std::size_t pools = kernos::live_pools();
        standin::fail(call, 3520016, 1, standin::Failure::Raise);
        EXPECT_THROW(op->ActivatePathAction(Verify), Velkor::Error::Exception);
        EXPECT_EQ(Velkor::CamUI::TestOperation::hiddenDisplays, 0);
        EXPECT_EQ(kernos::live_pools(), pools);
        m_session.reset();
        m_data->SetBuilder(m_operationBuilder);
    }
}
