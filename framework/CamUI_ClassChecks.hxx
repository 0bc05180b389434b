// Whether an object is of a named class, asked of the host in the two ways
// the components use. Both are false for null.
#pragma once

namespace Velkor::OM {
class Object;
}

namespace Velkor::CamUI {

// Through the host's class hierarchy (OM::IsSubClass).
bool IsA(const Velkor::OM::Object* object, const char* className);
// Of that class itself, not of a class derived from it.
bool IsExactly(const Velkor::OM::Object* object, const char* className);
// Through the host's check of the object pointer (OM_check_ptr_class).
bool PointerIsOfClass(const Velkor::OM::Object* object, const char* className);

// `object` as a T when it is of the class `className` (IsA), else null.
template <class T, class From>
T* ObjectAs(From* object, const char* className)
{
    return IsA(object, className) ? static_cast<T*>(object) : nullptr;
}

} // namespace Velkor::CamUI
