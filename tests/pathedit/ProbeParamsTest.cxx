#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "HostFixture.hxx"
#include "JournalLog.hxx"

#include "artisan/ProbeParamsBuilders.hxx"
#include "frameset/Dialog.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "pathedit/CamUI_ProbeControlItems.hxx"
#include "pathedit/CamUI_ProbeNonProbingItems.hxx"
#include "pathedit/CamUI_ProbeParams.hxx"
#include "pathedit/CamUI_ProbeStockItems.hxx"
#include "pathedit/CamUI_ProbeToleranceItems.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace CB = Velkor::CamBuilder;

namespace {

constexpr const char* ProbeTestToleranceJournal = "CAM.ProbeToleranceParametersBuilder";
constexpr const char* ProbeTestControlJournal = "CAM.ProbeControlParametersBuilder";

// The node labelled `label` and the node that holds it.
struct ProbeTestPlace {
    // Both pointers are borrowed from the searched tree, so they hold only as long as that tree
    // does. Both are null when nothing matched.
    const frameset::Node* node = nullptr;
    // Also null when the match is a top-level node, so a null parent alone does not mean the label
    // is missing.
    const frameset::Node* parent = nullptr;
};

// Searches depth first and returns the first match, testing a node before its children. Labels
// that repeat, such as the empty ones in front of the paired values, therefore yield only their
// first occurrence.
ProbeTestPlace ProbeTestFind(const std::vector<frameset::Node>& nodes, const std::string& label,
                             const frameset::Node* parent = nullptr)
{
    for (const frameset::Node& node : nodes) {
        if (label == node.component->ask_label())
            return {&node, parent};
        // The node being descended into becomes the parent of whatever is found directly below it.
        if (ProbeTestPlace found = ProbeTestFind(node.children, label, &node); found.node)
            return found;
    }
    return {};
}

// Turns a property into text so that one string column in the case tables can stand for booleans,
// integers and reals: true gives "true", 54 gives "54". A value holding none of these three gives
// "unset", which the bound widget test relies on to skip builders.
std::string ProbeTestText(const JAX_BASE_BUILDER::PropertyValue& value)
{
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    if (const int* number = std::get_if<int>(&value))
        return std::to_string(*number);
    if (const double* real = std::get_if<double>(&value))
        return standin::arg_text(*real);
    return "unset";
}

// Lists the labels of one level only, in tree order; children are not visited.
std::vector<std::string> ProbeTestLabels(const std::vector<frameset::Node>& nodes)
{
    std::vector<std::string> labels;
    for (const frameset::Node& node : nodes)
        labels.emplace_back(node.component->ask_label());
    return labels;
}

} // namespace

// The "Probing Parameters" dialog open on a probing parameters builder.
class ProbeParamsTest : public HostTest {
protected:
    void SetUp() override
    {
        // The host fixture is set up before the builder is created and torn down after the builder
        // is deleted.
        HostTest::SetUp();
        m_builder = host_create<CB::ProbeParamsBuilder>("Velkor::CamBuilder::ProbeParamsBuilder");
    }
    void TearDown() override
    {
        // The session was opened on the builder or on one of its parts, so it goes first.
        // Resetting is harmless when a test opened no session or has closed it already.
        m_session.reset();
        OM_delete_object(m_builder);
        HostTest::TearDown();
    }

