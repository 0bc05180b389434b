// Listing a parameter object's values in the open listing window: a point
// or vector with its label, and the separators between entries.
#pragma once

namespace Velkor {
class PARAM;
}

void PARAM_dump_point(Velkor::PARAM* param, const char* label, const double point[3]);
void PARAM_dump_vector(Velkor::PARAM* param, const char* label, const double vector[3]);
// A separator line: kind 0 a blank line, kind 1 a rule.
void BASE_LISTWIN_separator(int kind);
