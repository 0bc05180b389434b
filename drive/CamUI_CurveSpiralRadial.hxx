// What the curve, spiral and radial-cut drive panels share: their builders,
// and the operation's spiral drive method while it is active.
#pragma once

namespace Velkor {
class DPMSP;
namespace CamBuilder {
class DmCurveBuilder;
class DmRadBuilder;
class DmSpiralBuilder;
} // namespace CamBuilder
} // namespace Velkor

namespace Velkor::CamUI {

class CamCiBaseComp;

constexpr int SpiralDriveMethod = 70;

// The panel's builder of that kind, or null.
Velkor::CamBuilder::DmCurveBuilder* CurveBuilder(const CamCiBaseComp* panel);
Velkor::CamBuilder::DmSpiralBuilder* SpiralBuilder(const CamCiBaseComp* panel);
Velkor::CamBuilder::DmRadBuilder* RadialBuilder(const CamCiBaseComp* panel);
// The operation's spiral drive method while the builder's drive method is spiral, else null.
Velkor::DPMSP* SpiralProcessor(Velkor::CamBuilder::DmSpiralBuilder* builder);

} // namespace Velkor::CamUI