    // Opens on the fixture's builder unless another object is given. The returned reference lasts
    // until the next call or a reset, since the fixture owns the session.
    frameset::Session& open(OM::MethodicObject* data = nullptr)
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::ProbeParams", data ? data : m_builder);
        return *m_session;
    }
    // The cast is unchecked and the session is dereferenced directly, so call this only after
    // open() and only for a ProbeParams dialog.
    ProbeParams* dialog() const { return static_cast<ProbeParams*>(m_session->dialog()); }

    // Returns null when no node carries the label. Needs an open session.
    UICOMP* widget(const std::string& label) const
    {
        const frameset::Node* node = ProbeTestFind(m_session->tree().tree(), label).node;
        return node ? node->component : nullptr;
    }
    // The output toggle of the value labelled `label`: the member before it.
    UICOMP_toggle* toggleOf(const std::string& label) const
    {
        ProbeTestPlace place = ProbeTestFind(m_session->tree().tree(), label);
        // A top-level node has no siblings to search here, and a label that was not found has no
        // parent either; both give null.
        if (!place.parent)
            return nullptr;
        const std::vector<frameset::Node>& row = place.parent->children;
        // Starts at 1 because the first member has nothing before it. Nodes are compared by
        // address, as labels may repeat. For "Nominal", at index 1 of its group, the result is the
        // unlabelled member at index 0; if the member before is no toggle, the cast gives null.
        for (std::size_t i = 1; i < row.size(); ++i)
            if (&row[i] == place.node)
                return dynamic_cast<UICOMP_toggle*>(row[i - 1].component);
        return nullptr;
    }

    // The user types `text` into the widget labelled `label`; the host delivers it.
    void type(const std::string& label, const std::string& text)
    {
        UICOMP* target = widget(label);
        // A fatal assertion leaves only this helper, not the calling test, which goes on with its
        // next statement.
        ASSERT_NE(target, nullptr) << label;
        std::string problem;
        // Setting the widget and delivering it are separate steps: the text must be accepted
        // first, and only the delivery lets the dialog react.
        ASSERT_TRUE(frameset::user_sets(target, text, problem)) << label << ": " << problem;
        m_session->deliver(target);
    }

    CB::ProbeParamsBuilder* m_builder = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

// ---- the paired fields ----------------------------------------------------

struct ProbePairCase {
    // The label finds the value widget, and through it the toggle standing just before it.
    const char* label;
    const char* toggleProperty;
    const char* valueProperty;
    const char* journal;
    // Number of the setter within its journal. It is unique only together with the journal name:
    // 14 is upperTolerance in one and workOffset in the other.
    int operation;
    const char* typed;   // what the user types
    const char* written; // how the journal and the builder show it
    const char* retyped; // the same value within 1e-10
};

// Runs the same test body once for each value that has an output toggle.
class ProbePairedFieldTest : public ProbeParamsTest, public ::testing::WithParamInterface<ProbePairCase> {
protected:
    JAX_BASE_BUILDER* subBuilder(const ProbePairCase& c)
    {
        // Compares the text, not the pointers. Any journal name other than the tolerance one
        // selects the control builder, so a case for a third builder needs a branch here.
        if (std::string(c.journal) == ProbeTestToleranceJournal)
            return m_builder->GetProbeToleranceParametersBuilder();
        return m_builder->GetProbeControlParametersBuilder();
    }
};

// A value that differs switches its toggle on and goes through its journalled
// setter; the same value again writes nothing.
TEST_P(ProbePairedFieldTest, ADifferentValueSwitchesItsToggleOnAndIsWrittenOnce)
{
    const ProbePairCase& c = GetParam();
    JAX_BASE_BUILDER* sub = subBuilder(c);
    open();
    // The dialog hides the Adjust row; the rule holds for it wherever it shows.
    dialog()->GetControlItems()->SetAdjustVisibility(true);
    UICOMP_toggle* toggle = toggleOf(c.label);
    ASSERT_NE(toggle, nullptr) << c.label;
    // The toggle has to start off, or finding it on later would not show that the typed value
    // switched it.
    ASSERT_FALSE(toggle->ask_value());

    type(c.label, c.typed);
    const std::string call = journal_log::call(c.journal, c.operation, sub, c.written);
    // The filter is journal name, space, operation number. Comparing with a one-element list
    // checks both the recorded call and that it was recorded once.
    EXPECT_EQ(journal_log::journal(std::string(c.journal) + " " + std::to_string(c.operation)),
              std::vector<std::string>{call});
    EXPECT_TRUE(toggle->ask_value());
    EXPECT_EQ(ProbeTestText(sub->GetProperty(c.toggleProperty)), "true") << "the builder holds the toggle";
    EXPECT_EQ(ProbeTestText(sub->GetProperty(c.valueProperty)), c.written);

    // Switched off by the user, a retyped equal value leaves it off.
    std::string problem;
    // With the toggle off again, the retyped value can show that it is the comparison of values,
    // not the act of typing, that switches the toggle on.
    ASSERT_TRUE(frameset::user_sets(toggle, "false", problem)) << problem;
    m_session->deliver(toggle);
    type(c.label, c.retyped);
    // Still the single entry from the first typing. For "Nominal", 0.05000000000001 differs from
    // the held 0.05 by 1e-14, well inside 1e-10, so no second write is expected.
    EXPECT_EQ(journal_log::journal(std::string(c.journal) + " " + std::to_string(c.operation)).size(), 1u);
    EXPECT_FALSE(toggle->ask_value());
    EXPECT_EQ(ProbeTestText(sub->GetProperty(c.toggleProperty)), "false");
}

