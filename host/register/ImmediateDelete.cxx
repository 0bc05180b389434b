/*
 * Stores the flag for deleting without update and deletes listed objects at once; the flag does
 * not influence that deletion.
 */
#include "register/ImmediateDelete.hxx"

#include <string>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace {

bool& deleteNoUpdate()
{
    static bool noUpdate = false;
    return noUpdate;
}

const bool immediateDeleteResetHook = [] {
    standin::on_reset([] { deleteNoUpdate() = false; });
    return true;
}();

} // namespace

bool UPDATE_do_delete_no_update(bool noUpdate)
{
    // The former value is returned so that a caller can put it back afterwards.
    const bool before = deleteNoUpdate();
    standin::record("UPDATE_do_delete_no_update", standin::args(noUpdate), standin::arg_text(before));
    deleteNoUpdate() = noUpdate;
    return before;
}

void UPDATE_delete_objects_immediately(int count, Velkor::OM::Object* const* objects)
{
    std::string listed = std::to_string(count);
    // The text is built before anything is deleted, while the objects can still be described.
    for (int i = 0; objects && i < count; ++i)
        listed += ", " + standin::describe(objects[i]);
    standin::record("UPDATE_delete_objects_immediately", listed);
    // Liveness is tested just before each deletion, so an object listed twice, or gone along with
    // an earlier one, is not deleted again.
    for (int i = 0; objects && i < count; ++i)
        if (objects[i] && Velkor::OM::registry::is_live(objects[i]))
            OM_delete_object(objects[i]);
}

namespace update {
bool deletes_without_update() { return deleteNoUpdate(); }
} // namespace update
