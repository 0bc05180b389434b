// The probe calibration pages (length, stylus, sphere) on their stand-in
// probing move builders: what they show over the builder's method, depth
// and calibration types, which faces they take, where the cylinder's axis
// runs, and what they write through the journal.
#include "JournalLog.hxx"
#include "pathedit/MovePageFixture.hxx"

#include <map>
#include <string>
#include <vector>

#include "artisan/ProbeMoveBuilders.hxx"
#include "blocks/Directions.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/Selection.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Uifw.hxx"
#include "kernos/Control.hxx"
#include "kernos/Error.hxx"
#include "pathedit/CamUI_ProbeCalibrateLengthMove.hxx"
#include "pathedit/CamUI_ProbeCalibrateSphereMove.hxx"
#include "pathedit/CamUI_ProbeCalibrateStylusMove.hxx"
#include "pathedit/CamUI_ProbeMoveStart.hxx"
#include "pathedit/CamUI_ProbeNonProbingItems.hxx"
#include "scribe/Journal.hxx"
#include "vellum/Entities.hxx"
#include "vellum/FaceGeometry.hxx"

namespace {

using Velkor::CamBuilder::ProbeCalibrateSphereMoveBuilder;
using Velkor::CamBuilder::ProbeCalibrateStylusMoveBuilder;
using Velkor::CamUI::ProbeCalibrateStylusMove;
using PropertyValues = std::map<std::string, Velkor::JAX_BASE_BUILDER::PropertyValue>;

// These are the registered class names by which a session opens the pages.
constexpr const char* LengthPage = "Velkor::CamUI::ProbeCalibrateLengthMove";
constexpr const char* StylusPage = "Velkor::CamUI::ProbeCalibrateStylusMove";
constexpr const char* SpherePage = "Velkor::CamUI::ProbeCalibrateSphereMove";
// Journal entries are looked up by this prefix, with a blank and an entry number added to narrow
// them to one call. The constants are plain character pointers, so one side has to be made a
// std::string before joining.
constexpr const char* StylusJournal = "CAM.ProbeCalibrateStylusMoveBuilder";
constexpr const char* SphereJournal = "CAM.ProbeCalibrateSphereMoveBuilder";

class ProbeCalibrateTest : public MovePageTestBase {
protected:
    void SetUp() override
    {
        MovePageTestBase::SetUp();
        const double origin[3] = {0.0, 0.0, 0.0};
        const double up[3] = {0.0, 0.0, 1.0};
        // Boss and bore share origin and axis and differ in the flag as well as in size; the
        // stylus page takes the bore and refuses the boss. Both are 10 long from (0,0,0) along +Z,
        // so the upper end lies at (0,0,10).
        m_boss = vellum::make_cylinder_face("boss", true, origin, up, 5.0, 10.0);
        m_bore = vellum::make_cylinder_face("bore", false, origin, up, 8.0, 10.0);
        m_sphere = vellum::make_sphere_face("ball", origin, 12.0);
        m_plane = vellum::make_plane_face("floor", origin, up);
    }

    // Opens `className` on a probing builder that starts with `values`.
    Velkor::UICOMP* open_probe(const char* className, PropertyValues values = {})
    {
        // The values have to be in place before the page opens, because the page obtains its
        // builder while opening and sets its widgets from what that builder holds.
        artisan::set_probe_move_values(std::move(values));
        return open_page(className);
    }

    // The cast is unchecked, so this may be called only while the stylus page is open.
    ProbeCalibrateStylusMove* stylus() const { return static_cast<ProbeCalibrateStylusMove*>(m_session->dialog()); }

    // The user picks `face` in the selection `member`; false when the page refuses it.
    bool pick_face(const char* member, Velkor::OM::tag_t face)
    {
        return widget<Velkor::UICOMP_selection>(member)->user_pick_object(face);
    }

    // The member must exist on the open page: widget gives null for one that was not built, and
    // this would read through it.
    bool shown(const char* member) const { return widget<Velkor::UICOMP>(member)->is_visible(); }

