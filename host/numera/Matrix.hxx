// 3x3 matrices, rows first, as 9 doubles.
#pragma once

void MTX3_identity(double m[9]);
// The matrix whose rows are x, y and their cross product x × y.
void MTX3_init(const double x[3], const double y[3], double m[9]);
void MTX3_transpose(const double m[9], double transposed[9]);
// product := a·b; the output may be either input.
void MTX3_multiply(const double a[9], const double b[9], double product[9]);
// out := m·v; the output may be the input.
void MTX3_vec_multiply(const double v[3], const double m[9], double out[3]);
// out := mᵀ·v; the output may be the input.
void MTX3_vec_multiply_t(const double v[3], const double m[9], double out[3]);
// An orthonormal orientation whose third row (Z) is `z`; X is chosen
// perpendicular to it. 0, or 1 for a zero vector (the identity then).
[[nodiscard]] int MTX3_init_z(const double z[3], double m[9]);
// The orientation whose Z row is `z` and whose Y row is `y` made
// perpendicular to it; X completes them. 0, or 1 when the two are parallel
// or zero (the matrix is left alone then).
[[nodiscard]] int MTX3_init_y_z(const double y[3], const double z[3], double m[9]);
// The matrix whose rows are x, y and z, each made of unit length.
void MTX3_init_x_y_z(const double x[3], const double y[3], const double z[3], double m[9]);
// A 4x4 matrix, rows first.
struct MTX4_s {
    double m[16];
};
// 4x4 matrices, rows first, as 16 doubles: product := a·b; the output may be either input.
void MTX4_multiply(const double a[16], const double b[16], double product[16]);
