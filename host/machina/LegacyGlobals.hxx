// The host's legacy global records that older dialogs read: the milling
// globals, the point-to-point globals and the common record holding the
// current work orientation. The library writes and reads them directly.
#pragma once

struct MILLGP_s {
    int toolAxisMode;
    double toolAxisVector[3];
    // Whether the tool axis is set, and whether it is a vector of its own.
    int toolAxisFlags[2];
};

struct PT2PTP_s {
    int useArcAxis;
    // The feed of the current cycle, and its unit.
    double cycleFeedValue;
    int cycleFeedUnit;
};

// The saved cycle settings: the first field limits the cycles offered.
struct CLSAVE_s {
    int mode;
};

struct ACOM_s {
    // The work orientation: rows X, Y and Z.
    double workOrientation[9];
};

extern MILLGP_s millgp;
extern PT2PTP_s pt2ptp;
extern CLSAVE_s clsave;
extern ACOM_s acom;
