// What the surface-area drive panels share: their builders, the operation's
// processor while surface area (or streamline, which offers the same
// surfaces) drives it, the processor's drive surfaces, and the surface
// percentages of the cut area with their check, their drawing and the
// host's legacy form that edits them.
#pragma once

#include "artisan/DmSurfBuilder.hxx"

struct SGRID_list_s;

namespace Velkor {
class DPM;
class UICOMP;
}

namespace Velkor::CamUI {

class CamCiBaseComp;

constexpr int SurfaceAreaDriveMethod = 30;
constexpr int StreamlineDriveMethod = 35;

// The panel's surface-area builder, or null.
Velkor::CamBuilder::DmSurfBuilder* SurfaceAreaBuilder(const CamCiBaseComp* panel);
// The panel's cut-direction or flip-material builder, or null.
Velkor::CamBuilder::DmSurfPartBuilder* SurfaceAreaPartBuilder(const CamCiBaseComp* panel);

// The operation's processor, or null when the operation is no surface-contour
// operation or has none.
Velkor::DPM* SurfaceProcessor(Velkor::PARAM* param);
// The drive surfaces of a processor of drive method `code`: a surface-area
// processor's for 30, a streamline one's for 35; null for any other code,
// processor or a processor without a surface list.
SGRID_list_s* DriveSurfaces(Velkor::DPM* processor, int code);
// The same for the operation's processor and its drive method (the
// operation's own code).
SGRID_list_s* OperationDriveSurfaces(Velkor::PARAM* param);
// How many surfaces the list holds (0 without one).
int SurfaceCount(const SGRID_list_s* surfaces);

// The percentages out of order, or with neither the first nor the last
// surface's range wider than `tolerance`.
bool InvalidSurfacePercentages(const Velkor::CamBuilder::SurfacePercentages& percent, double tolerance);
// Warns of invalid percentages, or draws the boundary they cut out of the
// surfaces when there are some. A host failure with code 0 is dropped.
void DisplaySurfaceBoundary(SGRID_list_s* surfaces, const Velkor::CamBuilder::SurfacePercentages& percent);
// The host's percentage form on the builder's percentages. OK writes them
// through the journal and answers -2; any answer but OK or another look (1)
// leaves without writing, also when the entry is invalid. An invalid entry
// confirmed is warned of and shown again. Refused writes are reported on the
// dialog of `panel`.
int EditSurfacePercentages(const Velkor::UICOMP* panel, Velkor::CamBuilder::DmSurfBuilder* builder);

} // namespace Velkor::CamUI
