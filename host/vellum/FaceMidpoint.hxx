// The midpoint of a face and its normal there, as the host's parasolid
// layer answers it, with whether the face's sense is reversed.
#pragma once

#include "kernos/OM.hxx"

// 0 when answered; 1 for an object that is no face of the part (outputs untouched).
int PX_ask_face_normal_at_midpoint(Velkor::OM::tag_t face, double point[3], double normal[3], bool* reversed);

namespace vellum {
#ifdef TESSARO_STANDIN
// Stand-in, until the next reset: a face's midpoint, its normal there and
// its sense. A face of the part without one answers its plane's normal at
// the origin, not reversed.
void set_face_midpoint(Velkor::OM::tag_t face, const double point[3], const double normal[3], bool reversed);
#endif
} // namespace vellum
