// What the turning tool dialogs write into a tool outside its builder (its
// subtype) and the angle arithmetic of the turning library.
#pragma once

namespace Velkor {
class CUTTER;
}

// How many hands a holder style allows: left or right, or the neutral one alone.
enum UI_CUTTER_turn_holder_hand_options_t { UI_CUTTER_turn_holder_left_right = 1, UI_CUTTER_turn_holder_neutral = 2 };

// Sets the tool's subtype within its type at once, outside any builder and
// journal (a turn tool: 1 a cornered insert, 2 a round one).
void CUTTER_set_subtype(Velkor::CUTTER* tool, int subtype);
// `angle` brought into [0, period); a value within `tolerance` of the period becomes 0.
double TURN_g2d_normalize_angle(double angle, double period, double tolerance);
