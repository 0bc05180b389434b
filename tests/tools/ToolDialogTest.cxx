/*
 * Exercises the tool dialog: the preview redrawn after each edit, the items and library reference
 * it shows, the buttons that run library actions, the tracking points and the snap filter. A test
 * prepares the tool, the builder or scripted host answers, opens the dialog, acts through its
 * widgets, and reads the call log from a mark() taken before the action. A library action that
 * goes ahead commits the builder and can rebuild the dialog, so widgets fetched earlier may belong
 * to a closed one and dialog() has to be asked again. Loops that reopen the dialog share tool and
 * builder and close the session after each pass.
 */
#include <functional>
#include <string>
#include <vector>

#include "ToolFixture.hxx"
#include "JournalLog.hxx"

#include "Probes.hxx"
#include "artisan/ToolBuilders.hxx"
#include "blocks/List.hxx"
#include "frameset/Manip.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CamList.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableInt.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "framework/CamUI_TestListRow.hxx"
#include "kinema/Kinematics.hxx"
#include "machina/ParamValues.hxx"
#include "machina/SetupViews.hxx"
#include "navis/DisplayRefresh.hxx"
#include "navis/Navigation.hxx"
#include "navis/ToolLibrary.hxx"
#include "register/Undo.hxx"
#include "scribe/Journal.hxx"
#include "simulation/CamUI_MachineToolPositioning.hxx"
#include "simulo/Positional.hxx"
#include "simulo/Simulation.hxx"
#include "simulo/ToolSolids.hxx"
#include "tools/CamUI_ManageToolPart.hxx"
#include "tools/CamUI_MillTool.hxx"
#include "tools/CamUI_TurnToolDisplayDynamic.hxx"

namespace Velkor::CamUI {

namespace {

// Item code that brings the preview block into the dialog. A list without it opens a dialog that
// has no preview to test.
constexpr int PreviewItem = 8035;

// The user gives a value widget of the open dialog a value and presses Enter.
void EnterValue(frameset::Session& session, UICOMP* widget, const std::string& text)
{
    // Receives the reason when the widget does not take the text. The assertion then leaves this
    // helper only, without delivering the event, and the calling test runs on.
    std::string problem;
    ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
    session.deliver(widget);
}

} // namespace

// Adds a table of the library buttons and an opening with the preview to the tool fixture, for the
// tests below and for the tracking point fixture derived from it.
class ToolDialogTest : public ToolTest {
protected:
    // The buttons that commit the builder and then run a library action.
    struct LibraryAction {
        const char* name;
        // A function, not a pointer, because the button exists only once the dialog is open and
        // each pass opens a new one.
        std::function<UICOMP*(Tool*)> button;
    };
    std::vector<LibraryAction> libraryActions()
    {
        // Three buttons have getters on the tool dialog. The two holder buttons are searched by
        // label in the open dialog, which is why those entries capture the fixture.
        return {
            {"Export Tool to Library", [](Tool* t) -> UICOMP* { return t->GetExportButton(); }},
            {"Update Tool from Library", [](Tool* t) -> UICOMP* { return t->GetUpdateButton(); }},
            {"Material", [](Tool* t) -> UICOMP* { return t->GetMaterialButton(); }},
            {"Retrieve Holder from Library", [this](Tool*) { return reachable("Retrieve Holder from Library"); }},
            {"Export Holder to Library", [this](Tool*) { return reachable("Export Holder to Library"); }},
        };
    }

