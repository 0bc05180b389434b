/*
 * Drives the area-milling panels of the surface-contour dialog against a recording host and checks
 * what they show, store and call. A test puts the operation and its builders into a state, opens
 * the dialog on a list of item codes, then acts as the user through clicks and edits. Results are
 * read back from three places: the widgets, the area-milling builder and the host's call record.
 * That record grows throughout a test, so a check that follows earlier calls compares against a
 * count taken beforehand or looks at the last entry. Scripted answers and points must be queued
 * before the click that uses them.
 */
#include "drive/SurfaceContourFixture.hxx"

#include "OracleProbe.hxx"

#include <functional>
#include <string>
#include <vector>

#include "artisan/Inheritable.hxx"
#include "blocks/Selectors.hxx"
#include "cutting/CamUI_CutAngle.hxx"
#include "cutting/CamUI_CutPattern.hxx"
#include "drive/CamUI_DmAmAddPassesCi.hxx"
#include "drive/CamUI_DmAmCutPatternCenterCi.hxx"
#include "drive/CamUI_DmAmCutRegionParmsCi.hxx"
#include "drive/CamUI_DmAmCutRegionStartCi.hxx"
#include "drive/CamUI_DmAmMoreParmsCi.hxx"
#include "drive/CamUI_DmAmPocketDirCi.hxx"
#include "drive/CamUI_DmAmProfilePassCi.hxx"
#include "drive/CamUI_DmAmRegionConCi.hxx"
#include "drive/CamUI_DmAmSteepContainCi.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "kernos/Error.hxx"
#include "navis/ScopDialogs.hxx"

