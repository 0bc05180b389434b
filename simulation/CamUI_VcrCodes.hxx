// The one vocabulary of VCR actions: the codes a VCR block reports and an
// animation processor carries out, and the bits of the mask that says which
// buttons a VCR block shows.
#pragma once

namespace Velkor::CamUI {

enum VCR_dialog_items_e : int {
    VCR_NONE = -1,
    VCR_REWIND = 0,
    VCR_STEP_BACKWARD = 1,
    VCR_REVERSE_PLAY = 2,
    VCR_PLAY = 3,
    VCR_STEP = 4,
    VCR_FORWARD = 5,
    VCR_STOP = 6,
    VCR_SPEED_CHANGED = 7,
    VCR_NC_START = 8,
    VCR_NC_STOP = 9,
    VCR_NC_RESET = 10,
};

// Button-mask bits. Rewind and forward each have two bits that differ only in the label.
constexpr int VcrRewindToPreviousBit = 0x1;
constexpr int VcrStepBackwardBit = 0x2;
constexpr int VcrReversePlayBit = 0x4;
constexpr int VcrPlayBit = 0x8;
constexpr int VcrStepBit = 0x10;
constexpr int VcrForwardToNextBit = 0x20;
constexpr int VcrStopBit = 0x40;
constexpr int VcrRewindToStartBit = 0x80;
constexpr int VcrForwardToEndBit = 0x100;
constexpr int VcrNcStartBit = 0x200;
constexpr int VcrNcStopBit = 0x400;
constexpr int VcrNcResetBit = 0x800;

// Masks in use.
constexpr int VcrStandardMask = 0x1FF;
constexpr int VcrReplayMask = 0x1DE;
constexpr int VcrControlPanelMask = 0x5E;
constexpr int VcrMachineControlMask = 0xE00;

} // namespace Velkor::CamUI
