/*
 * Plays the user's part in selections on drive surfaces. Tests queue picks in one shared script,
 * the selection calls take them from the front in order, and each call is logged with its outcome.
 * A pick leaves its queue only when the answer accepts it, so a refused selection keeps it for the
 * next call. The material side is not scripted: it is changed directly in the surface list.
 */
#include "milldlg/SurfaceArea.hxx"

#include <deque>
#include <string>

#include "pathcalc/SurfaceArea.hxx"
#include "standin/Standin.hxx"

namespace {

struct SurfacePickScript {
    std::deque<std::array<double, 6>> diagonals;
    std::deque<int> directions;
};

SurfacePickScript& surfacePickScript()
{
    static SurfacePickScript script;
    return script;
}

const int SurfacePickResetHook = [] {
    standin::on_reset([] { surfacePickScript() = SurfacePickScript{}; });
    return 0;
}();

// Log text that keeps a null list ("none") apart from an empty one ("0").
std::string surface_count(const SGRID_list_s* surfaces)
{
    return surfaces ? std::to_string(surfaces->surfaces.size()) : "none";
}

} // namespace

void UI_SCOP_get_diagonal_pt_boundary(SGRID_list_s* surfaces, int mode, double percentages[6], int* answer)
{
    std::deque<std::array<double, 6>>& queued = surfacePickScript().diagonals;
    // With a pick queued the default answer is -2; with none it is the value the caller preset, so
    // the answer must be initialised before the call.
    const int given = standin::next_modal_answer("UI_SCOP_get_diagonal_pt_boundary", queued.empty() ? *answer : -2);
    // The points stand only when the user accepts them.
    const bool picked = !queued.empty() && (given == -2 || given == 3);
    // All six values are copied before the pop, since the pop destroys the front element. When
    // nothing is picked, the caller's percentages stay as they were.
    if (picked) {
        for (int i = 0; i < 6; ++i)
            percentages[i] = queued.front()[static_cast<std::size_t>(i)];
        queued.pop_front();
    }
    *answer = given;
    standin::record("UI_SCOP_get_diagonal_pt_boundary", standin::args(surface_count(surfaces), mode, picked),
                    std::to_string(given));
}

void UI_CAM_select_cut_dir(const Velkor::OM::tag_t* surfaces, int count, int mode, const double* start, int* answer,
                           int* direction)
{
    std::deque<int>& queued = surfacePickScript().directions;
    *answer = standin::next_modal_answer("UI_CAM_select_cut_dir", queued.empty() ? 1 : 3);
    // Both conditions are needed: an answer of 3 with an empty queue has no direction to give, and
    // any other answer leaves the queued one in place.
    const bool picked = !queued.empty() && *answer == 3;
    if (picked) {
        *direction = queued.front();
        queued.pop_front();
    }
    // Without a pick, 0 is logged instead of reading the direction, which the caller may not have
    // initialised.
    standin::record("UI_CAM_select_cut_dir",
                    standin::args(surfaces != nullptr, count, mode, start != nullptr, picked ? *direction : 0),
                    std::to_string(*answer));
}

void UI_SCOP_dm_surf_flip_mside(SGRID_list_s* surfaces)
{
    // Negation swaps the sides, 1 to -1 and back, so two flips restore the start; a side of 0
    // stays 0.
    if (surfaces)
        surfaces->material_side = -surfaces->material_side;
    standin::record("UI_SCOP_dm_surf_flip_mside", standin::args(surface_count(surfaces)),
                    surfaces ? std::to_string(surfaces->material_side) : "");
}

void UI_SCOP_draw_mat_side_vector(SGRID_list_s* surfaces)
{
    standin::record("UI_SCOP_draw_mat_side_vector", standin::args(surface_count(surfaces)));
}

namespace milldlg {

void script_diagonal_pick(const std::array<double, 6>& percentages)
{
    surfacePickScript().diagonals.push_back(percentages);
}

void script_cut_direction(int direction) { surfacePickScript().directions.push_back(direction); }

} // namespace milldlg
