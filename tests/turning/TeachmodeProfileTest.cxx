// The teach-mode profile move page: its own builder from the move
// collection, what shows and what is sensitive by drive geometry and start
// and stop methods, its buttons on the profile sub-operation, the boundary
// selection and edit dialogs and the cutting parameters dialog.
#include "JournalLog.hxx"
#include "pathedit/MovePageFixture.hxx"

#include <functional>
#include <string>
#include <vector>

#include "artisan/FeedsTurnBuilder.hxx"
#include "artisan/MovePageBuilders.hxx"
#include "artisan/TeachmodeProfileBuilder.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"
#include "machina/Geometry.hxx"
#include "navis/DataObject.hxx"
#include "navis/GeometryUi.hxx"
#include "navis/ParamDialogs.hxx"
#include "navis/TeachmodeGeometry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "turning/CamUI_TeachmodeGeometryDialogs.hxx"
#include "turning/CamUI_TeachmodeProfileMove.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* ProfilePage = "Velkor::CamUI::TeachmodeProfileMove";

using ProfileBuilder = Velkor::CamBuilder::TeachmodeProfileMove;

// Keeps the order of the list and any repeated names, so the tests compare order as well as
// content.
std::vector<std::string> item_names(RING_header_s* list)
{
    std::vector<std::string> names;
    for (Velkor::OM::tag_t item : machina::list_items(list))
        names.push_back(machina::geometry_item_name(item));
    return names;
}

// Adds behind what the list already holds. A test that wants a fresh start has to make a new list
// first.
void fill(RING_header_s* list, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        machina::add_to_list(list, machina::geometry_item(name));
}

// Gives the arguments of the latest call since the last reset. Without a call the text is empty,
// so a search in it fails the check instead of reading past an empty vector.
std::string last_args(const char* call)
{
    const auto calls = standin::calls(call);
    return calls.empty() ? "" : calls.back().args;
}

} // namespace

// Opens the profile page on a new or an existing move, with a profile sub-operation that a test
// can withhold from the builder.
class TeachmodeProfileTest : public MovePageTestBase {
protected:
    void SetUp() override
    {
        MovePageTestBase::SetUp();
        m_profile = host_create<Velkor::TTMOPR_profile>("Velkor::TTMOPR_profile");
        m_profile->SetOperation(m_operation);
    }

    void TearDown() override
    {
        // The page is closed first, since its builder may hold the profile. The hook is cleared
        // next because it captures this fixture, and the profile is deleted after that.
        m_session.reset();
        artisan::prepare_teachmode_profiles(nullptr);
        OM_delete_object(m_profile);
        MovePageTestBase::TearDown();
    }

    // Opens the page; its builder has the profile unless `withProfile` is
    // false, and holds what `prepare` gives it.
    TeachmodeProfileMove* open_profile(std::function<void(ProfileBuilder*)> prepare = nullptr, bool withProfile = true)
    {
        // The hook captures prepare and withProfile by value, because it stays registered after
        // this function has returned. It fills the builder before the page reads it, so the page
        // opens on the prepared state.
        artisan::prepare_teachmode_profiles([this, prepare, withProfile](ProfileBuilder* builder) {
            if (withProfile)
                builder->SetProfile(m_profile);
            if (prepare)
                prepare(builder);
        });
        return static_cast<TeachmodeProfileMove*>(open_page(ProfilePage));
    }

    // Asks the current page anew at each call, so the result changes with the session and should
    // not be kept across a reset.
    ProfileBuilder* builder() const { return page_builder<ProfileBuilder>(); }

    template <class W>
    bool shown(const char* member) const
    {
        return widget<W>(member)->ask_visibility();
    }

    bool sensitive(const char* member) const { return widget<Velkor::UICOMP_button>(member)->ask_sensitivity(); }

    // Delivers the event whether or not the button is sensitive. The test without a profile
    // depends on this to press greyed buttons.
    void press(const char* member) { m_session->deliver(widget<Velkor::UICOMP>(member)); }

    Velkor::TTMOPR_profile* m_profile = nullptr;
};

// ---- creation ---------------------------------------------------------------------------

