/*
 * Describes faces as simple shapes and answers geometry questions about them by direct formulas.
 * The make functions fill a FaceShape and pass it to add_face_shape, which makes the entity and
 * files the shape under its tag, where the queries look it up. face_at goes the other way, from a
 * point to the first face that contains it, and face_normal_at gives the normal of a known face at
 * a point. The formulas rely on axes of unit length, which PlacedFaceShape ensures.
 */
#include "vellum/FaceGeometry.hxx"

#include <cmath>
#include <map>
#include <vector>

#include "blocks/PointConstruct.hxx"
#include "standin/Standin.hxx"
#include "vellum/Entities.hxx"

namespace {

enum class FaceShapeKind { Cylinder, Sphere, Plane, Other };

struct FaceShape {
    FaceShapeKind kind = FaceShapeKind::Other;
    // Only reported by es_solid_read_entity_form; the geometry goes by `kind`.
    int form = 0;
    bool solid = false;
    // When false, face_normal_at refuses the face whatever its shape.
    bool usableNormal = true;
    // One end of a cylinder, which runs from here `length` along its axis; a sphere's centre; a
    // point of a plane.
    double origin[3] = {0.0, 0.0, 0.0};
    // A cylinder's unit axis, a plane's unit normal.
    double axis[3] = {0.0, 0.0, 1.0};
    double radius = 0.0;
    double length = 0.0;
};

// Faces in the order made, so that a point on two faces finds the first.
struct FaceShapeState {
    std::map<Velkor::OM::tag_t, FaceShape> faces;
    std::vector<Velkor::OM::tag_t> order;
};

FaceShapeState& faceShapeState()
{
    static FaceShapeState state;
    return state;
}

const int faceShapeResetHook = [] {
    standin::on_reset([] { faceShapeState() = FaceShapeState{}; });
    return 0;
}();

// Serves both as the distance within which a point counts as on a face and as the shortest length
// a vector may have and still be made unit length.
constexpr double FaceShapeTolerance = 1e-6;

double FaceShapeDot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// `v` made unit length; false (untouched) for no length.
bool FaceShapeUnit(double v[3])
{
    const double length = std::sqrt(FaceShapeDot(v, v));
    if (length < FaceShapeTolerance)
        return false;
    for (int i = 0; i < 3; ++i)
        v[i] /= length;
    return true;
}

const FaceShape* face_shape_of(Velkor::OM::tag_t face)
{
    auto found = faceShapeState().faces.find(face);
    return found == faceShapeState().faces.end() ? nullptr : &found->second;
}

Velkor::OM::tag_t add_face_shape(const std::string& name, const FaceShape& shape)
{
    // The entity table gets only a height of 0 and a +Z normal for the face, so its real position
    // and axis must be asked of the shape kept here.
    const Velkor::OM::tag_t tag = vellum::make_entity(name, RM_FACE_TYPE, 0);
    faceShapeState().faces[tag] = shape;
    faceShapeState().order.push_back(tag);
    return tag;
}

// A face at `origin`; `axis` (a cylinder's axis, a plane's normal; +Z when
// null or of no length) made unit length.
FaceShape PlacedFaceShape(FaceShapeKind kind, int form, bool solid, const double origin[3], const double axis[3])
{
    FaceShape shape;
    shape.kind = kind;
    shape.form = form;
    shape.solid = solid;
    for (int i = 0; i < 3; ++i) {
        shape.origin[i] = origin[i];
        // A null axis becomes the zero vector, which FaceShapeUnit refuses, so it ends in the same
        // +Z fallback as an axis of no length.
        shape.axis[i] = axis ? axis[i] : 0.0;
    }
    if (!FaceShapeUnit(shape.axis)) {
        shape.axis[0] = shape.axis[1] = 0.0;
        shape.axis[2] = 1.0;
    }
    return shape;
}

// The part of `point - origin` across the axis, and its length along it.
double FaceShapeRadial(const FaceShape& shape, const double point[3], double radial[3])
{
    double offset[3];
    for (int i = 0; i < 3; ++i)
        offset[i] = point[i] - shape.origin[i];
    // Correct only for a unit axis. With the origin at 0, the axis +Z and the point (3, 4, 5),
    // `along` is 5 and `radial` is (3, 4, 0).
    const double along = FaceShapeDot(offset, shape.axis);
    for (int i = 0; i < 3; ++i)
        radial[i] = offset[i] - along * shape.axis[i];
    return along;
}

bool FaceShapeContains(const FaceShape& shape, const double point[3])
{
    double radial[3];
    switch (shape.kind) {
    case FaceShapeKind::Cylinder: {
        const double along = FaceShapeRadial(shape, point, radial);
        // Only the side wall counts, not the inside or the end discs. For radius 5 and length 10
        // along +Z from 0, (3, 4, 5) is on it, (3, 4, 11) is past the end and (0, 0, 5) is on the
        // axis, 5 away from the wall.
        return std::fabs(std::sqrt(FaceShapeDot(radial, radial)) - shape.radius) < FaceShapeTolerance &&
               along > -FaceShapeTolerance && along < shape.length + FaceShapeTolerance;
    }
    case FaceShapeKind::Sphere: {
        for (int i = 0; i < 3; ++i)
            radial[i] = point[i] - shape.origin[i];
        return std::fabs(std::sqrt(FaceShapeDot(radial, radial)) - shape.radius) < FaceShapeTolerance;
    }
    case FaceShapeKind::Plane: {
        for (int i = 0; i < 3; ++i)
            radial[i] = point[i] - shape.origin[i];
        // Tests only the distance from the plane, so a plane face has no edges and contains points
        // however far from its origin.
        return std::fabs(FaceShapeDot(radial, shape.axis)) < FaceShapeTolerance;
    }
    case FaceShapeKind::Other:
        return false;
    }
    return false;
}

} // namespace

