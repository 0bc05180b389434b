// Builders of blanks: the bounding block around the part, the blanks derived
// from the part by an offset or an extruded section, the parametric blank
// that holds both, and the geometry group whose type chooses among them.
#pragma once

#include <vector>

#include "artisan/Builder.hxx"
#include "artisan/GeometryBuilders.hxx"
#include "numera/Vector.hxx"

namespace Velkor::CamBuilder {

// The box that encloses the part, enlarged by six offsets. The offsets and
// the orientation live in properties, so that bound widgets write them.
class BoundingBlockGeometry : public JAX_BUILDER {
public:
    double GetAutoBlockOffsetPositiveX() const;
    double GetAutoBlockOffsetNegativeX() const;
    double GetAutoBlockOffsetPositiveY() const;
    double GetAutoBlockOffsetNegativeY() const;
    double GetAutoBlockOffsetPositiveZ() const;
    double GetAutoBlockOffsetNegativeZ() const;
    void SetAutoBlockOffsetPositiveX(double offset);
    void SetAutoBlockOffsetNegativeX(double offset);
    void SetAutoBlockOffsetPositiveY(double offset);
    void SetAutoBlockOffsetNegativeY(double offset);
    void SetAutoBlockOffsetPositiveZ(double offset);
    void SetAutoBlockOffsetNegativeZ(double offset);
    // 0 the machine coordinate system, 1 the coordinate system of `GetCsysTag`.
    int GetOrientationType() const;
    void SetOrientationType(int type);
    OM::tag_t GetCsysTag() const;
    void SetCsys(OM::tag_t csys);
    void Recompute();
    // The box's coordinate system (origin, then the X, Y and Z axes) and the
    // part's extent along its axes (minimum and maximum x, y, z); 0 or an
    // error code, after which what was filled in stands.
    int AskBox(double csys[12], double extent[6]);
    // The block's bodies (SM_alloc memory the caller frees); 0 or an error code.
    int AskBodies(int* count, OM::tag_t** bodies);

#ifdef TESSARO_STANDIN
    // Stand-in: the part's extent, the box query's error, the bodies the block makes.
    void SetPartExtent(const double extent[6]);
    // The builder whose properties the block's values are (a geometry group
    // shows its blank's values as its own); the block itself by default.
    void SetPropertyHolder(JAX_BASE_BUILDER* holder) { m_holder = holder; }
    JAX_BASE_BUILDER* PropertyHolder() const;
    void SetBoxError(int code) { m_boxError = code; }
    void SetBodyCount(int count) { m_bodies = count; }
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    JAX_BASE_BUILDER* m_holder = nullptr;
    double m_extent[6] = {0.0, 100.0, 0.0, 50.0, 0.0, 20.0};
    int m_boxError = 0;
    int m_bodies = 1;
};
extern int BoundingBlockGeometryClassId;

// A blank derived from the part: the part grown by an offset (mode 0), or a
// bounding cylinder, the part's outline or its convex hull (modes 1 to 3)
// extruded along the blank direction between two limits.
class PartOffsetGeometry : public JAX_BUILDER {
public:
    // 0 "+ZM", 1 along the vector.
    int GetDirectionType() const;
    void SetDirectionType(int type);
    // The direction the vector field starts on (0: none).
    OM::tag_t GetVectorBuilder() const { return m_vector; }
    void SetVector(OM::tag_t direction);
    double GetOffsetNegativeZ() const;
    double GetOffsetPositiveZ() const;
    double GetOffsetFromPart() const;
    void SetOffsetNegativeZ(double offset);
    void SetOffsetPositiveZ(double offset);
    void SetOffsetFromPart(double offset);
    Vector3 GetBlankDirection() const;
    void GetLimitPoints(Point3* upper, Point3* lower) const;
    // Where the offset's handle sits when it points along `direction`.
    Point3 GetOffsetHandlePoint(const Vector3& direction) const;
    void Recompute();
    // The blank's objects of a mode (SM_alloc memory the caller frees with
    // SM_free); 0 or an error code.
    int AskBlankObjects(int mode, int* count, OM::tag_t** objects);

#ifdef TESSARO_STANDIN
    // Stand-in: the blank direction along "Specify Vector", the error of the
    // objects' query, how many objects a mode makes.
    void SetVectorDirection(const Vector3& direction) { m_vectorDirection = direction; }
    void SetObjectsError(int code) { m_objectsError = code; }
    void SetObjectCount(int count) { m_objects = count; }
    // As the bounding block's.
    void SetPropertyHolder(JAX_BASE_BUILDER* holder) { m_holder = holder; }
    JAX_BASE_BUILDER* PropertyHolder() const;
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    JAX_BASE_BUILDER* m_holder = nullptr;
    OM::tag_t m_vector = 0;
    Vector3 m_vectorDirection{0.0, 0.0, 1.0};
    int m_objectsError = 0;
    int m_objects = 1;
};
extern int PartOffsetGeometryClassId;

// The blank definition of an operation's parametric blank: a bounding block
// or a blank derived from the part, chosen by its definition type (1 offset
// from part, 2 bounding block, 4 cylinder, 5 outline, 6 convex hull).
class ParametricBlank : public JAX_BUILDER {
public:
    BoundingBlockGeometry* GetBoundingBlock();
    PartOffsetGeometry* GetDerivedBlank();
    int GetBlankDefinitionType() const { return m_definition; }
    void SetBlankDefinitionType(int type);
    void cascade_destroy() override;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    int m_definition = 2;
    BoundingBlockGeometry* m_block = nullptr;
    PartOffsetGeometry* m_derived = nullptr;
};
extern int ParametricBlankClassId;

class BlankIpwBuilder;

// A geometry of the geometry group dialog: given as geometry (type 0), or,
// when its options offer blank types, as one of the blanks (1 offset from
// part, 2 bounding block, 3 in-process workpiece, 4 cylinder, 5 outline,
// 6 convex hull). "CAM.GeometryGroup" 2 sets the type.
class GeometryGroup : public Geometry {
public:
    int GetType() const { return m_type; }
    BoundingBlockGeometry* GetBoundingBlock();
    PartOffsetGeometry* GetDerivedBlank();
    BlankIpwBuilder* GetBlankIpw();
    // The bodies of the blank the type makes (SM_alloc memory the caller
    // frees); 0 or an error code (`answer "group preview" N`).
    [[nodiscard]] int Preview(int* count, OM::tag_t** bodies);
    void cascade_destroy() override;

#ifdef TESSARO_STANDIN
    // Stand-in: the type the group holds.
    void HoldType(int type) { m_type = type; }
#endif

protected:
    using Geometry::Geometry;
    friend struct OM::detail::RegistryAccess;

private:
    int m_type = 0;
    BoundingBlockGeometry* m_block = nullptr;
    PartOffsetGeometry* m_derived = nullptr;
    BlankIpwBuilder* m_ipw = nullptr;
};
extern int GeometryGroupClassId;

} // namespace Velkor::CamBuilder
