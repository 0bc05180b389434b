// The host's legacy global records that older dialogs read: the milling
// globals, the point-to-point globals and the common record holding the
// current work orientation. The library writes and reads them directly.
#pragma once

struct MILLGP_s {
    int toolAxisMode;
    double toolAxisVector[3];
};

struct PT2PTP_s {
    int useArcAxis;
};

struct ACOM_s {
    // The work orientation: rows X, Y and Z.
    double workOrientation[9];
};

extern MILLGP_s millgp;
extern PT2PTP_s pt2ptp;
extern ACOM_s acom;
