/*
 * Tests a block of five tool-path buttons, first under an owner that plays an operation dialog,
 * then inside the block that runs group functions. The first fixture enters four main-menu states
 * before it creates the owner and the block, so a depth of 1 means the dialog's hold stands and 0
 * means the block has left the state. A test changes visibility, sensitivity or the edited
 * operation, calls the block, and reads back widgets, depths and the host's log. The log keeps
 * growing, so tests usually note its size and look at later entries. Closing runs in a fixed order
 * and checks that the depths return to zero.
 */
#include <string>
#include <vector>

#include "HostFixture.hxx"

#include "artisan/Builder.hxx"
#include "artisan/IpwSettings.hxx"
#include "artisan/OperationBuilder.hxx"
#include "forma/MenuBar.hxx"
#include "frameset/Dialog.hxx"
#include "frameset/Property.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_TestActionsOwner.hxx"
#include "framework/CamUI_ToolPathActionsGroupCi.hxx"
#include "framework/CamUI_ToolpathActionsCi.hxx"
#include "machina/Param.hxx"
#include "machina/PathActions.hxx"
#include "navis/DataObject.hxx"
#include "navis/OptimGroupUi.hxx"

namespace Velkor::CamUI {

using Velkor::CamBuilder::CutParameters;
using Velkor::CamBuilder::OperationBuilder;

namespace {

// Numeric order, which is not button order: button 3 belongs to 228 and button 5 to 227. The
// dialog enters each state once when it opens and exits it once when it closes.
constexpr int MenuStates[] = {225, 226, 227, 228};

// The buttons that have a main-menu state.
struct MenuButton {
    int button;
    int state;
};
// Must name the same states as MenuStates. Button 4 has no row, so depth(4) answers -1.
constexpr MenuButton MenuButtons[] = {{1, 225}, {2, 226}, {3, 228}, {5, 227}};

// The log from entry `from` on: the arguments of every `call`.
std::vector<std::string> ArgsSince(std::size_t from, const std::string& call)
{
    // Matches come back in log order, so a caller can compare them with an expected sequence. No
    // match gives an empty vector.
    std::vector<std::string> args;
    const auto& log = standin::log();
    // A log size noted earlier is the index of the first entry written after it, so passing that
    // size skips what came before.
    for (std::size_t i = from; i < log.size(); ++i)
        if (log[i].call == call)
            args.push_back(log[i].args);
    return args;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    // The size test has to come first: for a text shorter than the ending the unsigned subtraction
    // would wrap around and compare would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Deletes in the order given, so callers list an object before the ones it refers to. Null entries
// are skipped, which lets a fixture pass members that a test did not set.
void DeleteAll(std::initializer_list<OM::Object*> objects)
{
    for (OM::Object* object : objects)
        if (object)
            OM_delete_object(object);
}

} // namespace

class ToolpathActionsTest : public HostTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, because openDialog creates host objects. TearDown runs the
        // other way round.
        HostTest::SetUp();
        openDialog();
    }

    void TearDown() override
    {
        // closeDialog sets owner to null, so a dialog already closed is not closed again, which
        // would exit the states a second time.
        if (owner)
            closeDialog();
        HostTest::TearDown();
    }

    // An operation dialog in miniature: it holds the four states while open and owns the block.
    void openDialog()
    {
        // The host counts entries. One entry per state gives the depth of 1 from which the tests
        // start.
        for (int state : MenuStates)
            smUIenterState(MB_ask_main_menubar(), state);
        owner = create<TestActionsOwner>("Velkor::CamUI::TestActionsOwner");
        actions = ToolpathActionsCiFactory::Create();
        // From here the block goes with the owner: closeDialog deletes the owner and merely drops
        // its pointer to the block.
        owner->Hold(actions);
    }

    // Closing leaves the dialog's states; whatever the block left, nothing may stay behind.
    void closeDialog()
    {
        // The owner goes before the dialog leaves its states. Where the block had left a state
        // (depth 0), its end must enter it again (1), so that the exit below finishes at 0.
        OM_delete_object(owner);
        owner = nullptr;
        actions = nullptr;
        for (int state : MenuStates) {
            smUIexitState(MB_ask_main_menubar(), state);
            // An EXPECT rather than an ASSERT, so the loop still exits the remaining states and
            // the objects below are still deleted after a mismatch.
            EXPECT_EQ(forma::menu_state_depth(state), 0) << "menu state " << state;
        }
        // These are null unless editOperation ran. The builder goes before the cutting parameters
        // and the parameter object it refers to.
        DeleteAll({builder, cut, param});
        // Cleared so that the next closeDialog, after a reopenDialog without editOperation, does
        // not delete the same objects twice.
        builder = nullptr;
        cut = nullptr;
        param = nullptr;
    }

