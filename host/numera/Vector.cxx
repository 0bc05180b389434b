/*
 * Does arithmetic on plain 3-element vectors and tests a pair for being perpendicular or parallel.
 * Both tests divide out the vector lengths, so their tolerance applies to the angle alone, and
 * both log their verdict.
 */
#include "numera/Vector.hxx"

#include <cmath>

#include "standin/Standin.hxx"

void VEC3_copy(const double from[3], double to[3])
{
    for (int i = 0; i < 3; ++i)
        to[i] = from[i];
}

bool VEC3_is_perpendicular(const double a[3], const double b[3], double tolerance)
{
    const double lengths =
        std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]) * std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
    // The length test comes first to keep a zero vector from dividing by zero; it gives false. For
    // (1, 0, 0) and (3, 4, 0) the cosine is 3 / 5 = 0.6.
    const bool perpendicular =
        lengths > 0.0 && std::fabs(a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / lengths <= tolerance;
    standin::record("VEC3_is_perpendicular", standin::args(tolerance), standin::arg_text(perpendicular));
    return perpendicular;
}

void VEC3_add(const double a[3], const double b[3], double sum[3])
{
    // Works element by element, so sum may be the same array as a or b.
    for (int i = 0; i < 3; ++i)
        sum[i] = a[i] + b[i];
}

void VEC3_sub(const double a[3], const double b[3], double difference[3])
{
    for (int i = 0; i < 3; ++i)
        difference[i] = a[i] - b[i];
}

void VEC3_scale(double factor, const double v[3], double scaled[3])
{
    for (int i = 0; i < 3; ++i)
        scaled[i] = factor * v[i];
}

double VEC3_dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

bool VEC3_is_parallel(const double a[3], const double b[3], double tolerance)
{
    const double across[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    const double lengths = std::sqrt(VEC3_dot(a, a) * VEC3_dot(b, b));
    // The cross product's length is both lengths times the sine. Multiplying the tolerance avoids
    // a division: (1, 0, 0) and (3, 4, 0) compare 4 with 5 times the tolerance.
    const bool parallel = lengths > 0.0 && std::sqrt(VEC3_dot(across, across)) <= tolerance * lengths;
    standin::record("VEC3_is_parallel", standin::args(tolerance), standin::arg_text(parallel));
    return parallel;
}
