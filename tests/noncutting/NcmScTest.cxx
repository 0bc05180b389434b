// The surface-contour "Non Cutting Moves" dialog, opened by class name on a
// surface-contour non-cutting builder: its engage and retract panels, its
// transfers with their approach, departure and traverse panels, and the
// events editor that their buttons open.
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "HostFixture.hxx"
#include "JournalLog.hxx"
#include "OracleProbe.hxx"
#include "NcmFixture.hxx"
#include "Probes.hxx"
#include "artisan/NcmScBuilder.hxx"
#include "artisan/NcmScParts.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/PostEvents.hxx"
#include "artisan/Ude.hxx"
#include "cutting/CamUI_PointSet.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_OptionalInput.hxx"
#include "frameset/ListBox.hxx"
#include "frameset/Uifw.hxx"
#include "geometry/CamUI_CamPlane.hxx"
#include "kernos/Error.hxx"
#include "noncutting/CamUI_NcmApproach.hxx"
#include "noncutting/CamUI_NcmAvoidancePoint.hxx"
#include "noncutting/CamUI_NcmDeparture.hxx"
#include "noncutting/CamUI_NcmMaxToolAxisChange.hxx"
#include "noncutting/CamUI_NcmSc.hxx"
#include "noncutting/CamUI_NcmScEngRet.hxx"
#include "noncutting/CamUI_NcmTransfer.hxx"
#include "noncutting/CamUI_NcmTraverse.hxx"
#include "operations/CamUI_UdeSet.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

using CamBuilder::NcmTransferBuilder;

// Pairs each widget of an engage or retract panel with a short name, so a test can compare the
// visible ones with a set of names. A widget missing from this list is not checked by those tests,
// so a new one has to be added here. The pointers belong to the panel passed in and are of no use
// once its dialog is closed.
std::vector<std::pair<std::string, Velkor::UICOMP*>> sc_fields(NcmScEngRet* panel)
{
    return {{"measure from", panel->GetMeasureFrom()},
            {"plane", panel->GetMeasureFromPlane()},
            {"length", panel->GetLength()},
            {"height", panel->GetHeight()},
            {"radius", panel->GetRadius()},
            {"diameter", panel->GetDiameter()},
            {"vector", panel->GetVector()},
            {"arc angle", panel->GetArcAngle()},
            {"swing angle", panel->GetSwingAngle()},
            {"ramp angle", panel->GetRampAngle()},
            {"helical ramp angle", panel->GetHelicalRampAngle()},
            {"linear extension", panel->GetLinearExtension()},
            {"points", panel->GetPoints()},
            {"effect option", panel->GetUseEffectDist()},
            {"effect", panel->GetEffectDist()}};
}

} // namespace

// Holds one surface-contour builder for a test and, once open is called, one dialog session on it.
// No dialog is opened during set-up, so a test can first give the builder what it should hold. The
// user's actions go through userSets and press, which refuse a widget the user could not reach and
// deliver the event for one that is reachable.
class NcmScTest : public HostTest {
protected:
    // The values serve both as the choice of the tabs and as the index into the dialog's pages, so
    // their order has to be the order of the tabs.
    enum Page { EngagePage, RetractPage, TransferPage, AvoidancePage, MorePage };

    void SetUp() override
    {
        HostTest::SetUp();
        m_builder = host_create<CamBuilder::NcmScBuilder>("Velkor::CamBuilder::NcmScBuilder");
    }

