// The grid that the drive surfaces of a surface-area or streamline drive
// lie on, as the host keeps it with the surface list: the grid's extents
// (the list's application data 26), each surface's cell (its application
// data 57), the mapping of grid directions onto a surface, the surface's
// derivatives, and the swarf direction the drive's tool-axis data takes.
#pragma once

#include "artisan/StreamlineBuilder.hxx"
#include "pathcalc/InterpolationDisplay.hxx"
#include "pathcalc/SurfaceArea.hxx"

// The application data of a surface list and of a drive surface.
constexpr int SGRID_grid_data = 26;
constexpr int SGRID_surface_cell = 57;

// The surface list's application data `id`: the grid (an ITP_sgrid_s) for
// 26; null for another id or a list without a grid.
void* SGRID_ask_list_app_data(SGRID_list_s* list, int id);
// A drive surface's application data `id`: its cell in the grid (an
// ITP_grid_surface_s) for 57; null otherwise.
void* SGRID_ask_surface_app_data(Velkor::OM::tag_t surface, int id);
// The surface parameter direction of the grid direction `gridDirection` on `surface`.
void SGRID_map_grid_dir_to_surface(ITP_sgrid_s* grid, const ITP_grid_surface_s* surface,
                                   const double gridDirection[2], double surfaceDirection[2]);
// The point of a surface at its parameters and the derivatives along u and v.
void CAMGEOM_eval_surface(Velkor::OM::tag_t surface, const double uv[2], double point[3], double du[3],
                          double dv[3]);
// The surface list of the surface-area or streamline drive object; null for
// another drive or one without a list.
SGRID_list_s* DPMSA_ask_surface_list(Velkor::DPM* drive);
// The tool-axis data's own operation for the swarf drive: the grid direction
// the tool axis follows ((1, 0), (0, 1), (-1, 0) or (0, -1)).
void TAXDS_set_swarf_direction(TAXDS_data_s* data, const double direction[2]);

namespace pathcalc {
#ifdef TESSARO_STANDIN
// Stand-in set-up until the next reset: the grid of `list` and the cell of
// each of its surfaces.
void set_surface_grid(const SGRID_list_s* list, const ITP_sgrid_s& grid);
// A surface as a plane through `origin` with the derivatives `du` and `dv`
// (by default through the origin along X and Y).
void set_surface_frame(Velkor::OM::tag_t surface, const double origin[3], const double du[3], const double dv[3]);
// The swarf direction last given to the tool-axis data; null while none was.
const double* swarf_direction(const TAXDS_data_s* data);
#endif
} // namespace pathcalc
