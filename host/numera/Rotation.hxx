// Rotations of the modelling space.
#pragma once

// The matrix (rows first) that turns a vector by `angle` radians about
// `axis`, right-handed; the axis need not be a unit vector. A zero axis
// gives the identity.
void MTX3_rot_about_axis(const double axis[3], double angle, double matrix[9]);
// `vector` turned by `angle` radians about `axis` (as above) into `rotated`.
void vec_rotate(const double vector[3], const double axis[3], double angle, double rotated[3]);
