// The builders of rough and finish turning: the operation builders, their
// turning cut parameters and the builders of the cut strategy panels. The
// rough strategy, finish strategy and ramping mode are plain values that only
// their journalled interfaces write ("CAM.CutStrategy", "CAM.ProfileStrategy",
// "CAM.RampingMode", operation 1: builder tag, value); the other values are
// named properties that bound widgets write.
#pragma once

#include <string>

#include "artisan/Builder.hxx"
#include "artisan/BuilderParts.hxx"
#include "artisan/TurnFeatureBuilders.hxx"

namespace Velkor::CamBuilder {

class InheritableDoubleBuilder;
class TurnRoughCutMethodBuilder;
class TurnRoughFinishCutMethodBuilder;
class TurnRoughFinishDirectionBuilder;
class TurnRoughFinishMachiningSequenceBuilder;
class TurnRoughRampingModeBuilder;
class TurnRoughFirstPlungeBuilder;
class InitialProfilePlunge;
class NcmTurningBuilder;
class LayoutCiBuilder;
class FeedsTurnBuilder;
class TurnCornerControlBuilder;
class TurnConcaveCornerControl;
class TurnRoughFinishTestCut;
class TurnRoughFinishDwellBuilder;
class TurnRoughFinishSpringPassesBuilder;
class TurnRoughFinishStopAtBuilder;
class TurnValuesBuilder;
class TurnStock;
class StepoverBuilder;
class CutAngle;
class InheritableToolDepBuilder;
class ReliefCutBuilder;
class ChipControl;
class MultiRamp;
class ReliefPlungeBuilder;
class TurnCutDwell;
class RoughTurningStepoverBuilder;

// Every turning operation has non-cutting moves of turning, made on first
// use on the operation's parameter object and deleted with the builder.
class TurningOperationBuilder : public OperationBuilder {
public:
#ifdef TESSARO_STANDIN
    // Stand-in: the non-cutting builder, typed.
    NcmTurningBuilder* GetNcmTurningBuilder();
#endif
    // The save-layout panel, the tool-holder angle and the turning feeds,
    // each made on first use and deleted with the builder.
    LayoutCiBuilder* GetLayoutCiBuilder();
    InheritableDoubleBuilder* GetTurnMachTlHolderAngleBuilder();
    FeedsTurnBuilder* GetFeedsTurnBuilder();
    // The texts of the machine cycle: "additional_commands" and
    // "machine_cycle_subroutine_name" as the bound fields last wrote them.
    const char* GetMachAdditional() const;
    const char* GetMachCycleSubroutineName() const;
    // The values the bound widgets write: "update_ipw", "reorient_tool_holder",
    // "rotate_tracking_point", "flip_tool_around_holder", "use_machine_cycle"
    // and "motion_output" (0 linear only, 1 circular, 2 machine cycle).
    bool GetUpdateIpw() const;
    bool GetReorientToolHolder() const;
    bool GetRotateTrackingPoint() const;
    bool GetFlipToolAroundHolder() const;
    bool GetUseMachineCycle() const;
    int GetMotionOutput() const;
    void cascade_destroy() override;

protected:
    using OperationBuilder::OperationBuilder;
    friend struct OM::detail::RegistryAccess;
    // The class of the non-cutting builder the operation has.
    virtual const char* NonCuttingBuilderClass() const;
    JAX_BUILDER* NonCuttingMoves() override;

private:
    const char* MachText(const char* property, std::string& held) const;
    BuilderParts m_nonCuttingParts;
    mutable std::string m_machAdditional;
    mutable std::string m_machSubroutine;
};
extern int TurningOperationBuilderClassId;

// The trim planes and trim points that contain the operation's cut regions.
class RoughFinishTurningBuilder : public TurningOperationBuilder {
public:
    TurnTrimPlaneBuilder* GetRadialTrimPlane1Builder() { return m_trims.Plane(0, GetParamObject()); }
    TurnTrimPlaneBuilder* GetRadialTrimPlane2Builder() { return m_trims.Plane(1, GetParamObject()); }
    TurnTrimPlaneBuilder* GetAxialTrimPlane1Builder() { return m_trims.Plane(2, GetParamObject()); }
    TurnTrimPlaneBuilder* GetAxialTrimPlane2Builder() { return m_trims.Plane(3, GetParamObject()); }
    TurnTrimPointBuilder* GetTrimPoint1Builder() { return m_trims.Point(0, GetParamObject()); }
    TurnTrimPointBuilder* GetTrimPoint2Builder() { return m_trims.Point(1, GetParamObject()); }
    // The point "region_selection_point" holds, 0 when unset.
    OM::tag_t GetCutRegionSelectionPoint() const;
    // The level or step angle and the region size limits, made on first use.
    CutAngle* GetLevelOrStepAngleBuilder();
    InheritableToolDepBuilder* GetMinimumSizeAxial();
    InheritableToolDepBuilder* GetMinimumSizeRadial();
    InheritableToolDepBuilder* GetMaximumSizeAxial();
    InheritableToolDepBuilder* GetMaximumSizeRadial();
    // Whether the operation's custom part boundary data can be edited:
    // logged; the stand-in answer set below (true by default).
    bool AskCustomBoundaryEditable();
#ifdef TESSARO_STANDIN
    void SetCustomBoundaryEditable(bool editable) { m_customBoundaryEditable = editable; }
#endif
    void cascade_destroy() override;

protected:
    using TurningOperationBuilder::TurningOperationBuilder;
    friend struct OM::detail::RegistryAccess;
    const char* NonCuttingBuilderClass() const override;

private:
    InheritableToolDepBuilder* RegionSize(int part);
    TurnTrimParts m_trims;
    BuilderParts m_regionParts;
    bool m_customBoundaryEditable = true;
};
extern int RoughFinishTurningBuilderClassId;

// The rough strategy, the rough direction and the initial plunge position,
// each made on first use and deleted with the builder.
class RoughTurningBuilder : public RoughFinishTurningBuilder {
public:
    TurnRoughCutMethodBuilder* GetRoughCutMethodBuilder();
    TurnRoughFinishDirectionBuilder* GetRoughDirectionBuilder();
    TurnRoughFirstPlungeBuilder* GetFirstPlungeBuilder();
    // The chip control, made on first use and deleted with the builder.
    ChipControl* GetChipControl();
    // The cut depth of roughing (artisan/TurnRoughParamBuilders.cxx).
    RoughTurningStepoverBuilder* GetRoughStepoverBuilder();
    void cascade_destroy() override;

protected:
    using RoughFinishTurningBuilder::RoughFinishTurningBuilder;
    friend struct OM::detail::RegistryAccess;
    const char* NonCuttingBuilderClass() const override;

private:
    BuilderParts m_roughParts;
};
extern int RoughTurningBuilderClassId;

// The cutting parameters of rough and finish turning: "additional_profiling"
// and the builders of the finish strategy, finish direction, faces/diameters
// sequence, ramping mode, initial profile plunge, test cuts, spring passes,
// stop position and finish dwell.
class TurnCutParameters : public CutParameters {
public:
    TurnRoughFinishCutMethodBuilder* GetTrfoperCutMethodBuilder();
    TurnRoughFinishDirectionBuilder* GetTrfoprDirectionBuilder();
    TurnRoughFinishMachiningSequenceBuilder* GetTurnRoughFinishMachiningSequenceBuilder();
    TurnRoughRampingModeBuilder* GetRampingMode();
    InitialProfilePlunge* GetInitialProfilePlunge();
    // The corner controls of the profile: normal, shallow and concave corners.
    TurnCornerControlBuilder* GetCornerNormal();
    TurnCornerControlBuilder* GetCornerShallow();
    TurnConcaveCornerControl* GetCornerConcave();
    // The primary and the secondary test cut; null while the parameters hold none.
    TurnRoughFinishTestCut* GetTestCut();
    TurnRoughFinishTestCut* GetSecondaryTestCut();
    TurnRoughFinishSpringPassesBuilder* GetTurnRoughFinishSpringPassesBuilder();
    TurnRoughFinishStopAtBuilder* GetTurnRoughFinishStopAtBuilder();
    TurnRoughFinishDwellBuilder* GetTurnRoughFinishDwellBuilder();
    ReliefCutBuilder* GetReliefCut();
    // Rough turning's multi-ramp pattern, relief plunge, dwell after a rough
    // cut, steep and level contour angles ("minimum", "maximum") and profile
    // stock (artisan/TurnRoughParamBuilders.cxx).
    MultiRamp* GetMultiRamp();
    ReliefPlungeBuilder* GetReliefPlunge();
    TurnCutDwell* GetCutDwell();
    TurnValuesBuilder* GetContourSteepAngle();
    TurnValuesBuilder* GetContourLevelAngle();
    TurnStock* GetTurnProfileStock();
    // The value builders of the overlap, minimum cut depth and length,
    // contour-type angles and cutter clearance angles.
    TurnValuesBuilder* GetTurnOverlap();
    TurnValuesBuilder* GetMinCutDepth();
    TurnValuesBuilder* GetMinCutLength();
    TurnValuesBuilder* GetContourFaceAngle();
    TurnValuesBuilder* GetContourDiameterAngle();
    TurnValuesBuilder* GetTurnCutterClearance();
    StepoverBuilder* GetCutDepthBuilder();
    TurnStock* GetTurnPartStock();
    TurnStock* GetTurnBlankStock();
    PARAM* GetParamObject() const { return m_param; }

#ifdef TESSARO_STANDIN
    // Stand-in set-up: the operation the parameters belong to.
    void SetParamObject(PARAM* param) { m_param = param; }
    // Stand-in set-up: parameters of an operation without test cuts.
    void SetWithoutTestCuts(bool without) { m_withoutTestCuts = without; }
#endif
    void cascade_destroy() override;

protected:
    using CutParameters::CutParameters;
    friend struct OM::detail::RegistryAccess;

private:
    TurnRoughFinishTestCut* TestCut(int part);
    PARAM* m_param = nullptr;
    bool m_withoutTestCuts = false;
    BuilderParts m_turnParts;
};
extern int TurnCutParametersClassId;

// A strategy value that only its journalled interface writes. The stand-in
// may refuse every write with a code, as a builder that keeps its value does.
class TurnStrategyValueBuilder : public JAX_BUILDER {
public:
    int GetValue() const;
    void SetValue(int value);

#ifdef TESSARO_STANDIN
    // Stand-in: the code a journalled write answers (0: it writes).
    void RefuseWrites(int code) { m_refusal = code; }
#endif
    int refusal() const { return m_refusal; }

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    int m_refusal = 0;
};

// 0 linear zig to 9 plunge castling.
class TurnRoughCutMethodBuilder : public TurnStrategyValueBuilder {
protected:
    using TurnStrategyValueBuilder::TurnStrategyValueBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int TurnRoughCutMethodBuilderClassId;

// 0 diameters only, 1 faces only, 2 diameters then faces, 3 faces then
// diameters, 4 towards corner, 5 away from corner, 6 down only, 7 finish all.
class TurnRoughFinishCutMethodBuilder : public TurnStrategyValueBuilder {
protected:
    using TurnStrategyValueBuilder::TurnStrategyValueBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int TurnRoughFinishCutMethodBuilderClassId;

// 0 out every other pass, 1 in every other pass, 2 out first, 3 in first.
class TurnRoughRampingModeBuilder : public TurnStrategyValueBuilder {
protected:
    using TurnStrategyValueBuilder::TurnStrategyValueBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int TurnRoughRampingModeBuilderClassId;

// "type": 0 reverse, 1 forward.
class TurnRoughFinishDirectionBuilder : public JAX_BUILDER {
public:
    int GetType() const;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;
};
extern int TurnRoughFinishDirectionBuilderClassId;

// "type": 0 the second kind of cut runs as the first, 1 reversed.
class TurnRoughFinishMachiningSequenceBuilder : public JAX_BUILDER {
public:
    int GetType() const;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;
};
extern int TurnRoughFinishMachiningSequenceBuilderClassId;

// "position" (0 automatic, 1 axial/radial, 2 specified) and "point", with the
// axial and radial coordinates.
class TurnRoughFirstPlungeBuilder : public CamBuilder {
public:
    int GetPosition() const;
    OM::tag_t GetPoint() const;
    InheritableDoubleBuilder* GetAxialBuilder() { return Coordinate(0); }
    InheritableDoubleBuilder* GetRadialBuilder() { return Coordinate(1); }
    PARAM* GetParamObject() const { return m_param; }

#ifdef TESSARO_STANDIN
    void SetUp(PARAM* param) { m_param = param; }
#endif
    void cascade_destroy() override;

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    InheritableDoubleBuilder* Coordinate(int part);
    PARAM* m_param = nullptr;
    BuilderParts m_parts;
};
extern int TurnRoughFirstPlungeBuilderClassId;

// "mode" (0 none, 1 automatic, 2 axial/radial, 3 specify) and "point", with
// the axial and radial distances and the extend and stop distances.
class InitialProfilePlunge : public CamBuilder {
public:
    int GetMode() const;
    OM::tag_t GetInitialProfilePlungePoint() const;
    InheritableDoubleBuilder* GetAxialBuilder() { return Distance(0); }
    InheritableDoubleBuilder* GetRadialBuilder() { return Distance(1); }
    InheritableDoubleBuilder* GetExtendDistanceBuilder() { return Distance(2); }
    InheritableDoubleBuilder* GetStopDistanceBuilder() { return Distance(3); }
    PARAM* GetParamObject() const { return m_param; }

#ifdef TESSARO_STANDIN
    void SetUp(PARAM* param) { m_param = param; }
#endif
    void cascade_destroy() override;

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    InheritableDoubleBuilder* Distance(int part);
    PARAM* m_param = nullptr;
    BuilderParts m_parts;
};

} // namespace Velkor::CamBuilder
