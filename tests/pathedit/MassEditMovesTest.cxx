// "Edit Multiple Moves": opened by class name on a feed data, and by the
// navigator's Edit of several moves, which applies what it wrote to them.
#include "HostFixture.hxx"
#include "Probes.hxx"
#include "framework/OperationFixture.hxx"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "artisan/SubopRootContainer.hxx"
#include "frameset/Dialog.hxx"
#include "frameset/Session.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/Widgets.hxx"
#include "machina/FeedData.hxx"
#include "machina/Operation.hxx"
#include "machina/PauseDataObject.hxx"
#include "machina/ToolPath.hxx"
#include "pathedit/CamUI_MassEditMoves.hxx"
#include "pathedit/CamUI_SubopNav.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

// The dialog's three fields as the host shows them.
struct MassEditFields {
    UICOMP_enum* motionType = nullptr;
    UICOMP_enum* feedType = nullptr;
    UICOMP_double* feedRate = nullptr;
};

// The fields are found by position: member 0 is the motion type, 1 the feed type, 2 the feed rate.
// Unless the tree has exactly one top item, holding a group of exactly three members, all three
// pointers stay null. A member of another widget class leaves just its own pointer null, so
// callers check a pointer before they use the fields.
MassEditFields fields_of(const frameset::Session& session)
{
    MassEditFields fields;
    if (session.tree().tree().size() != 1)
        return fields;
    const auto* group = dynamic_cast<UICOMP_group*>(session.tree().tree().front().component);
    if (!group || group->ask_members().size() != 3)
        return fields;
    fields.motionType = dynamic_cast<UICOMP_enum*>(group->ask_members()[0]);
    fields.feedType = dynamic_cast<UICOMP_enum*>(group->ask_members()[1]);
    fields.feedRate = dynamic_cast<UICOMP_double*>(group->ask_members()[2]);
    return fields;
}

// The user sets a field and the host delivers the event.
template <class W, class V>
void mass_edit_user_sets(frameset::Session& session, W* field, V value)
{
    // A fatal assertion leaves only this helper. The calling test runs on, with the failure
    // recorded and no event delivered.
    ASSERT_NE(field, nullptr);
    // The value goes in before the event, so that whatever handles the event finds the new one.
    field->set_value(value);
    session.deliver(field);
}

// How many times the dialog wrote into a feed data.
std::size_t feed_writes()
{
    // Counting calls rather than comparing values also catches a write that stores the value
    // already there. The fixture seeds its data through set_values, which is not among the three
    // names.
    return standin::calls("FeedData::SetMotionType").size() + standin::calls("FeedData::SetFeedType").size() +
           standin::calls("FeedData::SetFeedRate").size();
}

} // namespace

// Holds one feed data and at most one dialog session opened on it. The feed data lasts for the
// whole test, while the session may be opened and closed several times over it.
class MassEditMovesTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_data = host_create<Velkor::Cam::FeedData>("Velkor::Cam::FeedData");
    }

    void TearDown() override
    {
        // The session was opened on the feed data, so it has to end before that object is deleted.
        m_session.reset();
        OM_delete_object(m_data);
        HostTest::TearDown();
    }

    // Stores the values first and opens the dialog after, because the tests expect the fields to
    // show them at once. The returned pointers come from the session's tree and are good only
    // while that session lives. Assigning over a live session would build the new one before the
    // old one ends, which is why the loops reset m_session at the end of each round.
    MassEditFields open(double feedRate, int motionType, int feedType)
    {
        m_data->set_values(feedRate, motionType, feedType);
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::MassEditMoves", m_data);
        return fields_of(*m_session);
    }

    Velkor::Cam::FeedData* m_data = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(MassEditMovesTest, ShowsTheFeedDataInOneMotionGroupUnderItsTitle)
{
    const MassEditFields fields = open(250.0, 9, 1);
    // Non-null here means the tree had the expected shape and the third member is a double field.
    ASSERT_NE(fields.feedRate, nullptr) << "one item holding the group of the three fields";
    EXPECT_STREQ(m_session->dialog()->ask_title(), "Edit Multiple Moves");
    EXPECT_STREQ(m_session->tree().tree().front().component->ask_label(), "Motion");
    EXPECT_STREQ(fields.motionType->ask_label(), "Motion Type");
    EXPECT_EQ(fields.motionType->ask_choices(),
              (std::vector<std::string>{"##01Rapid", "Engage", "##55Cut", "##01Stepover", "Retract", "Approach",
                                        "Traversal", "Departure", "Return"}));
    EXPECT_STREQ(fields.feedType->ask_label(), "Feed Rate Type");
    EXPECT_EQ(fields.feedType->ask_choices(), (std::vector<std::string>{"Use Motion", "##25Custom "}));
    EXPECT_STREQ(fields.feedRate->ask_label(), "Custom Feed Rate");
    // Motion types are stored from 1 and choices count from 0, so the stored 9 shows as choice 8,
    // the last of the nine. Feed types are not shifted: the stored 1 is choice 1.
    EXPECT_EQ(fields.motionType->ask_value(), 8);
    EXPECT_EQ(fields.feedType->ask_value(), 1);
    EXPECT_DOUBLE_EQ(fields.feedRate->ask_value(), 250.0);
    EXPECT_TRUE(fields.feedRate->is_visible());
    EXPECT_EQ(feed_writes(), 0u) << "showing the values writes nothing back";
}

