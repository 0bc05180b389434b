/*
 * Makes clearance geometry objects and keeps what each one holds as name and text pairs, so that
 * its whole state can be written out as one line. A factory creates the object under its
 * registered class name, holds the part, adds the remaining values through the setters or hold,
 * and records the call last with the finished description. Apart from that, a table of object
 * arrays keyed by parameter object and index lives for the whole process: set_param_objects fills
 * it, the two PARAM_ask functions read it, and a reset empties it.
 */
#include "machina/ClearanceGeometry.hxx"

#include <cstring>
#include <map>

#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "standin/Standin.hxx"

namespace Velkor::Cam {

namespace {

// Runs during static initialisation, so the classes are known before a factory is called in normal
// running. Clrgeom is registered first because the seven others name it as their parent. The names
// must match the strings the factories below pass to host_create.
const int clearanceClasses = [] {
    OM::registry::add_host_class_of<Clrgeom>("Velkor::Cam::Clrgeom", "Velkor::OM::TaggedObject");
    OM::registry::add_host_class_of<ClrgeomAutoPlane>("Velkor::Cam::ClrgeomAutoPlane", "Velkor::Cam::Clrgeom");
    OM::registry::add_host_class_of<ClrgeomAutoBox>("Velkor::Cam::ClrgeomAutoBox", "Velkor::Cam::Clrgeom");
    OM::registry::add_host_class_of<ClrgeomAutoCylinder>("Velkor::Cam::ClrgeomAutoCylinder",
                                                         "Velkor::Cam::Clrgeom");
    OM::registry::add_host_class_of<ClrgeomPlane>("Velkor::Cam::ClrgeomPlane", "Velkor::Cam::Clrgeom");
    OM::registry::add_host_class_of<ClrgeomPoint>("Velkor::Cam::ClrgeomPoint", "Velkor::Cam::Clrgeom");
    OM::registry::add_host_class_of<ClrgeomCylinder>("Velkor::Cam::ClrgeomCylinder", "Velkor::Cam::Clrgeom");
    OM::registry::add_host_class_of<ClrgeomSphere>("Velkor::Cam::ClrgeomSphere", "Velkor::Cam::Clrgeom");
    return 0;
}();

// The separator goes before every value but the first, so three values give "(a b c)" and a count
// of 0 gives "()". The caller must pass at least count values.
std::string values_text(const double* values, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? " " : "") + standin::arg_text(values[i]);
    return "(" + text + ")";
}

// The class name and T must stand for the same class, since the name picks the registered class
// and T the type returned. The part is held here so that it leads every description.
template <class T>
T* make_clearance(const char* className, OM::tag_t part)
{
    T* made = host_create<T>(className);
    made->hold("part", standin::arg_text(part));
    return made;
}

// Has to be the last step of a factory: the description is taken now, and a value held afterwards
// would be absent from the record. It hands back the same pointer so that a factory can return it
// directly.
template <class T>
T* made_clearance(const char* call, T* made)
{
    standin::record(call, made->describe_values(), standin::describe(made));
    return made;
}

} // namespace

void Clrgeom::Display()
{
    // Built once and tested for being empty, so that geometry that holds nothing is recorded
    // without a trailing comma.
    const std::string values = describe_values();
    standin::record("Clrgeom::Display", standin::describe(this) + (values.empty() ? "" : ", " + values));
}

std::string Clrgeom::describe_values() const
{
    // Pairs are joined as "name value" with commas between them: a plane with part P and plane Q
    // reads "part P, plane Q". The empty text doubles as the sign that no separator is due yet.
    std::string text;
    for (const auto& [name, value] : m_values)
        text += (text.empty() ? "" : ", ") + name + " " + value;
    return text;
}

// Names are unique within one object. A name already held gets its new value in place and keeps
// its position, so calling SetRadius twice leaves a single radius entry where the first one stood.
// A new name goes to the end, which keeps the order first given.
void Clrgeom::hold(const std::string& name, const std::string& value)
{
    for (auto& held : m_values)
        if (held.first == name) {
            held.second = value;
            return;
        }
    m_values.emplace_back(name, value);
}

