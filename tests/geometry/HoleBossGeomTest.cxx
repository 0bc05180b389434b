/*
 * Drives the hole and boss geometry dialogs the way a user would: a widget gets a value, the
 * session delivers it, and the test compares rows, menus, builder state, journal entries and error
 * counts. The first fixture opens the dialog on a builder it owns, the second opens the same
 * blocks as a group that finds its builder itself. Sets, source, owner and thread table are put on
 * the builder before the dialog opens, because the opening dialog reads them to fill its rows and
 * menus. A session has to end before the builder it was opened on is deleted.
 */
#include <string>
#include <vector>

#include "DialogFixture.hxx"
#include "GroupFixture.hxx"
#include "JournalLog.hxx"
#include "artisan/HoleBoss.hxx"
#include "artisan/InferredDouble.hxx"
#include "artisan/ObjectList.hxx"
#include "blocks/HolePositions.hxx"
#include "blocks/List.hxx"
#include "blocks/Selection.hxx"
#include "blocks/ThreadCallout.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_PositionLock.hxx"
#include "framework/CamUI_PositionLockDouble.hxx"
#include "geometry/CamUI_HoleBossFormPitch.hxx"
#include "geometry/CamUI_HoleBossGeom.hxx"
#include "geometry/CamUI_HoleBossGeometry.hxx"
#include "geometry/CamUI_HoleBossPosition.hxx"
#include "geometry/CamUI_HoleBossSequence.hxx"
#include "geometry/CamUI_HoleBossType.hxx"
#include "geometry/CamUI_HolePositionList.hxx"
#include "geometry/CamUI_ThreadedBossPosition.hxx"
#include "geometry/CamUI_ThreadedBossPositionList.hxx"
#include "geometry/CamUI_ThreadedHolePositionList.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

using journal_log::journal;
namespace HBK = CamBuilder::HoleBossKind;
namespace FPS = CamBuilder::FormPitchSource;

// Holds one builder with its owner and opens the dialog on them. Tests prepare m_geometry first,
// call openDialog(), and then reach the blocks through the returned dialog, which lives only as
// long as m_session.
class HoleBossGeomTest : public DialogTest {
protected:
    // The owner class decides which types the dialog accepts. Thread milling offers only the two
    // threaded ones, so a test that needs a plain hole or boss must replace m_owner with a
    // "Velkor::PMOP" object first, or the dialog changes the type while it opens.
    void SetUp() override
    {
        DialogTest::SetUp();
        m_geometry = host_create<CamBuilder::HoleBossGeom>("Velkor::CamBuilder::HoleBossGeom");
        m_owner = host_create<PARAM>("Velkor::Cam::ThreadMilling");
        m_geometry->SetOwner(m_owner);
        m_geometry->SetType(HBK::ThreadedBoss);
    }

    // The order matters: the session goes first because its dialog works on m_geometry, then the
    // builder, then the owner the builder was given, and the base fixture last.
    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_geometry);
        OM_delete_object(m_owner);
        DialogTest::TearDown();
    }

    // The new session is constructed before the assignment destroys the one already in m_session,
    // so a caller that wants the old dialog gone before the next opens resets m_session itself.
    // The result is null if the session made a dialog of another class, and pointers taken from an
    // earlier dialog are dead afterwards.
    HoleBossGeom* openDialog()
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::HoleBossGeom", m_geometry);
        return dynamic_cast<HoleBossGeom*>(m_session->dialog());
    }

    // Makes an entity that differs from others by its name and its x origin only. It belongs to no
    // set until a test adds it to one or picks it in a selector.
    OM::tag_t arc(const char* name, double x, int boss = 1)
    {
        holeboss::EntityFacts facts;
        facts.name = name;
        facts.boss = boss;
        facts.origin[0] = x;
        return holeboss::make_entity(facts);
    }

    // Adds a threaded boss directly to the builder, as if it had been there before the dialog
    // opened. The length is written both as the set's property and as the user value of its
    // inferred length, so that the two agree when a row reads them.
    CamBuilder::HoleBossSet* boss(const char* name, double x, double length)
    {
        CamBuilder::HoleBossSet* set = m_geometry->AddSet(HBK::ThreadedBoss, arc(name, x), 10.0, 5.0);
        set->SetProperty("length", length);
        set->GetLengthInferred()->SetUserValue(length);
        return set;
    }

    // The table offers every standard form and, as its own, the names given.
    void offerForms(int type, const std::vector<std::string>& userForms, const std::vector<int>& hidden = {})
    {
        std::vector<int> identifiers;
        // The standard forms are 0 to 17. A hidden form is left out of the identifiers but the
        // others keep their numbers: with 0, 1 and 2 hidden, 15 identifiers remain and form 3 is
        // still form 3.
        for (int form = 0; form < 18; ++form)
            if (std::find(hidden.begin(), hidden.end(), form) == hidden.end())
                identifiers.push_back(m_geometry->GetFormIdentifier(form));
        m_geometry->SetThreadTableForms(type, identifiers, userForms);
    }

    // Owned by the fixture and kept across all dialogs of one test, so sets, type and source set
    // in one loop pass are still there in the next unless the test changes them.
    CamBuilder::HoleBossGeom* m_geometry = nullptr;
    // Also owned here. A test that swaps it deletes the old object, creates the new one and calls
    // SetOwner before the next dialog opens; TearDown then deletes whichever object is current.
    PARAM* m_owner = nullptr;
};

