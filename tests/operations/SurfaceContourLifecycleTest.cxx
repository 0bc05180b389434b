#include "drive/SurfaceContourFixture.hxx"

#include <string>
#include <vector>

#include "artisan/BoundaryFlowBuilders.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/SurfaceContourCut.hxx"
#include "blocks/Section.hxx"
#include "contora/FlowCut.hxx"
#include "cutting/CamUI_PocketDirectionCi.hxx"
#include "cutting/CamUI_UICOMP_auto_floor.hxx"
#include "drive/CamUI_DmAmPocketDirCi.hxx"
#include "drive/CamUI_DmBndPocketDirCi.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_ParentEditCi.hxx"
#include "framework/CamUI_ProcessWide.hxx"
#include "machina/Operation.hxx"

namespace Velkor::CamUI {

class SurfaceContourLifecycleTest : public SurfaceContourTest {
protected:
    // The drive method is written twice, to the contour builder and to the operation's parameters,
    // so that both sources agree. Call it before open(), as the tests here do, so the dialog is
    // built for that method.
    void driveWith(int code, int subtype = 200)
    {
        m_contour->SetDriveMethodType(code);
        contora::set_drive_method(m_param, code, true);
        machina::set_operation_type(m_param, subtype);
    }

    CamBuilder::CleanupSettings* cleanup() const { return m_cut->GetCleanupSettings(); }