TEST_F(MassEditMovesTest, EachMotionTypeShowsAsItsChoiceAndEachChoiceWritesItsMotionType)
{
    for (int motionType = 1; motionType <= 9; ++motionType) {
        SCOPED_TRACE(motionType);
        const MassEditFields fields = open(0.0, motionType, 0);
        ASSERT_NE(fields.motionType, nullptr);
        EXPECT_EQ(fields.motionType->ask_value(), motionType - 1);
        // Another choice, so that a write of the shown value could not pass.
        const int chosen = 9 - motionType;
        mass_edit_user_sets(*m_session, fields.motionType, chosen);
        // The way back adds the one again: for stored motion type 2 the field shows choice 1, the
        // user picks 9 - 2 = 7, and 8 is stored.
        EXPECT_EQ(m_data->GetMotionType(), chosen + 1);
        // The logged arguments also prove which object was written to, not just that the value
        // ended up there.
        EXPECT_EQ(standin::calls("FeedData::SetMotionType").back().args, standin::args(m_data, chosen + 1));
        m_session.reset();
    }
}

TEST_F(MassEditMovesTest, TheCustomFeedRateShowsExactlyWhileTheFeedIsCustomAndIsWritten)
{
    // Feed type 0 is \"Use Motion\", so the rate of 100 is stored but its field starts hidden.
    const MassEditFields fields = open(100.0, 3, 0);
    ASSERT_NE(fields.feedRate, nullptr);
    EXPECT_FALSE(fields.feedRate->is_visible()) << "\"Use Motion\" hides it";
    mass_edit_user_sets(*m_session, fields.feedType, 1);
    EXPECT_TRUE(fields.feedRate->is_visible());
    EXPECT_EQ(m_data->GetFeedType(), 1);
    mass_edit_user_sets(*m_session, fields.feedRate, 250.0);
    EXPECT_DOUBLE_EQ(m_data->GetFeedRate(), 250.0);
    mass_edit_user_sets(*m_session, fields.feedType, 0);
    EXPECT_FALSE(fields.feedRate->is_visible());
    EXPECT_EQ(m_data->GetFeedType(), 0);
    // The dialog's rebuild lays it out the same way.
    m_session->dialog()->ask_num_dialog_items();
    MT_item_s item{};
    m_session->dialog()->ask_dialog_items(&item);
    EXPECT_FALSE(fields.feedRate->is_visible());
    // The rebuild has to hand out the group already in the tree. The field pointers taken at the
    // start would otherwise no longer be the ones laid out.
    EXPECT_EQ(item.component, m_session->tree().tree().front().component);
}

