// Clearance geometry of non-cutting moves: the planes, points, cylinders,
// spheres and boxes a tool keeps clear of between cuts, which the host can
// draw in the graphics window; the extents of an operation's geometry; and
// the clearance geometry a parameter object inherits from its groups.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kernos/OM.hxx"

namespace Velkor {
class PARAM;
}

namespace Velkor::Cam {

class Clrgeom : public OM::TaggedObject {
public:
    // The host's kind code: 50 an automatic plane, 60 an automatic box, 70 an
    // automatic cylinder; 0 a geometry of no kind.
    int AskKind() const { return m_kind; }
    // Draws the geometry in the graphics window of the work part.
    void Display();

#ifdef TESSARO_STANDIN
    // Stand-in: what the geometry holds, "name value" pairs in the order first given.
    std::string describe_values() const;
#endif
    void hold(const std::string& name, const std::string& value);

protected:
    Clrgeom(int memoryType, void* owner, int kind = 0) : OM::TaggedObject(memoryType, owner), m_kind(kind) {}
    friend struct OM::detail::RegistryAccess;

private:
    int m_kind;
    std::vector<std::pair<std::string, std::string>> m_values;
};
extern int ClrgeomClassId;

#define MACHINA_CLEARANCE_CLASS(Class, Kind)                                                                        \
    class Class : public Clrgeom {                                                                                  \
    protected:                                                                                                      \
        Class(int memoryType, void* owner) : Clrgeom(memoryType, owner, Kind) {}                                    \
        friend struct OM::detail::RegistryAccess;                                                                   \
                                                                                                                    \
    public:

// The automatic geometry the host computes from the operation's geometry.
MACHINA_CLEARANCE_CLASS(ClrgeomAutoPlane, 50)
    void SetDisplayOrigin(const double origin[3]);
    void SetNormal(const double normal[3]);
};
MACHINA_CLEARANCE_CLASS(ClrgeomAutoBox, 60)
    void SetComputeBox(int index, double value);
    // Origin and the three axes of the box's coordinate system.
    void SetCsys(const double csys[12]);
};
MACHINA_CLEARANCE_CLASS(ClrgeomAutoCylinder, 70)
    void SetCentre(const double centre[3]);
    void SetAxis(const double axis[3]);
    void SetRadius(double radius);
    // Index 0 the lower, 1 the upper height limit.
    void SetHeightLimit(int index, double limit);
};
// Geometry the user gives.
MACHINA_CLEARANCE_CLASS(ClrgeomPlane, 10)
};
MACHINA_CLEARANCE_CLASS(ClrgeomPoint, 20)
};
MACHINA_CLEARANCE_CLASS(ClrgeomCylinder, 30)
};
MACHINA_CLEARANCE_CLASS(ClrgeomSphere, 40)
};

#undef MACHINA_CLEARANCE_CLASS

struct ClrgeomAutoPlaneFactory {
    static ClrgeomAutoPlane* CreateComputed(OM::tag_t part, double safeDistance, const double origin[3],
                                            const double normal[3]);
};
struct ClrgeomAutoBoxFactory {
    // `values`: the clearance on each of the six sides; `box`: the computed box.
    static ClrgeomAutoBox* CreateComputed(OM::tag_t part, const double values[6], const double box[6],
                                          const double csys[12]);
};
struct ClrgeomAutoCylinderFactory {
    // `limits`: the lower and upper height limit.
    static ClrgeomAutoCylinder* CreateComputed(OM::tag_t part, const double centre[3], const double axis[3],
                                               double radius, double safeDistance, const double limits[2]);
};
struct ClrgeomPlaneFactory {
    static ClrgeomPlane* Create(OM::tag_t part, OM::tag_t plane);
};
struct ClrgeomPointFactory {
    static ClrgeomPoint* Create(OM::tag_t part, OM::tag_t point);
};
struct ClrgeomCylinderFactory {
    static ClrgeomCylinder* Create(OM::tag_t part, OM::tag_t point, OM::tag_t axis, double radius);
};
struct ClrgeomSphereFactory {
    static ClrgeomSphere* Create(OM::tag_t part, OM::tag_t point, double radius);
};

// The extents of the geometry an operation machines.
class ExtentsBox {
public:
    bool HasAnyGeometry() const;
#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetHasGeometry(bool has) { m_hasGeometry = has; }
#endif

private:
    bool m_hasGeometry = false;
};

} // namespace Velkor::Cam

// The number of values of an array parameter of a parameter object.
int PARAM_ask_count(Velkor::PARAM* param, int index);
// The objects of an object-array parameter, in an array the caller frees with
// SM_free (null when there are none); false when the parameter has no such array.
bool PARAM_ask_object_array(Velkor::PARAM* param, int index, int* count, Velkor::OM::tag_t** objects);

namespace machina {
// The parameter object's list of inherited clearance geometry.
constexpr int InheritedClearanceParameter = 6113;
#ifdef TESSARO_STANDIN
// Stand-in: the objects of an object-array parameter, until the next reset.
void set_param_objects(Velkor::PARAM* param, int index, std::vector<Velkor::OM::tag_t> objects);
#endif
} // namespace machina
