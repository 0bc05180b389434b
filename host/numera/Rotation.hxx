// Rotations of the modelling space.
#pragma once

// The matrix (rows first) that turns a vector by `angle` radians about
// `axis`, right-handed; the axis need not be a unit vector. A zero axis
// gives the identity.
void MTX3_rot_about_axis(const double axis[3], double angle, double matrix[9]);
