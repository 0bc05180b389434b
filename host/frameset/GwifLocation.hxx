// Where a dialog floating in the graphics window sits relative to the point
// it is placed at.
#pragma once

namespace Velkor {

class UIFW_gwif_dialog;

struct UIFW_gwif_location {
    static void set_offset(UIFW_gwif_dialog* dialog, int x, int y);
#ifdef TESSARO_STANDIN
    // Stand-in: the offset last set (0, 0 without one).
    static void ask_offset(const UIFW_gwif_dialog* dialog, int* x, int* y);
#endif
};

} // namespace Velkor
