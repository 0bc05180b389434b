// The builder of a surface-contour operation and the drive-method builders it
// hands to the drive-method panels: area milling (DmAmBuilder) and contour
// profile (DmCmBuilder). The operation's drive method is a code (20 curve,
// 30 surface area, 35 streamline, 40 boundary, 70 spiral, 90 user defined,
// 100 area milling, 120 contour profile, 130 to 170 the multi-blade methods)
// that the operation builder and its drive-method builders report alike.
#pragma once

#include "artisan/BuilderParts.hxx"
#include "artisan/MillOperationBuilder.hxx"

namespace Velkor {
class UICOMPJA_list;
}

namespace Velkor::CamBuilder {

class Blade;
class BladeFinish;
class BlendFinish;
class CutAngle;
class CutPatternBuilder;
class DmAmBuilder;
class DmCmBuilder;
class DmCmMultiplePassesCiBuilder;
class DmCurveBuilder;
class InheritableDoubleBuilder;
class ProjVecCiBuilder;
class SurfaceDriveGeometryBuilder;

class SurfaceContourBuilder : public MillOperationBuilder {
public:
    int GetDriveMethodType() const { return m_driveMethodType; }
    DmAmBuilder* GetDmAmBuilder();
    DmCmBuilder* GetDmCmBuilder();

    // The drive geometry, projection vector and curve drive
    // (artisan/DriveGeometryBuilders.hxx, artisan/DriveChainBuilders.hxx).
    ProjVecCiBuilder* GetProjVecBuilder();
    // The builder of the new-style drive geometry selection, or null while
    // the builder offers none (the host's older dialogs then select).
    SurfaceDriveGeometryBuilder* GetDriveGeometryBuilder();
    DmCurveBuilder* GetDmCurveBuilder();
    // The multi-blade builders (artisan/BladeBuilders.hxx): each only while
    // the drive method is its own (130 blade rough, 140 hub finish, 150
    // blade finish, 160 blend finish), else null.
    Blade* GetBladeRough();
    Blade* GetHubFinish();
    BladeFinish* GetBladeFinish();
    BlendFinish* GetBlendFinish();
    // The drive method as its place in the dialog's "Method" list (0
    // "Undefined" to 17 "Edge Finish"; artisan/DriveGeometryBuilders.cxx):
    // the place of the drive-method code unless set up (flow cut, 10, has no code).
    int GetDriveMethodIndex() const;
    // Stand-in set-up: whether the builder offers the drive-geometry builder
    // (off by default); the drive-method index (-1: the code's place).
    void OfferDriveGeometryBuilder(bool offer) { m_offersDriveGeometry = offer; }
    void SetDriveMethodIndex(int index) { m_driveMethodIndex = index; }

    // Brings the builder up to date from its operation again, after the
    // host's own sub-dialogs wrote the operation.
    void Reload();
    int reloads() const { return m_reloads; }

    // Stand-in set-up.
    void SetDriveMethodType(int code) { m_driveMethodType = code; }

    void cascade_destroy() override;

protected:
    using MillOperationBuilder::MillOperationBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    BuilderParts m_parts;
    int m_driveMethodType = 0;
    int m_reloads = 0;
    bool m_offersDriveGeometry = false;
    int m_driveMethodIndex = -1;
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

// Curve/point: the journalled list of its drive chain's item builders
// (artisan/DriveChainBuilders.hxx), made with the builder.
class DmCurveBuilder : public DriveMethodBuilder {
public:
    UICOMPJA_list* GetCurveJaList();

    void cascade_destroy() override;

protected:
    using DriveMethodBuilder::DriveMethodBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    UICOMPJA_list* m_curves = nullptr;
};

} // namespace Velkor::CamBuilder