namespace Velkor::CamUI {

class AreaMillingPanelsTest : public SurfaceContourTest {
protected:
    // Opens all the items these tests touch in one dialog, so that a change in one panel can be
    // seen in the others. Tests that need just one or two panels call open() with a shorter list.
    SurfaceContour* openAll() { return open({110, 101, 114, 103, 105, 102, 111, 112, 107, 108, 106}); }
    // Asks the dialog anew on each call. Picking start points rebuilds the dialog, and a panel
    // pointer kept from before the rebuild must not be used afterwards.
    DmAmCutRegionStartCi* startPanel() const { return dialog()->GetAreaCutRegionStart(); }
    // One entry for each sub-dialog run so far, holding its item codes; the latest run is at the
    // back.
    std::vector<std::vector<int>> subDialogs() const { return navis::scop_sub_dialog_items(); }
};

TEST_F(AreaMillingPanelsTest, TheCutPatternDecidesWhichAreaMillingFieldsShow)
{
    // The flags give the expected visibility for a pattern. Pattern 11, for instance, shows the
    // centre, the pocket direction and the finish pass together, while 6 shows none of the five
    // fields.
    const struct {
        int pattern;
        bool centre, pocket, addedPasses, finishPass, cutAngle;
    } cases[] = {
        {19, true, false, false, true, false}, {4, false, true, false, true, false},
        {5, false, false, true, false, false}, {6, false, false, false, false, false},
        {11, true, true, false, true, false},  {1, false, false, false, true, true},
    };
    millAreas(0);
    openAll();
    // The dialog stays open over all rows, so a row also checks that the fields of the row before
    // it go away: 19 shows the centre and the next row, 4, must hide it again.
    for (const auto& c : cases) {
        // The choice is made by its code as text here; other tests make it by its label, where
        // "Spiral" gives the same code 4.
        user_sets(dialog()->GetAreaCutPattern()->GetCutPatternComp(), std::to_string(c.pattern));
        EXPECT_EQ(dialog()->GetAreaPatternCenter()->GetPatternCenterComp()->is_visible(), c.centre) << c.pattern;
        EXPECT_EQ(dialog()->GetAreaPocketDirection()->GetPocketDirectionComp()->is_visible(), c.pocket) << c.pattern;
        EXPECT_EQ(dialog()->GetAreaAdditionalPasses()->GetAdditionalPassesComp()->is_visible(), c.addedPasses)
            << c.pattern;
        EXPECT_EQ(dialog()->GetAreaFinishPass()->GetFinishPassComp()->is_visible(), c.finishPass) << c.pattern;
        EXPECT_EQ(dialog()->GetAreaCutAngle()->GetMethodComp()->is_visible(), c.cutAngle) << c.pattern;
    }
}

// Three different states count as not milling areas: no drive-method object, a drive method of
// another kind, and an operation of another class. In all of them the fields hide, and the display
// button neither draws nor complains.
TEST_F(AreaMillingPanelsTest, WithoutAreaMillingTheDriveMethodFieldsHideAndActionsDoNothing)
{
    const struct {
        const char* why;
        std::function<void()> setUp;
    } cases[] = {
        {"no drive-method object", [this] { millAreas(19, false); }},
        {"another drive method",
         [this] {
             millAreas(19);
             // The drive method is held twice, as the builder's type and as the operation's own
             // method, so both are moved to 40 to keep them in agreement.
             m_contour->SetDriveMethodType(40);
             contora::set_drive_method(m_param, 40, true);
         }},
        {"not a surface-contour operation",
         [this] {
             useOperation("Velkor::OPR");
             millAreas(19);
         }},
    };
    for (const auto& c : cases) {
        c.setUp();
        // Code 0 is the custom start, the choice under which the Select button is otherwise
        // usable. Its absence below therefore comes from the missing area milling and not from an
        // automatic start.
        areaMilling()->SetProperty("am_cut_region_start_enum", 0);
        openAll();
        EXPECT_FALSE(dialog()->GetAreaPatternCenter()->GetPatternCenterComp()->is_visible()) << c.why;
        EXPECT_FALSE(dialog()->GetAreaPocketDirection()->GetPocketDirectionComp()->is_visible()) << c.why;
        EXPECT_FALSE(startPanel()->GetSelectButton()->is_visible()) << c.why;
        // Taken before the click because the count runs on over the rows; an unchanged count
        // proves that this click drew nothing.
        const std::size_t displays = standin::count("DPM::DisplayCutRegions");
        click(dialog()->GetAreaCutRegions()->GetDisplayButton());
        EXPECT_EQ(standin::count("DPM::DisplayCutRegions"), displays) << c.why;
        EXPECT_EQ(standin::count("UI_OPER_disp_message"), 0u) << c.why;
    }
}

TEST_F(AreaMillingPanelsTest, SpecifyingThePatternCenterShowsThePointAndMovesTheFocusThere)
{
    millAreas(12);
    openAll();
    DmAmCutPatternCenterCi* panel = dialog()->GetAreaPatternCenter();
    // A snapshot of the choice the panel was created with. The last check of this test shows that
    // a later pick leaves it alone, so it can't be used to ask for the current choice.
    EXPECT_EQ(panel->GetPatternCenterAtCreation(), PatternCenterAutomatic);
    EXPECT_FALSE(panel->GetCenterPointComp()->is_visible());
    EXPECT_EQ(panel->GetCenterPointComp()->bound_property(), "pattern_center_point");
    EXPECT_EQ(panel->GetCenterPointComp()->scope(), 3);
    user_sets(panel->GetPatternCenterComp(), "Specify");
    EXPECT_TRUE(panel->GetCenterPointComp()->is_visible());
    const auto focus = standin::calls("UIFW::SetFocus");
    // Stops the test if no focus call was recorded, since back() on an empty vector is undefined.
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.back().args, standin::describe(panel->GetCenterPointComp()));
    EXPECT_EQ(panel->GetPatternCenterAtCreation(), PatternCenterAutomatic) << "only the choice at creation";
}

