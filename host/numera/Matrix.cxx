/*
 * Builds and combines 3x3 frames stored row by row in nine doubles, where the rows are the X, Y
 * and Z axes. Some builders start from one or two directions and work out the missing axes with
 * cross products, while the vector products move a vector into such a frame or back out. The
 * transpose and the products collect their result in a local array first, so the output may be one
 * of the inputs. A 4x4 product in the same row order closes the set.
 */
#include "numera/Matrix.hxx"
#include "numera/Vector.hxx"

#include <cmath>

#include "standin/Standin.hxx"

void MTX3_identity(double m[9])
{
    // The diagonal sits at 0, 4 and 8, the multiples of 4.
    for (int i = 0; i < 9; ++i)
        m[i] = (i % 4 == 0) ? 1.0 : 0.0;
}

void MTX3_init(const double x[3], const double y[3], double m[9])
{
    for (int i = 0; i < 3; ++i) {
        m[i] = x[i];
        m[3 + i] = y[i];
    }
    // Z is X cross Y: (1,0,0) and (0,1,0) give (0,0,1). Nothing is scaled here, so the result is a
    // rotation only if x and y are unit vectors at right angles.
    m[6] = x[1] * y[2] - x[2] * y[1];
    m[7] = x[2] * y[0] - x[0] * y[2];
    m[8] = x[0] * y[1] - x[1] * y[0];
}

void MTX3_transpose(const double m[9], double transposed[9])
{
    double t[9];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            t[c * 3 + r] = m[r * 3 + c];
    for (int i = 0; i < 9; ++i)
        transposed[i] = t[i];
}

void MTX3_multiply(const double a[9], const double b[9], double product[9])
{
    double p[9];
    // Each entry is a row of a times a column of b, so applying the product to a vector with
    // MTX3_vec_multiply equals applying b first and then a.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            p[r * 3 + c] = a[r * 3] * b[c] + a[r * 3 + 1] * b[3 + c] + a[r * 3 + 2] * b[6 + c];
    for (int i = 0; i < 9; ++i)
        product[i] = p[i];
}

void MTX3_vec_multiply(const double v[3], const double m[9], double out[3])
{
    double o[3];
    // Dots the vector with each row, which gives its coordinates along the three axes when the
    // rows are unit length.
    for (int r = 0; r < 3; ++r)
        o[r] = m[r * 3] * v[0] + m[r * 3 + 1] * v[1] + m[r * 3 + 2] * v[2];
    for (int i = 0; i < 3; ++i)
        out[i] = o[i];
}

void MTX3_vec_multiply_t(const double v[3], const double m[9], double out[3])
{
    double o[3];
    // Adds up the rows weighted by v, which undoes MTX3_vec_multiply for perpendicular unit rows.
    // With rows (0,1,0), (-1,0,0), (0,0,1), that function turns (1,0,0) into (0,-1,0), and this
    // one turns it back.
    for (int c = 0; c < 3; ++c)
        o[c] = m[c] * v[0] + m[3 + c] * v[1] + m[6 + c] * v[2];
    for (int i = 0; i < 3; ++i)
        out[i] = o[i];
}

namespace {

double matrix_dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void matrix_cross(const double a[3], const double b[3], double out[3])
{
    const double c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    for (int i = 0; i < 3; ++i)
        out[i] = c[i];
}

// Scales to length 1; false for a zero vector.
bool matrix_unit(double v[3])
{
    const double length = std::sqrt(matrix_dot(v, v));
    // The limit also catches lengths too small to divide by sensibly; v is left as it was.
    if (length <= 1e-12)
        return false;
    for (int i = 0; i < 3; ++i)
        v[i] /= length;
    return true;
}

} // namespace

int MTX3_init_z(const double z[3], double m[9])
{
    double zAxis[3] = {z[0], z[1], z[2]};
    // A zero direction still fills the matrix, with the identity, and the return value 1 tells the
    // caller.
    if (!matrix_unit(zAxis)) {
        MTX3_identity(m);
        return 1;
    }
    // The world axis least along Z gives X.
    const double world[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    int least = 0;
    // The smallest part of a unit vector is at most about 0.577, so the cross product below has a
    // length of at least about 0.816 and scaling it cannot fail. Ties keep the lower index: for Z
    // (0,0,1) world X is taken, Y becomes (0,1,0) and X (1,0,0).
    for (int i = 1; i < 3; ++i)
        if (std::fabs(zAxis[i]) < std::fabs(zAxis[least]))
            least = i;
    double yAxis[3];
    matrix_cross(zAxis, world[least], yAxis);
    matrix_unit(yAxis);
    double xAxis[3];
    // Y and Z are perpendicular unit vectors, so X already has length 1, and this order makes the
    // frame right-handed.
    matrix_cross(yAxis, zAxis, xAxis);
    for (int i = 0; i < 3; ++i) {
        m[i] = xAxis[i];
        m[3 + i] = yAxis[i];
        m[6 + i] = zAxis[i];
    }
    return 0;
}

int MTX3_init_y_z(const double y[3], const double z[3], double m[9])
{
    double zAxis[3] = {z[0], z[1], z[2]};
    if (!matrix_unit(zAxis))
        return 1;
    double yAxis[3];
    // Z keeps its direction and Y gives way: the part of y along Z is taken off. For y (0,1,1) and
    // z (0,0,2), along is 1 and Y becomes (0,1,0).
    const double along = matrix_dot(y, zAxis);
    for (int i = 0; i < 3; ++i)
        yAxis[i] = y[i] - along * zAxis[i];
    // Nothing is left when y is zero or parallel to z. Unlike MTX3_init_z, both failures here
    // leave m unwritten, so the caller must check the result.
    if (!matrix_unit(yAxis))
        return 1;
    double xAxis[3];
    matrix_cross(yAxis, zAxis, xAxis);
    for (int i = 0; i < 3; ++i) {
        m[i] = xAxis[i];
        m[3 + i] = yAxis[i];
        m[6 + i] = zAxis[i];
    }
    return 0;
}

void MTX3_init_x_y_z(const double x[3], const double y[3], const double z[3], double m[9])
{
    const double* rows[3] = {x, y, z};
    for (int row = 0; row < 3; ++row) {
        double axis[3] = {rows[row][0], rows[row][1], rows[row][2]};
        // Each row is scaled on its own and the rows are not made perpendicular, so that is up to
        // the caller. A zero vector is stored unscaled.
        matrix_unit(axis);
        for (int i = 0; i < 3; ++i)
            m[3 * row + i] = axis[i];
    }
}

void VEC3_ask_perpendicular(const double v[3], double perpendicular[3])
{
    double m[9];
    if (MTX3_init_z(v, m) != 0) {
        perpendicular[0] = 1.0;
        perpendicular[1] = perpendicular[2] = 0.0;
        return;
    }
    // The first row is the X axis of a frame built around v, so it has length 1 whatever the
    // length of v: (0,0,5) gives (1,0,0).
    for (int i = 0; i < 3; ++i)
        perpendicular[i] = m[i];
}

void VEC3_cross(const double a[3], const double b[3], double product[3])
{
    double result[3];
    matrix_cross(a, b, result);
    for (int i = 0; i < 3; ++i)
        product[i] = result[i];
}

void MTX4_multiply(const double a[16], const double b[16], double product[16])
{
    double result[16];
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += a[4 * row + k] * b[4 * k + column];
            // Stored only in the local array, because a and b are still being read for later
            // entries and product may be either of them.
            result[4 * row + column] = sum;
        }
    for (int i = 0; i < 16; ++i)
        product[i] = result[i];
    standin::record("MTX4_multiply");
}