int RM_ask_entity_type(Velkor::OM::tag_t entity, int* type)
{
    int subtype = 0;
    // The subtype is asked for only because the call takes it. An unknown entity gives type 0, and
    // the return value is 0 all the same.
    RM_ask_entity_type_and_subtype(entity, type, &subtype);
    standin::record("RM_ask_entity_type", standin::args(entity), std::to_string(type ? *type : 0));
    return 0;
}

int es_solid_read_entity_form(Velkor::OM::tag_t entity, int* form)
{
    const FaceShape* shape = face_shape_of(entity);
    if (form)
        *form = shape ? shape->form : 0;
    standin::record("es_solid_read_entity_form", standin::args(entity), std::to_string(shape ? shape->form : 0));
    // The return value separates a face whose form is 0 from a tag without a shape, since `form`
    // is 0 for both.
    return shape ? 0 : 1;
}

bool CONSTRAINT_is_face_solid(Velkor::OM::tag_t face)
{
    const FaceShape* shape = face_shape_of(face);
    const bool solid = shape && shape->solid;
    standin::record("CONSTRAINT_is_face_solid", standin::args(face), standin::arg_text(solid));
    return solid;
}

int CAM_geom_ask_cylinder_end_point_along_vector(Velkor::OM::tag_t face, const double vector[3], double endPoint[3],
                                                 double direction[3])
{
    const FaceShape* shape = face_shape_of(face);
    double along[3] = {vector ? vector[0] : 0.0, vector ? vector[1] : 0.0, vector ? vector[2] : 0.0};
    // A null vector was turned into zeros above and fails here like any vector of no length. On
    // failure 1 is returned and both outputs stay untouched.
    const bool answered = shape && shape->kind == FaceShapeKind::Cylinder && FaceShapeUnit(along);
    if (answered) {
        // The end the vector points to: the far end when the axis runs with it.
        const double reach = FaceShapeDot(shape->axis, along) > 0.0 ? shape->length : 0.0;
        // With origin 0, axis +Z and length 10, the vector (0, 0, 3) gives the end (0, 0, 10) and
        // (0, 0, -2) gives (0, 0, 0). A vector square to the axis also gives the origin end. The
        // direction is the cylinder's own axis in each case, not the vector.
        for (int i = 0; i < 3; ++i) {
            endPoint[i] = shape->origin[i] + reach * shape->axis[i];
            direction[i] = shape->axis[i];
        }
    }
    constexpr const char* call = "CAM_geom_ask_cylinder_end_point_along_vector";
    if (!answered) {
        standin::record(call, standin::args(face, along[0], along[1], along[2]), "1");
        return 1;
    }
    standin::record(call, standin::args(face, along[0], along[1], along[2]),
                    standin::args(endPoint[0], endPoint[1], endPoint[2], direction[0], direction[1], direction[2]));
    return 0;
}