// Add and Display need existing start points, so they are insensitive while the list is empty and
// only Select works. After the first pick the label turns to "Reselect" and Add becomes sensitive.
TEST_F(AreaMillingPanelsTest, TheSelectButtonReadsReselectOnceThereAreStartPoints)
{
    millAreas(1);
    areaMilling()->SetProperty("am_cut_region_start_enum", 0);
    openAll();
    DmAmCutRegionStartCi* panel = startPanel();
    EXPECT_EQ(panel->GetStartComp()->ask_value(), CustomStartPoints);
    EXPECT_STREQ(panel->GetSelectButton()->ask_label(), "Select");
    EXPECT_FALSE(panel->GetAddButton()->is_sensitive());
    EXPECT_FALSE(panel->GetDisplayButton()->is_sensitive());
    EXPECT_TRUE(panel->GetSelectButton()->is_sensitive());

    // Queued before the click, because the button's handler asks for the points while it runs: two
    // points scripted, two points in the list afterwards.
    navis::script_points({{1, 2, 0}, {3, 4, 0}});
    click(panel->GetSelectButton());
    const auto* points = DPMAM_ask_start_list(areaMillingObject());
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->size(), 2u);
    EXPECT_TRUE(dialog()->GetDataObject()->GetCommitBuilderOnApply()) << "the rebuilt dialog commits on OK";
    EXPECT_STREQ(startPanel()->GetSelectButton()->ask_label(), "Reselect") << "in the rebuilt dialog";
    EXPECT_TRUE(startPanel()->GetAddButton()->is_sensitive());

    // An automatic start has no use for a point list, so the buttons are hidden altogether, even
    // though two points are still stored.
    user_sets(startPanel()->GetStartComp(), "Automatic");
    EXPECT_FALSE(startPanel()->GetAddButton()->is_visible());
    EXPECT_FALSE(startPanel()->GetDisplayButton()->is_visible());
}

TEST_F(AreaMillingPanelsTest, ReselectingAsksBeforeTheStartPointsGo)
{
    millAreas(1);
    areaMilling()->SetProperty("am_cut_region_start_enum", 0);
    // One stored point gives the button something to delete, which is what makes it ask first.
    areaMillingObject()->SetStartPoints(std::vector<DPM_point_s>{{1, 1, 0}});
    openAll();
    // The answer -3 declines the warning: the stored point survives and the host is never asked
    // for a new one.
    standin::script_answer("modal", -3);
    click(startPanel()->GetSelectButton());
    const auto warnings = standin::calls("mtWarningDialog");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].args,
              "\"Drive Geometry Selection Warning\", \"You are about to delete existing geometry!\", 1, 1");
    EXPECT_EQ(DPMAM_ask_start_list(areaMillingObject())->size(), 1u);
    EXPECT_EQ(standin::count("UI_CAM_get_point"), 0u);

    // The prompt's other answers: clear the points, or let the drive method go on.
    const struct {
        // Prompt answers in the order they are taken. With an empty list, -2 ends with one point,
        // while -4 followed by -3 takes two prompts and ends with none.
        std::vector<int> answers;
        std::size_t points;
    } cases[] = {{{-2}, 1}, {{-4, -3}, 0}};
    for (const auto& c : cases) {
        for (int answer : c.answers)
            standin::script_answer("UI_CAM_get_point", answer);
        // Emptied for every row, so that neither the point stored above nor the one gained in the
        // first row is counted in the next result.
        areaMillingObject()->SetStartPoints(std::vector<DPM_point_s>{});
        click(startPanel()->GetAddButton());
        EXPECT_EQ(DPMAM_ask_start_list(areaMillingObject())->size(), c.points);
    }
    // The total over both rows, so just one of the two sets of answers hands the work back to the
    // drive method.
    EXPECT_EQ(standin::count("DPMAM::ResumeStartPoints"), 1u);
}

