// "Specify Collision Pairs" as the host opens it on a collision configuration
// builder: its list of pairs, the journalled list of their builders, the
// pair builders the configurator makes while simulation debugging, and the
// focus that arrives at the dialog and its rows.
#include "CollisionMachine.hxx"
#include "HostFixture.hxx"
#include "Probes.hxx"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "artisan/KinematicConfigurator.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/SimulationOptionsBuilder.hxx"
#include "blocks/List.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "scribe/Journal.hxx"
#include "simulation/CamUI_CollisionConfiguration.hxx"
#include "simulation/CamUI_CollisionPair.hxx"
#include "simulo/MachineModel.hxx"
#include "simulo/OptionDefaults.hxx"
#include "simulo/SimPanel.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

// With no arguments given, any logged call of that name counts. Otherwise the whole argument text
// must be equal; a part of it is not enough.
bool collision_list_logged(std::string_view call, const std::string& arguments = "")
{
    const std::vector<standin::LogEntry> found = standin::calls(call);
    return std::any_of(found.begin(), found.end(),
                       [&](const standin::LogEntry& entry) { return arguments.empty() || entry.args == arguments; });
}

} // namespace

// Runs the dialog in a session on a configuration builder that the fixture owns. The order is
// fixed: store() the pairs, open() the dialog, then act on its rows, since stored pairs are turned
// into rows when the dialog opens.
class CollisionListTest : public HostTest {
protected:
    using Configuration = Velkor::CamBuilder::CollisionConfigurationBuilder;
    using PairBuilder = Velkor::CamBuilder::CollisionPairBuilder;

    void SetUp() override
    {
        HostTest::SetUp();
        m_builder = host_create<Configuration>("Velkor::CamBuilder::CollisionConfigurationBuilder");
        // Supplies the machine's objects that the pairs refer to by name, such as SPINDLE or
        // BLANK; it has to be there before a dialog reads it.
        collisiontest::FillMachine(m_builder->GetCollisionOptData());
    }

    void TearDown() override
    {
        // The session goes first because its dialog works on the builder deleted next.
        m_session.reset();
        OM_delete_object(m_builder);
        HostTest::TearDown();
    }

    // Appends only a stored record. The pair builder for it comes into being when the dialog
    // opens.
    void store(int firstKind, const char* first, int secondKind, const char* second, double clearance)
    {
        m_builder->GetCollisionOptData().pairs.push_back(
            collisiontest::StoredPair(firstKind, first, secondKind, second, clearance));
    }

    Velkor::UICOMP_list* open()
    {
        // The new session is built before the assignment releases the old one, so a test that
        // opens twice resets m_session first to avoid two dialogs on one builder. If building
        // throws, m_session keeps its former value.
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::CollisionConfiguration", m_builder);
        return list();
    }

    CollisionConfiguration* dialog() { return static_cast<CollisionConfiguration*>(m_session->dialog()); }
    Velkor::UICOMP_list* list() { return attribute_member<Velkor::UICOMP_list*>(dialog(), "m_collisionObjectsList"); }
    CollisionPair* row(int place) { return static_cast<CollisionPair*>(list()->ask_row(place)); }

    // The caller names the widget type and must match the attribute; the row is looked up anew on
    // each call.
    template <class T>
    T* field(int place, const char* attribute)
    {
        return attribute_member<T*>(row(place), attribute);
    }

    // Works in two steps: the value is entered as a user would, then the event is delivered so
    // that the row and the dialog react. Without the delivery the builder would not follow the
    // field. A failed assertion leaves only this helper, and the calling test runs on.
    void user_sets(int place, const char* attribute, const std::string& value)
    {
        auto* widget = field<Velkor::UICOMP>(place, attribute);
        std::string why;
        ASSERT_TRUE(frameset::user_sets(widget, value, why)) << attribute << ": " << why;
        m_session->deliver(widget);
    }

