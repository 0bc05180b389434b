// The drive-method builders of the curve, spiral and radial-cut drive methods
// of a surface-contour operation; the contour-profile builder's members are
// defined beside them (ProfileCurveBuilders.cxx).
#pragma once

#include "artisan/SurfaceContourBuilder.hxx"

namespace Velkor::CamBuilder {

class InheritableIntBuilder;

// Curve/point driving. Bound property: "dpmcv_step_type" (0 tolerance, 1 a
// number of segments).
class DmCurveBuilder : public DriveMethodBuilder {
public:
    InheritableDoubleBuilder* GetDpmcvStartPercBuilder();
    InheritableDoubleBuilder* GetDpmcvEndPercBuilder();
    int GetStepType() const;
    InheritableDoubleBuilder* GetDpmcvStepTolBuilder();
    InheritableIntBuilder* GetDpmcvNumSegsBuilder();
    // The journalled list of its drive chain's item builders
    // (artisan/DriveChainBuilders.hxx), made with the builder.
    UICOMPJA_list* GetCurveJaList();

    void cascade_destroy() override;

protected:
    using DriveMethodBuilder::DriveMethodBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    UICOMPJA_list* m_curves = nullptr;
};
extern int DmCurveBuilderClassId;

// Spiral driving. Bound property: "pattern_center_point" (a point tag).
class DmSpiralBuilder : public DriveMethodBuilder {
public:
    OM::tag_t GetPatternCenterPoint() const;
    InheritableDoubleBuilder* GetSpiralRadiusBuilder();

protected:
    using DriveMethodBuilder::DriveMethodBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int DmSpiralBuilderClassId;

// Radial cuts. Bound property: "rad_traverse_dir" (0 follow the boundary, 1 reverse it).
class DmRadBuilder : public DriveMethodBuilder {
public:
    InheritableDoubleBuilder* GetDpmrcBoundaryRightBuilder();
    InheritableDoubleBuilder* GetDpmrcBoundaryLeftBuilder();
    int GetTraverseDirection() const;

protected:
    using DriveMethodBuilder::DriveMethodBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int DmRadBuilderClassId;

} // namespace Velkor::CamBuilder