TEST_F(AreaMillingPanelsTest, MoreDriveParametersOffersWhatTheDriveMethodDoes)
{
    // The drive method's parameter selects the items: 4 gives both 111 and 112, 5 gives 111 alone,
    // and 0 and 7 give 112 alone. Item 1000 closes the list in each row.
    const struct {
        int offered;
        std::vector<int> items;
    } cases[] = {{4, {111, 112, 1000}}, {5, {111, 1000}}, {0, {112, 1000}}, {7, {112, 1000}}};
    Velkor::DPM* driveMethod = millAreas(1);
    openAll();
    for (const auto& c : cases) {
        // Written after the dialog was opened, so the button has to read the parameter at the
        // click; a value cached at opening would fail from the second row on.
        driveMethod->SetIntParameter(DmAmMoreParmsCi::OfferedItemsParameter, c.offered);
        click(dialog()->GetAreaMoreParameters()->GetButton());
        ASSERT_FALSE(subDialogs().empty());
        EXPECT_EQ(subDialogs().back(), c.items) << c.offered;
    }
}

TEST_F(AreaMillingPanelsTest, WithoutADriveMethodObjectMoreDriveParametersOnlyReloads)
{
    // The second argument leaves out the drive-method object, while the rest of the area-milling
    // setup stays as usual.
    millAreas(1, false);
    openAll();
    // The checking level is global. It is raised for this one click, so that the failed assertion
    // is noted, and put back before the checks so that later tests don't run under it.
    const int saved = MACH__checking_level;
    MACH__checking_level = 1;
    click(dialog()->GetAreaMoreParameters()->GetButton());
    MACH__checking_level = saved;
    EXPECT_TRUE(subDialogs().empty());
    EXPECT_EQ(m_contour->reloads(), 1);
    bool noted = false;
    // Searches all the notes, since the assertion need not be the only or the last one recorded.
    for (const auto& entry : standin::calls("ERROR_note"))
        noted = noted || entry.result == "Assertion failed: DUE_TO_DPM_BEING_NULL";
    EXPECT_TRUE(noted);
}

TEST_F(AreaMillingPanelsTest, CutRegionsShowOnlyWithAToolAndAPart)
{
    Velkor::DPM* driveMethod = millAreas(1);
    openAll();
    // Rows of tool, part list and expected message. The second row sets a part list with no
    // entries, which counts as no part, just like the first row where no list is set at all.
    const struct {
        bool tool;
        bool listed;
        std::size_t items;
        std::string messages;
    } cases[] = {
        {false, false, 0, "0, [\"No tool has been selected\", \"No part has been selected\"]"},
        {true, true, 0, "0, [\"No part has been selected\"]"},
        {false, true, 1, "0, [\"No tool has been selected\"]"},
        {true, true, 1, ""},
    };
    for (const auto& c : cases) {
        // Any existing object's tag will do as a tool here, so the operation's own is used; a zero
        // tag means that there is none.
        driveMethod->SetTool(c.tool ? OM_ask_object_tag(m_param) : 0);
        if (c.listed)
            areaMillingObject()->SetPartList(std::vector<OM::tag_t>(c.items, OM_ask_object_tag(m_param)));
        // A row with an empty message expects this count to stay the same. The other rows compare
        // the text of the newest message, where both complaints arrive in a single call.
        const std::size_t messages = standin::count("UI_OPER_disp_message");
        click(dialog()->GetAreaCutRegions()->GetDisplayButton());
        const auto shown = standin::calls("UI_OPER_disp_message");
        if (c.messages.empty())
            EXPECT_EQ(shown.size(), messages);
        else
            EXPECT_EQ(shown.back().args, c.messages);
    }
    // Only the last of the four rows has both a tool and a part, so the drawing is reached once in
    // total.
    EXPECT_EQ(standin::count("DPM::DisplayCutRegions"), 1u);

    // With the tool and part still in place, the drawing itself now fails. The click must absorb
    // the error and report it in a dialog instead of letting it escape to the host.
    contora::script_error("DPM::DisplayCutRegions", 3520010);
    EXPECT_NO_THROW(click(dialog()->GetAreaCutRegions()->GetDisplayButton()));
    const auto failures = standin::calls("mtErrorDialog");
    ASSERT_EQ(failures.size(), 1u);
    // Finding the text at position 0 is a prefix test: the title is fixed and the rest of the
    // message is left open.
    EXPECT_EQ(failures[0].args.rfind("\"Cut Region Failure\"", 0), 0u);
}

