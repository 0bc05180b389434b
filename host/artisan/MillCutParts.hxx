// The sub-builders of the milling cut parameters that the milling and planar
// operation dialogs edit: corner control, cut direction, extend at edges,
// lower limit, across voids, trochoidal settings, short-move feed, minimum
// cut volume, steep containment; the fixed tool axis
// has its own header (artisan/ToolAxisBuilders.hxx). Plain values are
// named properties that bound widgets write; each inheritable value is a
// sub-builder made on first use and deleted with its owner.
#pragma once

#include "artisan/MillingPanelBuilders.hxx"
#include "artisan/OwnedParts.hxx"
#include "artisan/ToolAxisBuilders.hxx"

namespace Velkor::CamBuilder {

class CamPlane;
class MillCutParameters;

// "slowdown_distance_option" (0 none, 1 current tool, 2 previous tool),
// "number_of_steps", "adjust_feed_rate_option" (0 none, 1 on all arcs), the
// slowdown status, a further corner option, the corner-loop status, the
// inheritable corner values, "corner_control_method" (convex corners: 0 roll
// around, 1 extend and trim, 2 extend), "smoothing_option" (0 none, 1 all
// passes) and the fillet flag that offers smoothing at all.
class CornerControlBuilder : public PanelBuilder {
public:
    int GetSlowdownDistanceOption() const;
    int GetNumberOfSteps() const;
    int GetAdjustFeedRateOption() const;
    int GetSlowdownStatus() const;
    // The further corner option that keeps the maximum corner angle offered.
    int GetFurtherCornerOption() const;
    void SetCornerLoopsStatus(bool status);
#ifdef TESSARO_STANDIN
    bool GetCornerLoopsStatus() const;
#endif
    InheritableDoubleBuilder* GetCornerTlDiamPercentBuilder();
    InheritableDoubleBuilder* GetCornerPrevTlDiamBuilder();
    InheritableDoubleBuilder* GetCornerFeedAdjustPercentBuilder();
    InheritableDoubleBuilder* GetMinCompFactorBuilder();
    InheritableDoubleBuilder* GetMaxCompFactorBuilder();
    InheritableDoubleBuilder* GetCornerMinAngleBuilder();
    InheritableDoubleBuilder* GetCornerMaxAngleBuilder();
    int GetSmoothingOption() const;
    // Where corners are smoothed, "smooth_corners_at" (0 boundary, 1 part
    // surface, 2 both; artisan/BoundaryFlowBuilders.cxx).
    int GetSmoothCornersAt() const;
    int GetConvexCornerMethod() const;
    // The one-byte flag that offers smoothing (set unless the stand-in clears it).
    bool GetCornerFilletFlag() const;
    InheritableToolDepBuilder* GetCornerFilletPathRadiusBuilder();
    // The cut parameters that hold this builder.
    MillCutParameters* GetCutParameters() const { return m_cutParameters; }

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetSlowdownStatus(int status) { SetProperty("slowdown_status", status); }
    void SetFurtherCornerOption(int option) { SetProperty("further_corner_option", option); }
    void SetCornerFilletFlag(bool flag) { SetProperty("corner_fillet_flag", flag); }
    void SetCutParameters(MillCutParameters* cut) { m_cutParameters = cut; }
#endif

protected:
    using PanelBuilder::PanelBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    MillCutParameters* m_cutParameters = nullptr;
};
extern int CornerControlBuilderClassId;

// The boundary cut direction: "cut_direction", 0 climb to 4 mixed.
class BndCutDirCiBuilder : public JAX_BUILDER {
public:
    int GetValue() const;
    void SetValue(int value);

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;
};

// "status" and the distance.
class ExtendAtEdges : public PanelBuilder {
public:
    bool GetStatus() const;
    InheritableToolDepBuilder* GetDistance();

protected:
    using PanelBuilder::PanelBuilder;
    friend struct OM::detail::RegistryAccess;
};

// The lower limit: a mode (0 inherited, 1 none, 2 plane), an action and the plane.
class LowerLimit : public JAX_BUILDER {
public:
    int GetMode() const;
    void SetMode(int mode);
    int GetAction() const;
#ifdef TESSARO_STANDIN
    void SetAction(int action);
#endif
    CamPlane* GetPlaneBuilder();
    // The plane the plane builder holds (0: none).
    OM::tag_t GetPlane();
    void cascade_destroy() override;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    OwnedParts m_parts;
};

// "motion_type" (0 follow, 1 cut, 2 traverse) and the minimum traverse distance.
class AcrossVoids : public PanelBuilder {
public:
    int GetMotionType() const;
    InheritableToolDepBuilder* GetMinTraverseDistance();

protected:
    using PanelBuilder::PanelBuilder;
    friend struct OM::detail::RegistryAccess;
};

class TrochoidalSettings : public PanelBuilder {
public:
    InheritableToolDepBuilder* GetPathWidthDistance();
    InheritableToolDepBuilder* GetPathMinWidthDistance();
    InheritableToolDepBuilder* GetPathStepoverDistance();

protected:
    using PanelBuilder::PanelBuilder;
    friend struct OM::detail::RegistryAccess;
};

// "feed_on_short_moves" and the maximum traverse distance.
class MaxCutTraverse : public PanelBuilder {
public:
    bool GetFeedOnShortMoves() const;
    void SetFeedOnShortMoves(bool feed);
    InheritableToolDepBuilder* GetDistance();

protected:
    using PanelBuilder::PanelBuilder;
    friend struct OM::detail::RegistryAccess;
};

// "suppress_based_on_volume", "volume_threshold", and the volumes the path
// generation reports (0 until it fills them).
class MinCutVolume : public JAX_BUILDER {
public:
    bool GetSuppressionStatus() const;
    double GetVolumeThreshold() const;
    double GetRemovedVolume() const { return m_removed; }
    double GetTotalVolume() const { return m_total; }
#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetVolumes(double removed, double total)
    {
        m_removed = removed;
        m_total = total;
    }
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    double m_removed = 0.0;
    double m_total = 0.0;
};

// "type" (0 none, 1 steep only) and the angle.
class SteepContainment : public PanelBuilder {
public:
    int GetType() const;
    InheritableDoubleBuilder* GetAngle();

protected:
    using PanelBuilder::PanelBuilder;
    friend struct OM::detail::RegistryAccess;
};

// The minimum material removed: an inheritable value whose check may report a fault.
class MinMaterialThickness : public PanelBuilder {
public:
    InheritableDoubleBuilder* GetValue();
    // True when the value is faulty (below zero).
    bool CheckFault();

protected:
    using PanelBuilder::PanelBuilder;
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor::CamBuilder
