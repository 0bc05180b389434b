// The probe inspection pages (point, surface point, bore/boss) and the
// clearance plane page, on the stand-in probing move builders.
#include "DialogFixture.hxx"
#include "JournalLog.hxx"
#include "MovePageFixture.hxx"
#include "OracleProbe.hxx"
#include "Probes.hxx"

#include <array>
#include <string>
#include <vector>

#include "artisan/NcmBuilders.hxx"
#include "artisan/ProbeMoveBuilders.hxx"
#include "blocks/Directions.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/ProbeDisplay.hxx"
#include "blocks/Selection.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Direction.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Control.hxx"
#include "kernos/Error.hxx"
#include "machina/ToolAxisQueries.hxx"
#include "noncutting/CamUI_NcmClearance.hxx"
#include "pathedit/CamUI_ProbeClearanceMove.hxx"
#include "pathedit/CamUI_ProbeControlItems.hxx"
#include "pathedit/CamUI_ProbeInspectBorebossMove.hxx"
#include "pathedit/CamUI_ProbeInspectPointMove.hxx"
#include "pathedit/CamUI_ProbeInspectSurfacePointMove.hxx"
#include "pathedit/CamUI_ProbeNonProbingItems.hxx"
#include "pathedit/CamUI_ProbeStockItems.hxx"
#include "pathedit/CamUI_ProbeToleranceItems.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "vellum/FaceGeometry.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* InspectPointPage = "Velkor::CamUI::ProbeInspectPointMove";
constexpr const char* SurfacePointPage = "Velkor::CamUI::ProbeInspectSurfacePointMove";
constexpr const char* BorebossPage = "Velkor::CamUI::ProbeInspectBorebossMove";
constexpr const char* ClearancePage = "Velkor::CamUI::ProbeClearanceMove";
// These names open journal lookups: used alone they return the calls on that interface whatever
// the method, and with a method number appended, as in " 8" or " 14", they narrow the result to
// that one setter.
constexpr const char* SurfaceInterface = "CAM.ProbeInspectSurfacePointMoveBuilder";
constexpr const char* BorebossInterface = "CAM.ProbeInspectBorebossMoveBuilder";
// The probe axis type page reads this variable once and keeps the answer, so changing it during a
// run has an effect only after ForgetProbeAxisTypeSetting.
constexpr const char* AxisTypeVariable = "VQII_CAM_USE_PROBE_AXIS_TYPE";

// The record fields of the cone heads drawn, as the host log writes them.
std::vector<std::string> ProbeInspectConeHeads()
{
    std::vector<std::string> drawn;
    // Draws and erasures both land here in the order they were made. Tests therefore compare the
    // whole list for the history of an arrow, or take back() for its latest state.
    for (const standin::LogEntry& entry : standin::calls("base_Display_DrawLabConeHead"))
        drawn.push_back(entry.args);
    return drawn;
}

// Builds the log text expected for one cone head, so that a test can compare strings. Colour,
// origin and direction vary and the rest is fixed; the arguments must stay in the order the host
// logs them. An erasure is the same call with colour -1.
std::string ProbeInspectConeHead(int colour, std::array<double, 3> origin, std::array<double, 3> direction)
{
    return standin::args(-3, 0.45, 0.75, 0.05, colour, 1, 0, origin[0], origin[1], origin[2], direction[0],
                         direction[1], direction[2], 1, 0LL) +
           std::string();
}

} // namespace

// Shared setup for the probe page tests. Pages are opened with their builder already filled, user
// actions are played by setting a widget and delivering it through the session, and results are
// read from the builder, the widgets and the logs.
class ProbeInspectTest : public MovePageTestBase {
protected:
    void TearDown() override
    {
        // The page keeps its answer about the variable between openings, so clearing the variable
        // alone would let a later test see this one's answer. Both go before the base class takes
        // down its own state.
        ForgetProbeAxisTypeSetting();
        kernos::unset_env(AxisTypeVariable);
        MovePageTestBase::TearDown();
    }

    // Opens `className` on a builder holding `properties` (ints) and `tags`.
    Velkor::UICOMP* open_probe(const char* className, std::vector<std::pair<const char*, int>> properties = {})
    {
        // The properties are filled in on the builder, so a test can tell what the page does with
        // held values from what a user changes later. The list is captured by copy and does not
        // depend on the caller's argument. Object tags such as "point" or "vector" travel as ints
        // too, which is why callers cast them.
        return open_page(className, [properties](Velkor::CamBuilder::MoveBuilder* builder) {
            for (const auto& [name, value] : properties)
                builder->SetProperty(name, value);
        });
    }

    template <class P>
    P* page() const
    {
        // The cast is unchecked: P has to be the class of the page last opened, or a base of it,
        // and a session must be open.
        return static_cast<P*>(m_session->dialog());
    }

    // Plays a typed or picked point: the text goes into the block first, then the delivery lets
    // the page react. A failed ASSERT leaves only this helper, not the calling test, so the test
    // would go on with the point undelivered.
    void pick_point(const char* text)
    {
        auto* block = widget<Velkor::UICOMP_point>("m_point");
        std::string problem;
        ASSERT_TRUE(blocks::user_sets_point(block, text, problem)) << problem;
        m_session->deliver(block);
    }

    template <class P>
    void expect_visible(const std::vector<std::pair<const char*, bool>>& members)
    {
        // Members are looked up by name and checked with EXPECT, so one wrong widget is reported
        // under its name and the remaining ones are still checked.
        for (const auto& [member, visible] : members)
            EXPECT_EQ(widget<Velkor::UICOMP>(member)->ask_visibility(), visible) << member;
    }

    // A flat face in z = 0 whose normal (0, 0, 1) may be unusable.
    Velkor::OM::tag_t flat_face(bool usable)
    {
        const double origin[3] = {0, 0, 0};
        const double normal[3] = {0, 0, 1};
        // Several tests drop the returned tag, because making the face is enough for a point to be
        // found on it. A point such as "1 2 0" lies on this face, while "1 1 5" lies five above it
        // and has no face beneath.
        const Velkor::OM::tag_t face = vellum::make_plane_face("floor", origin, normal);
        // An unusable normal leaves the face in place, so the pages can be tested with a point
        // that does lie on a face and still gets no direction from it.
        vellum::set_face_normal_usable(face, usable);
        return face;
    }

    // The solid flag tells the two kinds apart: true gives a boss, with material inside the
    // cylinder, and false a bore. The bore/boss page derives its cycle type from this.
    Velkor::OM::tag_t cylinder_face(const char* name, bool solid)
    {
        const double origin[3] = {0, 0, 0};
        const double axis[3] = {0, 0, 1};
        return vellum::make_cylinder_face(name, solid, origin, axis, 5.0, 10.0);
    }
};

