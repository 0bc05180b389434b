/*
 * Drives a test dialog built on Cstd through its life: opening on a data object, Apply and OK,
 * rebuild, journal pause and destruction. A test sets up m_data, m_builder or the static
 * TestDialog switches before it opens a session, because the dialog takes them up while it is
 * being created. Results are read from return values, from the builder's counters and from the
 * standin log of host calls, which adds up within a test. At the end the fixture checks that menu
 * states and journal pauses are back at depth zero.
 */
#include "DialogFixture.hxx"

#include "Probes.hxx"
#include "forma/MenuBar.hxx"
#include "kernos/Error.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "framework/CamUI_TestDialog.hxx"
#include "frameset/Containers.hxx"
#include "machina/Param.hxx"
#include "navis/Wizard.hxx"
#include "scribe/Journal.hxx"

using Velkor::CamUI::Cstd;
using Velkor::CamUI::TestDialog;

class CstdLifecycleTest : public DialogTest {
protected:
    void TearDown() override
    {
        // The switches are static and would carry over into the next test, so they go back to
        // false whatever this test set.
        TestDialog::createsBuilder = false;
        TestDialog::pausesJournal = false;
        DialogTest::TearDown();
        // The depths are read after the base class has torn down, so an enter or a pause without
        // its counterpart shows up here for any test of the fixture.
        for (int state : {225, 226, 227, 228})
            EXPECT_EQ(forma::menu_state_depth(state), 0) << "menu state " << state;
        EXPECT_EQ(scribe::pause_depth(), 0);
    }

    // The cast is unchecked and needs an open session. Fetch the pointer anew after a rebuild,
    // which replaces the dialog instance.
    Cstd* dialog() { return static_cast<Cstd*>(m_session->dialog()); }

    // Hangs a new parameter object on m_data and hands it to the test, which must end with
    // releaseParam(). Call it before open() if the dialog is to find the object while it is being
    // built.
    Velkor::PARAM* makeParam(const char* typeName)
    {
        m_param = host_create<Velkor::PARAM>("Velkor::PARAM");
        m_param->SetTypeName(typeName);
        m_data->SetParamObject(m_param);
        return m_param;
    }

    void releaseParam()
    {
        // The session goes first: an open dialog can still reach the parameter object through its
        // data object.
        m_session.reset();
        OM_delete_object(m_param);
        m_param = nullptr;
    }

};

TEST_F(CstdLifecycleTest, OpenDialogHoldsTheMenuStatesUntilItCloses)
{
    ItemList list{{501, ""}};
    open(list);
    for (int state : {225, 226, 227, 228})
        EXPECT_EQ(forma::menu_state_depth(state), 1);
    EXPECT_EQ(std::string(m_session->dialog()->ask_title()), "Test Dialog");
    EXPECT_FALSE(m_session->dialog()->resets_visibility());
    EXPECT_TRUE(m_session->options().favorite_menu_disabled());
}

TEST_F(CstdLifecycleTest, WithoutDataOrItemListTheDialogStaysEmpty)
{
    m_session = std::make_unique<frameset::Session>("Velkor::CamUI::TestDialog", nullptr);
    EXPECT_EQ(m_session->tree().allocated(), 0);
    m_session.reset();

    ItemList none{};
    m_data->SetItemList(nullptr);
    m_session = std::make_unique<frameset::Session>("Velkor::CamUI::TestDialog", m_data);
    EXPECT_EQ(m_session->tree().allocated(), 0);
    EXPECT_EQ(dialog()->GetBuilder(), nullptr);
    EXPECT_EQ(dialog()->GetCamPreviewBlock(), nullptr);
    // The log was not cleared in between, so the zero covers both sessions: an empty dialog enters
    // no menu state.
    EXPECT_EQ(standin::count("smUIenterState"), 0u);
}

TEST_F(CstdLifecycleTest, ItemListFallsBackToTheParameterObjectsUiObject)
{
    ItemList list{{501, ""}};
    // The list hangs on the parameter object alone; with the data object's own list set to null,
    // the three allocated tree entries can come from nowhere else.
    navis::set_ui_item_list(makeParam("PLANAR_MILL"), list.get());
    m_data->SetItemList(nullptr);
    m_session = std::make_unique<frameset::Session>("Velkor::CamUI::TestDialog", m_data);
    EXPECT_EQ(m_session->tree().allocated(), 3);
    EXPECT_EQ(kernos::live_pools(), 1u);
    releaseParam();
}

