// The tool-axis builders of the operation builders: the fixed tool axis (the
// planar operations, the fixed-axis surface contour), the variable tool axis
// of a surface-contour operation with its interpolation builders, and the
// tool tilt of the Z-level operations. Each knows the operation builder that
// owns it, and through it the operation's parameter object; a builder made
// on its own has neither.
//
// Named properties (written by bound widgets or by the set-up):
// - every tool axis: "point" (a smart point tag), "vector" (a smart direction tag);
// - the variable tool axis: "lead_angle", "tilt_angle", "apply_smoothing",
//   "ruling_type", "swarf_tilt_angle", "minimum_lead_angle",
//   "maximum_lead_angle", "minimum_tilt_angle", "maximum_tilt_angle",
//   "rotation_axis" (the zig vector, a direction tag), "rotation_angle",
//   "zag_rotation_axis" (the zag vector), "zag_lead_angle", "zag_tilt_angle",
//   "zag_rotation_angle", "minimum_heel_clearance_distance",
//   "maximum_lead_angle_type", "nominal_lead_angle_type" (0 none, 1 specify),
//   "nominal_lead_angle";
// - the tool tilt: "type" (the tilt direction, 0 to 14), "tilt_angle_type"
//   (0 automatic, 1 specify), "angle", "max_wall_height", "point".
//
// The axis type of the fixed and variable tool axes changes only through
// the journal: "CAM.ToolAxisFixed" and "CAM.ToolAxisVariable", operation 1
// (builder tag, code); a refusal answers its code and changes nothing.
// "CAM.SurfaceContourBuilder" operation 1 (operation builder tag, out tag)
// hands out the operation's fixed tool-axis builder, operation 2 its
// variable one.
#pragma once

#include <vector>

#include "artisan/Builder.hxx"
#include "artisan/InterpolateBuilders.hxx"
#include "artisan/OwnedParts.hxx"

namespace Velkor::CamBuilder {

// The journalled interfaces and their operations.
constexpr const char* ToolAxisFixedInterface = "CAM.ToolAxisFixed";
constexpr const char* ToolAxisVariableInterface = "CAM.ToolAxisVariable";
constexpr int SetAxisTypeOperation = 1;
constexpr const char* SurfaceContourBuilderInterface = "CAM.SurfaceContourBuilder";
constexpr int AskToolAxisFixedOperation = 30;
constexpr int AskToolAxisVariableOperation = 31;

class ToolAxisBase : public CamBuilder {
public:
    int GetAxisType() const { return m_axisType; }
    OM::tag_t GetPoint() const;
    OM::tag_t GetVector() const;
    // The operation builder that owns this builder, and its parameter object (null: none).
    ParamBuilder* GetOwningBuilder() const;
    PARAM* GetParamObject() const;

#ifdef TESSARO_STANDIN
    // The journal's write of the axis type (logged); answers the refusal
    // code set up, else 0.
    int JournalSetAxisType(int code);

