#include "numera/Matrix.hxx"

void MTX3_identity(double m[9])
{
    for (int i = 0; i < 9; ++i)
        m[i] = (i % 4 == 0) ? 1.0 : 0.0;
}

void MTX3_init(const double x[3], const double y[3], double m[9])
{
    for (int i = 0; i < 3; ++i) {
        m[i] = x[i];
        m[3 + i] = y[i];
    }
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
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            p[r * 3 + c] = a[r * 3] * b[c] + a[r * 3 + 1] * b[3 + c] + a[r * 3 + 2] * b[6 + c];
    for (int i = 0; i < 9; ++i)
        product[i] = p[i];
}

void MTX3_vec_multiply(const double v[3], const double m[9], double out[3])
{
    double o[3];
    for (int r = 0; r < 3; ++r)
        o[r] = m[r * 3] * v[0] + m[r * 3 + 1] * v[1] + m[r * 3 + 2] * v[2];
    for (int i = 0; i < 3; ++i)
        out[i] = o[i];
}

void MTX3_vec_multiply_t(const double v[3], const double m[9], double out[3])
{
    double o[3];
    for (int c = 0; c < 3; ++c)
        o[c] = m[c] * v[0] + m[3 + c] * v[1] + m[6 + c] * v[2];
    for (int i = 0; i < 3; ++i)
        out[i] = o[i];
}
