/*
 * Logs a request for a labelled point marker, coordinates as given.
 */
#include "lathedlg/PointDisplay.hxx"

#include "standin/Standin.hxx"

void TOPR__display_point(bool temporary, int kind, double axial, double radial, double angle, const char* label)
{
    standin::record("TOPR__display_point", standin::args(temporary, kind, axial, radial, angle, label));
}
