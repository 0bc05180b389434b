/*
 * Drives the drilling dialog through its widgets: a test opens it for chosen item codes, sets a
 * value by label, delivers the event, and then checks the builder, the parameters and the journal.
 * SetUp prepares one builder with its cut parameters, and openPtp adds the item list and the
 * session on top of them. Answers of host dialogs are scripted before the delivery that uses them
 * up. Call and journal counts are mostly compared with counts taken after the dialog opened, so
 * what opening it records doesn't matter. A loop that opens the dialog again first closes the
 * session of the round before.
 */
#include "operations/PlanarFamilyFixture.hxx"

#include <algorithm>
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "artisan/DrillBuilders.hxx"
#include "artisan/GeometryBuilders.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/MillCutParts.hxx"
#include "artisan/PropertyReads.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"
#include "machina/Geometry.hxx"
#include "machina/LegacyGlobals.hxx"
#include "machina/ParamValues.hxx"
#include "machina/PointToPointLegacy.hxx"
#include "machina/PointToPointState.hxx"
#include "operations/CamUI_PointToPoint.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

// Point-to-point drilling opened by the host on a drilling operation and its builder.
class PointToPointTest : public PlanarFamilyTest {
protected:
    void SetUp() override
    {
        PlanarFamilyTest::SetUp();
        m_ptp = useOperation<CamBuilder::PointToPointBuilder>("Velkor::PMOP", "Velkor::CamBuilder::PointToPointBuilder",
                                                              "Drilling");
        m_cut = host_create<CamBuilder::CutParameters>("Velkor::CamBuilder::MillCutParameters");
        m_ptp->SetCutParameters(m_cut);
    }

    // Teardown runs against the order of creation. The session goes first because its dialog works
    // on a builder that refers to m_cut, and the base fixture goes last. m_ptp came from the base
    // class's useOperation and is not deleted here.
    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_cut);
        PlanarFamilyTest::TearDown();
    }

    // Opens the dialog with the given item codes, in the order given. Assigning m_list destroys
    // the previous list, which an open session was handed by reference, so reset m_session before
    // a second call in the same test.
    PointToPoint* openPtp(std::initializer_list<int> codes)
    {
        // The empty list is spelled out with its full type because make_unique cannot deduce a
        // type from bare braces. The codes are then added one at a time, without a label.
        m_list = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
        for (int code : codes)
            m_list->add(code);
        return openAs<PointToPoint>(*m_list, "Velkor::CamUI::PointToPoint");
    }

    // Plays a complete user action: find the widget, put the text in, deliver its event. It
    // returns void because the ASSERT macros return from the function they stand in; a failure
    // here ends this helper but not the calling test.
    void userSets(const std::string& label, const std::string& text)
    {
        const frameset::Node* node = shownLabelled(m_session->tree().tree(), label);
        ASSERT_NE(node, nullptr) << label;
        std::string problem;
        // user_sets only changes the widget and explains a failure in problem. The dialog reacts
        // on the separate deliver call, which is why tests that expect an exception call the two
        // themselves.
        ASSERT_TRUE(frameset::user_sets(node->component, text, problem)) << problem;
        m_session->deliver(node->component);
    }

    // Gives null when the lookup finds nothing under the label. Hidden widgets have to be found
    // too, because tests ask the result for is_visible() and expect false. A label carried by two
    // widgets, as with "Edit parameters" when items 0 and 1 are both open, does not say which one
    // is meant.
    UICOMP* widget(const std::string& label) const
    {
        const frameset::Node* node = shownLabelled(m_session->tree().tree(), label);
        return node ? node->component : nullptr;
    }

    CamBuilder::PointToPointBuilder* m_ptp = nullptr;
    // Created in SetUp as MillCutParameters although held by the base type; the avoidance test
    // relies on that when it casts down. The fixture deletes it.
    CamBuilder::CutParameters* m_cut = nullptr;
    // Kept as a member so that the list lasts as long as the session opened on it.
    std::unique_ptr<ItemList> m_list;
};

