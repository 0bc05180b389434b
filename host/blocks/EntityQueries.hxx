// The older queries of planes and smart directions by tag.
#pragma once

#include "kernos/OM.hxx"

// A point of the plane and its normal (zeros for a tag that is no plane).
void PLANE_ask_point(Velkor::OM::tag_t plane, double point[3]);
void PLANE_ask_direction(Velkor::OM::tag_t plane, double direction[3]);
// The vector of a smart direction (zeros for a tag that is no direction).
void DIRR_ask_direction(Velkor::OM::tag_t direction, double vector[3]);
// The vector of a surface direction (a face normal at a point; zeros for a
// tag that is none).
void DIRR_ask_surf_direction(Velkor::OM::tag_t direction, double vector[3]);
