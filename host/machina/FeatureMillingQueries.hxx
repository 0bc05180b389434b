// Queries of planar milling operations that the face, floor and feature
// milling dialogs ask: the profile kinds and the cut methods that take
// multiple finish passes. (The planar milling dialogs ask them too; one
// definition of each serves all of them.)
#pragma once

namespace Velkor {
class PARAM;
}

bool PMOP_is_profile_drive_point(Velkor::PARAM* operation);
bool PMOP_is_2d_single_profile(Velkor::PARAM* operation);
bool PMOP_has_cut_method_valid_for_mult_finish_passes(int cutMethod);

namespace machina {
#ifdef TESSARO_STANDIN
// Stand-in set-up: the profile kind of an operation (0 none, 1 profile drive
// point, 2 2D single profile); the cut methods that take multiple finish
// passes (0, 1 and 4 until set).
void set_planar_profile(Velkor::PARAM* operation, int kind);
void set_finish_pass_cut_methods(const int* methods, int count);
#endif
} // namespace machina
