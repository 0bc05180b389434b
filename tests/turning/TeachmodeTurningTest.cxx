// The teach-mode turning dialog on a teach-mode operation: its navigator and
// replay on the operation's teach-mode root, the interface it installs there
// for as long as it is open, the commits after the feeds and non-cutting
// sub-dialogs, and what every event does to the replay.
#include <memory>
#include <string>
#include <vector>

#include "DialogFixture.hxx"
#include "JournalLog.hxx"
#include "Probes.hxx"
#include "artisan/FeedsTurnBuilder.hxx"
#include "artisan/TeachmodeTurningBuilder.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "machina/Operation.hxx"
#include "machina/SubopTypes.hxx"
#include "machina/ToolPath.hxx"
#include "machina/Turning.hxx"
#include "navis/DataObject.hxx"
#include "navis/Navigation.hxx"
#include "navis/ParamDialogs.hxx"
#include "navis/ToolDisplay.hxx"
#include "pathedit/CamUI_SubopApi.hxx"
#include "pathedit/CamUI_SubopNav.hxx"
#include "scribe/Journal.hxx"
#include "simulation/CamUI_Animation.hxx"
#include "simulation/CamUI_SubopReplayConnect.hxx"
#include "simulation/CamUI_TestAnimateProc.hxx"
#include "simulation/CamUI_Vcr.hxx"
#include "turning/CamUI_TeachmodeTurning.hxx"

namespace Velkor::CamUI {

// Fixture for one teach-mode builder, m_teach, whose root outlives each dialog opened on it. A
// test can therefore close or replace the session and still ask the root which interface is
// installed.
class TeachmodeTurningTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        m_teach = useParameterObject<Velkor::CamBuilder::TeachmodeTurning>(
            "Velkor::CamBuilder::TeachmodeTurning", "TEACHMODE_TURNING_1", "TEACHMODE_TURNING", "Teach Mode",
            "Velkor::TTMOPR");
        // One sub-operation is put in up front, so the tests run on a root that already has
        // content.
        m_teach->GetTeachmodeRoot()->AddSubop("ENGAGE");
        m_tool = host_create<Velkor::CUTTER>("Velkor::CUTTER");
        machina::set_operation_tool(static_cast<Velkor::OPR*>(m_param), m_tool);
    }

    void TearDown() override
    {
        // The dialog goes first: its destruction takes the interface off the teach-mode root, so
        // the root must still exist then. The tool and the base fixture's objects follow.
        m_session.reset();
        OM_delete_object(m_tool);
        DialogTest::TearDown();
    }

    // Opens a fresh dialog listing just the given item codes, closing the one before. The returned
    // pointer belongs to the session and dies at the next open() or m_session.reset().
    TeachmodeTurning* open(std::initializer_list<int> codes)
    {
        // The previous dialog was opened on the list held in m_items, so it has to go before the
        // next line replaces that list.
        m_session.reset();
        // The list is a member because the dialog keeps working from it after this call returns.
        // The empty initializer list is spelled out with its type because make_unique cannot
        // deduce a bare {}.
        m_items = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
        for (int code : codes)
            m_items->add(code);
        DialogTest::open(*m_items, "Velkor::CamUI::TeachmodeTurning");
        return dialog();
    }

    // The cast is unchecked: it needs an open session, and one opened under the TeachmodeTurning
    // class name.
    TeachmodeTurning* dialog() const { return static_cast<TeachmodeTurning*>(m_session->dialog()); }
    Velkor::CamBuilder::TeachmodeRoot* root() const { return m_teach->root(); }

    // What the dialog places for `code`.
    std::vector<Velkor::UICOMP*> placed(int code) const
    {
        Velkor::UICOMP** components = nullptr;
        int count = 0;
        dialog()->GetComponents(code, 0, &components, &count);
        std::vector<Velkor::UICOMP*> found(components, components + count);
        // The caller owns the returned array but not the components in it. The pointers are copied
        // into the vector before the array is freed; with a count of 0 the result is empty.
        SM_free(components);
        return found;
    }

    // The dialog's replay swapped for one that records what it is asked,
    // with a mode list so that the user can change the mode.
    TestAnimateProc* record_replay()
    {
        auto* proc = create<TestAnimateProc>("Velkor::CamUI::TestAnimateProc");
        // The animation is replaced after the dialog has opened, so the dialog's own event
        // handling runs unchanged and only the receiver of its calls differs.
        dialog()->set_m_animationComponent(AnimationFactory::CreateWithProcAndVcrFlags(2, 1, VcrReplayMask, proc));
        // Building and installing the animation may already have called the proc; clearing here
        // leaves only what later events ask of it.
        proc->ClearCalls();
        return proc;
    }

    // What the host log holds so far of the calls the tests follow.
    struct Counts {
        // Running totals, not per-event numbers: a test takes one snapshot before an event and one
        // after, and compares the difference.
        std::size_t feeds, commits, rebuilds, reported, subDialogs;
    };
    static Counts counts()
    {
        // The values fill Counts by position and all have the same type, so swapping two of them
        // would still compile. Keep this order in step with the fields.
        return {standin::count("UIFW_edit_command"), standin::count("JAM:Builder 1"),
                standin::count("SubopTreeRoot::RebuildTree"), standin::count("UIFW::error"),
                standin::count("UI_CAM_run_component_dialog")};
    }

    Velkor::CamBuilder::TeachmodeTurning* m_teach = nullptr;
    // Created in SetUp and deleted by TearDown; the operation only gets a pointer to it.
    Velkor::CUTTER* m_tool = nullptr;
    std::unique_ptr<ItemList> m_items;
};

