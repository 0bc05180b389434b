// The selection of a geometry set: picks screened per assembly component,
// parked for new sets, switched to another set, and directly stored entities.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "Probes.hxx"
#include "artisan/GeometrySetBuilder.hxx"
#include "blocks/ScSelection.hxx"
#include "frameset/Session.hxx"
#include "geometry/CamUI_GeometrySelection.hxx"
#include "geometry/CamUI_GeometrySet.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;
using Velkor::OM::tag_t;
using Triples = std::vector<std::pair<int, int>>;

// Type number given to the fixture's part faces; tests that need another type write its number at
// the call, such as 15 or 111.
constexpr int FaceType = 70;

// Three prototype faces are seen through four occurrences: P in both A and B, Q in A alone, R in B
// alone. P lets a test reach one prototype by two components, while R gives a pick from B whose
// prototype has no occurrence in A. No row is open after SetUp, so a test can still change the set
// or the options before it calls openRow.
class GeometrySelectionTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_geometry = host_create<CB::Geometry>("Velkor::CamBuilder::Geometry");
        m_set = m_geometry->NewSet();
        m_componentA = blocks::make_component("A");
        m_componentB = blocks::make_component("B");
        const tag_t prototypePart = blocks::make_component("prototype");
        m_faceP = blocks::make_part_entity("P", FaceType, prototypePart);
        m_faceQ = blocks::make_part_entity("Q", FaceType, prototypePart);
        m_faceR = blocks::make_part_entity("R", FaceType, prototypePart);
        // An occurrence needs both its prototype and its component, so these four come after the
        // faces and the components. The two occurrences of P share m_faceP and differ by
        // component.
        m_pInA = blocks::make_entity_occurrence("P in A", m_faceP, m_componentA);
        m_qInA = blocks::make_entity_occurrence("Q in A", m_faceQ, m_componentA);
        m_pInB = blocks::make_entity_occurrence("P in B", m_faceP, m_componentB);
        m_rInB = blocks::make_entity_occurrence("R in B", m_faceR, m_componentB);
    }

    // The session goes first because its row was opened on a set of this geometry; deleting the
    // geometry earlier would leave the open row on a deleted set. The host's own teardown comes
    // last.
    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_geometry);
        HostTest::TearDown();
    }

    // The new session is built before the assignment drops the old one, so two rows would be open
    // for a moment if a session were still held. Loops that open a row per case therefore reset
    // m_session at the end of the pass. The returned row belongs to the current session and has to
    // be fetched again after a reopen.
    GeometrySet* openRow(CB::GeometrySet* set)
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::GeometrySet", set);
        return static_cast<GeometrySet*>(m_session->dialog());
    }

    // Without a collector the answer is an empty list, the same as for a collector with no
    // members.
    std::vector<tag_t> collected(GeometrySelection* selection) const
    {
        return selection->ask_sc() ? selection->ask_sc()->members() : std::vector<tag_t>{};
    }

    // Gives an empty list both when nothing is pending and when the component has no entry; the
    // count check keeps at() from throwing for a missing component.
    std::vector<tag_t> pendingFor(GeometrySelection* selection, tag_t component) const
    {
        PendingEntities* pending = selection->GetPendingEntities();
        if (!pending || !pending->count(component))
            return {};
        return pending->at(component);
    }

    // Computes the id under which an occurrence is stored, from its prototype and the context the
    // selection gives for it. Pending lists and HoldEntity work with this id and not with the
    // occurrence's tag, so expectations about them go through here, while collected() is compared
    // with plain occurrence tags.
    tag_t storedId(GeometrySelection* selection, tag_t occurrence) const
    {
        return CB::GEOMETRY__AskStoredEntityId(OCC_ask_prototype(occurrence),
                                               selection->GetOccurrenceContext(occurrence));
    }

    CB::Geometry* m_geometry = nullptr;
    CB::GeometrySet* m_set = nullptr;
    tag_t m_componentA = 0, m_componentB = 0;
    tag_t m_faceP = 0, m_faceQ = 0, m_faceR = 0;
    tag_t m_pInA = 0, m_qInA = 0, m_pInB = 0, m_rInB = 0;
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(GeometrySelectionTest, TheSelectionBindsToTheSetsCollector)
{
    GeometrySet* row = openRow(m_set);
    GeometrySelection* selection = row->GetSelection();
    ASSERT_NE(selection->ask_sc(), nullptr);
    // Pointers are compared: the selection has to work on the set's own list, not on one with
    // equal contents.
    EXPECT_EQ(selection->GetSelectObjectList(), m_set->GetSelection());
    EXPECT_EQ(selection->ask_selection_list_object(), m_set->GetSelection());
    // Tests the one bit; other bits of the mask may be set or not.
    EXPECT_TRUE(selection->mask() & 0x20);
    EXPECT_FALSE(selection->auto_progress());
    EXPECT_TRUE(selection->GetInferInterpartSCSelection());
    EXPECT_EQ(selection->scope(), 3);
    EXPECT_EQ(selection->update_option(), 2);
}