    Velkor::OM::tag_t m_boss = 0;
    Velkor::OM::tag_t m_bore = 0;
    Velkor::OM::tag_t m_sphere = 0;
    Velkor::OM::tag_t m_plane = 0;
};

// Properties carry an object's tag as an int, hence the cast. The same form is used for faces
// given as starting values.
Velkor::JAX_BASE_BUILDER::PropertyValue ProbePoint(double x, double y, double z)
{
    const double at[3] = {x, y, z};
    return static_cast<int>(blocks::make_point(at, 3, true));
}

// Created at (0,0,0), so a test that finds the vector drawn elsewhere knows that the page moved
// it.
Velkor::JAX_BASE_BUILDER::PropertyValue ProbeVector(double x, double y, double z)
{
    const double origin[3] = {0.0, 0.0, 0.0};
    const double along[3] = {x, y, z};
    return static_cast<int>(DIRECTION_create(origin, along));
}

// ---- the stylus page ------------------------------------------------------------------

TEST_F(ProbeCalibrateTest, StylusWidgetsFollowMethodDepthAndCalibrationType)
{
    // The first three fields are what the builder holds on opening. The last two are what the
    // lists show for depth and calibration type, which differs where the held value is no choice
    // of the list: depth 7 shows as 0 and calibration type 9 shows as 2.
    struct Case {
        int method;
        int depth;
        int calibration;
        // cylinder, point, diameter, Vector, Depth, Distance, Output
        std::vector<bool> shown;
        int depthShown;
        int calibrationShown;
    };
    // Method 1 shows point, diameter and vector and hides cylinder and depth type; the other
    // methods here, 3 and 9 included, do the opposite. The distance appears when the depth shown
    // is 1, and the output when the calibration type is not 0. So {1, 0, 0} shows the distance
    // although the builder started with depth 0, because method 1 makes it 1.
    const Case cases[] = {
        {0, 0, 0, {true, false, false, false, true, false, false}, 0, 0},
        {0, 1, 1, {true, false, false, false, true, true, true}, 1, 1},
        {0, 7, 2, {true, false, false, false, true, false, true}, 0, 2},
        {3, 1, 0, {true, false, false, false, true, true, false}, 1, 0},
        {9, 0, 1, {true, false, false, false, true, false, true}, 0, 1},
        {0, 0, 9, {true, false, false, false, true, false, true}, 0, 2},
        {1, 0, 0, {false, true, true, true, false, true, false}, 1, 0},
        {1, 1, 1, {false, true, true, true, false, true, true}, 1, 1},
    };
    // In the same order as the flags in each case, since the loop below pairs the two by index.
    const char* const members[] = {"m_cylinder",         "m_point",         "m_diameter", "m_arcVector", "m_depthType",
                                   "m_calibrationDepth", "m_outputSettings"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.method) + " " + std::to_string(c.depth) + " " + std::to_string(c.calibration));
        // The previous page is closed before the counts are taken, so that anything it writes on
        // closing is not charged to the page opened next.
        m_session.reset();
        const std::size_t depthWrites = journal_log::journal(StylusJournal + std::string(" 14")).size();
        const std::size_t boundWrites = standin::count("UIFW_binding::SetProperty");
        Velkor::UICOMP* page = open_probe(
            StylusPage, {{"geometryType", c.method}, {"depthType", c.depth}, {"calibrationType", c.calibration}});
        EXPECT_STREQ(page->ask_title(), "Calibrate Stylus");
        EXPECT_STREQ(page->ask_cue(), "Specify Calibration Geometry");
        auto* builder = page_builder<ProbeCalibrateStylusMoveBuilder>();
        ASSERT_NE(builder, nullptr);
        for (std::size_t i = 0; i < c.shown.size(); ++i)
            EXPECT_EQ(shown(members[i]), c.shown[i]) << members[i];
        EXPECT_FALSE(shown("m_cylVector")) << "the axis vector only draws";
        // Unlike the other two lists, this one gives back the held method even for 3 and 9.
        EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_geometryType")->ask_value(), c.method) << "the held method";
        EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_depthType")->ask_value(), c.depthShown);
        EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_calibrationType")->ask_value(), c.calibrationShown);
        // Opening writes nothing but a point method's Specify: a value the
        // page shows otherwise stays as the builder holds it.
        EXPECT_EQ(builder->GetGeometryType(), c.method);
        // For {1, 0, 0} the builder goes from depth 0 to 1 on opening. For {1, 1, 1} it holds 1
        // already, and the journal check below still expects one write, so the page does not
        // compare first.
        EXPECT_EQ(builder->GetDepthType(), c.method == 1 ? 1 : c.depth);
        EXPECT_EQ(builder->GetCalibrationType(), c.calibration);
        EXPECT_EQ(standin::count("UIFW_binding::SetProperty"), boundWrites);
        EXPECT_EQ(journal_log::journal(StylusJournal + std::string(" 14")).size(),
                  depthWrites + (c.method == 1 ? 1 : 0))
            << "only a point method writes Specify";
    }
}