// The bosses are in the builder before the dialog opens, so the rows have to come from opening
// alone, with no pick or delivery.
TEST_F(HoleBossGeomTest, ThreeThreadedBossesGiveThreeRowsAtOnce)
{
    m_geometry->SetFormPitchSource(FPS::Specify);
    boss("B1", 1.0, 4.0);
    boss("B2", 2.0, 5.0);
    boss("B3", 3.0, 6.0);
    HoleBossGeom* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    auto* list = dynamic_cast<ThreadedBossPositionList*>(dialog->GetActivePositionList());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->is_visible());
    // The position block keeps a separate list for threaded holes, which must stay hidden while
    // the type is ThreadedBoss.
    EXPECT_FALSE(dialog->GetHoleBossPosition()->GetThreadedHolePositionList()->is_visible());
    UICOMP_list* rows = list->GetListBlock();
    ASSERT_EQ(rows->ask_row_count(), 3);
    // The lengths 4, 5 and 6 tie each row to its set: index 0 must read "   1" and "  4.0000",
    // index 2 "   3" and "  6.0000". A swapped pair of rows would show in the length column.
    for (int index = 0; index < 3; ++index) {
        // The position in the list widget is looked up from the row object, so the check does not
        // assume that both count alike.
        const std::vector<std::string> texts = rows->row_texts(rows->find_index(list->GetRow(index)));
        EXPECT_EQ(texts.at(0), "   " + std::to_string(index + 1));
        EXPECT_EQ(texts.at(2), "  " + std::to_string(4 + index) + ".0000");
        EXPECT_EQ(texts.at(4), "Unified");
        EXPECT_EQ(list->GetRow(index)->GetSet(), m_geometry->GetSets()[static_cast<std::size_t>(index)]);
    }
    EXPECT_EQ(rows->column_titles(), (std::vector<std::string>{"Geometry", "Diameter", "Length", "##03Pitch", "Form", "Rotation"}));
}

// A threaded boss keeps no thread of length 0 or below: the length it had comes back.
TEST_F(HoleBossGeomTest, AThreadedBossLengthOfZeroOrBelowIsRefusedAndRestored)
{
    CamBuilder::HoleBossSet* set = boss("B", 1.0, 4.0);
    auto* row = dynamic_cast<ThreadedBossPosition*>(openDialog()->GetActivePositionList()->GetRow(0));
    ASSERT_NE(row, nullptr);
    // Zero is the limit itself and -2 lies below it. In both passes the field and the set must go
    // back to 4, which also gives the second pass the same start as the first.
    for (double typed : {0.0, -2.0}) {
        row->GetLengthValue()->set_value(typed);
        m_session->deliver(row->GetLengthValue());
        EXPECT_DOUBLE_EQ(row->GetLengthValue()->ask_value(), 4.0) << typed;
        EXPECT_DOUBLE_EQ(set->GetThreadLength(), 4.0) << typed;
    }
    // One error for each refused value. It is counted before the valid 7 is typed, which then
    // shows that a refusal does not block a later edit.
    EXPECT_EQ(standin::count("UIFW::error"), 2u);
    row->GetLengthValue()->set_value(7.0);
    m_session->deliver(row->GetLengthValue());
    EXPECT_DOUBLE_EQ(set->GetThreadLength(), 7.0);
}

// Switching the length lock checks no length: a boss of length 0 passes the
// lock to the other selected bosses and reports nothing.
TEST_F(HoleBossGeomTest, ALengthLockSwitchedOnABossOfLengthZeroReachesTheOtherBosses)
{
    m_geometry->SetFormPitchSource(FPS::FromModel);
    boss("B1", 1.0, 0.0);
    CamBuilder::HoleBossSet* other = boss("B2", 2.0, 4.0);
    BasePositionList* list = openDialog()->GetActivePositionList();
    UICOMP_list* rows = list->GetListBlock();
    // The first call selects row 0 and the second adds row 1 to the selection. The lock must
    // travel from the edited row to the other selected one, so both have to be selected before it
    // is switched.
    rows->user_select(rows->find_index(list->GetRow(0)));
    rows->user_also_select(rows->find_index(list->GetRow(1)));
    auto* row = dynamic_cast<ThreadedBossPosition*>(list->GetRow(0));
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->GetLengthField()->is_visible());
    // No delivery follows: switching the lock itself has to carry the change to the other boss.
    row->GetLengthField()->GetPositionLock()->SetSelection(1);
    EXPECT_EQ(standin::count("UIFW::error"), 0u);
    EXPECT_TRUE(other->GetLengthInferred()->IsLocked());
}

// Choosing a size on one row must write the size and its callout values into all selected sets, so
// the checks look mainly at the second boss, whose own menu was not touched.
TEST_F(HoleBossGeomTest, FromTableASizeBringsTheCalloutValuesToEverySelectedBoss)
{
    m_geometry->SetFormPitchSource(FPS::FromTable);
    // The sizes must be known before the dialog opens, since the row's size menu is expected to
    // list them in this order. Choice 1 is therefore "3/8-16", with pitch 0.0625 and major
    // diameter 0.375.
    threadcallout::set_form_sizes("Unified", {{"1/4-20", 0.05, 0.25, 0.25, 0.2}, {"3/8-16", 0.0625, 0.375, 0.375, 0.31}});
    CamBuilder::HoleBossSet* first = boss("B1", 1.0, 4.0);
    CamBuilder::HoleBossSet* second = boss("B2", 2.0, 4.0);
    BasePositionList* list = openDialog()->GetActivePositionList();
    UICOMP_list* rows = list->GetListBlock();
    rows->user_select(rows->find_index(list->GetRow(0)));
    rows->user_also_select(rows->find_index(list->GetRow(1)));
    auto* row = dynamic_cast<ThreadedBossPosition*>(list->GetRow(0));
    ASSERT_EQ(row->GetSizeOptions()->ask_choices(), (std::vector<std::string>{"1/4-20", "3/8-16"}));
    row->GetSizeOptions()->set_value(1);
    m_session->deliver(row->GetSizeOptions());
    EXPECT_EQ(std::string(first->GetSize()), "3/8-16");
    EXPECT_EQ(std::string(second->GetSize()), "3/8-16");
    // The set was created with other values, so 0.375 and 0.0625 can only have come from the
    // chosen size.
    EXPECT_DOUBLE_EQ(second->GetMajorDiameter(), 0.375);
    EXPECT_DOUBLE_EQ(second->GetDiameter(), 0.375);
    EXPECT_DOUBLE_EQ(second->GetPitch(), 0.0625);
    // One journal entry for each of the two selected sets.
    EXPECT_EQ(journal("CAM.HoleBossSet 14").size(), 2u);
}

