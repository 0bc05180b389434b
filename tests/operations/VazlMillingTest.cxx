/*
 * Opens the variable-axis Z-level milling dialog and checks its tool tilt panel: which fields it
 * places and shows, what reaches the tilt builder and which picture goes with the field in use.
 * SetUp makes the operation and takes the tilt builder out of its cut parameters. A test puts its
 * starting values straight into that builder, opens the dialog, and then acts through the widgets.
 * The values must be there first, because the panel takes them up as it opens. Tests that open the
 * dialog repeatedly reset the session before they change the held values, so these writes do not
 * meet an open panel.
 */
#include "operations/PlanarFamilyFixture.hxx"
#include "OracleProbe.hxx"
#include "Probes.hxx"

#include <string>
#include <vector>

#include "artisan/PlanarOperationBuilder.hxx"
#include "artisan/ToolAxisBuilders.hxx"
#include "blocks/Selection.hxx"
#include "blocks/Selectors.hxx"
#include "drive/CamUI_ToolAxisTilt.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_PictureCi.hxx"
#include "kernos/Registry.hxx"
#include "operations/CamUI_VazlMilling.hxx"

namespace Velkor::CamUI {

// Variable-axis Z-level milling with its tool tilt panel at item 4228, under
// a picture so that the dialog shows the picture of the field in focus.
class VazlMillingTest : public PlanarFamilyTest {
protected:
    // The base fixture is set up first, since useOperation belongs to it.
    void SetUp() override
    {
        PlanarFamilyTest::SetUp();
        m_planar = useOperation<CamBuilder::PlanarOperationBuilder>("Velkor::PMOP_zl",
                                                                   "Velkor::CamBuilder::PlanarOperationBuilder",
                                                                   "Variable-axis Z-Level");
        // The builder's own mill cut parameters are also set as its cut parameters, so the tilt
        // builder taken in the next step belongs to the object set here.
        m_planar->SetCutParameters(m_planar->GetMillCutParameters());
        m_tilt = m_planar->GetMillCutParameters()->GetToolAxisTilt();
    }

    // These writes bypass the widgets and their limits, so a test can hold a type the panel does
    // not offer, such as 6. Call it before openVazl, as the panel adjusts what it shows while
    // opening.
    void holdTilt(int direction, int angleType, double angle)
    {
        m_tilt->SetProperty("type", direction);
        m_tilt->SetProperty("tilt_angle_type", angleType);
        m_tilt->SetProperty("angle", angle);
    }

    // The list stays in the fixture after the call, and a later call replaces it. Item 4228 is the
    // tilt panel; its label is empty, and so is its title in the cutting parameters.
    VazlMilling* openVazl()
    {
        m_list = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{
            {1010, "Tool Axis Control"}, {1020, ""}, {4228, ""}, {4131, ""}, {4117, ""}, {1015, ""}, {1011, ""}});
        return openAs<VazlMilling>(*m_list, "Velkor::CamUI::VazlMilling");
    }

    // The cast is unchecked and needs an open dialog. Ask again after each opening, because
    // resetting the session ends the dialog the panel belonged to.
    ToolAxisTilt* panel() const { return static_cast<VazlMilling*>(m_session->dialog())->GetToolAxisTilt(); }

    // The user gives `widget` the value `text` and the host delivers the change.
    void userSets(UICOMP* widget, const std::string& text)
    {
        ASSERT_NE(widget, nullptr);
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
        m_session->deliver(widget);
    }

    // The picture the dialog shows beside its items.
    std::string picture() const
    {
        // The tree is searched with a stack of node pointers instead of recursion, and the first
        // picture component found ends the search. The pointers refer to the session's tree and
        // are used only within this call.
        std::vector<const frameset::Node*> open;
        for (const frameset::Node& node : m_session->tree().tree())
            open.push_back(&node);
        while (!open.empty()) {
            const frameset::Node* node = open.back();
            open.pop_back();
            if (OM::registry::is_a(node->component, "Velkor::CamUI::PictureCi"))
                return static_cast<PictureCi*>(node->component)->GetImage();
            for (const frameset::Node& child : node->children)
                open.push_back(&child);
        }
        // A readable text in place of an empty result makes a missing picture easy to spot in a
        // failed comparison.
        return "(no picture)";
    }

    CamBuilder::PlanarOperationBuilder* m_planar = nullptr;
    CamBuilder::ToolAxisTiltBuilder* m_tilt = nullptr;
    std::unique_ptr<ItemList> m_list;
};