// Each row gives label, toggle property, value property, journal, operation, typed text, written
// text and retyped text. The value property also names the test, so it must stay unique and free
// of characters GoogleTest rejects; labels with "##" or spaces would not do.
INSTANTIATE_TEST_SUITE_P(
    EveryPair, ProbePairedFieldTest,
    ::testing::Values(
        ProbePairCase{"Nominal", "outputTolerance", "tolerance", ProbeTestToleranceJournal, 10, "0.05", "0.05",
                      "0.05000000000001"},
        ProbePairCase{"##18Cylindrical", "outputCylTolerance", "cylTolerance", ProbeTestToleranceJournal, 12, "0.1",
                      "0.1", "0.10000000000002"},
        ProbePairCase{"##10Upper", "outputUpperTolerance", "upperTolerance", ProbeTestToleranceJournal, 14, "-2.5",
                      "-2.5", "-2.5"},
        ProbePairCase{"Null Band", "outputNullBandTolerance", "nullBandTolerance", ProbeTestToleranceJournal, 16,
                      "0.002", "0.002", "0.00200000000005"},
        ProbePairCase{"Zero Offset", "outputWorkOffset", "workOffset", ProbeTestControlJournal, 14, "54", "54", "54"},
        ProbePairCase{"##03Adjust", "outputToolOffset", "toolOffset", ProbeTestControlJournal, 16, "12", "12", "12"},
        ProbePairCase{"Percent Feedback", "outputPercentFeedback", "percentFeedback", ProbeTestControlJournal, 18, "75",
                      "75", "75.00000000000001"},
        ProbePairCase{"Overtravel Distance", "outputOvertravel", "overtravel", ProbeTestControlJournal, 20, "3.5",
                      "3.5", "3.5"},
        ProbePairCase{"Experience Value Location", "outputExperience", "experience", ProbeTestControlJournal, 22, "140",
                      "140", "140"}),
    [](const ::testing::TestParamInfo<ProbePairCase>& pair) { return std::string(pair.param.valueProperty); });

// A panel alone reports a retyped value not handled, and a new one handled.
TEST_F(ProbeParamsTest, APanelReportsARetypedValueNotHandled)
{
    CB::ProbeToleranceParametersBuilder* tolerance = m_builder->GetProbeToleranceParametersBuilder();
    // Set before the panel is created, so the panel starts out showing 0.5 and typing 0.5 counts
    // as a retyped value.
    tolerance->SetTolerance(0.5);
    ProbeToleranceItems* panel = ProbeToleranceItemsFactory::Create(tolerance);
    {
        // The inner block destroys this dialog before the panel it shows is deleted below.
        frameset::Dialog shown(panel);
        const frameset::Node* nominal = ProbeTestFind(shown.tree(), "Nominal").node;
        ASSERT_NE(nominal, nullptr);
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(nominal->component, "0.5", problem)) << problem;
        EXPECT_EQ(UIFW_events::Deliver(nominal->component), OM::UpdateNotHandled);
        ASSERT_TRUE(frameset::user_sets(nominal->component, "0.6", problem)) << problem;
        EXPECT_EQ(UIFW_events::Deliver(nominal->component), OM::UpdateHandled);
    }
    // The one entry belongs to 0.6; neither the direct SetTolerance call nor the retyped 0.5 may
    // add another.
    EXPECT_EQ(journal_log::journal(ProbeTestToleranceJournal).size(), 1u);
    // The test created the panel itself, so it deletes it; the dialog around it does not.
    OM_delete_object(panel);
}

