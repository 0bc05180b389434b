// Arrays of fixed-width text lines for the kinematics editors' messages.
#pragma once

// `count` lines of `width` bytes each, zeroed, in one block of host memory
// with the line pointers first; the caller frees it with SM_free. Null for
// a count or width below 1.
char** SV_KIM_alloc_string_array(int count, int width);
