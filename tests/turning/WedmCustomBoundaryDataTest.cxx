#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "ListRows.hxx"
#include "artisan/InPathEventBuilders.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/WedmBoundaryBuilders.hxx"
#include "artisan/WedmPanelBuilders.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Session.hxx"
#include "machina/Param.hxx"
#include "machina/WedmGeometry.hxx"
#include "scribe/Journal.hxx"
#include "turning/CamUI_InPathEventList.hxx"
#include "turning/CamUI_TabPointData.hxx"
#include "turning/CamUI_TabPointList.hxx"
#include "turning/CamUI_WedmCustomBoundaryData.hxx"
#include "turning/CamUI_WedmPointDefinition.hxx"

namespace Velkor::CamUI {

namespace {

using Velkor::CamBuilder::InPathEventDataBuilder;
using Velkor::CamBuilder::TabPointDataBuilder;
using Velkor::CamBuilder::WedmCustomBoundaryDataBuilder;

constexpr const char* ControlPointsClass = "Velkor::CamUI::WedmCustomBoundaryData";
constexpr const char* ControlPointsRemoval = "JAM(unjournalled):ObjectList 10";

// The calls of `call` on `list`, each as its index and answer, in call
// order; the first `skipped` of them left out.
std::vector<std::string> ControlPointsListCalls(const char* call, const Velkor::UICOMPJA_list* list,
                                                std::size_t skipped = 0)
{
    const std::string first = std::to_string(OM_ask_object_tag(list)) + ", ";
    std::vector<std::string> indexes;
    for (const auto& entry : standin::calls(call)) {
        if (entry.args.rfind(first, 0) != 0)
            continue;
        if (skipped > 0) {
            --skipped;
            continue;
        }
        const std::string index = entry.args.substr(first.size());
        indexes.push_back(index.substr(0, index.find(',')) + " -> " + entry.result);
    }
    return indexes;
}

// Whether the host logged `call` with arguments that hold `fragment`.
bool ControlPointsLogged(const char* call, const std::string& fragment)
{
    for (const auto& entry : standin::calls(call))
        if (entry.args.find(fragment) != std::string::npos)
            return true;
    return false;
}

constexpr const char* ControlPointsRead = "JAM(unjournalled):ObjectList 6";

// The builders of a journal list, in order.
template <class Builder>
std::vector<Builder*> ControlPointsHeld(const Velkor::UICOMPJA_list* list)
{
    std::vector<Builder*> held;
    for (Velkor::OM::tag_t tag : list->tags())
        held.push_back(dynamic_cast<Builder*>(OM_ask_object_of_tag(tag)));
    return held;
}

} // namespace

// The host opens the panel by class name on a boundary of a wire-EDM
// operation of a cut type.
class WedmCustomBoundaryDataTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_param = host_create<Velkor::PARAM>("Velkor::WEOP");
        makeBoundary();
    }

    // A boundary with one complete event, so that the event list opens
    // without a new row of its own.
    void makeBoundary()
    {
        m_boundary = artisan::make_wedm_custom_boundary_data(0, 0, 0.0, m_param);
        m_event = artisan::add_in_path_event(m_boundary, 0, 1, 3.0);
    }

    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_boundary);
        if (m_other)
            OM_delete_object(m_other);
        OM_delete_object(m_param);
        HostTest::TearDown();
    }

    WedmCustomBoundaryData* open(int cutType = 0, Velkor::OM::MethodicObject* on = nullptr)
    {
        machina::set_wedm_cut_type(m_param, cutType);
        m_session = std::make_unique<frameset::Session>(ControlPointsClass, on ? on : m_boundary);
        return panel();
    }

    WedmCustomBoundaryData* panel() const { return static_cast<WedmCustomBoundaryData*>(m_session->dialog()); }

    // A tab of the boundary: complete, or without its start point.
    TabPointDataBuilder* tab(bool complete, int method = 1, int thread = 0)
    {
        TabPointDataBuilder* made = artisan::add_complete_tab(m_boundary, method, 2.0, thread);
        if (!complete)
            made->SetStartPoint(0);
        return made;
    }

    static Velkor::OM::tag_t point(double x)
    {
        const double at[3] = {x, 7.0, 0.0};
        return blocks::make_point(at, 3, true);
    }

    std::vector<Velkor::UICOMP*> placed() const
    {
        std::vector<Velkor::UICOMP*> components;
        for (const frameset::Node& node : m_session->tree().tree())
            components.push_back(node.component);
        return components;
    }

    Velkor::PARAM* m_param = nullptr;
    WedmCustomBoundaryDataBuilder* m_boundary = nullptr;
    InPathEventDataBuilder* m_event = nullptr;
    Velkor::OM::MethodicObject* m_other = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