// ---- every page: title, items and panels --------------------------------------------

TEST_F(ProbeInspectTest, EachPageAnswersItsGroupsAndPanelsByItemCode)
{
    struct Case {
        // The collection number is the method of CAM.MoveCollection that makes the page's builder;
        // the test looks it up in the journal. The panels flag says whether item codes 4296 to
        // 4299 each answer with one component or with none.
        const char* className;
        int collection;
        const char* title;
        const char* cue;
        std::vector<std::string> definition;
        std::vector<std::string> settings;
        bool panels;
    };
    const Case cases[] = {
        {InspectPointPage, 17, "Inspect Point", "Specify point", {"Geometry"}, {}, true},
        {SurfacePointPage, 18, "Probe Surface Point", "Specify point", {"Geometry"}, {}, true},
        {BorebossPage, 19, "Probe Cylinder", "", {"Geometry"}, {"Probe Settings"}, true},
        {ClearancePage, 20, "Define Clearance Plane", "", {""}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        Velkor::UICOMP* opened = open_probe(c.className);
        auto* move = static_cast<CustomizedMove*>(opened);
        EXPECT_STREQ(opened->ask_title(), c.title);
        // A page may answer no cue at all. Null is turned into an empty text because EXPECT_STREQ
        // treats a null pointer and an empty string as different.
        EXPECT_STREQ(opened->ask_cue() ? opened->ask_cue() : "", c.cue);
        // Exactly one creation call is expected per page. The count holds in each round because
        // the log is cleared at the end of the one before.
        EXPECT_EQ(journal_log::journal("CAM.MoveCollection " + std::to_string(c.collection)).size(), 1u);
        ASSERT_NE(page_builder<Velkor::CamBuilder::ProbeMoveBuilder>(), nullptr);
        EXPECT_FALSE(widget<Velkor::UICOMP_group>("m_motionGroup")->ask_visibility()) << "Motion hidden";
        EXPECT_EQ(move_page_components(move, CustomizedMove::DefinitionGroupItem), c.definition);
        EXPECT_EQ(move_page_components(move, CustomizedMove::SettingsGroupItem), c.settings);
        auto* builder = page_builder<Velkor::CamBuilder::ProbeMoveBuilder>();
        // Pairs each panel's item code with the sub-builder it has to edit. The comparison below
        // is by pointer, so a panel working on another object of the same type would fail.
        const std::vector<std::pair<int, Velkor::OM::Object*>> panels = {
            {4296, builder->GetProbeStockParametersBuilder()},
            {4297, builder->GetProbeProtectedParametersBuilder()},
            {4298, builder->GetProbeToleranceParametersBuilder()},
            {4299, builder->GetProbeControlParametersBuilder()},
        };
        for (const auto& [item, subBuilder] : panels) {
            Velkor::UICOMP** components = nullptr;
            // Starting at -1 makes a call that never sets the count fail, even for the clearance
            // page, where the right answer is 0.
            int count = -1;
            move->GetComponents(item, 0, &components, &count);
            EXPECT_EQ(move->GetComponentCount(item), c.panels ? 1 : 0) << item;
            ASSERT_EQ(count, c.panels ? 1 : 0) << item;
            if (c.panels) {
                EXPECT_EQ(attribute_member<Velkor::OM::Object*>(components[0], "m_builder"), subBuilder) << item;
            }
            // The component array belongs to the caller and is released here; the components in it
            // stay the page's.
            SM_free(components);
        }
        m_session.reset();
        standin::reset();
    }
}

TEST_F(ProbeInspectTest, PanelsOpenAsEachPageWantsThem)
{
    struct Case {
        const char* className;
        bool clearanceShown;
        bool toleranceExpanded;
        bool adjustmentShown;
    };
    // The clearance page is absent because it has no such panels. The two point pages want the
    // same layout; the bore/boss page differs by showing the clearance distance and the adjustment
    // and by starting with the tolerance panel folded.
    const Case cases[] = {
        {InspectPointPage, false, true, false},
        {SurfacePointPage, false, true, false},
        {BorebossPage, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        open_probe(c.className);
        auto* nonProbing = widget<ProbeNonProbingItems>("m_probeNonProbingItems");
        auto* tolerance = widget<ProbeToleranceItems>("m_probeToleranceItems");
        auto* control = widget<ProbeControlItems>("m_probeControlItems");
        EXPECT_TRUE(widget<ProbeStockItems>("m_probeStockItems")->GetGroup()->ask_expanded());
        EXPECT_TRUE(nonProbing->GetGroup()->ask_expanded());
        // The distance and the adjustment are members of the panels, not of the page, so they are
        // read from the panel object instead of through widget().
        EXPECT_EQ(attribute_member<Velkor::UICOMP*>(nonProbing, "m_clearanceDistance")->ask_visibility(),
                  c.clearanceShown);
        EXPECT_EQ(tolerance->GetGroup()->ask_expanded(), c.toleranceExpanded);
        EXPECT_FALSE(control->GetGroup()->ask_expanded());
        EXPECT_EQ(attribute_member<Velkor::UICOMP*>(control, "m_adjustment")->ask_visibility(), c.adjustmentShown);
        m_session.reset();
    }
}

TEST_F(ProbeInspectTest, TheClearancePageEditsTheClearanceBuilderOfItsProbingBuilder)
{
    open_probe(ClearancePage);
    auto* builder = page_builder<Velkor::CamBuilder::ProbeClearanceMoveBuilder>();
    ASSERT_NE(builder, nullptr);
    auto* clearance = widget<NcmClearance>("m_clearance");
    ASSERT_NE(clearance, nullptr);
    // Comparing pointers proves that edits in the panel reach the clearance settings of this very
    // move and not a separate builder.
    EXPECT_EQ(clearance->GetCompBuilder(), builder->GetClearanceBuilder());
    EXPECT_TRUE(clearance->GetIsCommon());
    Velkor::UICOMP** components = nullptr;
    int count = 0;
    page<CustomizedMove>()->GetComponents(CustomizedMove::DefinitionGroupItem, 0, &components, &count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(components[0], clearance);
    SM_free(components);
    // What the page places: the panel, then the Motion group.
    ASSERT_EQ(page<CustomizedMove>()->ask_num_dialog_items(), 2);
    // ask_dialog_items is given a buffer but no size, so the buffer must hold as many items as the
    // page reports. The ASSERT on the count comes first for that reason.
    std::vector<MT_item_s> items(2);
    page<CustomizedMove>()->ask_dialog_items(items.data());
    EXPECT_EQ(items[0].component, static_cast<Velkor::UICOMP*>(clearance));
}

// The measurement type is only shown as 3-Axis, a direction beyond the axes
// as "Inferred": opening leaves the builder's value.
TEST_F(ProbeInspectTest, AChoiceForAValueBeyondTheListShowsAsThePageSays)
{
    struct Case {
        const char* className;
        const char* member;
        // The property is what the builder holds and the member is the list that displays it; the
        // two may differ. For example, a held measurement type 5 is shown as 1 and a held
        // direction type 9 as 0, while direction type 6 is in the list and shows as 6.
        const char* property;
        int held;
        int shown;
    };
    const Case cases[] = {
        {SurfacePointPage, "m_measurementType", "measurementType", 5, 1},
        {SurfacePointPage, "m_measurementType", "measurementType", 1, 1},
        {InspectPointPage, "m_directionType", "directionType", 9, 0},
        {InspectPointPage, "m_directionType", "directionType", 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " " + std::to_string(c.held));
        // The log is not cleared between rounds, so the count is taken before opening and compared
        // afterwards. An unchanged count means that showing a substitute value wrote nothing back
        // through the binding.
        const std::size_t boundWrites = standin::count("UIFW_binding::SetProperty");
        open_probe(c.className, {{c.property, c.held}});
        EXPECT_EQ(widget<Velkor::UICOMP_enum>(c.member)->ask_value(), c.shown);
        EXPECT_EQ(standin::count("UIFW_binding::SetProperty"), boundWrites);
        const auto held = page_builder<Velkor::CamBuilder::ProbeMoveBuilder>()->GetProperty(c.property);
        // The property comes back as a variant. The check stops the test before std::get, which
        // throws when another type is held.
        ASSERT_TRUE(std::holds_alternative<int>(held));
        EXPECT_EQ(std::get<int>(held), c.held);
        m_session.reset();
    }
}

// ---- faults: the page stays without builder ------------------------------------------

TEST_F(ProbeInspectTest, AWrongDataObjectOrARefusedBuilderLeavesEveryPageWithoutBuilder)
{
    // A plain CamBuilder is not a probing move builder, so data made from it gives the pages a
    // builder of the wrong kind.
    auto* other = host_create<Velkor::CamBuilder::CamBuilder>("Velkor::CamBuilder::CamBuilder");
    auto* wrongData = CstdBuilderDataObjectFactory::Create(other);
    for (const char* className : {InspectPointPage, SurfacePointPage, BorebossPage, ClearancePage}) {
        for (bool refused : {false, true}) {
            SCOPED_TRACE(std::string(className) + (refused ? " refused" : " wrong data"));
            m_session.reset();
            // The wrong-data case expects one reported assertion, so the checking level is set to
            // 1 for the opening alone. It is put back before the ASSERT below, since an early
            // return there would otherwise leave the level changed for later tests.
            const int saved = MACH__checking_level;
            MACH__checking_level = 1;
            const std::size_t reported = standin::count("ERROR_assertion_failed");
            const std::size_t made = journal_log::journal("CAM.MoveCollection").size();
            if (refused) {
                // Here the creation call is made and journalled, but the host answers it with an
                // error. That is a run-time failure, not a wrong use of the page, so no assertion
                // is expected from it.
                standin::script_answer("move collection", 1);
                open_probe(className);
            } else {
                // The session is opened directly on the wrong data, so the page never asks the
                // move collection for a builder: one assertion is reported and no creation call
                // appears.
                m_session = std::make_unique<frameset::Session>(className, wrongData);
            }
            MACH__checking_level = saved;
            auto* opened = static_cast<CustomizedMove*>(m_session->dialog());
            ASSERT_NE(opened, nullptr);
            // Without a builder the page object still exists. It has to answer its item queries
            // with nothing and decline the update instead of reaching through a null builder.
            EXPECT_EQ(opened->GetBuilder(), nullptr);
            EXPECT_EQ(opened->GetComponentCount(CustomizedMove::DefinitionGroupItem), 0);
            EXPECT_EQ(opened->GetComponentCount(4299), 0);
            EXPECT_EQ(standin::count("ERROR_assertion_failed"), reported + (refused ? 0 : 1));
            EXPECT_EQ(journal_log::journal("CAM.MoveCollection").size(), made + (refused ? 1 : 0));
            EXPECT_EQ(opened->update(), Velkor::OM::UpdateNotHandled);
        }
    }
    // The session was opened on wrongData, and wrongData was made from other, so they are taken
    // down in the reverse order of their making.
    m_session.reset();
    OM_delete_object(wrongData);
    OM_delete_object(other);
}

// ---- bore / boss ----------------------------------------------------------------------

TEST_F(ProbeInspectTest, BorebossWidgetsFollowMethodDepthAndAngleTypes)
{
    struct Case {
        // The first three fields are what the builder holds before opening. The others are what is
        // expected afterwards, depthHeld being the depth type left in the builder.
        int method;
        int depth;
        int angles;
        bool depthShown;
        bool distanceShown;
        int depthHeld;
    };
    const Case cases[] = {
        {0, 0, 0, true, false, 0},
        {0, 1, 0, true, true, 1},
        {0, 0, 1, true, false, 0},
        // A method beyond the choices shows as held, the page as for a cylinder.
        {9, 1, 0, true, true, 1},
        // A point has no midpoint: the depth is given.
        {1, 0, 0, false, true, 1},
        {1, 1, 1, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.method) + " " + std::to_string(c.depth) + " " + std::to_string(c.angles));
        const std::size_t boundWrites = standin::count("UIFW_binding::SetProperty");
        open_probe(BorebossPage, {{"geometryType", c.method}, {"depthType", c.depth}, {"angleType", c.angles}});
        const bool point = c.method == 1;
        // The method chooses between the cylinder and the point group of widgets. The angles
        // follow the angle type alone, as the last case shows: a point with angle type 1 still has
        // its three angles visible.
        expect_visible<ProbeInspectBorebossMove>({{"m_cylinder", !point},
                                                  {"m_point", point},
                                                  {"m_diameter", point},
                                                  {"m_arcVector", point},
                                                  {"m_cylVector", false},
                                                  {"m_depthType", c.depthShown},
                                                  {"m_measurementDepth", c.distanceShown},
                                                  {"m_angle1", c.angles == 1},
                                                  {"m_angle2", c.angles == 1},
                                                  {"m_angle3", c.angles == 1}});
        auto* builder = page_builder<Velkor::CamBuilder::ProbeInspectBorebossMoveBuilder>();
        EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_geometryType")->ask_value(), c.method);
        EXPECT_EQ(builder->GetGeometryType(), c.method);
        EXPECT_EQ(builder->GetDepthType(), c.depthHeld);
        EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_depthType")->ask_value(), c.depthHeld);
        // A point makes the page write the depth type through its journalled setter, method 14,
        // exactly once on opening. This happens even when the depth type is 1 already, as in the
        // last case; with any other method no such call is made.
        EXPECT_EQ(journal_log::journal(BorebossInterface + std::string(" 14")).size(), point ? 1u : 0u);
        EXPECT_EQ(standin::count("UIFW_binding::SetProperty"), boundWrites) << "opening writes only the point's depth";
        m_session.reset();
        standin::reset();
    }
}

// Follows one open page through several changes, so each step relies on the state left by the one
// before: choosing the point turns the depth type to 1, and going back to the cylinder does not
// undo it.
TEST_F(ProbeInspectTest, ChangingTheMethodWritesTheDepthAndAnglesFollowTheirType)
{
    open_probe(BorebossPage);
    auto* builder = page_builder<Velkor::CamBuilder::ProbeInspectBorebossMoveBuilder>();
    user_sets(widget<Velkor::UICOMP_enum>("m_geometryType"), 1);
    EXPECT_EQ(journal_log::journal(BorebossInterface + std::string(" 14")),
              (std::vector<std::string>{journal_log::call(BorebossInterface, 14, builder, "1")}));
    EXPECT_EQ(UIFW_ask_uifw()->focused(), widget<Velkor::UICOMP>("m_point")) << "no point yet";
    // Back to the cylinder: the depth stays given.
    user_sets(widget<Velkor::UICOMP_enum>("m_geometryType"), 0);
    EXPECT_EQ(builder->GetDepthType(), 1);
    EXPECT_TRUE(widget<Velkor::UICOMP_double>("m_measurementDepth")->ask_visibility());
    // No cylinder has been picked either, so the focus goes to the selection that still needs
    // input.
    EXPECT_EQ(UIFW_ask_uifw()->focused(), widget<Velkor::UICOMP>("m_cylinder"));
    user_sets(widget<Velkor::UICOMP_enum>("m_angleType"), 1);
    EXPECT_TRUE(widget<Velkor::UICOMP_double>("m_angle2")->ask_visibility());
    EXPECT_EQ(builder->GetAngleType(), 1);
    auto* angle = widget<Velkor::UICOMP_double>("m_angle2");
    angle->set_value(30.0);
    // Setting the value changes only the widget; the delivery is what carries it on to the
    // builder. The angle index 2 belongs to m_angle2.
    m_session->deliver(angle);
    EXPECT_DOUBLE_EQ(builder->GetAngle(2), 30.0);
}

TEST_F(ProbeInspectTest, ABossFaceMakesTheCycleExternalABoreFaceInternal)
{
    for (bool solid : {true, false}) {
        SCOPED_TRACE(solid ? "boss" : "bore");
        // The cycle type starts as the opposite of what the face calls for: 0 for the boss, which
        // must end as 1, and 1 for the bore, which must end as 0. A page that leaves the cycle
        // alone therefore fails in both rounds.
        open_probe(BorebossPage, {{"cycleType", solid ? 0 : 1}});
        auto* builder = page_builder<Velkor::CamBuilder::ProbeInspectBorebossMoveBuilder>();
        const Velkor::OM::tag_t face = cylinder_face(solid ? "boss" : "bore", solid);
        ASSERT_TRUE(widget<Velkor::UICOMP_selection>("m_cylinder")->user_pick_object(face));
        const std::string faceText = std::to_string(face);
        // The whole journal of the interface is compared, which also fixes the order: first the
        // cylinder through method 4, then the cycle through method 10. The cycle follows from the
        // face, so it is written only once the face has been taken.
        EXPECT_EQ(journal_log::journal(BorebossInterface),
                  (std::vector<std::string>{journal_log::call(BorebossInterface, 4, builder, faceText),
                                            journal_log::call(BorebossInterface, 10, builder, solid ? "1" : "0")}));
        EXPECT_EQ(builder->GetCylinder(), face);
        EXPECT_EQ(builder->GetCycleType(), solid ? 1 : 0);
        EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_cycleType")->ask_value(), solid ? 1 : 0);
        EXPECT_EQ(journal_log::writes_since(0, "cycleType", {}), std::vector<std::string>{})
            << "the journal alone writes the cycle";
        m_session.reset();
        standin::reset();
    }
}

// Refused or raised, the cycle stays the builder's and "Cycle" shows it
// without writing it back.
TEST_F(ProbeInspectTest, ACycleTheHostDoesNotTakeShowsTheBuildersWithoutWritingIt)
{
    for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        const bool raised = how == scribe::Refusal::Raise;
        SCOPED_TRACE(raised ? "raised" : "refused");
        // A held cycle type of 7 is neither of the values a face leads to, so finding 7 afterwards
        // shows that the builder's own value was kept and displayed.
        open_probe(BorebossPage, {{"cycleType", 7}});
        auto* builder = page_builder<Velkor::CamBuilder::ProbeInspectBorebossMoveBuilder>();
        scribe::refuse(BorebossInterface, 10, 5, 1, how);
        // Marks the place in the log after opening, so that the check for bound writes covers the
        // pick and nothing earlier.
        const std::size_t from = standin::log().size();
        auto* selection = widget<Velkor::UICOMP_selection>("m_cylinder");
        // A raise passes through the pick to its caller, whereas a refusal returns normally. The
        // checks below are the same for both: after a raise, too, the list must agree with the
        // builder.
        if (raised)
            EXPECT_ANY_THROW(selection->user_pick_object(cylinder_face("boss", true)));
        else
            selection->user_pick_object(cylinder_face("boss", true));
        // One answer means that the page tried the setter once and did not try again after the
        // failure.
        EXPECT_EQ(journal_log::journal_answers(BorebossInterface, 10).size(), 1u);
        EXPECT_EQ(builder->GetCycleType(), 7);
        EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_cycleType")->ask_value(), 7);
        EXPECT_EQ(journal_log::writes_since(from, "cycleType", {}), std::vector<std::string>{});
        m_session.reset();
        standin::reset();
    }
}

// The cycle write depends on the cylinder write. When method 4 is refused, method 10 must not be
// called, or the builder would hold a cycle for a face it never took. A boss is picked because its
// cycle would be 1, so a remaining 0 shows that nothing was written.
TEST_F(ProbeInspectTest, ARefusedCylinderWritesNoCycle)
{
    open_probe(BorebossPage);
    auto* builder = page_builder<Velkor::CamBuilder::ProbeInspectBorebossMoveBuilder>();
    scribe::refuse(BorebossInterface, 4, 5, 1);
    auto* selection = widget<Velkor::UICOMP_selection>("m_cylinder");
    selection->user_pick_object(cylinder_face("boss", true));
    EXPECT_EQ(journal_log::journal(BorebossInterface + std::string(" 10")).size(), 0u);
    EXPECT_EQ(builder->GetCylinder(), 0u);
    EXPECT_EQ(builder->GetCycleType(), 0);
    EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_cycleType")->ask_value(), 0);
    EXPECT_TRUE(selection->selected_tags().empty()) << "the selection shows what the builder holds";
}

// Calls the page's filter directly with one candidate at a time. A plane, a sphere and an object
// that is no face at all are turned down for the cylinder selection, and both kinds of cylinder
// pass.
TEST_F(ProbeInspectTest, TheCylinderSelectionTakesCylindricalFacesOnly)
{
    open_probe(BorebossPage);
    auto* borePage = page<ProbeInspectBorebossMove>();
    const double centre[3] = {0, 0, 0};
    struct Case {
        const char* what;
        Velkor::OM::tag_t face;
        bool taken;
    };
    const Case cases[] = {
        {"bore", cylinder_face("bore", false), true},
        {"boss", cylinder_face("boss", true), true},
        {"plane", flat_face(true), false},
        {"sphere", vellum::make_sphere_face("ball", centre, 3.0), false},
        {"no face", blocks::make_point(centre, 3, false), false},
    };
    auto* cylinder = widget<Velkor::UICOMP>("m_cylinder");
    for (const Case& c : cases) {
        // The filter takes the candidate by pointer and could change it, so it works on a copy
        // that is set again before the second call.
        Velkor::OM::tag_t candidate = c.face;
        EXPECT_EQ(borePage->filter(cylinder, &candidate), c.taken) << c.what;
        candidate = c.face;
        // The restriction applies to the cylinder block. For the point block the same filter lets
        // each of these objects through.
        EXPECT_TRUE(borePage->filter(widget<Velkor::UICOMP>("m_point"), &candidate)) << c.what << " elsewhere";
    }
}

// ---- surface point --------------------------------------------------------------------

TEST_F(ProbeInspectTest, APointWithoutUsableNormalSwitchesToASpecifiedVector)
{
    open_probe(SurfacePointPage);
    auto* builder = page_builder<Velkor::CamBuilder::ProbeInspectSurfacePointMoveBuilder>();
    flat_face(false);
    pick_point("1 2 0");
    EXPECT_FALSE(widget<Velkor::UICOMP_enum>("m_directionType")->ask_visibility());
    // The list and the builder number this choice differently: the builder's direction type 7 is
    // entry 1 in the list, which is why the two are checked against different values.
    EXPECT_EQ(builder->GetDirectionType(), 7);
    const std::vector<std::string> writes = journal_log::journal(SurfaceInterface + std::string(" 2"));
    // The pick may cause more than one write of the direction type, so only the last one is fixed.
    // ASSERT guards back(), which must not be called on an empty vector.
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.back(), journal_log::call(SurfaceInterface, 2, builder, "7"));
    EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_directionType")->ask_value(), 1);
    EXPECT_TRUE(widget<Velkor::UICOMP_vector>("m_vector")->ask_visibility());
    EXPECT_EQ(UIFW_ask_uifw()->focused(), widget<Velkor::UICOMP>("m_vector"));
}

