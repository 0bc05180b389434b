/*
 * Drives the milling operation dialog through a host session the way a user would and checks
 * widgets, builder, journal and error log against each other. A test opens the dialog with a
 * chosen set of item codes, changes or presses a widget, and then reads back what the builder
 * holds and what the host recorded. The planar fixture supplies the session, the parameter object
 * and the cut builder. Logs grow over a test, so several checks take a count before the user's
 * action and compare it with the count afterwards. Host answers and statuses that shape the dialog
 * are set before it opens.
 */
#include "operations/PlanarFixture.hxx"

#include <string>
#include <vector>

#include "Probes.hxx"
#include "artisan/GeometryBuilders.hxx"
#include "blocks/Plane.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "geometry/CamUI_CamPlane.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"

namespace Velkor::CamUI {

// The milling layer, opened by the host as a milling operation dialog on a
// planar operation builder.
class MillOperationTest : public PlanarTest {
protected:
    // The codes decide which items the dialog has, so a getter for a widget of another item may
    // answer null, as with the lower-limit plane when 4021 is left out.
    MillOperation* openMill(std::initializer_list<int> codes)
    {
        openItems(codes, "Velkor::CamUI::MillOperation");
        return mill();
    }

    // The cast is unchecked: it holds only while the open session was started with the milling
    // operation class, as openMill does.
    MillOperation* mill() const { return static_cast<MillOperation*>(m_session->dialog()); }

