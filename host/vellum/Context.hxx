// Points between the coordinates of the graphics window and those of the work part.
#pragma once

// Converts a point picked in the graphics window into work-part coordinates, in place.
void CONTEXT_adjust_point(double point[3]);
