// What the optimisation of operations asks of the navigator's views: the view
// an object is shown in, its parent group there, the member that follows a
// member in a group, and the members of an optimisation group. Groups hold
// their members in order; an optimisation group (NCOPTIM) stands between a
// program group and its operations.
#pragma once

#include <vector>

namespace Velkor {
class PARAM;
}

// The view kind an object is shown in (1 the program order view by default);
// raises the error scripted as "view kind error".
int CAM_OBJ_ask_view_kind(Velkor::PARAM* object);
// The object's parent group in that view; null when it has none.
Velkor::PARAM* CAM_OBJ_ask_parent_in_view(Velkor::PARAM* object, int viewKind);
// The member after `member` in `group`; null at the end or when it is no member.
Velkor::PARAM* CAM_GROUP_ask_member_after(Velkor::PARAM* group, Velkor::PARAM* member);
int CAM_GROUP_ask_member_count(Velkor::PARAM* group);
Velkor::PARAM* CAM_GROUP_ask_member(Velkor::PARAM* group, int index);
// Whether the optimisation group's operations have tool paths.
bool NCOPTIM_ask_has_tool_path(Velkor::PARAM* group);

namespace machina {
constexpr int ProgramOrderView = 1;
#ifdef TESSARO_STANDIN
// Stand-in state until the next reset: the group's members, in order, in a view.
void set_group_members(Velkor::PARAM* group, int viewKind, const std::vector<Velkor::PARAM*>& members);
void set_view_kind(Velkor::PARAM* object, int viewKind);
void set_has_tool_path(Velkor::PARAM* group, bool has);
#endif
} // namespace machina
