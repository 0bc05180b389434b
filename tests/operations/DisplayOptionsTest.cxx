#include <iterator>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "HostFixture.hxx"

#include "artisan/DisplayBuilders.hxx"
#include "blocks/ColorPicker.hxx"
#include "featscan/FileBrowsers.hxx"
#include "frameset/Dialog.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Session.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Help.hxx"
#include "machina/Param.hxx"
#include "operations/CamUI_DisplayLabel.hxx"
#include "operations/CamUI_DisplayPaint.hxx"
#include "operations/CamUI_DisplayPath.hxx"
#include "operations/CamUI_DisplaySilhouette.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace CB = Velkor::CamBuilder;

namespace {

// Searches depth first, testing a node before its children, and returns the first match or null.
// When a group and its member share a label, the group is therefore the one found.
UICOMP* DisplayFind(const std::vector<frameset::Node>& nodes, const std::string& label)
{
    for (const frameset::Node& node : nodes) {
        if (label == node.component->ask_label())
            return node.component;
        if (UICOMP* found = DisplayFind(node.children, label))
            return found;
    }
    return nullptr;
}

// Reads a property as a number whether the builder keeps it as an int or a bool, with true as 1.
// Any other type gives -1, which a caller cannot tell from a stored -1.
int DisplayIntOf(const JAX_BASE_BUILDER* builder, const char* property)
{
    JAX_BASE_BUILDER::PropertyValue value = builder->GetProperty(property);
    if (const int* number = std::get_if<int>(&value))
        return *number;
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? 1 : 0;
    return -1;
}

} // namespace

// One display dialog open on an operation's display-options builder.
class DisplayDialogTest : public HostTest {
protected:
    // The base comes up before the builder is created and, in TearDown, goes down after it is
    // deleted, so the builder lives entirely within the host's set-up.
    void SetUp() override
    {
        HostTest::SetUp();
        m_options =
            host_create<CB::OperationDisplayOptionsBuilder>("Velkor::CamBuilder::OperationDisplayOptionsBuilder");
    }
    void TearDown() override
    {
        // The dialog still refers to its builder, so the session is closed before the builder is
        // deleted. A test that never opened a dialog has a null session, for which reset does
        // nothing.
        m_session.reset();
        OM_delete_object(m_options);
        if (m_param)
            OM_delete_object(m_param);
        HostTest::TearDown();
    }

    frameset::Session& open(const char* className, OM::MethodicObject* data = nullptr)
    {
        // Without data the dialog opens on the fixture's builder. The new session is constructed
        // before the assignment destroys the old one, so a test that counts something both share,
        // such as help contexts, must close the earlier dialog first.
        m_session = std::make_unique<frameset::Session>(className, data ? data : m_options);
        return *m_session;
    }

    // Needs an open session. The result is null for an unknown label, and callers that cast or
    // dereference it check that first where the label is in question.
    UICOMP* widget(const std::string& label) const { return DisplayFind(m_session->tree().tree(), label); }

    // The user types or chooses `text` in the widget labelled `label`.
    void set(const std::string& label, const std::string& text)
    {
        UICOMP* target = widget(label);
        // A failed assertion here leaves this helper, not the test that called it, which goes on
        // with its next line.
        ASSERT_NE(target, nullptr) << label;
        std::string problem;
        // user_sets refuses a value the widget does not allow and puts the reason in problem. The
        // event is delivered after the value is in place, so the handlers see the new one.
        ASSERT_TRUE(frameset::user_sets(target, text, problem)) << label << ": " << problem;
        m_session->deliver(target);
    }

    bool press(const std::string& label)
    {
        // A hidden button counts as one the user cannot press: nothing is delivered and the result
        // is false, as for a label that does not exist.
        UICOMP* button = widget(label);
        if (!button || !button->is_visible())
            return false;
        m_session->deliver(button);
        return true;
    }

    bool shown(const std::string& label) const
    {
        // False means hidden or absent alike, so a test that must know the widget exists also
        // checks widget() for null.
        UICOMP* found = widget(label);
        return found && found->is_visible();
    }

    // The silhouette panel, which holds "% Tool".
    bool silhouetteShown() const
    {
        // The visibility asked for is that of the parent, because the rule under test shows and
        // hides the panel as a whole.
        UICOMP* percent = widget("% Tool");
        return percent && percent->ask_parent() && percent->ask_parent()->is_visible();
    }

