/*
 * Keeps an object model in memory: classes linked to their parents by name, attributes found by
 * byte offset, and objects with a tag and an owner. One shared registry holds it all. Registering
 * a class gives it and its attributes their ids; creating an object builds it in a zeroed block,
 * stamps it with class, owner and tag, and applies the defaults. Setters turn an attribute id into
 * its record, check its kind and write straight into the object. Deletion unhooks the object from
 * its owner, forgets it, lets it release what it owns and frees it.
 */
#include "kernos/OM.hxx"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <cstring>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>

#include "kernos/Error.hxx"
#include "kernos/Limits.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "standin/Looking.hxx"
#include "standin/Standin.hxx"

namespace Velkor::OM {

namespace {

// Names are looked up as the callers hold them, without a copy.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

struct Registry {
    // Class records stay at their address while other classes come and go, since an unordered_map
    // does not move its elements; the pointers that find hands out rely on this.
    std::unordered_map<int, ClassRecord> classes;
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> byName;
    // Whether a class derives from another, as answered so far: the checks
    // ask it for every widget at every event. Cleared as classes come and go.
    std::unordered_map<std::uint64_t, bool> derives;
    // Per class, its own and its inherited attributes, as attributes_of last worked them out. Has
    // to be cleared whenever a class or an attribute is added or removed.
    std::unordered_map<int, std::vector<const AttributeRecord*>> attributesOf;
    // Keyed by the address of the name, not its text; the pair holds the text seen there and the
    // class id it stood for, 0 if there was no such class.
    std::unordered_map<const char*, std::pair<std::string, int>> namedAt;
    std::map<int, AttributeRecord> attributes;
    std::map<const ClassRegistrant*, int> registrants;
    int nextClassId = 1;
    int nextAttributeId = 1;