// Follows one open page through a series of user changes, each starting from the state the last
// one left, so the order of the steps matters.
TEST_F(ProbeCalibrateTest, ThePointMethodForcesSpecifyAndCylinderKeepsItUntilDepthChanges)
{
    open_probe(StylusPage);
    auto* builder = page_builder<ProbeCalibrateStylusMoveBuilder>();
    auto* method = widget<Velkor::UICOMP_enum>("m_geometryType");
    auto* depth = widget<Velkor::UICOMP_enum>("m_depthType");
    EXPECT_FALSE(shown("m_calibrationDepth"));

    user_sets(method, 1);
    // Entry 14 is the depth write. It is expected as the newest entry of the whole stylus journal,
    // with the value 1.
    EXPECT_EQ(journal_log::journal(StylusJournal).back(), journal_log::call(StylusJournal, 14, builder, "1"));
    EXPECT_EQ(builder->GetGeometryType(), 1);
    EXPECT_EQ(builder->GetDepthType(), 1);
    EXPECT_TRUE(shown("m_point"));
    EXPECT_TRUE(shown("m_calibrationDepth"));
    EXPECT_EQ(UIFW_ask_uifw()->focused(), widget<Velkor::UICOMP>("m_point"));

    // Returning to the cylinder must not bring back the depth held before the point method. The
    // newest journal entry still carries 1, and the distance stays visible because the depth is
    // still 1.
    user_sets(method, 0);
    EXPECT_EQ(journal_log::journal(StylusJournal).back(), journal_log::call(StylusJournal, 14, builder, "1"));
    EXPECT_EQ(depth->ask_value(), 1) << "Specify stays";
    EXPECT_TRUE(shown("m_calibrationDepth"));
    EXPECT_EQ(UIFW_ask_uifw()->focused(), widget<Velkor::UICOMP>("m_cylinder"));

    // Now the user picks the depth, which the cylinder method allows, and the distance hides.
    // Going to the point and back afterwards ends at 1 again, so this choice does not survive a
    // visit to the point method.
    user_sets(depth, 0);
    EXPECT_EQ(builder->GetDepthType(), 0);
    EXPECT_FALSE(shown("m_calibrationDepth"));
    user_sets(method, 1);
    user_sets(method, 0);
    EXPECT_EQ(builder->GetDepthType(), 1) << "the point made it Specify again";
}

// The builder starts with depth 0 and the journal refuses the write of 1 that the method change
// causes. One error is reported, and the list must show 0 as the builder does, not the 1 that was
// attempted.
TEST_F(ProbeCalibrateTest, ARefusedDepthWriteShowsWhatTheBuilderHolds)
{
    open_probe(StylusPage);
    auto* builder = page_builder<ProbeCalibrateStylusMoveBuilder>();
    const std::size_t errors = standin::count("UIFW::error");
    scribe::refuse(StylusJournal, 14, 5, 1);
    user_sets(widget<Velkor::UICOMP_enum>("m_geometryType"), 1);
    EXPECT_EQ(standin::count("UIFW::error"), errors + 1);
    EXPECT_EQ(builder->GetDepthType(), 0);
    EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_depthType")->ask_value(), 0);
}

// A method change writes the depth through the journal alone: taken, refused
// or raised, "Depth" shows what the builder then holds without a bound write,
// so that a depth the host did not let go (2, no choice of the list) stays
// the builder's.
TEST_F(ProbeCalibrateTest, AMethodChangeWritesTheDepthThroughTheJournalAlone)
{
    // The three outcomes of the journal write: it goes through, it answers with an error code, or
    // it raises.
    enum How { Taken, Refused, Raised };
    for (const How how : {Taken, Refused, Raised}) {
        SCOPED_TRACE(how == Taken ? "taken" : how == Refused ? "refused" : "raised");
        // Depth 2 makes a stray write visible: the list shows it as 0, so if the page wrote its
        // shown value back, the builder would change from 2 to 0.
        open_probe(StylusPage, {{"depthType", 2}});
        auto* builder = page_builder<ProbeCalibrateStylusMoveBuilder>();
        auto* method = widget<Velkor::UICOMP_enum>("m_geometryType");
        auto* depth = widget<Velkor::UICOMP_enum>("m_depthType");
        EXPECT_EQ(depth->ask_value(), 0) << "a depth other than Specify shows Midpoint";
        if (how != Taken)
            scribe::refuse(StylusJournal, 14, 77, 1, how == Raised ? scribe::Refusal::Raise : scribe::Refusal::Answer);
        // Marks the log after the page has opened, so that the search at the end covers the method
        // change and the OK but not the opening.
        const std::size_t from = standin::log().size();
        if (how == Raised) {
            // A raised error is not swallowed by the page: it comes out through the user's change.
            // The checks that follow still apply, so the page has to be left consistent on this
            // way out too.
            EXPECT_ANY_THROW(user_sets(method, 1));
        } else {
            user_sets(method, 1);
        }
        // Taken gives 1 in the builder and in the list. Refused or raised leaves 2 in the builder,
        // with the list showing 0 for it.
        EXPECT_EQ(builder->GetDepthType(), how == Taken ? 1 : 2);
        EXPECT_EQ(depth->ask_value(), how == Taken ? 1 : 0);
        // The page's builder goes with the page: OK commits it as it is.
        EXPECT_TRUE(m_session->ok());
        // No bound write of the depth may appear, not even from the OK, which would be the moment
        // for a shown 0 to replace the held 2.
        EXPECT_EQ(journal_log::writes_since(from, "depthType", {}), std::vector<std::string>{});
        m_session.reset();
        standin::reset();
    }
}