    // Created in SetUp and deleted in TearDown; sessions and panels only borrow it.
    CB::OperationDisplayOptionsBuilder* m_options = nullptr;
    // Stays null except in tests that attach a parameter object to the colours builder. TearDown
    // deletes it after the builder that refers to it.
    PARAM* m_param = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

// ---- the panels ----------------------------------------------------------

TEST_F(DisplayDialogTest, ThePanelsShowAndWriteTheirBuilders)
{
    // Values that differ from one another are stored before the panels are made, so the later
    // checks show that each panel takes its opening value from its builder.
    CB::DisplayPathBuilder* path = m_options->GetDisplayPathBuilder();
    path->SetProperty("replay_speed", 4);
    path->SetProperty("path_display_type", 3);
    CB::DisplaySilhouetteBuilder* silhouette = m_options->GetDisplaySilhouetteBuilder();
    silhouette->SetProperty("percent_of_tool", 40);
    DisplayPath* pathPanel = DisplayPathFactory::Create(path);
    DisplayPaint* paintPanel = DisplayPaintFactory::Create(m_options->GetDisplayPaintBuilder());
    DisplaySilhouette* silhouettePanel = DisplaySilhouetteFactory::Create(silhouette);
    {
        // Each dialog lives in its own block and is gone before the panels are deleted at the end
        // of the test.
        frameset::Dialog dialog(pathPanel);
        ASSERT_EQ(dialog.tree().size(), 2u);
        auto* speed = static_cast<UICOMP_integer*>(dialog.tree()[0].component);
        auto* type = static_cast<UICOMP_enum*>(dialog.tree()[1].component);
        EXPECT_STREQ(speed->ask_label(), "Speed");
        EXPECT_EQ(speed->ask_presentation_style(), 2);
        EXPECT_EQ(std::pair(speed->ask_minimum(), speed->ask_maximum()), std::pair(1, 10));
        EXPECT_EQ(speed->ask_value(), 4);
        EXPECT_STREQ(type->ask_label(), "Path Display");
        // The position in this list is the stored number: the 3 set above is "Fill", and choosing
        // "1" below means "Dashed". The bitmaps follow the same order.
        EXPECT_EQ(type->ask_choices(),
                  (std::vector<std::string>{"##28Solid", "Dashed", "Silhouette", "Fill", "Silhouette Fill"}));
        EXPECT_EQ(
            type->ask_bitmaps(),
            (std::vector<std::string>{"path_display_solid_center", "path_display_dashed_center",
                                      "path_display_silhouette", "path_display_fill", "path_display_silhouette_fill"}));
        EXPECT_EQ(pathPanel->GetPathDisplayType(), 3);
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(type, "1", problem)) << problem;
        // The path type answers UpdateHandled while the arrows toggle further down answers
        // UpdateNotHandled, yet both reach their builder. The return value therefore says nothing
        // about whether the value was written.
        EXPECT_EQ(UIFW_events::Deliver(type), OM::UpdateHandled);
        EXPECT_EQ(path->GetPathDisplayType(), 1);
        // The range ends at 10, so 11 is refused when it is entered and no event is needed to find
        // out.
        EXPECT_FALSE(frameset::user_sets(speed, "11", problem)) << "above the fastest speed";
    }
    {
        frameset::Dialog dialog(paintPanel);
        ASSERT_EQ(dialog.tree().size(), 2u);
        EXPECT_STREQ(dialog.tree()[0].component->ask_label(), "Feed Rates");
        EXPECT_STREQ(dialog.tree()[1].component->ask_label(), "Arrows");
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(dialog.tree()[1].component, "1", problem)) << problem;
        EXPECT_EQ(UIFW_events::Deliver(dialog.tree()[1].component), OM::UpdateNotHandled);
        EXPECT_TRUE(m_options->GetDisplayPaintBuilder()->GetArrowDisplayFlag());
        // The two toggles share one builder, so this checks that switching the arrows on leaves
        // the other flag alone.
        EXPECT_FALSE(m_options->GetDisplayPaintBuilder()->GetFeedDisplayFlag());
    }
    {
        frameset::Dialog dialog(silhouettePanel);
        ASSERT_EQ(dialog.tree().size(), 1u);
        auto* percent = static_cast<UICOMP_integer*>(dialog.tree()[0].component);
        EXPECT_STREQ(percent->ask_label(), "% Tool");
        EXPECT_EQ(std::pair(percent->ask_minimum(), percent->ask_maximum()), std::pair(1, 100));
        EXPECT_EQ(percent->ask_value(), 40);
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(percent, "75", problem)) << problem;
        UIFW_events::Deliver(percent);
        EXPECT_EQ(silhouette->GetPercentOfTool(), 75);
    }
    // The test owns the panels it got from the factories. They have different classes, hence the
    // casts to a common pointer type for the loop.
    for (UICOMP* panel :
         {static_cast<UICOMP*>(pathPanel), static_cast<UICOMP*>(paintPanel), static_cast<UICOMP*>(silhouettePanel)})
        OM_delete_object(panel);
    EXPECT_TRUE(OM::registry::is_live(path)) << "a panel does not delete its builder";
}

