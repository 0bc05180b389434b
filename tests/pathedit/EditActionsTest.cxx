// The edit actions of an operation's tool-path editor, in the operation
// dialog beside the navigator: their rules over the selection and the
// operation, and Move, Extend, Trim, Reverse and Gouge Check with their undo
// marks, run through the editor dialogs as the host runs them.
#include "JournalLog.hxx"
#include "Probes.hxx"
#include "framework/OperationFixture.hxx"

#include <string>
#include <vector>

#include "artisan/ToolPathEditor.hxx"
#include "blocks/PointConstruct.hxx"
#include "contora/DriveMethod.hxx"
#include "frameset/Direction.hxx"
#include "frameset/Manip.hxx"
#include "frameset/Session.hxx"
#include "frameset/TempObjects.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "machina/Geometry.hxx"
#include "machina/Operation.hxx"
#include "machina/ToolPath.hxx"
#include "numera/WorkCsys.hxx"
#include "pathedit/CamUI_EditActions.hxx"
#include "pathedit/CamUI_SubopNav.hxx"
#include "pathedit/CamUI_TpeExtend.hxx"
#include "pathedit/CamUI_TpeMove.hxx"
#include "register/Undo.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

// A path of one event a sub-operation: a rapid down to the start, three
// cutting lines, a rapid up.
struct EditActionsStep {
    const char* name;
    double x, y, z;
    bool rapid;
};
const EditActionsStep EditActionsPath[] = {
    {"GOTO", 0, 0, 10, true}, {"DOWN", 0, 0, 0, false}, {"CUT1", 10, 0, 0, false},
    {"CUT2", 10, 10, 0, false}, {"UP", 10, 10, 10, true},
};

} // namespace

class EditActionsTest : public OperationTest {
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        m_container = make<CB::ToolPathEditorRootContainer>("Velkor::CamBuilder::ToolPathEditorRootContainer");
        m_operation = make<Velkor::SCOPR>("Velkor::SCOPR");
        m_container->SetOperation(m_operation);
        for (const EditActionsStep& step : EditActionsPath) {
            m_container->AddSubop(step.name);
            Velkor::CEVENT_motion_s motion{};
            motion.endPoint[0] = step.x;
            motion.endPoint[1] = step.y;
            motion.endPoint[2] = step.z;
            motion.endAxis[2] = 1.0;
            m_container->path()->SetRapid(m_container->AddMotion(motion), step.rapid);
        }
        m_operationBuilder->SetRootContainer(m_container);
    }

    void open_editor(int operationType = 210)
    {
        machina::set_operation_type(m_operation, operationType);
        ItemList list{{2033, ""}, {2035, ""}};
        open(list);
        m_navigator = attribute_member<SubopNav*>(dialog(), "m_toolPathEditorNav");
        m_actions = attribute_member<EditActions*>(dialog(), "m_toolPathActions");
    }

    CB::ToolPathEditorBuilder* builder() const { return m_actions->GetEditorBuilder(); }

    // The user clicks the rows of these sub-operations (ctrl-click after the first).
    void select(const std::vector<std::string>& names) const
    {
        Velkor::EASYTL_app* app = attribute_member<Velkor::UICOMP_tree_control*>(m_navigator, "m_tree")->ask_app();
        bool first = true;
        for (const std::string& name : names) {
            Velkor::Cam::Subop* found = nullptr;
            for (Velkor::Cam::Subop* subop : m_container->subops())
                if (subop->name() == name)
                    found = subop;
            ASSERT_NE(found, nullptr) << name;
            ASSERT_TRUE(first ? app->user_click(OM_ask_object_tag(found)) : app->user_ctrl_click(OM_ask_object_tag(found)))
                << name;
            first = false;
        }
    }

    // The action buttons, each "-" in front when it is insensitive.
    std::string buttons() const
    {
        std::string text;
        for (const char* member :
             {"m_moveButton", "m_extendButton", "m_trimButton", "m_reverseButton", "m_gougeButton"}) {
            auto* button = attribute_member<Velkor::UICOMP_button*>(m_actions, member);
            text += std::string(text.empty() ? "" : " ") + (button->is_sensitive() ? "" : "-") + button->ask_label();
        }
        return text;
    }

    // Where each motion of the path ends, "x,y,z" a motion.
    std::vector<std::string> ends() const
    {
        std::vector<std::string> found;
        for (const Velkor::PATH_event* event : m_container->path()->events()) {
            const double* end = event->motion().endPoint;
            found.push_back(std::to_string(static_cast<int>(end[0])) + "," + std::to_string(static_cast<int>(end[1])) +
                            "," + std::to_string(static_cast<int>(end[2])));
        }
        return found;
    }

    std::vector<std::string> marks_left() const
    {
        std::vector<std::string> names;
        for (const char* name : {"Move Action", "Extend Action", "Trim Action", "Reverse Action", "Gouge Check Action"})
            if (undo::last_mark_named(name) && undo::has_mark(undo::last_mark_named(name)))
                names.push_back(name);
        return names;
    }

    CB::ToolPathEditorRootContainer* m_container = nullptr;
    Velkor::SCOPR* m_operation = nullptr;
    SubopNav* m_navigator = nullptr;
    EditActions* m_actions = nullptr;
};

