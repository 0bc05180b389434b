/*
 * Keeps one shared pair of modelling tolerances, a distance and an angle. The ask functions log
 * and return the current values, set_modelling_tolerances replaces both, and the reset hook brings
 * back the defaults.
 */
#include "numera/Toler.hxx"

#include "standin/Standin.hxx"

namespace {

struct ModellingTolerances {
    double distance = 0.01;
    double angle = 0.5;
};

ModellingTolerances& modellingTolerances()
{
    // Built on first use, so code running during static initialisation elsewhere still finds the
    // defaults in place.
    static ModellingTolerances tolerances;
    return tolerances;
}

const int ModellingTolerancesResetHook = [] {
    standin::on_reset([] { modellingTolerances() = ModellingTolerances{}; });
    return 0;
}();

} // namespace

double TOLER_ask_distance_tol()
{
    standin::record("TOLER_ask_distance_tol", {}, standin::args(modellingTolerances().distance));
    return modellingTolerances().distance;
}

double TOLER_ask_angular_tol()
{
    standin::record("TOLER_ask_angular_tol", {}, standin::args(modellingTolerances().angle));
    return modellingTolerances().angle;
}

namespace numera {

void set_modelling_tolerances(double distance, double angle)
{
    modellingTolerances().distance = distance;
    modellingTolerances().angle = angle;
}

} // namespace numera