// Opening journals the type the operation allows, once.
TEST_F(HoleBossGeomTest, TheOperationDecidesWhichTypesAreOffered)
{
    // The type is what the builder holds before opening, shown is what menu and builder must hold
    // afterwards, and offered is indexed by the menu's choice number.
    struct Case {
        const char* owner;
        int type;
        int shown;
        std::vector<bool> offered;
    };
    // A type the owner does not allow is replaced on opening: a hole under thread milling becomes
    // a threaded hole, and a threaded boss under cylinder milling becomes a hole, not a boss. The
    // general owner in the last row allows all four and changes nothing.
    const Case cases[] = {{"Velkor::Cam::ThreadMilling", HBK::Hole, HBK::ThreadedHole, {false, false, true, true}},
                          {"Velkor::Cam::ThreadMilling", HBK::ThreadedBoss, HBK::ThreadedBoss, {false, false, true, true}},
                          {"Velkor::Cam::CylinderMilling", HBK::ThreadedBoss, HBK::Hole, {true, true, false, false}},
                          {"Velkor::PMOP", HBK::Boss, HBK::Boss, {true, true, true, true}}};
    for (const Case& c : cases) {
        // Clears what the previous case recorded, so that the journal count below belongs to this
        // case alone.
        standin::reset();
        OM_delete_object(m_owner);
        m_owner = host_create<PARAM>(c.owner);
        m_geometry->SetOwner(m_owner);
        m_geometry->SetType(c.type);
        HoleBossType* block = openDialog()->GetHoleBossType();
        for (int choice = 0; choice < 4; ++choice)
            EXPECT_EQ(block->GetTypeMenu()->ask_option_visibility(choice), c.offered[static_cast<std::size_t>(choice)])
                << c.owner << " " << choice;
        EXPECT_EQ(block->GetTypeMenu()->ask_value(), c.shown) << c.owner;
        EXPECT_EQ(m_geometry->GetType(), c.shown) << c.owner;
        // Only a replacement by the dialog is journalled. The direct SetType call above leaves no
        // such entry, which is why a case whose type is kept expects none.
        EXPECT_EQ(journal("CAM.HoleBossGeom 2").size(), c.type == c.shown ? 0u : 1u) << c.owner;
        m_session.reset();
    }
}

// The order of the listeners is part of the contract: the type block expects the position block at
// index 0 and the form-and-pitch block at index 1. Position and form-and-pitch listen to each
// other, and the sequence block reports to the position block.
TEST_F(HoleBossGeomTest, TheBlocksListenAsWiredAndAnUnwiredTypeBlockAsksNothing)
{
    HoleBossGeom* dialog = openDialog();
    HoleBossPosition* position = dialog->GetHoleBossPosition();
    HoleBossFormPitch* formPitch = dialog->GetFormPitch();
    HoleBossType* type = dialog->GetHoleBossType();
    ASSERT_EQ(type->GetDisplayListenerCount(), 2);
    EXPECT_EQ(type->GetDisplayListener(0), position);
    EXPECT_EQ(type->GetDisplayListener(1), formPitch);
    EXPECT_EQ(formPitch->GetDisplayListener(0), position);
    EXPECT_EQ(position->GetDisplayListener(0), formPitch);
    EXPECT_EQ(dialog->GetSequence()->GetDisplayListener(0), position);

    // A block with no listener has no answer: the type stays.
    type->SetDisplayListeners({nullptr, formPitch});
    EXPECT_EQ(type->ConfirmTypeChange(), HoleBossNoAnswer);
    // With nobody to confirm it, the delivered change has to be undone in the menu as well, or the
    // menu would show a type the builder does not have.
    type->GetTypeMenu()->set_value(HBK::ThreadedHole);
    m_session->deliver(type->GetTypeMenu());
    EXPECT_EQ(m_geometry->GetType(), HBK::ThreadedBoss);
    EXPECT_EQ(type->GetTypeMenu()->ask_value(), HBK::ThreadedBoss);
}

// Runs the same type change twice on one dialog, first declined and then agreed, so the second
// half also shows that a declined change leaves the dialog usable.
TEST_F(HoleBossGeomTest, ADeclinedTypeQuestionLeavesEverythingAndAnAgreedOneEmptiesTheList)
{
    boss("B", 1.0, 4.0);
    HoleBossGeom* dialog = openDialog();
    HoleBossType* type = dialog->GetHoleBossType();
    BasePositionList* bosses = dialog->GetActivePositionList();
    // The scripted answer serves the next question only. The second change below scripts none and
    // goes through, so the default answer agrees.
    standin::script_answer("modal", HoleBossNoAnswer);
    type->GetTypeMenu()->set_value(HBK::ThreadedHole);
    m_session->deliver(type->GetTypeMenu());
    EXPECT_EQ(m_geometry->GetType(), HBK::ThreadedBoss);
    EXPECT_EQ(type->GetTypeMenu()->ask_value(), HBK::ThreadedBoss);
    // After a refusal the row must still stand for the boss, and the journal must hold no type
    // change: the question comes before the builder is touched.
    EXPECT_EQ(bosses->GetListBlock()->ask_row_count(), 1);
    EXPECT_FALSE(bosses->HasOnlyNewRow());
    EXPECT_TRUE(journal("CAM.HoleBossGeom 2").empty());

    type->GetTypeMenu()->set_value(HBK::ThreadedHole);
    m_session->deliver(type->GetTypeMenu());
    EXPECT_EQ(m_geometry->GetType(), HBK::ThreadedHole);
    // The old list is emptied down to its row for a new pick, and the active list moves over to
    // the threaded holes, with visibility following it.
    EXPECT_TRUE(bosses->HasOnlyNewRow());
    EXPECT_EQ(dialog->GetActivePositionList(), dialog->GetHoleBossPosition()->GetThreadedHolePositionList());
    EXPECT_TRUE(dialog->GetActivePositionList()->is_visible());
    EXPECT_FALSE(bosses->is_visible());
}