// Tries each face on a fresh page and compares two things: whether the selection took it, and
// whether exactly one write followed. A refused face must leave no entry in the journal.
TEST_F(ProbeCalibrateTest, FaceSelectionsTakeOnlyTheirFaces)
{
    const Velkor::OM::tag_t cone = vellum::make_form_face("cone", 23, false);
    const Velkor::OM::tag_t datum = vellum::make_entity("datum", RM_DATUM_PLANE_TYPE, 0);
    struct Case {
        const char* page;
        const char* member;
        const char* journal;
        Velkor::OM::tag_t face;
        bool taken;
    };
    const Case cases[] = {
        {StylusPage, "m_cylinder", StylusJournal, m_bore, true},
        {StylusPage, "m_cylinder", StylusJournal, m_boss, false},
        {StylusPage, "m_cylinder", StylusJournal, m_sphere, false},
        {StylusPage, "m_cylinder", StylusJournal, m_plane, false},
        {StylusPage, "m_cylinder", StylusJournal, cone, false},
        {SpherePage, "m_sphere", SphereJournal, m_sphere, true},
        {SpherePage, "m_sphere", SphereJournal, m_bore, false},
        {SpherePage, "m_sphere", SphereJournal, m_plane, false},
        {SpherePage, "m_sphere", SphereJournal, datum, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + vellum::entity_name(c.face));
        m_session.reset();
        open_probe(c.page);
        // In both journals entry 4 is the write of the face. The count is taken after opening, so
        // that just the pick is measured.
        const std::size_t writes = journal_log::journal(std::string(c.journal) + " 4").size();
        EXPECT_EQ(pick_face(c.member, c.face), c.taken);
        const std::vector<std::string> written = journal_log::journal(std::string(c.journal) + " 4");
        // A fatal check, because the call to back() below needs at least one entry.
        ASSERT_EQ(written.size(), writes + (c.taken ? 1 : 0));
        if (c.taken) {
            EXPECT_EQ(written.back(),
                      journal_log::call(c.journal, 4, m_session->dialog()->GetBuilder(), std::to_string(c.face)));
        }
    }
    // Each case opens its own page, so this asks the builder of the last one, where the datum was
    // refused. The earlier cases are covered by their journal counts.
    auto* sphereBuilder = page_builder<ProbeCalibrateSphereMoveBuilder>();
    EXPECT_EQ(sphereBuilder->GetSphere(), 0u) << "the refused faces reached nothing";
}

// The bore runs from (0,0,0) to (0,0,10). The page takes the end further along the tool axis as
// origin and points the vector back down, which gives (0,0,10) and (0,0,-1).
TEST_F(ProbeCalibrateTest, ABoreTakenGoesToTheBuilderAndDrawsItsAxisAgainstTheToolAxis)
{
    open_probe(StylusPage);
    ASSERT_TRUE(pick_face("m_cylinder", m_bore));
    EXPECT_EQ(page_builder<ProbeCalibrateStylusMoveBuilder>()->GetCylinder(), m_bore);
    auto* axis = widget<Velkor::UICOMP_vector>("m_cylVector");
    double origin[3];
    double direction[3];
    axis->ask_origin(origin);
    axis->ask_direction(direction);
    EXPECT_EQ(std::vector<double>(origin, origin + 3), (std::vector<double>{0, 0, 10})) << "the end up the tool axis";
    EXPECT_EQ(std::vector<double>(direction, direction + 3), (std::vector<double>{0, 0, -1}));
    // The vector shows its handles in graphics while its widget stays hidden in the dialog, so the
    // two states have to be set apart from each other.
    EXPECT_TRUE(axis->handles_visible());
    EXPECT_FALSE(axis->is_visible());
}