TEST_F(VazlMillingTest, Item4228PlacesTheTiltPanelWithItsSixFieldsInOrder)
{
    holdTilt(9, 1, 10.0);
    VazlMilling* dialog = openVazl();
    EXPECT_EQ(dialog->GetComponentCount(4228), 1);
    EXPECT_EQ(dialog->GetComponentCount(4117), 1);
    ToolAxisTilt* tilt = panel();
    ASSERT_NE(tilt, nullptr);
    // The panel counts six items, the same number as the labels collected below.
    EXPECT_EQ(tilt->ask_num_dialog_items(), 6);
    std::vector<std::string> labels;
    // The lambda calls itself for the children, which needs a named std::function captured by
    // reference. A node comes before its children, so the labels follow the order of the tree.
    std::function<void(const std::vector<frameset::Node>&)> walk = [&](const std::vector<frameset::Node>& nodes) {
        for (const frameset::Node& node : nodes) {
            // The panel counts as inside itself here, so it is left out by the second test;
            // otherwise its own label would come among those of its fields.
            if (IsWidgetOrInside(node.component, tilt) && node.component != tilt)
                labels.push_back(node.component->ask_label());
            walk(node.children);
        }
    };
    walk(m_session->tree().tree());
    // "Curve" is listed although direction 9 hides it: the tree contains placed fields whether
    // they are visible or not.
    EXPECT_EQ(labels, (std::vector<std::string>{"Tool Tilt Direction", "Point", "Curve", "Tilt Angle", "##02Degrees",
                                                "Maximum Wall Height"}));
    // Only the directions the host defines are offered.
    EXPECT_EQ(frameset::offered_choices(tilt->GetDirection(), 40),
              "0 \"None\", 7 \"Away from part\", 9 \"Away from point\", 10 \"Toward point\", 13 \"Away from "
              "curve(s)\", 14 \"Toward curve(s)\"");
    EXPECT_EQ(tilt->GetDirection()->bound_property(), "type");
    EXPECT_EQ(tilt->GetAngleType()->bound_property(), "tilt_angle_type");
    EXPECT_EQ(tilt->GetDegrees()->bound_property(), "angle");
    EXPECT_EQ(tilt->GetMaxWallHeight()->bound_property(), "max_wall_height");
    EXPECT_EQ(tilt->GetPoint()->bound_property(), "point");
    EXPECT_EQ(tilt->GetCurve()->bound_property(), "curve");
    // The panel leaves the builder to its widgets.
    EXPECT_EQ(tilt->GetCompBuilder(), nullptr);
}

