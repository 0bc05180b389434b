// Override colours: an occurrence drawn in a colour of the host's choosing
// instead of its own, until the override is cleared.
#pragma once

#include "kernos/OM.hxx"

// Colour 0 clears the override.
void DSS_OCL_set_override_color(const Velkor::OM::tag_t* occurrences, int count, int colour);

namespace frameset {
#ifdef TESSARO_STANDIN
// Stand-in: the override colour of an occurrence (0: none), until the next reset.
int override_colour(Velkor::OM::tag_t occurrence);
#endif
}
