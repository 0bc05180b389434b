/*
 * Stores one work coordinate system and answers queries for the whole of it or for its Z axis.
 * WCS_ask_z_axis reads through ask_wcs, which does not log, so a query leaves a single log entry.
 * A reset brings back the absolute system.
 */
#include "numera/WorkCsys.hxx"

#include <array>

#include "standin/Standin.hxx"

namespace {

struct WorkCsys {
    std::array<double, 3> origin{};
    std::array<double, 9> axes{1, 0, 0, 0, 1, 0, 0, 0, 1};
};

WorkCsys& workCsys()
{
    static WorkCsys csys;
    return csys;
}

const int workCsysResetHook = [] {
    standin::on_reset([] { workCsys() = WorkCsys{}; });
    return 0;
}();

} // namespace

void WCS_ask_z_axis(double axis[3])
{
    double origin[3];
    double axes[9];
    numera::ask_wcs(origin, axes);
    // The axes are rows, so elements 6 to 8 are the third row, Z; by default this gives (0, 0, 1).
    for (int i = 0; i < 3; ++i)
        axis[i] = axes[6 + i];
    standin::record("WCS_ask_z_axis", {}, standin::args(axis[0], axis[1], axis[2]));
}

namespace numera {
void set_wcs(const double origin[3], const double axes[9])
{
    // The axes are stored as given: neither unit length nor right angles are enforced here.
    for (std::size_t i = 0; i < 3; ++i)
        workCsys().origin[i] = origin[i];
    for (std::size_t i = 0; i < 9; ++i)
        workCsys().axes[i] = axes[i];
}

void ask_wcs(double origin[3], double axes[9])
{
    for (std::size_t i = 0; i < 3; ++i)
        origin[i] = workCsys().origin[i];
    for (std::size_t i = 0; i < 9; ++i)
        axes[i] = workCsys().axes[i];
}
} // namespace numera
