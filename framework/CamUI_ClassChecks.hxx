// Whether an object is of a class, asked of the host by the class's id. Both
// are false for null.
#pragma once

namespace Velkor::OM {
class Object;
}

namespace Velkor::CamUI {

// Of that class or a class derived from it (OM::IsSubClass).
bool IsA(const Velkor::OM::Object* object, int classId);
// Of that class itself, not of a class derived from it.
bool IsExactly(const Velkor::OM::Object* object, int classId);

// `object` as a T when it is of the class `classId` (IsA), else null.
template <class T, class From>
T* ObjectAs(From* object, int classId)
{
    return IsA(object, classId) ? static_cast<T*>(object) : nullptr;
}

} // namespace Velkor::CamUI
