/*
 * Answers questions about boxes and frames with plain vector arithmetic over two pieces of state:
 * an optional part box and a Z direction for each object tag. The setters in framecalc fill that
 * state, NCGEOM_compute_bounding_box_of_geomlist reads the box, v6062 reads the directions, and a
 * reset empties both. A frame travels as 12 doubles, the origin and then the X, Y and Z axes,
 * except in v6062, which hands out matrix and origin apart. CSYS_get_csys_given_z_dir and
 * VEC3_unitize work from their arguments alone.
 */
#include "framecalc/FloorBox.hxx"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "standin/Standin.hxx"

namespace {

struct FloorBoxHost {
    std::optional<std::pair<std::array<double, 3>, std::array<double, 3>>> box;
    std::map<Velkor::OM::tag_t, std::array<double, 3>> frames;
};

FloorBoxHost& floor_box_host()
{
    static FloorBoxHost host;
    return host;
}

const int floorBoxReset = [] {
    standin::on_reset([] { floor_box_host() = FloorBoxHost{}; });
    return 0;
}();

double floor_dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void floor_cross(const double* a, const double* b, double* out)
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

// A zero vector is left as it is, which avoids a division by zero.
void floor_unit(double* v)
{
    const double length = std::sqrt(floor_dot(v, v));
    if (length > 0.0)
        for (int i = 0; i < 3; ++i)
            v[i] /= length;
}

// Values closer to 0 than 1e-12 are written as 0, so that rounding noise and a negative zero do
// not change the recorded text.
std::string floor_numbers(const double* values, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? " " : "") + standin::arg_text(std::fabs(values[i]) < 1e-12 ? 0.0 : values[i]);
    return text;
}

} // namespace

namespace Velkor {

UICOMP_display_plane* UICOMP_display_planeFactory::Create(OM::tag_t plane)
{
    auto* display = host_create<UICOMP_display_plane>("Velkor::UICOMP_display_plane");
    display->InitCreate(plane);
    return display;
}

} // namespace Velkor

int NCGEOM_compute_bounding_box_of_geomlist(Velkor::PARAM* param, const double csys[12], double* corners)
{
    const auto& box = floor_box_host().box;
    // Without a part box, or without room for the answer, the call answers 1 and writes no
    // corners.
    if (!box || !corners) {
        standin::record("NCGEOM_compute_bounding_box_of_geomlist", standin::args(param), "1");
        return 1;
    }
    // The extent of the box's corners along the frame's axes.
    const double* axes[3] = {csys + 3, csys + 6, csys + 9};
    // The limits start far outside ordinary coordinates, so the first corner replaces them all.
    double low[3] = {1e300, 1e300, 1e300};
    double high[3] = {-1e300, -1e300, -1e300};
    // The bits of `corner` choose low or high for X (1), Y (2) and Z (4): corner 5 is 4 + 1, so it
    // takes the high X, the low Y and the high Z.
    for (int corner = 0; corner < 8; ++corner) {
        const double p[3] = {(corner & 1 ? box->second : box->first)[0], (corner & 2 ? box->second : box->first)[1],
                             (corner & 4 ? box->second : box->first)[2]};
        for (int a = 0; a < 3; ++a) {
            // Measured from the frame's origin: with the origin at (10, 0, 0) and the X axis (1,
            // 0, 0), a corner at x = 25 lies 15 along X. The way back below multiplies by the same
            // axes, so they must be unit and perpendicular for the box to come out true.
            const double along = floor_dot(p, axes[a]) - floor_dot(csys, axes[a]);
            low[a] = std::min(low[a], along);
            high[a] = std::max(high[a], along);
        }
    }
    // P0..P3 the face at the low Z of the frame, P4..P7 the high one, in the same order.
    const double square[4][2] = {{low[0], low[1]}, {high[0], low[1]}, {high[0], high[1]}, {low[0], high[1]}};
    for (int face = 0; face < 2; ++face)
        for (int i = 0; i < 4; ++i) {
            const double local[3] = {square[i][0], square[i][1], face ? high[2] : low[2]};
            // Each point takes 3 doubles and each face 4 points: P6 is face 1, i = 2, and starts
            // at 3 * 6 = 18, the offset the record reads.
            double* out = corners + 3 * (4 * face + i);
            for (int c = 0; c < 3; ++c)
                out[c] = csys[c] + local[0] * axes[0][c] + local[1] * axes[1][c] + local[2] * axes[2][c];
        }
    // P0 is low and P6 high on all three axes, so these two opposite corners show the whole extent
    // in a given frame.
    standin::record("NCGEOM_compute_bounding_box_of_geomlist", standin::args(param), "0 P0 " +
                                                                                   floor_numbers(corners, 3) + " P6 " +
                                                                                   floor_numbers(corners + 18, 3));
    return 0;
}

