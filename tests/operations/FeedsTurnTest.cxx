// The turning "Feeds and Speeds" dialog opened by class name on a turning
// operation's feeds builder: its groups by operation kind and cut strategy,
// the spindle rows by output mode, the unit commands over every group, and
// "Reset from Table" from the session's feeds-and-speeds library.
#include <memory>
#include <string_view>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "Probes.hxx"
#include "artisan/FeedsTurnBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableExtendFeed.hxx"
#include "framework/CamUI_InheritableFeed.hxx"
#include "framework/CamUI_InheritableFeedMode.hxx"
#include "framework/CamUI_InheritableText.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "machina/FeedsTable.hxx"
#include "machina/ParamValues.hxx"
#include "machina/Turning.hxx"
#include "machina/TurnFeedsTable.hxx"
#include "operations/CamUI_FeedsTurn.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

using CamBuilder::FeedsTurnBuilder;

// Holds the host objects one dialog needs: a parameter object, the builder set up on it, an
// optional tool and the session that opens the dialog. The cycle is make, then open, then drop.
// SetUp stops after make, so a test can still change the builder before it calls open.
class FeedsTurnTest : public HostTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the first host object is created and torn down after
        // the last is deleted, so SetUp and TearDown mirror each other.
        HostTest::SetUp();
        make(0, 8);
    }

    void TearDown() override
    {
        drop();
        HostTest::TearDown();
    }

    // Overwrites m_param and m_builder without deleting what they pointed to, so after SetUp a
    // drop must come before each further make. The dialog stays closed, which leaves room to set
    // units, modes or missing feeds that it should find on opening.
    void make(int kind, int strategy)
    {
        m_param = host_create<PARAM>("Velkor::OPR");
        m_param->SetName("ROUGH_TURN_1");
        m_param->SetTypeName("ROUGH_TURN");
        m_builder = host_create<FeedsTurnBuilder>("Velkor::CamBuilder::FeedsTurnBuilder");
        m_builder->SetOperationKind(kind);
        m_builder->SetCutStrategy(strategy);
        m_builder->SetUpValues(m_param);
        // A known cut feed of 0.3 in unit 2. The journal refusal test relies on it: after a
        // refused write both builder and field must be back at 0.3.
        m_builder->GetCutFeedBuilder()->SetValue(0.3);
        m_builder->GetCutFeedBuilder()->SetUnit(2);
        // Reset from Table wants these three parameters present. Removing 4000, 4001 or 4002 makes
        // it complain about the part material, the tool material or the cut method, as
        // ResetFromTableByLibraryResult shows.
        for (int index : {4000, 4001, 4002})
            machina::set_param_int(m_param, index, 1);
    }

    void drop()
    {
        // The session goes first because its dialog was opened on m_builder; deleting the builder
        // earlier would leave the open dialog with a dangling pointer.
        m_session.reset();
        OM_delete_object(m_builder);
        OM_delete_object(m_param);
        if (m_tool)
            OM_delete_object(m_tool);
        // Cleared so that a later drop cannot delete the same object twice. This matters most for
        // m_tool, which make does not set again.
        m_builder = nullptr;
        m_param = nullptr;
        m_tool = nullptr;
    }

    FeedsTurn* open()
    {
        // The dialog class is chosen by this name, and dialog() casts to the same class without a
        // check, so the two must agree.
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::FeedsTurn", m_builder);
        return dialog();
    }

    // Starts over with fresh objects. Pointers taken earlier from the dialog, its widgets or the
    // builder dangle afterwards and must be fetched again.
    FeedsTurn* reopen(int kind, int strategy)
    {
        drop();
        make(kind, strategy);
        return open();
    }

    // Needs an open session: between drop and open m_session is empty and this would dereference
    // null.
    FeedsTurn* dialog() const { return static_cast<FeedsTurn*>(m_session->dialog()); }

    // Finds a feed by parameter index, wherever it stands in its group. The result is null when
    // the component at that index is not an InheritableFeed, so callers check it where a feed may
    // be absent.
    InheritableFeed* feedOf(int index) const
    {
        return dynamic_cast<InheritableFeed*>(dialog()->GetComponentByParamIndex(index));
    }

    // Reads the builder's side of a feed, while feedOf reads the field's side. Comparing the two
    // shows whether the dialog and its builder still agree. It may return null for an index that
    // has no builder.
    CamBuilder::InheritableFeedBuilder* builderOf(int index) const { return m_builder->GetFeedBuilder(index); }

    // The attribute must name a member array, such as m_groupRapidMemberAttId; the place counts
    // from 0 within that group.
    UICOMP* member(const OM::AttributeId& attribute, int place) const
    {
        return dialog()->ElementOf(attribute.Value(), place);
    }

    // The parameter indexes of a member array's feeds, in their places.
    std::vector<int> indexesOf(const OM::AttributeId& attribute) const
    {
        std::vector<int> indexes;
        // Looks at places 0 to 15, so a group with more members would be cut short here. Members
        // that are not feeds are skipped: the result keeps their order but its positions are not
        // places. In the spindle group, for example, the output enum at place 0 adds nothing.
        for (int place = 0; place < 16; ++place)
            if (auto* feed = dynamic_cast<InheritableFeed*>(member(attribute, place)))
                indexes.push_back(feed->GetParamIndex());
        return indexes;
    }

    // Searches the session's current widget tree, so it needs an open dialog. Null means that no
    // widget bears the label, which some tests use to prove a widget was not made.
    UICOMP* widget(const std::string& label) const { return find(m_session->tree().tree(), label); }

    void set(UICOMP* target, const std::string& text)
    {
        ASSERT_NE(target, nullptr);
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(target, text, problem)) << problem;
        m_session->deliver(target);
    }

    // The user changes a widget; the dialog's answer.
    OM::UpdateResult change(UICOMP* target, const std::string& text)
    {
        std::string problem;
        // EXPECT rather than ASSERT, since a fatal assertion needs a function returning void. A
        // rejected text is therefore reported and the delivery still takes place.
        EXPECT_TRUE(frameset::user_sets(target, text, problem)) << problem;
        // Delivers straight to the dialog instead of through the session, so the caller sees the
        // handler's answer, and an exception from the host reaches EXPECT_ANY_THROW.
        return UIFW_events::Deliver(target);
    }

    // The output mode enum is the first member of the spindle group; its value decides which of
    // the rows below it are visible.
    UICOMP_enum* output() const { return static_cast<UICOMP_enum*>(member(FeedsTurn::m_groupSpindleSpeedMemberAttId, 0)); }

    PARAM* m_param = nullptr;
    FeedsTurnBuilder* m_builder = nullptr;
    // Null unless a test creates a tool; drop deletes it when set.
    CUTTER* m_tool = nullptr;
    std::unique_ptr<frameset::Session> m_session;

