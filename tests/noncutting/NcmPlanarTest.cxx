// The planar "Non Cutting Moves" dialog as an operation opens it: its six
// pages and the panels on each, what a user changes through each panel,
// whose graphic handles follow the page, OK and Cancel.
#include <functional>
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "NcmFixture.hxx"
#include "artisan/NcmAvoidancePointBuilder.hxx"
#include "cutting/CamUI_PointSet.hxx"
#include "forma/Commands.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "noncutting/CamUI_NcmAvoidancePoint.hxx"
#include "noncutting/CamUI_NcmCollisionCheck.hxx"
#include "noncutting/CamUI_NcmPlanarCutcom.hxx"
#include "noncutting/CamUI_NcmPlanarEngRetContainment.hxx"
#include "noncutting/CamUI_NcmPlanarStartPoints.hxx"
#include "noncutting/CamUI_NcmPlanarTransferBetweenRegions.hxx"
#include "noncutting/CamUI_NcmPlanarTransferTypes.hxx"
#include "noncutting/CamUI_NcmPlanarTransferWithinLevels.hxx"

namespace Velkor::CamUI {

namespace {

// Opens the whole dialog on the fixture's builder, turns its pages and works its widgets as a user
// would, then compares the outcome with the builder, the members of the pages, the journal and the
// counted calls. The page constants are also the indices into Pages(), so one number serves for
// turning to a page and for looking it up. Builder values a test starts from are set before the
// dialog opens. A second dialog in the same test needs the first session dropped or replaced.
// members_of casts without a check, so it may only be given a group.
std::vector<UICOMP*> members_of(const UICOMP* group)
{
    return static_cast<const Velkor::UICOMP_group*>(group)->ask_members();
}

} // namespace

class NcmPlanarTest : public NcmDialogTest {};

TEST_F(NcmPlanarTest, SixPagesEachWithItsPanels)
{
    open();
    NcmPlanar* ncm = dialog();
    std::vector<std::string> shown;
    for (UICOMP* page : ncm->GetTabsComponent()->ask_pages())
        shown.push_back(page->ask_label());
    EXPECT_EQ(shown, (std::vector<std::string>{"Engage", "Retract", "Start/Drill Points", "Transfer/Rapid", "Avoidance",
                                               "More"}));

    const std::vector<NcmTabPage> pages = ncm->Pages();
    // Indexed by page, in the order of the labels above. The third entry is empty because the
    // start points page has no group of panels: its parameters are the panel itself, which the
    // loop compares directly instead of through members_of.
    const std::vector<std::vector<UICOMP*>> panels = {
        {ncm->GetEngageClosedArea(), ncm->GetEngageOpenArea(), ncm->GetEngageInitialClosedArea(),
         ncm->GetEngageInitialOpenArea()},
        {ncm->GetRetract(), ncm->GetRetractFinal()},
        {},
        {ncm->GetClearance(), ncm->GetTransferBetweenRegions(), ncm->GetTransferWithinLevels(),
         ncm->GetTransferInitialFinalGroup()},
        {ncm->GetAvoidanceFrom(), ncm->GetAvoidanceStart(), ncm->GetAvoidanceReturn(), ncm->GetAvoidanceGohome()},
        {ncm->GetCollisionCheck(), ncm->GetCutcom()},
    };
    for (std::size_t page = 0; page < pages.size(); ++page) {
        ASSERT_TRUE(turnTo(static_cast<int>(page)));
        if (page == StartPointsPage)
            EXPECT_EQ(pages[page].parameters, ncm->GetStartPoints()) << "the panel is the page's parameters";
        else
            EXPECT_EQ(members_of(pages[page].parameters), panels[page]) << page;
        // Nothing has been given the focus yet, so turning to a page must not bring up a picture
        // by itself.
        EXPECT_EQ(picture(static_cast<int>(page)), "ncm_no_picture");
    }
    // The transfer page lists this group as one member; the initial and final transfers sit one
    // level further down and would not appear in the check of the page.
    EXPECT_EQ(members_of(ncm->GetTransferInitialFinalGroup()),
              (std::vector<UICOMP*>{ncm->GetTransferInitial(), ncm->GetTransferFinal()}));
    EXPECT_EQ(ncm->GetTransferBetweenLevels(), nullptr) << "the dialog shows no transfer between levels";
}

TEST_F(NcmPlanarTest, ContainmentIsMadeOnlyWhereOfferedAndNeverShown)
{
    open();
    EXPECT_EQ(dialog()->GetEngRetContainment(), nullptr);
    EXPECT_EQ(members_of(dialog()->Pages()[EngagePage].parameters).size(), 4u);
    // Ends the first dialog before the builder changes, because the panel is made, or left out,
    // while a dialog opens. The builder outlives the session and is used again below.
    m_session.reset();

    m_builder->SetOffersContainment(true);
    open();
    NcmPlanarEngRetContainment* containment = dialog()->GetEngRetContainment();
    ASSERT_NE(containment, nullptr);
    // The offered panel takes the third place, between the open area and the initial closed area,
    // so the four others keep their order.
    EXPECT_EQ(members_of(dialog()->Pages()[EngagePage].parameters),
              (std::vector<UICOMP*>{dialog()->GetEngageClosedArea(), dialog()->GetEngageOpenArea(), containment,
                                    dialog()->GetEngageInitialClosedArea(), dialog()->GetEngageInitialOpenArea()}));
    // Being a member of the page does not make it visible; its widgets must be out of the user's
    // reach too.
    EXPECT_FALSE(containment->is_visible());
    EXPECT_FALSE(reachable(containment->GetLimitEngRetToCutRegion()));
}

TEST_F(NcmPlanarTest, PanelsStartOpenOrClosedUnderTheirTitles)
{
    open();
    NcmPlanar* ncm = dialog();
    struct Case {
        UICOMP* panel;
        const char* title;
        bool expanded;
    };
    // The two panels titled "Final" belong to different pages, retract and transfer, and both
    // start closed.
    const Case cases[] = {
        {ncm->GetEngageClosedArea(), "Closed Area", true},
        {ncm->GetEngageOpenArea(), "Open Area", true},
        {ncm->GetEngageInitialClosedArea(), "Initial Closed Area", false},
        {ncm->GetEngageInitialOpenArea(), "Initial Open Area", false},
        {ncm->GetRetract(), "Retract", true},
        {ncm->GetRetractFinal(), "Final", false},
        {ncm->GetTransferInitial(), "Initial", false},
        {ncm->GetTransferFinal(), "Final", false},
        {ncm->GetAvoidanceFrom(), "##06From Point", false},
        {ncm->GetAvoidanceGohome(), "Go Home Point", false},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.panel->ask_title(), c.title);
        EXPECT_EQ(c.panel->ask_group_expanded_state(), c.expanded) << c.title;
    }
    EXPECT_FALSE(ncm->GetTransferInitial()->ask_with_group()) << "the initial and final transfers have no frame";
    EXPECT_STREQ(ncm->GetTransferInitialFinalGroup()->ask_label(), "Initial and Final");
    EXPECT_FALSE(ncm->GetTransferInitialFinalGroup()->ask_group_expanded_state());
    // Only the transfer texts are translated.
    std::vector<std::string> translated;
    // The filter also matches texts that should not be translated, such as "Initial Closed Area"
    // or an engage title, so one of those would lengthen the list and fail the test. "Final" must
    // come up once although two panels carry it: only the transfer one is translated.
    for (const auto& call : standin::calls("nat110"))
        if (call.args.find("Initial") != std::string::npos || call.args.find("Final") != std::string::npos ||
            call.args.find("Engage") != std::string::npos)
            translated.push_back(call.args);
    EXPECT_EQ(translated, (std::vector<std::string>{"\"Initial\"", "\"Final\"", "\"Initial and Final\""}));
}

