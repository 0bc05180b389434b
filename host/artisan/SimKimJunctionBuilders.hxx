// The junction builders of the machine kinematics editors: one per junction
// row (name, classification code, place in the list, the host junction it
// stands for and its coordinate system), made by the configurator
// ("SIM.KinematicConfigurator" 1) or, for a list's seed row, by the factory.
// "SIM.KinematicJunctionBuilder" writes them after the builder's tag:
// 2 name, 3 and 4 answer a default coordinate system (mount or machine zero,
// tool tip), 6 coordinate system, 8 classification code. Also here: the
// host's junction name check, the axes that use a junction, part
// attributes and the coordinate systems' smart-object and display calls.
#pragma once

#include <string>
#include <vector>

#include "artisan/Builder.hxx"
#include "kernos/OM.hxx"

namespace Velkor {
class SV_KIM;
class SV_KIM_component;
struct SV_KIM_junction;
} // namespace Velkor

namespace Velkor::CamBuilder {

class SimKimJunctionSeedBuilder : public JAX_BUILDER {
public:
    const char* GetName() const { return m_name.c_str(); }
    void SetName(const char* name) { m_name = name ? name : ""; }
    // 0 none, 1 head mount, 2 machine zero, 3 tool mount, 4 tool tip, 5 and 6 the lathe work planes.
    int GetClassification() const { return m_code; }
    void SetClassification(int code) { m_code = code; }
    int GetPosition() const { return m_position; }
    void SetPosition(int position) { m_position = position; }
    // The host junction of an existing junction (0: a new one).
    OM::tag_t GetJunction() const { return m_junction; }
    void SetJunction(OM::tag_t junction) { m_junction = junction; }
    OM::tag_t GetJunctionCsys() const { return m_csys; }
    void SetJunctionCsys(OM::tag_t csys) { m_csys = csys; }
    // The component the builder was made for (null: none).
    SV_KIM_component* GetComponent() const { return m_component; }
#ifdef TESSARO_STANDIN
    void SetComponent(SV_KIM_component* component) { m_component = component; }
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    std::string m_name;
    int m_code = 0;
    int m_position = 0;
    OM::tag_t m_junction = 0;
    OM::tag_t m_csys = 0;
    SV_KIM_component* m_component = nullptr;
};
extern int SimKimJunctionSeedBuilderClassId;

struct SimKimJunctionSeedBuilderFactory {
    // The builder of a list's seed row; the caller deletes it.
    static SimKimJunctionSeedBuilder* Create(SV_KIM_component* component,
                                             const SV_KIM_junction* junction);
};

} // namespace Velkor::CamBuilder

namespace Velkor {

// The host's handle of one of a model's axes (one of SV_KIM's axes).
class SV_KIM_degof : public OM::TaggedObject {
public:
    const char* GetName() const { return m_name.c_str(); }
    OM::tag_t GetJunctionCsys() const { return m_junctionCsys; }

#ifdef TESSARO_STANDIN
    void set_name(const std::string& name) { m_name = name; }
    void set_junction_csys(OM::tag_t csys) { m_junctionCsys = csys; }
#endif

protected:
    using OM::TaggedObject::TaggedObject;
    friend struct OM::detail::RegistryAccess;

private:
    std::string m_name;
    OM::tag_t m_junctionCsys = 0;
};

extern const int SV_KIM_degofClassId;

} // namespace Velkor

// The top objects of class `classId` (or a subclass) that refer to `object`,
// in the order they were made. In the stand-in an axis refers to the junction
// it moves, which is known by its coordinate system.
std::vector<Velkor::OM::tag_t> OM_ask_referencing_top_objects(Velkor::OM::tag_t object, int classId);

// The host's check of a kinematic name: 0 valid, 1 missing, 3 illegal
// characters, 4 not beginning with a letter or digit, 5 too long (more than
// 29 characters). A scripted answer of "SV_KIM_name_validate" wins.
int SV_KIM_name_validate(const char* name);

// The attribute set of a part (0: none) and whether it holds an attribute
// whose title matches `pattern`.
Velkor::OM::tag_t ES_get_part_attribute_from_part(Velkor::OM::tag_t part);
bool ES_has_attribute_matching(Velkor::OM::tag_t attributes, const char* pattern);

// Whether the object is a smart object (made associatively).
bool SO_is_smart_object(Velkor::OM::tag_t object);
// The host's display call on a coordinate system a junction gives up.
void ds0316(Velkor::OM::tag_t csys);

namespace artisan {
#ifdef TESSARO_STANDIN
// Stand-in, until the next reset.
// An axis of the model named `name` that moves the junction of coordinate system `csys`.
Velkor::SV_KIM_degof* add_junction_axis(Velkor::SV_KIM* model, const std::string& name, Velkor::OM::tag_t csys);
// An attribute title of the work part.
void add_work_part_attribute(const std::string& title);
// A coordinate system the host made associatively.
void set_smart_csys(Velkor::OM::tag_t csys);
// The default coordinate systems operations 3 and 4 answer next (each a new tag).
Velkor::OM::tag_t new_junction_csys();
// The junction builders the host made, in order.
std::vector<Velkor::CamBuilder::SimKimJunctionSeedBuilder*> junction_builders();
// The junction the configurator answered as `tag` (null: none), and the
// component it belongs to.
const Velkor::SV_KIM_junction* junction_of_tag(Velkor::OM::tag_t tag,
                                                      Velkor::SV_KIM_component** component = nullptr);
// The tag the configurator answers for the junction of coordinate system `csys` (0: none).
Velkor::OM::tag_t junction_tag_of_csys(Velkor::OM::tag_t csys);
// The axis named `name` (null: none).
Velkor::SV_KIM_degof* junction_axis_named(const std::string& name);
#endif
} // namespace artisan
