// Object model of the host: objects, class registration, attributes, tags.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Velkor::OM {

using tag_t = unsigned int;
using OM_memory_type_t = int;

enum UpdateResult : int { UpdateNotHandled = 0, UpdateHandled = 1 };

class Object;
class ClassRegistrant;

using CreateCallback = Object* (*)(void* memory, int memoryType, void* owner);
using SizeCallback = std::uint64_t (*)(void* unused);
using AllocCallback = void* (*)(std::uint64_t size, OM_memory_type_t memoryType, void* owner);
using DisposeCallback = void (*)(Object* object);
// Kind of callback attributes.
using Callback = void (*)();

namespace detail {
struct RegistryAccess;
}

// Identifier of one class attribute; empty until the host registers the class.
class AttributeId {
public:
    constexpr AttributeId() = default;
    bool IsEmpty() const { return m_value == 0; }
    int Value() const { return m_value; }

private:
    friend struct detail::RegistryAccess;
    int m_value = 0;
};

// One row of a class's attribute table (112 bytes).
struct ClassAttributeStruct {
    int* classIdRef;
    AttributeId* attributeIdRef;
    const char* attributeName;
    const void* reserved0;
    const void* defaultValue;
    const char* const* referencedClassNames;
    const void* reserved1[3];
    std::int32_t inverseAttribute[3];
    std::uint32_t attributeOrdinal;
    std::uint32_t reserved2;
    std::uint32_t memberOffset;
    std::uint32_t attributeFlags;
    std::uint32_t reserved3;
    std::uint32_t attributeType;
    std::uint32_t classNameCount;
};
static_assert(sizeof(ClassAttributeStruct) == 112);
static_assert(offsetof(ClassAttributeStruct, inverseAttribute) == 72);
static_assert(offsetof(ClassAttributeStruct, attributeOrdinal) == 84);
static_assert(offsetof(ClassAttributeStruct, memberOffset) == 92);
static_assert(offsetof(ClassAttributeStruct, attributeType) == 104);
static_assert(offsetof(ClassAttributeStruct, classNameCount) == 108);

enum AttributeKind : std::uint32_t {
    KindLogical = 0x0,
    KindShort = 0x2,
    KindInt = 0x3,
    KindObject = 0x4,
    KindDouble = 0x6,
    KindTag = 0x9,
    KindString = 0xD,
    KindCallback = 0xE,
    KindPointer = 0xF,
};

constexpr std::uint32_t ClassKindObject = 0x1000;
constexpr std::uint32_t ClassKindSubObject = 0x200;
constexpr std::uint32_t ClassKindAbstractBase = 0x1;

constexpr std::uint32_t AttributeOwned = 0x10000;
constexpr std::uint32_t VariableArrayCount = 0xFFFF;

// Storage of a variable-length attribute inside an object; the host owns it.
template <class T>
struct VariableArray {
    T* data;
    int length;
    int capacity;

    int size() const { return length; }
    T& operator[](int index) { return data[index]; }
    const T& operator[](int index) const { return data[index]; }
};

// Base of every object-model object. The host allocates the memory, zeroes
// it, calls the class's create callback and then fills class id, tag and the
// attribute defaults.
class Object {
public:
    virtual ~Object();

    int GetClassId() const { return m_omClassId; }
    // Whether the object is of the class `classId` or of a class derived from it.
    bool IsOfClass(int classId) const;
    unsigned GetOmFlags() const { return m_omFlags; }
#ifdef TESSARO_STANDIN
    void SetOmFlags(unsigned flags) { m_omFlags = flags; }
#endif
    Object* GetOwner() const { return m_omOwner; }

    virtual void destroy();
    // Deletes the owned sub-objects, strings and arrays of every attribute.
    virtual void cascade_destroy();
    // The undo has brought the object's memory back as it was at a mark: what
    // it registered with the host since then is not registered any more.
    virtual void on_undo_allocate();

protected:
    Object(int memoryType, void* owner);

private:
    friend struct detail::RegistryAccess;
    int m_omClassId = 0;
    unsigned m_omFlags = 0;
    Object* m_omOwner = nullptr;
    tag_t m_omTag = 0;
    int m_omMemoryType = 0;
};
extern int ObjectClassId;

class MethodicObject : public Object {
protected:
    using Object::Object;
};
extern int MethodicObjectClassId;

class TaggedObject : public MethodicObject {
protected:
    using MethodicObject::MethodicObject;
};