TEST_F(MassEditMovesTest, AStoredValueWithoutAChoiceSelectsNoneAndIsKeptUntilTheUserChooses)
{
    struct Case {
        int motionType;
        int feedType;
        int shownMotion;
        int shownFeed;
    };
    // Each row gives the stored motion and feed type, then the choices they must show. Motion
    // types 1 to 9 and feed types 0 and 1 have a choice; anything else shows as -1. So {10, 1}
    // shows -1 and 1, while {3, 2} shows 2 and -1. The two fields are judged separately, so one
    // bad value leaves the other field's choice alone.
    const Case cases[] = {
        {0, 0, -1, 0}, {10, 1, -1, 1}, {-4, 0, -1, 0}, {3, -1, 2, -1}, {3, 2, 2, -1},
    };
    for (const Case& stored : cases) {
        SCOPED_TRACE(std::to_string(stored.motionType) + " " + std::to_string(stored.feedType));
        // Taken anew in each round, because the feed type set at the end of the round before has
        // already added to the count.
        const std::size_t before = feed_writes();
        const MassEditFields fields = open(75.0, stored.motionType, stored.feedType);
        ASSERT_NE(fields.feedRate, nullptr);
        EXPECT_EQ(fields.motionType->ask_value(), stored.shownMotion);
        EXPECT_EQ(fields.feedType->ask_value(), stored.shownFeed);
        EXPECT_EQ(fields.feedRate->is_visible(), stored.shownFeed == 1) << "shown only for a custom feed";
        EXPECT_EQ(feed_writes(), before);
        EXPECT_EQ(m_data->GetMotionType(), stored.motionType);
        EXPECT_EQ(m_data->GetFeedType(), stored.feedType);
        // An explicit choice replaces even a stored value that had none, and brings the rate field
        // into view.
        mass_edit_user_sets(*m_session, fields.feedType, 1);
        EXPECT_EQ(m_data->GetFeedType(), 1);
        EXPECT_TRUE(fields.feedRate->is_visible());
        m_session.reset();
    }
}

