// What the tool-path action blocks ask of operations and groups: whether an
// operation makes tool paths at all, and the operations of a group.
#pragma once

#include <vector>

namespace Velkor {
class PARAM;
}

// Whether the host generates no tool path for the operation (false for any other object).
bool OPR_ask_no_tool_path(Velkor::PARAM* operation);
// The members of a group, in the group's order; a member deleted since is null.
int PARAM_ask_member_count(Velkor::PARAM* group);
Velkor::PARAM* PARAM_ask_member(Velkor::PARAM* group, int index);

namespace machina {
#ifdef TESSARO_STANDIN
// Stand-in: an operation without tool paths; a group's members (none by default).
void set_no_tool_path(Velkor::PARAM* operation, bool none);
#endif
void set_members(Velkor::PARAM* group, const std::vector<Velkor::PARAM*>& members);
} // namespace machina
