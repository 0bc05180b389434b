/*
 * Answers class questions about host objects from their class ids. ObjectOfTagOfClass builds on
 * IsA but raises where IsA would answer false.
 */
#include "framework/CamUI_ClassChecks.hxx"

#include "kernos/OM.hxx"

namespace Velkor::CamUI {

bool IsA(const Velkor::OM::Object* object, int classId)
{
    return object && Velkor::OM::IsSubClass(object->GetClassId(), classId);
}

Velkor::OM::Object* ObjectOfTagOfClass(Velkor::OM::tag_t tag, int classId)
{
    Velkor::OM::Object* object = OM_ask_object_of_tag(tag);
    // Tested before IsA, which would report a missing object as a wrong class.
    if (!object)
        Velkor::OM::ThrowDeletedTagError(tag);
    if (!IsA(object, classId))
        Velkor::OM::ThrowBadObjectError(object, classId);
    return object;
}

bool IsExactly(const Velkor::OM::Object* object, int classId) { return object && object->GetClassId() == classId; }

} // namespace Velkor::CamUI