// A move on a point without usable face normal opens writing nothing: the
// list shows the direction the move holds, for the user to choose the vector;
// Cancel and OK keep the direction, a pick writes it, and the first change
// after opening switches to the vector.
TEST_F(ProbeInspectTest, APointWithoutUsableNormalOpensOnTheHeldDirectionWritingNothing)
{
    struct Case {
        int held;
        int shown;
        bool ok;
    };
    // Type 7 is the specified vector and shows as 1. A held 0 shows as 0, and so does a held 3,
    // which has no entry of its own; the builder must still hold 3 after Cancel.
    const Case cases[] = {{0, 0, false}, {0, 0, true}, {3, 0, false}, {7, 1, true}};
    flat_face(false);
    const double at[3] = {1, 2, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + (c.ok ? " OK" : " Cancel"));
        // The previous page is closed before the journal is measured, so that nothing written by
        // its closing is counted as written by the next opening.
        m_session.reset();
        const std::size_t written = journal_log::journal(SurfaceInterface).size();
        const Velkor::OM::tag_t point = blocks::make_point(at, 3, false);
        // The point lies in z = 0, on the face whose normal is unusable, so the page opens with a
        // point it can get no direction from.
        open_probe(SurfacePointPage, {{"point", static_cast<int>(point)}, {"directionType", c.held}});
        auto* builder = page_builder<Velkor::CamBuilder::ProbeInspectSurfacePointMoveBuilder>();
        EXPECT_EQ(journal_log::journal(SurfaceInterface).size(), written) << "opening writes nothing";
        auto* direction = widget<Velkor::UICOMP_enum>("m_directionType");
        EXPECT_TRUE(direction->ask_visibility());
        EXPECT_EQ(direction->ask_value(), c.shown);
        EXPECT_EQ(widget<Velkor::UICOMP_vector>("m_vector")->ask_visibility(), c.shown == 1);
        // OK's or Cancel's own work, the page still open with its builder.
        if (c.ok)
            m_session->dialog()->on_okay();
        else
            m_session->dialog()->on_cancel();
        EXPECT_EQ(builder->GetDirectionType(), c.held);
    }

    m_session.reset();
    const Velkor::OM::tag_t point = blocks::make_point(at, 3, false);
    open_probe(SurfacePointPage, {{"point", static_cast<int>(point)}});
    auto* builder = page_builder<Velkor::CamBuilder::ProbeInspectSurfacePointMoveBuilder>();
    // From here on the rule after opening is checked: the user's first change leads to the vector,
    // stored as 7 in the builder.
    user_sets(widget<Velkor::UICOMP_enum>("m_directionType"), 1);
    EXPECT_EQ(builder->GetDirectionType(), 7);
    EXPECT_TRUE(widget<Velkor::UICOMP_vector>("m_vector")->ask_visibility());

    m_session.reset();
    open_probe(SurfacePointPage, {{"point", static_cast<int>(point)}, {"measurementType", 1}});
    builder = page_builder<Velkor::CamBuilder::ProbeInspectSurfacePointMoveBuilder>();
    // A change to a different list has the same effect. Moving the measurement type from 1 to 0 is
    // enough to turn the direction type to 7 and to hide the direction list.
    user_sets(widget<Velkor::UICOMP_enum>("m_measurementType"), 0);
    EXPECT_EQ(builder->GetDirectionType(), 7);
    EXPECT_FALSE(widget<Velkor::UICOMP_enum>("m_directionType")->ask_visibility());
}

