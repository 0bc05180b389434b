// "Topology" on a stand-in topology of shell sets, opened as the host opens
// it (and from the geometry object editor's "Topology" button): the rows'
// options over their face and edge counts, the edges each choice shows, the
// list after a rebuild and after deleting a set, unify and reverse requests.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "Probes.hxx"
#include "artisan/GeometrySetBuilder.hxx"
#include "artisan/TopologyBuilder.hxx"
#include "blocks/List.hxx"
#include "blocks/ScSelection.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_Geometry.hxx"
#include "geometry/CamUI_Topology.hxx"
#include "geometry/CamUI_TopologyShellSet.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

// A typical test builds its shell sets on m_topology, opens the dialog on it, delivers widget
// events through the session, and then reads the outcome from the row widgets, the builder's own
// sets and the host log.
class TopologyTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_topology = host_create<CB::Topology>("Velkor::CamBuilder::Topology");
    }

    // The session was opened on the topology, so it is closed before the topology is deleted. The
    // base fixture goes last because both objects were made after its SetUp.
    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_topology);
        HostTest::TearDown();
    }

    // A set of one face of each class given.
    CB::TopologyShellSet* addSet(const std::string& name, const std::vector<int>& faceClasses)
    {
        CB::TopologyShellSet* set = m_topology->AddShellSet(name);
        // Faces are named by position: addSet("B", {1, 2}) makes "B-face0" of class 1 and
        // "B-face1" of class 2. An empty list adds a set to which no face is given.
        for (std::size_t at = 0; at < faceClasses.size(); ++at)
            artisan::add_topology_face(set, name + "-face" + std::to_string(at), faceClasses[at]);
        return set;
    }

    // The returned pointer is good only until m_session is reset or replaced. A second call builds
    // the new session before it destroys the old one, so a test that needs the old one closed
    // first has to reset m_session itself.
    Topology* open()
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::Topology", m_topology);
        return static_cast<Topology*>(m_session->dialog());
    }

    // The sets come back as pointers in row order, so comparing them with shell_sets() checks both
    // that each row stands for the right set and that the order agrees.
    std::vector<CB::TopologyShellSet*> rowSets(Topology* dialog) const
    {
        std::vector<CB::TopologyShellSet*> sets;
        for (TopologyShellSet* row : dialog->ShellRows())
            sets.push_back(row->GetShellSet());
        return sets;
    }

    // Hidden choices keep their positions, so the result is the list of visible indices, such as
    // {2, 3, 7}, and can be compared directly with the number ask_value() returns.
    static std::vector<int> offered(const UICOMP_enum* choices)
    {
        std::vector<int> shown;
        for (int index = 0; index < static_cast<int>(choices->ask_choices().size()); ++index)
            if (choices->ask_option_visibility(index))
                shown.push_back(index);
        return shown;
    }

    // The numbers of every logged call `call` made since `from`, one list a call.
    static std::vector<std::vector<double>> numbersOf(const char* call, std::size_t from)
    {
        std::vector<std::vector<double>> found;
        for (std::size_t at = from; at < standin::log().size(); ++at) {
            if (standin::log()[at].call != call)
                continue;
            std::vector<double> values;
            const std::string& text = standin::log()[at].args;
            const char* cursor = text.c_str();
            // strtod leaves end at cursor when no number starts there, and the scan then moves one
            // character on. For "1, 2.5" it reads 1, steps over the comma and reads 2.5. Digits
            // inside a quoted name would be picked up too, so callers have to know the argument
            // layout.
            while (*cursor) {
                char* end = nullptr;
                const double value = std::strtod(cursor, &end);
                if (end == cursor) {
                    ++cursor;
                    continue;
                }
                values.push_back(value);
                cursor = end;
            }
            // A call without numbers still adds an empty list, so the size of the result is the
            // number of matching calls.
            found.push_back(values);
        }
        return found;
    }

    // A size mismatch ends only this helper, not the test that called it, but it keeps the loop
    // from reading past the shorter list.
    static void expectNear(const std::vector<double>& shown, const std::vector<double>& expected)
    {
        ASSERT_EQ(shown.size(), expected.size());
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_NEAR(shown[i], expected[i], 1e-9) << "number " << i;
    }

    // Owned by the fixture through OM_delete_object. A test may delete it and put a new one here,
    // since TearDown deletes whichever object the pointer holds at the end.
    CB::Topology* m_topology = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(TopologyTest, OpensOnItsShellSetsWithTheBuildersFlags)
{
    addSet("A", {1});
    addSet("B", {1, 1});
    // The flag is set before opening because the test checks that the toggle takes its first state
    // from the builder.
    m_topology->SetShowMaterialSide(true);
    Topology* dialog = open();
    UICOMP_list* list = dialog->GetShellList();
    EXPECT_STREQ(dialog->ask_title(), "Topology");
    EXPECT_EQ(list->column_titles(), (std::vector<std::string>{"Set", "Number of Items"}));
    EXPECT_EQ(list->application_id(), "Topology::shellList");
    EXPECT_FALSE(list->add_button_visible());
    EXPECT_EQ(rowSets(dialog), m_topology->shell_sets());
    // The first column is the row number counted from 1 and the second the number of faces, so
    // index 1, set "B" with two faces, reads "2" and "2".
    EXPECT_EQ(list->row_texts(1), (std::vector<std::string>{"2", "2"}));
    EXPECT_EQ(list->selected_index(), 1) << "the last row, with no row remembered";
    EXPECT_TRUE(dialog->GetDisplay()->ask_value());
    EXPECT_FALSE(dialog->GetRefresh()->ask_value());
    EXPECT_FALSE(dialog->deletes_builder());
    // The button calls the builder itself, which is why delivering it in the rebuild tests changes
    // the topology without the dialog passing the request on.
    EXPECT_EQ(dialog->GetRebuild()->ask_callback_object(), m_topology);
}

