/*
 * Takes the builder that a host call has made, checks its class and makes it the dialog's. The
 * collection functions put the journalled call together and AdoptMadeBuilder starts from a
 * finished answer; both routes end in AdoptBuilder. Failure or a missing object is reported as
 * false, while a builder of the wrong class raises an error. RequireBuilderKind and
 * DiscardForBuilderKind apply the same rule to builders handed to components.
 */
#include "geometry/CamUI_GroupBuilders.hxx"

#include <string>

#include "artisan/Builder.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Error.hxx"
#include "machina/Param.hxx"
#include "machina/Setup.hxx"

namespace Velkor::CamUI {

namespace {
// A null object and a class without a name both give the placeholder text, so the result can go
// straight into a message or a std::string.
const char* ClassNameOf(const Velkor::OM::Object* object)
{
    const char* name = object ? OM_ask_class_name(object->GetClassId()) : nullptr;
    return name ? name : "an unknown class";
}

// Takes the class names as strings, so it can still report on objects that have already been
// deleted.
[[noreturn]] void RaiseBuilderKindOf(const std::string& component, int expected, const std::string& given)
{
    const char* expectedName = OM_ask_class_name(expected);
    ERROR_raise(__FILE__, __LINE__, 3775003, "%s expects a builder of class %s, but the host gave one of class %s.",
                component.c_str(), expectedName ? expectedName : "an unknown class", given.c_str());
}

[[noreturn]] void RaiseBuilderKind(const Velkor::UICOMP* component, int expected, const std::string& given)
{
    RaiseBuilderKindOf(ClassNameOf(component), expected, given);
}
// The builder a host call made becomes the dialog's; with `builderClassId`,
// only a builder of that class.
bool AdoptBuilder(Cstd& dialog, int answer, Velkor::OM::tag_t builderTag, const int* builderClassId)
{
    if (answer != 0)
        return false;
    // Tag 0 is not looked up; it counts as no object, like a tag that leads to none.
    Velkor::OM::Object* made = builderTag ? OM_ask_object_of_tag(builderTag) : nullptr;
    if (!made)
        return false;
    if (builderClassId && !IsA(made, *builderClassId)) {
        // The name has to be copied before the delete, since it is read through the object.
        const std::string given = ClassNameOf(made);
        OM_delete_object(made);
        RaiseBuilderKind(&dialog, *builderClassId, given);
    }
    // With a null builderClassId nothing has checked the class, so the call must be one that makes
    // a JAX_BUILDER.
    dialog.SetBuilder(static_cast<Velkor::JAX_BUILDER*>(made));
    return true;
}

bool AdoptCollectionBuilder(Cstd& dialog, const char* collection, int operation, const int* builderClassId)
{
    // Starting at 0 makes a call that succeeds without writing a tag end as false.
    Velkor::OM::tag_t builderTag = 0;
    const int answer = Journalled(collection)
                           ->Call(operation, {OM_ask_object_tag(SETUP_ask_current_setup()),
                                              OM_ask_object_tag(dialog.GetParamObject()), &builderTag});
    return AdoptBuilder(dialog, answer, builderTag, builderClassId);
}
} // namespace

bool CreateBuilderFromGroupCollection(Cstd& dialog, int operation, int builderClassId)
{
    return CreateBuilderFromCollection(dialog, "CAM.NCGroupCollection", operation, builderClassId);
}

bool CreateBuilderFromCollection(Cstd& dialog, const char* collection, int operation, int builderClassId)
{
    return AdoptCollectionBuilder(dialog, collection, operation, &builderClassId);
}

bool CreateAnyBuilderFromCollection(Cstd& dialog, const char* collection, int operation)
{
    return AdoptCollectionBuilder(dialog, collection, operation, nullptr);
}

bool AdoptMadeBuilder(Cstd& dialog, int answer, Velkor::OM::tag_t builderTag, int builderClassId)
{
    return AdoptBuilder(dialog, answer, builderTag, &builderClassId);
}

Velkor::OM::Object* RequireBuilderKind(const Velkor::UICOMP* component, Velkor::OM::Object* answer, int classId)
{
    // Null passes through, so the caller still has to deal with a missing builder.
    if (!answer || IsA(answer, classId))
        return answer;
    RaiseBuilderKind(component, classId, ClassNameOf(answer));
}

int AskJournalledInteger(const char* interface, int operation, const Velkor::OM::Object* builder)
{
    int value = 0;
    // A query: unanswered, 0.
    static_cast<void>(Journalled(interface)->Call(operation, {OM_ask_object_tag(builder), &value}));
    return value;
}

void DiscardForBuilderKind(Velkor::UICOMP* component, const Velkor::OM::Object* given, int classId)
{
    // Both names are taken while the component still exists; after the delete only these copies
    // are used.
    const std::string componentClass = ClassNameOf(component);
    const std::string givenClass = ClassNameOf(given);
    OM_delete_object(component);
    RaiseBuilderKindOf(componentClass, classId, givenClass);
}

} // namespace Velkor::CamUI