void ClrgeomAutoPlane::SetDisplayOrigin(const double origin[3]) { hold("origin", values_text(origin, 3)); }

void ClrgeomAutoPlane::SetNormal(const double normal[3]) { hold("normal", values_text(normal, 3)); }

// The index is part of the name, so "box 0" to "box 5" stay separate entries; under one shared
// name each call would replace the value before it.
void ClrgeomAutoBox::SetComputeBox(int index, double value)
{
    hold("box " + std::to_string(index), standin::arg_text(value));
}

void ClrgeomAutoBox::SetCsys(const double csys[12]) { hold("csys", values_text(csys, 12)); }

void ClrgeomAutoCylinder::SetCentre(const double centre[3]) { hold("centre", values_text(centre, 3)); }

void ClrgeomAutoCylinder::SetAxis(const double axis[3]) { hold("axis", values_text(axis, 3)); }

void ClrgeomAutoCylinder::SetRadius(double radius) { hold("radius", standin::arg_text(radius)); }

// Index 0 is held as "lower" and every other index as "upper".
void ClrgeomAutoCylinder::SetHeightLimit(int index, double limit)
{
    hold(index == 0 ? "lower" : "upper", standin::arg_text(limit));
}

// The description reads part, safe distance, origin, normal, following the order of the calls
// here. The arrays are turned into text at once, so the caller's arrays are needed only during the
// call.
ClrgeomAutoPlane* ClrgeomAutoPlaneFactory::CreateComputed(OM::tag_t part, double safeDistance, const double origin[3],
                                                          const double normal[3])
{
    auto* made = make_clearance<ClrgeomAutoPlane>("Velkor::Cam::ClrgeomAutoPlane", part);
    made->hold("safe distance", standin::arg_text(safeDistance));
    made->SetDisplayOrigin(origin);
    made->SetNormal(normal);
    return made_clearance("ClrgeomAutoPlaneFactory::CreateComputed", made);
}

// The six clearances become a single entry, while the box becomes six, one for each index. With
// the part and the coordinate system the new object holds nine entries.
ClrgeomAutoBox* ClrgeomAutoBoxFactory::CreateComputed(OM::tag_t part, const double values[6], const double box[6],
                                                      const double csys[12])
{
    auto* made = make_clearance<ClrgeomAutoBox>("Velkor::Cam::ClrgeomAutoBox", part);
    made->hold("clearances", values_text(values, 6));
    for (int i = 0; i < 6; ++i)
        made->SetComputeBox(i, box[i]);
    made->SetCsys(csys);
    return made_clearance("ClrgeomAutoBoxFactory::CreateComputed", made);
}

// limits[0] ends up as "lower" and limits[1] as "upper"; the two are neither compared nor swapped
// here.
ClrgeomAutoCylinder* ClrgeomAutoCylinderFactory::CreateComputed(OM::tag_t part, const double centre[3],
                                                                const double axis[3], double radius,
                                                                double safeDistance, const double limits[2])
{
    auto* made = make_clearance<ClrgeomAutoCylinder>("Velkor::Cam::ClrgeomAutoCylinder", part);
    made->SetCentre(centre);
    made->SetAxis(axis);
    made->SetRadius(radius);
    made->hold("safe distance", standin::arg_text(safeDistance));
    made->SetHeightLimit(0, limits[0]);
    made->SetHeightLimit(1, limits[1]);
    return made_clearance("ClrgeomAutoCylinderFactory::CreateComputed", made);
}

// The plane is held as the text of its tag, not as a pointer, so the geometry does not own it. The
// other factories for user-given geometry treat their point and axis tags in the same way.
ClrgeomPlane* ClrgeomPlaneFactory::Create(OM::tag_t part, OM::tag_t plane)
{
    auto* made = make_clearance<ClrgeomPlane>("Velkor::Cam::ClrgeomPlane", part);
    made->hold("plane", standin::arg_text(plane));
    return made_clearance("ClrgeomPlaneFactory::Create", made);
}