TEST_F(AreaMillingPanelsTest, CutRegionOptionsRunTheSubDialogOfTheStartPointItemAndRefresh)
{
    millAreas(1);
    openAll();
    click(dialog()->GetAreaCutRegions()->GetOptionsButton());
    ASSERT_EQ(subDialogs().size(), 1u);
    // The options button belongs to the cut regions panel but runs item 108 alone, so the start
    // choice is edited in a dialog of its own.
    EXPECT_EQ(subDialogs()[0], std::vector<int>{108});
    EXPECT_GE(standin::count("UICOMP::refresh_dialog"), 1u);
    EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), 0u) << "values only: no rebuild";
}

// The start choice opens on "Custom" only while area milling is active; the
// options sub-dialog ends with the host's refresh, after which it shows what
// the builder holds. Neither writes anything.
TEST_F(AreaMillingPanelsTest, TheStartChoiceOpensOnItsRuleAndShowsWhatTheBuilderHoldsAfterTheOptions)
{
    const struct {
        const char* why;
        std::function<void()> setUp;
        // What the start choice shows on opening. The builder holds code 0, custom, in every row,
        // so a row expecting automatic shows something other than the stored value.
        int opened;
    } cases[] = {
        {"area milling", [this] { millAreas(1); }, CustomStartPoints},
        {"no drive-method object", [this] { millAreas(1, false); }, AutomaticStartPoints},
        {"another drive method",
         [this] {
             millAreas(1);
             m_contour->SetDriveMethodType(40);
             contora::set_drive_method(m_param, 40, true);
         },
         AutomaticStartPoints},
    };
    for (const auto& c : cases) {
        c.setUp();
        areaMilling()->SetProperty("am_cut_region_start_enum", 0);
        open({107, 108});
        EXPECT_EQ(startPanel()->GetStartComp()->ask_value(), c.opened) << c.why;
        // Counted after opening, so it covers the options click alone. The shown value may change
        // from automatic to custom there, but only by reading the builder.
        const std::size_t writes = standin::count("UIFW_binding::SetProperty");
        click(dialog()->GetAreaCutRegions()->GetOptionsButton());
        EXPECT_EQ(startPanel()->GetStartComp()->ask_value(), CustomStartPoints) << c.why;
        EXPECT_TRUE(areaMilling()->GetCustomStartPoints()) << c.why;
        EXPECT_EQ(standin::count("UIFW_binding::SetProperty"), writes) << c.why;
        // Closes the dialog before the next row's setup changes the operation and builders
        // underneath it.
        m_session.reset();
    }
}

// Off area milling a user's pick is the builder's and goes on showing after
// the options; once the host has shown the choice anew, the check no longer
// takes the opening's rule for it.
TEST_F(AreaMillingPanelsTest, APickOffAreaMillingStaysShownAfterTheOptions)
{
    millAreas(1);
    m_contour->SetDriveMethodType(40);
    contora::set_drive_method(m_param, 40, true);
    // Starts from the automatic code, so that the custom value found in the builder later can only
    // come from the user's pick.
    areaMilling()->SetProperty("am_cut_region_start_enum", 1);
    open({107, 108});
    Velkor::UICOMP_enum* start = startPanel()->GetStartComp();
    user_sets(start, "##23Custom");
    EXPECT_TRUE(areaMilling()->GetCustomStartPoints());
    click(dialog()->GetAreaCutRegions()->GetOptionsButton());
    EXPECT_EQ(start->ask_value(), CustomStartPoints);
    EXPECT_TRUE(areaMilling()->GetCustomStartPoints());

    // Changes what the list shows without writing to the builder, which forces a mismatch that the
    // check has to report, with both labels and codes.
    show_unwritten(start, AutomaticStartPoints);
    const std::vector<std::string> found = found_now(dialog());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("shows \"Automatic\" (1), but its builder holds \"Custom\" (0)"), std::string::npos)
        << found[0];
}

