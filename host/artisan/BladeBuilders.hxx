// The builders of the multi-blade drive methods of a surface-contour
// operation (blade rough, hub finish, blade finish, blend finish) and the
// builders they hand out: the start of blade roughing, the blade edges, the
// geometry to finish, the start point, the sides to cut, the cut band and the
// blend drive mode. Each knows its operation builder, and through it the
// parameter object and drive-method code. Sub-builders are made on first use.
#pragma once

#include "artisan/SurfaceContourBuilder.hxx"

namespace Velkor::CamBuilder {

class CutPatternBuilder;
class InheritableDoubleBuilder;
class InheritableToolDepBuilder;
class Sequence;

// The start of blade roughing that "Specify Start" picks: 1 to 6 ("cut_start",
// 1 until set). The journalled "CAM.BladeCutStart" operation 1 (builder tag,
// start) sets it.
class BladeCutStart : public DriveMethodBuilder {
public:
    static constexpr int SetStartOperation = 1;
    int GetCutStart() const;

protected:
    using DriveMethodBuilder::DriveMethodBuilder;
    friend struct OM::detail::RegistryAccess;
};

// A blade's leading (kind 0) or trailing (kind 1) edge. Bound properties:
// "edge_definition" (0 same as the leading edge, 1 specify), set also by the
// journalled "CAM.BladeEdge" operation 1 (builder tag, definition);
// "blade_edge_point" (0 along the blade direction, 1 along the part axis).
class BladeEdge : public DriveMethodBuilder {
public:
    static constexpr int SetEdgeDefinitionOperation = 1;

    int GetEdgeType() const { return m_edgeType; }
    int GetEdgeDefinition() const;
    int GetEdgePoint() const;
    // Whether the edge's own edge point is used (a trailing edge may follow the leading edge's).
    void SetEdgePointUsed(bool used);
    bool IsEdgePointUsed() const { return m_edgePointUsed; }
    // The leading edge's edge point, which a trailing edge follows.
    void SetLeadingEdgePoint(int point);
    InheritableDoubleBuilder* GetBackoffAngle();
    InheritableToolDepBuilder* GetBackoffDistance();
    InheritableToolDepBuilder* GetExtendTangentialDistance();
    InheritableToolDepBuilder* GetExtendRadialDistance();

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetEdgeType(int type) { m_edgeType = type; }
#endif

protected:
    using DriveMethodBuilder::DriveMethodBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    int m_edgeType = 0;
    bool m_edgePointUsed = true;
};

// An enumerated value of a multi-blade builder, bound to one property:
// "type" (the geometry to finish, the start point, the cut band), "side"
// (the sides to cut), "mode" (the blend drive mode).
class BladeChoiceBuilder : public DriveMethodBuilder {
public:
    int GetValue() const;

protected:
    using DriveMethodBuilder::DriveMethodBuilder;
    friend struct OM::detail::RegistryAccess;
    virtual const char* ValueProperty() const = 0;
};

class BladeFinishGeom : public BladeChoiceBuilder {
public:
    int GetType() const { return GetValue(); }

protected:
    using BladeChoiceBuilder::BladeChoiceBuilder;
    friend struct OM::detail::RegistryAccess;
    const char* ValueProperty() const override { return "type"; }
};

// The journalled "CAM.BladeStartPoint" operation 1 (builder tag, type) sets the type.
class BladeStartPoint : public BladeChoiceBuilder {
public:
    static constexpr int SetTypeOperation = 1;
    int GetType() const { return GetValue(); }

protected:
    using BladeChoiceBuilder::BladeChoiceBuilder;
    friend struct OM::detail::RegistryAccess;
    const char* ValueProperty() const override { return "type"; }
};

class CutSides : public BladeChoiceBuilder {
public:
    int GetSide() const { return GetValue(); }

protected:
    using BladeChoiceBuilder::BladeChoiceBuilder;
    friend struct OM::detail::RegistryAccess;
    const char* ValueProperty() const override { return "side"; }
};

// The cut band of blend finishing: its type (0 offsets, 1 stepovers), the
// distances on hub and blade and the numbers on hub and blade
// ("region_band_bottom_number", "region_band_top_number").
class CutBand : public BladeChoiceBuilder {
public:
    int GetType() const { return GetValue(); }
    InheritableDoubleBuilder* GetRegionBandBotDist();
    InheritableDoubleBuilder* GetRegionBandTopDist();
    int GetRegionBandBotNum() const;
    int GetRegionBandTopNum() const;

protected:
    using BladeChoiceBuilder::BladeChoiceBuilder;
    friend struct OM::detail::RegistryAccess;
    const char* ValueProperty() const override { return "type"; }
};

// The drive mode of blend finishing ("mode": 0 "Lower Blend Edge", 1
// "Reference Tool"), the reference tool's diameter
// ("reference_tool_diameter") and its overlaps on hub and blade.
class DriveModeBuilder : public BladeChoiceBuilder {
public:
    int GetDriveMode() const { return GetValue(); }
    double GetReferenceToolDiameter() const;
    InheritableDoubleBuilder* GetFloorOverlap();
    InheritableDoubleBuilder* GetWallOverlap();

protected:
    using BladeChoiceBuilder::BladeChoiceBuilder;
    friend struct OM::detail::RegistryAccess;
    const char* ValueProperty() const override { return "mode"; }
};

// Blade rough and hub finish. The blade's cut direction ("cut_direction",
// 0 climb, 1 conventional, 4 mixed) is bound to the cut-direction panel; the
// builder's own setter writes it past the journal.
class Blade : public DriveMethodBuilder {
public:
    int GetCutPattern();
    CutPatternBuilder* GetCutPatternBuilder();
    int GetCutDirectionValue() const;
    void SetCutDirectionValue(int direction);
    // The start of roughing "Specify Start" picks.
    BladeCutStart* GetCutDirection();
    BladeEdge* GetLeadingEdge();
    BladeEdge* GetTrailingEdge();

protected:
    using DriveMethodBuilder::DriveMethodBuilder;
    friend struct OM::detail::RegistryAccess;
};

// Blade finish: also the geometry to finish among the blade and up to five
// splitters (the splitter count, 0 by default), the sides to cut and the start point.
class BladeFinish : public Blade {
public:
    BladeFinishGeom* GetFinishGeometry();
    int GetSplitterCount() const { return m_splitters; }
    CutSides* GetCutSides();
    BladeStartPoint* GetStartPoint();

#ifdef TESSARO_STANDIN
    void SetSplitterCount(int count) { m_splitters = count; }
#endif

protected:
    using Blade::Blade;
    friend struct OM::detail::RegistryAccess;

private:
    int m_splitters = 0;
};

// Blend finish: also the cut band and the drive mode.
class BlendFinish : public BladeFinish {
public:
    CutBand* GetCutBand();
    DriveModeBuilder* GetDriveMode();
    // The sequencing of the cut regions (artisan/BoundaryFlowBuilders.hxx).
    Sequence* GetSequence();

protected:
    using BladeFinish::BladeFinish;
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor::CamBuilder