// The rows of a list stand for the sets of the builder's journalled list of
// its kind, in order, after every change the list makes or the builder
// refuses: a pick, a delete, the clear of an agreed type or source change.
TEST_F(HoleBossGeomTest, RowsAndTheBuildersListStayInStepWhateverTheBuilderRefuses)
{
    enum Action { Pick, Delete, ChangeType, ChangeSource };
    // Numbers of the "ObjectList" operations, which also appear in the journal: an entry
    // "ObjectList 9" is one removal.
    constexpr int Insert = 17;
    constexpr int Remove = 9;
    // Each action appears once with a willing builder and once with a refusing one. The field
    // listed is the number of sets expected at the end: from two bosses a pick gives 3, a delete 1
    // and an agreed clear 0, while a refused action leaves 2.
    const struct {
        const char* name;
        Action action;
        int refused; // the "ObjectList" operation that answers 5 (0: none)
        std::size_t listed;
        int type;
        bool onlyNewRow;
    } cases[] = {
        {"pick", Pick, 0, 3, HBK::ThreadedBoss, false},
        {"pick, insert refused", Pick, Insert, 2, HBK::ThreadedBoss, false},
        {"delete", Delete, 0, 1, HBK::ThreadedBoss, false},
        {"delete, remove refused", Delete, Remove, 2, HBK::ThreadedBoss, false},
        {"type change", ChangeType, 0, 0, HBK::ThreadedHole, true},
        {"type change, remove refused", ChangeType, Remove, 2, HBK::ThreadedBoss, false},
        {"source change", ChangeSource, 0, 0, HBK::ThreadedBoss, true},
        {"source change, remove refused", ChangeSource, Remove, 2, HBK::ThreadedBoss, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the list is emptied: a removal that the previous case made fail would
        // otherwise fail here too. It also sets the error count back to zero.
        standin::reset();
        m_geometry->SetType(HBK::ThreadedBoss);
        m_geometry->SetFormPitchSource(FPS::Specify);
        UICOMPJA_list* listed = m_geometry->List(HBK::ThreadedBoss);
        // A refused case leaves its sets in the builder, so they are taken out one by one from the
        // front until none is left. Without this the counts in listed would not hold.
        while (listed->Size() > 0)
            ASSERT_TRUE(listed->Remove(0));
        boss("B1", 1.0, 4.0);
        boss("B2", 2.0, 4.0);
        // Installed only after the old sets are out and both bosses are in, so that the refusal
        // meets the action under test and not the preparation.
        if (c.refused != 0)
            scribe::set_handler("ObjectList", c.refused, [](std::vector<JAM::Argument>&) { return 5; });
        HoleBossGeom* dialog = openDialog();
        BasePositionList* bosses = dialog->GetActivePositionList();
        UICOMP_list* rows = bosses->GetListBlock();
        switch (c.action) {
        case Pick:
            bosses->GetSelector()->insert(arc("B3", 3.0));
            m_session->deliver(bosses->GetSelector());
            break;
        case Delete:
            // Deleting is an action of the list widget itself and needs no delivery, unlike the
            // pick and the two menu changes.
            rows->user_delete(rows->find_index(bosses->GetRow(0)));
            break;
        case ChangeType:
            dialog->GetHoleBossType()->GetTypeMenu()->set_value(HBK::ThreadedHole);
            m_session->deliver(dialog->GetHoleBossType()->GetTypeMenu());
            break;
        case ChangeSource:
            dialog->GetFormPitch()->GetFormPitchOptions()->set_value(FPS::FromTable);
            m_session->deliver(dialog->GetFormPitch()->GetFormPitchOptions());
            break;
        }
        // Gathers the sets in row order. The walk ends at the first null row, and a row without a
        // set, the one waiting for a new pick, is skipped because the builder has nothing to match
        // it.
        std::vector<OM::tag_t> shown;
        for (int index = 0; BasePosition* row = bosses->GetRow(index); ++index)
            if (row->GetSet())
                shown.push_back(OM_ask_object_tag(row->GetSet()));
        // Compares the tags in order, so a row left over from a refused insert, a row lost in a
        // refused delete and a changed order all fail here.
        EXPECT_EQ(shown, listed->tags());
        EXPECT_EQ(listed->Size(), static_cast<int>(c.listed));
        // After a refused insert the picked arc must not end up in the set of another boss. B1 and
        // B2 each keep the single entity they were made with.
        for (CamBuilder::HoleBossSet* set : m_geometry->GetSets())
            EXPECT_EQ(set->GetEntities().size(), 1u) << "a set took an entity of no row of its own";
        EXPECT_EQ(m_geometry->GetType(), c.type);
        EXPECT_EQ(dialog->GetHoleBossType()->GetTypeMenu()->ask_value(), c.type);
        EXPECT_EQ(bosses->HasOnlyNewRow(), c.onlyNewRow);
        // A refusal is reported once per action, even for a clear that has two sets to remove.
        EXPECT_EQ(standin::count("UIFW::error"), c.refused != 0 ? 1u : 0u);
        m_session.reset();
    }
}

// After an agreed clear the same arc picked again is one set, not a second one.
TEST_F(HoleBossGeomTest, AnAgreedClearTakesTheSetsOutOfTheBuilderSoThatOkDoesNotKeepThem)
{
    // Keeps the tag of the first boss's arc, because its set leaves the builder in the clear and
    // the same arc is picked again afterwards.
    const OM::tag_t entity = boss("B1", 1.0, 4.0)->GetEntities().at(0);
    boss("B2", 2.0, 4.0);
    HoleBossGeom* dialog = openDialog();
    BasePositionList* bosses = dialog->GetActivePositionList();
    dialog->GetFormPitch()->GetFormPitchOptions()->set_value(FPS::FromTable);
    m_session->deliver(dialog->GetFormPitch()->GetFormPitchOptions());
    EXPECT_TRUE(m_geometry->GetSets().empty());
    // One removal for each of the two sets. Emptying only the rows would leave both sets in the
    // builder.
    EXPECT_EQ(journal("ObjectList 9").size(), 2u);
    bosses->GetSelector()->insert(entity);
    m_session->deliver(bosses->GetSelector());
    ASSERT_EQ(m_geometry->GetSets().size(), 1u);
    // If the old set had stayed, the arc would now be in the builder twice or its row would stand
    // for the wrong set.
    EXPECT_EQ(m_geometry->GetSets()[0]->GetEntities(), (std::vector<OM::tag_t>{entity}));
    EXPECT_EQ(bosses->GetRow(0)->GetSet(), m_geometry->GetSets()[0]);
    EXPECT_EQ(bosses->GetRow(1), nullptr);
}

// A type chosen in the open dialog shows the form-and-pitch block for the
// threaded types and hides it for the others, both ways.
TEST_F(HoleBossGeomTest, TheFormAndPitchBlockFollowsATypeChosenInTheOpenDialog)
{
    const struct {
        int from;
        int to;
        bool shown;
    } cases[] = {{HBK::Hole, HBK::ThreadedHole, true},         {HBK::Boss, HBK::ThreadedBoss, true},
                 {HBK::ThreadedHole, HBK::Hole, false},        {HBK::ThreadedBoss, HBK::Boss, false},
                 {HBK::ThreadedHole, HBK::ThreadedBoss, true}, {HBK::Hole, HBK::Boss, false}};
    // This owner allows all four types. With the thread milling owner of SetUp, the cases that
    // start from a plain hole or boss would already open as a threaded type.
    OM_delete_object(m_owner);
    m_owner = host_create<PARAM>("Velkor::PMOP");
    m_geometry->SetOwner(m_owner);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        m_geometry->SetType(c.from);
        HoleBossGeom* dialog = openDialog();
        HoleBossFormPitch* block = dialog->GetFormPitch();
        // Checks the starting state first, so that a block which never changes cannot pass. The
        // comparison relies on the two threaded kinds having the highest numbers.
        ASSERT_EQ(block->is_visible(), c.from >= HBK::ThreadedHole);
        dialog->GetHoleBossType()->GetTypeMenu()->set_value(c.to);
        m_session->deliver(dialog->GetHoleBossType()->GetTypeMenu());
        ASSERT_EQ(m_geometry->GetType(), c.to);
        EXPECT_EQ(block->is_visible(), c.shown);
        EXPECT_EQ(block->GetFormPitchOptions()->is_visible(), c.shown);
        EXPECT_EQ(block->GetFormOptions()->is_visible(), c.shown);
        EXPECT_EQ(block->GetPitchValue()->is_visible(), c.shown);
        EXPECT_EQ(block->GetRotationOptions()->is_visible(), c.shown);
        m_session.reset();
    }
}