// The new face is a bore too, so the selection's own filter lets it through and the pick returns
// true. The refusal comes later, from the journal, after which the selection has to be set back
// from the new face to the one the builder still holds.
TEST_F(ProbeCalibrateTest, ARefusedCylinderIsReportedAndTheSelectionKeepsTheBuildersFace)
{
    const double origin[3] = {0.0, 0.0, 0.0};
    const double up[3] = {0.0, 0.0, 1.0};
    const Velkor::OM::tag_t other = vellum::make_cylinder_face("other bore", false, origin, up, 3.0, 4.0);
    open_probe(StylusPage, {{"cylinder", static_cast<int>(m_bore)}});
    auto* selection = widget<Velkor::UICOMP_selection>("m_cylinder");
    // Also makes sure that the starting face arrived; without it the last check could not tell a
    // restored face from one that was never there.
    EXPECT_EQ(selection->selected_tags(), std::vector<Velkor::OM::tag_t>{m_bore}) << "it shows the builder's";
    const std::size_t errors = standin::count("UIFW::error");
    scribe::refuse(StylusJournal, 4, 5, 1);
    ASSERT_TRUE(pick_face("m_cylinder", other));
    EXPECT_EQ(standin::count("UIFW::error"), errors + 1);
    EXPECT_EQ(page_builder<ProbeCalibrateStylusMoveBuilder>()->GetCylinder(), m_bore);
    EXPECT_EQ(selection->selected_tags(), std::vector<Velkor::OM::tag_t>{m_bore});
}

// Each cylinder starts at (1,2,3) and is 4 long. The answer is the end lying further along the
// reference axis, with a direction that runs against that axis.
TEST_F(ProbeCalibrateTest, TheCylinderPointsAgainstTheToolAxisWhereTheMoveStarts)
{
    const double origin[3] = {1.0, 2.0, 3.0};
    struct Case {
        double axis[3];
        bool firstMove; // no motion before: the reference is +Z
        std::vector<double> end;
        std::vector<double> direction;
    };
    // Along +Z the ends are at heights 3 and 7, so 7 is taken and the direction is turned round.
    // Along -Z they are at 3 and -1, so the origin is already the upper end and the direction
    // stays. Across the reference, along +X, neither end is higher, and origin and axis are kept
    // as they are.
    const Case cases[] = {
        {{0, 0, 1}, false, {1, 2, 7}, {0, 0, -1}},
        {{0, 0, -1}, false, {1, 2, 3}, {0, 0, -1}},
        {{0, 0, 1}, true, {1, 2, 7}, {0, 0, -1}},
        {{1, 0, 0}, false, {1, 2, 3}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.axis[0]) + " " + std::to_string(c.axis[2]) + (c.firstMove ? " first" : ""));
        m_session.reset();
        // Place 0 in m_moves has no motion before it, so there is no tool axis to take over and +Z
        // serves instead. The sub-operation must be set before the page opens on it.
        m_container->SetCurrentSubop(m_moves[c.firstMove ? 0 : 1]);
        const Velkor::OM::tag_t face = vellum::make_cylinder_face("axis", false, origin, c.axis, 2.0, 4.0);
        open_probe(StylusPage);
        double end[3] = {};
        double direction[3] = {};
        EXPECT_EQ(stylus()->GetCylinderOrientation(face, end, direction), 0);
        EXPECT_EQ(std::vector<double>(end, end + 3), c.end);
        EXPECT_EQ(std::vector<double>(direction, direction + 3), c.direction);
    }
    double end[3];
    double direction[3];
    // Uses the page left open by the last case. A face of the wrong kind is answered with a
    // non-zero code, whereas a null output array or a zero tag breaks the precondition and raises.
    EXPECT_NE(stylus()->GetCylinderOrientation(m_plane, end, direction), 0) << "a plane has no axis";
    EXPECT_THROW(stylus()->GetCylinderOrientation(m_bore, nullptr, direction), Velkor::Error::InternalFault);
    EXPECT_THROW(stylus()->GetCylinderOrientation(0, end, direction), Velkor::Error::InternalFault);
}

// The vector was created at (0,0,0), so an origin of (4,5,6) can only come from the point. The
// direction (1,0,0) is kept from the builder's vector.
TEST_F(ProbeCalibrateTest, ThePointMethodPlacesTheVectorAtThePoint)
{
    open_probe(StylusPage, {{"geometryType", 1}, {"point", ProbePoint(4, 5, 6)}, {"arcVector", ProbeVector(1, 0, 0)}});
    auto* vector = widget<Velkor::UICOMP_vector>("m_arcVector");
    double origin[3];
    double direction[3];
    vector->ask_origin(origin);
    vector->ask_direction(direction);
    EXPECT_EQ(std::vector<double>(origin, origin + 3), (std::vector<double>{4, 5, 6}));
    EXPECT_EQ(std::vector<double>(direction, direction + 3), (std::vector<double>{1, 0, 0}));
    // From here on the test pins the settings the page gives its widgets. The cylinder selection
    // is checked as well: method 1 hides it, but it is built all the same.
    EXPECT_EQ(vector->option(), 3);
    EXPECT_EQ(vector->update_option(), 2);
    auto* point = widget<Velkor::UICOMP_point>("m_point");
    EXPECT_EQ(point->update_option(), 2);
    EXPECT_EQ(point->scope(), 3);
    EXPECT_TRUE(point->allows_apparent_intersection());
    auto* cylinder = widget<Velkor::UICOMP_selection>("m_cylinder");
    EXPECT_EQ(cylinder->mask(), 4);
    EXPECT_EQ(cylinder->scope(), 3);
    EXPECT_TRUE(cylinder->ask_filter()->allFaces);
    EXPECT_STREQ(cylinder->ask_label(), "Select Face");
    EXPECT_STREQ(cylinder->ask_title(), "Calibration Cylinder");
}