TEST_F(MassEditMovesTest, WithoutADataObjectThereAreNoWidgetsAndNothingIsTouched)
{
    m_session = std::make_unique<frameset::Session>("Velkor::CamUI::MassEditMoves", nullptr);
    // The cast keeps a null pointer null, so the check that follows still works.
    auto* dialog = static_cast<MassEditMoves*>(m_session->dialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(m_session->tree().tree().empty());
    // The probe finds members by their names as strings, so renaming one in the dialog class means
    // changing it here too.
    EXPECT_EQ(attribute_member<UICOMP*>(dialog, "m_motionGroup"), nullptr);
    EXPECT_EQ(attribute_member<UICOMP*>(dialog, "m_feedRate"), nullptr);
    EXPECT_EQ(dialog->ask_num_dialog_items(), 0);
    // With no items to report, a null array must be accepted, and below a real one must be left as
    // it was.
    dialog->ask_dialog_items(nullptr);
    MT_item_s item{};
    dialog->ask_dialog_items(&item);
    EXPECT_EQ(item.component, nullptr);
    EXPECT_EQ(dialog->update(), Velkor::OM::UpdateNotHandled);
    // Setting up the values must get by without any widgets, since none were created.
    dialog->InitComponentValues();
    EXPECT_TRUE(m_session->ok());
    m_session.reset();
}

TEST_F(MassEditMovesTest, ADataObjectOfAnotherClassKeepsTheCreatedValuesAndChangesAreWrittenNowhere)
{
    auto* other = host_create<Velkor::Cam::PauseDataObject>("Velkor::Cam::PauseDataObject");
    other->SetOverlapDistance(3.0);
    m_session = std::make_unique<frameset::Session>("Velkor::CamUI::MassEditMoves", other);
    // The dialog takes the object only as a feed data, so one of another class leaves this member
    // null. Unlike the null case, the widgets are still created.
    EXPECT_EQ(attribute_member<Velkor::Cam::FeedData*>(m_session->dialog(), "m_feedData"), nullptr);
    const MassEditFields fields = fields_of(*m_session);
    ASSERT_NE(fields.feedRate, nullptr);
    EXPECT_DOUBLE_EQ(fields.feedRate->ask_value(), 0.0);
    EXPECT_EQ(fields.motionType->ask_value(), 0);
    mass_edit_user_sets(*m_session, fields.motionType, 8);
    mass_edit_user_sets(*m_session, fields.feedType, 1);
    EXPECT_TRUE(fields.feedRate->is_visible()) << "the layout still follows the choice";
    mass_edit_user_sets(*m_session, fields.feedRate, 250.0);
    // Three fields were changed, yet no setter of a feed data may have been called.
    EXPECT_EQ(feed_writes(), 0u);
    EXPECT_DOUBLE_EQ(other->GetOverlapDistance(), 3.0);
    // This object is the test's own and not the fixture's, so the session on it is closed here
    // before it is deleted.
    m_session.reset();
    OM_delete_object(other);
}

// The navigator's Edit with several moves selected opens the dialog on the
// moves' common values and applies what it wrote to them after OK; the
// fixture's end finds the feed data freed either way.
class MassEditNavigatorTest : public OperationTest {
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        m_container = make<Velkor::CamBuilder::SubopRootContainer>("Velkor::CamBuilder::SubopRootContainer");
        m_operation = make<Velkor::OPR>("Velkor::OPR");
        m_container->SetOperation(m_operation);
        // The braces give motion type, feed type and feed rate. The two cuts share motion type 3
        // but differ in feed type and rate, which gives the tests one common value and two mixed
        // ones.
        add_move("GOTO", {6, 0, 0.0});
        add_move("CUT1", {3, 0, 0.0});
        add_move("CUT2", {3, 1, 120.0});
        add_move("RETRACT", {5, 0, 0.0});
        m_container->set_mass_edit(true);
        m_operationBuilder->SetRootContainer(m_container);
        ItemList list{{2033, ""}};
        open(list);
        // Can be fetched only once the dialog is open, as the navigator is a member of it.
        m_navigator = attribute_member<SubopNav*>(dialog(), "m_toolPathEditorNav");
    }

    void TearDown() override
    {
        m_session.reset();
        OperationTest::TearDown();
    }

    void add_move(const char* name, const Velkor::Cam::Subop::Feed& feed)
    {
        Velkor::Cam::Subop* move = m_container->AddSubop(name);
        move->set_feed(feed);
        m_moves.push_back(move);
        Velkor::CEVENT_motion_s motion{};
        // The move is already in the list, so the end points lie at x = 10, 20, 30 and 40.
        motion.endPoint[0] = 10.0 * static_cast<double>(m_moves.size());
        motion.endAxis[2] = 1.0;
        m_container->AddMotion(motion);
    }

    // The user clicks the first cut and ctrl-clicks the second.
    void select_cuts() const
    {
        auto* app = attribute_member<Velkor::UICOMP_tree_control*>(m_navigator, "m_tree")->ask_app();
        // Index 1 is CUT1 and index 2 is CUT2, in the order SetUp added them. The tree's entries
        // are addressed by object tag.
        ASSERT_TRUE(app->user_click(OM_ask_object_tag(m_moves[1])));
        ASSERT_TRUE(app->user_ctrl_click(OM_ask_object_tag(m_moves[2])));
    }

    // The two cuts selected, Edit pressed; `user` acts in the dialog.
    void edit_cuts(std::function<void(frameset::Session&)> user)
    {
        select_cuts();
        bool opened = false;
        // Registered before the press, because the dialog opens and closes within it; that is also
        // why capturing the local flag by reference works. A callback that returns without
        // cancelling counts as OK.
        frameset::drive_next_dialog([&opened, user](frameset::Session& edit) {
            opened = true;
            user(edit);
        });
        ASSERT_TRUE(press("Edit"));
        // Without this check, a dialog that never opened would skip the assertions inside the
        // callback unnoticed.
        EXPECT_TRUE(opened);
    }

    // One line per move, as name, motion type, feed type and rate. The rate is cut to a whole
    // number, so a difference behind the decimal point would not show.
    std::vector<std::string> feeds() const
    {
        std::vector<std::string> shown;
        for (const Velkor::Cam::Subop* move : m_moves)
            shown.push_back(move->name() + " " + std::to_string(move->feed().motionType) + " " +
                            std::to_string(move->feed().feedType) + " " +
                            std::to_string(static_cast<int>(move->feed().feedRate)));
        return shown;
    }

    Velkor::CamBuilder::SubopRootContainer* m_container = nullptr;
    Velkor::OPR* m_operation = nullptr;
    // In the order they were added: GOTO, CUT1, CUT2, RETRACT. The tests rely on these indexes.
    std::vector<Velkor::Cam::Subop*> m_moves;
    SubopNav* m_navigator = nullptr;
};