TEST_F(TeachmodeProfileTest, OpensOnItsOwnBuilderWithTheMotionGroupHidden)
{
    TeachmodeProfileMove* page = open_profile();
    ASSERT_NE(builder(), nullptr);
    EXPECT_EQ(journal_log::journal_answers("CAM.MoveCollection", 24).size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix. The second argument must be 0 for a new move.
    EXPECT_EQ(last_args("JAM:CAM.MoveCollection 24").rfind(journal_log::tag(m_operation) + ", 0, ", 0), 0u)
        << "a new move passes no edited move: " << last_args("JAM:CAM.MoveCollection 24");
    // Each of these builder calls must have been answered exactly once while the page opened.
    for (int operation : {3, 4, 5, 7, 8, 9})
        EXPECT_EQ(journal_log::journal_answers("CAM.TeachmodeProfileMoveBuilder", operation).size(), 1u)
            << operation;
    EXPECT_FALSE(shown<Velkor::UICOMP_group>("m_motionGroup"));
    EXPECT_STREQ(page->ask_title(), "Profile Move");
    EXPECT_STREQ(page->ask_help_context(), "UI_CAM_TURN_TM_FCM");
    // The page has three items with its builder, against the single one that is left when the
    // builder is missing.
    EXPECT_EQ(page->ask_num_dialog_items(), 3);
}

TEST_F(TeachmodeProfileTest, EditingAMovePassesItsTag)
{
    // The move has to be chosen before the page opens, since its tag is passed on when the builder
    // is requested.
    use_command(m_moves[1]);
    open_profile();
    EXPECT_EQ(last_args("JAM:CAM.MoveCollection 24").rfind(
                  journal_log::tag(m_operation) + ", " + journal_log::tag(m_moves[1]) + ", ", 0),
              0u)
        << last_args("JAM:CAM.MoveCollection 24");
}

// A data object without a move command, a builder of another kind or a
// refusal leave the page without builder and with its Motion group alone,
// without stopping.
TEST_F(TeachmodeProfileTest, WithoutItsBuilderThePageHasTheMotionGroupAlone)
{
    Velkor::CamBuilder::CamBuilder* other = nullptr;
    // Each case breaks one link: the data object holds a foreign builder, the collection returns a
    // builder of the wrong class, or the collection refuses the request.
    const std::function<void()> cases[] = {
        [this, &other] {
            OM_delete_object(m_data);
            other = host_create<Velkor::CamBuilder::CamBuilder>("Velkor::CamBuilder::CamBuilder");
            m_data = CstdBuilderDataObjectFactory::Create(other);
        },
        [] { artisan::register_move_builder_class(24, "Velkor::CamBuilder::MoveBuilder"); },
        [] { scribe::refuse("CAM.MoveCollection", 24, 1); },
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // Gives each round the data object of a new move again. Without it, the second round would
        // still have the one made on the foreign builder of the first.
        use_command(nullptr);
        cases[i]();
        TeachmodeProfileMove* page = open_profile();
        EXPECT_EQ(page->ask_num_dialog_items(), 1);
        EXPECT_EQ(widget<Velkor::UICOMP_group>("m_pathSettingsGroup"), nullptr);
        EXPECT_EQ(page->RunCuttingDialog(), -3);
        EXPECT_EQ(standin::count("UI_CAM_run_component_dialog"), 0u);
        // With the foreign builder the collection is not asked at all. In the other two cases it
        // is asked once and its answer cannot be used.
        EXPECT_EQ(standin::count("JAM:CAM.MoveCollection 24"), i == 0 ? 0u : 1u);
        // The session ends before the foreign builder is deleted, because its page was opened on a
        // data object made on that builder.
        m_session.reset();
        OM_delete_object(other);
        // The pointer is cleared because only the first case makes a builder, while the deletion
        // above runs in every round.
        other = nullptr;
        standin::reset();
        // Puts back the class the second case replaced, so that the later case and later tests get
        // the profile builder again.
        artisan::register_move_builder_class(24, "Velkor::CamBuilder::TeachmodeProfileMove");
    }
}

// The bound fields write the builder, which the page reads back.
TEST_F(TeachmodeProfileTest, BoundFieldsWriteTheBuilder)
{
    open_profile();
    user_sets(widget<Velkor::UICOMP_double>("m_radialSafeClearance"), 2.5);
    user_sets(widget<Velkor::UICOMP_double>("m_stopCheckFaceStock"), 0.25);
    user_sets(widget<Velkor::UICOMP_toggle>("m_applyEngageSettings"), true);
    user_sets(widget<Velkor::UICOMP_enum>("m_driveGeometryType"), 2);
    EXPECT_DOUBLE_EQ(std::get<double>(builder()->GetProperty("radial_safe_clearance")), 2.5);
    EXPECT_DOUBLE_EQ(std::get<double>(builder()->GetProperty("stop_check_face_stock")), 0.25);
    EXPECT_TRUE(std::get<bool>(builder()->GetProperty("apply_engage_settings")));
    EXPECT_EQ(builder()->GetDriveGeometryType(), 2);
}

// ---- visibility and sensitivity ---------------------------------------------------------

TEST_F(TeachmodeProfileTest, DriveGeometryTypeAndPreviousGeometryRuleTheDriveButtons)
{
    // One row gives the state before the page opens and what the chosen type must then show. The
    // flags in sensitive belong to the buttons at the same positions.
    struct Case {
        int type;
        bool previous;   // previous geometry of the type's kind
        bool custom;     // the profile's drive data is custom already
        bool driveItems; // the new drive boundary holds items
        std::vector<bool> visible; // previous-check Display, custom group, new drive group
        // The buttons the type shows, and whether each is sensitive.
        std::vector<const char*> buttons;
        std::vector<bool> sensitive;
    };
    // In the rows below, type 0 needs previous geometry for its Display button. Type 1 needs it
    // for both buttons, and data that is custom already greys Edit but not Display. Type 2 can
    // always select, but displays only when the boundary has items.
    const char* const previousCheck = "m_displayPreviousCheck";
    const char* const customEdit = "m_customDriveDataEdit";
    const char* const customDisplay = "m_customDriveDataDisplay";
    const char* const newSelect = "m_newDriveSelect";
    const char* const newDisplay = "m_newDriveDisplay";
    const Case cases[] = {
        {0, true, false, false, {true, false, false}, {previousCheck}, {true}},
        {0, false, false, false, {true, false, false}, {previousCheck}, {false}},
        {1, true, false, false, {false, true, false}, {customEdit, customDisplay}, {true, true}},
        {1, true, true, false, {false, true, false}, {customEdit, customDisplay}, {false, true}},
        {1, false, false, false, {false, true, false}, {customEdit, customDisplay}, {false, false}},
        {2, false, false, false, {false, false, true}, {newSelect, newDisplay}, {true, false}},
        {2, false, false, true, {false, false, true}, {newSelect, newDisplay}, {true, true}},
    };
    for (const Case& c : cases) {
        // The trace packs the row into one number: type 1 with previous geometry and no custom
        // data reads 110. The two rows of type 2 both read 200.
        SCOPED_TRACE(c.type * 100 + c.previous * 10 + c.custom);
        // The old page is closed before the profile changes. The second row expects no previous
        // geometry although the first one had some, so each round sets its state up anew.
        m_session.reset();
        standin::reset();
        m_profile->SetOperation(m_operation);
        if (c.previous) {
            // The kind follows the type: previous geometry is stored under 1 for the custom type
            // and under 0 for the previous check type.
            navis::set_previous_geometry(m_profile, c.type == 1 ? 1 : 0, {machina::geometry_item("EARLIER")});
            navis::set_previous_owner(m_profile, 0, m_operation);
        }
        navis::set_custom_bnd_data(m_profile, c.custom);
        open_profile([&](ProfileBuilder* made) {
            if (c.driveItems)
                fill(made->GetDriveBoundary(), {"DRIVE"});
        });
        // The type is chosen through the field and not in the builder, so the event of the field
        // is what updates the buttons.
        user_sets(widget<Velkor::UICOMP_enum>("m_driveGeometryType"), c.type);
        EXPECT_EQ((std::vector<bool>{shown<Velkor::UICOMP_button>(previousCheck),
                                     shown<Velkor::UICOMP_group>("m_customDriveDataGroup"),
                                     shown<Velkor::UICOMP_group>("m_newDriveGroup")}),
                  c.visible);
        // The flags are gathered first and compared as a whole, so a failure prints the state of
        // the row's buttons together.
        std::vector<bool> flags;
        for (const char* button : c.buttons)
            flags.push_back(sensitive(button));
        EXPECT_EQ(flags, c.sensitive);
    }
}

TEST_F(TeachmodeProfileTest, StartAndStopMethodsShowTheirPointOrCheckGeometry)
{
    struct Case {
        int method;
        std::vector<bool> shown; // point, check geometry group, check stock group
    };
    // Method 1 shows the point and method 2 shows both check groups, while 0 and 3 show nothing.
    const Case cases[] = {{0, {false, false, false}},
                          {1, {true, false, false}},
                          {2, {false, true, true}},
                          {3, {false, false, false}}};
    // The page stays open over the rows, so hiding is tested as well: the last row must remove the
    // two groups that method 2 showed.
    open_profile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        user_sets(widget<Velkor::UICOMP_enum>("m_startPositionMethod"), c.method);
        user_sets(widget<Velkor::UICOMP_enum>("m_stopPositionMethod"), c.method);
        EXPECT_EQ(builder()->GetStartPositionMethod(), c.method);
        EXPECT_EQ((std::vector<bool>{shown<PointVisual>("m_startPoint"),
                                     shown<Velkor::UICOMP_group>("m_startCheckGeometryGroup"),
                                     shown<Velkor::UICOMP_group>("m_startCheckStockGroup")}),
                  c.shown);
        EXPECT_EQ((std::vector<bool>{shown<PointVisual>("m_stopPoint"),
                                     shown<Velkor::UICOMP_group>("m_stopCheckGeometryGroup"),
                                     shown<Velkor::UICOMP_group>("m_stopCheckStockGroup")}),
                  c.shown);
    }
}