TEST_F(PointToPointTest, EveryItemCountsWhatItPlaces)
{
    // Each pair is an item code and the number of components it must place. Item 3 places two, for
    // example, while item 9 is accepted but places none, so its component loop runs zero times.
    const std::vector<std::pair<int, int>> counts = {{0, 1}, {1, 1},  {3, 2},  {6, 1},  {7, 1},  {8, 1},
                                                     {9, 0}, {10, 1}, {11, 1}, {12, 1}, {13, 2}, {2002, 1}};
    // The list is built here instead of through openPtp because the codes come from the table at
    // run time and openPtp takes an initializer list.
    m_list = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
    for (const auto& [code, count] : counts)
        m_list->add(code);
    PointToPoint* dialog = openAs<PointToPoint>(*m_list, "Velkor::CamUI::PointToPoint");
    for (const auto& [code, count] : counts) {
        SCOPED_TRACE(code);
        EXPECT_EQ(dialog->GetComponentCount(code), count);
        UICOMP** components = nullptr;
        int placed = 0;
        dialog->GetComponents(code, 0, &components, &placed);
        EXPECT_EQ(placed, count);
        for (int i = 0; i < placed; ++i)
            EXPECT_NE(components[i], nullptr);
        // The array returned by GetComponents belongs to the caller and is released with SM_free.
        // The components in it stay with the dialog, so they are not deleted.
        SM_free(components);
    }
    UICOMP** feeds = nullptr;
    int placed = 0;
    dialog->GetComponents(8, 0, &feeds, &placed);
    ASSERT_EQ(placed, 1);
    EXPECT_EQ(feeds[0], dialog->GetFeedrateComponent()) << "items 8 and 2001 place one feeds button";
    SM_free(feeds);
    EXPECT_STREQ(dialog->GetMachineControlComponent()->ask_label(), "Machine");
}

// Each enum sits at the left of its edit button, which gets the host's
// button setting; "Use Arc Axis" stands below the tool axis's button.
TEST_F(PointToPointTest, EditButtonsAndTheirEnumsAreLaidOutTogether)
{
    openPtp({0, 1});
    UICOMP* cycle = widget("Cycle");
    UICOMP* axis = widget("Axis");
    UICOMP* arcAxis = widget("Use Arc Axis");
    ASSERT_NE(cycle, nullptr);
    ASSERT_NE(axis, nullptr);
    ASSERT_NE(arcAxis, nullptr);
    // The attachments are the way to the two buttons: both carry the label "Edit parameters", so a
    // search by label could not tell them apart. The mode is checked before the target is used.
    const Attachment& cycleRight = cycle->ask_dialog_layout().Ask(Side::Right);
    const Attachment& axisRight = axis->ask_dialog_layout().Ask(Side::Right);
    const Attachment& arcTop = arcAxis->ask_dialog_layout().Ask(Side::Top);
    ASSERT_EQ(cycleRight.mode, Attachment::Attached);
    ASSERT_EQ(axisRight.mode, Attachment::Attached);
    ASSERT_EQ(arcTop.mode, Attachment::Attached);
    auto* cycleButton = dynamic_cast<UICOMP_button*>(cycleRight.target);
    auto* axisButton = dynamic_cast<UICOMP_button*>(axisRight.target);
    ASSERT_NE(cycleButton, nullptr);
    ASSERT_NE(axisButton, nullptr);
    // The cycle and the tool axis must each have a button of their own. Without this check, one
    // shared button would satisfy the label and option checks in the loop below.
    EXPECT_NE(cycleButton, axisButton);
    EXPECT_EQ(arcTop.target, axisButton);
    // A cleared top means that neither the cycle enum nor its button hangs from a widget above it.
    EXPECT_EQ(cycle->ask_dialog_layout().Ask(Side::Top).mode, Attachment::Cleared);
    EXPECT_EQ(cycleButton->ask_dialog_layout().Ask(Side::Top).mode, Attachment::Cleared);
    for (UICOMP_button* button : {cycleButton, axisButton}) {
        EXPECT_STREQ(button->ask_label(), "Edit parameters");
        EXPECT_TRUE(button->ask_option());
    }
}

