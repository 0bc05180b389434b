// Queries of planar milling operations that the planar, plunge, cavity,
// Z-level and engraving dialogs ask: the profile kinds of planar milling,
// the cut methods that take multiple finish passes, and the cavity and
// Z-level operations' query of the overlap and minimum-material items.
#pragma once

namespace Velkor {
class PARAM;
}

bool PMOP_is_profile_drive_point(Velkor::PARAM* operation);
bool PMOP_is_2d_single_profile(Velkor::PARAM* operation);
bool PMOP_has_cut_method_valid_for_mult_finish_passes(int cutMethod);
// Whether the operation offers the overlap and minimum-material items
// whatever its tool-holder check.
bool PMOP_allows_overlap_distance(Velkor::PARAM* operation);
// The host switch that offers the blank overhang items (off until set).
bool CAM_apply_blank_overhang();

namespace machina {
// Stand-in set-up: the profile kind of an operation (0 none, 1 profile drive
// point, 2 2D single profile); the cut methods that take multiple finish
// passes (0, 1 and 4 until set); the overlap query's answer.
void set_planar_profile(Velkor::PARAM* operation, int kind);
void set_finish_pass_cut_methods(const int* methods, int count);
void set_allows_overlap_distance(Velkor::PARAM* operation, bool allows);
void set_apply_blank_overhang(bool apply);
} // namespace machina
