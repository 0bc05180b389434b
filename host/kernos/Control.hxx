// Stand-in controls of the system services, for the host program and tests.
#pragma once

#include <cstddef>
#include <string>

namespace kernos {

// Environment seen by ENV_translate_variable: an override, else the process's.
void set_env(const std::string& name, const std::string& value);
void unset_env(const std::string& name);
void set_debug_flag(const std::string& name, bool on);
// Failure text that ERROR_ask_fail_message answers for a code.
void set_fail_message(int code, const std::string& message);
std::size_t live_pools();
std::size_t live_allocations();

} // namespace kernos
