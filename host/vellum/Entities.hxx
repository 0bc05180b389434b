// Entities of the work part a user selects to define levels: planar faces
// and datum planes, each at a height (its ZC) with a normal, and the plane
// objects the host makes through a point and a direction.
#pragma once

#include <string>

#include "kernos/OM.hxx"
#include "numera/Vector.hxx"

// The entity types the selection filters know.
constexpr int RM_FACE_TYPE = 70;
constexpr int RM_DATUM_PLANE_TYPE = 197;

// The type of an entity (0: no entity) and its subtype.
void RM_ask_entity_type_and_subtype(Velkor::OM::tag_t entity, int* type, int* subtype);

namespace Velkor {

// A plane of the work part, as an object.
class PLANE : public OM::TaggedObject {
public:
    const Point3& ask_point() const { return m_point; }
#ifdef TESSARO_STANDIN
    const Vector3& ask_normal() const { return m_normal; }
#endif

protected:
    PLANE(int memoryType, void* owner) : OM::TaggedObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    friend struct PLANEFactory;

private:
    Point3 m_point;
    Vector3 m_normal;
};

struct PLANEFactory {
    // A new plane object in `part` that its caller deletes.
    static PLANE* from_point_and_direction(OM::tag_t part, const Point3* point, const Vector3* direction);
};

} // namespace Velkor

namespace vellum {
#ifdef TESSARO_STANDIN
// Stand-in: a planar face or a datum plane named `name` through (0, 0, zc)
// with `normal`; until the next reset. Answers its tag.
Velkor::OM::tag_t make_face(const std::string& name, double zc, const double normal[3]);
Velkor::OM::tag_t make_datum_plane(const std::string& name, double zc, const double normal[3]);
// Any other entity of the part, of an entity type and subtype.
Velkor::OM::tag_t make_entity(const std::string& name, int type, int subtype);
// An object another host library made (a machining feature) known as an entity of the part too.
void add_entity(Velkor::OM::tag_t tag, const std::string& name, int type, int subtype);
// The entity of a name (0: none) and the name of an entity ("" for none).
Velkor::OM::tag_t entity_named(const std::string& name);
std::string entity_name(Velkor::OM::tag_t entity);
// The height and normal of an entity; false for a tag that is none.
bool entity_plane(Velkor::OM::tag_t entity, double* zc, double normal[3]);
#endif
} // namespace vellum
