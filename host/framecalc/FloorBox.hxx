// What the automatic auxiliary floor of a surface-contour operation asks of
// the host: the bounding box of the part geometry in a frame, the frame of a
// reference object, a frame about a Z direction, show-through of temporary
// display, unit vectors, and the plane display of the floor.
#pragma once

#include "frameset/DisplayPlane.hxx"
#include "kernos/OM.hxx"

namespace Velkor {
class PARAM;

struct UICOMP_display_planeFactory {
    // A display plane of the plane object `plane` (a tag).
    static UICOMP_display_plane* Create(OM::tag_t plane);
};
} // namespace Velkor

// The eight corners (24 doubles, P0..P3 one face, P4..P7 the opposite one
// along the frame's Z) of the box around the operation's part geometry,
// aligned with `csys` (origin, then the X, Y and Z axes); 0 on success.
[[nodiscard]] int NCGEOM_compute_bounding_box_of_geomlist(Velkor::PARAM* param, const double csys[12], double* corners);
// The coordinate frame of an object: its axes as the matrix's rows, and its origin.
void v6062(Velkor::OM::tag_t object, double matrix[9], double origin[3]);
// A frame (origin, X, Y, Z) whose Z is `zDirection`, the nearest to `frame`.
void CSYS_get_csys_given_z_dir(const double frame[12], const double zDirection[3], double out[12]);
void DSS_TEMP_enable_show_through(bool on);
// `vector` made unit into `unit`, its length in `length`; a vector within
// `tolerance` of 0 stays as it is.
void VEC3_unitize(const double vector[3], double tolerance, double unit[3], double* length);

namespace framecalc {

#ifdef TESSARO_STANDIN
// Stand-in: the part geometry's extent, a box from `low` to `high` in
// absolute coordinates (none: the box cannot be computed), until the next reset.
void set_part_box(const double low[3], const double high[3]);
void clear_part_box();
// The frame v6062 answers for `object` (its Z axis `z`; else the absolute frame).
void set_object_z(Velkor::OM::tag_t object, const double z[3]);
#endif

} // namespace framecalc