TEST_F(PointToPointTest, SavedCycleModeTakesAwayCyclesItCannotKeep)
{
    struct Case {
        int mode;
        std::vector<int> insensitive;
    };
    // Each row lists the choices that must be greyed out for a saved mode. Mode 0 greys out none,
    // mode 1 takes away 7, 12 and 13, and mode 2 only 12 and 13, so choice 7 is available again.
    const Case cases[] = {{0, {}}, {1, {7, 12, 13}}, {2, {12, 13}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The mode is stored before the dialog opens, so that it is in place when the cycle choice
        // is set up.
        clsave.mode = c.mode;
        openPtp({1});
        const auto* cycle = static_cast<UICOMP_enum*>(widget("Cycle"));
        ASSERT_NE(cycle, nullptr);
        // All fourteen choices are asked, not only the listed ones, so a choice greyed out by
        // mistake fails as well. With mode 2, choice 12 must be off and choice 7 on.
        for (int choice = 0; choice <= 13; ++choice) {
            const bool off = std::find(c.insensitive.begin(), c.insensitive.end(), choice) != c.insensitive.end();
            EXPECT_EQ(cycle->ask_option_sensitivity(choice), !off) << choice;
        }
        m_session.reset();
    }
}

TEST_F(PointToPointTest, CycleDialogAcceptedOrCancelled)
{
    openPtp({1, 3});
    // The pointer is kept across both choices, so the later checks read the same block that the
    // dialog writes.
    PTPPS_s* data = PTPOP_ask_ptpps(m_param);
    EXPECT_FALSE(widget("Thru Hole Clearance")->is_visible()) << "no cycle: no depth offsets";
    EXPECT_FALSE(widget("Edit parameters")->ask_sensitivity());
    // Answer 1 cancels the cycle dialog and serves one call only. The second choice below has no
    // scripted answer and counts as accepted.
    standin::script_answer("pti010", 1);
    userSets("Cycle", "Standard Drill...");
    EXPECT_EQ(m_ptp->GetCycleType(), 0) << "a cancelled cycle dialog keeps the cycle";
    EXPECT_EQ(data->cycleType, 0);
    // Values other than zero are planted first; otherwise the checks for 0.0 could pass without
    // the accepted choice having cleared anything.
    data->cycleValues[0] = data->cycleValues[1] = 4.0;
    userSets("Cycle", "Standard Drill,Csink...");
    EXPECT_EQ(m_ptp->GetCycleType(), 5);
    EXPECT_EQ(data->cycleType, 5);
    EXPECT_EQ(data->cycleValues[0], 0.0);
    EXPECT_EQ(data->cycleValues[1], 0.0);
    ASSERT_FALSE(standin::calls("pti010").empty());
    // The 5 in the arguments is the newly chosen cycle type, the same number the builder and the
    // data block hold afterwards.
    EXPECT_EQ(standin::calls("pti010").back().args, "0, 5");
}

TEST_F(PointToPointTest, ZmAxisSwitchesArcAxisOffAndHidesIt)
{
    // The test starts with the arc axis on in both places that record it, the builder's property
    // and pt2ptp, and with a tool axis type that shows the toggle. Choosing +ZM has to clear both
    // records and hide the widget; clearing just one would leave them disagreeing.
    m_ptp->SetToolAxisType(2);
    m_ptp->SetProperty("use_arc_axis", 1);
    pt2ptp.useArcAxis = 1;
    openPtp({0});
    EXPECT_TRUE(widget("Use Arc Axis")->is_visible());
    userSets("Axis", "+ZM Axis");
    EXPECT_EQ(m_ptp->GetToolAxisType(), 0);
    EXPECT_FALSE(CamBuilder::FlagProperty(*m_ptp, "use_arc_axis", true));
    EXPECT_EQ(pt2ptp.useArcAxis, 0);
    EXPECT_FALSE(widget("Use Arc Axis")->is_visible());
}

// The vector dialogs commit the builder first: through the journal, with
// validation skipped for that commit and switched back on after it.
TEST_F(PointToPointTest, VectorChoicesCommitThroughTheJournalAndPutValidationBack)
{
    struct Case {
        const char* label;
        int answer;
        const char* mode;
    };
    // Answer -3 cancels the vector dialog and -2 accepts it. A null mode means that no mode write
    // may appear in the journal; otherwise the text is the start of the expected entry, 18 for the
    // projection vector and 20 for the material side.
    const Case cases[] = {{"Vector", -3, nullptr}, {"Vector", -2, "18 ("}, {"Material Side", -3, nullptr},
                          {"Material Side", -2, "20 ("}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.label << " " << c.answer);
        // The rows share one builder and an accepted row leaves mode 1 behind, so both modes go
        // back to 0 before the dialog opens again.
        m_ptp->SetProjectionVectorMode(0);
        m_ptp->SetMaterialSideMode(0);
        openPtp({10, 11});
        const std::size_t commits = journal_log::journal("Builder 1 (" + journal_log::tag(m_ptp)).size();
        const std::size_t modes = journal_log::journal("CAM.PointToPointBuilder").size();
        standin::script_answer("UI_CAM_get_smart_vector", c.answer);
        userSets(c.label, "Specify Vector");
        // One more commit is expected in cancelled rows too, because the commit comes before the
        // vector dialog and does not depend on its answer.
        EXPECT_EQ(journal_log::journal("Builder 1 (" + journal_log::tag(m_ptp)).size(), commits + 1);
        EXPECT_TRUE(standin::calls("CamBuilder::Commit").empty()) << "no commit outside the journal";
        EXPECT_FALSE(m_ptp->GetSkipValidationOnCommit()) << "the flag is back as it was";
        const std::vector<std::string> written = journal_log::journal("CAM.PointToPointBuilder");
        if (c.mode) {
            ASSERT_EQ(written.size(), modes + 1);
            // For an accepted projection vector the entry must contain "18 (", the builder's tag
            // and ", 1)", which means that mode 1 was written to this very builder.
            EXPECT_NE(written.back().find(std::string(c.mode) + journal_log::tag(m_ptp) + ", 1)"), std::string::npos)
                << written.back();
        } else {
            EXPECT_EQ(written.size(), modes) << "a cancelled vector changes no mode";
        }
        m_session.reset();
    }
}