void ES_ask_coordinates_of_point(Velkor::OM::tag_t point, double coordinates[3])
{
    POINT_ask_coordinates(point, coordinates);
    standin::record("ES_ask_coordinates_of_point", standin::args(point),
                    standin::args(coordinates[0], coordinates[1], coordinates[2]));
}

namespace vellum {

Velkor::OM::tag_t make_cylinder_face(const std::string& name, bool solid, const double origin[3], const double axis[3],
                                     double radius, double length)
{
    FaceShape shape = PlacedFaceShape(FaceShapeKind::Cylinder, FACE_FORM_CYLINDER, solid, origin, axis);
    shape.radius = radius;
    shape.length = length;
    return add_face_shape(name, shape);
}

Velkor::OM::tag_t make_sphere_face(const std::string& name, const double centre[3], double radius)
{
    FaceShape shape = PlacedFaceShape(FaceShapeKind::Sphere, FACE_FORM_SPHERE, true, centre, nullptr);
    shape.radius = radius;
    return add_face_shape(name, shape);
}

Velkor::OM::tag_t make_plane_face(const std::string& name, const double origin[3], const double normal[3])
{
    return add_face_shape(name, PlacedFaceShape(FaceShapeKind::Plane, FACE_FORM_PLANE, true, origin, normal));
}

Velkor::OM::tag_t make_form_face(const std::string& name, int form, bool solid)
{
    // The kind stays Other, so face_at does not find this face and it has no normal or cylinder
    // end; it answers only for its form and whether it is solid.
    FaceShape shape;
    shape.form = form;
    shape.solid = solid;
    return add_face_shape(name, shape);
}

void set_face_normal_usable(Velkor::OM::tag_t face, bool usable)
{
    auto found = faceShapeState().faces.find(face);
    if (found != faceShapeState().faces.end())
        found->second.usableNormal = usable;
}

Velkor::OM::tag_t face_at(const double point[3])
{
    for (Velkor::OM::tag_t face : faceShapeState().order)
        if (FaceShapeContains(faceShapeState().faces[face], point))
            return face;
    return 0;
}

bool face_normal_at(Velkor::OM::tag_t face, const double point[3], double normal[3])
{
    const FaceShape* shape = face_shape_of(face);
    if (!shape || !shape->usableNormal)
        return false;
    double found[3] = {shape->axis[0], shape->axis[1], shape->axis[2]};
    if (shape->kind == FaceShapeKind::Cylinder) {
        // The normal of a cylinder points from the axis to the point. For a hole around the Z
        // axis, the point (5, 0, 2) gives (5, 0, 0), turned to (-5, 0, 0) and then scaled to (-1,
        // 0, 0).
        FaceShapeRadial(*shape, point, found);
        // A hole's wall faces its axis.
        if (!shape->solid)
            for (double& c : found)
                c = -c;
    } else if (shape->kind == FaceShapeKind::Sphere) {
        for (int i = 0; i < 3; ++i)
            found[i] = point[i] - shape->origin[i];
    } else if (shape->kind == FaceShapeKind::Other) {
        return false;
    }
    // A point on a cylinder's axis or at a sphere's centre gives no direction, so the answer is
    // false and `normal` stays untouched. Whether the point lies on the face is not tested.
    if (!FaceShapeUnit(found))
        return false;
    for (int i = 0; i < 3; ++i)
        normal[i] = found[i];
    return true;
}

} // namespace vellum