    // This map and byTag are two directions of one relation: create fills both and forget empties
    // both.
    std::unordered_map<const Object*, tag_t> live;
    std::unordered_map<tag_t, Object*> byTag;
    std::unordered_map<const Object*, int> undoLogs;
    // The strings allocated here and not yet released. Membership is what allows release_string to
    // free a pointer.
    std::set<const char*> strings;
    // The classes of the objects made so far.
    std::set<int> made;
    // A session never hands out the small numbers that callers use as fixed row identifiers.
    tag_t nextTag = 101;
};

// Built on first use, so that registrants which run during static initialisation find it ready
// whatever the order of the files.
Registry& reg()
{
    static Registry instance;
    return instance;
}

// The null callbacks make these classes parents only: registry::create raises for a class without
// a size or create callback.
const int baseClasses = [] {
    registry::add_host_class("Velkor::OM::Object", nullptr, nullptr, nullptr);
    registry::add_host_class("Velkor::OM::MethodicObject", "Velkor::OM::Object", nullptr, nullptr);
    registry::add_host_class("Velkor::OM::TaggedObject", "Velkor::OM::MethodicObject", nullptr, nullptr);
    registry::add_host_class("Velkor::OM::SubObject", "Velkor::OM::MethodicObject", nullptr, nullptr);
    return 0;
}();

// A reset clears the undo counts alone; classes, objects, tags and strings carry on.
const int hostResetHook = [] {
    standin::on_reset([] { reg().undoLogs.clear(); });
    return 0;
}();

// Gives a class the next id and enters it under its name. A duplicate name raises before anything
// has changed, so a failed registration leaves the registry as it was.
int add_class(ClassRecord record)
{
    auto& r = reg();
    if (r.byName.count(record.name))
        ERROR_raise(__FILE__, __LINE__, 580001, "class %s is already registered", record.name.c_str());
    record.id = r.nextClassId++;
    r.byName[record.name] = record.id;
    // The new class may be the parent that an earlier one named before it existed, or a name that
    // is_a looked up in vain. Answers cached until now could then be wrong, so all three caches
    // go.
    r.derives.clear();
    r.attributesOf.clear();
    r.namedAt.clear();
    int id = record.id;
    // Publishes the id in the host's own variables for this name. It has to come before the record
    // is moved into the map, because the name is still read here.
    for (const registry::HostClassIdSlot& slot : registry::host_class_ids())
        if (record.name == slot.name)
            *slot.classId = id;
    r.classes.emplace(id, std::move(record));
    return id;
}

// The gate before raw access by attribute id: raises if the id is unknown or if the object's class
// does not derive from the class that declares the attribute. An inherited attribute passes. The
// object itself is read for its class, so it must be a real one.
const AttributeRecord& resolve(const Object* self, const AttributeId& id)
{
    const AttributeRecord* attribute = registry::attribute(id);
    if (!attribute || !registry::is_subclass(self->GetClassId(), attribute->classId))
        ERROR_raise(__FILE__, __LINE__, 580002, "attribute %d does not belong to class %s", id.Value(),
                    OM_ask_class_name(self->GetClassId()));
    return *attribute;
}

char* slot(Object* self, const AttributeRecord& attribute)
{
    return reinterpret_cast<char*>(self) + attribute.entry->memberOffset;
}

// The size in bytes of one stored element. Kinds not named here take 8, which fits a double and,
// on a 64-bit platform, the pointers of strings and objects.
std::size_t element_size(std::uint32_t kind)
{
    switch (kind) {
    case KindLogical:
        return 1;
    case KindShort:
        return 2;
    case KindInt:
    case KindTag:
        return 4;
    default:
        return 8;
    }
}

// Laid directly over the bytes of a variable attribute, so the order and types of these fields
// must match the member in the object. The slots from length up to capacity are kept zero by
// resize.
struct RawArray {
    void* data;
    int length;
    int capacity;
};

// Counts one change for undo, unless the object's 0x4 flag bit is set. OM__log counts regardless
// of that bit.
void note_undo(const Object* self)
{
    if (!(self->GetOmFlags() & 0x4))
        ++reg().undoLogs[self];
}

// Frees a text that set_string or OM_create_string made. Any other pointer, such as a default
// value copied in by apply_defaults, is not in the set and is left alone.
void release_string(char* text)
{
    if (text && reg().strings.erase(text))
        std::free(text);
}

// Deletes a child only while this owner still holds it; one that belongs to somebody else stays
// alive.
void release_object(Object* child, Object* owner)
{
    if (child && child->GetOwner() == owner && registry::is_live(child))
        OM_delete_object(child);
}

// Drops the elements from `from` on, releasing what the object owns.
void release_elements(Object* self, const AttributeRecord& attribute, RawArray& array, int from)
{
    // Deleting a child of a live owner makes OM_delete_object null its slot in this same array.
    // Length and data stay as they are, so the loop can go on.
    for (int i = from; i < array.length; ++i) {
        if (attribute.kind() == KindString)
            release_string(static_cast<char**>(array.data)[i]);
        else if (attribute.kind() == KindObject && attribute.owned())
            release_object(static_cast<Object**>(array.data)[i], self);
    }
}

// Sets the length of a variable array: drops the elements beyond the new length, then grows the
// storage or clears the tail. The storage is not given back on shrinking, and pointers to elements
// may go stale on growing.
void resize(Object* self, const AttributeRecord& attribute, int length)
{
    if (!attribute.variable())
        ERROR_raise(__FILE__, __LINE__, 580003, "attribute %s is not a variable array",
                    attribute.entry->attributeName);
    if (length < 0)
        ThrowIndexOutOfRange(length, 0, -1);
    auto& array = *reinterpret_cast<RawArray*>(slot(self, attribute));
    note_undo(self);
    release_elements(self, attribute, array, length);
    std::size_t size = element_size(attribute.kind());
    // With capacity 8, a length of 9 gives max(9, 8 + 4) = 12, so the next three single steps need
    // no realloc. From capacity 0 a length of 1 gives max(1, 0) = 1.
    if (length > array.capacity) {
        // Room for half as many again, so that arrays grown one element at a time stay linear.
        const int capacity = std::max(length, array.capacity + array.capacity / 2);
        void* grown = std::realloc(array.data, size * static_cast<std::size_t>(capacity));
        // realloc leaves the added bytes undefined. Clearing starts at the old capacity because
        // the slots below it are either in use or already zero.
        std::memset(static_cast<char*>(grown) + size * array.capacity, 0,
                    size * static_cast<std::size_t>(capacity - array.capacity));
        array.data = grown;
        array.capacity = capacity;
    } else if (length < array.length) {
        // The dropped slots still hold pointers that may just have been released. Cleared now,
        // they read as null when the array later grows again within its capacity.
        std::memset(static_cast<char*>(array.data) + size * length, 0,
                    size * static_cast<std::size_t>(array.length - length));
    }
    array.length = length;
}

// Finds the address of one element in a fixed or variable object array, and raises if the
// attribute's ownership is not the one the caller expects. The undo count goes up here, before the
// caller writes, even if it then finds the same value in place.
Object** element_slot(Object* self, const AttributeId& id, int index, bool owned)
{
    const AttributeRecord& attribute = resolve(self, id);
    // A count of 0 marks a single member, which is not an array and is refused here.
    bool fixed = !attribute.variable() && attribute.count() > 0;
    if (!(attribute.variable() || fixed) || attribute.kind() != KindObject || attribute.owned() != owned)
        ERROR_raise(__FILE__, __LINE__, 580003, "attribute %s is not a matching object array",
                    attribute.entry->attributeName);
    // A fixed array of objects holds its elements in the object itself.
    if (fixed) {
        if (index < 0 || index >= static_cast<int>(attribute.count()))
            ThrowIndexOutOfRange(index, 0, static_cast<int>(attribute.count()) - 1);
        note_undo(self);
        return reinterpret_cast<Object**>(slot(self, attribute)) + index;
    }
    auto& array = *reinterpret_cast<RawArray*>(slot(self, attribute));
    if (index < 0 || index >= array.length)
        ThrowIndexOutOfRange(index, 0, array.length - 1);
    note_undo(self);
    return static_cast<Object**>(array.data) + index;
}

// Runs after the create callback, so it overwrites whatever a constructor put into an attribute.
// The default fills just the first element: an int attribute with count 3 and default 7 becomes 7,
// 0, 0. Variable arrays start empty, whatever their default.
void apply_defaults(Object* object, int classId)
{
    for (const AttributeRecord* attribute : registry::attributes_of(classId)) {
        char* member = slot(object, *attribute);
        const ClassAttributeStruct& entry = *attribute->entry;
        std::size_t count = attribute->count() == 0 ? 1 : attribute->count();
        std::size_t size = attribute->variable() ? sizeof(RawArray) : element_size(attribute->kind()) * count;
        std::memset(member, 0, size);
        if (entry.defaultValue && !attribute->variable())
            std::memcpy(member, entry.defaultValue, element_size(attribute->kind()));
    }
}

// Takes the object out of the registry without touching its memory. The entry in live goes last,
// as it holds the tag needed for byTag. Dropping the undo count keeps a later object at the same
// address from inheriting it.
void forget(Object* object)
{
    auto& r = reg();
    auto found = r.live.find(object);
    if (found == r.live.end())
        return;
    r.byTag.erase(found->second);
    r.undoLogs.erase(object);
    r.live.erase(found);
}

// Null passes. The check looks up the address alone, so it does not read the object.
void require_live(const Object* object, const char* operation)
{
    if (object && !registry::is_live(object))
        ERROR_raise(__FILE__, __LINE__, 580004, "%s on an object that is not alive", operation);
}

} // namespace

// ---- registry --------------------------------------------------------------

namespace registry {

int add_host_class(const char* name, const char* parentName, SizeCallback size, CreateCallback create)
{
    ClassRecord record;
    record.name = name;
    record.parentName = parentName ? parentName : "";
    record.schemaName = name;
    record.kind = ClassKindObject;
    record.size = size;
    record.create = create;
    record.hostClass = true;
    return add_class(std::move(record));
}

// A host class's own attribute, so that the library can set it by id as it
// sets those of its classes.
void add_host_attribute(int classId, ClassAttributeStruct* entry)
{
    // An unknown class or a null entry is ignored. The entry goes both into the class record,
    // which attributes_of walks, and into the attribute table, where the id written to
    // attributeIdRef finds it again.
    auto& r = reg();
    auto found = r.classes.find(classId);
    if (found == r.classes.end() || !entry)
        return;
    found->second.attributes.push_back(entry);
    const int attributeId = r.nextAttributeId++;
    r.attributes[attributeId] = AttributeRecord{attributeId, classId, entry};
    detail::RegistryAccess::SetAttributeId(*entry->attributeIdRef, attributeId);
    r.attributesOf.clear();
}

void set_factory_only(int classId)
{
    auto found = reg().classes.find(classId);
    if (found != reg().classes.end())
        found->second.factoryOnly = true;
}

const ClassRecord* find(int classId)
{
    auto found = reg().classes.find(classId);
    return found == reg().classes.end() ? nullptr : &found->second;
}

const ClassRecord* find(std::string_view name)
{
    auto found = reg().byName.find(name);
    return found == reg().byName.end() ? nullptr : find(found->second);
}

// Ids start at 1 and unregistering sets them back to 0, so the id of an attribute whose class is
// gone finds nothing.
const AttributeRecord* attribute(const AttributeId& id)
{
    auto found = reg().attributes.find(id.Value());
    return found == reg().attributes.end() ? nullptr : &found->second;
}

// Lists inherited attributes first: for C derived from B derived from A the order is A's, B's,
// C's, each in table order. The result is a copy, so a caller's loop is not upset if the cache is
// cleared meanwhile.
std::vector<const AttributeRecord*> attributes_of(int classId)
{
    auto& known = reg().attributesOf;
    if (auto found = known.find(classId); found != known.end())
        return found->second;
    std::vector<const ClassRecord*> chain;
    // Parents are looked up by name at this moment; the chain ends at the first name that is not
    // registered.
    for (const ClassRecord* c = find(classId); c; c = find(c->parentName))
        chain.insert(chain.begin(), c);
    std::vector<const AttributeRecord*> result;
    for (const ClassRecord* c : chain)
        for (const ClassAttributeStruct* entry : c->attributes)
            result.push_back(attribute(*entry->attributeIdRef));
    known.emplace(classId, result);
    return result;
}

std::vector<const ClassRecord*> classes()
{
    std::vector<const ClassRecord*> result;
    for (const auto& [id, record] : reg().classes)
        result.push_back(&record);
    // Ids are given in rising order, so sorting by id restores the order of registration that the
    // hash map loses.
    std::sort(result.begin(), result.end(), [](const ClassRecord* a, const ClassRecord* b) { return a->id < b->id; });
    return result;
}

bool is_subclass(int classId, int parentClassId)
{
    // Packs both ids into one key: class 5 and parent 3 give 5 * 2^32 + 3 = 21474836483. Going
    // through uint32 keeps a negative id from spreading its sign bits over the other half.
    const std::uint64_t key = (std::uint64_t(std::uint32_t(classId)) << 32) | std::uint32_t(parentClassId);
    auto& derives = reg().derives;
    if (auto known = derives.find(key); known != derives.end())
        return known->second;
    bool result = false;
    // The walk starts at the class itself, so a class counts as its own subclass. An unknown class
    // has no chain and answers false.
    for (const ClassRecord* c = find(classId); c && !result; c = find(c->parentName))
        result = c->id == parentClassId;
    derives.emplace(key, result);
    return result;
}

bool is_a(const Object* object, const char* className)
{
    if (!object || !className)
        return false;
    // Callers name classes by literals: the id a name's address last stood
    // for, checked against the name it stood for then.
    auto& known = reg().namedAt;
    auto found = known.find(className);
    // Comparing the text catches a buffer that held another name when its address was first seen.
    // A name without a class is cached as id 0, which no class has, so the answer is false until a
    // registration clears the cache.
    if (found == known.end() || found->second.first != className)
        found = known.insert_or_assign(className, std::pair{std::string(className), OM_ask_class_id(className)}).first;
    return is_subclass(object->GetClassId(), found->second.second);
}

// Makes an object of a registered class, with a tag of its own. Raises for an unknown class or one
// without callbacks, and answers null if the create callback does, after freeing the block.
Object* create(int classId, int memoryType, Object* owner)
{
    const ClassRecord* record = find(classId);
    if (!record)
        ERROR_raise(__FILE__, __LINE__, 580005, "no class with id %d", classId);
    if (!record->size || !record->create)
        ERROR_raise(__FILE__, __LINE__, 580006, "class %s has no objects of its own", record->name.c_str());
    if (standin::looking())
        standin::looked_and_did("made an object of " + record->name);
    void* memory = std::calloc(1, record->size(nullptr));
    if (!memory)
        ERROR_raise(__FILE__, __LINE__, kernos::NoMemoryError, "no memory for an object of %s", record->name.c_str());
    // The callback builds the object inside the block it is given. OM_delete_object later passes
    // the Object pointer itself to free, so the object has to sit at the very start of the block.
    Object* object = record->create(memory, memoryType, owner);
    if (!object) {
        std::free(memory);
        return nullptr;
    }
    auto& r = reg();
    // The class id comes from here, not from the constructor; resolve, attributes_of and the
    // destruction of the object depend on it.
    detail::RegistryAccess::SetClassId(*object, classId);
    detail::RegistryAccess::SetOwner(*object, owner);
    tag_t tag = r.nextTag++;
    detail::RegistryAccess::SetTag(*object, tag);
    r.live[object] = tag;
    r.byTag[tag] = object;
    r.made.insert(classId);
    apply_defaults(object, classId);
    return object;
}

// Names the library's classes that had an object at some time, even if it has since been deleted.
// A class unregistered meanwhile is no longer found and drops out; its id is not given to another.
std::vector<std::string> made_library_classes()
{
    std::vector<std::string> names;
    for (int classId : reg().made)
        if (const ClassRecord* record = find(classId); record && !record->hostClass)
            names.push_back(record->name);
    std::sort(names.begin(), names.end());
    return names;
}

// Collects the sub-objects in attribute order, inherited attributes first. Empty slots are
// skipped, and so are children whose owner is a different object.
std::vector<Object*> owned_children(Object* object)
{
    std::vector<Object*> children;
    if (!object)
        return children;
    auto add = [&](Object* child) {
        if (child && child->GetOwner() == object)
            children.push_back(child);
    };
    for (const AttributeRecord* attribute : attributes_of(object->GetClassId())) {
        if (attribute->kind() != KindObject || !attribute->owned())
            continue;
        char* member = slot(object, *attribute);
        if (attribute->variable()) {
            const auto& array = *reinterpret_cast<RawArray*>(member);
            for (int i = 0; i < array.length; ++i)
                add(static_cast<Object**>(array.data)[i]);
            continue;
        }
        auto** elements = reinterpret_cast<Object**>(member);
        const std::size_t count = attribute->count() == 0 ? 1 : attribute->count();
        for (std::size_t i = 0; i < count; ++i)
            add(elements[i]);
    }
    return children;
}

std::size_t live_objects() { return reg().live.size(); }
bool is_live(const Object* object) { return reg().live.count(object) != 0; }

// The order is that of a hash map and may change from call to call as objects come and go.
std::vector<Object*> live_object_list()
{
    std::vector<Object*> objects;
    objects.reserve(reg().live.size());
    for (const auto& [object, tag] : reg().live)
        objects.push_back(const_cast<Object*>(object));
    return objects;
}
int undo_logs(const Object* object)
{
    auto found = reg().undoLogs.find(object);
    return found == reg().undoLogs.end() ? 0 : found->second;
}
std::size_t live_strings() { return reg().strings.size(); }

void set_string(Object* object, const AttributeId& id, const char* text)
{
    const AttributeRecord& attribute = resolve(object, id);
    if (attribute.kind() != KindString || attribute.variable() || attribute.count() > 1)
        ERROR_raise(__FILE__, __LINE__, 580003, "attribute %s is not a string", attribute.entry->attributeName);
    char*& held = *reinterpret_cast<char**>(slot(object, attribute));
    char* old = held;
    // The old text is released last, after the copy is made, so the new text may be the held
    // string itself or a part of it.
    held = nullptr;
    if (text) {
        held = static_cast<char*>(std::malloc(std::strlen(text) + 1));
        std::strcpy(held, text);
        reg().strings.insert(held);
    }
    release_string(old);
}

} // namespace registry

// ---- objects ---------------------------------------------------------------

Object::Object(int memoryType, void* owner)
    : m_omOwner(static_cast<Object*>(owner)), m_omMemoryType(memoryType)
{
}

Object::~Object() = default;

void Object::destroy() { cascade_destroy(); }

void Object::on_undo_allocate() { standin::record("OM::Object::on_undo_allocate", standin::args(this)); }

// Releases the strings, owned children and array storage of every attribute, and leaves the slots
// empty so that a second run finds nothing to release. It finds them through the class id, so the
// class must still be registered. Plain references and pointers are not followed.
void Object::cascade_destroy()
{
    // Every attribute is released even when one child raises; the first error passes on.
    registry::DestroyParts parts;
    auto release = [&](Object* child) { parts.run([&] { release_object(child, this); }); };
    for (const AttributeRecord* attribute : registry::attributes_of(m_omClassId)) {
        char* member = slot(this, *attribute);
        if (attribute->variable()) {
            auto& array = *reinterpret_cast<RawArray*>(member);
            for (int i = 0; i < array.length; ++i) {
                if (attribute->kind() == KindString)
                    release_string(static_cast<char**>(array.data)[i]);
                else if (attribute->kind() == KindObject && attribute->owned())
                    release(static_cast<Object**>(array.data)[i]);
            }
            // Storage of a variable array comes from realloc in resize, so free is its match; the
            // empty array left behind is a valid one of length 0.
            std::free(array.data);
            array = RawArray{nullptr, 0, 0};
        } else if (attribute->kind() == KindString) {
            auto** texts = reinterpret_cast<char**>(member);
            std::size_t count = attribute->count() == 0 ? 1 : attribute->count();
            for (std::size_t i = 0; i < count; ++i) {
                release_string(texts[i]);
                texts[i] = nullptr;
            }
        } else if (attribute->kind() == KindObject && attribute->owned()) {
            auto** children = reinterpret_cast<Object**>(member);
            std::size_t count = attribute->count() == 0 ? 1 : attribute->count();
            for (std::size_t i = 0; i < count; ++i) {
                Object* child = children[i];
                // Emptied before the child is deleted, so that the slot does not point at a dying
                // object, even if the deletion raises.
                children[i] = nullptr;
                release(child);
            }
        }
    }
    parts.pass_on();
}

// ---- registration ------------------------------------------------------------

ClassRegistrant::ClassRegistrant(const char* className, std::uint32_t, const char* const*, int* classIdOut,
                                 std::uint32_t classVersion, std::uint32_t classKind, std::uint32_t attributeCount,
                                 ClassAttributeStruct* attributeTable, const char* parentClassName,
                                 const char* schemaName, std::uint32_t, const char* const*, std::uint32_t,
                                 CreateCallback createCallback, SizeCallback sizeCallback, AllocCallback,
                                 DisposeCallback)
    : m_classIdOut(classIdOut)
{
    // Only the parent's name is stored, so a class may be registered before its parent; until then
    // its chain ends with itself.
    ClassRecord record;
    record.name = className;
    record.parentName = parentClassName ? parentClassName : "";
    record.schemaName = schemaName ? schemaName : className;
    record.version = classVersion;
    record.kind = classKind;
    record.create = createCallback;
    record.size = sizeCallback;
    // The record keeps pointers into the caller's table, which therefore has to outlive the
    // registration.
    for (std::uint32_t i = 0; i < attributeCount; ++i)
        record.attributes.push_back(&attributeTable[i]);
    int id = add_class(std::move(record));
    auto& r = reg();
    r.registrants[this] = id;
    *classIdOut = id;
    // Each attribute takes the next id in table order: if the counter stands at 10, three
    // attributes become 10, 11 and 12. The id is written back through the entry, which is how
    // callers come to hold it.
    for (std::uint32_t i = 0; i < attributeCount; ++i) {
        int attributeId = r.nextAttributeId++;
        r.attributes[attributeId] = AttributeRecord{attributeId, id, &attributeTable[i]};
        detail::RegistryAccess::SetAttributeId(*attributeTable[i].attributeIdRef, attributeId);
    }
    r.attributesOf.clear();
    standin::record("ClassRegistrant::ClassRegistrant", standin::args(className, parentClassName),
                    std::to_string(id));
}

// Undoes the registration: attribute ids and the published class id return to 0, and the caches
// that may mention the class are cleared. A registrant without an entry does nothing.
ClassRegistrant::~ClassRegistrant()
{
    auto& r = reg();
    auto found = r.registrants.find(this);
    if (found == r.registrants.end())
        return;
    ClassRecord& record = r.classes.at(found->second);
    for (const ClassAttributeStruct* entry : record.attributes) {
        // The id is the key of the attribute table, so the entry is erased before the id is set to
        // 0.
        r.attributes.erase(entry->attributeIdRef->Value());
        detail::RegistryAccess::SetAttributeId(*entry->attributeIdRef, 0);
    }
    // The record is a reference into classes, so its name must be used before the class is erased;
    // the registrant's entry, which supplies the class id, goes after that.
    r.byName.erase(record.name);
    r.derives.clear();
    r.attributesOf.clear();
    r.namedAt.clear();
    r.classes.erase(found->second);
    r.registrants.erase(found);
    *m_classIdOut = 0;
}

// Runs the destructor and returns the memory through CppMemory, so the registrant must have been
// allocated with the matching operator new. Null is allowed.
void ClassRegistrant::Destroy(ClassRegistrant* registrant)
{
    if (!registrant)
        return;
    registrant->~ClassRegistrant();
    Memory::CppMemory::free(registrant);
}

void ClassRegistrant::operator delete(void* memory) { Memory::CppMemory::free(memory); }

Object* ObjectFactory::CreateObject(int classId, OM_memory_type_t memoryType, Object* owner)
{
    // A scripted failure: the answer for "CreateObject CLASS" is the error code raised.
    const char* name = OM_ask_class_name(classId);
    // An answer of 0, which is also the default, lets the creation go on. For an unknown class id
    // the key is "CreateObject ?", and registry::create then raises.
    if (const int code = standin::next_answer(std::string("CreateObject ") + (name ? name : "?"), 0)) {
        standin::record("ObjectFactory::CreateObject", standin::args(name, memoryType, owner), "error " + std::to_string(code));
        ERROR_raise(__FILE__, __LINE__, code, "cannot create an object of class %s", name ? name : "?");
    }
    Object* object = registry::create(classId, memoryType, owner);
    return standin::record_made("ObjectFactory::CreateObject",
                                standin::args(OM_ask_class_name(classId), memoryType, owner), object,
                                [](Object* discarded) { OM_delete_object(discarded); });
}

// ---- attributes ----------------------------------------------------------------

void SetReferencedSubObject(Object* self, const AttributeId& id, Object* value)
{
    const AttributeRecord& attribute = resolve(self, id);
    standin::record("OM::SetReferencedSubObject", standin::args(self, attribute.entry->attributeName, value));
    if (attribute.kind() != KindObject || !attribute.owned() || attribute.variable())
        ERROR_raise(__FILE__, __LINE__, 580003, "attribute %s does not own an object", attribute.entry->attributeName);
    // A free object or one already owned here is accepted; taking another owner's child would
    // leave two owners to delete it.
    if (value && value->GetOwner() && value->GetOwner() != self)
        ERROR_raise(__FILE__, __LINE__, 580007, "object is owned by another object");
    auto& member = *reinterpret_cast<Object**>(slot(self, attribute));
    // Without this return, setting the same child again would release it as the old value while
    // the slot still points at it. No undo is counted either.
    if (member == value)
        return;
    note_undo(self);
    Object* old = member;
    // The new value is in place before the old one goes, so a raise during the release leaves the
    // slot holding a live object.
    member = value;
    if (value)
        detail::RegistryAccess::SetOwner(*value, self);
    release_object(old, self);
}

void SetReferencedObject(Object* self, const AttributeId& id, Object* value)
{
    const AttributeRecord& attribute = resolve(self, id);
    standin::record("OM::SetReferencedObject", standin::args(self, attribute.entry->attributeName, value));
    if (attribute.kind() != KindObject || attribute.owned() || attribute.variable())
        ERROR_raise(__FILE__, __LINE__, 580003, "attribute %s is not a reference", attribute.entry->attributeName);
    // A plain reference: the value keeps its owner and the previous one is not deleted.
    note_undo(self);
    *reinterpret_cast<Object**>(slot(self, attribute)) = value;
}

namespace PointerVla {

void SetSubObjectPointerValue(Object* self, const AttributeId& id, int index, Object* value)
{
    standin::record("OM::PointerVla::SetSubObjectPointerValue", standin::args(self, index, value));
    // Checked before element_slot, so a refused value adds nothing to the undo count.
    if (value && value->GetOwner() && value->GetOwner() != self)
        ERROR_raise(__FILE__, __LINE__, 580007, "object is owned by another object");
    Object** element = element_slot(self, id, index, true);
    if (*element == value)
        return;
    Object* old = *element;
    *element = value;
    if (value)
        detail::RegistryAccess::SetOwner(*value, self);
    release_object(old, self);
}

void SetPointerValue(Object* self, const AttributeId& id, int index, Object* value)
{
    standin::record("OM::PointerVla::SetPointerValue", standin::args(self, index, value));
    *element_slot(self, id, index, false) = value;
}

} // namespace PointerVla

void ThrowIndexOutOfRange(int index, int low, int high)
{
    standin::record("OM::ThrowIndexOutOfRange", standin::args(index, low, high));
    throw Error::Exception(IndexOutOfRangeCode, "index " + std::to_string(index) + " out of range " +
                                                    std::to_string(low) + ".." + std::to_string(high));
}

void ThrowDeletedTagError(tag_t tag)
{
    standin::record("OM::ThrowDeletedTagError", standin::args(tag));
    throw Error::Exception(OM_err_deleted_tag, "tag " + std::to_string(tag) + " is of a deleted object");
}

void ThrowBadObjectError(const Object* object, int classId)
{
    // The object may be null, and its class or the needed one may be unknown; the message then
    // says "none" or "?".
    const char* held = object ? OM_ask_class_name(object->GetClassId()) : nullptr;
    const char* needed = OM_ask_class_name(classId);
    standin::record("OM::ThrowBadObjectError", standin::args(object, needed));
    throw Error::Exception(OM_err_bad_object, std::string("bad object of class ") + (held ? held : "none") +
                                                  ", not " + (needed ? needed : "?"));
}

bool Object::IsOfClass(int classId) const
{
    const bool result = registry::is_subclass(m_omClassId, classId);
    standin::record("OM::Object::IsOfClass", standin::args(this, OM_ask_class_name(classId)),
                    standin::arg_text(result));
    return result;
}

bool IsSubClass(int classId, int parentClassId)
{
    bool result = registry::is_subclass(classId, parentClassId);
    standin::record("OM::IsSubClass", standin::args(OM_ask_class_name(classId), OM_ask_class_name(parentClassId)),
                    standin::arg_text(result));
    return result;
}

} // namespace Velkor::OM