    // The builders of the rows the list shows, in their order.
    std::vector<Velkor::OM::tag_t> row_builders()
    {
        std::vector<Velkor::OM::tag_t> tags;
        // A deleted row leaves an empty place behind and later rows keep their index, so null
        // entries are skipped. After deleting row 1 of 3, this gives the builders at places 0 and
        // 2.
        for (Velkor::UICOMP* place : list()->ask_comps())
            if (place)
                tags.push_back(OM_ask_object_tag(static_cast<CollisionPair*>(place)->GetPairBuilder()));
        return tags;
    }

    // Compared with row_builders() after each change, which checks both that the same builders are
    // listed and that their order agrees.
    const std::vector<Velkor::OM::tag_t>& journalled() { return m_builder->GetPairList()->tags(); }

    Configuration* m_builder = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

// ---- opening -----------------------------------------------------------------------------

TEST_F(CollisionListTest, TheRowsBuildersAreTheJournalledListOfTheConfiguration)
{
    store(0, "SPINDLE", 0, "FIXTURE", 0.5);
    store(1, "_TOOL", 0, "BLANK", 0.25);
    open();
    // One journalled call for the list serves both rows; it is not repeated per row.
    EXPECT_EQ(standin::count("JAM:CAM.CollisionConfigurationBuilder 1"), 1u);
    // The same object is expected, not an equal copy, so that changes to the list widget reach the
    // configuration's own list.
    EXPECT_EQ(list()->get_ja_list(), m_builder->GetPairList());
    ASSERT_EQ(list()->ask_row_count(), 2);
    EXPECT_EQ(journalled(), row_builders());
    EXPECT_EQ(m_builder->GetPairs()[1]->GetFirstName(), "_TOOL");
    // Each loaded row was selected and refreshed in turn: the last stays selected.
    EXPECT_EQ(list()->selected_index(), 1);
    EXPECT_TRUE(collision_list_logged("UICOMP_list::EnsureVisible"));
}

TEST_F(CollisionListTest, WithoutStoredPairsTheDialogOpensCreatingTheFirstRowWithTheSeedsDefaults)
{
    // Set before opening, because the first row takes its clearance from this default while the
    // dialog comes up.
    simulo::set_option_default("CCD_ask_isv_collision_clearance", 0.75);
    Velkor::UICOMP_list* opened = open();
    ASSERT_EQ(opened->ask_row_count(), 1);
    ASSERT_EQ(opened->selected_index(), 0);
    // Tells this row apart from a loaded one: it comes through the list's own creation, as if the
    // user had asked for it.
    EXPECT_TRUE(collision_list_logged("UICOMP_list::InitiateCreation"));
    EXPECT_EQ(standin::count("UICOMP_list::CopyDialogOwnerProperties"), 1u);
    const std::vector<PairBuilder*> pairs = m_builder->GetPairs();
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(journalled(), row_builders());
    // Positions count from 1 while list places count from 0, so the row at place 0 has position 1.
    EXPECT_EQ(pairs[0]->GetPosition(), 1);
    EXPECT_EQ(pairs[0]->GetCollisionClearance(), 0.75);
    EXPECT_TRUE(pairs[0]->GetCollisionEnable());
    // The first row takes the seed's choices through the journal.
    EXPECT_EQ(standin::count("JAM:CAM.CollisionPairBuilder 2"), 1u);
    EXPECT_EQ(standin::count("JAM:CAM.CollisionPairBuilder 8"), 1u);
    EXPECT_EQ(opened->row_texts(0), (std::vector<std::string>{"None", "None", "0.750000", "Yes"}));
    // Both objects are still "None", and Add stays off until each row names its two objects.
    EXPECT_FALSE(opened->ask_add_button_sensitivity());
    // Outside simulation debugging the configurator is not asked for the pair builder.
    EXPECT_FALSE(collision_list_logged("JAM:SIM.KinematicConfigurator 37"));
}

// ---- new rows ----------------------------------------------------------------------------

TEST_F(CollisionListTest, ALaterNewRowStartsAtNoneAndClearsTheSelectedRowsFieldsOnly)
{
    store(1, "_TOOL", 0, "FIXTURE", 0.5);
    open();
    PairBuilder* stored = m_builder->GetPairs()[0];
    // Taken after opening, so that anything journalled while loading is left out. The count must
    // not move: unlike the first row of an empty dialog, a later row does not journal its kind.
    const std::size_t journalledKinds = standin::count("JAM:CAM.CollisionPairBuilder 2");
    ASSERT_TRUE(list()->user_add());
    ASSERT_EQ(list()->ask_row_count(), 2);
    const std::vector<PairBuilder*> pairs = m_builder->GetPairs();
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(journalled(), row_builders());
    EXPECT_EQ(pairs[1]->GetPosition(), 2);
    EXPECT_EQ(pairs[1]->GetFirstKind(), 0);
    EXPECT_EQ(pairs[1]->GetFirstName(), "None");
    EXPECT_EQ(pairs[1]->GetSecondName(), "None");
    EXPECT_EQ(standin::count("JAM:CAM.CollisionPairBuilder 2"), journalledKinds) << "the new kinds were journalled";
    EXPECT_EQ(field<Velkor::UICOMP_enum>(1, "m_filterFirstObject")->ask_value(), 0);
    // The row that was selected shows nothing chosen; its builder keeps its pair.
    EXPECT_EQ(field<Velkor::UICOMP_enum>(0, "m_filterFirstObject")->ask_value(), 0);
    EXPECT_EQ(field<Velkor::UICOMP_enum>(0, "m_nameSecondObject")->ask_value(), 0);
    EXPECT_EQ(stored->GetFirstName(), "_TOOL");
    EXPECT_EQ(stored->GetFirstKind(), 1);
    EXPECT_FALSE(list()->ask_add_button_sensitivity());

    // Add comes back once the new row names both objects, whatever the other row's fields show.
    user_sets(1, "m_nameFirstObject", "CUTTER");
    user_sets(1, "m_nameSecondObject", "BLANK");
    EXPECT_TRUE(list()->ask_add_button_sensitivity());

    // The focus on the first row shows its builder again.
    list()->focus_notify(row(0), true);
    EXPECT_EQ(list()->selected_index(), 0);
    EXPECT_EQ(field<Velkor::UICOMP_enum>(0, "m_filterFirstObject")->ask_value(), 1);
    EXPECT_EQ(field<Velkor::UICOMP_enum>(0, "m_nameFirstObject")->ask_value(), 2);
    EXPECT_EQ(field<Velkor::UICOMP_enum>(0, "m_nameSecondObject")->ask_value(), 3);
    EXPECT_TRUE(collision_list_logged("UIFW::SetFocus", standin::args(field<Velkor::UICOMP_selection>(0, "m_selectFirstObject"))));
}

TEST_F(CollisionListTest, TheJournalledListHoldsExactlyTheRowsBuildersAfterAddingAndDeleting)
{
    // Nothing is stored, so opening already creates row 0. Each pass names both objects of a row,
    // which makes Add available, and then adds the next: after two passes there are three rows,
    // the last one without objects.
    open();
    for (int place = 0; place < 2; ++place) {
        user_sets(place, "m_nameFirstObject", "SPINDLE");
        user_sets(place, "m_nameSecondObject", "BLANK");
        ASSERT_TRUE(list()->user_add());
    }
    ASSERT_EQ(list()->ask_row_count(), 3);
    EXPECT_EQ(journalled(), row_builders());
    // Copied before the deletion, to show afterwards that the last builder itself moved up in the
    // journalled list and was not replaced.
    const Velkor::OM::tag_t last = row_builders()[2];
    ASSERT_TRUE(list()->user_delete(1));
    EXPECT_EQ(journalled(), row_builders());
    EXPECT_EQ(journalled().size(), 2u);
    EXPECT_EQ(journalled().back(), last);
    // The new row lacked its objects: with it gone, Add is offered again.
    ASSERT_TRUE(list()->user_delete(2));
    EXPECT_EQ(journalled(), row_builders());
    EXPECT_TRUE(list()->ask_add_button_sensitivity());
}

// ---- the dialog's update -----------------------------------------------------------------

TEST_F(CollisionListTest, AChangedRowRewritesItsFourColumns)
{
    store(0, "SPINDLE", 0, "FIXTURE", 0.5);
    open();
    std::string why;
    // Each edit goes through the row's fields, and the columns are read back only after all three,
    // so a later edit must not undo the text of an earlier one.
    ASSERT_TRUE(list()->user_edit(0, "Collision Clearance", "1.5", why)) << why;
    ASSERT_TRUE(list()->user_edit(0, "Check Collisions Between Objects", "0", why)) << why;
    ASSERT_TRUE(list()->user_edit(0, "Name", "BLANK", why)) << why;
    EXPECT_EQ(list()->row_texts(0), (std::vector<std::string>{"BLANK", "FIXTURE", "1.500000", "##23No"}));
    EXPECT_TRUE(list()->ask_add_button_sensitivity());
    // Taking one object away is enough to switch Add off again, even though the row was complete
    // before.
    ASSERT_TRUE(list()->user_edit(0, "Name", "None", why)) << why;
    EXPECT_EQ(list()->row_texts(0)[0], "None");
    EXPECT_FALSE(list()->ask_add_button_sensitivity());
}

// A write of a row's field the pair builder refuses: the field and the row's
// columns show what the builder holds, and the refusal is told once.
TEST_F(CollisionListTest, ARefusedWriteOfARowsFieldShowsWhatThePairBuilderHolds)
{
    const struct {
        const char* field;
        const char* value;
        // The number of the pair builder's journalled operation that is to be refused, matching
        // the field edited in the same case.
        int operation;
        std::vector<std::string> texts;
    } cases[] = {
        {"Collision Clearance", "1.5", 10, {"SPINDLE", "FIXTURE", "0.500000", "Yes"}},
        {"Check Collisions Between Objects", "0", 12, {"SPINDLE", "FIXTURE", "0.500000", "Yes"}},
        {"Name", "BLANK", 6, {"SPINDLE", "FIXTURE", "0.500000", "Yes"}},
        {"Filter", "Class", 2, {"SPINDLE", "FIXTURE", "0.500000", "Yes"}},
    };
    for (const auto& c : cases) {
        // Each case starts from one fresh pair; the session and the stored pairs are dropped at
        // the end of the pass, or the next dialog would open with two rows.
        store(0, "SPINDLE", 0, "FIXTURE", 0.5);
        open();
        PairBuilder* pair = row(0)->GetPairBuilder();
        // Armed after opening, so that it meets the user's edit and not a write made while the row
        // is loaded.
        scribe::refuse("CAM.CollisionPairBuilder", c.operation, 5, 1);
        const std::size_t reported = standin::count("UIFW::error");
        std::string why;
        // The edit itself succeeds, since the widget accepts the value. The refusal comes from the
        // builder and shows only in the values and the error count below.
        ASSERT_TRUE(list()->user_edit(0, c.field, c.value, why)) << c.field << ": " << why;
        // All four values are checked in each case, so a refused write must neither get through
        // nor disturb a neighbouring value.
        EXPECT_EQ(pair->GetCollisionClearance(), 0.5) << c.field;
        EXPECT_TRUE(pair->GetCollisionEnable()) << c.field;
        EXPECT_EQ(pair->GetFirstKind(), 0) << c.field;
        EXPECT_EQ(pair->GetFirstName(), "SPINDLE") << c.field;
        EXPECT_EQ(list()->row_texts(0), c.texts) << c.field;
        // The fields have to be set back as well. After a refused 1.5, for example, the clearance
        // field must read 0.5 again and not keep what was typed.
        EXPECT_EQ(field<Velkor::UICOMP_double>(0, "m_collisionClearance")->ask_value(), 0.5) << c.field;
        EXPECT_TRUE(field<Velkor::UICOMP_toggle>(0, "m_collisionEnable")->ask_value()) << c.field;
        EXPECT_EQ(field<Velkor::UICOMP_enum>(0, "m_filterFirstObject")->ask_value(), 0) << c.field;
        EXPECT_EQ(field<Velkor::UICOMP_enum>(0, "m_nameFirstObject")->ask_value(), 1) << c.field;
        EXPECT_EQ(standin::count("UIFW::error"), reported + 1) << c.field;
        m_session.reset();
        m_builder->GetCollisionOptData().pairs.clear();
    }
}

// ---- pair builders while simulation debugging --------------------------------------------

TEST_F(CollisionListTest, WhileDebuggingTheConfiguratorMakesThePairBuilders)
{
    // Has to be set before opening, because the stored pair's builder is made while the dialog
    // loads.
    simulo::set_debug_active(true);
    store(0, "SPINDLE", 0, "FIXTURE", 0.5);
    open();
    // The configurator's tag is the first argument of the logged call, which ties the request to
    // this configuration's own configurator.
    const std::string configurator = std::to_string(OM_ask_object_tag(m_builder->GetKinematicConfigurator()));
    EXPECT_EQ(standin::count("JAM:SIM.KinematicConfigurator 37"), 1u);
    EXPECT_TRUE(collision_list_logged("JAM:SIM.KinematicConfigurator 37", configurator + ", out"));
    ASSERT_TRUE(list()->user_add());
    // Loading made one request and adding makes the second, so both ways of getting a row go
    // through the configurator.
    EXPECT_EQ(standin::count("JAM:SIM.KinematicConfigurator 37"), 2u);
    ASSERT_EQ(m_builder->GetPairs().size(), 2u);
    EXPECT_EQ(m_builder->GetPairs()[1]->GetPosition(), 2);
    // Addresses are compared: the new builder must point to the configuration's own option data,
    // not to a copy that would miss later changes.
    EXPECT_EQ(m_builder->GetPairs()[1]->GetCollisionOptData(), &m_builder->GetCollisionOptData());
    EXPECT_EQ(journalled(), row_builders());
}

// Opened from "Simulation Options" while debugging: the options answer the
// configuration builder (43), whose configurator makes the stored pair's builder.
TEST_F(CollisionListTest, FromTheOptionsWhileDebuggingTheStoredPairLoadsThroughTheConfigurator)
{
    simulo::set_debug_active(true);
    auto* options =
        host_create<Velkor::CamBuilder::SimulationOptionsBuilder>("Velkor::CamBuilder::SimulationOptionsBuilder");
    options->GetOptions().collision = 1;
    Configuration* configuration = options->GetCollisionConfigurationBuilder();
    // The options bring their own configuration builder, which the fixture has not filled. It gets
    // the machine data by copy, and its pairs are then replaced by the single stored one.
    configuration->GetCollisionOptData() = m_builder->GetCollisionOptData();
    Velkor::CamBuilder::CollisionPairRecord stored;
    // Writes into a fixed array; snprintf keeps within its size and terminates the text.
    std::snprintf(stored.firstName, sizeof stored.firstName, "%s", "CUTTER");
    std::snprintf(stored.secondName, sizeof stored.secondName, "%s", "BLANK");
    configuration->GetCollisionOptData().pairs = {stored};
    std::vector<Velkor::OM::tag_t> shown;
    std::vector<Velkor::OM::tag_t> held;
    // Registered before the button is pressed, because the nested dialog runs inside that press.
    // What it shows is copied out to shown and held, since the dialog is gone when the press
    // returns.
    frameset::drive_next_dialog([&](frameset::Session& nested) {
        auto* rows = attribute_member<Velkor::UICOMP_list*>(nested.dialog(), "m_collisionObjectsList");
        for (Velkor::UICOMP* place : rows->ask_comps())
            shown.push_back(OM_ask_object_tag(static_cast<CollisionPair*>(place)->GetPairBuilder()));
        held = configuration->GetPairList()->tags();
        nested.cancel();
    });
    {
        // The inner scope closes the options dialog before the options builder it works on is
        // deleted.
        frameset::Session session("Velkor::CamUI::SimulationOptions", options);
        attribute_member<Velkor::UICOMP_button*>(session.dialog(), "m_specifyPairsCollision")->mouse_activate(0);
    }
    EXPECT_EQ(standin::count("JAM:CAM.SimulationOptionsBuilder 43"), 1u);
    EXPECT_EQ(standin::count("JAM:SIM.KinematicConfigurator 37"), 1u);
    ASSERT_EQ(shown.size(), 1u);
    // The list held by the configuration and the rows on screen must name the same builder, also
    // when the dialog was reached through the options.
    EXPECT_EQ(held, shown);
    OM_delete_object(options);
}

TEST_F(CollisionListTest, ARefusedPairBuilderWhileLoadingRaisesItsCode)
{
    simulo::set_debug_active(true);
    store(0, "SPINDLE", 0, "FIXTURE", 0.5);
    store(0, "CUTTER", 0, "BLANK", 0.5);
    // Set before opening, so the request for the first stored pair already fails.
    m_builder->GetKinematicConfigurator()->set_pair_builder_answer(3520011);
    try {
        // The exception leaves the session's constructor, so m_session stays null and TearDown has
        // no dialog to close.
        open();
        FAIL() << "the dialog opened without its pairs";
    } catch (const Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 3520011);
        EXPECT_STREQ(error.what(), "Create Collision Pair builder failed");
        // Asserted, not just expected, because front() on an empty list would be undefined.
        ASSERT_FALSE(error.askLocations().empty());
        EXPECT_NE(error.askLocations().front().find("CamUI_CollisionConfiguration"), std::string::npos);
    }
    // Neither of the two stored pairs may leave a builder behind after the failed load.
    EXPECT_TRUE(m_builder->GetPairs().empty());
}