// faceClasses builds the set; the remaining fields are what its row must then show: whether the
// two buttons are sensitive, which face choices are offered and which one is preselected.
struct ShellOptionsCase {
    std::vector<int> faceClasses;
    bool unify;
    bool reverse;
    std::vector<int> faceChoices;
    int faceChoice;
};

// A set whose faces are all of class 1 or all of class 2 is consistent: it can be reversed and has
// nothing to unify. A mixture, or a face of class 0, turns this round. Class 1 is preselected
// wherever it is offered, so {0, 1} starts on 1 although 0 comes first.
TEST_F(TopologyTest, ShellOptionsFollowTheFaceCounts)
{
    const ShellOptionsCase cases[] = {
        {{1, 1}, false, true, {1}, 1},        // only "Same": consistent
        {{0, 1}, true, false, {0, 1}, 1},     // undefined and same: "Same" chosen, not "Undefined"
        {{1, 2}, true, false, {1, 2}, 1},     // same and opposite: inconsistent
        {{2}, false, true, {2}, 2},           // only "Opposite"
        {{0}, true, false, {0}, 0},           // only undefined
    };
    // The five sets share one name, so rows and cases are paired by position alone. The size check
    // below has to hold before that pairing means anything.
    for (const ShellOptionsCase& each : cases)
        addSet("S", each.faceClasses);
    Topology* dialog = open();
    const std::vector<TopologyShellSet*> rows = dialog->ShellRows();
    ASSERT_EQ(rows.size(), std::size(cases));
    for (std::size_t at = 0; at < rows.size(); ++at) {
        SCOPED_TRACE(at);
        EXPECT_EQ(rows[at]->GetUnifyAll()->is_sensitive(), cases[at].unify);
        EXPECT_EQ(rows[at]->GetReverseAll()->is_sensitive(), cases[at].reverse);
        EXPECT_EQ(offered(rows[at]->GetFaces()), cases[at].faceChoices);
        EXPECT_EQ(rows[at]->GetFaces()->ask_value(), cases[at].faceChoice);
    }
}

