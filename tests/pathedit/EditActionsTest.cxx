// The edit actions of an operation's tool-path editor, in the operation
// dialog beside the navigator: their rules over the selection and the
// operation, and Move, Extend, Trim, Reverse and Gouge Check with their undo
// marks, run through the editor dialogs as the host runs them.
#include "JournalLog.hxx"
#include "Probes.hxx"
#include "framework/OperationFixture.hxx"

#include <cmath>
#include <string>
#include <vector>

#include "artisan/PropertyReads.hxx"
#include "artisan/ToolPathEditor.hxx"
#include "blocks/Lines.hxx"
#include "blocks/Plane.hxx"
#include "blocks/PointConstruct.hxx"
#include "contora/DriveMethod.hxx"
#include "frameset/Direction.hxx"
#include "frameset/Manip.hxx"
#include "frameset/Session.hxx"
#include "frameset/TempObjects.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Control.hxx"
#include "kernos/Error.hxx"
#include "machina/Geometry.hxx"
#include "navis/GeometryUi.hxx"
#include "machina/Operation.hxx"
#include "machina/ToolPath.hxx"
#include "numera/WorkCsys.hxx"
#include "pathedit/CamUI_EditActions.hxx"
#include "pathedit/CamUI_ISubopSelection.hxx"
#include "pathedit/CamUI_SubopNav.hxx"
#include "pathedit/CamUI_TpeExtend.hxx"
#include "pathedit/CamUI_TpeGougeCheck.hxx"
#include "pathedit/CamUI_TpeMove.hxx"
#include "pathedit/CamUI_TrimToolPath.hxx"
#include "register/Undo.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "toolbelt/Status.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

// A path of one event a sub-operation: a rapid down to the start, three
// cutting lines, a rapid up.
struct EditActionsStep {
    // The sub-operation's name, by which select() finds its row. It is unique in the path below;
    // with duplicates select() would take the last match.
    const char* name;
    // Where the motion ends, not where it starts: a motion starts at the end of the one before it.
    // CUT2 with 10, 10, 0 is therefore the line from 10,0,0 to 10,10,0.
    double x, y, z;
    bool rapid;
};
// Each step becomes one sub-operation holding one event, so a step's place here is also its index
// in the path's events(): CUT1 is events()[2] and CUT2 is events()[3]. The tests use those indices
// directly, so inserting or reordering steps shifts what they edit, and EditActionsStartEnds must
// change along with it.
const EditActionsStep EditActionsPath[] = {
    {"GOTO", 0, 0, 10, true}, {"DOWN", 0, 0, 0, false}, {"CUT1", 10, 0, 0, false},
    {"CUT2", 10, 10, 0, false}, {"UP", 10, 10, 10, true},
};

} // namespace

// Fixture that builds the path before a dialog exists and leaves the opening to the test, so that
// a test can first change the drive method, the work coordinates or the container. A test then
// calls open_editor(), clicks rows with select(), presses an action and reads the result from the
// path, the undo marks and the call log. The navigator, the actions and builder() can be used only
// after open_editor().
class EditActionsTest : public OperationTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first, because the steps below use what the base class provides,
        // m_operationBuilder among it.
        OperationTest::SetUp();
        m_container = make<CB::ToolPathEditorRootContainer>("Velkor::CamBuilder::ToolPathEditorRootContainer");
        m_operation = make<Velkor::SCOPR>("Velkor::SCOPR");
        m_container->SetOperation(m_operation);
        for (const EditActionsStep& step : EditActionsPath) {
            // The sub-operation is added before its motion, and just one motion follows it. That
            // pairing lets the tests compare a number of selected names with a number of selected
            // events.
            m_container->AddSubop(step.name);
            Velkor::CEVENT_motion_s motion{};
            motion.endPoint[0] = step.x;
            motion.endPoint[1] = step.y;
            motion.endPoint[2] = step.z;
            // The braces above zero the whole motion, so setting the third component alone gives
            // the tool axis 0,0,1.
            motion.endAxis[2] = 1.0;
            m_container->path()->SetRapid(m_container->AddMotion(motion), step.rapid);
        }
        // The container is handed over only once the path is filled, so a dialog opened later
        // starts on the complete path.
        m_operationBuilder->SetRootContainer(m_container);
    }

    // Opens the operation dialog on the path from SetUp. The operation type is set before the
    // dialog opens, so the actions see it from the start; a test that changes the type later has
    // to select again before it reads the buttons. The navigator and the actions belong to the
    // open dialog, which is why they are fetched here and not in SetUp.
    void open_editor(int operationType = 210)
    {
        machina::set_operation_type(m_operation, operationType);
        ItemList list{{2033, ""}, {2035, ""}};
        open(list);
        m_navigator = attribute_member<SubopNav*>(dialog(), "m_toolPathEditorNav");
        m_actions = attribute_member<EditActions*>(dialog(), "m_toolPathActions");
    }

    // Asks the actions anew at each call instead of keeping the pointer, so a test can compare the
    // result with an earlier one to see that the editor still holds the same builder.
    CB::ToolPathEditorBuilder* builder() const { return m_actions->GetEditorBuilder(); }

    // The user clicks the rows of these sub-operations (ctrl-click after the first).
    void select(const std::vector<std::string>& names) const
    {
        // The clicks go through the application object of the navigator's own tree, so the
        // selection reaches the actions the way a user's click does rather than by being set on
        // the builder.
        Velkor::EASYTL_app* app = attribute_member<Velkor::UICOMP_tree_control*>(m_navigator, "m_tree")->ask_app();
        bool first = true;
        for (const std::string& name : names) {
            Velkor::Cam::Subop* found = nullptr;
            for (Velkor::Cam::Subop* subop : m_container->subops())
                if (subop->name() == name)
                    found = subop;
            // These assertions end only this helper, since it is a function of its own. The
            // calling test runs on with whatever was selected so far, and the name in the message
            // tells which row failed.
            ASSERT_NE(found, nullptr) << name;
            // The first click is a plain one and starts a new selection; the following ones are
            // ctrl-clicks and add to it. Selecting CUT1 and CUT2 thus drops an earlier selection
            // and leaves two rows picked.
            ASSERT_TRUE(first ? app->user_click(OM_ask_object_tag(found)) : app->user_ctrl_click(OM_ask_object_tag(found)))
                << name;
            first = false;
        }
    }

    // The action buttons, each "-" in front when it is insensitive.
    std::string buttons() const
    {
        // Builds one line in the fixed order of the member list, for example "-Move -Extend Trim
        // Reverse Gouge Check" when nothing is selected. Labels may contain spaces, as "Gouge
        // Check" does, so the text is meant to be compared whole and not split.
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
        // One entry an event in path order, so ends()[2] is where CUT1 ends. The casts cut off the
        // fraction, 10.9 would read as 10, so the tests use moves, trims and planes that land on
        // whole coordinates.
        std::vector<std::string> found;
        for (const Velkor::PATH_event* event : m_container->path()->events()) {
            const double* end = event->motion().endPoint;
            found.push_back(std::to_string(static_cast<int>(end[0])) + "," + std::to_string(static_cast<int>(end[1])) +
                            "," + std::to_string(static_cast<int>(end[2])));
        }
        return found;
    }

    // Names the actions whose latest undo mark still exists, in the fixed order of the list and
    // not in the order they ran. A name with no mark yet gives 0 and is left out. Two marks of one
    // name show up once, so a test that cares about their number also asks undo::mark_count().
    std::vector<std::string> marks_left() const
    {
        std::vector<std::string> names;
        for (const char* name : {"Move Action", "Extend Action", "Trim Action", "Reverse Action", "Gouge Check Action"})
            if (undo::last_mark_named(name) && undo::has_mark(undo::last_mark_named(name)))
                names.push_back(name);
        return names;
    }

    // Presses `action` while the host refuses every new point; the trim dialog
    // gets a plane. Expects one report and no `editorCall`.
    void PressWithPointRefused(const char* action, const char* editorCall);

    // Set in SetUp. A test that puts another container into the operation builder must replace
    // this pointer too, because select() and ends() read the path through it.
    CB::ToolPathEditorRootContainer* m_container = nullptr;
    Velkor::SCOPR* m_operation = nullptr;
    // This and m_actions stay null until open_editor() has run; select(), buttons() and builder()
    // go through them without a check.
    SubopNav* m_navigator = nullptr;
    EditActions* m_actions = nullptr;
};