// The host's C interface below works on the object model's own parts.
namespace detail = Velkor::OM::detail;
namespace registry = Velkor::OM::registry;
using Velkor::OM::AttributeId;
using Velkor::OM::AttributeRecord;
using Velkor::OM::ClassRecord;
using Velkor::OM::forget;
using Velkor::OM::KindObject;
using Velkor::OM::KindPointer;
using Velkor::OM::note_undo;
using Velkor::OM::Object;
using Velkor::OM::RawArray;
using Velkor::OM::reg;
using Velkor::OM::release_string;
using Velkor::OM::require_live;
using Velkor::OM::resize;
using Velkor::OM::resolve;
using Velkor::OM::slot;
using Velkor::OM::tag_t;

void OM__log(Object* object)
{
    standin::record("OM__log", standin::args(object));
    ++reg().undoLogs[object];
}

// Stores the address and nothing more: destruction passes over pointer attributes, so what it
// points to is not freed with the object.
void OM_set_pointer(Object* object, const AttributeId& id, void* value)
{
    const AttributeRecord& attribute = resolve(object, id);
    standin::record("OM_set_pointer", standin::args(object, attribute.entry->attributeName));
    if (attribute.kind() != KindPointer || attribute.variable())
        ERROR_raise(__FILE__, __LINE__, 580003, "attribute %s is not a pointer", attribute.entry->attributeName);
    note_undo(object);
    *reinterpret_cast<void**>(slot(object, attribute)) = value;
}

