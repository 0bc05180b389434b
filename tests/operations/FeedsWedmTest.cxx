// The wire-EDM feed rates dialog opened by class name on a wire-EDM feeds
// builder, as the wire-EDM operations, groups and method open it.
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "JournalLog.hxx"
#include "artisan/FeedsWedmBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "framework/CamUI_InheritableFeed.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "machina/FeedsTable.hxx"
#include "machina/Operation.hxx"
#include "machina/ParamLabels.hxx"
#include "operations/CamUI_FeedsWedm.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

using journal_log::journal;
using journal_log::tag;

// make() gives this type to the operation and the tests mark feeds inactive under it, so both
// sides must use the same value for a mark to reach the dialog.
constexpr int FeedsWedmOperationType = 410;

// Holds one operation, the builder set up on it and the session that shows the dialog. The three
// belong together: a test that needs a fresh start calls drop() and then make(), and values given
// to the old builder are gone.
class FeedsWedmTest : public HostTest {
protected:
    // The operation and its builder exist when a test body starts, but no dialog is open yet, so a
    // test can still fill the builder before it calls open().
    void SetUp() override
    {
        HostTest::SetUp();
        make("Velkor::PMOP");
    }

    // Everything made here goes before the base fixture takes its own things down.
    void TearDown() override
    {
        drop();
        HostTest::TearDown();
    }

    // Overwrites both pointers without releasing what they held, so drop() has to come first when
    // a set already exists. The type name given here comes back in the memory token, "WEDM_ROUGH -
    // Feed Rates".
    void make(const char* paramClass)
    {
        m_param = host_create<Velkor::PARAM>(paramClass);
        m_param->SetName("WEDM_ROUGH_1");
        m_param->SetTypeName("WEDM_ROUGH");
        machina::set_operation_type(m_param, FeedsWedmOperationType);
        m_builder = host_create<Velkor::CamBuilder::FeedsWedmBuilder>("Velkor::CamBuilder::FeedsWedmBuilder");
        m_builder->SetUpValues(m_param);
    }

    // Goes against the order of making: the session was opened on the builder, and the builder was
    // set up on the operation. Having no session yet is fine, since resetting an empty pointer
    // does nothing.
    void drop()
    {
        m_session.reset();
        OM_delete_object(m_builder);
        OM_delete_object(m_param);
        m_builder = nullptr;
        m_param = nullptr;
    }

    // The builder is new as well, so whatever the dialog should show at opening has to be set
    // between make() and open() instead. Earlier dialog and widget pointers are dead after this
    // call.
    FeedsWedm* reopen(const char* paramClass)
    {
        drop();
        make(paramClass);
        return open();
    }

    // The new session is constructed before the assignment destroys the one held so far, so for a
    // moment both are open on the same builder.
    FeedsWedm* open()
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::FeedsWedm", m_builder);
        return dialog();
    }

    // The cast is unchecked and holds because open() names this very class. It needs an open
    // session.
    FeedsWedm* dialog() const { return static_cast<FeedsWedm*>(m_session->dialog()); }

    // Plays the user: the text goes into the widget first, then the session delivers the change to
    // the dialog. The text may be a choice's name or its number, as "All moves" or "2". A failed
    // assertion leaves only this helper, and the calling test goes on.
    void set(Velkor::UICOMP* target, const std::string& text)
    {
        ASSERT_NE(target, nullptr);
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(target, text, problem)) << problem;
        m_session->deliver(target);
    }

    // Reads the builder and not the widget, so that a test can compare the two.
    int option() const { return m_builder->GetFeedRatesOptionBuilder()->GetValue(); }

    // Lists the components in the order of the session's tree, which lets a test check the order
    // of the groups as well as their number.
    std::vector<Velkor::UICOMP*> placed() const
    {
        std::vector<Velkor::UICOMP*> groups;
        for (const frameset::Node& node : m_session->tree().tree())
            groups.push_back(node.component);
        return groups;
    }

    Velkor::PARAM* m_param = nullptr;
    Velkor::CamBuilder::FeedsWedmBuilder* m_builder = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

// Gives null for a member of another class, which the caller has to check. The place must lie
// within the array.
InheritableFeed* FeedsWedmFeedAt(const Velkor::OM::VariableArray<Velkor::UICOMP*>& members, int place)
{
    return dynamic_cast<InheritableFeed*>(members.data[place]);
}

