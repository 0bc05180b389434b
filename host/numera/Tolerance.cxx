/*
 * Holds the length and number tolerances in two file-level variables. The ask functions log and
 * return them, the setters replace one each, and a reset restores both defaults.
 */
#include "numera/Tolerance.hxx"

#include "standin/Standin.hxx"

namespace {

// Both start from constexpr values, so they are set before any dynamic initialiser runs, the hook
// below included.
double lengthTolerance = numera::DefaultLengthTolerance;
double numberTolerance = numera::DefaultNumberTolerance;

const int toleranceResetHook = [] {
    standin::on_reset([] {
        lengthTolerance = numera::DefaultLengthTolerance;
        numberTolerance = numera::DefaultNumberTolerance;
    });
    return 0;
}();

} // namespace

double EQ_ask_length_tolerance()
{
    standin::record("EQ_ask_length_tolerance", {}, standin::arg_text(lengthTolerance));
    return lengthTolerance;
}

double EQ_ask_number_tolerance()
{
    standin::record("EQ_ask_number_tolerance", {}, standin::arg_text(numberTolerance));
    return numberTolerance;
}

namespace numera {
// The value is stored as given, without a log entry.
void set_length_tolerance(double tolerance) { lengthTolerance = tolerance; }
void set_number_tolerance(double tolerance) { numberTolerance = tolerance; }
} // namespace numera
