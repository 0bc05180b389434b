// Builders of geometry: the geometry block's builder of an operation or
// geometry group, the geometry objects that the geometry group dialog edits,
// hole/boss and cut-volume geometry, the geometry group builder and the
// plane builder.
#pragma once

#include <utility>
#include <vector>

#include "artisan/Builder.hxx"
#include "artisan/BuilderParts.hxx"
#include "artisan/HoleBoss.hxx"

namespace Velkor::CamBuilder {

class CutVolumeGeom;
class InheritableDoubleBuilder;
class LayoutCiBuilder;
class GeometrySet;
class SpunOutlineGeom;
struct GeometryOptions;
struct GeometrySetsState;

// One geometry object of an operation or group (part, blank, check ...).
class Geometry : public JAX_BUILDER {
public:
    // The object's own answer whether geometry is defined.
    bool HasGeometry() const;
    // The flag "CAM.Geometry" operation 1 is handed with the object.
    int GetCurrentFlag() const { return m_flag; }
#ifdef TESSARO_STANDIN
    // Stand-in: whether geometry is defined.
    void SetHasGeometry(bool has) { m_has = has; }
#endif

    // (GeometrySetBuilder.cxx) As a new-style geometry: its options and its
    // ordered sets; the set holding a stored entity id, or null; a set's
    // index (-1: not listed); the selection categories (1 entities, 2
    // features), feature word and allowed-entity word.
    GeometryOptions* GetOptions();
    const std::vector<GeometrySet*>& GetSets();
    GeometrySet* FindGeometrySet(OM::tag_t entity);
    int IndexOf(const GeometrySet* set);
    int GetCategories();
    int GetFeatures();
    int GetAllowedEntities();
#ifdef TESSARO_STANDIN
    // Stand-in: a new set of this geometry (listed or not) and the entities a set holds.
    GeometrySet* NewSet(bool listed = true);
    void HoldEntity(GeometrySet* set, OM::tag_t entity);
    // The journalled changes of the set list ("CAM.Geometry" 3, 4, 6, 7): a
    // set put in after `after` (at the end without one), a set taken out
    // and deleted, a set that holds several entities split into one set
    // each, and the preselected geometry (its code, "preselect" answers it).
    GeometrySet* InsertSet(GeometrySet* after);
#endif
    void DeleteSet(GeometrySet* set);
#ifdef TESSARO_STANDIN
    void ExpandSet(GeometrySet* set);
#endif
    [[nodiscard]] int Preselect();
    // The topology the editor's "Topology" button edits, or null when the
    // options offer none (the stand-in makes it on first use and owns it).
    JAX_BUILDER* GetTopology();
#ifdef TESSARO_STANDIN
    const std::vector<OM::tag_t>& HeldBy(const GeometrySet* set);
#endif
    // (BlankBuilders.cxx) Applies the geometry; 0 or an error code (`answer "geometry apply" N`).
    [[nodiscard]] int Apply();
    void cascade_destroy() override;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    bool m_has = false;
    int m_flag = 0;
    GeometrySetsState* m_setsState = nullptr;
    JAX_BUILDER* m_topology = nullptr;
};
extern int GeometryClassId;

// What the geometry block of an operation or geometry group edits besides
// the parameter object's legacy geometry. "CAM.GeometryCiBuilder" operations
// 3 to 7 answer the multi-blade builders (hub, shroud, blade, blade blend,
// splitters), 9 stores the floor plane (builder, plane), 10 answers the
// hole/boss geometry, 11 the cut volume; each takes the builder's tag first
// and answers through an out tag.
class GeometryCiBuilder : public JAX_BUILDER {
public:
    OM::tag_t GetFloorPlane() const;
    // The widget bound to "auto_wall_selection" writes it.
    bool GetAutoWallSelection() const;
    // (SpunOutlineBuilders.cxx) The spun-outline builders of part and blank (null: none).
    SpunOutlineGeom* GetSpunOutlineGeomPart() const;
    SpunOutlineGeom* GetSpunOutlineGeomBlank() const;
    HoleBossGeom* GetHoleBossGeom() const;
    CutVolumeGeom* GetCutVolumeGeom() const;

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetFloorPlane(OM::tag_t plane) { m_floorPlane = plane; }
    void SetHoleBossGeom(HoleBossGeom* geometry);
    void SetCutVolumeGeom(CutVolumeGeom* geometry);
    void SetSpunOutlineGeom(bool part, SpunOutlineGeom* outline);
    // Operations 3 to 7: the multi-blade builder `which` (0 hub ... 4 splitters).
    void SetMultiBladeBuilder(int which, JAX_BUILDER* builder);
    OM::tag_t MultiBladeBuilder(int which) const;
#endif
    // The selected hub, blade and shroud bodies of a multi-blade operation.
    const std::vector<OM::tag_t>& GetHubGeometry() const { return m_bladeBodies[0]; }
    const std::vector<OM::tag_t>& GetBladeGeometry() const { return m_bladeBodies[1]; }
    const std::vector<OM::tag_t>& GetShroudGeometry() const { return m_bladeBodies[2]; }
#ifdef TESSARO_STANDIN
    // Stand-in set-up: `which` 0 hub, 1 blade, 2 shroud.
    void SetBladeBodies(int which, std::vector<OM::tag_t> bodies) { m_bladeBodies[which] = std::move(bodies); }
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    OM::tag_t m_floorPlane = 0;
    OM::tag_t m_holeBoss = 0;
    OM::tag_t m_cutVolume = 0;
    OM::tag_t m_spunOutline[2] = {};
    OM::tag_t m_multiBlade[5] = {};
    std::vector<OM::tag_t> m_bladeBodies[3];
};
extern int GeometryCiBuilderClassId;

// The builder of a geometry group dialog.
class FeatureGeomBuilder : public ParamBuilder {
public:
    GeometryCiBuilder* GetGeometryCiBuilder() const;
    Geometry* GetGeometry(int type) const;
    // The in-process-workpiece facet of the group's blank (0: none).
    OM::tag_t GetIpwFacet() const { return m_ipwFacet; }

#ifdef TESSARO_STANDIN
    void SetGeometryCiBuilder(GeometryCiBuilder* builder);
    void SetGeometry(int type, Geometry* geometry);
    void SetIpwFacet(OM::tag_t facet) { m_ipwFacet = facet; }

