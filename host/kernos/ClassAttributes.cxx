/*
 * Answers questions about attributes by turning an id into its registry record and reading kind,
 * count and offset from that record. Queries about a class or attribute need nothing more; those
 * about an object first check that the attribute belongs to its class, then read the member's
 * bytes at the recorded offset. Each query records its call before it checks its arguments, so
 * refused calls are recorded too.
 */
#include "kernos/ClassAttributes.hxx"

#include <cstring>

#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace {

constexpr int SingleValue = 0;
constexpr int VariableLength = 1;
constexpr int FixedSize = 2;

// Ids of zero or less give null without a registry lookup.
const Velkor::OM::AttributeRecord* AttributeOfId(int attribute)
{
    Velkor::OM::AttributeId id;
    Velkor::OM::detail::RegistryAccess::SetAttributeId(id, attribute);
    return attribute > 0 ? Velkor::OM::registry::attribute(id) : nullptr;
}

// The attribute, when it is one of the object's class or of its bases.
const Velkor::OM::AttributeRecord* AttributeOfObject(const Velkor::OM::Object* object, int attribute)
{
    const Velkor::OM::AttributeRecord* record = AttributeOfId(attribute);
    // The member offset has meaning just in objects of the record's class or of classes derived
    // from it; without this test MemberOf would point at unrelated bytes.
    if (!object || !record || !Velkor::OM::registry::is_subclass(object->GetClassId(), record->classId))
        return nullptr;
    return record;
}

char* MemberOf(Velkor::OM::Object* object, const Velkor::OM::AttributeRecord* record)
{
    // The offset counts bytes, hence the cast to char* before the addition.
    return reinterpret_cast<char*>(object) + record->entry->memberOffset;
}

bool HoldsObjects(const Velkor::OM::AttributeRecord* record) { return record->kind() == Velkor::OM::KindObject; }

} // namespace

int OM_ask_class_attributes(int classId, int* count, int** attributes)
{
    standin::record("OM_ask_class_attributes", standin::args(classId));
    if (!Velkor::OM::registry::find(classId) || !count || !attributes)
        return 1;
    const std::vector<const Velkor::OM::AttributeRecord*> records = Velkor::OM::registry::attributes_of(classId);
    *count = static_cast<int>(records.size());
    *attributes = nullptr;
    // A class without attributes is a success: count 0 and a null array, with nothing to free.
    if (records.empty())
        return 0;
    *attributes = static_cast<int*>(SM_alloc(records.size() * sizeof(int)));
    // Ids are copied out, so the caller's array does not depend on the record list, which ends
    // with this call.
    for (std::size_t i = 0; i < records.size(); ++i)
        (*attributes)[i] = records[i]->id;
    return 0;
}

int OM_ask_attribute_type(int attribute, int* type)
{
    standin::record("OM_ask_attribute_type", standin::args(attribute));
    const Velkor::OM::AttributeRecord* record = AttributeOfId(attribute);
    if (!record || !type)
        return 1;
    *type = static_cast<int>(record->kind());
    return 0;
}

// The number of classes sits above the low 16 bits of `classNameCount`: 0x00030000 gives 3.
int OM_ask_pointer_classes(int attribute, int* count)
{
    standin::record("OM_ask_pointer_classes", standin::args(attribute));
    const Velkor::OM::AttributeRecord* record = AttributeOfId(attribute);
    if (!record || !count)
        return 1;
    *count = HoldsObjects(record) ? static_cast<int>(record->entry->classNameCount >> 16) : 0;
    return 0;
}

// A count of 0 means a single value and is tested first; then the variable flag decides, and what
// is left is fixed-size. A fixed array of 4 answers kind 2 and size 4, a variable one kind 1 and
// size 0.
int OM_ask_array_description(int attribute, int* kind, int* size)
{
    standin::record("OM_ask_array_description", standin::args(attribute));
    const Velkor::OM::AttributeRecord* record = AttributeOfId(attribute);
    if (!record || !kind || !size)
        return 1;
    *kind = record->count() == 0 ? SingleValue : record->variable() ? VariableLength : FixedSize;
    *size = *kind == FixedSize ? static_cast<int>(record->count()) : 0;
    return 0;
}

int OM_ask_array_length(Velkor::OM::Object* object, int attribute, int* length)
{
    standin::record("OM_ask_array_length", standin::args(object, attribute));
    const Velkor::OM::AttributeRecord* record = AttributeOfObject(object, attribute);
    // Single values and fixed-size arrays are refused, since their members have no length field to
    // read.
    if (!record || !length || !record->variable())
        return 1;
    *length = reinterpret_cast<const Velkor::OM::VariableArray<Velkor::OM::Object*>*>(MemberOf(object, record))->length;
    return 0;
}

int OM_ask_pointer(Velkor::OM::Object* object, int attribute, Velkor::OM::Object** value)
{
    standin::record("OM_ask_pointer", standin::args(object, attribute));
    const Velkor::OM::AttributeRecord* record = AttributeOfObject(object, attribute);
    // Array attributes are refused here; their elements are read through OM_ask_pointer_elem.
    if (!record || !value || !HoldsObjects(record) || record->count() != 0)
        return 1;
    // Copies the pointer itself, so a null member is answered as null with result 0.
    std::memcpy(value, MemberOf(object, record), sizeof *value);
    return 0;
}

int OM_ask_pointer_elem(Velkor::OM::Object* object, int attribute, int index, Velkor::OM::Object** value)
{
    standin::record("OM_ask_pointer_elem", standin::args(object, attribute, index));
    const Velkor::OM::AttributeRecord* record = AttributeOfObject(object, attribute);
    // A negative index is refused here for both array forms, so the tests below check the upper
    // bound alone.
    if (!record || !value || !HoldsObjects(record) || record->count() == 0 || index < 0)
        return 1;
    char* member = MemberOf(object, record);
    // A variable-length member is a header with a length and a pointer to elements held elsewhere;
    // its bound is the object's current length, not the record's count.
    if (record->variable()) {
        auto* array = reinterpret_cast<Velkor::OM::VariableArray<Velkor::OM::Object*>*>(member);
        if (index >= array->length)
            return 1;
        *value = array->data[index];
        return 0;
    }
    if (index >= static_cast<int>(record->count()))
        return 1;
    // Fixed-size elements lie inside the object, one after another: with 8-byte pointers, index 2
    // is read 16 bytes past the member's start.
    std::memcpy(value, member + index * sizeof(Velkor::OM::Object*), sizeof *value);
    return 0;
}
