// Whether an object is of a class, asked of the host by the class's id. Both
// are false for null.
#pragma once

#include "kernos/OM.hxx"

namespace Velkor::CamUI {

// Of that class or a class derived from it (OM::IsSubClass).
bool IsA(const Velkor::OM::Object* object, int classId);
// Of that class itself, not of a class derived from it.
bool IsExactly(const Velkor::OM::Object* object, int classId);

// The object of `tag`, which must be of the class `classId`: a tag of no
// object raises the host's deleted-tag error, another class its bad-object error.
Velkor::OM::Object* ObjectOfTagOfClass(Velkor::OM::tag_t tag, int classId);

// `object` as a T when it is of the class `classId` (IsA), else null.
template <class T, class From>
T* ObjectAs(From* object, int classId)
{
    return IsA(object, classId) ? static_cast<T*>(object) : nullptr;
}

} // namespace Velkor::CamUI