    // Gives a table-driven case a new owner and block, so hidden buttons, recorded presses and the
    // builder of the previous case do not carry over. It also runs the balance check of
    // closeDialog once per case.
    void reopenDialog()
    {
        closeDialog();
        openDialog();
    }

    // The owner edits an operation through an operation builder.
    void editOperation(bool withCutParameters = true)
    {
        // Call this at most once per opened dialog: a second call would overwrite the three
        // pointers, and closeDialog could no longer delete the first objects.
        param = host_create<PARAM>("Velkor::OPR");
        builder = host_create<OperationBuilder>("Velkor::CamBuilder::OperationBuilder");
        builder->SetParamObject(param);
        // Passing false leaves the builder without cutting parameters, and cut stays null.
        if (withCutParameters) {
            cut = host_create<CutParameters>("Velkor::CamBuilder::CutParameters");
            builder->SetCutParameters(cut);
        }
        owner->SetBuilder(builder);
        // The fixture deletes the builder in closeDialog, after the owner. If the owner deleted it
        // too, the fixture would hold a dangling pointer.
        owner->set_delete_builder_on_destroy(false);
    }

    UICOMP_button* button(int number) const { return actions->GetButton(number); }

    // Dereferences the button, so the number must be 1 to 5; GetButton answers null for the
    // numbers around that range.
    const Attachment& left(int number) const { return button(number)->ask_dialog_layout().Ask(Side::Left); }

    // 0 where the button's main-menu command is available, 1 where the dialog's hold stands.
    static int depth(int number)
    {
        for (const MenuButton& entry : MenuButtons)
            if (entry.button == number)
                return forma::menu_state_depth(entry.state);
        // No test expects -1, so asking for a button without a menu state fails a comparison with
        // 0 or 1 instead of passing by chance.
        return -1;
    }

    TestActionsOwner* owner = nullptr;
    ToolpathActionsCi* actions = nullptr;
    OperationBuilder* builder = nullptr;
    CutParameters* cut = nullptr;
    PARAM* param = nullptr;
};

TEST_F(ToolpathActionsTest, RegistersBothClassesWithTheirOwnSchemas)
{
    struct Case {
        const char* className;
        std::uint32_t version;
        std::size_t attributes;
    };
    const Case cases[] = {{"Velkor::CamUI::ToolpathActionsCi", 0x80000009u, 9},
                          {"Velkor::CamUI::ToolPathActionsGroupCi", 0x80000003u, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        // The classes are looked up by name, so the test covers what registration recorded and
        // creates no object of either class.
        const OM::ClassRecord* record = OM::registry::find(std::string(c.className));
        // The checks below dereference the record, so the test has to stop here when the class is
        // not registered.
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->parentName, "Velkor::UICOMP");
        EXPECT_EQ(record->schemaName, c.className);
        EXPECT_EQ(record->kind, 0x1200u);
        EXPECT_EQ(record->version, c.version);
        EXPECT_EQ(record->attributes.size(), c.attributes);
        EXPECT_NE(record->size, nullptr);
    }
}

TEST_F(ToolpathActionsTest, CreatesFiveIconButtonsInOneUntitledGroup)
{
    struct Case {
        int number;
        const char* label;
        const char* icon;
    };
    // The rows stand in the order of the group's members: row i describes button i + 1.
    const Case cases[] = {{1, "Generate", "toolpath_generate"},
                          {2, "Replay", "toolpath_replay"},
                          {3, "Verify", "toolpath_verify"},
                          {4, "Display Resulting IPW", "ipw_3d_out_arrow"},
                          {5, "List", "toolpath_list"}};
    const std::vector<UICOMP*>& members = actions->GetGroup()->ask_members();
    // Guards members[i] in the loop, which would read past the end of a shorter group.
    ASSERT_EQ(members.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.label);
        UICOMP_button* widget = button(c.number);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(members[i], widget) << "table order";
        EXPECT_STREQ(widget->ask_label(), c.label);
        EXPECT_EQ(widget->ask_icon(), c.icon);
        EXPECT_TRUE(widget->ask_option());
        EXPECT_TRUE(widget->is_visible());
        EXPECT_EQ(widget->GetOwner(), actions);
    }
    EXPECT_STREQ(actions->GetGroup()->ask_label(), "");
    EXPECT_TRUE(actions->GetGroup()->ask_dialog_layout().IsCentered());
    EXPECT_EQ(actions->GetLastButtonActivated(), 0);
    // Button numbers start at 1. 0 and 6 lie just outside the range on either side and answer
    // null.
    EXPECT_EQ(button(0), nullptr);
    EXPECT_EQ(button(6), nullptr);
    EXPECT_STREQ(actions->AskBlockName(), "Tool Path Actions");

    // The five buttons count as one dialog item, since the block hands out its group and the
    // buttons sit one level below it.
    EXPECT_EQ(actions->ask_num_dialog_items(), 1);
    frameset::Dialog dialog(actions);
    ASSERT_EQ(dialog.tree().size(), 1u);
    EXPECT_EQ(dialog.tree().at(0).component, actions->GetGroup()) << "the block shows as its one group";
    EXPECT_EQ(dialog.tree().at(0).children.size(), 5u);
}

