/*
 * Registers the user-defined operation class under OPR at static initialisation, and decides
 * whether an operation has a tool by looking up its tool group object and testing that group.
 */
#include "machina/UserDefinedOperation.hxx"

#include <string>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace {

const int userDefinedOperationClass = [] {
    Velkor::OM::registry::add_host_class_of<Velkor::UDOP>("Velkor::UDOP", "Velkor::OPR");
    return 0;
}();

} // namespace

bool OPR_has_tool(Velkor::PARAM* operation)
{
    Velkor::OM::Object* group = operation ? OM_ask_object_of_tag(operation->AskToolGroup()) : nullptr;
    const auto* record = Velkor::OM::registry::find(std::string("Velkor::PARAM"));
    // The cast below is valid only for PARAM or a subclass, so another kind of object counts as no
    // tool.
    const bool isParam = group && record && Velkor::OM::registry::is_subclass(group->GetClassId(), record->id);
    const bool hasTool = isParam && !static_cast<Velkor::PARAM*>(group)->AskIsNullGroup();
    standin::record("OPR_has_tool", standin::args(operation), hasTool ? "true" : "false");
    return hasTool;
}
