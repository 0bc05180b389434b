#include "machina/PathActions.hxx"

#include <map>
#include <set>

#include "kernos/OM.hxx"
#include "machina/Param.hxx"
#include "standin/Standin.hxx"

namespace {

using Velkor::OM::tag_t;

// By tag, so that a deleted object is no longer answered.
struct PathActionsState {
    std::set<tag_t> noToolPath;
    std::map<tag_t, std::vector<tag_t>> members;
};

PathActionsState& state()
{
    static PathActionsState current;
    return current;
}

const int resetHook = [] {
    standin::on_reset([] { state() = PathActionsState{}; });
    return 0;
}();

tag_t TagOf(const Velkor::PARAM* param) { return param ? OM_ask_object_tag(param) : 0; }

const std::vector<tag_t>* MembersOf(Velkor::PARAM* group)
{
    auto found = state().members.find(TagOf(group));
    return found == state().members.end() ? nullptr : &found->second;
}

} // namespace

bool OPR_ask_no_tool_path(Velkor::PARAM* operation)
{
    bool none = operation && state().noToolPath.count(TagOf(operation)) > 0;
    standin::record("OPR_ask_no_tool_path", standin::args(operation), standin::args(none));
    return none;
}

int PARAM_ask_member_count(Velkor::PARAM* group)
{
    const std::vector<tag_t>* members = MembersOf(group);
    int count = members ? static_cast<int>(members->size()) : 0;
    standin::record("PARAM_ask_member_count", standin::args(group), standin::args(count));
    return count;
}

Velkor::PARAM* PARAM_ask_member(Velkor::PARAM* group, int index)
{
    const std::vector<tag_t>* members = MembersOf(group);
    Velkor::PARAM* member = nullptr;
    if (members && index >= 0 && index < static_cast<int>(members->size()))
        member = static_cast<Velkor::PARAM*>(OM_ask_object_of_tag((*members)[static_cast<std::size_t>(index)]));
    standin::record("PARAM_ask_member", standin::args(group, index), standin::args(member));
    return member;
}

namespace machina {

void set_no_tool_path(Velkor::PARAM* operation, bool none)
{
    if (none)
        state().noToolPath.insert(TagOf(operation));
    else
        state().noToolPath.erase(TagOf(operation));
}

void set_members(Velkor::PARAM* group, const std::vector<Velkor::PARAM*>& members)
{
    std::vector<tag_t>& tags = state().members[TagOf(group)];
    tags.clear();
    for (Velkor::PARAM* member : members)
        tags.push_back(TagOf(member));
}

} // namespace machina
