// Names with environment variables in them.
#pragma once

// Writes `name` with every "$VAR" and "${VAR}" replaced by the variable's
// value into `out` of `size` bytes; false, with `out` empty, when a variable
// is not set, a brace is not closed or the result does not fit.
[[nodiscard]] bool ENV_expand_name(const char* name, char* out, int size);
