/*
 * Supplies the preview position and the curve-offset switch from one static state. The machenv
 * setters change it, the host calls read and record it, and a reset brings back the origin and an
 * enabled flag of false.
 */
#include "machenv/CamEnvironment.hxx"

#include "standin/Standin.hxx"

namespace {

struct CamEnvironment {
    double preview[3] = {0.0, 0.0, 0.0};
    bool curveOffset = false;
};

CamEnvironment& camEnvironment()
{
    static CamEnvironment environment;
    return environment;
}

const bool camEnvironmentResetHook = [] {
    standin::on_reset([] { camEnvironment() = CamEnvironment{}; });
    return true;
}();

} // namespace

// The inView argument is recorded but does not alter the point or the matrix.
void CAM_calculate_preview_position(double point[3], double matrix[9], bool inView)
{
    const double* preview = camEnvironment().preview;
    for (int i = 0; i < 3; ++i)
        point[i] = preview[i];
    // Indices 0, 4 and 8 are the multiples of 4 below 9, the diagonal of a 3 by 3 matrix, so the
    // orientation is the identity.
    for (int i = 0; i < 9; ++i)
        matrix[i] = i % 4 == 0 ? 1.0 : 0.0;
    standin::record("CAM_calculate_preview_position", standin::args(inView),
                    standin::args(preview[0], preview[1], preview[2]));
}

namespace Velkor::Cam {

bool IsEnableCurveOffset()
{
    const bool enabled = camEnvironment().curveOffset;
    standin::record("Cam::IsEnableCurveOffset", {}, enabled ? "true" : "false");
    return enabled;
}

} // namespace Velkor::Cam

namespace machenv {

void set_preview_position(const double point[3])
{
    for (int i = 0; i < 3; ++i)
        camEnvironment().preview[i] = point[i];
}

void set_curve_offset_enabled(bool enabled) { camEnvironment().curveOffset = enabled; }

} // namespace machenv
