#include "framework/CamUI_ClassChecks.hxx"

#include "kernos/OM.hxx"

namespace Velkor::CamUI {

bool IsA(const Velkor::OM::Object* object, const char* className)
{
    return object && Velkor::OM::IsSubClass(object->GetClassId(), OM_ask_class_id(className));
}

bool IsExactly(const Velkor::OM::Object* object, const char* className)
{
    return object && object->GetClassId() == OM_ask_class_id(className);
}

bool PointerIsOfClass(const Velkor::OM::Object* object, const char* className)
{
    return object && OM_check_ptr_class(object, OM_ask_class_id(className));
}

} // namespace Velkor::CamUI