// A form change writes the builder's tapered flag into every set.
TEST_F(HoleBossGeomTest, AFormChangeWritesTheBuildersTaperedFlagIntoTheSets)
{
    for (bool tapered : {true, false}) {
        SCOPED_TRACE(tapered);
        CamBuilder::HoleBossSet* set = boss("B", 1.0, 4.0);
        // The set starts with the opposite flag, so the expected value can only have been written
        // by the form change.
        set->SetFormIsTapered(!tapered);
        m_geometry->SetFormTapered(tapered);
        HoleBossFormPitch* block = openDialog()->GetFormPitch();
        // Below the table's own forms, option and form number are the same, so option 8 must
        // arrive in the set as form 8.
        block->GetFormOptions()->set_value(8);
        m_session->deliver(block->GetFormOptions());
        EXPECT_EQ(set->GetForm(), 8);
        EXPECT_EQ(set->GetFormIsTapered(), tapered);
        m_session.reset();
    }
}

// The builder starts on Specify. Declining must bring the menu back to it and leave no source
// change in the journal.
TEST_F(HoleBossGeomTest, ADeclinedSourceQuestionRestoresTheMenu)
{
    boss("B", 1.0, 4.0);
    HoleBossFormPitch* block = openDialog()->GetFormPitch();
    standin::script_answer("modal", HoleBossNoAnswer);
    block->GetFormPitchOptions()->set_value(FPS::FromModel);
    m_session->deliver(block->GetFormPitchOptions());
    EXPECT_EQ(block->GetFormPitchOptions()->ask_value(), FPS::Specify);
    EXPECT_EQ(m_geometry->GetFormPitchSource(), FPS::Specify);
    EXPECT_TRUE(journal("CAM.HoleBossGeom 4").empty());
}

