// What the drive geometry and projection vector of a surface-contour
// operation ask of the operation's processor (its drive-method object): the
// drive geometry it holds and draws, the user exit's projection vector (its
// tool-axis data: pathcalc/InterpolationDisplay.hxx); of the operation:
// whether its tool axis is fixed; and
// the host's own drive geometry dialogs on the operation's UI object.
#pragma once

#include <optional>
#include <string>

#include "contora/DriveMethod.hxx"

struct UI_PARAM_s;

namespace Velkor {
class PARAM;
class SCOPR;

// The processor of the user-defined drive method (code 90), which runs the user exit.
class DPMUD : public DPM {
protected:
    DPMUD(int memoryType, void* owner) : DPM(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
};
extern int DPMUDClassId;

} // namespace Velkor

// Whether the processor holds drive geometry.
bool DPM_ask_has_drive_geometry(Velkor::DPM* processor);
// Draws the processor's drive geometry.
void DPM_display_drive_geometry(Velkor::DPM* processor);

bool SCOPR_is_fixed_taxis(Velkor::SCOPR* operation);

// The user exit's projection vector of the operation; raises host error
// 1350001 when the user exit's environment variable is not defined.
void DPMUD_user_exit_proj_vec(Velkor::DPMUD* processor, Velkor::SCOPR* operation);
// The user exit's parameter entry for the operation; fails as the projection vector does.
void DPMUD_user_exit_parms(Velkor::DPMUD* processor, Velkor::SCOPR* operation);
// The name of the user exit's environment variable, without the host's prefix.
const char* DPMUD_ask_env_var_name(Velkor::DPMUD* processor);
// The full name of a user exit's environment variable (the host's prefix,
// then `name`) in `out` of `size` bytes, cut to fit.
void CAM_EXIT_create_prefix_env_var(const char* name, char* out, int size);

// The host's own drive geometry dialogs: edit the drive geometry the
// operation holds, or select it anew. Each answers -2 (OK) by default, from
// the script otherwise; after OK the operation's processor holds drive geometry.
int ui_scop__edit_drive_geom(UI_PARAM_s* ui);
int ui_scop__reselect_drive_geom(UI_PARAM_s* ui);
// Draws the cut direction and material side vectors of the drive surfaces.
void UI_SCOP__cutdir_mside_vectors(UI_PARAM_s* ui);
// The operation takes up its projection vector again.
void UI_SCOP__update_proj_vec(UI_PARAM_s* ui);

namespace contora {
#ifdef TESSARO_STANDIN
// Stand-in set-up until the next reset.
void set_drive_geometry(Velkor::DPM* processor, bool holds);
// The operation's tool axis is fixed unless set otherwise.
void set_fixed_tool_axis(Velkor::PARAM* operation, bool fixed);
void set_user_exit_variable(Velkor::DPM* processor, const std::string& name);
// The next user exit (projection vector or parameter entry) raises host error `code`.
void script_user_exit_error(int code);
#endif
} // namespace contora