// A refused write or commit is shown once, a raised one passes on to the
// host; either way the choice goes back to what the builder holds, no
// vector dialog opens and the help context pushed for it is popped.
TEST_F(PointToPointTest, RefusalsPutTheChoiceBackAndOpenNoVectorDialog)
{
    struct Case {
        const char* label;
        const char* choice;
        const char* interface;
        int operation;
    };
    // The rows with "Builder" 1 refuse the commit that precedes a vector dialog. The others refuse
    // the property write itself, such as 14 for the tool axis type. Every row runs twice, once
    // with a refusal that is answered and once with one that is raised.
    const Case cases[] = {{"Axis", "+ZM Axis", "CAM.PointToPointBuilder", 14},
                          {"Vector", "Specify Vector", "Builder", 1},
                          {"Vector", "Tool Axis", "CAM.PointToPointBuilder", 18},
                          {"Material Side", "Specify Vector", "Builder", 1},
                          {"Material Side", "Tool Axis", "CAM.PointToPointBuilder", 20}};
    for (const Case& c : cases) {
        for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
            const bool raised = how == scribe::Refusal::Raise;
            SCOPED_TRACE(std::string(c.label) + " " + c.choice + (raised ? " raised" : " refused"));
            m_ptp->SetToolAxisType(2);
            m_ptp->SetProjectionVectorMode(0);
            m_ptp->SetMaterialSideMode(0);
            openPtp({0, 10, 11});
            auto* choice = static_cast<UICOMP_enum*>(widget(c.label));
            // The shown value is read before the change, because that is what the choice must
            // return to. It need not equal the builder's number.
            const int held = choice->ask_value();
            const std::size_t reported = standin::calls("UIFW::error").size();
            scribe::refuse(c.interface, c.operation, 3520031, 1, how);
            std::string problem;
            // Setting and delivering are kept apart here, so that only the delivery is expected to
            // throw and a failure to set the text is still reported as such.
            ASSERT_TRUE(frameset::user_sets(choice, c.choice, problem)) << problem;
            if (raised)
                EXPECT_ANY_THROW(m_session->deliver(choice));
            else
                m_session->deliver(choice);
            EXPECT_EQ(choice->ask_value(), held);
            EXPECT_EQ(m_ptp->GetToolAxisType(), 2);
            EXPECT_EQ(m_ptp->GetProjectionVectorMode(), 0);
            EXPECT_EQ(m_ptp->GetMaterialSideMode(), 0);
            EXPECT_EQ(standin::count("UI_CAM_get_smart_vector"), 0u);
            // A refusal that is answered adds one message. A raised one adds none, since the
            // exception itself carries the error to the caller.
            EXPECT_EQ(standin::calls("UIFW::error").size(), reported + (raised ? 0 : 1));
            m_session.reset();
        }
    }
}