    // The order matters: the dialog works on the builder, so the session ends before the builder
    // is deleted, and the host is taken down last.
    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_builder);
        HostTest::TearDown();
    }

    // The new session is built before the assignment releases the old one, so opening again
    // without a reset would for a moment leave two dialogs on the same builder. Tests that reopen
    // therefore reset m_session first.
    NcmSc* open()
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::NcmSc", m_builder);
        return dialog();
    }

    // Needs an open session; there is no check for a missing one. The pointer changes with each
    // opening and must not be kept across a reset.
    NcmSc* dialog() const { return static_cast<NcmSc*>(m_session->dialog()); }

    // Looks for the path from the root of the dialog's tree to the widget. An empty path means
    // that the widget is not in the tree; otherwise nothing along the path may be reported as
    // blocking it.
    bool reachable(const Velkor::UICOMP* widget) const
    {
        const hostprogram::Path path = hostprogram::path_to(m_session->tree().tree(), widget);
        return !path.empty() && hostprogram::unreachable(path).empty();
    }

    // Returns false without delivering an event if the widget is null, can't be reached or does
    // not accept the text. After true, the dialog has already handled the change, so the builder
    // can be checked at once. The text may be a label or a position, as the tests use both.
    bool userSets(Velkor::UICOMP* widget, const std::string& text)
    {
        std::string problem;
        if (!widget || !reachable(widget) || !frameset::user_sets(widget, text, problem))
            return false;
        m_session->deliver(widget);
        return true;
    }

    // Like userSets, for a button: there is no value to set, so the event is delivered as soon as
    // the button is found reachable.
    bool press(Velkor::UICOMP* button)
    {
        if (!button || !reachable(button))
            return false;
        m_session->deliver(button);
        return true;
    }

    bool turnTo(int page) { return userSets(dialog()->GetTabsComponent(), std::to_string(page)); }

    // A page without a picture may give a null pointer, which a std::string can't be made from, so
    // it is turned into an empty string.
    std::string picture(int page) const
    {
        const char* image = dialog()->Pages()[static_cast<std::size_t>(page)].picture->GetImage();
        return image ? image : "";
    }

    // The engage/retract panel of a move (0 to 2 engage, 3 to 5 retract), its page turned to.
    NcmScEngRet* engRet(int move)
    {
        NcmSc* ncm = dialog();
        // The same order as in engRetBuilder, so that one move number gives a panel and the
        // builder behind it.
        NcmScEngRet* const panels[] = {ncm->GetEngageOpenArea(), ncm->GetEngageAgainstCheck(), ncm->GetEngageInitial(),
                                       ncm->GetRetractOpenArea(), ncm->GetRetractAgainstCheck(), ncm->GetRetractFinal()};
        // Moves 0 to 2 are on the engage page and 3 to 5 on the retract page. The page has to be
        // in front before a widget of the panel can be picked.
        EXPECT_TRUE(turnTo(move < 3 ? EngagePage : RetractPage));
        return panels[move];
    }

    // Uses the same move numbers as engRet but needs no dialog, so tests can call it to set a type
    // before opening.
    CamBuilder::NcmScEngRetBuilder* engRetBuilder(int move) const
    {
        CamBuilder::NcmScEngRetBuilder* const builders[] = {
            m_builder->GetEngageOpenAreaBuilder(),  m_builder->GetEngageAgainstCheckBuilder(),
            m_builder->GetEngageInitialBuilder(),   m_builder->GetRetractOpenAreaBuilder(),
            m_builder->GetRetractAgainstCheckBuilder(), m_builder->GetRetractFinalBuilder()};
        return builders[move];
    }

    NcmTransferBuilder* betweenRegions() const { return m_builder->GetTransferBetweenRegionsBuilder(); }

    // Opens the dialog on the Transfer/Rapid page with the between-regions transfer open.
    NcmTransfer* openTransfer()
    {
        open();
        EXPECT_TRUE(turnTo(TransferPage));
        NcmTransfer* transfer = dialog()->GetTransferBetweenRegions();
        // The transfers come up collapsed. The transfer is expanded, and then the moves inside it,
        // as a user would do before picking anything there.
        transfer->set_group_expanded_state(true);
        // A move is null if the builder was set up without that part, so each pointer is checked
        // before it is expanded.
        for (Velkor::UICOMP* move : {static_cast<Velkor::UICOMP*>(transfer->GetApproach()),
                                     static_cast<Velkor::UICOMP*>(transfer->GetDeparture()),
                                     static_cast<Velkor::UICOMP*>(transfer->GetTraverse())})
            if (move)
                move->set_group_expanded_state(true);
        return transfer;
    }

    // Owned by the fixture and deleted in TearDown, after the session.
    CamBuilder::NcmScBuilder* m_builder = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

// Checks the layout of a newly opened dialog: the tab titles in order, a sample of the panels
// against the builder's own parts, and the place of the transfers on their page.
TEST_F(NcmScTest, FivePagesOfPanelsOnTheBuildersMoves)
{
    // Set before opening; the panel for the greatest tool axis change has to be hidden as a
    // result, which the last line checks.
    m_builder->SetAppliesToolAxisChange(false);
    NcmSc* ncm = open();
    ASSERT_NE(ncm, nullptr);
    std::vector<std::string> titles;
    for (const NcmTabPage& page : ncm->Pages())
        titles.push_back(page.page->ask_label());
    EXPECT_EQ(titles, (std::vector<std::string>{"Engage", "Retract", "Transfer/Rapid", "Avoidance", "More"}));
    EXPECT_STREQ(ncm->ask_help_context(), "UI_CAM_NON_CUTTING_SC");
    EXPECT_EQ(ncm->GetEngageAgainstCheck()->GetCompBuilder(), m_builder->GetEngageAgainstCheckBuilder());
    EXPECT_EQ(ncm->GetTransferWithinRegions()->GetCompBuilder(), m_builder->GetTransferWithinRegionsBuilder());
    EXPECT_STREQ(ncm->GetAvoidanceFrom()->ask_title(), "##07From Point");
    // The transfers are placed between before within, all collapsed.
    const auto& members = static_cast<Velkor::UICOMP_group*>(ncm->Pages()[TransferPage].parameters)->ask_members();
    // Ends the test if the count differs, as the positions 2 and 3 read next would then mean
    // nothing.
    ASSERT_EQ(members.size(), 7u);
    EXPECT_EQ(members[2], ncm->GetTransferBetweenRegions());
    EXPECT_EQ(members[3], ncm->GetTransferWithinRegions());
    EXPECT_FALSE(ncm->GetTransferInitialFinal()->ask_group_expanded_state());
    EXPECT_STREQ(ncm->GetCommonClearance()->ask_title(), "Common Clearance");
    EXPECT_FALSE(ncm->GetMaxToolAxisChange()->ask_visibility());
}

