// The builders of the move pages that "CAM.MoveCollection" makes: to a
// point (2), by delta coordinates (3), along a vector (4), along and normal
// to the tool axis (5, 6), along the machine coordinate system's axes (7),
// about an axis on an arc (10) and along the machine axes (11). Each holds its
// values as the properties the page's widgets are bound to; a value nobody
// wrote answers the builder's default. The offset builder of a target point
// knows whether its point lies on a face and can be offset.
//
// Journalled "CAM.CircularAboutAxisMoveBuilder" 6 (builder, direction tag or
// 0): the arc axis; 0 when done, 1 for a builder that is not one.
#pragma once

#include "artisan/MoveBuilder.hxx"
#include "artisan/OwnedParts.hxx"

namespace Velkor::CamBuilder {

class RoundPointBuilder;

// A move builder whose end point may be rounded; the rounding builder is
// made on first use and deleted with the move builder.
class RoundedMoveBuilder : public MoveBuilder {
public:
    RoundPointBuilder* GetRoundPointBuilder();
    void cascade_destroy() override;

protected:
    using MoveBuilder::MoveBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    OwnedParts m_parts;
};

// The offset of a target point: along the normal of the face the point lies
// on, or along a vector the user gives, by a distance. Properties:
// "offsetType" (0 normal to face, 1 a vector), "offsetVector" (direction
// tag), "offsetDistance".
class OffsetDataBuilder : public JAX_BUILDER {
public:
    OM::tag_t GetPoint();
    void SetPoint(OM::tag_t point);
    bool HasPoint();
    // Whether the point lies where it can be offset (on a face).
    bool CanOffsetPoint();
    // A surface direction along the face normal at the point (its origin the
    // point); 0 without a point or a face.
    OM::tag_t AskFaceDirection();
    // Keeps a surface direction as the offset direction.
    void StoreFaceDirection(OM::tag_t direction);
    // The offset direction kept; false while none is.
    bool AskOffsetDirection(double direction[3]);
    // Forgets the offset direction kept (artisan/RotaryMoveBuilders.cxx).
    void ClearOffsetDirection();
    int GetOffsetType();
    double GetOffsetDistance();
#ifdef TESSARO_STANDIN
    OM::tag_t GetOffsetVector();

    // Stand-in set-up: the normal of the face every point lies on, or none
    // (a point then cannot be offset).
    void SetFaceNormal(const double normal[3]);
    void SetNoFace();
#endif

protected:
    OffsetDataBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;

private:
    bool m_onFace = true;
    double m_faceNormal[3] = {0.0, 0.0, 1.0};
    bool m_hasDirection = false;
    double m_direction[3] = {0.0, 0.0, 1.0};
};

// Properties: "point" (point tag).
class MoveToPointBuilder : public RoundedMoveBuilder {
public:
    OM::tag_t GetPoint();
    // Null when the move offsets nothing.
    OffsetDataBuilder* GetOffsetDataBuilder();

#ifdef TESSARO_STANDIN
    // Stand-in set-up: whether the move has an offset builder (it has by default).
    void SetHasOffsetData(bool has) { m_hasOffset = has; }
#endif

    void cascade_destroy() override;

protected:
    MoveToPointBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;

private:
    bool m_hasOffset = true;
    OwnedParts m_offsetParts;
};

// Properties: "intent" (0 WCS, 1 MCS), "deltaX", "deltaY", "deltaZ".
class DeltaMoveBuilder : public RoundedMoveBuilder {
public:
    int GetIntent();
    double GetDelta(int axis);

protected:
    DeltaMoveBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;
};

// Properties: "vector" (direction tag), "moveEnd" (0 distance, 1 point),
// "EndPoint" (point tag), "distance".
class VectorDistanceMoveBuilder : public RoundedMoveBuilder {
public:
    OM::tag_t GetVector();
    int GetMoveEnd();
    OM::tag_t GetEndPoint();
    double GetDistance();

protected:
    VectorDistanceMoveBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;
};

// Properties: "distance".
class AlongToolAxisMoveBuilder : public RoundedMoveBuilder {
public:
    double GetDistance();

protected:
    AlongToolAxisMoveBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;
};

// Properties: "moveType" (0 along a vector, 1 towards a point), "vector"
// (direction tag), "point" (point tag), "angle" (radians), "distance".
class NormalToToolAxisMoveBuilder : public RoundedMoveBuilder {
public:
    int GetMoveType();
    OM::tag_t GetVector();
    OM::tag_t GetPoint();
    double GetAngle();
    void SetAngle(double radians);
    double GetDistance();

protected:
    NormalToToolAxisMoveBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;
};

// Properties: "xAxis", "yAxis", "zAxis".
class AlongMcsAxisMoveBuilder : public MoveBuilder {
public:
    double GetAxis(int axis);

protected:
    AlongMcsAxisMoveBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;
};

// Axes 0 to 5 are X, Y, Z, A, B, C. Properties: "xOutput" to "cOutput" (an
// axis is output when its value is above 0), "xAxis" to "cAxis".
class AlongMachineAxisMoveBuilder : public MoveBuilder {
public:
    int GetOutput(int axis);
    double GetAxis(int axis);

protected:
    AlongMachineAxisMoveBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;
};

// Properties: "centerPoint" (point tag), "arcAxisType" (0 tool vector, 1 a
// vector), "arcAxis" (direction tag), "motionEndType" (0 angle, 1 point),
// "sweepAngle" (radians), "endPoint" (point tag), "arcExtendMethod" (0
// angle, 1 distance), "extendAngle" (radians), "extendDistance".
class CircularAboutAxisMoveBuilder : public MoveBuilder {
public:
    OM::tag_t GetCenterPoint();
    int GetArcAxisType();
    OM::tag_t GetArcAxis();
    int GetMotionEndType();
    double GetSweepAngle();
    void SetSweepAngle(double radians);
    OM::tag_t GetEndPoint();
    int GetExtendMethod();
    double GetExtendAngle();
    void SetExtendAngle(double radians);
    double GetExtendDistance();

protected:
    CircularAboutAxisMoveBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor::CamBuilder

namespace artisan {
#ifdef TESSARO_STANDIN
// The class of the builder "CAM.MoveCollection" makes for `kind`; the plain
// move builder for a kind without a page builder of its own. A host unit
// that adds a page builder registers its kind from its static set-up.
const char* move_builder_class(int kind);
void register_move_builder_class(int kind, const char* className);
#endif
} // namespace artisan
