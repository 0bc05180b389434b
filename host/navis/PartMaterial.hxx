// The part-material library as a geometry group reaches it.
#pragma once

#include "kernos/OM.hxx"

// The user chooses a part material from the library: the material's tag, 0
// when nothing was chosen ("part material": -2 the first, N the Nth, -3 none).
Velkor::OM::tag_t UI_CAMMAT_part_lib();