TEST_F(ToolpathActionsTest, LaysTheVisibleButtonsOutInOneRow)
{
    struct Case {
        const char* name;
        std::vector<int> hidden;
        bool showIpw;
        // Buttons 2 to 5: the button the left side attaches to, 0 for none, -1 when not laid out.
        int left[4];
    };
    // A button attaches to the nearest visible one before it. Without Verify and IPW, List (5)
    // finds 4 and 3 hidden and attaches to 2. Without Generate and Replay, Verify (3) finds
    // nothing before it and its left side is cleared. A hidden button may still have an
    // expectation, as button 2 does in the row without Replay.
    const Case cases[] = {
        {"all", {}, true, {1, 2, 3, 4}},
        {"without IPW, List moves next to Verify", {}, false, {1, 2, -1, 3}},
        {"without Generate", {1}, true, {0, 2, 3, 4}},
        {"without Replay", {2}, true, {1, 1, 3, 4}},
        {"without Generate and Replay", {1, 2}, false, {0, 0, -1, 3}},
        {"without Verify and IPW", {3}, false, {1, 2, -1, 2}},
        {"without List", {5}, true, {1, 2, 3, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Buttons hidden by the previous case would change the row, so each case starts from a new
        // block.
        reopenDialog();
        for (int number : c.hidden)
            button(number)->set_visibility(false);
        // Comes after the hiding, because the row depends on which buttons are visible at the time
        // of the call.
        actions->SetAttachments(c.showIpw);

        EXPECT_EQ(button(4)->is_visible(), c.showIpw);
        for (int number = 2; number <= 5; ++number) {
            // The array starts at button 2, hence the shift. Button 1 begins the row and has no
            // expectation for its left side.
            const int expected = c.left[number - 2];
            if (expected < 0)
                continue;
            SCOPED_TRACE(number);
            const Attachment& side = left(number);
            // An expected 0 means a button that begins the row: its attachment is cleared and has
            // no target.
            EXPECT_EQ(side.mode, expected ? Attachment::Attached : Attachment::Cleared);
            EXPECT_EQ(side.target, expected ? button(expected) : nullptr);
            // A top attachment would place the button under another one; with it cleared the
            // buttons stay in one row.
            EXPECT_EQ(button(number)->ask_dialog_layout().Ask(Side::Top).mode, Attachment::Cleared);
        }
        EXPECT_TRUE(actions->GetGroup()->ask_dialog_layout().IsCentered());
    }
}

TEST_F(ToolpathActionsTest, IpwVisibilityIsTheBlocksOneProperty)
{
    Property::List list;
    actions->ask_properties(&list);
    ASSERT_EQ(list.Entries().size(), 1u);
    const Property::List::Entry& entry = list.Entries().at(0);
    EXPECT_EQ(entry.className, "Tool Path Actions Options");
    EXPECT_EQ(entry.label, "IPW Visibility");
    EXPECT_STREQ(entry.value.GetPrivateName(), "IPWVisibility");
    EXPECT_EQ(entry.value.AskKind(), Property::KindLogical);
    EXPECT_TRUE(entry.value.AskLogical());

    struct Case {
        Property::Value value;
        bool ipwVisible;
    };
    // The cases build on each other. The first hides the IPW button. The longer name and the
    // string value must both be ignored, so it stays hidden. The fourth shows it again, and the
    // foreign property with the value false must leave it shown.
    const Case cases[] = {
        {Property::Value::Logical("IPWVisibility", false), false},
        {Property::Value::Logical("IPWVisibilityX", true), false},
        {Property::Value::String("IPWVisibility", "1"), false},
        {Property::Value::Logical("IPWVisibility", true), true},
        {Property::Value::Logical("DynamicsValue", false), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.GetPrivateName());
        actions->set_property(&c.value);
        EXPECT_EQ(button(4)->is_visible(), c.ipwVisible);
        // List closes the gap at once: it attaches to IPW (4) while that is visible and to Verify
        // (3) otherwise.
        EXPECT_EQ(left(5).target, button(c.ipwVisible ? 4 : 3));
        Property::List after;
        actions->ask_properties(&after);
        // Reading the property back must give what the buttons show, also after a value that was
        // ignored.
        EXPECT_EQ(after.Entries().at(0).value.AskLogical(), c.ipwVisible);
    }
}

TEST_F(ToolpathActionsTest, APressedButtonReachesTheOwnerOnceAsTheBlocksEvent)
{
    for (int number = 1; number <= 5; ++number) {
        SCOPED_TRACE(number);
        // Taken per button, so the check for Notify covers this press alone.
        const std::size_t from = standin::log().size();
        EXPECT_EQ(UIFW_events::Deliver(button(number)), OM::UpdateHandled);
        EXPECT_EQ(actions->GetLastButtonActivated(), number);
        EXPECT_TRUE(ArgsSince(from, "UIFW_events::Notify").empty()) << "the press itself reaches the owner";
    }
    // The exact list shows one delivery per press: a press that arrived twice would appear as {1,
    // 1, 2, ...}.
    EXPECT_EQ(owner->Pressed(), (std::vector<int>{1, 2, 3, 4, 5}));

    // An update without a button event is not the block's.
    EXPECT_EQ(actions->update(), OM::UpdateNotHandled);
    // The loop left 5 here. An update without an event must clear it, or the owner could take the
    // old press for a new one.
    EXPECT_EQ(actions->GetLastButtonActivated(), 0);
    EXPECT_EQ(owner->Pressed().size(), 5u);
}

TEST_F(ToolpathActionsTest, ActivateButtonPressesReplayThroughItsButtonAndTheOthersThroughTheBlock)
{
    struct Case {
        int button;
        bool throughReplayButton;
        std::vector<int> pressed;
    };
    // The last three rows are numbers without a button; they must press nothing and notify nobody.
    const Case cases[] = {
        {1, false, {1}}, {2, true, {2}}, {3, false, {3}}, {4, false, {4}},
        {5, false, {5}}, {0, false, {}}, {6, false, {}},  {-1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        reopenDialog();
        // Noted after reopening, so that the log entries of closing and opening do not count.
        const std::size_t from = standin::log().size();
        actions->ActivateButton(c.button);

        EXPECT_EQ(owner->Pressed(), c.pressed);
        EXPECT_EQ(ArgsSince(from, "UICOMP_button::mouse_activate").size(), c.throughReplayButton ? 1u : 0u);
        if (c.throughReplayButton) {
            EXPECT_EQ(ArgsSince(from, "UICOMP_button::mouse_activate").at(0), standin::args(button(2), 0));
        }
        // Every button but Replay reports the block's own change.
        const std::vector<std::string> notified = ArgsSince(from, "UIFW_events::Notify");
        // Replay is in the pressed list but arrives through its own button, so it expects no
        // notification. For 0, 6 and -1 the pressed list is empty, which also gives 0.
        EXPECT_EQ(notified.size(), c.throughReplayButton ? 0u : c.pressed.size());
        for (const std::string& args : notified)
            EXPECT_EQ(args, standin::args(actions, 2));
    }
}

TEST_F(ToolpathActionsTest, EachPathActionOfTheHostReachesItsButton)
{
    // The host numbers its path actions 0 to 3 without a gap, while the buttons skip the IPW:
    // action 3 must arrive as button 5.
    for (int action = 0; action < 4; ++action)
        owner->ActivatePathAction(action);
    EXPECT_EQ(owner->Pressed(), (std::vector<int>{1, 2, 3, 5})) << "List is button 5, not 4";
}

TEST_F(ToolpathActionsTest, AVisibleAndSensitiveButtonLeavesItsMenuState)
{
    struct Case {
        const char* name;
        bool sensitive;
        bool visible;
        int depth;
    };
    // Run in order on one button, the expected depths are 0, 1, 1, 0, 1. The third row matters
    // most: the state is already held when the reason changes from insensitive to hidden, and a
    // second entry would give 2.
    const Case cases[] = {
        {"usable", true, true, 0},
        {"insensitive", false, true, 1},
        {"hidden but sensitive", true, false, 1},
        {"usable again", true, true, 0},
        {"hidden and insensitive", false, false, 1},
    };
    for (const MenuButton& entry : MenuButtons) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(entry.button) + " " + c.name);
            button(entry.button)->set_visibility(c.visible);
            // Visibility is set first, because this call works the menu state out from both
            // conditions.
            actions->SetButtonSensitivity(entry.button, c.sensitive);
            EXPECT_EQ(button(entry.button)->is_sensitive(), c.sensitive);
            EXPECT_EQ(forma::menu_state_depth(entry.state), c.depth);
            // Asking again changes nothing: the host counts entries.
            actions->UpdateMenuState(entry.button);
            EXPECT_EQ(forma::menu_state_depth(entry.state), c.depth);
        }
    }
}