TEST_F(TeachmodeTurningTest, TheNavigatorAndTheReplayWorkOnTheTeachmodeRootWhetherPlacedOrNot)
{
    // The second pass lists neither 4207 nor 3. The dialog must still make both components and
    // hand them out by code; only the tree text tells whether the navigator is shown.
    for (const bool listed : {true, false}) {
        SCOPED_TRACE(listed);
        TeachmodeTurning* d = listed ? open({4207, 3, 2001}) : open({2001});
        SubopNav* navigator = d->GetSubopNav();
        Animation* animation = d->GetAnimation();
        ASSERT_NE(navigator, nullptr);
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(placed(4207), std::vector<Velkor::UICOMP*>{navigator});
        EXPECT_EQ(placed(3), std::vector<Velkor::UICOMP*>{animation});
        EXPECT_EQ(tree().find("Sub-Operations") != std::string::npos, listed);
        EXPECT_STREQ(navigator->GetInsertLabelText(), "Add New Sub-Operation");
        EXPECT_EQ(navigator->GetTreeHeight(), 200);
        EXPECT_FALSE(navigator->IsListingOptional());
        ASSERT_NE(navigator->GetDisplayTool(), nullptr);
        EXPECT_EQ(navigator->GetDisplayTool()->mode(), 6);
        // The tree offers the moves of the operation: the teach-mode ones.
        EXPECT_EQ(standin::calls("TeachmodeSubopTreeRootFactory::Create").back().args,
                  standin::args(root(), 4));
        // Tool replay only: no mode list, no reset buttons.
        auto* replay = dynamic_cast<Velkor::OM::Object*>(animation->GetAnimationProc());
        // The proc comes back through an interface of its own, so it is cross-cast to OM::Object
        // before its class can be asked.
        EXPECT_TRUE(IsA(replay, Velkor::CamUI::SubopReplayConnectClassId));
        EXPECT_FALSE(animation->GetButtonSensitivity(ANIMATION_MODE_CHANGED));
        EXPECT_EQ(d->GetPrevVisualization(), 0);
        EXPECT_NE(dynamic_cast<SubopApi*>(root()->api()), nullptr);
        // Item codes of the turning base are still the base's.
        EXPECT_EQ(d->GetComponentCount(2001), 1);
    }
}