// A user's change on each page reaches the builder: through the widget's
// binding or the builder's journalled operation.
TEST_F(NcmPlanarTest, EachPanelEditsTheBuilder)
{
    using B = CamBuilder::NcmPlanarBuilder;
    struct Case {
        int page;
        // A function rather than a pointer, because the table is filled before the dialog, and
        // with it the widget, exists.
        std::function<UICOMP*(NcmPlanar*)> widget;
        const char* value;
        // Asks the builder and not the widget, so a change that stays in the dialog does not
        // count.
        std::function<bool(B*)> holds;
    };
    // Set ahead of open() so that the panels are made with the cut plane on offer.
    m_builder->SetOffersCutPlane(true);
    // For the transfer types the value is the number of the choice, which is not the builder's
    // code: between regions 5 is stored as 3, within levels 4 as 5, initial 4 as 3 and final 1 as
    // 3. Elsewhere in the table the number entered is the number stored, or a 1 that switches an
    // option on.
    const Case cases[] = {
        {StartPointsPage, [](NcmPlanar* d) { return d->GetStartPoints()->GetDefaultRegionStartType(); }, "1",
         [](B* b) { return b->GetDefaultRegionStartType() == 1; }},
        {StartPointsPage,
         [](NcmPlanar* d) { return option_choice(d->GetStartPoints()->GetStartPointsUseEffectDist()); }, "1",
         [](B* b) { return b->GetStartPointsUseEffectDist(); }},
        {StartPointsPage,
         [](NcmPlanar* d) { return option_choice(d->GetStartPoints()->GetPredrillPointsUseEffectDist()); }, "1",
         [](B* b) { return b->GetPredrillPointsUseEffectDist(); }},
        {TransferPage, [](NcmPlanar* d) { return d->GetTransferBetweenRegions()->GetTransferType(); }, "5",
         [](B* b) { return b->GetTransferBetweenRegionsType() == 3; }},
        {TransferPage, [](NcmPlanar* d) { return d->GetTransferWithinLevels()->GetTransferWith(); }, "2",
         [](B* b) { return b->GetTransferWithinLevelsWith() == 2; }},
        {TransferPage, [](NcmPlanar* d) { return d->GetTransferWithinLevels()->GetTransferType(); }, "4",
         [](B* b) { return b->GetTransferWithinLevelsType() == 5; }},
        {TransferPage, [](NcmPlanar* d) { return d->GetTransferInitial()->GetTransferType(); }, "4",
         [](B* b) { return b->GetInitialType() == 3; }},
        {TransferPage, [](NcmPlanar* d) { return d->GetTransferFinal()->GetTransferType(); }, "1",
         [](B* b) { return b->GetFinalType() == 3; }},
        {AvoidancePage, [](NcmPlanar* d) { return d->GetAvoidanceGohome()->GetPointStatus(); }, "2",
         [](B* b) { return b->GetTransferAvoidanceGohomeBuilder()->GetPointStatus() == 2; }},
        {MorePage, [](NcmPlanar* d) { return d->GetCollisionCheck()->GetCollisionCheck(); }, "1",
         [](B* b) { return b->GetCollisionCheck(); }},
        {MorePage, [](NcmPlanar* d) { return d->GetCutcom()->GetCutcomType(); }, "2",
         [](B* b) { return b->GetCutcomType() == 2; }},
        {MorePage, [](NcmPlanar* d) { return d->GetCutcom()->GetMinimumAngle(); }, "15",
         [](B* b) { return b->GetCutcomMinimumAngle() == 15.0; }},
        {MorePage, [](NcmPlanar* d) { return d->GetCutcom()->GetSuppressCutcom(); }, "1",
         [](B* b) { return b->GetSuppressCutcom(); }},
        {MorePage, [](NcmPlanar* d) { return d->GetCutcom()->GetOutputPlane(); }, "1",
         [](B* b) { return b->GetCutcomOutputPlane(); }},
        {MorePage, [](NcmPlanar* d) { return d->GetCutcom()->GetOutputContactPoint(); }, "1",
         [](B* b) { return b->GetCutcomOutputContactPoint(); }},
        {MorePage, [](NcmPlanar* d) { return d->GetCutcom()->GetTrackingPointType(); }, "1",
         [](B* b) { return b->GetTrackingPointType() == 1; }},
    };
    open();
    // All cases run in one dialog, so earlier changes stay in force: the within-levels "with"
    // choice is already 2 when that panel's transfer type is set. Reordering the table changes
    // what later cases start from.
    for (const Case& c : cases) {
        ASSERT_TRUE(turnTo(c.page));
        UICOMP* widget = c.widget(dialog());
        // Stops at the first widget that does not take its value, as the builder check after it
        // would say nothing about the binding.
        ASSERT_TRUE(userSets(widget, c.value)) << widget->ask_label();
        EXPECT_TRUE(c.holds(m_builder)) << widget->ask_label();
    }
}

