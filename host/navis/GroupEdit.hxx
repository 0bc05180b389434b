// The host's group-edit services of an operation: the groups that may be its
// parents, changing a parent, creating a group and editing one, and the
// refresh of the operation navigator.
#pragma once

#include <cstddef>

struct UI_PARAM_s;

namespace Velkor {
class PARAM;
namespace CamBuilder {
class MillOperationBuilder;
}
} // namespace Velkor

// The record handed to the group-edit services (the 64-bit host's layout).
struct UI_OPER_ci_group_edit_data_s {
    char reserved0[100];
    int parentType;
    char reserved1[133];
    // The name of the group chosen in the list.
    char selectedName[133];
    char reserved2[6];
    // One text of 133 characters per parent type; the caller's memory.
    char** parentNames;
    // Entries 0 to 4: the current parent of each type; entry 8: the operation.
    Velkor::PARAM* objects[9];
    char reserved3[4];
    int word460;
    char reserved4[60];
    int word524;
};
static_assert(offsetof(UI_OPER_ci_group_edit_data_s, parentType) == 100);
static_assert(offsetof(UI_OPER_ci_group_edit_data_s, selectedName) == 237);
static_assert(offsetof(UI_OPER_ci_group_edit_data_s, parentNames) == 376);
static_assert(offsetof(UI_OPER_ci_group_edit_data_s, objects) == 384);
static_assert(offsetof(UI_OPER_ci_group_edit_data_s, word460) == 460);
static_assert(offsetof(UI_OPER_ci_group_edit_data_s, word524) == 524);

// The root group of a group class (NCMTHDClassId ...); null when the setup has none.
Velkor::PARAM* UI_PARAM_ask_class_root(int classId);
// The groups under `root` that may be the operation's parent, in the host's
// order. Names, descriptions and arrays are SM_alloc memory the caller frees.
void UI_PARAM_get_valid_parents(Velkor::PARAM* root, Velkor::PARAM* operation, int* count, char*** names);
void UI_PARAM_get_valid_parents_pointer(Velkor::PARAM* root, Velkor::PARAM* operation, int* count,
                                        Velkor::PARAM*** objects);
void UI_PARAM_get_tool_description(Velkor::PARAM* tool, char** description);

// Makes the valid parent named in the record the operation's parent of the
// record's type; 0 when done, 1 when no valid parent has that name.
[[nodiscard]] int UI_OPER_group_edit_change_parent(Velkor::PARAM* operation, Velkor::CamBuilder::MillOperationBuilder* builder,
                                     UI_OPER_ci_group_edit_data_s* record);
// Takes a tool from the library as the operation's tool; true when one was taken
// (scripted "library tool", none by default).
bool UI_OPER_library_tool(Velkor::PARAM* operation, UI_OPER_ci_group_edit_data_s* record);
// The "new group" dialog of the record's type: after OK (-2, scripted "new group
// dialog") the new group is the operation's parent; -3 after Cancel.
[[nodiscard]] int UI_OPER_group_edit_new_dialog(UI_PARAM_s* ui, Velkor::CamBuilder::MillOperationBuilder* builder,
                                  UI_OPER_ci_group_edit_data_s* record, bool fromList);
// Opens the group's own dialog by its class name (UIFW_edit_command) on a new
// builder of the group; returns the dialog's answer, -3 for a group without one.
[[nodiscard]] int UI_OPER_edit_from_group_edit(Velkor::PARAM* group, bool fromList);
void UI_CAM_session_refresh_all_ont();

namespace navis {
#ifdef TESSARO_STANDIN
// Stand-in set-up until the next reset: roots, the valid parents under a root
// in the host's order, tool descriptions and the dialog class of a group.
void set_class_root(int classId, Velkor::PARAM* root);
void add_valid_parent(Velkor::PARAM* root, Velkor::PARAM* group);
void set_tool_description(Velkor::PARAM* tool, const char* description);
void set_group_dialog(Velkor::PARAM* group, const char* className);
// The host class of the groups of a parent kind (0 method, 1 geometry, 2 tool,
// 3 reference tool, 4 program).
int group_class_of_kind(int parentType);
#endif
} // namespace navis
