// Texts formatted by the host into memory of SM_alloc, which the caller frees with SM_free.
#pragma once

#include <cstdarg>
#include <cstddef>

// printf-style formatting.
char* SM_sprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same in the user's locale (the stand-in's locale writes numbers as printf does).
char* NLM_format_string(const char* format, ...) __attribute__((format(printf, 1, 2)));
// vsnprintf into a caller's buffer: at most `size` bytes, always terminated.
int STR_vsnprintf(char* buffer, std::size_t size, const char* format, std::va_list arguments)
    __attribute__((format(printf, 3, 0)));
// The format with each %U replaced by a host string (the stand-in's host
// strings are UTF-8 text) and %% by %, in memory of SM_alloc.
char* TEXT_format_host_string(const char* format, const char* text);
