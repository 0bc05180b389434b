// What the area-milling drive panels share: their builder, and whether area
// milling is active: the operation is a surface-contour operation with a
// drive-method object, and the builder's drive-method code is area milling's.
#pragma once

namespace Velkor {
class DPM;
class DPMAM;
namespace CamBuilder {
class DmAmBuilder;
}
} // namespace Velkor

namespace Velkor::CamUI {

class CamCiBaseComp;

constexpr int AreaMillingDriveMethod = 100;
// The cut pattern that follows the part's profile.
constexpr int AreaMillingProfilePattern = 5;

// The panel's area-milling builder, or null.
Velkor::CamBuilder::DmAmBuilder* AreaMillingBuilder(const CamCiBaseComp* panel);
// The drive-method object while area milling is active, else null.
Velkor::DPM* ActiveAreaMilling(Velkor::CamBuilder::DmAmBuilder* builder);
// The same as the area-milling drive-method object that holds start points.
Velkor::DPMAM* ActiveAreaMillingObject(Velkor::CamBuilder::DmAmBuilder* builder);
// Whether a cut pattern code lies in [first, last].
inline bool CutPatternIn(int pattern, int first, int last) { return pattern >= first && pattern <= last; }

} // namespace Velkor::CamUI