// Compares the full list of each move, so both the order and the absence of other types are
// checked. The moves differ in which "Same as" choices come first and in whether arcs and helical
// types are offered.
TEST_F(NcmScTest, EachEngageAndRetractOffersItsTypes)
{
    struct Case {
        int move;
        std::vector<std::string> offered;
    };
    const std::vector<std::string> allEngage = {"Linear",
                                                "Linear - Along Vector",
                                                "Linear - Normal to Part",
                                                "Arc - Parallel to Tool Axis",
                                                "Arc - Normal to Tool Axis",
                                                "Arc - Tangent to Approach",
                                                "Arc - Normal to Part",
                                                "##30Point",
                                                "Helical - Clockwise",
                                                "Helical - Counter Clockwise",
                                                "Plunge",
                                                "##172None"};
    // The initial engage offers what the open area offers, with "Same as Open Area" put in front,
    // so the list is built from the other one.
    std::vector<std::string> initial = {"Same as Open Area"};
    initial.insert(initial.end(), allEngage.begin(), allEngage.end());
    // The moves against a check, 1 and 4, have no arcs. The retracts have "Lift" in place of
    // "Plunge" and no helical types, and their tangent arc is named for the departure.
    const Case cases[] = {
        {0, allEngage},
        {1, {"Same as Open Area", "Linear", "Linear - Along Vector", "Linear - Normal to Part", "##30Point", "Plunge",
             "##172None"}},
        {2, initial},
        {3, {"Same as Engage", "Linear", "Linear - Along Vector", "Linear - Normal to Part",
             "Arc - Parallel to Tool Axis", "Arc - Normal to Tool Axis", "Arc - Tangent to Departure",
             "Arc - Normal to Part", "##30Point", "Lift", "##172None"}},
        {4, {"Same as Open Area Retract", "Same as Engage", "Linear", "Linear - Along Vector",
             "Linear - Normal to Part", "##30Point", "Lift", "##172None"}},
        {5, {"Same as Open Area Retract", "Same as Initial Engage", "Linear", "Linear - Along Vector",
             "Linear - Normal to Part", "Arc - Parallel to Tool Axis", "Arc - Normal to Tool Axis",
             "Arc - Tangent to Departure", "Arc - Normal to Part", "##30Point", "Lift", "##172None"}},
    };
    open();
    for (const Case& c : cases) {
        NcmScEngRet* panel = engRet(c.move);
        EXPECT_EQ(offered_choices(panel->GetEngRetType()), c.offered) << "move " << c.move;
        EXPECT_STREQ(panel->GetEngRetType()->ask_label(), c.move < 3 ? "Engage Type" : "Retract Type");
    }
}

// What the builder holds after opening: the code of the choice the panel shows.
TEST_F(NcmScTest, APanelWritesTheTypeItShowsForACodeItDoesNotOffer)
{
    // Held is the code set before opening and kept the one found afterwards. For example, the
    // open-area engage with code 1 shows "Linear" and then holds 2, the code of "Linear"; the
    // initial engage with 13 offers that type, so 13 stays.
    struct Case {
        int move;
        int held;
        std::string shown;
        int kept;
    };
    const Case cases[] = {
        {0, 0, "Linear", 2},        {0, 1, "Linear", 2},        {3, 0, "Same as Engage", 1},
        {1, 1, "Same as Open Area", 0}, {2, 13, "##30Point", 13}, {5, 0, "Same as Open Area Retract", 0},
    };
    // The types are set in one pass before the single opening, because the panels correct their
    // builders as the dialog opens.
    for (const Case& c : cases)
        engRetBuilder(c.move)->SetType(c.held);
    open();
    for (const Case& c : cases) {
        NcmScEngRet* panel = engRet(c.move);
        const int choice = panel->GetEngRetType()->ask_value();
        // The list answers with a position, so the label is looked up in its choices to compare it
        // by name.
        EXPECT_EQ(panel->GetEngRetType()->ask_choices()[static_cast<std::size_t>(choice)], c.shown) << c.move;
        EXPECT_EQ(engRetBuilder(c.move)->GetType(), c.kept) << c.move;
    }
}