// The items in the panel's order: thread hole, lead in, lead out, retract,
// the tabs (not for cut type 2) and the events; the points on the boundary's
// point builders, titled, named and collapsed.
TEST_F(WedmCustomBoundaryDataTest, PlacesItsMembersInOrder)
{
    for (int cutType : {0, 2}) {
        SCOPED_TRACE(cutType);
        WedmCustomBoundaryData* shown = open(cutType);
        ASSERT_NE(shown, nullptr);
        EXPECT_STREQ(shown->ask_title(), "Control Points");
        EXPECT_EQ(shown->GetParamObject(), m_param);
        EXPECT_FALSE(shown->deletes_builder());
        std::vector<Velkor::UICOMP*> expected = {shown->GetThreadHolePoint(), shown->GetLeadInPoint(),
                                                 shown->GetLeadOutPoint(), shown->GetRetractPoint()};
        if (cutType != 2)
            expected.push_back(shown->GetTabPointList());
        expected.push_back(shown->GetInPathEventList());
        EXPECT_EQ(shown->ask_num_dialog_items(), cutType == 2 ? 5 : 6);
        EXPECT_EQ(placed(), expected);
        EXPECT_EQ(shown->GetTabPointList() == nullptr, cutType == 2);
        EXPECT_TRUE(shown->restores_properties());
        const struct {
            WedmPointDefinition* point;
            Velkor::CamBuilder::WedmPointDefinitionBuilder* builder;
            const char* title;
            const char* name;
        } points[] = {{shown->GetRetractPoint(), m_boundary->GetRetractPointBuilder(), "Retract Point", "Retract"},
                      {shown->GetThreadHolePoint(), m_boundary->GetThreadHolePointBuilder(), "Thread Hole Point",
                       "Thread"},
                      {shown->GetLeadInPoint(), m_boundary->GetLeadInPointBuilder(), "Lead In Point", "Lead In"},
                      {shown->GetLeadOutPoint(), m_boundary->GetLeadOutPointBuilder(), "Lead Out Point", "Lead Out"}};
        for (const auto& expect : points) {
            ASSERT_NE(expect.point, nullptr);
            EXPECT_EQ(expect.point->GetCompBuilder(), expect.builder);
            EXPECT_STREQ(expect.point->ask_title(), expect.title);
            EXPECT_STREQ(expect.point->GetName(), expect.name);
            EXPECT_TRUE(expect.point->ask_with_group());
            EXPECT_FALSE(expect.point->ask_group_expanded_state());
        }
        EXPECT_FALSE(shown->GetInPathEventList()->ask_group_expanded_state());
        m_session.reset();
    }
}

// A specified point opens with its name at the point.
TEST_F(WedmCustomBoundaryDataTest, SpecifiedPointOpensWithItsLabel)
{
    m_boundary->GetRetractPointBuilder()->SetPointOption(1);
    m_boundary->GetRetractPointBuilder()->SetPoint(point(3.0));
    WedmCustomBoundaryData* shown = open();
    EXPECT_STREQ(shown->GetRetractPoint()->GetPointComp()->ask_title(), "Retract");
    EXPECT_TRUE(ControlPointsLogged("MT_change_item_label", "\"Retract\""));
}

// Which points each cut type shows.
TEST_F(WedmCustomBoundaryDataTest, CutTypeHidesLeadPoints)
{
    const struct {
        int cutType;
        bool leadIn;
        bool leadOut;
    } cases[] = {{0, true, false}, {1, true, false}, {2, false, false}, {3, true, true}};
    for (const auto& expect : cases) {
        SCOPED_TRACE(expect.cutType);
        WedmCustomBoundaryData* shown = open(expect.cutType);
        EXPECT_EQ(shown->GetLeadInPoint()->is_visible(), expect.leadIn);
        EXPECT_EQ(shown->GetLeadOutPoint()->is_visible(), expect.leadOut);
        EXPECT_TRUE(shown->GetRetractPoint()->is_visible());
        EXPECT_TRUE(shown->GetThreadHolePoint()->is_visible());
        m_session.reset();
    }
}

// On a builder of another class the panel is empty: no items, and apply
// touches nothing.
TEST_F(WedmCustomBoundaryDataTest, OtherBuilderLeavesThePanelEmpty)
{
    m_other = artisan::make_tab_point_data_builder();
    WedmCustomBoundaryData* shown = open(0, m_other);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->ask_num_dialog_items(), 0);
    EXPECT_TRUE(placed().empty());
    EXPECT_EQ(shown->GetRetractPoint(), nullptr);
    EXPECT_EQ(shown->GetTabPointList(), nullptr);
    EXPECT_EQ(shown->GetInPathEventList(), nullptr);
    const std::size_t calls = standin::log().size();
    EXPECT_EQ(m_session->apply(), 0);
    EXPECT_EQ(standin::count(ControlPointsRead), 0u);
    EXPECT_EQ(standin::log().size(), calls);
}

