// The sub-builders of the planar, plunge, cavity and Z-level milling
// operations: the planar cut levels, the level-to-level motion and the
// output of uncut regions. Plain values are named properties that bound
// widgets write; each inheritable value is a sub-builder made on first use.
#pragma once

#include "artisan/MillingPanelBuilders.hxx"

namespace Velkor::CamBuilder {

// The planar cut levels: "cut_level_type" (0 user defined, 1 floor only,
// 2 floor then critical depths, 3 critical depths, 4 constant),
// "top_off_critical_depths" and the depth values.
class CutLevelPlanar : public PanelBuilder {
public:
    int GetCutLevelType() const;
    InheritableDoubleBuilder* GetIncSideStock();
    InheritableDoubleBuilder* GetDistFromFloor();
    InheritableDoubleBuilder* GetDistFromTop();
    InheritableDoubleBuilder* GetMinimumDepth();
    InheritableDoubleBuilder* GetCommonDepth();

protected:
    using PanelBuilder::PanelBuilder;
    friend struct OM::detail::RegistryAccess;
};

// How the tool moves from one level to the next: "type" (0 transfer method,
// 1 direct, 2 ramp, 3 stagger ramp) and the ramp angle.
class LevelToLevel : public PanelBuilder {
public:
    int GetType() const;
    InheritableDoubleBuilder* GetRampAngle();

protected:
    using PanelBuilder::PanelBuilder;
    friend struct OM::detail::RegistryAccess;
};

// The uncut regions a planar milling operation outputs: "overlap_distance"
// and "auto_save_boundary".
class OutputUncutRegions : public JAX_BUILDER {
public:
    double GetOverlapDistance() const;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor::CamBuilder