// Picks the open-area engage types one after the other in the same dialog, so each row also checks
// that widgets of the type before it are hidden again. The sets are compared whole: a widget too
// many fails just like one that is missing.
TEST_F(NcmScTest, EachTypeWritesItsCodeAndShowsItsWidgets)
{
    struct Case {
        std::string type;
        // 0 measures by a distance and 1 from a plane. It is picked where the list is visible and
        // ignored in the other rows.
        int measureFrom;
        int code;
        std::set<std::string> shown;
    };
    // For "Linear", measuring from a plane puts the plane in the place of the length. For "Helical
    // - Clockwise", the plane comes in addition to the height, which stays.
    const Case cases[] = {
        {"Linear", 0, 2, {"measure from", "length", "swing angle", "ramp angle"}},
        {"Linear", 1, 2, {"measure from", "plane", "swing angle", "ramp angle"}},
        {"Linear - Along Vector", 0, 3, {"measure from", "length", "vector"}},
        {"Linear - Normal to Part", 1, 4, {"measure from", "plane", "swing angle", "ramp angle"}},
        {"Arc - Parallel to Tool Axis", 0, 5, {"radius", "arc angle", "swing angle", "linear extension"}},
        {"Arc - Normal to Tool Axis", 0, 6, {"radius", "arc angle", "ramp angle", "linear extension"}},
        {"Arc - Tangent to Approach", 0, 7, {"radius", "linear extension"}},
        {"Arc - Normal to Part", 0, 8, {"radius", "arc angle", "linear extension"}},
        {"##30Point", 0, 13, {"points", "effect option"}},
        {"Helical - Clockwise", 1, 9, {"measure from", "height", "plane", "diameter", "helical ramp angle"}},
        {"Helical - Counter Clockwise", 0, 10, {"measure from", "height", "diameter", "helical ramp angle"}},
        {"Plunge", 0, 11, {"measure from", "height"}},
        {"##172None", 1, 12, {}},
    };
    open();
    NcmScEngRet* panel = engRet(0);
    for (const Case& c : cases) {
        ASSERT_TRUE(userSets(panel->GetEngRetType(), c.type)) << c.type;
        // The arcs, the point and "None" hide this list, so a pick would fail there. The value
        // left by an earlier row then stays, and the check below compares the builder with the
        // list instead of with the row.
        if (panel->GetMeasureFrom()->is_visible()) {
            ASSERT_TRUE(userSets(panel->GetMeasureFrom(), std::to_string(c.measureFrom)));
        }
        EXPECT_EQ(engRetBuilder(0)->GetType(), c.code) << c.type;
        EXPECT_EQ(engRetBuilder(0)->GetMeasureFrom(), panel->GetMeasureFrom()->ask_value());
        EXPECT_EQ(shown_names(sc_fields(panel)), c.shown) << c.type << " from " << c.measureFrom;
    }
}

// A type the host refuses or raises on: "Engage Type" shows the builder's
// type again with the widgets of that type, and the geometry of the refused
// one is not asked for; a refusal is told once, a raised error passes on.
TEST_F(NcmScTest, ARefusedOrRaisedEngageTypeShowsTheBuildersType)
{
    // Runs twice with the same steps: once the host answers with an error code, once it raises.
    // What the user sees in the panel has to be the same; what differs is who reports the error.
    for (scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        const bool raised = how == scribe::Refusal::Raise;
        SCOPED_TRACE(raised ? "raised" : "refused");
        engRetBuilder(0)->SetType(6);
        open();
        NcmScEngRet* panel = engRet(0);
        Velkor::UICOMP_enum* type = panel->GetEngRetType();
        ASSERT_EQ(type->ask_choices()[static_cast<std::size_t>(type->ask_value())], "Arc - Normal to Tool Axis");
        const std::set<std::string> shown = shown_names(sc_fields(panel));
        // Counts are noted here and compared as differences later, because the records of the
        // first round are still there in the second.
        const std::size_t reports = standin::count("UIFW::error");
        const std::size_t writes = journal_log::journal("CAM.NcmScEngRetBuilder 2 (").size();
        UIFW_ask_uifw()->SetFocus(nullptr);
        // The type's setter, operation 2, is made to fail with 77 from here on, after the opening
        // and the page turn are done.
        scribe::refuse("CAM.NcmScEngRetBuilder", 2, 77, 1, how);
        std::string problem;
        // Goes around the fixture's userSets, which would set and deliver in one step. The value
        // is set here and the event delivered separately, so the exception can be expected from
        // the delivery alone.
        ASSERT_TRUE(frameset::user_sets(type, "Linear - Along Vector", problem)) << problem;
        if (raised)
            EXPECT_THROW(m_session->deliver(type), Velkor::Error::Exception);
        else
            m_session->deliver(type);
        // One write more than before: the refused one. Showing the builder's type again must not
        // add another.
        EXPECT_EQ(journal_log::journal("CAM.NcmScEngRetBuilder 2 (").size(), writes + 1);
        EXPECT_EQ(engRetBuilder(0)->GetType(), 6);
        EXPECT_EQ(type->ask_choices()[static_cast<std::size_t>(type->ask_value())], "Arc - Normal to Tool Axis");
        EXPECT_EQ(shown_names(sc_fields(panel)), shown);
        EXPECT_EQ(UIFW_ask_uifw()->focused(), nullptr) << "the refused type's vector is not asked for";
        // The refusal adds one message. The raised error adds none here, because the exception has
        // already left the dialog for the caller to deal with.
        ASSERT_EQ(standin::count("UIFW::error"), reports + (raised ? 0 : 1));
        if (!raised) {
            EXPECT_EQ(shown_error(standin::calls("UIFW::error").back()), "77, \"\", 0");
        }
        // The next round sets the type again and opens a new dialog, so this one has to be gone
        // first.
        m_session.reset();
    }
}