// A vector dialog that raises leaves no help context pushed behind it, and
// its choice shows what the builder holds.
TEST_F(PointToPointTest, AVectorDialogThatRaisesPopsItsHelpContext)
{
    for (const char* label : {"Axis", "Vector", "Material Side"}) {
        SCOPED_TRACE(label);
        m_ptp->SetToolAxisType(0);
        m_ptp->SetProjectionVectorMode(0);
        m_ptp->SetMaterialSideMode(0);
        openPtp({0, 10, 11});
        auto* choice = static_cast<UICOMP_enum*>(widget(label));
        // The counts are taken after the dialog has opened, so only the contexts of this one
        // choice are compared. One push and one pop must follow even though the exception leaves
        // the handler early.
        const std::size_t pushed = standin::count("HELP_push_context");
        const std::size_t popped = standin::count("HELP_pop_context");
        standin::fail("UI_CAM_get_smart_vector", 4104, 1, standin::Failure::Raise);
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(choice, "Specify Vector", problem)) << problem;
        EXPECT_ANY_THROW(m_session->deliver(choice));
        EXPECT_EQ(standin::count("HELP_push_context"), pushed + 1);
        EXPECT_EQ(standin::count("HELP_pop_context"), popped + 1);
        // All three settings were 0 when the dialog opened, so 0 shows that the choice no longer
        // displays "Specify Vector".
        EXPECT_EQ(choice->ask_value(), 0);
        m_session.reset();
    }
}

// The avoidance dialog leaves 226 (1 a plane at 1201, 2 none); the cut
// parameters' lower limit follows it, and any other value leaves it alone.
TEST_F(PointToPointTest, AvoidanceHandsItsLowerLimitToTheCutParameters)
{
    struct Case {
        int avoidance;
        int mode;
        bool plane;
    };
    // Avoidance 1 gives the limit mode 2 and avoidance 2 gives it mode 1, and the plane is
    // expected in both cases. With 0 and 3, mode and plane must keep the zeros written before the
    // delivery.
    const Case cases[] = {{1, 2, true}, {2, 1, true}, {0, 0, false}, {3, 0, false}};
    const Velkor::OM::tag_t plane = machina::geometry_item("PLANE_1");
    auto* lower = static_cast<CamBuilder::MillCutParameters*>(m_cut)->GetLowerLimit();
    openPtp({7});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.avoidance);
        // The limit is cleared in every round because the dialog stays open and the builder is
        // shared; a value left by the previous row could otherwise hide a missing write.
        lower->SetMode(0);
        lower->GetPlaneBuilder()->SetPlane(0);
        // The test writes the two parameters itself, in place of a user's input in the avoidance
        // dialog, and the row reads them once the delivery returns.
        PARAM_set_int(m_param, 226, c.avoidance);
        PARAM_set_tag(m_param, 1201, plane);
        UICOMP* avoidance = widget("Avoidance");
        ASSERT_NE(avoidance, nullptr);
        m_session->deliver(avoidance);
        EXPECT_EQ(lower->GetMode(), c.mode);
        EXPECT_EQ(lower->GetPlaneBuilder()->GetPlane(), c.plane ? plane : 0);
    }
    // The dialog must have run once for each of the four rows, including those whose value is
    // ignored.
    EXPECT_EQ(standin::count("um1020"), 4u);
}