TEST_F(GeometrySelectionTest, OnePrototypeThroughASecondOccurrenceIsParkedForItsComponent)
{
    GeometrySelection* selection = openRow(m_set)->GetSelection();
    ASSERT_TRUE(selection->user_gesture_pick(1, {m_pInA}));
    EXPECT_EQ(collected(selection), std::vector<tag_t>{m_pInA});
    // The first pick fixes the component of the set to A, and the pick through B below is measured
    // against it.
    EXPECT_EQ(selection->GetPartComponent(), m_componentA);
    // The gesture itself succeeds although nothing is added: the collector still holds P in A, and
    // P in B waits under component B by its stored id. It is not highlighted, so the screen does
    // not show it as selected.
    ASSERT_TRUE(selection->user_gesture_pick(1, {m_pInB}));
    EXPECT_EQ(collected(selection), std::vector<tag_t>{m_pInA}) << "the set keeps one occurrence of P";
    EXPECT_EQ(pendingFor(selection, m_componentB), std::vector<tag_t>{storedId(selection, m_pInB)});
    EXPECT_FALSE(blocks::is_highlighted(m_pInB));
    EXPECT_TRUE(selection->HasPendingEntities());
}

// Taken up again, the selection shows what its collector holds: the list of
// its picks is freed and made anew from the collector.
TEST_F(GeometrySelectionTest, AHijackShowsTheCollectorsPicksAgain)
{
    GeometrySelection* selection = openRow(m_set)->GetSelection();
    ASSERT_TRUE(selection->user_gesture_pick(2, {m_pInA, m_qInA}));
    ASSERT_EQ(collected(selection), (std::vector<tag_t>{m_pInA, m_qInA}));
    // The interaction's list went astray of the collector.
    selection->ask_selection_list().clear();
    // The list now holds R in B alone while the collector still holds P and Q in A, so the two
    // share no entry and the expected list below can come from the collector alone.
    selection->ask_selection_list().push_back(SEL_object_s{m_rInB});
    // Remembers the length of the log so that calls made while opening the row and picking are
    // left out of the steps.
    const std::size_t from = standin::log().size();
    selection->on_hijack();
    std::vector<tag_t> shown;
    for (const SEL_object_s& object : selection->ask_selection_list())
        shown.push_back(object.tag);
    EXPECT_EQ(shown, (std::vector<tag_t>{m_pInA, m_qInA}));
    std::vector<std::string> steps;
    // Keeps the three named calls in the order they were logged. Other calls may lie between them,
    // but a repeated, missing or reordered one of the three fails the comparison: the collector is
    // asked first, the old list is freed next, and the new list is made last.
    for (std::size_t at = from; at < standin::log().size(); ++at)
        for (const char* step : {"UICOMP_sc_selection::GetCollectorList", "SEL_free_list_quietly",
                                 "UICOMP_sc_selection::create_sel_list_from_collector"})
            if (standin::log()[at].call == step)
                steps.push_back(step);
    EXPECT_EQ(steps, (std::vector<std::string>{"UICOMP_sc_selection::GetCollectorList", "SEL_free_list_quietly",
                                               "UICOMP_sc_selection::create_sel_list_from_collector"}));
}