TEST_F(FeedsWedmTest, AnOperationsDialogPlacesTheOutputAndTheFeedRates)
{
    // Label 7 and parameter index 17 belong to the same feed: the text set here is the label
    // expected below on the field found under 17.
    machina::set_wedm_label(7, "Cut Feed");
    m_builder->GetCutFeedBuilder()->SetValue(4.5);
    FeedsWedm* feeds = open();
    ASSERT_NE(feeds, nullptr);
    EXPECT_STREQ(feeds->ask_title(), "Feed Rates");
    EXPECT_STREQ(feeds->ask_help_context(), "UI_CAM_FEEDRT");
    EXPECT_FALSE(feeds->resets_visibility());
    EXPECT_STREQ(feeds->ask_memory_token(), "WEDM_ROUGH - Feed Rates");
    EXPECT_EQ(feeds->ask_num_dialog_items(), 2);
    EXPECT_EQ(placed(), (std::vector<Velkor::UICOMP*>{feeds->GetOutputGroup(), feeds->GetFeedRatesGroup()}));
    // This group stays null until GetGroupMaterialSide() is called.
    EXPECT_EQ(feeds->GetMaterialSideGroup(), nullptr);
    ASSERT_NE(feeds->GetFeedRatesOption(), nullptr);
    EXPECT_EQ(feeds->GetFeedRatesOption()->ask_choices(),
              (std::vector<std::string>{"##131None", "Rapid only", "All moves"}));
    auto* cut = dynamic_cast<InheritableFeed*>(feeds->GetComponentByParamIndex(17));
    ASSERT_NE(cut, nullptr);
    EXPECT_STREQ(cut->GetDoubleValue()->ask_label(), "Cut Feed");
    EXPECT_EQ(cut->GetDoubleValue()->ask_value(), 4.5);
    EXPECT_EQ(cut->GetFeedUnit()->ask_choices(), (std::vector<std::string>{"inside", "outside"}));
}

// The parameter class decides the layout. Of the three classes tried, only the wire-EDM method
// loses the output group and gets its own title; the milling method is treated like an operation.
TEST_F(FeedsWedmTest, AMethodsDialogHasOnlyTheFeedRates)
{
    struct Case {
        const char* paramClass;
        const char* title;
        int items;
    };
    for (const Case& test : {Case{"Velkor::WEDM_mthd", "Feed Rates in Method", 1},
                             Case{"Velkor::MILL_mthd", "Feed Rates", 2}, Case{"Velkor::PMOP", "Feed Rates", 2}}) {
        SCOPED_TRACE(test.paramClass);
        FeedsWedm* feeds = reopen(test.paramClass);
        EXPECT_STREQ(feeds->ask_title(), test.title);
        EXPECT_EQ(feeds->ask_num_dialog_items(), test.items);
        EXPECT_EQ(placed().size(), static_cast<std::size_t>(test.items));
        // The feed rates group comes last in both layouts, so back() finds it whether one or two
        // groups are placed.
        EXPECT_EQ(placed().back(), feeds->GetFeedRatesGroup());
        EXPECT_EQ(feeds->GetOutputGroup() == nullptr, test.items == 1);
    }
}