TEST_F(NcmPlanarTest, OkValidatesAndKeepsTheChanges)
{
    open();
    ASSERT_TRUE(turnTo(TransferPage));
    // The choice is given by its text here; "Direct" ends up in the builder as 2.
    ASSERT_TRUE(userSets(dialog()->GetTransferBetweenRegions()->GetTransferType(), "Direct"));
    EXPECT_TRUE(m_session->ok());
    // OK must validate once, and the test for Cancel expects no validation at all.
    EXPECT_EQ(standin::count("NcmSubopBuilder::Validate"), 1u);
    EXPECT_EQ(m_builder->commits(), 0) << "the dialog does not commit its builder";
    EXPECT_EQ(m_builder->GetTransferBetweenRegionsType(), 2);
}

// Opening, going through every page and cancelling writes nothing, not even
// the values the dialog shows differently from the builder.
TEST_F(NcmPlanarTest, CancelLeavesTheBuilderAsItWas)
{
    // The three values are codes the dialog may show as something else: "with" 1, for example,
    // appears as 0 below. Writing the shown choice back would lose the original code, which is
    // what this test guards against.
    m_builder->SetProperty("transfer_within_levels_with", 1);
    m_builder->SetFinalType(2);
    m_builder->SetTransferBetweenRegionsType(9);
    open();
    // Every page is visited, because a panel could also write its shown value when its page first
    // appears.
    for (int page = EngagePage; page <= MorePage; ++page)
        ASSERT_TRUE(turnTo(page));
    EXPECT_EQ(dialog()->GetTransferWithinLevels()->GetTransferWith()->ask_value(), 0);
    // Starts the counted calls afresh, so that the count of validations below belongs to Cancel
    // alone. The builder values compared at the end cover the opening and the page turns as well.
    standin::reset();
    m_session->cancel();
    EXPECT_TRUE(journal_log::journal("").empty());
    EXPECT_EQ(standin::count("NcmSubopBuilder::Validate"), 0u);
    EXPECT_EQ(m_builder->GetTransferWithinLevelsWith(), 1);
    EXPECT_EQ(m_builder->GetFinalType(), 2);
    EXPECT_EQ(m_builder->GetTransferBetweenRegionsType(), 9);
}

