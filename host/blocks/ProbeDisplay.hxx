// What the probing move pages ask of the display and of smart directions:
// the cone-head arrow of a probing direction drawn in the graphics window
// (and erased with colour -1), the colour of the window's handles, the
// origin of a direction and its reversal.
#pragma once

#include <cstdint>

#include "kernos/OM.hxx"

// The host's record of one cone head, field by field in the host's order.
struct conehead_param_t {
    std::int32_t mode;
    // The head's proportions: length, width and shaft, as the host reads them.
    double proportions[3];
    // A display colour; -1 erases the cone head drawn there before.
    std::int32_t colour;
    std::int32_t flags[2];
    double origin[3];
    double direction[3];
    std::int32_t closing_flag;
    std::int64_t reserved;
};

// Draws (or, with colour -1, erases) the cone head of the record.
void base_Display_DrawLabConeHead(const conehead_param_t* record);
// The colour the graphics window draws its handles in.
int DISP_OBJ_ask_handle_color();
// The origin of a smart direction (zeros for a tag that is none).
void DIRR_ask_point(Velkor::OM::tag_t direction, double point[3]);
// Reverses a smart direction in place; false for a tag that is none.
bool DIRR_flip_direction(Velkor::OM::tag_t direction);

namespace blocks {
#ifdef TESSARO_STANDIN
// Stand-in set-up until the next reset: the handle colour (6 by default).
void set_handle_color(int colour);
#endif
} // namespace blocks
