// The stand-in probing move builders and the faces they ask about: which
// builder each "CAM.MoveCollection" kind makes, what their journalled
// setters write, and the face normal at a point.
#include <string>
#include <vector>

#include "HostFixture.hxx"

#include "artisan/NcmBuilders.hxx"
#include "artisan/ProbeMoveBuilders.hxx"
#include "blocks/PointConstruct.hxx"
#include "kernos/Registry.hxx"
#include "machina/Operation.hxx"
#include "scribe/Journal.hxx"
#include "vellum/FaceGeometry.hxx"

namespace Velkor {

namespace {

using CamBuilder::ProbeInspectBorebossMoveBuilder;
using CamBuilder::ProbeInspectSurfacePointMoveBuilder;

// Returns the answer of the operation: 0 when it was carried out, 1 when its arguments were not
// accepted. For "CAM.MoveCollection" the operation number is also the kind of move to make.
int ProbeBuilderCall(const char* interface, int operation, std::vector<JAM::Argument> arguments)
{
    return JAM::ClassInitializer::GetJournalledInterface(interface)->Call(operation, arguments);
}

// Yields the tag of the new point, which is what the face queries take. Tag 0 serves as "no point"
// in the cases below.
OM::tag_t ProbeBuilderPoint(double x, double y, double z)
{
    const double at[3] = {x, y, z};
    return blocks::make_point(at, 3, true);
}

} // namespace

class ProbeMoveBuildersTest : public HostTest {};

// Also covers ownership: the builders a move hands out are made once, belong to that move and are
// gone when it is deleted.
TEST_F(ProbeMoveBuildersTest, EachProbingKindMakesItsBuilderWithItsParameters)
{
    auto* operation = host_create<OPR>("Velkor::OPR");
    // The order follows the kinds, since the loop reads classes[kind - 14]: kind 14 is entry 0,
    // and kind 18 is entry 4, the surface point move. A new entry must keep to this order.
    const char* const classes[] = {"Velkor::CamBuilder::ProbeCalibrateLengthMoveBuilder",
                                   "Velkor::CamBuilder::ProbeCalibrateStylusMoveBuilder",
                                   "Velkor::CamBuilder::ProbeCalibrateSphereMoveBuilder",
                                   "Velkor::CamBuilder::ProbeInspectPointMoveBuilder",
                                   "Velkor::CamBuilder::ProbeInspectSurfacePointMoveBuilder",
                                   "Velkor::CamBuilder::ProbeInspectBorebossMoveBuilder",
                                   "Velkor::CamBuilder::ProbeClearanceMoveBuilder"};
    for (int kind = 14; kind <= 20; ++kind) {
        SCOPED_TRACE(kind);
        OM::tag_t made = 0;
        // The new builder comes back through the pointer in the last argument. An ASSERT, since
        // after a failure there would be no object to look up.
        ASSERT_EQ(ProbeBuilderCall("CAM.MoveCollection", kind, {OM_ask_object_tag(operation), OM::tag_t{0}, &made}), 0);
        OM::Object* builder = OM_ask_object_of_tag(made);
        ASSERT_NE(builder, nullptr);
        EXPECT_STREQ(OM_ask_class_name(builder->GetClassId()), classes[kind - 14]);
        auto* probing = dynamic_cast<CamBuilder::ProbeMoveBuilder*>(builder);
        ASSERT_NE(probing, nullptr);
        // Keeps the tag and not just the pointer, because a tag can still be looked up after the
        // object is deleted. The next line asks a second time and must get the same object.
        const OM::tag_t protectedMoves = OM_ask_object_tag(probing->GetProbeProtectedParametersBuilder());
        EXPECT_EQ(probing->GetProbeProtectedParametersBuilder(), OM_ask_object_of_tag(protectedMoves)) << "made once";
        OM::tag_t clearance = 0;
        // Only the clearance move has this builder. For the other kinds the tag stays 0 and the
        // check after the deletion is skipped.
        if (auto* clearanceMove = dynamic_cast<CamBuilder::ProbeClearanceMoveBuilder*>(builder))
            clearance = OM_ask_object_tag(clearanceMove->GetClearanceBuilder());
        OM_delete_object(builder);
        EXPECT_EQ(OM_ask_object_of_tag(protectedMoves), nullptr) << "deleted with its move";
        if (clearance) {
            EXPECT_EQ(OM_ask_object_of_tag(clearance), nullptr) << "the clearance goes with its move";
        }
    }
    // The operation goes last, after the moves made under it.
    OM_delete_object(operation);
}

TEST_F(ProbeMoveBuildersTest, TheJournalledSettersWriteTheirBuildersOnly)
{
    auto* surface =
        host_create<ProbeInspectSurfacePointMoveBuilder>("Velkor::CamBuilder::ProbeInspectSurfacePointMoveBuilder");
    auto* boreboss =
        host_create<ProbeInspectBorebossMoveBuilder>("Velkor::CamBuilder::ProbeInspectBorebossMoveBuilder");
    const OM::tag_t s = OM_ask_object_tag(surface);
    const OM::tag_t b = OM_ask_object_tag(boreboss);
    // Just a number to carry through: the setter must store it and the getter give it back. The
    // same holds for the vector tag 55.
    const OM::tag_t face = 77;
    // Several setters are called before any getter, so a setter that wrote into another's field
    // would show up in the values read below.
    EXPECT_EQ(ProbeBuilderCall("CAM.ProbeInspectSurfacePointMoveBuilder", 2, {s, 7}), 0);
    EXPECT_EQ(ProbeBuilderCall("CAM.ProbeInspectSurfacePointMoveBuilder", 4, {s, 2}), 0);
    EXPECT_EQ(ProbeBuilderCall("CAM.ProbeInspectSurfacePointMoveBuilder", 8, {s, OM::tag_t{55}}), 0);
    EXPECT_EQ(ProbeBuilderCall("CAM.ProbeInspectBorebossMoveBuilder", 4, {b, face}), 0);
    EXPECT_EQ(ProbeBuilderCall("CAM.ProbeInspectBorebossMoveBuilder", 10, {b, 1}), 0);
    EXPECT_EQ(ProbeBuilderCall("CAM.ProbeInspectBorebossMoveBuilder", 14, {b, 1}), 0);
    EXPECT_EQ(surface->GetDirectionType(), 7);
    EXPECT_EQ(surface->GetToolAxisType(), 2);
    EXPECT_EQ(surface->GetVector(), 55u);
    EXPECT_EQ(boreboss->GetCylinder(), face);
    EXPECT_EQ(boreboss->GetCycleType(), 1);
    EXPECT_EQ(boreboss->GetDepthType(), 1);
    // The tag is that of the surface builder, which this interface does not serve, so the answer
    // is 1 and not 0.
    EXPECT_EQ(ProbeBuilderCall("CAM.ProbeInspectBorebossMoveBuilder", 10, {s, 1}), 1) << "another builder";
    EXPECT_EQ(ProbeBuilderCall("CAM.ProbeCalibrateStylusMoveBuilder", 20, {b}), 1) << "no value";
    OM_delete_object(surface);
    OM_delete_object(boreboss);
}

// Three queries must agree for each point: whether the normal is usable, the normal itself, and
// whether the inspect move can infer a direction from the point.
TEST_F(ProbeMoveBuildersTest, ThePointsFaceGivesTheNormalWhereItIsUsable)
{
    const double origin[3] = {0.0, 0.0, 0.0};
    const double up[3] = {0.0, 0.0, 1.0};
    const double noLength[3] = {0.0, 0.0, 0.0};
    // A boss, with true, has its material inside, so its normal points away from the axis. The
    // bore below passes false, and its normal points towards the axis.
    vellum::make_cylinder_face("boss", true, origin, up, 5.0, 10.0);
    const double boreAt[3] = {40.0, 0.0, 0.0};
    vellum::make_cylinder_face("bore", false, boreAt, up, 8.0, 10.0);
    const double ballAt[3] = {0.0, 0.0, 100.0};
    vellum::make_sphere_face("ball", ballAt, 2.0);
    const double floorAt[3] = {0.0, 0.0, -20.0};
    // A normal of no length stands for +Z.
    vellum::make_plane_face("floor", floorAt, noLength);
    const double roughAt[3] = {0.0, 0.0, -30.0};
    // The plane does have a normal, but it is marked unusable. That separates "no face at the
    // point" from "a face that cannot be used".
    vellum::set_face_normal_usable(vellum::make_plane_face("rough", roughAt, up), false);
    struct Case {
        const char* where;
        OM::tag_t point;
        bool usable;
        std::vector<double> normal;
    };
    // The points lie exactly on their faces. The bore's axis is at x = 40 and its radius is 8, so
    // (40, 8, 3) is on the wall and the inward normal is (0, -1, 0). The ball's centre is at z =
    // 100 with radius 2, so its top is at 102. The boss ends at z = 10, so z = 11 is off it.
    const Case cases[] = {
        {"boss side", ProbeBuilderPoint(5, 0, 3), true, {1, 0, 0}},
        {"bore wall", ProbeBuilderPoint(40, 8, 3), true, {0, -1, 0}},
        {"ball top", ProbeBuilderPoint(0, 0, 102), true, {0, 0, 1}},
        {"floor", ProbeBuilderPoint(7, 7, -20), true, {0, 0, 1}},
        {"rough", ProbeBuilderPoint(7, 7, -30), false, {}},
        {"above the boss", ProbeBuilderPoint(5, 0, 11), false, {}},
        {"no point", 0, false, {}},
    };
    auto* surface =
        host_create<ProbeInspectSurfacePointMoveBuilder>("Velkor::CamBuilder::ProbeInspectSurfacePointMoveBuilder");
    auto* inspect =
        host_create<CamBuilder::ProbeInspectPointMoveBuilder>("Velkor::CamBuilder::ProbeInspectPointMoveBuilder");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(surface->HasUsableFaceNormal(c.point), c.usable);
        // No component of a unit normal can be 9, so a 9 left afterwards shows that a failed query
        // wrote nothing there.
        double normal[3] = {9, 9, 9};
        EXPECT_EQ(surface->AskFaceNormal(c.point, normal), c.usable);
        if (c.usable) {
            // Compared without a tolerance. This works because the chosen points give whole
            // components, such as 5 / 5 = 1.
            EXPECT_EQ(std::vector<double>(normal, normal + 3), c.normal);
        } else {
            EXPECT_EQ(normal[0], 9) << "untouched";
        }
        // The tag is cast because the property is stored as an int. The move then finds the face
        // from the point by itself.
        inspect->SetProperty("point", static_cast<int>(c.point));
        EXPECT_EQ(inspect->HasInferredDirection(), c.usable);
    }
    OM_delete_object(surface);
    OM_delete_object(inspect);
}