// The ends of the untouched path, in the form ends() gives them. Tests of Cancel and of failing
// actions compare with this to show that nothing of the edit remained.
const std::vector<std::string> EditActionsStartEnds = {"0,0,10", "0,0,0", "10,0,0", "10,10,0", "10,10,10"};

// ---- rules ----------------------------------------------------------------------------

TEST_F(EditActionsTest, TheBlockPlacesItsTwoGroupsAndStartsWithTheActionsThatNeedNoSelection)
{
    // Nothing is selected after opening. Move and Extend need a selection and start insensitive;
    // Trim, Reverse and Gouge Check can be pressed at once.
    open_editor();
    EXPECT_EQ(m_actions->ask_num_dialog_items(), 2);
    EXPECT_EQ(attribute_member<Velkor::UICOMP_group*>(m_actions, "m_editGroup")->ask_label(), std::string("Edit Actions"));
    EXPECT_EQ(attribute_member<Velkor::UICOMP_group*>(m_actions, "m_gougeGroup")->ask_label(),
              std::string("Analyze Tool Path"));
    // The reorder button exists in the block but is hidden, which is why buttons() does not list
    // it.
    EXPECT_FALSE(attribute_member<Velkor::UICOMP_button*>(m_actions, "m_reorderButton")->ask_visibility());
    EXPECT_EQ(buttons(), "-Move -Extend Trim Reverse Gouge Check");
    EXPECT_EQ(journal_log::journal("CAM.Operation 4").size(), 1u) << "the editor builder comes through the journal";
}

TEST_F(EditActionsTest, AnInactiveNavigatorGreysEveryAction)
{
    open_editor();
    // A row is selected first, so that a greyed Move can be put down to the inactive navigator and
    // not to an empty selection. The actions are then told to read the navigator again before the
    // buttons are looked at.
    select({"CUT1"});
    m_navigator->SetSubopNavStatus(false, true);
    m_actions->SetActionsFromNavigator();
    EXPECT_EQ(buttons(), "-Move -Extend -Trim -Reverse -Gouge Check");
}

TEST_F(EditActionsTest, MoveExtendAndReverseFollowTheSelectionAndTheOperation)
{
    // One row is an operation type, a cut pattern, the rows to click and whether CUT2 is made a
    // helix, with the text buttons() must then give.
    struct Case {
        int operationType;
        int cutPattern;
        std::vector<std::string> selected;
        bool helical;
        const char* expected;
    };
    // The first two rows are combinations in which all five actions are sensitive. Each later row
    // departs from the first: the pattern goes from 1 to 4, the type from 210 to 110 or 300, or
    // the selected motion becomes helical. The expected text shows which of Extend and Reverse
    // drops out; Move, Trim and Gouge Check stay sensitive in all six.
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
    // A copy of CUT2 as a straight line. Each case starts from this copy, so the helix of one case
    // cannot carry over into another.
    const Velkor::CEVENT_motion_s line = cut2->motion();
    open_editor();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.expected) + " for type " + std::to_string(c.operationType));
        // The same dialog stays open for all cases. Type, pattern and motion kind are changed
        // first and the rows clicked afterwards, so the buttons read below reflect the new state.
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
    // The callback is only registered here. It runs while press() has the dialog open, and when it
    // returns the dialog is closed, by OK unless a test has scripted another answer for "modal".
    // Whatever the assertions need from the dialog has to be copied out inside the callback.
    frameset::drive_next_dialog([&](frameset::Session& move) {
        auto* dialog = static_cast<TpeMove*>(move.dialog());
        auto* delta = attribute_member<Velkor::UICOMP_double*>(dialog, "m_deltaXC");
        // Setting the value changes the field only; deliver() then tells the dialog that the user
        // changed it. The same pair of steps recurs for the other widgets in these tests.
        delta->set_value(5.0);
        move.deliver(delta);
        auto* preview = attribute_member<PreviewBlock*>(dialog, "m_previewBlock");
        preview->SetDynamicValue(true);
        move.deliver(preview);
        // The preview objects are copied now because closing the dialog removes them.
        for (int object : frameset::temp_objects())
            previewed.push_back(frameset::temp_object_shown(object));
    });
    ASSERT_TRUE(press("Move"));
    // The first line stretches from its fixed start; the one that goes on from it moves.
    ASSERT_EQ(previewed.size(), 2u);
    // CUT1 ran from 0,0,0 to 10,0,0. Its start belongs to DOWN, which is not selected, so only the
    // end takes the delta of 5 in X and becomes 15,0,0.
    EXPECT_EQ(previewed[0], (std::vector<double>{0, 0, 0, 15, 0, 0}));
    // CUT2 starts where CUT1 now ends, at 15,0,0, and its own end goes from 10,10,0 to 15,10,0.
    // Both of its points have moved by the delta.
    EXPECT_EQ(previewed[1], (std::vector<double>{15, 0, 0, 15, 10, 0}));
    EXPECT_TRUE(frameset::temp_objects().empty()) << "closing the dialog removes the preview";
    // Only the two selected ends have changed. UP still ends at 10,10,10, so the rapid now starts
    // from the moved end of CUT2.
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
        // With this option on, the start of the first selected motion moves as well. It is
        // delivered before the delta, and the preview is switched on last, when both settings are
        // in place.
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
    // The answer -3 closes the dialog as Cancel. It has to be scripted before the press or inside
    // the callback, because press() returns only after the dialog has ended.
    standin::script_answer("modal", -3);
    ASSERT_TRUE(press("Move"));
    ASSERT_EQ(previewed.size(), 2u);
    // Both ends of CUT1 take the delta of 2 in Y: 0,0,0 becomes 0,2,0 and 10,0,0 becomes 10,2,0.
    // Without the option the line would still start at 0,0,0.
    EXPECT_EQ(previewed[0], (std::vector<double>{0, 2, 0, 10, 2, 0}));
    EXPECT_EQ(previewed[1], (std::vector<double>{10, 2, 0, 10, 12, 0}));
    EXPECT_EQ(ends(), EditActionsStartEnds) << "Cancel: the path as it was at the mark";
    EXPECT_TRUE(marks_left().empty());
}