    MillTool* openWithPreview()
    {
        // Static, so the list is still there for the dialog after this function returns. All tests
        // share it, so none should change it.
        static ItemList list{{PreviewItem, ""}, {8003, ""}, {8033, ""}, {8091, ""}, {8036, ""}, {8115, ""}};
        return static_cast<MillTool*>(open(list));
    }
};

// ---- the preview ------------------------------------------------------------------

TEST_F(ToolDialogTest, ThePreviewDrawsTheToolAsEachEditLeavesIt)
{
    MillTool* tool = openWithPreview();
    ASSERT_NE(hostDisplay(), nullptr) << "the tool preview is on when the dialog opens";
    EXPECT_TRUE(hostDisplay()->shown());
    EXPECT_EQ(tool->GetCamPreviewBlock()->ask_visibility(), true) << "item 8035 shows the preview block";

    struct Edit {
        std::string label;
        // Looked up when the edit's turn comes, so an entry cannot hold on to a widget from before
        // an earlier edit.
        std::function<UICOMP*()> widget;
        std::string value;
        std::string drawnDiameter;
    };
    // The tool number and the text do not alter the diameter, yet each must cause a redraw, which
    // then shows the diameter of the edit before: D=12 and D=8.5.
    const std::vector<Edit> edits = {
        {"diameter", [&] { return tool->GetDiameter()->GetDoubleValue(); }, "12", "D=12"},
        {"tool number", [&] { return tool->GetToolNumber()->GetIntValue(); }, "3", "D=12"},
        {"diameter again", [&] { return tool->GetDiameter()->GetDoubleValue(); }, "8.5", "D=8.5"},
        {"text", [&] { return reachable("Text"); }, "long reach", "D=8.5"},
    };
    // Taken after the opening, which creates the display, so a creation counted from here would be
    // a second one.
    const std::size_t opened = mark();
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.label);
        const std::size_t from = mark();
        EnterValue(*m_session, edit.widget(), edit.value);
        // The builder's own commit, not journalled, without validation; the
        // builder keeps its own skip-validation setting.
        EXPECT_EQ(countSince(from, "CamBuilder::Commit"), 1u);
        EXPECT_EQ(countSince(from, "JAM:Builder 1"), 0u);
        EXPECT_EQ(countSince(from, "JAX_BASE_BUILDER::validate"), 0u);
        EXPECT_FALSE(m_toolBuilder->GetSkipValidationOnCommit());
        const std::vector<std::string> draws = drawn(from);
        ASSERT_EQ(draws.size(), 2u) << "shown again, then drawn at the manipulator";
        // Tests for a prefix. The added blank ends the number, so "D=12 " does not accept a
        // drawing that starts with "D=12.5 ".
        EXPECT_EQ(draws.back().rfind(edit.drawnDiameter + " ", 0), 0u) << draws.back();
    }
    EXPECT_EQ(countSince(opened, "ToolDisplayFactory::Create"), 0u) << "one display serves every edit";
}

TEST_F(ToolDialogTest, TheDisplayGoesWithTheDialog)
{
    openWithPreview();
    ToolDisplayDynamic* display = dialog()->GetToolDisplay();
    ASSERT_NE(display, nullptr);
    // Collected while the display can still be asked for its parts. After the cancel the pointers
    // serve only as keys for is_live() and must not be followed.
    const std::vector<const OM::Object*> parts = {display, display->GetToolDisplay(), display->GetManipulator(),
                                                  display->GetMachineToolPositioning()};
    EXPECT_EQ(machina::live_components(), 1u) << "the shown tool is in the assembly";
    EXPECT_EQ(::navis::refresh_callbacks(), 1);
    // Cancel has to take down all that the display set up: its four objects, the component in the
    // assembly and the refresh callback. A callback left behind would run on a deleted display.
    m_session->cancel();
    for (const OM::Object* part : parts)
        EXPECT_FALSE(OM::registry::is_live(part));
    EXPECT_EQ(machina::live_components(), 0u);
    EXPECT_EQ(::navis::refresh_callbacks(), 0) << "the refresh callback is unregistered";
}

TEST_F(ToolDialogTest, TheRefreshTakesTheToolAwayOnceAfterThePreviewIsSwitchedOff)
{
    openWithPreview();
    ToolDisplay* shown = hostDisplay();
    PreviewBlock* block = dialog()->GetCamPreviewBlock();
    UICOMP_manip* manipulator = dialog()->GetToolDisplay()->GetManipulator();
    auto* toggle = static_cast<UICOMP_toggle*>(find_reachable(m_session->tree().tree(), "Preview"));
    ASSERT_NE(toggle, nullptr);
    toggle->set_value(false);
    // set_value() changes the toggle alone. The dialog hides the tool and the manipulator when the
    // event is delivered.
    m_session->deliver(toggle);
    EXPECT_FALSE(block->AskDynamicValue());
    EXPECT_FALSE(shown->shown());
    EXPECT_FALSE(manipulator->is_visible());

    // The display, shown again by another hand, is hidden by the next refresh only.
    shown->Show();
    // Switching the preview off leaves a flag that makes the next refresh hide the display once
    // more. That refresh clears it, so the second one leaves the shown display alone.
    DSS_REFRSH_refresh_display();
    EXPECT_FALSE(shown->shown());
    shown->Show();
    DSS_REFRSH_refresh_display();
    EXPECT_TRUE(shown->shown()) << "the flag was cleared by the first refresh";

    toggle->set_value(true);
    m_session->deliver(toggle);
    EXPECT_TRUE(manipulator->is_visible());
    EXPECT_EQ(UIFW_ask_uifw()->focused(), manipulator) << "the manipulator becomes current";
}

