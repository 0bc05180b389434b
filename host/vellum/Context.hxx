// Points between the coordinates of the graphics window and those of the work part.
#pragma once

// Converts a point from one context's coordinates into another's (3 the
// graphics window's, 4 the work part's); `out` may be `point`.
void CONTEXT_adjust_point(int from, const double point[3], int to, double out[3]);
// Converts a direction the same way; `out` may be `direction`.
void CONTEXT_adjust_direction(int from, const double direction[3], int to, double out[3]);