const std::vector<std::string> EditActionsStartEnds = {"0,0,10", "0,0,0", "10,0,0", "10,10,0", "10,10,10"};

// ---- rules ----------------------------------------------------------------------------

TEST_F(EditActionsTest, TheBlockPlacesItsTwoGroupsAndStartsWithTheActionsThatNeedNoSelection)
{
    open_editor();
    EXPECT_EQ(m_actions->ask_num_dialog_items(), 2);
    EXPECT_EQ(attribute_member<Velkor::UICOMP_group*>(m_actions, "m_editGroup")->ask_label(), std::string("Edit Actions"));
    EXPECT_EQ(attribute_member<Velkor::UICOMP_group*>(m_actions, "m_gougeGroup")->ask_label(),
              std::string("Analyze Tool Path"));
    EXPECT_FALSE(attribute_member<Velkor::UICOMP_button*>(m_actions, "m_reorderButton")->ask_visibility());
    EXPECT_EQ(buttons(), "-Move -Extend Trim Reverse Gouge Check");
    EXPECT_EQ(journal_log::journal("CAM.Operation 4").size(), 1u) << "the editor builder comes through the journal";
}

TEST_F(EditActionsTest, AnInactiveNavigatorGreysEveryAction)
{
    open_editor();
    select({"CUT1"});
    m_navigator->SetSubopNavStatus(false, true);
    m_actions->SetActionsFromNavigator();
    EXPECT_EQ(buttons(), "-Move -Extend -Trim -Reverse -Gouge Check");
}

TEST_F(EditActionsTest, MoveExtendAndReverseFollowTheSelectionAndTheOperation)
{
    struct Case {
        int operationType;
        int cutPattern;
        std::vector<std::string> selected;
        bool helical;
        const char* expected;
    };
    const Case cases[] = {
        {210, 1, {"CUT1"}, false, "Move Extend Trim Reverse Gouge Check"},
        {211, 18, {"CUT1", "CUT2"}, false, "Move Extend Trim Reverse Gouge Check"},
        {210, 4, {"CUT1"}, false, "Move -Extend Trim Reverse Gouge Check"},  // a pattern that does not extend
        {110, 1, {"CUT1"}, false, "Move -Extend Trim Reverse Gouge Check"},  // type 110 reverses only
        {300, 1, {"CUT1"}, false, "Move -Extend Trim -Reverse Gouge Check"}, // neither
        {210, 1, {"CUT2"}, true, "Move -Extend Trim -Reverse Gouge Check"},  // a helix
    };
    Velkor::DPM* driveMethod = contora::set_drive_method(m_operation, 100, true);
    Velkor::PATH_event* cut2 = m_container->path()->events()[3];
    const Velkor::CEVENT_motion_s line = cut2->motion();
    open_editor();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.expected) + " for type " + std::to_string(c.operationType));
        machina::set_operation_type(m_operation, c.operationType);
        pathedit::set_cut_pattern(driveMethod, c.cutPattern);
        Velkor::CEVENT_motion_s motion = line;
        motion.kind = c.helical ? Velkor::PATH_HELICAL_MOTION : Velkor::PATH_LINEAR_MOTION;
        m_container->path()->SetMotion(cut2, motion);
        select(c.selected);
        EXPECT_EQ(buttons(), c.expected);
        // What the actions work on is what the builder holds.
        EXPECT_EQ(builder()->selected_events().size(), c.selected.size());
    }
}