// A refused setter is shown; the value and its toggle go back to what they were.
TEST_F(ProbeParamsTest, ARefusedSetterPutsValueAndToggleBack)
{
    CB::ProbeControlParametersBuilder* control = m_builder->GetProbeControlParametersBuilder();
    // Gives the restore a value other than zero to return to, while the output toggle for the work
    // offset stays off.
    control->SetWorkOffset(54);
    // Overtravel starts with its toggle on and its value untouched, the opposite starting state to
    // the work offset.
    control->SetProperty("outputOvertravel", true);
    open();
    // Operation 14 of the control journal is the setter behind "Zero Offset", as in the table of
    // paired cases.
    scribe::refuse(ProbeTestControlJournal, 14, 17, 1);
    type("Zero Offset", "55");
    EXPECT_EQ(standin::calls("UIFW::error").size(), 1u);
    EXPECT_EQ(static_cast<UICOMP_integer*>(widget("Zero Offset"))->ask_value(), 54);
    // The typed 55 differs from 54 and would switch the toggle on, so finding it off shows that
    // the switch was undone along with the value.
    EXPECT_FALSE(toggleOf("Zero Offset")->ask_value());
    EXPECT_FALSE(control->GetOutputWorkOffset()) << "the builder's toggle is back too";
    EXPECT_EQ(control->GetWorkOffset(), 54);

    // A toggle that was on stays on.
    scribe::refuse(ProbeTestControlJournal, 20, 17, 1);
    // Here the toggle was on before the edit. Restoring means going back to the earlier state, so
    // the value returns to 0.0 but the toggle must not be forced off.
    type("Overtravel Distance", "2");
    EXPECT_EQ(static_cast<UICOMP_double*>(widget("Overtravel Distance"))->ask_value(), 0.0);
    EXPECT_TRUE(toggleOf("Overtravel Distance")->ask_value());
    EXPECT_TRUE(control->GetOutputOvertravel());

    // Raised instead of answered: the same, and the error goes on.
    scribe::refuse(ProbeTestControlJournal, 18, 17, 1, scribe::Refusal::Raise);
    UICOMP* feedback = widget("Percent Feedback");
    std::string problem;
    // Done step by step instead of through type(), so that only the delivery is expected to throw.
    ASSERT_TRUE(frameset::user_sets(feedback, "80", problem)) << problem;
    EXPECT_ANY_THROW(m_session->deliver(feedback));
    // The restore has to happen before the exception leaves the handler, since nothing after it
    // would run.
    EXPECT_EQ(static_cast<UICOMP_double*>(feedback)->ask_value(), 0.0);
    EXPECT_FALSE(control->GetOutputPercentFeedback());
}

// ---- the bound widgets ----------------------------------------------------

struct ProbeBoundCase {
    const char* label;
    const char* typed;
    const char* property;
    // Text of the value the builder ends up with. For a choice this is its number, not its label:
    // typing "##17Component" is held as "2".
    const char* held;
};

// Covers widgets without an output toggle, whose values reach the builder without a journalled
// setter.
class ProbeBoundWidgetTest : public ProbeParamsTest, public ::testing::WithParamInterface<ProbeBoundCase> {};

// What a bound widget shows the builder holds, and no journal is involved.
TEST_P(ProbeBoundWidgetTest, TheBuilderHoldsWhatTheUserSets)
{
    const ProbeBoundCase& c = GetParam();
    open();
    type(c.label, c.typed);
    // The table does not say which builder owns a property, so the three candidates are all asked.
    // The tolerance builder is left out because no bound case uses it.
    JAX_BASE_BUILDER* subs[] = {m_builder->GetProbeStockParametersBuilder(),
                                m_builder->GetProbeProtectedParametersBuilder(),
                                m_builder->GetProbeControlParametersBuilder()};
    std::string held = "unset";
    for (JAX_BASE_BUILDER* sub : subs)
        if (ProbeTestText(sub->GetProperty(c.property)) != "unset")
            held = ProbeTestText(sub->GetProperty(c.property));
    EXPECT_EQ(held, c.held);
    // "CAM.Probe" is the common start of the tolerance and control journal names, so the check is
    // not tied to one of them.
    EXPECT_TRUE(journal_log::journal("CAM.Probe").empty());
}

