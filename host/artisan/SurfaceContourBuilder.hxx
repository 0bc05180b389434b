// The builder of a surface-contour operation and the drive-method builders it
// hands to the drive-method panels: area milling (DmAmBuilder) and contour
// profile (DmCmBuilder). The operation's drive method is a code (20 curve,
// 30 surface area, 35 streamline, 40 boundary, 70 spiral, 90 user defined,
// 100 area milling, 120 contour profile, 130 to 170 the multi-blade methods)
// that the operation builder and its drive-method builders report alike.
#pragma once

#include "artisan/BuilderParts.hxx"
#include "artisan/MillOperationBuilder.hxx"

namespace Velkor::CamBuilder {

class CutAngle;
class CutPatternBuilder;
class DmAmBuilder;
class DmBndBuilder;
class DmCmBuilder;
class FlowBuilder;
class DmCmMultiplePassesCiBuilder;
class DmSurfBuilder;
class InheritableDoubleBuilder;
class ToolAxisFixedBuilder;
class ToolAxisVariable;

class SurfaceContourBuilder : public MillOperationBuilder {
public:
    int GetDriveMethodType() const { return m_driveMethodType; }
    DmAmBuilder* GetDmAmBuilder();
    DmCmBuilder* GetDmCmBuilder();
    // Boundary driving and flow cut (artisan/BoundaryFlowBuilders.hxx).
    DmBndBuilder* GetDmBndBuilder();
    FlowBuilder* GetFlowBuilder();
    // Surface area (artisan/DmSurfBuilder.hxx).
    DmSurfBuilder* GetDmSurfBuilder();
    // Brings the builder up to date from its operation again, after the
    // host's own sub-dialogs wrote the operation.
    void Reload();
    int reloads() const { return m_reloads; }

    // The operation's tool axes (artisan/ToolAxisBuilders.cxx), which the
    // journalled "CAM.SurfaceContourBuilder" hands out; the kind is 10 for
    // an operation that keeps one tool axis.
    ToolAxisFixedBuilder* GetToolAxisFixed();
    ToolAxisVariable* GetToolAxisVariable();
    int GetToolAxisKind() const { return m_toolAxisKind; }

    // Stand-in set-up.
    void SetDriveMethodType(int code) { m_driveMethodType = code; }
    void SetToolAxisKind(int kind) { m_toolAxisKind = kind; }

    void cascade_destroy() override;

protected:
    using MillOperationBuilder::MillOperationBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    BuilderParts m_parts;
    int m_driveMethodType = 0;
    int m_reloads = 0;
    int m_toolAxisKind = 0;
};

// A drive-method builder: it knows its operation builder, and through it the
// operation's parameter object and drive-method code.
class DriveMethodBuilder : public JAX_BUILDER {
public:
    SurfaceContourBuilder* GetOperationBuilder() const { return m_operation; }
    PARAM* GetParamObject() const;
    int GetDriveMethodType() const;

    void SetOperationBuilder(SurfaceContourBuilder* operation) { m_operation = operation; }
    void cascade_destroy() override;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;
    BuilderParts& Parts() { return m_parts; }

private:
    SurfaceContourBuilder* m_operation = nullptr;
    BuilderParts m_parts;
};

// Area milling. Bound properties: "am_auto_pat_center" (0 automatic, 1
// specify), "pattern_center_point" (a point tag), "am_cut_region_start_enum"
// (0 custom, 1 automatic), "dm_am_region_con", "profile_pass",
// "am_add_passes", "am_pocket_dir" (0 outward, 1 inward), "am_steep_option"
// (0 none, 1 non-steep, 2 directional steep). Unset values are the automatic ones.
class DmAmBuilder : public DriveMethodBuilder {
public:
    // The code of its cut-pattern builder's pattern.
    int GetCutPattern();
    CutPatternBuilder* GetCutPatternBuilder();
    CutAngle* GetCutAngleBuilder();
    bool GetAutomaticPatternCenter() const;
    OM::tag_t GetPatternCenterPoint() const;
    bool GetCustomStartPoints() const;
    bool GetRegionConnection() const;
    bool GetProfilePass() const;
    int GetAdditionalPasses() const;
    int GetPocketDirection() const;
    int GetSteepOption() const;
    InheritableDoubleBuilder* GetSteepAngleBuilder();

protected:
    using DriveMethodBuilder::DriveMethodBuilder;
    friend struct OM::detail::RegistryAccess;
};

// Contour profile.
class DmCmBuilder : public DriveMethodBuilder {
public:
    DmCmMultiplePassesCiBuilder* GetMultiplePassesBuilder();

protected:
    using DriveMethodBuilder::DriveMethodBuilder;
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor::CamBuilder
