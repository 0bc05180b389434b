// The legacy geometry dialogs of parameter objects: the geometry data record
// of a dialog's geometry block, the action sets the host installs in it for
// its own operation classes, the selection and edit dialogs of boundary,
// note and CAM geometry lists, the point-to-point geometry dialogs, the
// turning blank dialog, selection scopes and the machining-feature navigator.
// Every selection dialog answers from the script: it picks the next scripted
// items and the user's answer is the next modal answer ("geometry
// selection"), OK (-2) by default; only OK keeps what was picked.
#pragma once

#include <string>
#include <vector>

#include "kernos/OM.hxx"

struct RING_header_s;
struct UI_PARAM_s;
struct UI_PARAM_ci_geometry_data_s;

namespace Velkor {
class JAX_BUILDER;
class PARAM;
} // namespace Velkor

// What every action of a geometry row gets; it answers the response of the
// dialog it ran (-2 OK), or for has-geometry and wall-valid non-zero for yes.
using UI_PARAM_geom_action_t = int (*)(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);

constexpr int UI_PARAM_max_geometry_types = 12;

// The geometry data record of a geometry block, zero-filled by its maker.
struct UI_PARAM_ci_geometry_data_s {
    int mode; // 0 edit, 1 select, 2 display
    int currentRow;
    UI_PARAM_s* ui;
    int autoWalls;
    bool turningBoundaryGroup;
    UI_PARAM_geom_action_t selectAction;
    UI_PARAM_geom_action_t reselectAction;
    UI_PARAM_geom_action_t editAction;
    UI_PARAM_geom_action_t displayAction;
    UI_PARAM_geom_action_t hasGeometryAction;
    UI_PARAM_geom_action_t wallValidAction;
    const char** labels;
    int count;
    int types[UI_PARAM_max_geometry_types];
    RING_header_s** lists;
    int colours[UI_PARAM_max_geometry_types];
    const char* names[UI_PARAM_max_geometry_types];
    const char** icons;
    bool planarMilling;
    Velkor::JAX_BUILDER* parentBuilder;
};