// The point of the position just chosen takes the input, else the other one's.
TEST_F(TeachmodeProfileTest, ChoosingAPointMethodMovesTheFocusToAPoint)
{
    open_profile();
    auto* start = widget<PointVisual>("m_startPoint");
    auto* stop = widget<PointVisual>("m_stopPoint");
    user_sets(widget<Velkor::UICOMP_enum>("m_startPositionMethod"), 1);
    // The widget is cast to the base pointer type so that its printed form can be compared with
    // the recorded argument.
    EXPECT_EQ(last_args("UIFW::SetFocus"), standin::args(static_cast<Velkor::UICOMP*>(start)).text());
    user_sets(widget<Velkor::UICOMP_enum>("m_stopPositionMethod"), 2);
    // Method 2 gives the stop position no point, so the focus falls back to the start point, which
    // still uses method 1.
    EXPECT_EQ(last_args("UIFW::SetFocus"), standin::args(static_cast<Velkor::UICOMP*>(start)).text());
    user_sets(widget<Velkor::UICOMP_enum>("m_stopPositionMethod"), 1);
    EXPECT_EQ(last_args("UIFW::SetFocus"), standin::args(static_cast<Velkor::UICOMP*>(stop)).text());
    const std::size_t before = standin::count("UIFW::SetFocus");
    user_sets(widget<Velkor::UICOMP_enum>("m_startPositionMethod"), 0);
    user_sets(widget<Velkor::UICOMP_enum>("m_stopPositionMethod"), 3);
    // The first change leaves the stop point as the only one and gives it the focus, which is the
    // one extra call. The second change leaves no point and must add none.
    EXPECT_EQ(standin::count("UIFW::SetFocus"), before + 1) << "no point method left: no focus";
}