TEST_F(CstdLifecycleTest, BuilderHandedInIsUsedAndKept)
{
    ItemList list{{501, ""}};
    open(list);
    EXPECT_EQ(dialog()->GetBuilder(), m_builder);
    EXPECT_FALSE(dialog()->deletes_builder());
    m_session.reset();
    EXPECT_TRUE(Velkor::OM::registry::is_live(m_builder));
}

TEST_F(CstdLifecycleTest, WithoutBuilderTheDialogCreatesOneAndDeletesIt)
{
    // Must be set before open(), as the dialog looks for its builder while it is created.
    TestDialog::createsBuilder = true;
    m_data->SetBuilder(nullptr);
    ItemList list{{501, ""}};
    open(list);
    // The pointer is kept so that the registry can be asked about it once the dialog is gone.
    Velkor::JAX_BUILDER* created = dialog()->GetBuilder();
    ASSERT_NE(created, nullptr);
    EXPECT_NE(created, m_builder);
    m_session.reset();
    EXPECT_FALSE(Velkor::OM::registry::is_live(created));
}

TEST_F(CstdLifecycleTest, ApplyCommitsOrValidates)
{
    ItemList list{{501, ""}};
    open(list);
    EXPECT_EQ(m_session->apply(), 0);
    EXPECT_EQ(m_builder->commits(), 1);
    EXPECT_EQ(standin::count("JAM:Builder 1"), 1u);

    dialog()->SetCommitBuilderOnApply(false);
    EXPECT_EQ(m_session->apply(), 0);
    EXPECT_EQ(m_builder->commits(), 1);
    // Both counters are running totals. With committing switched off the second Apply leaves
    // commits at 1 and still validates; the third, with validation skipped as well, moves neither
    // counter.
    EXPECT_EQ(m_builder->validations(), 2);

    m_builder->SetSkipValidationOnCommit(true);
    EXPECT_EQ(m_session->apply(), 0);
    EXPECT_EQ(m_builder->validations(), 2);
}

// A commit the host refuses is shown once; Apply and OK answer it and the
// dialog stays open on what the builder holds.
TEST_F(CstdLifecycleTest, ARefusedCommitKeepsTheDialogOpen)
{
    ItemList list{{501, ""}};
    open(list);
    // The handler stands in for the host's commit call, "Builder" number 1. Its nonzero answer
    // becomes the result of apply(), and the builder counts no commit.
    scribe::set_handler("Builder", 1, [](std::vector<Velkor::JAM::Argument>&) { return 3520031; });
    EXPECT_EQ(m_session->apply(), 3520031);
    EXPECT_EQ(m_builder->commits(), 0);
    EXPECT_FALSE(m_session->ok());
    EXPECT_TRUE(m_session->is_open());
    const auto reported = standin::calls("UIFW::error");
    // One report comes from apply() and one from ok(), so OK tries the commit again instead of
    // remembering the first refusal.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(shown_error(reported[0]), "3520031, \"\", 0");
}

TEST_F(CstdLifecycleTest, InputValidationErrorKeepsTheDialogOpen)
{
    m_builder->ScriptValidationError(1990005, "Depth must be positive");
    ItemList list{{501, ""}};
    open(list);
    // This code is handled inside the dialog: the message is shown and the code returned. The code
    // 975001 in the next test is thrown to the caller instead.
    EXPECT_EQ(m_session->apply(), 1990005);
    EXPECT_FALSE(m_session->ok());
    EXPECT_TRUE(m_session->is_open());
    auto dialogs = standin::calls("mtErrorDialog");
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].args, "\"Input Validation\", \"Depth must be positive\", 1, 0");
}

TEST_F(CstdLifecycleTest, OtherApplyErrorsPassToTheHost)
{
    m_builder->ScriptValidationError(975001, "Gouge");
    ItemList list{{501, ""}};
    open(list);
    try {
        m_session->apply();
        // Reached only if apply() returns normally, which would mean the error was swallowed.
        FAIL() << "no error";
    } catch (const Velkor::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 975001);
        EXPECT_FALSE(error.askLocations().empty());
    }
    EXPECT_EQ(standin::count("mtErrorDialog"), 0u);
}

