// The cut levels of an operation as the CAM library computes them from its
// cut-level builder's ranges: one level a cut, numbered from the top, each
// with a point on the cut-level axis; the display of the ranges and levels
// in the graphics window; the queries of operations the Cut Levels dialog
// asks.
#pragma once

#include <vector>

struct CMEM_pool_s;
struct DSS_view_spec_s;

namespace Velkor {
class PARAM;
}

// One level: its depth from the top level, its point, the range it cuts
// (from 0) and its number (from 1).
struct CLV_level_s {
    double depth = 0.0;
    double point[3] = {0.0, 0.0, 0.0};
    int range = 0;
    int number = 0;
};

// The levels of a cut-level builder and their axis (the tool axis).
struct CLV_data_s {
    std::vector<CLV_level_s> levels;
    double axis[3] = {0.0, 0.0, 1.0};
    // The level the ranges start at (depth 0).
    double top[3] = {0.0, 0.0, 0.0};
    // How the levels are drawn (2: optimized levels) and which range list
    // (2: with the critical depths topped off).
    int levelMode = 0;
    int listSelector = 1;
};

// The levels as a flat geometry list.
struct FLAT_LEVELS_geom_list_s;
FLAT_LEVELS_geom_list_s* FLAT_LEVELS__ask_geom_list(CLV_data_s* data);
const double* CLV__ask_axis(CLV_data_s* data);
// Where the level symbols are drawn by default: at the top of the levels, to
// the side of the part.
void UI_CLV_calc_display_origin(const FLAT_LEVELS_geom_list_s* list, const double axis[3], double origin[3]);
// The last level (null: there is none), a level's point, every level.
const CLV_level_s* CLV__ask_bottom_level(CLV_data_s* data);
bool CLV__ask_level_point(CLV_data_s* data, const CLV_level_s* level, double point[3]);
const CLV_level_s* CLV__ask_list(CLV_data_s* data, int* count);
// Writes the levels to the open listing window.
void CLV_dumpInfo(CLV_data_s* data, Velkor::PARAM* operation);

// A display of the levels: the ranges in two lists (the second with the
// critical depths topped off), how the levels are drawn, where.
struct UI_CLV_context_s {
    int levelMode = 0;
    int listSelector = 1;
    int rangeCounts[2] = {0, 0};
    double origin[3] = {0.0, 0.0, 0.0};
    DSS_view_spec_s* view = nullptr;
    // The current range, counting from 1 (0: none).
    int currentRange = 0;
    CLV_data_s* data = nullptr;
    // Made in a pool (it goes with the pool) or on its own.
    bool pooled = false;
};
UI_CLV_context_s* UI_CLV_create(CLV_data_s* data, CMEM_pool_s* pool);
// Draws range `range` (from 1) of the selected list with its levels; colour -2 the host's.
void UI_CLV_display_range(UI_CLV_context_s* context, int range, int rangeColour, int levelColour);
void UI_CLV_free(UI_CLV_context_s* context);

bool PMOP_is_plunge_milling(Velkor::PARAM* operation);
int CP_ask_optimized_cut_level_color();
// Tells the listing window the status it was opened with.
void g513(int status);

namespace machina {
// The colour CP_ask_optimized_cut_level_color answers.
constexpr int OptimizedCutLevelColour = 186;
} // namespace machina