TEST_F(DisplayDialogTest, PanelFactoriesMakeNothingOfNoBuilder)
{
    // A null builder still gives a panel, which the caller has to delete, but it holds no items
    // and reports type 0.
    DisplayPath* panel = DisplayPathFactory::Create(nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetPathDisplayType(), 0);
    EXPECT_EQ(panel->ask_num_dialog_items(), 0);
    OM_delete_object(panel);
}

// ---- the silhouette rule -------------------------------------------------

struct SilhouetteCase {
    // The class name handed to open, so that the same rule can be run on several dialogs.
    const char* dialog;
    bool twoD;
};

// Joins the display fixture to a parameter, so the test body has both GetParam and the helpers for
// opening dialogs and finding widgets.
class DisplaySilhouetteRuleTest : public DisplayDialogTest, public ::testing::WithParamInterface<SilhouetteCase> {};

// Shown exactly for "Silhouette", "Fill" and "Silhouette Fill", at opening and after each change.
TEST_P(DisplaySilhouetteRuleTest, ShownForTheSilhouetteTypesOnly)
{
    // Both values go in before open, because the first check concerns the state at opening and not
    // the reaction to a change.
    m_options->Set2dDisplayFlag(GetParam().twoD);
    m_options->GetDisplayPathBuilder()->SetProperty("path_display_type", 3);
    open(GetParam().dialog);
    EXPECT_TRUE(silhouetteShown()) << "Fill at opening";
    // Starting from 3, the panel goes hidden, shown, hidden, shown, stays shown from 4 to 3, and
    // is hidden again. The order thus covers both directions as well as a change that must leave
    // the panel where it is.
    for (int type : {1, 2, 0, 4, 3, 1}) {
        SCOPED_TRACE(type);
        set("Path Display", std::to_string(type));
        EXPECT_EQ(m_options->GetDisplayPathBuilder()->GetPathDisplayType(), type);
        EXPECT_EQ(silhouetteShown(), type >= 2);
    }
}

// The operation dialog runs with the 2D flag off and on, and the expected result is the same: the
// flag has no say in this rule.
INSTANTIATE_TEST_SUITE_P(Dialogs, DisplaySilhouetteRuleTest,
                         ::testing::Values(SilhouetteCase{"Velkor::CamUI::DisplayOptions", false},
                                           SilhouetteCase{"Velkor::CamUI::OperationDisplayOptions", false},
                                           SilhouetteCase{"Velkor::CamUI::OperationDisplayOptions", true}));

// ---- DisplayOptions ------------------------------------------------------

TEST_F(DisplayDialogTest, DisplayOptionsGroupsItsPanels)
{
    open("Velkor::CamUI::DisplayOptions");
    UICOMP* dialog = m_session->dialog();
    EXPECT_STREQ(dialog->ask_title(), "Display Options");
    EXPECT_STREQ(dialog->ask_cue(), "Specify display parameters");
    const std::vector<frameset::Node>& items = m_session->tree().tree();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_STREQ(items[0].component->ask_label(), "##02Tool");
    EXPECT_STREQ(items[1].component->ask_label(), "##22Path");
    // The cast is unchecked, so the label has to belong to a group; the assertion after it covers
    // a missing widget.
    auto* more = static_cast<UICOMP_group*>(widget("More"));
    ASSERT_NE(more, nullptr);
    EXPECT_FALSE(more->ask_expanded());
    EXPECT_EQ(static_cast<UICOMP_group*>(items[1].component)->ask_members().size(), 3u);
    // Each panel stands on its own builder.
    set("Tool Display", "2");
    set("Feed Rates", "1");
    // The tool choice and the feed toggle sit in the same dialog but must arrive at two different
    // builders.
    EXPECT_EQ(m_options->GetDisplayToolBuilder()->GetToolDisplayType(), 2);
    EXPECT_TRUE(m_options->GetDisplayPaintBuilder()->GetFeedDisplayFlag());
    EXPECT_TRUE(shown("Frequency"));
}

TEST_F(DisplayDialogTest, DisplayOptionsApplyValidatesThenStores)
{
    open("Velkor::CamUI::DisplayOptions");
    EXPECT_EQ(m_session->apply(), 0);
    // One apply means one validation followed by one store. The counters run on through the test,
    // so later checks compare against these values.
    EXPECT_EQ(m_options->validations(), 1);
    EXPECT_EQ(m_options->applied(), 1);

    // An input-validation error keeps the dialog open and stores nothing.
    m_options->ScriptValidationError(1990007, "Speed out of range");
    // Validation comes before the store, so a failure there leaves the applied count at 1.
    EXPECT_FALSE(m_session->ok());
    EXPECT_TRUE(m_session->is_open());
    EXPECT_EQ(m_options->applied(), 1);
    ASSERT_EQ(standin::count("mtErrorDialog"), 1u);
    EXPECT_NE(standin::calls("mtErrorDialog")[0].args.find("\"Input Validation\""), std::string::npos);
    EXPECT_NE(standin::calls("mtErrorDialog")[0].args.find("Speed out of range"), std::string::npos);

    // So does one raised by the store itself.
    m_options->ScriptValidationError(0, "");
    // The validation error was cleared just before, as otherwise apply would stop there and never
    // reach the store. This time the error number itself is returned to the caller.
    m_options->ScriptApplyError(1990012, "No pattern");
    EXPECT_EQ(m_session->apply(), 1990012);
    EXPECT_EQ(standin::count("mtErrorDialog"), 2u);

    // Any other error passes on.
    m_options->ScriptApplyError(750004, "Broken");
    // 750004 is not treated as an input error: it leaves apply as an exception, and the number of
    // error dialogs stays at 2.
    EXPECT_THROW(m_session->apply(), std::exception);
    EXPECT_EQ(standin::count("mtErrorDialog"), 2u);
    m_options->ScriptApplyError(0, "");
    EXPECT_TRUE(m_session->ok());
    // The two stores counted are the first apply and this final ok. The attempts that failed in
    // between do not count.
    EXPECT_EQ(m_options->applied(), 2);
}