// What each direction shows: point, curve, tilt angle, wall height, degrees.
TEST_F(VazlMillingTest, TheTiltDirectionAndTheAngleChoiceDecideWhatIsShown)
{
    struct Case {
        int direction;
        int angleType;
        bool point, curve, angle, height, degrees;
    };
    // Directions 9 and 10 show the point, 13 and 14 the curve. The angle choice and the wall
    // height appear for each direction but 0. Degrees also need angle type 1, so {7, 1} shows them
    // and {7, 0} does not, while {0, 1} shows nothing at all.
    const Case cases[] = {
        {0, 1, false, false, false, false, false}, {7, 0, false, false, true, true, false},
        {7, 1, false, false, true, true, true},    {9, 1, true, false, true, true, true},
        {10, 0, true, false, true, true, false},   {13, 1, false, true, true, true, true},
        {14, 0, false, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("direction " + std::to_string(c.direction) + ", angle type " + std::to_string(c.angleType));
        m_session.reset();
        // The angle must not be zero here: a specified angle of zero opens as "Automatic", which
        // would hide the degrees where the table expects them.
        holdTilt(c.direction, c.angleType, 15.0);
        openVazl();
        ToolAxisTilt* tilt = panel();
        EXPECT_EQ(tilt->GetPoint()->is_visible(), c.point);
        EXPECT_EQ(tilt->GetCurve()->is_visible(), c.curve);
        EXPECT_EQ(tilt->GetAngleType()->is_visible(), c.angle);
        EXPECT_EQ(tilt->GetMaxWallHeight()->is_visible(), c.height);
        EXPECT_EQ(tilt->GetDegrees()->is_visible(), c.degrees);
    }
}

// A specified angle of zero is no angle: the panel shows "Automatic", and
// the builder keeps the type it holds through Cancel and OK until the user
// picks one.
// "Automatic" for a specified angle of no size is the list's initial value:
// shown anew, it shows "Specify", and the host's check finds "Automatic" then.
TEST_F(VazlMillingTest, TheHostsCheckTakesAutomaticForAnAngleOfNoSizeOnlyAsThePanelOpens)
{
    holdTilt(7, 1, 0.0);
    openVazl();
    Velkor::UICOMP_enum* angleType = panel()->GetAngleType();
    // In this list 0 is "Automatic" and 1 is "Specify". The builder holds 1, but its angle of 0.0
    // makes the panel open with 0.
    EXPECT_EQ(angleType->ask_value(), 0);
    // A refresh takes the value from the builder, which still holds 1, so the initial "Automatic"
    // is lost.
    panel()->refresh_dialog();
    EXPECT_EQ(angleType->ask_value(), 1);
    // The list is put back to 0 without a write, so it now differs from the 1 in the builder. The
    // same difference was accepted at opening, but here the check reports one finding.
    show_unwritten(angleType, 0);
    EXPECT_EQ(found_now(panel()).size(), 1u);
}

TEST_F(VazlMillingTest, ASpecifiedAngleOfZeroOpensAsAutomaticWithoutWritingIt)
{
    struct Case {
        int angleType;
        double angle;
        int shown;
    };
    // An angle of 1e-11 counts as zero, and -2.0 counts as an angle, so size matters and not sign.
    // With type 0 the angle plays no part: 5.0 still shows "Automatic".
    for (const Case& c : {Case{1, 0.0, 0}, Case{1, 1e-11, 0}, Case{1, 2.0, 1}, Case{1, -2.0, 1}, Case{0, 5.0, 0}}) {
        // Both ways of closing are tried, because OK could write the shown 0 over the held 1 just
        // as opening could.
        for (const bool ok : {false, true}) {
            SCOPED_TRACE(std::to_string(c.angleType) + " " + std::to_string(c.angle) + (ok ? " OK" : " Cancel"));
            m_session.reset();
            holdTilt(7, c.angleType, c.angle);
            // The count is taken after the values are held and before the dialog opens, so a later
            // increase can only come from the dialog.
            const std::size_t written = bound_writes("tilt_angle_type");
            openVazl();
            EXPECT_EQ(panel()->GetAngleType()->ask_value(), c.shown);
            EXPECT_EQ(panel()->GetDegrees()->is_visible(), c.shown == 1);
            EXPECT_EQ(bound_writes("tilt_angle_type"), written) << "opening writes nothing";
            if (ok) {
                EXPECT_TRUE(m_session->ok());
            } else {
                m_session->cancel();
            }
            EXPECT_EQ(std::get<int>(m_tilt->GetProperty("tilt_angle_type")), c.angleType);
            EXPECT_EQ(bound_writes("tilt_angle_type"), written);
        }
    }
    m_session.reset();
    holdTilt(7, 1, 0.0);
    openVazl();
    const std::size_t written = bound_writes("tilt_angle_type");
    userSets(panel()->GetAngleType(), "Specify");
    // The builder held 1 before the pick and holds 1 after it, so its value cannot show that the
    // pick arrived. Only the number of writes can.
    EXPECT_GT(bound_writes("tilt_angle_type"), written) << "a pick writes";
    EXPECT_TRUE(panel()->GetDegrees()->is_visible());
    // This pick changes the held value from 1 to 0, so here the property itself proves the write.
    userSets(panel()->GetAngleType(), "Automatic");
    EXPECT_EQ(std::get<int>(m_tilt->GetProperty("tilt_angle_type")), 0);
}

// A held host tilt type the panel does not offer opens as the first one it
// offers, in the panel and in the builder; an offered one stays.
TEST_F(VazlMillingTest, ATiltTypeThePanelDoesNotOfferOpensAsTheFirstItOffers)
{
    struct Case {
        int held;
        int shown;
    };
    // Types 6, 1 and 12 are missing from the offered 0, 7, 9, 10, 13 and 14, so the panel falls
    // back to 0, the first of them. Types 9 and 14 are offered and stay.
    for (const Case& c : {Case{6, 0}, Case{1, 0}, Case{12, 0}, Case{9, 9}, Case{14, 14}}) {
        SCOPED_TRACE(c.held);
        m_session.reset();
        holdTilt(c.held, 0, 0.0);
        openVazl();
        UICOMP_enum* direction = panel()->GetDirection();
        EXPECT_EQ(direction->ask_value(), c.shown);
        EXPECT_TRUE(direction->offers(direction->ask_value()));
        // Unlike the automatic angle, this correction is written to the builder by opening alone,
        // without a user's change.
        EXPECT_EQ(std::get<int>(m_tilt->GetProperty("type")), c.shown);
    }
}

// The user's changes reach the builder, move the focus where the direction
// needs input, refresh the collision check and show the field's picture.
TEST_F(VazlMillingTest, ChangingTheDirectionInTheDialog)
{
    struct Case {
        const char* choice;
        int direction;
        const char* picture;
        // The widgets exist only once the panel is open, so a case names the field to focus by a
        // function of the panel. Null means that nothing has the focus.
        UICOMP* (*focus)(ToolAxisTilt*);
    };
    // The lambdas state their return type because they return different widget types or null, and
    // all have to fit the one function pointer type.
    const Case cases[] = {
        {"Away from point", 9, "cd_zl_tool_tilt_2", [](ToolAxisTilt* t) -> UICOMP* { return t->GetPoint(); }},
        {"Toward point", 10, "cd_zl_tool_tilt_3", [](ToolAxisTilt* t) -> UICOMP* { return t->GetPoint(); }},
        {"Away from curve(s)", 13, "cd_zl_tool_tilt_4", [](ToolAxisTilt* t) -> UICOMP* { return t->GetCurve(); }},
        {"Toward curve(s)", 14, "cd_zl_tool_tilt_5", [](ToolAxisTilt* t) -> UICOMP* { return t->GetCurve(); }},
        {"Away from part", 7, "cd_zl_tool_tilt_1", [](ToolAxisTilt*) -> UICOMP* { return nullptr; }},
        {"None", 0, "cd_zl_tool_tilt_0", [](ToolAxisTilt*) -> UICOMP* { return nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        m_session.reset();
        standin::reset();
        // The held direction must differ from the picked one, or the pick would be no change. It
        // is 7, except in the case that picks 7, which starts from 9.
        holdTilt(c.direction == 7 ? 9 : 7, 0, 0.0);
        VazlMilling* dialog = openVazl();
        ToolAxisTilt* tilt = panel();
        userSets(tilt->GetDirection(), c.choice);
        EXPECT_EQ(std::get<int>(m_tilt->GetProperty("type")), c.direction);
        EXPECT_EQ(UIFW_ask_uifw()->focused(), c.focus(tilt));
        // The picture is asked for in three places: the panel, the dialog on behalf of its active
        // child, and the picture component in the tree. All three must agree.
        EXPECT_STREQ(tilt->GetActiveImage(), c.picture);
        EXPECT_STREQ(dialog->AskImageForActiveChild(tilt), c.picture);
        EXPECT_EQ(picture(), c.picture);
        // Without a tilt there is nothing to check collisions of.
        EXPECT_EQ(dialog->GetCheckCollision()->is_sensitive(), c.direction != 0);
    }
}

TEST_F(VazlMillingTest, PicturesOfTheAngleHeightAndDegrees)
{
    holdTilt(7, 0, 0.0);
    VazlMilling* dialog = openVazl();
    ToolAxisTilt* tilt = panel();
    userSets(tilt->GetAngleType(), "Specify");
    EXPECT_EQ(std::get<int>(m_tilt->GetProperty("tilt_angle_type")), 1);
    EXPECT_TRUE(tilt->GetDegrees()->is_visible());
    // The picture's ending follows the list value: 1 for "Specify" here, 0 for "Automatic" at the
    // end of the test.
    EXPECT_STREQ(dialog->AskImageForActiveChild(tilt), "cd_zl_tool_angle_1");
    // The degrees show only since "Specify" was picked, so this entry has to come after it. The
    // text "12" is held as the number 12.0.
    userSets(tilt->GetDegrees(), "12");
    EXPECT_EQ(std::get<double>(m_tilt->GetProperty("angle")), 12.0);
    EXPECT_STREQ(dialog->AskImageForActiveChild(tilt), "cd_zl_tool_angle_degrees");
    userSets(tilt->GetMaxWallHeight(), "40");
    EXPECT_EQ(std::get<double>(m_tilt->GetProperty("max_wall_height")), 40.0);
    EXPECT_EQ(picture(), "cd_zl_max_wall_height");
    userSets(tilt->GetAngleType(), "Automatic");
    EXPECT_FALSE(tilt->GetDegrees()->is_visible());
    EXPECT_STREQ(dialog->AskImageForActiveChild(tilt), "cd_zl_tool_angle_0");
}

// A click into a field shows its picture in the dialog; the point has none.
TEST_F(VazlMillingTest, TheFieldInFocusNamesTheDialogsPicture)
{
    holdTilt(10, 1, 3.0);
    openVazl();
    ToolAxisTilt* tilt = panel();
    // Focusing changes no value, so the picture must follow the focus alone. The angle of 3.0
    // keeps the angle list at "Specify", hence the picture ending in 1 in the last step.
    frameset::user_focuses(tilt->GetMaxWallHeight());
    EXPECT_EQ(picture(), "cd_zl_max_wall_height");
    frameset::user_focuses(tilt->GetDirection());
    EXPECT_EQ(picture(), "cd_zl_tool_tilt_3");
    // The point has no picture of its own, so the one of the direction, focused just before,
    // stays.
    frameset::user_focuses(tilt->GetPoint());
    EXPECT_EQ(picture(), "cd_zl_tool_tilt_3");
    frameset::user_focuses(tilt->GetAngleType());
    EXPECT_EQ(picture(), "cd_zl_tool_angle_1");
}

// The curves the builder holds fill the selection, which picks curves and edges.
TEST_F(VazlMillingTest, TheCurveSelectionHoldsTheBuildersCurves)
{
    holdTilt(13, 0, 0.0);
    // The curves are set before the dialog opens, since the selection is filled from the builder
    // at that time.
    m_tilt->SetCurves({101, 102});
    openVazl();
    UICOMP_selection* curve = panel()->GetCurve();
    EXPECT_EQ(curve->selected_tags(), (std::vector<OM::tag_t>{101, 102}));
    EXPECT_TRUE(curve->ask_many());
    EXPECT_EQ(curve->block_id(), "select_curve");
    EXPECT_STREQ(curve->ask_cue(), "Select Curve");
    EXPECT_EQ(standin::count("SEL_enable_all_wires_and_edges"), 1u);
}

// Each change of the curve selection hands what it holds to the tilt builder,
// which the panel was made on; the dialog's own reaction goes on.
TEST_F(VazlMillingTest, ThePickedCurvesGoToTheTiltBuilder)
{
    holdTilt(14, 0, 0.0);
    m_tilt->SetCurves({101});
    openVazl();
    UICOMP_selection* curve = panel()->GetCurve();
    // No separate delivery follows: the pick itself carries the selection to the builder. It adds
    // 102 behind 101, and the unpick below leaves 102 alone.
    ASSERT_TRUE(curve->user_pick_object(102));
    EXPECT_EQ(m_tilt->curves(), (std::vector<OM::tag_t>{101, 102}));
    ASSERT_TRUE(curve->user_unpick_object(101));
    EXPECT_EQ(m_tilt->curves(), (std::vector<OM::tag_t>{102}));
    const std::vector<standin::LogEntry> handed = standin::calls("ToolAxisTiltBuilder::UpdateSelection");
    // One pick and one unpick give exactly two updates, so opening with a held curve must not
    // cause another.
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[1].args, standin::args(m_tilt, 1));
}

TEST_F(VazlMillingTest, BuilderHelpAndTheToolAxisPageOfTheCuttingParameters)
{
    VazlMilling* dialog = openVazl();
    EXPECT_STREQ(dialog->ask_help_context(), "UI_CAMVAR_AXIS_ZL_OPERATION");
    // The cutting dialog is opened inside the callback so that seeSubDialog can record its codes,
    // titles and help context.
    SubDialogSeen cutting = seeSubDialog([&] { dialog->CuttingDialog(); });
    EXPECT_EQ(cutting.helpContext, "UI_CAM_PMZL_CUTTING");
    // std::search looks for one unbroken run, so these codes must stand side by side in this
    // order. Items of other pages may come before or after them.
    const std::vector<int> toolAxisPage = {1010, 1020, 1017, 4228, 4131, 1018, 1015, 1011};
    EXPECT_NE(std::search(cutting.codes.begin(), cutting.codes.end(), toolAxisPage.begin(), toolAxisPage.end()),
              cutting.codes.end());
    EXPECT_EQ(cutting.titleOf(4228), "");
}

} // namespace Velkor::CamUI