// Covers three cases of entering a work offset: the value already held, a new one, and one the
// journal refuses. The output toggle follows the offset only when the write goes through.
TEST_F(ProbeCalibrateTest, ZeroOffsetSwitchesItsToggleOnAndARefusalPutsBothBack)
{
    open_probe(StylusPage, {{"calibrationType", 1}, {"workOffset", 3}});
    auto* builder = page_builder<ProbeCalibrateStylusMoveBuilder>();
    auto* offset = widget<Velkor::UICOMP_integer>("m_workOffset");
    auto* toggle = widget<Velkor::UICOMP_toggle>("m_outputWorkOffset");
    EXPECT_TRUE(shown("m_outputSettings"));
    EXPECT_EQ(offset->ask_value(), 3);

    // Entry 20 is the write of the work offset. Entering 3 again must add none and must leave the
    // toggle off, so the page compares with the held value before it writes.
    const std::size_t writes = journal_log::journal(StylusJournal + std::string(" 20")).size();
    user_sets(offset, 3);
    EXPECT_FALSE(toggle->ask_value()) << "the same value again";
    EXPECT_FALSE(builder->GetOutputWorkOffset());
    EXPECT_EQ(journal_log::journal(StylusJournal + std::string(" 20")).size(), writes);

    user_sets(offset, 7);
    EXPECT_EQ(journal_log::journal(StylusJournal).back(), journal_log::call(StylusJournal, 20, builder, "7"));
    EXPECT_TRUE(toggle->ask_value());
    EXPECT_TRUE(builder->GetOutputWorkOffset());
    EXPECT_EQ(builder->GetWorkOffset(), 7);

    // Switches the toggle off again, so that after the refused write an "on" left behind by the
    // page would be noticed.
    user_sets(toggle, false);
    const std::size_t errors = standin::count("UIFW::error");
    scribe::refuse(StylusJournal, 20, 5, 1);
    // The refused 9 is reported once. Field and builder both show 7, the last value taken, and the
    // toggle is off as it was before the attempt.
    user_sets(offset, 9);
    EXPECT_EQ(standin::count("UIFW::error"), errors + 1);
    EXPECT_EQ(offset->ask_value(), 7);
    EXPECT_FALSE(toggle->ask_value());
    EXPECT_FALSE(builder->GetOutputWorkOffset());
    EXPECT_EQ(builder->GetWorkOffset(), 7);
}

// Reaches the same visibility rule as the stylus table above, but through a user's change on an
// open page and not through the values held on opening.
TEST_F(ProbeCalibrateTest, OffsetsHideTheOutputAndBallRadiusShowsIt)
{
    open_probe(StylusPage);
    EXPECT_FALSE(shown("m_outputSettings"));
    user_sets(widget<Velkor::UICOMP_enum>("m_calibrationType"), 1);
    EXPECT_EQ(page_builder<ProbeCalibrateStylusMoveBuilder>()->GetCalibrationType(), 1);
    EXPECT_TRUE(shown("m_outputSettings"));
}

// ---- the sphere page ------------------------------------------------------------------