// Edge choices are not numbered like edge classes. The class 3 edge makes choice 2 available,
// while the class 7 edge makes two available: its own choice 7 and choice 3, which gathers classes
// 4 to 8. Choice 2 is the lowest offered and the one preselected.
TEST_F(TopologyTest, EdgeChoicesFollowTheEdgeCounts)
{
    CB::TopologyShellSet* set = addSet("S", {1, 1});
    artisan::add_topology_edge(set, "e-ext", {3});
    artisan::add_topology_edge(set, "e-cav", {7});
    Topology* dialog = open();
    UICOMP_enum* edges = dialog->ShellRows().front()->GetEdges();
    EXPECT_EQ(offered(edges), (std::vector<int>{2, 3, 7})) << "exterior, interior (of the concave one), concave";
    EXPECT_EQ(edges->ask_value(), 2);
    EXPECT_TRUE(edges->ask_update_always());
}

struct EdgeChoiceCase {
    int choice;
    std::vector<std::string> shown;
};

TEST_F(TopologyTest, EachEdgeChoiceShowsItsClasses)
{
    // A face for each edge: one edge of each class, class 2 included.
    CB::TopologyShellSet* set = m_topology->AddShellSet("S");
    const std::vector<std::string> names = {"k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7", "k8"};
    for (std::size_t edgeClass = 0; edgeClass < names.size(); ++edgeClass) {
        artisan::add_topology_face(set, names[edgeClass] + "-face", 1);
        artisan::add_topology_edge(set, names[edgeClass], {static_cast<int>(edgeClass)});
    }
    // Choices 0, 1 and 4 to 8 show the class of the same number, choice 2 shows class 3, and
    // choice 3 shows classes 4 to 8 together. The class 2 edge "k2" appears in no row, so
    // highlighting it under any choice fails the test.
    const EdgeChoiceCase cases[] = {
        {0, {"k0"}}, {1, {"k1"}}, {2, {"k3"}}, {3, {"k4", "k5", "k6", "k7", "k8"}}, {4, {"k4"}},
        {5, {"k5"}}, {6, {"k6"}}, {7, {"k7"}}, {8, {"k8"}},
    };
    Topology* dialog = open();
    TopologyShellSet* row = dialog->ShellRows().front();
    for (const EdgeChoiceCase& each : cases) {
        SCOPED_TRACE(each.choice);
        row->GetEdges()->set_value(each.choice);
        // Taking the log position just before the delivery leaves out what opening the dialog and
        // the earlier choices highlighted.
        const std::size_t before = standin::log().size();
        m_session->deliver(row->GetEdges());
        std::vector<std::string> shown;
        // Names are collected in log order, once per highlight call, so an edge highlighted twice
        // or out of order makes the comparison fail.
        for (std::size_t at = before; at < standin::log().size(); ++at)
            for (const std::string& name : names)
                if (standin::log()[at].call == "DSS_HILT_highlight_object" &&
                    standin::log()[at].args == std::to_string(blocks::assembly_entity(name)))
                    shown.push_back(name);
        EXPECT_EQ(shown, each.shown);
    }
}

TEST_F(TopologyTest, ARebuildToFewerSetsDropsTheLastRowsAndKeepsASurvivingSelection)
{
    for (int at = 0; at < 5; ++at)
        addSet("S", {1});
    Topology* dialog = open();
    UICOMP_list* list = dialog->GetShellList();
    list->user_select(1);
    // The row pointer is taken before the rebuild and compared after it, so a surviving row has to
    // be kept as the same object; a new row for the same set would not pass.
    TopologyShellSet* selected = dialog->ShellRows()[1];
    // This only tells the builder how many sets its next rebuild leaves; the sets change when the
    // button is delivered.
    m_topology->SetSetsAfterRebuild(3);
    m_session->deliver(dialog->GetRebuild());
    EXPECT_EQ(standin::calls("JAM:CAM.Topology 6").size(), 1U) << "the button's callback rebuilt it";
    ASSERT_EQ(m_topology->shell_sets().size(), 3U);
    EXPECT_EQ(rowSets(dialog), m_topology->shell_sets());
    EXPECT_EQ(list->ask_selected_comp(), selected);
    // The list index is looked up from the row instead of being assumed. The row for the third set
    // still reads number 3 and one face.
    EXPECT_EQ(list->row_texts(list->find_index(dialog->ShellRows()[2])), (std::vector<std::string>{"3", "1"}));
}

