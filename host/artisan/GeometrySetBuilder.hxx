// The host's new-style geometry set builder: one set of picked entities of a
// geometry, with its own machining data (custom offset, tolerances, stock,
// feed) and the arrows that show on which side of it the material lies.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "artisan/Builder.hxx"
#include "artisan/GeometryBuilders.hxx"
#include "numera/Vector.hxx"

namespace Velkor {
class SelectObjectList;
}

namespace Velkor::CamBuilder {

class Geometry;
class CustomLoops;

// The custom machining data a set (or a drive surface set) answers. The
// values come from the builder's properties, which the bound widgets write:
// "custom_part_offset", "part_offset", "custom_tolerance", "intol", "outtol",
// "custom_stock", "initial_stock", "final_stock", "check_stock",
// "drive_stock", "safe_clearance", "custom_feed", "feed_value", "feed_unit".
class ICustomData {
public:
    virtual ~ICustomData();
    virtual void GetPartOffset(bool* on, double* value) = 0;
    virtual void GetTolerances(bool* on, double* inner, double* outer) = 0;
    // Initial, final, check and drive stock and the added safe clearance.
    virtual void GetStocks(bool* on, double* values) = 0;
    virtual void GetFeed(bool* on, double* value, int* unit) = 0;
    // 0x8000 part offset, 0x2 tolerances, 0x8 stock, 0x10 feed rate.
    virtual int GetValidItems() = 0;
    // 0x1 initial, 0x2 final, 0x4 check, 0x8 drive stock, 0x10 safe clearance.
    virtual int GetValidStock() = 0;

protected:
    ICustomData() = default;
    ICustomData(const ICustomData&) = default;
    ICustomData& operator=(const ICustomData&) = default;
};

// How a set is selected: a type code (what the filter opens on), a flag
// word (0x80 loops to ignore; 0x8000, 0x2, 0x8, 0x10 the custom data
// groups) and which options the set shows.
struct GeometrySetSettings {
    int type = 0;
    int flags = 0;
    bool toolPosition = false;
    bool draftAngle = false;
    bool nextRow = false;
};

class GeometrySet : public JAX_BUILDER, public ICustomData {
public:
    // The set's select-object list (owned by the set): its collector, or the
    // entities it stores directly; the collector's tag, 0 when none.
    SelectObjectList* GetSelection();
    OM::tag_t GetSc();
    // Everything the set holds (SM_alloc'd array the caller frees).
    void GetSelectionArrayTags(OM::tag_t** tags, int* count);
    GeometrySetSettings* GetDialogSettings();
    CustomLoops* GetCustomLoops();
    void SetDeleteCollectorInDestroy(bool remove);
    Geometry* GetGeometry() const { return m_geometry; }
    bool IsEmpty();
    // Whether the set takes the entity (a stored entity id).
    bool CanAddEntity(OM::tag_t entity);
    bool HasDraftAngle();
    bool HasLoopsToIgnore();
    // The entities the set may hold: 1 faces, 2 curves, 4 bodies, 8 the
    // (70, 35) triple, 0x10 type 139, 0x20 type 15, 0x40 type 134, 0x80 type 46.
    int GetAllowedEntities();
    // The option widgets the host binds: "tool_position", "draft_angle", "loops_status".
    const char* WidgetProperty(const char* attributeName) const override;

    void GetPartOffset(bool* on, double* value) override;
    void GetTolerances(bool* on, double* inner, double* outer) override;
    void GetStocks(bool* on, double* values) override;
    void GetFeed(bool* on, double* value, int* unit) override;
    int GetValidItems() override;
    int GetValidStock() override;

    // The material side ("material_side": 1 or 2, another code for a set
    // without a side), whether the set shows arrows for it, and the arrows.
    bool HasMaterialSide();
    int GetMaterialSideArrows(std::vector<Point3>* origins, std::vector<Vector3>* directions);

#ifdef TESSARO_STANDIN
    // Stand-in: what the set answers.
    void SetValidWords(int items, int stock)
    {
        m_validItems = items;
        m_validStock = stock;
    }
    void SetMaterialSideArrows(std::vector<Point3> origins, std::vector<Vector3> directions);
    // Reversing the side flips the arrows too.
    void FlipArrows();
    void SetGeometry(Geometry* geometry) { m_geometry = geometry; }
    void SetSettings(const GeometrySetSettings& settings) { m_settings = settings; }
    void SetAllowedEntities(int word) { m_allowed = word; }
    void SetDraftAngleOffered(bool offered) { m_draftAngle = offered; }
    void SetLoopsOffered(bool offered) { m_loops = offered; }
    // Entities the set refuses (stored ids).
    void Refuse(OM::tag_t entity) { m_refused.push_back(entity); }
    // A set with a collector (the default) or one that stores entities directly.
    void UseCollector(bool collector);
    // Stand-in: the collector deleted with the set.
    bool deletes_collector() const { return m_deleteCollector; }
#endif

