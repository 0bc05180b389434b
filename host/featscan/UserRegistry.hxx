// The user's registry: string values under keys, kept for the user across
// dialogs and sessions.
#pragma once

#include <optional>
#include <string>

// Raises a code scripted for "REG_store_string".
void REG_store_string(const char* key, const char* valueName, const char* text);
// Reads a value into `text` (host memory, SM_free; whatever its length), or
// the default when there is none; answers 0 when it read a value.
[[nodiscard]] int REG_ask_string(const char* key, const char* valueName, char** text, const char* defaultText);

namespace featscan {
#ifdef TESSARO_STANDIN
// Stand-in: a value as stored, none when missing; and one to start with.
std::optional<std::string> registry_value(const std::string& key, const std::string& valueName);
void set_registry_value(const std::string& key, const std::string& valueName, const std::string& text);
#endif
} // namespace featscan
