/*
 * Drives the transformations dialog as a user would and checks its widgets, the operation
 * transform builder behind it and the calls the host receives. A test first prepares the builder
 * with operations and property values, then opens a session on it, changes menus or applies, and
 * reads the outcome. The same apply runs in two ways: on_apply() called directly is the preview,
 * while the session's ok() switches the preview off for the run. Tables hold the cases for
 * visibility, focus and messages. The fixture keeps the builder alive beyond the session, so
 * results can still be read after the dialog has closed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "Probes.hxx"
#include "artisan/OperationTransformBuilder.hxx"
#include "blocks/Selection.hxx"
#include "frameset/DialogListBlock.hxx"
#include "frameset/Session.hxx"
#include "frameset/StatusLine.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "machina/Operation.hxx"
#include "navis/OntDisplay.hxx"
#include "pathedit/CamUI_OperationTransform.hxx"

namespace {

using TransformBuilder = Velkor::CamBuilder::OperationTransformBuilder;
using Velkor::CamUI::OperationTransform;

// The name a session creates the dialog by.
constexpr const char* TransformDialogClass = "Velkor::CamUI::OperationTransform";
// Used when no selected operation has a generated path. The message line is compared with the
// whole text, so wording and line break must match the dialog's exactly.
constexpr const char* NoPathsText = "No tool paths will be generated.\nThe original tool paths are missing or edited.";
// Used when at least one selected operation has a generated path and at least one has not.
constexpr const char* SomePathsText = "Some selected operations are\nedited or without tool paths";

// The parameter widgets, as the parameters group holds them.
const std::vector<std::string> TransformParameterAttributes = {"m_motionType",
                                                               "m_deltaXC",
                                                               "m_deltaYC",
                                                               "m_deltaZC",
                                                               "m_referencePoint",
                                                               "m_toPoint",
                                                               "m_scaleFactor",
                                                               "m_anglePivotPoint",
                                                               "m_angleMethod",
                                                               "m_angleStartPoint",
                                                               "m_angleEndPoint",
                                                               "m_lineMethod",
                                                               "m_lineSelection",
                                                               "m_lineStartPoint",
                                                               "m_lineEndPoint",
                                                               "m_linePoint",
                                                               "m_lineVector",
                                                               "m_angleValue",
                                                               "m_plane",
                                                               "m_arrayOriginPoint",
                                                               "m_arrayNumberAlongXC",
                                                               "m_arrayNumberAlongYC",
                                                               "m_arrayOffsetXC",
                                                               "m_arrayOffsetYc",
                                                               "m_arrayAngle",
                                                               "m_arrayCircularNumber",
                                                               "m_arrayCircularRadius",
                                                               "m_arrayCircularStartAngle",
                                                               "m_arrayCircularIncrementAngle",
                                                               "m_repositionFromCSYS",
                                                               "m_repositionToCSYS"};

// Owns the builder and the operations, and holds the session with the dialog. Tests fill the
// builder before open(), and the dialog then starts from what it finds there.
class OperationTransformTest : public HostTest {
protected:
    // The builder is made here and not in open(), because tests add operations and choose
    // properties before there is a dialog.
    void SetUp() override
    {
        HostTest::SetUp();
        makeBuilder();
    }

    void makeBuilder()
    {
        m_builder = host_create<TransformBuilder>("Velkor::CamBuilder::OperationTransformBuilder");
        // Keeps the dialog from deleting the builder when it closes. The fixture deletes it
        // instead, so tests can read applies() and results after OK, and can open several sessions
        // on one builder.
        m_builder->SetDeleteOnDestroy(false);
    }

    // A case of a table starts on a builder of its own: the dialog closes, the builder and what it made go.
    void renewBuilder()
    {
        // The dialog works on the builder, so it has to close before the builder is deleted. The
        // operations are not deleted here but wait in m_operations for TearDown.
        m_session.reset();
        OM_delete_object(m_builder);
        makeBuilder();
    }

    // Takes things down from the user to the used: dialog, builder, operations, and last the host
    // fixture, which looks for objects left alive.
    void TearDown() override
    {
        m_session.reset();
        // A test may have let the dialog delete the builder, so it is deleted only if it still
        // lives.
        if (Velkor::OM::registry::is_live(m_builder))
            OM_delete_object(m_builder);
        for (Velkor::OPR* operation : m_operations)
            OM_delete_object(operation);
        HostTest::TearDown();
    }

    // The state says whether the operation's path is generated, edited or missing, and goes to the
    // current builder; after renewBuilder() the new one starts without operations. The fixture
    // deletes the operation, so the caller must not.
    Velkor::OPR* addOperation(const char* name, int state)
    {
        auto* operation = host_create<Velkor::OPR>("Velkor::OPR");
        operation->SetName(name);
        m_operations.push_back(operation);
        m_builder->AddSelectedOperation(operation, state);
        return operation;
    }

    // Writes to the builder directly, without any event for the dialog; it is meant for preparing
    // a state before open(). For a change made in the dialog use userChooses().
    void choose(const char* property, int value) { m_builder->SetProperty(property, value); }

    frameset::Session& open()
    {
        // The new session is built before the old one is destroyed. Loops therefore reset
        // m_session at the end of each round, so that two dialogs never share the builder.
        m_session = std::make_unique<frameset::Session>(TransformDialogClass, m_builder);
        return *m_session;
    }

    OperationTransform* dialog() const { return static_cast<OperationTransform*>(m_session->dialog()); }

    // Finds a widget by the name of the dialog's member. T must be the class the member has; the
    // default will do for visibility, label and integer properties.
    template <class T = Velkor::UICOMP>
    T* widget(const std::string& attribute) const
    {
        return attribute_member<T*>(m_session->dialog(), attribute.c_str());
    }

    // The user picks `value` in the list of `attribute`.
    void userChooses(const std::string& attribute, int value)
    {
        auto* list = widget<Velkor::UICOMP_enum>(attribute);
        list->set_value(value);
        m_session->deliver(list);
    }

    // Looks only at the names in the parameter list, so the transformation menu, the result menu
    // and the copies count are left out. Being a set, the answer does not depend on the order of
    // the widgets.
    std::set<std::string> shownParameters() const
    {
        std::set<std::string> shown;
        for (const std::string& attribute : TransformParameterAttributes)
            if (widget(attribute)->is_visible())
                shown.insert(attribute);
        return shown;
    }

    // Reads the dialog's own flag: on after opening, off while OK runs, and on again if OK fails.
    bool previewMode() const { return attribute_member<bool>(m_session->dialog(), "m_previewMode"); }

    TransformBuilder* m_builder = nullptr;
    // Kept for deletion in TearDown; they must outlive the builders they were added to.
    std::vector<Velkor::OPR*> m_operations;
    std::unique_ptr<frameset::Session> m_session;
};

// ---- visibility ------------------------------------------------------------------------------

struct TransformVisibilityCase {
    // The values of the five menus that visibility depends on, in the order the tests set them on
    // the builder.
    int type, motion, angleMethod, lineMethod, result;
    // Exactly these parameter widgets are visible; one too many fails the case just as one missing
    // does.
    std::set<std::string> shown;
    const char* copiesTitle; // null: the copies count is hidden
};

// The copies count shows for results 1 and 2, with a title for each, and is hidden for 0, a plain
// move. Types 4 to 7, the mirrors and arrays, hide it whatever the result: type 5 with result 2
// has no title, while type 3 with the same result reads "Number of Instances".
const TransformVisibilityCase TransformVisibilityCases[] = {
    {0, 0, 0, 0, 0, {"m_motionType", "m_deltaXC", "m_deltaYC", "m_deltaZC"}, nullptr},
    {0, 1, 0, 0, 1, {"m_motionType", "m_referencePoint", "m_toPoint"}, "Number of Non-associative Copies"},
    {1, 0, 0, 0, 2, {"m_referencePoint", "m_scaleFactor"}, "Number of Instances"},
    {2, 0, 0, 0, 1, {"m_anglePivotPoint", "m_angleMethod", "m_angleValue"}, "Number of Non-associative Copies"},
    {2, 0, 1, 0, 0, {"m_anglePivotPoint", "m_angleMethod", "m_angleStartPoint", "m_angleEndPoint"}, nullptr},
    {3, 0, 0, 0, 2, {"m_lineMethod", "m_angleValue", "m_lineSelection"}, "Number of Instances"},
    {3, 0, 0, 1, 0, {"m_lineMethod", "m_angleValue", "m_lineStartPoint", "m_lineEndPoint"}, nullptr},
    // Mirroring through a line takes no angle; its copies are not counted.
    {4, 0, 0, 2, 1, {"m_lineMethod", "m_linePoint", "m_lineVector"}, nullptr},
    {5, 0, 0, 0, 2, {"m_plane"}, nullptr},
    {6,
     0,
     0,
     0,
     1,
     {"m_referencePoint", "m_arrayOriginPoint", "m_arrayCircularNumber", "m_arrayCircularRadius",
      "m_arrayCircularStartAngle", "m_arrayCircularIncrementAngle"},
     nullptr},
    {7,
     0,
     0,
     0,
     1,
     {"m_referencePoint", "m_arrayOriginPoint", "m_arrayNumberAlongXC", "m_arrayNumberAlongYC", "m_arrayOffsetXC",
      "m_arrayOffsetYc", "m_arrayAngle"},
     nullptr},
    {8, 0, 0, 0, 1, {"m_repositionFromCSYS", "m_repositionToCSYS"}, "Number of Non-associative Copies"},
};

// Covers what opening alone shows. One builder serves all rows, so each row sets all five values
// and nothing from the row before can count.
TEST_F(OperationTransformTest, OpensShowingOnlyTheParametersOfTheChosenTransformation)
{
    for (const TransformVisibilityCase& c : TransformVisibilityCases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " result " + std::to_string(c.result));
        choose("transform_type", c.type);
        choose("motion_type", c.motion);
        choose("angle_method", c.angleMethod);
        choose("line_method", c.lineMethod);
        choose("result", c.result);
        open();
        EXPECT_EQ(shownParameters(), c.shown);
        auto* copies = widget("m_numOfCopyInstance");
        EXPECT_EQ(copies->is_visible(), c.copiesTitle != nullptr);
        if (c.copiesTitle) {
            EXPECT_STREQ(copies->ask_label(), c.copiesTitle);
        }
        m_session.reset();
    }
}

// Runs the same table in one open dialog, so widgets of the previous row must also be hidden
// again. The transformation is chosen last: by then the other menus have been changed, some of
// them while hidden, and their values must still count.
TEST_F(OperationTransformTest, ChangesOfTheUserShowWhatTheTableShowsOnOpening)
{
    open();
    for (const TransformVisibilityCase& c : TransformVisibilityCases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " result " + std::to_string(c.result));
        userChooses("m_motionType", c.motion);
        userChooses("m_angleMethod", c.angleMethod);
        userChooses("m_lineMethod", c.lineMethod);
        userChooses("m_moveCopyInstance", c.result);
        userChooses("m_transformType", c.type);
        EXPECT_EQ(m_builder->GetTransformType(), c.type);
        EXPECT_EQ(shownParameters(), c.shown);
        EXPECT_EQ(widget("m_numOfCopyInstance")->is_visible(), c.copiesTitle != nullptr);
    }
}

TEST_F(OperationTransformTest, ConfiguresTitlesChoicesAndTheLineSelection)
{
    open();
    EXPECT_STREQ(dialog()->ask_title(), "Transformations");
    EXPECT_STREQ(dialog()->ask_help_context(), "CAM_Transf");
    EXPECT_TRUE(m_session->options().hides_apply());
    auto* types = widget<Velkor::UICOMP_enum>("m_transformType");
    // Asserted, as entries 4 and 8 are read below.
    ASSERT_EQ(types->ask_choices().size(), 9u);
    EXPECT_EQ(types->ask_choices()[4], "Mirror Through a Line");
    EXPECT_EQ(types->ask_bitmaps()[8], "csys_offsetexisting");
    EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_lineMethod")->ask_bitmaps()[2], "point_and_vector");
    EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_moveCopyInstance")->ask_choices(),
              (std::vector<std::string>{"Move", "Copy", "Instance"}));
    EXPECT_STREQ(widget("m_referencePoint")->ask_label(), "Reference Point");
    EXPECT_EQ(widget("m_referencePoint")->ask_integer_property("SnapMask"), 8188);
    EXPECT_EQ(widget("m_arrayOriginPoint")->ask_integer_property("ToolbarToggleMask"), 664);
    auto* line = widget<Velkor::UICOMP_selection>("m_lineSelection");
    EXPECT_STREQ(line->ask_label(), "Select Line");
    EXPECT_EQ(line->scope(), 8);
    EXPECT_TRUE(line->full_journal());
    EXPECT_EQ(line->ask_integer_property("SnapMask"), 8184);
    EXPECT_EQ(line->ask_filter()->types, std::set<int>{3});
    // Equals the number of names in TransformParameterAttributes. A new parameter widget needs
    // both changed, or shownParameters() will overlook it.
    EXPECT_EQ(widget<Velkor::UICOMP_group>("m_transformParametersGroup")->ask_members().size(), 31u);
    // Compared in order: result menu, division, then the copies count.
    EXPECT_EQ(widget<Velkor::UICOMP_group>("m_transformResultGroup")->ask_members(),
              (std::vector<Velkor::UICOMP*>{widget("m_moveCopyInstance"), widget("m_distanceAngleDivision"),
                                            widget("m_numOfCopyInstance")}));
    EXPECT_TRUE(frameset::list_block_state().shown);
    EXPECT_TRUE(frameset::list_block_state().expanded);
}

TEST_F(OperationTransformTest, WidgetsAreBoundToTheBuilder)
{
    open();
    auto* scale = widget<Velkor::UICOMP_double>("m_scaleFactor");
    scale->set_value(2.5);
    m_session->deliver(scale);
    // No apply is needed: a delivered change is in the builder at once.
    EXPECT_EQ(m_builder->GetProperty("scale_factor"), TransformBuilder::PropertyValue{2.5});
    userChooses("m_moveCopyInstance", OperationTransform::Instance);
    EXPECT_EQ(m_builder->GetResultType(), OperationTransform::Instance);
}

// ---- focus and the list block ----------------------------------------------------------------

struct TransformFocusCase {
    // One change by the user and the widget that should have the focus afterwards. The preset goes
    // to the builder before the dialog opens.
    const char* preset; // a property set before the change, or null
    int presetValue;
    const char* changed;
    int value;
    const char* focused; // null: the focus stays
};

// The focus goes to the first thing still to be picked for the chosen method: a line method of 0
// leads to the line selection, 1 to the start point, 2 to the point. Where the first inputs are
// plain numbers, as with motion type 0 or angle method 0, it stays where it is.
const TransformFocusCase TransformFocusCases[] = {
    {"motion_type", 1, "m_transformType", 0, "m_referencePoint"},
    {"motion_type", 0, "m_transformType", 0, nullptr},
    {nullptr, 0, "m_transformType", 1, "m_referencePoint"},
    {nullptr, 0, "m_transformType", 2, "m_anglePivotPoint"},
    {"line_method", 0, "m_transformType", 3, "m_lineSelection"},
    {"line_method", 1, "m_transformType", 4, "m_lineStartPoint"},
    {"line_method", 2, "m_transformType", 3, "m_linePoint"},
    {nullptr, 0, "m_transformType", 5, "m_plane"},
    {nullptr, 0, "m_transformType", 6, "m_referencePoint"},
    {nullptr, 0, "m_transformType", 7, "m_referencePoint"},
    {nullptr, 0, "m_transformType", 8, "m_repositionFromCSYS"},
    {nullptr, 0, "m_motionType", 1, "m_referencePoint"},
    {nullptr, 0, "m_motionType", 0, nullptr},
    {"transform_type", 2, "m_angleMethod", 1, "m_angleStartPoint"},
    {"transform_type", 2, "m_angleMethod", 0, nullptr},
    {"transform_type", 3, "m_lineMethod", 0, "m_lineSelection"},
    {"transform_type", 3, "m_lineMethod", 1, "m_lineStartPoint"},
    {"transform_type", 4, "m_lineMethod", 2, "m_linePoint"},
};

// The builder is kept through all rows, and the user's choices stay in it. A row without a preset
// thus runs on what earlier rows left: the first one that changes m_motionType does so with
// transformation 8 from the row before it. Mind this when rows are added or moved.
TEST_F(OperationTransformTest, EachChangeMovesTheFocusToTheNextInput)
{
    for (const TransformFocusCase& c : TransformFocusCases) {
        SCOPED_TRACE(std::string(c.changed) + " " + std::to_string(c.value));
        // Clears the host's state, so that a row expecting no focus does not see the widget of the
        // row before.
        standin::reset();
        if (c.preset)
            choose(c.preset, c.presetValue);
        open();
        userChooses(c.changed, c.value);
        // Looked up after opening, since each session has widgets of its own and the check
        // compares addresses.
        Velkor::UICOMP* expected = c.focused ? widget(c.focused) : nullptr;
        EXPECT_EQ(UIFW_ask_uifw()->focused(), expected);
        m_session.reset();
    }
}

TEST_F(OperationTransformTest, EveryEventSetsTheListModeFromTheHostState)
{
    open();
    // Opening may set the mode as well, so the count is taken afterwards and only the difference
    // is checked.
    const int sets = frameset::list_block_state().modeSets;
    EXPECT_TRUE(frameset::list_block_state().mode);
    // The mode is the reverse of this answer: 1 from the host gives false.
    standin::script_answer("UIFW_dialog_ask_list_block_state", 1);
    userChooses("m_moveCopyInstance", OperationTransform::Copy);
    EXPECT_EQ(frameset::list_block_state().modeSets, sets + 1);
    EXPECT_FALSE(frameset::list_block_state().mode);
}

// ---- messages, OK and Apply ------------------------------------------------------------------

struct TransformMessageCase {
    // The path states of the selected operations, one operation for each.
    std::vector<int> states;
    const char* message; // null: none
};

// What counts is whether generated paths are present and whether others are too, not their order:
// the odd one out comes last in the second row and first in the third, with the same message.
const TransformMessageCase TransformMessageCases[] = {
    {{TransformBuilder::PathGenerated, TransformBuilder::PathGenerated}, nullptr},
    {{TransformBuilder::PathGenerated, TransformBuilder::PathEdited}, SomePathsText},
    {{TransformBuilder::PathNone, TransformBuilder::PathGenerated, TransformBuilder::PathGenerated}, SomePathsText},
    {{TransformBuilder::PathEdited, TransformBuilder::PathNone}, NoPathsText},
    {{TransformBuilder::PathEdited}, NoPathsText},
};

TEST_F(OperationTransformTest, PreviewTellsOfUntransformablePathsOnTheMessageLine)
{
    for (const TransformMessageCase& c : TransformMessageCases) {
        standin::reset();
        for (int state : c.states)
            addOperation("OP", state);
        open();
        // Calling on_apply() directly leaves the preview flag on; this is the preview run, which
        // answers 0 when it succeeds.
        EXPECT_EQ(dialog()->on_apply(), 0);
        EXPECT_EQ(frameset::status_text(), c.message ? c.message : "");
        EXPECT_EQ(standin::count("mtInformationDialog"), 0u);
        // The message does not stop the run: the builder is applied once even if no operation has
        // a usable path.
        EXPECT_EQ(m_builder->applies(), 1);
        // Operations were added to this builder, so the next row needs a new one or the states
        // would pile up.
        renewBuilder();
    }
}

TEST_F(OperationTransformTest, OkRunsWithThePreviewOffAndTellsInADialog)
{
    for (const TransformMessageCase& c : TransformMessageCases) {
        standin::reset();
        for (int state : c.states)
            addOperation("OP", state);
        open();
        // OK has to start from a dialog in preview, otherwise the run would not show that OK
        // switches it off.
        ASSERT_TRUE(previewMode());
        EXPECT_TRUE(m_session->ok());
        const auto dialogs = standin::calls("mtInformationDialog");
        if (c.message) {
            ASSERT_EQ(dialogs.size(), 1u);
            EXPECT_NE(dialogs[0].args.find("\"CAM Transformations\""), std::string::npos);
            // The text is the same as in the preview; only the place differs, a dialog here and
            // the message line there.
            EXPECT_NE(dialogs[0].args.find(c.message), std::string::npos);
        } else {
            EXPECT_TRUE(dialogs.empty());
        }
        // With OK the message line stays empty, so the user is told once and not twice.
        EXPECT_EQ(frameset::status_text(), "");
        EXPECT_EQ(m_builder->applies(), 1);
        renewBuilder();
    }
}

TEST_F(OperationTransformTest, ARefusedApplyKeepsTheDialogOpenWithThePreviewBack)
{
    addOperation("OP", TransformBuilder::PathGenerated);
    m_builder->ScriptApplyFailure(3775099);
    open();
    // OK switches the preview off before it applies. When the builder answers with an error the
    // dialog stays open, and the flag must go back on, or the next preview would run as a final
    // apply.
    EXPECT_FALSE(m_session->ok());
    EXPECT_TRUE(m_session->is_open());
    EXPECT_TRUE(previewMode());
    // Nothing was made, so nothing is shown.
    EXPECT_EQ(standin::count("OntToolPathDisplayFactory::Create"), 0u);
    // Called directly, the apply hands the builder's error code on unchanged; ok() reduces it to
    // false.
    EXPECT_EQ(dialog()->on_apply(), 3775099);
}

TEST_F(OperationTransformTest, AnApplyThatRaisesLeavesThePreviewOn)
{
    addOperation("OP", TransformBuilder::PathGenerated);
    m_builder->ScriptApplyError(3775098);
    open();
    // The error leaves ok() as an exception and not as an answer, so the preview flag has to be
    // restored on this way out too.
    EXPECT_THROW(m_session->ok(), Velkor::Error::Exception);
    EXPECT_TRUE(previewMode());
}

TEST_F(OperationTransformTest, ApplyThatDoesNothingNeitherTellsNorApplies)
{
    // An edited path would normally bring up the message about missing paths. That none appears
    // shows that the builder is asked whether there is anything to do before the user is told.
    addOperation("OP", TransformBuilder::PathEdited);
    m_builder->SetApplyDoesNothing(true);
    open();
    // Doing nothing counts as success, so OK still holds, without a display refresh.
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(m_builder->applies(), 0);
    EXPECT_EQ(standin::count("mtInformationDialog"), 0u);
    EXPECT_EQ(standin::count("DSS_REFRSH_refresh_display"), 0u);
}

TEST_F(OperationTransformTest, OkayHoldsAtOnceWhenDeleting)
{
    open();
    // A scripted answer is used up by the first call that asks for it, and the test relies on
    // that: the second 0 is still waiting when the last check runs.
    standin::script_answer("UICOMP::okay", 0);
    EXPECT_FALSE(dialog()->okay());
    standin::script_answer("UICOMP::okay", 0);
    dialog()->set_m_performDelete(true);
    EXPECT_TRUE(dialog()->okay());
    // The host was not asked: its refusal still waits.
    dialog()->set_m_performDelete(false);
    EXPECT_FALSE(dialog()->okay());
}

// ---- results ---------------------------------------------------------------------------------

TEST_F(OperationTransformTest, PreviewShowsEachResultInADisplayMadeOnce)
{
    addOperation("FLOOR", TransformBuilder::PathGenerated);
    // The edited path leaves this operation out, so three selected operations give two results,
    // FLOOR and HOLE.
    addOperation("WALL", TransformBuilder::PathEdited);
    addOperation("HOLE", TransformBuilder::PathGenerated);
    choose("result", OperationTransform::Copy);
    open();
    EXPECT_EQ(dialog()->on_apply(), 0);
    // Asserted, because results 0 and 1 are read below.
    ASSERT_EQ(m_builder->GetResultCount(), 2);
    EXPECT_STREQ(m_builder->GetResult(0)->AskName(), "FLOOR_COPY");
    for (int index = 0; index < 2; ++index) {
        Velkor::CamUI::OntToolPathDisplay* display = m_builder->GetResultDisplay(index);
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->object(), m_builder->GetResult(index));
        EXPECT_EQ(display->shows(), 1);
    }
    // The navigator is told of the results themselves, not of the source operations, and in result
    // order.
    EXPECT_EQ(navis::ont_told_objects(), (std::vector<Velkor::OM::tag_t>{OM_ask_object_tag(m_builder->GetResult(0)),
                                                                         OM_ask_object_tag(m_builder->GetResult(1))}));
}

TEST_F(OperationTransformTest, MovedOperationsAreTheirOwnResults)
{
    Velkor::OPR* floor = addOperation("FLOOR", TransformBuilder::PathGenerated);
    addOperation("WALL", TransformBuilder::PathNone);
    choose("result", OperationTransform::Move);
    open();
    EXPECT_EQ(dialog()->on_apply(), 0);
    ASSERT_EQ(m_builder->GetResultCount(), 1);
    // A move makes no new operation: the result is the selected object itself, which the fixture
    // already owns. WALL, with no path, gives no result.
    EXPECT_EQ(m_builder->GetResult(0), floor);
    EXPECT_EQ(navis::ont_told_objects(), std::vector<Velkor::OM::tag_t>{OM_ask_object_tag(floor)});
}

TEST_F(OperationTransformTest, AResultThatHasADisplayKeepsIt)
{
    addOperation("FLOOR", TransformBuilder::PathGenerated);
    open();
    EXPECT_EQ(dialog()->on_apply(), 0);
    Velkor::CamUI::OntToolPathDisplay* first = m_builder->GetResultDisplay(0);
    ASSERT_NE(first, nullptr);
    // The second apply finds a display already stored for the result and shows it again: two
    // shows, one creation. A second display would replace the first.
    EXPECT_EQ(dialog()->on_apply(), 0);
    EXPECT_EQ(m_builder->GetResultDisplay(0), first);
    EXPECT_EQ(first->shows(), 2);
    EXPECT_EQ(standin::count("OntToolPathDisplayFactory::Create"), 1u);
}

TEST_F(OperationTransformTest, ADisplayTheBuilderDoesNotTakeIsDeleted)
{
    addOperation("FLOOR", TransformBuilder::PathGenerated);
    // The builder raises when it is given the display, after the dialog has created it. At that
    // moment nobody else owns it, so the dialog must delete it before the error goes on.
    m_builder->ScriptStoreDisplayError(3775097);
    open();
    EXPECT_THROW(dialog()->on_apply(), Velkor::Error::Exception);
    EXPECT_EQ(standin::count("OntToolPathDisplayFactory::Create"), 1u);
    EXPECT_EQ(m_builder->GetResultDisplay(0), nullptr);
    // The fixture finds any display left alive.
}

TEST_F(OperationTransformTest, OkShowsResultsOnlyWhenTheNavigatorDisplaysTheSelectedItem)
{
    for (bool displaySelected : {false, true}) {
        standin::reset();
        addOperation("FLOOR", TransformBuilder::PathGenerated);
        // With OK, showing depends on this navigator setting; when it is off, the result is
        // neither shown nor told to the navigator.
        navis::set_ont_display_selected_item(displaySelected);
        open();
        EXPECT_TRUE(m_session->ok());
        EXPECT_EQ(standin::count("OntToolPathDisplay::Show"), displaySelected ? 1u : 0u);
        EXPECT_EQ(navis::ont_told_objects().size(), displaySelected ? 1u : 0u);
        renewBuilder();
    }
}

// ---- life cycle ------------------------------------------------------------------------------

TEST_F(OperationTransformTest, InitRefusesANullOrForeignBuilder)
{
    // A live object of another class, so that the type check is reached and not just the null
    // check.
    auto* foreign = host_create<Velkor::OPR>("Velkor::OPR");
    for (Velkor::OM::MethodicObject* data :
         {static_cast<Velkor::OM::MethodicObject*>(nullptr), static_cast<Velkor::OM::MethodicObject*>(foreign)}) {
        // The session's constructor has to throw; reaching the next line is the failure. Both
        // cases carry the same code and differ only in their text, so the text is checked as well.
        try {
            frameset::Session session(TransformDialogClass, data);
            ADD_FAILURE() << "opened";
        } catch (const Velkor::Error::Exception& error) {
            EXPECT_EQ(error.askCode(), 3775001);
            EXPECT_STREQ(error.what(), data ? "OperationTransform got invalide OperationTransformBuilder"
                                            : "OperationTransform got null OperationTransformBuilder");
            ASSERT_FALSE(error.askLocations().empty());
            // rfind with position 0 looks at the start of the string only, so this asks whether
            // the location begins with the dialog's file name, whatever follows it.
            EXPECT_EQ(error.askLocations()[0].rfind("CamUI_OperationTransform", 0), 0u) << error.askLocations()[0];
        }
    }
    OM_delete_object(foreign);
}

TEST_F(OperationTransformTest, TheBuilderFlagDecidesWhetherTheDialogDeletesIt)
{
    // Undoes what makeBuilder() set, so that the dialog owns the builder and deletes it on
    // closing.
    m_builder->SetDeleteOnDestroy(true);
    open();
    m_session.reset();
    EXPECT_FALSE(Velkor::OM::registry::is_live(m_builder));
    // The address is dead now; cleared, so that TearDown does not look it up or delete it again.
    m_builder = nullptr;
}

} // namespace