// The property names the test here too, so two cases cannot share one.
INSTANTIATE_TEST_SUITE_P(EveryBinding, ProbeBoundWidgetTest,
                         ::testing::Values(ProbeBoundCase{"Part Stock", "1.25", "stockAllowance", "1.25"},
                                           ProbeBoundCase{"Standoff Distance", "4", "standoffDistance", "4"},
                                           ProbeBoundCase{"Minimum Clearance Distance", "6", "clearanceDistance", "6"},
                                           ProbeBoundCase{"Approach Type", "##23Clearance", "approachFlag", "1"},
                                           ProbeBoundCase{"Departure Type", "##23Clearance", "returnFlag", "1"},
                                           ProbeBoundCase{"Collision Alarm", "Error flag", "collisionFlag", "1"},
                                           ProbeBoundCase{"Print Increment", "##17Component", "print", "2"},
                                           ProbeBoundCase{"Output Adjustment", "Contact Point", "adjustment", "3"}),
                         [](const ::testing::TestParamInfo<ProbeBoundCase>& bound) {
                             return std::string(bound.param.property);
                         });

// ---- the dialog -----------------------------------------------------------

// Four panels, each one group in the order the dialog shows them, their
// widgets from the builders' values.
TEST_F(ProbeParamsTest, TheDialogShowsTheFourPanelsInOrder)
{
    // These three values are set before opening because the widgets are filled from the builder;
    // the checks at the end look for the same 1, true and 2.
    m_builder->GetProbeProtectedParametersBuilder()->SetProperty("collisionFlag", 1);
    m_builder->GetProbeToleranceParametersBuilder()->SetProperty("outputCylTolerance", true);
    m_builder->GetProbeControlParametersBuilder()->SetProperty("adjustment", 2);
    open();
    EXPECT_STREQ(dialog()->ask_title(), "Probing Parameters");
    const std::vector<frameset::Node>& panels = m_session->tree().tree();
    // Fatal, because the loop below uses the panel index for the group names and member lists too.
    // A new panel needs an entry in both.
    ASSERT_EQ(panels.size(), 4u);
    const char* const groups[] = {"##69Stock", "Protected Moves", "Tolerance", "Probe Control"};
    // The empty labels are the output toggles, each directly before its value. toggleOf depends on
    // this order, so moving a toggle away from its value breaks the tests of the paired fields as
    // well.
    const std::vector<std::vector<std::string>> members = {
        {"Part Stock"},
        {"Standoff Distance", "Minimum Clearance Distance", "Approach Type", "Departure Type", "Collision Alarm"},
        {"", "Nominal", "", "##18Cylindrical", "", "##10Upper", "", "Null Band"},
        {"Print Increment", "", "Zero Offset", "", "##03Adjust", "", "Overtravel Distance", "", "Percent Feedback", "",
         "Experience Value Location", "Output Adjustment"},
    };
    for (std::size_t i = 0; i < panels.size(); ++i) {
        ASSERT_EQ(panels[i].children.size(), 1u) << groups[i];
        const frameset::Node& group = panels[i].children[0];
        EXPECT_STREQ(group.component->ask_label(), groups[i]);
        bool expanded = false;
        // Looks through the log for a call that expanded this very group. It proves the panel made
        // the call, not that the group is still expanded afterwards.
        for (const standin::LogEntry& entry : standin::calls("UICOMP_group::set_expanded"))
            expanded = expanded || entry.args == standin::describe(group.component) + ", true";
        EXPECT_TRUE(expanded) << groups[i] << " is expanded by its panel";
        EXPECT_EQ(ProbeTestLabels(group.children), members[i]) << groups[i];
    }
    EXPECT_EQ(static_cast<UICOMP_enum*>(widget("Collision Alarm"))->ask_value(), 1);
    EXPECT_TRUE(toggleOf("##18Cylindrical")->ask_value());
    EXPECT_EQ(static_cast<UICOMP_enum*>(widget("Output Adjustment"))->ask_value(), 2);
    // This row and the next are hidden when their panels are made alone, so seeing them here shows
    // that the dialog switched them on.
    EXPECT_TRUE(widget("Minimum Clearance Distance")->is_visible());
    EXPECT_TRUE(widget("Output Adjustment")->is_visible());
}

