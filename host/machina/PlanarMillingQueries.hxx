// Queries of planar milling operations that the cavity and Z-level dialogs
// ask (the overlap and minimum-material items), the blank-overhang switch of
// cavity milling, and the builders "CAM.OperationCollection" makes for the
// planar, plunge, cavity, Z-level milling and engraving operations. The
// profile kinds and the cut methods with multiple finish passes are in
// machina/FeatureMillingQueries.hxx.
#pragma once

namespace Velkor {
class PARAM;
}

// Whether the operation offers the overlap and minimum-material items
// whatever its tool-holder check.
bool PMOP_allows_overlap_distance(Velkor::PARAM* operation);
// The host switch that offers the blank overhang items (off until set).
bool CAM_apply_blank_overhang();

namespace machina {
#ifdef TESSARO_STANDIN
// Stand-in set-up: the overlap query's answer; the blank-overhang switch.
void set_allows_overlap_distance(Velkor::PARAM* operation, bool allows);
void set_apply_blank_overhang(bool apply);
#endif
} // namespace machina
