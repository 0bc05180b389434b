/*
 * Hands out tags for the part's entities and remembers the name, type, subtype, height and normal
 * of each. make_face, make_datum_plane and make_entity draw the next tag through make_part_entity,
 * while add_entity records an entity under a tag made elsewhere. Queries look the tag up in one
 * static map, which a reset empties. Plane objects are separate: they come from the object
 * registry and are not entered in the map.
 */
#include "vellum/Entities.hxx"

#include <map>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace {

struct PartEntity {
    std::string name;
    int type = 0;
    int subtype = 0;
    double zc = 0.0;
    double normal[3] = {0.0, 0.0, 1.0};
};

struct PartEntityState {
    std::map<Velkor::OM::tag_t, PartEntity> entities;
    // Tags count up from here and a reset returns to it, so a tag kept across a reset may later
    // name a different entity.
    Velkor::OM::tag_t nextTag = 0x7E400001u;
};

PartEntityState& partEntityState()
{
    static PartEntityState state;
    return state;
}

const int partEntityResetHook = [] {
    standin::on_reset([] { partEntityState() = PartEntityState{}; });
    return 0;
}();

// Registered during static initialisation, because from_point_and_direction needs the result to
// create a plane.
const int planeObjectClass = Velkor::OM::registry::add_host_class_of<Velkor::PLANE>("Velkor::PLANE", "Velkor::OM::TaggedObject");

const PartEntity* part_entity_of(Velkor::OM::tag_t tag)
{
    auto found = partEntityState().entities.find(tag);
    return found == partEntityState().entities.end() ? nullptr : &found->second;
}

Velkor::OM::tag_t make_part_entity(const std::string& name, int type, double zc, const double normal[3])
{
    const Velkor::OM::tag_t tag = partEntityState().nextTag++;
    PartEntity& entity = partEntityState().entities[tag];
    entity.name = name;
    entity.type = type;
    entity.zc = zc;
    for (int i = 0; i < 3; ++i)
        entity.normal[i] = normal[i];
    return tag;
}

} // namespace

void RM_ask_entity_type_and_subtype(Velkor::OM::tag_t entity, int* type, int* subtype)
{
    // An unknown tag gives 0 for both type and subtype, and either output may be null.
    const PartEntity* found = part_entity_of(entity);
    if (type)
        *type = found ? found->type : 0;
    if (subtype)
        *subtype = found ? found->subtype : 0;
    standin::record("RM_ask_entity_type_and_subtype", standin::args(entity), std::to_string(found ? found->type : 0));
}

namespace Velkor {

PLANE* PLANEFactory::from_point_and_direction(OM::tag_t part, const Point3* point, const Vector3* direction)
{
    auto* plane = static_cast<PLANE*>(OM::registry::create(planeObjectClass, 1, nullptr));
    // A null point gives a default Point3 and a null direction gives +Z. A given direction is
    // stored as it is, not made unit length.
    plane->m_point = point ? *point : Point3{};
    plane->m_normal = direction ? *direction : Vector3{0.0, 0.0, 1.0};
    standin::record("PLANEFactory::from_point_and_direction",
                    standin::args(part, plane->m_point.x, plane->m_point.y, plane->m_point.z), standin::describe(plane));
    return plane;
}

} // namespace Velkor

namespace vellum {

Velkor::OM::tag_t make_face(const std::string& name, double zc, const double normal[3])
{
    return make_part_entity(name, RM_FACE_TYPE, zc, normal);
}

Velkor::OM::tag_t make_datum_plane(const std::string& name, double zc, const double normal[3])
{
    return make_part_entity(name, RM_DATUM_PLANE_TYPE, zc, normal);
}

Velkor::OM::tag_t entity_named(const std::string& name)
{
    // The map is sorted by tag, so when several entities share a name the one with the lowest tag
    // is found.
    for (const auto& [tag, entity] : partEntityState().entities)
        if (entity.name == name)
            return tag;
    return 0;
}

std::string entity_name(Velkor::OM::tag_t entity)
{
    const PartEntity* found = part_entity_of(entity);
    return found ? found->name : std::string();
}

bool entity_plane(Velkor::OM::tag_t entity, double* zc, double normal[3])
{
    const PartEntity* found = part_entity_of(entity);
    if (!found)
        return false;
    if (zc)
        *zc = found->zc;
    // The loop condition also tests `normal`, so a caller who wants only the height may pass null.
    for (int i = 0; normal && i < 3; ++i)
        normal[i] = found->normal[i];
    return true;
}


Velkor::OM::tag_t make_entity(const std::string& name, int type, int subtype)
{
    const double up[3] = {0.0, 0.0, 1.0};
    const Velkor::OM::tag_t tag = make_part_entity(name, type, 0.0, up);
    // make_part_entity takes no subtype and leaves it 0, so it is filled in afterwards.
    partEntityState().entities[tag].subtype = subtype;
    return tag;
}

void add_entity(Velkor::OM::tag_t tag, const std::string& name, int type, int subtype)
{
    const double up[3] = {0.0, 0.0, 1.0};
    PartEntity& entity = partEntityState().entities[tag];
    // Starts from a fresh record, so that an earlier entry under the same tag leaves nothing
    // behind, such as its height.
    entity = PartEntity{};
    entity.name = name;
    entity.type = type;
    entity.subtype = subtype;
    VEC3_copy(up, entity.normal);
}

} // namespace vellum
