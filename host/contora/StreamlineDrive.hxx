// The streamline drive method object (code 35) of a surface-contour
// operation: one class with the surface-grid processors it is one of.
#pragma once

#include "pathcalc/SurfaceArea.hxx"

namespace Velkor::Cam {
extern int DPMITPClassId;
} // namespace Velkor::Cam