void OM_set_reals(Object* object, const AttributeId& id, int start, int count, const double* values)
{
    const AttributeRecord& attribute = resolve(object, id);
    standin::Arguments logged = standin::args(object, attribute.entry->attributeName, start, count);
    // The values are read for the record before kind and range are checked, so a non-null array
    // must hold count doubles even in a call that is refused.
    for (int i = 0; values && i < count; ++i)
        logged.add(values[i]);
    standin::record("OM_set_reals", logged);
    const int length = static_cast<int>(attribute.count() == 0 ? 1 : attribute.count());
    if (attribute.kind() != Velkor::OM::KindDouble || attribute.variable())
        ERROR_raise(__FILE__, __LINE__, 580003, "attribute %s is not an array of doubles",
                    attribute.entry->attributeName);
    // For 16 doubles, start 12 with count 4 ends at 16 and passes; count 5 ends at 17 and raises
    // for index 16 in the range 0..15.
    if (start < 0 || count < 0 || start + count > length)
        Velkor::OM::ThrowIndexOutOfRange(start + count - 1, 0, length - 1);
    note_undo(object);
    std::memcpy(reinterpret_cast<double*>(slot(object, attribute)) + start, values,
                sizeof(double) * static_cast<std::size_t>(count));
}

// Answers the held text itself, not a copy. It stays the object's and is gone once the attribute
// is set again or the object is deleted.
const char* OM_ask_string(const Object* object, const AttributeId& id)
{
    const AttributeRecord& attribute = resolve(object, id);
    if (attribute.kind() != Velkor::OM::KindString || attribute.variable() || attribute.count() > 1)
        ERROR_raise(__FILE__, __LINE__, 580003, "attribute %s is not a string", attribute.entry->attributeName);
    const char* text =
        *reinterpret_cast<char* const*>(reinterpret_cast<const char*>(object) + attribute.entry->memberOffset);
    standin::record("OM_ask_string", standin::args(object, attribute.entry->attributeName), standin::args(text));
    return text;
}

