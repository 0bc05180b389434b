/*
 * Holds grids, surface cells, plane frames and swarf directions in separate maps and answers the
 * host's queries from them. set_surface_grid and set_surface_frame fill the maps beforehand; the
 * ask functions then return pointers to the stored copies, and CAMGEOM_eval_surface computes
 * points from the frames. Entries are found by list address, surface tag or tool-axis data
 * address, and a reset drops them all together.
 */
#include "pathcalc/SurfaceGrid.hxx"

#include <array>
#include <map>

#include "kernos/Registry.hxx"
#include "machina/Geometry.hxx"
#include "standin/Standin.hxx"

namespace {

// The default is the XY plane with unit derivatives, used for surfaces that were given no frame.
struct SurfaceFrame {
    std::array<double, 3> origin{0.0, 0.0, 0.0};
    std::array<double, 3> du{1.0, 0.0, 0.0};
    std::array<double, 3> dv{0.0, 1.0, 0.0};
};

struct SurfaceGridState {
    std::map<const SGRID_list_s*, ITP_sgrid_s> grids;
    std::map<Velkor::OM::tag_t, ITP_grid_surface_s> cells;
    std::map<Velkor::OM::tag_t, SurfaceFrame> frames;
    std::map<const TAXDS_data_s*, std::array<double, 2>> swarfDirections;
};

SurfaceGridState& surfaceGridState()
{
    static SurfaceGridState state;
    return state;
}

const int surfaceGridReset = [] {
    standin::on_reset([] { surfaceGridState() = SurfaceGridState{}; });
    return 0;
}();

std::string gridNumbers(const double* values, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? ", " : "") + standin::args(values[i]);
    return text;
}

} // namespace

// The untyped result is an ITP_sgrid_s and must be cast to that. It points at the stored copy, so
// changes made through it show up in later asks until a reset.
void* SGRID_ask_list_app_data(SGRID_list_s* list, int id)
{
    auto found = surfaceGridState().grids.find(list);
    ITP_sgrid_s* grid =
        id == SGRID_grid_data && found != surfaceGridState().grids.end() ? &found->second : nullptr;
    standin::record("SGRID_ask_list_app_data", standin::args(list != nullptr, id), grid ? "grid" : "null");
    return grid;
}

void* SGRID_ask_surface_app_data(Velkor::OM::tag_t surface, int id)
{
    auto found = surfaceGridState().cells.find(surface);
    ITP_grid_surface_s* cell =
        id == SGRID_surface_cell && found != surfaceGridState().cells.end() ? &found->second : nullptr;
    standin::record("SGRID_ask_surface_app_data", machina::geometry_item_name(surface) + ", " + standin::args(id),
                    cell ? standin::args(cell->row, cell->column) : std::string("null"));
    return cell;
}

// The surface's side code turns its parameters against the grid's: 1 as
// the grid, 2 swapped, 3 reversed, 4 swapped and reversed.
void SGRID_map_grid_dir_to_surface(ITP_sgrid_s* grid, const ITP_grid_surface_s* surface,
                                   const double gridDirection[2], double surfaceDirection[2])
{
    // A null surface counts as side 1 and leaves the direction as it is. On side 4 the direction
    // (1, 2) is first swapped to (2, 1) and then negated to (-2, -1).
    const int side = surface ? surface->side : 1;
    const bool swapped = side == 2 || side == 4;
    const double sign = side == 3 || side == 4 ? -1.0 : 1.0;
    // Both components are read before either is written, so the swap comes out right even if input
    // and output are the same array.
    const double u = swapped ? gridDirection[1] : gridDirection[0];
    const double v = swapped ? gridDirection[0] : gridDirection[1];
    surfaceDirection[0] = sign * u;
    surfaceDirection[1] = sign * v;
    standin::record("SGRID_map_grid_dir_to_surface",
                    standin::args(grid != nullptr, side) + ", " + gridNumbers(gridDirection, 2),
                    gridNumbers(surfaceDirection, 2));
}

void CAMGEOM_eval_surface(Velkor::OM::tag_t surface, const double uv[2], double point[3], double du[3], double dv[3])
{
    auto found = surfaceGridState().frames.find(surface);
    const SurfaceFrame frame = found == surfaceGridState().frames.end() ? SurfaceFrame{} : found->second;
    for (int i = 0; i < 3; ++i) {
        // The surface is a plane: origin plus u times du plus v times dv, with constant
        // derivatives. Origin (1, 0, 0), du (2, 0, 0), dv (0, 3, 0) and uv (0.5, 1) give the point
        // (2, 3, 0).
        point[i] = frame.origin[i] + uv[0] * frame.du[i] + uv[1] * frame.dv[i];
        du[i] = frame.du[i];
        dv[i] = frame.dv[i];
    }
    standin::record("CAMGEOM_eval_surface", machina::geometry_item_name(surface) + ", " + gridNumbers(uv, 2),
                    gridNumbers(point, 3));
}

SGRID_list_s* DPMSA_ask_surface_list(Velkor::DPM* drive)
{
    // The downcast is valid only after the class test, whose name must match the one
    // SurfaceArea.cxx registers. Other drives answer null.
    SGRID_list_s* list = Velkor::OM::registry::is_a(drive, "Velkor::SurfaceGridProcessor")
                             ? static_cast<Velkor::SurfaceGridProcessor*>(drive)->surface_list()
                             : nullptr;
    standin::record("DPMSA_ask_surface_list", standin::args(drive),
                    list ? std::to_string(list->surfaces.size()) + " surfaces" : std::string("none"));
    return list;
}

void TAXDS_set_swarf_direction(TAXDS_data_s* data, const double direction[2])
{
    standin::record("TAXDS_set_swarf_direction", standin::args(data != nullptr) + ", " + gridNumbers(direction, 2));
    // The two numbers are copied, so the caller's array may go afterwards; a later call for the
    // same data overwrites them. Null data is recorded but stores nothing.
    if (data)
        surfaceGridState().swarfDirections[data] = {direction[0], direction[1]};
}

namespace pathcalc {

void set_surface_grid(const SGRID_list_s* list, const ITP_sgrid_s& grid)
{
    surfaceGridState().grids[list] = grid;
    // Each cell is copied a second time under its surface tag, so a change made through the grid's
    // pointer does not reach the cell answered for the surface. A surface set in two grids keeps
    // the cell given last.
    for (const ITP_grid_surface_s& cell : grid.surfaces)
        surfaceGridState().cells[cell.surface] = cell;
}

void set_surface_frame(Velkor::OM::tag_t surface, const double origin[3], const double du[3], const double dv[3])
{
    SurfaceFrame& frame = surfaceGridState().frames[surface];
    for (int i = 0; i < 3; ++i) {
        frame.origin[i] = origin[i];
        frame.du[i] = du[i];
        frame.dv[i] = dv[i];
    }
}

const double* swarf_direction(const TAXDS_data_s* data)
{
    // The result points to two doubles inside the map; a later direction for the same data changes
    // them in place, and a reset ends the pointer.
    auto found = surfaceGridState().swarfDirections.find(data);
    return found == surfaceGridState().swarfDirections.end() ? nullptr : found->second.data();
}

} // namespace pathcalc