// The editor builder outlives a Move: the next Move opens on what it holds,
// "Move Start Point" included, and previews the chain translated as that says.
TEST_F(EditActionsTest, ASecondMoveOpensOnTheMoveStartPointTheBuilderHolds)
{
    open_editor();
    select({"CUT1", "CUT2"});
    // The first Move does nothing but switch the option on and is then cancelled.
    frameset::drive_next_dialog([&](frameset::Session& move) {
        auto* start = attribute_member<Velkor::UICOMP_toggle*>(move.dialog(), "m_moveStartPoint");
        start->set_value(true);
        move.deliver(start);
    });
    standin::script_answer("modal", -3);
    ASSERT_TRUE(press("Move"));
    // Cancel takes the path back to the mark but not the builder's settings, so the option is
    // still on. This is the precondition for the second half of the test.
    ASSERT_EQ(CB::FlagProperty(*builder(), "MoveStartPoint", false), true);
    // The rows are clicked again so that the second Move works on the same chain, whatever the
    // first one left selected.
    select({"CUT1", "CUT2"});
    bool shown = false;
    std::vector<std::vector<double>> previewed;
    frameset::drive_next_dialog([&](frameset::Session& move) {
        auto* dialog = static_cast<TpeMove*>(move.dialog());
        // Read before anything is delivered to the second dialog, so the value is what the dialog
        // took from the builder at opening.
        shown = attribute_member<Velkor::UICOMP_toggle*>(dialog, "m_moveStartPoint")->ask_value();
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
    EXPECT_TRUE(shown);
    ASSERT_EQ(previewed.size(), 2u);
    EXPECT_EQ(previewed[0], (std::vector<double>{0, 2, 0, 10, 2, 0})) << "translated, not stretched";
    EXPECT_EQ(previewed[1], (std::vector<double>{10, 2, 0, 10, 12, 0}));
}

// A preview without room for its identifiers shows nothing and holds no
// display owner: the owner is taken only once the identifiers have a place.
TEST_F(EditActionsTest, AMovePreviewWithoutRoomForItsObjectsHoldsNoDisplayOwner)
{
    open_editor();
    select({"CUT1", "CUT2"});
    // Both counts start at 1 although 0 is expected, so the test fails if the callback never runs
    // and leaves them as they are.
    std::size_t owners = 1;
    std::size_t shown = 1;
    std::size_t pools = 0;
    frameset::drive_next_dialog([&](frameset::Session& move) {
        auto* dialog = static_cast<TpeMove*>(move.dialog());
        auto* preview = attribute_member<PreviewBlock*>(dialog, "m_previewBlock");
        // The preview shown at opening goes; it is then shown again with no room.
        preview->SetDynamicValue(false);
        move.deliver(preview);
        // The baselines are taken after the opening preview is gone, so that neither its pool nor
        // its owner and objects are counted with those of the second attempt.
        pools = kernos::live_pools();
        const std::size_t before = standin::count("DISP_OBJ_allocate_owner_function");
        const std::size_t objects = frameset::temp_objects().size();
        // Makes the next pool allocation fail. It is armed right before the preview is switched
        // on, so that the failure falls on the preview and not on some earlier step.
        kernos::fail_pool_allocations(1);
        preview->SetDynamicValue(true);
        move.deliver(preview);
        // Differences, not totals: the preview shown at opening may already have taken an owner,
        // and only the attempt without room is judged here.
        owners = standin::count("DISP_OBJ_allocate_owner_function") - before;
        shown = frameset::temp_objects().size() - objects;
        EXPECT_EQ(kernos::live_pools(), pools) << "the preview's pool went again";
    });
    standin::script_answer("modal", -3);
    ASSERT_TRUE(press("Move"));
    EXPECT_EQ(owners, 0u);
    EXPECT_EQ(shown, 0u);
}

// Each move method shows its own fields only, at opening (Delta) and as the
// user chooses another.
TEST_F(EditActionsTest, MoveShowsTheFieldsOfItsMethod)
{
    open_editor();
    select({"CUT2"});
    std::vector<std::vector<bool>> shown; // delta, to point, manipulator
    frameset::drive_next_dialog([&](frameset::Session& move) {
        auto* dialog = static_cast<TpeMove*>(move.dialog());
        auto visible = [dialog](const char* member) { return attribute_member<Velkor::UICOMP*>(dialog, member)->is_visible(); };
        // Adds one row of three flags. The first is true only when all of XC, YC and ZC are
        // visible, so a Delta method that lost one of its fields would show up.
        auto record = [&] {
            shown.push_back({visible("m_deltaXC") && visible("m_deltaYC") && visible("m_deltaZC"), visible("m_toPoint"),
                             visible("m_manip")});
        };
        // The first row is taken before a method is chosen, to catch the state at opening.
        record();
        auto* method = attribute_member<Velkor::UICOMP_enum*>(dialog, "m_motionMethod");
        for (const char* choice : {"To a Point", "Dynamic", "Delta"}) {
            std::string why;
            // The method is chosen by its label, as a user would, and `why` carries the reason
            // into the message if the choice is not possible. The assertion leaves the callback
            // only; the comparison after the press then fails for want of rows.
            ASSERT_TRUE(frameset::user_sets(method, choice, why)) << why;
            move.deliver(method);
            record();
        }
    });
    ASSERT_TRUE(press("Move"));
    // Four rows: at opening, then after To a Point, Dynamic and Delta. Coming back to Delta shows
    // that the fields hidden on the way appear again.
    EXPECT_EQ(shown, (std::vector<std::vector<bool>>{
                         {true, false, false}, {false, true, false}, {false, false, true}, {true, false, false}}));
}

TEST_F(EditActionsTest, MoveToAPointMovesByTheVectorFromTheReferencePointInTheWorkCoordinates)
{
    const double origin[3] = {0, 0, 0};
    // The three axes one after another: work X is 0,1,0 and work Y is -1,0,0, a quarter turn about
    // Z. With an unturned system the work and absolute vectors would be equal and the test could
    // not tell them apart.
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
    // Three units along work X are 3 times 0,1,0, which is 0,3,0 in absolute coordinates.
    EXPECT_EQ(std::vector<double>(vector, vector + 3), (std::vector<double>{0, 3, 0})) << "Delta XC is along the work X axis";
    // Asked after the Move was confirmed. The reference point is still where CUT2 ended before the
    // edit, 10,10,0, and has not travelled with the motion.
    double reference[3];
    POINT_ask_coordinates(builder()->GetRefPoint(), reference);
    EXPECT_EQ(std::vector<double>(reference, reference + 3), (std::vector<double>{10, 10, 0}))
        << "the end of the last selected motion";
}

TEST_F(EditActionsTest, AFailingMoveIsReportedTheDialogStaysOpenAndCancelReturnsToTheMark)
{
    open_editor();
    select({"CUT1"});
    // Set up before the dialog opens, but it strikes only when OK runs the move inside the dialog.
    builder()->ScriptFailure(17, 1234, true);
    bool stayed = false;
    frameset::drive_next_dialog([&](frameset::Session& move) {
        auto* delta = attribute_member<Velkor::UICOMP_double*>(move.dialog(), "m_deltaXC");
        delta->set_value(1.0);
        move.deliver(delta);
        // The order matters: ok() tries the move and must answer false, and only then is the
        // dialog asked whether it is still open.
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
    // A path whose one sub-operation holds an event that is no motion, so there is no point from
    // which a Move could start. It is put in place before open_editor(), and m_container follows
    // it so that select() finds STOP.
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
    // Forcing the button on gets past the greying, so that the press reaches the action and its
    // own refusal is tested.
    move->set_sensitivity(true);
    ASSERT_TRUE(press("Move"));
    EXPECT_EQ(standin::count("UIFW_edit_command"), 0u) << "no dialog";
    EXPECT_TRUE(marks_left().empty()) << "an action that did nothing leaves no mark";
    // Counts all marks, whatever their name, so a mark left under a name that marks_left() does
    // not know would be noticed too.
    EXPECT_EQ(undo::mark_count(), 0);
}

// ---- Extend ---------------------------------------------------------------------------

TEST_F(EditActionsTest, ExtendRefusesANegativeValueOfItsMethodAndCancelReturnsToTheMark)
{
    // A drive method with cut pattern 1 makes Extend sensitive for type 210; without them the
    // button could not be pressed.
    contora::set_drive_method(m_operation, 100, true);
    pathedit::set_cut_pattern(contora::drive_method_object(m_operation), 1);
    open_editor();
    select({"CUT1"});
    // One row is an extend method, the field given a value under it and whether okay() accepts the
    // dialog in that state.
    struct Check {
        int method;
        const char* field;
        double value;
        bool accepted;
    };
    // The limit is exactly zero: 0.0 passes and -1e-9 does not, so no tolerance is granted. In the
    // third row the first linear distance is -5 and is still accepted, because method 1 does not
    // use that field; its radius is checked instead.
    const Check checks[] = {
        {0, "m_firstLinear", -1e-9, false}, {0, "m_firstLinear", 0.0, true},  {1, "m_firstLinear", -5.0, true},
        {1, "m_radius", -1e-9, false},      {3, "m_secondLinear", -1.0, false}, {4, "m_angle", -2.0, false},
    };
    std::vector<bool> accepted;
    frameset::drive_next_dialog([&](frameset::Session& extend) {
        auto* dialog = static_cast<TpeExtend*>(extend.dialog());
        for (const Check& check : checks) {
            // All four fields get a valid value first, so a refusal can come only from the one
            // field set below and not from the row before.
            for (const char* field : {"m_firstLinear", "m_angle", "m_radius", "m_secondLinear"})
                attribute_member<Velkor::UICOMP_double*>(dialog, field)->set_value(1.0);
            auto* method = attribute_member<Velkor::UICOMP_enum*>(dialog, "m_extendMethod");
            method->set_value(check.method);
            extend.deliver(method);
            attribute_member<Velkor::UICOMP_double*>(dialog, check.field)->set_value(check.value);
            // okay() is asked directly. It only judges the fields and does not extend, so six
            // checks can run in one dialog and leave the path as it was.
            accepted.push_back(dialog->okay());
        }
    });
    standin::script_answer("modal", -3);
    ASSERT_TRUE(press("Extend"));
    // at() throws if the callback recorded fewer answers than there are checks, so a callback that
    // ended early cannot pass unnoticed.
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
        // The labels depend on the method as well as the visibility. Under method 0 m_firstLinear
        // reads "Linear Distance"; under method 3 the field with that label is m_secondLinear,
        // after angle and radius; under method 4 both are shown and are told apart as First and
        // Second.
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
        // Two reversals, to see the index go from 0 to 1 and back to 0 and the arrow return to its
        // first origin.
        for (int twice = 0; twice < 2; ++twice) {
            arrow->user_reverse();
            extend.deliver(arrow);
            indices.push_back(builder()->GetCurrentIndex());
            double at[3];
            arrow->ask_origin(at);
            // Y alone is enough: CUT2 runs from 10,0,0 to 10,10,0, so its two ends differ in no
            // other coordinate.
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
    // Both origins went into the builder's attribute at once.
    const auto written = standin::calls("OM_set_reals");
    // A single write of six numbers holds both points, three coordinates each. Two writes would
    // leave a moment in which the attribute held one new and one old origin.
    ASSERT_EQ(written.size(), 1u);
    const std::string attribute = standin::args(static_cast<Velkor::OM::Object*>(builder()), "m_extendOrigins", 0, 6);
    // Finding the text at position 0 tests a prefix: object, attribute, start and length must
    // match, while the values that follow are left open.
    EXPECT_EQ(written[0].args.rfind(attribute, 0), 0u) << written[0].args;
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
        // No field is touched; OK on the values the dialog opened with is enough to reach the
        // scripted failure.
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
    // The chain 0,0,0 to 10,0,0 to 10,10,0 is now run from its far end. CUT1 ends at 10,10,0 and
    // CUT2 at 10,0,0, so the two ends have changed places while the motions outside the selection
    // keep theirs.
    EXPECT_EQ(ends(), (std::vector<std::string>{"0,0,10", "0,0,0", "10,10,0", "10,0,0", "10,10,10"}));
    EXPECT_EQ(standin::calls("ToolPathEditorRootContainer::SetReversedStart").size(), 1u);
    EXPECT_TRUE(marks_left() == std::vector<std::string>{"Reverse Action"});

    // Operation 43 answers a failure: the action failed.
    select({"CUT1", "CUT2"});
    builder()->ScriptFailure(43, 5, false);
    ASSERT_TRUE(press("Reverse"));
    // The failed action returns to its own mark, which was set after the first reverse. The path
    // is therefore the reversed one and not the path the test started with.
    EXPECT_EQ(ends(), (std::vector<std::string>{"0,0,10", "0,0,0", "10,10,0", "10,0,0", "10,10,10"}));
    EXPECT_EQ(standin::count("ToolPath::CompleteEdit"), 1u) << "only the first reverse completes";
    EXPECT_EQ(undo::last_mark_named("Reverse Action") != 0 && undo::has_mark(undo::last_mark_named("Reverse Action")),
              true)
        << "the first mark stays; the failed one went";
    // Two marks were set and one is left. marks_left() could not show this, as it lists a name
    // once however many marks carry it.
    EXPECT_EQ(undo::mark_count(), 1);
}

TEST_F(EditActionsTest, TrimAndGougeCheckCancelledReturnToTheMarkAndCleanUp)
{
    open_editor();
    select({"CUT1"});
    // The cancel is scripted again for each of the two presses, since each press opens a dialog of
    // its own.
    standin::script_answer("modal", -3);
    ASSERT_TRUE(press("Trim"));
    EXPECT_EQ(builder()->GetUiParam(), nullptr) << "the legacy object is taken back";
    ASSERT_EQ(standin::calls("MILL_bndFactory::object").size(), 1u);
    EXPECT_TRUE(marks_left().empty());
    standin::script_answer("modal", -3);
    ASSERT_TRUE(press("Gouge Check"));
    // Compares the two counts rather than a fixed number: however often the special state is
    // begun, it must be ended as often, also when the dialog is cancelled.
    EXPECT_EQ(standin::count("vqUIbeginSpecial"), standin::count("vqUIendSpecial"));
    EXPECT_EQ(standin::count("UIFW_edit_command"), 2u) << "both dialogs ran";
    EXPECT_TRUE(marks_left().empty());
    EXPECT_EQ(standin::count("ToolPath::CompleteEdit"), 0u);
    // Opened and cancelled, neither dialog wrote into the editor's builder.
    for (const standin::LogEntry& write : standin::calls("UIFW_binding::SetProperty"))
        EXPECT_EQ(write.args.find(standin::describe(builder())), std::string::npos) << write.args;
}

// ---- Gouge Check ----------------------------------------------------------------------

// What the gouge-check dialog offers the user: its removal controls, "-" in front when insensitive.
std::string GougeControls(frameset::Session& check)
{
    // One sign a control, in the order select all, select group, move to plane. "+ + -" means that
    // there are gouges to select but no plane to move them to.
    std::string text;
    for (const char* member : {"m_selectAll", "m_selectGroup", "m_moveToPlane"}) {
        auto* widget = attribute_member<Velkor::UICOMP*>(check.dialog(), member);
        text += std::string(text.empty() ? "" : " ") + (widget->is_sensitive() ? "+" : "-");
    }
    return text;
}

// The user clicks a widget of the gouge-check dialog.
void GougeClick(frameset::Session& check, const char* member)
{
    // A button has no value to set, so delivering its event is the whole click.
    check.deliver(attribute_member<Velkor::UICOMP*>(check.dialog(), member));
}

// The gouge check borrows the editor's builder: a host error raised while it
// opens destroys the half-made dialog, not the builder the editor goes on with.
TEST_F(EditActionsTest, AGougeCheckThatRaisesWhileItOpensLeavesTheEditorsBuilder)
{
    open_editor();
    const double origin[3] = {0, 0, 20};
    const double normal[3] = {0, 0, 1};
    builder()->SetOperationClearancePlane(origin, normal);
    select({"CUT1"});
    // Kept for comparison after the failure. Its validity is checked first, as the pointer would
    // be of no use if the half-made dialog had taken the builder with it.
    CB::ToolPathEditorBuilder* editor = builder();
    // Makes operation 34 of the builder raise while the dialog is being opened. The exception
    // comes out through press(), so no callback is registered here.
    scribe::refuse("CAM.ToolPathEditorBuilder", 34, 77, 1, scribe::Refusal::Raise);
    EXPECT_ANY_THROW(press("Gouge Check"));
    ASSERT_TRUE(OM_valid_pointer(editor)) << "the editor's builder lives";
    EXPECT_EQ(builder(), editor);
    // A further selection shows more than a live pointer: the editor still takes clicks and sets
    // its buttons from the same builder.
    select({"CUT1", "CUT2"});
    EXPECT_EQ(buttons(), "Move -Extend Trim Reverse Gouge Check");
}

TEST_F(EditActionsTest, GougeCheckStepsThroughTheGougesAndMovesThemOntoTheOperationsPlane)
{
    open_editor();
    const double origin[3] = {0, 0, 20};
    const double normal[3] = {0, 0, 1};
    builder()->SetOperationClearancePlane(origin, normal);
    // These are the two gouges the check will find, CUT1 and CUT2, in path order. Only CUT1 is
    // selected below, so the result does not depend on the selection.
    builder()->ScriptGouges({m_container->path()->events()[2], m_container->path()->events()[3]});
    select({"CUT1"});
    std::vector<std::string> controls;
    std::vector<std::string> shown;
    std::string status;
    bool enumShown = false;
    int leftSelected = -1;
    frameset::drive_next_dialog([&](frameset::Session& check) {
        auto* dialog = static_cast<TpeGougeCheck*>(check.dialog());
        enumShown = attribute_member<Velkor::UICOMP*>(dialog, "m_planeSource")->ask_visibility();
        controls.push_back(GougeControls(check));
        // The selection block is held as a plain widget. The cast reaches its selection interface
        // and gives null if the block does not implement it, hence the assertion that follows.
        auto* picked = dynamic_cast<ISubopSelection*>(attribute_member<Velkor::UICOMP*>(m_navigator, "m_selection"));
        ASSERT_NE(picked, nullptr);
        Velkor::Cam::SubopList selected;
        // The caller owns the list it gets back and deletes it. Its rows are appended to the
        // selection block so that the block holds something for the check to empty; otherwise the
        // size of 0 below would prove nothing.
        Velkor::Cam::SubopList* rows = m_navigator->GetSelectedSubops();
        picked->AppendObjects(rows);
        delete rows;
        GougeClick(check, "m_gougeCheck");
        // Read right after the check, before a later click can put another text into the status
        // line.
        status = toolbelt::status_text();
        picked->GetSelectedObjects(&selected);
        leftSelected = selected.Size();
        // Specify without a plane: nothing to move to yet.
        controls.push_back(GougeControls(check));
        auto* source = attribute_member<Velkor::UICOMP_enum*>(dialog, "m_planeSource");
        // The operation's plane supplies the target that was still open, so the third control
        // turns from "-" to "+".
        source->set_value(TpeGougeCheck::UseOperation);
        check.deliver(source);
        controls.push_back(GougeControls(check));
        for (const char* step : {"m_selectNext", "m_selectNext", "m_selectPrev"}) {
            // The count before the click turns the total into the number of displays for this
            // step. Each entry then reads tag/1: the gouge shown and that it was the only one. The
            // first "next" lands on the first gouge, CUT1; the second on CUT2; "prev" goes back to
            // CUT1.
            const std::size_t before = standin::count("GEDITGCK__display_gouge");
            GougeClick(check, step);
            shown.push_back(standin::calls("GEDITGCK__display_gouge").back().result + "/" +
                            std::to_string(standin::count("GEDITGCK__display_gouge") - before));
        }
        // The current gouge (CUT1) goes up; CUT2 is left.
        GougeClick(check, "m_moveToPlane");
        controls.push_back(GougeControls(check));
        // Only CUT2 is left, and selecting all takes it. Once it has been moved no gouge remains,
        // so the controls go grey and GougesFound() turns false.
        GougeClick(check, "m_selectAll");
        GougeClick(check, "m_moveToPlane");
        controls.push_back(GougeControls(check));
        EXPECT_FALSE(dialog->GougesFound());
    });
    ASSERT_TRUE(press("Gouge Check"));
    EXPECT_TRUE(enumShown) << "the operation has its own clearance plane";
    EXPECT_EQ(journal_log::journal("CAM.ToolPathEditorBuilder 34").size(), 1u);
    EXPECT_EQ(status, "2 gouges found");
    EXPECT_EQ(leftSelected, 0) << "the check empties the navigator's selection";
    EXPECT_EQ(controls, (std::vector<std::string>{"- - -", "+ + -", "+ + +", "+ + +", "- - -"}));
    const std::string cut1 = std::to_string(OM_ask_object_tag(m_container->path()->events()[2]));
    const std::string cut2 = std::to_string(OM_ask_object_tag(m_container->path()->events()[3]));
    EXPECT_EQ(shown, (std::vector<std::string>{cut1 + "/1", cut2 + "/1", cut1 + "/1"})) << "one gouge at a time";
    // The plane lies at Z 20 with its normal along Z, so the ends keep X and Y: 10,0,0 becomes
    // 10,0,20 and 10,10,0 becomes 10,10,20. UP ends at 10,10,10 as before, since it was no gouge.
    EXPECT_EQ(ends(), (std::vector<std::string>{"0,0,10", "0,0,0", "10,0,20", "10,10,20", "10,10,10"}));
    EXPECT_TRUE(marks_left() == std::vector<std::string>{"Gouge Check Action"}) << "OK keeps the moves";
    EXPECT_EQ(standin::count("ToolPath::CompleteEdit"), 1u);
}

TEST_F(EditActionsTest, GougeCheckCancelledReturnsThePathToTheMarkAndANewDialogStartsWithoutGouges)
{
    open_editor();
    const double origin[3] = {0, 0, 20};
    const double normal[3] = {0, 0, 1};
    builder()->SetOperationClearancePlane(origin, normal);
    // With the clearance method on the builder before the dialog opens, the gouge can be moved
    // without first choosing a plane source in the dialog.
    builder()->SetProperty("GougeCheckClearanceMethod", 1);
    builder()->ScriptGouges({m_container->path()->events()[2], m_container->path()->events()[3]});
    std::string moved;
    frameset::drive_next_dialog([&](frameset::Session& check) {
        GougeClick(check, "m_gougeCheck");
        GougeClick(check, "m_selectNext");
        GougeClick(check, "m_moveToPlane");
        // Taken while the dialog is open. It proves that the path had really changed, so that the
        // comparison after Cancel means something.
        moved = ends()[2];
        standin::script_answer("modal", -3);
    });
    ASSERT_TRUE(press("Gouge Check"));
    EXPECT_EQ(moved, "10,0,20");
    EXPECT_EQ(ends(), EditActionsStartEnds) << "Cancel: the path as it was at the mark";
    EXPECT_TRUE(marks_left().empty());

    // The next dialog has found nothing yet, although one gouge was left: nothing to move.
    std::vector<std::string> controls;
    frameset::drive_next_dialog([&](frameset::Session& check) {
        auto* source = attribute_member<Velkor::UICOMP_enum*>(check.dialog(), "m_planeSource");
        // Going to Specify and back to the operation's plane makes the dialog work out its
        // controls again, with a plane at hand. If they stay grey, it is because the new dialog
        // has no gouges of its own.
        source->set_value(TpeGougeCheck::Specify);
        check.deliver(source);
        source->set_value(TpeGougeCheck::UseOperation);
        check.deliver(source);
        controls.push_back(GougeControls(check));
        standin::script_answer("modal", -3);
    });
    ASSERT_TRUE(press("Gouge Check"));
    EXPECT_EQ(controls, (std::vector<std::string>{"- - -"}));
}

TEST_F(EditActionsTest, GougeCheckWithSpecifyMovesOnlyOnceAPlaneIsPickedAndTellsWhatItFound)
{
    open_editor();
    // No plane of its own: only Specify.
    struct Found {
        std::vector<int> places;
        bool abort;
        const char* status;
    };
    // Three rounds on one editor: nothing found, a check aborted although a gouge was there, and
    // one gouge found. The text says "1 gouges", as the number is put in front of the same words.
    const Found founds[] = {{{}, false, "No gouges found"}, {{2}, true, "Gouge Check Aborted"}, {{2}, false, "1 gouges found"}};
    std::vector<std::string> statuses;
    std::vector<std::string> controls;
    bool enumShown = true;
    for (const Found& found : founds) {
        std::vector<Velkor::PATH_event*> motions;
        for (int place : found.places)
            motions.push_back(m_container->path()->events()[static_cast<std::size_t>(place)]);
        // The result is scripted anew in each round, so neither the gouges nor the abort of the
        // round before play a part.
        builder()->ScriptGouges(motions);
        builder()->ScriptGougeAbort(found.abort);
        frameset::drive_next_dialog([&](frameset::Session& check) {
            enumShown = enumShown && attribute_member<Velkor::UICOMP*>(check.dialog(), "m_planeSource")->ask_visibility();
            GougeClick(check, "m_gougeCheck");
            statuses.push_back(toolbelt::status_text());
            controls.push_back(GougeControls(check));
            // In these rounds there is nothing to move, and the return leaves the callback only;
            // the dialog then closes with OK.
            if (found.places.empty() || found.abort)
                return;
            const double point[3] = {0, 0, 5};
            const double up[3] = {0, 0, 1};
            auto* plane = attribute_member<Velkor::UICOMP_plane*>(check.dialog(), "m_plane");
            // The plane lies at Z 5. Picking it and delivering the block is what makes the move
            // available, so the controls are recorded on both sides of this step.
            plane->user_picks(blocks::make_plane(point, up, 1));
            check.deliver(plane);
            controls.push_back(GougeControls(check));
            GougeClick(check, "m_moveToPlane");
        });
        ASSERT_TRUE(press("Gouge Check"));
    }
    EXPECT_FALSE(enumShown);
    EXPECT_EQ(statuses, (std::vector<std::string>{"No gouges found", "Gouge Check Aborted", "1 gouges found"}));
    // Four records from three rounds: one each for nothing found and aborted, two for the last
    // round, before and after the plane is picked.
    EXPECT_EQ(controls, (std::vector<std::string>{"- - -", "- - -", "+ + -", "+ + +"}));
    EXPECT_EQ(builder()->GetGchkClearancePlane() != 0, true) << "the picked plane reaches the builder";
    EXPECT_EQ(ends()[2], "10,0,5");
}

TEST_F(EditActionsTest, DisplayingTheOperationsClearancePlaneBuildsItsAxesFromTheNormal)
{
    struct Case {
        double normal[3];
        const char* axes;
    };
    // In each row both axes are perpendicular to the normal. For the normal 1,0,0 the X axis
    // cannot be 1,0,0 as in the other two rows, as it would stand on the plane instead of lying in
    // it; there it is 0,0,1.
    const Case cases[] = {
        {{0, 0, 1}, "1 0 0, 0 1 0"},
        {{1, 0, 0}, "0 0 1, 0 1 0"},
        {{0, 1, 0}, "1 0 0, 0 0 -1"},
    };
    for (const Case& c : cases) {
        // The call log runs on through the three cases, so the display is counted from here and
        // the latest transformation is taken from the end of the log.
        const std::size_t shown = standin::count("Clrgeom::Display");
        const double origin[3] = {1, 2, 3};
        DisplayOperationClearancePlane(origin, c.normal);
        const standin::LogEntry made = standin::calls("XFORM_create_doubles").back();
        EXPECT_NE(made.args.find("1 2 3, " + std::string(c.axes) + ", 1"), std::string::npos) << made.args;
        EXPECT_EQ(standin::count("Clrgeom::Display"), shown + 1);
        // The logged result of the creation is the tag as text. Turned back into a number, it must
        // be the last entity handed over for deletion, so the transformation does not stay in the
        // part.
        EXPECT_EQ(undo::entities_logged_for_deletion().back(), static_cast<Velkor::OM::tag_t>(std::stoul(made.result)))
            << "the transformation goes with the next update";
    }
}

// ---- Trim -----------------------------------------------------------------------------

// The user picks a plane of the work part in a plane block of the trim dialog.
void TrimPickPlane(frameset::Session& trim, const char* member, const double point[3], const double normal[3])
{
    auto* block = attribute_member<Velkor::UICOMP_plane*>(trim.dialog(), member);
    // The pick only changes the block; the dialog learns of the plane through the delivery that
    // follows. The new plane is made at `point` with `normal` as its direction.
    block->user_picks(blocks::make_plane(point, normal, 1));
    trim.deliver(block);
}

void TrimChoose(frameset::Session& trim, const char* member, int value)
{
    auto* choice = attribute_member<Velkor::UICOMP_enum*>(trim.dialog(), member);
    // For choices by value, such as TrimToolPath::Direct. The delivery lets the dialog show the
    // fields of the new choice and pass it on to the builder.
    choice->set_value(value);
    trim.deliver(choice);
}

TEST_F(EditActionsTest, TrimOnAPlaneCutsTheSelectedMotionsBackToItOnOk)
{
    open_editor();
    select({"CUT1", "CUT2"});
    std::vector<bool> accepted;
    double arrow[3] = {};
    frameset::drive_next_dialog([&](frameset::Session& trim) {
        auto* dialog = static_cast<TrimToolPath*>(trim.dialog());
        // okay() is asked three times as the input grows: nothing yet, a plane with the transfer
        // still needing a clearance plane, and the plane with a direct transfer. Only the last is
        // enough.
        accepted.push_back(dialog->okay());
        const double point[3] = {5, 0, 0};
        const double normal[3] = {1, 0, 0};
        TrimPickPlane(trim, "m_trimPlane", point, normal);
        accepted.push_back(dialog->okay());
        TrimChoose(trim, "m_connMethod", TrimToolPath::Direct);
        accepted.push_back(dialog->okay());
        attribute_member<Velkor::UICOMP_direction*>(dialog, "m_rvsDir")->ask_direction(arrow);
    });
    ASSERT_TRUE(press("Trim"));
    EXPECT_EQ(accepted, (std::vector<bool>{false, false, true})) << "a plane, and a clearance plane unless Direct";
    EXPECT_EQ(std::vector<double>(arrow, arrow + 3), (std::vector<double>{1, 0, 0})) << "the arrow is the plane's normal";
    EXPECT_EQ(journal_log::journal("CAM.ToolPathEditorBuilder 55").size(), 1u) << "the trim axis";
    // The plane stands at X 5. Both selected ends come back from X 10 to 5 and keep Y, so 10,0,0
    // becomes 5,0,0 and 10,10,0 becomes 5,10,0. UP is not selected and keeps its end.
    EXPECT_EQ(ends(), (std::vector<std::string>{"0,0,10", "0,0,0", "5,0,0", "5,10,0", "10,10,10"}));
    EXPECT_TRUE(marks_left() == std::vector<std::string>{"Trim Action"});
    EXPECT_EQ(standin::count("ToolPath::CompleteEdit"), 1u);
    EXPECT_EQ(builder()->GetUiParam(), nullptr);
}

// A geometry type the editor refuses or raises leaves "Geometry" and the
// fields it shows on the type the editor holds; a raise goes on to the host.
TEST_F(EditActionsTest, ARefusedOrRaisedTrimTypeLeavesTheGeometryTheEditorHolds)
{
    open_editor();
    select({"CUT1"});
    // The defaults are values the checks below do not accept: held and shown differ from each
    // other, and the boundary counts as shown. A member that was not filled in is therefore
    // noticed.
    struct Seen {
        bool raised = false;
        int held = -1;
        int shown = -2;
        bool boundaryShown = true;
        std::size_t reports = 0;
    };
    std::vector<Seen> seen;
    int before = -1;
    frameset::drive_next_dialog([&](frameset::Session& trim) {
        auto* dialog = static_cast<TrimToolPath*>(trim.dialog());
        auto* type = attribute_member<Velkor::UICOMP_enum*>(dialog, "m_trimType");
        before = builder()->GetTrimType();
        for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
            Seen now;
            const std::size_t reports = standin::count("UIFW::error");
            // Armed again in each round and only right before the type is delivered, so that the
            // refusal falls on operation 45, the change of type.
            scribe::refuse("CAM.ToolPathEditorBuilder", 45, 77, 1, how);
            type->set_value(TrimToolPath::PermanentBoundary);
            // The exception is caught inside the callback, so that the dialog can be read while it
            // is still open. Outside a test it would go on to the host.
            try {
                trim.deliver(type);
            } catch (const Velkor::Error::Exception&) {
                now.raised = true;
            }
            now.held = builder()->GetTrimType();
            now.shown = type->ask_value();
            now.boundaryShown = attribute_member<Velkor::UICOMP*>(dialog, "m_permBnd")->is_visible();
            now.reports = standin::count("UIFW::error") - reports;
            seen.push_back(now);
        }
    });
    ASSERT_TRUE(press("Trim"));
    ASSERT_EQ(seen.size(), 2u);
    // If the editor already held the permanent boundary, a type that was wrongly kept could not be
    // told from one put back.
    ASSERT_NE(before, TrimToolPath::PermanentBoundary);
    for (std::size_t at = 0; at < seen.size(); ++at) {
        SCOPED_TRACE(at == 0 ? "refused" : "raised");
        EXPECT_EQ(seen[at].raised, at == 1);
        EXPECT_EQ(seen[at].held, before);
        EXPECT_EQ(seen[at].shown, before);
        EXPECT_FALSE(seen[at].boundaryShown);
        // A refusal by answer is reported by the dialog, once. A raise is not reported here as
        // well, because the exception itself carries the failure onwards.
        EXPECT_EQ(seen[at].reports, at == 0 ? 1u : 0u);
    }
}

// The editor trims in the work view: its normal goes to the builder first.
TEST_F(EditActionsTest, TheTrimGivesTheEditorTheWorkViewsNormalBeforeItTrims)
{
    // Three axes one after another; the last, 0,-1,0, is the view's normal. It differs from the
    // plain 0,0,1, so the builder can hold it only if the view was really read.
    const double view[9] = {1, 0, 0, 0, 0, 1, 0, -1, 0};
    blocks::set_view_matrix(view);
    open_editor();
    select({"CUT1"});
    frameset::drive_next_dialog([&](frameset::Session& trim) {
        const double point[3] = {5, 0, 0};
        const double normal[3] = {1, 0, 0};
        TrimPickPlane(trim, "m_trimPlane", point, normal);
        TrimChoose(trim, "m_connMethod", TrimToolPath::Direct);
    });
    ASSERT_TRUE(press("Trim"));
    double held[3] = {};
    builder()->AskViewNormal(held);
    EXPECT_EQ(std::vector<double>(held, held + 3), (std::vector<double>{0, -1, 0}));
    const auto& log = standin::log();
    // The log's size serves as "not found". The loop stops at the first trim, operation 62, and
    // the assertion below fails if there was none.
    std::size_t trimmed = log.size();
    for (std::size_t i = 0; i < log.size() && trimmed == log.size(); ++i)
        if (log[i].call == "JAM:CAM.ToolPathEditorBuilder 62")
            trimmed = i;
    ASSERT_LT(trimmed, log.size());
    std::vector<std::size_t> asked;
    for (std::size_t i = 0; i < log.size(); ++i)
        if (log[i].call == "VIEW_ask_matrix")
            asked.push_back(i);
    // The comparison uses the last reading of the view, so all readings must lie before the trim.
    // An empty list has no last element and is ruled out first.
    ASSERT_FALSE(asked.empty());
    EXPECT_LT(asked.back(), trimmed) << "the view was read after the trim";
}

TEST_F(EditActionsTest, AFailingTrimIsReportedTheDialogStaysOpenAndCancelReturnsToTheMark)
{
    open_editor();
    select({"CUT1"});
    builder()->ScriptFailure(62, 1234, true);
    bool stayed = false;
    frameset::drive_next_dialog([&](frameset::Session& trim) {
        const double point[3] = {5, 0, 0};
        const double normal[3] = {1, 0, 0};
        TrimPickPlane(trim, "m_trimPlane", point, normal);
        TrimChoose(trim, "m_connMethod", TrimToolPath::Direct);
        // The plane and the direct transfer make the input complete, so OK is not turned down by
        // okay() but gets as far as the trim and fails there.
        stayed = !trim.ok() && trim.is_open();
        standin::script_answer("modal", -3);
    });
    ASSERT_TRUE(press("Trim"));
    EXPECT_TRUE(stayed) << "OK of a failed trim keeps the dialog open";
    EXPECT_EQ(standin::count("mtErrorDialog"), 1u) << "the failure is shown";
    EXPECT_EQ(ends(), EditActionsStartEnds);
    EXPECT_TRUE(marks_left().empty());
    EXPECT_EQ(standin::count("ToolPath::CompleteEdit"), 0u);
}

// The point an action makes is refused: the user hears it once and the
// editor is given nothing built on it.
void EditActionsTest::PressWithPointRefused(const char* action, const char* editorCall)
{
    // The refusal is in force before the press, because Move makes its reference point before a
    // dialog exists. Trim makes its point later, when the plane is picked.
    scribe::refuse("PointCollection", 1, 9);
    frameset::drive_next_dialog([](frameset::Session& opened) {
        // The callback serves both actions. For Move no dialog opens and it does not run; for Trim
        // the cast succeeds and the plane is picked, which is what asks for the point.
        if (dynamic_cast<TrimToolPath*>(opened.dialog())) {
            const double point[3] = {5, 0, 0};
            const double normal[3] = {1, 0, 0};
            TrimPickPlane(opened, "m_trimPlane", point, normal);
        }
        standin::script_answer("modal", -3);
    });
    press(action);
    ASSERT_EQ(standin::count("UIFW::error"), 1u);
    // The 9 is the code given to the refusal above, so the report shows that very failure and not
    // some other one.
    EXPECT_EQ(shown_error(standin::calls("UIFW::error")[0]), "9, \"\", 0");
    EXPECT_EQ(standin::count(editorCall), 0u);
}

TEST_F(EditActionsTest, ARefusedReferencePointEndsMoveWithoutADialogOrAMark)
{
    open_editor();
    select({"CUT1"});
    // The call that must not appear is the opening of the dialog itself, so the refusal has to end
    // the action before that.
    PressWithPointRefused("Move", "UIFW_edit_command");
    EXPECT_EQ(ends(), EditActionsStartEnds);
    EXPECT_TRUE(marks_left().empty());
}

TEST_F(EditActionsTest, ARefusedTrimPointLeavesTheEditorsAxisUnwritten)
{
    open_editor();
    select({"CUT1"});
    // Operation 55 writes the trim axis, which would be built on the refused point.
    PressWithPointRefused("Trim", "JAM:CAM.ToolPathEditorBuilder 55");
    EXPECT_EQ(ends(), EditActionsStartEnds);
    EXPECT_TRUE(marks_left().empty());
}

TEST_F(EditActionsTest, TrimOkayNeedsTheGeometryOfItsTypeAndAClearancePlaneWhenSpecified)
{
    const double here[3] = {0, 0, 0};
    const double up[3] = {0, 0, 1};
    open_editor();
    select({"CUT1"});
    struct Case {
        int type;
        bool geometry;
        int transfer;
        bool clearancePlane;
        bool accepted;
    };
    // The first seven rows use the direct transfer, so the geometry alone decides. The last two
    // have the plane and differ only in the clearance plane, which decides once the transfer asks
    // for it.
    const Case cases[] = {
        {TrimToolPath::Plane, true, TrimToolPath::Direct, false, true},
        {TrimToolPath::Plane, false, TrimToolPath::Direct, false, false},
        {TrimToolPath::LineInView, true, TrimToolPath::Direct, false, true},
        {TrimToolPath::LineInView, false, TrimToolPath::Direct, false, false},
        {TrimToolPath::Boundary, false, TrimToolPath::Direct, false, false},
        {TrimToolPath::PermanentBoundary, true, TrimToolPath::Direct, false, true},
        {TrimToolPath::PermanentBoundary, false, TrimToolPath::Direct, false, false},
        {TrimToolPath::Plane, true, TrimToolPath::ClearancePlane, false, false},
        {TrimToolPath::Plane, true, TrimToolPath::ClearancePlane, true, true},
    };
    std::vector<bool> accepted;
    frameset::drive_next_dialog([&](frameset::Session& trim) {
        auto* dialog = static_cast<TrimToolPath*>(trim.dialog());
        for (const Case& c : cases) {
            // The geometry is set straight on the builder, and a 0 takes it away again, so each
            // case starts clean. Type and transfer are chosen in the dialog afterwards, and okay()
            // then judges the state as a whole.
            ASSERT_EQ(builder()->SetTrimPlane(c.geometry ? blocks::make_plane(here, up, 1) : 0), 0);
            ASSERT_EQ(builder()->SetTrimLine(c.geometry ? blocks::make_line(here, up) : 0), 0);
            ASSERT_EQ(builder()->SetPermanentBoundary(c.geometry ? 77 : 0), 0);
            ASSERT_EQ(builder()->SetClearancePlane(c.clearancePlane ? blocks::make_plane(up, up, 1) : 0), 0);
            TrimChoose(trim, "m_trimType", c.type);
            TrimChoose(trim, "m_connMethod", c.transfer);
            accepted.push_back(dialog->okay());
        }
        standin::script_answer("modal", -3);
    });
    ASSERT_TRUE(press("Trim"));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(accepted.at(i), cases[i].accepted) << "case " << i;
}

TEST_F(EditActionsTest, TrimBoundariesAreAskedForAgainUntilOneIsAcceptedOrTheUserBacksOut)
{
    open_editor();
    select({"CUT1"});
    std::vector<bool> kept;
    std::vector<bool> displayable;
    frameset::drive_next_dialog([&](frameset::Session& trim) {
        auto* dialog = static_cast<TrimToolPath*>(trim.dialog());
        TrimChoose(trim, "m_trimType", TrimToolPath::Boundary);
        auto* specify = attribute_member<Velkor::UICOMP*>(dialog, "m_tempBnd");
        auto* display = attribute_member<Velkor::UICOMP*>(dialog, "m_tempBndDisp");
        displayable.push_back(display->is_sensitive());
        // OK with nothing, then OK with a boundary.
        navis::script_picks({});
        navis::script_picks({"BOUNDARY_1"});
        trim.deliver(specify);
        kept.push_back(builder()->GetTempBnd() != nullptr);
        displayable.push_back(display->is_sensitive());
        EXPECT_TRUE(dialog->okay() == false) << "a clearance plane is still missing";
        TrimChoose(trim, "m_connMethod", TrimToolPath::Direct);
        EXPECT_TRUE(dialog->okay());
        // Back: no boundaries.
        standin::script_answer("geometry selection", -3);
        trim.deliver(specify);
        kept.push_back(builder()->GetTempBnd() != nullptr);
        EXPECT_FALSE(dialog->okay());
        standin::script_answer("modal", -3);
    });
    ASSERT_TRUE(press("Trim"));
    EXPECT_EQ(kept, (std::vector<bool>{true, false}));
    EXPECT_EQ(displayable, (std::vector<bool>{false, true}));
    ASSERT_EQ(standin::count("mtWarningBox"), 1u);
    EXPECT_NE(standin::calls("mtWarningBox")[0].args.find("No Boundary has been selected."), std::string::npos);
    // Two questions from the first click, the empty one and the one with the boundary, and one
    // from the second click.
    EXPECT_EQ(standin::count("UI_GM_select_dialog"), 3u) << "asked again after the warning";
}

TEST_F(EditActionsTest, TrimLineInViewIsProjectedIntoTheViewAndKeptWhenTheLineDialogIsCancelled)
{
    open_editor();
    select({"CUT1"});
    const double start[3] = {0, 0, 0};
    const double end[3] = {10, 0, 10};
    blocks::script_line_dialog(start, end);
    Velkor::OM::tag_t line = 0;
    std::vector<std::string> lineStates;
    double origin[3] = {};
    double arrow[3] = {};
    double along[3] = {};
    frameset::drive_next_dialog([&](frameset::Session& trim) {
        auto* dialog = static_cast<TrimToolPath*>(trim.dialog());
        // Reads the tag through the captured variable, so it may be called only after `line` has
        // been set from the builder below.
        auto state = [&] {
            lineStates.push_back(std::string(blocks::is_blanked(line) ? "blanked" : "shown") +
                                 (blocks::is_highlighted_object(line) ? "+lit" : ""));
        };
        TrimChoose(trim, "m_trimType", TrimToolPath::LineInView);
        trim.deliver(attribute_member<Velkor::UICOMP*>(dialog, "m_line"));
        line = builder()->GetTrimLine();
        state();
        auto* direction = attribute_member<Velkor::UICOMP_direction*>(dialog, "m_rvsDir");
        direction->ask_origin(origin);
        direction->ask_direction(arrow);
        builder()->AskDirOfTrimLine(along);
        // Another type blanks the line but does not delete it; coming back shows and highlights
        // the same one.
        TrimChoose(trim, "m_trimType", TrimToolPath::Plane);
        state();
        TrimChoose(trim, "m_trimType", TrimToolPath::LineInView);
        state();
        // The user cancels the next line dialog: the line stays.
        standin::script_answer("modal", -3);
        trim.deliver(attribute_member<Velkor::UICOMP*>(dialog, "m_line"));
        state();
        standin::script_answer("modal", -3);
    });
    ASSERT_TRUE(press("Trim"));
    ASSERT_NE(line, 0u);
    EXPECT_EQ(builder()->GetTrimLine(), line);
    EXPECT_EQ(lineStates, (std::vector<std::string>{"shown+lit", "blanked", "shown+lit", "shown+lit"}));
    // One for the line made first and one for the dialog that was cancelled. Changing the type
    // back and forth added none.
    EXPECT_EQ(standin::count("LineDataFactory::Create"), 2u) << "switching back shows the same line";
    EXPECT_EQ(std::vector<double>(origin, origin + 3), (std::vector<double>{5, 0, 5})) << "the line's middle";
    // The line from 0,0,0 to 10,0,10 has the unit direction 0.7071, 0, 0.7071. Dropping the Z
    // part, along the view, leaves 0.7071 in X; the rest is not stretched back to length 1, which
    // is why the square root of one half is expected here and for the arrow.
    EXPECT_NEAR(along[0], std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(along[2], 0.0, 1e-12) << "the part along the view direction goes";
    EXPECT_NEAR(arrow[1], -std::sqrt(0.5), 1e-12) << "across the line in the view";
    EXPECT_EQ(blocks::associative_option(), 1) << "associativity comes back after the dialog";
}

TEST_F(EditActionsTest, ADataObjectThatIsNoToolPathIsAnInternalError)
{
    auto* actions = create<EditActions>("Velkor::CamUI::EditActions");
    EXPECT_THROW(actions->init(m_operationBuilder), Velkor::Error::InternalFault);
    // The object outlives the failed init(), so the test deletes it itself.
    OM_delete_object(actions);
}

// ---- the dialogs opened alone ---------------------------------------------------------

TEST_F(EditActionsTest, TheEditorDialogsOnAnotherDataObjectOpenWithoutABuilder)
{
    for (const char* className : {"Velkor::CamUI::TpeMove", "Velkor::CamUI::TpeExtend", "Velkor::CamUI::TpeGougeCheck",
                                  "Velkor::CamUI::TrimToolPath"}) {
        SCOPED_TRACE(className);
        // A session for each class, opened without the actions that normally hand the dialog its
        // builder. It ends with the loop pass, before the next dialog opens.
        frameset::Session session(className, m_operationBuilder);
        ASSERT_TRUE(session.is_open());
        EXPECT_EQ(session.dialog()->GetBuilder(), nullptr);
        // Apply must succeed quietly: with no builder there is nothing to edit, and the log below
        // shows that none was called.
        EXPECT_EQ(session.apply(), 0);
        EXPECT_EQ(standin::count("JAM:CAM.ToolPathEditorBuilder"), 0u);
    }
}

} // namespace Velkor::CamUI
