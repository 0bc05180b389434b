// What the geometry-group and MCS-group dialogs share about their builders:
// making one through the host's group collection when the dialog opens
// without one, and refusing a host answer of another builder kind with an
// error that names both classes (the dialog then does not open) instead of
// reading it as the kind it is not.
#pragma once

#include "kernos/OM.hxx"

namespace Velkor {
class UICOMP;
namespace OM {
class Object;
}
} // namespace Velkor

namespace Velkor::CamUI {

class Cstd;

// "CAM.NCGroupCollection" operation `operation` with (current setup, the
// dialog's parameter object, out builder); the builder it answers becomes
// the dialog's. False when the host answers non-zero or no object; a
// builder not of `builderClassId` is deleted again and refused as below.
bool CreateBuilderFromGroupCollection(Cstd& dialog, int operation, int builderClassId);
// The same through the collection interface `collection`.
bool CreateBuilderFromCollection(Cstd& dialog, const char* collection, int operation, int builderClassId);
// The same for a dialog that takes the builder the collection makes, whatever its class.
bool CreateAnyBuilderFromCollection(Cstd& dialog, const char* collection, int operation);

// What a host call that makes a builder answered (`answer`, and the tag it
// gave): the builder becomes the dialog's when the call answered 0 with an
// object of `builderClassId`; false for a failure or no object; another kind
// is deleted again and refused as below.
bool AdoptMadeBuilder(Cstd& dialog, int answer, Velkor::OM::tag_t builderTag, int builderClassId);

// `answer` when it is null or of `classId`; any other object raises error
// 3775003 naming the component's class, the class expected and the class given.
Velkor::OM::Object* RequireBuilderKind(const Velkor::UICOMP* component, Velkor::OM::Object* answer, int classId);

// The same for a component a factory has just made: the component is
// deleted first, so that its creator gets the error and nothing half made.
[[noreturn]] void DiscardForBuilderKind(Velkor::UICOMP* component, const Velkor::OM::Object* given, int classId);

// What operation `operation` of the journalled interface `interface`
// answers of `builder` through its out integer (0 when it answers nothing).
int AskJournalledInteger(const char* interface, int operation, const Velkor::OM::Object* builder);

template <class T>
T* RequiredBuilder(const Velkor::UICOMP* component, Velkor::OM::Object* answer, int classId)
{
    return static_cast<T*>(RequireBuilderKind(component, answer, classId));
}

} // namespace Velkor::CamUI
