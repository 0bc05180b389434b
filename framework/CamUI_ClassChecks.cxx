#include "framework/CamUI_ClassChecks.hxx"

#include "kernos/OM.hxx"

namespace Velkor::CamUI {

bool IsA(const Velkor::OM::Object* object, int classId)
{
    return object && Velkor::OM::IsSubClass(object->GetClassId(), classId);
}

bool IsExactly(const Velkor::OM::Object* object, int classId) { return object && object->GetClassId() == classId; }

} // namespace Velkor::CamUI