// A key is made up of the move's context and the type, as in the first two picks. Some widgets
// depart from that: the swing angle's key also depends on the type, and the measure-from key
// leaves out the context.
TEST_F(NcmScTest, PicturesFollowTheTypeAndTheContext)
{
    open();
    NcmScEngRet* against = engRet(4);
    ASSERT_TRUE(userSets(against->GetEngRetType(), "Lift"));
    EXPECT_EQ(picture(RetractPage), "ncm_sc_retract_against_check_type_lift");
    NcmScEngRet* initial = engRet(2);
    ASSERT_TRUE(userSets(initial->GetEngRetType(), "Linear - Normal to Part"));
    EXPECT_EQ(picture(EngagePage), "ncm_sc_engage_initial_type_linear_normal_to_part");
    // The ending of this key belongs to the type picked just before, "Linear - Normal to Part".
    EXPECT_STREQ(initial->AskImageForActiveChild(initial->GetSwingAngle()), "ncm_sc_engage_initial_swing_angle_lin_part");
    EXPECT_STREQ(initial->AskImageForActiveChild(initial->GetMeasureFrom()), "ncm_sc_measure_from_distance");
    EXPECT_STREQ(initial->AskImageForActiveChild(initial->GetMeasureFromPlane()), "ncm_no_picture");
}

// ---- transfers ----------------------------------------------------------------------

TEST_F(NcmScTest, ATransferHoldsThePanelsOfThePartsItsBuilderHas)
{
    struct Case {
        bool approach, departure, traverse;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {true, true, true, {"Approach", "Departure", "Traverse"}},
        {false, true, true, {"Departure", "Traverse"}},
        {true, true, false, {"Approach", "Departure"}},
    };
    for (const Case& c : cases) {
        // Set before opening, as the transfer creates its panels from the parts the builder has at
        // that time. The session is reset at the end of each round for the same reason.
        betweenRegions()->SetParts(c.approach, c.departure, c.traverse);
        NcmTransfer* transfer = openTransfer();
        std::vector<std::string> items;
        // Reads the labels from the tree as the dialog shows it, not from the transfer's getters,
        // so the order of the panels is checked too.
        for (const frameset::Shown& shown : frameset::shown(*hostprogram::path_to(m_session->tree().tree(), transfer).back()).children)
            items.push_back(shown.label);
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(transfer->ask_num_dialog_items(), static_cast<int>(c.items.size()));
        m_session.reset();
    }
}

// Picks the approach methods in turn and compares the visible widgets. "None" hides everything in
// the list, and the tool axis itself does not appear until its option asks for one.
TEST_F(NcmScTest, AMoveShowsTheValuesOfItsMethod)
{
    struct Case {
        std::string method;
        std::set<std::string> shown;
    };
    const Case cases[] = {
        {"##160None", {}},
        {"Along Tool Axis", {"height", "events", "tool axis option"}},
        {"Along Vector", {"vector", "length", "events", "tool axis option"}},
        {"Clearance - Tool Axis", {"clearance", "events", "tool axis option"}},
        {"Clearance - Vector", {"clearance", "vector", "events", "tool axis option"}},
        {"Clearance - Tangent", {"clearance", "events", "tool axis option"}},
    };
    // Has to be set before opening, since the rows expect the tool axis option with the methods
    // other than "None".
    betweenRegions()->SetAllowToolAxis(true);
    NcmApproach* approach = openTransfer()->GetApproach();
    const std::vector<std::pair<std::string, Velkor::UICOMP*>> fields = {
        {"clearance", approach->GetClearance()},          {"vector", approach->GetVector()},
        {"height", approach->GetHeight()},                {"length", approach->GetLength()},
        {"tool axis option", approach->GetToolAxisOption()}, {"tool axis", approach->GetToolAxis()},
        {"events", approach->GetPostCommands()}};
    for (const Case& c : cases) {
        ASSERT_TRUE(userSets(approach->GetMethod(), c.method)) << c.method;
        EXPECT_EQ(shown_names(fields), c.shown) << c.method;
    }
    // The last row left the method at "Clearance - Tangent", which the builder holds as 7. Picking
    // the option now makes the tool axis visible and, being the latest change, also decides the
    // page's picture.
    ASSERT_TRUE(userSets(approach->GetToolAxisOption(), "Specify Tool Axis"));
    EXPECT_TRUE(approach->GetToolAxis()->is_visible());
    EXPECT_EQ(betweenRegions()->GetApproachMethod(), 7);
    EXPECT_EQ(betweenRegions()->GetApproachToolAxisOption(), 1);
    EXPECT_EQ(picture(TransferPage), "ncm_between_regions_approach_tool_axis_specify");
}