    // The group's geometry-block builder ("CAM.FeatureGeomBuilder" operation
    // 7): the one set up, else one the group makes and keeps.
    GeometryCiBuilder* HeldGeometryCiBuilder();
#endif
    // The "Save Layout/Layer" builder, made on first use.
    LayoutCiBuilder* GetLayoutCiBuilder();
    // The offsets of part, blank, check and trim geometry (null: the group has none).
    InheritableDoubleBuilder* GetPartOffsetBuilder() { return OffsetBuilder(0); }
    InheritableDoubleBuilder* GetBlankOffsetBuilder() { return OffsetBuilder(1); }
    InheritableDoubleBuilder* GetCheckOffsetBuilder() { return OffsetBuilder(2); }
    InheritableDoubleBuilder* GetTrimOffsetBuilder() { return OffsetBuilder(3); }
    // The part material (0: none); "CAM.FeatureGeomBuilder" operation 2 stores it.
    OM::tag_t GetMaterial() const;
#ifdef TESSARO_STANDIN
    void SetMaterial(OM::tag_t material);
    // Stand-in: which offsets the group has (0 part, 1 blank, 2 check, 3 trim); all four by default.
    void HoldOffsets(const std::vector<int>& which);
#endif

    void cascade_destroy() override;

protected:
    using ParamBuilder::ParamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    InheritableDoubleBuilder* OffsetBuilder(int which);

    OM::tag_t m_geometryCi = 0;
    std::vector<std::pair<int, OM::tag_t>> m_geometry;
    OM::tag_t m_ipwFacet = 0;
    OM::tag_t m_material = 0;
    bool m_offsetHeld[4] = {true, true, true, true};
    BuilderParts m_parts;
};
extern int FeatureGeomBuilderClassId;

// A plane kept by a dialog's builder (clearance plane, floor, limits).
class CamPlane : public JAX_BUILDER {
public:
    OM::tag_t GetPlane() const { return m_plane; }
    void SetPlane(OM::tag_t plane);
    void MarkAsModified();
    bool IsModified() const { return m_modified; }

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    OM::tag_t m_plane = 0;
    bool m_modified = false;
};
extern int CamPlaneClassId;

} // namespace Velkor::CamBuilder

namespace Velkor::Cam {
// Highlights an in-process-workpiece facet.
struct IpwFlowUtils {
    static void HighlightFacet(OM::tag_t facet);
};
} // namespace Velkor::Cam