TEST_F(GeometrySelectionTest, ARectangleOverTwoComponentsKeepsTheSetsComponentAndParksTheRest)
{
    GeometrySet* row = openRow(m_set);
    GeometrySelection* selection = row->GetSelection();
    // R lies between the two faces of A, so this also shows that screening drops it from the
    // middle and keeps P and Q in their order. R's prototype is not in the set, hence it is parked
    // for its component and not as a duplicate of something already held.
    ASSERT_TRUE(selection->user_gesture_pick(2, {m_pInA, m_rInB, m_qInA}));
    EXPECT_EQ(collected(selection), (std::vector<tag_t>{m_pInA, m_qInA}));
    EXPECT_EQ(pendingFor(selection, m_componentB), std::vector<tag_t>{storedId(selection, m_rInB)});
    EXPECT_EQ(row->GetUpdateType(), GeometrySet::SelectionChanged);
    // The row passes on the pending entities of its selection: there is a map while something is
    // parked, and null once the selection has cleared it.
    EXPECT_NE(row->GetPendingEntities(), nullptr);
    selection->ClearPendingEntities();
    EXPECT_FALSE(selection->HasPendingEntities());
    EXPECT_EQ(row->GetPendingEntities(), nullptr);
}

TEST_F(GeometrySelectionTest, AnEntityOfAnotherSetSwitchesToThatSetAndIsNotAdded)
{
    CB::GeometrySet* other = m_geometry->NewSet();
    GeometrySelection* selection = openRow(m_set)->GetSelection();
    // The other set has to hold Q before the pick, under its stored id. That id is asked from the
    // selection, which is why the row is opened first.
    m_geometry->HoldEntity(other, storedId(selection, m_qInA));
    auto* row = static_cast<GeometrySet*>(m_session->dialog());
    ASSERT_TRUE(selection->user_gesture_pick(1, {m_qInA}));
    EXPECT_EQ(selection->GetSwitchedSet(), other);
    // The pick is missing from both the collector and the interaction's list; the row's update
    // type and GetSwitchedSet carry the result instead.
    EXPECT_TRUE(collected(selection).empty());
    EXPECT_TRUE(selection->ask_selection_list().empty());
    EXPECT_EQ(row->GetUpdateType(), GeometrySet::OtherSetPicked);
    // P in A is held by no set, so this gesture is an ordinary pick and the switched set from the
    // gesture before must be gone.
    ASSERT_TRUE(selection->user_gesture_pick(1, {m_pInA}));
    EXPECT_EQ(selection->GetSwitchedSet(), nullptr) << "every gesture clears it";
}

TEST_F(GeometrySelectionTest, AnEntityOfTypeFifteenIsStoredDirectly)
{
    // Turned off before the row is opened, so that the pick goes to the set's own list. There the
    // entity is found by its tag, not by a stored id.
    m_set->UseCollector(false);
    const tag_t point = blocks::make_part_entity("point", 15, m_componentA);
    GeometrySet* row = openRow(m_set);
    GeometrySelection* selection = row->GetSelection();
    ASSERT_TRUE(selection->user_gesture_pick(1, {point}));
    EXPECT_TRUE(m_set->GetSelection()->contains(point));
    EXPECT_TRUE(row->HoldsNonCollectorEntities());
    EXPECT_EQ(standin::count("UIFW::error"), 0u);
}

// A directly picked entity the set cannot store is taken out of the
// selection and the user is told, instead of showing a pick that is not there.
TEST_F(GeometrySelectionTest, ADirectPickThatCannotBeStoredIsUnselectedAndReported)
{
    m_set->UseCollector(false);
    const tag_t sheet = blocks::make_part_entity("sheet", 111, m_componentA);
    GeometrySelection* selection = openRow(m_set)->GetSelection();
    // The result of the gesture is not asserted; what counts is the state afterwards, in the set,
    // in the interaction's list and in the highlighting.
    selection->user_gesture_pick(1, {sheet});
    EXPECT_FALSE(m_set->GetSelection()->contains(sheet));
    EXPECT_TRUE(selection->ask_selection_list().empty()) << "the pick is not left selected";
    EXPECT_FALSE(blocks::is_highlighted(sheet));
    ASSERT_EQ(standin::count("UIFW::error"), 1u);
    EXPECT_NE(shown_error(standin::calls("UIFW::error").back()).find("cannot be stored"), std::string::npos);
    const auto notes = standin::calls("ERROR_note");
    // The message to the user says "cannot", the note in the log "can not", so each is searched
    // with its own spelling. A note may carry the text in its arguments or in its result, and
    // exactly one note must match.
    EXPECT_EQ(std::count_if(notes.begin(), notes.end(),
                            [](const standin::LogEntry& note) {
                                return note.args.find("can not be stored") != std::string::npos ||
                                       note.result.find("can not be stored") != std::string::npos;
                            }),
              1);
}