// An accepted cycle dialog hands its feed to the operation's cut feed (a
// copy of an inherited one, whose source keeps its own) and marks every
// entry; a cancelled one changes neither. The dialog runs through the framework.
TEST_F(PointToPointTest, AnAcceptedCycleTakesItsFeedAndMarksTheEntries)
{
    struct Case {
        bool inherited;
        int status;
    };
    const Case cases[] = {{false, 0}, {true, 0}, {false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.inherited) + " " + std::to_string(c.status));
        m_session.reset();
        // An accepted row changes the cycle, so it goes back to 0 to make "Peck Drill..." a real
        // change each time.
        m_ptp->SetProperty("cycle_type", 0);
        auto* parent = host_create<Velkor::PARAM>("Velkor::PARAM");
        // The starting feed of 100.0 with unit 0 lies either on the parent, from which m_param
        // then inherits it, or on m_param itself.
        machina::set_feed(c.inherited ? parent : m_param, 17, 100.0, 0);
        m_param->SetInheritedFrom(17, c.inherited ? parent : nullptr);
        machina::set_num_entries(m_param, 3);
        for (int entry = 1; entry <= 3; ++entry)
            PARAM_set_entry_state(m_param, entry, 0);
        // These stand for what the user enters in the cycle dialog. They differ from the starting
        // feed in both value and unit, so a half-copied feed is noticed.
        pt2ptp.cycleFeedValue = 250.0;
        pt2ptp.cycleFeedUnit = 1;
        openPtp({1});
        const std::size_t runs = standin::count("UIFW::RunModally");
        standin::script_answer("pti010", c.status);
        userSets("Cycle", "Peck Drill...");
        EXPECT_EQ(standin::count("UIFW::RunModally"), runs + 1);
        const PARAM_feed_s* own = machina::own_feed(m_param, 17);
        const bool taken = c.status == 0;
        // An accepted dialog must leave m_param with a feed of its own, 250.0 in unit 1, even if
        // it inherited before. A cancelled one leaves the own feed at 100.0 in unit 0. The parent
        // must read 100.0 in either case.
        if (taken || !c.inherited) {
            ASSERT_NE(own, nullptr);
            EXPECT_EQ(own->value, taken ? 250.0 : 100.0);
            EXPECT_EQ(own->unit, taken ? 1 : 0);
        }
        if (c.inherited) {
            EXPECT_EQ(machina::own_feed(parent, 17)->value, 100.0);
        }
        for (int entry = 1; entry <= 3; ++entry)
            EXPECT_EQ(machina::entry_state(m_param, entry), taken ? 2 : 0) << entry;
        m_session.reset();
        // The link is cut before the parent is deleted, so m_param never refers to a deleted
        // object. The session is closed before that because its dialog works on the same
        // parameters.
        m_param->SetInheritedFrom(17, nullptr);
        OM_delete_object(parent);
    }
}

// The cycle's feed reaches the feeds builder's cut feed both when a cycle
// is chosen and when the cycle button edits the current one.
TEST_F(PointToPointTest, TheCycleFeedReachesTheCutFeedFromChoiceAndButton)
{
    auto* feeds = host_create<CamBuilder::FeedsBaseBuilder>("Velkor::CamBuilder::FeedsBaseBuilder");
    m_ptp->SetFeedsBuilder(feeds);
    CamBuilder::InheritableFeedBuilder* cut = feeds->GetCutFeedBuilder();
    ASSERT_NE(cut, nullptr);
    m_ptp->SetProperty("cycle_type", 0);
    openPtp({1});
    // Round 0 chooses a cycle and round 1 presses the edit button of the cycle now set. The feeds
    // are 250.0 and 251.0, and the cut feed returns to 100.0 in between, so round 1 cannot pass on
    // the result of round 0.
    for (int path = 0; path < 2; ++path) {
        SCOPED_TRACE(path);
        cut->SetValue(100.0);
        cut->SetUnit(0);
        pt2ptp.cycleFeedValue = 250.0 + path;
        pt2ptp.cycleFeedUnit = 1;
        if (path == 0)
            userSets("Cycle", "Peck Drill...");
        else
            m_session->deliver(widget("Edit parameters"));
        EXPECT_EQ(cut->GetValue(), 250.0 + path);
        EXPECT_EQ(cut->GetUnit(), 1);
    }
    m_session.reset();
    // The feeds builder is detached before it is deleted, because m_ptp outlives it.
    m_ptp->SetFeedsBuilder(nullptr);
    OM_delete_object(feeds);
}

