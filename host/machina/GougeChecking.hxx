// Gouge checking of operations and program groups: the groups that hold
// operations, the markers earlier checks left, the checker that pauses or
// stops at a limit, the gouge dialog it calls, and the status report.
#pragma once

#include <vector>

#include "kernos/OM.hxx"
#include "machina/Param.hxx"

struct RING_list_s;

namespace Velkor {

// A group of operations and further groups.
class NCGRP : public PARAM {
public:
    const std::vector<OM::tag_t>& AskMembers() const { return m_members; }
#ifdef TESSARO_STANDIN
    // Stand-in: adds an operation or group to the group's members.
    void AddMember(PARAM* member);
#endif

protected:
    NCGRP(int memoryType, void* owner) : PARAM(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    std::vector<OM::tag_t> m_members;
};

} // namespace Velkor

// The host's gouge dialog, called by the checker at each gouge it finds;
// answers 1 when the user stops checking.
using TP_GOUGE_dialog_cb = int (*)(Velkor::OM::tag_t operation, int gouges);
[[nodiscard]] int UI_SETUP__tp_gouge_dialog(Velkor::OM::tag_t operation, int gouges);

// Whether the object's path has no gouge check of its own yet.
bool TP_GOUGE_has_not_been_checked(Velkor::OM::tag_t object);
// Whether the operation's path may be checked (false for an old contact-contour path).
bool TP_GOUGE_can_check_operation(Velkor::OM::tag_t operation);
void TP_GOUGE_remove_gouged_markers(Velkor::OM::tag_t operation);
// The host display call that takes an operation's parameter.
void v6062(Velkor::OM::tag_t operation, int parameter);
// Checks the objects, pausing at the first gouge or stopping at `limit`
// gouges; answers 1 when the user aborted.
int TP_GOUGE_tool_path_gouge_checking_limit(const Velkor::OM::tag_t* objects, int count, bool checkHolder,
                                            bool pause, bool stopAtLimit, int limit, int flag,
                                            TP_GOUGE_dialog_cb callback);
// Reports the gouge status of the listed objects.
void UI_SETUP_output_gouge_status(RING_list_s* objects);

namespace machina {
#ifdef TESSARO_STANDIN
// Stand-in: objects already checked; operations whose paths may not be
// checked; the failure code the next checks raise in each phase (0: none;
// 1 preparing the operations, 2 checking them); whether the user aborts the
// checks (the limited checker answers 1, "CAM.CAMSetup" 30 answers 1).
void set_gouge_checked(Velkor::OM::tag_t object, bool checked);
void set_gouge_check_refused(Velkor::OM::tag_t operation, bool refused);
void script_gouge_failure(int phase, int code);
void script_gouge_check_abort(bool abort);
// How many gouges the checks find in each operation (none by default).
void set_operation_gouges(Velkor::OM::tag_t operation, int gouges);
#endif
} // namespace machina