TEST_F(ToolpathActionsTest, TheIpwButtonAndUnknownNumbersHaveNoMenuState)
{
    const std::size_t from = standin::log().size();
    actions->SetButtonSensitivity(4, false);
    actions->UpdateMenuState(4);
    actions->SetButtonSensitivity(7, false);
    actions->UpdateMenuState(0);
    EXPECT_FALSE(button(4)->is_sensitive());
    // The log is checked rather than the depths, since an enter followed by an exit would leave
    // the depths unchanged and go unnoticed.
    EXPECT_TRUE(ArgsSince(from, "smUIenterState").empty());
    EXPECT_TRUE(ArgsSince(from, "smUIexitState").empty());
}

TEST_F(ToolpathActionsTest, DeactivateHoldsEveryStateAndReactivateGivesBackTheUsableOnes)
{
    // Makes Verify the one button of the four that cannot be used, so its state 228 must be
    // missing from the exits below.
    button(3)->set_sensitivity(false);
    const std::size_t from = standin::log().size();
    actions->reactivate();
    EXPECT_EQ(ArgsSince(from, "smUIexitState"), (std::vector<std::string>{"225", "226", "227"}))
        << "buttons 1, 2 and 5; Verify cannot be used";
    EXPECT_EQ(depth(3), 1);

    // The first round enters the three states that were left and must not add to 228, which is
    // still at 1. The second round finds them held and must add nothing, or the depths would read
    // 2.
    for (int round = 0; round < 2; ++round) {
        actions->deactivate();
        for (int state : MenuStates)
            EXPECT_EQ(forma::menu_state_depth(state), 1) << "held once, round " << round << ", state " << state;
    }

    // One reactivate is enough after two deactivates, because the second one added no entry.
    actions->reactivate();
    EXPECT_EQ(depth(1), 0);
    EXPECT_EQ(depth(3), 1);
}

