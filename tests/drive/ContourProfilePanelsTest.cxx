/*
 * Plays the user on the start, end, stock, display and wall-bottom panels of the surface-contour
 * dialog and checks the result in the widgets, the builder and the log of host calls. A test first
 * puts the operation on contour profile with followWalls, then gives the builder its starting
 * values, opens the five items with openAll, and only then sets widgets or clicks buttons, because
 * the panels are expected to open on what the builder already holds. Builder, operation, session
 * and host log are shared with the base fixture. The log and the journal grow within a test, so
 * checks inside loops compare against a count or position taken just before the action.
 */
#include "drive/SurfaceContourFixture.hxx"

#include <functional>
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "Probes.hxx"
#include "artisan/Inheritable.hxx"
#include "blocks/Directions.hxx"
#include "blocks/Selectors.hxx"
#include "contora/ContourProfileDrive.hxx"
#include "drive/CamUI_DmCmDisplayPreviewCi.hxx"
#include "drive/CamUI_DmCmEndCutCi.hxx"
#include "drive/CamUI_DmCmFloorWallStockCi.hxx"
#include "drive/CamUI_DmCmFollowWallBottomCi.hxx"
#include "drive/CamUI_DmCmStartCutCi.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "kernos/Error.hxx"
#include "machina/Turning.hxx"
#include "navis/ScopDialogs.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

// The six widgets of the start or the end panel.
struct CutEndPanel {
    // Plain pointers to widgets that belong to the panel: the struct frees nothing and is cheap to
    // return by value.
    UICOMP_enum* pointOption;
    UICOMP_button* select;
    UICOMP_enum* extend;
    InheritableDouble* value;
    UICOMP_enum* toolAxis;
    UICOMP_vector* vector;

    // A template, because it only needs the six getters and so serves the start panel and the end
    // panel alike without a common base class.
    template <class Panel>
    static CutEndPanel Of(Panel* panel)
    {
        // The braces fill the fields by position. pointOption, extend and toolAxis have the same
        // type, so swapping two of them would still compile and make the tests check the wrong
        // widget.
        return {panel->GetPointOptionComp(), panel->GetSelectButton(), panel->GetExtendComp(),
                panel->GetValueComp(),       panel->GetToolAxisComp(), panel->GetVectorComp()};
    }
    // Gives the widgets as their common base, so a loop can treat them alike and still pick one
    // out by comparing pointers, as the visibility test does with the vector.
    std::vector<UICOMP*> All() const { return {pointOption, select, extend, value, toolAxis, vector}; }
};

// The text of the last host call of that name, or "".
std::string last_contour_call_args(const char* call)
{
    // A call that was not made gives an empty text, so a comparison with expected arguments fails
    // normally instead of reading the last element of an empty list.
    const auto calls = standin::calls(call);
    return calls.empty() ? std::string() : calls.back().args;
}

} // namespace

// Adds the contour-profile set-up and short ways to the builder and the panels. The getters look
// everything up at each call, so after a reopening they give the widgets of the dialog then
// current.
class ContourProfilePanelsTest : public SurfaceContourTest {
protected:
    // The operation follows its walls (contour profile), with its drive-method object or without.
    DPMCM* followWalls(bool withObject = true)
    {
        // The type is set twice, on the builder and on the host's operation parameters. Both must
        // say 120, or the dialog and the host would disagree about the drive method.
        m_contour->SetDriveMethodType(120);
        // The cast is unchecked and relies on type 120 giving a DPMCM. Tests that pass false must
        // not use the result without a null check.
        return static_cast<DPMCM*>(contora::set_drive_method(m_param, 120, withObject));
    }
    CamBuilder::DmCmBuilder* contour() const { return m_contour->GetDmCmBuilder(); }
    // The item codes stand for start (121), end (123), stock (124), display (127) and wall bottom
    // (128), as the table of the first test pairs them.
    SurfaceContour* openAll() { return open({121, 123, 124, 127, 128}); }
    CutEndPanel start() const { return CutEndPanel::Of(dialog()->GetContourStart()); }
    CutEndPanel end() const { return CutEndPanel::Of(dialog()->GetContourEnd()); }
};