// An object without a stored direction gets the absolute Z. Y is then Z x absolute X, and X is Y x
// Z: for Z (0, 0, 1) that gives Y (0, 1, 0) and X (1, 0, 0). The origin is zeros for every object.
void v6062(Velkor::OM::tag_t object, double matrix[9], double origin[3])
{
    const double x[3] = {1.0, 0.0, 0.0};
    double z[3] = {0.0, 0.0, 1.0};
    if (auto found = floor_box_host().frames.find(object); found != floor_box_host().frames.end())
        std::copy(found->second.begin(), found->second.end(), z);
    double y[3];
    floor_cross(z, x, y);
    if (floor_dot(y, y) < 1e-20) {
        const double other[3] = {0.0, 1.0, 0.0};
        floor_cross(other, z, y);
        floor_cross(z, y, y);
    }
    floor_unit(y);
    double xAxis[3];
    floor_cross(y, z, xAxis);
    for (int i = 0; i < 3; ++i) {
        matrix[i] = xAxis[i];
        matrix[3 + i] = y[i];
        matrix[6 + i] = z[i];
        origin[i] = 0.0;
    }
    standin::record("v6062", standin::args(object), floor_numbers(matrix + 6, 3));
}

void CSYS_get_csys_given_z_dir(const double frame[12], const double zDirection[3], double out[12])
{
    double z[3] = {zDirection[0], zDirection[1], zDirection[2]};
    floor_unit(z);
    double x[3] = {frame[3], frame[4], frame[5]};
    // X keeps the frame's X without its part along Z (the frame's Y when X is along Z).
    double along = floor_dot(x, z);
    // For a frame X of (1, 0, 0) and a Z of (0.6, 0, 0.8), `along` is 0.6 and the rest is (0.64,
    // 0, -0.48), which becomes (0.8, 0, -0.6) once made unit.
    double projected[3] = {x[0] - along * z[0], x[1] - along * z[1], x[2] - along * z[2]};
    // This is a squared length, so a remainder shorter than 1e-10 counts as X along Z. The frame's
    // Y is perpendicular to its X and so cannot lie along Z as well.
    if (floor_dot(projected, projected) < 1e-20) {
        const double* y = frame + 6;
        along = floor_dot(y, z);
        for (int i = 0; i < 3; ++i)
            projected[i] = y[i] - along * z[i];
    }
    floor_unit(projected);
    double y[3];
    // Z x X, in this order, keeps the frame right-handed.
    floor_cross(z, projected, y);
    for (int i = 0; i < 3; ++i) {
        out[i] = frame[i];
        out[3 + i] = projected[i];
        out[6 + i] = y[i];
        out[9 + i] = z[i];
    }
    standin::record("CSYS_get_csys_given_z_dir", floor_numbers(zDirection, 3));
}

void DSS_TEMP_enable_show_through(bool on) { standin::record("DSS_TEMP_enable_show_through", standin::args(on)); }

// `length` may be null and otherwise gets the size before scaling: (3, 0, 4) gives 5 and the unit
// vector (0.6, 0, 0.8). A size equal to `tolerance` still counts as within it, so a tolerance of 0
// also keeps a zero vector from being divided.
void VEC3_unitize(const double vector[3], double tolerance, double unit[3], double* length)
{
    const double size = std::sqrt(floor_dot(vector, vector));
    if (length)
        *length = size;
    for (int i = 0; i < 3; ++i)
        unit[i] = size > tolerance ? vector[i] / size : vector[i];
}

namespace framecalc {

void set_part_box(const double low[3], const double high[3])
{
    floor_box_host().box = std::make_pair(std::array<double, 3>{low[0], low[1], low[2]},
                                          std::array<double, 3>{high[0], high[1], high[2]});
}

void clear_part_box() { floor_box_host().box.reset(); }

// The direction is stored as given, without being made unit, and replaces an earlier one for the
// same object.
void set_object_z(Velkor::OM::tag_t object, const double z[3])
{
    floor_box_host().frames[object] = {z[0], z[1], z[2]};
}

} // namespace framecalc