// The clearance and the distance are never visible together in these rows: "Clearance" shows the
// first, "Lowest Safe Z" the second, and the other two types neither. The events button stays for
// all four.
TEST_F(NcmScTest, TheTraverseShowsTheClearanceOrDistanceOfItsType)
{
    NcmTraverse* traverse = openTransfer()->GetTraverse();
    const std::vector<std::pair<std::string, Velkor::UICOMP*>> fields = {
        {"clearance", traverse->GetClearance()}, {"distance", traverse->GetDistance()}, {"events", traverse->GetPostCommands()}};
    const std::pair<std::string, std::set<std::string>> cases[] = {
        {"##11Clearance", {"clearance", "events"}},
        {"Lowest Safe Z", {"distance", "events"}},
        {"Direct", {"events"}},
        {"##06Smooth", {"events"}},
    };
    for (const auto& [type, shown] : cases) {
        ASSERT_TRUE(userSets(traverse->GetTraverseType(), type));
        EXPECT_EQ(shown_names(fields), shown) << type;
    }
    // The loop ended on "Smooth", so the builder has to hold 4 and the page has to show that
    // type's picture.
    EXPECT_EQ(betweenRegions()->GetTraverseType(), 4);
    EXPECT_EQ(picture(TransferPage), "ncm_between_regions_traverse_type_smooth");
}

// A move shows a held choice its panel does not offer as the choice put in
// its place ("None" for "Same as", "Direct" for the traverse's "Same as" and
// for "Lowest Safe Z" where the tool axis may change) and writes nothing:
// Cancel and OK keep it, a pick writes.
TEST_F(NcmScTest, AMoveShowsAChoiceItDoesNotOfferAsTheOneInItsPlaceWithoutWritingIt)
{
    struct Case {
        const char* property;
        int held;
        bool allowToolAxis;
        int shown;
        const char* inPlace; // the label of the choice shown in its place
        // A function and not a widget, because the dialog is opened several times for a row and
        // each opening makes new lists.
        UICOMP_enum* (*list)(NcmTransfer*);
    };
    // The held number is also the position in the list, so the same value serves for the property
    // and for asking whether the choice is offered.
    const Case cases[] = {
        {"approach_method", 0, false, 1, "##160None", [](NcmTransfer* t) { return t->GetApproach()->GetMethod(); }},
        {"departure_method", 0, false, 1, "##164None", [](NcmTransfer* t) { return t->GetDeparture()->GetMethod(); }},
        {"traverse_type", 0, false, 3, "Direct", [](NcmTransfer* t) { return t->GetTraverse()->GetTraverseType(); }},
        {"traverse_type", 2, true, 3, "Direct", [](NcmTransfer* t) { return t->GetTraverse()->GetTraverseType(); }},
    };
    NcmTransferBuilder* within = m_builder->GetTransferWithinRegionsBuilder();
    // The within-regions transfer allows "Same as" and is given the same held values. It serves as
    // the contrast: the choice is offered there, so it is shown as it is.
    within->SetAllowSame(true);
    for (const Case& c : cases) {
        betweenRegions()->SetAllowToolAxis(c.allowToolAxis);
        for (const bool ok : {false, true}) {
            SCOPED_TRACE(std::string(c.property) + " " + std::to_string(c.held) + (ok ? " OK" : " Cancel"));
            m_session.reset();
            betweenRegions()->SetProperty(c.property, c.held);
            within->SetProperty(c.property, c.held);
            // Counted after the two properties are set, so that these writes by the test are not
            // taken for writes by the dialog.
            const std::size_t written = bound_writes(c.property);
            UICOMP_enum* list = c.list(openTransfer());
            EXPECT_EQ(list->ask_value(), c.shown);
            EXPECT_EQ(list->ask_choices()[static_cast<std::size_t>(c.shown)], c.inPlace);
            EXPECT_FALSE(list->offers(c.held));
            EXPECT_EQ(c.list(dialog()->GetTransferWithinRegions())->ask_value(), c.held) << "offered, so shown";
            EXPECT_EQ(bound_writes(c.property), written) << "opening writes nothing";
            if (ok) {
                EXPECT_TRUE(m_session->ok());
            } else {
                m_session->cancel();
            }
            // The held value must survive either way of closing. For an approach method of 0, the
            // list showed 1, and the builder still has to say 0 after OK.
            EXPECT_EQ(std::get<int>(betweenRegions()->GetProperty(c.property)), c.held);
            EXPECT_EQ(std::get<int>(within->GetProperty(c.property)), c.held);
        }
        m_session.reset();
        UICOMP_enum* list = c.list(openTransfer());
        // The replacement is already shown, so picking it at once would not be a change. The test
        // goes to choice 4 first and then back: for the approach method the builder holds 4 and
        // then 1, now written by the user's pick.
        ASSERT_TRUE(userSets(list, list->ask_choices()[4]));
        EXPECT_EQ(std::get<int>(betweenRegions()->GetProperty(c.property)), 4);
        ASSERT_TRUE(userSets(list, c.inPlace));
        EXPECT_EQ(std::get<int>(betweenRegions()->GetProperty(c.property)), c.shown);
    }
}

