// The stand-in host's class registry and object table, for the other host
// libraries, the host program and tests. The library never includes this.
#pragma once

#include "standin/Only.hxx"

#include <cstdint>
#include <exception>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kernos/OM.hxx"

namespace Velkor::OM {

struct ClassRecord {
    int id = 0;
    std::string name;
    std::string parentName;
    std::string schemaName;
    std::uint32_t version = 0;
    std::uint32_t kind = 0;
    std::vector<const ClassAttributeStruct*> attributes;
    CreateCallback create = nullptr;
    SizeCallback size = nullptr;
    bool hostClass = false;
    // Made only through its own factory, never by the host's tree building.
    bool factoryOnly = false;
};

struct AttributeRecord {
    int id = 0;
    int classId = 0;
    const ClassAttributeStruct* entry = nullptr;
    std::uint32_t kind() const { return entry->attributeType & 0xFFFF; }
    std::uint32_t count() const { return entry->attributeType >> 16; }
    bool variable() const { return count() == VariableArrayCount; }
    bool owned() const { return entry->attributeFlags & AttributeOwned; }
};

namespace detail {

struct RegistryAccess {
#ifdef TESSARO_STANDIN
    static void SetClassId(Object& object, int classId) { object.m_omClassId = classId; }
    static void SetOwner(Object& object, Object* owner) { object.m_omOwner = owner; }
    static void SetTag(Object& object, tag_t tag) { object.m_omTag = tag; }
#endif
    static tag_t Tag(const Object& object) { return object.m_omTag; }
#ifdef TESSARO_STANDIN
    static void SetAttributeId(AttributeId& id, int value) { id.m_value = value; }
#endif
    template <class T>
    static Object* Construct(void* memory, int memoryType, void* owner)
    {
        return memory ? new (memory) T(memoryType, owner) : nullptr;
    }
};

} // namespace detail

namespace registry {

// An exported class-id variable of a host class, which the registry writes
// when it registers the class of that name.
struct HostClassIdSlot {
    const char* name;
    int* classId;
};
#ifdef TESSARO_STANDIN
std::span<const HostClassIdSlot> host_class_ids();

// Registers one of the host's own classes; returns its class id.
int add_host_class(const char* name, const char* parentName, SizeCallback size, CreateCallback create);
template <class T>
int add_host_class_of(const char* name, const char* parentName)
{
    return add_host_class(
        name, parentName, [](void*) -> std::uint64_t { return sizeof(T); }, &detail::RegistryAccess::Construct<T>);
}
// Gives a host class an attribute the library sets by id (`entry` lives for good).
void add_host_attribute(int classId, ClassAttributeStruct* entry);
// The entry of a host class's attribute: `count` values of `kind` at
// `offset` of its objects, with no default.
constexpr ClassAttributeStruct host_attribute(int* classId, AttributeId* id, const char* name, std::uint32_t offset,
                                              std::uint32_t count, std::uint32_t kind)
{
    return {classId,     id,          name, nullptr, nullptr, nullptr, {nullptr, nullptr, nullptr},
            {0, -1, -1}, 0x80000001u, 0u,   offset,  0x1u,    0u,      (count << 16) | kind,
            0u};
}
void set_factory_only(int classId);
#endif
const ClassRecord* find(int classId);
const ClassRecord* find(std::string_view name);
const AttributeRecord* attribute(const AttributeId& id);
#ifdef TESSARO_STANDIN
// Every attribute of a class and its bases, base class first.
std::vector<const AttributeRecord*> attributes_of(int classId);
#endif
std::vector<const ClassRecord*> classes();
// Creates an object as ObjectFactory::CreateObject does, without a log entry.
Object* create(int classId, int memoryType, Object* owner);
#ifdef TESSARO_STANDIN
bool is_subclass(int classId, int parentClassId);
// Whether the object is of the named class or a subclass of it; false for null.
bool is_a(const Object* object, const char* className);

// The sub-objects `object` owns through its attributes, in declaration order.
std::vector<Object*> owned_children(Object* object);

std::size_t live_objects();
// The names of the library's classes (not the host's) that objects were made of, sorted.
std::vector<std::string> made_library_classes();
// Every live object, in no particular order.
std::vector<Object*> live_object_list();
bool is_live(const Object* object);
int undo_logs(const Object* object);
std::size_t live_strings();
// The host's own write of a string attribute (a copy of `text`; null clears it).
void set_string(Object* object, const AttributeId& attribute, const char* text);

// The parts of a destroy: each runs whatever an earlier one raised, so that
// an object releases everything it owns; the first error passes on at the end.
class DestroyParts {
public:
    template <class Part>
    void run(Part part)
    {
        try {
            part();
        } catch (...) {
            if (!m_raised)
                m_raised = std::current_exception();
        }
    }
    void pass_on()
    {
        if (m_raised)
            std::rethrow_exception(m_raised);
    }

private:
    std::exception_ptr m_raised;
};
#endif

} // namespace registry

} // namespace Velkor::OM

#ifdef TESSARO_STANDIN
// Creates a host-registered object of type T by class name, with no owner.
template <class T>
T* host_create(const char* className)
{
    const auto* record = Velkor::OM::registry::find(std::string(className));
    return static_cast<T*>(Velkor::OM::registry::create(record ? record->id : 0, 1, nullptr));
}
#endif
