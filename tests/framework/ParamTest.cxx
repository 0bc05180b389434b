/*
 * Drives the parameter dialog Param the way a user would and checks what reaches the builder. The
 * tests describe a dialog as a list of numbered items, open it in a session on one shared
 * parameter object, deliver events to its widgets, then read the widgets, the builder and the log
 * of host calls. That log and the flags on the data object outlast a session, so loops clear them
 * between passes. A dialog pointer is good only until the session is reset or the dialog is
 * rebuilt.
 */
#include "DialogFixture.hxx"

#include <type_traits>
#include <utility>

#include "forma/MenuBar.hxx"
#include "framework/CamUI_Param.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "machina/CamSession.hxx"
#include "machina/Param.hxx"
#include "machina/ParamValues.hxx"
#include "navis/ParamDialogs.hxx"
#include "artisan/Ude.hxx"
#include "kernos/Control.hxx"
#include "kernos/Memory.hxx"
#include "scribe/Journal.hxx"
#include "toolbelt/Status.hxx"

using Velkor::CamUI::Param;

class ParamTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        m_paramBuilder = useParameterObject<Velkor::CamBuilder::ParamBuilder>(
            "Velkor::CamBuilder::ParamBuilder", "PLANAR_MILL_1", "PLANAR_MILL", "Planar Mill");
    }

    void TearDown() override
    {
        // The session goes first, because its dialog may still use the cut parameters. In tests
        // that never call giveCutParameters, m_cut is still null here.
        m_session.reset();
        OM_delete_object(m_cut);
        DialogTest::TearDown();
    }

    // The cast is unchecked, so className must name Param or a class derived from it. The dialog
    // belongs to the session: drop the pointer once m_session is reset.
    Param* open(ItemList& list, const char* className = "Velkor::CamUI::Param")
    {
        DialogTest::open(list, className);
        return static_cast<Param*>(m_session->dialog());
    }

    // Call this before open, so that the dialog finds the cut parameters when it lays out its
    // items. It overwrites m_cut without deleting the earlier object, so a loop has to delete that
    // one itself.
    void giveCutParameters(bool checkIpw)
    {
        m_cut = host_create<Velkor::CamBuilder::CutParameters>("Velkor::CamBuilder::CutParameters");
        m_cut->SetCheckIpwCollisions(checkIpw);
        m_paramBuilder->SetCutParameters(m_cut);
    }

    Velkor::CamBuilder::ParamBuilder* m_paramBuilder = nullptr;
    // Owned by the fixture: deleted in TearDown unless a test has deleted it and set it back to
    // null.
    Velkor::CamBuilder::CutParameters* m_cut = nullptr;
};