TEST_F(DisplayDialogTest, DisplayOptionsWithoutItsBuilderAppliesNothing)
{
    // A builder of another class lets the dialog open but gives it nothing to validate or store.
    // Apply then reports 0, and the error scripted below never comes up because validation is not
    // asked for.
    auto* other = host_create<CB::DisplayPathBuilder>("Velkor::CamBuilder::DisplayPathBuilder");
    open("Velkor::CamUI::DisplayOptions", other);
    other->ScriptValidationError(1990007, "never asked");
    EXPECT_EQ(m_session->apply(), 0);
    EXPECT_EQ(other->validations(), 0);
    // The dialog stands on the local builder, so it must close here; TearDown would reset the
    // session only after the builder was gone.
    m_session.reset();
    OM_delete_object(other);
}

// ---- OperationDisplayOptions ---------------------------------------------

struct ToolOptionsCase {
    // Both values are put on the builder before the dialog opens, since the options are checked as
    // they stand at opening.
    bool twoD;
    int operationType;
    std::vector<bool> offered; // "##118None", "2D", "3D", "Axis"
};

class OperationToolOptionsTest : public DisplayDialogTest, public ::testing::WithParamInterface<ToolOptionsCase> {};

TEST_P(OperationToolOptionsTest, ToolDisplayOffersByTwoDFlagAndOperationType)
{
    m_options->Set2dDisplayFlag(GetParam().twoD);
    m_options->SetOperationType(GetParam().operationType);
    open("Velkor::CamUI::OperationDisplayOptions");
    auto* choice = static_cast<UICOMP_enum*>(widget("Tool Display"));
    ASSERT_NE(choice, nullptr);
    std::vector<bool> offered;
    // The option number is the index in the expected list, so {true, true, false, false} means
    // that options 0 and 1 are offered and 2 and 3 are not.
    for (int option = 0; option < 4; ++option)
        offered.push_back(choice->ask_option_visibility(option));
    EXPECT_EQ(offered, GetParam().offered);
}

// With the 2D flag on, the operation type makes no difference: 700 and 110 both lose the last two
// options. With it off the third is offered throughout, and the fourth depends on the type. The
// neighbours 210 and 211 differ in just that option.
INSTANTIATE_TEST_SUITE_P(Table, OperationToolOptionsTest,
                         ::testing::Values(ToolOptionsCase{true, 700, {true, true, false, false}},
                                           ToolOptionsCase{true, 110, {true, true, false, false}},
                                           ToolOptionsCase{false, 110, {true, true, true, false}},
                                           ToolOptionsCase{false, 210, {true, true, true, false}},
                                           ToolOptionsCase{false, 211, {true, true, true, true}},
                                           ToolOptionsCase{false, 266, {true, true, true, true}},
                                           ToolOptionsCase{false, 700, {true, true, true, true}}));

// The flag alone decides three of the widgets. The last two fields give the expected visibility of
// the two that also depend on the operation type.
struct GenerationCase {
    bool flag;
    int operationType;
    bool cutRegions;
    bool suppress;
};

class OperationGenerationTest : public DisplayDialogTest, public ::testing::WithParamInterface<GenerationCase> {};

TEST_P(OperationGenerationTest, GenerationTogglesByOperationType)
{
    const GenerationCase& c = GetParam();
    m_options->SetGenerationDisplayFlag(c.flag);
    m_options->SetOperationType(c.operationType);
    open("Velkor::CamUI::OperationDisplayOptions");
    // These three are compared with the flag itself, so the table needs no columns for them.
    EXPECT_EQ(shown("Path Generation"), c.flag);
    EXPECT_EQ(shown("Pause After Display"), c.flag);
    EXPECT_EQ(shown("Refresh Before Display"), c.flag);
    EXPECT_EQ(shown("Display Cut Regions"), c.cutRegions);
    EXPECT_EQ(shown("Suppress Path Display"), c.suppress);
    // The toggles write the operation's builder.
    if (c.suppress) {
        set("Suppress Path Display", "1");
        EXPECT_TRUE(m_options->GetFlag("suppress_path_display_flag"));
    }
}

