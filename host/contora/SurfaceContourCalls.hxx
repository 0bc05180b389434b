// What the surface-contour dialog asks of the host around its drive-method
// change, its drive path, its cleanup analysis, its access vector and its
// generation: the operation's legacy calls (SCOPR_*), the drive method's
// drive path, the tool-path file box, the host's vector dialog, temporary
// display, and the builder's calls after a drive-method dialog. Each logs
// itself; a call that `script_error` names raises once (contora/DriveMethod.hxx).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "kernos/OM.hxx"

struct CMEM_pool_s;
struct TAXPS_s;

namespace Velkor {
class DPM;
class JAX_BUILDER;
class PARAM;
class SCOPR;
namespace CamBuilder {
class DmAmBuilder;
class SurfaceContourBuilder;
} // namespace CamBuilder
} // namespace Velkor

// The streamline change: the operation's method (0) and its new drive method of `code`.
void SCOPR_set_method(Velkor::SCOPR* operation, int method);
void SCOPR_change_dpm(Velkor::SCOPR* operation, int code);
// The drive method told whether the operation is of the fixed-axis subtype 210.
void DPM_set_fixed_axis_subtype(Velkor::DPM* driveMethod, bool fixed);
// The operation loads its geometry into `pool`: 1 when loaded, -1 without drive geometry.
[[nodiscard]] int SCOPR_load_geometry(Velkor::SCOPR* operation, CMEM_pool_s* pool);
// The operation's update after a drive-method dialog (`kind` 2) and after the streamline dialog.
void SCOPR_update(Velkor::SCOPR* operation, int kind);
void SCOPR_post_streamline(Velkor::SCOPR* operation);
// Whether geometry of `type` (3000 the part) is loaded; the part list and its new time stamp.
bool SCOPR_ask_geom_is_loaded(Velkor::SCOPR* operation, int type);
void* SCOPR_ask_part_ptr(Velkor::SCOPR* operation);
void CAMGEOM_new_list_time_stamp(void* list);
// Whether the operation's blank stock applies (the "Containment" blank items).
bool SCOPR__isBsfActive(Velkor::SCOPR* operation);
// The cleanup analysis: the tool-axis parameters' preparation, the cleanup
// points, and their saving.
void TAXPS_prepare_cleanup(TAXPS_s* toolAxis);
void SCOPR__create_scpts(Velkor::SCOPR* operation);
void SCOPR_save_cleanup(Velkor::SCOPR* operation);

// The drive path: a multi-blade drive method's blade pattern (1 computed);
// another drive method's drive path (1 computed, -1 no drive geometry) and
// whether it has one (its display: pathcalc/InterpolationDisplay.hxx).
// `message` shows the progress.
[[nodiscard]] int SCOPR_compute_blade_pattern(Velkor::SCOPR* operation, void (*message)(const char*));
void SCOPR__displayBladePattern(Velkor::SCOPR* operation);
[[nodiscard]] int DPM_compute_drive_path(Velkor::DPM* driveMethod, void (*message)(const char*));
bool DPM_has_drive_path(Velkor::DPM* driveMethod);
bool PMRP_ask_pmrp_debug_status();
bool CHAIN_ask_chain_debug_status();
bool MF_ask_debug_status();

// The surface-contour operation's generator (0 when it generated).
[[nodiscard]] int UI_SCOP__generate_tool_path(void* uiObject);

// The host's file box for an existing tool-path file: true and the name
// when the user chose one; `CLSF_close` closes what the box opened.
[[nodiscard]] bool UI_CLSF_open_existing(char* fileName, int size);
void CLSF_close();

// The host's vector dialog on the direction `start`: true and a new
// direction when the user accepted.
[[nodiscard]] bool UI_CAM_get_smart_vector(Velkor::OM::tag_t start, Velkor::OM::tag_t* direction);
// Temporary display: the current view, a cone head along `vector` at `origin`.
void* DSS_TEMP_get_view_spec_from_arg(int argument, int kind);
void DSS_TEMP_display_simple_conehead(void* view, const double origin[3], const double vector[3], int size);

namespace Velkor::CamBuilder {
// The builder's calls after a drive-method dialog and after its drive path showed.
void PostDriveMethodDialog(SurfaceContourBuilder* builder);
void PostDriveDisplay(SurfaceContourBuilder* builder);
// The access vector and its method (0 +ZM, 1 -ZM, 2 specify).
void GetAccessVector(SurfaceContourBuilder* builder, double vector[3]);
void SetAccessVector(SurfaceContourBuilder* builder, const double vector[3]);
void SetAccessVectorMethod(SurfaceContourBuilder* builder, int method);
} // namespace Velkor::CamBuilder

namespace contora {
#ifdef TESSARO_STANDIN
// Stand-in: what the file box answers (none: the user cancels it); what the
// vector dialog returns (none: the direction it started from); what the
// drive-path computation and the geometry load answer (1 by default);
// whether blank stock applies and the part geometry is loaded.
void set_tool_path_file(std::optional<std::string> file);
void set_user_vector(std::optional<std::array<double, 3>> vector);
void set_drive_path_result(int result);
void set_geometry_load_result(int result);
void set_blank_stock_active(bool active);
void set_part_geometry_loaded(bool loaded);
#endif
} // namespace contora