TEST_F(ToolpathActionsTest, ShowingOrSensitisingTheBlockRecomputesTheStates)
{
    actions->set_visibility(false);
    EXPECT_FALSE(actions->is_visible());
    // The depth was 1 after opening, so 0 shows that the call recomputed the states and that
    // hiding the whole block does not count as hiding its buttons.
    EXPECT_EQ(depth(1), 0) << "a block left out of the dialog still serves the main menu";
    // Brings the four states back to 1, so that the zeros below can come only from
    // set_sensitivity.
    actions->deactivate();
    actions->set_sensitivity(true);
    for (const MenuButton& entry : MenuButtons)
        EXPECT_EQ(depth(entry.button), 0) << entry.button;
}

TEST_F(ToolpathActionsTest, DialogPostConstructorMakesTheMenuItemsAvailable)
{
    // Establishes that the items start out unavailable; otherwise the check at the end would prove
    // nothing.
    for (int item : {19495, 19496, 19497, 19500})
        EXPECT_FALSE(forma::menu_item_available(item));
    {
        // Building the dialog around the block is enough. The scope ends before the items are
        // checked, so they must stay available after the dialog is gone.
        frameset::Dialog dialog(actions);
    }
    for (int item : {19495, 19496, 19497, 19500})
        EXPECT_TRUE(forma::menu_item_available(item)) << item;
}