// The host's action sets of its own operation classes.
int UI_PMOP_act_on_select(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
#ifdef TESSARO_STANDIN
int UI_PMOP_act_on_edit(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
int UI_PMOP_act_on_reselect(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
#endif
int UI_PMOP_act_on_display(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
int UI_PMOP_act_on_has_geom(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
#ifdef TESSARO_STANDIN
int UI_PMOP_is_wall_valid(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
#endif
int UI_PMCV__act_on_edit(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
int UI_PMCV__act_on_reselect(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
int UI_PMFC__act_on_select(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
int UI_PMFC__act_on_edit(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
int UI_PMFC__act_on_reselect(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
int UI_PMFC__act_on_display(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
int UI_PMFC__act_on_has_geom(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
int UI_PMFC__is_wall_valid(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
int UI_PMVL__act_on_select(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
int UI_PMVL__act_on_edit(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
int UI_PMVL__act_on_reselect(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
int UI_PMVL__act_on_display(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
int UI_PMVL__act_on_has_geom(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
int UI_SCOP__act_on_edit(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
int UI_SCOP__act_on_reselect(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
int UI_SCOP__act_on_display(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
int UI_SCOP__act_on_has_geom(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
int UI_SCOP__is_wall_valid(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
int UI_PMPM__act_on_edit(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
int UI_PMPM__act_on_reselect(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
int UI_PMPM__act_on_display(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
int UI_PMPM__act_on_has_geom(UI_PARAM_s* ui, int row, int type, UI_PARAM_ci_geometry_data_s* data);
// Installs the milling operation action set (UI_PMOP_) in the record.
void UI_PMOP__set_geom_end_cb(UI_PARAM_s* ui, UI_PARAM_ci_geometry_data_s* data);

// Selection and edit dialogs of the lists; the boundary, note and CAM
// geometry dialogs store an accepted list in the object themselves.
[[nodiscard]] int UI_PARAM_select_bnd_dialog(UI_PARAM_s* ui, RING_header_s* list, int type, int colour, const char* name, int flag);
[[nodiscard]] int UI_PARAM_edit_bnd_dialog(UI_PARAM_s* ui, RING_header_s* list, int type, int colour, const char* name, int flag);
[[nodiscard]] int UI_PARAM_select_note_geom_dialog(UI_PARAM_s* ui, RING_header_s* list, int type, int colour, const char* name,
                                     int filter, int flag);
[[nodiscard]] int UI_PARAM_edit_note_geom_dialog(UI_PARAM_s* ui, RING_header_s* list, int type, int colour, const char* name,
                                   int filter, int flag);
[[nodiscard]] int UI_PARAM_edit_camgeom_wo_app(UI_PARAM_s* ui, RING_header_s* list, int type);

// What the custom-options geometry editor shows and hands back.
struct UI_GEOM_cust_data_s {
    double tolerances[2];
    int blankDefinition; // 1 geometry, 3 automatic block, 4 part offset
    double blockOffsets[6];
    double partOffset;
};
// Edits the list only; the caller stores it.
[[nodiscard]] int UI_GEOM_edit_with_cust_options(RING_header_s* list, int kind, UI_GEOM_cust_data_s* data, double* valueA,
                                   double* valueB, int mode, const double vector[3], int classMask);
[[nodiscard]] int UI_GEOM_edit_wall_geom(RING_header_s* walls, RING_header_s* part, RING_header_s* cutArea, int mode,
                           UI_GEOM_cust_data_s* data, double valueA, double valueB, const double vector[3], void* reserved);

// Point-to-point geometry of hole making: top and bottom surfaces, holes.
// A surface is selected and edited in the drill surface block
// ("Velkor::CamUI::DrillSurface"), run modally on the surface builder given
// (anything else: on the operation and the type); the answer is the
// dialog's (the "geometry selection" answer, OK by default).
[[nodiscard]] int UI_PARAM_ptpop_surface_select(Velkor::PARAM* param, Velkor::OM::Object* surfaceBuilder, int type, int dataIndex);
[[nodiscard]] int UI_PARAM_ptpop_surface_edit(Velkor::PARAM* param, Velkor::OM::Object* surfaceBuilder, int type, int dataIndex);
void UI_PARAM_ptpop_surface_display(Velkor::OM::tag_t surface, int data);
[[nodiscard]] int UI_PARAM_ptpop_geom_select(Velkor::PARAM* param);
[[nodiscard]] int UI_PARAM_ptpop_geom_edit(Velkor::PARAM* param);
void UI_PARAM_ptpop_geom_display(Velkor::OM::tag_t holes);
void UI_PARAM_ptpop_delete_item(Velkor::PARAM* param, int type);
void UI_PARAM_ptpop_delete_geom(Velkor::PARAM* param);
bool UI_PARAM_ptpop_geom_exists(Velkor::PARAM* param, int type);

// Turning boundaries.
[[nodiscard]] int UI_PARAM_turn_blank_dialog(UI_PARAM_s* ui, int row, UI_PARAM_ci_geometry_data_s* data, RING_header_s* list);
void UI_PARAM_inherit_turn_blank(Velkor::PARAM* param);
bool UI_PARAM__turn_bnd_geom_is_inherited(Velkor::PARAM* param, int type);

// The host boundary dialog: its item list, machining data and defaults.
struct UI_GM_item_s {
    int code;
    char title[132];
};
struct GM_APP_machine_data_s {
    int initialised;
};
struct UI_GM_default_data_s {
    int kind;
    int option;
    // Two settings a caller may change after the defaults; what they select is the host's.
    int settingA = 1;
    int settingB = 0;
};
void GM_APP_init_machine_data(GM_APP_machine_data_s* data);
void GM_APP_init_prev_machine_corner_data(GM_APP_machine_data_s* data);
void UI_GM_init_default_data(int kind, int option, UI_GM_default_data_s* data);
// `reserved`: a last argument the callers pass as none; the stand-in reads nothing of it.
[[nodiscard]] int UI_GM_select_dialog(const UI_GM_item_s* items, int count, int kind, RING_header_s* list, int colour,
                                      GM_APP_machine_data_s* machineData, GM_APP_machine_data_s* cornerData, int mode,
                                      const char* name, UI_GM_default_data_s* defaults, void* reserved);
// Fills the list with the boundaries of `type` that the legacy object's parameter object holds.
void UI_GM_select_bnd_gm_items(UI_PARAM_s* ui, RING_header_s* list, int type);
// The list's first value (the boundary dialog offers item 11 only when it is 1).
int GM_ask_list_first_value(RING_header_s* list);

// Selection scopes.
void SEL_push_default_scope(int scope);
void SEL_pop_default_scope();

// The machining-feature navigator.
struct UI_MFN_s;
UI_MFN_s* UI_CAM_ask_MFN();
void UI_MFN_refresh(UI_MFN_s* navigator);

namespace navis {
#ifdef TESSARO_STANDIN
// Stand-in: what the next geometry selections pick, one set a selection, in order.
void script_picks(std::vector<std::string> names);
// What the host's wall-valid actions answer for the object (false until set).
void set_walls_valid(Velkor::PARAM* param, bool valid);
// The blank definition the next custom-options edit hands back (else the one it got).
void script_blank_definition(int definition);
// Whether turning boundaries of a type count as inherited.
void set_turn_bnd_inherited(Velkor::PARAM* param, int type, bool inherited);
#endif
} // namespace navis
