/*
 * Checks the host's side of the C services a library calls: modal dialogs, environment variables,
 * debug flags, memory pools and error raising. A test first scripts the host through standin and
 * kernos calls, then calls the service and compares its return value or the log entry the host
 * kept of it. Scripted answers, overrides and the log are state shared by all calls of a test, so
 * the order of the lines matters. The last test fills several kinds of that state and checks that
 * standin::reset empties them.
 */
#include <cstdlib>
#include <string>

#include "HostFixture.hxx"

#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "forma/Commands.hxx"
#include "frameset/Session.hxx"
#include "navis/Navigation.hxx"
#include "toolbelt/Messages.hxx"

class ServicesTest : public HostTest {};

TEST_F(ServicesTest, ModalDialogsAnswerFromTheScriptInOrderThenOk)
{
    const char* lines[] = {"Cannot create default cut levels.", "Check the part."};
    // Nothing is scripted yet, so the dialog answers with its default, -2.
    EXPECT_EQ(mtErrorDialog("Cut Levels", lines, 2, 0, nullptr), -2);

    // Answers are taken in the order they were queued, whichever dialog function asks: 1 goes to
    // the error dialog, 3 to the warning, and the next error dialog finds the queue empty and gets
    // -2.
    standin::script_answer("modal", 1);
    standin::script_answer("modal", 3);
    EXPECT_EQ(mtErrorDialog("Cut Levels", lines, 1, 0, nullptr), 1);
    EXPECT_EQ(mtWarningDialog("Warning", lines, 1, 0, nullptr), 3);
    EXPECT_EQ(mtErrorDialog("Cut Levels", lines, 1, 0, nullptr), -2);

    auto errors = standin::calls("mtErrorDialog");
    ASSERT_EQ(errors.size(), 3u);
    // The message lines are joined with " | " inside one pair of quotes, followed by the line
    // count and the next argument. The entry does not show the final null.
    EXPECT_EQ(errors[0].args, "\"Cut Levels\", \"Cannot create default cut levels. | Check the part.\", 2, 0");
    EXPECT_EQ(errors[1].result, "1");
}

TEST_F(ServicesTest, ModalAnswersGoToTheNextModalInteractionOfAnyKind)
{
    const char* lines[] = {"Replace the edited tool path?"};
    // The class has to be offered first; otherwise the command would answer UIFW_no_dialog_class
    // and leave the queue alone, as the next test shows.
    frameset::offer_dialog("Velkor::CamUI::Offered");
    // A call's own answer waits behind the user's modal answers.
    standin::script_answer("edit command", -2);
    standin::script_answer("modal", -3);
    standin::script_answer("modal", 7);
    // The edit command takes -3 from the modal queue although its own -2 was queued earlier. The
    // confirmation takes 7, and with the modal queue empty the second edit command falls back to
    // its own -2.
    EXPECT_EQ(UIFW_edit_command("Velkor::CamUI::Offered", nullptr, nullptr), -3);
    EXPECT_EQ(UI_OPER_confirm_edit_toolpath(nullptr, 4), 7);
    EXPECT_EQ(UIFW_edit_command("Velkor::CamUI::Offered", nullptr, nullptr), -2);
    EXPECT_EQ(mtWarningDialog("Warning", lines, 1, 0, nullptr), -2) << "then the plain default";
}

// A dialog class the host does not know shows nothing: its command answers
// neither OK nor Cancel and takes none of the user's answers.
TEST_F(ServicesTest, ADialogClassTheHostDoesNotKnowOpensNothing)
{
    const char* lines[] = {"Replace the edited tool path?"};
    standin::script_answer("modal", -3);
    standin::script_answer("edit command", -2);
    standin::script_answer("create command", -2);
    EXPECT_EQ(UIFW_edit_command("Velkor::CamUI::NotLoaded", nullptr, nullptr), UIFW_no_dialog_class);
    EXPECT_EQ(UIFW_create_command("Velkor::CamUI::NotLoaded", nullptr, nullptr), UIFW_no_dialog_class);
    EXPECT_EQ(standin::count("UIFW_dialog::Open"), 0u);
    EXPECT_EQ(standin::count("UIFW_dialog::NotOpened"), 2u);
    EXPECT_EQ(mtWarningDialog("Warning", lines, 1, 0, nullptr), -3) << "the user's answer is still to come";
}

TEST_F(ServicesTest, EnvironmentOverrideUnsetAndProcessFallback)
{
    const char* name = "TESSARO_TEST_PROBE_VARIABLE";
    ASSERT_EQ(::setenv(name, "process", 1), 0);
    EXPECT_STREQ(ENV_translate_variable(name), "process");
    // An override hides the process variable. Unsetting it through kernos does not uncover the
    // process value but makes the variable read as missing; it takes a reset to show "process"
    // again.
    kernos::set_env(name, "override");
    EXPECT_STREQ(ENV_translate_variable(name), "override");
    kernos::unset_env(name);
    EXPECT_EQ(ENV_translate_variable(name), nullptr);
    standin::reset();
    EXPECT_STREQ(ENV_translate_variable(name), "process");
    ::unsetenv(name);
    EXPECT_EQ(ENV_translate_variable(name), nullptr);
    EXPECT_EQ(ENV_translate_variable(nullptr), nullptr);
}

