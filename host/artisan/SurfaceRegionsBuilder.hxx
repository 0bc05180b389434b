// The host's surface regions: the features that copy faces of a solid body
// for machining, the builder "CAM.CAMSetup" 24 makes for creating or editing
// one, and the solid bodies of the work part whose faces and edges the
// regions are made of. The journalled interface "CAM.SurfaceRegions" sets
// the seed face (4), the steep body (11), the direction (14), limiting steep
// faces by the cut direction (20) and the cut direction (22); the face lists
// change through "SelectObjectList" (6 adds, 10 removes, 12 clears).
#pragma once

#include <string>
#include <vector>

#include "artisan/Builder.hxx"

namespace Velkor {
class SelectObjectList;
}

namespace Velkor::CamBuilder {

// A surface-region feature of the work part: what the dialog edits.
class SurfaceRegionFeature : public OM::MethodicObject {
public:
    int type = 0;
    std::string name;
    std::vector<OM::tag_t> faces; // type 0: the copied faces
    OM::tag_t seedFace = 0;       // type 1
    std::vector<OM::tag_t> boundaryFaces;
    OM::tag_t steepBody = 0; // type 3
    bool suppressed = false;
    bool needsUpdate = true; // what the feature query answers

protected:
    SurfaceRegionFeature(int memoryType, void* owner) : OM::MethodicObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
};

// The widgets the dialog's component tree binds: "type", "face_option",
// "name", "traverse_interior_edges", "use_tangent_edge_angles",
// "angle_tolerance", "at_timestamp", "isocline_angle", "create_regions".
class SurfaceRegions : public JAX_BUILDER {
public:
    int GetType() const;
#ifdef TESSARO_STANDIN
    int GetFaceOption() const;
#endif
    // Whether it edits an existing feature, and which (null: creating).
    bool IsEditing() const { return m_feature != nullptr; }
    SurfaceRegionFeature* GetEditedFeature() const { return m_feature; }
    // The host's further condition under which OK consults the edited feature.
    bool GetEditCondition() const { return m_editCondition; }
    SelectObjectList* GetFaceList() const { return m_faces; }
    SelectObjectList* GetBoundaryFaceList() const { return m_boundary; }
    SelectObjectList* GetExcludedFaceList() const { return m_excluded; }
    OM::tag_t GetSeedFace() const { return m_seedFace; }
    OM::tag_t GetSteepBody() const { return m_steepBody; }
    OM::tag_t GetDirection() const { return m_direction; }
    OM::tag_t GetCutDirection() const { return m_cutDirection; }
    bool GetLimitSteepByCutDirection() const { return m_limitSteep; }
    // The region flag that lets a region of faces do without boundary faces.
    bool GetAllowNoBoundary() const { return m_allowNoBoundary; }
    // The features the builder created (a commit makes one).
    const std::vector<OM::tag_t>& GetCreatedRegions() const { return m_created; }

    const char* WidgetProperty(const char* attributeName) const override;
    void cascade_destroy() override;

#ifdef TESSARO_STANDIN
    // What the journalled operations do.
    void SetSeedFace(OM::tag_t face) { m_seedFace = face; }
    void SetSteepBody(OM::tag_t body) { m_steepBody = body; }
#endif
    void SetDirection(OM::tag_t direction) { m_direction = direction; }
    void SetCutDirection(OM::tag_t direction) { m_cutDirection = direction; }
#ifdef TESSARO_STANDIN
    void SetLimitSteepByCutDirection(bool limit) { m_limitSteep = limit; }
    // Stand-in set-up: its three lists, the feature it edits.
    void MakeLists();
#endif
    void Edit(SurfaceRegionFeature* feature);
#ifdef TESSARO_STANDIN
    void SetAllowNoBoundary(bool allow) { m_allowNoBoundary = allow; }
    void SetEditCondition(bool condition) { m_editCondition = condition; }
    void AddCreatedRegion(OM::tag_t feature) { m_created.push_back(feature); }
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;
    void OnCommit() override;

private:
    SurfaceRegionFeature* m_feature = nullptr;
    SelectObjectList* m_faces = nullptr;
    SelectObjectList* m_boundary = nullptr;
    SelectObjectList* m_excluded = nullptr;
    OM::tag_t m_seedFace = 0;
    OM::tag_t m_steepBody = 0;
    OM::tag_t m_direction = 0;
    OM::tag_t m_cutDirection = 0;
    bool m_limitSteep = false;
    bool m_allowNoBoundary = false;
    bool m_editCondition = false;
    std::vector<OM::tag_t> m_created;
};

} // namespace Velkor::CamBuilder

// The solid bodies of the work part (entity type 70: subtype 0 a body, 2 a
// face, 3 an edge).
Velkor::OM::tag_t PX_face_ask_body_sm(Velkor::OM::tag_t faceOrEdge);
Velkor::OM::tag_t ES_solid_ask_body(Velkor::OM::tag_t face);
// The edges of a face, the faces of an edge, the faces of a body, the vertices of an edge.
std::vector<Velkor::OM::tag_t> PX_face_ask_edges(Velkor::OM::tag_t face);
std::vector<Velkor::OM::tag_t> PX_edge_ask_faces(Velkor::OM::tag_t edge);
std::vector<Velkor::OM::tag_t> PX_body_ask_faces(Velkor::OM::tag_t body);
void PX_edge_ask_vertices(Velkor::OM::tag_t edge, Velkor::OM::tag_t vertices[2]);
// The boundary edges of a region feature, each handed to `collect`.
void SURF_REG_find_boundary_edges(Velkor::OM::tag_t feature, void (*collect)(Velkor::OM::tag_t edge, void* data),
                                  void* data);
// The feature edges of a steep region (its edge references resolved on its body).
std::vector<Velkor::OM::tag_t> SURF_REG_ask_feature_edges(Velkor::OM::tag_t feature);
bool FEATURE_is_suppressed(Velkor::OM::tag_t feature);
bool FEATURE_is_being_updated(Velkor::OM::tag_t feature);
// The host's query whether an edited feature needs its update.
bool FEATURE_ask_needs_update(Velkor::OM::tag_t feature);
void UPDATE_log_object_to_update(Velkor::OM::tag_t object);
// The host's feature-edit update mode (1: update at once).
int UI_EDITF_get_update_mode();
// A temporary display of an edge or a vertex.
void DSS_TEMP_display_brevolith(Velkor::OM::tag_t entity);
// The customer default face rule of surface regions' face chains.
int CCD_ask_surfaceRegion_faceSIRule();

namespace artisan {
#ifdef TESSARO_STANDIN
// Stand-in, until the next reset: a solid body with faces, and edges that
// join two faces (or bound one); by name.
Velkor::OM::tag_t make_region_body(const std::string& name);
Velkor::OM::tag_t make_region_face(const std::string& name, Velkor::OM::tag_t body);
Velkor::OM::tag_t make_region_edge(const std::string& name, Velkor::OM::tag_t first, Velkor::OM::tag_t second);
// The update mode and what the next builder "CAM.CAMSetup" 24 makes allows.
void set_feature_update_mode(int mode);
void set_region_without_boundary(bool allowed);
// The builders "CAM.CAMSetup" 24 made that live.
std::vector<Velkor::CamBuilder::SurfaceRegions*> live_surface_regions();
#endif
} // namespace artisan