TEST_F(CollisionListTest, ARefusedPairBuilderWhileAddingAddsNoRow)
{
    simulo::set_debug_active(true);
    store(0, "SPINDLE", 0, "FIXTURE", 0.5);
    open();
    // Set after opening, so row 0 loads normally and only the added row is refused.
    m_builder->GetKinematicConfigurator()->set_pair_builder_answer(3520011);
    const std::size_t kinds = standin::count("JAM:CAM.CollisionPairBuilder 2");
    // Adding answers true even though no row comes of it; the refusal shows in the row count and
    // the reported error.
    EXPECT_TRUE(list()->user_add());
    EXPECT_EQ(list()->ask_row_count(), 1);
    const std::vector<std::string> errors = reported_errors();
    EXPECT_NE(std::find(errors.begin(), errors.end(), "3520011, \"\", 0"), errors.end()) << "the refusal is not told";
    EXPECT_EQ(m_builder->GetPairs().size(), 1u);
    EXPECT_EQ(journalled(), row_builders());
    // An unchanged count shows that nothing was written to a pair's kind for the refused row.
    EXPECT_EQ(standin::count("JAM:CAM.CollisionPairBuilder 2"), kinds);
    // The selected row was not cleared for a row that never came.
    EXPECT_EQ(field<Velkor::UICOMP_enum>(0, "m_nameFirstObject")->ask_value(), 1);
    // Nor does the dialog open on an empty list stuck without Add.
    m_session.reset();
    m_builder->GetCollisionOptData().pairs.clear();
    // The refusal is still in force, so the row an empty dialog would create for itself fails too.
    // The list stays at 0 rows with Add on, which leaves the user a way to try again.
    open();
    EXPECT_EQ(list()->ask_row_count(), 0);
    EXPECT_TRUE(list()->ask_add_button_sensitivity());
}