    void cascade_destroy() override;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    Geometry* m_geometry = nullptr;
    SelectObjectList* m_list = nullptr;
    OM::Object* m_collector = nullptr;
    GeometrySetSettings m_settings;
    CustomLoops* m_customLoops = nullptr;
    friend class CustomLoops;
    bool m_deleteCollector = false;
    bool m_useCollector = true;
    int m_allowed = 1;
    bool m_draftAngle = false;
    bool m_loops = false;
    std::vector<OM::tag_t> m_refused;
    int m_validItems = 0;
    int m_validStock = 0;
    std::vector<Point3> m_origins;
    std::vector<Vector3> m_directions;
};

// What a new-style geometry offers for selection: collector rules, the
// selection categories (1 entities, 2 features) and the editor's options.
struct GeometryOptions {
    int faceRule = 1;
    int curveRule = 1;
    int bodyRule = 1;
    int categories = 1;
    int features = 0;
    int allowedEntities = 1;
    bool customDataColumn = true;
    bool preselect = true;
    bool topology = false;
    int validItems = 0;
    int validStock = 0;
    std::string title = "Geometry";
    std::string cue = "Select geometry";
    std::string helpContext;
    // Whether the geometry may also be given as a blank (the geometry group's blank types).
    bool blankTypes = false;

    // The title and cue of the geometry's editor.
    const char* GetTitle() const;
    const char* GetCue() const;
};

// One hole loop of a face of a set: the face, one edge of the loop, a name
// and the ignore flag ("ignore", which the row's "Ignore" toggle is bound to).
class CustomLoopSet : public JAX_BUILDER {
public:
    OM::tag_t GetFace() const { return m_face; }
    OM::tag_t GetEdge() const { return m_edge; }
    const char* GetName() const { return m_name.c_str(); }
    bool IsIgnored() const;
    const char* WidgetProperty(const char* attributeName) const override;
#ifdef TESSARO_STANDIN
    // Stand-in: what the loop is.
    void SetLoop(OM::tag_t face, OM::tag_t edge, const std::string& name);
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    OM::tag_t m_face = 0;
    OM::tag_t m_edge = 0;
    std::string m_name;
};

// The loops to ignore of a set: its list of loop sets, which it owns.
class CustomLoops : public JAX_BUILDER {
public:
    const std::vector<CustomLoopSet*>& GetLoopSets() const { return m_loops; }
#ifdef TESSARO_STANDIN
    // Stand-in: a loop of `face` whose edges are `edges`; its first edge stands for it.
    CustomLoopSet* AddLoop(OM::tag_t face, const std::vector<OM::tag_t>& edges, const std::string& name);
#endif
    void cascade_destroy() override;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    std::vector<CustomLoopSet*> m_loops;
};

// The hole loops of a face, each its edges in order, into `loops` (a host
// list of type 10001); 0, else the failure of the host's list functions.
[[nodiscard]] int PX_face_ask_hole_loops(OM::tag_t face, std::vector<std::vector<OM::tag_t>>* loops);
// The host's error handler of its list functions' failures.
void pxerr(int failure);
#ifdef TESSARO_STANDIN
// Stand-in: the next PX_face_ask_hole_loops fails with `failure`.
void script_hole_loops_failure(int failure);
#endif
// Highlights an object in the graphics window, or takes the highlight away.
void DSS_HILT_highlight_object(OM::tag_t object);
void DSS_HILT_unhighlight_object(OM::tag_t object);

// Whether geometry sets show their numbers in the graphics window (scripted
// `answer "show set numbers" 0` turns it off).
bool GEOMETRY__IsShowSetNumberGwif();

} // namespace Velkor::CamBuilder