TEST_F(CstdLifecycleTest, NoBuilderAtApplyIsNotedAndSucceeds)
{
    // TestDialog::createsBuilder is false here, so no builder replaces the missing one and Apply
    // has nothing to commit.
    m_data->SetBuilder(nullptr);
    ItemList list{{501, ""}};
    open(list);
    EXPECT_EQ(m_session->apply(), 0);
    ASSERT_EQ(standin::count("ERROR_note"), 1u);
    EXPECT_EQ(standin::calls("ERROR_note")[0].result, "The dialog is missing a BUILDER object.");
}

TEST_F(CstdLifecycleTest, OkIsRefusedInPreviewModeWhileApplyApplies)
{
    m_data->SetInPreviewMode(true);
    ItemList list{{501, ""}};
    open(list);
    EXPECT_FALSE(m_session->ok());
    EXPECT_TRUE(m_session->is_open());
    EXPECT_EQ(m_session->apply(), 0);
    // The single commit belongs to apply(); the refused OK before it did not touch the builder.
    EXPECT_EQ(m_builder->commits(), 1);
}

TEST_F(CstdLifecycleTest, HelpContextComesFromDataObjectOrTitle)
{
    ItemList list{{501, ""}};
    open(list);
    EXPECT_STREQ(m_session->dialog()->ask_help_context(), "");

    navis::set_title_context("Test Dialog", "UI_CAM_test_dialog");
    EXPECT_STREQ(m_session->dialog()->ask_help_context(), "UI_CAM_test_dialog");
    // The context found by title is also written to the data object. A context set there later
    // wins over the title, as the last check shows.
    EXPECT_STREQ(m_data->GetHelpContext(), "UI_CAM_test_dialog");

    m_data->SetHelpContext("UI_CAM_given");
    EXPECT_STREQ(m_session->dialog()->ask_help_context(), "UI_CAM_given");
}

TEST_F(CstdLifecycleTest, MemoryTokenJoinsTypeAndTitleWithin255Characters)
{
    ItemList list{{501, ""}};
    makeParam("PLANAR_MILL");
    open(list);
    EXPECT_STREQ(m_session->dialog()->ask_memory_token(), "PLANAR_MILL - Test Dialog");

    // 250 characters plus the 14 of " - Test Dialog" make 264. The token is cut to 255, so it ends
    // in " - Te".
    std::string longType(250, 't');
    m_param->SetTypeName(longType.c_str());
    std::string token = m_session->dialog()->ask_memory_token();
    EXPECT_EQ(token.size(), 255u);
    EXPECT_EQ(token, (longType + " - Test Dialog").substr(0, 255));
    releaseParam();
}

TEST_F(CstdLifecycleTest, RebuildReplacesTheInstanceOnTheSameDataObject)
{
    ItemList list{{1010, "One"}, {1011, ""}, {1010, "Two"}, {1011, ""}};
    open(list);
    auto* tabs = static_cast<Velkor::UICOMP_tabs*>(dialog()->GetStoredComponent(2));
    tabs->set_active_page(1);
    // Setting the page on the widget does not tell the dialog; the delivery does, and the dialog
    // then notes page 1 in the data object, which outlives the instance.
    m_session->deliver(tabs);
    EXPECT_EQ(m_data->GetActiveTabPage(), 1);

    // The host log tells instances apart; a new one may take the old one's address.
    const std::size_t closed = standin::count("UIFW_dialog::Close");
    const std::size_t opened = standin::count("UIFW_dialog::Open");
    dialog()->RebuildDialog();
    // The exchange of instances is complete once the idle step has run, so the checks come after
    // it.
    m_session->idle();
    EXPECT_TRUE(m_data->GetRebuildDialog());
    EXPECT_EQ(standin::count("UIFW_dialog::Close"), closed + 1);
    EXPECT_EQ(standin::count("UIFW_dialog::Open"), opened + 1);
    EXPECT_EQ(static_cast<Velkor::UICOMP_tabs*>(dialog()->GetStoredComponent(2))->ask_active_page(), 1);
    // Depth 1 means the old instance left the state and the new one entered it; a missed exit
    // would give 2.
    EXPECT_EQ(forma::menu_state_depth(225), 1);
}

