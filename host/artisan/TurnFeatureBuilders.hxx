// The builders of turning containment: a radial or axial trim plane, a trim
// point, and the turning feature geometry group that holds two of each
// kind of plane, two trim points and its cut-region options. Values that
// bound widgets write live in properties of those names.
#pragma once

#include "artisan/BuilderParts.hxx"
#include "artisan/GeometryBuilders.hxx"

namespace Velkor::CamBuilder {

class InheritableDoubleBuilder;

// "limit_option" (0 none, 1 point, 2 distance) and "point".
class TurnTrimPlaneBuilder : public CamBuilder {
public:
    PARAM* GetParamObject() const { return m_param; }
    bool IsAxial() const { return m_axial; }
    int GetStatus() const;
    OM::tag_t GetPoint() const;
    // The plane of a point limit: the trim point's plane (0 without a point).
    OM::tag_t GetPlane() const { return GetPoint(); }
    double GetValue();
    InheritableDoubleBuilder* GetTrimPlaneValueBuilder();

#ifdef TESSARO_STANDIN
    void SetUp(PARAM* param, bool axial);
#endif
    void cascade_destroy() override;

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    PARAM* m_param = nullptr;
    bool m_axial = false;
    BuilderParts m_parts;
};
extern int TurnTrimPlaneBuilderClassId;

// "option" (0 none, 1 specify), "point", "angle_option", "vector",
// "ramp_angle_option", "ramp_angle_vector", "check_part_geometry_beyond_trim".
class TurnTrimPointBuilder : public CamBuilder {
public:
    PARAM* GetParamObject() const { return m_param; }
    int GetStatus() const;
    OM::tag_t GetPoint() const;
    OM::tag_t GetCutAngleVector() const;
    OM::tag_t GetRampAngleVector() const;
    InheritableDoubleBuilder* GetTrimPointExtendDistanceBuilder() { return Distance(0); }
    InheritableDoubleBuilder* GetTrimPointAngleBuilder() { return Distance(1); }
    InheritableDoubleBuilder* GetTrimPointAngleOffsetBuilder() { return Distance(2); }
    InheritableDoubleBuilder* GetTrimPointRampAngleBuilder() { return Distance(3); }
    InheritableDoubleBuilder* GetTrimPointRampAngleOffsetBuilder() { return Distance(4); }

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
extern int TurnTrimPointBuilderClassId;

// Two radial and two axial trim planes and two trim points, each made on
// first use on the owner's parameter object and deleted with the owner.
class TurnTrimParts {
public:
    // 0 and 1 the radial planes, 2 and 3 the axial ones.
    TurnTrimPlaneBuilder* Plane(int which, PARAM* param);
    TurnTrimPointBuilder* Point(int which, PARAM* param);
#ifdef TESSARO_STANDIN
    void DeleteAll() { m_parts.DeleteAll(); }
#endif

private:
    BuilderParts m_parts;
};

// The turning feature geometry group: "surface_sensitivity_mode",
// "surface_sensitivity_tolerance", "tolerance_offset_mode",
// "cut_region_selection_mode" and "cut_region_selection_point".
class TurnFeatureGeomBuilder : public FeatureGeomBuilder {
public:
    TurnTrimPlaneBuilder* GetRadialTrimPlane1Builder() { return m_trims.Plane(0, GetParamObject()); }
    TurnTrimPlaneBuilder* GetRadialTrimPlane2Builder() { return m_trims.Plane(1, GetParamObject()); }
    TurnTrimPlaneBuilder* GetAxialTrimPlane1Builder() { return m_trims.Plane(2, GetParamObject()); }
    TurnTrimPlaneBuilder* GetAxialTrimPlane2Builder() { return m_trims.Plane(3, GetParamObject()); }
    TurnTrimPointBuilder* GetTrimPoint1Builder() { return m_trims.Point(0, GetParamObject()); }
    TurnTrimPointBuilder* GetTrimPoint2Builder() { return m_trims.Point(1, GetParamObject()); }
    double GetSurfaceSensitivityTolerance() const;
    int GetCutRegionSelectionMode() const;
    OM::tag_t GetCutRegionSelectionPoint() const;

    void cascade_destroy() override;

protected:
    using FeatureGeomBuilder::FeatureGeomBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    TurnTrimParts m_trims;
};
extern int TurnFeatureGeomBuilderClassId;

} // namespace Velkor::CamBuilder