// Apply takes every incomplete tab out of the boundary, each examined once,
// whatever its place.
TEST_F(WedmCustomBoundaryDataTest, ApplyRemovesIncompleteTabs)
{
    const struct {
        const char* name;
        std::vector<bool> complete;
        std::vector<std::string> removals;
    } cases[] = {
        {"two in a row", {true, false, false, true}, {"1 -> 0", "1 -> 0"}},
        {"the last", {true, true, false}, {"2 -> 0"}},
        {"all", {false, false}, {"0 -> 0", "0 -> 0"}},
        {"none", {true, true}, {}},
    };
    for (const auto& expect : cases) {
        SCOPED_TRACE(expect.name);
        std::vector<TabPointDataBuilder*> made;
        std::vector<TabPointDataBuilder*> kept;
        for (bool complete : expect.complete) {
            made.push_back(tab(complete));
            if (complete)
                kept.push_back(made.back());
        }
        open();
        Velkor::UICOMPJA_list* tabs = m_boundary->GetTabPointList();
        const std::size_t reads = ControlPointsListCalls(ControlPointsRead, tabs).size();
        EXPECT_EQ(m_session->apply(), 0);
        EXPECT_EQ(ControlPointsListCalls(ControlPointsRemoval, tabs), expect.removals);
        // The tabs of the table that the boundary still holds (a list left
        // empty shows a new row of its own once built again).
        std::vector<TabPointDataBuilder*> held;
        for (TabPointDataBuilder* builder : m_boundary->GetTabPoints())
            if (std::find(made.begin(), made.end(), builder) != made.end())
                held.push_back(builder);
        EXPECT_EQ(held, kept);
        // Every entry read once, none past the end.
        EXPECT_EQ(ControlPointsListCalls(ControlPointsRead, tabs, reads).size(), expect.complete.size());
        m_session.reset();
        OM_delete_object(m_boundary);
        makeBoundary();
    }
}

// A removal the host refuses is reported; that tab stays and the walk goes on
// to the next.
TEST_F(WedmCustomBoundaryDataTest, RefusedRemovalKeepsTheTabAndGoesOn)
{
    TabPointDataBuilder* first = tab(false);
    tab(false);
    open();
    scribe::refuse("ObjectList", 10, 3790145, 1);
    EXPECT_EQ(m_session->apply(), 0);
    EXPECT_EQ(ControlPointsListCalls(ControlPointsRemoval, m_boundary->GetTabPointList()),
              (std::vector<std::string>{"0 -> 3790145", "1 -> 0"}));
    EXPECT_EQ(m_boundary->GetTabPoints(), std::vector<TabPointDataBuilder*>{first});
    EXPECT_TRUE(ControlPointsLogged("UIFW::error", "3790145"));
}

// After Apply took an entry out, the panel shows what the boundary holds:
// no row stands for the tab that left. An Apply with nothing to clean up
// keeps the panel as it is.
TEST_F(WedmCustomBoundaryDataTest, ApplyShowsWhatTheBoundaryHolds)
{
    TabPointDataBuilder* kept = tab(true);
    tab(false);
    open();
    auto tabRows = [this] {
        std::vector<TabPointDataBuilder*> builders;
        Velkor::UICOMP_list* rows = panel()->GetTabPointList()->GetCamList();
        for (Velkor::UICOMP* row : list_rows::liveRows(rows))
            builders.push_back(static_cast<TabPointData*>(row)->GetTabPointBuilder());
        return builders;
    };
    EXPECT_EQ(tabRows().size(), 2u);
    EXPECT_EQ(m_session->apply(), 0);
    EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), 1u);
    ASSERT_TRUE(m_session->is_open());
    EXPECT_EQ(tabRows(), std::vector<TabPointDataBuilder*>{kept});
    EXPECT_EQ(m_session->apply(), 0);
    EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), 1u);
}