TEST_F(TeachmodeTurningTest, WithoutATeachmodeBuilderOrOperationNothingIsMade)
{
    for (const bool teachmodeBuilder : {false, true}) {
        SCOPED_TRACE(teachmodeBuilder);
        // The open dialog works on m_data, so the session is closed before the data object is
        // deleted and replaced.
        m_session.reset();
        OM_delete_object(m_data);
        // A builder of another operation, or the teach-mode builder without its operation.
        auto* other = host_create<Velkor::CamBuilder::OperationBuilder>("Velkor::CamBuilder::OperationBuilder");
        m_data = CstdBuilderDataObjectFactory::Create(teachmodeBuilder ? static_cast<Velkor::JAX_BUILDER*>(m_teach)
                                                                       : other);
        if (teachmodeBuilder)
            m_teach->SetParamObject(nullptr);
        else
            m_data->SetParamObject(m_param);
        m_data->SetTitle("Teach Mode");
        // Taken before the dialog opens; the equal count further down proves that no interface was
        // installed, not even one that was taken off again.
        const std::size_t installs = standin::count("SubopRootContainer::SetApi");
        TeachmodeTurning* d = open({4207, 3});
        EXPECT_EQ(d->GetSubopNav(), nullptr);
        EXPECT_EQ(d->GetAnimation(), nullptr);
        EXPECT_TRUE(placed(4207).empty());
        EXPECT_TRUE(placed(3).empty());
        EXPECT_EQ(d->GetComponentCount(4207), 0);
        EXPECT_EQ(standin::count("SubopRootContainer::SetApi"), installs);
        if (teachmodeBuilder) {
            // The value -3 is also what the scripted sub-dialogs in the later tests answer when
            // nothing is to be committed.
            EXPECT_EQ(d->NonCuttingDialog(), -3) << "no operation";
        }
        m_session.reset();
        OM_delete_object(other);
        // The second pass took the parameter object off m_teach. It is put back so that the
        // builder is whole again when the fixture is torn down.
        m_teach->SetParamObject(m_param);
    }
}

TEST_F(TeachmodeTurningTest, TheBuilderComesFromTheOperationCollectionAndARefusalGivesNone)
{
    TeachmodeTurning* d = open({4207});
    // The refusal holds for one call. The first CreateBuilder() fails and must leave the old
    // builder in place; the second gets through and replaces it.
    scribe::refuse("CAM.OperationCollection", 27, 1990002, 1);
    EXPECT_FALSE(d->CreateBuilder());
    EXPECT_EQ(d->GetBuilder(), static_cast<Velkor::JAX_BUILDER*>(m_teach));
    ASSERT_TRUE(d->CreateBuilder());
    const std::vector<std::string> asked = journal_log::journal("CAM.OperationCollection 27");
    // The refused request is journaled like the successful one, hence two entries. The dialog was
    // opened with a builder, so opening it adds none.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_NE(asked.back().find(journal_log::tag(m_param)), std::string::npos);
    Velkor::JAX_BUILDER* made = d->GetBuilder();
    EXPECT_TRUE(IsA(made, Velkor::CamBuilder::TeachmodeTurningClassId));
    EXPECT_NE(made, static_cast<Velkor::JAX_BUILDER*>(m_teach));
    // The dialog gets the fixture's builder back before the new one is deleted; otherwise it would
    // be left pointing at a deleted object when it closes.
    d->SetBuilder(m_teach);
    OM_delete_object(made);
}

