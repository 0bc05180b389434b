#include "machina/LegacyGlobals.hxx"

#include "standin/Standin.hxx"

MILLGP_s millgp{};
PT2PTP_s pt2ptp{};
CLSAVE_s clsave{};
ACOM_s acom{{1, 0, 0, 0, 1, 0, 0, 0, 1}};

namespace {
const bool LegacyGlobalsResetHook = [] {
    standin::on_reset([] {
        millgp = MILLGP_s{};
        pt2ptp = PT2PTP_s{};
        clsave = CLSAVE_s{};
        acom = ACOM_s{{1, 0, 0, 0, 1, 0, 0, 0, 1}};
    });
    return true;
}();
} // namespace