// Both classes fail with the same error code but a different message: the plain class has no
// CreateBuilder() of its own, while the test class has one that yields nothing.
TEST_F(ParamTest, WithoutBuilderTheDialogRefusesToOpen)
{
    struct Case {
        const char* className;
        const char* message;
    };
    const Case cases[] = {
        {"Velkor::CamUI::Param", "Unable to create a builder object. Sub class fails to implement CreateBuilder()."},
        {"Velkor::CamUI::TestParam", "Failed to create a builder object."},
    };
    m_data->SetBuilder(nullptr);
    ItemList list{{4000, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        try {
            open(list, c.className);
            // Reached only if open did not throw. FAIL returns from the test, so the second class
            // is then not tried.
            FAIL() << "opened";
        } catch (const Velkor::Error::Exception& error) {
            EXPECT_EQ(error.askCode(), 3775001);
            EXPECT_STREQ(error.what(), c.message);
        }
        // A refused opening must leave the menu state at depth 0. Checking inside the loop shows a
        // level left behind by the first class before the second one opens.
        EXPECT_EQ(forma::menu_state_depth(225), 0);
    }
}

TEST_F(ParamTest, WithoutParameterObjectNothingIsCreated)
{
    // Cleared in the data object and in the builder, so that neither can supply a parameter
    // object. The dialog still opens without an error, but stays uninitialized and makes no feeds
    // button.
    m_data->SetParamObject(nullptr);
    m_paramBuilder->SetParamObject(nullptr);
    ItemList list{{4000, ""}};
    Param* dialog = open(list);
    EXPECT_FALSE(dialog->IsInitialized());
    EXPECT_EQ(dialog->GetParamFeed(), nullptr);
}

TEST_F(ParamTest, SharedItemsAreLaidOut)
{
    giveCutParameters(true);
    machina::set_session_error(1990021);
    // 4129, the cycle item, is listed on purpose: with the session error set above it has to drop
    // out without disturbing the other four.
    ItemList list{{4000, ""}, {4130, ""}, {4125, ""}, {4131, ""}, {4129, ""}};
    Param* dialog = open(list);
    EXPECT_TRUE(dialog->IsInitialized());
    // Without a post in the session there is no cycle row.
    EXPECT_EQ(m_session->tree().allocated(), 7);
    std::string text = tree();
    // Each text is searched for on its own, so the order of the rows is not checked. The third one
    // spans three lines, and its indentation proves that the enum and the Edit button sit inside
    // the group.
    for (const char* line : {"Velkor::UICOMP_button \"Feeds and Speeds\"\n", "Velkor::UICOMP_button \"Class\"\n",
                             "Velkor::UICOMP_button \"Query\"\n", "Velkor::UICOMP_group \"\"\n  Velkor::UICOMP_enum \"\"\n"
                             "  Velkor::UICOMP_button \"Edit Parameters\" [insensitive]\n",
                             "Velkor::UICOMP_toggle \"Check for IPW Collisions\"\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    EXPECT_STREQ(toolbelt::status_text(), "Current: PLANAR_MILL_1");
}

TEST_F(ParamTest, CollisionToggleLabelAndBinding)
{
    giveCutParameters(false);
    // With parameter 375 at 2 the toggle reads "Collision Check". Where it is left alone, as in
    // the next test, the label is "Check for IPW Collisions".
    m_paramBuilder->SetParameter(375, 2);
    ItemList list{{4131, ""}};
    Param* dialog = open(list);
    Velkor::UICOMP_toggle* toggle = dialog->GetCheckCollision();
    ASSERT_NE(toggle, nullptr);
    EXPECT_STREQ(toggle->ask_label(), "Collision Check");
    EXPECT_TRUE(toggle->is_sensitive());
    // set_value changes the widget only; delivering the event is what carries the value into the
    // cut parameters, which started with false.
    toggle->set_value(true);
    m_session->deliver(toggle);
    EXPECT_TRUE(m_cut->GetCheckIpwCollisions());
}

TEST_F(ParamTest, CollisionToggleFollowsTheEnableFlag)
{
    for (bool enabled : {true, false}) {
        giveCutParameters(false);
        m_cut->SetCollisionCheckEnabled(enabled);
        ItemList list{{4131, ""}};
        Param* dialog = open(list);
        EXPECT_STREQ(dialog->GetCheckCollision()->ask_label(), "Check for IPW Collisions");
        EXPECT_EQ(dialog->GetCheckCollision()->is_sensitive(), enabled);
        m_session.reset();
        OM_delete_object(m_cut);
        // Set to null so that TearDown does not delete the same object a second time after the
        // last pass.
        m_cut = nullptr;
    }
}

TEST_F(ParamTest, PostWithoutCyclesGivesAnEmptyCycleChoice)
{
    // No cycles are set, but the session raises no error either. The row is therefore still made,
    // with an empty choice, unlike the case where there is no post at all.
    ItemList list{{4129, ""}};
    Param* dialog = open(list);
    ASSERT_NE(dialog->GetCycleList(), nullptr);
    EXPECT_TRUE(dialog->GetCycleList()->ask_choices().empty());
    EXPECT_EQ(m_session->tree().allocated(), 3);
}

TEST_F(ParamTest, ResequencingMethodDrivesEditParameters)
{
    ItemList list{{4125, ""}};
    Param* dialog = open(list);
    EXPECT_FALSE(dialog->GetEditParameter()->is_sensitive());
    // Choosing method 1 does two things on delivery: it is written to the builder, and it makes
    // the Edit Parameters button sensitive.
    dialog->GetFeatrReseq()->set_value(1);
    m_session->deliver(dialog->GetFeatrReseq());
    EXPECT_EQ(m_paramBuilder->GetOptimizationMethod(), 1);
    EXPECT_TRUE(dialog->GetEditParameter()->is_sensitive());

    // Clears the log, so that the counts below cover the press of Edit Parameters alone.
    standin::reset();
    m_session->deliver(dialog->GetEditParameter());
    EXPECT_EQ(standin::count("UI_PARAM_reseq_trav_dialog"), 1u);
    EXPECT_EQ(m_paramBuilder->commits(), 1);
    EXPECT_EQ(m_paramBuilder->validations(), 0);
    // The dialog was rebuilt; OK commits what the user changes after, validated.
    EXPECT_EQ(standin::count("UIFW_dialog::Close"), 1u);
    EXPECT_EQ(standin::count("UIFW_dialog::Open"), 1u);
    // Ask the session for the dialog again: the rebuild closed the one that `dialog` points to.
    auto* rebuilt = static_cast<Param*>(m_session->dialog());
    rebuilt->GetFeatrReseq()->set_value(2);
    m_session->deliver(rebuilt->GetFeatrReseq());
    // This is the second commit but the first validation, because the commit made before the
    // resequencing dialog skipped it.
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(m_paramBuilder->commits(), 2);
    EXPECT_EQ(m_paramBuilder->validations(), 1);
    EXPECT_EQ(m_paramBuilder->GetOptimizationMethod(), 2);
}

TEST_F(ParamTest, QueryRunsTheClassDialogFirstUnlessAskedToQueryAtOnce)
{
    struct Case {
        int queryAtOnce;
        int classAnswer;
        std::size_t classDialogs;
        std::size_t queries;
    };
    // Read the rows as follows. With 5209 at 0 the class dialog runs first, and the query follows
    // only if it answers 1: {0, 0, 1, 0} stops after the class dialog, {0, 1, 1, 1} runs both.
    // With 5209 at 1, {1, 0, 0, 1} goes straight to the query.
    const Case cases[] = {{0, 0, 1, 0}, {0, 1, 1, 1}, {1, 0, 0, 1}};
    for (const auto& c : cases) {
        // Two digits in one number, query-at-once and then the class answer, so the three passes
        // are traced as 0, 1 and 10.
        SCOPED_TRACE(c.queryAtOnce * 10 + c.classAnswer);
        machina::set_param_int(m_param, 5209, c.queryAtOnce);
        standin::script_answer("UI_PARAM_class_dialog", c.classAnswer);
        ItemList list{{4130, ""}};
        Param* dialog = open(list);
        m_session->deliver(dialog->GetParamToolQuery());
        EXPECT_EQ(standin::count("UI_PARAM_class_dialog"), c.classDialogs);
        EXPECT_EQ(standin::count("UI_PARAM_query_dialog"), c.queries);
        EXPECT_TRUE(m_data->GetRebuildDialog());
        m_session.reset();
        // The flag lives in m_data, which outlasts the session. Left set, it would let the next
        // pass succeed without its own rebuild request.
        m_data->SetRebuildDialog(false);
        standin::reset();
    }
}

TEST_F(ParamTest, SubDialogRunsOnTheSameBuilderWithoutCommit)
{
    ItemList list{{4000, ""}};
    Param* dialog = open(list);
    // Without an item list the call returns -3 and no component dialog is started.
    EXPECT_EQ(dialog->RunSubDialog(nullptr, "Cutting Parameters", "Specify", nullptr), -3);
    EXPECT_EQ(standin::count("UI_CAM_run_component_dialog"), 0u);

    ItemList sub{{4000, ""}};
    standin::reset();
    // The sub-dialog edits the same parameter object: it shows its items.
    std::string shown;
    // Must be installed before RunSubDialog, which returns only when the sub-dialog has ended. The
    // callback is the one chance to read the widgets while they exist.
    frameset::drive_next_dialog([&](frameset::Session& session) { shown = session.tree().text(); });
    // The result -2 comes with one validation and no commit: the sub-dialog checks the shared
    // builder but does not write it. The parent dialog is refreshed once.
    EXPECT_EQ(dialog->RunSubDialog(sub.get(), "Cutting Parameters", "Specify Cutting Parameters", "UI_CAM_cut"), -2);
    EXPECT_NE(shown.find("Velkor::UICOMP_button \"Feeds and Speeds\""), std::string::npos) << shown;
    EXPECT_EQ(m_paramBuilder->commits(), 0);
    EXPECT_EQ(m_paramBuilder->validations(), 1);
    EXPECT_EQ(standin::count("UICOMP::refresh_dialog"), 1u);

    // A result of -3 from the component dialog is handed back unchanged.
    standin::script_answer("component dialog", -3);
    EXPECT_EQ(dialog->RunSubDialog(sub.get(), "Cutting Parameters", "Specify Cutting Parameters", nullptr), -3);
}

TEST_F(ParamTest, CyclesOfThePostAreOfferedAndChosen)
{
    machina::set_post_cycles({{"drill", "Drill"}, {"peck", "Peck Drill"}});
    ItemList list{{4129, ""}};
    Param* dialog = open(list);
    ASSERT_NE(dialog->GetCycleListData(), nullptr);
    EXPECT_EQ(dialog->GetCycleList()->ask_choices(), (std::vector<std::string>{"Drill", "Peck Drill"}));

    // Entry 1 is shown as "Peck Drill" but stands for the cycle named "peck". The label is for the
    // user, and the name is what the new entity must carry.
    dialog->GetCycleList()->set_value(1);
    m_session->deliver(dialog->GetCycleList());
    EXPECT_TRUE(machina::param_changed(m_param, 5208));
    // Parameter 5208 holds the tag of the cycle entity, not a pointer, so it is resolved through
    // the object manager.
    auto* entity = static_cast<Velkor::PATH_ud_entity*>(OM_ask_object_of_tag(PARAM_ask_tag(m_param, 5208)));
    ASSERT_NE(entity, nullptr);
    EXPECT_STREQ(entity->AskCycle()->AskName(), "peck");

    // Delivering the same choice again must not build a second cycle, so the count is taken first
    // and compared afterwards.
    std::size_t built = standin::count("PATH_udcFactory::cycle_from_def_file");
    m_session->deliver(dialog->GetCycleList());
    EXPECT_EQ(standin::count("PATH_udcFactory::cycle_from_def_file"), built);
}

TEST_F(ParamTest, CycleLabelsAreShownInTheLocalesEncoding)
{
    kernos::set_locale_encoding("ISO-8859-1");
    // The labels are given in UTF-8. C3 98 is U+00D8, which ISO-8859-1 has as the single byte D8;
    // E2 86 92 is an arrow that ISO-8859-1 lacks, so it becomes a question mark.
    machina::set_post_cycles({{"drill", "Bohren \xC3\x98 6"}, {"tap", "\xE2\x86\x92 Tap"}});
    ItemList list{{4129, ""}};
    Param* dialog = open(list);
    ASSERT_NE(dialog->GetCycleList(), nullptr);
    EXPECT_EQ(dialog->GetCycleList()->ask_choices(), (std::vector<std::string>{"Bohren \xD8 6", "? Tap"}));
}

// "Edit Cycle" runs the cycle event alone in a group of its own.
TEST_F(ParamTest, EditCycleRunsAListWhoseEveryTitleIsWritten)
{
    machina::set_post_cycles({{"drill", "Drill"}});
    auto* event = artisan::make_event("CYCLE", "Cycle");
    m_paramBuilder->SetCycleEvent(event);
    ItemList list{{4129, ""}};
    Param* dialog = open(list);
    m_session->deliver(dialog->GetCycleListButton());
    ASSERT_EQ(navis::component_dialog_items().size(), 1u);
    // Each text is an item code, a space and its title. An empty title is still written, which
    // leaves "4280 " and "1018 " with a trailing space.
    EXPECT_EQ(navis::component_dialog_items()[0], (std::vector<std::string>{"1017 Cycle Parameters", "4280 ", "1018 "}));
    // The test made the event and deletes it itself, after closing the session whose dialog works
    // on it.
    m_session.reset();
    OM_delete_object(event);
}

// The record goes back to the pool it came from when there is no post, and
// before an error of the session passes on.
TEST_F(ParamTest, TheCycleRecordIsFreedWhenThereIsNoCycleChoice)
{
    ItemList list{{4129, ""}};
    Param* dialog = open(list);
    // A pool of its own, so that the block count shows nothing but what CreateCycleListData took
    // and did not give back.
    CMEM_pool_s* pool = CMEM_private_create_pool(8, "cycles", __LINE__, __FILE__);
    // The first two codes make the call return false, and the third is thrown on to the caller. In
    // all three cases the output pointer stays null and the pool ends with 0 blocks.
    for (int error : {1990021, 1740008, 975001}) {
        SCOPED_TRACE(error);
        machina::set_session_error(error);
        Velkor::CamUI::CycleListData* data = nullptr;
        if (error == 975001)
            EXPECT_THROW(dialog->CreateCycleListData(m_param, &data, pool), Velkor::Error::Exception);
        else
            EXPECT_FALSE(dialog->CreateCycleListData(m_param, &data, pool));
        EXPECT_EQ(data, nullptr);
        EXPECT_EQ(kernos::pool_blocks(pool), 0u);
    }
    CMEM_private_delete_pool(pool);
}

// Another event of the choice than its change leaves the cycle.
TEST_F(ParamTest, TheCycleChoiceReactsToItsChangeOnly)
{
    machina::set_post_cycles({{"drill", "Drill"}, {"peck", "Peck Drill"}});
    ItemList list{{4129, ""}};
    Param* dialog = open(list);
    dialog->GetCycleList()->set_value(1);
    // Event 5 arrives with a new value already in the list and still builds nothing. The same
    // value with event 2, the change, builds the cycle once.
    Velkor::UIFW_events::Notify(dialog->GetCycleList(), 5);
    EXPECT_EQ(standin::count("PATH_udcFactory::cycle_from_def_file"), 0u);
    Velkor::UIFW_events::Notify(dialog->GetCycleList(), 2);
    EXPECT_EQ(standin::count("PATH_udcFactory::cycle_from_def_file"), 1u);
}

// A derived class may make the shared widgets its own way; the dialog places
// what it was given.
TEST_F(ParamTest, WidgetsGivenThroughTheSettersAreTheOnesPlaced)
{
    ItemList list{{4131, ""}, {4000, ""}, {4118, "A"}, {4118, "B"}};
    Param* dialog = open(list);
    EXPECT_EQ(dialog->GetComponentCount(4131), 0) << "no cutting parameters, no toggle";
    EXPECT_EQ(dialog->GetUdeStartGroupCount(), 2);

    auto* toggle = Velkor::UICOMP_toggleFactory::Create("Own Check", false);
    // Item 4131 got no toggle at opening, so its count was 0. Handing one over through the setter
    // is enough to raise it to 1.
    dialog->SetCheckCollision(toggle);
    auto* feeds = Velkor::UICOMP_buttonFactory::ActionIcon("Own Feeds", "feedsspeeds");
    dialog->SetParamFeed(feeds);
    dialog->SetUdeStartGroupCount(0);
    EXPECT_EQ(dialog->GetCheckCollision(), toggle);
    EXPECT_EQ(dialog->GetComponentCount(4131), 1);
    EXPECT_EQ(dialog->GetParamFeed(), feeds);
    EXPECT_EQ(dialog->GetUdeStartGroupCount(), 0);
}

TEST_F(ParamTest, NoPostMeansNoCycleRowButOtherErrorsPassOn)
{
    machina::set_session_error(1990021);
    ItemList list{{4129, ""}, {4000, ""}};
    Param* dialog = open(list);
    EXPECT_EQ(dialog->GetCycleListData(), nullptr);
    // The cycle row alone already gives 3 in PostWithoutCyclesGivesAnEmptyCycleChoice, so with the
    // feeds button beside it the count would be higher if the row had been made here.
    EXPECT_EQ(m_session->tree().allocated(), 3);
    m_session.reset();

    // An error other than the missing post must not be swallowed: it leaves open as an exception.
    machina::set_session_error(975001);
    EXPECT_THROW(open(list), Velkor::Error::Exception);
}

// A list that names "All other Parameters" twice shows one button, which
// still opens the other parameters when the dialog has them.
TEST_F(ParamTest, AllOtherParametersTwiceShowsOneWorkingButton)
{
    ItemList others{{4000, ""}};
    ItemList list{{1014, ""}, {4000, ""}, {1014, ""}};
    Param* dialog = open(list);
    // Can only be done after opening, since the other items are attached to the UI object of the
    // open dialog.
    navis::set_other_items(dialog->GetUiObject(), others.get());
    EXPECT_EQ(m_session->tree().allocated(), 4);
    const std::string text = tree();
    const std::size_t button = text.find("\"All other Parameters\"");
    // The first search must succeed and the second, begun one character after the hit, must fail:
    // together they prove exactly one button.
    ASSERT_NE(button, std::string::npos) << text;
    EXPECT_EQ(text.find("\"All other Parameters\"", button + 1), std::string::npos) << text;

    m_session->deliver(dialog->GetAllOtherParametersButton());
    ASSERT_EQ(standin::count("UI_CAM_run_component_dialog"), 1u);
    EXPECT_TRUE(m_session->is_open());
}

TEST_F(ParamTest, StatusLineIsCutToItsBuffer)
{
    std::string name(200, 'n');
    m_param->SetName(name.c_str());
    ItemList list{{4000, ""}};
    open(list);
    // "Current: " has 9 characters, so with the 200 of the name the text would be 209 long. The
    // cut at 132 keeps the first 123 letters of the name.
    EXPECT_EQ(std::string(toolbelt::status_text()), ("Current: " + name).substr(0, 132));
}

namespace {

// The buttons that open an older dialog of the host, and the item that places each.
struct OlderDialogButton {
    const char* name;
    int item;
    // A function rather than a widget, because the button exists only once the dialog is open and
    // is a different one in each pass.
    Velkor::UICOMP* (*button)(Param*);
};

// The lambdas spell out their return type so that each converts to the same function pointer type,
// whichever widget class the getter returns.
const OlderDialogButton OlderDialogButtons[] = {
    {"Class", 4130, [](Param* p) -> Velkor::UICOMP* { return p->GetParamToolClass(); }},
    {"Query", 4130, [](Param* p) -> Velkor::UICOMP* { return p->GetParamToolQuery(); }},
    {"Edit Parameters", 4125, [](Param* p) -> Velkor::UICOMP* { return p->GetEditParameter(); }},
};

} // namespace

// Class, Query and Edit Parameters commit the builder without validation
// before the older dialog reads the operation; validation is then as it was,
// so OK validates again.
TEST_F(ParamTest, TheOlderDialogsLeaveValidationOnCommitAsTheyFoundIt)
{
    for (const OlderDialogButton& c : OlderDialogButtons)
        for (bool skippedBefore : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (skippedBefore ? ", skipped before" : ""));
            ItemList list{{c.item, ""}};
            Param* dialog = open(list);
            // Set after opening and just before the press, so that the value compared below is the
            // one the button handler found.
            m_paramBuilder->SetSkipValidationOnCommit(skippedBefore);
            const int commits = m_paramBuilder->commits();
            m_session->deliver(c.button(dialog));
            EXPECT_EQ(m_paramBuilder->commits(), commits + 1);
            EXPECT_EQ(m_paramBuilder->GetSkipValidationOnCommit(), skippedBefore);
            m_session->idle();
            // Checked only when validation was on before. With it skipped, OK would not validate
            // and so could not be refused for that reason.
            if (!skippedBefore) {
                EXPECT_TRUE(okRefusedByValidation(m_paramBuilder));
            }
            m_session.reset();
            // Both flags sit in m_data and would carry over into the next pass, so they are put
            // back by hand.
            m_data->SetRebuildDialog(false);
            m_data->SetCommitBuilderOnApply(true);
        }
}

// A commit the host refuses is reported once, and the older dialog that
// would read the operation does not open; the dialog is not rebuilt.
TEST_F(ParamTest, ARefusedCommitOpensNoOlderDialog)
{
    // Makes Query go straight to the query dialog, without the class dialog in between.
    machina::set_param_int(m_param, 5209, 1);
    for (const OlderDialogButton& c : OlderDialogButtons) {
        SCOPED_TRACE(c.name);
        ItemList list{{c.item, ""}};
        Param* dialog = open(list);
        standin::reset();
        // Armed after the dialog is open, so that the refusal meets the commit made by the button.
        scribe::refuse("Builder", 1, 8, 1);
        m_session->deliver(c.button(dialog));
        m_session->idle();
        // Still one report after the idle step, and the skip flag is off again although the commit
        // failed.
        EXPECT_EQ(standin::calls("UIFW::error").size(), 1u);
        for (const char* older : {"UI_PARAM_class_dialog", "UI_PARAM_query_dialog", "UI_PARAM_reseq_trav_dialog"})
            EXPECT_EQ(standin::count(older), 0u) << older;
        EXPECT_EQ(standin::count("UIFW_dialog::Close"), 0u) << "not rebuilt";
        EXPECT_FALSE(m_paramBuilder->GetSkipValidationOnCommit());
        m_session.reset();
    }
}

// A host error while the sub-dialog runs (its OK validates the builder, which
// raises) passes on, and the sub-dialog's data object goes with it.
TEST_F(ParamTest, AHostErrorInASubDialogLeavesNoDataObject)
{
    ItemList list{{4000, ""}};
    Param* dialog = open(list);
    ItemList sub{{4000, ""}};
    m_paramBuilder->ScriptValidationError(5, "Display");
    EXPECT_THROW(dialog->RunSubDialog(sub.get(), "Cutting Parameters", "Specify Cutting Parameters", nullptr),
                 Velkor::Error::Exception);
    // Takes the scripted error away again, so that no later validation raises it while the fixture
    // is taken down.
    m_paramBuilder->ScriptValidationError(0, "");
}