private:
    static UICOMP* find(const std::vector<frameset::Node>& nodes, const std::string& label)
    {
        // Depth first, a parent before its children, so the first widget in tree order wins when a
        // label occurs more than once.
        for (const frameset::Node& node : nodes) {
            if (label == node.component->ask_label())
                return node.component;
            if (UICOMP* found = find(node.children, label))
                return found;
        }
        return nullptr;
    }
};

// What the host log holds from `mark` on, of one call.
std::vector<standin::LogEntry> FeedsTurnCallsSince(std::size_t mark, std::string_view name)
{
    // Collects copies, so the entries stay valid while later calls make the log grow. The mark is
    // the log's size taken just before the action under test; a mark equal to the current size
    // gives an empty result.
    std::vector<standin::LogEntry> found;
    const std::vector<standin::LogEntry>& log = standin::log();
    for (std::size_t i = mark; i < log.size(); ++i)
        if (log[i].call == name)
            found.push_back(log[i]);
    return found;
}

std::vector<std::string> TitlesOf(const std::vector<UICOMP_group*>& groups)
{
    std::vector<std::string> titles;
    for (UICOMP_group* group : groups)
        titles.push_back(group->ask_label());
    return titles;
}

} // namespace

// Opens the dialog once per combination of operation kind and cut strategy and compares its
// groups, title and rough feeds with the table. A second part checks the feeds of the remaining
// groups for kind 0 with strategy 8.
TEST_F(FeedsTurnTest, GroupsFollowTheKindAndCutStrategy)
{
    // Kind 0 shows these ten groups under each strategy tried. The strategy changes what the rough
    // group holds, not whether the group exists.
    const std::vector<std::string> all = {"Automatic Settings", "Spindle Speed", "Feed Rates", "Rough Feed Rates",
                                          "Cleanup Feed Rates", "Profile", "Ramps in Cleanup and Profile",
                                          "Short Segments", "Approach Distance Limit", "Accelerate/Decelerate Limit"};
    const std::vector<std::string> three = {"Automatic Settings", "Spindle Speed", "Feed Rates"};
    struct Case {
        int kind;
        int strategy;
        std::vector<std::string> groups;
        std::vector<int> rough;
        bool lastPassToggle;
        const char* title;
        bool limitToggles;
    };
    // For kind 0, strategy 8 gives six rough feeds, strategy 1 drops 3700 and 3702, and strategy 3
    // leaves the group empty and takes away the last pass toggle. Kind 6 has neither the automatic
    // settings nor the spindle group, and its title shortens to "Feeds".
    const Case cases[] = {
        {0, 8, all, {3700, 3702, 2672, 2674, 2675, 2677}, true, "Feeds and Speeds", true},
        {0, 1, all, {2672, 2674, 2675, 2677}, true, "Feeds and Speeds", true},
        {0, 3, all, {}, false, "Feeds and Speeds", true},
        {6, 0,
         {"Feed Rates", "Rough Feed Rates", "Cleanup Feed Rates", "Finish/Profile", "Ramps in Cleanup and Profile",
          "Short Segments", "Approach Distance Limit", "Accelerate/Decelerate Limit"},
         {3700, 3702, 2672, 2674, 2675, 2677},
         false,
         "Feeds",
         false},
        {1, 0,
         {"Automatic Settings", "Spindle Speed", "Feed Rates", "Finish", "Ramps", "Short Segments",
          "Approach Distance Limit", "Accelerate/Decelerate Limit"},
         {},
         false,
         "Feeds and Speeds",
         true},
        {2, 8, three, {}, false, "Feeds and Speeds", true},
        {3, 8, three, {}, false, "Feeds and Speeds", true},
        {4, 8, three, {}, false, "Feeds and Speeds", true},
        {7, 8, three, {}, false, "Feeds and Speeds", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " strategy " << c.strategy);
        FeedsTurn* feeds = reopen(c.kind, c.strategy);
        EXPECT_EQ(TitlesOf(feeds->Groups()), c.groups);
        // The item count must follow the groups actually made: 10 for kind 0, 8 for kinds 6 and 1,
        // and 3 for the others.
        EXPECT_EQ(feeds->ask_num_dialog_items(), static_cast<int>(c.groups.size()));
        EXPECT_EQ(std::string(feeds->ask_title()), c.title);
        EXPECT_EQ(indexesOf(FeedsTurn::m_groupRoughFeedRatesMemberAttId), c.rough);
        EXPECT_EQ(widget("Apply to Entire Last Pass") != nullptr, c.lastPassToggle);
        // The three-group kinds have no approach limit group, so their limitToggles value is not
        // read. Without this condition member() would be asked about groups that were not made.
        if (feeds->GetApproachLimitGroup()) {
            // Where limits are optional the group starts with a toggle. Kind 6 has no toggle
            // there, so its first member must be something else.
            EXPECT_EQ(dynamic_cast<UICOMP_toggle*>(member(FeedsTurn::m_groupApproachDistanceLimitMemberAttId, 0)) != nullptr,
                      c.limitToggles);
            EXPECT_EQ(member(FeedsTurn::m_groupAccelerateDecelerateLimitMemberAttId, 0)->ask_label(),
                      std::string("Minimum Length"));
        }
        EXPECT_EQ(feeds->EngageRow(0) != nullptr, c.kind == 2);
    }
    // The feeds of each group, by parameter index.
    reopen(0, 8);
    EXPECT_EQ(indexesOf(FeedsTurn::m_groupCleanupFeedRatesMemberAttId),
              (std::vector<int>{3708, 3710, 3712, 3714, 3716, 3718}));
    EXPECT_EQ(indexesOf(FeedsTurn::m_groupProfileFeedRatesMemberAttId),
              (std::vector<int>{3706, 2662, 2664, 2666, 2668, 2670}));
    EXPECT_EQ(indexesOf(FeedsTurn::m_groupRampsInCleanupAndProfileMemberAttId),
              (std::vector<int>{3720, 3722, 3724, 3726, 3728, 3731, 3733}));
    // One entry per feed slot, holding the slot's position among the offered feeds. With nothing
    // left out the two are equal; ResetFromTableSkipsFeedsNotOfferedOrNotMade shows the numbers
    // shift.
    EXPECT_EQ(dialog()->AvailableFeeds(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Length-like feeds choose between length and percent.
    ASSERT_NE(feedOf(3728), nullptr);
    EXPECT_EQ(feedOf(3728)->GetFeedUnit()->ask_choices(), (std::vector<std::string>{"mm", "%"}));
    EXPECT_EQ(dynamic_cast<InheritableExtendFeed*>(feedOf(3728)), nullptr);
}

// Drives the output mode and the three toggles as a user would, then checks two things separately:
// the builder takes each toggle's state, and the mode decides whether the row is seen.
TEST_F(FeedsTurnTest, SpindleRowsFollowTheOutputModeAndToggles)
{
    struct Case {
        int mode;
        bool spindleOn;
        bool presetOn;
        bool engageOn;
        bool surface;
        const char* toggleTitle;
        bool toggleShown, maximum, speed, presetToggle, presetValue, engageToggle, engageValue;
    };
    // The first row reads: mode 0 with the toggles on shows the spindle speed and the engage
    // speed, but hides the maximum, the surface speed and both preset rows. In mode 1 it is the
    // other way round. Mode 3 hides the lot, even with the toggles on.
    const Case cases[] = {
        {0, true, true, true, false, "Spindle Speed", true, false, true, false, false, true, true},
        {0, false, true, false, false, "Spindle Speed", true, false, false, false, false, true, false},
        {1, true, true, true, true, "Maximum RPM", true, true, false, true, true, false, false},
        {2, false, false, true, true, "Maximum RPM", true, false, false, true, false, false, false},
        {3, true, true, true, false, "Maximum RPM", false, false, false, false, false, false, false},
    };
    // Kind 2, because it is the kind that has engage rows; for the others EngageRow(0) is null.
    FeedsTurn* feeds = reopen(2, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The mode goes first, so the toggles are then changed under it, some while their rows are
        // hidden. One dialog serves the five cases, so each also starts from the state the
        // previous one left.
        EXPECT_EQ(change(output(), std::to_string(c.mode)), OM::UpdateHandled);
        change(feeds->SpindleRow(0), c.spindleOn ? "true" : "false");
        change(feeds->PresetRow(0), c.presetOn ? "true" : "false");
        change(feeds->EngageRow(0), c.engageOn ? "true" : "false");
        EXPECT_EQ(m_builder->GetSpindleOutputModeBuilder()->GetValue(), c.mode);
        // Hiding a row must not lose its toggle: in mode 3 the three toggles are out of sight and
        // their builders still read 1.
        EXPECT_EQ(m_builder->GetSpindleToggle(), c.spindleOn ? 1 : 0);
        EXPECT_EQ(m_builder->GetPresetRpm(), c.presetOn ? 1 : 0);
        EXPECT_EQ(m_builder->GetEngageSpindleSpeed(), c.engageOn ? 1 : 0);
        EXPECT_EQ(member(FeedsTurn::m_groupSpindleSpeedMemberAttId, 1)->is_visible(), c.surface);
        // In mode 3 the toggle itself is hidden, so its title is left unchecked.
        if (c.mode != 3) {
            EXPECT_EQ(std::string(feeds->SpindleRow(0)->ask_label()), c.toggleTitle);
        }
        EXPECT_EQ(feeds->SpindleRow(0)->is_visible(), c.toggleShown);
        EXPECT_EQ(feeds->SpindleRow(1)->is_visible(), c.maximum);
        EXPECT_EQ(feeds->SpindleRow(2)->is_visible(), c.speed);
        EXPECT_EQ(feeds->PresetRow(0)->is_visible(), c.presetToggle);
        EXPECT_EQ(feeds->PresetRow(1)->is_visible(), c.presetValue);
        EXPECT_EQ(feeds->EngageRow(0)->is_visible(), c.engageToggle);
        EXPECT_EQ(feeds->EngageRow(1)->is_visible(), c.engageValue);
    }
    // At creation too: an "SFM" builder with the toggle on shows the maximum only.
    drop();
    // drop and make instead of reopen, because the mode and toggle must be in the builder before
    // the dialog is created. No change event is delivered here, so the visibility comes from
    // creation alone.
    make(0, 8);
    m_builder->GetSpindleOutputModeBuilder()->SetValue(1);
    m_builder->SetSpindleToggle(1);
    feeds = open();
    EXPECT_TRUE(feeds->SpindleRow(1)->is_visible());
    EXPECT_FALSE(feeds->SpindleRow(2)->is_visible());
    EXPECT_FALSE(member(FeedsTurn::m_groupSpindleSpeedMemberAttId, 4)->is_visible()) << "kind 2 alone engages";
}

// Sends both unit commands and reads the units back from the builders. Each command must reach its
// own feeds across the groups and leave the other command's feeds alone.
TEST_F(FeedsTurnTest, UnitCommandsReachTheFeedsOfEveryGroup)
{
    // The units the object holds when the dialog opens.
    builderOf(10)->SetUnit(1);
    builderOf(3700)->SetUnit(2);
    open();
    // The commands are found by label, since they are widgets of the dialog and not feeds with a
    // parameter index.
    auto* nonCut = static_cast<UICOMP_enum*>(widget("Set Non Cut Units"));
    auto* cut = static_cast<UICOMP_enum*>(widget("Set Cut Units"));
    EXPECT_EQ(change(nonCut, "3"), OM::UpdateHandled);
    for (int index : {11, 12, 13, 2660})
        EXPECT_EQ(builderOf(index)->GetUnit(), 3) << index;
    // Unit 3 skips the rapid feed, which stays at the 1 set above, whereas the next command, unit
    // 2, does reach it. The exception belongs to the unit, not to the feed as a whole.
    EXPECT_EQ(builderOf(10)->GetUnit(), 1) << "the rapid feed keeps its unit";
    EXPECT_EQ(builderOf(3700)->GetUnit(), 2) << "a cutting feed is no non-cut feed";
    EXPECT_EQ(change(nonCut, "2"), OM::UpdateHandled);
    EXPECT_EQ(builderOf(10)->GetUnit(), 2);
    EXPECT_EQ(builderOf(11)->GetUnit(), 2);

    EXPECT_EQ(change(cut, "1"), OM::UpdateHandled);
    // An index for which GetFeedBuilder returns null falls back to the round feed's builder. The
    // chamfer feed has its own check further down.
    for (int index : {17, 18, 3700, 2672, 3708, 3706, 3720, 3736, 3740, 3741})
        EXPECT_EQ(builderOf(index) ? builderOf(index)->GetUnit() : m_builder->GetRoundFeedBuilder()->GetUnit(), 1)
            << index;
    EXPECT_EQ(m_builder->GetRoundFeedBuilder()->GetUnit(), 1);
    EXPECT_EQ(m_builder->GetChamferFeedBuilder()->GetUnit(), 1);
    EXPECT_EQ(builderOf(11)->GetUnit(), 2) << "a non-cut feed keeps its unit";
    // Unit 4 is a percentage of the cut feed. Feed 17 is that cut feed and keeps unit 1, while a
    // feed such as 3736 can take it.
    EXPECT_EQ(change(cut, "4"), OM::UpdateHandled);
    EXPECT_EQ(builderOf(17)->GetUnit(), 1) << "the cut feed takes no percentage of itself";
    EXPECT_EQ(builderOf(3736)->GetUnit(), 4);
}

// A unit the host refuses ends the command at that feed: the user hears of
// it once, and every feed shows the unit its builder holds (not Rapid with
// its value hidden).
TEST_F(FeedsTurnTest, ARefusedUnitCommandStopsAtTheFirstRefusalAndEveryFeedShowsItsBuilders)
{
    open();
    auto* nonCut = static_cast<UICOMP_enum*>(widget("Set Non Cut Units"));
    // Set after the dialog is open, so the fields may still show an older unit. After the refusal
    // they must read unit 1 from their builders.
    for (int index : {11, 12, 13, 2660})
        builderOf(index)->SetUnit(1);
    // The 4 here numbers the journal call that writes a feed's unit, the same call counted below;
    // it is not the percentage unit. The 77 is the error the refused call gives.
    scribe::refuse("CAM.InheritableFeedBuilder", 4, 77);
    EXPECT_EQ(change(nonCut, "Rapid"), OM::UpdateHandled);
    EXPECT_EQ(standin::count("UIFW::error"), 1u);
    EXPECT_EQ(standin::count("JAM:CAM.InheritableFeedBuilder 4"), 1u) << "nothing asked after the refusal";
    // Covers the feed that was refused as well as those the command no longer reached, since both
    // kinds must return to the builder's unit.
    for (int index : {11, 12, 13, 2660}) {
        SCOPED_TRACE(index);
        InheritableFeed* feed = feedOf(index);
        ASSERT_NE(feed, nullptr);
        EXPECT_EQ(builderOf(index)->GetUnit(), 1);
        EXPECT_EQ(feed->GetFeedUnit()->ask_value(), 1);
        // Choosing Rapid hides a feed's value; going back to unit 1 has to bring it into view
        // again.
        EXPECT_TRUE(feed->GetDoubleValue()->ask_visibility());
    }
}

// A unit the host raises on ends the command as a refusal does, the error
// going on: the command and every feed show the unit their builders hold.
TEST_F(FeedsTurnTest, ARaisedUnitCommandShowsTheUnitTheFeedsKept)
{
    // One row per unit command: its label, the unit to choose and the feeds it would reach.
    struct Case {
        const char* command;
        const char* unit;
        std::vector<int> indexes;
    };
    const Case cases[] = {
        {"Set Non Cut Units", "Rapid", {11, 12, 13, 2660}},
        {"Set Cut Units", "2", {17, 18, 3700, 2672, 3708, 3706, 3720, 3736, 3740, 3741}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Units are put to 1 between make and open, so the dialog opens with the units that must
        // survive the failed command.
        drop();
        make(0, 8);
        for (int index : c.indexes)
            if (builderOf(index))
                builderOf(index)->SetUnit(1);
        open();
        auto* command = static_cast<UICOMP_enum*>(widget(c.command));
        // The trailing 1 limits the refusal to one call, and Raise makes the host throw instead of
        // returning an error code.
        scribe::refuse("CAM.InheritableFeedBuilder", 4, 77, 1, scribe::Refusal::Raise);
        EXPECT_ANY_THROW(change(command, c.unit));
        // The exception itself carries the error to the caller, so the dialog must not show it as
        // well.
        EXPECT_EQ(standin::count("UIFW::error"), 0u);
        // The command enum returns to 1 too; otherwise it would announce a unit that none of its
        // feeds took.
        EXPECT_EQ(command->ask_value(), 1);
        for (int index : c.indexes) {
            SCOPED_TRACE(index);
            // Some indexes in the cut list may have no feed builder or no feed field; those have
            // nothing to compare.
            if (!builderOf(index) || !feedOf(index))
                continue;
            EXPECT_EQ(builderOf(index)->GetUnit(), 1);
            EXPECT_EQ(feedOf(index)->GetFeedUnit()->ask_value(), 1);
        }
    }
}

// Walks through the outcomes of Reset from Table: library not usable, a missing input, no entry
// found, success and an unexpected host error.
TEST_F(FeedsTurnTest, ResetFromTableByLibraryResult)
{
    struct Case {
        int result;
        int undefined; // parameter removed, 0 none
        const char* dialog;
        const char* line;
        int answer;
    };
    // An answer of 0 does not mean that values were set. A missing parameter and "no entry"
    // (result 5) also answer 0 after their message; result 1 alone answers 1, and does so without
    // a message.
    const Case cases[] = {
        {1, 0, nullptr, nullptr, 1},
        {0, 4000, "mtErrorDialog", "The Part Material is undefined.", 0},
        {0, 4001, "mtErrorDialog", "The Tool Material is undefined.", 0},
        {0, 4002, "mtErrorDialog", "The Cut Method is undefined.", 0},
        {5, 0, "mtInformationDialog", "Unable to find any entry in the Feeds and\nSpeeds library", 0},
        {0, 0, nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.result << " " << c.undefined);
        FeedsTurn* feeds = reopen(0, 8);
        machina::set_feeds_table_result(c.result);
        machina::set_turn_feeds_real("surface_speed", 200.0);
        if (c.undefined)
            PARAM_remove_value(m_param, c.undefined);
        // Taken after reopening, so that calls made while the dialog was built do not count
        // towards this case.
        const std::size_t mark = standin::log().size();
        EXPECT_EQ(feeds->ResetFromTable(), c.answer);
        // Both kinds of box are added up, so a second message of the other kind would fail the
        // case as well.
        EXPECT_EQ(FeedsTurnCallsSince(mark, "mtErrorDialog").size() + FeedsTurnCallsSince(mark, "mtInformationDialog").size(),
                  c.dialog ? 1u : 0u);
        if (c.dialog) {
            const standin::LogEntry box = FeedsTurnCallsSince(mark, c.dialog).back();
            EXPECT_NE(box.args.find("\"Feeds and Speeds - Reset from table\""), std::string::npos) << box.args;
            EXPECT_NE(box.args.find(c.line), std::string::npos) << box.args;
        }
        const bool applied = c.result == 0 && c.undefined == 0;
        // A fresh builder holds 0.0, so anything but 200 on success, or 200 after a failure, shows
        // values applied at the wrong time.
        EXPECT_EQ(m_builder->GetSurfaceSpeedBuilder()->GetValue(), applied ? 200.0 : 0.0);
        // The inputs are checked before the library is asked: a removed parameter or result 1
        // means no selection call. Result 5 still counts one, because the search ran and found
        // nothing.
        EXPECT_EQ(FeedsTurnCallsSince(mark, "CAM_feeds_library_select").size(), c.result == 1 || c.undefined ? 0u : 1u);
    }
    // Another host error passes on to the caller.
    FeedsTurn* feeds = reopen(0, 8);
    machina::set_feeds_table_result(9);
    EXPECT_THROW(feeds->ResetFromTable(), Error::Exception);
}

// Checks which library value lands in which feed, once with real percentages and once with zeros,
// where defaults step in.
TEST_F(FeedsTurnTest, ResetFromTableSetsEveryFeedByItsParameterIndex)
{
    struct Case {
        double accelerate, decelerate, profile;
        int engage, retract, firstCut;
        double expectAccelerate, expectDecelerate, expectProfile, expectFirstCut;
        int engageUnit;
    };
    // The second row shows the defaults. Accelerate, profile and first cut of 0 become 100
    // percent, and so does a decelerate of 1e-11, so a tiny value counts as zero. Engage and
    // retract of 0 switch to unit 3 instead.
    const Case cases[] = {
        {40.0, 60.0, 80.0, 30, 20, 50, 40.0, 60.0, 80.0, 50.0, 4},
        {0.0, 1e-11, 0.0, 0, 0, 0, 100.0, 100.0, 100.0, 100.0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accelerate);
        FeedsTurn* feeds = reopen(0, 8);
        // A starting value that neither case expects, so feed 18 passes only if the reset really
        // writes it.
        builderOf(18)->SetValue(12.5);
        machina::set_turn_feeds_real("feed_per_tooth", 0.25);
        machina::set_turn_feeds_real("accelerate_percent", c.accelerate);
        machina::set_turn_feeds_real("decelerate_percent", c.decelerate);
        machina::set_turn_feeds_real("profile_percent", c.profile);
        machina::set_turn_feeds_int("engage_percent", c.engage);
        machina::set_turn_feeds_int("retract_percent", c.retract);
        machina::set_turn_feeds_int("first_cut_percent", c.firstCut);
        // With status 2 on parameter 1017 the library's 0.25 is used as the cut feed unchanged.
        // With status 1 it would go through PARAM_compute_cut_feed_rate first.
        machina::set_param_status(m_param, 1017, 2);
        ASSERT_EQ(feeds->ResetFromTable(), 0);
        EXPECT_EQ(builderOf(17)->GetValue(), 0.25);
        // Builder and field are both read, since a reset that wrote one of them would leave the
        // dialog out of step.
        EXPECT_EQ(feedOf(17)->GetDoubleValue()->ask_value(), 0.25);
        EXPECT_EQ(builderOf(11)->GetUnit(), c.engageUnit);
        EXPECT_EQ(builderOf(12)->GetUnit(), c.engageUnit);
        if (c.engageUnit == 4) {
            EXPECT_EQ(builderOf(11)->GetValue(), 30.0);
            EXPECT_EQ(builderOf(12)->GetValue(), 20.0);
        }
        EXPECT_EQ(builderOf(18)->GetUnit(), 4);
        EXPECT_EQ(builderOf(18)->GetValue(), c.expectFirstCut);
        EXPECT_EQ(builderOf(19)->GetValue(), c.expectFirstCut) << "the departure takes the traversal's value";
        EXPECT_EQ(builderOf(9)->GetValue(), 0.25) << "the last takes the cut feed";
        EXPECT_EQ(builderOf(2672)->GetUnit(), 4);
        EXPECT_EQ(builderOf(2672)->GetValue(), c.expectAccelerate);
        EXPECT_EQ(builderOf(2675)->GetValue(), c.expectDecelerate);
        // Feed 3706 opens the profile group, so a loop over the whole group would wrongly give it
        // the percentage meant for the five after it.
        EXPECT_EQ(builderOf(3706)->GetValue(), 0.0) << "the profile cut feed is no percentage";
        for (int index : {2662, 2664, 2666, 2668, 2670}) {
            EXPECT_EQ(builderOf(index)->GetUnit(), 4) << index;
            EXPECT_EQ(builderOf(index)->GetValue(), c.expectProfile) << index;
        }
    }
}

// Leaves gaps in the feeds in two ways, one parameter inactive and three builders missing, and
// checks that the reset still matches values to feeds by index.
TEST_F(FeedsTurnTest, ResetFromTableSkipsFeedsNotOfferedOrNotMade)
{
    drop();
    make(0, 8);
    // The gaps must exist before open, because the dialog decides on creation which feeds it
    // makes.
    machina::set_feed_inactive(OPR_ask_type(m_param), 12);
    m_builder->SetFeedMissing(2672);
    m_builder->SetFeedMissing(3700);
    m_builder->SetFeedMissing(2662);
    FeedsTurn* feeds = open();
    // Slot 2 belongs to the inactive feed 12 and reads -1; the slots after it move down by one, so
    // slot 3 now holds 2 and slot 9 holds 8.
    EXPECT_EQ(feeds->AvailableFeeds(), (std::vector<int>{0, 1, -1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(indexesOf(FeedsTurn::m_groupRoughFeedRatesMemberAttId), (std::vector<int>{3702, 2674, 2675, 2677}));
    machina::set_turn_feeds_real("accelerate_percent", 40.0);
    machina::set_turn_feeds_real("decelerate_percent", 60.0);
    machina::set_turn_feeds_real("profile_percent", 80.0);
    machina::set_turn_feeds_int("engage_percent", 30);
    machina::set_turn_feeds_int("retract_percent", 20);
    ASSERT_EQ(feeds->ResetFromTable(), 0);
    EXPECT_EQ(builderOf(11)->GetValue(), 30.0);
    EXPECT_EQ(builderOf(12)->GetUnit(), 1) << "a feed not offered is left alone";
    EXPECT_EQ(builderOf(12)->GetValue(), 0.0);
    // With 2672 and 3700 gone, 2675 moves from place 4 to place 2 of the rough group. Writing by
    // the old place would miss it.
    EXPECT_EQ(builderOf(2675)->GetValue(), 60.0) << "found by its index, not its place";
    EXPECT_EQ(builderOf(2674)->GetValue(), 0.0);
    // Feed 2662, the first to take the profile percentage, has no builder; the reset must step
    // over it and still serve 2664.
    EXPECT_EQ(builderOf(2664)->GetValue(), 80.0);
    EXPECT_EQ(builderOf(3706)->GetValue(), 0.0);
}

// Follows the calculation from surface speed and diameter to rpm, and from feed per tooth to the
// cut feed, including the cases where no diameter can be used.
TEST_F(FeedsTurnTest, ResetFromTableComputesTheSpindleSpeedAndCutFeed)
{
    struct Case {
        int status1000;
        bool set1000;
        bool tool;
        int status1017;
        double spindle;
        double cut;
    };
    // With the diameter in mm the speed is 1000 * surface / (pi * diameter), so the factor pi
    // cancels: 100000 / 50 is 2000. The first cut feed is then 0.2 * 3 * 2000 = 1200, and the
    // tool's 25 doubles both.
    const double surface = 100.0 * 3.14159265358979323846;
    // The surface speed on a diameter of 50 turns at 2000 rpm; on the tool's 25 at 4000.
    const Case cases[] = {
        {1, true, false, 1, 2000.0, 0.2 * 3.0 * 2000.0},
        {1, false, true, 1, 4000.0, 0.2 * 3.0 * 4000.0},
        {1, false, false, 1, 0.0, 0.0},
        {2, true, true, 1, 0.0, 0.0},
        {1, true, false, 2, 2000.0, 0.2},
    };
    // In the third row neither object gives a diameter, so speed and cut feed are 0. The fourth
    // has both diameters, yet status 2 on parameter 1000 also ends in 0. The last keeps 2000 rpm
    // but takes 0.2 directly.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.status1000 << c.set1000 << c.tool << c.status1017);
        drop();
        make(0, 8);
        // make leaves the cut feed in unit 2; the products in the table are expected with unit 1.
        m_builder->GetCutFeedBuilder()->SetUnit(1);
        machina::set_param_status(m_param, 1000, c.status1000);
        machina::set_param_status(m_param, 1017, c.status1017);
        // Left unset in the second and third rows, so the diameter must come from the tool or is
        // absent.
        if (c.set1000)
            PARAM_set_double(m_param, 1000, 50.0);
        // The factor 3 in the expected cut feeds.
        PARAM_set_double(m_param, 1017, 3.0);
        if (c.tool) {
            m_tool = host_create<CUTTER>("Velkor::CUTTER");
            PARAM_set_double(m_tool, 1000, 25.0);
            // make created the object as a Velkor::OPR, which is what allows this downcast.
            // Keeping the tool in m_tool lets the next drop delete it.
            machina::set_operation_tool(static_cast<OPR*>(m_param), m_tool);
        }
        machina::set_turn_feeds_real("surface_speed", surface);
        machina::set_turn_feeds_real("feed_per_tooth", 0.2);
        m_builder->GetSpindleOutputModeBuilder()->SetValue(0);
        FeedsTurn* feeds = open();
        const std::size_t mark = standin::log().size();
        ASSERT_EQ(feeds->ResetFromTable(), 0);
        EXPECT_NEAR(m_builder->GetSpindleSpeedBuilder()->GetValue(), c.spindle, 1e-6);
        // The computed speed goes to the maximum rpm as well, although mode 0 shows the spindle
        // speed row.
        EXPECT_NEAR(m_builder->GetMaximumRpmBuilder()->GetValue(), c.spindle, 1e-6);
        EXPECT_NEAR(static_cast<InheritableDouble*>(feeds->SpindleRow(2))->GetDoubleValue()->ask_value(), c.spindle,
                    1e-6);
        EXPECT_NEAR(m_builder->GetSurfaceSpeedBuilder()->GetValue(), surface, 1e-9);
        EXPECT_NEAR(builderOf(17)->GetValue(), c.cut, 1e-6);
        // The status of 1017 alone decides this call; it is made even where the spindle speed came
        // out as 0.
        EXPECT_EQ(FeedsTurnCallsSince(mark, "PARAM_compute_cut_feed_rate").size(), c.status1017 == 2 ? 0u : 1u);
    }
}

// The spindle values and surface speed are written through the journal; a
// refusal is told once and the field shows what the builder holds.
TEST_F(FeedsTurnTest, ResetWritesThroughTheJournalAndShowsARefusal)
{
    FeedsTurn* feeds = open();
    // Values the reset would replace: 90 by the library's 200, and 1500 by the roughly 1273 rpm
    // that 200 gives on a diameter of 50.
    m_builder->GetSurfaceSpeedBuilder()->SetValue(90.0);
    m_builder->GetMaximumRpmBuilder()->SetValue(1500.0);
    machina::set_turn_feeds_real("surface_speed", 200.0);
    machina::set_turn_feeds_real("accelerate_percent", 40.0);
    PARAM_set_double(m_param, 1000, 50.0);
    // No limit is given, so the surface speed and both spindle values are refused. The feed
    // refusal below is limited to one call, so the feeds after the cut feed go through.
    scribe::refuse("CAM.InheritableDoubleBuilder", 2, 3520031);
    scribe::refuse("CAM.InheritableFeedBuilder", 2, 3520032, 1);
    const std::size_t mark = standin::log().size();
    // Refused writes do not change the answer: the user has been told of each, and the reset
    // carries on with the remaining values.
    ASSERT_EQ(feeds->ResetFromTable(), 0);
    EXPECT_EQ(m_builder->GetSurfaceSpeedBuilder()->GetValue(), 90.0);
    auto* surface = static_cast<InheritableDouble*>(member(FeedsTurn::m_groupSpindleSpeedMemberAttId, 1));
    EXPECT_EQ(surface->GetDoubleValue()->ask_value(), 90.0);
    EXPECT_EQ(static_cast<InheritableDouble*>(feeds->SpindleRow(1))->GetDoubleValue()->ask_value(), 1500.0);
    // The cut feed's refusal: its field shows the builder's value again.
    EXPECT_EQ(builderOf(17)->GetValue(), 0.3);
    EXPECT_EQ(feedOf(17)->GetDoubleValue()->ask_value(), 0.3);
    EXPECT_EQ(builderOf(2672)->GetValue(), 40.0) << "the other feeds still reach their builders";
    const auto reported = FeedsTurnCallsSince(mark, "UIFW::error");
    ASSERT_EQ(reported.size(), 4u) << "surface speed, two spindle values, the cut feed: each once";
    // The order of the reports shows the order of the writes: the cut feed comes before the
    // surface speed.
    EXPECT_EQ(shown_error(reported[0]), "3520032, \"\", 0");
    EXPECT_EQ(shown_error(reported[1]), "3520031, \"\", 0");
}

// The surface speed the host raises on: the error goes on, unreported, and
// the field shows the speed the builder kept.
TEST_F(FeedsTurnTest, ARaisedSurfaceSpeedOfTheResetShowsTheBuildersSpeed)
{
    FeedsTurn* feeds = open();
    // Differs from the library's 200, so the checks below can tell a kept speed from a written
    // one.
    m_builder->GetSurfaceSpeedBuilder()->SetValue(90.0);
    machina::set_turn_feeds_real("surface_speed", 200.0);
    scribe::refuse("CAM.InheritableDoubleBuilder", 2, 77, 1, scribe::Refusal::Raise);
    // A raised error breaks off the reset, unlike a refusal returned as a code, after which it
    // goes on and answers 0.
    EXPECT_ANY_THROW(feeds->ResetFromTable());
    EXPECT_EQ(standin::count("UIFW::error"), 0u);
    EXPECT_EQ(m_builder->GetSurfaceSpeedBuilder()->GetValue(), 90.0);
    auto* surface = static_cast<InheritableDouble*>(member(FeedsTurn::m_groupSpindleSpeedMemberAttId, 1));
    EXPECT_EQ(surface->GetDoubleValue()->ask_value(), 90.0);
}

// Presses the real button and then OK. A reset that left a field with its old value could be
// undone when OK sends the fields to the builder.
TEST_F(FeedsTurnTest, WhatTheResetSetsIsWhatOkSends)
{
    open();
    machina::set_turn_feeds_real("surface_speed", 150.0);
    machina::set_turn_feeds_real("accelerate_percent", 40.0);
    machina::set_turn_feeds_int("engage_percent", 25);
    ASSERT_NE(widget("Reset from Table"), nullptr);
    // Goes through the session like a user's click, so the path from the button to the reset is
    // tested too, not just ResetFromTable itself.
    m_session->deliver(widget("Reset from Table"));
    ASSERT_TRUE(m_session->ok());
    EXPECT_EQ(m_builder->GetSurfaceSpeedBuilder()->GetValue(), 150.0);
    EXPECT_EQ(builderOf(2672)->GetValue(), 40.0);
    EXPECT_EQ(builderOf(11)->GetValue(), 25.0);
    EXPECT_EQ(builderOf(11)->GetUnit(), 4);
}

// The automatic direction toggle carries the host's direction in its own title, while a separate
// field for the manual choice appears once the toggle is off.
TEST_F(FeedsTurnTest, TheAutomaticDirectionTitleShowsTheHostsDirection)
{
    struct Case {
        int direction;
        bool on;
        const char* title;
    };
    // Directions 1 and 2 add a suffix; 3 adds none. In the last row the direction is 1 again but
    // the toggle is off, so the plain title must return.
    const Case cases[] = {{1, true, "Automatic (CLW)"}, {2, true, "Automatic (CCLW)"}, {3, true, "Automatic"},
                          {1, false, "Automatic"}};
    FeedsTurn* feeds = open();
    UICOMP* toggle = member(FeedsTurn::m_groupDirectionMemberAttId, 0);
    UICOMP* direction = member(FeedsTurn::m_groupDirectionMemberAttId, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Set before the toggle changes, because the title is brought up to date in answer to that
        // change.
        machina::set_auto_spindle_direction(c.direction);
        EXPECT_EQ(change(toggle, c.on ? "true" : "false"), OM::UpdateNotHandled);
        EXPECT_EQ(std::string(toggle->ask_label()), c.title);
        EXPECT_EQ(m_builder->GetAutomaticDirection(), c.on ? 1 : 0);
        EXPECT_EQ(direction->is_visible(), !c.on);
    }
    // The last case left the automatic direction off, so the manual field is visible and can be
    // used here.
    change(direction, "2");
    EXPECT_EQ(m_builder->GetSpindleDirectionBuilder()->GetValue(), 2);
    (void)feeds;
    // Kind 7 chooses its direction in one enum.
    reopen(7, 0);
    auto* spindleDirection = static_cast<UICOMP_enum*>(widget("Spindle Direction"));
    ASSERT_NE(spindleDirection, nullptr);
    change(spindleDirection, "1");
    EXPECT_EQ(m_builder->GetDirectionBuilder()->GetValue(), 1);
}

// Changes each toggle by its label and then checks the builder behind it together with the rows
// that it shows or hides.
TEST_F(FeedsTurnTest, TogglesAndTextsReachTheirBuilders)
{
    // Given before opening, so that Range Status has a value of its own for the toggle to give up.
    m_builder->GetRangeStatusBuilder()->SetValue("R1");
    open();
    struct Case {
        const char* label;
        const char* value;
        OM::UpdateResult answer;
    };
    // Range Status is the one that is switched off. The two length limits answer UpdateNotHandled
    // and still reach their builders, so that answer is no sign of failure.
    const Case cases[] = {
        {"Apply to Entire Last Pass", "true", OM::UpdateHandled},
        {"Specify Maximum Round", "true", OM::UpdateHandled},
        {"Specify Maximum Chamfer", "true", OM::UpdateHandled},
        {"Maximum Length", "true", OM::UpdateNotHandled},
        {"Minimum Length", "true", OM::UpdateNotHandled},
        {"Range Status", "false", OM::UpdateHandled},
        {"Text Status", "true", OM::UpdateHandled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(change(widget(c.label), c.value), c.answer);
    }
    EXPECT_EQ(m_builder->GetLastPass(), 1);
    EXPECT_EQ(m_builder->GetSpecifyMaximumRoundBuilder()->GetValue(), 1);
    EXPECT_EQ(m_builder->GetSpecifyMaximumChamferBuilder()->GetValue(), 1);
    EXPECT_TRUE(widget("Round Length")->is_visible());
    EXPECT_EQ(m_builder->GetMaximumLength(), 1);
    EXPECT_EQ(m_builder->GetMinimumLength(), 1);
    EXPECT_TRUE(member(FeedsTurn::m_groupApproachDistanceLimitMemberAttId, 1)->is_visible());
    // Switching the status off makes the value inherited again and hides its field at place 1 of
    // the settings group.
    EXPECT_TRUE(m_builder->GetRangeStatusBuilder()->IsInherited());
    EXPECT_FALSE(member(FeedsTurn::m_groupSettingsMemberAttId, 1)->is_visible());
    auto* text = static_cast<InheritableText*>(member(FeedsTurn::m_groupSettingsMemberAttId, 3));
    EXPECT_TRUE(text->is_visible());
    // The text row came into view through the Text Status toggle in the loop above; typing into it
    // must reach the builder.
    EXPECT_EQ(change(text->GetTextComp(), "T9"), OM::UpdateHandled);
    EXPECT_EQ(std::string(m_builder->GetTextStatusBuilder()->GetValue()), "T9");
    // The rapid output shows its feed.
    auto* rapidOutput = static_cast<InheritableFeedMode*>(member(FeedsTurn::m_groupRapidMemberAttId, 0));
    ASSERT_NE(rapidOutput, nullptr);
    EXPECT_EQ(change(rapidOutput->GetEnum(), "1"), OM::UpdateHandled);
    EXPECT_TRUE(member(FeedsTurn::m_groupRapidMemberAttId, 1)->is_visible());
}

// The element setters accept a member array's attribute. For a group, a subgroup or the item count
// they leave the builder unchanged and note an error.
TEST_F(FeedsTurnTest, ElementSettersCheckTheAttribute)
{
    FeedsTurn* feeds = open();
    struct Case {
        int attribute;
        bool accepted;
    };
    const Case cases[] = {{FeedsTurn::m_groupCleanupFeedRatesMemberAttId.Value(), true},
                          {FeedsTurn::m_groupCleanupFeedRatesAttId.Value(), false},
                          {FeedsTurn::m_subGroupSpindleSpeedAttId.Value(), false},
                          {FeedsTurn::m_numberOfDialogItemsAttId.Value(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        const std::size_t mark = standin::log().size();
        // Put back for each case, since the accepted one leaves 7.5 and unit 2 behind, which would
        // hide whether a later call was refused.
        builderOf(3708)->SetValue(1.0);
        builderOf(3708)->SetUnit(1);
        // Feed 3708 stands at place 0 of the cleanup group, so the setters by place and the one by
        // parameter index below all aim at the same builder.
        feeds->SetDoubleValue(0, c.attribute, 7.5);
        feeds->SetFeedUnit(0, c.attribute, 2);
        feeds->SetDoubleValueByParamIndex(3708, c.attribute, 7.5);
        EXPECT_EQ(builderOf(3708)->GetValue(), c.accepted ? 7.5 : 1.0);
        EXPECT_EQ(builderOf(3708)->GetUnit(), c.accepted ? 2 : 1);
        const auto notes = FeedsTurnCallsSince(mark, "ERROR_note");
        // One note for each of the three setter calls, so none of them fails silently.
        ASSERT_EQ(notes.size(), c.accepted ? 0u : 3u);
        if (!c.accepted) {
            EXPECT_EQ(notes[0].result, "Velkor::CamUI::FeedsTurn::SetDoubleValue received unsupported class or attribute type");
            EXPECT_EQ(notes[1].result, "Velkor::CamUI::FeedsTurn::SetFeedUnit received unsupported class or attribute type");
        }
    }
    // An inheritable double's builder is written through the journal.
    const std::size_t mark = standin::log().size();
    // Place 1 of the spindle group is the surface speed. The journal count below must be exactly
    // one, so the setter may not write the builder directly or twice.
    feeds->SetDoubleValue(1, FeedsTurn::m_groupSpindleSpeedMemberAttId.Value(), 321.0);
    EXPECT_EQ(m_builder->GetSurfaceSpeedBuilder()->GetValue(), 321.0);
    EXPECT_EQ(FeedsTurnCallsSince(mark, "JAM:CAM.InheritableDoubleBuilder 2").size(), 1u);
}

} // namespace Velkor::CamUI

namespace Velkor::CamUI {

// An item of a teach-mode operation reads the library with its owner's
// materials and cut method.
TEST_F(FeedsTurnTest, AnItemResetsFromItsOwnersEntry)
{
    drop();
    make(0, 8);
    // Keeps the fixture's operation as the owner while m_param becomes the item; the builder is
    // then pointed at the item before the dialog opens.
    PARAM* owner = m_param;
    m_param = host_create<PARAM>("Velkor::TTMOPR_item");
    machina::set_turn_item_owner(m_param, owner);
    m_builder->SetParamObject(m_param);
    machina::set_turn_feeds_real("surface_speed", 180.0);
    FeedsTurn* feeds = open();
    ASSERT_EQ(feeds->ResetFromTable(), 0);
    const auto selected = standin::calls("CAM_feeds_library_select");
    ASSERT_EQ(selected.size(), 1u);
    // The selection must be made for the owner although the builder holds the item; the values
    // found still go to the builder of this dialog.
    EXPECT_EQ(selected[0].args, standin::args(owner));
    EXPECT_EQ(m_builder->GetSurfaceSpeedBuilder()->GetValue(), 180.0);
    // The session closes before the item is deleted, as in drop. Handing the owner back to m_param
    // then lets TearDown delete it together with the builder.
    m_session.reset();
    OM_delete_object(m_param);
    m_param = owner;
}

} // namespace Velkor::CamUI

namespace Velkor::CamUI {

// An input-validation error on OK is shown and keeps the dialog open; once
// the builder validates, OK closes it.
TEST_F(FeedsTurnTest, AnInputValidationErrorOnOkKeepsTheDialogOpen)
{
    open();
    // The scripted error stays in force until replaced, so the same dialog can be tried first with
    // it and then without.
    m_builder->ScriptValidationError(1990001, "Not valid.");
    EXPECT_FALSE(m_session->ok());
    // A failed OK must not destroy the dialog, since the user has to correct the input and try
    // again.
    ASSERT_NE(m_session->dialog(), nullptr);
    ASSERT_EQ(standin::count("mtErrorDialog"), 1u);
    EXPECT_NE(standin::calls("mtErrorDialog").back().args.find("\"Input Validation\""), std::string::npos);
    // Code 0 takes the error away, and the second OK on the same session succeeds.
    m_builder->ScriptValidationError(0, "");
    EXPECT_TRUE(m_session->ok());
}

} // namespace Velkor::CamUI
