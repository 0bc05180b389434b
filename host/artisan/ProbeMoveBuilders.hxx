// The builders of the probing move pages that "CAM.MoveCollection" makes:
// calibrating the probe length (14), the stylus (15) and on a sphere (16),
// inspecting a point (17), a surface point (18) and a bore or boss (19), and
// the clearance plane of the following probing moves (20). Each probing move
// builder holds its own four probing parameter builders. Values are the
// properties the pages' widgets are bound to; a value nobody wrote answers
// the builder's default (points, vectors, faces: tag 0).
//
// Journalled, each after the builder's tag; 0 when written, 1 for a builder
// of another class or a missing value:
//   "CAM.ProbeCalibrateSphereMoveBuilder" 4 (face tag): the sphere;
//   "CAM.ProbeCalibrateStylusMoveBuilder" 4 (face tag): the cylinder, 14
//   (depth type), 20 (work offset);
//   "CAM.ProbeInspectSurfacePointMoveBuilder" 2 (direction type: 0 normal to
//   face, 7 a vector), 4 (probe axis type), 8 (direction tag): the vector;
//   "CAM.ProbeInspectBorebossMoveBuilder" 4 (face tag): the cylinder, 10
//   (cycle type), 14 (depth type).
#pragma once

#include <map>
#include <string>

#include "artisan/MoveBuilder.hxx"
#include "artisan/OwnedParts.hxx"
#include "artisan/ProbeParamsBuilders.hxx"

namespace Velkor::CamBuilder {

class NcmClearanceBuilder;

// A probing move: its probing parameters, made on first use.
class ProbeMoveBuilder : public MoveBuilder, public ProbeParameterParts {
public:
    void cascade_destroy() override;

protected:
    ProbeMoveBuilder(int memoryType, void* owner) : MoveBuilder(memoryType, owner), ProbeParameterParts(this) {}
    friend struct OM::detail::RegistryAccess;
};

// Properties: "point" (point tag), "toolOffset" (the tool offset register).
class ProbeCalibrateLengthMoveBuilder : public ProbeMoveBuilder {
public:
    OM::tag_t GetPoint();
    int GetToolOffset();

protected:
    ProbeCalibrateLengthMoveBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;
};

// A probing move on a cylinder face or about a point along a vector with a
// diameter, at the middle or a given depth. Properties: "geometryType" (0
// cylinder, 1 point), "cylinder" (face tag, through the journal), "point"
// (point tag), "arcVector" (direction tag), "diameter", "depthType" (0
// midpoint, 1 specify; through the journal).
class ProbeCylinderMoveBuilder : public ProbeMoveBuilder {
public:
    int GetGeometryType();
    OM::tag_t GetCylinder();
    OM::tag_t GetPoint();
    OM::tag_t GetArcVector();
    double GetDiameter();
    int GetDepthType();

protected:
    ProbeCylinderMoveBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;
};

// Properties besides the cylinder's: "calibrationType" (0 offsets, 1 ball
// radius, 2 vector ball radius), "calibrationDepth", "outputWorkOffset",
// "workOffset" (through the journal).
class ProbeCalibrateStylusMoveBuilder : public ProbeCylinderMoveBuilder {
public:
    int GetCalibrationType();
    double GetCalibrationDepth();
    bool GetOutputWorkOffset();
    int GetWorkOffset();

protected:
    ProbeCalibrateStylusMoveBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;
};

// Properties: "geometryType" (0 sphere, 1 point), "sphere" (face tag,
// through the journal), "point" (point tag), "diameter", "toolOffset".
class ProbeCalibrateSphereMoveBuilder : public ProbeMoveBuilder {
public:
    int GetGeometryType();
    OM::tag_t GetSphere();
    OM::tag_t GetPoint();
    double GetDiameter();
    int GetToolOffset();

protected:
    ProbeCalibrateSphereMoveBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;
};

// Properties: "point" (point tag), "directionType" (0 inferred, 1 to 6
// +XM, -XM, +YM, -YM, +ZM, -ZM).
class ProbeInspectPointMoveBuilder : public ProbeMoveBuilder {
public:
    OM::tag_t GetPoint();
    int GetDirectionType();
    // Whether the point lies on a face whose normal there gives the probing
    // direction; false without a point.
    bool HasInferredDirection();

protected:
    ProbeInspectPointMoveBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;
};

// Properties: "point" (point tag), "directionType" (0 normal to face, 7 a
// vector; through the journal), "vector" (direction tag, through the
// journal), "toolAxisType" (0 none, 1 normal to face, 2 automatic),
// "measurementType" (0 2-axis, 1 3-axis).
class ProbeInspectSurfacePointMoveBuilder : public ProbeMoveBuilder {
public:
    OM::tag_t GetPoint();
    int GetDirectionType();
    OM::tag_t GetVector();
    int GetToolAxisType();
    int GetMeasurementType();
    // Whether `point` lies on a face with a usable normal there; false for
    // no point.
    bool HasUsableFaceNormal(OM::tag_t point);
    // The face's outward normal at `point`; false (`normal` untouched) where
    // HasUsableFaceNormal is false.
    bool AskFaceNormal(OM::tag_t point, double normal[3]);

protected:
    ProbeInspectSurfacePointMoveBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;
};

// Properties besides the cylinder's: "cycleType" (0 internal, 1 external;
// through the journal), "measurementDepth", "angleType" (0 automatic, 1
// specify), "angle1" to "angle3", "bossDimension".
class ProbeInspectBorebossMoveBuilder : public ProbeCylinderMoveBuilder {
public:
    int GetCycleType();
    double GetMeasurementDepth();
    int GetAngleType();
    // 1 to 3; 0 outside.
    double GetAngle(int which);
    double GetBossDimension();

protected:
    ProbeInspectBorebossMoveBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;
};

// The clearance plane of the following probing moves, on a clearance
// builder it owns (made on first use).
class ProbeClearanceMoveBuilder : public ProbeMoveBuilder {
public:
    NcmClearanceBuilder* GetClearanceBuilder();
    void cascade_destroy() override;

protected:
    ProbeClearanceMoveBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;

private:
    OwnedParts m_clearanceParts;
};

} // namespace Velkor::CamBuilder

namespace artisan {
#ifdef TESSARO_STANDIN
// Stand-in until the next reset: what every new probing move builder holds
// besides its defaults (a property it does not have is left out).
void set_probe_move_values(std::map<std::string, Velkor::JAX_BASE_BUILDER::PropertyValue> values);
#endif
} // namespace artisan