TEST_F(ProbeInspectTest, NormalToFaceSetsTheReversedNormalThenTheDirectionType)
{
    // The move starts on a specified vector, so choosing "Normal to Face" below is a real change
    // from 7 to 0.
    open_probe(SurfacePointPage, {{"directionType", 7}});
    auto* builder = page_builder<Velkor::CamBuilder::ProbeInspectSurfacePointMoveBuilder>();
    flat_face(true);
    pick_point("1 2 0");
    EXPECT_TRUE(widget<Velkor::UICOMP_enum>("m_directionType")->ask_visibility());
    // Taken after the pick, so that what the pick wrote is left out and the two writes counted
    // next come from the change of direction type.
    const std::size_t before = journal_log::journal(SurfaceInterface).size();
    user_sets(widget<Velkor::UICOMP_enum>("m_directionType"), 0);
    const std::vector<std::string> writes = journal_log::journal(SurfaceInterface);
    ASSERT_EQ(writes.size(), before + 2);
    const Velkor::OM::tag_t vector = builder->GetVector();
    ASSERT_NE(vector, 0u);
    // The vector goes in first through method 8 and the type second through method 2, so the
    // builder does not hold the new type while it still has the old vector.
    EXPECT_EQ(writes[before], journal_log::call(SurfaceInterface, 8, builder, std::to_string(vector)));
    EXPECT_EQ(writes[before + 1], journal_log::call(SurfaceInterface, 2, builder, "0"));
    double origin[3];
    double direction[3];
    ASSERT_TRUE(DIRECTION_ask_data(vector, origin, direction));
    // The face normal is (0, 0, 1) and the probe travels towards the face, so the stored direction
    // is the normal reversed, (0, 0, -1).
    EXPECT_EQ((std::array<double, 3>{direction[0], direction[1], direction[2]}), (std::array<double, 3>{0, 0, -1}));
    EXPECT_EQ(builder->GetDirectionType(), 0);
    // The arrow shows where the probe goes; "Vector" is hidden.
    auto* arrow = widget<Velkor::UICOMP_direction>("m_direction");
    EXPECT_TRUE(arrow->ask_visibility());
    EXPECT_FALSE(widget<Velkor::UICOMP_vector>("m_vector")->ask_visibility());
    EXPECT_EQ(ProbeInspectConeHeads().back(), ProbeInspectConeHead(6, {1, 2, 0}, {0, 0, -1}));
}