// "Machine" takes the point-to-point routines' geometry ring while its
// dialog runs, loads it again from the operation's geometry (a new one in
// their pool when there was none) or empties it without geometry, and
// hands it back; an accepted dialog marks the entries.
TEST_F(PointToPointTest, MachineTakesTheGeometryRingAndHandsItBackLoaded)
{
    struct Case {
        bool ring;
        bool geometry;
        int answer;
        bool created;
        bool recycled;
        int marked;
    };
    // With a ring and geometry the old ring is recycled and loaded once. With geometry alone a new
    // one is created. With a ring alone it is recycled and stays empty. With neither, nothing is
    // created and the ring is still null afterwards. Answer -2 marks the entries and -3 does not.
    const Case cases[] = {
        {true, true, -2, false, true, 2},  {false, true, -3, true, false, 0},
        {true, false, -3, false, true, 0}, {false, false, -2, false, false, 2},
    };
    openPtp({2002});
    machina::set_num_entries(m_param, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ring) + " " + std::to_string(c.geometry) + " " + std::to_string(c.answer));
        machina::set_current_geom_ring(c.ring);
        PTP_ring_s* before = c.ring ? PTP_ask_current_geom_ring() : nullptr;
        PARAM_set_tag(m_param, 3010, c.geometry ? machina::geometry_item("POINTS_1") : 0);
        PARAM_set_entry_state(m_param, 1, 0);
        const std::size_t creates = standin::count("RING_create_in_pool_private");
        const std::size_t recycles = standin::count("RING_recycle");
        const std::size_t routines = standin::count("pti001");
        // The start value is a pointer that is neither null nor real and is never dereferenced. If
        // the dialog never ran, it would stay as it is and the null check below would fail.
        PTP_ring_s* during = reinterpret_cast<PTP_ring_s*>(1);
        frameset::drive_next_dialog([&during](frameset::Session&) { during = PTP_ask_current_geom_ring(); });
        standin::script_answer("modal", c.answer);
        m_session->deliver(widget("Machine"));
        EXPECT_EQ(during, nullptr) << "the ring is taken while the dialog runs";
        EXPECT_EQ(standin::count("RING_create_in_pool_private") - creates, c.created ? 1u : 0u);
        EXPECT_EQ(standin::count("RING_recycle") - recycles, c.recycled ? 1u : 0u);
        PTP_ring_s* after = PTP_ask_current_geom_ring();
        if (c.ring) {
            EXPECT_EQ(after, before);
        }
        // In the last row there is no ring at all, and the count of loads is expected to be 0 for
        // that null as well.
        EXPECT_EQ(machina::ring_loads(after), c.geometry ? 1 : 0);
        EXPECT_EQ(after != nullptr, c.ring || c.geometry);
        EXPECT_EQ(machina::entry_state(m_param, 1), c.marked);
        const auto calls = standin::calls("pti001");
        ASSERT_EQ(calls.size() - routines, 1u);
        EXPECT_EQ(calls[routines].args, "1");
    }
}

// A machine-control dialog that closes with the host's answer 4 runs the
// machine-control routine again; OK and Cancel don't. The ring is back either way.
TEST_F(PointToPointTest, MachineAnsweredFourRunsTheRoutineAgain)
{
    openPtp({2002});
    machina::set_current_geom_ring(true);
    PTP_ring_s* ring = PTP_ask_current_geom_ring();
    // The ring is set once, before the loop, so each answer also tests that the previous round
    // handed it back. Answers -2 and -3 give one call with "1"; answer 4 gives a second call with
    // "2".
    for (int answer : {-2, -3, 4}) {
        SCOPED_TRACE(answer);
        const std::size_t routines = standin::count("pti001");
        standin::script_answer("modal", answer);
        m_session->deliver(widget("Machine"));
        const auto calls = standin::calls("pti001");
        ASSERT_EQ(calls.size() - routines, answer == 4 ? 2u : 1u);
        EXPECT_EQ(calls[routines].args, "1");
        if (answer == 4) {
            EXPECT_EQ(calls[routines + 1].args, "2");
        }
        EXPECT_EQ(PTP_ask_current_geom_ring(), ring);
    }
}

TEST_F(PointToPointTest, AnAcceptedEngageRetractMarksTheEntries)
{
    openPtp({6});
    machina::set_num_entries(m_param, 2);
    // Status 3 counts as accepted here and 1 does not. The second of two entries is checked, so
    // marking only the first would not be enough.
    for (int status : {1, 3}) {
        SCOPED_TRACE(status);
        PARAM_set_entry_state(m_param, 2, 0);
        standin::script_answer("pti060", status);
        m_session->deliver(widget("Engage/Retract"));
        EXPECT_EQ(machina::entry_state(m_param, 2), status == 3 ? 2 : 0);
    }
}

} // namespace Velkor::CamUI
