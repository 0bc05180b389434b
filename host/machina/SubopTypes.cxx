/*
 * Holds, per operation tag, an ordered list of move-type codes with names, filled by
 * set_subop_types and emptied by the reset. Both queries read it through one lookup that answers
 * an empty list for a null or unknown operation.
 */
#include "machina/SubopTypes.hxx"

#include <algorithm>
#include <map>

#include "kernos/Memory.hxx"
#include "machina/Operation.hxx"
#include "standin/Standin.hxx"

namespace {

using SubopTypeList = std::vector<std::pair<int, std::string>>;

std::map<Velkor::OM::tag_t, SubopTypeList>& subop_types()
{
    static std::map<Velkor::OM::tag_t, SubopTypeList> types;
    return types;
}

const bool subopTypesResetHook = [] {
    standin::on_reset([] { subop_types().clear(); });
    return true;
}();

const SubopTypeList& types_of(Velkor::OPR* operation)
{
    // Static, because callers receive a reference that has to outlive this call.
    static const SubopTypeList none;
    auto found = operation ? subop_types().find(OM_ask_object_tag(operation)) : subop_types().end();
    return found != subop_types().end() ? found->second : none;
}

} // namespace

void OPR_ask_subop_types(Velkor::OPR* operation, int* count, int** codes)
{
    const SubopTypeList& types = types_of(operation);
    standin::record("OPR_ask_subop_types", standin::args(operation), std::to_string(types.size()));
    if (count)
        *count = static_cast<int>(types.size());
    // The count is already written, so a caller may pass null codes to ask for the number alone.
    if (!codes)
        return;
    *codes = nullptr;
    // Leaves the codes null when there are none, so there is nothing to free. With types 1801 and
    // 5, the count is 2 and the array holds 1801, 5.
    if (types.empty())
        return;
    *codes = static_cast<int*>(SM_alloc(types.size() * sizeof(int)));
    for (std::size_t i = 0; i < types.size(); ++i)
        (*codes)[i] = types[i].first;
}

const char* OPR_ask_user_subop_name(Velkor::OPR* operation, int code)
{
    const SubopTypeList& types = types_of(operation);
    // The first entry with the code wins. The returned text belongs to the stored list, so it
    // lasts only until the operation's types are set again or the reset runs.
    auto found = std::find_if(types.begin(), types.end(), [code](const auto& type) { return type.first == code; });
    const char* name = found != types.end() ? found->second.c_str() : "";
    standin::record("OPR_ask_user_subop_name", standin::args(operation, code), standin::arg_text(name));
    return name;
}

namespace machina {
void set_subop_types(Velkor::OPR* operation, const std::vector<std::pair<int, std::string>>& types)
{
    if (operation)
        subop_types()[OM_ask_object_tag(operation)] = types;
}
} // namespace machina