// The first row has the flag off and hides even the toggle that type 210 shows with the flag on.
// The types do not form simple ranges: 260 and 266 show both toggles, while 264 between them shows
// no "Suppress Path Display".
INSTANTIATE_TEST_SUITE_P(
    Table, OperationGenerationTest,
    ::testing::Values(GenerationCase{false, 210, false, false}, GenerationCase{true, 100, true, false},
                      GenerationCase{true, 110, true, true}, GenerationCase{true, 210, false, true},
                      GenerationCase{true, 211, false, true}, GenerationCase{true, 260, true, true},
                      GenerationCase{true, 264, true, false}, GenerationCase{true, 266, true, true},
                      GenerationCase{true, 700, true, false}));

TEST_F(DisplayDialogTest, PatternFieldsFollowThePatternChoice)
{
    open("Velkor::CamUI::OperationDisplayOptions");
    auto* browser = static_cast<UI::Comp::NativeFileBrowser*>(widget("Pattern File"));
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->ask_browser_title(), "Pattern File");
    // The group and its choice are both titled "##06Pattern"; the choice comes first in the group.
    auto* group = static_cast<UICOMP_group*>(widget("##06Pattern"));
    // The label search reaches the group before its member, so the choice has to be taken from the
    // group by position.
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->ask_expanded());
    ASSERT_EQ(group->ask_members().size(), 6u);
    UICOMP* choice = group->ask_members()[0];
    // The set helper looks widgets up by label and would get the group, so this does the same two
    // steps, value and then event, on the choice directly.
    auto choose = [&](const char* value) {
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(choice, value, problem)) << problem;
        m_session->deliver(choice);
    };
    const char* const fields[] = {"Pattern File", "Delta X", "Delta Y", "Delta Z"};
    // Nothing has been chosen yet, so this checks the state at opening; the same fields are then
    // followed through "1" and back to "0".
    for (const char* field : fields)
        EXPECT_FALSE(shown(field)) << field;
    EXPECT_FALSE(group->ask_members()[2]->is_visible()) << "the pattern's frequency";
    choose("1");
    EXPECT_EQ(m_options->GetPatternDisplayType(), 1);
    for (const char* field : fields)
        EXPECT_TRUE(shown(field)) << field;
    set("Delta Y", "2.5");
    // The text typed in the widget must arrive as a double. If the property held another type,
    // std::get would throw instead of comparing.
    EXPECT_EQ(std::get<double>(m_options->GetProperty("pattern_y_offset")), 2.5);
    EXPECT_TRUE(group->ask_members()[2]->is_visible());
    choose("0");
    for (const char* field : fields)
        EXPECT_FALSE(shown(field)) << field;
}

// The normal type is stored on the builder before the dialog opens, whereas the path type is
// chosen in the open dialog. The last two fields are the visibility expected after that choice.
struct NormalCase {
    bool twoD;
    int pathType;
    int normal;
    bool normalShown;
    bool vectorShown;
};

class OperationPathNormalTest : public DisplayDialogTest, public ::testing::WithParamInterface<NormalCase> {};

TEST_P(OperationPathNormalTest, PathNormalAndVectorFollowTheDisplayType)
{
    const NormalCase& c = GetParam();
    m_options->Set2dDisplayFlag(c.twoD);
    m_options->SetProperty("path_normal_type", c.normal);
    open("Velkor::CamUI::OperationDisplayOptions");
    set("Path Display", std::to_string(c.pathType));
    EXPECT_EQ(shown("Path Normal"), c.normalShown);
    // Hidden or not, the widget has to exist. Without this check a wrong label would pass for a
    // hidden one in the rows that expect false.
    UICOMP* normal = widget("Path Normal");
    ASSERT_NE(normal, nullptr);
    // The vector is the path group's member after the path normal.
    auto* pathGroup = static_cast<UICOMP_group*>(widget("##24Path"));
    // The count is asserted before the fifth member is used, because the vector is found by its
    // position in the group.
    ASSERT_EQ(pathGroup->ask_members().size(), 6u);
    EXPECT_EQ(pathGroup->ask_members()[4]->is_visible(), c.vectorShown);
}

// The normal needs the 2D flag off and a path type such as 3 or 4, and the vector needs a normal
// type of 1 on top of that. So type 3 with normal 0 shows the normal alone, with normal 1 both,
// and with the 2D flag on neither.
INSTANTIATE_TEST_SUITE_P(Table, OperationPathNormalTest,
                         ::testing::Values(NormalCase{false, 1, 1, false, false}, NormalCase{false, 3, 0, true, false},
                                           NormalCase{false, 3, 1, true, true}, NormalCase{false, 4, 1, true, true},
                                           NormalCase{true, 3, 1, false, false}, NormalCase{true, 0, 1, false, false}));

