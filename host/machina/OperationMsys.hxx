// The machine coordinate system of an operation, as the move pages ask for
// it: origin and orientation rows X, Y, Z.
#pragma once

namespace Velkor {
class OPR;
}

// 0 with the operation's machine coordinate system; non-zero (and the
// outputs untouched) when the operation has none.
int OPR_get_msys(Velkor::OPR* operation, double origin[3], double orientation[9]);

namespace machina {
#ifdef TESSARO_STANDIN
// Stand-in set-up until the next reset: the operation's machine coordinate system.
void set_msys(Velkor::OPR* operation, const double origin[3], const double orientation[9]);
#endif
} // namespace machina
