// Clicks in the graphics window: a component asks for them (its gesture
// bits) and hears each as a gesture; the click's position is read on the
// work plane, snapped to what lies near it.
#pragma once

#include <vector>

#include "kernos/OM.hxx"

namespace Velkor {
class UICOMP;
}

// Shows or hides the snap toolbar while `client` takes clicks.
void GIT_set_snap_toolbar(Velkor::UICOMP* client, bool on);
// Bit 1: `client` hears plain clicks.
void GIT_add_gesture_bits(Velkor::UICOMP* client, int bits);
// Where the last click fell, on the work plane.
void UIPOS_in_wcs_plane_with_snap(double point[3]);

namespace frameset {
#ifdef TESSARO_STANDIN
// Stand-in: the user clicks at `point` of the work plane; every live
// component that asked for clicks hears a plain click. Answers how many did.
int user_clicks_graphics(const double point[3]);
bool snap_toolbar_shown(const Velkor::UICOMP* client);
// The components whose gesture bits hold `bit`, by tag (live or not).
std::vector<Velkor::OM::tag_t> gesture_listeners(int bit);
#endif
} // namespace frameset