// Selecting index 4 of five rows and rebuilding to three removes the selected row, so the
// selection has to move to the last survivor, row 2.
TEST_F(TopologyTest, ARebuildThatDropsTheSelectedRowSelectsTheLast)
{
    for (int at = 0; at < 5; ++at)
        addSet("S", {1});
    Topology* dialog = open();
    dialog->GetShellList()->user_select(4);
    m_topology->SetSetsAfterRebuild(3);
    m_session->deliver(dialog->GetRebuild());
    ASSERT_EQ(dialog->ShellRows().size(), 3U);
    EXPECT_EQ(dialog->GetShellList()->ask_selected_comp(), dialog->ShellRows()[2]);
}

TEST_F(TopologyTest, DeletingARowDeletesItsShellSetOnce)
{
    CB::TopologyShellSet* first = addSet("A", {1});
    addSet("B", {1});
    CB::TopologyShellSet* third = addSet("C", {1});
    Topology* dialog = open();
    UICOMP_list* list = dialog->GetShellList();
    ASSERT_TRUE(list->user_delete(1));
    // Comparing pointers shows that the middle set went and that the outer two kept their order.
    EXPECT_EQ(m_topology->shell_sets(), (std::vector<CB::TopologyShellSet*>{first, third}));
    EXPECT_EQ(rowSets(dialog), m_topology->shell_sets());
    ASSERT_EQ(standin::calls("JAM:CAM.Topology 9").size(), 1U);
    EXPECT_NE(standin::calls("JAM:CAM.Topology 9").front().args.find(", 1"), std::string::npos);
    // The third row is still addressed by list index 2 after the deletion, but the number it
    // displays drops from 3 to 2.
    EXPECT_EQ(list->row_texts(2)[0], "2") << "renumbered";
}

TEST_F(TopologyTest, ARefusedDeletionKeepsTheRowAndReportsTheError)
{
    addSet("A", {1});
    addSet("B", {1});
    Topology* dialog = open();
    UICOMP_list* list = dialog->GetShellList();
    // Makes operation 9, the deletion, answer with error 5. The builder then keeps both sets, and
    // the dialog must not drop the row ahead of it.
    scribe::refuse("CAM.Topology", 9, 5);
    list->user_delete(1);
    EXPECT_EQ(m_topology->shell_sets().size(), 2U);
    EXPECT_EQ(rowSets(dialog), m_topology->shell_sets());
    ASSERT_EQ(standin::calls("UIFW::error").size(), 1U);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // shown error begins with code 5.
    EXPECT_EQ(shown_error(standin::calls("UIFW::error").front()).rfind("5,", 0), 0U);
}

TEST_F(TopologyTest, ASetWithSelectionIntentGoesOnlyAfterYes)
{
    addSet("A", {1});
    addSet("B", {1})->SetSelectionIntent(true);
    Topology* dialog = open();
    UICOMP_list* list = dialog->GetShellList();
    // The answer has to be scripted before the deletion, because the question is asked while
    // user_delete runs. Here -3 declines and -2, used further down, accepts.
    standin::script_answer("message box", -3);
    list->user_delete(1);
    EXPECT_EQ(m_topology->shell_sets().size(), 2U);
    EXPECT_EQ(rowSets(dialog), m_topology->shell_sets());
    // Counted before the second attempt, so the one warning belongs to the declined deletion.
    ASSERT_EQ(standin::calls("mtWarningDialog").size(), 1U);
    EXPECT_NE(standin::calls("mtWarningDialog").front().args.find("Selection Intent will be removed."),
              std::string::npos);
    standin::script_answer("message box", -2);
    ASSERT_TRUE(list->user_delete(1));
    EXPECT_EQ(m_topology->shell_sets().size(), 1U);
    EXPECT_EQ(rowSets(dialog), m_topology->shell_sets());
}

TEST_F(TopologyTest, NoRowIsDeletableWhenTheTopologyForbidsIt)
{
    addSet("A", {1});
    // Set before opening. The set has no selection intent, so the refusal can come only from this
    // flag and not from the question asked in the test above.
    m_topology->SetShellSetsDeletable(false);
    Topology* dialog = open();
    EXPECT_FALSE(dialog->GetShellList()->user_delete(0));
    EXPECT_EQ(m_topology->shell_sets().size(), 1U);
}

