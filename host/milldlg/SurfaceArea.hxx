// The host's selections on the drive surfaces of a surface-area operation:
// the cut area by two diagonal points, the cut direction among the arrows on
// the surfaces, and the material side (flipped, and drawn as a vector). The
// user's picks come from the script (milldlg::script_*); answers from
// standin::next_modal_answer.
#pragma once

#include <array>

#include "kernos/OM.hxx"

struct SGRID_list_s;

// Asks for two diagonal points on `surfaces` (mode 2: percentages). `answer`,
// which the caller presets, takes the user's: -2 when points were picked,
// else it stays; on -2 or 3 `percentages` takes the six percentages they cut out.
void UI_SCOP_get_diagonal_pt_boundary(SGRID_list_s* surfaces, int mode, double percentages[6], int* answer);
// Asks for a cut direction on the `count` drive surfaces; `answer` 3 when one
// was picked, into `direction`, else 1.
void UI_CAM_select_cut_dir(const Velkor::OM::tag_t* surfaces, int count, int mode, const double* start, int* answer,
                           int* direction);
// Turns the material side of the surfaces over, and draws it.
void UI_SCOP_dm_surf_flip_mside(SGRID_list_s* surfaces);
void UI_SCOP_draw_mat_side_vector(SGRID_list_s* surfaces);

namespace milldlg {
#ifdef TESSARO_STANDIN
// Stand-in: what the user picks in the next diagonal-point selection (the
// percentages the points cut out) and the next cut-direction selection.
void script_diagonal_pick(const std::array<double, 6>& percentages);
void script_cut_direction(int direction);
#endif
} // namespace milldlg