// Opened without its builder, the dialog deletes the one it made as it goes:
// the navigator lets go of that builder's root first (the sanitizers would
// see it touch the root after).
TEST_F(TeachmodeTurningTest, ABuilderItMadeGoesAfterTheNavigatorLetGoOfItsRoot)
{
    // Forgotten whose root the test's is, the new builder makes its own.
    standin::reset();
    // This data object carries the operation but no builder, which makes the dialog create its own
    // on opening.
    auto* data = CstdDataObjectFactory::Create(m_param, nullptr, "Teach Mode");
    ItemList list{{4207, "Sub-Operations"}};
    data->SetItemList(list.get());
    {
        // The inner scope closes the dialog while its data object and item list still exist. The
        // single journal entry checked afterwards shows that the builder was asked for once.
        frameset::Session session("Velkor::CamUI::TeachmodeTurning", data);
        auto* d = static_cast<TeachmodeTurning*>(session.dialog());
        ASSERT_NE(d->GetBuilder(), static_cast<Velkor::JAX_BUILDER*>(m_teach));
        ASSERT_NE(d->GetSubopNav(), nullptr);
    }
    OM_delete_object(data);
    EXPECT_EQ(journal_log::journal("CAM.OperationCollection 27").size(), 1u);
}

TEST_F(TeachmodeTurningTest, TheInstalledInterfaceGoesWithTheDialogAndASubDialogHandsTheOuterOneBack)
{
    TeachmodeTurning* d = open({4207, 6027});
    Velkor::CamBuilder::ISubopApi* outer = root()->api();
    ASSERT_NE(dynamic_cast<SubopApi*>(outer), nullptr);
    Velkor::CamBuilder::ISubopApi* inner = nullptr;
    // The callback runs while the sub-dialog is open, the only time its interface can be seen on
    // the root. The saved pointer is just compared afterwards, never followed, since that
    // interface has gone with the sub-dialog.
    frameset::drive_next_dialog([&](frameset::Session&) { inner = root()->api(); });
    m_session->deliver(d->GetNonCuttingButton());
    EXPECT_NE(inner, nullptr);
    EXPECT_NE(inner, outer) << "the sub-dialog installs its own";
    EXPECT_EQ(root()->api(), outer) << "and hands the outer dialog's back";
    // A sub-operation added now still goes in through the journal.
    Velkor::Cam::Subop* move = root()->MakeMove();
    EXPECT_TRUE(root()->PutIntoOperation(move, nullptr));
    // MakeMove() leaves the caller a reference of its own, released once the move has been put
    // into the operation.
    move->Release();
    // The trailing space in the key keeps calls on CAM.OperationCollection from being counted as
    // calls on the operation.
    EXPECT_EQ(journal_log::journal("CAM.Operation ").size(), 1u);
    m_session.reset();
    EXPECT_EQ(root()->api(), nullptr) << "the dialog takes its interface off when it goes";
}

// A rebuilt dialog may come up before the one it replaces goes: the
// interface it replaced is gone then, and is not handed back.
TEST_F(TeachmodeTurningTest, AnInterfaceWhoseDialogWentIsNotHandedBack)
{
    open({4207});
    Velkor::CamBuilder::ISubopApi* first = root()->api();
    auto* data = CstdBuilderDataObjectFactory::Create(m_teach);
    data->SetParamObject(m_param);
    data->SetTitle("Teach Mode");
    data->SetItemList(m_items->get());
    // The first session is still open here, so the second dialog finds the first one's interface
    // on the root and replaces it.
    auto rebuilt = std::make_unique<frameset::Session>("Velkor::CamUI::TeachmodeTurning", data);
    Velkor::CamBuilder::ISubopApi* second = root()->api();
    EXPECT_NE(second, first);
    // Closing out of order: the root holds the second interface now, so the first dialog must not
    // clear it.
    m_session.reset();
    EXPECT_EQ(root()->api(), second) << "the first dialog leaves the interface it no longer holds";
    // The second dialog had replaced the first one's interface. Handing that back would leave the
    // root with a dangling pointer, so null is expected.
    rebuilt.reset();
    EXPECT_EQ(root()->api(), nullptr);
    OM_delete_object(data);
}

