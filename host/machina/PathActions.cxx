/*
 * Answers which operations have no tool path and which members a group has. State is held as tags:
 * the machina setters turn objects into tags, and the queries turn them back when asked. One
 * static object holds both collections until a reset replaces it.
 */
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
    // Member tags by the group's tag, in the order set_members was given them.
    std::map<tag_t, std::vector<tag_t>> members;
};

PathActionsState& pathActionsState()
{
    static PathActionsState current;
    return current;
}

const int pathActionsResetHook = [] {
    standin::on_reset([] { pathActionsState() = PathActionsState{}; });
    return 0;
}();

// Null means no list was ever set for the group, which callers treat like an empty one. The
// pointer leads into the shared state, so use it at once and do not keep it across a reset.
const std::vector<tag_t>* MembersOf(Velkor::PARAM* group)
{
    auto found = pathActionsState().members.find(OM_ask_object_tag(group));
    return found == pathActionsState().members.end() ? nullptr : &found->second;
}

} // namespace

bool OPR_ask_no_tool_path(Velkor::PARAM* operation)
{
    bool none = operation && pathActionsState().noToolPath.count(OM_ask_object_tag(operation)) > 0;
    standin::record("OPR_ask_no_tool_path", standin::args(operation), standin::args(none));
    return none;
}

int PARAM_ask_member_count(Velkor::PARAM* group)
{
    const std::vector<tag_t>* members = MembersOf(group);
    // Counts stored tags without resolving them, so a member deleted since still counts and the
    // indexes of the others do not shift.
    int count = members ? static_cast<int>(members->size()) : 0;
    standin::record("PARAM_ask_member_count", standin::args(group), standin::args(count));
    return count;
}

Velkor::PARAM* PARAM_ask_member(Velkor::PARAM* group, int index)
{
    const std::vector<tag_t>* members = MembersOf(group);
    Velkor::PARAM* member = nullptr;
    // The index is checked against the list first, so a negative or too large one answers null, as
    // does a group without a list.
    if (members && index >= 0 && index < static_cast<int>(members->size()))
        member = static_cast<Velkor::PARAM*>(OM_ask_object_of_tag((*members)[static_cast<std::size_t>(index)]));
    standin::record("PARAM_ask_member", standin::args(group, index), standin::args(member));
    return member;
}

namespace machina {

void set_no_tool_path(Velkor::PARAM* operation, bool none)
{
    if (none)
        pathActionsState().noToolPath.insert(OM_ask_object_tag(operation));
    else
        pathActionsState().noToolPath.erase(OM_ask_object_tag(operation));
}

void set_members(Velkor::PARAM* group, const std::vector<Velkor::PARAM*>& members)
{
    std::vector<tag_t>& tags = pathActionsState().members[OM_ask_object_tag(group)];
    // A new call replaces the group's list rather than adding to it.
    tags.clear();
    for (Velkor::PARAM* member : members)
        tags.push_back(OM_ask_object_tag(member));
}

} // namespace machina
