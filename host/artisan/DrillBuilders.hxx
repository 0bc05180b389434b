// The builders of hole making: the drill geometry group (its tool axis and
// whether arc axes are used), the point-to-point operation, and the top or
// bottom surface either of them holds.
#pragma once

#include "artisan/BuilderParts.hxx"
#include "artisan/GeometryBuilders.hxx"
#include "artisan/OperationBuilder.hxx"

namespace Velkor::CamBuilder {

class DrillSurfaceBuilder;

// The top (856) and bottom (857) surface builders a hole-making builder
// holds: made on first use for its parameter object, deleted with it.
class DrillSurfaces {
public:
    DrillSurfaceBuilder* Top(PARAM* param) { return Get(param, 856); }
    DrillSurfaceBuilder* Bottom(PARAM* param) { return Get(param, 857); }
    DrillSurfaceBuilder* Get(PARAM* param, int surfaceType);
#ifdef TESSARO_STANDIN
    void DeleteAll() { m_parts.DeleteAll(); }
#endif

private:
    BuilderParts m_parts;
};

// "CAM.DrillGeomBuilder" (builder, ...): 1 asks the tool axis mode (out int:
// 0 +ZM, 1 vector, 2 normal to the part surface), 2 sets it; 3 asks
// use-arc-axis (out int), 4 sets it; 5 asks the tool axis direction (out
// tag), 6 sets it.
class DrillGeomBuilder : public FeatureGeomBuilder {
public:
#ifdef TESSARO_STANDIN
    int GetToolAxisMode() const { return m_mode; }
    void SetToolAxisMode(int mode) { m_mode = mode; }
    int GetUseArcAxis() const { return m_useArcAxis; }
    void SetUseArcAxis(int use) { m_useArcAxis = use; }
    OM::tag_t GetToolAxisDirection() const { return m_direction; }
    void SetToolAxisDirection(OM::tag_t direction) { m_direction = direction; }
#endif
    DrillSurfaceBuilder* GetTopSurfaceBuilder() { return m_surfaces.Top(GetParamObject()); }
    DrillSurfaceBuilder* GetBottomSurfaceBuilder() { return m_surfaces.Bottom(GetParamObject()); }

    void cascade_destroy() override;

protected:
    using FeatureGeomBuilder::FeatureGeomBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    int m_mode = 0;
    int m_useArcAxis = 0;
    OM::tag_t m_direction = 0;
    DrillSurfaces m_surfaces;
};
extern int DrillGeomBuilderClassId;

// A point-to-point (drilling) operation: an operation builder with a top
// and a bottom surface. Its values are the properties the dialog binds
// ("cycle_type", "allow_oversize_tool", ...) and the modes
// "CAM.PointToPointBuilder" (builder, value) sets: 14 the tool-axis type,
// 18 the projection-vector mode, 20 the material-side mode.
class PointToPointBuilder : public OperationBuilder {
public:
    int GetCycleType() const;
    bool GetAllowOversizeTool() const;
    // 0 +ZM, 1 a vector, 2 normal to the part surface.
    int GetToolAxisType() const;
    void SetToolAxisType(int type);
    // 0 none, 1 a vector, 2 the tool axis.
    int GetProjectionVectorMode() const;
#ifdef TESSARO_STANDIN
    void SetProjectionVectorMode(int mode);
#endif
    int GetMaterialSideMode() const;
#ifdef TESSARO_STANDIN
    void SetMaterialSideMode(int mode);
#endif

    DrillSurfaceBuilder* GetTopSurfaceBuilder() { return m_surfaces.Top(GetParamObject()); }
    DrillSurfaceBuilder* GetBottomSurfaceBuilder() { return m_surfaces.Bottom(GetParamObject()); }

    void cascade_destroy() override;

protected:
    using OperationBuilder::OperationBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    DrillSurfaces m_surfaces;
};
extern int PointToPointBuilderClassId;

// The top (surface type 856) or bottom (857) surface of a hole-making
// operation: a face (option 0), a plane (1), a constant ZC height (2) or none
// (3). "CAM.DrillSurfaceBuilder" (builder, value): 2 sets the option, 4 the
// surface entity (face or plane), 6 the ZC constant. The builder's own
// setters write the same without the journal.
class DrillSurfaceBuilder : public CamBuilder {
public:
    static constexpr int TopSurface = 856;
    static constexpr int BottomSurface = 857;

    PARAM* GetParamObject() const { return m_param; }
    int GetSurfaceType() const { return m_surfaceType; }
    int GetSurfaceOption() const { return m_option; }
    void SetSurfaceOption(int option);
    double GetZcConstant() const { return m_zc; }
    void SetZcConstant(double zc);
    OM::tag_t GetSurfaceEntity() const { return m_entity; }
    void SetSurfaceEntity(OM::tag_t entity);
    // The plane of option 1, made on first use.
    CamPlane* GetPlaneBuilder();

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetUp(PARAM* param, int surfaceType);
#endif

    void cascade_destroy() override;

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;
    // A committed surface is the operation's: its entity (the ZC plane for
    // option 2, none for option 3) under the surface type, its option under
    // the surface data (3011 top, 3012 bottom).
    void OnCommit() override;

private:
    PARAM* m_param = nullptr;
    int m_surfaceType = TopSurface;
    int m_option = 0;
    double m_zc = 0.0;
    OM::tag_t m_entity = 0;
    BuilderParts m_parts;
};
extern int DrillSurfaceBuilderClassId;

struct DrillSurfaceBuilderFactory {
    // A builder of the surface `surfaceType` of `param`, owned by the caller.
    static DrillSurfaceBuilder* Create(PARAM* param, int surfaceType);
};

} // namespace Velkor::CamBuilder
