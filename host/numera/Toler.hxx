// The host's distance and angle tolerances of modelling (curve chaining, sections).
#pragma once

double TOLER_ask_distance_tol();
// In degrees.
double TOLER_ask_angular_tol();

namespace numera {
#ifdef TESSARO_STANDIN
// Stand-in: the tolerances until the next reset (0.01 and 0.5 by default).
void set_modelling_tolerances(double distance, double angle);
#endif
} // namespace numera