ClrgeomPoint* ClrgeomPointFactory::Create(OM::tag_t part, OM::tag_t point)
{
    auto* made = make_clearance<ClrgeomPoint>("Velkor::Cam::ClrgeomPoint", part);
    made->hold("point", standin::arg_text(point));
    return made_clearance("ClrgeomPointFactory::Create", made);
}

ClrgeomCylinder* ClrgeomCylinderFactory::Create(OM::tag_t part, OM::tag_t point, OM::tag_t axis, double radius)
{
    auto* made = make_clearance<ClrgeomCylinder>("Velkor::Cam::ClrgeomCylinder", part);
    made->hold("point", standin::arg_text(point));
    made->hold("axis", standin::arg_text(axis));
    made->hold("radius", standin::arg_text(radius));
    return made_clearance("ClrgeomCylinderFactory::Create", made);
}

ClrgeomSphere* ClrgeomSphereFactory::Create(OM::tag_t part, OM::tag_t point, double radius)
{
    auto* made = make_clearance<ClrgeomSphere>("Velkor::Cam::ClrgeomSphere", part);
    made->hold("point", standin::arg_text(point));
    made->hold("radius", standin::arg_text(radius));
    return made_clearance("ClrgeomSphereFactory::Create", made);
}

bool ExtentsBox::HasAnyGeometry() const
{
    standin::record("ExtentsBox::HasAnyGeometry", {}, standin::arg_text(m_hasGeometry));
    return m_hasGeometry;
}

} // namespace Velkor::Cam

namespace {

// A static inside the function is constructed on first use, so the table exists whenever it is
// reached, even from another static initialiser. The key uses the address of the parameter object
// and does not dereference it.
std::map<std::pair<const Velkor::PARAM*, int>, std::vector<Velkor::OM::tag_t>>& objectArrays()
{
    static std::map<std::pair<const Velkor::PARAM*, int>, std::vector<Velkor::OM::tag_t>> arrays;
    return arrays;
}

// The inner lambda captures nothing and reaches the table through objectArrays(), so it clears
// whatever is there at the time of the reset.
const int clearanceGeometryResetHook = [] {
    standin::on_reset([] { objectArrays().clear(); });
    return 0;
}();

} // namespace

// Looks up with find rather than [], which would add an empty array and make
// PARAM_ask_object_array answer true afterwards. An absent array and an empty one both count as 0.
int PARAM_ask_count(Velkor::PARAM* param, int index)
{
    auto found = objectArrays().find({param, index});
    const int count = found == objectArrays().end() ? 0 : static_cast<int>(found->second.size());
    standin::record("PARAM_ask_count", standin::args(param, index), std::to_string(count));
    return count;
}

// The result tells whether an array was set, not whether it has elements: one set to an empty list
// gives true, a count of 0 and a null pointer. Either output may be null when the caller does not
// want it.
bool PARAM_ask_object_array(Velkor::PARAM* param, int index, int* count, Velkor::OM::tag_t** objects)
{
    auto found = objectArrays().find({param, index});
    const bool has = found != objectArrays().end();
    const std::size_t size = has ? found->second.size() : 0;
    if (count)
        *count = static_cast<int>(size);
    if (objects) {
        *objects = nullptr;
        // Memory is allocated only when there is something to copy, so an empty array leaves the
        // pointer null. Three tags give a block of three times the size of a tag.
        if (size) {
            *objects = static_cast<Velkor::OM::tag_t*>(SM_alloc(size * sizeof(Velkor::OM::tag_t)));
            // The caller gets its own copy, which a later set_param_objects or a reset does not
            // touch.
            std::memcpy(*objects, found->second.data(), size * sizeof(Velkor::OM::tag_t));
        }
    }
    standin::record("PARAM_ask_object_array", standin::args(param, index), standin::arg_text(has));
    return has;
}

namespace machina {
// Replaces the whole array for that index. An empty list still leaves an entry, so the parameter
// then counts as having an array.
void set_param_objects(Velkor::PARAM* param, int index, std::vector<Velkor::OM::tag_t> objects)
{
    objectArrays()[{param, index}] = std::move(objects);
}
} // namespace machina
