// Saving the view state of a parameter object as a layout of the work part,
// and the host's rules for the names of its objects.
#pragma once

#include "machina/Param.hxx"

// Saves the current view layout, with the layer settings when `layers` is
// set, under `name` in the work part: a new layout, or the user layout of
// that name replaced. Non-zero when saved; 0 when the host could not save
// (a system-defined layout of that name; scripted "view state" 0).
int PARAM_save_view_state(Velkor::PARAM* param, const char* name, bool layers);

// The name rules of objects of a class: 0 valid; 1 empty; 2 a reserved name
// (NONE, CURRENT, any case); 3 a character other than letters, digits,
// periods, underscores and dashes; 4 with `firstCharacterRule` 1, a first
// character that is no letter or digit; 5 longer than the class allows (30
// characters for layouts). It may shorten `name` in place; the stand-in
// leaves it. A scripted "name validate" answer is returned instead.
int CAM_name_validate(int classId, char* name, int firstCharacterRule);

namespace machina {
// The longest layout name.
constexpr int LayoutNameLimit = 30;
} // namespace machina
