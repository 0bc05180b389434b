// The drive display of the curve and surface-area drive processors: the
// tool-axis display data through which an interpolation record reaches the
// drive path's display, the display modes, the processor run that computes
// the drive path and its two drawing steps.
#pragma once

#include <optional>

#include <string>
#include <vector>

#include "kernos/OM.hxx"

struct CMEM_pool_s;
struct TAXDS_intp_s;
struct UI_OPER_message_s;

namespace Velkor {
class DPM;
class SCOPR;
} // namespace Velkor

// The tool-axis data of a drive processor: the interpolation record it
// draws, a display value and the tool-axis type.
struct TAXDS_data_s {
    TAXDS_intp_s* interpolation;
    int displayValue;
    int type;
};

// The tool-axis data of a curve drive (20) and of a surface-area drive (30,
// 35); null without a drive or when set up to hold none.
TAXDS_data_s* DPMCV_ask_taxds(Velkor::DPM* drive);
TAXDS_data_s* DPMSA_ask_taxds(Velkor::DPM* drive);
// Switches the drive path display: 0 off; 2, 3 a curve drive's; 3, 4 a surface-area drive's.
void DPMCV_set_drive_display(Velkor::DPM* drive, int mode);
void DPMSA_set_drive_display(Velkor::DPM* drive, int mode);

using DPM_message_fn = void (*)(int flag, const UI_OPER_message_s* messages);
// Computes the drive path, telling the user through `messages`; 1 when done.
[[nodiscard]] int DPM_generate_drive(Velkor::DPM* drive, DPM_message_fn messages);
// The two drawing steps after a drive path was computed: the path, then the tool axes.
void DPM_display_drive_path(Velkor::DPM* drive);
void DPM_display_tool_axes(Velkor::DPM* drive);
// Hands a memory pool to the operation for the drive processor's work.
void SCOPR_set_work_pool(Velkor::SCOPR* operation, CMEM_pool_s* pool);

// Temporary cone heads in the graphics window, one at `position` along `axis`.
void DSS_TEMP_display_coneheads(int label, int colour, int count, int style, double length, double scale,
                                double radius, int context, int flag, const double position[3], const double axis[3],
                                bool filled);
// The work view (its tag).
Velkor::OM::tag_t DSS_VIEW_ask_work_view();
// Lets go of the geometry a surface-contour operation loaded for a dialog that was cancelled.
void SCOPR__unload_Geometry_OnCancel(Velkor::SCOPR* operation);
// The same step as the interpolated tool-axis dialog asks it.
void SCOPR_unload_Geometry_OnCancel(Velkor::SCOPR* operation);

namespace pathcalc {
// The work view's tag.
constexpr Velkor::OM::tag_t WorkViewTag = 0x7e000001u;
#ifdef TESSARO_STANDIN
// Stand-in: the next drive processor run raises host error `code` (0: none).
void script_drive_display_error(int code);
// What the next processor run answers (1 by default).
void script_drive_generated(int answer);
// The drive display mode and the tool-axis display data of a drive now.
int drive_display_mode(Velkor::DPM* drive);
const TAXDS_data_s* tool_axis_display(Velkor::DPM* drive);
// Stand-in set-up until the next reset: the drive's tool-axis type, or
// (nullopt) that it holds no tool-axis data.
void set_tool_axis_data(Velkor::DPM* drive, std::optional<int> type);
#endif
} // namespace pathcalc