TEST_F(GeometrySelectionTest, ASetHoldingADirectEntityRefusesFurtherDirectEntities)
{
    m_set->UseCollector(false);
    const tag_t first = blocks::make_feature_record("pocket", false, m_componentA);
    const tag_t second = blocks::make_feature_record("slot", false, m_componentA);
    m_geometry->GetOptions()->features = 1;
    GeometrySet* row = openRow(m_set);
    // FilterEntity answers through the pointer. Starting from true means that a false can only
    // have been written by the filter, so the flag is set again before the second record.
    bool accept = true;
    row->FilterEntity(first, &accept);
    EXPECT_TRUE(accept) << "an empty set takes a feature record the feature word allows";
    // Put into the set directly and not by a pick. From here on the set is not empty, and the slot
    // is refused although the feature word would allow it just as it did the pocket.
    m_set->GetSelection()->add(first);
    accept = true;
    row->FilterEntity(second, &accept);
    EXPECT_FALSE(accept);
    row->ConfigureSelection(m_geometry, true);
    EXPECT_TRUE(row->GetSelection()->ask_filter()->types.empty());
    EXPECT_FALSE(row->GetSelection()->ask_filter()->allFaces) << "every type is disabled";
}

TEST_F(GeometrySelectionTest, FeatureRecordsFollowTheFeatureWord)
{
    struct Case {
        bool region;
        int features;
        bool accepted;
    };
    // Word 1 lets in records that are not regions and word 4 those that are; the crossed pairs are
    // refused. For example a region record with word 1 leaves accept at false.
    for (const Case& c : {Case{false, 1, true}, Case{false, 4, false}, Case{true, 4, true}, Case{true, 1, false}}) {
        m_geometry->GetOptions()->features = c.features;
        const tag_t record = blocks::make_feature_record("record", c.region, m_componentA);
        GeometrySet* row = openRow(m_set);
        bool accept = true;
        row->FilterEntity(record, &accept);
        EXPECT_EQ(accept, c.accepted) << c.region << " " << c.features;
        m_session.reset();
    }
}

// ---- selection rules and filters -----------------------------------------------------------

TEST_F(GeometrySelectionTest, TheFilterOfAnEmptySetFollowsItsSettingsType)
{
    struct Case {
        int type;
        bool faces, wires, edges;
        std::vector<int> types;
        std::vector<std::pair<int, int>> triples;
        int features;
    };
    // One row for each settings type from 1 to 13, each expecting what is named and nothing else.
    // Type 1 turns on wires alone, type 6 gives the single triple (70, 36), type 12 sets the
    // feature value 73 with no types or triples, and type 13 leaves the filter empty. Types 6 and
    // 9 share one result.
    const Case cases[] = {
        {1, false, true, false, {}, {}, 0},     {2, false, false, false, {134}, {}, 0},
        {3, false, false, true, {}, {}, 0},     {4, true, false, false, {}, {}, 0},
        {5, false, false, false, {}, {{205, 40}}, 0}, {6, false, false, false, {}, {{70, 36}}, 0},
        {7, false, false, false, {}, {{70, 35}}, 0},  {8, false, false, false, {139}, {}, 0},
        {9, false, false, false, {}, {{70, 36}}, 0},  {10, false, false, false, {15}, {}, 0},
        {11, false, false, false, {111}, {}, 0}, {12, false, false, false, {}, {}, 73},
        {13, false, false, false, {}, {}, 0},
    };
    for (const Case& c : cases) {
        m_set->SetSettings({c.type, 0, false, false, false});
        GeometrySet* row = openRow(m_set);
        // Called after the settings are in place; the result is read from the initial filter, not
        // from the maximum filter that ConfigureSelection fills in the tests below.
        row->InitializeSelectionFilter();
        const ::SEL_filter_s& filter = row->GetSelection()->init_filter();
        EXPECT_EQ(filter.allFaces, c.faces) << c.type;
        EXPECT_EQ(filter.allWires, c.wires) << c.type;
        EXPECT_EQ(filter.allEdges, c.edges) << c.type;
        EXPECT_EQ(std::vector<int>(filter.types.begin(), filter.types.end()), c.types) << c.type;
        EXPECT_EQ(Triples(filter.triples.begin(), filter.triples.end()), c.triples) << c.type;
        EXPECT_EQ(filter.solidFeatures, c.features) << c.type;
        m_session.reset();
    }
}