// Feeds the operation type lacks, or the builder does not have, get no field.
TEST_F(FeedsWedmTest, TheMoreFeedsAreTheActiveOnesWithTheirWireEdmLabels)
{
    // All the numbers are parameter indexes. Inactive feeds are marked for the operation type,
    // withheld ones on the builder itself, and shown lists the fields in the order the dialog must
    // hold them, which is not numeric: 13 stands before 11.
    struct Case {
        const char* name;
        std::vector<int> inactive;
        std::vector<int> withheld;
        std::vector<int> shown;
    };
    const std::vector<Case> cases = {
        {"all", {}, {}, {10, 13, 11, 19, 12, 14}},
        {"two inactive", {13, 19}, {}, {10, 11, 12, 14}},
        {"none active", {10, 13, 11, 19, 12, 14}, {}, {}},
        {"another type's feeds", {15, 16, 18}, {}, {10, 13, 11, 19, 12, 14}},
        {"one the builder lacks", {}, {11}, {10, 13, 19, 12, 14}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        drop();
        // The inactive marks go by operation type, which all cases share, so they must not outlive
        // a case: the one after "none active" expects all six feeds again.
        standin::reset();
        make("Velkor::PMOP");
        // Labels are kept by feed index, while the cases count in parameter indexes, hence the
        // conversion. Each label carries its parameter index, so a field with a neighbour's label
        // shows up.
        for (int index : {10, 11, 12, 13, 14, 19})
            machina::set_wedm_label(PARAM_ask_feed_index_of_param_index(index),
                                    ("Wire " + std::to_string(index)).c_str());
        for (int index : test.inactive)
            machina::set_feed_inactive(FeedsWedmOperationType, index);
        for (int index : test.withheld)
            m_builder->WithholdFeed(index);
        // Inactive and withheld feeds are set before this point, since the fields are made for
        // what holds at opening.
        FeedsWedm* feeds = open();
        const auto& more = feeds->GetMoreFeeds();
        // Stops here on a wrong length, because the loop below indexes the expected list by place.
        ASSERT_EQ(more.length, static_cast<int>(test.shown.size()));
        for (int place = 0; place < more.length; ++place) {
            InheritableFeed* feed = FeedsWedmFeedAt(more, place);
            ASSERT_NE(feed, nullptr);
            EXPECT_EQ(feed->GetParamIndex(), test.shown[place]);
            EXPECT_EQ(std::string(feed->GetDoubleValue()->ask_label()), "Wire " + std::to_string(test.shown[place]));
            EXPECT_EQ(feed->GetFeedUnit()->ask_choices(), (std::vector<std::string>{"inside", "outside"}));
            EXPECT_EQ(feeds->GetComponentByParamIndex(test.shown[place]), feed);
        }
        for (int index : test.inactive)
            EXPECT_EQ(feeds->GetComponentByParamIndex(index), nullptr) << index;
        // The cut feed is not one of these feeds and keeps its field even when all six are
        // inactive.
        EXPECT_NE(feeds->GetComponentByParamIndex(17), nullptr);
    }
}

// The "Units" toggle shows for "All moves" only: at opening, from what the
// builder holds, and after each choice, from what the builder took.
TEST_F(FeedsWedmTest, TheUnitsToggleFollowsTheFeedRatesOption)
{
    // Runs all nine pairs, among them those that choose the option already held.
    for (int start : {0, 1, 2}) {
        for (int chosen : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(start) + " then " + std::to_string(chosen));
            drop();
            make("Velkor::PMOP");
            m_builder->GetFeedRatesOptionBuilder()->SetValue(start);
            FeedsWedm* feeds = open();
            EXPECT_EQ(feeds->GetFeedRatesOption()->ask_value(), start);
            EXPECT_EQ(feeds->GetUnitsToggle()->is_visible(), start == 2);
            // Counted after opening, so the start value set above is not taken for a write of the
            // user's choice.
            const std::size_t before = journal("CAM.InheritableIntBuilder 2").size();
            set(feeds->GetFeedRatesOption(), std::to_string(chosen));
            EXPECT_EQ(option(), chosen);
            EXPECT_EQ(feeds->GetUnitsToggle()->is_visible(), chosen == 2);
            const std::vector<std::string> writes = journal("CAM.InheritableIntBuilder 2");
            // Exactly one write for each choice, even for 0 then 0 where the value stays the same.
            ASSERT_EQ(writes.size(), before + 1);
            // The tag shows that the write went to the feed rates option and not to another
            // integer builder.
            EXPECT_EQ(writes.back(), "CAM.InheritableIntBuilder 2 (" + tag(m_builder->GetFeedRatesOptionBuilder()) +
                                         ", " + std::to_string(chosen) + ")");
        }
    }
}