TEST_F(ProbeCalibrateTest, TheSphereMethodShowsTheSphereOrThePointAndDiameter)
{
    // held is the builder's method on opening and shownMethod the choice the list displays; for 2
    // and 4 the two differ.
    struct Case {
        int held;
        int shownMethod;
    };
    // A method beyond the two shows as the point; the builder keeps it until
    // the user picks one.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{4, 1}}) {
        SCOPED_TRACE(c.held);
        m_session.reset();
        // Taken before the page opens. With 4 held and 1 shown, a bound write on opening would put
        // the 1 into the builder, so the count must not move.
        const std::size_t boundWrites = standin::count("UIFW_binding::SetProperty");
        Velkor::UICOMP* page = open_probe(SpherePage, {{"geometryType", c.held}});
        EXPECT_STREQ(page->ask_title(), "Calibrate On Sphere");
        auto* method = widget<Velkor::UICOMP_enum>("m_geometryType");
        EXPECT_EQ(method->ask_value(), c.shownMethod);
        EXPECT_EQ(page_builder<ProbeCalibrateSphereMoveBuilder>()->GetGeometryType(), c.held);
        EXPECT_EQ(standin::count("UIFW_binding::SetProperty"), boundWrites);
        EXPECT_EQ(shown("m_sphere"), c.shownMethod == 0);
        EXPECT_EQ(shown("m_point"), c.shownMethod == 1);
        EXPECT_EQ(shown("m_diameter"), c.shownMethod == 1);
    }
    // Continues on the page of the last case, where the builder holds 4. The user's choice of 0 is
    // what finally replaces it, and the sphere then takes the place of point and diameter and gets
    // the focus.
    auto* method = widget<Velkor::UICOMP_enum>("m_geometryType");
    user_sets(method, 0);
    EXPECT_EQ(page_builder<ProbeCalibrateSphereMoveBuilder>()->GetGeometryType(), 0);
    EXPECT_TRUE(shown("m_sphere"));
    EXPECT_FALSE(shown("m_diameter"));
    EXPECT_EQ(UIFW_ask_uifw()->focused(), widget<Velkor::UICOMP>("m_sphere"));
    EXPECT_STREQ(widget<Velkor::UICOMP_selection>("m_sphere")->ask_cue(), "Select Calibration Geometry");
    user_sets(method, 1);
    EXPECT_TRUE(shown("m_point"));
    EXPECT_EQ(UIFW_ask_uifw()->focused(), widget<Velkor::UICOMP>("m_point"));
}

// ---- what every calibration page answers and how it starts ----------------------------