// The copy is entered in the string set, so OM__delete_string or an object that comes to hold it
// can free it. Null gives null.
char* OM_create_string(const char* text)
{
    if (!text)
        return nullptr;
    char* copy = static_cast<char*>(std::malloc(std::strlen(text) + 1));
    std::strcpy(copy, text);
    reg().strings.insert(copy);
    return copy;
}

void OM__delete_string(char* text) { release_string(text); }

void OM_set_array_length(Object* object, const AttributeId& id, int length)
{
    const AttributeRecord& attribute = resolve(object, id);
    standin::record("OM_set_array_length", standin::args(object, attribute.entry->attributeName, length));
    resize(object, attribute, length);
}

// Does the same as OM_set_array_length and differs in the name it records.
void OM_vset_array_length(Object* object, const AttributeId& id, int length)
{
    const AttributeRecord& attribute = resolve(object, id);
    standin::record("OM_vset_array_length", standin::args(object, attribute.entry->attributeName, length));
    resize(object, attribute, length);
}

// The name lives in the class record and lasts until the class is unregistered; an unknown id
// gives null.
const char* OM_ask_class_name(int classId)
{
    const ClassRecord* record = registry::find(classId);
    return record ? record->name.c_str() : nullptr;
}

// Answers 0 for null or an unknown name; ids start at 1, so 0 cannot be mistaken for a class.
int OM_ask_class_id(const char* className)
{
    const ClassRecord* record = className ? registry::find(std::string_view(className)) : nullptr;
    return record ? record->id : 0;
}

