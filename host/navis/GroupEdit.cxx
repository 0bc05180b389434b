/*
 * Keeps a small group tree for tests and lets the group dialogs work on it: a root for each group
 * class, and the valid parents under each root. The list calls hand these parents out by name or
 * pointer, changing the parent finds one of them again by its name, and the "new group" dialog
 * adds to them. Objects are remembered by tag and looked up at each use, so a root must be set,
 * and its parents added, before the calls that search them. The reset deletes the groups made here
 * and forgets the rest.
 */
#include "navis/GroupEdit.hxx"

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "artisan/Builder.hxx"
#include "artisan/MillOperationBuilder.hxx"
#include "forma/Commands.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/Groups.hxx"
#include "navis/Wizard.hxx"
#include "standin/Standin.hxx"

namespace {

using Velkor::PARAM;
using Velkor::OM::tag_t;

// Maps from a class id to its root, and from an object's tag to its parents, description or edit
// dialog. Tags are held instead of pointers so that an object that has gone can be noticed at
// lookup.
struct GroupState {
    std::map<int, tag_t> roots;
    std::map<tag_t, std::vector<tag_t>> validParents;
    std::map<tag_t, std::string> descriptions;
    std::map<tag_t, std::string> dialogs;
    // Groups the "new group" dialog made; the host's own, gone with the reset.
    std::vector<tag_t> created;
};

GroupState& groupEditState()
{
    static GroupState groups;
    return groups;
}

const int groupEditResetHook = [] {
    // The groups must be deleted before the state is replaced, because `created` is the only list
    // of them.
    standin::on_reset([] {
        for (tag_t tag : groupEditState().created)
            OM_delete_object(OM_ask_object_of_tag(tag));
        groupEditState() = GroupState{};
    });
    return 0;
}();

// Null becomes tag 0, so null objects share one key in the maps.
tag_t tag_of(const PARAM* param) { return param ? OM_ask_object_tag(param) : 0; }

PARAM* param_of(tag_t tag) { return static_cast<PARAM*>(OM_ask_object_of_tag(tag)); }

// The live valid parents under `root`, in the order they were added.
std::vector<PARAM*> valid_parents(PARAM* root)
{
    std::vector<PARAM*> groups;
    // A null root answers no parents even if some were stored under tag 0. Tags that no longer
    // yield an object are skipped, so the result can be shorter than the stored list.
    if (auto found = groupEditState().validParents.find(tag_of(root));
        root && found != groupEditState().validParents.end())
        for (tag_t tag : found->second)
            if (PARAM* group = param_of(tag))
                groups.push_back(group);
    return groups;
}

// The copy comes from SM_alloc, with room for the closing zero: "abc" takes 4 bytes. `text` must
// not be null.
char* host_copy(const char* text)
{
    std::size_t length = std::strlen(text);
    auto* copy = static_cast<char*>(SM_alloc(length + 1));
    std::memcpy(copy, text, length + 1);
    return copy;
}


// Reads at most 133 characters of the name, so one that fills its buffer without a closing zero
// does not run on.
std::string record_text(const UI_OPER_ci_group_edit_data_s* record)
{
    if (!record)
        return "null";
    return standin::args(record->parentType, std::string(record->selectedName, strnlen(record->selectedName, 133)));
}

} // namespace

namespace navis {
void set_class_root(int classId, PARAM* root) { groupEditState().roots[classId] = tag_of(root); }
void add_valid_parent(PARAM* root, PARAM* group)
{
    groupEditState().validParents[tag_of(root)].push_back(tag_of(group));
}
void set_tool_description(PARAM* tool, const char* description)
{
    groupEditState().descriptions[tag_of(tool)] = description ? description : "";
}
void set_group_dialog(PARAM* group, const char* className) { groupEditState().dialogs[tag_of(group)] = className; }
int group_class_of_kind(int parentType)
{
    // Kinds 2 and 3 share one class and so one root and one set of parents. Every other value ends
    // in the default, so callers that accept only 0 to 4 must check the range before they ask.
    switch (parentType) {
    case 0:
        return Velkor::NCMTHDClassId;
    case 1:
        return Velkor::NCGEOMClassId;
    case 2:
    case 3:
        return Velkor::NCMCTClassId;
    default:
        return Velkor::NCTASKClassId;
    }
}
} // namespace navis

PARAM* UI_PARAM_ask_class_root(int classId)
{
    // Null both when no root was set for the class and when the one set no longer exists.
    auto found = groupEditState().roots.find(classId);
    PARAM* root = found == groupEditState().roots.end() ? nullptr : param_of(found->second);
    standin::record("UI_PARAM_ask_class_root", standin::args(OM_ask_class_name(classId)), standin::describe(root));
    return root;
}

void UI_PARAM_get_valid_parents(PARAM* root, PARAM* operation, int* count, char*** names)
{
    // The operation is only recorded; it does not narrow the choice.
    std::vector<PARAM*> groups = valid_parents(root);
    standin::record("UI_PARAM_get_valid_parents", standin::args(root, operation), std::to_string(groups.size()));
    *count = static_cast<int>(groups.size());
    *names = groups.empty() ? nullptr : static_cast<char**>(SM_alloc(groups.size() * sizeof(char*)));
    // The array and each name are separate allocations, so the caller has to release the names as
    // well as the array. Without parents the count is 0 and the array null.
    for (std::size_t i = 0; i < groups.size(); ++i)
        (*names)[i] = host_copy(groups[i]->AskName());
}

