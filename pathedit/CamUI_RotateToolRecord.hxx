// What the rotate-tool page keeps of each tracking point of the tool.
#pragma once

namespace Velkor::CamUI {

struct RotateToolTrackRecord {
    unsigned char xOutput;
    double xOffset;
    unsigned char yOutput;
    double yOffset;
    unsigned char zOutput;
    double zOffset;
    unsigned char adjustOutput;
    int adjust;
    // Degrees.
    double angle;
};

} // namespace Velkor::CamUI