// A code the panel shows as another choice keeps that choice when the host
// shows the builder's values again, and stays in the builder as it was.
TEST_F(NcmPlanarTest, ChoicesShownForOtherCodesSurviveARefresh)
{
    // Each code is shown as a different number: height from 5 as 1, "with" 1 as 0 and the
    // between-regions type 9 as 0. Both halves matter, the choice on screen and the untouched code
    // behind it.
    m_builder->GetEngageClosedAreaBuilder()->SetHeightFrom(5);
    m_builder->SetProperty("transfer_within_levels_with", 1);
    m_builder->SetTransferBetweenRegionsType(9);
    open();
    // The first pass checks the dialog as opened and then refreshes it; the second checks what the
    // refresh left. A refresh that simply copied the builder's codes into the widgets would show
    // 5, 1 and 9.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "opened" : "refreshed");
        EXPECT_EQ(dialog()->GetEngageClosedArea()->GetHeightFrom()->ask_value(), 1) << "\"Previous Level\"";
        EXPECT_EQ(dialog()->GetTransferWithinLevels()->GetTransferWith()->ask_value(), 0);
        EXPECT_EQ(dialog()->GetTransferBetweenRegions()->GetTransferType()->ask_value(), 0);
        dialog()->refresh_dialog();
    }
    m_session->cancel();
    EXPECT_EQ(m_builder->GetEngageClosedAreaBuilder()->GetHeightFrom(), 5);
    EXPECT_EQ(m_builder->GetTransferWithinLevelsWith(), 1);
    EXPECT_EQ(m_builder->GetTransferBetweenRegionsType(), 9);
}