// The first half changes both widgets and presses OK; the second opens on values already in the
// builder and cancels.
TEST_F(FeedsWedmTest, OkLeavesTheOptionAndTheUnitsInTheBuilderAndCancelWritesNothing)
{
    m_builder->GetFeedRatesOptionBuilder()->SetValue(1);
    FeedsWedm* feeds = open();
    set(feeds->GetFeedRatesOption(), "All moves");
    set(feeds->GetUnitsToggle(), "true");
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(option(), 2);
    EXPECT_TRUE(m_builder->GetUnitsToggle());
    // The toggle is written once in all: OK does not write again what the change already put into
    // the builder.
    EXPECT_EQ(standin::count("FeedsWedmBuilder::SetUnitsToggle"), 1u);

    reopen("Velkor::PMOP");
    m_builder->GetFeedRatesOptionBuilder()->SetValue(2);
    m_builder->SetUnitsToggle(true);
    // Both counts are taken after the test's own writes and before opening, so a write made by
    // opening or by cancelling would show.
    const std::size_t toggles = standin::count("FeedsWedmBuilder::SetUnitsToggle");
    const std::size_t writes = journal("CAM.").size();
    // The dialog from reopen() was opened before the builder got its values; this second one is
    // opened on them.
    open();
    EXPECT_TRUE(dialog()->GetUnitsToggle()->ask_value());
    m_session->cancel();
    EXPECT_EQ(option(), 2);
    EXPECT_TRUE(m_builder->GetUnitsToggle());
    EXPECT_EQ(journal("CAM.").size(), writes);
    EXPECT_EQ(standin::count("FeedsWedmBuilder::SetUnitsToggle"), toggles);
}

// Option 2 comes first because the toggle shows for that option only. The builder has the new
// value before OK, and OK must not bring the old one back.
TEST_F(FeedsWedmTest, TurningTheUnitsOffReachesTheBuilder)
{
    m_builder->GetFeedRatesOptionBuilder()->SetValue(2);
    m_builder->SetUnitsToggle(true);
    FeedsWedm* feeds = open();
    set(feeds->GetUnitsToggle(), "false");
    EXPECT_FALSE(m_builder->GetUnitsToggle());
    EXPECT_TRUE(m_session->ok());
    EXPECT_FALSE(m_builder->GetUnitsToggle());
}

// The dialog takes its events and leaves them unhandled, whatever they change.
TEST_F(FeedsWedmTest, TheDialogHandlesNoEvent)
{
    // Works without set() because it needs the result that the delivery returns.
    FeedsWedm* feeds = open();
    std::string problem;
    ASSERT_TRUE(frameset::user_sets(feeds->GetFeedRatesOption(), "2", problem)) << problem;
    EXPECT_EQ(Velkor::UIFW_events::Deliver(feeds->GetFeedRatesOption()), Velkor::OM::UpdateNotHandled);
    EXPECT_EQ(option(), 2);
    ASSERT_TRUE(frameset::user_sets(feeds->GetUnitsToggle(), "1", problem)) << problem;
    EXPECT_EQ(Velkor::UIFW_events::Deliver(feeds->GetUnitsToggle()), Velkor::OM::UpdateNotHandled);
    EXPECT_TRUE(m_builder->GetUnitsToggle());
    // The side menus do not exist until this group is asked for, and one of them is needed as the
    // source of the last event.
    feeds->GetGroupMaterialSide("Material Side");
    EXPECT_EQ(Velkor::UIFW_events::Deliver(feeds->GetSides().data[0]), Velkor::OM::UpdateNotHandled);
}

// A refused option is said once; the enum and the toggle show what the builder still holds.
TEST_F(FeedsWedmTest, ARefusedOptionReturnsToTheBuildersOne)
{
    // The choice made is always one that would flip the toggle: from 2 to 0 hides it, from 1 to 2
    // shows it. A toggle that followed the refused choice would therefore be caught.
    for (int held : {1, 2}) {
        SCOPED_TRACE(held);
        drop();
        make("Velkor::PMOP");
        m_builder->GetFeedRatesOptionBuilder()->SetValue(held);
        FeedsWedm* feeds = open();
        // The refusal holds for one write. With 2 held, the first choice of 0 leaves 2 and a
        // visible toggle; the same choice made again goes through, giving 0 and a hidden toggle.
        scribe::refuse("CAM.InheritableIntBuilder", 2, 3775001, 1);
        const std::size_t reported = standin::count("UIFW::error");
        set(feeds->GetFeedRatesOption(), held == 2 ? "0" : "2");
        EXPECT_EQ(standin::count("UIFW::error") - reported, 1u);
        EXPECT_EQ(option(), held);
        EXPECT_EQ(feeds->GetFeedRatesOption()->ask_value(), held);
        EXPECT_EQ(feeds->GetUnitsToggle()->is_visible(), held == 2);
        set(feeds->GetFeedRatesOption(), held == 2 ? "0" : "2");
        EXPECT_EQ(option(), held == 2 ? 0 : 2);
        EXPECT_EQ(feeds->GetUnitsToggle()->is_visible(), held != 2);
    }
}