// Face classes 1 and 2 together make the set inconsistent. Unifying must leave no face of class 2
// and must swap the sensitivity of the two buttons on the open row, without the dialog being
// opened again.
TEST_F(TopologyTest, UnifyAllUnifiesTheRowsSetAndShowsItConsistent)
{
    addSet("A", {1});
    CB::TopologyShellSet* mixed = addSet("B", {1, 2});
    Topology* dialog = open();
    TopologyShellSet* row = dialog->ShellRows()[1];
    ASSERT_TRUE(row->GetUnifyAll()->is_sensitive());
    m_session->deliver(row->GetUnifyAll());
    ASSERT_EQ(standin::calls("JAM:CAM.Topology 7").size(), 1U);
    EXPECT_EQ(mixed->GetFaceCount(2), 0);
    EXPECT_FALSE(row->GetUnifyAll()->is_sensitive());
    EXPECT_TRUE(row->GetReverseAll()->is_sensitive());
    EXPECT_EQ(row->GetUpdateType(), 0);
    // Reverse becomes available only through the unify above, so the order of the two deliveries
    // matters.
    m_session->deliver(row->GetReverseAll());
    EXPECT_EQ(standin::calls("JAM:CAM.Topology 8").size(), 1U);
    EXPECT_TRUE(mixed->GetReversed());
}

// Faces shown with the material side get a direction marker at the middle
// of their parameter ranges, along the surface normal, reversed for a face
// of sense 2.
TEST_F(TopologyTest, ShownFacesGetDirectionMarkersAlongTheirNormals)
{
    CB::TopologyShellSet* set = addSet("S", {1, 1});
    // Only the second face gets sense 2, so one delivery covers both an unchanged and a reversed
    // normal.
    set->members()[1].sense = 2;
    m_topology->SetShowMaterialSide(true);
    Topology* dialog = open();
    TopologyShellSet* row = dialog->ShellRows().front();
    row->GetFaces()->set_value(1);
    const std::size_t before = standin::log().size();
    m_session->deliver(row->GetFaces());
    const std::vector<std::vector<double>> markers = numbersOf("b601", before);
    // Each marker is one call with six numbers, the point followed by the direction. Both faces
    // are of class 1, so choice 1 shows the two of them.
    ASSERT_EQ(markers.size(), 2u);
    // Each face's origin is (index, 0, 0); the middle of its ranges (0.5, 0.5).
    expectNear(markers[0], {0.5, 0.5, 0.0, 0.0, 0.0, 1.0});
    // The face at index 1 starts at (1, 0, 0), so its middle is (1.5, 0.5, 0), and sense 2 turns
    // the normal (0, 0, 1) into (0, 0, -1).
    expectNear(markers[1], {1.5, 0.5, 0.0, 0.0, 0.0, -1.0});
}