// ---- Move -----------------------------------------------------------------------------

TEST_F(EditActionsTest, MoveByADeltaPreviewsAndMovesTheSelectedMotionsOnOk)
{
    open_editor();
    select({"CUT1", "CUT2"});
    std::vector<std::vector<double>> previewed;
    frameset::drive_next_dialog([&](frameset::Session& move) {
        auto* dialog = static_cast<TpeMove*>(move.dialog());
        auto* delta = attribute_member<Velkor::UICOMP_double*>(dialog, "m_deltaXC");
        delta->set_value(5.0);
        move.deliver(delta);
        auto* preview = attribute_member<PreviewBlock*>(dialog, "m_previewBlock");
        preview->SetDynamicValue(true);
        move.deliver(preview);
        for (int object : frameset::temp_objects())
            previewed.push_back(frameset::temp_object_shown(object));
    });
    ASSERT_TRUE(press("Move"));
    // The first line stretches from its fixed start; the one that goes on from it moves.
    ASSERT_EQ(previewed.size(), 2u);
    EXPECT_EQ(previewed[0], (std::vector<double>{0, 0, 0, 15, 0, 0}));
    EXPECT_EQ(previewed[1], (std::vector<double>{15, 0, 0, 15, 10, 0}));
    EXPECT_TRUE(frameset::temp_objects().empty()) << "closing the dialog removes the preview";
    EXPECT_EQ(ends(), (std::vector<std::string>{"0,0,10", "0,0,0", "15,0,0", "15,10,0", "10,10,10"}));
    EXPECT_TRUE(marks_left() == std::vector<std::string>{"Move Action"}) << "a confirmed edit keeps its mark";
    EXPECT_EQ(standin::count("ToolPath::CompleteEdit"), 1u);
    EXPECT_EQ(buttons(), "-Move -Extend Trim Reverse Gouge Check") << "the selection is cleared";
}

TEST_F(EditActionsTest, MovePreviewTranslatesTheWholeChainWithMoveStartPoint)
{
    open_editor();
    select({"CUT1", "CUT2"});
    std::vector<std::vector<double>> previewed;
    frameset::drive_next_dialog([&](frameset::Session& move) {
        auto* dialog = static_cast<TpeMove*>(move.dialog());
        auto* start = attribute_member<Velkor::UICOMP_toggle*>(dialog, "m_moveStartPoint");
        start->set_value(true);
        move.deliver(start);
        auto* delta = attribute_member<Velkor::UICOMP_double*>(dialog, "m_deltaYC");
        delta->set_value(2.0);
        move.deliver(delta);
        auto* preview = attribute_member<PreviewBlock*>(dialog, "m_previewBlock");
        preview->SetDynamicValue(true);
        move.deliver(preview);
        for (int object : frameset::temp_objects())
            previewed.push_back(frameset::temp_object_shown(object));
    });
    standin::script_answer("modal", -3);
    ASSERT_TRUE(press("Move"));
    ASSERT_EQ(previewed.size(), 2u);
    EXPECT_EQ(previewed[0], (std::vector<double>{0, 2, 0, 10, 2, 0}));
    EXPECT_EQ(previewed[1], (std::vector<double>{10, 2, 0, 10, 12, 0}));
    EXPECT_EQ(ends(), EditActionsStartEnds) << "Cancel: the path as it was at the mark";
    EXPECT_TRUE(marks_left().empty());
}

