// The attribute functions of the machine driver's user items: one attribute
// is written NAME=VALUE and ends with ">"; a list value is its elements
// separated by commas. Each function reads up to the ">" or the end of the text
// and answers 0 when it could read what is asked, else 1.
#pragma once

// Takes trailing blanks, tabs and line ends off the text, in place.
void UI_SIMD_recheck_attribute(char* text);
// Whether the attribute is the one named `name`.
bool UI_SIMD_is_attribute_valid(const char* attribute, const char* name);
// The value, at most 132 characters (value holds 133).
[[nodiscard]] int UI_SIMD_get_att_value(const char* attribute, char* value);
[[nodiscard]] int UI_SIMD_get_att_int_value(const char* attribute, int* value);
[[nodiscard]] int UI_SIMD_get_att_bool_value(const char* attribute, bool* value);
[[nodiscard]] int UI_SIMD_get_att_list_length(const char* attribute, int* length);
// The length of the longest element.
[[nodiscard]] int UI_SIMD_get_att_list_element_max_size(const char* attribute, int* size);
// Each element into its buffer of elements[i], which holds the longest element.
[[nodiscard]] int UI_SIMD_get_att_list(const char* attribute, char** elements);