// Checks the layout: one component at each item code, the number of dialog items under it, and the
// labels and choices the other tests rely on when they set a widget by text.
TEST_F(ContourProfilePanelsTest, EachPanelIsPlacedAtItsItemWithItsWidgetsAsItems)
{
    followWalls();
    openAll();
    const struct {
        int code;
        UICOMP* panel;
        // Counts the items placed in the panel, not the widgets it makes: the display panel makes
        // two buttons but counts 1.
        int items;
    } cases[] = {
        {121, dialog()->GetContourStart(), 6},   {123, dialog()->GetContourEnd(), 6},
        {124, dialog()->GetContourStock(), 3},   {127, dialog()->GetContourDisplay(), 1},
        {128, dialog()->GetContourWallBottom(), 2},
    };
    for (const auto& c : cases) {
        // Stops the test on a missing panel, since the lines below call through the pointer.
        ASSERT_NE(c.panel, nullptr) << c.code;
        EXPECT_EQ(dialog()->GetComponentCount(c.code), 1) << c.code;
        EXPECT_EQ(c.panel->ask_num_dialog_items(), c.items) << c.code;
    }
    // "Preview Path" is made, but only "Display Start and End" is placed.
    EXPECT_NE(reachable("Display Start and End"), nullptr);
    // Looking the button up by label finds nothing, while the getter on the next line still
    // returns it. Together they tell a button that was made but not placed from one that was never
    // made.
    EXPECT_EQ(reachable("Preview Path"), nullptr);
    EXPECT_NE(dialog()->GetContourDisplay()->GetPreviewButton(), nullptr);
    // The display panel shows the preview block, without its dynamic part.
    EXPECT_TRUE(dialog()->GetCamPreviewBlock()->is_visible());
    EXPECT_FALSE(dialog()->GetCamPreviewBlock()->AskDynamicValue());
    EXPECT_STREQ(start().extend->ask_label(), "Extend");
    EXPECT_STREQ(start().pointOption->ask_label(), "Start Point Option");
    EXPECT_STREQ(end().pointOption->ask_label(), "End Point Option");
    // The position of a choice is the number the builder stores: 0 for none, 1 for "Specify", 2
    // for "Tool Diameter". The text for none differs between the two ends, so a test choosing it
    // by text must use the one of its own end.
    EXPECT_EQ(end().extend->ask_choices(), (std::vector<std::string>{"##120None", "Specify", "Tool Diameter"}));
    EXPECT_EQ(start().extend->ask_choices().front(), "##121None");
}

// "Extend" starts the value of the new kind from the old value when the
// kind stays, else from 0.5 (a distance) or 50 (percent of the tool).
TEST_F(ContourProfilePanelsTest, ExtendTakesTheValueOfItsKindOrItsDefault)
{
    // Going from 1 holding 3.0 to 2 changes the kind, so the value becomes 50. Going from 1 to 1
    // keeps 3.0. Going from 0 holding 7.0 to 1 gives 0.5: with no extension the held number has no
    // kind and is not carried over.
    const struct {
        bool atEnd;
        int before;
        double held;
        int chosen;
        double value; // what the field and the builder then hold
        const char* label;
    } cases[] = {
        {false, 1, 3.0, 2, 50.0, "Percent"}, {false, 2, 70.0, 1, 0.5, "Distance"},
        {false, 0, 7.0, 1, 0.5, "Distance"}, {false, 0, 7.0, 2, 50.0, "Percent"},
        {false, 1, 3.0, 1, 3.0, "Distance"}, {true, 2, 70.0, 2, 70.0, "Percent"},
        {true, 1, 3.0, 2, 50.0, "Percent"},  {true, 2, 70.0, 1, 0.5, "Distance"},
    };
    followWalls();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " to " + std::to_string(c.chosen) + (c.atEnd ? " at the end" : ""));
        // Start and end have separate value builders; the one picked here must match the option
        // set below and the panel read after opening.
        CamBuilder::InheritableDoubleBuilder* held =
            c.atEnd ? contour()->GetEndExtDistSpecValueBuilder() : contour()->GetStartExtDistSpecValueBuilder();
        // Set before opening, so that the label check before the user's action shows the panel
        // took its kind from the builder.
        if (c.atEnd)
            contour()->SetEndExtOption(c.before);
        else
            contour()->SetStartExtOption(c.before);
        held->SetValue(c.held);
        openAll();
        const CutEndPanel panel = c.atEnd ? end() : start();
        // Only option 2 is labelled as a percentage. Option 0 also reads "Distance", although no
        // extension is in force then.
        EXPECT_STREQ(panel.value->GetDoubleValue()->ask_label(), c.before == 2 ? "Percent" : "Distance");
        user_sets(panel.extend, std::to_string(c.chosen));
        EXPECT_EQ(c.atEnd ? contour()->GetEndExtOption() : contour()->GetStartExtOption(), c.chosen);
        EXPECT_DOUBLE_EQ(held->GetValue(), c.value);
        EXPECT_DOUBLE_EQ(panel.value->GetDoubleValue()->ask_value(), c.value);
        EXPECT_STREQ(panel.value->GetDoubleValue()->ask_label(), c.label);
        EXPECT_TRUE(panel.value->is_visible());
    }
    // One journal entry for each choice made by the user: five rows act on the start (operation 1)
    // and three on the end (operation 2). The row from 1 to 1 counts too, while the direct builder
    // calls of the set-up add nothing.
    EXPECT_EQ(journal_log::journal("CAM.DmCmBuilder 1").size(), 5u);
    EXPECT_EQ(journal_log::journal("CAM.DmCmBuilder 2").size(), 3u);
}

// Choosing none only hides the field. The 3.0 stays in the builder, so a hidden value must not be
// taken to mean a value of zero.
TEST_F(ContourProfilePanelsTest, NoExtensionHidesTheValueAndLeavesTheBuildersValue)
{
    followWalls();
    contour()->SetStartExtOption(1);
    contour()->GetStartExtDistSpecValueBuilder()->SetValue(3.0);
    openAll();
    EXPECT_TRUE(start().value->is_visible());
    user_sets(start().extend, "##121None");
    EXPECT_EQ(contour()->GetStartExtOption(), 0);
    EXPECT_FALSE(start().value->is_visible());
    EXPECT_DOUBLE_EQ(contour()->GetStartExtDistSpecValueBuilder()->GetValue(), 3.0);
}