    // The components an item places, as the layout asks for them.
    std::vector<UICOMP*> placed(int code)
    {
        // Starting from null and zero, an item that places nothing gives an empty vector. The
        // array is the caller's to release, so its pointers are copied out before SM_free.
        UICOMP** components = nullptr;
        int count = 0;
        mill()->GetComponents(code, 0, &components, &count);
        std::vector<UICOMP*> result(components, components + count);
        SM_free(components);
        return result;
    }
};

TEST_F(MillOperationTest, EveryItemCountsWhatItPlaces)
{
    struct Case {
        int code;
        bool shankNeck;
        int count;
    };
    // Items 3032 and 3033 place one component when the shank and neck answer is true and none when
    // it is false. The last two rows put the answer back to false.
    const Case cases[] = {{4174, false, 2}, {4021, false, 4}, {3032, false, 0}, {3033, false, 0},
                          {3032, true, 1},  {3033, true, 1},  {3009, false, 1}, {2026, false, 1}};
    for (const Case& c : cases) {
        machina::set_planar_answer("CAM_env_shank_neck_clearance", c.shankNeck);
        openMill({c.code});
        EXPECT_EQ(mill()->GetComponentCount(c.code), c.count) << c.code;
        // The announced count and the length of the list handed out come from two separate calls,
        // and they have to agree.
        EXPECT_EQ(static_cast<int>(placed(c.code).size()), c.count) << c.code;
    }
}

TEST_F(MillOperationTest, TheLowerLimitModeDecidesBetweenThePlaneAndItsDisplay)
{
    struct Case {
        const char* mode;
        int value;
        bool plane;
        bool display;
    };
    const Case cases[] = {{"Plane", 2, true, false}, {"##156None", 1, false, false}, {"Use Inherited", 0, false, true}};
    // One dialog serves all three modes, so each case also has to undo what the one before it
    // showed.
    MillOperation* mill = openMill({4021});
    for (const Case& c : cases) {
        userSets(mill->GetLowerLimitMode(), c.mode);
        EXPECT_EQ(cut()->GetLowerLimit()->GetMode(), c.value) << c.mode;
        EXPECT_EQ(mill->GetLowerLimitPlane()->is_visible(), c.plane) << c.mode;
        EXPECT_EQ(mill->GetLowerLimitDisplay()->is_visible(), c.display) << c.mode;
    }
    // Three changes by the user give three mode writes; updating the plane and its display must
    // not write the mode again.
    EXPECT_EQ(journal_log::journal("CAM.LowerLimit 2").size(), 3u);
}

// A lower-limit write the host refuses or raises on leaves the widget
// showing what the lower limit holds: a refusal is told once, a raise
// passes on to the host.
TEST_F(MillOperationTest, ALowerLimitTheHostDoesNotTakeShowsWhatTheLimitHolds)
{
    struct Case {
        const char* what;
        // The number of the journaled lower-limit operation to be refused: 2 writes the mode, 4
        // the action and 6 the plane.
        int operation;
        scribe::Refusal how;
    };
    const Case cases[] = {{"mode", 2, scribe::Refusal::Answer},   {"mode", 2, scribe::Refusal::Raise},
                          {"action", 4, scribe::Refusal::Answer}, {"action", 4, scribe::Refusal::Raise},
                          {"plane", 6, scribe::Refusal::Answer},  {"plane", 6, scribe::Refusal::Raise}};
    const double point[3] = {0, 0, -20};
    const double normal[3] = {0, 0, 1};
    const Velkor::OM::tag_t picked = blocks::make_plane(point, normal, 1);
    CamBuilder::LowerLimit* limit = cut()->GetLowerLimit();
    for (const Case& c : cases) {
        const bool raised = c.how == scribe::Refusal::Raise;
        SCOPED_TRACE(std::string(c.what) + (raised ? " raised" : " refused"));
        // The limit is brought back to mode 2, action 0 and no plane before the dialog opens, so
        // the widgets start from these values. It also has to come before the refusal is armed, or
        // these writes could meet it instead of the user's.
        limit->SetMode(2);
        limit->SetAction(0);
        limit->GetPlaneBuilder()->SetPlane(0);
        MillOperation* mill = openMill({4021});
        const std::size_t reported = standin::calls("UIFW::error").size();
        scribe::refuse("CAM.LowerLimit", c.operation, 3520031, 1, c.how);
        UICOMP* widget = c.operation == 2   ? static_cast<UICOMP*>(mill->GetLowerLimitMode())
                         : c.operation == 4 ? static_cast<UICOMP*>(mill->GetLowerLimitActions())
                                            : mill->GetLowerLimitPlane()->GetPlaneBlock();
        // The user's change and its delivery are separate steps here, so that a raise can be
        // expected from the delivery alone.
        std::string problem;
        if (c.operation == 6)
            mill->GetLowerLimitPlane()->GetPlaneBlock()->user_picks(picked);
        else
            ASSERT_TRUE(frameset::user_sets(widget, c.operation == 2 ? "##156None" : "Along Tool Axis", problem))
                << problem;
        if (raised)
            EXPECT_ANY_THROW(m_session->deliver(widget));
        else
            m_session->deliver(widget);
        EXPECT_EQ(limit->GetMode(), 2);
        EXPECT_EQ(limit->GetAction(), 0);
        EXPECT_EQ(limit->GetPlane(), 0u);
        // The widgets must be back at the starting values too, not just the limit. After typing
        // "##156None", for example, the mode widget has to show 2 again instead of 1.
        EXPECT_EQ(mill->GetLowerLimitMode()->ask_value(), 2);
        EXPECT_EQ(mill->GetLowerLimitActions()->ask_value(), 0);
        EXPECT_EQ(mill->GetLowerLimitPlane()->AskPlaneTag(), 0u);
        EXPECT_EQ(standin::calls("UIFW::error").size(), reported + (raised ? 0 : 1));
    }
}

TEST_F(MillOperationTest, DisplayShowsTheInheritedPlaneWhileTheModeIsUseInherited)
{
    auto* owner = make<PARAM>("Velkor::PARAM");
    auto* inherited = make<CamBuilder::CamPlane>("Velkor::CamBuilder::CamPlane");
    PARAM_set_tag(owner, 1201, OM_ask_object_tag(inherited));
    // Parameter 1201 of m_param now comes from owner, whose own 1201 is the inherited plane. The
    // test sets no mode, so it rests on the one the limit opens with.
    m_param->SetInheritedFrom(1201, owner);
    MillOperation* mill = openMill({4021});
    userPresses(mill->GetLowerLimitDisplay());
    const auto shown = standin::calls("CAM_GEOMETRY_TYPE_display");
    ASSERT_EQ(shown.size(), 1u);
    // The logged arguments must begin with the tag of the inherited plane, which shows that this
    // plane was displayed.
    EXPECT_EQ(shown[0].args.rfind(std::to_string(OM_ask_object_tag(inherited)), 0), 0u) << shown[0].args;
}

TEST_F(MillOperationTest, ADialogWithoutTheLowerLimitItemHasNoPlaneAndNoDisplay)
{
    MillOperation* mill = openMill({4174});
    EXPECT_EQ(mill->GetLowerLimitPlane(), nullptr);
    EXPECT_EQ(mill->GetLowerLimitDisplay(), nullptr);
    // The call names an item this dialog lacks, so it has to cope with the null plane and display.
    mill->SetItemSensitivity(4021);
    EXPECT_NE(mill->GetLowerLimitMode(), nullptr) << "the mode exists whether or not the item does";
}

// A negative distance is the host's error to report, not the dialog's to
// correct: the builder keeps what the user typed, which is what the journal
// holds, so that a replay ends where the session did.
TEST_F(MillOperationTest, ANegativeDistanceIsReportedAndNotCorrected)
{
    struct Case {
        int code;
        const char* typed;
        int error; // 0: accepted
    };
    // For 4080 a tiny negative value passes: -1e-11 is accepted while -1e-9 is reported. The two
    // items report different error codes.
    const Case cases[] = {{4080, "-1e-11", 0}, {4080, "-1e-9", 3775242}, {4111, "2.5", 0}, {4111, "-0.5", 3775704}};
    MillOperation* mill = openMill({4080, 4111});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        InheritableToolDep* field = c.code == 4080 ? mill->GetMergeDistance() : mill->GetMinCutLength();
        auto* builder = static_cast<CamBuilder::InheritableToolDepBuilder*>(field->GetCompBuilder());
        // The text ends after the builder's tag and a comma, so it matches a write of any value,
        // but only on this field's builder.
        const std::string written = "CAM.InheritableDoubleBuilder 2 (" + journal_log::tag(builder) + ", ";
        const std::size_t writes = journal_log::journal(written).size();
        const std::size_t earlier = standin::calls("UIFW::error").size();
        userSets(field->GetDoubleValue(), c.typed);
        auto reports = standin::calls("UIFW::error");
        // Reports from before this change are dropped, which leaves those the typed value caused.
        reports.erase(reports.begin(), reports.begin() + static_cast<long>(earlier));
        EXPECT_DOUBLE_EQ(builder->GetValue(), std::stod(c.typed));
        EXPECT_DOUBLE_EQ(field->GetDoubleValue()->ask_value(), std::stod(c.typed));
        EXPECT_EQ(journal_log::journal(written).size(), writes + 1) << "the user's value, and no other write";
        if (c.error == 0) {
            EXPECT_TRUE(reports.empty());
            continue;
        }
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(shown_error(reports[0]).rfind(std::to_string(c.error), 0), 0u) << shown_error(reports[0]);
    }
}

