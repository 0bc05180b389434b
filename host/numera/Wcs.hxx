// The work coordinate system of the work part: its origin and its axes.
#pragma once

// The origin, and the X, Y and Z axes as the rows of `matrix`.
void WCS_ask_csys(double origin[3], double matrix[9]);

namespace numera {
// Stand-in: the work coordinate system until the next reset (else the absolute one).
void set_wcs(const double origin[3], const double matrix[9]);
} // namespace numera