TEST_F(MassEditNavigatorTest, OkAppliesWhatTheDialogWroteToEachSelectedMoveAndNotesThemEdited)
{
    edit_cuts([](frameset::Session& edit) {
        const MassEditFields fields = fields_of(edit);
        ASSERT_NE(fields.feedRate, nullptr);
        // Both are cuts; their feed types differ, so none is chosen and the rate is the first's.
        EXPECT_EQ(fields.motionType->ask_value(), 2);
        EXPECT_EQ(fields.feedType->ask_value(), -1);
        // CUT1's rate of 0, not CUT2's 120.
        EXPECT_DOUBLE_EQ(fields.feedRate->ask_value(), 0.0);
        mass_edit_user_sets(edit, fields.motionType, 8);
        mass_edit_user_sets(edit, fields.feedType, 1);
        mass_edit_user_sets(edit, fields.feedRate, 250.0);
    });
    // Choice 8 arrives as motion type 9 in both cuts, and the two unselected moves keep their
    // values.
    EXPECT_EQ(feeds(), (std::vector<std::string>{"GOTO 6 0 0", "CUT1 9 1 250", "CUT2 9 1 250", "RETRACT 5 0 0"}));
    EXPECT_EQ(m_container->edited(), (std::vector<Velkor::Cam::Subop*>{m_moves[1], m_moves[2]}));
    // One command covers the whole edit, however many moves it changes.
    EXPECT_EQ(standin::calls("UIFW_edit_command").size(), 1u);
}

TEST_F(MassEditNavigatorTest, ValuesTheDialogDidNotWriteStayEachMovesOwn)
{
    // Choice 4 becomes motion type 5 in both cuts. The feed type was shown as -1 and never set, so
    // CUT1 keeps 0 and 0 and CUT2 keeps 1 and 120; copying all the dialog's values would have made
    // them alike.
    edit_cuts([](frameset::Session& edit) { mass_edit_user_sets(edit, fields_of(edit).motionType, 4); });
    EXPECT_EQ(feeds(), (std::vector<std::string>{"GOTO 6 0 0", "CUT1 5 0 0", "CUT2 5 1 120", "RETRACT 5 0 0"}));
}

TEST_F(MassEditNavigatorTest, CancelAppliesNothing)
{
    edit_cuts([](frameset::Session& edit) {
        const MassEditFields fields = fields_of(edit);
        mass_edit_user_sets(edit, fields.motionType, 8);
        mass_edit_user_sets(edit, fields.feedType, 1);
        mass_edit_user_sets(edit, fields.feedRate, 250.0);
        // The cancel comes after all three fields were set, so it has real changes to drop.
        edit.cancel();
    });
    EXPECT_EQ(feeds(), (std::vector<std::string>{"GOTO 6 0 0", "CUT1 3 0 0", "CUT2 3 1 120", "RETRACT 5 0 0"}));
    EXPECT_TRUE(m_container->edited().empty());
}

TEST_F(MassEditNavigatorTest, ADialogThatDidNotOpenAppliesNothing)
{
    frameset::withhold_dialog("Velkor::CamUI::MassEditMoves");
    // Selects directly instead of through edit_cuts, which would fail when its callback is not
    // run.
    select_cuts();
    // The press itself still succeeds; the failed opening shows only in the NotOpened call.
    ASSERT_TRUE(press("Edit"));
    EXPECT_EQ(standin::calls("UIFW_dialog::NotOpened").size(), 1u);
    EXPECT_EQ(feeds(), (std::vector<std::string>{"GOTO 6 0 0", "CUT1 3 0 0", "CUT2 3 1 120", "RETRACT 5 0 0"}));
    EXPECT_TRUE(m_container->edited().empty());
}

} // namespace Velkor::CamUI