TEST_F(ToolpathActionsTest, WithoutAnOperationBuilderOnlyTheStatesAreHeld)
{
    // Leaves the states first, so that UpdateSensitivity has to enter them again to reach the
    // expected 1.
    actions->reactivate();
    // Differs from the initial value, so a call that reset the buttons would show.
    button(3)->set_sensitivity(false);
    actions->UpdateSensitivity();
    for (int state : MenuStates)
        EXPECT_EQ(forma::menu_state_depth(state), 1) << "no builder, state " << state;
    EXPECT_FALSE(button(3)->is_sensitive()) << "untouched";

    // The owner deletes the builder it was given.
    owner->SetBuilder(host_create<CamBuilder::CamBuilder>("Velkor::CamBuilder::CamBuilder"));
    // Repeats the steps with a builder that exists but is of another class, which must end in the
    // same way as having none.
    actions->reactivate();
    actions->UpdateSensitivity();
    for (int state : MenuStates)
        EXPECT_EQ(forma::menu_state_depth(state), 1) << "not an operation builder, state " << state;
    EXPECT_EQ(standin::count("OPR_ask_no_tool_path"), 0u);

    // Without an owner at all.
    ToolpathActionsCi* alone = ToolpathActionsCiFactory::Create();
    alone->UpdateSensitivity();
    // A new block starts with sensitive buttons, and without an owner to ask for a builder the
    // update must leave them so.
    EXPECT_TRUE(alone->GetButton(3)->is_sensitive());
    // This block was not handed to an owner, so the test has to delete it.
    OM_delete_object(alone);
}

TEST_F(ToolpathActionsTest, AnOperationWithoutToolPathsHidesGenerateAndIpw)
{
    editOperation();
    machina::set_no_tool_path(param, true);
    // With these settings and a generated path the IPW button would be visible and sensitive, so
    // its absence below comes from the missing tool paths alone.
    artisan::set_ipw_settings(cut, 1, 1);
    builder->SetPathGenerated(true);
    actions->UpdateSensitivity();

    EXPECT_FALSE(button(1)->is_visible());
    EXPECT_FALSE(button(4)->is_visible());
    // With Generate hidden, Replay begins the row.
    EXPECT_EQ(left(2).mode, Attachment::Cleared);
    EXPECT_EQ(left(5).target, button(3));
    EXPECT_EQ(depth(1), 1) << "hidden";
    EXPECT_EQ(depth(2), 0);
    // The cutting parameters are not even read: the flag of the operation decides before them.
    EXPECT_EQ(standin::count("CUT_PARAMS_ask_ipw_setting"), 0u);
}

