// The object model's queries of a class's attributes by attribute id, with
// which a component walks its own attributes. Each answers 0, or 1 for an
// unknown class, attribute or object (its outputs then untouched).
#pragma once

#include "kernos/OM.hxx"

// The ids of every attribute of the class and its bases, base class first,
// in an array (null when there is none) the caller frees with SM_free.
[[nodiscard]] int OM_ask_class_attributes(int classId, int* count, int** attributes);
// The attribute's kind (Velkor::OM::AttributeKind).
[[nodiscard]] int OM_ask_attribute_type(int attribute, int* type);
// How many classes an object attribute may refer to (0 for other kinds).
[[nodiscard]] int OM_ask_pointer_classes(int attribute, int* count);
// 0 a single value, 1 a variable-length array, 2 a fixed-size one; `size`
// the fixed length (0 otherwise).
[[nodiscard]] int OM_ask_array_description(int attribute, int* kind, int* size);
// The current length of a variable-length array attribute of the object.
[[nodiscard]] int OM_ask_array_length(Velkor::OM::Object* object, int attribute, int* length);
// The object a single object attribute holds, or element `index` of an array one.
[[nodiscard]] int OM_ask_pointer(Velkor::OM::Object* object, int attribute, Velkor::OM::Object** value);
[[nodiscard]] int OM_ask_pointer_elem(Velkor::OM::Object* object, int attribute, int index, Velkor::OM::Object** value);
