#include "machina/OptimizeViews.hxx"

#include <algorithm>
#include <map>
#include <utility>

#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "machina/ParamValues.hxx"
#include "standin/Standin.hxx"

using Velkor::PARAM;

namespace Velkor {

// A hole-making and a feature-based planar operation of a class of their own,
// as the host's customised operation types are.
class HMOP_custom : public HMOP {
protected:
    HMOP_custom(int memoryType, void* owner) : HMOP(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
};

class PMOP_fb_custom : public PMOP_fb {
protected:
    PMOP_fb_custom(int memoryType, void* owner) : PMOP_fb(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor

namespace {

struct OptimizeViewState {
    // (group tag, view) -> member tags in order.
    std::map<std::pair<Velkor::OM::tag_t, int>, std::vector<Velkor::OM::tag_t>> members;
    std::map<Velkor::OM::tag_t, int> viewKinds;
    std::map<Velkor::OM::tag_t, bool> toolPaths;
};

OptimizeViewState& optimizeViews()
{
    static OptimizeViewState state;
    return state;
}

// Registers the two custom classes under their parents and installs the reset during static
// initialisation.
const int optimizeViewsSetUp = [] {
    Velkor::OM::registry::add_host_class_of<Velkor::HMOP_custom>("Velkor::HMOP_custom", "Velkor::HMOP");
    Velkor::OM::registry::add_host_class_of<Velkor::PMOP_fb_custom>("Velkor::PMOP_fb_custom", "Velkor::PMOP_fb");
    standin::on_reset([] { optimizeViews() = {}; });
    return 0;
}();

// Tag 0 and objects that are not parameter objects give null, so the queries below can pass on
// whatever tag they found.
PARAM* OptimizeParamOf(Velkor::OM::tag_t tag)
{
    Velkor::OM::Object* object = tag ? OM_ask_object_of_tag(tag) : nullptr;
    return Velkor::OM::registry::is_a(object, "Velkor::PARAM") ? static_cast<PARAM*>(object) : nullptr;
}

} // namespace

int CAM_OBJ_ask_view_kind(PARAM* object)
{
    const auto found = optimizeViews().viewKinds.find(OM_ask_object_tag(object));
    // An object without a stored view kind counts as belonging to the program order view.
    const int kind = found == optimizeViews().viewKinds.end() ? machina::ProgramOrderView : found->second;
    // The scripted answer is asked for on each call; a non-zero one is used as the error code. The
    // log entry is written before the error is raised, so it is there even if control does not
    // come back.
    const int raised = standin::next_answer("view kind error", 0);
    standin::record("CAM_OBJ_ask_view_kind", standin::args(object),
                    raised ? "error " + std::to_string(raised) : std::to_string(kind));
    if (raised)
        ERROR_raise(__FILE__, __LINE__, raised, "no view kind");
    return kind;
}

PARAM* CAM_OBJ_ask_parent_in_view(PARAM* object, int viewKind)
{
    const Velkor::OM::tag_t tag = OM_ask_object_tag(object);
    PARAM* parent = nullptr;
    // Searches upwards by scanning the member lists of the given view, as no parent link is
    // stored. An object with tag 0 has no parent, and if several groups list the object, the last
    // one in map order is returned.
    for (const auto& [key, members] : optimizeViews().members)
        if (key.second == viewKind && tag && std::find(members.begin(), members.end(), tag) != members.end())
            parent = OptimizeParamOf(key.first);
    standin::record("CAM_OBJ_ask_parent_in_view", standin::args(object, viewKind), standin::args(parent));
    return parent;
}

PARAM* CAM_GROUP_ask_member_after(PARAM* group, PARAM* member)
{
    const Velkor::OM::tag_t groupTag = OM_ask_object_tag(group);
    const Velkor::OM::tag_t memberTag = OM_ask_object_tag(member);
    PARAM* next = nullptr;
    // The view is not part of the question, so each list of the group is searched, whatever its
    // view. With members A, B, C the one after A is B, while C, or an object that is not in the
    // list, gives null.
    for (const auto& [key, members] : optimizeViews().members) {
        if (key.first != groupTag)
            continue;
        auto at = std::find(members.begin(), members.end(), memberTag);
        if (at != members.end() && at + 1 != members.end())
            next = OptimizeParamOf(*(at + 1));
    }
    standin::record("CAM_GROUP_ask_member_after", standin::args(group, member), standin::args(next));
    return next;
}

int CAM_GROUP_ask_member_count(PARAM* group)
{
    int count = 0;
    // Only the group tag is compared. A group with lists in two views, of 2 and 5 members, gives
    // the count of the higher view number, since the map is ordered by tag and then view.
    for (const auto& [key, members] : optimizeViews().members)
        if (key.first == OM_ask_object_tag(group))
            count = static_cast<int>(members.size());
    standin::record("CAM_GROUP_ask_member_count", standin::args(group), std::to_string(count));
    return count;
}

PARAM* CAM_GROUP_ask_member(PARAM* group, int index)
{
    PARAM* member = nullptr;
    // Indexes start at 0, and one outside the list, including a negative one, leaves the result
    // null. The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    for (const auto& [key, members] : optimizeViews().members)
        if (key.first == OM_ask_object_tag(group) && index >= 0 && index < static_cast<int>(members.size()))
            member = OptimizeParamOf(members[static_cast<std::size_t>(index)]);
    standin::record("CAM_GROUP_ask_member", standin::args(group, index), standin::args(member));
    return member;
}

bool NCOPTIM_ask_has_tool_path(PARAM* group)
{
    const auto found = optimizeViews().toolPaths.find(OM_ask_object_tag(group));
    // A group that was never given a flag has no tool path.
    const bool has = found != optimizeViews().toolPaths.end() && found->second;
    standin::record("NCOPTIM_ask_has_tool_path", standin::args(group), standin::arg_text(has));
    return has;
}

namespace machina {

void set_group_members(PARAM* group, int viewKind, const std::vector<PARAM*>& members)
{
    // The list is replaced as a whole, and the order of `members` becomes the order that the
    // next-member and index queries follow. Lists of the same group in other views are left alone.
    std::vector<Velkor::OM::tag_t>& held = optimizeViews().members[{OM_ask_object_tag(group), viewKind}];
    held.clear();
    for (PARAM* member : members)
        held.push_back(OM_ask_object_tag(member));
}

void set_view_kind(PARAM* object, int viewKind) { optimizeViews().viewKinds[OM_ask_object_tag(object)] = viewKind; }

void set_has_tool_path(PARAM* group, bool has) { optimizeViews().toolPaths[OM_ask_object_tag(group)] = has; }

} // namespace machina