TEST_F(ToolpathActionsTest, ToolPathStateAndIpwSettingsDecideTheButtons)
{
    struct Case {
        const char* name;
        int source; // parameter 327
        int mode;   // parameter 351
        int first;  // the cutting parameters' first IPW setting
        int second; // and their second
        bool path;  // the builder's tool-path state
        int query;  // the builder's IPW query
        bool ipwVisible;
        bool ipwSensitive;
    };
    // In these rows the IPW shows when the first setting is 1, parameter 351 is not 2, and the
    // second setting is on or parameter 327 is 2. It is also sensitive when a path exists and the
    // query does not answer 2. Row three has the second setting off and still shows the button,
    // since 327 is 2.
    const Case cases[] = {
        {"IPW with a tool path", 0, 0, 1, 1, true, 0, true, true},
        {"second setting off", 0, 0, 1, 0, true, 0, false, false},
        {"parameter 327 is 2: the second setting is not asked", 2, 0, 1, 0, true, 0, true, true},
        {"parameter 351 is 2", 0, 2, 1, 1, true, 0, false, false},
        {"first setting off", 0, 0, 0, 1, true, 0, false, false},
        {"first setting 2", 2, 0, 2, 1, true, 0, false, false},
        {"no tool path yet", 0, 0, 1, 1, false, 0, true, false},
        {"the builder's IPW query answers 2", 0, 0, 1, 1, true, 2, true, false},
        {"nothing set", 0, 0, 0, 0, false, 0, false, false},
        {"a plain parameter object", 0, 0, 1, 1, true, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopenDialog();
        editOperation();
        // Only an operation can be one without tool paths.
        machina::set_no_tool_path(param, true);
        // In this case the builder loses its parameter object while the object keeps its flag, so
        // Generate must stay visible. The other cases clear the flag again.
        if (std::string(c.name) == "a plain parameter object")
            builder->SetParamObject(nullptr);
        else
            machina::set_no_tool_path(param, false);
        builder->SetParameter(327, c.source);
        builder->SetParameter(351, c.mode);
        builder->SetPathGenerated(c.path);
        artisan::set_ipw_settings(cut, c.first, c.second);
        artisan::set_ipw_query(builder, c.query);
        // Noted after the set-up, so that the reads counted below are those of UpdateSensitivity.
        const std::size_t from = standin::log().size();

        actions->UpdateSensitivity();
        EXPECT_TRUE(button(1)->is_visible());
        EXPECT_EQ(button(4)->is_visible(), c.ipwVisible);
        // The sensitivity of a hidden button is left open.
        if (c.ipwVisible) {
            EXPECT_EQ(button(4)->is_sensitive(), c.ipwSensitive);
        }
        EXPECT_EQ(left(5).target, button(c.ipwVisible ? 4 : 3));
        // Generate does not depend on an existing path, unlike Replay, Verify and List below.
        EXPECT_EQ(depth(1), 0);
        for (int number : {2, 3, 5}) {
            EXPECT_EQ(button(number)->is_sensitive(), c.path) << number;
            EXPECT_EQ(depth(number), c.path ? 0 : 1) << number;
        }
        std::size_t secondReads = 0;
        for (const std::string& args : ArgsSince(from, "CUT_PARAMS_ask_ipw_setting"))
            secondReads += EndsWith(args, ", 2");
        // One read is expected even where the first setting or parameter 351 already rules the IPW
        // out; a value of 2 for parameter 327 is what spares it.
        EXPECT_EQ(secondReads, c.source == 2 ? 0u : 1u);
    }
}

TEST_F(ToolpathActionsTest, WithoutCuttingParametersThereIsNoIpw)
{
    editOperation(false);
    // With a path in place the other buttons are usable, so the missing cutting parameters show in
    // the IPW button alone.
    builder->SetPathGenerated(true);
    actions->UpdateSensitivity();
    EXPECT_FALSE(button(4)->is_visible());
    EXPECT_TRUE(button(2)->is_sensitive());
}

TEST_F(ToolpathActionsTest, RepeatedUpdatesKeepTheStatesBalanced)
{
    editOperation();
    // Covers both directions and a repeated value. It ends on true, so the block has left its
    // states when the dialog closes.
    for (bool path : {false, true, true, false, true}) {
        builder->SetPathGenerated(path);
        actions->UpdateSensitivity();
        EXPECT_EQ(depth(1), 0);
        EXPECT_EQ(depth(2), path ? 0 : 1);
    }
    // The dialog closes while the block has left states; closeDialog checks the balance.
}

// ---- the group variant ------------------------------------------------------------

class ToolPathActionsGroupTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // The group comes first, the data object wraps it and the block takes the data object.
        // TearDown deletes them in the reverse order.
        group = host_create<PARAM>("Velkor::NCOPTIM");
        data = CstdDataObjectFactory::Create(group, nullptr, "Optimization");
        block = create<ToolPathActionsGroupCi>("Velkor::CamUI::ToolPathActionsGroupCi");
        block->init(data);
        block->post_init();
    }

    void TearDown() override
    {
        DeleteAll({block, data, group});
        // A test may delete an operation itself, and the pointer stays in the list, so the
        // registry is asked before deleting.
        for (PARAM* operation : operations)
            if (OM::registry::is_live(operation))
                OM_delete_object(operation);
        HostTest::TearDown();
    }

    UICOMP_button* button(int number) const { return block->GetActions()->GetButton(number); }

    PARAM* addOperation()
    {
        // The fixture keeps the pointer and deletes the operation in TearDown; callers do not own
        // it.
        operations.push_back(host_create<PARAM>("Velkor::OPR"));
        return operations.back();
    }

    PARAM* group = nullptr;
    CstdDataObject* data = nullptr;
    ToolPathActionsGroupCi* block = nullptr;
    std::vector<PARAM*> operations;
};

TEST_F(ToolPathActionsGroupTest, HoldsTheActionBlockInItsOneGroup)
{
    EXPECT_EQ(block->GetParamObject(), group);
    ASSERT_NE(block->GetActions(), nullptr);
    // The block owns the inner action block, which is how a press on one of the five buttons
    // reaches it.
    EXPECT_EQ(block->GetActions()->GetOwner(), block);
    EXPECT_EQ(block->GetGroup()->ask_members(), std::vector<UICOMP*>{block->GetActions()});
    EXPECT_EQ(block->ask_num_dialog_items(), 1);
    frameset::Dialog dialog(block);
    ASSERT_EQ(dialog.tree().size(), 1u);
    EXPECT_EQ(dialog.tree().at(0).component, block->GetGroup());
}

