/*
 * Turns an axis and an angle into a rotation matrix by Rodrigues' formula and applies such
 * matrices to vectors. vec_rotate gets its matrix from MTX3_rot_about_axis, then takes the dot
 * product of each row with the vector.
 */
#include "numera/Rotation.hxx"

#include <cmath>

#include "numera/Matrix.hxx"
#include "standin/Standin.hxx"

void MTX3_rot_about_axis(const double axis[3], double angle, double matrix[9])
{
    const double length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
    // Written before the length test so that a zero axis leaves the identity. The axis is read
    // again below, so matrix must not overlap it.
    MTX3_identity(matrix);
    if (length == 0.0)
        return;
    const double x = axis[0] / length;
    const double y = axis[1] / length;
    const double z = axis[2] / length;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double t = 1.0 - c;
    // For axis (0, 0, 1) and a quarter turn, c = 0, s = 1 and t = 1: the rows are (0, -1, 0), (1,
    // 0, 0), (0, 0, 1), which turns X into Y.
    const double rotation[9] = {t * x * x + c,     t * x * y - s * z, t * x * z + s * y,
                                t * x * y + s * z, t * y * y + c,     t * y * z - s * x,
                                t * x * z - s * y, t * y * z + s * x, t * z * z + c};
    for (int i = 0; i < 9; ++i)
        matrix[i] = rotation[i];
}

void vec_rotate(const double vector[3], const double axis[3], double angle, double rotated[3])
{
    standin::record("vec_rotate", standin::args(vector[0], vector[1], vector[2], angle));
    double matrix[9];
    MTX3_rot_about_axis(axis, angle, matrix);
    // Copied first, so rotated may be the same array as vector.
    const double v[3] = {vector[0], vector[1], vector[2]};
    for (int row = 0; row < 3; ++row)
        rotated[row] = matrix[3 * row] * v[0] + matrix[3 * row + 1] * v[1] + matrix[3 * row + 2] * v[2];
}
