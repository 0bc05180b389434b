/*
 * Links operations to their tool paths through a table of object tags. set_operation_path stores
 * the pair, and OPR_ask_tool_path turns the stored tag back into an object on each call, so the
 * table holds no pointer to a path.
 */
#include "machina/OperationPath.hxx"

#include <map>

#include "kernos/OM.hxx"
#include "machina/Operation.hxx"
#include "machina/ToolPath.hxx"
#include "standin/Standin.hxx"

namespace {

std::map<Velkor::OM::tag_t, Velkor::OM::tag_t>& operation_paths()
{
    static std::map<Velkor::OM::tag_t, Velkor::OM::tag_t> paths;
    return paths;
}

const bool operationPathResetHook = [] {
    standin::on_reset([] { operation_paths().clear(); });
    return true;
}();

} // namespace

Velkor::PATH_entity* OPR_ask_tool_path(const Velkor::OPR* operation)
{
    Velkor::PATH_entity* path = nullptr;
    if (operation) {
        auto found = operation_paths().find(OM_ask_object_tag(operation));
        Velkor::OM::Object* object = found == operation_paths().end() ? nullptr : OM_ask_object_of_tag(found->second);
        // dynamic_cast gives null for a null object and for an object of another class.
        path = dynamic_cast<Velkor::PATH_entity*>(object);
    }
    standin::record("OPR_ask_tool_path", standin::args(operation), standin::describe(path));
    return path;
}

namespace machina {

void set_operation_path(const Velkor::OPR* operation, Velkor::PATH_entity* path)
{
    // A null path is stored as tag 0, replacing any earlier link.
    if (operation)
        operation_paths()[OM_ask_object_tag(operation)] = path ? OM_ask_object_tag(path) : 0;
}

} // namespace machina