tag_t OM_ask_object_tag(const Object* object)
{
    return object ? detail::RegistryAccess::Tag(*object) : 0;
}

// A deleted object's tag gives null. Tags are handed out from a rising counter, so an old tag does
// not come to mean a newer object.
Object* OM_ask_object_of_tag(tag_t tag)
{
    auto found = reg().byTag.find(tag);
    return found == reg().byTag.end() ? nullptr : found->second;
}

// Ends an object in a fixed order: unhook it from a live owner, forget it, let it release its
// parts, run the destructor, free the block. Null is ignored; an object already deleted raises
// instead of being freed twice.
void OM_delete_object(Object* object)
{
    if (!object)
        return;
    require_live(object, "OM_delete_object");
    standin::record("OM_delete_object", standin::args(object));
    // Unhook from the owner so that it does not keep a dangling sub-object.
    if (Object* owner = object->GetOwner(); owner && registry::is_live(owner)) {
        // Every owned slot of the owner is searched, as the object does not know which one holds
        // it. A variable array keeps its length and is left with a null at that place.
        for (const AttributeRecord* attribute : registry::attributes_of(owner->GetClassId())) {
            if (attribute->kind() != KindObject || !attribute->owned())
                continue;
            char* member = slot(owner, *attribute);
            Object** elements = reinterpret_cast<Object**>(member);
            int count = static_cast<int>(attribute->count() == 0 ? 1 : attribute->count());
            if (attribute->variable()) {
                auto& array = *reinterpret_cast<RawArray*>(member);
                elements = static_cast<Object**>(array.data);
                count = array.length;
            }
            for (int i = 0; i < count; ++i)
                if (elements[i] == object)
                    elements[i] = nullptr;
        }
    }
    // Forgotten before it destroys itself, so its children find their owner no longer live and
    // skip the search through its slots, and an attempt to delete it again on the way raises.
    forget(object);
    // An error raised while the object destroys itself still ends the object.
    std::exception_ptr raised;
    // The error is held back until the destructor has run and the block is freed, then passed on
    // to the caller.
    try {
        object->destroy();
    } catch (...) {
        raised = std::current_exception();
    }
    // The object was built inside a calloc block, so destructor and free are separate steps; a
    // delete expression would not match that allocation.
    object->~Object();
    std::free(object);
    if (raised)
        std::rethrow_exception(raised);
}

