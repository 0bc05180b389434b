// The host's string services: case conversion and bounded formatting.
#pragma once

#include <cstddef>

// An upper-case copy of `text` (letters a to z; other bytes as they are), in
// memory of SM_alloc the caller frees; null for null.
char* VQ_STRING_upper_case(const char* text);
// Removes the blanks (spaces and tabs) before the first other character, in place.
void VQ_STRING_remove_lead_blanks(char* text);
// Removes the blanks after the last other character, in place.
void VQ_STRING_remove_end_blanks(char* text);
// The number a text begins with, after leading blanks (0 when none).
int TEXT_atoi(const char* text);
// Whether two texts are equal, byte for byte (null equals only null).
bool TEXT_is_equal(const char* first, const char* second);
// snprintf into a caller's buffer: at most `size` bytes, always terminated;
// answers the length the whole text would have.
int STR_snprintf(char* buffer, std::size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