// An extension applies to the first wall region only: with more, an
// information says so. The drive method builds its wall list when it has
// none (or an empty one); an extension of 0 needs no word.
TEST_F(ContourProfilePanelsTest, AnExtensionTellsOfMultipleWallRegions)
{
    // The rows combine the three conditions for the message: a drive-method object, an extension
    // other than 0, and more than one wall region. Only the first row meets them all.
    const struct {
        const char* why;
        int regions; // -1: building makes no list
        int before;  // the extension before: from a distance of 0 to a distance of 0
        bool processor;
        bool told;
    } cases[] = {
        {"two regions", 2, 0, true, true},         {"one region", 1, 0, true, false},
        {"no walls", 0, 0, true, false},           {"no list even built", -1, 0, true, false},
        {"an extension of 0", 2, 1, true, false},  {"no drive-method object", 2, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        DPMCM* walls = followWalls(c.processor);
        // A count of -1 leaves the drive method without any list, while 0 gives it a list with no
        // regions. The null check covers the row without a drive-method object.
        if (walls && c.regions >= 0) {
            DPMCM_wall_list_s list;
            list.regions.resize(static_cast<std::size_t>(c.regions), {OM_ask_object_tag(m_param)});
            walls->SetGeometryWalls(list);
        }
        contour()->SetStartExtOption(c.before);
        // With 0 before, choosing 1 replaces this 0.0 by the default 0.5, a real extension. With 1
        // before, the kind stays and so does 0.0, which is how the table gets its extension of 0.
        contour()->GetStartExtDistSpecValueBuilder()->SetValue(0.0);
        openAll();
        // Counts are taken after opening and before the choice, so neither earlier rows nor the
        // opening of the dialog weigh on the differences below.
        const std::size_t told = standin::count("mtInformationDialog");
        const std::size_t built = standin::count("DPMCM_build_geom_lists");
        const std::size_t asked = standin::count("DPMCM_ask_pure_wall_list");
        user_sets(start().extend, "1");
        EXPECT_EQ(standin::count("mtInformationDialog"), told + (c.told ? 1 : 0));
        if (c.told) {
            EXPECT_EQ(last_contour_call_args("mtInformationDialog"),
                      "\"Multiple Wall Regions\", \"Multiple Wall Regions have been encountered.\nBeginning "
                      "extension will only be applied to the first region.\", 1, 0");
            EXPECT_EQ(last_contour_call_args("DPMCM_ask_wall_regions"), "true, 99");
            // The list is there now: a second extension does not build it again.
            user_sets(start().extend, "2");
            // Over both choices the lists are built once, but the message comes each time: the
            // list is kept, the telling is not remembered.
            EXPECT_EQ(standin::count("DPMCM_build_geom_lists"), built + 1);
            EXPECT_EQ(standin::count("mtInformationDialog"), told + 2);
        }
        // Without an object there is nothing to ask, and with an extension of 0 the walls do not
        // matter, so in both cases the wall list must not even be requested.
        if (!c.processor || c.before == 1) {
            EXPECT_EQ(standin::count("DPMCM_ask_pure_wall_list"), asked) << "nothing asked of the drive method";
        }
    }
}

// The error code decides. An error with a code leaves the panel's handler as an exception; one
// with code 0 is swallowed and the user's choice still reaches the builder.
TEST_F(ContourProfilePanelsTest, AHostErrorFindingTheWallsGoesOnUnlessItHasNoCode)
{
    followWalls();
    openAll();
    contora::script_error("DPMCM_build_geom_lists", 3520013);
    EXPECT_THROW(user_sets(start().extend, "1"), Error::Exception);
    contora::script_error("DPMCM_build_geom_lists", 0);
    EXPECT_NO_THROW(user_sets(start().extend, "2"));
    EXPECT_EQ(contour()->GetStartExtOption(), 2);
}

// Off contour profile, every widget of the start, end, wall-bottom and
// display panels hides; the stock panel is not the drive method's.
TEST_F(ContourProfilePanelsTest, ThePanelsShowOnlyOnContourProfile)
{
    // Each row brings the operation into a state; the same builder values are then set for all
    // rows, so differences in visibility come from the drive method or the operation class alone.
    const struct {
        const char* why;
        std::function<void()> setUp;
        bool shown;
    } cases[] = {
        {"contour profile", [this] { followWalls(); }, true},
        {"contour profile without a drive-method object", [this] { followWalls(false); }, true},
        {"area milling",
         [this] {
             m_contour->SetDriveMethodType(100);
             contora::set_drive_method(m_param, 100, true);
         },
         false},
        {"not a surface-contour operation",
         [this] {
             // The operation is replaced before followWalls runs, so that the drive method is set
             // on the new operation. Contour profile alone is then not enough to show the panels.
             useOperation("Velkor::OPR");
             followWalls();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        c.setUp();
        // The values make the two ends complementary. The start has a user-defined point and an
        // extension but no guide, so only its vector hides. The end has a guide but neither of the
        // others, so its selection button and value hide. Each conditional widget is thus seen
        // both shown and hidden on contour profile.
        contour()->SetProperty("dm_cm_start_cut_radio", 0);
        contour()->SetStartExtOption(1);
        contour()->SetProperty("dm_cm_end_cut_tool_axis_guide_vector", 1);
        contour()->SetProperty("dm_cm_floor_wall_stock_same", 0);
        contour()->SetFollowWallBottom(true);
        openAll();
        for (UICOMP* widget : start().All())
            EXPECT_EQ(widget->is_visible(), c.shown && widget != start().vector) << widget->ask_label();
        for (UICOMP* widget : end().All())
            EXPECT_EQ(widget->is_visible(),
                      c.shown && widget != end().select && widget != end().value)
                << widget->ask_label();
        // The casts are needed because the braced list must have one element type. The offset can
        // show here only because following the wall bottom was switched on above.
        for (UICOMP* widget : {static_cast<UICOMP*>(dialog()->GetContourWallBottom()->GetFollowComp()),
                               static_cast<UICOMP*>(dialog()->GetContourWallBottom()->GetOffsetComp()),
                               static_cast<UICOMP*>(dialog()->GetContourDisplay()->GetDisplayButton()),
                               static_cast<UICOMP*>(dialog()->GetContourDisplay()->GetPreviewButton())})
            EXPECT_EQ(widget->is_visible(), c.shown) << widget->ask_label();
        // Expected in every row, including those off contour profile. The floor stock shows
        // because the set-up gave the floor its own stock.
        EXPECT_TRUE(dialog()->GetContourStock()->GetWallStockComp()->is_visible());
        EXPECT_TRUE(dialog()->GetContourStock()->GetFloorStockComp()->is_visible());
    }
}

// Goes from a user-defined point to an automatic one and back, and checks that the stored face and
// point are dropped on the way, not merely hidden.
TEST_F(ContourProfilePanelsTest, AnAutomaticPointClearsTheReferenceAndHidesItsSelection)
{
    followWalls();
    contour()->SetProperty("dm_cm_end_cut_radio", 0);
    // Any nonzero tag will do, so the operation's own is used; without one, the zeros expected
    // later would prove nothing.
    contour()->SetEndCutFace(OM_ask_object_tag(m_param));
    contour()->SetEndReference({OM_ask_object_tag(m_param), OM_ask_object_tag(m_param)});
    openAll();
    EXPECT_TRUE(end().select->is_visible());
    user_sets(end().pointOption, "Automatic");
    EXPECT_EQ(contour()->GetEndPointOption(), 1);
    EXPECT_FALSE(end().select->is_visible());
    EXPECT_EQ(contour()->GetEndCutFace(), 0u);
    EXPECT_EQ(contour()->GetEndReference().point, 0u);
    user_sets(end().pointOption, "User Defined");
    EXPECT_TRUE(end().select->is_visible());
}

// The guide direction of each end lives in the drive method: the vector
// shows it (or one made of the vector it stores) and stores what the user gives.
TEST_F(ContourProfilePanelsTest, TheVectorShowsAndStoresTheGuideDirectionOfItsEnd)
{
    DPMCM* walls = followWalls();
    const double origin[3] = {0, 0, 0};
    const double x[3] = {1, 0, 0};
    const OM::tag_t startGuide = DIRECTION_create(origin, x);
    // Parameter 3028 holds the guide direction of the start and 3029 that of the end. The start
    // gets a ready direction here, while the end gets only a stored vector, so both sources are
    // covered.
    DPM_set_tag_parameter(walls, 3028, startGuide);
    // The vector has length 1 (0.36 + 0.64), so making a direction of it does not change its
    // components and the exact comparison below can hold.
    const double stored[3] = {0, 0.6, 0.8};
    walls->SetStoredGuide(true, stored);
    openAll();
    EXPECT_EQ(start().vector->ask_direction_tag(), startGuide);
    double at[3] = {};
    double shown[3] = {};
    ASSERT_TRUE(DIRECTION_ask_data(end().vector->ask_direction_tag(), at, shown));
    EXPECT_EQ(std::vector<double>(shown, shown + 3), std::vector<double>(stored, stored + 3));
    EXPECT_EQ(std::vector<double>(at, at + 3), std::vector<double>(origin, origin + 3));
    EXPECT_EQ(start().vector->update_option(), 2);

    std::string problem;
    user_sets(end().toolAxis, "Guided");
    EXPECT_EQ(contour()->GetProperty("dm_cm_end_cut_tool_axis_guide_vector"), JAX_BASE_BUILDER::PropertyValue(1));
    ASSERT_TRUE(blocks::user_sets_vector(end().vector, "0 0 1", problem)) << problem;
    // The line above only puts the value into the widget; the dialog acts on it when the session
    // delivers the change.
    m_session->deliver(end().vector);
    EXPECT_EQ(DPM_ask_tag_parameter(walls, 3029), end().vector->ask_direction_tag());
    // The start must keep its direction when the end gets a new one; mixing up the two parameters
    // would show here.
    EXPECT_EQ(DPM_ask_tag_parameter(walls, 3028), startGuide);

    // Off contour profile there is no direction to show.
    m_contour->SetDriveMethodType(100);
    // Reopened so that the panel reads its direction again under the new drive method.
    openAll();
    EXPECT_EQ(start().vector->ask_direction_tag(), 0u);
}

// Choosing "Guided" shows the vector and gives it the focus; the refreshes
// of the dialog that other changes bring move no focus.
TEST_F(ContourProfilePanelsTest, OnlyChoosingGuidedMovesTheFocusToTheVector)
{
    followWalls();
    openAll();
    // Counts only the focus calls aimed at the start vector, so focus moves to other widgets do
    // not disturb the test.
    auto focusedOnVector = [this] {
        std::size_t count = 0;
        for (const auto& call : standin::calls("UIFW::SetFocus"))
            count += call.args == standin::describe(start().vector) ? 1 : 0;
        return count;
    };
    user_sets(start().toolAxis, "Guided");
    EXPECT_TRUE(start().vector->is_visible());
    EXPECT_EQ(contour()->GetStartToolAxisOption(), 1);
    EXPECT_EQ(focusedOnVector(), 1u);
    EXPECT_EQ(standin::calls("UIFW::SetFocus").back().args, standin::describe(start().vector));

    // Three ways to refresh the panels while "Guided" is still chosen: a change in another panel,
    // a change in the same panel, and a direct update of the dialog. None may add to the count of
    // 1.
    user_sets(dialog()->GetContourStock()->GetSameStockComp(), "1");
    user_sets(start().extend, "1");
    dialog()->UpdateDialog();
    EXPECT_EQ(focusedOnVector(), 1u) << "a refresh leaves the focus where the user put it";
    EXPECT_TRUE(start().vector->is_visible());

    user_sets(start().toolAxis, "Automatic");
    EXPECT_FALSE(start().vector->is_visible());
    EXPECT_EQ(focusedOnVector(), 1u);
}

// "Select Reference Point" runs the host's selection on the operation,
// committed without validation, then the builder takes up what it wrote.
TEST_F(ContourProfilePanelsTest, SelectReferencePointRunsTheHostsSelectionOnTheCommittedOperation)
{
    DPMCM* walls = followWalls();
    // 0 is the user-defined point. With the automatic one the button would run no selection, as
    // the next test shows.
    contour()->SetProperty("dm_cm_start_cut_radio", 0);
    contour()->SetProperty("dm_cm_end_cut_radio", 0);
    openAll();
    // The points are used up in order, one for each selection: the loop does the start first,
    // which takes (10, 20, 0), and the end then takes (30, 40, 0).
    navis::script_points({{10, 20, 0}, {30, 40, 0}});
    for (bool atEnd : {false, true}) {
        SCOPED_TRACE(atEnd ? "end" : "start");
        const std::size_t before = standin::log().size();
        click(atEnd ? end().select : start().select);
        std::vector<std::string> steps;
        for (std::size_t i = before; i < standin::log().size(); ++i) {
            const auto& entry = standin::log()[i];
            // Keeps only the steps whose order matters. The selection is matched by the beginning
            // of its name, so a call for the wrong end is kept too and fails the comparison.
            if (entry.call == "CamBuilder::SetSkipValidationOnCommit" || entry.call == "CamBuilder::Commit" ||
                entry.call.rfind("UI_SCOP_select_custom", 0) == 0 || entry.call == "DmCmBuilder::Refresh" ||
                entry.call == "UIFW::RunModally")
                steps.push_back(entry.call);
        }
        // The order is the point of the test: skipping validation must be on before the commit,
        // the commit must come before the host selects on the operation, and the builder can
        // refresh only after the selection has written. The last step puts the validation setting
        // back.
        EXPECT_EQ(steps, (std::vector<std::string>{
                             "UIFW::RunModally", "CamBuilder::SetSkipValidationOnCommit", "CamBuilder::Commit",
                             atEnd ? "UI_SCOP_select_custom_end_pts" : "UI_SCOP_select_custom_start_pts",
                             "DmCmBuilder::Refresh", "CamBuilder::SetSkipValidationOnCommit"}));
    }
    EXPECT_EQ(walls->start_references(), (std::vector<std::vector<double>>{{10, 20, 0}}));
    EXPECT_EQ(walls->end_references(), (std::vector<std::vector<double>>{{30, 40, 0}}));
    EXPECT_FALSE(m_contour->GetSkipValidationOnCommit());
}

// The operation is committed without validation for the host's selection
// only: afterwards validation on commit is as it was, whatever the
// selection did, and a host error on the way goes on to the dialog.
TEST_F(ContourProfilePanelsTest, SelectReferencePointLeavesValidationOnCommitAsItFoundIt)
{
    // Each row runs twice, with skipping validation off and on beforehand, so that a handler which
    // simply switched it off at the end would fail the second run.
    const struct {
        const char* why;
        int error; // raised by the host's selection; 0: none
        int point; // the point option: 1 (automatic) runs no selection
        bool picked;
    } cases[] = {
        {"a point picked", 0, 0, true},
        {"nothing picked", 0, 0, false},
        {"an automatic point", 0, 1, false},
        {"a host error", 3520014, 0, false},
    };
    followWalls();
    for (const auto& c : cases)
        for (bool skippedBefore : {false, true}) {
            SCOPED_TRACE(std::string(c.why) + (skippedBefore ? ", skipped before" : ""));
            contour()->SetProperty("dm_cm_start_cut_radio", c.point);
            openAll();
            m_contour->SetSkipValidationOnCommit(skippedBefore);
            const int commits = m_contour->commits();
            const int refreshes = contour()->refreshes();
            const std::size_t selections = standin::count("UI_SCOP_select_custom_start_pts");
            if (c.picked)
                navis::script_points({{1, 2, 3}});
            if (c.error) {
                contora::script_error("UI_SCOP_select_custom_start_pts", c.error);
                EXPECT_THROW(click(start().select), Error::Exception);
            } else {
                click(start().select);
            }
            // The commit comes before it is known whether a selection will run or succeed, so it
            // is expected in all rows, even for an automatic point.
            EXPECT_EQ(m_contour->commits(), commits + 1);
            EXPECT_EQ(m_contour->GetSkipValidationOnCommit(), skippedBefore);
            EXPECT_EQ(standin::count("UI_SCOP_select_custom_start_pts"), selections + (c.point == 0 ? 1 : 0));
            // A refresh follows whether or not a point was picked. Only a host error leaves before
            // it, though the validation setting is still restored.
            EXPECT_EQ(contour()->refreshes(), refreshes + (c.error ? 0 : 1));
        }
}

// A write the builder refuses is reported, and the panel shows what the
// builder holds instead of what the user chose.
TEST_F(ContourProfilePanelsTest, ARefusedWriteIsReportedAndShowsTheBuildersValue)
{
    followWalls();
    contour()->SetStartExtOption(1);
    contour()->GetStartExtDistSpecValueBuilder()->SetValue(3.0);
    // Switched on after the starting values are written, since those go through the same builder
    // and must stick.
    contour()->RefuseWrites(3520010);
    openAll();
    user_sets(start().extend, "Tool Diameter");
    EXPECT_EQ(reported_errors().back(), "3520010, \"\", 0");
    EXPECT_EQ(contour()->GetStartExtOption(), 1);
    EXPECT_EQ(start().extend->ask_value(), 1);
    EXPECT_DOUBLE_EQ(start().value->GetDoubleValue()->ask_value(), 3.0);
    // Had the refused change of kind been carried through to the value, this would be 50, the
    // default for a percentage.
    EXPECT_DOUBLE_EQ(contour()->GetStartExtDistSpecValueBuilder()->GetValue(), 3.0);
    EXPECT_STREQ(start().value->GetDoubleValue()->ask_label(), "Distance");

    DmCmFollowWallBottomCi* bottom = dialog()->GetContourWallBottom();
    user_sets(bottom->GetFollowComp(), "1");
    // The log was not cleared since the first refusal, so two means one report for each refused
    // write.
    EXPECT_EQ(standin::count("UIFW::error"), 2u);
    EXPECT_FALSE(contour()->GetFollowWallBottom());
    EXPECT_FALSE(bottom->GetFollowComp()->ask_value());
    EXPECT_FALSE(bottom->GetOffsetComp()->is_visible());
}

// Raised, a write leaves the builder's value: the panel shows it again and
// the error goes on to the host.
TEST_F(ContourProfilePanelsTest, ARaisedWriteShowsTheBuildersValue)
{
    followWalls();
    contour()->SetStartExtOption(1);
    openAll();
    std::string problem;
    scribe::refuse("CAM.DmCmBuilder", SetStartExtensionOperation, 77, 1, scribe::Refusal::Raise);
    // The value is set and delivered in separate steps so that only the delivery is expected to
    // throw; a failure to set the widget stops the test here.
    ASSERT_TRUE(frameset::user_sets(start().extend, "Tool Diameter", problem)) << problem;
    EXPECT_THROW(m_session->deliver(start().extend), Velkor::Error::Exception);
    EXPECT_EQ(contour()->GetStartExtOption(), 1);
    EXPECT_EQ(start().extend->ask_value(), 1);

    DmCmFollowWallBottomCi* bottom = dialog()->GetContourWallBottom();
    scribe::refuse("CAM.DmCmBuilder", SetFollowWallBottomOperation, 77, 1, scribe::Refusal::Raise);
    ASSERT_TRUE(frameset::user_sets(bottom->GetFollowComp(), "1", problem)) << problem;
    EXPECT_THROW(m_session->deliver(bottom->GetFollowComp()), Velkor::Error::Exception);
    EXPECT_FALSE(contour()->GetFollowWallBottom());
    EXPECT_FALSE(bottom->GetFollowComp()->ask_value());
    // Unlike a refused write, a raised one is not reported by the panel itself, as the exception
    // already carries it to the host.
    EXPECT_EQ(standin::count("UIFW::error"), 0u);
}

// Switches following on and off by the widget alone; the offset field shows exactly while the
// builder says the bottom is followed.
TEST_F(ContourProfilePanelsTest, FollowWallBottomIsWrittenThroughTheJournalAndShowsTheOffset)
{
    followWalls();
    openAll();
    DmCmFollowWallBottomCi* bottom = dialog()->GetContourWallBottom();
    EXPECT_FALSE(bottom->GetOffsetComp()->is_visible());
    user_sets(bottom->GetFollowComp(), "1");
    EXPECT_TRUE(contour()->GetFollowWallBottom());
    EXPECT_TRUE(bottom->GetOffsetComp()->is_visible());
    // Read before the toggle is switched off again, so exactly one entry is expected, with the
    // builder's tag and the new value.
    EXPECT_EQ(journal_log::journal("CAM.DmCmBuilder 3"),
              (std::vector<std::string>{"CAM.DmCmBuilder 3 (" + journal_log::tag(contour()) + ", true)"}));
    user_sets(bottom->GetFollowComp(), "0");
    EXPECT_FALSE(contour()->GetFollowWallBottom());
    EXPECT_FALSE(bottom->GetOffsetComp()->is_visible());
}

// The floor stock shows while the floor has its own; the widget that
// changed names the dialog's picture.
TEST_F(ContourProfilePanelsTest, TheStockPanelShowsTheFloorStockAndThePictureOfWhatChanged)
{
    followWalls();
    openAll();
    DmCmFloorWallStockCi* stock = dialog()->GetContourStock();
    EXPECT_EQ(stock->GetSameStockComp()->bound_property(), "dm_cm_floor_wall_stock_same");
    EXPECT_FALSE(stock->GetFloorStockComp()->is_visible());
    // The rows build on each other in one open dialog. The toggle must go to 0 first, because the
    // floor stock is hidden until then, and the last row hides it again. The toggle's picture
    // depends on its new value; those of the two stocks do not.
    const struct {
        UICOMP* widget;
        const char* value;
        const char* picture;
        bool floorShown;
    } cases[] = {
        {stock->GetSameStockComp(), "0", "cd_stock_part_use_0", true},
        {stock->GetWallStockComp()->GetDoubleValue(), "2", "cd_stock_wall_sc", true},
        {stock->GetFloorStockComp()->GetDoubleValue(), "1", "cd_stock_floor_sc", true},
        {stock->GetSameStockComp(), "1", "cd_stock_part_use_1", false},
    };
    for (const auto& c : cases) {
        user_sets(c.widget, c.value);
        EXPECT_STREQ(stock->GetActiveImage(), c.picture);
        EXPECT_STREQ(dialog()->AskImageForActiveChild(stock), c.picture);
        EXPECT_EQ(stock->GetFloorStockComp()->is_visible(), c.floorShown) << c.picture;
    }
    EXPECT_DOUBLE_EQ(contour()->GetStockWallBuilder()->GetValue(), 2.0);
}

// The toggle opens showing whether the floor takes the wall stock (the
// builder's 1), and hands the builder a number back.
TEST_F(ContourProfilePanelsTest, TheSameStockToggleOpensOnWhatTheBuilderHolds)
{
    using Value = JAX_BASE_BUILDER::PropertyValue;
    // An empty value means the property was not set in the test, and the toggle is then expected
    // to open as if it were 1.
    const struct {
        Value held;
        bool same;
    } cases[] = {{Value{}, true}, {Value{1}, true}, {Value{0}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.same ? "same" : "own");
        followWalls();
        if (!std::holds_alternative<std::monostate>(c.held))
            contour()->SetProperty("dm_cm_floor_wall_stock_same", c.held);
        openAll();
        DmCmFloorWallStockCi* stock = dialog()->GetContourStock();
        EXPECT_EQ(stock->GetSameStockComp()->ask_value(), c.same);
        EXPECT_EQ(stock->GetFloorStockComp()->is_visible(), !c.same);
        user_sets(stock->GetSameStockComp(), c.same ? "0" : "1");
        if (!std::holds_alternative<std::monostate>(c.held)) {
            // Comparing variants also compares the type they hold, so a toggle that stored true or
            // false in place of a number would fail here even if it meant the same.
            EXPECT_EQ(contour()->GetProperty("dm_cm_floor_wall_stock_same"), (Value{c.same ? 0 : 1}));
        }
        EXPECT_EQ(contour()->GetFloorWallStockSame(), c.same ? 0 : 1);
        EXPECT_EQ(stock->GetFloorStockComp()->is_visible(), c.same);
    }
}

// "Display Start and End" shows the points once the drive method has its
// part, its walls (when the user selects them) and, where it needs one, a
// tool; otherwise it says what is missing.
TEST_F(ContourProfilePanelsTest, DisplayStartAndEndSaysWhatIsMissing)
{
    // The null warnings are deliberate rows: with no part list or no wall list at all, no points
    // are shown but nothing is said either. A message is expected when the list exists and is
    // empty.
    const struct {
        const char* why;
        std::function<void(DPMCM*)> setUp;
        const char* warning; // null: none
        bool shown;
    } cases[] = {
        {"everything there", [](DPMCM*) {}, nullptr, true},
        {"no part list", [](DPMCM* d) { d->SetPartList(std::nullopt); }, nullptr, false},
        {"an empty part list", [](DPMCM* d) { d->SetPartList(std::vector<OM::tag_t>{}); },
         "No part geometry specified.\nPlease specify the Part geometry using the Part icon.", false},
        {"walls selected, no wall list", [](DPMCM* d) { d->SetAutoWalls(false); }, nullptr, false},
        {"walls selected, none", [](DPMCM* d) {
             // The lists are built here so that an empty wall list exists when the button is
             // clicked. That separates this row from the one above, which has no list.
             d->SetAutoWalls(false);
             d->SetGeometryWalls(DPMCM_wall_list_s{});
             DPMCM_build_geom_lists(d);
         },
         "No wall geometry specified.\nPlease use the Automatic option or specify the Wall geometry using the Wall "
         "icon.",
         false},
        {"a tool shape needed, no tool", [](DPMCM* d) { d->SetIntParameter(1836, 1); },
         "No tool specified.\nPlease specify the tool.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        DPMCM* walls = followWalls();
        // Every row starts from a valid part list, and the set-up then takes away just one thing,
        // so the outcome can be traced to that one.
        walls->SetPartList(std::vector<OM::tag_t>{OM_ask_object_tag(m_param)});
        c.setUp(walls);
        openAll();
        const std::size_t shown = standin::count("UI_SCOP_display_start_end_pts");
        const std::size_t warned = standin::count("mtWarningDialog");
        click(dialog()->GetContourDisplay()->GetDisplayButton());
        EXPECT_EQ(standin::count("UI_SCOP_display_start_end_pts"), shown + (c.shown ? 1 : 0));
        EXPECT_EQ(standin::count("mtWarningDialog"), warned + (c.warning ? 1 : 0));
        if (c.warning) {
            EXPECT_EQ(last_contour_call_args("mtWarningDialog"),
                      "\"Operation Parameter Error\", \"" + std::string(c.warning) + "\", 1, 0");
        }
    }
}

// The counterpart of the row with no tool: here the operation has one, so the display gives the
// drive method a tool of its own, then shows the points without a warning.
TEST_F(ContourProfilePanelsTest, ADriveMethodThatNeedsAToolShapeGetsOneOfTheOperationsTool)
{
    DPMCM* walls = followWalls();
    walls->SetPartList(std::vector<OM::tag_t>{OM_ask_object_tag(m_param)});
    walls->SetIntParameter(1834, 1);
    auto* tool = host_create<CUTTER>("Velkor::CUTTER");
    contora::set_operation_tool(m_param, tool);
    openAll();
    click(dialog()->GetContourDisplay()->GetDisplayButton());
    EXPECT_NE(walls->tool(), 0u);
    // The drive method must be handed the same tag that it reports afterwards, which ties the
    // logged call to the result.
    EXPECT_EQ(last_contour_call_args("DPM_set_tool"), standin::describe(walls) + ", " + std::to_string(walls->tool()));
    EXPECT_EQ(standin::count("UI_SCOP_display_start_end_pts"), 1u);
    EXPECT_EQ(standin::count("mtWarningDialog"), 0u);
    // The session goes first, so that the dialog is gone before the tool of its operation is
    // deleted.
    m_session.reset();
    OM_delete_object(tool);
}

// "Preview Path" has the drive method make its path and shows it; what goes
// wrong is shown as an error, and the status line is cleared in any case.
TEST_F(ContourProfilePanelsTest, PreviewPathShowsThePathOrWhatWentWrong)
{
    // prepared and ran are the results the drive method is told to give. A prepared of -1 leads to
    // the message about walls; a ran of 0 ends quietly with nothing shown.
    const struct {
        const char* why;
        int prepared, ran;
        bool path;
        int error; // raised by the drive method's run; 0: none
        const char* title; // the error dialog's title; null: none
        const char* text;
        bool shown;
    } cases[] = {
        {"a path", 1, 1, true, 0, nullptr, nullptr, true},
        {"no path to show", 1, 1, false, 0, nullptr, nullptr, false},
        {"not run", 1, 0, false, 0, nullptr, nullptr, false},
        {"no walls", -1, 0, false, 0, "Operation Parameter Error",
         "Unable to preview path.\nSelect Walls first if not yet.", false},
        {"a host error", 1, 1, true, 3520012, "Preview Path Failure", "DPMCM_process failed", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        DPMCM* walls = followWalls();
        walls->SetPartList(std::vector<OM::tag_t>{OM_ask_object_tag(m_param)});
        walls->SetPreview(c.prepared, c.ran, c.path);
        if (c.error)
            contora::script_error("DPMCM_process", c.error);
        openAll();
        const std::size_t before = standin::log().size();
        // A host error must not leave the handler here: it ends in an error dialog, unlike the
        // error raised while an extension looks for the walls.
        EXPECT_NO_THROW(click(dialog()->GetContourDisplay()->GetPreviewButton()));
        std::vector<std::string> calls;
        for (std::size_t i = before; i < standin::log().size(); ++i) {
            const auto& entry = standin::log()[i];
            if (entry.call == "DPMCM_display_path" || entry.call == "SCOPR_update_part_list" ||
                entry.call == "mtErrorDialog" || entry.call == "mtClearStatusArea")
                calls.push_back(entry.call == "mtErrorDialog" ? entry.call + "(" + entry.args + ")" : entry.call);
        }
        // Built in the order the calls must come. The part list is updated after a successful run
        // even when there is no path to show, and clearing the status line comes last in every
        // row, also after an error.
        std::vector<std::string> expected;
        if (c.prepared == 1 && c.ran == 1 && !c.error)
            expected.push_back("SCOPR_update_part_list");
        if (c.shown)
            expected.push_back("DPMCM_display_path");
        if (c.title)
            expected.push_back("mtErrorDialog(\"" + std::string(c.title) + "\", \"" + c.text + "\", 1, 0)");
        expected.push_back("mtClearStatusArea");
        EXPECT_EQ(calls, expected);
    }
}

} // namespace Velkor::CamUI