void UI_PARAM_get_valid_parents_pointer(PARAM* root, PARAM* operation, int* count, PARAM*** objects)
{
    std::vector<PARAM*> groups = valid_parents(root);
    standin::record("UI_PARAM_get_valid_parents_pointer", standin::args(root, operation),
                    std::to_string(groups.size()));
    *count = static_cast<int>(groups.size());
    *objects = groups.empty() ? nullptr : static_cast<PARAM**>(SM_alloc(groups.size() * sizeof(PARAM*)));
    // Only the array is new memory; its entries are the groups themselves and must not be released
    // with it.
    for (std::size_t i = 0; i < groups.size(); ++i)
        (*objects)[i] = groups[i];
}

void UI_PARAM_get_tool_description(PARAM* tool, char** description)
{
    auto found = groupEditState().descriptions.find(tag_of(tool));
    // A tool without a description gets an allocated empty string, not null, so the caller can
    // treat both cases alike.
    const char* text = found == groupEditState().descriptions.end() ? "" : found->second.c_str();
    standin::record("UI_PARAM_get_tool_description", standin::args(tool), standin::arg_text(text));
    *description = host_copy(text);
}

int UI_OPER_group_edit_change_parent(PARAM* operation, Velkor::CamBuilder::MillOperationBuilder* builder,
                                     UI_OPER_ci_group_edit_data_s* record)
{
    PARAM* chosen = nullptr;
    // The range is checked first because group_class_of_kind would turn a kind such as 7 into a
    // task class.
    if (operation && record && record->parentType >= 0 && record->parentType <= 4) {
        auto root = groupEditState().roots.find(navis::group_class_of_kind(record->parentType));
        // Only valid parents under the root of that class are compared, by name; among groups of
        // the same name the first one added wins.
        if (root != groupEditState().roots.end())
            for (PARAM* group : valid_parents(param_of(root->second)))
                if (std::strncmp(group->AskName(), record->selectedName, 133) == 0) {
                    chosen = group;
                    break;
                }
    }
    // The kind goes along with the group, since the class alone cannot tell kind 2 from 3. Without
    // a match the operation keeps its parent and the answer is 1.
    if (chosen)
        operation->SetParentGroup(record->parentType, chosen);
    standin::record("UI_OPER_group_edit_change_parent", standin::args(operation, builder) + ", " + record_text(record),
                    standin::describe(chosen));
    return chosen ? 0 : 1;
}

bool UI_OPER_library_tool(PARAM* operation, UI_OPER_ci_group_edit_data_s* record)
{
    // Any non-zero answer counts as a tool taken; by default none is, and the operation is not
    // changed here.
    bool taken = standin::next_modal_answer("library tool", 0) != 0;
    standin::record("UI_OPER_library_tool", standin::args(operation) + ", " + record_text(record),
                    standin::arg_text(taken));
    return taken;
}

int UI_OPER_group_edit_new_dialog(UI_PARAM_s* ui, Velkor::CamBuilder::MillOperationBuilder* builder,
                                  UI_OPER_ci_group_edit_data_s* record, bool fromList)
{
    int answer = standin::next_modal_answer("new group dialog", -2);
    standin::record("UI_OPER_group_edit_new_dialog",
                    standin::args(ui, builder) + ", " + record_text(record) + ", " + standin::arg_text(fromList),
                    std::to_string(answer));
    // A cancelled dialog leaves before any group is made.
    if (answer != -2)
        return answer;
    // Without an operation of a known kind there is nothing to make a group for.
    if (!record || !record->objects[8] || record->parentType < 0 || record->parentType > 4)
        return -3;
    const int groupClass = navis::group_class_of_kind(record->parentType);
    auto* group = static_cast<PARAM*>(Velkor::OM::registry::create(groupClass, 1, nullptr));
    // Numbered by the groups made since the reset: the first is NEW_GROUP_1, the next NEW_GROUP_2.
    group->SetName(("NEW_GROUP_" + std::to_string(groupEditState().created.size() + 1)).c_str());
    // Noted at once, so that the reset can delete the group.
    groupEditState().created.push_back(tag_of(group));
    // Listed as a valid parent, the new group can later be chosen by its name. With no root set
    // for the class it is not listed, but still becomes the operation's parent below.
    if (auto root = groupEditState().roots.find(groupClass); root != groupEditState().roots.end())
        navis::add_valid_parent(param_of(root->second), group);
    record->objects[8]->SetParentGroup(record->parentType, group);
    return -2;
}

int UI_OPER_edit_from_group_edit(PARAM* group, bool fromList)
{
    auto found = groupEditState().dialogs.find(tag_of(group));
    standin::record("UI_OPER_edit_from_group_edit", standin::args(group, fromList),
                    found == groupEditState().dialogs.end() ? "" : found->second);
    // The call is recorded even when there is no group or no dialog set for it; then -3 is
    // answered and no builder is made.
    if (!group || found == groupEditState().dialogs.end())
        return -3;
    auto* builder = host_create<Velkor::CamBuilder::ParamBuilder>("Velkor::CamBuilder::ParamBuilder");
    // The builder must hold the group before the command opens on it.
    builder->SetParamObject(group);
    int answer = -3;
    try {
        answer = UIFW_edit_command(found->second.c_str(), builder, nullptr);
    } catch (...) {
        // The builder is owned here, so it is deleted on this path too before the exception goes
        // on.
        OM_delete_object(builder);
        throw;
    }
    OM_delete_object(builder);
    return answer;
}

void UI_CAM_session_refresh_all_ont() { standin::record("UI_CAM_session_refresh_all_ont"); }