TEST_F(ProbeInspectTest, PickingAPointOnAFaceWithNormalToFaceSetsTheReversedNormal)
{
    open_probe(SurfacePointPage);
    auto* builder = page_builder<Velkor::CamBuilder::ProbeInspectSurfacePointMoveBuilder>();
    flat_face(true);
    pick_point("3 4 0");
    const std::vector<std::string> writes = journal_log::journal(SurfaceInterface);
    // The new move already has direction type 0, so the pick needs to write just the vector. A
    // second entry here would mean that the type was written again without a change.
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0], journal_log::call(SurfaceInterface, 8, builder, std::to_string(builder->GetVector())));
    EXPECT_EQ(builder->GetDirectionType(), 0);
    EXPECT_EQ(standin::count("UIFW::SetFocus"), 0u) << "no focus step";
}

// The user's pick moves into the builder as it is bound; what the journal
// then wrote is shown without a second bound write, and only a type the
// page or the host does not take is put back through the binding.
TEST_F(ProbeInspectTest, TheProbeAxisTypeIsWrittenAsTheRulesAllow)
{
    struct Case {
        // The two lists of writes are separate channels: written holds the journalled calls of
        // method 4, and boundWrites holds the values that went through the widget's binding from
        // the delivery on.
        const char* what;
        bool pointOnFace;
        int chosen;
        bool refused;
        std::vector<std::string> written;
        int held;
        std::vector<std::string> boundWrites;
    };
    // The move starts at 2. Choosing 1 without a point binds 1, makes no journal call and binds 2
    // again. A refused 0 binds 0, is journalled once and is put back to 2. An accepted choice is
    // bound a single time.
    const Case cases[] = {
        {"none", true, 0, false, {"0"}, 0, {"0"}},
        {"automatic", false, 2, false, {"2"}, 2, {"2"}},
        {"normal to face with a normal", true, 1, false, {"1"}, 1, {"1"}},
        {"normal to face without point", false, 1, false, {}, 2, {"1", "2"}},
        {"refused", true, 0, true, {"0"}, 2, {"0", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open_probe(SurfacePointPage, {{"toolAxisType", 2}});
        auto* builder = page_builder<Velkor::CamBuilder::ProbeInspectSurfacePointMoveBuilder>();
        if (c.pointOnFace) {
            flat_face(true);
            pick_point("1 1 0");
        }
        if (c.refused)
            scribe::refuse(SurfaceInterface, 4, 5, 1);
        // The host moves the pick into the builder as it delivers it, once.
        auto* axisType = widget<Velkor::UICOMP_enum>("m_toolAxisType");
        axisType->set_value(c.chosen);
        // The mark is set before the delivery because the delivery itself makes the first bound
        // write, which belongs to the expected list.
        const std::size_t from = standin::log().size();
        m_session->deliver(axisType);
        std::vector<std::string> expected;
        for (const std::string& value : c.written)
            expected.push_back(journal_log::call(SurfaceInterface, 4, builder, value));
        EXPECT_EQ(journal_log::journal(SurfaceInterface + std::string(" 4")), expected);
        EXPECT_EQ(builder->GetToolAxisType(), c.held);
        EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_toolAxisType")->ask_value(), c.held);
        std::vector<std::string> bound;
        // Cuts the value out of each logged write: the text after the last ", " without the
        // closing bracket. For a text ending in ", 2)" this leaves "2".
        for (const std::string& write : journal_log::writes_since(from, "toolAxisType", {}))
            bound.push_back(write.substr(write.rfind(", ") + 2, write.size() - write.rfind(", ") - 3));
        EXPECT_EQ(bound, c.boundWrites);
        m_session.reset();
        standin::reset();
    }
}

TEST_F(ProbeInspectTest, TheProbeAxisTypeShowsForOneOrYesReadOncePerRun)
{
    struct Case {
        const char* value;
        bool shown;
    };
    // The comparison ignores case but takes the whole word: "YES" switches the list on, while
    // "yess" does not. The number has to be 1, so "2" leaves the list hidden.
    const Case cases[] = {{nullptr, false}, {"yes", true}, {"YES", true}, {"1", true}, {"2", false}, {"yess", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "unset");
        // The page keeps the first answer it reads, so each value needs the kept answer dropped
        // before the page opens. Otherwise the first case would decide the whole table.
        ForgetProbeAxisTypeSetting();
        if (c.value)
            kernos::set_env(AxisTypeVariable, c.value);
        else
            kernos::unset_env(AxisTypeVariable);
        open_probe(SurfacePointPage);
        EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_toolAxisType")->ask_visibility(), c.shown);
        m_session.reset();
    }
    // The kept answer is not dropped this time. The last case left it at hidden, so setting the
    // variable to "1" changes nothing, and the unchanged read count shows that the variable was
    // not even looked at.
    const std::size_t reads = standin::count("ENV_translate_variable");
    kernos::set_env(AxisTypeVariable, "1");
    open_probe(SurfacePointPage);
    EXPECT_FALSE(widget<Velkor::UICOMP_enum>("m_toolAxisType")->ask_visibility()) << "the first answer holds";
    EXPECT_EQ(standin::count("ENV_translate_variable"), reads);
}

TEST_F(ProbeInspectTest, AGivenVectorWithoutPointIsDrawnAtItsOwnOriginAndATypedOneIsWritten)
{
    const double origin[3] = {1, 2, 3};
    const double along[3] = {1, 0, 0};
    const auto held = static_cast<int>(DIRECTION_create(origin, along));
    // The vector is held and no point is given, so the arrow can take its place only from the
    // vector's own origin, (1, 2, 3).
    open_probe(SurfacePointPage, {{"directionType", 7}, {"vector", held}});
    auto* builder = page_builder<Velkor::CamBuilder::ProbeInspectSurfacePointMoveBuilder>();
    EXPECT_TRUE(widget<Velkor::UICOMP_vector>("m_vector")->ask_visibility());
    EXPECT_FALSE(widget<Velkor::UICOMP_direction>("m_direction")->ask_visibility());
    EXPECT_EQ(ProbeInspectConeHeads(), (std::vector<std::string>{ProbeInspectConeHead(6, {1, 2, 3}, {1, 0, 0})}));
    auto* vector = widget<Velkor::UICOMP_vector>("m_vector");
    std::string problem;
    ASSERT_TRUE(blocks::user_sets_vector(vector, "0 1 0", problem)) << problem;
    m_session->deliver(vector);
    EXPECT_EQ(journal_log::journal(SurfaceInterface + std::string(" 8")),
              (std::vector<std::string>{
                  journal_log::call(SurfaceInterface, 8, builder, std::to_string(vector->ask_direction_tag()))}));
    EXPECT_EQ(builder->GetVector(), vector->ask_direction_tag());
    // The typed vector changes the direction alone: the last arrow points along (0, 1, 0) and is
    // still drawn at (1, 2, 3).
    EXPECT_EQ(ProbeInspectConeHeads().back(), ProbeInspectConeHead(6, {1, 2, 3}, {0, 1, 0}));
}

TEST_F(ProbeInspectTest, ReversingTheArrowReversesTheBuildersVector)
{
    open_probe(SurfacePointPage);
    auto* builder = page_builder<Velkor::CamBuilder::ProbeInspectSurfacePointMoveBuilder>();
    flat_face(true);
    pick_point("0 0 0");
    // The tag is kept from before the reversal. The checks below expect the same tag in the setter
    // call and the new direction under it, so the direction object is changed in place and then
    // handed to the builder again.
    const Velkor::OM::tag_t vector = builder->GetVector();
    auto* arrow = widget<Velkor::UICOMP_direction>("m_direction");
    arrow->user_reverse();
    m_session->deliver(arrow);
    EXPECT_EQ(journal_log::journal(SurfaceInterface).back(),
              journal_log::call(SurfaceInterface, 8, builder, std::to_string(vector)));
    double direction[3];
    DIRECTION_ask_data(vector, nullptr, direction);
    // The pick gave the reversed face normal, (0, 0, -1), so reversing the arrow must give (0, 0,
    // 1).
    EXPECT_EQ((std::array<double, 3>{direction[0], direction[1], direction[2]}), (std::array<double, 3>{0, 0, 1}));
}

// ---- inspect point and the arrow ------------------------------------------------------

TEST_F(ProbeInspectTest, TheInspectPointDirectionIsTheMachineAxisInTheHostOrientation)
{
    // The host's X runs along its Y, its Y along -X.
    const double orientation[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
    // The machine axes are the columns of this matrix: the first is (0, 1, 0) and the second (-1,
    // 0, 0). Direction type 1, the positive X axis, therefore gives (0, 1, 0), and type 3, the
    // positive Y axis, gives (-1, 0, 0).
    machina::set_global_orientation(orientation);
    struct Case {
        int type;
        std::array<double, 3> direction;
    };
    // The types come in pairs, positive then negative, for X, Y and Z. Type 0 has no face to infer
    // from here and is drawn along (0, 0, 1).
    const Case cases[] = {{1, {0, 1, 0}}, {2, {0, -1, 0}}, {3, {-1, 0, 0}}, {4, {1, 0, 0}},
                          {5, {0, 0, 1}}, {6, {0, 0, -1}}, {0, {0, 0, 1}}};
    const double at[3] = {1, 2, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const Velkor::OM::tag_t point = blocks::make_point(at, 3, false);
        open_probe(InspectPointPage, {{"point", static_cast<int>(point)}, {"directionType", c.type}});
        EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_directionType")->ask_value(), c.type);
        EXPECT_EQ(ProbeInspectConeHeads(), (std::vector<std::string>{ProbeInspectConeHead(6, {1, 2, 3}, c.direction)}));
        m_session.reset();
        standin::reset();
        // The orientation is set again after the reset, so that the next round does not depend on
        // what the reset does to it.
        machina::set_global_orientation(orientation);
    }
}

TEST_F(ProbeInspectTest, InferredIsOfferedOnlyWhereTheBuilderInfersADirection)
{
    // Starts on an axis direction, so that choosing entry 0 after the pick is a change the page
    // has to write.
    open_probe(InspectPointPage, {{"directionType", 4}});
    auto* builder = page_builder<Velkor::CamBuilder::ProbeInspectPointMoveBuilder>();
    auto* direction = widget<Velkor::UICOMP_enum>("m_directionType");
    flat_face(true);
    pick_point("1 1 0");
    EXPECT_TRUE(direction->ask_option_sensitivity(0));
    user_sets(direction, 0);
    EXPECT_EQ(builder->GetDirectionType(), 0);
    pick_point("1 1 5");
    EXPECT_FALSE(direction->ask_option_sensitivity(0)) << "no face under the point";
    // Withdrawing the choice must not leave the list and the builder apart, although the entry
    // that was chosen can no longer be picked.
    EXPECT_EQ(direction->ask_value(), builder->GetDirectionType());
}

// The host's check lets "Inferred" show hidden only where the page hides it:
// with a point that infers no direction. Without a point the page leaves the
// choice offered, and one hidden there is found.
TEST_F(ProbeInspectTest, TheHostsCheckLetsAHiddenInferredShowOnlyWithAPoint)
{
    for (const bool point : {false, true}) {
        SCOPED_TRACE(point ? "a point without an inferred direction" : "no point");
        // Type 9 is not in the list and shows as entry 0, which puts the list on "Inferred" in
        // both rounds without a pick by the user.
        open_probe(InspectPointPage, {{"directionType", 9}});
        auto* direction = widget<Velkor::UICOMP_enum>("m_directionType");
        if (point) {
            flat_face(false);
            pick_point("1 1 5");
        } else {
            // Without a point the page itself keeps the entry offered, so the test hides it by
            // hand to create the state the check must report.
            direction->set_option_sensitivity(0, false);
        }
        // Both conditions have to hold before the check is run: the entry is withdrawn and the
        // list still shows it. Without them an empty result would prove nothing.
        ASSERT_FALSE(direction->offers(0));
        ASSERT_EQ(direction->ask_value(), 0);
        const std::vector<std::string> found = found_now(page<ProbeInspectPointMove>());
        if (point) {
            EXPECT_EQ(found, std::vector<std::string>{});
        } else {
            ASSERT_EQ(found.size(), 1u);
            EXPECT_NE(found[0].find("a choice it no longer offers"), std::string::npos) << found[0];
        }
        m_session.reset();
        standin::reset();
    }
}

// The check asks the builder whether its point infers a direction, with no
// trace: the log holds the page's own questions, and a raise scripted for
// the page's next one is left for it.
TEST_F(ProbeInspectTest, TheHostsCheckAsksForAnInferredDirectionWithoutATrace)
{
    open_probe(InspectPointPage, {{"directionType", 0}});
    flat_face(false);
    pick_point("5 5 5");
    const std::size_t asked = standin::count("ProbeInspectPointMoveBuilder::HasInferredDirection");
    // The scripted raise waits for the next logged question. If the check asked that way, it would
    // use up the raise and the log count would grow; the two last expectations rule out both.
    standin::fail("ProbeInspectPointMoveBuilder::HasInferredDirection", 5, 1, standin::Failure::Raise);
    EXPECT_EQ(found_now(page<ProbeInspectPointMove>()), std::vector<std::string>{});
    EXPECT_EQ(standin::count("ProbeInspectPointMoveBuilder::HasInferredDirection"), asked);
    EXPECT_EQ(standin::raised_count("ProbeInspectPointMoveBuilder::HasInferredDirection"), 0);
}

// A direction beyond the axes shows "Inferred" and stays the builder's:
// opening, a picked point (which shows the builder's direction again),
// Cancel and OK write nothing; the user's pick does.
TEST_F(ProbeInspectTest, ADirectionBeyondTheAxesShowsInferredAndStaysUntilTheUserPicks)
{
    // The three ways to end the page are crossed with a point that does or does not infer a
    // direction, giving six rounds.
    enum Close { Cancel, Ok, PickThenOk };
    for (bool inferred : {false, true})
        for (Close close : {Cancel, Ok, PickThenOk}) {
            SCOPED_TRACE(std::string(inferred ? "inferred" : "no inferred direction") + ", close " +
                         std::to_string(close));
            m_session.reset();
            standin::reset();
            const std::size_t before = standin::log().size();
            open_probe(InspectPointPage, {{"directionType", 9}});
            auto* builder = page_builder<Velkor::CamBuilder::ProbeInspectPointMoveBuilder>();
            auto* direction = widget<Velkor::UICOMP_enum>("m_directionType");
            EXPECT_EQ(direction->ask_value(), 0);
            flat_face(inferred);
            pick_point(inferred ? "1 1 0" : "1 1 5");
            EXPECT_EQ(direction->ask_option_sensitivity(0), inferred);
            EXPECT_EQ(direction->ask_value(), 0);
            EXPECT_EQ(builder->GetDirectionType(), 9);
            if (close == PickThenOk)
                user_sets(direction, 3);
            EXPECT_EQ(builder->GetDirectionType(), close == PickThenOk ? 3 : 9);
            // Looks at writes of the direction type on this builder since before the opening. They
            // must be absent unless the user picked, so the opening and the point pick are covered
            // as well.
            EXPECT_EQ(journal_log::writes_since(before, "directionType", {builder}).empty(), close != PickThenOk);
            // The page's builder goes with the page; OK commits it as it is.
            const std::string held = "(" + journal_log::tag(builder);
            // Marks the log just before closing. The builder may be gone afterwards, so the check
            // that follows does not name it, and its tag was turned into text beforehand.
            const std::size_t closing = standin::log().size();
            if (close == Cancel)
                m_session->cancel();
            else
                EXPECT_TRUE(m_session->ok());
            EXPECT_TRUE(journal_log::writes_since(closing, "directionType", {}).empty());
            // Goes through the whole journal for calls whose first argument is the page's builder.
            // The tag is matched together with the comma or bracket after it, so tag 12 is not
            // found inside 123. Calls that begin with "Builder 1 " are let through, since OK
            // commits the builder.
            for (const std::string& call : journal_log::journal(""))
                EXPECT_TRUE(call.rfind("Builder 1 ", 0) == 0 ||
                            (call.find(held + ",") == std::string::npos && call.find(held + ")") == std::string::npos))
                    << call;
        }
}

TEST_F(ProbeInspectTest, TheArrowIsDrawnErasedAndNotErasedTwice)
{
    // A colour other than the 6 seen in the other tests shows that the arrow is drawn in the
    // current handle colour.
    blocks::set_handle_color(42);
    const double at[3] = {4, 5, 6};
    const Velkor::OM::tag_t point = blocks::make_point(at, 3, false);
    open_probe(InspectPointPage, {{"point", static_cast<int>(point)}, {"directionType", 1}});
    auto* inspect = page<ProbeInspectPointMove>();
    const std::string drawn = ProbeInspectConeHead(42, {4, 5, 6}, {1, 0, 0});
    // An erasure repeats the position and direction of the drawn arrow with colour -1, so the page
    // has to use the same geometry for both.
    const std::string erased = ProbeInspectConeHead(-1, {4, 5, 6}, {1, 0, 0});
    EXPECT_EQ(ProbeInspectConeHeads(), (std::vector<std::string>{drawn}));
    inspect->DisplayDirVec(true);
    EXPECT_EQ(ProbeInspectConeHeads(), (std::vector<std::string>{drawn, drawn})) << "drawn once more";
    inspect->DisplayDirVec(false);
    // The second call finds no arrow on display and must draw nothing. Asking for the arrow while
    // it is shown, as above, does draw it again.
    inspect->DisplayDirVec(false);
    EXPECT_EQ(ProbeInspectConeHeads(), (std::vector<std::string>{drawn, drawn, erased}));
    EXPECT_FALSE(attribute_member<bool>(inspect, "m_dirVecDisplayed"));
    // A page that closes with its arrow drawn takes it away.
    inspect->DisplayDirVec(true);
    // Closing the session destroys the page, so what is checked afterwards comes from the log and
    // not from the page object.
    m_session.reset();
    EXPECT_EQ(ProbeInspectConeHeads().back(), erased);
}

} // namespace Velkor::CamUI