// A parameter object that is no operation: the navigator has no moves to
// offer, the dialog does not open, and the interface it installed goes too.
TEST_F(TeachmodeTurningTest, ADialogThatFailsToOpenTakesBackItsInterface)
{
    auto* builder = useParameterObject<Velkor::CamBuilder::TeachmodeTurning>(
        "Velkor::CamBuilder::TeachmodeTurning", "NOT_AN_OPERATION", "PROGRAM", "Teach Mode");
    Velkor::CamBuilder::TeachmodeRoot* notOperated = builder->GetTeachmodeRoot();
    ASSERT_EQ(notOperated->GetOperation(), nullptr);
    const std::size_t installs = standin::count("SubopRootContainer::SetApi");
    EXPECT_ANY_THROW(open({4207, 3}));
    // Two calls on top of the earlier count: one installs the interface, the other removes it
    // while the failed opening unwinds. A difference of 1 would mean the root still points at an
    // interface whose dialog is gone.
    EXPECT_EQ(standin::count("SubopRootContainer::SetApi"), installs + 2) << "installed, then taken off";
    EXPECT_EQ(notOperated->GetApi(), nullptr);
}

TEST_F(TeachmodeTurningTest, ConfirmedFeedsCommitWithValidationSkippedAndRebuildTheListedNavigator)
{
    // Each row varies one condition against the first: navigator not listed, feeds cancelled (-3
    // instead of -2), commit refused, validation skipping already on. A refused commit still
    // counts as 1 because the call was made, but it is reported and the tree is not rebuilt.
    const struct {
        bool navigatorListed;
        int answer;
        int commitRefusal;
        bool skippedBefore;
        int commits;
        bool rebuilt;
    } cases[] = {
        {true, -2, 0, false, 1, true},
        {false, -2, 0, false, 1, false},
        {true, -3, 0, false, 0, false},
        {true, -2, 1990003, false, 1, false},
        {true, -2, 0, true, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.navigatorListed << " " << c.answer << " " << c.commitRefusal);
        TeachmodeTurning* d = c.navigatorListed ? open({4207, 2001}) : open({2001});
        m_teach->SetSkipValidationOnCommit(c.skippedBefore);
        // Taken after opening, so calls made while the dialog comes up are not charged to the
        // press.
        const Counts before = counts();
        std::vector<bool> skippedWhileCommitted;
        // The flag is on only during the commit, so it has to be read from inside the commit call;
        // afterwards it already shows its old value again. Returning 0 lets the commit succeed.
        scribe::set_handler("Builder", 1, [&](std::vector<Velkor::JAM::Argument>&) {
            skippedWhileCommitted.push_back(m_teach->GetSkipValidationOnCommit());
            return 0;
        });
        if (c.commitRefusal)
            scribe::refuse("Builder", 1, c.commitRefusal, 1);
        // The answer must be scripted before the press, because the feeds dialog runs and returns
        // within deliver().
        standin::script_answer("edit command", c.answer);
        m_session->deliver(d->GetFeedrateComponent());
        const Counts after = counts();
        EXPECT_EQ(after.feeds - before.feeds, 1u) << "one press, one feeds dialog";
        EXPECT_EQ(standin::calls("UIFW_edit_command").back().args,
                  standin::args("Velkor::CamUI::FeedsTurn", m_teach->GetFeedsTurnBuilder()));
        EXPECT_EQ(after.commits - before.commits, static_cast<std::size_t>(c.commits));
        if (c.commits && !c.commitRefusal) {
            EXPECT_EQ(skippedWhileCommitted, std::vector<bool>{true});
        }
        // The flag returns to what it was, not simply to false: the last row starts with true and
        // must end with true.
        EXPECT_EQ(m_teach->GetSkipValidationOnCommit(), c.skippedBefore);
        EXPECT_EQ(after.reported - before.reported, c.commitRefusal ? 1u : 0u);
        EXPECT_EQ(after.rebuilds - before.rebuilds, c.rebuilt ? 1u : 0u);
        // Cancel of the operation dialog commits nothing more.
        m_session->cancel();
        EXPECT_EQ(counts().commits, after.commits);
        m_teach->SetSkipValidationOnCommit(false);
    }
}

