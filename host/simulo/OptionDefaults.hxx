// Customer defaults and preferences of the simulation options that the
// options dialog's Reset refills the options record from.
#pragma once

#include <string>

bool CCD_ask_isv_activate_proc_display();
bool CCD_ask_isv_activate_proc_collision();
bool CCD_ask_isv_stop_on_collision();
int CCD_ask_isv_activate_proc_ipw();
int CCD_ask_vis_ipw_resolution();
int CP_ask_vsz_animation_accuracy();
int CP_ask_vsz_ipw_color();
int CP_ask_vsz_ipw_translucency();
bool CCD_ask_vis_ipw_save_as_comp();
bool CCD_ask_vis_ipw_stop_on_rapid();
double CCD_ask_isv_gouge_tolerance();
bool CCD_ask_isv_stop_on_limit_violation();
bool CCD_ask_isv_cache_nc_program();
bool CCD_ask_vis_use_holder();
double CCD_ask_isv_collision_clearance();

namespace simulo {
#ifdef TESSARO_STANDIN
// Stand-in: what the customer default or preference of that name answers
// until the next reset (integers and flags as numbers).
void set_option_default(const std::string& name, double value);
#endif
} // namespace simulo
