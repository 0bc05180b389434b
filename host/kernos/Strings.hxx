// The host's string services: case conversion and bounded formatting.
#pragma once

#include <cstddef>

// An upper-case copy of `text` (letters a to z; other bytes as they are), in
// memory of SM_alloc the caller frees; null for null.
char* VQ_STRING_upper_case(const char* text);
// snprintf into a caller's buffer: at most `size` bytes, always terminated;
// answers the length the whole text would have.
int STR_snprintf(char* buffer, std::size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