TEST_F(TeachmodeTurningTest, AFeedsCommitThatRaisesPutsTheValidationFlagBackAndTheNextPressOpensTheFeedsAgain)
{
    TeachmodeTurning* d = open({4207, 2001});
    // With Raise the commit throws instead of returning an error code, so the flag has to be
    // restored during unwinding. The refusal covers one call, which lets the second press commit.
    scribe::refuse("Builder", 1, 1990004, 1, scribe::Refusal::Raise);
    const Counts before = counts();
    EXPECT_ANY_THROW(m_session->deliver(d->GetFeedrateComponent()));
    EXPECT_FALSE(m_teach->GetSkipValidationOnCommit());
    EXPECT_EQ(counts().rebuilds, before.rebuilds);
    // The next press opens the feeds again and commits.
    m_session->deliver(d->GetFeedrateComponent());
    // Both presses count, including the one that threw. Had the first left the dialog thinking its
    // feeds were still open, the total would stay at 1.
    EXPECT_EQ(counts().feeds - before.feeds, 2u);
    EXPECT_EQ(counts().rebuilds - before.rebuilds, 1u);
}

TEST_F(TeachmodeTurningTest, TheNonCuttingMovesPlaceTheirFortyThreeItemsAndCommitWithoutRebuildingTheTree)
{
    // Each entry is an item code, a space and a label, the space staying when the label is empty.
    // Codes 1010 and 1020 start a section, 1015 and 1011 end it, and each item sits between 1017
    // and 1018. The sections have 1, 4, 3 and 1 items, which gives 7 + 16 + 13 + 7 = 43 entries.
    const std::vector<std::string> items = {
        "1010 ##01Clearance", "1020 ", "1017 Clearance Planes", "5013 ", "1018 ", "1015 ", "1011 ",
        "1010 Approach", "1020 ", "1017 ##10From Point", "5001 ", "1018 ", "1017 Motion to Start Point", "5002 ",
        "1018 ", "1017 Approach Path", "5003 ", "1018 ", "1017 Motion to Start of Engage", "5004 ", "1018 ",
        "1015 ", "1011 ",
        "1010 Departure", "1020 ", "1017 Departure Path", "5005 ", "1018 ",
        "1017 Motion to Return Point / Clearance Plane", "5006 ", "1018 ", "1017 Motion to Gohome Point", "5007 ",
        "1018 ", "1015 ", "1011 ",
        "1010 More", "1020 ", "1017 Prefer Direct Motion", "5019 ", "1018 ", "1015 ", "1011 "};
    ASSERT_EQ(items.size(), 43u);
    for (const int answer : {-2, -3}) {
        SCOPED_TRACE(answer);
        TeachmodeTurning* d = open({4207, 6027});
        const Counts before = counts();
        frameset::drive_next_dialog([&](frameset::Session& session) {
            auto* sub = static_cast<TeachmodeTurning*>(session.dialog());
            // The sub-dialog is of the same class and edits the same builder, so its changes are
            // already in m_teach when the outer dialog commits.
            EXPECT_EQ(sub->GetBuilder(), static_cast<Velkor::JAX_BUILDER*>(m_teach));
            for (int code : {5013, 5001, 5002, 5003, 5004, 5005, 5006, 5007})
                EXPECT_EQ(sub->GetComponentCount(code), 1) << code;
            EXPECT_EQ(sub->GetComponentCount(5019), 3);
            const std::string text = session.tree().text();
            // The first two texts are not among the item labels above; the search is
            // case-sensitive, so "Motion to Start of Engage" does not match. They must come from
            // the placed components themselves.
            for (const char* shown : {"To Start of Engage", "Between Regions", "Prefer Direct Motion",
                                      "Motion to Gohome Point", "Clearance Planes"})
                EXPECT_NE(text.find(shown), std::string::npos) << shown;
            EXPECT_EQ(text.find("Sub-Operations"), std::string::npos) << "the navigator is not placed";
        });
        standin::script_answer("component dialog", answer);
        m_session->deliver(d->GetNonCuttingButton());
        const Counts after = counts();
        ASSERT_EQ(after.subDialogs - before.subDialogs, 1u);
        EXPECT_EQ(navis::component_dialog_items().back(), items);
        EXPECT_EQ(after.commits - before.commits, answer == -2 ? 1u : 0u);
        EXPECT_FALSE(m_teach->GetSkipValidationOnCommit());
        // Unlike the feeds, a confirmed sub-dialog leaves the tree alone even though the navigator
        // is listed here.
        EXPECT_EQ(after.rebuilds, before.rebuilds);
        EXPECT_EQ(after.feeds, before.feeds);
    }
}