// ---- focus -------------------------------------------------------------------------------

TEST_F(CollisionListTest, TheFocusGoesToTheSelectedRow)
{
    store(0, "SPINDLE", 0, "FIXTURE", 0.5);
    open();
    // With a row selected, the focus is handed to that row and no new one is created.
    dialog()->focus(true);
    EXPECT_TRUE(collision_list_logged("UIFW::SetFocus", standin::args(row(0))));
    EXPECT_EQ(list()->ask_row_count(), 1);
}

TEST_F(CollisionListTest, TheFocusWithoutASelectedRowStartsAnEmptyRow)
{
    simulo::set_option_default("CCD_ask_isv_collision_clearance", 0.3);
    store(1, "_TOOL", 0, "FIXTURE", 0.5);
    store(0, "SPINDLE", 2, "FIXTURE", 0.5);
    open();
    // Loading left the last row, place 1, selected. Deleting it leaves nothing selected, and the
    // remaining pair is complete, so Add is available: the two conditions for the focus to start a
    // new row.
    ASSERT_TRUE(list()->user_delete(1));
    ASSERT_EQ(list()->selected_index(), -1);
    ASSERT_TRUE(list()->ask_add_button_sensitivity());
    dialog()->focus(true);
    // Three places with two builders: the deleted row's empty place 1 still counts, and so the new
    // row is at place 2.
    ASSERT_EQ(list()->ask_row_count(), 3);
    ASSERT_EQ(list()->selected_index(), 2);
    PairBuilder* made = m_builder->GetPairs().back();
    EXPECT_EQ(journalled(), row_builders());
    EXPECT_EQ(made->GetFirstKind(), 0);
    EXPECT_EQ(made->GetSecondName(), "None");
    // The name "None" is written through the journal here, with the new builder's tag as the first
    // argument.
    EXPECT_TRUE(collision_list_logged("JAM:CAM.CollisionPairBuilder 6", std::to_string(OM_ask_object_tag(made)) + ", \"None\""));
    EXPECT_EQ(field<Velkor::UICOMP_enum>(2, "m_filterSecondObject")->ask_value(), 0);
    EXPECT_EQ(field<Velkor::UICOMP_double>(2, "m_collisionClearance")->ask_value(), 0.3);
    // Field and builder are both checked, so the default of 0.3 must have reached the builder and
    // not just the display.
    EXPECT_EQ(made->GetCollisionClearance(), 0.3);
    EXPECT_TRUE(field<Velkor::UICOMP_toggle>(2, "m_collisionEnable")->ask_value());
    EXPECT_TRUE(collision_list_logged("UIFW::SetFocus", standin::args(field<Velkor::UICOMP_selection>(2, "m_selectFirstObject"))));
    EXPECT_EQ(list()->row_texts(2), (std::vector<std::string>{"None", "None", "0.300000", "Yes"}));
    // The row that kept its place is as it was.
    EXPECT_EQ(m_builder->GetPairs()[0]->GetFirstName(), "_TOOL");
}