class SubObject : public MethodicObject {
protected:
    using MethodicObject::MethodicObject;
};

// Description of one class handed to the host at load time.
class ClassRegistrant {
public:
    ClassRegistrant(const char* className, std::uint32_t aliasCount, const char* const* aliasNames,
                    int* classIdOut, std::uint32_t classVersion, std::uint32_t classKind,
                    std::uint32_t attributeCount, ClassAttributeStruct* attributeTable,
                    const char* parentClassName, const char* schemaName, std::uint32_t schemaAliasCount,
                    const char* const* schemaAliasNames, std::uint32_t reserved, CreateCallback createCallback,
                    SizeCallback sizeCallback, AllocCallback allocCallback, DisposeCallback disposeCallback);
    ~ClassRegistrant();

    static void Destroy(ClassRegistrant* registrant);
    static void operator delete(void* memory);

    ClassRegistrant(const ClassRegistrant&) = delete;
    ClassRegistrant& operator=(const ClassRegistrant&) = delete;

private:
    int* m_classIdOut;
};

class ObjectFactory {
public:
    static Object* CreateObject(int classId, OM_memory_type_t memoryType, Object* owner);
};

void SetReferencedSubObject(Object* self, const AttributeId& attribute, Object* value);
void SetReferencedObject(Object* self, const AttributeId& attribute, Object* value);

namespace PointerVla {
void SetSubObjectPointerValue(Object* self, const AttributeId& attribute, int index, Object* value);
void SetPointerValue(Object* self, const AttributeId& attribute, int index, Object* value);
} // namespace PointerVla

[[noreturn]] void ThrowIndexOutOfRange(int index, int low, int high);
// The host's object errors: a tag of a deleted object (none lives under
// it), an object that is not of the class `classId` the caller needs.
[[noreturn]] void ThrowDeletedTagError(tag_t tag);
[[noreturn]] void ThrowBadObjectError(const Object* object, int classId);

bool IsSubClass(int classId, int parentClassId);

// Host error code of the object model's index error.
constexpr int IndexOutOfRangeCode = 580010;

} // namespace Velkor::OM

// Host error codes of the object errors.
constexpr int OM_err_deleted_tag = 225001;
constexpr int OM_err_bad_object = 225002;

void OM__log(Velkor::OM::Object* object);
void OM_set_pointer(Velkor::OM::Object* object, const Velkor::OM::AttributeId& attribute, void* value);
// The text a string attribute of `object` holds (null: none). The object
// keeps it: it lasts until the attribute changes or the object goes.
const char* OM_ask_string(const Velkor::OM::Object* object, const Velkor::OM::AttributeId& attribute);
// Writes `count` reals of a fixed array of reals, from `index` on.
void OM_set_reals(Velkor::OM::Object* object, const Velkor::OM::AttributeId& attribute, int index, int count,
                  const double* values);
char* OM_create_string(const char* text);
void OM__delete_string(char* text);
// Writes `count` doubles from `values` into a double array attribute from element `start` on.
void OM_set_reals(Velkor::OM::Object* object, const Velkor::OM::AttributeId& attribute, int start, int count,
                  const double* values);
void OM_set_array_length(Velkor::OM::Object* object, const Velkor::OM::AttributeId& attribute, int length);
void OM_vset_array_length(Velkor::OM::Object* object, const Velkor::OM::AttributeId& attribute, int length);
const char* OM_ask_class_name(int classId);
#ifdef TESSARO_STANDIN
int OM_ask_class_id(const char* className);
#endif
Velkor::OM::tag_t OM_ask_object_tag(const Velkor::OM::Object* object);
Velkor::OM::Object* OM_ask_object_of_tag(Velkor::OM::tag_t tag);
void OM_delete_object(Velkor::OM::Object* object);
// Whether `classId` is `parentClassId` or a class derived from it.
bool OM_IsSubClass(int classId, int parentClassId);
// A new object of the class, with no owner.
Velkor::OM::Object* OM_create_object(int classId);
// Whether `object` is still a live object of the host.
bool OM_valid_pointer(const Velkor::OM::Object* object);
// The host's run-time class check, made where the checking level asks for
// it: a pointer not to a live object of `classId` (or a subclass) is
// reported against the caller's `path` and `line`.
bool OM_check_ptr_class(const char* path, int line, const Velkor::OM::Object* object, int classId);