TEST_F(DisplayDialogTest, ChoosingASpecifiedNormalActivatesTheVector)
{
    // Path type 2 makes "Path Normal" available from the start, so that the choice below is the
    // one thing that changes the vector.
    m_options->GetDisplayPathBuilder()->SetProperty("path_display_type", 2);
    open("Velkor::CamUI::OperationDisplayOptions");
    UICOMP* vector = static_cast<UICOMP_group*>(widget("##24Path"))->ask_members()[4];
    EXPECT_FALSE(vector->is_visible());
    set("Path Normal", "1");
    EXPECT_EQ(m_options->GetPathNormalType(), 1);
    EXPECT_TRUE(vector->is_visible());
    // Showing the vector is not enough: it must also become the active block, so the user can
    // specify it at once. The recorded count then proves that going back to "0" makes no second
    // activation.
    EXPECT_EQ(UIFW_ask_uifw()->activated(), vector);
    ASSERT_EQ(standin::count("UIFW::ActivateBlock"), 1u);
    set("Path Normal", "0");
    EXPECT_FALSE(vector->is_visible());
    EXPECT_EQ(standin::count("UIFW::ActivateBlock"), 1u) << "a hidden vector is not activated";
}

// The help context goes with the dialog however it closes.
TEST_F(DisplayDialogTest, DisplayDialogsPopTheirHelpContextWhenTheyClose)
{
    const char* const dialogs[] = {"Velkor::CamUI::OperationDisplayOptions", "Velkor::CamUI::PathDisplayColors"};
    for (const char* dialog : dialogs) {
        SCOPED_TRACE(dialog);
        // The colours dialog opens on its own builder and the other on the operation's, picked by
        // a word in the class name. The cast gives both branches of the conditional one pointer
        // type.
        OM::MethodicObject* data = std::string(dialog).find("Colors") != std::string::npos
                                       ? static_cast<OM::MethodicObject*>(m_options->GetPathDisplayColorsBuilder())
                                       : m_options;
        open(dialog, data);
        EXPECT_EQ(kernos::help_context_depth(), 1);
        EXPECT_TRUE(m_session->ok());
        EXPECT_EQ(kernos::help_context_depth(), 0);
        open(dialog, data);
        // The context must be released on cancel as well as on ok, so the dialog is opened afresh
        // for each way of closing.
        m_session->cancel();
        EXPECT_EQ(kernos::help_context_depth(), 0);
        // A rebuild closes and opens again: still one.
        open(dialog, data);
        // After the rebuild a depth of 2 would mean that the closing half kept its context, and 0
        // that the reopened dialog did not set one.
        m_session->framework().RebuildDialog(m_session->dialog());
        m_session->idle();
        EXPECT_EQ(kernos::help_context_depth(), 1);
        // Here the session is destroyed with the dialog still open, a third way to close that must
        // also release the context. It leaves depth 0 for the next class in the loop.
        m_session.reset();
        EXPECT_EQ(kernos::help_context_depth(), 0);
    }
}

TEST_F(DisplayDialogTest, PathDisplayColorsOpensOnTheColoursBuilder)
{
    open("Velkor::CamUI::OperationDisplayOptions");
    std::vector<std::string> seen;
    // The callback has to be in place before the press, because the colours dialog runs inside it.
    // It notes what can be seen only while that dialog is up.
    frameset::drive_next_dialog([&seen](frameset::Session& colours) {
        seen.push_back(colours.dialog()->ask_title());
        seen.push_back(std::to_string(kernos::help_context_depth()));
    });
    ASSERT_TRUE(press("Path Display Colors"));
    ASSERT_EQ(standin::count("UIFW_create_command"), 1u);
    EXPECT_EQ(standin::calls("UIFW_create_command")[0].args,
              standin::args("Velkor::CamUI::PathDisplayColors", m_options->GetPathDisplayColorsBuilder()));
    // The depth is 2 inside the colours dialog, one context for it and one for the dialog below.
    // The next check finds 1 again once it has closed.
    EXPECT_EQ(seen, (std::vector<std::string>{"Path Display Colors", "2"}));
    EXPECT_EQ(kernos::help_context_depth(), 1);
    EXPECT_TRUE(m_session->is_open());
}

// ---- PathDisplayColors ---------------------------------------------------

struct PickerCase {
    // Null means that no parameter object is attached to the colours builder.
    const char* paramClass;
    // Listed in the order in which the test walks the motions, since the two vectors are compared
    // element by element.
    std::vector<std::string> hidden;
};

class PathColorsPickersTest : public DisplayDialogTest, public ::testing::WithParamInterface<PickerCase> {};