TEST_F(ToolDialogTest, ATemporarilyDisabledPreviewShowsNothingOnce)
{
    openWithPreview();
    // The flag holds for one call: the first DisplayPreview() draws nothing and clears it, the
    // second draws again.
    dialog()->SetTemporaryDisablePreview(true);
    const std::size_t from = mark();
    dialog()->DisplayPreview();
    EXPECT_TRUE(drawn(from).empty());
    EXPECT_FALSE(dialog()->IsPreviewTemporarilyDisabled());
    dialog()->DisplayPreview();
    // Counted from the same mark as before, so the two draws belong to the second call alone.
    EXPECT_EQ(drawn(from).size(), 2u);
}

TEST_F(ToolDialogTest, ThePreviewTakesTheToolSolidOutOfTheMachineWhileItRedrawsAReloadedPart)
{
    // With part load 0 the solid is deleted from the machine before the drawing and created again
    // after it. With 1 the tool is drawn without touching the solid.
    for (int partLoad : {0, 1}) {
        SCOPED_TRACE(partLoad);
        m_tool->SetPartLoad(partLoad);
        // Taken before the opening, because the drawing under test is the one the opening itself
        // makes.
        const std::size_t from = mark();
        openWithPreview();
        std::vector<std::string> order;
        const auto& log = standin::log();
        // Keeps the machine solid calls and the drawing, in log order, and skips the rest, so the
        // comparison tests their sequence without depending on other calls.
        for (std::size_t i = from; i < log.size(); ++i)
            if (log[i].call.rfind("SIM_KIM_", 0) == 0 || log[i].call == "ToolDisplay::Display")
                order.push_back(log[i].call);
        const std::vector<std::string> reloaded = {"SIM_KIM_delete_solid_display_in_machine", "ToolDisplay::Display",
                                                   "SIM_KIM_create_solid_display_in_machine"};
        EXPECT_EQ(order, partLoad == 0 ? reloaded : std::vector<std::string>{"ToolDisplay::Display"});
        // The solid has to be in the machine at the end in both cases. A deletion without the
        // creation after it would fail here.
        EXPECT_TRUE(simulo::tool_solid_shown(m_tool));
        m_session.reset();
    }
}

TEST_F(ToolDialogTest, TheMachineFollowsAMillingToolButNotATurningTool)
{
    // Positioning needs a machine to move, so the test supplies a model with a spindle and marks
    // the machine part as loaded. Without them, inactive positioning would say nothing about the
    // tool type.
    auto* model = make<SV_KIM>("Velkor::SV_KIM");
    model->AddComponent("SPINDLE", true);
    simulo::set_work_part_model(model);
    simulo::set_machine_part_loaded(true);
    for (int type : {1, 3}) {
        SCOPED_TRACE(type);
        // Set before the opening, since the type decides which display class the dialog creates:
        // the turning one for type 3, another for type 1.
        m_tool->SetType(type);
        openWithPreview();
        ToolDisplayDynamic* display = dialog()->GetToolDisplay();
        MachineToolPositioning* positioning = display->GetMachineToolPositioning();
        const bool milling = type == 1;
        EXPECT_EQ(positioning->IsPositioningActive(), milling);
        EXPECT_FALSE(positioning->IsDragMachine()) << "the dialog clears the drag it started";
        EXPECT_EQ(IsA(display, Velkor::CamUI::TurnToolDisplayDynamicClassId), !milling);

        // Preview off: the tool's colour is cleared and the machine stays where it is.
        auto* toggle = static_cast<UICOMP_toggle*>(find_reachable(m_session->tree().tree(), "Preview"));
        toggle->set_value(false);
        const std::size_t from = mark();
        m_session->deliver(toggle);
        EXPECT_FALSE(positioning->IsPositioningActive());
        // Only the milling tool had been followed by the machine, so only there is one colour call
        // expected. The mark stands after the opening and leaves earlier colour calls out.
        EXPECT_EQ(countSince(from, "DSS_OCL_set_override_color"), milling ? 1u : 0u);
        m_session.reset();
    }
}

// ---- items ------------------------------------------------------------------------