TEST_F(NcmPlanarTest, AnOperationOpensItByClassNameOnItsNonCuttingBuilder)
{
    // Must be in place before the edit command, which opens the dialog, lets this function act in
    // it and returns only when the dialog has closed.
    frameset::drive_next_dialog([this](frameset::Session& session) {
        auto* ncm = static_cast<NcmPlanar*>(session.dialog());
        EXPECT_EQ(ncm->GetNcmBuilder(), m_builder);
        // Setting the value only changes the widget; the delivery after it is what tells the
        // dialog, which then writes to the builder. Choice 3 of the final transfer is stored as 1.
        ncm->GetTransferFinal()->GetTransferType()->set_value(3);
        session.deliver(ncm->GetTransferFinal()->GetTransferType());
    });
    EXPECT_EQ(UIFW_edit_command("Velkor::CamUI::NcmPlanar", m_builder, nullptr), -2);
    EXPECT_EQ(m_builder->GetFinalType(), 1);
    // Answers the next dialog with Cancel, which the command returns as -3, where OK gave -2.
    standin::script_answer("edit command", -3);
    EXPECT_EQ(UIFW_edit_command("Velkor::CamUI::NcmPlanar", m_builder, nullptr), -3);
    // No answer is scripted for the command that follows, so the dialog is closed with OK; the
    // failing validation alone turns the result into -3.
    m_builder->ScriptValidationCode(3775002);
    EXPECT_EQ(UIFW_edit_command("Velkor::CamUI::NcmPlanar", m_builder, nullptr), -3)
        << "OK of a builder that fails validation ends in Cancel";
}

TEST_F(NcmPlanarTest, OnlyThePanelsOfTheCurrentPageShowHandles)
{
    // Each area's vector plane shows a vector with handles.
    for (auto* engRet : {m_builder->GetEngageOpenAreaBuilder(), m_builder->GetEngageInitialOpenBuilder(),
                         m_builder->GetRetractAreaBuilder()})
        engRet->SetType(13);
    // Gives the start point a status in which its point block is in use, so that the avoidance
    // page has handles to switch.
    m_builder->GetTransferAvoidanceStartBuilder()->SetProperty("point_status", 3);
    open();
    NcmPlanar* ncm = dialog();
    ASSERT_TRUE(turnTo(EngagePage));
    // Handles have two separate states, visible and active. On the engage page the open area's are
    // active, while the retract vector's are visible but not active, so checking one state would
    // not tell the pages apart.
    EXPECT_TRUE(ncm->GetEngageOpenArea()->GetVector()->handles_active());
    EXPECT_FALSE(ncm->GetEngageInitialOpenArea()->GetVector()->handles_visible())
        << "the initial areas' handles are not switched with the page";
    EXPECT_TRUE(ncm->GetRetract()->GetVector()->handles_visible()) << "the retract page passes its group's handles on";
    EXPECT_FALSE(ncm->GetRetract()->GetVector()->handles_active());

    ASSERT_TRUE(turnTo(AvoidancePage));
    UICOMP_point* start = ncm->GetAvoidanceStart()->GetPoint();
    EXPECT_TRUE(start->handles_active());
    // Leaving a page must switch its handles off as well as switching on those of the new page;
    // otherwise the user could drag a vector of a page no longer shown.
    EXPECT_FALSE(ncm->GetEngageOpenArea()->GetVector()->handles_active());
    // Going on to the retract page makes active the handles that were only visible before, and
    // takes the start point's away.
    ASSERT_TRUE(turnTo(RetractPage));
    EXPECT_TRUE(ncm->GetRetract()->GetVector()->handles_active());
    EXPECT_FALSE(start->handles_active());
}