    // The operation offsets from `filled` curve sections; the dialog adds an empty row for the next.
    void offsetFromCurves(int filled)
    {
        millAreas(24);
        for (int i = 0; i < filled; ++i) {
            Velkor::SC_section* section = Velkor::SC_sectionFactory::object(0, 0.0, 0.0, 0.0);
            // Each section gets a tag of its own, 0x500 for the first and 0x501 for the second, so
            // no two rows hold the same curve.
            section->SetCurves({static_cast<Velkor::OM::tag_t>(0x500 + i)});
            // The list takes object tags, not pointers, hence the lookup of the section's tag.
            areaMilling()->GetFromCurveList()->Append(OM_ask_object_tag(section));
        }
    }
};

TEST_F(SurfaceContourLifecycleTest, CancelUnloadsTheGeometryOfASurfaceContourOnly)
{
    for (const char* paramClass : {"Velkor::SCOPR", "Velkor::OPR"}) {
        useOperation(paramClass);
        open({4});
        m_session->cancel();
        // The unload is expected once for SCOPR and not at all for OPR, while the common cancel
        // below must run once for both.
        EXPECT_EQ(standin::count("SCOPR__unload_Geometry_OnCancel"),
                  std::string(paramClass) == "Velkor::SCOPR" ? 1u : 0u)
            << paramClass;
        EXPECT_EQ(standin::count("UICOMP::on_cancel"), 1u) << paramClass;
        // Without clearing the log, the second pass would count the first pass's cancel too and
        // see 2 instead of 1.
        standin::reset();
    }
}

// The toggles the dialog writes itself show what the builder holds when the
// host hands the dialog back.
TEST_F(SurfaceContourLifecycleTest, HijackShowsTheCleanupValuesTheBuilderHolds)
{
    driveWith(40);
    SurfaceContour* shown = open({87, 88});
    // The values change only after the dialog is open, so the toggles can pick them up only
    // through on_hijack().
    cleanup()->SetExtraCrossDrive(true);
    // The builder holds a number where the dialog has a toggle: 2 must show as on, and 0 further
    // down as off.
    cleanup()->SetDirectional(2);
    m_cut->GetCleanupOutput()->SetType(1);
    shown->on_hijack();
    EXPECT_TRUE(shown->GetExtraCrossDrive()->ask_value());
    EXPECT_TRUE(shown->GetDirectional()->ask_value());
    EXPECT_EQ(shown->GetOutputType()->ask_value(), 1);
    // The second round goes back to off, which shows that on_hijack() also clears a toggle and
    // does not merely set it.
    cleanup()->SetExtraCrossDrive(false);
    cleanup()->SetDirectional(0);
    m_cut->GetCleanupOutput()->SetType(0);
    shown->on_hijack();
    EXPECT_FALSE(shown->GetExtraCrossDrive()->ask_value());
    EXPECT_FALSE(shown->GetDirectional()->ask_value());
    EXPECT_EQ(shown->GetOutputType()->ask_value(), 0);
}

TEST_F(SurfaceContourLifecycleTest, DeactivatingTheDialogDeactivatesItsFloor)
{
    for (bool floor : {true, false}) {
        driveWith(120);
        // Both branches name the list type because a bare braced list cannot be an operand of the
        // conditional operator.
        SurfaceContour* shown = open(floor ? std::initializer_list<int>{4199} : std::initializer_list<int>{4});
        shown->deactivate();
        // The cast to the object base gives the text the log is compared with; the floor below is
        // described through the same base.
        const std::string dialogArgs = standin::args(static_cast<OM::Object*>(shown));
        std::vector<std::string> deactivated;
        for (const auto& entry : standin::calls("UICOMP::deactivate"))
            deactivated.push_back(entry.args);
        // This must stop the test on a wrong count, since front() and back() need an entry. With a
        // floor, two calls are expected: the dialog's first, then the floor's.
        ASSERT_EQ(deactivated.size(), floor ? 2u : 1u);
        EXPECT_EQ(deactivated.front(), dialogArgs);
        if (floor) {
            EXPECT_EQ(deactivated.back(), standin::args(static_cast<OM::Object*>(shown->GetAutoFloor())));
        }
        // The session goes before the log is cleared, so calls recorded while it closes cannot
        // leak into the next pass.
        m_session.reset();
        standin::reset();
    }
}

TEST_F(SurfaceContourLifecycleTest, ThePartStockOffsetIsBoundToTheCutParameters)
{
    for (int code : {100, 150, 140}) {
        driveWith(code);
        SurfaceContour* shown = open({64});
        InheritableDouble* offset = shown->GetPartStockOffset();
        ASSERT_NE(offset, nullptr);
        EXPECT_EQ(offset->bound_builder(), static_cast<Velkor::JAX_BASE_BUILDER*>(m_cut)) << code;
        EXPECT_EQ(offset->bound_property(), "part_stock_offset") << code;
        m_session.reset();
    }
}

// The list stands left of its edit button.
TEST_F(SurfaceContourLifecycleTest, TheMethodListIsAttachedToItsButton)
{
    driveWith(100);
    SurfaceContour* shown = open({6});
    const Velkor::UIFW_dialog_layout& list = shown->GetDriveMethodEnum()->ask_dialog_layout();
    const Velkor::UIFW_dialog_layout& button = shown->GetDriveMethodEditButton()->ask_dialog_layout();
    EXPECT_EQ(list.Ask(Velkor::Side::Top).mode, Velkor::Attachment::Cleared);
    EXPECT_EQ(list.Ask(Velkor::Side::Left).mode, Velkor::Attachment::Cleared);
    // The link is one-sided: the list's right side names the button as target, while the button's
    // left side stays at its default.
    EXPECT_EQ(list.Ask(Velkor::Side::Right).mode, Velkor::Attachment::Attached);
    EXPECT_EQ(list.Ask(Velkor::Side::Right).target, shown->GetDriveMethodEditButton());
    EXPECT_EQ(button.Ask(Velkor::Side::Top).mode, Velkor::Attachment::Cleared);
    EXPECT_EQ(button.Ask(Velkor::Side::Right).mode, Velkor::Attachment::Cleared);
    EXPECT_EQ(button.Ask(Velkor::Side::Left).mode, Velkor::Attachment::Default);
}

// A row that gains the focus shows the list's status text; one that loses it
// becomes the list's current row, which the row taking the focus is given.
TEST_F(SurfaceContourLifecycleTest, TheFromCurvesRowsTellTheirFocus)
{
    offsetFromCurves(2);
    SurfaceContour* shown = open({4278});
    Velkor::UI::Comp::SectionList* list = shown->GetFromCurves();
    ASSERT_NE(list, nullptr);
    EXPECT_STREQ(OM_ask_string(list, Velkor::UICOMP::statusAttId), "Selected From Curves");
    const std::vector<Velkor::UICOMP_section*> rows = list->AskSections();
    // Two filled sections plus the empty one make three rows, so rows[2] is the empty row.
    ASSERT_EQ(rows.size(), 3u);

    // The host's focus moves first and the notification follows, here and below, because the
    // dialog is told only which row gained or lost the focus.
    frameset::user_focuses(rows[1]);
    shown->focus_notify(rows[1], true);
    ASSERT_FALSE(standin::calls("UIFW_set_status_message").empty());
    EXPECT_EQ(standin::calls("UIFW_set_status_message").back().args, "true, 0, \"Selected From Curves\"");
    ASSERT_FALSE(standin::calls("OM_ask_string").empty());
    EXPECT_EQ(standin::calls("OM_ask_string").back().args, standin::describe(list) + ", \"status\"")
        << "the text the host keeps in the list's status attribute";

    // Clearing may already have happened while opening or on the first focus change, so the test
    // counts from here.
    const std::size_t cleared = standin::count("UICOMP_section::ClearFocusFlags");
    frameset::user_focuses(rows[2]);
    shown->focus_notify(rows[1], false);
    // Current rows count from 1: rows[1] loses the focus, so the list reports 2, and rows[2],
    // which takes the focus, is given that same 2.
    EXPECT_EQ(list->AskCurrentSection(), 2);
    EXPECT_EQ(rows[2]->current_value(), 2);
    EXPECT_EQ(rows[2]->settings().back(), 13);
    EXPECT_EQ(standin::count("UICOMP_section::ClearFocusFlags"), cleared + 1);

    // The focus leaving for a widget outside the list touches no row.
    frameset::user_focuses(nullptr);
    shown->focus_notify(rows[2], false);
    // The row that lost the focus still becomes current, 3 for rows[2], but the clear count stays
    // where it was.
    EXPECT_EQ(list->AskCurrentSection(), 3);
    EXPECT_EQ(standin::count("UICOMP_section::ClearFocusFlags"), cleared + 1);
}

// A pick goes to the focused row while it is empty; the dialog opens on the last row.
TEST_F(SurfaceContourLifecycleTest, TheFromCurvesRowsTakePicksAndTheDefaultFocus)
{
    offsetFromCurves(1);
    SurfaceContour* shown = open({4278});
    const std::vector<Velkor::UICOMP_section*> rows = shown->GetFromCurves()->AskSections();
    ASSERT_EQ(rows.size(), 2u);
    Velkor::OM::tag_t candidate = 0x600;
    const std::size_t filled = rows[0]->settings().size();
    frameset::user_focuses(rows[0]);
    shown->filter(rows[0], &candidate);
    // A row that already holds a curve gets no new setting from the pick; the empty row below gets
    // exactly one.
    EXPECT_EQ(rows[0]->settings().size(), filled);
    const std::size_t empty = rows[1]->settings().size();
    frameset::user_focuses(rows[1]);
    EXPECT_TRUE(shown->filter(rows[1], &candidate));
    ASSERT_EQ(rows[1]->settings().size(), empty + 1);
    EXPECT_EQ(rows[1]->settings().back(), 13);

    EXPECT_EQ(shown->ask_default_focus(), rows[1]);
    m_session.reset();
    open({4});
    // This dialog is opened without the curve list, so the question must go on to the base class,
    // which answers null here.
    const std::size_t asked = standin::count("UICOMP::ask_default_focus");
    EXPECT_EQ(dialog()->ask_default_focus(), nullptr);
    EXPECT_EQ(standin::count("UICOMP::ask_default_focus"), asked + 1);
}

// The reference tool serves a flow cut of several passes with the true reference tool.
TEST_F(SurfaceContourLifecycleTest, TheReferenceToolShowsForAFlowCutWithTheTrueReferenceTool)
{
    // Only the first case shows the tool. Each of the others changes one condition from it: the
    // flow type, the true reference tool or the operation class.
    const struct {
        const char* paramClass;
        int flowType;
        bool trueTool;
        bool shown;
    } cases[] = {
        {"Velkor::SCOPR", 2, true, true},   {"Velkor::SCOPR", 1, true, false}, {"Velkor::SCOPR", 0, true, false},
        {"Velkor::SCOPR", 2, false, false}, {"Velkor::OPR", 2, true, false},
    };
    for (const auto& c : cases) {
        // The reset stands ahead of the setup so that it cannot wipe what this pass sets.
        ResetProcessWideValues();
        useOperation(c.paramClass);
        contora::set_true_reference_tool(c.trueTool);
        m_contour->GetFlowBuilder()->SetProperty("flow_offset_mode", c.flowType);
        SurfaceContour* shown = open({2026});
        shown->UpdateDialog();
        ASSERT_NE(shown->GetReferenceTool(), nullptr);
        EXPECT_EQ(shown->GetReferenceTool()->is_visible(), c.shown) << c.paramClass << " " << c.flowType << " " << c.trueTool;
        m_session.reset();
    }
    // The flag is set through a free function and not through the session, and the last case
    // leaves it true, so it is put back for later tests.
    contora::set_true_reference_tool(false);
}

// With the IPW usage 1 the operation merges and skips nothing.
TEST_F(SurfaceContourLifecycleTest, TheIpwUsageHidesWhatMergesAndSkips)
{
    // Usage 1 hides the first four widgets for both methods. The fifth also depends on the method:
    // it stays for 100 and goes for 130.
    const struct {
        int code;
        int usage;
        // merge distance, minimum cut length, minimize non cutting, apply to last pass, minimum material
        std::vector<bool> shown;
    } cases[] = {
        {100, 0, {true, true, true, true, true}},
        {100, 1, {false, false, false, false, true}},
        {130, 2, {true, true, true, true, true}},
        {130, 1, {false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        driveWith(c.code);
        m_cut->SetProperty("ipw_geometry_usage", c.usage);
        SurfaceContour* shown = open({4080, 4111, 203, 204, 4171, 4149});
        shown->UpdateDialog();
        std::vector<bool> visible;
        // The order must match the flags in the table, as the two vectors are compared whole. The
        // casts give the braced list one element type, and a null widget counts as hidden.
        for (const Velkor::UICOMP* widget :
             {static_cast<const Velkor::UICOMP*>(shown->GetMergeDistance()),
              static_cast<const Velkor::UICOMP*>(shown->GetMinCutLength()),
              static_cast<const Velkor::UICOMP*>(shown->GetMinimizeNonCut()),
              static_cast<const Velkor::UICOMP*>(shown->GetApplyLastPass()),
              static_cast<const Velkor::UICOMP*>(shown->GetMinimumThickness())})
            visible.push_back(widget && widget->is_visible());
        EXPECT_EQ(visible, c.shown) << c.code << " " << c.usage;
        m_session.reset();
    }
}

// The pocket direction's picture follows the drive method's cut pattern.
TEST_F(SurfaceContourLifecycleTest, ThePocketDirectionPictureFollowsTheCutPattern)
{
    // The first two rows differ only in item 84: cut direction 2 adds "conv" to the key only when
    // that item is in the dialog. Patterns 12 and 14 give "radial", 16 and 18 give "arcs", and
    // these keys carry no "conv" even with direction 2. The final digit is the toggle's value.
    const struct {
        int type;
        int pattern;
        int cutDirection;
        bool withCutDirection; // item 84 in the list
        int value;
        const char* key;
    } cases[] = {
        {100, 4, 2, true, 1, "cd_pocket_direction_conv_1"},
        {100, 4, 2, false, 1, "cd_pocket_direction_1"},
        {100, 4, 1, true, 0, "cd_pocket_direction_0"},
        {100, 12, 1, true, 0, "cd_pocket_direction_radial_0"},
        {100, 16, 1, true, 1, "cd_pocket_direction_arcs_1"},
        {40, 14, 1, true, 1, "cd_pocket_direction_radial_1"},
        {40, 18, 2, true, 0, "cd_pocket_direction_arcs_0"},
        {40, 4, 2, true, 0, "cd_pocket_direction_conv_0"},
    };
    for (const auto& c : cases) {
        driveWith(c.type);
        // Both builders get the pattern, so the case holds whichever panel the drive method
        // selects below.
        areaMilling()->GetCutPatternBuilder()->SetCutPattern(c.pattern);
        m_contour->GetDmBndBuilder()->GetCutPatternBuilder()->SetCutPattern(c.pattern);
        m_contour->SetCutDirType(c.cutDirection);
        SurfaceContour* shown = c.withCutDirection ? open({21, 103, 84}) : open({21, 103});
        // The two panels are different classes, so both are cast to their shared base to give the
        // conditional one type.
        PocketDirectionCi* panel = c.type == 100 ? static_cast<PocketDirectionCi*>(shown->GetAreaPocketDirection())
                                                 : static_cast<PocketDirectionCi*>(shown->GetBoundaryPocketDirection());
        ASSERT_NE(panel, nullptr);
        panel->GetPocketDirectionComp()->set_value(c.value);
        EXPECT_STREQ(shown->AskImageForActiveChild(panel), c.key) << c.type << " " << c.pattern;
        m_session.reset();
    }
}

// Contour profile has pictures of its own for the holder check; the
// collision check shows its state.
TEST_F(SurfaceContourLifecycleTest, TheHolderAndCollisionTogglesShowTheirPictures)
{
    // Method 120 puts "cp" into the holder key and 100 does not, while the collision key has the
    // same form for both. The last digit is 1 for on and 0 for off.
    const struct {
        int type;
        bool on;
        const char* holder;
        const char* collision;
    } cases[] = {
        {120, true, "cd_use_tool_holder_cp_1", "cd_collision_check_1"},
        {120, false, "cd_use_tool_holder_cp_0", "cd_collision_check_0"},
        {100, true, "cd_use_tool_holder_1", "cd_collision_check_1"},
    };
    for (const auto& c : cases) {
        driveWith(c.type);
        SurfaceContour* shown = open({4121, 4131});
        ASSERT_NE(shown->GetUseHolder(), nullptr);
        ASSERT_NE(shown->GetCheckCollision(), nullptr);
        // The toggles are set after opening, so the keys must come from the widgets' present
        // values.
        shown->GetUseHolder()->set_value(c.on);
        shown->GetCheckCollision()->set_value(c.on);
        EXPECT_STREQ(shown->AskImageForActiveChild(shown->GetUseHolder()), c.holder) << c.type << " " << c.on;
        EXPECT_STREQ(shown->AskImageForActiveChild(shown->GetCheckCollision()), c.collision) << c.type << " " << c.on;
        m_session.reset();
    }
}

} // namespace Velkor::CamUI