TEST_F(CollisionListTest, TheFocusWithoutASelectedRowLeavesAnIncompleteListAlone)
{
    // This pair keeps the list incomplete once the other is deleted. Compared with the test
    // before, only the state of Add differs, and it alone stops the focus from adding a row.
    store(0, "SPINDLE", 0, "GONE", 0.5);
    store(0, "SPINDLE", 0, "FIXTURE", 0.5);
    open();
    ASSERT_TRUE(list()->user_delete(1));
    ASSERT_FALSE(list()->ask_add_button_sensitivity());
    // Counted before the focus arrives; an equal count afterwards shows that no name was written,
    // neither for a new row nor over the remaining pair.
    const std::size_t names = standin::count("JAM:CAM.CollisionPairBuilder 6");
    dialog()->focus(true);
    // Two places, one of them left empty by the deletion, so only one builder is expected.
    EXPECT_EQ(list()->ask_row_count(), 2);
    EXPECT_EQ(m_builder->GetPairs().size(), 1u);
    EXPECT_EQ(m_builder->GetPairs()[0]->GetFirstName(), "SPINDLE");
    EXPECT_EQ(standin::count("JAM:CAM.CollisionPairBuilder 6"), names);
}

TEST_F(CollisionListTest, TheFocusOfAnotherObjectShowsTheSelectedRowsObjectsAsNone)
{
    store(0, "SPINDLE", 0, "FIXTURE", 0.5);
    open();
    // The focus notice names the list and not a row. The two name columns then read "None", while
    // the clearance and check columns stay as they were.
    dialog()->focus_notify(list(), true);
    EXPECT_EQ(list()->row_texts(0), (std::vector<std::string>{"None", "None", "0.500000", "Yes"}));
    // Only the column text changed: the row's own field still stands at entry 1, SPINDLE.
    EXPECT_EQ(field<Velkor::UICOMP_enum>(0, "m_nameFirstObject")->ask_value(), 1);
}

} // namespace Velkor::CamUI
