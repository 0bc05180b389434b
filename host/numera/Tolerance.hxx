// The host's modelling tolerances.
#pragma once

// Two lengths closer than this are equal.
double EQ_ask_length_tolerance();
// Two plain numbers closer than this are the same number.
double EQ_ask_number_tolerance();

namespace numera {
#ifdef TESSARO_STANDIN
// Stand-in: the tolerances until the next reset.
constexpr double DefaultLengthTolerance = 0.0001;
constexpr double DefaultNumberTolerance = 1.0e-10;
void set_length_tolerance(double tolerance);
void set_number_tolerance(double tolerance);
#endif
} // namespace numera