// ---- the buttons ------------------------------------------------------------------------

TEST_F(TeachmodeProfileTest, SpecifyDriveBoundarySelectsIntoAnEmptyListAndEditsAFilledOne)
{
    open_profile();
    user_sets(widget<Velkor::UICOMP_enum>("m_driveGeometryType"), 2);
    // The picks are scripted before the button is pressed, because the selection runs to its end
    // within the press.
    navis::script_picks({"D1", "D2"});
    press("m_newDriveSelect");
    EXPECT_EQ(standin::count("UI_GM_select_dialog"), 1u);
    EXPECT_EQ(standin::count("mtWarningDialog"), 0u) << "nothing to remove yet";
    EXPECT_EQ(item_names(builder()->GetDriveBoundary()), (std::vector<std::string>{"D1", "D2"}));
    // In these tests the profile keeps its drive geometry under 3003, its start check under 3005
    // and its stop check under 3006.
    EXPECT_EQ(machina::geometry(m_profile, 3003).size(), 2u) << "written to the profile";
    EXPECT_TRUE(sensitive("m_newDriveDisplay"));
    press("m_newDriveSelect");
    // The select count is still 1 from the first press. The list is filled now, so the same button
    // leads to the edit dialog.
    EXPECT_EQ(standin::count("UI_GM_select_dialog"), 1u);
    EXPECT_EQ(standin::count("UI_GM_edit_dialog"), 1u);
    EXPECT_NE(last_args("UI_GM_edit_dialog").find("\"Edit Drive Geometry\""), std::string::npos);
}

