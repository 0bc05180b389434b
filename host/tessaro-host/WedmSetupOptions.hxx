// The wire-EDM options a scenario sets by name, for the operation's lines
// and the geometry group's alike.
#pragma once

#include <string>

namespace hostprogram {

// Which builder holds an option (0 the operation's or group's own builder,
// 1 its cut parameters, 2 its non-cutting builder), its journalled
// operation and its highest choice.
struct WedmSetupOption {
    const char* name;
    int owner;
    int operation;
    int highest;
};

// The option called `name`, or null.
const WedmSetupOption* wedm_setup_option(const std::string& name);
// Why `name` is no option: the names there are.
std::string wedm_setup_option_unknown(const std::string& name);

} // namespace hostprogram