TEST_F(NcmPlanarTest, HelpStepAndDialogOptions)
{
    frameset::Session& session = open();
    NcmPlanar* ncm = dialog();
    EXPECT_STREQ(ncm->ask_help_context(), "UI_CAM_NON_CUTTING_PLANAR");
    EXPECT_EQ(ncm->step_status(), 1);
    EXPECT_FALSE(session.options().may_dock());
    EXPECT_TRUE(session.options().favorite_menu_disabled());
    EXPECT_FALSE(ncm->resets_visibility());
    EXPECT_TRUE(ncm->restores_properties());
}

TEST_F(NcmPlanarTest, WithoutAPlanarBuilderTheDialogHasNoPages)
{
    // A builder of the general kind, not the planar one the dialog needs for its pages, so the
    // dialog must come up empty instead of failing.
    auto* other = host_create<CamBuilder::NcmSubopBuilder>("Velkor::CamBuilder::NcmSubopBuilder");
    // The session is made by hand, because open() would use the fixture's planar builder.
    m_session = std::make_unique<frameset::Session>("Velkor::CamUI::NcmPlanar", other);
    EXPECT_TRUE(dialog()->GetTabsComponent()->ask_pages().empty());
    EXPECT_TRUE(dialog()->Pages().empty());
    // The tab control can still report an event when it has no pages; the dialog must get through
    // it without a page to look up.
    m_session->deliver(dialog()->GetTabsComponent());
    EXPECT_STREQ(dialog()->ask_memory_token(), "NCM");
    // The session goes first, as its dialog was opened on this builder and must not outlive it.
    m_session.reset();
    OM_delete_object(other);
}

TEST_F(NcmPlanarTest, ThePictureFollowsTheFocusOnEveryPage)
{
    struct Case {
        int page;
        std::function<UICOMP*(NcmPlanar*)> widget;
        const char* key;
    };
    // The builder is left at its defaults, so the keys ending in a state, such as "none", "clear"
    // or "inactive", name the picture of the default choice. For the overlap distance the focus
    // goes to the inner number field, and the picture is still that of the whole widget.
    const Case cases[] = {
        {RetractPage, [](NcmPlanar* d) { return d->GetRetractFinal()->GetEngRetType(); },
         "ncm_planar_retract_final_type_none"},
        {StartPointsPage, [](NcmPlanar* d) { return d->GetStartPoints()->GetOverlapDistance()->GetDoubleValue(); },
         "ncm_planar_spp_overlap_dist"},
        {TransferPage, [](NcmPlanar* d) { return d->GetTransferFinal()->GetTransferType(); },
         "ncm_planar_transfer_final_type_clear"},
        {AvoidancePage, [](NcmPlanar* d) { return d->GetAvoidanceReturn()->GetPointStatus(); },
         "ncm_avoidance_point_status_return_none"},
        {MorePage, [](NcmPlanar* d) { return d->GetCutcom()->GetCutcomType(); }, "ncm_cutcom_type_inactive"},
    };
    open();
    for (const Case& c : cases) {
        ASSERT_TRUE(turnTo(c.page));
        // Focus alone has to be enough: no value is changed before the picture is read.
        userFocuses(c.widget(dialog()));
        EXPECT_EQ(picture(c.page), c.key);
    }
}

} // namespace Velkor::CamUI
