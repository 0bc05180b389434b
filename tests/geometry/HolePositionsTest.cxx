/*
 * Opens the hole, boss and threaded position lists in a dialog session and checks that their rows,
 * labels, filter and manipulator agree with the sets the builder holds. A test makes entities,
 * sets the builder's kind, adds sets or picks entities, opens the dialog through the fixture and
 * delivers user actions. It then compares both sides and the logged host calls. Builder and dialog
 * share the sets, so each expectation is checked on the row and on its set. Refusals and raises
 * are planted after the dialog is open, so that they hit the tested write and not the opening.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DialogFixture.hxx"
#include "JournalLog.hxx"
#include "Probes.hxx"
#include "artisan/HoleBoss.hxx"
#include "artisan/InferredDouble.hxx"
#include "artisan/ObjectList.hxx"
#include "blocks/HolePositions.hxx"
#include "blocks/List.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Manip.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_PositionLock.hxx"
#include "framework/CamUI_PositionLockDouble.hxx"
#include "geometry/CamUI_BossPositionList.hxx"
#include "geometry/CamUI_HoleBossFormPitch.hxx"
#include "geometry/CamUI_HoleBossGeom.hxx"
#include "geometry/CamUI_HolePosition.hxx"
#include "geometry/CamUI_HolePositionList.hxx"
#include "geometry/CamUI_ThreadedHolePosition.hxx"
#include "geometry/CamUI_ThreadedHolePositionList.hxx"
#include "scribe/Journal.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

using journal_log::journal;

// The fixture puts a hole-and-boss builder in place of the base fixture's builder and offers
// helpers to make entities, open the list, pick and read back the shown rows. Several helpers take
// row indexes while the list block counts places, so use placeOfRow() between the two.
class HolePositionsTest : public DialogTest {
protected:
    void SetUp() override
    {
        // The base runs first because it fills m_data and m_builder, which are exchanged below.
        DialogTest::SetUp();
        // The base's data object and builder are deleted before their pointers are overwritten;
        // afterwards nothing here could reach them.
        OM_delete_object(m_data);
        OM_delete_object(m_builder);
        m_geometry = host_create<CamBuilder::HoleBossGeom>("Velkor::CamBuilder::HoleBossGeom");
        // Both members point at one object: m_builder for the base fixture, m_geometry for the
        // typed calls of the tests. Deleting through one leaves the other dangling, so TearDown()
        // here deletes neither.
        m_builder = m_geometry;
        // The data object is made from the new builder and so has to come after the assignment
        // above.
        m_data = CstdBuilderDataObjectFactory::Create(m_builder);
        m_data->SetTitle("Hole Positions");
        m_owner = host_create<PARAM>("Velkor::PMOP");
        m_geometry->SetOwner(m_owner);
    }

    void TearDown() override
    {
        // The session goes first, so the dialog is closed while the builder and its owner still
        // exist. The base tear-down comes last because it deals with the members SetUp()
        // exchanged.
        m_session.reset();
        OM_delete_object(m_owner);
        DialogTest::TearDown();
    }

    // Makes a host entity from the facts the position lists look at. Only the x coordinate of the
    // origin is set, which is enough to tell positions apart. The default boss value -1 stands for
    // an entity that is neither marked as a boss (1) nor as a hole (0).
    OM::tag_t entity(const char* name, int type, int subtype, int geometry, double x, int boss = -1)
    {
        holeboss::EntityFacts facts;
        facts.name = name;
        facts.type = type;
        facts.subtype = subtype;
        facts.geometryType = geometry;
        facts.boss = boss;
        facts.origin[0] = x;
        return holeboss::make_entity(facts);
    }
    // An arc is type 5, subtype 0 with geometry type 1. The first test expects the filter to hold
    // type 5 once arcs have been picked.
    OM::tag_t arc(const char* name, double x, int boss = -1) { return entity(name, 5, 0, 1, x, boss); }

    HoleBossGeom* openDialog()
    {
        // The assignment builds the new session before it destroys the one held, so a test that
        // opens twice without a reset has both for a moment. Pointers to the earlier dialog, its
        // lists and rows must not be used after this call.
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::HoleBossGeom", m_geometry);
        return dynamic_cast<HoleBossGeom*>(m_session->dialog());
    }

    // The active list depends on the builder's kind at this moment, so tests set the type before
    // they open. There is no null check on the dialog here.
    BasePositionList* openList() { return openDialog()->GetActivePositionList(); }

    // The user picks the entities at once.
    void pick(BasePositionList* list, std::initializer_list<OM::tag_t> entities)
    {
        // All entities go into the selector before the single delivery below, so the list handles
        // them as one pick. Delivering inside the loop would turn a pick of two into two picks and
        // hide how the list treats mixed or multiple entities.
        for (OM::tag_t picked : entities)
            list->GetSelector()->insert(picked);
        m_session->deliver(list->GetSelector());
    }

    // Reads the builder's order afresh on each call. A vector kept from before an insert, move or
    // delete does not follow the change.
    std::vector<CamBuilder::HoleBossSet*> sets() const { return m_geometry->GetSets(); }

    // Column 0 of each shown row, numbers without their padding.
    static std::vector<std::string> numbers(BasePositionList* list)
    {
        std::vector<std::string> shown;
        UICOMP_list* rows = list->GetListBlock();
        // A place can be without a component, so the loop runs over places and skips the empty
        // ones; the result holds one entry for each shown row.
        for (int place = 0; place < rows->place_count(); ++place)
            if (rows->place_component(place)) {
                // at() throws for a row without texts, so a missing column fails the test instead
                // of reading past the end.
                std::string text = rows->row_texts(place).at(0);
                // Strips leading blanks, so "   2" becomes "2". For a text of blanks alone the
                // search gives npos and the erase empties the string.
                text.erase(0, text.find_first_not_of(' '));
                shown.push_back(text);
            }
        return shown;
    }

    // The number each shown row's label in the graphics window shows.
    static std::vector<std::string> labels(BasePositionList* list)
    {
        std::vector<std::string> shown;
        // Rows are asked by index until the list answers null. A row without a label yields "-",
        // so the result keeps one entry per row and a missing label shows up at its own index.
        for (int index = 0; BasePosition* row = list->GetRow(index); ++index)
            shown.push_back(row->GetNumberLabel() ? row->GetNumberLabel()->item_name() : "-");
        return shown;
    }

    // The user_select, user_move, user_delete and user_edit calls take places, whereas GetRow()
    // takes row indexes; this maps one to the other through the row component.
    int placeOfRow(BasePositionList* list, int index) { return list->GetListBlock()->find_index(list->GetRow(index)); }

    // The same object as the base's m_builder, under its own type.
    CamBuilder::HoleBossGeom* m_geometry = nullptr;
    // Made by this fixture in SetUp() and deleted by it in TearDown().
    PARAM* m_owner = nullptr;
};

// The first entity uses up the "New" row and the second gets a row of its own, so two picks give
// two rows and not three. The row made last ends up selected.
TEST_F(HolePositionsTest, TwoArcsReplaceTheNewRowAndBecomeSetsInOrder)
{
    const OM::tag_t first = arc("A1", 10.0);
    const OM::tag_t second = arc("A2", 20.0);
    BasePositionList* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->HasOnlyNewRow());
    EXPECT_EQ(list->GetListBlock()->row_texts(0).at(0), "##14New");

    // Both arcs arrive in one delivery; their order in the pick decides the order of the sets.
    pick(list, {first, second});

    EXPECT_FALSE(list->HasOnlyNewRow());
    EXPECT_EQ(numbers(list), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(labels(list), (std::vector<std::string>{"1", "2"}));
    ASSERT_EQ(sets().size(), 2u);
    EXPECT_EQ(sets()[0]->GetEntities(), std::vector<OM::tag_t>{first});
    EXPECT_EQ(sets()[1]->GetEntities(), std::vector<OM::tag_t>{second});
    // Row index 1 is the second arc's row. The list block and the builder must agree on it: the
    // row is selected and holds the second set.
    EXPECT_EQ(list->GetListBlock()->ask_selected_comp(), list->GetRow(1));
    EXPECT_EQ(list->GetRow(1)->GetSet(), sets()[1]);
    // The label stands at its position.
    EXPECT_DOUBLE_EQ(list->GetRow(1)->GetNumberLabel()->position().x, 20.0);
    // The filter keeps to arcs from now on.
    ASSERT_EQ(list->GetSelector()->filter_triples().size(), 1u);
    // Type 5 is what arc() gives its entities.
    EXPECT_EQ(list->GetSelector()->filter_triples()[0].type, 5);
}

// A set that refuses its entity takes no position: the new row and its set
// leave the list and the builder's list, and the refusal is reported once.
TEST_F(HolePositionsTest, AnEntityItsNewSetRefusesLeavesNoRow)
{
    const OM::tag_t first = arc("A1", 10.0);
    const OM::tag_t second = arc("A2", 20.0);
    BasePositionList* list = openList();
    pick(list, {first});
    ASSERT_EQ(numbers(list), std::vector<std::string>{"1"});
    // The handler is set after the first pick so that row 1 is made normally and only the second
    // arc meets the refusal.
    scribe::set_handler("CAM.HoleBossSet", 18, [](std::vector<JAM::Argument>&) { return 5; });

    pick(list, {second});

    // One refused entity gives one message, although the row, the set and the list entry all have
    // to be taken back.
    EXPECT_EQ(standin::calls("UIFW::error").size(), 1u);
    EXPECT_EQ(numbers(list), std::vector<std::string>{"1"});
    EXPECT_EQ(labels(list), std::vector<std::string>{"1"});
    ASSERT_EQ(list->GetJournalledList()->tags().size(), 1u);
    // The tag comparison proves that the entry left in the journalled list is the set of the
    // remaining row, which a count of one alone would not show.
    EXPECT_EQ(list->GetJournalledList()->tags()[0], OM_ask_object_tag(list->GetRow(0)->GetSet()));
    EXPECT_EQ(list->GetRow(0)->GetSet()->GetEntities(), std::vector<OM::tag_t>{first});
}

// The builder refuses the new position's set, or its list the set: no row
// comes, the rows show the sets the list holds, the refusal is reported once.
struct NewSetRefusal {
    // Becomes the last part of the test's name, so it must be unique in the suite and made of
    // letters and digits.
    const char* name;
    // Prepares the builder for the kind of hole under test; called before the dialog opens.
    std::function<void(CamBuilder::HoleBossGeom*)> kind;
    // Interface and operation number together name the host call that is refused. The number alone
    // is ambiguous, since each interface counts its own operations.
    const char* interface;
    int operation;
};

// Joins the position fixture with a parameter, so each refusal runs with its own builder, owner
// and session.
class NewSetRefusalTest : public HolePositionsTest, public ::testing::WithParamInterface<NewSetRefusal> {};

// Whichever call fails on the way from the pick to the listed set, the outcome has to be the same:
// one row, one listed set, one message.
TEST_P(NewSetRefusalTest, LeavesTheRowsOfTheListedSets)
{
    const NewSetRefusal& c = GetParam();
    // The kind has to be set before openList(), because it decides which list the dialog makes
    // active.
    c.kind(m_geometry);
    const OM::tag_t first = arc("A1", 10.0);
    const OM::tag_t second = arc("A2", 20.0);
    BasePositionList* list = openList();
    pick(list, {first});
    ASSERT_EQ(numbers(list), std::vector<std::string>{"1"});
    // Planted after the first pick has succeeded, so there is a listed set that the failed second
    // pick could disturb.
    scribe::refuse(c.interface, c.operation, 5, 1);

    pick(list, {second});

    EXPECT_EQ(standin::count("UIFW::error"), 1u);
    EXPECT_EQ(numbers(list), std::vector<std::string>{"1"});
    ASSERT_EQ(list->GetJournalledList()->tags().size(), 1u);
    EXPECT_EQ(list->GetJournalledList()->tags()[0], OM_ask_object_tag(list->GetRow(0)->GetSet()));
}

// Leaves the builder as SetUp() made it. The function exists because the test calls the kind
// without a check, and an empty std::function would throw.
void PlainHoles(CamBuilder::HoleBossGeom*) {}

// Gives the builder what a threaded set needs: the type, a form, the standards of that form and a
// table for the first of them.
void ThreadedHoles(CamBuilder::HoleBossGeom* geometry)
{
    geometry->SetType(CamBuilder::HoleBossKind::ThreadedHole);
    geometry->SetForm(1, "Metric");
    geometry->SetStandardsOfForm("Metric", {"ISO", "DIN"});
    // The table is installed for "ISO" alone. It has one size, M6 with the fit "Normal", followed
    // by pitch 1.0, major diameter 6.0, minor diameter 5.0 and tap drill 5.1.
    holeboss::set_thread_table("ISO", 1, {{"M6", "Normal", 1.0, 6.0, 5.0, 5.1}});
}

// Three points of failure: making a plain set, putting a set in the object list, and making a
// threaded set, which goes through another operation of the builder than the plain one.
INSTANTIATE_TEST_SUITE_P(Refusals, NewSetRefusalTest,
                         ::testing::Values(NewSetRefusal{"NewSet", PlainHoles, "CAM.HoleBossGeom", 20},
                                           NewSetRefusal{"Listing", PlainHoles, "ObjectList", 17},
                                           NewSetRefusal{"NewThreadedSet", ThreadedHoles, "CAM.HoleBossGeom", 16}),
                         [](const ::testing::TestParamInfo<NewSetRefusal>& refusal) {
                             // The generator replaces the running number of the parameter, so the
                             // second case reads "LeavesTheRowsOfTheListedSets/Listing" in the
                             // results.
                             return std::string(refusal.param.name);
                         });

// The pick holds a point, a face and an arc in this order. The face is the one entity that gets a
// set: the point before it is given up and the arc after it is not taken.
TEST_F(HolePositionsTest, PicksOfMixedKindsKeepTheFaceAndDropWhatFollows)
{
    const OM::tag_t point = entity("P", 2, 0, 2, 1.0);
    const OM::tag_t face = entity("F", 70, 2, 4, 2.0);
    const OM::tag_t later = arc("A", 3.0);
    BasePositionList* list = openList();
    pick(list, {point, face, later});
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_EQ(sets()[0]->GetEntities(), std::vector<OM::tag_t>{face});
}

// An entity that already has a set must not get a second one. Such a pick only moves the selection
// in the list.
TEST_F(HolePositionsTest, PickingHeldEntitiesSelectsTheirRowsAndMakesNothing)
{
    const OM::tag_t a = arc("A", 1.0);
    const OM::tag_t b = arc("B", 2.0);
    const OM::tag_t c = arc("C", 3.0);
    // The sets are added before the dialog opens, so their rows exist from the start and there is
    // no need for a pick to make them.
    m_geometry->AddSet(CamBuilder::HoleBossKind::Hole, a, 5.0, 1.0);
    m_geometry->AddSet(CamBuilder::HoleBossKind::Hole, b, 5.0, 1.0);
    m_geometry->AddSet(CamBuilder::HoleBossKind::Hole, c, 5.0, 1.0);
    BasePositionList* list = openList();
    EXPECT_EQ(numbers(list), (std::vector<std::string>{"1", "2", "3"}));

    pick(list, {c});
    EXPECT_EQ(sets().size(), 3u);
    EXPECT_EQ(list->GetListBlock()->ask_selected_comp(), list->GetRow(2));

    // The new pick replaces the selection: row index 2, selected by the pick before, is no longer
    // among the selected rows.
    pick(list, {a, b});
    EXPECT_EQ(sets().size(), 3u);
    const std::vector<UICOMP*> selected = list->GetListBlock()->ask_selected_rows();
    EXPECT_EQ(selected, (std::vector<UICOMP*>{list->GetRow(0), list->GetRow(1)}));
}

// After each change three orders must agree: the rows, their numbers and labels, and the builder's
// sets. One set is followed by pointer through the insert and the move, because the numbers read
// 1, 2, 3, 4 both times and could not show a wrong order.
TEST_F(HolePositionsTest, RowsAreRenumberedAfterInsertMoveAndDelete)
{
    std::vector<OM::tag_t> arcs;
    for (int i = 0; i < 3; ++i)
        arcs.push_back(arc(("A" + std::to_string(i)).c_str(), i));
    for (OM::tag_t held : arcs)
        m_geometry->AddSet(CamBuilder::HoleBossKind::Hole, held, 5.0, 1.0);
    BasePositionList* list = openList();
    UICOMP_list* rows = list->GetListBlock();
    // This set starts at index 2, goes to 3 when a row is inserted before it, and returns to 2
    // with the move.
    CamBuilder::HoleBossSet* oldThird = sets()[2];

    // Insert: with row 2 selected a new entity becomes row 3, the old row 3 row 4.
    rows->user_select(placeOfRow(list, 1));
    // The new set is placed directly after the selected row, at index 2, and not at the end of the
    // list.
    pick(list, {arc("N", 9.0)});
    EXPECT_EQ(numbers(list), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(labels(list), (std::vector<std::string>{"1", "2", "3", "4"}));
    ASSERT_EQ(sets().size(), 4u);
    EXPECT_EQ(sets()[3], oldThird);
    EXPECT_EQ(list->GetRow(3)->GetSet(), oldThird);

    // Move: row 4 up to row 3; the builder's order follows.
    ASSERT_TRUE(rows->user_move(placeOfRow(list, 3), placeOfRow(list, 2)));
    EXPECT_EQ(numbers(list), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(labels(list), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(sets()[2], oldThird);
    EXPECT_EQ(list->GetRow(2)->GetSet(), oldThird);
    // The selection goes along with the moved row to its new place.
    EXPECT_EQ(rows->ask_selected_comp(), list->GetRow(2));

    // Delete: row 2 of 4 goes with its set; the rest are 1, 2, 3.
    CamBuilder::HoleBossSet* second = sets()[1];
    // The tag is taken before the deletion, because the pointer may not be used afterwards.
    // Looking it up later shows whether the set was really deleted or merely taken off the list.
    const OM::tag_t secondTag = OM_ask_object_tag(second);
    ASSERT_TRUE(rows->user_delete(placeOfRow(list, 1)));
    EXPECT_EQ(numbers(list), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(labels(list), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(sets().size(), 3u);
    EXPECT_EQ(OM_ask_object_of_tag(secondTag), nullptr);
}

// Sets the builder reordered behind the list (an undo) reorder the rows; the
// swaps reach neither the list's observer nor its journalled list.
TEST_F(HolePositionsTest, TheRowsTakeTheBuildersOrderBackWithTheListDetached)
{
    for (int i = 0; i < 3; ++i)
        m_geometry->AddSet(CamBuilder::HoleBossKind::Hole, arc(("A" + std::to_string(i)).c_str(), i), 5.0, 1.0);
    BasePositionList* list = openList();
    UICOMP_list* rows = list->GetListBlock();
    // The list calls of the block, from a place of the log on.
    const auto steps = [rows](std::size_t from) {
        // Turns the host log into short words. A logged SetReorderObserver call whose arguments
        // end in "null" becomes "SetReorderObserver off", any other argument gives "on", and a
        // Swap becomes "swap".
        std::vector<std::string> seen;
        const std::string block = standin::describe(rows);
        for (std::size_t at = from; at < standin::log().size(); ++at) {
            const standin::LogEntry& entry = standin::log()[at];
            // Keeps the calls whose first argument is this list block. The comma after the block's
            // description prevents a match with another object whose description merely begins the
            // same way.
            if (entry.args.rfind(block + ",", 0) != 0)
                continue;
            if (entry.call == "UICOMP_list::Swap")
                seen.push_back("swap");
            else if (entry.call == "UICOMP_list::SetReorderObserver" || entry.call == "UICOMP_list::set_ja_list")
                seen.push_back(entry.call.substr(entry.call.find("::") + 2) +
                               (entry.args.ends_with("null") ? " off" : " on"));
        }
        return seen;
    };
    // Moves a set in the builder's own list and not through the list block, so the rows are out of
    // date until the dialog is brought up again.
    m_geometry->List(CamBuilder::HoleBossKind::Hole)->Move(2, 0);
    // Read after the move: this is the order the rows must take over and which must survive their
    // swaps.
    const std::vector<CamBuilder::HoleBossSet*> order = sets();
    // Kept before the hijack so that it can be compared with the list attached afterwards.
    UICOMPJA_list* attached = rows->get_ja_list();
    // The place in the log is noted directly before the hijack, so the calls made while the dialog
    // opened are not counted.
    std::size_t from = standin::log().size();
    m_session->hijack();
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(list->GetRow(index)->GetSet(), order[static_cast<std::size_t>(index)]) << index;
    // If the observer or the journalled list were still attached during the swaps, each swap would
    // be written back and could change the order that is just being read.
    EXPECT_EQ(sets(), order);
    EXPECT_EQ(numbers(list), (std::vector<std::string>{"1", "2", "3"}));
    const std::vector<std::string> moved = steps(from);
    // Two calls to detach, at least one swap and two calls to attach make five. The iterator
    // arithmetic below also relies on this length.
    ASSERT_GE(moved.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(moved.begin(), moved.begin() + 2),
              (std::vector<std::string>{"SetReorderObserver off", "set_ja_list off"}));
    EXPECT_EQ(moved[moved.size() - 2], "SetReorderObserver on");
    // Only the call's name is compared here, not "on" or "off"; which list was attached is checked
    // below by its pointer.
    EXPECT_EQ(moved.back().rfind("set_ja_list", 0), 0u);
    // Nothing but swaps may stand between detaching and attaching. With two swaps there are six
    // steps, and 6 - 4 = 2 must be the count.
    EXPECT_EQ(std::count(moved.begin() + 2, moved.end() - 2, "swap"), static_cast<long>(moved.size()) - 4);
    EXPECT_EQ(rows->reorder_observer(), static_cast<Velkor::UI::Comp::IReorderObserver*>(list));
    EXPECT_EQ(rows->get_ja_list(), attached) << "the list gets back the journalled list it had";

    from = standin::log().size();
    // The rows already match the builder, so a second hijack must not even detach the list.
    m_session->hijack();
    EXPECT_TRUE(steps(from).empty()) << "nothing to move, nothing detached";
}

// A typed value spreads to the other selected rows, but only as far as it changes something, so
// that the journal holds no writes without effect.
TEST_F(HolePositionsTest, ATypedDiameterGoesToEverySelectedSetThatDiffers)
{
    std::vector<CamBuilder::HoleBossSet*> made;
    // Three different values, so that the later 12 meets two sets that differ from it and one that
    // already holds it.
    const double diameters[] = {5.0, 8.0, 12.0};
    for (int i = 0; i < 3; ++i)
        made.push_back(m_geometry->AddSet(CamBuilder::HoleBossKind::Hole, arc(("A" + std::to_string(i)).c_str(), i),
                                          diameters[i], 1.0));
    BasePositionList* list = openList();
    UICOMP_list* rows = list->GetListBlock();

    // One row selected: nothing spreads.
    rows->user_select(placeOfRow(list, 0));
    std::string problem;
    ASSERT_TRUE(rows->user_edit(placeOfRow(list, 0), "Diameter", "7", problem)) << problem;
    EXPECT_DOUBLE_EQ(made[0]->GetDiameter(), 7.0);
    EXPECT_DOUBLE_EQ(made[1]->GetDiameter(), 8.0);

    // Three selected: the others take 12 but the one that holds it is not written.
    rows->user_also_select(placeOfRow(list, 1));
    rows->user_also_select(placeOfRow(list, 2));
    // The sets now hold 7, 8 and 12. The count is taken here because typing 7 has already added to
    // the journal; typing 12 may then add two entries, for the 7 and the 8.
    const std::size_t written = journal("CAM.InferredDouble 4").size();
    ASSERT_TRUE(rows->user_edit(placeOfRow(list, 0), "Diameter", "12", problem)) << problem;
    for (CamBuilder::HoleBossSet* set : made)
        EXPECT_DOUBLE_EQ(set->GetDiameter(), 12.0);
    // Its own and the set that held 8; not the one that held 12.
    EXPECT_EQ(journal("CAM.InferredDouble 4").size(), written + 2);
    // The column shows it.
    EXPECT_NE(rows->row_texts(placeOfRow(list, 1)).at(1).find("12.0000"), std::string::npos);
    // The item dialog of the selected row is shown again after each selected row.
    EXPECT_EQ(standin::count("UICOMP_list::hijack_item_dialog"), 3u);
    // Showing the item dialog for each selected row in turn ends on the last of them, so row index
    // 2 is the current one and its field can be read.
    EXPECT_EQ(rows->ask_selected_comp(), list->GetRow(2));
    EXPECT_DOUBLE_EQ(list->GetRow(2)->GetDiameterField()->GetDoubleValue()->ask_value(), 12.0);
}

// A diameter the host refuses or raises on is not left in the row's field.
TEST_F(HolePositionsTest, ARefusedOrRaisedDiameterShowsWhatTheSetHolds)
{
    // One set serves both passes. Since each pass must leave it at 5.0, the second starts from the
    // same value as the first.
    CamBuilder::HoleBossSet* set = m_geometry->AddSet(CamBuilder::HoleBossKind::Hole, arc("A0", 0), 5.0, 1.0);
    for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        SCOPED_TRACE(how == scribe::Refusal::Raise ? "raised" : "refused");
        BasePositionList* list = openList();
        UICOMP_list* rows = list->GetListBlock();
        rows->user_select(placeOfRow(list, 0));
        // The log runs on from one pass to the next, so messages are counted from here.
        const std::size_t reported = standin::count("UIFW::error");
        scribe::refuse("CAM.InferredDouble", 4, 77, 1, how);
        std::string problem;
        // The two ways differ for the caller. A raise comes out of user_edit() as an exception,
        // while a refusal lets the edit return true and is told through one error message.
        if (how == scribe::Refusal::Raise)
            EXPECT_ANY_THROW(rows->user_edit(placeOfRow(list, 0), "Diameter", "7", problem));
        else
            EXPECT_TRUE(rows->user_edit(placeOfRow(list, 0), "Diameter", "7", problem)) << problem;
        EXPECT_EQ(standin::count("UIFW::error"), reported + (how == scribe::Refusal::Raise ? 0u : 1u));
        EXPECT_DOUBLE_EQ(set->GetDiameter(), 5.0);
        // The field is checked apart from the set: the typed 7 was in the field when the write
        // failed and has to be replaced by the 5.0 the set kept.
        EXPECT_DOUBLE_EQ(list->GetRow(0)->GetDiameterField()->GetDoubleValue()->ask_value(), 5.0);
    }
}

// Locks spread like typed values, but only for the field whose lock was switched: the second set's
// depth is locked while its diameter stays unlocked.
TEST_F(HolePositionsTest, ALockTurnedOnOneSelectedRowTurnsOnTheOthers)
{
    std::vector<CamBuilder::HoleBossSet*> made;
    for (int i = 0; i < 2; ++i)
        made.push_back(m_geometry->AddSet(CamBuilder::HoleBossKind::Hole, arc(("A" + std::to_string(i)).c_str(), i),
                                          5.0, 1.0));
    BasePositionList* list = openList();
    UICOMP_list* rows = list->GetListBlock();
    rows->user_select(placeOfRow(list, 0));
    rows->user_also_select(placeOfRow(list, 1));

    // The lock is switched on the position lock itself, without a delivery through the session, so
    // the block's own callback has to reach the other row.
    list->GetRow(0)->GetDepthField()->GetPositionLock()->SetSelection(1);

    EXPECT_TRUE(made[0]->GetDepthInferred()->IsLocked());
    EXPECT_TRUE(made[1]->GetDepthInferred()->IsLocked());
    EXPECT_FALSE(made[1]->GetDiameterInferred()->IsLocked());
    // The event stays on the row that was changed and tells which of its fields it was.
    EXPECT_EQ(list->GetRow(0)->GetEvent(), PositionEvent::Depth);
}

// A new direction gives the set a new tool axis object. The old one must be deleted, and the new
// one must not appear in the deletion log.
TEST_F(HolePositionsTest, TurningTheManipulatorDeletesOnlyTheReplacedToolAxis)
{
    CamBuilder::HoleBossSet* set = m_geometry->AddSet(CamBuilder::HoleBossKind::Hole, arc("A", 4.0), 5.0, 1.0);
    BasePositionList* list = openList();
    const OM::tag_t replaced = set->GetToolAxis();
    UICOMP_manip* manip = list->GetLocationCsys();
    // The arc's own position, so the drag changes the orientation and nothing else.
    const double origin[3] = {4.0, 0.0, 0.0};
    // Three axis vectors in a row: a quarter turn about x, which takes y to (0, 0, 1) and z to (0,
    // -1, 0). The y component of the third vector is element 7, hence the check of axes[7] for -1.
    const double turned[9] = {1, 0, 0, 0, 0, 1, 0, -1, 0};
    frameset::user_drags_manip(manip, origin, turned, true);

    const OM::tag_t kept = set->GetToolAxis();
    EXPECT_NE(kept, replaced);
    EXPECT_EQ(OM_ask_object_of_tag(replaced), nullptr);
    double frame[3];
    double axes[9];
    ASSERT_TRUE(set->AskToolAxisFrame(frame, axes));
    EXPECT_DOUBLE_EQ(axes[7], -1.0);
    // Exactly one tag may be logged; a second entry would mean that the axis in use had been
    // marked for deletion as well.
    EXPECT_EQ(holeboss::logged_for_deletion(), std::vector<OM::tag_t>{replaced});
}

// Two drags that must not make a new tool axis: turning the direction over is handled as a
// reversal of the set, and shifting the origin is undone.
TEST_F(HolePositionsTest, AManipulatorTurnedOverReversesTheSetAndAMovedOneGoesBack)
{
    CamBuilder::HoleBossSet* set = m_geometry->AddSet(CamBuilder::HoleBossKind::Hole, arc("A", 4.0), 5.0, 1.0);
    BasePositionList* list = openList();
    const OM::tag_t axis = set->GetToolAxis();
    UICOMP_manip* manip = list->GetLocationCsys();
    const double origin[3] = {4.0, 0.0, 0.0};
    // A half turn about x: y and z both change sign, so the direction is exactly opposite to the
    // one before.
    const double flipped[9] = {1, 0, 0, 0, -1, 0, 0, 0, -1};
    frameset::user_drags_manip(manip, origin, flipped, true);
    EXPECT_EQ(set->reversals(), 1);
    EXPECT_EQ(set->GetToolAxis(), axis);

    const double away[3] = {9.0, 0.0, 0.0};
    // The same orientation as after the first drag, so that only the origin differs, 9.0 against
    // 4.0. The manipulator has to go back to 4.0.
    const double same[9] = {1, 0, 0, 0, -1, 0, 0, 0, -1};
    frameset::user_drags_manip(manip, away, same, true);
    EXPECT_DOUBLE_EQ(manip->origin()[0], 4.0);
    EXPECT_EQ(set->GetToolAxis(), axis);
    EXPECT_TRUE(holeboss::logged_for_deletion().empty());
}

// Without a journalled list the rows would have nothing to stand for. The list notes this once as
// it starts and then ignores picks, so neither a row nor a set is made.
TEST_F(HolePositionsTest, AListWithoutAJournalledListStaysEmptyAndSaysSo)
{
    // Has to come before openList(), since the dialog asks for the list while it opens.
    m_geometry->WithholdList(CamBuilder::HoleBossKind::Hole);
    const OM::tag_t a = arc("A", 1.0);
    BasePositionList* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(standin::count("ERROR_note"), 1u);
    EXPECT_EQ(list->GetListBlock()->ask_row_count(), 0);
    pick(list, {a});
    EXPECT_EQ(list->GetListBlock()->ask_row_count(), 0);
    EXPECT_EQ(m_geometry->GetSetCount(), 0);

    // Made by class name, as the host may: the same.
    auto* byName = create<HolePositionList>("Velkor::CamUI::HolePositionList");
    // No parent is given, and post_init() follows init() as the second half of the set-up. The
    // second error note is expected by the end of both.
    byName->init(nullptr);
    byName->post_init();
    EXPECT_EQ(standin::count("ERROR_note"), 2u);
    EXPECT_EQ(byName->GetListBlock()->ask_row_count(), 0);
    // This list was made outside a dialog, so the test has to delete it.
    OM_delete_object(byName);
}

// The kind decides: an entity marked 1 goes to the boss list, one marked 0 to the hole list, and
// one with the default -1 to either.
TEST_F(HolePositionsTest, TheFilterTakesWhatTheActiveListTakes)
{
    const OM::tag_t boss = arc("B", 1.0, 1);
    const OM::tag_t hole = arc("H", 2.0, 0);
    const OM::tag_t unknown = arc("U", 3.0);
    BasePositionList* list = openList();
    EXPECT_FALSE(list->AcceptsEntity(boss));
    EXPECT_TRUE(list->AcceptsEntity(hole));
    EXPECT_TRUE(list->AcceptsEntity(unknown));
    // Made apart from the open dialog. IsAllowedGeometry() looks at the entity's kind alone,
    // whereas AcceptsEntity() also depends on the dialog: for the boss arc the first says yes and
    // the second no.
    auto* bosses = BossPositionListFactory::Create(m_geometry);
    EXPECT_TRUE(bosses->IsAllowedGeometry(boss));
    EXPECT_FALSE(bosses->IsAllowedGeometry(hole));
    EXPECT_TRUE(bosses->IsAllowedGeometry(unknown));
    // Outside a dialog that shows position lists nothing is taken.
    EXPECT_FALSE(bosses->AcceptsEntity(boss));
    OM_delete_object(bosses);
}

TEST_F(HolePositionsTest, BossRowsNeverShowTheDepthLimitAndNewRowsNeverReverse)
{
    // The type is set before the dialog opens, and so the active list is the boss list, which the
    // cast below confirms.
    m_geometry->SetType(CamBuilder::HoleBossKind::Boss);
    CamBuilder::HoleBossSet* set = m_geometry->AddSet(CamBuilder::HoleBossKind::Boss, arc("A", 1.0), 5.0, 2.0);
    BasePositionList* list = openList();
    ASSERT_NE(dynamic_cast<BossPositionList*>(list), nullptr);
    BasePosition* row = list->GetRow(0);
    ASSERT_EQ(row->GetSet(), set);
    EXPECT_FALSE(row->GetDepthLimit()->is_visible());
    EXPECT_TRUE(row->GetReverseDirection()->is_visible());
    EXPECT_EQ(std::string(row->GetDepthField()->GetDoubleValue()->ask_label()), "Height");
    // The seed has no set of its own behind it yet, so it offers no direction to reverse, unlike
    // the row of an existing set.
    auto* seed = dynamic_cast<BasePosition*>(list->GetListBlock()->ask_seed());
    ASSERT_NE(seed, nullptr);
    EXPECT_FALSE(seed->GetReverseDirection()->is_visible());

    // Pressing the button reverses the set itself, exactly once.
    m_session->deliver(row->GetReverseDirection());
    EXPECT_EQ(set->reversals(), 1);
}

// Extends the fixture with a threaded-hole builder, two standards and a table for one of them.
// Tests that need a second standard or fit install further tables themselves.
class ThreadedPositionsTest : public HolePositionsTest {
protected:
    void SetUp() override
    {
        // The base creates m_geometry, so it has to run before the calls below.
        HolePositionsTest::SetUp();
        m_geometry->SetType(CamBuilder::HoleBossKind::ThreadedHole);
        m_geometry->SetForm(1, "Metric");
        m_geometry->SetStandardsOfForm("Metric", {"ISO", "DIN"});
        // Two sizes, so the size field has another choice at index 1 next to the M6 that
        // threadedSet() starts from.
        holeboss::set_thread_table("ISO", 1, {{"M6", "Normal", 1.0, 6.0, 5.0, 5.1}, {"M8", "Normal", 1.25, 8.0, 6.6, 6.8}});
    }

    // Adds a threaded set with size M6, standard "ISO" and fit "Normal" to the builder. Call it
    // before opening the dialog, so that a row for it is there.
    CamBuilder::ThreadedHoleSet* threadedSet(double length)
    {
        // The cast holds because the builder was asked for the kind ThreadedHole.
        auto* set = static_cast<CamBuilder::ThreadedHoleSet*>(
            m_geometry->AddSet(CamBuilder::HoleBossKind::ThreadedHole, arc("T", 1.0), 5.0, 10.0));
        set->SetThreadTableStandard("ISO");
        set->SetSize("M6");
        set->SetRadialEngage("Normal");
        // The length goes into the set's property and into its inferred value, so both sources
        // agree when the row is built.
        set->SetProperty("length", length);
        set->GetLengthInferred()->SetUserValue(length);
        return set;
    }

    // The cast gives null if the first row is not a threaded one; the tests check the result
    // before using it.
    ThreadedHolePosition* openRow()
    {
        BasePositionList* list = openList();
        return dynamic_cast<ThreadedHolePosition*>(list->GetRow(0));
    }

    // The first row, with the first two rows selected.
    ThreadedHolePosition* openBothSelected()
    {
        // Needs at least two sets in the builder. The first row is selected and the second added
        // to it, so a change on the returned row can be seen spreading to the other one.
        BasePositionList* list = openList();
        UICOMP_list* rows = list->GetListBlock();
        rows->user_select(placeOfRow(list, 0));
        rows->user_also_select(placeOfRow(list, 1));
        return dynamic_cast<ThreadedHolePosition*>(list->GetRow(0));
    }
};

// Which fields a threaded row shows for each form-and-pitch source.
TEST_F(ThreadedPositionsTest, TheRowShowsTheFieldsOfItsSource)
{
    struct Case {
        // The form-and-pitch source given to the builder before the row is made.
        int source;
        // standard, size, radial engage, tap drill locked, plain, depth locked, plain, length locked, plain
        bool shown[9];
    };
    // In each case exactly one field of a pair is shown, either the one with a lock or the plain
    // one. For FromTable that is the locked tap drill, the locked depth and the plain length; only
    // FromModel shows the locked length.
    const Case cases[] = {
        {CamBuilder::FormPitchSource::Specify, {false, false, false, false, true, false, true, false, true}},
        {CamBuilder::FormPitchSource::FromTable, {true, true, true, true, false, true, false, false, true}},
        {CamBuilder::FormPitchSource::FromTool, {false, false, false, false, true, false, true, false, true}},
        {CamBuilder::FormPitchSource::FromModel, {false, true, false, true, false, true, false, true, false}},
    };
    threadedSet(4.0);
    for (const Case& c : cases) {
        m_geometry->SetFormPitchSource(c.source);
        // The row is made anew for each source and outside a list, so what it shows is decided by
        // its own set-up. It is deleted at the end of the pass for want of another owner.
        auto* row = ThreadedHolePositionFactory::Create(sets()[0]);
        // The order here must be that of the flags in Case, as the two are compared index by
        // index.
        UICOMP* fields[] = {row->GetStandard(),      row->GetSizeOptions(), row->GetRadialEngage(),
                            row->GetDiameterField(), row->GetDiameterValue(), row->GetDepthField(),
                            row->GetDepthValue(),    row->GetLengthField(),  row->GetLengthValue()};
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(fields[i]->is_visible(), c.shown[i]) << "source " << c.source << ", field " << i;
        EXPECT_TRUE(row->GetDepthLimit()->is_visible());
        OM_delete_object(row);
    }
}

// A length must be above zero. The row checks it before the set is written, reports the refusal
// and puts back the last accepted length.
TEST_F(ThreadedPositionsTest, ALengthOfZeroIsReportedAndThePreviousLengthComesBack)
{
    CamBuilder::ThreadedHoleSet* set = threadedSet(4.0);
    ThreadedHolePosition* row = openRow();
    ASSERT_NE(row, nullptr);
    // Setting the value only fills the field; the delivery after it is what makes the row react,
    // as if the user had typed it.
    row->GetLengthValue()->set_value(0.0);
    m_session->deliver(row->GetLengthValue());
    ASSERT_EQ(standin::count("UIFW::error"), 1u);
    EXPECT_NE(shown_error(standin::calls("UIFW::error")[0]).find("Length must be greater than zero."),
              std::string::npos);
    EXPECT_DOUBLE_EQ(row->GetLengthValue()->ask_value(), 4.0);
    EXPECT_DOUBLE_EQ(set->GetThreadLength(), 4.0);

    // A length above 0 stays, and is what a later refusal goes back to.
    row->GetLengthValue()->set_value(6.0);
    m_session->deliver(row->GetLengthValue());
    row->GetLengthValue()->set_value(-1.0);
    m_session->deliver(row->GetLengthValue());
    // After -1.0 the length is 6.0 and not the 4.0 the set began with, so the row remembers each
    // accepted value.
    EXPECT_DOUBLE_EQ(set->GetThreadLength(), 6.0);
}

// The table's metric values on an inch part, inch values on a metric part;
// codes that differ leave the values as they are.
TEST_F(ThreadedPositionsTest, TableValuesAreConvertedWhenTheUnitCodesAreEqual)
{
    struct Case {
        int standardUnit;
        int partUnit;
        double scale;
    };
    // Code 1 on an inch part divides by 25.4, code 0 on a metric part multiplies by it, and the
    // other two pairs leave the values alone. The major diameter 6.0 thus becomes about 0.2362,
    // 152.4, 6.0 and 6.0.
    const Case cases[] = {{1, vellum::Inch, 0.0393700787401575}, {0, vellum::Metric, 25.4}, {1, vellum::Metric, 1.0},
                          {0, vellum::Inch, 1.0}};
    m_geometry->SetFormPitchSource(CamBuilder::FormPitchSource::FromTable);
    CamBuilder::ThreadedHoleSet* set = threadedSet(4.0);
    for (const Case& c : cases) {
        // Table and part units are replaced before the row is made. The set is the same
        // throughout, but the values are taken from the table again each time, so the scales of
        // the passes do not multiply.
        holeboss::set_thread_table("ISO", c.standardUnit, {{"M6", "Normal", 1.0, 6.0, 5.0, 5.1}});
        vellum::set_work_part_units(c.partUnit);
        auto* row = ThreadedHolePositionFactory::Create(set);
        row->UpdateFromThreadTable();
        EXPECT_DOUBLE_EQ(set->GetPitch(), 1.0 * c.scale) << c.standardUnit << " " << c.partUnit;
        EXPECT_DOUBLE_EQ(set->GetMajorDiameter(), 6.0 * c.scale);
        EXPECT_DOUBLE_EQ(set->GetMinorDiameter(), 5.0 * c.scale);
        EXPECT_DOUBLE_EQ(set->GetTapDrill(), 5.1 * c.scale);
        OM_delete_object(row);
    }
}

// Switching the length lock checks no length: a row whose length is 0 passes
// the lock to the other selected rows and reports nothing.
TEST_F(ThreadedPositionsTest, ALengthLockSwitchedOnARowOfLengthZeroReachesTheOtherRows)
{
    // The locked length field is shown under this source, and it is the field whose lock is
    // switched below.
    m_geometry->SetFormPitchSource(CamBuilder::FormPitchSource::FromModel);
    // This set gets row index 0, the row that is changed; its length would be refused if switching
    // the lock checked it.
    CamBuilder::ThreadedHoleSet* empty = threadedSet(0.0);
    CamBuilder::ThreadedHoleSet* other = threadedSet(4.0);
    ThreadedHolePosition* row = openBothSelected();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->GetLengthField()->is_visible());
    row->GetLengthField()->GetPositionLock()->SetSelection(1);
    EXPECT_EQ(standin::count("UIFW::error"), 0u);
    EXPECT_TRUE(empty->GetLengthInferred()->IsLocked());
    EXPECT_TRUE(other->GetLengthInferred()->IsLocked());
    const std::vector<std::string> locks = journal("CAM.InferredDouble 2");
    // Looks for the write to the other set by its tag with the value 1. The lock's state alone
    // would not prove that it went through the journal.
    EXPECT_NE(std::find(locks.begin(), locks.end(),
                        "CAM.InferredDouble 2 (" + journal_log::tag(other->GetLengthInferred()) + ", 1)"),
              locks.end())
        << "the other row's lock, through the journal";
}

TEST_F(ThreadedPositionsTest, AStandardChosenOnOneSelectedRowGoesToTheOthers)
{
    m_geometry->SetFormPitchSource(CamBuilder::FormPitchSource::FromTable);
    // The unit code 0 makes the DIN values recognisable: the major diameter 6.0 arrives as 6.0 *
    // 25.4 = 152.4, whereas the ISO table has code 1.
    holeboss::set_thread_table("DIN", 0, {{"M6", "Normal", 1.0, 6.0, 5.0, 5.1}});
    CamBuilder::ThreadedHoleSet* first = threadedSet(4.0);
    CamBuilder::ThreadedHoleSet* second = threadedSet(4.0);
    ThreadedHolePosition* row = openBothSelected();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->GetStandard()->ask_choices(), (std::vector<std::string>{"ISO", "DIN"}));
    // Index 1 in the choices {"ISO", "DIN"} checked above.
    row->GetStandard()->set_value(1);
    m_session->deliver(row->GetStandard());
    EXPECT_EQ(std::string(first->GetThreadTableStandard()), "DIN");
    EXPECT_EQ(std::string(second->GetThreadTableStandard()), "DIN");
    // The second set received more than the standard's name: its thread values were read from the
    // new table too.
    EXPECT_DOUBLE_EQ(second->GetMajorDiameter(), 6.0 * 25.4);
    // The list told the position block of the change (1), which read it and set it back.
    EXPECT_EQ(static_cast<ThreadedHolePositionList*>(row->PositionList())->GetEvent(), 0);
    // Operation 6 writes the standard, and the entry shows that the choice went through the
    // journal.
    EXPECT_FALSE(journal("CAM.ThreadedHoleSet 6").empty());
}

// A set a pick makes after "From Table" was chosen in the open dialog takes
// a standard of the builder's form: the "New" row's own choices are still
// the placeholder it started with.
TEST_F(ThreadedPositionsTest, ASetPickedFromTheTableTakesAStandardOfTheForm)
{
    HoleBossGeom* dialog = openDialog();
    UICOMP_enum* source = dialog->GetFormPitch()->GetFormPitchOptions();
    // The answer has to be ready before the source is delivered, because the change asks a
    // question in a modal dialog and would otherwise have no scripted reply.
    standin::script_answer("modal", HoleBossAgreed);
    source->set_value(CamBuilder::FormPitchSource::FromTable);
    m_session->deliver(source);
    ASSERT_EQ(m_geometry->GetFormPitchSource(), CamBuilder::FormPitchSource::FromTable);
    // The list is asked for after the source has changed, so the pick goes to the list that is
    // active now.
    BasePositionList* list = dialog->GetActivePositionList();
    const OM::tag_t picked = arc("P", 20.0);
    pick(list, {picked});
    const std::vector<CamBuilder::HoleBossSet*> made = sets();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(std::string(static_cast<CamBuilder::ThreadedHoleSet*>(made[0])->GetThreadTableStandard()), "ISO");
    // One pick must make one set, and the standard is handed over in that very call. "ISO" is the
    // first of the standards SetUp() gave to the form.
    const std::vector<std::string> calls = journal("CAM.HoleBossGeom 16");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NE(calls[0].find("\"ISO\""), std::string::npos) << calls[0];
}

// The pitch and form columns of the rows a pick makes (the first takes the
// place of the "New" row, the list makes the others): the builder's pitch
// and form, or "From Tool" in both under that source.
TEST_F(ThreadedPositionsTest, NewRowsReadFromToolAsTheirPitchAndFormOnlyUnderFromTool)
{
    // Shown as "  1.2500": four decimals, padded on the left. The column text is compared with its
    // padding.
    m_geometry->SetPitch(1.25);
    struct Case {
        int source;
        const char* entities[2];
        const char* pitch;
        const char* form;
    };
    const Case cases[] = {
        {CamBuilder::FormPitchSource::Specify, {"S1", "S2"}, "  1.2500", "Metric"},
        {CamBuilder::FormPitchSource::FromTool, {"T1", "T2"}, "From Tool", "From Tool"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        m_geometry->SetFormPitchSource(c.source);
        BasePositionList* list = openList();
        const OM::tag_t picked[] = {arc(c.entities[0], 20.0), arc(c.entities[1], 30.0)};
        pick(list, {picked[0], picked[1]});
        for (OM::tag_t entity : picked) {
            // The builder is the same in both passes, so the index of a new row is not fixed; it
            // is looked up by the picked entity.
            const int index = list->FindRowOfEntity(entity);
            ASSERT_GE(index, 0);
            const std::vector<std::string> texts = list->GetListBlock()->row_texts(placeOfRow(list, index));
            EXPECT_EQ(texts.at(3), c.pitch) << "row " << index;
            EXPECT_EQ(texts.at(4), c.form) << "row " << index;
        }
        // Closes the dialog before the next pass changes the builder's source.
        m_session.reset();
    }
}

// "From Model" takes no thread of several starts: the pick is reported and
// makes no set; a thread of one start makes its set.
TEST_F(HolePositionsTest, TheThreadedBossListRefusesAModelThreadOfSeveralStarts)
{
    m_geometry->SetType(CamBuilder::HoleBossKind::ThreadedBoss);
    m_geometry->SetFormPitchSource(CamBuilder::FormPitchSource::FromModel);
    // Makes a boss face that belongs to a model feature with the given number of thread starts,
    // and registers the entity as its own feature pair. Apart from name and position the two
    // entities below differ in the starts alone.
    auto modelThread = [this](const char* name, double x, int starts) {
        holeboss::EntityFacts facts;
        facts.name = name;
        facts.type = 70;
        facts.subtype = 2;
        facts.geometryType = 4;
        facts.boss = 1;
        facts.origin[0] = x;
        facts.modelFeature = true;
        facts.threadStarts = starts;
        const OM::tag_t made = holeboss::make_entity(facts);
        holeboss::set_feature_pair(made, made, made);
        return made;
    };
    const OM::tag_t twoStarts = modelThread("B2", 10.0, 2);
    const OM::tag_t oneStart = modelThread("B1", 20.0, 1);
    BasePositionList* list = openList();
    pick(list, {twoStarts});
    ASSERT_EQ(standin::count("UIFW::error"), 1u);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error")[0]), "-1, \"Thread with multiple starts is not supported.\", 0");
    EXPECT_TRUE(sets().empty());
    // FindRowOfEntity() gives a negative index for an entity without a row.
    EXPECT_LT(list->FindRowOfEntity(twoStarts), 0);
    pick(list, {oneStart});
    // The count is still the one from the first pick, so the thread of one start was accepted
    // without a message.
    EXPECT_EQ(standin::count("UIFW::error"), 1u);
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_EQ(sets()[0]->GetEntities(), std::vector<OM::tag_t>{oneStart});
}

// A write the selected sets refuse: each row shows what its set kept, and
// the refusal is reported once for all of them.
struct RefusedRowWrite {
    // The last part of the test's name in the results.
    const char* what;
    const char* interface;
    // Also decides how the test makes the change: 14 goes through the size field, 6 through the
    // standard field, and another number through the length.
    int operation;
    // The source under which the field in question is in use: the table for size and standard, the
    // model for the length.
    int source;
};

class ThreadedRefusalTest : public ThreadedPositionsTest, public ::testing::WithParamInterface<RefusedRowWrite> {};

// The write is tried on both selected sets and fails on both. Each row must go back to its own
// set's value, and the user must see one message and not two.
TEST_P(ThreadedRefusalTest, EachSelectedRowShowsWhatItsSetKeptAndTheRefusalIsReportedOnce)
{
    const RefusedRowWrite& c = GetParam();
    // Gives the second standard a table of its own, so that choosing index 1 names a usable
    // standard.
    holeboss::set_thread_table("DIN", 1, {{"M6", "Normal", 1.0, 6.0, 5.0, 5.1}});
    m_geometry->SetFormPitchSource(c.source);
    // Elements of a braced list are evaluated from left to right, so made[0] is the set added
    // first and belongs to row index 0.
    const std::vector<CamBuilder::ThreadedHoleSet*> made{threadedSet(4.0), threadedSet(4.0)};
    ThreadedHolePosition* row = openBothSelected();
    ASSERT_NE(row, nullptr);
    // The handler stays in place and answers 9 to each write, so both rows are refused; the same 9
    // appears in the error message checked below.
    scribe::set_handler(c.interface, c.operation, [](std::vector<JAM::Argument>&) { return 9; });
    if (c.operation == 14) {
        ASSERT_GE(row->GetSizeOptions()->ask_choices().size(), 2u);
        row->GetSizeOptions()->set_value(1);
        m_session->deliver(row->GetSizeOptions());
    } else if (c.operation == 6) {
        row->GetStandard()->set_value(1);
        m_session->deliver(row->GetStandard());
    } else {
        // What the position block asks of the row whose length was typed.
        row->ApplyLengthToSelectedRows(row, row->PositionList()->GetListBlock(), 6.0);
    }

    // Two entries: the refusal on the first set does not keep the second from being tried.
    EXPECT_EQ(journal(std::string(c.interface) + " " + std::to_string(c.operation)).size(), 2u);
    ASSERT_EQ(standin::calls("UIFW::error").size(), 1u);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error")[0]), "9, \"\", 0");
    // The values of the sets are checked first, then the field that was changed. Index 0 stands
    // for M6 and for "ISO", the state before the choice of index 1.
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        auto* shown = dynamic_cast<ThreadedHolePosition*>(row->PositionList()->GetRow(index));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(std::string(made[index]->GetSize()), "M6");
        EXPECT_EQ(std::string(made[index]->GetThreadTableStandard()), "ISO");
        EXPECT_DOUBLE_EQ(made[index]->GetThreadLength(), 4.0);
        if (c.operation == 14)
            EXPECT_EQ(shown->GetSizeOptions()->ask_value(), 0);
        else if (c.operation == 6)
            EXPECT_EQ(shown->GetStandard()->ask_value(), 0);
        else
            EXPECT_DOUBLE_EQ(shown->GetLengthValue()->ask_value(), 4.0);
    }
}

// A size, standard or fit the host raises on: every selected row shows
// what its set holds, and the raise is left to the host.
// A tap drill typed under "Specify" that the host refuses or raises on shows
// what the set holds; a refusal is told once, a raise left to the host.
TEST_F(ThreadedPositionsTest, ARefusedOrRaisedTapDrillShowsWhatTheSetHolds)
{
    for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        SCOPED_TRACE(how == scribe::Refusal::Raise ? "raised" : "refused");
        // Each pass adds a set of its own, while openRow() still returns the first row. The
        // expected 5.0 is therefore asked through the row's own set.
        threadedSet(4.0);
        ThreadedHolePosition* row = openRow();
        ASSERT_NE(row, nullptr);
        // Clears the log after the dialog has opened, so the message count below can be compared
        // with 0 or 1 directly.
        standin::reset();
        scribe::refuse("CAM.ThreadedHoleSet", 2, 9, 1, how);
        row->GetDiameterValue()->set_value(4.2);
        if (how == scribe::Refusal::Raise)
            EXPECT_ANY_THROW(m_session->deliver(row->GetDiameterValue()));
        else
            m_session->deliver(row->GetDiameterValue());
        EXPECT_EQ(standin::count("UIFW::error"), how == scribe::Refusal::Raise ? 0u : 1u);
        // 5.0 is the diameter threadedSet() hands over when it adds the set. The typed 4.2 may
        // remain neither in the set nor in the field.
        EXPECT_DOUBLE_EQ(row->GetThreadedSet()->GetTapDrill(), 5.0);
        EXPECT_DOUBLE_EQ(row->GetDiameterValue()->ask_value(), 5.0);
        m_session.reset();
    }
}

// The parameter is the number of the write operation that raises: 14 for the size, 6 for the
// standard, 4 for the fit.
class ThreadedRaiseTest : public ThreadedPositionsTest, public ::testing::WithParamInterface<int> {};

TEST_P(ThreadedRaiseTest, ARaisedRowWriteLeavesEachSelectedRowShowingItsSet)
{
    const int operation = GetParam();
    // The second M6 entry with the fit "Close", the size M8 and the DIN table below give each of
    // the three fields a choice at index 1.
    holeboss::set_thread_table("ISO", 1, {{"M6", "Normal", 1.0, 6.0, 5.0, 5.1}, {"M6", "Close", 1.0, 6.0, 5.1, 5.2},
                                          {"M8", "Normal", 1.25, 8.0, 6.6, 6.8}});
    holeboss::set_thread_table("DIN", 1, {{"M6", "Normal", 1.0, 6.0, 5.0, 5.1}});
    m_geometry->SetFormPitchSource(CamBuilder::FormPitchSource::FromTable);
    const std::vector<CamBuilder::ThreadedHoleSet*> made{threadedSet(4.0), threadedSet(4.0)};
    ThreadedHolePosition* row = openBothSelected();
    ASSERT_NE(row, nullptr);
    UICOMP_enum* chosen = operation == 14 ? row->GetSizeOptions()
                          : operation == 6 ? row->GetStandard()
                                           : row->GetRadialEngage();
    ASSERT_GE(chosen->ask_choices().size(), 2u);
    // The size is written through the general set's interface, standard and fit through the
    // threaded set's, so the operation number decides the interface as well.
    scribe::refuse(operation == 14 ? "CAM.HoleBossSet" : "CAM.ThreadedHoleSet", operation, 9, 1,
                   scribe::Refusal::Raise);
    chosen->set_value(1);
    // The exception must get through the delivery to the caller. The rows are put right on the
    // way, without an error message of their own.
    EXPECT_ANY_THROW(m_session->deliver(chosen));
    EXPECT_EQ(standin::count("UIFW::error"), 0u);
    // All three fields of both rows are checked, whichever was written, because a standard or size
    // that was half taken over would also disturb the others.
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        auto* shown = dynamic_cast<ThreadedHolePosition*>(row->PositionList()->GetRow(index));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(std::string(made[index]->GetSize()), "M6");
        EXPECT_EQ(shown->GetSizeOptions()->ask_value(), 0);
        EXPECT_EQ(std::string(made[index]->GetThreadTableStandard()), "ISO");
        EXPECT_EQ(shown->GetStandard()->ask_value(), 0);
        EXPECT_EQ(std::string(made[index]->GetRadialEngage()), "Normal");
        EXPECT_EQ(shown->GetRadialEngage()->ask_value(), 0);
    }
}

// Size, standard and fit, in this order.
INSTANTIATE_TEST_SUITE_P(Writes, ThreadedRaiseTest, ::testing::Values(14, 6, 4));

// Each entry names the refused call and the source that goes with its field. The numbers must
// match the branches in the test, where a number other than 14 and 6 is treated as the length.
INSTANTIATE_TEST_SUITE_P(Writes, ThreadedRefusalTest,
                         ::testing::Values(RefusedRowWrite{"size", "CAM.HoleBossSet", 14,
                                                           CamBuilder::FormPitchSource::FromTable},
                                           RefusedRowWrite{"standard", "CAM.ThreadedHoleSet", 6,
                                                           CamBuilder::FormPitchSource::FromTable},
                                           RefusedRowWrite{"length", "CAM.HoleBossSet", 12,
                                                           CamBuilder::FormPitchSource::FromModel}),
                         [](const ::testing::TestParamInfo<RefusedRowWrite>& write) { return std::string(write.param.what); });

} // namespace

} // namespace Velkor::CamUI