TEST_F(GeometrySelectionTest, TheFilterOfAFilledSetFollowsWhatItHolds)
{
    struct Case {
        int suggested;
        bool faces, wires;
        std::vector<std::pair<int, int>> triples;
    };
    // The set holds a face in all three cases, so the differences come from the collector's
    // suggested type: 2 gives faces and wires, 3 replaces faces by the triple (70, 36), and 0
    // gives faces alone.
    for (const Case& c : {Case{2, true, true, {}}, Case{3, false, false, {{70, 36}}}, Case{0, true, false, {}}}) {
        GeometrySet* row = openRow(m_set);
        row->GetSelection()->user_gesture_pick(1, {m_pInA});
        // Set after the pick, which fills the collector, and before the filter is computed from
        // it.
        row->GetSelection()->ask_sc()->set_suggested_type(c.suggested);
        row->InitializeSelectionFilter();
        const ::SEL_filter_s& filter = row->GetSelection()->init_filter();
        EXPECT_EQ(filter.allFaces, c.faces) << c.suggested;
        EXPECT_EQ(filter.allWires, c.wires) << c.suggested;
        EXPECT_EQ(Triples(filter.triples.begin(), filter.triples.end()), c.triples)
            << c.suggested;
        m_session.reset();
        // A fresh geometry: the face is in the last one's set now.
        OM_delete_object(m_geometry);
        m_geometry = host_create<CB::Geometry>("Velkor::CamBuilder::Geometry");
        m_set = m_geometry->NewSet();
    }
}

TEST_F(GeometrySelectionTest, TheCollectorRulesAndFilterFollowTheAllowedEntityWord)
{
    struct Case {
        int categories, kinds, features;
        bool bodies, faces, wires;
        int bodyBits, faceBits, wireBits;
        std::vector<int> types;
        std::vector<std::pair<int, int>> triples;
    };
    // The category word decides which other word counts. With category 1 the kinds are read: kind
    // 1 alone gives faces with bits 0x10, and together with 4 and 2 the face bits grow to 0x50, so
    // the bits depend on the whole combination. With category 2 the features are read: in the
    // fifth row faces stay off although kind 1 is set, and feature 4 gives the triple (70, 70).
    // Category 0 gives nothing.
    const Case cases[] = {
        {1, 1, 0, false, true, false, 0, 0x10, 0, {}, {}},
        {1, 4 | 1 | 2, 0, true, true, true, 0x40, 0x50, 0x54, {}, {}},
        {1, 8 | 0x10 | 0x20 | 0x40 | 0x80, 0, false, false, false, 0, 0, 0, {15, 46, 134, 139}, {{70, 35}}},
        {3, 1, 1 | 2, false, true, false, 0, 0x10, 0, {111}, {{70, 70}}},
        {2, 1, 4, false, false, false, 0, 0, 0, {}, {{70, 70}}},
        {0, 1, 0, false, false, false, 0, 0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        m_geometry->GetOptions()->categories = c.categories;
        m_geometry->GetOptions()->features = c.features;
        m_set->SetAllowedEntities(c.kinds);
        GeometrySelection* selection = openRow(m_set)->GetSelection();
        static_cast<GeometrySet*>(m_session->dialog())->ConfigureSelection(m_geometry, true);
        const ::SEL_filter_s& filter = selection->max_filter();
        const std::string label = std::to_string(c.categories) + "/" + std::to_string(c.kinds);
        EXPECT_EQ(filter.allBodies, c.bodies) << label;
        EXPECT_EQ(filter.allFaces, c.faces) << label;
        EXPECT_EQ(filter.allWires, c.wires) << label;
        // Of each rule method only the third element is compared, the one that holds the bits
        // listed in the table.
        EXPECT_EQ(selection->body_method()[2], c.bodyBits) << label;
        EXPECT_EQ(selection->face_method()[2], c.faceBits) << label;
        EXPECT_EQ(selection->wire_method()[2], c.wireBits) << label;
        EXPECT_EQ(std::vector<int>(filter.types.begin(), filter.types.end()), c.types) << label;
        EXPECT_EQ(Triples(filter.triples.begin(), filter.triples.end()), c.triples) << label;
        m_session.reset();
    }
}

} // namespace

} // namespace Velkor::CamUI