TEST_F(ToolPathActionsGroupTest, EachButtonRunsTheGroupFunctionInItsOwnPool)
{
    struct Case {
        int button;
        const char* pool;
        const char* call;
    };
    // Button 4 is missing because it takes another path, without a pool or a UI object; a later
    // test covers it.
    const Case cases[] = {
        {1, "CamUI::ToolPathActionsGroupCi::Generate", "UI_NCOPTIM_generate"},
        {2, "CamUI::ToolPathActionsGroupCi::Replay", "UI_NCOPTIM_replay"},
        {3, "CamUI::ToolPathActionsGroupCi::Verify", "UI_NCOPTIM_verify"},
        {5, "CamUI::ToolPathActionsGroupCi::List", "UI_NCOPTIM_list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        const std::size_t from = standin::log().size();
        UIFW_events::Deliver(button(c.button));

        std::vector<std::string> order;
        const auto& log = standin::log();
        // Going through the log outside and the names inside keeps the order of the calls. The IPW
        // call is on the list of names so that the comparison also fails if one of these buttons
        // triggers it.
        for (std::size_t i = from; i < log.size(); ++i)
            for (const char* call : {"CMEM_private_create_pool", "UI_CAM_create_ui_obj", c.call,
                                     "CMEM_private_delete_pool", "OPR_display_output_ipw"})
                if (log[i].call == call)
                    order.push_back(log[i].call);
        EXPECT_EQ(order, (std::vector<std::string>{"CMEM_private_create_pool", "UI_CAM_create_ui_obj", c.call,
                                                   "CMEM_private_delete_pool"}));
        // A search from the right limited to position 0 tests for a prefix, so arguments after the
        // pool name are left open.
        EXPECT_EQ(ArgsSince(from, "CMEM_private_create_pool").at(0).rfind(
                      "32, " + standin::arg_text(c.pool), 0),
                  0u);
        EXPECT_EQ(ArgsSince(from, "UI_CAM_create_ui_obj").at(0), standin::args(group));
        EXPECT_EQ(ArgsSince(from, c.call).at(0), "ptr") << "on the group's UI object";
    }
    EXPECT_EQ(navis::group_actions(), (std::vector<std::string>{"generate", "replay", "verify", "list"}));
}

TEST_F(ToolPathActionsGroupTest, IpwShowsTheResultOfEveryOperationOfTheGroup)
{
    PARAM* first = addOperation();
    PARAM* gone = addOperation();
    PARAM* last = addOperation();
    machina::set_members(group, {first, gone, last});
    // Deleted after it became a member, so the group still refers to an object that is gone. The
    // block must pass over it and go on to the last one.
    OM_delete_object(gone);

    UIFW_events::Deliver(button(4));
    EXPECT_EQ(ArgsSince(0, "OPR_display_output_ipw"),
              (std::vector<std::string>{standin::args(first, 2), standin::args(last, 2)}));
    EXPECT_EQ(standin::count("CMEM_private_create_pool"), 0u);
}

TEST_F(ToolPathActionsGroupTest, TakesTheGroupFromTheBuilderItEdits)
{
    auto* builder = host_create<CamBuilder::ParamBuilder>("Velkor::CamBuilder::ParamBuilder");
    builder->SetParamObject(group);
    CstdBuilderDataObject* builderData = CstdBuilderDataObjectFactory::Create(builder);
    auto* other = create<ToolPathActionsGroupCi>("Velkor::CamUI::ToolPathActionsGroupCi");
    // post_init is left out on purpose: init alone must find the group through the builder.
    other->init(builderData);
    EXPECT_EQ(other->GetParamObject(), group);
    DeleteAll({other, builderData, builder});
}

TEST_F(ToolPathActionsGroupTest, WithoutAGroupNothingRuns)
{
    auto* other = create<ToolPathActionsGroupCi>("Velkor::CamUI::ToolPathActionsGroupCi");
    // Without a data object both calls must still succeed and leave a block with its five buttons.
    other->init(nullptr);
    other->post_init();
    EXPECT_EQ(other->GetParamObject(), nullptr);
    for (int number = 1; number <= 5; ++number)
        UIFW_events::Deliver(other->GetActions()->GetButton(number));
    EXPECT_EQ(standin::count("CMEM_private_create_pool"), 0u);
    EXPECT_EQ(standin::count("OPR_display_output_ipw"), 0u);
    EXPECT_TRUE(navis::group_actions().empty());
    OM_delete_object(other);
}

} // namespace Velkor::CamUI
