// What the host answers of a planar milling parameter object, and the legacy
// item dialogs of planar operations that the operation dialogs run.
#pragma once

#include <string>

#include "machina/CutLevelData.hxx"

namespace Velkor {
class PARAM;
}
struct UI_PARAM_s;
struct CMEM_pool_s;

// By the object's class: planar (PMOP_pm), Z-level (PMOP_zl), variable-axis
// Z-level (PMOP_vazl), face milling (PMOP_fc); plunge milling is asked with
// PMOP_is_plunge_milling (machina/CutLevelData.hxx).
bool PMOP_is_planar_milling(Velkor::PARAM* pmop);
bool PMOP_is_zlevel_milling(Velkor::PARAM* pmop);
bool PMOP_is_vazl_milling(Velkor::PARAM* pmop);
bool PMOP_is_face_milling(Velkor::PARAM* pmop);
// Answered from the stand-in's settings (false until set).
bool PMOP_is_using_fbm(Velkor::PARAM* pmop);
bool PMOP_has_bnd_geometry(Velkor::PARAM* pmop);
bool PMOP_is_using_ref_tool(Velkor::PARAM* pmop);
bool PMOPAllowMaxTravDistBtwRoughRegions(Velkor::PARAM* pmop);
// The two queries behind the sensitivity of the cut-level button.
bool PMOP_can_edit_cut_levels(Velkor::PARAM* pmop);
bool PMOP_has_cut_levels(Velkor::PARAM* pmop);
// The diameter of the object's tool; false when it has no tool or the tool no diameter.
bool PMOP_ask_tool_diameter(Velkor::PARAM* pmop, double* diameter);
void PMOP_notify_geom_change_of_type(Velkor::PARAM* pmop, int type);
void PMOP_write_all_bndml_geom(Velkor::PARAM* pmop);
void PMOP_set_feature_changed(Velkor::PARAM* pmop);

// Whether tool shank and neck clearances are offered.
bool CAM_env_shank_neck_clearance();

// Legacy item dialogs; each returns the dialog's answer (-2 OK).
UI_PARAM_s* UI_PMOP_create(CMEM_pool_s* pool, Velkor::PARAM* pmop);
[[nodiscard]] int UI_PMOP__avoidance_dialog(UI_PARAM_s* ui);
[[nodiscard]] int UI_PMOP__control_points_main(Velkor::PARAM* pmop, int first, int second);
[[nodiscard]] int UI_PMOP__edit_bnd_part_geom(Velkor::PARAM* pmop);
[[nodiscard]] int UI_PMOP__reselect_bnd_part_geom(Velkor::PARAM* pmop);
[[nodiscard]] int UI_PMOP_display_bnd_geom(UI_PARAM_s* ui);
[[nodiscard]] int UI_PMOP_engage_retract_dialog(UI_PARAM_s* ui);
void UI_PMOP_post_change_tool_axis(Velkor::PARAM* pmop, void* unused, int flag);

namespace machina {
#ifdef TESSARO_STANDIN
// Stand-in settings until the next reset: the answer of one of the queries
// above by its name ("PMOP_has_bnd_geometry", "CAM_env_shank_neck_clearance", ...)
// and the diameter of the objects' tool (none: negative).
void set_planar_answer(const std::string& query, bool answer);
void set_tool_diameter(double diameter);
#endif
} // namespace machina

// The state of the object's tool path (2: none to report on).
int PMOP_ask_path_state(Velkor::PARAM* pmop);

namespace Velkor::Cam {
// The shortest tool length as a line of text: "LABEL: LENGTH".
void CAM_RoundMinToolLength(double length, const char* label, std::string* text);
} // namespace Velkor::Cam

namespace machina {
#ifdef TESSARO_STANDIN
void set_path_state(int state);
#endif
} // namespace machina
