// Arithmetic on the 3-element vectors the simulation processors keep.
#pragma once

#include <array>
#include <cmath>

namespace Velkor::CamUI::vec3 {

using Vec = std::array<double, 3>;

// Copies the three elements, so later changes to the array do not reach the result.
inline Vec Of(const double v[3]) { return {v[0], v[1], v[2]}; }
inline void Put(const Vec& v, double out[3])
{
    // The caller provides room for three doubles.
    out[0] = v[0];
    out[1] = v[1];
    out[2] = v[2];
}
inline Vec Add(const Vec& a, const Vec& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
inline Vec Sub(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline Vec Scale(double factor, const Vec& v) { return {factor * v[0], factor * v[1], factor * v[2]}; }
inline double Dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline Vec Cross(const Vec& a, const Vec& b)
{
    // Right-handed and dependent on order: X cross Y gives {0, 0, 1}, Y cross X gives {0, 0, -1}.
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double Length(const Vec& v) { return std::sqrt(Dot(v, v)); }
inline double Distance(const Vec& a, const Vec& b) { return Length(Sub(a, b)); }
// The vector scaled to length 1; a zero vector stays zero.
inline Vec Unit(const Vec& v)
{
    const double length = Length(v);
    // The test avoids dividing by zero. {0, 3, 4} has length 5 and becomes {0, 0.6, 0.8}.
    return length > 0.0 ? Scale(1.0 / length, v) : v;
}
// The bound is included, so a tolerance of 0 still accepts an exact zero vector.
inline bool IsZero(const Vec& v, double tolerance) { return Length(v) <= tolerance; }

constexpr Vec Origin = {0.0, 0.0, 0.0};
constexpr Vec ZAxis = {0.0, 0.0, 1.0};

} // namespace Velkor::CamUI::vec3