// "None" for "Same as" goes by what the transfer allows, not by what the
// list happens to offer: where the transfer allows "Same as", the host's
// check finds "None" shown for it.
TEST_F(NcmScTest, TheHostsCheckTakesNoneForSameAsOnlyWhereTheTransferDoesNotAllowIt)
{
    // Set before opening, so the approach method 0, "Same as", is offered and shown as it is.
    m_builder->GetTransferWithinRegionsBuilder()->SetAllowSame(true);
    m_builder->GetTransferWithinRegionsBuilder()->SetProperty("approach_method", 0);
    open();
    UICOMP_enum* method = dialog()->GetTransferWithinRegions()->GetApproach()->GetMethod();
    EXPECT_EQ(method->ask_value(), 0);
    // Hides the choice in the list alone; the transfer still allows it. Then "None", position 1,
    // is shown without being written, so the list and the builder disagree, and the check has to
    // report exactly that one difference.
    method->set_option_visibility(0, false);
    show_unwritten(method, 1);
    EXPECT_EQ(found_now(dialog()).size(), 1u);
}

// The initial/final transfer is one panel with two contexts: its approach has keys that begin with
// initial and its departure keys that begin with final.
TEST_F(NcmScTest, PictureKeysNameTheTransferContext)
{
    m_builder->GetTransferInitialFinalBuilder()->SetParts(true, true, false);
    m_builder->GetTransferWithinRegionsBuilder()->SetAllowSame(true);
    open();
    NcmApproach* initial = dialog()->GetTransferInitialFinal()->GetApproach();
    NcmDeparture* final = dialog()->GetTransferInitialFinal()->GetDeparture();
    NcmTraverse* within = dialog()->GetTransferWithinRegions()->GetTraverse();
    EXPECT_STREQ(initial->AskImageForActiveChild(initial->GetMethod()), "ncm_initial_approach_type_none");
    EXPECT_STREQ(final->AskImageForActiveChild(final->GetVector()), "ncm_final_departure_vector");
    EXPECT_STREQ(within->AskImageForActiveChild(within->GetPostCommands()), "ncm_within_regions_traverse_post_commands");
    EXPECT_STREQ(initial->AskImageForActiveChild(initial), "ncm_no_picture");
    // The transfer has no key for a whole move inside it; keys come from the move's own panel,
    // asked for one of its widgets.
    EXPECT_STREQ(dialog()->GetTransferInitialFinal()->AskImageForActiveChild(initial), "ncm_no_picture");
}

// ---- the events editor ---------------------------------------------------------------

class NcmScEventsTest : public NcmScTest {
protected:
    // The approach and traverse need a method or type that shows the events button, as press
    // refuses a hidden one. The departure is not prepared here, so tests that press its button set
    // its method themselves.
    void SetUp() override
    {
        NcmScTest::SetUp();
        betweenRegions()->SetAvailableEvents({{"Coolant_On", "Coolant On"}, {"Stop", "Stop"}});
        betweenRegions()->SetProperty("approach_method", 2);
        betweenRegions()->SetProperty("traverse_type", 1);
    }

    // The user adds the first available event in the editor the next press opens, if `add`.
    static void userInEditor(bool add)
    {
        // Has to be called before the press that opens the editor, because the function is kept
        // and run on the next dialog. It runs after userInEditor has returned, so add is captured
        // by value.
        frameset::drive_next_dialog([add](frameset::Session& editor) {
            auto* events = static_cast<UdeSet*>(editor.dialog());
            if (add)
                events->GetAvailableList()->user_activate(0);
        });
    }