// A held code beyond the two choices is no custom start: the choice opens on
// "Automatic" with area milling active, and the check takes it.
TEST_F(AreaMillingPanelsTest, AStartCodeBeyondTheChoicesOpensAutomatic)
{
    // Area milling is active here, so the automatic choice can't be put down to a missing drive
    // method; it comes from the held code 2 alone.
    millAreas(1);
    areaMilling()->SetProperty("am_cut_region_start_enum", 2);
    open({107, 108});
    EXPECT_EQ(startPanel()->GetStartComp()->ask_value(), AutomaticStartPoints);
    // Opening shows automatic without correcting the builder; a repair of the stored code would
    // appear in this count.
    EXPECT_EQ(standin::count("UIFW_binding::SetProperty"), 0u);
    EXPECT_TRUE(oracle::findings().empty());
}

// A steep choice must reach beyond its own panel: after "Directional Steep" is stored as 2, the
// angle appears and the other items are refreshed from the pattern chosen before it.
TEST_F(AreaMillingPanelsTest, SteepCuttingShowsItsAngleAndRefreshesTheOtherItems)
{
    millAreas(1);
    openAll();
    DmAmSteepContainCi* panel = dialog()->GetAreaSteepContainment();
    EXPECT_FALSE(panel->GetSteepAngle()->is_visible());
    // The user picks a pocketing pattern first, as the dialog offers it.
    user_sets(dialog()->GetAreaCutPattern()->GetCutPatternComp(), "Spiral");
    EXPECT_EQ(areaMilling()->GetCutPatternBuilder()->GetCutPattern(), 4);
    user_sets(panel->GetSteepOptionComp(), "Directional Steep");
    EXPECT_EQ(areaMilling()->GetSteepOption(), 2);
    EXPECT_TRUE(panel->GetSteepAngle()->is_visible());
    EXPECT_FALSE(dialog()->GetAreaCutAngle()->GetMethodComp()->is_visible()) << "the cut angle item is refreshed";
    EXPECT_TRUE(dialog()->GetAreaPocketDirection()->GetPocketDirectionComp()->is_visible()) << "and every other";
}