bool OM_IsSubClass(int classId, int parentClassId)
{
    const bool result = registry::is_subclass(classId, parentClassId);
    standin::record("OM_IsSubClass", standin::args(OM_ask_class_name(classId), OM_ask_class_name(parentClassId)),
                    standin::arg_text(result));
    return result;
}

Object* OM_create_object(int classId)
{
    // A scripted failure: the answer for "CreateObject CLASS" is the error code raised.
    const char* name = OM_ask_class_name(classId);
    if (const int code = standin::next_answer(std::string("CreateObject ") + (name ? name : "?"), 0)) {
        standin::record("OM_create_object", standin::args(name), "error " + std::to_string(code));
        ERROR_raise(__FILE__, __LINE__, code, "cannot create an object of class %s", name ? name : "?");
    }
    // Memory type 1 and no owner: the object lives until it is deleted, or until it is set as a
    // sub-object and goes with its new owner.
    Object* object = registry::create(classId, 1, nullptr);
    return standin::record_made("OM_create_object", standin::args(name), object,
                                [](Object* discarded) { OM_delete_object(discarded); });
}

bool OM_valid_pointer(const Object* object)
{
    const bool result = object && registry::is_live(object);
    // A pointer that is not live is recorded as null, so the dead address is not handed on to the
    // record.
    standin::record("OM_valid_pointer", standin::args(result ? object : nullptr), standin::arg_text(result));
    return result;
}

bool OM_check_ptr_class(const char* path, int line, const Object* object, int classId)
{
    const bool live = object && registry::is_live(object);
    // The class is read from the object only after its address is known to be live; a dead pointer
    // answers false without being read.
    const bool result = live && registry::is_subclass(object->GetClassId(), classId);
    standin::record("OM_check_ptr_class",
                    standin::args(std::string_view(std::string(path ? path : "?") + ":" + std::to_string(line)),
                                  live ? object : nullptr, OM_ask_class_name(classId)),
                    result ? "true" : "false: the object is not of the class");
    return result;
}