TEST_F(ToolDialogTest, ItemsAnswerWhatTheToolHas)
{
    struct Case {
        const char* label;
        bool holderData;
        int channels;
        std::vector<int> items;
        // Runs parallel to items, entry by entry, so both need the same length: in the first case
        // item 8113 is at index 4 and its count is 2.
        std::vector<int> counts;
    };
    const std::vector<Case> cases = {
        {"no holder data", false, 0, {8109, 8110, 8111, 8112, 8113, 8120, 8002}, {0, 0, 0, 0, 2, 1, 1}},
        {"holder data", true, 0, {8109, 8110, 8111, 8112}, {1, 1, 1, 1}},
        {"no channel item", false, 2, {4198}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        m_toolBuilder->SetHolderData(c.holderData);
        // The dialog is opened on item 8033 alone while other items are asked for, so the counts
        // come from what the tool has and not from what was placed.
        ItemList list{{8033, ""}};
        Tool* tool = open(list, "Velkor::CamUI::Tool");
        for (std::size_t i = 0; i < c.items.size(); ++i)
            EXPECT_EQ(tool->GetComponentCount(c.items[i]), c.counts[i]) << c.items[i];
        m_session.reset();
    }
}

TEST_F(ToolDialogTest, TheChannelOffersTheBuildersChannelsOrNone)
{
    ItemList list{{4198, ""}};
    open(list, "Velkor::CamUI::Tool");
    // A builder without channels still leaves one entry, so the choice is not empty.
    EXPECT_EQ(dialog()->GetChannelEnum()->ask_choices(), (std::vector<std::string>{"##226None"}));
    m_session.reset();

    // The second argument is the current channel, so the dialog must open on index 1, "RIGHT".
    m_toolBuilder->SetChannels({"LEFT", "RIGHT"}, 1);
    open(list, "Velkor::CamUI::Tool");
    UICOMP_enum* channel = dialog()->GetChannelEnum();
    EXPECT_EQ(channel->ask_choices(), (std::vector<std::string>{"LEFT", "RIGHT"}));
    EXPECT_EQ(channel->ask_value(), 1);
    EXPECT_FALSE(channel->IsTranslated()) << "channel names are shown as they are";
    EnterValue(*m_session, channel, "0");
    // The widget works with indexes but the builder's call takes the name, so choosing 0 is
    // journalled as "LEFT".
    EXPECT_EQ(journal_log::journal("CAM.ToolBuilder 14"),
              (std::vector<std::string>{"CAM.ToolBuilder 14 (" + journal_log::tag(m_toolBuilder) + ", \"LEFT\")"}));
    EXPECT_EQ(m_toolBuilder->GetCurrentChannel(), 0);

    // A channel the host raises on is the host's to report; the builder's shows again.
    const std::size_t reported = standin::calls("UIFW::error").size();
    scribe::refuse("CAM.ToolBuilder", 14, 41, 1, scribe::Refusal::Raise);
    // The exception goes on to the caller, and on its way the dialog still has to set the widget
    // back from 1 to the builder's 0.
    EXPECT_ANY_THROW(EnterValue(*m_session, channel, "1"));
    EXPECT_EQ(standin::calls("UIFW::error").size(), reported);
    EXPECT_EQ(channel->ask_value(), 0);

    // A channel the builder refuses is told once and the builder's shows again.
    scribe::set_handler("CAM.ToolBuilder", 14, [](std::vector<JAM::Argument>&) { return 6; });
    EnterValue(*m_session, channel, "1");
    ASSERT_EQ(standin::calls("UIFW::error").size(), reported + 1);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error").back()), "6, \"\", 0");
    EXPECT_EQ(m_toolBuilder->GetCurrentChannel(), 0);
    EXPECT_EQ(channel->ask_value(), 0);
}

