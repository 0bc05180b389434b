// What the hole and boss position lists use of the graphics window and the
// part: the entities a user picks for a position (points, arcs, circular
// edges, cylindrical faces) and the interrogator that classifies them, the
// manipulator's options for a position, the temporary coordinate system, the
// customer default colour of hole/boss geometry, the update's deletion log,
// and the hole standards with their thread hole table.
#pragma once

#include <string>
#include <vector>

#include "kernos/OM.hxx"
#include "register/Undo.hxx"

namespace Velkor {

class UICOMP_manip;

// Answers what the part knows of one entity. Created for an entity and
// destroyed by the caller (IEntityInterrogatorFactory::Destroy).
class IEntityInterrogator {
public:
    // The entity's geometry type (2 a point, 4 a cylindrical face, ...); false when unknown.
    bool GetGeometryTypeOfEntity(int* type);
    // Whether the entity bounds a boss rather than a hole; false when it cannot tell.
    bool IsBoss(bool* boss);
    // Whether the entity belongs to a threaded feature of the model.
    bool IsModelFeature();
    // The two entities of the entity's threaded feature; false for none.
    bool GetFeaturePair(OM::tag_t* first, OM::tag_t* second);
    // The number of starts of its thread; false for none.
    bool GetThreadStarts(int* starts);

    OM::tag_t entity() const { return m_entity; }

private:
    friend struct IEntityInterrogatorFactory;
    explicit IEntityInterrogator(OM::tag_t entity) : m_entity(entity) {}
    OM::tag_t m_entity;
};

struct IEntityInterrogatorFactory {
    static IEntityInterrogator* Create(OM::tag_t entity, OM::tag_t csys, int mode);
    static void Destroy(IEntityInterrogator* interrogator);
};

// The manipulator's options at a position.
void UICOMP_manip_SetOriginUnspecified(UICOMP_manip* manip);
void UICOMP_manip_SetEnableOriginDrag(UICOMP_manip* manip, bool enable);
void UICOMP_manip_SetEnableClientDragOrigin(UICOMP_manip* manip, bool enable);
void UICOMP_manip_SetDoubleClickFlipSupport(UICOMP_manip* manip, bool flip);

// The host's hole standards and thread hole table.
class HoleStandardQuery {
public:
    // Each answers true when the table has an answer.
    bool GetScrewSizes(const char* standard, const char* formAttr, const char* typeAttr,
                       std::vector<std::string>* sizes);
    bool GetHoleFits(const char* standard, const char* formAttr, const char* typeAttr, const char* size,
                     std::vector<std::string>* fits);
    // Pitch, major, minor and tap drill diameter of a size and fit.
    bool GetThreadHoleParameters(const char* standard, const char* formAttr, const char* typeAttr,
                                 const char* size, const char* fit, double values[4]);
    // The standard's unit code.
    int GetStandardUnit(const char* standard);
};

struct StandardCollection {
    static const char* ThreadFormAttrName;
    static const char* ThreadTypeAttrName;
};

} // namespace Velkor

// The thread hole table; null when the host has none.
Velkor::HoleStandardQuery* HolePackageGetThreadHoleTable();

// The colour of hole/boss geometry of the customer defaults.
int CCD_ask_hole_boss_geo_col();
// A temporary coordinate system at `origin` with `axes` (rows X, Y, Z).
void DSS_TEMP_display_coordinate_system(const double origin[3], const double axes[9], int style);

namespace holeboss {

// An entity of the part that a position may be made from; until the next reset.
struct EntityFacts {
    std::string name;
    int type = 5;          // RM entity type: 2 point, 5 arc, 16, 70 edge or face
    int subtype = 0;       // of type 70: 3 a circular edge, 2 a cylindrical face
    int geometryType = 1;  // the interrogator's geometry type (2 point, 4 cylindrical face)
    int boss = -1;         // 1 a boss, 0 a hole, -1 the interrogator cannot tell
    double origin[3] = {0.0, 0.0, 0.0};
    bool modelFeature = false;
    Velkor::OM::tag_t pairFirst = 0; // the threaded feature's two entities (0: none)
    Velkor::OM::tag_t pairSecond = 0;
    int threadStarts = 0;  // 0: no thread data
};
#ifdef TESSARO_STANDIN
Velkor::OM::tag_t make_entity(const EntityFacts& facts);
const EntityFacts* entity_facts(Velkor::OM::tag_t entity);
// The two entities of the threaded feature `entity` belongs to, once all are made.
void set_feature_pair(Velkor::OM::tag_t entity, Velkor::OM::tag_t first, Velkor::OM::tag_t second);
// The entity of a name, 0 for none.
Velkor::OM::tag_t entity_named(const std::string& name);
#endif

// The thread hole table's contents (no table until one is set up).
struct ThreadRow {
    std::string size;
    std::string fit;
    double pitch = 0.0, major = 0.0, minor = 0.0, tapDrill = 0.0;
};
#ifdef TESSARO_STANDIN
void set_thread_table(const std::string& standard, int unit, const std::vector<ThreadRow>& rows);
#endif

// What the stand-in keeps: the manipulator's options, the entities logged for deletion.
struct ManipOptions {
    bool originUnspecified = false;
    bool originDrag = true;
    bool clientDragOrigin = false;
    bool doubleClickFlip = false;
};
#ifdef TESSARO_STANDIN
ManipOptions manip_options(const Velkor::UICOMP_manip* manip);
const std::vector<Velkor::OM::tag_t>& logged_for_deletion();
#endif

} // namespace holeboss
