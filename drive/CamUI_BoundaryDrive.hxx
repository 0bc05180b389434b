// What the boundary drive panels share: their builder, whether boundary
// driving is active (the builder holds a parameter object, its drive-method
// code is boundary driving's and the operation has a drive-method object),
// and the frame in which they run the host's own dialogs and drive-method
// operations on the operation.
#pragma once

#include "kernos/OM.hxx"

namespace Velkor {
class DPM;
class DPMBD;
class JAX_BASE_BUILDER;
class UICOMP_double;
namespace CamBuilder {
class DmBndBuilder;
}
} // namespace Velkor

namespace Velkor::CamUI {

class CamCiBaseComp;

constexpr int BoundaryDriveMethod = 40;

// The panel's boundary builder, or null.
Velkor::CamBuilder::DmBndBuilder* BoundaryBuilder(const CamCiBaseComp* panel);
// The drive-method object while boundary driving is active, else null.
Velkor::DPM* ActiveBoundary(Velkor::CamBuilder::DmBndBuilder* builder);
// The same as the boundary drive-method object.
Velkor::DPMBD* ActiveBoundaryObject(Velkor::CamBuilder::DmBndBuilder* builder);
// Whether the operation builder's drive-method code is boundary driving's.
bool OperationDrivesBoundary(Velkor::CamBuilder::DmBndBuilder* builder);

// The tolerance write of "Boundary Intol" (member 0) and "Boundary Outtol"
// (member 1): when `field` fired with a value that differs from the
// builder's by more than the length tolerance, the pair is written through
// the builder's journalled interface; a refusal is shown and the field
// shows the builder's value again. Handled whenever the field fired.
Velkor::OM::UpdateResult UpdateBoundaryTolerance(CamCiBaseComp* panel, Velkor::UICOMP_double* field, int member);

} // namespace Velkor::CamUI