TEST_F(ProbeMoveBuildersTest, FaceQueriesAnswerFormSolidityAndCylinderEnds)
{
    const double origin[3] = {1.0, 2.0, 3.0};
    // Has length 2 on purpose: the direction reported below must still be (0, 0, -1), of length 1.
    const double down[3] = {0.0, 0.0, -2.0};
    // The axis starts at (1, 2, 3) and runs 4 downwards, so the two ends are at z = 3 and z = 3 -
    // 4 = -1.
    const OM::tag_t boss = vellum::make_cylinder_face("boss", true, origin, down, 5.0, 4.0);
    const OM::tag_t cone = vellum::make_form_face("cone", 23, false);
    int form = -1;
    EXPECT_EQ(es_solid_read_entity_form(boss, &form), 0);
    EXPECT_EQ(form, FACE_FORM_CYLINDER);
    EXPECT_EQ(es_solid_read_entity_form(cone, &form), 0);
    EXPECT_EQ(form, 23);
    // A tag of no entity answers 1 and also sets the form to 0, so the 23 of the call before does
    // not linger.
    EXPECT_EQ(es_solid_read_entity_form(12345, &form), 1);
    EXPECT_EQ(form, 0);
    EXPECT_TRUE(CONSTRAINT_is_face_solid(boss));
    EXPECT_FALSE(CONSTRAINT_is_face_solid(cone));
    double end[3];
    double direction[3];
    const double up[3] = {0.0, 0.0, 1.0};
    // The vector picks the end that lies furthest along it: upwards that is the start at z = 3,
    // and downwards, in the next call, the end at z = -1.
    ASSERT_EQ(CAM_geom_ask_cylinder_end_point_along_vector(boss, up, end, direction), 0);
    EXPECT_EQ(std::vector<double>(end, end + 3), (std::vector<double>{1, 2, 3})) << "the end up +Z";
    EXPECT_EQ(std::vector<double>(direction, direction + 3), (std::vector<double>{0, 0, -1}));
    ASSERT_EQ(CAM_geom_ask_cylinder_end_point_along_vector(boss, down, end, direction), 0);
    EXPECT_EQ(std::vector<double>(end, end + 3), (std::vector<double>{1, 2, -1}));
    const double none[3] = {0.0, 0.0, 0.0};
    // A vector of no length favours neither end, so the query answers 1. So does the next call,
    // whose face is no cylinder.
    EXPECT_EQ(CAM_geom_ask_cylinder_end_point_along_vector(boss, none, end, direction), 1);
    EXPECT_EQ(CAM_geom_ask_cylinder_end_point_along_vector(cone, up, end, direction), 1);
    int type = -1;
    EXPECT_EQ(RM_ask_entity_type(boss, &type), 0);
    EXPECT_EQ(type, 70);
}

} // namespace Velkor