TEST_P(PathColorsPickersTest, HiddenPickersByParameterObject)
{
    CB::PathDisplayColorsBuilder* colors = m_options->GetPathDisplayColorsBuilder();
    if (GetParam().paramClass) {
        // Created and attached before the dialog opens, as the class of this object decides which
        // pickers are hidden. The fixture deletes it.
        m_param = host_create<PARAM>(GetParam().paramClass);
        colors->SetParamObject(m_param);
    }
    open("Velkor::CamUI::PathDisplayColors", colors);
    const char* const motions[] = {"##03Rapid", "Approach", "Engage",    "First Cut", "##03Stepover", "##57Cut",
                                   "Traversal", "Retract",  "Departure", "Return",    "Side Cut"};
    std::vector<std::string> hidden;
    for (const char* motion : motions) {
        // Every picker is present in the dialog whatever the class, so a missing one is an error
        // and does not count as hidden.
        ASSERT_NE(widget(motion), nullptr) << motion;
        if (!widget(motion)->is_visible())
            hidden.push_back(motion);
    }
    EXPECT_EQ(hidden, GetParam().hidden);
    EXPECT_TRUE(shown("Common Color"));
}

// With no object, or with one of class "Velkor::NCMTHD", all eleven motion pickers stay visible.
// The other classes each hide "Side Cut" and, except for the milling row, at least one more.
INSTANTIATE_TEST_SUITE_P(
    Table, PathColorsPickersTest,
    ::testing::Values(PickerCase{"Velkor::MILL_mthd", {"Side Cut"}},
                      PickerCase{"Velkor::DRILL_mthd",
                                 {"First Cut", "##03Stepover", "Traversal", "Departure", "Side Cut"}},
                      PickerCase{"Velkor::WEDM_mthd", {"First Cut", "##03Stepover", "Traversal", "Return", "Side Cut"}},
                      PickerCase{"Velkor::OPR", {"Return", "Side Cut"}},
                      PickerCase{"Velkor::PMOP", {"Return", "Side Cut"}}, PickerCase{"Velkor::NCMTHD", {}},
                      PickerCase{nullptr, {}}));

TEST_F(DisplayDialogTest, PathColorsPickersShowAndWriteTheBuilder)
{
    CB::PathDisplayColorsBuilder* colors = m_options->GetPathDisplayColorsBuilder();
    colors->SetProperty("return_color", 12);
    open("Velkor::CamUI::PathDisplayColors", colors);
    EXPECT_STREQ(m_session->dialog()->ask_title(), "Path Display Colors");
    EXPECT_STREQ(m_session->dialog()->ask_cue(), "Specify Path Display Colors");
    EXPECT_EQ(static_cast<UI::Comp::ColorPicker*>(widget("Return"))->ask_value(), 12);
    auto* engage = static_cast<UI::Comp::ColorPicker*>(widget("Engage"));
    // The value is set on the picker itself, not entered as text, and reaches the builder when the
    // event is delivered.
    engage->set_value(31);
    m_session->deliver(engage);
    EXPECT_EQ(DisplayIntOf(colors, "engage"), 31);
    EXPECT_FALSE(static_cast<UICOMP_group*>(widget("All Motions"))->ask_expanded());
    EXPECT_TRUE(m_session->options().favorite_menu_disabled());
}

// Each picker opens on its own property and writes it, nothing else.
TEST_F(DisplayDialogTest, EachColourPickerEditsItsOwnProperty)
{
    // Pairs a picker's label with the property it edits. The names mostly match, but "Return" goes
    // with return_color.
    const std::pair<const char*, const char*> pickers[] = {
        {"##03Rapid", "rapid"},       {"Approach", "approach"},   {"Engage", "engage"},
        {"First Cut", "first_cut"},   {"##03Stepover", "stepover"}, {"##57Cut", "cut"},
        {"Traversal", "traversal"},   {"Retract", "retract"},     {"Departure", "departure"},
        {"Return", "return_color"},   {"Side Cut", "side_cut"},   {"Common Color", "common"},
    };
    CB::PathDisplayColorsBuilder* colors = m_options->GetPathDisplayColorsBuilder();
    // Each property gets a number of its own, 1 to 12 in the order of the table, so a picker tied
    // to the wrong one would open on a wrong value.
    int held = 1;
    for (const auto& [title, property] : pickers)
        colors->SetProperty(property, held++);
    open("Velkor::CamUI::PathDisplayColors", colors);
    held = 1;
    for (const auto& [title, property] : pickers) {
        SCOPED_TRACE(title);
        auto* picker = static_cast<UI::Comp::ColorPicker*>(widget(title));
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->ask_value(), held);
        // Adding 100 keeps new values apart from the starting ones: "Engage" opens on 3 and writes
        // 103. As the later pickers are read after the earlier writes, a change that spilled onto
        // one of them would show up there.
        picker->set_value(100 + held);
        m_session->deliver(picker);
        EXPECT_EQ(colors->GetColor(property), 100 + held);
        ++held;
    }
    // Twelve pickers changed once give twelve writes through the binding. The values stored
    // directly on the builder before opening are not among them.
    const std::size_t written = standin::count("UIFW_binding::SetProperty");
    EXPECT_EQ(written, std::size(pickers)) << "one write a change";
}