// The Adjust row is hidden and Overtravel sits right below Zero Offset; shown
// again, Overtravel follows Adjust.
TEST_F(ProbeParamsTest, OvertravelFollowsTheRowShownAboveIt)
{
    open();
    UICOMP* zero = widget("Zero Offset");
    UICOMP* adjust = widget("##03Adjust");
    UICOMP* overtravel = widget("Overtravel Distance");
    UICOMP* overtravelToggle = toggleOf("Overtravel Distance");
    EXPECT_FALSE(adjust->is_visible());
    EXPECT_FALSE(toggleOf("##03Adjust")->is_visible());
    // Value and toggle are attached separately; both must move to the new row above, or the two
    // halves of the row would part.
    for (UICOMP* rowPart : {overtravel, overtravelToggle}) {
        const Attachment& top = rowPart->ask_dialog_layout().Ask(Side::Top);
        EXPECT_EQ(top.mode, Attachment::Attached);
        EXPECT_EQ(top.target, zero);
    }
    // The toggle comes first in the member order, yet the value's right side is attached to it, so
    // on screen the toggle stands to the right.
    EXPECT_EQ(overtravel->ask_dialog_layout().Ask(Side::Right).target, overtravelToggle) << "value left of toggle";

    dialog()->GetControlItems()->SetAdjustVisibility(true);
    EXPECT_TRUE(adjust->is_visible());
    // Showing Adjust has to re-attach Overtravel as well as make the row visible, otherwise both
    // would sit below Zero Offset.
    EXPECT_EQ(overtravel->ask_dialog_layout().Ask(Side::Top).target, adjust);
    EXPECT_EQ(overtravelToggle->ask_dialog_layout().Ask(Side::Top).target, adjust);
}

// Made alone, a panel hides what the dialog shows; the visibility and
// expansion operations act on their widgets.
TEST_F(ProbeParamsTest, PanelsMadeAloneHideTheOptionalRows)
{
    ProbeNonProbingItems* protectedMoves =
        ProbeNonProbingItemsFactory::Create(m_builder->GetProbeProtectedParametersBuilder());
    ProbeControlItems* control = ProbeControlItemsFactory::Create(m_builder->GetProbeControlParametersBuilder());
    {
        // Both dialogs live in this block only, so they are gone before the panels are deleted.
        frameset::Dialog shownProtected(protectedMoves);
        frameset::Dialog shownControl(control);
        UICOMP* clearance = ProbeTestFind(shownProtected.tree(), "Minimum Clearance Distance").node->component;
        UICOMP* adjustment = ProbeTestFind(shownControl.tree(), "Output Adjustment").node->component;
        UICOMP* adjust = ProbeTestFind(shownControl.tree(), "##03Adjust").node->component;
        EXPECT_FALSE(clearance->is_visible());
        EXPECT_FALSE(adjustment->is_visible());
        // The reverse of the dialog, which hides this row: the panel's own default is to show it.
        EXPECT_TRUE(adjust->is_visible());
        protectedMoves->SetClearanceDistanceVisibility(true);
        control->SetAdjustmentVisibility(true);
        control->SetAdjustVisibility(false);
        EXPECT_TRUE(clearance->is_visible());
        EXPECT_TRUE(adjustment->is_visible());
        EXPECT_FALSE(adjust->is_visible());
        // Collapsing the protected part must leave the panel's single group alone; only
        // SetComponentExpanded acts on that group.
        protectedMoves->SetProtectedExpanded(false);
        EXPECT_TRUE(protectedMoves->GetGroup()->ask_expanded()) << "no protected group to collapse";
        protectedMoves->SetComponentExpanded(false);
        EXPECT_FALSE(protectedMoves->GetGroup()->ask_expanded());
    }
    OM_delete_object(protectedMoves);
    OM_delete_object(control);
}