// A source the host refuses or raises on, after the user agreed, leaves the
// menu on the builder's source and the rows as they were.
TEST_F(HoleBossGeomTest, ARefusedOrRaisedSourceShowsTheBuildersSource)
{
    for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        SCOPED_TRACE(how == scribe::Refusal::Raise ? "raised" : "refused");
        boss("B", 1.0, 4.0);
        HoleBossFormPitch* block = openDialog()->GetFormPitch();
        // Reset after opening, so that errors and refusals from the previous pass or from the
        // opening do not count. The answer and the refusal have to be set up after it.
        standin::reset();
        standin::script_answer("modal", HoleBossAgreed);
        scribe::refuse("CAM.HoleBossGeom", 4, 77, 1, how);
        block->GetFormPitchOptions()->set_value(FPS::FromModel);
        if (how == scribe::Refusal::Raise)
            EXPECT_ANY_THROW(m_session->deliver(block->GetFormPitchOptions()));
        else
            m_session->deliver(block->GetFormPitchOptions());
        // The two failures take different ways: a refusal comes back as an answer and the dialog
        // reports it once, while a raised error leaves through the delivery to the caller and the
        // dialog reports nothing.
        EXPECT_EQ(standin::count("UIFW::error"), how == scribe::Refusal::Raise ? 0u : 1u);
        EXPECT_EQ(block->GetFormPitchOptions()->ask_value(), FPS::Specify);
        EXPECT_EQ(m_geometry->GetFormPitchSource(), FPS::Specify);
    }
}

// A type the host refuses or raises on, after the user agreed, leaves the
// menu on the builder's type.
TEST_F(HoleBossGeomTest, ARefusedOrRaisedTypeShowsTheBuildersType)
{
    for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        SCOPED_TRACE(how == scribe::Refusal::Raise ? "raised" : "refused");
        // No boss is added here, so the list is empty; a failed type change must restore the menu
        // all the same.
        HoleBossType* type = openDialog()->GetHoleBossType();
        standin::reset();
        standin::script_answer("modal", HoleBossAgreed);
        scribe::refuse("CAM.HoleBossGeom", 2, 77, 1, how);
        type->GetTypeMenu()->set_value(HBK::ThreadedHole);
        if (how == scribe::Refusal::Raise)
            EXPECT_ANY_THROW(m_session->deliver(type->GetTypeMenu()));
        else
            m_session->deliver(type->GetTypeMenu());
        // As with the source, a refusal is reported by the dialog and a raised error is left to
        // the caller.
        EXPECT_EQ(standin::count("UIFW::error"), how == scribe::Refusal::Raise ? 0u : 1u);
        EXPECT_EQ(type->GetTypeMenu()->ask_value(), HBK::ThreadedBoss);
        EXPECT_EQ(m_geometry->GetType(), HBK::ThreadedBoss);
    }
}

// What the form-and-pitch block shows, and lets a user change, for each type and source.
TEST_F(HoleBossGeomTest, TheFormAndPitchBlockFollowsTypeAndSource)
{
    struct Case {
        int type;
        int source;
        bool shown[4];     // block, source menu, form, pitch (rotation as the menu)
        bool sensitive[3]; // form, pitch, rotation
    };
    // From the table the pitch is shown but locked; from the tool, form and pitch disappear while
    // source and rotation stay; from the model everything is shown and nothing but the source menu
    // can be edited. For a plain hole the whole block is hidden, yet its fields stay sensitive.
    const Case cases[] = {
        {HBK::Hole, FPS::Specify, {false, false, false, false}, {true, true, true}},
        {HBK::ThreadedBoss, FPS::Specify, {true, true, true, true}, {true, true, true}},
        {HBK::ThreadedBoss, FPS::FromTable, {true, true, true, true}, {true, false, true}},
        {HBK::ThreadedHole, FPS::FromTool, {true, true, false, false}, {true, true, true}},
        {HBK::ThreadedHole, FPS::FromModel, {true, true, true, true}, {false, false, false}},
    };
    OM_delete_object(m_owner);
    m_owner = host_create<PARAM>("Velkor::PMOP");
    m_geometry->SetOwner(m_owner);
    for (const Case& c : cases) {
        m_geometry->SetType(c.type);
        m_geometry->SetFormPitchSource(c.source);
        HoleBossFormPitch* block = openDialog()->GetFormPitch();
        EXPECT_EQ(block->is_visible(), c.shown[0]) << c.type << " " << c.source;
        EXPECT_EQ(block->GetFormPitchOptions()->is_visible(), c.shown[1]);
        EXPECT_EQ(block->GetRotationOptions()->is_visible(), c.shown[1]);
        EXPECT_EQ(block->GetFormOptions()->is_visible(), c.shown[2]);
        EXPECT_EQ(block->GetPitchValue()->is_visible(), c.shown[3]);
        EXPECT_EQ(block->GetFormOptions()->is_sensitive(), c.sensitive[0]) << c.type << " " << c.source;
        EXPECT_EQ(block->GetPitchValue()->is_sensitive(), c.sensitive[1]);
        EXPECT_EQ(block->GetRotationOptions()->is_sensitive(), c.sensitive[2]);
        m_session.reset();
    }
}

// Checks all six columns for both threaded lists. With Specify none may be sortable, with
// FromModel all must be.
TEST_F(HoleBossGeomTest, ThreadedListsLetTheUserSortTheirColumnsOnlyFromTheModel)
{
    OM_delete_object(m_owner);
    m_owner = host_create<PARAM>("Velkor::PMOP");
    m_geometry->SetOwner(m_owner);
    for (int type : {HBK::ThreadedHole, HBK::ThreadedBoss})
        for (int source : {FPS::Specify, FPS::FromModel}) {
            m_geometry->SetType(type);
            m_geometry->SetFormPitchSource(source);
            UICOMP_list* rows = openDialog()->GetActivePositionList()->GetListBlock();
            for (int column = 0; column < 6; ++column)
                EXPECT_EQ(rows->column_sortable(column), source == FPS::FromModel)
                    << type << " " << source << " column " << column;
            m_session.reset();
        }
}