TEST_F(DisplayDialogTest, SetAllMotionsToCommonColorShowsWhatTheBuilderHolds)
{
    CB::PathDisplayColorsBuilder* colors = m_options->GetPathDisplayColorsBuilder();
    // Set to 3, different from the common colour 7 chosen below, so that old and new can be told
    // apart in both the builder and the picker.
    colors->SetProperty("cut", 3);
    open("Velkor::CamUI::PathDisplayColors", colors);
    auto* common = static_cast<UI::Comp::ColorPicker*>(widget("Common Color"));
    common->set_value(7);
    m_session->deliver(common);
    auto* button = static_cast<UICOMP_button*>(widget("Set All Motions to Common Color"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->ask_icon(), "change_color");

    // Refused: reported once, and the pickers still show the builder's colours.
    scribe::refuse("CAM.PathDisplayColors", 25, 640021, 1);
    // This press meets the refusal arranged just above. Builder and picker are both checked for
    // the old 3, since the dialog must not show a colour that was not stored.
    m_session->deliver(button);
    EXPECT_EQ(standin::count("UIFW::error"), 1u);
    EXPECT_EQ(DisplayIntOf(colors, "cut"), 3);
    EXPECT_EQ(static_cast<UI::Comp::ColorPicker*>(widget("##57Cut"))->ask_value(), 3);

    // The second press goes through with nothing reset in between, and the error count stays at 1.
    m_session->deliver(button);
    EXPECT_EQ(standin::count("UIFW::error"), 1u);
    for (const char* motion : {"rapid", "approach", "engage", "first_cut", "stepover", "cut", "traversal", "retract",
                               "departure", "return_color", "side_cut"})
        EXPECT_EQ(colors->GetColor(motion), 7) << motion;
    // The pickers are read in the same open dialog, so they must have been refreshed from the
    // builder after the change.
    EXPECT_EQ(static_cast<UI::Comp::ColorPicker*>(widget("##57Cut"))->ask_value(), 7);
    EXPECT_EQ(static_cast<UI::Comp::ColorPicker*>(widget("Side Cut"))->ask_value(), 7);
    EXPECT_TRUE(m_session->is_open());
}

// ---- DisplayLabel --------------------------------------------------------

TEST_F(DisplayDialogTest, DisplayLabelPlacesItsTextSwitchedOff)
{
    // The counts below show that creating a label makes one dialog, positions it once, sets its
    // visibility once, to false, and writes its text once.
    DisplayLabel* label = DisplayLabelFactory::Create("P1", 1.0, 2.0, 3.0);
    ASSERT_EQ(standin::count("UIFW_gwif_dialogFactory::Create"), 1u);
    ASSERT_EQ(standin::count("UIFW_gwif_dialog::SetPosition"), 1u);
    // The recorded arguments are searched as text, in which the coordinates appear without
    // decimals. The leading comma ties the match to the start of the first coordinate, so 11 would
    // not pass for 1.
    EXPECT_NE(standin::calls("UIFW_gwif_dialog::SetPosition")[0].args.find(", 1, 2, 3"), std::string::npos)
        << standin::calls("UIFW_gwif_dialog::SetPosition")[0].args;
    ASSERT_EQ(standin::count("UIFW_gwif_dialog::set_visibility"), 1u);
    EXPECT_NE(standin::calls("UIFW_gwif_dialog::set_visibility")[0].args.find("false"), std::string::npos);
    ASSERT_EQ(standin::count("MT_change_item_label"), 1u);
    EXPECT_NE(standin::calls("MT_change_item_label")[0].args.find("\"P1\""), std::string::npos);

    const double moved[3] = {4.0, 5.0, 6.0};
    // Given a point, SetText moves the label and then its text is looked up in the second recorded
    // call, the first being the one made at creation.
    label->SetText("P2", moved);
    EXPECT_EQ(standin::count("UIFW_gwif_dialog::SetPosition"), 2u);
    EXPECT_NE(standin::calls("MT_change_item_label")[1].args.find("\"P2\""), std::string::npos);

    // A null point makes the whole call do nothing: neither the position nor the text changes, and
    // both counts stay at 2, one from the creation and one from "P2".
    label->SetText("P3", nullptr);
    EXPECT_EQ(standin::count("UIFW_gwif_dialog::SetPosition"), 2u) << "nothing without a point";
    EXPECT_EQ(standin::count("MT_change_item_label"), 2u);
    OM_delete_object(label);
}

} // namespace Velkor::CamUI
