// The geometry object editor on a stand-in new-style geometry: the set list
// kept in step with the geometry's sets, picks over several components split
// into sets, "Preselect", "Expand" and "Topology", events delivered as the
// host delivers them.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "artisan/GeometrySetBuilder.hxx"
#include "blocks/List.hxx"
#include "blocks/ScSelection.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_CustomData.hxx"
#include "geometry/CamUI_Geometry.hxx"
#include "geometry/CamUI_GeometryList.hxx"
#include "geometry/CamUI_GeometrySelection.hxx"
#include "geometry/CamUI_GeometrySet.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

// reported() looks for this text inside the arguments of logged UIFW::error calls, so the counts
// in the split tests depend on the editor's wording matching it exactly.
constexpr const char* SplitMessage =
    "Multiple geometry sets were created because sets can only contain geometry from one component.";

// Each test prepares m_geometry (sets, options, held entities) first and calls open() afterwards,
// because the expected rows and columns are those the editor makes from that state while it opens.
class GeometryEditorTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_geometry = host_create<CB::Geometry>("Velkor::CamBuilder::Geometry");
    }

    void TearDown() override
    {
        // The session was opened on m_geometry and its dialog works on it, so it has to go before
        // the geometry is deleted; the base fixture is torn down last.
        m_session.reset();
        OM_delete_object(m_geometry);
        HostTest::TearDown();
    }

    Geometry* open()
    {
        // The new session is built before the assignment drops an earlier one, so a test that
        // opens twice resets m_session first. The cast below is unchecked and relies on the class
        // name given here.
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::Geometry", m_geometry);
        return static_cast<Geometry*>(m_session->dialog());
    }

    // The sets of the rows, in the list's order.
    std::vector<CB::GeometrySet*> rowSets(Geometry* editor) const
    {
        std::vector<CB::GeometrySet*> sets;
        // A place that is null or holds something other than a GeometrySet is skipped, so the
        // result lines up with the geometry's sets and not necessarily with place numbers.
        for (UICOMP* place : editor->GetGeometryList()->ask_comps())
            if (auto* row = dynamic_cast<GeometrySet*>(place))
                sets.push_back(row->GetSetBuilder());
        return sets;
    }

    // Counts calls, not occurrences: a call whose arguments contain the text twice adds 1. The
    // count covers the whole log so far, so repeated checks in one test expect running totals or
    // take a difference.
    static int reported(const std::string& text)
    {
        int count = 0;
        for (const standin::LogEntry& call : standin::calls("UIFW::error"))
            count += call.args.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    CB::Geometry* m_geometry = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(GeometryEditorTest, OpensOnTheSetsWithTheirColumns)
{
    CB::GeometrySet* first = m_geometry->NewSet();
    m_geometry->NewSet();
    // With 901 held the first column is expected to read "1", where the empty set of
    // AGeometryWithoutSetsStartsWithANewRow reads "New". The item count is still expected as "0".
    m_geometry->HoldEntity(first, 901);
    Geometry* editor = open();
    GeometryList* list = editor->GetGeometryList();
    EXPECT_EQ(list->column_titles(), (std::vector<std::string>{"Set", "Number Of Items", "Custom Data"}));
    EXPECT_EQ(list->application_id(), "Geometry::geometryList");
    EXPECT_FALSE(list->column_sortable(0));
    EXPECT_EQ(list->reorder_observer(), static_cast<UI::Comp::IReorderObserver*>(editor));
    EXPECT_EQ(rowSets(editor), m_geometry->GetSets());
    EXPECT_EQ(list->row_texts(0), (std::vector<std::string>{"1", "0", "No"}));
    EXPECT_EQ(list->selected_index(), 0);
    EXPECT_EQ(list->column_width(1), 100);
    EXPECT_TRUE(editor->GetPreselect()->ask_visibility());
    EXPECT_FALSE(editor->GetTopology()->ask_visibility());
    EXPECT_TRUE(editor->GetCustomGwif()->IsForGwif());
    // Both pointers start as null so that a GetTypeName that leaves one unset fails the string
    // comparison instead of reading an indeterminate pointer.
    const char* name = nullptr;
    const char* picture = nullptr;
    editor->GetTypeName(&name, &picture);
    EXPECT_STREQ(name, "Geometry");
    EXPECT_STREQ(picture, "cam_new_geometry");
}

// The list shows the option widgets of the row the user clicked last; a
// ctrl-click or the program's selection moves the selection, not the
// options, and the custom-data block stays with the row whose options show.
TEST_F(GeometryEditorTest, TheCurrentSetIsTheRowWhoseOptionsShowNotTheSelectedOne)
{
    m_geometry->NewSet();
    m_geometry->NewSet();
    Geometry* editor = open();
    GeometryList* list = editor->GetGeometryList();
    auto* first = dynamic_cast<GeometrySet*>(list->ask_row(0));
    auto* second = dynamic_cast<GeometrySet*>(list->ask_row(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(list->GetDialogOwnerItem(), first) << "the opening showed the selected row's options";

    // A plain click moves selection and options together: after idle() the second row owns the
    // options, and the custom-data block is tied to that row's custom data.
    ASSERT_TRUE(list->user_select(1));
    m_session->idle();
    EXPECT_EQ(list->GetDialogOwnerItem(), second);
    EXPECT_EQ(editor->GetCustomGwif()->GetAssociatedComp(), second->GetCustomData());

    // Now the two part: row 0 becomes the selected component while row 1 keeps the options, and
    // GetCurrentSet() follows the options. Code that needs the selected row must therefore ask the
    // list, not GetCurrentSet().
    ASSERT_TRUE(list->user_also_select(0));
    m_session->idle();
    EXPECT_EQ(list->ask_selected_comp(), first);
    EXPECT_EQ(list->GetDialogOwnerItem(), second);
    EXPECT_EQ(editor->GetCurrentSet(), second);
    EXPECT_EQ(editor->GetCustomGwif()->GetAssociatedComp(), second->GetCustomData())
        << "the block went with the focus the ctrl-click gave, to the row whose options show";

    list->set_selected_comp(list->place_component(0), false);
    EXPECT_EQ(editor->GetCurrentSet(), second);
    // Deleting the row whose options show leaves the seed row current.
    ASSERT_TRUE(list->user_delete(1));
    m_session->idle();
    EXPECT_EQ(list->GetDialogOwnerItem(), nullptr);
    // GetCurrentSet() still returns a row when no row owns the options, although row 0 remains
    // listed. Callers must allow for a current set that is the seed and not one of the listed
    // rows.
    EXPECT_EQ(editor->GetCurrentSet(), dynamic_cast<GeometrySet*>(list->ask_seed()));
}

TEST_F(GeometryEditorTest, AGeometryWithoutSetsStartsWithANewRow)
{
    // Switched off before open(), so the list comes up with two columns and two texts per row,
    // against three in OpensOnTheSetsWithTheirColumns.
    m_geometry->GetOptions()->customDataColumn = false;
    Geometry* editor = open();
    GeometryList* list = editor->GetGeometryList();
    // The test never calls NewSet(), so the one set found here was made by the opening itself.
    ASSERT_EQ(m_geometry->GetSets().size(), 1U) << "\"CAM.Geometry\" 3 made the set";
    EXPECT_EQ(rowSets(editor), m_geometry->GetSets());
    EXPECT_EQ(list->ask_num_columns(), 2);
    EXPECT_EQ(list->row_texts(0), (std::vector<std::string>{"New", "0"}));
    EXPECT_FALSE(list->ask_add_button_sensitivity()) << "until the set holds something";
}

// The graphics-window block of a row with custom data is labelled as the
// row's first column reads.
TEST_F(GeometryEditorTest, TheBlockOfARowWithCustomDataShowsTheRowsNumberColumn)
{
    m_geometry->GetOptions()->validItems = 0x8000 | 0x2 | 0x8 | 0x10;
    m_geometry->GetOptions()->validStock = 0x1F;
    CB::GeometrySet* first = m_geometry->NewSet();
    CB::GeometrySet* second = m_geometry->NewSet();
    for (CB::GeometrySet* set : {first, second}) {
        // The set's own tag serves as a handy distinct entity, so no two sets hold the same one
        // and both rows show a number instead of "New".
        m_geometry->HoldEntity(set, OM_ask_object_tag(set));
        set->SetValidWords(0x8000 | 0x2 | 0x8 | 0x10, 0x1F);
    }
    // Only the second set gets a custom property, and its row is the one selected below.
    second->SetProperty("custom_tolerance", true);
    Geometry* editor = open();
    GeometryList* list = editor->GetGeometryList();
    ASSERT_TRUE(list->user_select(1));
    m_session->idle();
    ASSERT_EQ(editor->GetCustomGwif()->GetAssociatedComp(), static_cast<GeometrySet*>(list->ask_row(1))->GetCustomData());
    EXPECT_EQ(list->row_texts(1)[0], "2");
    // The second set sits at index 1 and is numbered from 1, so column and label both read "2".
    // The count that follows shows that the list's item text was asked for at least once.
    EXPECT_STREQ(editor->GetCustomGwif()->GetSetNumber()->ask_label(), "2");
    EXPECT_TRUE(standin::count("UICOMP_list::GetItemText") > 0);
}

TEST_F(GeometryEditorTest, RebuildingFollowsSetsThatCameAndWent)
{
    CB::GeometrySet* first = m_geometry->NewSet();
    CB::GeometrySet* second = m_geometry->NewSet();
    CB::GeometrySet* third = m_geometry->NewSet();
    for (CB::GeometrySet* set : {first, second, third})
        m_geometry->HoldEntity(set, OM_ask_object_tag(set));
    Geometry* editor = open();
    GeometryList* list = editor->GetGeometryList();
    list->set_selected_comp(list->place_component(1), false);
    // From here the geometry changes without the list being told. The sets go from first, second,
    // third to first, third, added, and RebuildSetList() has to bring the rows into the same
    // order.
    m_geometry->DeleteSet(second);
    CB::GeometrySet* added = m_geometry->InsertSet(third);
    // Without a held entity the new row would read "New", and the check for "3" below would fail.
    m_geometry->HoldEntity(added, 902);
    editor->RebuildSetList();
    EXPECT_EQ(rowSets(editor), (std::vector<CB::GeometrySet*>{first, third, added}));
    ASSERT_EQ(list->ask_row_count(), 3);
    // row_texts() takes a list index, while ask_comps() gives components in order. find_index()
    // converts between them, since a removed row may leave an empty place that shifts the two
    // apart.
    EXPECT_EQ(list->row_texts(list->find_index(list->ask_comps()[2]))[0], "3");
    // Place 1 was selected and held second; with second gone, third has moved up and takes over
    // the selection.
    EXPECT_EQ(static_cast<GeometrySet*>(list->ask_selected_comp())->GetSetBuilder(), third)
        << "the row now at the selected place";
}

TEST_F(GeometryEditorTest, DeletingARowTakesItsSetAndCollector)
{
    m_geometry->NewSet();
    CB::GeometrySet* second = m_geometry->NewSet();
    Geometry* editor = open();
    GeometryList* list = editor->GetGeometryList();
    ASSERT_TRUE(list->user_delete(1));
    // IndexOf() gives -1 for a set the geometry no longer has, so the row's deletion reached the
    // geometry and not just the list.
    EXPECT_EQ(m_geometry->IndexOf(second), -1);
    EXPECT_EQ(m_geometry->GetSets().size(), 1U);
}

class GeometryEditorPickTest : public GeometryEditorTest {
protected:
    void SetUp() override
    {
        // The base SetUp comes first because it creates m_geometry, to which the two sets are
        // added below.
        GeometryEditorTest::SetUp();
        const OM::tag_t a = blocks::make_component("A");
        const OM::tag_t b = blocks::make_component("B");
        const OM::tag_t c = blocks::make_component("C");
        const OM::tag_t prototype = blocks::make_component("prototype");
        const OM::tag_t top = blocks::make_part_entity("top", 70, prototype);
        // The three occurrences share one prototype entity and differ only in their component, so
        // a split of them can only come from the component.
        m_topA = blocks::make_entity_occurrence("top in A", top, a);
        m_topB = blocks::make_entity_occurrence("top in B", top, b);
        m_topC = blocks::make_entity_occurrence("top in C", top, c);
        // Two empty sets: the tests pick in the row of the first and use the second as a bystander
        // or as the set that already holds the entity.
        m_geometry->NewSet();
        m_geometry->NewSet();
    }

    GeometrySet* firstRow(Geometry* editor) const
    {
        return static_cast<GeometrySet*>(editor->GetGeometryList()->ask_row(0));
    }

    OM::tag_t m_topA = 0;
    OM::tag_t m_topB = 0;
    OM::tag_t m_topC = 0;
};

// The sets made join the row picked in, selected and highlighted together.
TEST_F(GeometryEditorPickTest, ARectangleOverComponentsMakesASetEachAndSaysSoOnce)
{
    Geometry* editor = open();
    // A copy, taken before the pick, so that the sets made by the split can be told from the two
    // that were there.
    const std::vector<CB::GeometrySet*> before = m_geometry->GetSets();
    CB::GeometrySet* picked = before[0];
    // Three components need three sets. The set picked in keeps one component and two new sets
    // take the others, so 2 sets become 4.
    ASSERT_TRUE(firstRow(editor)->GetSelection()->user_gesture_pick(2, {m_topA, m_topB, m_topC}));
    ASSERT_EQ(m_geometry->GetSets().size(), 4U);
    EXPECT_EQ(m_geometry->IndexOf(picked), 0);
    EXPECT_EQ(rowSets(editor), m_geometry->GetSets());
    EXPECT_EQ(reported(SplitMessage), 1);
    EXPECT_EQ(firstRow(editor)->GetPendingEntities(), nullptr);
    // New sets are found by their absence from the copy, wherever they were inserted. The row
    // picked in plus two new ones gives 3; the untouched second set must stay out.
    std::set<CB::GeometrySet*> expected{picked};
    for (CB::GeometrySet* set : m_geometry->GetSets())
        if (std::find(before.begin(), before.end(), set) == before.end())
            expected.insert(set);
    ASSERT_EQ(expected.size(), 3U);
    std::set<CB::GeometrySet*> selected;
    for (UICOMP* row : editor->GetGeometryList()->ask_selected_rows())
        selected.insert(static_cast<GeometrySet*>(row)->GetSetBuilder());
    EXPECT_EQ(selected, expected) << "the row picked in and both new rows";
    for (UICOMP* place : editor->GetGeometryList()->ask_comps()) {
        auto* row = static_cast<GeometrySet*>(place);
        // Checked over all rows, so the bystander set's row must be without the highlight just as
        // the three expected rows must have it.
        EXPECT_EQ(row->GetSelection()->secondary_visibility(), expected.count(row->GetSetBuilder()) == 1)
            << "set " << m_geometry->IndexOf(row->GetSetBuilder());
    }
}

// A pick of an entity another set holds selects that set's row, for the row
// the list names as picked in; without one nothing is switched.
TEST_F(GeometryEditorPickTest, AnEntityOfAnotherSetSelectsItsRowOnlyWhenTheListNamesTheRow)
{
    Geometry* editor = open();
    GeometryList* list = editor->GetGeometryList();
    CB::GeometrySet* second = m_geometry->GetSets()[1];
    GeometrySelection* selection = firstRow(editor)->GetSelection();
    // The set holds the id computed from the prototype and the occurrence context, not the
    // occurrence's own tag. That is how the pick of m_topA below is recognised as belonging to the
    // second set.
    m_geometry->HoldEntity(second, CB::GEOMETRY__AskStoredEntityId(OCC_ask_prototype(m_topA),
                                                                   selection->GetOccurrenceContext(m_topA)));
    ASSERT_TRUE(selection->user_gesture_pick(1, {m_topA}));
    EXPECT_EQ(static_cast<GeometrySet*>(list->ask_selected_comp())->GetSetBuilder(), second);
    EXPECT_EQ(selection->GetSwitchedSet(), nullptr);

    // The list's own event names no row: the current set's switch is left alone.
    list->set_selected_comp(firstRow(editor), false);
    ASSERT_EQ(editor->GetCurrentSet(), firstRow(editor));
    // Switched set and update type are set by hand to the state of a pick in another set's entity,
    // then the event is delivered for the list itself, not for a row.
    selection->SetSwitchedSet(second);
    firstRow(editor)->SetUpdateType(GeometrySet::OtherSetPicked);
    m_session->deliver(list);
    EXPECT_EQ(list->ask_selected_comp(), firstRow(editor));
    EXPECT_EQ(list->ask_selected_rows().size(), 1U);
    EXPECT_EQ(selection->GetSwitchedSet(), second);
    // The pending update type is used up even though no switch took place, while the switched set
    // stays as it was.
    EXPECT_EQ(firstRow(editor)->GetUpdateType(), GeometrySet::NothingPending);
}

TEST_F(GeometryEditorPickTest, AComponentThatGetsNoSetIsReported)
{
    Geometry* editor = open();
    // A scripted 0 makes one creation of a set fail and must be in place before the pick. The
    // first creation uses it and the next succeeds, so 2 sets become 3.
    standin::script_answer("set from entities", 0);
    ASSERT_TRUE(firstRow(editor)->GetSelection()->user_gesture_pick(2, {m_topA, m_topB, m_topC}));
    EXPECT_EQ(m_geometry->GetSets().size(), 3U) << "C's set was made";
    EXPECT_EQ(reported("could not be made into a set"), 1);
    EXPECT_EQ(reported(SplitMessage), 1);
    standin::script_answer("set from entities", 0);
    standin::script_answer("set from entities", 0);
    ASSERT_TRUE(firstRow(editor)->GetSelection()->user_gesture_pick(2, {m_topA, m_topB, m_topC}));
    // The log still holds the first report, so 2 means just one more, although both creations
    // failed this time.
    EXPECT_EQ(reported("could not be made into a set"), 2);
    EXPECT_EQ(reported(SplitMessage), 1) << "no set, no message of sets";
}

// The new row of a geometry without sets: "Add" offers another only once its set holds something.
TEST_F(GeometryEditorTest, AddTurnsSensitiveOnceTheNewSetHoldsSomething)
{
    const OM::tag_t component = blocks::make_component("A");
    const OM::tag_t top = blocks::make_part_entity("top", 70, blocks::make_component("prototype"));
    const OM::tag_t picked = blocks::make_entity_occurrence("top in A", top, component);
    Geometry* editor = open();
    GeometryList* list = editor->GetGeometryList();
    ASSERT_FALSE(list->ask_add_button_sensitivity());
    auto* row = static_cast<GeometrySet*>(list->ask_row(0));
    // The row was made by the opening, as the geometry had no sets. The pick makes its set
    // non-empty, which turns both the row's okay() and the Add button.
    ASSERT_TRUE(row->GetSelection()->user_pick_object(picked));
    EXPECT_TRUE(row->okay());
    EXPECT_TRUE(list->ask_add_button_sensitivity());
}

TEST_F(GeometryEditorTest, PreselectRebuildsOnlyOnZeroAndReportsItsOwnCodes)
{
    struct Case {
        int code;
        bool rebuilt;
        bool reported;
    };
    // The geometry is shared by all passes and gains a set in each, so the checks compare with the
    // count taken just before the event and not with fixed numbers.
    for (const Case& expected : {Case{0, true, false}, Case{3776601, false, true}, Case{3776603, false, true},
                                 Case{3776600, false, false}, Case{3776604, false, false}, Case{1, false, false}}) {
        SCOPED_TRACE(expected.code);
        m_geometry->NewSet();
        Geometry* editor = open();
        const std::size_t before = m_geometry->GetSets().size();
        // The code is matched as a substring, so "1" also matches the earlier report of 3776601.
        // Only the difference from this count tells what the current pass reported.
        const int reportsBefore = reported(std::to_string(expected.code));
        standin::script_answer("preselect", expected.code);
        m_session->deliver(editor->GetPreselect());
        EXPECT_EQ(m_geometry->GetSets().size(), before + (expected.rebuilt ? 1U : 0U));
        EXPECT_EQ(rowSets(editor), m_geometry->GetSets()) << "the list follows the geometry";
        EXPECT_EQ(reported(std::to_string(expected.code)) - reportsBefore, expected.reported ? 1 : 0);
        // Closes this pass's session before the next pass adds a set and opens a new one on the
        // same geometry.
        m_session.reset();
    }
}

TEST_F(GeometryEditorTest, ExpandSplitsTheSelectedSet)
{
    CB::GeometrySet* set = m_geometry->NewSet();
    m_geometry->HoldEntity(set, 911);
    m_geometry->HoldEntity(set, 912);
    Geometry* editor = open();
    // No row is selected by hand: opening selects row 0, which is this set. Its two entities, 911
    // and 912, end up in two sets.
    ASSERT_TRUE(frameset::user_chooses_popup_entry(editor, "Expand"));
    ASSERT_EQ(m_geometry->GetSets().size(), 2U);
    EXPECT_EQ(rowSets(editor), m_geometry->GetSets());
}

TEST_F(GeometryEditorTest, TopologyOpensItsDialogWhenOffered)
{
    m_geometry->NewSet();
    // The button is hidden by default, as the opening test shows, so the option must be set before
    // open().
    m_geometry->GetOptions()->topology = true;
    Geometry* editor = open();
    ASSERT_TRUE(editor->GetTopology()->ask_visibility());
    m_session->deliver(editor->GetTopology());
    // An assertion that stops the test, because back() on an empty list of calls in the next line
    // would be undefined behaviour.
    ASSERT_FALSE(standin::calls("UIFW_edit_command").empty());
    EXPECT_NE(standin::calls("UIFW_edit_command").back().args.find("Velkor::CamUI::Topology"), std::string::npos);
}

} // namespace

} // namespace Velkor::CamUI