// Points a tab's methods do not use are logged for deletion and cleared in
// its builder; those they use stay.
TEST_F(WedmCustomBoundaryDataTest, ApplyClearsPointsTheMethodsDoNotUse)
{
    TabPointDataBuilder* byWidth = tab(true, 1, 0);
    const Velkor::OM::tag_t end = point(1.0);
    const Velkor::OM::tag_t thread = point(2.0);
    byWidth->SetEndPoint(end);
    byWidth->SetTabThreadPoint(thread);
    TabPointDataBuilder* byEnds = tab(true, 0, 1);
    const Velkor::OM::tag_t keptEnd = byEnds->GetEndPoint();
    const Velkor::OM::tag_t keptThread = byEnds->GetTabThreadPoint();
    open();
    EXPECT_EQ(m_session->apply(), 0);
    EXPECT_EQ(byWidth->GetEndPoint(), 0);
    EXPECT_EQ(byWidth->GetTabThreadPoint(), 0);
    EXPECT_TRUE(ControlPointsLogged("UPDATE_log_entity_to_delete", std::to_string(end)));
    EXPECT_TRUE(ControlPointsLogged("UPDATE_log_entity_to_delete", std::to_string(thread)));
    EXPECT_EQ(byEnds->GetEndPoint(), keptEnd);
    EXPECT_EQ(byEnds->GetTabThreadPoint(), keptThread);
    EXPECT_EQ(standin::count("UPDATE_log_entity_to_delete"), 2u);
    EXPECT_EQ(m_boundary->GetTabPoints(), (std::vector<TabPointDataBuilder*>{byWidth, byEnds}));
}

// Cut type 2 has no tabs: apply leaves them as they are.
TEST_F(WedmCustomBoundaryDataTest, PatternCutLeavesTabsAlone)
{
    TabPointDataBuilder* incomplete = tab(false);
    open(2);
    EXPECT_EQ(m_session->apply(), 0);
    EXPECT_EQ(m_boundary->GetTabPoints(), std::vector<TabPointDataBuilder*>{incomplete});
}

// The events likewise: every incomplete event goes, each examined once.
TEST_F(WedmCustomBoundaryDataTest, ApplyRemovesIncompleteEvents)
{
    const struct {
        const char* name;
        std::vector<bool> complete;
        std::vector<std::string> removals;
    } cases[] = {
        {"two in a row", {true, false, false, true}, {"2 -> 0", "2 -> 0"}},
        {"the last", {true, false}, {"2 -> 0"}},
    };
    for (const auto& expect : cases) {
        SCOPED_TRACE(expect.name);
        std::vector<InPathEventDataBuilder*> kept = {m_event};
        for (bool complete : expect.complete) {
            // An event at a point that lacks its point is incomplete.
            InPathEventDataBuilder* made = artisan::add_in_path_event(m_boundary, 0, 0, 0.0);
            if (complete)
                kept.push_back(made);
            else
                made->SetPoint(0);
        }
        open(2);
        Velkor::UICOMPJA_list* events = m_boundary->GetInPathEventList();
        const std::size_t reads = ControlPointsListCalls(ControlPointsRead, events).size();
        EXPECT_EQ(m_session->apply(), 0);
        EXPECT_EQ(ControlPointsListCalls(ControlPointsRemoval, events), expect.removals);
        EXPECT_EQ(ControlPointsHeld<InPathEventDataBuilder>(events), kept);
        EXPECT_EQ(ControlPointsListCalls(ControlPointsRead, events, reads).size(), expect.complete.size() + 1);
        m_session.reset();
        OM_delete_object(m_boundary);
        makeBoundary();
    }
}

// An event at a distance from the start or the end loses its point; one at
// a point keeps it.
TEST_F(WedmCustomBoundaryDataTest, ApplyClearsThePointOfDistanceEvents)
{
    const Velkor::OM::tag_t fromStart = point(4.0);
    const Velkor::OM::tag_t fromEnd = point(5.0);
    m_event->SetPoint(fromStart);
    InPathEventDataBuilder* atEnd = artisan::add_in_path_event(m_boundary, 0, 2, 6.0);
    atEnd->SetPoint(fromEnd);
    InPathEventDataBuilder* atPoint = artisan::add_in_path_event(m_boundary, 0, 0, 0.0);
    const Velkor::OM::tag_t picked = atPoint->GetPoint();
    ASSERT_NE(picked, 0);
    open();
    EXPECT_EQ(m_session->apply(), 0);
    EXPECT_EQ(m_event->GetPoint(), 0);
    EXPECT_EQ(atEnd->GetPoint(), 0);
    EXPECT_EQ(atPoint->GetPoint(), picked);
    EXPECT_TRUE(ControlPointsLogged("UPDATE_log_entity_to_delete", std::to_string(fromStart)));
    EXPECT_TRUE(ControlPointsLogged("UPDATE_log_entity_to_delete", std::to_string(fromEnd)));
    EXPECT_EQ(standin::count("UPDATE_log_entity_to_delete"), 2u);
    EXPECT_EQ(ControlPointsHeld<InPathEventDataBuilder>(m_boundary->GetInPathEventList()),
              (std::vector<InPathEventDataBuilder*>{m_event, atEnd, atPoint}));
}

} // namespace Velkor::CamUI
