/*
 * Answers option queries from a map of overrides keyed by the query's own name, falling back to
 * the default written in the query itself. The setter fills the map and a reset empties it. Every
 * query goes through one template that looks up the name, converts the stored number and records
 * the answer it gives.
 */
#include "simulo/OptionDefaults.hxx"

#include <map>

#include "standin/Standin.hxx"

namespace {

std::map<std::string, double>& option_defaults()
{
    static std::map<std::string, double> values;
    return values;
}

// The constant exists for its initialiser's side effect, which registers the callback that empties
// the map.
const int optionDefaultsReset = [] {
    standin::on_reset([] { option_defaults().clear(); });
    return 0;
}();

// T is deduced from the fallback, so the literal's type matters: with 0.0 a stored 0.05 stays
// 0.05, while an int fallback would cut it to 0. For bool, a nonzero number becomes true.
template <class T>
T option_default(const char* name, T otherwise)
{
    const auto found = option_defaults().find(name);
    const T value = found == option_defaults().end() ? otherwise : static_cast<T>(found->second);
    standin::record(name, "", standin::arg_text(value));
    return value;
}

} // namespace

bool CCD_ask_isv_activate_proc_display() { return option_default("CCD_ask_isv_activate_proc_display", true); }
bool CCD_ask_isv_activate_proc_collision() { return option_default("CCD_ask_isv_activate_proc_collision", false); }
bool CCD_ask_isv_stop_on_collision() { return option_default("CCD_ask_isv_stop_on_collision", false); }
int CCD_ask_isv_activate_proc_ipw() { return option_default("CCD_ask_isv_activate_proc_ipw", 0); }
int CCD_ask_vis_ipw_resolution() { return option_default("CCD_ask_vis_ipw_resolution", 1); }
int CP_ask_vsz_animation_accuracy() { return option_default("CP_ask_vsz_animation_accuracy", 0); }
int CP_ask_vsz_ipw_color() { return option_default("CP_ask_vsz_ipw_color", 6); }
int CP_ask_vsz_ipw_translucency() { return option_default("CP_ask_vsz_ipw_translucency", 0); }
bool CCD_ask_vis_ipw_save_as_comp() { return option_default("CCD_ask_vis_ipw_save_as_comp", false); }
bool CCD_ask_vis_ipw_stop_on_rapid() { return option_default("CCD_ask_vis_ipw_stop_on_rapid", false); }
double CCD_ask_isv_gouge_tolerance() { return option_default("CCD_ask_isv_gouge_tolerance", 0.0); }
bool CCD_ask_isv_stop_on_limit_violation() { return option_default("CCD_ask_isv_stop_on_limit_violation", false); }
bool CCD_ask_isv_cache_nc_program() { return option_default("CCD_ask_isv_cache_nc_program", false); }
bool CCD_ask_vis_use_holder() { return option_default("CCD_ask_vis_use_holder", false); }
double CCD_ask_isv_collision_clearance() { return option_default("CCD_ask_isv_collision_clearance", 0.0); }

namespace simulo {

// The name must equal a query's string exactly, or the entry is stored without any query reading
// it.
void set_option_default(const std::string& name, double value) { option_defaults()[name] = value; }

} // namespace simulo
