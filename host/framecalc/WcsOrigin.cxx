/*
 * Answers the work coordinate system's origin from numera, dropping the axes that come with it.
 */
#include "framecalc/WcsOrigin.hxx"

#include "numera/WorkCsys.hxx"
#include "standin/Standin.hxx"

void WCS_ask_origin(double origin[3])
{
    double axes[9];
    numera::ask_wcs(origin, axes);
    standin::record("WCS_ask_origin", {}, standin::args(origin[0], origin[1], origin[2]));
}