// An edge shown with the material side gets an arrowhead at the middle of
// its range, pointing along the edge or against it by its sense, its face's
// sense and the face's inversion; an edge without sense gets none.
TEST_F(TopologyTest, ShownEdgesGetArrowheadsByTheirSense)
{
    struct Case {
        int sense;
        int faceSense;
        bool inverted;
        int along; // 1 along the edge, -1 against it, 0 no arrow
    };
    // Sense 2 and inversion each turn the arrow round once, so together they cancel: {2, 1, true}
    // points along the edge again. Sense 0 draws nothing.
    const Case cases[] = {{1, 1, false, 1}, {1, 1, true, -1}, {2, 1, false, -1}, {2, 1, true, 1}, {0, 1, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sense << c.faceSense << c.inverted);
        // Each case starts afresh: the session is closed before its topology is deleted, and the
        // reset clears the log. The object left by the last case is the one TearDown deletes.
        m_session.reset();
        standin::reset();
        OM_delete_object(m_topology);
        m_topology = host_create<CB::Topology>("Velkor::CamBuilder::Topology");
        CB::TopologyShellSet* set = m_topology->AddShellSet("S");
        artisan::add_topology_face(set, "face", 1);
        artisan::add_topology_edge(set, "edge", {1});
        // A reference into the set's own data, so the values written through it are what the
        // dialog finds when it opens. It must not be used after more edges are added.
        CB::TopologyEdge& edge = set->members().back().edges.back();
        edge.sense = c.sense;
        edge.faceSense = c.faceSense;
        edge.faceInverted = c.inverted;
        m_topology->SetShowMaterialSide(true);
        Topology* dialog = open();
        TopologyShellSet* row = dialog->ShellRows().front();
        row->GetEdges()->set_value(1);
        const std::size_t before = standin::log().size();
        m_session->deliver(row->GetEdges());
        const std::vector<std::vector<double>> strokes = numbersOf("DSS_TEMP_display_polyline", before);
        if (c.along == 0) {
            EXPECT_TRUE(strokes.empty());
            continue;
        }
        // The edge runs from (0, 0, 0) to (10, 5, 0) over [0, 1]: P its middle,
        // V 5 % of its tangent, W = V x Z scaled to 0.3 |V|.
        const double v[3] = {0.5 * c.along, 0.25 * c.along, 0.0};
        // V x Z for V = (0.5, 0.25, 0) is (0.25, -0.5, 0), as long as V itself; 0.3 of it is
        // (0.075, -0.15, 0).
        const double w[3] = {0.075 * c.along, -0.15 * c.along, 0.0};
        ASSERT_EQ(strokes.size(), 2u);
        // Each stroke: its kind and count, then its two points.
        const std::vector<double> p = {5.0, 2.5, 0.0};
        ASSERT_GE(strokes[0].size(), 8u);
        ASSERT_GE(strokes[1].size(), 8u);
        // The first two numbers are skipped, leaving two points. Both strokes start at the tip P
        // and run back to either side: for an arrow along the edge they end at (4.425, 2.4) and
        // (4.575, 2.1).
        expectNear({strokes[0].begin() + 2, strokes[0].begin() + 8},
                   {p[0], p[1], p[2], p[0] - v[0] - w[0], p[1] - v[1] - w[1], 0.0});
        expectNear({strokes[1].begin() + 2, strokes[1].begin() + 8},
                   {p[0], p[1], p[2], p[0] - v[0] + w[0], p[1] - v[1] + w[1], 0.0});
    }
}

// Each toggle writes to the builder as soon as its event is delivered, with no OK needed. Both
// values are checked at the end, so the second event must not undo the first.
TEST_F(TopologyTest, TheTogglesSetTheBuildersDisplayOptions)
{
    addSet("A", {1});
    Topology* dialog = open();
    dialog->GetDisplay()->set_value(true);
    m_session->deliver(dialog->GetDisplay());
    dialog->GetRefresh()->set_value(true);
    m_session->deliver(dialog->GetRefresh());
    EXPECT_TRUE(m_topology->GetShowMaterialSide());
    EXPECT_TRUE(m_topology->GetRefresh());
}

TEST_F(TopologyTest, TheGeometryEditorOpensItOnTheGeometrysTopology)
{
    auto* geometry = host_create<CB::Geometry>("Velkor::CamBuilder::Geometry");
    geometry->NewSet();
    // The option is switched on before the geometry is asked for its topology, and the test stops
    // if none comes back.
    geometry->GetOptions()->topology = true;
    auto* topology = dynamic_cast<CB::Topology*>(geometry->GetTopology());
    ASSERT_NE(topology, nullptr);
    topology->AddShellSet("A");
    topology->AddShellSet("B");
    std::vector<CB::TopologyShellSet*> shown;
    // Registered before the button is delivered, because the dialog opens during that delivery. A
    // failed check inside leaves only the lambda; shown then stays empty and the final comparison
    // fails as well.
    frameset::drive_next_dialog([&shown](frameset::Session& session) {
        auto* dialog = dynamic_cast<Topology*>(session.dialog());
        ASSERT_NE(dialog, nullptr);
        for (TopologyShellSet* row : dialog->ShellRows())
            shown.push_back(row->GetShellSet());
    });
    {
        // The inner scope closes the editor before its geometry is deleted.
        frameset::Session editor("Velkor::CamUI::Geometry", geometry);
        editor.deliver(static_cast<Geometry*>(editor.dialog())->GetTopology());
    }
    // Compared while the geometry still exists, since the topology came from it.
    EXPECT_EQ(shown, topology->shell_sets());
    OM_delete_object(geometry);
}

} // namespace

} // namespace Velkor::CamUI