// Without the drive-method object of a surface-contour operation the steep
// method shows "None", and the host's check takes it; the builder keeps its
// own. With one it shows the held method, and "None" shown then is found.
TEST_F(AreaMillingPanelsTest, WithoutASurfaceContourDriveMethodObjectTheSteepMethodShowsNone)
{
    const struct {
        const char* why;
        const char* operation;
        // Whether the drive-method object exists. The steep method is shown only if it does and
        // the operation is a surface contour; the third row has the object but the wrong class.
        bool withObject;
        int shown;
    } cases[] = {
        {"a surface-contour operation with its object", "Velkor::SCOPR", true, 2},
        {"no drive-method object", "Velkor::SCOPR", false, 0},
        {"an object kept for another kind of operation", "Velkor::OPR", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        useOperation(c.operation);
        millAreas(1, c.withObject);
        areaMilling()->SetProperty("am_steep_option", 2);
        Velkor::UICOMP_enum* method = open({110})->GetAreaSteepContainment()->GetSteepOptionComp();
        EXPECT_EQ(method->ask_value(), c.shown);
        EXPECT_EQ(found_now(dialog()), std::vector<std::string>{});
        // Showing "None" is display only. The held method 2 must survive, or opening the dialog
        // would lose the user's setting.
        EXPECT_EQ(areaMilling()->GetSteepOption(), 2);
        // Only the row that shows the held method can produce a mismatch; in the other two "None"
        // is the expected display and the check accepts it.
        if (c.shown != 0) {
            show_unwritten(method, 0);
            const std::vector<std::string> found = found_now(dialog());
            ASSERT_EQ(found.size(), 1u);
            EXPECT_NE(found[0].find("shows \"None\" (0), but its builder holds \"Directional Steep\" (2)"),
                      std::string::npos)
                << found[0];
        }
        m_session.reset();
    }
}

TEST_F(AreaMillingPanelsTest, TheSimplePanelsBindTheirValues)
{
    // Pattern 5 is the one that shows the additional passes. The later switch to 4 brings up the
    // pocket direction and the finish pass, so each field is edited while it is on show.
    millAreas(5);
    openAll();
    user_sets(dialog()->GetAreaAdditionalPasses()->GetAdditionalPassesComp(), "3");
    EXPECT_EQ(areaMilling()->GetAdditionalPasses(), 3);
    user_sets(dialog()->GetAreaRegionConnection()->GetRegionConnectionComp(), "1");
    EXPECT_TRUE(areaMilling()->GetRegionConnection());
    user_sets(dialog()->GetAreaCutPattern()->GetCutPatternComp(), "4");
    user_sets(dialog()->GetAreaPocketDirection()->GetPocketDirectionComp(), "Inward");
    EXPECT_EQ(areaMilling()->GetPocketDirection(), 1);
    user_sets(dialog()->GetAreaFinishPass()->GetFinishPassComp(), "1");
    EXPECT_TRUE(areaMilling()->GetProfilePass());
}

TEST_F(AreaMillingPanelsTest, PanelsWithoutABuilderStayEmpty)
{
    // Every factory must accept a null builder and return a panel without children, and must not
    // run its later initialisation, which the zero count at the end confirms.
    const std::vector<std::function<UICOMP*()>> factories = {
        [] { return DmAmCutPatternCenterCiFactory::Create(nullptr); },
        [] { return DmAmPocketDirCiFactory::Create(nullptr); },
        [] { return DmAmAddPassesCiFactory::Create(nullptr); },
        [] { return DmAmMoreParmsCiFactory::Create(nullptr); },
        [] { return DmAmCutRegionParmsCiFactory::Create(nullptr); },
        [] { return DmAmCutRegionStartCiFactory::Create(nullptr); },
        [] { return DmAmSteepContainCiFactory::Create(nullptr); },
        [] { return DmAmRegionConCiFactory::Create(nullptr); },
        [] { return DmAmProfilePassCiFactory::Create(nullptr); },
    };
    for (const auto& create : factories) {
        UICOMP* panel = create();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(OM::registry::owned_children(panel).empty()) << OM_ask_class_name(panel->GetClassId());
        // No dialog owns a panel made directly by its factory, so the test deletes it.
        OM_delete_object(panel);
    }
    EXPECT_EQ(standin::count("UICOMP::post_init"), 0u);
}

TEST_F(AreaMillingPanelsTest, APanelRefreshesTheSameTwiceAndOnlyUnderASurfaceContourDialog)
{
    millAreas(11);
    openAll();
    DmAmCutPatternCenterCi* panel = dialog()->GetAreaPatternCenter();
    // The refresh derives visibility from the builder and keeps no toggle, so running it twice
    // must give the same result as running it once.
    panel->SetCompSensitivity();
    const bool centre = panel->GetPatternCenterComp()->is_visible();
    panel->SetCompSensitivity();
    EXPECT_EQ(panel->GetPatternCenterComp()->is_visible(), centre);

    // Alone, a panel's refresh of the dialog reaches nothing.
    auto* alone = DmAmSteepContainCiFactory::Create(areaMilling());
    // Set on the builder directly, so no panel hears of it. Pattern 1 has no centre and 11 has
    // one: the field stays visible until the dialog's own update reads the new pattern.
    areaMilling()->GetCutPatternBuilder()->SetCutPattern(1);
    alone->UpdateDialog();
    EXPECT_TRUE(panel->GetPatternCenterComp()->is_visible());
    dialog()->UpdateDialog();
    EXPECT_FALSE(panel->GetPatternCenterComp()->is_visible());
    OM_delete_object(alone);
}

} // namespace Velkor::CamUI