    // Stand-in set-up.
    void SetOwningBuilder(ParamBuilder* owner);
    void SetAxisType(int code) { m_axisType = code; }
    // Every journalled axis-type write answers `code` and changes nothing (0: accepted).
    void RefuseAxisType(int code) { m_axisTypeRefusal = code; }
    int axis_type_writes() const { return m_axisTypeWrites; }
#endif

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    OM::tag_t m_owner = 0;
    int m_axisType = 0;
    int m_axisTypeRefusal = 0;
    int m_axisTypeWrites = 0;
};
extern int ToolAxisBaseClassId;

// The fixed tool axis: 0 +ZM, 1 specify vector, 2 normal to floor face,
// 3 normal to first face, 4 dynamic.
class ToolAxisFixedBuilder : public ToolAxisBase {
public:
    // Whether the operation has a floor face, a first face (choices 2 and 3).
    bool GetFloorFaceFlag() const { return m_floorFace; }
    bool GetFirstFaceFlag() const { return m_firstFace; }

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetFloorFaceFlag(bool has) { m_floorFace = has; }
    void SetFirstFaceFlag(bool has) { m_firstFace = has; }
#endif

protected:
    using ToolAxisBase::ToolAxisBase;
    friend struct OM::detail::RegistryAccess;

private:
    bool m_floorFace = false;
    bool m_firstFace = false;
};
extern int ToolAxisFixedBuilderClassId;

// The interpolation builders (InterpolateVector, InterpolateAngle) are in
// artisan/InterpolateBuilders.hxx.

// The variable tool axis of a surface-contour operation; the axis codes are
// those of its "Axis" choices (0 away from point ... 24 swarf base UV).
class ToolAxisVariable : public ToolAxisBase {
public:
    double GetLeadAngle() const { return Number("lead_angle"); }
    double GetTiltAngle() const { return Number("tilt_angle"); }
    bool GetApplySmoothing() const;
#ifdef TESSARO_STANDIN
    int GetRulingType() const;
#endif
    double GetSwarfTiltAngle() const { return Number("swarf_tilt_angle"); }
    double GetMinimumLeadAngle() const { return Number("minimum_lead_angle"); }
    double GetMaximumLeadAngle() const { return Number("maximum_lead_angle"); }
    double GetMinimumTiltAngle() const { return Number("minimum_tilt_angle"); }
    double GetMaximumTiltAngle() const { return Number("maximum_tilt_angle"); }
    OM::tag_t GetZigVector() const;
    double GetRotationAngle() const { return Number("rotation_angle"); }
    OM::tag_t GetZagVector() const;
    double GetZagLeadAngle() const { return Number("zag_lead_angle"); }
    double GetZagTiltAngle() const { return Number("zag_tilt_angle"); }
    double GetZagRotationAngle() const { return Number("zag_rotation_angle"); }
    double GetMinimumHeelClearanceDistance() const { return Number("minimum_heel_clearance_distance"); }
#ifdef TESSARO_STANDIN
    int GetMaximumLeadAngleType() const;
#endif
    int GetNominalLeadAngleType() const;
    double GetNominalLeadAngle() const { return Number("nominal_lead_angle"); }

    // While set, a commit of the owning builder leaves this builder alone.
    void SetDisableCommit(bool disable);
#ifdef TESSARO_STANDIN
    bool GetDisableCommit() const { return m_disableCommit; }
#endif
    // The builder's own response to a new axis type.
    void ChangeAxisType(int code);
    InterpolateVector* GetInterpolateVectorBuilder();
    InterpolateAngle* GetInterpolateAnglePartBuilder();
    InterpolateAngle* GetInterpolateAngleDriveBuilder();

#ifdef TESSARO_STANDIN
    // Stand-in state.
    const std::vector<int>& axis_changes() const { return m_axisChanges; }
#endif

    void cascade_destroy() override;

protected:
    using ToolAxisBase::ToolAxisBase;
    friend struct OM::detail::RegistryAccess;

private:
    double Number(const char* name) const;
    template <class T>
    T* InterpolationPart(int part, const char* className);

    bool m_disableCommit = false;
    std::vector<int> m_axisChanges;
    OwnedParts m_parts;
};
extern int ToolAxisVariableClassId;

// The tool tilt of a Z-level operation. Tilt directions: 0 none, 7 away from
// part, 9 away from point, 10 toward point, 13 away from curves, 14 toward
// curves (the others are the host's placeholders).
class ToolAxisTiltBuilder : public CamBuilder {
public:
    int GetType() const;
    int GetTiltAngleType() const;
    double GetAngle() const;
    double GetMaxWallHeight() const;
    OM::tag_t GetPoint() const;
    // The curves, in an array the caller frees with SM_free (null when none).
    void GetCurves(int* count, OM::tag_t** curves) const;
    // Takes the objects selected in the tilt block's curve selection as its curves.
    void UpdateSelection(int count, const OM::tag_t* objects);

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetCurves(std::vector<OM::tag_t> curves) { m_curves = std::move(curves); }
#endif
    const std::vector<OM::tag_t>& curves() const { return m_curves; }

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    std::vector<OM::tag_t> m_curves;
};
extern int ToolAxisTiltBuilderClassId;

} // namespace Velkor::CamBuilder