TEST_F(ServicesTest, DebugFlagsAreOffUntilSet)
{
    EXPECT_EQ(RDEBUG_ask_flag("cam_dump", 1), 0);
    kernos::set_debug_flag("cam_dump", true);
    EXPECT_EQ(RDEBUG_ask_flag("cam_dump", 1), 1);
    EXPECT_EQ(RDEBUG_ask_flag("SO", 1), 0);
    kernos::set_debug_flag("cam_dump", false);
    EXPECT_EQ(RDEBUG_ask_flag("cam_dump", 1), 0);
}

TEST_F(ServicesTest, MemoryPoolsAreCounted)
{
    // Pools are counted against the number already live, so the test does not depend on what ran
    // before. Deleting a null pool leaves the count as it is.
    const std::size_t before = kernos::live_pools();
    CMEM_pool_s* first = CMEM_private_create_pool(32, "Cstd - UI Component customizable dialog", 10, "a.cxx");
    CMEM_pool_s* second = CMEM_private_create_pool(8, "PlanarMilling Cutting dialog pool", 20, "b.cxx");
    EXPECT_EQ(kernos::live_pools(), before + 2);
    CMEM_private_delete_pool(first);
    CMEM_private_delete_pool(nullptr);
    EXPECT_EQ(kernos::live_pools(), before + 1);
    CMEM_private_delete_pool(second);
    EXPECT_EQ(kernos::live_pools(), before);
}

TEST_F(ServicesTest, ErrorBaseIsTheModule)
{
    struct Case {
        int code;
        int base;
    };
    // Each expected base is the code rounded down to a multiple of 10000: 950001 gives 950000, and
    // 1990000, already a base, gives itself.
    const Case cases[] = {{1990003, 1990000}, {1990000, 1990000}, {1999999, 1990000}, {950001, 950000}};
    for (const Case& c : cases)
        EXPECT_EQ(ERROR_ask_base(c.code), c.base) << c.code;
}

TEST_F(ServicesTest, RaiseAndInternalFaultCarryMessageAndLocation)
{
    try {
        ERROR_raise("unit.cxx", 17, 3775001, "Failed to create a %s object.", "builder");
        // Reached only if the call returns. The InternalFault handler stands before the Exception
        // handler so that it gets the first chance at the error.
        ADD_FAILURE() << "returned";
    } catch (const Velkor::Error::InternalFault&) {
        ADD_FAILURE() << "a coded error is no internal fault";
    } catch (const Velkor::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 3775001);
        EXPECT_STREQ(error.what(), "Failed to create a builder object.");
        EXPECT_EQ(error.askLocations(), std::vector<std::string>{"unit.cxx:17"});
    }

    try {
        ERROR_internal("unit.cxx", 42, "Bad %s Object", "OPR");
        ADD_FAILURE() << "returned";
    } catch (const Velkor::Error::InternalFault& fault) {
        EXPECT_STREQ(fault.what(), "Bad OPR Object");
        EXPECT_EQ(fault.askLocations(), std::vector<std::string>{"unit.cxx:42"});
    }
    // An internal fault is logged as well as thrown: the entry's arguments hold just the quoted
    // location, and its result holds the formatted message.
    auto logged = standin::calls("ERROR_internal");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].args, "\"unit.cxx:42\"");
    EXPECT_EQ(logged[0].result, "Bad OPR Object");
}

TEST_F(ServicesTest, ResetClearsLogScriptAndOverrides)
{
    standin::script_answer("modal", 1);
    kernos::set_env("TESSARO_TEST_RESET_VARIABLE", "set");
    kernos::set_debug_flag("cam_sv_error", true);
    kernos::set_fail_message(1990007, "Invalid stepover.");
    MACH__checking_level = 2;
    nat110("logged");
    // Guards the check after the reset, which would prove nothing if the log had been empty all
    // along.
    ASSERT_FALSE(standin::log().empty());

    standin::reset();
    EXPECT_TRUE(standin::log().empty());
    // The answer 1 queued above must be gone, so the dialog gives its default.
    EXPECT_EQ(mtInformationDialog("Information", nullptr, 0, 0, nullptr), -2);
    EXPECT_EQ(ENV_translate_variable("TESSARO_TEST_RESET_VARIABLE"), nullptr);
    EXPECT_EQ(RDEBUG_ask_flag("cam_sv_error", 1), 0);
    EXPECT_STREQ(ERROR_ask_fail_message(1990007), "");
    EXPECT_EQ(MACH__checking_level, 0);
}
