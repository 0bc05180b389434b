// Host system services: translation, environment, debug flags, file names.
#pragma once

const char* nat110(const char* text);
// `text` (the host's own UTF-8) in the locale's encoding, in memory the caller
// frees with SM_free; null without a text.
char* TEXT_to_locale(const char* text);
// The value of a host environment variable, or null when it is not set.
const char* ENV_translate_variable(const char* name);
bool RDEBUG_ask_flag(const char* name);
// Appends the host's path delimiter unless the path ends with one; false when
// the buffer of `size` bytes has no room.
[[nodiscard]] bool CFI_append_delimiter(char* path, int size);