TEST_F(ToolDialogTest, TheLibraryReferenceShowsAsTheLibraryKeepsIt)
{
    struct Case {
        const char* label;
        int type;
        bool managed;
        bool native;
        bool fromLibrary;
        bool editable;
        bool exportShown;
        bool updateShown;
    };
    // In these cases the reference can be edited when the library is native and the tool is not
    // managed, Export is hidden for the managed tool, and Update follows fromLibrary.
    const Case cases[] = {
        {"native library", 1, false, true, true, true, true, true},
        {"other library", 1, false, false, false, false, true, false},
        {"solid kept by the library manager", 11, true, true, true, false, false, true},
        {"solid of the native library", 11, false, true, false, true, true, false},
    };
    ItemList list{{8113, ""}, {8115, ""}, {8122, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        m_tool->SetType(c.type);
        // Set together with the type and the library before the opening, as the dialog decides
        // from them what it shows.
        machina::set_param_int(m_tool, 2103, c.managed ? 1 : 0);
        machina::set_tool_library(m_tool, c.native, c.fromLibrary);
        Tool* tool = open(list, "Velkor::CamUI::Tool");
        EXPECT_EQ(tool->GetLibref()->is_visible(), c.editable);
        // One of the two widgets shows the reference, never both: the field to edit it, or the
        // label that only displays it.
        EXPECT_EQ(tool->GetManagerLibref()->is_visible(), !c.editable);
        EXPECT_EQ(std::string(tool->GetManagerLibref()->ask_label()).rfind("Library Reference: ", 0), 0u);
        EXPECT_EQ(tool->GetExportButton()->is_visible(), c.exportShown);
        EXPECT_EQ(tool->GetUpdateButton()->is_visible(), c.updateShown);
        m_session.reset();
    }
}

// ---- library actions ------------------------------------------------------------------

TEST_F(ToolDialogTest, ExportReportsWhatWentIntoTheLibrary)
{
    struct Case {
        int code;
        int cutter, holder, trackpoints;
        std::string status;
    };
    // A cutter result of 2 ends the message for holder and tracking points with "not tried",
    // whatever their own codes say. A result of 1 still reports them one by one. A code other than
    // 0, here 3, replaces the whole message.
    const Case cases[] = {
        {0, 0, 2, 0, "Cutter exported.Holder not specified.Trackpoint exported."},
        {0, 2, 0, 0, "Export not supported for this tool type.Holder export not tried.Trackpoint export not tried."},
        {0, 1, 1, 5, "Cutter export failed.Holder unchanged.Trackpoint export failed."},
        {3, 0, 0, 0, "Export failure.  Target class not valid."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        openWithPreview();
        ::navis::script_tool_export(c.code, c.cutter, c.holder, c.trackpoints);
        const std::size_t from = mark();
        ASSERT_TRUE(press("Export Tool to Library"));
        EXPECT_EQ(standin::calls("mtStatusArea").back().args, "\"" + c.status + "\"");
        // The mark stands after the opening, so the display made then is not among the two.
        EXPECT_EQ(countSince(from, "ToolDisplayFactory::Create"), 2u)
            << "a new display after the export, and the rebuilt dialog's own";
        EXPECT_TRUE(m_data->GetCommitBuilderOnApply()) << "the rebuilt dialog commits what is edited after";
        EXPECT_FALSE(m_toolBuilder->GetUnloadOnDestroy()) << "the builder outlives the rebuild";
        m_session.reset();
        // The data object lives on through all passes, so its flag is put back to the value that
        // the next opening starts from.
        m_data->SetCommitBuilderOnApply(true);
    }
}

TEST_F(ToolDialogTest, AnExportThatTheUserCancelsChangesNoLibraryReference)
{
    openWithPreview();
    // The answer serves one export. The second press finds none scripted and goes through, which
    // shows that a cancelled export does not block a later one.
    standin::script_answer("tool export", -3);
    ASSERT_TRUE(press("Export Tool to Library"));
    EXPECT_EQ(standin::calls("mtStatusArea").back().args, "\"Export cancelled.  Library not modified.\"");
    EXPECT_STREQ(m_toolBuilder->GetTLLibref(), "");
    ASSERT_TRUE(press("Export Tool to Library"));
    EXPECT_STREQ(m_toolBuilder->GetTLLibref(), "LIB_END_MILL_10") << "an export writes the tool's new reference";
}

TEST_F(ToolDialogTest, AnUpdateFromTheLibraryThatFailsKeepsTheDialog)
{
    ItemList list{{PreviewItem, ""}, {8122, ""}};
    // Makes the tool one of the native library that came from it, the case in which the Update
    // button is shown.
    machina::set_tool_library(m_tool, true, true);
    // The failing answer 7 comes first and must leave the dialog open. With 0 the dialog is closed
    // and built again. The preview is drawn in both passes.
    for (int answer : {7, 0}) {
        SCOPED_TRACE(answer);
        open(list);
        standin::script_answer("tool update", answer);
        const std::size_t from = mark();
        ASSERT_TRUE(press("Update Tool from Library"));
        // The update is requested in both passes, so a missing rebuild is due to the answer and
        // not to a skipped request.
        EXPECT_EQ(countSince(from, "JAM:CAM.Tool 4"), 1u);
        EXPECT_EQ(countSince(from, "UIFW_dialog::Close"), answer == 0 ? 1u : 0u) << "rebuilt only after an update";
        EXPECT_FALSE(drawn(from).empty()) << "the preview is shown again";
        m_session.reset();
    }
}

TEST_F(ToolDialogTest, ACancelledMaterialChoiceLeavesTheBuilderAlone)
{
    openWithPreview();
    const std::string label = dialog()->GetMaterialButton()->ask_label();
    EXPECT_EQ(label, "Material : ##227None");
    // Counted after the opening, which may commit for the preview. Only commits caused by the
    // choice can change it from here.
    const int commits = m_toolBuilder->commits();
    standin::script_answer("cutter material", -3);
    UICOMP* button = dialog()->GetMaterialButton();
    // Delivered without the session, because the test needs the dialog's answer to the event.
    EXPECT_EQ(UIFW_events::Deliver(button), OM::UpdateNotHandled) << "the dialog does not handle it";
    EXPECT_EQ(m_toolBuilder->commits(), commits) << "nothing committed for a cancelled choice";
    EXPECT_EQ(dialog()->GetMaterialButton()->ask_label(), label);

    // With a material chosen the action goes on: the builder is committed, the dialog is rebuilt,
    // and the new button carries the material's name.
    standin::script_answer("cutter material", 2);
    const std::size_t from = mark();
    ASSERT_TRUE(press("Material : ##227None"));
    EXPECT_GT(m_toolBuilder->commits(), commits);
    EXPECT_EQ(countSince(from, "UIFW_dialog::Close"), 1u) << "rebuilt";
    // Asks dialog() again, as the button fetched above belonged to the dialog that was closed.
    EXPECT_STREQ(dialog()->GetMaterialButton()->ask_label(), "Material : CARBIDE");
}

// The library action commits the builder; what the user edits afterwards is
// committed by OK, not lost.
TEST_F(ToolDialogTest, AnEditAfterALibraryActionIsCommittedByOk)
{
    openWithPreview();
    standin::script_answer("cutter material", 2);
    ASSERT_TRUE(press("Material : ##227None"));
    m_session->idle();
    // The diameter field is taken from the rebuilt dialog. The pointer returned by
    // openWithPreview() is dropped at the top because the material action makes it useless.
    EnterValue(*m_session, static_cast<MillTool*>(dialog())->GetDiameter()->GetDoubleValue(), "9");
    // Read after the edit, since the preview commits for each edit as well. The one commit
    // expected on top is then the one made by OK.
    const int committed = m_toolBuilder->commits();
    ASSERT_TRUE(m_session->ok());
    EXPECT_EQ(m_toolBuilder->commits(), committed + 1);
    EXPECT_DOUBLE_EQ(m_toolBuilder->GetTLDiameterBuilder()->GetValue(), 9);
}

// Each library action commits the builder without validation; validation is
// then as it was, so OK validates the tool again.
TEST_F(ToolDialogTest, LibraryActionsLeaveValidationOnCommitAsTheyFoundIt)
{
    // The two holder buttons are there only when the builder has holder data.
    m_toolBuilder->SetHolderData(true);
    ItemList list{{8115, ""}, {8122, ""}, {8036, ""}, {8110, ""}, {8109, ""}, {8111, ""}, {8112, ""}};
    for (const LibraryAction& c : libraryActions())
        for (bool skippedBefore : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (skippedBefore ? ", skipped before" : ""));
            Tool* tool = open(list, "Velkor::CamUI::Tool");
            // Set after the opening, so the value to be found again is the one in force when the
            // button is pressed.
            m_toolBuilder->SetSkipValidationOnCommit(skippedBefore);
            standin::script_answer("cutter material", 1);
            UICOMP* button = c.button(tool);
            ASSERT_NE(button, nullptr);
            const int commits = m_toolBuilder->commits();
            m_session->deliver(button);
            // At least one commit is asked for, not exactly one, because the rebuilt dialog may
            // commit again for itself.
            EXPECT_GE(m_toolBuilder->commits(), commits + 1);
            EXPECT_EQ(m_toolBuilder->GetSkipValidationOnCommit(), skippedBefore);
            m_session->idle();
            // If validation was already skipped, OK would not refuse the tool, so this check makes
            // sense only for the other pass.
            if (!skippedBefore) {
                EXPECT_TRUE(okRefusedByValidation(m_toolBuilder));
            }
            m_session.reset();
            standin::reset();
        }
}

// A commit the host refuses is reported once and the library action that
// follows it does not run: nothing is exported, updated, chosen or
// retrieved, and the dialog is not rebuilt.
TEST_F(ToolDialogTest, ARefusedCommitRunsNoLibraryAction)
{
    m_toolBuilder->SetHolderData(true);
    ItemList list{{8115, ""}, {8122, ""}, {8036, ""}, {8110, ""}, {8109, ""}, {8111, ""}, {8112, ""}};
    for (const LibraryAction& c : libraryActions()) {
        SCOPED_TRACE(c.name);
        Tool* tool = open(list, "Velkor::CamUI::Tool");
        standin::script_answer("cutter material", 1);
        // Refuses the journalled commit with 8. This is the call that a library button makes,
        // unlike the preview's own commit, which is not journalled.
        scribe::refuse("Builder", 1, 8, 1);
        const std::size_t from = mark();
        m_session->deliver(c.button(tool));
        // Gives work put off until the session is idle its chance to run, so that a late rebuild
        // would be counted below too.
        m_session->idle();
        EXPECT_EQ(countSince(from, "UIFW::error"), 1u);
        // Names one call for each of the five actions, and the closing of the dialog, which would
        // betray a rebuild. All are checked for every button, so one action cannot set off
        // another.
        for (const char* action : {"UI_CUTTER_export_cutter", "JAM:CAM.Tool 4", "ToolBuilder::SetMaterialValue",
                                   "UI_HOLDER_retrieve_holder", "UI_HOLDER_export_holder", "UIFW_dialog::Close"})
            EXPECT_EQ(countSince(from, action), 0u) << action;
        m_session.reset();
        standin::reset();
    }
}

TEST_F(ToolDialogTest, HolderActionsReportAndRebuild)
{
    m_toolBuilder->SetHolderData(true);
    ItemList list{{8110, ""}, {8109, ""}, {8111, ""}, {8112, ""}};
    struct Case {
        int answer;
        const char* status;
    };
    // The answer -2 means exported, 1 unchanged and -3 cancelled. The status text differs, but the
    // dialog is rebuilt in all three cases, unlike after a cancelled material choice.
    const Case cases[] = {{-2, "Holder exported to library."},
                          {1, "Holder unchanged.  Library not modified."},
                          {-3, "Export cancelled.  Library not modified."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        open(list, "Velkor::CamUI::Tool");
        standin::script_answer("holder export", c.answer);
        const std::size_t from = mark();
        ASSERT_TRUE(press("Export Holder to Library"));
        EXPECT_EQ(standin::calls("mtStatusArea").back().args, std::string("\"") + c.status + "\"");
        EXPECT_EQ(countSince(from, "UIFW_dialog::Close"), 1u) << "rebuilt";
        m_session.reset();
    }
    open(list, "Velkor::CamUI::Tool");
    ASSERT_TRUE(press("Retrieve Holder from Library"));
    EXPECT_EQ(standin::count("UI_HOLDER_retrieve_holder"), 1u);
    // The rebuild after the retrieval must leave this on, or later edits would not be committed by
    // OK.
    EXPECT_TRUE(m_data->GetCommitBuilderOnApply());
}

// ---- tracking points and apply --------------------------------------------------------

class ToolTrackpointListTest : public ToolDialogTest {
protected:
    // Gives the open dialog a tracking-point list of rows named `names`, each on its own builder.
    CamList* giveTrackpointList(const std::vector<std::string>& names)
    {
        // Builds the list by hand and hands it to the open dialog, so a dialog has to be open
        // before this is called.
        auto* list = create<CamList>("Velkor::CamUI::CamList");
        list->SetCamList(UICOMP_listFactory::Create(nullptr, nullptr, "Tracking Points", 1, nullptr, nullptr, nullptr));
        std::vector<UICOMP*> rows;
        for (const std::string& name : names) {
            auto* row = create<TestListRow>("Velkor::CamUI::TestListRow");
            row->set_label(name.c_str());
            auto* rowBuilder = host_create<CamBuilder::TrackpointBuilder>("Velkor::CamBuilder::TrackpointBuilder");
            // Each row gets a builder and a tracking point named after its label, which lets a
            // test recognise the points on the tool by name.
            rowBuilder->SetTrackpoint(machina::make_trackpoint(name.c_str(), 10.0, 5.0));
            row->SetBuilder(rowBuilder);
            rows.push_back(row);
        }
        list->GetCamList()->append(static_cast<int>(rows.size()), nullptr, rows.data());
        // The list has a builder apart from those of its rows. It is kept in the fixture because
        // the tests follow what becomes of it.
        m_listBuilder = host_create<CamBuilder::CamListBuilder>("Velkor::CamBuilder::CamListBuilder");
        list->SetBuilder(m_listBuilder);
        dialog()->SetTrackpointList(list);
        return list;
    }

    std::vector<OM::tag_t> toolTrackpoints() const
    {
        // Has room for eight points and passes that limit on to the call. The tests give at most
        // three, and a test with more than eight would need a larger array.
        OM::tag_t tags[8] = {};
        const int count = PARAM_ask_tag_list(m_tool, 1060, 8, tags);
        return std::vector<OM::tag_t>(tags, tags + count);
    }

    CamBuilder::CamListBuilder* m_listBuilder = nullptr;
};

TEST_F(ToolTrackpointListTest, AnApplyThatFailsValidationKeepsTheListUsable)
{
    ItemList list{{8033, ""}};
    open(list, "Velkor::CamUI::Tool");
    CamList* points = giveTrackpointList({"TP1", "TP2"});
    // Makes the validation fail with a chosen code, which apply() has to hand back unchanged.
    m_toolBuilder->ScriptValidationError(1990005, "Diameter must be positive");
    // Drops events from setting up the rows, so the exact comparison sees the applies alone.
    TestListEvents().clear();
    EXPECT_EQ(m_session->apply(), 1990005);
    EXPECT_EQ(points->GetBuilder(), m_listBuilder) << "the list keeps its builder";
    EXPECT_EQ(standin::count("UPDATE_log_object_to_delete"), 0u);
    EXPECT_EQ(TestListEvents(), (std::vector<std::string>{"apply TP1", "apply TP2"}));
    // The rows are applied before the validation, so the tool holds both points although the apply
    // failed. The list must keep its builder for the next attempt.
    EXPECT_EQ(toolTrackpoints().size(), 2u) << "the rows reached the tool";

    m_toolBuilder->ScriptValidationError(0, "");
    // The second apply succeeds, and only now does the list let go of its builder and log it for
    // deletion.
    EXPECT_EQ(m_session->apply(), 0);
    EXPECT_EQ(points->GetBuilder(), nullptr);
    EXPECT_EQ(standin::calls("UPDATE_log_object_to_delete").size(), 1u);
    // Logging does not delete anything yet. The builder goes when the update runs, which is why it
    // is checked after this call.
    ASSERT_EQ(UPDATE_do_update(), 0);
    EXPECT_FALSE(OM::registry::is_live(m_listBuilder)) << "the host deletes the logged builder";
}

TEST_F(ToolTrackpointListTest, TheRowsTrackingPointsBecomeTheTools)
{
    ItemList list{{8033, ""}};
    open(list, "Velkor::CamUI::Tool");
    giveTrackpointList({"TP1", "TP2", "TP3"});
    // Called without an apply, so that the transfer of the points is tested by itself, with no
    // validation involved.
    dialog()->CutterCommitTrackpoints();
    const std::vector<OM::tag_t> points = toolTrackpoints();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(CUTTER_ask_current_tracking_point(m_tool), points[0]) << "the first becomes the current one";
    // The third tag leads to "TP3", which shows that the points keep the order of the rows.
    EXPECT_STREQ(static_cast<TRACKPOINT*>(OM_ask_object_of_tag(points[2]))->AskName(), "TP3");
    // No apply has logged the list's builder for deletion here, so the test deletes it.
    OM_delete_object(m_listBuilder);
}

// ---- the tool as part and snaps ---------------------------------------------------------

TEST_F(ToolDialogTest, TheToolsOwnPartShowsTheJunctionsWithoutTheExportSwitch)
{
    ItemList list{{8120, ""}};
    for (bool ownPart : {false, true}) {
        SCOPED_TRACE(ownPart);
        // Set before the opening, as the block chooses by it what to show: the export switch, or
        // the junction and cutting groups in its place.
        machina::set_tool_part_displayed(m_tool, ownPart);
        Tool* tool = open(list, "Velkor::CamUI::Tool");
        ManageToolPart* part = tool->GetManageToolPart();
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->GetExportToggle()->is_visible(), !ownPart);
        EXPECT_EQ(part->GetJunctionGroup()->is_visible(), ownPart);
        EXPECT_EQ(part->GetCuttingGroup()->is_visible(), ownPart);
        m_session.reset();
    }
}

TEST_F(ToolDialogTest, SnapsThatTheToolDisplayTakesAreRefused)
{
    openWithPreview();
    hostDisplay()->SetClaimedSnapTypes({4});
    for (int snap : {3, 4}) {
        // Starts as false, so the true expected for snap type 3 has to be written by the filter.
        // Type 4 is claimed by the display and has to stay refused.
        bool allowed = false;
        dialog()->snap_filter(dialog(), snap, &allowed);
        EXPECT_EQ(allowed, snap != 4) << snap;
    }
    // With the preview on, the manipulator is the widget that takes the focus when nothing else is
    // chosen.
    EXPECT_EQ(dialog()->ask_default_focus(), dialog()->GetToolDisplay()->GetManipulator());
}

} // namespace Velkor::CamUI