TEST_F(TeachmodeProfileTest, CheckGeometryButtonsSelectEditAndDisplayTheirBoundary)
{
    open_profile();
    navis::script_picks({"STOPWALL"});
    press("m_stopCheckGeometrySelect");
    EXPECT_NE(last_args("UI_GM_select_dialog").find("\"Select Stop Check Geometry\""), std::string::npos);
    EXPECT_EQ(item_names(builder()->GetStopCheckBoundary()), (std::vector<std::string>{"STOPWALL"}));
    EXPECT_EQ(machina::geometry(m_profile, 3006).size(), 1u);
    EXPECT_TRUE(sensitive("m_stopCheckGeometryDisplay"));
    // The stop side was filled alone, so the start side must keep its greyed Display button.
    EXPECT_FALSE(sensitive("m_startCheckGeometryDisplay"));
    press("m_stopCheckGeometryDisplay");
    // Display works on the geometry stored under 3006 in the profile, not on the list in the
    // builder.
    EXPECT_EQ(last_args("NCGEOM_display_bnds_fr_dbase"), standin::args(m_profile, 3006, 2).text());
    press("m_stopCheckGeometrySelect");
    EXPECT_NE(last_args("UI_GM_edit_dialog").find("\"Edit Stop Check Geometry\""), std::string::npos);
}

TEST_F(TeachmodeProfileTest, CustomDriveDataAcceptedSavesTheMachineDataAndSetsTheStatus)
{
    navis::set_previous_geometry(m_profile, 1, {machina::geometry_item("EARLIER")});
    open_profile();
    user_sets(widget<Velkor::UICOMP_enum>("m_driveGeometryType"), 1);
    // The scripted cancel serves one dialog. The second press below therefore gets the default
    // answer, which accepts.
    standin::script_answer("geometry edit", -3);
    press("m_customDriveDataEdit");
    EXPECT_EQ(standin::count("OPR_CGAP_save_machine_data_if_inherit_bnds"), 0u) << "cancelled";
    EXPECT_EQ(navis::teachmode_status(m_operation), 0);
    press("m_customDriveDataEdit");
    EXPECT_NE(last_args("OPR_CGAP_save_machine_data_if_inherit_bnds").find("[EARLIER], 3003"), std::string::npos);
    EXPECT_EQ(navis::teachmode_status(m_operation), 2);
    // Every list fetched for the edit or a decision is deleted again.
    std::size_t fetched = 0;
    // A fetch that returned no list leaves nothing to delete, so it is not counted. The comparison
    // adds 1 or 0 to the total.
    for (const auto& fetch : standin::calls("TTMOPR_profile__get_prev_geom_list"))
        fetched += fetch.result != "null";
    // Without this check the comparison below would also pass as 0 against 0, if nothing had been
    // fetched at all.
    EXPECT_GT(fetched, 0u);
    EXPECT_EQ(standin::count("GM_delete_list"), fetched);
}

