// The work coordinate system of the work part.
#pragma once

// Its Z axis. (Its origin and orientation: framecalc/WcsOrigin.hxx, framecalc/Csys.hxx.)
void WCS_ask_z_axis(double axis[3]);

namespace numera {
#ifdef TESSARO_STANDIN
// Stand-in: the work coordinate system until the next reset (absolute by default).
void set_wcs(const double origin[3], const double axes[9]);
// Its origin in absolute coordinates and its X, Y and Z axes as the rows of
// `axes`, for the host's own calls (not logged).
void ask_wcs(double origin[3], double axes[9]);
#endif
} // namespace numera