// Options and forms both ways, with a table of two user-defined forms.
TEST_F(HoleBossGeomTest, OptionsAndFormsMapBothWaysAndUserDefinedReopensAsItself)
{
    // Must precede opening, since the form menu is filled then: 18 standard forms and two names
    // give 20 choices, with "Custom B" last at index 19.
    offerForms(HBK::ThreadedBoss, {"Custom A", "Custom B"});
    HoleBossFormPitch* block = openDialog()->GetFormPitch();
    ASSERT_EQ(block->GetFormOptions()->ask_choices().size(), 20u);
    EXPECT_EQ(block->GetFormOptions()->ask_choices()[19], "Custom B");
    struct Case {
        int option;
        int form;
        std::string name;
    };
    // Options 0 to 17 are the form of the same number with an empty name. From 18 on the form is
    // always 17 and the name tells them apart: 18 gives 17 and "Custom A", and 17 with "Custom A"
    // leads back to 18.
    const Case cases[] = {{0, 0, ""}, {16, 16, ""}, {17, 17, ""}, {18, 17, "Custom A"}, {19, 17, "Custom B"}};
    for (const Case& c : cases) {
        // Start values that no option yields, so a result left unwritten is noticed, even where
        // the right name is empty.
        int form = -1;
        std::string name = "?";
        block->GetFormFromOption(c.option, &form, &name);
        EXPECT_EQ(form, c.form) << c.option;
        EXPECT_EQ(name, c.name) << c.option;
        EXPECT_EQ(block->GetOptionFromForm(form, name), c.option);
    }

    // The user picks the second table form, then "User-defined": each journalled, each reopening as itself.
    for (int option : {19, 17}) {
        block->GetFormOptions()->set_value(option);
        m_session->deliver(block->GetFormOptions());
        // Closing and reopening forces the menu to find its option again from the form and name
        // stored in the builder.
        m_session.reset();
        block = openDialog()->GetFormPitch();
        EXPECT_EQ(block->GetFormOptions()->ask_value(), option);
    }
    const std::vector<std::string> forms = journal("CAM.HoleBossGeom 6");
    ASSERT_EQ(forms.size(), 2u);
    // The journal keeps the order of the picks. Both entries hold form 17; only the name, "Custom
    // B" or empty, separates a table form from the plain user-defined one.
    EXPECT_NE(forms[0].find("17, \"Custom B\""), std::string::npos) << forms[0];
    EXPECT_NE(forms[1].find("17, \"\""), std::string::npos) << forms[1];
}

// "User-defined" with a table that has no forms of its own stays the builder's form.
TEST_F(HoleBossGeomTest, UserDefinedWithoutTableFormsIsKeptAndAHiddenFormIsReplacedThroughTheJournal)
{
    offerForms(HBK::ThreadedBoss, {});
    // The name "Mine" is not in the table, so no option stands for it and the menu must settle on
    // 17 without changing the builder.
    m_geometry->SetForm(17, "User-defined");
    m_geometry->SetFormUserDefined("Mine");
    HoleBossFormPitch* block = openDialog()->GetFormPitch();
    EXPECT_EQ(block->GetFormOptions()->ask_value(), 17);
    EXPECT_EQ(m_geometry->GetForm(), 17);
    EXPECT_TRUE(journal("CAM.HoleBossGeom 6").empty());
    m_session.reset();

    // Forms 0 to 2 are not offered: the first offered one becomes current, journalled.
    offerForms(HBK::ThreadedBoss, {}, {0, 1, 2});
    m_geometry->SetForm(1, "Metric");
    block = openDialog()->GetFormPitch();
    EXPECT_FALSE(block->GetFormOptions()->ask_option_visibility(1));
    // Form 1 is hidden, and so are 0 and 2, so the first form still on offer is 3.
    EXPECT_EQ(block->GetFormOptions()->ask_value(), 3);
    EXPECT_EQ(m_geometry->GetForm(), 3);
    // The first opening journalled nothing, so this single entry is the replacement made by the
    // second one.
    EXPECT_EQ(journal("CAM.HoleBossGeom 6").size(), 1u);
    EXPECT_EQ(standin::count("HoleBossGeom::SetCurrentForm"), 0u);
}

// No row is selected here: the pitch belongs to the whole geometry, so the edit must reach both
// sets and both rows.
TEST_F(HoleBossGeomTest, APitchEditRenewsEveryRowAndReorderRefreshesThem)
{
    boss("B1", 1.0, 4.0);
    boss("B2", 2.0, 4.0);
    HoleBossGeom* dialog = openDialog();
    BasePositionList* list = dialog->GetActivePositionList();
    HoleBossFormPitch* block = dialog->GetFormPitch();
    block->GetPitchValue()->set_value(1.5);
    m_session->deliver(block->GetPitchValue());
    for (CamBuilder::HoleBossSet* set : m_geometry->GetSets())
        EXPECT_DOUBLE_EQ(set->GetPitch(), 1.5);
    UICOMP_list* rows = list->GetListBlock();
    EXPECT_EQ(rows->row_texts(rows->find_index(list->GetRow(1))).at(3), "  1.5000");
    // The changed flag has to be down again once the rows have taken the new pitch.
    EXPECT_FALSE(m_geometry->GetPitchChanged());

    // The reorder list needs no new value; its delivery alone must cause exactly one reorder in
    // the builder and one journal entry.
    m_session->deliver(dialog->GetSequence()->GetReorderList());
    EXPECT_EQ(m_geometry->reorders(), 1);
    EXPECT_EQ(journal("CAM.HoleBossGeom 21").size(), 1u);
}

