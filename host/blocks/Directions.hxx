// Smart directions: a vector at an origin, known by its tag. The vector
// blocks hand them out and builders keep them.
#pragma once

#include "kernos/OM.hxx"

// A new direction; its tag is never 0.
Velkor::OM::tag_t DIRECTION_create(const double origin[3], const double vector[3]);
// The origin and vector of a direction; false (both left alone) for a tag that is none.
bool DIRECTION_ask_data(Velkor::OM::tag_t direction, double origin[3], double vector[3]);
#ifdef TESSARO_STANDIN
// Gives a direction a new vector; false for a tag that is none.
bool DIRECTION_set_vector(Velkor::OM::tag_t direction, const double vector[3]);
#endif
