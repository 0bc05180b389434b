// Coordinate systems of the work part and the machine coordinate systems
// the host displays: the MCS and RCS displays, coordinate systems saved into
// the work part, and the work coordinate system set from a group.
#pragma once

#include <vector>

#include "kernos/OM.hxx"

// The displays of the machine and reference coordinate systems.
void MCS_update(Velkor::OM::tag_t mcs);
void MCS_default_display();
void RCS_remove_display();
void RCS_update(Velkor::OM::tag_t rcs);
void RCS_default_display();

// The origin of a coordinate system (zeros for one the host does not know).
void ES_ask_csys_origin(Velkor::OM::tag_t csys, double origin[3]);
// The axes of a coordinate system, rows X, Y, Z (the identity for one the host does not know).
void ES_ask_csys_axes(Velkor::OM::tag_t csys, double axes[9]);
// The orientation matrix of a coordinate system, by tag.
Velkor::OM::tag_t ES_ask_matrix_tag_of_entity(Velkor::OM::tag_t csys);
// A new coordinate system of the work part at the origin with the matrix's
// orientation, with the entity status `status`; its tag goes to `csys`.
// Answers 0, or the error that kept it from being made.
// (Regenerating it for display: DSS_REGEN_regen_object, navis/DisplayRefresh.hxx.)
[[nodiscard]] int ES_create_csys_in_wkpt(Velkor::OM::tag_t matrix, int status, const double origin[3], bool flag,
                                         Velkor::OM::tag_t* csys);

// The work coordinate system moved to an origin with axes (rows X, Y, Z), and
// the display of its origin refreshed.
void WCS_set_origin_and_orientation(const double origin[3], const double axes[9]);
void base_WCS_Origin();

// The orientation (rows X, Y, Z) of a matrix by tag (the identity for one the host does not know).
void ES_ask_mtx3_of_matrix(Velkor::OM::tag_t matrix, double mtx[9]);
// The orientation (rows X, Y, Z) of the work coordinate system.
void WCS_ask_matrix(double matrix[9]);
// The work coordinate system moved onto a machine coordinate system (nothing
// for one the host does not know).
void MCS_map_wcs_to_mcs(Velkor::OM::tag_t mcs);

namespace framecalc {
#ifdef TESSARO_STANDIN
// Stand-in: a coordinate system at `origin` with `axes` (rows X, Y, Z); its tag is never 0.
Velkor::OM::tag_t make_csys(const double origin[3], const double axes[9]);
bool is_csys(Velkor::OM::tag_t csys);
// The coordinate systems saved into the work part since the reset.
std::vector<Velkor::OM::tag_t> saved_csys();
#endif
} // namespace framecalc
