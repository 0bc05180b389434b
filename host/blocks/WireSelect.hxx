// Selection of curves: the wires and the edges of the work part.
#pragma once

#include "blocks/Selection.hxx"

// The entity types of curves and of the edges of bodies.
constexpr int RM_CURVE_TYPE = 9;
constexpr int RM_EDGE_TYPE = 71;

// A selection with this filter may pick every curve and every edge; the
// flag's meaning is the host's.
void SEL_enable_all_wires_and_edges(SEL_filter_s* filter, bool flag);
