// Points and vectors of the modelling space.
#pragma once

namespace Velkor {

struct Vector3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

struct Point3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

} // namespace Velkor

// Plain 3-element arrays, as the host's C interfaces hand them.
void VEC3_copy(const double from[3], double to[3]);
// Whether two vectors are at right angles: the cosine of their angle within `tolerance`.
bool VEC3_is_perpendicular(const double a[3], const double b[3], double tolerance);
void VEC3_add(const double a[3], const double b[3], double sum[3]);
void VEC3_sub(const double a[3], const double b[3], double difference[3]);
void VEC3_scale(double factor, const double v[3], double scaled[3]);
#ifdef TESSARO_STANDIN
double VEC3_dot(const double a[3], const double b[3]);
#endif
// Whether a and b lie along one line (either sense) within the angular
// tolerance `tolerance` (the sine of the angle between them); a vector of no
// length is parallel to none.
[[nodiscard]] bool VEC3_is_parallel(const double a[3], const double b[3], double tolerance);
// (Matrix.cxx) A unit vector perpendicular to v (the X axis for a vector of
// no length), and the cross product a × b (the output may be either input).
void VEC3_ask_perpendicular(const double v[3], double perpendicular[3]);
void VEC3_cross(const double a[3], const double b[3], double product[3]);