    // Counts the events in the set the builder keeps for that move, without going through an
    // editor.
    int eventsIn(NcmTransferBuilder::Move move)
    {
        return betweenRegions()->EventSetBuilder(move)->GetUdeJaList()->Size();
    }
};

// Three presses: the first leaves the editor without an event, the next two add one. The move's
// property stays 0 after the first and afterwards holds the tag of the event set's path.
TEST_F(NcmScEventsTest, ANewEventSetIsKeptOnlyWithAnEventInIt)
{
    NcmTransfer* transfer = openTransfer();
    userInEditor(false);
    ASSERT_TRUE(press(transfer->GetApproach()->GetPostCommands()));
    // The editor has to be opened on the builder's event set for this move. If none was opened,
    // at(0) throws and the test fails there.
    EXPECT_EQ(standin::calls("UIFW_edit_command").at(0).args,
              standin::args("Velkor::CamUI::UdeSet", betweenRegions()->EventSetBuilder(NcmTransferBuilder::Approach)));
    EXPECT_EQ(betweenRegions()->GetApproachPostCommands(), 0u) << "the user left no event";

    userInEditor(true);
    ASSERT_TRUE(press(transfer->GetApproach()->GetPostCommands()));
    EXPECT_EQ(eventsIn(NcmTransferBuilder::Approach), 1);
    const auto path = OM_ask_object_tag(betweenRegions()->EventSetBuilder(NcmTransferBuilder::Approach)->GetUdePath());
    EXPECT_EQ(betweenRegions()->GetApproachPostCommands(), path);

    userInEditor(true);
    ASSERT_TRUE(press(transfer->GetTraverse()->GetPostCommands()));
    EXPECT_EQ(betweenRegions()->GetTraversePostCommands(),
              OM_ask_object_tag(betweenRegions()->EventSetBuilder(NcmTransferBuilder::Traverse)->GetUdePath()));
    // One call for each of the three presses. The first counts as well, although its set was not
    // kept.
    EXPECT_EQ(journal_log::journal("CAM.NcmTransferBuilder").size(), 3u);
}

// If the move already has an event set, the editor works on that one: the event is added, and the
// tag in the builder stays the same.
TEST_F(NcmScEventsTest, AnExistingEventSetIsEditedInPlace)
{
    // Any tag other than 0 will do, as the test just checks that the number is still there
    // afterwards.
    const Velkor::OM::tag_t existing = 4711;
    betweenRegions()->SetDeparturePostCommands(existing);
    betweenRegions()->SetProperty("departure_method", 2);
    NcmTransfer* transfer = openTransfer();
    userInEditor(true);
    ASSERT_TRUE(press(transfer->GetDeparture()->GetPostCommands()));
    EXPECT_EQ(eventsIn(NcmTransferBuilder::Departure), 1);
    EXPECT_EQ(betweenRegions()->GetDeparturePostCommands(), existing);
    EXPECT_EQ(standin::count("NcmTransferBuilder::SetDeparturePostCommands"), 1u) << "only the set-up";
}

// A refused event set is reported; no editor opens.
TEST_F(NcmScEventsTest, ARefusedEventSetIsReportedAndOpensNothing)
{
    const std::pair<NcmTransferBuilder::Move, int> refusals[] = {
        {NcmTransferBuilder::Approach, 34}, {NcmTransferBuilder::Departure, 35}, {NcmTransferBuilder::Traverse, 36}};
    betweenRegions()->SetProperty("departure_method", 2);
    // Each move gets its own error code, the base plus its operation number, so the approach gives
    // 3520034. This shows that the message belongs to the move whose button was pressed.
    for (const auto& [move, operation] : refusals)
        betweenRegions()->RefuseEventSet(move, 3520000 + operation);
    NcmTransfer* transfer = openTransfer();
    // Indexed by the builder's Move values, so the order has to be approach, departure, traverse.
    Velkor::UICOMP* const buttons[] = {transfer->GetApproach()->GetPostCommands(),
                                       transfer->GetDeparture()->GetPostCommands(),
                                       transfer->GetTraverse()->GetPostCommands()};
    std::size_t reported = 0;
    for (const auto& [move, operation] : refusals) {
        ASSERT_TRUE(press(buttons[move]));
        EXPECT_EQ(standin::count("UIFW_edit_command"), 0u) << operation;
        // The expected count goes up by one with each press, so both a missing message and a
        // repeated one are caught.
        ASSERT_EQ(standin::count("UIFW::error"), ++reported) << operation;
        EXPECT_EQ(shown_error(standin::calls("UIFW::error").back()), standin::args(3520000 + operation, "", 0));
    }
    EXPECT_EQ(betweenRegions()->GetApproachPostCommands(), 0u);
}

} // namespace Velkor::CamUI