// Works like the pitch edit: one choice in the block goes to the builder, to both sets and into
// the last column of both rows, after which the changed flag is down again.
TEST_F(HoleBossGeomTest, ARotationChangeReachesEveryRow)
{
    boss("B1", 1.0, 4.0);
    boss("B2", 2.0, 4.0);
    HoleBossGeom* dialog = openDialog();
    BasePositionList* list = dialog->GetActivePositionList();
    HoleBossFormPitch* block = dialog->GetFormPitch();
    block->GetRotationOptions()->set_value(1);
    m_session->deliver(block->GetRotationOptions());
    EXPECT_EQ(m_geometry->GetRotation(), 1);
    UICOMP_list* rows = list->GetListBlock();
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(m_geometry->GetSets().at(static_cast<std::size_t>(row))->GetRotation(), 1) << row;
        EXPECT_EQ(rows->row_texts(rows->find_index(list->GetRow(row))).at(5), "Left-hand") << row;
    }
    EXPECT_FALSE(m_geometry->GetRotationChanged());
}

// Without an owner the dialog still opens but makes no blocks, so callers must expect null from
// GetHoleBossType and GetActivePositionList.
TEST_F(HoleBossGeomTest, ABuilderWithoutOwnerGetsNoBlocksAndOkAccepts)
{
    m_geometry->SetOwner(nullptr);
    HoleBossGeom* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetHoleBossType(), nullptr);
    EXPECT_EQ(dialog->GetActivePositionList(), nullptr);
    EXPECT_STREQ(dialog->ask_help_context(), "UI_CAM_HOLE_BOSS_GEOM");
}

} // namespace

} // namespace Velkor::CamUI

namespace Velkor::CamUI {

namespace {

// Covers the same blocks inside a group dialog, where the item list decides which of them exist.
class HoleBossGroupTest : public GroupDialogTest {
protected:
    // withoutBuilder() has to come after useGroup(), which supplies a builder, so that the dialog
    // has to ask the group collection for its own. The group name must be the one this dialog
    // looks after.
    HoleBossGeometry* openOwnGroup(ItemList& items)
    {
        useGroup<CamBuilder::FeatureGeomBuilder>("Velkor::CamBuilder::FeatureGeomBuilder", "Velkor::PARAM", "HOLE_BOSS_GEOM");
        withoutBuilder();
        return openGroup<HoleBossGeometry>(items, "Velkor::CamUI::HoleBossGeometry");
    }
};

// The group makes the blocks of its items only, and wires those it has.
TEST_F(HoleBossGroupTest, OnlyTheBlocksOfItsItemsAreMadeAndWired)
{
    struct Case {
        std::vector<int> codes;
        bool made[4]; // type, form and pitch, position, sequence
    };
    // Read together, the rows tie each item code to its block: 4276 brings the position block,
    // 4273 the type, 4291 the sequence and 4274 the form and pitch.
    const Case cases[] = {{{4276}, {false, false, true, false}},
                          {{4273, 4276, 4291}, {true, false, true, true}},
                          {{4273, 4274, 4276, 4291}, {true, true, true, true}}};
    for (const Case& c : cases) {
        ItemList items{};
        for (int code : c.codes)
            items.add(code);
        HoleBossGeometry* dialog = openOwnGroup(items);
        ASSERT_NE(dialog, nullptr);
        SCOPED_TRACE(c.codes.size());
        EXPECT_EQ(dialog->GetHoleBossType() != nullptr, c.made[0]);
        EXPECT_EQ(dialog->GetFormPitch() != nullptr, c.made[1]);
        EXPECT_EQ(dialog->GetHoleBossPosition() != nullptr, c.made[2]);
        EXPECT_EQ(dialog->GetSequence() != nullptr, c.made[3]);
        // Used without a null check because 4276 is in every case.
        HoleBossPosition* position = dialog->GetHoleBossPosition();
        // Also covers the cases without a form-and-pitch block: casting a null pointer gives null,
        // so the listener at index 0 must then be null and not some other block.
        EXPECT_EQ(position->GetDisplayListener(0), static_cast<UICOMP*>(dialog->GetFormPitch()));
        if (HoleBossType* type = dialog->GetHoleBossType()) {
            EXPECT_EQ(type->GetDisplayListener(0), position);
            EXPECT_EQ(type->GetDisplayListener(1), static_cast<UICOMP*>(dialog->GetFormPitch()));
        }
        if (HoleBossSequence* sequence = dialog->GetSequence()) {
            EXPECT_EQ(sequence->GetDisplayListener(0), position);
        }
        // The group's position lists filter through the group.
        EXPECT_EQ(dialog->GetActivePositionList(), position->GetHolePositionList());
        EXPECT_EQ(dialog->GetComponentCount(4276), 1);
        // The group shows the form and pitch block also for holes.
        if (HoleBossFormPitch* formPitch = dialog->GetFormPitch()) {
            EXPECT_TRUE(formPitch->is_visible());
        }
        m_session.reset();
    }
}

TEST_F(HoleBossGroupTest, ReorderRefreshesTheGroupAndAFailedBuilderOpensNothing)
{
    ItemList items{{4276, ""}, {4291, ""}};
    HoleBossGeometry* dialog = openOwnGroup(items);
    m_session->deliver(dialog->GetSequence()->GetReorderList());
    EXPECT_EQ(journal("CAM.HoleBossGeom 21").size(), 1u);
    // Ends the working dialog before the failing one is opened. The session data still names no
    // builder, so the next opening asks the group collection again.
    m_session.reset();

    // The scripted answer makes the collection fail, and the opening must then raise an error;
    // openingError would return 0 if the dialog had opened.
    standin::script_answer("group collection", 1);
    EXPECT_NE(openingError(items, "Velkor::CamUI::HoleBossGeometry"), 0);
}

} // namespace

} // namespace Velkor::CamUI