// Without a profile sub-operation the buttons that work on it are greyed,
// and pressed all the same they do nothing; with one they can be pressed.
TEST_F(TeachmodeProfileTest, WithoutAProfileTheButtonsThatWorkOnItAreGreyed)
{
    const char* const members[] = {"m_newDriveSelect", "m_newDriveDisplay", "m_startCheckGeometrySelect",
                                   "m_startCheckGeometryDisplay", "m_stopCheckGeometrySelect",
                                   "m_stopCheckGeometryDisplay", "m_cutting"};
    // The round without a profile comes first, so the zero counts below are not disturbed by
    // anything the other round does.
    for (bool withProfile : {false, true}) {
        SCOPED_TRACE(withProfile ? "with a profile" : "without");
        m_session.reset();
        TeachmodeProfileMove* page = open_profile(
            [](ProfileBuilder* held) {
                // Every boundary holds an item: only the profile decides.
                for (RING_header_s* list :
                     {held->GetDriveBoundary(), held->GetStartCheckBoundary(), held->GetStopCheckBoundary()})
                    fill(list, {"ITEM"});
            },
            withProfile);
        // Type 2 and method 2 bring up the groups that hold these buttons, so that a greyed button
        // is greyed for want of a profile and not for its settings.
        user_sets(widget<Velkor::UICOMP_enum>("m_driveGeometryType"), 2);
        user_sets(widget<Velkor::UICOMP_enum>("m_startPositionMethod"), 2);
        user_sets(widget<Velkor::UICOMP_enum>("m_stopPositionMethod"), 2);
        for (const char* member : members)
            EXPECT_EQ(sensitive(member), withProfile) << member;
        // With a profile only the sensitivity is of interest. Pressing the buttons there would
        // open the dialogs.
        if (withProfile)
            continue;
        for (const char* member : members)
            press(member);
        EXPECT_EQ(standin::count("UI_GM_select_dialog"), 0u);
        EXPECT_EQ(standin::count("UI_GM_edit_dialog"), 0u);
        EXPECT_EQ(standin::count("TTMOPR_profile__write_bnd_geometry"), 0u);
        EXPECT_EQ(standin::count("NCGEOM_display_bnds_fr_dbase"), 0u);
        EXPECT_EQ(standin::count("UI_CAM_run_component_dialog"), 0u);
        EXPECT_EQ(page->RunCuttingDialog(), -3);
    }
}

TEST_F(TeachmodeProfileTest, FeedsAndSpeedsOpensTheTurningFeedsOnTheBuildersFeeds)
{
    open_profile();
    press("m_feeds");
    const auto calls = standin::calls("UIFW_edit_command");
    // Has to end the test on failure, since the lines below read the first entry.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NE(calls[0].args.find("\"Velkor::CamUI::FeedsTurn\""), std::string::npos);
    // The recorded arguments must contain the description of the builder's own feeds object, which
    // ties the dialog to this move.
    EXPECT_NE(calls[0].args.find(standin::describe(builder()->GetFeeds())), std::string::npos);
}

// ---- the cutting parameters dialog ------------------------------------------------------

TEST_F(TeachmodeProfileTest, CuttingParametersRunsItsDialogOnThePageBuilder)
{
    open_profile();
    press("m_cutting");
    const auto runs = standin::calls("UI_CAM_run_component_dialog");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].args.rfind("\"Velkor::CamUI::TeachmodeProfileCutting\"", 0), 0u);
    // "code title" a line; the group title "Tolerances " keeps its blank.
    const std::vector<std::string> expected = {
        "1010 Strategy", "1020 ", "1017 Cutter Clearance Angles", "141 ", "1018 ", "1015 ", "1011 ",
        "1010 Stock", "1020 ", "1017 Finish Stock", "133 ", "1018 ", "1017 Tolerances ", "4037 ", "1018 ", "1015 ",
        "1011 ", "1010 Corners", "1020 ", "1017 Path Shape in Corners", "129 ", "130 ", "1018 ", "1015 ", "1011 "};
    // Guards the access to the last entry below, which an empty vector does not allow.
    ASSERT_FALSE(navis::component_dialog_items().empty());
    EXPECT_EQ(navis::component_dialog_items().back(), expected);
}