TEST_F(ProbeParamsTest, APanelOnNoBuilderShowsNothing)
{
    ProbeStockItems* stock = ProbeStockItemsFactory::Create(nullptr);
    ProbeControlItems* control = ProbeControlItemsFactory::Create(nullptr);
    EXPECT_EQ(stock->ask_num_dialog_items(), 0);
    EXPECT_EQ(control->ask_num_dialog_items(), 0);
    // With no builder there are no dialog items to act on. These two calls carry no expectation;
    // they only have to return normally.
    control->SetAdjustVisibility(true);
    stock->SetComponentExpanded(true);
    OM_delete_object(stock);
    OM_delete_object(control);
}

// A failing validation is shown and keeps the dialog open; once it passes, OK closes.
TEST_F(ProbeParamsTest, AFailedValidationKeepsTheDialogOpen)
{
    // The scripted error stays in force until it is replaced, so the apply and the OK below both
    // fail on it.
    m_builder->ScriptValidationError(1990007, "Probe tolerance out of range");
    frameset::Session& session = open();
    EXPECT_NE(session.apply(), 0);
    EXPECT_FALSE(session.ok());
    EXPECT_TRUE(session.is_open());
    // One validation for apply and one for OK, each with its own error dialog.
    EXPECT_EQ(m_builder->validations(), 2);
    EXPECT_EQ(standin::calls("mtErrorDialog").size(), 2u);

    // Code 0 makes validation pass; the OK that follows adds the third validation and closes the
    // dialog.
    m_builder->ScriptValidationError(0, "");
    EXPECT_TRUE(session.ok());
    EXPECT_FALSE(session.is_open());
    EXPECT_EQ(m_builder->validations(), 3);
}

// Opened on anything else the dialog names what it got, shows nothing and is
// not accepted.
TEST_F(ProbeParamsTest, AnotherDataObjectIsRefusedNamingItsClass)
{
    // A part of the fixture's own builder: a real builder, but of the wrong class. It still
    // belongs to m_builder, so it is not deleted here.
    CB::ProbeStockParametersBuilder* other = m_builder->GetProbeStockParametersBuilder();
    EXPECT_EQ(frameset::run_modal("Velkor::CamUI::ProbeParams", other, "edit command"), -3);
    // Copied before the second opening below, so the single entry comes from the modal run alone.
    const std::vector<standin::LogEntry> errors = standin::calls("UIFW::ShowError");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].args, "\"Bad ProbeParamsBuilder Object: Velkor::CamBuilder::ProbeStockParametersBuilder\"");

    // Opened again as a session, because the modal run leaves no dialog to inspect.
    frameset::Session& session = open(other);
    EXPECT_TRUE(session.tree().tree().empty());
    EXPECT_EQ(dialog()->GetBuilder(), nullptr);
    EXPECT_FALSE(session.ok());
    // OK is refused without the fixture's builder being asked to validate.
    EXPECT_EQ(m_builder->validations(), 0);
}

// The dialog does not own the builder's parts; the builder deletes them.
TEST_F(ProbeParamsTest, TheBuilderOwnsItsFourParts)
{
    // Asking twice must give the same object: the part is kept by the builder, not made anew for
    // each call.
    EXPECT_EQ(m_builder->GetProbeToleranceParametersBuilder(), m_builder->GetProbeToleranceParametersBuilder());
    CB::ProbeControlParametersBuilder* control = m_builder->GetProbeControlParametersBuilder();
    open();
    // Closes the dialog while m_builder still exists, so a part that is no longer live could only
    // have been deleted by the dialog.
    m_session.reset();
    EXPECT_TRUE(OM::registry::is_live(control));
}

} // namespace Velkor::CamUI