TEST_F(EditActionsTest, MoveToAPointMovesByTheVectorFromTheReferencePointInTheWorkCoordinates)
{
    const double origin[3] = {0, 0, 0};
    const double turned[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    numera::set_wcs(origin, turned);
    open_editor();
    select({"CUT2"});
    double vector[3] = {};
    frameset::drive_next_dialog([&](frameset::Session& move) {
        auto* dialog = static_cast<TpeMove*>(move.dialog());
        auto* delta = attribute_member<Velkor::UICOMP_double*>(dialog, "m_deltaXC");
        delta->set_value(3.0);
        move.deliver(delta);
        dialog->AskMoveVector(vector);
    });
    ASSERT_TRUE(press("Move"));
    EXPECT_EQ(std::vector<double>(vector, vector + 3), (std::vector<double>{0, 3, 0})) << "Delta XC is along the work X axis";
    double reference[3];
    POINT_ask_coordinates(builder()->GetRefPoint(), reference);
    EXPECT_EQ(std::vector<double>(reference, reference + 3), (std::vector<double>{10, 10, 0}))
        << "the end of the last selected motion";
}

TEST_F(EditActionsTest, AFailingMoveIsReportedTheDialogStaysOpenAndCancelReturnsToTheMark)
{
    open_editor();
    select({"CUT1"});
    builder()->ScriptFailure(17, 1234, true);
    bool stayed = false;
    frameset::drive_next_dialog([&](frameset::Session& move) {
        auto* delta = attribute_member<Velkor::UICOMP_double*>(move.dialog(), "m_deltaXC");
        delta->set_value(1.0);
        move.deliver(delta);
        stayed = !move.ok() && move.is_open();
        // The user gives up.
        standin::script_answer("modal", -3);
    });
    ASSERT_TRUE(press("Move"));
    EXPECT_TRUE(stayed) << "OK of a failed move keeps the dialog open";
    EXPECT_EQ(standin::count("mtErrorDialog"), 1u) << "the failure is shown";
    EXPECT_EQ(ends(), EditActionsStartEnds);
    EXPECT_TRUE(marks_left().empty());
    EXPECT_EQ(standin::count("ToolPath::CompleteEdit"), 0u);
}

TEST_F(EditActionsTest, MoveWithNoMotionAtOrBeforeTheSelectionOpensNothingAndLeavesNoMark)
{
    auto* lone = make<CB::ToolPathEditorRootContainer>("Velkor::CamBuilder::ToolPathEditorRootContainer");
    lone->SetOperation(m_operation);
    lone->AddSubop("STOP");
    lone->AddEvent(406);
    m_operationBuilder->SetRootContainer(lone);
    m_container = lone;
    open_editor();
    select({"STOP"});
    EXPECT_EQ(buttons(), "-Move -Extend Trim -Reverse Gouge Check");
    // The user cannot press Move; should it run anyway, it refuses.
    auto* move = attribute_member<Velkor::UICOMP_button*>(m_actions, "m_moveButton");
    move->set_sensitivity(true);
    ASSERT_TRUE(press("Move"));
    EXPECT_EQ(standin::count("UIFW_edit_command"), 0u) << "no dialog";
    EXPECT_TRUE(marks_left().empty()) << "an action that did nothing leaves no mark";
    EXPECT_EQ(undo::mark_count(), 0);
}

// ---- Extend ---------------------------------------------------------------------------

TEST_F(EditActionsTest, ExtendRefusesANegativeValueOfItsMethodAndCancelReturnsToTheMark)
{
    contora::set_drive_method(m_operation, 100, true);
    pathedit::set_cut_pattern(contora::drive_method_object(m_operation), 1);
    open_editor();
    select({"CUT1"});
    struct Check {
        int method;
        const char* field;
        double value;
        bool accepted;
    };
    const Check checks[] = {
        {0, "m_firstLinear", -1e-9, false}, {0, "m_firstLinear", 0.0, true},  {1, "m_firstLinear", -5.0, true},
        {1, "m_radius", -1e-9, false},      {3, "m_secondLinear", -1.0, false}, {4, "m_angle", -2.0, false},
    };
    std::vector<bool> accepted;
    frameset::drive_next_dialog([&](frameset::Session& extend) {
        auto* dialog = static_cast<TpeExtend*>(extend.dialog());
        for (const Check& check : checks) {
            for (const char* field : {"m_firstLinear", "m_angle", "m_radius", "m_secondLinear"})
                attribute_member<Velkor::UICOMP_double*>(dialog, field)->set_value(1.0);
            auto* method = attribute_member<Velkor::UICOMP_enum*>(dialog, "m_extendMethod");
            method->set_value(check.method);
            extend.deliver(method);
            attribute_member<Velkor::UICOMP_double*>(dialog, check.field)->set_value(check.value);
            accepted.push_back(dialog->okay());
        }
    });
    standin::script_answer("modal", -3);
    ASSERT_TRUE(press("Extend"));
    for (std::size_t i = 0; i < std::size(checks); ++i)
        EXPECT_EQ(accepted.at(i), checks[i].accepted) << "check " << i;
    EXPECT_EQ(ends(), EditActionsStartEnds);
    EXPECT_TRUE(marks_left().empty()) << "Cancel: back to the mark, which goes";
}

TEST_F(EditActionsTest, ExtendShowsTheFieldsOfItsMethodAndReversingTheArrowSwapsTheOrigins)
{
    contora::set_drive_method(m_operation, 100, true);
    pathedit::set_cut_pattern(contora::drive_method_object(m_operation), 1);
    open_editor();
    // A cut between two rapids needs its direction.
    pathedit::set_motion_type(m_container->path()->events()[2], 1);
    select({"CUT2"});
    std::vector<std::string> shown;
    std::vector<int> indices;
    std::vector<double> origins;
    frameset::drive_next_dialog([&](frameset::Session& extend) {
        auto* dialog = static_cast<TpeExtend*>(extend.dialog());
        auto* method = attribute_member<Velkor::UICOMP_enum*>(dialog, "m_extendMethod");
        for (int value : {0, 3, 4}) {
            method->set_value(value);
            extend.deliver(method);
            std::string fields;
            for (const char* field : {"m_firstLinear", "m_angle", "m_radius", "m_secondLinear"}) {
                auto* widget = attribute_member<Velkor::UICOMP_double*>(dialog, field);
                if (widget->ask_visibility())
                    fields += std::string(fields.empty() ? "" : "|") + widget->ask_label();
            }
            shown.push_back(fields);
        }
        auto* arrow = attribute_member<Velkor::UICOMP_direction*>(dialog, "m_direction");
        for (int twice = 0; twice < 2; ++twice) {
            arrow->user_reverse();
            extend.deliver(arrow);
            indices.push_back(builder()->GetCurrentIndex());
            double at[3];
            arrow->ask_origin(at);
            origins.push_back(at[1]);
        }
    });
    ASSERT_TRUE(press("Extend"));
    EXPECT_EQ(shown, (std::vector<std::string>{"Linear Distance", "Arc Angle|Arc Radius|Linear Distance",
                                               "First Linear Distance|Arc Angle|Arc Radius|Second Linear Distance"}));
    EXPECT_TRUE(builder()->GetExtendDirectionNeeded());
    EXPECT_EQ(indices, (std::vector<int>{1, 0}));
    // Origin 0 is where the cut ends (y 10), origin 1 where the motion before it ended (y 0).
    EXPECT_EQ(origins, (std::vector<double>{0, 10}));
}

TEST_F(EditActionsTest, AFailingExtendKeepsItsDialogOpenAndThePathAsItWas)
{
    contora::set_drive_method(m_operation, 100, true);
    pathedit::set_cut_pattern(contora::drive_method_object(m_operation), 1);
    open_editor();
    select({"CUT1"});
    builder()->ScriptFailure(30, 1234, true);
    bool stayed = false;
    frameset::drive_next_dialog([&](frameset::Session& extend) {
        stayed = !extend.ok() && extend.is_open();
        standin::script_answer("modal", -3);
    });
    ASSERT_TRUE(press("Extend"));
    EXPECT_TRUE(stayed);
    EXPECT_EQ(standin::count("mtErrorDialog"), 1u);
    EXPECT_EQ(ends(), EditActionsStartEnds);
    EXPECT_TRUE(marks_left().empty());
}

// ---- Reverse, Trim, Gouge Check -------------------------------------------------------

TEST_F(EditActionsTest, ReverseReversesTheSelectionAndReturnsToTheMarkWhenItFails)
{
    open_editor();
    select({"CUT1", "CUT2"});
    ASSERT_TRUE(press("Reverse"));
    EXPECT_EQ(ends(), (std::vector<std::string>{"0,0,10", "0,0,0", "10,10,0", "10,0,0", "10,10,10"}));
    EXPECT_EQ(standin::calls("ToolPathEditorRootContainer::SetReversedStart").size(), 1u);
    EXPECT_TRUE(marks_left() == std::vector<std::string>{"Reverse Action"});

    // Operation 43 answers a failure: the action failed.
    select({"CUT1", "CUT2"});
    builder()->ScriptFailure(43, 5, false);
    ASSERT_TRUE(press("Reverse"));
    EXPECT_EQ(ends(), (std::vector<std::string>{"0,0,10", "0,0,0", "10,10,0", "10,0,0", "10,10,10"}));
    EXPECT_EQ(standin::count("ToolPath::CompleteEdit"), 1u) << "only the first reverse completes";
    EXPECT_EQ(undo::last_mark_named("Reverse Action") != 0 && undo::has_mark(undo::last_mark_named("Reverse Action")),
              true)
        << "the first mark stays; the failed one went";
    EXPECT_EQ(undo::mark_count(), 1);
}

TEST_F(EditActionsTest, TrimAndGougeCheckWithoutTheirDialogsFailAndCleanUp)
{
    open_editor();
    select({"CUT1"});
    ASSERT_TRUE(press("Trim"));
    EXPECT_EQ(builder()->GetUiParam(), nullptr) << "the legacy object is taken back";
    ASSERT_EQ(standin::calls("MILL_bndFactory::object").size(), 1u);
    EXPECT_TRUE(marks_left().empty());
    ASSERT_TRUE(press("Gouge Check"));
    EXPECT_EQ(standin::count("vqUIbeginSpecial"), standin::count("vqUIendSpecial"));
    EXPECT_TRUE(marks_left().empty());
    EXPECT_EQ(standin::count("ToolPath::CompleteEdit"), 0u);
}

TEST_F(EditActionsTest, ADataObjectThatIsNoToolPathIsAnInternalError)
{
    auto* actions = create<EditActions>("Velkor::CamUI::EditActions");
    EXPECT_THROW(actions->init(m_operationBuilder), Velkor::Error::InternalFault);
    OM_delete_object(actions);
}

// ---- the dialogs opened alone ---------------------------------------------------------

TEST_F(EditActionsTest, MoveAndExtendOnAnotherDataObjectOpenWithoutABuilder)
{
    for (const char* className : {"Velkor::CamUI::TpeMove", "Velkor::CamUI::TpeExtend"}) {
        SCOPED_TRACE(className);
        frameset::Session session(className, m_operationBuilder);
        ASSERT_TRUE(session.is_open());
        EXPECT_EQ(session.dialog()->GetBuilder(), nullptr);
        EXPECT_EQ(session.apply(), 0);
        EXPECT_EQ(standin::count("JAM:CAM.ToolPathEditorBuilder"), 0u);
    }
}

} // namespace Velkor::CamUI
