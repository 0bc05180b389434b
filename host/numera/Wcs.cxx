/*
 * Stores one work coordinate system, an origin and a matrix, and hands out copies of it. set_wcs
 * overwrites it, WCS_ask_csys logs the call and reads it, and a reset returns it to the absolute
 * system.
 */
#include "numera/Wcs.hxx"

#include "standin/Standin.hxx"

namespace {

struct WorkCsys {
    double origin[3] = {0.0, 0.0, 0.0};
    // The identity: row 0 is the X axis, row 1 is Y and row 2 is Z.
    double matrix[9] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
};

WorkCsys& workCsys()
{
    static WorkCsys csys;
    return csys;
}

const bool wcsResetHook = [] {
    standin::on_reset([] { workCsys() = WorkCsys{}; });
    return true;
}();

} // namespace

void WCS_ask_csys(double origin[3], double matrix[9])
{
    standin::record("WCS_ask_csys");
    for (int i = 0; i < 3; ++i)
        origin[i] = workCsys().origin[i];
    for (int i = 0; i < 9; ++i)
        matrix[i] = workCsys().matrix[i];
}

namespace numera {

void set_wcs(const double origin[3], const double matrix[9])
{
    for (int i = 0; i < 3; ++i)
        workCsys().origin[i] = origin[i];
    for (int i = 0; i < 9; ++i)
        workCsys().matrix[i] = matrix[i];
}

} // namespace numera