// A raised option is the host's to report; the enum and the toggle show what
// the builder still holds.
TEST_F(FeedsWedmTest, ARaisedOptionReturnsToTheBuildersOne)
{
    m_builder->GetFeedRatesOptionBuilder()->SetValue(2);
    FeedsWedm* feeds = open();
    // Set after opening, so it meets the write of the user's choice and not one made on the way
    // there.
    scribe::refuse("CAM.InheritableIntBuilder", 2, 3775001, 1, scribe::Refusal::Raise);
    const std::size_t reported = standin::count("UIFW::error");
    // The exception leaves through set(), and the error count must stay as it was, unlike with the
    // plain refusal above.
    EXPECT_ANY_THROW(set(feeds->GetFeedRatesOption(), "0"));
    EXPECT_EQ(standin::count("UIFW::error"), reported);
    EXPECT_EQ(option(), 2);
    EXPECT_EQ(feeds->GetFeedRatesOption()->ask_value(), 2);
    EXPECT_TRUE(feeds->GetUnitsToggle()->is_visible());
}

// Nothing opens with the material sides; asked for, they show the units the
// feed builders hold and are placed with the other groups.
TEST_F(FeedsWedmTest, TheMaterialSideGroupIsBuiltOnRequest)
{
    // The expected order of the sides, by parameter index. It differs from the order of the feed
    // fields: 18 stands fourth here and has no field there.
    const std::vector<int> indexes = {10, 11, 12, 18, 13, 19, 14, 15, 16, 9};
    // Units alternate by place, so a side tied to the wrong feed builder tends to show the wrong
    // choice: index 10 gets 0, 11 gets 1, 12 gets 0, 18 gets 1.
    for (std::size_t i = 0; i < indexes.size(); ++i)
        m_builder->GetFeedBuilder(indexes[i])->SetUnit(static_cast<int>(i % 2));
    FeedsWedm* feeds = open();
    Velkor::UICOMP_group* group = feeds->GetGroupMaterialSide("Material Side");
    ASSERT_NE(group, nullptr);
    // Asking again returns the group already built and does not add another, so the dialog counts
    // three items: output, feed rates and this one.
    EXPECT_EQ(feeds->GetGroupMaterialSide("Material Side"), group);
    EXPECT_EQ(feeds->GetMaterialSideGroup(), group);
    EXPECT_EQ(feeds->ask_num_dialog_items(), 3);
    const auto& sides = feeds->GetMoreSides();
    ASSERT_EQ(sides.length, 10);
    for (int place = 0; place < sides.length; ++place) {
        auto* side = dynamic_cast<Velkor::UICOMP_enum*>(sides.data[place]);
        ASSERT_NE(side, nullptr);
        const int index = indexes[static_cast<std::size_t>(place)];
        EXPECT_STREQ(side->ask_label(), PARAM_ask_wedm_label_of_feed_index(PARAM_ask_feed_index_of_param_index(index)))
            << index;
        EXPECT_EQ(side->ask_choices(), (std::vector<std::string>{"inside", "outside"}));
        EXPECT_EQ(side->ask_value(), place % 2) << index;
    }
    const std::size_t writes = journal("CAM.").size();
    set(sides.data[3], "outside");
    EXPECT_EQ(journal("CAM.").size(), writes);
    EXPECT_EQ(m_builder->GetFeedBuilder(18)->GetUnit(), 1);
}

// The side keeps the label from its first build even though operation, builder and dialog are all
// new and the label has changed. The cut feed's field asks again at each opening and shows
// "Renamed".
TEST_F(FeedsWedmTest, TheCutFeedsSideLabelIsAskedOncePerRun)
{
    machina::set_wedm_label(7, "Cut");
    open()->GetGroupMaterialSide("Material Side");
    reopen("Velkor::PMOP");
    machina::set_wedm_label(7, "Renamed");
    FeedsWedm* feeds = open();
    feeds->GetGroupMaterialSide("Material Side");
    ASSERT_GT(feeds->GetSides().length, 0);
    EXPECT_STREQ(feeds->GetSides().data[0]->ask_label(), "Cut");
    EXPECT_STREQ(dynamic_cast<InheritableFeed*>(feeds->GetComponentByParamIndex(17))->GetDoubleValue()->ask_label(),
                 "Renamed");
}

} // namespace

} // namespace Velkor::CamUI
