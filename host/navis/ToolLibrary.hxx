// The tool library as the tool dialogs reach it: exporting a tool (with its
// holder and tracking points) into the library, choosing a cutter material,
// and retrieving and exporting holders. Each is a modal interaction of the
// host: OK (-2) goes through, Cancel (-3) cancels.
#pragma once

#include <string>
#include <vector>

#include "kernos/OM.hxx"

struct UI_PARAM_s;

namespace Velkor {
class CUTTER;
}

// Exports the tool: 0 exported, 2 cancelled, 3 the target class is not
// valid, 1 for nothing to do; `status` gets the results for the cutter, its
// holder and its tracking points (0 exported, 1 unchanged, 2 not specified
// or not supported, other values failures). An exported cutter gets its
// library reference (its string parameter 1067).
[[nodiscard]] int UI_CUTTER_export_cutter(Velkor::CUTTER* tool, int status[3]);
// The user chooses a cutter material from the library: the material's tag,
// 0 when nothing was chosen ("cutter material": -2 the first, N the Nth).
Velkor::OM::tag_t UI_CAMMAT_cutter_lib();
void UI_HOLDER_retrieve_holder(Velkor::CUTTER* tool);
// 0 exported, 1 unchanged, any other value cancelled ("holder export").
[[nodiscard]] int UI_HOLDER_export_holder(Velkor::CUTTER* tool);

// The legacy parameter UI object of a tool dialog takes its tool preview away.
void UI_CUTTER_undisplay_preview(UI_PARAM_s* ui);

namespace navis {
#ifdef TESSARO_STANDIN
// Stand-in, until the next reset: what the next exports answer (by default
// 0 with every result 0), and the materials of the library (HSS, CARBIDE).
void script_tool_export(int code, int cutter, int holder, int trackpoints);
void set_cutter_materials(std::vector<std::string> names);
#endif
} // namespace navis