TEST_F(ProbeCalibrateTest, ThePagesAnswerTheirGroupsAndTheNonProbingPanel)
{
    // Lists the components each page must return for group 4293, in order. They differ from page
    // to page, while the answers for 4297 and 4296 are the same for all three.
    struct Case {
        const char* page;
        std::vector<std::string> definition;
    };
    const Case cases[] = {
        {LengthPage, {"Geometry", "##10Tool"}},
        {SpherePage, {"Geometry", "##11Tool"}},
        {StylusPage, {"Geometry", "Calibration Settings", "Output"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        m_session.reset();
        auto* page = static_cast<Velkor::CamUI::CustomizedMove*>(open_probe(c.page));
        EXPECT_EQ(move_page_components(page, 4293), c.definition);
        // The count is asked through a separate method, and callers may rely on either, so both
        // must agree with the table.
        EXPECT_EQ(page->GetComponentCount(4293), static_cast<int>(c.definition.size()));
        ASSERT_EQ(page->GetComponentCount(4297), 1);
        // The page allocates the array and the caller frees it. The components in it remain the
        // page's own and must not be deleted here.
        Velkor::UICOMP** components = nullptr;
        int count = 0;
        page->GetComponents(4297, 0, &components, &count);
        ASSERT_EQ(count, 1);
        EXPECT_EQ(components[0], widget<Velkor::UICOMP>("m_probeNonProbingItems"));
        SM_free(components);
        EXPECT_EQ(page->GetComponentCount(4296), 0) << "no stock panel on a calibration page";
        EXPECT_FALSE(widget<Velkor::UICOMP>("m_motionGroup")->is_visible()) << "the Motion group hides";
    }
}

// The panel is shared by the three pages. Changing its standoff on each must reach the protected
// parameters held by that page's own builder.
TEST_F(ProbeCalibrateTest, TheProtectedMovesPanelWritesTheProbingBuildersOwnParameters)
{
    for (const char* className : {LengthPage, StylusPage, SpherePage}) {
        SCOPED_TRACE(className);
        m_session.reset();
        open_probe(className);
        // Asked for by the common base type, because each page has a builder class of its own.
        auto* builder = page_builder<Velkor::CamBuilder::ProbeMoveBuilder>();
        auto* panel = widget<Velkor::CamUI::ProbeNonProbingItems>("m_probeNonProbingItems");
        // The field is a member of the panel and not of the page, so it is looked up on the panel
        // by name.
        auto* standoff = attribute_member<Velkor::UICOMP_double*>(panel, "m_standoffDistance");
        ASSERT_NE(standoff, nullptr);
        user_sets(standoff, 2.5);
        EXPECT_EQ(builder->GetProbeProtectedParametersBuilder()->GetStandoffDistance(), 2.5);
    }
}

TEST_F(ProbeCalibrateTest, TheLengthPageBindsItsPointAndAdjust)
{
    // Starting at 4 shows that the field is filled from the builder; setting 6 below shows the way
    // back.
    Velkor::UICOMP* page = open_probe(LengthPage, {{"toolOffset", 4}});
    EXPECT_STREQ(page->ask_title(), "Calibrate Probe Length");
    auto* builder = page_builder<Velkor::CamBuilder::ProbeCalibrateLengthMoveBuilder>();
    auto* adjust = widget<Velkor::UICOMP_integer>("m_toolOffset");
    EXPECT_EQ(adjust->ask_value(), 4);
    user_sets(adjust, 6);
    EXPECT_EQ(builder->GetToolOffset(), 6);
    auto* point = widget<Velkor::UICOMP_point>("m_point");
    std::string problem;
    // This changes the point widget alone. The deliver call after it hands the change to the page,
    // and the builder is checked once that has run.
    ASSERT_TRUE(blocks::user_sets_point(point, "1 2 3", problem)) << problem;
    m_session->deliver(point);
    // Rules out that the comparison on the next line passes because both tags are zero.
    EXPECT_NE(builder->GetPoint(), 0u);
    EXPECT_EQ(builder->GetPoint(), point->ask_point_tag());
}

// The data object wraps a plain CamBuilder, which is no probing move builder. The pages must
// report this, stay without a builder and build none of their own widgets, but the dialog itself
// still has to come up.
TEST_F(ProbeCalibrateTest, AWrongDataObjectLeavesThePagesWithoutBuilderReported)
{
    auto* other = host_create<Velkor::CamBuilder::CamBuilder>("Velkor::CamBuilder::CamBuilder");
    auto* wrongData = Velkor::CamUI::CstdBuilderDataObjectFactory::Create(other);
    for (const char* className : {LengthPage, StylusPage, SpherePage}) {
        SCOPED_TRACE(className);
        m_session.reset();
        // The checking level is a global, raised just while the session is made so that the failed
        // assertion is reported. It is put back before the ASSERT below, which leaves the test on
        // failure and would otherwise carry the raised level into later tests.
        const int saved = MACH__checking_level;
        MACH__checking_level = 1;
        const std::size_t reported = standin::count("ERROR_assertion_failed");
        const std::size_t made = journal_log::journal("CAM.MoveCollection").size();
        // Made directly and not through open_probe, because the page has to receive the wrong data
        // object.
        m_session = std::make_unique<frameset::Session>(className, wrongData);
        MACH__checking_level = saved;
        ASSERT_NE(m_session->dialog(), nullptr);
        EXPECT_EQ(m_session->dialog()->GetBuilder(), nullptr);
        EXPECT_EQ(widget<Velkor::UICOMP>("m_geometryGroup"), nullptr);
        // At least one report is required and not an exact number, as more than one check may fail
        // on the way.
        EXPECT_GE(standin::count("ERROR_assertion_failed"), reported + 1);
        EXPECT_EQ(journal_log::journal("CAM.MoveCollection").size(), made) << "no builder asked for";
    }
    // Taken down from the user to the used: the session that holds the data object, then the data
    // object, then the builder it wraps.
    m_session.reset();
    OM_delete_object(wrongData);
    OM_delete_object(other);
}

// Here the collection answers the request for a builder with an error. Each page must then stop
// before adding its groups, so that it answers no components and leaves updates unhandled, while
// the widgets of the base page remain.
TEST_F(ProbeCalibrateTest, ARefusedCollectionLeavesTheBasePageAlone)
{
    // Paired with the pages by index: each number is the kind of move that page asks the
    // collection for, as the journal entry below confirms.
    const int kinds[] = {14, 15, 16};
    const char* const pages[] = {LengthPage, StylusPage, SpherePage};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(pages[i]);
        m_session.reset();
        // Set again in every pass, before the page opens, since the request for the builder is
        // made during opening.
        standin::script_answer("move collection", 1);
        auto* page = static_cast<Velkor::CamUI::CustomizedMove*>(open_probe(pages[i]));
        // One entry shows that the request was really made and not repeated, so the missing
        // builder comes from the refusal and not from a page that did not ask.
        EXPECT_EQ(journal_log::journal("CAM.MoveCollection " + std::to_string(kinds[i])).size(), 1u);
        EXPECT_EQ(page->GetBuilder(), nullptr);
        EXPECT_EQ(widget<Velkor::UICOMP>("m_geometryGroup"), nullptr);
        EXPECT_EQ(widget<Velkor::UICOMP>("m_probeNonProbingItems"), nullptr);
        EXPECT_EQ(page->GetComponentCount(4293), 0);
        EXPECT_EQ(page->GetComponentCount(4297), 0);
        EXPECT_NE(widget<Velkor::UICOMP>("m_motionGroup"), nullptr) << "the base page's widgets stay";
        EXPECT_EQ(page->update(), Velkor::OM::UpdateNotHandled);
    }
}

} // namespace
