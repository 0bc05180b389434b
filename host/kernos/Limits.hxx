// The host errors of what the stand-in cannot do for a number it is given.
#pragma once

#include "standin/Only.hxx"

namespace kernos {

// SM_alloc and its kin raise it where memory cannot be had: they never
// answer null.
constexpr int NoMemoryError = 640001;
// A list longer than the stand-in makes (cut levels, radial planes): it
// answers as a host that cannot, with this error.
constexpr int BeyondListingBound = 640002;

} // namespace kernos