TEST_F(CstdLifecycleTest, JournalPauseFollowsLayoutJournallingAndDestroy)
{
    TestDialog::pausesJournal = true;
    ItemList list{{501, ""}};
    open(list);
    EXPECT_EQ(scribe::pause_depth(), 1);
    dialog()->EnableJournalling(true);
    EXPECT_EQ(scribe::pause_depth(), 0);
    // Enabling twice must not end the pause twice, or the depth would drop below the pauses begun.
    dialog()->EnableJournalling(true);
    EXPECT_EQ(scribe::pause_depth(), 0);
    dialog()->EnableJournalling(false);
    EXPECT_EQ(scribe::pause_depth(), 1);
    m_session.reset();
    EXPECT_EQ(scribe::pause_depth(), 0);
}

TEST_F(CstdLifecycleTest, DestroyReleasesPoolAndLeavesMenuStates)
{
    ItemList list{{501, ""}};
    open(list);
    // Called for its effect: the pool has to exist before its release can be checked.
    dialog()->GetMemoryPool();
    EXPECT_EQ(kernos::live_pools(), 1u);
    m_session.reset();
    EXPECT_EQ(kernos::live_pools(), 0u);
    EXPECT_EQ(standin::count("smUIexitState"), 4u);
}

TEST_F(CstdLifecycleTest, WizardFieldsShowAndWriteBackTheWizardsValues)
{
    Velkor::UI_WIZD wizard;
    // The wizard's names pair with the item titles below, "zep_passes" with "Passes". A toggle is
    // kept as an integer, 1 for on and 0 for off.
    wizard.SetIntegerValue("zep_passes", 3);
    wizard.SetDoubleValue("zep_depth", 1.5);
    wizard.SetStringValue("zep_name", "rough");
    wizard.SetIntegerValue("zep_coolant", 1);
    navis::set_wizard(&wizard);
    ItemList list{{1006, "Passes"}, {1007, "Depth"}, {1008, "Name"}, {1009, "Coolant"}};
    open(list);
    auto* passes = static_cast<Velkor::UICOMP_integer*>(dialog()->GetStoredComponent(0));
    auto* coolant = static_cast<Velkor::UICOMP_toggle*>(dialog()->GetStoredComponent(3));
    EXPECT_EQ(passes->ask_value(), 3);
    EXPECT_EQ(static_cast<Velkor::UICOMP_double*>(dialog()->GetStoredComponent(1))->ask_value(), 1.5);
    EXPECT_STREQ(static_cast<Velkor::UICOMP_string*>(dialog()->GetStoredComponent(2))->ask_value(), "rough");
    EXPECT_TRUE(coolant->ask_value());

    passes->set_value(5);
    coolant->set_value(false);
    // OK writes the changed fields back: 5 for the passes and 0 for the switched-off toggle, while
    // the untouched name stays "rough".
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(wizard.AskIntegerValue("zep_passes"), 5);
    EXPECT_EQ(wizard.AskIntegerValue("zep_coolant"), 0);
    EXPECT_STREQ(wizard.AskStringValue("zep_name"), "rough");
}

TEST_F(CstdLifecycleTest, DataObjectMadeByTheCreationBodyGoesWithTheDialog)
{
    auto* builder = host_create<Velkor::CamBuilder::ParamBuilder>("Velkor::CamBuilder::ParamBuilder");
    // This dialog is made without a session, so the test deletes it itself. The builder is merely
    // wrapped by the data object, outlives the dialog and needs its own delete.
    auto* dialog = create<TestDialog>("Velkor::CamUI::TestDialog");
    Velkor::CamUI::InitCreateOnBuilderData(dialog, builder);
    // The wrapper carries no item list, so the dialog keeps only the data object.
    ASSERT_NE(dialog->GetDataObject(), nullptr);
    EXPECT_EQ(static_cast<Velkor::CamUI::CstdBuilderDataObject*>(dialog->GetDataObject())->GetBuilder(), builder);
    OM_delete_object(dialog);
    EXPECT_TRUE(Velkor::OM::registry::is_live(builder));
    OM_delete_object(builder);
}