TEST_F(TeachmodeTurningTest, VerificationRunsWithTheNavigatorsDisplayEmptiedAndRestoredAfterwards)
{
    navis::set_verification_available(true);
    TeachmodeTurning* d = open({4207});
    // Remembers where the log ends, so display calls made while the dialog opened are left out of
    // the order checked below.
    const std::size_t at = standin::log().size();
    d->ActivatePathAction(2);
    std::vector<std::string> order;
    for (std::size_t i = at; i < standin::log().size(); ++i) {
        const std::string& call = standin::log()[i].call;
        if (call == "PathDisplay::Empty" || call == "UI_VERIFY_run" || call == "PathDisplay::Refresh")
            order.push_back(call);
    }
    // Comparing the whole sequence checks more than the order: a second refresh, or one before the
    // verification, fails too.
    EXPECT_EQ(order, (std::vector<std::string>{"PathDisplay::Empty", "UI_VERIFY_run", "PathDisplay::Refresh"}));
}

TEST_F(TeachmodeTurningTest, AModeChangeResetsTheReplayFullyAndEveryOtherEventEndsItWhereItStands)
{
    TeachmodeTurning* d = open({4207, 3, 6027, 5019});
    TestAnimateProc* replay = record_replay();
    auto* mode = attribute_member<Velkor::UICOMP_enum*>(d->GetAnimation(), "m_animationMode");
    ASSERT_NE(mode, nullptr);
    // The rows run one after another on the same open dialog and recorder. Calls are compared
    // completely and in order, so an extra reset fails a row as surely as a missing one. Play
    // makes no reset at all, since it drives the replay itself.
    const struct {
        const char* what;
        Velkor::UICOMP* widget;
        std::vector<std::string> calls;
        // Each refresh of the navigator's display and selection asks its path display.
        std::size_t displayRefreshes;
        bool erased;
    } cases[] = {
        {"mode", mode, {"DoReset true", "SetMode 1", "SetSpeed 5"}, 0, false},
        {"play", attribute_member<Velkor::UICOMP*>(d->GetAnimation()->GetVcr(), "m_play"),
         {"SetSelectedObjects none", "DoVcrAction 3"}, 0, false},
        // Handled by the turning base: refreshed without the tool, then with it.
        {"toggle", d->GetBetweenRegions(), {"DoReset false"}, 2, true},
        // The navigator's own refresh, then the dialog's.
        {"navigator", attribute_member<Velkor::UICOMP*>(d->GetSubopNav(), "m_tree"), {"DoReset false"}, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.widget, nullptr);
        // The new value is set before the event is delivered, and it is the 1 that comes back in
        // "SetMode 1".
        if (c.widget == mode)
            mode->set_value(1);
        // Cleared after the mode value is set and right before the event, so the recorded calls
        // belong to this row alone.
        replay->ClearCalls();
        const std::size_t refreshes = standin::count("PathDisplay::AskMode");
        const std::size_t erasures = standin::count("DSS_TEMP_erase_temp_display");
        m_session->deliver(c.widget);
        EXPECT_EQ(replay->Calls(), c.calls);
        EXPECT_EQ(standin::count("PathDisplay::AskMode") - refreshes, c.displayRefreshes);
        EXPECT_EQ(standin::count("DSS_TEMP_erase_temp_display") - erasures, c.erased ? 1u : 0u);
    }
}

} // namespace Velkor::CamUI