// Only an accepted dialog counts as a change; one the host cannot open does not.
TEST_F(TeachmodeProfileTest, OnlyAnAcceptedCuttingDialogIsAChange)
{
    struct Case {
        bool opens;
        int answer;
        Velkor::OM::UpdateResult result;
    };
    // The host withholds the dialog from the last case on.
    const Case cases[] = {{true, -2, Velkor::OM::UpdateHandled},
                          {true, -3, Velkor::OM::UpdateNotHandled},
                          {false, -2, Velkor::OM::UpdateNotHandled}};
    open_profile();
    for (const Case& c : cases) {
        // The three rows read 12, 13 and 2 in the trace.
        SCOPED_TRACE(c.opens * 10 - c.answer);
        // A dialog that does not open takes no answer.
        if (c.opens)
            standin::script_answer("component dialog", c.answer);
        else
            frameset::withhold_dialog("Velkor::CamUI::TeachmodeProfileCutting");
        auto* cutting = widget<Velkor::UICOMP_button>("m_cutting");
        // The event is delivered directly, because press drops the result that is checked here.
        EXPECT_EQ(Velkor::UIFW_events::Deliver(cutting), c.result);
    }
    // Counts from the opening of the page to the end, 1 + 2, so there must be no reset between the
    // rows.
    EXPECT_EQ(standin::count("UIFW_dialog::Open"), 3u) << "the page and the two dialogs that opened";
}

// ---- the geometry dialogs ---------------------------------------------------------------

class TeachmodeGeometryDialogsTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_profile = host_create<Velkor::TTMOPR_profile>("Velkor::TTMOPR_profile");
        // The list is created from this pool, which is why TearDown deletes the list before the
        // pool.
        m_pool = CMEM_private_create_pool(8, "teach-mode geometry test", __LINE__, __FILE__);
        m_list = GM_create_list(m_pool, 1);
    }

    void TearDown() override
    {
        RING_delete(m_list);
        CMEM_private_delete_pool(m_pool);
        OM_delete_object(m_profile);
        HostTest::TearDown();
    }

    Velkor::TTMOPR_profile* m_profile = nullptr;
    CMEM_pool_s* m_pool = nullptr;
    // A test may point this to a newer list. TearDown deletes the last one by itself, and the pool
    // goes after it.
    RING_header_s* m_list = nullptr;
};

TEST_F(TeachmodeGeometryDialogsTest, SelectionItemsAreTheNineCodes)
{
    // The array is zeroed and larger than needed, so that slots the function leaves alone can be
    // told from those it fills.
    UI_GM_item_s items[12] = {};
    // The nine codes go into slots 2 to 10 and the return value is the next free slot, 2 + 9 = 11.
    // The slots 0, 1 and 11 keep their zero, while the zero in slot 2 is the first code itself.
    EXPECT_EQ(AddGeometrySelectionItems(items, 2), 11);
    std::vector<int> codes;
    for (const UI_GM_item_s& item : items)
        codes.push_back(item.code);
    EXPECT_EQ(codes, (std::vector<int>{0, 0, 0, 1000, 4, 1000, 11, 1000, 3, 1000, 10, 0}));
}