TEST_F(MillOperationTest, ExtendAtEdgesShowsItsDistanceWhileOn)
{
    MillOperation* mill = openMill({4174});
    EXPECT_FALSE(mill->GetExtendAtEdgesDistance()->is_visible());
    userSets(mill->GetExtendAtEdgesToggle(), "1");
    EXPECT_TRUE(cut()->GetExtendAtEdges()->GetStatus());
    EXPECT_TRUE(mill->GetExtendAtEdgesDistance()->is_visible());
    EXPECT_STREQ(mill->AskImageForActiveChild(mill->GetExtendAtEdgesToggle()), "cd_edge_extension_type_1");
    // The toggle is still on at this point, so it is this call that hides the distance along with
    // the toggle.
    mill->UpdateItemSensitivity(4174, true);
    EXPECT_FALSE(mill->GetExtendAtEdgesToggle()->is_visible());
    EXPECT_FALSE(mill->GetExtendAtEdgesDistance()->is_visible());
}

TEST_F(MillOperationTest, The2dWorkpieceIsHiddenWhenTheObjectDoesNotUseIt)
{
    // The status is set before the dialog opens, and a fresh dialog is opened for the second
    // status: 2 hides the widget, 1 shows it.
    machina::set_param_status(m_param, 377, 2);
    EXPECT_FALSE(openMill({4122})->GetUseIpw()->is_visible());
    machina::set_param_status(m_param, 377, 1);
    EXPECT_TRUE(openMill({4122})->GetUseIpw()->is_visible());
}

TEST_F(MillOperationTest, OnePressOfFeedsOpensTheFeedsDialogOnceAndMarksTheFeeds)
{
    frameset::offer_dialog("Velkor::CamUI::Feeds");
    CamBuilder::FeedsBaseBuilder* feeds = holdFeeds();
    MillOperation* mill = openMill({2001});
    // Cleared after opening, so that a true flag at the end can only come from the press.
    feeds->SetModified(false);
    const std::size_t earlier = standin::count("UIFW_edit_command");
    userPresses(mill->GetFeedrateComponent());
    EXPECT_EQ(standin::count("UIFW_edit_command"), earlier + 1);
    EXPECT_TRUE(feeds->IsModified());
}

TEST_F(MillOperationTest, TheMillingLayerOffersNoMachineControl)
{
    EXPECT_EQ(openMill({4174})->MachineControlDialog(), -3);
}

} // namespace Velkor::CamUI