TEST_F(TeachmodeGeometryDialogsTest, DialogsPassTheirItemsTitlesAndGeometryTypes)
{
    fill(m_list, {"OLD"});
    const std::string select = "[0 1000 4 1000 11 1000 3 1000 10], ";
    struct Case {
        std::function<int()> run;
        const char* call;
        std::string args;
    };
    // The second list of the drive edit begins with the same nine selection codes. The number
    // behind a list is its count of items: 33 here, and 18 and 9 for the first lists of the two
    // edit cases.
    const std::string driveSecond =
        "[0 1000 4 1000 11 1000 3 1000 10 1010 \"Main\" 31 1000 \"Sep_for_custom_mem_data\" 33 1000 "
        "\"Sep_for_custom_mem_data\" 34 1000 \"Sep_for_custom_mem_data\" 18 1000 \"Sep_for_custom_mem_data\" 22 23 "
        "1011 1010 \"Fine Finish Stock\" 36 1000 \"Sep_for_custom_mem_data\" 37 1000 \"Sep_for_custom_mem_data\" 38 "
        "1000 \"Sep_for_custom_mem_data\" 42 1011 32 1000 \"Sep_for_custom_mem_data\" 57], 33, ";
    const Case cases[] = {
        {[this] { return SelectDriveGeometry(m_profile, m_list); }, "UI_GM_select_dialog",
         select + standin::args(4, CP_ask_part_geom_color(), 0, "Select Drive Geometry", 4).text()},
        {[this] { return SelectCheckGeometry(m_profile, m_list, true); }, "UI_GM_select_dialog",
         select + standin::args(4, CP_ask_part_geom_color(), 0, "Select Start Check Geometry", 4).text()},
        {[this] { return EditDriveGeometry(nullptr, m_list); }, "UI_GM_edit_dialog",
         "[4 1000 11 1000 19 40 59 41 1000 17 1000 3 1000 16 2 60 1000 58], 18, " + driveSecond +
             "{4, 1, 0, 1}, 4"},
        {[this] { return EditCheckGeometry(nullptr, m_list, false); }, "UI_GM_edit_dialog",
         "[4 1000 11 1000 3 1000 9 2 60], 9, " + select + "9, {4, 4, 0, 1}, 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // The cancelled selection leaves "OLD" in the list, so the following cases still start
        // from a filled one.
        standin::script_answer("geometry selection", -3);
        c.run();
        // Only the beginning of the arguments is compared, and the full text is printed on
        // failure.
        EXPECT_EQ(last_args(c.call).rfind(c.args, 0), 0u) << last_args(c.call);
    }
    // The last edit in the table was run with false, which must give the title of the stop side.
    EXPECT_NE(last_args("UI_GM_edit_dialog").find("\"Edit Stop Check Geometry\""), std::string::npos);
}

TEST_F(TeachmodeGeometryDialogsTest, EditingWithoutAListOpensNothing)
{
    // The two functions answer a missing list differently: -4 for the drive geometry and 0 for the
    // check geometry.
    EXPECT_EQ(EditDriveGeometry(nullptr, nullptr), -4);
    EXPECT_EQ(EditCheckGeometry(nullptr, nullptr, true), 0);
    EXPECT_EQ(standin::count("UI_GM_edit_dialog"), 0u);
}

// The old items go only when the new selection is accepted.
TEST_F(TeachmodeGeometryDialogsTest, ReselectingKeepsTheBoundaryUnlessTheSelectionIsAccepted)
{
    // The first two numbers are the answers scripted for the warning and for the selection dialog.
    // The third is what the function must return.
    struct Case {
        int warning;
        int selection;
        int answer;
        std::vector<std::string> kept;
        bool written;
        std::size_t selections;
    };
    // In the first row the warning is declined, so no selection opens. In the second the selection
    // is cancelled after the warning. Only the third row accepts both, and there "NEW" replaces
    // the two old items.
    const Case cases[] = {
        {-3, -2, -3, {"OLD1", "OLD2"}, false, 0},
        {-2, -3, -3, {"OLD1", "OLD2"}, false, 1},
        {-2, -2, -2, {"NEW"}, true, 1},
    };
    for (bool start : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(start) + " " + std::to_string(c.warning) + " " + std::to_string(c.selection));
            standin::reset();
            // Each round starts on a new list, since an accepted round leaves "NEW" in the old
            // one. The earlier list is left to the pool.
            m_list = GM_create_list(m_pool, 1);
            fill(m_list, {"OLD1", "OLD2"});
            standin::script_answer("message box", c.warning);
            standin::script_answer("geometry selection", c.selection);
            navis::script_picks({"NEW"});
            EXPECT_EQ(SelectCheckGeometry(m_profile, m_list, start), c.answer);
            EXPECT_EQ(last_args("mtWarningDialog").rfind("\"Reselect Check Geometry\", "
                                                         "\"All previously selected elements will be removed!\"",
                                                         0),
                      0u);
            EXPECT_EQ(standin::count("UI_GM_select_dialog"), c.selections);
            EXPECT_EQ(item_names(m_list), c.kept);
            // The old items were put in the list and not in the profile, so the profile holds
            // nothing until a selection is accepted. It then has the one new item, under the
            // number of the side tested.
            EXPECT_EQ(machina::geometry(m_profile, start ? 3005 : 3006).size(), c.written ? 1u : 0u);
        }
    }
    // The drive geometry follows the same rule under its own warning title. The warning gets no
    // scripted answer here, and the cancelled selection keeps the old item.
    standin::reset();
    m_list = GM_create_list(m_pool, 1);
    fill(m_list, {"OLD"});
    standin::script_answer("geometry selection", -3);
    EXPECT_EQ(SelectDriveGeometry(m_profile, m_list), -3);
    EXPECT_EQ(last_args("mtWarningDialog").rfind("\"Reselect Drive Geometry\"", 0), 0u);
    EXPECT_EQ(item_names(m_list), (std::vector<std::string>{"OLD"}));
}

} // namespace Velkor::CamUI
